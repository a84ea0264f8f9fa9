// Feeds every file of the folders given through one fuzz target, without the fuzzer: the corpus
// and the inputs of past findings, as a test. Usage: zafiro_fuzz_repeticion <target> <folder>...
// (a folder that does not exist is skipped). A broken property stops the run and names the file.

#include "Objetivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    const QStringList args = aplicacion.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "uso: %s <objetivo> <carpeta>...\n", argv[0]);
        return 2;
    }
    const fuzz::Funcion funcion = fuzz::buscar(args.at(1));
    if (!funcion) {
        std::fprintf(stderr, "no hay objetivo %s\n", qPrintable(args.at(1)));
        return 2;
    }
    QStringList archivos;
    for (qsizetype i = 2; i < args.size(); ++i) {
        QDirIterator it(args.at(i), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            archivos << it.next();
        }
    }
    archivos.sort();
    if (archivos.isEmpty()) {
        std::fprintf(stderr, "%s: ninguna entrada\n", qPrintable(args.at(1)));
        return 1;
    }
    QElapsedTimer reloj;
    reloj.start();
    for (const QString &ruta : archivos) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "no se pudo leer %s\n", qPrintable(ruta));
            return 1;
        }
        fuzz::entradaActual(ruta);
        funcion(f.readAll());
    }
    std::printf("%s: %lld entradas en %lld ms\n", qPrintable(args.at(1)),
                static_cast<long long>(archivos.size()), static_cast<long long>(reloj.elapsed()));
    return 0;
}
