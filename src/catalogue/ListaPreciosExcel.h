#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Avance;
class QVariant;
class Recordset;

// The price list and the recipe table as workbooks: the exports of the product list screen and
// the import that updates known products and creates new ones from a price-list workbook (sheet
// 1, titles in row 7, one product per row from row 8: CodigoAB, "Nombre Producto", "Precio",
// Categoria, Negocio, "Precio 1", "Precio 2", "Precio 3", found by name in any order and case).
class ListaPreciosExcel {
public:
    // What an import did with the rows it read.
    struct Resultado {
        bool leido = false; // false: the workbook could not be used (the operator was told why)
        int filas = 0;
        int creados = 0;
        int actualizados = 0;
        int omitidos = 0;
        // One line per skipped row: "Fila <row of the workbook>: <reason>".
        QStringList motivos;
        // "Importacion terminada" followed by the three counts and the skipped rows.
        [[nodiscard]] QString mensaje() const;
    };

    // Every product with its prices, titled "Lista de Precios"; codes stay text.
    static bool ExportarListaPrecios(QString &ruta, Avance *barra);
    // Every recipe line, titled "Lista Recetas"; product and supply codes stay text.
    static bool ExportarRecetas(QString &ruta, Avance *barra);

    // Reads the workbook and applies its rows (AplicarFilas), then tells the operator what was
    // done. A workbook that cannot be read or lacks one of the eight columns changes nothing.
    static Resultado ImportarListaPrecios(const QString &ruta, Avance *barra);

    // Applies price-list rows, in order. A row whose code is not a positive whole number is
    // skipped, and so is one with a price below 0 or beyond what the money type holds
    // (RevisionMonto). A known product takes the row's category and area and, where the cells hold
    // numbers, its prices; its name only when the cell is not empty. It is written only when the
    // category is not empty. An unknown code with a name and a category becomes a new product of
    // the class given by the first digits of the code; otherwise the row is skipped. Every row is
    // written on its own: a row that fails counts as skipped and the next one goes on.
    static Resultado AplicarFilas(Recordset &filas, Avance *barra);

    // A price cell: a number cell as it is; a text in the point notation ("1500.5") or in the
    // program's own notation ("1.500,50", "$ 1.500"). Empty when it is no number.
    static std::optional<double> leerPrecio(const QVariant &celda);
};
