/*
 * Drives the options window through its controls, as a user would, then compares what they show
 * with what table XX0100 holds when read back through its DAO. Each test starts from the rows
 * SetUp writes, and the tests that apply look at both sides: whether the window closed and what
 * was stored. A message has to be announced to dialogos before the button that raises it is
 * pressed.
 */
#include "screens/recipes/frmOpcionesBodega.h"

#include "PruebaBodega.h"

#include "controls/modTabla.h"

#include "data/DAO_XX0100.h"
#include "data/clsConnAdmin.h"

#include "support/ui/TocarPantalla.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Lists 1 COCINA, 2 BAR and 4 LICORES (3 was emptied some day), the remission counter at 41.
class frmOpcionesBodegaTest : public PruebaBodega {
protected:
    void SetUp() override
    {
        PruebaBodega::SetUp();
        // Clearing these names first makes the inserted rows the only ones, so the expected lists
        // don't depend on what the table held before.
        ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%' OR NOMBRE = "
                             "'Numero de Remision'");
        ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', "
                             "'COCINA'), ('Inventario2', 'BAR'), ('Inventario4', 'LICORES'), "
                             "('Numero de Remision', '41')");
        // The form is a member, constructed before SetUp runs, so only what it reads from here on
        // can see the rows above.
        form.show();
        grilla = control<QTableWidget>(&form, "msgTipoInv");
    }
    QString celda(int fila) const { return modTabla::Texto(grilla, fila, 1); }

    frmOpcionesBodega form;
    QTableWidget *grilla = nullptr;
};

TEST_F(frmOpcionesBodegaTest, CadaListaSeMuestraEnLaFilaDeSuNumero)
{
    // Row 0 is the header, so in modTabla's count a list's row index equals its number.
    EXPECT_EQ(modTabla::Filas(grilla), 102) << "the header and lists 1 to 101";
    EXPECT_EQ(modTabla::Texto(grilla, 101, 0), "101");
    // List 3 has no record, and its row stays blank instead of LICORES moving up.
    EXPECT_THAT((QStringList{celda(1), celda(2), celda(3), celda(4)}),
                ElementsAre("COCINA", "BAR", "", "LICORES"));
    EXPECT_EQ(control<QLineEdit>(&form, "txtNumeroRemision")->text(), "41");
    EXPECT_EQ(control<QLineEdit>(&form, "txtNumeroRecibo")->text(), "0");
}

TEST_F(frmOpcionesBodegaTest, UnNombreTecleadoConEnterSeGuardaEnMayusculasYLaVentanaSeCierra)
{
    // The widget's own rows leave the header out: row 1 here is row 2 for modTabla, hence BAR.
    tocar::celda(grilla, 1, 1);
    auto *editor = control<QLineEdit>(&form, "TxtInventario");
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->selectedText(), "BAR");
    editor->setText(QStringLiteral("vinos"));
    emit editor->returnPressed();
    tocar::celda(grilla, 2, 1);
    editor->setText(QStringLiteral("sin enter"));
    control<QCheckBox>(&form, "chkCierreSaldoNegativo")->setChecked(true);
    dialogos->expectMessage(Kind::Information);

    pulsar(&form, "ButtonAplicar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro correcto"));
    EXPECT_FALSE(form.isVisible());
    const QMap<qint64, QString> listas = DAO_XX0100().getListasInventarioPorNumero();
    EXPECT_THAT(listas.keys(), ElementsAre(1, 2, 4)) << "text left without Enter is not written";
    EXPECT_EQ(listas.value(2), "VINOS");
    EXPECT_EQ(DAO_XX0100().ObtenerVariable("Cierre Saldo Negativo"), "1");
    EXPECT_EQ(DAO_XX0100().ObtenerVariable("Numero de Remision"), "41");
}

TEST_F(frmOpcionesBodegaTest, UnConsecutivoQueNoEsNumeroNoGuardaNiCierra)
{
    // The checkbox is changed too, so the last check can show that one bad counter holds back the
    // other options.
    control<QLineEdit>(&form, "txtNumeroRecibo")->setText(QStringLiteral("9a"));
    control<QCheckBox>(&form, "chkCierreSaldoNegativo")->setChecked(true);
    dialogos->expectMessage(Kind::Error);

    pulsar(&form, "ButtonAplicar");

    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(control<QLineEdit>(&form, "txtNumeroRecibo")->text(), "9a");
    EXPECT_NE(DAO_XX0100().ObtenerVariable("Cierre Saldo Negativo"), "1");
}

} // namespace
