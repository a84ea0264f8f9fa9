/*
 * Checks that DAO_Zonas returns the zones in the order they were saved, gives one blank record
 * when none are stored, and leaves nothing of the old set after LimpiarZonas() and a new save.
 */
#include "ordertaking/DAO_Zonas.h"

#include "PruebaPedido.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class DAO_ZonasTest : public PruebaPedido {
protected:
    static QStringList nombres(const QList<FichaZona> &zonas)
    {
        QStringList r;
        for (const FichaZona &z : zonas) {
            r << z.id + QLatin1Char(':') + z.Nombre;
        }
        return r;
    }
};

TEST_F(DAO_ZonasTest, SinZonasDaUnRegistroVacio)
{
    const QList<FichaZona> zonas = DAO_Zonas().getZonas();

    ASSERT_EQ(zonas.size(), 1);
    EXPECT_TRUE(zonas.first().Nombre.isEmpty());
    EXPECT_TRUE(zonas.first().id.isEmpty());
}

TEST_F(DAO_ZonasTest, LasZonasSeLeenEnElOrdenEnQueSeGuardaron)
{
    DAO_Zonas dao;
    // The first pair fixes the element type, with both literals held as const char*, and the bare
    // braces after it convert to that type.
    for (const auto &[id, nombre] : {std::pair{"0", "TERRAZA"}, {"1", "SALON"}, {"2", "BAR"}}) {
        ASSERT_TRUE(
            dao.guardarZonas({QString::fromUtf8(id), {}, false, QString::fromUtf8(nombre)}));
    }

    EXPECT_THAT(nombres(dao.getZonas()), ElementsAre("0:TERRAZA", "1:SALON", "2:BAR"));
}

TEST_F(DAO_ZonasTest, RehacerLasZonasDejaSoloLasNuevasEnSuOrden)
{
    DAO_Zonas dao;
    zona("0", "TERRAZA");
    zona("1", "SALON");

    ASSERT_TRUE(dao.LimpiarZonas());
    ASSERT_TRUE(dao.guardarZonas({"5", {}, false, "SEGUNDO PISO"}));
    ASSERT_TRUE(dao.guardarZonas({"1", {}, false, "SALON"}));

    // Id 5 comes before id 1, so the order follows the saving and not the id.
    EXPECT_THAT(nombres(dao.getZonas()), ElementsAre("5:SEGUNDO PISO", "1:SALON"));
}

} // namespace
