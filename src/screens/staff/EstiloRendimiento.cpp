/*
 * Builds the captions and date pickers of the performance screens, owned by the parent passed in,
 * and fills their report grids row by row, styling each row by its TipoFila just after adding it.
 */
#include "EstiloRendimiento.h"

#include "controls/FlexGridReport.h"
#include "controls/Negrita.h"

#include <QDateEdit>
#include <QLabel>

namespace EstiloRendimiento {

QLabel *etiqueta(const QString &texto, QWidget *padre)
{
    return Negrita::arial(texto, padre, 9.75, Qt::AlignRight | Qt::AlignVCenter);
}

QDateEdit *fecha(const QString &nombre, QWidget *padre, const QDate &valor)
{
    auto *d = new QDateEdit(valor, padre);
    d->setObjectName(nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumHeight(kToque);
    d->setMinimumWidth(150);
    return d;
}

void escribir(FlexGridReport &grilla, const QStringList &titulos,
              const QList<RendimientoEstilista::Fila> &filas, int columnaNombre)
{
    using RendimientoEstilista::TipoFila;
    grilla.Cols(int(titulos.size()));
    // Only the heading row is kept, so a second call replaces the earlier rows instead of adding
    // to them.
    grilla.rows(1);
    for (int c = 0; c < titulos.size(); ++c) {
        grilla.TextMatrix(0, c, titulos.at(c));
    }
    for (const RendimientoEstilista::Fila &f : filas) {
        grilla.AddItem(f.celdas.join(QLatin1Char('\t')));
        const int fila = grilla.rows() - 1;
        if (f.tipo == TipoFila::Titulo) {
            // The font calls name no cell and act on the current one, so row and column are chosen
            // first.
            grilla.row(fila);
            grilla.Col(columnaNombre);
            grilla.CellFontBold(true);
            grilla.CellFontSize(12);
        } else if (f.tipo == TipoFila::Subtotal) {
            grilla.PintarFila(fila, QColor(224, 224, 224));
        }
    }
}

} // namespace EstiloRendimiento
