/*
 * Takes journal rows out of the money in four ways that share one shape: open a transaction, read
 * the rows of the account or invoice in key order, treat them one by one, and roll back when the
 * writes of a row fail. Rows that carry a product code get an audit copy, a summary row, stock
 * movements or a mix of these, depending on the operation; money and print rows are only closed,
 * rewritten or deleted. Courtesies keep their rows in COMANDAS and update them, while staff
 * expenses and voided invoices delete them and then undo the postings of the invoice.
 */
#include "CortesiasComandas.h"

#include "ControlComandas.h"
#include "DAO_ComanCyG.h"
#include "EnlaceImpresionComandas.h"
#include "LectorCuenta.h"

#include "staff/DAO_Reservas.h"

#include "parties/DAO_CxPg.h"

#include "recipes/DAO_Rzs.h"

#include "stock/DAO_MovInv.h"

#include "orderoptions/DAO_Acompanamientos.h"

#include "data/Configuracion.h"
#include "domain/DiarioComandas.h"
#include "domain/DAO_Correcciones.h"
#include "data/FechaControl.h"
#include "data/MediosPago.h"
#include "data/FormatoFijo.h"
#include "domain/LibroCorrecciones.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "domain/ResumenDiario.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

namespace {

// A product line, unlike a money or print row, names the product it sold.
bool esLineaDeProducto(const Recordset &fila)
{
    // Blanks are trimmed first, so a CodigoAB that holds only spaces counts as no product.
    return !fila.texto(QStringLiteral("CodigoAB")).trimmed().isEmpty();
}

// The rows of one invoice in the order they were written, the control row never among them.
Recordset filasFactura(qint32 idfactura)
{
    // The control row has an IdFactura too, the one ConvertirGastoPersonal moves back. Without the
    // test on its name, an invoice with that same number would bring it along, and the callers
    // would delete or rewrite the numbering itself.
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM COMANDAS WHERE NombreProducto <> 'Registro de Control' AND "
                       "IdFactura = ? ORDER BY IdComanda"),
        {idfactura});
}

// The audit copy of a product line taken out of the sales; its key, or 0.
qint32 copiaDeCortesia(const Recordset &linea, const QString &concepto, qint32 idProducto,
                       const QString &detalle, LibroCorrecciones::Aviso aviso)
{
    // The IdProducto column takes the idProducto argument and not the product key of the line:
    // ConvertirCortesia stores the courtesy number there, the other two callers a fixed 12. Fecha
    // and Hora stay those of the line, while horacorrec takes the present time, so the copy tells
    // both when it was ordered and when it was taken out.
    return LibroCorrecciones::insertar(
        QStringLiteral("idmesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Especie, "
                       "Mesero, responsable, Concepto, Detalle, IdProducto, IdFactura, "
                       "horacorrec"),
        QStringLiteral("?, ?, ?, ?, ?, ?, 'Enviado Cortesia', ?, ?, ?, ?, ?, ?, ?, ?"),
        {linea.texto(QStringLiteral("idmesa")), linea.texto(QStringLiteral("NombreProducto")),
         linea.numero(QStringLiteral("Cantidad")), linea.numero(QStringLiteral("Valor")),
         linea.texto(QStringLiteral("Fecha")), linea.texto(QStringLiteral("Hora")),
         linea.texto(QStringLiteral("Especie")), linea.texto(QStringLiteral("Mesero")),
         DAO_Correcciones::nombreUsuarioActual(), concepto, detalle, idProducto,
         linea.entero(QStringLiteral("IdFactura")), Utilidades::Ahora()},
        aviso);
}

// Queues the journal row of that key as it now stands.
void anunciarFila(const QVariant &idComanda)
{
    // Goes with updates written as Aviso::Local. It has to follow the update, or the queue would
    // receive the row with its old values.
    DiarioComandas::anunciar({idComanda});
}

// A row of the sales summary, queued; false when it could not be written.
bool filaDeResumen(const QString &concepto, const Recordset &linea, const QVariant &codigo)
{
    // The value is a literal 0, so the row counts units without adding money. Its date is the
    // working date and its time the moment of the conversion, neither taken from the line. The
    // insert answers with a key, so a result of 0 or less is a failure.
    return ResumenDiario::insertar(
               QStringLiteral("Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Codigo"),
               QStringLiteral("?, ?, ?, 0, ?, ?, ?"),
               {concepto, linea.texto(QStringLiteral("NombreProducto")),
                linea.numero(QStringLiteral("Cantidad")), Utilidades::Ahora(),
                cfg().FechaTrabajoTexto, codigo},
               ResumenDiario::Aviso::Anunciada) > 0;
}

// The stock a product line of a staff expense consumed: the product itself and, when it has a
// fixed recipe, each of its supplies.
bool consumoDeStock(const Recordset &linea, const QString &concepto)
{
    // Posts one movement for the product and then one per supply of its recipe. It undoes nothing
    // itself: on false the caller rolls back, and the movements made before the failure go with
    // the rest of the conversion.
    const QString codigo = linea.texto(QStringLiteral("CodigoAB")).trimmed();
    const QString nombre = linea.texto(QStringLiteral("NombreProducto"));
    const double cantidad = linea.numero(QStringLiteral("Cantidad"));
    DAO_MovInv movimientos;
    FichaMovimiento producto;
    producto.Codigo = codigo.toInt();
    producto.Nombre = nombre;
    producto.Concepto = QStringLiteral("Producto Vendido ") + concepto;
    producto.Detalle = QStringLiteral("Producto Vendido ") + cfg().FechaTrabajoTexto;
    // The quantity keeps the sign it has in the journal, negative on a sale, and the supplies
    // below inherit it.
    producto.Cantidad = cantidad;
    if (!movimientos.registrarMovimiento(producto, 5)) {
        return false;
    }
    const QList<LineaReceta> receta = DAO_Rzs().getRecetaFija(codigo, true);
    // No recipe shows up either as an empty list or as a first row with neither a supply key nor a
    // supply name. The movement of the product itself is then the whole consumption, which is a
    // success.
    if (receta.isEmpty() ||
        (receta.first().IdInsumo <= 0 && receta.first().Insumo.trimmed().isEmpty())) {
        return true;
    }
    for (const LineaReceta &r : receta) {
        FichaMovimiento insumo;
        insumo.Codigo = r.IdInsumo;
        insumo.Nombre = r.Insumo;
        insumo.Concepto = QStringLiteral("Producto Preparado ") + concepto;
        insumo.Detalle = QStringLiteral("Insumo de %1 %2").arg(nombre, cfg().FechaTrabajoTexto);
        // Recipe amounts are per unit sold: a line of -3 units that takes 0.25 of a supply each
        // gives a movement of -0.75.
        insumo.Cantidad = cantidad * r.Cantidad;
        if (!movimientos.registrarMovimiento(insumo, 5)) {
            return false;
        }
    }
    return true;
}

} // namespace

// Checks the working date, takes the number and reads the rows, builds the voucher from the
// account while it is still whole, and only then closes the rows. The voucher is printed from that
// earlier picture once the transaction has committed.
qint32 CortesiasComandas::ConvertirCortesia(const QString &idmesa, const QString &Concepto,
                                            qint32 idfactura)
{
    // The courtesy's rows are stored under the working date: without one, nothing is given.
    if (QString motivo; !FechaControl::paraVender(&motivo)) {
        ModuleMsg::MensajeError(motivo, cfg().cfgNombreEstablecimiento);
        return 0;
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    QString sql = QStringLiteral("SELECT * FROM COMANDAS WHERE NombreProducto <> 'Registro de "
                                 "Control' AND idmesa = ?");
    Parametros p{idmesa};
    // With an invoice number the state of the rows is not part of the query, so paid rows can come
    // back too; the test on Especie below is what turns those away.
    if (idfactura < 1) {
        sql += QStringLiteral(" AND Estado = 'Pendiente'");
    } else {
        sql += QStringLiteral(" AND IdFactura = ?");
        p << idfactura;
    }
    Recordset filas = db.Query(sql + QStringLiteral(" ORDER BY IdComanda"), p);
    // Taken inside the courtesy's transaction: two stations never give the same number.
    const qint32 numero = DAO_Correcciones().getSiguienteIdCortesia();
    if (!filas.ok()) {
        t.rollback();
        return 0;
    }
    filas.MoveFirst();
    // Only the first row is looked at: a kind of payment written in it stands for the whole
    // account being settled.
    if (filas.eof() || !filas.texto(QStringLiteral("Especie")).isEmpty()) {
        // Nothing open to give away: an invoice already paid keeps its money.
        return t.commit() ? numero : 0;
    }
    // The voucher shows the account as it stood: once given away its lines are courtesy rows.
    qint32 sinFactura = 0;
    QString mesa = idmesa;
    const CuentaFactura vale = LectorCuenta().getCuenta(sinFactura, mesa, 0);
    DAO_Acompanamientos acompanamientos;
    for (; !filas.eof(); filas.MoveNext()) {
        const QVariant id = filas.Fields(QStringLiteral("IdComanda"));
        // Rows without a product code skip both calls. For a product line the audit copy comes
        // first, and a copy that gives no key stops the courtesy before its side dishes are
        // posted.
        if (esLineaDeProducto(filas) &&
            (copiaDeCortesia(filas, Concepto, numero, QString(), LibroCorrecciones::Aviso::Local) <=
                 0 ||
             !acompanamientos.ConsolidaComanda(qint32(id.toLongLong()), Concepto))) {
            t.rollback();
            return 0;
        }
        // Money and print rows are closed here as well as product lines, so nothing of the account
        // stays pending. The filled Especie also protects against a repeat: a second call with the
        // same invoice number finds it and gives nothing away again.
        if (DiarioComandas::actualizar(
                QStringLiteral("Concepto = ?, Especie = ?, Estado = 'Cancelado'"),
                {Concepto, MediosPago::kEspecieCortesia}, QStringLiteral("IdComanda = ?"), {id},
                DiarioComandas::Aviso::Local) < 0) {
            t.rollback();
            return 0;
        }
        anunciarFila(id);
    }
    // An open account has posted nothing yet; one numbered before its payment may have.
    if (idfactura > 0 && !DAO_ComanCyG().EliminarAsientosFactura(idfactura)) {
        t.rollback();
        return 0;
    }
    // The values are captured by copy because the printing can run long after this method has
    // returned: inside a transaction of the caller, it waits for that outer commit.
    db.afterCommit([vale, Concepto, numero] {
        EnlaceImpresionComandas::valeCortesia(vale, Concepto, numero);
    });
    return t.commit() ? numero : 0;
}

// Product lines go through summary, audit copy, side dishes and stock, in that order, and the
// first failure ends the conversion. The journal row is deleted last, after its traces are
// written; money and print rows have no traces to write and are deleted straight away.
bool CortesiasComandas::ConvertirGastoPersonal(qint32 idfactura, const QString &Concepto,
                                               bool recuperaNumeracion)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset filas = filasFactura(idfactura);
    DAO_Acompanamientos acompanamientos;
    for (filas.MoveFirst(); filas.ok() && !filas.eof(); filas.MoveNext()) {
        if (esLineaDeProducto(filas) &&
            (!filaDeResumen(Concepto, filas, filas.texto(QStringLiteral("CodigoAB"))) ||
             copiaDeCortesia(filas, Concepto, 12, QString(), LibroCorrecciones::Aviso::Local) <=
                 0 ||
             !acompanamientos.ConsolidaComanda(qint32(filas.entero(QStringLiteral("IdComanda"))),
                                               Concepto) ||
             !consumoDeStock(filas, Concepto))) {
            t.rollback();
            return false;
        }
        if (!DiarioComandas::borrarFila(filas)) {
            t.rollback();
            return false;
        }
    }
    if (!DAO_ComanCyG().EliminarAsientosFactura(idfactura)) {
        t.rollback();
        return false;
    }
    // The control row is stepped back only when it stands exactly one above this invoice.
    // Converting invoice 120 turns a control row of 121 into 120; if later invoices have taken it
    // to 123, no row matches and the numbering goes on unchanged.
    if (recuperaNumeracion && idfactura > 0) {
        // Only the last invoice issued gives its number back.
        DiarioComandas::actualizar(
            QStringLiteral("IdFactura = ?"), {idfactura},
            QStringLiteral("NombreProducto = 'Registro de Control' AND IdFactura = ?"),
            {idfactura + 1}, DiarioComandas::Aviso::Local);
    }
    return t.commit();
}

// Unlike the staff expense, an invoice without rows is refused here, and this method makes no
// summary, side dish or stock writes of its own. The reason travels in the Detalle of the audit
// copies.
bool CortesiasComandas::AnularFactura(qint32 idfactura, const QString &Justificacion)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset filas = filasFactura(idfactura);
    if (!filas.ok() || filas.RecordCount() == 0) {
        t.rollback();
        return false;
    }
    // The customer charged with the invoice, read before its rows go.
    const qint32 cliente = LectorCuenta().getTerceroFactura(idfactura, QString());
    for (filas.MoveFirst(); !filas.eof(); filas.MoveNext()) {
        if (esLineaDeProducto(filas) &&
            copiaDeCortesia(filas, QStringLiteral("Factura Anulada"), 12, Justificacion,
                            LibroCorrecciones::Aviso::Anunciada) <= 0) {
            t.rollback();
            return false;
        }
        if (!DiarioComandas::borrarFila(filas)) {
            t.rollback();
            return false;
        }
    }
    // The three steps run from left to right and stop at the first that fails; the rollback then
    // also brings back the rows deleted in the loop. The customer read earlier goes to
    // getTitularVenta because the rows that named him are gone by now.
    if (!DAO_ComanCyG().EliminarAsientosFactura(idfactura) ||
        !DAO_Reservas().ReversarReserva(idfactura) ||
        !DAO_CxPg().EliminarVenta(idfactura, DAO_CxPg().getTitularVenta(idfactura, cliente))) {
        t.rollback();
        return false;
    }
    return t.commit();
}

// Sale lines are told here by their Concepto, not by a product code as in the other three
// operations. A row that is neither a sale nor one of the two money rows stays untouched.
bool CortesiasComandas::RegistrarCortesia(qint32 idfactura)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset filas = filasFactura(idfactura);
    for (filas.MoveFirst(); filas.ok() && !filas.eof(); filas.MoveNext()) {
        const QVariant id = filas.Fields(QStringLiteral("IdComanda"));
        const bool venta = filas.texto(QStringLiteral("Concepto")) == QStringLiteral("Ventas");
        if (venta && !filaDeResumen(QStringLiteral("Inventario Cortesia"), filas, QString())) {
            t.rollback();
            return false;
        }
        const QString nombre = filas.texto(QStringLiteral("NombreProducto"));
        const double valor = filas.numero(QStringLiteral("Valor"));
        int cambio = 0;
        // Once rewritten, the name no longer equals either text, so a second run cannot put 0 over
        // the amount kept in it. A tips row whose value is 0 has no amount to keep and does not
        // enter this branch.
        if (nombre == QStringLiteral("Valor recibido ventas") ||
            (nombre == QStringLiteral("Valor recibido propinas") && valor != 0)) {
            cambio = DiarioComandas::actualizar(
                QStringLiteral("NombreProducto = ?, Valor = 0, Cantidad = 0"),
                {nombre + QStringLiteral("..") + FormatoFijo::numero(valor)},
                QStringLiteral("IdComanda = ?"), {id}, DiarioComandas::Aviso::Local);
        } else if (venta) {
            // The summary row above has already taken its quantity from the row as it was read, so
            // setting it to 0 here loses nothing of the count.
            cambio = DiarioComandas::actualizar(
                QStringLiteral("Valor = 0, Cantidad = 0, tdc = 0, Especie = ''"), {},
                QStringLiteral("IdComanda = ?"), {id}, DiarioComandas::Aviso::Local);
        } else {
            // Going on to the next row also skips the queueing: an unchanged row is no news.
            continue;
        }
        if (cambio < 0) {
            t.rollback();
            return false;
        }
        anunciarFila(id);
    }
    return t.commit();
}
