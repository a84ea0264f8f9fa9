#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class clsUsuario;

// The rules of the login screen that need no screen: when the working date deserves a warning,
// who must type the additional code and what that code is at a given moment.
class LogicaIngreso {
public:
    // The login text is looked up once it holds this many characters.
    static constexpr int kLargoMinimo = 7;

    // True when the computer's date is neither the working date nor the day after it and the
    // hour is past 4 (a business day runs until 05:00 of the next calendar day).
    static bool avisarFecha(const QDate &fechaTrabajo, const QDateTime &ahora);
    // True for a user whose labour is exactly "MAESTRO" while "Clave Adicional" is on.
    static bool pideClaveAdicional(const clsUsuario &usuario, bool claveAdicionalActiva);
    // The additional 4-digit access code at that moment, the same for every "MAESTRO" user: the
    // clock's "HHmm" with each digit replaced by 9 minus the digit (12:30 gives "8769").
    static QString claveAdicional(const QDateTime &ahora);
};
