#pragma once

#include "data/Dinero.h"

#include <QString>
#include <QStringList>

class clsUsuario;

// The options of the order screen's menu strip, by what the screen shows, the account on it,
// the settings and the rights of the user. The caption is the command.
namespace MenuPedido {

// What the screen shows: 1 the table map or a loaded account, 2 order entry, 3 code entry.
// meseroMesa is the waiter of the open account mesaActual (asked only when an account with a
// value is shown). "Reiniciar" and "Salir" always close the list.
QStringList Opciones(int vista, const QString &mesaActual, Dinero valorCuenta,
                     const QString &meseroMesa, const clsUsuario &usuario);

} // namespace MenuPedido
