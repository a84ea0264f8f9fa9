/*
 * Checks the day's purchases as a master list of invoices with the detail of the one selected.
 * Rows are written to COMANCYG through linea, the form is shown and reads them, and the tests then
 * select an invoice by setting the current row and emitting SelectRow. The cases cover an empty
 * day, equal invoice numbers from different suppliers, the setting for decimals and an invoice
 * number with a quote in it.
 */
#include "screens/purchases/frmCompras.h"

#include "PruebaCompras.h"

#include "controls/FlexGridReport.h"

#include "support/TextoLegible.h"
#include "support/ui/CapturaPantalla.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace {

// The day's outflows: invoice F-1 of ACME (41, common regime) with two lines and a withholding,
// invoice F-1 of TIENDA (42, simplified regime) with one line without unit, and an expense.
class frmComprasTest : public PruebaCompras {
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        cfg().cfgFacturacionDecimales = false;
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, regimen) "
                             "VALUES (42, '800200', 'TIENDA', 'Simplificado')");
        // Names the first tax as linea does by default, IVA 19, with the rate 19.
        ConexionBD().comando("UPDATE XX0100 SET Descripcion = 'IVA 19', VR = '19' WHERE Nombre = "
                             "'Impuesto1'");
    }
    // Writes one line of the day, with 143010001 as the default code, the one the list takes as a
    // purchase; tests pass another code for what must stay out of it. An ASSERT needs a function
    // returning void, and when it fails it leaves linea only, not the test that called it.
    static void linea(const QString &proveedor, const QString &tercero, const QString &producto,
                      double cantidad, const QString &medida, double valor, double imp,
                      const QString &codigoC = "143010001", const QString &impx = "IVA 19",
                      const QString &factura = "F-1")
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Medida, Valor, "
                      "Concepto, Detalle, IdFactura, Tercero, CodigoC, ImpX, ImpVr, Imp, "
                      "CantidadRegistro, MedidaRegistro, Especie, Estado) VALUES ('87', ?, ?, ?, "
                      "?, 'Compras y Gastos', ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Efectivo', "
                      "'Cancelado')",
                      {producto, cantidad, medida, valor, proveedor, factura, tercero, codigoC,
                       impx, imp - valor / 1.19, imp, cantidad, medida}),
                  1);
    }
    FlexGridReport *grilla(const QString &n) const { return control<FlexGridReport>(&form, n); }
    QString etiqueta(const QString &n) const { return control<QLabel>(&form, n)->text(); }

    // Being a plain member, the form is built with the fixture, before SetUp runs and before a
    // test inserts its rows. What it shows must therefore be read at show(), so the rows have to
    // be written first.
    frmCompras form;
};

TEST_F(frmComprasTest, SinComprasLaListaEstaVaciaYElDetalleSinEncabezado)
{
    form.show();

    // An empty list still has its title row. The detail grid has one as well, but without any
    // text.
    EXPECT_EQ(grilla("msgCompras")->rows(), 1);
    EXPECT_EQ(etiqueta("lblTotalCompras"), "Total: 0");
    EXPECT_EQ(grilla("msgDetalleCompra")->rows(), 1);
    EXPECT_TRUE(grilla("msgDetalleCompra")->TextMatrix(0, 0).isEmpty());
}

TEST_F(frmComprasTest, CadaFacturaDeCadaProveedorConSuDetalleYSuTotal)
{
    // The two purchases of ACME add up to 7140.4, shown as 7.140; with the withholding of -40
    // taken in, the invoice would read 7.100. RESMA has an expense code and makes no invoice.
    linea("ACME", "41", "TOMATE", 2, "Kilo", 1190.4, 1190.4);
    linea("ACME", "41", "ACEITE", 1, "Litro", 5950, 5950);
    linea("ACME", "41", "RETENCION FUENTE", 1, "", -40, -40, "236540001", " ");
    linea("TIENDA", "42", "SAL", 3, "", 900.4, 900.4);
    linea("PAPELERIA", "0", "RESMA", 1, "", 12000, 12000, "519530001");

    form.show();

    FlexGridReport *lista = grilla("msgCompras");
    ASSERT_EQ(lista->rows(), 3) << "two invoices F-1 of two suppliers; the expense is out";
    EXPECT_EQ(lista->TextMatrix(1, "Proveedor"), "ACME");
    EXPECT_EQ(lista->TextMatrix(1, "Valor factura"), "7.140") << "purchase rows only";
    EXPECT_EQ(lista->TextMatrix(2, "Valor factura"), "900");
    EXPECT_EQ(lista->ColWidth(QStringLiteral("Proveedor")), 2000);
    // The supplier's id is kept in the list in a column of no width, so it is there without being
    // shown.
    EXPECT_EQ(lista->ColWidth(QStringLiteral("Tercero")), 0);
    // Rounding the stored sum of 8040.8 would give 8.041, so the label has to add the figures
    // already rounded.
    EXPECT_EQ(etiqueta("lblTotalCompras"), "Total: 8.040")
        << "the values as shown, 7.140 + 900, not the stored 8.040,8";

    // Setting the row does not stand for a click by itself: the signal is what makes the form load
    // the detail of the current row.
    lista->row(1);
    emit lista->SelectRow();
    FlexGridReport *detalle = grilla("msgDetalleCompra");
    QStringList encabezados;
    for (int c = 0; c < 5; ++c) {
        encabezados << detalle->TextMatrix(0, c);
    }
    EXPECT_THAT(encabezados, ::testing::ElementsAre("Nombre Producto", "Cantidad", "Medida",
                                                    "Impuesto", "Valor"));
    ASSERT_EQ(detalle->rows(), 3) << "the withholding is no line";
    // ACEITE was inserted after TOMATE and comes first, so the lines go by name.
    EXPECT_EQ(detalle->TextMatrix(1, "Nombre Producto"), "ACEITE");
    EXPECT_EQ(detalle->TextMatrix(2, "Valor"), "1.190");
    EXPECT_EQ(detalle->ColWidth(QStringLiteral("Nombre Producto")), 2500);
    EXPECT_EQ(etiqueta("lblTotalCompra"), "Total: 7.140");

    // The same detail grid is filled again, so the tax column of the first invoice must be gone
    // and not just left blank.
    lista->row(2);
    emit lista->SelectRow();
    EXPECT_EQ(detalle->TextMatrix(0, 3), "Valor") << "four columns for the simplified regime";
    ASSERT_EQ(detalle->rows(), 2);
    // SAL was stored without a unit, and the detail shows Unidad in its place.
    EXPECT_EQ(detalle->TextMatrix(1, "Medida"), "Unidad");
    EXPECT_EQ(detalle->TextMatrix(1, "Cantidad"), "3");
    EXPECT_EQ(etiqueta("lblTotalCompra"), "Total: 900");
}

TEST_F(frmComprasTest, ConDecimalesElDetalleMuestraLosCentavosDeCadaLineaYDelTotal)
{
    // SetUp turned decimals off, so they are turned on again before the form is shown.
    cfg().cfgFacturacionDecimales = true;
    linea("ACME", "41", "TOMATE", 2, "Kilo", 1190.4, 1190.4);
    linea("ACME", "41", "ACEITE", 1, "Litro", 5950.25, 5950.25);
    form.show();
    FlexGridReport *lista = grilla("msgCompras");
    ASSERT_EQ(lista->rows(), 2);

    lista->row(1);
    emit lista->SelectRow();

    FlexGridReport *detalle = grilla("msgDetalleCompra");
    ASSERT_EQ(detalle->rows(), 3);
    EXPECT_EQ(detalle->TextMatrix(1, "Nombre Producto"), "ACEITE");
    EXPECT_EQ(detalle->TextMatrix(1, "Valor"), "5.950,25");
    EXPECT_EQ(detalle->TextMatrix(2, "Valor"), "1.190,40");
    // 1190.4 + 5950.25 = 7140.65, with the cents kept in the total too.
    EXPECT_EQ(etiqueta("lblTotalCompra"), "Total: 7.140,65");
    captura::pantalla(QStringLiteral("compras del dia con decimales"));
}

TEST_F(frmComprasTest, UnNumeroDeFacturaConComillaMuestraSusLineas)
{
    // The two numbers differ only in the quote. If it were lost on the way to the query, the line
    // of F12 would appear instead of this one.
    linea("ACME", "41", "TOMATE", 2, "Kilo", 1190, 1190, "143010001", "IVA 19", "F'12");
    linea("ACME", "41", "ACEITE", 1, "Litro", 5950, 5950, "143010001", "IVA 19", "F12");
    form.show();
    FlexGridReport *lista = grilla("msgCompras");
    ASSERT_EQ(lista->rows(), 3);
    // The order of the two invoices is not taken for granted: the row is found by its number.
    const int fila = lista->TextMatrix(1, "Numero Factura") == "F'12" ? 1 : 2;

    lista->row(fila);
    emit lista->SelectRow();

    FlexGridReport *detalle = grilla("msgDetalleCompra");
    ASSERT_EQ(detalle->rows(), 2) << "the lines of F'12 only";
    EXPECT_EQ(detalle->TextMatrix(1, "Nombre Producto"), "TOMATE");
    EXPECT_EQ(etiqueta("lblTotalCompra"), "Total: 1.190");
}

} // namespace
