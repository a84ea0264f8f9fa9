/*
 * Checks how the zones, tables and open accounts in the database become buttons on the order
 * screen. A test writes its rows, loads the map through the fixture and reads captions and
 * geometry back from the two button arrays. A load follows the rows present at that moment, so a
 * test can change the database and load again onto the same widgets. Tables come from the stored
 * design, or from the open accounts when cfgComandaMesaVariable is set before the load.
 */
#include "screens/ordertaking/ModuleMesasPantalla.h"

#include "ordertaking/ModuleMesas.h"

#include "controls/ArregloBotones.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "ordertaking/PruebaPedido.h"

#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;

namespace {

// A map area of 300 x 250 pixels (4500 x 3750 twips) under a zone row of 300 x 50, each with its
// first button made beforehand, as the order screen has them.
class ModuleMesasPantallaTest : public PruebaPedido {
protected:
    // Both first buttons start hidden, so one that later counts as visible was shown by the code
    // under test.
    void SetUp() override
    {
        PruebaPedido::SetUp();
        raiz.resize(300, 300);
        areaZonas = new QWidget(&raiz);
        areaZonas->setGeometry(0, 0, 300, 50);
        pctZona = new QLabel(&raiz);
        pctZona->setGeometry(0, 50, 300, 250);
        auto *zona0 = new QPushButton(QStringLiteral("Nombre de la Zona"), areaZonas);
        zona0->hide();
        cmdZona = std::make_unique<ArregloBotones>(zona0, QStringLiteral("cmdZona"));
        auto *mesa0 = new QPushButton(QStringLiteral("00"), pctZona);
        mesa0->hide();
        cmdMesa = std::make_unique<ArregloBotones>(mesa0, QStringLiteral("cmdMesa"));
        raiz.show();
    }

    void cargar() { ModuleMesasPantalla::CargarMapaMesas(pctZona, *cmdMesa, areaZonas, *cmdZona); }

    // isVisibleTo asks whether a button would show if raiz did, so a hidden parent counts but the
    // state of the window itself does not. Captions come in the order of indices().
    QStringList visibles(ArregloBotones &arreglo) const
    {
        QStringList r;
        for (int i : arreglo.indices()) {
            if (arreglo.elemento(i)->isVisibleTo(&raiz)) {
                r << arreglo.elemento(i)->text();
            }
        }
        return r;
    }

    // Declared first so that it is destroyed last: it owns both areas and their buttons through Qt
    // parenting, and the two arrays are gone by then.
    QWidget raiz;
    QWidget *areaZonas = nullptr;
    QLabel *pctZona = nullptr;
    std::unique_ptr<ArregloBotones> cmdZona;
    std::unique_ptr<ArregloBotones> cmdMesa;
};

TEST_F(ModuleMesasPantallaTest, CadaMesaDondeElDisenoLaPusoEscaladaAlMapa)
{
    zona("0", "SALON");
    zona("1", "TERRAZA");
    zona("2", "BAR");
    mesa("12", 0, 1500, 3000);
    mesa("14", 1, 0, 0, 9000, 7500);

    cargar();

    EXPECT_THAT(visibles(*cmdZona), ElementsAre("SALON", "TERRAZA", "BAR"));
    // Three zones share the 300 pixels evenly, 100 each, so the second starts at 100.
    EXPECT_EQ(cmdZona->elemento(1)->geometry(), QRect(100, 0, 100, 50));
    EXPECT_EQ(cmdMesa->elemento(0)->text(), QStringLiteral("12"));
    // The design measures 9000 x 7500 twips. Left 3000 of 9000 across 300 pixels gives 100, and
    // top 1500 of 7500 down 250 pixels gives 50; 44 is the smallest side a button gets.
    EXPECT_EQ(cmdMesa->elemento(0)->geometry(), QRect(100, 50, 44, 44));
    EXPECT_EQ(cmdMesa->elemento(1)->geometry(), QRect(0, 0, 300, 250));
    EXPECT_THAT(visibles(*cmdMesa), ElementsAre("12", "14"));
}

// A table on a small map area of 150 x 100 pixels, where a twip is far less than a pixel: its
// button as the map places it.
struct CasoMesaPequena {
    const char *nombre;
    // Top comes before left, as in the call to mesa(), while the expected QRect takes the left
    // first.
    double arriba, izquierda, ancho, alto; // twips
    QRect boton;
};

class MesaEnUnMapaPequeno : public ModuleMesasPantallaTest,
                            public ::testing::WithParamInterface<CasoMesaPequena> {};

TEST_P(MesaEnUnMapaPequeno, NingunaMesaQuedaMasPequenaQueUnDedo)
{
    const CasoMesaPequena &caso = GetParam();
    zona("0", "Zona 1");
    mesa("00", 0, caso.arriba, caso.izquierda, caso.ancho, caso.alto);
    // The area shrinks before the load, because the scale is worked out from its size at that
    // moment.
    pctZona->setGeometry(0, 50, 150, 100);

    cargar();

    EXPECT_EQ(cmdMesa->elemento(0)->geometry(), caso.boton);
}

// With 9000 x 7500 twips on 150 x 100 pixels, 200 becomes 3.3 across and 2.7 down, both rounded to
// 3. The second case would start at about 142, 93, so it is pulled back to 150 - 44 = 106 and 100
// - 44 = 56. The third takes half of each side, 75 x 50, already above the minimum. The names
// become test suffixes, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Mesas, MesaEnUnMapaPequeno,
    ::testing::Values(
        // The new map's table, 25 x 20 at scale: it keeps its corner.
        CasoMesaPequena{"LaDeUnMapaNuevoCreceDesdeSuEsquina", 200, 200, 1500, 1500,
                        QRect(3, 3, 44, 44)},
        // At the bottom right it would grow past the edge: it is moved back in.
        CasoMesaPequena{"EnLaEsquinaCreceHaciaDentro", 7000, 8500, 500, 500,
                        QRect(106, 56, 44, 44)},
        CasoMesaPequena{"UnaGrandeQuedaASuEscala", 0, 0, 4500, 3750, QRect(0, 0, 75, 50)}),
    [](const ::testing::TestParamInfo<CasoMesaPequena> &i) { return std::string(i.param.nombre); });

// Tables 2 and 3 carry zone number 1 although no zone was entered under it, so the filter goes by
// the number kept with the table. Table 4, in zone 5, appears under neither choice.
TEST_F(ModuleMesasPantallaTest, UnaZonaMuestraSoloSusMesas)
{
    zona("0", "SALON");
    zona("7", "TERRAZA");
    mesa("1", 0, 0, 0);
    mesa("2", 1, 0, 0);
    mesa("3", 1, 0, 2000);
    mesa("4", 5, 0, 4000);
    cargar();

    ModuleMesasPantalla::MostrarMesasZona(QStringLiteral("1"), *cmdMesa, pctZona);

    EXPECT_THAT(visibles(*cmdMesa), ElementsAre("2", "3"));
    ModuleMesasPantalla::MostrarMesasZona(QStringLiteral("0"), *cmdMesa, pctZona);
    EXPECT_THAT(visibles(*cmdMesa), ElementsAre("1"));
}

TEST_F(ModuleMesasPantallaTest, SinZonasNoSePoneNingunaMesa)
{
    mesa("1", 0, 0, 0);

    cargar();

    EXPECT_TRUE(visibles(*cmdZona).isEmpty());
    EXPECT_TRUE(visibles(*cmdMesa).isEmpty());
}

// The first button of the array stays even without tables, blanked and shrunk to nothing.
TEST_F(ModuleMesasPantallaTest, SinMesasQuedaUnBotonVacioSinTamano)
{
    zona("0", "SALON");

    cargar();

    EXPECT_TRUE(cmdMesa->elemento(0)->text().isEmpty());
    EXPECT_EQ(cmdMesa->elemento(0)->size(), QSize(0, 0));
}

TEST_F(ModuleMesasPantallaTest, LasMesasQueElDisenoQuitoNoQuedanEnElMapa)
{
    zona("0", "SALON");
    mesa("1", 0, 0, 0);
    mesa("2", 0, 0, 2000);
    cargar();
    ASSERT_GT(ConexionBD().comando("DELETE FROM MESAS WHERE idmesa = '2'"), 0);

    cargar();

    EXPECT_THAT(visibles(*cmdMesa), ElementsAre("1"));
}

TEST_F(ModuleMesasPantallaTest, ElMapaVariableReparteLasCuentasAbiertasEnUnaCuadricula)
{
    cfg().cfgComandaMesaVariable = true;
    zona("0", "SALON");
    for (const char *cuenta : {"1", "3", "7", "12", "15", "1004"}) {
        pendiente(QString::fromUtf8(cuenta));
    }

    cargar();

    QStringList textos;
    for (int i = 0; i < 5; ++i) {
        textos << cmdMesa->elemento(i)->text();
    }
    // Accounts are ordered as text, so 12 and 15 come before 3. As text 1004 would stand right
    // after 1, and it does not.
    EXPECT_THAT(textos, ElementsAre("1", "12", "15", "3", "7"));
    // Five accounts need three columns and two rows: 300 / 3 = 100 wide and 250 / 2 = 125 high.
    // Index 3 opens the second row.
    EXPECT_EQ(cmdMesa->elemento(0)->geometry(), QRect(0, 0, 100, 125));
    EXPECT_EQ(cmdMesa->elemento(2)->geometry(), QRect(200, 0, 100, 125));
    EXPECT_EQ(cmdMesa->elemento(3)->geometry(), QRect(0, 125, 100, 125));
    EXPECT_THAT(visibles(*cmdZona), ElementsAre("Agregar Mesa"));
    EXPECT_EQ(cmdZona->elemento(0)->geometry(), QRect(0, 0, 300, 50));
}

TEST_F(ModuleMesasPantallaTest, ElMapaVariableSinCuentasTieneUnaMesaVaciaQueLoLlena)
{
    cfg().cfgComandaMesaVariable = true;
    pendiente(QStringLiteral("1"));
    cargar();
    ASSERT_GT(ConexionBD().comando("DELETE FROM COMANDAS"), 0);

    cargar();

    // The array keeps index 0 alone, and a grid of one cell takes the whole 300 x 250 area.
    EXPECT_EQ(cmdMesa->indices(), QList<int>{0});
    EXPECT_TRUE(cmdMesa->elemento(0)->text().isEmpty());
    EXPECT_EQ(cmdMesa->elemento(0)->geometry(), QRect(0, 0, 300, 250));
}

} // namespace
