/*
 * Writes real workbooks into a temporary folder and reads them back to check what LibroExcel
 * leaves on disk. The first tests cover the life of the object: open, write to hoja(), then
 * guardar() to replace the earlier file or LiberarObjetosExcel() to drop the work. Later ones open
 * the result with LectorXlsx and look for the logo, title row and page setup, or check the texts
 * and paths the class computes. The program folder and the configuration outlive a single test, so
 * tests that depend on them set them first.
 */
#include "excel/LibroExcel.h"

#include "data/Configuracion.h"

#include "platform/Paths.h"

#include "support/LectorXlsx.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    // A file that cannot be opened reads as empty, so a missing workbook shows as a failed
    // comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LibroExcelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        // The file is closed, and its text flushed, when this object goes out of scope; the tests
        // that read the earlier text depend on that.
        QFile anterior(ruta);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("libro anterior");
    }

    QTemporaryDir carpeta;
    // Must stay declared after carpeta, because members are initialized in that order and the path
    // is taken from it.
    const QString ruta = carpeta.filePath(QStringLiteral("Factura 1532.xlsx"));
};

TEST_F(LibroExcelTest, ElLibroEntraEnLugarDelAnteriorSoloCuandoEstaCompleto)
{
    LibroExcel marco(ruta);
    ASSERT_TRUE(marco.abierto()) << marco.error().toStdString();
    worksheet_write_string(marco.hoja(), 0, 0, "FE-1532", nullptr);

    EXPECT_EQ(leer(ruta), "libro anterior") << "untouched while being written";
    ASSERT_TRUE(marco.guardar()) << marco.error().toStdString();

    EXPECT_TRUE(leer(ruta).startsWith("PK")) << "a zip: the workbook";
    // The saved workbook must be alone in the folder: a working file left behind by guardar()
    // would show up here.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"Factura 1532.xlsx"});
    marco.LiberarObjetosExcel(); // after saving: nothing more to release
    EXPECT_TRUE(leer(ruta).startsWith("PK"));
}

TEST_F(LibroExcelTest, LiberarSinGuardarDejaElAnteriorYNingunParcialUnaYOtraVez)
{
    {
        LibroExcel marco(ruta);
        ASSERT_TRUE(marco.abierto());
        worksheet_write_string(marco.hoja(), 0, 0, "a medias", nullptr);

        marco.LiberarObjetosExcel();
        marco.LiberarObjetosExcel();

        // Once released there is nothing left to save, so guardar() must refuse and leave the
        // earlier file in place.
        EXPECT_FALSE(marco.guardar());
    } // and once more at the end of its life

    EXPECT_EQ(leer(ruta), "libro anterior");
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"Factura 1532.xlsx"});
}

TEST_F(LibroExcelTest, UnaCarpetaQueNoExisteDiceQueNoSePudoGuardar)
{
    LibroExcel marco(carpeta.filePath(QStringLiteral("no/existe/libro.xlsx")));

    // The failure may come up at opening or at saving; either is accepted, as long as error()
    // tells it.
    const bool guardado = marco.abierto() && marco.guardar();

    EXPECT_FALSE(guardado);
    EXPECT_TRUE(marco.error().startsWith(QStringLiteral("No se pudo")))
        << marco.error().toStdString();
}

struct CasoEstablecimiento {
    const char *nombre;
    bool conTelefono2;
    QStringList lineas;
};

class LineasEstablecimiento : public ::testing::TestWithParam<CasoEstablecimiento> {};

TEST_P(LineasEstablecimiento, EnMayusculasConAcentosYElSegundoTelefonoSiSePide)
{
    Configuracion &c = cfg();
    c.cfgNombreEstablecimiento = QStringLiteral("café niño");
    c.cfgNumeroIdentificacion = QStringLiteral("900123456-7 dv");
    c.cfgDireccion = QStringLiteral("calle 10 # 5-20 (esquina)");
    c.cfgTelefono1 = QStringLiteral("604 1234 ext");
    // Set in both cases, so the case with one telephone proves that the argument decides, not an
    // empty setting.
    c.cfgTelefono2 = QStringLiteral("300 111");

    EXPECT_EQ(LibroExcel::lineasEstablecimiento(GetParam().conTelefono2), GetParam().lineas);
}

INSTANTIATE_TEST_SUITE_P(
    LibroExcel, LineasEstablecimiento,
    ::testing::Values(CasoEstablecimiento{"UnTelefono",
                                          false,
                                          {"CAFÉ NIÑO", "NIT: 900123456-7 DV",
                                           "CALLE 10 # 5-20 (ESQUINA)", "TELEFONO: 604 1234 EXT"}},
                      CasoEstablecimiento{"DosTelefonos",
                                          true,
                                          {"CAFÉ NIÑO", "NIT: 900123456-7 DV",
                                           "CALLE 10 # 5-20 (ESQUINA)",
                                           "TELEFONO: 604 1234 EXT - 300 111"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The size of the picture drawn on the sheet, in points (12700 EMU to the point).
std::pair<double, double> tamanoDibujo(const LectorXlsx &libro)
{
    const QString ancho = libro.atributo("xl/drawings/drawing1.xml", "ext", "cx");
    const QString alto = libro.atributo("xl/drawings/drawing1.xml", "ext", "cy");
    return {ancho.toDouble() / 12700, alto.toDouble() / 12700};
}

// Joins the folder and path of LibroExcelTest with a parameter, the resolution in dots per inch.
class LogoTest : public LibroExcelTest, public ::testing::WithParamInterface<int> {};

TEST_P(LogoTest, ElLogoMideCienPorCincuentaPuntosCualquieraSeaSuResolucion)
{
    const int ppp = GetParam();
    platform::Paths::setProgramFolder(carpeta.path());
    ASSERT_TRUE(QDir(carpeta.path()).mkpath("imagenes"));
    // The natural size of 300 by 90 pixels is 300 by 90 points at 72 dots per inch and 72 by 21.6
    // at 300, so neither the resolution nor the proportions may carry over to the 100 by 50 drawn.
    QImage imagen(300, 90, QImage::Format_RGB32);
    imagen.fill(Qt::darkBlue);
    // QImage takes dots per meter and an inch is 0.0254 m, so 72 gives 2835 and 300 gives 11811.
    imagen.setDotsPerMeterX(qRound(ppp / 0.0254));
    imagen.setDotsPerMeterY(qRound(ppp / 0.0254));
    ASSERT_TRUE(imagen.save(carpeta.filePath("imagenes/ico.png")));

    LibroExcel marco(ruta);
    ASSERT_TRUE(marco.logo());
    ASSERT_TRUE(marco.guardar());

    const auto [ancho, alto] = tamanoDibujo(LectorXlsx(ruta));
    // One pixel at 96 dots per inch is 72 / 96 = 0.75 points.
    EXPECT_NEAR(ancho, 100, 0.75) << "within a pixel";
    EXPECT_NEAR(alto, 50, 0.75);
}

INSTANTIATE_TEST_SUITE_P(LibroExcel, LogoTest, ::testing::Values(72, 96, 300));

TEST_F(LibroExcelTest, SinLogoLaHojaQuedaSinImagen)
{
    platform::Paths::setProgramFolder(carpeta.path());
    LibroExcel marco(ruta);

    // The new folder has no imagenes/ico.png, so logo() gives false; that must not stop the save.
    EXPECT_FALSE(marco.logo());
    ASSERT_TRUE(marco.guardar());
    EXPECT_FALSE(LectorXlsx(ruta).tieneParte("xl/drawings/drawing1.xml"));
}

TEST_F(LibroExcelTest, LosDocumentosVanAlProgramaOALaCarpetaDelUsuario)
{
    platform::Paths::setProgramFolder(carpeta.path());
    EXPECT_EQ(LibroExcel::rutaDocumento("Remision 7.xlsx"), carpeta.filePath("Remision 7.xlsx"));

    // A program folder that cannot be written (here: one that does not exist).
    platform::Paths::setProgramFolder(carpeta.filePath("no/existe"));
    EXPECT_EQ(LibroExcel::rutaDocumento("Remision 7.xlsx"),
              QDir(platform::Paths::userDataFolder()).filePath("Remision 7.xlsx"));
}

TEST_F(LibroExcelTest, LaFilaDeTitulosYLaPaginaDelDocumento)
{
    LibroExcel marco(ruta);
    // The row is counted from one, unlike in worksheet_write_string(): 10 fills A10 and B10.
    marco.filaTitulos(10, {{"COD. REF", LXW_ALIGN_LEFT}, {"STANDAR", LXW_ALIGN_RIGHT}}, true,
                      LXW_BORDER_DOUBLE);
    marco.paginaDocumento(10, 10);
    ASSERT_TRUE(marco.guardar());

    const LectorXlsx libro(ruta);
    EXPECT_EQ(libro.celda("A10"), "COD. REF");
    EXPECT_EQ(libro.celda("B10"), "STANDAR");
    const std::string estilos = libro.parte("xl/styles.xml").toStdString();
    EXPECT_THAT(estilos, HasSubstr("<font><b/><i/><sz val=\"9\"/><color theme=\"1\"/>"
                                   "<name val=\"Calibri\"/><family val=\"2\"/>"
                                   "<scheme val=\"minor\"/></font>"));
    EXPECT_THAT(estilos, HasSubstr("<top style=\"double\">"));
    EXPECT_THAT(estilos, HasSubstr("<bottom style=\"double\">"));
    const std::string hoja = libro.parte("xl/worksheets/sheet1.xml").toStdString();
    EXPECT_THAT(hoja, HasSubstr("<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" "
                                "bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"));
    EXPECT_THAT(hoja, HasSubstr("paperSize=\"10\" orientation=\"portrait\""));
    // The ampersands are escaped in the XML. In the header code, R puts the text at the right, P
    // is the page number and N the number of pages.
    EXPECT_THAT(hoja, HasSubstr("<oddHeader>&amp;RPagina &amp;P/&amp;N</oddHeader>"));
    // A range with rows and no columns, $1:$10, is how a workbook names the rows repeated on each
    // printed page.
    EXPECT_THAT(libro.parte("xl/workbook.xml").toStdString(), HasSubstr("!$1:$10</definedName>"));
}

} // namespace
