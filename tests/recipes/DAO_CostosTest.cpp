/*
 * Checks how the cost of a supply is worked out from purchases and recipes, and how it is kept as
 * a dated row in COSTOS. SetUp loads two purchases of HARINA and a recipe line that uses it in
 * PAN; the tests then call DAO_Costos and compare the tables as text. setCosto stores one row and
 * queues a notice for the central server, while setAllCosto drops old rows, adds the day's and
 * queues nothing. Two tests make a table fail and check that COSTOS ends as it began.
 */
#include "recipes/DAO_Costos.h"

#include "PruebaRecetas.h"

#include "data/DAO_Comunicaciones.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// HARINA bought twice (10 kilos at 8000 in February, 10 at 10000 in March): average 9000, last
// 10000. PAN takes 0.5 kilo of it: 4500 and 5000 by its recipe, nothing bought of its own.
class DAO_CostosTest : public PruebaRecetas {
protected:
    void SetUp() override
    {
        PruebaRecetas::SetUp();
        // The estimates 8500 and 4000 differ from the expected costs, so a result that fell back
        // on them would be noticed.
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Medida, Categoria, CostoEstimado) VALUES "
            "('20010001', 'HARINA', 'Kilo', 'Materia Prima', 8500), "
            "('30010001', 'PAN', 'Unidad', 'Producto Terminado', 4000)");
        // Valor is the total of the purchase, not the unit price: (80000 + 100000) / 20 kilos =
        // 9000 on average, and 100000 / 10 = 10000 for the last one.
        ConexionBD().comando(
            "INSERT INTO CONGEN (NombreProducto, CodigoAB, concepto, cantidad, Valor, ImpVr, "
            "fecha) VALUES ('HARINA', '20010001', 'Compras y Gastos', 10, 80000, 0, "
            "'2024-02-10'), ('HARINA', '20010001', 'Compras y Gastos', 10, 100000, 0, "
            "'2024-03-10')");
        ConexionBD().comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, "
                             "Medida, Tipo) VALUES ('30010001', 'PAN', '20010001', 'HARINA', 0.5, "
                             "'Kilo', 'FIJO')");
    }
    // CostoPEPS is left unset, and the stored row is expected to hold 0 for it.
    static clsCosto costo(const QString &codigo, double promedio, double ueps)
    {
        clsCosto c;
        c.id(77);
        c.Codigo(codigo);
        c.Nombre("HARINA");
        c.medida("Kilo");
        c.CostoP(promedio);
        c.CostoUEPS(ueps);
        return c;
    }
};

TEST_F(DAO_CostosTest, getAllSumaLasCifrasDeComprasYDeReceta)
{
    const QList<clsCosto> costos = DAO_Costos().getAll();

    QStringList vistos;
    for (const clsCosto &c : costos) {
        vistos << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                      .arg(c.Codigo(), c.Nombre(), c.medida())
                      .arg(c.CostoP())
                      .arg(c.CostoUEPS())
                      .arg(c.CostoPEPS())
                      .arg(c.id());
    }
    EXPECT_THAT(vistos, ElementsAre("20010001|HARINA|Kilo|9000|10000|0|0",
                                    "30010001|PAN|Unidad|4500|5000|0|0"));
}

TEST_F(DAO_CostosTest, setCostoGuardaLaFotoDelDiaYLaEncolaConCodigo17)
{
    ASSERT_TRUE(DAO_Costos().setCosto(costo("20010001", 9000, 10000)));

    EXPECT_THAT(filas("SELECT Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, CostoPEPS FROM "
                      "COSTOS"),
                ElementsAre("2024-03-15|20010001|HARINA|Kilo|9000|10000|0"));
    // Campo3 carries the code and Campo6 the average cost, so the positions of the fields matter
    // to this check.
    EXPECT_THAT(filas("SELECT Tabla, Funcion, Destino, Campo3, Campo6 FROM COMUNICACIONES"),
                ElementsAre("17|A|" + DAO_Comunicaciones::kServidorCentral + "|20010001|9000"));
}

TEST_F(DAO_CostosTest, setCostoFallidoNoDejaFilaNiAviso)
{
    // The notice fails, not the cost row: the empty COSTOS below shows that both are written
    // together or not at all.
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(DAO_Costos().setCosto(costo("20010001", 9000, 10000)));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COSTOS"), 0);
}

TEST_F(DAO_CostosTest, setAllCostoQuitaLasFotosDe90DiasOMasYAgregaLasDelDia)
{
    // 90 days before 2024-03-15 is 2023-12-16.
    ConexionBD().comando(
        "INSERT INTO COSTOS (Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, CostoPEPS) VALUES "
        "('2023-12-15', '1', 'A', 'Kilo', 1, 1, 0), ('2023-12-16', '2', 'B', 'Kilo', 2, 2, 0), "
        "('2023-12-17', '3', 'C', 'Kilo', 3, 3, 0), ('2024-03-14', '4', 'D', 'Kilo', 4, 4, 0)");
    // A supply with an empty name gets no row, which is why 20010009 is absent from the expected
    // list.
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre) VALUES ('20010009', '')");

    ASSERT_TRUE(DAO_Costos().setAllCosto());

    EXPECT_THAT(filas("SELECT Fecha, Codigo, Nombre, Medida, CostoP, CostoUEPS, CostoPEPS FROM "
                      "COSTOS ORDER BY Fecha, Codigo"),
                ElementsAre("2023-12-17|3|C|Kilo|3|3|0", "2024-03-14|4|D|Kilo|4|4|0",
                            "2024-03-15|20010001|HARINA|Kilo|9000|10000|0",
                            "2024-03-15|30010001|PAN|Unidad|4500|5000|0"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_CostosTest, setAllCostoFallidoDejaLasFotosComoEstaban)
{
    // This row is well past the 90 days and would be removed by a run that succeeds, so finding it
    // afterwards shows that a failed run deletes nothing.
    ConexionBD().comando("INSERT INTO COSTOS (Fecha, Codigo, Nombre, CostoP) VALUES "
                         "('2023-11-01', '1', 'A', 1)");
    fallaLaTabla("COSTOS");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(DAO_Costos().setAllCosto());

    EXPECT_THAT(filas("SELECT Fecha, Codigo FROM COSTOS"), ElementsAre("2023-11-01|1"));
}

} // namespace
