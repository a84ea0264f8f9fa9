#include "orderoptions/DAO_Acompanamientos.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

namespace {

using DAO_AcompanamientosTest = PruebaConBase;

TEST_F(DAO_AcompanamientosTest, SoloLosAcompanamientosDeEsaLineaConTodasSusColumnas)
{
    for (const auto &[linea, lado] :
         {std::pair{7, "LECHE"}, std::pair{8, "AZUCAR"}, std::pair{7, "CANELA"}})
        ConexionBD().comando(
            "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, "
            "ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) VALUES (?, 'CAFE', 1001, ?, "
            "20010001, 1, 100)",
            {linea, QString(lado)});

    Recordset rs = DAO_Acompanamientos().getAcompanamientosRs(7);

    ASSERT_EQ(rs.RecordCount(), 2);
    ASSERT_EQ(rs.FieldCount(), 8);
    EXPECT_EQ(rs.FieldName(0).toUpper(), QStringLiteral("ID"));
    EXPECT_EQ(rs.FieldName(7).toUpper(), QStringLiteral("COSTO"));
    EXPECT_EQ(rs.texto("ACOMPANAMIENTO"), QStringLiteral("LECHE"));
    rs.MoveNext();
    EXPECT_EQ(rs.texto("ACOMPANAMIENTO"), QStringLiteral("CANELA"));
    EXPECT_EQ(DAO_Acompanamientos().getAcompanamientosRs(9).RecordCount(), 0);
}

} // namespace
