#include "reports/CifrasHistoricas.h"

#include "PruebaInformes.h"

#include "orders/DAO_ComanCyG.h"

#include <gtest/gtest.h>

namespace {

class CifrasHistoricasTest : public PruebaInformes {
protected:
    // A transfer of the closed Monday the 4th, as the close copied it to the history.
    static void trasladoCerrado(double valor)
    {
        Historia traslado;
        traslado.concepto = QStringLiteral("Traslado Efectivo");
        traslado.nombre = QStringLiteral("RECIBIR EFECTIVO");
        traslado.valor = valor;
        historia(traslado);
    }
};

// 1.00185 is a half ten-thousandth, held as a double a hair below it: the day and the range
// read it as the same amount, 1.0019, and never one as 1.0018 and the other as 1.0019.
TEST_F(CifrasHistoricasTest, UnTrasladoEnMediaDiezmilesimaSumaLoMismoElDiaQueElRango)
{
    egreso("Traslado Efectivo", "RECIBIR EFECTIVO", 1.00185);
    trasladoCerrado(1.00185);

    const double delDia = DAO_ComanCyG().totalTraslados(QString());
    const double delRango = CifrasHistoricas::totalTraslados("04/03/2024", "04/03/2024");

    EXPECT_EQ(delDia, 1.0019);
    EXPECT_EQ(delRango, 1.0019);
}

TEST_F(CifrasHistoricasTest, LosTrasladosDelRangoSeSumanExactosConSuSigno)
{
    trasladoCerrado(0.1);
    trasladoCerrado(0.2);
    trasladoCerrado(-0.00005);

    EXPECT_EQ(CifrasHistoricas::totalTraslados("04/03/2024", ""), 0.2999);
    EXPECT_EQ(CifrasHistoricas::totalTraslados("05/03/2024", "06/03/2024"), 0)
        << "no transfer after the 4th";
}

} // namespace
