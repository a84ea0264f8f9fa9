// The order screen: how it starts, the map, opening and moving accounts, order entry and the
// pads.
#include "FrmPedidoTest.h"

#include "ordertaking/GrillaPedido.h"
#include "screens/ordertaking/ControlesPedido.h"

#include "controls/CltAviso.h"
#include "controls/MatrizBotones.h"
#include "controls/TextSearch.h"

#include "data/Recordset.h"

#include "support/FakePrinters.h"
#include "support/ui/EstiloEstacion.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/MedidaTactil.h"
#include "support/TextoLegible.h"
#include "support/ui/TocarPantalla.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTimerEvent>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// With no account open, the screen rests on the map in mode 1, and this test records that resting
// state: an empty order grid, no totals rows, no discount and the three-entry menu. Other tests
// compare against the same menu after "Reiniciar".
TEST_F(FrmPedidoTest, AbreEnElMapaConLasGrillasPreparadas)
{
    salon();

    abrir();

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Registro de Ventas"));
    EXPECT_EQ(form->modoPantalla(), 1);
    EXPECT_TRUE(hijo(QStringLiteral("SSTMapaMesas"))->isVisible());
    EXPECT_FALSE(hijo(QStringLiteral("pctProductos"))->isVisible());
    auto *pedido = hijo<QTableView>(QStringLiteral("msgPedido"));
    // A hard stop rather than an EXPECT, because the header checks and the loop below address
    // columns by number up to 34 and would mean nothing on a grid of another width.
    ASSERT_EQ(pedido->model()->columnCount(), 35);
    EXPECT_EQ(pedido->model()->rowCount(), 0);
    EXPECT_EQ(pedido->model()->headerData(33, Qt::Horizontal).toString(), QStringLiteral("Mesero"));
    QStringList visibles;
    // Every column is walked, so a column that becomes visible by accident fails the test, as does
    // one of the three expected ones being hidden. ElementsAre also fixes their order from left to
    // right.
    for (int c = 0; c < 35; ++c) {
        if (!pedido->isColumnHidden(c)) {
            visibles << pedido->model()->headerData(c, Qt::Horizontal).toString();
        }
    }
    EXPECT_THAT(visibles, ElementsAre("Cnt", "Nombre", "Valor"));
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("lblMesero"))->text(), QStringLiteral("Mesero"));
    EXPECT_EQ(hijo<QPushButton>(QStringLiteral("cmdDetallePedido"))->text(),
              QStringLiteral("Ver Detalle"));
    EXPECT_EQ(hijo<QTableWidget>(QStringLiteral("msgTotalesCuenta"))->rowCount(), 0);
    EXPECT_FALSE(hijo(QStringLiteral("pctDatosRecomendado"))->isVisible());
    EXPECT_EQ(form->porcentajeDescuento(), 0);
    EXPECT_EQ(form->valorDescuento().aDouble(), 0);
    EXPECT_THAT(menu(), ElementsAre("Pendientes", "Reiniciar", "Salir"));
}

// How the screen starts, by the settings.
struct CasoInicio {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char *nombre;
    int modoFuncionamiento;
    bool codigos;
    bool soloMostrador;
    // Expected screen mode: 1 is the map, 2 order entry with the product pads, 3 entry by codes.
    // The transfer tests further down use two more, 4 for a whole table and 5 for picked lines;
    // neither is a way to start.
    int modo;
    // Object name of the widget that must be visible in that mode. It is looked up by this string,
    // so renaming the widget breaks the case at run time and not at build time.
    const char *vista;
    // Empty when the screen starts on the map, since no account is chosen yet. The modes that skip
    // the map start straight on the counter account.
    const char *mesa;
};

// Joins the screen's fixture with the parameter, so each case gets a fresh form and fresh settings
// handling through FrmPedidoTest and reads its row with GetParam().
class FrmPedidoInicio : public FrmPedidoTest, public ::testing::WithParamInterface<CasoInicio> {};

TEST_P(FrmPedidoInicio, ElModoYLaVistaDelArranque)
{
    const CasoInicio &c = GetParam();
    // The settings go in before abrir(), because the starting mode is what the screen picks from
    // them as it opens.
    cfg().cfgModoFuncionamiento = c.modoFuncionamiento;
    cfg().cfgComandaCodigos = c.codigos;
    cfg().cfgComandaSoloMostrador = c.soloMostrador;

    abrir();

    EXPECT_EQ(form->modoPantalla(), c.modo);
    EXPECT_TRUE(hijo(QString::fromUtf8(c.vista))->isVisible());
    EXPECT_EQ(form->mesaActual(), QString::fromUtf8(c.mesa));
}

// The fourth row is the one that fixes precedence: with both codes and counter-only switched on,
// the codes view wins and the mode is 3, not 2. The last row reaches the codes view through the
// operating mode 4 alone, with both switches off.
INSTANTIATE_TEST_SUITE_P(
    Ajustes, FrmPedidoInicio,
    ::testing::Values(CasoInicio{"Mapa", 0, false, false, 1, "SSTMapaMesas", ""},
                      CasoInicio{"Codigos", 0, true, false, 3, "frmCodigos", "MOSTRADOR"},
                      CasoInicio{"SoloMostrador", 0, false, true, 2, "pctProductos", "MOSTRADOR"},
                      CasoInicio{"CodigosAntesQueMostrador", 0, true, true, 3, "frmCodigos",
                                 "MOSTRADOR"},
                      CasoInicio{"Industrial", 4, false, false, 3, "frmCodigos", "MOSTRADOR"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(FrmPedidoTest, EnModoIndustrialLaCuentaOcupaMediaPantalla)
{
    cfg().cfgModoFuncionamiento = 4;

    abrir();

    // The account width is counted in units of 15 to the pixel. On a screen 1024 pixels wide, half
    // of it is 1024 * 15 / 2 = 7680. Multiplying before dividing keeps the integer result exact
    // for odd widths to within one unit, which the tolerance of 1 absorbs.
    const int mitad = form->screen()->geometry().width() * 15 / 2;
    EXPECT_NEAR(form->anchoCuenta(), mitad, 1);
    // The wider panel has room for the tax name, a column that the ordinary start keeps hidden.
    EXPECT_FALSE(hijo<QTableView>(QStringLiteral("msgPedido"))
                     ->isColumnHidden(GrillaPedido::Columna(QStringLiteral("Impuesto Nombre"))));
}

TEST_F(FrmPedidoTest, ConRecomendadorSeVeSuBloque)
{
    cfg().cfgAsignaRecomendador = true;

    abrir();

    EXPECT_TRUE(hijo(QStringLiteral("pctDatosRecomendado"))->isVisible());
}

TEST_F(FrmPedidoTest, UnaSegundaActivacionConservaLaCuenta)
{
    salon();
    lineaPendiente(QStringLiteral("5"));
    abrir();
    botonMesa(QStringLiteral("5"))->click();

    // Hiding and showing the form sends it through its activation again. If the start-up work ran
    // a second time, it would clear the open table and go back to an empty grid.
    form->hide();
    form->show();
    QApplication::processEvents();

    EXPECT_EQ(form->mesaActual(), QStringLiteral("5"));
    // Filas() counts the heading row too, so 1 means an empty order and 2 means one line. Grid
    // rows therefore start at 1 for the first line, while the table view's model starts at 0: grid
    // row 1 is view row 0.
    EXPECT_EQ(form->grilla().Filas(), 2);
}

// ---- The map ---------------------------------------------------------------------------------

TEST_F(FrmPedidoTest, CadaMesaTomaElColorDeSuCuenta)
{
    salon();
    // The third argument marks the bill as printed. That alone turns the table yellow; an account
    // with lines and no printed bill is red, and a table with no lines is green.
    lineaPendiente(QStringLiteral("5"), QStringLiteral("ANA GOMEZ"), 1);
    lineaPendiente(QStringLiteral("7"));

    abrir();

    EXPECT_EQ(color(botonMesa(QStringLiteral("5"))), QColor(255, 255, 0));
    EXPECT_EQ(color(botonMesa(QStringLiteral("7"))), QColor(255, 0, 0));
    EXPECT_EQ(color(botonMesa(QStringLiteral("9"))), QColor(0, 255, 0));
    EXPECT_TRUE(botonMesa(QStringLiteral("9"))->isVisible());
    // Table 20 belongs to the other zone, so its button exists but stays hidden while the first
    // zone is shown.
    EXPECT_FALSE(botonMesa(QStringLiteral("20"))->isVisible());
}

// A salon of twelve tables, some with open accounts and one with its bill printed, and a terrace,
// opened maximized as the menu opens it: the map fits a screen of 1024 x 768 and a finger hits
// every table, zone and tab.
TEST_F(FrmPedidoTest, ElMapaDeMesasCabeEnLaPantallaYSeTocaConElDedo)
{
    const EstiloEstacion aspecto;
    zona(QStringLiteral("0"), QStringLiteral("SALON"));
    zona(QStringLiteral("1"), QStringLiteral("TERRAZA"));
    for (int i = 0; i < 12; ++i) {
        // The twelve tables form a block of three by four: i / 4 moves the first coordinate in
        // steps of 2500 and i % 4 the second in steps of 2100. The last one, i = 11, is table 12
        // at 5500, 6800, the far corner, which is why its visibility is checked below.
        mesa(QString::number(i + 1), 0, 500 + (i / 4) * 2500, 500 + (i % 4) * 2100);
    }
    mesa(QStringLiteral("20"), 1, 500, 500);
    lineaPendiente(QStringLiteral("2"), QStringLiteral("ANA GOMEZ"), 1);
    lineaPendiente(QStringLiteral("5"));
    lineaPendiente(QStringLiteral("11"));
    // Built by hand, with no parent and owned by the fixture's pointer, and only after the zones,
    // tables and lines are stored, so the first drawing of the map already finds them.
    form = std::make_unique<FrmPedido>(dialogosPedido, nullptr);

    form->show();
    // Qt posts layout work as events. They must be processed before anything is measured, or the
    // widgets would still have their sizes from before the layout.
    QApplication::processEvents();

    captura::pantalla(QStringLiteral("mapa de mesas"));
    EXPECT_TRUE(botonMesa(QStringLiteral("12"))->isVisible());
    // An empty list means that the measuring helper found nothing to object to in the whole form,
    // not just in the table buttons. A failure prints the entries, which say what to look at.
    EXPECT_THAT(medida::faltas(form.get()), ::testing::IsEmpty());
}

// The map a new database's designer starts from, kept as it stands: the zone "Zona 1" and the
// table "00" at 200, 200, 1500 x 1500 twips, opened maximized as the menu opens it. The design
// area is far wider than the map on a station's screen: the table still takes a finger.
TEST_F(FrmPedidoTest, LaMesaDeUnMapaNuevoSeTocaConElDedo)
{
    const EstiloEstacion aspecto;
    zona(QStringLiteral("0"), QStringLiteral("Zona 1"));
    mesa(QStringLiteral("00"), 0, 200, 200, 1500, 1500);
    form = std::make_unique<FrmPedido>(dialogosPedido, nullptr);

    form->show();
    QApplication::processEvents();

    captura::pantalla(QStringLiteral("mapa de mesas nuevo"));
    // Buttons are named by their index in the map and not by their table, so the first one is
    // cmdMesa_0 while its text is the table's name, "00".
    auto *mesa00 = hijo<QPushButton>(QStringLiteral("cmdMesa_0"));
    ASSERT_NE(mesa00, nullptr);
    EXPECT_EQ(mesa00->text(), QStringLiteral("00"));
    EXPECT_TRUE(mesa00->isVisible());
    // The design size is scaled down to the map on screen, so 1500 units may come out smaller than
    // a finger needs. Width and height are checked apart because either can fall below the minimum
    // alone.
    EXPECT_GE(mesa00->width(), EstiloTactil::kMinimo);
    EXPECT_GE(mesa00->height(), EstiloTactil::kMinimo);
    EXPECT_THAT(medida::faltas(form.get()), ::testing::IsEmpty());
}

TEST_F(FrmPedidoTest, LaMesaDeOtroMeseroNoSeAbreSinDerechoNiRegistroAbierto)
{
    salon();
    lineaPendiente(QStringLiteral("7"), QStringLiteral("BETO"));
    abrir();
    // A pending line of another waiter is enough to disable the button. Table 5, with no lines,
    // stays enabled, which shows that the limit follows the account's waiter and not the map as a
    // whole.
    EXPECT_FALSE(botonMesa(QStringLiteral("7"))->isEnabled());
    EXPECT_TRUE(botonMesa(QStringLiteral("5"))->isEnabled());

    cfg().cfgRegistroDeComandasAbierto = true;
    // Changing the setting does not touch buttons already drawn. Their enabled state is worked out
    // when the zone's view is loaded, so the view has to be loaded again to see the change.
    form->CargarVistaMapaMesas(0);
    EXPECT_TRUE(botonMesa(QStringLiteral("7"))->isEnabled());

    // The open register is switched off again first, so that the right given on the next line is
    // the only thing that can enable the table.
    cfg().cfgRegistroDeComandasAbierto = false;
    iniciarSesion({QStringLiteral("Cerrar Cuentas")});
    form->CargarVistaMapaMesas(0);
    EXPECT_TRUE(botonMesa(QStringLiteral("7"))->isEnabled());
}

TEST_F(FrmPedidoTest, ElTemporizadorRepintaSoloEnElMapa)
{
    salon();
    abrir();
    auto *timer = hijo<QTimer>(QStringLiteral("Timer1"));
    EXPECT_EQ(timer->interval(), 6000);
    EXPECT_TRUE(timer->isActive());
    // Stored after the map was drawn, so the button is out of date and still green until something
    // repaints it.
    lineaPendiente(QStringLiteral("9"));

    // Outside the map the tick must do nothing: table 9 keeps its old green although its account
    // now has a line. Back in mode 1 the same tick turns it red.
    form->setModoPantalla(2);
    tic(timer);
    EXPECT_EQ(color(botonMesa(QStringLiteral("9"))), QColor(0, 255, 0));

    form->setModoPantalla(1);
    tic(timer);
    EXPECT_EQ(color(botonMesa(QStringLiteral("9"))), QColor(255, 0, 0));
}

// A counter account left pending away from the map (a counter invoice reversed on its screen, a
// sale left on another station) is on the map's counter list at the next refresh, every row whole
// and on view over the map, with no tab or view changed; one paid elsewhere leaves it likewise.
TEST_F(FrmPedidoTest, ElTemporizadorTraeLasCuentasDeMostradorPendientes)
{
    salon();
    abrir();
    auto *timer = hijo<QTimer>(QStringLiteral("Timer1"));
    auto *mostrador = hijo<QTableWidget>(QStringLiteral("msgMostrador"));
    const QWidget *zona = hijo(QStringLiteral("pctZona"));
    // Starting with the list hidden matters: the first pass of the loop then proves that a tick
    // alone can bring it up.
    ASSERT_FALSE(mostrador->isVisible());

    // Two passes, because the list has to grow as well as appear. A height worked out only when it
    // is first shown would pass with one row and cut off the second.
    for (int cuenta = 1; cuenta <= 2; ++cuenta) {
        // Counter accounts are stored under 1000 plus their number, and the list shows the number
        // alone. In the first pass the table is 1002 and the row reads "2"; in the second, 1003
        // and "3".
        lineaPendiente(QString::number(1001 + cuenta));
        tic(timer);
        QApplication::processEvents();

        ASSERT_TRUE(mostrador->isVisible()) << "account " << cuenta;
        ASSERT_EQ(mostrador->rowCount(), cuenta);
        EXPECT_EQ(mostrador->item(cuenta - 1, 1)->text(), QString::number(cuenta + 1));
        EXPECT_EQ(mostrador->item(cuenta - 1, 0)->text(), QStringLiteral("12:00:00"));
        // Both rectangles are brought to the form's coordinates before they are compared, since
        // each widget's own position is relative to its parent.
        const QRect mapa(zona->mapTo(form.get(), QPoint(0, 0)), zona->size());
        const QRect lugar(mostrador->mapTo(form.get(), QPoint(0, 0)), mostrador->size());
        EXPECT_TRUE(mapa.contains(lugar))
            << "account " << cuenta << ": " << lugar.x() << "," << lugar.y() << " " << lugar.width()
            << "x" << lugar.height();
        // The item's rectangle is in viewport coordinates, so it is compared with the viewport and
        // not with the list's outer frame. contains() fails on a row that is only partly in view.
        const QRect ultima = mostrador->visualItemRect(mostrador->item(cuenta - 1, 1));
        EXPECT_TRUE(mostrador->viewport()->rect().contains(ultima))
            << "account " << cuenta << ": the last row at " << ultima.y() << ", " << ultima.height()
            << " high, in a list " << mostrador->viewport()->height() << " high";
    }
    // A refresh must not pull the user elsewhere: mode and tab are the same as before the two
    // accounts arrived.
    EXPECT_EQ(form->modoPantalla(), 1);
    EXPECT_EQ(hijo<QTabWidget>(QStringLiteral("SSTMapaMesas"))->currentIndex(), 0);
    captura::pantalla(QStringLiteral("mostrador-pendientes-al-refrescar"));

    // Settles both accounts straight in the database, as another station would. The row count must
    // be exactly 2, otherwise a list that stays visible could be blamed on the screen when a line
    // was still pending.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = 1 "
                                   "WHERE idmesa IN ('1002', '1003')"),
              2);
    tic(timer);
    EXPECT_FALSE(mostrador->isVisible());
}

TEST_F(FrmPedidoTest, LaZonaMuestraSusMesas)
{
    salon();
    abrir();

    // Zones are numbered like their buttons, so cmdZona_1 makes zone 1 current. Its tables replace
    // those of the other zone rather than being added to them.
    hijo<QPushButton>(QStringLiteral("cmdZona_1"))->click();

    EXPECT_EQ(form->indiceZonaActual(), 1);
    EXPECT_TRUE(botonMesa(QStringLiteral("20"))->isVisible());
    EXPECT_FALSE(botonMesa(QStringLiteral("5"))->isVisible());
}

TEST_F(FrmPedidoTest, LasCuentasDeMostradorSobreElMapaAbrenSuCuenta)
{
    salon();
    lineaPendiente(QStringLiteral("1003"));
    lineaPendiente(QStringLiteral("1005"));
    abrir();
    auto *mostrador = hijo<QTableWidget>(QStringLiteral("msgMostrador"));
    ASSERT_TRUE(mostrador->isVisible());
    ASSERT_EQ(mostrador->rowCount(), 2);
    EXPECT_EQ(mostrador->item(1, 1)->text(), QStringLiteral("5"));
    EXPECT_EQ(mostrador->item(1, 0)->text(), QStringLiteral("12:00:00"));

    // The tap lands on the time column, so any cell of the row opens the account. The row shows
    // "5", yet the table opened must be the stored one, 1005.
    tocar::celda(mostrador, 1, 0);

    EXPECT_EQ(form->mesaActual(), QStringLiteral("1005"));
    EXPECT_EQ(form->grilla().Filas(), 2);
}

TEST_F(FrmPedidoTest, SinCuentasDeMostradorNoHayListaSobreElMapa)
{
    salon();

    abrir();

    EXPECT_FALSE(hijo(QStringLiteral("msgMostrador"))->isVisible());
}

TEST_F(FrmPedidoTest, AlEntrarADomiciliosSeVenYUnaFilaAbreSuCuenta)
{
    salon();
    abrir();
    // Added once the screen is open, so the list is still empty afterwards. Only entering the tab
    // fills it, which is what the change from 0 rows to 1 proves.
    lineaPendiente(QStringLiteral("2007"));
    auto *lista = hijo<QTableWidget>(QStringLiteral("msgListaDomicilios"));
    EXPECT_EQ(lista->rowCount(), 0);

    hijo<QTabWidget>(QStringLiteral("SSTMapaMesas"))->setCurrentIndex(1);
    ASSERT_EQ(lista->rowCount(), 1);
    // Deliveries follow the counter's pattern with 2000 as their base: table 2007 is shown as
    // delivery 7, and tapping it must lead back to 2007.
    EXPECT_EQ(lista->item(0, 1)->text(), QStringLiteral("Domicilio 7"));
    tocar::celda(lista, 0, 1);

    EXPECT_EQ(form->mesaActual(), QStringLiteral("2007"));
}

TEST_F(FrmPedidoTest, UnBotonDeMostradorDelPadAbreSuCuenta)
{
    // In the codes view the map is not on screen, so pending counter accounts are reached through
    // this pad instead of the list over the map.
    cfg().cfgComandaCodigos = true;
    lineaPendiente(QStringLiteral("1003"));
    abrir();
    auto *pad = hijo<MatrizBotones>(QStringLiteral("mtzFacturasReversadas"));
    ASSERT_EQ(pad->NumeroElementos(), 1);
    EXPECT_EQ(pad->Caption(0), QStringLiteral("Mostrador 3"));

    // Pad elements count from 0, unlike the grid's lines. Picking the element acts as a press on
    // the button would.
    pad->selectIndex(0);

    EXPECT_EQ(form->mesaActual(), QStringLiteral("1003"));
    EXPECT_EQ(form->grilla().Filas(), 2);
}

// ---- Opening an account ------------------------------------------------------------------------

TEST_F(FrmPedidoTest, UnaMesaLibreAbreLaEntradaDePedidos)
{
    salon();
    abrir();

    botonMesa(QStringLiteral("9"))->click();

    EXPECT_EQ(form->mesaActual(), QStringLiteral("9"));
    // A table with no lines goes straight to order entry, since there is nothing to look at first.
    // Compare the next test, where a table with lines stays in mode 1.
    EXPECT_EQ(form->modoPantalla(), 2);
    EXPECT_TRUE(hijo(QStringLiteral("pctProductos"))->isVisible());
    EXPECT_FALSE(hijo(QStringLiteral("SSTMapaMesas"))->isVisible());
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("lblMesa"))->text(), QStringLiteral(" Mesa 9"));
    EXPECT_EQ(form->grilla().Filas(), 1);
}

TEST_F(FrmPedidoTest, UnaMesaConLineasMuestraCadaLineaAunqueLaCuentaAgrupe)
{
    salon();
    cfg().cfgAgruparProductosCuenta = true;
    cfg().cfgPropina = true;
    setProductosVenta({producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 10000)}, {});
    lineaPendiente(QStringLiteral("5"));
    // The amount is that of the whole line and not of one unit: 2 units at 20000 give the base
    // price of 10000 expected below, the same as the single unit of the other line.
    lineaPendiente(QStringLiteral("5"), QStringLiteral("ANA GOMEZ"), 0, 2, 20000);
    abrir();

    botonMesa(QStringLiteral("5"))->click();

    // Both lines hold the same product. With grouping on they could merge into one line of 3, but
    // stored lines must be shown one by one so that each can still be told apart.
    EXPECT_THAT(columnaPedido(QStringLiteral("Cnt")), ElementsAre("1", "2"));
    EXPECT_THAT(columnaPedido(QStringLiteral("Valor")), ElementsAre("10.000", "20.000"));
    EXPECT_THAT(columnaPedido(QStringLiteral("PrecioBase")), ElementsAre("10000", "10000"));
    // Showing the lines ungrouped must not leave the shop's setting switched off for later work.
    EXPECT_TRUE(cfg().cfgAgruparProductosCuenta);
    EXPECT_EQ(form->modoPantalla(), 1);
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("lblMesero"))->text(), QStringLiteral("ANA GOMEZ"));
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("lblMesa"))->text(), QStringLiteral(" Mesa 5"));
    // The lines add up to 10000 + 20000 = 30000. They carry no tax, so the base equals the total.
    // The tip of 3000 comes on top for 33000, while valorCuenta() stays at 30000 without it.
    EXPECT_THAT(totales(),
                ElementsAre("Base IVA = 30.000", "Total Cuenta = 30.000", "Valor Propina = 3.000",
                            "Valor Cuenta mas Propina = 33.000"));
    EXPECT_DOUBLE_EQ(form->valorCuenta().aDouble(), 30000);
    // With an account open the menu swaps "Pendientes" for the entries that load products and move
    // the account.
    EXPECT_THAT(menu(), ElementsAre("Cargar Productos", "Trasladar toda la mesa",
                                    "Trasladar productos", "Reiniciar", "Salir"));
}

TEST_F(FrmPedidoTest, EnElMapaVariableUnNombreEscritoAbreLaMesaYCancelarNoAbreNada)
{
    cfg().cfgComandaMesaVariable = true;
    abrir();
    QPushButton *vacia = hijo<QPushButton>(QStringLiteral("cmdMesa_0"));
    ASSERT_TRUE(vacia->text().isEmpty());

    // An empty optional is the dialog being cancelled. It must be told apart from a typed name,
    // and it leaves the screen on the map with no table.
    dialogos->answerText(std::nullopt);
    vacia->click();
    EXPECT_TRUE(form->mesaActual().isEmpty());
    EXPECT_EQ(form->modoPantalla(), 1);

    // A name made only of spaces counts as no name. Otherwise it would open an account that nobody
    // could find on the map.
    dialogos->answerText(QStringLiteral("  "));
    vacia->click();
    EXPECT_TRUE(form->mesaActual().isEmpty());

    dialogos->answerText(QStringLiteral("BARRA 2"));
    vacia->click();
    EXPECT_EQ(form->mesaActual(), QStringLiteral("BARRA 2"));
    EXPECT_EQ(form->modoPantalla(), 2);
}

TEST_F(FrmPedidoTest, AgregarMesaDelMapaVariablePideElNombre)
{
    cfg().cfgComandaMesaVariable = true;
    lineaPendiente(QStringLiteral("TERRAZA"));
    abrir();
    // On this map the first zone button serves to add a table, as there are no zones to choose
    // from. The tables drawn come from the pending lines, so TERRAZA has a button without being
    // defined anywhere.
    auto *agregar = hijo<QPushButton>(QStringLiteral("cmdZona_0"));
    EXPECT_EQ(agregar->text(), QStringLiteral("Agregar Mesa"));
    EXPECT_EQ(botonMesa(QStringLiteral("TERRAZA"))->text(), QStringLiteral("TERRAZA"));

    dialogos->answerText(std::nullopt);
    agregar->click();
    EXPECT_TRUE(form->mesaActual().isEmpty());

    dialogos->answerText(QStringLiteral("PATIO"));
    agregar->click();
    EXPECT_EQ(form->mesaActual(), QStringLiteral("PATIO"));
    EXPECT_EQ(form->modoPantalla(), 2);
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("lblMesa"))->text(), QStringLiteral(" Mesa PATIO"));
}

// ---- Moving accounts ------------------------------------------------------------------------

TEST_F(FrmPedidoTest, ElTrasladoDeTodaLaMesaLlevaLaCuentaALaMesaElegida)
{
    salon();
    lineaPendiente(QStringLiteral("5"));
    lineaPendiente(QStringLiteral("5"));
    abrir();
    botonMesa(QStringLiteral("5"))->click();

    // In mode 4 the next table tapped is the destination and is not opened as usual. The account
    // that moves is the one already open, so table 5 has to be tapped first.
    form->setModoPantalla(4);
    botonMesa(QStringLiteral("9"))->click();

    // Each entry is a table and the units pending on it. Two lines of one unit each give "9:2",
    // and table 5 drops out because nothing is left there.
    EXPECT_THAT(unidades(), ElementsAre("9:2"));
    EXPECT_EQ(form->mesaActual(), QStringLiteral("9"));
    // The mode must go back to the map once the move is done, or the next tap on a table would
    // move the account again.
    EXPECT_EQ(form->modoPantalla(), 1);
    // The account follows the move: the grid now shows table 9 with its heading and two lines.
    EXPECT_EQ(form->grilla().Filas(), 3);
}

TEST_F(FrmPedidoTest, ElTrasladoDeProductosPideLaCantidadDeLoQueTieneVarias)
{
    salon();
    const int sopa = lineaPendiente(QStringLiteral("5"), QStringLiteral("ANA GOMEZ"), 0, 3, 30000);
    const int jugo = lineaPendiente(QStringLiteral("5"), QStringLiteral("ANA GOMEZ"), 0, 1, 5000,
                                    QStringLiteral("JUGO"));
    abrir();
    botonMesa(QStringLiteral("5"))->click();
    form->setModoPantalla(5);
    LineaComanda a;
    // The id ties the picked line to its stored row, so it must be the one that lineaPendiente()
    // returned and not a position in the grid.
    a.id = sopa;
    a.cantidad = 3;
    a.NombreProducto = QStringLiteral("SOPA");
    LineaComanda b;
    b.id = jugo;
    b.cantidad = 1;
    b.NombreProducto = QStringLiteral("JUGO");
    form->lineasTraslado() = {a, b};

    // Answers are used up in order. 4 is more than the line's 3 units and 0 moves nothing, so each
    // gets an error and the question again; 2 is accepted. JUGO has a single unit and takes no
    // answer.
    dialogos->answerNumber(4);
    dialogos->expectMessage(Kind::Error);
    dialogos->answerNumber(0);
    dialogos->expectMessage(Kind::Error);
    dialogos->answerNumber(2);
    botonMesa(QStringLiteral("9"))->click();

    EXPECT_TRUE(dialogos->texts().contains(
        QStringLiteral("La cantidad trasladada de SOPA no es consistente")));
    // Table 5 keeps 3 - 2 = 1 unit of SOPA. Table 9 receives those 2 plus the one JUGO, which
    // makes 3.
    EXPECT_THAT(unidades(), ElementsAre("5:1", "9:3"));
    EXPECT_EQ(form->mesaActual(), QStringLiteral("9"));
}

// The whole road by touch: "Trasladar productos", a tap on the line of three, a tap on the
// destination table; the screen asks how many of the three go, and only those go.
TEST_F(FrmPedidoTest, TrasladarProductosPreguntaCuantosDeUnaLineaDeVarios)
{
    iniciarSesion({QStringLiteral("Trasladar Productos Comandas")});
    salon();
    lineaPendiente(QStringLiteral("5"), QStringLiteral("ANA GOMEZ"), 0, 3, 30000);
    abrir();
    botonMesa(QStringLiteral("5"))->click();
    ASSERT_TRUE(menu().contains(QStringLiteral("Trasladar productos")));
    form->OpcionTopMenu(QStringLiteral("Trasladar productos"));
    // In this mode a tap on a line picks it for the move. View row 0 is the first line, as the
    // model has no heading row.
    tocar::celda(hijo<QTableView>(QStringLiteral("msgPedido")), 0,
                 GrillaPedido::Columna(QStringLiteral("Nombre")));
    // Queued before the destination is tapped, because the question comes up during that click and
    // the click does not return until it is answered.
    dialogos->answerNumber(2);

    botonMesa(QStringLiteral("9"))->click();

    // Stops the test if no question was asked, since first() on an empty list is not allowed.
    ASSERT_FALSE(dialogos->shown().isEmpty());
    EXPECT_EQ(dialogos->shown().first().text, QStringLiteral("Cantidad a trasladar SOPA"));
    EXPECT_EQ(dialogos->shown().first().title, QStringLiteral("Traslado de producto"));
    EXPECT_THAT(unidades(), ElementsAre("5:1", "9:2"));
}

// A finger held a moment too long on the destination is still the destination of the lines
// picked: it asks how many go, as a tap does, and never moves the whole account instead.
TEST_F(FrmPedidoTest, UnDedoSostenidoSobreElDestinoTrasladaLoElegidoNoLaCuenta)
{
    iniciarSesion({QStringLiteral("Trasladar Productos Comandas")});
    salon();
    lineaPendiente(QStringLiteral("5"), QStringLiteral("ANA GOMEZ"), 0, 3, 30000);
    // A second line that is not picked. Without it, moving the picked line and moving the whole
    // account would be harder to tell apart.
    lineaPendiente(QStringLiteral("5"), QStringLiteral("ANA GOMEZ"), 0, 1, 5000,
                   QStringLiteral("JUGO"), QStringLiteral("1002"));
    abrir();
    botonMesa(QStringLiteral("5"))->click();
    form->OpcionTopMenu(QStringLiteral("Trasladar productos"));
    tocar::celda(hijo<QTableView>(QStringLiteral("msgPedido")), 0,
                 GrillaPedido::Columna(QStringLiteral("Nombre")));
    dialogos->answerNumber(2);

    tocar::mantener(botonMesa(QStringLiteral("9")), 800);

    ASSERT_FALSE(dialogos->shown().isEmpty());
    EXPECT_EQ(dialogos->shown().first().text, QStringLiteral("Cantidad a trasladar SOPA"));
    // Table 5 keeps one SOPA and the JUGO, 2 units, and 2 go to table 9. Had the hold moved the
    // whole account, the result would be "9:4".
    EXPECT_THAT(unidades(), ElementsAre("5:2", "9:2"));
}

// The lines picked for a transfer are listed in the map's hint; "Reiniciar" drops the transfer,
// and the hint says again what it says on a map at rest.
TEST_F(FrmPedidoTest, ReiniciarQuitaDeLaPistaLasLineasDelTraslado)
{
    iniciarSesion({QStringLiteral("Trasladar Productos Comandas")});
    salon();
    lineaPendiente(QStringLiteral("5"), QStringLiteral("ANA GOMEZ"), 0, 3, 30000);
    abrir();
    botonMesa(QStringLiteral("5"))->click();
    form->OpcionTopMenu(QStringLiteral("Trasladar productos"));
    tocar::celda(hijo<QTableView>(QStringLiteral("msgPedido")), 0,
                 GrillaPedido::Columna(QStringLiteral("Nombre")));
    auto *pista = hijo<QLabel>(QStringLiteral("Txtoo"));
    ASSERT_TRUE(pista->text().startsWith(QStringLiteral("Trasladando")))
        << pista->text().toStdString();

    form->OpcionTopMenu(QStringLiteral("Reiniciar"));

    EXPECT_EQ(pista->text(), QStringLiteral("Click Derecho Traslado de Mesa"));
    EXPECT_EQ(form->modoPantalla(), 1);
    // At rest the list is not empty: it holds one blank entry with id 0. Code that asks whether
    // lines are picked must look at the id and not at the size.
    EXPECT_EQ(form->lineasTraslado().size(), 1);
    EXPECT_EQ(form->lineasTraslado().first().id, 0);
}

TEST_F(FrmPedidoTest, ElClicDerechoMueveLaCuentaSoloSiTieneValor)
{
    salon();
    lineaPendiente(QStringLiteral("5"));
    abrir();

    // No table has been opened, so there is no account to move, and the right click neither moves
    // table 5 nor opens table 9.
    clicDerecho(botonMesa(QStringLiteral("9")));
    EXPECT_THAT(unidades(), ElementsAre("5:1"));
    EXPECT_TRUE(form->mesaActual().isEmpty());

    // Opening table 5 gives the screen an account with a value. From then on the right click has
    // something to carry, and table 7 becomes both its place and the current table.
    botonMesa(QStringLiteral("5"))->click();
    clicDerecho(botonMesa(QStringLiteral("7")));
    EXPECT_THAT(unidades(), ElementsAre("7:1"));
    EXPECT_EQ(form->mesaActual(), QStringLiteral("7"));
}

// A touch screen has no right button: a finger held on the table does the move, and does not
// open the table as a tap would.
TEST_F(FrmPedidoTest, ElDedoSostenidoSobreUnaMesaMueveLaCuentaComoElClicDerecho)
{
    salon();
    lineaPendiente(QStringLiteral("5"));
    abrir();
    botonMesa(QStringLiteral("5"))->click();

    tocar::mantener(botonMesa(QStringLiteral("7")), 800);

    // The units are the real proof here. A plain tap on the free table 7 would also make it the
    // current one, but would leave the unit on table 5.
    EXPECT_THAT(unidades(), ElementsAre("7:1"));
    EXPECT_EQ(form->mesaActual(), QStringLiteral("7"));
}

// ---- Order entry ---------------------------------------------------------------------------

TEST_F(FrmPedidoTest, UnProductoDePrecioCeroSeRechaza)
{
    abrir();
    dialogos->expectMessage(Kind::Error);

    // Refused before it reaches the grid: the error names the product and only the heading row
    // remains.
    form->AgregarProducto(producto(QStringLiteral("7"), QStringLiteral("AGUA"), 0));

    EXPECT_EQ(dialogos->shown().at(0).text,
              QStringLiteral("El valor del producto AGUA es cero, revise"));
    EXPECT_EQ(form->grilla().Filas(), 1);
}

TEST_F(FrmPedidoTest, LosAcompanamientosYLaNotaVanEnElDetalleDeLaLinea)
{
    cfg().cfgPreferenciasAutomaticas = true;
    // The preference is stored under the product's own name in the category column. HAMBURGUESA
    // therefore asks for its detail by itself, while SOPA, which has no such row, is added below
    // without a dialog.
    ASSERT_GE(ConexionBD().Insert("INSERT INTO Preferenciasx (Categoria, Preferencia) "
                                  "VALUES ('HAMBURGUESA', 'SIN CEBOLLA')"),
              0);
    FichaProducto p = producto(QStringLiteral("1010"), QStringLiteral("HAMBURGUESA"), 18000);
    p.GruposAcompanamiento = {QStringLiteral("VARIABLE 1"), QStringLiteral("VARIABLE 2")};
    // One reply for each group, in order. The second is blank, as when nothing is chosen, and must
    // leave neither an entry in the account nor an empty line in the note.
    dialogosPedido->acompanamientos = {{2001, 0.5, QStringLiteral("PAPA FRANCESA")}, {}};
    dialogosPedido->detalle = QStringLiteral("TERMINO MEDIO");
    abrir();
    // An ordinary line goes in first so that the hamburger lands on row 2. With a single line, a
    // side dish tied to row 1 by mistake would go unnoticed.
    form->AgregarProducto(producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 9000));

    form->AgregarProducto(p);

    // The order matters: the side dish of each group first, the free detail last. The note on the
    // line is joined in that same order.
    EXPECT_THAT(dialogosPedido->llamadas,
                ElementsAre("acompanamiento VARIABLE 1 1010", "acompanamiento VARIABLE 2 1010",
                            "detalle HAMBURGUESA PLATOS"));
    EXPECT_EQ(form->grilla().Texto(2, QStringLiteral("Detalle")),
              QStringLiteral("PAPA FRANCESA\r\nTERMINO MEDIO"));
    ASSERT_EQ(form->acompanamientosCuenta().size(), 1);
    EXPECT_EQ(form->acompanamientosCuenta().first().fila, 2);
    EXPECT_EQ(form->acompanamientosCuenta().first().CodigoAcompanamiento, 2001);
    EXPECT_EQ(form->acompanamientosCuenta().first().CodigoProducto, 1010);
    EXPECT_DOUBLE_EQ(form->acompanamientosCuenta().first().cantidad, 0.5);
}

TEST_F(FrmPedidoTest, LosTotalesDeLaCuentaEnPantalla)
{
    cfg().cfgPropina = true;
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 10000, 800,
                                   QStringLiteral("IVA")));
    // Written straight into the cell of the first line, and the tip setting changes after the
    // product was added, so the totals have to be worked out again by the call below.
    form->grilla().PonerTexto(1, QStringLiteral("Descuento"), QStringLiteral("1000"));
    form->setPorcentajeDescuento(10);
    cfg().cfgPropinaMostrador = true;

    form->CalculoTotalesCuenta(std::nullopt);

    // The line's 10000 loses its own 1000, and 10% of the remaining 9000 is 900, which leaves
    // 8100. The tax shrinks in proportion, 800 * 8100 / 10000 = 648, and the base is 8100 - 648 =
    // 7452. The tip is added last, 8100 + 700 = 8800.
    EXPECT_THAT(totales(), ElementsAre("Descuento por producto = 1.000", "Descuento 10% = 900",
                                       "Base IVA = 7.452", "IVA = 648", "Total Cuenta = 8.100",
                                       "Valor Propina = 700", "Valor Cuenta mas Propina = 8.800"));
    EXPECT_DOUBLE_EQ(form->valorCuenta().aDouble(), 8100);
    EXPECT_DOUBLE_EQ(form->valorPropina().aDouble(), 700);
}

TEST_F(FrmPedidoTest, LasLineasConservanSuOrdenTrasAgruparLosImpuestos)
{
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));

    // The taxes arrive as M, Z, B, an order that is not alphabetical, so grouping them has to
    // rearrange something.
    for (const auto &[nombre, impuesto] :
         {std::pair{"A", "M"}, std::pair{"B", "Z"}, std::pair{"C", "B"}}) {
        form->AgregarProducto(producto(QStringLiteral("1"), QString::fromUtf8(nombre), 1000, 100,
                                       QString::fromUtf8(impuesto)));
    }

    // The totals come out sorted by tax, B, M, Z, while the lines keep the order in which they
    // were entered. Each line of 1000 includes its 100 of tax, hence a base of 900.
    EXPECT_THAT(columnaPedido(QStringLiteral("Nombre")), ElementsAre("A", "B", "C"));
    EXPECT_THAT(totales(), ElementsAre("Base B = 900", "B = 100", "Base M = 900", "M = 100",
                                       "Base Z = 900", "Z = 100", "Total Cuenta = 3.000"));
}

TEST_F(FrmPedidoTest, ElDobleClicQuitaUnaLineaNuevaPeroNoUnaGuardada)
{
    salon();
    lineaPendiente(QStringLiteral("5"));
    abrir();
    botonMesa(QStringLiteral("5"))->click();
    auto *pedido = hijo<QTableView>(QStringLiteral("msgPedido"));
    tocar::dobleCelda(pedido, 0, GrillaPedido::Columna(QStringLiteral("Nombre")));
    // The line came from the database, so the double tap leaves it: heading plus one line, as
    // before.
    EXPECT_EQ(form->grilla().Filas(), 2);

    botonMesa(QStringLiteral("9"))->click();
    // These two lines exist only on the screen so far, which is what lets a double tap take one
    // away.
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 1000));
    form->AgregarProducto(producto(QStringLiteral("2"), QStringLiteral("JUGO"), 3000));
    tocar::dobleCelda(pedido, 0, GrillaPedido::Columna(QStringLiteral("Nombre")));

    EXPECT_THAT(columnaPedido(QStringLiteral("Nombre")), ElementsAre("JUGO"));
    EXPECT_DOUBLE_EQ(form->valorCuenta().aDouble(), 3000);
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 1000));
    // Line numbers are not handed out again. SOPA had 1 and JUGO 2; with SOPA gone JUGO keeps 2,
    // and the new line gets 3 and not the free 1.
    EXPECT_THAT(columnaPedido(QStringLiteral("Fila")), ElementsAre("2", "3"));
}

// In the detail view the first tap of a double tap on a note opens the note editor; the line
// goes, and so does the editor: a note typed then must not land on the line that moved up.
TEST_F(FrmPedidoTest, ElDobleToqueEnLaNotaQuitaLaLineaCierraElEditorYLaNombra)
{
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 1000));
    form->AgregarProducto(producto(QStringLiteral("2"), QStringLiteral("JUGO"), 3000));
    // The note column is hidden in the plain view, so the detail view must be open before it can
    // be tapped.
    form->cmdDetallePedido_Click();
    auto *pedido = hijo<QTableView>(QStringLiteral("msgPedido"));
    auto *editor = hijo<QPlainTextEdit>(QStringLiteral("TxtOp"));
    auto *aviso = hijo<CltAviso>(QStringLiteral("CltAviso"));

    tocar::dobleCelda(pedido, 0, GrillaPedido::Columna(QStringLiteral("Detalle")));

    EXPECT_THAT(columnaPedido(QStringLiteral("Nombre")), ElementsAre("JUGO"));
    captura::pantalla(QStringLiteral("pedido linea quitada"));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(aviso->isVisible());
    // The notice gives quantity and name, so someone who tapped twice by accident can see what
    // went and enter it again.
    EXPECT_EQ(aviso->Caption(), QStringLiteral("Se quitó del pedido: 1 SOPA"));
    // Text and Enter are sent to the editor although it is hidden, to prove that it has let go of
    // its row. JUGO has moved up into view row 0, and a remembered row would give it SOPA's note.
    tocar::teclear(editor, QStringLiteral("SIN SAL"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(editor, &enter);
    EXPECT_THAT(columnaPedido(QStringLiteral("Detalle")), ElementsAre(""));
}

// The detail view widens the account panel by the notes and discounts: on a screen of 1024 x 768
// the window stays on it, in the detail view and after "Reiniciar", with the map, the menu and
// its "Salir" within reach.
TEST_F(FrmPedidoTest, ElDetalleYReiniciarDejanLaVentanaEnLaPantalla)
{
    salon();
    lineaPendiente(QStringLiteral("5"));
    abrir();
    botonMesa(QStringLiteral("5"))->click();
    auto *pedido = hijo<QTableView>(QStringLiteral("msgPedido"));
    const int detalle = GrillaPedido::Columna(QStringLiteral("Detalle"));

    hijo<QPushButton>(QStringLiteral("cmdDetallePedido"))->click();

    EXPECT_FALSE(pedido->isColumnHidden(detalle));
    EXPECT_THAT(fueraDePantalla(), ::testing::IsEmpty());
    captura::pantalla(QStringLiteral("pedido detalle"));

    // Leaving the detail view has to undo all of it: the window's place, the hidden column and the
    // button's text. The menu also returns to its resting entries, as the account is no longer
    // open.
    form->OpcionTopMenu(QStringLiteral("Reiniciar"));

    EXPECT_THAT(fueraDePantalla(), ::testing::IsEmpty());
    EXPECT_TRUE(pedido->isColumnHidden(detalle));
    EXPECT_EQ(hijo<QPushButton>(QStringLiteral("cmdDetallePedido"))->text(),
              QStringLiteral("Ver Detalle"));
    EXPECT_TRUE(hijo(QStringLiteral("SSTMapaMesas"))->isVisible());
    EXPECT_THAT(menu(), ElementsAre("Pendientes", "Reiniciar", "Salir"));
}

TEST_F(FrmPedidoTest, QuitarLaUltimaLineaDejaSinTotales)
{
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 1000));
    auto *pedido = hijo<QTableView>(QStringLiteral("msgPedido"));

    tocar::dobleCelda(pedido, 0, GrillaPedido::Columna(QStringLiteral("Nombre")));

    // No lines means no totals rows at all, rather than rows that read zero, and the account's
    // value goes back to 0 with them.
    EXPECT_TRUE(totales().isEmpty());
    EXPECT_EQ(form->valorCuenta().aDouble(), 0);
}

TEST_F(FrmPedidoTest, LaCantidadCambiaElValorYLosTotales)
{
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(
        producto(QStringLiteral("1"), QStringLiteral("SOPA"), 4000, 320, QStringLiteral("IVA")));

    // The second argument is the grid row, where 1 is the first line. Value and tax both follow
    // the quantity: 4000 * 2.5 = 10000 and 320 * 2.5 = 800. Scaling only the value would leave the
    // tax of a single unit in the totals.
    form->CambiarCantidadProducto(2.5, 1);

    EXPECT_THAT(columnaPedido(QStringLiteral("Cnt")), ElementsAre("2,5"));
    EXPECT_THAT(columnaPedido(QStringLiteral("Valor")), ElementsAre("10.000"));
    EXPECT_THAT(columnaPedido(QStringLiteral("Impuesto Valor")), ElementsAre("800"));
    EXPECT_DOUBLE_EQ(form->valorCuenta().aDouble(), 10000);
}

// ---- The pads ------------------------------------------------------------------------------

TEST_F(FrmPedidoTest, ElPadDeCategoriasYElDeProductos)
{
    QList<FichaProducto> venta;
    for (int i = 0; i < 30; ++i) {
        // One product for each category. The number is padded to two digits, CAT00 to CAT29, so
        // that sorting by name and by number give the same order, and index 3 is sure to be CAT03.
        venta << producto(QString::number(100 + i), QStringLiteral("PLATO %1").arg(i), 1000, 0, {},
                          QStringLiteral("CAT%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    FichaProducto bloqueado = producto(QStringLiteral("200"), QStringLiteral("AREPA"), 2000, 0, {},
                                       QStringLiteral("CAT00"));
    bloqueado.Bloquear = true;
    // Goes last in the list and shares CAT00 with PLATO 0, so the first category has two products.
    // The loop below stores only the first thirty, which leaves this one in the sales list alone.
    venta << bloqueado;
    setProductosVenta(venta, {});
    for (int i = 0; i < 30; ++i) {
        ASSERT_GE(ConexionBD().Insert(
                      "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                      "Categoria, PrecioUnidad) VALUES (?, ?, ?, 1000)",
                      {venta.at(i).CodigoAB, venta.at(i).NombreProducto, venta.at(i).Categoria}),
                  0);
    }
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    auto *categorias = hijo<MatrizBotones>(QStringLiteral("mzCategorias"));
    auto *productos = hijo<MatrizBotones>(QStringLiteral("mzProductos"));

    EXPECT_EQ(categorias->NumeroElementos(), 30);
    EXPECT_EQ(categorias->Filas(), 4);
    EXPECT_GE(categorias->boton(0)->height(), 48);
    // The first category is chosen without a tap, so the product pad is not empty when the screen
    // opens.
    EXPECT_EQ(form->categoriaActual(), QStringLiteral("CAT00"));
    ASSERT_EQ(productos->NumeroElementos(), 2);
    // A blocked product stays on the pad with its state in the caption and its button disabled, so
    // that the user sees why it cannot be sold instead of missing it.
    EXPECT_EQ(productos->Caption(1), QStringLiteral("AREPA BLOQUEADO"));
    EXPECT_FALSE(productos->Enabled(1));

    // Written in lower case on purpose: the category must be matched without regard to case, or
    // the pad would come up empty.
    form->CargarProductosCategoria(QStringLiteral("cat05"));
    ASSERT_EQ(productos->NumeroElementos(), 1);
    EXPECT_EQ(productos->Caption(0), QStringLiteral("PLATO 5"));
    productos->selectIndex(0);
    EXPECT_THAT(columnaPedido(QStringLiteral("Nombre")), ElementsAre("PLATO 5"));

    // A category with no products hides the pad. Picking one that has products must show it again,
    // which is what the next three lines check.
    form->CargarProductosCategoria(QStringLiteral("SIN PRODUCTOS"));
    EXPECT_FALSE(productos->isVisible());
    categorias->selectIndex(3);
    EXPECT_TRUE(productos->isVisible());
    EXPECT_EQ(productos->Caption(0), QStringLiteral("PLATO 3"));
}

TEST_F(FrmPedidoTest, ElBotonDerechoDeUnProductoAbreSusPreferencias)
{
    setProductosVenta({producto(QStringLiteral("1"), QStringLiteral("SOPA"), 1000)}, {});
    ASSERT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                  "PrecioUnidad) VALUES ('1', 'SOPA', 'PLATOS', 1000)"),
              0);
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));

    // The signal is emitted by hand for the first product, standing in for the right button. Only
    // the preferences dialog may answer, called with the product's name and its category.
    emit hijo<MatrizBotones>(QStringLiteral("mzProductos"))->MouseUp(0);

    EXPECT_THAT(dialogosPedido->llamadas, ElementsAre("preferencias SOPA|PLATOS"));
}

TEST_F(FrmPedidoTest, ElDedoSostenidoSobreUnProductoAbreSusPreferenciasSinAgregarlo)
{
    setProductosVenta({producto(QStringLiteral("1"), QStringLiteral("SOPA"), 1000)}, {});
    ASSERT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                  "PrecioUnidad) VALUES ('1', 'SOPA', 'PLATOS', 1000)"),
              0);
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    auto *productos = hijo<MatrizBotones>(QStringLiteral("mzProductos"));
    // Makes sure the button about to be held is SOPA's, so that a failure below is about the hold
    // and not about an empty pad.
    ASSERT_EQ(productos->Caption(0), QStringLiteral("SOPA"));

    // The release at the end of the hold must not count as a click as well, or the product would
    // be ordered each time its preferences are opened.
    tocar::mantener(productos->boton(0), 700);

    EXPECT_THAT(dialogosPedido->llamadas, ElementsAre("preferencias SOPA|PLATOS"));
    EXPECT_EQ(form->grilla().Filas(), 1) << "no line added";
}

TEST_F(FrmPedidoTest, PreferenciasSinNingunaDefinidaDiceComoDefinirlas)
{
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 1000));
    // A plain message and not an error: having no preferences is a normal state, and the text
    // explains how to define them.
    dialogos->expectMessage(Kind::Plain);

    form->OpcionTopMenu(QStringLiteral("Preferencias"));

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("SOPA no tiene preferencias definidas.\nPara definirlas, mantenga el "
                            "dedo sobre el botón del producto o de su categoría (o púlselo con "
                            "el botón derecho del ratón) y escriba sus preferencias."));
    // The message takes the place of the dialog, so the user is not left in front of an empty
    // list.
    EXPECT_TRUE(dialogosPedido->llamadas.isEmpty());
}

} // namespace
