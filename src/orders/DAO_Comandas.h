#pragma once

#include "FichaPromocion.h"

#include <QString>

class QTime;
class Recordset;

// The day journal COMANDAS: order lines, payment rows and the one control row that holds the
// working date and the day's counters.
class DAO_Comandas {
public:
    // The working date, the date of the control row, as its stored ISO text "yyyy-MM-dd" (the one
    // date text form of the program); "" when there is no control row or it holds no date.
    QString fechaTrabajo();

    // ---- Promotions (table promociones) ----
    // Every promotion in the order it was stored, with the two action columns of the list screen:
    // Id, Promocion, Condicion, "Hora Inicial", "Hora Final", Valor, Actualizar "(a)" and
    // Elimimar "(x)".
    Recordset getListaPromocionesRs();
    // The promotion with that Id; every field empty or 0 when there is none.
    FichaPromocion getPromocion(qint32 id);
    // Stores the promotion anew (the row of that Id, if any, is replaced and the promotion gets a
    // new Id), both times as "HH:mm:ss". One transaction: on a failure the old row is kept and
    // the answer is false.
    bool setPromocion(qint32 id, const QString &promocion, const QString &condicion,
                      const QTime &hora1, const QTime &hora2, double valor);
    void deletePromocion(qint32 id);
    // The sales of the working day so far: the sum of the absolute values of the "Ventas" rows;
    // with a time ("HH:mm" or "HH:mm:ss") only the rows written after that minute. 0 when none.
    double totalVentas(const QString &hora);
};
