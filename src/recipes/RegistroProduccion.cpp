/*
 * Checks the whole production list first and only then stores it, so a missing quantity is
 * reported before a transaction is opened. Both passes skip the lines without a code and must go
 * on skipping the same ones.
 */
#include "RegistroProduccion.h"

#include "stock/DAO_Inventar.h"

#include "domain/FichaInsumo.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QStringList>

QString RegistroProduccion::Grabar(const QList<Linea> &lineas)
{
    QStringList sinCantidad;
    for (const Linea &l : lineas) {
        if (l.Codigo.trimmed().isEmpty()) {
            continue;
        }
        // Text that is no number counts as 0 and is refused like a zero or negative quantity.
        if (TextoNumerico::aNumero(l.Cantidad).value_or(0) <= 0) {
            sinCantidad << l.Nombre;
        }
    }
    if (!sinCantidad.isEmpty()) {
        return QStringLiteral("Escriba una cantidad mayor que cero para:\n") +
               sinCantidad.join(QLatin1Char('\n'));
    }

    DAO_Inventar insumos;
    Transaccion t(ConexionBD());
    QStringList fallidas;
    for (const Linea &l : lineas) {
        if (l.Codigo.trimmed().isEmpty()) {
            continue;
        }
        FichaInsumo item;
        item.Codigo = l.Codigo.trimmed();
        item.Nombre = l.Nombre;
        item.Medida = l.Medida;
        item.Costo = TextoNumerico::aNumero(l.Costo).value_or(0);
        // The quantity can be dereferenced because the first pass returned unless every line with
        // a code held a number above 0.
        if (!insumos.registrarProduccion(item, *TextoNumerico::aNumero(l.Cantidad))) {
            fallidas << l.Nombre;
        }
    }
    QString numero;
    QString texto;
    // One failed line is enough to skip the commit; the loop still runs to the end so that the
    // message names each line that failed.
    if (fallidas.isEmpty() && t.commitSinAviso(&numero, &texto)) {
        return {};
    }
    if (!fallidas.isEmpty()) {
        texto = fallidas.join(QLatin1Char('\n'));
    }
    return QStringLiteral("No se guardo la produccion:\n") + texto;
}
