#pragma once

#include <QString>

#include <optional>

class ConteoEfectivo;

// A cash hand-over as one whole: the rules that decide who approves it and the write of the
// count, its summary and, for the first hand-over of the working day, the opening cash, all in
// one transaction of the shared connection. A failure keeps nothing.
class EntregaCaja {
public:
    // Who approves a later hand-over, or why nobody does.
    struct Aprobacion {
        QString aprobador; // the approving user's name; empty when refused
        QString rechazo;   // the refusal shown to the cashier; empty when approved
    };

    // Whether the working day has a hand-over already: some hand-over row carries its date.
    [[nodiscard]] bool hayEntregaDelDia();

    // The approval of a later hand-over from the text typed in the masked box: the approver's
    // three-digit employee code followed by the password; empty when the box was cancelled. The
    // approver must be another user than the one logged in, of the profile "MAESTRO" or
    // "CAJERO" (exact text). The refusals, in the order checked: "La clave debe ser un valor
    // mayor a 4 digitos", "clave de acceso no valida", "Usuario no valido para la operacion "
    // ... "Debe aprobar un usuario distinto", "Usuario no Valido para la aprobacion".
    [[nodiscard]] static Aprobacion aprobar(const std::optional<QString> &clave);

    // Writes the count's lines in the count's order, then the sixteen summary rows with the
    // counted total and the comment and, with fijarSaldoInicial, the counted total as the
    // opening cash of the working day (the summary keeps the balance it had). False, with the
    // reason in *error, when nothing was written.
    [[nodiscard]] bool registrar(const ConteoEfectivo &conteo, const QString &aprueba,
                                 const QString &comentario, bool fijarSaldoInicial,
                                 QString *error = nullptr);
};
