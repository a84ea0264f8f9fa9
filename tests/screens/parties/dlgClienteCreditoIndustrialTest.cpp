/*
 * Drives the customer dialog through its child widgets, found by object name, and compares three
 * results: what the widgets show, what the dialog's public fields hand back, and what DAO_Terceros
 * then reads from the database. A test either picks a known party with elegir or types the texts
 * by hand, then presses a button with pulsar. The main rules covered are the conversion of tax
 * rates between screen and table, the reuse of a party whose document is known, and the reset of
 * the choice on leaving or reopening.
 */
#include "screens/parties/dlgClienteCreditoIndustrial.h"

#include "parties/DAO_Terceros.h"

#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// ACME (61) is a business of the common regime with its rates; DON JOSE (62) a plain customer.
class dlgClienteCreditoIndustrialTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ConexionBD().comando(
            "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Telefono1, Direccion, Ciudad, "
            "regimen, TasaRteFte, TasaIca, proveedor, cliente) VALUES "
            "(61, '900111', 'ACME', '555', 'CRA 1', 'CALI', 'Comun', 0.025, 0.00966, TRUE, FALSE), "
            "(62, '7001', 'DON JOSE', '777', 'CL 2', 'No Definido', 'Simplificado', 0, 0, FALSE, "
            "TRUE)");
        // Shown after the rows exist. The dialog itself is older than they are, since a fixture's
        // members are constructed before SetUp runs.
        dialogo.show();
    }
    template <typename T> T *control(const QString &nombre)
    {
        T *c = dialogo.findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    void pulsar(const QString &nombre)
    {
        // The named control is a wrapper; the button that reacts to a click is its inner child
        // "cmdGeneral".
        control<QWidget>(nombre)->findChild<QAbstractButton *>("cmdGeneral")->click();
    }
    void elegir(const QString &caja, const QString &id)
    {
        // Apart from the key, the columns are left blank, so whatever the dialog shows afterwards
        // must have been looked up by that key.
        QStringList fila{id, QString(), QString(), QString(), QString(), QString(), QString()};
        emit control<TextSearch>(caja)->SelectOption(fila);
    }

    dlgClienteCreditoIndustrial dialogo;
};

TEST_F(dlgClienteCreditoIndustrialTest, UnClienteElegidoMuestraSuRegimenYSusTasas)
{
    EXPECT_FALSE(control<QGroupBox>("frmImpuestos")->isVisible());

    elegir("txtDocumento", "61");

    // The texts of a chosen party are expected with two trailing blanks, so the comparison must
    // keep them.
    EXPECT_EQ(control<TextSearch>("txtDocumento")->Text(), "900111  ");
    EXPECT_EQ(control<TextSearch>("txtNombre")->Text(), "ACME  ");
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "CALI");
    EXPECT_TRUE(control<QCheckBox>("chkComun")->isChecked());
    EXPECT_TRUE(control<QGroupBox>("frmImpuestos")->isVisible());
    // The two rates use different scales: 0.025 x 100 shows as "2,5" and 0.00966 x 1000 as "9,66",
    // both with a decimal comma.
    EXPECT_EQ(control<TextValidador>("txtRteFteP")->Text(), "2,5");
    EXPECT_EQ(control<TextValidador>("txtIcaP")->Text(), "9,66");
    EXPECT_EQ(dialogo.idCliente, 61);
}

TEST_F(dlgClienteCreditoIndustrialTest, CambiarElTelefonoDelElegidoLoGuardaYLoDevuelve)
{
    elegir("txtNombre", "61");
    control<QLineEdit>("TextTelefono")->setText("3109998877");
    control<QLineEdit>("Text1")->setText("PALMIRA");
    control<TextValidador>("txtRteFteP")->Text("3,5");

    pulsar("cmdAceptar");

    EXPECT_TRUE(dialogos->texts().isEmpty());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.idCliente, 61);
    // The field hands back the screen text with its trailing blanks, while the stored name checked
    // below has none.
    EXPECT_EQ(dialogo.Nombre, "ACME  ");
    EXPECT_DOUBLE_EQ(dialogo.valorRteFteP, 3.5);
    EXPECT_DOUBLE_EQ(dialogo.valorICAP, 9.66);
    const FichaTercero t = DAO_Terceros().getTercero(61);
    EXPECT_EQ(t.Telefono1, "3109998877");
    EXPECT_EQ(t.Ciudad, "PALMIRA");
    EXPECT_EQ(t.Nombre, "ACME");
    // ACME was seeded as a supplier only; accepting it here adds the customer mark and must not
    // clear the supplier one.
    EXPECT_TRUE(t.cliente);
    EXPECT_TRUE(t.proveedor);
    // 3.5 typed on screen is divided by 100 for the table. The untouched rate has to survive the
    // trip to 9.66 and back to 0.00966 unchanged.
    EXPECT_DOUBLE_EQ(t.TasaRteFte, 0.035);
    EXPECT_DOUBLE_EQ(t.TasaIca, 0.00966);
}

TEST_F(dlgClienteCreditoIndustrialTest, UnClienteNuevoSeRegistraConSuRegimen)
{
    struct Caso {
        const char *documento;
        bool comun;
        const char *regimen;
        double rteFte;
    };
    for (const Caso &c :
         {Caso{"800100", true, "Comun", 0.04}, Caso{"800200", false, "Simplificado", 0.0}}) {
        SCOPED_TRACE(c.documento);
        // A fresh dialog for each case keeps the key and the tax fields of the first from reaching
        // the second.
        dlgClienteCreditoIndustrial d;
        d.show();
        d.findChild<TextSearch *>("txtDocumento")->Text(QString::fromLatin1(c.documento));
        d.findChild<TextSearch *>("txtNombre")->Text("Industrias del Valle");
        d.findChild<QLineEdit *>("Text1")->setText("YUMBO");
        d.findChild<QCheckBox *>("chkComun")->setChecked(c.comun);
        // The simplified case types no rate and expects 0; in the common case 4 becomes 0.04.
        if (c.comun) {
            d.findChild<TextValidador *>("txtRteFteP")->Text("4");
        }

        d.findChild<QWidget *>("cmdAceptar")->findChild<QAbstractButton *>("cmdGeneral")->click();

        const FichaTercero t =
            DAO_Terceros().getIdTerceroPorDocumento(QString::fromLatin1(c.documento));
        EXPECT_GT(t.idTercero, 0);
        EXPECT_EQ(d.idCliente, t.idTercero);
        // The caller gets the name as typed, whereas the table holds it in capitals.
        EXPECT_EQ(d.Nombre, "Industrias del Valle");
        EXPECT_EQ(t.Nombre, "INDUSTRIAS DEL VALLE");
        EXPECT_EQ(t.Ciudad, "YUMBO");
        EXPECT_EQ(t.regimen, QString::fromLatin1(c.regimen));
        EXPECT_TRUE(t.cliente);
        EXPECT_DOUBLE_EQ(t.TasaRteFte, c.rteFte);
    }
}

TEST_F(dlgClienteCreditoIndustrialTest, UnDocumentoYaRegistradoTomaEseTercero)
{
    // Nothing is picked from the list here, so the document alone must lead to party 62, whose
    // phone is then updated instead of a second row being added.
    control<TextSearch>("txtDocumento")->Text("7001");
    control<TextSearch>("txtNombre")->Text("DON JOSE");
    control<QLineEdit>("TextTelefono")->setText("600");

    pulsar("cmdAceptar");

    EXPECT_EQ(dialogo.idCliente, 62);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '7001'"), 1);
    EXPECT_EQ(DAO_Terceros().getTercero(62).Telefono1, "600");
}

TEST_F(dlgClienteCreditoIndustrialTest, LosDosCamposObligatorios)
{
    struct Caso {
        const char *documento;
        const char *nombre;
        const char *mensaje;
    };
    // Each case breaks one rule and satisfies the other; a text made up of blanks counts as
    // missing.
    const Caso casos[] = {
        {"800300", "   ", "Debe escribir un nombre para el cliente"},
        {"  ", "ANA RUIZ", "Debe escribir un documento para el cliente"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        control<TextSearch>("txtDocumento")->Text(QString::fromLatin1(c.documento));
        control<TextSearch>("txtNombre")->Text(QString::fromLatin1(c.nombre));
        dialogos->clear();
        dialogos->expectMessage(Kind::Error);

        pulsar("cmdAceptar");

        EXPECT_THAT(dialogos->texts(), ElementsAre(c.mensaje));
        EXPECT_EQ(dialogo.idCliente, 0);
        // Rejected is also the initial result of a QDialog, so this proves that the dialog was not
        // accepted, not that it was closed.
        EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    }
}

TEST_F(dlgClienteCreditoIndustrialTest, SalirNoEntregaClienteYAbrirDeNuevoEmpiezaSinElegido)
{
    elegir("txtNombre", "62");

    pulsar("cmdCerrar");

    EXPECT_EQ(dialogo.idCliente, 0);
    EXPECT_EQ(DAO_Terceros().getTercero(62).Telefono1, "777");

    elegir("txtNombre", "61");
    // Showing the dialog again must drop the party picked just before: the key returns to 0, the
    // phone empties and the tax frame hides, although 61 is of the common regime.
    dialogo.show();

    EXPECT_EQ(dialogo.idCliente, 0);
    EXPECT_TRUE(control<QLineEdit>("TextTelefono")->text().isEmpty());
    EXPECT_FALSE(control<QGroupBox>("frmImpuestos")->isVisible());
}

} // namespace
