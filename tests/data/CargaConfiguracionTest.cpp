/*
 * Checks how the loaders of DAO_XX0100 turn the text rows of the XX0100 table into the typed
 * fields of the shared cfg() object. Tables of member pointers pair a row's key with its field, so
 * one loop can write the rows, run a loader and compare the fields. VariablesEntorno and
 * VariablesEntorno2 load one group of settings each, and VariablesEntornoCompleto loads both. The
 * working date comes from elsewhere, a control row in COMANDAS. Since cfg() outlives a single
 * load, tests empty the table between rounds or dirty the fields first.
 */
#include "data/CargaConfiguracion.h"
#include "data/Configuracion.h"

#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <limits>
#include <optional>

using ::testing::ElementsAre;

namespace {

// Every settings value with its key and kind, as the settings are documented: the loaders must
// agree with this table key by key.
enum class Tipo { Bandera1, BanderaAplica, BanderaSalvo0 };
// The kind decides which text turns the flag on: Bandera1 needs "1", BanderaAplica needs "Aplica"
// with that capital, and BanderaSalvo0 is on for whatever is not "0", a missing row included.
struct Bandera {
    const char *clave;
    bool Configuracion::*valor;
    Tipo tipo;
};
// The member pointer is applied as cfg().*valor, so a loop can reach a field without naming it.
struct Texto {
    const char *clave;
    QString Configuracion::*valor;
};
// porDefecto is expected when the row is missing, is not a number or does not fit in the given
// bits. The text "40000" is a value for a 32-bit entry and gives the default for a 16-bit one,
// whose maximum is 32767.
struct Entero {
    const char *clave;
    int Configuracion::*valor;
    int porDefecto;
    int bits;
};
// Amounts keep their decimals, unlike Entero; porDefecto stands in for a missing or unusable text.
struct Monto {
    const char *clave;
    double Configuracion::*valor;
    double porDefecto;
};

// A new boolean setting needs its entry here, with the right kind. With the wrong kind,
// CadaBanderaSeEnciendeSoloConSuTexto fails on that key, and with no entry no loop looks at the
// field.
const Bandera kBanderas[] = {
    {"Terminal Cliente", &Configuracion::cfgTerminalCliente, Tipo::Bandera1},
    {"Servidor Uno Uno", &Configuracion::cfgServidorUnoUno, Tipo::Bandera1},
    {"Servidor Uno Muchos", &Configuracion::cfgServidorUnoMuchos, Tipo::Bandera1},
    {"Sucursal Dependiente", &Configuracion::cfgSucursalDependiente, Tipo::Bandera1},
    {"Preguntar Copia Factura", &Configuracion::cfgPreguntarCopiaFactura, Tipo::Bandera1},
    {"Vale Promocion", &Configuracion::cfgValePromocion, Tipo::Bandera1},
    {"Imprimir Comanda Mostrador", &Configuracion::cfgImprimirComandaMostrador, Tipo::Bandera1},
    {"Abrir Cajon Por Pago Efectivo", &Configuracion::cfgAbrirCajonPorPagoEfectivo, Tipo::Bandera1},
    {"Clave Adicional", &Configuracion::cfgClaveAdicional, Tipo::Bandera1},
    {"Imprimir Recibo de Pago", &Configuracion::cfgImprimirReciboDePago, Tipo::Bandera1},
    {"Registro de comandas abierto", &Configuracion::cfgRegistroDeComandasAbierto, Tipo::Bandera1},
    {"Dato Factura Cliente Nombre", &Configuracion::cfgDatoFacturaClienteNombre,
     Tipo::BanderaAplica},
    {"Dato Factura Cliente Direccion", &Configuracion::cfgDatoFacturaClienteDireccion,
     Tipo::BanderaAplica},
    {"Dato Factura Cliente Telefono", &Configuracion::cfgDatoFacturaClienteTelefono,
     Tipo::BanderaAplica},
    {"Dato Factura Cliente Cedula", &Configuracion::cfgDatoFacturaClienteCedula,
     Tipo::BanderaAplica},
    {"Dato Factura Empleado Nombre", &Configuracion::cfgDatoFacturaEmpleadoNombre,
     Tipo::BanderaAplica},
    {"Dato Factura Empleado Direccion", &Configuracion::cfgDatoFacturaEmpleadoDireccion,
     Tipo::BanderaAplica},
    {"Dato Factura Empleado Telefono", &Configuracion::cfgDatoFacturaEmpleadoTelefono,
     Tipo::BanderaAplica},
    {"Dato Factura Empleado Cedula", &Configuracion::cfgDatoFacturaEmpleadoCedula,
     Tipo::BanderaAplica},
    {"Numero Mesa Factura", &Configuracion::cfgNumeroMesaFactura, Tipo::Bandera1},
    {"Propina", &Configuracion::cfgPropina, Tipo::BanderaAplica},
    {"Opcion Propina 5% y 10%", &Configuracion::cfgOpcionPropina5y10, Tipo::Bandera1},
    {"Propina Antes Imprimir", &Configuracion::cfgPropinaAntesImprimir, Tipo::Bandera1},
    {"Propina Mostrador", &Configuracion::cfgPropinaMostrador, Tipo::Bandera1},
    {"Redondear Valores", &Configuracion::cfgRedondearValores, Tipo::BanderaSalvo0},
    {"Imprimir Consolidado Cierre", &Configuracion::cfgImprimirConsolidadoCierre, Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Productos", &Configuracion::cfgImprimirConsolidadoCierreProductos,
     Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Categorias",
     &Configuracion::cfgImprimirConsolidadoCierreCategorias, Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Categorias Descuentos",
     &Configuracion::cfgImprimirConsolidadoCierreCategoriasDescuentos, Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Categorias Impuestos",
     &Configuracion::cfgImprimirConsolidadoCierreCategoriasImpuestos, Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Negocio", &Configuracion::cfgImprimirConsolidadoCierreNegocio,
     Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Negocio Descuentos",
     &Configuracion::cfgImprimirConsolidadoCierreNegocioDescuentos, Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Negocio Impuestos",
     &Configuracion::cfgImprimirConsolidadoCierreNegocioImpuestos, Tipo::Bandera1},
    {"Imprimir Consolidado Compras Proveedores",
     &Configuracion::cfgImprimirConsolidadoComprasProveedores, Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Compras", &Configuracion::cfgImprimirConsolidadoCierreCompras,
     Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Terceros", &Configuracion::cfgImprimirConsolidadoCierreTerceros,
     Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Medios", &Configuracion::cfgImprimirConsolidadoCierreMedios,
     Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Traslados", &Configuracion::cfgImprimirConsolidadoCierreTraslados,
     Tipo::Bandera1},
    {"Imprimir Consolidado Cierre Mesa", &Configuracion::cfgImprimirConsolidadoCierreMesa,
     Tipo::Bandera1},
    {"Imprimir Cuadre Caja", &Configuracion::cfgImprimirCuadreCaja, Tipo::Bandera1},
    {"Imprimir Relacion Facturas", &Configuracion::cfgImprimirRelacionFacturas, Tipo::Bandera1},
    {"Imprimir Venta Acompanamientos", &Configuracion::cfgImprimirVentaAcompanamientos,
     Tipo::Bandera1},
    {"Imprimir Ventas Linea", &Configuracion::cfgImprimirVentasLinea, Tipo::Bandera1},
    {"Agrupa Ventas Linea", &Configuracion::cfgAgrupaVentasLinea, Tipo::Bandera1},
    {"Agrupacion Reporte Facturas Mesa", &Configuracion::cfgAgrupacionReporteFacturasMesa,
     Tipo::Bandera1},
    {"Liquidar Comision Cierre", &Configuracion::cfgLiquidarComisionCierre, Tipo::Bandera1},
    {"Justificacion Reversiones", &Configuracion::cfgJustificacionReversiones, Tipo::Bandera1},
    {"Cierre Parcial", &Configuracion::cfgCierreParcial, Tipo::Bandera1},
    {"Imprimir Anulaciones Cierre", &Configuracion::cfgImprimirAnulacionesCierre, Tipo::Bandera1},
    {"Registro Completo Inventario", &Configuracion::cfgRegistroCompletoInventario, Tipo::Bandera1},
    {"Manejo Inventario Sin Presentaciones", &Configuracion::cfgManejoInventarioSinPresentaciones,
     Tipo::Bandera1},
    {"No Comanda Inventario Negativo", &Configuracion::cfgNoComandaInventarioNegativo,
     Tipo::Bandera1},
    {"Actualizar Saldo Entrega", &Configuracion::cfgActualizarSaldoEntrega, Tipo::BanderaAplica},
    {"Imprimie Leyenda Propina Cuenta No Cerrada",
     &Configuracion::cfgImprimieLeyendaPropinaCuentaNoCerrada, Tipo::Bandera1},
    {"Imprimie Leyenda Propina Cuenta", &Configuracion::cfgImprimieLeyendaPropinaCuenta,
     Tipo::Bandera1},
    {"Imprimie Espacio Cliente Cuenta No Cerrada",
     &Configuracion::cfgImprimieEspacioClienteCuentaNoCerrada, Tipo::Bandera1},
    {"Imprimie Espacio Cliente Cuenta", &Configuracion::cfgImprimieEspacioClienteCuenta,
     Tipo::Bandera1},
    {"Hora Factura", &Configuracion::cfgHoraFactura, Tipo::Bandera1},
    {"Permanencia Factura", &Configuracion::cfgPermanenciaFactura, Tipo::Bandera1},
    {"Personas Factura", &Configuracion::cfgPersonasFactura, Tipo::Bandera1},
    {"Nombre Mesero Factura", &Configuracion::cfgNombreMeseroFactura, Tipo::Bandera1},
    {"Imprimir Copia Comanda Respaldo", &Configuracion::cfgImprimirCopiaComandaRespaldo,
     Tipo::Bandera1},
    {"Descuento", &Configuracion::cfgDescuento, Tipo::BanderaAplica},
    {"Preferencias automaticas", &Configuracion::cfgPreferenciasAutomaticas, Tipo::Bandera1},
    {"Vale Anulacion Comandas", &Configuracion::cfgValeAnulacionComandas, Tipo::Bandera1},
    {"Despachar Comandas Sin Validacion", &Configuracion::cfgDespacharComandasSinValidacion,
     Tipo::Bandera1},
    {"Asignar Ventas A Empleado", &Configuracion::cfgAsignarVentasAEmpleado, Tipo::Bandera1},
    {"Asigna Venta Mostrador", &Configuracion::cfgAsignaVentaMostrador, Tipo::Bandera1},
    {"Asigna Recomendador", &Configuracion::cfgAsignaRecomendador, Tipo::Bandera1},
    {"Numero Personas Comanda", &Configuracion::cfgNumeroPersonasComanda, Tipo::BanderaSalvo0},
    {"Facturacion Decimales", &Configuracion::cfgFacturacionDecimales, Tipo::Bandera1},
    {"Comanda Codigos", &Configuracion::cfgComandaCodigos, Tipo::Bandera1},
    {"ResaltarTotal Cuenta", &Configuracion::cfgResaltarTotalCuenta, Tipo::Bandera1},
    {"Agrupar Productos Cuenta", &Configuracion::cfgAgruparProductosCuenta, Tipo::BanderaAplica},
    {"Imprimir Turno", &Configuracion::cfgImprimirTurno, Tipo::Bandera1},
    {"Facturacion Localizador", &Configuracion::cfgFacturacionLocalizador, Tipo::Bandera1},
    {"Comanda Tablet", &Configuracion::cfgComandaTablet, Tipo::Bandera1},
    {"Comanda Mesa Variable", &Configuracion::cfgComandaMesaVariable, Tipo::Bandera1},
    {"Comanda solo mostrador", &Configuracion::cfgComandaSoloMostrador, Tipo::Bandera1},
    {"Medio Pago PreCuenta", &Configuracion::cfgMedioPagoPreCuenta, Tipo::Bandera1},
    {"Cantidad Bascula", &Configuracion::cfgCantidadBascula, Tipo::Bandera1},
    {"Numeracion Server", &Configuracion::cfgNumeracionServer, Tipo::Bandera1},
    {"Numeracion Cuentas Abiertas", &Configuracion::cfgNumeracionCuentasAbiertas, Tipo::Bandera1},
    {"Imprimir Notificaciones Compras", &Configuracion::cfgImprimirNotificacionesCompras,
     Tipo::Bandera1},
    {"Imprimir Notificaciones Egresos", &Configuracion::cfgImprimirNotificacionesEgresos,
     Tipo::Bandera1},
    {"Imprimir Notificaciones CxPg", &Configuracion::cfgImprimirNotificacionesCxPg, Tipo::Bandera1},
    {"Imprimir Notificaciones Creditos", &Configuracion::cfgImprimirNotificacionesCreditos,
     Tipo::Bandera1},
    {"Email Correccion Comandas", &Configuracion::cfgEmailCorreccionComandas, Tipo::Bandera1},
    {"Email Entrega de Caja", &Configuracion::cfgEmailEntregaDeCaja, Tipo::Bandera1},
    {"Email Reversion Facturas", &Configuracion::cfgEmailReversionFacturas, Tipo::Bandera1},
    {"Fecha Pago Credito Ventas", &Configuracion::cfgFechaPagoCreditoVentas, Tipo::Bandera1},
    {"Cupo Crediticio Clientes", &Configuracion::cfgCupoCrediticioClientes, Tipo::Bandera1},
};
// "Clave" is listed twice on purpose of the check: one row has to reach both cfgClaveInstalacion
// and cfgClave. A test that inserts rows from this table must therefore skip repeated keys.
const Texto kTextos[] = {
    {"Nombre Representante Legal", &Configuracion::cfgNombreRepresentanteLegal},
    {"Apellido 1 Representante Legal", &Configuracion::cfgApellido1RepresentanteLegal},
    {"Apellido 2 Representante Legal", &Configuracion::cfgApellido2RepresentanteLegal},
    {"Nombre Establecimiento", &Configuracion::cfgNombreEstablecimiento},
    {"Actividad Economica", &Configuracion::cfgActividadEconomica},
    {"Nit", &Configuracion::cfgNit},
    {"Factura Prefijo", &Configuracion::cfgFacturaPrefijo},
    {"Numero Identificacion", &Configuracion::cfgNumeroIdentificacion},
    {"Resolucion Dian Facturacion", &Configuracion::cfgResolucionDianFacturacion},
    {"Resolucion Dian Fecha", &Configuracion::cfgResolucionDianFecha},
    {"Factura Inicial", &Configuracion::cfgFacturaInicial},
    {"Factura Final", &Configuracion::cfgFacturaFinal},
    {"Regimen", &Configuracion::cfgRegimen},
    {"Codigo Actividad Economica", &Configuracion::cfgCodigoActividadEconomica},
    {"Direccion", &Configuracion::cfgDireccion},
    {"Telefono 1", &Configuracion::cfgTelefono1},
    {"Telefono 2", &Configuracion::cfgTelefono2},
    {"Iva", &Configuracion::cfgIva},
    {"Clave", &Configuracion::cfgClaveInstalacion},
    {"Imprimir al grabar", &Configuracion::cfgImprimirAlGrabar},
    {"Clave", &Configuracion::cfgClave},
    {"Codigo Sucursales y Agencias", &Configuracion::cfgCodigoSucursalesYAgencias},
    {"Nombre Sincronizador", &Configuracion::cfgNombreSincronizador},
    {"Direccion TeamViewer", &Configuracion::cfgDireccionTeamViewer},
    {"Direccion Wamp", &Configuracion::cfgDireccionWamp},
    {"Codigo Servidor", &Configuracion::cfgCodigoServidor},
    {"Imprimir Comanda", &Configuracion::cfgImprimirComanda},
    {"Imprimir Factura En", &Configuracion::cfgImprimirFacturaEn},
    {"Marca Impresora", &Configuracion::cfgMarcaImpresora},
    {"Imprimir Remision En", &Configuracion::cfgImprimirRemisionEn},
    {"Imprimir Comanda En", &Configuracion::cfgImprimirComandaEn},
    {"Tamaño de Factura", &Configuracion::cfgTamanoDeFactura},
    {"Nombre factura no cerrada", &Configuracion::cfgNombreFacturaNoCerrada},
    {"Nombre factura cerrada", &Configuracion::cfgNombreFacturaCerrada},
    {"Titulo del Vendedor", &Configuracion::cfgTituloDelVendedor},
    {"Presentacion Productos Cuenta", &Configuracion::cfgPresentacionProductosCuenta},
    {"Concepto Domicilio", &Configuracion::cfgConceptoDomicilio},
};
// The keys here are stems. The table holds such a text in numbered rows, "Pie de Factura 1", "Pie
// de Factura 2" and so on, and the loader joins the pieces in that order.
const Texto kTextosLargos[] = {
    {"Pie de Factura", &Configuracion::cfgPieDeFactura},
    {"Encabezado de Factura", &Configuracion::cfgEncabezadoDeFactura},
    {"Pie de PreFactura", &Configuracion::cfgPieDePreFactura},
    {"Encabezado de PreFactura", &Configuracion::cfgEncabezadoDePreFactura},
};
// Modo Funcionamiento is the one 32-bit entry. The defaults are not all zero: one copy of the
// invoice, one digit for the subcategory and four for the code.
const Entero kEnteros[] = {
    {"Modo Funcionamiento", &Configuracion::cfgModoFuncionamiento, 0, 32},
    {"Numero Copias Facturas", &Configuracion::cfgNumeroCopiasFacturas, 1, 16},
    {"Servicio", &Configuracion::cfgServicio, 0, 16},
    {"Limite Columnas Categoria", &Configuracion::cfgLimiteColumnasCategoria, 0, 16},
    {"Limite Filas Categoria", &Configuracion::cfgLimiteFilasCategoria, 0, 16},
    {"Limite Columnas Productos", &Configuracion::cfgLimiteColumnasProductos, 0, 16},
    {"Limite Filas Productos", &Configuracion::cfgLimiteFilasProductos, 0, 16},
    {"Numero De Comandas", &Configuracion::cfgNumeroDeComandas, 0, 16},
    {"Digitos SubCategoria Inv", &Configuracion::cfgDigitosSubCategoriaInv, 1, 16},
    {"Digitos Codigo Inv", &Configuracion::cfgDigitosCodigoInv, 4, 16},
};
// The two defaults differ, so a loader that gave zero to every unusable amount would fail on
// "Valor Domicilio".
const Monto kMontos[] = {
    {"Valor Descuento", &Configuracion::cfgValorDescuento, 0},
    {"Valor Domicilio", &Configuracion::cfgValorDomicilio, 3000},
};

// Texts that take a documented value when their row is missing (with an empty regime).
const QHash<QString, QString> kTextosPorDefecto = {
    {"Nombre factura no cerrada", "Pre Boleto Fiscal"},
    {"Nombre factura cerrada", "Boleto Fiscal"},
    {"Titulo del Vendedor", "Mesero"},
    {"Concepto Domicilio", "Domicilio"},
};

// Gives each test an empty settings table and helpers to write rows into it. The helpers are
// static because they work on the shared connection and on cfg(), not on the fixture.
class CargaConfiguracionTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        // The base class goes first, as emptying the table needs the database it prepares.
        PruebaConBase::SetUp();
        // From an empty settings table, without the rows a new database is seeded with.
        vaciar();
    }

    // Writes one settings row; vr is a null QVariant unless given. A failed ASSERT here returns
    // from this helper only: the test is marked as failed but goes on with its next line.
    static void fila(const QString &nombre, const QString &descripcion, const QVariant &vr = {})
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES (?, ?, ?)",
                                 {nombre, descripcion, vr}),
            1);
    }
    // Replaces the control row instead of adding one, so a test can move the working date several
    // times and the loader still finds a single row.
    static void fechaDeControl(const QString &fecha)
    {
        ConexionBD().comando("DELETE FROM COMANDAS WHERE NombreProducto = 'Registro de Control'");
        ASSERT_EQ(ConexionBD().comando("INSERT INTO COMANDAS (NombreProducto, Fecha, IdFactura) "
                                       "VALUES ('Registro de Control', ?, 1)",
                                       {fecha}),
                  1);
    }
    // The number of deleted rows is not checked, since the table may already be empty.
    static void vaciar() { ConexionBD().comando("DELETE FROM XX0100"); }

    // Values no load leaves in place, so a value the loaders forget shows up.
    static void ensuciar()
    {
        Configuracion &c = cfg();
        for (const Bandera &b : kBanderas) {
            // Each flag starts as the opposite of its default: BanderaSalvo0 defaults to on and
            // starts off, the others start on. A flag the loader skips then keeps the wrong value.
            c.*b.valor = b.tipo != Tipo::BanderaSalvo0;
        }
        for (const Texto &t : kTextos) {
            c.*t.valor = "sucio";
        }
        for (const Texto &t : kTextosLargos) {
            c.*t.valor = "sucio";
        }
        for (const Entero &e : kEnteros) {
            // 777 is the default of no entry in the tables, so a field left untouched cannot pass
            // for a loaded one.
            c.*e.valor = 777;
        }
        for (const Monto &m : kMontos) {
            c.*m.valor = 777;
        }
        c.cfgDigitosPrefijoInv = 777;
        c.cfgHoraFelizInicio = c.cfgHoraFelizFin = "sucio";
        c.cfgHoraFelizDescuento = 777;
        c.cfgListasPrecios = {"sucio"};
        // Two entries in each list, so that a loader that appends instead of replacing is caught
        // by the size checks: one payment method and no printers are expected from an empty table.
        c.cfgMediosPago = {MedioPago{}, MedioPago{}};
        c.cfgTablaImpresoras = {ImpresoraCategoria{}, ImpresoraCategoria{}};
    }

    DAO_XX0100 dao;
};

// With no settings rows, each field must come out at its default, starting from values that are
// all wrong.
TEST_F(CargaConfiguracionTest, UnaTablaVaciaDaCadaValorPorDefecto)
{
    fechaDeControl("2024-03-05");
    ensuciar();

    // Both calls are needed, because the tables mix settings of the two groups and ensuciar
    // dirtied them all.
    dao.VariablesEntorno();
    dao.VariablesEntorno2();

    const Configuracion &c = cfg();
    for (const Bandera &b : kBanderas) {
        EXPECT_EQ(c.*b.valor, b.tipo == Tipo::BanderaSalvo0) << b.clave;
    }
    for (const Texto &t : kTextos) {
        // The hash gives a null QString for a key it does not hold, and QString treats null and
        // empty as equal, so the other texts are simply expected to be blank.
        EXPECT_EQ(c.*t.valor, kTextosPorDefecto.value(t.clave)) << t.clave;
    }
    for (const Texto &t : kTextosLargos) {
        EXPECT_EQ(c.*t.valor, QString()) << t.clave;
    }
    for (const Entero &e : kEnteros) {
        EXPECT_EQ(c.*e.valor, e.porDefecto) << e.clave;
    }
    for (const Monto &m : kMontos) {
        EXPECT_EQ(c.*m.valor, m.porDefecto) << m.clave;
    }
    // Some defaults are repeated as literals, so a wrong default entered both in the tables above
    // and in the loader would still fail here.
    EXPECT_TRUE(c.cfgRedondearValores);
    EXPECT_TRUE(c.cfgNumeroPersonasComanda);
    EXPECT_EQ(c.cfgNumeroCopiasFacturas, 1);
    EXPECT_EQ(c.cfgDigitosCodigoInv, 4);
    EXPECT_EQ(c.cfgDigitosSubCategoriaInv, 1);
    // The sum of four levels that count one digit each when they have no row; the code's own four
    // digits are not part of it.
    EXPECT_EQ(c.cfgDigitosPrefijoInv, 4);
    EXPECT_EQ(c.cfgValorDomicilio, 3000.0);
    EXPECT_EQ(c.cfgValorDescuento, 0.0);
    EXPECT_EQ(c.cfgHoraFelizInicio, QStringLiteral("00:00:00"));
    EXPECT_EQ(c.cfgHoraFelizFin, QStringLiteral("00:00:00"));
    EXPECT_EQ(c.cfgHoraFelizDescuento, 0.0);
    EXPECT_THAT(c.cfgListasPrecios,
                ElementsAre("Precio Base", "Precio 1", "Precio 2", "Precio 3", "Precio 4", ""));
    // Without any payment method row the list still holds one blank entry, whereas the printer
    // table below is left empty.
    ASSERT_EQ(c.cfgMediosPago.size(), 1);
    EXPECT_EQ(c.cfgMediosPago.at(0).descripcion, QString());
    EXPECT_TRUE(c.cfgTablaImpresoras.isEmpty());
    EXPECT_EQ(c.FechaTrabajo, QDate(2024, 3, 5));
    EXPECT_EQ(c.FechaTrabajoTexto, QStringLiteral("2024-03-05"));
}

// Writes the same text under every flag and checks which kinds react. For "1", a Bandera1 flag is
// on, a BanderaAplica flag is off and a BanderaSalvo0 flag is on. For "aplica" in lower case, only
// the BanderaSalvo0 flags are on.
TEST_F(CargaConfiguracionTest, CadaBanderaSeEnciendeSoloConSuTexto)
{
    struct Caso {
        const char *texto;
        Tipo enciende;
    };
    // The second member is the kind that the text turns on. BanderaSalvo0 is on in all these
    // rounds, so naming it means that no other kind reacts.
    for (const Caso &caso : {Caso{"1", Tipo::Bandera1}, Caso{"Aplica", Tipo::BanderaAplica},
                             Caso{"aplica", Tipo::BanderaSalvo0}, Caso{"No", Tipo::BanderaSalvo0},
                             Caso{"", Tipo::BanderaSalvo0}}) {
        // Emptied on each round, otherwise the rows of the previous text would still be there
        // beside the new ones.
        vaciar();
        for (const Bandera &b : kBanderas) {
            fila(b.clave, caso.texto);
        }

        dao.VariablesEntornoCompleto();

        for (const Bandera &b : kBanderas) {
            // The second half of the condition holds for the whole loop because "0" is not among
            // its cases.
            EXPECT_EQ(cfg().*b.valor, b.tipo == caso.enciende || b.tipo == Tipo::BanderaSalvo0)
                << b.clave << " = \"" << caso.texto << "\"";
        }
    }

    // "0" has its own round, since it is the text that turns BanderaSalvo0 off and the rule of the
    // loop above would expect it on.
    vaciar();
    for (const Bandera &b : kBanderas) {
        fila(b.clave, "0");
    }
    dao.VariablesEntornoCompleto();
    for (const Bandera &b : kBanderas) {
        EXPECT_FALSE(cfg().*b.valor) << b.clave << " = \"0\"";
    }
}

// Crosses the texts of two kinds: "1" does not turn on a flag that waits for "Aplica", nor
// "Aplica" one that waits for "1". "No" still counts as on for a flag that only "0" turns off.
TEST_F(CargaConfiguracionTest, PropinaEsDeAplicaYDecimalesEsDeUno)
{
    fila("Propina", "1");
    fila("Facturacion Decimales", "Aplica");
    fila("Redondear Valores", "No");

    // The second loader alone is enough, so these three settings must stay in its group.
    dao.VariablesEntorno2();

    EXPECT_FALSE(cfg().cfgPropina);
    EXPECT_FALSE(cfg().cfgFacturacionDecimales);
    EXPECT_TRUE(cfg().cfgRedondearValores);
}

TEST_F(CargaConfiguracionTest, CadaTextoLlegaASuValor)
{
    // Remembers the keys already written: "Clave" feeds two fields and gets one row, whose text
    // both fields must then show.
    QSet<QString> vistas;
    for (const Texto &t : kTextos) {
        if (!vistas.contains(t.clave)) {
            vistas.insert(t.clave);
            fila(t.clave, QString("valor de ") + t.clave);
        }
    }
    for (const Texto &t : kTextosLargos) {
        // The long texts are read from numbered rows, so the first piece needs its " 1"; one piece
        // alone is a complete text.
        fila(QString(t.clave) + " 1", QString("largo de ") + t.clave);
    }

    dao.VariablesEntornoCompleto();

    for (const Texto &t : kTextos) {
        EXPECT_EQ(cfg().*t.valor, QString("valor de ") + t.clave) << t.clave;
    }
    for (const Texto &t : kTextosLargos) {
        EXPECT_EQ(cfg().*t.valor, QString("largo de ") + t.clave) << t.clave;
    }
}

// Halves go to the even neighbour, not always up: "2.5" gives 2, "3.5" gives 4 and "-0.5" gives 0.
// Blanks around the number are ignored. "abc", "1,5" with its comma and the huge "1e99" give the
// entry's own default.
TEST_F(CargaConfiguracionTest, LosEnterosRedondeanALaParYLosInservibleDanElValorPorDefecto)
{
    struct Caso {
        const char *texto;
        int esperado16; // -1: the value's default
        int esperado32;
    };
    const Caso casos[] = {{"2.5", 2, 2},    {"3.5", 4, 4},        {"7", 7, 7},
                          {" 12 ", 12, 12}, {"-0.5", 0, 0},       {"abc", -1, -1},
                          {"1,5", -1, -1},  {"40000", -1, 40000}, {"1e99", -1, -1}};
    for (const Caso &caso : casos) {
        vaciar();
        for (const Entero &e : kEnteros) {
            fila(e.clave, caso.texto);
        }

        dao.VariablesEntornoCompleto();

        for (const Entero &e : kEnteros) {
            // The width picks the column. "40000" is over 32767, so 16-bit entries expect -1,
            // meaning their default, while the 32-bit one expects 40000.
            const int esperado = e.bits == 32 ? caso.esperado32 : caso.esperado16;
            // A negative number can stand for "default" because none of the cases expects a
            // negative result.
            EXPECT_EQ(cfg().*e.valor, esperado < 0 ? e.porDefecto : esperado)
                << e.clave << " = \"" << caso.texto << "\"";
        }
    }
}

TEST(FechaDeTexto, UnAnioAntesDelPrimeroNoEsFecha)
{
    // The working date of the control row is written back as ISO text: a year before the first
    // has none, and the station would run on a date it cannot store.
    EXPECT_FALSE(CargaConfiguracion::fechaDeTexto(QStringLiteral("-2024-03-15")).isValid());
    EXPECT_FALSE(CargaConfiguracion::fechaDeTexto(QStringLiteral("-2024/03/15")).isValid());
    // Year 1 is the lower edge and is still accepted; the next check shows that slashes work as
    // well as dashes.
    EXPECT_EQ(CargaConfiguracion::fechaDeTexto(QStringLiteral("0001-01-01")), QDate(1, 1, 1));
    EXPECT_EQ(CargaConfiguracion::fechaDeTexto(QStringLiteral("2024/03/15")), QDate(2024, 3, 15));
}

// The limits are those of a double converted to qint64. -2^63 is exactly the smallest qint64 and
// is accepted, while +2^63 is one more than the largest. 9223372036854774784 is 2^63 - 1024, the
// nearest double below that limit, so it is the largest number that can be read. "2.5" gives 2,
// rounding to even here too.
TEST(NumeroEntero, SoloLosNumerosQueCabenEnSesentaYCuatroBitsSonEnteros)
{
    // 2^63 is a double that no 64-bit whole number holds: it reads as no number, as 1e99 does.
    const std::pair<const char *, std::optional<qint64>> casos[] = {
        {"9223372036854775808", std::nullopt},
        {"9.3e18", std::nullopt},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"-9.3e18", std::nullopt},
        {"9223372036854774784", Q_INT64_C(9223372036854774784)},
        {"2.5", 2},
    };
    for (const auto &[texto, esperado] : casos) {
        EXPECT_EQ(CargaConfiguracion::numeroEntero(QString::fromLatin1(texto)), esperado) << texto;
    }
}

// The same rounding seen through the second loader alone: 2.5 copies become 2, 3.5 become 4, and a
// text that is no number gives the default of one copy.
TEST_F(CargaConfiguracionTest, CopiasDeFacturaConMediosRedondeaALaPar)
{
    for (const auto &[texto, copias] :
         {std::pair{"2.5", 2}, std::pair{"3.5", 4}, std::pair{"abc", 1}}) {
        vaciar();
        fila("Numero Copias Facturas", texto);

        dao.VariablesEntorno2();

        EXPECT_EQ(cfg().cfgNumeroCopiasFacturas, copias) << texto;
    }
}

TEST_F(CargaConfiguracionTest, LosMontosInserviblesDanSuValorPorDefecto)
{
    // The decimal separator is the point, and the half is kept: amounts are not rounded as the
    // whole numbers are.
    fila("Valor Domicilio", "4500.5");
    fila("Valor Descuento", "diez");
    dao.VariablesEntorno2();
    EXPECT_EQ(cfg().cfgValorDomicilio, 4500.5);
    EXPECT_EQ(cfg().cfgValorDescuento, 0.0);

    vaciar();
    fila("Valor Domicilio", "");
    dao.VariablesEntorno2();
    EXPECT_EQ(cfg().cfgValorDomicilio, 3000.0);
}

// With no rows for the two titles, the regime chooses them. The comparison is exact: "Comun" gives
// the "Factura" titles, while "comun" is treated like any other regime and gives the "Boleto
// Fiscal" ones.
TEST_F(CargaConfiguracionTest, ElRegimenComunDaLosTitulosDeFactura)
{
    fila("Regimen", "Comun");
    dao.VariablesEntornoCompleto();
    EXPECT_EQ(cfg().cfgNombreFacturaNoCerrada, QStringLiteral("Pre Factura"));
    EXPECT_EQ(cfg().cfgNombreFacturaCerrada, QStringLiteral("Factura"));

    vaciar();
    fila("Regimen", "comun");
    dao.VariablesEntornoCompleto();
    EXPECT_EQ(cfg().cfgNombreFacturaNoCerrada, QStringLiteral("Pre Boleto Fiscal"));
    EXPECT_EQ(cfg().cfgNombreFacturaCerrada, QStringLiteral("Boleto Fiscal"));
}

TEST_F(CargaConfiguracionTest, LaHoraFelizDelDiaGanaAlRangoGeneral)
{
    // The description holds the start and end hours around "**" and VR holds the discount. The day
    // number counts from Sunday as 1, which makes Friday 6; QDate::dayOfWeek would give 5 for it.
    fila("Hora Feliz Dia 6", "18**20", "15");
    // The general range is written with full times, and its discount has a row of its own.
    fila("Hora Feliz Rango", "17:00:00**19:00:00");
    fila("Hora Feliz Descuento", "10");

    fechaDeControl("2024-03-08"); // a Friday
    dao.VariablesEntornoCompleto();
    EXPECT_EQ(cfg().cfgHoraFelizInicio, QStringLiteral("18:00:00"));
    EXPECT_EQ(cfg().cfgHoraFelizFin, QStringLiteral("20:00:00"));
    EXPECT_EQ(cfg().cfgHoraFelizDescuento, 15.0);

    // Thursday is day 5 and there is no "Hora Feliz Dia 5" row, so window and discount both come
    // from the general rows. They must also replace the Friday values that the previous load left
    // in cfg().
    fechaDeControl("2024-03-07"); // a Thursday, without its own row
    dao.VariablesEntornoCompleto();
    EXPECT_EQ(cfg().cfgHoraFelizInicio, QStringLiteral("17:00:00"));
    EXPECT_EQ(cfg().cfgHoraFelizFin, QStringLiteral("19:00:00"));
    EXPECT_EQ(cfg().cfgHoraFelizDescuento, 10.0);
}

// A text without "**" gives no window. The day's row is then passed over entirely, its discount of
// 15 included. The general range fails in the same way, so the hours are 00:00:00, but the general
// discount of 10 is still loaded.
TEST_F(CargaConfiguracionTest, UnaHoraFelizSinSeparadorNoEsVentana)
{
    fechaDeControl("2024-03-08");
    fila("Hora Feliz Dia 6", "18", "15");
    fila("Hora Feliz Rango", "17:00:00");
    fila("Hora Feliz Descuento", "10");

    dao.VariablesEntornoCompleto();

    EXPECT_EQ(cfg().cfgHoraFelizInicio, QStringLiteral("00:00:00"));
    EXPECT_EQ(cfg().cfgHoraFelizFin, QStringLiteral("00:00:00"));
    EXPECT_EQ(cfg().cfgHoraFelizDescuento, 10.0);
}

// Whole hours are completed to HH:mm:ss: "8" becomes "08:00:00" and "11" becomes "11:00:00", so
// the two ends of a window have the same width.
TEST_F(CargaConfiguracionTest, UnaHoraDeUnDigitoLlevaSuCero)
{
    fechaDeControl("2024-03-08");
    fila("Hora Feliz Dia 6", "8**11", "5");

    dao.VariablesEntornoCompleto();

    EXPECT_EQ(cfg().cfgHoraFelizInicio, QStringLiteral("08:00:00"));
    EXPECT_EQ(cfg().cfgHoraFelizFin, QStringLiteral("11:00:00"));
}

TEST_F(CargaConfiguracionTest, ElPrefijoDeInventarioSumaLosCuatroNiveles)
{
    fila("Digitos Grupo Inv", "2");
    fila("Digitos SubGrupo Inv", "3");
    fila("Digitos SubCategoria Inv", "x");

    dao.VariablesEntorno2();

    // Group 2, subgroup 3, the subcategory's default of 1 because "x" is no number, and 1 for the
    // fourth level, which has no row: 7 in all.
    EXPECT_EQ(cfg().cfgDigitosPrefijoInv, 2 + 3 + 1 + 1);
    EXPECT_EQ(cfg().cfgDigitosSubCategoriaInv, 1);
}

// A long path may be split between DESCRIPCION and VR, and the loader joins both halves with
// nothing between them: "...\Team" and "Viewer\TeamViewer.exe" make one path. The second path is
// written by setVariable without a second half, and must come back ending in ".exe" with no blank
// after it.
TEST_F(CargaConfiguracionTest, LaRutaPartidaSeUneSinElBlancoDeUnaEscrituraSimple)
{
    fila("Direccion TeamViewer", "C:\\Program Files\\Team", "Viewer\\TeamViewer.exe");
    dao.setVariable("Direccion Wamp", "C:\\wamp\\wampmanager.exe");

    dao.VariablesEntorno();

    EXPECT_EQ(cfg().cfgDireccionTeamViewer,
              QStringLiteral("C:\\Program Files\\TeamViewer\\TeamViewer.exe"));
    EXPECT_EQ(cfg().cfgDireccionWamp, QStringLiteral("C:\\wamp\\wampmanager.exe"));
}

// The remote-support tool is where the setting says, or nowhere: no fixed folder of the station
// is tried (here a file named as the old default path in the working folder).
TEST_F(CargaConfiguracionTest, LaHerramientaDeSoporteSoloSeBuscaDondeDiceElAjuste)
{
    QTemporaryDir carpeta;
    // The current folder belongs to the whole process, so it is remembered in order to be put back
    // for the tests that follow.
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(carpeta.path()));
    for (const char *ruta : {"C:\\Program Files (x86)\\TeamViewer\\TeamViewer.exe",
                             "C:\\Program Files\\TeamViewer\\TeamViewer.exe"}) {
        // Where the backslash is an ordinary character in file names, as on Linux, the whole path
        // becomes the name of one file inside the temporary folder.
        QFile f(QString::fromLatin1(ruta));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    dao.VariablesEntorno();

    // Restored before the check and before the temporary folder is deleted at the end of the
    // scope, as some systems refuse to delete the current folder.
    QDir::setCurrent(anterior);
    EXPECT_EQ(cfg().cfgDireccionTeamViewer, QString());
}

TEST_F(CargaConfiguracionTest, SinFilaDeControlNoHayFechaDeTrabajo)
{
    ConexionBD().comando("DELETE FROM COMANDAS");
    // Dirtied first, so the empty text expected below can only come from the load clearing it.
    cfg().FechaTrabajoTexto = "sucio";

    dao.VariablesEntorno();

    EXPECT_FALSE(cfg().FechaTrabajo.isValid());
    EXPECT_EQ(cfg().FechaTrabajoTexto, QString());
}

TEST_F(CargaConfiguracionTest, RefrescarFechaSistemaReleeLaFechaEnFormaIso)
{
    fechaDeControl("2024-03-05");
    dao.VariablesEntorno();

    // The name is written here with a small "c" although fechaDeControl stored a capital one. The
    // new date expected below is reached only if the database compares this column without regard
    // to case.
    ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-06' "
                         "WHERE NombreProducto = 'Registro de control'");

    EXPECT_EQ(dao.RefrescarFechaSistema(), QStringLiteral("2024-03-06"));
    EXPECT_EQ(cfg().FechaTrabajo, QDate(2024, 3, 6));
    EXPECT_EQ(cfg().FechaTrabajoTexto, QStringLiteral("2024-03-06"));

    // Without the control row the refresh keeps the last known date and returns it.
    // VariablesEntorno differs: in the same situation it clears the date, as
    // SinFilaDeControlNoHayFechaDeTrabajo checks.
    ConexionBD().comando("DELETE FROM COMANDAS");
    EXPECT_EQ(dao.RefrescarFechaSistema(), QStringLiteral("2024-03-06"));
    EXPECT_EQ(cfg().FechaTrabajoTexto, QStringLiteral("2024-03-06"));
}

// The loader collects the "IMPRIME ..." rows, takes that prefix off to get NOM, sorts them by
// printer and hands them to a builder function. Whatever list the builder returns becomes
// cfgTablaImpresoras.
TEST_F(CargaConfiguracionTest, LaTablaDeImpresorasSeArmaConLasFilasEnOrdenDeImpresora)
{
    // Inserted out of order on purpose. The expected order is Bixolon, epson, Zebra, which ignores
    // case: a plain comparison of character codes would put "epson" after "Zebra".
    fila("IMPRIME COCINA", "Zebra", "Ninguna");
    fila("IMPRIME BAR", "epson", "Zebra");
    fila("IMPRIME HORNO", "Bixolon", "Ninguna");
    QList<FilaImpresoraArea> recibidas;
    DAO_XX0100::setArmadorTablaImpresoras([&](const QList<FilaImpresoraArea> &filas) {
        recibidas = filas;
        return QList<ImpresoraCategoria>{ImpresoraCategoria{"x", "y", "z", 1, 2}};
    });

    dao.VariablesEntorno2();

    ASSERT_EQ(recibidas.size(), 3);
    EXPECT_EQ(recibidas.at(0).NOM, QStringLiteral("HORNO"));
    EXPECT_EQ(recibidas.at(1).NOM, QStringLiteral("BAR"));
    EXPECT_EQ(recibidas.at(1).VR, QStringLiteral("Zebra"));
    EXPECT_EQ(recibidas.at(2).DESCRIPCION, QStringLiteral("Zebra"));
    ASSERT_EQ(cfg().cfgTablaImpresoras.size(), 1);
    EXPECT_EQ(cfg().cfgTablaImpresoras.at(0).Negocio, QStringLiteral("z"));
}

// Guards the cost of loading: however many settings there are, the table is read in one statement
// instead of once per key. The values checked at the end show that this single reading still feeds
// both groups.
TEST_F(CargaConfiguracionTest, AmbosGruposDeDoscientasFilasEnUnaSolaLecturaDeLaTabla)
{
    fechaDeControl("2024-03-08");
    int n = 0;
    for (const Bandera &b : kBanderas) {
        // The comma operator makes the insert and its count a single step, so n stays equal to the
        // number of rows written.
        fila(b.clave, "1"), ++n;
    }
    for (const Entero &e : kEnteros) {
        fila(e.clave, "3"), ++n;
    }
    fila("Pie de Factura 1", "Gracias por "), ++n;
    fila("Pie de Factura 2", "su visita"), ++n;
    fila("Hora Feliz Dia 6", "18**20", "15"), ++n;
    for (int i = 0; i < 5; ++i) {
        fila(QString("Precio%1").arg(i), QString("LISTA %1").arg(i)), ++n;
    }
    fila("Medios de Pago Efectivo", "Efectivo", "0"), ++n;
    // The insert helper does not write VISIBLE, so the payment method is made visible here in a
    // second step.
    ConexionBD().comando(
        "UPDATE XX0100 SET VISIBLE = TRUE WHERE NOMBRE = 'Medios de Pago Efectivo'");
    // Fills up with keys of no use to the checks until there are 200 rows, so the total stays the
    // same when entries are added to the flag or number tables, as long as they fit.
    while (n < 200) {
        fila(QString("Inventario%1").arg(n), QString("LISTA %1").arg(n)), ++n;
    }
    // Makes sure of the 200 rows before measuring; this query runs before the counter is first
    // read, so it is not part of the result.
    ASSERT_EQ(ConexionBD().Query("SELECT COUNT(*) AS N FROM XX0100").entero("N"), 200);

    // The counter runs over the whole connection, so differences are taken. If it stood at 500, it
    // would read 502 after the full load and 503 after the second loader, giving 2 and then 503 -
    // 500 - 2 = 1.
    const quint64 antes = ConexionBD().sentenciasEjecutadas();
    dao.VariablesEntornoCompleto();
    const quint64 ambos = ConexionBD().sentenciasEjecutadas() - antes;
    dao.VariablesEntorno2();
    const quint64 segundo = ConexionBD().sentenciasEjecutadas() - antes - ambos;

    // The whole settings table once, and the day journal's control row for the working date.
    EXPECT_EQ(ambos, 2u);
    // The second loader does not read the working date, hence one statement fewer.
    EXPECT_EQ(segundo, 1u);
    EXPECT_TRUE(cfg().cfgTerminalCliente);
    EXPECT_TRUE(cfg().cfgCupoCrediticioClientes);
    EXPECT_EQ(cfg().cfgNumeroCopiasFacturas, 3);
    EXPECT_EQ(cfg().cfgModoFuncionamiento, 3);
    // The pieces are joined as they are; the blank between "por" and "su" is the one that ends the
    // first row.
    EXPECT_EQ(cfg().cfgPieDeFactura, QStringLiteral("Gracias por su visita"));
    EXPECT_EQ(cfg().cfgHoraFelizDescuento, 15.0);
    EXPECT_EQ(cfg().cfgListasPrecios.at(4), QStringLiteral("LISTA 4"));
    ASSERT_EQ(cfg().cfgMediosPago.size(), 1);
    EXPECT_EQ(cfg().cfgMediosPago.at(0).descripcion, QStringLiteral("Efectivo"));
    // Three levels without a row count 1 each, and the subcategory has the 3 written in the loop
    // over kEnteros. "Digitos Codigo Inv" is also 3 there but is left out of the sum.
    EXPECT_EQ(cfg().cfgDigitosPrefijoInv, 1 + 1 + 1 + 3);
}

// A loader that cannot read the table must say so by returning false and must not fall back to
// defaults, or a passing database error would wipe the name of the business and its settings from
// cfg().
TEST_F(CargaConfiguracionTest, UnaLecturaFallidaDejaLosValoresComoEstaban)
{
    fechaDeControl("2024-03-05");
    fila("Nombre Establecimiento", "La Esquina");
    fila("Numero Copias Facturas", "3");
    // A good load first, so that there are known values to lose.
    ASSERT_TRUE(dao.VariablesEntornoCompleto());
    // Out of reach by another name: a view that reads the settings keeps the table from being
    // dropped on PostgreSQL.
    ConexionBD().execRaw("ALTER TABLE XX0100 RENAME TO XX0100_fuera");

    EXPECT_FALSE(dao.VariablesEntorno());
    EXPECT_FALSE(dao.VariablesEntorno2());
    EXPECT_FALSE(dao.VariablesEntornoCompleto());

    EXPECT_EQ(cfg().cfgNombreEstablecimiento, QStringLiteral("La Esquina"));
    EXPECT_EQ(cfg().cfgNumeroCopiasFacturas, 3);
    // This one was a default with no row behind it; it must survive the failed loads just as the
    // stored values do.
    EXPECT_EQ(cfg().cfgTituloDelVendedor, QStringLiteral("Mesero"));
    EXPECT_EQ(cfg().FechaTrabajoTexto, QStringLiteral("2024-03-05"));
}

using SemillaTest = PruebaConBase;

// Uses the base fixture directly, so the seeded rows are still in the table. It checks the seed
// and the loaders against each other, where the tests above start from an empty table.
TEST_F(SemillaTest, UnaBaseNuevaCargaLosValoresQueSembro)
{
    DAO_XX0100 dao;

    dao.VariablesEntornoCompleto();

    const Configuracion &c = cfg();
    EXPECT_EQ(c.FechaTrabajo, QDate(2024, 3, 5)); // the installation day of the fixed clock
    EXPECT_EQ(c.FechaTrabajoTexto, QStringLiteral("2024-03-05"));
    EXPECT_EQ(c.cfgNumeroCopiasFacturas, 1);
    EXPECT_TRUE(c.cfgRedondearValores);
    EXPECT_EQ(c.cfgTamanoDeFactura, QStringLiteral("rollo"));
    EXPECT_EQ(c.cfgImprimirComanda, QStringLiteral("Impresora"));
    EXPECT_EQ(c.cfgDigitosPrefijoInv, 4);
    EXPECT_THAT(c.cfgListasPrecios,
                ElementsAre("Precio Base", "Precio 1", "Precio 2", "Precio 3", "Precio 4", ""));
    // Two seeded payment methods, in this order, against the single blank entry that an empty
    // table gives.
    ASSERT_EQ(c.cfgMediosPago.size(), 2);
    EXPECT_EQ(c.cfgMediosPago.at(0).descripcion, QStringLiteral("Efectivo"));
    EXPECT_EQ(c.cfgMediosPago.at(1).descripcion, QStringLiteral("Tarjeta"));
}

} // namespace
