/*
 * Feeds TablaCruzada with amounts, each under its row headings and a column value, and checks the
 * Recordset it builds: the heading first, then the total, then the cells. Columns come from the
 * values met, in order, or from a fixed list given beforehand. A cell that received no amount is
 * null, not zero.
 */
#include "data/TablaCruzada.h"

#include <gtest/gtest.h>

namespace {

TEST(TablaCruzadaTest, UnaColumnaPorValorOrdenadasYUnaFilaPorEncabezado)
{
    TablaCruzada t({"MESERO"}, "TOTAL");
    t.agregar({"LUIS"}, "Tarjeta", 100);
    t.agregar({"ANA"}, "efectivo", 30);
    t.agregar({"LUIS"}, "Efectivo", 20);
    // Joins the row of "LUIS": Tarjeta becomes 100 + 1 = 101 and the total 100 + 20 + 1 = 121.
    t.agregar({"luis"}, "Tarjeta", 1);
    t.agregar({"ANA"}, "", 5);

    Recordset rs = t.recordset();

    ASSERT_EQ(rs.FieldCount(), 5);
    EXPECT_EQ(rs.FieldName(2), "<>");
    EXPECT_EQ(rs.FieldName(3), "efectivo") << "titled as first met, compared without case";
    EXPECT_EQ(rs.FieldName(4), "Tarjeta");
    // Columns are sorted but rows are not: LUIS came first and stays ahead of ANA.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("MESERO"), "LUIS");
    EXPECT_EQ(rs.numero("TOTAL"), 121);
    EXPECT_TRUE(rs.Fields("<>").isNull());
    EXPECT_EQ(rs.numero("Efectivo"), 20);
    EXPECT_EQ(rs.numero("Tarjeta"), 101);
    rs.MoveNext();
    EXPECT_EQ(rs.texto("MESERO"), "ANA");
    EXPECT_EQ(rs.numero("TOTAL"), 35);
    EXPECT_TRUE(rs.Fields("Tarjeta").isNull());
}

TEST(TablaCruzadaTest, LasColumnasFijasSalenTodasEnSuOrdenAunqueEstenVacias)
{
    TablaCruzada t({"NombreProducto"}, "total");
    t.columnasFijas({"Ene", "Feb", "Mar"});
    t.agregar({"PAPA"}, "mar", 4);
    t.agregar({"PAPA"}, "Ene", 1);
    t.agregar({"PAPA"}, "Abr", 100); // no column of its own

    Recordset rs = t.recordset();

    ASSERT_EQ(rs.FieldCount(), 5);
    EXPECT_EQ(rs.FieldName(2), "Ene");
    EXPECT_EQ(rs.FieldName(3), "Feb");
    EXPECT_EQ(rs.FieldName(4), "Mar");
    // 4 + 1: the 100 of a value outside the list is left out of the total too.
    EXPECT_EQ(rs.numero("total"), 5);
    EXPECT_TRUE(rs.Fields("Feb").isNull());
    EXPECT_EQ(rs.numero("Mar"), 4);
}

TEST(TablaCruzadaTest, LasCeldasSumanComoDineroSinDerivaDeLosDecimales)
{
    // Six days of one product with cents: added as doubles they make 84456.49999999999, which
    // a grid in whole pesos shows as 84.456 where the days add up to 84,456.50 (84.457).
    const double dias[] = {19092.46, 19275.91, 10213.99, 13180.99, 11732.17, 10960.98};
    TablaCruzada t({"NombreProducto"}, "total");
    int dia = 1;
    for (double v : dias) {
        // Each amount goes in twice, under its own day and under "7", so the total is 2 * 84456.5
        // = 168913.
        t.agregar({"CARNE AL PESO"}, QString::number(dia++), v);
        t.agregar({"CARNE AL PESO"}, "7", v);
    }

    Recordset rs = t.recordset();

    EXPECT_EQ(rs.numero("7"), 84456.5);
    EXPECT_EQ(rs.numero("total"), 168913.0);
    EXPECT_EQ(rs.numero("1"), 19092.46);
}

} // namespace
