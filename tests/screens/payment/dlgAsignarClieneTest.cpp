/*
 * Drives the customer dialog through its named child controls and checks it against a seeded
 * database. The fixture stores one customer with purchases, then loads and shows the dialog. Tests
 * choose that customer by emitting the search box's own signal, or type a new one, then press a
 * button. Results are read from the boxes, from the dialog's public fields and from the message
 * texts gathered by dialogos. A message a step should raise is announced with expectMessage before
 * that step runs.
 */
#include "screens/payment/dlgAsignarCliene.h"

#include "parties/DAO_Terceros.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/ui/TecladoTactil.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Customer 81 "CLARA DIAZ" bought today (invoices 1200, 1201) and in the history (invoice 900).
class dlgAsignarClieneTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("ZAFIRO");
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        ASSERT_EQ(ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, "
                                       "Telefono1, Telefono2, Mail, Comentarios, cliente) VALUES "
                                       "(81, '4321', 'CLARA DIAZ', '555', '300', 'c@x.co', "
                                       "'MEDICA', TRUE)"),
                  1);
        // The two invoices of the day add up to 20000 + 5000 = 25000, the figure left once the
        // history is cleared.
        for (const auto &[factura, valor] : {std::pair{1200, 20000}, std::pair{1201, 5000}}) {
            ASSERT_GT(ConexionBD().Insert("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, "
                                          "Concepto, Estado, IdFactura, Tercero) VALUES ('SOPA', "
                                          "-1, ?, 'Ventas', 'Cancelado', ?, '81')",
                                          {valor, factura}),
                      0);
        }
        // The history line has quantity -2 and value 8000, and it adds 8000 to the customer's
        // total, not 16000: Valor is the amount of the whole line.
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (NombreProducto, cantidad, Valor, "
                                      "concepto, idfactura, Tercero, fecha) VALUES ('JUGO', -2, "
                                      "8000, 'Ventas', '900', '81', '2024-03-01')"),
                  0);
        // Loading comes after the rows and settings are in place. The dialog must also be shown,
        // because Qt reports a child as not visible while its window is hidden, and the tests
        // check isVisible on a button.
        dialogo.Cargar();
        dialogo.show();
    }
    // Looks a control up by type and object name. ASSERT_NE cannot be used in a function that
    // returns a value, so a wrong name is recorded as a failure and the null pointer still goes
    // back to the caller.
    template <typename T> T *control(const QString &nombre)
    {
        T *c = dialogo.findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    // Stands in for picking a row of the search list: the signal carries a row with the id alone,
    // so the dialog has to fetch the rest of the customer's data itself.
    void elegir(const QString &id)
    {
        QStringList fila{id};
        emit control<TextSearch>("txtNombre")->SelectOption(fila);
    }
    void pulsar(const QString &nombre)
    {
        // BtnGeneral is a composite control, so the click goes to the real button inside it, named
        // cmdGeneral.
        control<BtnGeneral>(nombre)->findChild<QAbstractButton *>("cmdGeneral")->click();
    }

    // Built together with the fixture, before SetUp runs, so the seeded rows and settings can
    // reach it only from Cargar onwards.
    dlgAsignarCliene dialogo;
};

TEST_F(dlgAsignarClieneTest, ElegidoMuestraSusDatosYLoQueHaConsumido)
{
    EXPECT_FALSE(control<QPushButton>("cmdLimpiarLista")->isVisible());

    elegir("81");

    // The comparison is exact: the box shows the name followed by two blanks.
    EXPECT_EQ(control<TextSearch>("txtNombre")->Text(), "CLARA DIAZ  ");
    EXPECT_EQ(control<QLineEdit>("txtMovil")->text(), "300");
    EXPECT_EQ(control<QLineEdit>("txtProfesion")->text(), "MEDICA");
    // Visits count invoices from both tables: 1200, 1201 and 900 make 3. The total is 20000 + 5000
    // + 8000 = 33000, shown with a dot for thousands.
    EXPECT_EQ(control<QLineEdit>("txtVisitas")->text(), "3");
    EXPECT_EQ(control<QLineEdit>("txtTotalFacturado")->text(), "33.000");
    auto *grilla = control<FlexGridReport>("fgrPreferencias");
    // Three rows are the header, JUGO and SOPA. The two SOPA sales are merged into one row, which
    // is why its FACTURADO reads 25.000.
    ASSERT_EQ(grilla->rows(), 3);
    EXPECT_EQ(grilla->TextMatrix(1, QStringLiteral("NOMBREPRODUCTO")), "JUGO");
    EXPECT_EQ(grilla->TextMatrix(2, QStringLiteral("FACTURADO")), "25.000");
    EXPECT_TRUE(control<QPushButton>("cmdLimpiarLista")->isVisible());
    EXPECT_EQ(dialogo.idTercero, 81);
}

// Clearing drops history invoice 900 and keeps 1200 and 1201, so visits go from 3 to 2 and the
// total from 33.000 to 25.000 without choosing the customer again.
TEST_F(dlgAsignarClieneTest, LimpiarVentasDejaSoloLasDelDia)
{
    elegir("81");
    dialogos->expectMessage(Kind::Information);

    control<QPushButton>("cmdLimpiarLista")->click();

    EXPECT_THAT(dialogos->texts(), ElementsAre("Proceso de reinicio terminado"));
    EXPECT_EQ(control<QLineEdit>("txtVisitas")->text(), "2");
    EXPECT_EQ(control<QLineEdit>("txtTotalFacturado")->text(), "25.000");
}

TEST_F(dlgAsignarClieneTest, UnClienteNuevoQuedaConSusDatosYElDiaDeTrabajoComoNacimiento)
{
    control<TextSearch>("txtDocumento")->Text("9988");
    control<TextSearch>("txtNombre")->Text("PEDRO LUNA");
    control<QLineEdit>("txtProfesion")->setText("ABOGADO");
    control<QLineEdit>("txtMovil")->setText("3151234567");

    pulsar("OKButton");

    EXPECT_EQ(dialogo.Cerrado, 1);
    // No customer was chosen here, so the id comes from the save itself and the record is read
    // back from the database with it. The profession is stored in Comentarios and the mobile in
    // Telefono2.
    const FichaTercero t = DAO_Terceros().getTercero(dialogo.idTercero);
    EXPECT_EQ(t.Nombre, "PEDRO LUNA");
    EXPECT_EQ(t.Comentarios, "ABOGADO");
    EXPECT_EQ(t.Telefono2, "3151234567");
    // No birth date was entered, so the working date set in SetUp is what gets stored.
    EXPECT_EQ(t.FNacimiento, QDate(2024, 3, 5));
    EXPECT_TRUE(t.cliente);
}

// What the dialog answers when it is left without a customer.
struct CasoSalida {
    const char *nombre;
    const char *documento;
    const char *cliente;
    const char *mensaje; // "" for none
    bool cerrar;         // the close box, else "Aceptar"
};

class SalidaAsignarTest : public dlgAsignarClieneTest,
                          public ::testing::WithParamInterface<CasoSalida> {};

TEST_P(SalidaAsignarTest, SinClienteNoSeGuardaNada)
{
    const CasoSalida c = GetParam();
    // A customer is chosen first so that the id 0 and empty name checked after closing show a
    // choice being dropped, not fields that were never filled.
    elegir("81");
    control<TextSearch>("txtDocumento")->Text(QString::fromUtf8(c.documento));
    control<TextSearch>("txtNombre")->Text(QString::fromUtf8(c.cliente));
    // An empty string starts with the terminating zero, so this is false for the case that expects
    // no message.
    if (*c.mensaje) {
        dialogos->expectMessage(Kind::Error);
    }

    if (c.cerrar) {
        dialogo.close();
    } else {
        pulsar("OKButton");
    }

    if (*c.mensaje) {
        EXPECT_THAT(dialogos->texts(), ElementsAre(QString::fromUtf8(c.mensaje)));
        EXPECT_TRUE(dialogo.isVisible());
    } else {
        // Cerrado tells the caller how the dialog ended: 2 after the close box, 1 after a
        // successful save.
        EXPECT_EQ(dialogo.Cerrado, 2);
        EXPECT_EQ(dialogo.idTercero, 0);
        EXPECT_TRUE(dialogo.NombreCliente.isEmpty());
    }
}

// A document made only of blanks counts as missing. The closing case has both boxes filled, so its
// result comes from the close box and not from a failed check. The names become test name
// suffixes, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Casos, SalidaAsignarTest,
    ::testing::Values(CasoSalida{"SinDocumento", "  ", "CLARA",
                                 "Debe escribir un numero de documento", false},
                      CasoSalida{"SinNombre", "4321", "", "Debe escribir un nombre", false},
                      CasoSalida{"CerrarEsCancelar", "4321", "CLARA", "", true}),
    [](const auto &info) { return std::string(info.param.nombre); });

// On a screen without keys every box the cashier fills takes the touch keyboard: the document
// and the name are searched as soon as they are typed, the others hold what was typed.
TEST_F(dlgAsignarClieneTest, CadaCajaSeEscribeConElTecladoTactil)
{
    for (const char *nombre : {"txtDocumento", "txtNombre"}) {
        SCOPED_TRACE(nombre);
        auto *busqueda = control<TextSearch>(nombre);
        // The document is searched by its beginning, "432" of 4321, and the name by its first
        // word; both must find customer 81 alone.
        const QString texto = busqueda == control<TextSearch>("txtNombre") ? "CLARA" : "432";
        EXPECT_EQ(tocar::teclado(busqueda->cajaTexto(), texto, true,
                                 QStringLiteral("asignar-cliente-teclado-") + nombre),
                  "Teclado");
        EXPECT_EQ(busqueda->Text(), texto);
        // Stops the test here when the search finds nothing, since the next check reads result 0.
        ASSERT_EQ(busqueda->NumeroResultados(), 1);
        EXPECT_TRUE(busqueda->valor(0).contains("CLARA DIAZ"))
            << busqueda->valor(0).join('|').toStdString();
        captura::pantalla(QStringLiteral("asignar-cliente-buscado-") + nombre);
    }
    for (const auto &[nombre, texto] :
         {std::pair{"txtTelefono", "604 555 12"}, std::pair{"txtMovil", "3001234567"},
          std::pair{"txtProfesion", "CHEF"}}) {
        SCOPED_TRACE(nombre);
        auto *caja = control<QLineEdit>(nombre);
        EXPECT_EQ(tocar::teclado(caja, texto), "Teclado");
        EXPECT_EQ(caja->text(), texto);
        // Closed without "ENTER", the keyboard leaves the box as it was.
        EXPECT_EQ(tocar::teclado(caja, "OTRO", false), "Teclado");
        EXPECT_EQ(caja->text(), texto);
    }
    // The keyboard writes capitals; the address is kept in small letters.
    auto *email = control<QLineEdit>("txtEmail");
    EXPECT_EQ(tocar::teclado(email, "CLARA_D-1@X.CO", true, "asignar-cliente-teclado-txtEmail"),
              "Teclado");
    EXPECT_EQ(email->text(), "clara_d-1@x.co");
}

} // namespace
