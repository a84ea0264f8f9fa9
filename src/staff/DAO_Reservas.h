#pragma once

#include "clsReserva.h"

#include "data/Dinero.h"
#include "data/Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct FichaTercero;

// The table reservations RESERVAS and the money of their deposits: each deposit is a payable of
// the reservations party (counterparty 1, "CENTRAL RESERVAS") in the ledger CXPG, and a deposit in
// cash or by card also went through the till (a row of the outflows journal COMANCYG). Every
// write is one transaction that queues each ledger and till row it writes, changes or deletes for
// the central server. It holds no state.
class DAO_Reservas {
public:
    // The reservations of the working date from the current time on.
    qint32 getNumReservasHoy();
    // The reserved days of that month, any state, as "yyyy/mm/dd" in ascending order; one
    // element holding the empty text when there is none.
    QStringList ListaResevas(qint32 cMonth, qint32 cYear);
    // The reservations of one reserved day (a date as text), in the order registered. With
    // soloValidas the pending ones only: idcodigo, Nombre, Pago, Detalles, Mesa and "Fecha
    // Registro" (the day it was registered); without, every state: idcodigo, Nombre, Telefono,
    // hora, Personas, Pago, Detalles, Mesa, Especie and Estado. Pago is the deposit as currency
    // text ("$30.000,50"): for the eye only, the deposit as money is getReserva's. A text that
    // reads as no date gives no row.
    Recordset ConsultarDia(const QString &Fecha, bool soloValidas);
    // The reservations registered on that working date (a date as text), whatever the day they
    // reserve, in the order registered.
    QList<clsReserva> RegistroDia(const QString &Fecha);
    // The next reservation number, 1 on a new register: one more than the last number the
    // reservations' counter gave (ContadorDocumento::kReserva); 0 when the counter holds no
    // number. A number handed out is only sure inside the transaction that writes it:
    // RegistrarReserva takes its own from the counter.
    qint32 NuevoIdReserva();
    // 1 when that reserved day (a date as text) has a pending reservation, else 0.
    qint32 ContadorReservasDia(const QString &Fecha);
    // Fulfils a pending reservation by hand: "Cumplida" and, when it holds a deposit, every
    // deposit row settled as "Tarjeta" on the working date and one till row ("Pago Proveedores",
    // IdMesa 88) of minus the whole deposit, idfactura in its Detalle. One transaction, each row
    // written or changed queued; false, with nothing written, when the reservation is not
    // pending (or does not exist) or a write failed.
    bool Cumplir(qint32 IdReserva, qint32 idfactura);
    // One reservation (any value that reads as its number) with its deposits by means, summed
    // from every deposit row, settled or not. The empty record (idCodigo 0) when there is none.
    clsReserva getReserva(const QVariant &numero);
    // Undoes the use of a reservation by a sales invoice that is voided or reversed: the
    // reservation fulfilled by that invoice is pending again and no longer names it, its deposit
    // rows are pending again (no means, no payment date), and the till rows that settled them
    // leave the outflows journal; every row changed or deleted is queued for the central server.
    // One transaction (the caller's, when there is one). True when done, also when no
    // reservation was used by the invoice; false when a write failed.
    bool ReversarReserva(qint32 idfactura);
    // Registers a reservation for the customer (its number, name and first telephone): the
    // reserved day, the hour ("HH:mm" or "HH:mm:ss", stored "HH:mm:ss"), persons (0 to 32767),
    // table and notes, and its deposits booked in the order cash, card, bank: each above 0 a
    // payable of the reservations party under "Abono Reserva " and the day (dd/MM/yyyy), cash and
    // card also through the till. The number is taken from the reservations' counter inside the
    // one transaction that writes the reservation, its rows and their notices, as every document
    // takes its number (ContadorDocumento). The number given; 0 when nothing was written (a value
    // out of range, a counter without a number, or a write failed: the operator has been told
    // why).
    qint32 RegistrarReserva(const FichaTercero &cliente, const QDate &dia, const QString &hora,
                            qint32 personas, const QString &mesa, const QString &detalles,
                            Dinero efectivo, Dinero tarjeta, Dinero consignacion);
    // Changes a pending reservation: an audit row with its former values ("Cambio Reserva - " and
    // the former day), the new name, telephone, day, hour, persons, table and notes (the
    // customer it was registered for stays). Without acumular the deposit booked on the working
    // date is deleted first (its ledger and till rows, each queued as a deletion); then the new
    // amounts are booked as a registration books them. The deposit and its means then follow
    // the booked rows, earlier days' included. One transaction; false, with nothing written,
    // when the reservation is not pending, a value is out of range or a write failed.
    bool ModificarReserva(qint32 numero, const FichaTercero &cliente, const QDate &dia,
                          const QString &hora, qint32 personas, const QString &mesa,
                          const QString &detalles, bool acumular, Dinero efectivo, Dinero tarjeta,
                          Dinero consignacion);
    // The reservations of the working date as text: "Las Reservas para hoy son :", then per
    // reservation a line with its hour, name (10 characters), persons and notes (60 characters);
    // lines end in a carriage return and line feed.
    QString getDetalleHoy();
    // At most 15 pending reservations registered before the working date, the most recently
    // registered first.
    QList<clsReserva> SinCumplir();

    // The means of a deposit by its amounts: "Ninguno" without any, the one means when only one
    // holds money, "Mixto" for more.
    static QString EspecieAbono(Dinero efectivo, Dinero tarjeta, Dinero consignacion);
};
