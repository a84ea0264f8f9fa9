/*
 * Checks the rules of the table map: where a table is drawn, which zone it belongs to, what colour
 * it takes and who may open it. Those rules are static functions that work on values built in each
 * test, without a database. The last test does use one, and shows that CargarListas fills the
 * shared zone and table lists from different sources depending on a setting. The lists therefore
 * have to be loaded again after that setting changes.
 */
#include "ordertaking/ModuleMesas.h"

#include "PruebaPedido.h"

#include "orders/clsMesa.h"

#include "data/clsUsuario.h"

#include <gmock/gmock.h>

#include <QColor>

using ::testing::ElementsAre;

namespace {

// Builds a user with the given rights; without a second argument the user has none.
clsUsuario usuario(const QString &nombre, const QStringList &funciones = {})
{
    clsUsuario u;
    u.setNombre(nombre);
    for (const QString &f : funciones) {
        u.acceso().addFuncion(clsFuncion{true, 1, QStringLiteral("Ventas"), f, {}});
    }
    return u;
}

// Where a stored table stands in a map area.
struct CasoLugar {
    const char *nombre;
    QSizeF area;
    double x, y, ancho, alto; // as stored: x the top, y the left
    QRectF esperado;          // left, top, width, height
};

class ModuleMesasLugar : public ::testing::TestWithParam<CasoLugar> {};

// Copies the stored numbers unchanged; the swap of x and y has to happen inside RectanguloMesa.
TEST_P(ModuleMesasLugar, LaMesaSeEscalaAlAreaDelMapa)
{
    const CasoLugar &c = GetParam();
    FichaMesa m;
    m.posicionX = c.x;
    m.posicionY = c.y;
    m.ancho = c.ancho;
    m.Alto = c.alto;

    const QRectF r = ModuleMesas::RectanguloMesa(m, c.area);

    EXPECT_DOUBLE_EQ(r.left(), c.esperado.left());
    EXPECT_DOUBLE_EQ(r.top(), c.esperado.top());
    EXPECT_DOUBLE_EQ(r.width(), c.esperado.width());
    EXPECT_DOUBLE_EQ(r.height(), c.esperado.height());
}

// Stored places refer to a design of 9000 by 7500. On an area of 4500 by 3750 both factors are
// 0.5: left is 3000 x 0.5 = 1500, taken from y, and top is 1500 x 0.5 = 750, taken from x. The
// last case has factors 1 and 0.5, so the top goes from 7500 to 3750 and the height from 750 to
// 375 while the width stays at 900.
INSTANTIATE_TEST_SUITE_P(
    Lugares, ModuleMesasLugar,
    ::testing::Values(
        CasoLugar{"MitadDelDiseno", {4500, 3750}, 1500, 3000, 1000, 1000, {1500, 750, 500, 500}},
        CasoLugar{"ElDisenoMismo", {9000, 7500}, 1500, 3000, 1000, 2000, {3000, 1500, 1000, 2000}},
        CasoLugar{"CadaLadoConSuFactor", {9000, 3750}, 7500, 0, 900, 750, {0, 3750, 900, 375}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(ModuleMesas, UnaMesaEsDeLaZonaDeSuPosicionEnLaLista)
{
    // The table keeps its zone as a number and the caller passes text, so 1 matches "1". An empty
    // text matches no zone, not even by being read as 0.
    FichaMesa m;
    m.Zona = 1;

    EXPECT_TRUE(ModuleMesas::MesaEnZona(m, QStringLiteral("1")));
    EXPECT_FALSE(ModuleMesas::MesaEnZona(m, QStringLiteral("0")));
    EXPECT_FALSE(ModuleMesas::MesaEnZona(m, QString()));
}

TEST(ModuleMesas, ElColorDiceSiLaMesaEstaLibreAbiertaOConPreCuenta)
{
    clsMesa abierta;
    abierta.Nombre = QStringLiteral("7");
    clsMesa impresa = abierta;
    impresa.Impresa = true;

    // A null account means that nobody has opened the table, which shows green. An open account is
    // red, and one with its pre-bill printed is yellow.
    EXPECT_EQ(QColor(ModuleMesas::ColorEstado(ModuleMesas::Estado(nullptr))), QColor(0, 255, 0));
    EXPECT_EQ(QColor(ModuleMesas::ColorEstado(ModuleMesas::Estado(&abierta))), QColor(255, 0, 0));
    EXPECT_EQ(QColor(ModuleMesas::ColorEstado(ModuleMesas::Estado(&impresa))), QColor(255, 255, 0));
}

// Who may open a table another waiter serves.
struct CasoBloqueo {
    const char *nombre;
    const char *meseroCuenta;
    const char *usuario;
    bool registroAbierto;
    bool cerrarCuentas;
    bool deshabilitada;
};

// Covers the combinations of waiter, setting and right that decide whether a table is disabled for
// a user.
class ModuleMesasBloqueo : public ::testing::TestWithParam<CasoBloqueo> {};

TEST_P(ModuleMesasBloqueo, SoloElMeseroOQuienCierraCuentasAbreLaMesa)
{
    const CasoBloqueo &c = GetParam();
    clsMesa cuenta;
    cuenta.Nombre = QStringLiteral("5");
    cuenta.Mesero = QString::fromUtf8(c.meseroCuenta);
    // The flag of the case becomes the single right that matters here; without it the user has no
    // rights at all.
    const clsUsuario u =
        usuario(QString::fromUtf8(c.usuario),
                c.cerrarCuentas ? QStringList{QStringLiteral("Cerrar Cuentas")} : QStringList{});

    EXPECT_EQ(ModuleMesas::MesaDeshabilitada(cuenta, u, c.registroAbierto), c.deshabilitada);
}

// ANA's table is closed to BETO until either the open register or the right to close accounts
// lifts the block. An account whose waiter is "NN" is treated like another waiter's: closed to
// BETO without the right and open with it.
INSTANTIATE_TEST_SUITE_P(
    Casos, ModuleMesasBloqueo,
    ::testing::Values(CasoBloqueo{"OtroMesero", "ANA", "BETO", false, false, true},
                      CasoBloqueo{"ElMismoMesero", "ANA", "ANA", false, false, false},
                      CasoBloqueo{"RegistroAbierto", "ANA", "BETO", true, false, false},
                      CasoBloqueo{"CierraCuentas", "ANA", "BETO", false, true, false},
                      CasoBloqueo{"SinMesero", "NN", "BETO", false, false, true},
                      CasoBloqueo{"SinMeseroYCierraCuentas", "NN", "BETO", false, true, false}),
    [](const auto &info) { return std::string(info.param.nombre); });

class ModuleMesasListas : public PruebaPedido {};

TEST_F(ModuleMesasListas, ElMapaFijoTieneTodasLasMesasYElVariableLasCuentasAbiertas)
{
    zona("0", "SALON");
    mesa("1", 0, 0, 0, 1000, 1000);
    mesa("2", 0, 0, 1000, 1000, 1000);
    // BARRA has a pending order but is not among the stored tables, so it can tell the two sources
    // apart.
    pendiente(QStringLiteral("BARRA"));

    ModuleMesas::CargarListas();
    ASSERT_EQ(ListaZonas().size(), 1);
    EXPECT_EQ(ListaZonas().first().Nombre, QStringLiteral("SALON"));
    EXPECT_EQ(ListaMesas().size(), 2);

    // With variable tables the list comes from the open accounts. A size of 1 also shows that the
    // second load replaces the two stored tables and does not add to them.
    cfg().cfgComandaMesaVariable = true;
    ModuleMesas::CargarListas();
    ASSERT_EQ(ListaMesas().size(), 1);
    EXPECT_EQ(ListaMesas().first().idmesa, QStringLiteral("BARRA"));
}

} // namespace
