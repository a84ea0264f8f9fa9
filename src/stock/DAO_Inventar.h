#pragma once

#include "FichaItemInventar.h"

#include "data/FichaInsumo.h"

#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// The supply catalogue INSUMOS: loads one stock item into a FichaInsumo, gives new items their
// code and stores them, rewrites and deletes them, and keeps the inventory lists (settings rows
// "Inventario" followed by a number). Registrations and modifications write their audit row and
// their outbox row (table code 1) in the same transaction as the item; a deletion queues one "E"
// row per deleted row. It holds no state.
class DAO_Inventar {
public:
    // Every supply (codes of more than 4 characters; shorter ones are classification groups), by
    // code, with all its columns.
    Recordset getAllRs();

    // The item stored under the code, or an empty record (empty Codigo and Nombre, no list
    // entries) when there is none. Without detail the presentations and relations are one blank
    // entry each; with it they hold the item's presentations (one blank entry when none), the
    // products related to it and the first line of its own recipe, and the class comes from the
    // classification chart. Sets CodigoInsumoActual to the stored code when found.
    FichaInsumo cargarInsumo(const QString &codigo, bool detalle);

    // The rows of one code, or with Padre the supply and its presentations (the rows whose Padre
    // is the code).
    Recordset getInsumoRs(const QString &Codigo, bool Padre);
    // The supplies whose Padre is empty, by code.
    Recordset getAllInsumosRs();

    // The next free code of a class: one above the highest number of the class, that is of
    // prefix x 10^d + 1 ... prefix x 10^d + 10^d - 1 (d serial digits, "Digitos Codigo Inv"),
    // among the supplies and the codes of the ledger's history (a deleted supply's code is never
    // drawn again); the first of the class when it has none. Legacy codes of another length
    // never count. -1 when the class is full or its codes would not fit a 32-bit number ("No hay
    // un código libre para la clase ..." told). Call it inside the registering transaction.
    qint32 NuevoCodigo(const QString &prefijo);

    // Inserts the item and answers its code: the record's Codigo, or the next code of the class
    // in the first four characters of CodigoClase when Codigo is "" or "0". A code already
    // registered is refused: nothing of another supply is ever overwritten or deleted. -1 when
    // nothing was stored (the operator has been told why).
    qint32 registrarInsumo(const FichaInsumo &ficha);

    // Rewrites the item stored under the record's Codigo from the record (name in upper case).
    // With presentaciones on and a base item, also stores every named presentation of the record:
    // a new one (no code) is registered in the base item's class, an existing one gets the fields
    // of its line and keeps its other stored values. False when the item does not exist (callers
    // load it first) or a write failed (nothing is kept).
    bool modificarInsumo(const FichaInsumo &ficha, bool presentaciones);

    // Deletes the item and its presentations (every row whose Padre is the code, then the row of
    // the code), queuing an "E" row for each. Recipe lines and movements stay. False when a write
    // failed (nothing is kept).
    bool EliminarInsumo(const QString &codigo);

    // The number of the inventory list of that name (compared in upper case); a missing list is
    // created with the next number and the name in upper case. -1 when it could not be written.
    qint16 getCodigoInvetario(const QString &nombre);

    // Notes the code in the register of prepared items, once.
    bool RegistrarPreparacion(const QString &codigo);
    // Removes the code from that register.
    bool EliminarPreparacion(const QString &codigo);

    // Sets the estimated unit cost of the supply. False when the write failed.
    bool setCostoEstimado(double newCostoEstimado, const QString &Codigo);
    // Stores the record's UInvC and UInvF (its latest count) under its Codigo. False, silently,
    // when there is no such supply; false, told, when the write failed.
    bool setUltimoRegistro(const FichaInsumo &ficha);
    // The date ("yyyy-mm-dd") of the newest count in the ledger's history of a supply of that
    // inventory list (0 or less: of any list), counts of codes no supply has left out;
    // "2001-01-01" when there is none.
    QString getFechaUltimoRegistroSaldo(qint16 Filtro);

    // ---- What the daily close needs -------------------------------------------------------------

    // A product's unit cost from its recipe, computed by the product explosion above this layer.
    struct CostoReceta {
        QString Codigo;
        double Valor = 0;
    };
    // The products with fixed ("FIJO") recipe lines: the ones that have a recipe cost.
    QStringList getProductosRecetaFija();
    // The closing unit costs: every supply takes its cost of COSTOFINALINSUMOS, then every
    // product of costosReceta that has fixed recipe lines takes its recipe cost (built by the
    // caller on the costs just written). A product with side-dish or relation lines only keeps
    // its cost. One transaction: false, nothing kept, when a write failed.
    bool ActualizaCostos(const QList<CostoReceta> &costosReceta);
    // Every supply's balance at the close (CantKal): its book balance at the last close, or its
    // last count when the balances leave it out. False when the write failed.
    bool setSaldoCierre();

    // ---- What the item editor and the recipe explosion need ------------------------------------

    // The item whose name, in upper case, equals the name (upper-cased in the caller's variable);
    // the first one found when several match. An empty record when there is none.
    FichaInsumo cargarInsumoPorNombre(QString &nombre, bool detalle);
    // The first presentation of a base item (a row whose Padre is the code and whose Codigo is
    // another): its Codigo, Nombre and Cantidad (1 when not numeric). Without one: Codigo = the
    // given code, empty Nombre and Cantidad 1.
    FichaInsumo getPresentacion(const QString &codigo);
    // True when the code is on a line of the day's purchases (COMANCYG), of the open day's orders
    // (COMANDAS), on a movement of the working date (movinv) or on an open production batch.
    // A failed read answers true: an item that cannot be checked is not deleted.
    bool getUsoHoy(const QString &CodigoAB);
    // The statement of the supply search boxes, with the one parameter @Item matched against the
    // code followed by the name: the items that are not products (with Raiz only base items, and
    // then ranked 1 when the name itself matches) and at most resultados (8 when not above 0)
    // items that are products, with CODIGO, NOMBRE, ESPRODUCTO ('False' / 'True'), MEDIDA,
    // CATEGORIA and the rank identificador, by rank and name. In operating mode 4: the items that
    // are products, with their product category and barcode, matched on category and name.
    QString getNombresInsumosSql(int resultados, bool Raiz);
    // ---- What the purchase and expense screens offer ----------------------------------------

    // The expense concepts of the older item table (every row but the two cash-transfer
    // concepts and "*"), by name, each with Nombre, its account as Codigo and the picture of its
    // button as Control; one empty record when there is none.
    QList<FichaItemInventar> getListaGastos();
    // What a purchase line can name, by name: the raw materials (codes of more than 4
    // characters, category "Materia Prima"; only those counted in "Unidad" unless "Manejo
    // Inventario Sin Presentaciones" is on) with CODIGOAB their code, Nombre, CODIGOC
    // "143010001", Medida and the mark 1, and the expense concepts with CODIGOAB "0", CODIGOC
    // their account, Medida "Unidad" and the mark 2. In operating mode 4 the raw materials are
    // those of products (the first 10), with the product's category in place of the mark.
    Recordset getNombresCyG();
    // The search statement of the same list (one parameter @Item matched against the code
    // followed by the name of a raw material of any unit, or the name of a concept); in
    // operating mode 4 against the product's bar code followed by the name (the first 10).
    QString getNombresCyGSQL();
    // Sets the current unit cost of the item. False when the write failed.
    bool setCostoUEPS(double costo, const QString &Codigo);
    // The catalogue of the price-list screen, by "Nombre Producto": every product that has a
    // stock item and every stock item that is no product, with the code, "Nombre Producto", the
    // marks "Lo Vendo", "Lo Compro", "Lo cuento", "Lo preparo" ("(v)" or ""), "Precio", CATEGORIA,
    // "Area de Preparación", "Precio 1", "Precio 2", "Precio 3" (prices with thousands separators
    // and two decimals; 0 for items that are no product).
    Recordset getDetalleProductosRs();
    // The classes of the classification chart that a new item can take: 4-character codes with a
    // name, with Codigo, Nombre and Img, by code.
    Recordset getlistaOpcionesAB();

    // ---- The older item table INVENTAR: the expense concepts ----------------------------------

    // The first item of that exact name, with the names of its account and of the account's
    // ancestors in the chart; an empty record (idrg 0) when there is none or the read failed.
    FichaItemInventar getItemInventar(const QString &nombre);
    // The names that contain the text, by name, every one but the placeholder "*" (the
    // cash-transfer concepts included); one empty name when none matches. codigo is not used.
    QStringList ListaNombresGastos(const QString &nombre, qint32 codigo = 0);
    // Registers a concept: its account, name and type, counted in "UNIDAD" and dated today. False
    // when nothing was stored (the operator has been told why).
    bool RegistrarEgreso(const FichaItemInventar &item);
    // Rewrites the first item of the record's name: portion, type, account, unit, units per
    // portion, list and stock limits, and marks it changed; its name, date and counts stay.
    // False when the write failed (the operator has been told why).
    bool modificarItemInventar(const FichaItemInventar &item);
};

// The code, as stored, of the item that the last successful load found.
QString &CodigoInsumoActual();
