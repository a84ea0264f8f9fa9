#pragma once

#include "clsComandas.h"

#include "domain/LineaComanda.h"
#include "data/clsConnAdmin.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The flags that drive an order line after it is saved: its order ticket (ImprM "X" due, "C"
// reprint asked from outside, "E" void ticket due, " " nothing due), its service and kitchen
// marks and times, and the recipe change still to handle; and the pre-bill requests of delivery
// accounts. Nothing here prints: the round of area tickets (RondaComandas) selects the lines of
// each area.
//
// A selection clears the marks of what it returns in the caller's transaction, in the one
// statement that reads them: the round opens one, selects, has the tickets printed, and commits
// only once a ticket was accepted, so a failed print leaves every line due.
class ColaImpresionComandas {
public:
    // The lines of one area whose ticket is due (with reprint, those asked for again), from
    // index 1: of the account (value other than 0) or, for an invoice number, of its pending
    // lines; ordered less than 3 minutes ago on the business-day clock (across 05:00), or any
    // time without conVentana. Fills id, cantidad, the product's catalogue name and detalle, and
    // clears their mark.
    QList<LineaComanda> getLineasComandaImprimir(const QString &area, const QString &mesa,
                                                 qint32 idfactura, bool reimpresion,
                                                 bool conVentana = true);
    // The lines of one area marked for deletion (void ticket due), cleared as they are read.
    QList<LineaComanda> getLineasComandaEliminar(const QString &area, const QString &mesa,
                                                 qint32 idfactura);
    // The preparation areas (each once, none empty) of the lines that carry the mark ("X", "C"
    // or "E") of the account or invoice, as the two selections above pick them whatever their
    // time, and, but for "E", of the side dishes of those lines. Empty when the journal could
    // not be read.
    std::optional<QStringList> areasPorImprimir(const QString &marca, const QString &mesa,
                                                qint32 idfactura);

    // The pieces of a round that sends its reads and takes at once (clsConnAdmin::enCola: inside
    // a transaction on a server they travel together with the next statement that waits).
    // The lines of one area that a round takes: the condition over COMANDAS c joined to its
    // product p and its values, made once (the window's minute with them) for the statements
    // that count and take the same lines.
    struct Debidas {
        QString condicion;
        QVariantList parametros;
    };
    // The lines getLineasComandaImprimir and getLineasComandaEliminar take.
    static Debidas debidasImprimir(const QString &area, const QString &mesa, qint32 idfactura,
                                   bool reimpresion, bool conVentana);
    static Debidas debidasEliminar(const QString &area, const QString &mesa, qint32 idfactura);
    // Clears the mark of those lines and hands them back.
    static EnCola tomarEnCola(const Debidas &debidas);
    // The lines its answer handed back, from index 1, in the order they were written; one blank
    // element when it failed.
    static QList<LineaComanda> lineasTomadas(const EnCola &respuesta);
    // Takes the next ticket number only when some of those lines is still due: sent before
    // tomarEnCola of the same lines, its answer is one row with the number (Cantidad), or none.
    static EnCola numeroSiDebidasEnCola(const Debidas &debidas);
    // The read of areasPorImprimir, and the areas of its answer.
    static EnCola areasPorImprimirEnCola(const QString &marca, const QString &mesa,
                                         qint32 idfactura);
    static std::optional<QStringList> areasDe(const EnCola &respuesta);
    bool DesmarcarImpresionComanda(qint32 idcomanda);
    // Gives a line its mark back ("X", "C" or "E") when the ticket that cleared it reached no
    // printer: it is still due.
    bool RestituirMarcaComanda(qint32 idcomanda, const QString &marca);
    // The same, sent with the transaction's queue.
    static EnCola restituirMarcaEnCola(qint32 idcomanda, const QString &marca);
    bool setMarcaParaEliminar(qint32 idcomanda);
    // The lines marked for deletion, from index 0; one 0 when none.
    QList<qint32> getPendienteEliminar();
    // The delivery accounts whose pre-bill was asked for, by number, clearing the requests read;
    // one "" when none.
    QStringList getCuentasPorImprimir();
    // The accounts with reprint requests; one "" when none.
    QStringList getMesasImpresionC();
    // Marks a line served now (and prepared, with "Despachar Comandas Sin Validacion"), with the
    // minutes since it was ordered; a line already served keeps its figures.
    bool setDespachadoMesero(qint32 idcomanda);
    // A delivery leaves: its pending lines are served at the current business minute, queued.
    bool MarcarDespachadoMesa(const QString &idmesa);
    // The lines whose recipe change is still to be handled.
    QList<clsComandas> getProductosPendientesFormulacion();
    bool setDesmarcarModificacionFormula(qint32 idcomanda);

private:
    // The condition over COMANDAS c of the lines of the account (or of the invoice's lines) that
    // carry the mark, its values appended to parametros.
    static QString condicionMarcadas(const QString &marca, const QString &mesa, qint32 idfactura,
                                     QVariantList &parametros);
    // The lines that the condition picks, from index 1 in the order they were written, unmarked
    // as they are read.
    QList<LineaComanda> seleccionar(const Debidas &debidas);
};
