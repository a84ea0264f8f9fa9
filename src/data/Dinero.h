#pragma once

#include <QtGlobal>

#include <compare>
#include <optional>

class QString;
class Recordset;

// An amount of money held exactly, in ten-thousandths of the currency unit in 64 bits, so that
// amounts typed with two decimals add up to the amount they make (3333.37 + 6666.73 is exactly
// 10000.10, which doubles do not promise). Comparisons that decide a payment are made at the
// currency unit of the invoices: whole pesos, or cents with "Facturacion Decimales".
class Dinero {
public:
    constexpr Dinero() = default;

    // The largest amount held, of either sign: well inside 64 bits once in ten-thousandths.
    static constexpr double kMaximo = 9.0e14;

    // Whether valor is an amount this type holds: a finite number no further from 0 than
    // kMaximo. Every amount from outside is checked so before it is used (RevisionMonto).
    [[nodiscard]] static bool cabe(double valor);
    // The amount nearest to valor, halves away from zero (1.00005 is 1.0001); a value that is
    // not finite or beyond the range held reads 0: check it first (cabe, leer).
    static Dinero desde(double valor);
    // valor as an amount; empty when the type does not hold it, never read as 0.
    [[nodiscard]] static std::optional<Dinero> leer(double valor);
    // valor as an amount is kept: to the ten-thousandth, by the rule of desde. Every amount
    // computed or summed as a double is taken so before it is stored, compared or shown.
    [[nodiscard]] static double redondear(double valor);
    // The exact sum of a column of amounts: each read as the amount it is (desde) and added in
    // ten-thousandths, so that 0.1 + 0.2 is 0.3 and a day's rows and a range's rows of the same
    // amounts give the same figure. Rows are read from the first; a Null reads 0.
    [[nodiscard]] static Dinero suma(Recordset rs, const QString &columna);
    static constexpr Dinero desdeDiezmilesimas(qint64 diezmilesimas)
    {
        Dinero d;
        d.m_diezmilesimas = diezmilesimas;
        return d;
    }

    [[nodiscard]] double aDouble() const { return double(m_diezmilesimas) / 10000.0; }
    [[nodiscard]] constexpr qint64 diezmilesimas() const { return m_diezmilesimas; }
    [[nodiscard]] constexpr bool esCero() const { return m_diezmilesimas == 0; }

    // Rounded to decimales places (0 to 4), halves away from zero: 2.5 pesos to 0 places is 3,
    // -2.5 is -3.
    [[nodiscard]] Dinero redondeado(int decimales) const;
    // Rounded to the currency unit of the invoices (the decimals of "Facturacion Decimales").
    [[nodiscard]] Dinero enMoneda() const;
    // The one reader of "Facturacion Decimales": whether the invoices charge cents, or whole
    // pesos only. Everything below that turns on the setting asks here.
    [[nodiscard]] static bool conCentavos();
    // The decimals of the currency unit of the invoices: 2 with "Facturacion Decimales", else 0.
    [[nodiscard]] static int decimalesMoneda();
    // How many of the currency unit of the invoices make a peso: 100 with cents, else 1.
    [[nodiscard]] static int unidadesPorPeso();
    // The kind of TextValidador an amount of the invoices is typed in: a number as typed (3)
    // when they carry cents, a whole amount with digit grouping (1) when they do not.
    [[nodiscard]] static int tipoCajaMoneda();

    // A sum of money taken down to a multiple of 50: to the hundred below, plus 50 when what is
    // left reaches umbral (towards zero for a negative sum). The sum is first taken to the
    // ten-thousandths money is kept in, so that 2.3 % of 50000, computed as 1149.9999999999998,
    // counts as the 1150 it is.
    [[nodiscard]] static double bajarAMultiploDe50(double valor, double umbral = 50);

    // The one comparison of money. The sign of a - b at that many decimals (0 to 4): the
    // difference is rounded there, halves away from zero, so 0 means the two come to the same
    // amount. Each amount rounded on its own would part two equal sums that land on a half unit,
    // one a hair above it and the other a hair below: the difference is what is weighed.
    static int comparar(Dinero a, Dinero b, int decimales);
    // The same at the currency unit of the invoices.
    static int compararEnMoneda(Dinero a, Dinero b);
    // Whether two amounts held as doubles come to the same money at that many decimals; one that
    // the type does not hold (not finite, or beyond kMaximo) is never the same as anything.
    [[nodiscard]] static bool mismoValor(double a, double b, int decimales);
    // The same at the currency unit of the invoices.
    [[nodiscard]] static bool mismoValorEnMoneda(double a, double b);

    constexpr Dinero operator-() const { return desdeDiezmilesimas(-m_diezmilesimas); }
    constexpr Dinero operator+(Dinero otro) const
    {
        return desdeDiezmilesimas(m_diezmilesimas + otro.m_diezmilesimas);
    }
    constexpr Dinero operator-(Dinero otro) const
    {
        return desdeDiezmilesimas(m_diezmilesimas - otro.m_diezmilesimas);
    }
    constexpr Dinero &operator+=(Dinero otro)
    {
        m_diezmilesimas += otro.m_diezmilesimas;
        return *this;
    }
    constexpr Dinero &operator-=(Dinero otro)
    {
        m_diezmilesimas -= otro.m_diezmilesimas;
        return *this;
    }
    constexpr auto operator<=>(const Dinero &) const = default;

private:
    qint64 m_diezmilesimas = 0;
};
