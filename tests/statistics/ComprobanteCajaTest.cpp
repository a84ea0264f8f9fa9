#include "PruebaHistorico.h"

#include "statistics/ComprobanteCaja.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Fila = ComprobanteCaja::Fila;

class ComprobanteCajaTest : public PruebaHistorico {
protected:
    static QList<QStringList> celdas(const QList<Fila> &filas)
    {
        QList<QStringList> r;
        for (const Fila &f : filas) {
            r << f.celdas;
        }
        return r;
    }
};

const QStringList kSep(3, QString(57, QLatin1Char('=')));

TEST_F(ComprobanteCajaTest, CadaGrupoTerminaConSuTotalEntreSeparadoresTambienElUltimo)
{
    resumen("2024-03-04", "Anulacion", "TINTO", -2, 5000);
    resumen("2024-03-04", "Anulacion", "ARROZ", 1, 0.4);
    resumen("2024-03-04", "Descuentos en Ventas", "Efectivo", 1, -1234567);
    resumen("2024-03-04", "Efectivo", "Saldo Inicial", 1, 100000);
    resumen("2024-03-04", "Efectivo", "Nuevo Saldo", 1, 99000);

    QString error;
    const QList<Fila> filas = ComprobanteCaja::filas("04/03/2024", "04/03/2024", &error);

    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_THAT(celdas(filas),
                ElementsAre(QStringList{"ARROZ", "1", ""}, QStringList{"TINTO", "2", "5.000"}, kSep,
                            QStringList{"Total Anulacion", "", "5.000"}, kSep,
                            QStringList{"Efectivo", "1", "-1.234.567"}, kSep,
                            QStringList{"Total Descuentos en Ventas", "", "-1.234.567"}, kSep,
                            QStringList{"Saldo Inicial", "1", "100.000"},
                            QStringList{"Saldo al Cierre", "1", "99.000"}, kSep,
                            QStringList{"Total Efectivo", "", "199.000"}, kSep));
    ASSERT_GE(filas.size(), 4);
    EXPECT_EQ(filas.at(2).tipo, Fila::Tipo::Separador);
    EXPECT_EQ(filas.at(3).tipo, Fila::Tipo::Total);
}

TEST_F(ComprobanteCajaTest, UnTotalEnCeroMuestraCeroYUnValorEnCeroNada)
{
    resumen("2024-03-04", "Anulacion", "TINTO", 1, 0);

    EXPECT_THAT(celdas(ComprobanteCaja::filas("04/03/2024", "04/03/2024")),
                ElementsAre(QStringList{"TINTO", "1", ""}, kSep,
                            QStringList{"Total Anulacion", "", "0"}, kSep));
}

TEST_F(ComprobanteCajaTest, UnRangoSinCierresNoTieneFilas)
{
    resumen("2024-03-04", "Anulacion", "TINTO", 1, 2500);

    EXPECT_THAT(ComprobanteCaja::filas("01/02/2024", "05/02/2024"), IsEmpty());
}

} // namespace
