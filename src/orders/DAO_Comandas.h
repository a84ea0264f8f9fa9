#pragma once

#include "CifrasCaja.h"
#include "ColaImpresionComandas.h"
#include "ConsultasVentas.h"
#include "ControlComandas.h"
#include "CortesiasComandas.h"
#include "CuentasAbiertas.h"
#include "DescuentosHorario.h"
#include "EscrituraComandas.h"
#include "LectorCuenta.h"
#include "LiquidacionCuenta.h"
#include "PromocionesComandas.h"

// The day journal COMANDAS: order lines, payment rows, pre-bill marks and the one control row
// that holds the working date and the day's counters; the settlement of an account into an
// invoice, the promotions drawn at it, and the courtesies, staff expenses and voids that take
// sales out of the money; the till's figures, the time-bound discounts and the sales queries of
// the day. Its operations are grouped by concern in the stateless classes it is made of; all of
// them run on the shared connection.
class DAO_Comandas : public ControlComandas,
                     public EscrituraComandas,
                     public LectorCuenta,
                     public CuentasAbiertas,
                     public ColaImpresionComandas,
                     public LiquidacionCuenta,
                     public PromocionesComandas,
                     public CortesiasComandas,
                     public CifrasCaja,
                     public DescuentosHorario,
                     public ConsultasVentas {};
