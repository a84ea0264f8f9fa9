/*
 * Drives the invoice history screen over archived invoices: what it lists, which invoice its panel
 * shows, and how it exports, assigns a customer and prints. Invoices are archived and settings
 * changed before abrir(), because opening already lists the previous day. Expected messages are
 * likewise declared before the action that brings them, with the error ahead of the closing
 * information when a day is empty. The list and the panel are separate: listing sets a current
 * invoice, but the panel stays blank until a step, a search or a touched row picks one.
 */
#include "screens/statistics/DialogHistoricoFacturas.h"

#include "ControlesPantalla.h"

#include "statistics/PruebaHistorico.h"
#include "screens/statistics/EstiloFacturas.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <gmock/gmock.h>

#include <memory>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// The invoice history opened on Tuesday 2024-03-05: it lists Monday 2024-03-04 at once.
class DialogHistoricoFacturasTest : public PruebaHistorico,
                                    protected ControlesPantalla<DialogHistoricoFacturas> {
protected:
    // The screen's controls, not the day journal's control row.
    using ControlesPantalla<DialogHistoricoFacturas>::control;

    // The screen is destroyed before the base fixture is taken down. Left to the member's own
    // destructor, it would outlive TearDown() and whatever that releases.
    void TearDown() override
    {
        form.reset();
        PruebaHistorico::TearDown();
    }

    // Opens the screen; a day without invoices answers with its error first.
    void abrir(bool diaVacio = false)
    {
        // The expectations go in before the screen is built, since opening it runs the first
        // listing and raises its messages.
        if (diaVacio) {
            dialogos->expectMessage(Kind::Error);
        }
        dialogos->expectMessage(Kind::Information);
        form = std::make_unique<DialogHistoricoFacturas>();
        form->show();
    }

    FlexGridReport *lista() const { return control<FlexGridReport>("mfgFacturas"); }
    // The view inside the grid counts its rows without the header: row 0 here is row 1 of lista(),
    // so the second invoice is model row 1 and TextMatrix row 2.
    QTableView *tabla() const
    {
        return lista()->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
    }

    // Lists the days given with "Consultar".
    void consultar(const QDate &desde, const QDate &hasta) const
    {
        // Both dates are set before the press, which lists the range they hold. Only the closing
        // information is announced here; a caller asking for days without invoices must declare
        // the error first.
        control<QDateEdit>("dtpFechaInicial")->setDate(desde);
        control<QDateEdit>("dtpFechaFinal")->setDate(hasta);
        dialogos->expectMessage(Kind::Information);
        pulsarGeneral("cmdConsultar");
    }

    // Follows the order on display, so it also tells how the list is sorted. Row 0, the header, is
    // skipped.
    QStringList numerosListados() const
    {
        QStringList numeros;
        for (int f = 1; f < lista()->rows(); ++f) {
            numeros << lista()->TextMatrix(f, 0);
        }
        return numeros;
    }
};

TEST_F(DialogHistoricoFacturasTest, UnDiaAnteriorSinFacturasLoDiceYNoHayFacturaActual)
{
    // Archived three days before the day listed, so the screen must not fall back on older
    // invoices.
    archivadaSimple(10, "2024-03-01", "5", 2500);

    abrir(true);

    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_EQ(dialogos->shown().at(0).text, "El dia no registra facturas ");
    EXPECT_EQ(dialogos->shown().at(0).title, "Error de proceso");
    EXPECT_EQ(dialogos->shown().at(1).text, "proceso terminado");
    // Zero stands for no current invoice, which is also why printing and saving are disabled
    // below.
    EXPECT_EQ(form->numeroFactura(), 0);
    EXPECT_EQ(lista()->rows(), 1);
    EXPECT_EQ(texto("lblFechaSeleccionada"), "Fecha 04/03/2024");
    EXPECT_EQ(texto("lblNFactura"), "");
    EXPECT_FALSE(control("CommandImprimir")->isEnabled());
    EXPECT_FALSE(control("bntGuardar")->isEnabled());
}

struct CasoRegimen {
    const char *nombre;
    const char *regimen;
    // Expected column widths, where 0 means the column is hidden. The simplified regime hides base
    // and tax and widens the total from 1500 to 2500.
    int base;
    int impuesto;
    int total;
};

class AnchosPorRegimenTest : public DialogHistoricoFacturasTest,
                             public ::testing::WithParamInterface<CasoRegimen> {};

TEST_P(AnchosPorRegimenTest, LaListaAbreConElDiaAnteriorYLasCortesiasEnAmarillo)
{
    // Set before abrir(), so the regime is in place when the screen is built.
    cfg().cfgRegimen = QString::fromLatin1(GetParam().regimen);
    archivadaSimple(10, "2024-03-04", "5", 2500);
    archivada(11, "2024-03-04", "1003", {{"TINTO", -1, 3000, 0}}, {}, "Cortesia");
    archivada(12, "2024-03-04", "6", {{"TINTO", -1, 0, 0}}, {}); // all in zero: not listed

    abrir();

    EXPECT_THAT(numerosListados(), ElementsAre("10", "11"));
    EXPECT_EQ(lista()->ColWidth("Base"), GetParam().base);
    EXPECT_EQ(lista()->ColWidth("Impuesto"), GetParam().impuesto);
    EXPECT_EQ(lista()->ColWidth("Total"), GetParam().total);
    // Model row 1 is the courtesy, invoice 11; row 0 is the ordinary invoice 10, which must keep
    // another colour.
    EXPECT_EQ(tabla()->model()->index(1, 1).data(Qt::BackgroundRole).value<QColor>(),
              QColor(255, 255, 0));
    EXPECT_NE(tabla()->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(),
              QColor(255, 255, 0));
    EXPECT_EQ(form->numeroFactura(), 11) << "the current invoice is the last listed";
    EXPECT_EQ(texto("lblNFactura"), "") << "no invoice shown before the operator picks one";
    EXPECT_EQ(texto("lblDesdeHasta"), "Desde 10 Hasta 11");
}

// The last argument names each case from its own field. GoogleTest requires those names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, AnchosPorRegimenTest,
                         ::testing::Values(CasoRegimen{"Comun", "Comun", 1500, 1500, 1500},
                                           CasoRegimen{"Simplificado", "Simplificado", 0, 0, 2500}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// The amounts as currency with their two decimals, each what the invoice charged in whole pesos
// (1,234.56 charged 1,235), the date as the operator reads it, a customer's columns empty when the
// invoice has none.
TEST_F(DialogHistoricoFacturasTest, CadaFilaEscribeSusCifrasComoMoneda)
{
    // The price includes its tax: 101000 - 1500 leaves the base of 99500 expected below.
    archivada(10, "2024-03-04", "5", {{"CORDERO", -1, 101000, 1500}},
              {{"ventas", "Efectivo", 101000, 0}});
    archivada(11, "2024-03-04", "1003", {{"TINTO", -1, 1234.56, 0}}, {}, "Tarjeta");

    abrir();

    // Stops here if the list is short, before the loop reads rows that are not there.
    ASSERT_EQ(lista()->rows(), 3);
    for (const auto &[fila, textos] :
         {std::pair{1, QStringList{"10", "5", "$99.500,00", "$1.500,00", "$101.000,00", "12:00:00",
                                   "04/03/2024", "", "", "", "", "Efectivo"}},
          std::pair{2, QStringList{"11", "1003", "$1.235,00", "$0,00", "$1.235,00", "12:00:00",
                                   "04/03/2024", "", "", "", "", "Tarjeta"}}}) {
        QStringList celdas;
        for (int c = 0; c < lista()->Cols(); ++c) {
            celdas << lista()->TextMatrix(fila, c);
        }
        EXPECT_EQ(celdas, textos) << "row " << fila;
    }
    captura::pantalla(QStringLiteral("historico cifras como moneda"));
}

TEST_F(DialogHistoricoFacturasTest, LosPasosDanLaVueltaYLaBusquedaSoloTomaNumeros)
{
    archivadaSimple(10, "2024-03-04", "5", 2500);
    archivadaSimple(11, "2024-03-04", "1500", 3000);
    abrir();

    // Opening left invoice 11 as the current one, so one step forward wraps round to 10, and the
    // step back further down returns to 11.
    pulsar("Command3"); // ">" on the last
    EXPECT_EQ(texto("lblNFactura"), "10");
    // Either no item at all or an empty one is accepted.
    const QTableWidgetItem *hora = control<QTableWidget>("msgListaProductos")->item(0, 3);
    EXPECT_TRUE(hora == nullptr || hora->text().isEmpty()) << "the captions' row is gone";
    pulsar("Command2"); // "<" on the first
    EXPECT_EQ(texto("lblNFactura"), "11");
    // Table 1500 is shown as number 500 of the counter.
    EXPECT_EQ(texto("lblNMesa"), "MOSTRADOR # 500");
    EXPECT_TRUE(control("CommandImprimir")->isEnabled());

    auto *caja = control<QLineEdit>("txtBuscaFactura");
    // The search runs at every key. A letter changes nothing, "1" finds no invoice, and the "0"
    // typed after it completes "10", which does. The box is cleared in between so that the number
    // starts from an empty text.
    tocar::teclear(caja, "x");
    EXPECT_EQ(texto("lblNFactura"), "11");
    caja->clear();
    tocar::teclear(caja, "1"); // no invoice 1: the panel stays
    EXPECT_EQ(texto("lblNFactura"), "11");
    tocar::teclear(caja, "0");
    EXPECT_EQ(texto("lblNFactura"), "10");
    EXPECT_EQ(texto("lblFecha"), "04/03/2024");

    tocar::celda(tabla(), 1, 1);
    EXPECT_EQ(texto("lblNFactura"), "11");
}

// Table 6 was offered 9,950 of tip on its base and paid 10,000, as typed at the till: the panel
// shows what was charged, as the reprint prints it.
TEST_F(DialogHistoricoFacturasTest, ElPanelMuestraLaPropinaCobrada)
{
    // With the 10% set here, the offer is 10% of 101000 - 1500 = 99500, that is 9950. The test
    // needs an offer that differs from the 10000 paid, or it could not tell which one the panel
    // shows.
    cfg().cfgPropina = true;
    cfg().cfgServicio = 10;
    // The two sale payments add up to the 101000 of the lamb. The tip is a payment of its own
    // concept, so it stays out of the subtotal and brings the total to 111000.
    archivada(12, "2024-03-04", "6", {{"CORDERO", -1, 101000, 1500}},
              {{"ventas", "Efectivo", 50000, 0},
               {"ventas", "Tarjeta", 51000, 0},
               {"propinas", "Tarjeta", 10000, 0}});
    abrir();

    pulsar("Command1"); // "<<"

    auto *medios = control<QTableWidget>("msgMediosPago");
    QStringList filas;
    // Bounded by rowCount() so that a short table fails the comparison instead of dereferencing a
    // missing item. Rows after the third are not compared.
    for (int f = 0; f < 3 && f < medios->rowCount(); ++f) {
        filas << medios->item(f, 0)->text() + QLatin1Char('|') + medios->item(f, 1)->text();
    }
    EXPECT_THAT(filas, ElementsAre("SubTotal|101.000", "Propina|10.000", "Total a Pagar|111.000"));
    EXPECT_EQ(control<QTableWidget>("msgListaProductos")->item(0, 1)->text(), "1")
        << "one lamb sold, though the journal keeps it as -1";
    captura::pantalla(QStringLiteral("historico propina cobrada"));
}

TEST_F(DialogHistoricoFacturasTest, LasExportacionesNombranElDiaOElRango)
{
    abrir(true);
    QString unDia;
    QString rango;

    // Queued ahead of the information that consultar() declares, the order in which an empty day
    // answers.
    dialogos->expectMessage(Kind::Error); // no invoices
    consultar(QDate(2024, 3, 5), QDate(2024, 3, 5));
    // Taken between the two queries: equal dates give the title for one day, different dates the
    // one for a range.
    emit lista()->BeforeExport(unDia);
    dialogos->expectMessage(Kind::Error);
    consultar(QDate(2024, 3, 1), QDate(2024, 3, 5));
    emit lista()->BeforeExport(rango);

    EXPECT_EQ(unDia, "Relación de facturas 05/03/2024");
    EXPECT_EQ(rango, "Relación de facturas de 01/03/2024 a 05/03/2024");
    EXPECT_EQ(texto("lblFechaSeleccionada"), "Fecha 01/03/2024 a 05/03/2024");
}

TEST_F(DialogHistoricoFacturasTest, ElClienteElegidoQuedaEnLaFacturaMostrada)
{
    // The customer must exist beforehand, because the panel has to show the name and document that
    // belong to id 42.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                                   "(42, '80111222', 'MARTA GOMEZ')"),
              1);
    archivada(10, "2024-03-05", "5", {{"TINTO", -1, 2500, 0}}, {{"ventas", "Efectivo", 2500, 0}});
    archivadaSimple(10, "2024-03-04", "5", 2500); // the same number on another day
    abrir();
    // Stands in for the dialog that picks a customer: the function gives back the chosen id, so no
    // window waits for the operator.
    form->setElegirCliente([](QWidget *) { return 42; });
    // Opening listed 4 March, where there is another invoice 10; this moves the list to the one of
    // 5 March.
    consultar(QDate(2024, 3, 5), QDate(2024, 3, 5));
    tocar::celda(tabla(), 0, 1);
    // Fatal on purpose: with the other day's invoice in the panel, the checks that follow would
    // mean nothing.
    ASSERT_EQ(texto("lblFecha"), "05/03/2024");

    dialogos->expectMessage(Kind::Information);
    pulsarGeneral("bntGuardar");

    EXPECT_EQ(dialogos->texts().last(), "Registro de cliente correcto");
    // The invoice was archived with one product and one payment, and both rows must carry the
    // customer.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE IdFactura = '10' AND Fecha = "
                     "'2024-03-05' AND Tercero = '42'"),
              2);
    // Number and date together identify the invoice, so its namesake of the day before stays
    // untouched.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE Fecha = '2024-03-04' AND Tercero = '42'"),
              0);
    EXPECT_EQ(texto("lblNombreCliente"), "MARTA GOMEZ");
    EXPECT_EQ(texto("lblIdentificacionCliente"), "80111222");
}

struct CasoAlto {
    const char *nombre;
    // Number of products, each one unit at 1000.
    int lineas;
    // Zero means the invoice has no discount row.
    double descuento;
    int alto; // in row heights
    bool barra;
};

class AltoProductosTest : public DialogHistoricoFacturasTest,
                          public ::testing::WithParamInterface<CasoAlto> {};

// Below twelve products the grid is one row taller than its contents: 2 products take 3 heights,
// and 11 with a discount take 13. With 12 products it stays at 12 heights and the scroll bar
// appears. The discount row adds height but does not count as a twelfth product.
TEST_P(AltoProductosTest, LaGrillaDeProductosCreceHastaDoceFilas)
{
    QList<Linea> lineas;
    for (int i = 0; i < GetParam().lineas; ++i) {
        lineas.append({QStringLiteral("PRODUCTO %1").arg(i), -1, 1000, 0});
    }
    // The payment is net of the discount: 11 products less 500 are 10500.
    archivada(10, "2024-03-04", "5", lineas,
              {{"ventas", "Efectivo", 1000.0 * GetParam().lineas - GetParam().descuento, 0}});
    if (GetParam().descuento > 0) {
        // The discount is a journal row of its own, tied to the invoice by its number and date.
        // The test stops if it cannot be stored, since the height expected depends on it.
        ASSERT_GT(
            ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, "
                                "Valor, fecha, hora, mesero, Especie, estado, idfactura, "
                                "concepto, Tercero, CODIGOC) VALUES ('5', 'Descuentos en "
                                "Ventas', 1, ?, '2024-03-04', '12:00:00', 'ANA', 'Efectivo', "
                                "'Cancelado', '10', 'Descuentos en Ventas', '0', '417501001')",
                                {GetParam().descuento}),
            0);
    }
    abrir();

    // The panel is blank after opening; with one invoice listed, this step can only land on it.
    pulsar("Command4");

    auto *productos = control<QTableWidget>("msgListaProductos");
    // Without the scroll bar the grid is one pixel taller than its whole rows.
    const int extra = GetParam().barra ? 0 : 1;
    EXPECT_EQ(productos->height(), GetParam().alto * EstiloFacturas::kAltoFila + extra);
    EXPECT_EQ(productos->verticalScrollBarPolicy(),
              GetParam().barra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

INSTANTIATE_TEST_SUITE_P(Casos, AltoProductosTest,
                         ::testing::Values(CasoAlto{"DosLineas", 2, 0, 3, false},
                                           CasoAlto{"OnceLineasYDescuento", 11, 500, 13, false},
                                           CasoAlto{"DoceLineas", 12, 0, 12, true}),
                         [](const auto &info) { return std::string(info.param.nombre); });

class ImprimirTodasTest : public DialogHistoricoFacturasTest {
protected:
    void SetUp() override
    {
        DialogHistoricoFacturasTest::SetUp();
        // The totals are 10000, 11000 and 12000, so each printed document can be told by its
        // amount.
        for (qint32 n : {10, 11, 12}) {
            archivadaSimple(n, "2024-03-04", "5", 1000 * n);
        }
        abrir();
        // Shown from the highest total down.
        lista()->Col("Total");
        // Sorting by total downwards reverses the order of the numbers, which lets the tests tell
        // list order from number order. If the check below fails, GoogleTest skips the test body.
        lista()->Sort(2);
        ASSERT_THAT(numerosListados(), ElementsAre("12", "11", "10"));
    }
};

TEST_F(ImprimirTodasTest, LasFacturasSalenEnElOrdenDeLaLista)
{
    dialogos->expectMessage(Kind::Information);

    pulsarGeneral("cmdImprimirTodos");

    const QStringList documentos = impresoras->documents("Caja");
    ASSERT_EQ(documentos.size(), 3);
    // The highest total comes out first, as in the sorted list; by number it would have been
    // 10.000.
    EXPECT_TRUE(documentos.at(0).contains("12.000"));
    EXPECT_TRUE(documentos.at(1).contains("11.000"));
    EXPECT_TRUE(documentos.at(2).contains("10.000"));
    EXPECT_EQ(dialogos->texts().last(), "Proceso finalizado");
    // The caption counts progress during the run and must be back to its resting text afterwards.
    EXPECT_EQ(control<BtnGeneral>("cmdImprimirTodos")->Caption(), "Imprimir Todas");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0) << "no reprint is recorded";
}

TEST_F(ImprimirTodasTest, LaImpresoraPerdidaDetieneLaCorridaYLaNombra)
{
    QString leyenda;
    // Starts as true, and the caption as empty, so the checks fail if the timer's function does
    // not run during the printing.
    bool consultaActiva = true;
    // After the first invoice the screen lets its caption show: the printer goes then.
    QTimer::singleShot(0, [&] {
        leyenda = control<BtnGeneral>("cmdImprimirTodos")->Caption();
        consultaActiva = control("cmdConsultar")->isEnabled();
        impresoras->setOffline("Caja");
    });
    // An error in place of the usual closing information: the run ends at the failure.
    dialogos->expectMessage(Kind::Error);

    // The emit returns when the run is over, so the timer can act in the middle only because the
    // screen handles events between invoices. The variables it captures by reference are still
    // alive then.
    pulsarGeneral("cmdImprimirTodos");

    EXPECT_EQ(leyenda, "Imprime 1/3");
    EXPECT_FALSE(consultaActiva) << "the screen waits while it prints";
    EXPECT_EQ(impresoras->documents("Caja").size(), 1);
    // The first message is the information from opening the screen in SetUp(); the second is this
    // error.
    ASSERT_EQ(dialogos->shown().size(), 2);
    // Invoice 11 is second in the sorted list, after 12 has been printed, hence one of three.
    EXPECT_TRUE(dialogos->texts().last().startsWith("No se imprimió la factura 11: "))
        << dialogos->texts().last().toStdString();
    EXPECT_TRUE(dialogos->texts().last().endsWith("Se imprimieron 1 de 3."));
    // The query button must be usable again even though the run was cut short.
    EXPECT_TRUE(control("cmdConsultar")->isEnabled());
}

} // namespace
