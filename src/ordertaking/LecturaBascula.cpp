#include "LecturaBascula.h"

#include "data/TextoNumerico.h"

#include <utility>

const QString LecturaBascula::kBbgS1 = QStringLiteral("BBG - S1");
const QString LecturaBascula::kBbgKdTac30 = QStringLiteral("BBg - KD - TAC - 30");

LecturaBascula::LecturaBascula(QString referencia) : m_referencia(std::move(referencia)) {}

bool LecturaBascula::reconocida() const
{
    return m_referencia == kBbgS1 || m_referencia == kBbgKdTac30;
}

QString LecturaBascula::conComa(QString texto)
{
    return texto.replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<QString> LecturaBascula::recibir(const QString &chunk)
{
    if (m_referencia == kBbgS1) {
        return conComa(chunk.mid(4, 5));
    }
    if (m_referencia != kBbgKdTac30) {
        return std::nullopt;
    }
    m_lectura += chunk;
    // Everything up to the last blank is never read again.
    const qsizetype blanco = m_lectura.lastIndexOf(QLatin1Char(' '));
    if (blanco >= 0) {
        m_lectura = m_lectura.mid(blanco + 1);
    }
    // Only the first five characters of the piece are ever read, and a later chunk matters only
    // through its blanks: keeping the rest would grow without end on a scale that sends none.
    m_lectura.truncate(5);
    const QString campo = conComa(m_lectura);
    if (TextoNumerico::esNumerico(campo)) {
        return campo;
    }
    return std::nullopt;
}
