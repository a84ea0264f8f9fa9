#include "ListadoCruce.h"

#include "domain/FilasDeRecordset.h"
#include "data/Recordset.h"

#include <QHash>

namespace {

// The part of the grid's width by header, so a month of days or a year of months scrolls past
// the product names (kept in view by the fixed columns) instead of being squeezed into the
// screen's width: amounts need more room than units.
double parteDe(const QString &encabezado, bool valores)
{
    static const QHash<QString, double> fijas{{QStringLiteral("NombreProducto"), 0.2},
                                              {QStringLiteral("Tipo"), 0.06}};
    if (const auto f = fijas.constFind(encabezado); f != fijas.cend()) {
        return *f;
    }
    if (encabezado.compare(QLatin1String("total"), Qt::CaseInsensitive) == 0) {
        return valores ? 0.113 : 0.06;
    }
    if (encabezado.endsWith(QLatin1String(" Hrs"))) {
        return 0.06;
    }
    bool dia = false;
    encabezado.toInt(&dia);
    if (dia) {
        return valores ? 0.1 : 0.047;
    }
    // A month by its short name.
    return valores ? 0.107 : 0.053;
}

} // namespace

ListadoReporte ListadoCruce::Movimiento(Recordset &rs, bool valores)
{
    ListadoReporte listado;
    bool cifras = false;
    for (int c = 0; c < rs.FieldCount(); ++c) {
        const QString encabezado = rs.FieldName(c);
        cifras = cifras || encabezado.compare(QLatin1String("total"), Qt::CaseInsensitive) == 0;
        const ListadoReporte::Clase clase =
            cifras && valores ? ListadoReporte::Clase::Estandar : ListadoReporte::Clase::Texto;
        listado.columnas << ListadoReporte::Columna{encabezado, clase,
                                                    parteDe(encabezado, valores)};
    }
    listado.filas = filasDeRecordset(rs);
    return listado;
}
