#pragma once

#include <QString>

#include <optional>

// What a scale sends, turned into the reading the quantity form shows, by the scale's model as
// "Referencia Bascula" names it (exactly, case and blanks included). Numbers are written with the
// decimal comma: every "." received becomes ",".
//   "BBG - S1"             each chunk stands alone: its characters 5 to 9 are the reading.
//   "BBg - KD - TAC - 30"  chunks add up; the last blank-separated piece is read once its first
//                          five characters form a number.
// Any other model is not read at all.
class LecturaBascula {
public:
    static const QString kBbgS1;      // "BBG - S1"
    static const QString kBbgKdTac30; // "BBg - KD - TAC - 30"

    explicit LecturaBascula(QString referencia);

    [[nodiscard]] const QString &referencia() const { return m_referencia; }
    // Whether the model is one the program reads.
    [[nodiscard]] bool reconocida() const;
    // The reading after a chunk arrived: the text the weight box shows now, or nothing when it
    // keeps its previous reading.
    std::optional<QString> recibir(const QString &chunk);

    // How many received characters are kept for the next reading (tests hold it to a reading's
    // length).
    [[nodiscard]] qsizetype pendiente() const { return m_lectura.size(); }

    // The text with every "." turned into the decimal comma.
    [[nodiscard]] static QString conComa(QString texto);

private:
    QString m_referencia;
    // What a "BBg - KD - TAC - 30" sent since its last blank: only that piece is ever read.
    QString m_lectura;
};
