// The XML parts of a workbook, zipped here so that the fuzzer works on the XML the reader parses
// rather than on the zip around it. The input is the parts one after another, each ended by the
// byte 0x01: the first sheet, the shared strings, the styles, the workbook and its relationships;
// a part the input does not reach is the one a plain workbook has. What must hold is in
// RevisionLibro.h.

#include "Objetivo.h"
#include "RevisionLibro.h"

#include <zip.h>

#include <QFile>

#include <memory>

namespace {

const QByteArray kLibro = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                          "2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/"
                          "officeDocument/2006/relationships\"><sheets><sheet name=\"Hoja1\" "
                          "sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const QByteArray kRelaciones =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/styles\" Target=\"styles.xml\"/></Relationships>";
const QByteArray kCadenas = "<sst><si><t>A</t></si></sst>";
const QByteArray kEstilos = "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
                            "</cellXfs></styleSheet>";

struct CerrarZip {
    void operator()(zip_t *z) const { zip_discard(z); }
};

// The zip of the parts, as bytes.
QByteArray comprimir(const QList<QPair<const char *, QByteArray>> &partes)
{
    const QString ruta = fuzz::carpetaTemporal() + QStringLiteral("/partes.zip");
    QFile::remove(ruta);
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXIGIR(z, QStringLiteral("no se pudo crear el zip"));
    for (const auto &[nombre, datos] : partes) {
        zip_source_t *s = zip_source_buffer(z, datos.constData(), zip_uint64_t(datos.size()), 0);
        const zip_int64_t indice = s ? zip_file_add(z, nombre, s, ZIP_FL_OVERWRITE) : -1;
        EXIGIR(indice >= 0, QString::fromLatin1(nombre));
        // Stored, not deflated: the zip layer is libro_zip's, and time goes to the XML.
        zip_set_file_compression(z, zip_uint64_t(indice), ZIP_CM_STORE, 0);
    }
    EXIGIR(zip_close(z) == 0, QStringLiteral("no se pudo cerrar el zip"));
    QFile f(ruta);
    EXIGIR(f.open(QIODevice::ReadOnly), ruta);
    return f.readAll();
}

} // namespace

ZAFIRO_OBJETIVO(libro_hoja)
{
    const QList<QByteArray> p = fuzz::partes(datos, '\x01', 5);
    auto parte = [&p](int i, const QByteArray &porDefecto) {
        return i < p.size() ? p.at(i) : porDefecto;
    };
    const QByteArray archivo = comprimir({
        {"xl/worksheets/sheet1.xml", p.at(0)},
        {"xl/sharedStrings.xml", parte(1, kCadenas)},
        {"xl/styles.xml", parte(2, kEstilos)},
        {"xl/workbook.xml", parte(3, kLibro)},
        {"xl/_rels/workbook.xml.rels", parte(4, kRelaciones)},
    });
    fuzz::revisarLibro(archivo);
}
