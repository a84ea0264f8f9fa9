/*
 * Checks how an xlsx workbook is read: its texts, numbers and dates, the faults that make it be
 * refused, and the way an exported table comes back. For books built by hand, libroMinimo gives
 * the parts as a map keyed by path, a test may change or remove some, escribirZip puts them on
 * disk and LibroXlsx::abrir reads them. Cells are then asked for by row and column, both counted
 * from 1. Other tests go through modExcel::ImportarTablaExcel, which makes a Recordset of the
 * sheet with the titles of row 7 as its fields.
 */
#include "excel/LibroXlsx.h"

#include "GrillaFija.h"

#include "excel/modExcel.h"

#include "data/Avance.h"
#include "data/Recordset.h"

#include "support/PruebaConBase.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <zip.h>

namespace {

// Writes a zip whose parts are given as texts: workbooks the way other programs write them.
bool escribirZip(const QString &ruta, const QMap<QString, QByteArray> &partes)
{
    // ZIP_TRUNCATE drops whatever a file of that name held before, so the archive has just the
    // given parts.
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) {
        return false;
    }
    QList<QByteArray> datos; // libzip reads the buffers when the zip is closed
    for (auto it = partes.cbegin(); it != partes.cend(); ++it) {
        // The list holds a reference to the bytes of the part until the zip is closed. When the
        // list grows it moves the QByteArray handles and not the bytes they point to, so the
        // pointers already given to libzip stay valid.
        datos << it.value();
        zip_source_t *s =
            zip_source_buffer(z, datos.last().constData(), zip_uint64_t(datos.last().size()), 0);
        // libzip takes over the source only when zip_file_add succeeds, so after a failure it has
        // to be freed here. Freeing a null source does nothing, which lets one branch serve both
        // failures.
        if (!s || zip_file_add(z, it.key().toUtf8().constData(), s, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(s);
            // Drops the archive without writing it, where zip_close would try to store the parts
            // added so far.
            zip_discard(z);
            return false;
        }
    }
    // The file is written here and not by zip_file_add, so an error in writing shows up in this
    // result.
    return zip_close(z) == 0;
}

// A workbook whose only sheet is "worksheets/datos.xml", with the given sheet data and shared
// strings, in the strict relationship namespace when asked, and the given cell styles.
QMap<QString, QByteArray> libroMinimo(const QByteArray &filas, const QByteArray &compartidas,
                                      bool estricto = false, const QByteArray &estilos = {})
{
    // Only the namespace bound to the r prefix depends on estricto. A reader that looks for r:id
    // under just one of the two names finds no sheet in the other kind of book.
    const QByteArray nsRel =
        estricto ? "http://purl.oclc.org/ooxml/officeDocument/relationships"
                 : "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QMap<QString, QByteArray> p;
    p[QStringLiteral("[Content_Types].xml")] = "<?xml version=\"1.0\"?><Types/>";
    p[QStringLiteral("xl/workbook.xml")] =
        "<?xml version=\"1.0\"?><workbook xmlns=\"x\" xmlns:r=\"" + nsRel +
        "\"><sheets><sheet name=\"Precios\" sheetId=\"7\" r:id=\"rIdHoja\"/>"
        "<sheet name=\"Otra\" sheetId=\"8\" r:id=\"rIdOtra\"/></sheets></workbook>";
    // The relationships come in another order than the sheets, and the part names are not the
    // usual ones. The first sheet is found by going from the first sheet element, Precios, through
    // rIdHoja to worksheets/datos.xml, and not by position or by file name. The target of the
    // shared strings starts at the root of the package, while the others are relative to xl/.
    p[QStringLiteral("xl/_rels/workbook.xml.rels")] =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"r\">"
        "<Relationship Id=\"rIdOtra\" Type=\"t/worksheet\" Target=\"worksheets/otra.xml\"/>"
        "<Relationship Id=\"rIdCad\" Type=\"http://x/sharedStrings\" Target=\"/xl/cadenas.xml\"/>"
        "<Relationship Id=\"rIdHoja\" Type=\"t/worksheet\" Target=\"worksheets/datos.xml\"/>"
        "<Relationship Id=\"rIdEst\" Type=\"http://x/styles\" Target=\"estilos.xml\"/>"
        "</Relationships>";
    // Without styles the part is left out but its relationship stays, so the tests that pass none
    // also expect a book to open when its styles part is missing.
    if (!estilos.isEmpty()) {
        p[QStringLiteral("xl/estilos.xml")] =
            "<?xml version=\"1.0\"?><styleSheet>" + estilos + "</styleSheet>";
    }
    p[QStringLiteral("xl/cadenas.xml")] = "<?xml version=\"1.0\"?><sst>" + compartidas + "</sst>";
    p[QStringLiteral("xl/worksheets/datos.xml")] =
        "<?xml version=\"1.0\"?><worksheet><sheetData>" + filas + "</sheetData></worksheet>";
    // The 99 gives away a reader that takes the wrong sheet: a test whose first sheet has no A1
    // expects an empty text there.
    p[QStringLiteral("xl/worksheets/otra.xml")] =
        "<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>99</v></c>"
        "</row></sheetData></worksheet>";
    return p;
}

// Adds a temporary folder to the database fixture. GoogleTest makes a new fixture for each test,
// so tests may use the same file names without meeting, and the folder goes with its files when
// the fixture is destroyed.
class LibroXlsxTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a folder to write in.
        ASSERT_TRUE(carpeta.isValid());
    }
    QString ruta(const QString &nombre) const { return carpeta.filePath(nombre); }

    QTemporaryDir carpeta;
};

TEST_F(LibroXlsxTest, LeeLaPrimeraHojaConTextosCompartidosEnLineaYNumerosSinLocale)
{
    // The second text is split in runs that must be joined, "Nombre " and "Producto", while the
    // phonetic text in rPh is left out. The third keeps its outer spaces, and its _x000D_ is the
    // escape for a carriage return, which has to come back as that one character.
    const QByteArray compartidas =
        "<si><t>CodigoAB</t></si>"
        "<si><r><t>Nombre </t></r><r><rPr/><t>Producto</t></r><rPh><t>ignorar</t></rPh></si>"
        "<si><t xml:space=\"preserve\">  Línea_x000D_Dos  </t></si>";
    // The last row has no number and follows row 8, so it is row 9. Its empty fourth cell still
    // takes column D, which puts the inline text "ab" in E9; a reader that skipped empty cells
    // would place it in D9.
    const QByteArray filas =
        "<row r=\"7\"><c r=\"A7\" t=\"s\"><v>0</v></c><c r=\"B7\" t=\"s\"><v>1</v></c></row>"
        "<row r=\"8\"><c r=\"A8\" t=\"inlineStr\"><is><t>0012</t></is></c>"
        "<c r=\"B8\" t=\"s\"><v>2</v></c><c r=\"C8\"><v>1500.5</v></c>"
        "<c r=\"D8\"><v>1.5E3</v></c><c r=\"E8\" t=\"b\"><v>1</v></c></row>"
        // no r attributes: cells follow one another from column A, rows from the last one
        "<row><c><v>12</v></c><c t=\"str\"><f>A9&amp;\"x\"</f><v>12x</v></c>"
        "<c><v>-0.25</v></c><c/><c t=\"inlineStr\"><is><r><t>a</t></r><r><t>b</t></r></is></c>"
        "</row>";
    ASSERT_TRUE(escribirZip(ruta(QStringLiteral("otro.xlsx")), libroMinimo(filas, compartidas)));
    LibroXlsx libro;

    ASSERT_TRUE(libro.abrir(ruta(QStringLiteral("otro.xlsx")))) << libro.error().toStdString();

    EXPECT_EQ(libro.celda(7, 1), QStringLiteral("CodigoAB"));
    EXPECT_EQ(libro.celda(7, 2), QStringLiteral("Nombre Producto"));
    EXPECT_EQ(libro.celda(8, 1), QStringLiteral("0012"));
    EXPECT_EQ(libro.celda(8, 2), QStringLiteral("  Línea\rDos  "));
    EXPECT_EQ(libro.celda(8, 3), QStringLiteral("1500.5"));
    // The stored 1.5E3 is read as a number and written out again in plain form, so whoever uses
    // the text does not meet an exponent.
    EXPECT_EQ(libro.celda(8, 4), QStringLiteral("1500"));
    EXPECT_EQ(libro.celda(8, 5), QStringLiteral("TRUE"));
    EXPECT_EQ(libro.celda(9, 1), QStringLiteral("12"));
    EXPECT_EQ(libro.celda(9, 2), QStringLiteral("12x"));
    EXPECT_EQ(libro.celda(9, 3), QStringLiteral("-0.25"));
    EXPECT_EQ(libro.celda(9, 4), QString());
    EXPECT_EQ(libro.celda(9, 5), QStringLiteral("ab"));
    EXPECT_EQ(libro.celda(1, 1), QString()); // the second sheet's A1 is not read
    EXPECT_EQ(libro.ultimaFila(), 9);
}

// A cell is a date because of its style and not of its value, so the same 45366 appears under
// several styles. The s attribute is a position in cellXfs counted from 0, and the numFmtId found
// there is either a built-in one, as 14, or one defined in numFmts: s="2" leads to 164 and so to
// dd/mm/yyyy hh:mm.
TEST_F(LibroXlsxTest, LasCeldasConFormatoDeFechaSeLeenComoFechas)
{
    // Styles 1 to 5: the spreadsheet's own short date (14), a day with its time, an amount, a
    // date of another program with its locale and escapes, and a time alone.
    const QByteArray estilos =
        "<numFmts count=\"4\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy hh:mm\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"#,##0.00_);[Red]\\(#,##0.00\\)\"/>"
        "<numFmt numFmtId=\"166\" formatCode=\"[$-409]d\\-mmm\\-yy;@\"/>"
        "<numFmt numFmtId=\"167\" formatCode=\"&quot;Día &quot;0\"/></numFmts>"
        "<cellXfs count=\"6\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
        "<xf numFmtId=\"165\"/><xf numFmtId=\"166\"/><xf numFmtId=\"167\"/></cellXfs>";
    // The whole part of a value counts days and the fraction is a part of a day: 0.4375 x 24 =
    // 10.5 hours, so B2 is 10:30. G2 lies before day 60, the 29 February 1900 that this system
    // counts although it did not exist. Below it the days run from 1899-12-31, which makes 59 the
    // 28 February; above it they run from 1899-12-30.
    const QByteArray filas = "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>45366</v></c>"
                             "<c r=\"B2\" s=\"2\"><v>45366.4375</v></c>"
                             "<c r=\"C2\" s=\"3\"><v>45366</v></c>"
                             "<c r=\"D2\" s=\"4\"><v>31121</v></c>"
                             "<c r=\"E2\" s=\"5\"><v>45366</v></c>"
                             "<c r=\"F2\"><v>45366</v></c>"
                             "<c r=\"G2\" s=\"1\"><v>59</v></c></row>";
    ASSERT_TRUE(
        escribirZip(ruta(QStringLiteral("fechas.xlsx")), libroMinimo(filas, "", false, estilos)));
    LibroXlsx libro;

    ASSERT_TRUE(libro.abrir(ruta(QStringLiteral("fechas.xlsx")))) << libro.error().toStdString();

    // Columns 3 and 5 have formats with a letter d that stands for no day: in [Red] it belongs to
    // a colour, and in the quoted word it is literal text. They must stay numbers, like column 6,
    // which names no style.
    const struct {
        int columna;
        const char *texto;
        bool fecha;
    } casos[] = {{1, "2024-03-15", true}, {2, "2024-03-15 10:30:00", true}, {3, "45366", false},
                 {4, "1985-03-15", true}, {5, "45366", false} /* "Día " */, {6, "45366", false},
                 {7, "1900-02-28", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.columna);
        EXPECT_EQ(libro.celda(2, c.columna), QString::fromUtf8(c.texto));
        EXPECT_EQ(libro.esFecha(2, c.columna), c.fecha);
        // In these cases a date is not a number as well, so a caller that asks esNumero does not
        // take the serial of a day for an amount.
        EXPECT_EQ(libro.esNumero(2, c.columna), !c.fecha);
    }
    // A workbook of the 1904 system counts its days from 1904-01-01.
    QMap<QString, QByteArray> partes = libroMinimo(filas, "", false, estilos);
    // The same serial falls 1462 days later in this system, so 45366 goes from 2024-03-15 to
    // 2028-03-16. The element has to be put in the workbook part because the setting holds for the
    // whole book.
    partes[QStringLiteral("xl/workbook.xml")].replace("<sheets>",
                                                      "<workbookPr date1904=\"1\"/><sheets>");
    ASSERT_TRUE(escribirZip(ruta(QStringLiteral("1904.xlsx")), partes));
    // The object that read the first book is used again, so abrir must replace both its cells and
    // its date system.
    ASSERT_TRUE(libro.abrir(ruta(QStringLiteral("1904.xlsx")))) << libro.error().toStdString();
    EXPECT_EQ(libro.celda(2, 1), QStringLiteral("2028-03-16"));
}

TEST_F(LibroXlsxTest, LibroConElEspacioDeNombresEstrictoTambienSeLee)
{
    // The sheet is named through an r:id in the strict namespace. If that attribute were not
    // recognised the first sheet could not be found, and abrir would fail before reaching C2.
    ASSERT_TRUE(escribirZip(ruta(QStringLiteral("estricto.xlsx")),
                            libroMinimo("<row r=\"2\"><c r=\"C2\"><v>7</v></c></row>", "", true)));
    LibroXlsx libro;

    ASSERT_TRUE(libro.abrir(ruta(QStringLiteral("estricto.xlsx"))));

    EXPECT_EQ(libro.celda(2, 3), QStringLiteral("7"));
}

TEST_F(LibroXlsxTest, ArchivosQueNoSonLibrosSeRechazanDiciendoPorQue)
{
    // The extension is right but the content is plain text, so the refusal must come from the
    // content.
    QFile texto(ruta(QStringLiteral("texto.xlsx")));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("CodigoAB;Nombre\n12;PAN\n");
    texto.close();
    // The workbook and its relationships still name the sheet and only the part is gone. The
    // failure therefore comes on reading the sheet and not on looking for it.
    QMap<QString, QByteArray> sinHoja = libroMinimo("", "");
    sinHoja.remove(QStringLiteral("xl/worksheets/datos.xml"));
    ASSERT_TRUE(escribirZip(ruta(QStringLiteral("sinhoja.xlsx")), sinHoja));
    // The cell asks for shared text 5 while the book has one, whose position is 0.
    ASSERT_TRUE(escribirZip(
        ruta(QStringLiteral("danado.xlsx")),
        libroMinimo("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>", "<si><t>a</t></si>")));
    struct Caso {
        QString archivo;
        // Only the start of the message is compared, so the test does not depend on the details
        // that may follow it.
        QString comienzo;
    };
    const QList<Caso> casos = {
        {QStringLiteral("no-existe.xlsx"), QStringLiteral("No existe el archivo")},
        {QStringLiteral("texto.xlsx"), QStringLiteral("El archivo no es un libro de Excel")},
        {QStringLiteral("sinhoja.xlsx"), QStringLiteral("No se pudo leer la primera hoja")},
        {QStringLiteral("danado.xlsx"), QStringLiteral("La hoja nombra un texto")},
    };
    for (const Caso &c : casos) {
        LibroXlsx libro;

        EXPECT_FALSE(libro.abrir(ruta(c.archivo))) << c.archivo.toStdString();

        EXPECT_TRUE(libro.error().startsWith(c.comienzo)) << libro.error().toStdString();
        // The import must report the same failure through the Recordset, with the very text abrir
        // left in error(), so a caller of either one sees the same reason.
        const Recordset rs = modExcel::ImportarTablaExcel(ruta(c.archivo), nullptr);
        EXPECT_FALSE(rs.ok());
        EXPECT_EQ(rs.errorText(), libro.error());
    }
}

TEST_F(LibroXlsxTest, UnaHojaDanadaNoDejaNingunaCelda)
{
    // Each sheet has good cells before its fault: a reading that fails keeps none of them.
    const QByteArray buenas =
        "<row r=\"1\"><c r=\"A1\"><v>7</v></c><c r=\"B1\" t=\"s\"><v>0</v></c>"
        "</row>";
    // The loop runs from 0 to 16384 inclusive, which gives 16385 cells, one more than the 16384
    // columns up to XFD. They carry no address, so the limit has to be checked while counting and
    // not just when an address is read.
    const QByteArray muchas = [] {
        QByteArray fila = "<row r=\"2\">";
        for (int i = 0; i <= 16384; ++i) {
            fila += "<c><v>1</v></c>";
        }
        return fila + "</row>";
    }();
    struct Caso {
        const char *nombre;
        QByteArray filas;
        QString error;
    };
    // An address needs its letters before its digits, so 2B is refused. Rows go from 1 to 1048576,
    // and the limit also holds for a row without a number: after row 1048576 it would be 1048577
    // and gets the same error as one that says so.
    const Caso casos[] = {
        {"DireccionInvalida", buenas + "<row r=\"2\"><c r=\"2B\"><v>1</v></c></row>",
         QStringLiteral("La hoja tiene una celda sin dirección válida: 2B")},
        {"TextoQueNoEsta", buenas + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>9</v></c></row>",
         QStringLiteral("La hoja nombra un texto que el libro no tiene")},
        {"FilaMasAllaDeLaUltima", buenas + "<row r=\"1048577\"><c><v>1</v></c></row>",
         QStringLiteral("La hoja tiene una fila sin número válido: 1048577")},
        {"FilaCero", buenas + "<row r=\"0\"><c><v>1</v></c></row>",
         QStringLiteral("La hoja tiene una fila sin número válido: 0")},
        {"FilaSinNumeroTrasLaUltima",
         buenas + "<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>1</v></c></row>",
         QStringLiteral("La hoja tiene una fila sin número válido: 1048577")},
        {"ColumnaMasAllaDeLaUltima", buenas + muchas,
         QStringLiteral("La hoja tiene una celda más allá de la columna XFD en la fila 2")},
    };
    for (const Caso &c : casos) {
        const QString archivo = ruta(QString::fromLatin1(c.nombre) + QStringLiteral(".xlsx"));
        ASSERT_TRUE(escribirZip(archivo, libroMinimo(c.filas, "<si><t>a</t></si>")));
        LibroXlsx libro;

        EXPECT_FALSE(libro.abrir(archivo)) << c.nombre;

        EXPECT_EQ(libro.error(), c.error) << c.nombre;
        // A last row of 0 means that the sheet has no cells. The two cells checked next are the
        // good ones, a number and a shared text, which were already read when the fault came up.
        EXPECT_EQ(libro.ultimaFila(), 0) << c.nombre;
        EXPECT_EQ(libro.celda(1, 1), QString()) << c.nombre;
        EXPECT_EQ(libro.celda(1, 2), QString()) << c.nombre;
    }
}

TEST_F(LibroXlsxTest, UnaCeldaRepetidaQuedaComoLaUltimaEntera)
{
    // The second cell of an address takes its place whole: a text is never read as the number or
    // the date the first one was (a price list would read "TRUE" as a price of 0).
    const QByteArray estilos = "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>";
    // The second cells change the kind as well as the text: A1 goes from number to boolean, and B1
    // from date to inline text. Replacing the text alone would leave A1 marked as a number and B1
    // as a date.
    const QByteArray filas = "<row r=\"1\"><c r=\"A1\"><v>1500</v></c><c r=\"A1\" t=\"b\">"
                             "<v>1</v></c><c r=\"B1\" s=\"1\"><v>45366</v></c>"
                             "<c r=\"B1\" t=\"inlineStr\"><is><t>xy</t></is></c></row>";
    ASSERT_TRUE(
        escribirZip(ruta(QStringLiteral("repetida.xlsx")), libroMinimo(filas, "", false, estilos)));
    LibroXlsx libro;

    ASSERT_TRUE(libro.abrir(ruta(QStringLiteral("repetida.xlsx")))) << libro.error().toStdString();

    EXPECT_EQ(libro.celda(1, 1), QStringLiteral("TRUE"));
    EXPECT_FALSE(libro.esNumero(1, 1));
    EXPECT_EQ(libro.celda(1, 2), QStringLiteral("xy"));
    EXPECT_FALSE(libro.esFecha(1, 2));
    EXPECT_FALSE(libro.esNumero(1, 2));
}

TEST_F(LibroXlsxTest, UnaRelacionQueSubeMasAllaDeLaRaizNoNombraNingunaParte)
{
    QMap<QString, QByteArray> partes = libroMinimo("<row r=\"1\"><c><v>1</v></c></row>", "");
    // The target is resolved from xl/, so the first ../ reaches the root of the package and the
    // next two go above it. Such a relationship counts as absent, and the book is reported as
    // having no sheets instead of one that cannot be read.
    partes[QStringLiteral("xl/_rels/workbook.xml.rels")] =
        "<Relationships><Relationship Id=\"rIdHoja\" Type=\"t/worksheet\" "
        "Target=\"../../../worksheets/datos.xml\"/></Relationships>";
    ASSERT_TRUE(escribirZip(ruta(QStringLiteral("fuera.xlsx")), partes));
    LibroXlsx libro;

    EXPECT_FALSE(libro.abrir(ruta(QStringLiteral("fuera.xlsx"))));

    EXPECT_EQ(libro.error(),
              QStringLiteral("El libro no tiene hojas: ") + ruta(QStringLiteral("fuera.xlsx")));
}

TEST_F(LibroXlsxTest, LaTablaExportadaVuelveConSusTitulosYSusFilasHastaLaPrimeraVacia)
{
    // The third data row has a price and a note but neither of its first two cells, and a complete
    // row comes after it. That last row shows that the reading stops at the gap and does not just
    // skip it.
    GrillaFija grilla(
        {{QStringLiteral("CodigoAB"), QStringLiteral("Nombre Producto"), QStringLiteral("Precio"),
          QStringLiteral("Notas")},
         {QStringLiteral("0012"), QStringLiteral(" PAN "), QStringLiteral("1.500,50"),
          QStringLiteral("a=b")},
         {QStringLiteral("12"), QStringLiteral("CAFE"), QStringLiteral("2.000,00"), QString()},
         {QString(), QString(), QStringLiteral("9"), QStringLiteral("después")},
         {QStringLiteral("13"), QStringLiteral("TE"), QStringLiteral("1"), QString()}});
    QString destino = ruta(QStringLiteral("tabla.xlsx"));
    QString titulo = QStringLiteral("Lista de Precios");
    ASSERT_TRUE(modExcel::ExportarTablaExcel(destino, grilla, titulo, nullptr, {0}));
    Avance barra;

    Recordset rs = modExcel::ImportarTablaExcel(destino, &barra);

    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    ASSERT_EQ(rs.FieldCount(), 4);
    // Fields are counted from 0, unlike the columns of LibroXlsx, so 1 is the second title.
    EXPECT_EQ(rs.FieldName(1), QStringLiteral("Nombre Producto"));
    ASSERT_EQ(rs.RecordCount(), 2); // the row with both first cells empty ends the data
    rs.MoveFirst();
    // The name is given in lower case on purpose: fields are found whatever the case of their
    // letters.
    EXPECT_EQ(rs.texto(QStringLiteral("codigoab")), QStringLiteral("0012"));
    EXPECT_EQ(rs.texto(QStringLiteral("Nombre Producto")), QStringLiteral("PAN"));
    // In the grid the dot groups thousands and the comma marks decimals. The amount travels as a
    // number, so 1.500,50 comes back as 1500.5, without grouping or a final zero.
    EXPECT_EQ(rs.texto(QStringLiteral("Precio")), QStringLiteral("1500.5"));
    EXPECT_EQ(rs.texto(QStringLiteral("Notas")), QStringLiteral("a=b"));
    rs.MoveNext();
    EXPECT_EQ(rs.texto(QStringLiteral("CodigoAB")), QStringLiteral("12"));
    EXPECT_EQ(rs.texto(QStringLiteral("Precio")), QStringLiteral("2000"));
    // The bar counts the rows that became records, two here, and not the four data rows of the
    // grid.
    EXPECT_EQ(barra.maximo(), 2);
    EXPECT_EQ(barra.valor(), 2);
}

TEST_F(LibroXlsxTest, LasFechasExportadasVuelvenComoFechas)
{
    GrillaFija grilla({{QStringLiteral("Producto"), QStringLiteral("Dia"), QStringLiteral("Hora")},
                       {QStringLiteral("PAN"), QStringLiteral("15/03/2024"),
                        QStringLiteral("15/03/2024 10:30")}});
    QString destino = ruta(QStringLiteral("fechas.xlsx"));
    QString titulo = QStringLiteral("Ventas");
    ASSERT_TRUE(modExcel::ExportarTablaExcel(destino, grilla, titulo, nullptr));

    Recordset rs = modExcel::ImportarTablaExcel(destino, nullptr);

    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.MoveFirst();
    // A date cell without a time gives a QDate and one with a time a QDateTime, so the import
    // keeps the difference that the two texts of the grid had.
    EXPECT_EQ(rs.Fields(QStringLiteral("Dia")), QVariant(QDate(2024, 3, 15)));
    EXPECT_EQ(rs.Fields(QStringLiteral("Hora")),
              QVariant(QDateTime(QDate(2024, 3, 15), QTime(10, 30))));
}

TEST_F(LibroXlsxTest, DosTitulosIgualesYUnaHojaSinFilasDeDatos)
{
    // The two titles differ only in case, and since field names ignore case they would be one
    // field. The first book has them side by side and must be refused; the second leaves B7 empty
    // between them, so the repeated one is never reached.
    const QByteArray compartidas = "<si><t>Precio</t></si><si><t>PRECIO</t></si>";
    ASSERT_TRUE(escribirZip(ruta(QStringLiteral("doble.xlsx")),
                            libroMinimo("<row r=\"7\"><c r=\"A7\" t=\"s\"><v>0</v></c>"
                                        "<c r=\"B7\" t=\"s\"><v>1</v></c></row>",
                                        compartidas)));
    ASSERT_TRUE(escribirZip(ruta(QStringLiteral("titulos.xlsx")),
                            libroMinimo("<row r=\"7\"><c r=\"A7\" t=\"s\"><v>0</v></c>"
                                        "<c r=\"C7\" t=\"s\"><v>1</v></c></row>",
                                        compartidas)));

    const Recordset doble =
        modExcel::ImportarTablaExcel(ruta(QStringLiteral("doble.xlsx")), nullptr);
    const Recordset titulos =
        modExcel::ImportarTablaExcel(ruta(QStringLiteral("titulos.xlsx")), nullptr);

    EXPECT_FALSE(doble.ok());
    EXPECT_EQ(doble.errorText(), QStringLiteral("El libro tiene dos columnas llamadas PRECIO"));
    // Titles without data are a valid table with no records, not an error.
    ASSERT_TRUE(titulos.ok());
    EXPECT_EQ(titulos.FieldCount(), 1); // the empty title B7 ends the fields
    EXPECT_EQ(titulos.RecordCount(), 0);
}

} // namespace
