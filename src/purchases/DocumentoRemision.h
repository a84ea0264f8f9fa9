#pragma once

#include "domain/FichaSucursal.h"
#include "domain/FichaTercero.h"
#include "stock/FichaMovimiento.h"

#include <QList>
#include <QString>

// A remission (goods sent to a counterparty) or goods receipt of the stock ledger, as the
// remission dialog shows, prints, creates and confirms it. A document's number is taken inside
// the transaction that writes its lines and its payable: two stations never take one number,
// and a document that fails leaves neither a gap nor a line.
class DocumentoRemision {
public:
    // A stored document as the list hands it over.
    struct Vista {
        FichaTercero tercero;   // with the branch code of the document in CodSucursal
        FichaSucursal sucursal; // with its municipality when the party's branch list has it
        QList<FichaMovimiento> lineas;
        QString fechaSql; // "yyyy/mm/dd"
        bool hoy = false; // a document of the working date, read from the open day
    };
    // SyA is the lines' branch field: its last 10 characters are the branch code.
    static Vista Cargar(const QString &numero, bool esRemision, const QString &documentoTercero,
                        const QString &fecha, const QString &SyA);

    // Prints on the roll printer when "Imprimir Remision En" is "Facturacion", else as a workbook
    // sent to the default printer. False when it was not printed (the operator has been told
    // why).
    static bool Imprimir(const QString &numero, const FichaTercero &tercero, bool esRecibo,
                         bool hoy);

    // One row of the screens' grid.
    struct Linea {
        QString codigo;
        QString nombre;
        QString cantidad;
        QString unidad;
        QString costo;  // the line's total cost
        QString estado; // "Confirmado" or "No Confirmado" (confirming a receipt)
        qint32 idMovimiento = 0;
        bool confirmada = false; // an announced line already confirmed when it was loaded
    };

    // Writes a new document: a remission numbered by the remission counter, or a receipt of the
    // counterparty's document number under the next receipt number; one line per row whose code
    // and quantity are numbers, queued for the installation's code ("Clave") followed by the
    // counterparty's branch, and its value in the counterparty's account ("Remision"): a
    // receipt's as a payable to the counterparty under the counterparty's number, a remission's
    // as a receivable of the counterparty that received the goods under its own number. A document
    // without such a row, or with a row of quantity 0 (named), is refused before anything is
    // written. The document's own number, or -1 when nothing was written (the operator has been
    // told why).
    static qint32 Crear(bool esRemision, const QString &numeroRecibo, const FichaTercero &tercero,
                        const QList<Linea> &lineas);
    // Confirms an announced receipt under the next receipt number: a returning "Remision" line
    // (cost 0) for each row not confirmed, and every row marked confirmed. Rows confirmed before
    // are left alone; when none is left, nothing is written and no number is taken (0). The
    // receipt number, 0, or -1 when nothing was written.
    static qint32 Confirmar(const QString &numeroRecibo, const FichaTercero &tercero,
                            const QList<Linea> &lineas);

    // The senders of the receipts of the working date announced under a counterparty's document
    // number: one entry per counterparty and branch, in the order the lines came, with the
    // sender's document (IdTercero), branch (SyA) and name (Detalle). Empty when nothing is
    // announced under it.
    static QList<FichaMovimiento> Remitentes(const QString &numero);
    // The announced receipt of one sender: the counterparty with the sender's branch chosen
    // (when it has registered it) and the lines.
    static Vista CargarRecibo(const QString &numero, const FichaMovimiento &remitente);

    // What a save reads of the screen.
    struct Solicitud {
        bool remision = false; // the option "Remision" is chosen
        bool recibo = false;   // the option "Recibo" is chosen
        QString numeroCaja;    // the counterparty's document number typed for a receipt
        FichaTercero tercero;  // with the chosen branch in CodSucursal
        bool creacion = true;  // lines typed ("Creacion"), else announced lines ("Modificacion")
        QList<Linea> lineas;
    };
    enum class Resultado {
        Guardado,            // a typed document was written
        Confirmado,          // an announced receipt was confirmed
        FaltaNumero,         // a receipt without the counterparty's number
        FaltaTercero,        // no counterparty chosen
        FaltaConcepto,       // neither kind chosen
        NumeroInconsistente, // a receipt number of blanks only
        SinPendientes,       // every announced line was confirmed before
        Cancelado,           // the operator did not confirm
        NoGuardado           // refused or failed: nothing was written (the operator was told)
    };
    // A save and the document it leaves for "Imprimir".
    struct Grabacion {
        Resultado resultado = Resultado::NoGuardado;
        bool esRecibo = false;
        QString numero; // the number the document's lines carry (NumeroRR)
        FichaTercero tercero;
    };
    // The save of the remission screens: the checks in the screens' order, each told to the
    // operator, then the document written (typed lines) or confirmed (announced lines, after
    // the operator's yes); after a typed document the operator is offered its print.
    static Grabacion Grabar(const Solicitud &solicitud);
};
