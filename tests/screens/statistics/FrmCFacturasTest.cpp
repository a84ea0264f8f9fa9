/*
 * Drives the invoice lookup screen over an open day: stepping and searching through invoices,
 * assigning a customer, turning an invoice into a courtesy, reversing its payment and reprinting.
 * The fixture joins the day journal, which writes orders and payments, with the helpers that find
 * the screen's controls. Invoices and rights are set before abrir(), because the screen reads them
 * as it opens and starts on the last invoice. Actions are then checked twice, in the controls and
 * in the tables they change.
 */
#include "screens/statistics/FrmCFacturas.h"

#include "ControlesPantalla.h"

#include "statistics/PruebaFacturasDia.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QApplication>
#include <QGroupBox>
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
using ::testing::IsEmpty;

namespace {

// Both bases offer a control(), one for a database row and one for a widget; the using declaration
// below settles which one the tests call.
class FrmCFacturasTest : public PruebaFacturasDia, protected ControlesPantalla<FrmCFacturas> {
protected:
    // The screen's controls, not the day journal's control row.
    using ControlesPantalla<FrmCFacturas>::control;

    // The form goes first, so that no window outlives what the base fixture sets up for it.
    void TearDown() override
    {
        form.reset();
        PruebaFacturasDia::TearDown();
    }

    // Builds a new form each time; rows written after this call are not part of what it first
    // shows.
    void abrir()
    {
        form = std::make_unique<FrmCFacturas>();
        form->show();
    }

    // The rows of the list as "number|account|value".
    QStringList lista() const
    {
        // This grid counts its heading as row 0, so the invoices start at row 1.
        auto *g = control<FlexGridReport>("msgListaFacturas");
        QStringList filas;
        for (int f = 1; f < g->rows(); ++f) {
            filas << QStringList{g->TextMatrix(f, 0), g->TextMatrix(f, 1), g->TextMatrix(f, 2)}
                         .join('|');
        }
        return filas;
    }
    QStringList celdas(const char *grilla) const
    {
        // A QTableWidget keeps its heading apart, so here the data starts at row 0. Cells without
        // an item become empty strings and hold their place.
        auto *g = control<QTableWidget>(grilla);
        QStringList filas;
        for (int f = 0; f < g->rowCount(); ++f) {
            QStringList c;
            for (int k = 0; k < g->columnCount(); ++k) {
                c << (g->item(f, k) ? g->item(f, k)->text() : QString());
            }
            filas << c.join('|');
        }
        return filas;
    }

    // An invoice of the open day on that account, settled in cash.
    static void factura(qint32 numero, const QString &mesa, double valor, double pagado)
    {
        // The line is written as settled and carries its invoice number; without that state the
        // account would still count as open.
        venta(mesa, "1001", -1, valor, 0,
              {{"Estado", "Cancelado"}, {"IdFactura", numero}, {"Especie", "Efectivo"}});
        // The payment is kept apart from the line's value. Passing a different amount makes an
        // unbalanced invoice, and the list shows this paid amount.
        pago(mesa, numero, "Valor recibido ventas", "Efectivo", pagado,
             {{"Fecha", "2024-03-05"}, {"Especie", "Efectivo"}});
    }
};

TEST_F(FrmCFacturasTest, UnDiaSinFacturasListaUnaFilaEnCeroYNoHayRegistro)
{
    abrir();

    // An empty day still lists one row, with number 0, no account and value 0.
    EXPECT_THAT(lista(), ElementsAre("0||0"));
    EXPECT_EQ(texto("lblNoHayRegistro"), "No hay Registro");
    EXPECT_EQ(texto("Label8"), "Desde 1198 Hasta 1199");
    EXPECT_EQ(texto("Label1"), "La Fonda");
    EXPECT_EQ(form->windowTitle(), "Consulta Facturas");
    EXPECT_FALSE(control("cmdReversarPago")->isVisible());
    EXPECT_FALSE(control("cmdGastoPersonal")->isVisible());
    EXPECT_FALSE(control("frmDatosCliente")->isVisible());
}

// The first field names the test case, the second is the account as stored, the third the exact
// label, including its leading blank where there is one.
struct CasoMesa {
    const char *nombre;
    const char *mesa;
    const char *etiqueta;
};

class EtiquetaMesaTest : public FrmCFacturasTest, public ::testing::WithParamInterface<CasoMesa> {};

TEST_P(EtiquetaMesaTest, LaCuentaSeNombraPorSuClase)
{
    factura(1200, GetParam().mesa, 2500, 2500);

    abrir();

    EXPECT_EQ(texto("lblNMesa"), GetParam().etiqueta);
    EXPECT_EQ(texto("lblFactura"), "1200");
    EXPECT_EQ(texto("lblFecha"), "05/03/2024");
    EXPECT_FALSE(control("lblNoHayRegistro")->isVisible());
    EXPECT_THAT(celdas("msgProductosCuenta"), ElementsAre("TINTO|1|2.500|12:00:00|ANA||0|||"));
}

// The thousands of the account give its class and the rest its number: 1005 is counter 5, 2003
// delivery 3, and 7 plain table 7.
INSTANTIATE_TEST_SUITE_P(Casos, EtiquetaMesaTest,
                         ::testing::Values(CasoMesa{"Mostrador", "1005", "Mostrador 5"},
                                           CasoMesa{"Domicilio", "2003", " Domicilio 3"},
                                           CasoMesa{"Mesa", "7", " Mesa 7"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(FrmCFacturasTest, LosPasosDanLaVueltaYLaListaLlevaALaFactura)
{
    factura(1198, "5", 2500, 2500);
    factura(1199, "6", 3000, 3000);
    factura(1200, "1005", 4000, 3500); // unbalanced
    abrir();
    ASSERT_EQ(texto("lblFactura"), "1200");

    pulsar("Command3"); // ">" on the last
    EXPECT_EQ(texto("lblFactura"), "1198");
    pulsar("Command2"); // "<" on the first
    EXPECT_EQ(texto("lblFactura"), "1200");
    // First and last are each pressed from the opposite end, so a button that did nothing would
    // fail.
    pulsar("Command1");
    EXPECT_EQ(texto("lblFactura"), "1198");
    pulsar("Command4");
    EXPECT_EQ(texto("lblFactura"), "1200");

    // The touch has to go to the table view inside the grid control. Its rows do not count the
    // heading, so row 1 is the second invoice, 1199.
    auto *tabla = control<FlexGridReport>("msgListaFacturas")
                      ->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
    tocar::celda(tabla, 1, 1);
    EXPECT_EQ(texto("lblFactura"), "1199");
    EXPECT_EQ(texto("lblNMesa"), " Mesa 6");
    EXPECT_THAT(lista(), ElementsAre("1198|5|2.500", "1199|6|3.000", "1200|1005|3.500"));
    // Row 2 of the model is invoice 1200: 4.000 sold against 3.500 paid.
    EXPECT_EQ(tabla->model()->index(2, 1).data(Qt::BackgroundRole).value<QColor>(),
              QColor(255, 0, 0))
        << "the unbalanced invoice is red";
    // A balanced invoice must not be red, or the color would tell nothing.
    EXPECT_NE(tabla->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(),
              QColor(255, 0, 0));
}

TEST_F(FrmCFacturasTest, LaBusquedaQuitaElCeroYLasLetrasNoHacenNada)
{
    factura(1198, "5", 2500, 2500);
    factura(1199, "6", 3000, 3000);
    abrir();
    auto *caja = control<QLineEdit>("Text3");

    tocar::teclear(caja, "x");
    EXPECT_EQ(texto("lblFactura"), "1199");
    caja->clear();
    // Typed key by key, as the box rewrites its text while it is being filled.
    tocar::teclear(caja, "01198");

    EXPECT_EQ(caja->text(), "1198");
    EXPECT_EQ(texto("lblFactura"), "1198");
}

TEST_F(FrmCFacturasTest, UnaCuentaAbiertaConNumeroNoOfreceAccionesDePago)
{
    // It has an invoice number but neither the settled state nor a payment, so it can be printed
    // yet offers nothing that acts on a payment.
    venta("9", "1001", -1, 2500, 0, {{"IdFactura", 1200}});

    abrir();

    EXPECT_EQ(texto("lblNoHayRegistro"), "Cuenta Abierta");
    EXPECT_FALSE(control("cmdReversarPago")->isVisible());
    EXPECT_FALSE(control("cmdGastoPersonal")->isVisible());
    EXPECT_FALSE(control("frmDatosCliente")->isVisible());
    EXPECT_TRUE(control("cmdImprimir")->isVisible());
}

TEST_F(FrmCFacturasTest, LasAccionesDeUnaFacturaPagadaSiguenLosDerechos)
{
    facturaPagada();
    // Only the right to courtesies is granted, and before opening. The personal expense button
    // follows it, while the reversal stays hidden.
    entrarCon({QStringLiteral("Registrar Cortesias")});

    abrir();

    EXPECT_FALSE(control("cmdReversarPago")->isVisible());
    EXPECT_TRUE(control("cmdGastoPersonal")->isVisible());
    EXPECT_TRUE(control("frmDatosCliente")->isVisible());
    EXPECT_EQ(texto("lblNombreCliente"), "Nombre del cliente");
    EXPECT_EQ(texto("lblIdentificacionCliente"), "Identificación Cliente");
    EXPECT_THAT(celdas("msgImpuestos"), ElementsAre("Valor a Pagar|32.500"));
}

TEST_F(FrmCFacturasTest, ElClienteElegidoQuedaEnLaFactura)
{
    facturaPagada();
    const int cliente = ConexionBD().Insert(
        "INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento) VALUES (42, 'LUISA ROJAS', "
        "'43123456')");
    ASSERT_GE(cliente, 0);
    abrir();
    // Stands in for the customer dialog and returns the id 42 at once, so no modal window holds up
    // the test.
    form->setElegirCliente([](QWidget *) { return 42; });
    dialogos->expectMessage(Kind::Information);

    pulsarGeneral("bntGuardar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro de cliente correcto"));
    EXPECT_EQ(dialogos->shown().at(0).title, "La Fonda");
    // The customer must reach all three rows of the invoice, not just the first.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1200 AND Tercero = '42'"), 3);
    EXPECT_EQ(texto("lblNombreCliente"), "LUISA ROJAS");
    EXPECT_EQ(texto("lblIdentificacionCliente"), "43123456");
}

// 1201 is the next invoice number, kept by the control row: no row of the day is of that invoice.
TEST_F(FrmCFacturasTest, UnNumeroSinFacturaNoTomaClienteYLoDice)
{
    facturaPagada();
    ASSERT_GE(ConexionBD().Insert("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento) VALUES "
                                  "(42, 'LUISA ROJAS', '43123456')"),
              0);
    abrir();
    control<QLineEdit>("Text3")->setText("1201");
    // Guards the premise: the search really has left the screen on a number without an invoice.
    ASSERT_EQ(texto("lblNoHayRegistro"), "No hay Registro");
    form->setElegirCliente([](QWidget *) { return 42; });
    dialogos->expectMessage(Kind::Error);

    pulsarGeneral("bntGuardar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Hubo un error en el registro de cliente"));
    EXPECT_EQ(dialogos->shown().at(0).title, "La Fonda");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Tercero = '42'"), 0);
    // A refused customer leaves nothing behind, neither in the orders nor in the communications.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(FrmCFacturasTest, ElDialogoDeTercerosCerradoSinElegirNoCambiaNada)
{
    facturaPagada();
    abrir();
    QString abierto;
    // No chooser is set here, so the real customer dialog opens and blocks. The timer fires inside
    // it, notes its title and closes it without a choice.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            abierto = modal->windowTitle();
            modal->close();
        }
    });

    pulsarGeneral("bntGuardar");

    EXPECT_EQ(abierto, "Seleccion y Registro de Terceros");

    EXPECT_THAT(dialogos->shown(), IsEmpty());
    // Both '0' and an empty text stand for no customer.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Tercero <> '0' AND Tercero <> ''"), 0);
}

TEST_F(FrmCFacturasTest, ElGastoPersonalSacaLaFacturaDelDia)
{
    facturaPagada();
    abrir();
    // The answer is set before the press, because the question is asked and answered during it.
    dialogos->answerQuestion(true);

    pulsar("cmdGastoPersonal");

    EXPECT_EQ(dialogos->shown().at(0).text,
              "Este procedimitneo convertira la factura en una cortesia, ¿Desea continuar? ");
    EXPECT_EQ(dialogos->shown().at(0).title, "    Gasto Personal ");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1200"), 0);
    // The products move to the summary as personal expense with value 0, so they are recorded
    // without adding to the sales.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Gasto Personal' AND Valor = 0"),
              2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Estado = 'Enviado Cortesia'"), 2);
    EXPECT_EQ(texto("lblNoHayRegistro"), "No hay Registro");
    // It was the day's only invoice, so the list falls back to the row of an empty day.
    EXPECT_THAT(lista(), ElementsAre("0||0"));
}

TEST_F(FrmCFacturasTest, UnaFacturaReversadaDejaElNumeroAnteriorEnPantalla)
{
    // Gives the reversal an earlier invoice to fall back on.
    factura(1199, "5", 2500, 2500);
    facturaPagada();
    abrir();
    ASSERT_EQ(texto("lblFactura"), "1200");
    dialogos->answerQuestion(true);

    pulsar("cmdReversarPago");

    EXPECT_EQ(texto("lblFactura"), "1199");
    // The reversed invoice keeps its number and account in the list, but without its payment its
    // value is 0.
    EXPECT_THAT(lista(), ElementsAre("1199|5|2.500", "1200|7|0"));
    // One step forward from 1199 reaches 1200 again, now an open account.
    pulsar("Command3");
    EXPECT_EQ(texto("lblNoHayRegistro"), "Cuenta Abierta");
    EXPECT_EQ(impresoras->documents("Caja").size(), 1);
}

// An invoice of the common regime with many lines, two taxes, a discount, two payments with
// change and a customer: on screen, and again once reversed, the window stays on a screen of
// 1024 x 768 with its buttons on view.
TEST_F(FrmCFacturasTest, UnaFacturaLargaYSuReversionCabenEnLaPantalla)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    ASSERT_GE(ConexionBD().Insert("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento) VALUES "
                                  "(40, 'ANA LOPEZ', '52000111')"),
              0);
    // Five lines of 11.900 and four of 10.800 make 102.700. The discount of 5.300 leaves 97.400,
    // exactly the 42.400 in cash and 55.000 by card settled below.
    for (int i = 0; i < 9; ++i) {
        const bool iva = i % 2 == 0;
        venta("9", i % 3 == 0 ? "1001" : "1002", -1, iva ? 11900 : 10800, iva ? 1900 : 800,
              {{"Impx", iva ? "IVA 19" : "INC 8"}, {"Tercero", 40}});
    }
    // liquidar() returns the invoice number; the test stops here if settling failed, since the
    // screen would have nothing to show.
    ASSERT_EQ(liquidar("9",
                       {{0, "Efectivo", Dinero::desde(42400), {}, {}},
                        {1, "Tarjeta", Dinero::desde(55000), {}, {}}},
                       0, 5300, 20000),
              1200);
    abrir();
    form->move(0, 0);
    // Pending events run first, so the sizes measured are those after the layout has settled. The
    // text passed in tells the two moments apart in a failure.
    const auto dentro = [this](const char *momento) {
        QApplication::processEvents();
        const QRect pantalla(0, 0, 1024, 768);
        EXPECT_LE(form->frameGeometry().height(), 768) << momento;
        EXPECT_LE(form->frameGeometry().width(), 1024) << momento;
        // Room left for a window manager's title bar: the least the window can be.
        EXPECT_LE(form->minimumSizeHint().height(), 768 - 40) << momento;
        for (const char *boton : {"cmdImprimir", "cmdImprimirRecibo", "btnCerrar"}) {
            auto *b = control(boton);
            // The button's corner is taken to global coordinates to compare it with the screen,
            // which works because the form was moved to 0,0.
            EXPECT_TRUE(pantalla.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                << momento << " " << boton;
        }
    };
    ASSERT_EQ(texto("lblFactura"), "1200");
    dentro("la factura");
    captura::pantalla(QStringLiteral("consulta facturas larga"));
    dialogos->answerQuestion(true);

    pulsar("cmdReversarPago");
    // Goes to the last invoice, so the second measurement is of the reversed one.
    pulsar("Command4");

    ASSERT_EQ(texto("lblNoHayRegistro"), "Cuenta Abierta");
    dentro("la factura reversada");
}

TEST_F(FrmCFacturasTest, UnaReimpresionDaElSegundoNumeroYUnaImpresoraApagadaSeDice)
{
    facturaPagada();
    abrir();

    pulsarGeneral("cmdImprimir");
    // Turned off only after the first print, so just the receipt fails and the one document at the
    // till is the reprint.
    impresoras->setOffline("Caja");
    dialogos->expectMessage(Kind::Error);
    pulsarGeneral("cmdImprimirRecibo");

    EXPECT_EQ(impresoras->documents("Caja").size(), 1);
    // The reprint writes its second number on every row of the invoice.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1200 AND "
                     "idComandServer > 0"),
              3);
    ASSERT_EQ(dialogos->shown().size(), 1);
    // Only the start is compared; what follows the colon is the cause and is not fixed here.
    EXPECT_TRUE(dialogos->shown().at(0).text.startsWith("No se imprimió el recibo de la factura "
                                                        "1200: "));
}

} // namespace
