/*
 * Drives the kardex dialog through its controls and checks the grid it fills for one supply. The
 * fixture writes supplies and movements to the database, shows the form and keeps a pointer to its
 * grid. A test then picks a supply, by emitting the search box's signal or by typing into it, and
 * that alone loads the grid. Settings and extra rows must therefore be in place before the pick,
 * while a later tick of the costs box needs another request to show. Two parameterised suites
 * repeat the load with the decimals setting off and on.
 */
#include "screens/recipes/DialogKardex.h"

#include "PruebaBodega.h"

#include "controls/EventosGrilla.h"
#include "support/TextoLegible.h"
#include "support/ui/CapturaPantalla.h"

#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"

#include "data/clsConnAdmin.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// QUESO (Kilo, minimum 2, maximum 20) never counted: an entry of 10 at unit cost 15 and an exit
// of 4 at unit cost 15 in the history of the month. QUESO CAMPESINO (Libra) has no movement.
class DialogKardexTest : public PruebaBodega {
protected:
    // The form is a member, so it is already constructed when this runs; the rows are inserted
    // before show() and before any supply is picked.
    void SetUp() override
    {
        PruebaBodega::SetUp();
        // Tests that set nothing themselves expect whole amounts such as "150"; with the setting
        // on, the same cell reads "150,00".
        cfg().cfgFacturacionDecimales = false;
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida, Stock, StockMx) VALUES "
                             "('20010001', 'QUESO', 'Kilo', 2, 20), "
                             "('20010002', 'QUESO CAMPESINO', 'Libra', 0, 0)");
        // An exit is stored with a negative quantity. The running figures follow from these rows:
        // 10 x 15 = 150 in, 4 x 15 = 60 out, leaving 6 units worth 90.
        ConexionBD().comando(
            "INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Costo, Detalle) VALUES "
            "('20010001', 'QUESO', 'Compra', '2024-03-01', 10, 15, 'Compra'), "
            "('20010001', 'QUESO', 'Producto Vendido', '2024-03-02', -4, 15, 'Venta')");
        form.show();
        grilla = control<FlexGridReport>(&form, "FlexGridKardex");
    }
    QString etiqueta(const QString &n) const { return control<QLabel>(&form, n)->text(); }
    // Emits the box's selection signal directly with code and name, so a test reaches the loaded
    // state without going through typing and searching.
    void elegir()
    {
        QStringList fila{"20010001", "QUESO"};
        emit control<TextSearch>(&form, "txtNombreInsumo")->SelectOption(fila);
    }

    DialogKardex form;
    FlexGridReport *grilla = nullptr;
};

TEST_F(DialogKardexTest, SinInsumoElegidoSeAvisaYNoSeCargaNada)
{
    // The expected message is announced before the press, because the dialog raises it while the
    // press is being handled.
    dialogos->expectMessage(Kind::Error);

    pulsar(&form, "ButtonKardex");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Debe seleccionar un producto"));
    // rows() counts the header, so 1 means an empty grid.
    EXPECT_EQ(grilla->rows(), 1);
    EXPECT_EQ(control<QDateEdit>(&form, "DTPickerFechaInicial")->date(), QDate(2024, 3, 15));
}

TEST_F(DialogKardexTest, ElegirUnInsumoMuestraSusDatosYSuKardexSinValores)
{
    // No button is pressed here: the choice itself fills the labels and the grid.
    elegir();

    EXPECT_EQ(control<TextSearch>(&form, "txtNombreInsumo")->Text(), "QUESO");
    EXPECT_EQ(etiqueta("lblMedida"), "Medida: Kilo");
    EXPECT_EQ(etiqueta("lblMinimo"), "Minimo: 2");
    EXPECT_EQ(etiqueta("lblMaximo"), "Maximo: 20");
    ASSERT_EQ(grilla->rows(), 3) << "no count: the two movements from 12 months back";
    // The value cells hold their text even though the "Entrada Valor" column has width 0 further
    // down; hiding is done by width, not by leaving the cells blank.
    EXPECT_EQ(grilla->TextMatrix(1, "Entrada Valor"), "150");
    EXPECT_EQ(grilla->TextMatrix(1, "Saldo Cantidad"), "10");
    EXPECT_EQ(grilla->TextMatrix(1, "Saldo Valor"), "150");
    EXPECT_EQ(grilla->TextMatrix(2, "Salida Valor"), "60");
    EXPECT_EQ(grilla->TextMatrix(2, "Saldo Cantidad"), "6");
    EXPECT_EQ(grilla->TextMatrix(2, "Saldo Valor"), "90");
    EXPECT_EQ(grilla->ColWidth(QStringLiteral("Entrada Valor")), 0) << "\"Ver Costos\" clear";
    EXPECT_GT(grilla->ColWidth(QStringLiteral("Saldo Valor")), 0);
}

// The box finds a supply by its name or by its code, typed and confirmed with Enter; among
// several listed, the one whose name or code is exactly the text.
TEST_F(DialogKardexTest, UnInsumoTecleadoSeEncuentraPorSuNombreOPorSuCodigo)
{
    // filas includes the header row: 3 for QUESO with its two movements, 1 for a supply without
    // any.
    struct Caso {
        const char *tecleado;
        const char *nombre;
        const char *medida;
        int filas;
    };
    // "QUESO" is also part of "QUESO CAMPESINO", so it tests the exact match; "CAMPES" tests a
    // fragment from inside a name, and the lower-case entry shows that case does not matter.
    const Caso casos[] = {{"QUESO", "QUESO", "Kilo", 3},
                          {"CAMPES", "QUESO CAMPESINO", "Libra", 1},
                          {"queso campesino", "QUESO CAMPESINO", "Libra", 1},
                          {"20010001", "QUESO", "Kilo", 3},
                          {"20010002", "QUESO CAMPESINO", "Libra", 1}};
    // The real line edit inside the search box is used, so that typing, search and Enter are
    // exercised instead of the shortcut in elegir().
    auto *linea =
        control<TextSearch>(&form, "txtNombreInsumo")->findChild<QLineEdit *>("TextBuscar");
    // One form serves the whole table, so the row counts also prove that a new pick replaces the
    // old rows: after QUESO with 3, "CAMPES" must drop to 1.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tecleado);
        // The previous pick leaves its name in the box, so it is emptied before the next text is
        // typed.
        linea->clear();
        eventos::teclear(linea, QString::fromUtf8(c.tecleado));
        eventos::enter(linea);

        EXPECT_EQ(form.insumo().Nombre, QString::fromUtf8(c.nombre));
        EXPECT_EQ(control<TextSearch>(&form, "txtNombreInsumo")->Text(),
                  QString::fromUtf8(c.nombre));
        EXPECT_EQ(etiqueta("lblMedida"), QStringLiteral("Medida: ") + QString::fromUtf8(c.medida));
        EXPECT_EQ(grilla->rows(), c.filas);
        captura::pantalla(QStringLiteral("kardex ") + QString::fromUtf8(c.tecleado));
    }
    // A supply without movements is a valid pick and raises no message either.
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

TEST_F(DialogKardexTest, VerCostosMuestraLosValoresAlVolverAPedirElKardex)
{
    elegir();
    control<QCheckBox>(&form, "chkMostrarValores")->setChecked(true);
    EXPECT_EQ(grilla->ColWidth(QStringLiteral("Entrada Valor")), 0)
        << "the tick alone redraws nothing";

    pulsar(&form, "ButtonKardex");

    EXPECT_GT(grilla->ColWidth(QStringLiteral("Entrada Valor")), 0);
    EXPECT_GT(grilla->ColWidth(QStringLiteral("Salida Valor")), 0);
    // Rows appended to the old ones would give 1 + 2 + 2 = 5.
    EXPECT_EQ(grilla->rows(), 3) << "the grid was emptied before the new load";
    captura::pantalla(QStringLiteral("kardex con valores"));
}

// One row of the table: each list holds two cells, in the order in which the test reads them from
// the purchase row and the sale row.
struct CasoValoresKardex {
    const char *nombre;
    bool decimales;      // "Facturacion Decimales"
    QStringList entrada; // Entrada Valor, Saldo Valor of the purchase
    QStringList salida;  // Salida Valor, Saldo Valor of the sale
};

// WithParamInterface adds the parameter to a fixture that already derives from the test base;
// TestWithParam would bring in a second one.
class KardexValoresTest : public DialogKardexTest,
                          public ::testing::WithParamInterface<CasoValoresKardex> {};

// With "Ver Costos" the values show as the house writes money: cents only with the setting.
TEST_P(KardexValoresTest, LosValoresSeEscribenComoDinero)
{
    // Replaces the value given in SetUp before anything is loaded, so both loads of this test run
    // under the parameter.
    cfg().cfgFacturacionDecimales = GetParam().decimales;
    elegir();
    // Ticked after the pick, which is why the button has to be pressed for the columns to appear.
    control<QCheckBox>(&form, "chkMostrarValores")->setChecked(true);

    pulsar(&form, "ButtonKardex");

    ASSERT_EQ(grilla->rows(), 3);
    EXPECT_EQ(
        (QStringList{grilla->TextMatrix(1, "Entrada Valor"), grilla->TextMatrix(1, "Saldo Valor")}),
        GetParam().entrada);
    EXPECT_EQ(
        (QStringList{grilla->TextMatrix(2, "Salida Valor"), grilla->TextMatrix(2, "Saldo Valor")}),
        GetParam().salida);
    EXPECT_EQ(grilla->TextMatrix(2, "FECHA"), "02/03/2024");
    // The exit quantity keeps its stored minus sign, while the exit value beside it is shown as a
    // positive 60.
    EXPECT_EQ(grilla->TextMatrix(2, "Salida Cantidad"), "-4");
}

// The last argument turns nombre into the test's suffix, so the names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Casos, KardexValoresTest,
    ::testing::Values(CasoValoresKardex{"SinDecimales", false, {"150", "150"}, {"60", "90"}},
                      CasoValoresKardex{
                          "ConDecimales", true, {"150,00", "150,00"}, {"60,00", "90,00"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Both lists hold six cells in the column order used by celdas.
struct CasoConteoKardex {
    const char *nombre;
    bool decimales;     // "Facturacion Decimales"
    QStringList conteo; // the count's cells from "Entrada Cantidad" to "Saldo Valor"
    QStringList faltante;
};

class KardexConteoTest : public DialogKardexTest,
                         public ::testing::WithParamInterface<CasoConteoKardex> {};

// A count of 5 at unit cost 15 and a shortage of 1 after the two movements: their entries and
// exits are plain zeros, the count's balance is money, the shortage's value a plain zero.
TEST_P(KardexConteoTest, UnConteoYUnFaltanteMuestranSusCerosComoSeLeyeron)
{
    cfg().cfgFacturacionDecimales = GetParam().decimales;
    // Added after the form is shown but before the pick, which is when the movements are read.
    ConexionBD().comando(
        "INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Costo, Detalle) VALUES "
        "('20010001', 'QUESO', 'Registro Inventario', '2024-03-03', 5, 15, 'Conteo'), "
        "('20010001', 'QUESO', 'Faltante', '2024-03-04', -1, 15, 'Faltante')");
    // Moves the start from 2024-03-15 to before the count of 3 March, so no count exists by the
    // start date and the four movements are listed under the header.
    control<QDateEdit>(&form, "DTPickerFechaInicial")->setDate(QDate(2024, 3, 1));
    // Ticked before the pick, so the single load made by elegir() already takes it into account.
    control<QCheckBox>(&form, "chkMostrarValores")->setChecked(true);

    elegir();

    ASSERT_EQ(grilla->rows(), 5) << "no count by the 1st: every row from 12 months back";
    // Reads the cells by column title, in the same order as the expected lists.
    const auto celdas = [this](int fila) {
        QStringList r;
        for (const char *c : {"Entrada Cantidad", "Entrada Valor", "Salida Cantidad",
                              "Salida Valor", "Saldo Cantidad", "Saldo Valor"}) {
            r << grilla->TextMatrix(fila, QString::fromLatin1(c));
        }
        return r;
    };
    EXPECT_EQ(grilla->TextMatrix(3, "Detalle"), "Registro Inventario");
    // The count sets the balance instead of adding to it: 5 units, not 6 + 5 = 11, worth 5 x 15 =
    // 75.
    EXPECT_EQ(celdas(3), GetParam().conteo);
    EXPECT_EQ(grilla->TextMatrix(4, "Detalle"), "Faltante");
    // The shortage row shows its own -1 in the balance column, not 5 - 1 = 4.
    EXPECT_EQ(celdas(4), GetParam().faltante);
}

INSTANTIATE_TEST_SUITE_P(Casos, KardexConteoTest,
                         ::testing::Values(CasoConteoKardex{"SinDecimales",
                                                            false,
                                                            {"0", "0", "0", "0", "5", "75"},
                                                            {"0", "0", "0", "0", "-1", "0"}},
                                           CasoConteoKardex{"ConDecimales",
                                                            true,
                                                            {"0", "0", "0", "0", "5", "75,00"},
                                                            {"0", "0", "0", "0", "-1", "0"}}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DialogKardexTest, LaExportacionSeTitulaConElInsumo)
{
    elegir();
    QString titulo;

    // The handler writes into titulo through the signal's argument, so the result can be read as
    // soon as emit returns.
    emit grilla->BeforeExport(titulo);

    EXPECT_EQ(titulo, "Kardex QUESO");
}

} // namespace
