/*
 * Fills a grid from a Recordset that an installed function reads. Each public method takes its
 * reader from the shared Fuentes::actuales(), uses a default Recordset when none is installed, and
 * hands the result with its own shade to llenar.
 */
#include "clsUtilidades.h"

#include "modTabla.h"

#include <QColor>
#include <QTableWidget>

namespace {

// Fills the grid, and when it holds rows styles its header and shades the product and total
// columns.
void llenar(Recordset rs, QTableWidget *tabla, const QColor &fijas)
{
    // Done before the test, so a closed or failed read does not keep this step from running.
    modTabla::LimpiarGrilla(tabla);
    if (!rs.isOpen() || !rs.ok()) {
        return;
    }
    modTabla::LlenarGrilla(rs, tabla);
    if (modTabla::Filas(tabla) <= 1) {
        return;
    }
    modTabla::FormatoEncabezadoGrilla(tabla, 8);
    for (int fila = 0; fila < tabla->rowCount(); ++fila) {
        for (int columna = 0; columna < qMin(2, tabla->columnCount()); ++columna) {
            QTableWidgetItem *celda = tabla->item(fila, columna);
            // item() is null for a cell that never received an item; the table takes ownership of
            // the one made here.
            if (!celda) {
                celda = new QTableWidgetItem;
                tabla->setItem(fila, columna, celda);
            }
            celda->setBackground(fijas);
        }
    }
}

} // namespace

clsUtilidades::Fuentes &clsUtilidades::Fuentes::actuales()
{
    static Fuentes fuentes;
    return fuentes;
}

void clsUtilidades::UnidadesVendidasDia(const QString &fecha, QTableWidget *tabla,
                                        const QString &negocio)
{
    const auto &leer = Fuentes::actuales().unidadesVendidasDia;
    // The reader takes the date by non-const reference, so it works on a copy and the caller's
    // text stays unchanged.
    QString dia = fecha;
    llenar(leer ? leer(dia, negocio) : Recordset(), tabla, QColor(0xCC, 0xFF, 0xFF));
}

void clsUtilidades::UnidadesCompradas(qint16 mes, qint16 ano, QTableWidget *tabla, qint16 filtro)
{
    const auto &leer = Fuentes::actuales().unidadesCompradasMes;
    // The reader wants the year first, the reverse of this method's parameters; both are qint16,
    // so a swap would still compile.
    llenar(leer ? leer(ano, mes, filtro) : Recordset(), tabla, QColor(0xCC, 0xFF, 0xCC));
}
