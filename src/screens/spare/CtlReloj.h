#pragma once

#include <QColor>
#include <QVariantMap>
#include <QWidget>

class QLineEdit;
class QTimer;

// A clock: a borderless box showing the time of the program's clock as "HH:mm:ss", refreshed
// every second ("Hora actual" until the first second has passed), with a switch that stops and
// restarts it. A click on it raises ClickPersonal.
//
// Its running state is stored under one name, "Estado", and a loaded state governs the timer:
// a clock stored as stopped comes back stopped.
class CtlReloj : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIntervalo = 1000;

    explicit CtlReloj(QWidget *parent = nullptr);

    [[nodiscard]] bool estado() const { return m_estado; }
    [[nodiscard]] QColor Color() const;
    void setColor(const QColor &color);
    [[nodiscard]] QColor BColor() const;
    void setBColor(const QColor &color);
    // The text the clock shows.
    [[nodiscard]] QString Caption() const;
    // Stops a running clock or restarts a stopped one.
    void CambiarEstado();

    // The host's property store: "fColor", "bColor", "Font" and "Estado" are written; only
    // "Estado" (True when missing) is read back.
    void ReadProperties(const QVariantMap &almacen);
    void WriteProperties(QVariantMap &almacen) const;

signals:
    void ClickPersonal();
    // A property changed by its write, for the host's store.
    void PropertyChanged();

protected:
    bool eventFilter(QObject *observado, QEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void Timer1_Timer();

    QLineEdit *TxtHora;
    QTimer *Timer1;
    bool m_estado = true;
};
