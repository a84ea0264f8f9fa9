/*
 * Runs platform::SystemShell with shell scripts in place of the spooler command and of
 * LibreOffice, so that printing can be observed without a real printer. The scripts and what they
 * record live in one temporary folder per test: a test builds the scripts, calls print(), and then
 * reads the recorded arguments or the resulting PDF. The printers come from a FakePrinters
 * installed for the length of the test, after which the previous ones are put back.
 */
#include "platform/OfficeConverter.h"
#include "platform/SystemShell.h"

#include "support/FakePrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

// Truncate matters because several tests write the same script path twice with another exit code.
// The file is closed before it is run, since Linux refuses to execute a file that is still open
// for writing.
void ejecutable(const QString &ruta, const QString &guion)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(guion.toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A stand-in for the spooler command: a script that records its arguments, then exits with the
// given code.
QString comandoFalso(const QTemporaryDir &carpeta, int codigo)
{
    const QString ruta = carpeta.filePath(QStringLiteral("lp-falso"));
    // QString::arg() replaces only a % followed by a digit, so the %s of printf survives. Printing
    // informe.txt on Oficina records three lines: -d, Oficina and the path.
    ejecutable(ruta,
               QStringLiteral(
                   "#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\necho 'cola detenida' >&2\nexit %2\n")
                   .arg(carpeta.filePath(QStringLiteral("argumentos")))
                   .arg(codigo));
    return ruta;
}

// A stand-in for LibreOffice: writes "PDF de " and the input's name as the PDF in the --outdir
// folder, or nothing when told to fail quietly (as LibreOffice does on a file it cannot read).
QString convertidorFalso(const QTemporaryDir &carpeta, bool escribe, int codigo = 0)
{
    const QString ruta = carpeta.filePath(QStringLiteral("soffice-falso"));
    // The loop shifts until one argument is left, so the input file has to come last on the
    // command line. basename and ${nombre%.*} turn /x/Factura 1532.xlsx into Factura 1532; the
    // shell's no-op ":" takes the place of the printf when nothing is to be written.
    ejecutable(ruta, QStringLiteral("#!/bin/sh\n"
                                    "while [ $# -gt 1 ]; do\n"
                                    "  if [ \"$1\" = --outdir ]; then salida=\"$2\"; fi\n"
                                    "  shift\n"
                                    "done\n"
                                    "nombre=$(basename \"$1\"); nombre=\"${nombre%.*}\"\n"
                                    "%1\n"
                                    "exit %2\n")
                         .arg(escribe ? QStringLiteral("printf 'PDF de %s' \"$nombre\" > "
                                                       "\"$salida/$nombre.pdf\"")
                                      : QStringLiteral(":"))
                         .arg(codigo));
    return ruta;
}

// A missing file and an empty one both give an empty array, so the tests that need absence ask
// QFile::exists instead.
QByteArray leerArchivo(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture has the same name as the class under test, which is why the tests write
// platform::SystemShell in full.
class SystemShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        impresoras = std::make_shared<FakePrinters>(carpeta.filePath(QStringLiteral("carpeta")),
                                                    QStringList{QStringLiteral("Caja")},
                                                    QStringLiteral("Caja"));
        // A different name from the default printer Caja, so that finding Oficina after -d shows
        // that the page printer was the one chosen.
        impresoras->setPagePrinter(QStringLiteral("Oficina"));
        // install() hands back the printers in place until now; TearDown needs them, or later
        // tests in this process would keep using this one's.
        anteriores = platform::Printers::install(impresoras);
        informe = carpeta.filePath(QStringLiteral("informe.txt"));
        // Creates the file empty: print() refuses a path that does not exist.
        QFile(informe).open(QIODevice::WriteOnly);
    }
    void TearDown() override { platform::Printers::install(anteriores); }

    QTemporaryDir carpeta;
    std::shared_ptr<FakePrinters> impresoras;
    std::shared_ptr<platform::Printers> anteriores;
    QString informe;
};

TEST_F(SystemShell, ImprimeElArchivoEnLaImpresoraDePaginasPorSuRutaAbsoluta)
{
    platform::SystemShell shell(comandoFalso(carpeta, 0));
    QString error;

    EXPECT_TRUE(shell.print(informe, &error)) << error.toStdString();

    EXPECT_EQ(leerArchivo(carpeta.filePath(QStringLiteral("argumentos"))),
              ("-d\nOficina\n" + informe + "\n").toUtf8());
}

TEST_F(SystemShell, UnaImpresionQueFallaDevuelveFalsoConElMotivo)
{
    QString error;

    EXPECT_FALSE(platform::SystemShell(comandoFalso(carpeta, 3)).print(informe, &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("código 3"));
    EXPECT_THAT(error.toStdString(), HasSubstr("cola detenida"));

    // Here the command itself is missing, so there is no exit code to report and the message has
    // to name the program.
    EXPECT_FALSE(platform::SystemShell(carpeta.filePath(QStringLiteral("no-hay-lp")))
                     .print(informe, &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("no-hay-lp"));

    // The command would succeed, so the false can only come from the check on the file to print.
    EXPECT_FALSE(platform::SystemShell(comandoFalso(carpeta, 0))
                     .print(carpeta.filePath(QStringLiteral("no-existe.txt")), &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("No existe el archivo"));
}

TEST_F(SystemShell, UnLibroSeConvierteAPdfAntesDeImprimirse)
{
    const QString libro = carpeta.filePath(QStringLiteral("Factura 1532.xlsx"));
    QFile(libro).open(QIODevice::WriteOnly);
    // The spooler copies what it was given, as lp does before it returns.
    const QString lp = carpeta.filePath(QStringLiteral("lp-copia"));
    // $3 is the file after -d and the printer name. Its content is copied while the script runs
    // because the converted PDF is gone once print() returns.
    ejecutable(lp, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\ncat \"$3\" > '%2'\n")
                       .arg(carpeta.filePath(QStringLiteral("argumentos")),
                            carpeta.filePath(QStringLiteral("copia"))));
    platform::SystemShell shell(lp, convertidorFalso(carpeta, true));
    QString error;

    ASSERT_TRUE(shell.print(libro, &error)) << error.toStdString();

    const QStringList argumentos =
        QString::fromUtf8(leerArchivo(carpeta.filePath(QStringLiteral("argumentos")))).split('\n');
    // Guards the at() calls below, which must not go past the end of the list.
    ASSERT_GE(argumentos.size(), 3);
    EXPECT_EQ(argumentos.at(1), QStringLiteral("Oficina"));
    EXPECT_TRUE(argumentos.at(2).endsWith(QStringLiteral("/Factura 1532.pdf")));
    EXPECT_EQ(leerArchivo(carpeta.filePath(QStringLiteral("copia"))),
              QByteArray("PDF de Factura 1532"));
    EXPECT_FALSE(QFile::exists(argumentos.at(2))) << "the converted PDF does not stay behind";
}

TEST_F(SystemShell, SinImpresoraDePaginasElPdfQuedaEnLaCarpetaDeImpresiones)
{
    impresoras->setPagePrinter({});
    const QString libro = carpeta.filePath(QStringLiteral("Factura 1532.xlsx"));
    QFile(libro).open(QIODevice::WriteOnly);
    platform::SystemShell shell(comandoFalso(carpeta, 0), convertidorFalso(carpeta, true));
    QString error;

    ASSERT_TRUE(shell.print(libro, &error)) << error.toStdString();
    // Both conversions give the same file name, so the second one meets the PDF left by the first.
    ASSERT_TRUE(shell.print(libro, &error)) << "a second print replaces the first";

    EXPECT_EQ(leerArchivo(carpeta.filePath(QStringLiteral("carpeta/Factura 1532.pdf"))),
              QByteArray("PDF de Factura 1532"));
    EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("argumentos"))));
}

TEST_F(SystemShell, UnaConversionFallidaLoDiceYNoImprimeNada)
{
    const QString libro = carpeta.filePath(QStringLiteral("Factura 7.xlsx"));
    QFile(libro).open(QIODevice::WriteOnly);
    QString error;

    // The converter exits with 0 but leaves no PDF: the exit code alone does not count as success.
    EXPECT_FALSE(platform::SystemShell(comandoFalso(carpeta, 0), convertidorFalso(carpeta, false))
                     .print(libro, &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("No se pudo convertir Factura 7.xlsx a PDF"));
    // The opposite case: the PDF is written, yet exit code 81 still makes the print fail.
    EXPECT_FALSE(
        platform::SystemShell(comandoFalso(carpeta, 0), convertidorFalso(carpeta, true, 81))
            .print(libro, &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("código 81"));
    EXPECT_FALSE(platform::SystemShell(comandoFalso(carpeta, 0),
                                       carpeta.filePath(QStringLiteral("no-hay-soffice")))
                     .print(libro, &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("no-hay-soffice"));

    // Checked once for the three failures: the spooler script never ran, and no PDF reached the
    // printing folder.
    EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("argumentos"))));
    EXPECT_TRUE(QDir(carpeta.filePath(QStringLiteral("carpeta"))).isEmpty());
}

TEST_F(SystemShell, NoAbreNadaVacio)
{
    EXPECT_FALSE(platform::SystemShell().open(QString()));
}

} // namespace
