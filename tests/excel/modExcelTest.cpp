/*
 * Checks the workbooks that modExcel::ExportarTablaExcel writes from a grid. A GrillaFija gives
 * the titles and texts, the export writes the file, and LectorXlsx looks up the cells, formats and
 * formulas stored in it. Where LibreOffice is installed, its CSV of the same file shows how
 * another program reads them. The tests count on one layout: the establishment from row 1, the
 * title in row 6, the column titles in row 7 and the data from row 8, so grid row n is sheet row 7
 * + n. Configuration values must be set before the export is called.
 */
#include "excel/modExcel.h"

#include "excel/GrillaExportable.h"

#include "data/Avance.h"
#include "data/Configuracion.h"

#include "support/LectorXlsx.h"
#include "support/LibreOffice.h"
#include "support/PruebaConBase.h"

#include <QFile>
#include <QTemporaryDir>

#include <iterator>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

// A grid given as plain lists: row 0 the titles.
class GrillaFija : public GrillaExportable {
public:
    GrillaFija(QList<QStringList> filas, QList<int> anchos)
        : m_filas(std::move(filas)), m_anchos(std::move(anchos))
    {
    }
    int filas() const override { return int(m_filas.size()); }
    // The titles decide the number of columns, so the grid needs at least that row: first() may
    // not be called on an empty list.
    int columnas() const override { return int(m_filas.first().size()); }
    // A row shorter than the titles gives an empty text for the columns it lacks, but the row
    // itself must exist, as at() does not accept one outside the list.
    QString texto(int fila, int columna) const override { return m_filas.at(fila).value(columna); }
    // A column without a given width gets 1000 and is visible; a test hides a column by giving it
    // a width of 0.
    int anchoColumna(int columna) const override { return m_anchos.value(columna, 1000); }

private:
    QList<QStringList> m_filas;
    QList<int> m_anchos;
};

class LibroConBase : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        // The accent matters: the export writes this name in capitals, and the expected CAFÉ
        // CENTRAL needs the é changed too.
        cfg().cfgNombreEstablecimiento = QStringLiteral("Café Central");
    }

    QString ruta(const QString &nombre) const { return carpeta.filePath(nombre); }

    QTemporaryDir carpeta;
};

TEST_F(LibroConBase, CadaTextoSeEscribeComoNumeroFechaOElTextoQueEs)
{
    // The three data rows land on sheet rows 8 to 10. As a number 0012 would lose its zeros, so it
    // stays a text, while 1.234,5 is an amount with a dot for thousands and a comma for decimals
    // and is stored as 1234.5.
    GrillaFija grilla({{QStringLiteral("Codigo"), QStringLiteral("Dato")},
                       {QStringLiteral("0012"), QStringLiteral("15/03/2024")},
                       {QStringLiteral("a=b"), QStringLiteral("10:30")},
                       {QStringLiteral("1.234,5"), QStringLiteral("2024-03-15")}},
                      {1000, 1000});
    QString destino = ruta(QStringLiteral("tipos.xlsx"));
    QString titulo = QStringLiteral("Tipos");
    Avance barra;

    ASSERT_TRUE(modExcel::ExportarTablaExcel(destino, grilla, titulo, &barra));

    LectorXlsx libro(destino);
    EXPECT_EQ(libro.celda(QStringLiteral("A8")), QStringLiteral("0012")) << "a code stays a text";
    EXPECT_FALSE(libro.esNumero(QStringLiteral("A8")));
    EXPECT_EQ(libro.celda(QStringLiteral("B8")), QStringLiteral("45366")) << "a day, 2024-03-15";
    EXPECT_EQ(libro.formatoNumero(QStringLiteral("B8")), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(libro.celda(QStringLiteral("A9")), QStringLiteral("a=b"));
    EXPECT_EQ(libro.celda(QStringLiteral("B9")), QStringLiteral("10:30")) << "a time is no day";
    EXPECT_TRUE(libro.esNumero(QStringLiteral("A10")));
    EXPECT_EQ(libro.celda(QStringLiteral("A10")), QStringLiteral("1234.5"));
    EXPECT_EQ(libro.celda(QStringLiteral("B10")), QStringLiteral("45366"));
    EXPECT_EQ(libro.celda(QStringLiteral("A1")), QStringLiteral("CAFÉ CENTRAL"));
    EXPECT_EQ(barra.maximo(), 5);
    EXPECT_EQ(barra.valor(), 3); // step 0: one for each of the three rows
}

// A grid text, the cell the workbook holds for it (its value as stored and its number format)
// and the cell as LibreOffice shows it.
struct CasoFecha {
    const char *texto;
    const char *valor;
    const char *formato; // "" for a text cell
    const char *mostrado;
};

// The value is compared as the text stored in the file, and 10:30 gives an exact fraction, 10.5 /
// 24 = 0.4375, so no rounding gets in the way. 31/02/2024 has the form of a date but names no day,
// and must not roll over into March.
constexpr CasoFecha kCasosFecha[] = {
    {"15/03/2024", "45366", "dd/mm/yyyy", "15/03/2024"},
    {"2024-03-15", "45366", "dd/mm/yyyy", "15/03/2024"},
    {"2024/03/15", "45366", "dd/mm/yyyy", "15/03/2024"},
    // The regional short form the grids give a date read from the database, its two-digit
    // year taken from 1930 to 2029.
    {"5/03/24", "45356", "dd/mm/yyyy", "05/03/2024"},
    {"15/03/85", "31121", "dd/mm/yyyy", "15/03/1985"},
    {"15/03/2024 10:30", "45366.4375", "dd/mm/yyyy hh:mm", "15/03/2024 10:30"},
    {"2024-03-15T10:30:00", "45366.4375", "dd/mm/yyyy hh:mm", "15/03/2024 10:30"},
    {"15/03/24 10:30:00", "45366.4375", "dd/mm/yyyy hh:mm", "15/03/2024 10:30"},
    // No day: texts as they are.
    {"31/02/2024", "31/02/2024", "", "31/02/2024"},
    {"10:30", "10:30", "", "10:30"},
    {"10-20-30", "10-20-30", "", "10-20-30"},
};

TEST_F(LibroConBase, LasFechasSonCeldasDeFechaYLosCodigosTextos)
{
    QList<QStringList> filas = {{QStringLiteral("Codigo"), QStringLiteral("Fecha")}};
    // Case i becomes grid row i + 1, after the titles, and so sheet row 8 + i. The code in the
    // first column is the same in every row, to show that a date beside it does not change how it
    // is written.
    for (const CasoFecha &c : kCasosFecha) {
        filas << QStringList{QStringLiteral("0012"), QString::fromUtf8(c.texto)};
    }
    GrillaFija grilla(filas, {1000, 1000});
    QString destino = ruta(QStringLiteral("fechas.xlsx"));
    QString titulo = QStringLiteral("Fechas");

    ASSERT_TRUE(modExcel::ExportarTablaExcel(destino, grilla, titulo, nullptr));

    LectorXlsx libro(destino);
    const std::optional<QStringList> csv = csvDeLibreOffice(destino);
    for (int i = 0; i < int(std::size(kCasosFecha)); ++i) {
        const CasoFecha &c = kCasosFecha[i];
        const QString fila = QString::number(8 + i);
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(libro.celda("B" + fila), QString::fromUtf8(c.valor));
        // An empty format in the table stands for a text cell, so the same field tells whether a
        // number is expected.
        EXPECT_EQ(libro.esNumero("B" + fila), *c.formato != '\0');
        EXPECT_EQ(libro.formatoNumero("B" + fila), QString::fromUtf8(c.formato));
        EXPECT_EQ(libro.celda("A" + fila), QStringLiteral("0012")) << "a code stays a text";
        EXPECT_FALSE(libro.esNumero("A" + fila));
        if (csv) {
            EXPECT_EQ(csv->value(7 + i), QStringLiteral("0012,") + QString::fromUtf8(c.mostrado));
        }
    }
    // The skip comes after the loop so that the checks on the file itself run even where
    // LibreOffice is absent.
    if (!csv) {
        GTEST_SKIP() << "libreoffice is not installed (scripts/install-deps.sh installs "
                        "libreoffice-calc-nogui): the dates were not read by LibreOffice";
    }
}

TEST_F(LibroConBase, LineasDelEstablecimientoEnMayusculasYFormulasDeValorEnElModoCuatro)
{
    cfg().cfgNumeroIdentificacion = QStringLiteral("900123-4");
    cfg().cfgDireccion = QStringLiteral("Calle 10 # 5-20, local b");
    cfg().cfgTelefono1 = QStringLiteral("604 555 1234");
    cfg().cfgModoFuncionamiento = 4;
    // Both "valor" and "Valor Unitario" are present to show that the case of the first letter
    // decides: only the second one gets a formula.
    GrillaFija grilla(
        {{QStringLiteral("Producto"), QStringLiteral("Cantidad"), QStringLiteral("valor"),
          QStringLiteral("Total"), QStringLiteral("Valor Unitario")},
         {QStringLiteral("Pan"), QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("3000"),
          QString()}},
        {1000, 1000, 1000, 1000, 1000});
    QString destino = ruta(QStringLiteral("modo4.xlsx"));
    QString titulo = QStringLiteral("Lista de Precios");

    ASSERT_TRUE(modExcel::ExportarTablaExcel(destino, grilla, titulo, nullptr));

    LectorXlsx libro(destino);
    EXPECT_EQ(libro.celda(QStringLiteral("A1")), QStringLiteral("CAFÉ CENTRAL"));
    EXPECT_EQ(libro.celda(QStringLiteral("A2")), QStringLiteral("NIT: 900123-4"));
    EXPECT_EQ(libro.celda(QStringLiteral("A3")), QStringLiteral("CALLE 10 # 5-20, LOCAL B"));
    EXPECT_EQ(libro.celda(QStringLiteral("A4")), QStringLiteral("TELEFONO: 604 555 1234"));
    EXPECT_EQ(libro.celda(QStringLiteral("A6")), QStringLiteral("LISTA DE PRECIOS"));
    // Only a title beginning with "Valor" (that case) holds the quotient, even over an empty cell.
    EXPECT_EQ(libro.formula(QStringLiteral("E8")), QStringLiteral("IF(D8=0, 0, $D$8/D8)"));
    // The formula divides Total by the cell on its left, which here is Total itself: 3000 / 3000 =
    // 1. The result is stored next to the formula, so a reader that does not calculate also finds
    // it.
    EXPECT_EQ(libro.celda(QStringLiteral("E8")), QStringLiteral("1")) << "stored with its value";
    EXPECT_EQ(libro.formula(QStringLiteral("C8")), QString());
    EXPECT_EQ(libro.celda(QStringLiteral("C8")), QStringLiteral("7"));
}

TEST_F(LibroConBase, LibreOfficeLeeLasFormulasConSusValoresYLosCodigosComoTexto)
{
    cfg().cfgModoFuncionamiento = 4;
    // The first column has width 0 and is hidden, which moves the heading lines to column B; its
    // cells are still written and appear in the CSV. For PAN the formula gives 3000 / 4 = 750.
    GrillaFija grilla(
        {{"Oculta", "Codigo", "Nombre", "Total", "Cantidad", "Valor Promedio", "valor"},
         {"x", "0012", "PAN", "3000", "4", "", "7"},
         {"y", "0013", "CAFE", "500", "0", "9", "8"}},
        {0, 1000, 1000, 1000, 1000, 1000, 1000});
    QString destino = ruta(QStringLiteral("libreoffice.xlsx"));
    QString titulo = QStringLiteral("Promedios");
    ASSERT_TRUE(modExcel::ExportarTablaExcel(destino, grilla, titulo, nullptr));

    const std::optional<QStringList> lineas = csvDeLibreOffice(destino);

    if (!lineas) {
        GTEST_SKIP() << "libreoffice is not installed (scripts/install-deps.sh installs "
                        "libreoffice-calc-nogui): the workbook was not opened in LibreOffice";
    }
    // at() needs these nine lines to exist, so a shorter CSV has to end the test here, showing
    // what it did contain.
    ASSERT_GE(lineas->size(), 9) << lineas->join('\n').toStdString();
    EXPECT_EQ(lineas->at(0), ",CAFÉ CENTRAL,,,,,") << "the lines over the first visible column";
    EXPECT_EQ(lineas->at(5), ",PROMEDIOS,,,,,");
    EXPECT_EQ(lineas->at(6), "Oculta,Codigo,Nombre,Total,Cantidad,Valor Promedio,valor");
    EXPECT_EQ(lineas->at(7), "x,0012,PAN,3000,4,750,7")
        << "Total over the cell on the left of \"Valor Promedio\"; \"valor\" keeps its value";
    // Cantidad is 0 in this row, so the condition in the formula gives 0 instead of a division
    // error, and the 9 that the grid had in that column is replaced.
    EXPECT_EQ(lineas->at(8), "y,0013,CAFE,500,0,0,8");
}

TEST_F(LibroConBase, UnaGrillaSinFilasDaLaTablaConUnaFilaVacia)
{
    GrillaFija grilla({{QStringLiteral("Nombre"), QStringLiteral("Nombre"), QString()}},
                      {0, 1000, 1000});
    QString destino = ruta(QStringLiteral("vacio.xlsx"));
    QString titulo = QStringLiteral("Nada");

    ASSERT_TRUE(modExcel::ExportarTablaExcel(destino, grilla, titulo, nullptr));

    LectorXlsx libro(destino);
    const QString tabla = QStringLiteral("xl/tables/table1.xml");
    // A table needs a data row below its titles, so with no rows in the grid the range still
    // reaches row 8, which stays empty.
    EXPECT_EQ(libro.atributo(tabla, QStringLiteral("table"), QStringLiteral("ref")),
              QStringLiteral("A7:C8"));
    // Table columns need distinct, non-empty names.
    EXPECT_EQ(libro.celda(QStringLiteral("A7")), QStringLiteral("Nombre"));
    // The repeated title gets a number after it, and the empty third one is named after its
    // position.
    EXPECT_EQ(libro.celda(QStringLiteral("B7")), QStringLiteral("Nombre2"));
    EXPECT_EQ(libro.celda(QStringLiteral("C7")), QStringLiteral("Columna3"));
    // The first column is hidden: the lines and the title go over column B.
    EXPECT_EQ(libro.celda(QStringLiteral("B6")), QStringLiteral("NADA"));
}

TEST_F(LibroConBase, SoloDaPorEscritoUnLibroQueQuedoEnSuSitio)
{
    GrillaFija grilla({{QStringLiteral("A")}, {QStringLiteral("1")}}, {1000});
    QString titulo = QStringLiteral("T");
    // A plain file stands where the path needs a folder, so the workbook cannot be created there
    // whatever the permissions of the user.
    QFile estorbo(ruta(QStringLiteral("soy-un-archivo")));
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    QString imposible = ruta(QStringLiteral("soy-un-archivo/libro.xlsx"));
    // The expected error has to be announced before the export that raises it.
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(modExcel::ExportarTablaExcel(imposible, grilla, titulo, nullptr));

    EXPECT_FALSE(QFile::exists(imposible));
    QString existente = ruta(QStringLiteral("viejo.xlsx"));
    QFile viejo(existente);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    // These bytes are no zip, so finding the workbook part afterwards proves that the old file was
    // replaced.
    viejo.write("viejo");
    viejo.close();
    ASSERT_TRUE(modExcel::ExportarTablaExcel(existente, grilla, titulo, nullptr));
    EXPECT_TRUE(LectorXlsx(existente).tieneParte(QStringLiteral("xl/workbook.xml")));
    // Once the export has succeeded, no partial file may remain beside the workbook.
    EXPECT_FALSE(QFile::exists(existente + QStringLiteral(".parcial")));
}

} // namespace
