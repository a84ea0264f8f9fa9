#pragma once

#include "data/MessagePresenter.h"
#include "data/ModuleMsg.h"
#include "data/clsConnAdmin.h"

#include <cstdio>
#include <memory>

// The dialogs of a station started by a test: no one is there to answer a box, so every text goes
// to the error output and counts as a failure.
class PresentadorDeConsola final : public MessagePresenter {
public:
    bool show(Kind, const QString &text, const QString &title) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        ++mensajes;
        return false;
    }
    std::optional<double> askNumber(const QString &, const QString &, double, int, double) override
    {
        return std::nullopt;
    }
    std::optional<double> askQuantity() override { return std::nullopt; }
    std::optional<QString> askMasked(const QString &, const QString &) override
    {
        return std::nullopt;
    }
    void showList(const QString &, const Recordset &, const QString &) override {}
    int mensajes = 0;
};

// Opens the database a station program is given as the shared connection, with a console
// presenter answering its dialogs; empty, the reason on the error output, when it cannot.
inline std::shared_ptr<PresentadorDeConsola> abrirEstacion(const QString &base)
{
    auto presentador = std::make_shared<PresentadorDeConsola>();
    ModuleMsg::setPresenter(presentador);
    setConexionBD(std::make_unique<clsConnAdmin>(base));
    if (!ConexionBD().isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(ConexionBD().openError()));
        return nullptr;
    }
    return presentador;
}
