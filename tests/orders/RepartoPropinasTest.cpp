/*
 * Checks how the tip of an invoice is split among waiters and areas in proportion to their sales.
 * The tests feed sale lines and tips to a RepartoPropinas and read back a Recordset with one row
 * per waiter, a total column and one column per area. Sales and tips meet on date plus invoice
 * number; tips go in negative and the shares come out positive.
 */
#include "orders/RepartoPropinas.h"

#include "data/Recordset.h"

#include <gtest/gtest.h>

namespace {

TEST(RepartoPropinasTest, LaPropinaSeRepartePorVentasDeCadaMeseroYArea)
{
    RepartoPropinas r;
    r.agregarVenta("2024-03-01", "500", "A", "K", 60000);
    r.agregarVenta("2024-03-01", "500", "A", "B", 20000);
    r.agregarVenta("2024-03-01", "500", "C", "B", 20000);
    // The invoice sold 100000, so this tip gives a tenth of each line: A gets 6000 in K and 2000
    // in B, C gets 2000 in B.
    r.agregarPropina("2024-03-01", "500", -10000);

    Recordset rs = r.recordset();

    ASSERT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(rs.FieldName(1).toStdString(), "TOTAL PROPINA");
    // Area columns come out sorted by name: K was added first, yet B precedes it.
    EXPECT_EQ(rs.FieldName(2).toStdString(), "B");
    EXPECT_EQ(rs.FieldName(3).toStdString(), "K");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("MESERO").toStdString(), "A");
    EXPECT_EQ(rs.Fields("K"), QVariant(6000.0)) << "the shares leave as numbers";
    EXPECT_EQ(rs.Fields("B"), QVariant(2000.0));
    EXPECT_EQ(rs.Fields("TOTAL PROPINA"), QVariant(8000.0));
    rs.MoveNext();
    EXPECT_EQ(rs.texto("MESERO").toStdString(), "C");
    EXPECT_EQ(rs.Fields("B"), QVariant(2000.0));
    // C sold nothing in K, and that cell stays null rather than zero.
    EXPECT_TRUE(rs.Fields("K").isNull());
}

// Sales that cancel out leave no share to give: such an invoice's tip goes to no waiter, and the
// other invoices are shared as ever.
TEST(RepartoPropinasTest, UnaFacturaDeVentasQueSumanCeroNoDaParteDeSuPropina)
{
    RepartoPropinas r;
    r.agregarVenta("2024-03-01", "7", "ANA", "", 5000);
    r.agregarVenta("2024-03-01", "7", "LUIS", "BAR", -5000);
    r.agregarPropina("2024-03-01", "7", -3000);
    r.agregarVenta("2024-03-01", "8", "ANA", "", 1000);
    r.agregarPropina("2024-03-01", "8", -500);

    Recordset rs = r.recordset();

    // LUIS sold only on invoice 7, whose sales total 5000 - 5000 = 0, so he gets no row.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("MESERO").toStdString(), "ANA");
    EXPECT_EQ(rs.Fields("OTROS"), QVariant(500.0)) << "a line without area";
    EXPECT_EQ(rs.Fields("TOTAL PROPINA"), QVariant(500.0));
}

TEST(RepartoPropinasTest, ElMismoNumeroEnDosFechasSonDosFacturas)
{
    RepartoPropinas r;
    r.agregarVenta("2024-03-01", "9", "ANA", "K", 1000);
    r.agregarVenta("2024-03-02", "9", "LUIS", "K", 1000);
    // Only LUIS's sale shares this date and number; ANA's invoice of the day before has no tip, so
    // she gets no row.
    r.agregarPropina("2024-03-02", "9", -500);
    r.agregarPropina("2024-03-03", "9", -700);

    Recordset rs = r.recordset();

    ASSERT_EQ(rs.RecordCount(), 1) << "a tip without sales of its invoice goes to nobody";
    EXPECT_EQ(rs.texto("MESERO").toStdString(), "LUIS");
    EXPECT_EQ(rs.Fields("K"), QVariant(500.0));
}

// A tip of cents shared in thirds: each share keeps its ten-thousandths, and the total of the
// row is the sum of its shares in the money type, not a figure rounded to two decimals as text.
TEST(RepartoPropinasTest, LasPartesConservanSusFraccionesYElTotalLasSuma)
{
    RepartoPropinas r;
    r.agregarVenta("2024-03-01", "12", "ANA", "BAR", 1000);
    r.agregarVenta("2024-03-01", "12", "ANA", "COCINA", 1000);
    r.agregarVenta("2024-03-01", "12", "LUIS", "BAR", 1000);
    // A third of 1000.01 is 333.33666..., kept as 333.3367. ANA's total adds two rounded shares,
    // 666.6734, where two thirds rounded once would give 666.6733.
    r.agregarPropina("2024-03-01", "12", -1000.01);

    Recordset rs = r.recordset();

    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("MESERO").toStdString(), "ANA");
    EXPECT_EQ(rs.Fields("BAR"), QVariant(333.3367));
    EXPECT_EQ(rs.Fields("COCINA"), QVariant(333.3367));
    EXPECT_EQ(rs.Fields("TOTAL PROPINA"), QVariant(666.6734));
    rs.MoveNext();
    EXPECT_EQ(rs.texto("MESERO").toStdString(), "LUIS");
    EXPECT_EQ(rs.Fields("BAR"), QVariant(333.3367));
    EXPECT_TRUE(rs.Fields("COCINA").isNull());
}

// Rows come from shares, not from sales: a waiter who sold but has no tip to share is left out.
TEST(RepartoPropinasTest, SinPropinasNoHayFilas)
{
    RepartoPropinas r;
    r.agregarVenta("2024-03-01", "9", "ANA", "K", 1000);

    EXPECT_EQ(r.recordset().RecordCount(), 0);
}

} // namespace
