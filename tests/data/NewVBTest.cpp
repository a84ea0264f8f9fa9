#include "data/NewVB.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

using RelojTest = ::testing::Test;

TEST_F(RelojTest, MinutosJornadaCuentaLaMadrugadaComoHoras24A28)
{
    const std::pair<QVariant, double> casos[] = {
        {QStringLiteral("05:00:00"), 300},
        {QStringLiteral("04:59:59"), 1739},
        {QStringLiteral("00:00:00"), 1440},
        {QStringLiteral("23:59:59"), 1439},
        {QStringLiteral("12:30:45"), 750},
        {QStringLiteral("4:59"), 1739},
        {QTime(0, 30, 59), 1470},
        {QDateTime(QDate(2024, 3, 6), QTime(4, 59, 59)), 1739},
        {QStringLiteral("2024-03-06 01:15:00"), 1515},
        {QDate(2024, 3, 6), 1440},
        {QStringLiteral("no es hora"), -1},
    };
    for (const auto &[valor, esperado] : casos) {
        EXPECT_EQ(NewVB::MinutosJornada(valor), esperado) << valor.toString().toStdString();
    }
}

TEST_F(RelojTest, SinValorEsElMinutoDeLaHoraActual)
{
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(1, 15, 59)));

    EXPECT_EQ(NewVB::MinutosJornada(QString()), 1515);
    EXPECT_EQ(NewVB::MinutosJornada(), 1515);
}

TEST(SubcadenaEntre, TomaDesdeElInicioHastaAntesDelFin)
{
    struct Caso {
        QString texto;
        int inicio;
        int fin;
        QString esperado;
    };
    const Caso casos[] = {
        {"ABCDEF", 2, 5, "BCD"},
        {"ABCDEF", 1, 7, "ABCDEF"},
        {"ABCDEF", 0, 5, ""},
        {"ABCDEF", -1, 5, ""},
        {"ABCDEF", 3, 3, ""},
        {"ABCDEF", 4, 2, ""},
        {"ABCDEF", 5, 20, "EF"},
        // An end of 0 runs to the end, the last character included.
        {"ABCDEF", 2, 0, "BCDEF"},
        {"ARROZ CON POLLO Y VERDURAS SALTEADAS", 25, 0, "AS SALTEADAS"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(NewVB::SubcadenaEntre(c.texto, c.inicio, c.fin), c.esperado)
            << c.texto.toStdString() << " " << c.inicio << " " << c.fin;
    }
}

} // namespace
