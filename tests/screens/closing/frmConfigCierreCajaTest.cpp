/*
 * Exercises the cash-closing settings form against a database, where each switch is one row of
 * XX0100. A test stores rows with guardar, opens the form with abrir, clicks boxes, presses a
 * button and reads the rows back with valor. That order matters because the boxes take their state
 * from the table when the form opens. SetUp removes the switches beforehand, so a row found later
 * was written by the test or by the form. Messages go to dialogos, and the expected kind is
 * announced before the press that causes it.
 */
#include "screens/closing/frmConfigCierreCaja.h"

#include "controls/BtnGeneral.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"
#include "support/ui/TocarPantalla.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// These 26 names serve two purposes: SetUp checks that none is stored, and the first-save test
// counts them. A switch added to the form needs its key here and a new total in both tests that
// expect 26.
const QStringList kClavesCierre = {
    "Imprimir Cierre Publico",
    "Imprimir Consolidado Cierre",
    "Imprimir Consolidado Cierre Productos",
    "Imprimir Consolidado Cierre Categorias",
    "Imprimir Consolidado Cierre Categorias Descuentos",
    "Imprimir Consolidado Cierre Categorias Impuestos",
    "Imprimir Consolidado Cierre Negocio",
    "Imprimir Consolidado Cierre Negocio Descuentos",
    "Imprimir Consolidado Cierre Negocio Impuestos",
    "Imprimir Consolidado Compras Proveedores",
    "Imprimir Consolidado Cierre Compras",
    "Imprimir Consolidado Cierre Terceros",
    "Imprimir Consolidado Cierre Medios",
    "Imprimir Consolidado Cierre Traslados",
    "Imprimir Consolidado Cierre Mesa",
    "Imprimir Cuadre Caja",
    "Imprimir Relacion Facturas",
    "Imprimir Venta Acompanamientos",
    "Imprimir Ventas Linea",
    "Agrupa Ventas Linea",
    "Agrupacion Reporte Facturas Mesa",
    "Liquidar Comision Cierre",
    "Justificacion Reversiones",
    "Cierre Parcial",
    "Imprimir Anulaciones Cierre",
    "Actualizar Saldo Entrega",
};

class frmConfigCierreCajaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        // The base fixture runs first because the statements below already use the database.
        PruebaConBase::SetUp();
        // A database that holds none of the close's switches (a new one has the closing slip on
        // and takes the first hand-over's count as the opening cash).
        ASSERT_EQ(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE IN ('Imprimir Consolidado "
                                       "Cierre', 'Actualizar Saldo Entrega')"),
                  2);
        // Names are compared without regard to case, so a key stored in other capitals is caught
        // too. A fatal failure here keeps the test body from running on a table that is not clean.
        Recordset rs = ConexionBD().Query("SELECT NOMBRE FROM XX0100");
        for (; !rs.eof(); rs.MoveNext()) {
            ASSERT_FALSE(kClavesCierre.contains(rs.texto("NOMBRE"), Qt::CaseInsensitive))
                << rs.texto("NOMBRE").toStdString();
        }
    }
    void TearDown() override
    {
        // The form is destroyed while the base fixture is still up. When a test stops before abrir
        // the pointer is null and reset does nothing.
        form.reset();
        PruebaConBase::TearDown();
    }

    // Rows meant to be loaded must be stored before this call. The tests that write them
    // afterwards would see boxes with the earlier state.
    void abrir()
    {
        form = std::make_unique<frmConfigCierreCaja>();
        form->show();
    }
    QCheckBox *casilla(const char *nombre)
    {
        // The failure is not fatal because a gtest ASSERT cannot be used in a function that
        // returns a value. It reports the name of the box that was not found.
        auto *c = form->findChild<QCheckBox *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    void pulsar(const char *boton)
    {
        // BtnGeneral wraps the real button, so the click goes to its inner cmdGeneral. click()
        // runs the connected slots before it returns, and the tests can look at the result
        // straight away.
        form->findChild<BtnGeneral *>(QString::fromLatin1(boton))
            ->findChild<QPushButton *>("cmdGeneral")
            ->click();
    }
    static QString valor(const QString &clave)
    {
        Recordset rs =
            ConexionBD().Query("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = ?", {clave});
        // The marker tells a key with no row from a key stored with empty text, which the tests on
        // leaving and on failed saves depend on.
        return rs.eof() ? QStringLiteral("(no hay)") : rs.texto("DESCRIPCION");
    }
    static void guardar(const QString &clave, const QString &valor)
    {
        // Writes through the DAO, not through the form, to set up what the form will load.
        DAO_XX0100().setVariable(clave, valor);
    }

    std::unique_ptr<frmConfigCierreCaja> form;
};

TEST_F(frmConfigCierreCajaTest, CadaInterruptorTieneSuCasillaTextoYAyudaEnSuMarco)
{
    abrir();

    EXPECT_EQ(form->windowTitle(), "Configuración cierre de Caja");
    // One box for each of the 26 keys; 13 of them sit inside the frame of the general summary.
    EXPECT_EQ(form->findChildren<QCheckBox *>().size(), 26);
    auto *consolidado = form->findChild<QGroupBox *>("frmConsolidadoCaja");
    ASSERT_NE(consolidado, nullptr);
    EXPECT_EQ(consolidado->title(), "Datos del consolidado general");
    EXPECT_EQ(consolidado->findChildren<QCheckBox *>().size(), 13);
    EXPECT_TRUE(consolidado->isAncestorOf(casilla("chkImprimeCierreImpuestosNegocio")));
    // The trailing space belongs to the expected caption.
    EXPECT_EQ(casilla("chkImprimeCierreProductos")->text(), "Lista de productos ");
    EXPECT_EQ(casilla("CheckImprimeCuadreCaja")->toolTip(),
              "Una listado discrimido de los medios de pago, los traslados y pagos a "
              "proveedores, Muy util para el calculo del saldo el caja");
    EXPECT_EQ(casilla("chkActualizarSaldoEntrega")->text(),
              "Actualizar el valor del saldo de caja con la primera entrega");
    EXPECT_EQ(form->findChild<BtnGeneral *>("ButtonAplicar")
                  ->findChild<QPushButton *>("cmdGeneral")
                  ->text(),
              "Guardar");
    EXPECT_EQ(form->findChild<BtnGeneral *>("ButtonSalir")
                  ->findChild<QPushButton *>("cmdGeneral")
                  ->text(),
              "Salir");
    // With none of the keys stored, a box must start off; the object name in the message shows
    // which one did not.
    for (QCheckBox *c : form->findChildren<QCheckBox *>()) {
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    }
}

TEST_F(frmConfigCierreCajaTest, ElPrimerGuardadoEscribeLosVeintiseisInterruptores)
{
    abrir();
    // Only the tax detail is clicked. Its sales section is expected to come on with it, which the
    // saved "1" of Negocio confirms below.
    casilla("chkImprimeCierreImpuestosNegocio")->click();
    dialogos->expectMessage(Kind::Information);

    pulsar("ButtonAplicar");

    // The list is built with one "?" per key and the keys are bound in the same order. A count of
    // 26 shows that boxes left off are written as well, not just the one clicked.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE IN (" +
                         QStringList(kClavesCierre.size(), "?").join(',') + ")",
                     QVariantList(kClavesCierre.begin(), kClavesCierre.end())),
              26);
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Negocio Impuestos"), "1");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Negocio"), "1");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Negocio Descuentos"), "0");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Productos"), "0");
    // This key is stored in words, not as 1 or 0, so off is "No Aplica".
    EXPECT_EQ(valor("Actualizar Saldo Entrega"), "No Aplica");
    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro correcto"));
    EXPECT_FALSE(form->isVisible());
    // The close reads the new switches at once.
    EXPECT_TRUE(cfg().cfgImprimirConsolidadoCierreNegocio);
    // The settings in memory must follow the save without the program being started again.
    EXPECT_TRUE(cfg().cfgImprimirConsolidadoCierreNegocioImpuestos);
}

TEST_F(frmConfigCierreCajaTest, QuitarUnaSeccionDeVentasQuitaSusDetalles)
{
    guardar("Imprimir Consolidado Cierre Categorias", "1");
    guardar("Imprimir Consolidado Cierre Categorias Descuentos", "1");
    guardar("Imprimir Consolidado Cierre Categorias Impuestos", "1");
    abrir();
    // Confirms that the detail was loaded as on; otherwise the checks after the click would pass
    // without proving anything.
    ASSERT_TRUE(casilla("chkImprimeCierreDescuentosCategoria")->isChecked());

    // A single click turns the section off, and both of its details must go off before anything is
    // saved.
    casilla("chkImprimeCierreVentasCategorias")->click();

    EXPECT_FALSE(casilla("chkImprimeCierreDescuentosCategoria")->isChecked());
    EXPECT_FALSE(casilla("chkImprimeCierreImpuestosCategorias")->isChecked());
    dialogos->expectMessage(Kind::Information);
    pulsar("ButtonAplicar");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Categorias Descuentos"), "0");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Categorias Impuestos"), "0");
}

TEST_F(frmConfigCierreCajaTest, AlCargarUnDetalleEncendidoEnciendeSuSeccionDeVentas)
{
    // The section is stored as off but one of its details as on. The detail wins: both boxes show
    // as checked.
    guardar("Imprimir Consolidado Cierre Negocio", "0");
    guardar("Imprimir Consolidado Cierre Negocio Descuentos", "1");
    guardar("Imprimir Consolidado Cierre Mesa", "Aplica"); // not "1": off
    guardar("Actualizar Saldo Entrega", "1");              // not "Aplica": off
    guardar("Imprimir Consolidado Cierre Medios", "1");

    abrir();

    EXPECT_TRUE(casilla("chkImprimeCierreVentasNegocio")->isChecked());
    EXPECT_TRUE(casilla("chkImprimeCierreDescuentosNegocio")->isChecked());
    EXPECT_FALSE(casilla("chkImprimeCierreMesa")->isChecked());
    EXPECT_FALSE(casilla("chkActualizarSaldoEntrega")->isChecked());
    EXPECT_TRUE(casilla("chkImprimeCierreMediosPago")->isChecked());
}

TEST_F(frmConfigCierreCajaTest, SalirDespuesDeCambiarNoGuardaNada)
{
    guardar("Cierre Parcial", "1");
    abrir();
    casilla("chkCierreParcial")->click();
    casilla("chkImprimeCierreProductos")->click();

    pulsar("ButtonSalir");

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(valor("Cierre Parcial"), "1");
    // The key has no row at all, so leaving did not even write a "0" for it.
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Productos"), "(no hay)");
}

TEST_F(frmConfigCierreCajaTest, UnGuardadoQueFallaDejaCadaClaveComoEstaba)
{
    guardar("Cierre Parcial", "1");
    abrir();
    casilla("chkCierreParcial")->click();
    casilla("chkImprimeCierreProductos")->click();
    casilla("chkActualizarSaldoEntrega")->click();
    // The last key stored is refused.
    if (base->esPostgres()) {
        // PostgreSQL needs a function for the trigger to call, while the other branch puts the
        // condition and the abort in the trigger itself. Both act on INSERT, which is how this key
        // arrives, because SetUp deleted its row.
        ASSERT_TRUE(ConexionBD().execRaw(
            "CREATE FUNCTION rechazo() RETURNS trigger AS $$ BEGIN IF NEW.NOMBRE = "
            "'Actualizar Saldo Entrega' THEN RAISE EXCEPTION 'ajustes bloqueados'; END IF; "
            "RETURN NEW; END $$ LANGUAGE plpgsql"));
        ASSERT_TRUE(ConexionBD().execRaw("CREATE TRIGGER rechazo BEFORE INSERT ON XX0100 FOR "
                                         "EACH ROW EXECUTE FUNCTION rechazo()"));
    } else {
        ASSERT_TRUE(ConexionBD().execRaw(
            "CREATE TRIGGER rechazo BEFORE INSERT ON XX0100 WHEN NEW.NOMBRE = "
            "'Actualizar Saldo Entrega' BEGIN SELECT RAISE(ABORT, 'ajustes bloqueados'); END"));
    }
    dialogos->expectMessage(Kind::Error);

    pulsar("ButtonAplicar");

    EXPECT_TRUE(form->isVisible());
    // The box was switched off, so a "0" here would mean that keys written before the refused one
    // had stayed. The old "1" shows that the save is undone as a whole.
    EXPECT_EQ(valor("Cierre Parcial"), "1");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Productos"), "(no hay)");
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_TRUE(dialogos->shown().first().text.startsWith("Error "));
    EXPECT_TRUE(dialogos->shown().first().text.contains("ajustes bloqueados"));
    // Only the start, the refusal text and the end are compared, since the rest of the message
    // depends on the database engine.
    EXPECT_TRUE(dialogos->shown().first().text.endsWith(
        ") in procedure Grabar of Formulario frmConfigCierreCaja"));
}

} // namespace
