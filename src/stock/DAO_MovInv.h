#pragma once

#include "EscrituraInsumos.h"
#include "FichaMovimiento.h"

#include "domain/FichaInsumo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Recordset;
struct FichaTercero;

// The stock movement ledger: every change in the stock of a supply is one row of movinvhoy while
// its working day is open; the close moves the day into the history movinv (grouped) and
// movinv2 (whole). Physical counts and their differences go straight into movinv, dated the day
// before the working date. Every part of the program that moves stock writes through
// registrarMovimiento. It holds no state.
//
// Sums of movements leave out the count differences "Faltante" and "Sobrante" (their quantity is
// unsigned) and the counts themselves. Computed quantities are rounded (RedondearCantidad)
// before they are stored or compared. A row's Costo is the unit cost of the row's own unit.
class DAO_MovInv {
public:
    // ---- Writing and removing movements of the open day -----------------------------------------

    // Writes one movement of the open day with its section number (item) and date (empty: the
    // working date), and queues the row for the central server; a client terminal also sends it
    // to its station server unless the concept is one of the ledger's internal concepts. Empty
    // unit, branch, document number and user take "Unidad", "0", "0" and the logged-in user; an
    // empty control mark is stored as Null. Row and outbox rows are one transaction (the
    // caller's, when there is one): false, with the operator told why, when nothing was written.
    bool registrarMovimiento(const FichaMovimiento &movimiento, double item,
                             const QString &fecha = {});
    // One movement to write, with its section number and date as registrarMovimiento takes them.
    struct MovimientoPorRegistrar {
        FichaMovimiento movimiento;
        double item = 0;
        QString fecha;
    };
    // Writes many movements, set-wise: the same rows, in the same order, and the same outbox
    // rows as registrarMovimiento called for each in turn (the outbox rows come after all the
    // movements instead of after each). One transaction; false when nothing was written.
    bool registrarMovimientos(const QList<MovimientoPorRegistrar> &movimientos);
    // Removes a movement of the open day: its "E" outbox row, an audit row ("Traslado Insumos")
    // and the row, in one transaction. False when there is no such row of the open day (nothing
    // done) or a write failed (nothing kept, the operator told).
    bool EliminarRegistro(qint32 id);
    FichaMovimiento getMovimientoHoy(qint32 id);
    // The largest ID of the open day; 4 when the open day has no row or it cannot be read.
    qint32 MaxId();

    // ---- Reads -------------------------------------------------------------------------------

    // The open day's rows of the working date, newest first.
    Recordset getMovimientoHoyRs();
    // The working date's net movement of each supply (Codigo, Nombre, Cantidad), counts and
    // differences left out; one blank entry (empty Nombre, 0) when there is none.
    QList<FichaInsumo> getMovimientoHoyPorInsumo(bool = false);
    // The net history movement of each supply after its last count (UInvF, 2001-01-01 when it has
    // none) and before the working date, of one inventory list (0: all); as above.
    QList<FichaInsumo> getMovimientoDesdeRegistro(qint16 inventario);
    // The history rows dated between the two dates (both included), differences left out, in
    // the order written: Codigo, Nombre, Concepto, Cantidad, UNIDAD, Detalle, Usuario, Fecha. A
    // failed read is told ("Error movinv Historial Movimiento") and gives a failed recordset.
    Recordset historialMovimiento(const QString &fInicial, const QString &fFinal);
    // The net history movement of the supply of that name dated after fechaU up to fechaD; 0
    // when none or after a failed read (told: "Error movinv movimiento desde hasta").
    double MovimientoDesdeHasta(const QString &nombre, const QString &fechaU,
                                const QString &fechaD);
    // The same from fechaU on (included); told as "Error movinv movimiento desde".
    double movimiento_desde(const QString &nombre, const QString &fechaU);
    // The days ("1".."31", ascending) of that month with history rows other than differences;
    // one empty text when none, an empty list after a failed read (told: "Error movinv Fechas
    // Movimiento").
    QStringList FechasMovimiento(qint16 mes, qint16 ano);
    // Marks a difference row of the history as legalized with the text. False when no row
    // has that id or the write failed.
    bool LegalizarFaltante(const QString &antecedente, qint32 id);

    // ---- Moving the open day into history
    // --------------------------------------------------------

    // What the daily close does with the open day, in one transaction: an exact copy of every
    // row into movinv2; one movinv row per supply, concept, item, date, user, control, unit and
    // document with the latest time, the summed quantity, the concept as Detalle and the
    // quantity-weighted unit cost (sum of |quantity| x cost / sum of |quantity|, 0 when that is
    // 0); then the open day emptied. False when a write failed (nothing kept).
    bool trasladarDiaAlHistorial();
    // The open day copied whole into movinv (new ids), emptied, and history older than 60 days
    // before the working date removed; one transaction. No road of the program calls it.
    bool setHistoricos();

    // ---- Physical counts, shortages and surpluses
    // ------------------------------------------------

    // Registers a count of the supply at the end of the day before the working date W: that
    // day's earlier count and newest difference are removed first (and the previous count put
    // back on the supply); the count row ("Registro Inventario", Control = the supply's list)
    // goes into movinv and onto the supply (UInvC, UInvF); and the difference with the book
    // balance B, "Faltante" (B above the count) or "Sobrante", of |B - count|, unless they are
    // equal. Every row is queued for the central server. One transaction: false, nothing kept,
    // when the supply does not exist or a write failed (the operator told).
    bool registrarInventario(const QString &codigo, double cantidad, bool = false);
    // A count of many supplies, registered in the order given exactly as registrarInventario
    // would register them one after the other: the same rows with the same ids, the same outbox
    // rows ("E" for what each registration removes, "A" for what it writes) in the same order,
    // a supply named again replacing its own count of a moment before. What the registrations
    // read (the supplies, the day's counts and differences, the previous counts and the book
    // balances) is read once for all of them, and their rows are written together. It runs
    // inside the caller's transaction. NoAplica, with nothing written, when a supply is missing
    // or named twice with different quantities (registering them one by one then tells which);
    // Fallida when a statement failed: the transaction is doomed and nothing has been told.
    enum class ConteoEnBloque { Registrado, NoAplica, Fallida };
    struct Conteo {
        QString codigo;
        double cantidad = 0;
    };
    ConteoEnBloque registrarInventarios(const QList<Conteo> &conteos);
    // Removes the supply's count and newest difference dated the day before the working date
    // ("E" rows queued) and puts its latest remaining count back on the supply, queued ("A") as
    // it then stands. One transaction; false when a write failed.
    bool eliminarRegistroInventario(const QString &codigo);
    // The supply's latest count: UInvF its date and UInvC its quantity; none: 0 on 1 January of
    // the clock's year.
    FichaInsumo getUltimoRegistro(const QString &codigo);
    // The anchor of the kardex: of the two latest counts dated on or before the reference date
    // (any date when it reads as none) the older one, as Codigo, Nombre, Cantidad and UInvF; none:
    // the code, 0 and the working date less 12 months. A reference that is a date is rewritten as
    // "yyyy-mm-dd".
    FichaInsumo getUltimosRegistros(qint32 codigo, QString &referencia);
    // The latest count date on any supply (INSUMOS.UInvF), "yyyy-mm-dd"; 1 January of the clock's
    // year when none.
    QString getFechaUltimoRegistroSaldo();
    // The differences of the latest count date of the list (0: all lists), joined by name to
    // their supply: NOMBRE, CANTIDAD, CONCEPTO, MEDIDA, by concept and name. The second argument
    // is not used.
    Recordset InconsistenciasHoy(qint16 inventario, const QString & = {});
    // The differences of one month of the supplies of an older item list (INVENTAR.Filtro),
    // joined by name: NOMBRE, CANTIDAD, CANTIDADMEDIDA, CONCEPTO, FECHA; of that year, or of any
    // year when anio is 0.
    Recordset InconsistenciasMes(qint16 inventario, qint16 mes, qint16 anio = 0);
    // The differences of that month of the working date's year of the older item list, newest
    // first: ID, Nombre, Concepto, Cantidad, Fecha, Antecedente; n rows are followed by one blank
    // element (a list of one blank element has no rows).
    QList<FichaMovimiento> getFaltantesMes(qint16 inventario, qint16 mes);
    // The same for one date, rewritten as "yyyy-mm-dd".
    QList<FichaMovimiento> getFaltantesDia(qint16 inventario, QString &fecha);
    // getFaltantesMes of the rows not legalized, without Antecedente.
    QList<FichaMovimiento> ListaInconsistenciasSinLegalizar(qint16 inventario, qint16 mes);
    // Rebuilds the supply's differences from its counts since the anchor 90 days back: each
    // pair of consecutive counts gives one difference dated at the later count. Nothing queued,
    // the supply untouched. One transaction; no road of the program calls it.
    bool recalcularDiferencias(const FichaInsumo &insumo);

    // ---- Balances, purchases and costs of the close ---------------------------------------------

    // The supply's book balance at the last close (SaldoInsumosUltimoCierre), or its UInvC when
    // the balances leave it out.
    double getSaldoInsumoUltimoCierre(const QString &codigo, bool = false);
    // Every row of SaldoInsumosUltimoCierre.
    Recordset getAllSaldoInsumoUltimoCierreRs();
    // The book balance (SaldoInsumosUltimoCierre: the count and the ledger rows dated after it)
    // of each supply whose latest count is dated `conteo`, by code.
    QHash<QString, double> getSaldosContadosEl(const QDate &conteo);
    // What the ledger's history holds of each supply dated after that day, counts and
    // differences aside (what a partial close of the working date posted), by code.
    QHash<QString, double> getMovimientoHistoricoDespuesDe(const QDate &dia);

    // Posts the purchase of a stock item at the close: one "Compra" movement with the absolute
    // quantity and the unit cost |valor / cantidad|, valor being what the purchase cost (the
    // close gives the cost that COSTOCOMPRAS, the purchases' one rule, finds in its lines: the
    // value less its recoverable tax, or the whole value); for a presentation on no count list also
    // one for its base item, in the base item's units (content x quantity at unit cost / content).
    // A presentation whose base item does not exist becomes its own base item. An unknown item
    // or a quantity of 0 posts nothing. False, with the operator told why, when a movement was
    // refused or the code is no 32-bit whole number: nothing of it is kept.
    bool setCompra(const QString &codigo, double cantidad, double valor);
    // Fills the unit cost of the working date's movements that carry none with their supply's
    // current unit cost: the open day's, and those a partial close of the date moved into
    // history (its copies and its grouped rows); queues each open-day row and each copy that
    // took a cost again ("A", to the destinations it was first queued to) as it now stands.
    // Counts and differences are left alone. One transaction; false when a write failed.
    bool ActualizaCostos();
    // Repair of the courtesies and staff consumption of the sales summary: gives each such row
    // the code of the supply of its product's name, then posts it and its fixed recipe to the
    // ledger ("Producto Vendido " / "Producto Preparado " + its concept, item 5, its date). One
    // transaction; no road of the program calls it.
    bool correccionCortesias();

    // ---- Remissions and receipts -------------------------------------------------------------
    // A document is the set of lines of one number (NumeroRR), concept ("Remision" goods sent,
    // "Recibo" goods received) and counterparty document (IdTercero), and of one branch when
    // the counterparty has branches (SyA ends with the branch code).

    // Writes one document line of the open day: the quantity stored negative for a "Remision"
    // and positive for any other concept, the unit cost (the line's Costo is its total) and the
    // supply's current cost set to it; the line is queued for the counterparty's branch
    // (destino, table code 16) and for the central server (code 8). Empty unit, branch, user
    // and date take "Unidad", "0", the logged-in user and the working date; an item number of
    // 0 or less is not stored; a line of cost 0 leaves the supply's cost as it is. One
    // transaction (the caller's, when there is one); false, with the operator told why, when
    // nothing was written. A line of quantity 0 is refused.
    bool registrarDocumento(const FichaMovimiento &linea, const QString &destino, double item,
                            const QString &fecha = {});
    // The next remission or receipt number: the last one issued (settings "Numero de Remision"
    // and "Numero de Recibo Productos y/o Insumos") plus 1; 1 when none was issued, 0 when the
    // counter holds no number. Nothing is stored: to number a document, take its number with
    // TomarNumero* inside the transaction that writes it (the counters' one rule,
    // ContadorDocumento).
    qint32 NuevoNumeroRemision();
    qint32 NuevoNumeroRecibo();
    // Advances the counter by one, creating it at 1 when it is missing. One transaction (the
    // caller's, when there is one); false when it could not be written or holds no number (the
    // operator told which).
    bool SecuenciaNumeroRemision();
    bool SecuenciaNumeroRecibo();
    // Takes the next number and advances the counter in one step that no other station can
    // interleave; inside the caller's transaction a rollback gives the number back. -1 when
    // the counter holds no number, could not be read or written (the operator has been told
    // why).
    qint32 TomarNumeroRemision();
    qint32 TomarNumeroRecibo();
    // The lines of one document: from the open day when hoy, else from the history; of the
    // counterparty's document and, when its branch field (CodSucursal) is given, of the lines
    // whose branch ends with it. Each line with ID, Codigo, Nombre, Concepto, Fecha, the
    // absolute Cantidad, Unidad, IdTercero and NumeroRR ("0" when empty), Confirmado, Costo (the
    // line's total: |Cantidad| x the stored unit cost) and the number asked for in Control. One
    // empty line when the document has none.
    QList<FichaMovimiento> getDocumentoRs(const QString &numeroRR, bool esRecibo,
                                          const FichaTercero &tercero, bool hoy);
    // The receipt lines of the working date announced under a counterparty's document number,
    // each with Concepto, Control, NumeroRR, Fecha, the sender's document as IdTercero, its
    // branch code as SyA, Confirmado and the sender's name as Detalle (its branch's name, " - "
    // and the name when the sender has registered the line's branch); with an empty number, one
    // entry per unconfirmed receipt. Lines of a document that no counterparty has are left out.
    // One empty entry when there is none.
    QList<FichaMovimiento> getRecibosHoyRs(const QString &numeroRR);
    // Marks a line of the open day as confirmed under the establishment's receipt number and
    // queues it for the central server, in one transaction (the caller's, when there is one).
    // False when there is no such line or a write failed.
    bool ConfirmarRegistro(qint32 idMov, qint32 nRemision);
    // One row per document of the period (CONCEPTO, the latest HORA, FECHA, Documento, DETALLE,
    // idTercero, SyA), from the history and, when the period holds the working date, from the
    // open day. Both dates come back as "yyyy/mm/dd".
    Recordset getHistoricoRemisionesRs(QString &fechaInicial, QString &fechaFinal);
    // The documents of the history between the two dates, one row each: CONCEPTO, nRemision
    // (the own number), nDocumento, fecha, Tercero (name), Documento, SyA; of one concept, or
    // of both with "Todos"; of one counterparty (its key) when idTercero is above 0, and of one
    // branch code when idSyA is given too. Both dates come back as "yyyy/mm/dd". No road of the
    // program calls it.
    Recordset ListaDocumentosRs(QString &fechaInicial, QString &fechaFinal, const QString &concepto,
                                qint32 idTercero, const QString &idSyA);

    // True for the concepts that never go to a station server (compared exactly).
    static bool esConceptoInterno(const QString &concepto);
    // The condition on an open-day order line (of the table alias given) whose side dishes the
    // ledger does not hold yet: a sale line. A line given away as a courtesy posted its side
    // dishes to the ledger when it was given away. The close posts these, the live balance
    // counts them.
    static QString lineaConAcompanamientosPorRegistrar(const QString &alias);
    // The condition on a sales summary row (of the table alias given) whose products the final
    // close takes from stock: a sale, or a courtesy ("Cortesia - " and its concept). The live
    // balance counts the rows a partial close wrote for the working date by the same rule.
    static QString resumenQueConsume(const QString &alias);
    // A stock item's code as the whole number a movement stores; empty, with the operator told
    // which item it is, when it is no 32-bit whole number.
    static std::optional<qint32> codigoMovimiento(const QString &codigo, const QString &nombre);
    // The working date as the descriptions of movements carry it ("dd/mm/yyyy").
    static QString fechaDetalle();
    // Any date in that form.
    static QString fechaCorta(const QDate &fecha);

private:
    // eliminarRegistroInventario with the supply written as aviso says: Local for a new count,
    // which announces the supply itself once it stands counted.
    bool quitarConteoDelDia(const QString &codigo, EscrituraInsumos::Aviso aviso);
};
