/*
 * Turns each vertical wheel event on a hooked widget into one single-step action on a scroll bar.
 * InitMouseWheel records the widget and the object whose events are filtered as a pair in
 * m_ganchos, and eventFilter finds the pair again by the filtered object. A dynamic property on
 * the widget marks it as hooked, so the static enganchada can answer without knowing which
 * instance made the hook.
 */
#include "clsMW.h"

#include "data/ModuleMsg.h"

#include <QAbstractScrollArea>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QWheelEvent>

Q_LOGGING_CATEGORY(lcRueda, "zafiro.controls.wheel")

namespace {
const char *const kPropiedadGancho = "_zafiro_clsMW";
}

clsMW::clsMW(QObject *parent) : QObject(parent) {}

clsMW::~clsMW()
{
    // The last made first, as the hooks were stacked.
    for (auto it = m_ganchos.crbegin(); it != m_ganchos.crend(); ++it) {
        // Both members are QPointers that turn null when their object dies, so whatever was
        // destroyed before this object is skipped.
        if (it->filtrado) {
            it->filtrado->removeEventFilter(this);
        }
        if (it->ventana) {
            // Setting an invalid QVariant removes the dynamic property, so enganchada gives false
            // again.
            it->ventana->setProperty(kPropiedadGancho, QVariant());
        }
    }
}

void clsMW::informarFallo(const QString &mensaje)
{
    const QString origen = QStringLiteral("clsMW.ssc_Subclass");
    qCWarning(lcRueda).noquote() << origen + QStringLiteral(": ") + mensaje;
    ModuleMsg::MensajeSimple(mensaje + QStringLiteral("."), QStringLiteral("Error in ") + origen);
}

bool clsMW::enganchada(const QWidget *ventana)
{
    return ventana && ventana->property(kPropiedadGancho).isValid();
}

void clsMW::InitMouseWheel(QWidget *ventana)
{
    if (!ventana) {
        informarFallo(QStringLiteral("Invalid window handle"));
        return;
    }
    for (const Gancho &g : std::as_const(m_ganchos)) {
        if (g.ventana == ventana) {
            informarFallo(QStringLiteral("Window handle is already subclassed"));
            return;
        }
    }
    QObject *filtrado = ventana;
    // The wheel reaches a scroll area through its viewport, so the filter goes there while the
    // mark stays on the area itself.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(ventana)) {
        filtrado = area->viewport();
    }
    filtrado->installEventFilter(this);
    ventana->setProperty(kPropiedadGancho, true);
    m_ganchos.append({ventana, filtrado});
}

bool clsMW::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel) {
        return QObject::eventFilter(watched, event);
    }
    auto *rueda = static_cast<QWheelEvent *>(event);
    // Only the sign counts: 120 and 15 both move one line up, -120 and -15 one line down.
    const int delta = rueda->angleDelta().y();
    if (delta == 0) {
        return false; // a sideways wheel goes on to the widget
    }
    for (const Gancho &g : std::as_const(m_ganchos)) {
        if (g.filtrado != watched || !g.ventana) {
            continue;
        }
        QScrollBar *barra = qobject_cast<QScrollBar *>(g.ventana.data());
        if (auto *area = qobject_cast<QAbstractScrollArea *>(g.ventana.data())) {
            barra = area->verticalScrollBar();
        }
        if (!barra) {
            return false; // a widget without lines to scroll keeps its own wheel handling
        }
        // Towards the user (negative) is one line down.
        barra->triggerAction(delta < 0 ? QAbstractSlider::SliderSingleStepAdd
                                       : QAbstractSlider::SliderSingleStepSub);
        // The event ends here; passed on, it would make the widget scroll again by its own wheel
        // handling.
        return true;
    }
    return false;
}
