#pragma once

#include "clsComandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "data/Recordset.h"

#include <QList>
#include <QString>

#include <functional>

// Writes order lines into the day journal and edits the few columns of an open account that the
// order screen changes afterwards: the note and the discount of a line, the delivery data, the
// customer, the recommender and the prices. It holds no state.
class EscrituraComandas {
public:
    // Stores a batch of new order lines of an account ("Pendiente", "Ventas", ticket still to
    // print), each with its outbox row and the side dishes chosen for its grid row
    // (idComandServer = fila; in salon mode the line is marked for its formulation instead),
    // carrying the invoice number the account already has, the customer, and the persons on the
    // first line. All of it is one transaction (the caller's, when there is one); the side dishes
    // taken get fila -1 once it is committed. Then, unless remoto, the order tickets are printed
    // as the kind of account asks. False, with the operator told why, when nothing was stored.
    // idsGuardados, when given, receives the ids of the lines stored, in the order given.
    // conLasLineas, when given, runs once the lines are on their way and before their answer is
    // awaited (only when there are lines to store): what it reads of the account goes with them
    // (on a server, in one round trip) and already sees them.
    bool setCuentaMesa(const QList<clsComandas> &pedido, const QString &Mesa,
                       QList<clsAcompanamientos> &Acompanamientos, qint32 idTercero,
                       qint16 nPersonas, qint32 idRecomendado, bool remoto,
                       QList<qint32> *idsGuardados = nullptr,
                       const std::function<void()> &conLasLineas = {});

    // The note of a line (its first 100 characters), while the line is on an open account
    // (lineaAbierta).
    bool setDetalleComanda(qint32 idcomanda, const QString &detalle);
    // The discount of a line, kept as a number in text in Detalle1.
    bool setDescuentoComanda(qint32 idcomanda, double descuento);
    // The delivery data of an account (its first 49 characters), kept on its first pending order
    // line, while the account is still the one the screen loaded (cargadas, as
    // cuentaCargadaSigue takes them): on a delivery another station paid or voided meanwhile the
    // operator is told so and nothing is written.
    bool setDetalleDomicilio(const QString &domicilio, const QString &detalle,
                             const QList<qint32> &cargadas);
    // The delivery data and line discounts of the account: a blank before each Detalle1 of its
    // order lines other than "0", in entry order.
    QString getDetalleDomicilio(const QString &domicilio);
    // The customer of an invoice (of that account only when Mesa is given) or, with invoice 0,
    // of the account's pending rows; the rows changed, -1 when it failed.
    qint32 setClienteFactura(qint32 idTercero, qint32 idfactura, const QString &Mesa);
    // The same for the person who recommended the customer.
    qint32 setRecomendadorFactura(qint32 idTercero, qint32 idfactura, const QString &Mesa);
    // Marks the invoice's order lines as prepaid with that prepayment.
    bool setPrePagoFactura(qint32 idfactura, const QString &idPrePago);
    // Rewrites value, tax and base of the stored lines of the list (by id), in one transaction
    // (the caller's, when there is one: the pre-bill by a price list rolls its own back).
    bool setCambioPreciosComanda(const QString &idmesa, const QList<clsComandas> &pedido,
                                 bool rooback);

    // One order line of a product (its code in NombreProducto) at its price of the day, with the
    // note split over Detalle and Detalle1 (35 characters each) and the persons in Detalle2; it
    // queues no outbox row and no order ticket. False when it could not be stored.
    bool RegistrarProducto(const QString &Mesa, const QString &NombreProducto,
                           const QString &observaciones, qint32 cantidad, const QString &Personas,
                           const QString &Mesero);
    // The same line counted as prepared and served; a note longer than 70 characters keeps its
    // rest in Detalle2 instead of the persons.
    bool RegistrarProductoCompuesto(const QString &Mesa, const QString &NombreProducto,
                                    const QString &observaciones, qint32 cantidad,
                                    const QString &Personas, const QString &Mesero);
    // RegistrarProducto, telling the operator "Error en el regsitro" when it failed.
    bool RegistrarComanda(const QString &Mesa, const QString &NombreProducto,
                          const QString &observaciones, qint32 cantidad, const QString &Personas,
                          const QString &Mesero);

    // A line discount as Detalle1 holds it.
    static QString textoDescuento(double descuento);
    // Whether the order line just read (with its Estado; no row when it is gone) is still on an
    // open account, as every change of a line the screen shows asks: when another station paid
    // it or took it off meanwhile, the operator is told so and the change must not be made.
    static bool lineaAbierta(const Recordset &linea);
    // Whether the open account under that key is still the one the screen loaded (cargadas: the
    // ids of its stored lines as loaded, none when it loaded no line), read inside the caller's
    // transaction. A counter sale's or a delivery's number names one sale: once another station
    // paid or voided it, the screen's new lines must not open another account under that number
    // (the kitchen, the driver and the books would take the two for one), so the operator is
    // told why and the write must not be made. A table, a waiting account and the new counter
    // sale or delivery not numbered yet take any new lines.
    static bool cuentaCargadaAbierta(const QString &mesa, const QList<qint32> &cargadas);
    // The same rule for a change the screen makes to the account it loaded as a whole (its
    // delivery data, its move to another table), for every kind of account but a counter sale or
    // delivery not numbered yet: any line loaded still pending under the key is the same account.
    // Otherwise the operator is told the account was paid or voided in another station and what
    // was not done (queNo), and the write must not be made.
    static bool cuentaCargadaSigue(const QString &mesa, const QList<qint32> &cargadas,
                                   const QString &queNo);

private:
    bool registrarProducto(const QString &Mesa, const QString &codigo, const QString &observaciones,
                           qint32 cantidad, const QString &Personas, const QString &Mesero,
                           bool compuesto);
};
