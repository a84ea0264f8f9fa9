#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What the item editor holds of one item, as its controls show it: the characteristics, the
// fields of each frame as texts, and the rows of its recipe, side-dish and presentation grids.
// RegistroItem fills it from the stored item and writes it back.
struct FichaItem {
    // The item's code; for a new item the class prefix chosen (empty until one is chosen).
    QString Codigo;
    QString Nombre;

    bool Vendo = false;
    bool Compro = false;
    bool Cuento = false;
    bool Preparo = false;
    bool Presentacion = false;
    bool Combo = false;
    // The item is itself a presentation of another item: it cannot have presentations.
    bool EsPresentacion = false;

    QString Medida = QStringLiteral("Unidad");
    int Inventario = -1; // the number of its inventory list (0 NINGUNO); -1 none chosen
    QString StockMin;
    QString StockMax;

    QString Precio = QStringLiteral("0");
    std::array<QString, 3> PreciosOpcionales;
    QString Categoria;
    QString Area;
    int Impuesto = 0; // the tax number N of the row "ImpuestoN"; 0 when none is chosen
    // The row "ImpuestoN" that the stored product names and that no longer exists ("Impuesto7"),
    // empty when its tax is configured: the editor asks for a tax instead.
    QString ImpuestoFaltante;
    QString CodigoBarras;
    QImage Imagen;

    struct LineaReceta {
        QString Codigo;
        QString Nombre;
        QString Cantidad;
        QString Medida;
        double Costo = 0; // the line's cost: quantity x the supply's unit cost
    };
    QList<LineaReceta> Receta;

    struct LineaAdicional {
        QString Codigo;
        QString Nombre;
        QString Cantidad;
        QString Unidad;
        QString Grupo;
    };
    QList<LineaAdicional> Adicionales;
    // The group order list: one entry for each run of consecutive rows of one group.
    QStringList OrdenGrupos;

    struct LineaPresentacion {
        QString Codigo;
        QString Nombre;
        QString Cantidad;
        QString Medida;
    };
    QList<LineaPresentacion> Presentaciones;

    // The sum of the recipe's line costs.
    [[nodiscard]] double CostoCalculado() const
    {
        double total = 0;
        for (const LineaReceta &l : Receta) {
            total += l.Costo;
        }
        return total;
    }
};
