/*
 * Writes to the history table CONGEN and queues the changed rows for sending. The two copies run a
 * list of statements through SentenciasCierre and open no transaction here, while the customer
 * change opens its own and queues its rows inside it. Copied rows are queued separately by
 * anunciarDia, which finds them by key, so the caller must keep the last key from before the copy
 * and call it afterwards.
 */
#include "EscrituraConGen.h"

#include "SentenciasCierre.h"

#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

bool EscrituraConGen::copiarComandas(const QString &fecha, qint64 desde)
{
    // The order matters: the UPDATE fills rows that the INSERT has just created, recognised by a
    // key above desde. Columns pair by position, not by name, so negocio lands in CODIGOC and the
    // bound date replaces the journal's own.
    return SentenciasCierre::ejecutar({
        {QStringLiteral(
             "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, "
             "Especie, estado, idfactura, concepto, ok, idproducto, Detalle, detalle1, detalle2, "
             "CodigoAB, BImp, tdc, tdm, Impx, ImpVr, Tercero, CODIGOC) "
             "SELECT idmesa, NombreProducto, Cantidad, Valor, ?, Hora, Mesero, Especie, Estado, "
             "CAST(IdFactura AS TEXT), Concepto, ok, CAST(IdProducto AS TEXT), Detalle, Detalle1, "
             "Detalle2, CodigoAB, BImp, tdc, tdm, Impx, ImpVr, Tercero, negocio FROM COMANDAS "
             "WHERE NombreProducto <> 'Registro de Control' ORDER BY IdComanda"),
         {fecha}},
        // The document of the customer on the order rows just copied; rows of earlier closes
        // keep what they hold.
        {QStringLiteral("UPDATE CONGEN SET usuario = (SELECT T.IdDocumento FROM TERCEROS T "
                        "WHERE CAST(T.idTercero AS TEXT) = CONGEN.Tercero) "
                        "WHERE IdComanda > ? AND Tercero IS NOT NULL AND EXISTS (SELECT 1 FROM "
                        "TERCEROS T WHERE CAST(T.idTercero AS TEXT) = CONGEN.Tercero)"),
         {desde}},
    });
}

bool EscrituraConGen::copiarEgresos(const QString &fecha)
{
    // A reservation's deposit and its settlement are kept on the day under the reservation's
    // number, which the invoices' numbering shares: in the history they go under their own
    // concept, the number in their name and no invoice number, so that no invoice's rebuild or
    // supplier payment report takes them in.
    const QString reserva = QStringLiteral("Mesero LIKE 'CENTRAL RESERVAS%'");
    // The test is written into all three CASEs by one arg(), so name, number and concept change
    // together: number 45 becomes 'Abono Reserva 45' with invoice '0'.
    return SentenciasCierre::ejecutar({
        {QStringLiteral(
             "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, "
             "Especie, estado, idfactura, concepto, ok, idproducto, Detalle, CodigoAB, Impx, "
             "ImpVr, Tercero, CODIGOC, usuario, CantidadRegistro, MedidaRegistro, Imp) "
             "SELECT IdMesa, CASE WHEN %1 THEN 'Abono Reserva ' || IdFactura ELSE NombreProducto "
             "END, Cantidad, Valor, ?, Hora, Mesero, Especie, Estado, CASE WHEN %1 THEN '0' ELSE "
             "IdFactura END, CASE WHEN %1 THEN 'Abono Reserva' ELSE Concepto END, ok, "
             "idproducto, Detalle, CodigoAB, ImpX, ImpVr, Tercero, CodigoC, usuario, "
             "CantidadRegistro, MedidaRegistro, Imp FROM COMANCYG "
             "WHERE NombreProducto <> 'Registro de Control' ORDER BY IdComanda")
             .arg(reserva),
         {fecha}},
    });
}

qint32 EscrituraConGen::setClienteFactura(qint32 idTercero, qint32 idfactura, const QString &fecha)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const QString factura = QString::number(idfactura);
    const qint32 cambiadas = db.comando(
        QStringLiteral("UPDATE CONGEN SET Tercero = ? WHERE IdFactura = ? AND Fecha = ?"),
        {QString::number(idTercero), factura, fecha});
    // Nothing changed or a failed UPDATE: there is nothing to queue, and the count goes back as it
    // came.
    if (cambiadas <= 0) {
        t.rollback();
        return cambiadas;
    }
    // Read after the UPDATE and inside the transaction, so the queued rows already carry the new
    // customer.
    Recordset filas = db.Query(
        QStringLiteral("SELECT * FROM CONGEN WHERE IdFactura = ? AND Fecha = ? ORDER BY IdComanda"),
        {factura, fecha});
    if (!filas.ok() || !DAO_Comunicaciones().insertarComunicaciones(
                           filas, DAO_Comunicaciones::Congen, QStringLiteral("A"),
                           DAO_Comunicaciones::kServidorCentral)) {
        t.rollback();
        return -1;
    }
    // The count is reported only once the commit has held; until then neither the change nor its
    // queued rows are final.
    return t.commit() ? cambiadas : -1;
}

bool EscrituraConGen::anunciarDia(qint64 desde)
{
    return DAO_Comunicaciones().setConGen(desde);
}

bool EscrituraConGen::anunciarDia(const QString &fecha, qint64 desde, qint64 hasta)
{
    return DAO_Comunicaciones().setConGen(fecha, desde, hasta);
}
