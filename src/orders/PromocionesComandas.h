#pragma once

#include "FichaPromocion.h"

#include <QString>

class QTime;
class Recordset;

// The loyalty promotions (table promociones): the list and the editing of the promotion screens,
// and the draw of a settled account. It holds no state.
class PromocionesComandas {
public:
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
    // False (the operator has been told why) when the deletion failed.
    bool deletePromocion(qint32 id);
    // Draws one promotion for a bill of that amount: among those whose daily window holds the
    // present time of the program's clock (both ends included, to the second) and whose Valor
    // is at most the amount, each with the same chance. Its Id, or 0 when none qualifies or the
    // draw failed (the operator has been told why).
    qint32 getIdPromocionHora(double valor);
};
