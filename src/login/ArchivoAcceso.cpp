#include "ArchivoAcceso.h"

#include "data/DatabaseEngine.h"
#include "data/Estacion.h"
#include "data/PostgresUri.h"

#include <QFile>
#include <QStringList>

namespace {
const QString kArchivoPorDefecto = QStringLiteral("Zafiro.db");
constexpr int kLargoEtiqueta = 13;

QStringList lineas(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// Why the line is no text that `acceso` may hold, or empty: a control character (a byte below 32,
// DEL, or a C1 code), or bytes that are not UTF-8 (read as the replacement character).
QString caracterIndebido(const QString &linea)
{
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const char16_t c = linea.at(i).unicode();
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) {
            return QStringLiteral("un carácter de control (código %1, posición %2)")
                .arg(int(c))
                .arg(i + 1);
        }
        if (c == 0xfffd) {
            return QStringLiteral("bytes que no son texto UTF-8 (posición %1)").arg(i + 1);
        }
    }
    return {};
}

void porDefecto(const QString &carpetaDatos)
{
    Estacion::RutaBaseDatos = carpetaDatos + QLatin1Char('/') + kArchivoPorDefecto;
    Estacion::CarpetaBaseDatos = carpetaDatos + QLatin1Char('/');
    Estacion::ArchivoBaseDatos = kArchivoPorDefecto;
}
} // namespace

QString ArchivoAcceso::rolDeLinea(const QString &linea2)
{
    return linea2.mid(kLargoEtiqueta).trimmed().toUpper();
}

bool ArchivoAcceso::leer(const QString &carpetaPrograma, const QString &carpetaDatos,
                         QString *error)
{
    const QString archivo = carpetaPrograma + QStringLiteral("/acceso");
    const QStringList l = lineas(archivo);
    // A line ends in LF or CR LF: only the CR before the end belongs to the break.
    auto linea = [&l](int i) {
        QString t = i < l.size() ? l.at(i) : QString();
        if (t.endsWith(QLatin1Char('\r'))) {
            t.chop(1);
        }
        // The mark some editors put at the start of a UTF-8 file is no part of the path.
        if (i == 0 && t.startsWith(QChar(0xfeff))) {
            t.remove(0, 1);
        }
        return t;
    };
    Estacion::RolEstacion.clear();
    for (int i = 0; i < 2; ++i) {
        const QString porque = caracterIndebido(linea(i));
        if (porque.isEmpty()) {
            continue;
        }
        porDefecto(carpetaDatos);
        if (error) {
            *error = QStringLiteral("El archivo %1 tiene en la línea %2 %3: el programa no arranca "
                                    "con él. La línea 1 lleva la ruta de la base de datos o su "
                                    "dirección postgresql://, y la línea 2 la etiqueta y el rol "
                                    "de la estación.")
                         .arg(archivo)
                         .arg(i + 1)
                         .arg(porque);
        }
        return false;
    }
    const QString ruta = linea(0).trimmed();
    const QString etiquetaYRol = linea(1);
    if (ruta.isEmpty() || etiquetaYRol.trimmed().isEmpty()) {
        porDefecto(carpetaDatos);
        return true;
    }
    Estacion::RutaBaseDatos = ruta;
    Estacion::RolEstacion = rolDeLinea(etiquetaYRol);
    // A server URI has no folder of its own, and its name is the database's: no piece of the
    // text is taken, where a password may sit.
    if (DatabaseEngine::isServerUri(ruta)) {
        const auto uri = PostgresUri::leer(ruta, nullptr);
        Estacion::CarpetaBaseDatos.clear();
        Estacion::ArchivoBaseDatos = uri ? uri->database : QString();
        return true;
    }
    // A path written with either separator.
    const qsizetype corte =
        qMax(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
    Estacion::CarpetaBaseDatos = ruta.left(corte + 1);
    Estacion::ArchivoBaseDatos = ruta.mid(corte + 1);
    return true;
}
