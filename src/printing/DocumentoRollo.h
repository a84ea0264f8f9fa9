#pragma once

#include "platform/PrintLine.h"

#include <QString>

// A document being laid out for a roll printer, in the print model the documents are written
// for: text and number items placed at character columns (from 1) of a fixed-pitch font, tabs
// to a column, lines ended one by one, and a current font (name, size, bold, underline) that
// stays until changed. Each finished line keeps the font current when it ended. Nothing is
// printed here: the document goes to a printer as one job when it is complete.
class DocumentoRollo {
public:
    void setNombreFuente(const QString &nombre) { m_fuente.name = nombre; }
    void setTamanoFuente(double puntos) { m_fuente.size = puntos; }
    void setNegrita(bool negrita) { m_fuente.bold = negrita; }
    void setSubrayado(bool subrayado) { m_fuente.underline = subrayado; }
    [[nodiscard]] const platform::PrintFont &fuente() const { return m_fuente; }

    // Prints the characters at the current column.
    void texto(const QString &texto);
    // Prints a number in its shortest form with the regional decimal comma, a blank before it
    // (the minus sign when negative) and one after: 2 prints as " 2 ", -1.5 as "-1,5 ".
    void numero(double valor);
    // Moves to the column: blanks up to it when the line is left of it; past it, the rest of
    // the line goes on the next line at that column. A column below 1 counts as 1.
    void tab(int columna);
    // Ends the current line; on an empty line, leaves a blank line.
    void finLinea();

    // The column where the next item prints.
    [[nodiscard]] int columna() const { return int(m_linea.size()) + 1; }
    // The lines ended so far and, when something is pending on the current line, that line.
    [[nodiscard]] platform::PrintLines lineas() const;
    // The document text, a line and "\n" per line (as the folder printer writes it).
    [[nodiscard]] QString textoPlano() const;
    // Starts a new, empty document; the font stays.
    void limpiar();

    // The text of a number item.
    static QString textoNumero(double valor);

private:
    platform::PrintLines m_lineas;
    QString m_linea;
    platform::PrintFont m_fuente;
};
