#include "LibroXlsx.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr auto kRelaciones = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// No part of a price list comes near this; a bigger part is a broken or hostile file.
constexpr zip_uint64_t kMaximoParte = 256ull * 1024 * 1024;
constexpr int kMaximaColumna = 16384;
constexpr int kMaximaFila = 1048576;

struct CerrarZip {
    void operator()(zip_t *z) const { zip_discard(z); }
};

// One part of the zip, or nothing when the part is missing or cannot be read whole.
std::optional<QByteArray> leerParte(zip_t *zip, const QString &nombre)
{
    const QByteArray n = nombre.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(zip, n.constData(), ZIP_FL_ENC_UTF_8, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        st.size > kMaximoParte) {
        return std::nullopt;
    }
    zip_file_t *f = zip_fopen(zip, n.constData(), ZIP_FL_ENC_UTF_8);
    if (!f) {
        return std::nullopt;
    }
    // Read as it comes, not sized by the directory: a few damaged bytes of it would otherwise
    // make a small file ask for hundreds of megabytes before its data is found short.
    QByteArray datos;
    char bloque[64 * 1024];
    zip_int64_t leidos = 0;
    while ((leidos = zip_fread(f, bloque, sizeof bloque)) > 0 &&
           zip_uint64_t(datos.size()) + zip_uint64_t(leidos) <= st.size) {
        datos.append(bloque, qsizetype(leidos));
    }
    zip_fclose(f);
    if (leidos != 0 || zip_uint64_t(datos.size()) != st.size) {
        return std::nullopt;
    }
    return datos;
}

// The path of a relationship's target inside the zip: relative to the folder of the part that
// names it, or from the root when it begins with "/". Empty when it climbs above the root: no
// part of the zip lives there.
QString resolverDestino(const QString &carpeta, QString destino)
{
    if (destino.startsWith(u'/')) {
        return destino.mid(1);
    }
    QStringList partes = carpeta.split(u'/', Qt::SkipEmptyParts);
    for (const QString &p : destino.split(u'/', Qt::SkipEmptyParts)) {
        if (p == QLatin1String("..")) {
            if (partes.isEmpty()) {
                return {};
            }
            partes.removeLast();
        } else if (p != QLatin1String(".")) {
            partes << p;
        }
    }
    return partes.join(u'/');
}

// Excel escapes characters that XML cannot carry as "_xHHHH_"; "_x005F_" escapes the underscore.
QString desescapar(const QString &texto)
{
    if (!texto.contains(QLatin1String("_x"))) {
        return texto;
    }
    QString salida;
    salida.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == u'_' && i + 6 < texto.size() && texto.at(i + 1) == u'x' &&
            texto.at(i + 6) == u'_') {
            bool ok = false;
            const uint codigo = texto.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                salida += QChar(char16_t(codigo));
                i += 6;
                continue;
            }
        }
        salida += texto.at(i);
    }
    return salida;
}

// The text of a string item (<si> or <is>): its <t> elements, plain or inside rich-text runs;
// phonetic guides (<rPh>) are not part of the text. The reader stands on the item's start.
QString leerItemTexto(QXmlStreamReader &r)
{
    const QString item = r.name().toString();
    QString texto;
    int profundidadFonetica = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("rPh")) {
                ++profundidadFonetica;
            } else if (r.name() == QLatin1String("t") && profundidadFonetica == 0) {
                texto += r.readElementText();
            }
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("rPh")) {
                --profundidadFonetica;
            } else if (r.name() == item) {
                break;
            }
        }
    }
    return desescapar(texto);
}

// "B12" -> row 12, column 2; false for anything else.
bool leerDireccion(QStringView ref, int &fila, int &columna)
{
    qsizetype i = 0;
    int c = 0;
    while (i < ref.size() && ref.at(i).isLetter()) {
        c = c * 26 + (ref.at(i).toUpper().unicode() - u'A' + 1);
        if (c > kMaximaColumna) {
            return false;
        }
        ++i;
    }
    if (i == 0 || i == ref.size()) {
        return false;
    }
    bool ok = false;
    const int f = ref.mid(i).toInt(&ok);
    if (!ok || f < 1 || f > kMaximaFila) {
        return false;
    }
    fila = f;
    columna = c;
    return true;
}

// Whether a number format shows a date or a time of day: the spreadsheet's own date and time
// formats (14 to 22, 27 to 36 and 50 to 58 for Asian locales, 45 and 47), or a code whose first
// section, without its quoted texts, escaped characters and bracketed parts, has days, years,
// hours or seconds. Elapsed times ("[h]:mm") are durations, not moments.
bool esFormatoFecha(int id, const QString &codigo)
{
    if (codigo.isEmpty()) {
        return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58) ||
               id == 45 || id == 47;
    }
    static const QRegularExpression transcurrido(QStringLiteral("^(h+|m+|s+)$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QString limpio;
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const QChar ch = codigo.at(i);
        if (ch == u'"') {
            const qsizetype fin = codigo.indexOf(u'"', i + 1);
            i = fin < 0 ? codigo.size() : fin;
        } else if (ch == u'[') {
            const qsizetype fin = codigo.indexOf(u']', i + 1);
            const QString dentro = codigo.mid(i + 1, fin < 0 ? -1 : fin - i - 1);
            if (transcurrido.match(dentro).hasMatch()) {
                return false;
            }
            i = fin < 0 ? codigo.size() : fin;
        } else if (ch == u'\\' || ch == u'_' || ch == u'*') {
            ++i; // the next character is shown as it is, or stands for its width
        } else if (ch == u';') {
            break;
        } else {
            limpio += ch.toLower();
        }
    }
    return limpio.contains(u'd') || limpio.contains(u'y') || limpio.contains(u'h') ||
           limpio.contains(u's');
}

// For each cell style of a styles part, in its order, whether it formats a date.
QList<bool> estilosDeFecha(const QByteArray &xml)
{
    QHash<int, QString> codigos;
    QList<bool> estilos;
    QXmlStreamReader r(xml);
    bool enCeldas = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("numFmt")) {
            const auto a = r.attributes();
            codigos.insert(a.value(QStringLiteral("numFmtId")).toInt(),
                           a.value(QStringLiteral("formatCode")).toString());
        } else if (r.isStartElement() && r.name() == QLatin1String("cellXfs")) {
            enCeldas = true;
        } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
            enCeldas = false;
        } else if (enCeldas && r.isStartElement() && r.name() == QLatin1String("xf")) {
            const int id = r.attributes().value(QStringLiteral("numFmtId")).toInt();
            estilos << esFormatoFecha(id, codigos.value(id));
        }
    }
    return estilos;
}

// The date and time of a serial number of days: from 1899-12-30 (the 1900 system, whose
// serials below 61 count from 1899-12-31, as it holds a 29 February 1900 that never was) or
// from 1904-01-01. Nothing for a serial beyond the year 9999 or below 0.
QString textoFecha(double serie, bool desde1904)
{
    if (!std::isfinite(serie) || serie < 0 || serie >= 2958466) {
        return {};
    }
    auto dias = qint64(std::floor(serie));
    qint64 segundos = std::llround((serie - double(dias)) * 86400.0);
    if (segundos == 86400) {
        ++dias;
        segundos = 0;
    }
    const QDate base = desde1904                 ? QDate(1904, 1, 1)
                       : (dias > 0 && dias < 61) ? QDate(1899, 12, 31)
                                                 : QDate(1899, 12, 30);
    const QDate dia = base.addDays(dias);
    if (segundos == 0) {
        return dia.toString(Qt::ISODate);
    }
    return dia.toString(Qt::ISODate) + u' ' +
           QTime(0, 0).addSecs(int(segundos)).toString(QStringLiteral("HH:mm:ss"));
}

// Where the workbook keeps its first sheet (in the workbook's order), its shared strings and its
// styles, and whether its dates count from 1904; an empty idHoja or rutaHoja when it has no sheet.
struct PartesLibro {
    QString idHoja;
    bool desde1904 = false;
    QString rutaHoja;
    QString rutaCadenas;
    QString rutaEstilos;
};

PartesLibro partesDelLibro(const QByteArray &libro, const QByteArray &relaciones)
{
    PartesLibro p;
    {
        QXmlStreamReader r(libro);
        while (!r.atEnd() && p.idHoja.isEmpty()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("workbookPr")) {
                const auto d = r.attributes().value(QStringLiteral("date1904"));
                p.desde1904 = d == QLatin1String("1") || d == QLatin1String("true");
            }
            if (!r.isStartElement() || r.name() != QLatin1String("sheet")) {
                continue;
            }
            // r:id, in the transitional namespace or (strict files) in another one.
            const auto a = r.attributes();
            p.idHoja = a.value(QLatin1String(kRelaciones), QStringLiteral("id")).toString();
            for (qsizetype i = 0; p.idHoja.isEmpty() && i < a.size(); ++i) {
                if (a.at(i).name() == QLatin1String("id") && !a.at(i).namespaceUri().isEmpty()) {
                    p.idHoja = a.at(i).value().toString();
                }
            }
            if (p.idHoja.isEmpty()) {
                break;
            }
        }
    }
    {
        QXmlStreamReader r(relaciones);
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement() || r.name() != QLatin1String("Relationship")) {
                continue;
            }
            const auto a = r.attributes();
            const QString destino =
                resolverDestino(QStringLiteral("xl"), a.value(QStringLiteral("Target")).toString());
            if (a.value(QStringLiteral("Id")) == p.idHoja) {
                p.rutaHoja = destino;
            } else if (a.value(QStringLiteral("Type")).endsWith(QLatin1String("/sharedStrings"))) {
                p.rutaCadenas = destino;
            } else if (a.value(QStringLiteral("Type")).endsWith(QLatin1String("/styles"))) {
                p.rutaEstilos = destino;
            }
        }
    }
    return p;
}

// The workbook's shared strings, in their order; none, with the fault in error, when they cannot
// be read.
std::optional<QStringList> textosCompartidos(zip_t *zip, const QString &rutaCadenas,
                                             const QString &ruta, QString &error)
{
    QStringList cadenas;
    const auto xml = leerParte(zip, rutaCadenas);
    if (!xml) {
        error = QStringLiteral("No se pudieron leer los textos del libro ") + ruta;
        return std::nullopt;
    }
    QXmlStreamReader r(*xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            cadenas << leerItemTexto(r);
        }
    }
    if (r.hasError()) {
        error = QStringLiteral("Los textos del libro están dañados: ") + r.errorString();
        return std::nullopt;
    }
    return cadenas;
}

} // namespace

QString LibroXlsx::textoNumero(const QString &valor)
{
    bool ok = false;
    const double x = valor.trimmed().toDouble(&ok); // QString::toDouble reads the C notation
    if (!ok || !std::isfinite(x)) {
        return {};
    }
    if (x == std::floor(x) && std::fabs(x) < 1e15) {
        return QString::number(qint64(x));
    }
    return QString::number(x, 'g', 15);
}

QString LibroXlsx::celda(int fila, int columna) const
{
    return m_celdas.value(clave(fila, columna));
}

bool LibroXlsx::abrir(const QString &ruta)
{
    m_error.clear();
    m_celdas.clear();
    m_numeros.clear();
    m_fechas.clear();
    m_ultimaFila = 0;
    if (!QFileInfo(ruta).isFile()) {
        m_error = QStringLiteral("No existe el archivo ") + ruta;
        return false;
    }
    int codigoError = 0;
    std::unique_ptr<zip_t, CerrarZip> zip(
        zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &codigoError));
    if (!zip) {
        m_error = QStringLiteral("El archivo no es un libro de Excel (.xlsx): ") + ruta;
        return false;
    }

    // The first sheet in the workbook's order, and where its part and the shared strings live.
    const auto libro = leerParte(zip.get(), QStringLiteral("xl/workbook.xml"));
    const auto relaciones = leerParte(zip.get(), QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!libro || !relaciones) {
        m_error = QStringLiteral("El archivo no es un libro de Excel (.xlsx): ") + ruta;
        return false;
    }
    const PartesLibro partes = partesDelLibro(*libro, *relaciones);
    const QString &rutaHoja = partes.rutaHoja;
    const QString &rutaEstilos = partes.rutaEstilos;
    if (partes.idHoja.isEmpty() || rutaHoja.isEmpty()) {
        m_error = QStringLiteral("El libro no tiene hojas: ") + ruta;
        return false;
    }

    QStringList cadenas;
    if (!partes.rutaCadenas.isEmpty()) {
        const auto leidas = textosCompartidos(zip.get(), partes.rutaCadenas, ruta, m_error);
        if (!leidas) {
            return false;
        }
        cadenas = *leidas;
    }

    // Styles tell dates from other numbers; a workbook without them has numbers only.
    QList<bool> fechas;
    if (!rutaEstilos.isEmpty()) {
        if (const auto xml = leerParte(zip.get(), rutaEstilos)) {
            fechas = estilosDeFecha(*xml);
        }
    }

    const auto hoja = leerParte(zip.get(), rutaHoja);
    if (!hoja) {
        m_error = QStringLiteral("No se pudo leer la primera hoja del libro ") + ruta;
        return false;
    }
    return leerHoja(*hoja, cadenas, fechas, partes.desde1904);
}

bool LibroXlsx::leerHoja(const QByteArray &hoja, const QStringList &cadenas,
                         const QList<bool> &fechas, bool desde1904)
{
    if (!leerCeldas(hoja, cadenas, fechas, desde1904)) {
        // Nothing of a damaged sheet is kept: no cell read before the fault.
        m_celdas.clear();
        m_numeros.clear();
        m_fechas.clear();
        m_ultimaFila = 0;
        return false;
    }
    return true;
}

bool LibroXlsx::leerCeldas(const QByteArray &hoja, const QStringList &cadenas,
                           const QList<bool> &fechas, bool desde1904)
{
    QXmlStreamReader r(hoja);
    int filaActual = 0;
    int columnaSiguiente = 1;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) {
            continue;
        }
        if (r.name() == QLatin1String("row")) {
            bool ok = false;
            const QStringView numero = r.attributes().value(QStringLiteral("r"));
            const qint64 f = numero.isEmpty() ? qint64(filaActual) + 1 : numero.toLongLong(&ok);
            if ((!numero.isEmpty() && !ok) || f < 1 || f > kMaximaFila) {
                m_error = QStringLiteral("La hoja tiene una fila sin número válido: ") +
                          (numero.isEmpty() ? QString::number(f) : numero.toString());
                return false;
            }
            filaActual = int(f);
            columnaSiguiente = 1;
            continue;
        }
        if (r.name() != QLatin1String("c")) {
            continue;
        }
        const auto a = r.attributes();
        int fila = filaActual;
        int columna = columnaSiguiente;
        if (a.hasAttribute(QStringLiteral("r")) &&
            !leerDireccion(a.value(QStringLiteral("r")), fila, columna)) {
            m_error = QStringLiteral("La hoja tiene una celda sin dirección válida: ") +
                      a.value(QStringLiteral("r")).toString();
            return false;
        }
        if (fila < 1 || columna > kMaximaColumna) {
            m_error = fila < 1 ? QStringLiteral("La hoja tiene una celda fuera de toda fila")
                               : QStringLiteral("La hoja tiene una celda más allá de la columna "
                                                "XFD en la fila ") +
                                     QString::number(fila);
            return false;
        }
        columnaSiguiente = columna + 1;
        const QString tipo = a.value(QStringLiteral("t")).toString();
        const bool estiloFecha = fechas.value(a.value(QStringLiteral("s")).toInt(), false);
        QString valor;
        bool hayValor = false;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isEndElement() && r.name() == QLatin1String("c")) {
                break;
            }
            if (!r.isStartElement()) {
                continue;
            }
            if (r.name() == QLatin1String("v")) {
                valor = r.readElementText();
                hayValor = true;
            } else if (r.name() == QLatin1String("is")) {
                valor = leerItemTexto(r);
                hayValor = true;
            }
        }
        if (!hayValor) {
            continue;
        }
        // A second cell of the same address takes the first one's place whole, its kind too.
        m_celdas.remove(clave(fila, columna));
        m_numeros.remove(clave(fila, columna));
        m_fechas.remove(clave(fila, columna));
        QString texto;
        if (tipo == QLatin1String("s")) {
            bool ok = false;
            const int i = valor.trimmed().toInt(&ok);
            if (!ok || i < 0 || i >= cadenas.size()) {
                m_error = QStringLiteral("La hoja nombra un texto que el libro no tiene");
                return false;
            }
            texto = cadenas.at(i);
        } else if (tipo == QLatin1String("inlineStr") || tipo == QLatin1String("str")) {
            texto = desescapar(valor);
        } else if (tipo == QLatin1String("b")) {
            texto = valor.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE")
                                                          : QStringLiteral("FALSE");
        } else if (tipo == QLatin1String("e") || tipo == QLatin1String("d")) {
            texto = valor;
        } else if (const QString fecha =
                       estiloFecha ? textoFecha(valor.trimmed().toDouble(), desde1904) : QString();
                   !fecha.isEmpty()) {
            texto = fecha;
            m_fechas.insert(clave(fila, columna));
        } else {
            texto = textoNumero(valor);
            if (texto.isEmpty()) {
                texto = valor;
            } else {
                m_numeros.insert(clave(fila, columna));
            }
        }
        if (texto.isEmpty()) {
            continue;
        }
        m_celdas.insert(clave(fila, columna), texto);
        m_ultimaFila = std::max(m_ultimaFila, fila);
    }
    if (r.hasError()) {
        m_error = QStringLiteral("La primera hoja del libro está dañada: ") + r.errorString();
        return false;
    }
    return true;
}
