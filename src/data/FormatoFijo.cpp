#include "FormatoFijo.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <charconv>
#include <cmath>

namespace FormatoFijo {

QString numero(double valor)
{
    if (!std::isfinite(valor)) {
        return {};
    }
    if (valor == 0) {
        return QStringLiteral("0"); // also -0
    }
    // The shortest fixed text that reads back as the same double.
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
    if (r.ec != std::errc()) {
        return QString::number(valor, 'f', 6);
    }
    return QString::fromLatin1(buffer, int(r.ptr - buffer));
}

namespace {
// An empty text that is not Null: a Null QString is bound as SQL Null.
QString vacio()
{
    return QString(QLatin1String(""));
}

QString textoDe(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull()) {
        return vacio();
    }
    switch (valor.typeId()) {
    case QMetaType::QByteArray:
        return vacio();
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        return numero(valor.toDouble());
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(valor.toLongLong());
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(valor.toULongLong());
    case QMetaType::QDate:
        return valor.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return valor.toString();
    }
}
} // namespace

QString texto(const QVariant &valor)
{
    const QString t = textoDe(valor);
    return t.isNull() ? vacio() : t;
}

std::optional<double> leerNumero(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        return std::nullopt;
    }
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<double> leerNumeroUtf8(const char *bytes, qsizetype largo)
{
    // QString::trimmed takes these off an ASCII text; any other blank sends the text below.
    const auto blanco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    qsizetype inicio = 0;
    qsizetype fin = largo;
    while (inicio < fin && blanco(bytes[inicio])) {
        ++inicio;
    }
    while (fin > inicio && blanco(bytes[fin - 1])) {
        --fin;
    }
    if (inicio == fin) {
        return std::nullopt;
    }
    const char primero = bytes[inicio];
    // No finite number starts with a letter ("inf" and "nan" are not finite).
    if ((primero >= 'A' && primero <= 'Z') || (primero >= 'a' && primero <= 'z')) {
        return std::nullopt;
    }
    const bool negativo = primero == '-';
    const qsizetype cifras = fin - inicio - (negativo ? 1 : 0);
    // Fifteen digits at the most: every such whole number is exact as a double.
    if (cifras >= 1 && cifras <= 15) {
        qint64 valor = 0;
        qsizetype i = fin - cifras;
        for (; i < fin && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
            valor = valor * 10 + (bytes[i] - '0');
        }
        if (i == fin) {
            return negativo ? -double(valor) : double(valor);
        }
    }
    return leerNumero(QString::fromUtf8(bytes, largo));
}

} // namespace FormatoFijo
