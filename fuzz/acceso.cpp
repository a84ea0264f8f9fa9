// The file `acceso` and the server address its first line may name. What must hold: the file is
// read (the station values set) or refused with the file, the line and the fault named, and then
// the values are the defaults; a refused address says why in words that hold none of its secrets,
// and a read one is described by its parts that are no secret, never its password; an address read
// and written again from its parts reads back as the same parts.

#include "Objetivo.h"

#include "data/DatabaseEngine.h"
#include "data/Estacion.h"
#include "data/PostgresUri.h"
#include "login/ArchivoAcceso.h"

#include <QFile>

namespace {

const QString kCarpetaDatos = QStringLiteral("/datos");

// Every character but the unreserved ones as "%" and its UTF-8 bytes.
QString codificar(const QString &texto)
{
    QString salida;
    for (const char byte : texto.toUtf8()) {
        const auto b = uchar(byte);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
            b == '-' || b == '.' || b == '_' || b == '~') {
            salida += QChar(b);
        } else {
            salida += QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return salida;
}

void revisarDireccion(const QString &texto)
{
    QString falla = QStringLiteral("sin tocar");
    const std::optional<PostgresUri> uri = PostgresUri::leer(texto, &falla);
    const QString descripcion = PostgresUri::describir(texto);
    if (!uri) {
        EXIGIR(
            falla.startsWith(QStringLiteral("La dirección del servidor PostgreSQL no es válida: ")),
            falla);
        EXIGIR(descripcion == QStringLiteral("PostgreSQL, dirección no válida"), descripcion);
        return;
    }
    EXIGIR(falla == QStringLiteral("sin tocar"), falla);
    EXIGIR(!uri->database.isEmpty() && !uri->host.isEmpty(), texto);
    EXIGIR(uri->port >= 1 && uri->port <= 65535, texto);
    // The description is made of the parts that are no secret, and of nothing else.
    QString esperada = QStringLiteral("PostgreSQL, servidor ") + uri->host + u':' +
                       QString::number(uri->port) + QStringLiteral(", base de datos ") +
                       uri->database;
    if (!uri->user.isEmpty()) {
        esperada += QStringLiteral(", usuario ") + uri->user;
    }
    EXIGIR(descripcion == esperada, QStringLiteral("la descripción no es la de sus partes"));
    // Written again from its parts, every one of them encoded.
    QString escrita = QStringLiteral("postgresql://");
    if (!uri->user.isEmpty() || !uri->password.isEmpty()) {
        escrita += codificar(uri->user);
        if (!uri->password.isEmpty()) {
            escrita += u':' + codificar(uri->password);
        }
        escrita += u'@';
    }
    escrita +=
        codificar(uri->host) + u':' + QString::number(uri->port) + u'/' + codificar(uri->database);
    for (qsizetype i = 0; i < uri->options.size(); ++i) {
        escrita += (i ? u'&' : u'?') + codificar(uri->options.at(i).first) + u'=' +
                   codificar(uri->options.at(i).second);
    }
    QString otraFalla;
    const std::optional<PostgresUri> otra = PostgresUri::leer(escrita, &otraFalla);
    EXIGIR(otra, otraFalla);
    EXIGIR(otra->user == uri->user && otra->password == uri->password && otra->host == uri->host &&
               otra->port == uri->port && otra->database == uri->database &&
               otra->options == uri->options,
           PostgresUri::describir(escrita));
}

} // namespace

ZAFIRO_OBJETIVO(acceso)
{
    const QString carpeta = fuzz::carpetaTemporal();
    {
        QFile f(carpeta + QStringLiteral("/acceso"));
        EXIGIR(f.open(QIODevice::WriteOnly | QIODevice::Truncate), carpeta);
        f.write(datos);
    }
    Estacion::reset();
    Estacion::RolEstacion = QStringLiteral("de antes");
    QString error = QStringLiteral("sin tocar");
    const bool leido = ArchivoAcceso::leer(carpeta, kCarpetaDatos, &error);
    if (!leido) {
        EXIGIR(
            error.startsWith(QStringLiteral("El archivo ") + carpeta + QStringLiteral("/acceso")),
            error);
        EXIGIR(Estacion::RutaBaseDatos == kCarpetaDatos + QStringLiteral("/Zafiro.db") &&
                   Estacion::RolEstacion.isEmpty(),
               Estacion::RutaBaseDatos);
    } else {
        EXIGIR(error == QStringLiteral("sin tocar"), error);
        EXIGIR(!Estacion::RutaBaseDatos.isEmpty(), QStringLiteral("sin base de datos"));
        for (const QChar c : Estacion::RutaBaseDatos + Estacion::RolEstacion) {
            EXIGIR(c.unicode() >= 0x20 && c != QChar(0x7f), Estacion::RutaBaseDatos);
        }
        if (DatabaseEngine::isServerUri(Estacion::RutaBaseDatos)) {
            const auto uri = PostgresUri::leer(Estacion::RutaBaseDatos, nullptr);
            EXIGIR(Estacion::CarpetaBaseDatos.isEmpty(), Estacion::CarpetaBaseDatos);
            EXIGIR(Estacion::ArchivoBaseDatos == (uri ? uri->database : QString()),
                   Estacion::ArchivoBaseDatos);
        } else {
            EXIGIR(Estacion::CarpetaBaseDatos + Estacion::ArchivoBaseDatos ==
                       Estacion::RutaBaseDatos,
                   Estacion::RutaBaseDatos);
        }
    }
    // The address of the first line, as the connection reads it.
    const qsizetype fin = datos.indexOf('\n');
    revisarDireccion(QString::fromUtf8(fin < 0 ? datos : datos.left(fin)));
}
