/*
 * Checks how DAO_Valera lists a range of numbers: three parallel lists hold the number, a 0 or 1
 * for registered on the working date, and the hour, so one index reads across all three.
 */
#include "payment/DAO_Valera.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

namespace {

class DAO_ValeraTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    }
};

TEST_F(DAO_ValeraTest, LaListaMarcaCadaValeraRegistradaHoyConSuHora)
{
    ASSERT_TRUE(DAO_Valera().registrar(11));
    ASSERT_TRUE(DAO_Valera().registrar(13));
    ASSERT_EQ(ConexionBD().comando(
                  "INSERT INTO Valeras (valera, Hora, Fecha) VALUES (12, '09:00', '2024-03-04')"),
              1);

    const QList<QStringList> lista = DAO_Valera().ListaValeras(10, 13);

    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0], QStringList({"10", "11", "12", "13"}));
    EXPECT_EQ(lista[1], QStringList({"0", "1", "0", "1"})) << "12 is of another day";
    EXPECT_EQ(lista[2], QStringList({"", "12:30", "", "12:30"}));
    // Both ends of a range are included, as 10 and 13 above; a reversed range gives an empty list.
    EXPECT_TRUE(DAO_Valera().ListaValeras(5, 4)[0].isEmpty());
}

} // namespace
