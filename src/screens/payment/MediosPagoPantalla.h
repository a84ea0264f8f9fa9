#pragma once

class MatrizBotones;

// The means of payment of the settings as the payment screens offer them.
namespace MediosPagoPantalla {

// How many means there are to offer (0 when the settings name none).
int numero();
// Lays the means out on the matrix, each with its caption and picture (the pivot with the
// first one's picture): one row below six means, filasMuchos rows from six on.
void cargar(MatrizBotones *matriz, int filasMuchos);

} // namespace MediosPagoPantalla
