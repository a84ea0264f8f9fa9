/*
 * Keeps a table of fuzz targets by name, filled by static objects before main and then read by
 * lookup. It also holds the description of the input being fed, which the failure report prints
 * before aborting, and offers targets a scratch folder and a splitter for their input.
 */
#include "Objetivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QMap>

#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

QMap<QString, Funcion> &registrados()
{
    // Built on first call, so registrations from other source files work whatever order their
    // static objects are constructed in.
    static QMap<QString, Funcion> mapa;
    return mapa;
}

QString &actual()
{
    static QString texto;
    return texto;
}

} // namespace

Registro::Registro(const char *nombre, Funcion funcion)
{
    // A repeated name replaces the earlier function and still counts as one target.
    registrados().insert(QString::fromLatin1(nombre), funcion);
}

Funcion buscar(const QString &nombre)
{
    return registrados().value(nombre, nullptr);
}

Funcion unico()
{
    return registrados().size() == 1 ? registrados().first() : nullptr;
}

QString carpetaTemporal()
{
    static const QString carpeta = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        const QString c = base + QStringLiteral("/zafiro-fuzz-") +
                          QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(c);
        return c;
    }();
    return carpeta;
}

void entradaActual(const QString &descripcion)
{
    actual() = descripcion;
}

void fallar(const char *archivo, int linea, const char *condicion, const QString &detalle)
{
    std::fprintf(stderr, "%s:%d: no se cumple %s\n  %s\n", archivo, linea, condicion,
                 detalle.toUtf8().constData());
    if (!actual().isEmpty()) {
        std::fprintf(stderr, "  entrada: %s\n", actual().toUtf8().constData());
    }
    std::fflush(stderr);
    std::abort();
}

QList<QByteArray> partes(const QByteArray &datos, char separador, int maximo)
{
    QList<QByteArray> lista;
    qsizetype desde = 0;
    // With a maximum of 3, "a,b,c,d" split at commas gives "a", "b" and "c,d"; empty input gives
    // one empty piece.
    while (lista.size() + 1 < maximo) {
        const qsizetype corte = datos.indexOf(separador, desde);
        if (corte < 0) {
            break;
        }
        lista << datos.mid(desde, corte - desde);
        desde = corte + 1;
    }
    lista << datos.mid(desde);
    return lista;
}

} // namespace fuzz
