#pragma once

#include "FichaMovimiento.h"

#include <QList>
#include <QString>

#include <optional>

class Recordset;
struct FichaTercero;

// The stock movement ledger: every change in the stock of a supply is one row of movinvhoy while
// its working day is open. Every part of the program that moves stock writes through
// registrarMovimiento. It holds no state.
class DAO_MovInv {
public:
    // Writes one movement of the open day with its section number (item) and date (empty: the
    // working date), and queues the row for the central server; a client terminal also sends it
    // to its station server unless the concept is one of the ledger's internal concepts. Empty
    // unit, branch, document number and user take "Unidad", "0", "0" and the logged-in user; an
    // empty control mark is stored as Null. Row and outbox rows are one transaction (the
    // caller's, when there is one): false, with the operator told why, when nothing was written.
    bool registrarMovimiento(const FichaMovimiento &movimiento, double item,
                             const QString &fecha = {});

    // Posts the purchase of a stock item at the close: one "Compra" movement with the absolute
    // quantity and the unit cost |valor / cantidad|; for a presentation on no count list also one
    // for its base item, in the base item's units (content x quantity at unit cost / content).
    // A presentation whose base item does not exist becomes its own base item. An unknown item
    // or a quantity of 0 posts nothing. False, with the operator told why, when a movement was
    // refused or the code is no 32-bit whole number: nothing of it is kept.
    bool setCompra(const QString &codigo, double cantidad, double valor);

    // ---- Remissions and receipts -------------------------------------------------------------
    // A document is the set of lines of one number (NumeroRR), concept ("Remision" goods sent,
    // "Recibo" goods received) and counterparty document (IdTercero), and of one branch when
    // the counterparty has branches (SyA ends with the branch code).

    // Writes one document line of the open day: the quantity stored negative for a "Remision"
    // and positive for any other concept, the unit cost (the line's Costo is its total) and the
    // supply's current cost set to it; the line is queued for the counterparty's branch
    // (destino, table code 16) and for the central server (code 8). Empty unit, branch, user
    // and date take "Unidad", "0", the logged-in user and the working date; an item number of
    // 0 or less is not stored. One transaction (the caller's, when there is one); false, with
    // the operator told why, when nothing was written. A line of quantity 0 is refused.
    bool registrarDocumento(const FichaMovimiento &linea, const QString &destino, double item,
                            const QString &fecha = {});
    // The next remission or receipt number: the last one issued (settings "Numero de Remision"
    // and "Numero de Recibo Productos y/o Insumos") plus 1; 1 when none was issued. Nothing is
    // stored: to number a document, take its number with TomarNumero* inside the transaction
    // that writes it.
    qint32 NuevoNumeroRemision();
    qint32 NuevoNumeroRecibo();
    // Advances the counter by one, creating it at 1 when it is missing. One transaction (the
    // caller's, when there is one); false when it could not be written.
    bool SecuenciaNumeroRemision();
    bool SecuenciaNumeroRecibo();
    // Takes the next number and advances the counter in one step that no other station can
    // interleave; inside the caller's transaction a rollback gives the number back. -1 when
    // the counter could not be read or written (the operator has been told why).
    qint32 TomarNumeroRemision();
    qint32 TomarNumeroRecibo();
    // The lines of one document: from the open day when hoy, else from the history; of the
    // counterparty's document and, when its branch field (CodSucursal) is given, of the lines
    // whose branch ends with it. Each line with ID, Codigo, Nombre, Concepto, Fecha, the
    // absolute Cantidad, Unidad, IdTercero and NumeroRR ("0" when empty), Confirmado, Costo and
    // the number asked for in Control. One empty line when the document has none.
    QList<FichaMovimiento> getDocumentoRs(const QString &numeroRR, bool esRecibo,
                                          const FichaTercero &tercero, bool hoy);
    // Marks a line of the open day as confirmed under the establishment's receipt number.
    bool ConfirmarRegistro(qint32 idMov, qint32 nRemision);
    // One row per document of the period (CONCEPTO, the latest HORA, FECHA, Documento, DETALLE,
    // idTercero, SyA), from the history; when the period starts on the working date, also the
    // open day's documents of that date. Both dates come back as "yyyy/mm/dd".
    Recordset getHistoricoRemisionesRs(QString &fechaInicial, QString &fechaFinal);

    // True for the concepts that never go to a station server (compared exactly).
    static bool esConceptoInterno(const QString &concepto);
    // A stock item's code as the whole number a movement stores; empty, with the operator told
    // which item it is, when it is no 32-bit whole number.
    static std::optional<qint32> codigoMovimiento(const QString &codigo, const QString &nombre);
    // The working date as the descriptions of movements carry it ("dd/mm/yyyy").
    static QString fechaDetalle();
};
