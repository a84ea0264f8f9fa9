#pragma once

#include <QString>
#include <QStringList>

// The daily close of the cash summary, partial or final, without its screen. Everything that
// must be all or nothing is one transaction of the shared connection: the staff commissions,
// the copy of the period into the history, the sales summary, the side dishes, (final close) the
// journal postings, production, stock consumption and costs, the emptying of the day tables, the
// stock movements moved into history and the control row (opening cash, first invoice, and in
// the final close the next working date and the ticket counter back to 1), and the record of
// what must follow the commit (CierresPendientes). A failure anywhere there leaves the database
// exactly as it was and the day open. What follows the commit (the supplies' balances, the
// closing prints, the month summary, the profit of the year, the outbox and its pruning) runs
// step by step: a step that fails is named in the result, the close stands and the step stays
// pending; a close first completes what an earlier one left pending. On a "MAESTRO" station the
// synchroniser is stopped for the close and started again at the end, whatever the outcome.
class CierreDiario {
public:
    // What the close asks of whoever runs it: its screen shows the captions and prints the
    // reports; a test stops it at a point inside the transaction.
    class Entorno {
    public:
        virtual ~Entorno() = default;
        // A step begins.
        virtual void MostrarProgreso(const QString &paso) { Q_UNUSED(paso) }
        // The reports printed before anything is written, each when its setting is on, and the
        // closing prints after the commit: why the document was not printed, or empty.
        virtual QString CuadreCaja() { return {}; }
        virtual QString RelacionFacturas(bool agrupar)
        {
            Q_UNUSED(agrupar)
            return {};
        }
        virtual QString VentaDiaria() { return {}; }
        virtual QString VentaDiariaConAcompanamientos() { return {}; }
        virtual QString cierreDiario(const QString &fecha)
        {
            Q_UNUSED(fecha)
            return {};
        }
        virtual QString Anulaciones(const QString &fecha)
        {
            Q_UNUSED(fecha)
            return {};
        }
        // Inside the transaction, once everything is written and before the commit.
        virtual void antesDeConfirmar() {}
    };

    struct Resultado {
        // The transaction was committed: the period is closed.
        bool cerrado = false;
        // Why it was not, as the database or the failing step told it.
        QString numeroError;
        QString textoError;
        // Each print that did not come out and, after the commit, each step that failed: its
        // name and the reason.
        QStringList pasosFallidos;
    };

    // Runs the close; parcial keeps the working date.
    Resultado ejecutar(bool parcial, Entorno &entorno);

private:
    bool enTransaccion(bool parcial, Entorno &entorno, qint64 desde, QString *paso,
                       qint64 *pendiente);
    void despuesDelCierre(Entorno &entorno, qint64 pendiente, Resultado &r);
};
