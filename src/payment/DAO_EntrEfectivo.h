#pragma once

#include <QString>

class Recordset;

// The cash hand-overs of the establishment, table EntrEfectivo: a hand-over is one row per
// denomination counted, then sixteen summary rows that set the counted cash beside the figures
// of the open working day (opening cash, money received, tips, purchases and expenses,
// transfers, supplier payments) and state the difference. Rows are only appended, each one
// queued in the outbox for the central server (table code 18) as it is stored. Every row carries
// the working date, the time it was written and the cashier handing over (the logged-in user).
//
// The writers run in the caller's transaction when there is one: the hand-over screen writes a
// whole hand-over in one (EntregaCaja), so a failure keeps none of its rows.
class DAO_EntrEfectivo {
public:
    // One denomination row: Concepto the denomination as the count shows it ("50.000"),
    // Cantidad the count, Valor count × denomination. False when it could not be written (the
    // operator has been told why).
    bool registrarEntrega(const QString &Concepto, double Cantidad, double Valor,
                          const QString &Aprueba);
    // The Valor of the last "Saldo En Caja" row; 0 when there is none (no writer makes one). A
    // failed read is shown in a box titled "Saldo Entrega" and answers 0.
    double saldoEntrega();
    // The sixteen summary rows of a counted total, the day's figures read before the first of
    // them is written; the "Observaciones" row holds the comment trimmed and cut to 149
    // characters in Aprueba. "Saldo actual" is the till's one cash balance
    // (DAO_Comandas::saldoActual). With "Email Entrega de Caja" on, the hand-over's e-mail request
    // (kind 18) follows with the comment whole. False when something could not be written.
    bool registrarEntregaTotal(double SaldoRegistrado, const QString &Aprueba,
                               const QString &Observaciones);
    // Concepto, Valor, Hora, Responsable and Aprueba of every row dated that day, in the order
    // written. An empty recordset for a text that is no date.
    Recordset historialEntregas(const QString &fecha);
    // The time at which the last hand-over of the working date wrote its summary; "00:00:00"
    // when it has none.
    QString UltimaHora();
    // The counted cash of the working date's hand-over that wrote its summary at that time; the
    // opening cash of the day when none did.
    double saldoHora(const QString &hora);

    // The texts of the sixteen summary rows, in the order written.
    static const QStringList &conceptosResumen();

private:
    bool agregarFila(const QString &Concepto, double Cantidad, double Valor,
                     const QString &Aprueba);
};
