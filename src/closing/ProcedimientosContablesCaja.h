#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Journal and ledger work that the cash summary offers besides the close and that no road of the
// program runs: the pending credit and debit notes of the ledger posted to the journal, a list of
// movements with their accounts, the ledger rows of one party folded by day, and the working
// date's purchases posted again. Each write is one transaction, every value bound; false when
// nothing was written (the operator has been told why). It holds no state.
class ProcedimientosContablesCaja {
public:
    // One movement of the list CargarMovimientoContable shows.
    struct Movimiento {
        QString Concepto;
        QString NombreProducto;
        QString CodigoAB;
        QString CodigoC;
        QString Tercero;
        double Cantidad = 0;
        double Valor = 0;
    };

    // Every credit or debit note of the ledger still marked pending ("%%" at the end of its
    // time) posted on the working date: its value reversed on 220101001 and on the note's own
    // account, the mark removed; then the working date's difference of debits and credits (in
    // whole pesos) recorded in the audit log as "Diferencia en Saldos al Cierre".
    bool ContabilizarNotasCxPg();
    // The lines of the list: consecutive movements of the same concept and product folded into
    // one (concept, product, quantity, amount, product code, account), the account left empty
    // from the second line on for sales and for products that are stock items of 8-digit code;
    // then a closing line with the title and the last line's amount, on 414015001 for "Venta
    // Diaria", 143010001 for "Compras y Gastos Diario", none otherwise.
    QList<QStringList> CargarMovimientoContable(const QList<Movimiento> &movimientos,
                                                const QString &titulo);
    // Folds the ledger rows of one party and kind (idproducto) whose dates share day and month
    // into the first of them (by key), which takes their summed quantity and value and the
    // document "0"; the others are deleted. Rows without a kind are left alone. Each change is
    // announced to the central server.
    bool ConsolidarCxPg();
    // Replaces the working date's journal lines, except the sales lines, by the postings of the
    // day's purchases in the history: their taxes (240801005 "Iva 16", 240801010 "Iva 10",
    // 240801015 any other), their net amounts on their accounts, and their payments (110505001
    // cash, 220101001 credit, 111005001 any other means).
    bool ContabilizarCompras();
};
