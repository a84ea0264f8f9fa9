/*
 * Recalculates the differences of the counted supplies in consecutive batches, each with its own
 * commit. ejecutar takes the batch size from paso, reports through the two optional callbacks and
 * stops at the first batch that does not commit.
 */
#include "RecalculoDiferencias.h"

#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <algorithm>

QDate RecalculoDiferencias::fechaDesde(const QDate &fechaTrabajo)
{
    // Going to day 1 first keeps addMonths from having to shorten a date such as the 31st.
    return QDate(fechaTrabajo.year(), fechaTrabajo.month(), 1).addMonths(-2);
}

int RecalculoDiferencias::paso(int ultimoIndice)
{
    // A last index below 40 gives 1, and 99 gives 4; the minimum of 1 also keeps the loop in
    // ejecutar advancing.
    return std::max(1, ultimoIndice / 20);
}

int RecalculoDiferencias::ejecutar(const std::function<void(int)> &inicio,
                                   const std::function<void(int)> &avance)
{
    const QList<FichaInsumo> insumos = DAO_Inventar().getInsumosConRegistro(
        false, 0, fechaDesde(cfg().FechaTrabajo).toString(Qt::ISODate));
    const int ultimo = int(insumos.size()) - 1;
    if (inicio) {
        // An empty list reports -1 here.
        inicio(ultimo);
    }
    if (insumos.isEmpty() || insumos.first().Nombre.isEmpty()) {
        return 0;
    }
    const int n = paso(ultimo);
    DAO_MovInv movimientos;
    // The supplies of one step are written together: a twentieth of the commits, and the events
    // let through between steps never find a transaction open.
    for (int desde = 0; desde <= ultimo; desde += n) {
        {
            Transaccion t(ConexionBD());
            // The last batch may be short: with 102 supplies the step is 5 and the batch from 100
            // ends at 101.
            for (int i = desde; i <= std::min(ultimo, desde + n - 1); ++i) {
                movimientos.recalcularDiferencias(insumos.at(i));
            }
            if (!t.commit()) {
                return desde;
            }
        }
        if (avance) {
            avance(desde);
        }
    }
    return ultimo + 1;
}
