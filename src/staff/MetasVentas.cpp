/*
 * Loads the daily sales targets around the working date as text to edit, and writes edited ones
 * back. cargar gives one entry per day of its window, with kSinAsignar where Program has no row;
 * grabar skips entries without a readable date or number and stores the rest in one transaction.
 * Both use the same date format and target name, so a list from one can go to the other.
 */
#include "MetasVentas.h"

#include "DAO_Program.h"
#include "DiasSemana.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QHash>

namespace MetasVentas {

namespace {

const QString kMeta = QStringLiteral("Meta Asignada");
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

} // namespace

QString formatear(double valor)
{
    return TextoNumerico::regional().toString(valor, 'f', Dinero::decimalesMoneda());
}

QList<DiaMeta> cargar()
{
    QList<DiaMeta> dias;
    const QDate trabajo = cfg().FechaTrabajo;
    if (!trabajo.isValid()) {
        return dias;
    }
    // Five days back, the working date itself and thirteen ahead make the 19 days, both ends
    // included.
    const QDate desde = trabajo.addDays(-5);
    const QDate hasta = trabajo.addDays(13);

    // One read for the 19 days.
    QHash<QDate, QVariant> metas;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha, Comision FROM Program WHERE Nombre = ? AND Fecha >= ? AND "
                       "Fecha <= ?"),
        {kMeta, desde.toString(Qt::ISODate), hasta.toString(Qt::ISODate)});
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const auto fecha = Utilidades::LeerFechaHora(rs.Fields(QStringLiteral("Fecha")));
        // When a day has several rows, the first one read counts.
        if (fecha && !metas.contains(fecha->date())) {
            metas.insert(fecha->date(), rs.Fields(QStringLiteral("Comision")));
        }
    }

    for (QDate d = desde; d <= hasta; d = d.addDays(1)) {
        DiaMeta dia;
        dia.fecha = d.toString(kFormatoFecha);
        dia.diaSemana = DiasSemana::nombre(d);
        const auto meta = metas.constFind(d);
        // A missing row, a blank value and a value that is no number stay distinct: kSinAsignar,
        // empty text and the text as stored.
        if (meta == metas.constEnd()) {
            dia.meta = kSinAsignar;
        } else if (meta->isNull() || meta->toString().trimmed().isEmpty()) {
            dia.meta.clear();
        } else {
            bool numero = false;
            const double valor = meta->toDouble(&numero);
            dia.meta = numero ? formatear(valor) : meta->toString();
        }
        dias << dia;
    }
    return dias;
}

bool grabar(const QList<DiaMeta> &dias)
{
    Transaccion t(ConexionBD());
    DAO_Program program;
    for (const DiaMeta &dia : dias) {
        const QDate fecha = QDate::fromString(dia.fecha.trimmed(), kFormatoFecha);
        if (!fecha.isValid()) {
            continue;
        }
        const QString texto = dia.meta.trimmed();
        // Clearing a target does not delete it: the entry is skipped and the stored value stays.
        if (texto.isEmpty() || texto == kSinAsignar) {
            continue;
        }
        const std::optional<double> leido = TextoNumerico::aNumero(texto);
        if (!leido) {
            continue;
        }
        // Without cents in the currency, the target is rounded to a whole amount before it is
        // stored.
        const double valor =
            Dinero::conCentavos() ? *leido : double(TextoNumerico::redondearPar(*leido));
        program.grabarMeta(kMeta, fecha.toString(Qt::ISODate), valor);
    }
    return t.commit();
}

} // namespace MetasVentas
