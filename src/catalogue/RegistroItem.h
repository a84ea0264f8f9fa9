#pragma once

#include "FichaItem.h"

#include "domain/LineaReceta.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the item editor does with the stored item, without a screen: loads an item into a
// FichaItem, writes it back (stock item, product row, side dishes, recipe with its cost and
// presentations, all in one transaction) and deletes it with its product row and recipe lines.
class RegistroItem {
public:
    // New or existing is told by the length of the code: a code no longer than the configured
    // class prefix ("Digitos ... Inv" settings, 4 by default) is the prefix of a new item.
    [[nodiscard]] static bool esNuevo(const QString &codigo);

    // The stored item of the code. "Lo vendo" is ticked for an item that has a product row,
    // whatever its price, so that opening and saving a product priced 0 keeps it and its side
    // dishes; a prepared item is never "Lo compro".
    [[nodiscard]] static FichaItem Cargar(const QString &codigo);

    // Why the item cannot be written as it stands, empty when it can: nothing is stored that the
    // editor could not load back as it was shown. An item sold needs a price above 0 (and, in
    // the "Comun" regime, a tax); an item counted needs one of the inventory lists. campo names
    // the control to put the focus in.
    [[nodiscard]] static QString Revisar(const FichaItem &ficha, QString *campo = nullptr);
    // Writes the item. A new item takes a code of its class prefix, which comes back in
    // ficha.Codigo. True only when everything was written; on any failure nothing is kept and
    // the operator has been told why (a new item without a class, or one that Revisar refuses,
    // with a message).
    static bool Guardar(FichaItem &ficha, const QString &rutaImagen);

    enum class ResultadoEliminacion { Eliminado, EnUso, EnRecetas, Fallo };
    // Deletes the item with its presentations, its product row (with its preferences) and every
    // recipe line of its own, in one transaction. Refused when the item is in use today or is a
    // supply of another product's recipe (usadoEn then names those products).
    static ResultadoEliminacion Eliminar(const QString &codigo, QStringList *usadoEn = nullptr);

    // The side-dish lines of the save: rows sorted by the last position of their group in the
    // order list, numbered "VARIABLE 1", "VARIABLE 2"... by group; rows never saved from the
    // panel (no supply name) left out; names without surrounding blanks. With no row, one line
    // that carries only the product, so that the writer deletes the old lines.
    [[nodiscard]] static QList<LineaReceta> LineasAdicionales(const FichaItem &ficha);
    // The group order list of the rows: one entry for each run of consecutive rows of a group.
    [[nodiscard]] static QStringList OrdenGrupos(const QList<FichaItem::LineaAdicional> &filas);
    // Each group once, in the order of first appearance.
    [[nodiscard]] static QStringList Grupos(const QList<FichaItem::LineaAdicional> &filas);
    // A number as the editor's boxes and grids hold it: the point or the program's notation.
    [[nodiscard]] static double numero(const QString &texto, bool *ok = nullptr);
    [[nodiscard]] static bool esNumero(const QString &texto);
};
