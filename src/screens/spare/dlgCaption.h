#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

// A one-line notice without a frame, on light yellow, with a "Cerrar" button: it closes itself
// 1.5 seconds after it is shown, or at once with the button.
class dlgCaption : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMilisegundos = 1500;

    explicit dlgCaption(QWidget *parent = nullptr);

    void setTexto(const QString &texto);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    QLabel *lblText;
    QPushButton *cmdCerrar;
    QTimer *trmClose;
};
