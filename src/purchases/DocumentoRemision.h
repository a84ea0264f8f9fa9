#pragma once

#include "data/FichaSucursal.h"
#include "data/FichaTercero.h"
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

    // One row of the dialog's grid.
    struct Linea {
        QString codigo;
        QString nombre;
        QString cantidad;
        QString unidad;
        QString costo;  // the line's total cost
        QString estado; // "Confirmado" or "No Confirmado" (confirming a receipt)
        qint32 idMovimiento = 0;
    };

    // Writes a new document: a remission numbered by the remission counter, or a receipt of the
    // counterparty's document number under the next receipt number; one line per row whose code
    // and quantity are numbers, and its value as a payable of the counterparty ("Remision").
    // The document's own number, or -1 when nothing was written (the operator has been told
    // why).
    static qint32 Crear(bool esRemision, const QString &numeroRecibo, const FichaTercero &tercero,
                        const QList<Linea> &lineas);
    // Confirms an announced receipt under the next receipt number: a returning "Remision" line
    // for each row not confirmed, and every row marked confirmed. The receipt number, or -1.
    static qint32 Confirmar(const QString &numeroRecibo, const FichaTercero &tercero,
                            const QList<Linea> &lineas);
};
