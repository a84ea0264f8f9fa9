#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class Recordset;

// The accounting journal Konta and the chart of accounts PUC: the chart as a tree and the day's
// voucher. It holds no state; each screen that uses it keeps one.
class DAO_Konta {
public:
    // Every chart row whose code begins with the prefix, the prefix's own row included, as
    // columns codigo and nombre in text order of the code, which is the order of the tree ("1",
    // "11", "1105", "110505", "110505001", "1110", … "12"). The historical inflation adjustments
    // (CuentasContables::esAjusteInflacionSql, by code) are left out: they stay in the chart but
    // are offered nowhere.
    Recordset CuentasArbolPuc(const QString &cuenta);
    // One row per concept and account of that day: FECHA ("dd/mm/yyyy"), CODIGO, CONCEPTO and
    // the sums "Débito" and "Crédito" as numbers to the ten-thousandth.
    Recordset getComprobante(const QDate &fecha);
    // ---- The chart --------------------------------------------------------------------------

    // The accounts of one level (code length 1, 2, 4, 6 or 9) under a parent code (every class
    // for length 1), as Codigo and Nombre in code order; the historical inflation adjustments
    // left out, as CuentasArbolPuc leaves them.
    Recordset CuentasNivelPuc(int largo, const QString &padre);
    // Every code of that length that begins with the base, the hidden ones included, in code
    // order: the numbers a new account must not take.
    QStringList CodigosPuc(const QString &base, int largo);
    // The name of the account of exactly that code; empty when there is none or it has no name.
    QString NombrePuc(const QString &codigo);
    // Adds an account to the chart. Refused, with the reason in *error and nothing stored, when
    // the code is no code of digits, the name is empty or the code exists already.
    bool RegistrarCuentaPuc(const QString &codigo, const QString &nombre, QString *error);

    // ---- The journal ------------------------------------------------------------------------

    // Every line of a month (closing-balance rows included), by date and account: Fecha, Codigo,
    // Nombre, Debito, Credito, Concepto and the rest of the row.
    Recordset DiarioMes(int mes, int anio);
    // Every line of one day, by account and concept.
    Recordset DiarioFecha(const QDate &fecha);
    // Every line of one account code, by date.
    Recordset DiarioCuenta(const QString &codigo);
    // The lines of one account in a month that are no closing-balance rows, by date.
    Recordset MovimientosCuentaMes(const QString &codigo, int mes, int anio);
    // The closing-balance rows of one account dated that day: the balance it carries into the
    // month that day begins ("centro de costo").
    Recordset SaldoCierreCuenta(const QString &codigo, const QDate &fecha);

    // Kept for callers of the old interface: nothing computes it.
    QVariant getBalanceComprobacion(int anio);
    // Kept for callers of the old interface: the daily close posts the day itself.
    void cierreDiario();
};
