/*
 * Checks the dialog that picks or registers the customer of an invoice, along with the branch when
 * the customer has branches. The tests work it as an operator would, finding controls by object
 * name, pressing buttons and emitting the signals of a chosen row. The outcome is read from the
 * dialog's public fields, where Cerrado is 1 after accepting and 2 after cancelling, and from the
 * tables TERCEROS and SUCYAGEN. SetUp() seeds the customers, one branch and the municipalities
 * before the dialog is shown.
 */
#include "screens/parties/DialogClienteFactura.h"

#include "parties/DAO_Terceros.h"

#include "controls/ControlPanelXP.h"
#include "controls/TextSearch.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"
#include "support/ui/TecladoTactil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// CADENA (57) has branches and agencies: CENTRO in Medellín; TIENDA (58) has none.
class DialogClienteFacturaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("Donde Pepe");
        // The test's own municipalities in place of the official list.
        ConexionBD().comando("DELETE FROM PSyAG");
        ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                             "('05001', 'MEDELLIN', 'ANTIOQUIA'), ('11001', 'BOGOTA', 'BOGOTA')");
        // SyA is the flag for having branches: TRUE makes the branch frame appear for 57, FALSE
        // keeps it hidden for 58.
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Telefono1, "
                             "Direccion, Ciudad, SyA) VALUES (57, '900123456', 'CADENA', '555', "
                             "'CRA 1', 'MEDELLIN', TRUE), (58, '800200', 'TIENDA', '777', 'CL 2', "
                             "'BOGOTA', FALSE)");
        // The branch code is the municipality's code 05001 followed by a five-digit sequence, here
        // 00001. The next branch in MEDELLIN is therefore expected to be 0500100002.
        ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre) VALUES "
                             "(57, '900123456', '0500100001', 'CENTRO')");
        dialogo.show();
    }
    template <typename T> T *control(const QString &nombre)
    {
        // A missing control is reported by name and null is returned, because an ASSERT cannot be
        // used in a function that returns a value.
        T *c = dialogo.findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    void pulsar(const QString &nombre)
    {
        QWidget *w = control<QWidget>(nombre);
        // Some names belong to plain Qt buttons and others to composite controls. For the latter
        // the real button is the inner child cmdGeneral, so that one is clicked.
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            b->click();
            return;
        }
        w->findChild<QAbstractButton *>("cmdGeneral")->click();
    }
    void elegir(const QString &id)
    {
        // The row carries just the customer's id; the dialog has to fetch the name, the phone and
        // the branches itself.
        QStringList fila{id};
        emit control<TextSearch>("TextDocumento")->SelectOption(fila);
    }
    QTableWidget *sucursales() { return control<QTableWidget>("ListaSucursales"); }

    // GoogleTest constructs the fixture before it calls SetUp(), so the dialog exists before the
    // seed rows and the settings. What it needs from them must be read when it is shown or later.
    DialogClienteFactura dialogo;
};

TEST_F(DialogClienteFacturaTest, UnTerceroConSucursalSeEligeConSuAgencia)
{
    EXPECT_FALSE(control<QGroupBox>("Frame")->isVisible());

    elegir("57");

    // The boxes hold the text followed by two spaces after a choice. Those spaces reach
    // NombreCliente, while the stored name is checked below to be trimmed.
    EXPECT_EQ(control<TextSearch>("TextDocumento")->Text(), "900123456  ");
    EXPECT_EQ(control<TextSearch>("TextNombre")->Text(), "CADENA  ");
    EXPECT_EQ(control<QLineEdit>("TextTelefono")->text(), "555");
    EXPECT_TRUE(control<QGroupBox>("Frame")->isVisible());
    EXPECT_TRUE(control<QPushButton>("BtnAdSucursal")->isVisible());
    ASSERT_EQ(sucursales()->rowCount(), 1);
    EXPECT_EQ(modTabla::TextoEncabezado(1, sucursales()), "Agencia");
    // modTabla counts data rows from 1, whereas the Qt signal emitted below counts them from 0;
    // both mean the same branch. Column 0 is hidden and holds the branch code.
    EXPECT_EQ(modTabla::Texto(sucursales(), 1, 2), "MEDELLIN");
    EXPECT_TRUE(sucursales()->isColumnHidden(0));

    // A customer with branches cannot be accepted until one is clicked. The refusal must leave
    // Cerrado at 0, since the caller would take another value as a finished dialog.
    dialogos->expectMessage(Kind::Plain);
    pulsar("OKButton");
    EXPECT_THAT(dialogos->texts(), ElementsAre("Debe seleccionar un codigo de sucursal o Agencia"));
    EXPECT_EQ(dialogo.Cerrado, 0) << "the dialog stays open";

    emit sucursales()->cellClicked(0, 1);
    pulsar("OKButton");

    EXPECT_EQ(dialogo.Cerrado, 1);
    EXPECT_EQ(dialogo.idTercero, 57);
    EXPECT_EQ(dialogo.CodSucursal, "0500100001");
    EXPECT_EQ(dialogo.NombreCliente, "CADENA  ");
    EXPECT_FALSE(dialogo.isVisible());
    // Read again from the database, so the check covers what was stored and not what the dialog
    // holds.
    const FichaTercero t = DAO_Terceros().getTercero(57);
    EXPECT_EQ(t.Nombre, "CADENA") << "stored trimmed";
    EXPECT_TRUE(t.cliente);
}

TEST_F(DialogClienteFacturaTest, SinDocumentoONombreNoSeGuardaNada)
{
    // The count is compared with itself before and after, so it does not depend on how many rows
    // the database starts with.
    const int terceros = contar("SELECT COUNT(*) FROM TERCEROS");
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Error);

    pulsar("OKButton");
    // Text() with an argument writes the box and without one reads it. With the document filled
    // in, the second press gets past the first check and stops at the name.
    control<TextSearch>("TextDocumento")->Text("123");
    pulsar("OKButton");

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("Debe escribir un numero de documento", "Debe escribir un nombre"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), terceros);
    EXPECT_NE(dialogo.Cerrado, 1);
}

TEST_F(DialogClienteFacturaTest, UnTerceroNuevoSeRegistraComoCliente)
{
    // The boxes are typed in and no row is chosen, so the dialog has no id to start from and must
    // create the customer on accepting.
    control<TextSearch>("TextDocumento")->Text("1017");
    control<TextSearch>("TextNombre")->Text("ANA PEREZ");
    control<QLineEdit>("TextTelefono")->setText("300");

    pulsar("OKButton");

    EXPECT_EQ(dialogo.Cerrado, 1);
    ASSERT_GT(dialogo.idTercero, 0);
    const FichaTercero t = DAO_Terceros().getTercero(dialogo.idTercero);
    EXPECT_EQ(t.IdDocumento, "1017");
    EXPECT_EQ(t.Telefono1, "300");
    EXPECT_TRUE(t.cliente);
    EXPECT_EQ(dialogo.Telefono, "300");
}

TEST_F(DialogClienteFacturaTest, CancelarDejaLaClaveEnCeroYNoGuarda)
{
    // Choosing first gives the dialog an id and a name to clear; without it the checks for zero
    // and empty would prove nothing.
    elegir("58");
    EXPECT_FALSE(control<QGroupBox>("Frame")->isVisible()) << "no branches, no flag";

    pulsar("CancelButton");

    EXPECT_EQ(dialogo.Cerrado, 2);
    EXPECT_EQ(dialogo.idTercero, 0);
    EXPECT_TRUE(dialogo.NombreCliente.isEmpty());
}

TEST_F(DialogClienteFacturaTest, UnaSucursalNuevaSeRegistraYSuNombreNoSeRepiteEnElMunicipio)
{
    elegir("57");
    pulsar("BtnAdSucursal");
    ControlPanelXP *panel = control<ControlPanelXP>("ControlPanelXP");
    ASSERT_TRUE(panel->isVisible());
    // The pending layout events must be handled before the panel is measured, or its height could
    // still be that of the earlier state.
    QApplication::processEvents();
    EXPECT_GE(panel->height(), control<QPushButton>("BtnGrabarSucursal")->geometry().bottom())
        << "the whole form shows, not the panel's header alone";
    control<QLineEdit>("TextNombreSucursal")->setText("NORTE");
    control<QLineEdit>("TextDirSucursal")->setText("CL 80");
    // The row is the municipality's code and its name. The code becomes the first five digits of
    // the new branch's code.
    QStringList municipio{"05001", "MEDELLIN"};
    emit control<TextSearch>("TextUbicacion")->SelectOption(municipio);

    pulsar("BtnGrabarSucursal");

    EXPECT_FALSE(control<ControlPanelXP>("ControlPanelXP")->isVisible());
    ASSERT_EQ(sucursales()->rowCount(), 2);
    EXPECT_EQ(modTabla::Texto(sucursales(), 2, 0), "0500100002");
    EXPECT_EQ(modTabla::Texto(sucursales(), 2, 1), "NORTE");

    pulsar("BtnAdSucursal");
    // CENTRO is already registered in this municipality. The lower-case spelling shows that the
    // comparison ignores case.
    control<QLineEdit>("TextNombreSucursal")->setText("centro");
    control<QLineEdit>("TextDirSucursal")->setText("CL 1");
    emit control<TextSearch>("TextUbicacion")->SelectOption(municipio);
    dialogos->expectMessage(Kind::Information);
    pulsar("BtnGrabarSucursal");

    EXPECT_THAT(dialogos->texts(), ElementsAre("El Nombre de esa sucursal ya esta registrado"));
    EXPECT_TRUE(control<ControlPanelXP>("ControlPanelXP")->isVisible()) << "the panel stays open";
    // CENTRO from the seed and NORTE from the first save; the repeated name added nothing.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SUCYAGEN"), 2);
}

TEST_F(DialogClienteFacturaTest, ElMunicipioSeEncuentraPorCualquierPalabraConSuDepartamento)
{
    // Two municipalities share the name BOLIVAR, so the department is what lets the operator tell
    // them apart.
    ConexionBD().comando("INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto) VALUES "
                         "('76001', 'SANTIAGO DE CALI', 'VALLE DEL CAUCA'), ('76100', 'BOLIVAR', "
                         "'VALLE DEL CAUCA'), ('19100', 'BOLIVAR', 'CAUCA')");
    // The municipalities were added after SetUp() had shown the dialog, so it is shown again
    // before searching.
    dialogo.hide();
    dialogo.show();
    TextSearch *ubicacion = control<TextSearch>("TextUbicacion");
    const auto filas = [&](const QString &texto) {
        ubicacion->BuscarCoincidencias(texto);
        QStringList r;
        // Only the municipality box has searched: the other boxes' lists are empty.
        for (QTableWidget *t : dialogo.findChildren<QTableWidget *>(QStringLiteral("Tabla1"))) {
            for (int f = 0; f < t->rowCount(); ++f) {
                QStringList celdas;
                // Column 0 is skipped. The code is expected in column 1, the name in column 2 and
                // the department in column 3; a cell without an item reads as empty.
                for (int c = 1; c < t->columnCount(); ++c) {
                    celdas << (t->item(f, c) ? t->item(f, c)->text() : QString());
                }
                r << celdas.join(QLatin1Char('|'));
            }
        }
        return r;
    };

    // The code travels hidden in front of the name.
    EXPECT_THAT(filas("CALI"), ElementsAre("76001|SANTIAGO DE CALI|VALLE DEL CAUCA"));
    EXPECT_THAT(filas("BOLIVAR"),
                ElementsAre("19100|BOLIVAR|CAUCA", "76100|BOLIVAR|VALLE DEL CAUCA"));
}

TEST_F(DialogClienteFacturaTest, CerrarLaVentanaEsCancelar)
{
    elegir("58");

    // Closing the window must leave the same result as CancelButton: Cerrado at 2 and the chosen
    // customer forgotten.
    dialogo.close();

    EXPECT_EQ(dialogo.Cerrado, 2);
    EXPECT_EQ(dialogo.idTercero, 0);
    EXPECT_TRUE(dialogo.NombreCliente.isEmpty());
    EXPECT_TRUE(dialogo.Telefono.isEmpty());
}

TEST_F(DialogClienteFacturaTest, UnNuevoConElDocumentoDeUnRegistradoEsEseTercero)
{
    // The document is typed, not chosen, yet it belongs to customer 58. Accepting must find that
    // row by its document and update the name, where an insert would leave two customers with one
    // document.
    control<TextSearch>("TextDocumento")->Text("800200");
    control<TextSearch>("TextNombre")->Text("TIENDA LA 14");

    pulsar("OKButton");

    EXPECT_EQ(dialogo.Cerrado, 1);
    EXPECT_EQ(dialogo.idTercero, 58);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '800200'"), 1);
    EXPECT_EQ(DAO_Terceros().getTercero(58).Nombre, "TIENDA LA 14");
}

// A new branch needs its starred fields and a municipality chosen from the list in this showing.
struct CasoSucursal {
    // Becomes the last part of the test's name, which GoogleTest limits to letters, digits and
    // underscores.
    const char *nombre;
    const char *sucursal;
    const char *direccion;
    // False means the name is typed over the choice. Even the same text then drops it, because the
    // branch needs the code and typing supplies no code.
    bool eligeMunicipio;
    bool reabre; // the dialog is shown again between the choice and "Grabar"
    const char *mensaje;
};

class SucursalDialogoTest : public DialogClienteFacturaTest,
                            public ::testing::WithParamInterface<CasoSucursal> {};

TEST_P(SucursalDialogoTest, SinLoObligatorioNoSeRegistra)
{
    const CasoSucursal c = GetParam();
    elegir("57");
    pulsar("BtnAdSucursal");
    QStringList municipio{"05001", "MEDELLIN"};
    emit control<TextSearch>("TextUbicacion")->SelectOption(municipio);
    // A choice made in an earlier showing must not survive. The customer is chosen and the panel
    // opened again, and the box is given the same name as text, so the forgotten choice is the one
    // thing missing.
    if (c.reabre) {
        dialogo.hide();
        dialogo.show();
        elegir("57");
        pulsar("BtnAdSucursal");
        control<TextSearch>("TextUbicacion")->Text("MEDELLIN");
    } else if (!c.eligeMunicipio) {
        control<TextSearch>("TextUbicacion")->Text("MEDELLIN");
    }
    control<QLineEdit>("TextNombreSucursal")->setText(QString::fromUtf8(c.sucursal));
    control<QLineEdit>("TextDirSucursal")->setText(QString::fromUtf8(c.direccion));
    dialogos->expectMessage(Kind::Error);

    pulsar("BtnGrabarSucursal");

    EXPECT_THAT(dialogos->texts(), ElementsAre(QString::fromUtf8(c.mensaje)));
    // CENTRO from the seed is still the one branch.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SUCYAGEN"), 1);
}

// Each case leaves out one requirement and meets the others, so the message can be tied to it. The
// address of a single space shows that blanks count as empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, SucursalDialogoTest,
    ::testing::Values(CasoSucursal{"SinNombre", "", "CL 80", true, false,
                                   "Debe escribir el nombre de la sucursal"},
                      CasoSucursal{"SinDireccion", "NORTE", " ", true, false,
                                   "Debe escribir la direccion de la sucursal"},
                      CasoSucursal{"MunicipioEscritoSinElegir", "NORTE", "CL 80", false, false,
                                   "Debe seleccionar la ubicacion de la sucursal"},
                      CasoSucursal{"MunicipioElegidoEnOtraVez", "NORTE", "CL 80", true, true,
                                   "Debe seleccionar la ubicacion de la sucursal"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A customer registered by touch alone: each box of the form and of a new branch takes the
// touch keyboard, the searching ones search what was typed at once.
TEST_F(DialogClienteFacturaTest, CadaCajaSeEscribeConElTecladoTactil)
{
    auto *documento = control<TextSearch>("TextDocumento");
    EXPECT_EQ(tocar::teclado(documento->cajaTexto(), "900123", true,
                             QStringLiteral("cliente-factura-teclado")),
              "Teclado");
    EXPECT_EQ(documento->Text(), "900123");
    // One result shows that typing alone started the search: 900123 is the beginning of CADENA's
    // document 900123456.
    ASSERT_EQ(documento->NumeroResultados(), 1);
    EXPECT_TRUE(documento->valor(0).contains("CADENA"))
        << documento->valor(0).join('|').toStdString();
    auto *nombre = control<TextSearch>("TextNombre");
    EXPECT_EQ(tocar::teclado(nombre->cajaTexto(), "TIENDA"), "Teclado");
    EXPECT_EQ(nombre->Text(), "TIENDA");
    ASSERT_EQ(nombre->NumeroResultados(), 1);
    // The name box searches too, and the row it finds carries the document of TIENDA.
    EXPECT_TRUE(nombre->valor(0).contains("800200")) << nombre->valor(0).join('|').toStdString();

    // The boxes that do not search, of the customer and of the branch. The address mixes letters,
    // digits, spaces and a comma, which the keyboard has to deliver unchanged.
    for (const auto &[caja, texto] :
         {std::pair{"TextCiudad", "CALI"}, std::pair{"TextTelefono", "3205556677"},
          std::pair{"TextDireccion", "CALLE 9 N 4, 20"}, std::pair{"TextNombreSucursal", "NORTE"},
          std::pair{"TextDirSucursal", "CRA 15"}, std::pair{"TextTelSucursal", "4445566"}}) {
        // Adds the box's name to a failure inside the loop, which otherwise would not tell which
        // pass it came from.
        SCOPED_TRACE(caja);
        auto *linea = control<QLineEdit>(caja);
        EXPECT_EQ(tocar::teclado(linea, texto), "Teclado");
        EXPECT_EQ(linea->text(), texto);
    }
    captura::pantalla(QStringLiteral("cliente-factura-tecleado"));
}

} // namespace
