#pragma once

#include "ColaImpresionComandas.h"
#include "ControlComandas.h"
#include "CortesiasComandas.h"
#include "CuentasAbiertas.h"
#include "EscrituraComandas.h"
#include "LectorCuenta.h"
#include "LiquidacionCuenta.h"
#include "PromocionesComandas.h"

#include <QString>

// The day journal COMANDAS: order lines, payment rows, pre-bill marks and the one control row
// that holds the working date and the day's counters; the settlement of an account into an
// invoice, the promotions drawn at it, and the courtesies, staff expenses and voids that take
// sales out of the money. Its operations are grouped by concern in the
// stateless classes it is made of; all of them run on the shared connection.
class DAO_Comandas : public ControlComandas,
                     public EscrituraComandas,
                     public LectorCuenta,
                     public CuentasAbiertas,
                     public ColaImpresionComandas,
                     public LiquidacionCuenta,
                     public PromocionesComandas,
                     public CortesiasComandas {
public:
    // The sales of the working day so far: the sum of the absolute values of the "Ventas" rows;
    // with a time ("HH:mm" or "HH:mm:ss") only the rows written after that minute. 0 when none.
    double totalVentas(const QString &hora);
};
