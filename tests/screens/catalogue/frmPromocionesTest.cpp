/*
 * Drives the promotions screen with touches on its grid and checks both the database and the
 * dialogs that follow. Each test starts from two stored promotions and a shown form, with the
 * editor replaced by a recorder, so no modal window opens. Answers and expected messages are
 * queued before the touch that triggers them, because the dialogs come up while that touch is
 * being handled. The stored list is read again through DAO_Comandas, so a grid that merely looks
 * right is not enough to pass.
 */
#include "screens/catalogue/frmPromociones.h"

#include "screens/catalogue/dlgPromocion.h"
#include "controls/BtnGeneral.h"
#include "orders/DAO_Comandas.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/ui/TocarPantalla.h"

#include <QTableView>
#include <QTime>

using Kind = MessagePresenter::Kind;

namespace {

// Columns of the visible grid: 0 is the grid's hidden link column, then the query's columns.
constexpr int kColPromocion = 2;
// The two icon columns are touched by position, so a column added to the query before them shifts
// both numbers.
constexpr int kColActualizar = 7;
constexpr int kColEliminar = 8;

class frmPromocionesTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Id 0 makes setPromocion add a row, so two calls give two promotions. They are stored
        // before the form is built, so its first load already finds them.
        for (const char *texto : {"Postre gratis", "Café gratis"}) {
            ASSERT_TRUE(DAO_Comandas().setPromocion(0, QString::fromUtf8(texto),
                                                    QStringLiteral("Próxima visita"), QTime(12, 0),
                                                    QTime(15, 0), 30000));
        }
        // The id is copied at the moment the editor would open. Reading the static afterwards
        // would show just the last value.
        frmPromociones::abrirEditor() = [this] { editorAbiertoCon << dlgPromocion::idPromocion; };
        form = std::make_unique<frmPromociones>();
        form->show();
        grilla = form->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
        ASSERT_NE(grilla, nullptr);
    }

    QStringList promociones()
    {
        QStringList r;
        for (Recordset rs = DAO_Comandas().getListaPromocionesRs(); !rs.eof(); rs.MoveNext()) {
            r << rs.texto(QStringLiteral("Promocion"));
        }
        return r;
    }

    qint32 idDeFila(int fila)
    {
        // Row numbers match the grid only while both keep the order of getListaPromocionesRs.
        Recordset rs = DAO_Comandas().getListaPromocionesRs();
        rs.Move(fila);
        return qint32(rs.entero(QStringLiteral("Id")));
    }

    std::unique_ptr<frmPromociones> form;
    QTableView *grilla = nullptr;
    QList<qint32> editorAbiertoCon;
};

TEST_F(frmPromocionesTest, LaListaMuestraCadaPromocionConSusIconos)
{
    ASSERT_EQ(grilla->model()->rowCount(), 2);
    EXPECT_EQ(grilla->model()->index(0, kColPromocion).data().toString(),
              QStringLiteral("Postre gratis"));
    EXPECT_TRUE(grilla->isColumnHidden(0));
    EXPECT_EQ(grilla->columnWidth(1), 0); // the Id
}

TEST_F(frmPromocionesTest, ElIconoDeEliminarPreguntaAntes)
{
    dialogos->answerQuestion(false);
    tocar::celda(grilla, 0, kColEliminar);
    EXPECT_EQ(promociones(), QStringList({"Postre gratis", "Café gratis"}));

    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);
    tocar::celda(grilla, 0, kColEliminar);

    EXPECT_EQ(promociones(), QStringList{"Café gratis"});
    EXPECT_EQ(dialogos->texts(), QStringList({"¿Esta seguro que desea eliminar esta promoción?",
                                              "¿Esta seguro que desea eliminar esta promoción?",
                                              "Registro eliminado con exito"}));
    EXPECT_EQ(grilla->model()->rowCount(), 1);
}

TEST_F(frmPromocionesTest, UnaEliminacionFallidaNoSeAnunciaComoHecha)
{
    // A trigger makes the database itself refuse the delete, so the real error path runs.
    // PostgreSQL needs a function for the trigger to call, while the other branch raises the error
    // in the trigger body.
    if (base->esPostgres()) {
        ConexionBD().execRaw("CREATE FUNCTION sin_borrar() RETURNS trigger AS $$ BEGIN "
                             "RAISE EXCEPTION 'no se borra'; END $$ LANGUAGE plpgsql");
        ConexionBD().execRaw("CREATE TRIGGER sin_borrar BEFORE DELETE ON promociones "
                             "FOR EACH ROW EXECUTE FUNCTION sin_borrar()");
    } else {
        ConexionBD().execRaw("CREATE TRIGGER sin_borrar BEFORE DELETE ON promociones "
                             "BEGIN SELECT RAISE(ABORT, 'no se borra'); END");
    }
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Plain);

    tocar::celda(grilla, 0, kColEliminar);

    EXPECT_EQ(promociones(), QStringList({"Postre gratis", "Café gratis"}));
    // The question comes first and the error second; asserting the size keeps at(1) within range.
    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_TRUE(dialogos->shown().at(1).text.contains("Error en el comando ejecutado"));
    EXPECT_EQ(grilla->model()->rowCount(), 2);
}

TEST_F(frmPromocionesTest, ElIconoDeEditarAbreLaPromocionDeEsaFilaYOtraCeldaNada)
{
    const qint32 segunda = idDeFila(1);

    tocar::celda(grilla, 1, kColPromocion);
    tocar::celda(grilla, 1, kColActualizar);
    emit form->findChild<BtnGeneral *>(QStringLiteral("cmdNuevo"))->Click();

    // Three touches leave two entries: the text cell opens nothing, the edit icon passes the row's
    // id and the new button passes 0.
    EXPECT_EQ(editorAbiertoCon, QList<qint32>({segunda, 0}));
    EXPECT_EQ(dlgPromocion::idPromocion, 0);
    EXPECT_TRUE(dialogos->shown().isEmpty());
}

} // namespace
