#include "ordertaking/ListaPendientes.h"

#include <QColor>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

clsComandas linea(qint32 id, const QString &mesa, const QString &desp, const QString &despCoc,
                  qint16 minuto, double valor = 10000, const QString &nick = QStringLiteral("ANA"))
{
    clsComandas c;
    c.setId(id);
    c.setIdmesa(mesa);
    c.setNombreProducto(QStringLiteral("SOPA"));
    c.setCantidad(-2);
    c.setDesp(desp);
    c.setDespCoc(despCoc);
    c.setIdProducto(minuto);
    c.setValor(valor);
    c.setNick(nick);
    return c;
}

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

    if (*c.texto == '\0') {
        EXPECT_FALSE(e.has_value());
        return;
    }
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(e->color, c.color);
}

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
    // Now is minute 1245 (20:45): 25, 125 and -1400 minutes (ordered at 04:30, before 05:00).
    const QList<clsComandas> lineas{
        linea(1, QStringLiteral("5"), QStringLiteral("X"), QStringLiteral("Y"), 1220),
        linea(2, QStringLiteral("7"), QStringLiteral("S"), QStringLiteral("S"), 1000),
        linea(3, QStringLiteral("9"), QStringLiteral("X"), QStringLiteral("S"), 1120),
        linea(4, QStringLiteral("12"), QStringLiteral("S"), QStringLiteral("Y"), 2645)};

    const QList<ListaPendientes::Fila> filas = ListaPendientes::Filas(lineas, 1245);

    QStringList vistas;
    for (const ListaPendientes::Fila &f : filas) {
        vistas << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(f.mesa)
                      .arg(f.cantidad)
                      .arg(f.minutos)
                      .arg(f.idComanda)
                      .arg(f.estado.texto);
    }
    EXPECT_THAT(vistas, ElementsAre("9 2 125 3 Preparado", "5 2 25 1 Procesando",
                                    "12 2 -1400 4 En la Mesa"));
}

TEST(ListaPendientes, CadaLineaInconsistenteSeReportaUnaSolaVezPorApertura)
{
    ListaPendientes lista;
    const QList<clsComandas> lineas{
        linea(1, QStringLiteral("5"), QStringLiteral("X"), QStringLiteral("Y"), 700, 0),
        linea(2, QStringLiteral("7"), QStringLiteral("S"), QStringLiteral("S"), 700, -500),
        linea(3, QStringLiteral("9"), QStringLiteral("X"), QStringLiteral("Y"), 700, 8000)};

    EXPECT_THAT(lista.InconsistentesNuevas(lineas), ElementsAre("5", "7"));
    EXPECT_TRUE(lista.InconsistentesNuevas(lineas).isEmpty());
    EXPECT_THAT(ListaPendientes().InconsistentesNuevas(lineas), ElementsAre("5", "7"));
    EXPECT_EQ(ListaPendientes::TextoInconsistente(QStringLiteral("5")),
              QStringLiteral(" Ojo hay un Pedido Inconsistente.  revise ! \r\n"
                             "                      Mesa  5"));
}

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

INSTANTIATE_TEST_SUITE_P(
    Usuarios, PuedeMarcarTest,
    ::testing::Values(CasoMarca{"Propia", "ANA", "ANA", false, true},
                      CasoMarca{"DeOtro", "LUIS", "ANA", false, false},
                      CasoMarca{"SinNombreLaSinNombre", "", "", false, true},
                      CasoMarca{"SinNombreNoLaDeOtro", "LUIS", "", false, false},
                      CasoMarca{"SinValidacionTodas", "LUIS", "ANA", true, true}),
    [](const ::testing::TestParamInfo<CasoMarca> &i) { return std::string(i.param.nombre); });

} // namespace
