/*
 * Checks what a conversion to PDF reports and what it leaves behind. The fixture points TMPDIR at
 * a folder of the test's own before the converter runs, so the profile folder made for LibreOffice
 * appears there and can be looked for afterwards. The parameterised test runs a shell script in
 * place of LibreOffice, which notes the profile it was given and ends as the case says. The last
 * test runs the real program, when it is installed, on a good file and on a broken one.
 */
#include "platform/OfficeConverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

// ASSERT_TRUE leaves this helper and not the calling test, which goes on with the failure
// recorded. The file is closed on return, so its content is on disk before a converter opens it.
void escribir(const QString &ruta, const QByteArray &contenido)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

// The temporary folder of the conversions is the test's own, so that what a conversion leaves
// in it can be seen.
class ConversionPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporal.isValid());
        ASSERT_TRUE(trabajo.isValid());
        tmpAnterior = qgetenv("TMPDIR");
        // Must come before the conversion: Qt takes the temporary folder from TMPDIR on Unix, and
        // the profile is expected in this folder.
        qputenv("TMPDIR", temporal.path().toUtf8());
    }
    void TearDown() override { qputenv("TMPDIR", tmpAnterior); }

    // The names of the profile folders in the temporary folder, one after the other.
    std::string perfilesQueQuedan() const
    {
        // The pattern takes a profile of whatever process number, hidden entries and plain files
        // included. An empty string means nothing was left; otherwise the failed comparison shows
        // the names.
        return QDir(temporal.path())
            .entryList({QStringLiteral("zafiro-libreoffice-*")},
                       QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .join(u' ')
            .toStdString();
    }
    // The converter runs inside the test's process, so the number in the name is the test's own:
    // process 4321 gives zafiro-libreoffice-4321.
    QString perfilEsperado() const
    {
        return temporal.filePath(QStringLiteral("zafiro-libreoffice-") +
                                 QString::number(QCoreApplication::applicationPid()));
    }

    QTemporaryDir temporal;
    QTemporaryDir trabajo;
    QByteArray tmpAnterior;
};

// escribePdf and codigo say how the script behaves; convierte and error say what toPdf must answer
// to it.
struct CasoConversion {
    const char *nombre;
    bool escribePdf;
    int codigo;
    bool convierte;
    const char *error; // part of the reason given when it does not convert
};

class ConversionesDePrueba : public ConversionPdf,
                             public ::testing::WithParamInterface<CasoConversion> {
protected:
    // A stand-in for LibreOffice: builds the profile folder it is given (a settings file inside,
    // as LibreOffice does), notes its path, writes the PDF or not, and exits with the code.
    QString convertidor(const CasoConversion &c) const
    {
        const QString ruta = trabajo.filePath(QStringLiteral("soffice-falso"));
        // The first loop finds the profile argument and strips its prefix to get a plain path. The
        // second shifts until one argument is left, the document, picking up the folder after
        // --outdir on the way; "Factura 7.xlsx" then loses its extension to name the PDF. The
        // command put in for %2 writes that PDF, or is the shell's no-op ":". The profile's path
        // is noted in the work folder, where it outlives the profile.
        escribir(ruta, QStringLiteral("#!/bin/sh\n"
                                      "for a in \"$@\"; do\n"
                                      "  case \"$a\" in -env:UserInstallation=file://*)\n"
                                      "    perfil=\"${a#-env:UserInstallation=file://}\" ;; esac\n"
                                      "done\n"
                                      "mkdir -p \"$perfil/user\" && echo '<items/>' > "
                                      "\"$perfil/user/registrymodifications.xcu\"\n"
                                      "printf '%s' \"$perfil\" > '%1'\n"
                                      "while [ $# -gt 1 ]; do\n"
                                      "  if [ \"$1\" = --outdir ]; then salida=\"$2\"; fi\n"
                                      "  shift\n"
                                      "done\n"
                                      "nombre=$(basename \"$1\"); nombre=\"${nombre%.*}\"\n"
                                      "%2\n"
                                      "exit %3\n")
                           .arg(trabajo.filePath(QStringLiteral("perfil-visto")),
                                c.escribePdf ? QStringLiteral("echo PDF > \"$salida/$nombre.pdf\"")
                                             : QStringLiteral(":"))
                           .arg(c.codigo)
                           .toUtf8());
        QFile(ruta).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return ruta;
    }
};

TEST_P(ConversionesDePrueba, ElPerfilDeLaConversionNoQuedaEnLaCarpetaTemporal)
{
    const CasoConversion &c = GetParam();
    // The space in the name shows that the path reaches the command as a single argument.
    const QString libro = trabajo.filePath(QStringLiteral("Factura 7.xlsx"));
    escribir(libro, "libro");
    QString pdf;
    QString error;

    // Neither the test nor the script creates the output folder, so the conversion has to do it
    // before the PDF can be written.
    EXPECT_EQ(platform::OfficeConverter::toPdf(libro, trabajo.filePath(QStringLiteral("pdf")), &pdf,
                                               &error, convertidor(c)),
              c.convierte)
        << error.toStdString();

    QFile visto(trabajo.filePath(QStringLiteral("perfil-visto")));
    ASSERT_TRUE(visto.open(QIODevice::ReadOnly)) << "the stand-in did not run";
    // Without this check an empty temporary folder would prove little: the profile might have been
    // made somewhere else.
    EXPECT_EQ(QString::fromUtf8(visto.readAll()), perfilEsperado());
    EXPECT_EQ(perfilesQueQuedan(), "");
    if (c.convierte) {
        EXPECT_EQ(pdf, trabajo.filePath(QStringLiteral("pdf/Factura 7.pdf")));
    } else {
        EXPECT_THAT(error.toStdString(), HasSubstr(c.error));
    }
}

// The last case writes its PDF and still counts as failed, because it exits with 81: a conversion
// needs both the file and a zero code.
INSTANTIATE_TEST_SUITE_P(
    OfficeConverter, ConversionesDePrueba,
    ::testing::Values(CasoConversion{"Convierte", true, 0, true, ""},
                      // LibreOffice answers 0 on a file it cannot read; only the PDF tells.
                      CasoConversion{"NoEscribeElPdf", false, 0, false,
                                     "No se pudo convertir Factura 7.xlsx a PDF"},
                      CasoConversion{"TerminaConError", true, 81, false, "código 81"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConversionPdf, LibreOfficeNoDejaSuPerfilNiAlConvertirNiAlFallar)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        GTEST_SKIP() << "libreoffice is not installed (scripts/install-deps.sh installs "
                        "libreoffice-calc-nogui)";
    }
    const QString tabla = trabajo.filePath(QStringLiteral("tabla.csv"));
    escribir(tabla, "Producto,Valor\nPan,1500\n");
    const QString roto = trabajo.filePath(QStringLiteral("roto.xlsx"));
    // Begins with the signature of a ZIP file, which is what an xlsx is, but what follows is no
    // archive.
    escribir(roto, QByteArray("PK\x03\x04", 4) + "no es un libro");
    const QString salida = trabajo.filePath(QStringLiteral("pdf"));
    QString pdf;
    QString error;

    ASSERT_TRUE(platform::OfficeConverter::toPdf(tabla, salida, &pdf, &error, soffice))
        << error.toStdString();
    EXPECT_EQ(pdf, trabajo.filePath(QStringLiteral("pdf/tabla.pdf")));
    EXPECT_EQ(perfilesQueQuedan(), "") << "after a conversion";

    // Uses the same process number, and so the same profile name, as the conversion before it.
    EXPECT_FALSE(platform::OfficeConverter::toPdf(roto, salida, &pdf, &error, soffice));
    EXPECT_THAT(error.toStdString(), HasSubstr("No se pudo convertir roto.xlsx a PDF"));
    EXPECT_EQ(perfilesQueQuedan(), "") << "after a failed conversion";
}

} // namespace
