// The LIKE of the data layer ("%" any run, "_" any one character, an escape character), pattern
// and text both from the input: the first byte chooses the escape (none, "\" or "!"), then the
// pattern, the byte 0x01, and the text. What must hold: the answer is the one a plain reading of
// the pattern gives (a table of every pattern prefix against every text prefix), letters compared
// folded; the ASCII reading of an ASCII text agrees; and the characters looked at stay within a
// few times the text's length, whatever the pattern.

#include "Objetivo.h"

#include "data/PatronLike.h"

#include <vector>

namespace {

constexpr char32_t kUno = 0xFFFFFFFE;
constexpr char32_t kRacha = 0xFFFFFFFD;

std::vector<char32_t> caracteres(QStringView texto)
{
    std::vector<char32_t> salida;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            salida.push_back(QChar::surrogateToUcs4(c, texto.at(i + 1)));
            ++i;
        } else {
            salida.push_back(c.unicode());
        }
    }
    return salida;
}

// The plain reading: every way of placing the pattern, one table row per pattern symbol.
bool referencia(const std::vector<char32_t> &patron, char32_t escape,
                const std::vector<char32_t> &texto)
{
    std::vector<char32_t> simbolos;
    for (std::size_t i = 0; i < patron.size(); ++i) {
        if (escape != 0 && patron[i] == escape && i + 1 < patron.size()) {
            simbolos.push_back(PatronLike::plegar(patron[++i]));
        } else if (patron[i] == U'%') {
            simbolos.push_back(kRacha);
        } else if (patron[i] == U'_') {
            simbolos.push_back(kUno);
        } else {
            simbolos.push_back(PatronLike::plegar(patron[i]));
        }
    }
    const std::size_t n = texto.size();
    std::vector<char> fila(n + 1, 0);
    fila[0] = 1;
    for (const char32_t s : simbolos) {
        std::vector<char> siguiente(n + 1, 0);
        if (s == kRacha) {
            char alguno = 0;
            for (std::size_t j = 0; j <= n; ++j) {
                alguno = char(alguno | fila[j]);
                siguiente[j] = alguno;
            }
        } else {
            for (std::size_t j = 1; j <= n; ++j) {
                siguiente[j] =
                    char(fila[j - 1] && (s == kUno || PatronLike::plegar(texto[j - 1]) == s));
            }
        }
        fila.swap(siguiente);
    }
    return fila[n] != 0;
}

} // namespace

ZAFIRO_OBJETIVO(like_datos)
{
    if (datos.isEmpty()) {
        return;
    }
    static const char32_t escapes[] = {0, U'\\', U'!'};
    const char32_t escape = escapes[uchar(datos.at(0)) % 3];
    const QList<QByteArray> p = fuzz::partes(datos.mid(1), '\x01', 2);
    const QString patron = QString::fromUtf8(p.at(0));
    const QString texto = p.size() > 1 ? QString::fromUtf8(p.at(1)) : QString();

    const PatronLike like(patron, escape);
    const bool si = like.coincide(texto);
    const std::vector<char32_t> t = caracteres(texto);
    EXIGIR(like.pasos() <= 3 * t.size() + 3,
           QStringLiteral("%1 pasos para %2 caracteres").arg(like.pasos()).arg(t.size()));
    const std::vector<char32_t> pc = caracteres(patron);
    if (pc.size() * (t.size() + 1) <= 2000000) {
        EXIGIR(si == referencia(pc, escape, t), patron + QStringLiteral(" | ") + texto);
    }
    bool ascii = true;
    for (const QChar c : texto) {
        ascii = ascii && c.unicode() < 0x80;
    }
    if (ascii && like.esAscii()) {
        const QByteArray bytes = texto.toLatin1();
        EXIGIR(like.coincideAscii(reinterpret_cast<const unsigned char *>(bytes.constData()),
                                  int(bytes.size())) == si,
               patron + QStringLiteral(" | ") + texto);
    }
}
