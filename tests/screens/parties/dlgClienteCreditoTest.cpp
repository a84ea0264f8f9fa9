/*
 * Checks the dialog that names the customer of a credit sale. Each run goes through abrir, then a
 * choice from the list or typed texts, then OKButton, after which the key, name and payment date
 * are read from the dialog's public fields and the party from the database. One fixture serves the
 * plain tests and the parameterised suite of refusals. Several tests reopen the same dialog
 * object, so whatever a previous run left in it must not leak into the next.
 */
#include "screens/parties/dlgClienteCredito.h"

#include "parties/DAO_Terceros.h"

#include "controls/TextSearch.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// ACME (61) is a supplier with a credit limit; DON JOSE (62) a customer.
class dlgClienteCreditoTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("Donde Pepe");
        // This date is also the payment date expected when the user has no field to enter one.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Telefono1, "
                             "Direccion, proveedor, cliente, Cupo) VALUES (61, '900111', 'ACME', "
                             "'555', 'CRA 1', TRUE, FALSE, 200000), (62, '7001', 'DON JOSE', "
                             "'777', 'CL 2', FALSE, TRUE, 0)");
    }
    void abrir()
    {
        // Cargar comes before show on each opening, including when a test reopens the same dialog.
        dialogo.Cargar();
        dialogo.show();
    }
    template <typename T> T *control(const QString &nombre)
    {
        T *c = dialogo.findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    void elegir(const QString &id)
    {
        // The row carries nothing but the key, so the document, name and phone must come from the
        // database.
        QStringList fila{id};
        emit control<TextSearch>("TextNombre")->SelectOption(fila);
    }

    dlgClienteCredito dialogo;
};

TEST_F(dlgClienteCreditoTest, UnProveedorElegidoQuedaTambienClienteConSuCupoYSuNuevoTelefono)
{
    // Set before abrir; without this option the next test finds the date field hidden.
    cfg().cfgFechaPagoCreditoVentas = true;
    abrir();
    elegir("61");
    EXPECT_EQ(control<TextSearch>("TextDocumento")->Text(), "900111  ");
    control<QLineEdit>("TextTelefono")->setText("3009998877");
    control<QDateEdit>("dtpFechaPago")->setDate(QDate(2024, 3, 20));

    control<QPushButton>("OKButton")->click();

    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.idTercero, 61);
    // As chosen from the list, the name comes back with two trailing blanks.
    EXPECT_EQ(dialogo.NombreCliente, "ACME  ");
    EXPECT_EQ(dialogo.fechaPago, "2024-03-20");
    const FichaTercero t = DAO_Terceros().getTercero(61);
    EXPECT_EQ(t.Telefono1, "3009998877");
    // The supplier gains the customer mark and keeps its own, and saving a new phone must leave
    // the limit of 200000 as it was.
    EXPECT_TRUE(t.cliente);
    EXPECT_TRUE(t.proveedor);
    EXPECT_FLOAT_EQ(t.Cupo, 200000);
}

TEST_F(dlgClienteCreditoTest, SinFechaDePagoLaFechaSeOcultaYVaLaDelDiaDeTrabajo)
{
    abrir();
    EXPECT_FALSE(control<QDateEdit>("dtpFechaPago")->isVisible());
    elegir("62");

    control<QPushButton>("OKButton")->click();

    EXPECT_EQ(dialogo.idTercero, 62);
    // With no date to enter, the working date is handed back in the same year-month-day form as a
    // chosen one.
    EXPECT_EQ(dialogo.fechaPago, "2024-03-05");
}

TEST_F(dlgClienteCreditoTest, UnClienteNuevoSeRegistraYUnoConDocumentoConocidoNoSeDuplica)
{
    abrir();
    control<TextSearch>("TextDocumento")->Text("555444");
    control<TextSearch>("TextNombre")->Text("MARTA ROJAS");
    control<QPushButton>("OKButton")->click();
    const qint32 nueva = dialogo.idTercero;
    // These must stop the test: without a new key of its own, the lookup below would read one of
    // the seeded parties or none.
    ASSERT_GT(nueva, 0);
    ASSERT_NE(nueva, 61);
    ASSERT_NE(nueva, 62);
    EXPECT_TRUE(DAO_Terceros().getTercero(nueva).cliente);

    abrir();
    control<TextSearch>("TextDocumento")->Text("7001");
    // The name differs from the stored DON JOSE on purpose, so the match with 62 can come from the
    // document alone.
    control<TextSearch>("TextNombre")->Text("JOSE PEREZ");
    control<QPushButton>("OKButton")->click();

    EXPECT_EQ(dialogo.idTercero, 62);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '7001'"), 1);
}

// What "Aceptar" refuses, and the two ways of leaving without a counterparty.
struct CasoCredito {
    // Becomes part of the test's name, so it must be unique within the suite and hold no blanks or
    // punctuation.
    const char *nombre;
    const char *documento;
    // The text typed as the customer's name, unlike nombre, which names the case.
    const char *cliente;
    const char *mensaje; // "" when nothing is shown
};

// Inherits the seeded parties and the dialog from the plain fixture and adds the parameter, so the
// refusals run under the same conditions.
class AceptarCreditoTest : public dlgClienteCreditoTest,
                           public ::testing::WithParamInterface<CasoCredito> {};

TEST_P(AceptarCreditoTest, SinDocumentoONombreNoSeRegistraNadie)
{
    const CasoCredito c = GetParam();
    abrir();
    control<TextSearch>("TextDocumento")->Text(QString::fromUtf8(c.documento));
    control<TextSearch>("TextNombre")->Text(QString::fromUtf8(c.cliente));
    dialogos->expectMessage(Kind::Error);

    control<QPushButton>("OKButton")->click();

    EXPECT_THAT(dialogos->texts(), ElementsAre(QString::fromUtf8(c.mensaje)));
    // A refusal leaves the dialog open, so the user can correct the texts.
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), 5) << "the seed's three and the two here";
}

INSTANTIATE_TEST_SUITE_P(Casos, AceptarCreditoTest,
                         ::testing::Values(CasoCredito{"SinDocumento", " ", "MARTA",
                                                       "Debe escribir un numero de documento"},
                                           CasoCredito{"SinNombre", "555444", "",
                                                       "Debe escribir un nombre"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(dlgClienteCreditoTest, CancelarOCerrarDejanLaClaveEnCero)
{
    abrir();
    // A party is chosen first in both halves, so the 0 shows that leaving discards a real choice,
    // by the button as well as by closing the window.
    elegir("62");
    control<QPushButton>("CancelButton")->click();
    EXPECT_EQ(dialogo.idTercero, 0);

    abrir();
    elegir("62");
    dialogo.close();
    EXPECT_EQ(dialogo.idTercero, 0);
}

} // namespace
