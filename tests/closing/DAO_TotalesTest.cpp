/*
 * Runs the day's totals listing over rows placed in COMANDAS and compares its columns and rows.
 * Products are added up by name within their concept, a totals row closes each concept, and money
 * received keeps its negative sign, so here sales and receipts cancel out. The date goes in by
 * reference and comes back rewritten as year/month/day.
 */
#include "closing/DAO_Totales.h"

#include "PruebaCierre.h"

#include "support/FilasListado.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class DAO_TotalesTest : public PruebaCierre {};

TEST_F(DAO_TotalesTest, CadaClaseListaSusProductosYSuTotalHastaLaUltima)
{
    comanda({.nombre = "CAFE", .cantidad = -2, .valor = 6000});
    comanda({.nombre = "CAFE", .cantidad = -1, .valor = 3000});
    comanda({.nombre = "PAN", .cantidad = -1, .valor = 1500});
    comanda({.nombre = "Valor recibido ventas",
             .cantidad = 0,
             .valor = -10500,
             .concepto = "Caja Recibido"});
    comanda({.nombre = "NADA", .cantidad = 1, .valor = 9, .concepto = "*"});
    // The expected rows are compared exactly, so a control row left in the table could add one
    // more. ASSERT_GE with 0 also accepts that nothing was deleted.
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMANDAS WHERE NombreProducto = 'Registro de "
                                   "Control'"),
              0);
    QString fecha = "15/03/2024";

    const ListadoReporte l = DAO_Totales().Totales(fecha);

    EXPECT_EQ(fecha, "2024/03/15");
    ASSERT_EQ(l.columnas.size(), 4);
    EXPECT_EQ(l.columnas.at(1).clase, ListadoReporte::Clase::Cantidad);
    EXPECT_EQ(l.columnas.at(2).clase, ListadoReporte::Clase::Miles);
    // CAFE adds -2 and -1 to -3, and 6000 and 3000 to 9000; with PAN the sales total is -4 and
    // 10500. NADA, under the concept "*", reaches neither a row nor a total.
    EXPECT_THAT(filasListado(l),
                ElementsAre("PAN\t-1\t1500\tVentas", "CAFE\t-3\t9000\tVentas",
                            "Totales Ventas\t-4\t10500\tVentas|total",
                            "Valor recibido ventas\t0\t-10500\tCaja Recibido",
                            "Totales Caja Recibido\t0\t-10500\tCaja Recibido|total"));
}

// The product takes the most room and the quantity the least (2500, 600, 1500 and 1500 twips of
// 6100), the value in whole pesos ("###,###,###"), with or without rows.
TEST_F(DAO_TotalesTest, UnDiarioSinFilasDaLasColumnasSinFilas)
{
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMANDAS"), 0);
    QString fecha = "2024-03-15";

    const ListadoReporte l = DAO_Totales().Totales(fecha);

    using Clase = ListadoReporte::Clase;
    QStringList titulos;
    QList<Clase> clases;
    QList<double> partes;
    for (const ListadoReporte::Columna &c : l.columnas) {
        titulos << c.titulo;
        clases << c.clase;
        partes << c.parte;
    }
    EXPECT_THAT(titulos, ElementsAre("Producto", "Cantidad", "Valor", "Concepto"));
    EXPECT_THAT(clases, ElementsAre(Clase::Texto, Clase::Cantidad, Clase::Miles, Clase::Texto));
    EXPECT_THAT(partes, ElementsAre(0.41, 0.1, 0.245, 0.245));
    EXPECT_TRUE(l.filas.isEmpty());
}

} // namespace
