#pragma once

#include "data/MessagePresenter.h"

#include <functional>

// Shows the dialog module's boxes as the program's own touch dialogs: dglMsgBox for messages
// and questions, dglNumberBox for numbers, dlgMostrarLista for lists and a masked entry box for
// supervisor codes (a plain one for names). Each box is modal over the active window; a notice is
// a banner that asks for nothing.
class WidgetMessagePresenter final : public MessagePresenter {
public:
    // The quantity form with the scale belongs to order taking, above the controls: the program
    // installs it (it answers the quantity, 0 when none was given). Until then the number box
    // asks for the quantity.
    using FormularioCantidad = std::function<double()>;
    static FormularioCantidad &formularioCantidad();

    bool show(Kind kind, const QString &text, const QString &title) override;
    std::optional<double> askNumber(const QString &prompt, const QString &title, double initial,
                                    int kind, double limit) override;
    std::optional<double> askQuantity() override;
    std::optional<QString> askMasked(const QString &prompt, const QString &title) override;
    std::optional<QString> askText(const QString &prompt, const QString &title,
                                   const QString &initial = {}) override;
    void showList(const QString &text, const Recordset &rows, const QString &title) override;
    // The orange banner (CltAviso) across the top of the active window, gone after 5 seconds.
    void notify(const QString &text) override;
};
