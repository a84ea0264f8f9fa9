#pragma once

#include "domain/ListadoReporte.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The consolidated outflows of the outflows screen: the rows of one day (purchases and expenses
// grouped by supplier invoice, sales discounts, cash transfers, supplier payments and payments
// of counterparty accounts) or of the closed days of one month, each group's rows marked by
// their kind and closed by a total row and an empty row; and the list as printed on the invoice
// printer.
class ConsolidadoEgresos {
public:
    struct Carga {
        bool ok = false;
        QString error; // why the rows could not be read
        // The day's columns: "Cant", "Producto", "Valor", "Hora", "Detalle", "Superv", "Control"
        // (the journal line's id), "Cpg" (the group's code), "Responsable", "IdFactura" and
        // "Imprimir"; the month's the first nine, with "Fecha" for "Hora". A supplier invoice's
        // lines are marked LineaCompra, and stand out of sight until their header opens them.
        ListadoReporte listado;
    };

    // The day view of a date (the working date reads the open journal, any other the history).
    // Group 5 rows carry their own row id, and "Imprimir" stands only where that id names a line
    // of the open journal, whose voucher can be printed.
    static Carga Dia(const QDate &dia);
    // The month view of the closed days of that month of that year, and the supplier payments of
    // the month from the daily sales summary.
    static Carga Mes(int mes, int ano);

    // Whether the operator may delete the journal line of a day's row of that kind paid by that
    // means: purchases, expenses and cash transfers, never on the supplier's credit; never a
    // discount, a supplier payment or a counterparty's account.
    [[nodiscard]] static bool SePuedeEliminar(ListadoReporte::Resalte clase,
                                              const QString &especie);

    // The printed list "Relacion de Egresos" of the rows (each its cells) on the printer of
    // "Factura": quantity at column 1, the first 18 characters of the product at column 6, the
    // value ending at column 42; fechaCalendario heads it. False, with the reason in *error, when
    // the printer did not take it.
    static bool ImprimirLista(const QList<QStringList> &filas, const QString &fechaCalendario,
                              QString *error = nullptr);
    // The lines of that list, as printed.
    static QStringList LineasLista(const QList<QStringList> &filas, const QString &fechaCalendario);
};
