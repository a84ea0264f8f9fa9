#pragma once

#include <QString>

#include <functional>

// The order tickets of an account are printed by the printing engine, which stands above the day
// journal: the journal reaches it through this seam. The program installs the engine's
// ComandaFactura at start-up; until then (and in tests that install nothing) nothing is printed.
class EnlaceImpresionComandas {
public:
    // Prints, per preparation area, the account's lines still marked to print: the account, the
    // waiter shown on the tickets, the invoice number (0: by account) and the reprint flag.
    using ComandaFactura = std::function<void(const QString &mesa, const QString &mesero,
                                              qint32 idfactura, bool remoto)>;

    static void setComandaFactura(ComandaFactura impresor);
    static void comandaFactura(const QString &mesa, const QString &mesero, qint32 idfactura,
                               bool remoto);
};
