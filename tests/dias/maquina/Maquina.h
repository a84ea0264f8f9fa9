#pragma once

#include "Bitacora.h"
#include "Hallazgo.h"
#include "Tanteo.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>

// The machine that checks the books: from a seed, a fresh database on the engine chosen, a
// business set up with drawn settings, then as many business days as asked, each drawn
// operation run through the logic layer and every invariant checked after each step that writes
// and after every close. The same seed gives the same days on both engines.
class Maquina {
public:
    struct Opciones {
        std::uint64_t semilla = 1;
        int dias = 20;
        // "sqlite" or "postgresql" (on the server named by ZAFIRO_TEST_PG).
        QString motor = QStringLiteral("sqlite");
        // The first working date; invalid: drawn from the seed.
        QDate desde;
        // The day whose operations are written out as they run (0 none).
        int diaBitacora = 0;
        // Write out the day that first fails, and stop there.
        bool bitacoraDeFalla = false;
        // Where the log and the progress go; empty writes nothing.
        Bitacora::Salida salida;
        // One line per day run.
        Bitacora::Salida avance;
        // Where a copy of the SQLite database is left at the end, to look into its rows; empty
        // keeps none (the server's database is dropped all the same).
        QString copiaBase;
        // The stations that act in the same days, each on its own connection to the one
        // database: the first is the cash desk, the others waiters' terminals. Where a screen
        // of one stops between what it showed and what its operator answers, another may act
        // first, as drawn from the seed.
        int estaciones = 1;
        // The stations after the first run as programs of their own (the program named), floor
        // terminals at the same time as the cash desk, not in turns; the day's invariants are
        // checked once they are done, and at every close.
        bool procesos = false;
        QString programa;
        // With programs of their own: how likely a day is to see a terminal killed in the
        // middle of a settlement's write and started again.
        double matar = 0;
        // After each step, before its checks: a test plants a fault here (a row changed, a
        // figure lost), as a faulty operation would leave it; also once a terminal was killed
        // in the middle of a write (operacion "Estacion muerta"), as a write that kept part of
        // itself would leave it.
        std::function<void(int dia, int paso, const QString &operacion)> despuesDePaso;
    };

    struct Resultado {
        Tanteo tanteo;
        QList<Hallazgo> hallazgos;
        int diasCorridos = 0;
        qint64 bytesBase = 0; // the database's size at the end
        QString error;        // why the run could not start or go on
        QStringList ajustes;  // the settings drawn
        QString primeraFecha;
        // With several stations: the operations another station ran while one stopped in the
        // middle of its own, and the steps refused to their operator because another station
        // had changed what they worked on.
        int intercaladas = 0;
        int rechazadas = 0;
        // With programs of their own: the steps they ran, and the terminals killed in the
        // middle of a write.
        int pasosAparte = 0;
        int matadas = 0;
        // Each day run, in order: its steps, the time it took (on the clock, the processor time
        // of this process, and that of the database server's process serving it when the server
        // runs on this machine, -1 otherwise), and the program's own time for its final close,
        // all in milliseconds.
        struct Dia {
            int pasos = 0;
            qint64 ms = 0;
            qint64 msProcesador = 0;
            qint64 msServidor = -1;
            qint64 msCierreFinal = 0;
            QMap<QString, qint64> pasosCierreFinal; // by the caption each step shows
            // Of the day's time, what the machine's own checks took (on the clock, in this
            // process's processor and in the server's as above): the rest is the system's.
            qint64 msRevisiones = 0;
            qint64 msRevisionesProcesador = 0;
            qint64 msRevisionesServidor = -1;
            QMap<QString, qint64> revisiones; // each check's clock time, in microseconds
        };
        QList<Dia> dias;
        // The time per day and per step over each hundred days, each followed by the system's
        // operations' time per step apart from the machine's checks', the final close's time
        // on the tenth and the last day, its steps that take longest over the last hundred days
        // beside their time over the first hundred, and the same for the checks: a line each.
        [[nodiscard]] QStringList tiempos() const;
    };

    explicit Maquina(Opciones opciones);
    Resultado correr();

    // The first working date a seed draws: near the end of a month or a year, so that short
    // runs cross both.
    static QDate fechaInicial(std::uint64_t semilla);
    // How many stations a run of several has on the engine: a cash desk and two waiters'
    // terminals on the server, a cash desk and one terminal on a shared SQLite file.
    static int estacionesDe(const QString &motor);

private:
    Opciones m_opciones;
};
