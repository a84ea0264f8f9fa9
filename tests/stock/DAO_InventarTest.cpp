#include "stock/DAO_Inventar.h"

#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

using DAO_InventarTest = PruebaConBase;

TEST_F(DAO_InventarTest, LaListaDeInsumosDejaFueraLosGruposYVaAlCentralPorCodigo)
{
    for (const char *codigo : {"10010002", "1001", "10010001", "1"})
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida) VALUES (?, ?, 'UNIDAD')",
                             {QString(codigo), QString("INSUMO ") + codigo});
    DAO_Comunicaciones::setFuentesListas({[] { return DAO_Inventar().getAllRs(); }, {}, {}});

    const bool encolados = DAO_Comunicaciones().setListaInusmos();
    DAO_Comunicaciones::setFuentesListas({});

    ASSERT_TRUE(encolados);
    Recordset rs =
        ConexionBD().Query("SELECT Tabla, Destino, Campo1, Campo2 FROM COMUNICACIONES ORDER BY Id");
    QStringList vistos;
    for (; !rs.eof(); rs.MoveNext())
        vistos << rs.texto("Tabla") + ":" + rs.texto("Destino") + ":" + rs.texto("Campo1") + ":" +
                      rs.texto("Campo2");
    EXPECT_THAT(vistos, ElementsAre("1:000000000000000:10010001:INSUMO 10010001",
                                    "1:000000000000000:10010002:INSUMO 10010002"));
}

} // namespace
