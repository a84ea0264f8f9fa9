#pragma once

#include <QDate>
#include <QString>

// The daily cash report as a web page ("COMPROBANTE DE INFORME DIARIO CAJA"): the sales of closed
// days by product, preparation area, cashier, waiter and service zone, the discounts, purchases
// and expenses, courtesies, voided order lines and the cost of sales, read from the history and
// the sales summary of the days from fecha to fecha2 (both included), written as one page and
// opened in the browser.
class VbReport {
public:
    // Writes and opens the page of the days from fecha to fecha2 (an invalid fecha2 is the day
    // fecha): the path of the page, or empty when it could not be written (the operator has been
    // told why).
    QString ventas(const QDate &fecha, const QDate &fecha2);

    // The page itself, as ventas writes it.
    QString pagina(const QDate &fecha, const QDate &fecha2);

    // The business lines of the settings that the documents show, each followed by "<br/>".
    static QString EncabezadoNegocioHtml();
    static QString EstiloHtml();
};
