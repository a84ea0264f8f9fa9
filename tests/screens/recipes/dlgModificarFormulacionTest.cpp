/*
 * Tests the modal dialog where the quantities of a service's materials are entered for one order
 * line. Since exec() blocks, abrir queues the steps on a timer so that they run inside the
 * dialog's own event loop, and returns the dialog's result. The tests then check the stored
 * materials and the state of the order line. Materials are seeded by a separate call, so that one
 * test can open the dialog with none.
 */
#include "screens/recipes/dlgModificarFormulacion.h"

#include "PruebaBodega.h"

#include "controls/FlexGridReport.h"

#include "data/clsConnAdmin.h"

#include <QApplication>
#include <QTimer>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Salon mode: the service CORTE formulates TINTE (2 a unit) and CREMA (1); its line 7 waits.
class dlgModificarFormulacionTest : public PruebaBodega {
protected:
    void SetUp() override
    {
        PruebaBodega::SetUp();
        cfg().cfgModoFuncionamiento = 3;
        // The 'X' marks the line as waiting; saving clears it, so the tests read this column to
        // know whether a save took place.
        ConexionBD().comando("INSERT INTO COMANDAS (IdComanda, CodigoAB, NombreProducto, "
                             "Cantidad, ESTADOSERVER) VALUES (7, '40010001', 'CORTE', 1, 'X')");
    }
    // Must be called before abrir in tests that need the dialog to open. Empaque is the value
    // shown under "Referencia".
    void materiales()
    {
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, CostoEstimado, Empaque) "
            "VALUES ('20010001', 'TINTE', 'Materia Prima', 'Gramo', 50, 'T-1'), "
            "('20010002', 'CREMA', 'Materia Prima', 'Gramo', 20, 'C-9')");
        ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                             "('40010001', '20010001', 2, 'VARIABLE 1'), ('40010001', "
                             "'20010002', 1, 'VARIABLE 1')");
    }
    // Shows the dialog and, once it is up, runs the steps on it.
    int abrir(const std::function<void(dlgModificarFormulacion *)> &pasos)
    {
        // The product and the order line have to be set before exec(), which does not return until
        // the dialog closes.
        dlgModificarFormulacion dialogo;
        dialogo.CodigoProducto = QStringLiteral("40010001");
        dialogo.idcomanda = QStringLiteral("7");
        // Tied to the dialog: a dialog that never shows takes its steps away with it.
        QTimer::singleShot(0, &dialogo, [&] {
            // The steps run on the active modal widget only if it is this kind of dialog, so they
            // are skipped when something else, or nothing, is up.
            if (auto *d =
                    qobject_cast<dlgModificarFormulacion *>(QApplication::activeModalWidget())) {
                pasos(d);
            }
        });
        return dialogo.exec();
    }
};

// With no recipe rows the dialog is refused before it appears: the steps never run, abierto stays
// false and the result is Rejected.
TEST_F(dlgModificarFormulacionTest, SinMateriaPrimaSeAvisaYNoSeAbre)
{
    dialogos->expectMessage(Kind::Error);
    bool abierto = false;

    const int r = abrir([&](dlgModificarFormulacion *) { abierto = true; });

    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_FALSE(abierto);
    EXPECT_THAT(dialogos->texts(),
                ElementsAre("El producto no registra modificaciones para la formulacion"));
}

TEST_F(dlgModificarFormulacionTest, LoTecleadoSeGuardaAunqueElFiltroLoOculte)
{
    materiales();
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);

    // TINTE is given 1,5 and then hidden by filtering on CREMA before saving, so the save has to
    // go through the filtered rows too. The stored quantity is 1.5 x 2 a unit = 3.
    const int r = abrir([](dlgModificarFormulacion *d) {
        auto *g = d->findChild<FlexGridReport *>("msgFormulacion");
        ASSERT_EQ(g->rows(), 3);
        EXPECT_EQ(g->TextMatrix(1, "Nombre"), "TINTE");
        EXPECT_EQ(g->TextMatrix(1, "Referencia"), "T-1");
        EXPECT_EQ(g->TextMatrix(1, "Cantidad"), "0");
        EXPECT_EQ(g->TextMatrix(1, "Costo"), "50") << "the unit estimated cost";
        g->TextMatrix(1, "Cantidad", "1,5");
        g->Filtrar("CREMA", "Nombre");
        d->findChild<QWidget *>("cmdGrabar")->findChild<QAbstractButton *>("cmdGeneral")->click();
    });

    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS WHERE CODINSUMO = 20010001 AND "
                     "CANTIDAD = 3"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = 7 AND "
                     "COALESCE(ESTADOSERVER, '') = ''"),
              1);
    EXPECT_EQ(dialogos->texts().last(), "Datos almacenados correctamente");
}

// Visibility is noted inside the steps, before reject(); without that reject() the dialog would
// stay open and exec() would not return.
TEST_F(dlgModificarFormulacionTest, NoALaPreguntaNoGuardaYSigueAbierto)
{
    materiales();
    dialogos->answerQuestion(false);
    bool sigue = false;

    abrir([&](dlgModificarFormulacion *d) {
        d->findChild<QWidget *>("cmdGrabar")->findChild<QAbstractButton *>("cmdGeneral")->click();
        sigue = d->isVisible();
        d->reject();
    });

    EXPECT_TRUE(sigue);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ESTADOSERVER = 'X'"), 1);
}

} // namespace
