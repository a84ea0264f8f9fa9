/*
 * Checks the home-delivery customer dialog against a real database in which two customers share a
 * name. A customer is chosen from a search result, typed in as new, or registered through the
 * invoice-customer dialog, and Grabar then updates or inserts the row. idCliente carries the
 * outcome: it holds the chosen or registered customer, and goes back to 0 when the name is changed
 * or the dialog is closed without saving. The last tests work by touch, with the on-screen
 * keyboard and the list of results.
 */
#include "screens/ordertaking/DialogDomicilios.h"

#include "screens/parties/DialogClienteFactura.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/TecladoTactil.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// Two customers named alike: 40 "ANA LOPEZ" (phone 3001112233), who bought soup, and 41 "ANA
// LOPEZ" (phone 3109998877).
class DialogDomiciliosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The phone is stored as the document too, so the tests can tell whether a save changed
        // either of them.
        for (const auto &[id, telefono] :
             {std::pair{40, "3001112233"}, std::pair{41, "3109998877"}}) {
            ASSERT_GE(
                ConexionBD().Insert("INSERT INTO TERCEROS (idTercero, Nombre, Telefono1, "
                                    "Direccion, IdDocumento, cliente) VALUES (?, 'ANA LOPEZ', "
                                    "?, 'CALLE 1', ?, TRUE)",
                                    {id, QString::fromUtf8(telefono), QString::fromUtf8(telefono)}),
                0);
        }
        // The quantity of a sale is stored as negative: these two soups are -2 here and are
        // expected as "2" in the list of preferences.
        ASSERT_GE(ConexionBD().Insert("INSERT INTO COMANDAS (NombreProducto, Cantidad, Valor, "
                                      "Concepto, Tercero, idmesa, Fecha) VALUES ('SOPA', -2, 8000, "
                                      "'Ventas', '40', '2001', '2024-03-05')"),
                  0);
        dialogo.show();
        QApplication::processEvents();
    }

    QWidget *guardar() const
    {
        // The save button is looked up by its object name; its visibility tells whether the dialog
        // accepts the name so far.
        return dialogo.findChild<BtnGeneral *>(QStringLiteral("CommandCargarRegistro"));
    }
    void escribirNombre(const QString &texto)
    {
        // Writes to the line edit inside the search box, so the change reaches the dialog from the
        // inner box, as it does when somebody types.
        dialogo.findChild<TextSearch *>(QStringLiteral("txtNombre"))
            ->findChild<QLineEdit *>()
            ->setText(texto);
    }
    static QStringList tercero(int id)
    {
        Recordset rs = ConexionBD().Query(
            "SELECT Nombre, Telefono1, Direccion, IdDocumento FROM TERCEROS WHERE idTercero = ?",
            {id});
        // A failed query and a missing row both give an empty list, which then fails the
        // comparison with four values instead of reading a row that is not there.
        if (!rs.ok() || rs.eof()) {
            return {};
        }
        return {rs.texto("Nombre"), rs.texto("Telefono1"), rs.texto("Direccion"),
                rs.texto("IdDocumento")};
    }

    // Built together with the fixture, before SetUp has prepared the database and the customers;
    // it is shown once they are in place.
    DialogDomicilios dialogo;
};

TEST_F(DialogDomiciliosTest, ElBotonDeGuardarAparececonDosPalabras)
{
    escribirNombre(QStringLiteral("ANA"));
    EXPECT_FALSE(guardar()->isVisible());
    // Blanks around a single word do not make it two, so the button stays hidden until a second
    // word is written.
    escribirNombre(QStringLiteral("  ANA  "));
    EXPECT_FALSE(guardar()->isVisible());
    escribirNombre(QStringLiteral("ANA LOPEZ"));
    EXPECT_TRUE(guardar()->isVisible());
}

TEST_F(DialogDomiciliosTest, CadaDatoQueFaltaSeDiceEnOrden)
{
    // Taken beforehand to show that the three refused saves register nobody.
    const int terceros = contar("SELECT COUNT(*) FROM TERCEROS");
    // One message is announced for each of the three failing saves below; each save stops at the
    // first thing missing.
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(dialogo.Grabar());
    // Filling the gap just reported lets the next save get as far as the following check: phone,
    // then name, then address.
    dialogo.txtTelefono()->Text(QStringLiteral("3005556677"));
    EXPECT_FALSE(dialogo.Grabar());
    dialogo.txtNombre()->Text(QStringLiteral("PEDRO PEREZ"));
    EXPECT_FALSE(dialogo.Grabar());

    EXPECT_THAT(dialogos->texts(), ElementsAre("Debe escribir un numero de telefono",
                                               "Debe escribir un valor de nombre",
                                               "Debe escribir un valor de dirección"));
    EXPECT_EQ(dialogos->shown().first().title, QStringLiteral("Error en los datos"));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS"), terceros);
}

TEST_F(DialogDomiciliosTest, ElegidoPorTelefonoSeActualizaEseYNoSuHomonimo)
{
    // The row carries id, name and phone but no address, so finding "CALLE 1" in its box shows
    // that the rest was read from the customer with that id.
    dialogo.ElegirResultado(
        {QStringLiteral("41"), QStringLiteral("ANA LOPEZ"), QStringLiteral("3109998877")}, true);
    EXPECT_EQ(dialogo.txtNombre()->Text(), QStringLiteral("ANA LOPEZ"));
    EXPECT_EQ(dialogo.txtDireccion()->Text(), QStringLiteral("CALLE 1"));
    EXPECT_TRUE(guardar()->isVisible());
    dialogo.txtDireccion()->Text(QStringLiteral("CARRERA 9 # 12-30"));

    ASSERT_TRUE(dialogo.Grabar());

    EXPECT_EQ(dialogo.idCliente, 41);
    EXPECT_THAT(tercero(41),
                ElementsAre("ANA LOPEZ", "3109998877", "CARRERA 9 # 12-30", "3109998877"));
    // Customer 40 has the same name, so a save that looked its row up by name could have changed
    // this one.
    EXPECT_THAT(tercero(40), ElementsAre("ANA LOPEZ", "3001112233", "CALLE 1", "3001112233"));
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_F(DialogDomiciliosTest, UnClienteNuevoSeRegistraComoCliente)
{
    // No search result is chosen here, so the repeated name must not tie the save to customer 40
    // or 41.
    dialogo.txtTelefono()->Text(QStringLiteral("3005556677"));
    escribirNombre(QStringLiteral("ANA LOPEZ"));
    dialogo.txtDireccion()->Text(QStringLiteral("CALLE 80"));

    ASSERT_TRUE(dialogo.Grabar());

    EXPECT_GT(dialogo.idCliente, 0);
    EXPECT_NE(dialogo.idCliente, 40);
    EXPECT_NE(dialogo.idCliente, 41);
    // On registration the address is stored with a blank after it, and the phone serves as the
    // document because none was typed.
    EXPECT_THAT(tercero(dialogo.idCliente),
                ElementsAre("ANA LOPEZ", "3005556677", "CALLE 80 ", "3005556677"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE cliente = TRUE AND idTercero = ?",
                     {dialogo.idCliente}),
              1);
    EXPECT_THAT(tercero(40), ElementsAre("ANA LOPEZ", "3001112233", "CALLE 1", "3001112233"));
}

TEST_F(DialogDomiciliosTest, ElegirMuestraLoQueSueleComprarYOtroNombreEsOtroCliente)
{
    // The id alone is enough to choose a customer; the name and the phone may be missing from the
    // row.
    dialogo.ElegirResultado({QStringLiteral("40")}, false);
    auto *preferencias = dialogo.findChild<FlexGridReport *>(QStringLiteral("fgrPreferencias"));
    // Row 0 holds the headings, so two rows mean a single product.
    ASSERT_EQ(preferencias->rows(), 2);
    EXPECT_EQ(preferencias->TextMatrix(1, QStringLiteral("Producto")), QStringLiteral("SOPA"));
    EXPECT_EQ(preferencias->TextMatrix(1, QStringLiteral("CANT")), QStringLiteral("2"));

    // Changing the name lets go of the chosen customer, so that a later save does not rename
    // customer 40.
    escribirNombre(QStringLiteral("ANA MARIA LOPEZ"));
    EXPECT_EQ(dialogo.idCliente, 0);
}

// "+" opens the invoice-customer dialog: the customer registered there is the one this dialog
// then holds, and saving it keeps that counterparty instead of registering a second one.
TEST_F(DialogDomiciliosTest, ElClienteRegistradoConElMasQuedaElegido)
{
    QString titulo;
    // Queued before the click, because the click does not return while the modal dialog is open.
    // The timer fires inside that dialog's own event loop, fills it in and accepts it.
    QTimer::singleShot(0, [&titulo] {
        auto *cliente = qobject_cast<DialogClienteFactura *>(QApplication::activeModalWidget());
        if (!cliente) {
            return;
        }
        titulo = cliente->windowTitle();
        cliente->findChild<TextSearch *>(QStringLiteral("TextDocumento"))->Text("1017");
        cliente->findChild<TextSearch *>(QStringLiteral("TextNombre"))->Text("PEDRO DIAZ");
        cliente->findChild<QLineEdit *>(QStringLiteral("TextTelefono"))->setText("3205556677");
        cliente->findChild<QLineEdit *>(QStringLiteral("TextDireccion"))->setText("CALLE 9");
        // Emitting the button's signal has the effect of pressing it, since the dialog listens to
        // Click.
        emit cliente->findChild<BtnGeneral *>(QStringLiteral("OKButton"))->Click();
    });

    dialogo.findChild<QPushButton *>(QStringLiteral("ImageSelectCliente"))->click();

    EXPECT_EQ(titulo, "Seleccion y Registro de Terceros");
    // contar returns the number in the first column of the result, which here is an id and not a
    // count.
    const int nuevo = contar("SELECT idTercero FROM TERCEROS WHERE IdDocumento = '1017'");
    ASSERT_GT(nuevo, 0);
    EXPECT_EQ(dialogo.idCliente, nuevo);
    // Trimmed because the boxes may hold blanks around the text, and the words are what matters
    // here.
    EXPECT_EQ(dialogo.txtNombre()->Text().trimmed(), "PEDRO DIAZ");
    EXPECT_EQ(dialogo.txtTelefono()->Text().trimmed(), "3205556677");
    EXPECT_EQ(dialogo.txtDireccion()->Text(), "CALLE 9");
    EXPECT_TRUE(guardar()->isVisible());

    ASSERT_TRUE(dialogo.Grabar());

    // The id must be the same after saving: the dialog took over the customer from the other one,
    // so this save is an update.
    EXPECT_EQ(dialogo.idCliente, nuevo);
    EXPECT_THAT(tercero(nuevo), ElementsAre("PEDRO DIAZ", "3205556677", "CALLE 9", "1017"))
        << "the document typed is kept: the phone stands as document only where there is none";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE Nombre = 'PEDRO DIAZ'"), 1);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM TERCEROS WHERE cliente = TRUE AND idTercero = ?", {nuevo}), 1);
}

TEST_F(DialogDomiciliosTest, CerrarloNoDejaCliente)
{
    dialogo.ElegirResultado({QStringLiteral("40")}, true);

    // Closing is a cancellation and clears the id, unlike Grabar, which also hides the dialog but
    // leaves the id for the caller.
    dialogo.close();

    EXPECT_EQ(dialogo.idCliente, 0);
}

// Without keys: the phone and the name typed on the touch keyboard are searched at once and
// their customer is chosen from the list by a finger; the address is typed the same way.
TEST_F(DialogDomiciliosTest, CadaCajaSeEscribeConElTecladoTactil)
{
    TextSearch *telefono = dialogo.txtTelefono();
    EXPECT_EQ(tocar::teclado(telefono->cajaTexto(), QStringLiteral("300")), "Teclado");
    EXPECT_EQ(telefono->Text(), QStringLiteral("300"));
    captura::pantalla(QStringLiteral("domicilio-telefono-buscado"));
    // Of the two phones, 3001112233 and 3109998877, the first alone contains "300".
    ASSERT_EQ(telefono->NumeroResultados(), 1);
    // A result holds id, name and phone in that order, the same order as the rows given to
    // ElegirResultado.
    EXPECT_EQ(telefono->valor(0).value(2), QStringLiteral("3001112233"));

    TextSearch *nombre = dialogo.txtNombre();
    EXPECT_EQ(tocar::teclado(nombre->cajaTexto(), QStringLiteral("ANA LOPEZ"), true,
                             QStringLiteral("domicilio-teclado")),
              "Teclado");
    EXPECT_EQ(nombre->Text(), QStringLiteral("ANA LOPEZ"));
    // The name cannot decide between the two customers, so both are offered.
    EXPECT_EQ(nombre->NumeroResultados(), 2);
    EXPECT_TRUE(guardar()->isVisible());

    EXPECT_EQ(tocar::teclado(dialogo.txtDireccion()->cajaTexto(), QStringLiteral("CALLE 80 N 4")),
              "Teclado");
    EXPECT_EQ(dialogo.txtDireccion()->Text(), QStringLiteral("CALLE 80 N 4"));
    captura::pantalla(QStringLiteral("domicilio-tecleado"));

    // Closed without "ENTER", the keyboard leaves the box as it was.
    EXPECT_EQ(tocar::teclado(dialogo.txtDireccion()->cajaTexto(), QStringLiteral("OTRA"), false),
              "Teclado");
    EXPECT_EQ(dialogo.txtDireccion()->Text(), QStringLiteral("CALLE 80 N 4"));
}

// The customers found are chosen by a finger: every row is at least 44 px high and the phone,
// which tells two namesakes apart, is shown whole, with the list inside the dialog.
TEST_F(DialogDomiciliosTest, LosClientesEncontradosSeTocanYSuTelefonoSeLeeEntero)
{
    TextSearch *nombre = dialogo.txtNombre();
    nombre->BuscarCoincidencias(QStringLiteral("ANA LOPEZ"));
    ASSERT_EQ(nombre->NumeroResultados(), 2);
    QTableWidget *lista = nullptr;
    // The search boxes share the name of their result table, so the right one is recognised by
    // being visible.
    for (auto *t : dialogo.findChildren<QTableWidget *>(QStringLiteral("Tabla1"))) {
        if (t->isVisible()) {
            lista = t;
        }
    }
    ASSERT_NE(lista, nullptr);
    captura::pantalla(QStringLiteral("domicilio-nombre-buscado"));

    ASSERT_EQ(lista->rowCount(), 2);
    int columnaTelefono = -1;
    for (int c = 0; c < lista->columnCount(); ++c) {
        // The phone's column is found by its content and not by a fixed number. It looks in the
        // first row, so customer 40 has to be listed first.
        if (lista->item(0, c) && lista->item(0, c)->text() == QStringLiteral("3001112233")) {
            columnaTelefono = c;
        }
    }
    ASSERT_GE(columnaTelefono, 0);
    for (int r = 0; r < lista->rowCount(); ++r) {
        EXPECT_GE(lista->rowHeight(r), 44) << r;
    }
    // The cell's text has the style's margin on each side.
    const int margen =
        lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1;
    // The text's own width plus the margin on both sides is the least that lets the phone be drawn
    // without being cut.
    EXPECT_GE(lista->columnWidth(columnaTelefono),
              lista->fontMetrics().horizontalAdvance(QStringLiteral("3001112233")) + 2 * margen);
    EXPECT_LE(lista->geometry().right(), dialogo.width());
    EXPECT_LE(lista->geometry().bottom(), dialogo.height());
}

} // namespace
