/*
 * Each test starts from the same three products, writes a price-list workbook into a temporary
 * folder and reads it back through the import or through LibreOffice. The product table is
 * flattened to text before and after an import, so one comparison shows whether prices, names or
 * categories moved. The counters, the reasons for omitted rows and the closing message are checked
 * next to it. Workbooks with chosen cells are built by a helper that uses the general table
 * exporter, which puts the headings in row 7 and the first data row in row 8.
 */
#include "catalogue/ListaPreciosExcel.h"

#include "catalogue/PruebaCatalogo.h"
#include "excel/GrillaFija.h"
#include "excel/modExcel.h"

#include "data/Avance.h"

#include "support/LibreOffice.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The price list exported to a workbook and read back into the products.
class ListaPreciosExcelTest : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        cfg().cfgDigitosSubCategoriaInv = 1;
        // A class for the short codes, so that loading them finds their class.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PUAB (Codigo, Nombre, Img) VALUES ('12', "
                                       "'PRUEBAS', 0)"),
                  1);
        // The codes "0012" and "12" are the same number but different products. Keeping both in
        // the catalogue makes any step that turns a code into a number show up as a mixed-up row.
        Producto pan("0012", "PAN", "PANADERIA", 1500);
        pan.precios = {1400, 1300, 0};
        // The half peso here and the 24000.25 below let the tests see whether decimals survive the
        // trip through the workbook.
        Producto cafe("12", "CAFE", "BEBIDAS", 2500.5);
        Producto bandeja("10010001", "BANDEJA", "PLATOS", 25000);
        bandeja.precios = {24000.25, 0, 21000};
        bandeja.barras = QStringLiteral("7701234");
        for (const Producto &p : {pan, cafe, bandeja}) {
            producto(p);
            // The stock item carries the product's code and name, so catalogo() can show whether a
            // rename reached both tables.
            insumo(p.codigo, p.nombre, {}, true);
        }
    }

    QString ruta(const QString &nombre) const { return carpeta.filePath(nombre); }

    // Every product with the columns an import may touch, and the names of their stock items.
    static QStringList catalogo()
    {
        // Each row becomes one string joined with bars, and a Null column becomes an empty piece.
        // The left join keeps products without a stock item, such as the placeholder "0". Codes
        // sort as text, so "10010077" comes before "12".
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT P.CodigoAB, P.NombreProducto, P.Categoria, P.Negocio, P.PrecioUnidad, "
            "P.Precio1, P.Precio2, P.Precio3, P.CodigoBarras, I.Nombre AS Insumo FROM PRODUCTOS "
            "AS P LEFT JOIN INSUMOS AS I ON I.Codigo = P.CodigoAB ORDER BY P.CodigoAB");
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList c;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                c << rs.Fields(i).toString();
            }
            r << c.join('|');
        }
        return r;
    }

    // A price-list workbook with the given data rows; the cells of the listed columns stay text.
    QString libro(const QString &nombre, const QList<QStringList> &datos,
                  const QList<int> &texto = {0, 1, 2, 3, 4, 5, 6, 7})
    {
        // The import looks for these headings by name, and the rows in datos must follow the same
        // column order. The first of them lands in row 8, so the fourth is reported as "Fila 11".
        QList<QStringList> filas = {{"CodigoAB", "Nombre Producto", "Precio", "Categoria",
                                     "Negocio", "Precio 1", "Precio 2", "Precio 3"}};
        filas << datos;
        GrillaFija grilla(filas);
        QString destino = ruta(nombre);
        QString titulo = QStringLiteral("Lista de Precios");
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a QString.
        EXPECT_TRUE(modExcel::ExportarTablaExcel(destino, grilla, titulo, nullptr, texto));
        return destino;
    }

    // The folder is deleted with the fixture, and each test has its own fixture, so equal file
    // names in different tests do not meet.
    QTemporaryDir carpeta;
};

TEST_F(ListaPreciosExcelTest, LaListaExportadaEImportadaSinCambiosDejaCadaProductoComoEstaba)
{
    // Taken before the export, so the comparison covers the whole round trip and not just the
    // import.
    const QStringList antes = catalogo();
    QString destino = ruta("precios.xlsx");
    ASSERT_TRUE(ListaPreciosExcel::ExportarListaPrecios(destino, nullptr));
    dialogos->expectMessage(Kind::Plain);
    Avance barra;

    const ListaPreciosExcel::Resultado r = ListaPreciosExcel::ImportarListaPrecios(destino, &barra);

    EXPECT_EQ(catalogo(), antes);
    EXPECT_EQ(r.filas, 3) << "the placeholder row is not exported";
    EXPECT_EQ(r.creados, 0);
    // A row that matches its product still counts as updated; the counter tells how many rows were
    // accepted, not how many values changed.
    EXPECT_EQ(r.actualizados, 3);
    EXPECT_EQ(r.omitidos, 0);
    EXPECT_EQ(dialogos->shown().last().text,
              QStringLiteral("Importacion terminada\nProductos creados: 0\nProductos "
                             "actualizados: 3\nFilas omitidas: 0"));
    EXPECT_EQ(dialogos->shown().last().title, QStringLiteral("El Rincon"));
    // The bar's maximum is the number of data rows, without the headings, and the import must
    // leave it full.
    EXPECT_EQ(barra.maximo(), 3);
    EXPECT_EQ(barra.valor(), 3);
}

TEST_F(ListaPreciosExcelTest, ElLibroExportadoAbreEnLibreOfficeConLosCodigosComoTexto)
{
    QString destino = ruta("precios.xlsx");
    ASSERT_TRUE(ListaPreciosExcel::ExportarListaPrecios(destino, nullptr));

    const std::optional<QStringList> abierto = csvDeLibreOffice(destino);

    // An empty result means LibreOffice is not installed, which skips the test instead of failing
    // it.
    if (!abierto) {
        GTEST_SKIP() << "libreoffice is not installed (scripts/install-deps.sh installs "
                        "libreoffice-calc-nogui): the workbook was not opened in LibreOffice";
    }
    const QStringList &lineas = *abierto;
    // Seven rows up to the headings plus three products make ten. The check stops the test before
    // the at() calls below could go past the end of the list.
    ASSERT_GE(lineas.size(), 10);
    EXPECT_EQ(lineas.at(0).section(',', 0, 0), QStringLiteral("EL RINCON"));
    EXPECT_EQ(lineas.at(5).section(',', 0, 0), QStringLiteral("LISTA DE PRECIOS"));
    EXPECT_EQ(lineas.at(6).trimmed(), QStringLiteral("CODIGOAB,Nombre Producto,Precio,CATEGORIA,"
                                                     "NEGOCIO,Precio 1,Precio 2,Precio 3"));
    QStringList datos = lineas.mid(7);
    // Sorting makes the comparison independent of the export order. It is a text sort, so "0012"
    // comes first and "12" last; a code saved as a number would have opened as 12 instead of 0012.
    datos.sort();
    EXPECT_THAT(datos, ElementsAre("0012,PAN,1500,PANADERIA,COCINA,1400,1300,0",
                                   "10010001,BANDEJA,25000,PLATOS,COCINA,24000.25,0,21000",
                                   "12,CAFE,2500.5,BEBIDAS,COCINA,0,0,0"));
}

// Eight rows, each with a different outcome, go through one import, which shows that an omitted
// row does not stop those after it. In the first, "1.500,50" is read as 1500.5 and "26000.5" as
// 26000.5, while the empty Precio 3 leaves the stored 21000 alone.
TEST_F(ListaPreciosExcelTest, CadaFilaCreaActualizaUOmiteSegunSuCodigoNombreYCategoria)
{
    const QString destino =
        libro("filas.xlsx",
              {
                  // existing, empty name: the name stays; a price in the point notation
                  {"10010001", "", "26000.5", "platos", "cocina", "1.500,50", "abc", ""},
                  // a code with leading zeros is its own product, not "12"
                  {"0012", "PAN ARTESANAL", "1800", "PANADERIA", "HORNO", "", "", ""},
                  // new with a name and a category; prices in the program's notation
                  {"10010077", "LIMONADA", "$ 3.500", "BEBIDAS", "BAR", "3.000,00", "", "2800"},
                  // new without a category, unknown without a name, a code that is no number
                  {"10010078", "MALTA", "3000", "", "BAR", "", "", ""},
                  {"10010079", "", "3000", "BEBIDAS", "BAR", "", "", ""},
                  {"AB12", "TE", "1000", "BEBIDAS", "BAR", "", "", ""},
                  // existing without a category: not written
                  {"12", "CAFE TINTO", "9999", "", "BAR", "", "", ""},
                  // a NEW code with leading zeros would be stored as the number 99: refused
                  {"0099", "AREPA", "2000", "BEBIDAS", "BAR", "", "", ""},
              });
    dialogos->expectMessage(Kind::Plain);

    const ListaPreciosExcel::Resultado r =
        ListaPreciosExcel::ImportarListaPrecios(destino, nullptr);

    // The three counters share out all the rows: 1 created, 2 updated and 5 omitted make 8.
    EXPECT_EQ(r.creados, 1);
    EXPECT_EQ(r.actualizados, 2);
    EXPECT_EQ(r.omitidos, 5);
    // Reasons come in sheet order with the row number of the workbook. The three accepted rows are
    // 8 to 10, so the first omitted one is 11.
    EXPECT_THAT(r.motivos, ElementsAre("Fila 11: el producto nuevo 10010078 no tiene categoría",
                                       "Fila 12: el producto nuevo 10010079 no tiene nombre",
                                       "Fila 13: el código \"AB12\" no es un número",
                                       "Fila 14: el producto 12 no tiene categoría",
                                       "Fila 15: el código nuevo 0099 empieza por 0"));
    // The message repeats the same reasons after the counters, one per line.
    EXPECT_TRUE(dialogos->shown().last().text.endsWith(
        "Filas omitidas: 5\nFila 11: el producto nuevo 10010078 no tiene categoría\n"
        "Fila 12: el producto nuevo 10010079 no tiene nombre\nFila 13: el código \"AB12\" no "
        "es un número\nFila 14: el producto 12 no tiene categoría\nFila 15: el código nuevo "
        "0099 empieza por 0"));
    // The new name of 0012 also reaches its stock item, and 10010077 gets a stock item of its own.
    // Empty price cells keep 1400 and 1300 on the existing 0012 but give 0 on the new product.
    // Product 12 keeps even its name, since nothing of an omitted row is written.
    EXPECT_THAT(catalogo(),
                ElementsAre("0|*|NN||0|0|0|0||",
                            "0012|PAN ARTESANAL|PANADERIA|HORNO|1800|1400|1300|0||PAN ARTESANAL",
                            "10010001|BANDEJA|PLATOS|COCINA|26000.5|1500.5|0|21000|7701234|BANDEJA",
                            "10010077|LIMONADA|BEBIDAS|BAR|3500|3000|0|2800||LIMONADA",
                            "12|CAFE|BEBIDAS|COCINA|2500.5|0|0|0||CAFE"));
}

// A price the money type does not hold, or below 0, refuses its row, named, and the product
// keeps its prices; the rows around it go on.
TEST_F(ListaPreciosExcelTest, UnPrecioNegativoOEnormeOmiteSuFilaYLaNombra)
{
    const QStringList antes = catalogo();
    // The price columns 2, 5, 6 and 7 are left out of the text list, unlike in the other
    // workbooks. Some rows mix good and bad values: product 12 has a valid price of 2600 beside a
    // Precio 1 of 1e300, and neither may be stored.
    const QString destino =
        libro("precios.xlsx",
              {
                  {"10010001", "BANDEJA", "-5000", "PLATOS", "COCINA", "", "", ""},
                  {"12", "CAFE", "2600", "BEBIDAS", "COCINA", "1e300", "", ""},
                  {"10010090", "JUGO", "1e300", "BEBIDAS", "BAR", "", "", ""},
                  {"0012", "PAN", "1600", "PANADERIA", "HORNO", "", "", "-1"},
              },
              {0, 1, 3, 4});
    dialogos->expectMessage(Kind::Plain);

    const ListaPreciosExcel::Resultado r =
        ListaPreciosExcel::ImportarListaPrecios(destino, nullptr);

    // The third row would have been a new product, so a refused price must also prevent a
    // creation.
    EXPECT_EQ(r.creados, 0);
    EXPECT_EQ(r.actualizados, 0);
    EXPECT_EQ(r.omitidos, 4);
    EXPECT_THAT(r.motivos,
                ElementsAre("Fila 8: el campo \"Precio\" no admite números negativos (-5000)",
                            "Fila 9: el campo \"Precio 1\" no admite números mayores que "
                            "900.000.000.000.000 (1e+300)",
                            "Fila 10: el campo \"Precio\" no admite números mayores que "
                            "900.000.000.000.000 (1e+300)",
                            "Fila 11: el campo \"Precio 3\" no admite números negativos (-1)"));
    EXPECT_EQ(catalogo(), antes);
}

TEST_F(ListaPreciosExcelTest, UnLibroQueNoEsListaDePreciosNoCambiaNada)
{
    const QStringList antes = catalogo();
    // "Nombre Producto" and "Precio" are present here, so the error must name just the six
    // headings that are missing. "Codigo" does not pass for "CodigoAB".
    QList<QStringList> filas = {{"Codigo", "Nombre Producto", "Precio"}, {"10010001", "OTRO", "1"}};
    GrillaFija grilla(filas);
    QString otro = ruta("otro.xlsx");
    QString titulo = QStringLiteral("Otra");
    ASSERT_TRUE(modExcel::ExportarTablaExcel(otro, grilla, titulo, nullptr));
    QFile roto(ruta("roto.xlsx"));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("no soy un libro");
    // Closing flushes the buffered text to disk before the import opens the file.
    roto.close();
    // One error is expected for each of the two imports below, and shown() keeps them in that
    // order.
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(ListaPreciosExcel::ImportarListaPrecios(otro, nullptr).leido);
    EXPECT_FALSE(ListaPreciosExcel::ImportarListaPrecios(ruta("roto.xlsx"), nullptr).leido);

    EXPECT_EQ(catalogo(), antes);
    EXPECT_EQ(
        dialogos->shown().at(0).text,
        QStringLiteral("El libro no es una lista de precios: en la fila 7 faltan las "
                       "columnas CodigoAB, Categoria, Negocio, Precio 1, Precio 2, Precio 3"));
    EXPECT_TRUE(
        dialogos->shown().at(1).text.startsWith("No se pudo leer el libro: El archivo no es"));
}

} // namespace
