/*
 * Checks how the general settings are loaded, validated and saved. In most tests cargar gives a
 * DatosConfiguracionGeneral, the test edits some fields, aplicar writes them, and the result is
 * read back from the tables or by loading again. Saving reaches beyond the settings table XX0100:
 * to the products' tax, the establishment's row in TERCEROS, the outgoing queue COMUNICACIONES and
 * the settings held in memory. The failure tests make one write fail with fallaLaTabla and expect
 * these tables to be as they were. Two parameterised suites cover the date formats and the refused
 * values.
 */
#include "config/ConfiguracionGeneral.h"

#include "PruebaConfiguracion.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/ProductosVenta.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class ConfiguracionGeneralTest : public PruebaConfiguracion {
protected:
    // Applies and reloads the settings values; the apply must succeed.
    static void aplicar(const DatosConfiguracionGeneral &d)
    {
        QString error;
        // A failed assertion leaves this helper but not the test that called it; the message shown
        // is the one aplicar gave.
        ASSERT_TRUE(ConfiguracionGeneral::aplicar(d, &error)) << error.toStdString();
    }
    // Counts rather than tells presence, so a duplicate shows up as 2.
    static int terceros(const QString &documento)
    {
        return contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = ?", {documento});
    }
};

TEST_F(ConfiguracionGeneralTest, UnaTablaVaciaMuestraLosValoresPorDefectoYUnAplicarCreaCadaClave)
{
    // With no rows at all, what cargar returns below can come only from its built-in values.
    ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100"), 0);

    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();

    EXPECT_EQ(d.nombreEstablecimiento, "");
    EXPECT_EQ(d.fechaResolucion, QDate(1976, 1, 1));
    EXPECT_FALSE(d.propina);
    EXPECT_FALSE(d.abrirCajon);
    EXPECT_TRUE(d.registroComandasAbierto);
    EXPECT_TRUE(d.comandas.numeroPersonas);
    EXPECT_TRUE(d.comandas.redondearValores);
    EXPECT_EQ(d.comandas.limiteFilasProductos, "0");
    EXPECT_EQ(d.impresoras.marcaImpresora, "Bixolon");
    EXPECT_EQ(d.impresoras.numeroCopiasFacturas, "1");
    EXPECT_TRUE(d.impresoras.imprimirComandaMesa);
    EXPECT_FALSE(d.impresoras.numeroComandasActivo);

    d.nombreEstablecimiento = "Pizzería D'Luca";
    d.estructura.nombreEstablecimiento = true;
    // One flag governs two rows: both "Factura Inicial" and "Factura Final" must turn visible.
    d.estructura.facturaInicialFinal = true;
    aplicar(d);

    EXPECT_EQ(valor("Nombre Establecimiento"), "Pizzería D'Luca");
    EXPECT_TRUE(DAO_XX0100().EsVisible("Nombre Establecimiento"));
    EXPECT_TRUE(DAO_XX0100().EsVisible("Factura Inicial"));
    EXPECT_TRUE(DAO_XX0100().EsVisible("Factura Final"));
    EXPECT_FALSE(DAO_XX0100().EsVisible("Direccion"));
    // The default date is saved although nobody touched it, as day/month/year.
    EXPECT_EQ(valor("Resolucion Dian Fecha"), "01/01/1976");
    EXPECT_EQ(valor("Servicio"), "0");
    // Switches are not all stored alike: this one, when off, is the text "No Aplica", while others
    // are "1" or "0".
    EXPECT_EQ(valor("Propina"), "No Aplica");
    EXPECT_EQ(valor("Registro de comandas abierto"), "1");
    EXPECT_EQ(valor("Redondear Valores"), "1");
    EXPECT_EQ(valor("Marca Impresora"), "Bixolon");
    EXPECT_EQ(valor("Imprimir Comanda"), "Impresora");
    EXPECT_EQ(valor("Titulo del Vendedor"), "Mesero");
    EXPECT_EQ(valor("Vale Promocion"), "0");
    EXPECT_EQ(valor("Actualizar Saldo Entrega"), "No Aplica");
    // The test reloads nothing itself, so this shows that aplicar refreshes the settings in
    // memory.
    EXPECT_EQ(cfg().cfgNombreEstablecimiento, "Pizzería D'Luca");
    EXPECT_EQ(ConfiguracionGeneral::cargar().nombreEstablecimiento, "Pizzería D'Luca");
}

TEST_F(ConfiguracionGeneralTest, UnAplicarSinCambiosDejaLaTablaIgualYLaEncolaEntera)
{
    // The first save settles the table, for instance by creating keys that lacked a row. The
    // comparison below then measures the second save alone.
    aplicar(ConfiguracionGeneral::cargar());
    DAO_XX0100().VariablesEntornoCompleto();
    const QStringList antes = volcado();
    // Emptied so that the queue holds only what the second save sends.
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);

    aplicar(ConfiguracionGeneral::cargar());

    EXPECT_EQ(volcado(), antes);
    const QStringList cola = outbox();
    // One entry for each settings row plus a leading one, even though no value changed. The
    // leading entry differs in form from the others, which all start alike.
    ASSERT_EQ(cola.size(), antes.size() + 1);
    EXPECT_EQ(cola.first(), "1 26 E 000000000000000 []");
    for (int i = 1; i < cola.size(); ++i) {
        EXPECT_TRUE(cola.at(i).startsWith("2 26 A 000000000000000")) << cola.at(i).toStdString();
    }
}

TEST_F(ConfiguracionGeneralTest, SoloUnCambioDeRegimenReescribeElImpuestoDeLosProductos)
{
    guardar("Regimen", "Comun");
    producto("1", "COCINA");
    producto("2", "BAR");
    // The empty ACTUALIZA makes a rewrite visible: a product touched by the save comes out marked
    // with X.
    ASSERT_GE(ConexionBD().comando("UPDATE PRODUCTOS SET ImpX = 1, ACTUALIZA = ''"), 0);

    aplicar(ConfiguracionGeneral::cargar());
    // Each text reads code, ImpX and ACTUALIZA, so "1 1 " is product 1, still taxed and without
    // the mark.
    EXPECT_THAT(productos(), ElementsAre("1 1 ", "2 1 "));

    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    d.regimen = "Simplificado";
    aplicar(d);
    EXPECT_THAT(productos(), ElementsAre("1 0 X", "2 0 X"));

    // The reload matters: regimenCargado now says "Simplificado", the regime from which the next
    // change starts.
    d = ConfiguracionGeneral::cargar();
    EXPECT_EQ(d.regimenCargado, "Simplificado");
    d.regimen = "Comun";
    aplicar(d);
    EXPECT_THAT(productos(), ElementsAre("1 1 X", "2 1 X"));
}

TEST_F(ConfiguracionGeneralTest, LosProductosEnVentaTomanElRegimenYLaTasaRecienGuardados)
{
    // A station that started under the simplified regime sells without tax; the operator turns
    // the common regime on with IVA at 19 % and goes on selling from the same station.
    guardar("Regimen", "Simplificado");
    // Brings the regime just written into memory, as a station does when it starts.
    DAO_XX0100().VariablesEntornoCompleto();
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, "
                                   "Categoria, PrecioUnidad, ImpX, ImpVr) VALUES ('7', "
                                   "'LIMONADA', 'BAR', 'BEBIDAS', 11900, 1, 0)"),
              1);
    // The list is loaded this once. The new tax figures expected further down must therefore come
    // from aplicar, without the test loading the products again.
    DAO_Productos().CargarListaProductosVenta();
    // Returns a copy of the product as it stands at the time of the call, or a blank one when it
    // is not listed. The check of CodigoAB right after keeps a blank one from passing as untaxed.
    const auto limonada = [] {
        for (const FichaProducto &p : ProductosVenta()) {
            if (p.NombreProducto == "LIMONADA") {
                return p;
            }
        }
        return FichaProducto();
    };
    ASSERT_EQ(limonada().CodigoAB, "7");
    // The product itself is marked as taxed, with ImpX 1, so the zero comes from the regime.
    EXPECT_EQ(limonada().ImpVrVenta, 0);

    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    d.regimen = "Comun";
    d.impuestos[0] = {"IVA", "19"};
    aplicar(d);

    // The price already includes the tax: 11900 x 19 / 119 = 1900.
    EXPECT_EQ(limonada().ImpVrVenta, 1900);
    EXPECT_EQ(limonada().NombreImpuesto, "IVA");
    EXPECT_EQ(limonada().ImpXVenta, 1);

    // A rate changed alone reaches the next sale too.
    d = ConfiguracionGeneral::cargar();
    d.impuestos[0] = {"IVA", "5"};
    aplicar(d);
    // Again taken out of the price: 11900 x 5 / 105 is about 566.67. It is not a whole number,
    // hence the comparison for doubles.
    EXPECT_DOUBLE_EQ(limonada().ImpVrVenta, 11900.0 * 5 / 105);
}

TEST_F(ConfiguracionGeneralTest, UnRegimenEnMinusculasSeLeeDeLaListaYNoTocaProductos)
{
    guardar("Regimen", "comun");
    producto("1", "COCINA");
    // Zero is the opposite of what a rewrite for the common regime would leave, so "1 0 "
    // afterwards proves that the product was not touched.
    ASSERT_GE(ConexionBD().comando("UPDATE PRODUCTOS SET ImpX = 0, ACTUALIZA = ''"), 0);

    const DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    aplicar(d);

    EXPECT_EQ(d.regimen, "Comun");
    EXPECT_THAT(productos(), ElementsAre("1 0 "));
    // The save does correct the stored spelling, although that does not count as a change of
    // regime.
    EXPECT_EQ(valor("Regimen"), "Comun");
}

TEST_F(ConfiguracionGeneralTest, ElEstablecimientoSeRegistraUnaVezYLuegoSeActualiza)
{
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    d.nombreEstablecimiento = "Pizzería D'Luca";
    d.numeroIdentificacion = "900123456";
    d.direccion = "Calle 10 # 5-20";
    aplicar(d);
    ASSERT_EQ(terceros("900123456"), 1);

    // The second save changes just the telephone. The row has to be found by its document and
    // updated; an insert would make the count 2.
    d = ConfiguracionGeneral::cargar();
    d.telefono1 = "3001234567";
    aplicar(d);

    EXPECT_EQ(terceros("900123456"), 1);
    Recordset rs = ConexionBD().Query(
        "SELECT Nombre, Telefono1, SyA, OTRO FROM TERCEROS WHERE IdDocumento = '900123456'");
    // Compared in upper case, so the test does not depend on the letter case in which the name is
    // stored.
    EXPECT_EQ(rs.texto("Nombre").toUpper(), "PIZZERÍA D'LUCA");
    EXPECT_EQ(rs.texto("Telefono1"), "3001234567");
    EXPECT_TRUE(rs.Fields("SyA").toBool());
    EXPECT_TRUE(rs.Fields("OTRO").toBool());
}

TEST_F(ConfiguracionGeneralTest, SinIdentificacionNoSeTocaNingunTerceroPeroSeGuardaTodo)
{
    const int antes = contar("SELECT COUNT(*) FROM TERCEROS");
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    d.nombreEstablecimiento = "Pizzería D'Luca";
    // Blanks alone count as no identification.
    d.numeroIdentificacion = "  ";

    aplicar(d);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), antes);
    EXPECT_EQ(valor("Nombre Establecimiento"), "Pizzería D'Luca");
}

TEST_F(ConfiguracionGeneralTest, UnaClaveRechazadaDejaTodoComoEstabaYDiceQueFallo)
{
    producto("1", "COCINA");
    guardar("Regimen", "Comun");
    guardar("Direccion", "Calle 1");
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    const QStringList tabla = volcado();
    const QStringList productosAntes = productos();
    const int tercerosAntes = contar("SELECT COUNT(*) FROM TERCEROS");
    const int colaAntes = contar("SELECT COUNT(*) FROM COMUNICACIONES");
    // Only the update of the "Direccion" row fails, so the other writes of the save can succeed
    // before or after it. The state is expected to be untouched all the same, which a save without
    // a transaction could not ensure.
    fallaLaTabla("XX0100", "UPDATE", "NEW.NOMBRE = 'Direccion'");
    // These three edits give the save work in the settings, the products and TERCEROS, so each of
    // the comparisons below has something to catch.
    d.direccion = "Calle 2";
    d.regimen = "Simplificado";
    d.numeroIdentificacion = "900123456";

    QString error;
    EXPECT_FALSE(ConfiguracionGeneral::aplicar(d, &error));

    EXPECT_THAT(error.toStdString(), ::testing::StartsWith("La configuración no se guardó: "));
    EXPECT_THAT(error.toStdString(), ::testing::HasSubstr("tabla caida"));
    EXPECT_EQ(volcado(), tabla);
    EXPECT_EQ(productos(), productosAntes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), tercerosAntes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), colaAntes);
    // The failure comes back only through the return value and the error text; no dialog is
    // opened.
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

TEST_F(ConfiguracionGeneralTest, UnaFilaDeAreaSeEscribePorSuClaveSinDuplicarse)
{
    producto("1", "COCINA");
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    // The single area comes from the product added above, whose business is COCINA.
    ASSERT_EQ(d.impresoras.asignaciones.size(), 1);
    EXPECT_EQ(d.impresoras.asignaciones.first(), (AsignacionImpresora{"COCINA", "P1", "P1"}));

    d.impresoras.asignaciones.first().principal = "P2";
    d.impresoras.asignaciones.first().respaldo = "";
    aplicar(d);

    Recordset rs = ConexionBD().Query(
        "SELECT DESCRIPCION, VR, Vr2 FROM XX0100 WHERE NOMBRE = 'IMPRIME COCINA'");
    // Changing the printers must reuse the area's row. The main printer is kept in DESCRIPCION and
    // the backup in VR, where an empty backup is stored as one space.
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("DESCRIPCION"), "P2");
    EXPECT_EQ(rs.texto("VR"), " ");
    EXPECT_EQ(rs.numero("Vr2"), 0);
}

TEST_F(ConfiguracionGeneralTest, LasCoercionesDocumentadasSeMantienen)
{
    // Without this row the name of a closed account depends on the regime: "Factura" under the
    // common one and "Boleto Fiscal" under the simplified one.
    ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Nombre factura cerrada'"),
              0);
    guardar("Regimen", "Comun");
    DAO_XX0100().VariablesEntornoCompleto();
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    EXPECT_EQ(d.estructura.nombreCuentaCerrada, "Factura");
    // Three values that are corrected and not refused: an empty title becomes "Mesero", and a
    // number of copies that is text or a number of orders that is zero becomes "1".
    d.estructura.tituloVendedor = "";
    d.impresoras.numeroCopiasFacturas = "abc";
    d.impresoras.numeroComandas = "0";

    aplicar(d);

    // The loaded "Factura" was only a default, so it is saved as empty. Saving the word itself
    // would fix the name and break the change of regime checked below.
    EXPECT_EQ(valor("Nombre factura cerrada"), "");
    EXPECT_EQ(valor("Titulo del Vendedor"), "Mesero");
    EXPECT_EQ(valor("Numero Copias Facturas"), "1");
    EXPECT_EQ(valor("Numero De Comandas"), "1");
    // The empty name keeps following the regime.
    d = ConfiguracionGeneral::cargar();
    d.regimen = "Simplificado";
    aplicar(d);
    EXPECT_EQ(ConfiguracionGeneral::cargar().estructura.nombreCuentaCerrada, "Boleto Fiscal");
}

TEST_F(ConfiguracionGeneralTest, UnTextoLargoSeGuardaEnPiezasDe50YSeLeeEntero)
{
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    // 48 letters, a two-character line break and 70 letters make 120 characters. They split into
    // pieces of 50, 50 and 20, and the first piece ends exactly with the line break.
    const QString pie = QString(48, 'a') + "\r\n" + QString(70, 'b');
    d.estructura.pieFactura = pie;
    // A character outside the basic plane falls on the 50th and 51st units.
    d.estructura.encabezadoFactura = QString(49, 'c') + QString::fromUtf8("🍕") + "fin";
    // 510 characters fill ten pieces and leave 10 for the eleventh, so the numbering has to go
    // past one digit.
    d.estructura.piePreCuenta = QString(510, 'z');

    aplicar(d);

    EXPECT_EQ(valor("Pie de Factura 1").size(), 50);
    EXPECT_TRUE(valor("Pie de Factura 1").endsWith("\r\n"));
    EXPECT_EQ(valor("Pie de Factura 2").size(), 50);
    EXPECT_EQ(valor("Pie de Factura 3").size(), 20);
    // There is no fourth piece, since 120 characters end in the third.
    EXPECT_EQ(valor("Pie de Factura 4"), "(no hay)");
    // The emoji takes two UTF-16 units, which a cut at 50 would split. The first piece therefore
    // stops at 49 and the whole emoji opens the second.
    EXPECT_EQ(valor("Encabezado de Factura 1"), QString(49, 'c'));
    EXPECT_EQ(valor("Encabezado de Factura 2"), QString::fromUtf8("🍕") + "fin");
    EXPECT_EQ(valor("Pie de PreFactura 11").size(), 10);
    const DatosConfiguracionGeneral leidos = ConfiguracionGeneral::cargar();
    EXPECT_EQ(leidos.estructura.pieFactura, pie);
    EXPECT_EQ(leidos.estructura.encabezadoFactura, d.estructura.encabezadoFactura);
    EXPECT_EQ(leidos.estructura.piePreCuenta, QString(510, 'z'));

    d = leidos;
    d.estructura.pieFactura.clear();
    aplicar(d);
    // Clearing the text removes its pieces and leaves no empty ones. The "Pie de PreFactura" rows
    // do not match this pattern.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Pie de Factura%'"), 0);
}

// ---- The resolution date ----

struct CasoFecha {
    // Becomes the ending of the test's name, so it must be unique in the suite and hold letters,
    // digits or underscores only.
    const char *nombre;
    const char *guardada;
    // What loading must show for the stored text; 1 January 1976 stands for a text that gives no
    // date.
    QDate mostrada;
    // Whether the test picks a new date, 29 February 2020, before saving.
    bool cambiar;
    // The text expected in the table after the save.
    const char *almacenada;
};

// Adds the case to the settings fixture, so that the parameterised test can use the same helpers.
class FechaResolucionTest : public ConfiguracionGeneralTest,
                            public ::testing::WithParamInterface<CasoFecha> {};

TEST_P(FechaResolucionTest, SeLeeEnSusFormasYSeGuardaDiaMesAnio)
{
    const CasoFecha &c = GetParam();
    guardar("Resolucion Dian Fecha", QString::fromUtf8(c.guardada));

    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    EXPECT_EQ(d.fechaResolucion, c.mostrada);
    if (c.cambiar) {
        d.fechaResolucion = QDate(2020, 2, 29);
        // The flag goes with the date. Without a change, a text that is not a date stays as it was
        // stored, as "NoEsFecha" and "NoEsFechaCambiada" show side by side.
        d.fechaResolucionCambiada = true;
    }
    aplicar(d);

    EXPECT_EQ(valor("Resolucion Dian Fecha"), QString::fromUtf8(c.almacenada));
}

// A readable date is rewritten as dd/mm/yyyy even when unchanged: "5/03/15" becomes "05/03/2015".
// An empty one is saved as the default date. A text that cannot be read, or a day that does not
// exist such as 31/02/2015, is shown as the default but stays in the table as it was.
INSTANTIATE_TEST_SUITE_P(
    Formas, FechaResolucionTest,
    ::testing::Values(
        CasoFecha{"DiaMesCortos", "5/3/2015", QDate(2015, 3, 5), false, "05/03/2015"},
        CasoFecha{"DiaMesLargos", "05/03/2015", QDate(2015, 3, 5), false, "05/03/2015"},
        CasoFecha{"AnioCorto", "5/03/15", QDate(2015, 3, 5), false, "05/03/2015"},
        CasoFecha{"Iso", "2015-03-05", QDate(2015, 3, 5), false, "05/03/2015"},
        CasoFecha{"Vacia", "", QDate(1976, 1, 1), false, "01/01/1976"},
        CasoFecha{"NoEsFecha", "Resolucion vieja", QDate(1976, 1, 1), false, "Resolucion vieja"},
        CasoFecha{"FechaImposible", "31/02/2015", QDate(1976, 1, 1), false, "31/02/2015"},
        CasoFecha{"NoEsFechaCambiada", "Resolucion vieja", QDate(1976, 1, 1), true, "29/02/2020"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- Values refused before anything is written ----

struct CasoValidacion {
    const char *nombre;
    // A plain function pointer, which the lambdas in the list convert to because they capture
    // nothing.
    void (*editar)(DatosConfiguracionGeneral &);
    // The tab, the control and the message are all compared, so renaming a control or rewording a
    // message means changing its case here.
    int pestana;
    const char *control;
    const char *mensaje;
};

class ValidacionTest : public ConfiguracionGeneralTest,
                       public ::testing::WithParamInterface<CasoValidacion> {};

TEST_P(ValidacionTest, ElPrimerValorMaloSeNombraConSuPestanaYNadaSeEscribe)
{
    const CasoValidacion &c = GetParam();
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    // Each case edits freshly loaded values, so the error found has to come from that edit.
    c.editar(d);

    const auto error = ConfiguracionGeneral::validar(d);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->pestana, c.pestana);
    EXPECT_EQ(error->control, c.control);
    EXPECT_EQ(error->mensaje, QString::fromUtf8(c.mensaje));
}

// Each case breaks one rule, mostly with the first value past a limit: 101 for a percentage up to
// 100, or 90 for one that must stay below 90. Lists count from zero while messages count from one,
// so impuestos[3] is reported as "Impuesto Nº 4".
INSTANTIATE_TEST_SUITE_P(
    Reglas, ValidacionTest,
    ::testing::Values(
        CasoValidacion{"CedulaConLetras",
                       [](DatosConfiguracionGeneral &d) { d.cedulaRepresentante = "79A12"; }, 0,
                       "TextCedula",
                       "La \"Cedula Representante Legal\" solo puede tener dígitos, o quedar "
                       "vacía."},
        CasoValidacion{"FacturaInicialDecimal",
                       [](DatosConfiguracionGeneral &d) { d.facturaInicial = "12,5"; }, 1,
                       "TextFacturaInicial",
                       "La \"Factura Inicial\" debe ser un número entero, o quedar vacía."},
        CasoValidacion{"FacturaFinalMenor",
                       [](DatosConfiguracionGeneral &d) {
                           // Two edits are needed, since the rule compares them; the error is
                           // expected on the final number, not on the initial one.
                           d.facturaInicial = "1000";
                           d.facturaFinal = "999";
                       },
                       1, "TextFacturaFinal",
                       "La \"Factura Final\" no puede ser menor que la \"Factura Inicial\"."},
        CasoValidacion{"CodigoActividadConLetras",
                       [](DatosConfiguracionGeneral &d) { d.codigoActividad = "56-11"; }, 1,
                       "TextCodigoActividad",
                       "El \"Codigo de Actividad Economica\" solo puede tener dígitos, o quedar "
                       "vacío."},
        CasoValidacion{"ServicioDecimal", [](DatosConfiguracionGeneral &d) { d.servicio = "12,5"; },
                       1, "TxtServicio",
                       "El \"Porcentaje Servicio\" debe ser un número entero entre 0 y 100 (vacío "
                       "es 0)."},
        CasoValidacion{"ServicioSobre100", [](DatosConfiguracionGeneral &d) { d.servicio = "101"; },
                       1, "TxtServicio",
                       "El \"Porcentaje Servicio\" debe ser un número entero entre 0 y 100 (vacío "
                       "es 0)."},
        CasoValidacion{
            "LimiteSobre99",
            [](DatosConfiguracionGeneral &d) { d.comandas.limiteFilasProductos = "100"; }, 2,
            "txtLimiteFilasProductos",
            "El \"Limite filas productos\" debe ser un número entero entre 0 y 99 "
            "(vacío es 0)."},
        CasoValidacion{
            "LimiteConLetras",
            [](DatosConfiguracionGeneral &d) { d.comandas.limiteColumnasCategoria = "abc"; }, 2,
            "txtLimiteColumnasCategoria",
            "El \"Limite columnas categoria\" debe ser un número entero entre 0 y 99 "
            "(vacío es 0)."},
        CasoValidacion{"DigitosDosCifras",
                       [](DatosConfiguracionGeneral &d) { d.adicionales.digitos[1] = "10"; }, 4,
                       "txtDigitosSubGrupoInv",
                       "Los dígitos de \"Sub Grupo\" deben ser un número entero de 0 a 9."},
        CasoValidacion{"DigitosCodigoCero",
                       [](DatosConfiguracionGeneral &d) { d.adicionales.digitos[4] = "0"; }, 4,
                       "txtDigitosCodigoInv",
                       "Los dígitos de \"Codigo\" deben ser un número entero de 1 a 9."},
        CasoValidacion{"TopeDescuento90",
                       [](DatosConfiguracionGeneral &d) { d.descuentos.valorDescuento = "90"; }, 7,
                       "TextValorDescuento",
                       "El \"Porcentaje tope de Descuentos\" \"90\" no es válido: va de 0 a "
                       "menos de 90."},
        CasoValidacion{"HoraFelizHora24",
                       [](DatosConfiguracionGeneral &d) { d.descuentos.hasta = "24"; }, 7,
                       "TxtHasta",
                       "La hora \"24\" de fin de la Hora Feliz no es válida: las horas van de "
                       "0 a 23."},
        CasoValidacion{"HoraFelizPorcentaje90",
                       [](DatosConfiguracionGeneral &d) { d.descuentos.descuentoHoraFeliz = "90"; },
                       7, "TxtHFDcto",
                       "El porcentaje \"90\" de la Hora Feliz no es válido: va de 0 a menos de "
                       "90."},
        CasoValidacion{"DiaPorcentaje95",
                       [](DatosConfiguracionGeneral &d) {
                           // Index 5 is Friday, so the days count from Sunday at 0.
                           d.descuentos.dias[5] = {"17", "20", "95"};
                       },
                       7, "msgHoraFelizDiaSemana",
                       "El porcentaje \"95\" del Viernes de la Hora Feliz no es válido: va de "
                       "0 a menos de 90."},
        CasoValidacion{"ContadorConDecimales",
                       [](DatosConfiguracionGeneral &d) { d.inventario.numeroRecibo = "7,5"; }, 8,
                       "txtNumeroRecibo", "El \"Numero de Recibo\" debe ser un número entero."},
        CasoValidacion{"TasaSobre100",
                       [](DatosConfiguracionGeneral &d) { d.impuestos[3].tasa = "100,5"; }, 9,
                       "TxTax_3", "La tasa del \"Impuesto Nº 4\" debe ser un número de 0 a 100."},
        CasoValidacion{"MedioPagoCien",
                       [](DatosConfiguracionGeneral &d) { d.mediosPago[1].descuento = "100"; }, 11,
                       "FlexMediosDP",
                       "El \"% Descuento\" de \"Tarjeta\" debe ser un número de 0 a menos de "
                       "100."},
        CasoValidacion{"MedioPagoSoloComa",
                       [](DatosConfiguracionGeneral &d) { d.mediosPago[1].descuento = ","; }, 11,
                       "FlexMediosDP",
                       "El \"% Descuento\" de \"Tarjeta\" debe ser un número de 0 a menos de "
                       "100."},
        CasoValidacion{
            "DomicilioConDecimales",
            [](DatosConfiguracionGeneral &d) { d.adicionales.valorDomicilio = "2500,5"; }, 12,
            "TextDomicilio",
            "El \"Valor Domicilio\" debe ser un valor en pesos enteros, de 0 en "
            "adelante."},
        CasoValidacion{"DomicilioVacio",
                       [](DatosConfiguracionGeneral &d) { d.adicionales.valorDomicilio = ""; }, 12,
                       "TextDomicilio",
                       "El \"Valor Domicilio\" debe ser un valor en pesos enteros, de 0 en "
                       "adelante."}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConfiguracionGeneralTest, LosBordesValidosPasan)
{
    // The counterpart of the refused cases: each value sits on the accepted side of a limit, and
    // all are checked in one call.
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    d.servicio = "100";
    d.comandas.limiteColumnasCategoria = "99";
    d.comandas.limiteFilasCategoria = "";
    // One more than the initial number is enough, and as text "1000" would sort before "999", so
    // the two must be compared as numbers.
    d.facturaInicial = "999";
    d.facturaFinal = "1000";
    d.cedulaRepresentante = "";
    // The first four may be 0, but the last one, the code, needs at least 1.
    d.adicionales.digitos = {"0", "9", "0", "0", "1"};
    d.adicionales.valorDomicilio = "0";
    // The comma is the decimal sign, so this lies just below the limit of 90.
    d.descuentos.valorDescuento = "89,99";
    d.descuentos.desde = "7";
    d.descuentos.hasta = "23";
    d.descuentos.descuentoHoraFeliz = "89";
    d.descuentos.dias[5] = {"17", "20", "89,5"};
    d.inventario.numeroRecibo = "0";
    d.impuestos[3].tasa = "100";
    d.impuestos[4].tasa = "";
    d.mediosPago[1].descuento = "99,99";
    d.mediosPago[0].descuento = ""; // cash is never written

    EXPECT_EQ(ConfiguracionGeneral::validar(d), std::nullopt);
}

// ---- The second half of the dialog ----

TEST_F(ConfiguracionGeneralTest, LosConceptosDeCortesiaPorDefectoSeGuardanEnMayusculas)
{
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    // Loaded in mixed case, as the default; the upper case expected below comes from the save.
    ASSERT_EQ(d.cortesias[0], "Cortesia");

    aplicar(d);

    EXPECT_EQ(valor("Cortesia1"), "CORTESIA");
    EXPECT_EQ(valor("Cortesia2"), "CONSUMO ADMINISTRATIVO");
    EXPECT_EQ(valor("Cortesia3"), "CONSUMO EMPLEADOS");
    // Only the three concepts with a text get a row, and the list in memory holds the same three.
    EXPECT_EQ(valor("Cortesia4"), "(no hay)");
    EXPECT_EQ(cfg().cfgConceptosCortesias,
              (QStringList{"CORTESIA", "CONSUMO ADMINISTRATIVO", "CONSUMO EMPLEADOS"}));
}

TEST_F(ConfiguracionGeneralTest, UnaFallaEnLaUltimaEscrituraDejaCadaFilaComoEstaba)
{
    // The rows seeded here give the save existing values to replace or remove, besides the new
    // ones it has to add.
    producto("1", "COCINA");
    guardar("Inventario1", "COCINA");
    guardar("Cortesia1", "CORTESIA");
    guardar("HFC BEBIDAS", "Aplica");
    ASSERT_EQ(ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES "
                                   "('Hora Feliz Dia 2', '17**19', '10', 0)"),
              1);
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    const QStringList tabla = volcado();
    const QStringList productosAntes = productos();
    const int colaAntes = contar("SELECT COUNT(*) FROM COMUNICACIONES");
    // Clears the day whose row was seeded above as "Hora Feliz Dia 2"; index 1 is day 2.
    d.descuentos.dias[1] = {};
    d.descuentos.dias[6] = {"18", "22", "20"};
    d.descuentos.categoriasHoraFeliz = {"POSTRES"};
    // Empties the first concept, seeded above, and fills only the sixth.
    d.cortesias = {"", "", "", "", "", "OTRA"};
    d.inventario.listas = {{3, "BAR"}};
    d.inventario.numeroRemision = "50";
    d.impuestos[0] = {"IVA", "19"};
    // The product list is taken from RegistroImpuestos, and its first entry is moved to slot 1 and
    // flagged as new, so the save also has a product to write.
    d.productosImpuesto = RegistroImpuestos::productos();
    d.productosImpuesto.first().slot = 1;
    d.productosImpuesto.first().nuevo = true;
    d.mediosPago[1].medio.descripcion = "Datafono";
    d.adicionales.valorDomicilio = "5000";
    // The outbox rows for the central server are the last writes of Apply.
    fallaLaTabla("COMUNICACIONES", "INSERT", "NEW.Funcion = 'A'");

    QString error;
    EXPECT_FALSE(ConfiguracionGeneral::aplicar(d, &error));

    EXPECT_THAT(error.toStdString(), ::testing::HasSubstr("tabla caida"));
    EXPECT_EQ(volcado(), tabla);
    EXPECT_EQ(productos(), productosAntes);
    // The queue is compared too, so entries added before the failing one must also be gone.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), colaAntes);
}

} // namespace
