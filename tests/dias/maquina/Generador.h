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

    // Where a screen lets the other stations act in the middle of an operation: between what
    // it read and showed to the operator and the write the operator's answer leads to.
    using Pausa = std::function<void(const QString &punto)>;

    Generador(Modelo &modelo, Bitacora &bitacora, ScriptedPresenter &dialogos,
              FakePrinters &impresoras, Paso paso, Revision revision);

    // The day: its operations in a drawn order, every open account paid, the final close.
    // dia counts from 1; the working date is the journal's.
    void correrDia(Azar &azar, int dia);

    // Who works at a station of several: the cash desk does everything the only station of a
    // run does; a waiter's terminal takes orders and works on the open accounts. A floor
    // terminal that runs as a program of its own does what a waiter's does but take the money:
    // what it settles would be known to its program only, not to the driver's checks.
    enum class Rol { Caja, Mesero, Piso };
    // The parts of a day, for a station of several: what the cash desk does when the day opens;
    // one operation drawn for the role; and the end of the day, every open account paid and
    // the final close.
    void aperturaDelDia(Azar &azar);
    void operacionAlAzar(Azar &azar, Rol rol);
    void finDelDia(Azar &azar);
    // The single station goes on at every point; a station of several stops there.
    void setPausa(Pausa pausa) { m_pausa = std::move(pausa); }
    // Whether the current operation stopped at a point since it began, so that what it read
    // before may be stale.
    [[nodiscard]] bool huboPausa() const { return m_huboPausa; }
    // A new operation begins.
    void empezarOperacion() { m_huboPausa = false; }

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
    // The order screen's "Asignar Cliente" on an open account without a customer: the screen
    // writes the customer on the account's lines at once, an operation of its own.
    bool asignarCliente(const QString &mesa, qint32 cliente);
    // The payment of an account; when the payment drawn names a customer the account has not,
    // the cashier first names it on the order screen, a step of its own.
    void pagarCuenta(Azar &azar, const QString &mesa);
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
    using Cobro = Modelo::Cobro;
    bool cobrar(Azar &azar, PantallaPedido &pantalla, bool mostrador,
                const std::optional<Cobro> &repetido, qint32 facturaReversada);
    Cobro sortearCobro(Azar &azar, const QString &mesa);
    // The payment an account reversed earlier today is paid again with, and that invoice.
    std::optional<Cobro> repago(const QString &mesa, qint32 &reversada) const;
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
    void pausar(const QString &punto);
    // One of the day's operations, drawn by its weight.
    struct OperacionAlAzar {
        const char *nombre;
        double peso;
        std::function<void()> hacer;
    };
    QList<OperacionAlAzar> operaciones(Azar &azar);

    Modelo &m_modelo;
    Bitacora &m_bitacora;
    ScriptedPresenter &m_dialogos;
    FakePrinters &m_impresoras;
    Paso m_paso;
    Revision m_revision;
    Pausa m_pausa;
    bool m_huboPausa = false;
    // The user behind each code, read once.
    QHash<QString, clsUsuario> m_sesiones;
};
