#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// What a daily close still has to do once its transaction is committed, kept in the table
// CIERRESPENDIENTES so that no crash can lose it: the supplies' closing balances, the month
// summary, the profit of the year and the day's rows for the central server. The close records
// its row inside its own transaction; each step then runs in a transaction of its own that also
// clears the step's mark, so it is done exactly once: right after the close, or (when the program
// was killed or a step failed) at the next start or before the next close. Two stations that find
// the same step at once do it once: the first takes the mark, the other finds it taken.
//
// Every step works on the date of the close it belongs to, whatever the working date is by the
// time it runs. It holds no state.
class CierresPendientes {
public:
    // The steps, in the order they run.
    enum class Paso { SaldosInsumos, CierreMes, Utilidad, Servidor };

    // What one close leaves behind it.
    struct Cierre {
        QDate fecha;                // the working date it closed
        bool parcial = false;       // a partial close keeps the date and sends no summary rows
        qint64 desde = 0;           // the history's highest key before its copy
        qint64 hasta = 0;           // and after it
        bool saldosInsumos = false; // the "Inventario" module was active
    };

    // Inside the close's transaction: records its steps. -1 when the row could not be written
    // (the transaction is doomed); otherwise the row's key.
    static qint64 registrar(const Cierre &cierre);

    // Runs one step of the close id when it is still pending, in a transaction of its own; true
    // when it is done (now or before). False, with the reason in *motivo, when it failed: nothing
    // of it is kept and it stays pending.
    bool completar(qint64 id, Paso paso, QString *motivo);

    // Runs every pending step of every close, oldest close first and each close's steps in their
    // order; progreso is told each step's caption as it begins. The steps that failed, each as
    // "<caption> (cierre del <date>): <reason>"; they stay pending.
    QStringList completarTodos(const std::function<void(const QString &)> &progreso = {});

    // How many closes still have a step to do; -1 when it could not be read.
    static int cuantos();

    // The caption the close shows when the step begins.
    static QString caption(Paso paso);
    // The name of the pause point reached inside the step's transaction once its work is
    // written ("cierre-<step>-escrito"), and after its commit ("cierre-<step>-hecho").
    static QString puntoEscrito(Paso paso);
    static QString puntoHecho(Paso paso);
};
