// Writes the seed workbooks of the workbook targets with the program's own writers: the table
// workbook of a grid (numbers, codes kept as texts, dates and moments, the establishment lines,
// an Excel table) and workbooks of the frame every document stands on (merged cells, accounting
// formats, accented and long texts). Each lands in <folder>/libro_zip as the file and in
// <folder>/libro_hoja as its parts, as that target reads them.
// Usage: zafiro_fuzz_semillas <folder of the corpus>

#include "excel/GrillaExportable.h"
#include "excel/LibroExcel.h"
#include "excel/modExcel.h"

#include <zip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Serves a fixed list of rows as an exportable grid. The first row sets the column count, so the
// list must not be empty.
class Grilla : public GrillaExportable {
public:
    explicit Grilla(QList<QStringList> filas) : m_filas(std::move(filas)) {}
    int filas() const override { return int(m_filas.size()); }
    int columnas() const override { return int(m_filas.first().size()); }
    // A row shorter than the first gives an empty text for its missing columns, while the row
    // index itself must be in range.
    QString texto(int fila, int columna) const override { return m_filas.at(fila).value(columna); }
    int anchoColumna(int) const override { return 1500; }

private:
    QList<QStringList> m_filas;
};

// Returns the whole uncompressed entry, or an empty array when the zip has no entry of that name.
QByteArray parte(zip_t *z, const char *nombre)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, nombre, 0, &st) != 0) {
        return {};
    }
    zip_file_t *f = zip_fopen(z, nombre, 0);
    QByteArray datos(qsizetype(st.size), '\0');
    zip_fread(f, datos.data(), st.size);
    zip_fclose(f);
    return datos;
}

// Stores one workbook in both corpus forms and returns false at the first step that fails. Both
// folders must already exist.
bool guardarSemilla(const QString &libro, const QString &corpus, const QString &nombre)
{
    // QFile::copy refuses to overwrite, so without this removal a second run over the same corpus
    // would fail.
    QFile::remove(corpus + QStringLiteral("/libro_zip/") + nombre);
    if (!QFile::copy(libro, corpus + QStringLiteral("/libro_zip/") + nombre)) {
        return false;
    }
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(libro).constData(), ZIP_RDONLY, &error);
    if (!z) {
        return false;
    }
    // The order must match the one the libro_hoja target assigns by position. An absent part still
    // leaves its separator, so the parts after it keep their places. The byte 0x01 is not a legal
    // XML character, so it cannot occur inside well-formed parts.
    const QByteArray partes = parte(z, "xl/worksheets/sheet1.xml") + '\x01' +
                              parte(z, "xl/sharedStrings.xml") + '\x01' +
                              parte(z, "xl/styles.xml") + '\x01' + parte(z, "xl/workbook.xml") +
                              '\x01' + parte(z, "xl/_rels/workbook.xml.rels");
    // Nothing was changed, so the archive is released without writing.
    zip_discard(z);
    // The joined parts are no longer a workbook, so the extension is dropped: tabla.xlsx becomes
    // libro_hoja/tabla.
    QFile f(corpus + QStringLiteral("/libro_hoja/") + QFileInfo(nombre).completeBaseName());
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(partes) == partes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <carpeta del corpus>\n", argv[0]);
        return 2;
    }
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders as well and accepts ones that already exist; copying or
    // opening a file later would not create them.
    QDir().mkpath(corpus + QStringLiteral("/libro_zip"));
    QDir().mkpath(corpus + QStringLiteral("/libro_hoja"));
    // Holds the workbooks only until they are copied into the corpus; the folder is deleted when
    // main ends.
    QTemporaryDir tmp;
    // Carries success through both blocks: once false, the && chains skip the remaining exports
    // and saves, and the program ends with 1.
    bool bien = true;

    {
        const Grilla grilla({
            {"Codigo", "Producto", "Precio", "Cantidad", "Fecha", "Momento"},
            {"0012", "Café con leche", "4500", "2", "2024-03-15", "2024-03-15 10:30:00"},
            {"0101", "Arroz con pollo ñ", "18500,5", "-1,25", "2024-02-29", "2024-12-31 23:59:59"},
            {"A-7", "Gaseosa 1.5 L", "0", "1000000", "", ""},
        });
        QString ruta = tmp.filePath(QStringLiteral("tabla.xlsx"));
        QString titulo = QStringLiteral("Productos de prueba");
        // The export must finish first, since guardarSemilla reads the file it leaves at ruta.
        bien = bien && modExcel::ExportarTablaExcel(ruta, grilla, titulo, nullptr, {0}) &&
               guardarSemilla(ruta, corpus, QStringLiteral("tabla.xlsx"));
    }
    {
        LibroExcel libro(tmp.filePath(QStringLiteral("documento.xlsx")));
        LibroExcel::Estilo contable;
        contable.contable = true;
        contable.negrita = true;
        lxw_format *formato = libro.formato(contable);
        libro.establecimiento(1, 1, nullptr, 4);
        libro.filaTitulos(6, {{"Cuenta", 0}, {"Debito", 2}, {"Credito", 2}}, true, 1);
        libro.texto(7, 1, QStringLiteral("1105 Caja general «principal»"), nullptr);
        libro.numero(7, 2, 1234567.89, formato);
        libro.numero(7, 3, -0.25, formato);
        libro.combinado(9, 1, 3, QStringLiteral("Total\tdel día\n(línea 2)"), nullptr);
        // Large magnitudes without a format of their own: a 16-digit integer here, and below it a
        // value with 15 significant digits, three of them decimals.
        libro.numero(10, 2, 1e15, nullptr);
        libro.numero(10, 3, 123456789012.345, nullptr);
        libro.paginaDocumento(6);
        // The workbook has to be saved before guardarSemilla copies it and opens it as a zip.
        bien = bien && libro.guardar() &&
               guardarSemilla(libro.ruta(), corpus, QStringLiteral("documento.xlsx"));
    }
    if (!bien) {
        std::fprintf(stderr, "no se pudieron escribir las semillas\n");
        return 1;
    }
    return 0;
}
