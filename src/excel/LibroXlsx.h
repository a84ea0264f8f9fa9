#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The first worksheet of an .xlsx workbook, read as texts. An .xlsx is a zip of XML parts: the
// workbook part names its sheets in order and the relationships part says where each one lives;
// cells hold numbers, shared strings, inline strings, booleans or cached formula results.
// Every cell comes back as text: strings exactly as stored (a code "0012" stays "0012"), numbers
// in a form that does not depend on the station's locale ("1500", "1500.5", "-0.25"), and a
// number whose style formats it as a date (the spreadsheet's own date formats, or a format code
// of days, years, hours or seconds) as that date, "2024-03-15" or "2024-03-15 10:30:00".
class LibroXlsx {
public:
    // Reads the workbook at the path. False, with error() saying why, when the file is missing,
    // is not an .xlsx workbook or its first sheet cannot be read.
    [[nodiscard]] bool abrir(const QString &ruta);
    [[nodiscard]] QString error() const { return m_error; }

    // The highest row number that holds a cell (0 when the sheet is empty).
    [[nodiscard]] int ultimaFila() const { return m_ultimaFila; }
    // The text of a cell, rows and columns counted from 1 as the sheet counts them; "" when empty.
    [[nodiscard]] QString celda(int fila, int columna) const;
    // True when the cell holds a number (its text is then in the point notation).
    [[nodiscard]] bool esNumero(int fila, int columna) const
    {
        return m_numeros.contains(clave(fila, columna));
    }
    // True when the cell holds a date (its text is then "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss").
    [[nodiscard]] bool esFecha(int fila, int columna) const
    {
        return m_fechas.contains(clave(fila, columna));
    }

    // The text form of a number as a cell stores it: a whole number without decimals, any other
    // with a point and at most 15 significant digits. Empty when the text is no number.
    [[nodiscard]] static QString textoNumero(const QString &valor);

private:
    static quint64 clave(int fila, int columna) { return (quint64(fila) << 20) | quint64(columna); }
    // The cells of the first sheet, with the shared strings and the date styles the workbook
    // declares: false, with the fault in m_error and nothing kept, when the sheet is damaged.
    bool leerHoja(const QByteArray &hoja, const QStringList &cadenas, const QList<bool> &fechas,
                  bool desde1904);
    // The cells, added as they are read: false, with the fault in m_error, at the first fault.
    bool leerCeldas(const QByteArray &hoja, const QStringList &cadenas, const QList<bool> &fechas,
                    bool desde1904);

    QString m_error;
    QHash<quint64, QString> m_celdas;
    QSet<quint64> m_numeros;
    QSet<quint64> m_fechas;
    int m_ultimaFila = 0;
};
