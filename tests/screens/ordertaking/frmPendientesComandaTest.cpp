/*
 * Checks the screen of pending orders against rows written to COMANDAS, with the clock and the
 * logged-in user fixed. A test inserts its lines with linea(), opens the form with abrir(), which
 * loads the grid from those rows, and then clicks a line or sends the form an event. Results are
 * read from both sides: the grid through filas() and the stored marks through contar(). Expected
 * messages are announced on dialogos before the action that raises them.
 */
#include "screens/ordertaking/frmPendientesComanda.h"

#include "data/Configuracion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include "platform/Clock.h"

#include <QApplication>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QTimerEvent>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The clock at 20:45 (minute 1245 of the business day); "ANA" logged in.
class frmPendientesComandaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The minutes shown as waiting are counted from this instant, so the numbers in the
        // expectations depend on it: a line ordered at minute 1220 has waited 1245 - 1220 = 25.
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(20, 45)));
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().cfgNombreEstablecimiento = QStringLiteral("ZAFIRO");
        clsUsuario u;
        u.setNombre(QStringLiteral("ANA GOMEZ"));
        u.setNick(QStringLiteral("ANA"));
        setUsuarioActual(u);
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down. Deleting a null pointer does
        // nothing, so a test that failed before abrir() ends cleanly too.
        delete form.data();
        PruebaConBase::TearDown();
    }

    // The time of day of a business minute, as the line written at it carries it.
    static QString horaDe(int minuto)
    {
        // Minute 1220 gives 73200 seconds, that is 20:20:00. The remainder brings a minute past
        // midnight back into the clock's day.
        return QTime(0, 0).addSecs((minuto % 1440) * 60).toString(QStringLiteral("HH:mm:ss"));
    }

    // A pending line ordered at that business minute of the working day.
    static int linea(const QString &mesa, const QString &producto, int minuto, const char *desp,
                     const char *despCoc, const QString &nick = QStringLiteral("ANA"),
                     double valor = 9000)
    {
        // The quantity is stored as -2 and the grid is expected to show 2. The minute doubles as
        // IdProducto, so lines ordered at different minutes are different products.
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, idmesa, Fecha, Hora, Mesero, "
            "Nick, Estado, Concepto, IdFactura, desp, despCoc, IdProducto, tdm, tdc) VALUES (?, "
            "-2, ?, ?, '2024-03-05', ?, 'MESERO', ?, 'Pendiente', 'Ventas', 0, ?, ?, ?, 0, 0)",
            {producto, valor, mesa, horaDe(minuto), nick, QString::fromUtf8(desp),
             QString::fromUtf8(despCoc), minuto});
        // An ASSERT cannot be used in a function that returns a value, so a failed insert is
        // recorded and the test goes on.
        EXPECT_GT(id, 0);
        return id;
    }

    void abrir()
    {
        form = new frmPendientesComanda;
        form->show();
        form->CargarPendientes();
    }
    QTableWidget *grilla() const { return form->msgListaPendientes(); }
    QStringList filas() const
    {
        QStringList r;
        for (int i = 0; i < grilla()->rowCount(); ++i) {
            QStringList celdas;
            // Column 4 is hidden and column 6 is checked by its background colour, so both are
            // left out of the text.
            for (int c : {0, 1, 2, 3, 5, 7}) {
                celdas << grilla()->item(i, c)->text();
            }
            r << celdas.join(QLatin1Char('|'));
        }
        return r;
    }

    // Becomes null by itself if the form is destroyed elsewhere, which keeps the delete in
    // TearDown() valid.
    QPointer<frmPendientesComanda> form;
};

TEST_F(frmPendientesComandaTest, CadaEstadoConSuColorLaMasAntiguaPrimero)
{
    // The four pairs of desp and despCoc: X/Y is being prepared, X/S is prepared, S/Y is on the
    // table, and S/S is finished and not listed. The lines are inserted out of order, so the order
    // 125, 45, 25 minutes has to come from the screen.
    linea(QStringLiteral("5"), QStringLiteral("SOPA"), 1220, "X", "Y");
    linea(QStringLiteral("7"), QStringLiteral("JUGO"), 1120, "X", "S", QStringLiteral("LUIS"));
    linea(QStringLiteral("9"), QStringLiteral("ARROZ"), 1200, "S", "Y");
    linea(QStringLiteral("12"), QStringLiteral("FLAN"), 1100, "S", "S");

    abrir();

    ASSERT_TRUE(grilla()->isVisible());
    EXPECT_THAT(filas(), ElementsAre("7|2|JUGO|125|LUIS|Preparado", "9|2|ARROZ|45|ANA|En la Mesa",
                                     "5|2|SOPA|25|ANA|Procesando"));
    EXPECT_EQ(grilla()->item(0, 6)->background().color(), QColor(0, 255, 0));
    EXPECT_EQ(grilla()->item(1, 6)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(grilla()->item(2, 6)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(grilla()->horizontalHeaderItem(2)->text(), QStringLiteral("         Producto"));
    EXPECT_TRUE(grilla()->isColumnHidden(4));
}

TEST_F(frmPendientesComandaTest, SinPendientesLaGrillaNoSeVe)
{
    // Served and finished on both marks, so the one row in the table gives the screen nothing to
    // list.
    linea(QStringLiteral("12"), QStringLiteral("FLAN"), 1100, "S", "S");

    abrir();

    EXPECT_FALSE(grilla()->isVisible());
}

TEST_F(frmPendientesComandaTest, LaLineaDeOtroUsuarioNoSeMarca)
{
    const int id =
        linea(QStringLiteral("7"), QStringLiteral("JUGO"), 1120, "X", "Y", QStringLiteral("LUIS"));
    abrir();
    dialogos->expectMessage(Kind::Error);

    // Rows count from 1 here, as row 0 is the header in this numbering; the grid's own item()
    // calls count from 0.
    form->msgListaPendientes_Click(1);

    EXPECT_THAT(dialogos->texts(), ElementsAre("no se puede afectar un producto de otro usuario"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ? AND desp = 'X'", {id}), 1);
}

TEST_F(frmPendientesComandaTest, LaPropiaSeMarcaServidaYQuedaEnLaMesa)
{
    const int id = linea(QStringLiteral("5"), QStringLiteral("SOPA"), 1220, "X", "Y");
    abrir();

    form->msgListaPendientes_Click(1);

    // Serving sets desp and stores the 25 minutes waited in tdm, but leaves despCoc at Y. That
    // pair still counts as pending, so the line stays listed with a new state.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ? AND desp = 'S' AND "
                     "despCoc = 'Y' AND tdm = 25",
                     {id}),
              1);
    EXPECT_THAT(filas(), ElementsAre("5|2|SOPA|25|ANA|En la Mesa"));
}

TEST_F(frmPendientesComandaTest, SinValidacionCualquieraMarcaYSaleDeLaLista)
{
    // With this setting the owner of the line is not checked and one click sets both marks to S.
    // The line was the sole one listed, so the grid hides as well.
    cfg().cfgDespacharComandasSinValidacion = true;
    const int id =
        linea(QStringLiteral("7"), QStringLiteral("JUGO"), 1120, "X", "Y", QStringLiteral("LUIS"));
    abrir();

    form->msgListaPendientes_Click(1);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ? AND desp = 'S' AND "
                     "despCoc = 'S'",
                     {id}),
              1);
    EXPECT_FALSE(grilla()->isVisible());
}

TEST_F(frmPendientesComandaTest, UnaLineaInconsistenteSeAvisaUnaVezPorApertura)
{
    // A value of 0 is what makes the line inconsistent.
    linea(QStringLiteral("5"), QStringLiteral("SOPA"), 1220, "X", "Y", QStringLiteral("ANA"), 0);
    dialogos->expectMessage(Kind::Plain);

    abrir();
    form->CargarPendientes();
    // The timer is started to obtain a valid id, since QTimer ignores a timer event that carries
    // another one. Sending the event by hand runs the refresh at once, without waiting for the
    // interval. It is the third load after abrir() and the direct call, and still one message is
    // expected.
    form->trmRefresca()->start();
    QTimerEvent tic(form->trmRefresca()->timerId());
    QCoreApplication::sendEvent(form->trmRefresca(), &tic);

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().first().text,
              QStringLiteral(" Ojo hay un Pedido Inconsistente.  revise ! \r\n"
                             "                      Mesa  5"));
    EXPECT_EQ(dialogos->shown().first().title, QStringLiteral("ZAFIRO"));
}

TEST_F(frmPendientesComandaTest, ElRelojCorreSoloMientrasEsLaVentanaActiva)
{
    abrir();
    // Sent directly, so the result does not depend on whether the window system really gives the
    // form the focus.
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(form, &activa);
    EXPECT_TRUE(form->trmRefresca()->isActive());
    EXPECT_EQ(form->trmRefresca()->interval(), 9000);

    QEvent inactiva(QEvent::WindowDeactivate);
    QApplication::sendEvent(form, &inactiva);
    EXPECT_FALSE(form->trmRefresca()->isActive());
}

TEST_F(frmPendientesComandaTest, EnModoSalonListaLasFormulacionesYAbreSuEntrada)
{
    cfg().cfgModoFuncionamiento = 3;
    const int id = linea(QStringLiteral("5"), QStringLiteral("CORTE"), 1220, "X", "Y");
    // The mark and the code must be stored before abrir(), as the grid is filled from them.
    ASSERT_GE(ConexionBD().comando("UPDATE COMANDAS SET ESTADOSERVER = 'X', CodigoAB = '77' "
                                   "WHERE IdComanda = ?",
                                   {id}),
              0);
    QStringList abiertas;
    frmPendientesComanda::formulacion() = [&abiertas](QWidget *, const QString &codigo,
                                                      const QString &idcomanda) {
        abiertas << codigo + QLatin1Char(' ') + idcomanda;
    };
    abrir();
    ASSERT_EQ(grilla()->columnCount(), 5);
    EXPECT_EQ(grilla()->item(0, 1)->text(), QStringLiteral("CORTE"));

    form->msgListaPendientes_Click(1);

    EXPECT_THAT(abiertas, ElementsAre(QStringLiteral("77 %1").arg(id)));
}

} // namespace
