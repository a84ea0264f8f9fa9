#include "DAO_CxPg.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/EscrituraComanCyG.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

bool DAO_CxPg::ExisteFacturaProveedor(const QString &idfactura, qint32 idTercero)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? "
                       "AND Concepto = 'Compras y Gastos' AND Estado = 'Cancelado' LIMIT 1"),
        {idfactura, idTercero});
    return rs.ok() && !rs.eof();
}

QString DAO_CxPg::getFechaLimitePago(qint32 idfactura, const QString &Fecha)
{
    const auto fecha = Utilidades::LeerFechaHora(Fecha);
    if (!fecha)
        return {};
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT FechaPago FROM CXPG WHERE IdFactura = ? AND Concepto LIKE ? "
                       "AND Fecha = ? ORDER BY IdComanda LIMIT 1"),
        {QString::number(idfactura), QStringLiteral("Consumo Factura N°%"),
         fecha->date().toString(Qt::ISODate)});
    return rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("FechaPago")) : QString();
}

bool DAO_CxPg::setCerrarRegistro(qint32 id, const QString &especie)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    if (db.comando(QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', Especie = ?, "
                                  "Supervisor = ?, FechaPago = ? WHERE IdComanda = ?"),
                   {especie, UsuarioActual().Nombre(), cfg().FechaTrabajoTexto, id}) != 1) {
        t.rollback();
        return false;
    }
    const Recordset fila = db.Query(QStringLiteral("SELECT * FROM CXPG WHERE IdComanda = ?"), {id});
    if (!fila.ok() || fila.eof()) {
        t.rollback();
        return false;
    }
    DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::Cxpg, QStringLiteral("A"),
                                         DAO_Comunicaciones::kServidorCentral);
    RegistroComanCyG caja;
    caja.IdMesa = QStringLiteral("88");
    caja.NombreProducto = QStringLiteral("Pago Proveedores");
    caja.Valor = fila.numero(QStringLiteral("Valor"));
    caja.Mesero = fila.texto(QStringLiteral("Nombre")) + QLatin1Char(' ') +
                  QString::number(fila.entero(QStringLiteral("IdEmpleado")));
    caja.Especie = especie;
    caja.IdFactura = fila.texto(QStringLiteral("IdFactura"));
    caja.Concepto = QStringLiteral("Pago Proveedores");
    if (EscrituraComanCyG::registrar(caja) < 0) {
        t.rollback();
        return false;
    }
    return t.commit();
}

bool DAO_CxPg::cerrarAbonoReserva(qint32 codReserva)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset abonos = db.Query(
        QStringLiteral("SELECT IdComanda FROM CXPG WHERE Concepto LIKE 'Abono Reserva%' AND "
                       "IdFactura = ? AND Estado = 'Pendiente' ORDER BY IdComanda"),
        {QString::number(codReserva)});
    if (!abonos.ok()) {
        t.rollback();
        return false;
    }
    for (abonos.MoveFirst(); !abonos.eof(); abonos.MoveNext()) {
        if (!setCerrarRegistro(qint32(abonos.entero(QStringLiteral("IdComanda"))),
                               QStringLiteral("Tarjeta"))) {
            t.rollback();
            return false;
        }
    }
    return t.commit();
}

bool DAO_CxPg::EliminarVenta(qint32 idfactura, qint32 IdEmpleado)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const QString numero = QString::number(idfactura);
    Recordset filas =
        db.Query(QStringLiteral("SELECT * FROM CXPG WHERE IdFactura = ? AND "
                                "IdEmpleado = ? AND Concepto = ? ORDER BY IdComanda"),
                 {numero, IdEmpleado, QStringLiteral("Consumo Factura N° ") + numero});
    // Each row goes by the key it was announced with: the notices are those of the rows deleted.
    DAO_Comunicaciones outbox;
    for (filas.MoveFirst(); filas.ok() && !filas.eof(); filas.MoveNext()) {
        outbox.registrarCambio(filas, DAO_Comunicaciones::Cxpg, QStringLiteral("E"),
                               DAO_Comunicaciones::kServidorCentral);
        db.comando(QStringLiteral("DELETE FROM CXPG WHERE IdComanda = ?"),
                   {filas.Fields(QStringLiteral("IdComanda"))});
    }
    return t.commit();
}
