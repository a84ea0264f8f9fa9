/*
 * Checks that a side dish and its outbox notice are written together, and that withdrawing a line
 * announces its side dishes without deleting them. Rows go in through
 * DiarioAcompanamientos::insertar, and the outbox is then compared as text, values included.
 * Failures are staged by breaking COMUNICACIONES, which has to be repaired before the tables are
 * examined.
 */
#include "domain/DiarioAcompanamientos.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;

namespace {

class DiarioAcompanamientosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgClaveInstalacion = "INST01";
        cfg().cfgCodigoSucursalesYAgencias = "0500100001";
    }

    // A side dish of that journal line; its key.
    static qint32 acompanamiento(qint32 idcomanda, const QString &nombre, double cantidad)
    {
        // The columns and their value list are passed as SQL text, with the bound values filling
        // the question marks in order; the literals in between are the same for each row, so tests
        // differ by line, name and quantity.
        return DiarioAcompanamientos::insertar(
            "IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO",
            "?, 'HAMBURGUESA', 101, ?, 301, ?, 450.5", {idcomanda, nombre, cantidad});
    }

    // The outbox as "service/table/function/destination" and the row's eight values, in the
    // order queued.
    static QStringList cola() { return colaServidor(FormatoCola::conServicio(8)); }
};

TEST_F(DiarioAcompanamientosTest, UnAcompanamientoViajaComoQuedoGuardado)
{
    const qint32 id = acompanamiento(7, "PAPAS", 2);

    ASSERT_GT(id, 0);
    // The notice repeats the stored row with its new key in front, so the receiver gets the key
    // this database assigned.
    EXPECT_THAT(cola(), ElementsAre(QString("2/10/A/000000000000000 %1|7|HAMBURGUESA|101|PAPAS|"
                                            "301|2|450.5")
                                        .arg(id)));
}

TEST_F(DiarioAcompanamientosTest, UnAcompanamientoSinSuAvisoNoSeGuarda)
{
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);

    // A failed insert returns 0 instead of a key, and the side dish already written is undone with
    // it.
    EXPECT_EQ(acompanamiento(7, "PAPAS", 2), 0);

    reparaLasTablas();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS"), 0);
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);
}

TEST_F(DiarioAcompanamientosTest, LosAcompanamientosDeUnaLineaRetiradaSalenConSusValores)
{
    const qint32 papas = acompanamiento(7, "PAPAS", 2);
    const qint32 otra = acompanamiento(8, "ENSALADA", 1);
    const qint32 aros = acompanamiento(7, "AROS", 1);
    // The three insertions queued notices of their own; clearing them leaves the withdrawals alone
    // in the outbox.
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);

    // The outbox cannot take them: none is queued.
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(Kind::Plain);
    EXPECT_FALSE(DiarioAcompanamientos::anunciarRetiro(7));
    reparaLasTablas();
    EXPECT_THAT(cola(), IsEmpty());
    EXPECT_EQ(dialogos->pending(), 0);

    ASSERT_TRUE(DiarioAcompanamientos::anunciarRetiro(7));

    EXPECT_THAT(
        cola(),
        ElementsAre(
            QString("2/10/E/000000000000000 %1|7|HAMBURGUESA|101|PAPAS|301|2|450.5").arg(papas),
            QString("2/10/E/000000000000000 %1|7|HAMBURGUESA|101|AROS|301|1|450.5").arg(aros)));
    // This station keeps them.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS WHERE ID IN (?, ?, ?)", {papas, otra, aros}),
        3);
}

} // namespace
