#pragma once

#include "ImpresoraCategoria.h"
#include "MedioPago.h"
#include "RegimenTributario.h"

#include "platform/PrinterProfile.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The process-wide settings values, named as their keys with the prefix "cfg". They live in one
// object so that a test can start from a fresh snapshot (reset) and a settings screen that saves
// can reload them. Loaded from the settings table by DAO_XX0100::VariablesEntorno (first group)
// and DAO_XX0100::VariablesEntorno2 (second group); the comment after each value names its key
// and, where it is not empty, 0 or off, the value it takes when the row is missing or unusable.
//
// Flags: "flag 1" is on exactly when the stored text is "1"; "flag Aplica" exactly when it is
// "Aplica"; "flag unless 0" is off exactly when it is "0" (so on when the row is missing).
class Configuracion {
public:
    // Every value empty, 0 or off, as before the first load.
    void reset() { *this = Configuracion(); }

    // ---- First group (VariablesEntorno) ----
    int cfgModoFuncionamiento = 0;          // "Modo Funcionamiento", 32-bit, default 0
    QString cfgNombreRepresentanteLegal;    // "Nombre Representante Legal"
    QString cfgApellido1RepresentanteLegal; // "Apellido 1 Representante Legal"
    QString cfgApellido2RepresentanteLegal; // "Apellido 2 Representante Legal"
    QString cfgNombreEstablecimiento;       // "Nombre Establecimiento"
    QString cfgActividadEconomica;          // "Actividad Economica"
    QString cfgNit;                         // "Nit"
    QString cfgFacturaPrefijo;              // "Factura Prefijo"
    QString cfgNumeroIdentificacion;        // "Numero Identificacion"
    QString cfgResolucionDianFacturacion;   // "Resolucion Dian Facturacion"
    QString cfgResolucionDianFecha;         // "Resolucion Dian Fecha"
    QString cfgFacturaInicial;              // "Factura Inicial"
    QString cfgFacturaFinal;                // "Factura Final"
    QString cfgRegimen;                     // "Regimen": "Comun" or "Simplificado"
    QString cfgCodigoActividadEconomica;    // "Codigo Actividad Economica"
    QString cfgDireccion;                   // "Direccion"
    QString cfgTelefono1;                   // "Telefono 1"
    QString cfgTelefono2;                   // "Telefono 2"
    QString cfgIva;                         // "Iva"
    QString cfgClaveInstalacion;            // "Clave": the installation code
    QString cfgImprimirAlGrabar;            // "Imprimir al grabar" ("Aplica")

    // The working date: the date of the control row of the day journal. Its text is ISO
    // "yyyy-MM-dd" for the whole run (after the first load and after every refresh), the form
    // in which dates are stored; empty, with FechaTrabajo invalid, when the journal has no
    // control row.
    QDate FechaTrabajo;
    QString FechaTrabajoTexto;

    QString cfgClave;                     // "Clave", read as a plain setting
    QString cfgCodigoSucursalesYAgencias; // "Codigo Sucursales y Agencias"
    QString cfgNombreSincronizador;       // "Nombre Sincronizador"
    QString cfgDireccionTeamViewer;       // "Direccion TeamViewer": DESCRIPCION + VR
    QString cfgDireccionWamp;             // "Direccion Wamp": DESCRIPCION + VR
    bool cfgTerminalCliente = false;      // "Terminal Cliente", flag 1
    bool cfgServidorUnoUno = false;       // "Servidor Uno Uno", flag 1
    bool cfgServidorUnoMuchos = false;    // "Servidor Uno Muchos", flag 1
    bool cfgSucursalDependiente = false;  // "Sucursal Dependiente", flag 1
    QString cfgCodigoServidor;            // "Codigo Servidor"
    // The six price list names ("Precio0" ... rows), elements 0 to 5.
    QStringList cfgListasPrecios;

    // ---- Second group (VariablesEntorno2) ----
    bool cfgPreguntarCopiaFactura = false;    // flag 1
    int cfgNumeroCopiasFacturas = 0;          // whole number, default 1
    bool cfgValePromocion = false;            // flag 1
    QString cfgImprimirComanda;               // "Impresora" or "Pantalla"
    bool cfgImprimirComandaMostrador = false; // flag 1
    QString cfgImprimirFacturaEn;             // device name
    QString cfgMarcaImpresora;
    QString cfgImprimirRemisionEn;
    QString cfgImprimirComandaEn;                 // device name
    bool cfgAbrirCajonPorPagoEfectivo = false;    // flag 1
    bool cfgClaveAdicional = false;               // flag 1
    bool cfgImprimirReciboDePago = false;         // flag 1
    bool cfgRegistroDeComandasAbierto = false;    // flag 1
    bool cfgAsignarClienteTodasCuentas = false;   // flag 1
    bool cfgDatoFacturaClienteNombre = false;     // flag Aplica
    bool cfgDatoFacturaClienteDireccion = false;  // flag Aplica
    bool cfgDatoFacturaClienteTelefono = false;   // flag Aplica
    bool cfgDatoFacturaClienteCedula = false;     // flag Aplica
    bool cfgDatoFacturaEmpleadoNombre = false;    // flag Aplica
    bool cfgDatoFacturaEmpleadoDireccion = false; // flag Aplica
    bool cfgDatoFacturaEmpleadoTelefono = false;  // flag Aplica
    bool cfgDatoFacturaEmpleadoCedula = false;    // flag Aplica
    bool cfgNumeroMesaFactura = false;            // flag 1
    QString cfgTamanoDeFactura;                   // "Tamaño de Factura"
    QString cfgNombreFacturaNoCerrada;     // empty: "Pre Factura" ("Comun") / "Pre Boleto Fiscal"
    QString cfgNombreFacturaCerrada;       // empty: "Factura" ("Comun") / "Boleto Fiscal"
    QString cfgTituloDelVendedor;          // empty: "Mesero"
    int cfgServicio = 0;                   // whole number, default 0
    bool cfgPropina = false;               // flag Aplica
    bool cfgOpcionPropina5y10 = false;     // "Opcion Propina 5% y 10%", flag 1
    bool cfgPropinaAntesImprimir = false;  // flag 1
    bool cfgPropinaMostrador = false;      // flag 1
    bool cfgRedondearValores = false;      // flag unless 0
    int cfgLimiteColumnasCategoria = 0;    // whole number, default 0
    int cfgLimiteFilasCategoria = 0;       // whole number, default 0
    int cfgLimiteColumnasProductos = 0;    // whole number, default 0
    int cfgLimiteFilasProductos = 0;       // whole number, default 0
    bool cfgImprimirCierrePublico = false; // flag 1; shown and stored, read by nothing
    bool cfgImprimirConsolidadoCierre = false; // flag 1 (this and the next 23)
    bool cfgImprimirConsolidadoCierreProductos = false;
    bool cfgImprimirConsolidadoCierreCategorias = false;
    bool cfgImprimirConsolidadoCierreCategoriasDescuentos = false;
    bool cfgImprimirConsolidadoCierreCategoriasImpuestos = false;
    bool cfgImprimirConsolidadoCierreNegocio = false;
    bool cfgImprimirConsolidadoCierreNegocioDescuentos = false;
    bool cfgImprimirConsolidadoCierreNegocioImpuestos = false;
    bool cfgImprimirConsolidadoComprasProveedores = false;
    bool cfgImprimirConsolidadoCierreCompras = false;
    bool cfgImprimirConsolidadoCierreTerceros = false;
    bool cfgImprimirConsolidadoCierreMedios = false;
    bool cfgImprimirConsolidadoCierreTraslados = false;
    bool cfgImprimirConsolidadoCierreMesa = false;
    bool cfgImprimirCuadreCaja = false;
    bool cfgImprimirRelacionFacturas = false;
    bool cfgImprimirVentaAcompanamientos = false;
    bool cfgImprimirVentasLinea = false;
    bool cfgAgrupaVentasLinea = false;
    bool cfgAgrupacionReporteFacturasMesa = false;
    bool cfgLiquidarComisionCierre = false;
    bool cfgJustificacionReversiones = false;
    bool cfgCierreParcial = false;
    bool cfgImprimirAnulacionesCierre = false;
    bool cfgRegistroCompletoInventario = false;        // flag 1
    bool cfgManejoInventarioSinPresentaciones = false; // flag 1
    bool cfgNoComandaInventarioNegativo = false;       // flag 1
    bool cfgCierreSaldoNegativo = false;               // flag 1; loaded, acted on by nothing
    bool cfgActualizarSaldoEntrega = false;            // flag Aplica
    // Today's happy hour, for the working date held when the second group loads.
    QString cfgHoraFelizInicio; // "HH:mm:ss"
    QString cfgHoraFelizFin;    // "HH:mm:ss"
    double cfgHoraFelizDescuento = 0;
    bool cfgHoraFelizActiva = false;   // VISIBLE of "Hora Feliz Aplica A": the happy hour is on
    QString cfgHoraFelizAplicaA;       // "Hora Feliz Aplica A": what the happy hour covers
    QString cfgPieDeFactura;           // long text
    QString cfgEncabezadoDeFactura;    // long text
    QString cfgPieDePreFactura;        // long text
    QString cfgEncabezadoDePreFactura; // long text
    bool cfgImprimieLeyendaPropinaCuentaNoCerrada = false; // flag 1
    bool cfgImprimieLeyendaPropinaCuenta = false;          // flag 1
    bool cfgImprimieEspacioClienteCuentaNoCerrada = false; // flag 1
    bool cfgImprimieEspacioClienteCuenta = false;          // flag 1
    bool cfgHoraFactura = false;                           // flag 1
    bool cfgPermanenciaFactura = false;                    // flag 1
    bool cfgPersonasFactura = false;                       // flag 1
    bool cfgNombreMeseroFactura = false;                   // flag 1
    bool cfgImprimirCopiaComandaRespaldo = false;          // flag 1
    bool cfgDescuento = false;                             // flag Aplica
    double cfgValorDescuento = 0;                          // amount, default 0
    // The active means of payment, in code order.
    QList<MedioPago> cfgMediosPago;
    bool cfgPreferenciasAutomaticas = false;        // flag 1
    bool cfgAgruparProductosComanda = false;        // flag 1; loaded, acted on by nothing
    bool cfgValeAnulacionComandas = false;          // flag 1
    bool cfgDespacharComandasSinValidacion = false; // flag 1
    bool cfgAsignarVentasAEmpleado = false;         // flag 1
    bool cfgAsignaVentaMostrador = false;           // flag 1
    bool cfgAsignaRecomendador = false;             // flag 1
    bool cfgNumeroPersonasComanda = false;          // flag unless 0
    bool cfgFacturacionDecimales = false;           // flag 1
    bool cfgComandaCodigos = false;                 // flag 1
    int cfgNumeroDeComandas = 0;                    // whole number, default 0
    bool cfgResaltarTotalCuenta = false;            // "ResaltarTotal Cuenta", flag 1
    QString cfgPresentacionProductosCuenta;         // "Simple" or "Compuesto"
    bool cfgAgruparProductosCuenta = false;         // flag Aplica
    bool cfgImprimirTurno = false;                  // flag 1
    bool cfgFacturacionLocalizador = false;         // flag 1
    // The printer of each preparation area ("IMPRIME " rows).
    QList<ImpresoraCategoria> cfgTablaImpresoras;
    bool cfgComandaTablet = false;        // flag 1
    bool cfgComandaMesaVariable = false;  // flag 1
    bool cfgComandaSoloMostrador = false; // flag 1
    bool cfgMedioPagoPreCuenta = false;   // flag 1
    bool cfgCantidadBascula = false;      // flag 1
    double cfgValorDomicilio = 0;         // amount, default 3000
    QString cfgConceptoDomicilio;         // empty: "Domicilio"
    int cfgDigitosGrupoInv = 0;           // whole number, default 1
    int cfgDigitosSubGrupoInv = 0;        // whole number, default 1
    int cfgDigitosCategoriaInv = 0;       // whole number, default 1
    int cfgDigitosSubCategoriaInv = 0;    // whole number, default 1
    int cfgDigitosCodigoInv = 0;          // whole number, default 4
    // Group + subgroup + category + subcategory digits of inventory codes (each default 1).
    int cfgDigitosPrefijoInv = 0;
    bool cfgNumeracionServer = false;               // flag 1
    bool cfgNumeracionCuentasAbiertas = false;      // flag 1
    bool cfgImprimirNotificacionesCompras = false;  // flag 1
    bool cfgImprimirNotificacionesEgresos = false;  // flag 1
    bool cfgImprimirNotificacionesCxPg = false;     // flag 1
    bool cfgImprimirNotificacionesCreditos = false; // flag 1
    bool cfgEmailCorreccionComandas = false;        // flag 1
    bool cfgEmailEntregaDeCaja = false;             // flag 1
    bool cfgEmailReversionFacturas = false;         // flag 1
    bool cfgEmailCreditos = false;                  // flag 1; loaded, acted on by nothing
    bool cfgFechaPagoCreditoVentas = false;         // flag 1
    bool cfgCupoCrediticioClientes = false;         // flag 1
    // The courtesy concepts ("Cortesia" + n rows) in the order of their numbers; the three
    // concepts of a new installation when none is stored.
    QStringList cfgConceptosCortesias;
    // The VISIBLE flag of each business and resolution line the documents print (the header's
    // establishment lines, the foot's regime and invoice resolution lines): on exactly when the
    // row of that key is marked visible.
    bool cfgVisibleNombreEstablecimiento = false;     // "Nombre Establecimiento"
    bool cfgVisibleActividadEconomica = false;        // "Actividad Economica"
    bool cfgVisibleCodigoActividadEconomica = false;  // "Codigo Actividad Economica"
    bool cfgVisibleNumeroIdentificacion = false;      // "Numero Identificacion"
    bool cfgVisibleNombreRepresentanteLegal = false;  // "Nombre Representante Legal"
    bool cfgVisibleDireccion = false;                 // "Direccion"
    bool cfgVisibleTelefono1 = false;                 // "Telefono 1"
    bool cfgVisibleRegimen = false;                   // "Regimen"
    bool cfgVisibleResolucionDianFacturacion = false; // "Resolucion Dian Facturacion"
    bool cfgVisibleResolucionDianFecha = false;       // "Resolucion Dian Fecha"
    bool cfgVisibleFacturaInicial = false;            // "Factura Inicial"
    // The profile of each printer that has one ("Perfil Impresora " + device name rows), by the
    // case-folded device name, as the table's keys compare.
    QHash<QString, platform::PrinterProfile> cfgPerfilesImpresora;

    // Whether the establishment is of the common regime ("Regimen" exactly "Comun"): the taxes
    // of the sales, the withholdings, the tax a purchase recovers and the sales tax of the books.
    [[nodiscard]] bool esRegimenComun() const
    {
        return RegimenTributario::esComunEstablecimiento(cfgRegimen);
    }

    // The profile the printer of that device name prints in: its stored one, else the default.
    [[nodiscard]] platform::PrinterProfile perfilImpresora(const QString &dispositivo) const
    {
        return cfgPerfilesImpresora.value(dispositivo.toCaseFolded());
    }
};

// The one instance of the running program.
Configuracion &cfg();
