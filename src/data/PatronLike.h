#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

// A LIKE pattern ("%" any run of characters, "_" any one character, the escape character before
// a character that stands for itself) read once and then matched against any number of texts,
// letters compared without case (simple Unicode folding, as the data layer's NOCASE).
//
// Matching takes time in proportion to the text, whatever the pattern: the segments between the
// "%" are looked for one after the other, each where the one before it ended, and each text
// character is looked at once. The search boxes join every typed word with "%", and a pattern
// that tried every way of placing its words would take minutes on one long name.
class PatronLike {
public:
    // escape 0: no escape character.
    PatronLike(QStringView patron, char32_t escape);

    // texto as stored (it is folded here).
    [[nodiscard]] bool coincide(QStringView texto) const;
    // A text of plain ASCII bytes, folded as it is read, without a copy.
    [[nodiscard]] bool coincideAscii(const unsigned char *texto, int largo) const;
    // Whether every character of the pattern is ASCII (coincideAscii may then serve ASCII texts).
    [[nodiscard]] bool esAscii() const { return m_ascii; }

    // How many text characters the last match looked at, counting each look (tests hold the
    // work to the text's length).
    [[nodiscard]] std::size_t pasos() const { return m_pasos; }

    // The case folding both sides are compared under.
    static char32_t plegar(char32_t c);

private:
    static constexpr char32_t kCualquiera = 0xFFFFFFFF;

    // The symbols of a segment between two "%" (kCualquiera for "_") and, for its search, one bit
    // mask a character (Shift-And): bit j set when the segment's symbol j accepts that character.
    struct Pieza {
        std::vector<char32_t> simbolos;
        int palabras = 0;
        // Mask 0 is that of a character the segment does not name (only its "_" accept it).
        std::vector<std::uint64_t> mascaras;
        int indiceAscii[128] = {};
        // Characters beyond ASCII that the segment names, sorted, with their mask's index.
        std::vector<std::pair<char32_t, int>> otros;

        explicit Pieza(std::vector<char32_t> s);
        [[nodiscard]] const std::uint64_t *mascara(char32_t c) const;
    };

    template <typename Leer> bool buscar(Leer leer, std::size_t largo) const;
    template <typename Leer> bool igualEn(const Pieza &pieza, Leer &leer, std::size_t desde) const;
    template <typename Leer>
    std::size_t primeraDesde(const Pieza &pieza, Leer &leer, std::size_t desde,
                             std::size_t largo) const;

    // Without any "%": the one segment must be the whole text.
    bool m_conComodin = false;
    // With "%": the segment before the first (anchored at the start, maybe empty), the segments
    // between them (none empty), and the segment after the last (anchored at the end, maybe empty).
    std::vector<Pieza> m_piezas;
    bool m_ascii = true;
    mutable std::size_t m_pasos = 0;
};
