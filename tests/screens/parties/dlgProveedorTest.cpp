/*
 * Covers the supplier dialog from opening to deletion: registering a new supplier, editing a known
 * one, turning a customer into a supplier, and refusing to delete a party with ledger movements. A
 * test inserts the parties it needs, sets idCliente when an existing one is to be opened, and only
 * then shows the dialog. It next presses a button and compares the recorded messages with what
 * DAO_Terceros reads back. Expected messages and answers are set up before the press, because the
 * click runs the whole operation.
 */
#include "screens/parties/dlgProveedor.h"

#include "parties/DAO_Terceros.h"

#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Seeds nothing of its own, so each test states the parties it depends on; the dialog is left
// unshown until a key can be assigned.
class dlgProveedorTest : public PruebaConBase {
protected:
    template <typename T> T *control(const QString &nombre)
    {
        T *c = dialogo.findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    void pulsar(const QString &nombre)
    {
        // Clicks the inner "cmdGeneral", since the named control is a wrapper around the real
        // button.
        control<QWidget>(nombre)->findChild<QAbstractButton *>("cmdGeneral")->click();
    }

    dlgProveedor dialogo;
};

TEST_F(dlgProveedorTest, UnProveedorNuevoSeRegistraConSuRegimenYSusTasas)
{
    dialogo.show();
    // There is nothing to delete while no stored supplier is open.
    EXPECT_FALSE(control<QWidget>("cmdEliminar")->isVisible());
    EXPECT_FALSE(control<QGroupBox>("frmImpuestos")->isVisible());
    control<TextSearch>("txtsNombre")->Text("Lacteos del Sur");
    control<TextSearch>("txtsDocumento")->Text("900777");
    control<QComboBox>("cboRegimen")->setCurrentText("comun");
    // An ASSERT, because the rates typed below make sense only once the tax frame is open.
    ASSERT_TRUE(control<QGroupBox>("frmImpuestos")->isVisible()) << "typed in any case";
    control<TextValidador>("txtRteFteP")->Text("3,5");
    control<TextValidador>("txtIcaP")->Text("9,66");
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdAceptar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro de informacion correcta"));
    const FichaTercero t = DAO_Terceros().getIdTerceroPorDocumento("900777");
    EXPECT_EQ(t.Nombre, "LACTEOS DEL SUR");
    EXPECT_TRUE(t.proveedor);
    // The regime is stored exactly as written, in lower case, so code that compares it must not
    // count on "Comun".
    EXPECT_EQ(t.regimen, "comun");
    // 3.5 is stored as a hundredth, 0.035, and 9.66 as a thousandth, 0.00966.
    EXPECT_DOUBLE_EQ(t.TasaRteFte, 0.035);
    EXPECT_DOUBLE_EQ(t.TasaIca, 0.00966);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

TEST_F(dlgProveedorTest, UnProveedorDelRegimenComunAbreConSusTasas)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, regimen, "
                         "TasaRteFte, proveedor) VALUES (41, '900123', 'ACME', 'Comun', 0.025, "
                         "TRUE)");
    // The key has to be set before show, which is when the party's data are expected to appear.
    dialogo.idCliente = 41;

    dialogo.show();

    EXPECT_TRUE(control<QGroupBox>("frmImpuestos")->isVisible());
    EXPECT_TRUE(control<QWidget>("cmdEliminar")->isVisible());
    EXPECT_EQ(control<TextValidador>("txtRteFteP")->Text(), "2,5");
    // Trimmed because the dialog may pad the name it shows with blanks.
    EXPECT_EQ(control<TextSearch>("txtsNombre")->Text().trimmed(), "ACME");
}

TEST_F(dlgProveedorTest, SinNombreNadaSeGuarda)
{
    dialogo.show();
    // The document is filled in, leaving the name as the one thing missing.
    control<TextSearch>("txtsDocumento")->Text("900777");
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdAceptar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Debe ingresar un nombre de proveedor"));
    // A lookup that finds nobody gives a record with key 0.
    EXPECT_EQ(DAO_Terceros().getIdTerceroPorDocumento("900777").idTercero, 0);
}

TEST_F(dlgProveedorTest, UnClienteElegidoPorNombreSeVuelveProveedorSinDuplicarse)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, cliente) VALUES "
                         "(60, '555', 'ANA RUIZ', TRUE)");
    dialogo.show();
    QStringList fila{"60", "555", "ANA RUIZ", "EXTERNO", "True", "False", "2"};
    emit control<TextSearch>("txtsNombre")->SelectOption(fila);
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdAceptar");

    // The message for a change, not for a new record, shows that the chosen key 60 was kept.
    EXPECT_THAT(dialogos->texts(), ElementsAre("Modificacion de informacion correcta"));
    const FichaTercero t = DAO_Terceros().getTercero(60);
    // The supplier mark is added to the customer mark, so one row now plays both parts.
    EXPECT_TRUE(t.proveedor);
    EXPECT_TRUE(t.cliente);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '555'"), 1);
}

TEST_F(dlgProveedorTest, UnProveedorConCuentasNoSeEliminaYElDialogoLoDice)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor) VALUES "
                         "(41, '900123', 'ACME', TRUE), (42, '900124', 'LIBRE', TRUE)");
    // The movement is already settled, and it still has to prevent the deletion.
    ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Estado) VALUES "
                         "(41, 'Cuenta Por Pagar', -250000, 'Cancelado')");
    dialogo.idCliente = 41;
    dialogo.show();
    // Answering yes makes sure that the refusal comes from the stored movement and not from the
    // user.
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdEliminar");

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("Esta seguro que desea eliminar a ACME   ",
                            "No es posible eliminar este tercero: tiene movimientos de cuentas "
                            "por pagar o por cobrar"));
    EXPECT_EQ(DAO_Terceros().getTercero(41).Nombre, "ACME");
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);

    // The counterpart: party 42 has no movements, so the same steps must delete it.
    dlgProveedor otro;
    otro.idCliente = 42;
    otro.show();
    dialogos->clear();
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);

    otro.findChild<QWidget *>("cmdEliminar")->findChild<QAbstractButton *>("cmdGeneral")->click();

    // The question is recorded as well, so the outcome is the last text and not the only one.
    EXPECT_EQ(dialogos->texts().last(), "Proveedor Eliminado");
    EXPECT_EQ(DAO_Terceros().getTercero(42).idTercero, 0);
}

TEST_F(dlgProveedorTest, UnaClaveQueYaNoExisteAbreComoProveedorNuevoYSalirLaOlvida)
{
    // No party has this key. The dialog must open empty, without the delete button, and no longer
    // hold the key after leaving.
    dialogo.idCliente = 999;

    dialogo.show();

    EXPECT_FALSE(control<QWidget>("cmdEliminar")->isVisible());
    EXPECT_TRUE(control<TextSearch>("txtsNombre")->Text().isEmpty());
    pulsar("CommandButton");
    EXPECT_EQ(dialogo.idCliente, 0);
}

} // namespace
