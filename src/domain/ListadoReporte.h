#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// A list that logic hands to a screen: what each column holds and how much of the list's width it
// asks for, the rows as values, and what a row stands for. The screen lays it out: widths in
// pixels, money written as the house writes it ("Facturacion Decimales" decides the cents) unless
// the list has a mask of its own, a colour per meaning. It carries no width in screen units and no
// amount as text, so the same figures reach a grid, a workbook or a test unchanged.
//
// The lists that travel this way: the open day's journal totals (DAO_Totales::Totales), a
// supplier invoice's detail (Dao_ConGen::CuentaProveedor), the kardex and an item's daily
// consumption (DAO_Inventar::cargarKardex, cargarConsumoDiarioItem), an item's purchase history
// and the purchases of a supply or a supplier (Dao_ConGen::HistoricoCompras,
// getInsumoProveedorRs, getProveedorInsumoRs), the stock inquiry (ConsultaSaldos), the audit
// viewer's rows (ListaCorrecciones::Listado), the waiters' history consultations
// (RendimientoMeseros), the journal's listings (ListadosKonta), the month's statements
// (EstadosMensuales::Listar), the sales' costs and margins (ListadoCostos), the month's invoices
// (RelacionFacturasMes) and the consolidated outflows of a day or a month (ConsolidadoEgresos).
// The invoice history (Dao_ConGen::FacturasDia) hands its amounts as numbers, and its screen
// writes them; so do the waiters' month sales (Dao_ConGen::VentasMeseroMes), which
// RendimientoMeseros marks as whole pesos.
struct ListadoReporte {
    // What a column's values are, which decides how the screen writes them.
    enum class Clase {
        Texto,    // shown as it comes: a number in its plain regional form ("2,5")
        Dinero,   // an amount, a number
        Cantidad, // a quantity, a number
        Fecha,    // a QDate
        // Amounts under a mask written for the list, which holds whatever "Facturacion
        // Decimales" says:
        Miles,    // "###,###,###": whole pesos, a zero an empty cell
        Pesos,    // "$###,###,###": the same after the peso sign
        Estandar, // "Standard": grouped, two decimals always, no sign
        Moneda,   // "Currency": the peso sign, grouped, two decimals always ("$1.234,50")
        // Whole pesos grouped, rounded half away from zero, a zero written out ("0"): the
        // statements' amounts, whatever "Facturacion Decimales" says.
        Entero,
        Porcentaje, // a fraction, "Percent": times 100, two decimals and the sign ("60,00%")
    };
    // What a row stands for where the screen marks it apart.
    enum class Resalte {
        Ninguno,    // the list's own background, or none
        Total,      // a row that closes a group
        Movimiento, // an entry or an exit of stock
        Conteo,     // a physical count
        Diferencia, // a shortage or a surplus
        Tarjeta,    // a payment by card among payments
        Seleccion,  // the row that opens a list's closing sums
        // The outflows, each kind in the colour of the legend of their screen:
        Compra,        // a purchase or an expense: a supplier invoice's header, the group's total
        LineaCompra,   // a line of a supplier invoice, out of sight until its header opens it
        Descuento,     // a sale's discount
        Traslado,      // a cash transfer
        PagoProveedor, // a payment to a supplier
        PagoTercero,   // a payment of a counterparty's account
        // The month of the closed days has always marked its transfers and its supplier
        // payments in colours of their own, apart from the day's legend:
        TrasladoMes,
        PagoProveedorMes,
    };

    struct Columna {
        QString titulo;
        Clase clase = Clase::Texto;
        // The part of the list's width the column asks for (0.25 a quarter); 0 leaves it an even
        // share of what the others leave.
        double parte = 0;
        // A value the screen reads (a key, a sign) but never shows.
        bool oculta = false;
    };
    struct Fila {
        QVariantList valores; // one per column; a missing or null value is an empty cell
        Resalte resalte = Resalte::Ninguno;
        // Cells written apart from their column, by column number: a list whose rows of one kind
        // write an amount otherwise than its other rows (a balance as money under whole pesos).
        QHash<int, Clase> clases = {};
        // Cells marked otherwise than their row, by column number: an action's cell that keeps
        // the list's background (Ninguno) on a row of a colour.
        QHash<int, Resalte> resaltes = {};
    };

    QList<Columna> columnas;
    QList<Fila> filas;
    // What the rows without a meaning of their own stand for (the list's background).
    Resalte fondo = Resalte::Ninguno;

    // The column of that title (exact), −1 when there is none.
    [[nodiscard]] int columna(const QString &titulo) const
    {
        for (int c = 0; c < columnas.size(); ++c) {
            if (columnas.at(c).titulo == titulo) {
                return c;
            }
        }
        return -1;
    }
    // How a cell is written: its own kind when the row gives one, else its column's.
    [[nodiscard]] Clase clase(int fila, int columna) const
    {
        const Clase deColumna = columnas.value(columna).clase;
        if (fila < 0 || fila >= filas.size()) {
            return deColumna;
        }
        return filas.at(fila).clases.value(columna, deColumna);
    }
    // The value of a row under a column title; invalid when either is missing.
    [[nodiscard]] QVariant valor(int fila, const QString &titulo) const
    {
        const int c = columna(titulo);
        if (fila < 0 || fila >= filas.size() || c < 0) {
            return {};
        }
        return filas.at(fila).valores.value(c);
    }
};
