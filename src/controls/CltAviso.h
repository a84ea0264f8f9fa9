#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// The orange one-line notice banner of the order screen ("Seleccione la mesa destino" while a
// transfer waits for its target table). The host writes Caption, shows the banner and hides it
// again; the banner shows the Caption it held when it last became visible. It never hides
// itself: from its first showing or sizing on it raises TimeOut every 5 seconds.
class CltAviso : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit CltAviso(QWidget *parent = nullptr);

    [[nodiscard]] QString Caption() const { return m_caption; }
    // Stores the text only; it reaches the screen the next time the banner becomes visible.
    void setCaption(const QString &sCaption) { m_caption = sCaption; }

    [[nodiscard]] QSize sizeHint() const override;

    static constexpr int kAlto = 48; // 720 twips

signals:
    void TimeOut();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void arrancarTemporizador();

    QLabel *lblAviso;
    QTimer *trmOculta;
    QString m_caption;
};
