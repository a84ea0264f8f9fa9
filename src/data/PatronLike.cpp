/*
 * Matches texts against an SQL LIKE pattern without regard to case. The constructor folds the
 * pattern and cuts it at each "%" into segments, every one with bit masks telling where each
 * character may stand. A match folds the text the same way, then pins the first segment to the
 * start and the last to the end, and looks for those between from left to right. Both public
 * matching methods share that search and differ in how they read characters.
 */
#include "PatronLike.h"

#include <QChar>

#include <algorithm>

namespace {

// The characters of a text, a pair of surrogates read as the one character it is.
template <typename Hacer> void porCaracter(QStringView texto, Hacer hacer)
{
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto.at(i);
        // A surrogate without its partner is passed on as a character of its own, so malformed
        // text still gets through.
        if (c.isHighSurrogate() && i + 1 < n && texto.at(i + 1).isLowSurrogate()) {
            hacer(QChar::surrogateToUcs4(c, texto.at(i + 1)));
            ++i;
        } else {
            hacer(char32_t(c.unicode()));
        }
    }
}

} // namespace

// Pattern and text must both pass through here, or equal letters would compare as different.
// Folding gives one character for one, so lengths and the places of "_" hold; accents stay, so "É"
// matches "é" but not "e".
char32_t PatronLike::plegar(char32_t c)
{
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    }
    return QChar::toCaseFolded(c);
}

// mascaras is a row of blocks, each palabras words long, where bit j says that the block's
// character may stand at position j. For "a_a" block 0 is binary 010 and the block of "a" is 111;
// a character not in the segment uses block 0.
PatronLike::Pieza::Pieza(std::vector<char32_t> s) : simbolos(std::move(s))
{
    const int n = int(simbolos.size());
    // At least one word even for an empty segment, so block 0 exists and the division that numbers
    // new blocks is never by zero.
    palabras = std::max(1, (n + 63) / 64);
    mascaras.assign(std::size_t(palabras), 0);
    // Mask 0: the positions of "_", which accept any character.
    for (int j = 0; j < n; ++j) {
        if (simbolos[std::size_t(j)] == kCualquiera) {
            mascaras[std::size_t(j / 64)] |= std::uint64_t(1) << (j % 64);
        }
    }
    // A copy, because a vector cannot insert a range of its own elements: growing it would
    // invalidate the iterators being read.
    const std::vector<std::uint64_t> comodines = mascaras;
    const auto indice = [this, &comodines](char32_t c) {
        if (c < 128) {
            // Index 0 doubles as "no block yet", which works because block 0 belongs to the
            // wildcards and is never given to a character.
            if (indiceAscii[c] == 0) {
                indiceAscii[c] = int(mascaras.size()) / palabras;
                mascaras.insert(mascaras.end(), comodines.begin(), comodines.end());
            }
            return indiceAscii[c];
        }
        const auto it =
            std::lower_bound(otros.begin(), otros.end(), std::pair{c, 0},
                             [](const auto &a, const auto &b) { return a.first < b.first; });
        if (it != otros.end() && it->first == c) {
            return it->second;
        }
        const int nuevo = int(mascaras.size()) / palabras;
        mascaras.insert(mascaras.end(), comodines.begin(), comodines.end());
        // Inserted where the search stopped, which keeps otros sorted by character as both binary
        // searches need.
        otros.insert(it, {c, nuevo});
        return nuevo;
    };
    for (int j = 0; j < n; ++j) {
        const char32_t c = simbolos[std::size_t(j)];
        if (c == kCualquiera) {
            continue;
        }
        const int k = indice(c);
        mascaras[std::size_t(k * palabras + j / 64)] |= std::uint64_t(1) << (j % 64);
    }
}

const std::uint64_t *PatronLike::Pieza::mascara(char32_t c) const
{
    int k = 0;
    if (c < 128) {
        k = indiceAscii[c];
    } else {
        const auto it =
            std::lower_bound(otros.begin(), otros.end(), std::pair{c, 0},
                             [](const auto &a, const auto &b) { return a.first < b.first; });
        if (it != otros.end() && it->first == c) {
            k = it->second;
        }
    }
    // Points into mascaras, which is left unchanged once the constructor ends.
    return mascaras.data() + std::size_t(k) * std::size_t(palabras);
}

PatronLike::PatronLike(QStringView patron, char32_t escape)
{
    std::vector<char32_t> cruda;
    cruda.reserve(std::size_t(patron.size()));
    porCaracter(patron, [&cruda](char32_t c) { cruda.push_back(c); });

    // Starts with one segment and each "%" opens another, so "a%b" gives two and a lone "%" gives
    // two empty ones.
    std::vector<std::vector<char32_t>> trozos(1);
    for (std::size_t i = 0; i < cruda.size(); ++i) {
        const char32_t c = cruda[i];
        // Tested before folding, so the escape must match in case; an escape of 0 turns escaping
        // off.
        if (escape != 0 && c == escape && i + 1 < cruda.size()) {
            // The character after the escape stands for itself, "%" and "_" included; an escape
            // at the very end is a character like any other.
            trozos.back().push_back(plegar(cruda[++i]));
        } else if (c == U'%') {
            m_conComodin = true;
            trozos.emplace_back();
        } else if (c == U'_') {
            trozos.back().push_back(kCualquiera);
        } else {
            trozos.back().push_back(plegar(c));
        }
    }
    for (const auto &trozo : trozos) {
        for (const char32_t c : trozo) {
            m_ascii = m_ascii && (c == kCualquiera || c < 0x80);
        }
    }
    if (!m_conComodin) {
        m_piezas.emplace_back(std::move(trozos.front()));
        return;
    }
    // Runs of "%" are one: the segments between them that are empty go.
    m_piezas.emplace_back(std::move(trozos.front()));
    for (std::size_t i = 1; i + 1 < trozos.size(); ++i) {
        if (!trozos[i].empty()) {
            m_piezas.emplace_back(std::move(trozos[i]));
        }
    }
    m_piezas.emplace_back(std::move(trozos.back()));
}

template <typename Leer>
bool PatronLike::igualEn(const Pieza &pieza, Leer &leer, std::size_t desde) const
{
    // Positions are not checked against the text's length: the caller makes sure that the whole
    // segment fits from desde on.
    for (std::size_t j = 0; j < pieza.simbolos.size(); ++j) {
        ++m_pasos;
        const char32_t s = pieza.simbolos[j];
        if (s != kCualquiera && s != leer(desde + j)) {
            return false;
        }
    }
    return true;
}

// Where the segment first occurs in the text at or after desde (largo when it does not): the bits
// of estado say which beginnings of the segment end at the character just read.
template <typename Leer>
std::size_t PatronLike::primeraDesde(const Pieza &pieza, Leer &leer, std::size_t desde,
                                     std::size_t largo) const
{
    // The segment must not be empty, or m - 1 would wrap around; the constructor drops the empty
    // ones in the middle. A found start is then below largo, which leaves largo free to mean not
    // found.
    const std::size_t m = pieza.simbolos.size();
    const int w = pieza.palabras;
    const int ultima = int((m - 1) / 64);
    const std::uint64_t final = std::uint64_t(1) << ((m - 1) % 64);
    // Up to 512 symbols are tracked on the stack, without an allocation for each search.
    std::uint64_t estado[8] = {};
    std::vector<std::uint64_t> grande;
    std::uint64_t *d = estado;
    if (w > 8) {
        grande.assign(std::size_t(w), 0);
        d = grande.data();
    }
    for (std::size_t i = desde; i < largo; ++i) {
        ++m_pasos;
        const std::uint64_t *b = pieza.mascara(leer(i));
        // The 1 entering at bit 0 lets an occurrence begin at every character; between words the
        // carry is the top bit of the one before. "ab" in "aab" gives states 01, 01 and 10: the
        // final bit is set at i = 2, so the start is 2 + 1 - 2 = 1.
        std::uint64_t acarreo = 1;
        for (int k = 0; k < w; ++k) {
            const std::uint64_t siguiente = d[k] >> 63;
            d[k] = ((d[k] << 1) | acarreo) & b[k];
            acarreo = siguiente;
        }
        if (d[ultima] & final) {
            return i + 1 - m;
        }
    }
    return largo;
}

template <typename Leer> bool PatronLike::buscar(Leer leer, std::size_t largo) const
{
    m_pasos = 0;
    if (!m_conComodin) {
        const Pieza &unica = m_piezas.front();
        return unica.simbolos.size() == largo && igualEn(unica, leer, 0);
    }
    const Pieza &primera = m_piezas.front();
    const Pieza &ultima = m_piezas.back();
    // Keeps both ends from sharing characters, so "ab%ba" refuses "aba" (4 > 3). It also keeps the
    // comparisons at the ends inside the text and the subtraction for inicioUltima from wrapping.
    if (primera.simbolos.size() + ultima.simbolos.size() > largo) {
        return false;
    }
    if (!igualEn(primera, leer, 0)) {
        return false;
    }
    std::size_t pos = primera.simbolos.size();
    // Each segment in the middle at its first place: any later place leaves less room for the
    // segments after it, so the first one found is never the wrong choice.
    for (std::size_t p = 1; p + 1 < m_piezas.size(); ++p) {
        const Pieza &pieza = m_piezas[p];
        if (pos + pieza.simbolos.size() > largo) {
            return false;
        }
        const std::size_t en = primeraDesde(pieza, leer, pos, largo);
        if (en == largo) {
            return false;
        }
        pos = en + pieza.simbolos.size();
    }
    const std::size_t inicioUltima = largo - ultima.simbolos.size();
    // The last segment may not begin inside the one before it: "a%b%b" on "ab" leaves pos at 2 and
    // inicioUltima at 1, so it fails.
    return inicioUltima >= pos && igualEn(ultima, leer, inicioUltima);
}

bool PatronLike::coincide(QStringView texto) const
{
    // Folded into whole characters first because the search jumps to positions by index, and a
    // surrogate pair has to count as one for "_".
    std::vector<char32_t> plegado;
    plegado.reserve(std::size_t(texto.size()));
    porCaracter(texto, [&plegado](char32_t c) { plegado.push_back(plegar(c)); });
    return buscar([&plegado](std::size_t i) { return plegado[i]; }, plegado.size());
}

bool PatronLike::coincideAscii(const unsigned char *texto, int largo) const
{
    // Each byte counts as one character, so the answer agrees with coincide for text whose bytes
    // are all below 0x80.
    return buscar([texto](std::size_t i) { return plegar(texto[i]); }, std::size_t(largo));
}
