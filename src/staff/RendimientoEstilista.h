#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// What the stylist performance screen lists: the open day's services and ledger movements per
// stylist with a subtotal each, the commission history per employee, and the cost breakdown of
// one service (its price less the implements used). Money as currency, with two decimals when
// "Facturacion Decimales" is on and none when it is off; a rate as its percentage and "%".
namespace RendimientoEstilista {

enum class TipoFila { Titulo, Linea, Subtotal, Separador };

struct Fila {
    TipoFila tipo = TipoFila::Linea;
    QStringList celdas;
};

// The day grid: "ID", "Nombre", "Cnt", "Valor", "Efectivo", "Tarjeta", "Descuento", "Comision",
// "Total".
[[nodiscard]] QStringList columnasDia();
// The history grid: "Nombre", "Valor", "Descuento", "Comision", "Total".
[[nodiscard]] QStringList columnasHistorico();

// The rows of the day grid from Dao_Pw::getValorTurnosRs (ordered by MESERO): per stylist a
// title, a row per service or movement, the "Total Empleado" subtotal, and an empty separator
// row before the next stylist. No rows for an empty day.
[[nodiscard]] QList<Fila> filasDia(Recordset &rs);
// The rows of the history grid from DAO_Comisiones::getComisionesHistoricasRs, the same way.
[[nodiscard]] QList<Fila> filasHistorico(Recordset &rs);
// The cost breakdown of the order line of a day grid's ID cell: the product ("1", its unit
// price), each side dish as an implement (its quantity, minus its cost) and "TOTAL" (the price
// less the costs); each row Nombre, Cantidad, Valor. Empty when the cell is no number or the
// line has no side dishes.
[[nodiscard]] QList<QStringList> detalleCostos(const QString &id);

// An amount as these grids show it.
[[nodiscard]] QString dinero(double valor);

} // namespace RendimientoEstilista
