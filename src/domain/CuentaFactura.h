#pragma once

#include "data/ClaseCuenta.h"
#include "data/Dinero.h"
#include "FichaTercero.h"
#include "ImpuestoCuenta.h"
#include "LineaComanda.h"
#include "data/PagoCuenta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// One account (an open table, counter or delivery account, or a settled invoice) handed from
// screen to screen as a value. Lines, taxes and payments hold only real entries, from index 0: an
// account without lines, taxes or payments has the list empty, so a count is the list's size.
//
// Money is held exactly (Dinero), rounded where the account rules round. The readers of
// the open day and of the history fill the same fields with the same meanings; the payment panel
// completes what the cashier decides (percentage, reservation, discount note) before settling.
struct CuentaFactura {
    // The account's time is read and printed as its lines' is.
    static QTime horaDeTexto(const QString &texto) { return LineaComanda::horaDeTexto(texto); }
    static QString textoDeHora(const QTime &hora) { return LineaComanda::textoDeHora(hora); }

    QString mesa;            // account number (table, counter, delivery or waiting account)
    qint32 idFactura = 0;    // invoice number; 0 while the account has none
    QString medioCredito;    // label of the credit means of a settled invoice, else empty
    bool tienePagos = false; // payment rows were found for the account
    QList<LineaComanda> lineas;
    QList<ImpuestoCuenta> impuestos; // one entry per tax name
    QList<PagoCuenta> pagos;         // money received, in entry order
    Dinero valorDescuento;           // discount of the account (money)
    double porcentajeDescuento = 0;  // set by the payment panel
    Dinero descuentoLineas;          // sum of the line discounts
    Dinero retencion;                // withholding deducted from the total
    qint32 idReserva = 0;            // reservation whose deposit pays the account (payment panel)
    QString detalleDescuento;        // note of the discount (payment panel)
    qint16 permanencia = 0;          // minutes the customers stayed
    QString mesero;                  // the waiter credited with the account; "NN" when none
    qint16 personas = 0;
    Dinero totalPagar; // subtotal - discount, - withholding where it applies (whole units)
    // Tip, or the delivery charge of a delivery account: for an invoice what was received as
    // such; the payment panel sets what to charge before settling.
    Dinero propina;
    Dinero subtotal;         // sum of the line values (tax included)
    Dinero pagado;           // money received for the sale itself (tips and delivery charges apart)
    Dinero propinaSugerida;  // suggested tip, or the delivery charge; 0 on counter accounts
    QDate fecha;             // the invoice rows' date, else the working date
    QTime hora;              // the invoice's last row, else the time of reading; to the second
    Dinero efectivoRecibido; // cash tendered: cash received plus the change given
    Dinero valorPago;        // the total to pay written with the invoice's payment rows
    Dinero cambio;           // change given in cash
    // The customer the account is invoiced to; an empty record (idTercero 0) when none.
    FichaTercero tercero;
    QString datosDomicilio;    // delivery data of the account
    QDate fechaLimitePago;     // due date of a credit invoice; invalid when none
    qint16 cuponesGroupon = 0; // set by the pre-bill print
    ClaseCuenta::Tipo tipoCuenta = ClaseCuenta::Tipo::Mostrador; // ClaseCuenta::de of mesa
};
