#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A decimal number of up to 28 significant digits: a 96-bit whole magnitude, a sign and a scale
// of 0 to 28 decimal places, as the JSON reader keeps the numbers it reads. Only what reading
// and showing need: from text, to text, to double.
class NumeroDecimal {
public:
    enum class Fallo { Ninguno, TipoIncorrecto, Desbordamiento };

    NumeroDecimal() = default;
    explicit NumeroDecimal(qint64 entero);

    // Reads an optional sign, digits with an optional "." and an optional exponent ("e" or "E",
    // an optional sign and digits), always with "." as the decimal point, whatever the regional
    // settings. More decimals than fit are rounded half to even. Empty with the reason when the
    // text is no number, or the number is beyond 79,228,162,514,264,337,593,543,950,335.
    static std::optional<NumeroDecimal> desdeTexto(QStringView texto, Fallo *fallo = nullptr);

    // The number with "." as the decimal point and no trailing zeros after it: "1000", "1.5",
    // "-0.25".
    [[nodiscard]] QString aTexto() const;
    [[nodiscard]] double aDouble() const;
    [[nodiscard]] int escala() const { return m_escala; }

    bool operator==(const NumeroDecimal &otro) const;

private:
    // Magnitude in three 32-bit words, least significant first.
    quint32 m_palabras[3] = {0, 0, 0};
    bool m_negativo = false;
    int m_escala = 0;
};
