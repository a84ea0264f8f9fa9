#pragma once

#include "EscrituraInsumos.h"
#include "ExplosionReceta.h"
#include "FichaItemInventar.h"
#include "LineaConsumoItem.h"
#include "SaldoItemInventar.h"

#include "domain/FichaInsumo.h"
#include "domain/ListadoReporte.h"
#include "domain/clsInsumos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

class Recordset;

// The supply catalogue INSUMOS: loads one stock item into a FichaInsumo, gives new items their
// code and stores them, rewrites and deletes them, and keeps the inventory lists (settings rows
// "Inventario" followed by a number); it also reads and writes the older item table INVENTAR,
// now chiefly the expense concepts. Registrations and modifications of supplies write their audit
// row and their outbox row (table code 1) in the same transaction as the item; a deletion queues
// one "E" row per deleted row. It holds no state but the factor of the unit asked last of
// unidad_fundamental.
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
    // The current row of a read of INSUMOS as cargarInsumo loads it without detail (the
    // presentations and relations left empty).
    static FichaInsumo fichaDeFila(const Recordset &rs);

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
    // The row's own update of modificarInsumo alone: no audit, no presentation; Local for a
    // caller that queues the supply's notice itself later in its transaction.
    bool actualizarFila(const FichaInsumo &ficha, EscrituraInsumos::Aviso aviso);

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
    // Stores the record's UInvC and UInvF (its latest count) under its Codigo, written as aviso
    // says. False, silently, when there is no such supply; false, told, when the write failed.
    bool setUltimoRegistro(const FichaInsumo &ficha,
                           EscrituraInsumos::Aviso aviso = EscrituraInsumos::Aviso::Anunciada);
    // The same write, telling a missing supply from a failure: the rows it changed (0 when there
    // is no such supply), or -1 when it failed.
    int guardarUltimoRegistro(const FichaInsumo &ficha, EscrituraInsumos::Aviso aviso);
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
    // The closing unit costs: every supply takes its cost of COSTOFINALINSUMOS (that of its
    // latest purchase day in the stock ledger, the close's purchase rows included), then every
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
    // CATEGORIA and the rank identificador, by rank and name (then code). A search box lists
    // the first rows only, so the statement answers no more rows than the most a box lists
    // (kFilasBusqueda, or resultados when above it): each keystroke reads a few rows, not every
    // match. In operating mode 4: every item that is a product, with its product category and
    // barcode, matched on category and name, unordered and uncut.
    QString getNombresInsumosSql(int resultados, bool Raiz);
    // The most rows a supply search box lists (a box lists ten unless told fewer).
    static constexpr int kFilasBusqueda = 10;

    // ---- What the purchase and expense screens offer ----------------------------------------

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
    // The named classes of the chart that begin with the code and are one level below it: those
    // of the shortest code length of the whole chart above the code's length (above 1 for "").
    Recordset listaCategorias(const QString &CodigoPadre);

    // ---- Lists, search statements and inventory lists ------------------------------------------

    // The supplies that are not products, then those that are (ESPRODUCTO 'False' / 'True'),
    // by name, with MEDIDA, CATEGORIA, costo, costoestimado, Stock and stockMx: of one inventory
    // list when lInventario is above 0, else only base supplies with Raiz, else all.
    Recordset getNombresInsumosRs(bool Raiz, qint16 lInventario);
    // The count sheet of one inventory list: CODIGO, NOMBRE, UINVF and CANTIDAD of the last count,
    // PADRE and MEDIDA, by code.
    Recordset getListaUltimoRegistroRs(qint16 lInsumo);
    // CODIGO and Nombre of the raw materials, by name.
    Recordset getNombresMateriaPrima();
    // CODIGO and Nombre of the products in process or finished counted in units, by name.
    Recordset getNombresProductoProceso();
    // IDPRODUCTO and PRODUCTO of the products that have related supplies.
    Recordset getNombresInsumosRelacionados();
    // The supplies other than finished products (of one list when above 0), not products then
    // products, by code and name: CODIGO, NOMBRE, ESPRODUCTO, MEDIDA, CATEGORIA, Stock, StockMx,
    // UInvF, UInvC and the balance of the last close as Saldo.
    Recordset getSaldosInsumosRs(qint16 lInventario);
    // The kardex's names (CODIGO, Nombre) of the supplies with eight-character codes: raw
    // materials only with materiaPrima; else, when soloInsumos holds false, with the names of the
    // older items (empty code) but the two cash-transfer concepts; by name.
    Recordset listaNombres(bool materiaPrima, const QVariant &soloInsumos);
    // The names of the inventory lists that have one, by list number, from element 1; element 0
    // is always empty (the only one when there is none).
    QStringList ListaTipos();
    // The supplies whose name contains the text, by code, with CODIGO, NOMBRE, MEDIDA and the
    // marks M (raw material "1"), P (other "1") and V ("1" when Padre is "1"), narrowed by the
    // three flags; classification group rows are always listed. With no flag set, the name is
    // not looked at. The first argument is not used.
    Recordset listaInsumos(int Filtro, const QString &Nombre, bool Materia, bool Proceso,
                           bool venta);
    // The items that can be produced (not raw material, counted in units): CODIGO, NOMBRE,
    // MEDIDA and costo, by code.
    Recordset listaInsumosProceso();
    // Every row of the catalogue against the inventory lists: CODIGO, NOMBRE, then one column per
    // list number present (ascending, titled by the number), "XXX" under the row's own list. A
    // failed read is told and comes back failed.
    Recordset getTablaCategorias();
    // With a date in the third argument, the supplies counted at least once in the ledger's
    // history; otherwise those of getNombresInsumosRs (Raiz, all lists); each with Nombre,
    // Codigo, EsProducto, Medida, Categoria, Costo and CostoEstimado. One empty record when none.
    QList<FichaInsumo> getInsumosConRegistro(bool Raiz, int, const QString &fecha);

    // ---- The older item table INVENTAR: the expense concepts ----------------------------------

    // The first item of that exact name, with the names of its account and of the account's
    // ancestors in the chart, from the most general down, one a line, the item's own account
    // followed by three blanks and one more line break at the end per ancestor found; an empty
    // record (idrg 0) when there is none or the read failed.
    FichaItemInventar getItemInventar(const QString &nombre);
    // Nombre, CODIGOC (its account) and control of the expense concepts (every row but the two
    // cash-transfer concepts and "*"), by name.
    Recordset getNombresGastosRs();
    // The same as records with Nombre, Codigo and Control; one empty record when there is none.
    QList<FichaItemInventar> getListaGastos();
    // The names that contain the text, by name, every one but the placeholder "*" (the
    // cash-transfer concepts included); one empty name when none matches. codigo is not used.
    QStringList ListaNombresGastos(const QString &nombre, qint32 codigo = 0);
    // Registers a concept: its account, name and type, counted in "UNIDAD", dated today and shown
    // with the first picture. A name already stored (in any letter case) is refused. False when
    // nothing was stored (the operator has been told why).
    bool RegistrarEgreso(const FichaItemInventar &item);
    // Rewrites the first item of the record's name: portion, type, account, unit, units per
    // portion, list and stock limits, and marks it changed; its name, date and counts stay.
    // False when no item has the name or the write failed.
    bool modificarItemInventar(const FichaItemInventar &item);
    // The names whose account is not of the purchases group ("62"), but the cash-transfer
    // concepts, by name; one empty name when none.
    QStringList listaEgresos();
    // NOMBREPRODUCTO, CANTIDAD, VALORES (money text) and FECHA of the open period's outflow lines
    // of that name and of the summary rows of that name of the last 90 days.
    Recordset getHistoricoGastos(const QString &nombre);

    // ---- The older items kept by name ----------------------------------------------------------

    // The names that contain the text, but "*".
    Recordset listaProductos(const QString &nombre);
    // Portion, unit, units per portion and list of the first item of that name; "" or 0 when
    // there is none.
    QString porcion_insumo(const QString &nombre);
    QString MedidaInsumo(const QString &nombre);
    double CantidadMedidaInsumo(const QString &nombre);
    qint16 NumeroFiltro(const QString &nombre);
    // The largest factor of a unit (the name is upper-cased in the caller's variable) among the
    // conversions; 1 when it has none. The unit asked last is answered again without a query.
    double unidad_fundamental(QString &nombre);
    // The names of one list that contain the text, by name, from element 1 (element 0 empty).
    QStringList ListaNombresInsumosFiltro(qint16 filtro, const QString &nombre);
    // The distinct portions, from element 1 (element 0 empty).
    QStringList ListaPorciones();
    // Nombre and Porcion of the items whose name contains the text.
    Recordset ListaInsumosMedida(const QString &nombre);
    // Stores the balance of the items of that name. False when the write failed.
    bool ActualizarSaldos(const QString &nombre, double saldo);
    // The first five recipe products that are counted items whose name contains the text, with
    // their PORCION, by product.
    Recordset SubProductosProduccion(const QString &nombre);

    // A balance with every figure 0 or empty.
    SaldoItemInventar limpiarSaldoItem();
    SaldoItemInventar getSaldoItemVacio(const FichaItemInventar &item, const QString &fecha);
    // The item's count plus the summary rows of its name after the count's date, counts aside.
    double getSaldoActualItem(const FichaItemInventar &item);
    // The item's newest count on or before the date (at any date when it is none); without one,
    // 0 on 1 January of the clock's year.
    SaldoItemInventar getUltimoConteoItem(const FichaItemInventar &item, const QString &fecha);
    // Between the two dates, both included (the first alone when the second is empty): recipe
    // consumption by product, the item's own sales when no recipe of its name consumed it,
    // purchases and ledger movements, and the balance they make.
    SaldoItemInventar getMovimientosItem(const FichaItemInventar &item, const QString &desde,
                                         const QString &hasta = {});
    // getMovimientosItem with the count figures of getDiferenciaConteoItem when the summary holds
    // a count of the item on the first date.
    SaldoItemInventar getResumenItem(const FichaItemInventar &item, const QString &desde,
                                     const QString &hasta);
    // The item's last count on or before the date against what the previous count (or the start
    // of the year) and the movements since make: the theoretical balance and the difference.
    SaldoItemInventar getDiferenciaConteoItem(const FichaItemInventar &item, const QString &fecha);
    // A count in portions of the item, dated the day before the working date: on the item and as
    // the summary's count row of that day (replaced when there is one), in one transaction.
    bool registrarConteoItem(const FichaItemInventar &item, double conteo);
    // What recipes consumed of the item day by day between the dates (Fecha, Nombre, Cantd), each
    // day closed by its total row, "Total Venta".
    [[nodiscard]] ListadoReporte cargarConsumoDiarioItem(const FichaItemInventar &item,
                                                         const QString &desde,
                                                         const QString &hasta);
    // The average unit cost (COSTOCOMPRAS: net of a recoverable tax) of the history's purchase
    // lines of that name: the four latest, or every one strictly between the dates when a start
    // is given; 0 when none.
    double getCostoPromedioCompras(const QString &nombre, const QString &desde,
                                   const QString &hasta);
    // The costs of one supply of CONSULTACOSTOS: CostoEstimado, CostoP (average), Costo (last-in);
    // an empty record when there is none.
    FichaInsumo getCostosInsumo(qint32 codigo);
    // What the recipes of the products in the summary consumed of the item, by product, between
    // the dates (on or after the first when the second is empty, that day alone when both are
    // one, else after the first up to the second), in the item's unit; element 0 empty.
    QList<LineaConsumoItem> getConsumoRecetasItem(const FichaItemInventar &item,
                                                  const QString &desde, const QString &hasta);
    // The same over the open day's sales.
    QList<LineaConsumoItem> getConsumoRecetasItemHoy(const FichaItemInventar &item);

    // ---- The live balance's pieces, production and costs ---------------------------------------

    // The supplies of one inventory list (-1: of every list), by name: the whole code, name,
    // list, category, unit ("Unidad" when none), content (1 when none), cost, last count (date,
    // 2001-01-01 when none, and quantity), balance at the last close and stock limits; empty
    // numbers read 0. One empty record when there is none.
    QList<FichaInsumo> getInsumosInventario(qint16 inventario);
    // Today's consumption, (Codigo, Cantidad > 0) pairs: the open day's order lines and the side
    // dishes of those lines by their supply, and the sales a partial close already summarised;
    // an item counted in no list is consumed as the supplies of its recipe (explotar). One code
    // may come several times. One empty record when there is none.
    QList<FichaInsumo> getConsumoHoy(const ExplosionReceta &explotar);
    // Today's purchases (COMPRASHOY), (Codigo, Cantidad) pairs.
    QList<FichaInsumo> getComprasHoy();
    // The production not yet closed: each produced item (and the base supply of a produced
    // presentation) with its open quantity, and the components of its fixed recipe with minus
    // that quantity times theirs (a component of no quantity counts one).
    QList<FichaInsumo> getProduccionAbierta(const ExplosionReceta &explotar);
    // Registers an open production batch of the item (its Codigo, Nombre and unit cost in Costo):
    // the quantity, its total cost, the current user, the working date and the time. False when
    // it could not be written.
    bool registrarProduccion(const FichaInsumo &item, double cantidad);
    // The costs of every supply (CONSULTACOSTOS), by code: Codigo, Nombre, CostoEstimado, CostoP
    // (average), CostoUEPS (last in), CostoPEPS 0, and Categoria "Materia Prima" when it has a
    // purchase average, else "Producto Terminado".
    QList<clsInsumos> getListaCostos();

    // ---- Traceability ---------------------------------------------------------------------------

    // Every supply of the category ("Materia Prima", "Producto en Proceso" or "Producto
    // Terminado") that has ledger history (shortages and surpluses aside) or a recipe relation,
    // by code, with the flags of what it has: purchases, sales, transfers between inventories,
    // use in recipes, a recipe of its own, counts, production. Any other category: none.
    QList<clsInsumos> getTrazabilidadInsumos(const QString &Categoria);
    // A property that holds nothing: reading gives none, writing is discarded.
    [[nodiscard]] std::optional<clsInsumos> getTrazabilidadInsumo() const;
    void getTrazabilidadInsumo(const clsInsumos &objgetTrazabilidadInsumo);

    // ---- The ledger's history by date -----------------------------------------------------------

    // Whether the sales summary holds a count of the item on that date (rewritten "yyyy/mm/dd").
    bool esFechaRegistro(QString &Fecha, const QString &insumo);
    // The latest count date of the sales summary, "dd/mm/yyyy"; "01/01/1986" when none.
    QString MaxFechaRegistro();
    // The count sheet of the latest count date of the list (0 or less: of any list): NOMBRE,
    // CNT, PORCION (the row's unit, or the supply's with a list), by name.
    Recordset InventarioRegistrado(qint16 Filtro);
    // The kardex of the supply: from the anchor (the older of its two latest counts on or before
    // the reference date; 12 months before the working date when none) to its last history row;
    // identificador (the kind of row: 1 the anchoring count, 2 a movement, 3 a later count, 4 a
    // shortage or surplus), FECHA, Detalle, Entrada Cantidad, Entrada Valor, Salida Cantidad,
    // Salida Valor, Saldo Cantidad, Saldo Valor, id, PI, by date, kind and row, with the running
    // balance and its value. Rows are movements unless marked counts or differences; the kind,
    // the row's id and PI are never shown, nor the values when they are hidden, which leaves the
    // description a third of the width, else a quarter.
    [[nodiscard]] ListadoReporte cargarKardex(const FichaInsumo &insumo, const QString &fecha,
                                              bool ocultarValores);
    // The shortage and surplus rows of the day (when Dia is a date) or of the month, each with its
    // group of the chart (codigo, fecha, nombre, concepto, cantidad, CGrupo, Grupo, Unidad), by
    // code. A failed read is told and comes back failed.
    Recordset getInconsistencias(qint16 Mes, qint16 anio, const QString &Dia);
    // The purchase unit cost of the supply in force at the date: its latest "Compra" on or before
    // it (the latest row of that day); 0 when none.
    double getCostoFecha(const QString &Codigo, const QString &Fecha);
    // The rows that make the supply's balance at the date: its count of the latest count day
    // strictly before it, and its movements after that day up to the date (counts and
    // differences aside); from the first movement when it was never counted. Fecha, Codigo,
    // Nombre, Concepto, Cantidad.
    Recordset getSaldoFecha(const QString &Fecha, const QString &Codigo);
    // The shortage and surplus rows of the latest day that has any, as getInconsistencias gives
    // them (none: the rows of 2001-01-01).
    Recordset getFaltantesSobrantesRs();

    // ---- The inventory list of each supply (general configuration) ----------------------------

    // The supplies whose code, without outer blanks, has eight characters, by name: Codigo,
    // Nombre and Inventario (their list, 0 for none).
    Recordset getInsumosListaInventarioRs();
    // Puts such a supply on an inventory list (0: none) and queues its row (code 1, "A"), in one
    // transaction (the caller's when there is one). 1 when written, 0 when no supply of eight
    // characters has the code, -1 when a write failed (the operator has been told why).
    int setListaInventario(const QString &codigo, qint16 lista);

private:
    QList<LineaConsumoItem> consumoRecetas(const FichaItemInventar &item, const QString &origen,
                                           const QString &condicion,
                                           const QVariantList &parametros);

    std::optional<std::pair<QString, double>> m_unidadFundamental;
};

// The code, as stored, of the item that the last successful load found.
QString &CodigoInsumoActual();
