/*
 * Exercises the customer registration dialog: which names, documents and credit limits it accepts,
 * and when it may delete. idCliente decides the mode before show, with 0 for a new customer and a
 * stored key for an existing one; cmdGrabar and cmdEliminar then act on it. Results are checked
 * from both sides, in the messages recorded by dialogos and in the rows read through DAO_Terceros.
 * A refused operation must leave the table untouched and the dialog not accepted.
 */
#include "screens/parties/dlgRegistroCliente.h"

#include "parties/DAO_Terceros.h"

#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// DON JOSE PEREZ (70) is a customer with a credit limit; ACME (71) a supplier.
class dlgRegistroClienteTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("Donde Pepe");
        // The two parties differ in role and limit: 70 is used for editing and deleting, 71 for a
        // document that already belongs to a supplier.
        ConexionBD().comando(
            "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Telefono1, "
            "Direccion, Mail, cliente, proveedor, Cupo) VALUES "
            "(70, '7001', 'DON JOSE PEREZ', '777', 'CL 2', 'j@x', TRUE, FALSE, "
            "250000), (71, '900111', 'ACME', '555', 'CRA 1', 'a@x', FALSE, TRUE, 0)");
    }
    template <typename T> T *control(const QString &nombre)
    {
        T *c = dialogo.findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    void pulsar(const QString &nombre)
    {
        // The named control wraps the real button, so the click goes to its inner "cmdGeneral".
        control<QWidget>(nombre)->findChild<QAbstractButton *>("cmdGeneral")->click();
    }
    void escribir(const QString &nombre, const QString &documento)
    {
        // Types the texts without picking from a list, so the dialog receives no key along with
        // them.
        control<TextSearch>("TextNombre")->Text(nombre);
        control<TextSearch>("TextDocumento")->Text(documento);
    }

    dlgRegistroCliente dialogo;
};

TEST_F(dlgRegistroClienteTest, ElNombreNecesitaTresPalabrasSeparadasPorUnBlanco)
{
    struct Caso {
        const char *nombre;
        bool aceptado;
    };
    // Outer blanks are ignored, so the second name still has two words. Inside the name each
    // single blank separates: "JUAN  PEREZ" splits into JUAN, an empty word and PEREZ, which makes
    // three.
    const Caso casos[] = {
        {"JUAN PEREZ", false},
        {"  JUAN PEREZ  ", false},
        {"JUAN  PEREZ", true}, // two blanks in a row count as a word
        {"JUAN CARLOS PEREZ", true},
    };
    // Raised before each use, giving 8001 to 8004, so no case can match a party registered by an
    // earlier one.
    int documento = 8000;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dlgRegistroCliente d;
        d.idCliente = 0;
        d.show();
        d.findChild<TextSearch *>("TextNombre")->Text(QString::fromLatin1(c.nombre));
        d.findChild<TextSearch *>("TextDocumento")->Text(QString::number(++documento));
        // Texts recorded for the previous case must go, because the comparison below expects
        // exactly one.
        dialogos->clear();
        dialogos->expectMessage(c.aceptado ? Kind::Information : Kind::Error);

        d.findChild<QWidget *>("cmdGrabar")->findChild<QAbstractButton *>("cmdGeneral")->click();

        EXPECT_THAT(dialogos->texts(),
                    ElementsAre(c.aceptado ? "Registro de informacion correcta"
                                           : "El nombre debe tener minimo 3 palabras"));
        // After a refusal the lookup finds nobody and its customer mark is false, so one
        // comparison serves both outcomes.
        EXPECT_EQ(DAO_Terceros().getIdTerceroPorDocumento(QString::number(documento)).cliente,
                  c.aceptado);
        EXPECT_EQ(d.result(), c.aceptado ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_F(dlgRegistroClienteTest, UnClienteNuevoQuedaRegistradoComoClienteSinPoderseEliminar)
{
    // The option is switched on before show so that a limit can be entered.
    cfg().cfgCupoCrediticioClientes = true;
    dialogo.idCliente = 0;
    dialogo.show();
    // Deleting makes no sense before the customer is stored.
    EXPECT_FALSE(control<QWidget>("cmdEliminar")->isEnabled());
    escribir("maria isabel lopez", "52999");
    control<QLineEdit>("TextTelefono1")->setText("3001234567");
    control<TextValidador>("txtCupo")->Text("1500000");
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro de informacion correcta"));
    const FichaTercero t = DAO_Terceros().getIdTerceroPorDocumento("52999");
    // Typed in lower case, stored in capitals.
    EXPECT_EQ(t.Nombre, "MARIA ISABEL LOPEZ");
    EXPECT_EQ(t.Telefono1, "3001234567");
    EXPECT_TRUE(t.cliente);
    EXPECT_FLOAT_EQ(t.Cupo, 1500000);
    // The dialog hands the caller the key that the new row received.
    EXPECT_EQ(dialogo.idCliente, t.idTercero);
}

TEST_F(dlgRegistroClienteTest, UnDocumentoYaRegistradoTomaEseTerceroEnVezDeUnGemelo)
{
    dialogo.idCliente = 0;
    dialogo.show();
    // The name has nothing in common with the other party's and fulfils the three-word rule; the
    // document is what leads to row 71.
    escribir("ACME DE COLOMBIA SAS", "900111");
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Modificacion de informacion correcta"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '900111'"), 1);
    const FichaTercero t = DAO_Terceros().getTercero(71);
    // The existing row takes the newly typed name, so registering a known document also renames
    // its party.
    EXPECT_EQ(t.Nombre, "ACME DE COLOMBIA SAS");
    EXPECT_TRUE(t.cliente);
    EXPECT_TRUE(t.proveedor) << "the supplier becomes a customer as well";
}

TEST_F(dlgRegistroClienteTest, ElCupoSinLaOpcionSeMuestraYSeGuardaComoEstaba)
{
    cfg().cfgCupoCrediticioClientes = false;
    dialogo.idCliente = 70;
    dialogo.show();
    // Without the option the limit can be read but not edited.
    EXPECT_FALSE(control<TextValidador>("txtCupo")->Enabled());
    EXPECT_EQ(control<TextValidador>("txtCupo")->Text(), "250000");
    // The name comes out of the table with three blanks added, and saving it again must not be
    // hindered by them.
    EXPECT_EQ(control<TextSearch>("TextNombre")->Text(), "DON JOSE PEREZ   ");
    control<QLineEdit>("TextTelefono1")->setText("888");
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdGrabar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Modificacion de informacion correcta"));
    const FichaTercero t = DAO_Terceros().getTercero(70);
    EXPECT_EQ(t.Telefono1, "888");
    // Only the phone was changed; a save that skipped the disabled field or read it as zero would
    // lose the 250000.
    EXPECT_FLOAT_EQ(t.Cupo, 250000);
    EXPECT_TRUE(t.cliente);
}

TEST_F(dlgRegistroClienteTest, LoQueNoSePuedeGuardarDejaElDialogoAbierto)
{
    struct Caso {
        const char *nombre;
        const char *documento;
        const char *cupo;
        const char *mensaje;
    };
    // The name has its three words in both cases, so the message can come only from the document
    // or the limit. A blank document counts as missing, and a limit in words is not a number.
    const Caso casos[] = {
        {"ANA MARIA ROJAS", "   ", "", "El valor del documento no puede ser nulo"},
        {"ANA MARIA ROJAS", "52100", "cien mil", "El cupo de creditos debe ser un numero"},
    };
    // The limit is typed by the test, so the option that enables the field has to be on.
    cfg().cfgCupoCrediticioClientes = true;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        dlgRegistroCliente d;
        d.show();
        d.findChild<TextSearch *>("TextNombre")->Text(QString::fromLatin1(c.nombre));
        d.findChild<TextSearch *>("TextDocumento")->Text(QString::fromLatin1(c.documento));
        d.findChild<TextValidador *>("txtCupo")->Text(QString::fromLatin1(c.cupo));
        dialogos->clear();
        dialogos->expectMessage(Kind::Error);

        d.findChild<QWidget *>("cmdGrabar")->findChild<QAbstractButton *>("cmdGeneral")->click();

        EXPECT_THAT(dialogos->texts(), ElementsAre(c.mensaje));
        // Counted by name, since the first case has no usable document to look for.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE Nombre = 'ANA MARIA ROJAS'"), 0);
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
}

TEST_F(dlgRegistroClienteTest, UnClienteConVentasNoSeEliminaYElDialogoLoDice)
{
    // The sale points to the customer by key in its Tercero column, written here as text.
    ConexionBD().comando("INSERT INTO CONGEN (NombreProducto, concepto, Tercero) VALUES "
                         "('CAFE', 'Ventas', '70')");
    dialogo.idCliente = 70;
    dialogo.show();
    // With the deletion confirmed, what stops it can only be the recorded sale.
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Error);

    pulsar("cmdEliminar");

    // The order matters: the question is asked first, and the refusal follows the user's yes.
    EXPECT_THAT(dialogos->texts(),
                ElementsAre("Desea Eliminar el tercero",
                            "No es posible eliminar este tercero: tiene ventas o movimientos de "
                            "caja registrados a su nombre"));
    EXPECT_EQ(DAO_Terceros().getTercero(70).Nombre, "DON JOSE PEREZ");
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
}

TEST_F(dlgRegistroClienteTest, EliminarPreguntaYBorra)
{
    dialogo.idCliente = 70;
    dialogo.show();
    // Answering no must keep the row, and the same open dialog must still be able to delete it on
    // the second press.
    dialogos->answerQuestion(false);

    pulsar("cmdEliminar");

    EXPECT_EQ(DAO_Terceros().getTercero(70).idTercero, 70);
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);

    pulsar("cmdEliminar");

    // Earlier questions may be on record too, so just the last text is compared.
    EXPECT_EQ(dialogos->texts().last(), "Registro Eliminado");
    // Key 0 in the record read back means that the row is gone; the dialog then ends as accepted.
    EXPECT_EQ(DAO_Terceros().getTercero(70).idTercero, 0);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

} // namespace
