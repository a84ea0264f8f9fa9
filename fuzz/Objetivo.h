#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

// A fuzz target: one reader of outside input driven by the bytes of one input, checking what must
// hold of its answer beyond not crashing. A broken property stops the process with its reason;
// libFuzzer then keeps the input, and the replay names the file that broke it.
namespace fuzz {

using Funcion = void (*)(const QByteArray &datos);

// Registers a target under its name (a static object of the target's file).
struct Registro {
    Registro(const char *nombre, Funcion funcion);
};

// The target of that name; null when there is none.
Funcion buscar(const QString &nombre);
// The only target of the program (a libFuzzer program holds one).
Funcion unico();

// A folder of this process for the files a target writes (in memory where the system has one).
QString carpetaTemporal();

// What the replay is feeding, for the report of a broken property.
void entradaActual(const QString &descripcion);

[[noreturn]] void fallar(const char *archivo, int linea, const char *condicion,
                         const QString &detalle);

// The input cut in pieces at each byte `separador` (at most `maximo` pieces: the last keeps the
// rest), so that one input can carry several parts of a file or several values.
QList<QByteArray> partes(const QByteArray &datos, char separador, int maximo);

} // namespace fuzz

#define ZAFIRO_OBJETIVO(nombre)                                                                    \
    static void objetivo_##nombre(const QByteArray &datos);                                        \
    static const fuzz::Registro registro_##nombre(#nombre, objetivo_##nombre);                     \
    static void objetivo_##nombre(const QByteArray &datos)

#define EXIGIR(condicion, detalle)                                                                 \
    do {                                                                                           \
        if (!(condicion)) {                                                                        \
            fuzz::fallar(__FILE__, __LINE__, #condicion, detalle);                                 \
        }                                                                                          \
    } while (false)
