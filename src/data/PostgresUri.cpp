#include "PostgresUri.h"

#include <QByteArray>

#include <cctype>

namespace {

const QString kForma = QStringLiteral("postgresql://usuario:clave@servidor:puerto/base");

// Percent-decodes one part; false when a "%" is not followed by two hexadecimal digits.
bool decodificar(const QString &part, QString *out)
{
    QByteArray bytes;
    const QByteArray utf8 = part.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        if (c != '%') {
            bytes.append(c);
            continue;
        }
        if (i + 2 >= utf8.size()) {
            return false;
        }
        bool ok = false;
        const int value = utf8.mid(i + 1, 2).toInt(&ok, 16);
        if (!ok || !std::isxdigit(uchar(utf8.at(i + 1))) || !std::isxdigit(uchar(utf8.at(i + 2)))) {
            return false;
        }
        bytes.append(char(value));
        i += 2;
    }
    *out = QString::fromUtf8(bytes);
    return true;
}

QString falla(const QString &porque)
{
    // Joined, not formatted: the codes below would be read as place markers.
    return QStringLiteral("La dirección del servidor PostgreSQL no es válida: ") + porque +
           QStringLiteral(". Se espera ") + kForma +
           QStringLiteral("; los caracteres especiales del usuario, la clave o la base se "
                          "escriben con su código: # como %23, / como %2F, @ como %40, : como "
                          "%3A, % como %25, ? como %3F.");
}

// The user and the password before the "@" of the authority, and the server after it (the whole
// authority when there is no "@"). Why they cannot be read; empty when they can.
QString credencialesUri(const QString &autoridad, QString *servidor, PostgresUri *uri)
{
    const qsizetype arroba = autoridad.indexOf(QLatin1Char('@'));
    if (arroba >= 0) {
        const QString credenciales = autoridad.left(arroba);
        *servidor = autoridad.mid(arroba + 1);
        const qsizetype dosPuntos = credenciales.indexOf(QLatin1Char(':'));
        const QString usuario = dosPuntos >= 0 ? credenciales.left(dosPuntos) : credenciales;
        if (!decodificar(usuario, &uri->user)) {
            return QStringLiteral("el usuario lleva un \"%\" que no va seguido de dos "
                                  "cifras hexadecimales");
        }
        if (dosPuntos >= 0 && !decodificar(credenciales.mid(dosPuntos + 1), &uri->password)) {
            return QStringLiteral("la clave lleva un \"%\" que no va seguido de dos cifras "
                                  "hexadecimales");
        }
    }
    return {};
}

// The server and its port. Why they cannot be read; empty when they can.
QString servidorUri(QString servidor, PostgresUri *uri)
{
    if (servidor.contains(QLatin1Char(','))) {
        return QStringLiteral("nombra varios servidores; se admite uno");
    }
    QString puerto;
    if (servidor.startsWith(QLatin1Char('['))) {
        const qsizetype cierre = servidor.indexOf(QLatin1Char(']'));
        if (cierre < 0) {
            return QStringLiteral("una dirección IPv6 abre \"[\" y no la cierra");
        }
        uri->host = servidor.mid(1, cierre - 1);
        const QString tras = servidor.mid(cierre + 1);
        if (!tras.isEmpty() && !tras.startsWith(QLatin1Char(':'))) {
            return QStringLiteral("tras la dirección IPv6 solo puede venir el puerto");
        }
        puerto = tras.mid(1);
        if (tras.isEmpty()) {
            puerto.clear();
        }
    } else {
        const qsizetype dosPuntos = servidor.indexOf(QLatin1Char(':'));
        if (dosPuntos >= 0) {
            puerto = servidor.mid(dosPuntos + 1);
            servidor.truncate(dosPuntos);
            if (puerto.isEmpty()) {
                return QStringLiteral("falta el puerto después de \":\"");
            }
        }
        if (!decodificar(servidor, &uri->host)) {
            return QStringLiteral("el servidor lleva un \"%\" que no va seguido de dos "
                                  "cifras hexadecimales");
        }
    }
    if (!puerto.isEmpty()) {
        bool ok = false;
        const int numero = puerto.toInt(&ok);
        // The port is not repeated: without its "@" a password would stand where it stands.
        if (!ok || numero < 1 || numero > 65535 || puerto.startsWith(QLatin1Char('+'))) {
            return QStringLiteral("el puerto no es un número entre 1 y 65535 (si antes "
                                  "va el usuario y la clave, falta la \"@\" que los "
                                  "separa del servidor)");
        }
        uri->port = numero;
    }
    return {};
}

// The parameters after the "?", one "nombre=valor" after another joined by "&". Why they cannot
// be read; empty when they can.
QString parametrosUri(const QString &consulta, PostgresUri *uri)
{
    int indice = 0;
    for (const QString &par : consulta.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        ++indice;
        const qsizetype igual = par.indexOf(QLatin1Char('='));
        QString nombre;
        QString valor;
        if (igual <= 0 || !decodificar(par.left(igual), &nombre) ||
            !decodificar(par.mid(igual + 1), &valor)) {
            return QStringLiteral("el parámetro %1 después de \"?\" no tiene la forma "
                                  "nombre=valor con sus caracteres especiales codificados")
                .arg(indice);
        }
        const QString clave = nombre.toLower();
        for (const QChar c : clave) {
            if (!(c == QLatin1Char('_') || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))) {
                return QStringLiteral("el nombre del parámetro %1 lleva caracteres que no "
                                      "son letras")
                    .arg(indice);
            }
        }
        if (clave == QStringLiteral("password")) {
            uri->password = valor;
        } else if (clave == QStringLiteral("user")) {
            uri->user = valor;
        } else if (clave == QStringLiteral("dbname")) {
            uri->database = valor;
        } else if (clave == QStringLiteral("host")) {
            uri->host = valor;
        } else if (clave == QStringLiteral("port")) {
            bool ok = false;
            const int numero = valor.toInt(&ok);
            if (!ok || numero < 1 || numero > 65535) {
                return QStringLiteral("el parámetro port no es un número entre 1 y 65535");
            }
            uri->port = numero;
        } else {
            // The driver joins the options with ";": a value cannot hold one.
            if (valor.contains(QLatin1Char(';')) || nombre.contains(QLatin1Char(';'))) {
                return QStringLiteral("el parámetro %1 lleva \";\"").arg(indice);
            }
            uri->options.append({nombre, valor});
        }
    }
    return {};
}

} // namespace

bool PostgresUri::esDireccion(const QString &text)
{
    const QString t = text.trimmed();
    return t.startsWith(QStringLiteral("postgresql://"), Qt::CaseInsensitive) ||
           t.startsWith(QStringLiteral("postgres://"), Qt::CaseInsensitive);
}

std::optional<PostgresUri> PostgresUri::leer(const QString &text, QString *fault)
{
    auto fallar = [fault](const QString &porque) -> std::optional<PostgresUri> {
        if (fault) {
            *fault = falla(porque);
        }
        return std::nullopt;
    };
    const QString t = text.trimmed();
    if (!esDireccion(t)) {
        return fallar(QStringLiteral("no empieza por postgresql://"));
    }
    QString resto = t.mid(t.indexOf(QStringLiteral("://")) + 3);
    if (resto.contains(QLatin1Char('#'))) {
        return fallar(QStringLiteral("lleva el carácter \"#\", que en una dirección corta todo lo "
                                     "que le sigue"));
    }
    for (const QChar c : resto) {
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            return fallar(QStringLiteral("lleva espacios o caracteres de control (escriba un "
                                         "espacio como %20)"));
        }
    }
    QString consulta;
    const qsizetype pregunta = resto.indexOf(QLatin1Char('?'));
    if (pregunta >= 0) {
        consulta = resto.mid(pregunta + 1);
        resto.truncate(pregunta);
    }
    const qsizetype barra = resto.indexOf(QLatin1Char('/'));
    const QString autoridad = barra >= 0 ? resto.left(barra) : resto;
    const QString ruta = barra >= 0 ? resto.mid(barra + 1) : QString();
    if (ruta.contains(QLatin1Char('@'))) {
        return fallar(QStringLiteral("hay una \"@\" después de la primera \"/\"; si la clave o el "
                                     "usuario llevan \"/\", escríbala como %2F"));
    }
    if (ruta.contains(QLatin1Char('/'))) {
        return fallar(QStringLiteral("hay más de una \"/\" después del servidor; si la clave, el "
                                     "usuario o la base llevan \"/\", escríbala como %2F"));
    }
    if (autoridad.count(QLatin1Char('@')) > 1) {
        return fallar(QStringLiteral("hay más de una \"@\"; si la clave o el usuario llevan "
                                     "\"@\", escríbala como %40"));
    }

    PostgresUri uri;
    QString servidor = autoridad;
    if (const QString porque = credencialesUri(autoridad, &servidor, &uri); !porque.isEmpty()) {
        return fallar(porque);
    }
    if (const QString porque = servidorUri(servidor, &uri); !porque.isEmpty()) {
        return fallar(porque);
    }
    if (!decodificar(ruta, &uri.database)) {
        return fallar(QStringLiteral("el nombre de la base lleva un \"%\" que no va seguido de "
                                     "dos cifras hexadecimales"));
    }
    if (const QString porque = parametrosUri(consulta, &uri); !porque.isEmpty()) {
        return fallar(porque);
    }
    if (uri.database.isEmpty()) {
        return fallar(QStringLiteral("falta el nombre de la base de datos después de la \"/\""));
    }
    if (uri.host.isEmpty()) {
        uri.host = QStringLiteral("localhost");
    }
    return uri;
}

QString PostgresUri::describir(const QString &text)
{
    const auto uri = leer(text, nullptr);
    if (!uri) {
        return QStringLiteral("PostgreSQL, dirección no válida");
    }
    // In one pass: a part that holds "%1" is shown as it is, not filled with the next one.
    QString d = QStringLiteral("PostgreSQL, servidor %1:%2, base de datos %3")
                    .arg(uri->host, QString::number(uri->port), uri->database);
    if (!uri->user.isEmpty()) {
        d += QStringLiteral(", usuario %1").arg(uri->user);
    }
    return d;
}
