/*
 * Answers the login questions from the values passed in alone, without reading a clock or a
 * setting.
 */
#include "LogicaIngreso.h"

#include "data/clsUsuario.h"

bool LogicaIngreso::avisarFecha(const QDate &fechaTrabajo, const QDateTime &ahora)
{
    const QDate hoy = ahora.date();
    // With working date 10 March, 12 March at 04:59 gives no warning and at 05:00 it does.
    return hoy != fechaTrabajo && hoy != fechaTrabajo.addDays(1) && ahora.time().hour() > 4;
}

bool LogicaIngreso::pideClaveAdicional(const clsUsuario &usuario, bool claveAdicionalActiva)
{
    return claveAdicionalActiva && usuario.labor() == QStringLiteral("MAESTRO");
}

QString LogicaIngreso::claveAdicional(const QDateTime &ahora)
{
    QString codigo = ahora.time().toString(QStringLiteral("HHmm"));
    for (QChar &c : codigo) {
        c = QChar(u'0' + (9 - c.digitValue()));
    }
    return codigo;
}
