#pragma once

#include <QString>
#include <QVariantList>

// Changes rows of a replicated table and queues every row it changed, as it then stands, as a
// change ("A") for the central server: the central server's copy of a row never keeps a value this
// station has overwritten. The change and its notices are one write, in the caller's transaction
// when there is one; a row the change left as it was (written again with its own values) is not
// announced again. Rows are named by their key column (clave), IdComanda in the journals and the
// ledger, the code in the products and the supplies; a fixed name, never operator text.
class CambioAnunciado {
public:
    // Runs "UPDATE tabla SET asignaciones" over the rows that "WHERE donde" picks now, with the
    // values of the assignments first and then those of the condition, and queues those of them
    // whose values changed.
    // Answers how many rows changed, or -1 when a write failed (then nothing is kept and the
    // operator has been told why).
    static int actualizar(const QString &tabla, qint16 codigo, const QString &asignaciones,
                          const QVariantList &valores, const QString &donde,
                          const QVariantList &parametros,
                          const QString &clave = QStringLiteral("IdComanda"));
    // Queues the rows of those keys as they stand now, in key order; false when a write failed.
    static bool anunciar(const QString &tabla, qint16 codigo, const QVariantList &claves,
                         const QString &clave = QStringLiteral("IdComanda"));
};
