/*
 * Runs the sales export form over invoices written straight into CONGEN and checks the grid it
 * fills. linea() adds a product sold and pago() what was collected, both as rows of the same
 * table, and the form has to join them by invoice, together with the customer from TERCEROS and
 * the seller from PW. consultar() sets the two dates and fires the query button, after which
 * fila() returns a grid row as text, with the headings in row 0.
 */
#include "screens/excel/frmExportacionVentas.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/ui/CapturaPantalla.h"

#include <QDateEdit>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

// The sales export screen on Friday 2024-03-15 over March's closed days: invoice 7 of the 4th
// (two lines, paid by card, for a customer, sold by ANA) and invoice 12 of the 20th (cash).
class frmExportacionVentasTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Must be set before the form is built, because it opens with both dates on this day.
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        ASSERT_EQ(ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, "
                                       "Direccion, Telefono1) VALUES (42, '80111222', "
                                       "'MARTA GOMEZ', 'CALLE 10 # 4-20', '3001234567')"),
                  1);
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO PW (IdTercero, Nombre, Documento) VALUES (7, 'ANA', "
                                 "'52000111')"),
            1);
        // The amount is the total of the line and not a unit price: two TINTO for 5000 and one
        // EMPANADA for 1500 make the 6500 that pago() records.
        linea("7", "2024-03-04", "TINTO", -2, 5000, "42");
        linea("7", "2024-03-04", "EMPANADA", -1, 1500, "42");
        pago("7", "2024-03-04", "Datafono", 6500);
        linea("12", "2024-03-20", "JUGO", -1, 4000, "0");
        pago("12", "2024-03-20", "Efectivo", 4000);
        form = std::make_unique<frmExportacionVentas>();
        form->show();
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, so it does not outlive the database
        // it works on.
        form.reset();
        PruebaConBase::TearDown();
    }

    // Quantities sold are negative, and a tercero of "0" stands for a sale without a customer. The
    // seller is stored by name, not by id, and the PW row with that name supplies the seller's
    // document.
    static void linea(const QString &factura, const QString &fecha, const QString &nombre,
                      double cantidad, double valor, const QString &tercero)
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, "
                                      "Valor, fecha, hora, mesero, Especie, estado, idfactura, "
                                      "concepto, Tercero) VALUES ('5', ?, ?, ?, ?, '12:00:00', "
                                      "'ANA', 'Efectivo', 'Cancelado', ?, 'Ventas', ?)",
                                      {nombre, cantidad, valor, fecha, factura, tercero}),
                  0);
    }
    // What the invoice collected with a means, stored negative as the settlement stores it.
    static void pago(const QString &factura, const QString &fecha, const QString &medio,
                     double monto)
    {
        // The means of payment goes in Detalle, while Especie stays 'Efectivo' even for a card, so
        // the grid's "Medio Pago" cannot be taken from Especie. The concept 'Caja Recibido' sets
        // these rows apart from the 'Ventas' lines, and they do not become rows of the grid.
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, "
                                      "Valor, fecha, hora, mesero, Especie, estado, idfactura, "
                                      "concepto, Detalle, Tercero) VALUES ('5', 'Valor recibido "
                                      "ventas', 0, ?, ?, '12:40:00', 'CAJA', 'Efectivo', "
                                      "'Cancelado', ?, 'Caja Recibido', ?, '0')",
                                      {-monto, fecha, factura, medio}),
                  0);
    }

    template <typename T = QWidget> T *control(const char *nombre) const
    {
        T *w = form->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    FlexGridReport *ventas() const { return control<FlexGridReport>("fgrVentas"); }
    void consultar(const QDate &desde, const QDate &hasta) const
    {
        // Both dates have to be in place before the signal, since the query reads them when it
        // runs.
        control<QDateEdit>("dtpFechaInicial")->setDate(desde);
        control<QDateEdit>("dtpFechaFinal")->setDate(hasta);
        emit control<BtnGeneral>("btnConsultaVentaEmpleados")->Click();
    }
    QStringList fila(int f) const
    {
        QStringList celdas;
        for (int c = 0; c < ventas()->Cols(); ++c) {
            celdas << ventas()->TextMatrix(f, c);
        }
        return celdas;
    }

    std::unique_ptr<frmExportacionVentas> form;
};

TEST_F(frmExportacionVentasTest, AbreEnElDiaDeTrabajoConElFiltroALaVista)
{
    EXPECT_EQ(control<QDateEdit>("dtpFechaInicial")->date(), QDate(2024, 3, 15));
    EXPECT_EQ(control<QDateEdit>("dtpFechaFinal")->date(), QDate(2024, 3, 15));
    EXPECT_TRUE(ventas()->Filtro());
    EXPECT_EQ(form->windowTitle(), "Relacion de ventas");
}

TEST_F(frmExportacionVentasTest, UnaFilaPorLineaConSuPagoSuClienteYSuVendedor)
{
    consultar(QDate(2024, 3, 1), QDate(2024, 3, 31));

    // Three lines sold plus the headings give four rows. EMPANADA was inserted after TINTO but is
    // listed first, and invoice 7 comes before 12, which an ordering as text would reverse.
    ASSERT_EQ(ventas()->rows(), 4);
    EXPECT_THAT(fila(0), ElementsAre("IdFactura", "NombreProducto", "Cantidad", "Valor",
                                     "Medio Pago", "Nombre", "Documento", "Direccion", "Telefono",
                                     "Vendedor", "Documento Vendedor", "Fecha"));
    // Taking 11 cells leaves out the twelfth column, Fecha.
    EXPECT_EQ(fila(1).mid(0, 11),
              (QStringList{"7", "EMPANADA", "-1", "1500", "Datafono", "MARTA GOMEZ", "80111222",
                           "CALLE 10 # 4-20", "3001234567", "ANA", "52000111"}));
    EXPECT_EQ(fila(2).mid(0, 2), (QStringList{"7", "TINTO"}));
    EXPECT_EQ(fila(3).mid(0, 2), (QStringList{"12", "JUGO"}))
        << "by invoice number as a number, then by product";
    EXPECT_EQ(ventas()->NombreArchivo, "Relacion Ventas del 01-03-2024 a 31-03-2024");
}

// Invoice 20 of the 5th: 106,000 of lines less a discount of 900, paid 50,000 in cash and
// 55,100 by card. Each line is listed once per means, at its share of what that means took: the
// cash is there, and the rows add up to what was collected.
TEST_F(frmExportacionVentasTest, UnaFacturaDivididaListaCadaMedioYLasLineasTrasElDescuento)
{
    linea("20", "2024-03-05", "CORDERO", -1, 60000, "0");
    linea("20", "2024-03-05", "VINO", -2, 46000, "0");
    // The discount is a row of its own, positive and with quantity 0. It lowers what was collected
    // but is not listed, so the grid has the headings and two rows for each of the two lines.
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, "
                                  "fecha, hora, Especie, estado, idfactura, concepto, Tercero, "
                                  "CODIGOC) VALUES ('87', 'Descuentos en Ventas', 0, 900, "
                                  "'2024-03-05', '12:40:00', 'Efectivo', 'Cancelado', '20', "
                                  "'Descuentos en Ventas', '0', '417501001')"),
              0);
    pago("20", "2024-03-05", "Efectivo", 50000);
    pago("20", "2024-03-05", "Datafono", 55100);

    // This single day leaves out the invoices of the 4th and the 20th added in SetUp().
    consultar(QDate(2024, 3, 5), QDate(2024, 3, 5));

    ASSERT_EQ(ventas()->rows(), 5);
    // A row shows the line's value times what the means took, divided by the lines' total before
    // the discount, and rounded. CORDERO in cash is 60000 * 50000 / 106000 = 28301.9, shown as
    // 28302. Cash adds up to 28302 + 21698 = 50000 and card to 31189 + 23911 = 55100, together the
    // 105100 left after the discount.
    EXPECT_EQ(fila(1).mid(0, 5), (QStringList{"20", "CORDERO", "-1", "28302", "Efectivo"}));
    // The quantity appears on the first row of a line and is 0 on the next, so adding up the
    // column does not count the same units twice.
    EXPECT_EQ(fila(2).mid(0, 5), (QStringList{"20", "CORDERO", "0", "31189", "Datafono"}));
    EXPECT_EQ(fila(3).mid(0, 5), (QStringList{"20", "VINO", "-2", "21698", "Efectivo"}));
    EXPECT_EQ(fila(4).mid(0, 5), (QStringList{"20", "VINO", "0", "23911", "Datafono"}));
    captura::pantalla(QStringLiteral("exportacion factura dividida"));
}

// Invoice 30 of the 5th (AREPA and TINTO, 6,000 in cash) and invoice 30 of the 6th (JUGO, 3,000
// by card): one number, two invoices, each with its own lines and its own payment, though the
// products interleave.
TEST_F(frmExportacionVentasTest, UnMismoNumeroEnDosDiasSonDosFacturasCadaUnaConSuPago)
{
    linea("30", "2024-03-05", "AREPA", -1, 4000, "0");
    linea("30", "2024-03-05", "TINTO", -1, 2000, "0");
    pago("30", "2024-03-05", "Efectivo", 6000);
    linea("30", "2024-03-06", "JUGO", -1, 3000, "0");
    pago("30", "2024-03-06", "Datafono", 3000);

    consultar(QDate(2024, 3, 5), QDate(2024, 3, 6));

    // In plain product order JUGO would fall between AREPA and TINTO; it comes last because its
    // invoice is of the next day. Joining by number alone would also mix the 6000 in cash with the
    // 3000 by card.
    ASSERT_EQ(ventas()->rows(), 4);
    EXPECT_EQ(fila(1).mid(0, 5), (QStringList{"30", "AREPA", "-1", "4000", "Efectivo"}));
    EXPECT_EQ(fila(2).mid(0, 5), (QStringList{"30", "TINTO", "-1", "2000", "Efectivo"}));
    EXPECT_EQ(fila(3).mid(0, 5), (QStringList{"30", "JUGO", "-1", "3000", "Datafono"}));
}

TEST_F(frmExportacionVentasTest, UnRangoAlReversNoListaNadaPeroTitulaLaExportacion)
{
    // Fills the grid first, so the reversed range has to remove earlier rows and not merely find
    // the grid empty. The limit of one row below leaves room for the headings.
    consultar(QDate(2024, 3, 1), QDate(2024, 3, 31));

    consultar(QDate(2024, 3, 31), QDate(2024, 3, 1));

    EXPECT_LE(ventas()->rows(), 1);
    EXPECT_EQ(ventas()->NombreArchivo, "Relacion Ventas del 31-03-2024 a 01-03-2024");
}

} // namespace
