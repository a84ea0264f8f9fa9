/*
 * Exercises the ways a document leaves the program: as text files in a folder, as ESC/POS bytes
 * for a device or a CUPS queue, and as a PDF with one long page. The shared fixture gives each
 * test an empty temporary folder and a clock stopped at 12:30:45 on 5 March 2024, so file names
 * can be compared whole. Tests of the byte stream compare it in hexadecimal. The last ones cover
 * which printers a program gets, a choice held in global state that their fixture resets after
 * each test.
 */
#include "platform/ImpresorasDePrueba.h"

#include "platform/EscPosPrinter.h"
#include "platform/FolderPrinter.h"
#include "platform/LocalPrinters.h"
#include "platform/Paths.h"
#include "platform/PdfRollPrinter.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using namespace impresoras_prueba;

// With the clock stopped the three files share the stamp 20240305-123045, so the number at the end
// is what keeps them apart and in order. Reading the folder by name therefore gives the order of
// printing.
TEST_F(Impresoras, LaImpresoraDeCarpetaEscribeCadaDocumentoEnSuPropioArchivo)
{
    platform::FolderPrinter impresora(QStringLiteral("Caja"), carpeta.filePath("docs"));

    ASSERT_TRUE(impresora.printDocument({QStringLiteral("FACTURA 12"), QStringLiteral("Año €")}));
    // Size and bold leave no trace in the text file: just the words and a line end are written.
    ASSERT_TRUE(impresora.printDocument({linea(QStringLiteral("** TOTAL 5 **"), 15, true)}));
    // Opening the drawer takes a file and a number of its own, which is why the last file below is
    // number 3.
    ASSERT_TRUE(impresora.kickDrawer());

    EXPECT_THAT(documentos(carpeta.filePath("docs")),
                ElementsAre(QStringLiteral("FACTURA 12\nAño €\n"),
                            QStringLiteral("** TOTAL 5 **\n"),
                            QStringLiteral("[ABRIR CAJON: ESC p 0 25 250]\n")));
    EXPECT_EQ(QFileInfo(impresora.lastFile()).fileName(),
              QStringLiteral("20240305-123045-00003.txt"));
    // No profile was set, and without one asking for it there is no PDF copy.
    EXPECT_TRUE(QDir(carpeta.filePath("docs")).entryList({"*.pdf"}).isEmpty());
}

// The next number has to follow the highest one waiting, not the count of files. After 00001 is
// taken away one file remains, 00002; counting would give 00002 again, while the rule gives 00003.
TEST_F(Impresoras, UnDocumentoSeOrdenaDespuesDeLosQueEsperanAunqueSeHayaLlevadoUnoAnterior)
{
    platform::FolderPrinter impresora(QStringLiteral("Caja"), carpeta.filePath("docs"));
    ASSERT_TRUE(impresora.printDocument({QStringLiteral("FACTURA 1")}));
    const QString primero = impresora.lastFile();
    ASSERT_TRUE(impresora.printDocument({QStringLiteral("FACTURA 2")}));
    // The spooler takes the first document while the second still waits.
    ASSERT_TRUE(QFile::remove(primero));

    // A new printer object on the same folder, as after a restart: it cannot rely on a count kept
    // by the first one.
    ASSERT_TRUE(platform::FolderPrinter(QStringLiteral("Caja"), carpeta.filePath("docs"))
                    .printDocument({QStringLiteral("FACTURA 3")}));

    EXPECT_THAT(documentos(carpeta.filePath("docs")),
                ElementsAre(QStringLiteral("FACTURA 2\n"), QStringLiteral("FACTURA 3\n")));
    EXPECT_THAT(QDir(carpeta.filePath("docs")).entryList({"*.txt"}, QDir::Files, QDir::Name),
                ElementsAre(QStringLiteral("20240305-123045-00002.txt"),
                            QStringLiteral("20240305-123045-00003.txt")));
}

TEST_F(Impresoras, LaImpresoraDeCarpetaDejaUnPdfAlLadoCuandoSuPerfilLoPide)
{
    platform::FolderPrinter impresora(QStringLiteral("Caja"), carpeta.filePath("docs"));
    platform::PrinterProfile perfil;
    perfil.pdfCopy = true;
    impresora.setProfile(perfil);

    ASSERT_TRUE(impresora.printDocument({QStringLiteral("PRE FACTURA No 57")}))
        << impresora.errorString().toStdString();

    // The last file is the .txt; the PDF has the same name once those four characters are
    // replaced.
    const QString pdf = impresora.lastFile().chopped(4) + QStringLiteral(".pdf");
    EXPECT_TRUE(leer(pdf).startsWith("%PDF"));
    // Reads the text back with pdftotext, since the words need not appear as such in the file's
    // bytes. If that program cannot run the text is empty and the check fails.
    EXPECT_THAT(textoPdf(pdf).toStdString(), HasSubstr("PRE FACTURA No 57"));
}

TEST_F(Impresoras, LaImpresoraDeCarpetaQueNoPuedeEscribirNoEstaLista)
{
    const QString archivo = carpeta.filePath(QStringLiteral("ocupado"));
    // Opening creates an empty regular file, and the temporary QFile closes it at once. A folder
    // cannot be made beneath a file, whatever rights the user running the tests has.
    QFile(archivo).open(QIODevice::WriteOnly);
    platform::FolderPrinter impresora(QStringLiteral("Caja"), archivo + QStringLiteral("/sub"));

    EXPECT_FALSE(impresora.probe());
    EXPECT_FALSE(impresora.printDocument({QStringLiteral("x")}));
    EXPECT_THAT(impresora.errorString().toStdString(), HasSubstr("No se pudo crear la carpeta"));
    // A folder that does not exist yet is no obstacle as long as it can be created.
    EXPECT_TRUE(platform::FolderPrinter(QStringLiteral("Caja"), carpeta.filePath("nueva")).probe());
}

TEST_F(Impresoras, ElDispositivoEscPosRecibeLosBytesExactos)
{
    const QString dispositivo = carpeta.filePath(QStringLiteral("lp0"));
    // A regular file takes the place of the device. It receives two jobs, the document and the
    // pulse, and both must be found in it, so the second may not overwrite the first.
    QFile(dispositivo).open(QIODevice::WriteOnly);
    platform::EscPosPrinter impresora(dispositivo);

    ASSERT_TRUE(impresora.printDocument({QStringLiteral("Año €"), QStringLiteral("ok")}));
    ASSERT_TRUE(impresora.kickDrawer());

    // Initialise, leave the Kanji mode some printers start in (FS .), code table 1252, the
    // lines in it, cut; then the drawer pulse.
    const QByteArray esperado = QByteArray::fromHex("1b40 1c2e 1b7410"
                                                    "41f16f2080 0a 6f6b 0a"
                                                    "1d564200"
                                                    "1b700019fa");
    // Both sides are written out again as hexadecimal with spaces, so the grouping used in the
    // literal does not count and a failure shows the byte that differs. In table 1252 "Año €" is
    // 41 f1 6f 20 80.
    EXPECT_EQ(leer(dispositivo).toHex(' ').toStdString(), esperado.toHex(' ').toStdString());
}

// The selection and the bytes are hexadecimal text, joined into the expected document by the test.
struct CasoTabla {
    const char *nombre;
    platform::PrinterProfile::CodeTable tabla;
    const char *seleccion; // ESC t n
    const char *bytes;     // "ñÑóº°¿á€"
};

class TablasDeCaracteres : public ::testing::TestWithParam<CasoTabla> {};

TEST_P(TablasDeCaracteres, LasLetrasDelEspanolSalenEnLaTablaDelPerfil)
{
    const CasoTabla &c = GetParam();
    platform::PrinterProfile perfil;
    perfil.codeTable = c.tabla;

    const QByteArray bytes =
        platform::EscPosPrinter::documentBytes({linea(QStringLiteral("ñÑóº°¿á€"))}, perfil);

    // Just the selection of the table and the letters change from one case to the other; the
    // start, the line end and the cut are common to both.
    EXPECT_EQ(bytes.toHex(' ').toStdString(),
              QByteArray::fromHex(QByteArray("1b40 1c2e") + c.seleccion + c.bytes + "0a 1d564200")
                  .toHex(' ')
                  .toStdString());
}

// The last byte of the selection is the table's number: hexadecimal 10, that is 16, for WPC1252
// and 2 for PC850. The letter ñ goes out as f1 in the first and a4 in the second, and the ordinal
// º stays distinct from the degree ° in both: ba and b0, a7 and f8.
INSTANTIATE_TEST_SUITE_P(
    EscPos, TablasDeCaracteres,
    ::testing::Values(CasoTabla{"WPC1252", platform::PrinterProfile::CodeTable::Wpc1252, "1b7410",
                                "f1 d1 f3 ba b0 bf e1 80"},
                      // PC850 has no euro sign: it prints as "?".
                      CasoTabla{"PC850", platform::PrinterProfile::CodeTable::Pc850, "1b7402",
                                "a4 a5 a2 a7 f8 a8 a0 3f"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(PerfilImpresora, LosNombresDeLasTablasSeLeenSinMayusculas)
{
    using platform::PrinterProfile;
    EXPECT_EQ(PrinterProfile::codeTableFromName(QStringLiteral("pc850")),
              PrinterProfile::CodeTable::Pc850);
    // An empty name, as when nothing is configured, gives WPC1252.
    EXPECT_EQ(PrinterProfile::codeTableFromName(QStringLiteral("")),
              PrinterProfile::CodeTable::Wpc1252);
    EXPECT_EQ(PrinterProfile::codeTableName(PrinterProfile::CodeTable::Pc850),
              QStringLiteral("PC850"));
    EXPECT_EQ(PrinterProfile::codeTableName(PrinterProfile::CodeTable::Wpc1252),
              QStringLiteral("WPC1252"));
}

// A mode is sent when it differs from the one the line before left on, so the state carries over
// from line to line. From b to c the size goes from 15 to 16, both double height, and just the
// emphasis is switched off; f repeats the font of e and sends nothing but its letter.
TEST_F(Impresoras, LaFuenteDeCadaLineaSeVuelveModosDeLaImpresora)
{
    const platform::PrintLines lineas = {
        linea(QStringLiteral("a"), 10),              // normal: nothing to change
        linea(QStringLiteral("b"), 15, true),        // double height, emphasised
        linea(QStringLiteral("c"), 16),              // double height, emphasis off
        linea(QStringLiteral("d"), 20, false, true), // double size, underline on
        linea(QStringLiteral("e"), 12, false, false, // back to normal, condensed font
              QStringLiteral("Courier 17 CPI")),
        linea(QStringLiteral("f"), 12, false, false, QStringLiteral("Courier 17 CPI")),
    };

    const QByteArray bytes = platform::EscPosPrinter::documentBytes(lineas);

    // Within a line the order is font, size, emphasis, underline, as b and e show. Nothing is
    // reset before the cut, since each document starts with 1b40, which returns the printer to its
    // defaults.
    EXPECT_EQ(bytes.toHex(' ').toStdString(), QByteArray::fromHex("1b40 1c2e 1b7410"
                                                                  "61 0a"
                                                                  "1d2101 1b4501 62 0a"
                                                                  "1b4500 63 0a"
                                                                  "1d2111 1b2d01 64 0a"
                                                                  "1b4d01 1d2100 1b2d00 65 0a"
                                                                  "66 0a"
                                                                  "1d564200")
                                                  .toHex(' ')
                                                  .toStdString());
}

TEST_F(Impresoras, UnRolloDe58mmImprimeLosDocumentosEnLaFuenteCondensada)
{
    platform::PrinterProfile perfil;
    // With 32 columns the condensed font, 1b4d01, is selected before the text although the line
    // names no font.
    perfil.columns = 32;

    const QByteArray bytes = platform::EscPosPrinter::documentBytes({linea("x")}, perfil);

    EXPECT_EQ(
        bytes.toHex(' ').toStdString(),
        QByteArray::fromHex("1b40 1c2e 1b7410 1b4d01 78 0a 1d564200").toHex(' ').toStdString());
}

TEST_F(Impresoras, UnArchivoDeDispositivoRecibeElPulso)
{
    // The null device accepts whatever is written, so this shows that a device file can be opened
    // and written to, not which bytes it gets.
    platform::EscPosPrinter impresora(QStringLiteral("/dev/null"));

    EXPECT_TRUE(impresora.probe()) << impresora.errorString().toStdString();
    EXPECT_TRUE(impresora.kickDrawer()) << impresora.errorString().toStdString();
}

TEST_F(Impresoras, UnDispositivoEscPosQueNoExisteNoEstaListo)
{
    // The folders in the path are missing too, so opening it for writing cannot create the file.
    platform::EscPosPrinter impresora(carpeta.filePath(QStringLiteral("no/hay/lp0")));

    EXPECT_FALSE(impresora.probe());
    EXPECT_THAT(impresora.errorString().toStdString(), HasSubstr("No se pudo abrir la impresora"));
    EXPECT_FALSE(impresora.kickDrawer());
}

TEST_F(Impresoras, UnaColaCrudaDeCupsRecibeElPulsoPorLp)
{
    // A plain name is a CUPS queue, not a device. The second argument is the command to run for
    // it, here the script that records its arguments and its input.
    platform::EscPosPrinter impresora(QStringLiteral("Caja"), comandoFalso("lp", 0));

    ASSERT_TRUE(impresora.kickDrawer()) << impresora.errorString().toStdString();

    // The script prints a space after each argument, hence the one at the end. No file is named
    // among them: the bytes travel on standard input, and raw asks CUPS to pass them on
    // unfiltered.
    EXPECT_EQ(argumentos("lp"), QByteArray("-d Caja -o raw "));
    // The length is given because the third byte is zero; without it the array would end after
    // two.
    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("lp.entrada"))),
              QByteArray("\x1Bp\x00\x19\xFA", 5));
}

TEST_F(Impresoras, UnaColaQueRechazaElTrabajoDevuelveFalso)
{
    // The script reads its whole input and prints nothing, so the exit code 1 is the one sign that
    // the job was refused.
    platform::EscPosPrinter impresora(QStringLiteral("Caja"), comandoFalso("lp", 1));

    EXPECT_FALSE(impresora.printDocument({QStringLiteral("x")}));
    EXPECT_THAT(impresora.errorString().toStdString(),
                HasSubstr("No se pudo enviar a la impresora Caja"));
}

TEST_F(Impresoras, LaImpresoraDePaginaDibujaElRolloEnUnPdfYNoTieneCajon)
{
    const QString pdf = carpeta.filePath(QStringLiteral("factura.pdf"));
    platform::PdfRollPrinter impresora(pdf);
    platform::PrintLines lineas;
    for (int i = 0; i < 150; ++i) {
        // The number is padded to three characters, from "  0" to "149", so the columns line up in
        // all the lines.
        lineas << linea(QStringLiteral("%1 ARROZ CON POLLO             12.500").arg(i, 3));
    }
    lineas << linea(QStringLiteral("** TOTAL 1.875.000 **"), 15, true);

    ASSERT_TRUE(impresora.probe()) << impresora.errorString().toStdString();
    ASSERT_TRUE(impresora.printDocument(lineas)) << impresora.errorString().toStdString();

    const QByteArray contenido = leer(pdf);
    EXPECT_TRUE(contenido.startsWith("%PDF"));
    // The line end after the word matters: the PDF's page tree is marked /Type /Pages and would
    // otherwise be counted as well.
    EXPECT_EQ(contenido.count("/Type /Page\n") + contenido.count("/Type /Page\r"), 1)
        << "a roll is one long page";
    // Forty columns fit the width of the roll: every line comes out whole.
    const QString texto = textoPdf(pdf);
    // The gap is matched as one or more spaces because pdftotext decides its width. The line end
    // right after the price shows that the line was neither cut nor wrapped.
    EXPECT_THAT(texto.toStdString(), ContainsRegex("149 ARROZ CON POLLO +12\\.500\n"));
    EXPECT_THAT(texto.toStdString(), HasSubstr("** TOTAL 1.875.000 **"));
    // A page printer has no way to send the pulse, and says so by returning false.
    EXPECT_FALSE(impresora.kickDrawer());
}

// The roll's page as the page printers drew it before the PDF had a writer of its own: the
// same lines must give the same page, in PostScript points.
struct CasoRollo {
    const char *nombre;
    // Item lines printed before the three closing lines that all the cases share.
    int articulos;
    int columnas;
    const char *pagina; // the MediaBox
};

class RolloEnPdf : public Impresoras, public ::testing::WithParamInterface<CasoRollo> {};

// Compares the page's size with known figures. The width is that of an 80 mm roll: 80 / 25.4 × 72
// is 226.8 points, and the page has 227.
TEST_P(RolloEnPdf, LaPaginaMideOchentaMilimetrosYLoQueMideElDocumento)
{
    const CasoRollo &c = GetParam();
    platform::PrintLines lineas;
    for (int i = 0; i < c.articulos; ++i) {
        lineas << linea(QStringLiteral("%1 ARROZ CON POLLO             12.500").arg(i, 3));
    }
    // One line of each kind closes the document: double height in bold, double size underlined,
    // and condensed. The page's height thus depends on how each of them is measured.
    lineas << linea(QStringLiteral("** TOTAL **"), 15, true);
    lineas << linea(QStringLiteral("doble"), 20, false, true);
    lineas << linea(QStringLiteral("condensada 17"), 12, false, false,
                    QStringLiteral("Courier 17 CPI"));
    platform::PrinterProfile perfil;
    perfil.columns = c.columnas;
    const QString pdf = carpeta.filePath(QStringLiteral("rollo.pdf"));
    platform::PdfRollPrinter impresora(pdf);
    impresora.setProfile(perfil);

    ASSERT_TRUE(impresora.printDocument(lineas)) << impresora.errorString().toStdString();

    // Latin-1 turns each byte into one character, so the binary parts of the PDF do not get in the
    // way of the search. The capture is what stands between the brackets.
    const QRegularExpressionMatch caja =
        QRegularExpression(QStringLiteral("/MediaBox \\[([^\\]]*)\\]"))
            .match(QString::fromLatin1(leer(pdf)));
    EXPECT_EQ(caja.captured(1), QString::fromLatin1(c.pagina));
    const QString texto = textoPdf(pdf);
    // Items count from zero, so the last one is number 149 when there are 150. Finding it shows
    // the page was long enough for the document.
    EXPECT_THAT(texto.toStdString(), ContainsRegex(QStringLiteral("%1 ARROZ CON POLLO +12\\.500\n")
                                                       .arg(c.articulos - 1, 3)
                                                       .toStdString()));
    EXPECT_THAT(texto.toStdString(), HasSubstr("condensada 17"));
}

// From 3 to 150 items the page grows 1448 points in 40 columns, about 9.85 a line, and 1201 points
// in 48 columns, about 8.17 a line.
INSTANTIATE_TEST_SUITE_P(
    Pdf, RolloEnPdf,
    ::testing::Values(CasoRollo{"UnArticulo", 1, 40, "0 0 227.000000 82.000000"},
                      // A 58 mm roll's 32 columns still lay the document out in 40.
                      CasoRollo{"TresArticulosEnRolloAngosto", 3, 32, "0 0 227.000000 101.000000"},
                      // 48 columns take a smaller font, and so shorter lines.
                      CasoRollo{"TresArticulosEn48Columnas", 3, 48, "0 0 227.000000 88.000000"},
                      CasoRollo{"CientoCincuentaArticulos", 150, 40, "0 0 227.000000 1549.000000"},
                      CasoRollo{"CientoCincuentaArticulosEn48Columnas", 150, 48,
                                "0 0 227.000000 1289.000000"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(Impresoras, SinElServicioDeImpresionHayLosDispositivosUsbYLaCarpeta)
{
    const platform::LocalPrinters locales(carpeta.filePath(QStringLiteral("impresiones")));
    const QString carpetaZafiro = platform::LocalPrinters::folderPrinterName();

    const QStringList instaladas = locales.installed();
    ASSERT_FALSE(instaladas.isEmpty());
    EXPECT_EQ(instaladas.last(), carpetaZafiro);
    // Which USB printers exist depends on the machine, so only the form of their names is checked.
    // With none connected the list holds just the folder printer and the loop does nothing.
    for (const QString &usb : instaladas.mid(0, instaladas.size() - 1)) {
        EXPECT_THAT(usb.toStdString(), ::testing::StartsWith("/dev/usb/lp"));
    }
    EXPECT_EQ(locales.defaultPrinter(), carpetaZafiro);
    // A name that is not installed here falls back to the default printer.
    EXPECT_EQ(locales.nameOrDefault(QStringLiteral("Caja")), carpetaZafiro);
    EXPECT_EQ(locales.defaultPagePrinter(), QString());
    // A print service's queue is not reached from here.
    EXPECT_EQ(locales.open(QStringLiteral("Caja")), nullptr);
    // A device path is opened directly, even one that is not in the installed list.
    const auto usb = locales.open(QStringLiteral("/dev/null"));
    ASSERT_NE(dynamic_cast<platform::EscPosPrinter *>(usb.get()), nullptr);
    EXPECT_TRUE(usb->probe()) << usb->errorString().toStdString();
    const auto impresora = locales.open(carpetaZafiro);
    ASSERT_NE(dynamic_cast<platform::FolderPrinter *>(impresora.get()), nullptr);
    ASSERT_TRUE(impresora->printDocument(QStringList{QStringLiteral("prueba")}));
    EXPECT_THAT(documentos(carpeta.filePath(QStringLiteral("impresiones"))),
                ElementsAre(QStringLiteral("prueba\n")));
}

// A station's printers that a test tells apart.
class ImpresorasDeEstacion final : public platform::LocalPrinters {
public:
    explicit ImpresorasDeEstacion(const QString &carpeta) : LocalPrinters(carpeta) {}
};

class ImpresorasDeLaEstacion : public Impresoras {
protected:
    // The maker and the installed printers outlive a test. Left in place, they would hand later
    // tests printers whose folder has been deleted with the fixture.
    void TearDown() override
    {
        platform::Printers::setStationPrinters({});
        platform::Printers::install(nullptr);
    }
};

TEST_F(ImpresorasDeLaEstacion, UnProgramaDeLaLogicaImprimeEnLaCarpetaDelUsuario)
{
    platform::Printers::install(nullptr);

    // With nothing installed and no maker set, asking for the current printers creates the local
    // ones. The second call below must return the same object.
    const platform::Printers &actuales = platform::Printers::current();

    EXPECT_NE(dynamic_cast<const platform::LocalPrinters *>(&actuales), nullptr);
    EXPECT_EQ(actuales.defaultPrinter(), platform::LocalPrinters::folderPrinterName());
    EXPECT_EQ(actuales.folderPrinterFolder(),
              platform::Paths::userDataFolder() + QStringLiteral("/Impresiones"));
    EXPECT_EQ(&platform::Printers::current(), &actuales) << "made once";
}

TEST_F(ImpresorasDeLaEstacion, LasQueSeInstalanParaLaEstacionReemplazanLasHechasAntes)
{
    // Makes the default printers first, so that there is something already in use for the
    // station's to replace.
    platform::Printers::install(nullptr);
    ASSERT_NE(dynamic_cast<const platform::LocalPrinters *>(&platform::Printers::current()),
              nullptr);
    const QString carpetaEstacion = carpeta.filePath(QStringLiteral("estacion"));

    // The lambda holds its own copy of the path, because it is called later, when printers are
    // next needed.
    platform::Printers::setStationPrinters(
        [carpetaEstacion] { return std::make_shared<ImpresorasDeEstacion>(carpetaEstacion); });

    const platform::Printers *estacion = &platform::Printers::current();
    EXPECT_NE(dynamic_cast<const ImpresorasDeEstacion *>(estacion), nullptr);
    EXPECT_EQ(estacion->folderPrinterFolder(), carpetaEstacion);
    // Printers a test installs stay until it takes them away; then the station's come back.
    auto propias = std::make_shared<platform::LocalPrinters>(carpeta.filePath("propias"));
    platform::Printers::install(propias);
    // Setting a maker while a test's printers are installed does not displace them: the installed
    // ones come first.
    platform::Printers::setStationPrinters(
        [carpetaEstacion] { return std::make_shared<ImpresorasDeEstacion>(carpetaEstacion); });
    EXPECT_EQ(&platform::Printers::current(), propias.get());
    // Installing returns the printers that were in place, so a caller can put them back later.
    EXPECT_EQ(platform::Printers::install(nullptr), propias);
    EXPECT_NE(dynamic_cast<const ImpresorasDeEstacion *>(&platform::Printers::current()), nullptr);
    // An empty maker goes back to the printers reached without the print service.
    platform::Printers::setStationPrinters({});
    const platform::Printers &actuales = platform::Printers::current();
    // The station's class derives from LocalPrinters, so the cast below would succeed for it too;
    // this one rules it out.
    EXPECT_EQ(dynamic_cast<const ImpresorasDeEstacion *>(&actuales), nullptr);
    EXPECT_NE(dynamic_cast<const platform::LocalPrinters *>(&actuales), nullptr);
}

} // namespace
