/*
 * Pins down the results of the general helpers in Utilidades, mostly through tables of inputs and
 * expected values: dates, rounding, number formats, typed keys, URL text, account numbers, files,
 * reports, printing and the cash drawer. The fixture installs a fixed clock and fakes of the
 * shell, the processes and the printers, and the tests then read from those fakes what was opened,
 * printed or ended. Helpers that depend on settings read them from cfg(), so a test sets the ones
 * it needs before the call. TMPDIR and the current folder belong to the whole process, so the
 * tests that change them put them back before checking results.
 */
#include "data/Utilidades.h"

#include "data/Configuracion.h"

#include "platform/Clock.h"
#include "platform/FolderPrinter.h"
#include "platform/Paths.h"
#include "platform/Printers.h"
#include "platform/Processes.h"
#include "platform/Shell.h"

#include "support/FakePrinters.h"
#include "support/FakeProcesses.h"
#include "support/FakeShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Settings fresh, the clock fixed and the shell, processes and printers replaced by fakes.
class UtilidadesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Report names carry this moment, as "2024-03-05 123045", so the tests can expect exact
        // file names.
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 30, 45)));
        ASSERT_TRUE(carpeta.isValid());
        platform::Shell::install(shell);
        platform::Processes::install(procesos);
        // Two printers are installed, and the third argument makes "Cocina" the default one, which
        // AbrirCajon falls back to when the configured name is not found.
        impresoras = std::make_shared<FakePrinters>(
            carpeta.path() + QStringLiteral("/impresoras"),
            QStringList{QStringLiteral("Caja"), QStringLiteral("Cocina")},
            QStringLiteral("Cocina"));
        platform::Printers::install(impresoras);
    }

    // Creates a file in the temporary folder and returns its path. The file is closed when f goes
    // out of scope, so the bytes are on disk before the caller reads them. The check is an EXPECT
    // because ASSERT macros only work in functions that return void.
    QString escribir(const QString &nombre, const QByteArray &bytes)
    {
        const QString ruta = carpeta.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return ruta;
    }

    // Removed with all its contents when the fixture is destroyed. GoogleTest builds a new fixture
    // for each test, so each one starts with an empty folder.
    QTemporaryDir carpeta;
    // The test keeps a pointer to the same object it installs, so it can set up a failure
    // beforehand and read the calls afterwards.
    std::shared_ptr<FakeShell> shell = std::make_shared<FakeShell>();
    std::shared_ptr<FakeProcesses> procesos = std::make_shared<FakeProcesses>();
    std::shared_ptr<FakePrinters> impresoras;
};

// ---- Dates
// ----------------------------------------------------------------------------------------

TEST_F(UtilidadesTest, FechaSqlEscribeAnioMesYDiaConBarras)
{
    struct Caso {
        QVariant valor;
        QString esperado;
    };
    // Text that starts with the year is read with either separator, with or without leading zeros,
    // and its time is dropped: "2024-12-31 18:20:00" gives "2024/12/31". What is not a real date
    // gives an empty text and is not adjusted, so 30 February does not become 1 March, and a plain
    // number such as 45000 is not taken as a date.
    const Caso casos[] = {
        {QDate(2024, 3, 5), "2024/03/05"},
        {QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59)), "2024/03/05"},
        {QStringLiteral("2024-03-05"), "2024/03/05"},
        {QStringLiteral("2024/03/05"), "2024/03/05"},
        {QStringLiteral("2024-3-5"), "2024/03/05"},
        {QStringLiteral("2024-12-31 18:20:00"), "2024/12/31"},
        {QStringLiteral("2024/12/31 18:20"), "2024/12/31"},
        {QStringLiteral("2024-12-31T18:20:00"), "2024/12/31"},
        {QStringLiteral("5/3/2024"), "2024/03/05"}, // regional: day first
        {QDate(999, 1, 2), "999/01/02"},            // the year as its plain number
        {QStringLiteral("0024-4-6"), "24/04/06"},
        // A year before the first is no date: no ISO text, and so no database, holds it.
        {QStringLiteral("-2004-4-5"), ""},
        {QStringLiteral("5/4/-2004"), ""},
        {QDate(-44, 3, 15), ""},
        {QStringLiteral("no es fecha"), ""},
        {QStringLiteral("2024-02-30"), ""},
        {QStringLiteral(""), ""},
        {QVariant(), ""},
        {QVariant(45000), ""},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(Utilidades::FechaSql(c.valor), c.esperado) << c.valor.toString().toStdString();
    }
}

TEST_F(UtilidadesTest, AhoraEsLaHoraDelRelojConDosCifras)
{
    // Hour, minute and second are all below ten, so a missing leading zero would show in any of
    // the three.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(4, 5, 6)));

    EXPECT_EQ(Utilidades::Ahora(), QStringLiteral("04:05:06"));
}

// ---- Numbers
// --------------------------------------------------------------------------------------

TEST_F(UtilidadesTest, RedondearValorSinRedondeoDeValoresVaAlEnteroParMasCercano)
{
    cfg().cfgRedondearValores = false;
    // Halves go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4. The last case must
    // count as the half it stands for, 115.5, and so give 116; rounding the computed
    // 115.49999999999999 directly would give 115.
    const std::pair<double, double> casos[] = {{2.5, 2},
                                               {3.5, 4},
                                               {1250.5, 1250},
                                               {2346.5, 2346},
                                               {2347.5, 2348},
                                               {-2.5, -2},
                                               {1249.99, 1250},
                                               {0.49, 0},
                                               {12345.51, 12346},
                                               // 115.5 as computed: 115.49999999999999
                                               {165 * 0.7, 116}};
    for (const auto &[valor, esperado] : casos) {
        EXPECT_EQ(Utilidades::RedondearValor(valor), esperado) << valor;
        // The lower threshold only matters when rounding to fifty is on; here it must change
        // nothing.
        EXPECT_EQ(Utilidades::RedondearValor(valor, true), esperado) << valor;
    }
}

TEST_F(UtilidadesTest, RedondearValorConRedondeoBajaAlMultiploDeCincuenta)
{
    cfg().cfgRedondearValores = true;
    struct Caso {
        double valor;
        bool umbralInferior;
        double esperado;
    };
    // Without the threshold a positive amount drops to the multiple of 50 at or below it: 1299
    // gives 1250 and 49 gives 0. With it, what exceeds the hundred counts as 50 from 20 up: 1220
    // becomes 1250, 1219.99 stays at 1200, and 1270 also stops at 1250.
    const Caso casos[] = {
        {1249.99, false, 1200},
        {1250, false, 1250},
        {1299, false, 1250},
        {1300, false, 1300},
        {49, false, 0},
        {50, false, 50},
        {199, false, 150},
        {100, false, 100},
        {-1275, false, -1200},
        {-1250, false, -1200},
        {1220, true, 1250},
        {1219.99, true, 1200},
        {1270, true, 1250},
        // Computed prices that carry the error of binary fractions: 7350 arrives as
        // 7349.999999999999, 1820 as 1819.9999999999998.
        {10000.0 * 105.0 / 100.0 * 0.7, false, 7350},
        {2600 * 0.7, true, 1850},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(Utilidades::RedondearValor(c.valor, c.umbralInferior), c.esperado)
            << c.valor << (c.umbralInferior ? " (umbral 20)" : "");
    }
}

// An order line's quantity, alone or summed with another of the same dish, kept to 4 decimals.
struct CasoCantidadLinea {
    const char *nombre;
    double cantidad;
    double esperada;
};

class CantidadLineaTest : public ::testing::TestWithParam<CasoCantidadLinea> {};

TEST_P(CantidadLineaTest, LlevaLaCantidadALaDiezmilesimaComoElDinero)
{
    // EXPECT_EQ compares doubles exactly, so the result has to be the very double that the literal
    // 1.0001 denotes and not one close to it.
    EXPECT_EQ(Utilidades::RedondearCantidadLinea(GetParam().cantidad), GetParam().esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CantidadLineaTest,
    ::testing::Values(CasoCantidadLinea{"MediaDiezmilesima", 1.00005, 1.0001},
                      CasoCantidadLinea{"SumaEnMediaDiezmilesima", 0.50005 + 0.5, 1.0001},
                      CasoCantidadLinea{"NegativaHaciaAbajo", -1.00005, -1.0001},
                      CasoCantidadLinea{"BajoLaMitadPorUnPelo", -1.00185, -1.0019},
                      CasoCantidadLinea{"TercioDeUnPlato", 1.0 / 3.0, 0.3333},
                      CasoCantidadLinea{"Entera", -2, -2}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(UtilidadesTest, FormatoMonedaUsaLaNotacionColombiana)
{
    // Without decimals the amount is rounded to a whole number, with dots between the thousands:
    // 45678.678 gives "45.679".
    cfg().cfgFacturacionDecimales = false;
    EXPECT_EQ(Utilidades::FormatoMoneda(45678.678), QStringLiteral("45.679"));
    EXPECT_EQ(Utilidades::FormatoMoneda(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(Utilidades::FormatoMoneda(QStringLiteral("45678.678")), QStringLiteral("45.679"));
    // An amount that rounds to zero loses its sign, so "-0" is never shown for it.
    EXPECT_EQ(Utilidades::FormatoMoneda(-0.4), QStringLiteral("0"));
    EXPECT_EQ(Utilidades::FormatoMoneda(-2500), QStringLiteral("-2.500"));
    // A value that is not a number gives an empty text, not a zero. QString() equals any empty
    // string, so null and empty both pass.
    EXPECT_EQ(Utilidades::FormatoMoneda(QStringLiteral("abc")), QString());
    EXPECT_EQ(Utilidades::FormatoMoneda(QVariant()), QString());

    // With decimals on there are two after a comma, even for zero. A text may bring its own
    // decimals after a dot or a comma: "1500,5" is read as 1500.5.
    cfg().cfgFacturacionDecimales = true;
    EXPECT_EQ(Utilidades::FormatoMoneda(45678.678), QStringLiteral("45.678,68"));
    EXPECT_EQ(Utilidades::FormatoMoneda(0), QStringLiteral("0,00"));
    EXPECT_EQ(Utilidades::FormatoMoneda(QStringLiteral("1500,5")), QStringLiteral("1.500,50"));
}

TEST_F(UtilidadesTest, FormatoCantidadEligeLosDecimalesPorElValor)
{
    // Below one in size, zero included, the quantity shows four decimals; a whole number shows
    // none; the rest show two. So -0.25 gives "-0,2500", 3 gives "3" and 2.5 gives "2,50".
    const std::pair<QVariant, QString> casos[] = {
        {0, "0,0000"},
        {0.5, "0,5000"},
        {-0.25, "-0,2500"},
        {2.5, "2,50"},
        {3, "3"},
        {-1, "-1"},
        {1, "1"},
        {1234.5, "1.234,50"},
        {12000, "12.000"},
        {QStringLiteral("0.125"), "0,1250"},
        {QStringLiteral("x"), ""},
    };
    for (const auto &[valor, esperado] : casos) {
        EXPECT_EQ(Utilidades::FormatoCantidad(valor), esperado) << valor.toString().toStdString();
    }
}

TEST_F(UtilidadesTest, ValidarTeclaNumeroDejaSoloCifrasYElSeparador)
{
    struct Caso {
        int tecla;
        bool negativos;
        bool queda;
        int teclaFinal;
    };
    // Without negatives the digits and the separator pass, and a dot is turned into a comma. With
    // negatives the minus passes but neither separator does, so only whole numbers can be typed. A
    // refused key becomes 0, and code 8 passes in both modes while 13 does not.
    const Caso casos[] = {
        {'7', false, true, '7'}, {'.', false, true, ','}, {',', false, true, ','},
        {'-', false, false, 0},  {8, false, true, 8},     {13, false, false, 0},
        {9, false, false, 0},    {'a', false, false, 0},  {'0', true, true, '0'},
        {'-', true, true, '-'},  {'.', true, false, 0},   {',', true, false, 0},
        {8, true, true, 8},      {13, true, false, 0},
    };
    for (const Caso &c : casos) {
        // The helper rewrites its argument, so it works on a copy; the row keeps the original key
        // for the messages.
        int tecla = c.tecla;
        EXPECT_EQ(Utilidades::ValidarTeclaNumero(tecla, c.negativos), c.queda)
            << c.tecla << (c.negativos ? " con negativos" : "");
        EXPECT_EQ(tecla, c.teclaFinal) << c.tecla << (c.negativos ? " con negativos" : "");
    }
}

TEST_F(UtilidadesTest, EsNumeroORangoAceptaNumerosYRangosDeDosPartes)
{
    // A leading minus belongs to the number, so "-5" is not taken for a range. A range needs two
    // parts that are both numbers: "10-" lacks the second and "1-2-3" has one too many. Each part
    // may use its own decimal separator, as in "1,5-2.5".
    const std::pair<QVariant, bool> casos[] = {
        {QStringLiteral("12"), true},
        {QStringLiteral("-5"), true},
        {QStringLiteral("10-20"), true},
        {QStringLiteral("1,5-2.5"), true},
        {QStringLiteral("10-"), false},
        {QStringLiteral("-"), false},
        {QStringLiteral("1-2-3"), false},
        {QStringLiteral("a-b"), false},
        {QStringLiteral("abc"), false},
        {QStringLiteral(""), false},
        {12, true},
        {2.5, true},
        {QVariant(), false},
    };
    for (const auto &[valor, esperado] : casos) {
        EXPECT_EQ(Utilidades::EsNumeroORango(valor), esperado) << valor.toString().toStdString();
    }
}

// ---- Texts
// ----------------------------------------------------------------------------------------

TEST_F(UtilidadesTest, DecodificarUrlDecodificaUtf8YDejaLoQueNoEsEscape)
{
    // A "+" stays as it is and does not become a space. A "%" without two hexadecimal digits after
    // it is left as text. The lone byte E9 is not valid UTF-8, so it is read as Latin-1 and gives
    // "é". Only the control character itself is removed: after the escape character goes, its
    // "[0m" remains.
    const std::pair<QString, QString> casos[] = {
        {"Sin%20cebolla%2C%20bien%20asado", "Sin cebolla, bien asado"},
        {"caf%C3%A9", QStringLiteral("café")},
        {"caf%c3%a9", QStringLiteral("café")},
        {"1+1", "1+1"},
        {"100%25", "100%"},
        {"%2541", "%41"}, // a decoded "%" is not decoded again
        {"sin%ZZhielo", "sin%ZZhielo"},
        {"sin%2Zhielo", "sin%2Zhielo"},
        {"poco%", "poco%"}, // a note cut after its "%"
        {"poco%4", "poco%4"},
        {"caf%E9", QStringLiteral("café")}, // Latin-1 from an old tablet
        {QStringLiteral("ñandú"), QStringLiteral("ñandú")},
        {QStringLiteral("ÿ"), QStringLiteral("ÿ")},
        {"a%00b", "ab"},
        // A control character never reaches the database (a tablet row that held one would be
        // refused on every reading): written or encoded, it goes; tab and line breaks stay.
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "ab"},
        {"sin\x1b[0mhielo", "sin[0mhielo"},
        {"a%1Bb%7Fc%01", "abc"},
        {"l%C3%ADnea%0Ados\ttab%0D", QStringLiteral("línea\ndos\ttab\r")},
        {"", ""},
    };
    for (const auto &[entrada, esperado] : casos) {
        EXPECT_EQ(Utilidades::DecodificarUrl(entrada), esperado) << entrada.toStdString();
    }
}

TEST_F(UtilidadesTest, LetraColumnaSigueLasColumnasDeLaHojaSinLimite)
{
    // The index starts at zero, and after the last letter comes one more letter, as in 25 "Z" and
    // 26 "AA". For 103, 103 = 3 * 26 + 25 gives the final "Z", and 3 - 1 = 2 gives the "C" before
    // it. 16383 is the last column of an xlsx sheet; a negative index gives an empty text.
    const std::pair<int, QString> casos[] = {
        {0, "A"},    {10, "K"},   {25, "Z"},   {26, "AA"},   {36, "AK"},     {51, "AZ"}, {52, "BA"},
        {103, "CZ"}, {104, "DA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}, {-1, ""},
    };
    for (const auto &[indice, esperado] : casos) {
        EXPECT_EQ(Utilidades::LetraColumna(indice), esperado) << indice;
    }
}

// ---- Account numbers
// ------------------------------------------------------------------------------

TEST_F(UtilidadesTest, TipoCuentaYEtiquetaPartenLosRangosDistintoEnDosMil)
{
    struct Caso {
        QString cuenta;
        int tipo;
        QString etiqueta;
    };
    // The type and the label split the ranges differently at 2000: its type is already 2, but its
    // label still counts from 1000 and reads "Mostrador 1000"; only from 2001 on does the label
    // subtract 2000. The label "Mostrador" has no leading space while the other two do. Text that
    // is not a number is type 1, except the upper-case "ESPERA12", which is 3.
    const Caso casos[] = {
        {"0", 1, " Mesa 0"},
        {"999", 1, " Mesa 999"},
        {"1000", 0, "Mostrador 0"},
        {"1002", 0, "Mostrador 2"},
        {"1999", 0, "Mostrador 999"},
        {"2000", 2, "Mostrador 1000"},
        {"2001", 2, " Domicilio 1"},
        {"2999", 2, " Domicilio 999"},
        {"ESPERA12", 3, " Mesa ESPERA12"},
        {"Espera12", 1, " Mesa Espera12"},
        {"BARRA", 1, " Mesa BARRA"},
        {"-5", 1, " Mesa -5"},
        // Halves go to the even neighbour before the range is judged.
        {"999.5", 0, " Mesa 999.5"},
        {"1000.5", 0, "Mostrador 0"},
        {"1999.5", 2, "Mostrador 1000"},
        {"2000.5", 2, "Mostrador 1000"},
        // Beyond the old 16-bit range the same ranges hold instead of failing.
        {"40000", 2, " Domicilio 38000"},
        {"32768", 2, " Domicilio 30768"},
    };
    // Both helpers run over the same rows, so a change to the limits of one shows up against the
    // other. The fraction 999.5 is such a case: it counts as 1000 for the type, yet its label
    // keeps "Mesa 999.5".
    for (const Caso &c : casos) {
        EXPECT_EQ(Utilidades::TipoCuenta(c.cuenta), c.tipo) << c.cuenta.toStdString();
        EXPECT_EQ(Utilidades::EtiquetaNombreMesa(c.cuenta), c.etiqueta) << c.cuenta.toStdString();
    }
}

// ---- Files and the shell
// --------------------------------------------------------------------------

TEST_F(UtilidadesTest, ExisteArchivoEncuentraCarpetasConSeparadorFinalYComodines)
{
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("sub")));
    escribir(QStringLiteral("sub/acceso.txt"), "x");
    const QString sub = carpeta.filePath(QStringLiteral("sub"));

    EXPECT_TRUE(Utilidades::ExisteArchivo(sub));
    EXPECT_TRUE(Utilidades::ExisteArchivo(sub + QStringLiteral("/")));
    // On Linux a backslash is an ordinary character in a file name, so this only holds if the
    // helper treats it as a separator.
    EXPECT_TRUE(Utilidades::ExisteArchivo(sub + QStringLiteral("\\")));
    EXPECT_TRUE(Utilidades::ExisteArchivo(sub + QStringLiteral("/acceso.txt")));
    // A pattern is true when at least one entry of the folder matches it; "*.csv" further down
    // matches none.
    EXPECT_TRUE(Utilidades::ExisteArchivo(sub + QStringLiteral("/*.txt")));
    EXPECT_TRUE(Utilidades::ExisteArchivo(sub + QStringLiteral("/acces?.txt")));
    EXPECT_TRUE(Utilidades::ExisteArchivo(QStringLiteral("/")));
    EXPECT_FALSE(Utilidades::ExisteArchivo(sub + QStringLiteral("/*.csv")));
    EXPECT_FALSE(Utilidades::ExisteArchivo(sub + QStringLiteral("/otro.txt")));
    EXPECT_FALSE(Utilidades::ExisteArchivo(QString()));
}

TEST_F(UtilidadesTest, RutaAplicacionEsLaCarpetaDelProgramaYQuedaComoActual)
{
    // RutaAplicacion also changes the current folder of the process, so the old one is kept here
    // and restored before the checks.
    const QString actual = QDir::currentPath();
    // Set with a final slash, which the returned path must not have.
    platform::Paths::setProgramFolder(carpeta.path() + QStringLiteral("/"));

    const QString ruta = Utilidades::RutaAplicacion();
    const QString nuevaActual = QDir::currentPath();

    QDir::setCurrent(actual);
    EXPECT_EQ(ruta, QDir::cleanPath(carpeta.path()));
    // The system reports the current folder with symbolic links resolved, so the expected path has
    // to be resolved too.
    EXPECT_EQ(nuevaActual, QDir(carpeta.path()).canonicalPath());
}

TEST_F(UtilidadesTest, LeerLineasArchivoDevuelveLasLineasYUnaVaciaAlFinal)
{
    // A file that cannot be read, whether missing or a folder, gives three empty lines, so a
    // caller can take the first three without checking. An existing but empty file gives just one.
    EXPECT_THAT(Utilidades::LeerLineasArchivo(carpeta.filePath(QStringLiteral("no-existe"))),
                ElementsAre("", "", ""));
    EXPECT_THAT(Utilidades::LeerLineasArchivo(carpeta.path()), ElementsAre("", "", ""));
    // CR LF counts as a single break. The empty line at the end is added even when the text does
    // not finish with a break, as the next case shows.
    EXPECT_THAT(Utilidades::LeerLineasArchivo(escribir("crlf", "/datos/Zafiro.db\r\nTERMINAL\r\n")),
                ElementsAre("/datos/Zafiro.db", "TERMINAL", ""));
    EXPECT_THAT(Utilidades::LeerLineasArchivo(escribir("sinfin", "uno\ndos")),
                ElementsAre("uno", "dos", ""));
    // A lone CR is a break as well, so two in a row leave an empty line between them.
    EXPECT_THAT(Utilidades::LeerLineasArchivo(escribir("cr", "uno\rdos\r\rtres\n")),
                ElementsAre("uno", "dos", "", "tres", ""));
    EXPECT_THAT(Utilidades::LeerLineasArchivo(escribir("vacio", "")), ElementsAre(""));
    EXPECT_THAT(Utilidades::LeerLineasArchivo(escribir("utf8", "Año\n")),
                ElementsAre(QStringLiteral("Año"), ""));
    // The byte F1 followed by "o" is not valid UTF-8, so the file is read as Latin-1.
    EXPECT_THAT(Utilidades::LeerLineasArchivo(escribir("latin1", "A\xF1o\n")),
                ElementsAre(QStringLiteral("Año"), ""));
}

TEST_F(UtilidadesTest, DosInformesDelMismoSegundoNoSePisan)
{
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    // Reports are created in the folder that TMPDIR names; pointing it at the fixture's folder
    // makes their full paths known and removes them with it.
    qputenv("TMPDIR", carpeta.path().toLocal8Bit());

    const QString primero = Utilidades::MostrarHtml(QStringLiteral("<p>Cierre año</p>"));
    const QString segundo = Utilidades::MostrarHtml(QStringLiteral("<p>Otro</p>"));

    qputenv("TMPDIR", tmpAnterior);
    // The clock does not advance between the two calls, so only the number at the end tells the
    // names apart.
    EXPECT_EQ(primero,
              carpeta.filePath(QStringLiteral("ReportZafiroPOS 2024-03-05 123045-1.html")));
    EXPECT_EQ(segundo,
              carpeta.filePath(QStringLiteral("ReportZafiroPOS 2024-03-05 123045-2.html")));
    QFile a(primero);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    // The exact bytes matter: the UTF-8 byte order mark EF BB BF comes first, "ñ" is written as C3
    // B1, and a line feed closes the file.
    EXPECT_EQ(a.readAll(), QByteArray("\xEF\xBB\xBF<p>Cierre a\xC3\xB1o</p>\n"));
    QFile b(segundo);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("\xEF\xBB\xBF<p>Otro</p>\n"));
    EXPECT_THAT(shell->opened, ElementsAre(primero, segundo));
}

TEST_F(UtilidadesTest, ArchivoInformeTomaElPrimerNombreLibreYLoCrea)
{
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", carpeta.path().toLocal8Bit());
    QFile ocupado(carpeta.filePath(QStringLiteral("Ventas Marzo 2024-03-05 123045-1.xlsx")));
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    ocupado.write("otro informe");
    ocupado.close();
    // A folder with the wanted name takes it just as a file does, so with 1 and 2 taken the report
    // gets number 3.
    ASSERT_TRUE(
        QDir(carpeta.path()).mkdir(QStringLiteral("Ventas Marzo 2024-03-05 123045-2.xlsx")));
    QString error;

    const QString ruta =
        Utilidades::ArchivoInforme(QStringLiteral("Ventas Marzo"), QStringLiteral("xlsx"), &error);
    // The number is counted for the full name with its extension, so the html report starts again
    // at 1. The error argument may be left out.
    const QString otraExtension =
        Utilidades::ArchivoInforme(QStringLiteral("Ventas Marzo"), QStringLiteral("html"));
    qputenv("TMPDIR", ocupado.fileName().toLocal8Bit()); // a file, where a folder should be
    const QString sinCarpeta =
        Utilidades::ArchivoInforme(QStringLiteral("Ventas Marzo"), QStringLiteral("xlsx"), &error);

    qputenv("TMPDIR", tmpAnterior);
    EXPECT_EQ(ruta, carpeta.filePath(QStringLiteral("Ventas Marzo 2024-03-05 123045-3.xlsx")));
    EXPECT_EQ(QFileInfo(ruta).size(), 0) << "created, empty, so that no other report takes it";
    EXPECT_EQ(otraExtension,
              carpeta.filePath(QStringLiteral("Ventas Marzo 2024-03-05 123045-1.html")));
    EXPECT_TRUE(QFileInfo(otraExtension).isFile());
    // The report that was already there keeps its content: a taken name is skipped and not
    // overwritten.
    ASSERT_TRUE(ocupado.open(QIODevice::ReadOnly));
    EXPECT_EQ(ocupado.readAll(), QByteArray("otro informe"));
    EXPECT_EQ(sinCarpeta, QString());
    // The message names number 1, so a creation that fails for want of a folder ends the search
    // and does not go on through the numbers.
    EXPECT_THAT(error.toStdString(),
                HasSubstr("No se pudo crear el archivo " + ocupado.fileName().toStdString() +
                          "/Ventas Marzo 2024-03-05 123045-1.xlsx"));
}

TEST_F(UtilidadesTest, SinLaCarpetaDeTmpdirLaCarpetaTemporalEsTmp)
{
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    // This folder is never created, so TMPDIR holds a name but no usable place.
    qputenv("TMPDIR", carpeta.filePath(QStringLiteral("no-existe")).toLocal8Bit());

    const QString temporal = Utilidades::CarpetaTemporal();

    qputenv("TMPDIR", tmpAnterior);
    EXPECT_EQ(temporal, QStringLiteral("/tmp")) << "never the empty text, which is the root";
}

TEST_F(UtilidadesTest, ImprimirArchivoQueFallaLoDiceYNoImprimeOtroArchivo)
{
    // A text here makes the fake shell refuse to print and report it as the reason; the helper
    // must hand it on unchanged. Once cleared, the same call succeeds.
    shell->printFailure = QStringLiteral("No se encontró el programa lp en este equipo");
    QString error;

    EXPECT_FALSE(Utilidades::ImprimirArchivo(QStringLiteral("/tmp/informe.pdf"), &error));

    EXPECT_EQ(error, shell->printFailure);
    EXPECT_TRUE(shell->printed.isEmpty());

    shell->printFailure.clear();
    EXPECT_TRUE(Utilidades::ImprimirArchivo(QStringLiteral("/tmp/informe.pdf")));
    EXPECT_THAT(shell->printed, ElementsAre("/tmp/informe.pdf"));
}

TEST_F(UtilidadesTest, TerminarProcesoTerminaTodosLosDeEseNombreSinMirarMayusculas)
{
    // The running names have no extension, so ".EXE" has to be dropped from the request before
    // comparing without regard to case. The whole name must match: "zafiro" begins like the others
    // and keeps running.
    procesos->running = {QStringLiteral("ZafiroSync"), QStringLiteral("zafirosync"),
                         QStringLiteral("zafiro")};

    EXPECT_TRUE(Utilidades::TerminarProceso(QStringLiteral("ZAFIROSYNC.EXE")));
    EXPECT_THAT(procesos->running, ElementsAre("zafiro"));
    EXPECT_EQ(procesos->terminated.size(), 2);
    // None of that name is left, and ending nothing counts as false.
    EXPECT_FALSE(Utilidades::TerminarProceso(QStringLiteral("ZafiroSync.exe")));
}

// ---- Cash drawer
// ----------------------------------------------------------------------------------

TEST_F(UtilidadesTest, AbrirCajonEnviaElPulsoALaImpresoraDeFacturas)
{
    cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
    QString error;

    EXPECT_TRUE(Utilidades::AbrirCajon(&error)) << error.toStdString();

    // The drawer is opened by printing one document that holds just the kick line, so the invoice
    // printer must have received exactly that and the other printer nothing.
    EXPECT_THAT(impresoras->documents(QStringLiteral("Caja")),
                ElementsAre(platform::FolderPrinter::drawerKickLine() + QLatin1Char('\n')));
    EXPECT_TRUE(impresoras->documents(QStringLiteral("Cocina")).isEmpty());
}

TEST_F(UtilidadesTest, AbrirCajonConUnNombreNoInstaladoUsaLaImpresoraPredeterminada)
{
    // The comparison of names is exact, case included.
    cfg().cfgImprimirFacturaEn = QStringLiteral("caja");

    EXPECT_TRUE(Utilidades::AbrirCajon());

    EXPECT_TRUE(impresoras->documents(QStringLiteral("Caja")).isEmpty());
    EXPECT_EQ(impresoras->documents(QStringLiteral("Cocina")).size(), 1);
}

TEST_F(UtilidadesTest, AbrirCajonEnviaElMismoPulsoConCualquierMarca)
{
    cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
    // The brand setting must not alter the pulse, whether unknown, written in another case or
    // empty; four calls leave four equal documents.
    for (const char *marca : {"Bixolon", "bixolon", "Epson", ""}) {
        cfg().cfgMarcaImpresora = QString::fromLatin1(marca);
        EXPECT_TRUE(Utilidades::AbrirCajon()) << marca;
    }

    const QString pulso = platform::FolderPrinter::drawerKickLine() + QLatin1Char('\n');
    EXPECT_THAT(impresoras->documents(QStringLiteral("Caja")),
                ElementsAre(pulso, pulso, pulso, pulso));
}

TEST_F(UtilidadesTest, AbrirCajonSinImpresoraLoDice)
{
    // Replaces the printers of SetUp with a set where none is installed and the default name,
    // "Desconectada", is not among them. There is nothing left to fall back to, and the message
    // has to name that printer.
    platform::Printers::install(std::make_shared<FakePrinters>(carpeta.path(), QStringList{},
                                                               QStringLiteral("Desconectada")));
    QString error;

    EXPECT_FALSE(Utilidades::AbrirCajon(&error));

    EXPECT_THAT(error.toStdString(), HasSubstr("Desconectada"));
}

} // namespace
