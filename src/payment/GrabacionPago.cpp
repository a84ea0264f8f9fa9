#include "GrabacionPago.h"

#include "orders/DAO_Comandas.h"

#include "printing/imprimir.h"

#include "parties/DAO_CxPg.h"

#include "catalogue/ProductosVenta.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "domain/DiarioComandas.h"
#include "data/FormatoFijo.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <functional>
#include <optional>

namespace {

// Inside the caller's transaction: the key the account is stored and settled under (a counter
// sale takes its number), its new lines stored under it, and, with a locator, the lines already
// stored under the key handed over moved to the locator. Empty when something failed.
// conLasLineas: as EscrituraComandas::setCuentaMesa runs it, once a counter sale's new lines are
// on their way.
QString guardarCuenta(const QString &mesa, const QString &clave, const QList<clsComandas> &pedido,
                      QList<clsAcompanamientos> &adicionales, qint32 idTercero,
                      qint32 idRecomendado, qint16 personas,
                      const std::function<void()> &conLasLineas = {})
{
    DAO_Comandas comandas;
    // A counter sale's lines are on the screen only; any other account's lines the screen holds
    // are its stored lines at the prices of a list.
    const bool mostrador = ClaseCuenta::esMostradorNuevo(mesa);
    QList<clsComandas> nuevas = mostrador ? pedido : QList<clsComandas>();
    const QList<clsComandas> guardadas = mostrador ? QList<clsComandas>() : pedido;
    for (clsComandas &c : nuevas) {
        c.setIdmesa(clave);
    }
    if (!comandas.setCuentaMesa(nuevas, clave, adicionales, idTercero, personas, idRecomendado,
                                false, nullptr, conLasLineas)) {
        return {};
    }
    // The stored lines of the account at the prices of the list chosen.
    if (!guardadas.isEmpty() && ListasPrecioEnUso() > 0 &&
        !comandas.setCambioPreciosComanda(clave, guardadas, false)) {
        return {};
    }
    if (clave != mesa && !mostrador &&
        DiarioComandas::actualizar(QStringLiteral("idmesa = ?"), {clave},
                                   QStringLiteral("idmesa = ? AND Estado = 'Pendiente'"), {mesa},
                                   DiarioComandas::Aviso::Local) < 0) {
        return {};
    }
    return clave;
}

} // namespace

qint32 GrabacionPago::Grabar(Pago &pago)
{
    const Configuracion &c = cfg();
    pago.pagadaEnOtraEstacion = false;
    QString clave = pago.mesa;
    if (c.cfgFacturacionLocalizador) {
        if (!FormatoFijo::leerNumero(pago.localizador)) {
            ModuleMsg::MensajeError(QStringLiteral("Escriba un numero de localizador valido"));
            return 0;
        }
        clave = pago.localizador.trimmed();
    }
    DAO_Comandas comandas;
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    if (ClaseCuenta::esMostradorNuevo(clave)) {
        clave = comandas.getMesaMostradorSiguiente();
        if (clave.isEmpty()) {
            return 0;
        }
    }
    QList<clsAcompanamientos> adicionales = pago.adicionales;
    // Read once, under the transaction's lock, for the screen's figures and for the settlement
    // alike; with the discount taken at payment, so the total to pay already carries it. A
    // counter sale's new lines and this read travel together; any other account is read once
    // what is stored of it stands.
    std::optional<LiquidacionCuenta::Lectura> lectura;
    const auto leer = [&lectura, &clave] { lectura = LiquidacionCuenta::leer(clave); };
    if (guardarCuenta(pago.mesa, clave, pago.pedido, adicionales, pago.idTercero,
                      pago.idRecomendado, 1, leer)
            .isEmpty()) {
        return 0;
    }
    if (!lectura) {
        leer();
    }

    qint32 ninguna = 0;
    QString leida = clave;
    CuentaFactura cuenta =
        comandas.cuentaAbierta(lectura->abierta, ninguna, leida, pago.valorDescuento.aDouble());
    cuenta.mesa = clave;
    cuenta.pagos = pago.pagos;
    if (pago.conEfectivo) {
        cuenta.cambio = pago.cambio;
    }
    cuenta.propina = pago.propina;
    cuenta.porcentajeDescuento = pago.porcentajeDescuento;
    cuenta.detalleDescuento = pago.detalleDescuento;
    cuenta.idReserva = pago.idReserva;
    if (cuenta.tercero.idTercero <= 0) {
        cuenta.tercero.idTercero = pago.idTercero;
    }

    const qint32 factura =
        comandas.CancelarCuenta(cuenta, pago.responsable, &pago.pagadaEnOtraEstacion, &*lectura);
    if (factura <= 0) {
        return 0;
    }
    if (pago.cargo) {
        const Cargo &cargo = *pago.cargo;
        if (!DAO_CxPg().RegistrarDebito(
                cargo.idTercero, UsuarioActual().Nombre(), cargo.valor.aDouble(),
                cargo.concepto + QString::number(factura), QStringLiteral("ND"),
                QString::number(factura), 0, cargo.fechaPago)) {
            ModuleMsg::MensajeError(
                QStringLiteral("No se pudo registrar el cargo a la cuenta: el pago no se grabó"));
            return 0;
        }
        // A credit sale's invoice shows the due date its receivable keeps.
        if (cargo.concepto.startsWith(DAO_CxPg::kConsumoFactura)) {
            cuenta.fechaLimitePago =
                QDate::fromString(DAO_CxPg::fechaVencimiento(cargo.fechaPago), Qt::ISODate);
        }
    }
    if (!t.commit()) {
        // On the server the settlement's last rows travel with this COMMIT: its failure is the
        // settlement's, and the cashier is told so as when a row fails at once.
        LiquidacionCuenta::avisarCobroNoGrabado(cuenta);
        return 0;
    }
    pago.mesa = clave;
    pago.adicionales = adicionales;
    pago.liquidada = cuenta;
    return factura;
}

namespace {

// The documents after an invoice; imprimirFactura prints the invoice once on the printer given.
void imprimirDespues(qint32 factura, const QString &mesa, bool conEfectivo, bool cortesia,
                     bool conRecibo,
                     const std::function<imprimir::EstadoDocumento(imprimir &)> &imprimirFactura)
{
    const Configuracion &c = cfg();
    if (conEfectivo && c.cfgAbrirCajonPorPagoEfectivo) {
        QString error;
        if (!Utilidades::AbrirCajon(&error)) {
            ModuleMsg::MensajeError(QStringLiteral("El cajón no se abrió: ") + error);
        }
    }
    imprimir impresion;
    const auto factura1 = [&] {
        if (imprimirFactura(impresion) != imprimir::EstadoDocumento::NoImpreso) {
            return true;
        }
        ModuleMsg::MensajeError(QStringLiteral("La factura %1 no se imprimió: ").arg(factura) +
                                impresion.error());
        return false;
    };
    if (cortesia || c.cfgImprimirAlGrabar == QStringLiteral("Aplica")) {
        for (int copia = 0; copia < c.cfgNumeroCopiasFacturas; ++copia) {
            if (!factura1()) {
                break;
            }
        }
    }
    if (c.cfgPreguntarCopiaFactura &&
        ModuleMsg::Pregunta(QStringLiteral("Desea Imprimir una copia de la Factura"))) {
        factura1();
    }
    if (conRecibo && c.cfgImprimirReciboDePago &&
        impresion.Recibo(factura, mesa, QString(), QString()) ==
            imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(
            QStringLiteral("El recibo de la factura %1 no se imprimió: ").arg(factura) +
            impresion.error());
    }
}

} // namespace

void GrabacionPago::ImprimirDocumentos(qint32 factura, const QString &mesa, bool conEfectivo,
                                       bool cortesia, const QString &fechaPago, bool conRecibo)
{
    imprimirDespues(factura, mesa, conEfectivo, cortesia, conRecibo, [&](imprimir &impresion) {
        return impresion.Factura(factura, mesa, QString(), QString(), QString(), fechaPago);
    });
}

void GrabacionPago::ImprimirDocumentos(const CuentaFactura &liquidada, bool conEfectivo,
                                       bool cortesia, const QString &fechaPago, bool conRecibo)
{
    imprimirDespues(liquidada.idFactura, liquidada.mesa, conEfectivo, cortesia, conRecibo,
                    [&](imprimir &impresion) {
                        return impresion.Factura(liquidada, QString(), QString(), fechaPago);
                    });
}

qint32 GrabacionPago::Cortesia(QString &mesa, const QString &concepto, QList<clsComandas> pedido,
                               QList<clsAcompanamientos> &adicionales, qint32 idTercero,
                               qint32 idRecomendado)
{
    DAO_Comandas comandas;
    Transaccion t(ConexionBD());
    QString clave = mesa;
    if (ClaseCuenta::esMostradorNuevo(clave)) {
        clave = comandas.getMesaMostradorSiguiente();
        if (clave.isEmpty()) {
            return 0;
        }
    }
    QList<clsAcompanamientos> tomados = adicionales;
    if (guardarCuenta(mesa, clave, pedido, tomados, idTercero, idRecomendado, 0).isEmpty()) {
        return 0;
    }
    const qint32 numero = comandas.ConvertirCortesia(clave, concepto, 0);
    if (numero <= 0 || !t.commit()) {
        return 0;
    }
    mesa = clave;
    adicionales = tomados;
    return numero;
}
