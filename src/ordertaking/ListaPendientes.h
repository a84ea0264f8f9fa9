#pragma once

#include "orders/clsComandas.h"

#include <QList>
#include <QRgb>
#include <QSet>
#include <QString>

#include <optional>

// The waiters' list of order lines still on their way (the pending-items window): which lines
// it shows, in which state and colour, in which order, which ones must be reported as
// inconsistent and who may mark a line served. An instance lives as long as one opening of the
// window: it remembers the lines it already reported.
class ListaPendientes {
public:
    // The state of a line by its service flags.
    struct Estado {
        QString texto; // "Procesando", "Preparado", "En la Mesa"
        QRgb color = 0;
    };
    // One row of the list.
    struct Fila {
        QString mesa;
        double cantidad = 0; // shown positive
        QString producto;
        qint32 minutos = 0; // waited since the order (NewVB::MinutosEspera)
        qint32 idComanda = 0;
        QString nick;
        Estado estado;
    };

    // desp "X" with despCoc "Y" is "Procesando" (red), with "S" "Preparado" (green); desp "S"
    // with despCoc "Y" is "En la Mesa" (yellow). Any other pair is not listed.
    static std::optional<Estado> EstadoLinea(const QString &desp, const QString &despCoc);
    // The rows of the listed lines, the longest waiting first (lines that waited as long keep
    // the order read), each with the minutes from its date and time to ahora on the working date
    // hoy.
    static QList<Fila> Filas(const QList<clsComandas> &lineas, const QDate &hoy,
                             const QTime &ahora);
    // Whether the user (by short name) may mark a line of another's short name served: only
    // his own lines (an empty name matches only an empty one) unless the setting lets everybody.
    static bool PuedeMarcar(const QString &nickLinea, const QString &nickUsuario,
                            bool despacharSinValidacion);
    // The message that reports a line of value 0 or less.
    static QString TextoInconsistente(const QString &mesa);

    // The lines of value 0 or less among these, listed or not, that this opening has not
    // reported yet (each line once), as their accounts in the order read.
    QStringList InconsistentesNuevas(const QList<clsComandas> &lineas);

private:
    QSet<qint32> m_reportadas;
};
