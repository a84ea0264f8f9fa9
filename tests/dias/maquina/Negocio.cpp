/*
 * Sets up the business a run works on, in two steps that must come in this order. First ajustar
 * draws the settings from the seed's generator, applies them and returns a list of what it drew;
 * then crear reads the regime and the decimals setting back from the configuration in force and
 * saves the catalogue, the parties, the waiters and the expense concepts. Records go through the
 * program's own writers, and the same facts, with the keys those writers hand back, are copied
 * into Modelo, which the checks later compare with the books. Within crear, supplies come before
 * the base, and the base before the products, because recipes look their ingredients up in the
 * model. Both steps take draws from the one Azar, so adding, removing or moving a draw changes
 * what follows it for a given seed.
 */
#include "Negocio.h"

#include "Azar.h"

#include "config/ConfiguracionGeneral.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/RegistroItem.h"

#include "parties/DAO_Terceros.h"
#include "parties/RegistroCliente.h"

#include "login/Dao_Pw.h"

#include "stock/DAO_Inventar.h"

#include "stock/FichaItemInventar.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/TextoNumerico.h"

const QString Negocio::kCaja = QStringLiteral("Caja");
const QString Negocio::kCocina = QStringLiteral("Cocina");
const QString Negocio::kCocinaRespaldo = QStringLiteral("Cocina Respaldo");
const QString Negocio::kBar = QStringLiteral("Bar");
const QString Negocio::kBarRespaldo = QStringLiteral("Bar Respaldo");

namespace {

// Gives the "1" or "0" form in which a yes/no setting is written to the notes and, for the open
// accounts' numbering, to the settings store.
QString sino(bool valor)
{
    return valor ? QStringLiteral("1") : QStringLiteral("0");
}

// The item records and the tax rates take numbers as text, while the model keeps the double
// itself. Passing them all through this one helper keeps the written form the same everywhere.
QString texto(double valor)
{
    return TextoNumerico::textoPorDefecto(valor);
}

// The class prefixes of the chart the items are coded under.
const QString kClaseInsumo = QStringLiteral("1101");
// An item is handed to RegistroItem::Guardar with one of these prefixes as its Codigo, and the
// code is read from the same field after the save. What is bought whole and resold goes under the
// supplies' prefix, not the products'.
const QString kClaseBase = QStringLiteral("1201");
const QString kClaseProducto = QStringLiteral("2101");

// The cost is for one unit of medida, so a recipe line's cost is its quantity times this figure.
// lista is the inventory list that counts the supply, 1 for the kitchen and 2 for the bar, the
// same numbers that ajustar names in the settings.
struct InsumoBase {
    const char *nombre;
    const char *medida;
    int lista;
    double costo;
};

// Bought and counted: the kitchen's and the bar's supplies.
const InsumoBase kInsumos[] = {
    {"CARNE RES", "Kilo", 1, 24000},  {"POLLO", "Kilo", 1, 13500}, {"PAPA", "Kilo", 1, 2200},
    {"ARROZ", "Kilo", 1, 3900},       {"TOMATE", "Kilo", 1, 4100}, {"QUESO", "Kilo", 1, 21000},
    {"PAN", "Unidad", 1, 650},        {"LIMON", "Unidad", 2, 300}, {"AZUCAR", "Kilo", 2, 4300},
    {"CAFE GRANO", "Kilo", 2, 38000}, {"LECHE", "Litro", 2, 3600}, {"HIELO", "Kilo", 2, 900},
};

} // namespace

// Has no separate error result: a rejected or failed configuration shows as a line starting with
// "!!" in the list returned. The taxes and means of payment are put in the model before the
// configuration is validated, so they are there even when it is rejected.
QStringList Negocio::ajustar(Azar &azar, Modelo &modelo)
{
    // Starts from the settings already stored, so whatever is not assigned below keeps its present
    // value.
    DatosConfiguracionGeneral d = ConfiguracionGeneral::cargar();
    QStringList nota;
    // Used for the drawn settings; the fixed ones, such as the business name or the roll format,
    // are left out of the notes because they are the same for every seed.
    const auto anotar = [&nota](const QString &clave, const QString &valor) {
        nota << clave + QStringLiteral(" = ") + valor;
    };

    d.nombreEstablecimiento = QStringLiteral("RESTAURANTE LA MAQUINA");
    d.numeroIdentificacion = QStringLiteral("900555111");
    d.regimen = azar.probable(0.6) ? QStringLiteral("Comun") : QStringLiteral("Simplificado");
    anotar(QStringLiteral("Regimen"), d.regimen);
    // Ten stands twice in the table so that it comes up more often than the other rates. The
    // bounds of the draw are the first and last index, and must change with the table: six
    // entries, 0 to 5.
    static const int servicios[] = {0, 5, 8, 10, 10, 12};
    d.servicio = QString::number(servicios[azar.entre(0, 5)]);
    anotar(QStringLiteral("Servicio"), d.servicio);
    d.propina = azar.probable(0.85);
    anotar(QStringLiteral("Propina"),
           d.propina ? QStringLiteral("Aplica") : QStringLiteral("No Aplica"));
    d.propinaMostrador = azar.probable(0.4);
    anotar(QStringLiteral("Propina Mostrador"), sino(d.propinaMostrador));
    d.opcionPropina5y10 = azar.probable(0.15);
    anotar(QStringLiteral("Opcion Propina 5% y 10%"), sino(d.opcionPropina5y10));
    d.comandas.facturacionDecimales = azar.probable(0.3);
    anotar(QStringLiteral("Facturacion Decimales"), sino(d.comandas.facturacionDecimales));
    d.comandas.numeroPersonas = azar.probable(0.5);
    anotar(QStringLiteral("Numero Personas Comanda"), sino(d.comandas.numeroPersonas));
    d.estructura.agruparProductos = azar.probable(0.3);
    anotar(QStringLiteral("Agrupar Productos Cuenta"),
           d.estructura.agruparProductos ? QStringLiteral("Aplica") : QStringLiteral("No Aplica"));
    d.estructura.compuesto = azar.probable(0.5);
    anotar(QStringLiteral("Presentacion Productos Cuenta"),
           d.estructura.compuesto ? QStringLiteral("Compuesto") : QStringLiteral("Simple"));
    d.estructura.resaltarTotal = azar.probable(0.3);
    anotar(QStringLiteral("ResaltarTotal Cuenta"), sino(d.estructura.resaltarTotal));
    d.estructura.tamano = QStringLiteral("rollo");

    static const int domicilios[] = {0, 2000, 3000, 4500};
    d.adicionales.valorDomicilio = QString::number(domicilios[azar.entre(0, 3)]);
    anotar(QStringLiteral("Valor Domicilio"), d.adicionales.valorDomicilio);
    d.adicionales.fechaPagoCreditoVentas = azar.probable(0.3);
    anotar(QStringLiteral("Fecha Pago Credito Ventas"), sino(d.adicionales.fechaPagoCreditoVentas));

    // The printers: each area prints on its own printer with a backup; the invoice on the cash
    // desk's roll printer.
    d.impresoras.imprimirFacturaEn = kCaja;
    d.impresoras.imprimirComandaMesa = true;
    d.impresoras.imprimirComandaMostrador = azar.probable(0.5);
    anotar(QStringLiteral("Imprimir Comanda Mostrador"),
           sino(d.impresoras.imprimirComandaMostrador));
    d.impresoras.numeroComandas = QStringLiteral("1");
    d.impresoras.copiaRespaldo = azar.probable(0.3);
    anotar(QStringLiteral("Imprimir Copia Comanda Respaldo"), sino(d.impresoras.copiaRespaldo));
    d.impresoras.valeAnulacion = azar.probable(0.5);
    anotar(QStringLiteral("Vale Anulacion Comandas"), sino(d.impresoras.valeAnulacion));
    d.impresoras.imprimirAlGrabar = azar.probable(0.5);
    anotar(QStringLiteral("Imprimir al grabar"),
           d.impresoras.imprimirAlGrabar ? QStringLiteral("Aplica") : QStringLiteral("No Aplica"));
    d.impresoras.numeroCopiasFacturas = QString::number(azar.entre(1, 2));
    anotar(QStringLiteral("Numero Copias Facturas"), d.impresoras.numeroCopiasFacturas);
    d.impresoras.imprimirReciboPago = azar.probable(0.3);
    anotar(QStringLiteral("Imprimir Recibo de Pago"), sino(d.impresoras.imprimirReciboPago));
    // The area names must be spelled as in the products' Area, "COCINA" and "BAR", since that is
    // what ties a product to its printer and its backup.
    d.impresoras.asignaciones = {{QStringLiteral("COCINA"), kCocina, kCocinaRespaldo},
                                 {QStringLiteral("BAR"), kBar, kBarRespaldo}};

    // The close and the cash.
    d.cierre[QStringLiteral("Justificacion Reversiones")] = azar.probable(0.5);
    anotar(QStringLiteral("Justificacion Reversiones"),
           sino(d.cierre[QStringLiteral("Justificacion Reversiones")]));
    d.cierre[QStringLiteral("Cierre Parcial")] = azar.probable(0.6);
    anotar(QStringLiteral("Cierre Parcial"), sino(d.cierre[QStringLiteral("Cierre Parcial")]));
    d.cierre[QStringLiteral("Actualizar Saldo Entrega")] = azar.probable(0.5);
    anotar(QStringLiteral("Actualizar Saldo Entrega"),
           sino(d.cierre[QStringLiteral("Actualizar Saldo Entrega")]));

    // Inventory: two counted lists.
    d.inventario.listas[1] = QStringLiteral("COCINA");
    // The index is the number an item carries in Inventario: an item saved with 2 belongs to this
    // list.
    d.inventario.listas[2] = QStringLiteral("BAR");
    d.inventario.registroCompleto = azar.probable(0.5);
    anotar(QStringLiteral("Registro Completo Inventario"), sino(d.inventario.registroCompleto));
    d.impresoras.imprimirRemisionEn =
        azar.probable(0.6) ? QStringLiteral("Facturacion") : QStringLiteral("Predeterminada Carta");
    anotar(QStringLiteral("Imprimir Remision En"), d.impresoras.imprimirRemisionEn);

    // The taxes of the country: IVA 19, 5 and 0, and the consumption tax of 8.
    modelo.impuestos = {{QStringLiteral("IVA 19%"), 19},
                        {QStringLiteral("IVA 5%"), 5},
                        {QStringLiteral("IVA 0%"), 0},
                        {QStringLiteral("IMPOCONSUMO 8%"), 8}};
    // The position in the list fixes the tax slot: index 0 is slot 1. A product with Impuesto 4
    // therefore carries the entry at index 3, the consumption tax of 8. Reordering the list would
    // change the tax of the products, which name their slot by number.
    for (int i = 0; i < modelo.impuestos.size(); ++i) {
        d.impuestos[size_t(i)].nombre = modelo.impuestos.at(i).first;
        d.impuestos[size_t(i)].tasa = texto(modelo.impuestos.at(i).second);
    }

    // The means of payment: cash and card, a customer's credit, the customer's own balance and
    // a reservation's deposit.
    struct MedioNuevo {
        int codigo;
        const char *nombre;
        const char *usuario;
    };
    // The existing means are matched by code and renamed, made visible and given a zero discount;
    // none is added to the list. Codes 0 and 1, cash and card, are not touched here. The codes
    // must agree with those in modelo.medios below.
    const MedioNuevo nuevos[] = {
        {2, "Credito Cliente", "CLIENTE, "}, {3, "Cupo Credito", ""}, {4, "Reservas", ""}};
    for (MedioPagoEditado &m : d.mediosPago) {
        for (const MedioNuevo &n : nuevos) {
            if (m.medio.codigo() == n.codigo) {
                m.medio.descripcion = QString::fromUtf8(n.nombre);
                m.medio.Usuario = QString::fromUtf8(n.usuario);
                m.medio.visible = true;
                m.descuento = QStringLiteral("0");
            }
        }
    }
    // The four flags are, in order, cash, credit, reservations and own balance, and each means
    // sets at most one. The card sets none, which marks it as a plain payment with no till cash
    // and no customer's account behind it.
    modelo.medios = {{QStringLiteral("Efectivo"), 0, true, false, false, false},
                     {QStringLiteral("Tarjeta"), 1, false, false, false, false},
                     {QStringLiteral("Credito Cliente"), 2, false, true, false, false},
                     {QStringLiteral("Cupo Credito"), 3, false, false, false, true},
                     {QStringLiteral("Reservas"), 4, false, false, true, false}};

    // A rejected configuration is not applied at all, and the function ends here without the last
    // draw or the write to the settings store.
    if (const auto e = ConfiguracionGeneral::validar(d)) {
        nota << QStringLiteral("!! configuracion rechazada: ") + e->mensaje;
        return nota;
    }
    QString error;
    if (!ConfiguracionGeneral::aplicar(d, &error)) {
        nota << QStringLiteral("!! configuracion no aplicada: ") + error;
    }

    // Keys of the settings store that no tab of the configuration writes.
    DAO_XX0100 ajustes;
    // Drawn once and kept, because the value is both stored and noted; a second draw could give a
    // different answer and would shift the sequence.
    const bool numeracion = azar.probable(0.4);
    ajustes.setVariable(QStringLiteral("Numeracion Cuentas Abiertas"), sino(numeracion));
    anotar(QStringLiteral("Numeracion Cuentas Abiertas"), sino(numeracion));
    // Comes after both the configuration and the single key have been written, so that it works on
    // the complete set.
    ajustes.VariablesEntornoCompleto();
    return nota;
}

namespace {

// A supply of the business by its name (the first one when none has it).
const Modelo::Insumo &insumoLlamado(const Modelo &modelo, const QString &nombre)
{
    // Names are compared exactly, which is why crear puts the supplies in the model in capitals.
    // The fallback needs at least one supply in the list, and it means that a misspelt ingredient
    // quietly becomes the first supply, CARNE RES. The reference points into modelo.insumos, so it
    // must not be kept across an append to that list.
    for (const Modelo::Insumo &i : modelo.insumos) {
        if (i.nombre == nombre) {
            return i;
        }
    }
    return modelo.insumos.first();
}

// A line of a recipe: so much of a supply, at its cost.
FichaItem::LineaReceta lineaReceta(const Modelo &modelo, const QString &nombre, double cantidad)
{
    const Modelo::Insumo &i = insumoLlamado(modelo, nombre);
    // For example, 0.8 of TOMATE at 4100 a kilo gives a line cost of 3280.
    return FichaItem::LineaReceta{i.codigo, i.nombre, texto(cantidad), i.medida,
                                  cantidad * i.costo};
}

// The products made in the kitchen and at the bar, each with its recipe and its side dishes;
// with decimals some prices carry half a unit.
bool crearProductos(Azar &azar, Modelo &modelo, bool comun, bool decimales, QString *error)
{
    // The table names ingredients by text, and the codes are looked up when each product is built.
    // HAMBURGUESA uses SALSA DE LA CASA, so the base must already be in the model.
    struct ProductoBase {
        const char *nombre;
        double precio;
        const char *area;
        const char *categoria;
        int impuesto; // slot in the regime "Comun"
        bool porPeso;
        QList<QPair<const char *, double>> receta;
        // Side-dish groups: name, then options (supply, quantity).
        QList<QPair<const char *, QList<QPair<const char *, double>>>> grupos;
    };
    const QList<ProductoBase> bases = {
        {"HAMBURGUESA",
         18900,
         "COCINA",
         "PLATOS",
         4,
         false,
         {{"PAN", 1}, {"CARNE RES", 0.15}, {"QUESO", 0.03}, {"SALSA DE LA CASA", 0.02}},
         {{"ACOMPANANTE", {{"PAPA", 0.2}, {"TOMATE", 0.1}}}}},
        {"BANDEJA DEL DIA",
         23500,
         "COCINA",
         "PLATOS",
         4,
         false,
         {{"ARROZ", 0.2}, {"CARNE RES", 0.2}},
         {{"PRINCIPIO", {{"PAPA", 0.15}, {"ARROZ", 0.1}}}, {"ENSALADA", {{"TOMATE", 0.1}}}}},
        {"POLLO ASADO", 31700, "COCINA", "PLATOS", 4, false, {{"POLLO", 0.5}}, {}},
        {"CARNE AL PESO", 52000, "COCINA", "PLATOS", 1, true, {{"CARNE RES", 1}}, {}},
        {"LIMONADA",
         6500,
         "BAR",
         "BEBIDAS",
         1,
         false,
         {{"LIMON", 2}, {"AZUCAR", 0.05}, {"HIELO", 0.2}},
         {}},
        {"CAFE", 3300, "BAR", "BEBIDAS", 3, false, {{"CAFE GRANO", 0.012}, {"LECHE", 0.1}}, {}},
        {"PERICO", 4150, "BAR", "BEBIDAS", 2, false, {{"CAFE GRANO", 0.01}, {"LECHE", 0.15}}, {}},
    };
    for (const ProductoBase &b : bases) {
        FichaItem f;
        f.Codigo = kClaseProducto;
        f.Nombre = QString::fromUtf8(b.nombre);
        f.Vendo = true;
        f.Preparo = true;
        double precio = b.precio;
        // The draw happens only when decimals are on, so the setting also decides how many numbers
        // are taken from the generator here. When it succeeds, 18900 becomes 18900.5, and the
        // model gets the same raised price as the record.
        if (decimales && azar.probable(0.5)) {
            precio += 0.5;
        }
        f.Precio = texto(precio);
        f.Area = QString::fromUtf8(b.area);
        f.Categoria = QString::fromUtf8(b.categoria);
        // Slot 0 stands for no tax: outside the regime "Comun" the products carry none, whatever
        // the table says.
        f.Impuesto = comun ? b.impuesto : 0;
        for (const auto &r : b.receta) {
            f.Receta << lineaReceta(modelo, QString::fromUtf8(r.first), r.second);
        }
        for (const auto &g : b.grupos) {
            for (const auto &o : g.second) {
                const Modelo::Insumo &i = insumoLlamado(modelo, QString::fromUtf8(o.first));
                f.Adicionales << FichaItem::LineaAdicional{i.codigo, i.nombre, texto(o.second),
                                                           i.medida, QString::fromUtf8(g.first)};
            }
        }
        // The group order and the combo mark both follow from the finished list of side dishes, so
        // they are set after the loop that fills it. A product without groups, such as CAFE, is
        // saved as no combo.
        f.OrdenGrupos = RegistroItem::OrdenGrupos(f.Adicionales);
        f.Combo = !f.Adicionales.isEmpty();
        if (!RegistroItem::Guardar(f, {})) {
            *error = QStringLiteral("producto %1 no se guardo").arg(f.Nombre);
            return false;
        }
        // Filled only after the save, when f.Codigo is the item's own code and no longer just the
        // class prefix.
        Modelo::Producto p;
        p.codigo = f.Codigo;
        p.nombre = f.Nombre;
        p.precio = precio;
        p.area = f.Area;
        p.categoria = f.Categoria;
        p.impuesto = f.Impuesto;
        p.porPeso = b.porPeso;
        // The model keeps the recipe and the groups with numeric quantities, looked up again from
        // the same table, so that it does not depend on the text written to the record.
        for (const auto &r : b.receta) {
            const Modelo::Insumo &i = insumoLlamado(modelo, QString::fromUtf8(r.first));
            p.receta << Modelo::Opcion{i.codigo, i.nombre, r.second};
        }
        for (const auto &g : b.grupos) {
            QList<Modelo::Opcion> opciones;
            for (const auto &o : g.second) {
                const Modelo::Insumo &i = insumoLlamado(modelo, QString::fromUtf8(o.first));
                opciones << Modelo::Opcion{i.codigo, i.nombre, o.second};
            }
            p.grupos << qMakePair(QString::fromUtf8(g.first), opciones);
        }
        modelo.productos << p;
    }
    return true;
}

// Bought and sold whole, counted at the bar.
bool crearReventas(Modelo &modelo, bool comun, QString *error)
{
    struct Reventa {
        const char *nombre;
        double precio;
        double costo;
        int impuesto;
    };
    const Reventa reventas[] = {
        {"CERVEZA", 7000, 2600, 1}, {"GASEOSA", 4200, 1500, 1}, {"AGUA", 3000, 900, 3}};
    // Each resale item enters the model twice under one code: as a supply with its cost, because
    // it is bought and counted, and as a product with its price. insumoPropio holds that same
    // code, which tells a sale to take the item itself and not a recipe. Their prices take no half
    // unit, so no generator is needed here.
    for (const Reventa &r : reventas) {
        FichaItem f;
        f.Codigo = kClaseInsumo;
        f.Nombre = QString::fromUtf8(r.nombre);
        f.Vendo = true;
        f.Compro = true;
        f.Cuento = true;
        f.Inventario = 2;
        f.Medida = QStringLiteral("Unidad");
        f.Precio = texto(r.precio);
        f.Area = QStringLiteral("BAR");
        f.Categoria = QStringLiteral("BEBIDAS");
        f.Impuesto = comun ? r.impuesto : 0;
        if (!RegistroItem::Guardar(f, {})) {
            *error = QStringLiteral("reventa %1 no se guardo").arg(f.Nombre);
            return false;
        }
        modelo.insumos << Modelo::Insumo{f.Codigo, f.Nombre, f.Medida, 2, r.costo, false};
        Modelo::Producto p;
        p.codigo = f.Codigo;
        p.nombre = f.Nombre;
        p.precio = r.precio;
        p.area = f.Area;
        p.categoria = f.Categoria;
        p.impuesto = f.Impuesto;
        p.insumoPropio = f.Codigo;
        modelo.productos << p;
    }
    return true;
}

// The customers and the suppliers, each with its regime and its withholding rates.
bool crearTerceros(Modelo &modelo, QString *error)
{
    // The withholding rates are fractions, not percentages as the sales taxes are: 0.035 is 3.5
    // per cent, and 0.00966 is 9.66 per thousand.
    struct TerceroBase {
        const char *nombre;
        const char *documento;
        const char *regimen;
        double rteFte;
        double ica;
        bool proveedor;
    };
    const TerceroBase terceros[] = {
        {"INVERSIONES EL SOL SAS", "900111222", "Comun", 0.035, 0.00966, false},
        {"DISTRIBUIDORA NORTE SAS", "900333444", "Comun", 0.015, 0, false},
        {"CONSTRUCTORA ICA LTDA", "900555666", "COMUN", 0, 0.0069, false},
        {"MARIA PEREZ", "52111333", "Simplificado", 0, 0, false},
        {"JUAN GOMEZ", "79222444", "Simplificado", 0, 0, false},
        {"CARNES DEL LLANO SAS", "800100200", "Comun", 0.025, 0, true},
        {"FRUVER LA PLAZA", "1014555666", "Simplificado", 0, 0, true},
        {"BEBIDAS NACIONALES SA", "860000123", "Comun", 0.035, 0.00414, true},
    };
    for (const TerceroBase &t : terceros) {
        FichaTercero f;
        f.Nombre = QString::fromUtf8(t.nombre);
        f.IdDocumento = QString::fromUtf8(t.documento);
        f.regimen = QString::fromUtf8(t.regimen);
        f.TasaRteFte = t.rteFte;
        f.TasaIca = t.ica;
        // The street number grows with the customers only: they get 5 to 9, and the suppliers,
        // which come after the five of them, all get 10.
        f.Direccion = QStringLiteral("CALLE %1 # 10-20").arg(modelo.clientes.size() + 5);
        // Takes the last nine digits of the document after a 3. A ten-digit document loses its
        // first digit, and an eight-digit one gives a shorter number.
        f.Telefono1 = QStringLiteral("3%1").arg(QString::fromUtf8(t.documento).right(9));
        f.Ciudad = QStringLiteral("BOGOTA");
        bool guardado = false;
        if (t.proveedor) {
            f.proveedor = true;
            DAO_Terceros registro;
            f.idTercero = registro.registrarTercero(f);
            // The roles are written for the id just obtained, so they are attempted only when the
            // registration gave a positive one. Customers need no such step here, as
            // RegistroCliente::Guardar is their single call.
            guardado = f.idTercero > 0 && registro.setRolesTercero(f);
        } else {
            guardado = RegistroCliente::Guardar(f);
        }
        if (!guardado) {
            *error = QStringLiteral("tercero %1 no se guardo").arg(f.Nombre);
            return false;
        }
        const Modelo::Tercero m{f.idTercero, f.Nombre, f.IdDocumento, f.regimen, t.rteFte, t.ica};
        (t.proveedor ? modelo.proveedores : modelo.clientes) << m;
    }
    return true;
}

// The waiters.
bool crearMeseros(Modelo &modelo, QString *error)
{
    const char *const meseros[] = {"ANA MESERA", "LUIS MESERO", "SOFIA MESERA"};
    Dao_Pw pw;
    for (const char *nombre : meseros) {
        FichaUsuario u;
        u.Nombre = QString::fromUtf8(nombre);
        // The nick is the first word of the name, so the first words in the list must differ. The
        // document numbers run from 10000 by the count of waiters already in the model.
        u.nick = u.Nombre.section(QLatin1Char(' '), 0, 0);
        u.Documento = QString::number(10000 + modelo.meseros.size());
        u.acceso = QStringLiteral("MAESTRO");
        u.labor = QStringLiteral("MESERO");
        QString motivo;
        if (pw.setUsuario(u, nullptr, &motivo) <= 0) {
            *error = QStringLiteral("usuario %1 no se guardo: %2").arg(u.Nombre, motivo);
            return false;
        }
        // The key a waiter types starts with the employee code, so it can only be put together
        // once the user has been saved.
        modelo.meseros << Modelo::Usuario{u.Nombre, u.nick,
                                          QString::number(u.IdEmpleado) + QStringLiteral("9582")};
    }
    return true;
}

// The expense concepts, each booked to its account.
bool crearGastos(Modelo &modelo, QString *error)
{
    const QList<QPair<const char *, qint32>> gastos = {{"ARRIENDO LOCAL", 512010001},
                                                       {"SERVICIOS PUBLICOS", 513525001},
                                                       {"ASEO Y CAFETERIA", 519530001}};
    for (const auto &g : gastos) {
        FichaItemInventar item;
        // Unlike the catalogue items, a concept brings its full code with it: the account number
        // is the item's code, and the model keeps it as the account to check.
        item.Codigo = g.second;
        item.Nombre = QString::fromUtf8(g.first);
        item.Tipo = QStringLiteral("GASTOS");
        if (!DAO_Inventar().RegistrarEgreso(item)) {
            *error = QStringLiteral("concepto de gasto %1 no se guardo").arg(item.Nombre);
            return false;
        }
        modelo.gastos << Modelo::Gasto{item.Nombre, item.Codigo};
    }
    return true;
}

} // namespace

// Stops at the first record that cannot be saved, returning false with the reason in error, which
// must point to a string. The model then holds just what was added up to that point.
bool Negocio::crear(Azar &azar, Modelo &modelo, QString *error)
{
    const bool comun = cfg().cfgRegimen == QLatin1String("Comun");
    const bool decimales = cfg().cfgFacturacionDecimales;

    // ---- Supplies ----
    for (const InsumoBase &b : kInsumos) {
        FichaItem f;
        f.Codigo = kClaseInsumo;
        f.Nombre = QString::fromUtf8(b.nombre);
        f.Compro = true;
        f.Cuento = true;
        f.Medida = QString::fromUtf8(b.medida);
        f.Inventario = b.lista;
        if (!RegistroItem::Guardar(f, {})) {
            *error = QStringLiteral("insumo %1 no se guardo").arg(f.Nombre);
            return false;
        }
        // The name goes into the model in capitals, the form in which the recipes ask for it.
        modelo.insumos << Modelo::Insumo{f.Codigo, f.Nombre.toUpper(), f.Medida, b.lista, b.costo,
                                         false};
    }
    // ---- A base made in the kitchen ----
    {
        FichaItem f;
        f.Codigo = kClaseBase;
        f.Nombre = QStringLiteral("SALSA DE LA CASA");
        f.Preparo = true;
        f.Cuento = true;
        f.Inventario = 1;
        f.Medida = QStringLiteral("Kilo");
        // Both ingredients must already be in the model. Their lines cost 0.8 x 4100 = 3280 and
        // 0.05 x 4300 = 215 for a kilo of the base.
        f.Receta = {lineaReceta(modelo, QStringLiteral("TOMATE"), 0.8),
                    lineaReceta(modelo, QStringLiteral("AZUCAR"), 0.05)};
        // It is also put up in jars of five, made in the kitchen as the base is.
        f.Presentacion = true;
        // The jar goes in with an empty code, as it has none before the save.
        f.Presentaciones = {{QString(), QStringLiteral("SALSA DE LA CASA X 5"), texto(5),
                             QStringLiteral("Unidad")}};
        if (!RegistroItem::Guardar(f, {})) {
            *error = QStringLiteral("base no se guardo");
            return false;
        }
        modelo.insumos << Modelo::Insumo{f.Codigo, f.Nombre, f.Medida, 1, f.CostoCalculado(), true};
        // The base is loaded again to learn the code its jar was given. Rows without a code are
        // skipped, and if no jar remains the setup fails, since production of packs would have
        // nothing to work on. The content of 5 must agree with the quantity written in the
        // presentation above.
        const FichaInsumo guardada = DAO_Inventar().cargarInsumo(f.Codigo, true);
        for (const FichaPresentacion &p : guardada.Presentaciones) {
            if (!p.Codigo.isEmpty()) {
                modelo.paquetes << Modelo::Paquete{p.Codigo, p.Nombre, f.Codigo, 5};
            }
        }
        if (modelo.paquetes.isEmpty()) {
            *error = QStringLiteral("el paquete de la base no se guardo");
            return false;
        }
    }

    // ---- Products ----
    if (!crearProductos(azar, modelo, comun, decimales, error)) {
        return false;
    }

    if (!crearReventas(modelo, comun, error)) {
        return false;
    }
    // Runs after the last item for sale has been saved, so that the list covers both the prepared
    // products and the resale items.
    DAO_Productos().CargarListaProductosVenta();

    // ---- Parties, staff and expense concepts ----
    if (!crearTerceros(modelo, error) || !crearMeseros(modelo, error) ||
        !crearGastos(modelo, error)) {
        return false;
    }

    // Nothing is saved for the cashier here: the model only records the account with which the
    // cash desk signs in.
    modelo.cajero = Modelo::Usuario{QStringLiteral("ADMINISTRADOR"), QStringLiteral("ADMIN"),
                                    QStringLiteral("1019582")};
    return true;
}
