/*
 * Turns decimal text into a 96-bit magnitude with a sign and a scale, and back again. Reading
 * works on a string of digits and a power of ten: desdeTexto collects both, brings the power into
 * the scale of 0 to 28, and loads the digits into the words one by one, giving up decimals while
 * they do not fit. Writing divides the magnitude by ten until nothing is left. Conversion to
 * double and comparison both go through that text.
 */
#include "NumeroDecimal.h"

#include <QLocale>

namespace {

// The largest magnitude has 29 digits; a text with more whole digits cannot fit.
constexpr int kMaxDigitos = 29;
constexpr int kMaxEscala = 28;

// magnitud = magnitud * 10 + digito; false when it no longer fits in 96 bits.
bool multiplicarSumar(quint32 (&m)[3], quint32 digito)
{
    // The carry out of a word is at most 9, so the products stay well within 64 bits. A carry left
    // after the top word means overflow, and m then holds a truncated value that must be
    // discarded.
    quint64 acarreo = digito;
    for (quint32 &palabra : m) {
        const quint64 v = quint64(palabra) * 10 + acarreo;
        palabra = quint32(v);
        acarreo = v >> 32;
    }
    return acarreo == 0;
}

// magnitud = magnitud / 10; the remainder.
quint32 dividirDiez(quint32 (&m)[3])
{
    // Long division from the top word down, each remainder becoming the high half of the next
    // step. For the words {0, 1, 0}, which is 4294967296, the middle step leaves 1 and the low one
    // gives 429496729 with remainder 6.
    quint64 resto = 0;
    for (int i = 2; i >= 0; --i) {
        const quint64 v = (resto << 32) | m[i];
        m[i] = quint32(v / 10);
        resto = v % 10;
    }
    return quint32(resto);
}

bool esCero(const quint32 (&m)[3])
{
    return m[0] == 0 && m[1] == 0 && m[2] == 0;
}

// Rounds the digit string half to even after dropping its last `quitar` digits.
QString redondear(const QString &digitos, qsizetype quitar)
{
    if (quitar <= 0) {
        return digitos;
    }
    // What is dropped is less than a tenth of the last unit, so nothing remains; desdeTexto reads
    // the empty text as zero.
    if (quitar > digitos.size()) {
        return QString();
    }
    QString conservados = digitos.left(digitos.size() - quitar);
    const QStringView caidos = QStringView(digitos).right(quitar);
    int comparacion = 0; // of the dropped digits with one half of the last kept unit
    if (caidos.front() > u'5') {
        comparacion = 1;
    } else if (caidos.front() < u'5') {
        comparacion = -1;
    } else {
        // A leading 5 is a tie only when nothing but zeros follows it.
        for (qsizetype i = 1; i < caidos.size(); ++i) {
            if (caidos[i] != u'0') {
                comparacion = 1;
                break;
            }
        }
    }
    // On a tie, 25 becomes 2 and 35 becomes 4. With no digits kept the last one counts as an even
    // 0, so a lone 5 gives an empty text and a lone 6 gives 1.
    const bool impar = !conservados.isEmpty() && (conservados.back().unicode() - u'0') % 2 == 1;
    if (comparacion > 0 || (comparacion == 0 && impar)) {
        qsizetype i = conservados.size() - 1;
        for (; i >= 0; --i) {
            if (conservados[i] == u'9') {
                conservados[i] = u'0';
            } else {
                conservados[i] = QChar(conservados[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            conservados.prepend(u'1');
        }
    }
    return conservados;
}

} // namespace

NumeroDecimal::NumeroDecimal(qint64 entero)
{
    m_negativo = entero < 0;
    // The unsigned subtraction also covers the lowest qint64, whose positive counterpart does not
    // fit in a qint64.
    const quint64 magnitud = m_negativo ? quint64(0) - quint64(entero) : quint64(entero);
    m_palabras[0] = quint32(magnitud);
    m_palabras[1] = quint32(magnitud >> 32);
}

std::optional<NumeroDecimal> NumeroDecimal::desdeTexto(QStringView texto, Fallo *fallo)
{
    auto fallar = [fallo](Fallo f) -> std::optional<NumeroDecimal> {
        if (fallo) {
            *fallo = f;
        }
        return std::nullopt;
    };
    if (fallo) {
        *fallo = Fallo::Ninguno;
    }

    qsizetype i = 0;
    const qsizetype n = texto.size();
    bool negativo = false;
    if (i < n && (texto[i] == u'+' || texto[i] == u'-')) {
        negativo = texto[i++] == u'-';
    }
    QString digitos;
    qsizetype decimales = 0;
    bool punto = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        // isDigit also accepts the digits of other scripts, which subtracting '0' further down
        // would not turn into values.
        if (c.isDigit() && c.unicode() < 128) {
            digitos += c;
            if (punto) {
                ++decimales;
            }
        } else if (c == u'.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (digitos.isEmpty()) {
        return fallar(Fallo::TipoIncorrecto);
    }
    qint64 exponente = 0;
    if (i < n && (texto[i] == u'e' || texto[i] == u'E')) {
        ++i;
        bool expNegativo = false;
        if (i < n && (texto[i] == u'+' || texto[i] == u'-')) {
            expNegativo = texto[i++] == u'-';
        }
        const qsizetype inicio = i;
        for (; i < n && texto[i].unicode() >= u'0' && texto[i].unicode() <= u'9'; ++i) {
            // An exponent this large already says all there is to say.
            if (exponente < 1000000) {
                exponente = exponente * 10 + (texto[i].unicode() - u'0');
            }
        }
        if (i == inicio) {
            return fallar(Fallo::TipoIncorrecto);
        }
        if (expNegativo) {
            exponente = -exponente;
        }
    }
    if (i != n) {
        return fallar(Fallo::TipoIncorrecto);
    }

    // The value is digitos × 10^potencia.
    qint64 potencia = exponente - decimales;
    // Leading zeros do not affect the power, which counts from the right: 0.05 arrives as 005 with
    // power -2 and becomes 5 with the same power.
    qsizetype primero = 0;
    while (primero < digitos.size() - 1 && digitos[primero] == u'0') {
        ++primero;
    }
    digitos.remove(0, primero);
    // Zero leaves before the size test, so 0e999 is not taken for an overflow, and -0 loses its
    // sign.
    if (digitos == QLatin1String("0")) {
        return NumeroDecimal();
    }

    if (potencia >= 0) {
        // 1e28 makes 29 digits and goes on; 1e29 would make 30 and is refused before its zeros are
        // written out.
        if (digitos.size() + potencia > kMaxDigitos) {
            return fallar(Fallo::Desbordamiento);
        }
        digitos += QString(qsizetype(potencia), u'0');
        potencia = 0;
    } else if (-potencia > kMaxEscala) {
        // 1.5e-28 arrives as 15 with power -29, so one digit is dropped and the tie gives 2 at
        // scale 28.
        digitos = redondear(digitos, qsizetype(-potencia - kMaxEscala));
        potencia = -kMaxEscala;
        if (digitos.isEmpty()) {
            return NumeroDecimal();
        }
    }

    NumeroDecimal d;
    d.m_negativo = negativo;
    d.m_escala = int(-potencia);
    // Too many digits for 96 bits: decimals are given up, rounding, while there are any.
    for (;;) {
        quint32 m[3] = {0, 0, 0};
        bool cabe = digitos.size() <= kMaxDigitos;
        for (qsizetype k = 0; cabe && k < digitos.size(); ++k) {
            cabe = multiplicarSumar(m, quint32(digitos[k].unicode() - u'0'));
        }
        if (cabe) {
            std::copy(std::begin(m), std::end(m), std::begin(d.m_palabras));
            break;
        }
        if (d.m_escala == 0) {
            return fallar(Fallo::Desbordamiento);
        }
        // A digit and a decimal place go together, which keeps the size of the number and ends the
        // loop at scale 0 at the latest.
        digitos = redondear(digitos, 1);
        --d.m_escala;
    }
    if (esCero(d.m_palabras)) {
        d.m_negativo = false;
    }
    return d;
}

QString NumeroDecimal::aTexto() const
{
    quint32 m[3] = {m_palabras[0], m_palabras[1], m_palabras[2]};
    QString digitos;
    // The body runs once even for a zero magnitude, which gives "0" rather than an empty text.
    do {
        digitos.prepend(QChar(u'0' + dividirDiez(m)));
    } while (!esCero(m));
    if (m_escala > 0) {
        if (digitos.size() <= m_escala) {
            // The zeros leave one digit before the point: 25 at scale 4 becomes 00025, then
            // 0.0025.
            digitos.prepend(QString(m_escala - digitos.size() + 1, u'0'));
        }
        digitos.insert(digitos.size() - m_escala, u'.');
        while (digitos.endsWith(u'0')) {
            digitos.chop(1);
        }
        if (digitos.endsWith(u'.')) {
            digitos.chop(1);
        }
    }
    if (m_negativo && digitos != QLatin1String("0")) {
        digitos.prepend(u'-');
    }
    return digitos;
}

double NumeroDecimal::aDouble() const
{
    return QLocale::c().toDouble(aTexto());
}

// Comparing texts makes 1.50 and 1.5 equal although their words and scales differ.
bool NumeroDecimal::operator==(const NumeroDecimal &otro) const
{
    return aTexto() == otro.aTexto();
}
