#pragma once

#include "PapelComandas.h"

#include "domain/CuentaFactura.h"

#include <QString>

#include <functional>
#include <memory>

// The documents that the day journal prints stand in the printing engine, above the journal: the
// journal reaches them through this seam, and only after the transaction that gives them their
// data is committed. The program installs the engine's printers at start-up; until then (and in
// tests that install nothing) nothing is printed. The area tickets are the journal's own round
// (RondaComandas), which takes their lines, marks and numbers: the engine installs only the paper
// they are printed on.
class EnlaceImpresionComandas {
public:
    // Prints, per preparation area, the account's lines still marked to print: the account, the
    // waiter shown on the tickets, the invoice number (0: by account) and the reprint flag.
    // Installed, it replaces the round (tests watch the calls with it).
    using ComandaFactura = std::function<void(const QString &mesa, const QString &mesero,
                                              qint32 idfactura, bool remoto)>;
    // A paper for the area tickets, on an engine of its own.
    using PapelTiquetes = std::function<std::unique_ptr<PapelComandas>()>;
    // Prints the voucher of a promotion drawn at a settlement, by the promotion's Id.
    using ValePromocion = std::function<void(qint32 idPromocion)>;
    // Prints the voucher of a courtesy: the account given away as it stood before it became
    // courtesy rows, the courtesy's name and its number.
    using ValeCortesia =
        std::function<void(const CuentaFactura &cuenta, const QString &concepto, qint32 numero)>;

    static void setComandaFactura(ComandaFactura impresor);
    static void setPapelTiquetes(PapelTiquetes papel);
    // The installed ComandaFactura, else the round of the account's tickets on the installed
    // paper, else nothing.
    static void comandaFactura(const QString &mesa, const QString &mesero, qint32 idfactura,
                               bool remoto);
    static void setValePromocion(ValePromocion impresor);
    static void valePromocion(qint32 idPromocion);
    static void setValeCortesia(ValeCortesia impresor);
    static void valeCortesia(const CuentaFactura &cuenta, const QString &concepto, qint32 numero);
};
