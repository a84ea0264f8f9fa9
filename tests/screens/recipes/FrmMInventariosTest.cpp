/*
 * Tests the window that records stock transfers and opens cases into single units. A test first
 * chooses an operation, which enables the entry frame, then a supply, a quantity and a detail, and
 * accepts. The window stores the movement, lists it with the newest first and clears the entry.
 * Deleting is done by double click on a listed row and depends on the user's rights and on the
 * kind of movement.
 */
#include "screens/recipes/FrmMInventarios.h"

#include "PruebaBodega.h"

#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsFuncion.h"
#include "data/clsUsuario.h"

#include "support/ui/TocarPantalla.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// The bottle and its case of 24, the counted RON; the user BODEGA, who may delete movements.
class FrmMInventariosTest : public PruebaBodega {
protected:
    // The user's rights are set before show(), and the deletion test relies on the "Eliminar
    // Traslados" entry.
    void SetUp() override
    {
        PruebaBodega::SetUp();
        clsUsuario u;
        u.setNombre(QStringLiteral("BODEGA"));
        u.acceso().setFunciones(
            {{true, 0, QString(), QStringLiteral("Eliminar Traslados"), QStringLiteral("P")}});
        setUsuarioActual(u);
        // CAJA X24 names BOTELLA as its Padre and holds 24, so opening a case knows which supply
        // receives the units and how many.
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Padre) VALUES "
            "('20010001', 'BOTELLA', 1, 'Unidad', 1, '20010001'), "
            "('20010002', 'CAJA X24', 1, 'Caja', 24, '20010001'), "
            "('20010003', 'RON', 1, 'Botella', 1, '20010003')");
        form.show();
        lista = control<QTableWidget>(&form, "ListaMov");
    }
    // The operation has to come before the supply, since the frame is disabled until one is
    // chosen. click() is used so that the button reacts as it does to a user.
    void elegir(int opcion, const QString &codigo, const QString &nombre)
    {
        control<QRadioButton>(&form, QStringLiteral("optTraslado_%1").arg(opcion))->click();
        QStringList fila{codigo, nombre};
        emit control<TextSearch>(&form, "txtNombreInsumo")->SelectOption(fila);
    }
    void cantidad(const QString &texto)
    {
        control<TextValidador>(&form, "txtCantidad")->Text(texto);
    }
    bool visible(const QString &nombre) const
    {
        return control<QWidget>(&form, nombre)->isVisible();
    }
    // Joins concept and quantity of each listed movement as "concept|quantity", starting at 1 to
    // skip the header.
    QStringList conceptos() const
    {
        QStringList r;
        for (int f = 1; f < modTabla::Filas(lista); ++f) {
            r << modTabla::Texto(lista, f, 3) + "|" + modTabla::Texto(lista, f, 4);
        }
        return r;
    }

    FrmMInventarios form;
    QTableWidget *lista = nullptr;
};

TEST_F(FrmMInventariosTest, AbrirUnaCajaLlenaElDetalleYRegistraLasDosFilas)
{
    EXPECT_FALSE(control<QGroupBox>(&form, "Frame")->isEnabled()) << "no operation chosen yet";

    elegir(0, "20010002", "CAJA X24");

    // For this operation the window writes the detail itself, from the name of the parent supply.
    EXPECT_EQ(control<QLineEdit>(&form, "TxtDetalle")->text(), "Abierto para BOTELLA");
    EXPECT_TRUE(visible("CmdAceptar")) << "the detail was filled";
    EXPECT_FALSE(control<TextSearch>(&form, "txtNombreInsumo")->Enabled());
    cantidad("2");
    dialogos->expectMessage(Kind::Information);

    pulsar(&form, "CmdAceptar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Registro de movimiento correcto"));
    // One entry makes two movements: 2 cases leave and 2 x 24 = 48 bottles come in.
    EXPECT_THAT(conceptos(), ElementsAre("Abierto|-2", "Abierto|48")) << "newest first";
    // After a save no operation is selected, so the next entry has to start by choosing one.
    EXPECT_FALSE(control<QRadioButton>(&form, "optTraslado_0")->isChecked());
    EXPECT_FALSE(control<QGroupBox>(&form, "Frame")->isEnabled());
}

TEST_F(FrmMInventariosTest, UnEnvioAparecePorSuDetalleYLimpiaLaEntrada)
{
    elegir(1, "20010003", "RON");
    cantidad("3");
    // Supply and quantity are already given; the accept button waits for a detail.
    EXPECT_FALSE(visible("CmdAceptar"));
    control<QLineEdit>(&form, "TxtDetalle")->setText(QStringLiteral("a la sede norte"));

    pulsar(&form, "CmdAceptar");

    EXPECT_THAT(conceptos(), ElementsAre("Inventario Enviado POS|-3"));
    EXPECT_FALSE(visible("txtCantidad"));
    EXPECT_FALSE(visible("CmdAceptar"));
}

TEST_F(FrmMInventariosTest, SinCantidadSeDiceYLaEntradaQueda)
{
    elegir(1, "20010003", "RON");
    // The detail makes the accept button available, so the press reaches the check on the missing
    // quantity.
    control<QLineEdit>(&form, "TxtDetalle")->setText(QStringLiteral("x"));
    dialogos->expectMessage(Kind::Error);

    pulsar(&form, "CmdAceptar");

    EXPECT_THAT(dialogos->texts(), ElementsAre("Escriba una cantidad mayor que cero"));
    // Only the header: nothing was recorded.
    EXPECT_EQ(modTabla::Filas(lista), 1);
    EXPECT_EQ(control<QLineEdit>(&form, "TxtDetalle")->text(), "x");
}

TEST_F(FrmMInventariosTest, UnDobleClicConElDerechoBorraElMovimiento)
{
    // An older transfer that must survive, so the test can tell which of the two rows is deleted.
    ConexionBD().comando("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad, "
                         "Usuario) VALUES ('20010003', 'RON', 'Inventario Enviado POS', "
                         "'2024-03-15', -1, 'BODEGA')");
    elegir(1, "20010003", "RON");
    cantidad("3");
    control<QLineEdit>(&form, "TxtDetalle")->setText(QStringLiteral("x"));
    pulsar(&form, "CmdAceptar");
    // The header, the new transfer and the older one.
    ASSERT_EQ(modTabla::Filas(lista), 3);
    dialogos->answerQuestion(true);

    // Rows start at 0 here, and the newest comes first, so this is the -3 just recorded; the -1
    // remains.
    tocar::dobleCelda(lista, 0, 2);

    EXPECT_THAT(conceptos(), ElementsAre("Inventario Enviado POS|-1"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 1);
    // The deletion leaves a record in CORRECCIONES.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Estado = 'Traslado Insumos'"), 1);
}

TEST_F(FrmMInventariosTest, UnaRemisionDelDiaNoSeBorraDesdeLosTraslados)
{
    // A movement of another kind in the same day's table; it is listed beside the transfers but
    // may not be removed from this window.
    ConexionBD().comando("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad, "
                         "Usuario, NumeroRR) VALUES ('20010003', 'RON', 'Remision', "
                         "'2024-03-15', -4, 'BODEGA', '12')");
    elegir(1, "20010003", "RON");
    cantidad("3");
    control<QLineEdit>(&form, "TxtDetalle")->setText(QStringLiteral("x"));
    pulsar(&form, "CmdAceptar");
    ASSERT_EQ(modTabla::Filas(lista), 3);
    // Confirms the position before the double click: row 2 with the header counted is row 1 for
    // tocar::dobleCelda.
    ASSERT_EQ(modTabla::Texto(lista, 2, 3), "Remision");
    // An error is expected instead of the confirmation question; the user does have the right to
    // delete, so the refusal comes from the kind of movement.
    dialogos->expectMessage(Kind::Error);

    tocar::dobleCelda(lista, 1, 2);

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("El movimiento \"Remision\" de RON no es un traslado: solo se "
                            "eliminan aquí los traslados, los demás movimientos tienen sus "
                            "propias cuentas"));
    EXPECT_THAT(conceptos(), ElementsAre("Inventario Enviado POS|-3", "Remision|-4"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Remision'"), 1);
}

} // namespace
