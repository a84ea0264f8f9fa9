#pragma once

#include "controls/FlexGridReport.h"

#include "support/TextoLegible.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QTableView>

#include <algorithm>

// What of a report grid the operator would not see whole, one text each: the last column shown
// ending past the grid's viewport (out of sight on a screen that cannot grow), and a text wider
// than the column that draws it. A cell is measured in the font it is drawn with and the item
// view's margins; a header by its longest word, since headers wrap on their two lines.
namespace columnas {

inline QTableView *vista(const FlexGridReport *grilla)
{
    return grilla->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
}

inline QStringList faltas(const FlexGridReport *grilla, bool hastaElBorde = true)
{
    // Layouts and the grid's deferred widths settle first, as they do before the operator looks.
    QCoreApplication::processEvents();
    QStringList r;
    const QTableView *t = vista(grilla);
    if (t == nullptr) {
        return {QStringLiteral("sin tabla")};
    }
    const QAbstractItemModel *m = t->model();
    const int margenCelda =
        2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    const int margenEncabezado = 2 * 4 + 1; // the header's padding and its line
    const QFontMetrics fmEncabezado(t->horizontalHeader()->font());
    int borde = 0;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (t->isColumnHidden(c)) {
            continue;
        }
        const int ancho = t->columnWidth(c);
        borde += ancho;
        const QString titulo = m->headerData(c, Qt::Horizontal).toString();
        for (const QString &palabra :
             titulo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (fmEncabezado.horizontalAdvance(palabra) + margenEncabezado > ancho) {
                r << QStringLiteral("encabezado \"%1\" no cabe en %2 px").arg(palabra).arg(ancho);
            }
        }
        for (int f = 0; f < m->rowCount(); ++f) {
            const QModelIndex i = m->index(f, c);
            const QVariant propia = m->data(i, Qt::FontRole);
            const QFontMetrics fm(propia.isValid() ? propia.value<QFont>() : t->font());
            for (const QString &linea : m->data(i).toString().split(QLatin1Char('\n'))) {
                if (fm.horizontalAdvance(linea) + margenCelda > ancho) {
                    r << QStringLiteral("\"%1\" no cabe en %2 px").arg(linea).arg(ancho);
                }
            }
        }
    }
    if (hastaElBorde && borde > t->viewport()->width()) {
        r << QStringLiteral("la ultima columna termina en %1 px, la grilla muestra %2")
                 .arg(borde)
                 .arg(t->viewport()->width());
    }
    return r;
}

} // namespace columnas
