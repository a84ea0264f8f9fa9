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
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}
} // namespace

QString ArchivoAcceso::rolDeLinea(const QString &linea2)
{
    return linea2.mid(kLargoEtiqueta).trimmed().toUpper();
}

void ArchivoAcceso::leer(const QString &carpetaPrograma, const QString &carpetaDatos)
{
    const QStringList l = lineas(carpetaPrograma + QStringLiteral("/acceso"));
    auto linea = [&l](int i) { return i < l.size() ? QString(l.at(i)).remove(QLatin1Char('\r')) : QString(); };
    const QString ruta = linea(0).trimmed();
    const QString etiquetaYRol = linea(1);
    Estacion::RolEstacion.clear();
    if (ruta.isEmpty() || etiquetaYRol.trimmed().isEmpty()) {
        Estacion::RutaBaseDatos = carpetaDatos + QLatin1Char('/') + kArchivoPorDefecto;
        Estacion::CarpetaBaseDatos = carpetaDatos + QLatin1Char('/');
        Estacion::ArchivoBaseDatos = kArchivoPorDefecto;
        return;
    }
    Estacion::RutaBaseDatos = ruta;
    Estacion::RolEstacion = rolDeLinea(etiquetaYRol);
    // A server URI has no folder of its own, and its name is the database's: no piece of the
    // text is taken, where a password may sit.
    if (DatabaseEngine::isServerUri(ruta)) {
        const auto uri = PostgresUri::leer(ruta, nullptr);
        Estacion::CarpetaBaseDatos.clear();
        Estacion::ArchivoBaseDatos = uri ? uri->database : QString();
        return;
    }
    // A path written with either separator.
    const qsizetype corte = qMax(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
    Estacion::CarpetaBaseDatos = ruta.left(corte + 1);
    Estacion::ArchivoBaseDatos = ruta.mid(corte + 1);
}
