#pragma once

#include <QString>

#include <optional>

// Asks for a supervisor's code in the program's masked input box (the additional access code of
// a master user at login, the approval of a cash hand-over or of a tip change). The box is the
// dialog module's password box: every typed character shows masked from the first key on, and
// the text comes back as typed.
namespace ModuleInboxPw {

// Shows `texto` in the masked box titled with the program's title; empty when the operator
// cancelled.
std::optional<QString> InputBoxClave(const QString &texto);

} // namespace ModuleInboxPw
