/*
 * Drives the credit sales window through its whole cycle: list the pending sales of a date range,
 * choose one, read its detail, then settle it in cash or by card. The list comes from the charges
 * in CXPG, while the detail comes from COMANDAS, CONGEN or CORRECCIONES, depending on the sale.
 * Settling updates the charge, adds a cash row in COMANCYG and may print a receipt, and the tests
 * check all three. Helpers rely on order: abrir creates the window and fills the list, elegir then
 * picks an invoice, and only after that are the payment buttons visible. Dialog answers have to be
 * queued before the click that asks.
 */
#include "screens/parties/frmCreditos.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Printers.h"

#include "support/FakePrinters.h"
#include "support/PruebaConBase.h"
#include "support/ui/EstiloEstacion.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/MedidaTactil.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Working date Tuesday 2024-03-05. Invoice 123 of the open day (two lines and a tip of 5 000)
// charged to LUISA; invoice 90 of a closed day (2024-03-01) charged to PEDRO; courtesy 7 charged
// to LUISA; a settled charge and a note that are no credit sales.
class frmCreditosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        Configuracion &c = cfg();
        c.FechaTrabajo = QDate(2024, 3, 5);
        c.FechaTrabajoTexto = QStringLiteral("2024-03-05");
        // Expected later as the title of the dialogs.
        c.cfgNombreEstablecimiento = QStringLiteral("Donde Pepe");
        // Has to match the name given to the fake printers below, since the tests look for
        // receipts under "Caja".
        c.cfgImprimirFacturaEn = QStringLiteral("Caja");
        clsUsuario cajero;
        // The cashier's name is what a settlement writes in the charge's Supervisor column.
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja"}, "Caja");
        // Installed for the code under test, while the fixture keeps its own pointer to read what
        // was printed.
        platform::Printers::install(impresoras);

        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, cliente) VALUES "
                      "(40, '5001', 'LUISA', TRUE), (41, '5002', 'PEDRO', TRUE)"),
                  2);
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, Categoria, "
                      "PrecioUnidad, ImpX, ImpVr) VALUES ('1', 'Ajiaco', 'COCINA', 'PLATOS', 0, "
                      "0, 0), ('2', 'Limonada', 'BAR', 'BEBIDAS', 0, 0, 0)"),
                  2);
        // Sold items carry a negative quantity and a positive amount. The amount belongs to the
        // whole line, not to one unit: two Ajiaco come to 30000. With the Limonada and the tip,
        // 30000 + 6000 + 5000 = 41000, the sum charged to LUISA below. Change one and the other
        // has to follow.
        lineaHoy("1", "Ajiaco", -2, 30000);
        lineaHoy("2", "Limonada", -1, 6000);
        pagoHoy("Valor recibido propinas", 5000);
        // The closed day's sale lives in CONGEN, not in COMANDAS. It is a single line without a
        // tip, so the detail's total is the line's own 6000.
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                      "mesero, Especie, estado, idfactura, concepto, Detalle, Tercero) VALUES "
                      "('5', 'CAFE', -2, 6000, '2024-03-01', '12:00:00', 'LUIS', 'Credito', "
                      "'Cancelado', '90', 'Ventas', '', '0')"),
                  0);
        // The amounts are written as 9000.0 and 40000.0 so that the pairs hold doubles. Together
        // they make the 49000 charged for the courtesy, and having two rows shows that the detail
        // takes in both.
        for (const auto &[nombre, valor] :
             {std::pair{"Postre", 9000.0}, std::pair{"Vino", 40000.0}}) {
            ASSERT_GT(ConexionBD().Insert(
                          "INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, Valor, "
                          "Fecha, Hora, Estado, Concepto, IdProducto, IdFactura) VALUES ('8', ?, "
                          "1, ?, '2024-03-04', '21:00:00', 'Enviado Cortesia', 'Cortesia', 7, 7)",
                          {nombre, valor}),
                      0);
        }
        // The ids are kept because the tests look up and change these charges by IdComanda.
        idHoy = cargo(40, "LUISA", 41000, "2024-03-05", "Consumo Factura N° 123", "Pendiente");
        idAyer = cargo(41, "PEDRO", 6000, "2024-03-01", "Consumo Factura N° 90", "Pendiente");
        idCortesia = cargo(40, "LUISA", 49000, "2024-03-04", "Cortesia Factura N° 7", "Pendiente");
        // Three charges that must stay out of the list, each for one reason: the first is already
        // settled, the second is not for an invoice, and the third is dated the day before the
        // range used by the tests, 2024-02-29 against 2024-03-01.
        cargo(40, "LUISA", 1000, "2024-03-04", "Consumo Factura N° 5", "Cancelado");
        cargo(41, "PEDRO", 2000, "2024-03-04", "Nota credito", "Pendiente");
        cargo(41, "PEDRO", 3000, "2024-02-29", "Consumo Factura N° 4", "Pendiente");
    }

    static void lineaHoy(const QString &codigo, const QString &nombre, double cantidad,
                         double valor)
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, "
                      "Fecha, Hora, Mesero, Estado, Concepto, IdFactura, ok, Tercero) VALUES "
                      "(?, ?, ?, ?, '12', '2024-03-05', '13:10:00', 'ANA', 'Facturado', "
                      "'Ventas', 123, '0', '0')",
                      {codigo, nombre, cantidad, valor}),
                  0);
    }
    // A payment is a row of the same invoice whose product name is the kind of payment. Its time,
    // 13:40, is later than the 13:10 of the dishes, and it is the one the detail is expected to
    // show.
    static void pagoHoy(const QString &clase, double valor)
    {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, idmesa, Fecha, "
                      "Hora, Mesero, Estado, Concepto, IdFactura, Detalle, Tercero) VALUES (?, 1, "
                      "?, '12', '2024-03-05', '13:40:00', 'ANA', 'Facturado', 'Caja Recibido', "
                      "123, 'Credito Cliente', '0')",
                      {clase, valor}),
                  0);
    }
    static int cargo(int parte, const QString &nombre, double valor, const QString &fecha,
                     const QString &concepto, const QString &estado)
    {
        // The invoice number is cut from the concept at position 19. "Consumo Factura N° " is 19
        // characters long, so "Consumo Factura N° 123" gives "123". "Cortesia" is one letter
        // longer, so "Cortesia Factura N° 7" gives " 7" with a leading space, which the expected
        // list rows show too. "Nota credito" is shorter than 19 and gives an empty text.
        const int id = ConexionBD().Insert(
            "INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, "
            "Estado, Concepto, idproducto, IdFactura, Tercero) VALUES (?, 'Cuenta Por Cobrar', "
            "?, 1, ?, ?, ?, ?, 'ND', ?, '0')",
            {parte, nombre, valor, fecha, estado, concepto, concepto.mid(19)});
        // A function that returns a value cannot use ASSERT, so a failed insert is reported here
        // and the id is handed back anyway.
        EXPECT_GT(id, 0);
        return id;
    }

    // Looks inside the current window, so abrir, or a test that builds the window itself, has to
    // come first.
    template <typename T> T *control(const QString &nombre)
    {
        T *c = pantalla->findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    FlexGridReport *lista() { return control<FlexGridReport>("fgrCreditos"); }
    // The list's rows as "NOMBRE|DEUDA|FACTURA N°|FECHA|CONCEPTO", the header first.
    QStringList filas()
    {
        QStringList l;
        FlexGridReport *g = lista();
        for (int f = 0; f < g->rows(); ++f) {
            // Cells are read by caption rather than by position, so moving a column or adding
            // another does not disturb the comparison.
            l << QStringList{g->TextMatrix(f, "NOMBRE"), g->TextMatrix(f, "DEUDA"),
                             g->TextMatrix(f, QStringLiteral("FACTURA N°")),
                             g->TextMatrix(f, "FECHA"), g->TextMatrix(f, "CONCEPTO")}
                     .join('|');
        }
        return l;
    }
    // The detail grid as "cell|cell|cell" lines.
    QStringList detalle()
    {
        QStringList l;
        QTableWidget *t = control<QTableWidget>("msgDetalleFactura");
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList celdas;
            for (int c = 0; c < 3; ++c) {
                // A cell without an item reads as empty text, so a blank separator row comes out
                // as "||".
                celdas << (t->item(r, c) ? t->item(r, c)->text() : QString());
            }
            l << celdas.join('|');
        }
        return l;
    }
    // Opened as the menu opens it: at the size the window gives itself.
    void abrir(const QDate &desde, const QDate &hasta)
    {
        // A second call in the same test replaces the window, so the new one starts with nothing
        // chosen.
        pantalla = std::make_unique<frmCreditos>();
        pantalla->show();
        control<QDateEdit>("dtpFechaInicial")->setDate(desde);
        control<QDateEdit>("dtpFechaFinal")->setDate(hasta);
        // The dates are set first because the list is read when this button is pressed.
        emit control<BtnGeneral>("ButtonReporte")->Click();
    }
    // Chooses the list row of that invoice number.
    void elegir(const QString &factura)
    {
        FlexGridReport *g = lista();
        for (int f = 1; f < g->rows(); ++f) {
            // Trimmed because a courtesy's number carries a leading space: elegir("7") has to find
            // " 7".
            if (g->TextMatrix(f, QStringLiteral("FACTURA N°")).trimmed() == factura) {
                g->row(f);
                // Emitted by hand after setting the current row, to stand in for the operator's
                // touch; the window loads the detail in response.
                emit g->SelectRow();
                return;
            }
        }
        // Records a failure without stopping the test, so later checks may fail as a consequence
        // of the missing row.
        ADD_FAILURE() << "no row for " << factura.toStdString();
    }
    static QString estadoDe(int id)
    {
        Recordset rs = ConexionBD().Query("SELECT Estado, Especie, Supervisor, FechaPago FROM "
                                          "CXPG WHERE IdComanda = ?",
                                          {id});
        // State, means of payment and supervisor in one text. A sale nobody has settled reads
        // "Pendiente||", because the last two are still empty.
        return rs.texto("Estado") + '|' + rs.texto("Especie") + '|' + rs.texto("Supervisor");
    }

    std::shared_ptr<FakePrinters> impresoras;
    std::unique_ptr<frmCreditos> pantalla;
    int idHoy = 0, idAyer = 0, idCortesia = 0;
};

TEST_F(frmCreditosTest, ListaLasVentasPendientesDelRangoConAmbosExtremos)
{
    abrir(QDate(2024, 3, 1), QDate(2024, 3, 5));

    // The first and last days of the range both count: invoice 90 falls on the first and 123 on
    // the last. The rows come in the order in which the fixture charged them, not by date or name.
    EXPECT_THAT(filas(), ElementsAre("NOMBRE|DEUDA|FACTURA N°|FECHA|CONCEPTO",
                                     "LUISA|41.000|123|05/03/2024|Consumo Factura N° 123",
                                     "PEDRO|6.000|90|01/03/2024|Consumo Factura N° 90",
                                     "LUISA|49.000| 7|04/03/2024|Cortesia Factura N° 7"))
        << "dates as the operator reads them, whatever the engine hands back";
    // No sale is chosen yet, so there is nothing to pay.
    EXPECT_FALSE(control<QPushButton>("cmdPagoEfectivo")->isVisible());

    abrir(QDate(2024, 3, 6), QDate(2024, 3, 9));
    EXPECT_THAT(filas(), ElementsAre("NOMBRE|DEUDA|FACTURA N°|FECHA|CONCEPTO"))
        << "a range without credit sales keeps its headers";
}

TEST_F(frmCreditosTest, LaFacturaDelDiaConPropinaSumaSubTotalYPropina)
{
    abrir(QDate(2024, 3, 1), QDate(2024, 3, 5));
    elegir("123");

    EXPECT_EQ(control<QLabel>("lblConcepto")->text(), "Consumo Factura N° 123");
    // The sub total leaves the tip out: 30.000 + 6.000 = 36.000, and 5.000 more gives the 41.000
    // of the charge. The sub total and tip lines appear because there is a tip.
    EXPECT_THAT(detalle(),
                ElementsAre("Mesa:|12|", "Hora:|13:40:00|", "||", "Nombre|Cantidad|Valor",
                            "Ajiaco|-2|30.000", "Limonada|-1|6.000", "||", "Sub Total||36.000",
                            "Propina||5.000", "Total Cuenta||41.000"));
    EXPECT_TRUE(control<QPushButton>("cmdPagoEfectivo")->isVisible());
    EXPECT_TRUE(control<QPushButton>("cmdPagoTarjeta")->isVisible());
}

// The list writes the debt under its own mask, "###,###,###": whole pesos whatever the setting of
// cents says, and a debt of zero an empty cell.
struct CasoDeuda {
    // Also becomes the suffix of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char *nombre;
    bool centavos;
    double valor;
    const char *deuda;
};

// Inherits the whole fixture, so every case starts from a freshly prepared set of charges.
class DeudaCreditoTest : public frmCreditosTest, public ::testing::WithParamInterface<CasoDeuda> {};

TEST_P(DeudaCreditoTest, LaDeudaSeEscribeEnPesosEnterosConOSinCentavos)
{
    const CasoDeuda c = GetParam();
    cfg().cfgFacturacionDecimales = c.centavos;
    // Changes the charge alone, not the invoice lines: the debt in the list is taken from CXPG. It
    // has to happen before the window reads the list.
    ASSERT_EQ(
        ConexionBD().comando("UPDATE CXPG SET Valor = ? WHERE IdComanda = ?", {c.valor, idHoy}), 1);

    // A range of one day leaves invoice 123 as the single row, since the other pending sales are
    // of March 1 and 4.
    abrir(QDate(2024, 3, 5), QDate(2024, 3, 5));

    EXPECT_THAT(filas(),
                ElementsAre("NOMBRE|DEUDA|FACTURA N°|FECHA|CONCEPTO",
                            QStringLiteral("LUISA|%1|123|05/03/2024|Consumo Factura N° 123")
                                .arg(QString::fromUtf8(c.deuda))));
}

// 41000.5 is the telling value: rounding halves up gives 41.001, while rounding to the nearest
// even number would give 41.000. 1234567.49 and 1234567.05 both go down to 1.234.567. Each kind of
// amount is tried with cents on and off, except the plain whole one.
INSTANTIATE_TEST_SUITE_P(
    Casos, DeudaCreditoTest,
    ::testing::Values(CasoDeuda{"ConCentavosElMedioSube", true, 41000.5, "41.001"},
                      CasoDeuda{"SinCentavosElMedioSube", false, 41000.5, "41.001"},
                      CasoDeuda{"ConCentavosEntera", true, 41000, "41.000"},
                      CasoDeuda{"ConCentavosMillones", true, 1234567.05, "1.234.567"},
                      CasoDeuda{"SinCentavosMillones", false, 1234567.49, "1.234.567"},
                      CasoDeuda{"ConCentavosCeroVacia", true, 0, ""},
                      CasoDeuda{"SinCentavosCeroVacia", false, 0, ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Where the detail of each kind of sale comes from: the history for an earlier day, the audit
// rows (all of them) for a courtesy.
TEST_F(frmCreditosTest, OtroDiaDelHistoricoYLaCortesiaDeSusFilas)
{
    // With cents on, the detail shows two decimals even though the list keeps whole pesos.
    cfg().cfgFacturacionDecimales = true;
    abrir(QDate(2024, 3, 1), QDate(2024, 3, 5));

    elegir("90");
    const QStringList ayer = detalle();
    ASSERT_FALSE(ayer.isEmpty());
    EXPECT_EQ(ayer.first(), "Mesa:|5|");
    // Index 4 is the first product line, after table, time, separator and captions.
    EXPECT_EQ(ayer.at(4), "CAFE|-2|6.000,00");
    EXPECT_EQ(ayer.last(), "Total Cuenta||6.000,00") << "no tip: no sub total";

    elegir("7");
    // The time stays blank for a courtesy although its rows store 21:00:00. The total is 9.000 +
    // 40.000, with no sub total because there is no tip.
    EXPECT_THAT(detalle(), ElementsAre("Mesa:|8|", "Hora:||", "||", "Nombre|Cantidad|Valor",
                                       "Postre|1|9.000,00", "Vino|1|40.000,00", "||",
                                       "Total Cuenta||49.000,00"));
    captura::pantalla(QStringLiteral("creditos-centavos"));
}

TEST_F(frmCreditosTest, EnEfectivoConRecibosSeLegalizaYSeImprime)
{
    cfg().cfgImprimirNotificacionesCreditos = true;
    abrir(QDate(2024, 3, 1), QDate(2024, 3, 5));
    elegir("123");
    // Both dialogs are announced before the click, which runs through question, settlement and
    // notice before it returns.
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);

    control<QPushButton>("cmdPagoEfectivo")->click();

    ASSERT_EQ(dialogos->shown().size(), 2);
    // The text is compared letter by letter, so the window's wording and this line have to change
    // together.
    EXPECT_EQ(dialogos->shown().at(0).text, "Esta seguro que esea cerrar esta cuenta en efectivo");
    EXPECT_EQ(dialogos->shown().at(0).title, "Donde Pepe");
    EXPECT_EQ(dialogos->shown().at(1).text, "Factura 123 correctamente legalizada");
    EXPECT_EQ(dialogos->shown().at(1).title, "Donde Pepe");
    EXPECT_EQ(estadoDe(idHoy), "Cancelado|Efectivo|CAJERO UNO");
    Recordset caja = ConexionBD().Query(
        "SELECT IdMesa, Valor, Especie, Estado, Concepto, IdFactura FROM COMANCYG");
    // One settlement leaves exactly one cash row, for the full 41000 with the tip included, not
    // one row per product.
    ASSERT_EQ(caja.RecordCount(), 1);
    EXPECT_EQ(caja.texto("IdMesa"), "88");
    EXPECT_DOUBLE_EQ(caja.numero("Valor"), 41000);
    EXPECT_EQ(caja.texto("Especie"), "Efectivo");
    EXPECT_EQ(caja.texto("Concepto"), "Pago Proveedores");
    EXPECT_EQ(caja.texto("IdFactura"), "123");
    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    EXPECT_THAT(impresoras->documents("Caja").first().toStdString(), HasSubstr("FACTURA No. 123"));
    // Read without pressing the report button again, so the window itself refreshed the list after
    // settling.
    EXPECT_THAT(filas(), ElementsAre("NOMBRE|DEUDA|FACTURA N°|FECHA|CONCEPTO",
                                     "PEDRO|6.000|90|01/03/2024|Consumo Factura N° 90",
                                     "LUISA|49.000| 7|04/03/2024|Cortesia Factura N° 7"))
        << "the settled sale leaves the list";
    // The settled sale is no longer chosen, so the payment buttons hide again.
    EXPECT_FALSE(control<QPushButton>("cmdPagoEfectivo")->isVisible());
}

// Which settlements print a receipt: only cash, only with "Imprimir Notificaciones Creditos".
struct CasoPago {
    const char *nombre;
    // Object name of the button to press, which decides the means of payment.
    const char *boton;
    const char *pregunta;
    bool recibos;
    const char *especie;
    // How many documents the printer "Caja" should have received.
    int impresos;
};

class PagoCreditoTest : public frmCreditosTest, public ::testing::WithParamInterface<CasoPago> {};

TEST_P(PagoCreditoTest, SoloElEfectivoConSuAjusteImprime)
{
    const CasoPago c = GetParam();
    cfg().cfgImprimirNotificacionesCreditos = c.recibos;
    abrir(QDate(2024, 3, 1), QDate(2024, 3, 5));
    // Uses the sale of the closed day, so settling is covered for an invoice in the history as
    // well as for one of the open day.
    elegir("90");
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);

    control<QPushButton>(c.boton)->click();

    // Compares the complete list of dialogs, so an extra message would fail the case.
    EXPECT_EQ(dialogos->texts(), (QStringList{c.pregunta, "Factura 90 correctamente legalizada"}));
    EXPECT_EQ(estadoDe(idAyer), QStringLiteral("Cancelado|%1|CAJERO UNO").arg(c.especie));
    // The cash row has to carry the same means of payment as the charge, also when nothing is
    // printed.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM COMANCYG WHERE IdMesa = '88' AND Especie = ?", {c.especie}),
        1);
    EXPECT_EQ(impresoras->documents("Caja").size(), c.impresos);
}

// The cases differ by one factor at a time. Card against cash, both with receipts on, gives 0 and
// 1 documents; cash with the setting off and on gives 0 and 1 as well.
INSTANTIATE_TEST_SUITE_P(
    Casos, PagoCreditoTest,
    ::testing::Values(
        CasoPago{"TarjetaConRecibos", "cmdPagoTarjeta",
                 "Esta seguro que esea cerrar esta cuenta en Tarjeta", true, "Tarjeta", 0},
        CasoPago{"EfectivoSinRecibos", "cmdPagoEfectivo",
                 "Esta seguro que esea cerrar esta cuenta en efectivo", false, "Efectivo", 0},
        CasoPago{"EfectivoConRecibos", "cmdPagoEfectivo",
                 "Esta seguro que esea cerrar esta cuenta en efectivo", true, "Efectivo", 1}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(frmCreditosTest, DecirNoNoCambiaNadaYDejaElDetalle)
{
    abrir(QDate(2024, 3, 1), QDate(2024, 3, 5));
    elegir("123");
    // Taken before the click, to compare the detail cell by cell after the refusal.
    const QStringList antes = detalle();
    dialogos->answerQuestion(false);

    control<QPushButton>("cmdPagoTarjeta")->click();

    EXPECT_EQ(estadoDe(idHoy), "Pendiente||");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_EQ(detalle(), antes);
    // Captions and the three pending sales: none has left the list.
    EXPECT_EQ(lista()->rows(), 4);
}

TEST_F(frmCreditosTest, UnaVentaYaPagadaEnOtraCajaSeRechazaSinFilaDeCajaNiRecibo)
{
    cfg().cfgImprimirNotificacionesCreditos = true;
    abrir(QDate(2024, 3, 1), QDate(2024, 3, 5));
    elegir("123");
    // Another station settles it while this list still shows it.
    ASSERT_EQ(ConexionBD().comando("UPDATE CXPG SET Estado = 'Cancelado', Especie = 'Tarjeta' "
                                   "WHERE IdComanda = ?",
                                   {idHoy}),
              1);
    // The question still comes, because the window does not know yet that the charge has changed;
    // the refusal follows the operator's yes.
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Error);

    control<QPushButton>("cmdPagoEfectivo")->click();

    ASSERT_EQ(dialogos->texts().size(), 2);
    EXPECT_THAT(dialogos->texts().at(1).toStdString(), HasSubstr("no se pudo legalizar"));
    // The charge was settled elsewhere, so a second cash row would count the same money twice.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
    // Captions plus invoices 90 and 7: the sale settled at the other station has gone.
    EXPECT_EQ(lista()->rows(), 3) << "the list is read again";
}

// Opened as the menu opens it, the list of the range and the invoice of the day with its tip
// chosen: the window fits a screen of 1024 x 768 and a finger hits every target.
TEST_F(frmCreditosTest, LaVentanaCabeEnLaPantallaYSeTocaConElDedo)
{
    const EstiloEstacion aspecto;
    pantalla = std::make_unique<frmCreditos>();
    pantalla->show();
    // The final date is left as the window sets it. Invoice 123 of the working date has to be
    // found below, so that default must reach at least 2024-03-05.
    control<QDateEdit>("dtpFechaInicial")->setDate(QDate(2024, 3, 1));
    emit control<BtnGeneral>("ButtonReporte")->Click();

    elegir("123");

    captura::pantalla(QStringLiteral("ventas a credito"));
    EXPECT_TRUE(control<QPushButton>("cmdPagoEfectivo")->isVisible());
    // The helper returns the list of shortcomings it measured, so a failure prints what does not
    // fit or is too small to touch.
    EXPECT_THAT(medida::faltas(pantalla.get()), IsEmpty());
}

} // namespace
