/*
 * Decides which options a user sees in the menu and turns a pressed caption into an open window.
 * Captions are the keys throughout: ConstruirMenu weighs the user's rights and the configuration
 * and fills a main column plus two levels of submenus, each submenu stored under the caption that
 * leads to it. llenarColumna puts one such list on a button matrix, and abrirOpcion looks the
 * pressed caption up in a fixed table and shows its screen. Screens come from the factories held
 * in Enlaces, so these must be registered before the first press. One window per screen is
 * remembered for the whole process.
 */
#include "MenuOpciones.h"

#include "ImagenesMenu.h"

#include "catalogue/DAO_Productos.h"
#include "controls/MatrizBotones.h"
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/clsUsuario.h"

#include <QPointer>
#include <QWidget>

#include <initializer_list>

namespace {

using Pantalla = MenuOpciones::Pantalla;
using Opcion = MenuOpciones::Opcion;

// Shared by the dispatch table, the menu and the checks in abrirOpcion, which compare captions by
// their text. A caption spelled differently in one of these places would slip past its check.
const QString kVender = QStringLiteral("Vender");
const QString kRegistrarSaldo = QStringLiteral("Registrar Saldo");
// The name of a right, not a caption. ConstruirMenu asks for the same right with its own literal,
// so both texts have to change together.
const QString kSaldoDespuesDeVenta = QStringLiteral("Registrar Saldo despues de la primera venta");

// The level says which map of submenus the caption is a key of: 1 for m_subMenus, 2 for
// m_subMenus2. The screen is only a filler, since abrirOpcion returns before reading it for
// anything but a Pantalla option.
Opcion grupo(int nivel)
{
    return {Opcion::Tipo::SubMenu, nivel, Pantalla::FrmPedido};
}
// Level 0 because a screen opens no further column.
Opcion pantalla(Pantalla p)
{
    return {Opcion::Tipo::Pantalla, 0, p};
}

// Every caption of the menu and what pressing it does: the one place where captions meet
// screens. Captions are written exactly as the menu shows them, misspellings included.
const QHash<QString, Opcion> &opciones()
{
    // Built at the first call and constant afterwards. The lookup is exact, accents included:
    // "Configuracion" is the first-level group and "Configuración Ventas" a second-level one. Each
    // caption may stand here once, because a repeated key would leave just one of its entries. A
    // caption added to ConstruirMenu needs its row here too, or pressing it finds no screen.
    static const QHash<QString, Opcion> tabla = {
        // Main column
        {kVender, pantalla(Pantalla::FrmPedido)},
        {QStringLiteral("Comprar"), pantalla(Pantalla::DialogCyG)},
        {QStringLiteral("Gastos"), pantalla(Pantalla::FrmCyG)},
        {QStringLiteral("Caja"), grupo(1)},
        {QStringLiteral("Bodega"), grupo(1)},
        {QStringLiteral("Creditos"), grupo(1)},
        {QStringLiteral("Estadisticas"), grupo(1)},
        {QStringLiteral("Contabilidad"), pantalla(Pantalla::FrmRMes)},
        {QStringLiteral("Mi Asistencia"), pantalla(Pantalla::DialogAsistIndividual)},
        {QStringLiteral("Configuracion"), grupo(1)},
        {QStringLiteral("Salir"), {Opcion::Tipo::Salir, 0, Pantalla::FrmPedido}},
        // "Caja"
        {QStringLiteral("Movimiento de Caja"), pantalla(Pantalla::frmCaja)},
        {QStringLiteral("Traslado de Efectivo"), pantalla(Pantalla::frmEntregaEfectivo)},
        // "Bodega"
        {QStringLiteral("Productos"), pantalla(Pantalla::dlgProductos)},
        {kRegistrarSaldo, pantalla(Pantalla::FrmIInv)},
        {QStringLiteral("Remisiones"), pantalla(Pantalla::frmRemision)},
        {QStringLiteral("Trasladar Productos"), pantalla(Pantalla::FrmMInventarios)},
        {QStringLiteral("Registrar Produccion"), pantalla(Pantalla::DialogProduccion)},
        // "Creditos"
        {QStringLiteral("Lista de Creditos"), pantalla(Pantalla::frmCCxPg)},
        {QStringLiteral("Ventas a Credito"), pantalla(Pantalla::frmCreditos)},
        {QStringLiteral("Compras a Credito"), pantalla(Pantalla::DialogCxPProveedores)},
        {QStringLiteral("Historico Cuentas Cerradas"), pantalla(Pantalla::dlgHistoricoCxPg)},
        // "Estadisticas"
        {QStringLiteral("Estadistica de Ventas"), grupo(2)},
        {QStringLiteral("Estadistica de Inventarios"), grupo(2)},
        {QStringLiteral("Auditoria"), pantalla(Pantalla::FrmCorrecciones)},
        // "Configuracion"
        {QStringLiteral("Configuracion General"), pantalla(Pantalla::DialogConfiguracion)},
        {QStringLiteral("Configuración Ventas"), grupo(2)},
        {QStringLiteral("Opciones de Bodega"), pantalla(Pantalla::frmOpcionesBodega)},
        {QStringLiteral("Usuarios"), pantalla(Pantalla::FrmAcceso)},
        {QStringLiteral("Configurar Accesos"), pantalla(Pantalla::frmConfigAccesos)},
        {QStringLiteral("Información proveedores"), pantalla(Pantalla::FrmInfoProveedores)},
        {QStringLiteral("Información Clientes"), pantalla(Pantalla::FrmInfoClientes)},
        {QStringLiteral("Cambio de Contraseña"), pantalla(Pantalla::FrmClave)},
        // "Estadistica de Ventas"
        {QStringLiteral("Comprobante de caja"), pantalla(Pantalla::FrmRVentas)},
        {QStringLiteral("Tiempos de Servicio"), pantalla(Pantalla::frmTiemposServicio)},
        {QStringLiteral("Rendimiento Estilista"), pantalla(Pantalla::dlgRendimientoEstilista)},
        {QStringLiteral("Rendimiento Mesero"), pantalla(Pantalla::DialogRendimientoMeseros)},
        {QStringLiteral("Ventas"), pantalla(Pantalla::FrmEVentas)},
        {QStringLiteral("Movimiento Mensual"), pantalla(Pantalla::DialogUnidadesVendidas)},
        {QStringLiteral("Cortesias"), pantalla(Pantalla::DialogCortesias)},
        {QStringLiteral("Costo de Venta"), pantalla(Pantalla::DialogCostosyUtilidades)},
        {QStringLiteral("Historico de Facturas"), pantalla(Pantalla::DialogHistoricoFacturas)},
        {QStringLiteral("Relacion de Facturas"), pantalla(Pantalla::FrmNumero)},
        {QStringLiteral("Relacion para exportación"), pantalla(Pantalla::frmExportacionVentas)},
        // "Estadistica de Inventarios"
        {QStringLiteral("Compras"), pantalla(Pantalla::FrmCCyGG)},
        {QStringLiteral("Inconsistencias de Inventario"),
         pantalla(Pantalla::frmFaltantesSobrantes)},
        {QStringLiteral("Consultar Saldo"), pantalla(Pantalla::FrmVerInvt)},
        {QStringLiteral("Moviemiento inventario"), pantalla(Pantalla::DialogDtllMovInsumo)},
        {QStringLiteral("Lista de Remisiones"), pantalla(Pantalla::frmRemisiones)},
        {QStringLiteral("Consultar Costos"), pantalla(Pantalla::dlgCostoEstimado)},
        {QStringLiteral("Kardex"), pantalla(Pantalla::DialogKardex)},
        {QStringLiteral("Relación Insumo - Proveedor"), pantalla(Pantalla::frmComprasProveedor)},
        // No column of the menu shows it: the remission history is reached by this caption alone.
        {QStringLiteral("Consultar Remisiones"), pantalla(Pantalla::frmHistoricoRemisiones)},
        // "Configuración Ventas"
        {QStringLiteral("Mapa de Mesas"), pantalla(Pantalla::DialogConfigMesas)},
        {QStringLiteral("Congifurar Bascula"), pantalla(Pantalla::frmConfigBascula)},
        {QStringLiteral("Bonos de Fidelización"), pantalla(Pantalla::frmPromociones)},
        {QStringLiteral("Estructura de la factura"), pantalla(Pantalla::frmEstructuraFactura)},
        {QStringLiteral("Impresoras"), pantalla(Pantalla::frmImpresoras)},
        {QStringLiteral("Configurar Descuentos"), pantalla(Pantalla::frmConfiguracionDescuentos)},
        {QStringLiteral("Configurar Cierre de Caja"), pantalla(Pantalla::frmConfigCierreCaja)},
        {QStringLiteral("Opciones de Comanda"), pantalla(Pantalla::frmManejoComandas)},
        // Known to the dispatch though no column offers them.
        {QStringLiteral("Registro y Modificacion de Egresos"), pantalla(Pantalla::DialogEgresos)},
        {QStringLiteral("Abono Pre-Pago"), pantalla(Pantalla::frmRPrePago)},
        {QStringLiteral("Consultar Cuenta Personal"), pantalla(Pantalla::dlgCuentaPersonal)},
        {QStringLiteral("Metas"), pantalla(Pantalla::FrmAsigMetas)},
        {QStringLiteral("Registrar Cuenta"), pantalla(Pantalla::FrmRCxP)},
    };
    return tabla;
}

// The screens of the process, one each; a closed screen is gone and the next press creates it.
QHash<Pantalla, QPointer<QWidget>> &abiertas()
{
    // A QPointer turns null by itself when its widget is destroyed, so a closed screen leaves an
    // empty slot behind and not a dangling pointer.
    static QHash<Pantalla, QPointer<QWidget>> pantallas;
    return pantallas;
}

// The rights of one user, as the tables of the menu ask them.
class Derechos {
public:
    // Keeps a reference and no copy, so the user must outlive this object. ConstruirMenu meets
    // that by using it as a local for the length of one call.
    explicit Derechos(const clsUsuario &u) : m_usuario(u) {}
    // True as soon as one of the names is active, so a list reads as "or"; an empty list gives
    // false.
    bool entidad(std::initializer_list<const char *> nombres) const
    {
        for (const char *n : nombres) {
            if (m_usuario.EntidadActiva(QString::fromUtf8(n))) {
                return true;
            }
        }
        return false;
    }
    // The same "or" over the functions of the user, a separate set of names from the entities
    // above: a name has to be asked through the method of its own kind.
    bool funcion(std::initializer_list<const char *> nombres) const
    {
        for (const char *n : nombres) {
            if (m_usuario.FuncionActiva(QString::fromUtf8(n))) {
                return true;
            }
        }
        return false;
    }

private:
    const clsUsuario &m_usuario;
};

// Entries are appended, so the order of the calls is the order on the screen. Both captions and
// pictures are given even when the condition fails; the entry is then simply left out.
void agregar(MenuOpciones::Menu &menu, bool condicion, const QString &caption, int imagen)
{
    if (condicion) {
        menu.append({caption, imagen});
    }
}

// The sales of the working day so far.
double ventasDelDia()
{
    // Asked afresh at each call. The answer while the menu is built and the answer at a later
    // press can therefore differ, which is why both places ask.
    return DAO_Comandas().totalVentas(QString());
}

} // namespace

MenuOpciones::Enlaces &MenuOpciones::Enlaces::actuales()
{
    // One object for the process, returned by reference. Factories have to be registered through
    // this reference; changes to a copy would not reach abrirOpcion.
    static Enlaces enlaces;
    return enlaces;
}

MenuOpciones::Opcion MenuOpciones::opcion(const QString &caption)
{
    // An unknown caption is no error here: value() returns a default-constructed Opcion and adds
    // nothing to the table.
    return opciones().value(caption);
}

void MenuOpciones::ConstruirMenu(const clsUsuario &usuario)
{
    // Everything is emptied first, so that a second login does not inherit columns the previous
    // user was entitled to and this one is not.
    m_menuPrincipal.clear();
    m_subMenus.clear();
    m_subMenus2.clear();
    const Derechos d(usuario);

    agregar(m_menuPrincipal, d.entidad({"Comandas", "Domicilios"}), kVender, 20);
    agregar(m_menuPrincipal, d.entidad({"Compras y Gastos"}), QStringLiteral("Comprar"), 6);
    // Any of the three rights brings both "Gastos" and the "Caja" group; the entries inside the
    // group then ask for their own right.
    const bool caja = d.entidad({"Caja", "Egresos", "Entrega Efectivo"});
    agregar(m_menuPrincipal, caja, QStringLiteral("Gastos"), 18);
    if (caja) {
        m_menuPrincipal.append({QStringLiteral("Caja"), 4});
        Menu m;
        agregar(m, d.entidad({"Caja"}), QStringLiteral("Movimiento de Caja"), 4);
        agregar(m, d.entidad({"Entrega Efectivo"}), QStringLiteral("Traslado de Efectivo"), 4);
        m_subMenus.insert(QStringLiteral("Caja"), m);
    }
    if (d.entidad({"Inventarios", "Productos", "Recetas"})) {
        m_menuPrincipal.append({QStringLiteral("Bodega"), 23});
        Menu m;
        agregar(m, d.entidad({"Productos"}), QStringLiteral("Productos"), 23);
        // The balance entry has two conditions. With the first right alone it is offered only
        // while the day has no sales: a total of 0 shows it, a total of 20000 hides it. With the
        // second right as well the total does not matter and is not even queried.
        bool saldo = d.funcion({"Registrar Saldo Insumos"});
        if (saldo && !d.funcion({"Registrar Saldo despues de la primera venta"})) {
            saldo = ventasDelDia() == 0;
        }
        agregar(m, saldo, kRegistrarSaldo, 23);
        agregar(m, d.funcion({"Registrar Remisiones"}), QStringLiteral("Remisiones"), 23);
        agregar(m, d.funcion({"Trasladar Productos Insumos"}),
                QStringLiteral("Trasladar Productos"), 23);
        agregar(m, d.funcion({"Registrar Produccion"}), QStringLiteral("Registrar Produccion"), 23);
        m_subMenus.insert(QStringLiteral("Bodega"), m);
    }
    if (d.entidad({"Cuentas por Pagar"})) {
        m_menuPrincipal.append({QStringLiteral("Creditos"), 7});
        // One right governs three entries of this group. The list of credits needs no more than
        // the right to the group itself, so this column has at least one entry.
        const bool consultar = d.funcion({"Consultar Cuentas por Pagar"});
        Menu m{{QStringLiteral("Lista de Creditos"), 12}};
        agregar(m, consultar, QStringLiteral("Ventas a Credito"), 7);
        agregar(m, consultar, QStringLiteral("Compras a Credito"), 7);
        agregar(m, consultar, QStringLiteral("Historico Cuentas Cerradas"), 7);
        m_subMenus.insert(QStringLiteral("Creditos"), m);
    }
    if (d.entidad({"Estadisticas"})) {
        m_menuPrincipal.append({QStringLiteral("Estadisticas"), 10});
        Menu m;
        // These are exactly the rights that the entries of the "ventas" column below ask for, so
        // the caption never leads to an empty column. A new entry there with another right has to
        // add that right here as well.
        agregar(m,
                d.funcion({"Resumen de Ventas", "Rendimiento Mesero", "Ventas por medio de Pago",
                           "Movimiento Mensual Productos Cantidad",
                           "Movimiento Mensual Productos Valor", "Cortesias", "Costo de Venta",
                           "Historico de Facturas"}),
                QStringLiteral("Estadistica de Ventas"), 10);
        agregar(m,
                d.funcion({"Consultar Inconsistencias", "Consultar Movimiento", "Consultar Consumo",
                           "Consultar Costos", "Consultar Kardex"}) ||
                    d.entidad({"Saldos", "Compras y Gastos"}),
                QStringLiteral("Estadistica de Inventarios"), 23);
        agregar(m, d.entidad({"Correcciones"}), QStringLiteral("Auditoria"), 10);
        m_subMenus.insert(QStringLiteral("Estadisticas"), m);

        // The second-level columns are filled and stored even when the caption that leads to them
        // was left out above; without that caption in the first level they are just not reached
        // from it.
        Menu ventas;
        const bool resumen = d.funcion({"Resumen de Ventas"});
        const bool historico = d.funcion({"Historico de Facturas"});
        agregar(ventas, resumen, QStringLiteral("Comprobante de caja"), 10);
        agregar(ventas, resumen, QStringLiteral("Tiempos de Servicio"), 10);
        // One right, two captions: mode 3 shows "Rendimiento Estilista" and other modes
        // "Rendimiento Mesero". The choice also decides the screen, as the dispatch table gives
        // each caption its own.
        agregar(ventas, d.funcion({"Rendimiento Mesero"}),
                cfg().cfgModoFuncionamiento == 3 ? QStringLiteral("Rendimiento Estilista")
                                                 : QStringLiteral("Rendimiento Mesero"),
                10);
        agregar(ventas, d.funcion({"Ventas por medio de Pago"}), QStringLiteral("Ventas"), 10);
        // Either the quantity or the value right is enough for this single entry.
        agregar(ventas,
                d.funcion({"Movimiento Mensual Productos Cantidad",
                           "Movimiento Mensual Productos Valor"}),
                QStringLiteral("Movimiento Mensual"), 10);
        agregar(ventas, d.funcion({"Cortesias"}), QStringLiteral("Cortesias"), 10);
        agregar(ventas, d.funcion({"Costo de Venta"}), QStringLiteral("Costo de Venta"), 10);
        agregar(ventas, historico, QStringLiteral("Historico de Facturas"), 10);
        agregar(ventas, historico, QStringLiteral("Relacion de Facturas"), 10);
        agregar(ventas, historico, QStringLiteral("Relacion para exportación"), 10);
        m_subMenus2.insert(QStringLiteral("Estadistica de Ventas"), ventas);

        Menu inventarios;
        const bool movimiento = d.funcion({"Consultar Movimiento"});
        agregar(inventarios, movimiento, QStringLiteral("Compras"), 23);
        agregar(inventarios, d.funcion({"Consultar Inconsistencias"}),
                QStringLiteral("Inconsistencias de Inventario"), 23);
        agregar(inventarios, d.funcion({"Consultar Saldo Insumos"}),
                QStringLiteral("Consultar Saldo"), 23);
        agregar(inventarios, movimiento, QStringLiteral("Moviemiento inventario"), 23);
        agregar(inventarios, d.funcion({"Registrar Remisiones"}),
                QStringLiteral("Lista de Remisiones"), 23);
        agregar(inventarios, d.funcion({"Consultar Costos"}), QStringLiteral("Consultar Costos"),
                23);
        agregar(inventarios, d.funcion({"Consultar Kardex"}), QStringLiteral("Kardex"), 23);
        agregar(inventarios, d.entidad({"Compras y Gastos"}),
                QStringLiteral("Relación Insumo - Proveedor"), 23);
        m_subMenus2.insert(QStringLiteral("Estadistica de Inventarios"), inventarios);
    }
    agregar(m_menuPrincipal, d.entidad({"Contabilidad"}), QStringLiteral("Contabilidad"), 24);
    // This entry, "Configuracion" and "Salir" depend on no right, so the main column has at least
    // three entries for any user.
    m_menuPrincipal.append({QStringLiteral("Mi Asistencia"), 21});
    m_menuPrincipal.append({QStringLiteral("Configuracion"), 8});
    {
        // Used at both levels: for the general configuration here and for "Opciones de Comanda" in
        // the second-level column.
        const bool modificarConfiguracion = d.funcion({"Modificar Configuracion"});
        Menu m;
        agregar(m, modificarConfiguracion, QStringLiteral("Configuracion General"), 8);
        // Offered without a condition, which fits its column: three entries there (bonuses,
        // invoice layout and printers) ask for no right either, so it is never empty.
        m.append({QStringLiteral("Configuración Ventas"), 20});
        agregar(m, d.entidad({"Productos"}), QStringLiteral("Opciones de Bodega"), 23);
        agregar(m, d.funcion({"Modificar Empleados"}), QStringLiteral("Usuarios"), 19);
        agregar(m, d.funcion({"Modificar Accesos"}), QStringLiteral("Configurar Accesos"), 19);
        agregar(m, d.entidad({"Proveedores"}), QStringLiteral("Información proveedores"), 15);
        agregar(m, d.entidad({"Clientes"}), QStringLiteral("Información Clientes"), 5);
        m.append({QStringLiteral("Cambio de Contraseña"), 9});
        m_subMenus.insert(QStringLiteral("Configuracion"), m);

        Menu ventas;
        agregar(ventas, d.funcion({"Modificar Mesas"}), QStringLiteral("Mapa de Mesas"), 14);
        // Depends on the station's configuration and not on the user. The configuration is read
        // while the menu is built, so a change shows at the next ConstruirMenu.
        agregar(ventas, cfg().cfgCantidadBascula, QStringLiteral("Congifurar Bascula"), 28);
        ventas.append({QStringLiteral("Bonos de Fidelización"), 20});
        ventas.append({QStringLiteral("Estructura de la factura"), 27});
        ventas.append({QStringLiteral("Impresoras"), 26});
        agregar(ventas, d.funcion({"Modificar Descuento"}), QStringLiteral("Configurar Descuentos"),
                25);
        agregar(ventas, d.funcion({"Cierre"}), QStringLiteral("Configurar Cierre de Caja"), 4);
        agregar(ventas, modificarConfiguracion, QStringLiteral("Opciones de Comanda"), 20);
        m_subMenus2.insert(QStringLiteral("Configuración Ventas"), ventas);
    }
    // Appended after all the conditional entries, which keeps the log-out at the bottom whatever
    // the user's rights.
    m_menuPrincipal.append({QStringLiteral("Salir"), 22});
}

void MenuOpciones::llenarColumna(MatrizBotones &columna, const Menu &menu)
{
    // The row and element counts both come from the list, so a matrix reused for another submenu
    // takes the new size before its buttons are filled.
    const int n = int(menu.size());
    columna.setFilas(n);
    columna.setNumeroElementos(n);
    // The limit is inclusive: 7 entries still pass 7 as the second value, 8 entries pass 1.
    columna.Distribuir(1, n > 7 ? 1 : 7);
    for (int i = 0; i < n; ++i) {
        columna.setCaption(i, menu.at(i).first);
        // The matrix counts its captions and pictures from 0, like the list. A picture number
        // outside 1 to 28 would give an empty picture, not a failure.
        columna.setPicture(i, ImagenesMenu::imagen(menu.at(i).second));
    }
    // first() must not be called on an empty list, and a submenu can be empty when the user has
    // none of its rights.
    if (n > 0) {
        columna.setPicture(n, ImagenesMenu::imagen(menu.first().second));
    }
}

// Opens the screen of a caption, or brings it to the front if it is already open. Every refusal
// returns before a window is touched, and "abierta" is then not called, so the caller learns of a
// window only when one is really shown.
void MenuOpciones::abrirOpcion(const QString &caption, const clsUsuario &usuario,
                               const std::function<void(QWidget *)> &abierta)
{
    const Opcion o = opcion(caption);
    // Groups and "Salir" end here without a message: showing a submenu and logging out are left to
    // the caller, which can tell them apart through opcion().
    if (o.tipo != Opcion::Tipo::Pantalla) {
        return;
    }
    const Enlaces &enlaces = Enlaces::actuales();
    if (caption == kVender) {
        if (DAO_Productos().cantidadProductosRegistrados() == 0) {
            ModuleMsg::MensajeSimple(QStringLiteral("No hay productos registrados"),
                                     cfg().cfgNombreEstablecimiento);
            return;
        }
    }
    // Repeats the condition of ConstruirMenu because the menu may be older than the first sale.
    // Built at a total of 0 it offers the entry; after a sale of 20000 the same button is refused
    // here, unless the user has the right to register balances after selling.
    if (caption == kRegistrarSaldo && ventasDelDia() > 0 &&
        !usuario.FuncionActiva(kSaldoDespuesDeVenta)) {
        ModuleMsg::MensajeError(QStringLiteral("Funcion no Habilidata"));
        return;
    }

    // A reference into the table: operator[] adds an empty slot for a screen not yet asked for,
    // and assigning to "ventana" below stores the new window. Inserting another screen can move
    // the slots, so a factory must not call abrirOpcion for a different screen while this
    // reference is in use.
    QPointer<QWidget> &ventana = abiertas()[o.pantalla];
    if (!ventana) {
        const auto crear = enlaces.pantallas.value(o.pantalla);
        // A screen without a registered factory yields an empty one, and calling an empty
        // std::function throws.
        if (crear) {
            ventana = crear();
        }
        // Covers both a missing factory and one that returned null. The slot stays empty, so a
        // later press tries again.
        if (!ventana) {
            ModuleMsg::NoDisponible(caption);
            return;
        }
        // Closing the screen ends it; the next press creates it again.
        ventana->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Runs for new and for already open windows alike: a second press on the same caption raises
    // the existing window and creates no other.
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    // The callback is optional. It runs at every successful press, so it can receive the same
    // window several times and has to cope with the repetition.
    if (abierta) {
        abierta(ventana);
    }
}
