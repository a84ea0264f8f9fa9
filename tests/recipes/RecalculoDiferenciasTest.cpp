/*
 * Checks the rebuilding of stock differences: the date it starts from, the step between progress
 * notices, and the run over the counted supplies. The database tests seed movinv with counts and
 * other movements, call ejecutar with callbacks for the last index and for progress, and then read
 * back the Faltante and Sobrante rows. The date and step calculations depend on their argument
 * alone, so their tests do without the database fixture.
 */
#include "recipes/RecalculoDiferencias.h"

#include "PruebaRecetas.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

struct CasoFecha {
    QDate trabajo;
    QDate desde;
};

class FechaDesde : public ::testing::TestWithParam<CasoFecha> {};

// The result falls on day 1 whatever the day given, and the year goes back when needed: 2024-01-20
// gives 2023-11-01.
TEST_P(FechaDesde, EsElPrimeroDelMesDosMesesAtras)
{
    EXPECT_EQ(RecalculoDiferencias::fechaDesde(GetParam().trabajo), GetParam().desde);
}

INSTANTIATE_TEST_SUITE_P(Meses, FechaDesde,
                         ::testing::Values(CasoFecha{QDate(2024, 1, 20), QDate(2023, 11, 1)},
                                           CasoFecha{QDate(2024, 2, 29), QDate(2023, 12, 1)},
                                           CasoFecha{QDate(2024, 3, 1), QDate(2024, 1, 1)},
                                           CasoFecha{QDate(2024, 12, 31), QDate(2024, 10, 1)}));

// Integer division by 20 with a floor of one: 39 / 20 gives 1, 40 / 20 gives 2 and 499 / 20 gives
// 24. Without the floor, the indexes below 20 would give a step of 0.
TEST(RecalculoDiferenciasPaso, EsLaVeinteavaParteDelUltimoIndiceAlMenosUno)
{
    QList<int> pasos;
    for (int ultimo : {0, 19, 20, 39, 40, 499}) {
        pasos << RecalculoDiferencias::paso(ultimo);
    }

    EXPECT_THAT(pasos, ElementsAre(1, 1, 1, 1, 2, 24));
}

// Working date 2024-03-15. QUESO counted 10 (2024-03-01) and 8 (2024-03-10) with an exit of 1
// between them: one short. LECHE counted 5 and 5 with an entry of 2: two short. SAL counted
// once. PAN never counted.
class RecalculoDiferenciasTest : public PruebaRecetas {
protected:
    void SetUp() override
    {
        PruebaRecetas::SetUp();
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Medida) VALUES ('20010001', 'QUESO', 'Kilo'), "
            "('20010002', 'LECHE', 'Litro'), ('20010003', 'SAL', 'Kilo'), ('20010004', 'PAN', "
            "'Unidad')");
        ConexionBD().comando(
            "INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES "
            "('20010001', 'QUESO', 'Registro Inventario', '2024-03-01', 10), "
            "('20010001', 'QUESO', 'Producto Vendido', '2024-03-05', -1), "
            "('20010001', 'QUESO', 'Registro Inventario', '2024-03-10', 8), "
            "('20010002', 'LECHE', 'Registro Inventario', '2024-03-01', 5), "
            "('20010002', 'LECHE', 'Compra', '2024-03-05', 2), "
            "('20010002', 'LECHE', 'Sobrante', '2024-03-10', 9), "
            "('20010002', 'LECHE', 'Registro Inventario', '2024-03-10', 5), "
            "('20010003', 'SAL', 'Registro Inventario', '2024-03-10', 3), "
            "('20010004', 'PAN', 'Producto Vendido', '2024-03-10', -3)");
    }
};

// QUESO should hold 10 - 1 = 9 and 8 were counted, so Faltante 1. LECHE should hold 5 + 2 = 7 and
// 5 were counted, so Faltante 2 takes the place of its seeded Sobrante 9. SAL, with a single
// count, is part of the total of 3 but gets no difference; PAN is left out.
TEST_F(RecalculoDiferenciasTest, RehaceLasDiferenciasDeCadaInsumoContadoYAvisaElAvance)
{
    QList<int> avances;
    int ultimo = -2;

    const int n =
        RecalculoDiferencias::ejecutar([&](int u) { ultimo = u; }, [&](int i) { avances << i; });

    EXPECT_EQ(n, 3);
    EXPECT_EQ(ultimo, 2);
    EXPECT_THAT(avances, ElementsAre(0, 1, 2)) << "fewer than 20 supplies: every one";
    EXPECT_THAT(filas("SELECT Codigo, Concepto, Fecha, Cantidad FROM movinv WHERE Concepto IN "
                      "('Faltante', 'Sobrante') ORDER BY Codigo"),
                ElementsAre("20010001|Faltante|2024-03-10|1", "20010002|Faltante|2024-03-10|2"));
}

TEST_F(RecalculoDiferenciasTest, UnPasoFallidoNoDejaNadaDeEseInsumoYConservaLosAnteriores)
{
    // The insertion of LECHE's new difference fails after QUESO is done. The old Sobrante 9 must
    // still be there, so its removal and the new row stand or fall together, supply by supply.
    fallaLaTabla("movinv", "INSERT", "NEW.Codigo = '20010002'");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);
    QList<int> avances;

    const int n = RecalculoDiferencias::ejecutar({}, [&](int i) { avances << i; });

    EXPECT_EQ(n, 1) << "the failed step's first index";
    EXPECT_THAT(avances, ElementsAre(0));
    EXPECT_THAT(filas("SELECT Codigo, Concepto, Cantidad FROM movinv WHERE Concepto IN "
                      "('Faltante', 'Sobrante') ORDER BY Codigo"),
                ElementsAre("20010001|Faltante|1", "20010002|Sobrante|9"))
        << "LECHE keeps the difference it had";
}

TEST_F(RecalculoDiferenciasTest, SinInsumosContadosNoHaceNada)
{
    ConexionBD().comando("DELETE FROM movinv WHERE Concepto = 'Registro Inventario'");
    QList<int> avances;

    const int n = RecalculoDiferencias::ejecutar({}, [&](int i) { avances << i; });

    EXPECT_EQ(n, 0);
    EXPECT_TRUE(avances.isEmpty());
    // The seeded Sobrante of LECHE survives, because a supply without counts is not touched.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Sobrante'"), 1);
}

} // namespace
