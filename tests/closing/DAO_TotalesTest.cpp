#include "closing/DAO_Totales.h"

#include "PruebaCierre.h"

#include "data/GrillaReporte.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// A report grid that keeps what it was given.
class GrillaAnotada : public GrillaReporte {
public:
    void Limpiar() override { filas.clear(); }
    bool CargarTabla(Recordset &) override { return false; }
    void AddItem(const QString &fila) override { filas << fila; }
    void ColWidth(const QVariant &columna, int ancho) override
    {
        anchos << QStringLiteral("%1:%2").arg(columna.toInt()).arg(ancho);
    }

    QStringList filas;
    QStringList anchos;
};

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
    GrillaAnotada grilla;
    QString fecha = "15/03/2024";

    DAO_Totales().Totales(fecha, grilla);

    EXPECT_EQ(fecha, "2024/03/15");
    EXPECT_THAT(grilla.anchos, ElementsAre("0:2500", "1:600", "2:1500", "3:1500"));
    EXPECT_THAT(grilla.filas, ElementsAre("PAN\t-1\t1.500\tVentas", "CAFE\t-3\t9.000\tVentas",
                                          "Totales Ventas\t-4\t10.500\tVentas",
                                          "Valor recibido ventas\t0\t-10.500\tCaja Recibido",
                                          "Totales Caja Recibido\t0\t-10.500\tCaja Recibido"));
}

} // namespace
