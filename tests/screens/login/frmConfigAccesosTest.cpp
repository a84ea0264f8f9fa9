/*
 * Drives the access-profile screen against the test database: a profile is loaded into the table,
 * cells are touched to flip marks between "Si" and "No", and the modify or create button is
 * pressed. Results are checked on both sides, in the marks on screen and in the links counted in
 * the database. The fixture keeps raw pointers to the table and the combo box, which belong to the
 * form and live only as long as it does. Answers and expected messages are queued on dialogos
 * before the click that brings them up.
 */
#include "screens/login/frmConfigAccesos.h"

#include "controls/BtnGeneral.h"
#include "login/DAO_Accesos.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/ui/TocarPantalla.h"

#include <QComboBox>
#include <QTableWidget>

using Kind = MessagePresenter::Kind;

namespace {

class frmConfigAccesosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        form = std::make_unique<frmConfigAccesos>();
        form->show();
        tabla = form->findChild<QTableWidget *>(QStringLiteral("msgFunciones"));
        combo = form->findChild<QComboBox *>(QStringLiteral("cmbAccesos"));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null table.
        ASSERT_NE(tabla, nullptr);
    }

    // COUNT(*) returns one row even when nothing matches, so a profile without links gives 0
    // rather than an empty result.
    static int enlaces(const QString &acceso)
    {
        return int(ConexionBD()
                       .Query(QStringLiteral("SELECT COUNT(*) FROM \"acceso-funcion\" WHERE "
                                             "ACCESO = ?"),
                              {acceso})
                       .Fields(0)
                       .toLongLong());
    }

    // Expected link counts are measured against this number, not a constant, so the tests keep
    // working when the set of active functions changes.
    static int activas()
    {
        return int(ConexionBD()
                       .Query(QStringLiteral("SELECT COUNT(*) FROM FUNCIONES WHERE Activa = TRUE"))
                       .Fields(0)
                       .toLongLong());
    }

    // Choosing the name does not load the profile by itself here; the Click of cmdCargar does. The
    // signal is emitted directly, without a simulated press.
    void cargar(const QString &acceso)
    {
        combo->setCurrentIndex(combo->findText(acceso));
        emit form->findChild<BtnGeneral *>(QStringLiteral("cmdCargar"))->Click();
    }

    // The row must exist, because item() returns null outside the table; a -1 from fila() cannot
    // be passed on.
    QString marca(int fila) { return tabla->item(fila, 3)->text(); }

    // The row of a function by its name.
    int fila(const QString &funcion)
    {
        for (int f = 0; f < tabla->rowCount(); ++f) {
            // Column 0 holds "0" on entity headings, so a heading whose text equals a function's
            // name is passed over.
            if (tabla->item(f, 2)->text() == funcion && tabla->item(f, 0)->text() != "0") {
                return f;
            }
        }
        return -1;
    }

    std::unique_ptr<frmConfigAccesos> form;
    QTableWidget *tabla = nullptr;
    QComboBox *combo = nullptr;
};

TEST_F(frmConfigAccesosTest, AlAbrirTodoEstaApagadoYModificarNoGuardaNada)
{
    EXPECT_EQ(combo->currentText(), QStringLiteral("-- Seleccione Uno --"));
    // Strictly greater, because the headings take up rows besides those of the active functions.
    ASSERT_GT(tabla->rowCount(), activas());
    EXPECT_EQ(tabla->item(0, 0)->text(), QStringLiteral("0")); // an entity heading first
    for (int f = 0; f < tabla->rowCount(); ++f) {
        if (tabla->item(f, 0)->text() != QStringLiteral("0")) {
            EXPECT_EQ(marca(f), QStringLiteral("No")) << "row " << f;
        }
    }
    // Counted before the click, so the check below compares with whatever the profile really had.
    const int maestro = enlaces(QStringLiteral("MAESTRO"));

    emit form->findChild<BtnGeneral *>(QStringLiteral("cmdModificar"))->Click();

    EXPECT_EQ(enlaces(QStringLiteral("MAESTRO")), maestro);
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

TEST_F(frmConfigAccesosTest, UnPerfilCargadoSeCambiaYSeGuardaEnteroYLaPantallaVuelveAlInicio)
{
    cargar(QStringLiteral("MAESTRO"));
    EXPECT_EQ(form->accesoActual(), QStringLiteral("MAESTRO"));
    const int f = fila(QStringLiteral("Registrar Accesos"));
    ASSERT_GE(f, 0);
    EXPECT_EQ(marca(f), QStringLiteral("Si"));
    EXPECT_EQ(tabla->item(f, 2)->background().color(), QColor(128, 255, 128));
    // Touching the name in column 2 flips the mark in column 3 and the row's colour, green for
    // "Si" and red for "No".
    tocar::celda(tabla, f, 2);
    EXPECT_EQ(marca(f), QStringLiteral("No"));
    EXPECT_EQ(tabla->item(f, 2)->background().color(), QColor(255, 128, 128));
    dialogos->expectMessage(Kind::Information);

    emit form->findChild<BtnGeneral *>(QStringLiteral("cmdModificar"))->Click();

    EXPECT_EQ(dialogos->texts(), QStringList{"Registro Correcto"});
    // One function was switched off in a profile that had them all, so the saved profile holds
    // exactly one link fewer than the active functions.
    EXPECT_EQ(enlaces(QStringLiteral("MAESTRO")), activas() - 1);
    EXPECT_TRUE(form->accesoActual().isEmpty());
    EXPECT_EQ(combo->currentText(), QStringLiteral("-- Seleccione Uno --"));
    // This function was not touched and was on in MAESTRO, so a "No" here shows that the table
    // went back to its opening state.
    EXPECT_EQ(marca(fila(QStringLiteral("Modificar Accesos"))), QStringLiteral("No"));
}

TEST_F(frmConfigAccesosTest, TocarUnaEntidadInvierteCadaUnaDeSusFunciones)
{
    cargar(QStringLiteral("MAESTRO"));
    const int uno = fila(QStringLiteral("Modificar Accesos"));
    tocar::celda(tabla, uno, 2); // now mixed: one "No", the rest "Si"
    // Climbs from the function to the nearest heading above it. The loop ends because the table
    // starts with a heading in row 0.
    int encabezado = uno;
    while (tabla->item(encabezado, 0)->text() != QStringLiteral("0")) {
        --encabezado;
    }

    tocar::celda(tabla, encabezado, 2);

    // Each function is flipped on its own: the one that was "No" becomes "Si" while its neighbour
    // goes from "Si" to "No". Setting the whole entity to one value would fail one of the two
    // checks.
    EXPECT_EQ(marca(uno), QStringLiteral("Si"));
    EXPECT_EQ(marca(fila(QStringLiteral("Registrar Accesos"))), QStringLiteral("No"));
}

TEST_F(frmConfigAccesosTest, CrearNuevoCopiaLoMostradoYUnNombreTomadoNoTocaNada)
{
    cargar(QStringLiteral("MAESTRO"));
    tocar::celda(tabla, fila(QStringLiteral("Registrar Accesos")), 2);
    // The name is typed in mixed case and is looked up below as "CAJERO2", the upper-case form in
    // which it is stored.
    dialogos->answerText(QStringLiteral("Cajero2"));
    dialogos->expectMessage(Kind::Information);
    emit form->findChild<BtnGeneral *>(QStringLiteral("cmdGuardar"))->Click();
    EXPECT_EQ(dialogos->shown().value(0).text, QStringLiteral("Nombre del nuevo acceso"));
    EXPECT_TRUE(DAO_Accesos().getAccesos().contains(QStringLiteral("CAJERO2")));
    EXPECT_EQ(enlaces(QStringLiteral("CAJERO2")), activas() - 1);

    dialogos->clear();
    cargar(QStringLiteral("MAESTRO"));
    tocar::celda(tabla, fila(QStringLiteral("Modificar Accesos")), 2);
    // In upper case this is the existing MAESTRO, so the insert collides and two messages follow,
    // the database's and the screen's own.
    dialogos->answerText(QStringLiteral("maestro"));
    dialogos->expectMessage(Kind::Plain); // the database refuses the name
    dialogos->expectMessage(Kind::Error);
    emit form->findChild<BtnGeneral *>(QStringLiteral("cmdGuardar"))->Click();

    EXPECT_EQ(dialogos->texts().last(), QStringLiteral("Error en el Registro"));
    // The screen had one function off when the creation failed, yet MAESTRO still has every link:
    // neither the refused copy nor the earlier one altered the source profile.
    EXPECT_EQ(enlaces(QStringLiteral("MAESTRO")), activas());
    EXPECT_EQ(DAO_Accesos().getAccesos().count(QStringLiteral("MAESTRO")), 1);

    dialogos->clear();
    const qsizetype perfiles = DAO_Accesos().getAccesos().size();
    // An empty optional is the answer of a user who cancels the prompt, as opposed to one who
    // enters a text.
    dialogos->answerText(std::nullopt);
    emit form->findChild<BtnGeneral *>(QStringLiteral("cmdGuardar"))->Click();
    EXPECT_EQ(DAO_Accesos().getAccesos().size(), perfiles) << "no name, no profile";
}

} // namespace
