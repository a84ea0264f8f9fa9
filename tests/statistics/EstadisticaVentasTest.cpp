/*
 * Exercises two monthly tables built from the summary rows of daily closes. Tests insert those
 * rows with resumen() and then ask for a month: VentasMedioPago() gives a row per day with a
 * column per means of payment, and CruceProductos() a row per product with a column per day. Part
 * of the columns depends on the data, so the tests compare the column names as well as the rows,
 * which filas() renders as text with cells parted by a bar.
 */
#include "PruebaEstadisticas.h"

#include "statistics/EstadisticaVentas.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class EstadisticaVentasTest : public PruebaEstadisticas {
protected:
    EstadisticaVentas estadistica;
};

// Two closed days of March: the 5th, closed twice (a partial and a final close), with diners,
// tips and a discount, paid in cash and by card; the 6th without diners or discount, whose
// tips came by a means that took no sales money.
TEST_F(EstadisticaVentasTest, LosMediosDePagoVanPorDiaConUnaColumnaPorMedioQueRecibioVentas)
{
    resumen({.concepto = "Venta Diaria",
             .nombre = "Total Ventas",
             .valor = 100000,
             .fecha = "2024-03-05"});
    resumen({.concepto = "Venta Diaria",
             .nombre = "Total Ventas",
             .valor = 30000,
             .fecha = "2024-03-05"});
    // Money received is stored with a negative sign and shown as positive. The 80,000 here and the
    // 40,000 by card add up to the day's net sale of 120,000.
    resumen({.concepto = "Valor recibido ventas",
             .nombre = "Efectivo",
             .valor = -80000,
             .fecha = "2024-03-05"});
    resumen({.concepto = "Valor recibido ventas",
             .nombre = "Tarjeta",
             .valor = -40000,
             .fecha = "2024-03-05"});
    resumen({.concepto = "Ocupacion",
             .nombre = "Comensales Hoy",
             .cantidad = 12,
             .fecha = "2024-03-05"});
    resumen({.concepto = "Valor recibido propinas",
             .nombre = "Efectivo",
             .valor = -5000,
             .fecha = "2024-03-05"});
    resumen({.concepto = "Descuentos en Ventas Diario",
             .nombre = "Descuentos en Ventas",
             .valor = 3000,
             .fecha = "2024-03-05"});
    resumen({.concepto = "Venta Diaria",
             .nombre = "Total Ventas",
             .valor = 50000,
             .fecha = "2024-03-06"});
    resumen({.concepto = "Valor recibido ventas",
             .nombre = "Efectivo",
             .valor = -50000,
             .fecha = "2024-03-06"});
    // A means that received tips but no sales gets no column of its own, yet its 2,000 still
    // counts under Propinas.
    resumen({.concepto = "Valor recibido propinas",
             .nombre = "Bono",
             .valor = -2000,
             .fecha = "2024-03-06"});
    // Neither a product's sales nor another month's days belong to the view.
    resumen({.concepto = "Ventas", .nombre = "CAFE", .valor = 7000, .fecha = "2024-03-05"});
    resumen({.concepto = "Venta Diaria",
             .nombre = "Total Ventas",
             .valor = 9000,
             .fecha = "2024-04-01"});

    const Recordset rs = estadistica.VentasMedioPago(3, 2024);

    EXPECT_THAT(columnas(rs),
                ElementsAre("Dia", "Total Venta Bruta", "Total Venta Neta", "OCUPACION", "Propinas",
                            "Descuentos", "Ventas Efectivo", "Ventas Tarjeta", "XX"));
    // Two closes of one day merge into a single row: 100,000 plus 30,000 gives 130,000. On the 6th
    // a missing discount or card payment leaves an empty cell, while missing diners give 0.
    EXPECT_THAT(filas(rs), ElementsAre("05|130.000|120.000|12|5.000|3.000|80.000|40.000|138.000",
                                       "06|50.000|50.000|0|2.000||50.000||52.000"));
}

TEST_F(EstadisticaVentasTest, UnMesSinCierresSoloTieneLasColumnasFijasYUnMesImposibleFalla)
{
    // A month without closes is a valid result with the fixed columns and no rows; month 13 is a
    // failure, which the caller sees through ok().
    const Recordset vacio = estadistica.VentasMedioPago(2, 2024);

    EXPECT_THAT(columnas(vacio), ElementsAre("Dia", "Total Venta Bruta", "Total Venta Neta",
                                             "OCUPACION", "Propinas", "Descuentos"));
    EXPECT_EQ(vacio.RecordCount(), 0);
    EXPECT_FALSE(estadistica.VentasMedioPago(13, 2024).ok());
}

TEST_F(EstadisticaVentasTest, ElCruceLlevaLosProductosDeLosGruposPorDiaConElTotalDelMes)
{
    // The rows go in out of order, bread before coffee and the 7th before the 5th, so the order of
    // the result cannot come from the order of insertion.
    resumen({.concepto = "Ventas",
             .nombre = "PAN",
             .valor = -4500,
             .fecha = "2024-03-07",
             .codigo = "1020001"});
    resumen({.concepto = "Ventas",
             .nombre = "CAFE",
             .valor = 12000,
             .fecha = "2024-03-05",
             .codigo = "1010001"});
    // Signs are dropped before adding. Bread on the 7th is 4,500 plus 500, so 5,000 and not 4,000;
    // with these 1,500 its total is 6,500.
    resumen({.concepto = "Ventas",
             .nombre = "PAN",
             .valor = 1500,
             .fecha = "2024-03-05",
             .codigo = "1020001"});
    // A close that ran twice on the 7th adds up.
    resumen({.concepto = "Ventas",
             .nombre = "PAN",
             .valor = 500,
             .fecha = "2024-03-07",
             .codigo = "1020001"});
    // Another group, another concept and another month stay out.
    resumen({.concepto = "Ventas",
             .nombre = "VINO",
             .valor = 90000,
             .fecha = "2024-03-05",
             .codigo = "1030001"});
    // This code does belong to group 101, so it is the concept alone that keeps it out of the
    // sales table.
    resumen({.concepto = "Compras y Gastos",
             .nombre = "LECHE",
             .valor = 8000,
             .fecha = "2024-03-05",
             .codigo = "1010002"});
    resumen({.concepto = "Ventas",
             .nombre = "CAFE",
             .valor = 2000,
             .fecha = "2024-04-05",
             .codigo = "1010001"});

    // A group matches by the leading digits of the product code: 1010001 falls under 101 and
    // 1020001 under 102, while 1030001 is left out.
    const Recordset rs = estadistica.CruceProductos(3, 2024, "Ventas", {"101", "102"});

    // Day columns exist just for days with matching rows, here the 5th and the 7th, not for the
    // whole month.
    EXPECT_THAT(columnas(rs), ElementsAre("NombreProducto", "Total Ventas", "05", "07"));
    // The coffee sold on the 5th only fills its total and that day.
    EXPECT_THAT(filas(rs), ElementsAre("CAFE|12.000|12.000|", "PAN|6.500|1.500|5.000"));
    EXPECT_THAT(filas(estadistica.CruceProductos(3, 2024, "Compras y Gastos", {"101"})),
                ElementsAre("LECHE|8.000|8.000"));
    // An empty list of groups selects no products; it does not mean all of them.
    EXPECT_THAT(filas(estadistica.CruceProductos(3, 2024, "Ventas", {})), IsEmpty());
}

} // namespace
