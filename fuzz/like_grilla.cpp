// The wildcard patterns of the grid filter and the search box ("*", "?", "#", "[list]",
// "[!list]"), pattern and text both from the input: the pattern, the byte 0x01, the text. What
// must hold: a pattern with an unclosed "[" is malformed and matches nothing; any other answers
// as a plain reading of it does (a table of every pattern prefix against every text prefix).

#include "Objetivo.h"

#include "controls/PatronComodines.h"

#include <functional>
#include <vector>

namespace {

// One symbol of the pattern: a run, or a test of one character.
struct Simbolo {
    bool racha = false;
    std::function<bool(QChar)> acepta;
};

// The symbols, or nothing when a "[" is not closed.
std::optional<std::vector<Simbolo>> simbolos(const QString &patron)
{
    std::vector<Simbolo> lista;
    for (qsizetype p = 0; p < patron.size(); ++p) {
        const QChar c = patron.at(p);
        if (c == u'*') {
            lista.push_back({true, {}});
        } else if (c == u'?') {
            lista.push_back({false, [](QChar) { return true; }});
        } else if (c == u'#') {
            lista.push_back({false, [](QChar x) { return x.isDigit(); }});
        } else if (c == u'[') {
            qsizetype q = p + 1;
            const bool negada = q < patron.size() && patron.at(q) == u'!';
            if (negada) {
                ++q;
            }
            const qsizetype cierre = patron.indexOf(u']', q);
            if (cierre < 0) {
                return std::nullopt;
            }
            // The characters and ranges between, a range needing both its ends inside.
            std::vector<std::pair<QChar, QChar>> rangos;
            for (qsizetype k = q; k < cierre;) {
                if (k + 2 < cierre && patron.at(k + 1) == u'-') {
                    rangos.emplace_back(patron.at(k), patron.at(k + 2));
                    k += 3;
                } else {
                    rangos.emplace_back(patron.at(k), patron.at(k));
                    ++k;
                }
            }
            lista.push_back({false, [rangos, negada](QChar x) {
                                 bool dentro = false;
                                 for (const auto &[desde, hasta] : rangos) {
                                     dentro = dentro || (x >= desde && x <= hasta);
                                 }
                                 return dentro != negada;
                             }});
            p = cierre;
        } else {
            lista.push_back({false, [c](QChar x) { return x == c; }});
        }
    }
    return lista;
}

bool referencia(const std::vector<Simbolo> &patron, const QString &texto)
{
    const qsizetype n = texto.size();
    std::vector<char> fila(std::size_t(n + 1), 0);
    fila[0] = 1;
    for (const Simbolo &s : patron) {
        std::vector<char> siguiente(std::size_t(n + 1), 0);
        if (s.racha) {
            char alguno = 0;
            for (qsizetype j = 0; j <= n; ++j) {
                alguno = char(alguno | fila[std::size_t(j)]);
                siguiente[std::size_t(j)] = alguno;
            }
        } else {
            for (qsizetype j = 1; j <= n; ++j) {
                siguiente[std::size_t(j)] =
                    char(fila[std::size_t(j - 1)] && s.acepta(texto.at(j - 1)));
            }
        }
        fila.swap(siguiente);
    }
    return fila[std::size_t(n)] != 0;
}

} // namespace

ZAFIRO_OBJETIVO(like_grilla)
{
    const QList<QByteArray> p = fuzz::partes(datos, '\x01', 2);
    const QString patron = QString::fromUtf8(p.at(0));
    const QString texto = p.size() > 1 ? QString::fromUtf8(p.at(1)) : QString();

    const PatronComodines like(patron);
    const std::optional<bool> si = like.coincide(texto);
    const auto lista = simbolos(patron);
    EXIGIR(like.valido() == lista.has_value(), patron);
    EXIGIR(si.has_value() == like.valido(), patron);
    if (!si || std::size_t(lista->size()) * std::size_t(texto.size() + 1) > 2000000) {
        return;
    }
    EXIGIR(*si == referencia(*lista, texto), patron + QStringLiteral(" | ") + texto);
}
