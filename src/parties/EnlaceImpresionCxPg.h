#pragma once

#include <QString>

#include <functional>

// The receipts of a settled debt stand in the printing engine, above the ledger: the ledger
// reaches them through this seam, and only once the payment they show is committed, so a printer
// that fails never undoes a payment. The program installs the engine at start-up; until then (and
// in tests that install nothing) nothing is printed.
class EnlaceImpresionCxPg {
public:
    // The receipt of a till row (COMANCYG) by its key, under a title (empty: the row's own name).
    using RegistroCompra = std::function<void(qint32 idRegistro, const QString &titulo)>;
    // A payment receipt: the party's name, the amount, the concept, the means and the title.
    using ReciboCxPgDetalles =
        std::function<void(const QString &nombre, double valor, const QString &concepto,
                           const QString &especie, const QString &titulo)>;

    static void setRegistroCompra(RegistroCompra impresor);
    static void registroCompra(qint32 idRegistro, const QString &titulo);
    static void setReciboCxPgDetalles(ReciboCxPgDetalles impresor);
    static void reciboCxPgDetalles(const QString &nombre, double valor, const QString &concepto,
                                   const QString &especie, const QString &titulo);
};
