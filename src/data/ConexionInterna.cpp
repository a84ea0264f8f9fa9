#include "ConexionInterna.h"

#include "CaracterControl.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace conexion {

// What is bound for one element of a parameter list.
QVariant bindable(const QVariant &element, bool postgres)
{
    if (!element.isValid() || element.isNull()) {
        return QVariant();
    }
    if (element.typeId() == qMetaTypeId<ParametroNombrado>()) {
        return element.value<ParametroNombrado>().valor;
    }
    switch (element.typeId()) {
    case QMetaType::QString: {
        // QString() is the code's usual empty text; only an empty QVariant means Null.
        const QString s = element.toString();
        return s.isNull() ? QStringLiteral("") : s;
    }
    case QMetaType::QDate:
        return element.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return element.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return element.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::Bool:
        return postgres ? element : QVariant(element.toBool() ? 1 : 0);
    case QMetaType::Float:
        return double(element.toFloat());
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return element.toLongLong();
    default:
        return element;
    }
}

// Half of a UTF-16 pair without its other half: no character at all. SQLite's driver would join
// it to the character after it (and lose that one), PostgreSQL's would store "?" in its place.
bool esMitadSuelta(const QString &texto, qsizetype i)
{
    const QChar c = texto.at(i);
    if (c.isHighSurrogate()) {
        return i + 1 >= texto.size() || !texto.at(i + 1).isLowSurrogate();
    }
    if (c.isLowSurrogate()) {
        return i == 0 || !texto.at(i - 1).isHighSurrogate();
    }
    return false;
}

// Why a text cannot go to the database, or empty when it can: the text as the operator would
// recognise it around its first character that no text of the database holds, each control
// character shown by its picture (NUL as U+2400) and each half of a pair as U+FFFD.
QString rechazoDeControl(const QString &texto)
{
    qsizetype primero = 0;
    while (primero < texto.size() && !esCaracterDeControl(texto.at(primero)) &&
           !esMitadSuelta(texto, primero)) {
        ++primero;
    }
    if (primero == texto.size()) {
        return {};
    }
    const bool mitad = !esCaracterDeControl(texto.at(primero));
    constexpr qsizetype kAlrededor = 30;
    qsizetype desde = qMax<qsizetype>(0, primero - kAlrededor);
    qsizetype hasta = qMin(texto.size(), primero + kAlrededor);
    // A whole pair at either edge of the excerpt is shown whole.
    if (desde > 0 && texto.at(desde).isLowSurrogate() && !esMitadSuelta(texto, desde)) {
        --desde;
    }
    if (hasta < texto.size() && texto.at(hasta - 1).isHighSurrogate() &&
        !esMitadSuelta(texto, hasta - 1)) {
        ++hasta;
    }
    QString visto;
    if (desde > 0) {
        visto += QStringLiteral("…");
    }
    for (qsizetype i = desde; i < hasta; ++i) {
        const QChar c = texto.at(i);
        if (esCaracterDeControl(c)) {
            visto += QChar(c.unicode() == 0x7F ? 0x2421 : 0x2400 + c.unicode());
        } else if (esMitadSuelta(texto, i)) {
            visto += QChar(QChar::ReplacementCharacter);
        } else {
            visto += c;
        }
    }
    if (hasta < texto.size()) {
        visto += QStringLiteral("…");
    }
    if (mitad) {
        return QStringLiteral("El texto «%1» lleva un carácter dañado (la mitad de un carácter "
                              "UTF-16, sin su otra mitad) que la base de datos no puede guardar "
                              "ni buscar: quítelo y vuelva a intentarlo.")
            .arg(visto);
    }
    return QStringLiteral("El texto «%1» lleva un carácter de control que la base de datos no "
                          "puede guardar ni buscar: quítelo y vuelva a intentarlo.")
        .arg(visto);
}

// The refusal of the first value of the statement (or of the statement itself, where an old
// caller pasted a text into it) that holds a control character or half of a UTF-16 pair.
QString rechazoDeControl(const QString &sql, const QList<Parametros> &lotes)
{
    for (const Parametros &parametros : lotes) {
        for (const QVariant &v : parametros) {
            QString rechazo;
            if (v.typeId() == QMetaType::QString) {
                rechazo = rechazoDeControl(v.toString());
            } else if (v.typeId() == qMetaTypeId<ParametroNombrado>()) {
                rechazo = rechazoDeControl(v.value<ParametroNombrado>().valor);
            }
            if (!rechazo.isEmpty()) {
                return rechazo;
            }
        }
    }
    return rechazoDeControl(sql);
}

// A value in the text form of COPY: what bindable() binds, written as the server reads it from
// a literal, with the characters that delimit fields and rows escaped.
void valorCopia(const QVariant &element, QByteArray &salida)
{
    const QVariant v = bindable(element, true);
    if (!v.isValid() || v.isNull()) {
        salida += "\\N";
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        salida += v.toBool() ? 't' : 'f';
        return;
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (std::isnan(d)) {
            salida += "NaN";
        } else if (std::isinf(d)) {
            salida += d > 0 ? "Infinity" : "-Infinity";
        } else {
            // The shortest text that reads back as the same double.
            char buffer[32];
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, d);
            salida.append(buffer, r.ptr - buffer);
        }
        return;
    }
    case QMetaType::LongLong:
        salida += QByteArray::number(v.toLongLong());
        return;
    case QMetaType::QByteArray:
        // bytea in its hex form, its backslash escaped for COPY.
        salida += "\\\\x" + v.toByteArray().toHex();
        return;
    default:
        break;
    }
    const QByteArray texto = v.toString().toUtf8();
    for (const char c : texto) {
        switch (c) {
        case '\\':
            salida += "\\\\";
            break;
        case '\t':
            salida += "\\t";
            break;
        case '\n':
            salida += "\\n";
            break;
        case '\r':
            salida += "\\r";
            break;
        default:
            salida += c;
        }
    }
}

// The statement with its "?" placeholders numbered as libpq wants them ($1, $2, ...); quoted
// text, quoted names and comments are left as they are.
QByteArray numerarMarcas(const QString &sql)
{
    QString salida;
    salida.reserve(sql.size() + 16);
    int n = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            const qsizetype fin = sql.indexOf(c, i + 1);
            const qsizetype hasta = fin < 0 ? sql.size() : fin + 1;
            salida += QStringView(sql).mid(i, hasta - i);
            i = hasta - 1;
        } else if (c == u'-' && i + 1 < sql.size() && sql.at(i + 1) == u'-') {
            const qsizetype fin = sql.indexOf(u'\n', i);
            const qsizetype hasta = fin < 0 ? sql.size() : fin;
            salida += QStringView(sql).mid(i, hasta - i);
            i = hasta - 1;
        } else if (c == u'/' && i + 1 < sql.size() && sql.at(i + 1) == u'*') {
            const qsizetype fin = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype hasta = fin < 0 ? sql.size() : fin + 2;
            salida += QStringView(sql).mid(i, hasta - i);
            i = hasta - 1;
        } else if (c == u'?') {
            salida += u'$' + QString::number(++n);
        } else {
            salida += c;
        }
    }
    return salida.toUtf8();
}

ValorPg valorPg(const QVariant &element)
{
    constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt4 = 23, kFloat8 = 701, kNumeric = 1700;
    ValorPg r;
    const QVariant v = bindable(element, true);
    if (!v.isValid() || v.isNull()) {
        r.nulo = true;
        return r;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        r.tipo = kBool;
        r.texto = v.toBool() ? "t" : "f";
        return r;
    case QMetaType::LongLong: {
        const qlonglong n = v.toLongLong();
        r.tipo = n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max()
                     ? kInt4
                     : kInt8;
        r.texto = QByteArray::number(n);
        return r;
    }
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (!std::isfinite(d)) {
            r.tipo = kFloat8;
            r.texto = std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
            return r;
        }
        char buffer[32];
        const auto fin = std::to_chars(buffer, buffer + sizeof buffer, d);
        r.tipo = kNumeric;
        r.texto = QByteArray(buffer, int(fin.ptr - buffer));
        return r;
    }
    case QMetaType::QByteArray:
        r.tipo = kBytea;
        r.texto = "\\x" + v.toByteArray().toHex();
        return r;
    default:
        r.texto = v.toString().toUtf8();
        return r;
    }
}

QString quoteIdentifier(const QString &name)
{
    QString n = name;
    n.remove(QLatin1Char('"'));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

} // namespace conexion
