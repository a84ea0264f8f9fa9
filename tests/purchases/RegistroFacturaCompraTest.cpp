/*
 * Checks how a supplier's purchase invoice is stored as rows of COMANCYG, with a payable in CXPG
 * when it is bought on credit, and how it is read back. The tests share supplier 41 and the two
 * supplies that SetUp inserts, take or alter the invoice built by factura(), save it through
 * GrabarFactura and compare the tables, often as the one-line texts of diario(). A test that
 * reopens an invoice has to save it first, because CargarFacturaRegistrada works from the stored
 * rows. The refused and failed saves also check what must stay untouched.
 */
#include "purchases/RegistroFacturaCompra.h"

#include "parties/DAO_Terceros.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/RegimenTributario.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class RegistroFacturaCompraTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The working day is held both as a date and as text; nothing here derives one from the
        // other, so both must name the same day.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
        // The description has to match the Impuesto text of tomate(): that is how the reopened
        // line gets its 19% back, while a tax name not found in the settings returns as a fixed
        // amount.
        ConexionBD().comando("UPDATE XX0100 SET Descripcion = 'IVA 19%', Vr = '19' "
                             "WHERE Nombre = 'Impuesto1'");
        // The supplier starts with proveedor FALSE so that the tests can tell a completed save,
        // which turns it true, from a refused or undone one.
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, regimen, "
                             "Sangre, proveedor) VALUES (41, '900123', 'ACME', 'Comun', '0', "
                             "FALSE)");
        // The costs 950 and 400 differ from the unit costs of the invoice lines (900 and 250), so
        // the reopening test can tell UltimoCosto from CostoUnidad.
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Costo) "
                             "VALUES ('20010001', 'TOMATE', 'Materia Prima', 'Kilo', 950), "
                             "('20010002', 'HUEVO', 'Materia Prima', 'Unidad', 400)");
    }

    // The figures agree with each other: 1.000 less 10% is 900, 19% of 900 is 171, and the total
    // is 1.071. They are texts with a dot for thousands, so changing one means working out the
    // others again.
    static LineaCompra tomate()
    {
        LineaCompra l;
        l.Codigo = "20010001";
        l.NombreProducto = "TOMATE";
        l.UnidadMedida = "Kilo";
        l.Cantidad = "1";
        l.Impuesto = "IVA 19%";
        l.ValorImpuesto = "19%";
        l.ImpX = "19";
        l.SubTotal = "1.000";
        l.Descuento = "10%";
        l.Total = "1.071";
        return l;
    }
    // An untaxed line with no tax name: 2 units for 500 in all, which makes 250 each.
    static LineaCompra huevo()
    {
        LineaCompra l;
        l.Codigo = "20010002";
        l.NombreProducto = "HUEVO";
        l.UnidadMedida = "Unidad";
        l.Cantidad = "2";
        l.ValorImpuesto = "0";
        l.ImpX = "0";
        l.SubTotal = "500";
        l.Descuento = "0";
        l.Total = "500";
        return l;
    }
    // The third line is left blank on purpose: saving must skip it, neither writing a row nor
    // refusing the invoice for its missing quantity. The supplier is read from the database at
    // each call, so it carries the flags stored at that moment.
    RegistroFacturaCompra::Factura factura(const QString &especie)
    {
        RegistroFacturaCompra::Factura f;
        f.proveedor = DAO_Terceros().getTercero(41);
        f.idFactura = "F-77";
        f.especie = especie;
        f.lineas = {tomate(), huevo(), LineaCompra{}};
        f.reteFuente = "40";
        return f;
    }
    // Rows come in the order of IdComanda, so the expected lists also fix the order in which the
    // rows were written.
    static QStringList diario()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT NombreProducto, Valor, Imp, ImpVr, CodigoC, "
                                          "Especie, IdFactura, Detalle FROM COMANCYG ORDER BY "
                                          "IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(rs.texto("NombreProducto"))
                     .arg(rs.numero("Valor"))
                     .arg(rs.numero("Imp"))
                     .arg(rs.numero("ImpVr"))
                     .arg(rs.texto("CodigoC"), rs.texto("Especie"), rs.texto("Detalle"));
        }
        return r;
    }

    RegistroFacturaCompra registro;
};

TEST_F(RegistroFacturaCompraTest, UnaCompraACreditoEscribeLineasRetencionYCuentaPorPagar)
{
    const auto r = registro.GrabarFactura(factura("Crédito"));

    EXPECT_TRUE(r.grabada);
    // The value is the lines less the withholding: 1071 + 500 - 40 = 1531.
    EXPECT_EQ(r.valor, 1531);
    // The last figure of a purchase line is its tax, 1071 - 900 = 171 for TOMATE. The withholding
    // is a row of its own, negative, with twice its amount in ImpVr.
    EXPECT_THAT(diario(), ElementsAre("TOMATE|1071|1071|171|143010001|Crédito|ACME",
                                      "HUEVO|500|500|0|143010001|Crédito|ACME",
                                      "RETENCION FUENTE|-40|-40|-80|236540003|Crédito|ACME"));
    Recordset cxpg = ConexionBD().Query("SELECT * FROM CXPG");
    ASSERT_EQ(cxpg.RecordCount(), 1);
    EXPECT_EQ(cxpg.texto("NombreProducto"), "Cuenta Por Pagar");
    // What is owed is stored as a negative amount, already net of the withholding.
    EXPECT_EQ(cxpg.numero("Valor"), -1531);
    EXPECT_EQ(cxpg.texto("Estado"), "Pendiente");
    EXPECT_EQ(cxpg.texto("Concepto"), "Compras y Gastos");
    EXPECT_EQ(cxpg.texto("idproducto"), "ND");
    EXPECT_EQ(cxpg.texto("IdFactura"), "F-77");
    EXPECT_TRUE(DAO_Terceros().getTercero(41).proveedor);
}

TEST_F(RegistroFacturaCompraTest, GrabarDeNuevoReemplazaLasLineasYLaCuentaPorPagar)
{
    ASSERT_TRUE(registro.GrabarFactura(factura("Crédito")).grabada);
    // Same supplier and number, but one line and no withholding. Had the second save added to the
    // first, there would be four rows and two payables; had it kept the old payable, its value
    // would still be -1531 instead of -500.
    RegistroFacturaCompra::Factura menos = factura("Crédito");
    menos.lineas = {huevo()};
    menos.reteFuente.clear();

    ASSERT_TRUE(registro.GrabarFactura(menos).grabada);

    EXPECT_THAT(diario(), ElementsAre("HUEVO|500|500|0|143010001|Crédito|ACME"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Valor = -500"), 1);
}

TEST_F(RegistroFacturaCompraTest, UnaCompraDeContadoNoDejaCuentaPorPagar)
{
    ASSERT_TRUE(registro.GrabarFactura(factura("Efectivo")).grabada);

    // Two lines and the withholding row, which takes the same Especie as the lines.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE Especie = 'Efectivo'"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 0);
}

// A discount whose amount has a fraction of a peso: the total is the net rounded to the peso.
// The line has no tax, and the peso the rounding took off is less value, never a negative tax
// (which the regime "Comun" would take back from the sales tax).
TEST_F(RegistroFacturaCompraTest, ElRedondeoDeUnaLineaSinImpuestoNoEsUnImpuesto)
{
    // 7.695 less 5% is 7310.25, stored as 7310. Taking the tax as total minus exact net would give
    // -0.25, where ImpVr must be 0.
    RegistroFacturaCompra::Factura f = factura("Efectivo");
    LineaCompra l = huevo();
    l.Cantidad = "9";
    l.SubTotal = "7.695";
    l.Descuento = "5%";
    l.Total = "7.310";
    f.lineas = {l};
    f.reteFuente.clear();

    ASSERT_TRUE(registro.GrabarFactura(f).grabada);

    EXPECT_THAT(diario(), ElementsAre("HUEVO|7310|7310|0|143010001|Efectivo|ACME"));
}

TEST_F(RegistroFacturaCompraTest, SinNumeroDeFacturaNoSeHaceNada)
{
    RegistroFacturaCompra::Factura f = factura("Crédito");
    // The supplier and the lines are valid, so the missing number alone stops the save, before the
    // supplier is marked.
    f.idFactura.clear();

    EXPECT_FALSE(registro.GrabarFactura(f).grabada);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_FALSE(DAO_Terceros().getTercero(41).proveedor);
}

TEST_F(RegistroFacturaCompraTest, UnaLineaSinCantidadDetieneLaFacturaEntera)
{
    // The cash version is saved first so that there is something to lose: a save that deleted the
    // old rows before checking the quantities would show up in the count below.
    ASSERT_TRUE(registro.GrabarFactura(factura("Efectivo")).grabada);
    RegistroFacturaCompra::Factura f = factura("Crédito");
    // The bad line is the second one, so the valid TOMATE line before it must not be written
    // either.
    f.lineas[1].Cantidad = "0";
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(registro.GrabarFactura(f).grabada);

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("La cantidad de \"HUEVO\" debe ser mayor que cero: la factura no se "
                            "registró"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE Especie = 'Efectivo'"), 3)
        << "the invoice saved before stays as it was";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 0);
}

TEST_F(RegistroFacturaCompraTest, UnaFacturaYaPagadaNoSeVuelveACargarACredito)
{
    ASSERT_TRUE(registro.GrabarFactura(factura("Crédito")).grabada);
    // Marks the payable as settled. Saving on credit again would replace it with a pending one and
    // charge a paid invoice twice, so the save must be refused.
    ConexionBD().comando("UPDATE CXPG SET Estado = 'Cancelado'");
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(registro.GrabarFactura(factura("Crédito")).grabada);

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("La factura F-77 ya fue pagada a este proveedor: \"TOMATE\" no se "
                            "puede registrar a crédito; la factura no se registró"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Cancelado'"), 1)
        << "the settled payable is kept";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 3);
}

TEST_F(RegistroFacturaCompraTest, UnFalloDeshaceProveedorLineasYCuenta)
{
    // The payable is made to fail so that the test can see the other writes of the same save
    // undone with it: the invoice rows, those of COMUNICACIONES and the supplier flag.
    fallaLaTabla("CXPG");
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(registro.GrabarFactura(factura("Crédito")).grabada);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_FALSE(DAO_Terceros().getTercero(41).proveedor);
    // Two dialogs are expected, but the test fixes the wording of the last one alone, the one that
    // names the invoice.
    EXPECT_EQ(dialogos->texts().last(), "La factura F-77 no se registró");
}

TEST_F(RegistroFacturaCompraTest, ReabrirDevuelveElMontoNetoElImpuestoYLasRetenciones)
{
    RegistroFacturaCompra::Factura f = factura("Crédito");
    f.reteICA = "15";
    // A second HUEVO line whose tax name is not in the settings: 500 plus a fixed tax of 60 makes
    // 560.
    LineaCompra viejo = huevo();
    viejo.NombreProducto = "HUEVO CRIOLLO";
    viejo.Impuesto = "IVA VIEJO";
    viejo.ValorImpuesto = "60";
    viejo.Total = "560";
    f.lineas << viejo;
    ASSERT_TRUE(registro.GrabarFactura(f).grabada);
    cfg().cfgRegimen = RegimenTributario::kComun;
    ReglasCompra reglas;
    reglas.proveedorComun = true;
    reglas.establecimientoComun = true;
    reglas.impuestos = RegistroFacturaCompra::TiposImpuesto();

    const auto r = registro.CargarFacturaRegistrada("F-77", DAO_Terceros().getTercero(41), reglas);

    ASSERT_EQ(r.lineas.size(), 3);
    QStringList filas;
    for (const LineaCompra &l : r.lineas) {
        filas << QStringList{l.NombreProducto, l.Cantidad,   l.Impuesto,  l.ValorImpuesto,
                             l.ImpX,           l.SubTotal,   l.Descuento, l.Total,
                             l.CostoUnidad,    l.UltimoCosto}
                     .join('|');
    }
    // The discount is not given back: TOMATE returns with the net 900 as its subtotal and a
    // discount of 0. Its total stays 1.071 and its unit cost is 900 / 1. For HUEVO CRIOLLO the net
    // is 560 - 60 = 500, or 250 for each of 2 units, and ImpX is 0 because the 60 is an amount and
    // not a rate.
    EXPECT_THAT(filas, ElementsAre("HUEVO|2||0|0|500|0|500|250|400",
                                   "TOMATE|1|IVA 19%|19%|19|900|0|1.071|900|950",
                                   "HUEVO CRIOLLO|2|IVA VIEJO|60|0|500|0|560|250|400"))
        << "by tax, a tax no longer in the settings as its fixed amount";
    EXPECT_EQ(r.reteFuente, 40);
    EXPECT_EQ(r.reteICA, 15);
}

// The withholding at source and that of ICA are owed to different taxes: each is stored on the
// account of its kind, and read back by that account, whatever the row came to be named.
TEST_F(RegistroFacturaCompraTest, CadaRetencionQuedaEnLaCuentaDeSuClaseYSeReabrePorElla)
{
    RegistroFacturaCompra::Factura f = factura("Efectivo");
    f.reteICA = "15";

    ASSERT_TRUE(registro.GrabarFactura(f).grabada);

    EXPECT_THAT(diario(), ElementsAre("TOMATE|1071|1071|171|143010001|Efectivo|ACME",
                                      "HUEVO|500|500|0|143010001|Efectivo|ACME",
                                      "RETENCION ICA|-15|-15|-30|236801001|Efectivo|ACME",
                                      "RETENCION FUENTE|-40|-40|-80|236540003|Efectivo|ACME"));

    // Both rows get names that GrabarFactura did not write, leaving the account as the one thing
    // that tells them apart. They must also stay out of the lines, hence the two lines expected
    // below.
    ConexionBD().comando("UPDATE COMANCYG SET NombreProducto = 'RETEICA BOGOTA' "
                         "WHERE CodigoC = '236801001'");
    ConexionBD().comando("UPDATE COMANCYG SET NombreProducto = 'RETEFUENTE 2.5%' "
                         "WHERE CodigoC = '236540003'");
    const auto r = registro.CargarFacturaRegistrada("F-77", DAO_Terceros().getTercero(41), {});

    ASSERT_EQ(r.lineas.size(), 2);
    EXPECT_EQ(r.lineas.at(0).NombreProducto, "HUEVO");
    EXPECT_EQ(r.lineas.at(1).NombreProducto, "TOMATE");
    EXPECT_EQ(r.reteFuente, 40);
    EXPECT_EQ(r.reteICA, 15);
}

TEST_F(RegistroFacturaCompraTest, UnaFacturaSinLineasNoCargaNiSusRetenciones)
{
    RegistroFacturaCompra::Factura f = factura("Efectivo");
    f.lineas.clear();
    ASSERT_TRUE(registro.GrabarFactura(f).grabada);
    // The one row is the withholding of 40. Saving accepts an invoice like this, but loading it
    // gives no lines and a withholding of 0, although the row is there.
    ASSERT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 1);

    const auto r = registro.CargarFacturaRegistrada("F-77", DAO_Terceros().getTercero(41), {});

    EXPECT_TRUE(r.lineas.isEmpty());
    EXPECT_EQ(r.reteFuente, 0);
}

} // namespace
