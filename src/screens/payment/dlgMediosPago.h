#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class ArregloBotones;
class QFrame;
class QPushButton;

// "Medios de Pago": the means of payment, one picture button each, the first one also under a
// light green highlight. The opener reads NombreMedioPago: the means pressed, "" when the dialog
// was closed without a choice.
class dlgMediosPago : public QDialog {
    Q_OBJECT
public:
    explicit dlgMediosPago(QWidget *parent = nullptr);
    ~dlgMediosPago() override;

    QString NombreMedioPago;

    // Builds the buttons afresh from the means of payment; exec() does it before showing.
    void Cargar();
    int exec() override;
    // Button indice pressed (the last index is the highlight, which stands for the first means).
    void BtnMedioPago_Click(int indice);
    [[nodiscard]] int botones() const { return m_n; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void distribuir();

    QFrame *frmMediosPago = nullptr;
    std::unique_ptr<ArregloBotones> BtnMedioPago;
    QList<int> m_conectados;
    int m_n = 0;
};
