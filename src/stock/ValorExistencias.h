#pragma once

#include <QString>

#include <optional>

// The stock's value at each final close: every supply's book balance at its unit cost, the
// supplies counted in a list adding up to the value (the others keep no stock of their own).
// Each final close stores it supply by supply (EXISTENCIASCIERRE) for the next to start from.
namespace ValorExistencias {

// What saldo units of a supply are worth at its unit cost, to the ten-thousandth money is kept
// in. The one rule by which the stock inquiry, the kardex and the close value a supply's stock,
// so the inventory account the close moves reads what the screens show.
[[nodiscard]] double valor(double saldo, double costoUnitario);

struct Cambio {
    double anterior = 0; // what the previous final close stored
    double actual = 0;   // what this one stores
};

// Stores each supply's balance, cost and value as the close of fecha leaves them, once the
// day's movements are in the ledger and its costs are set, in the caller's transaction; gives
// the value stored before and the one stored now. Nothing when a statement failed (the
// transaction is then doomed). A supply the previous close did not store had no stock then. The
// balance of a supply never counted starts from what this stores (SaldoInsumosUltimoCierre).
std::optional<Cambio> guardarAlCierre(const QString &fecha);

} // namespace ValorExistencias
