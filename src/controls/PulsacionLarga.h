#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;

// A finger held on a control does what the right mouse button does: a touch screen has no right
// button, and the actions behind it (the preferences of a product button, moving an account to
// another table) would be out of a waiter's reach. A touch reaches the widgets as the left
// button; a press held at least kMilisegundos without the finger moving more than kTolerancia
// pixels is long, and its release raises `larga` with the widget instead of a click.
//
// The hold is measured between the press and the release, by the times the events carry, so a
// control answers when the finger is lifted, as it does for the right button.
class PulsacionLarga : public QObject {
    Q_OBJECT
public:
    static constexpr int kMilisegundos = 600;
    static constexpr int kTolerancia = 16;

    explicit PulsacionLarga(QObject *parent = nullptr);

    // Watches the presses of the widget (a button, or any widget that answers a touch).
    void vigilar(QWidget *widget);

signals:
    void larga(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_presionado;
    QPointF m_punto;
    quint64 m_momento = 0;
};
