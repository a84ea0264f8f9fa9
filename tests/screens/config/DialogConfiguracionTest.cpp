/*
 * Tests the configuration panel as an operator uses it: open it, edit boxes and grids, press save
 * or leave, then compare the XX0100 table, the outbox and the settings in memory. Helpers from
 * PruebaDialogo find the controls and take the snapshots, volcado for the table and outbox for the
 * queue. Tests of a refused save or of leaving take both snapshots before pressing, so that any
 * write shows up as a difference. A parameterized suite repeats that check over a list of bad and
 * good values, and the last test reaches the dialog through the options menu.
 */
#include "screens/config/DialogConfiguracion.h"

#include "PruebaDialogo.h"

#include "screens/config/EnlacesConfiguracion.h"
#include "controls/TextValidador.h"
#include "screens/login/MenuOpciones.h"

#include "data/Configuracion.h"
#include "data/clsUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

// Adds nothing to the base fixture; it gives these tests their own suite name.
class DialogConfiguracionTest : public PruebaDialogo {};

TEST_F(DialogConfiguracionTest, ElMarcoTieneSusQuincePestanasYSusBotones)
{
    abrir();

    EXPECT_EQ(dialogo->windowTitle(), "Panel de Configuracion");
    EXPECT_EQ(control<PestanasEnFilas>("SSTab1")->cantidad(), 15);
    // The order counts as well as the texts, because other tests choose a tab by its position: 2
    // is Manejo de Comandas, 6 is Manejo de Impresoras and 9 is Impuestos.
    const QStringList esperadas = {"Informacion General",
                                   "Facturacion",
                                   "Manejo de Comandas",
                                   "Estructura de Factura",
                                   "Productos",
                                   "Opciones caja y cierre",
                                   "Manejo de Impresoras",
                                   "Descuentos",
                                   "Inventarios",
                                   "Impuestos",
                                   "Cortesias",
                                   "Medios de Pago Facturacion",
                                   "Domicilios",
                                   "Creditos",
                                   "Notificaciones"};
    for (int i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(pestana("SSTab1", i), esperadas.at(i)) << i;
    }
    EXPECT_EQ(pestana("SSTabEstructuraFactura", 0), "Datos de la factura");
    EXPECT_EQ(pestana("SSTabEstructuraFactura", 5), "Otras Etiquetas");
    EXPECT_EQ(pestana("SSTab2", 0), "Impresora de facturación");
    EXPECT_EQ(pestana("SSTab2", 1), "Impresoras de Comandas");
    EXPECT_EQ(pestana("sstabDescuentos", 1), "Hora Fefiz");
    EXPECT_EQ(control<QTabWidget>("stbDescuentos")->tabText(0), "Día de la semana");
    EXPECT_EQ(control<QTabWidget>("sstDescuentoConvenio")->tabText(1), "Categorias de Productos");
    EXPECT_EQ(control<BtnGeneral>("ButtonAplicar")->tipo(), BtnGeneral::Guardar);
    EXPECT_EQ(control<BtnGeneral>("ButtonAplicar")->Caption(), "Guardar");
    EXPECT_EQ(control<BtnGeneral>("ButtonSalir")->tipo(), BtnGeneral::Cerrar);
    EXPECT_EQ(control<BtnGeneral>("ButtonSalir")->Caption(), "Salir");
}

TEST_F(DialogConfiguracionTest, ElegirloOtraVezTraeElMismoDialogoSinRecargarYEnLaPrimeraPagina)
{
    abrir();
    // This text is never saved. Finding it again after the second mostrar proves that the dialog
    // was not loaded afresh from the table.
    caja("TextDireccion")->setText("Calle sin guardar");
    control<PestanasEnFilas>("SSTab1")->setPestanaActual(5);
    control<PestanasEnFilas>("sstabDescuentos")->setPestanaActual(2);
    control<PestanasEnFilas>("SSTab2")->setPestanaActual(1);
    control<PestanasEnFilas>("SSTabEstructuraFactura")->setPestanaActual(4);

    DialogConfiguracion *otra = DialogConfiguracion::mostrar();
    // The activation event is sent by hand so the result does not depend on the window system
    // giving the window focus.
    QEvent activar(QEvent::WindowActivate);
    QApplication::sendEvent(otra, &activar);

    EXPECT_EQ(otra, dialogo.data());
    EXPECT_EQ(caja("TextDireccion")->text(), "Calle sin guardar");
    EXPECT_EQ(control<PestanasEnFilas>("SSTab1")->pestanaActual(), 0);
    EXPECT_EQ(control<PestanasEnFilas>("sstabDescuentos")->pestanaActual(), 0);
    EXPECT_EQ(control<PestanasEnFilas>("SSTab2")->pestanaActual(), 0);
    EXPECT_EQ(control<PestanasEnFilas>("SSTabEstructuraFactura")->pestanaActual(), 0);
}

TEST_F(DialogConfiguracionTest, LoGuardadoSeMuestraSinReaccionesDePropinaYVuelveIgual)
{
    // This mix could not survive the click reactions: clicking the 5% and 10% option turns the tip
    // on and sets the service to 10. Loading must therefore set the boxes without triggering them,
    // leaving 15 with the tip off.
    guardar("Servicio", "15");
    guardar("Opcion Propina 5% y 10%", "1");
    guardar("Propina", "No Aplica");
    // The stored text differs in case from the list entry, and the entry "Comun" must still be
    // selected.
    guardar("Regimen", "comun");
    // Day and month come without leading zeros; the dialog shows 05/03/2015 and saves it in that
    // form.
    guardar("Resolucion Dian Fecha", "5/3/2015");
    abrir();

    EXPECT_EQ(caja("TxtServicio")->text(), "15");
    EXPECT_TRUE(casilla("chkOpcionPropina5y10")->isChecked());
    EXPECT_FALSE(casilla("chkPropina")->isChecked());
    EXPECT_EQ(control<QComboBox>("ComboRegimen")->currentText(), "Comun");
    EXPECT_EQ(control<QDateEdit>("DTPFechaResolucion")->text(), "05/03/2015");
    EXPECT_TRUE(casilla("ChkRegistroComandasAbierto")->isChecked());

    pulsar("ButtonAplicar");

    EXPECT_TRUE(cerrado());
    EXPECT_EQ(valor("Servicio"), "15");
    EXPECT_EQ(valor("Propina"), "No Aplica");
    EXPECT_EQ(valor("Opcion Propina 5% y 10%"), "1");
    EXPECT_EQ(valor("Resolucion Dian Fecha"), "05/03/2015");
    EXPECT_EQ(cfg().cfgServicio, 15);
}

TEST_F(DialogConfiguracionTest, GuardarSinCambiosDejaLaTablaIgualYEncolaCadaFila)
{
    producto("1", "COCINA");
    abrir();
    // The first save settles the table into the form the dialog writes, for example by adding keys
    // that had no row. Only then is it fair to demand that a second save leaves it identical.
    pulsar("ButtonAplicar");
    ASSERT_TRUE(cerrado());
    const QStringList tabla = volcado();
    // Emptying the queue leaves only the second save's entries to count. Zero deleted rows is also
    // accepted.
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);

    abrir();
    pulsar("ButtonAplicar");

    ASSERT_TRUE(cerrado());
    EXPECT_EQ(volcado(), tabla);
    const QStringList cola = outbox();
    // One opening entry and then one for each table row, even though no value changed: with 200
    // rows the queue holds 201 entries.
    ASSERT_EQ(cola.size(), tabla.size() + 1);
    EXPECT_EQ(cola.first(), "1 26 E 000000000000000 []");
    EXPECT_EQ(cola.filter("2 26 A 000000000000000").size(), tabla.size());
}

TEST_F(DialogConfiguracionTest, LasReaccionesDePropinaSiguenLosClicsDelOperador)
{
    guardar("Propina", "Aplica");
    guardar("Servicio", "8");
    abrir();

    // Starting from a service of 8, turning the tip off gives 0 and turning it on again gives 10,
    // not the earlier 8.
    casilla("chkPropina")->click();
    EXPECT_EQ(caja("TxtServicio")->text(), "0");
    casilla("chkPropina")->click();
    EXPECT_EQ(caja("TxtServicio")->text(), "10");
    casilla("chkPropina")->click();
    // The tip is off at this point, so choosing the option has to turn it back on and bring the
    // service to 10.
    casilla("chkOpcionPropina5y10")->click();
    EXPECT_TRUE(casilla("chkPropina")->isChecked());
    EXPECT_EQ(caja("TxtServicio")->text(), "10");
}

TEST_F(DialogConfiguracionTest, LasCajasNumericasSoloTomanDigitosYComa)
{
    abrir();
    // The box already holds a value, and the keys typed next would be added to it.
    caja("TxtServicio")->clear();

    tocar::teclear(caja("TxtServicio"), "1a2.5");
    tocar::teclear(caja("TextCedula"), "79-123x");

    // The letter is dropped and the point becomes a comma: "1a2.5" ends as "12,5". In the other
    // box the hyphen and the letter vanish, leaving "79123".
    EXPECT_EQ(caja("TxtServicio")->text(), "12,5");
    EXPECT_EQ(caja("TextCedula")->text(), "79123");
}

TEST_F(DialogConfiguracionTest, UnValorMaloSeNombraMuestraSuPestanaYNoEscribeNada)
{
    abrir();
    const QStringList tabla = volcado();
    const QStringList cola = outbox();
    // A valid edit made alongside the bad one. It must not reach the table, yet it must stay in
    // its box for the operator.
    caja("TextNombreEstablecimiento")->setText("Otro nombre");
    // 120 is above the limit of 99 for this box.
    caja("txtLimiteFilasCategoria")->setText("120");
    dialogos->expectMessage(Kind::Error);

    pulsar("ButtonAplicar");

    ASSERT_FALSE(dialogo.isNull());
    EXPECT_EQ(dialogos->shown().last().text,
              "El \"Limite filas categoria\" debe ser un número entero entre 0 y 99 (vacío es "
              "0).");
    // The dialog moves to the tab that holds the refused box, here Manejo de Comandas.
    EXPECT_EQ(control<PestanasEnFilas>("SSTab1")->pestanaActual(), 2);
    EXPECT_EQ(volcado(), tabla);
    EXPECT_EQ(outbox(), cola);
    EXPECT_EQ(caja("TextNombreEstablecimiento")->text(), "Otro nombre");
}

TEST_F(DialogConfiguracionTest, SalirDespuesDeEditarNoEscribeNada)
{
    abrir();
    const QStringList tabla = volcado();
    const QStringList cola = outbox();
    caja("TextNombreEstablecimiento")->setText("Pizzería D'Luca");
    // A box is changed as well as a text, so both kinds of edit are shown to be dropped on
    // leaving.
    casilla("chkPreferencias")->click();

    pulsar("ButtonSalir");

    EXPECT_TRUE(cerrado());
    EXPECT_EQ(volcado(), tabla);
    EXPECT_EQ(outbox(), cola);
}

TEST_F(DialogConfiguracionTest, UnNombreConApostrofeSeGuardaYSeMuestraComoSeEscribio)
{
    abrir();
    caja("TextNombreEstablecimiento")->setText("Pizzería D'Luca");
    caja("TextNumeroIdentificacion")->setText("900123456");

    pulsar("ButtonAplicar");
    ASSERT_TRUE(cerrado());
    // Opening again after the dialog has closed loads the name from the table, so this checks the
    // whole trip from box to row and back.
    abrir();

    EXPECT_EQ(caja("TextNombreEstablecimiento")->text(), "Pizzería D'Luca");
    EXPECT_EQ(valor("Nombre Establecimiento"), "Pizzería D'Luca");
    EXPECT_EQ(cfg().cfgNombreEstablecimiento, "Pizzería D'Luca");
    // Saving also leaves a single TERCEROS row for the identification number of the establishment.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '900123456'"), 1);
}

TEST_F(DialogConfiguracionTest, UnaClaveRechazadaDejaTodoComoEstabaYConservaLasEdiciones)
{
    // The row is stored beforehand, so the save reaches it as an UPDATE, the operation made to
    // fail below.
    guardar("Direccion", "Calle 1");
    abrir();
    const QStringList tabla = volcado();
    const QStringList cola = outbox();
    // Set after the snapshots and just before the save, so that loading is not affected.
    fallaLaTabla("XX0100", "UPDATE", "NEW.NOMBRE = 'Direccion'");
    caja("TextDireccion")->setText("Calle 2");
    dialogos->expectMessage(Kind::Error);

    pulsar("ButtonAplicar");

    ASSERT_FALSE(dialogo.isNull());
    ASSERT_EQ(dialogos->shown().size(), 1);
    // Only the beginning is compared, because what follows is the reason given for the failure.
    EXPECT_THAT(dialogos->shown().first().text.toStdString(),
                ::testing::StartsWith("La configuración no se guardó: "));
    // Keys saved before the refused one must be undone too, and nothing may remain in the outbox
    // for a save that did not happen.
    EXPECT_EQ(volcado(), tabla);
    EXPECT_EQ(outbox(), cola);
    EXPECT_EQ(caja("TextDireccion")->text(), "Calle 2");
}

TEST_F(DialogConfiguracionTest, UnaTablaVaciaMuestraLosValoresPorDefecto)
{
    // With no rows at all, what the dialog shows comes from its own defaults. Some boxes start on
    // and others off, so a missing key does not simply mean off.
    ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100"), 0);
    abrir();

    EXPECT_EQ(caja("TextNombreEstablecimiento")->text(), "");
    EXPECT_FALSE(casilla("chkPropina")->isChecked());
    EXPECT_FALSE(casilla("chkPreferencias")->isChecked());
    EXPECT_TRUE(casilla("chkNumeroPersonasComanda")->isChecked());
    EXPECT_TRUE(casilla("chkRedondearValores")->isChecked());
    EXPECT_EQ(control<QDateEdit>("DTPFechaResolucion")->text(), "01/01/1976");
    EXPECT_EQ(caja("txtLimiteColumnasCategoria")->text(), "0");
    EXPECT_EQ(caja("txtLimiteFilasProductos")->text(), "0");
    EXPECT_EQ(control<QComboBox>("cboMarcaImpresora")->currentText(), "Bixolon");
    EXPECT_EQ(control<QComboBox>("ComboImprFact")->currentText(), "");
    EXPECT_TRUE(casilla("chkImprimecomandaMesa")->isChecked());
    EXPECT_FALSE(caja("txtNumcomandas")->isEnabled());
    EXPECT_EQ(caja("txtTituloVendedor")->text(), "Mesero");
    // The two frames show alternative product layouts and only one is visible at a time; the first
    // is the default.
    EXPECT_FALSE(control<QFrame>("FrameBorde_0")->isHidden());
    EXPECT_TRUE(control<QFrame>("FrameBorde_1")->isHidden());
    casilla("chkNombreEstablecimientoFactura")->setChecked(true);
    // This one box controls two keys, Factura Inicial and Factura Final, and both are checked
    // after the save.
    casilla("chkFacturaInicialFinal")->setChecked(true);

    pulsar("ButtonAplicar");

    ASSERT_TRUE(cerrado());
    EXPECT_TRUE(DAO_XX0100().EsVisible("Nombre Establecimiento"));
    EXPECT_TRUE(DAO_XX0100().EsVisible("Factura Inicial"));
    EXPECT_TRUE(DAO_XX0100().EsVisible("Factura Final"));
    // A visibility box that was not touched stays off, so the save does not turn on more than was
    // asked.
    EXPECT_FALSE(DAO_XX0100().EsVisible("Regimen"));
    EXPECT_EQ(valor("Imprimir Comanda"), "Impresora");
    EXPECT_EQ(valor("Marca Impresora"), "Bixolon");
}

// ---- Estructura de Factura ----

TEST_F(DialogConfiguracionTest, LaEstructuraDeFacturaGuardaSusTextosLargosYSuMuestra)
{
    // Without its row, the closed-invoice box falls back to showing "Factura".
    ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Nombre factura cerrada'"),
              0);
    guardar("Regimen", "Comun");
    DAO_XX0100().VariablesEntornoCompleto();
    abrir();
    EXPECT_EQ(caja("TextNCuentaCerrada")->text(), "Factura");
    // The footer is 120 characters long and is stored in three keys of at most 50: here 50, 50 and
    // 20. A different letter for each stretch makes a wrong cut easy to see.
    const QString pie = QString(50, 'p') + QString(50, 'q') + QString(20, 'r');
    control<QPlainTextEdit>("TextPieFactura")->setPlainText(pie);
    // An emptied title is not kept empty: it is saved, and later shown, as "Mesero".
    caja("txtTituloVendedor")->clear();
    // Touching a cell of the second sample table chooses that layout. Its frame replaces the first
    // one, and the choice is saved as "Compuesto".
    tocar::celda(control<QTableWidget>("TablaPresentacionProdcutos2"), 1, 1);
    EXPECT_TRUE(control<QFrame>("FrameBorde_0")->isHidden());
    EXPECT_FALSE(control<QFrame>("FrameBorde_1")->isHidden());

    pulsar("ButtonAplicar");
    ASSERT_TRUE(cerrado());

    EXPECT_EQ(valor("Pie de Factura 1"), QString(50, 'p'));
    EXPECT_EQ(valor("Pie de Factura 2"), QString(50, 'q'));
    EXPECT_EQ(valor("Pie de Factura 3"), QString(20, 'r'));
    EXPECT_EQ(valor("Titulo del Vendedor"), "Mesero");
    EXPECT_EQ(valor("Presentacion Productos Cuenta"), "Compuesto");
    // The default shown in the box is not what is stored: left untouched, the key reads back as
    // empty.
    EXPECT_EQ(valor("Nombre factura cerrada"), "");
    abrir();
    // The three stored parts must join again with nothing added between them.
    EXPECT_EQ(control<QPlainTextEdit>("TextPieFactura")->toPlainText(), pie);
    EXPECT_EQ(caja("txtTituloVendedor")->text(), "Mesero");
    EXPECT_FALSE(control<QFrame>("FrameBorde_1")->isHidden());
    auto *compuesta = control<QTableWidget>("TablaPresentacionProdcutos2");
    EXPECT_EQ(compuesta->item(3, 2)->text(), "15");
}

// ---- Opciones caja y cierre ----

TEST_F(DialogConfiguracionTest, LosDesglosesDelCierreSiguenASuSeccion)
{
    // The section is stored as off, but its stored detail is on, so the section loads as on.
    guardar("Imprimir Consolidado Cierre Categorias", "0");
    guardar("Imprimir Consolidado Cierre Categorias Descuentos", "1");
    guardar("Imprimir Consolidado Cierre Negocio", "1");
    guardar("Imprimir Consolidado Cierre Negocio Impuestos", "1");
    // This key counts as on only with "1". The word "Aplica" loads as off and is then saved as
    // "0".
    guardar("Imprimir Cuadre Caja", "Aplica");
    abrir();
    EXPECT_TRUE(casilla("chkImprimeCierreVentasCategorias")->isChecked());
    EXPECT_FALSE(casilla("CheckImprimeCuadreCaja")->isChecked());

    // This click turns the section off and clears its discounts. The next one, on the taxes,
    // brings the section back by itself, so the save gives section 1, taxes 1 and discounts 0.
    casilla("chkImprimeCierreVentasCategorias")->click();
    casilla("chkImprimeCierreImpuestosCategorias")->click();
    // Here nothing is turned on again, so the section and its taxes, both loaded as on, end as 0.
    casilla("chkImprimeCierreVentasNegocio")->click();
    pulsar("ButtonAplicar");

    ASSERT_TRUE(cerrado());
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Categorias"), "1");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Categorias Impuestos"), "1");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Categorias Descuentos"), "0");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Negocio"), "0");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Negocio Impuestos"), "0");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Negocio Descuentos"), "0");
    EXPECT_EQ(valor("Imprimir Cuadre Caja"), "0");
}

// ---- Manejo de Impresoras ----

TEST_F(DialogConfiguracionTest, LasImpresorasSeEligenSobreLaGrillaYSusCuentasSeCorrigen)
{
    // A product assigned to COCINA gives the grid its single row, and its printer is later saved
    // under the key "IMPRIME COCINA".
    producto("1", "COCINA");
    // This stored name is shown as the current choice and must come through the save unchanged,
    // since nobody picks another.
    guardar("Imprimir Factura En", "Vieja");
    guardar("Imprimir Comanda", "Pantalla");
    abrir();
    auto *lista = control<QComboBox>("ComboImprFact");
    EXPECT_EQ(lista->currentText(), "Vieja");
    EXPECT_EQ(lista->itemText(0), "Ninguna");
    // "Ninguna" takes position 0, which puts P2 at position 2.
    EXPECT_EQ(lista->findText("P2"), 2);
    EXPECT_FALSE(caja("txtNumcomandas")->isEnabled());
    casilla("chkImprimecomandaMesa")->click();
    // The number of slips can be edited only after the box above is clicked; until then its field
    // is disabled.
    EXPECT_TRUE(caja("txtNumcomandas")->isEnabled());
    // Neither this 0 nor the "abc" below stops the save. Both are corrected to 1 without an error,
    // unlike the values in the validation suite.
    caja("txtNumcomandas")->setText("0");
    caja("txrNumeroCopiasFacturas")->setText("abc");
    // The page with the grid has to be in front, because isVisible is true only when the parents
    // of the editor are visible too.
    control<PestanasEnFilas>("SSTab1")->setPestanaActual(6);
    control<PestanasEnFilas>("SSTab2")->setPestanaActual(1);
    auto *grilla = control<QTableWidget>("TablaAsignacionImpresoras");
    auto *editor = control<QComboBox>("cboImpres");
    ASSERT_EQ(grilla->rowCount(), 1);
    EXPECT_EQ(grilla->item(0, 1)->text(), "P1");

    // The printer column opens the list over the cell; the first column, tried further down, does
    // not.
    tocar::celda(grilla, 0, 1);
    EXPECT_TRUE(editor->isVisible());
    editor->setCurrentIndex(editor->findText("P2"));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it to stand for that choice.
    emit editor->activated(editor->currentIndex());
    EXPECT_FALSE(editor->isVisible());
    tocar::celda(grilla, 0, 0);
    EXPECT_FALSE(editor->isVisible());
    pulsar("ButtonAplicar");

    ASSERT_TRUE(cerrado());
    EXPECT_EQ(valor("Imprimir Factura En"), "Vieja");
    EXPECT_EQ(valor("Numero De Comandas"), "1");
    EXPECT_EQ(valor("Numero Copias Facturas"), "1");
    // The key was stored as "Pantalla", and the save writes it as "Impresora".
    EXPECT_EQ(valor("Imprimir Comanda"), "Impresora");
    // Exactly one row: the key must not be added a second time.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'IMPRIME COCINA'"), 1);
    EXPECT_EQ(valor("IMPRIME COCINA"), "P2");
}

TEST_F(DialogConfiguracionTest, ReiniciarSinImpresorasNoCambiaNadaYDicePorQue)
{
    producto("1", "COCINA");
    abrir();
    const QStringList tabla = volcado();
    // The printers are replaced after the dialog has opened, so the grid is already filled when
    // the reset finds none installed.
    platform::Printers::install(
        std::make_shared<FakePrinters>(base->carpeta() + "/ninguna", QStringList{}, QString()));
    dialogos->expectMessage(Kind::Error);

    control<QPushButton>("btnReiniciarImpresoras")->click();

    EXPECT_EQ(dialogos->shown().last().text,
              "No hay ninguna impresora instalada: la lista de impresoras de comandas no "
              "cambió.");
    EXPECT_EQ(volcado(), tabla);
    // The grid keeps its row as well, so the screen and the table still agree after the refusal.
    EXPECT_EQ(control<QTableWidget>("TablaAsignacionImpresoras")->rowCount(), 1);
}

} // namespace

// ---- Every value checked before anything is written ----

namespace {

// How a value is entered, which poner uses to choose its steps: straight into a text box, through
// a TextValidador, into a cell of the happy-hour grid, or as a tax rate behind a button.
enum class Forma { Caja, Validador, CeldaHoraFeliz, TasaImpuesto };

// One rule of the screen with a value that breaks it and one that keeps it. The text fields are
// UTF-8 where they carry accents, so the test reads them with fromUtf8.
struct CasoPantalla {
    // Becomes part of the test's name, so it must be unique and limited to characters gtest
    // accepts there.
    const char *nombre;
    // Used twice: as the tab where the value is entered and as the tab that must be in front after
    // the save is refused.
    int pestana;
    const char *control;
    Forma forma;
    const char *malo;
    const char *bueno;
    // The whole message is compared, including the offending value in the rules that quote it.
    const char *mensaje;
};

class ValidacionPantallaTest : public PruebaDialogo,
                               public ::testing::WithParamInterface<CasoPantalla> {
protected:
    // The value typed where the operator types it.
    void poner(const QString &valor)
    {
        const CasoPantalla &c = GetParam();
        // The tab is brought up first because the grid case clicks and types on it as an operator
        // would.
        mostrarPestana(c.pestana);
        switch (c.forma) {
        case Forma::Caja:
            caja(c.control)->setText(valor);
            break;
        case Forma::Validador:
            control<TextValidador>(c.control)->Text(valor);
            break;
        case Forma::CeldaHoraFeliz: {
            // The grid is on the second inner page. Touching row 1, column 3 opens the shared
            // editor, which is emptied so that the typed value replaces the old one.
            control<PestanasEnFilas>("sstabDescuentos")->setPestanaActual(1);
            tocar::celda(grilla("msgHoraFelizDiaSemana"), 1, 3);
            QLineEdit *editor = caja("txtHoraFelizTabla");
            editor->clear();
            tocar::teclear(editor, valor); // not confirmed: the cell takes it all the same
            break;
        }
        case Forma::TasaImpuesto:
            // The button is pressed before its rate is filled in. Controls are numbered from 0, so
            // the one ending in 3 belongs to "Impuesto Nº 4".
            control<QPushButton>("Lblxc_3")->click();
            caja(c.control)->setText(valor);
            break;
        }
    }
};

// Each case runs twice in the same dialog. The bad value must be refused by name with nothing
// written, and the good one, put in its place, must then save without opening the dialog again.
TEST_P(ValidacionPantallaTest, ElValorMaloSeNombraSinEscribirNadaYElBuenoSeGuarda)
{
    const CasoPantalla &c = GetParam();
    abrir();
    // The plain boxes of this tab are on two inner pages: the permanent limit on the first and the
    // happy-hour boxes on the second. The grid case is left out because poner selects its page
    // itself.
    if (c.pestana == 7 && c.forma == Forma::Caja) {
        control<PestanasEnFilas>("sstabDescuentos")
            ->setPestanaActual(QString::fromLatin1(c.control) == "TextValorDescuento" ? 0 : 1);
    }
    const QStringList tabla = volcado();
    const QStringList cola = outbox();
    poner(QString::fromUtf8(c.malo));
    // Goes back to the first tab so that finding the case's tab in front afterwards can only be
    // the work of the refused save.
    mostrarPestana(0);
    dialogos->expectMessage(Kind::Error);

    pulsar("ButtonAplicar");

    ASSERT_FALSE(cerrado());
    EXPECT_EQ(dialogos->texts().last(), QString::fromUtf8(c.mensaje));
    // Without the move to the first tab above, this would hold even if the dialog did nothing.
    EXPECT_EQ(control<PestanasEnFilas>("SSTab1")->pestanaActual(), c.pestana);
    EXPECT_EQ(volcado(), tabla);
    EXPECT_EQ(outbox(), cola);

    // The same steps overwrite the bad value, which shows that a refusal leaves the dialog usable.
    poner(QString::fromUtf8(c.bueno));
    aplicar();
}

// The values sit close to the limits where possible: a rate of 100,5 is refused and 100 accepted,
// a percentage of 90 is refused and 89,5 accepted. An empty delivery charge is an error here,
// whereas the row limit tested earlier takes empty as 0. A new rule needs only another entry in
// this list.
INSTANTIATE_TEST_SUITE_P(
    Reglas, ValidacionPantallaTest,
    ::testing::Values(
        CasoPantalla{"HoraDesde24", 7, "TxtDesde", Forma::Caja, "24", "7",
                     "La hora \"24\" de inicio de la Hora Feliz no es válida: las horas van de 0 "
                     "a 23."},
        CasoPantalla{"HoraHasta99", 7, "TxtHasta", Forma::Caja, "99", "23",
                     "La hora \"99\" de fin de la Hora Feliz no es válida: las horas van de 0 a "
                     "23."},
        CasoPantalla{"PorcentajeHoraFeliz90", 7, "TxtHFDcto", Forma::Caja, "90", "89",
                     "El porcentaje \"90\" de la Hora Feliz no es válido: va de 0 a menos de 90."},
        CasoPantalla{"PorcentajeDelLunes95", 7, "msgHoraFelizDiaSemana", Forma::CeldaHoraFeliz,
                     "95", "89,5",
                     "El porcentaje \"95\" del Lunes de la Hora Feliz no es válido: va de 0 a "
                     "menos de 90."},
        CasoPantalla{"TopePermanente90", 7, "TextValorDescuento", Forma::Caja, "90", "89,5",
                     "El \"Porcentaje tope de Descuentos\" \"90\" no es válido: va de 0 a menos "
                     "de 90."},
        CasoPantalla{"DigitosGrupo10", 4, "txtDigitosGrupoInv", Forma::Validador, "10", "0",
                     "Los dígitos de \"Grupo\" deben ser un número entero de 0 a 9."},
        CasoPantalla{"DigitosCodigo0", 4, "txtDigitosCodigoInv", Forma::Validador, "0", "9",
                     "Los dígitos de \"Codigo\" deben ser un número entero de 1 a 9."},
        CasoPantalla{"RemisionDecimal", 8, "txtNumeroRemision", Forma::Caja, "1,5", "7",
                     "El \"Numero de Remision\" debe ser un número entero."},
        CasoPantalla{"ReciboConLetras", 8, "txtNumeroRecibo", Forma::Caja, "abc", "3",
                     "El \"Numero de Recibo\" debe ser un número entero."},
        CasoPantalla{"TasaSobre100", 9, "TxTax_3", Forma::TasaImpuesto, "100,5", "100",
                     "La tasa del \"Impuesto Nº 4\" debe ser un número de 0 a 100."},
        CasoPantalla{"DomicilioDecimal", 12, "TextDomicilio", Forma::Caja, "2500,5", "0",
                     "El \"Valor Domicilio\" debe ser un valor en pesos enteros, de 0 en "
                     "adelante."},
        CasoPantalla{"DomicilioVacio", 12, "TextDomicilio", Forma::Caja, "", "2500",
                     "El \"Valor Domicilio\" debe ser un valor en pesos enteros, de 0 en "
                     "adelante."}),
    [](const auto &i) { return std::string(i.param.nombre); });

// ---- The menu of options ----

clsUsuario usuario(bool modificarConfiguracion)
{
    clsUsuario u;
    u.setNombre("MARIA");
    // The user gets a single function, and the flag decides whether it is granted. With true the
    // menu offers the general configuration; with false it does not.
    u.acceso().setFunciones(
        {{modificarConfiguracion, 0, QString(), "Modificar Configuracion", "PERFIL"}});
    return u;
}

// Keeps only the first part of each entry, in menu order, so the tests can search a menu by its
// option names.
QStringList opciones(const MenuOpciones::Menu &m)
{
    QStringList r;
    for (const auto &e : m) {
        r << e.first;
    }
    return r;
}

TEST_F(DialogConfiguracionTest, ElMenuAbreUnSoloDialogoYSinLaFuncionNoLoOfrece)
{
    // The configuration links are installed before the menu is built and used.
    EnlacesConfiguracion::instalar();
    MenuOpciones menu;
    const clsUsuario con = usuario(true);
    menu.ConstruirMenu(con);
    ASSERT_TRUE(opciones(menu.SubMenus("Configuracion")).contains("Configuracion General"));

    menu.abrirOpcion("Configuracion General", con);
    // The dialog is looked for among the top-level windows because the menu, not the test, opens
    // it. Keeping it in dialogo lets the helpers caja and control work on it.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<DialogConfiguracion *>(w); d && d->isVisible()) {
            dialogo = d;
        }
    }
    ASSERT_FALSE(dialogo.isNull());
    caja("TextDireccion")->setText("Calle sin guardar");
    mostrarPestana(9);
    control<PestanasEnFilas>("sstabDescuentos")->setPestanaActual(2);
    control<QTabWidget>("stbDescuentos")->setCurrentIndex(1);
    // Kept apart so that the dialog found before the second opening can be compared with the one
    // in use after it.
    const QPointer<DialogConfiguracion> primero = dialogo;

    menu.abrirOpcion("Configuracion General", con);
    QEvent activar(QEvent::WindowActivate);
    QApplication::sendEvent(dialogo, &activar);

    // Counting the visible dialogs catches a second window, which comparing the pointers alone
    // would miss.
    int abiertos = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        abiertos += qobject_cast<DialogConfiguracion *>(w) && w->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(abiertos, 1);
    EXPECT_EQ(dialogo.data(), primero.data());
    // The unsaved text survives while the tabs, the inner ones included, return to the first page:
    // the second opening resets the view but not the edits.
    EXPECT_EQ(caja("TextDireccion")->text(), "Calle sin guardar");
    EXPECT_EQ(control<PestanasEnFilas>("SSTab1")->pestanaActual(), 0);
    EXPECT_EQ(control<PestanasEnFilas>("sstabDescuentos")->pestanaActual(), 0);
    EXPECT_EQ(control<QTabWidget>("stbDescuentos")->currentIndex(), 0);

    // The same menu object is built again for a user without the function, so an option left over
    // from the first build would be noticed.
    menu.ConstruirMenu(usuario(false));
    EXPECT_FALSE(opciones(menu.SubMenus("Configuracion")).contains("Configuracion General"));
}

} // namespace
