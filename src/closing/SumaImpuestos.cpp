/*
 * Adds sale lines up per tax in a map keyed by the case-folded name, which also orders the list.
 */
#include "SumaImpuestos.h"

#include <cmath>

void SumaImpuestos::agregar(const QString &impuesto, const QVariant &base, double valor)
{
    ImpuestoCuenta &i = m_porNombre[impuesto.toCaseFolded()];
    if (i.nombre.isEmpty()) {
        i.nombre = impuesto;
    }
    if (!base.isNull()) {
        // Under the default rounding mode 2.5 adds 2 and 3.5 adds 4.
        i.base += std::nearbyint(base.toDouble());
    }
    i.valor += valor;
}

QList<ImpuestoCuenta> SumaImpuestos::lista() const
{
    QList<ImpuestoCuenta> impuestos = m_porNombre.values();
    if (impuestos.isEmpty()) {
        impuestos.append(ImpuestoCuenta{});
    }
    return impuestos;
}
