// The order screen: the payment panel and the menu strip, saving, paying and re-pricing,
// discounts, the pre-bill, transfers, customer, delivery, detail, quantities and shortcuts.
#include "FrmPedidoTest.h"

#include "ordertaking/GrillaPedido.h"
#include "screens/ordertaking/ControlesPedido.h"

#include "controls/CltAviso.h"
#include "controls/MatrizBotones.h"
#include "controls/TextSearch.h"

#include "data/Recordset.h"

#include "support/FakePrinters.h"
#include "support/ui/CapturaPantalla.h"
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

// ---- The payment panel and the menu strip --------------------------------------------------

TEST_F(FrmPedidoTest, LosEventosDelPanelDePago)
{
    cfg().cfgPropina = true;
    auto *panel = new PanelPagoFalso;
    abrir(panel);
    EXPECT_EQ(panel->cargas, 1);
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(
        producto(QStringLiteral("1"), QStringLiteral("SOPA"), 10000, 0, QStringLiteral("IVA")));
    // The counter's tip setting goes on before the panel speaks. The 2,500 then arrives with the
    // signal: the base stays 10,000 and the last total is 10,000 + 2,500 = 12,500.
    cfg().cfgPropinaMostrador = true;

    emit panel->CambioPropina(Dinero::desde(2500));
    EXPECT_DOUBLE_EQ(form->valorPropina().aDouble(), 2500);
    EXPECT_THAT(totales(),
                ElementsAre("Base IVA = 10.000", "Total Cuenta = 10.000", "Valor Propina = 2.500",
                            "Valor Cuenta mas Propina = 12.500"));

    // The panel's closing signal puts the screen back on the map with no account. Filas() counts
    // the heading row, so an empty order has 1 row and the first product is row 1.
    emit panel->Finalizar(false);
    EXPECT_TRUE(form->mesaActual().isEmpty());
    EXPECT_EQ(form->modoPantalla(), 1);
    EXPECT_EQ(form->grilla().Filas(), 1);
}

TEST_F(FrmPedidoTest, LasOpcionesDeOtrasPantallasAvisanQueNoEstan)
{
    abrir();
    // One message is queued for three calls. Only the exact caption "Lista facturas" speaks up:
    // the same words in lower case say nothing, so captions are matched with their capitals.
    dialogos->expectMessage(Kind::Plain);

    form->OpcionTopMenu(QStringLiteral("Lista facturas"));
    form->OpcionTopMenu(QStringLiteral("Caja"));
    form->OpcionTopMenu(QStringLiteral("lista facturas"));

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).text,
              QStringLiteral("\"Lista facturas\" todavía no está disponible en este programa"));
}

TEST_F(FrmPedidoTest, ReservasAbreSuPantallaSinDetenerElPedido)
{
    abrir();

    form->OpcionTopMenu(QStringLiteral("Reservas"));

    QWidget *reservas = nullptr;
    // The window is looked for among the application's top-level widgets, by object name and by
    // being visible. The pointer stays null when none matches, and the ASSERT below stops the test
    // before it is used.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("FrmReservas") && w->isVisible()) {
            reservas = w;
        }
    }
    ASSERT_NE(reservas, nullptr);
    EXPECT_EQ(reservas->windowTitle(), "Registro de Reservas");
    EXPECT_FALSE(reservas->isModal());
    EXPECT_TRUE(dialogos->shown().isEmpty());
    // Closed here so that no visible reservations window is left for a later search of the
    // top-level widgets to find.
    reservas->close();
}

TEST_F(FrmPedidoTest, ReiniciarVuelveAlMapaSinCuenta)
{
    salon();
    abrir();
    botonMesa(QStringLiteral("9"))->click();
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 1000));

    form->OpcionTopMenu(QStringLiteral("Reiniciar"));

    EXPECT_TRUE(form->mesaActual().isEmpty());
    EXPECT_EQ(form->modoPantalla(), 1);
    EXPECT_TRUE(hijo(QStringLiteral("SSTMapaMesas"))->isVisible());
    EXPECT_EQ(form->grilla().Filas(), 1);
    EXPECT_TRUE(hijo<QLabel>(QStringLiteral("lblMesa"))->text().isEmpty());
    EXPECT_EQ(form->valorCuenta().aDouble(), 0);
}

// ---- Saving ------------------------------------------------------------------------------------

class GrabarPedidoTest : public FrmPedidoTest {
protected:
    // The sale lines of an account as "product note persons customer".
    static QStringList lineas(const QString &mesa)
    {
        // Filtered by Concepto so that only sale rows count, and ordered by IdComanda so that
        // last() is the newest line. Estado is not in the filter: lines already paid are listed
        // too, which the test of a delivery paid elsewhere relies on.
        Recordset rs = ConexionBD().Query(
            "SELECT NombreProducto, Detalle1, Detalle2, Tercero FROM COMANDAS WHERE idmesa = ? "
            "AND Concepto = 'Ventas' ORDER BY IdComanda",
            {mesa});
        QStringList r;
        // A query that fails ends the loop at once and gives an empty list, the same result as an
        // account without sale lines.
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1 [%2] [%3] %4")
                     .arg(rs.texto("NombreProducto"), rs.texto("Detalle1"), rs.texto("Detalle2"),
                          rs.texto("Tercero"));
        }
        return r;
    }
};

TEST_F(GrabarPedidoTest, UnDomicilioTomaElNumeroSiguienteYAnotaElMedioDePago)
{
    salon();
    // With 2001 to 2004 pending, the next free delivery number is 2005, the account the saved line
    // is looked for under.
    for (const char *mesa : {"2001", "2002", "2003", "2004"}) {
        lineaPendiente(QString::fromUtf8(mesa));
    }
    cfg().cfgAsignaVentaMostrador = true;
    dialogosPedido->clienteDomicilio = {37, QStringLiteral("ANA LOPEZ"),
                                        QStringLiteral("3001112233"), QStringLiteral("CALLE 1")};
    dialogosPedido->medio = QStringLiteral("Efectivo");
    abrir();

    form->OpcionTopMenu(QStringLiteral("Domicilios"));
    // Until it is saved the delivery has no number, only this placeholder. The number is taken
    // while saving, so the lines must be looked for under 2005 and not under the name on the
    // screen.
    EXPECT_EQ(form->mesaActual(), QStringLiteral("DOMICILIO"));
    EXPECT_EQ(form->modoPantalla(), 2);
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LabelNombre"))->text(), QStringLiteral("ANA LOPEZ"));
    EXPECT_FALSE(hijo(QStringLiteral("cmdAsignarCliente"))->isVisible());
    form->AgregarProducto(producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 10000));
    EXPECT_THAT(menu(), ElementsAre("Preferencias", "Grabar", "Reiniciar", "Salir"));

    form->OpcionTopMenu(QStringLiteral("Grabar"));

    // The means of payment goes into Detalle1 of the sale line, Detalle2 stays blank because no
    // persons are asked for a delivery, and 37 is the customer chosen when the delivery began.
    EXPECT_THAT(lineas(QStringLiteral("2005")), ElementsAre("SOPA [Pago en Efectivo] [] 37"));
    // The order of the questions is part of the check: the customer first, then the means of
    // payment, and the employee last.
    EXPECT_THAT(dialogosPedido->llamadas,
                ElementsAre("domicilio", "medioPago", "empleado MESERO, CAJERO"));
    EXPECT_TRUE(form->mesaActual().isEmpty());
    EXPECT_EQ(form->modoPantalla(), 1);
    EXPECT_EQ(form->idTerceroCuenta(), 0);
}

// The customer of a delivery belongs to that delivery: once it is saved the account panel has no
// customer, nor has the next counter sale; a saved delivery opened from its list shows its
// customer on the delivery tab until the screen starts again.
TEST_F(GrabarPedidoTest, ElClienteDeUnDomicilioNoQuedaParaLaCuentaSiguiente)
{
    // The saved lines keep the customer as the id 37, so a customer with that id is stored here
    // for the moment the delivery is opened again from its list.
    ASSERT_GE(ConexionBD().Insert("INSERT INTO TERCEROS (idTercero, Nombre, Telefono1, "
                                  "Direccion, IdDocumento) VALUES (37, 'ANA LOPEZ', "
                                  "'3001112233', 'CALLE 1', '52000111')"),
              0);
    salon();
    // Table 9 open on SOPA puts SOPA in the catalogue: a line is read back only then.
    lineaPendiente(QStringLiteral("9"));
    dialogosPedido->clienteDomicilio = {37, QStringLiteral("ANA LOPEZ"),
                                        QStringLiteral("3001112233"), QStringLiteral("CALLE 1")};
    abrir();
    form->OpcionTopMenu(QStringLiteral("Domicilios"));
    form->AgregarProducto(producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 10000));
    form->OpcionTopMenu(QStringLiteral("Grabar"));

    EXPECT_FALSE(hijo(QStringLiteral("LabelNombre"))->isVisible());
    EXPECT_TRUE(hijo(QStringLiteral("cmdAsignarCliente"))->isVisible());
    // The counter sale is opened straight after the save, without a restart in between, because a
    // customer left over in the account would show up right here.
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LabelNombre"))->text(), QString());
    EXPECT_FALSE(hijo(QStringLiteral("LabelNombre"))->isVisible());
    EXPECT_EQ(form->idTerceroCuenta(), 0);

    // The restart brings the map back from the counter sale. The delivery list is on the second
    // tab, hence index 1, and the tap goes to its first row, where the delivery just saved is 2001
    // because no other delivery is pending.
    form->OpcionTopMenu(QStringLiteral("Reiniciar"));
    hijo<QTabWidget>(QStringLiteral("SSTMapaMesas"))->setCurrentIndex(1);
    tocar::celda(hijo<QTableWidget>(QStringLiteral("msgListaDomicilios")), 0, 1);
    ASSERT_EQ(form->mesaActual(), QStringLiteral("2001"));
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LabelNombreClienteDomicilio"))->text(),
              QStringLiteral("ANA LOPEZ"));
    form->OpcionTopMenu(QStringLiteral("Reiniciar"));
    // The labels of the delivery tab are apart from LabelNombre in the account panel, so each is
    // checked by name. The name goes into the failure text to tell which one kept its old value.
    for (const char *etiqueta : {"LabelNombreClienteDomicilio", "LabelDireccionClienteDomicilio",
                                 "LabelTelefonoClienteDomicilio"}) {
        EXPECT_EQ(hijo<QLabel>(QString::fromLatin1(etiqueta))->text(), QString()) << etiqueta;
    }
    EXPECT_EQ(hijo<QLineEdit>(QStringLiteral("TextDetalleDomicilio"))->text(), QString());
}

// Back on the map after saving, the table states, the counter list and the delivery board are
// drawn from one read of the pending rows.
TEST_F(GrabarPedidoTest, TrasGrabarElMapaElMostradorYLosDomiciliosSalenDeUnaLectura)
{
    salon();
    // One pending row for each thing drawn on the map: 1003 is listed at the counter as 3, 2002
    // among the deliveries as "Domicilio 2", and 5 colours a table button.
    lineaPendiente(QStringLiteral("1003"));
    lineaPendiente(QStringLiteral("2002"));
    lineaPendiente(QStringLiteral("5"));
    abrir();
    botonMesa(QStringLiteral("9"))->click();
    form->AgregarProducto(producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 10000));
    QStringList lecturas;
    // The observer goes in after the table is open and the product added, so only the statements
    // of the save and the return to the map are counted. The match is on the literal text of the
    // statement: if the wording of that read changes, this filter must change with it or the count
    // drops to 0.
    ConexionBD().observarSentencias([&](const QString &sql, const Parametros &) {
        if (sql.contains(QStringLiteral("FROM COMANDAS WHERE Estado = 'Pendiente'"))) {
            lecturas << sql.simplified();
        }
    });

    form->OpcionTopMenu(QStringLiteral("Grabar"));
    // The observer holds a reference to the local list, so it is taken out before the list goes
    // away. It also keeps the reads made by the checks below out of the count.
    ConexionBD().observarSentencias({});

    EXPECT_EQ(lecturas.size(), 1) << lecturas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(form->mesaActual().isEmpty());
    EXPECT_EQ(form->modoPantalla(), 1);
    const auto *mostrador = hijo<QTableWidget>(QStringLiteral("msgMostrador"));
    ASSERT_EQ(mostrador->rowCount(), 1);
    EXPECT_EQ(mostrador->item(0, 1)->text(), QStringLiteral("3"));
    const auto *domicilios = hijo<QTableWidget>(QStringLiteral("msgListaDomicilios"));
    ASSERT_EQ(domicilios->rowCount(), 1);
    EXPECT_EQ(domicilios->item(0, 1)->text(), QStringLiteral("Domicilio 2"));
    // The saved table and the open one show as taken, the others as free.
    const auto color = [this](const char *mesa) {
        return botonMesa(QString::fromLatin1(mesa))->property("BackColor").value<QColor>();
    };
    // Table 5 was taken before the save and table 7 never was. Comparing with them avoids fixing
    // the colours themselves in the test.
    EXPECT_EQ(color("9"), color("5"));
    EXPECT_NE(color("9"), color("7"));
}

// What a widget was painted, counted from a moment on.
class Pinturas : public QObject {
public:
    // The filter is put on the widget at construction, so paintings done earlier are not in the
    // count. The widget is only borrowed.
    explicit Pinturas(QWidget *w) : m_w(w) { w->installEventFilter(this); }
    // The widget must outlive this object, because the destructor still calls it.
    ~Pinturas() override { m_w->removeEventFilter(this); }
    int veces = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Adds 1 when the watched widget itself is painted and 0 for any other event. A child's
        // painting does not count, since the filter is installed on this widget alone.
        veces += o == m_w && e->type() == QEvent::Paint;
        // Returning false lets the event go on to the widget. Returning true would swallow it, and
        // the map would not be painted at all.
        return false;
    }

private:
    QWidget *m_w;
};

// Saved from the product pads, the screen goes back to a map it paints once: nothing of the map
// that stays as it was (its zone's picture, its zone button's colour) lays its page out again,
// which would reach the tabs after the first painting and paint the whole map a second time.
TEST_F(GrabarPedidoTest, GrabarPintaElMapaUnaSolaVez)
{
    salon();
    lineaPendiente(QStringLiteral("5"));
    abrir();
    botonMesa(QStringLiteral("9"))->click();
    form->OpcionTopMenu(QStringLiteral("Cargar Productos"));
    for (int i = 0; i < 3; ++i) {
        form->AgregarProducto(producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 10000));
    }
    // Pending paintings and layout work are finished before the counter is made. The map must be
    // hidden by now, or its painting on the way back could not be told from an earlier one.
    QApplication::processEvents();
    auto *mapa = hijo(QStringLiteral("SSTMapaMesas"));
    ASSERT_FALSE(mapa->isVisible());
    Pinturas pinturas(mapa);

    form->OpcionTopMenu(QStringLiteral("Grabar"));
    // Several rounds, because a page laid out again posts events that lead to a second painting
    // only after the first one is done. A single round could end before that and the count would
    // still be 1.
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
    }

    EXPECT_TRUE(mapa->isVisible());
    EXPECT_EQ(pinturas.veces, 1);
    EXPECT_TRUE(form->mesaActual().isEmpty());
    EXPECT_EQ(color(botonMesa(QStringLiteral("9"))), color(botonMesa(QStringLiteral("5"))));
}

TEST_F(GrabarPedidoTest, UnDomicilioSinClienteNoEmpieza)
{
    salon();
    abrir();

    // No customer was set in the fake dialogs, which stands for leaving the customer question
    // unanswered. The screen then stays in mode 1, the map, and does not take the "DOMICILIO"
    // placeholder.
    form->OpcionTopMenu(QStringLiteral("Domicilios"));

    EXPECT_TRUE(form->mesaActual().isEmpty());
    EXPECT_EQ(form->modoPantalla(), 1);
}

// A delivery opened from its list gets new lines on the screen; the save puts them on that
// delivery while it is open. When another station paid it meanwhile, the save is refused and
// told, nothing is written and the lines stay on the screen for a new account.
class GrabarSobreDomicilioTest : public GrabarPedidoTest,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(GrabarSobreDomicilioTest, LasLineasNuevasVanAlDomicilioSoloSiSigueAbierto)
{
    const bool pagado = GetParam();
    salon();
    lineaPendiente(QStringLiteral("2002"));
    abrir();
    // The delivery is opened by touch from its list on the second tab, so that the account on the
    // screen is a stored one, 2002, and not a new delivery.
    hijo<QTabWidget>(QStringLiteral("SSTMapaMesas"))->setCurrentIndex(1);
    tocar::celda(hijo<QTableWidget>(QStringLiteral("msgListaDomicilios")), 0, 1);
    ASSERT_EQ(form->mesaActual(), QStringLiteral("2002"));
    form->OpcionTopMenu(QStringLiteral("Cargar Productos"));
    form->AgregarProducto(producto(QStringLiteral("1002"), QStringLiteral("JUGO"), 4000));
    if (pagado) {
        // Plays the other station: the row is changed directly in the database after the screen
        // has read it, so the screen still believes the account is open. Exactly 1 row must
        // change, or the case would not be set up.
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = 9 "
                                       "WHERE idmesa = '2002'"),
                  1);
        // The error is announced only in this case. In the other one nothing may be shown at all,
        // which is checked after the save.
        dialogos->expectMessage(MessagePresenter::Kind::Error);
    }

    form->OpcionTopMenu(QStringLiteral("Grabar"));

    if (pagado) {
        EXPECT_THAT(dialogos->texts(),
                    ElementsAre("La cuenta de Domicilio 2 ya fue pagada o anulada en otra "
                                "estación: los productos no se guardaron y siguen en pantalla "
                                "para grabarlos en una cuenta nueva."));
        // The paid SOPA is still listed because the helper does not look at Estado. What matters
        // is that JUGO is not there.
        EXPECT_THAT(lineas(QStringLiteral("2002")), ElementsAre("SOPA [] [] 0"));
        EXPECT_EQ(form->mesaActual(), QStringLiteral("2002"));
        // Two rows are the heading and JUGO. The stored SOPA is not among them, so a new attempt
        // to save has just the unsaved line to write.
        ASSERT_EQ(form->grilla().Filas(), 2);
        EXPECT_EQ(form->grilla().Texto(1, QStringLiteral("Nombre")), QStringLiteral("JUGO"));
    } else {
        EXPECT_TRUE(dialogos->shown().isEmpty());
        // A line saved by the screen has 0 in Detalle1, the column that also holds a line's
        // discount, while the fixture's own lines leave it blank.
        EXPECT_THAT(lineas(QStringLiteral("2002")), ElementsAre("SOPA [] [] 0", "JUGO [0] [] 0"));
        EXPECT_TRUE(form->mesaActual().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, GrabarSobreDomicilioTest, ::testing::Values(false, true),
                         [](const auto &info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and they must differ within the suite.
                             return std::string(info.param ? "PagadoEnOtraEstacion" : "Abierto");
                         });

// Persons are asked only for a table opened now, and only with the setting on.
struct CasoPersonas {
    // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
    const char *nombre;
    bool ajuste;
    bool ocupada;
    const char *personas; // what the first new line carries
};

class PersonasTest : public GrabarPedidoTest, public ::testing::WithParamInterface<CasoPersonas> {};

TEST_P(PersonasTest, SoloUnaMesaLibrePreguntaLasPersonas)
{
    const CasoPersonas &c = GetParam();
    salon();
    if (c.ocupada) {
        lineaPendiente(QStringLiteral("9"));
    }
    cfg().cfgNumeroPersonasComanda = c.ajuste;
    abrir();
    botonMesa(QStringLiteral("9"))->click();
    // A free table goes straight to taking products, but a taken one first shows its account, and
    // the pads have to be opened from the menu before a line is added.
    if (c.ocupada) {
        form->OpcionTopMenu(QStringLiteral("Cargar Productos"));
    }
    form->AgregarProducto(producto(QStringLiteral("1001"), QStringLiteral("JUGO"), 4000));
    // An answer is queued only when the question is due. The check of pending() at the end then
    // shows that it was used, so a table that should ask and does not makes the test fail.
    if (c.ajuste && !c.ocupada) {
        dialogos->answerNumber(2.5);
    }

    form->OpcionTopMenu(QStringLiteral("Grabar"));

    // The last line is the one just saved, since a taken table already has its SOPA. With 2.5
    // typed, 2 is stored: a half goes to the even number, not up to 3.
    EXPECT_EQ(lineas(QStringLiteral("9")).last(),
              QStringLiteral("JUGO [0] [%1] 0").arg(QString::fromUtf8(c.personas)));
    EXPECT_EQ(dialogos->pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, PersonasTest,
                         ::testing::Values(CasoPersonas{"MesaLibreMitadAlPar", true, false, "2"},
                                           CasoPersonas{"MesaOcupadaNoPregunta", true, true, ""},
                                           CasoPersonas{"AjusteApagadoNoPregunta", false, false,
                                                        ""}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(GrabarPedidoTest, UnaGrabacionFallidaDejaElPedidoEnPantalla)
{
    salon();
    abrir();
    botonMesa(QStringLiteral("9"))->click();
    form->AgregarProducto(producto(QStringLiteral("1001"), QStringLiteral("JUGO"), 4000));
    // The table is made to fail only now, because opening the account and adding the line came
    // first and must work. The failure then falls on the save alone.
    fallaLaTabla(QStringLiteral("COMANDAS"));
    dialogos->expectMessage(Kind::Plain);

    form->OpcionTopMenu(QStringLiteral("Grabar"));

    EXPECT_EQ(form->mesaActual(), QStringLiteral("9"));
    // The heading and JUGO are still there and the table is still open, so the operator can save
    // again without typing the order a second time.
    EXPECT_EQ(form->grilla().Filas(), 2);
    EXPECT_TRUE(lineas(QStringLiteral("9")).isEmpty());
}

// ---- Paying and re-pricing -------------------------------------------------------------------

TEST_F(FrmPedidoTest, PagarUnaMesaSinListasEntregaUnPedidoVacioYSuCuenta)
{
    salon();
    lineaPendiente(QStringLiteral("7"));
    auto *panel = new PanelPagoFalso;
    abrir(panel);
    botonMesa(QStringLiteral("7"))->click();

    // No price list is offered, so nothing is re-priced and no list is asked for. The panel is
    // then handed an empty order, and the account is known to it by its table and its value.
    form->OpcionTopMenu(QStringLiteral("Pagar"));

    ASSERT_EQ(panel->cuentas.size(), 1);
    const PanelPagoFalso::Carga &c = panel->cuentas.first();
    EXPECT_EQ(c.mesa, QStringLiteral("7"));
    EXPECT_TRUE(c.pedido.isEmpty());
    EXPECT_DOUBLE_EQ(c.valorCuenta, 10000);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(hijo(QStringLiteral("SSTMapaMesas"))->isVisible());
    EXPECT_TRUE(dialogosPedido->llamadas.isEmpty());
}

TEST_F(FrmPedidoTest, ConListasDePrecioPagarRepreciaPorLaElegidaYEntregaLasLineas)
{
    salon();
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 2, 20000);
    // List 2 is put on offer before the screen opens, and the next statement makes the fake dialog
    // choose it. Without the first the question about the list would not come up.
    setProductosVenta(ProductosVenta(), {2});
    dialogosPedido->lista = 2;
    auto *panel = new PanelPagoFalso;
    abrir(panel);
    botonMesa(QStringLiteral("7"))->click();

    form->OpcionTopMenu(QStringLiteral("Pagar"));

    EXPECT_EQ(form->listaPrecio(), 2);
    // The stored line is 2 units for 20,000. List 2 makes it 20,400, that is 10,200 a unit, and
    // the same figure must be in the grid, in the line handed over and in the account's value.
    EXPECT_THAT(columnaPedido(QStringLiteral("Valor")), ElementsAre("20.400"));
    ASSERT_EQ(panel->cuentas.size(), 1);
    ASSERT_EQ(panel->cuentas.first().pedido.size(), 1);
    EXPECT_DOUBLE_EQ(panel->cuentas.first().pedido.first().valor(), 20400);
    EXPECT_DOUBLE_EQ(panel->cuentas.first().valorCuenta, 20400);
}

TEST_F(FrmPedidoTest, SinPanelDePagoPagarAvisaQueNoEstaYSinLineasNadaPasa)
{
    salon();
    lineaPendiente(QStringLiteral("7"));
    abrir();
    // With no account open there is nothing to pay, and the option stays silent. The message is
    // queued only afterwards, so one shown at this point would be caught by the next check.
    form->OpcionTopMenu(QStringLiteral("Pagar"));
    EXPECT_TRUE(dialogos->shown().isEmpty());

    botonMesa(QStringLiteral("7"))->click();
    dialogos->expectMessage(Kind::Plain);
    form->OpcionTopMenu(QStringLiteral("Pagar"));

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("\"Pagar\" todavía no está disponible en este programa"));
    EXPECT_TRUE(hijo(QStringLiteral("SSTMapaMesas"))->isVisible());
}

TEST_F(FrmPedidoTest, UnDescuentoConElPanelVisibleLoRecarga)
{
    auto *panel = new PanelPagoFalso;
    abrir(panel);
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 50000));
    form->OpcionTopMenu(QStringLiteral("Pagar"));
    // The pair is percentage and amount, with one of them 0. Here it is an amount: 5,000 of 50,000
    // is kept as 10%.
    dialogosPedido->elDescuento = {0, 5000};

    form->OpcionTopMenu(QStringLiteral("Descuento"));

    // One load came from "Pagar" and the second from the discount, which has to reload a visible
    // panel or it would go on asking for 50,000.
    ASSERT_EQ(panel->cuentas.size(), 2);
    EXPECT_EQ(panel->cuentas.last().mesa, QStringLiteral("MOSTRADOR"));
    EXPECT_DOUBLE_EQ(panel->cuentas.last().porcentajeDescuento, 10);
    EXPECT_DOUBLE_EQ(panel->cuentas.last().valorDescuento, 5000);
}

// The account travels to the payment panel as the one value the screen holds, every part of it
// as the screen's totals left it; the panel takes a copy and the screen's account stays as it was.
TEST_F(FrmPedidoTest, PagarEntregaAlPanelLaCuentaEnPantallaComoUnSoloValor)
{
    ASSERT_GE(ConexionBD().Insert("INSERT INTO TERCEROS (idTercero, Nombre, Telefono1, "
                                  "Direccion, IdDocumento) VALUES (40, 'ANA LOPEZ', '300', "
                                  "'CALLE 1', '52000111'), (41, 'LUIS PAEZ', '301', 'CALLE 2', "
                                  "'52000112')"),
              0);
    cfg().cfgAsignaRecomendador = true;
    FichaProducto hamburguesa =
        producto(QStringLiteral("1010"), QStringLiteral("HAMBURGUESA"), 18000);
    // The group makes the product ask for its accompaniment when it is added, and the fake dialog
    // answers with the choice set in the next statement.
    hamburguesa.GruposAcompanamiento = {QStringLiteral("VARIABLE 1")};
    dialogosPedido->acompanamientos = {{2001, 0.5, QStringLiteral("PAPA FRANCESA")}};
    dialogosPedido->cliente = {40, QStringLiteral("ANA LOPEZ")};
    dialogosPedido->recomendador = {41, QStringLiteral("LUIS PAEZ")};
    // The lines add up to 32,000 + 18,000 = 50,000, so an amount of 5,000 is 10% and leaves 45,000
    // to pay. The discount is applied after both lines are in, because the percentage is worked
    // out from the total at that moment.
    dialogosPedido->elDescuento = {0, 5000};
    auto *panel = new PanelPagoFalso;
    abrir(panel);
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(producto(QStringLiteral("1001"), QStringLiteral("SOPA"), 32000));
    form->AgregarProducto(hamburguesa);
    form->AsignarCliente();
    form->AsignarRecomendador();
    form->OpcionTopMenu(QStringLiteral("Descuento"));
    // A copy, not a reference: it must keep the account as it was before paying. The later `ahora`
    // is a reference to the live one, and both are compared with what the panel got.
    const CuentaEnPantalla antes = form->cuenta();

    form->OpcionTopMenu(QStringLiteral("Pagar"));

    ASSERT_EQ(panel->cuentas.size(), 1);
    const CuentaEnPantalla &entregada = panel->cuentas.first().cuenta;
    EXPECT_EQ(entregada.mesaActual, QStringLiteral("MOSTRADOR"));
    EXPECT_EQ(entregada.idTercero, 40);
    EXPECT_EQ(entregada.terceroCuenta.Nombre, QStringLiteral("ANA LOPEZ"));
    EXPECT_EQ(entregada.idRecomendado, 41);
    EXPECT_DOUBLE_EQ(entregada.porcentajeDescuento, 10);
    EXPECT_DOUBLE_EQ(entregada.valorDescuento.aDouble(), 5000);
    EXPECT_DOUBLE_EQ(entregada.valorCuenta.aDouble(), 45000);
    EXPECT_DOUBLE_EQ(entregada.valorPropina.aDouble(), 0)
        << "a counter sale without its tip setting";
    ASSERT_EQ(entregada.acompanamientos.size(), 1);
    EXPECT_EQ(entregada.acompanamientos.first().CodigoAcompanamiento, 2001);
    // The row of the line the accompaniment belongs to. The hamburger is the second product, and
    // rows count from 1 after the heading, hence 2.
    EXPECT_EQ(entregada.acompanamientos.first().fila, 2);
    ASSERT_EQ(panel->cuentas.first().pedido.size(), 2);
    EXPECT_DOUBLE_EQ(panel->cuentas.first().pedido.at(0).valor(), 32000);
    EXPECT_DOUBLE_EQ(panel->cuentas.first().pedido.at(1).valor(), 18000);
    // What the panel was handed is the screen's account, which paying left as it was.
    const CuentaEnPantalla &ahora = form->cuenta();
    for (const CuentaEnPantalla *c : {&antes, &ahora}) {
        EXPECT_EQ(c->mesaActual, entregada.mesaActual);
        EXPECT_EQ(c->idTercero, entregada.idTercero);
        EXPECT_EQ(c->idRecomendado, entregada.idRecomendado);
        EXPECT_DOUBLE_EQ(c->porcentajeDescuento, entregada.porcentajeDescuento);
        EXPECT_DOUBLE_EQ(c->valorDescuento.aDouble(), entregada.valorDescuento.aDouble());
        EXPECT_DOUBLE_EQ(c->valorCuenta.aDouble(), entregada.valorCuenta.aDouble());
        EXPECT_DOUBLE_EQ(c->valorPropina.aDouble(), entregada.valorPropina.aDouble());
        EXPECT_EQ(c->acompanamientos.size(), entregada.acompanamientos.size());
    }
}

// ---- Discounts -------------------------------------------------------------------------------

TEST_F(FrmPedidoTest, UnDescuentoEnValorEsUnPorcentajeQueSigueALasLineas)
{
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    dialogosPedido->elDescuento = {0, 5000};
    // On an empty account 5,000 cannot be turned into a percentage, as there is no total to divide
    // by, so the discount stays at 0 instead of waiting for the first line.
    form->OpcionTopMenu(QStringLiteral("Descuento"));
    EXPECT_EQ(form->porcentajeDescuento(), 0);

    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 50000));
    form->OpcionTopMenu(QStringLiteral("Descuento"));
    EXPECT_DOUBLE_EQ(form->porcentajeDescuento(), 10);
    EXPECT_DOUBLE_EQ(form->valorDescuento().aDouble(), 5000);

    form->AgregarProducto(producto(QStringLiteral("2"), QStringLiteral("JUGO"), 10000));
    // The 10% found on 50,000 now applies to 50,000 + 10,000, so the discount rises from 5,000 to
    // 6,000. An amount kept as typed would have stayed at 5,000.
    EXPECT_DOUBLE_EQ(form->valorDescuento().aDouble(), 6000);
}

TEST_F(FrmPedidoTest, UnDescuentoDeLineaEnElMapaSeGuardaAlMomento)
{
    salon();
    const int id = lineaPendiente(QStringLiteral("7"));
    abrir();
    botonMesa(QStringLiteral("7"))->click();
    form->cmdDetallePedido_Click();
    auto *pedido = hijo<QTableView>(QStringLiteral("msgPedido"));
    const int columna = GrillaPedido::Columna(QStringLiteral("Descuento"));
    // 50% of the line's 10,000 gives 5,000. The line is already stored, so the amount goes at once
    // to Detalle1 of its row, without "Grabar".
    dialogosPedido->elDescuento = {50, 0};

    tocar::celda(pedido, 0, columna);
    EXPECT_THAT(columnaPedido(QStringLiteral("Descuento")), ElementsAre("5.000"));
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ? AND Detalle1 = '5000'", {id}), 1);

    // 12,000 is more than the 10,000 the line is worth, so it is refused. Both the grid and the
    // stored row must keep the earlier 5,000, not lose it.
    dialogosPedido->elDescuento = {0, 12000};
    dialogos->expectMessage(Kind::Error);
    tocar::celda(pedido, 0, columna);

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("Esta haciendo un descuento por un valor mayor al del producto "));
    EXPECT_THAT(columnaPedido(QStringLiteral("Descuento")), ElementsAre("5.000"));
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ? AND Detalle1 = '5000'", {id}), 1);
}

// ---- Pre-bill --------------------------------------------------------------------------------

class PreCuentaTest : public FrmPedidoTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because its `base` gives the folder for the fake printer's
        // output.
        FrmPedidoTest::SetUp();
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + QStringLiteral("/imp"),
                                                    QStringList{QStringLiteral("Caja")},
                                                    QStringLiteral("Caja"));
        // The program prints through this same object, which the fixture keeps in order to read
        // back the documents. The bill printer set next must be one of the names given to it, or
        // documents("Caja") would have nothing to show.
        platform::Printers::install(impresoras);
        cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
        // With this on, a table is asked about the tip before printing. It is on for every test of
        // this fixture, so a test that queues no answer is also saying that no question comes.
        cfg().cfgPropinaAntesImprimir = true;
    }

    std::shared_ptr<FakePrinters> impresoras;
};

TEST_F(PreCuentaTest, UnDomicilioNoPreguntaLaPropinaYConLaListaDosGuardaLosPrecios)
{
    salon();
    lineaPendiente(QStringLiteral("2005"), QStringLiteral("ANA GOMEZ"), 0, 2, 20000);
    setProductosVenta(ProductosVenta(), {2});
    dialogosPedido->lista = 2;
    abrir();
    form->CargarListaDomicilios();
    // The slot counts rows from 1, after the heading, whereas the table widget's first row is 0.
    // This is the same row that other tests touch as cell (0, 1).
    form->msgListaDomicilios_Click(1);
    ASSERT_EQ(form->mesaActual(), QStringLiteral("2005"));

    // No answer about the tip is queued although the setting is on: a delivery must not ask.
    form->OpcionTopMenu(QStringLiteral("Imprimir Cuenta"));

    const QStringList impreso = impresoras->documents(QStringLiteral("Caja"));
    ASSERT_EQ(impreso.size(), 1);
    EXPECT_THAT(impreso.first().toStdString(), ::testing::HasSubstr("20.400"));
    // The print and the grid show the 20,400 of list 2, while Valor in the stored row keeps its
    // 20,000.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '2005' AND "
                     "NombreProducto = 'SOPA' AND Valor = 20000"),
              1);
    // Printing leaves one row of its own in COMANDAS, named "Impresion Cuenta". Counting these
    // rows tells whether a pre-bill was really issued, and the tests below use the same sign.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto = 'Impresion Cuenta'"), 1);
    EXPECT_THAT(columnaPedido(QStringLiteral("Valor")), ElementsAre("20.400"));
    // No transaction may stay open once the bill is printed, or later statements on this
    // connection would become part of it.
    EXPECT_FALSE(ConexionBD().inTransaction());
}

TEST_F(PreCuentaTest, UnaMesaPreguntaLaPropinaYLaListaCeroImprimeLoGuardado)
{
    salon();
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 2, 20000);
    setProductosVenta(ProductosVenta(), {2});
    abrir();
    botonMesa(QStringLiteral("7"))->click();
    // The tip is declined. A price list is on offer but the fake dialog has none chosen, so the
    // account is printed at its stored 20,000 and not at the 20,400 of list 2.
    dialogos->answerQuestion(false);

    form->OpcionTopMenu(QStringLiteral("Imprimir Cuenta"));

    EXPECT_THAT(dialogos->texts(), ElementsAre("¿Desea incluir la propina en la cuenta?"));
    const QStringList impreso = impresoras->documents(QStringLiteral("Caja"));
    ASSERT_EQ(impreso.size(), 1);
    EXPECT_THAT(impreso.first().toStdString(), ::testing::HasSubstr("20.000"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto = 'Impresion Cuenta'"), 1);
}

// The screen showed the account before another station paid it: nothing is left to print, and
// the operator is told so instead of seeing nothing happen.
TEST_F(PreCuentaTest, UnaCuentaQueOtraEstacionPagoNoSeImprimeYSeDicePorQue)
{
    salon();
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 2, 20000);
    setProductosVenta(ProductosVenta(), {2});
    abrir();
    botonMesa(QStringLiteral("7"))->click();
    // Changed behind the screen's back, after the account was opened, so that the grid still shows
    // SOPA while the database has nothing pending for table 7.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = 1200 "
                                   "WHERE idmesa = '7'"),
              1);
    // Both answers are needed and in this order: the tip is asked before the account is read
    // again, and only then is it found to be empty.
    dialogos->answerQuestion(false);
    dialogos->expectMessage(Kind::Error);

    form->OpcionTopMenu(QStringLiteral("Imprimir Cuenta"));

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("¿Desea incluir la propina en la cuenta?",
                            "La cuenta 7 no se imprimió: no tiene nada por cobrar (otra estación "
                            "pudo pagarla o quitarle los productos)."));
    EXPECT_TRUE(impresoras->documents(QStringLiteral("Caja")).isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto = 'Impresion Cuenta'"), 0);
}

// The screen keeps the account's discount as a percentage: a line another station added after
// the screen read the account is discounted alike on the pre-bill, which asks what the payment
// panel will ask of the account as it now is (10% of 30,000, not the 2,000 the screen showed).
TEST_F(PreCuentaTest, ElDescuentoDeLaCuentaTomaLasLineasQueOtraEstacionAgrego)
{
    salon();
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 2, 20000);
    abrir();
    botonMesa(QStringLiteral("7"))->click();
    dialogosPedido->elDescuento = {10, 0};
    form->OpcionTopMenu(QStringLiteral("Descuento"));
    ASSERT_DOUBLE_EQ(form->valorDescuento().aDouble(), 2000);
    // Added after the discount, straight into the database, so the screen's own total is still
    // 20,000 when the print is asked for.
    lineaPendiente(QStringLiteral("7"), QStringLiteral("LUIS PEREZ"), 0, 1, 10000,
                   QStringLiteral("JUGO"), QStringLiteral("1002"));
    dialogos->answerQuestion(false);

    form->OpcionTopMenu(QStringLiteral("Imprimir Cuenta"));

    const QStringList impreso = impresoras->documents(QStringLiteral("Caja"));
    ASSERT_EQ(impreso.size(), 1);
    const QStringList lineas = impreso.first().split(QLatin1Char('\n'));
    // Gives the first printed line that begins with the text, with its padding reduced to single
    // spaces. Since the beginning must match, "TOTAL" does not pick up "SUB TOTAL". When nothing
    // matches it returns an empty string and the comparison fails.
    const auto linea = [&lineas](const QString &inicio) {
        for (const QString &l : lineas) {
            if (l.trimmed().startsWith(inicio)) {
                return l.simplified();
            }
        }
        return QString();
    };
    EXPECT_EQ(linea(QStringLiteral("SUB TOTAL")), QStringLiteral("SUB TOTAL 30.000"));
    EXPECT_EQ(linea(QStringLiteral("Descuento en Ventas")),
              QStringLiteral("Descuento en Ventas -3.000"));
    EXPECT_EQ(linea(QStringLiteral("TOTAL")), QStringLiteral("TOTAL 27.000"));
}

TEST_F(PreCuentaTest, UltimaFacturaReimprimeLaUltimaDelDia)
{
    salon();
    lineaPendiente(QStringLiteral("7"));
    lineaPendiente(QStringLiteral("9"));
    // Both accounts are billed on the same day, 7 as 1199 and 9 as 1200. The highest number is the
    // last bill, so 1200 must be on the paper and 1199 must not.
    ASSERT_GE(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = "
                                   "CASE WHEN idmesa = '7' THEN 1199 ELSE 1200 END WHERE "
                                   "Concepto = 'Ventas' AND idmesa IN ('7', '9')"),
              0);
    abrir();

    form->OpcionTopMenu(QStringLiteral("Ultima factura"));

    const QStringList impreso = impresoras->documents(QStringLiteral("Caja"));
    ASSERT_EQ(impreso.size(), 1);
    EXPECT_THAT(impreso.first().toStdString(), ::testing::HasSubstr("1200"));
    EXPECT_THAT(impreso.first().toStdString(), ::testing::Not(::testing::HasSubstr("1199")));
}

// ---- Transfers, customer, delivery, detail ---------------------------------------------------

TEST_F(FrmPedidoTest, ElTrasladoDeLaMesaEsperaElDestino)
{
    salon();
    lineaPendiente(QStringLiteral("7"));
    abrir();
    botonMesa(QStringLiteral("7"))->click();

    form->OpcionTopMenu(QStringLiteral("Trasladar toda la mesa"));

    EXPECT_EQ(form->modoPantalla(), 4);
    EXPECT_EQ(hijo<CltAviso>(QStringLiteral("CltAviso"))->Caption(),
              QStringLiteral("Seleccione la mesa destino"));
    EXPECT_TRUE(hijo(QStringLiteral("CltAviso"))->isVisible());
    // The zone's background changes while a destination is awaited and turns white again once a
    // table is chosen, so the operator can see that the next touch on a table moves the account.
    EXPECT_EQ(hijo(QStringLiteral("pctZona"))->property("BackColor").value<QColor>(),
              QColor(255, 192, 128));

    botonMesa(QStringLiteral("9"))->click();
    // The helper lists accounts with their units: the single unit is now on 9 and nothing is left
    // on 7.
    EXPECT_THAT(unidades(), ElementsAre("9:1"));
    EXPECT_EQ(hijo(QStringLiteral("pctZona"))->property("BackColor").value<QColor>(),
              QColor(Qt::white));
}

TEST_F(FrmPedidoTest, ElTrasladoDeProductosEligeLineasConDerechoYUnidades)
{
    salon();
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 2, 20000);
    lineaPendiente(QStringLiteral("7"), QStringLiteral("ANA GOMEZ"), 0, 0.4, 4000,
                   QStringLiteral("PAN"), QStringLiteral("1002"));
    abrir();
    botonMesa(QStringLiteral("7"))->click();
    form->OpcionTopMenu(QStringLiteral("Trasladar productos"));
    EXPECT_EQ(form->modoPantalla(), 5);
    EXPECT_EQ(hijo<CltAviso>(QStringLiteral("CltAviso"))->Caption(),
              QStringLiteral("Seleccione los productos de la mesa 7 y luego seleccione la mesa "
                             "destino"));
    const int nombre = GrillaPedido::Columna(QStringLiteral("Nombre"));

    // Without the right, a touch on a line chooses nothing. The selection is not empty even so: it
    // holds one blank entry with id 0, which is why first() can be called on it.
    form->msgPedido_Click(1, nombre);
    EXPECT_EQ(form->lineasTraslado().first().id, 0);

    iniciarSesion({QStringLiteral("Trasladar Productos Comandas")});
    // Three touches leave two entries. The one on PAN adds none, because 0.4 does not make a whole
    // unit to move, so both entries come from the two touches on SOPA, each with its 2 units.
    form->msgPedido_Click(1, nombre);
    form->msgPedido_Click(2, nombre);
    form->msgPedido_Click(1, nombre);

    ASSERT_EQ(form->lineasTraslado().size(), 2);
    EXPECT_EQ(form->lineasTraslado().at(0).cantidad, 2);
    EXPECT_EQ(form->lineasTraslado().at(1).NombreProducto, QStringLiteral("SOPA"));
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("Txtoo"))->text(),
              QStringLiteral("Trasladando \r\n2\t1001\r\n2\t1001"));
    EXPECT_EQ(form->grilla().ColorFila(1), QColor(255, 128, 128));
}

TEST_F(FrmPedidoTest, ElClienteYElRecomendadorQuedanEnLaCuenta)
{
    salon();
    lineaPendiente(QStringLiteral("7"));
    ASSERT_GE(ConexionBD().Insert("INSERT INTO TERCEROS (idTercero, Nombre, Telefono1, "
                                  "Direccion, IdDocumento) VALUES (40, 'ANA LOPEZ', '300', "
                                  "'CALLE 1', '52000111')"),
              0);
    cfg().cfgAsignaRecomendador = true;
    abrir();
    // With no account open there is nobody to assign a customer to, so the dialog must not even be
    // opened.
    form->AsignarCliente();
    EXPECT_TRUE(dialogosPedido->llamadas.isEmpty());

    botonMesa(QStringLiteral("7"))->click();
    // The fake dialog gives only an id and a name. The address and the document number checked
    // below have to be read from TERCEROS, which is why the customer was inserted.
    dialogosPedido->cliente = {40, QStringLiteral("ANA LOPEZ")};
    dialogosPedido->recomendador = {40, QStringLiteral("ANA LOPEZ")};
    hijo<QPushButton>(QStringLiteral("cmdAsignarCliente"))->click();
    hijo<QPushButton>(QStringLiteral("cmdAsignaRecomendador"))->click();

    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LabelNombre"))->text(), QStringLiteral("ANA LOPEZ"));
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LabelDireccion"))->text(), QStringLiteral("CALLE 1"));
    EXPECT_FALSE(hijo(QStringLiteral("cmdAsignarCliente"))->isVisible());
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("lblDocumentoRecomendador"))->text(),
              QStringLiteral("52000111"));
    EXPECT_EQ(form->idTerceroCuenta(), 40);
    EXPECT_EQ(form->idRecomendadoCuenta(), 40);
    // The table's lines are already stored, so the customer is written to them at once, without
    // waiting for a save.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7' AND Tercero = '40'"), 1);

    form->OpcionTopMenu(QStringLiteral("Reiniciar"));
    EXPECT_EQ(form->idRecomendadoCuenta(), 0);
    EXPECT_EQ(form->terceroCuenta().idTercero, 0);
}

TEST_F(FrmPedidoTest, EnModoIndustrialElClienteEsElDeCreditoIndustrial)
{
    cfg().cfgModoFuncionamiento = 4;
    salon();
    lineaPendiente(QStringLiteral("7"));
    ASSERT_GE(ConexionBD().Insert("INSERT INTO TERCEROS (idTercero, Nombre, Telefono1, "
                                  "Direccion, IdDocumento) VALUES (61, 'ACME', '555', 'CRA 1', "
                                  "'900111')"),
              0);
    abrir();
    botonMesa(QStringLiteral("7"))->click();
    // The trailing spaces are deliberate: TERCEROS has the name without them, so the label shows
    // that the name comes from the dialog just as it was given.
    dialogosPedido->cliente = {61, QStringLiteral("ACME  ")};

    hijo<QPushButton>(QStringLiteral("cmdAsignarCliente"))->click();

    EXPECT_EQ(dialogosPedido->llamadas.last(), QStringLiteral("cliente industrial"));
    EXPECT_EQ(form->idTerceroCuenta(), 61);
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LabelNombre"))->text(), QStringLiteral("ACME  "));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7' AND Tercero = '61'"), 1);
}

TEST_F(FrmPedidoTest, LaSalidaDeUnDomicilioLoMarcaDespachado)
{
    salon();
    lineaPendiente(QStringLiteral("2005"));
    abrir();
    hijo<QTabWidget>(QStringLiteral("SSTMapaMesas"))->setCurrentIndex(1);
    auto *lista = hijo<QTableWidget>(QStringLiteral("msgListaDomicilios"));
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->item(0, 0)->text(), QStringLiteral("5"));
    // Pressed with no delivery chosen, the button must mark nothing. Only after the current cell
    // is set does the same action touch the row of 2005.
    form->BtnSalidaDomicilio_Click();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE desp = 'S'"), 0);

    lista->setCurrentCell(0, 1);
    hijo<QPushButton>(QStringLiteral("BtnSalidaDomicilio"))->click();

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '2005' AND desp = 'S'"), 1);
}

TEST_F(FrmPedidoTest, VerDetalleEnsanchaLaCuentaYVolverLaDeja)
{
    salon();
    lineaPendiente(QStringLiteral("7"));
    abrir();
    auto *boton = hijo<QPushButton>(QStringLiteral("cmdDetallePedido"));
    // With no account open the button does nothing and its caption does not change. It only starts
    // to switch between "Ver Detalle" and "Volver" once a table is open.
    boton->click();
    EXPECT_EQ(boton->text(), QStringLiteral("Ver Detalle"));
    botonMesa(QStringLiteral("7"))->click();
    auto *panel = hijo(QStringLiteral("pctCuenta"));
    auto *pedido = hijo<QTableView>(QStringLiteral("msgPedido"));
    // Measured with the account open and before widening, to be compared after coming back. px()
    // turns the screen's own units, in which widths and heights are given here, into pixels.
    const int ancho = panel->width();
    const int detalle = GrillaPedido::Columna(QStringLiteral("Detalle"));

    boton->click();
    EXPECT_EQ(boton->text(), QStringLiteral("Volver"));
    EXPECT_GE(panel->width(), ControlesPedido::px(form->anchoCuenta() + 5000));
    EXPECT_FALSE(hijo(QStringLiteral("SSTMapaMesas"))->isVisible()) << "the detail covers it";
    EXPECT_FALSE(pedido->isColumnHidden(detalle));
    EXPECT_EQ(pedido->rowHeight(0), ControlesPedido::px(1000));

    boton->click();
    EXPECT_EQ(boton->text(), QStringLiteral("Ver Detalle"));
    EXPECT_EQ(panel->width(), ancho);
    EXPECT_TRUE(pedido->isColumnHidden(detalle));
    EXPECT_TRUE(hijo(QStringLiteral("SSTMapaMesas"))->isVisible());
}

TEST_F(FrmPedidoTest, UnaNotaDeTresLineasSeGuardaEnElMapaYAgrandaLaFila)
{
    salon();
    const int id = lineaPendiente(QStringLiteral("7"));
    abrir();
    botonMesa(QStringLiteral("7"))->click();
    form->cmdDetallePedido_Click();
    auto *pedido = hijo<QTableView>(QStringLiteral("msgPedido"));
    tocar::celda(pedido, 0, GrillaPedido::Columna(QStringLiteral("Detalle")));
    auto *editor = hijo<QPlainTextEdit>(QStringLiteral("TxtOp"));
    ASSERT_TRUE(editor->isVisible());
    // The editor separates lines with a plain line feed, while the grid and the database must get
    // a carriage return and a line feed.
    editor->setPlainText(QStringLiteral("sin sal\nsin cebolla\nbien cocido"));

    // The Return key is sent straight to the editor, which takes it as the end of the note and not
    // as another line. sendEvent handles it before returning, so the results can be read at once.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(editor, &enter);

    EXPECT_FALSE(editor->isVisible());
    EXPECT_THAT(columnaPedido(QStringLiteral("Detalle")),
                ElementsAre("sin sal\r\nsin cebolla\r\nbien cocido"));
    // Three lines need 1100, against the 1000 of a row in the detail view without a note.
    EXPECT_EQ(pedido->rowHeight(0), ControlesPedido::px(1100));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ? AND Detalle = ?",
                     {id, QStringLiteral("sin sal\r\nsin cebolla\r\nbien cocido")}),
              1);
}

// A note by touch alone: the tap on the note opens the touch keyboard, and what is typed there
// is the line's note (a further line of it when it had one), stored at once on a saved line.
TEST_F(FrmPedidoTest, LaNotaDeUnaLineaSeEscribeConElTecladoTactil)
{
    salon();
    const int id = lineaPendiente(QStringLiteral("7"));
    abrir();
    botonMesa(QStringLiteral("7"))->click();
    form->cmdDetallePedido_Click();
    auto *pedido = hijo<QTableView>(QStringLiteral("msgPedido"));
    const int columna = GrillaPedido::Columna(QStringLiteral("Detalle"));
    dialogosPedido->tecleado = QStringLiteral("SIN CEBOLLA");

    tocar::celda(pedido, 0, columna);

    EXPECT_THAT(dialogosPedido->llamadas, ElementsAre("teclado"));
    EXPECT_FALSE(hijo(QStringLiteral("TxtOp"))->isVisible());
    EXPECT_THAT(columnaPedido(QStringLiteral("Detalle")), ElementsAre("SIN CEBOLLA"));

    dialogosPedido->tecleado = QStringLiteral("BIEN COCIDO");
    // The line already has a note, so the new text is added below it after a line break and does
    // not replace it.
    tocar::celda(pedido, 0, columna);

    EXPECT_THAT(columnaPedido(QStringLiteral("Detalle")),
                ElementsAre("SIN CEBOLLA\r\nBIEN COCIDO"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ? AND Detalle = ?",
                     {id, QStringLiteral("SIN CEBOLLA\r\nBIEN COCIDO")}),
              1);

    // Closed without "ENTER", the keyboard leaves the editor open for a keyboard of keys.
    dialogosPedido->tecleado.reset();
    tocar::celda(pedido, 0, columna);
    EXPECT_TRUE(hijo(QStringLiteral("TxtOp"))->isVisible());
    EXPECT_THAT(columnaPedido(QStringLiteral("Detalle")),
                ElementsAre("SIN CEBOLLA\r\nBIEN COCIDO"));
}

TEST_F(FrmPedidoTest, LaNotaDelDomicilioSeGuardaConEnter)
{
    salon();
    lineaPendiente(QStringLiteral("2005"));
    abrir();
    form->msgListaDomicilios_Click(1);
    form->CargarListaDomicilios();
    form->msgListaDomicilios_Click(1);
    auto *nota = hijo<QLineEdit>(QStringLiteral("TextDetalleDomicilio"));

    // 60 characters are typed and 49 are stored: the note is cut to what is kept in Detalle1.
    nota->setText(QString(60, QLatin1Char('x')));
    // The signal is emitted directly, so the store runs without the box having the focus.
    emit nota->returnPressed();

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '2005' AND Detalle1 = ?",
                     {QString(49, QLatin1Char('x'))}),
              1);
}

// A finger on the delivery's note box brings the touch keyboard: what is typed there is the
// delivery's note, stored at once; closed without "ENTER", the note stays as it was.
TEST_F(FrmPedidoTest, LaNotaDelDomicilioSeEscribeConElTecladoTactil)
{
    salon();
    lineaPendiente(QStringLiteral("2005"));
    abrir();
    hijo<QTabWidget>(QStringLiteral("SSTMapaMesas"))->setCurrentIndex(1);
    tocar::celda(hijo<QTableWidget>(QStringLiteral("msgListaDomicilios")), 0, 1);
    auto *nota = hijo<QLineEdit>(QStringLiteral("TextDetalleDomicilio"));
    dialogosPedido->tecleado = QStringLiteral("TOCAR EL TIMBRE");

    // A real tap on the box, since it is the touch itself that has to bring up the keyboard. The
    // text is stored at once, with no Return key needed.
    tocar::en(nota, nota->rect().center());

    EXPECT_THAT(dialogosPedido->llamadas, ElementsAre("teclado"));
    EXPECT_EQ(nota->text(), QStringLiteral("TOCAR EL TIMBRE"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '2005' AND Detalle1 = ?",
                     {QStringLiteral("TOCAR EL TIMBRE")}),
              1);

    dialogosPedido->tecleado.reset();
    tocar::en(nota, nota->rect().center());
    EXPECT_EQ(nota->text(), QStringLiteral("TOCAR EL TIMBRE"));
}

// ---- Quantities and shortcuts ----------------------------------------------------------------

TEST_F(FrmPedidoTest, LaCantidadDeUnaLineaNuevaSePideConLaBascula)
{
    cfg().cfgCantidadBascula = true;
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("QUESO"), 20000));
    auto *pedido = hijo<QTableView>(QStringLiteral("msgPedido"));
    dialogos->answerQuantity(0.45);

    // 0.45 of a product at 20,000 a unit gives 9,000. The widget's row 0 is the first product, as
    // the heading is not part of the view's rows.
    tocar::celda(pedido, 0, GrillaPedido::Columna(QStringLiteral("Cnt")));
    EXPECT_THAT(columnaPedido(QStringLiteral("Cnt")), ElementsAre("0,45"));
    EXPECT_THAT(columnaPedido(QStringLiteral("Valor")), ElementsAre("9.000"));

    // 0 is refused with an error and the line keeps its 0.45, so a scale that reads nothing cannot
    // leave a line without a quantity.
    dialogos->answerQuantity(0);
    dialogos->expectMessage(Kind::Error);
    tocar::celda(pedido, 0, GrillaPedido::Columna(QStringLiteral("Cnt")));
    EXPECT_EQ(dialogos->texts().last(), QStringLiteral("Cantidad no valida"));
    EXPECT_THAT(columnaPedido(QStringLiteral("Cnt")), ElementsAre("0,45"));
}

TEST_F(FrmPedidoTest, LosAtajosDelPadDeCategorias)
{
    ASSERT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                  "PrecioUnidad) VALUES ('1', 'SOPA', 'PLATOS', 1000)"),
              0);
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 1000));
    auto *categorias = hijo<MatrizBotones>(QStringLiteral("mzCategorias"));
    dialogos->answerNumber(3);

    int c = 99; // the numeric pad's 3
    emit categorias->KeyDown(c);
    EXPECT_THAT(columnaPedido(QStringLiteral("Cnt")), ElementsAre("3"));
    int p = 112; // F1: nothing
    emit categorias->KeyDown(p);
    EXPECT_EQ(form->mesaActual(), QStringLiteral("MOSTRADOR"));

    // 114 is the F3 key, which drops the order on the screen and goes back to the map, while F1
    // just before it left the counter sale as it was.
    int f3 = 114;
    emit categorias->KeyDown(f3);
    EXPECT_TRUE(form->mesaActual().isEmpty());
    EXPECT_EQ(form->modoPantalla(), 1);
}

TEST_F(FrmPedidoTest, CorregirYPendientesAbrenSusVentanas)
{
    salon();
    abrir();

    form->OpcionTopMenu(QStringLiteral("Corregir"));
    form->OpcionTopMenu(QStringLiteral("Pendientes"));

    // Only "Corregir" passes through the dialogs object. The pending list is a window of its own,
    // made as a child of the form, so it is found with findChild and must still be a separate
    // window.
    EXPECT_THAT(dialogosPedido->llamadas, ElementsAre("corregir"));
    auto *pendientes = form->findChild<QWidget *>(QStringLiteral("frmPendientesComanda"));
    ASSERT_NE(pendientes, nullptr);
    EXPECT_TRUE(pendientes->isVisible());
    EXPECT_TRUE(pendientes->isWindow());
    pendientes->close();
}

TEST_F(FrmPedidoTest, PreferenciasAgreganLaNotaALaUltimaLinea)
{
    ASSERT_GE(ConexionBD().Insert("INSERT INTO Preferenciasx (Categoria, Preferencia) VALUES "
                                  "('PLATOS', 'SIN SAL')"),
              0);
    abrir();
    form->OpcionTopMenu(QStringLiteral("Mostrador"));
    // With no lines there is nothing to attach a preference to, so the dialog is not opened.
    form->OpcionTopMenu(QStringLiteral("Preferencias"));
    EXPECT_TRUE(dialogosPedido->llamadas.isEmpty());
    form->AgregarProducto(producto(QStringLiteral("1"), QStringLiteral("SOPA"), 1000));
    form->AgregarProducto(producto(QStringLiteral("2"), QStringLiteral("SOPA"), 1000));
    // Gives the second line a note beforehand. The preference must be added under "TIBIA" after a
    // line break, and the first line must stay blank even though it is the same product.
    form->grilla().PonerTexto(2, QStringLiteral("Detalle"), QStringLiteral("TIBIA"));
    dialogosPedido->detalle = QStringLiteral("SIN SAL");

    form->OpcionTopMenu(QStringLiteral("Preferencias"));

    EXPECT_THAT(columnaPedido(QStringLiteral("Detalle")), ElementsAre("", "TIBIA\r\nSIN SAL"));
}

TEST_F(FrmPedidoTest, CadaOpcionDelMenuTieneSuImagen)
{
    iniciarSesion({QStringLiteral("Registrar Domicilios"), QStringLiteral("Cerrar Cuentas"),
                   QStringLiteral("Eliminar Comandas Despachadas"),
                   QStringLiteral("Abrir Cajon Monedero"), QStringLiteral("Consultar Facturas"),
                   QStringLiteral("Imprimir Pre-Cuenta"), QStringLiteral("Registrar Descuento")});
    salon();
    lineaPendiente(QStringLiteral("7"));
    abrir();
    auto *m = hijo<MatrizBotones>(QStringLiteral("OptionMenuSuperior"));
    // Returns the captions that lack a picture instead of a plain yes or no, so that a failure
    // names them. It is run twice because opening a table changes the options in the strip.
    const auto sinImagen = [m] {
        QStringList r;
        for (int i = 0; i < m->NumeroElementos(); ++i) {
            if (m->Picture(i).isNull()) {
                r << m->Caption(i);
            }
        }
        return r;
    };
    EXPECT_TRUE(sinImagen().isEmpty()) << sinImagen().join(QLatin1Char(',')).toStdString();

    botonMesa(QStringLiteral("7"))->click();
    EXPECT_THAT(menu(), ElementsAre("Cargar Productos", "Trasladar toda la mesa",
                                    "Trasladar productos", "Imprimir Cuenta", "Descuento", "Pagar",
                                    "Ultima factura", "Lista facturas", "Reiniciar", "Salir"));
    EXPECT_TRUE(sinImagen().isEmpty()) << sinImagen().join(QLatin1Char(',')).toStdString();
}

TEST_F(FrmPedidoTest, ElCodigoDeBarrasEmpiezaVacioAlTomarElFoco)
{
    cfg().cfgComandaCodigos = true;
    abrir();
    auto *codigo = hijo<QLineEdit>(QStringLiteral("txtCodigo"));
    codigo->setText(QStringLiteral("7701234"));
    hijo<TextSearch>(QStringLiteral("txtNombreProducto"))->Text(QStringLiteral("SOPA"));

    // The event is sent by hand, because a real change of focus depends on the window being
    // active. Taking the focus clears both the code left from before and the name search, so a
    // scanned code does not join onto old text.
    QFocusEvent foco(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(codigo, &foco);

    EXPECT_TRUE(codigo->text().isEmpty());
    EXPECT_TRUE(hijo<TextSearch>(QStringLiteral("txtNombreProducto"))->Text().isEmpty());
}

} // namespace
