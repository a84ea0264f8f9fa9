#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The levels of the chart of accounts and the code a new account takes under a chosen one: a
// class has 1 digit, a group 2, an account 4, a sub-account 6 and an auxiliary 9, each code
// beginning with its parent's. It holds no state.
class PlanCuentas {
public:
    // What a new account under a code would be: its kind as the entry box names it ("Nueva
    // Cuenta", "Nueva Sub Cuenta", "Nuevo Auxiliar") and the code proposed, empty when every
    // number of the range is taken.
    struct Propuesta {
        QString tipo;
        QString codigo;
    };

    // The level below a level (1 -> 2 -> 4 -> 6 -> 9); 0 below the auxiliaries.
    static int NivelSiguiente(int nivel);
    // The new account under the code (trimmed): a group proposes an account, an account a
    // sub-account, a sub-account an auxiliary, and an auxiliary one more auxiliary beside it.
    // None for a code of any other length. The numbers taken are read from the chart.
    static std::optional<Propuesta> Proponer(const QString &codigo);
    // The first free number of a range: the children (codes of the base followed by `digitos`
    // digits) are walked in order, and the first position k = 1, 2, … whose child does not end in
    // k is proposed; after the last child, the next number. Empty when that passes 99 (999).
    static QString SiguienteCodigo(const QString &base, int digitos, const QStringList &hijos);
};
