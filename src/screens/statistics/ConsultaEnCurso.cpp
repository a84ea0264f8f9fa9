/*
 * Disables a widget for as long as at least one read on it is alive, keeping the count in a
 * property of the widget itself.
 */
#include "ConsultaEnCurso.h"

#include <QTimer>

namespace {

constexpr char kLecturas[] = "zafiroLecturasEnCurso";

// A widget never counted has no such property, which reads as 0.
int lecturas(const QWidget *w)
{
    return w->property(kLecturas).toInt();
}

} // namespace

ConsultaEnCurso::ConsultaEnCurso(QWidget *controles) : m_controles(controles)
{
    if (!m_controles) {
        return;
    }
    m_controles->setProperty(kLecturas, lecturas(m_controles) + 1);
    m_controles->setEnabled(false);
}

ConsultaEnCurso::~ConsultaEnCurso()
{
    if (!m_controles) {
        return;
    }
    // Queued after the input that arrived during the read, which still meets disabled controls.
    QTimer::singleShot(0, m_controles, [w = m_controles] {
        // With two overlapping reads the first leaves 1 and the controls stay disabled; the second
        // leaves 0 and enables them.
        const int quedan = lecturas(w) - 1;
        w->setProperty(kLecturas, quedan);
        if (quedan <= 0) {
            w->setEnabled(true);
        }
    });
}

bool ConsultaEnCurso::enCurso(const QWidget *controles)
{
    return controles && lecturas(controles) > 0;
}
