#include "RecalculoDiferencias.h"

#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"

#include <algorithm>

QDate RecalculoDiferencias::fechaDesde(const QDate &fechaTrabajo)
{
    return QDate(fechaTrabajo.year(), fechaTrabajo.month(), 1).addMonths(-2);
}

int RecalculoDiferencias::paso(int ultimoIndice)
{
    return std::max(1, ultimoIndice / 20);
}

int RecalculoDiferencias::ejecutar(const std::function<void(int)> &inicio,
                                   const std::function<void(int)> &avance)
{
    const QList<FichaInsumo> insumos = DAO_Inventar().getInsumosConRegistro(
        false, 0, fechaDesde(cfg().FechaTrabajo).toString(Qt::ISODate));
    const int ultimo = int(insumos.size()) - 1;
    if (inicio)
        inicio(ultimo);
    if (insumos.isEmpty() || insumos.first().Nombre.isEmpty())
        return 0;
    const int n = paso(ultimo);
    DAO_MovInv movimientos;
    for (int i = 0; i <= ultimo; ++i) {
        movimientos.recalcularDiferencias(insumos.at(i));
        if (avance && i % n == 0)
            avance(i);
    }
    return ultimo + 1;
}
