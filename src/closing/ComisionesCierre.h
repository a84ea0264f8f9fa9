#pragma once

// The staff commissions that a close settles when "Liquidar Comision Cierre" is on or the
// establishment works as a beauty salon ("Modo Funcionamiento" 3): each person's share becomes a
// payable to that person ("COMISION", kind "NC") in the ledger. The close runs it inside its own
// transaction, before the day is copied, so a close that fails pays nothing and a retried one
// pays once. It holds no state.
class ComisionesCierre {
public:
    // True when the close must settle commissions.
    static bool seLiquidan();
    // Salon mode: the day's commission lines copied into the history, then each person's fee
    // (rounded as money is) credited. Any other mode: the day's commission lines copied first
    // when copiarFilas (the partial close does, the final close does not), then one percent of
    // the day's sales plus its cash and card discounts shared equally by the confirmed staff
    // whose profile is "CAJERO", "MESERO" or "COCINA". False when a write failed.
    bool LiquidarComisiones(bool copiarFilas);
};
