/*
 * Drives the configuration dialog through one full cycle: every value is typed into its control,
 * Apply is pressed, and each value is then checked in the stored table, in what its reader
 * returns, and in the dialog opened again. Two tables carry the expectations, one row for each
 * plain key and one pattern for each family of numbered or named keys, and the single test walks
 * them several times. The fixture prepares the data, translates between widgets and text, and
 * records which names the settings loaders ask for. The checks work in both directions: a name
 * found in the database but absent from the tables fails, and so does a listed key that was never
 * written. All typing has to happen before Apply, and the second opening has to come after it.
 */
#include "PruebaDialogo.h"

#include "controls/TextValidador.h"
#include "printing/imprimir.h"
#include "stock/DAO_MovInv.h"

#include "data/CargaConfiguracion.h"
#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/TablaXX0100.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace {

// Who reads a key back: the settings loaders (the key must be among what they read), another
// reader of the system (its own read is checked), or nobody but the dialog itself.
enum class Lector { Cargador, Otro, SoloGuardada };

// One key the dialog writes: the control it is typed into and the value typed (a switch as "1"
// or "0", a date as yyyy-MM-dd), what the table then holds ("VISIBLE" rows: their flag), and
// what its reader gives after Apply.
struct Clave {
    // The name under which the row is stored. It may occur twice in the table, once for its value
    // and once for its printing flag, as "Direccion" does with a text box and a check box. The set
    // of names built in the test folds such pairs into one.
    const char *clave;
    // The widget's object name, looked up at run time, so a renamed control shows up as a test
    // failure and not as a build error. An empty name means the value is chosen somewhere else;
    // the typing step and the check after reopening both skip it.
    const char *control;
    // Compared literally with what the control shows after reopening, so it must be written
    // exactly as the control displays it. The discount is "12,5" here and "12.5" in the table; the
    // happy hour start is "18" here and part of "18:00:00**00:00:00" there.
    const char *tecleado;
    // The word VISIBLE is a marker, not an expected text: it makes the test ask for the row's flag
    // and leave its value alone. Any other text must equal the stored value, for instance "Aplica"
    // for some switches and "1" for others.
    const char *guardado;
    // Only Cargador changes what the test does: the key must then appear among the names the
    // loaders asked for. Whether a read value is compared depends on the function pointer below,
    // not on this field.
    Lector lector;
    // A plain function pointer, so only lambdas without captures fit. Null means there is no
    // reader to ask, and the comparison is skipped.
    QString (*leer)();
    // The reader's result after conversion to text, so a bool field is expected as "1" or "0" even
    // when the table stores "Aplica". It may be null only when the reader is null too, because it
    // is used only after that pointer has been tested.
    const char *leido;
};

// The overloads let one macro serve fields of different types: the field's own type picks the
// conversion. This one gives the same "1" and "0" that the typing helper accepts for a switch, and
// the helper that reads controls back uses it as well.
QString comoTexto(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}
// The two numbering readers are cast to int before the call, which selects this overload whatever
// integer type they return.
QString comoTexto(int v)
{
    return QString::number(v);
}
// QString::number keeps six significant digits by default and uses a point whatever the locale:
// 12.5 gives "12.5", while 1234567.0 would give "1.23457e+06". Expected values for double fields
// must stay within that precision.
QString comoTexto(double v)
{
    return QString::number(v);
}
// Text passes through unchanged; the overload exists so that string fields can go through the same
// macro as numbers and switches.
QString comoTexto(const QString &v)
{
    return v;
}
// Wraps the flag query as text so that it fits the reader signature in the table. It asks through
// a new DAO object at each call.
QString visible(const char *clave)
{
    return comoTexto(DAO_XX0100().EsVisible(QString::fromUtf8(clave)));
}

// The settings object is reached when the lambda runs, after Apply, and not when the table is
// built. Having no capture, the lambda converts to the function pointer the row needs.
#define CFG(campo) [] { return comoTexto(cfg().campo); }
// The key is pasted into the lambda's body, so it has to be a string literal; a local variable
// would need a capture, and the lambda would no longer convert to a function pointer.
#define VISIBLE(clave) [] { return visible(clave); }
// For keys the settings loaders read. Typed, stored and read values are given separately because
// each may have its own form: the resolution date is typed as 2021-06-15, while the stored and the
// read text are both 15/06/2021. The braces fill the structure by position, so reordering its
// fields means changing these macros too.
#define CARGADOR(clave, control, tecleado, guardado, campo, leido)                                 \
    Clave                                                                                          \
    {                                                                                              \
        clave, control, tecleado, guardado, Lector::Cargador, CFG(campo), leido                    \
    }
// Uses the typed text as the stored text as well, so it suits only keys the dialog saves
// unchanged. With a null reader, the remaining checks are the table and the reopened control.
#define SOLO(clave, control, tecleado)                                                             \
    Clave                                                                                          \
    {                                                                                              \
        clave, control, tecleado, tecleado, Lector::SoloGuardada, nullptr, nullptr                 \
    }
// For check boxes that turn a printing flag on. The flag is confirmed twice, through the VISIBLE
// marker and through the reader. The row's value is not compared here, since the same key normally
// has its own row for that.
#define FLAG(clave, control)                                                                       \
    Clave                                                                                          \
    {                                                                                              \
        clave, control, "1", "VISIBLE", Lector::Otro, VISIBLE(clave), "1"                          \
    }

// Every plain key of the fifteen tabs, with a value that is not what an empty table shows.
const Clave kClaves[] = {
    // 0 Informacion General
    CARGADOR("Nombre Establecimiento", "TextNombreEstablecimiento", "Pizzería D'Luca",
             "Pizzería D'Luca", cfgNombreEstablecimiento, "Pizzería D'Luca"),
    CARGADOR("Actividad Economica", "TextActividadEconomica", "Restaurante", "Restaurante",
             cfgActividadEconomica, "Restaurante"),
    SOLO("Tipo Identificacion", "TextTipoIdentificacion", "NIT"),
    CARGADOR("Numero Identificacion", "TextNumeroIdentificacion", "900123456", "900123456",
             cfgNumeroIdentificacion, "900123456"),
    CARGADOR("Direccion", "TextDireccion", "Calle 10 # 5-20", "Calle 10 # 5-20", cfgDireccion,
             "Calle 10 # 5-20"),
    CARGADOR("Telefono 1", "TextTelefono1", "6011234", "6011234", cfgTelefono1, "6011234"),
    CARGADOR("Telefono 2", "TextTelefono2", "3001234567", "3001234567", cfgTelefono2, "3001234567"),
    CARGADOR("Nombre Representante Legal", "TextNombreRepresentanteLegal", "Luca", "Luca",
             cfgNombreRepresentanteLegal, "Luca"),
    CARGADOR("Apellido 1 Representante Legal", "TextApellido1", "Rossi", "Rossi",
             cfgApellido1RepresentanteLegal, "Rossi"),
    CARGADOR("Apellido 2 Representante Legal", "TextApellido2", "Gómez", "Gómez",
             cfgApellido2RepresentanteLegal, "Gómez"),
    SOLO("Cedula Representante Legal", "TextCedula", "79123456"),
    SOLO("Cedula Exp Representante Legal", "TextCiudadCedula", "Bogotá"),
    // 1 Facturacion
    CARGADOR("Resolucion Dian Facturacion", "TextResolucionDianFacturacion", "18760000001",
             "18760000001", cfgResolucionDianFacturacion, "18760000001"),
    CARGADOR("Resolucion Dian Fecha", "DTPFechaResolucion", "2021-06-15", "15/06/2021",
             cfgResolucionDianFecha, "15/06/2021"),
    CARGADOR("Factura Inicial", "TextFacturaInicial", "100", "100", cfgFacturaInicial, "100"),
    CARGADOR("Factura Final", "TextFacturaFinal", "900", "900", cfgFacturaFinal, "900"),
    CARGADOR("Factura Prefijo", "TextPrefijoFactura", "FE", "FE", cfgFacturaPrefijo, "FE"),
    CARGADOR("Regimen", "ComboRegimen", "Simplificado", "Simplificado", cfgRegimen, "Simplificado"),
    CARGADOR("Codigo Actividad Economica", "TextCodigoActividad", "5611", "5611",
             cfgCodigoActividadEconomica, "5611"),
    SOLO("Cobro Propina Total", "chkPropinaTotal", "1"),
    CARGADOR("Opcion Propina 5% y 10%", "chkOpcionPropina5y10", "1", "1", cfgOpcionPropina5y10,
             "1"),
    CARGADOR("Propina Mostrador", "chkPropinaMostrador", "1", "1", cfgPropinaMostrador, "1"),
    CARGADOR("Propina Antes Imprimir", "chkPropinaAntesImprimir", "1", "1", cfgPropinaAntesImprimir,
             "1"),
    CARGADOR("Propina", "chkPropina", "1", "Aplica", cfgPropina, "1"),
    CARGADOR("Servicio", "TxtServicio", "8", "8", cfgServicio, "8"),
    CARGADOR("Abrir Cajon Por Pago Efectivo", "chkAbrirCajonPorPagoEfectivo", "1", "1",
             cfgAbrirCajonPorPagoEfectivo, "1"),
    CARGADOR("Clave Adicional", "chkClaveAdicional", "1", "1", cfgClaveAdicional, "1"),
    CARGADOR("Asignar Cliente Todas Cuentas", "chkAsignarClienteTodasCuentas", "1", "1",
             cfgAsignarClienteTodasCuentas, "1"),
    CARGADOR("Registro de comandas abierto", "ChkRegistroComandasAbierto", "0", "0",
             cfgRegistroDeComandasAbierto, "0"),
    // 2 Manejo de Comandas
    CARGADOR("Preferencias automaticas", "chkPreferencias", "1", "1", cfgPreferenciasAutomaticas,
             "1"),
    CARGADOR("Agrupar productos comanda", "CheckAgruparProductosComanda", "1", "1",
             cfgAgruparProductosComanda, "1"),
    CARGADOR("Despachar Comandas Sin Validacion", "chkDespacharComandasSinValidacion", "1", "1",
             cfgDespacharComandasSinValidacion, "1"),
    CARGADOR("Asigna Venta Mostrador", "chkAsignaVentaMostrador", "1", "1", cfgAsignaVentaMostrador,
             "1"),
    CARGADOR("Asignar Ventas A Empleado", "CheckAsignarVentas", "1", "1", cfgAsignarVentasAEmpleado,
             "1"),
    CARGADOR("Asigna Recomendador", "chkAsignaRecomendador", "1", "1", cfgAsignaRecomendador, "1"),
    CARGADOR("Numero Personas Comanda", "chkNumeroPersonasComanda", "0", "0",
             cfgNumeroPersonasComanda, "0"),
    CARGADOR("Comanda Codigos", "chkComandaCodigos", "1", "1", cfgComandaCodigos, "1"),
    CARGADOR("Comanda solo mostrador", "chkComandaSoloMostrador", "1", "1", cfgComandaSoloMostrador,
             "1"),
    CARGADOR("Facturacion Localizador", "chkFacturacionLocalizador", "1", "1",
             cfgFacturacionLocalizador, "1"),
    CARGADOR("Imprimir Turno", "chkImprimeTurno", "1", "1", cfgImprimirTurno, "1"),
    CARGADOR("Comanda Mesa Variable", "chkComandaMesasVariables", "1", "1", cfgComandaMesaVariable,
             "1"),
    CARGADOR("Facturacion Decimales", "chkFacturacionDecimales", "1", "1", cfgFacturacionDecimales,
             "1"),
    CARGADOR("Medio Pago PreCuenta", "chkMedioPagoPreCuenta", "1", "1", cfgMedioPagoPreCuenta, "1"),
    CARGADOR("Redondear Valores", "chkRedondearValores", "0", "0", cfgRedondearValores, "0"),
    CARGADOR("Limite Columnas Categoria", "txtLimiteColumnasCategoria", "3", "3",
             cfgLimiteColumnasCategoria, "3"),
    CARGADOR("Limite Filas Categoria", "txtLimiteFilasCategoria", "4", "4", cfgLimiteFilasCategoria,
             "4"),
    CARGADOR("Limite Columnas Productos", "txtLimiteColumnasProductos", "5", "5",
             cfgLimiteColumnasProductos, "5"),
    CARGADOR("Limite Filas Productos", "txtLimiteFilasProductos", "6", "6", cfgLimiteFilasProductos,
             "6"),
    // 3 Estructura de Factura: what prints on the documents (the VISIBLE flags are read by
    // the documents themselves).
    FLAG("Nombre Establecimiento", "chkNombreEstablecimientoFactura"),
    FLAG("Actividad Economica", "CheckActividadEconomica"),
    FLAG("Resolucion Dian Facturacion", "chkResolucionDian"),
    FLAG("Resolucion Dian Fecha", "CheckFechaResolucion"),
    FLAG("Nombre Representante Legal", "CheckNombreRepresentante"),
    FLAG("Direccion", "chkDireccion"),
    FLAG("Telefono 1", "CheckTelefono"),
    FLAG("Regimen", "CheckRegimen"),
    FLAG("Factura Inicial", "chkFacturaInicialFinal"),
    CARGADOR("ResaltarTotal Cuenta", "CheckResaltaTotal", "1", "1", cfgResaltarTotalCuenta, "1"),
    CARGADOR("Numero Mesa Factura", "CheckNumeroMesaFactura", "1", "1", cfgNumeroMesaFactura, "1"),
    CARGADOR("Hora Factura", "chkHoraFactura", "1", "1", cfgHoraFactura, "1"),
    CARGADOR("Permanencia Factura", "chkPermanenciaFactura", "1", "1", cfgPermanenciaFactura, "1"),
    CARGADOR("Personas Factura", "chkPersonasFactura", "1", "1", cfgPersonasFactura, "1"),
    CARGADOR("Nombre Mesero Factura", "chkNombreMeseroFactura", "1", "1", cfgNombreMeseroFactura,
             "1"),
    CARGADOR("Agrupar Productos Cuenta", "CheckAgrupaProductosCuenta", "1", "Aplica",
             cfgAgruparProductosCuenta, "1"),
    CARGADOR("Dato Factura Cliente Nombre", "CheckDatoClienteNombre", "1", "Aplica",
             cfgDatoFacturaClienteNombre, "1"),
    CARGADOR("Dato Factura Cliente Direccion", "CheckDatoClienteDireccion", "1", "Aplica",
             cfgDatoFacturaClienteDireccion, "1"),
    CARGADOR("Dato Factura Cliente Telefono", "CheckDatoClienteTelefono", "1", "Aplica",
             cfgDatoFacturaClienteTelefono, "1"),
    CARGADOR("Dato Factura Cliente Cedula", "CheckDatoClienteCedula", "1", "Aplica",
             cfgDatoFacturaClienteCedula, "1"),
    CARGADOR("Dato Factura Empleado Nombre", "CheckDatoEmpleadoNombre", "1", "Aplica",
             cfgDatoFacturaEmpleadoNombre, "1"),
    CARGADOR("Dato Factura Empleado Direccion", "CheckDatoEmpleadoDireccion", "1", "Aplica",
             cfgDatoFacturaEmpleadoDireccion, "1"),
    CARGADOR("Dato Factura Empleado Telefono", "CheckDatoEmpleadoTelefono", "1", "Aplica",
             cfgDatoFacturaEmpleadoTelefono, "1"),
    CARGADOR("Dato Factura Empleado Cedula", "CheckDatoEmpleadoCedula", "1", "Aplica",
             cfgDatoFacturaEmpleadoCedula, "1"),
    CARGADOR("Tamaño de Factura", "OptionImpresionCarta", "1", "carta", cfgTamanoDeFactura,
             "carta"),
    CARGADOR("Nombre factura cerrada", "TextNCuentaCerrada", "Cuenta de cobro", "Cuenta de cobro",
             cfgNombreFacturaCerrada, "Cuenta de cobro"),
    CARGADOR("Nombre factura no cerrada", "TextNCuentaNoCerrada", "Precuenta", "Precuenta",
             cfgNombreFacturaNoCerrada, "Precuenta"),
    CARGADOR("Imprimie Espacio Cliente Cuenta", "chkImprimieEspacioClienteCuenta", "1", "1",
             cfgImprimieEspacioClienteCuenta, "1"),
    CARGADOR("Imprimie Leyenda Propina Cuenta", "chkImprimieLeyendaPropinaCuenta", "1", "1",
             cfgImprimieLeyendaPropinaCuenta, "1"),
    CARGADOR("Imprimie Leyenda Propina Cuenta No Cerrada",
             "chkImprimieLeyendaPropinaCuentaNoCerrada", "1", "1",
             cfgImprimieLeyendaPropinaCuentaNoCerrada, "1"),
    CARGADOR("Imprimie Espacio Cliente Cuenta No Cerrada",
             "chkImprimieEspacioClienteCuentaNoCerrada", "1", "1",
             cfgImprimieEspacioClienteCuentaNoCerrada, "1"),
    CARGADOR("Titulo del Vendedor", "txtTituloVendedor", "Estilista", "Estilista",
             cfgTituloDelVendedor, "Estilista"),
    // Chosen on the sample grid (ponerFamilias).
    CARGADOR("Presentacion Productos Cuenta", "", "", "Compuesto", cfgPresentacionProductosCuenta,
             "Compuesto"),
    // 4 Productos
    CARGADOR("Digitos Grupo Inv", "txtDigitosGrupoInv", "2", "2", cfgDigitosGrupoInv, "2"),
    CARGADOR("Digitos SubGrupo Inv", "txtDigitosSubGrupoInv", "3", "3", cfgDigitosSubGrupoInv, "3"),
    CARGADOR("Digitos Categoria Inv", "txtDigitosCategoriaInv", "0", "0", cfgDigitosCategoriaInv,
             "0"),
    CARGADOR("Digitos SubCategoria Inv", "txtDigitosSubCategoriaInv", "2", "2",
             cfgDigitosSubCategoriaInv, "2"),
    CARGADOR("Digitos Codigo Inv", "txtDigitosCodigoInv", "5", "5", cfgDigitosCodigoInv, "5"),
    // 5 Opciones caja y cierre
    CARGADOR("Imprimir Cuadre Caja", "CheckImprimeCuadreCaja", "1", "1", cfgImprimirCuadreCaja,
             "1"),
    CARGADOR("Imprimir Ventas Linea", "CheckImprimeVentasLinea", "1", "1", cfgImprimirVentasLinea,
             "1"),
    CARGADOR("Imprimir Relacion Facturas", "chkImprimeRelacionFacturas", "1", "1",
             cfgImprimirRelacionFacturas, "1"),
    CARGADOR("Agrupacion Reporte Facturas Mesa", "CheckAgrupacionReporteFacturasMesa", "1", "1",
             cfgAgrupacionReporteFacturasMesa, "1"),
    CARGADOR("Imprimir Venta Acompanamientos", "chkImprimirVentaAcompanamientos", "1", "1",
             cfgImprimirVentaAcompanamientos, "1"),
    CARGADOR("Agrupa Ventas Linea", "chkAgrupaVentasLinea", "1", "1", cfgAgrupaVentasLinea, "1"),
    CARGADOR("Imprimir Cierre Publico", "CheckImprimeCierrePublico", "1", "1",
             cfgImprimirCierrePublico, "1"),
    CARGADOR("Liquidar Comision Cierre", "chkLiquidarComisionCierre", "1", "1",
             cfgLiquidarComisionCierre, "1"),
    CARGADOR("Imprimir Consolidado Cierre", "chkImprimeCierre", "1", "1",
             cfgImprimirConsolidadoCierre, "1"),
    CARGADOR("Justificacion Reversiones", "chkJustificacionReversiones", "1", "1",
             cfgJustificacionReversiones, "1"),
    CARGADOR("Cierre Parcial", "chkCierreParcial", "1", "1", cfgCierreParcial, "1"),
    CARGADOR("Imprimir Anulaciones Cierre", "chkImprimirAnulacionesCierre", "1", "1",
             cfgImprimirAnulacionesCierre, "1"),
    CARGADOR("Actualizar Saldo Entrega", "chkActualizarSaldoEntrega", "1", "Aplica",
             cfgActualizarSaldoEntrega, "1"),
    CARGADOR("Imprimir Consolidado Cierre Productos", "chkImprimeCierreProductos", "1", "1",
             cfgImprimirConsolidadoCierreProductos, "1"),
    CARGADOR("Imprimir Consolidado Cierre Medios", "chkImprimeCierreMediosPago", "1", "1",
             cfgImprimirConsolidadoCierreMedios, "1"),
    CARGADOR("Imprimir Consolidado Cierre Compras", "chkImprimeCierreComprasGastos", "1", "1",
             cfgImprimirConsolidadoCierreCompras, "1"),
    CARGADOR("Imprimir Consolidado Cierre Terceros", "chkImprimeCierreTerceros", "1", "1",
             cfgImprimirConsolidadoCierreTerceros, "1"),
    CARGADOR("Imprimir Consolidado Cierre Categorias", "chkImprimeCierreVentasCategorias", "1", "1",
             cfgImprimirConsolidadoCierreCategorias, "1"),
    CARGADOR("Imprimir Consolidado Cierre Negocio", "chkImprimeCierreVentasNegocio", "1", "1",
             cfgImprimirConsolidadoCierreNegocio, "1"),
    CARGADOR("Imprimir Consolidado Cierre Traslados", "chkImprimeCierreTraslados", "1", "1",
             cfgImprimirConsolidadoCierreTraslados, "1"),
    CARGADOR("Imprimir Consolidado Cierre Mesa", "chkImprimeCierreMesa", "1", "1",
             cfgImprimirConsolidadoCierreMesa, "1"),
    CARGADOR("Imprimir Consolidado Cierre Categorias Descuentos",
             "chkImprimeCierreDescuentosCategoria", "1", "1",
             cfgImprimirConsolidadoCierreCategoriasDescuentos, "1"),
    CARGADOR("Imprimir Consolidado Cierre Categorias Impuestos",
             "chkImprimeCierreImpuestosCategorias", "1", "1",
             cfgImprimirConsolidadoCierreCategoriasImpuestos, "1"),
    CARGADOR("Imprimir Consolidado Cierre Negocio Descuentos", "chkImprimeCierreDescuentosNegocio",
             "1", "1", cfgImprimirConsolidadoCierreNegocioDescuentos, "1"),
    CARGADOR("Imprimir Consolidado Cierre Negocio Impuestos", "chkImprimeCierreImpuestosNegocio",
             "1", "1", cfgImprimirConsolidadoCierreNegocioImpuestos, "1"),
    CARGADOR("Imprimir Consolidado Compras Proveedores", "chkImprimeComprasProveedores", "1", "1",
             cfgImprimirConsolidadoComprasProveedores, "1"),
    // 6 Manejo de Impresoras
    CARGADOR("Imprimir Factura En", "ComboImprFact", "P2", "P2", cfgImprimirFacturaEn, "P2"),
    CARGADOR("Marca Impresora", "cboMarcaImpresora", "Epson", "Epson", cfgMarcaImpresora, "Epson"),
    CARGADOR("Imprimir Remision En", "CmbImprRemision", "Predeterminada Carta",
             "Predeterminada Carta", cfgImprimirRemisionEn, "Predeterminada Carta"),
    CARGADOR("Numero Copias Facturas", "txrNumeroCopiasFacturas", "2", "2", cfgNumeroCopiasFacturas,
             "2"),
    CARGADOR("Imprimir Recibo de Pago", "chkImprimirReciboPago", "1", "1", cfgImprimirReciboDePago,
             "1"),
    CARGADOR("Imprimir al grabar", "CheckImprimirGe", "1", "Aplica", cfgImprimirAlGrabar, "Aplica"),
    CARGADOR("Preguntar Copia Factura", "chkPreguntarCopiaFactura", "1", "1",
             cfgPreguntarCopiaFactura, "1"),
    CARGADOR("Imprimir Comanda Mostrador", "chKImprimecomandaMostrador", "1", "1",
             cfgImprimirComandaMostrador, "1"),
    CARGADOR("Vale Anulacion Comandas", "chkValeAnulacionComandas", "1", "1",
             cfgValeAnulacionComandas, "1"),
    CARGADOR("Numero De Comandas", "txtNumcomandas", "3", "3", cfgNumeroDeComandas, "3"),
    CARGADOR("Imprimir Comanda", "chkImprimecomandaMesa", "0", "Pantalla", cfgImprimirComanda,
             "Pantalla"),
    CARGADOR("Vale Promocion", "chkValesPromocion", "1", "1", cfgValePromocion, "1"),
    SOLO("Activar envio de mensajes", "chkMensajes", "1"),
    CARGADOR("Imprimir Copia Comanda Respaldo", "chkImprimirCopiaRespaldo", "1", "1",
             cfgImprimirCopiaComandaRespaldo, "1"),
    // 7 Descuentos
    CARGADOR("Descuento", "chkDescuento", "1", "Aplica", cfgDescuento, "1"),
    CARGADOR("Valor Descuento", "TextValorDescuento", "12,5", "12.5", cfgValorDescuento, "12.5"),
    // The working day (a Friday) has no weekday row: the general range and percentage hold.
    CARGADOR("Hora Feliz Rango", "TxtDesde", "18", "18:00:00**00:00:00", cfgHoraFelizInicio,
             "18:00:00"),
    CARGADOR("Hora Feliz Descuento", "TxtHFDcto", "25", "25", cfgHoraFelizDescuento, "25"),
    CARGADOR("Hora Feliz Aplica A", "TxtDetalleHoraFeliz", "Cervezas", "Cervezas",
             cfgHoraFelizAplicaA, "Cervezas"),
    // 8 Inventarios
    CARGADOR("Registro Completo Inventario", "chkRegistroCompletoInventario", "1", "1",
             cfgRegistroCompletoInventario, "1"),
    CARGADOR("Manejo Inventario Sin Presentaciones", "chkManejoInventarioPresentaciones", "1", "1",
             cfgManejoInventarioSinPresentaciones, "1"),
    CARGADOR("No Comanda Inventario Negativo", "chkNoComandaInventarioNegativo", "1", "1",
             cfgNoComandaInventarioNegativo, "1"),
    CARGADOR("Cierre Saldo Negativo", "chkCierreSaldoNegativo", "1", "1", cfgCierreSaldoNegativo,
             "1"),
    Clave{"Numero de Remision", "txtNumeroRemision", "40", "40", Lector::Otro,
          [] { return comoTexto(int(DAO_MovInv().NuevoNumeroRemision())); }, "41"},
    Clave{"Numero de Recibo Productos y/o Insumos", "txtNumeroRecibo", "70", "70", Lector::Otro,
          [] { return comoTexto(int(DAO_MovInv().NuevoNumeroRecibo())); }, "71"},
    // 12 Domicilios, 13 Creditos, 14 Notificaciones
    CARGADOR("Valor Domicilio", "TextDomicilio", "4500", "4500", cfgValorDomicilio, "4500"),
    CARGADOR("Concepto Domicilio", "TextConceptoDomicio", "Envío", "Envío", cfgConceptoDomicilio,
             "Envío"),
    CARGADOR("Cupo Crediticio Clientes", "chkCupoCrediticioClientes", "1", "1",
             cfgCupoCrediticioClientes, "1"),
    CARGADOR("Fecha Pago Credito Ventas", "chkFechaPagoCreditoVentas", "1", "1",
             cfgFechaPagoCreditoVentas, "1"),
    CARGADOR("Imprimir Notificaciones CxPg", "chkImprimirNotificacionesCxPg", "1", "1",
             cfgImprimirNotificacionesCxPg, "1"),
    CARGADOR("Imprimir Notificaciones Creditos", "chkImprimirNotificacionesCreditos", "1", "1",
             cfgImprimirNotificacionesCreditos, "1"),
    CARGADOR("Imprimir Notificaciones Egresos", "chkImprimirNotificacionesEgresos", "1", "1",
             cfgImprimirNotificacionesEgresos, "1"),
    CARGADOR("Imprimir Notificaciones Compras", "chkImprimirNotificacionesCompras", "1", "1",
             cfgImprimirNotificacionesCompras, "1"),
    SOLO("Email Cierre", "chkEmailCierreDiario", "1"),
    CARGADOR("Email Entrega de Caja", "chkEmailEntregaCaja", "1", "1", cfgEmailEntregaDeCaja, "1"),
    CARGADOR("Email Correccion Comandas", "chkEmailCorreccionComandas", "1", "1",
             cfgEmailCorreccionComandas, "1"),
    CARGADOR("Email Reversion Facturas", "chkEmailReversionFacturas", "1", "1",
             cfgEmailReversionFacturas, "1"),
    CARGADOR("Email Creditos", "ChkEmailCreditos", "1", "1", cfgEmailCreditos, "1"),
};

// The families of rows: the key pattern, and the key (or "prefix*") under which the settings
// loaders read them, empty when another reader does.
struct Familia {
    // A regular expression tried against each stored name. The ^ and $ anchors matter because the
    // match may otherwise start anywhere: without them a longer name that merely contains
    // "Precio1" would be accepted as belonging to the family.
    const char *patron;
    // Compared as plain text with the recorded names, so the star is an ordinary character here
    // and not a wildcard. Spaces count too: "Precio*" has none before the star, while "Pie de
    // Factura *" does.
    const char *lectura;
};
// A stored name needs to match just one of these patterns, or be a plain key, to be accepted. A
// new family of rows written by the dialog must be added here, otherwise its names end up in the
// list of unknown keys. The first entry's reading name follows from the Friday set in the fixture.
const Familia kFamilias[] = {
    {"^Hora Feliz Dia [1-7]$", "Hora Feliz Dia 6"}, // the loader looks for the working day's
    {"^HFC .+$", ""},                               // the orders data
    {"^Inventario[0-9]+$", ""},                     // the stock lists
    {"^Impuesto[1-8]$", ""},                        // the catalogue's tax join
    {"^Cortesia[1-7]$", "Cortesia*"},
    {"^Medios de Pago .+$", "Medios de Pago*"},
    {"^IMPRIME .+$", "IMPRIME*"},
    {"^Precio[0-4]$", "Precio*"},
    {"^Pie de Factura [0-9]+$", "Pie de Factura *"},
    {"^Encabezado de Factura [0-9]+$", "Encabezado de Factura *"},
    {"^Pie de PreFactura [0-9]+$", "Pie de PreFactura *"},
    {"^Encabezado de PreFactura [0-9]+$", "Encabezado de PreFactura *"},
};

// What the loaders read that this dialog does not write: the keys of other screens and of the
// installation.
const QStringList kDeOtrasPantallas = {"Cantidad Bascula",
                                       "Clave",
                                       "Codigo Servidor",
                                       "Codigo Sucursales y Agencias",
                                       "Comanda Tablet",
                                       "Direccion TeamViewer",
                                       "Direccion Wamp",
                                       "Imprimir Comanda En",
                                       "Iva",
                                       "Modo Funcionamiento",
                                       "Nit",
                                       "Nombre Sincronizador",
                                       "Numeracion Cuentas Abiertas",
                                       "Numeracion Server",
                                       "Perfil Impresora *",
                                       "Servidor Uno Muchos",
                                       "Servidor Uno Uno",
                                       "Sucursal Dependiente",
                                       "Terminal Cliente"};

// Adds three things to the base dialog test: a nearly empty settings table with a fixed working
// day, a pair of helpers that write and read a control by its name, and two queries over the
// stored and the requested names.
class IdaYVueltaTest : public PruebaDialogo {
protected:
    // The order counts: the base class prepares the environment, the rows are then changed
    // directly in the database, and the system date is refreshed last. A failed ASSERT here is
    // fatal, so the test body does not run on half-prepared data.
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        // The category grid is later touched at its row 1, which is expected to be POSTRES and to
        // produce the key "HFC POSTRES". Adding or renaming a category here can move that row.
        for (const char *categoria : {"BEBIDAS", "POSTRES"}) {
            producto(QString::fromLatin1(categoria), "COCINA");
        }
        // Gives each product its own code as category, leaving out code '0'. At least two rows
        // have to change, one for each product just created; fewer would mean the category grid
        // lacks the rows used later.
        ASSERT_GE(ConexionBD().comando("UPDATE PRODUCTOS SET Categoria = CodigoAB WHERE "
                                       "CodigoAB <> '0'"),
                  2);
        // Only the means of payment stay: the dialog edits them and never creates them.
        ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE NOT LIKE 'Medios de "
                                       "Pago%'"),
                  0);
        // The working day is a Friday, the happy hour's weekday 6.
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-08' WHERE "
                                       "NombreProducto = 'Registro de Control'"),
                  1);
        // The date row was just changed by direct SQL, so the refresh has to follow it. 2024-03-08
        // is a Friday, weekday 6 when Sunday counts as 1, which is why the loaders are expected to
        // ask for "Hora Feliz Dia 6".
        DAO_XX0100().RefrescarFechaSistema();
    }

    // Types the value where the operator types it; a switch is pressed when it must change.
    void poner(const char *nombre, const QString &valor)
    {
        // Rows without a control are filled in by the grid steps, so there is nothing to type and
        // no failure to report.
        if (!*nombre) {
            return;
        }
        QWidget *w = dialogo->findChild<QWidget *>(QString::fromLatin1(nombre));
        // A fatal assertion leaves only this helper, not the test that called it: the loop goes on
        // with the next key, and one run can report several missing controls.
        ASSERT_NE(w, nullptr) << nombre;
        // The first cast that succeeds decides how the value is entered. The helper that reads
        // controls back tries the types in the same order, and the two must stay in step so that a
        // widget is written and read through the same interface.
        if (auto *c = qobject_cast<QCheckBox *>(w)) {
            // A click toggles, so pressing a box that already has the wanted state would reverse
            // it. With "0" typed, a checked box is pressed once and an unchecked one is left
            // alone. A real click also emits clicked, which setChecked would not do.
            if (c->isChecked() != (valor == "1")) {
                c->click();
            }
        } else if (auto *o = qobject_cast<QRadioButton *>(w)) {
            // The typed value is not consulted: a radio button can only be chosen, so rows for
            // this kind of control must say "1".
            o->click();
        } else if (auto *v = qobject_cast<TextValidador *>(w)) {
            v->Text(valor);
        } else if (auto *l = qobject_cast<QLineEdit *>(w)) {
            l->setText(valor);
        } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
            t->setPlainText(valor);
        } else if (auto *f = qobject_cast<QDateEdit *>(w)) {
            // Expects yyyy-MM-dd. Text in another form gives an invalid date, which the editor
            // ignores, and the mismatch then appears in the checks after Apply.
            f->setDate(QDate::fromString(valor, Qt::ISODate));
        } else if (auto *l = qobject_cast<QComboBox *>(w)) {
            // On a combo box that is not editable this selects the entry with exactly this text
            // and changes nothing when there is none, so the value must be one the list offers,
            // such as "P2" for the invoice printer.
            l->setCurrentText(valor);
        } else {
            FAIL() << nombre << " is no control this test can type into";
        }
    }
    // What the control shows, in the form poner takes.
    QString mostrado(const char *nombre)
    {
        // A function that returns a value cannot use the fatal assertions, so a missing widget is
        // not reported here. The casts simply yield null on a null pointer, and control falls
        // through to the last return.
        QWidget *w = dialogo->findChild<QWidget *>(QString::fromLatin1(nombre));
        if (auto *c = qobject_cast<QCheckBox *>(w)) {
            return comoTexto(c->isChecked());
        }
        if (auto *o = qobject_cast<QRadioButton *>(w)) {
            return comoTexto(o->isChecked());
        }
        if (auto *v = qobject_cast<TextValidador *>(w)) {
            return v->Text();
        }
        if (auto *l = qobject_cast<QLineEdit *>(w)) {
            return l->text();
        }
        if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
            return t->toPlainText();
        }
        if (auto *f = qobject_cast<QDateEdit *>(w)) {
            // Gives back the yyyy-MM-dd form used for typing, so the same table text serves for
            // both directions although the database holds dd/MM/yyyy.
            return f->date().toString(Qt::ISODate);
        }
        if (auto *l = qobject_cast<QComboBox *>(w)) {
            return l->currentText();
        }
        // Reached for a missing widget as well as for an unsupported type. The text differs from
        // every typed value, so the comparison fails with a readable message.
        return QStringLiteral("(sin control)");
    }

    // The grids and lists, each with a value that is not what an empty table shows.
    void ponerFamilias()
    {
        // Tab numbers here are those used in the headings of the key table. Each block shows its
        // tab, and where needed the inner tab, before touching the cells, as an operator would.
        mostrarPestana(7);
        control<PestanasEnFilas>("sstabDescuentos")->setPestanaActual(1);
        QTableWidget *dias = grilla("msgHoraFelizDiaSemana");
        // Columns 1 and 2 hold the start and end hours of one weekday. Together they end up in one
        // row: 17 and 20 are stored as "17**20" under "Hora Feliz Dia 2", so grid row 1 stands for
        // day 2. That is not the working day, so the general range stays in force.
        for (const auto &[columna, hora] : {std::pair{1, "17"}, std::pair{2, "20"}}) {
            tocar::celda(dias, 1, columna);
            auto *horas = control<QComboBox>("cboHoraFeliz");
            horas->setCurrentText(hora);
            // Selecting an entry from code does not emit activated, which Qt reserves for a user's
            // choice. The signal is sent by hand so that the dialog reacts as if the hour had been
            // picked.
            emit horas->activated(horas->currentIndex());
        }
        // The percentage goes into the same weekday's row as the hours, but it is read back
        // through getValor, while the range comes through the other accessor.
        tocar::celda(dias, 1, 3);
        teclearEnter(caja("txtHoraFelizTabla"), "15");
        control<QTabWidget>("stbDescuentos")->setCurrentIndex(1);
        tocar::celda(grilla("msgHoraFelizCategorias"), 1, 0); // POSTRES
        // Pressed after the category has been marked. The test later expects the happy hour to be
        // active in the settings and the reopened button to offer the opposite action.
        control<QPushButton>("chkHoraFeliz")->click();

        mostrarPestana(3);
        control<PestanasEnFilas>("SSTabEstructuraFactura")->setPestanaActual(1);
        // Supplies the value for the plain key that has no control name, "Presentacion Productos
        // Cuenta"; this cell must stand for "Compuesto".
        tocar::celda(grilla("TablaPresentacionProdcutos2"), 1, 1);

        mostrarPestana(8);
        // Grid rows count from 0 and the stored names from 1, so row 2 becomes "Inventario3". The
        // text is typed in lower case on purpose of the check: "bar" is expected back as "BAR"
        // from the table, the stock list and the reopened grid.
        tocar::celda(grilla("msgTipoInv"), 2, 1);
        teclearEnter(caja("TxtInventario"), "bar");

        mostrarPestana(9);
        control<QPushButton>("Lblxc_0")->click();
        // The suffix 0 in the control name corresponds to the key "Impuesto1", the same shift by
        // one as in the stock list.
        caja("TxtImpuesto_0")->setText("IVA 19");
        caja("TxTax_0")->setText("19");

        mostrarPestana(10);
        tocar::celda(grilla("msgCortesias"), 0, 1);
        teclearEnter(caja("txtConceptoCortesia"), "invitados");

        mostrarPestana(11);
        QTableWidget *medios = grilla("FlexMediosDP");
        // The dialog edits existing means of payment, so row 2 must already be there; this is why
        // the fixture spares those rows when it empties the table. The loaded list is expected to
        // hold three entries, with the new name at index 2.
        tocar::celda(medios, 2, 1);
        QLineEdit *editor = caja("TxtMp");
        // Emptied first so that the cell ends up as exactly "Nequi", whatever text the editor held
        // when it opened.
        editor->clear();
        teclearEnter(editor, "Nequi");
        tocar::celda(medios, 2, 6);

        mostrarPestana(6);
        control<PestanasEnFilas>("SSTab2")->setPestanaActual(1);
        QTableWidget *areas = grilla("TablaAsignacionImpresoras");
        tocar::celda(areas, 0, 1);
        auto *impresoras = control<QComboBox>("cboImpres");
        // findText returns -1 when no entry matches, which would clear the selection, so a printer
        // named P2 has to be in the list. As with the hours, activated is emitted by hand because
        // a change made from code does not send it.
        impresoras->setCurrentIndex(impresoras->findText("P2"));
        emit impresoras->activated(impresoras->currentIndex());

        caja("txtPrecio_1")->setText("Mayorista");
        // Sixty characters without a space make a footer that is longer than a short line. Its key
        // family allows several numbered rows, yet the settings and the reopened box must both
        // give back one unbroken string of sixty.
        control<QPlainTextEdit>("TextPieFactura")->setPlainText(QString(60, 'p'));
        control<QPlainTextEdit>("TextEncabezadoFactura")->setPlainText("Bienvenidos");
        control<QPlainTextEdit>("TextPiePreCuenta")->setPlainText("Gracias");
        control<QPlainTextEdit>("TextEncabezadoPreCuenta")->setPlainText("Precuenta");
    }

    // Collects each stored name once, whatever the number of rows that share it. The order of a
    // QSet is arbitrary, so the list is sorted to keep failure messages the same from run to run.
    // An empty table gives an empty list.
    static QStringList nombresGuardados()
    {
        QSet<QString> nombres;
        Recordset rs = ConexionBD().Query("SELECT NOMBRE FROM XX0100");
        for (; !rs.eof(); rs.MoveNext()) {
            nombres << rs.texto("NOMBRE");
        }
        QStringList r(nombres.begin(), nombres.end());
        r.sort();
        return r;
    }
    // What the two loaders read, as they read it at start-up.
    static QStringList lecturasDeLosCargadores()
    {
        TablaXX0100 tabla(DAO_XX0100().getAllRs());
        QStringList lecturas;
        // Starts recording before either loader runs: from here on, each name requested from the
        // table is added to the list. Names requested earlier would be lost.
        tabla.anotarLecturas(&lecturas);
        // The loaded values go into a local object that is dropped at the end, separate from the
        // settings the test compares; this helper is only interested in the names.
        Configuracion c;
        CargaConfiguracion carga(tabla, c);
        // The date must be the one the fixture writes as working day. It selects the weekday key,
        // so changing it in one place means changing it in the other and in the first entry of the
        // families too.
        carga.primerGrupo(QStringLiteral("2024-03-08"));
        // The second loader receives the printer step as a callback: it hands over the rows by
        // area and gets the assembled printer table in return.
        carga.segundoGrupo([](const QList<FilaImpresoraArea> &filas) {
            return imprimir().ArmarTablaImpresoras(filas);
        });
        // The table object was created before the list and therefore outlives it. Detaching the
        // recorder ensures it does not keep a pointer to a list that is gone.
        tabla.anotarLecturas(nullptr);
        // A name may be requested more than once. Repeats have to go because the test compares the
        // remaining names with a list in which each occurs once.
        lecturas.removeDuplicates();
        return lecturas;
    }
};

// All keys share one dialog and one Apply, so the values have to be compatible: a switch that
// cleared or disabled another field would break that other key's checks. Most checks use EXPECT,
// so a single run shows every key that went wrong; ASSERT guards only the list sizes.
TEST_F(IdaYVueltaTest, CadaClaveEscritaSeLeeYVuelveAlControlComoSeTecleo)
{
    abrir();
    for (const Clave &c : kClaves) {
        poner(c.control, QString::fromUtf8(c.tecleado));
    }
    // Comes after the plain controls and before Apply, since it also sets the one plain key that
    // has no control of its own.
    ponerFamilias();

    aplicar();

    // What the table holds, and what its reader gives.
    for (const Clave &c : kClaves) {
        // Adds the key to any failure inside this iteration; without it the messages would show
        // two texts and not say which row they belong to.
        SCOPED_TRACE(c.clave);
        const QString guardado = QString::fromUtf8(c.guardado);
        if (guardado == "VISIBLE") {
            EXPECT_TRUE(DAO_XX0100().EsVisible(QString::fromUtf8(c.clave)));
        } else {
            EXPECT_EQ(valor(QString::fromUtf8(c.clave)), guardado);
        }
        if (c.leer) {
            // The stored numbers 40 and 70 are expected from their readers as 41 and 71, the next
            // ones to use. The reopened dialog must still show 40 and 70, so asking for the next
            // number must not change the stored one.
            EXPECT_EQ(c.leer(), QString::fromUtf8(c.leido));
        }
    }
    // Checks the rows filled through grids, which the key table does not cover. Some are read from
    // the table, some through the settings and some both ways, so an error in saving can be told
    // from an error in loading.
    EXPECT_EQ(valor("Hora Feliz Dia 2"), "17**20");
    EXPECT_EQ(DAO_XX0100().getValor("Hora Feliz Dia 2", QString()), "15");
    EXPECT_EQ(valor("HFC POSTRES"), "Aplica");
    EXPECT_TRUE(cfg().cfgHoraFelizActiva);
    EXPECT_EQ(DAO_XX0100().getListaCategoriaInventario(), QStringList{"BAR"});
    EXPECT_EQ(valor("Inventario3"), "BAR");
    EXPECT_EQ(valor("Impuesto1"), "IVA 19");
    EXPECT_EQ(cfg().cfgConceptosCortesias.value(0), "INVITADOS");
    // Fatal because the next line uses at(2), which is not allowed on a shorter list. The value()
    // calls nearby return an empty default instead and need no such guard.
    ASSERT_EQ(cfg().cfgMediosPago.size(), 3);
    EXPECT_EQ(cfg().cfgMediosPago.at(2).descripcion, "Nequi");
    ASSERT_EQ(cfg().cfgTablaImpresoras.size(), 1);
    EXPECT_EQ(cfg().cfgListasPrecios.value(1), "Mayorista");
    EXPECT_EQ(cfg().cfgPieDeFactura, QString(60, 'p'));
    EXPECT_EQ(cfg().cfgEncabezadoDePreFactura, "Precuenta");

    // Every key written is in the tables above, and every one of them was written.
    QStringList sinFila;
    QSet<QString> planas;
    for (const Clave &c : kClaves) {
        planas << QString::fromUtf8(c.clave);
    }
    // Taken once and used for both directions of the comparison. The fixture left only the means
    // of payment in the table, and a family pattern covers those, so any other name here was
    // written during the test.
    const QStringList escritas = nombresGuardados();
    for (const QString &nombre : escritas) {
        bool deFamilia = false;
        for (const Familia &f : kFamilias) {
            deFamilia = deFamilia ||
                        QRegularExpression(QString::fromUtf8(f.patron)).match(nombre).hasMatch();
        }
        // Unknown names are gathered and not reported one by one, so a failure prints the complete
        // list of keys that need a row or a pattern.
        if (!deFamilia && !planas.contains(nombre)) {
            sinFila << nombre;
        }
    }
    EXPECT_THAT(sinFila, ::testing::IsEmpty()) << "written keys the table does not list";
    for (const QString &clave : planas) {
        EXPECT_TRUE(escritas.contains(clave)) << clave.toStdString() << " was not written";
    }

    // The loaders read every key the table gives them, and nothing else of this dialog.
    const QStringList lecturas = lecturasDeLosCargadores();
    for (const Clave &c : kClaves) {
        // Rows with another reader, or with none, make no claim about the loaders, so they are
        // passed over here.
        if (c.lector == Lector::Cargador) {
            EXPECT_TRUE(lecturas.contains(QString::fromUtf8(c.clave))) << c.clave;
        }
    }
    QStringList leidasDeFamilias;
    for (const Familia &f : kFamilias) {
        // An empty reading name marks a family that the loaders do not ask for. The others must
        // appear literally as recorded and are kept to be excluded from the next comparison.
        if (*f.lectura) {
            EXPECT_TRUE(lecturas.contains(QString::fromUtf8(f.lectura))) << f.lectura;
            leidasDeFamilias << QString::fromUtf8(f.lectura);
        }
    }
    QStringList ajenas;
    for (const QString &leida : lecturas) {
        // What remains after removing the plain keys and the family names is what the loaders take
        // from elsewhere. Both tests are exact, so a recorded "Cortesia*" is excluded by the same
        // text in the family table and not by its pattern.
        if (!planas.contains(leida) && !leidasDeFamilias.contains(leida)) {
            ajenas << leida;
        }
    }
    ajenas.sort();
    // The constant cannot be sorted in place, hence the copy. Both sides are sorted because the
    // loaders' reading order is irrelevant; equality then fails for a newly read key as well as
    // for one the loaders stopped reading.
    QStringList esperadas = kDeOtrasPantallas;
    esperadas.sort();
    EXPECT_EQ(ajenas, esperadas) << "keys the loaders read that this dialog does not write";

    // Reopened, every control shows what was typed.
    abrir();
    for (const Clave &c : kClaves) {
        if (*c.control) {
            // Compares with the typed text and not with the stored one, which proves the
            // conversion back: "12.5" must show as "12,5" and "15/06/2021" as 2021-06-15.
            EXPECT_EQ(mostrado(c.control), QString::fromUtf8(c.tecleado)) << c.control;
        }
    }
    // The grids and boxes filled outside the key table are checked at the same rows and columns
    // where they were typed. Stock lists and courtesy concepts are expected in capitals, as they
    // were stored.
    EXPECT_EQ(texto(grilla("msgHoraFelizDiaSemana"), 1, 3), "15");
    EXPECT_EQ(texto(grilla("msgTipoInv"), 2, 1), "BAR");
    EXPECT_EQ(mostrado("TxtImpuesto_0"), "IVA 19");
    EXPECT_EQ(texto(grilla("msgCortesias"), 0, 1), "INVITADOS");
    EXPECT_EQ(texto(grilla("FlexMediosDP"), 2, 1), "Nequi");
    EXPECT_EQ(mostrado("txtPrecio_1"), "Mayorista");
    EXPECT_EQ(mostrado("TextPieFactura"), QString(60, 'p'));
    // The button's text names what the next press would do, so an offer to disable means the happy
    // hour was loaded as enabled.
    EXPECT_EQ(control<QPushButton>("chkHoraFeliz")->text(), "Deshabilitar Hora Feliz");
}

} // namespace
