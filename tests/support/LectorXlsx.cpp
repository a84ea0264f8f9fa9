/*
 * Loads every part of the zip into memory with libzip and indexes the cells of the first sheet,
 * all in the constructor. Shared strings and styles are read before the sheet because its cells
 * only hold indexes into them. The cell getters then look up hashes by address, while atributo and
 * texto parse their part again on each call.
 */
#include "support/LectorXlsx.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

// Gives one entry per si, in file order, since cells refer to them by index. Text with mixed
// formatting comes as several t runs, which are joined: "Ho" and "la" give "Hola". An si without
// text still adds an empty entry, so the indexes after it hold.
QStringList leerCadenasCompartidas(const QByteArray &xml)
{
    QStringList cadenas;
    QXmlStreamReader r(xml);
    QString actual;
    bool dentro = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            dentro = true;
            actual.clear();
        } else if (r.isStartElement() && r.name() == QLatin1String("t") && dentro) {
            actual += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            cadenas << actual;
            dentro = false;
        }
    }
    return cadenas;
}

// The number format of each cell style, in the order of cellXfs.
QStringList leerFormatosDeEstilos(const QByteArray &xml)
{
    QHash<int, QString> propios;
    QStringList formatos;
    QXmlStreamReader r(xml);
    // Styles also keep xf elements under cellStyleXfs; counting those would shift the indexes that
    // cells use.
    bool enCeldas = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("numFmt")) {
            propios.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                           r.attributes().value(QLatin1String("formatCode")).toString());
        } else if (r.isStartElement() && r.name() == QLatin1String("cellXfs")) {
            enCeldas = true;
        } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
            enCeldas = false;
        } else if (enCeldas && r.isStartElement() && r.name() == QLatin1String("xf")) {
            const int id = r.attributes().value(QLatin1String("numFmtId")).toInt();
            // An id defined in the workbook gives its code, 14 without a definition gives "builtin
            // 14", and 0 gives an empty string. Each xf adds an entry, so the list position is the
            // style index.
            formatos << (propios.contains(id) ? propios.value(id)
                         : id == 0            ? QString()
                                              : QStringLiteral("builtin %1").arg(id));
        }
    }
    return formatos;
}

} // namespace

LectorXlsx::LectorXlsx(const QString &ruta)
{
    int error = 0;
    // When the file does not open, m_abierto stays false and the hashes stay empty, so every
    // getter returns an empty value.
    zip_t *zip = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &error);
    if (!zip) {
        return;
    }
    const zip_int64_t total = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0) {
            continue;
        }
        zip_file_t *f = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (!f) {
            continue;
        }
        QByteArray datos(qsizetype(st.size), '\0');
        const zip_int64_t leidos = zip_fread(f, datos.data(), st.size);
        zip_fclose(f);
        // A part that could not be read whole is left out, so tieneParte denies it instead of
        // parte returning a cut one.
        if (leidos == zip_int64_t(st.size)) {
            m_partes.insert(QString::fromUtf8(st.name), datos);
        }
    }
    zip_close(zip);
    m_abierto = true;

    const QStringList compartidas =
        leerCadenasCompartidas(m_partes.value(QStringLiteral("xl/sharedStrings.xml")));
    const QStringList formatos =
        leerFormatosDeEstilos(m_partes.value(QStringLiteral("xl/styles.xml")));
    QXmlStreamReader r(m_partes.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    // Both are set at each c element and used by the f, v and t elements inside it, which carry no
    // address of their own.
    QString direccion;
    QString tipo;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) {
            continue;
        }
        if (r.name() == QLatin1String("c")) {
            direccion = r.attributes().value(QLatin1String("r")).toString();
            tipo = r.attributes().value(QLatin1String("t")).toString();
            // A cell without an s attribute converts to 0 and so takes the first style; an index
            // beyond the list gives an empty format.
            const QString formato =
                formatos.value(r.attributes().value(QLatin1String("s")).toInt());
            if (!formato.isEmpty()) {
                m_formatos.insert(direccion, formato);
            }
        } else if (r.name() == QLatin1String("f")) {
            m_formulas.insert(direccion, r.readElementText());
        } else if (r.name() == QLatin1String("v")) {
            const QString v = r.readElementText();
            if (tipo == QLatin1String("s")) {
                // Here v is an index, not text: "3" stands for the fourth shared string.
                m_celdas.insert(direccion, compartidas.value(v.toInt()));
            } else {
                m_celdas.insert(direccion, v);
                // A missing type means a number. Other types, such as booleans or formula text,
                // keep their text in m_celdas but esNumero denies them.
                if (tipo.isEmpty() || tipo == QLatin1String("n")) {
                    m_numeros.insert(direccion, true);
                }
            }
        } else if (r.name() == QLatin1String("t") && tipo == QLatin1String("inlineStr")) {
            m_celdas.insert(direccion, r.readElementText());
        }
    }
}

// The element is matched without its namespace prefix, but the attribute by its qualified name,
// prefix included, as in "r:id".
QString LectorXlsx::atributo(const QString &parte, const QString &elemento,
                             const QString &nombre) const
{
    QXmlStreamReader r(m_partes.value(parte));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == elemento) {
            return r.attributes().value(nombre).toString();
        }
    }
    return {};
}

// Meant for elements that hold only text: readElementText raises a reader error on a child
// element.
QString LectorXlsx::texto(const QString &parte, const QString &elemento) const
{
    QXmlStreamReader r(m_partes.value(parte));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == elemento) {
            return r.readElementText();
        }
    }
    return {};
}
