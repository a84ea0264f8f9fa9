/*
 * Gives callers a single class for working with orders and sales while the work itself is done
 * elsewhere. Each method builds a temporary object of one of eleven specialised classes, hands its
 * arguments on in the same order and returns the answer as it came. The methods read and write no
 * member of DAO_Comandas, so nothing passes from one call to the next through this object.
 * Validation, storage and error handling belong to the class that is called. A change of behaviour
 * goes there, and a change of signature has to be made in both places.
 */
#include "DAO_Comandas.h"

#include "CifrasCaja.h"
#include "ColaImpresionComandas.h"
#include "ConsultasVentas.h"
#include "ControlComandas.h"
#include "CortesiasComandas.h"
#include "CuentasAbiertas.h"
#include "DescuentosHorario.h"
#include "EscrituraComandas.h"
#include "LectorCuenta.h"
#include "LiquidacionCuenta.h"
#include "PromocionesComandas.h"

QString DAO_Comandas::fechaTrabajo()
{
    // The temporary lives until the end of this return statement, after the result has been built.
    // That holds for the whole file: a result must be a value of its own, because a reference or
    // pointer into the temporary would dangle once the method returns.
    return ControlComandas().fechaTrabajo();
}

double DAO_Comandas::saldoInicial()
{
    return ControlComandas().saldoInicial();
}

bool DAO_Comandas::CambiarSaldoInicial(double saldo)
{
    return ControlComandas().CambiarSaldoInicial(saldo);
}

qint32 DAO_Comandas::consecutivo()
{
    return ControlComandas().consecutivo();
}

bool DAO_Comandas::ReiniciarConsecutivo()
{
    return ControlComandas().ReiniciarConsecutivo();
}

qint32 DAO_Comandas::IdFacturaCuenta(const QString &Mesa, bool modificacion)
{
    // modificacion is passed on as received; what it changes in the choice of invoice number is
    // decided in ControlComandas, as is the treatment of an empty Mesa.
    return ControlComandas().IdFacturaCuenta(Mesa, modificacion);
}

qint32 DAO_Comandas::getIdFacturaActual()
{
    return ControlComandas().getIdFacturaActual();
}

std::array<qint32, 2> DAO_Comandas::LimiteFacturas()
{
    return ControlComandas().LimiteFacturas();
}

// The number comes back as a double, whereas getIdFacturaActual answers a qint32. A double holds
// every 32-bit integer exactly, so a whole number in that range loses nothing, but a caller that
// stores it in an integer has to convert it.
double DAO_Comandas::getFacturaInicial()
{
    return ControlComandas().getFacturaInicial();
}

double DAO_Comandas::getFacturaUltima()
{
    return ControlComandas().getFacturaUltima();
}

qint32 DAO_Comandas::FacturaAnunciada(const QString &Mesa)
{
    return ControlComandas().FacturaAnunciada(Mesa);
}

// Answers a qint32, not a success flag. A caller that tests it as a bool would read every value
// but 0 as true, negative ones included.
qint32 DAO_Comandas::SetIdComandServer(qint32 idfactura)
{
    return ControlComandas().SetIdComandServer(idfactura);
}

qint32 DAO_Comandas::getIdComandServer(qint32 idfactura)
{
    return ControlComandas().getIdComandServer(idfactura);
}

// Answers text, while MesaMostradorSiguiente answers a number. They are two separate methods of
// ControlComandas and neither result is derived from the other here, so one can't be swapped for
// the other without looking at both.
QString DAO_Comandas::getMesaMostradorSiguiente()
{
    return ControlComandas().getMesaMostradorSiguiente();
}

qint32 DAO_Comandas::MesaMostradorSiguiente()
{
    return ControlComandas().MesaMostradorSiguiente();
}

qint32 DAO_Comandas::getMesaDomicilioSiguiente()
{
    return ControlComandas().getMesaDomicilioSiguiente();
}

QString DAO_Comandas::getMesaEsperaSiguiente()
{
    return ControlComandas().getMesaEsperaSiguiente();
}

// Acts through ControlComandas, not on the outflows journal: DAO_ComanCyG has a method of the same
// name for its own table, and calling one does not run the other.
bool DAO_Comandas::InicializarTabla()
{
    return ControlComandas().InicializarTabla();
}

// Acompanamientos is a non-const reference, so whatever EscrituraComandas does to it is done to
// the caller's own list. idsGuardados and conLasLineas are handed on without being tested or
// called here, which leaves a null pointer or an empty function for EscrituraComandas to deal
// with.
bool DAO_Comandas::setCuentaMesa(const QList<clsComandas> &pedido, const QString &Mesa,
                                 QList<clsAcompanamientos> &Acompanamientos, qint32 idTercero,
                                 qint16 nPersonas, qint32 idRecomendado, bool remoto,
                                 QList<qint32> *idsGuardados,
                                 const std::function<void()> &conLasLineas)
{
    // All nine arguments are given explicitly, so a default value declared on EscrituraComandas
    // has no effect on calls that come through here.
    return EscrituraComandas().setCuentaMesa(pedido, Mesa, Acompanamientos, idTercero, nPersonas,
                                             idRecomendado, remoto, idsGuardados, conLasLineas);
}

bool DAO_Comandas::setDetalleComanda(qint32 idcomanda, const QString &detalle)
{
    return EscrituraComandas().setDetalleComanda(idcomanda, detalle);
}

bool DAO_Comandas::setDescuentoComanda(qint32 idcomanda, double descuento)
{
    return EscrituraComandas().setDescuentoComanda(idcomanda, descuento);
}

// cargadas travels with the text as a read-only list; this layer does not compare it with the
// stored lines, and a caller gets only the bool to learn the outcome.
bool DAO_Comandas::setDetalleDomicilio(const QString &domicilio, const QString &detalle,
                                       const QList<qint32> &cargadas)
{
    return EscrituraComandas().setDetalleDomicilio(domicilio, detalle, cargadas);
}

QString DAO_Comandas::getDetalleDomicilio(const QString &domicilio)
{
    return EscrituraComandas().getDetalleDomicilio(domicilio);
}

// The third party comes before the invoice and both are qint32, so swapped arguments still
// compile. setClienteFactura(7, 120, mesa) means third party 7 and invoice 120.
// setRecomendadorFactura keeps the same order.
qint32 DAO_Comandas::setClienteFactura(qint32 idTercero, qint32 idfactura, const QString &Mesa)
{
    return EscrituraComandas().setClienteFactura(idTercero, idfactura, Mesa);
}

qint32 DAO_Comandas::setRecomendadorFactura(qint32 idTercero, qint32 idfactura, const QString &Mesa)
{
    return EscrituraComandas().setRecomendadorFactura(idTercero, idfactura, Mesa);
}

bool DAO_Comandas::setCambioPreciosComanda(const QString &idmesa, const QList<clsComandas> &pedido,
                                           bool rooback)
{
    return EscrituraComandas().setCambioPreciosComanda(idmesa, pedido, rooback);
}

bool DAO_Comandas::RegistrarProducto(const QString &Mesa, const QString &NombreProducto,
                                     const QString &observaciones, qint32 cantidad,
                                     const QString &Personas, const QString &Mesero)
{
    return EscrituraComandas().RegistrarProducto(Mesa, NombreProducto, observaciones, cantidad,
                                                 Personas, Mesero);
}

// Has the same parameters as RegistrarProducto, and neither method looks at the product to see
// which one fits. The caller makes that choice by the method it calls.
bool DAO_Comandas::RegistrarProductoCompuesto(const QString &Mesa, const QString &NombreProducto,
                                              const QString &observaciones, qint32 cantidad,
                                              const QString &Personas, const QString &Mesero)
{
    return EscrituraComandas().RegistrarProductoCompuesto(Mesa, NombreProducto, observaciones,
                                                          cantidad, Personas, Mesero);
}

// idFactura and mesa are non-const references: LectorCuenta works on the caller's variables and
// may change them, so they have to be variables and their values should be read again after the
// call.
CuentaFactura DAO_Comandas::getCuenta(qint32 &idFactura, QString &mesa, double descuento)
{
    // Without agrupar, the three-argument call leaves the choice of grouping to LectorCuenta; the
    // overload below passes the caller's choice.
    return LectorCuenta().getCuenta(idFactura, mesa, descuento);
}

CuentaFactura DAO_Comandas::getCuenta(qint32 &idFactura, QString &mesa, double descuento,
                                      bool agrupar)
{
    return LectorCuenta().getCuenta(idFactura, mesa, descuento, agrupar);
}

// Starts from rows the caller already holds in abierta, which is read-only here, while idFactura
// and mesa stay open to change as in getCuenta.
CuentaFactura DAO_Comandas::cuentaAbierta(const FilasCuenta &abierta, qint32 &idFactura,
                                          QString &mesa, double descuento)
{
    return LectorCuenta().cuentaAbierta(abierta, idFactura, mesa, descuento);
}

qint32 DAO_Comandas::MarcarImpresion(const QString &Mesa)
{
    return LectorCuenta().MarcarImpresion(Mesa);
}

QString DAO_Comandas::Mesero(const QString &mesa)
{
    return LectorCuenta().Mesero(mesa);
}

QString DAO_Comandas::getMeseroMesaPendiente(const QString &mesa)
{
    return LectorCuenta().getMeseroMesaPendiente(mesa);
}

bool DAO_Comandas::estaImpresa(const QString &mesa)
{
    return LectorCuenta().estaImpresa(mesa);
}

Recordset DAO_Comandas::ImpuestosPreFactura(const QString &mesa)
{
    return LectorCuenta().ImpuestosPreFactura(mesa);
}

qint32 DAO_Comandas::NumeroPersonasFacturas(qint32 idfactura)
{
    return LectorCuenta().NumeroPersonasFacturas(idfactura);
}

// Takes the table first and the invoice second, the reverse of setClienteFactura, where the
// invoice precedes the table.
qint16 DAO_Comandas::getPermanenciaFactura(const QString &mesa, qint32 idFactura)
{
    return LectorCuenta().getPermanenciaFactura(mesa, idFactura);
}

qint16 DAO_Comandas::getPersonasFactura(const QString &mesa, qint32 idFactura)
{
    return LectorCuenta().getPersonasFactura(mesa, idFactura);
}

QString DAO_Comandas::getMesaFactura(qint32 idFactura)
{
    return LectorCuenta().getMesaFactura(idFactura);
}

qint32 DAO_Comandas::getFacturaMesa(const QString &mesa)
{
    return LectorCuenta().getFacturaMesa(mesa);
}

QList<clsComandas> DAO_Comandas::getPendientes(const QString &nick)
{
    return CuentasAbiertas().getPendientes(nick);
}

Recordset DAO_Comandas::leerPendientes()
{
    return CuentasAbiertas().leerPendientes();
}

QList<clsMesa> DAO_Comandas::getMesasPendientes(bool Espera)
{
    return CuentasAbiertas().getMesasPendientes(Espera);
}

Recordset DAO_Comandas::getTiemposMesaRs()
{
    return CuentasAbiertas().getTiemposMesaRs();
}

// cantidad is a double and is not rounded on the way, so a part of a unit such as 0.5 reaches
// CuentasAbiertas as 0.5.
bool DAO_Comandas::TrasladarProducto(qint32 idcomanda, const QString &Mesa, double cantidad)
{
    return CuentasAbiertas().TrasladarProducto(idcomanda, Mesa, cantidad);
}

bool DAO_Comandas::TransladarMesa(const QString &mesaOrigen, const QString &mesaDestino,
                                  const QList<qint32> &cargadas)
{
    return CuentasAbiertas().TransladarMesa(mesaOrigen, mesaDestino, cargadas);
}

QList<LineaComanda> DAO_Comandas::getMesasDomicilioPendientes()
{
    return CuentasAbiertas().getMesasDomicilioPendientes();
}

QList<LineaComanda> DAO_Comandas::getCuentasMostradorPendientes()
{
    return CuentasAbiertas().getCuentasMostradorPendientes();
}

qint32 DAO_Comandas::getOcupacionClientes()
{
    return CuentasAbiertas().getOcupacionClientes();
}

qint32 DAO_Comandas::getOcupacionMesa()
{
    return CuentasAbiertas().getOcupacionMesa();
}

qint32 DAO_Comandas::BuscarMesaDomicilio()
{
    return CuentasAbiertas().BuscarMesaDomicilio();
}

QStringList DAO_Comandas::getMesasImpresionPendiente()
{
    return CuentasAbiertas().getMesasImpresionPendiente();
}

LineaComanda DAO_Comandas::getUltimaLineaFactura(qint32 idfactura, const QString &idmesa)
{
    return CuentasAbiertas().getUltimaLineaFactura(idfactura, idmesa);
}

// reimpresion and conVentana are neighbouring bools, so a swap compiles unnoticed; keep the order
// the same here, in the declaration and in ColaImpresionComandas.
QList<LineaComanda> DAO_Comandas::getLineasComandaImprimir(const QString &area, const QString &mesa,
                                                           qint32 idfactura, bool reimpresion,
                                                           bool conVentana)
{
    return ColaImpresionComandas().getLineasComandaImprimir(area, mesa, idfactura, reimpresion,
                                                            conVentana);
}

QList<LineaComanda> DAO_Comandas::getLineasComandaEliminar(const QString &area, const QString &mesa,
                                                           qint32 idfactura)
{
    return ColaImpresionComandas().getLineasComandaEliminar(area, mesa, idfactura);
}

bool DAO_Comandas::DesmarcarImpresionComanda(qint32 idcomanda)
{
    return ColaImpresionComandas().DesmarcarImpresionComanda(idcomanda);
}

// The mark to put back has to be supplied by the caller; this method does not look up an earlier
// one.
bool DAO_Comandas::RestituirMarcaComanda(qint32 idcomanda, const QString &marca)
{
    return ColaImpresionComandas().RestituirMarcaComanda(idcomanda, marca);
}

bool DAO_Comandas::setMarcaParaEliminar(qint32 idcomanda)
{
    return ColaImpresionComandas().setMarcaParaEliminar(idcomanda);
}

QList<qint32> DAO_Comandas::getPendienteEliminar()
{
    return ColaImpresionComandas().getPendienteEliminar();
}

QStringList DAO_Comandas::getCuentasPorImprimir()
{
    return ColaImpresionComandas().getCuentasPorImprimir();
}

QStringList DAO_Comandas::getMesasImpresionC()
{
    return ColaImpresionComandas().getMesasImpresionC();
}

bool DAO_Comandas::setDespachadoMesero(qint32 idcomanda)
{
    return ColaImpresionComandas().setDespachadoMesero(idcomanda);
}

bool DAO_Comandas::MarcarDespachadoMesa(const QString &idmesa)
{
    return ColaImpresionComandas().MarcarDespachadoMesa(idmesa);
}

QList<clsComandas> DAO_Comandas::getProductosPendientesFormulacion()
{
    return ColaImpresionComandas().getProductosPendientesFormulacion();
}

bool DAO_Comandas::setDesmarcarModificacionFormula(qint32 idcomanda)
{
    return ColaImpresionComandas().setDesmarcarModificacionFormula(idcomanda);
}

// cuenta is a non-const reference, so the settlement can alter the caller's account. The two
// pointers are passed on untested: pagadaEnOtraEstacion can carry a second answer beside the
// returned number, and leida is read-only for LiquidacionCuenta.
qint32 DAO_Comandas::CancelarCuenta(CuentaFactura &cuenta, const QString &responsable,
                                    bool *pagadaEnOtraEstacion,
                                    const LiquidacionCuenta::Lectura *leida)
{
    return LiquidacionCuenta().CancelarCuenta(cuenta, responsable, pagadaEnOtraEstacion, leida);
}

Recordset DAO_Comandas::getListaPromocionesRs()
{
    return PromocionesComandas().getListaPromocionesRs();
}

FichaPromocion DAO_Comandas::getPromocion(qint32 id)
{
    return PromocionesComandas().getPromocion(id);
}

// hora1 and hora2 share a type and are not put in order here. A span from 22:00 to 02:00 arrives
// at PromocionesComandas just so, with the later clock time first.
bool DAO_Comandas::setPromocion(qint32 id, const QString &promocion, const QString &condicion,
                                const QTime &hora1, const QTime &hora2, double valor)
{
    return PromocionesComandas().setPromocion(id, promocion, condicion, hora1, hora2, valor);
}

bool DAO_Comandas::deletePromocion(qint32 id)
{
    return PromocionesComandas().deletePromocion(id);
}

qint32 DAO_Comandas::getIdPromocionHora(double valor)
{
    return PromocionesComandas().getIdPromocionHora(valor);
}

// Answers a qint32 where ConvertirGastoPersonal, AnularFactura and RegistrarCortesia answer a
// bool, so its result can't be tested in the same way. The invoice also comes last here and first
// in those three.
qint32 DAO_Comandas::ConvertirCortesia(const QString &idmesa, const QString &Concepto,
                                       qint32 idfactura)
{
    return CortesiasComandas().ConvertirCortesia(idmesa, Concepto, idfactura);
}

bool DAO_Comandas::ConvertirGastoPersonal(qint32 idfactura, const QString &Concepto,
                                          bool recuperaNumeracion)
{
    return CortesiasComandas().ConvertirGastoPersonal(idfactura, Concepto, recuperaNumeracion);
}

bool DAO_Comandas::AnularFactura(qint32 idfactura, const QString &Justificacion)
{
    return CortesiasComandas().AnularFactura(idfactura, Justificacion);
}

bool DAO_Comandas::RegistrarCortesia(qint32 idfactura)
{
    return CortesiasComandas().RegistrarCortesia(idfactura);
}

// Each figure is a separate call on a new CifrasCaja, with no transaction opened here around
// several of them. Totals asked for one after another may therefore reflect different moments if
// sales are written in between.
double DAO_Comandas::totalVentas(const QString &hora)
{
    return CifrasCaja().totalVentas(hora);
}

double DAO_Comandas::VentasPorFacturar()
{
    return CifrasCaja().VentasPorFacturar();
}

double DAO_Comandas::totalEfectivo(const QString &hora)
{
    return CifrasCaja().totalEfectivo(hora);
}

double DAO_Comandas::totalTarjeta(const QString &hora)
{
    return CifrasCaja().totalTarjeta(hora);
}

double DAO_Comandas::saldoActual()
{
    return CifrasCaja().saldoActual();
}

// The element type is nested in CifrasCaja, so a change to Recibido reaches the callers of this
// class too.
QList<CifrasCaja::Recibido> DAO_Comandas::recibidoEfectivo()
{
    return CifrasCaja().recibidoEfectivo();
}

TotalesEspecie DAO_Comandas::totalPropinas(const QString &hora)
{
    return CifrasCaja().totalPropinas(hora);
}

QString DAO_Comandas::MensajePropinas()
{
    return CifrasCaja().MensajePropinas();
}

double DAO_Comandas::cantidadVendida(const QString &nombre)
{
    return CifrasCaja().cantidadVendida(nombre);
}

QList<EstadoCuentaPendiente> DAO_Comandas::getEstadoCuentasPendientes()
{
    return CifrasCaja().getEstadoCuentasPendientes();
}

double DAO_Comandas::getDescuentoHoraFeliz(const QString &idmesa)
{
    return DescuentosHorario().getDescuentoHoraFeliz(idmesa);
}

// DtoConvenio stays text all the way; no conversion to a number takes place before
// DescuentosHorario receives it.
double DAO_Comandas::getDescuentoConvenio(const QString &idmesa, const QString &DtoConvenio)
{
    return DescuentosHorario().getDescuentoConvenio(idmesa, DtoConvenio);
}

// The Recordset is returned by value and outlives the ConsultasVentas object that produced it, so
// it must not depend on that object's members. The same goes for the other Recordset queries
// below.
Recordset DAO_Comandas::RelacionFaturas(bool agrupa)
{
    return ConsultasVentas().RelacionFaturas(agrupa);
}

Recordset DAO_Comandas::RelacionFaturasDescuentos()
{
    return ConsultasVentas().RelacionFaturasDescuentos();
}

Recordset DAO_Comandas::ProductosMeseros(const QString &negocio)
{
    return ConsultasVentas().ProductosMeseros(negocio);
}

Recordset DAO_Comandas::getVentaCajeroRs()
{
    return ConsultasVentas().getVentaCajeroRs();
}

Recordset DAO_Comandas::getVentaAreaRs()
{
    return ConsultasVentas().getVentaAreaRs();
}

Recordset DAO_Comandas::getListaMediosPagoRs()
{
    return ConsultasVentas().getListaMediosPagoRs();
}

Recordset DAO_Comandas::getTiemposServicioRs()
{
    return ConsultasVentas().getTiemposServicioRs();
}

Recordset DAO_Comandas::ListaFacturasCredito()
{
    return ConsultasVentas().ListaFacturasCredito();
}

// Both dates are non-const references, so ConsultasVentas can rewrite the caller's strings; pass
// copies if the original text is needed afterwards.
Recordset DAO_Comandas::getRendimientoEstilistaRs(QString &fInicial, QString &fFinal)
{
    return ConsultasVentas().getRendimientoEstilistaRs(fInicial, fFinal);
}

QList<LineaComanda> DAO_Comandas::getVentasProducto()
{
    return ConsultasVentas().getVentasProducto();
}

QList<LineaComanda> DAO_Comandas::getRecibidoPorMedio()
{
    return ConsultasVentas().getRecibidoPorMedio();
}

QList<ImpuestoCuenta> DAO_Comandas::getImpuestosVentas()
{
    return ConsultasVentas().getImpuestosVentas();
}

QList<RegistroResumen> DAO_Comandas::getClasificacionVentas()
{
    return ConsultasVentas().getClasificacionVentas();
}

QList<CuentaFactura> DAO_Comandas::getListaFacturas()
{
    return ConsultasVentas().getListaFacturas();
}

QList<LineaComanda> DAO_Comandas::getLineasFactura(qint32 idfactura)
{
    return ConsultasVentas().getLineasFactura(idfactura);
}

Recordset DAO_Comandas::getPropinasPorMesero()
{
    return ConsultasVentas().getPropinasPorMesero();
}

FichaTercero DAO_Comandas::getClienteDomicilio(qint32 idfactura)
{
    return ConsultasVentas().getClienteDomicilio(idfactura);
}

// Takes the invoice as text, unlike getLineasFactura and getClienteDomicilio, which take a qint32.
// The text is not converted or checked for being a number here.
bool DAO_Comandas::MarcarFactura(const QString &idfactura)
{
    return ConsultasVentas().MarcarFactura(idfactura);
}
