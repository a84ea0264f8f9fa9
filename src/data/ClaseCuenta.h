#pragma once

#include <QString>

#include <optional>

// The kind of an account of the day journal, told by its key (COMANDAS.idmesa), and the keys and
// numbers that tell it: the one place that knows them. Every rule asks here, never compares a key
// with a text or a kind with a number itself.
//
// A numeric key is a table of the map below 1000, a counter sale from 1000 and a home delivery
// from 2000 (the numbers handed out are 1001 to 1999 and 2001 to 2999); a key beginning "ESPERA"
// (exact case) is a waiting account; any other text is a table. Until its first save gives it a
// number, the order screen holds a new counter sale under the key "MOSTRADOR" and a new delivery
// under "DOMICILIO"; no stored row carries them.
class ClaseCuenta {
public:
    // The kind codes the account record keeps (CuentaFactura::tipoCuenta).
    enum class Tipo : qint32 { Mostrador = 0, Mesa = 1, Domicilio = 2, Espera = 3 };

    static inline const QString kMostrador = QStringLiteral("MOSTRADOR");
    static inline const QString kDomicilio = QStringLiteral("DOMICILIO");
    static inline const QString kEspera = QStringLiteral("ESPERA");

    // Where the numbered kinds begin; a number is shown as its distance from its base (1002 is
    // counter 2, 2003 delivery 3). Counter sales are handed out strictly between the two bases,
    // deliveries strictly between kBaseDomicilio and kFinDomicilios.
    static constexpr qint32 kBaseMostrador = 1000;
    static constexpr qint32 kBaseDomicilio = 2000;
    static constexpr qint32 kFinDomicilios = 3000;

    // The number of a numeric key: an optional sign, digits and a decimal point or comma; empty
    // for a text key.
    [[nodiscard]] static std::optional<double> numero(const QString &cuenta);
    // The kind of a key: of a number rounded to a whole one (halves to even) below 1000 a table,
    // below 2000 a counter, else a delivery; of a text, waiting when it begins "ESPERA", else a
    // table.
    [[nodiscard]] static Tipo de(const QString &cuenta);

    // A delivery: numbered, or the new one not numbered yet.
    [[nodiscard]] static bool esDomicilio(const QString &cuenta);
    // A counter sale: numbered, or the new one not numbered yet.
    [[nodiscard]] static bool esMostrador(const QString &cuenta);
    // The keys of the new counter sale and the new delivery, before their first save.
    [[nodiscard]] static bool esMostradorNuevo(const QString &cuenta)
    {
        return cuenta == kMostrador;
    }
    [[nodiscard]] static bool esDomicilioNuevo(const QString &cuenta)
    {
        return cuenta == kDomicilio;
    }
    // Whether a number is one handed out to a counter sale (1001 to 1999) or to a delivery (2001
    // to 2999).
    [[nodiscard]] static bool esNumeroMostrador(double n)
    {
        return n > kBaseMostrador && n < kBaseDomicilio;
    }
    [[nodiscard]] static bool esNumeroDomicilio(double n)
    {
        return n > kBaseDomicilio && n < kFinDomicilios;
    }
    // The key of the waiting account of that number ("ESPERA 3"), and the number of a waiting
    // account's key (what follows "ESPERA"); empty for any other key.
    [[nodiscard]] static QString cuentaEspera(qint64 numero);
    // The keys of counter sale and delivery number n as the boards show them (counter 2 is
    // "1002", delivery 3 is "2003").
    [[nodiscard]] static QString cuentaMostrador(qint64 n)
    {
        return QString::number(kBaseMostrador + n);
    }
    [[nodiscard]] static QString cuentaDomicilio(qint64 n)
    {
        return QString::number(kBaseDomicilio + n);
    }
    [[nodiscard]] static std::optional<double> numeroEspera(const QString &cuenta);

    // The kind of sale a settled invoice's account counts under in the summaries: a table below
    // 1001 (and a text key), a counter below 2001, a delivery above; named "Ventas Mostrador",
    // "Ventas Domicilios" and, for a table, ventasMesa (the day's slips write "Ventas A La Mesa",
    // the history's "Ventas a la Mesa").
    [[nodiscard]] static Tipo tipoVenta(const QString &cuenta);
    [[nodiscard]] static QString claseVenta(const QString &cuenta,
                                            const QString &ventasMesa = kVentasMesa);
    static inline const QString kVentasMesa = QStringLiteral("Ventas A La Mesa");
};
