/*
 * Records the raw materials typed for an order line in two passes. The first reads the quantities
 * and checks them against the recipe without writing; the second stores them and clears the line's
 * mark inside one transaction. Each failure leaves through an early return with a message for the
 * operator, before any commit.
 */
#include "RegistroFormulacion.h"

#include "ColaImpresionComandas.h"

#include "orderoptions/DAO_Acompanamientos.h"
#include "recipes/DAO_Rzs.h"

#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QStringList>

QString RegistroFormulacion::Grabar(const QString &idcomanda, const QString &codigoProducto,
                                    const QList<Linea> &lineas)
{
    // Only what the product's recipe holds can be recorded: anything else would be dropped
    // without a word, so the operator is told which before anything is written.
    DAO_Rzs recetas;
    QList<QPair<Linea, double>> usadas;
    QStringList ajenas;
    for (const Linea &l : lineas) {
        // Text that cannot be read as a number counts as 0, so its material is skipped and not
        // even checked against the recipe.
        const double q = TextoNumerico::aNumero(l.Cantidad).value_or(0);
        if (q == 0) {
            continue;
        }
        // The loop goes on after a material the recipe lacks, so that the message names them all
        // at once.
        if (!recetas.existeLinea(codigoProducto, l.Codigo)) {
            ajenas << l.Nombre;
        }
        usadas.append({l, q});
    }
    if (!ajenas.isEmpty()) {
        return QStringLiteral("Estos insumos no estan en la formulacion del producto:\n") +
               ajenas.join(QLatin1Char('\n'));
    }

    const qint32 comanda = qint32(idcomanda.trimmed().toLongLong());
    const qint32 producto = qint32(codigoProducto.trimmed().toLongLong());
    DAO_Acompanamientos acompanamientos;
    Transaccion t(ConexionBD());
    for (const auto &[l, q] : usadas) {
        double cantidad = q;
        if (!acompanamientos.registrar(comanda, producto, qint32(l.Codigo.trimmed().toLongLong()),
                                       cantidad)) {
            return QStringLiteral("No se guardo la formulacion: fallo el registro de ") + l.Nombre;
        }
    }
    // The mark is cleared before the commit, in the same transaction as the quantities, so the
    // line cannot stop waiting while its materials are missing.
    if (!ColaImpresionComandas().setDesmarcarModificacionFormula(comanda)) {
        return QStringLiteral("No se guardo la formulacion");
    }
    QString numero;
    QString texto;
    if (!t.commitSinAviso(&numero, &texto)) {
        return QStringLiteral("No se guardo la formulacion: ") + texto;
    }
    return {};
}
