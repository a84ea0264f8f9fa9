#pragma once

#include "Azar.h"
#include "Modelo.h"
#include "PantallaPedido.h"

#include "payment/GrabacionPago.h"

#include "data/clsUsuario.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Bitacora;
class EstadoPago;
class FakePrinters;
class ScriptedPresenter;

// The operations of a business day, each drawn and run through the logic layer the screens
// call, with the dialogs the logic asks answered by script. An operation answers whether it did
// what the generator expected of it; the machine runs the checks after it. It holds what the
// day knows between operations (the invoices waiting to be paid again after a reversal, the
// pre-bills printed) in the model.
class Generador {
public:
    // Runs one operation: its name for the log, whether it writes, and its body.
    using Paso = std::function<void(const QString &nombre, bool escribe,
                                    const std::function<bool()> &accion)>;
    // A finding of the generator itself (an operation that failed, a figure that disagrees with
    // what the generator charged), with the invariant it belongs to.
    using Falla = std::function<void(const QString &invariante, const QString &detalle)>;
    // Lets a check run within an operation, counted with the others.
    using Revision =
        std::function<void(const QString &invariante, bool ok, const QString &detalle)>;

    Generador(Modelo &modelo, Bitacora &bitacora, ScriptedPresenter &dialogos,
              FakePrinters &impresoras, Paso paso, Revision revision);

    // The day: its operations in a drawn order, every open account paid, the final close.
    // dia counts from 1; the working date is the journal's.
    void correrDia(Azar &azar, int dia);

    // ---- Operations (public for the tests that plant a fault around one) ----
    bool abrirCuenta(Azar &azar, const QString &mesa);
    void abrirAlAzar(Azar &azar);
    bool agregarLineas(Azar &azar);
    bool descuentoLinea(Azar &azar);
    bool notaLinea(Azar &azar);
    bool preCuenta(Azar &azar);
    bool trasladarProductos(Azar &azar);
    bool trasladarMesa(Azar &azar);
    bool borrarLineas(Azar &azar);
    bool cortesia(Azar &azar);
    bool pagar(Azar &azar, const QString &mesa);
    bool ventaMostrador(Azar &azar);
    bool reversar(Azar &azar);
    bool cierre(bool parcial);
    bool entrega(Azar &azar, bool primera);
    bool traslado(Azar &azar);
    bool cuadreCaja();
    bool compra(Azar &azar);
    bool gasto(Azar &azar);
    bool abonoProveedor(Azar &azar);
    bool notaTercero(Azar &azar);
    bool pagoCredito(Azar &azar);
    bool reserva(Azar &azar);
    bool produccion(Azar &azar);
    // The count of an inventory list; alAbrir: before the day's first sale, which every operator
    // who counts may do; later only one whose profile lets them count after a sale.
    bool conteo(Azar &azar, bool alAbrir);
    bool remision(Azar &azar, bool recibo);
    bool trasladoInventario(Azar &azar);

    // A close took the period's invoices into the history: none is left to pay again.
    void periodoCerrado();

    // The open accounts of the day, by key.
    static QStringList cuentasAbiertas();

private:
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
    bool cobrar(Azar &azar, PantallaPedido &pantalla, bool mostrador,
                const std::optional<Cobro> &repetido, qint32 facturaReversada);
    Cobro sortearCobro(Azar &azar, const QString &mesa);
    // How the payment panel is filled for a draw: the reservation's deposit first, then each
    // part in its means, and the credit charge or the customer's balance the account goes to.
    struct Reparto {
        std::optional<GrabacionPago::Cargo> cargo;
        qint32 codigoCargo = -1;
        int titularCupo = 0;
        qint32 idReserva = 0;
        double abono = 0;
    };
    Reparto repartirPago(const Cobro &c, double valorCuenta, EstadoPago &estado) const;
    void anotarPagoEnModelo(const GrabacionPago::Pago &pago, qint32 idReserva, double abono);
    const Modelo::Producto &producto(const QString &codigo) const;
    void pedirProductos(Azar &azar, PantallaPedido &pantalla, int cuantos);
    void usarMesero(Azar &azar);
    void usarCajero();
    void entrar(const QString &clave);
    const Modelo::Tercero &tercero(int id) const;
    QString anotar(const QString &texto);

    Modelo &m_modelo;
    Bitacora &m_bitacora;
    ScriptedPresenter &m_dialogos;
    FakePrinters &m_impresoras;
    Paso m_paso;
    Revision m_revision;
    // The way each invoice was paid, to pay it again the same way after a reversal.
    QHash<qint32, Cobro> m_cobros;
    // The user behind each code, read once.
    QHash<QString, clsUsuario> m_sesiones;
};
