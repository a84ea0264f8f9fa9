#pragma once

#include <QString>

class QComboBox;

// The combo boxes of the stock screens that offer the inventory lists: each entry carries its
// list's own number, so a list keeps its number whatever lists lie before it.
class ListasInventarioCombo {
public:
    // The named lists in the order of their numbers, none chosen, the combo's text sinListas
    // when there is none, else elegir.
    static void Llenar(QComboBox *combo, const QString &elegir, const QString &sinListas);
    // The number of the list the combo's text names; 0 when it names none (a text typed, or the
    // prompt).
    static qint16 Elegida(const QComboBox *combo);
};
