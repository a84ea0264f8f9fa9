/*
 * Puts the results of a close into the outbox, addressed to the central server and, in some cases,
 * to the establishment's own. The methods choose the rows, dates and destinations and leave the
 * writing to the outbox, journal and summary classes. Where several kinds of row belong together,
 * one transaction holds them, and the first failure undoes those already queued.
 */
#include "BufferServidor.h"

#include "EscrituraConGen.h"

#include "stock/DAO_MovInv.h"
#include "stock/FichaMovimiento.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "domain/DiarioComandas.h"
#include "data/Recordset.h"
#include "domain/ResumenDiario.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

namespace {

const QString &central()
{
    return DAO_Comunicaciones::kServidorCentral;
}

QString servidorPropio()
{
    return cfg().cfgClaveInstalacion + cfg().cfgCodigoServidor;
}

} // namespace

bool BufferServidor::registrarControl()
{
    // Without a control row the answer is false, the same as for a failed query.
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"));
    return rs.ok() && !rs.eof() && DiarioComandas::anunciarFila(rs, central());
}

bool BufferServidor::registrarDia(qint64 desde)
{
    // The steps run in order and stop at the first that fails; the rollback then keeps balances
    // from being queued without their history rows and costs.
    Transaccion t(ConexionBD());
    DAO_Comunicaciones outbox;
    if (!outbox.setSaldoInusmos() || !EscrituraConGen::anunciarDia(desde) ||
        !outbox.setAllCostos()) {
        t.rollback();
        return false;
    }
    return t.commit();
}

bool BufferServidor::registrarDia(const QString &fecha, qint64 desde, qint64 hasta)
{
    Transaccion t(ConexionBD());
    DAO_Comunicaciones outbox;
    // The date and the upper key keep a late call to the rows of its own close. The balances take
    // no date.
    if (!outbox.setSaldoInusmos() || !EscrituraConGen::anunciarDia(fecha, desde, hasta) ||
        !outbox.setAllCostos(fecha)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

bool BufferServidor::EnviarRventServidor(const QString &fecha)
{
    // Each row to the central server, and on a client terminal a second copy to its own.
    QStringList destinos{central()};
    if (cfg().cfgTerminalCliente) {
        destinos << servidorPropio();
    }
    return ResumenDiario::anunciarDia(fecha.isEmpty() ? cfg().FechaTrabajoTexto : fecha, destinos);
}

bool BufferServidor::limpiar()
{
    return DAO_Comunicaciones().limpiarComunicaciones();
}

bool BufferServidor::RegistrarRemisionCompras()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The join drops purchases whose code is no stock item, and the quantity test drops lines of
    // 0, which have no unit cost, and those with a null quantity.
    Recordset rs = db.Query(QStringLiteral(
        "SELECT C.CodigoAB, C.NombreProducto, C.Cantidad, C.Medida, C.IdFactura, C.Imp "
        "FROM COMANCYG C INNER JOIN INSUMOS I ON I.Codigo = C.CodigoAB "
        "WHERE C.Concepto = 'Compras y Gastos' AND C.Cantidad <> 0 ORDER BY C.IdComanda"));
    if (!rs.ok()) {
        t.rollback();
        return false;
    }
    DAO_MovInv ledger;
    for (; !rs.eof(); rs.MoveNext()) {
        bool numero = false;
        // A code that does not read as a whole number skips its line and lets the others go on:
        // "12" is taken, "A12" is not.
        const qint32 codigo = rs.texto(QStringLiteral("CodigoAB")).toInt(&numero);
        if (!numero) {
            continue;
        }
        FichaMovimiento linea;
        linea.Codigo = codigo;
        linea.Nombre = rs.texto(QStringLiteral("NombreProducto"));
        linea.Concepto = QStringLiteral("Remision");
        linea.Cantidad = rs.numero(QStringLiteral("Cantidad"));
        linea.Unidad = rs.texto(QStringLiteral("Medida"));
        linea.NumeroRR = rs.texto(QStringLiteral("IdFactura"));
        linea.Costo = rs.numero(QStringLiteral("Imp")); // the line's total: its unit cost / qty
        linea.Confirmado = true;
        linea.IdTercero = cfg().cfgNumeroIdentificacion;
        linea.SyA = cfg().cfgCodigoServidor;
        // One refused line also discards the lines registered before it in this run.
        if (!ledger.registrarDocumento(linea, servidorPropio(), 0)) {
            t.rollback();
            return false;
        }
    }
    return t.commit();
}
