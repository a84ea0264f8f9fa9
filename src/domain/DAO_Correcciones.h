#pragma once

#include "CuentaFactura.h"
#include "LineaComanda.h"

#include <QDate>
#include <QList>
#include <QString>

class Recordset;

// The audit log of corrections: business events that change or undo recorded sales are written
// as rows of CORRECCIONES. Owns the general writer, the deletion of an order line with its audit
// trail, and the reads that the audit screen, the courtesy screens, the prints and the closing
// reports make of the table. It holds no state.
class DAO_Correcciones {
public:
    // True when some row names that invoice.
    bool FacturaAnulada(double IdFactura);
    // True when the invoice was reversed: some row of it has the Estado "Factura Reversada".
    bool FacturaReversada(qint32 IdFactura);
    // Adds a unit conversion row (Codigo 0).
    bool registrar_conversion(const QString &Unidad, double Cantidad, const QString &Medida);
    // The rows dated within the range (inclusive) whose Concepto begins with consulta, or, for
    // "Factura Reversada", whose Estado is that; in the order written.
    Recordset ListaCorrecionesDia(const QDate &fechaInicial, const QDate &fechaFinal,
                                  const QString &consulta);
    // One general audit row (Valor 0, dated with the working date, the current user responsible).
    // Inside a transaction on a server it waits for the transaction's next statement (enCola):
    // false only when it was refused at once; a later failure dooms the transaction.
    bool registrar(const QString &NombreProducto, const QString &Concepto, const QString &Tabla,
                   double cantidad, const QString &IdFactura, const QString &idmesa);
    // Several general audit rows in one write, in the order given, each as registrar writes it.
    struct Registro {
        QString NombreProducto;
        QString Concepto;
        QString Tabla;
        double cantidad = 0;
        QString IdFactura;
        QString idmesa;
    };
    bool registrarVarios(const QList<Registro> &registros);
    // Deletes an order line with its audit trail, all in one transaction: the outbox rows of its
    // side dishes and of the line ("E"), the e-mail request when "Email Correccion Comandas" is
    // on, the audit row and its outbox row ("A"), then the line. When any write fails nothing is
    // kept: the line stays and nothing is queued. False when the line does not exist or the
    // deletion failed.
    bool EliminacionComanda(qint32 idcomanda, const QString &detalle);
    // Courtesy totals per product and concept: PRODUCTO, CANTIDAD TOTAL, VALOR TOTAL, DETALLE.
    Recordset getCortesias(const QDate &fechaInicial, const QDate &fechaFinal);
    // One row per courtesy: fecha, DETALLE, VALOR TOTAL, IdCortesia, HORA, Imprimir, Responsable.
    Recordset getListaCortesias(const QDate &fechaInicial, const QDate &fechaFinal);
    // The deleted lines and the lines a reversal copied of an invoice (borradas true; not the
    // copies of its payments), dated by the latest reversal (its date and the time it was made),
    // or its courtesy rows, as an account with one line per row (none when there is none).
    CuentaFactura getCorreccionesFactura(qint32 IdFactura, bool borradas);
    // One courtesy as an account with one line per row (none when there is none).
    CuentaFactura getCortesia(qint32 IdCortesia, const QDate &fecha, const QString &concepto,
                              const QString &horaRegistro);
    // The next courtesy number of the working date: one more than the largest courtesy number
    // written that day (the rows of staff expenses and voids, numbered 12, do not count). Call
    // it inside the transaction that writes the courtesy: the transaction's write lock keeps two
    // stations apart, and a courtesy's rows are never deleted, so a day's number is given once.
    // The number starts again at 1 each day, which a document counter does not.
    qint32 getSiguienteIdCortesia();
    // Takes the next return-voucher number from its document counter (ContadorDocumento), the
    // counter moved on, inside the transaction that records the voucher: the customer keeps the
    // voucher, so a number is never given twice. -1, the operator told why, when the counter
    // gives no number.
    qint32 getSiguenteBonoDevolucion();
    // Per product deleted on that working date: name, summed quantity, summed value; one empty
    // line when none.
    QList<LineaComanda> getComandasBorradasDia(const QDate &fecha);

    // The name of the logged-in user (UsuarioActual) as the audit rows hold it: "" before the
    // first login.
    static QString nombreUsuarioActual();

    // A sum as the courtesy reports show it ("###,###,###"): whole, grouped by ",", "" for 0.
    static QString formatoMiles(double valor);
};
