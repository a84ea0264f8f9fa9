/*
 * Checks the monthly statements that EstadosMensuales builds from the journal: trial balance,
 * balance sheet and income statement. The fixture posts a small March 2024 journal, tests add
 * lines to it, and estado() flattens a statement into text rows that can be compared whole, order
 * included. Postings to nine-digit accounts are expected to surface as sums at one, two, four and
 * six digits, closed by a total row coded "9". Consultar gives the raw recordset, while Listar
 * gives the same statement laid out with column types, widths and highlights. The remaining tests
 * cover the static helpers for amounts, years and titles.
 */
#include "accounting/EstadosMensuales.h"
#include "closing/CierreContable.h"

#include "PruebaKonta.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using E = EstadosMensuales::Estado;

namespace {

// The chart rows of the figures below (a new database holds them already; the test states them
// so that the fixture reads whole) and one month of journal: an opening balance of 500,000 in
// cash, a sale of 200,000 paid in cash.
class EstadosMensualesTest : public PruebaKonta {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the lines below are posted through its helpers.
        PruebaKonta::SetUp();
        saldo("2024-03-01", "110505001", 500000);
        linea("2024-03-10", "110505001", 200000, 0);
        linea("2024-03-10", "414015001", 0, 200000);
    }
    // The statement as the screen shows it: code, name and the amounts as displayed.
    static QStringList estado(E cual, int mes = 3, int anio = 2024)
    {
        QStringList r;
        Recordset rs = EstadosMensuales().Consultar(cual, mes, anio);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList v{rs.Fields(0).toString(), rs.Fields(1).toString()};
            for (int c = 2; c < rs.FieldCount(); ++c) {
                v << (rs.Fields(c).isNull() ? QStringLiteral("-")
                                            : EstadosMensuales::Monto(rs.Fields(c).toDouble()));
            }
            r << v.join(QLatin1Char('|'));
        }
        return r;
    }
};

// The posting to "110505001" shows up in "110505", "1105", "11" and "1", but not as a row of its
// own. Each new balance is opening plus debit minus credit: 500.000 + 200.000 - 0 = 700.000 for
// cash and 0 + 0 - 200.000 = -200.000 for income. The total's new balance adds the two classes:
// 700.000 - 200.000 = 500.000.
TEST_F(EstadosMensualesTest, ElBalanceDePruebaDeMarzoSumaPorNivelYTotaliza)
{
    Recordset rs = EstadosMensuales().Consultar(E::BalancePrueba, 3, 2024);
    ASSERT_EQ(rs.FieldCount(), 6);
    EXPECT_EQ(rs.FieldName(2), QStringLiteral("SALDO INICIAL"));
    EXPECT_EQ(rs.FieldName(3), QStringLiteral("DÉBITO"));
    EXPECT_EQ(rs.FieldName(5), QStringLiteral("NUEVO SALDO"));
    EXPECT_THAT(
        estado(E::BalancePrueba),
        ElementsAre(
            "1|ACTIVO|500.000|200.000|0|700.000", "11|DISPONIBLE|500.000|200.000|0|700.000",
            "1105|CAJA|500.000|200.000|0|700.000", "110505|CAJA GENERAL|500.000|200.000|0|700.000",
            "4|INGRESOS|0|0|200.000|-200.000", "41|OPERACIONALES|0|0|200.000|-200.000",
            "4140|HOTELES Y RESTAURANTES|0|0|200.000|-200.000",
            "414015|RESTAURANTES|0|0|200.000|-200.000", "9|TOTAL|0|200.000|200.000|500.000"));
}

// One journal feeds both statements, each keeping its own classes: the sale in class 4 is missing
// from the balance sheet, and the credit to 360501001 is missing from the income statement. The
// balance sheet keeps credits negative, while the income statement turns the same kind of credit
// positive.
TEST_F(EstadosMensualesTest, ElBalanceGeneralYElEstadoDeResultadosTomanSusClases)
{
    linea("2024-03-10", "360501001", 0, 200000, "UTILIDAD DEL EJERCICIO");
    EXPECT_THAT(estado(E::BalanceGeneral),
                ElementsAre("1|ACTIVO|700.000", "11|DISPONIBLE|700.000", "1105|CAJA|700.000",
                            "110505|CAJA GENERAL|700.000", "3|PATRIMONIO|-200.000",
                            "36|RESULTADOS DEL EJERCICIO|-200.000",
                            "3605|UTILIDAD DEL EJERCICIO|-200.000",
                            "360501|UTILIDAD DEL EJERCICIO|-200.000", "9|TOTAL|-200.000"));
    EXPECT_THAT(estado(E::EstadoResultados),
                ElementsAre("4|INGRESOS|200.000|200.000", "41|OPERACIONALES|200.000|200.000",
                            "4140|HOTELES Y RESTAURANTES|200.000|200.000",
                            "414015|RESTAURANTES|200.000|200.000",
                            "9|UTILIDAD OPERATIVA|200.000|200.000"));
}

TEST_F(EstadosMensualesTest, OtroMesSoloTieneElTotalYLasLineasFueraDelMesNoCuentan)
{
    // These two dates sit just outside March on either side, 2024 being a leap year.
    linea("2024-04-01", "110505001", 7, 0);
    linea("2024-02-29", "110505001", 9, 0);
    // January comes before everything posted here, so the total stands alone: its opening balance
    // reads 0, while debit, credit and new balance are null and print as "-".
    EXPECT_THAT(estado(E::BalancePrueba, 1), ElementsAre("9|TOTAL|0|-|-|-"));
    EXPECT_THAT(estado(E::EstadoResultados, 3),
                ElementsAre("4|INGRESOS|200.000|200.000", "41|OPERACIONALES|200.000|200.000",
                            "4140|HOTELES Y RESTAURANTES|200.000|200.000",
                            "414015|RESTAURANTES|200.000|200.000",
                            "9|UTILIDAD OPERATIVA|200.000|200.000"));
}

// A day that sold 96,000 with 7,111.26 of tax and spent 120,001.74 lost 31,113: the income
// statement reads as the result it gives, income positive and the loss negative, and each of its
// figures is the trial balance's own with the sign of the result.
TEST_F(EstadosMensualesTest, ElEstadoDeResultadosMuestraIngresosPositivosYLaPerdidaComoPerdida)
{
    // Clears the journal so the fixture's sale of 200.000 does not mix with this day's figures.
    ConexionBD().comando("DELETE FROM Konta");
    linea("2024-03-12", "110505001", 96000, 0);
    linea("2024-03-12", "414015001", 0, 88888.74);
    linea("2024-03-12", "240801001", 0, 7111.26);
    linea("2024-03-12", "519505001", 120001.74, 0);
    linea("2024-03-12", "110505001", 0, 120001.74);

    // The loss is 88888.74 - 120001.74 = -31113.00. The 7111.26 of tax goes to a class 2 account
    // and so stays out of the result, although the cash received includes it.
    EXPECT_THAT(estado(E::EstadoResultados),
                ElementsAre("4|INGRESOS|88.889|88.889", "41|OPERACIONALES|88.889|88.889",
                            "4140|HOTELES Y RESTAURANTES|88.889|88.889",
                            "414015|RESTAURANTES|88.889|88.889", "5|GASTOS|-120.002|-120.002",
                            "51|OPERACIONALES DE ADMINISTRACION|-120.002|-120.002",
                            "5195|DIVERSOS|-120.002|-120.002",
                            "519505|COMISIONES|-120.002|-120.002",
                            "9|UTILIDAD OPERATIVA|-31.113|-31.113"));
    QStringList prueba = estado(E::BalancePrueba);
    // The pattern keeps only the one-digit rows of classes 4 and 5. Their balances, -88.889 and
    // 120.002, are the income statement's figures with the opposite sign.
    EXPECT_THAT(prueba.filter(QRegularExpression("^[45]\\|")),
                ElementsAre("4|INGRESOS|0|0|88.889|-88.889", "5|GASTOS|0|120.002|0|120.002"));
}

// In plain code order the total's "9" would come before "910505", so it has to be placed last by
// some other rule than its code. A short code has its own trap: the first six characters of "1105"
// are again "1105", so summing level by level could list it twice.
TEST_F(EstadosMensualesTest, ElTotalVaDespuesDeLaClaseNueveYUnCodigoCortoNoSeRepite)
{
    linea("2024-03-11", "910505", 50, 0); // a sub-account posted directly
    linea("2024-03-11", "1105", 10, 0);   // an account posted directly
    const QStringList filas = estado(E::BalancePrueba);
    // Debits are 200.000 + 50 + 10 = 200.060. The new balance is 700.010 for class 1, less 200.000
    // for class 4, plus 50 for class 9, or 500.060.
    EXPECT_EQ(filas.last(), QStringLiteral("9|TOTAL|0|200.060|200.000|500.060"));
    EXPECT_EQ(filas.at(filas.size() - 2).section('|', 0, 0), QStringLiteral("910505"));
    EXPECT_EQ(filas.filter(QRegularExpression("^1105\\|")).size(), 1);
    // The 10 posted straight to "1105" joins the 200.000 that rises from its sub-account, in a
    // single row.
    EXPECT_THAT(filas.filter(QRegularExpression("^1105\\|")),
                ElementsAre("1105|CAJA|500.000|200.010|0|700.010"));
}

// The statement as the screen lays it out: its amounts as numbers in whole pesos, a sum of no
// lines an empty cell, the code and the name taking their parts of the width and the last row a
// total, even beside a memorandum account whose class code is the total's own "9".
TEST_F(EstadosMensualesTest, ElEstadoListadoLlevaNumerosPartesYSuTotalAlFinal)
{
    linea("2024-03-11", "910505", 50, 0);
    const EstadosMensuales::Informe prueba = EstadosMensuales().Listar(E::BalancePrueba, 3, 2024);
    ASSERT_TRUE(prueba.ok);
    const ListadoReporte &l = prueba.lista;
    QStringList titulos;
    double partes = 0;
    for (const ListadoReporte::Columna &c : l.columnas) {
        titulos << c.titulo;
        // The title has already been added, so a size of 1 or 2 means the code or name column,
        // which is text; from the third on, columns are whole numbers.
        EXPECT_EQ(c.clase, titulos.size() > 2 ? ListadoReporte::Clase::Entero
                                              : ListadoReporte::Clase::Texto);
        EXPECT_GT(c.parte, 0);
        partes += c.parte;
    }
    EXPECT_EQ(titulos, (QStringList{"Codigo", "Nombre", "SALDO INICIAL", "DÉBITO", "CRÉDITO",
                                    "NUEVO SALDO"}));
    // The parts are fractions of the available width, so together they may not exceed 1.
    EXPECT_LE(partes, 1.0);
    // Stops the test before the row lookups below if the list is too short to index.
    ASSERT_GE(l.filas.size(), 2);
    const int ultima = int(l.filas.size()) - 1;
    EXPECT_EQ(l.valor(ultima, "Codigo").toString(), QStringLiteral("9"));
    // 700000 - 200000 + 50, the last term being the memorandum posting.
    EXPECT_EQ(l.valor(ultima, "NUEVO SALDO").toDouble(), 500050.0);
    EXPECT_EQ(l.filas.at(ultima).resalte, ListadoReporte::Resalte::Total);
    int totales = 0;
    for (const ListadoReporte::Fila &f : l.filas) {
        // Counting highlights rather than codes is what separates the total from the class 9 row,
        // since both carry the code "9".
        totales += f.resalte == ListadoReporte::Resalte::Total ? 1 : 0;
    }
    EXPECT_EQ(totales, 1) << "the memorandum class \"9\" is no total";
    EXPECT_EQ(l.valor(0, "SALDO INICIAL").toDouble(), 500000.0);

    const EstadosMensuales::Informe vacio = EstadosMensuales().Listar(E::BalancePrueba, 1, 2024);
    ASSERT_EQ(vacio.lista.filas.size(), 1);
    // The cell must hold an invalid value, not 0, which would read as a computed sum.
    EXPECT_FALSE(vacio.lista.valor(0, "DÉBITO").isValid()) << "a sum of no lines is empty";

    // Month 13 must be refused through ok and error, with a message the user can read.
    const EstadosMensuales::Informe fuera = EstadosMensuales().Listar(E::BalanceGeneral, 13, 2024);
    EXPECT_FALSE(fuera.ok);
    EXPECT_EQ(fuera.error, QStringLiteral("Mes o año fuera de rango"));
}

struct CasoMonto {
    const char *nombre;
    double valor;
    const char *texto;
};
class MontoTest : public ::testing::TestWithParam<CasoMonto> {};

// The halves decide the rounding rule: 2.5 gives 3 and -2.5 gives -3, where rounding to even would
// give 2 and -2. Rounding comes before grouping, so 1234567.4 becomes 1.234.567.
TEST_P(MontoTest, RedondeaLejosDelCeroYAgrupaMiles)
{
    EXPECT_EQ(EstadosMensuales::Monto(GetParam().valor), QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(Casos, MontoTest,
                         ::testing::Values(CasoMonto{"Fraccion", 12.6, "13"},
                                           CasoMonto{"Medio", 2.5, "3"},
                                           CasoMonto{"MedioNegativo", -2.5, "-3"},
                                           CasoMonto{"Cero", 0, "0"},
                                           CasoMonto{"Miles", 1234567.4, "1.234.567"},
                                           CasoMonto{"Negativo", -200000, "-200.000"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

struct CasoAnio {
    const char *nombre;
    const char *texto;
    // Expected result, where 0 means the text is not a usable year.
    int anio;
};
class LeerAnioTest : public ::testing::TestWithParam<CasoAnio> {};

// Being a number is not enough: "24" is refused as too short, and "99999999999" does not fit a
// 32-bit int and must give 0, not a wrapped value. Blanks around a valid year are accepted.
TEST_P(LeerAnioTest, SoloUnNumeroDeAnio)
{
    EXPECT_EQ(EstadosMensuales::LeerAnio(QString::fromUtf8(GetParam().texto)), GetParam().anio);
}

INSTANTIATE_TEST_SUITE_P(Casos, LeerAnioTest,
                         ::testing::Values(CasoAnio{"Anio", "2024", 2024},
                                           CasoAnio{"ConBlancos", " 2024 ", 2024},
                                           CasoAnio{"Vacio", "", 0}, CasoAnio{"Letras", "20a4", 0},
                                           CasoAnio{"Corto", "24", 0},
                                           CasoAnio{"Enorme", "99999999999", 0}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// The date arrives as the month's last day and is printed day first. Encabezado differs by
// statement: the income statement's heading carries the date, while the balance sheet's has none
// and ends in a space, which the comparison also checks.
TEST(EstadosMensualesTitulos, LlevanElUltimoDiaDelMesElegidoComoLoLeeElOperador)
{
    const QDate fin(2024, 2, 29);
    EXPECT_EQ(EstadosMensuales::Titulo(E::BalancePrueba, fin),
              QStringLiteral("Balance de prueba al 29/02/2024"));
    EXPECT_EQ(EstadosMensuales::Titulo(E::BalanceGeneral, fin),
              QStringLiteral("Balance general al 29/02/2024"));
    EXPECT_EQ(EstadosMensuales::Titulo(E::EstadoResultados, fin),
              QStringLiteral("Estado de Resultados al 29/02/2024"));
    EXPECT_EQ(EstadosMensuales::Encabezado(E::EstadoResultados, fin),
              QStringLiteral("Estado de Resultados mes a mes de Contabilidad 29/02/2024"));
    EXPECT_EQ(EstadosMensuales::Encabezado(E::BalanceGeneral, fin),
              QStringLiteral("Balance General de Contabilidad "));
}

} // namespace
