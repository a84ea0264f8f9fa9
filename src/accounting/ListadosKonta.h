#pragma once

#include "domain/ListadoReporte.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class OrigenRegistros;
class Recordset;

// The listings of the journal that the accounting screen shows in its report grids besides the
// statements: the accounts of a month, the ledger of one account, a plain listing with totals,
// the auxiliary of one account in one month, the voucher of one day, and the searches of accounts
// and of the month's entries; the title and the name of an account from the chart. The listings
// hand amounts as numbers under the mask "###,###,###" (whole pesos, a zero an empty cell) and
// days as dates, each shown column with its part of the width, the totals rows marked as totals
// and added to the ten-thousandth; the screen writes them. It holds no state.
class ListadosKonta {
public:
    // A listing ready for a report grid.
    struct Listado {
        // The columns, a sort key the screen keeps out of sight, and the rows as values.
        ListadoReporte lista;
        // The grid row (1 the first data row) to make current; 0 for none.
        int filaActual = 0;
        // What the operator must be told after the listing is shown, in order.
        QStringList mensajes;
    };
    // The account's title: one line per account from the class down to it, and the same names
    // as one line for the header of the workbooks.
    struct Titulo {
        QString caption;
        QString encabezado;
    };

    // The accounts that have lines in the month (closing-balance rows left out), each once, in
    // the order of their first line, and a closing row "General".
    static Listado AuxiliarContableMes(Recordset &lineasMes);
    // The ledger of one account from the lines of that account: its lines of the month after
    // the reference day's month dated after that day, an opening row with the balance carried
    // into the reference day, and a totals row dated the working day.
    static Listado MayorCuenta(Recordset &lineasCuenta, const QDate &referencia,
                               const QDate &fechaTrabajo);
    // Every row of the source, by date, and a totals row dated the working day.
    static Listado ListarMovimientos(Recordset &origen, const QDate &fechaTrabajo);
    // The auxiliary of one account in month mes of year anio: the balance it opens the month
    // with, its lines by day, and the balance it closes the month with. The last column is the
    // sort key ("0", the day, "50").
    static Listado AuxiliarCuentaMes(const QString &codigo, int mes, int anio);
    // The voucher of one day: its lines (closing-balance rows left out) under a heading row,
    // then a totals row between blank rows, each keyed by 10 x day + its kind. A day whose
    // debits and credits differ at currency precision is named in a message, its totals row
    // current.
    static Listado ComprobanteDiario(Recordset &lineasDia, const QDate &fecha);
    // The sums of one day's journal by account and concept: day, account, concept, and the
    // debits and credits as numbers under "Currency" (the peso sign and their two decimals
    // always, as the books are read); the columns alone for a day without lines.
    static ListadoReporte ComprobanteDeFecha(const QDate &fecha);
    // The entries of the month whose name followed by the code holds the text: name and code,
    // each entry once, 50 at most; "No encuentro ese nombre" when none does, and a word on a
    // text longer than the box takes.
    static Listado BuscarMovimientoMes(OrigenRegistros &origen, const QString &texto);

    // The chart's accounts (Nombre, Codigo) whose name holds the text, in code order, 50 at most;
    // *hallado false when none does. The text "x" finds but lists nothing.
    static QList<QStringList> CuentasPorNombre(OrigenRegistros &plan, const QString &texto,
                                               bool *hallado);
    // The chart's accounts whose code begins with the text.
    static QList<QStringList> CuentasPorCodigo(OrigenRegistros &plan, const QString &texto);

    static Titulo TituloCuentaPuc(const QString &codigo);
    // The name of the shortest prefix of the code, from 9 down to 5 characters, that the chart
    // names; empty when none.
    static QString NombreCuentaPuc(const QString &codigo);
};
