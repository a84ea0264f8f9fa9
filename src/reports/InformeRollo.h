#pragma once

#include "printing/imprimir.h"

#include <QString>

#include <optional>

class Recordset;

// What every slip of the roll printer shares: the printing engine it lays its lines out on, the
// way it ends (the whole job sent, or nothing printed with the reason kept), and the small
// pieces of layout the slips repeat. A slip reads its data first, then takes the invoice
// printer: a failing read or a printer that does not answer prints nothing and error() says why.
class InformeRollo {
public:
    using Estado = imprimir::EstadoDocumento;

    // Why the last slip did not print: the printer's reason, or the data it could not read.
    [[nodiscard]] QString error() const { return m_error; }

    // The start column of a centred text on the roll: halves to the even column, never below 1.
    static int ColumnaCentrada(const QString &texto);

protected:
    explicit InformeRollo(imprimir &imp) : m_imp(imp) {}

    // A label from column 1 and a text ending in column 39.
    void lineaDerecha(const QString &etiqueta, const QString &texto);
    // That many lines holding the text (empty lines by default).
    void lineas(int cuantas, const QString &texto = QString());
    // The text starting at the column that centres it, then the end of the line.
    void lineaCentrada(const QString &texto);
    // The slip sent as one job: Impreso, or NoImpreso with the printer's reason.
    Estado terminar();
    // The invoice printer did not answer: nothing was laid out.
    Estado sinImpresora();
    // Its data could not be read: nothing is printed.
    Estado sinDatos(const Recordset &fallido);
    // Nothing to print: no job is started.
    Estado sinContenido();
    // The slip's rows read and the invoice printer ready: nothing when the slip may be laid out,
    // else how it ended (its rows not read, none to print, the printer not answering).
    std::optional<Estado> empezar(const Recordset &filas);

    // The clock's time "HH:mm:ss" and calendar date "dd/MM/yyyy" (not the working date).
    static QString hora();
    static QString fechaCalendario();

    imprimir &m_imp;
    QString m_error;
};
