/*
 * Checks how the tables of the map are stored and read through DAO_Mesas, using the helpers of the
 * PruebaPedido fixture. Tables are written with mesa() or guardarMesas() and read back with
 * getMesas(), while pendiente() opens the accounts that getMesasConPedido() turns into tables.
 * When there is nothing to show, both readings give one blank record and not an empty list, so a
 * caller has to recognise it by its empty idmesa.
 */
#include "ordertaking/DAO_Mesas.h"

#include "PruebaPedido.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class DAO_MesasTest : public PruebaPedido {
protected:
    static QStringList ids(const QList<FichaMesa> &mesas)
    {
        QStringList r;
        for (const FichaMesa &m : mesas) {
            r << m.idmesa;
        }
        return r;
    }
};

TEST_F(DAO_MesasTest, SinMesasDaUnRegistroVacioSinTamano)
{
    const QList<FichaMesa> mesas = DAO_Mesas().getMesas();

    ASSERT_EQ(mesas.size(), 1);
    EXPECT_TRUE(mesas.first().idmesa.isEmpty());
    EXPECT_EQ(mesas.first().ancho, 0);
    EXPECT_EQ(mesas.first().Alto, 0);
    EXPECT_FALSE(mesas.first().activa);
}

// The stored sizes and how they read back.
struct CasoLado {
    const char *nombre;
    QVariant guardado;
    double leido;
};

class DAO_MesasLado : public DAO_MesasTest, public ::testing::WithParamInterface<CasoLado> {};

TEST_P(DAO_MesasLado, UnLadoQueNoEsUnBotonSeLeeComoMil)
{
    // The same stored value goes into both sides, so each case checks width and height at once.
    mesa("7", 0, 100, 200, GetParam().guardado, GetParam().guardado);

    const FichaMesa m = DAO_Mesas().getMesas().first();

    EXPECT_DOUBLE_EQ(m.ancho, GetParam().leido);
    EXPECT_DOUBLE_EQ(m.Alto, GetParam().leido);
    EXPECT_TRUE(m.activa);
}

// The limit lies between 0.5, which reads as 1000, and 0.6, which is kept. Null, zero and negative
// sizes fall on the 1000 side.
INSTANTIATE_TEST_SUITE_P(
    Lados, DAO_MesasLado,
    ::testing::Values(CasoLado{"Nulo", QVariant(), 1000}, CasoLado{"Cero", 0.0, 1000},
                      CasoLado{"MedioTwip", 0.5, 1000}, CasoLado{"Negativo", -20.0, 1000},
                      CasoLado{"PocoMasDeMedio", 0.6, 0.6}, CasoLado{"Normal", 1500.0, 1500}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DAO_MesasTest, UnaMesaGuardadaVuelveConSuZonaYSuLugar)
{
    DAO_Mesas dao;
    FichaMesa m;
    m.idmesa = QStringLiteral("12");
    m.Zona = 1;
    m.posicionX = 1500;
    m.posicionY = 3000;
    m.ancho = 800;
    m.Alto = 1200;
    m.archivoImagen = QStringLiteral("/tmp/mesa.png");

    ASSERT_TRUE(dao.guardarMesas(m));
    const FichaMesa leida = dao.getMesas().first();

    EXPECT_EQ(leida.idmesa, QStringLiteral("12"));
    EXPECT_EQ(leida.Zona, 1);
    EXPECT_DOUBLE_EQ(leida.posicionX, 1500);
    EXPECT_DOUBLE_EQ(leida.posicionY, 3000);
    EXPECT_DOUBLE_EQ(leida.ancho, 800);
    EXPECT_DOUBLE_EQ(leida.Alto, 1200);
    // The image path does not survive the round trip: it was set before saving and comes back
    // empty.
    EXPECT_TRUE(leida.archivoImagen.isEmpty());
}

TEST_F(DAO_MesasTest, LasMesasSeLeenEnElOrdenEnQueSeGuardaronYSeBorranTodas)
{
    // Neither text order (1, 10, 9) nor numeric order (1, 9, 10) matches this sequence, so only
    // the order of saving can pass.
    for (const char *id : {"9", "10", "1", "TERRAZA 2"}) {
        mesa(QString::fromUtf8(id), 0, 0, 0, 1000, 1000);
    }

    EXPECT_THAT(ids(DAO_Mesas().getMesas()), ElementsAre("9", "10", "1", "TERRAZA 2"));
    ASSERT_TRUE(DAO_Mesas().LipiarMesas());
    EXPECT_THAT(ids(DAO_Mesas().getMesas()), ElementsAre(""));
}

TEST_F(DAO_MesasTest, ElMapaVariableTieneLasMesasConPedidoEnOrdenDeTexto)
{
    for (const char *cuenta : {"12", "9", "1005", "2003", "TERRAZA"}) {
        pendiente(QString::fromUtf8(cuenta));
    }
    ASSERT_GT(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Cancelado' WHERE idmesa = '12'"),
              0);
    // Account 12 now has a cancelled line and an open one, and one open line is enough to list it,
    // once. Account 15 keeps only a cancelled line and drops out.
    pendiente(QStringLiteral("12"));
    pendiente(QStringLiteral("15"));
    ASSERT_GT(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Cancelado' WHERE idmesa = '15'"),
              0);

    // As text "12" sorts before "9". Accounts 1005 and 2003 are open too but do not appear as
    // tables.
    EXPECT_THAT(ids(DAO_Mesas().getMesasConPedido()), ElementsAre("12", "9", "TERRAZA"));
}

TEST_F(DAO_MesasTest, SinCuentasAbiertasElMapaVariableTieneUnaMesaSinNombre)
{
    // Account 1002 has a pending line but is not shown as a table, so the result is the blank
    // record.
    pendiente(QStringLiteral("1002"));

    EXPECT_THAT(ids(DAO_Mesas().getMesasConPedido()), ElementsAre(""));
}

} // namespace
