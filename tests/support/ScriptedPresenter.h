#pragma once

#include "data/MessagePresenter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

// Answers the program's dialogs from a script queued in advance and records every box shown.
// A dialog that the script did not expect fails the test; so does a script left unused.
class ScriptedPresenter final : public MessagePresenter {
public:
    struct Shown {
        Kind kind;
        QString text;
        QString title;
    };

    // A box's kind as the test programs' logs name it: "pregunta", "error", "informacion",
    // "mensaje".
    static QString nombreDeCaja(Kind kind);

    // The next box is a message (information, error or plain) of that kind.
    void expectMessage(Kind kind);
    void answerQuestion(bool accept);
    void answerNumber(std::optional<double> value);
    void answerQuantity(std::optional<double> value);
    void answerMasked(std::optional<QString> value);
    void answerText(std::optional<QString> value);
    void expectList();

    [[nodiscard]] const QList<Shown> &shown() const { return m_shown; }
    // The notices (banners) shown, in order; they need no script, as they wait for nothing.
    [[nodiscard]] const QStringList &notices() const { return m_notices; }
    [[nodiscard]] QStringList texts() const;
    [[nodiscard]] int pending() const { return int(m_script.size()); }
    void clear();

    bool show(Kind kind, const QString &text, const QString &title) override;
    std::optional<double> askNumber(const QString &prompt, const QString &title, double initial,
                                    int kind, double limit) override;
    std::optional<double> askQuantity() override;
    std::optional<QString> askMasked(const QString &prompt, const QString &title) override;
    // The box's starting text is kept in lastInitialText().
    std::optional<QString> askText(const QString &prompt, const QString &title,
                                   const QString &initial = {}) override;
    [[nodiscard]] const QString &lastInitialText() const { return m_lastInitial; }
    void showList(const QString &text, const Recordset &rows, const QString &title) override;
    void notify(const QString &text) override { m_notices << text; }

private:
    enum class What { Message, Question, Number, Quantity, Masked, Text, List };
    struct Step {
        What what;
        Kind kind = Kind::Plain;
        bool accept = false;
        std::optional<double> number;
        std::optional<QString> text;
    };
    bool take(What what, const QString &shownText, Step *step);

    std::deque<Step> m_script;
    QList<Shown> m_shown;
    QStringList m_notices;
    QString m_lastInitial;
};
