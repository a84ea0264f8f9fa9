#pragma once

#include "PapelComandas.h"

#include <QString>
#include <QStringList>

#include <optional>

// The tickets of the preparation areas as the journal records them: the order tickets of an
// account, with the side-dish tickets of the areas that prepare side dishes of another area's
// lines, and the cancellation tickets of its lines being deleted. One ticket per area with lines
// due, numbered from the day's ticket counter, printed by the paper it is handed (the printing
// engine's, PapelComandas), which writes nothing.
//
// A round is one transaction, this class's: the lines are selected (which clears their marks),
// each area whose printer answers gets its number, the paper prints the tickets with those values,
// and the transaction commits once printing is over with the mark given back to every line whose
// ticket, or side-dish ticket, no printer took; when no printer took any, it is rolled back, so
// the numbers are given back and every line stays due. A line is never lost, and two stations or
// the tablet intake never print it twice: the round holds the journal's write lock from the
// selection to the commit. Nothing waits for the operator while it holds it; notices, messages
// and the question to try again come after.
class RondaComandas {
public:
    explicit RondaComandas(PapelComandas &papel);

    // The order tickets of the account's lines marked "X" ordered less than 3 minutes ago (with
    // remoto, of its lines marked "C", whenever they were ordered), after the side-dish tickets
    // of those lines. The waiter is printed after "Atiende: ". When an area's ticket reached no
    // printer, the operator is told the account and the area and may try again: the retry prints
    // every line of the account still due, whenever it was ordered. The last number printed; 0
    // when no line was due; empty when lines were due and none was printed. Called inside a
    // transaction, it runs once that transaction is committed (nothing, when it is rolled back),
    // on a paper of its own, and answers 0.
    std::optional<qint32> ComandaFactura(const QString &Mesa, const QString &Mesero,
                                         qint32 idfactura, bool remoto);
    // The cancellation tickets ("ANULADO !!!!") of the account's lines marked "E", per area. An
    // area that no printer reached is named to the operator; its lines keep their mark, and the
    // deletion that called goes on. Results as ComandaFactura.
    std::optional<qint32> EliminaComandaFactura(const QString &Mesa, qint32 idfactura);

private:
    using Clase = PapelComandas::Clase;
    struct Resultado;
    struct Ticket;

    std::optional<qint32> imprimirCuenta(Clase clase, const QString &Mesa, const QString &Mesero,
                                         qint32 idfactura, bool remoto);
    // What a round read and took in one go: the areas table (the process-wide one, with an entry
    // from the database for every area of the due lines that it lacks), and for each area of it
    // its side dishes due, its lines taken (from index 1) and the number drawn for them (0 when
    // none was); nuevas: the areas due that the table did not know.
    struct Toma {
        QList<ImpresoraCategoria> tabla;
        QStringList nuevas;
        QList<QList<LineaComanda>> acompanamientos;
        QList<QList<LineaComanda>> lineas;
        QList<qint32> numeros;
    };
    // False when the journal could not be read or written.
    static bool tomar(Clase clase, const QString &marca, const QString &Mesa, qint32 idfactura,
                      bool remoto, bool conVentana, Toma &toma);
    Resultado ronda(Clase clase, const QString &Mesa, const QString &Mesero, qint32 idfactura,
                    bool remoto, bool conVentana);

    PapelComandas &m_papel;
};
