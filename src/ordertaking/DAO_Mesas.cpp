/*
 * Stores the fixed map in MESAS and derives the variable map's tables from the pending rows of
 * COMANDAS. Replacing the map takes a LipiarMesas followed by one guardarMesas per table, and
 * neither opens a transaction, so a caller that must not lose the old map has to wrap them in one.
 * Both readers return at least one record: an empty result is a single default record, not an
 * empty list.
 */
#include "DAO_Mesas.h"

#include "data/ClaseCuenta.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/clsConnAdmin.h"

namespace {

constexpr double kLadoPorDefecto = 1000;

// A size never stored, or too small to be a button, reads as the default side.
double lado(const QVariant &valor)
{
    if (valor.isNull()) {
        return kLadoPorDefecto;
    }
    const double v = valor.toDouble();
    return v <= 0.5 ? kLadoPorDefecto : v;
}

} // namespace

bool DAO_Mesas::LipiarMesas()
{
    // A result of 0 still counts as success; only a negative one is a failure.
    return ConexionBD().comando(QStringLiteral("DELETE FROM MESAS")) >= 0;
}

bool DAO_Mesas::guardarMesas(const FichaMesa &mesa)
{
    return ConexionBD().Insert(
               QStringLiteral("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, Alto, ancho) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {mesa.idmesa, int(mesa.Zona), mesa.posicionX, mesa.posicionY, mesa.Alto,
                mesa.ancho}) >= 0;
}

QList<FichaMesa> DAO_Mesas::getMesasConPedido()
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT idmesa FROM COMANDAS WHERE Estado = 'Pendiente' "
                                          "GROUP BY idmesa ORDER BY idmesa"));
    QList<FichaMesa> mesas;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString idmesa = rs.texto(QStringLiteral("idmesa"));
        const std::optional<double> numero = TextoNumerico::aNumero(idmesa);
        // The key is text, so the limit is tested here: "12" and a name such as "Terraza" stay,
        // while "1000" is skipped.
        if (numero && *numero >= ClaseCuenta::kBaseMostrador) {
            continue;
        }
        FichaMesa m;
        m.idmesa = idmesa;
        mesas.append(m);
    }
    if (mesas.isEmpty()) {
        mesas.append(FichaMesa());
    }
    return mesas;
}

QList<FichaMesa> DAO_Mesas::getMesas()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT idmesa, Zona, posicionX, posicionY, Alto, ancho FROM MESAS "
                       "ORDER BY Orden"));
    QList<FichaMesa> mesas;
    for (; !rs.eof(); rs.MoveNext()) {
        FichaMesa m;
        m.idmesa = rs.texto(QStringLiteral("idmesa"));
        m.Zona = qint16(rs.entero(QStringLiteral("Zona")));
        m.posicionX = rs.numero(QStringLiteral("posicionX"));
        m.posicionY = rs.numero(QStringLiteral("posicionY"));
        m.Alto = lado(rs.Fields(QStringLiteral("Alto")));
        m.ancho = lado(rs.Fields(QStringLiteral("ancho")));
        // A stored row is by definition a kept table. The placeholder below leaves the flag at its
        // default, which is how the designer tells the two apart.
        m.activa = true;
        mesas.append(m);
    }
    if (mesas.isEmpty()) {
        mesas.append(FichaMesa());
    }
    return mesas;
}
