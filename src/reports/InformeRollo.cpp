/*
 * Gives the roll slips their common steps: take the printer, write lines on the engine's document,
 * send the job. Each way of ending returns a state and sets or clears m_error, so error() speaks
 * of the last slip that ended.
 */
#include "InformeRollo.h"

#include "data/Recordset.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

int InformeRollo::ColumnaCentrada(const QString &texto)
{
    // On a width of 40, a text of 7 leaves 16.5 and starts at 16, while one of 5 leaves 17.5 and
    // starts at 18.
    return std::max(1, int(std::nearbyint((imprimir::kAncho - texto.trimmed().size()) / 2.0)));
}

void InformeRollo::lineaDerecha(const QString &etiqueta, const QString &texto)
{
    m_imp.LineaDerecha(etiqueta, texto);
}

void InformeRollo::lineas(int cuantas, const QString &texto)
{
    for (int i = 0; i < cuantas; ++i) {
        m_imp.Linea(texto);
    }
}

void InformeRollo::lineaCentrada(const QString &texto)
{
    m_imp.documento().tab(ColumnaCentrada(texto));
    m_imp.Linea(texto);
}

InformeRollo::Estado InformeRollo::terminar()
{
    if (m_imp.FinDocumento()) {
        m_error.clear();
        return Estado::Impreso;
    }
    m_error = m_imp.error();
    return Estado::NoImpreso;
}

InformeRollo::Estado InformeRollo::sinImpresora()
{
    m_error = m_imp.error();
    return Estado::NoImpreso;
}

InformeRollo::Estado InformeRollo::sinDatos(const Recordset &fallido)
{
    m_error = QStringLiteral("No se pudieron leer sus datos: ") + fallido.errorText();
    return Estado::NoImpreso;
}

InformeRollo::Estado InformeRollo::sinContenido()
{
    m_error.clear();
    return Estado::SinContenido;
}

std::optional<InformeRollo::Estado> InformeRollo::empezar(const Recordset &filas)
{
    // The read is judged before the row count, and the printer is taken last, so a slip without
    // rows does not touch it.
    if (!filas.ok()) {
        return sinDatos(filas);
    }
    if (filas.eof()) {
        return sinContenido();
    }
    if (!m_imp.PrepararImpresoraFactura()) {
        return sinImpresora();
    }
    return std::nullopt;
}

QString InformeRollo::hora()
{
    return platform::Clock::now().toString(QStringLiteral("HH:mm:ss"));
}

QString InformeRollo::fechaCalendario()
{
    return platform::Clock::now().date().toString(QStringLiteral("dd/MM/yyyy"));
}
