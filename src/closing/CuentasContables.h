#pragma once

#include <QString>

// The auxiliary accounts of the chart (PUC, nine digits) that the day's postings and the
// accounting vouchers use for money, customers, suppliers and the withholdings a customer makes
// on a sale, so that every posting of the same thing lands on the same account.
class CuentasContables {
public:
    static constexpr const char *kCaja = "110505001";     // 110505 caja general
    static constexpr const char *kBancos = "111005001";   // 111005 bancos, moneda nacional
    static constexpr const char *kClientes = "130505001"; // 130505 clientes nacionales
    static constexpr const char *kProveedores = "220101001";
    // 1355: what a customer withholds on a sale is an advance of the business's own taxes.
    static constexpr const char *kRetencionFuente = "135515001";
    static constexpr const char *kIvaRetenido = "135517001";
    static constexpr const char *kIcaRetenido = "135518001";

    // The account of a withholding a customer made on a sale, by the row's name ("Retencion
    // Fuente", "Retencion IVA", "Retencion ICA", letter case aside); empty for any other name.
    static QString retencionSufrida(const QString &nombre);
    // The same as an SQL expression over a text column, and the condition that the column names
    // one of those withholdings.
    static QString retencionSufridaSql(const QString &columna);
    static QString esRetencionSufridaSql(const QString &columna);

    // Where the money of a movement went or came from, as an SQL expression over the column of
    // its means: the till for "Efectivo", the bank for any other means.
    static QString cajaOBancoSql(const QString &columna);
};
