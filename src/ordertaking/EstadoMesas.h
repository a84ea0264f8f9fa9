#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Recordset;

// The rows of the table status grid ("Estado de las Mesas"): one per account with pending lines,
// with what it has consumed, when it arrived, its minutes at the table, its persons, its last
// order and the minutes since then; a row turns light yellow once that wait reaches 30 minutes
// and light red at an hour.
namespace EstadoMesas {

// Colours as 32-bit colour values (red in the low byte).
constexpr quint32 kColorMasDe30Min = 0x0080FFFF; // light yellow, "Más de 30 min"
constexpr quint32 kColorMasDe1Hora = 0x008080FF; // light red, "Más de 1 hora"
constexpr double kMinutosAmarillo = 30;
constexpr double kMinutosRojo = 60;

struct Fila {
    QStringList celdas;           // the seven columns
    std::optional<quint32> color; // none below 30 minutes without an order
};

// The colour of a row by its minutes without an order (PEDIDO).
std::optional<quint32> ColorFila(double minutosSinPedido);
// The rows of the open accounts' times (DAO_Comandas::getTiemposMesaRs), in its order: IdMesa,
// CONSUMO as money ("Facturacion Decimales": 2 decimals, else none; grouped), LLEGADA,
// PERMANENCIA, personas, ULTIMO and PEDIDO.
QList<Fila> Filas(Recordset &tiempos);

} // namespace EstadoMesas
