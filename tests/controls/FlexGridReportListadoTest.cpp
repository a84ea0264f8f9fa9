#include "controls/FlexGridReport.h"

#include "domain/ListadoReporte.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"
#include "support/ui/ColumnasEnVista.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Clase = ListadoReporte::Clase;
using Resalte = ListadoReporte::Resalte;

// The colour a data row (1 the first) carries, invalid when none.
QColor colorFila(const FlexGridReport &g, int fila)
{
    const auto *modelo = g.findChild<QAbstractItemModel *>(QStringLiteral("TablaAuxiliar"));
    return modelo->index(fila - 1, 1).data(Qt::BackgroundRole).value<QColor>();
}

QStringList filaVisible(const FlexGridReport &g, int fila)
{
    QStringList celdas;
    for (int c = 0; c < g.Cols(); ++c) {
        celdas << g.TextMatrix(fila, c);
    }
    return celdas;
}

struct CasoTextos {
    const char *nombre;
    bool decimales; // "Facturacion Decimales"
    QStringList fila;
    QStringList negativa;
    QStringList propia; // a row whose cells carry kinds of their own
};

class ListadoTextosTest : public PruebaConBase, public ::testing::WithParamInterface<CasoTextos> {};

// Every kind of column written as the screens show it: money as the house writes it, cents only
// with the setting, and a list's own mask (whole pesos, "Standard", "Currency", whole pesos with a
// zero written out) whatever it says; a quantity to six significant digits; a number in a text
// column in its plain regional form; a date as the operator reads it; an empty value as an empty
// cell. A cell of a kind of its own is written by it, not by its column's.
TEST_P(ListadoTextosTest, CadaClaseDeColumnaSeEscribeComoLaMuestraLaCasa)
{
    cfg().cfgFacturacionDecimales = GetParam().decimales;
    ListadoReporte l;
    l.columnas = {{"Nombre"},
                  {"Valor", Clase::Dinero},
                  {"Cantidad", Clase::Cantidad},
                  {"Fecha", Clase::Fecha},
                  {"Nota"},
                  {"Miles", Clase::Miles},
                  {"Pesos", Clase::Pesos},
                  {"Estandar", Clase::Estandar},
                  {"Moneda", Clase::Moneda},
                  {"Entero", Clase::Entero}};
    l.filas = {
        {{"QUESO", 1234.56, 2.5, QDate(2024, 3, 2), 77, 1234.5, 1234.5, 1234.5, 1234.567, 1234.5}},
        {{"Saldo", -1500.0, -0.3333333333, QVariant(), QVariant(), 0.0, 0.0, 0.0, -1500.0, -2.5}},
        {{"Abono", 0.0, 2.5, QVariant(), 2.5, 0.0, 20000.0, 0.0, 0.0, 0.0},
         Resalte::Ninguno,
         {{1, Clase::Texto}, {6, Clase::Dinero}}}};
    FlexGridReport g;

    ASSERT_TRUE(g.CargarListado(l));

    EXPECT_EQ(filaVisible(g, 0), (QStringList{"Nombre", "Valor", "Cantidad", "Fecha", "Nota",
                                              "Miles", "Pesos", "Estandar", "Moneda", "Entero"}));
    EXPECT_EQ(filaVisible(g, 1), GetParam().fila);
    EXPECT_EQ(filaVisible(g, 2), GetParam().negativa);
    EXPECT_EQ(filaVisible(g, 3), GetParam().propia);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListadoTextosTest,
    ::testing::Values(
        CasoTextos{"SinDecimales",
                   false,
                   {"QUESO", "1.235", "2.5", "02/03/2024", "77", "1.235", "$1.235", "1.234,50",
                    "$1.234,57", "1.235"},
                   {"Saldo", "-1.500", "-0.333333", "", "", "", "$", "0,00", "-$1.500,00", "-3"},
                   {"Abono", "0", "2.5", "", "2,5", "", "20.000", "0,00", "$0,00", "0"}},
        CasoTextos{"ConDecimales",
                   true,
                   {"QUESO", "1.234,56", "2.5", "02/03/2024", "77", "1.235", "$1.235", "1.234,50",
                    "$1.234,57", "1.235"},
                   {"Saldo", "-1.500,00", "-0.333333", "", "", "", "$", "0,00", "-$1.500,00", "-3"},
                   {"Abono", "0", "2.5", "", "2,5", "", "20.000,00", "0,00", "$0,00", "0"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

class ListadoGrillaTest : public PruebaConBase {};

// 600 px are 9000 twips: the column that asks for a quarter gets 2250, the hidden one none, and
// the others share what is left as a grid shares it, (9000 - 8 × 40 - 100 - 2250) / 3.
TEST_F(ListadoGrillaTest, LasPartesDelAnchoSeVuelvenTwipsYLasOcultasNoSeVen)
{
    ListadoReporte l;
    l.columnas = {{"id", Clase::Texto, 0, true},
                  {"Detalle", Clase::Texto, 0.25},
                  {"Valor", Clase::Dinero},
                  {"Cantidad", Clase::Cantidad},
                  {"Fecha", Clase::Fecha}};
    l.filas = {{{1, "Compra", 10.0, 1.0, QDate(2024, 3, 2)}}};
    FlexGridReport g;
    g.resize(600, 300);

    ASSERT_TRUE(g.CargarListado(l));

    ASSERT_EQ(g.Width(), 9000);
    QList<int> anchos;
    for (int c = 0; c < 5; ++c) {
        anchos << g.ColWidth(c);
    }
    EXPECT_THAT(anchos, ElementsAre(0, 2250, 2110, 2110, 2110));
    EXPECT_EQ(g.TextMatrix(1, "id"), "1") << "a hidden value is still there to read";
}

// Amounts written as currency sort by their figure, a negative first: not as texts, where
// "$20.000,00" would come before "$200,00".
TEST_F(ListadoGrillaTest, UnaColumnaDeMonedaSeOrdenaPorSuCifra)
{
    ListadoReporte l;
    l.columnas = {{"Nombre"}, {"Precio", Clase::Moneda}};
    l.filas = {{{"A", 20000.0}}, {{"B", 200.0}}, {{"C", -1500.0}}, {{"D", 1234.5}}};
    FlexGridReport g;
    ASSERT_TRUE(g.CargarListado(l));

    g.Col(1);
    g.Sort(1);

    QStringList orden;
    for (int f = 1; f < g.rows(); ++f) {
        orden << g.TextMatrix(f, 0) + "|" + g.TextMatrix(f, 1);
    }
    EXPECT_THAT(orden, ElementsAre("C|-$1.500,00", "B|$200,00", "D|$1.234,50", "A|$20.000,00"));
}

// A list without rows is still a list: its titles head the grid, each at the width it asks for,
// and no data row is shown, neither after a list that had rows.
TEST_F(ListadoGrillaTest, UnListadoSinFilasConservaSusTitulosYAnchos)
{
    ListadoReporte l;
    l.columnas = {{"id", Clase::Texto, 0, true},
                  {"Detalle", Clase::Texto, 0.25},
                  {"Valor", Clase::Dinero, 0.5}};
    l.filas = {{{1, "Compra", 10.0}}};
    FlexGridReport g;
    g.resize(600, 300);
    ASSERT_TRUE(g.CargarListado(l));

    l.filas.clear();
    ASSERT_TRUE(g.CargarListado(l));

    EXPECT_EQ(g.rows(), 1);
    ASSERT_EQ(g.Cols(), 3);
    EXPECT_EQ(filaVisible(g, 0), (QStringList{"id", "Detalle", "Valor"}));
    EXPECT_THAT((QList<int>{g.ColWidth(0), g.ColWidth(1), g.ColWidth(2)}),
                ElementsAre(0, 2250, 4500));
}

struct CasoAnchos {
    const char *nombre;
    QList<double> partes;
    QList<int> twips;
};

class ListadoAnchosTest : public PruebaConBase, public ::testing::WithParamInterface<CasoAnchos> {};

// The parts the lists ask for fill a grid of 600 px (9000 twips) to the twip: the close's journal
// listing (product, quantity, value, kind) and an item's daily consumption (date, name, quantity).
TEST_P(ListadoAnchosTest, LasPartesDeUnListadoLlenanElAnchoDeLaGrilla)
{
    ListadoReporte l;
    for (double parte : GetParam().partes) {
        l.columnas << ListadoReporte::Columna{QString("C%1").arg(l.columnas.size()), Clase::Texto,
                                              parte};
    }
    l.filas = {{QVariantList(l.columnas.size(), "x")}};
    FlexGridReport g;
    g.resize(600, 300);

    ASSERT_TRUE(g.CargarListado(l));

    QList<int> anchos;
    for (int c = 0; c < l.columnas.size(); ++c) {
        anchos << g.ColWidth(c);
    }
    EXPECT_EQ(anchos, GetParam().twips);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListadoAnchosTest,
    ::testing::Values(
        CasoAnchos{"DiarioDelCierre", {0.41, 0.1, 0.245, 0.245}, {3690, 900, 2205, 2205}},
        CasoAnchos{"ConsumoDiario", {0.27, 0.54, 0.19}, {2430, 4860, 1710}}),
    [](const auto &info) { return std::string(info.param.nombre); });

struct CasoEncabezados {
    const char *nombre;
    int pixeles;        // the grid's width
    double parteNombre; // 0: the product takes an even share of what the others leave
};

class ListadoEncabezadosTest : public PruebaConBase,
                               public ::testing::WithParamInterface<CasoEncabezados> {};

// Parts that would cut headers: the quantity's and the margin's parts are narrower than "CANTIDAD
// VENTA" and "% UTILIDAD" in bold. Every header is shown whole and the widths given say so (the
// exports and a later format of the grid read them); the amounts keep their parts; the product,
// the widest-parted text column (by its share when it asks none), gives up what the headers take
// and fills the grid to its edge.
TEST_P(ListadoEncabezadosTest, NingunEncabezadoSeCortaYElNombreTomaLoQueQueda)
{
    const CasoEncabezados caso = GetParam();
    ListadoReporte l;
    l.columnas = {
        {"CODIGO", Clase::Texto, 0, true},         {"Producto", Clase::Texto, caso.parteNombre},
        {"CANTIDAD VENTA", Clase::Cantidad, 0.05}, {"TOTAL COSTO", Clase::Dinero, 0.2},
        {"TOTAL VENTA", Clase::Dinero, 0.2},       {"% UTILIDAD", Clase::Porcentaje, 0.05}};
    l.filas = {{{"1", "CAFE", 10.0, 20000.0, 50000.0, 0.6}}, {{"9", "REGALO", 0.0, 0.0, 0.0, 0.0}}};
    FlexGridReport g;
    g.resize(caso.pixeles, 300);
    g.show();

    ASSERT_TRUE(g.CargarListado(l));

    const QTableView *t = columnas::vista(&g);
    const auto seMuestraBien = [&](const char *momento) {
        EXPECT_THAT(columnas::faltas(&g), IsEmpty()) << momento;
        const QFontMetrics negrita(t->horizontalHeader()->font());
        for (const char *titulo : {"CANTIDAD VENTA", "% UTILIDAD"}) {
            EXPECT_GT(g.ColWidth(titulo) / 15, negrita.horizontalAdvance(titulo))
                << momento << ": the width given to " << titulo;
        }
        const int parte = caso.pixeles / 5; // 0.2 of the grid, in whole pixels here
        EXPECT_EQ(t->columnWidth(4), parte) << momento;
        EXPECT_EQ(t->columnWidth(5), parte) << momento;
        int otras = 0;
        for (int c = 3; c <= 6; ++c) {
            otras += t->columnWidth(c);
        }
        EXPECT_EQ(t->columnWidth(2), t->viewport()->width() - otras) << momento;
    };
    seMuestraBien("loaded");
    g.FormatoTabla();
    seMuestraBien("formatted again");
}

INSTANTIATE_TEST_SUITE_P(Casos, ListadoEncabezadosTest,
                         ::testing::Values(CasoEncabezados{"Angosta", 600, 0.5},
                                           CasoEncabezados{"Ancha", 1000, 0.5},
                                           CasoEncabezados{"NombreSinParte", 600, 0}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// On a grid too narrow for the name to pay for the headers, the name is left with what its own
// texts need and the amounts give up the room they have beyond theirs: every header and figure
// whole, the last column inside the grid.
TEST_F(ListadoGrillaTest, SiElNombreNoAlcanzaLasCifrasCedenSuHolgura)
{
    ListadoReporte l;
    l.columnas = {{"Producto", Clase::Texto, 0.3},
                  {"CANTIDAD VENTA", Clase::Cantidad, 0.05},
                  {"TOTAL COSTO", Clase::Dinero, 0.3},
                  {"% UTILIDAD", Clase::Porcentaje, 0.35}};
    l.filas = {{{"CAFE", 10.0, 20000.0, 0.6}}};
    FlexGridReport g;
    g.resize(400, 300);
    g.show();

    ASSERT_TRUE(g.CargarListado(l));

    EXPECT_THAT(columnas::faltas(&g), IsEmpty());
    const QTableView *t = columnas::vista(&g);
    EXPECT_LT(t->columnWidth(3), 120) << "the costs gave up part of their 0.3";
    EXPECT_LT(t->columnWidth(4), 140) << "the margin gave up part of its 0.35";
    EXPECT_EQ(t->columnWidth(1) + t->columnWidth(2) + t->columnWidth(3) + t->columnWidth(4),
              t->viewport()->width());
}

// Text columns that ask the same (a code, a name and the units in even shares) name none of them
// to take the rest: each keeps its share, shown as given, and the code is not widened at the
// name's cost.
TEST_F(ListadoGrillaTest, EntreTextosDeIgualParteNingunoTomaElResto)
{
    ListadoReporte l;
    l.columnas = {{"CODIGO"}, {"Producto"}, {"CANTIDAD"}, {"VALOR", Clase::Dinero}};
    l.filas = {{{"1", "CAFE", "10", 5000.0}}};
    FlexGridReport g;
    g.resize(600, 300);
    g.show();

    ASSERT_TRUE(g.CargarListado(l));

    EXPECT_THAT(columnas::faltas(&g), IsEmpty());
    // (9000 - 8 × 40 - 100) / 4 = 2145 twips, 143 px each.
    const QTableView *t = columnas::vista(&g);
    QList<int> pixeles;
    for (int c = 1; c <= 4; ++c) {
        pixeles << t->columnWidth(c);
    }
    EXPECT_THAT(pixeles, ElementsAre(143, 143, 143, 143));
    EXPECT_THAT((QList<int>{g.ColWidth(0), g.ColWidth(1), g.ColWidth(2), g.ColWidth(3)}),
                ElementsAre(2145, 2145, 2145, 2145));
}

// Nothing is drawn while a list loads, its colours included, and the grid draws again once it is
// loaded. A load refused because another is under way leaves drawing as that load set it.
TEST_F(ListadoGrillaTest, LaGrillaNoSeDibujaMientrasCargaUnListado)
{
    ListadoReporte l;
    l.columnas = {{"Detalle"}};
    l.filas = {{{"conteo"}, Resalte::Conteo}, {{"compra"}}};
    l.fondo = Resalte::Movimiento;
    FlexGridReport g;
    const auto *vista = g.findChild<QWidget *>(QStringLiteral("TablaConsulta"));
    auto *modelo = g.findChild<QAbstractItemModel *>(QStringLiteral("TablaAuxiliar"));
    ASSERT_NE(vista, nullptr);
    QStringList vistos;
    QObject::connect(modelo, &QAbstractItemModel::modelReset, &g, [&] {
        vistos << QString("cargando:%1").arg(vista->updatesEnabled());
        if (vistos.size() == 1) {
            vistos << QString("otra carga:%1").arg(g.CargarListado(l));
            vistos << QString("tras la otra:%1").arg(vista->updatesEnabled());
        }
    });
    QObject::connect(modelo, &QAbstractItemModel::dataChanged, &g,
                     [&] { vistos << QString("pintando:%1").arg(vista->updatesEnabled()); });

    ASSERT_TRUE(g.CargarListado(l));

    EXPECT_THAT(vistos, ElementsAre("cargando:0", "otra carga:0", "tras la otra:0", "cargando:0",
                                    "pintando:0", "pintando:0"));
    EXPECT_TRUE(vista->updatesEnabled());
}

// Each meaning has its colour; the rows without one take the list's background, or none.
TEST_F(ListadoGrillaTest, CadaFilaSePintaPorLoQueSignifica)
{
    ListadoReporte l;
    l.columnas = {{"Detalle"}};
    l.filas = {{{"conteo"}, Resalte::Conteo},       {{"compra"}},
               {{"faltante"}, Resalte::Diferencia}, {{"total"}, Resalte::Total},
               {{"tarjeta"}, Resalte::Tarjeta},     {{"seleccion"}, Resalte::Seleccion}};
    l.fondo = Resalte::Movimiento;
    FlexGridReport g;

    ASSERT_TRUE(g.CargarListado(l));

    EXPECT_EQ(colorFila(g, 1), QColor(255, 255, 255));
    EXPECT_EQ(colorFila(g, 2), QColor(192, 255, 192));
    EXPECT_EQ(colorFila(g, 3), QColor(255, 128, 128));
    EXPECT_EQ(colorFila(g, 4), QColor(0, 255, 255));
    EXPECT_EQ(colorFila(g, 5), QColor(0, 255, 255));
    EXPECT_EQ(colorFila(g, 6), QColor(255, 255, 0));

    l.fondo = Resalte::Ninguno;
    ASSERT_TRUE(g.CargarListado(l));
    EXPECT_FALSE(colorFila(g, 2).isValid()) << "no background, no paint";
    EXPECT_EQ(colorFila(g, 4), QColor(0, 255, 255));
}

// A margin comes as a fraction and is shown as a percentage, and sorts by its figure: as texts,
// "9,50%" came after "60,00%".
TEST_F(ListadoGrillaTest, UnPorcentajeSeEscribeComoTalYSeOrdenaPorSuCifra)
{
    ListadoReporte l;
    l.columnas = {{"Producto"}, {"% UTILIDAD", Clase::Porcentaje}};
    l.filas = {{{"CAFE", 0.6}}, {{"PAN", 0.095}}, {{"REGALO", 0.0}}, {{"TE", -0.1234}}};
    FlexGridReport g;
    ASSERT_TRUE(g.CargarListado(l));

    g.Col(1);
    g.Sort(1);

    QStringList orden;
    for (int f = 1; f < g.rows(); ++f) {
        orden << filaVisible(g, f).join(u'|');
    }
    EXPECT_THAT(orden, ElementsAre("TE|-12,34%", "REGALO|0,00%", "PAN|9,50%", "CAFE|60,00%"));
}

// A cell marked apart from its row keeps the list's background (here none) while the rest of
// its row takes the row's colour; what each row stands for follows it through a sort, whatever
// colour it shows by then.
TEST_F(ListadoGrillaTest, UnaCeldaMarcadaAparteYLoQueSignificaCadaFilaLaSiguenAlOrdenar)
{
    ListadoReporte l;
    l.columnas = {{"Detalle"}, {"Accion"}};
    l.filas = {{{"b", "Imprimir"}, Resalte::PagoProveedor, {}, {{1, Resalte::Ninguno}}},
               {{"a", QVariant()}, Resalte::Traslado}};
    FlexGridReport g;
    ASSERT_TRUE(g.CargarListado(l));
    const auto *modelo = g.findChild<QAbstractItemModel *>(QStringLiteral("TablaAuxiliar"));
    EXPECT_EQ(colorFila(g, 1), QColor(255, 255, 0));
    EXPECT_FALSE(modelo->index(0, 2).data(Qt::BackgroundRole).value<QColor>().isValid());
    EXPECT_EQ(modelo->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 255));

    g.Col(0);
    g.Sort(1);
    g.PintarFila(2, QColor(0, 0, 255));

    EXPECT_EQ(g.TextMatrix(1, "Detalle"), "a");
    EXPECT_EQ(g.ResalteFila(1), Resalte::Traslado);
    EXPECT_EQ(g.ResalteFila(2), Resalte::PagoProveedor);

    Recordset otra = Recordset::fromRows({"Detalle"}, {{"c"}});
    ASSERT_TRUE(g.CargarTabla(otra));
    EXPECT_EQ(g.ResalteFila(1), Resalte::Ninguno) << "a row no list loaded stands for nothing";
}

// The outflows' kinds in the colours of their legend, the month's transfers and supplier
// payments in their own.
TEST(ColorResalteTest, CadaClaseDeEgresoTieneElColorDeSuLeyenda)
{
    const struct {
        Resalte resalte;
        QColor color;
    } casos[] = {{Resalte::Compra, QColor(0, 255, 0)},
                 {Resalte::LineaCompra, QColor(255, 255, 255)},
                 {Resalte::Descuento, QColor(0, 255, 255)},
                 {Resalte::Traslado, QColor(255, 0, 255)},
                 {Resalte::PagoProveedor, QColor(255, 255, 0)},
                 {Resalte::PagoTercero, QColor(255, 0, 0)},
                 {Resalte::TrasladoMes, QColor(255, 255, 0)},
                 {Resalte::PagoProveedorMes, QColor(255, 128, 128)},
                 {Resalte::Ninguno, QColor()}};
    for (const auto &k : casos) {
        EXPECT_EQ(FlexGridReport::ColorResalte(k.resalte), k.color) << int(k.resalte);
    }
}

} // namespace
