/*
 * Checks how the waiters' consultations read a year, decide whether a range is the open working
 * day, and turn a recordset into a listing. No database is needed: the recordsets are built in
 * memory. The year and listing tests are driven by tables of cases, so a new input or consultation
 * is one more entry there.
 */
#include "staff/RendimientoMeseros.h"

#include "data/Recordset.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

struct CasoAno {
    const char *nombre;
    const char *texto;
    int ano; // 0: refused
};

class AnoConsultaTest : public ::testing::TestWithParam<CasoAno> {};

TEST_P(AnoConsultaTest, SoloUnEnteroDe1899A2101)
{
    const CasoAno &c = GetParam();
    // An empty result becomes 0, which lies outside the accepted years and so cannot be mistaken
    // for one.
    const std::optional<int> ano = RendimientoMeseros::ano(QString::fromUtf8(c.texto));
    EXPECT_EQ(ano.value_or(0), c.ano);
}

// Both limits are tested from each side: 1899 and 2101 pass, 1898 and 2102 do not. Blanks around
// the number are ignored, but 2024,5 is refused rather than cut to 2024.
INSTANTIATE_TEST_SUITE_P(
    Anos, AnoConsultaTest,
    ::testing::Values(CasoAno{"Corriente", "2024", 2024}, CasoAno{"ConBlancos", " 2024 ", 2024},
                      CasoAno{"PrimeroAceptado", "1899", 1899},
                      CasoAno{"UltimoAceptado", "2101", 2101}, CasoAno{"Anterior", "1898", 0},
                      CasoAno{"Posterior", "2102", 0}, CasoAno{"Vacio", "", 0},
                      CasoAno{"ConComa", "2024,5", 0}, CasoAno{"Negativo", "-2024", 0},
                      CasoAno{"Letras", "dos mil", 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The range counts as the open day only when both ends are the working date. From the 14th to the
// 15th it is read as history, which lacks the 15th, hence the notice. A range of just the 15th, or
// one ending on the 14th, gives an empty notice.
TEST(FuenteConsultaTest, SoloElDiaDeTrabajoLeeElDiaAbiertoYUnRangoQueLoIncluyeLoAdvierte)
{
    const QDate trabajo(2024, 3, 15);

    EXPECT_TRUE(RendimientoMeseros::esDiaAbierto(trabajo, trabajo, trabajo));
    EXPECT_FALSE(RendimientoMeseros::esDiaAbierto(trabajo.addDays(-1), trabajo, trabajo));
    EXPECT_EQ(RendimientoMeseros::avisoDiaAbierto(trabajo.addDays(-1), trabajo, trabajo),
              "El día de trabajo abierto (15/03/2024) aún no está en el histórico: la consulta "
              "no lo incluye");
    EXPECT_EQ(RendimientoMeseros::avisoDiaAbierto(trabajo, trabajo, trabajo), "");
    EXPECT_EQ(RendimientoMeseros::avisoDiaAbierto(QDate(2024, 3, 1), QDate(2024, 3, 14), trabajo),
              "");
}

// Each consultation's columns by kind ("$" money, "p" whole pesos after the sign, "=" as they
// come) and the part of the width each asks for, and its rows as the values that came: the
// screen writes them.
struct CasoListado {
    const char *nombre;
    // A std::function holds both the plain functions and the lambdas that fix the extra flag of
    // productosMeseros.
    std::function<ListadoReporte(Recordset &)> listado;
    QStringList columnas;
};

class ListadoConsultaTest : public ::testing::TestWithParam<CasoListado> {};

TEST_P(ListadoConsultaTest, CadaColumnaLlevaSuClaseYSuParte)
{
    // One row with a text, a decimal, a null and a negative number shows whether a listing alters
    // any of them on the way.
    Recordset rs = Recordset::fromRows({"A", "B", "C", "D"}, {{"ANA", 1500.5, QVariant(), -2}});

    const ListadoReporte l = GetParam().listado(rs);

    QStringList columnas;
    for (const ListadoReporte::Columna &c : l.columnas) {
        const QString clase = c.clase == ListadoReporte::Clase::Dinero  ? "$"
                              : c.clase == ListadoReporte::Clase::Pesos ? "p"
                                                                        : "=";
        // Each column is written as title, kind and share of the width to three significant
        // digits, with an x when hidden; C=0.0667 is column C, shown as it comes. No expected text
        // has the x, so a column that became hidden would fail.
        columnas << c.titulo + clase + QString::number(c.parte, 'g', 3) + (c.oculta ? "x" : "");
    }
    EXPECT_EQ(columnas, GetParam().columnas);
    ASSERT_EQ(l.filas.size(), 1);
    // The null must stay null and -2 must keep its sign, even in columns marked as money or pesos.
    EXPECT_EQ(l.filas.at(0).valores, (QVariantList{"ANA", 1500.5, QVariant(), -2}));
    EXPECT_EQ(l.filas.at(0).resalte, ListadoReporte::Resalte::Ninguno);
}

INSTANTIATE_TEST_SUITE_P(
    Consultas, ListadoConsultaTest,
    ::testing::Values(
        CasoListado{"VentasDelMes", RendimientoMeseros::ventasMes, {"A=0", "Bp0", "Cp0", "Dp0"}},
        CasoListado{"ProductosDelDia",
                    [](Recordset &rs) { return RendimientoMeseros::productosMeseros(rs, false); },
                    {"A=0", "B=0", "C=0", "D=0"}},
        CasoListado{"ProductosDelHistorico",
                    [](Recordset &rs) { return RendimientoMeseros::productosMeseros(rs, true); },
                    {"A=0", "B=0", "C=0.0667", "D=0.0667"}},
        CasoListado{"Propinas", RendimientoMeseros::propinas, {"A=0", "B$0", "C$0", "D$0"}},
        CasoListado{"Cajero", RendimientoMeseros::ventaCajero, {"A=0", "B=0", "C=0", "D=0"}},
        CasoListado{"Sector", RendimientoMeseros::ventaArea, {"A=0", "B=0", "C=0", "D$0"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// A consultation that failed hands no table: the list has neither columns nor rows.
TEST(ListadoFallidoTest, UnaConsultaFallidaNoDaColumnasNiFilas)
{
    Recordset fallida = Recordset::failed(QStringLiteral("-1"), QStringLiteral("sin tabla"));
    // A default-built recordset is tried as well as a failed one; for it only the absence of rows
    // is checked.
    Recordset vacia;

    EXPECT_TRUE(RendimientoMeseros::propinas(fallida).columnas.isEmpty());
    EXPECT_TRUE(RendimientoMeseros::propinas(fallida).filas.isEmpty());
    EXPECT_TRUE(RendimientoMeseros::ventasMes(vacia).filas.isEmpty());
}

} // namespace
