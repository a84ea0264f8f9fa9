/*
 * Plays the operator's side of the program's dialogs from a queue of answers and reports each one
 * as a single output line. The box methods send their report first and then, where an answer is
 * due, take the front of the queue through tomar, so answers match boxes by order alone.
 */
#include "DialogosGuion.h"

#include "support/ScriptedPresenter.h"

namespace {

// Drops carriage returns and writes each line feed as a backslash and an n, so a box of two lines
// still makes one report line.
QString unaLinea(QString texto)
{
    return texto.replace(QLatin1Char('\r'), QString())
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

} // namespace

std::optional<QString> DialogosGuion::tomar(const QString &caja)
{
    if (m_respuestas.empty()) {
        m_informar(QStringLiteral("SIN_GUION %1").arg(unaLinea(caja)));
        return std::nullopt;
    }
    QString r = m_respuestas.front();
    m_respuestas.pop_front();
    return r;
}

bool DialogosGuion::show(Kind kind, const QString &text, const QString &title)
{
    m_informar(QStringLiteral("DIALOGO %1|%2|%3")
                   .arg(ScriptedPresenter::nombreDeCaja(kind), unaLinea(title), unaLinea(text)));
    // A box that is not a question takes nothing from the queue, so an answer queued ahead waits
    // for the next question or entry box.
    if (kind != Kind::Question) {
        return true;
    }
    const std::optional<QString> r = tomar(text);
    return r && *r == QStringLiteral("si");
}

std::optional<double> DialogosGuion::askNumber(const QString &prompt, const QString &title, double,
                                               int, double)
{
    m_informar(QStringLiteral("DIALOGO numero|%1|%2").arg(unaLinea(title), unaLinea(prompt)));
    const std::optional<QString> r = tomar(prompt);
    // Stays false when no answer was queued, so a missing answer and one that is not a number both
    // come back as a cancelled box.
    bool ok = false;
    const double v = r ? r->toDouble(&ok) : 0;
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<double> DialogosGuion::askQuantity()
{
    m_informar(QStringLiteral("DIALOGO cantidad||"));
    const std::optional<QString> r = tomar(QStringLiteral("cantidad"));
    bool ok = false;
    const double v = r ? r->toDouble(&ok) : 0;
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<QString> DialogosGuion::askMasked(const QString &prompt, const QString &title)
{
    m_informar(QStringLiteral("DIALOGO clave|%1|%2").arg(unaLinea(title), unaLinea(prompt)));
    return tomar(prompt);
}

std::optional<QString> DialogosGuion::askText(const QString &prompt, const QString &title,
                                              const QString &)
{
    m_informar(QStringLiteral("DIALOGO texto|%1|%2").arg(unaLinea(title), unaLinea(prompt)));
    return tomar(prompt);
}

void DialogosGuion::showList(const QString &text, const Recordset &, const QString &title)
{
    m_informar(QStringLiteral("DIALOGO lista|%1|%2").arg(unaLinea(title), unaLinea(text)));
}

void DialogosGuion::notify(const QString &text)
{
    m_informar(QStringLiteral("AVISO %1").arg(unaLinea(text)));
    // A banner waits for no one: it shows over the window as the program shows it.
    m_pantalla.notify(text);
}
