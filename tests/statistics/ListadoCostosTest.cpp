#include "statistics/ListadoCostos.h"

#include "data/Recordset.h"

#include <gmock/gmock.h>

namespace {

using Clase = ListadoReporte::Clase;

// A cost table as the daily summary hands it: the amounts as numbers, the margin a fraction.
Recordset tabla(const QString &tituloCosto)
{
    return Recordset::fromRows(
        {"CODIGO", "Producto", "CANTIDAD VENTA", tituloCosto, "VALOR", "TOTAL COSTO", "TOTAL VENTA",
         "UTILIDAD", "% UTILIDAD"},
        {{"1", "CAFE", 10.0, 2000.0, 5000.0, 20000.0, 50000.0, 30000.0, 0.6}});
}

// Each column as title, kind ("$" money, "%" a percentage, "=" as it comes), part of the width,
// and "x" when it is kept out of sight.
QStringList columnas(const ListadoReporte &l)
{
    QStringList r;
    for (const ListadoReporte::Columna &c : l.columnas) {
        const QString clase = c.clase == Clase::Dinero       ? "$"
                              : c.clase == Clase::Porcentaje ? "%"
                                                             : "=";
        r << c.titulo + clase + QString::number(c.parte) + (c.oculta ? "x" : "");
    }
    return r;
}

TEST(ListadoCostosTest, ElCalculadoOcultaElCodigoYDaSuParteACadaCifra)
{
    Recordset rs = tabla("Costo Unitario");

    const ListadoReporte l = ListadoCostos::Calculado(rs);

    EXPECT_THAT(columnas(l),
                ::testing::ElementsAre("CODIGO=0x", "Producto=0", "CANTIDAD VENTA=0.05",
                                       "Costo Unitario$0.116", "VALOR$0.116", "TOTAL COSTO$0.116",
                                       "TOTAL VENTA$0.116", "UTILIDAD$0.116", "% UTILIDAD%0.05"));
    ASSERT_EQ(l.filas.size(), 1);
    EXPECT_EQ(l.filas.at(0).valores,
              (QVariantList{"1", "CAFE", 10.0, 2000.0, 5000.0, 20000.0, 50000.0, 30000.0, 0.6}));
}

TEST(ListadoCostosTest, ElEstimadoMuestraTodasSusColumnasEnPartesIguales)
{
    Recordset rs = tabla("Costo Estimado");

    const ListadoReporte l = ListadoCostos::Estimado(rs);

    EXPECT_THAT(columnas(l), ::testing::ElementsAre("CODIGO=0", "Producto=0", "CANTIDAD VENTA=0",
                                                    "Costo Estimado$0", "VALOR$0", "TOTAL COSTO$0",
                                                    "TOTAL VENTA$0", "UTILIDAD$0", "% UTILIDAD%0"));
    EXPECT_EQ(l.filas.size(), 1);
}

} // namespace
