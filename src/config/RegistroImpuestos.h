#pragma once

#include "ErrorConfiguracion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class TablaXX0100;

// One tax slot of the register ("Impuesto" + its number): the tax's name and its rate in
// percent, as the boxes show them.
struct SlotImpuesto {
    QString nombre;
    QString tasa = QStringLiteral("0");
};

// A product of the tax list: its code, name, price and category, and the slot it is on (the
// number of PRODUCTOS.ImpX). nuevo marks a product whose slot the operator changed.
struct ProductoImpuesto {
    QString codigo;
    QString nombre;
    double precio = 0;
    QString categoria;
    int slot = 0;
    bool nuevo = false;
};

// The tax register of the general configuration: eight slots placed and written by the number
// in their key, and the tax slot of each product for sale.
class RegistroImpuestos {
public:
    static constexpr int kPestana = 9;
    static constexpr int kSlots = 8;
    static inline const QString kNinguno = QStringLiteral("Ninguno");
    static inline const QString kIndeterminado = QStringLiteral("Indeterminado");

    // The slots of "Impuesto1" to "Impuesto8", each in its own place; a slot without a row
    // shows an empty name and the rate "0". Rates show with a decimal comma.
    static std::array<SlotImpuesto, kSlots> cargar(const TablaXX0100 &tabla);
    // The products for sale (category other than "NN"), as the store returns them.
    static QList<ProductoImpuesto> productos();
    // The name a product's slot shows: the slot's name for 1 to 8, "Indeterminado" otherwise.
    static QString nombreSlot(const std::array<SlotImpuesto, kSlots> &registro, int slot);
    // The slot a product moves to from the one named actual: the slots in use end before the
    // first slot from 2 on named "Ninguno"; a name equal to one of the slots in use but the last
    // moves to the slot after the first such one, any other name to slot 1. Names compare
    // exactly.
    static int siguienteSlot(const std::array<SlotImpuesto, kSlots> &registro,
                             const QString &actual);

    // Each rate is empty or a number from 0 to 100.
    static std::optional<ErrorConfiguracion>
    revisar(const std::array<SlotImpuesto, kSlots> &registro);
    // Writes the eight slots by their numbers inside the caller's transaction.
    static void escribirSlots(const std::array<SlotImpuesto, kSlots> &registro);
    // Moves each marked product to its slot, queued for the central server, inside the caller's
    // transaction. The names of the products that no longer exist.
    static QStringList escribirProductos(const QList<ProductoImpuesto> &productos);
};
