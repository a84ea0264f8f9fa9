#pragma once

#include "EstadoCuentaPendiente.h"
#include "TotalesEspecie.h"

#include <QList>
#include <QString>

// The till's figures of the working day, read from the day journal for the cash screen, the cash
// hand-over, the partial close and the main menu. Every total is positive unless said otherwise.
// A time ("hora") follows FiltroHoraJornada, the rule of the outflow totals that the hand-over
// and the partial close add these to: rows written after that time on the business-day clock,
// seconds included; "" or "00:00:00" for the whole day. An unreadable time or a failing query is
// shown and gives 0. It holds no state.
class CifrasCaja {
public:
    // Sales (the "Ventas" rows) of the day.
    double totalVentas(const QString &hora);
    // Sales of the accounts still open; a failure is shown under "Error Total Ventas".
    double VentasPorFacturar();
    // With a time: cash received for sales. With "": the value of the lines of invoices paid
    // wholly in cash.
    double totalEfectivo(const QString &hora);
    // Card money received for sales.
    double totalTarjeta(const QString &hora);
    // The cash the till should hold now: opening cash, minus purchases and expenses paid in
    // cash, plus cash transfers, plus the cash received for sales, tips and deliveries, plus the
    // supplier payments in cash with their sign.
    double saldoActual();
    // The names the settlement gives the money rows of sales and of tips: each is its kind.
    static inline const QString kRecibidoVentas = QStringLiteral("Valor recibido ventas");
    static inline const QString kRecibidoPropinas = QStringLiteral("Valor recibido propinas");
    // The cash received, by the kind of its rows (their stored name): the name, the word after
    // "Valor recibido " to show ("ventas", "propinas", "domicilio", ...) and the sum, in the
    // journal's order of names. What saldoActual adds; read from recibidoPorMedio.
    struct Recibido {
        QString nombre;
        QString concepto;
        double valor = 0;

        // Sales and tips: the lines the hand-over slip has of their own. Whole names, compared
        // without case as the database compares them (its sums of sales take such a row).
        [[nodiscard]] bool ventasOPropinas() const
        {
            return nombre.compare(kRecibidoVentas, Qt::CaseInsensitive) == 0 ||
                   nombre.compare(kRecibidoPropinas, Qt::CaseInsensitive) == 0;
        }
    };
    QList<Recibido> recibidoEfectivo();
    // The day's money received by the kind of its rows and the means that took it: the stored
    // name, the means (the row's own name, else its kind), the code of its means as the row
    // keeps it ("ok") and the sum, names descending, then means. The one reading of what was
    // received: the cash of each kind above and the printed money of each means are taken from
    // it, so that the slip's two parts cannot disagree.
    struct RecibidoMedio {
        QString nombre;
        QString medio;
        QString ok;
        double valor = 0;

        // The word after "Valor recibido ": "ventas", "propinas", "domicilio".
        [[nodiscard]] QString concepto() const { return nombre.mid(15); }
    };
    static QList<RecibidoMedio> recibidoPorMedio();
    // Tips received, cash and card; Credito stays 0. A failing query leaves zeros.
    TotalesEspecie totalPropinas(const QString &hora);
    // One line per kind of tips received, "Efectivo" or "Tarjeta", two blanks and the stored sum
    // (negative) as currency; "No hay propinas registradas" when there are none.
    QString MensajePropinas();
    // The quantity of that product in every row of its name (negative for sales); 0 when none.
    double cantidadVendida(const QString &nombre);
    // One state per pending row, in entry order, from index 1 (element 0 empty).
    QList<EstadoCuentaPendiente> getEstadoCuentasPendientes();
};
