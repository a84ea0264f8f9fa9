/*
 * Drives the counterparty movement panel and the tax forms of the accounting screen through their
 * widgets, found by object name. The fixture writes counterparties and closed-day history to the
 * database, opens the screen and shows the panel. The tests then search, choose a row and go back,
 * and read the result from the list. Messages are announced to the dialog double before the action
 * that raises them, because they appear during that action. The tax form tests reuse the fixture
 * only for its open screen.
 */
#include "screens/accounting/FrmRMes.h"
#include "screens/accounting/PanelFormularioImpuesto.h"
#include "screens/accounting/PanelMovimientoTercero.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "PruebaFrmRMes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;

namespace {

// The counterparty movement panel over two counterparties and the history of closed days.
class PanelMovimientoTerceroTest : public PruebaFrmRMes {
protected:
    void SetUp() override
    {
        PruebaFrmRMes::SetUp();
        // Luis goes in first but has the higher document, so a list in document order differs from
        // one in insertion order.
        luis = tercero("LUIS PEREZ", "7002");
        ana = tercero("ANA PEREZ", "7001");
        // The later day is inserted first, so the order of the movements shown cannot come from
        // insertion order.
        historia(QString::number(luis), "2024-03-02", "Ventas", 15000);
        historia(QString::number(luis), "2024-03-01", "Caja Recibido", 0);
        // The same rows under the document: the history keeps keys, so they are nobody's.
        historia("7002", "2024-03-01", "Ventas", 99);
        abrir();
        panel = pantalla->findChild<PanelMovimientoTercero *>("FrameTercero");
        // isVisible() on a child is true only while its parents show, so the visibility checks
        // need the panel shown here.
        panel->show();
    }
    static int tercero(const QString &nombre, const QString &documento)
    {
        return ConexionBD().Insert("INSERT INTO TERCEROS (IdDocumento, Nombre) VALUES (?, ?)",
                                   {documento, nombre});
    }
    static void historia(const QString &tercero, const QString &fecha, const QString &concepto,
                         double valor)
    {
        // ASSERT_GT needs a void function and returns from this helper only; SetUp carries on
        // after a failed insert.
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, Valor, fecha, "
                                      "concepto, Tercero) VALUES ('5', 'CAFE', ?, ?, ?, ?)",
                                      {valor, fecha, concepto, tercero}),
                  0);
    }
    QTableWidget *lista() { return panel->findChild<QTableWidget *>("Flex33"); }
    QLineEdit *buscador() { return panel->findChild<QLineEdit *>("TxtDoc"); }
    QLabel *nombre() { return panel->findChild<QLabel *>("LblNomb"); }
    // Reads both cells without a null check, so it suits only lists whose rows have columns 0 and
    // 1 filled.
    QStringList filas()
    {
        QStringList r;
        for (int f = 0; f < lista()->rowCount(); ++f) {
            r << lista()->item(f, 0)->text() + " | " + lista()->item(f, 1)->text();
        }
        return r;
    }

    PanelMovimientoTercero *panel = nullptr;
    int luis = 0;
    int ana = 0;
};

TEST_F(PanelMovimientoTerceroTest, BuscaPorDocumentoONombreEnOrdenDeDocumento)
{
    // Changing the text is enough to search, with no key sent, and lower case finds the upper-case
    // names.
    buscador()->setText("perez");
    EXPECT_THAT(filas(), ElementsAre("7001 | ANA PEREZ", "7002 | LUIS PEREZ"));

    // "7002" followed by "LUIS PEREZ" contains "2LU"; "7001" followed by "ANA PEREZ" does not.
    buscador()->setText("2lu");
    EXPECT_THAT(filas(), ElementsAre("7002 | LUIS PEREZ")) << "the document followed by the name";

    buscador()->clear();
    EXPECT_TRUE(lista()->isVisible());
    EXPECT_EQ(lista()->rowCount(), 0);

    dialogos->expectMessage(Kind::Plain);
    buscador()->setText("rojas");
    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("No encuentro ese nombre"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("LA ESQUINA"));
}

TEST_F(PanelMovimientoTerceroTest, ElegidoMuestraSusFilasDeLaHistoriaPorSuClave)
{
    buscador()->setText("perez");

    // Row 1 is Luis, because the list is sorted by document.
    panel->MovimientoTercero(1);

    EXPECT_TRUE(panel->enMovimientos());
    EXPECT_EQ(nombre()->text(), QStringLiteral("LUIS PEREZ"));
    EXPECT_FALSE(buscador()->isVisible());
    // Two rows carry Luis's key. A lookup by his document would find the single row of 99 instead.
    ASSERT_EQ(lista()->rowCount(), 2);
    EXPECT_EQ(lista()->item(0, 0)->text(), QStringLiteral("Caja Recibido"));
    EXPECT_EQ(lista()->item(0, 1)->text(), QString()) << "an amount of 0 leaves its cell empty";
    EXPECT_EQ(lista()->item(1, 1)->text(), QStringLiteral("15.000"));

    panel->MovimientoTercero(0);
    EXPECT_EQ(lista()->rowCount(), 2) << "a touch on a row of movements does nothing";

    // Releasing the button over the name label is the way back to the search, which starts again
    // with an empty box and a hidden list.
    QMouseEvent toque(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(nombre(), &toque);
    EXPECT_FALSE(panel->enMovimientos());
    EXPECT_TRUE(buscador()->isVisible());
    EXPECT_TRUE(buscador()->text().isEmpty());
    EXPECT_FALSE(lista()->isVisible());
}

TEST_F(PanelMovimientoTerceroTest, SinFilasEnLaHistoriaSigueBuscando)
{
    buscador()->setText("perez");

    panel->MovimientoTercero(0); // ANA PEREZ

    EXPECT_FALSE(panel->enMovimientos());
    EXPECT_THAT(filas(), ElementsAre("7001 | ANA PEREZ", "7002 | LUIS PEREZ"));
}

// The tax forms: every label and check box lies on the picture, none over another.
class FormularioImpuestoTest : public PanelMovimientoTerceroTest,
                               public ::testing::WithParamInterface<const char *> {};

TEST_P(FormularioImpuestoTest, SusEtiquetasCaenSobreLaImagenSinPisarse)
{
    auto *marco = pantalla->findChild<QWidget *>(GetParam());
    ASSERT_NE(marco, nullptr);
    EXPECT_FALSE(marco->isVisible()) << "nothing shows it";
    const QLabel *imagen = nullptr;
    // Keeps the first of the three names that exists in the frame, since the forms name their
    // picture differently.
    for (const char *nombre : {"Image1", "Image2", "Image3"}) {
        if (!imagen) {
            imagen = marco->findChild<QLabel *>(nombre);
        }
    }
    ASSERT_NE(imagen, nullptr);
    ASSERT_FALSE(imagen->pixmap().isNull());

    QList<QRect> lugares;
    // Compares a widget with those already collected, so a pair is tested once. Geometry is
    // relative to the parent, which makes the comparison with the picture's rectangle valid for
    // its direct children. Rectangles that merely touch do not intersect.
    for (QWidget *w : imagen->findChildren<QWidget *>()) {
        EXPECT_TRUE(imagen->rect().contains(w->geometry())) << w->objectName().toStdString();
        for (const QRect &otro : lugares) {
            EXPECT_FALSE(otro.intersects(w->geometry())) << w->objectName().toStdString();
        }
        lugares << w->geometry();
    }
    // Without a minimum count, a picture with no children would pass the loop unchecked.
    EXPECT_GE(lugares.size(), 20);
}

INSTANTIATE_TEST_SUITE_P(Formularios, FormularioImpuestoTest,
                         ::testing::Values("Frame3", "Frame4", "Frame5"));

TEST_F(PanelMovimientoTerceroTest, ElFormulario300DiceDondeEstaElPunteroYQueCasillaEs)
{
    auto *marco = pantalla->findChild<PanelFormularioImpuesto *>("Frame3");
    auto *imagen = marco->findChild<QLabel *>("Image1");
    ASSERT_NE(marco->findChild<QLabel *>("MIva_980"), nullptr);
    const QPointF punto(30, 40);
    QMouseEvent mover(QEvent::MouseMove, punto, imagen->mapToGlobal(punto), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(imagen, &mover);
    QMouseEvent toque(QEvent::MouseButtonPress, punto, imagen->mapToGlobal(punto), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);

    dialogos->expectMessage(Kind::Plain);
    QCoreApplication::sendEvent(imagen, &toque);
    // The message scales the point by 15: x 30 gives 450 and y 40 gives 600.
    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("FILA  450\nCOLUM 600"));
    EXPECT_EQ(pantalla->findChild<QLabel *>("Label2")->pos(), QPoint(76, 66));

    dialogos->expectMessage(Kind::Plain);
    // The same press event is sent again; over a label the answer is its index, the suffix of its
    // object name, and not the position.
    QCoreApplication::sendEvent(marco->findChild<QLabel *>("MIva_27"), &toque);
    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral(" el index es 27"));
    EXPECT_EQ(pantalla->findChild<PanelFormularioImpuesto *>("Frame4")
                  ->findChildren<QCheckBox *>()
                  .size(),
              13);
}

} // namespace
