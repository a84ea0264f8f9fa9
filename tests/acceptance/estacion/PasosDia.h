// The steps of the day's cash-desk and back-office work that the acceptance days share, written
// once: the cash counted and handed over, a supplier's invoice entered on the purchase screen.
// Each returns the steps as a station carries them out (see GuionEstacion.h).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <tuple>
#include <utility>

namespace PasosDia {

// A kind of bill of the hand-over (its picture's index on the screen) and how many were counted.
using Billetes = QList<std::pair<int, int>>;

// A purchase line: the supply's name, its units and its amount.
using LineasCompra = QList<std::tuple<QString, int, qint64>>;

// The hand-over from the open cash summary: each kind of bill touched and its count typed, a
// picture taken, the count approved by the step given ("responder si" for the question, or
// "clave <code and password>" for another cashier's approval) and registered.
QStringList entrega(const Billetes &billetes, const QString &captura, const QString &aprobacion);

// The supplier's invoice entered from the main menu and paid on credit: the supplier's name typed
// whole (also offered as a counterparty to make a supplier, as the screen always asks), the
// invoice's number, and each line's supply, units and amount; each line's tax chosen from the
// list by touch when a tax is given. The screen is left once the invoice is saved.
QStringList compra(const QString &proveedor, const QString &factura, const LineasCompra &lineas,
                   const QString &impuesto, const QString &captura);

} // namespace PasosDia
