#pragma once

#include "data/clsConnAdmin.h"

#include <QString>

#include <array>

// The control row of the day journal (NombreProducto "Registro de Control", exactly one, never
// inserted or deleted by the program): working date, opening cash, the next invoice number and
// the first of the day, the order-ticket counter, the next number of the second numbering. It is
// the shared counter of every station of the installation.
//
// Every number is taken in one atomic step inside a transaction (the caller's, when there is
// one): two stations never take the same number, and a rollback gives it back. So a caller that
// writes a document with a number takes the number inside the transaction that writes the
// document. The next counter, delivery and waiting accounts come from the rows of the journal;
// they are held by the first line written under them, so the caller takes them inside the
// transaction that stores that line.
class ControlComandas {
public:
    // The working date as ISO "yyyy-MM-dd"; "" when there is no control row or it has no date.
    QString fechaTrabajo();
    // Has no effect: the working date moves only at the final daily close.
    void setFechaSistema(const QString &fecha);
    // The opening cash of the day; 0 when there is no control row (a failed read is shown in a
    // box titled "Error Saldo Inicial").
    double saldoInicial();
    // Sets the opening cash; false when it could not be written.
    bool CambiarSaldoInicial(double saldo);
    // Takes the next order-ticket number; -1 when there is no control row or it failed.
    qint32 consecutivo();
    // Advances the ticket counter with the transaction's queue; its answer is the number it made
    // (one row, Cantidad), or no row when the control row does not also meet condicion (its
    // values in parametros; none: always).
    static EnCola consecutivoEnCola(const QString &condicion, const QVariantList &parametros);
    // Sets the ticket counter to valor with the transaction's queue: a round that drew more
    // numbers than it printed tickets gives back the last ones while it holds the write lock.
    static EnCola fijarConsecutivoEnCola(qint32 valor);
    // Restarts the ticket counter (the next ticket of the day is number 2).
    bool ReiniciarConsecutivo();

    // The invoice number of the open account: the number its pending lines carry, or 0. With
    // modificacion and no number yet, a new number is taken and the audit log records it. 0 when
    // no number could be taken (the operator has been told why).
    qint32 IdFacturaCuenta(const QString &Mesa, bool modificacion);

    // The statement that reads that number (one value bound: the account), for the writers that
    // take it inside a statement of their own, so the rule is written once.
    static QString sqlNumeroDeCuenta();
    // The statement that reads the next invoice number of the numbering (IdFactura, no value
    // bound), for a writer that reads it with its other reads and takes it with tomarFactura.
    static QString sqlSiguienteFactura();
    // Gives the account the number siguiente, read with sqlSiguienteFactura inside the caller's
    // transaction (whose write lock keeps it the next one): the control row advanced past it and
    // the audit log told, in statements that wait in the connection's queue (enCola). *paso
    // answers the advance: one row when the number was still the next one, which the caller
    // checks before it commits. The number; 0 when the control row holds no usable number (the
    // operator has been told why).
    qint32 tomarFactura(const QString &Mesa, qint32 siguiente, EnCola *paso);
    // The next invoice number to give; 1 when there is no control row.
    qint32 getIdFacturaActual();
    // Element 0 the next invoice number, element 1 the first of the day; 0 and 0 without a
    // control row.
    std::array<qint32, 2> LimiteFacturas();
    double getFacturaInicial();
    // The last invoice number given: the largest the journal's rows carry (0 on a row is no
    // number yet); without any, the next number minus 1, which is 0 before the first invoice.
    double getFacturaUltima();
    // The number the account's settlement will take, taking none: the one its pending lines
    // already carry, else the next of the numbering.
    qint32 FacturaAnunciada(const QString &Mesa);
    // Gives the invoice its number of the second numbering (keeping the one it has); 0 when no
    // row carries that invoice number.
    qint32 SetIdComandServer(qint32 idfactura);
    // The invoice's number of the second numbering, or, before it has one, the number that
    // SetIdComandServer would give it now.
    qint32 getIdComandServer(qint32 idfactura);

    // The next counter account ("1002" the first of the day); "" when the day's counter accounts
    // (up to 1999) are used up, after telling the operator.
    QString getMesaMostradorSiguiente();
    qint32 MesaMostradorSiguiente();
    // The next delivery account (2001 the first); 0 when the day's (up to 2999) are used up.
    qint32 getMesaDomicilioSiguiente();
    // The next waiting account, "ESPERA 1" the first.
    QString getMesaEsperaSiguiente();
    // Empties the journal but for the control row; run by the daily close inside its transaction.
    bool InicializarTabla();
};
