/*
 * Checks the staff list: which users it shows, who may add one, and how a row leads to the editor.
 * The editor is replaced through FrmAcceso::abrirEditor() by a function that notes the id it was
 * asked to open and inserts a user, so the list has to be rebuilt afterwards to show a third row.
 * A test that needs a right sets the current user before abrir() builds the form.
 */
#include "screens/login/FrmAcceso.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "login/Dao_Pw.h"
#include "screens/login/dlgAcceso.h"

#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/ui/TocarPantalla.h"

#include <QTableView>

namespace {

class FrmAccesoTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ASSERT_EQ(ConexionBD().comando(QStringLiteral(
                      "INSERT INTO PW (IdTercero, IdEmpleado, Pw, Nombre, nick, Documento, acceso, "
                      "labor, Telefono) VALUES (50, 105, '1234', 'MARTA', 'MA', '123', 'CAJERO', "
                      "'CAJERO', NULL)")),
                  1);
        // The id is appended before size() is read, so the first call adds IdTercero 61 with code
        // 201 and a second one 62 with 202, and the inserts do not clash.
        FrmAcceso::abrirEditor() = [this] {
            abiertos << dlgAcceso::idTercero;
            // What the operator saves in the editor shows when the list is back.
            ConexionBD().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Pw, "
                                                "Nombre, nick, acceso, labor) VALUES "
                                                "(?, ?, '9582', ?, 'N', 'MESERO', 'MESERO')"),
                                 {60 + abiertos.size(), 200 + abiertos.size(),
                                  QStringLiteral("NUEVO %1").arg(abiertos.size())});
        };
    }
    void TearDown() override
    {
        form.reset();
        PruebaConBase::TearDown();
    }

    void abrir()
    {
        form = std::make_unique<FrmAcceso>();
        form->show();
        grilla = form->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
        ASSERT_NE(grilla, nullptr);
    }

    QString texto(int fila, int columnaDatos)
    {
        // The model has one column before the data, so data column 2, the name, is model column 3.
        return grilla->model()->index(fila, columnaDatos + 1).data().toString();
    }

    std::unique_ptr<FrmAcceso> form;
    QTableView *grilla = nullptr;
    QList<int> abiertos;
};

TEST_F(FrmAccesoTest, ListaATodosMenosElDeRellenoPorCodigo)
{
    abrir();

    ASSERT_EQ(grilla->model()->rowCount(), 2);
    EXPECT_EQ(texto(0, 1), QStringLiteral("101"));
    EXPECT_EQ(texto(0, 2), QStringLiteral("ADMINISTRADOR"));
    EXPECT_EQ(texto(1, 2), QStringLiteral("MARTA"));
    EXPECT_EQ(texto(1, 3), QStringLiteral("CAJERO"));
    EXPECT_EQ(texto(1, 7), QStringLiteral("Actualizado")); // a telephone never given
    EXPECT_EQ(grilla->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
    EXPECT_EQ(grilla->columnWidth(1), 0); // the key column is hidden
    QString titulo;
    emit form->findChild<FlexGridReport *>(QStringLiteral("TablaUsuarios"))->BeforeExport(titulo);
    EXPECT_EQ(titulo, QStringLiteral("Lista de personal registrado"));
}

TEST_F(FrmAccesoTest, AgregarSoloConElDerechoYLaListaSeRehaceAlVolver)
{
    abrir(); // nobody logged in: no right
    EXPECT_FALSE(form->findChild<BtnGeneral *>(QStringLiteral("btnAdicionar"))->isVisible());

    setUsuarioActual(Dao_Pw().getUsuarioClave(QStringLiteral("1019582")));
    abrir();
    auto *agregar = form->findChild<BtnGeneral *>(QStringLiteral("btnAdicionar"));
    ASSERT_TRUE(agregar->isVisible());
    emit agregar->Click();

    // An id of 0 asks the editor for a new user, and the row it inserted must appear without
    // reopening the form.
    EXPECT_EQ(abiertos, QList<int>{0});
    EXPECT_EQ(grilla->model()->rowCount(), 3);
}

TEST_F(FrmAccesoTest, DobleClicAbreEseUsuario)
{
    abrir();

    tocar::dobleCelda(grilla, 1, 3);

    // The id 50 comes from the row's hidden key column, not from the cell tapped. It has to be
    // back at 0 afterwards, since 0 is what stands for a new user.
    EXPECT_EQ(abiertos, QList<int>{50});
    EXPECT_EQ(dlgAcceso::idTercero, 0);
    EXPECT_EQ(grilla->model()->rowCount(), 3);
}

} // namespace
