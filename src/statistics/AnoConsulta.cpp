/*
 * Validates a typed year and reports a bad one to the operator itself, so callers need no message
 * of their own.
 */
#include "AnoConsulta.h"

#include "data/ModuleMsg.h"

#include <QRegularExpression>

std::optional<int> AnoConsulta::leer(const QString &texto)
{
    static const QRegularExpression cuatroDigitos(QStringLiteral("^[0-9]{4}$"));
    const QString ano = texto.trimmed();
    if (!cuatroDigitos.match(ano).hasMatch()) {
        ModuleMsg::MensajeError(
            QStringLiteral(
                "Escriba el año de la consulta con sus cuatro dígitos, por ejemplo 2024"),
            QStringLiteral("Error en los datos"));
        return std::nullopt;
    }
    // Four digits cannot overflow an int; "0000" passes and gives 0.
    return ano.toInt();
}
