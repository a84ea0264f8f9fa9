#pragma once

class TextSearch;

// The two search boxes that find a counterparty of the register, by its document and by its
// name: five parties with a user and five without for each typed text, seven rows shown, the
// document and the name visible, customers in red.
namespace BusquedaTerceros {

void Preparar(TextSearch *documento, TextSearch *nombre);
// True when both boxes hold a text; otherwise the operator is told which one is missing
// ("Debe escribir un numero de documento" first, then "Debe escribir un nombre") and the focus
// goes to it.
bool Completos(TextSearch *documento, TextSearch *nombre);

} // namespace BusquedaTerceros
