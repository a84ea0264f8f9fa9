#pragma once

#include "LineaAcompanamiento.h"
#include "clsAcompanamientos.h"

#include "domain/LineaComanda.h"
#include "data/clsConnAdmin.h"

#include <QList>
#include <QPair>
#include <QString>

class Recordset;

// The side dishes chosen for stored order lines (ACOMPANAMIENTOS): recording them when an order is
// stored, the reads of the tickets, corrections and prints, their consumption as stock movements
// and the blocking mark of side-dish items in the recipes. It holds no state.
//
// Lists that may come back empty hold one blank element instead (empty texts, zero numbers).
// The table keeps its rows as history: the readers of the working day take only the side dishes
// of lines that are in the day journal.
class DAO_Acompanamientos {
public:
    // Records one side dish of a stored order line: cantidad comes in as the absolute line
    // quantity and goes out as the quantity recorded (recipe quantity x line quantity), costed
    // at the item's cost (its estimated cost in salon mode). The row names the product by its
    // stock item, or by its name in the catalogue when it is none. Row and outbox row are one
    // transaction (the caller's, when there is one). A side dish that the product's recipe does
    // not offer records nothing and is no failure; false only when a write failed.
    bool registrar(qint32 idcomanda, qint32 CodProducto, qint32 CodInsumo, double &cantidad);
    // The side dishes of the account's lines whose ticket is due ("X", or "C" with remoto) that
    // another area prepares: the side dish names a product of area "area" and the line's own
    // product is of another area. With todasLasAreas every area's side dishes of those lines.
    // The invoice number is not used. Fills idmesa-free lines: id (the line), NombreProducto
    // (the side dish), cantidad and detalle ("Acompañante de " CR LF and the ordered product).
    QList<LineaComanda> getAcompanamientosMesa(const QString &cuenta, qint32 idfactura,
                                               const QString &area, bool todasLasAreas,
                                               bool remoto);
    // The same read sent as clsConnAdmin::enCola sends it (inside a transaction on a server it
    // travels with the next statement), and the list made of its answer.
    static EnCola acompanamientosMesaEnCola(const QString &cuenta, const QString &area,
                                            bool todasLasAreas, bool remoto);
    static QList<LineaComanda> acompanamientosDe(const Recordset &rs);
    // Every column of the side dishes of one order line, in the order they were written.
    Recordset getAcompanamientosRs(qint32 idcomanda);
    QList<LineaAcompanamiento> getListaAcompanamientosComanda(qint32 idcomanda);
    // Posts, at the daily close and inside its transaction, the consumption of the side dishes
    // of the day's sale lines as stock movements ("Consumo Acompañamiento"), and the components
    // of side-dish items that are not counted or are finished products ("Producto Preparado para
    // la Venta"). Lines already posted as courtesies, and deleted lines, are left out.
    bool ConsolidarCierre();
    // Posts the side dishes of one line turned into a courtesy or a staff expense
    // ("Consumo Acompañamiento " + Concepto).
    bool ConsolidaComanda(qint32 idcomanda, const QString &Concepto);
    // Units of the open day per code and name, by name: products of the sale lines and their
    // side dishes.
    QList<LineaComanda> getUnidadesVendidas();
    // Units that left stock by sale or as side dishes between the two dates (inclusive).
    QList<LineaComanda> getConsumoPeriodo(const QString &fechaInicial, const QString &fechaFinal);
    // One element per side-dish item of the recipes and blocking state.
    QList<clsAcompanamientos> getListaAgrupada();
    // Marks every recipe line of the item "B" (blocked) or "X" (available again), whatever the
    // recipe or product it belongs to.
    bool setBloquearAcompanamiento(const QString &codigo);
    bool setHabilitarAcompanamiento(const QString &codigo);
    // Writes the state of every item given, in order (a later entry of the same code decides),
    // in one transaction: on a failure no mark changes. False when it failed (the operator has
    // been told why).
    bool GuardarBloqueos(const QList<QPair<QString, bool>> &codigosBloqueados);
};
