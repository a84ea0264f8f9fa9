/*
 * Runs the inventory query screen against a seeded test database and checks what the operator
 * sees: grid texts, messages, printed tickets and column widths. The fixture seeds two lists,
 * installs a fake printer and only then builds and shows the form. A test then picks a list, may
 * move the date, and presses the button that loads the grid; printing is started by emitting the
 * grid's own signal and read back from the fake printer. The parameterised suites reuse the
 * fixture and change settings or costs after the form is up, so they also rely on those being read
 * when a list loads.
 */
#include "screens/recipes/FrmVerInvt.h"

#include "PruebaBodega.h"

#include "controls/FlexGridReport.h"

#include "data/clsConnAdmin.h"

#include "platform/Printers.h"

#include "support/FakePrinters.h"
#include "support/TextoLegible.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/ColumnasEnVista.h"

#include <QComboBox>
#include <QDateEdit>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Lists 1 COCINA and 3 BAR (2 was emptied some day): ARROZ of list 1 closed at 10, RON of list
// 3 closed at 4 and counted 6 on 2024-03-01 in the history; the receipt printer "Caja".
class FrmVerInvtTest : public PruebaBodega {
protected:
    // The base goes first because it sets the working day and configuration; lists, stock and
    // printer must then be in place before the form is built and shown.
    void SetUp() override
    {
        PruebaBodega::SetUp();
        // Clears list rows that may already be there, so the combo count of 2 holds.
        ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'");
        // The list number is the tail of NOMBRE: BAR is number 3 but second in the combo, which
        // lets a test tell number from position.
        ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', "
                             "'COCINA'), ('Inventario3', 'BAR')");
        // For RON, CantKal 4 is the closed balance, UInvC 6 the last count, and Stock 5 and
        // StockMx 12 the limits behind the suggested purchase.
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Padre, Costo, "
            "UInvF, UInvC, CantKal, Stock, StockMx) VALUES "
            "('20010001', 'ARROZ', 1, 'Kilo', 1, '20010001', 1000, '2001-01-01', 0, 10, 0, 1), "
            "('20010002', 'RON', 3, 'Botella', 1, '20010002', 30000, '2024-03-01', 6, 4, 5, 12)");
        // The history gives 6 - 1 = 5 on 2024-03-02, on purpose not the 4 stored in CantKal, so a
        // test can tell which source a balance came from.
        ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, "
                             "Costo) VALUES ('20010002', 'RON', 'Registro Inventario', "
                             "'2024-03-01', 6, 0), ('20010002', 'RON', 'Producto Vendido', "
                             "'2024-03-02', -1, 0)");
        // Must match a name in the fake's printer list below; the tests read the tickets under
        // that same name.
        cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja"}, "Caja");
        platform::Printers::install(impresoras);
        form = std::make_unique<FrmVerInvt>();
        form->show();
        combo = control<QComboBox>(form.get(), "ComboTipo");
        grilla = control<FlexGridReport>(form.get(), "FlexGridReport");
    }
    // The form is destroyed before the base is torn down, so it never outlives the set-up it was
    // built on.
    void TearDown() override
    {
        form.reset();
        PruebaBodega::TearDown();
    }
    // A text not in the combo gives findText -1, which clears the selection; a misspelt list
    // therefore behaves as no list chosen.
    void elegir(const QString &lista) { combo->setCurrentIndex(combo->findText(lista)); }

    // Shared with platform::Printers, so the test can still read the printed documents after
    // handing the fake over.
    std::shared_ptr<FakePrinters> impresoras;
    std::unique_ptr<FrmVerInvt> form;
    // Both pointers belong to the form and dangle once form.reset() has run.
    QComboBox *combo = nullptr;
    FlexGridReport *grilla = nullptr;
};

// Looking up by position would ask for list 2, which holds no supply. rows() counts the header, so
// 2 means one supply: RON.
TEST_F(FrmVerInvtTest, CadaListaSeEligePorSuNumeroNoPorSuPosicion)
{
    ASSERT_EQ(combo->count(), 2);
    // The prompt is shown while count() is 2, so it is not an item that could be chosen as a list.
    EXPECT_EQ(combo->currentText(), "Seleccione Uno");
    elegir("BAR");

    pulsar(form.get(), "ButtonFiltro");

    ASSERT_EQ(grilla->rows(), 2);
    EXPECT_EQ(grilla->TextMatrix(1, "Nombre"), "RON") << "list 3, not the second list";
    EXPECT_EQ(grilla->TextMatrix(1, "Saldo"), "4,00");
    EXPECT_EQ(grilla->NombreArchivo, "Saldos de BAR");
}

// One message is expected for each button, both queued before the first press. A grid of 1 row
// holds just the header.
TEST_F(FrmVerInvtTest, SinListaElegidaSeAvisaYNoSeCarga)
{
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Plain);

    pulsar(form.get(), "ButtonFiltro");
    pulsar(form.get(), "ButtonAgotados");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Seleccione un Tipo de Inventario",
                                               "Seleccione un Tipo de Inventario"));
    EXPECT_EQ(grilla->rows(), 1);
}

// The title keeps the working day 15/03/2024 and the closed balance 4. Taking the date control's
// value at print time would give 02/03/2024 instead.
TEST_F(FrmVerInvtTest, LosSaldosDelDiaSeImprimenConSuListaYSuFecha)
{
    elegir("BAR");
    pulsar(form.get(), "ButtonFiltro");
    // Moving the date after the load prints the list loaded, not another.
    control<QDateEdit>(form.get(), "dtpFecha")->setDate(QDate(2024, 3, 2));

    emit grilla->PrintClick();

    // Stops the test here when nothing was printed, because first() on an empty list is invalid.
    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    const QString hoja = impresoras->documents("Caja").first();
    EXPECT_THAT(hoja.toStdString(), HasSubstr("\n     SALDO DE BAR DIA 15/03/2024\n"));
    EXPECT_THAT(hoja.toStdString(), HasSubstr("\n4        RON\n"));
}

// With a past date the balance is worked out from the history: 6 counted on 01/03 less 1 sold on
// 02/03 is 5. The ticket has to take that column, not the stored 4.
TEST_F(FrmVerInvtTest, UnaFechaPasadaCargaElSaldoAlCierreYSeImprimeDeEsaColumna)
{
    elegir("BAR");
    control<QDateEdit>(form.get(), "dtpFecha")->setDate(QDate(2024, 3, 2));

    pulsar(form.get(), "ButtonFiltro");
    emit grilla->PrintClick();

    ASSERT_EQ(grilla->rows(), 2);
    // The date is part of the header, so finding the column by this text also proves which day was
    // loaded.
    EXPECT_EQ(grilla->TextMatrix(1, "Saldo al cierre 02/03/2024"), "5,00");
    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    const std::string hoja = impresoras->documents("Caja").first().toStdString();
    EXPECT_THAT(hoja, HasSubstr("\n     SALDO DE BAR DIA 02/03/2024\n"));
    EXPECT_THAT(hoja, HasSubstr("\n5        RON\n")) << "6 counted, 1 sold";
}

// Covers two refusals: a grid with only its header, and a loaded purchase list. The suggestion
// fills up to the maximum, 12 - 4 = 8, not just to the minimum 5.
TEST_F(FrmVerInvtTest, LaListaDeMercadoOUnaGrillaVaciaNoSeImprimen)
{
    emit grilla->PrintClick();
    elegir("BAR");
    pulsar(form.get(), "ButtonMercado");
    ASSERT_EQ(grilla->rows(), 2) << "RON at 4, below its minimum 5";
    EXPECT_EQ(grilla->TextMatrix(1, "Compra sugerida"), "8,00");

    emit grilla->PrintClick();

    EXPECT_TRUE(impresoras->documents("Caja").isEmpty());
}

// The amounts of the three lists came as currency text, "$120.001,20", whatever the setting of
// cents. RON: 4 bottles at 30.000,30 each, bought at that cost before its count.
struct CasoValoresInventario {
    // Becomes the suffix of the test's name, so it can hold only letters and digits, without
    // spaces.
    const char *nombre;
    bool centavos;
    const char *costoSaldos;
    const char *valorCompra;
    const char *costoFecha;
};

class ValoresInventarioTest : public FrmVerInvtTest,
                              public ::testing::WithParamInterface<CasoValoresInventario> {};

// The first two figures are amounts, 4 x 30000.3 = 120001.2 and 8 x 30000.3 = 240002.4; the
// past-date one is a unit cost, 30000.3. Without cents the fraction is dropped from the text, and
// as each fraction is under one half, rounding and cutting give the same result here.
TEST_P(ValoresInventarioTest, LosValoresSeEscribenComoDineroSegunLosCentavos)
{
    const CasoValoresInventario c = GetParam();
    // Set after the form was shown in SetUp, so the test needs the setting to be read at load
    // time.
    cfg().cfgFacturacionDecimales = c.centavos;
    // Exactly one row must change; otherwise the figures would still come from the seeded cost of
    // 30000.
    ASSERT_EQ(ConexionBD().comando("UPDATE INSUMOS SET Costo = 30000.3 WHERE Codigo = '20010002'"),
              1);
    // The past-date list takes its cost from purchases in the history. Without this row the column
    // reads 0,00, as in the AlCierre case further down.
    ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Costo) "
                         "VALUES ('20010002', 'RON', 'Compra', '2024-02-28', 6, 30000.3)");
    elegir("BAR");

    pulsar(form.get(), "ButtonFiltro");
    // Kept as a copy because the next button press loads another list into the same grid.
    const QString saldos = grilla->TextMatrix(1, "Costo");
    pulsar(form.get(), "ButtonMercado");
    const QString mercado = grilla->TextMatrix(1, "Valor Compra");
    // Captured in one case only, since the image name is fixed and a second case would use it
    // again.
    if (c.centavos) {
        captura::pantalla(QStringLiteral("consulta-inventario-centavos"));
    }
    control<QDateEdit>(form.get(), "dtpFecha")->setDate(QDate(2024, 3, 2));
    pulsar(form.get(), "ButtonFiltro");
    const QString fecha = grilla->TextMatrix(1, "Costo");

    EXPECT_EQ(saldos, c.costoSaldos) << "4 x 30.000,30, the stock's value";
    EXPECT_EQ(mercado, c.valorCompra) << "8 to buy up to 12";
    EXPECT_EQ(fecha, c.costoFecha) << "the unit cost of the latest purchase";
}

INSTANTIATE_TEST_SUITE_P(Casos, ValoresInventarioTest,
                         ::testing::Values(CasoValoresInventario{"ConCentavos", true, "120.001,20",
                                                                 "240.002,40", "30.000,30"},
                                           CasoValoresInventario{"SinCentavos", false, "120.001",
                                                                 "240.002", "30.000"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// Each list ends inside the grid on a 1024 x 768 screen, its widest amount whole: RON's 8 bottles
// to buy at 1.543.209,75 come to 12.345.678,00.
struct CasoListaEnVista {
    const char *nombre;
    const char *boton;
    const char *columna;
    const char *valor;
};

class ListaEnVistaTest : public FrmVerInvtTest,
                         public ::testing::WithParamInterface<CasoListaEnVista> {};

// Cents are switched on and the cost raised to get long amounts: 4 x 1543209.75 = 6172839.00 for
// the balance and 8 x 1543209.75 = 12345678.00 for the purchase.
TEST_P(ListaEnVistaTest, LaUltimaColumnaYSuValorSeVenEnteros)
{
    cfg().cfgFacturacionDecimales = true;
    ASSERT_EQ(
        ConexionBD().comando("UPDATE INSUMOS SET Costo = 1543209.75 WHERE Codigo = '20010002'"), 1);
    // The window takes its final size before the list loads, so the columns are checked at the
    // width they were laid out for.
    form->showMaximized();
    elegir("BAR");

    pulsar(form.get(), GetParam().boton);

    ASSERT_EQ(grilla->rows(), 2);
    EXPECT_EQ(grilla->TextMatrix(1, GetParam().columna), GetParam().valor);
    // Matching the list against IsEmpty, rather than testing a flag, makes a failure print the
    // entries found.
    EXPECT_THAT(columnas::faltas(grilla), ::testing::IsEmpty());
    captura::pantalla(QStringLiteral("consulta-inventario-") + GetParam().nombre);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListaEnVistaTest,
    ::testing::Values(CasoListaEnVista{"Mercado", "ButtonMercado", "Valor Compra", "12.345.678,00"},
                      CasoListaEnVista{"Saldos", "ButtonFiltro", "Costo", "6.172.839,00"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Each list as the operator reads it on a screen of 1000 px: the titles and RON's row, cells
// joined by "|", and the width each column is given in twips (0 a column out of sight): a column
// whose part is narrower than its header or texts is given what they need, what it is shown at,
// and the name gives that up (on screen it also fills the grid to its edge).
struct CasoListaMostrada {
    const char *nombre;
    const char *boton;
    QDate fecha; // invalid: the working day
    // The first entry is the header row, the second RON's; a "\r\n" inside a header is part of its
    // text.
    QStringList filas;
    // One width per grid column, hidden ones included as 0, so its length must equal Cols().
    QList<int> anchos;
};

class ListaMostradaTest : public FrmVerInvtTest,
                          public ::testing::WithParamInterface<CasoListaMostrada> {};

// The window is sized before loading because the widths depend on it. The grid measures 15030
// twips, which is 1002 px at 15 twips each.
TEST_P(ListaMostradaTest, SusTextosYSusAnchos)
{
    cfg().cfgFacturacionDecimales = true;
    form->resize(1024, 700);
    elegir("BAR");
    // An invalid date leaves the control untouched, so the list loads for the working day.
    if (GetParam().fecha.isValid()) {
        control<QDateEdit>(form.get(), "dtpFecha")->setDate(GetParam().fecha);
    }

    pulsar(form.get(), GetParam().boton);

    QStringList filas;
    for (int f = 0; f < grilla->rows(); ++f) {
        QStringList celdas;
        for (int c = 0; c < grilla->Cols(); ++c) {
            celdas << grilla->TextMatrix(f, c);
        }
        filas << celdas.join(u'|');
    }
    QList<int> anchos;
    for (int c = 0; c < grilla->Cols(); ++c) {
        // The view has one column ahead of the grid's own, hence c + 1 for the hidden check while
        // ColWidth and TextMatrix take c.
        anchos << (columnas::vista(grilla)->isColumnHidden(c + 1) ? 0 : grilla->ColWidth(c));
    }
    EXPECT_EQ(grilla->Width(), 15030);
    // Joined into one text so that a mismatch is reported as a line by line difference.
    EXPECT_EQ(filas.join(u'\n').toStdString(), GetParam().filas.join(u'\n').toStdString());
    EXPECT_EQ(anchos, GetParam().anchos);
}

// Widths add up to 14530 in the first two cases and 14630 in AlCierre, so widening one column has
// to be taken from another, normally Nombre. RON's amounts are 4 x 30000 and 8 x 30000; in
// AlCierre the cost is 0,00 because the history holds no purchase.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListaMostradaTest,
    ::testing::Values(
        CasoListaMostrada{
            "Saldos",
            "ButtonFiltro",
            {},
            {"Fecha Ultimo\r\nRegistro Saldo|Nombre|Saldo\r\nUltimo "
             "cierre|Traslados\r\nHoy|Compra\r\nHoy|Venta\r\nHoy|Saldo|Unidad|"
             "Medida|CantidadMedida|Costo",
             "01/03/2024|RON|4,00|0,0000|0,0000|0,0000|4,00|Botella|Botella|1|120.000,00"},
            {2415, 2660, 1665, 1290, 1200, 1200, 1200, 1200, 0, 0, 1700}},
        CasoListaMostrada{"Mercado",
                          "ButtonMercado",
                          {},
                          {"Nombre|Saldo Actual|Stock Minimo|Stock Maximo|Compra sugerida|Valor "
                           "Compra",
                           "RON|4,00|5,00|12,00|8,00|240.000,00"},
                          {7900, 1200, 1275, 1320, 1560, 1275}},
        CasoListaMostrada{"AlCierre",
                          "ButtonFiltro",
                          QDate(2024, 3, 2),
                          {"Fecha Ultimo\r\nRegistro Inventario|Nombre|Cantidad\r\nRegistrada "
                           "|Traslados|Compra|Venta|Saldo al cierre 02/03/2024|Costo|Unidad|"
                           "CantidadMedida",
                           "01/03/2024|RON|6,00|0,0000|0,0000|-1,00|5,00|0,00|Botella|1"},
                          {2745, 1865, 1815, 1200, 1200, 1200, 2205, 1200, 1200, 0}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A second form is needed because the fixture's own was shown while the lists still existed. The
// notice is visible with count() at 0, so it is not an item.
TEST_F(FrmVerInvtTest, SinListasConfiguradasElComboLoDice)
{
    ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'");
    FrmVerInvt otra;
    otra.show();

    auto *c = control<QComboBox>(&otra, "ComboTipo");
    EXPECT_EQ(c->count(), 0);
    EXPECT_EQ(c->currentText(), "no hay tipo");
}

} // namespace
