#include "LectorCuenta.h"

#include "ArmadoCuenta.h"
#include "ControlComandas.h"
#include "FilasCuenta.h"
#include "ReglasCuenta.h"

#include "parties/DAO_Terceros.h"

#include "data/Configuracion.h"
#include "domain/CuentasContables.h"
#include "domain/DiarioComandas.h"
#include "domain/DAO_Correcciones.h"
#include "domain/RegistroComanCyG.h"
#include "data/FormatoFijo.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <utility>

namespace {

// The lines read, laid out as the account shows them.
QList<LineaComanda> lineasDe(const FilasCuenta &filas)
{
    return ArmadoCuenta::lineasCuenta(filas.lineas(), cfg().cfgAgruparProductosCuenta);
}

// What an invoice's rows point to outside the day journal, in one statement: its discount and
// withholding rows of the purchases journal, the first of each kind, and every receivable its
// settlement wrote, with their dates (leerExternosFactura keeps the one of the invoice's date).
// The discount and a withholding are known by the account their row was stored on, whatever it
// is named. A withholding row is the sale's (of the kind of row the settlement writes: a
// supplier's invoice of the same number keeps its own withholdings under its purchases) and of
// one of the two kinds an account carries, at source or of ICA: a payable of the IVA withheld
// is neither, nor the invoice's discount, so it is not read. Asked for before the invoice's rows
// are read, it goes with them in one round trip inside a transaction.
EnCola pedirExternosFactura(qint32 idFactura)
{
    const QString numero = QString::number(idFactura);
    return ConexionBD().enCola(
        QStringLiteral(
            "SELECT NombreProducto AS Nombre, CodigoC AS Cuenta, ABS(Valor) AS Importe, "
            "NULL AS FechaPago, NULL AS Fecha, IdComanda, 0 AS Orden FROM COMANCYG "
            "WHERE IdFactura = ? AND (%1 OR (Concepto = ? AND %2)) "
            "UNION ALL SELECT 'Fecha Limite', NULL, 0, FechaPago, Fecha, IdComanda, 1 FROM CXPG "
            "WHERE IdFactura = ? AND Concepto LIKE ? ORDER BY Orden, IdComanda")
            .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CodigoC")),
                 ReglasCuenta::esRetencionConTipoSql(QStringLiteral("CodigoC"))),
        {numero, kConceptoVentasComanCyG, numero, QStringLiteral("Consumo Factura N°%")}, true);
}

// The rows pedirExternosFactura asked for, read into externos: the due date of the credit from
// the receivable written on the invoice's date.
void leerExternosFactura(const EnCola &pedido, const QString &fecha,
                         ArmadoCuenta::Externos &externos)
{
    const auto dia = Utilidades::LeerFechaHora(fecha);
    const QString diaIso = dia ? dia->date().toString(Qt::ISODate) : QString();
    Recordset rs = pedido->filas();
    bool descuento = false;
    bool fuente = false;
    bool ica = false;
    bool fecha1 = false;
    const auto primero = [](bool &visto) { return !std::exchange(visto, true); };
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const Dinero importe = Dinero::desde(rs.numero(QStringLiteral("Importe")));
        if (rs.entero(QStringLiteral("Orden")) == 1) {
            if (dia && rs.texto(QStringLiteral("Fecha")) == diaIso && primero(fecha1)) {
                externos.fechaLimitePago =
                    Utilidades::LeerFecha(rs.Fields(QStringLiteral("FechaPago")));
            }
            continue;
        }
        switch (ReglasCuenta::tipoRetencion(rs.texto(QStringLiteral("Cuenta")))) {
        case ReglasCuenta::TipoRetencion::Fuente:
            if (primero(fuente)) {
                externos.retencionFuente = importe;
            }
            break;
        case ReglasCuenta::TipoRetencion::Ica:
            if (primero(ica)) {
                externos.retencionIca = importe;
            }
            break;
        case ReglasCuenta::TipoRetencion::Ninguna:
            if (primero(descuento)) {
                externos.descuentoFactura = importe;
            }
            break;
        }
    }
}

// The account record from the rows read: an open account numbered at its pre-bill is read as
// that invoice, the customer's record is read unless it is the one known already, and an
// invoice's outside rows come from externos (asked for with its rows) or are read now.
CuentaFactura armarLeida(FilasCuenta filas, qint32 &idFactura, const QString &mesa,
                         double descuento, bool agrupar, const FichaTercero *conocido,
                         EnCola externos)
{
    if (idFactura == 0 && cfg().cfgNumeracionCuentasAbiertas) {
        // An open account that took its invoice number at its pre-bill is read as that invoice,
        // from the rows its reading took with it when it could.
        idFactura = filas.facturaDeLaMesa();
        if (idFactura != 0) {
            externos = pedirExternosFactura(idFactura);
            filas = filas.llevaSuFactura() ? filas.comoFactura(idFactura)
                                           : FilasCuenta::leerFactura(idFactura, mesa);
        }
    }
    ArmadoCuenta::Externos leidos;
    const qint32 cliente = filas.tercero();
    leidos.tercero =
        conocido && conocido->idTercero == cliente ? *conocido : DAO_Terceros().getTercero(cliente);
    if (idFactura != 0) {
        if (!externos) {
            externos = pedirExternosFactura(idFactura);
        }
        leerExternosFactura(externos, filas.fecha(cfg().FechaTrabajoTexto), leidos);
    }
    return ArmadoCuenta::armar(filas, leidos, cfg(), descuento, Utilidades::Ahora(), agrupar);
}

} // namespace

QList<LineaComanda> LectorCuenta::getDetalleCuenta(const QString &mesa, qint32 idFactura)
{
    return lineasDe(idFactura == 0 ? FilasCuenta::leerAbierta(mesa)
                                   : FilasCuenta::leerFactura(idFactura, mesa));
}

QList<ImpuestoCuenta> LectorCuenta::getImpuestosFactura(qint32 idFactura, const QString &mesa,
                                                        double factor)
{
    return FilasCuenta::leerFactura(idFactura, mesa).impuestosFactura(factor);
}

QList<PagoCuenta> LectorCuenta::getPagosFactura(qint32 idFactura, const QString &mesa)
{
    if (idFactura == 0) { // payment rows always carry their invoice number
        return {};
    }
    return FilasCuenta::leerFactura(idFactura, mesa).pagos();
}

qint16 LectorCuenta::getPermanenciaFactura(const QString &mesa, qint32 idFactura)
{
    return (idFactura > 0 ? FilasCuenta::leerFactura(idFactura, mesa)
                          : FilasCuenta::leerAbierta(mesa))
        .permanencia();
}

QString LectorCuenta::getHoraFactura(qint32 idFactura, const QString &mesa)
{
    if (idFactura == 0) {
        return Utilidades::Ahora();
    }
    return FilasCuenta::leerFactura(idFactura, mesa).horaFactura();
}

double LectorCuenta::getPagoFactura(qint32 idFactura, const QString &mesa)
{
    if (idFactura == 0) {
        return 0;
    }
    return FilasCuenta::leerFactura(idFactura, mesa).pagoFactura();
}

QString LectorCuenta::getFechaCuenta(qint32 idFactura, const QString &mesa)
{
    if (idFactura == 0) {
        return cfg().FechaTrabajoTexto;
    }
    return FilasCuenta::leerFactura(idFactura, mesa).fecha(cfg().FechaTrabajoTexto);
}

qint32 LectorCuenta::getTerceroFactura(qint32 idFactura, const QString &mesa)
{
    return (idFactura > 0 ? FilasCuenta::leerFactura(idFactura, mesa)
                          : FilasCuenta::leerAbierta(mesa))
        .tercero();
}

qint16 LectorCuenta::getPersonasFactura(const QString &mesa, qint32 idFactura)
{
    return (idFactura > 0 ? FilasCuenta::leerFactura(idFactura, mesa)
                          : FilasCuenta::leerAbierta(mesa))
        .personas();
}

QString LectorCuenta::getMesaFactura(qint32 idFactura)
{
    return FilasCuenta::leerFactura(idFactura, QString()).mesaDeLaFactura();
}

qint32 LectorCuenta::getFacturaMesa(const QString &mesa)
{
    return FilasCuenta::leerAbierta(mesa).facturaDeLaMesa();
}

QString LectorCuenta::MeseroFactura(qint32 idFactura)
{
    return FilasCuenta::leerFactura(idFactura, QString()).mesero();
}

QString LectorCuenta::getMeseroMesaPendiente(const QString &mesa)
{
    return FilasCuenta::leerAbierta(mesa).mesero();
}

double LectorCuenta::getCambioFactura(qint32 idFactura)
{
    return FilasCuenta::leerFactura(idFactura, QString()).cambio();
}

QString LectorCuenta::Mesero(const QString &mesa)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Mesero FROM COMANDAS WHERE idmesa = ? AND Estado = 'Pendiente' "
                       "ORDER BY IdComanda LIMIT 1"),
        {mesa});
    return rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("Mesero")) : QStringLiteral("NN");
}

bool LectorCuenta::estaImpresa(const QString &mesa)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT ok FROM COMANDAS WHERE Estado = 'Pendiente' AND "
                       "Concepto = 'Ventas' AND idmesa = ? ORDER BY IdComanda LIMIT 1"),
        {mesa});
    return rs.ok() && !rs.eof() &&
           FormatoFijo::leerNumero(rs.texto(QStringLiteral("ok"))).value_or(0) > 0;
}

Recordset LectorCuenta::ImpuestosPreFactura(const QString &mesa)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT Impx AS IMPUESTO, SUM(Valor - ImpVr) AS BASE, SUM(ImpVr) AS IVA "
                       "FROM COMANDAS WHERE Concepto = 'Ventas' AND Estado = 'Pendiente' AND "
                       "idmesa = ? GROUP BY Impx ORDER BY Impx"),
        {mesa});
}

qint32 LectorCuenta::NumeroPersonasFacturas(qint32 idfactura)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT Detalle2 FROM COMANDAS WHERE IdFactura = ? ORDER BY IdComanda LIMIT 1"),
        {idfactura});
    if (!rs.ok() || rs.eof()) {
        return 0;
    }
    return qint32(
        FormatoFijo::leerNumero(QStringLiteral("0") + rs.texto(QStringLiteral("Detalle2")))
            .value_or(0));
}

CuentaFactura LectorCuenta::getCuenta(qint32 &idFactura, QString &mesa, double descuento)
{
    return getCuenta(idFactura, mesa, descuento, cfg().cfgAgruparProductosCuenta);
}

CuentaFactura LectorCuenta::getCuenta(qint32 &idFactura, QString &mesa, double descuento,
                                      bool agrupar)
{
    if (mesa.isEmpty() && idFactura == 0) {
        return {};
    }
    if (mesa.isEmpty()) {
        mesa = getMesaFactura(idFactura);
    }
    if (idFactura == 0) {
        return armarLeida(FilasCuenta::leerAbierta(mesa), idFactura, mesa, descuento, agrupar,
                          nullptr, nullptr);
    }
    const EnCola externos = pedirExternosFactura(idFactura);
    return armarLeida(FilasCuenta::leerFactura(idFactura, mesa), idFactura, mesa, descuento,
                      agrupar, nullptr, externos);
}

CuentaFactura LectorCuenta::cuentaAbierta(const FilasCuenta &abierta, qint32 &idFactura,
                                          QString &mesa, double descuento)
{
    idFactura = 0;
    mesa = abierta.mesa();
    return armarLeida(abierta, idFactura, mesa, descuento, cfg().cfgAgruparProductosCuenta, nullptr,
                      nullptr);
}

CuentaFactura
LectorCuenta::cuentaLiquidada(qint32 idFactura, const QString &mesa, const FichaTercero &cliente,
                              const std::function<std::optional<FilasCuenta>()> &escritas)
{
    const EnCola externos = pedirExternosFactura(idFactura);
    std::optional<FilasCuenta> filas;
    if (escritas) {
        filas = escritas();
    }
    if (!filas) {
        filas = FilasCuenta::leerFactura(idFactura, mesa);
    }
    return armarLeida(std::move(*filas), idFactura, mesa, 0, cfg().cfgAgruparProductosCuenta,
                      &cliente, externos);
}

qint32 LectorCuenta::MarcarImpresion(const QString &Mesa)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const qint32 n =
        cfg().cfgNumeracionCuentasAbiertas ? ControlComandas().IdFacturaCuenta(Mesa, true) : 0;
    const QString cuenta = QStringLiteral(
        "OK = CAST(CAST(CASE WHEN TRIM(ok) = '' THEN '0' ELSE ok END AS INTEGER) + 1 AS TEXT)");
    // The count, the number taken and the mark reach the central server with the print: its copy
    // of the account would otherwise show it neither pre-billed nor numbered.
    const QString pendientes = QStringLiteral("idmesa = ? AND Estado = 'Pendiente'");
    const int contadas =
        n > 0 ? DiarioComandas::actualizar(cuenta + QStringLiteral(", IdFactura = ?"), {n},
                                           pendientes, {Mesa}, DiarioComandas::Aviso::Anunciada)
              : DiarioComandas::actualizar(cuenta, {}, pendientes, {Mesa},
                                           DiarioComandas::Aviso::Anunciada);
    if (contadas < 0) {
        return 0;
    }
    const qint32 marca = DiarioComandas::insertar(
        QStringLiteral("idmesa, NombreProducto, Concepto, Fecha, Hora, Mesero, ok"),
        QStringLiteral("?, 'Impresion Cuenta', 'Impresion', ?, ?, ?, ''"),
        {Mesa, cfg().FechaTrabajoTexto, Utilidades::Ahora(),
         DAO_Correcciones::nombreUsuarioActual()},
        DiarioComandas::Aviso::Anunciada);
    if (marca <= 0) {
        return 0;
    }
    if (!DAO_Correcciones().registrar(QStringLiteral("Impresion Cuenta Mesa ") + Mesa,
                                      QStringLiteral("Impresion Cuenta"),
                                      QStringLiteral("Comandas"), 1, QString::number(n), Mesa)) {
        return 0;
    }
    return t.commit() ? n : 0;
}
