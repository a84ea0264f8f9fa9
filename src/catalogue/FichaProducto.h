#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

// One product in memory, the form in which a product travels through the system: the order
// screen adds a line from it, the item editor and the price-list import fill it before a product
// is registered or updated. Copied whole on assignment. An empty record has empty texts, zero
// numbers, false flags, no picture and no side-dish group.
struct FichaProducto {
    QString NombreProducto;
    double PrecioUnidad = 0; // base price (tax included)
    QString Negocio;         // preparation area
    QString Categoria;
    QString CodigoAB;                      // product code
    qint16 ImpX = 0;                       // tax index: 0 none, n the settings row "Impuesto" + n
    double ImpVr = 0;                      // tax contained in one unit
    QString NombreImpuesto;                // the tax's name
    std::array<double, 9> PreciosBase{};   // columns Precio1 .. Precio9
    std::array<double, 9> ImpuestosBase{}; // tax contained in PreciosBase[i]
    double PrecioVenta = 0;                // price charged for one unit
    qint16 ImpXVenta = 0;                  // the tax index as the list of products on sale holds it
    double ImpVrVenta = 0; // the tax amount as the list of products on sale holds it
    QImage Imagen;
    bool Bloquear = false; // blocked for sale
    bool TieneImagen = false;
    QString CodigoBarras;
    qint32 CodigoClase = 0; // class of the code in the classification chart
    QString NombreClase;
    // The side-dish group types; a single empty element means that the product has none.
    QStringList GruposAcompanamiento;
};
