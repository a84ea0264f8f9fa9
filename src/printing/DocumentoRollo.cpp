/*
 * Lays out a roll document as one pending line plus a list of ended ones. Items extend the pending
 * line, and ending it stores the text with the font of that moment, so a font change halfway
 * restyles the whole line.
 */
#include "DocumentoRollo.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

void DocumentoRollo::texto(const QString &texto)
{
    m_linea += texto;
}

QString DocumentoRollo::textoNumero(double valor)
{
    static const QLocale regional = [] {
        QLocale l(QLocale::Spanish, QLocale::Colombia);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    if (valor == 0) {
        valor = 0; // no "-0"
    }
    const QString digitos = regional.toString(std::abs(valor), 'g', QLocale::FloatingPointShortest);
    return (valor < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digitos + QLatin1Char(' ');
}

void DocumentoRollo::numero(double valor)
{
    texto(textoNumero(valor));
}

void DocumentoRollo::tab(int columna)
{
    columna = std::max(columna, 1);
    // From column 8, tab(5) ends the line and puts four blanks on the next one, while tab(8) adds
    // nothing.
    if (this->columna() > columna) {
        finLinea();
    }
    if (this->columna() < columna) {
        m_linea += QString(columna - this->columna(), QLatin1Char(' '));
    }
}

void DocumentoRollo::finLinea()
{
    m_lineas.append({m_linea, m_fuente});
    m_linea.clear();
}

platform::PrintLines DocumentoRollo::lineas() const
{
    // Works on a copy, so reading the lines leaves the pending one open.
    platform::PrintLines todas = m_lineas;
    if (!m_linea.isEmpty()) {
        todas.append({m_linea, m_fuente});
    }
    return todas;
}

QString DocumentoRollo::textoPlano() const
{
    QString texto;
    for (const platform::PrintLine &linea : lineas()) {
        texto += linea.text + QLatin1Char('\n');
    }
    return texto;
}

void DocumentoRollo::limpiar()
{
    m_lineas.clear();
    m_linea.clear();
}
