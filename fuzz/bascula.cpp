// What a scale sends over its serial port, chunk by chunk, read by the model the settings name.
// The first byte chooses the model (the two the program reads, or one it does not); the rest is
// the chunks, each ended by the byte 0xFF, as the port hands them on. What must hold: a reading
// is at most five characters with the decimal comma, and for the model whose chunks add up a
// number; a model the program does not read never reads; and what the reader keeps between
// chunks stays within a reading's length however long the scale talks without a blank.

#include "Objetivo.h"

#include "data/TextoNumerico.h"
#include "ordertaking/LecturaBascula.h"

ZAFIRO_OBJETIVO(bascula)
{
    if (datos.isEmpty()) {
        return;
    }
    static const QString modelos[] = {LecturaBascula::kBbgS1, LecturaBascula::kBbgKdTac30,
                                      QStringLiteral("bbg - s1")};
    LecturaBascula lectura(modelos[uchar(datos.at(0)) % 3]);
    // A scale talks for as long as the form is open: the chunks go round a few times.
    const QList<QByteArray> trozos = fuzz::partes(datos.mid(1), '\xFF', 1 << 20);
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        for (const QByteArray &trozo : trozos) {
            // The scales send plain ASCII: each byte is one character, as the form reads them.
            const QString chunk = QString::fromLatin1(trozo);
            const std::optional<QString> r = lectura.recibir(chunk);
            if (lectura.referencia() == LecturaBascula::kBbgS1) {
                EXIGIR(r && *r == LecturaBascula::conComa(chunk.mid(4, 5)), chunk);
            } else if (lectura.referencia() == LecturaBascula::kBbgKdTac30) {
                if (r) {
                    EXIGIR(r->size() <= 5 && !r->contains(u'.') && !r->contains(u' '), *r);
                    EXIGIR(TextoNumerico::esNumerico(*r), *r);
                }
            } else {
                EXIGIR(!r, *r);
            }
            EXIGIR(lectura.pendiente() <= 5, QString::number(lectura.pendiente()));
        }
    }
}
