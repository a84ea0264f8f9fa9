#pragma once

#include <QPointer>

class FrmPDA;

// Puts the order-taking screens where the screens below them open them: the order screen for
// "Vender" of the menu of options and the login of a "TERMINAL" station, the table-map designer
// ("Mapa de Mesas") and the service times ("Tiempos de Servicio") for the menu, the tablet
// intake station for the start-up and the tablets' address for the login screen's first
// picture. The executable calls it once at start.
namespace EnlacesPedido {

void instalar();
// The tablet intake station loaded at start-up, while there is one.
QPointer<FrmPDA> &estacionTablet();

} // namespace EnlacesPedido
