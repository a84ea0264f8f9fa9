#include "PulsacionLarga.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QWidget>

PulsacionLarga::PulsacionLarga(QObject *parent) : QObject(parent) {}

void PulsacionLarga::vigilar(QWidget *widget)
{
    widget->installEventFilter(this);
}

bool PulsacionLarga::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::LeftButton) {
            m_presionado = widget;
            m_punto = m->globalPosition();
            m_momento = m->timestamp();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() != Qt::LeftButton || m_presionado != widget) {
            return false;
        }
        m_presionado = nullptr;
        const QPointF recorrido = m->globalPosition() - m_punto;
        const bool quieto = recorrido.manhattanLength() <= kTolerancia;
        if (!quieto || m->timestamp() < m_momento + kMilisegundos) {
            return false;
        }
        // A button no longer down does not click when the finger leaves it; the release still
        // reaches it, so it forgets the press.
        if (auto *boton = qobject_cast<QAbstractButton *>(widget)) {
            boton->setDown(false);
        }
        // The answer may take the widget away (a map laid out again): its release is then over.
        const QPointer<QWidget> vivo(widget);
        emit larga(widget);
        return vivo.isNull();
    }
    return false;
}
