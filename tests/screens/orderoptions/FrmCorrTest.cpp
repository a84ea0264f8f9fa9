/*
 * Exercises the screen that deletes pending order lines, in its two forms. With the right to
 * delete, the user marks lines or whole accounts in lists, gives a justification, and the
 * cancellation tickets go out before the lines are removed; without it, lines are shown one at a
 * time and need the code of their waiter. Each deleted line leaves a row in CORRECCIONES. The
 * fixture writes four lines, logs a cashier in before the screen is built, and replaces the ticket
 * printing with a recorder that notes the state of the database at each call.
 */
#include "screens/orderoptions/FrmCorr.h"

#include "PruebaOpciones.h"

#include "controls/modTabla.h"

#include "data/ClaveCifrada.h"
#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include "printing/imprimir.h"

#include "platform/Clock.h"
#include "platform/Printers.h"

#include "support/FakePrinters.h"
#include "support/ui/TocarPantalla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The colour the screen gives to marked rows and accounts.
const QColor kRojo(255, 0, 0);

// Pending lines of accounts 12, 5 and a counter sale, written in that order; the cashier
// "CAJERO UNO" logged in with or without the right to delete dispatched lines; the tickets
// recorded with the journal's print marks at the moment of each call.
class FrmCorrTest : public PruebaOpciones {
protected:
    void SetUp() override
    {
        PruebaOpciones::SetUp();
        // The working date equals the Fecha that linea() writes.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        cfg().cfgNombreEstablecimiento = QStringLiteral("LA ESQUINA");
        // The insertion order differs from the order on screen on purpose: the list is grouped by
        // account with 5 before 12, while the one-at-a-time view follows the insertion.
        cafe = linea("12", "CAFE", -2, 5000, "ANA");
        sopa = linea("5", "AJIACO", -1, 18000, "ANA");
        jugo = linea("12", "JUGO", -1, 6000, "LUIS");
        pan = linea("MOSTRADOR", "PAN", -3, 1500, "ANA");
    }
    void TearDown() override
    {
        pantalla.reset();
        PruebaOpciones::TearDown();
    }

    // Quantities are stored negative, as an outflow: -2 means two units ordered. The lines start
    // pending, undispatched and with print mark "X". The check is not a fatal one because those
    // can be used only in functions that return void.
    static int linea(const QString &mesa, const QString &producto, double cantidad, double valor,
                     const QString &mesero)
    {
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, "
            "Mesero, Estado, Concepto, ImprM, desp, despCoc, tdc, tdm, negocio) VALUES ('1001', "
            "?, ?, ?, ?, '2024-03-05', '12:00:00', ?, 'Pendiente', 'Ventas', 'X', 'N', 'N', 0, "
            "0, 'COCINA')",
            {producto, cantidad, valor, mesa, mesero});
        EXPECT_GT(id, 0);
        return id;
    }
    // The password is stored encrypted. What the waiter types is the employee number followed by
    // the password, so 150 and "1234" give "1501234".
    static void usuario(int idTercero, int idEmpleado, const QString &nombre, const QString &pw)
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw) "
                                 "VALUES (?, ?, ?, ?)",
                                 {idTercero, idEmpleado, nombre, ClaveCifrada::cifrar(pw, 1000)}),
            1);
    }
    static void entrar(bool conDerecho)
    {
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        // The right is a function named by FrmCorr::kDerecho; the first field tells whether it is
        // granted.
        cajero.acceso().addFuncion(
            clsFuncion{conDerecho, 1, QStringLiteral("Comandas"), FrmCorr::kDerecho, {}});
        setUsuarioActual(cajero);
    }
    // The cashier must be logged in before the screen is built and shown, since the right decides
    // which of the two forms appears.
    void abrir(bool conDerecho)
    {
        entrar(conDerecho);
        pantalla = std::make_unique<FrmCorr>();
        // Stands in for the printing: it notes the account with the marks of the lines still
        // pending at that moment, which exposes the order of marking, printing and deleting.
        // Returning false reports that the account's ticket reached no printer.
        pantalla->setImpresionAnulaciones([this](const QString &cuenta, const QString &) {
            llamadas << cuenta + " [" + marcas().join(", ") + "]";
            return !sinImpresora.contains(cuenta);
        });
        pantalla->show();
    }

    QTableWidget *lineas() const
    {
        return pantalla->findChild<QTableWidget *>("msgListaPendientes");
    }
    QTableWidget *cuentas() const { return pantalla->findChild<QTableWidget *>("msgListaPedidos"); }
    // Each row as "account product", with " (rojo)" when marked.
    QStringList filas() const
    {
        QStringList r;
        for (int f = 0; f < lineas()->rowCount(); ++f) {
            QString fila = lineas()->item(f, 0)->text() + " " + lineas()->item(f, 2)->text();
            // The background counts as red only if a brush is set, so a cell that was never
            // painted is not mistaken for a marked one.
            if (lineas()->item(f, 8)->background().color() == kRojo &&
                lineas()->item(f, 8)->background().style() != Qt::NoBrush) {
                fila += " (rojo)";
            }
            r << fila;
        }
        return r;
    }
    void tocarLinea(const QString &producto)
    {
        for (int f = 0; f < lineas()->rowCount(); ++f) {
            if (lineas()->item(f, 2)->text() == producto) {
                tocar::celda(lineas(), f, 2);
                return;
            }
        }
        // Reached only when no row matched, so a wrong name fails here instead of leaving the test
        // to go on without a mark.
        FAIL() << producto.toStdString();
    }
    void tocarCuenta(const QString &cuenta)
    {
        for (int f = 0; f < cuentas()->rowCount(); ++f) {
            if (cuentas()->item(f, 0)->text() == cuenta) {
                tocar::celda(cuentas(), f, 0);
                return;
            }
        }
        FAIL() << cuenta.toStdString();
    }
    // Lists the pending lines in insertion order with their print mark; a deleted line is simply
    // absent.
    static QStringList marcas()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT NombreProducto, ImprM FROM COMANDAS WHERE Estado = 'Pendiente' "
            "ORDER BY IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NombreProducto") + ":" + rs.texto("ImprM");
        }
        return r;
    }
    // Joins six columns of each audit row into one string, so a single comparison covers account,
    // product, states and justification.
    static QStringList auditoria()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT * FROM CORRECCIONES ORDER BY IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringList{rs.texto("idmesa"),   rs.texto("NombreProducto"), rs.texto("Estado"),
                             rs.texto("Concepto"), rs.texto("IdProducto"),     rs.texto("Detalle")}
                     .join("|");
        }
        return r;
    }
    QString texto(const QString &etiqueta) const
    {
        return pantalla->findChild<QLabel *>(etiqueta)->text();
    }
    // The name may belong to a button or to an action, so the base fixture's accion() is tried
    // when no button has it.
    QPushButton *boton(const QString &nombre) const
    {
        auto *b = pantalla->findChild<QPushButton *>(nombre);
        return b ? b : accion(pantalla.get(), nombre);
    }

    int cafe = 0;
    int sopa = 0;
    int jugo = 0;
    int pan = 0;
    QStringList llamadas;
    QStringList sinImpresora;
    std::unique_ptr<FrmCorr> pantalla;
};

TEST_F(FrmCorrTest, ConValeLosValesDe5Y12SalenAntesDeBorrarYCadaLineaDejaSuAuditoria)
{
    cfg().cfgValeAnulacionComandas = true;
    abrir(true);
    EXPECT_EQ(pantalla->windowTitle(), QStringLiteral("Situacion de Registros"));
    EXPECT_TRUE(pantalla->findChild<QWidget *>("frmMaestro")->isVisible());
    EXPECT_FALSE(pantalla->findChild<QWidget *>("frmSupervisor")->isVisible());
    // Account 5 comes before 12, which plain text order would reverse, and the counter sale closes
    // the list.
    ASSERT_THAT(filas(), ElementsAre("5 AJIACO", "12 CAFE", "12 JUGO", "MOSTRADOR PAN"));
    EXPECT_EQ(modTabla::Texto(lineas(), 0, 6), QStringLiteral("Cocina"));
    EXPECT_TRUE(lineas()->isColumnHidden(8));
    EXPECT_EQ(lineas()->item(1, 1)->text(), QStringLiteral("-2"));
    // The hidden column 8 carries the line's id, which ties a row to its record.
    EXPECT_EQ(lineas()->item(1, 8)->text(), QString::number(cafe));

    tocarLinea("AJIACO");
    tocarLinea("CAFE");
    EXPECT_THAT(filas(),
                ElementsAre("5 AJIACO (rojo)", "12 CAFE (rojo)", "12 JUGO", "MOSTRADOR PAN"));
    // Four letters are too few: the screen complains and asks again, and the second answer is
    // accepted.
    dialogos->answerText(QStringLiteral("abcd"));
    dialogos->expectMessage(Kind::Error);
    dialogos->answerText(QStringLiteral("sin stock"));

    pulsar(pantalla.get(), "cmdBorrar");

    // Position 0 is the first request for a justification, so the complaint is at 1.
    EXPECT_EQ(dialogos->shown().at(1).text,
              QStringLiteral("Debe escribir una justificacción más clara"));
    // Both calls see "E" on both marked lines and all four lines still there. So every mark is
    // written before the first ticket, and nothing is deleted until the last one is out.
    EXPECT_THAT(llamadas, ElementsAre("5 [CAFE:E, AJIACO:E, JUGO:X, PAN:X]",
                                      "12 [CAFE:E, AJIACO:E, JUGO:X, PAN:X]"));
    EXPECT_THAT(marcas(), ElementsAre("JUGO:X", "PAN:X"));
    // AJIACO comes first although CAFE was inserted earlier: the audit follows the order of the
    // list on screen.
    EXPECT_THAT(auditoria(), ElementsAre("5|AJIACO|Comandas|Comanda Borrada|12|sin stock",
                                         "12|CAFE|Comandas|Comanda Borrada|12|sin stock"));
    EXPECT_FALSE(pantalla->isVisible());
}

// The screen as the program opens it prints the cancellation at the line's area itself.
TEST_F(FrmCorrTest, SinImpresionPropiaElValeSaleEnLaImpresoraDelArea)
{
    cfg().cfgValeAnulacionComandas = true;
    // A minute after the lines were ordered.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 1, 0)));
    // The ticket names the line by its product of the kitchen.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                   "Negocio, PrecioUnidad) VALUES ('1001', 'AJIACO', 'SOPAS', "
                                   "'COCINA', 18000)"),
              1);
    auto impresoras = std::make_shared<FakePrinters>(
        base->carpeta() + "/impresoras", QStringList{"Caja", "Cocina"}, QStringLiteral("Caja"));
    platform::Printers::install(impresoras);
    cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
    // Sends the area COCINA to the printer "Cocina", while invoices go to "Caja"; the ticket must
    // follow the area and not the invoice printer.
    cfg().cfgTablaImpresoras = imprimir().ArmarTablaImpresoras(
        {{QStringLiteral("COCINA"), QStringLiteral("Cocina"), QStringLiteral("Ninguna")}});
    entrar(true);
    // Built here and not with abrir(), which would install the recorder and bypass the screen's
    // own printing.
    pantalla = std::make_unique<FrmCorr>();
    pantalla->show();
    tocarLinea("AJIACO");
    dialogos->answerText(QStringLiteral("sin stock"));

    pulsar(pantalla.get(), "cmdBorrar");

    ASSERT_EQ(impresoras->documents("Cocina").size(), 1);
    const QString vale = impresoras->documents("Cocina").first();
    EXPECT_TRUE(vale.contains("\nANULADO !!!!\nCOCINA\nMESA Nº: 5\n")) << vale.toStdString();
    // The stored quantity is -1, and the ticket prints it without the sign.
    EXPECT_TRUE(vale.contains("\n1 AJIACO\n")) << vale.toStdString();
    EXPECT_TRUE(impresoras->documents("Caja").isEmpty());
    EXPECT_THAT(marcas(), ElementsAre("CAFE:X", "JUGO:X", "PAN:X"));
}

TEST_F(FrmCorrTest, SinValeNoHayMarcaNiValeYCincoLetrasBastan)
{
    abrir(true);
    tocarCuenta("12");
    // Five letters are the shortest justification accepted; the four of "abcd" are refused in the
    // test with tickets.
    dialogos->answerText(QStringLiteral("abcde"));

    pulsar(pantalla.get(), "cmdBorrar");

    EXPECT_THAT(llamadas, ElementsAre());
    // Touching the account marked both of its lines, so CAFE and JUGO are gone, and the remaining
    // ones never left "X".
    EXPECT_THAT(marcas(), ElementsAre("AJIACO:X", "PAN:X"));
    EXPECT_THAT(auditoria(), ElementsAre("12|CAFE|Comandas|Comanda Borrada|12|abcde",
                                         "12|JUGO|Comandas|Comanda Borrada|12|abcde"));
}

TEST_F(FrmCorrTest, UnaCuentaEnRojoSeDesmarcaConTodasSusLineas)
{
    abrir(true);
    // Account 12 is only partly marked at this point, so touching it completes the marking; the
    // next touch, with the account in red, clears all of its lines.
    tocarLinea("JUGO");
    tocarCuenta("12");
    EXPECT_THAT(filas(),
                ElementsAre("5 AJIACO", "12 CAFE (rojo)", "12 JUGO (rojo)", "MOSTRADOR PAN"));
    EXPECT_EQ(cuentas()->findItems("12", Qt::MatchExactly).first()->background().color(), kRojo);

    tocarCuenta("12");

    EXPECT_THAT(filas(), ElementsAre("5 AJIACO", "12 CAFE", "12 JUGO", "MOSTRADOR PAN"));

    // A single line works as a switch too: the second touch undoes the first.
    tocarLinea("CAFE");
    tocarLinea("CAFE");
    EXPECT_THAT(filas(), ElementsAre("5 AJIACO", "12 CAFE", "12 JUGO", "MOSTRADOR PAN"));
}

TEST_F(FrmCorrTest, BorrarSinMarcasOCancelarLaJustificacionNoCambiaNada)
{
    cfg().cfgValeAnulacionComandas = true;
    abrir(true);
    dialogos->expectMessage(Kind::Error);

    pulsar(pantalla.get(), "cmdBorrar");

    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("No hay elementos seleccionados"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("LA ESQUINA"));

    tocarLinea("PAN");
    // The user cancels the justification. The line must stay, and its print mark too, since "E" is
    // written only after a justification is accepted.
    dialogos->answerText(std::nullopt);
    pulsar(pantalla.get(), "cmdBorrar");

    EXPECT_THAT(llamadas, ElementsAre());
    EXPECT_THAT(marcas(), ElementsAre("CAFE:X", "AJIACO:X", "JUGO:X", "PAN:X"));
    EXPECT_THAT(auditoria(), ElementsAre());
    EXPECT_TRUE(pantalla->isVisible());
}

TEST_F(FrmCorrTest, UnaLineaQueNoSePudoBorrarSeNombraYLasDemasSeBorran)
{
    cfg().cfgValeAnulacionComandas = true;
    // The recorder will report failure for account 5. Its line is deleted all the same; only a
    // message tells that the ticket did not come out.
    sinImpresora << "5";
    abrir(true);
    tocarCuenta("12");
    tocarCuenta("5");
    // Makes the database refuse the deletion of CAFE alone, so the other two marked lines show
    // that one failure does not stop the rest.
    fallaLaTabla("COMANDAS", "DELETE", QStringLiteral("OLD.IdComanda = %1").arg(cafe));
    dialogos->answerText(QStringLiteral("sin stock"));
    dialogos->expectMessage(Kind::Plain); // the database's refusal
    dialogos->expectMessage(Kind::Error); // the tickets of 5
    dialogos->expectMessage(Kind::Error); // the line that stays

    pulsar(pantalla.get(), "cmdBorrar");

    // The justification is at 0, the database's refusal at 1 and this message at 2: printing
    // failures are told after the deletions have been tried.
    EXPECT_EQ(dialogos->shown().at(2).text,
              QStringLiteral("Los vales de anulacion de estas cuentas no llegaron a ninguna "
                             "impresora: 5"));
    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("No se pudieron eliminar estos productos:\nMesa 12: CAFE"));
    // CAFE was set to "E" for its ticket, so finding "X" means that the mark is put back when the
    // deletion fails.
    EXPECT_THAT(marcas(), ElementsAre("CAFE:X", "PAN:X")) << "the line that stays keeps its mark";
    // One row each for AJIACO and JUGO; the line that could not be deleted leaves no audit.
    EXPECT_EQ(auditoria().size(), 2);
}

TEST_F(FrmCorrTest, SinElDerechoUnaLineaDespachadaNoSePuedeBorrar)
{
    // Dispatched by the kitchen after 4 minutes but not yet at the table, since desp stays at "N".
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET despCoc = 'S', tdc = 4 WHERE IdComanda = ?",
                                   {sopa}),
              1);
    abrir(false);
    EXPECT_FALSE(pantalla->findChild<QWidget *>("frmMaestro")->isVisible());
    // This view starts with the line inserted first, CAFE, and not with account 5 as the list
    // does.
    EXPECT_EQ(texto("txtProducto"), QStringLiteral("CAFE"));
    // The quantity loses its sign here, whereas the list shows the stored -2.
    EXPECT_EQ(texto("txtCantidad"), QStringLiteral("2"));
    EXPECT_EQ(texto("txtValor"), QStringLiteral("5,000"));
    EXPECT_EQ(texto("lblDespachado"), QStringLiteral("NO DESPACHADO"));
    EXPECT_EQ(texto("lblEstadoCocina"), QStringLiteral("Pendiente Cocina "));
    EXPECT_TRUE(boton("cmdEliminar")->isEnabled());

    // Command3 goes to the next line, which is the dispatched one.
    boton("Command3")->click();

    EXPECT_EQ(texto("txtProducto"), QStringLiteral("AJIACO"));
    EXPECT_EQ(texto("lblDespachado"), QStringLiteral("DESPACHADO"));
    EXPECT_EQ(texto("lblEstadoCocina"), QStringLiteral("Despacho Cocina 4 Minutos Despues"));
    EXPECT_EQ(texto("lblEstadoMesa"), QStringLiteral("Pendiente en La Mesa"));
    // Dispatch by the kitchen is enough to block the deletion, even while the table is still
    // pending.
    EXPECT_FALSE(boton("cmdEliminar")->isEnabled());
}

TEST_F(FrmCorrTest, SoloLaClaveDelMeseroDeLaLineaLaBorra)
{
    usuario(50, 150, "ANA", "1234");
    usuario(51, 151, "LUIS", "4321");
    abrir(false);
    ASSERT_EQ(texto("txtProducto"), QStringLiteral("CAFE"));

    // Only opens the field for the code; navigation stays locked meanwhile, so the line to be
    // deleted cannot change under it.
    pulsar(pantalla.get(), "cmdEliminar");
    EXPECT_FALSE(boton("Command1")->isEnabled());
    EXPECT_TRUE(pantalla->findChild<QLineEdit *>("txtClaveAutorizacion")->isVisible());
    // A valid code, 151 and "4321", but it belongs to LUIS, while the line on screen was taken by
    // ANA.
    pantalla->findChild<QLineEdit *>("txtClaveAutorizacion")->setText("1514321");
    pulsar(pantalla.get(), "cmdAceptar");

    EXPECT_TRUE(dialogos->shown().isEmpty()) << "a foreign code deletes nothing, silently";
    EXPECT_THAT(auditoria(), ElementsAre());
    // The failed attempt ends the request and unlocks navigation.
    EXPECT_TRUE(boton("Command1")->isEnabled());

    pantalla->findChild<QLineEdit *>("txtClaveAutorizacion")->setText("1501234");
    dialogos->expectMessage(Kind::Plain);
    pulsar(pantalla.get(), "cmdAceptar");

    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Reversion Realizada"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("Correcto"));
    // The last field is empty because this form asks for a code and not for a justification.
    EXPECT_THAT(auditoria(), ElementsAre("12|CAFE|Comandas|Comanda Borrada|12|"));
    // After the deletion the screen moves on to the next pending line, and the code is erased so
    // that it cannot serve for another one.
    EXPECT_EQ(texto("txtProducto"), QStringLiteral("AJIACO"));
    EXPECT_EQ(pantalla->findChild<QLineEdit *>("txtClaveAutorizacion")->text(), QString());
}

TEST_F(FrmCorrTest, AlFinalSobreUnaFilaNoPendienteMuestraLaPrimeraPendiente)
{
    // Written after the fixture's lines and then paid, so the newest row of the table is not
    // pending.
    linea("7", "TE", -1, 3000, "ANA");
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Pagado' WHERE idmesa = '7'"), 1);
    abrir(false);
    // Moves away from CAFE first; otherwise finding CAFE after Command4 could mean that nothing
    // had happened.
    boton("Command3")->click();
    ASSERT_EQ(texto("txtProducto"), QStringLiteral("AJIACO"));

    // Going to the end lands on the paid TE, which cannot be shown, and the screen falls back to
    // the first pending line and not to PAN.
    boton("Command4")->click();

    EXPECT_EQ(texto("txtProducto"), QStringLiteral("CAFE"));

    // Going back from the first pending line wraps round to the last pending one, again skipping
    // the paid row.
    boton("Command2")->click();

    EXPECT_EQ(texto("txtProducto"), QStringLiteral("PAN")) << "before the first, the last";
}

TEST_F(FrmCorrTest, SinLineasPendientesLoDiceYNoDejaNavegar)
{
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Pagado'"), 5);
    // Queued before abrir() because the notice comes up while the screen is opening.
    dialogos->expectMessage(Kind::Plain);

    abrir(false);

    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("No hay registros pendientes"));
    EXPECT_FALSE(boton("Command3")->isEnabled());
    EXPECT_FALSE(boton("cmdEliminar")->isEnabled());
}

} // namespace
