/*
 * Checks the window that decides what a printed bill shows. A test opens the window, ticks boxes,
 * presses "ButtonAplicar" and then looks in three places: the XX0100 rows, the settings in cfg,
 * and a window opened afresh. Display options are stored as the text of a row, while the lines of
 * the business header use the visibility flag of rows that must already exist. A save writes
 * everything or nothing, and after a good one the settings are loaded again so that the next
 * document follows them.
 */
#include "screens/printing/frmEstructuraFactura.h"

#include "PruebaAjustesImpresion.h"

#include "data/Configuracion.h"

#include "support/TextoLegible.h"
#include "support/ui/TocarPantalla.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = MessagePresenter::Kind;

namespace {

class frmEstructuraFacturaTest : public PruebaAjustesImpresion<frmEstructuraFactura> {
protected:
    void SetUp() override
    {
        PruebaAjustesImpresion::SetUp();
        // The business rows exist; their flags start off.
        DAO_XX0100 ajustes;
        // Saving the window does not create business rows, so the ones the tests tick are written
        // here. Rows left out on purpose are added or missed by the tests concerned.
        for (const char *clave : {"Nombre Establecimiento", "Actividad Economica",
                                  "Resolucion Dian Facturacion", "Resolucion Dian Fecha", "Regimen",
                                  "Factura Inicial", "Factura Final", "Direccion", "Telefono 1"}) {
            ajustes.setVariable(QString::fromLatin1(clave), QStringLiteral("x"));
        }
    }

    QCheckBox *casilla(const char *nombre) { return control<QCheckBox>(nombre); }
    bool marcoVisible(int i)
    {
        // isHidden tells whether the frame itself was hidden, whatever the state of its parents.
        // The temporary byte array lives until the end of the expression, long enough for the
        // lookup.
        return !control<QFrame>(QStringLiteral("FrameBorde_%1").arg(i).toLatin1())->isHidden();
    }
    QString celda(const char *tabla, int fila, int columna)
    {
        // The cell must hold an item: item returns null for an empty one.
        return control<QTableWidget>(tabla)->item(fila, columna)->text();
    }
};

TEST_F(frmEstructuraFacturaTest, LoGuardadoSeVuelveAMostrarYLosDocumentosLoUsanEnSeguida)
{
    abrir();
    casilla("chkNombreEstablecimientoFactura")->setChecked(true);
    casilla("chkResolucionDian")->setChecked(true);
    casilla("CheckNumeroMesaFactura")->setChecked(true);
    casilla("chkHoraFactura")->setChecked(true);
    casilla("CheckResaltaTotal")->setChecked(true);
    casilla("CheckAgrupaProductosCuenta")->setChecked(true);
    casilla("CheckDatoClienteNombre")->setChecked(true);
    casilla("CheckDatoEmpleadoCedula")->setChecked(true);
    casilla("chkImprimieLeyendaPropinaCuentaNoCerrada")->setChecked(true);
    // A touch on the second sample table chooses the compound presentation, the one saved as
    // "Compuesto" and framed by border 1.
    tocar::celda(control<QTableWidget>("TablaPresentacionProdcutos2"), 1, 1);
    control<QRadioButton>("OptionImpresionMediaCarta")->setChecked(true);
    control<QLineEdit>("TextNCuentaNoCerrada")->setText("Cuenta de cobro");
    // 91 characters of text. The last blank is trimmed off so that the comparison does not hinge
    // on it.
    const QString pie = QString("Gracias por su visita. ").repeated(4).trimmed();
    control<QPlainTextEdit>("TextPieFactura")->setPlainText(pie);
    // An empty seller title is not saved as empty: "Mesero" takes its place.
    control<QLineEdit>("txtTituloVendedor")->clear();
    dialogos->expectMessage(Kind::Information);

    pulsar("ButtonAplicar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Datos Guardados"));
    // A successful save closes the window.
    EXPECT_FALSE(ventana->isVisible());
    // The settings values are loaded again: the next document prints by them.
    EXPECT_EQ(cfg().cfgPresentacionProductosCuenta, QStringLiteral("Compuesto"));
    EXPECT_EQ(cfg().cfgTamanoDeFactura, QStringLiteral("media carta"));
    EXPECT_EQ(cfg().cfgNombreFacturaNoCerrada, QStringLiteral("Cuenta de cobro"));
    EXPECT_EQ(cfg().cfgTituloDelVendedor, QStringLiteral("Mesero"));
    EXPECT_EQ(cfg().cfgPieDeFactura, pie);
    EXPECT_TRUE(cfg().cfgNumeroMesaFactura);
    EXPECT_TRUE(cfg().cfgResaltarTotalCuenta);
    EXPECT_TRUE(cfg().cfgDatoFacturaClienteNombre);
    // A box left unticked must stay off, which shows that the boxes are not mixed up with their
    // neighbours.
    EXPECT_FALSE(cfg().cfgDatoFacturaClienteCedula);
    // Nothing follows the bar because VR is blank. Some options are stored as 1 or 0 and others as
    // "Aplica" or "No Aplica", and each row must keep its own form.
    EXPECT_EQ(fila("Hora Factura"), QStringLiteral("1|"));
    EXPECT_EQ(fila("Personas Factura"), QStringLiteral("0|"));
    EXPECT_EQ(fila("Dato Factura Empleado Cedula"), QStringLiteral("Aplica|"));
    EXPECT_EQ(fila("Dato Factura Empleado Nombre"), QStringLiteral("No Aplica|"));
    EXPECT_EQ(fila("Titulo del Vendedor"), QStringLiteral("Mesero|"));
    // Header lines do not store their tick as text; it is the row's visibility flag.
    EXPECT_TRUE(DAO_XX0100().EsVisible("Nombre Establecimiento"));
    EXPECT_FALSE(DAO_XX0100().EsVisible("Actividad Economica"));

    // A new window, so what it shows was read back and is not left over from the first.
    abrir();
    EXPECT_TRUE(casilla("chkNombreEstablecimientoFactura")->isChecked());
    EXPECT_TRUE(casilla("chkResolucionDian")->isChecked());
    EXPECT_FALSE(casilla("CheckActividadEconomica")->isChecked());
    EXPECT_TRUE(casilla("CheckAgrupaProductosCuenta")->isChecked());
    EXPECT_TRUE(casilla("chkImprimieLeyendaPropinaCuentaNoCerrada")->isChecked());
    // Only the frame of the chosen presentation is seen.
    EXPECT_FALSE(marcoVisible(0));
    EXPECT_TRUE(marcoVisible(1));
    EXPECT_TRUE(control<QRadioButton>("OptionImpresionMediaCarta")->isChecked());
    EXPECT_EQ(control<QPlainTextEdit>("TextPieFactura")->toPlainText(), pie);
    EXPECT_EQ(control<QLineEdit>("txtTituloVendedor")->text(), QStringLiteral("Mesero"));
}

// The header and foot lines a save marks are on the next document, and the ones it clears are
// gone from it, without starting the program again.
TEST_F(frmEstructuraFacturaTest, LasLineasGuardadasSalenEnElSiguienteDocumento)
{
    // The texts are put straight into cfg, since this test is about which lines appear and not
    // about where their text comes from.
    cfg().cfgNombreEstablecimiento = QStringLiteral("La Fonda");
    cfg().cfgResolucionDianFacturacion = QStringLiteral("18764000012345");
    const auto centrado = [](const QString &t) {
        // The left margin on a 40 column line. "LA FONDA" has 8 characters, (40 - 8) / 2 = 16,
        // less 1 gives 15 blanks; the resolution line has 30 and gets 4. nearbyint rounds a half
        // to the even number by default, so 31 characters would give 4.5, then 4, and 3 blanks.
        return QString(int(std::nearbyint((40 - t.size()) / 2.0)) - 1, ' ') + t;
    };
    const auto documento = [] {
        // A new printing object each time, so that no line is left from the previous document.
        imprimir impresion;
        impresion.EncabezadoNegocio(false);
        impresion.PieResolucion();
        QStringList textos;
        for (const platform::PrintLine &l : impresion.documento().lineas()) {
            textos << l.text;
        }
        return textos;
    };
    abrir();
    casilla("chkNombreEstablecimientoFactura")->setChecked(true);
    casilla("chkResolucionDian")->setChecked(true);
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");

    // The name is printed in capitals although it is stored as "La Fonda".
    EXPECT_THAT(documento(),
                ElementsAre(imprimir::kSeparador, centrado("LA FONDA"), imprimir::kSeparador,
                            centrado("RESOLUCION DIAN 18764000012345"), imprimir::kSeparador));

    abrir();
    casilla("chkNombreEstablecimientoFactura")->setChecked(false);
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");

    // The name is gone but the separators around it stay, so two come together.
    EXPECT_THAT(documento(),
                ElementsAre(imprimir::kSeparador, imprimir::kSeparador,
                            centrado("RESOLUCION DIAN 18764000012345"), imprimir::kSeparador));
}

TEST_F(frmEstructuraFacturaTest, SinPresentacionGuardadaSeEnmarcaLaSimpleYSeGuardaSimple)
{
    // A new database has this row with "Simple", so it is removed to reach the case where nothing
    // is stored.
    ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Presentacion Productos Cuenta'");
    abrir();

    EXPECT_TRUE(marcoVisible(0));
    EXPECT_FALSE(marcoVisible(1));
    // The sample tables hold their fixed rows.
    EXPECT_EQ(celda("TablaPresentacionProdcutos1", 1, 0), QStringLiteral("20"));
    EXPECT_EQ(celda("TablaPresentacionProdcutos1", 1, 2), QStringLiteral("30.000"));
    EXPECT_EQ(celda("TablaPresentacionProdcutos2", 1, 2), QStringLiteral("1.500"));
    EXPECT_EQ(celda("TablaPresentacionProdcutos2", 2, 2), QStringLiteral("5.000"));
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");

    // The default that was framed is now written, although the user chose nothing.
    EXPECT_EQ(fila("Presentacion Productos Cuenta"), QStringLiteral("Simple|"));
}

TEST_F(frmEstructuraFacturaTest, ElNumeroDeFacturasMarcaAmbasFilasYSeLeeDeLaFinal)
{
    abrir();
    // One box stands for two rows, and saving must mark both.
    casilla("chkFacturaInicialFinal")->setChecked(true);
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");

    EXPECT_TRUE(DAO_XX0100().EsVisible("Factura Inicial"));
    EXPECT_TRUE(DAO_XX0100().EsVisible("Factura Final"));

    // The two rows are made to disagree: the first is still visible and the last is not. The box
    // comes up unticked, so it follows the last.
    DAO_XX0100().SetVisible("Factura Final", false);
    abrir();
    EXPECT_FALSE(casilla("chkFacturaInicialFinal")->isChecked());
}

TEST_F(frmEstructuraFacturaTest, UnaFilaDeNegocioQueNoExisteNoSeCreaAlMarcarla)
{
    // SetUp does not write the legal representative's row.
    abrir();
    EXPECT_FALSE(casilla("CheckNombreRepresentante")->isChecked());
    casilla("CheckNombreRepresentante")->setChecked(true);
    // The save is reported as correct even though this tick had no row to go to.
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");

    EXPECT_EQ(fila("Nombre Representante Legal"), QStringLiteral("(no hay)"));
    abrir();
    EXPECT_FALSE(casilla("CheckNombreRepresentante")->isChecked());
}

// Every line of the business header has its box: the tax number and the activity's code as well
// as the rest. A new database opens with name, tax number, address and telephone ticked.
TEST_F(frmEstructuraFacturaTest, CadaLineaDeLaCabeceraTieneSuCasilla)
{
    // SetUp leaves this row out, and without it the tick would have nowhere to be kept.
    DAO_XX0100().setVariable("Codigo Actividad Economica", "5611");
    abrir();
    EXPECT_TRUE(casilla("chkNombreEstablecimientoFactura")->isChecked());
    EXPECT_TRUE(casilla("CheckNumeroIdentificacion")->isChecked());
    EXPECT_TRUE(casilla("chkDireccion")->isChecked());
    EXPECT_TRUE(casilla("CheckTelefono")->isChecked());
    EXPECT_FALSE(casilla("CheckActividadEconomica")->isChecked());
    EXPECT_FALSE(casilla("CheckCodigoActividadEconomica")->isChecked());
    EXPECT_EQ(casilla("CheckNumeroIdentificacion")->text(),
              QStringLiteral("Numero de identificacion (NIT)"));
    EXPECT_EQ(casilla("CheckCodigoActividadEconomica")->text(),
              QStringLiteral("Codigo actividad economica"));

    // One box is cleared and another ticked in the same save, so both directions are checked.
    casilla("CheckNumeroIdentificacion")->setChecked(false);
    casilla("CheckCodigoActividadEconomica")->setChecked(true);
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");

    EXPECT_FALSE(DAO_XX0100().EsVisible("Numero Identificacion"));
    EXPECT_TRUE(DAO_XX0100().EsVisible("Codigo Actividad Economica"));
    abrir();
    EXPECT_FALSE(casilla("CheckNumeroIdentificacion")->isChecked());
    EXPECT_TRUE(casilla("CheckCodigoActividadEconomica")->isChecked());
}

TEST_F(frmEstructuraFacturaTest, UnPapelCartaConMayusculaSeMuestraComoRolloYSeGuardaRollo)
{
    // The size is compared with its exact letters: "Carta" does not match and falls back to the
    // roll.
    DAO_XX0100().setVariable("Tamaño de Factura", "Carta");
    abrir();

    EXPECT_TRUE(control<QRadioButton>("OptionImpresionFiscal")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("OptionImpresionCarta")->isChecked());
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");

    // Saving writes the option on show, so the unrecognised value is replaced even if the user
    // touched nothing.
    EXPECT_EQ(fila("Tamaño de Factura"), QStringLiteral("rollo|"));
}

TEST_F(frmEstructuraFacturaTest, UnTituloNuncaGuardadoMuestraYGuardaElDelRegimen)
{
    DAO_XX0100().setVariable("Regimen", "Comun");
    // The regime has just changed, so the settings are loaded again before the window reads the
    // titles.
    DAO_XX0100().VariablesEntorno();
    DAO_XX0100().VariablesEntorno2();
    abrir();

    EXPECT_EQ(control<QLineEdit>("TextNCuentaNoCerrada")->text(), QStringLiteral("Pre Factura"));
    EXPECT_EQ(control<QLineEdit>("TextNCuentaCerrada")->text(), QStringLiteral("Factura"));
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");

    // The titles offered for the regime are stored as if they had been typed.
    EXPECT_EQ(fila("Nombre factura no cerrada"), QStringLiteral("Pre Factura|"));
    EXPECT_EQ(fila("Nombre factura cerrada"), QStringLiteral("Factura|"));
}

TEST_F(frmEstructuraFacturaTest, UnGuardadoFallidoNoCambiaNadaNoAvisaYQuedaAbierto)
{
    abrir();
    casilla("chkHoraFactura")->setChecked(true);
    // The name's line is shown in a new database: the failed save leaves it shown.
    casilla("chkNombreEstablecimientoFactura")->setChecked(false);
    // Chooses the compound presentation, so finding "Simple" afterwards proves that this change
    // was undone.
    tocar::celda(control<QTableWidget>("TablaPresentacionProdcutos2"), 0, 0);
    // Being the last one written, it fails when the other settings have already gone to the
    // database. Finding them unchanged means that the save is a single transaction.
    rechazarCambiosDe("Titulo del Vendedor"); // the last setting written
    dialogos->expectMessage(Kind::Error);

    pulsar("ButtonAplicar");

    // One dialog and no success message. Its text is read next, so the test stops if there is
    // none.
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_THAT(dialogos->shown().first().text.toStdString(),
                HasSubstr("in procedure grabar of Formulario frmEstructuraFactura"));
    EXPECT_THAT(dialogos->shown().first().text.toStdString(), HasSubstr("ajustes bloqueados"));
    EXPECT_TRUE(dialogos->shown().first().text.startsWith("Error "));
    EXPECT_TRUE(ventana->isVisible());
    // The row did not exist before, and its insertion was undone with the rest.
    EXPECT_EQ(fila("Hora Factura"), QStringLiteral("(no hay)"));
    EXPECT_EQ(fila("Presentacion Productos Cuenta"), QStringLiteral("Simple|"));
    EXPECT_TRUE(DAO_XX0100().EsVisible("Nombre Establecimiento"));
    // The settings in memory are not touched either, so documents go on printing as before.
    EXPECT_FALSE(cfg().cfgHoraFactura);
}

TEST_F(frmEstructuraFacturaTest, SalirCierraSinGuardar)
{
    abrir();
    casilla("chkHoraFactura")->setChecked(true);

    // No dialog is queued: leaving with changes pending asks nothing and drops them.
    pulsar("ButtonSalir");

    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(fila("Hora Factura"), QStringLiteral("(no hay)"));
}

} // namespace
