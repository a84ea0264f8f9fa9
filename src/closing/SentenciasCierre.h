#pragma once

#include "orders/CifrasFactura.h"

#include "data/clsConnAdmin.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The pieces of SQL that the writers of the daily close share: a list of statements run as one
// piece, and the expressions that round and name alike on both engines.
namespace SentenciasCierre {

using Sentencia = std::pair<QString, Parametros>;

// Runs the statements in order as one piece: false when one failed (the operator has been told,
// and the caller's transaction, if any, is doomed).
bool ejecutar(const QList<Sentencia> &sentencias);
// A statement whose one parameter is the working date: the rows of the day's journals that a
// selection gives.
Sentencia delDia(const QString &sql);
// The expression rounded to a whole number with halves to the even neighbour, as the invoices
// show their bases: ROUND alone rounds halves away from zero on one engine and to even on the
// other, so an exact half is settled apart.
QString enteroPar(const QString &expresion);
// A sum of amounts kept to the ten-thousandth of a peso, to that ten-thousandth: adding many
// binary fractions leaves noise in the last digits, and each engine adds in its own order.
QString diezmilesimos(const QString &expresion);
// The tax a line of the day journal or of the history brought in: its tax when it is a sale
// ("Ventas"), none for any other line. A courtesy keeps the tax it was priced with, but nobody
// paid it: every summary of taxes received adds this, never the stored tax alone. The alias is
// the table's, with its dot ("C."), or empty.
QString impuestoRecibido(const QString &alias = QString());
// A sale line of the day journal that was sold: an account still open at the close holds lines
// nobody paid and no invoice takes, so they are no sale, nor a tax received. The day's summary,
// its statistics and the journal all count what was sold by this one rule. The alias is the
// table's, with its dot ("C."), or empty.
QString lineaVendida(const QString &alias = QString());
// The taxes of the sold lines a selection of the day journal gives, as their invoices charged
// them (CifrasFactura::impuestosFacturados), each entry with the latest time of its lines. The
// selection gives, in order, the invoice, the tax's name, the part, what the line charged, its
// tax and its time, with its parameters; its lines are read in the order it gives.
struct ImpuestosDelDia {
    bool ok = false;
    QList<CifrasFactura::ImpuestoFacturado> impuestos;
    QStringList horas;
};
ImpuestosDelDia impuestosDelDia(const QString &seleccion, const Parametros &parametros);
// The same as a date; invalid when the text holds no date.
QDate diaTrabajo();
// An area or category as the summary stores it: "NULL" when there is none.
QString oNulo(const QString &columna);

} // namespace SentenciasCierre
