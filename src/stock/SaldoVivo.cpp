#include "SaldoVivo.h"

#include "DAO_Inventar.h"
#include "DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/Utilidades.h"

#include <QHash>
#include <QPair>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {

// The quantities of the pieces summed per code.
QHash<QString, double> porCodigo(const QList<FichaInsumo> &piezas, bool absoluto = false)
{
    QHash<QString, double> suma;
    for (const FichaInsumo &p : piezas) {
        if (!p.Codigo.isEmpty()) {
            suma[p.Codigo] += absoluto ? std::abs(p.Cantidad) : p.Cantidad;
        }
    }
    for (double &q : suma) {
        q = Utilidades::RedondearCantidad(q);
    }
    return suma;
}

} // namespace

QList<SaldoVivo::Linea> SaldoVivo::Calcular(qint16 inventario, const ExplosionReceta &explotar)
{
    DAO_Inventar inventar;
    const QList<FichaInsumo> insumos = inventar.getInsumosInventario(inventario);
    // A recipe sold in several ways (lines, side dishes, a partial close) or also produced is
    // read once.
    QHash<QPair<QString, bool>, QList<FichaInsumo>> leidas;
    const ExplosionReceta unaVez = [&leidas, &explotar](const QString &codigo, bool sin) {
        const QPair<QString, bool> clave{codigo, sin};
        auto it = leidas.find(clave);
        if (it == leidas.end()) {
            it = leidas.insert(clave, explotar(codigo, sin));
        }
        return *it;
    };
    const QHash<QString, double> consumo = porCodigo(inventar.getConsumoHoy(unaVez), true);
    const QHash<QString, double> compras = porCodigo(inventar.getComprasHoy());
    const QHash<QString, double> movimientos = porCodigo(DAO_MovInv().getMovimientoHoyPorInsumo());
    const QHash<QString, double> produccion = porCodigo(inventar.getProduccionAbierta(unaVez));
    // A count entered after the last close is newer than the balance that close left on the
    // supply: the supply starts from the ledger, the count and what the ledger holds after it
    // (the side dishes a partial close of the working date posted).
    const QDate cerrado = cfg().FechaTrabajo.addDays(-1);
    // The ledger is read only when a supply was counted so: most days none was.
    const bool algunoContado = std::any_of(
        insumos.cbegin(), insumos.cend(), [&](const FichaInsumo &f) { return f.UInvF == cerrado; });
    const QHash<QString, double> contados =
        algunoContado ? DAO_MovInv().getSaldosContadosEl(cerrado) : QHash<QString, double>();

    QList<Linea> lineas;
    for (const FichaInsumo &f : insumos) {
        if (f.Codigo.isEmpty()) {
            continue;
        }
        Linea l;
        l.insumo = f;
        l.inicial = f.UInvF == cerrado ? contados.value(f.Codigo, f.UInvC) : f.CantKal;
        l.consumo = consumo.value(f.Codigo);
        l.compras = compras.value(f.Codigo);
        l.movimientos = movimientos.value(f.Codigo);
        l.produccion = produccion.value(f.Codigo);
        l.saldo = Utilidades::RedondearCantidad(l.inicial - l.consumo + l.compras + l.movimientos +
                                                l.produccion);
        lineas << l;
    }
    return lineas;
}

QHash<QString, double> SaldoVivo::MovidoDesdeElCierre(const ExplosionReceta &explotar)
{
    // The start a count of the last closed day gives a supply is that count and the ledger rows
    // after it: those rows are part of what the day moved.
    QHash<QString, double> movido =
        DAO_MovInv().getMovimientoHistoricoDespuesDe(cfg().FechaTrabajo.addDays(-1));
    for (const Linea &l : Calcular(-1, explotar)) {
        movido[l.insumo.Codigo] += l.saldo - l.inicial;
    }
    for (auto it = movido.begin(); it != movido.end();) {
        it.value() = Utilidades::RedondearCantidad(it.value());
        it = it.value() == 0 ? movido.erase(it) : std::next(it);
    }
    return movido;
}
