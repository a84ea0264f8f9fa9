#pragma once

#include "ColaImpresionComandas.h"
#include "ControlComandas.h"
#include "CuentasAbiertas.h"
#include "EscrituraComandas.h"
#include "LectorCuenta.h"
#include "FichaPromocion.h"

#include <QString>

class QTime;
class Recordset;

// The day journal COMANDAS: order lines, payment rows, pre-bill marks and the one control row
// that holds the working date and the day's counters. Its operations are grouped by concern in
// the stateless classes it is made of; all of them run on the shared connection.
class DAO_Comandas : public ControlComandas,
                     public EscrituraComandas,
                     public LectorCuenta,
                     public CuentasAbiertas,
                     public ColaImpresionComandas {
public:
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
    // False (the operator has been told why) when the deletion failed.
    bool deletePromocion(qint32 id);
    // The sales of the working day so far: the sum of the absolute values of the "Ventas" rows;
    // with a time ("HH:mm" or "HH:mm:ss") only the rows written after that minute. 0 when none.
    double totalVentas(const QString &hora);
};
