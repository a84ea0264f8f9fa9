/*
 * Builds bold QLabels in one call, either in the inherited font or in Arial, each owned by the
 * parent widget passed in.
 */
#include "Negrita.h"

#include <QLabel>

namespace Negrita {

QLabel *etiqueta(const QString &texto, QWidget *padre, int puntos)
{
    auto *l = new QLabel(texto, padre);
    QFont f = l->font();
    // Zero or a negative size keeps the inherited one.
    if (puntos > 0) {
        f.setPointSize(puntos);
    }
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel *arial(const QString &texto, QWidget *padre, double puntos, Qt::Alignment alineacion)
{
    auto *l = new QLabel(texto, padre);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(alineacion);
    return l;
}

} // namespace Negrita
