#include "recipes/DAO_Rzs.h"

#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

using DAO_RzsTest = PruebaConBase;

TEST_F(DAO_RzsTest, LasRecetasVanAlCentralPorProductoConSusNueveColumnas)
{
    for (const char *producto : {"1002", "1001"}) {
        ConexionBD().comando(
            "INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Medida, "
            "Tipo, NombreGrupo, Actualiza) VALUES (?, 'P', '20010001', 'LECHE', 0.25, "
            "'UNIDAD', 'FIJO', 'FIJO', 'X')",
            {QString(producto)});
    }

    const bool encolados = DAO_Comunicaciones().setListaRzs(DAO_Rzs().getAllRs());

    ASSERT_TRUE(encolados);
    Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
    QStringList vistos;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList campos;
        for (int i = 1; i <= 10; ++i) {
            campos << rs.texto(QString("Campo%1").arg(i));
        }
        vistos << rs.texto("Tabla") + ":" + campos.join("|");
    }
    EXPECT_THAT(vistos, ElementsAre("3:1001|P|20010001|LECHE|0.25|UNIDAD|FIJO|FIJO|X|",
                                    "3:1002|P|20010001|LECHE|0.25|UNIDAD|FIJO|FIJO|X|"));
}

} // namespace
