/*
 * Builds the menu strip as a list of captions, added in the order they are to appear. Views 2 and
 * 3 take one branch; the other splits into an account with value, an account without value and no
 * account at all. The options added after both branches do not depend on the view or the account.
 * Everything goes through agregar, so a caption reached by two paths keeps its first place and
 * appears once.
 */
#include "MenuPedido.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "data/clsUsuario.h"

namespace MenuPedido {

namespace {

// Either of the two rights is enough. The result does not tell which one the user holds, so
// "Corregir" on the menu says nothing about which lines may be deleted.
bool puedeEliminar(const clsUsuario &u)
{
    return u.FuncionActiva(QStringLiteral("Eliminar Comandas Despachadas")) ||
           u.FuncionActiva(QStringLiteral("Eliminar Comandas No Despachadas"));
}

void agregar(QStringList &lista, const QString &opcion)
{
    if (!lista.contains(opcion)) {
        lista.append(opcion);
    }
}

} // namespace

QStringList Opciones(int vista, const QString &mesaActual, Dinero valorCuenta,
                     const QString &meseroMesa, const clsUsuario &u)
{
    const Configuracion &c = cfg();
    QStringList o;
    // Any number other than 2 and 3 lands here, not just 1.
    if (vista != 2 && vista != 3) {
        // The value must be strictly above zero: an open account at exactly zero gets "Grabar"
        // from the next branch and none of the account options.
        if (!mesaActual.isEmpty() && valorCuenta > Dinero()) {
            // Only loading and moving products depend on being the account's waiter or on the
            // open-registration setting. Printing, discount and payment below hang on rights
            // alone, so a cashier who does not serve the table can still be offered "Pagar".
            if (u.Nombre() == meseroMesa || c.cfgRegistroDeComandasAbierto) {
                agregar(o, QStringLiteral("Cargar Productos"));
                agregar(o, QStringLiteral("Trasladar toda la mesa"));
                agregar(o, QStringLiteral("Trasladar productos"));
            }
            if (u.FuncionActiva(QStringLiteral("Imprimir Pre-Cuenta"))) {
                agregar(o, QStringLiteral("Imprimir Cuenta"));
            }
            if (u.FuncionActiva(QStringLiteral("Registrar Descuento"))) {
                agregar(o, QStringLiteral("Descuento"));
            }
            if (u.FuncionActiva(QStringLiteral("Cerrar Cuentas"))) {
                agregar(o, QStringLiteral("Pagar"));
            }
        } else if (!mesaActual.isEmpty()) {
            agregar(o, QStringLiteral("Grabar"));
        } else {
            if (u.FuncionActiva(QStringLiteral("Registrar Domicilios"))) {
                agregar(o, QStringLiteral("Domicilios"));
            }
            if (u.FuncionActiva(QStringLiteral("Cerrar Cuentas"))) {
                agregar(o, QStringLiteral("Mostrador"));
            }
            if (puedeEliminar(u)) {
                agregar(o, QStringLiteral("Corregir"));
            }
            if (u.FuncionActiva(QStringLiteral("Abrir Cajon Monedero"))) {
                agregar(o, QStringLiteral("Monedero"));
            }
            if (u.EntidadActiva(QStringLiteral("Reservas"))) {
                agregar(o, QStringLiteral("Reservas"));
            }
            agregar(o, QStringLiteral("Pendientes"));
        }
    } else {
        const bool mostrador = ClaseCuenta::esMostradorNuevo(mesaActual);
        if (!c.cfgPreferenciasAutomaticas) {
            agregar(o, QStringLiteral("Preferencias"));
        }
        // An account that is not a new counter sale can only be saved here; a counter sale gets
        // discount, payment, correction and cash drawer instead, each by its right.
        if (!mostrador) {
            agregar(o, QStringLiteral("Grabar"));
        } else {
            if (u.FuncionActiva(QStringLiteral("Registrar Descuento"))) {
                agregar(o, QStringLiteral("Descuento"));
            }
            if (u.FuncionActiva(QStringLiteral("Cerrar Cuentas"))) {
                agregar(o, QStringLiteral("Pagar"));
            }
            if (puedeEliminar(u)) {
                agregar(o, QStringLiteral("Corregir"));
            }
            if (u.FuncionActiva(QStringLiteral("Abrir Cajon Monedero"))) {
                agregar(o, QStringLiteral("Monedero"));
            }
        }
        // For a counter sale "Corregir" was already added above and agregar ignores this second
        // call. For the other accounts this is where code entry gets it, after "Grabar".
        if (vista == 3 && puedeEliminar(u)) {
            agregar(o, QStringLiteral("Corregir"));
        }
    }
    if (u.FuncionActiva(QStringLiteral("Cerrar Cuentas"))) {
        agregar(o, QStringLiteral("Ultima factura"));
    }
    if (u.FuncionActiva(QStringLiteral("Consultar Facturas"))) {
        agregar(o, QStringLiteral("Lista facturas"));
    }
    agregar(o, QStringLiteral("Reiniciar"));
    agregar(o, QStringLiteral("Salir"));
    return o;
}

} // namespace MenuPedido
