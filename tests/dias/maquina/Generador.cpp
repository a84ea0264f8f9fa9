// The day's program and the operations of the floor: accounts opened, lines added, discounted,
// noted, moved and deleted, pre-bills, courtesies. The cash side (payments, reversals, the
// close) is in GeneradorCaja.cpp.
#include "Generador.h"

#include "Bitacora.h"

#include "support/FakePrinters.h"
#include "support/ScriptedPresenter.h"

#include "ordertaking/DescuentosPedido.h"
#include "ordertaking/GrabacionPedido.h"
#include "ordertaking/ImpresionPreCuenta.h"

#include "orders/CorreccionComandas.h"
#include "orders/DAO_Comandas.h"
#include "orders/RondaComandas.h"
#include "orders/ReglasCuenta.h"

#include "printing/imprimir.h"

#include "catalogue/ProductosVenta.h"

#include "login/Dao_Pw.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QStringList kNotas = {QStringLiteral("SIN CEBOLLA"),         QStringLiteral("TERMINO MEDIO"),
                            QStringLiteral("SALSA APARTE"),        QStringLiteral("PARA LLEVAR"),
                            QStringLiteral("D'ONOFRIO DE POSTRE"), QStringLiteral("BIEN FRIA")};

QString numero(double valor)
{
    return QString::number(valor, 'f', 2);
}

// An amount as the documents print it: thousands with points, cents after a comma.
std::optional<double> montoImpreso(QString texto)
{
    // The points go first, while they can still be told from the decimal mark: "1.234,50" becomes
    // "1234,50", then "1234.50". In the other order the cents would be read as part of the whole
    // number. Text that is not a number gives no value instead of zero.
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = texto.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The total line of a pre-bill ("TOTAL", or "** TOTAL ... **" when it is highlighted); without
// one (the 5% and 10% tip options print none), its "SUB TOTAL".
std::optional<double> totalImpreso(const QString &documento, bool *subtotal)
{
    // Anchored at the start of the line, so a "SUB TOTAL" line does not match as a total. The
    // optional asterisks admit the highlighted form.
    static const QRegularExpression total(
        QStringLiteral("^\\s*(?:\\*\\*\\s*)?TOTAL\\s+(-?[0-9.]+(?:,[0-9]+)?)"));
    static const QRegularExpression sub(
        QStringLiteral("^\\s*SUB TOTAL\\s+(-?[0-9.]+(?:,[0-9]+)?)"));
    // A later match replaces an earlier one, so the last total line of the document counts. The
    // caller's subtotal flag is set whenever no total was found, even if there is no subtotal
    // either and the result is empty.
    std::optional<double> r;
    std::optional<double> s;
    for (const QString &linea : documento.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = total.match(linea);
        if (m.hasMatch()) {
            r = montoImpreso(m.captured(1));
        }
        const QRegularExpressionMatch ms = sub.match(linea);
        if (ms.hasMatch()) {
            s = montoImpreso(ms.captured(1));
        }
    }
    *subtotal = !r.has_value();
    return r ? r : s;
}

// One operation of the list, drawn by its weight.
template <typename Operacion> void unaAlAzar(Azar &azar, const QList<Operacion> &opciones)
{
    // The weights need not add up to any fixed sum, as the draw is scaled to their total. With
    // weights 9, 6 and 2 the total is 17; a draw of 0.6 gives 10.2, which passes the first, leaves
    // 1.2 and falls inside the second. The list must not be empty.
    double total = 0;
    for (const Operacion &o : opciones) {
        total += o.peso;
    }
    double tiro = double(azar.entre(0, 1000000)) / 1000000.0 * total;
    // The draw includes its upper end, so tiro can equal the whole total and fall below no weight;
    // rounding in the subtractions can do the same. The last option then stands as the choice.
    const Operacion *elegida = &opciones.last();
    for (const Operacion &o : opciones) {
        if (tiro < o.peso) {
            elegida = &o;
            break;
        }
        tiro -= o.peso;
    }
    elegida->hacer();
}

// What a waiter's terminal does: it takes orders and works on the open accounts; the money,
// the storeroom and the closes are the cash desk's.
const char *const kOperacionesMesero[] = {"abrir",     "agregar",   "descuento", "nota",
                                          "precuenta", "trasladar", "mover",     "borrar",
                                          "pagar",     "mostrador"};

} // namespace

Generador::Generador(Modelo &modelo, Bitacora &bitacora, ScriptedPresenter &dialogos,
                     FakePrinters &impresoras, Paso paso, Revision revision)
    : m_modelo(modelo), m_bitacora(bitacora), m_dialogos(dialogos), m_impresoras(impresoras),
      m_paso(std::move(paso)), m_revision(std::move(revision))
{
}

// The indentation sets a detail of the operation apart from the line that announces its step.
QString Generador::anotar(const QString &texto)
{
    m_bitacora.anotar(QStringLiteral("    ") + texto);
    return texto;
}

// Asked of the database at each call instead of being remembered, since other stations may open,
// move or pay accounts between two steps.
QStringList Generador::cuentasAbiertas()
{
    QStringList r;
    for (const clsMesa &m : DAO_Comandas().getMesasPendientes(false)) {
        r << m.Nombre;
    }
    return r;
}

// A code that is not in the model answers the first product, so the model must hold at least one.
const Modelo::Producto &Generador::producto(const QString &codigo) const
{
    for (const Modelo::Producto &p : m_modelo.productos) {
        if (p.codigo == codigo) {
            return p;
        }
    }
    return m_modelo.productos.first();
}

void Generador::usarMesero(Azar &azar)
{
    entrar(azar.uno(m_modelo.meseros).clave);
}

void Generador::usarCajero()
{
    entrar(m_modelo.cajero.clave);
}

// Whatever the first lookup answered is kept for that code, and later calls put the same user back
// in session without asking again. A change made to the user during the run is therefore not seen
// through here.
void Generador::entrar(const QString &clave)
{
    // Each user types the code once, as at a station that keeps its session: the code's check
    // is slow on purpose and would be most of a day's time.
    auto it = m_sesiones.find(clave);
    if (it == m_sesiones.end()) {
        it = m_sesiones.insert(clave, Dao_Pw().getUsuarioClave(clave));
    }
    setUsuarioActual(*it);
}

// Draws from the model's products and pairs each with its entry in the list on sale by code. A
// product that is not on sale is passed over without another draw, so the screen may end with
// fewer lines than cuantos, or none.
void Generador::pedirProductos(Azar &azar, PantallaPedido &pantalla, int cuantos)
{
    const QList<FichaProducto> &enVenta = ProductosVenta();
    for (int i = 0; i < cuantos; ++i) {
        const Modelo::Producto &p = azar.uno(m_modelo.productos);
        const FichaProducto *ficha = nullptr;
        for (const FichaProducto &f : enVenta) {
            if (f.CodigoAB == p.codigo) {
                ficha = &f;
            }
        }
        if (!ficha) {
            continue;
        }
        // Products sold by weight take one of four fractional quantities. The others are one unit
        // three times out of four, and otherwise 2 to 4.
        double cantidad = 1;
        if (p.porPeso) {
            cantidad = azar.uno(QList<double>{0.25, 0.5, 0.75, 1.5});
        } else if (azar.probable(0.25)) {
            cantidad = azar.entre(2, 4);
        }
        QList<clsAcompanamientos> lados;
        for (const auto &grupo : p.grupos) {
            if (azar.probable(0.15)) {
                continue; // the waiter closed the chooser without a choice
            }
            const Modelo::Opcion &o = azar.uno(grupo.second);
            clsAcompanamientos a;
            a.CodigoProducto = p.codigo.toInt();
            a.CodigoAcompanamiento = o.codigo.toInt();
            a.cantidad = o.cantidad;
            a.insumo = o.nombre;
            lados << a;
        }
        const QString nota = azar.probable(0.2) ? azar.uno(kNotas) : QString();
        pantalla.agregar(*ficha, cantidad, nota, lados);
        anotar(
            QStringLiteral("%1 x %2 (%3)%4%5")
                .arg(numero(cantidad), p.nombre, p.codigo,
                     lados.isEmpty() ? QString() : QStringLiteral(" con ") + lados.first().insumo,
                     nota.isEmpty() ? QString() : QStringLiteral(" nota ") + nota));
    }
}

// ---- The day ------------------------------------------------------------------------------

void Generador::periodoCerrado()
{
    // The count of courtesies is not cleared here; aperturaDelDia sets it back to zero.
    m_modelo.facturasDelDia.clear();
    m_modelo.cobros.clear();
}

// A new account on a free table, or a delivery now and then.
void Generador::abrirAlAzar(Azar &azar)
{
    const QStringList abiertas = cuentasAbiertas();
    QString mesa;
    // Eight draws out of ten look for a table and the other two make a delivery.
    if (azar.entre(0, 9) < 8) {
        // Ten tries at most, so a full room cannot hold the loop. If every table drawn was open,
        // mesa stays empty and the turn passes without a step.
        for (int intento = 0; intento < 10 && mesa.isEmpty(); ++intento) {
            const QString t = QString::number(azar.entre(1, 30));
            if (!abiertas.contains(t)) {
                mesa = t;
            }
        }
    } else {
        mesa = QStringLiteral("DOMICILIO");
    }
    if (!mesa.isEmpty()) {
        m_paso(QStringLiteral("Abrir cuenta %1").arg(mesa), true,
               [&] { return abrirCuenta(azar, mesa); });
    }
}

// Called where a screen has shown its data and has not yet written, so that other stations can act
// in between. The mark is set before the call and says that there was a chance to interleave,
// whether or not anything changed; preCuenta reads the account again because of it. Without a
// pause function nothing happens.
void Generador::pausar(const QString &punto)
{
    if (m_pausa) {
        m_huboPausa = true;
        m_pausa(punto);
    }
}

void Generador::aperturaDelDia(Azar &azar)
{
    m_modelo.cortesiasDelDia = 0;
    // The till is counted when the day opens, most days.
    if (azar.probable(0.6)) {
        m_paso(QStringLiteral("Entrega de caja al abrir"), true,
               [&] { return entrega(azar, true); });
    }
    // Some mornings a list is counted before the first sale.
    if (azar.probable(0.15)) {
        m_paso(QStringLiteral("Conteo de inventario al abrir"), true,
               [&] { return conteo(azar, true); });
    }
}

// Builds the table of operations with their relative weights. The functions hold azar by
// reference, so the list must not outlive it. The short names are also keys: operacionAlAzar
// compares them with kOperacionesMesero, and one renamed in a single place drops out of the
// terminals' work without any error.
QList<Generador::OperacionAlAzar> Generador::operaciones(Azar &azar)
{
    return {
        {"abrir", 9, [&] { abrirAlAzar(azar); }},
        {"agregar", 6,
         [&] {
             m_paso(QStringLiteral("Agregar lineas"), true, [&] { return agregarLineas(azar); });
         }},
        {"descuento", 2,
         [&] {
             m_paso(QStringLiteral("Descuento de linea"), true,
                    [&] { return descuentoLinea(azar); });
         }},
        {"nota", 1,
         [&] { m_paso(QStringLiteral("Nota de linea"), true, [&] { return notaLinea(azar); }); }},
        {"precuenta", 4,
         [&] { m_paso(QStringLiteral("Pre-cuenta"), true, [&] { return preCuenta(azar); }); }},
        {"trasladar", 2,
         [&] {
             m_paso(QStringLiteral("Trasladar productos"), true,
                    [&] { return trasladarProductos(azar); });
         }},
        {"mover", 1,
         [&] {
             m_paso(QStringLiteral("Trasladar mesa"), true, [&] { return trasladarMesa(azar); });
         }},
        {"borrar", 2,
         [&] {
             m_paso(QStringLiteral("Borrar lineas enviadas"), true,
                    [&] { return borrarLineas(azar); });
         }},
        {"cortesia", 0.8,
         [&] { m_paso(QStringLiteral("Cortesia"), true, [&] { return cortesia(azar); }); }},
        {"pagar", 10,
         [this, &azar] {
             // The accounts are read when the operation runs, not when the list is built, so one
             // list can serve a whole day.
             const QStringList abiertas = cuentasAbiertas();
             if (!abiertas.isEmpty()) {
                 pagarCuenta(azar, azar.uno(abiertas));
             }
         }},
        {"mostrador", 4,
         [&] {
             m_paso(QStringLiteral("Venta de mostrador"), true,
                    [&] { return ventaMostrador(azar); });
         }},
        {"reversar", 1.2,
         [&] { m_paso(QStringLiteral("Reversar factura"), true, [&] { return reversar(azar); }); }},
        {"entrega", 0.6,
         [&] {
             m_paso(QStringLiteral("Entrega de caja"), true, [&] { return entrega(azar, false); });
         }},
        {"traslado", 0.8,
         [&] {
             m_paso(QStringLiteral("Traslado de efectivo"), true, [&] { return traslado(azar); });
         }},
        {"cuadre", 0.6,
         [&] { m_paso(QStringLiteral("Cuadre de caja"), false, [&] { return cuadreCaja(); }); }},
        {"compra", 1.6,
         [&] {
             m_paso(QStringLiteral("Factura de proveedor"), true, [&] { return compra(azar); });
         }},
        {"gasto", 1, [&] { m_paso(QStringLiteral("Gasto"), true, [&] { return gasto(azar); }); }},
        {"abono", 1,
         [&] {
             m_paso(QStringLiteral("Abono a proveedor"), true,
                    [&] { return abonoProveedor(azar); });
         }},
        {"nota tercero", 0.6,
         [&] {
             m_paso(QStringLiteral("Nota a un tercero"), true, [&] { return notaTercero(azar); });
         }},
        {"pago credito", 0.8,
         [&] {
             m_paso(QStringLiteral("Pago de un credito"), true, [&] { return pagoCredito(azar); });
         }},
        {"reserva", 0.6,
         [&] { m_paso(QStringLiteral("Reserva con abono"), true, [&] { return reserva(azar); }); }},
        {"produccion", 0.8,
         [&] {
             m_paso(QStringLiteral("Registro de produccion"), true,
                    [&] { return produccion(azar); });
         }},
        {"conteo", 0.15,
         [&] {
             // Once the day has sold, only a profile that allows it counts.
             usarCajero();
             // The permission is asked of the user in session, which is why the cashier is entered
             // first. Without it the turn passes with no step.
             if (UsuarioActual().FuncionActiva(
                     QStringLiteral("Registrar Saldo despues de la primera venta"))) {
                 m_paso(QStringLiteral("Conteo de inventario"), true,
                        [&] { return conteo(azar, false); });
             }
         }},
        {"remision", 0.5,
         [&] {
             m_paso(QStringLiteral("Remision de insumos"), true,
                    [&] { return remision(azar, false); });
         }},
        {"recibo", 0.5,
         [&] {
             m_paso(QStringLiteral("Recibo de insumos"), true,
                    [&] { return remision(azar, true); });
         }},
        {"traslado inventario", 0.4,
         [&] {
             m_paso(QStringLiteral("Traslado de inventario"), true,
                    [&] { return trasladoInventario(azar); });
         }},
        {"parcial", 0.4,
         [&] {
             // A partial close needs its setting on and no account open; otherwise the turn drawn
             // is spent without a step.
             if (cfg().cfgCierreParcial && cuentasAbiertas().isEmpty()) {
                 m_paso(QStringLiteral("Cierre parcial"), true, [&] { return cierre(true); });
             }
         }},
    };
}

// The cash desk draws from the whole table, a Mesero from the floor operations, and the remaining
// role from those without payments and counter sales. Weights are kept and their total shrinks:
// the floor operations without payments add up to 27, so opening an account, at 9, comes up one
// time in three; with the two that charge the total is 41.
void Generador::operacionAlAzar(Azar &azar, Rol rol)
{
    QList<OperacionAlAzar> opciones = operaciones(azar);
    if (rol != Rol::Caja) {
        QList<OperacionAlAzar> mesero;
        for (const OperacionAlAzar &o : opciones) {
            for (const char *nombre : kOperacionesMesero) {
                const bool cobra =
                    qstrcmp(nombre, "pagar") == 0 || qstrcmp(nombre, "mostrador") == 0;
                if (qstrcmp(o.nombre, nombre) == 0 && (rol == Rol::Mesero || !cobra)) {
                    mesero << o;
                }
            }
        }
        opciones = mesero;
    }
    unaAlAzar(azar, opciones);
}

void Generador::finDelDia(Azar &azar)
{
    // Every account is paid before the close: the close refuses a day with open accounts.
    for (const QString &mesa : cuentasAbiertas()) {
        // The loop walks the list read at its start, so paying an account does not disturb the
        // iteration. An account opened after that reading would not be among those paid here.
        pagarCuenta(azar, mesa);
    }
    if (azar.probable(0.3)) {
        // The false says that the step does not write; a separate terminal running step by step
        // uses that flag to decide whether to wait for the driver.
        m_paso(QStringLiteral("Cuadre de caja"), false, [&] { return cuadreCaja(); });
    }
    m_paso(QStringLiteral("Cierre final"), true, [&] { return cierre(false); });
}

void Generador::correrDia(Azar &azar, int dia)
{
    Q_UNUSED(dia)
    aperturaDelDia(azar);
    // Built once for the day and reused, since each entry looks up the accounts it works on when
    // it runs.
    const QList<OperacionAlAzar> opciones = operaciones(azar);
    // Between 18 and 45 operations of the day, each drawn by its weight.
    const int cuantas = azar.entre(18, 45);
    for (int i = 0; i < cuantas; ++i) {
        unaAlAzar(azar, opciones);
    }
    finDelDia(azar);
}

// ---- The floor ----------------------------------------------------------------------------

bool Generador::abrirCuenta(Azar &azar, const QString &mesa)
{
    usarMesero(azar);
    PantallaPedido pantalla;
    pantalla.nueva(mesa);
    pedirProductos(azar, pantalla, azar.entre(1, 4));
    GrabacionPedido::Pedido pedido;
    pedido.mesa = mesa;
    pedido.lineas = pantalla.lineas();
    if (mesa == QLatin1String("DOMICILIO")) {
        const Modelo::Tercero &cliente = azar.uno(m_modelo.clientes);
        pedido.idTercero = cliente.id;
        if (azar.probable(0.5)) {
            pedido.medioPago =
                azar.probable(0.5) ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
        }
        anotar(QStringLiteral("domicilio de %1").arg(cliente.nombre));
    } else if (cfg().cfgNumeroPersonasComanda) {
        pedido.personas = qint16(azar.entre(1, 6));
    }
    // The products drawn may all have been off sale. An order with no lines is not sent to be
    // saved, and the step counts as done, not as refused.
    if (pedido.lineas.isEmpty()) {
        return true;
    }
    pausar(QStringLiteral("pedido-en-pantalla"));
    const QString guardada = GrabacionPedido::Grabar(pedido, pantalla.acompanamientos());
    anotar(QStringLiteral("guardada en %1")
               .arg(guardada.isEmpty() ? QStringLiteral("(nada)") : guardada));
    // An empty name means that nothing was saved, which the step reports as a failure.
    return !guardada.isEmpty();
}

bool Generador::agregarLineas(Azar &azar)
{
    const QStringList abiertas = cuentasAbiertas();
    if (abiertas.isEmpty()) {
        return true;
    }
    const QString mesa = azar.uno(abiertas);
    usarMesero(azar);
    PantallaPedido pantalla;
    // The screen shows the account before new lines are added: they go onto the account loaded.
    const QList<qint32> cargadas = GrabacionPedido::lineasCargadas(pantalla.cargar(mesa));
    // The ids of the account's lines were taken just above, before the screen is started over for
    // the new ones. The order then carries the two apart: lineas has what is being added and
    // cargadas what the operator had seen.
    pantalla.nueva(mesa);
    pedirProductos(azar, pantalla, azar.entre(1, 3));
    GrabacionPedido::Pedido pedido;
    pedido.mesa = mesa;
    pedido.lineas = pantalla.lineas();
    pedido.cargadas = cargadas;
    pausar(QStringLiteral("pedido-en-pantalla"));
    const QString guardada = GrabacionPedido::Grabar(pedido, pantalla.acompanamientos());
    anotar(QStringLiteral("cuenta %1").arg(mesa));
    // The lines must have gone onto the same account that was picked; a save under another name,
    // or none, fails the step.
    return guardada == mesa;
}

bool Generador::descuentoLinea(Azar &azar)
{
    const QStringList abiertas = cuentasAbiertas();
    if (abiertas.isEmpty()) {
        return true;
    }
    const QString mesa = azar.uno(abiertas);
    usarCajero();
    PantallaPedido pantalla;
    const CuentaFactura cuenta = pantalla.cargar(mesa);
    if (cuenta.lineas.isEmpty()) {
        return true;
    }
    const int i = azar.entre(0, int(cuenta.lineas.size()) - 1);
    const LineaComanda &l = cuenta.lineas.at(i);
    const double valorLinea = l.valor.aDouble();
    // The discount dialog answers a percentage or a value.
    double porcentaje = 0;
    double valor = 0;
    // One of the two answers stays at zero, as the dialog gives either a percentage or a value.
    if (azar.probable(0.5)) {
        porcentaje = azar.uno(QList<double>{5, 10, 15, 50});
    } else {
        // A discount by value is a multiple of 100 between 500 and 5000, cut to the line's own
        // value: on a line of 3000, a draw of 4200 becomes 3000.
        valor = std::min(valorLinea, azar.montoEntre(500, 5000, 100));
    }
    const std::optional<double> descuento =
        DescuentosPedido::descuentoLinea(valorLinea, porcentaje, valor);
    anotar(QStringLiteral("cuenta %1 linea %2 (%3, %4) descuento %5% o %6")
               .arg(mesa)
               .arg(l.id)
               .arg(l.NombreProducto, numero(valorLinea), numero(porcentaje), numero(valor)));
    // No discount comes back for an answer that does not yield one; the step then ends well with
    // nothing written.
    if (!descuento) {
        return true;
    }
    const qint32 id = l.id;
    pausar(QStringLiteral("descuento-en-pantalla"));
    return DAO_Comandas().setDescuentoComanda(id, *descuento);
}

bool Generador::notaLinea(Azar &azar)
{
    const QStringList abiertas = cuentasAbiertas();
    if (abiertas.isEmpty()) {
        return true;
    }
    const QString mesa = azar.uno(abiertas);
    PantallaPedido pantalla;
    const CuentaFactura cuenta = pantalla.cargar(mesa);
    if (cuenta.lineas.isEmpty()) {
        return true;
    }
    const LineaComanda &l = cuenta.lineas.at(azar.entre(0, int(cuenta.lineas.size()) - 1));
    const QString nota = azar.uno(kNotas) + QStringLiteral("\r\n");
    const qint32 id = l.id;
    // The note carries a line break at its end, which is trimmed here to keep the log entry on one
    // line.
    anotar(QStringLiteral("cuenta %1 linea %2 nota %3").arg(mesa).arg(id).arg(nota.trimmed()));
    pausar(QStringLiteral("nota-en-pantalla"));
    return DAO_Comandas().setDetalleComanda(id, nota);
}

// Prints the pre-bill of an open account and compares the total on the paper with the amount
// worked out as the payment panel's. A pre-bill that was not printed fails the step, while a
// difference in the amounts goes to m_revision as a finding and the step still returns true.
bool Generador::preCuenta(Azar &azar)
{
    const QStringList abiertas = cuentasAbiertas();
    if (abiertas.isEmpty()) {
        return true;
    }
    const QString mesa = azar.uno(abiertas);
    usarCajero();
    PantallaPedido pantalla;
    pantalla.cargar(mesa);
    if (azar.probable(0.3)) {
        pantalla.setPorcentajeDescuento(azar.uno(QList<double>{5, 10, 20}));
    }
    // Worked out before the pause, as the operator saw it; these totals serve for the comparison
    // when nobody could act in between.
    const TotalesCuenta t = pantalla.totales();
    ImpresionPreCuenta::Datos datos;
    datos.mesa = mesa;
    datos.porcentajeDescuento = pantalla.porcentajeDescuento();
    // Type 2 accounts, and every account when the setting that asks about the tip is off, print
    // with it. In the remaining case a draw stands for the operator's answer, and that draw is
    // taken only then.
    datos.conPropina =
        Utilidades::TipoCuenta(mesa) == 2 || !cfg().cfgPropinaAntesImprimir || azar.probable(0.5);
    datos.cupones = pantalla.grilla().CuponesGroupon();
    const QString impresora = cfg().cfgImprimirFacturaEn;
    pausar(QStringLiteral("precuenta-en-pantalla"));
    // Counted just before printing, so that the documents read afterwards are those added since
    // and not an earlier pre-bill from the same printer.
    const qsizetype antes = m_impresoras.documentCount(impresora);
    QString error;
    const imprimir::EstadoDocumento estado = ImpresionPreCuenta::Imprimir(datos, {}, &error);
    anotar(QStringLiteral("cuenta %1 descuento %2% con propina %3: %4")
               .arg(mesa, numero(pantalla.porcentajeDescuento()))
               .arg(datos.conPropina)
               .arg(estado == imprimir::EstadoDocumento::NoImpreso ? error
                                                                   : QStringLiteral("impresa")));
    const QString aviso = ImpresionPreCuenta::avisoNoImpresa(mesa, estado, error);
    if (!aviso.isEmpty()) {
        // The order screen tells its operator why, as a box.
        ModuleMsg::MensajeError(aviso);
        return false;
    }
    // What the pre-bill prints as its total against what the payment panel would ask.
    const QStringList documentos = m_impresoras.documentsSince(impresora, antes);
    if (documentos.isEmpty()) {
        return false;
    }
    bool soloSubtotal = false;
    const std::optional<double> impreso = totalImpreso(documentos.last(), &soloSubtotal);
    // Asking for the tip is not enough: the account must also be of a kind that carries one.
    const bool propina =
        datos.conPropina && (ReglasCuenta::llevaPropina(mesa) || Utilidades::TipoCuenta(mesa) == 2);
    // Another station may have changed the account while the screen showed it: the panel is
    // what it would ask of the account as it is now.
    TotalesCuenta ahora = t;
    // The discount chosen on the first screen is carried over to the fresh one, since it was set
    // there and not on the account; without it the two totals would differ by the discount.
    if (huboPausa()) {
        PantallaPedido fresca;
        fresca.cargar(mesa);
        fresca.setPorcentajeDescuento(pantalla.porcentajeDescuento());
        ahora = fresca.totales();
    }
    // The tip is added only when the paper shows a real total. For an account of 50000 with a tip
    // of 5000, a TOTAL is compared with 55000 and a lone SUB TOTAL with 50000.
    const double panel =
        (ahora.valorCuenta + (propina && !soloSubtotal ? ahora.valorPropina : Dinero())).aDouble();
    const double unidad = cfg().cfgFacturacionDecimales ? 0.01 : 1;
    // Amounts agree when they are less than half of the smallest printed unit apart: 0.5 without
    // decimals, 0.005 with them. The small addition absorbs floating-point error at the limit. A
    // document with no amount found counts as different.
    const bool igual = impreso && std::abs(*impreso - panel) < unidad / 2 + 1e-9;
    m_revision(QStringLiteral("precuenta-panel"), igual,
               QStringLiteral("la pre-cuenta de %1 imprime %2 %3, el panel pediria %4 (cuenta %5 "
                              "+ propina %6)")
                   .arg(mesa, soloSubtotal ? QStringLiteral("SUB TOTAL") : QStringLiteral("TOTAL"),
                        impreso ? numero(*impreso) : QStringLiteral("(nada)"), numero(panel),
                        numero(ahora.valorCuenta.aDouble()),
                        numero(propina ? ahora.valorPropina.aDouble() : 0)));
    return true;
}

bool Generador::trasladarProductos(Azar &azar)
{
    const QStringList abiertas = cuentasAbiertas();
    if (abiertas.isEmpty()) {
        return true;
    }
    const QString origen = azar.uno(abiertas);
    PantallaPedido pantalla;
    const CuentaFactura cuenta = pantalla.cargar(origen);
    if (cuenta.lineas.isEmpty()) {
        return true;
    }
    const LineaComanda &l = cuenta.lineas.at(azar.entre(0, int(cuenta.lineas.size()) - 1));
    // The sign is dropped and the fraction cut: 2.5 leaves 2 units to move, and 0.75 leaves none,
    // which ends the step without a move.
    const double unidades = std::floor(std::abs(l.cantidad));
    if (unidades < 1) {
        return true; // the screen moves whole units only
    }
    QString destino;
    // Half of the time, when there is more than one account, the destination is one already open;
    // otherwise any table from 1 to 30, which may be open too. Drawing the origin itself, or an
    // account that is not of type 1, ends the step with nothing moved.
    if (abiertas.size() > 1 && azar.probable(0.5)) {
        destino = azar.uno(abiertas);
    } else {
        destino = QString::number(azar.entre(1, 30));
    }
    if (destino == origen || Utilidades::TipoCuenta(destino) != 1) {
        return true;
    }
    double cantidad = unidades;
    // A line of one unit moves whole and takes no draw. Others move from 1 up to their whole
    // units: a line of 3 may leave 1 or 2 behind, or go entirely.
    if (std::abs(l.cantidad) != 1) {
        cantidad = azar.entre(1, int(unidades));
    }
    const qint32 id = l.id;
    anotar(QStringLiteral("linea %1 (%2 x %3) de %4 a %5: %6")
               .arg(id)
               .arg(numero(l.cantidad), l.NombreProducto, origen, destino, numero(cantidad)));
    usarCajero();
    pausar(QStringLiteral("traslado-en-pantalla"));
    return DAO_Comandas().TrasladarProducto(id, destino, cantidad);
}

bool Generador::trasladarMesa(Azar &azar)
{
    const QStringList abiertas = cuentasAbiertas();
    // Only accounts of type 1 are candidates to move, so a delivery is left where it is. The
    // destination is drawn from all thirty tables and may be occupied; the log then says so.
    QStringList mesas;
    for (const QString &m : abiertas) {
        if (Utilidades::TipoCuenta(m) == 1) {
            mesas << m;
        }
    }
    if (mesas.isEmpty()) {
        return true;
    }
    const QString origen = azar.uno(mesas);
    const QString destino = QString::number(azar.entre(1, 30));
    if (destino == origen) {
        return true;
    }
    anotar(QStringLiteral("mesa %1 a %2%3")
               .arg(origen, destino,
                    abiertas.contains(destino) ? QStringLiteral(" (abierta)") : QString()));
    usarCajero();
    // The account as the order screen shows it before the operator picks the destination.
    PantallaPedido pantalla;
    const QList<qint32> cargadas = GrabacionPedido::lineasCargadas(pantalla.cargar(origen));
    pausar(QStringLiteral("traslado-en-pantalla"));
    // The ids read before the pause go with the request, so it states which lines the operator had
    // in view when choosing the destination.
    return DAO_Comandas().TransladarMesa(origen, destino, cargadas);
}

bool Generador::borrarLineas(Azar &azar)
{
    const QStringList abiertas = cuentasAbiertas();
    if (abiertas.isEmpty()) {
        return true;
    }
    const QString mesa = azar.uno(abiertas);
    PantallaPedido pantalla;
    const CuentaFactura cuenta = pantalla.cargar(mesa);
    if (cuenta.lineas.isEmpty()) {
        return true;
    }
    QList<CorreccionComandas::LineaMarcada> marcadas;
    const int cuantas = azar.entre(1, std::min<int>(2, int(cuenta.lineas.size())));
    QSet<qint32> vistas;
    for (int k = 0; k < cuantas; ++k) {
        const LineaComanda &l = cuenta.lineas.at(azar.entre(0, int(cuenta.lineas.size()) - 1));
        // The same line can be drawn twice; it is marked once, so a request for two lines may end
        // up deleting one.
        if (vistas.contains(l.id)) {
            continue;
        }
        vistas.insert(l.id);
        marcadas << CorreccionComandas::LineaMarcada{l.id, mesa, l.NombreProducto};
        anotar(QStringLiteral("cuenta %1 linea %2 %3").arg(mesa).arg(l.id).arg(l.NombreProducto));
    }
    usarCajero();
    // The screen that deletes hands in the printing engine's cancellation tickets.
    const CorreccionComandas::ImpresionAnulaciones anular = [](const QString &cuenta,
                                                               const QString &) {
        // The engine is declared before the paper obtained from it, so it is destroyed after it,
        // and both last for the whole cancellation. The answer is whether the ticket call gave a
        // result, not what the result holds.
        imprimir impresion;
        const std::unique_ptr<PapelComandas> papel = impresion.papelComandas();
        return RondaComandas(*papel).EliminaComandaFactura(cuenta, 0).has_value();
    };
    pausar(QStringLiteral("borrado-en-pantalla"));
    const CorreccionComandas::Resultado r = CorreccionComandas().EliminarMarcados(
        marcadas, QStringLiteral("CLIENTE CAMBIO PEDIDO"), anular);
    // What the correction screen tells its operator of the lines it could not delete.
    CorreccionComandas::avisarNoEliminadas(r);
    // Both lists must be empty: a line that stayed, or an account left without its cancellation
    // ticket, makes the step a refused one.
    return r.noEliminadas.isEmpty() && r.cuentasSinVale.isEmpty();
}

bool Generador::cortesia(Azar &azar)
{
    const QStringList abiertas = cuentasAbiertas();
    if (abiertas.isEmpty()) {
        return true;
    }
    QString mesa = azar.uno(abiertas);
    usarCajero();
    const QStringList conceptos = cfg().cfgConceptosCortesias;
    const QString concepto = conceptos.isEmpty() ? QStringLiteral("CORTESIA") : azar.uno(conceptos);
    QList<clsAcompanamientos> adicionales;
    // The name is copied before mesa is handed to the courtesy, and the log entry uses the copy.
    const QString antes = mesa;
    pausar(QStringLiteral("cortesia-en-pantalla"));
    const qint32 numero = GrabacionPago::Cortesia(mesa, concepto, {}, adicionales, 0, 0);
    anotar(QStringLiteral("cuenta %1 %2: numero %3").arg(antes, concepto).arg(numero));
    // A number of zero or less means that no courtesy was recorded. The day's count goes up after
    // this check, so it holds the successful ones alone.
    if (numero <= 0) {
        return false;
    }
    ++m_modelo.cortesiasDelDia;
    return true;
}
