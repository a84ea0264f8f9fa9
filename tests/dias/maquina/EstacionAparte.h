#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

// A floor terminal that runs as a program of its own against the run's database, at the same
// time as the driver's cash desk and the other terminals: it takes orders and works on the open
// accounts (the money is the cash desk's), each step reported on its output as a line, for the
// driver to credit to the run:
//
//   LOG <text>                      a line of the day's log
//   REVISION <ok 1|0> <invariant> <detail>   a check made inside a step
//   RECHAZADA                       the step was refused and its operator told why
//   ANTES <step>                    (step by step) the step is about to start; it waits for a
//                                   line on its input
//   ESCRITURA <point>               (step by step) the settlement's write reached its first
//                                   point; it waits for a line on its input
//   PAUSA <point>                   it stopped at the point of a write, for good
//   DOC <base64> <printer>          a document it printed, as each step ends
//   FIN <steps>                     it is done
namespace EstacionAparte {

struct Opciones {
    int estacion = 2; // its number among the run's stations (1 is the cash desk)
    int arranque = 0; // how many times it was started before in the day
    QString base;     // the database, as the driver opened it
    QString negocio;  // the business's file (Intercambio::negocio)
    std::uint64_t semilla = 1;
    int dia = 1;
    int operaciones = 10;
    // Open an account and pay it, stopping at this point of the settlement's write.
    QString detenerEn;
    // Say each step before it starts and wait for the driver's go.
    bool pasoAPaso = false;
};

// Runs the terminal; the exit status is 0 when it ran, 2 when it could not start.
int correr(const Opciones &o);

// The arguments that start one (after the program's own name).
QStringList argumentos(const Opciones &o);

// The points inside a settlement's write where a terminal can be stopped and killed.
QStringList puntosDeLiquidacion();

// Every row of every table of the database as the current connection sees it, a digest per
// table: equal digests, equal tables.
QMap<QString, QString> huella();
// The tables whose digests differ.
QStringList distintas(const QMap<QString, QString> &antes, const QMap<QString, QString> &despues);

// The client sessions other than this one open on the server's database (0 on SQLite).
int otrasSesiones();

} // namespace EstacionAparte
