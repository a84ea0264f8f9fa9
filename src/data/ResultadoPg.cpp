/*
 * Turns a text-form libpq result into Qt values on demand. The constructor settles one Qt type per
 * column from its type number, and each cell read later picks that type and converts the one text
 * asked for. Nothing converted is kept, so reading a cell twice converts it twice.
 */
#include "ResultadoPg.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <libpq-fe.h>

#include <cstdlib>
#include <limits>

ResultadoPg::ResultadoPg(PGresult *resultado) : m_resultado(resultado)
{
    const int columnas = PQnfields(m_resultado);
    m_tipos.reserve(columnas);
    for (int c = 0; c < columnas; ++c) {
        m_tipos.push_back(tipoColumna(PQftype(m_resultado, c)));
    }
}

// Frees the result taken over by the constructor; copying is deleted, so two objects never free
// the same one.
ResultadoPg::~ResultadoPg()
{
    PQclear(m_resultado);
}

QStringList ResultadoPg::columnas() const
{
    QStringList nombres;
    for (int c = 0; c < int(m_tipos.size()); ++c) {
        nombres << QString::fromUtf8(PQfname(m_resultado, c));
    }
    return nombres;
}

int ResultadoPg::filas() const
{
    return PQntuples(m_resultado);
}

QVariant ResultadoPg::celda(int fila, int columna) const
{
    // The lookup is not bounds checked: columna must be below the number of columns.
    const QMetaType &tipo = m_tipos[size_t(columna)];
    // libpq gives an empty string for a NULL, so it is told apart before converting; the null
    // QVariant still carries the column's type.
    if (PQgetisnull(m_resultado, fila, columna)) {
        return QVariant(tipo, nullptr);
    }
    return valor(tipo, PQgetvalue(m_resultado, fila, columna));
}

// The cases are PostgreSQL's built-in type numbers; a type not listed here, such as uuid, stays
// text.
QMetaType ResultadoPg::tipoColumna(unsigned int tipo)
{
    switch (tipo) {
    case 16: // bool
        return QMetaType(QMetaType::Bool);
    case 20: // int8
        return QMetaType(QMetaType::LongLong);
    case 21:   // int2
    case 23:   // int4
    case 24:   // regproc
    case 28:   // xid
    case 29:   // cid
    case 2278: // void
        return QMetaType(QMetaType::Int);
    case 700:  // float4
    case 701:  // float8
    case 1700: // numeric
        return QMetaType(QMetaType::Double);
    case 702:  // abstime
    case 703:  // reltime
    case 1082: // date
        return QMetaType(QMetaType::QDate);
    case 1083: // time
    case 1266: // timetz
        return QMetaType(QMetaType::QTime);
    case 1114: // timestamp
    case 1184: // timestamptz
        return QMetaType(QMetaType::QDateTime);
    case 17: // bytea
        return QMetaType(QMetaType::QByteArray);
    default:
        return QMetaType(QMetaType::QString);
    }
}

QVariant ResultadoPg::valor(const QMetaType &tipo, const char *val)
{
    switch (tipo.id()) {
    case QMetaType::Bool:
        return QVariant(bool(val[0] == 't'));
    case QMetaType::QString:
        return QString::fromUtf8(val);
    case QMetaType::LongLong: {
        // Wraps the text without copying it, which is fine because the array does not outlive this
        // call.
        const QByteArray texto = QByteArray::fromRawData(val, qstrlen(val));
        // The driver reads a positive number as unsigned.
        return val[0] == '-' ? QVariant(texto.toLongLong()) : QVariant(texto.toULongLong());
    }
    case QMetaType::Int:
        return std::atoi(val);
    case QMetaType::Double: {
        bool ok = false;
        double d = QByteArray::fromRawData(val, qstrlen(val)).toDouble(&ok);
        // PostgreSQL spells the special values as words; other text that is no number gives an
        // invalid QVariant rather than 0.
        if (!ok) {
            if (qstricmp(val, "NaN") == 0) {
                d = std::numeric_limits<double>::quiet_NaN();
            } else if (qstricmp(val, "Infinity") == 0) {
                d = std::numeric_limits<double>::infinity();
            } else if (qstricmp(val, "-Infinity") == 0) {
                d = -std::numeric_limits<double>::infinity();
            } else {
                return QVariant();
            }
        }
        return d;
    }
    case QMetaType::QDate:
        return QDate::fromString(QString::fromLatin1(val), Qt::ISODate);
    case QMetaType::QTime:
        return QTime::fromString(QString::fromLatin1(val), Qt::ISODate);
    case QMetaType::QDateTime: {
        // In local time; an offset of hours alone ("+02") is completed for the ISO reading.
        QString texto = QString::fromLatin1(val);
        // Catches "infinity" and "-infinity" (8 and 9 characters), which have no QDateTime, and
        // keeps the index below within the text.
        if (texto.size() < 10) {
            return QDateTime();
        }
        // In "2024-05-01 10:00:00+02" the third character from the end is the sign, so the offset
        // becomes "+02:00"; in "+05:30" or a time without offset it is a colon and the text stays
        // as it is.
        const QChar signo = texto.at(texto.size() - 3);
        if (signo == u'-' || signo == u'+') {
            texto += QStringLiteral(":00");
        }
        return QDateTime::fromString(texto, Qt::ISODate).toLocalTime();
    }
    case QMetaType::QByteArray: {
        size_t largo = 0;
        // libpq allocates the decoded bytes; they are copied into the QByteArray before being
        // freed, and the explicit length keeps zero bytes inside the data.
        unsigned char *datos =
            PQunescapeBytea(reinterpret_cast<const unsigned char *>(val), &largo);
        QByteArray bytes(reinterpret_cast<const char *>(datos), qsizetype(largo));
        PQfreemem(datos);
        return bytes;
    }
    default:
        return QVariant();
    }
}
