#pragma once

#include <QString>
#include <QStringList>

// The kinds of movement of the stock ledger (movinvhoy / movinv Concepto) that the ledger itself
// tests or writes. Several writers append to a concept ("Producto " + a courtesy's concept), so
// the ledger never reads a concept back by pattern, only by these exact texts.
namespace ConceptoMovimiento {

inline const QString Compra = QStringLiteral("Compra");
inline const QString RegistroInventario = QStringLiteral("Registro Inventario");
inline const QString Faltante = QStringLiteral("Faltante");
inline const QString Sobrante = QStringLiteral("Sobrante");
inline const QString ProductoVendido = QStringLiteral("Producto Vendido");
inline const QString ProductoPreparado = QStringLiteral("Producto Preparado");

// The movements the transfers screen writes (a presentation opened, stock sent, received or
// written off, and the recipe components of a product that moved): the only ones it may delete.
// Compared exactly.
inline const QStringList Traslados = {
    QStringLiteral("Abierto"),
    QStringLiteral("De Baja"),
    QStringLiteral("Inventario Abierto POS"),
    QStringLiteral("Inventario De Baja POS"),
    QStringLiteral("Inventario Enviado POS"),
    QStringLiteral("Inventario Recibido POS"),
    QStringLiteral("Produccion"),
};

// The concepts that stay on this installation: a client terminal sends every other movement to
// its station server as well. Compared exactly: "de baja" is no internal concept.
inline const QStringList Internos = {
    QStringLiteral("Consumo Acompañamiento"),
    QStringLiteral("Abierto"),
    QStringLiteral("Consumo Acompañamiento Gasto Personal"),
    QStringLiteral("De Baja"),
    QStringLiteral("Inventario Abierto POS"),
    QStringLiteral("Inventario Enviado POS"),
    QStringLiteral("Inventario De Baja POS"),
    QStringLiteral("Inventario Recibido POS"),
    QStringLiteral("Preparado de produccion"),
    QStringLiteral("Producido"),
    QStringLiteral("Producto Preparado Gasto Personal"),
    QStringLiteral("Producto Vendido Gasto Personal"),
};

} // namespace ConceptoMovimiento
