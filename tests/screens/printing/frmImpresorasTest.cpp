/*
 * Drives the printer settings screen against a test database and checks what it shows, what it
 * stores and what the rest of the program then reads. The fixture adds products whose areas feed
 * the assignment table. The tests open the screen with abrir, change its controls, declare the
 * message they expect, press ButtonAplicar and then read the stored rows through fila. Several
 * tests open the screen again, because only a second opening shows that the stored values find
 * their way back into the controls. Settings that must exist beforehand are written before abrir.
 */
#include "screens/printing/frmImpresoras.h"

#include "PruebaAjustesImpresion.h"

#include "data/Configuracion.h"

#include "support/TextoLegible.h"
#include "support/ui/TocarPantalla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = MessagePresenter::Kind;

namespace {

class frmImpresorasTest : public PruebaAjustesImpresion<frmImpresoras> {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the inserts below already use the connection.
        PruebaAjustesImpresion::SetUp();
        int codigo = 3001;
        // COCINA comes twice and NN stands among the real areas on purpose: the four products,
        // 3001 to 3004, must give just two rows in the area table.
        for (const char *area : {"COCINA", "BAR", "NN", "COCINA"}) {
            ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                           "Categoria, Negocio) VALUES (?, ?, 'VARIOS', ?)",
                                           {QString::number(codigo), QString("P %1").arg(codigo),
                                            QString::fromLatin1(area)}),
                      1);
            ++codigo;
        }
    }

    QTableWidget *asignacion() { return control<QTableWidget>("TablaAsignacionImpresoras"); }
    // Reads area, primary printer and secondary printer, in that order. The row must exist and
    // have its three items, since the item pointers are used unchecked.
    QStringList filaAsignacion(int f)
    {
        QStringList textos;
        for (int c = 0; c < 3; ++c) {
            textos << asignacion()->item(f, c)->text();
        }
        return textos;
    }
    // Chooses a printer for a cell of the area table, through the list a touch shows.
    void elegir(int fila, int columna, const QString &impresora)
    {
        control<QPushButton>("SSTabImpresoras_1")->click();
        tocar::celda(asignacion(), fila, columna);
        auto *lista = control<QComboBox>("cboImpres");
        ASSERT_TRUE(lista->isVisible());
        // Setting the text from code does not emit activated, which Qt keeps for a user's choice,
        // so the signal is sent by hand on the next line. A failed assertion here leaves only this
        // helper; the test that called it goes on.
        lista->setCurrentText(impresora);
        emit lista->activated(lista->currentIndex());
        EXPECT_FALSE(lista->isVisible());
    }
};

TEST_F(frmImpresorasTest, LaPrimeraAperturaCreaUnaFilaPorAreaEnLaPrimeraImpresora)
{
    abrir();

    // The repeated COCINA collapses into one row and NN gets none. BAR comes first although COCINA
    // was inserted before it, so the rows do not follow the order of insertion.
    ASSERT_EQ(asignacion()->rowCount(), 2);
    EXPECT_THAT(filaAsignacion(0), ElementsAre("BAR", "Caja", "Caja"));
    EXPECT_THAT(filaAsignacion(1), ElementsAre("COCINA", "Caja", "Caja"));
    EXPECT_EQ(asignacion()->horizontalHeaderItem(1)->text(), QStringLiteral("Impresora primaria"));
    const QComboBox *facturas = control<QComboBox>("ComboImprFact");
    EXPECT_EQ(facturas->itemText(0), QStringLiteral("Ninguna"));
    // "Ninguna" takes place 0 and pushes the printers down by one: Bar is printer 2 counting from
    // zero, but entry 3 in this list.
    EXPECT_EQ(facturas->itemText(3), QStringLiteral("Bar"));
    EXPECT_EQ(control<QComboBox>("cboMarcaImpresora")->currentText(), QStringLiteral("Bixolon"));
    // "Imprimir Comanda" is "Impresora" in a new database: the count can be edited.
    EXPECT_TRUE(control<QCheckBox>("chkImprimecomandaMesa")->isChecked());
    EXPECT_TRUE(control<QLineEdit>("txtNumcomandas")->isEnabled());
}

TEST_F(frmImpresorasTest, AplicarGuardaTodoYReconstruyeLaTablaDeAreas)
{
    abrir();
    control<QComboBox>("ComboImprFact")->setCurrentText("Cocina");
    control<QComboBox>("cboMarcaImpresora")->setCurrentText("Epson");
    control<QComboBox>("CmbImprRemision")->setCurrentText("Predeterminada Carta");
    control<QCheckBox>("chkImprimirReciboPago")->setChecked(true);
    control<QCheckBox>("CheckImprimirGe")->setChecked(true);
    // Neither "dos" nor the "0" below is a usable count. Both are expected to be stored as 1
    // further down.
    control<QLineEdit>("txrNumeroCopiasFacturas")->setText("dos");
    control<QLineEdit>("txtNumcomandas")->setText("0");
    control<QCheckBox>("chkImprimirCopiaRespaldo")->setChecked(true);
    elegir(0, 1, "Bar");
    elegir(0, 2, "Ninguna");
    elegir(1, 1, "Cocina");
    elegir(1, 2, "Bar");
    auto *columnas = control<QComboBox>("cboColumnas_1"); // "Caja", "Cocina", "Bar" in order
    columnas->setCurrentText("32");
    control<QComboBox>("cboTablaCaracteres_1")->setCurrentText("PC850");
    // The message appears while the button is being pressed, so it has to be announced before.
    dialogos->expectMessage(Kind::Information);

    pulsar("ButtonAplicar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Datos registrados correctamente"));
    EXPECT_FALSE(ventana->isVisible());
    // fila joins the two values of a setting with a bar. A setting with one value ends in the bar,
    // while an area row reads primary|secondary, as in "Bar|Ninguna".
    EXPECT_EQ(fila("Imprimir Factura En"), QStringLiteral("Cocina|"));
    EXPECT_EQ(fila("Marca Impresora"), QStringLiteral("Epson|"));
    EXPECT_EQ(fila("Imprimir Remision En"), QStringLiteral("Predeterminada Carta|"));
    EXPECT_EQ(fila("Imprimir Recibo de Pago"), QStringLiteral("1|"));
    EXPECT_EQ(fila("Imprimir al grabar"), QStringLiteral("Aplica|"));
    EXPECT_EQ(fila("Numero Copias Facturas"), QStringLiteral("1|"));
    EXPECT_EQ(fila("Numero De Comandas"), QStringLiteral("1|"));
    EXPECT_EQ(fila("Imprimir Comanda"), QStringLiteral("Impresora|"));
    EXPECT_EQ(fila("IMPRIME BAR"), QStringLiteral("Bar|Ninguna"));
    EXPECT_EQ(fila("IMPRIME COCINA"), QStringLiteral("Cocina|Bar"));
    // Starts from the default profile and changes two fields, so the comparison also fails if the
    // save disturbs another compared field. Caja, which was not edited, must still equal the plain
    // default.
    platform::PrinterProfile angosta;
    angosta.columns = 32;
    angosta.codeTable = platform::PrinterProfile::CodeTable::Pc850;
    EXPECT_EQ(DAO_XX0100().getPerfilImpresora("Cocina"), angosta);
    EXPECT_EQ(DAO_XX0100().getPerfilImpresora("Caja"), platform::PrinterProfile{});
    // The settings values and the area printer table are loaded again.
    EXPECT_EQ(cfg().cfgImprimirFacturaEn, QStringLiteral("Cocina"));
    EXPECT_TRUE(cfg().cfgImprimirCopiaComandaRespaldo);
    ASSERT_EQ(cfg().cfgTablaImpresoras.size(), 2);
    EXPECT_EQ(cfg().cfgTablaImpresoras.at(0).Negocio, QStringLiteral("BAR"));
    // The index counts the printers from zero without "Ninguna": Caja 0, Cocina 1, Bar 2. It is
    // the primary printer's index, as the secondary of BAR is "Ninguna".
    EXPECT_EQ(cfg().cfgTablaImpresoras.at(0).IndiceImpresora, 2);

    abrir();
    EXPECT_EQ(control<QComboBox>("ComboImprFact")->currentText(), QStringLiteral("Cocina"));
    EXPECT_EQ(control<QComboBox>("cboMarcaImpresora")->currentText(), QStringLiteral("Epson"));
    EXPECT_EQ(control<QLineEdit>("txrNumeroCopiasFacturas")->text(), QStringLiteral("1"));
    EXPECT_THAT(filaAsignacion(0), ElementsAre("BAR", "Bar", "Ninguna"));
    EXPECT_EQ(control<QComboBox>("cboColumnas_1")->currentText(), QStringLiteral("32"));
    EXPECT_EQ(control<QComboBox>("cboTablaCaracteres_1")->currentText(), QStringLiteral("PC850"));
}

// A printer's profile saved on this screen is the one its next job goes out in.
TEST_F(frmImpresorasTest, ElPerfilGuardadoEsElDelSiguienteTrabajo)
{
    abrir();
    control<QComboBox>("cboColumnas_1")->setCurrentText("32"); // "Cocina"
    control<QComboBox>("cboTablaCaracteres_1")->setCurrentText("PC850");
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");

    imprimir impresion;
    // Printer 1 is Cocina, the same numbering as the suffix of cboColumnas_1 above.
    impresion.SeleccionarImpresora(1);
    impresion.Linea("x");
    ASSERT_TRUE(impresion.FinDocumento()) << impresion.error().toStdString();

    platform::PrinterProfile angosta;
    angosta.columns = 32;
    angosta.codeTable = platform::PrinterProfile::CodeTable::Pc850;
    EXPECT_EQ(impresoras->profile("Cocina"), angosta);
}

TEST_F(frmImpresorasTest, LaComandaEnPantallaDeshabilitaElNumeroHastaQueSeToqueUnaCasilla)
{
    abrir();
    control<QCheckBox>("chkImprimecomandaMesa")->click();
    control<QCheckBox>("chKImprimecomandaMostrador")->setChecked(true);
    // With the order going to the screen, a blank count is stored blank; it is not turned into 1
    // as "0" is in the test that saves everything.
    control<QLineEdit>("txtNumcomandas")->clear();
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");

    EXPECT_EQ(fila("Imprimir Comanda"), QStringLiteral("Pantalla|"));
    EXPECT_EQ(fila("Imprimir Comanda Mostrador"), QStringLiteral("1|"));
    EXPECT_EQ(fila("Numero De Comandas"), QStringLiteral("|"));

    abrir();
    EXPECT_FALSE(control<QCheckBox>("chkImprimecomandaMesa")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chKImprimecomandaMostrador")->isChecked());
    // On loading, the checked Mostrador box is not enough to enable the count while the other box
    // is off. A click is what enables it.
    EXPECT_FALSE(control<QLineEdit>("txtNumcomandas")->isEnabled());
    control<QCheckBox>("chkImprimecomandaMesa")->click();
    EXPECT_TRUE(control<QLineEdit>("txtNumcomandas")->isEnabled());
    control<QCheckBox>("chkImprimecomandaMesa")->click();
    control<QCheckBox>("chKImprimecomandaMostrador")->click();
    // Both boxes are off by now, and the count is disabled again.
    EXPECT_FALSE(control<QLineEdit>("txtNumcomandas")->isEnabled());
}

TEST_F(frmImpresorasTest, UnaImpresoraGuardadaQueNoEstaInstaladaSeMuestraYSeGuardaComoEsta)
{
    DAO_XX0100().setVariable("Imprimir Factura En", "EPSON TM-T20");
    // Must be stored before the screen opens. An area row that already exists also keeps the table
    // from being filled from the products, so COCINA is row 0 and no BAR row precedes it.
    DAO_XX0100().setVariable("IMPRIME COCINA", "EPSON TM-T20", "Ninguna");
    abrir();

    EXPECT_EQ(control<QComboBox>("ComboImprFact")->currentText(), QStringLiteral("EPSON TM-T20"));
    EXPECT_THAT(filaAsignacion(0), ElementsAre("COCINA", "EPSON TM-T20", "Ninguna"));
    dialogos->expectMessage(Kind::Information);
    // Nothing was edited, so this save must write the unlisted printer name back instead of
    // replacing it with an installed one.
    pulsar("ButtonAplicar");

    EXPECT_EQ(fila("Imprimir Factura En"), QStringLiteral("EPSON TM-T20|"));
    EXPECT_EQ(fila("IMPRIME COCINA"), QStringLiteral("EPSON TM-T20|Ninguna"));
}

TEST_F(frmImpresorasTest, ReiniciarLaListaPoneTodasLasAreasEnLaPrimeraImpresora)
{
    DAO_XX0100().setVariable("IMPRIME HORNO", "Bar", "Cocina");
    abrir();
    // The stored HORNO row is the only one shown, although no product belongs to that area and BAR
    // and COCINA have products.
    ASSERT_EQ(asignacion()->rowCount(), 1);

    control<QPushButton>("btnReiniciarImpresoras")->click();

    ASSERT_EQ(asignacion()->rowCount(), 2);
    EXPECT_THAT(filaAsignacion(1), ElementsAre("COCINA", "Caja", "Caja"));
    // ButtonAplicar was not pressed: the reset itself removes the old row from the database.
    EXPECT_EQ(fila("IMPRIME HORNO"), QStringLiteral("(no hay)"));
}

TEST_F(frmImpresorasTest, UnGuardadoFallidoNoCambiaNadaNoAvisaYQuedaAbierto)
{
    abrir();
    control<QComboBox>("ComboImprFact")->setCurrentText("Bar");
    elegir(0, 2, "Ninguna");
    // The refusal has to come late in the save, when earlier settings have already been written.
    // Refusing the first one would not show that those writes are undone.
    rechazarCambiosDe("Imprimir Comanda Mostrador"); // among the last written
    dialogos->expectMessage(Kind::Error);

    pulsar("ButtonAplicar");

    // Exactly one message: the error, with no success notice before or after it.
    ASSERT_EQ(dialogos->shown().size(), 1);
    const QString texto = dialogos->shown().first().text;
    EXPECT_TRUE(texto.startsWith("Error ")) << texto.toStdString();
    EXPECT_THAT(texto.toStdString(), HasSubstr("ajustes bloqueados"));
    EXPECT_TRUE(texto.endsWith(") in procedure Grabar of Formulario frmImpresoras"))
        << texto.toStdString();
    EXPECT_TRUE(ventana->isVisible());
    // A new database prints its invoices on the folder printer; the failed save left it so.
    EXPECT_EQ(fila("Imprimir Factura En"), QStringLiteral("Carpeta Zafiro|"));
    // The first opening stored Caja for both printers of BAR, and the "Ninguna" chosen above must
    // not have replaced the second.
    EXPECT_EQ(fila("IMPRIME BAR"), QStringLiteral("Caja|Caja"));
    EXPECT_EQ(cfg().cfgImprimirFacturaEn, QStringLiteral("Carpeta Zafiro"));
}

} // namespace
