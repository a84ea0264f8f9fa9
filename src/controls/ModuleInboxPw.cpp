/*
 * Asks for a hidden text under the application's display name, or its plain name if that is empty,
 * returning ModuleMsg's answer unchanged.
 */
#include "ModuleInboxPw.h"

#include "data/ModuleMsg.h"

#include <QGuiApplication>

namespace ModuleInboxPw {

std::optional<QString> InputBoxClave(const QString &texto)
{
    QString titulo = QGuiApplication::applicationDisplayName();
    if (titulo.isEmpty()) {
        titulo = QGuiApplication::applicationName();
    }
    return ModuleMsg::PedirTextoOculto(texto, titulo);
}

} // namespace ModuleInboxPw
