/*
 * Adds values into a sparse grid held in memory and lays that grid out as a recordset. agregar
 * finds or creates the row by a folded key of its headings, registers the pivot title and adds to
 * the cell. m_filas and m_celdas grow together, so one index serves both. recordset changes
 * nothing: it settles the column list, then reads each row's cells by folded title.
 */
#include "TablaCruzada.h"

namespace {

// Pivot values are compared as the database compares text: without regard to case.
QString plegar(const QString &texto)
{
    return texto.toCaseFolded();
}

// The separator keeps (ab, c) and (a, bc) from sharing a key, and the marker for Null keeps it
// apart from empty text.
QString claveFila(const QVariantList &fila)
{
    QStringList partes;
    for (const QVariant &v : fila) {
        partes << (v.isNull() ? QStringLiteral("\x01") : plegar(v.toString()));
    }
    return partes.join(QChar(0x1f));
}

} // namespace

TablaCruzada::TablaCruzada(QStringList encabezados, QString tituloTotal, Formato formato)
    : m_encabezados(std::move(encabezados)), m_tituloTotal(std::move(tituloTotal)),
      m_formato(std::move(formato))
{
}

void TablaCruzada::columnasFijas(const QStringList &titulos)
{
    m_fijas = titulos;
}

void TablaCruzada::agregar(const QVariantList &fila, const QString &columna, double valor)
{
    const QString clave = claveFila(fila);
    auto it = m_indiceFila.constFind(clave);
    int indice = 0;
    if (it == m_indiceFila.constEnd()) {
        indice = int(m_filas.size());
        m_indiceFila.insert(clave, indice);
        m_filas.append(fila);
        m_celdas.append(QHash<QString, Dinero>());
    } else {
        indice = *it;
    }
    const QString titulo = columna.isEmpty() ? QStringLiteral("<>") : columna;
    const QString plegado = plegar(titulo);
    // The first spelling met stays as the title: after "Norte", a value under "NORTE" lands in the
    // same column.
    if (!m_columnas.contains(plegado)) {
        m_columnas.insert(plegado, titulo);
    }
    m_celdas[indice][plegado] += Dinero::desde(valor);
}

Recordset TablaCruzada::recordset() const
{
    const auto mostrar = [this](Dinero d) {
        const double v = d.aDouble();
        return m_formato ? m_formato(v) : QVariant(v);
    };
    QStringList columnas = m_encabezados;
    if (!m_tituloTotal.isEmpty()) {
        columnas << m_tituloTotal;
    }
    // Folded title and shown title of each pivot column, in the order shown.
    QList<std::pair<QString, QString>> pivote;
    if (m_fijas.isEmpty()) {
        for (auto c = m_columnas.constBegin(); c != m_columnas.constEnd(); ++c) {
            pivote.append({c.key(), c.value()});
        }
    } else {
        // Values under other titles stay in m_celdas but reach neither a column nor the total.
        for (const QString &titulo : m_fijas) {
            pivote.append({plegar(titulo), titulo});
        }
    }
    for (const auto &c : pivote) {
        columnas << c.second;
    }
    QList<QVariantList> filas;
    filas.reserve(m_filas.size());
    for (int i = 0; i < m_filas.size(); ++i) {
        QVariantList fila = m_filas.at(i);
        const QHash<QString, Dinero> &celdas = m_celdas.at(i);
        if (!m_tituloTotal.isEmpty()) {
            Dinero total;
            // Added in the order of the columns, so a row reads the same total every time.
            for (const auto &c : pivote) {
                total += celdas.value(c.first);
            }
            fila << mostrar(total);
        }
        for (const auto &c : pivote) {
            const auto celda = celdas.constFind(c.first);
            // Values that cancel out, such as 5 and -5, leave a cell that exists and shows 0
            // rather than Null.
            fila << (celda == celdas.constEnd() ? QVariant() : mostrar(*celda));
        }
        filas.append(fila);
    }
    return Recordset::fromRows(columnas, filas);
}
