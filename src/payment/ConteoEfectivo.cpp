/*
 * Keeps the cash count as a list of lines, one per denomination. registrar accepts a text only if
 * motivoCantidad finds no objection, then replaces the line or inserts it in order; total adds up
 * the line values.
 */
#include "ConteoEfectivo.h"

#include "data/RevisionMonto.h"
#include "data/TextoNumerico.h"

#include <algorithm>
#include <cmath>

QString ConteoEfectivo::motivoCantidad(const QString &cantidad)
{
    const QString texto = cantidad.trimmed().isEmpty() ? QStringLiteral("0") : cantidad.trimmed();
    const QString campo = QStringLiteral("Cantidad");
    double piezas = 0;
    QString motivo =
        RevisionMonto::motivoTexto(campo, texto, RevisionMonto::Signo::SinNegativos, &piezas);
    if (motivo.isEmpty() && piezas != std::floor(piezas)) {
        motivo = QStringLiteral("El campo \"%1\" no admite decimales").arg(campo);
    }
    return motivo;
}

bool ConteoEfectivo::registrar(qint32 denominacion, const QString &cantidad)
{
    if (!motivoCantidad(cantidad).isEmpty()) {
        // False here means refused, and false at the end means a new line, so a caller that must
        // tell them apart asks motivoCantidad.
        return false;
    }
    const QString texto = cantidad.trimmed().isEmpty() ? QStringLiteral("0") : cantidad.trimmed();
    Linea linea{denominacion, texto, denominacion * TextoNumerico::aNumero(texto).value_or(0)};
    const auto existente = std::find_if(m_lineas.begin(), m_lineas.end(), [&](const Linea &l) {
        return l.denominacion == denominacion;
    });
    if (existente != m_lineas.end()) {
        *existente = linea;
        return true;
    }
    // Inserts before the first smaller denomination: 20000 goes between 50000 and 10000. With none
    // smaller, the search gives the end and the line is appended.
    const auto despues = std::find_if(m_lineas.begin(), m_lineas.end(), [&](const Linea &l) {
        return l.denominacion < denominacion;
    });
    m_lineas.insert(despues, linea);
    return false;
}

void ConteoEfectivo::limpiar()
{
    m_lineas.clear();
}

double ConteoEfectivo::total() const
{
    double suma = 0;
    for (const Linea &l : m_lineas) {
        suma += l.valor;
    }
    return suma;
}
