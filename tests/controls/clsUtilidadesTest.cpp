/*
 * Checks that the sales and purchase queries pass their arguments to a replaceable data source and
 * put its result into a grid. Each source is a function in the process-wide Fuentes::actuales(),
 * which a test overwrites with a lambda returning a small recordset. Row counts from
 * modTabla::Filas include the heading row, so a grid without data counts 1.
 */
#include "controls/clsUtilidades.h"

#include "controls/modTabla.h"

#include "support/TextoLegible.h"

#include <QTableWidget>

#include <gmock/gmock.h>

namespace {

// One row per product and one column per hour; the null in PAN stands for an hour without a
// figure.
Recordset crucePorHora()
{
    return Recordset::fromRows({"NombreProducto", "total", "09 Hrs", "13 Hrs"},
                               {{"CAFE", -4.0, -3.0, -1.0}, {"PAN", -4.0, QVariant(), -4.0}});
}

TEST(clsUtilidadesTest, LasUnidadesVendidasDeUnDiaSombreanProductoYTotal)
{
    QString fechaPedida;
    QString negocioPedido;
    // The lambda refers to locals of this test, so it must not stay installed once the test ends.
    clsUtilidades::Fuentes::actuales().unidadesVendidasDia = [&](QString &fecha,
                                                                 const QString &negocio) {
        fechaPedida = fecha;
        negocioPedido = negocio;
        return crucePorHora();
    };
    QTableWidget grilla;

    clsUtilidades().UnidadesVendidasDia("11/03/2024", &grilla, "BAR");

    EXPECT_EQ(fechaPedida, "11/03/2024");
    EXPECT_EQ(negocioPedido, "BAR");
    // The heading row plus CAFE and PAN.
    EXPECT_EQ(modTabla::Filas(&grilla), 3);
    EXPECT_EQ(modTabla::Texto(&grilla, 0, 2), "09 Hrs");
    EXPECT_EQ(modTabla::Texto(&grilla, 1, 0), "CAFE");
    // The shading covers the product and total columns, heading included; the hour columns start
    // at column 2 and keep no brush.
    EXPECT_EQ(grilla.item(0, 1)->background().color(), QColor(0xCC, 0xFF, 0xFF));
    EXPECT_EQ(grilla.item(1, 0)->background().color(), QColor(0xCC, 0xFF, 0xFF));
    EXPECT_EQ(grilla.item(0, 2)->background().style(), Qt::NoBrush);
    EXPECT_EQ(grilla.font().pointSizeF(), 8);
}

TEST(clsUtilidadesTest, LasUnidadesCompradasDelMesLleganSinTocarSiNoHayFilas)
{
    qint16 ano = 0;
    qint16 mes = 0;
    qint16 filtro = 0;
    // The source takes the year first, while UnidadesCompradas takes the month first. Distinct
    // values, 3 and 2024, expose a swap.
    clsUtilidades::Fuentes::actuales().unidadesCompradasMes = [&](qint16 a, qint16 m, qint16 f) {
        ano = a;
        mes = m;
        filtro = f;
        return Recordset::fromRows({"NombreProducto", "total"}, {});
    };
    QTableWidget grilla;
    const QFont antes = grilla.font();

    clsUtilidades().UnidadesCompradas(3, 2024, &grilla, 2);

    EXPECT_EQ(ano, 2024);
    EXPECT_EQ(mes, 3);
    EXPECT_EQ(filtro, 2);
    EXPECT_EQ(modTabla::Filas(&grilla), 1);
    // With no data rows the grid is not formatted, so its font stays as it was, unlike the 8
    // points of the filled grid above.
    EXPECT_EQ(grilla.font(), antes);
}

TEST(clsUtilidadesTest, SinFuenteInstaladaLaGrillaQuedaVacia)
{
    QTableWidget grilla;

    // No source was assigned in this test; the call must cope with that and leave just one row.
    clsUtilidades().UnidadesCompradas(3, 2024, &grilla, 0);

    EXPECT_EQ(modTabla::Filas(&grilla), 1);
}

} // namespace
