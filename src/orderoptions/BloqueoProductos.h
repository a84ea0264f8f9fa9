#pragma once

#include "data/BloqueoCategoria.h"

#include <QList>
#include <QPair>
#include <QString>

// The blocking of products taken out of sale (PRODUCTOS.Bloquear) and the blocking windows of
// product categories, kept in the settings store as "BLQ " + category with the start and end
// hours as "HH**HH". The product blocking screen reads and stores them here; no sale compares
// the windows with the clock. It holds no state.
class BloqueoProductos {
public:
    // A product mark of the screen: the product's name and whether it is to be blocked.
    using MarcaProducto = QPair<QString, bool>;

    static const QString kPrefijo;   // "BLQ "
    static const QString kSinHora;   // "00"
    static const QString kSeparador; // "**"

    // The stored window of each category that has one, with its hours as stored ("03", not
    // "27"); categories without a window are left out.
    QList<BloqueoCategoria> getVentanas(const QStringList &categorias);
    // Whether the window holds an hour: a start or end other than "00".
    static bool VentanaActiva(const BloqueoCategoria &ventana);

    // Stores, in one transaction, the marks of the products (every product whose name equals a
    // mark's name exactly takes the last such mark; the others keep their flag) and, when
    // ventanas is given, replaces every category window by those given that are active. False
    // when it failed (the operator has been told why): nothing changes.
    bool Guardar(const QList<MarcaProducto> &marcas);
    bool Guardar(const QList<MarcaProducto> &marcas, const QList<BloqueoCategoria> &ventanas);

private:
    bool guardarMarcas(const QList<MarcaProducto> &marcas);
    void guardarVentanas(const QList<BloqueoCategoria> &ventanas);
};
