#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The closing summary of a range of closed days ("Comprobante de caja"), one behaviour for the
// closings browser's grid and the printed closing slip: the rows of the closing report grouped by
// consecutive concept, each group closed by its totals.
//
// A total adds rows of one kind and one sign only. A group whose rows are all of one kind and
// one sign has one total; one of a single kind with amounts of both signs (money in and out) has
// a total of each sign; one of several kinds (a category's base, tax and discount) has none, nor
// has the cash group (opening, income, expenses, payments and closing balance are a balance, not
// a sum).
class ComprobanteCaja {
public:
    // One line of a group: its label, quantity and amount as the report gives them.
    struct Linea {
        QString nombre;
        double cantidad = 0;
        double valor = 0;
    };
    // One total of a group: what it adds ("Anulacion", "Movimiento Terceros (-)") and its sum.
    struct Total {
        QString nombre;
        double valor = 0;
    };
    struct Grupo {
        QString concepto;
        QList<Linea> lineas;
        QList<Total> totales;
    };

    // The groups of the days from desde to hasta (date texts; both are rewritten as the report
    // reads them, "yyyy/mm/dd"); empty when the range has no closing, and also when its report
    // could not be read (*error then says why).
    static QList<Grupo> grupos(QString &desde, QString &hasta, QString *error = nullptr);

    // One row of the summary grid.
    struct Fila {
        enum class Tipo { Dato, Separador, Total };
        Tipo tipo = Tipo::Dato;
        QStringList celdas; // label, quantity, value
    };
    // The separator's text in each cell.
    static const QString kSeparador;

    // The grid's rows: each group's lines, then its totals between separators (a group without a
    // total ends with one separator).
    static QList<Fila> filas(const QString &desde, const QString &hasta, QString *error = nullptr);
};
