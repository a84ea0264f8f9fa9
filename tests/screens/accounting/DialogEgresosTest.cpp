/*
 * Drives the expense-concept dialog through its own widgets over a test database, checking both
 * what it shows and what it leaves in INVENTAR. Accepting a name puts the dialog in new mode or,
 * when the concept exists, in modify mode; a type and then an account bring out the save button,
 * and saving writes the row. The helpers follow that order, so a test calls nombre, tipo and
 * cuenta before it presses ButtonGrabar. The concept seeded in SetUp serves both as the row to
 * modify and as a witness that other rows stay untouched.
 */
#include "screens/accounting/DialogEgresos.h"

#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"
#include "support/ui/TocarPantalla.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class DialogEgresosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Seeded before the dialog is built, so whatever it reads on construction includes this
        // row. The distinctive 12, 3, 2 and 9 make an overwritten column show up in inventar().
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Tipo, Medida, "
                                 "CantidadMedida, Filtro, StockMin, StockMax) VALUES (511095001, "
                                 "'HONORARIOS', 'CAJA', 'GASTOS', 'PAQUETE', 12, 3, 2, 9)"),
            1);
        dialogo = std::make_unique<DialogEgresos>();
        dialogo->show();
    }
    void TearDown() override
    {
        // The dialog goes before the base tears down what the dialog may still be using.
        dialogo.reset();
        PruebaConBase::TearDown();
    }
    // The name must belong to an existing child, because visible() dereferences the result.
    QWidget *control(const QString &nombre) { return dialogo->findChild<QWidget *>(nombre); }
    bool visible(const QString &nombre) { return control(nombre)->isVisible(); }
    void pulsar(const QString &nombre)
    {
        dialogo->findChild<BtnGeneral *>(nombre)->findChild<QPushButton *>()->click();
    }
    void nombre(const QString &texto)
    {
        dialogo->findChild<TextSearch *>("txtNombre")->Text(texto);
        pulsar("ButtonAceptar");
    }
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is sent by
    // hand after the index changes.
    void tipo(const QString &texto)
    {
        auto *combo = dialogo->findChild<QComboBox *>("ComboTipoGasto");
        combo->setCurrentIndex(combo->findText(texto));
        emit combo->activated(combo->currentIndex());
    }
    QTableWidget *cuentas() { return dialogo->findChild<QTableWidget *>("listaCodigoContable"); }
    // A missing account ends this helper alone; the calling test carries on with the failure
    // recorded.
    void cuenta(const QString &codigo)
    {
        const auto encontradas = cuentas()->findItems(codigo, Qt::MatchExactly);
        ASSERT_FALSE(encontradas.isEmpty()) << codigo.toStdString();
        tocar::celda(cuentas(), encontradas.first()->row(), 0);
    }
    // COALESCE turns a null stock into 0, and the order by idrg lets the tests list the seeded row
    // before a new one.
    static QStringList inventar()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT Codigo, Nombre, Porcion, Tipo, Medida, "
            "CantidadMedida, Filtro, COALESCE(StockMin, 0), COALESCE(StockMax, 0) FROM "
            "INVENTAR WHERE Nombre NOT IN ('*', 'RECIBIR EFECTIVO', "
            "'ENTREGAR EFECTIVO') ORDER BY idrg");
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList v;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                v << rs.Fields(c).toString();
            }
            r << v.join('|');
        }
        return r;
    }

    std::unique_ptr<DialogEgresos> dialogo;
};

TEST_F(DialogEgresosTest, UnConceptoNuevoSeGuardaEnSuPrimeraAuxiliarConSuTipo)
{
    EXPECT_FALSE(visible("Frame"));
    nombre("papeleria");
    EXPECT_EQ(dialogo->modo(), QStringLiteral("Inventario"));
    EXPECT_EQ(dialogo->findChild<QLabel *>("LabelCinsumoSelec")->text(),
              QStringLiteral("PAPELERIA"));
    EXPECT_TRUE(visible("Frame"));
    EXPECT_FALSE(visible("ButtonGrabar")) << "nothing to save before an account";

    tipo("GASTOS");
    EXPECT_EQ(cuentas()->item(0, 0)->text(), QStringLiteral("5"));
    EXPECT_EQ(cuentas()->item(0, 0)->background().color(), QColor(255, 0, 255));
    // The four-digit 5195 is refused and the save button stays hidden; the six-digit 519505 below
    // is accepted.
    dialogos->expectMessage(Kind::Plain);
    cuenta("5195");
    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Debe seleccionar una sub-cuenta"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("Error en los datos"));
    EXPECT_FALSE(visible("ButtonGrabar"));

    cuenta("519505");
    EXPECT_EQ(dialogo->findChild<QLabel *>("LabelTip2")->text(), QStringLiteral("Codigo 519505"));
    dialogos->expectMessage(Kind::Plain);
    pulsar("ButtonGrabar");

    EXPECT_EQ(dialogos->shown().last().text, QStringLiteral("Regsitro de Inventario Correcto"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("Confirmacion de Registro"));
    // The new code is the chosen account plus a first suffix: 519505 and 001 give 519505001.
    EXPECT_THAT(inventar(), ElementsAre("511095001|HONORARIOS|CAJA|GASTOS|PAQUETE|12|3|2|9",
                                        "519505001|PAPELERIA|UNIDAD|GASTOS|UNIDAD|1|0|0|0"));
    EXPECT_EQ(dialogo->modo(), QStringLiteral("o"));
    EXPECT_FALSE(visible("Frame"));
    EXPECT_TRUE(visible("txtNombre"));
}

TEST_F(DialogEgresosTest, UnConceptoExistenteCambiaSoloSuCuentaYSuTipo)
{
    nombre("honorarios");
    EXPECT_EQ(dialogo->modo(), QStringLiteral("Modificando"));
    EXPECT_EQ(dialogo->findChild<QComboBox *>("ComboTipoGasto")->currentText(),
              QStringLiteral("GASTOS"));
    EXPECT_EQ(dialogo->findChild<QLabel *>("LabelTip2")->text(),
              QStringLiteral("GASTOS\r\nOPERACIONALES DE ADMINISTRACION\r\nHONORARIOS\r\n"
                             "OTROS\r\nHONORARIOS, FESTIVOS Y COMISIONES"));
    // The account already stored does not count as a choice; one must be picked again before
    // saving.
    EXPECT_FALSE(visible("ButtonGrabar"));

    tipo("ACTIVOS");
    cuenta("110510");
    pulsar("ButtonGrabar");

    // A single row proves an update in place: 110510 gives 110510001, and the other columns keep
    // their seeded values.
    EXPECT_THAT(inventar(), ElementsAre("110510001|HONORARIOS|CAJA|ACTIVOS|PAQUETE|12|3|2|9"));
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

TEST_F(DialogEgresosTest, UnaGrabacionFallidaNoConfirmaYConservaLaEleccion)
{
    // Armed after SetUp, so the seeded row is already in.
    fallaLaTabla("INVENTAR", "INSERT");
    nombre("PAPELERIA");
    tipo("GASTOS");
    cuenta("519505");
    dialogos->expectMessage(Kind::Plain); // the database's refusal
    pulsar("ButtonGrabar");

    EXPECT_EQ(dialogos->shown().size(), 1);
    EXPECT_NE(dialogos->shown().last().text, QStringLiteral("Regsitro de Inventario Correcto"));
    EXPECT_THAT(inventar(), ElementsAre("511095001|HONORARIOS|CAJA|GASTOS|PAQUETE|12|3|2|9"));
    // Mode and button stay as they were, so the operator can retry without entering anything
    // again.
    EXPECT_EQ(dialogo->modo(), QStringLiteral("Inventario"));
    EXPECT_TRUE(visible("ButtonGrabar"));
}

} // namespace
