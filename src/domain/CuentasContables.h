#pragma once

#include "data/MediosPago.h"

#include <QString>

struct PagoCuenta;

// The accounts of the chart (PUC, to the auxiliary of nine digits) that the program posts to or
// stores on a row, each named once here: the day's postings, the accounting vouchers, the
// accounts a purchase, a transfer, a withholding or a note carries, the profit of the year. No
// other file writes an account's number.
class CuentasContables {
public:
    // ---- Money --------------------------------------------------------------------------------
    static constexpr const char *kCaja = "110505001";   // 110505 caja general
    static constexpr const char *kBancos = "111005001"; // 111005 bancos, moneda nacional

    // ---- Parties ------------------------------------------------------------------------------
    // 130505 clientes nacionales: what a sale charged to an account is owed.
    static constexpr const char *kClientes = "130505001";
    // 220101 proveedores nacionales: every other movement of the payables and receivables
    // ledger, the purchases on credit first.
    static constexpr const char *kProveedores = "220101001";
    // 132505 cuentas por cobrar a socios: cash the owner took out of the till.
    static constexpr const char *kSocios = "132505001";
    // 235510 deudas con socios: cash the owner brought into the till, owed back to the owner. (A
    // liability, not equity: the trial balance leaves class 3 out but for the year's result.)
    static constexpr const char *kDeudasSocios = "235510001";

    // ---- Sales --------------------------------------------------------------------------------
    static constexpr const char *kVentas = "414015001";           // 414015 restaurantes
    static constexpr const char *kDescuentosVentas = "417501001"; // 4175 devoluciones en ventas
    static constexpr const char *kDomicilios = "423510001";       // 423510 servicios
    static constexpr const char *kPropinas = "237095001";         // 237095 owed to the staff
    static constexpr const char *kImpuestoVentas = "240801001";   // 2408 IVA generado
    static constexpr const char *kImpuestoCompras = "240811001";  // 2408 IVA descontable
    // The tax of a supplier invoice in the voucher preview: this prefix and the rate's number.
    static constexpr const char *kPrefijoImpuestoCompra = "24080100";
    // The taxes of the day's purchases posted again by name (ContabilizarCompras).
    static constexpr const char *kIva16 = "240801005";
    static constexpr const char *kIva10 = "240801010";
    static constexpr const char *kIvaOtro = "240801015";

    // ---- Withholdings -------------------------------------------------------------------------
    // 1355: what a customer withholds on a sale is an advance of the business's own taxes.
    static constexpr const char *kRetencionFuente = "135515001";
    static constexpr const char *kIvaRetenido = "135517001";
    static constexpr const char *kIcaRetenido = "135518001";
    // 2365 and 2368: the withholdings a sale's settlement stores (by the rate of the source
    // withholding: 3.5 %, 1.5 %, any other) and that a supplier invoice owes the tax office.
    static constexpr const char *kRetencionFuente35 = "236540001";
    static constexpr const char *kRetencionFuente15 = "236540002";
    static constexpr const char *kRetencionFuenteOtra = "236540003";
    static constexpr const char *kRetencionIca = "236801001";

    // ---- Stock and cost -----------------------------------------------------------------------
    // 143010 productos procesados: the stock bought and the cost of what was sold.
    static constexpr const char *kInventario = "143010001";
    // 140505 materias primas: the lines of a supplier invoice in the voucher preview.
    static constexpr const char *kMateriasPrimas = "140505001";
    static constexpr const char *kCostoVentas = "613575001"; // 613575 alimentos preparados

    // ---- Staff and notes ----------------------------------------------------------------------
    static constexpr const char *kComisiones = "510518001"; // 510518 comisiones
    static constexpr const char *kHonorarios = "511095001";
    static constexpr const char *kReconocimientos = "510595001";
    static constexpr const char *kMultas = "429505001";
    static constexpr const char *kConsumoRestaurante = "429506001";

    // ---- Equity -------------------------------------------------------------------------------
    static constexpr const char *kUtilidadEjercicio = "360501001";

    // ---- Historical inflation adjustments -----------------------------------------------------
    // The chart keeps the accounts of the inflation adjustments the books no longer carry, but
    // offers them nowhere. They are known by their code, never by their name (a user may rename
    // an account, or name one of their own so): the sub-account 99 of every account (120599,
    // 143099, 410599…), the accounts 3405 and 3415 of the equity's revaluation and 8399 and 9399
    // of the control accounts, each with what hangs from it, and the row of the group 47 itself
    // (its account 4705, the monetary correction, stays offered). As an SQL condition over a
    // code column.
    static QString esAjusteInflacionSql(const QString &columna);

    // An account as an SQL text literal ('143010001'), for a statement that compares or selects
    // it where no value can be bound.
    static QString sql(const char *cuenta);
    // An account as the number a ledger row keeps it in Codigo.
    static double numero(const char *cuenta);

    // The account of a withholding a customer made on a sale, by the account its row was stored
    // on (CodigoC), never by the row's name, which a user may change: a payable of the source
    // withholding (2365…) posts to kRetencionFuente, of the IVA withheld (2367…) to
    // kIvaRetenido, of the ICA withheld (2368…) to kIcaRetenido; empty for any other account.
    static QString retencionSufrida(const QString &cuentaFila);
    // The same as an SQL expression over a text column of stored accounts.
    static QString retencionSufridaSql(const QString &columna);
    // The condition that a text column of stored accounts holds a withholding's payable (one of
    // the groups above): a customer's withholding on a sale, or the business's own on a supplier
    // invoice, whatever the row is named.
    static QString esRetencionSql(const QString &columna);

    // The discount a sale's settlement grants, known by the account its row is stored on
    // (kDescuentosVentas), never by the row's name: as an SQL condition over a text column of
    // stored accounts, false (never Null) for a row without one.
    static QString esDescuentoVentasSql(const QString &columna);
    // The same over an account a row read into memory carries.
    static bool esDescuentoVentas(const QString &cuentaFila);

    // Where the money of a means of that kind goes: the till for cash, the customers for a charge
    // to an account (a courtesy is paid only so, when charged to its holder), the suppliers for a
    // purchase on credit, the bank for any other (a card, a bank transfer, a reservation's
    // deposit, which the settlement takes out of the bank again).
    static QString cuentaDe(MediosPago::Clase clase);
    // The same as an SQL expression over an expression that gives a kind's number.
    static QString cuentaDeSql(const QString &clase);
    // The account of a sale's payment: by the kind of its means, whose code it keeps.
    static QString cuentaDePago(const PagoCuenta &pago);
    // Where the money of a movement went or came from, as an SQL expression over the column of
    // its stored kind of money (Especie, a ledger means).
    static QString cajaOBancoSql(const QString &columna);
    // The account of a stored kind of money (a purchase's Especie, a ledger row's means).
    static QString cuentaDeEspecie(const QString &especie);
};
