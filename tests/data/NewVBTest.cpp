/*
 * Checks the minute arithmetic of a working day that starts at five in the morning, and a
 * substring helper with positions counted from 1. MinutosJornada turns a time into a minute of
 * that day; MinutosEspera and MinutosEsperaDeFila measure on the same scale how long a line has
 * waited. Where a call is given no current time, the tests fix platform::Clock and set the working
 * date in cfg(), both shared beyond the test.
 */
#include "data/NewVB.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

using RelojTest = ::testing::Test;

TEST_F(RelojTest, MinutosJornadaCuentaLaMadrugadaComoHoras24A28)
{
    // Hours before 05:00 gain 24: 04:59 is 28 * 60 + 59 = 1739, while 05:00 stays at 300. Seconds
    // are dropped, a date without a time counts as midnight, 1440, and a text that is no time
    // gives -1.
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

// A null text and a missing argument both fall back to the clock: 01:15:59 is 25 * 60 + 15 = 1515.
TEST_F(RelojTest, SinValorEsElMinutoDeLaHoraActual)
{
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(1, 15, 59)));

    EXPECT_EQ(NewVB::MinutosJornada(QString()), 1515);
    EXPECT_EQ(NewVB::MinutosJornada(), 1515);
}

struct CasoEspera {
    const char *nombre;
    QDate fecha;
    QTime hora;
    // The stored minute, already on the working-day scale; it counts only when hora is not valid.
    qint32 minutoPedido;
    QDate hoy;
    QTime ahora;
    qint32 minutos;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const CasoEspera &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class MinutosEsperaTest : public ::testing::TestWithParam<CasoEspera> {};

TEST_P(MinutosEsperaTest, LosMinutosVanDeLaHoraDeLaLineaAAhoraEnElRelojDeLaJornada)
{
    const CasoEspera &c = GetParam();
    EXPECT_EQ(NewVB::MinutosEspera(c.fecha, c.hora, c.minutoPedido, c.hoy, c.ahora), c.minutos);
}

const QDate kHoy(2024, 3, 5);

// The wait is now's minute less the line's, plus 1440 when the line belongs to the previous
// working day. If the day was not closed, the result would be negative and also gains 1440: 04:58
// to 05:01 is 301 - 1738 + 1440 = 3. A missing date counts as today, and a later one takes no day
// away.
INSTANTIATE_TEST_SUITE_P(
    Casos, MinutosEsperaTest,
    ::testing::Values(
        CasoEspera{"MismaTarde", kHoy, QTime(20, 20, 59), 0, kHoy, QTime(20, 45, 0), 25},
        CasoEspera{"LosSegundosNoCuentan", kHoy, QTime(12, 0, 59), 0, kHoy, QTime(12, 1), 1},
        CasoEspera{"PasadaLaMedianoche", kHoy, QTime(23, 50), 0, kHoy, QTime(0, 10), 20},
        CasoEspera{"PasadasLasCincoSinCierre", kHoy, QTime(4, 58), 0, kHoy, QTime(5, 1), 3},
        CasoEspera{"LaNocheAnteriorSinCierre", kHoy, QTime(20, 0), 0, kHoy, QTime(12, 10), 970},
        CasoEspera{"DeLaJornadaAnterior", kHoy.addDays(-1), QTime(20, 0), 0, kHoy, QTime(21, 0),
                   1500},
        CasoEspera{"MadrugadaDeLaJornadaAnterior", kHoy.addDays(-1), QTime(0, 30), 0, kHoy,
                   QTime(6, 0), 330},
        CasoEspera{"SinHoraElMinutoGuardado", kHoy, QTime(), 1470, kHoy, QTime(1, 0), 30},
        CasoEspera{"SinFechaLaJornadaDeHoy", QDate(), QTime(10, 0), 0, kHoy, QTime(10, 30), 30},
        CasoEspera{"FechaPosteriorNoResta", kHoy.addDays(1), QTime(10, 0), 0, kHoy, QTime(10, 30),
                   30}),
    [](const ::testing::TestParamInfo<CasoEspera> &i) { return std::string(i.param.nombre); });

TEST_F(RelojTest, MinutosEsperaSinHoyTomaLaJornadaYLaHoraActuales)
{
    // The calendar already says the 6th, but the working date is still the 5th, so 00:15 is minute
    // 1455 and 23:45, minute 1425, lies 30 minutes back.
    cfg().FechaTrabajo = kHoy;
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(0, 15, 30)));

    EXPECT_EQ(NewVB::MinutosEspera(kHoy, QTime(23, 45), 0), 30);
    EXPECT_EQ(NewVB::MinutosEspera(kHoy.addDays(-1), QTime(23, 45), 0), 1470);

    // The fixed clock and the configuration outlive the test body, so both are put back here.
    platform::Clock::clearFixed();
    cfg().reset();
}

// A journal row as stored: date and time as texts, the minute as a number; a row without a time
// is measured from its minute.
TEST_F(RelojTest, MinutosEsperaDeFilaLeeLasColumnasDeLaLinea)
{
    cfg().FechaTrabajo = kHoy;
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(5, 1, 30)));
    // The minute travels in the IdProducto column. The last row has neither date nor time, so it
    // is measured from 1735 as a line of today.
    Recordset rs = Recordset::fromRows(
        {QStringLiteral("Fecha"), QStringLiteral("Hora"), QStringLiteral("IdProducto")},
        {{QStringLiteral("2024-03-05"), QStringLiteral("04:58:40"), 1738},
         {QStringLiteral("2024-03-04"), QStringLiteral("22:00:00"), 1320},
         {QStringLiteral("2024-03-05"), QString(), 1470},
         {QVariant(), QVariant(), 1735}});

    QList<qint32> minutos;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        minutos << NewVB::MinutosEsperaDeFila(rs);
    }

    // Now is 05:01, minute 301. The first row gives 301 - 1738 + 1440 = 3 and the last 301 - 1735
    // + 1440 = 6.
    EXPECT_EQ(minutos, (QList<qint32>{3, 1440 + 301 - 1320, 1440 + 301 - 1470, 6}));
    platform::Clock::clearFixed();
    cfg().reset();
}

TEST(SubcadenaEntre, TomaDesdeElInicioHastaAntesDelFin)
{
    struct Caso {
        QString texto;
        int inicio;
        int fin;
        QString esperado;
    };
    // The end is exclusive: 2 to 5 takes positions 2, 3 and 4. A start below 1, or a nonzero end
    // not beyond the start, gives an empty text, and an end past the text is cut to its length.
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
