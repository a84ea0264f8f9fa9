#pragma once

// Two owning classes come in whole: their nested types (a settlement's reads, the cash received
// by kind) cannot be declared ahead. Neither reaches the printing of order tickets.
#include "CifrasCaja.h"
#include "LiquidacionCuenta.h"

#include "EstadoCuentaPendiente.h"
#include "FichaPromocion.h"
#include "TotalesEspecie.h"
#include "clsComandas.h"
#include "clsMesa.h"

#include "domain/CuentaFactura.h"
#include "domain/FichaTercero.h"
#include "domain/ImpuestoCuenta.h"
#include "domain/LineaComanda.h"
#include "data/Recordset.h"
#include "domain/RegistroResumen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class FilasCuenta;
class QTime;
class clsAcompanamientos;

// The day journal COMANDAS under the one name its screens, documents and tests have always
// called: order lines, payment rows, pre-bill marks and the control row with the working date
// and the day's counters; the settlement of an account into an invoice, its promotions, the
// courtesies, staff expenses and voids; the till's figures, the time-bound discounts and the
// sales queries of the day. It holds no rule of its own: each operation hands over to the one
// stateless class that owns its rule (named beside each group), so a rule is read and mended in
// one place, and including this header brings in only the records its operations give and take,
// never the printing of order tickets that some of those classes drive. New code calls the
// owning class.
class DAO_Comandas {
public:
    // ---- The control row: working date, opening cash, numberings (ControlComandas) ----
    QString fechaTrabajo();
    double saldoInicial();
    bool CambiarSaldoInicial(double saldo);
    qint32 consecutivo();
    bool ReiniciarConsecutivo();
    qint32 IdFacturaCuenta(const QString &Mesa, bool modificacion);
    qint32 getIdFacturaActual();
    std::array<qint32, 2> LimiteFacturas();
    double getFacturaInicial();
    double getFacturaUltima();
    qint32 FacturaAnunciada(const QString &Mesa);
    qint32 SetIdComandServer(qint32 idfactura);
    qint32 getIdComandServer(qint32 idfactura);
    QString getMesaMostradorSiguiente();
    qint32 MesaMostradorSiguiente();
    qint32 getMesaDomicilioSiguiente();
    QString getMesaEsperaSiguiente();
    bool InicializarTabla();

    // ---- Order lines written and edited (EscrituraComandas) ----
    bool setCuentaMesa(const QList<clsComandas> &pedido, const QString &Mesa,
                       QList<clsAcompanamientos> &Acompanamientos, qint32 idTercero,
                       qint16 nPersonas, qint32 idRecomendado, bool remoto,
                       QList<qint32> *idsGuardados = nullptr,
                       const std::function<void()> &conLasLineas = {});
    bool setDetalleComanda(qint32 idcomanda, const QString &detalle);
    bool setDescuentoComanda(qint32 idcomanda, double descuento);
    bool setDetalleDomicilio(const QString &domicilio, const QString &detalle,
                             const QList<qint32> &cargadas);
    QString getDetalleDomicilio(const QString &domicilio);
    qint32 setClienteFactura(qint32 idTercero, qint32 idfactura, const QString &Mesa);
    qint32 setRecomendadorFactura(qint32 idTercero, qint32 idfactura, const QString &Mesa);
    bool setCambioPreciosComanda(const QString &idmesa, const QList<clsComandas> &pedido,
                                 bool rooback);
    bool RegistrarProducto(const QString &Mesa, const QString &NombreProducto,
                           const QString &observaciones, qint32 cantidad, const QString &Personas,
                           const QString &Mesero);
    bool RegistrarProductoCompuesto(const QString &Mesa, const QString &NombreProducto,
                                    const QString &observaciones, qint32 cantidad,
                                    const QString &Personas, const QString &Mesero);

    // ---- An account read into its record, and the pre-bill mark (LectorCuenta) ----
    CuentaFactura getCuenta(qint32 &idFactura, QString &mesa, double descuento);
    CuentaFactura getCuenta(qint32 &idFactura, QString &mesa, double descuento, bool agrupar);
    CuentaFactura cuentaAbierta(const FilasCuenta &abierta, qint32 &idFactura, QString &mesa,
                                double descuento);
    qint32 MarcarImpresion(const QString &Mesa);
    QString Mesero(const QString &mesa);
    QString getMeseroMesaPendiente(const QString &mesa);
    bool estaImpresa(const QString &mesa);
    Recordset ImpuestosPreFactura(const QString &mesa);
    qint32 NumeroPersonasFacturas(qint32 idfactura);
    qint16 getPermanenciaFactura(const QString &mesa, qint32 idFactura);
    qint16 getPersonasFactura(const QString &mesa, qint32 idFactura);
    QString getMesaFactura(qint32 idFactura);
    qint32 getFacturaMesa(const QString &mesa);

    // ---- The open accounts as a whole, and the transfers between them (CuentasAbiertas) ----
    QList<clsComandas> getPendientes(const QString &nick);
    Recordset leerPendientes();
    QList<clsMesa> getMesasPendientes(bool Espera);
    Recordset getTiemposMesaRs();
    bool TrasladarProducto(qint32 idcomanda, const QString &Mesa, double cantidad);
    bool TransladarMesa(const QString &mesaOrigen, const QString &mesaDestino,
                        const QList<qint32> &cargadas);
    QList<LineaComanda> getMesasDomicilioPendientes();
    QList<LineaComanda> getCuentasMostradorPendientes();
    qint32 getOcupacionClientes();
    qint32 getOcupacionMesa();
    qint32 BuscarMesaDomicilio();
    QStringList getMesasImpresionPendiente();
    LineaComanda getUltimaLineaFactura(qint32 idfactura, const QString &idmesa);

    // ---- The marks that drive a line after it is saved (ColaImpresionComandas) ----
    QList<LineaComanda> getLineasComandaImprimir(const QString &area, const QString &mesa,
                                                 qint32 idfactura, bool reimpresion,
                                                 bool conVentana = true);
    QList<LineaComanda> getLineasComandaEliminar(const QString &area, const QString &mesa,
                                                 qint32 idfactura);
    bool DesmarcarImpresionComanda(qint32 idcomanda);
    bool RestituirMarcaComanda(qint32 idcomanda, const QString &marca);
    bool setMarcaParaEliminar(qint32 idcomanda);
    QList<qint32> getPendienteEliminar();
    QStringList getCuentasPorImprimir();
    QStringList getMesasImpresionC();
    bool setDespachadoMesero(qint32 idcomanda);
    bool MarcarDespachadoMesa(const QString &idmesa);
    QList<clsComandas> getProductosPendientesFormulacion();
    bool setDesmarcarModificacionFormula(qint32 idcomanda);

    // ---- The settlement of an account into an invoice (LiquidacionCuenta) ----
    qint32 CancelarCuenta(CuentaFactura &cuenta, const QString &responsable,
                          bool *pagadaEnOtraEstacion = nullptr,
                          const LiquidacionCuenta::Lectura *leida = nullptr);

    // ---- The loyalty promotions (PromocionesComandas) ----
    Recordset getListaPromocionesRs();
    FichaPromocion getPromocion(qint32 id);
    bool setPromocion(qint32 id, const QString &promocion, const QString &condicion,
                      const QTime &hora1, const QTime &hora2, double valor);
    bool deletePromocion(qint32 id);
    qint32 getIdPromocionHora(double valor);

    // ---- Sales taken out of the money: courtesies, staff expenses, voids (CortesiasComandas) ----
    qint32 ConvertirCortesia(const QString &idmesa, const QString &Concepto, qint32 idfactura);
    bool ConvertirGastoPersonal(qint32 idfactura, const QString &Concepto, bool recuperaNumeracion);
    bool AnularFactura(qint32 idfactura, const QString &Justificacion);
    bool RegistrarCortesia(qint32 idfactura);

    // ---- The till's figures of the day (CifrasCaja) ----
    double totalVentas(const QString &hora);
    double VentasPorFacturar();
    double totalEfectivo(const QString &hora);
    double totalTarjeta(const QString &hora);
    double saldoActual();
    QList<CifrasCaja::Recibido> recibidoEfectivo();
    TotalesEspecie totalPropinas(const QString &hora);
    QString MensajePropinas();
    double cantidadVendida(const QString &nombre);
    QList<EstadoCuentaPendiente> getEstadoCuentasPendientes();

    // ---- The time-bound discounts of an open account (DescuentosHorario) ----
    double getDescuentoHoraFeliz(const QString &idmesa);
    double getDescuentoConvenio(const QString &idmesa, const QString &DtoConvenio);

    // ---- The sales queries of the working day (ConsultasVentas) ----
    Recordset RelacionFaturas(bool agrupa);
    Recordset RelacionFaturasDescuentos();
    Recordset ProductosMeseros(const QString &negocio);
    Recordset getVentaCajeroRs();
    Recordset getVentaAreaRs();
    Recordset getListaMediosPagoRs();
    Recordset getTiemposServicioRs();
    Recordset ListaFacturasCredito();
    Recordset getRendimientoEstilistaRs(QString &fInicial, QString &fFinal);
    QList<LineaComanda> getVentasProducto();
    QList<LineaComanda> getRecibidoPorMedio();
    QList<ImpuestoCuenta> getImpuestosVentas();
    QList<RegistroResumen> getClasificacionVentas();
    QList<CuentaFactura> getListaFacturas();
    QList<LineaComanda> getLineasFactura(qint32 idfactura);
    Recordset getPropinasPorMesero();
    FichaTercero getClienteDomicilio(qint32 idfactura);
    bool MarcarFactura(const QString &idfactura);
};
