#pragma once

#include "InformeRollo.h"

#include "data/Recordset.h"

#include <QString>

#include <functional>

// The older listings of closed days on the invoice printer, which no screen prints today: the
// older form of the daily closing slip (line by line, each row laid out by its concept, amounts
// masked "##,###,###"), the sales by product of a past date and its invoices in two layouts.
// Like every slip, a failing read or a printer that does not answer prints nothing and error()
// says why.
class InformesHistoricos : public InformeRollo {
public:
    explicit InformesHistoricos(imprimir &imp) : InformeRollo(imp) {}

    // The closing summary of the days from fecha (empty: the working date) to fecha1 (empty: the
    // same day), without groups; both dates come back as "yyyy/mm/dd".
    Estado CierreDiario3(QString &fecha, QString &fecha1);
    // That slip laid out from rows of the closing data (NOMBREPRODUCTO first, CANT, Concepto,
    // VAL), headed by the date given: each row by the rule its concept and label choose.
    Estado imprimirCierreDiario3(Recordset filas, const QString &fecha);

    // "VENTAS DIARIAS POR LINEA" of a closed date, totalled with that date's sales.
    Estado VentaDiariaHistorico(QString &fecha);
    // "RELACION DE FACTURAS" of a closed date in character columns.
    Estado RelacionFacturasHistorico(QString &fecha);
    // The same with its columns placed at the positions of a page, in twips.
    Estado RelacionFacturasHistorico2(QString &fecha);

    // The column (from 1) of the roll's 14 characters per inch where a position of so many
    // twips from the left edge falls: 1440 twips are an inch.
    static int columnaDeTwips(int twips);

private:
    // One invoice of the listing, or their sums.
    struct Cifras {
        QString factura;
        double base = 0;
        double impuesto = 0;
        double total = 0;
    };
    // The invoices of a closed date under the common head: the column heads, one line per
    // invoice, then the totals, summed whole.
    Estado relacionHistorica(QString &fecha, const std::function<void()> &cabeza,
                             const std::function<void(const Cifras &)> &factura,
                             const std::function<void(const Cifras &)> &totales);
    // The text from the column at which it ends in the column before ancho; nothing for an
    // empty text.
    void aLaDerecha(const QString &texto, int ancho);
    // A figure ending where a page would end it, that many twips from the left edge: in the
    // column before the one that position falls in.
    void terminaEn(const QString &texto, int twips);
    // The name and identification of the business centred, the title, the operator and the date.
    void cabeceraHistorica(const QString &titulo, const QString &fecha);
};
