/*
 * Plays the user in front of the program's dialogs. The test queues steps in m_script, and each
 * box the program opens takes the front one through take(), which checks that its type matches and
 * hands over the answer. Failures are reported without stopping the test, so the box then returns
 * a refusal or no value and the program goes on.
 */
#include "support/ScriptedPresenter.h"

#include <gtest/gtest.h>

namespace {
// In the order of ScriptedPresenter::What.
const char *whatName(int what)
{
    // Indexed by the value of What: a new enumerator needs its name here at the same position.
    static const char *names[] = {"message",    "question", "number box", "quantity form",
                                  "masked box", "text box", "list"};
    return names[what];
}
} // namespace

void ScriptedPresenter::expectMessage(Kind kind)
{
    m_script.push_back({What::Message, kind});
}

void ScriptedPresenter::answerQuestion(bool accept)
{
    Step s{What::Question, Kind::Question};
    s.accept = accept;
    m_script.push_back(s);
}

void ScriptedPresenter::answerNumber(std::optional<double> value)
{
    // An empty value is queued as it is and reaches the program as std::nullopt, the same result
    // as a box that finds no matching step.
    Step s{What::Number};
    s.number = value;
    m_script.push_back(s);
}

void ScriptedPresenter::answerQuantity(std::optional<double> value)
{
    Step s{What::Quantity};
    s.number = value;
    m_script.push_back(s);
}

void ScriptedPresenter::answerMasked(std::optional<QString> value)
{
    Step s{What::Masked};
    s.text = std::move(value);
    m_script.push_back(s);
}

void ScriptedPresenter::answerText(std::optional<QString> value)
{
    Step s{What::Text};
    s.text = std::move(value);
    m_script.push_back(s);
}

void ScriptedPresenter::expectList()
{
    m_script.push_back({What::List});
}

QStringList ScriptedPresenter::texts() const
{
    // Quantity boxes are missing from this list, since askQuantity records nothing in m_shown.
    QStringList out;
    for (const Shown &s : m_shown) {
        out << s.text;
    }
    return out;
}

void ScriptedPresenter::clear()
{
    // Steps dropped here no longer count in pending(), so they are not reported as unused. The
    // last initial text is kept.
    m_script.clear();
    m_shown.clear();
    m_notices.clear();
}

bool ScriptedPresenter::take(What what, const QString &shownText, Step *step)
{
    // With an empty script the caller's step stays untouched. On a mismatch the step is used up
    // all the same: a question shown where a number was queued removes the number, and the next
    // box meets the step after it.
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected " << whatName(int(what)) << ": " << shownText.toStdString();
        return false;
    }
    *step = m_script.front();
    m_script.pop_front();
    if (step->what != what) {
        ADD_FAILURE() << "expected a " << whatName(int(step->what)) << " but a "
                      << whatName(int(what)) << " was shown: " << shownText.toStdString();
        return false;
    }
    return true;
}

bool ScriptedPresenter::show(Kind kind, const QString &text, const QString &title)
{
    // Recorded before the script is consulted, so an unexpected box also appears in shown().
    m_shown.append({kind, text, title});
    Step step;
    if (!take(kind == Kind::Question ? What::Question : What::Message, text, &step)) {
        return false;
    }
    // A wrong kind of message is reported but still answered. Steps queued by expectMessage keep
    // accept at false, so show returns false for them.
    if (kind != Kind::Question && step.kind != kind) {
        ADD_FAILURE() << "message of kind " << int(kind) << " where kind " << int(step.kind)
                      << " was expected: " << text.toStdString();
    }
    return step.accept;
}

std::optional<double> ScriptedPresenter::askNumber(const QString &prompt, const QString &title,
                                                   double, int, double)
{
    // The starting value, kind and limit are ignored: the scripted number is returned without
    // being checked against the limit.
    m_shown.append({Kind::Question, prompt, title});
    Step step;
    if (!take(What::Number, prompt, &step)) {
        return std::nullopt;
    }
    return step.number;
}

std::optional<double> ScriptedPresenter::askQuantity()
{
    Step step;
    // The box brings no prompt, so this word stands for it in the failure text.
    if (!take(What::Quantity, QStringLiteral("quantity"), &step)) {
        return std::nullopt;
    }
    return step.number;
}

std::optional<QString> ScriptedPresenter::askMasked(const QString &prompt, const QString &title)
{
    m_shown.append({Kind::Question, prompt, title});
    Step step;
    if (!take(What::Masked, prompt, &step)) {
        return std::nullopt;
    }
    return step.text;
}

std::optional<QString> ScriptedPresenter::askText(const QString &prompt, const QString &title,
                                                  const QString &initial)
{
    m_shown.append({Kind::Question, prompt, title});
    m_lastInitial = initial;
    Step step;
    if (!take(What::Text, prompt, &step)) {
        return std::nullopt;
    }
    return step.text;
}

void ScriptedPresenter::showList(const QString &text, const Recordset &, const QString &title)
{
    m_shown.append({Kind::Information, text, title});
    Step step;
    // The result can be dropped: there is no answer to return, and take has already reported any
    // failure.
    take(What::List, text, &step);
}

QString ScriptedPresenter::nombreDeCaja(Kind kind)
{
    switch (kind) {
    case Kind::Question:
        return QStringLiteral("pregunta");
    case Kind::Error:
        return QStringLiteral("error");
    case Kind::Information:
        return QStringLiteral("informacion");
    case Kind::Plain:
        // Plain leaves the switch for the general name below.
        break;
    }
    return QStringLiteral("mensaje");
}
