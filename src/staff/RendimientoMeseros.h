#pragma once

#include "domain/ListadoReporte.h"

#include <QDate>
#include <QString>

#include <optional>

class Recordset;

// The checks of the waiter performance screen before it reads: the year of the month
// consultation and the source of a consultation by date (the open day's journal or the history
// of closed days); and its consultations as lists, from the tables the open day and the history
// hand alike.
namespace RendimientoMeseros {

// The text shown when the year is refused.
inline const QString kAnoInvalido =
    QStringLiteral("El año debe ser un número entero entre 1899 y 2101");

// The year typed, when it is a whole number from 1899 to 2101; nothing otherwise.
[[nodiscard]] std::optional<int> ano(const QString &texto);

// True when both dates are the working date: the open day's journal answers; any other range is
// read from the history.
[[nodiscard]] bool esDiaAbierto(const QDate &desde, const QDate &hasta, const QDate &trabajo);

// The warning for a range that holds the working date and other days: the history does not yet
// hold the open day. Empty when there is nothing to say.
[[nodiscard]] QString avisoDiaAbierto(const QDate &desde, const QDate &hasta, const QDate &trabajo);

// Sales per waiter and day of a month (Dao_ConGen::VentasMeseroMes): the amounts, from the
// second column on, in whole pesos after the sign, "$###,###,###".
[[nodiscard]] ListadoReporte ventasMes(Recordset &rs);
// Quantities per product and waiter, as they come. The waiters' columns (from the third) each
// ask a fifteenth of the width where they carry the full names of the history; the open day's
// short names share the width evenly.
[[nodiscard]] ListadoReporte productosMeseros(Recordset &rs, bool historico);
// The shares of the tips per waiter and area: from "TOTAL PROPINA" on, money.
[[nodiscard]] ListadoReporte propinas(Recordset &rs);
// Money received per payment line and cashier, one column per means, the sums as they come.
[[nodiscard]] ListadoReporte ventaCajero(Recordset &rs);
// Money received per zone, payment line and means: "Valor" as money.
[[nodiscard]] ListadoReporte ventaArea(Recordset &rs);

} // namespace RendimientoMeseros
