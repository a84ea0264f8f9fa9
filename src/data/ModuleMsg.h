#pragma once

#include "MessagePresenter.h"

#include <QString>

#include <memory>
#include <optional>

class Recordset;

// The program's own message, question and number boxes. Every screen and data class asks through
// these functions; an empty title becomes the establishment's name.
namespace ModuleMsg {

bool Pregunta(const QString &texto, const QString &titulo = {});
void MensajeInformacion(const QString &texto, const QString &titulo = {});
void MensajeError(const QString &texto, const QString &titulo = {});
// A plain box with one OK button and the given title as it stands.
void MensajeSimple(const QString &texto, const QString &titulo);
// The notice of a screen or action that this build does not have yet, named as the operator
// knows it: "\"<nombre>\" todavía no está disponible en este programa", titled with the
// establishment's name.
void NoDisponible(const QString &nombre);
// Its text, for a step that only leaves a notice (ModuleMsg::Aviso) rather than stopping the
// operator.
QString TextoNoDisponible(const QString &nombre);
// Empty when the operator closed the quantity form without a quantity.
std::optional<double> PedirCantidad();
// Empty when the operator closed or cancelled the number box: the caller then does nothing.
std::optional<double> PedirNumero(const QString &texto, const QString &titulo, double inicial,
                                  int tipoNumero, double limite);
std::optional<QString> PedirTextoOculto(const QString &texto, const QString &titulo);
// The input box, showing `inicial` to start with: the text as typed, or empty when the operator
// cancelled. An empty title becomes the establishment's name.
std::optional<QString> PedirTexto(const QString &texto, const QString &titulo = {},
                                  const QString &inicial = {});
void MostrarLista(const QString &texto, const Recordset &rs, const QString &titulo = {});
// A notice in a banner that goes away by itself: the operator is told without being stopped.
void Aviso(const QString &texto);

// Installs the presenter (the program's dialogs, or a test's script); returns the previous one.
std::shared_ptr<MessagePresenter> setPresenter(std::shared_ptr<MessagePresenter> presenter);
MessagePresenter &presenter();

} // namespace ModuleMsg
