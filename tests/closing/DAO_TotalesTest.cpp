#include "closing/DAO_Totales.h"

#include "PruebaCierre.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Each row as "values|meaning", the values joined by TAB as they came (amounts as numbers).
QStringList filasTotales(const ListadoReporte &l)
{
    QStringList r;
    for (const ListadoReporte::Fila &f : l.filas) {
        QStringList celdas;
        for (const QVariant &v : f.valores) {
            celdas << v.toString();
        }
        r << celdas.join('\t') + (f.resalte == ListadoReporte::Resalte::Total ? "|total" : "");
    }
    return r;
}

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
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMANDAS WHERE NombreProducto = 'Registro de "
                                   "Control'"),
              0);
    QString fecha = "15/03/2024";

    const ListadoReporte l = DAO_Totales().Totales(fecha);

    EXPECT_EQ(fecha, "2024/03/15");
    ASSERT_EQ(l.columnas.size(), 4);
    EXPECT_EQ(l.columnas.at(1).clase, ListadoReporte::Clase::Cantidad);
    EXPECT_EQ(l.columnas.at(2).clase, ListadoReporte::Clase::Dinero);
    EXPECT_THAT(filasTotales(l),
                ElementsAre("PAN\t-1\t1500\tVentas", "CAFE\t-3\t9000\tVentas",
                            "Totales Ventas\t-4\t10500\tVentas|total",
                            "Valor recibido ventas\t0\t-10500\tCaja Recibido",
                            "Totales Caja Recibido\t0\t-10500\tCaja Recibido|total"));
}

TEST_F(DAO_TotalesTest, UnDiarioSinFilasDaLasColumnasSinFilas)
{
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMANDAS"), 0);
    QString fecha = "2024-03-15";

    const ListadoReporte l = DAO_Totales().Totales(fecha);

    EXPECT_EQ(l.columnas.size(), 4);
    EXPECT_TRUE(l.filas.isEmpty());
}

} // namespace
