/*
 * Checks the settings dialog for order taking against the XX0100 table and the configuration in
 * memory. The fixture removes the keys that would hide the defaults, counts the remaining rows and
 * opens the form, so each test can compare the table with that count. Applying must write every
 * setting and reload the configuration, while leaving or a failed write must keep the table as it
 * was. The form is watched through a QPointer because it may already be gone once a button has
 * closed it.
 */
#include "screens/ordertaking/frmManejoComandas.h"

#include "controls/BtnGeneral.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// Object names of the fifteen check boxes. The test of the defaults gathers captions in this
// order, so moving an entry can change the list it expects.
const char *const kInterruptores[] = {"chkPreferencias",
                                      "CheckAgruparProductosComanda",
                                      "chkDespacharComandasSinValidacion",
                                      "chkAsignaVentaMostrador",
                                      "CheckAsignarVentas",
                                      "chkAsignaRecomendador",
                                      "chkNumeroPersonasComanda",
                                      "chkComandaCodigos",
                                      "chkComandaSoloMostrador",
                                      "chkFacturacionLocalizador",
                                      "chkImprimeTurno",
                                      "chkComandaMesasVariables",
                                      "chkFacturacionDecimales",
                                      "chkMedioPagoPreCuenta",
                                      "chkRedondearValores"};

// A settings table without any order-taking key.
class frmManejoComandasTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Deleting no rows is fine, hence the comparison with 0; only a negative answer stops the
        // test. Without these two keys the form has to fall back on its defaults.
        ASSERT_GE(ConexionBD().comando("DELETE FROM XX0100 WHERE NOMBRE IN ('Redondear Valores', "
                                       "'Numero Personas Comanda')"),
                  0);
        // Counted after the delete, so that the two removed keys count as new rows when the form
        // saves them.
        filasAntes = contar("SELECT COUNT(*) FROM XX0100");
        form = new frmManejoComandas;
        form->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // If the form has already been destroyed the pointer is null and delete does nothing.
        // Otherwise it is destroyed here, before the base fixture is taken down.
        delete form.data();
        PruebaConBase::TearDown();
    }

    QCheckBox *casilla(const char *nombre) const
    {
        return form->findChild<QCheckBox *>(QString::fromUtf8(nombre));
    }
    QLineEdit *limite(const char *nombre) const
    {
        return form->findChild<QLineEdit *>(QString::fromUtf8(nombre));
    }
    // The name belongs to the BtnGeneral, while the click must go to the QPushButton inside it.
    // click() runs the connected slots before it returns, so results can be checked straight away.
    void boton(const char *nombre) const
    {
        form->findChild<BtnGeneral *>(QString::fromUtf8(nombre))
            ->findChild<QPushButton *>()
            ->click();
    }

    int filasAntes = 0;
    QPointer<frmManejoComandas> form;
};

TEST_F(frmManejoComandasTest, SinClavesTodoApagadoSalvoPersonasYRedondeo)
{
    QStringList encendidos;
    for (const char *nombre : kInterruptores) {
        QCheckBox *c = casilla(nombre);
        ASSERT_NE(c, nullptr) << nombre;
        if (c->isChecked()) {
            encendidos << c->text();
        }
    }

    // These two start ticked when their keys are missing; the other thirteen start clear.
    EXPECT_THAT(encendidos, ElementsAre("Preguntar el numero de personas al abrir una nueva mesa",
                                        "Redondear valores"));
    for (const char *nombre : {"txtLimiteColumnasCategoria", "txtLimiteFilasCategoria",
                               "txtLimiteColumnasProductos", "txtLimiteFilasProductos"}) {
        EXPECT_EQ(limite(nombre)->text(), QStringLiteral("0")) << nombre;
    }
}

TEST_F(frmManejoComandasTest, AplicarGuardaLasDiecinueveYRecarga)
{
    casilla("chkComandaCodigos")->setChecked(true);
    limite("txtLimiteFilasProductos")->setText(QStringLiteral("5"));
    dialogos->expectMessage(Kind::Information);

    boton("ButtonAplicar");

    // Fifteen check boxes and four limits make 19 rows, so settings left at their defaults are
    // written too.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), filasAntes + 19);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE = 'Comanda Codigos' AND "
                     "DESCRIPCION = '1'"),
              1);
    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro completo"));
    // The configuration in memory already holds the new values, without a restart or a separate
    // load.
    EXPECT_TRUE(cfg().cfgComandaCodigos);
    EXPECT_EQ(cfg().cfgLimiteFilasProductos, 5);
    // Closing may destroy the form or just hide it, and either is accepted. The null check comes
    // first because isVisible() needs a live form.
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_F(frmManejoComandasTest, SalirNoGuardaNada)
{
    // Leaves a change pending, so that an exit which saved would alter the row count.
    casilla("chkComandaCodigos")->setChecked(true);

    boton("ButtonSalir");

    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), filasAntes);
}

TEST_F(frmManejoComandasTest, UnaFallaNoGuardaNadaDicePorQueYQuedaAbierta)
{
    // Only the insert of this one key fails. The others could succeed on their own, so an
    // unchanged count shows that the settings are saved all together or not at all.
    fallaLaTabla(QStringLiteral("XX0100"), QStringLiteral("INSERT"),
                 QStringLiteral("NEW.NOMBRE = 'Redondear Valores'"));
    casilla("chkComandaCodigos")->setChecked(true);
    dialogos->expectMessage(Kind::Error);

    boton("ButtonAplicar");

    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), filasAntes);
    ASSERT_EQ(dialogos->texts().size(), 1);
    EXPECT_THAT(dialogos->texts().first().toStdString(), ::testing::HasSubstr("tabla caida"));
    // The form must survive the failure with the tick still in place, so the user can try again,
    // and the configuration in memory must not run ahead of the table.
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(casilla("chkComandaCodigos")->isChecked());
    EXPECT_FALSE(cfg().cfgComandaCodigos);
}

} // namespace
