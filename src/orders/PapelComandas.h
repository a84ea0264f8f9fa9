#pragma once

#include "data/ImpresoraCategoria.h"
#include "domain/LineaComanda.h"

#include <QList>
#include <QString>

#include <memory>

// The paper of a round of area tickets: what the printing engine does for the round that
// RondaComandas runs. It finds a printer that answers for an area, lays out and sends the tickets
// it is handed with their numbers already taken, and keeps for the operator what its failover
// did. It writes nothing and opens no transaction: the lines, their marks and the numbers are the
// round's, which takes them around the paper.
class PapelComandas {
public:
    enum class Clase { Comanda, Anulacion };

    virtual ~PapelComandas() = default;

    // A paper of its own, on an engine of its own, for a round run later (once the transaction
    // of the caller is committed).
    [[nodiscard]] virtual std::unique_ptr<PapelComandas> otro() const = 0;

    // A new round over the areas table: the passes and the notices of the last one are forgotten.
    // An area is named by its position in that table.
    virtual void empezar(const QList<ImpresoraCategoria> &tabla) = 0;
    // Moves the area's pass to the first printer of its chain that answers now: true when one
    // does (its ticket goes there first); else motivo(area) says why.
    virtual bool lista(qsizetype area) = 0;
    [[nodiscard]] virtual QString motivo(qsizetype area) const = 0;
    // The side-dish ticket of an area (acompanamientos from index 0), with the numbers of the
    // tickets of the lines they go with. True when a printer took a copy; else the reason in
    // *motivo.
    virtual bool acompanamiento(qsizetype area, const QList<LineaComanda> &acompanamientos,
                                const QString &mesa, const QString &mesero,
                                const QList<qint32> &numeros, QString *motivo) = 0;
    // The order ticket of an area numbered numero, or its cancellation ticket (lineas from
    // index 1), from the printer its pass found. Results as acompanamiento.
    virtual bool tiquete(Clase clase, qsizetype area, const QList<LineaComanda> &lineas,
                         const QString &mesa, const QString &mesero, qint32 numero,
                         QString *motivo) = 0;
    // Tells the operator what the round's failover did, and its errors unless omitirErrores (a
    // ticket that reached no printer is told of instead).
    virtual void mostrar(bool omitirErrores) const = 0;
};
