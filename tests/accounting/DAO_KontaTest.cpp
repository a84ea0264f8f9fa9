/*
 * Checks the PUC chart of accounts held in the database, the DAO_Konta queries that read it, and
 * the daily voucher summed from journal lines. plan() reads the PUC table directly, so a DAO
 * result can be measured against the raw table. codigos() turns a DAO recordset into an ordered
 * list, which lets the tests assert row order as well as content. The number 185 ties several
 * tests together: it is how many seeded accounts the tree leaves out as inflation adjustments, and
 * it must hold steady while other accounts are renamed or added.
 */
#include "accounting/DAO_Konta.h"

#include "PruebaKonta.h"

#include "domain/CuentasContables.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class DAO_KontaTest : public PruebaKonta {
protected:
    // Walks the recordset to its end and keeps the order the query gave. A failed query is
    // recorded as a test failure here, so an error is not mistaken for an empty list.
    static QStringList codigos(Recordset rs)
    {
        QStringList r;
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto(QStringLiteral("codigo"));
        }
        return r;
    }
    // Keyed by code, so a repeated code would collapse into one entry and size() counts distinct
    // codes. The table is read again on each call, so a test that changes the chart sees its
    // change in the next call.
    static QHash<QString, QString> plan()
    {
        QHash<QString, QString> r;
        Recordset rs = ConexionBD().Query("SELECT Codigo, Nombre FROM PUC");
        for (; !rs.eof(); rs.MoveNext()) {
            r.insert(rs.texto("Codigo"), rs.texto("Nombre"));
        }
        return r;
    }
};

TEST_F(DAO_KontaTest, ElPlanTieneCadaPadreYLasCuentasQueElProgramaUsa)
{
    const QHash<QString, QString> puc = plan();
    EXPECT_GE(puc.size(), 2502);
    const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    for (auto it = puc.cbegin(); it != puc.cend(); ++it) {
        const QString &c = it.key();
        EXPECT_TRUE(digitos.match(c).hasMatch()) << c.toStdString();
        EXPECT_FALSE(it.value().trimmed().isEmpty()) << c.toStdString();
        EXPECT_TRUE(QList<qsizetype>({1, 2, 4, 6, 9}).contains(c.size())) << c.toStdString();
        // A code needs every shorter ancestor in the chart: for "110505001" the lookups are "1",
        // "11", "1105" and "110505".
        for (int largo : {1, 2, 4, 6}) {
            if (c.size() > largo) {
                EXPECT_TRUE(puc.contains(c.left(largo)))
                    << c.toStdString() << " without " << c.left(largo).toStdString();
            }
        }
    }
    for (const char *usada :
         {"110505001", "111005001", "132505001", "140505001", "143010001", "220101001", "220501001",
          "236540001", "236540002", "236540003", "236801001", "237095001", "240801001", "240801005",
          "240801010", "240801015", "240811001", "360501001", "414015001", "417501001", "423510001",
          "429505001", "429506001", "510595001", "511095001", "613575001"}) {
        EXPECT_TRUE(puc.contains(QString::fromLatin1(usada))) << usada;
    }
    EXPECT_EQ(puc.value("1"), QStringLiteral("ACTIVO"));
    EXPECT_EQ(puc.value("6"), QStringLiteral("COSTOS DE VENTAS"));
}

TEST_F(DAO_KontaTest, ElPlanEsElArchivoDeReferenciaSinCambiarLosNombresSembrados)
{
    QFile f(QStringLiteral(ZAFIRO_PUC_CSV));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // Skipping empty parts drops the piece after a final newline, so 2503 lines mean the header
    // plus 2502 accounts.
    const QStringList lineas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.first(), QStringLiteral("Codigo;Nombre"));
    ASSERT_EQ(lineas.size(), 2503);
    const QHash<QString, QString> puc = plan();
    // The names the program seeds for the accounts it posts to stay as seeded.
    const QSet<QString> sembradas{
        "1105",   "110505", "1110",   "111005", "2201",   "220101", "2205",   "220501", "2365",
        "236540", "2370",   "237095", "24",     "2408",   "240801", "240811", "36",     "3605",
        "360501", "4175",   "417501", "4235",   "423510", "4295",   "429505", "429506", "5105",
        "510595", "5110",   "511095", "6135",   "613575", "1325",   "132505", "14",     "1405",
        "140505", "1430",   "143010", "22",     "23",     "2368",   "236801", "13",     "11",
        "41",     "4140",   "414015", "42",     "51",     "61",     "1",      "2",      "3",
        "4",      "5",      "6"};
    // Counts the names really compared, so the test cannot pass by exempting nearly everything.
    // With 57 codes exempt out of 2502 rows, some 2445 comparisons are expected, above the floor
    // of 2400.
    int iguales = 0;
    for (int i = 1; i < lineas.size(); ++i) {
        const QString codigo = lineas.at(i).section(';', 0, 0);
        ASSERT_TRUE(puc.contains(codigo)) << codigo.toStdString();
        if (!sembradas.contains(codigo)) {
            // Taking the section from 1 to the end of the line keeps a name whole even if it holds
            // a semicolon.
            EXPECT_EQ(puc.value(codigo), lineas.at(i).section(';', 1)) << codigo.toStdString();
            ++iguales;
        }
    }
    EXPECT_GT(iguales, 2400);
    EXPECT_EQ(puc.value("24"), QStringLiteral("IMPUESTOS, GRAVAMENES Y TASAS"));
}

TEST_F(DAO_KontaTest, ElArbolVaEnOrdenDeTextoYEscondeLosAjustesPorInflacion)
{
    const QStringList arbol = codigos(DAO_Konta().CuentasArbolPuc("1"));
    ASSERT_GT(arbol.size(), 600);
    // In text order a code precedes the longer codes that begin with it, so "110505001" falls
    // between "110505" and "110510"; numeric order would push it far down.
    EXPECT_THAT(arbol.mid(0, 6), ElementsAre("1", "11", "1105", "110505", "110505001", "110510"));
    for (int i = 1; i < arbol.size(); ++i) {
        EXPECT_TRUE(arbol.at(i).startsWith('1'));
        // The strict comparison rules out duplicates as well as disorder.
        EXPECT_LT(arbol.at(i - 1), arbol.at(i));
        for (int largo : {1, 2, 4, 6}) {
            if (arbol.at(i).size() > largo) {
                EXPECT_TRUE(arbol.mid(0, i).contains(arbol.at(i).left(largo)))
                    << "the parent comes first: " << arbol.at(i).toStdString();
            }
        }
    }
    EXPECT_FALSE(arbol.contains("120599")) << "an inflation adjustment";

    const QStringList orden = codigos(DAO_Konta().CuentasArbolPuc("8"));
    EXPECT_TRUE(orden.contains("8305"));
    EXPECT_FALSE(orden.contains("8399"));
    EXPECT_FALSE(orden.contains("839905")) << "hangs from an inflation adjustment";
    EXPECT_EQ(plan().value("839905"), QStringLiteral("INVERSIONES")) << "kept in the chart";

    EXPECT_EQ(codigos(DAO_Konta().CuentasArbolPuc("")).size(), plan().size() - 185);
    // The quotes must be matched as plain text. Codes hold digits only, so none starts with this
    // prefix and the list is empty.
    EXPECT_THAT(codigos(DAO_Konta().CuentasArbolPuc("1' OR '1' = '1")), IsEmpty());
}

// On the chart a database is seeded with, the rule by code picks exactly the accounts the chart
// names as inflation adjustments, with what hangs from their accounts and sub-accounts.
TEST_F(DAO_KontaTest, ElCodigoEscogeEnElPlanSembradoLosAjustesQueSuNombreDice)
{
    // Takes a condition on the alias p, so both rules below run over the same table and differ
    // only in their WHERE text.
    const auto conjunto = [](const QString &donde) {
        QSet<QString> r;
        Recordset rs = ConexionBD().Query("SELECT p.Codigo FROM PUC p WHERE " + donde);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r.insert(rs.texto("Codigo"));
        }
        return r;
    };
    // A QSet has no fixed order; sorting before joining gives a stable message that names the
    // offending codes when a comparison fails.
    const auto lista = [](const QSet<QString> &codigos) {
        QStringList l(codigos.cbegin(), codigos.cend());
        l.sort();
        return l.join(' ').toStdString();
    };

    // An account counts if it, its four-digit account or its six-digit sub-account bears the name:
    // "839905" is caught through "8399". Two-digit groups are not looked up for longer codes, so
    // "47" can be picked while "4705" is not. The pattern stops before the last letters, so it
    // matches with or without the accent.
    const QSet<QString> porNombre =
        conjunto("EXISTS (SELECT 1 FROM PUC a WHERE a.Codigo IN (SUBSTR(p.Codigo, 1, 4), "
                 "SUBSTR(p.Codigo, 1, 6), p.Codigo) AND a.Nombre LIKE '%AJUSTES POR INFLACI%')");
    const QSet<QString> porCodigo =
        conjunto(CuentasContables::esAjusteInflacionSql(QStringLiteral("p.Codigo")));

    // Without this count, two empty sets would satisfy both differences below.
    EXPECT_EQ(porNombre.size(), 185);
    EXPECT_EQ(lista(porCodigo - porNombre), "") << "picked by code only";
    EXPECT_EQ(lista(porNombre - porCodigo), "") << "picked by name only";
    for (const char *oculta : {"120599", "143099", "340505", "3415", "839905", "9399", "47"}) {
        EXPECT_TRUE(porCodigo.contains(oculta)) << oculta;
    }
    for (const char *ofrecida : {"1299", "4705", "470505", "34", "3410", "120505"}) {
        EXPECT_FALSE(porCodigo.contains(ofrecida)) << ofrecida;
    }
}

// An account renamed, or one added under a name of the user's, is offered or hidden as its code
// says, whatever its name.
struct CasoAjuste {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char *caso;
    const char *codigo;
    const char *nombre;
    bool nueva; // added to the chart, not renamed
    bool oculta;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const CasoAjuste &c, std::ostream *os)
{
    *os << c.caso;
}

class AjusteInflacionTest : public DAO_KontaTest,
                            public ::testing::WithParamInterface<CasoAjuste> {};

TEST_P(AjusteInflacionTest, ElCodigoYNoElNombreDiceSiLaCuentaSeOfrece)
{
    const CasoAjuste c = GetParam();
    const QString codigo = QString::fromLatin1(c.codigo);
    const QString nombre = QString::fromUtf8(c.nombre);
    if (c.nueva) {
        QString error;
        ASSERT_TRUE(DAO_Konta().RegistrarCuentaPuc(codigo, nombre, &error)) << error.toStdString();
    } else {
        // Exactly one changed row proves the code was already in the chart; a mistyped code would
        // otherwise leave nothing renamed and the checks below meaningless.
        ASSERT_EQ(
            ConexionBD().comando("UPDATE PUC SET Nombre = ? WHERE Codigo = ?", {nombre, codigo}),
            1);
    }

    const QStringList arbol = codigos(DAO_Konta().CuentasArbolPuc(codigo.left(1)));
    // The same account is looked for in the list for its code length and class, so tree and level
    // list must agree on what is hidden.
    const QStringList nivel = codigos(DAO_Konta().CuentasNivelPuc(codigo.size(), codigo.left(1)));

    EXPECT_EQ(arbol.contains(codigo), !c.oculta);
    EXPECT_EQ(nivel.contains(codigo), !c.oculta);
    // plan() is read after the change. Adding hidden "120599001" raises both the chart and the
    // hidden accounts by one, so 186 are subtracted; adding offered "120505001" raises the chart
    // alone, and a rename moves neither.
    EXPECT_EQ(codigos(DAO_Konta().CuentasArbolPuc("")).size(),
              plan().size() - 185 - (c.nueva && c.oculta ? 1 : 0))
        << "no other account changes side";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AjusteInflacionTest,
    ::testing::Values(
        CasoAjuste{"SubcuentaAjusteRenombrada", "120599", "VALORIZACION", false, true},
        CasoAjuste{"CuentaAjusteRenombrada", "3405", "REVALORIZACION", false, true},
        CasoAjuste{"SubcuentaLlamadaAjuste", "120505", "AJUSTES POR INFLACIÓN", false, false},
        CasoAjuste{"CuentaLlamadaAjuste", "1205", "AJUSTES POR INFLACIÓN", false, false},
        CasoAjuste{"AuxiliarDeUnAjuste", "120599001", "PROPIA", true, true},
        CasoAjuste{"AuxiliarLlamadoAjuste", "120505001", "AJUSTES POR INFLACIÓN PROPIOS", true,
                   false}),
    [](const auto &info) { return std::string(info.param.caso); });

// Lines of one day with the same concept and account merge, 150000 + 50000 giving 200000, while
// the credit of 1 dated the next day must stay out of the 414015001 row.
TEST_F(DAO_KontaTest, ElComprobanteDelDiaSumaPorConceptoYCuenta)
{
    linea("2024-03-10", "110505001", 150000, 0, "Ventas");
    linea("2024-03-10", "110505001", 50000, 0, "Ventas");
    linea("2024-03-10", "414015001", 0, 200000, "Ventas");
    linea("2024-03-11", "414015001", 0, 1, "Ventas");
    linea("2024-03-10", "530505001", 0.2525, 0, "Intereses");
    // The sums leave as numbers, to the ten-thousandth: they came as currency texts.
    const auto comprobante = [](Recordset rs) {
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            // Four decimals keep 0.2525 visible; formatting to two would hide a loss of precision
            // in the sums.
            r << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(rs.Fields(0).toString(), rs.Fields(1).toString(), rs.Fields(2).toString(),
                          QString::number(rs.Fields(3).toDouble(), 'f', 4),
                          QString::number(rs.Fields(4).toDouble(), 'f', 4));
        }
        return r;
    };
    EXPECT_THAT(comprobante(DAO_Konta().getComprobante(QDate(2024, 3, 10))),
                ElementsAre("10/03/2024|110505001|Ventas|200000.0000|0.0000",
                            "10/03/2024|414015001|Ventas|0.0000|200000.0000",
                            "10/03/2024|530505001|Intereses|0.2525|0.0000"));
    EXPECT_THAT(filas(DAO_Konta().getComprobante(QDate(2024, 3, 12))), IsEmpty());
    EXPECT_FALSE(DAO_Konta().getBalanceComprobacion(2024).isValid());
}

} // namespace
