/*
 * Drives the settings dialog the way an operator does: controls are found by object name, edited,
 * and saved or abandoned with the two buttons. The results are then compared in the settings
 * table, the outbox and the values in memory. Values a test needs on screen are stored before
 * abrir(), because the dialog shows what was saved when it opened. Tests that expect nothing to be
 * written take their snapshots after opening and before editing. A closed dialog destroys itself,
 * so it is held through a QPointer and cerrado() has to run the pending deletion before looking at
 * it.
 */
#include "config/ui/DialogConfiguracion.h"

#include "config/PruebaConfiguracion.h"

#include "controls/BtnGeneral.h"
#include "printing/ui/PestanasEnFilas.h"

#include "data/Configuracion.h"

#include "support/ui/TocarPantalla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

class DialogConfiguracionTest : public PruebaConfiguracion {
protected:
    void TearDown() override
    {
        // Goes before the base class takes its database down. A dialog that already destroyed
        // itself has left the pointer null, and deleting null does nothing.
        delete dialogo.data();
        PruebaConfiguracion::TearDown();
    }

    void abrir() { dialogo = DialogConfiguracion::mostrar(); }

    template <typename T> T *control(const char *nombre)
    {
        T *w = dialogo->findChild<T *>(QString::fromLatin1(nombre));
        // Reports the missing name before the caller uses the result, which the helpers here do
        // without looking.
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    QLineEdit *caja(const char *nombre) { return control<QLineEdit>(nombre); }
    QCheckBox *casilla(const char *nombre) { return control<QCheckBox>(nombre); }
    void pulsar(const char *boton)
    {
        // A BtnGeneral is a wrapper; the click has to reach the push button inside it, named
        // "cmdGeneral".
        control<BtnGeneral>(boton)->findChild<QPushButton *>("cmdGeneral")->click();
    }
    QString pestana(const char *tira, int indice)
    {
        // Each tab is a push button named after its strip and its index from 0, such as "SSTab1_2"
        // for the third tab.
        return control<QPushButton>(QStringLiteral("%1_%2").arg(tira).arg(indice).toLatin1())
            ->text();
    }

    // The dialog closed and was destroyed (it deletes itself once closed).
    bool cerrado()
    {
        // Deferred deletions are normally carried out by the event loop, which is not running
        // here, so they are delivered by hand. Without this the pointer would still be set after a
        // proper close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialogo.isNull();
    }

    QPointer<DialogConfiguracion> dialogo;
};

TEST_F(DialogConfiguracionTest, ElMarcoTieneSusQuincePestanasYSusBotones)
{
    abrir();

    EXPECT_EQ(dialogo->windowTitle(), "Panel de Configuracion");
    EXPECT_EQ(control<PestanasEnFilas>("SSTab1")->cantidad(), 15);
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
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(pestana("SSTab1", i), esperadas.at(i)) << i;
    // The inner strips have names that are easy to confuse: "sstabDescuentos" and "stbDescuentos"
    // are two different strips.
    EXPECT_EQ(pestana("sstabDescuentos", 1), "Hora Fefiz");
    EXPECT_EQ(pestana("stbDescuentos", 0), "Día de la semana");
    EXPECT_EQ(pestana("sstDescuentoConvenio", 1), "Categorias de Productos");
    EXPECT_EQ(control<BtnGeneral>("ButtonAplicar")->tipo(), BtnGeneral::Guardar);
    EXPECT_EQ(control<BtnGeneral>("ButtonAplicar")->Caption(), "Guardar");
    EXPECT_EQ(control<BtnGeneral>("ButtonSalir")->tipo(), BtnGeneral::Cerrar);
    EXPECT_EQ(control<BtnGeneral>("ButtonSalir")->Caption(), "Salir");
}

TEST_F(DialogConfiguracionTest, ElegirloOtraVezTraeElMismoDialogoSinRecargarYEnLaPrimeraPagina)
{
    abrir();
    // An edit that is not saved: it would be lost if the second call loaded the settings again.
    caja("TextDireccion")->setText("Calle sin guardar");
    control<PestanasEnFilas>("SSTab1")->setPestanaActual(5);
    control<PestanasEnFilas>("sstabDescuentos")->setPestanaActual(2);

    DialogConfiguracion *otra = DialogConfiguracion::mostrar();
    // Sent by hand so that the result does not depend on the window system activating the window.
    QEvent activar(QEvent::WindowActivate);
    QApplication::sendEvent(otra, &activar);

    EXPECT_EQ(otra, dialogo.data());
    EXPECT_EQ(caja("TextDireccion")->text(), "Calle sin guardar");
    // Both the outer strip and the inner one go back to their first page, while the edited text
    // stays.
    EXPECT_EQ(control<PestanasEnFilas>("SSTab1")->pestanaActual(), 0);
    EXPECT_EQ(control<PestanasEnFilas>("sstabDescuentos")->pestanaActual(), 0);
}

TEST_F(DialogConfiguracionTest, LoGuardadoSeMuestraSinReaccionesDePropinaYVuelveIgual)
{
    guardar("Servicio", "15");
    // Clicking this option would tick the tip box and set the service to 10. Stored together with
    // "No Aplica" and 15, it shows whether loading the values sets off those reactions.
    guardar("Opcion Propina 5% y 10%", "1");
    guardar("Propina", "No Aplica");
    // Stored in lower case, and still expected to select the "Comun" entry.
    guardar("Regimen", "comun");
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
    // Saving without edits keeps the tip values as they were, but the date returns in the padded
    // form the control shows: "5/3/2015" becomes "05/03/2015".
    EXPECT_EQ(valor("Resolucion Dian Fecha"), "05/03/2015");
    // The values in memory follow the save, without a restart.
    EXPECT_EQ(cfg().cfgServicio, 15);
}

TEST_F(DialogConfiguracionTest, LasReaccionesDePropinaSiguenLosClicsDelOperador)
{
    guardar("Propina", "Aplica");
    guardar("Servicio", "8");
    abrir();

    // Starting from ticked with 8, the first click unticks and sets 0. The second ticks again and
    // sets 10, not the earlier 8.
    casilla("chkPropina")->click();
    EXPECT_EQ(caja("TxtServicio")->text(), "0");
    casilla("chkPropina")->click();
    EXPECT_EQ(caja("TxtServicio")->text(), "10");
    casilla("chkPropina")->click();
    // The tip box has just been unticked, so this click has to tick it again and bring the service
    // back to 10.
    casilla("chkOpcionPropina5y10")->click();
    EXPECT_TRUE(casilla("chkPropina")->isChecked());
    EXPECT_EQ(caja("TxtServicio")->text(), "10");
}

TEST_F(DialogConfiguracionTest, LasCajasNumericasSoloTomanDigitosYComa)
{
    abrir();
    // Empties the loaded value first, so that the text below is only what was typed.
    caja("TxtServicio")->clear();

    // Typed key by key because setText would not pass through the handling of keys. The letter is
    // dropped and the point becomes a comma, so "1a2.5" ends as "12,5"; the identity box keeps
    // digits only.
    tocar::teclear(caja("TxtServicio"), "1a2.5");
    tocar::teclear(caja("TextCedula"), "79-123x");

    EXPECT_EQ(caja("TxtServicio")->text(), "12,5");
    EXPECT_EQ(caja("TextCedula")->text(), "79123");
}

TEST_F(DialogConfiguracionTest, UnValorMaloSeNombraMuestraSuPestanaYNoEscribeNada)
{
    abrir();
    const QStringList tabla = volcado();
    const QStringList cola = outbox();
    // A valid edit next to the bad one: it must not reach the table either, and must still be in
    // its box afterwards.
    caja("TextNombreEstablecimiento")->setText("Otro nombre");
    // One digit too many for the accepted range of 0 to 99.
    caja("txtLimiteFilasCategoria")->setText("120");
    dialogos->expectMessage(Kind::Error);

    pulsar("ButtonAplicar");

    ASSERT_FALSE(dialogo.isNull());
    EXPECT_EQ(dialogos->shown().last().text,
              "El \"Limite filas categoria\" debe ser un número entero entre 0 y 99 (vacío es "
              "0).");
    // The page at index 2, "Manejo de Comandas", comes to the front from the first page, where the
    // dialog opened.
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
    // A second dialog, since the first was destroyed, so the text below comes from what was
    // stored.
    abrir();

    EXPECT_EQ(caja("TextNombreEstablecimiento")->text(), "Pizzería D'Luca");
    EXPECT_EQ(valor("Nombre Establecimiento"), "Pizzería D'Luca");
    EXPECT_EQ(cfg().cfgNombreEstablecimiento, "Pizzería D'Luca");
    // Saving with an identification number also leaves one row for that number in TERCEROS.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '900123456'"), 1);
}

TEST_F(DialogConfiguracionTest, UnaClaveRechazadaDejaTodoComoEstabaYConservaLasEdiciones)
{
    guardar("Direccion", "Calle 1");
    abrir();
    const QStringList tabla = volcado();
    const QStringList cola = outbox();
    // Makes the database refuse the update of this single key, so the save fails at the store and
    // not in the checks of the boxes.
    fallaLaTabla("XX0100", "UPDATE", "NEW.NOMBRE = 'Direccion'");
    caja("TextDireccion")->setText("Calle 2");
    dialogos->expectMessage(Kind::Error);

    pulsar("ButtonAplicar");

    ASSERT_FALSE(dialogo.isNull());
    // Stops here if there is not exactly one message, since first() needs a non-empty list.
    ASSERT_EQ(dialogos->shown().size(), 1);
    // Only the fixed beginning is compared; the reason that follows comes from the failure itself.
    EXPECT_THAT(dialogos->shown().first().text.toStdString(),
                ::testing::StartsWith("La configuración no se guardó: "));
    // No other key may stay written when one is refused, and nothing may be left in the queue.
    EXPECT_EQ(volcado(), tabla);
    EXPECT_EQ(outbox(), cola);
    EXPECT_EQ(caja("TextDireccion")->text(), "Calle 2");
}

TEST_F(DialogConfiguracionTest, UnaTablaVaciaMuestraLosValoresPorDefecto)
{
    // Removes the rows the database was created with, so that each control has to fall back on its
    // own default.
    ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100"), 0);
    abrir();

    EXPECT_EQ(caja("TextNombreEstablecimiento")->text(), "");
    EXPECT_FALSE(casilla("chkPropina")->isChecked());
    EXPECT_FALSE(casilla("chkPreferencias")->isChecked());
    // The defaults differ from box to box: these two are ticked when there is no row, while the
    // two above are not.
    EXPECT_TRUE(casilla("chkNumeroPersonasComanda")->isChecked());
    EXPECT_TRUE(casilla("chkRedondearValores")->isChecked());
    EXPECT_EQ(control<QDateEdit>("DTPFechaResolucion")->text(), "01/01/1976");
    EXPECT_EQ(caja("txtLimiteColumnasCategoria")->text(), "0");
    EXPECT_EQ(caja("txtLimiteFilasProductos")->text(), "0");
}

} // namespace
