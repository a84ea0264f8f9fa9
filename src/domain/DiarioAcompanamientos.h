#pragma once

#include <QString>
#include <QVariantList>

// The one writer of ACOMPANAMIENTOS, the side dishes taken with the day journal's lines: every
// row added goes through it, and so does every outbox row (table code Acompanamientos) that tells
// the central server of one. A write and the notice it owes go in the same transaction, the
// caller's when there is one, so the central copy of a line's side dishes cannot part from the
// station's. It holds no state.
class DiarioAcompanamientos {
public:
    // INSERT INTO ACOMPANAMIENTOS (columnas) VALUES (valores): the new row's key, or 0 when it
    // was not stored; the row as stored is queued ("A").
    static qint32 insertar(const QString &columnas, const QString &valores,
                           const QVariantList &parametros);
    // The side dishes of the journal line idcomanda, in key order, queued as deleted ("E") with
    // the values they have: they leave the central server's copy with their line, while this
    // station keeps them for the audit of the deletion. False when one could not be queued.
    static bool anunciarRetiro(qint32 idcomanda);
};
