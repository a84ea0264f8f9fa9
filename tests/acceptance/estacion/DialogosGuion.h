#pragma once

#include "controls/WidgetMessagePresenter.h"

#include "data/MessagePresenter.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// The program's dialogs on an acceptance station: the answers come from the station's steps
// ("responder", "numero", "texto", "clave"), queued before the step that raises the box; every box
// shown is reported on the output as "DIALOGO <kind>|<title>|<text>" so that the driver reads
// what the operator would have read. A question or an entry box without a queued answer is a
// fault of the script: it is reported and answered as a cancelled box. Banners also show on
// screen, as the program shows them.
class DialogosGuion final : public MessagePresenter {
public:
    explicit DialogosGuion(std::function<void(const QString &)> informar)
        : m_informar(std::move(informar))
    {
    }

    void responder(bool si)
    {
        m_respuestas.push_back(si ? QStringLiteral("si") : QStringLiteral("no"));
    }
    void numero(double valor) { m_respuestas.push_back(QString::number(valor, 'g', 15)); }
    void texto(const QString &valor) { m_respuestas.push_back(valor); }
    [[nodiscard]] int pendientes() const { return int(m_respuestas.size()); }

    bool show(Kind kind, const QString &text, const QString &title) override;
    std::optional<double> askNumber(const QString &prompt, const QString &title, double initial,
                                    int kind, double limit) override;
    std::optional<double> askQuantity() override;
    std::optional<QString> askMasked(const QString &prompt, const QString &title) override;
    std::optional<QString> askText(const QString &prompt, const QString &title,
                                   const QString &initial = {}) override;
    void showList(const QString &text, const Recordset &rows, const QString &title) override;
    void notify(const QString &text) override;

private:
    std::optional<QString> tomar(const QString &caja);

    std::function<void(const QString &)> m_informar;
    std::deque<QString> m_respuestas;
    WidgetMessagePresenter m_pantalla;
};
