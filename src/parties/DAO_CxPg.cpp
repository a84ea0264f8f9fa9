#include "DAO_CxPg.h"

#include "DAO_Terceros.h"

#include "data/BorradoAnunciado.h"
#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/EscrituraComanCyG.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <cmath>
#include <limits>

double DAO_CxPg::getSaldoTercero(qint32 idTercero)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(Valor) AS SALDO FROM CXPG WHERE IdEmpleado = ? AND "
                       "Estado = 'Pendiente'"),
        {idTercero});
    return rs.ok() && !rs.eof() ? rs.numero(QStringLiteral("SALDO")) : 0;
}

Recordset DAO_CxPg::getCuentaPrePago(const QString &tipo, const QString &id)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT -Valor AS VAL, CASE WHEN idproducto = 'ND' THEN "
                       "'CONSUMO FACTURA N° ' || IdFactura ELSE 'ABONO ' || idproducto END AS "
                       "DETALLE, Fecha AS FECHA FROM CXPG WHERE Concepto = ? ORDER BY IdComanda"),
        {tipo + QStringLiteral(" - ") + id});
}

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
    if (!BorradoAnunciado::borrar(filas, QStringLiteral("CXPG"), DAO_Comunicaciones::Cxpg)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

bool DAO_CxPg::RegistrarCredito(qint32 idTercero, const QString &Supervisor, double valor,
                                const QString &Concepto, const QString &especie,
                                const QString &idfactura, double Codigo, const QString &fechaPago)
{
    Q_UNUSED(Supervisor) // the row names the user who writes it, whoever the caller names
    return registrarMovimiento(true, idTercero, UsuarioActual().Nombre(), valor, Concepto, especie,
                               idfactura, Codigo, fechaPago);
}

bool DAO_CxPg::RegistrarDebito(qint32 IdEmpleado, const QString &Supervisor, double valor,
                               const QString &Concepto, const QString &especie,
                               const QString &idfactura, double Codigo, const QString &fechaPago)
{
    return registrarMovimiento(false, IdEmpleado, Supervisor, valor, Concepto, especie, idfactura,
                               Codigo, fechaPago);
}

bool DAO_CxPg::registrarMovimiento(bool porPagar, qint32 idTercero, const QString &supervisor,
                                   double valor, const QString &Concepto, const QString &especie,
                                   const QString &idfactura, double Codigo,
                                   const QString &fechaPago)
{
    const FichaTercero parte = DAO_Terceros().getTercero(idTercero);
    QVariant vence;
    if (cfg().cfgFechaPagoCreditoVentas) {
        if (const auto fecha = Utilidades::LeerFechaHora(fechaPago))
            vence = fecha->date();
    }
    // The kind of the row gives the sign, whatever sign the caller gives: a payable is owed by
    // the business (negative), a receivable by the party (positive); money through the till
    // goes the other way.
    const double importe = std::abs(valor);
    const double enLibro = porPagar ? -importe : importe;
    const QString clase =
        porPagar ? QStringLiteral("Cuenta Por Pagar") : QStringLiteral("Cuenta Por Cobrar");
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int clave = db.Insert(
        QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                       "Hora, Nombre, Estado, IdFactura, Concepto, ok, idproducto, Supervisor, "
                       "Tercero, FechaPago, Especie, Codigo) VALUES (?, ?, 1, ?, ?, ?, ?, "
                       "'Pendiente', ?, ?, 0, ?, ?, ?, ?, '', ?)"),
        {idTercero, clase, enLibro, cfg().FechaTrabajoTexto, Utilidades::Ahora(), parte.Nombre,
         idfactura.isEmpty() ? QStringLiteral("0") : idfactura, Concepto, especie, supervisor,
         parte.IdDocumento.isEmpty() ? QStringLiteral("0") : parte.IdDocumento, vence,
         qint64(std::llround(Codigo))});
    if (clave <= 0) {
        t.rollback();
        return false;
    }
    const Recordset fila =
        db.Query(QStringLiteral("SELECT * FROM CXPG WHERE IdComanda = ?"), {clave});
    DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::Cxpg, QStringLiteral("A"),
                                         DAO_Comunicaciones::kServidorCentral);
    if (especie == QLatin1String("Tarjeta") || especie == QLatin1String("Efectivo")) {
        RegistroComanCyG caja;
        caja.IdMesa.clear();
        caja.NombreProducto = clase;
        caja.Valor = -enLibro;
        caja.Mesero = parte.Nombre + QLatin1Char(' ') + QString::number(idTercero);
        caja.Especie = especie;
        caja.Concepto = QStringLiteral("Pago Proveedores");
        caja.ok = idfactura;
        caja.usuario = UsuarioActual().Nombre();
        caja.Detalle = Concepto;
        caja.IdFactura = idfactura;
        if (EscrituraComanCyG::registrar(caja) < 0) {
            t.rollback();
            return false;
        }
    }
    return t.commit();
}

bool DAO_CxPg::EliminarCompra(const QString &idfactura, qint32 idProveedor)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset filas =
        db.Query(QStringLiteral("SELECT * FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? AND "
                                "Concepto = 'Compras y Gastos' ORDER BY IdComanda"),
                 {idfactura, idProveedor});
    if (!BorradoAnunciado::borrar(filas, QStringLiteral("CXPG"), DAO_Comunicaciones::Cxpg)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

Recordset DAO_CxPg::CuentaTercero(qint32 idTercero, const QString &fecha)
{
    QString sql = QStringLiteral("SELECT idcomanda, idempleado, fecha, concepto, valor, "
                                 "Supervisor, Hora FROM CXPG WHERE idempleado = ? AND "
                                 "Estado = 'Pendiente'");
    Parametros p{idTercero};
    if (!fecha.trimmed().isEmpty()) {
        const auto hasta = Utilidades::LeerFechaHora(fecha);
        sql += QStringLiteral(" AND fecha <= ?");
        // A text that is no date matches no row rather than every row.
        p << (hasta ? hasta->date().toString(Qt::ISODate) : QStringLiteral("0000-00-00"));
    }
    Recordset rs = ConexionBD().Query(sql + QStringLiteral(" ORDER BY fecha, idcomanda"), p);
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(rs.errorText(), QStringLiteral("Error CxPg Cuenta tercero"));
    }
    return rs;
}

qint16 DAO_CxPg::consecutivo()
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdFactura FROM CXPG WHERE ok = 0 ORDER BY IdComanda LIMIT 1"));
    QString error;
    if (!rs.ok()) {
        error = rs.errorText();
    } else if (rs.eof()) {
        error = QStringLiteral("No hay registros en la cartera");
    } else {
        bool numero = false;
        const qlonglong valor =
            (QStringLiteral("0") + rs.texto(QStringLiteral("IdFactura")).trimmed())
                .toLongLong(&numero);
        if (numero && valor >= std::numeric_limits<qint16>::min() &&
            valor <= std::numeric_limits<qint16>::max())
            return qint16(valor);
        error = QStringLiteral("El documento \"%1\" no es un consecutivo")
                    .arg(rs.texto(QStringLiteral("IdFactura")));
    }
    ModuleMsg::MensajeSimple(error, QStringLiteral("Error consecutivo"));
    return 0;
}

namespace {

// The first row of a ledger query as the settled-payment readers hand it over.
FichaCxPg primerMovimiento(const QString &sql, const Parametros &parametros)
{
    FichaCxPg f;
    const Recordset rs = ConexionBD().Query(sql, parametros);
    if (!rs.ok() || rs.eof())
        return f;
    const auto fecha = [&rs](const char *columna) {
        return rs.texto(QLatin1String(columna)).left(10);
    };
    f.IdEmpleado = qint32(rs.entero(QStringLiteral("IdEmpleado")));
    f.Nombre = rs.texto(QStringLiteral("Nombre"));
    f.Valor = rs.numero(QStringLiteral("Valor"));
    f.Fecha = fecha("Fecha");
    f.Especie = rs.texto(QStringLiteral("Especie"));
    f.FechaPago = fecha("FechaPago");
    f.Tercero = rs.texto(QStringLiteral("Tercero"));
    return f;
}

} // namespace

FichaCxPg DAO_CxPg::getPagoFacturaProveedor(qint32 IdEmpleado, const QString &idfactura)
{
    return primerMovimiento(
        QStringLiteral("SELECT * FROM CXPG WHERE Concepto = 'Compras y Gastos' AND "
                       "Estado = 'Cancelado' AND IdEmpleado = ? AND IdFactura = ? "
                       "ORDER BY IdComanda LIMIT 1"),
        {IdEmpleado, idfactura});
}

FichaCxPg DAO_CxPg::getPagoFacturaCredito(qint32 idfactura)
{
    return primerMovimiento(
        QStringLiteral("SELECT * FROM CXPG WHERE (Concepto LIKE ? OR Concepto LIKE ?) AND "
                       "Estado = 'Cancelado' AND IdFactura = ? ORDER BY IdComanda LIMIT 1"),
        {QStringLiteral("Consumo Factura N°%"), QStringLiteral("Cortesia Factura N°%"),
         QString::number(idfactura)});
}
