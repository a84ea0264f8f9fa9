/*
 * Turns the grouped rows of money received into two tables: one crosses payment line and cashier
 * with the means of payment, the other adds the amounts up by zone of the table map. Both walk the
 * recordset they are handed from its first row. The second reads zones and tables at the time of
 * the call, so a past date is shown under the present layout of the map.
 */
#include "CuadrosCaja.h"

#include "data/Dinero.h"
#include "data/Recordset.h"
#include "data/TablaCruzada.h"
#include "data/clsConnAdmin.h"

#include <QHash>
#include <QMap>
#include <QStringList>

Recordset CuadrosCaja::porCajero(Recordset filas)
{
    TablaCruzada tabla({QStringLiteral("nombreProducto"), QStringLiteral("mesero")});
    for (filas.MoveFirst(); !filas.eof(); filas.MoveNext()) {
        tabla.agregar({filas.Fields(QStringLiteral("NombreProducto")),
                       filas.Fields(QStringLiteral("Mesero"))},
                      filas.texto(QStringLiteral("Detalle")),
                      filas.numero(QStringLiteral("Valor")));
    }
    return tabla.recordset();
}

Recordset CuadrosCaja::porZona(Recordset filas)
{
    QStringList zonas;
    Recordset rz = ConexionBD().Query(QStringLiteral("SELECT Nombre FROM ZONAS ORDER BY Orden"));
    for (rz.MoveFirst(); rz.ok() && !rz.eof(); rz.MoveNext()) {
        zonas << rz.texto(QStringLiteral("Nombre"));
    }
    QHash<QString, QString> zonaDeMesa;
    Recordset rm =
        ConexionBD().Query(QStringLiteral("SELECT idmesa, Zona FROM MESAS ORDER BY Orden"));
    for (rm.MoveFirst(); rm.ok() && !rm.eof(); rm.MoveNext()) {
        const QString mesa = rm.texto(QStringLiteral("idmesa")).toCaseFolded();
        const qint64 zona = rm.entero(QStringLiteral("Zona"));
        // Zona is a position counted from 0 and not a key: with three zones, 0 to 2 are valid, and
        // a table that points elsewhere stays off the map. The first table of a repeated name
        // wins.
        if (!zonaDeMesa.contains(mesa) && zona >= 0 && zona < zonas.size()) {
            zonaDeMesa.insert(mesa, zonas.at(zona));
        }
    }
    struct Grupo {
        QString zona;
        QString nombre;
        QString detalle;
        Dinero valor;
    };
    QMap<QString, Grupo> grupos;
    for (filas.MoveFirst(); !filas.eof(); filas.MoveNext()) {
        const auto zona =
            zonaDeMesa.constFind(filas.texto(QStringLiteral("idmesa")).toCaseFolded());
        if (zona == zonaDeMesa.constEnd()) {
            continue;
        }
        const QString nombre = filas.texto(QStringLiteral("NombreProducto"));
        const QString detalle = filas.texto(QStringLiteral("Detalle"));
        // The separator keeps neighbouring texts from running together into the key of another
        // group, and case folding joins spellings that differ only in case. The map's key order is
        // also the order of the result.
        Grupo &g = grupos[QStringList{*zona, nombre, detalle}.join(QChar(0x1f)).toCaseFolded()];
        // The first row of a group gives the spelling shown.
        if (g.zona.isEmpty() && g.nombre.isEmpty()) {
            g.zona = *zona;
            g.nombre = nombre;
            g.detalle = detalle;
        }
        g.valor += Dinero::desde(filas.numero(QStringLiteral("Valor")));
    }
    // The sums leave as numbers: the screen writes them as money.
    QList<QVariantList> resultado;
    for (const Grupo &g : grupos) {
        // The sign is dropped after adding, not row by row: -30000 and 5000 give 25000, not 35000.
        const Dinero valor = g.valor < Dinero() ? -g.valor : g.valor;
        resultado.append({g.zona, g.nombre, g.detalle, valor.aDouble()});
    }
    return Recordset::fromRows({QStringLiteral("Nombre"), QStringLiteral("NombreProducto"),
                                QStringLiteral("Detalle"), QStringLiteral("Valor")},
                               resultado);
}
