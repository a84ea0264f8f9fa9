#pragma once

#include <QString>

#include <optional>

class Recordset;

// Shows the program's message, question and number boxes. The program installs the touch
// dialogs; tests install a script that answers in advance and records every text shown.
class MessagePresenter {
public:
    enum class Kind { Question = 0, Error = 1, Information = 2, Plain = 3 };

    virtual ~MessagePresenter() = default;

    // Shows a box of the kind; for a question, true when it was accepted.
    virtual bool show(Kind kind, const QString &text, const QString &title) = 0;
    // The number box; empty when the operator closed it without entering a number.
    virtual std::optional<double> askNumber(const QString &prompt, const QString &title,
                                            double initial, int kind, double limit) = 0;
    // The quantity form with the scale; empty when closed without a quantity.
    virtual std::optional<double> askQuantity() = 0;
    // A text typed in a masked box (supervisor codes); empty when cancelled.
    virtual std::optional<QString> askMasked(const QString &prompt, const QString &title) = 0;
    // A plain text typed in an input box (a new name), the box showing `initial` to start with;
    // empty when cancelled. A presenter that cannot ask answers as a cancelled box.
    virtual std::optional<QString> askText(const QString &prompt, const QString &title,
                                           const QString &initial = {})
    {
        Q_UNUSED(prompt);
        Q_UNUSED(title);
        Q_UNUSED(initial);
        return std::nullopt;
    }
    virtual void showList(const QString &text, const Recordset &rows, const QString &title) = 0;
    // A notice the operator sees without having to close it (a banner over the window); it never
    // waits for an answer. A presenter without a screen ignores it.
    virtual void notify(const QString &text) { Q_UNUSED(text); }
};
