/*
 * Checks the list of orders still waiting to be served: which lines appear, with what state and
 * colour, in what order, and how many minutes each has waited. The static functions get the lines,
 * the working day and the time as arguments, so results do not depend on the clock. Only the
 * search for inconsistent lines needs an object, because it remembers what it has already
 * reported. The last group of cases decides which user may mark a line.
 */
#include "ordertaking/ListaPendientes.h"

#include <QColor>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The working day passed to Filas in these tests, and the default date of the lines built by
// linea().
const QDate kHoy(2024, 3, 5);

// A line ordered at hora of the working day fecha; its stored minute is the business minute of
// that time, as the order screen writes it.
clsComandas linea(qint32 id, const QString &mesa, const QString &desp, const QString &despCoc,
                  QTime hora, double valor = 10000, const QString &nick = QStringLiteral("ANA"),
                  QDate fecha = kHoy)
{
    clsComandas c;
    c.setId(id);
    c.setIdmesa(mesa);
    c.setNombreProducto(QStringLiteral("SOPA"));
    // The quantity is stored negative; the rows that Filas returns show it as 2.
    c.setCantidad(-2);
    c.setDesp(desp);
    c.setDespCoc(despCoc);
    c.setFecha(fecha);
    c.setHora(hora);
    // Hours before 05:00 still belong to the working day that began the day before, so they get
    // 1440 minutes more: 20:20 gives 1220 and 04:30 gives 1440 + 270 = 1710.
    c.setIdProducto((hora.hour() < 5 ? 1440 : 0) + hora.hour() * 60 + hora.minute());
    c.setValor(valor);
    c.setNick(nick);
    return c;
}

// One pair of service marks with the state text and colour it should give.
struct CasoEstado {
    const char *nombre;
    const char *desp;
    const char *despCoc;
    const char *texto; // "" when not listed
    QRgb color;
};

class EstadoLineaTest : public ::testing::TestWithParam<CasoEstado> {};

TEST_P(EstadoLineaTest, LasMarcasDeServicioDanElEstadoYSuColor)
{
    const CasoEstado &c = GetParam();

    const auto e =
        ListaPendientes::EstadoLinea(QString::fromUtf8(c.desp), QString::fromUtf8(c.despCoc));

    // An empty text stands for a line that is not listed. The early return is needed because there
    // is no state to look into afterwards.
    if (*c.texto == '\0') {
        EXPECT_FALSE(e.has_value());
        return;
    }
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(e->color, c.color);
}

// Three exact pairs give a state. A line with both marks at "S" is finished and gives none, and
// neither does an unknown pair or one in lower case.
INSTANTIATE_TEST_SUITE_P(
    Marcas, EstadoLineaTest,
    ::testing::Values(CasoEstado{"Procesando", "X", "Y", "Procesando", qRgb(255, 0, 0)},
                      CasoEstado{"Preparado", "X", "S", "Preparado", qRgb(0, 255, 0)},
                      CasoEstado{"EnLaMesa", "S", "Y", "En la Mesa", qRgb(255, 255, 0)},
                      CasoEstado{"ServidoYDespachado", "S", "S", "", 0},
                      CasoEstado{"OtraPareja", "X", "", "", 0},
                      CasoEstado{"MinusculasNo", "x", "y", "", 0}),
    [](const ::testing::TestParamInfo<CasoEstado> &i) { return std::string(i.param.nombre); });

TEST(ListaPendientes, LasFilasVanDeLaMasAntiguaALaMasRecienteComoNumeros)
{
    // Now is 20:45: 25 and 125 minutes; 975 for one ordered at 04:30 of a day still open;
    // 1365 for one of the working day before at 22:00.
    const QList<clsComandas> lineas{
        linea(1, QStringLiteral("5"), QStringLiteral("X"), QStringLiteral("Y"), QTime(20, 20)),
        linea(2, QStringLiteral("7"), QStringLiteral("S"), QStringLiteral("S"), QTime(16, 40)),
        linea(3, QStringLiteral("9"), QStringLiteral("X"), QStringLiteral("S"), QTime(18, 40)),
        linea(4, QStringLiteral("12"), QStringLiteral("S"), QStringLiteral("Y"), QTime(4, 30)),
        linea(5, QStringLiteral("3"), QStringLiteral("X"), QStringLiteral("Y"), QTime(22, 0), 10000,
              QStringLiteral("ANA"), kHoy.addDays(-1))};

    const QList<ListaPendientes::Fila> filas =
        ListaPendientes::Filas(lineas, kHoy, QTime(20, 45, 30));

    QStringList vistas;
    for (const ListaPendientes::Fila &f : filas) {
        vistas << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(f.mesa)
                      .arg(f.cantidad)
                      .arg(f.minutos)
                      .arg(f.idComanda)
                      .arg(f.estado.texto);
    }
    EXPECT_THAT(vistas, ElementsAre("3 2 1365 5 Procesando", "12 2 975 4 En la Mesa",
                                    "9 2 125 3 Preparado", "5 2 25 1 Procesando"));
}

// The business-day clock starts again at 300 at 05:00: a line of 04:58 seen at 05:01, the day
// not yet closed, has waited 3 minutes, not -1437.
TEST(ListaPendientes, UnaLineaDeAntesDeLasCincoVistaDespuesEsperaLosMinutosQuePasaron)
{
    const QList<clsComandas> lineas{
        linea(1, QStringLiteral("5"), QStringLiteral("X"), QStringLiteral("Y"), QTime(4, 58)),
        linea(2, QStringLiteral("7"), QStringLiteral("X"), QStringLiteral("Y"), QTime(23, 50))};

    // The day passed in is still kHoy although the clock is past 05:00. Now counts as 301 + 1440 =
    // 1741, so 23:50 (1430) has waited 311 minutes and 04:58 (1738) has waited 3.
    const QList<ListaPendientes::Fila> filas = ListaPendientes::Filas(lineas, kHoy, QTime(5, 1));

    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].idComanda, 2);
    EXPECT_EQ(filas[0].minutos, 311);
    EXPECT_EQ(filas[1].idComanda, 1);
    EXPECT_EQ(filas[1].minutos, 3);
}

// A row written without a time is measured from the minute stored with it.
TEST(ListaPendientes, UnaLineaSinHoraSeMideDesdeSuMinutoGuardado)
{
    clsComandas c =
        linea(1, QStringLiteral("5"), QStringLiteral("X"), QStringLiteral("Y"), QTime(20, 0));
    // Clearing the time leaves the stored minute from linea() in place: 20:00 is 1200, and 1245 -
    // 1200 gives the 45 minutes expected.
    c.setHora(QString());

    const QList<ListaPendientes::Fila> filas = ListaPendientes::Filas({c}, kHoy, QTime(20, 45));

    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].minutos, 45);
}

TEST(ListaPendientes, CadaLineaInconsistenteSeReportaUnaSolaVezPorApertura)
{
    ListaPendientes lista;
    const QList<clsComandas> lineas{
        linea(1, QStringLiteral("5"), QStringLiteral("X"), QStringLiteral("Y"), QTime(11, 40), 0),
        linea(2, QStringLiteral("7"), QStringLiteral("S"), QStringLiteral("S"), QTime(11, 40),
              -500),
        linea(3, QStringLiteral("9"), QStringLiteral("X"), QStringLiteral("Y"), QTime(11, 40),
              8000)};

    // The first call returns the tables and remembers their lines, so the same input gives nothing
    // the second time. A new object starts with an empty memory and reports both again.
    EXPECT_THAT(lista.InconsistentesNuevas(lineas), ElementsAre("5", "7"));
    EXPECT_TRUE(lista.InconsistentesNuevas(lineas).isEmpty());
    EXPECT_THAT(ListaPendientes().InconsistentesNuevas(lineas), ElementsAre("5", "7"));
    EXPECT_EQ(ListaPendientes::TextoInconsistente(QStringLiteral("5")),
              QStringLiteral(" Ojo hay un Pedido Inconsistente.  revise ! \r\n"
                             "                      Mesa  5"));
}

// The name on the line, the name of the user, the setting that lifts the check, and whether
// marking is allowed.
struct CasoMarca {
    const char *nombre;
    const char *nickLinea;
    const char *nickUsuario;
    bool sinValidacion;
    bool puede;
};

class PuedeMarcarTest : public ::testing::TestWithParam<CasoMarca> {};

TEST_P(PuedeMarcarTest, SoloLasPropiasSalvoSinValidacion)
{
    const CasoMarca &c = GetParam();
    EXPECT_EQ(ListaPendientes::PuedeMarcar(QString::fromUtf8(c.nickLinea),
                                           QString::fromUtf8(c.nickUsuario), c.sinValidacion),
              c.puede);
}

// The names have to be equal. Two empty names count as equal, but an empty user name does not open
// another person's line; with sinValidacion the names no longer matter.
INSTANTIATE_TEST_SUITE_P(
    Usuarios, PuedeMarcarTest,
    ::testing::Values(CasoMarca{"Propia", "ANA", "ANA", false, true},
                      CasoMarca{"DeOtro", "LUIS", "ANA", false, false},
                      CasoMarca{"SinNombreLaSinNombre", "", "", false, true},
                      CasoMarca{"SinNombreNoLaDeOtro", "LUIS", "", false, false},
                      CasoMarca{"SinValidacionTodas", "LUIS", "ANA", true, true}),
    [](const ::testing::TestParamInfo<CasoMarca> &i) { return std::string(i.param.nombre); });

} // namespace
