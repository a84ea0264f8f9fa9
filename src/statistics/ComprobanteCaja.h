#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The closing summary of a range of closed days as the closings browser lists it: the rows of the
// closing report grouped by consecutive concept, each group followed by a separator, its total
// and another separator.
class ComprobanteCaja {
public:
    // One row of the summary grid.
    struct Fila {
        enum class Tipo { Dato, Separador, Total };
        Tipo tipo = Tipo::Dato;
        QStringList celdas; // label, quantity, value
    };
    // The separator's text in each cell.
    static const QString kSeparador;

    // The summary of the days from desde to hasta (date texts); empty when the range has no
    // closing, and also when its report could not be read (*error then says why).
    static QList<Fila> filas(const QString &desde, const QString &hasta, QString *error = nullptr);
};
