/*
 * Fills a Configuracion from the settings rows already held by a TablaXX0100, in two groups.
 * Fields are looked up by literal key and mostly pass through a small reader (text, flag, whole
 * number, amount or split path) that settles what an unusable text turns into. In a full load
 * primerGrupo has to run before segundoGrupo, because horaFeliz picks its row by the FechaTrabajo
 * that the first group sets. segundoGrupo then runs five steps that write straight into the same
 * destination. The printer table and the printer profiles are replaced or cleared as they are
 * loaded, so a reload drops rows that are gone.
 */
#include "CargaConfiguracion.h"

#include "FechaGuardable.h"

#include "Configuracion.h"
#include "FormatoFijo.h"
#include "TablaXX0100.h"

#include <QFile>
#include <QLoggingCategory>

#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcCarga, "zafiro.settings")

namespace {

// Parts the start from the end of a happy hour kept in one column, as in "18**20"; horaFeliz tests
// for it before splitting, so the split yields at least two parts, though one may be blank.
const QString kSeparadorHoras = QStringLiteral("**");
const QString kHoraCero = QStringLiteral("00:00:00");

// A whole hour "18" as the time "18:00:00"; an hour below 10 gets its leading zero so that the
// text sorts and compares as every other time of the program does.
QString horaCompleta(const QString &hora)
{
    const QString h = hora.trimmed();
    bool ok = false;
    const int n = h.toInt(&ok);
    // The bound keeps the padded hour at two digits: 7 gives "07:00:00" and 18 gives "18:00:00".
    // It limits the width of the number, not the hours of a clock.
    if (ok && n >= 0 && n < 100) {
        return QStringLiteral("%1:00:00").arg(n, 2, 10, QLatin1Char('0'));
    }
    return h + QStringLiteral(":00:00");
}

} // namespace

// Keeps references and loads nothing yet; the table and the destination must outlive this object,
// and values change only when primerGrupo or segundoGrupo is called.
CargaConfiguracion::CargaConfiguracion(const TablaXX0100 &tabla, Configuracion &destino)
    : m_tabla(tabla), m_c(destino)
{
}

std::optional<qint64> CargaConfiguracion::numeroEntero(const QString &texto)
{
    const std::optional<double> v = FormatoFijo::leerNumero(texto);
    // Empty is kept apart from 0: entero16, entero32 and perfilImpresora have to tell a stored
    // "0", which is a value, from a text with no number, which takes the default.
    if (!v) {
        return std::nullopt;
    }
    // rint rounds with the default rounding mode: to nearest, halves to even.
    const double r = std::rint(*v);
    // 2^63 is a double (the nearest to the largest qint64) that no qint64 holds: the bound is
    // exclusive above, as -2^63 is the smallest qint64 itself.
    constexpr double kLimite = 9223372036854775808.0;
    // The range is checked before the cast because converting a double that qint64 cannot hold is
    // undefined behaviour in C++. The comparison uses the rounded value, the one that is cast.
    if (r < -kLimite || r >= kLimite) {
        return std::nullopt;
    }
    return qint64(r);
}

QDate CargaConfiguracion::fechaDeTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    // The dashed form is tried first and the slashed one only when it fails. Each format must
    // match the whole trimmed text, so a date followed by a time denotes no date.
    QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) {
        d = QDate::fromString(t, QStringLiteral("yyyy/MM/dd"));
    }
    return esFechaGuardable(d) ? d : QDate();
}

void CargaConfiguracion::ponerFechaTrabajo(Configuracion &destino, const QString &texto)
{
    const QDate d = fechaDeTexto(texto);
    destino.FechaTrabajo = d;
    // The text is written from the parsed date, not copied from the input, so a row in the slashed
    // form still yields dashes and the two fields cannot disagree.
    destino.FechaTrabajoTexto = d.isValid() ? d.toString(Qt::ISODate) : QString();
}

int CargaConfiguracion::diaSemana(const QDate &fecha)
{
    // Qt counts Monday as 1 up to Sunday as 7. The remainder turns Sunday's 7 into 0 before 1 is
    // added: Sunday 7 gives 1, Monday 1 gives 2, Saturday 6 gives 7. The 0 for an invalid date
    // lies outside that range, and horaFeliz uses it to skip the weekday rows.
    return fecha.isValid() ? fecha.dayOfWeek() % 7 + 1 : 0;
}

// The blank at the end belongs to the prefix: encabezadosYPerfiles cuts a row's name by this
// length, 17 characters, and takes what follows as the device name. Without it the names would
// begin with a blank.
const QString CargaConfiguracion::kPrefijoPerfilImpresora = QStringLiteral("Perfil Impresora ");

platform::PrinterProfile CargaConfiguracion::perfilImpresora(const FilaXX0100 &fila)
{
    platform::PrinterProfile perfil;
    const auto columnas = numeroEntero(fila.DESCRIPCION);
    // The columns are written only after the check, so a missing, unreadable or unsuitable number
    // leaves the value a new PrinterProfile starts with.
    if (columnas && platform::PrinterProfile::validColumns(*columnas)) {
        perfil.columns = int(*columnas);
    }
    perfil.codeTable = platform::PrinterProfile::codeTableFromName(fila.VR);
    // Compared as a number, so "1" and "1.0" both ask for the copy; a text that is no number
    // converts to 0 and means no copy.
    perfil.pdfCopy = fila.Vr2.toDouble() == 1;
    return perfil;
}

QString CargaConfiguracion::texto(const QString &clave) const
{
    return m_tabla.getVariable(clave);
}

// Only the exact text "1" turns the flag on; an empty text or another spelling such as "1.0"
// leaves it off.
bool CargaConfiguracion::bandera1(const QString &clave) const
{
    return texto(clave) == QStringLiteral("1");
}

// The comparison is case-sensitive: "aplica" or "1" leaves the flag off. Reading a key with
// bandera1 instead would turn a stored "Aplica" into off without any message.
bool CargaConfiguracion::banderaAplica(const QString &clave) const
{
    return texto(clave) == QStringLiteral("Aplica");
}

// The reverse of the other two flag readers: an empty text differs from "0" and so counts as on.
// Only a stored "0" turns the setting off.
bool CargaConfiguracion::banderaSalvo0(const QString &clave) const
{
    return texto(clave) != QStringLiteral("0");
}

int CargaConfiguracion::entero16(const QString &clave, int porDefecto) const
{
    const auto v = numeroEntero(texto(clave));
    // The limits are those of a signed 16-bit number, though the result is an int: with a default
    // of 1, "40000" gives 1, while "2.5" is rounded first and gives 2. Negative numbers within the
    // limits are accepted, so a caller that cannot use them has to check.
    if (!v || *v < std::numeric_limits<qint16>::min() || *v > std::numeric_limits<qint16>::max()) {
        // A blank setting takes the default quietly; the message is for a text that was there and
        // could not be used.
        if (!texto(clave).isEmpty()) {
            qCInfo(lcCarga).noquote() << "setting" << clave << "is not a usable whole number;"
                                      << "using" << porDefecto;
        }
        return porDefecto;
    }
    return int(*v);
}

int CargaConfiguracion::entero32(const QString &clave, int porDefecto) const
{
    const auto v = numeroEntero(texto(clave));
    if (!v || *v < std::numeric_limits<qint32>::min() || *v > std::numeric_limits<qint32>::max()) {
        return porDefecto;
    }
    return int(*v);
}

double CargaConfiguracion::monto(const QString &clave, double porDefecto) const
{
    // No rounding and no range limit here, unlike the whole-number readers: "12.5" stays 12.5, and
    // a stored "0" is kept, since value_or replaces only a text that is no number.
    return FormatoFijo::leerNumero(texto(clave)).value_or(porDefecto);
}

QString CargaConfiguracion::rutaPartida(const QString &clave) const
{
    // A path longer than one column is split over DESCRIPCION and VR. A plain write leaves VR as
    // one blank, which is no part of any path.
    const FilaXX0100 *f = m_tabla.primera(clave);
    // The two parts are joined before trimming. A folder name may hold a blank exactly where the
    // columns meet, and trimming each part first would drop it and change the path. A missing row
    // gives an empty path.
    return f ? (f->DESCRIPCION + f->VR).trimmed() : QString();
}

void CargaConfiguracion::primerGrupo(const QString &fechaControl)
{
    Configuracion &c = m_c;
    c.cfgModoFuncionamiento = entero32(QStringLiteral("Modo Funcionamiento"), 0);
    c.cfgNombreRepresentanteLegal = texto(QStringLiteral("Nombre Representante Legal"));
    c.cfgApellido1RepresentanteLegal = texto(QStringLiteral("Apellido 1 Representante Legal"));
    c.cfgApellido2RepresentanteLegal = texto(QStringLiteral("Apellido 2 Representante Legal"));
    c.cfgNombreEstablecimiento = texto(QStringLiteral("Nombre Establecimiento"));
    c.cfgActividadEconomica = texto(QStringLiteral("Actividad Economica"));
    c.cfgNit = texto(QStringLiteral("Nit"));
    c.cfgFacturaPrefijo = texto(QStringLiteral("Factura Prefijo"));
    c.cfgNumeroIdentificacion = texto(QStringLiteral("Numero Identificacion"));
    c.cfgResolucionDianFacturacion = texto(QStringLiteral("Resolucion Dian Facturacion"));
    c.cfgResolucionDianFecha = texto(QStringLiteral("Resolucion Dian Fecha"));
    c.cfgFacturaInicial = texto(QStringLiteral("Factura Inicial"));
    c.cfgFacturaFinal = texto(QStringLiteral("Factura Final"));
    c.cfgRegimen = texto(QStringLiteral("Regimen"));
    c.cfgCodigoActividadEconomica = texto(QStringLiteral("Codigo Actividad Economica"));
    c.cfgDireccion = texto(QStringLiteral("Direccion"));
    c.cfgTelefono1 = texto(QStringLiteral("Telefono 1"));
    c.cfgTelefono2 = texto(QStringLiteral("Telefono 2"));
    c.cfgIva = texto(QStringLiteral("Iva"));
    c.cfgClaveInstalacion = texto(QStringLiteral("Clave"));
    c.cfgImprimirAlGrabar = texto(QStringLiteral("Imprimir al grabar"));
    // This date comes from the caller, not from the settings table. An empty or unreadable
    // fechaControl clears the working date, and horaFeliz then falls back to the general range.
    ponerFechaTrabajo(c, fechaControl);
    c.cfgClave = texto(QStringLiteral("Clave"));
    c.cfgCodigoSucursalesYAgencias = texto(QStringLiteral("Codigo Sucursales y Agencias"));
    c.cfgNombreSincronizador = texto(QStringLiteral("Nombre Sincronizador"));
    // Only where the settings say: no folder of the station is probed for the tool.
    c.cfgDireccionTeamViewer = rutaPartida(QStringLiteral("Direccion TeamViewer"));
    c.cfgDireccionWamp = rutaPartida(QStringLiteral("Direccion Wamp"));
    c.cfgTerminalCliente = bandera1(QStringLiteral("Terminal Cliente"));
    c.cfgServidorUnoUno = bandera1(QStringLiteral("Servidor Uno Uno"));
    c.cfgServidorUnoMuchos = bandera1(QStringLiteral("Servidor Uno Muchos"));
    c.cfgSucursalDependiente = bandera1(QStringLiteral("Sucursal Dependiente"));
    c.cfgCodigoServidor = texto(QStringLiteral("Codigo Servidor"));
    c.cfgListasPrecios = m_tabla.getListaPrecios();
}

void CargaConfiguracion::horaFeliz()
{
    Configuracion &c = m_c;
    // A weekday row with a numeric discount and both hours wins over the general range.
    const int dia = diaSemana(c.FechaTrabajo);
    if (dia > 0) {
        // A Friday has dia 6 and looks up "Hora Feliz Dia 6". With "17**19" in DESCRIPCION and
        // "20" in VR, the discount becomes 20, the start "17:00:00" and the end "19:00:00".
        const FilaXX0100 *f = m_tabla.primera(QStringLiteral("Hora Feliz Dia %1").arg(dia));
        const std::optional<double> v = f ? FormatoFijo::leerNumero(f->VR) : std::nullopt;
        // A missing row leaves v empty, so f is dereferenced only when it points to a row. A row
        // that fails either half of the test is ignored as a whole: nothing of it is mixed with
        // the general range. A discount of "0" is a number, so such a row still wins and sets that
        // weekday's discount to 0.
        if (v && f->DESCRIPCION.contains(kSeparadorHoras)) {
            const QStringList horas = f->DESCRIPCION.split(kSeparadorHoras);
            c.cfgHoraFelizDescuento = *v;
            c.cfgHoraFelizInicio = horaCompleta(horas.value(0));
            c.cfgHoraFelizFin = horaCompleta(horas.value(1));
            return;
        }
    }
    c.cfgHoraFelizDescuento = monto(QStringLiteral("Hora Feliz Descuento"), 0);
    const QString rango = texto(QStringLiteral("Hora Feliz Rango"));
    if (rango.contains(kSeparadorHoras)) {
        const QStringList horas = rango.split(kSeparadorHoras);
        // The general range is only trimmed, not passed through horaCompleta: it has to hold full
        // times already, such as "18:00:00**20:00:00", whereas a weekday row holds bare hours.
        c.cfgHoraFelizInicio = horas.value(0).trimmed();
        c.cfgHoraFelizFin = horas.value(1).trimmed();
    } else {
        // No range (or one without both ends) is no happy hour.
        c.cfgHoraFelizInicio = kHoraCero;
        c.cfgHoraFelizFin = kHoraCero;
    }
}

void CargaConfiguracion::segundoGrupo(const ArmadorTablaImpresoras &armarTablaImpresoras)
{
    facturaYComanda();
    propinasYCierre();
    horaFelizYCuenta();
    impresorasYAvisos(armarTablaImpresoras);
    encabezadosYPerfiles();
}

// The invoice, its copies and printers, and the customer data it shows.
void CargaConfiguracion::facturaYComanda()
{
    Configuracion &c = m_c;
    const bool comun = c.esRegimenComun();
    c.cfgPreguntarCopiaFactura = bandera1(QStringLiteral("Preguntar Copia Factura"));
    c.cfgNumeroCopiasFacturas = entero16(QStringLiteral("Numero Copias Facturas"), 1);
    c.cfgValePromocion = bandera1(QStringLiteral("Vale Promocion"));
    c.cfgImprimirComanda = texto(QStringLiteral("Imprimir Comanda"));
    c.cfgImprimirComandaMostrador = bandera1(QStringLiteral("Imprimir Comanda Mostrador"));
    c.cfgImprimirFacturaEn = texto(QStringLiteral("Imprimir Factura En"));
    c.cfgMarcaImpresora = texto(QStringLiteral("Marca Impresora"));
    c.cfgImprimirRemisionEn = texto(QStringLiteral("Imprimir Remision En"));
    c.cfgImprimirComandaEn = texto(QStringLiteral("Imprimir Comanda En"));
    c.cfgAbrirCajonPorPagoEfectivo = bandera1(QStringLiteral("Abrir Cajon Por Pago Efectivo"));
    c.cfgClaveAdicional = bandera1(QStringLiteral("Clave Adicional"));
    c.cfgImprimirReciboDePago = bandera1(QStringLiteral("Imprimir Recibo de Pago"));
    c.cfgRegistroDeComandasAbierto = bandera1(QStringLiteral("Registro de comandas abierto"));
    c.cfgAsignarClienteTodasCuentas = bandera1(QStringLiteral("Asignar Cliente Todas Cuentas"));
    c.cfgDatoFacturaClienteNombre = banderaAplica(QStringLiteral("Dato Factura Cliente Nombre"));
    c.cfgDatoFacturaClienteDireccion =
        banderaAplica(QStringLiteral("Dato Factura Cliente Direccion"));
    c.cfgDatoFacturaClienteTelefono =
        banderaAplica(QStringLiteral("Dato Factura Cliente Telefono"));
    c.cfgDatoFacturaClienteCedula = banderaAplica(QStringLiteral("Dato Factura Cliente Cedula"));
    c.cfgDatoFacturaEmpleadoNombre = banderaAplica(QStringLiteral("Dato Factura Empleado Nombre"));
    c.cfgDatoFacturaEmpleadoDireccion =
        banderaAplica(QStringLiteral("Dato Factura Empleado Direccion"));
    c.cfgDatoFacturaEmpleadoTelefono =
        banderaAplica(QStringLiteral("Dato Factura Empleado Telefono"));
    c.cfgDatoFacturaEmpleadoCedula = banderaAplica(QStringLiteral("Dato Factura Empleado Cedula"));
    c.cfgNumeroMesaFactura = bandera1(QStringLiteral("Numero Mesa Factura"));
    c.cfgTamanoDeFactura = texto(QStringLiteral("Tamaño de Factura"));
    c.cfgNombreFacturaNoCerrada = texto(QStringLiteral("Nombre factura no cerrada"));
    // A stored name wins whatever the regime; the regime only chooses between the built-in names,
    // here and for the closed invoice below.
    if (c.cfgNombreFacturaNoCerrada.isEmpty()) {
        c.cfgNombreFacturaNoCerrada =
            comun ? QStringLiteral("Pre Factura") : QStringLiteral("Pre Boleto Fiscal");
    }
    c.cfgNombreFacturaCerrada = texto(QStringLiteral("Nombre factura cerrada"));
    if (c.cfgNombreFacturaCerrada.isEmpty()) {
        c.cfgNombreFacturaCerrada =
            comun ? QStringLiteral("Factura") : QStringLiteral("Boleto Fiscal");
    }
    c.cfgTituloDelVendedor = texto(QStringLiteral("Titulo del Vendedor"));
    if (c.cfgTituloDelVendedor.isEmpty()) {
        c.cfgTituloDelVendedor = QStringLiteral("Mesero");
    }
}

// The tip, the screen grid, the closing reports and the stock rules.
void CargaConfiguracion::propinasYCierre()
{
    Configuracion &c = m_c;
    c.cfgServicio = entero16(QStringLiteral("Servicio"), 0);
    c.cfgPropina = banderaAplica(QStringLiteral("Propina"));
    c.cfgOpcionPropina5y10 = bandera1(QStringLiteral("Opcion Propina 5% y 10%"));
    c.cfgPropinaAntesImprimir = bandera1(QStringLiteral("Propina Antes Imprimir"));
    c.cfgPropinaMostrador = bandera1(QStringLiteral("Propina Mostrador"));
    c.cfgRedondearValores = banderaSalvo0(QStringLiteral("Redondear Valores"));
    // The four grid limits hold 0 when their row is missing or unusable, and entero16 also lets
    // negative numbers through; code that divides by a limit or loops up to it must handle both.
    c.cfgLimiteColumnasCategoria = entero16(QStringLiteral("Limite Columnas Categoria"), 0);
    c.cfgLimiteFilasCategoria = entero16(QStringLiteral("Limite Filas Categoria"), 0);
    c.cfgLimiteColumnasProductos = entero16(QStringLiteral("Limite Columnas Productos"), 0);
    c.cfgLimiteFilasProductos = entero16(QStringLiteral("Limite Filas Productos"), 0);
    c.cfgImprimirCierrePublico = bandera1(QStringLiteral("Imprimir Cierre Publico"));
    c.cfgImprimirConsolidadoCierre = bandera1(QStringLiteral("Imprimir Consolidado Cierre"));
    c.cfgImprimirConsolidadoCierreProductos =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Productos"));
    c.cfgImprimirConsolidadoCierreCategorias =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Categorias"));
    c.cfgImprimirConsolidadoCierreCategoriasDescuentos =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Categorias Descuentos"));
    c.cfgImprimirConsolidadoCierreCategoriasImpuestos =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Categorias Impuestos"));
    c.cfgImprimirConsolidadoCierreNegocio =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Negocio"));
    c.cfgImprimirConsolidadoCierreNegocioDescuentos =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Negocio Descuentos"));
    c.cfgImprimirConsolidadoCierreNegocioImpuestos =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Negocio Impuestos"));
    c.cfgImprimirConsolidadoComprasProveedores =
        bandera1(QStringLiteral("Imprimir Consolidado Compras Proveedores"));
    c.cfgImprimirConsolidadoCierreCompras =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Compras"));
    c.cfgImprimirConsolidadoCierreTerceros =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Terceros"));
    c.cfgImprimirConsolidadoCierreMedios =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Medios"));
    c.cfgImprimirConsolidadoCierreTraslados =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Traslados"));
    c.cfgImprimirConsolidadoCierreMesa =
        bandera1(QStringLiteral("Imprimir Consolidado Cierre Mesa"));
    c.cfgImprimirCuadreCaja = bandera1(QStringLiteral("Imprimir Cuadre Caja"));
    c.cfgImprimirRelacionFacturas = bandera1(QStringLiteral("Imprimir Relacion Facturas"));
    c.cfgImprimirVentaAcompanamientos = bandera1(QStringLiteral("Imprimir Venta Acompanamientos"));
    c.cfgImprimirVentasLinea = bandera1(QStringLiteral("Imprimir Ventas Linea"));
    c.cfgAgrupaVentasLinea = bandera1(QStringLiteral("Agrupa Ventas Linea"));
    c.cfgAgrupacionReporteFacturasMesa =
        bandera1(QStringLiteral("Agrupacion Reporte Facturas Mesa"));
    c.cfgLiquidarComisionCierre = bandera1(QStringLiteral("Liquidar Comision Cierre"));
    c.cfgJustificacionReversiones = bandera1(QStringLiteral("Justificacion Reversiones"));
    c.cfgCierreParcial = bandera1(QStringLiteral("Cierre Parcial"));
    c.cfgImprimirAnulacionesCierre = bandera1(QStringLiteral("Imprimir Anulaciones Cierre"));
    c.cfgRegistroCompletoInventario = bandera1(QStringLiteral("Registro Completo Inventario"));
    c.cfgManejoInventarioSinPresentaciones =
        bandera1(QStringLiteral("Manejo Inventario Sin Presentaciones"));
    c.cfgNoComandaInventarioNegativo = bandera1(QStringLiteral("No Comanda Inventario Negativo"));
    c.cfgCierreSaldoNegativo = bandera1(QStringLiteral("Cierre Saldo Negativo"));
    c.cfgActualizarSaldoEntrega = banderaAplica(QStringLiteral("Actualizar Saldo Entrega"));
}

// The happy hour, the texts of the invoices and the way orders and accounts are taken.
void CargaConfiguracion::horaFelizYCuenta()
{
    Configuracion &c = m_c;
    // Reads FechaTrabajo from the destination, so the working date has to be set before this step;
    // a later change of date needs the happy hour loaded again.
    horaFeliz();
    // One row supplies two fields: its visibility mark switches the happy hour on, and its text is
    // kept apart in cfgHoraFelizAplicaA.
    c.cfgHoraFelizActiva = m_tabla.EsVisible(QStringLiteral("Hora Feliz Aplica A"));
    c.cfgHoraFelizAplicaA = texto(QStringLiteral("Hora Feliz Aplica A"));
    c.cfgPieDeFactura = m_tabla.getLongVariable(QStringLiteral("Pie de Factura"));
    c.cfgEncabezadoDeFactura = m_tabla.getLongVariable(QStringLiteral("Encabezado de Factura"));
    c.cfgPieDePreFactura = m_tabla.getLongVariable(QStringLiteral("Pie de PreFactura"));
    c.cfgEncabezadoDePreFactura =
        m_tabla.getLongVariable(QStringLiteral("Encabezado de PreFactura"));
    c.cfgImprimieLeyendaPropinaCuentaNoCerrada =
        bandera1(QStringLiteral("Imprimie Leyenda Propina Cuenta No Cerrada"));
    c.cfgImprimieLeyendaPropinaCuenta = bandera1(QStringLiteral("Imprimie Leyenda Propina Cuenta"));
    c.cfgImprimieEspacioClienteCuentaNoCerrada =
        bandera1(QStringLiteral("Imprimie Espacio Cliente Cuenta No Cerrada"));
    c.cfgImprimieEspacioClienteCuenta = bandera1(QStringLiteral("Imprimie Espacio Cliente Cuenta"));
    c.cfgHoraFactura = bandera1(QStringLiteral("Hora Factura"));
    c.cfgPermanenciaFactura = bandera1(QStringLiteral("Permanencia Factura"));
    c.cfgPersonasFactura = bandera1(QStringLiteral("Personas Factura"));
    c.cfgNombreMeseroFactura = bandera1(QStringLiteral("Nombre Mesero Factura"));
    c.cfgImprimirCopiaComandaRespaldo = bandera1(QStringLiteral("Imprimir Copia Comanda Respaldo"));
    c.cfgDescuento = banderaAplica(QStringLiteral("Descuento"));
    c.cfgValorDescuento = monto(QStringLiteral("Valor Descuento"), 0);
    c.cfgMediosPago = m_tabla.getMediosPago(true);
    c.cfgPreferenciasAutomaticas = bandera1(QStringLiteral("Preferencias automaticas"));
    c.cfgAgruparProductosComanda = bandera1(QStringLiteral("Agrupar productos comanda"));
    c.cfgValeAnulacionComandas = bandera1(QStringLiteral("Vale Anulacion Comandas"));
    c.cfgDespacharComandasSinValidacion =
        bandera1(QStringLiteral("Despachar Comandas Sin Validacion"));
    c.cfgAsignarVentasAEmpleado = bandera1(QStringLiteral("Asignar Ventas A Empleado"));
    c.cfgAsignaVentaMostrador = bandera1(QStringLiteral("Asigna Venta Mostrador"));
    c.cfgAsignaRecomendador = bandera1(QStringLiteral("Asigna Recomendador"));
    // An empty value leaves this on, unlike the flags around it, since only "0" switches it off.
    c.cfgNumeroPersonasComanda = banderaSalvo0(QStringLiteral("Numero Personas Comanda"));
    c.cfgFacturacionDecimales = bandera1(QStringLiteral("Facturacion Decimales"));
    c.cfgComandaCodigos = bandera1(QStringLiteral("Comanda Codigos"));
    c.cfgNumeroDeComandas = entero16(QStringLiteral("Numero De Comandas"), 0);
    c.cfgResaltarTotalCuenta = bandera1(QStringLiteral("ResaltarTotal Cuenta"));
    c.cfgPresentacionProductosCuenta = texto(QStringLiteral("Presentacion Productos Cuenta"));
    c.cfgAgruparProductosCuenta = banderaAplica(QStringLiteral("Agrupar Productos Cuenta"));
    c.cfgImprimirTurno = bandera1(QStringLiteral("Imprimir Turno"));
    c.cfgFacturacionLocalizador = bandera1(QStringLiteral("Facturacion Localizador"));
}

// The area printer table, the delivery charge, the stock codes and the notices.
void CargaConfiguracion::impresorasYAvisos(const ArmadorTablaImpresoras &armarTablaImpresoras)
{
    Configuracion &c = m_c;
    // The builder is a std::function and may be empty; calling an empty one throws
    // std::bad_function_call, which would stop the load and leave the remaining settings unread.
    if (armarTablaImpresoras) {
        c.cfgTablaImpresoras = armarTablaImpresoras(m_tabla.filasImpresoras());
    } else {
        qCWarning(lcCarga) << "no printer table builder installed; the area printer table is empty";
        // Cleared so that a reload without a builder does not keep the areas of an earlier load.
        c.cfgTablaImpresoras.clear();
    }
    c.cfgComandaTablet = bandera1(QStringLiteral("Comanda Tablet"));
    c.cfgComandaMesaVariable = bandera1(QStringLiteral("Comanda Mesa Variable"));
    c.cfgComandaSoloMostrador = bandera1(QStringLiteral("Comanda solo mostrador"));
    c.cfgMedioPagoPreCuenta = bandera1(QStringLiteral("Medio Pago PreCuenta"));
    c.cfgCantidadBascula = bandera1(QStringLiteral("Cantidad Bascula"));
    // 3000 applies only when the row holds no number; a stored "0" stays 0.
    c.cfgValorDomicilio = monto(QStringLiteral("Valor Domicilio"), 3000);
    c.cfgConceptoDomicilio = texto(QStringLiteral("Concepto Domicilio"));
    if (c.cfgConceptoDomicilio.isEmpty()) {
        c.cfgConceptoDomicilio = QStringLiteral("Domicilio");
    }
    c.cfgDigitosGrupoInv = entero16(QStringLiteral("Digitos Grupo Inv"), 1);
    c.cfgDigitosSubGrupoInv = entero16(QStringLiteral("Digitos SubGrupo Inv"), 1);
    c.cfgDigitosCategoriaInv = entero16(QStringLiteral("Digitos Categoria Inv"), 1);
    c.cfgDigitosSubCategoriaInv = entero16(QStringLiteral("Digitos SubCategoria Inv"), 1);
    c.cfgDigitosCodigoInv = entero16(QStringLiteral("Digitos Codigo Inv"), 4);
    // Computed after its four parts are loaded. With the defaults it is 1 + 1 + 1 + 1 = 4, and a
    // group of 2 digits makes it 5. cfgDigitosCodigoInv is not part of the sum.
    c.cfgDigitosPrefijoInv = c.cfgDigitosGrupoInv + c.cfgDigitosSubGrupoInv +
                             c.cfgDigitosCategoriaInv + c.cfgDigitosSubCategoriaInv;
    c.cfgNumeracionServer = bandera1(QStringLiteral("Numeracion Server"));
    c.cfgNumeracionCuentasAbiertas = bandera1(QStringLiteral("Numeracion Cuentas Abiertas"));
    c.cfgImprimirNotificacionesCompras =
        bandera1(QStringLiteral("Imprimir Notificaciones Compras"));
    c.cfgImprimirNotificacionesEgresos =
        bandera1(QStringLiteral("Imprimir Notificaciones Egresos"));
    c.cfgImprimirNotificacionesCxPg = bandera1(QStringLiteral("Imprimir Notificaciones CxPg"));
    c.cfgImprimirNotificacionesCreditos =
        bandera1(QStringLiteral("Imprimir Notificaciones Creditos"));
    c.cfgEmailCorreccionComandas = bandera1(QStringLiteral("Email Correccion Comandas"));
    c.cfgEmailEntregaDeCaja = bandera1(QStringLiteral("Email Entrega de Caja"));
    c.cfgEmailReversionFacturas = bandera1(QStringLiteral("Email Reversion Facturas"));
    c.cfgEmailCreditos = bandera1(QStringLiteral("Email Creditos"));
    c.cfgFechaPagoCreditoVentas = bandera1(QStringLiteral("Fecha Pago Credito Ventas"));
    c.cfgCupoCrediticioClientes = bandera1(QStringLiteral("Cupo Crediticio Clientes"));
    c.cfgConceptosCortesias = m_tabla.getConceptosCortesias();
}

// Loads whether each header line is shown; the texts themselves come from the rows of the same
// names in primerGrupo, so hiding a line does not lose its text.
void CargaConfiguracion::encabezadosYPerfiles()
{
    Configuracion &c = m_c;
    // Every document's header and foot, and the profile of the printer it goes to, come from
    // here: a document reads no settings row of its own.
    c.cfgVisibleNombreEstablecimiento = m_tabla.EsVisible(QStringLiteral("Nombre Establecimiento"));
    c.cfgVisibleActividadEconomica = m_tabla.EsVisible(QStringLiteral("Actividad Economica"));
    c.cfgVisibleCodigoActividadEconomica =
        m_tabla.EsVisible(QStringLiteral("Codigo Actividad Economica"));
    c.cfgVisibleNumeroIdentificacion = m_tabla.EsVisible(QStringLiteral("Numero Identificacion"));
    c.cfgVisibleNombreRepresentanteLegal =
        m_tabla.EsVisible(QStringLiteral("Nombre Representante Legal"));
    c.cfgVisibleDireccion = m_tabla.EsVisible(QStringLiteral("Direccion"));
    c.cfgVisibleTelefono1 = m_tabla.EsVisible(QStringLiteral("Telefono 1"));
    c.cfgVisibleRegimen = m_tabla.EsVisible(QStringLiteral("Regimen"));
    c.cfgVisibleResolucionDianFacturacion =
        m_tabla.EsVisible(QStringLiteral("Resolucion Dian Facturacion"));
    c.cfgVisibleResolucionDianFecha = m_tabla.EsVisible(QStringLiteral("Resolucion Dian Fecha"));
    c.cfgVisibleFacturaInicial = m_tabla.EsVisible(QStringLiteral("Factura Inicial"));
    // Emptied first: the loop never replaces an entry, so without this a reload would keep the old
    // profile of a device whose row has changed.
    c.cfgPerfilesImpresora.clear();
    for (const FilaXX0100 &f : m_tabla.conPrefijo(kPrefijoPerfilImpresora)) {
        // The first row of a device is the one its reader takes.
        const QString dispositivo = f.NOMBRE.mid(kPrefijoPerfilImpresora.size()).toCaseFolded();
        // The key is case-folded, so rows for "Caja" and "CAJA" meet in the entry "caja" and the
        // second is passed over. Code that looks up a profile must fold the device name the same
        // way.
        if (!c.cfgPerfilesImpresora.contains(dispositivo)) {
            c.cfgPerfilesImpresora.insert(dispositivo, perfilImpresora(f));
        }
    }
}
