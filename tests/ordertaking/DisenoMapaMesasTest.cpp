/*
 * Checks the editor of the table map without a window. Abrir() loads zones and tables into memory,
 * the edits act on the current zone or the selected table, and Grabar() writes the whole map back.
 * Tables are addressed by their index in mesas(), and a removed table stays there with activa
 * false so that indices remain stable. In these tables posicionX is the distance from the top and
 * posicionY the distance from the left, which is why the text helpers print Y before X.
 */
#include "ordertaking/DisenoMapaMesas.h"

#include "ordertaking/ModuleMesas.h"

#include "PruebaPedido.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Manija = DisenoMapaMesas::Manija;
using Medida = DisenoMapaMesas::Medida;

namespace {

// "name left,top widthxheight zone" of every kept table, in index order.
QStringList mesasGuardables(const DisenoMapaMesas &d)
{
    QStringList r;
    for (const FichaMesa &m : d.mesas()) {
        if (m.activa) {
            r << QStringLiteral("%1 %2,%3 %4x%5 z%6")
                     .arg(m.idmesa)
                     .arg(m.posicionY)
                     .arg(m.posicionX)
                     .arg(m.ancho)
                     .arg(m.Alto)
                     .arg(m.Zona);
        }
    }
    return r;
}

// Gives "left,top widthxheight", so posicionY is printed first.
QString geometria(const FichaMesa &m)
{
    return QStringLiteral("%1,%2 %3x%4").arg(m.posicionY).arg(m.posicionX).arg(m.ancho).arg(m.Alto);
}

class DisenoMapaMesasTest : public PruebaPedido {
protected:
    DisenoMapaMesas d;
};

// ---- Opening ----

TEST_F(DisenoMapaMesasTest, UnaBaseNuevaAbreZona1SinMesaVisibleYAgregarMesaDa00De1500)
{
    d.Abrir();
    d.ElegirZona(0);

    ASSERT_EQ(d.zonas().size(), 1);
    EXPECT_EQ(d.zonas().first().id, "0");
    EXPECT_EQ(d.zonas().first().Nombre, "Zona 1");
    // Index 0 is taken by a provisional table that is not shown, so the first table added gets
    // index 1.
    EXPECT_FALSE(d.visible(0));

    const int nueva = d.AgregarMesa();

    EXPECT_EQ(nueva, 1);
    EXPECT_TRUE(d.visible(1));
    EXPECT_EQ(d.mesas().at(1).idmesa, "00");
    EXPECT_EQ(geometria(d.mesas().at(1)), "0,0 1500x1500");
    EXPECT_EQ(d.mesaSeleccionada(), 0);
}

TEST_F(DisenoMapaMesasTest, GrabarMapaDejaLaZonaYLasMesasEnOrden)
{
    d.Abrir();
    d.ElegirZona(0);
    d.AgregarMesa();
    d.AgregarMesa();
    // RenombrarMesa() acts on the selected table, and adding a table does not select it; the press
    // does.
    d.Presionar(1, 10, 10);
    d.Soltar();
    d.RenombrarMesa("1");
    d.Presionar(2, 10, 10);
    // Medida::X is the horizontal position: the 3000 ends up in the left column of the stored row,
    // which corresponds to posicionY and not to posicionX.
    d.PonerMedida(Medida::X, 3000);
    d.Soltar();
    d.RenombrarMesa("2");

    QString motivo;
    ASSERT_TRUE(d.Grabar(&motivo)) << motivo.toStdString();

    EXPECT_THAT(zonasGuardadas(), ElementsAre("0|Zona 1"));
    EXPECT_THAT(mesasGuardadas(), ElementsAre("1|0|0|0|1500|1500", "2|0|3000|0|1500|1500"));
    // Saving also brings the shared zone list up to date.
    ASSERT_EQ(ListaZonas().size(), 1);
    EXPECT_EQ(ListaZonas().first().Nombre, "Zona 1");
}

TEST_F(DisenoMapaMesasTest, UnGrabarQueFallaDejaElMapaAnteriorYDiceElMotivo)
{
    zona("0", "Salon");
    mesa("1", 0, 100, 200);
    d.Abrir();
    d.RenombrarZona("Terraza");
    // The failure is set only after loading, so that it hits the save.
    fallaLaTabla("MESAS");

    QString motivo;
    EXPECT_FALSE(d.Grabar(&motivo));

    EXPECT_THAT(motivo.toStdString(), HasSubstr("tabla caida"));
    // The zone keeps its old name although only the MESAS table fails: zones and tables are saved
    // in one transaction and undone together. The reason goes back through motivo, with no dialog
    // shown.
    EXPECT_THAT(zonasGuardadas(), ElementsAre("0|Salon"));
    EXPECT_THAT(mesasGuardadas(), ElementsAre("1|0|200|100|1000|1000"));
    EXPECT_FALSE(ConexionBD().inTransaction());
    EXPECT_THAT(dialogos->shown(), IsEmpty());
}

TEST_F(DisenoMapaMesasTest, ZonasSinMesasSeConservanConLaMesaProvisional)
{
    zona("0", "Salon");
    zona("1", "Terraza");

    d.Abrir();

    ASSERT_EQ(d.zonas().size(), 2);
    EXPECT_EQ(d.zonas().at(1).Nombre, "Terraza");
    EXPECT_EQ(d.mesas().first().idmesa, "00");
    EXPECT_THAT(mesasGuardables(d), IsEmpty());
}

TEST_F(DisenoMapaMesasTest, MesasSinZonasSeConservanConUnaZonaPorCadaZonaQueNombran)
{
    mesa("1", 0);
    mesa("7", 2, 750, 1500);

    d.Abrir();

    // The tables name zones 0 and 2 only, yet three zones appear, because a table's zone number is
    // also a position in the list and zone 1 has to fill the gap. Zone id n gets the name "Zona
    // n+1".
    ASSERT_EQ(d.zonas().size(), 3);
    EXPECT_EQ(d.zonas().at(2).id, "2");
    EXPECT_EQ(d.zonas().at(2).Nombre, "Zona 3");
    EXPECT_THAT(mesasGuardables(d), ElementsAre("1 0,0 1000x1000 z0", "7 1500,750 1000x1000 z2"));
}

// ---- Zones ----

TEST_F(DisenoMapaMesasTest, AgregarZonaTrasLasZonas0Y1DaId2LlamadaZona3)
{
    zona("0", "Salon");
    zona("1", "Terraza");
    mesa("1", 0);
    d.Abrir();

    EXPECT_EQ(d.AgregarZona(), 2);

    EXPECT_EQ(d.zonas().at(2).id, "2");
    EXPECT_EQ(d.zonas().at(2).Nombre, "Zona 3");
    EXPECT_EQ(d.zonaActual(), 2);
}

TEST_F(DisenoMapaMesasTest, EliminarLaUnicaZonaNoHaceNada)
{
    zona("0", "Salon");
    mesa("1", 0);
    d.Abrir();

    EXPECT_FALSE(d.EliminarZona());

    EXPECT_EQ(d.zonas().size(), 1);
    EXPECT_THAT(mesasGuardables(d), ElementsAre("1 0,0 1000x1000 z0"));
}

TEST_F(DisenoMapaMesasTest, EliminarUnaZonaQuitaSusMesasYBajaLasSiguientesConSusMesas)
{
    zona("0", "Salon");
    zona("1", "Terraza");
    zona("2", "Bar");
    mesa("1", 0);
    mesa("20", 1);
    mesa("30", 2);
    d.Abrir();
    d.ElegirZona(1);

    ASSERT_TRUE(d.EliminarZona());
    ASSERT_TRUE(d.Grabar());

    EXPECT_EQ(d.zonaActual(), 0);
    // Bar moves from id 1+1 to id 1 and its table 30 follows it, while table 20 goes away with its
    // zone. Without renumbering the tables, 30 would point past the end of the list.
    EXPECT_THAT(zonasGuardadas(), ElementsAre("0|Salon", "1|Bar"));
    EXPECT_THAT(mesasGuardadas(), ElementsAre("1|0|0|0|1000|1000", "30|1|0|0|1000|1000"));
}

// ---- Dragging and sizing ----

TEST_F(DisenoMapaMesasTest, ArrastrarSigueAlPunteroYNoPasaDelBordeIzquierdoNiSuperior)
{
    mesa("1", 0, 1000, 2000, 1500, 1500); // top 1000, left 2000
    zona("0", "Salon");
    d.Abrir();
    d.ElegirZona(0);

    // The fractional grab point makes the exact shift 299.6 to the right and 100.6 up, but the
    // position is expected in whole units: left 2300, top 899.
    d.Presionar(0, 100.4, 200.6);
    EXPECT_TRUE(d.arrastrando());
    EXPECT_TRUE(d.manijasVisibles());
    d.Mover(400, 100); // 300 right, 101 up of the point grabbed
    EXPECT_EQ(geometria(d.mesas().first()), "2300,899 1500x1500");
    d.Mover(-5000, -3000);
    EXPECT_EQ(geometria(d.mesas().first()), "0,0 1500x1500");
    d.Soltar();
    // The button is already up, so this movement must have no effect.
    d.Mover(900, 900);

    EXPECT_FALSE(d.arrastrando());
    EXPECT_EQ(geometria(d.mesas().first()), "0,0 1500x1500");
}

TEST_F(DisenoMapaMesasTest, LasManijasEstanEnLasCuatroEsquinasDeFuera)
{
    mesa("1", 0, 1000, 2000, 1500, 800); // left 2000, top 1000, 1500 x 800
    zona("0", "Salon");
    d.Abrir();
    d.Presionar(0, 0, 0);

    // The names do not tell the corner. ComTamIzq is top left, ComTamArriba top right, ComTamDer
    // bottom right and ComTamAbajo bottom left. Each is a 100 x 100 square that touches the table
    // from outside: 2000 - 100 = 1900 and 2000 + 1500 = 3500 across, 1000 - 100 = 900 and 1000 +
    // 800 = 1800 down.
    EXPECT_EQ(d.manija(Manija::ComTamIzq), QRectF(1900, 900, 100, 100));
    EXPECT_EQ(d.manija(Manija::ComTamArriba), QRectF(3500, 900, 100, 100));
    EXPECT_EQ(d.manija(Manija::ComTamDer), QRectF(3500, 1800, 100, 100));
    EXPECT_EQ(d.manija(Manija::ComTamAbajo), QRectF(1900, 1800, 100, 100));
}

struct CasoManija {
    const char *nombre;
    Manija manija;
    double x, y; // the drop point in the design area
    const char *resultado;
};

class SoltarManija : public DisenoMapaMesasTest,
                     public ::testing::WithParamInterface<CasoManija> {};

// The table stands at left 2000, top 1000, 1500 x 800.
TEST_P(SoltarManija, LaMesaTomaLaGeometriaQueLaManijaPide)
{
    mesa("1", 0, 1000, 2000, 1500, 800);
    zona("0", "Salon");
    d.Abrir();
    d.Presionar(0, 0, 0);
    // The press selects the table and the release ends the drag, so the geometry can change only
    // through the handle.
    d.Soltar();

    d.SoltarManija(GetParam().manija, GetParam().x, GetParam().y);

    EXPECT_EQ(geometria(d.mesas().first()), QString::fromLatin1(GetParam().resultado));
}

// The drop point counts as the centre of the handle, 50 from its edges. ComTamDer at 2500,1300
// gives 2500 - 50 - 2000 = 450 wide and 1300 - 50 - 1000 = 250 high, and a side never falls below
// 50 here. ComTamIzq keeps the right edge 3500 and the bottom 1800: at 1050,550 the left is 1050 -
// 50 = 1000 but the top is 550 - 50 + 100 = 600. At 20,-300 the handle's own corner is held at 0,
// hence left 0 and top 100.
INSTANTIATE_TEST_SUITE_P(
    Mapa, SoltarManija,
    ::testing::Values(
        CasoManija{"DerechaAgranda", Manija::ComTamDer, 2500, 1300, "2000,1000 450x250"},
        CasoManija{"DerechaArribaDeLaMesaDa50", Manija::ComTamDer, 1000, 500, "2000,1000 50x50"},
        CasoManija{"IzquierdaConservaLaEsquinaDeAbajo", Manija::ComTamIzq, 1050, 550,
                   "1000,600 2500x1200"},
        CasoManija{"IzquierdaPasadoElBordeDerechoDa50", Manija::ComTamIzq, 4000, 1050,
                   "3950,1100 50x700"},
        CasoManija{"IzquierdaFueraDelAreaQuedaEnCero", Manija::ComTamIzq, 20, -300,
                   "0,100 3500x1700"},
        CasoManija{"ArribaMueveElBordeSuperior", Manija::ComTamArriba, 4050, 450,
                   "2000,500 2000x800"},
        CasoManija{"AbajoMueveElBordeIzquierdo", Manija::ComTamAbajo, 1550, 2050,
                   "1600,1000 1500x1000"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- Grid generator ----

TEST_F(DisenoMapaMesasTest, CuadriculaDe2Por3DesdeEl11LlenaElArea)
{
    d.Abrir();
    d.ElegirZona(0);

    ASSERT_TRUE(d.GenerarCuadricula("2", "3", "11"));

    // The area is 9000 x 7500, so three columns are 3000 wide and two rows 3750 high. Numbers run
    // along each row first, from the initial one.
    EXPECT_THAT(mesasGuardables(d),
                ElementsAre("11 0,0 3000x3750 z0", "12 3000,0 3000x3750 z0",
                            "13 6000,0 3000x3750 z0", "14 0,3750 3000x3750 z0",
                            "15 3000,3750 3000x3750 z0", "16 6000,3750 3000x3750 z0"));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(d.visible(i));
    }
}

TEST_F(DisenoMapaMesasTest, LaCuadriculaReemplazaLasMesasDeLaZonaYNoReusaIndices)
{
    zona("0", "Salon");
    zona("1", "Terraza");
    mesa("1", 0);
    mesa("20", 1);
    d.Abrir();
    const int agregada = d.AgregarMesa(); // zone 0, index 2

    ASSERT_TRUE(d.GenerarCuadricula("1", "2", "5"));

    // Indices 0 and 2 belonged to the replaced zone and are only marked inactive. The new tables
    // are added at the end, so they come after table 20 of the other zone, which is untouched.
    EXPECT_EQ(agregada, 2);
    EXPECT_FALSE(d.mesas().at(agregada).activa);
    EXPECT_THAT(mesasGuardables(d),
                ElementsAre("20 0,0 1000x1000 z1", "5 0,0 4500x7500 z0", "6 4500,0 4500x7500 z0"));
}

struct CasoCuadricula {
    const char *nombre;
    const char *filas;
    const char *columnas;
    const char *inicial;
};

class CuadriculaInconsistente : public DisenoMapaMesasTest,
                                public ::testing::WithParamInterface<CasoCuadricula> {};

TEST_P(CuadriculaInconsistente, NoCambiaNada)
{
    zona("0", "Salon");
    mesa("1", 0);
    d.Abrir();

    EXPECT_FALSE(d.GenerarCuadricula(GetParam().filas, GetParam().columnas, GetParam().inicial));

    EXPECT_THAT(mesasGuardables(d), ElementsAre("1 0,0 1000x1000 z0"));
}

// The three texts are checked before anything is removed, so a refusal keeps the existing table.
// In the last case 200 x 200 asks for 40000 tables, above the limit of 32767.
INSTANTIATE_TEST_SUITE_P(Mapa, CuadriculaInconsistente,
                         ::testing::Values(CasoCuadricula{"ColumnasNoNumericas", "2", "tres", "1"},
                                           CasoCuadricula{"FilasVacias", "", "3", "1"},
                                           CasoCuadricula{"CeroFilas", "0", "3", "1"},
                                           CasoCuadricula{"CeroColumnas", "2", "0", "1"},
                                           CasoCuadricula{"InicialNegativa", "2", "3", "-1"},
                                           CasoCuadricula{"MasDe32767Mesas", "200", "200", "1"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
