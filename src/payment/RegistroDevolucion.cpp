/*
 * Books a product return as a stock movement plus a numbered voucher in the audit log, both inside
 * one transaction. The product code is resolved first, then the movement is stored, then the
 * voucher number is taken and logged. A failure at any step returns 0 before the commit is
 * reached.
 */
#include "RegistroDevolucion.h"

#include "stock/DAO_MovInv.h"
#include "stock/FichaMovimiento.h"

#include "domain/DAO_Correcciones.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <optional>

qint32 RegistroDevolucion::registrar(const QString &codigo, const QString &nombre, double cantidad,
                                     double valor, const QString &factura)
{
    FichaMovimiento movimiento;
    // A blank code skips the lookup and leaves Codigo at its default; a code that cannot be
    // resolved ends the call before a transaction is opened.
    if (!codigo.trimmed().isEmpty()) {
        const std::optional<qint32> numero = DAO_MovInv::codigoMovimiento(codigo, nombre);
        if (!numero) {
            return 0;
        }
        movimiento.Codigo = *numero;
    }
    movimiento.Nombre = nombre.trimmed();
    movimiento.Concepto = QStringLiteral("Devolucion");
    movimiento.Cantidad = cantidad;
    movimiento.Costo = valor;
    movimiento.Detalle = QStringLiteral("Devolucion Factura No ") + factura;
    movimiento.Control = factura;

    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    if (!DAO_MovInv().registrarMovimiento(movimiento, 0)) {
        return 0;
    }
    // The number is taken inside the transaction that records the voucher.
    DAO_Correcciones auditoria;
    const qint32 bono = auditoria.getSiguenteBonoDevolucion();
    // A number of 0 or less counts as a failure, and the short circuit then keeps an audit row
    // from being written under it.
    if (bono <= 0 || !auditoria.registrar(nombre.trimmed(), QStringLiteral("Bono Devolucion"),
                                          QStringLiteral("Devoluciones"), cantidad, factura,
                                          QString::number(bono))) {
        return 0;
    }
    // The number goes out only once the commit succeeds: if voucher 42 was taken but the commit
    // fails, the caller gets 0.
    return t.commit() ? bono : 0;
}
