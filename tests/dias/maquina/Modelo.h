#pragma once

#include "domain/CuentaFactura.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// What the generator knows of the business it runs: the catalogue, the parties and the staff it
// created, and what each day did that the books must show afterwards. The checks compare the
// books with this, and with the books' own rules; nothing here is read from the database after
// it was written, but for the keys the writers handed back.
struct Modelo {
    // ---- The catalogue ----
    struct Insumo {
        QString codigo;
        QString nombre;
        QString medida;
        int lista = 0; // the inventory list that counts it (1 kitchen, 2 bar); 0 none
        double costo = 0;
        bool preparado = false; // a base made by production
    };
    struct Opcion {
        QString codigo; // the side dish's stock item
        QString nombre;
        double cantidad = 0;
    };
    struct Producto {
        QString codigo;
        QString nombre;
        double precio = 0;
        QString area;
        QString categoria;
        int impuesto = 0;     // the tax slot
        bool porPeso = false; // sold in quantities with decimals
        QString insumoPropio; // an item that is bought and sold whole: its own code
        // The side-dish groups in order, each with its options.
        QList<QPair<QString, QList<Opcion>>> grupos;
        QList<Opcion> receta; // the fixed recipe
    };
    QList<Insumo> insumos;
    // A pack of a base made in house: a stock item of its own that holds contenido units of its
    // base, made by production as the base is.
    struct Paquete {
        QString codigo;
        QString nombre;
        QString base; // the base's code
        double contenido = 0;
    };
    QList<Paquete> paquetes;
    QList<Producto> productos;
    // The taxes of the slots 1 to 4: name and rate.
    QList<QPair<QString, double>> impuestos;

    // ---- Parties and staff ----
    struct Tercero {
        int id = 0;
        QString nombre;
        QString documento;
        QString regimen;
        double rteFte = 0;
        double ica = 0;
    };
    QList<Tercero> clientes;
    QList<Tercero> proveedores;
    struct Usuario {
        QString nombre;
        QString nick;
        QString clave; // employee code followed by the password
    };
    QList<Usuario> meseros;
    Usuario cajero;

    // ---- The means of payment, by code ----
    struct Medio {
        QString nombre;
        int codigo = 0;
        bool efectivo = false;
        bool credito = false; // charged to a customer's account
        bool reservas = false;
        bool cupo = false; // the customer's own balance
    };
    QList<Medio> medios;

    // ---- The day ----
    // An invoice settled (or settled again after a reversal) as the journal read it at once,
    // with what the generator charged.
    struct Factura {
        qint32 numero = 0;
        QString mesa;
        QString fecha;
        CuentaFactura liquidada;
        double cobrado = 0;      // what the panel asked for: account value plus tip
        double valorCuenta = 0;  // the screen's account value
        double propina = 0;      // the tip (or delivery charge) charged
        double cambio = 0;       // the change handed back
        QList<PagoCuenta> pagos; // as the panel handed them over
        bool reversada = false;  // reversed and not yet paid again
        int repagos = 0;         // times paid again after a reversal
        QString reabiertas;      // its sale lines as the reversal reopened them
        double cargo = 0;        // charged to a customer's account (credit or own balance)
        int titularCargo = 0;    // the customer charged
        qint32 idReserva = 0;    // the reservation whose deposit paid a part
        double abonoReserva = 0;
    };
    QMap<qint32, Factura> facturas;
    // The invoices of the current day, in the order settled.
    QList<qint32> facturasDelDia;
    // The way each invoice of the period was paid, to pay it again the same way after a
    // reversal, whichever station reverses it.
    struct Cobro {
        double porcentajeDescuento = 0;
        int propina = 0; // 0 suggested, 1 edited, 2 none
        double propinaEditada = 0;
        qint32 idTercero = 0;
        QList<QPair<int, double>> partes; // means code and share of what is due
        double entregado = 0;             // cash handed over beyond what is due
        qint32 idReserva = 0;             // a reservation whose deposit pays first
        double abonoReserva = 0;
        int titularCredito = 0; // who the credit means charges
    };
    QHash<qint32, Cobro> cobros;
    int cortesiasDelDia = 0;

    // The cash the till must hold, kept from what the generator paid in and out.
    double efectivoEsperado = 0;
    // The program's own time for the day's final close, in milliseconds, whole and by the
    // caption its steps show.
    qint64 msCierreFinal = 0;
    QMap<QString, qint64> pasosCierreFinal;

    // ---- The ledger of payables and receivables ----
    // What each party's pending balance must be (payables negative), by party key.
    QMap<int, double> saldoTerceros;
    // Supplier invoices bought on credit and not yet paid off.
    struct CompraCredito {
        QString factura;
        int proveedor = 0;
        double saldo = 0; // negative while the business owes
    };
    QList<CompraCredito> comprasCredito;
    int facturasCompra = 0; // supplier invoice numbers handed out by the suppliers

    // ---- Reservations with their deposits, not yet used ----
    struct Reserva {
        qint32 numero = 0;
        int cliente = 0;
        double deposito = 0;
        QString dia; // the day reserved, ISO
    };
    QList<Reserva> reservas;

    // ---- Stock documents ----
    // The last remission and receipt numbers the counters gave (0 before the first).
    qint32 ultimaRemision = 0;
    qint32 ultimoRecibo = 0;
    int remisionesRecibidas = 0; // the senders' document numbers typed on receipts

    // ---- Expense concepts ----
    struct Gasto {
        QString nombre;
        qint32 cuenta = 0;
    };
    QList<Gasto> gastos;
};
