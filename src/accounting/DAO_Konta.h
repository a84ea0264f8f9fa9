#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class Recordset;

// The accounting journal Konta and the chart of accounts PUC: the chart as a tree and the day's
// voucher. It holds no state; each screen that uses it keeps one.
class DAO_Konta {
public:
    // Every chart row whose code begins with the prefix, the prefix's own row included, as
    // columns codigo and nombre in text order of the code, which is the order of the tree ("1",
    // "11", "1105", "110505", "110505001", "1110", … "12"). The historical inflation adjustments
    // (accounts named "AJUSTES POR INFLACIÓN" and what hangs from them) are left out: they stay
    // in the chart but are offered nowhere.
    Recordset CuentasArbolPuc(const QString &cuenta);
    // One row per concept and account of that day: FECHA, CODIGO, CONCEPTO and the sums as
    // currency texts "Débito" and "Crédito" in the Colombian notation ("$200.000,00").
    Recordset getComprobante(const QDate &fecha);
    // Kept for callers of the old interface: nothing computes it.
    QVariant getBalanceComprobacion(int anio);
    // Kept for callers of the old interface: the daily close posts the day itself.
    void cierreDiario();
};
