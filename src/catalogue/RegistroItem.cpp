/*
 * Moves one catalogue item between its stored rows and a FichaItem: Cargar gathers the stock item,
 * the product row and both kinds of recipe line, Guardar spreads them out again and Eliminar
 * removes them. Guardar asks Revisar first, then opens one transaction and writes in a fixed
 * order, because the stock row of a new item gives the code that the later rows carry. The helper
 * steps return false at the first failed write and leave the rollback to Guardar. Quantities
 * travel in FichaItem as text and pass through numero on the way to the store.
 */
#include "RegistroItem.h"

#include "DAO_Productos.h"

#include "recipes/DAO_Rzs.h"
#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kMateriaPrima = QStringLiteral("Materia Prima");
const QString kProductoTerminado = QStringLiteral("Producto Terminado");
const QString kTituloRegistro = QStringLiteral("Registro de producto");

QString texto(double valor)
{
    return TextoNumerico::textoPorDefecto(valor);
}

// The callers tell two cases apart: CodigoAB "0" means the item has no product row, while an empty
// CodigoAB means the row could not be read, which reescribirItem and Eliminar handle before they
// ask this.
bool existeProducto(const FichaProducto &p)
{
    return !p.CodigoAB.isEmpty() && p.CodigoAB != QLatin1String("0");
}

// Blanks around the code are ignored; a text that is no whole number gives 0.
qint32 entero(const QString &codigo)
{
    return qint32(codigo.trimmed().toLongLong());
}

// The sale fields of the editor into a product record.
void llenarVenta(const FichaItem &f, double precio, FichaProducto &p)
{
    p.PrecioUnidad = precio;
    p.Negocio = f.Area;
    p.Categoria = f.Categoria;
    p.Imagen = f.Imagen;
    // Outside the "Comun" regime the tax is stored as 0, whatever the record carries.
    const qint16 impuesto = cfg().esRegimenComun() ? qint16(f.Impuesto) : 0;
    p.ImpX = impuesto;
    p.ImpXVenta = impuesto;
    for (size_t i = 0; i < 3; ++i) {
        p.PreciosBase[i] = RegistroItem::numero(f.PreciosOpcionales[i]);
    }
    p.CodigoBarras = f.CodigoBarras;
}

// StockMx takes the maximum and Stock the minimum, the same pairing Cargar reads back. A blank or
// unreadable box is stored as 0.
void llenarInventario(const FichaItem &f, FichaInsumo &insumo)
{
    insumo.Inventario = qint16(f.Inventario);
    insumo.StockMx = RegistroItem::numero(f.StockMax);
    insumo.Stock = RegistroItem::numero(f.StockMin);
}

} // namespace

// An unreadable text gives 0, just as a typed 0 does; a caller that must tell them apart passes
// ok.
double RegistroItem::numero(const QString &texto, bool *ok)
{
    const auto n = TextoNumerico::aNumero(texto);
    if (ok) {
        *ok = n.has_value();
    }
    return n.value_or(0.0);
}

bool RegistroItem::esNumero(const QString &texto)
{
    return TextoNumerico::aNumero(texto).has_value();
}

// With the prefix at 4, "1203" is new and "12030007" exists. An empty code also counts as new, so
// Guardar checks for it separately.
bool RegistroItem::esNuevo(const QString &codigo)
{
    const int prefijo = cfg().cfgDigitosPrefijoInv > 0 ? cfg().cfgDigitosPrefijoInv : 4;
    return codigo.trimmed().size() <= prefijo;
}

FichaItem RegistroItem::Cargar(const QString &codigo)
{
    FichaItem f;
    f.Codigo = codigo;
    DAO_Inventar inventario;
    const FichaInsumo insumo = inventario.cargarInsumo(codigo, true);
    // CodigoInsumoActual() is read right after cargarInsumo, here and in the two writers below,
    // with no other load in between. Keep that order.
    const QString guardado = insumo.Nombre.isEmpty() ? codigo : CodigoInsumoActual();
    QString impuestoFaltante;
    const FichaProducto producto = DAO_Productos().getProductoParaEditar(codigo, &impuestoFaltante);
    DAO_Rzs rzs;
    const QList<LineaReceta> receta = rzs.getRecetaFija(codigo, false);
    const QList<LineaReceta> adicionales = rzs.getFormulacion(codigo, QString(), true);

    f.Nombre = insumo.Nombre;
    f.Medida = insumo.Medida;
    // An item whose parent is another code is a presentation of that parent; a base item is its
    // own parent.
    f.EsPresentacion = !insumo.Nombre.isEmpty() && guardado != insumo.Padre;
    f.Compro = insumo.Categoria == kMateriaPrima;

    f.Vendo = existeProducto(producto);
    if (f.Vendo) {
        f.Precio = texto(producto.PrecioUnidad);
        f.Area = producto.Negocio;
        f.Categoria = producto.Categoria;
        f.CodigoBarras = producto.CodigoBarras;
        f.Imagen = producto.Imagen;
        for (size_t i = 0; i < 3; ++i) {
            f.PreciosOpcionales[i] = texto(producto.PreciosBase[i]);
        }
        // A tax row that no longer exists leaves the tax to be chosen again.
        f.ImpuestoFaltante = impuestoFaltante;
        // Index 0 means no tax chosen, and a negative stored index is brought to 0 too. Revisar
        // then asks for a tax in the "Comun" regime.
        f.Impuesto = impuestoFaltante.isEmpty() ? std::max<int>(0, producto.ImpX) : 0;
        for (const LineaReceta &l : adicionales) {
            if (l.Insumo.isEmpty()) {
                continue;
            }
            f.Adicionales << FichaItem::LineaAdicional{QString::number(l.IdInsumo), l.Insumo,
                                                       texto(l.Cantidad), l.Medida, l.NombreGrupo};
        }
        // Combo is not read from the store but follows from having at least one side dish with a
        // name.
        f.Combo = !f.Adicionales.isEmpty();
        f.OrdenGrupos = OrdenGrupos(f.Adicionales);
    }

    f.Cuento = insumo.Inventario > 0;
    f.Inventario = insumo.Inventario;
    f.StockMin = texto(insumo.Stock);
    f.StockMax = texto(insumo.StockMx);

    // A list that starts with a nameless entry counts as having no presentations; the recipe below
    // is tested the same way.
    if (!insumo.Presentaciones.isEmpty() && !insumo.Presentaciones.first().Nombre.isEmpty()) {
        f.Presentacion = true;
        for (const FichaPresentacion &p : insumo.Presentaciones) {
            // The quantity is shown as a whole number: a stored "11.6" becomes 12.
            f.Presentaciones << FichaItem::LineaPresentacion{
                p.Codigo, p.Nombre, texto(std::round(p.Cantidad.toDouble())), insumo.Medida};
        }
    }

    if (!receta.isEmpty() && !receta.first().Insumo.isEmpty()) {
        f.Preparo = true;
        f.Compro = false;
        for (const LineaReceta &l : receta) {
            f.Receta << FichaItem::LineaReceta{QString::number(l.IdInsumo), l.Insumo,
                                               texto(l.Cantidad), l.Medida, l.Costo};
        }
    }
    return f;
}

// Works on neighbouring rows only, so groups A, A, B, A give A, B, A. LineasAdicionales settles
// the repeated group by its last position.
QStringList RegistroItem::OrdenGrupos(const QList<FichaItem::LineaAdicional> &filas)
{
    QStringList orden;
    for (int i = 0; i < filas.size(); ++i) {
        if (i == 0 || filas.at(i).Grupo != filas.at(i - 1).Grupo) {
            orden << filas.at(i).Grupo;
        }
    }
    return orden;
}

// Unlike OrdenGrupos, rows of groups A, B, A give A, B.
QStringList RegistroItem::Grupos(const QList<FichaItem::LineaAdicional> &filas)
{
    QStringList grupos;
    for (const FichaItem::LineaAdicional &f : filas) {
        if (!grupos.contains(f.Grupo)) {
            grupos << f.Grupo;
        }
    }
    return grupos;
}

QList<LineaReceta> RegistroItem::LineasAdicionales(const FichaItem &ficha)
{
    struct Fila {
        FichaItem::LineaAdicional datos;
        int orden = 0;
    };
    QList<Fila> filas;
    for (const FichaItem::LineaAdicional &a : ficha.Adicionales) {
        // A row added and never saved from the panel has no supply.
        if (a.Nombre.trimmed().isEmpty()) {
            continue;
        }
        // A group missing from the order list keeps 0 and so sorts before the listed ones.
        Fila f{a, 0};
        // A group listed more than once takes its last position.
        for (int k = 0; k < ficha.OrdenGrupos.size(); ++k) {
            if (ficha.OrdenGrupos.at(k) == a.Grupo) {
                f.orden = k + 1;
            }
        }
        filas << f;
    }
    // The sort must be stable to keep the grid order inside a group. With rows A, A, B, A and the
    // order list A, B, A, group A takes position 3 and B position 2, so B becomes "VARIABLE 1" and
    // the three A rows "VARIABLE 2".
    std::stable_sort(filas.begin(), filas.end(),
                     [](const Fila &a, const Fila &b) { return a.orden < b.orden; });

    const qint32 producto = entero(ficha.Codigo);
    QList<LineaReceta> lineas;
    int grupo = 1;
    for (int i = 0; i < filas.size(); ++i) {
        const FichaItem::LineaAdicional &a = filas.at(i).datos;
        // The number grows where the group changes, which relies on the sort above having put the
        // rows of a group together.
        if (i > 0 && a.Grupo != filas.at(i - 1).datos.Grupo) {
            ++grupo;
        }
        LineaReceta l;
        l.IdProducto = producto;
        l.IdInsumo = entero(a.Codigo);
        l.Producto = ficha.Nombre.trimmed();
        l.Insumo = a.Nombre.trimmed();
        l.Cantidad = numero(a.Cantidad);
        l.Medida = a.Unidad;
        l.NombreGrupo = a.Grupo;
        l.Tipo = QStringLiteral("VARIABLE %1").arg(grupo);
        lineas << l;
    }
    if (lineas.isEmpty()) {
        LineaReceta soloProducto;
        soloProducto.IdProducto = producto;
        lineas << soloProducto;
    }
    return lineas;
}

// Stops at the first problem, in the order price, tax, inventory list. campo is written only when
// there is a problem, so its old value stays when the item is accepted.
QString RegistroItem::Revisar(const FichaItem &f, QString *campo)
{
    auto en = [campo](const QString &control, const QString &motivo) {
        if (campo) {
            *campo = control;
        }
        return motivo;
    };
    if (f.Vendo && numero(f.Precio) <= 0) {
        return en(QStringLiteral("txtPrecio"),
                  QStringLiteral("Un producto que se vende necesita su precio: escriba el valor "
                                 "del producto, o quite la marca \"Lo vendo\"."));
    }
    if (f.Vendo && cfg().esRegimenComun() && f.Impuesto < 1) {
        return en(QStringLiteral("CboImpuestos"),
                  f.ImpuestoFaltante.isEmpty()
                      ? QStringLiteral("Elija el impuesto del producto.")
                      : QStringLiteral("El impuesto del producto (%1) ya no existe en la "
                                       "configuración de impuestos: elija otro.")
                            .arg(f.ImpuestoFaltante));
    }
    if (f.Cuento && f.Inventario < 1) {
        return en(QStringLiteral("cboListaInventario"),
                  QStringLiteral("Para contar el insumo elija su lista de inventario (NINGUNO no "
                                 "cuenta). Las listas de inventario se crean en Configuracion > "
                                 "Opciones de Bodega."));
    }
    return {};
}

namespace {

// The steps of RegistroItem::Guardar, inside its transaction; false when a write failed (the
// operator has been told) and the caller rolls back.

// A new item: its stock row, and its product row when it is sold with a price. The new code
// comes back in codigo.
bool escribirItemNuevo(const FichaItem &f, double precio, const QString &rutaImagen,
                       DAO_Inventar &inventario, DAO_Productos &productos, QString &codigo)
{
    FichaInsumo insumo;
    insumo.CodigoClase = f.Codigo.trimmed();
    insumo.Nombre = f.Nombre.trimmed().toUpper();
    insumo.Categoria = f.Compro ? kMateriaPrima : kProductoTerminado;
    // An item that is not bought is measured in "Unidad", whatever measure the record carries.
    insumo.Medida = f.Compro ? f.Medida : QStringLiteral("Unidad");
    FichaProducto producto;
    producto.CodigoClase = entero(f.Codigo);
    producto.NombreProducto = insumo.Nombre;
    if (f.Vendo) {
        llenarVenta(f, precio, producto);
    }
    if (f.Cuento) {
        llenarInventario(f, insumo);
    }
    // The stock row goes first because it yields the code the product row needs; a negative result
    // means the write failed.
    const qint32 nuevoCodigo = inventario.registrarInsumo(insumo);
    if (nuevoCodigo < 0) {
        return false;
    }
    codigo = QString::number(nuevoCodigo);
    producto.CodigoAB = codigo;
    // A product row only for an item that is sold, with a price.
    if (f.Vendo && precio > 0 && productos.registrarProducto(producto, rutaImagen) < 0) {
        return false;
    }
    return true;
}

// An item that exists: its stock row rewritten, and its product row written, rewritten or
// removed as it is now sold or not.
bool reescribirItem(const FichaItem &f, double precio, const QString &rutaImagen,
                    const QString &codigo, DAO_Inventar &inventario, DAO_Productos &productos)
{
    FichaInsumo insumo = inventario.cargarInsumo(codigo, true);
    if (insumo.Nombre.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("El insumo %1 ya no existe").arg(codigo),
                                kTituloRegistro);
        return false;
    }
    insumo.Codigo = CodigoInsumoActual();
    QString sinImpuesto;
    FichaProducto producto = productos.getProductoParaEditar(codigo, &sinImpuesto);
    if (producto.CodigoAB.isEmpty()) {
        return false; // a product that cannot be read is not rewritten (already told)
    }
    const bool tieneProducto = existeProducto(producto);
    insumo.Nombre = f.Nombre.trimmed();
    // Only a sold item keeps a product name; for the others the product row is removed further
    // down.
    producto.NombreProducto = f.Vendo ? f.Nombre.trimmed() : QString();
    insumo.Medida = f.Medida;
    insumo.Categoria = f.Compro ? kMateriaPrima : kProductoTerminado;
    if (f.Vendo) {
        llenarVenta(f, precio, producto);
    }
    if (f.Cuento) {
        llenarInventario(f, insumo);
    } else {
        // List 0 takes the item out of the count. The stored stock limits are left as they were
        // read.
        insumo.Inventario = 0;
    }
    if (!inventario.modificarInsumo(insumo, false)) {
        return false;
    }
    // Four cases: sold without a product row adds one under the item's code, sold with one updates
    // it, no longer sold removes it, and never sold does nothing. The stock row stays in all of
    // them.
    if (f.Vendo) {
        if (!tieneProducto) {
            if (precio > 0) {
                producto.CodigoAB = codigo;
                producto.NombreProducto = insumo.Nombre;
                if (productos.registrarProducto(producto, rutaImagen) < 0) {
                    return false;
                }
            }
        } else if (!productos.actualizarProducto(producto, rutaImagen)) {
            return false;
        }
    } else if (tieneProducto && !productos.Eliminar(codigo, false)) {
        return false;
    }
    return true;
}

// The fixed recipe (emptied when the item is not prepared) and the calculated cost.
bool escribirRecetaFija(const FichaItem &f, const QString &codigo, DAO_Inventar &inventario,
                        DAO_Rzs &rzs)
{
    QList<LineaReceta> receta;
    const qint32 producto = entero(codigo);
    if (f.Preparo) {
        for (const FichaItem::LineaReceta &r : f.Receta) {
            if (r.Nombre.trimmed().isEmpty()) {
                continue;
            }
            LineaReceta l;
            l.IdProducto = producto;
            l.IdInsumo = entero(r.Codigo);
            l.Producto = f.Nombre.trimmed();
            l.Insumo = r.Nombre.trimmed();
            l.Cantidad = RegistroItem::numero(r.Cantidad);
            l.Medida = r.Medida;
            l.Tipo = QStringLiteral("FIJO");
            receta << l;
        }
    }
    // A single line with the product and no supply tells the writer to empty the stored recipe. It
    // also serves when every row of the grid was nameless.
    if (receta.isEmpty()) {
        LineaReceta borrar;
        borrar.IdProducto = producto;
        borrar.Producto = f.Nombre.trimmed();
        receta << borrar;
    }
    if (!rzs.registrarRecetaFija(receta)) {
        return false;
    }
    // The cost is replaced only for a prepared item; for the others the stored cost is not touched
    // here.
    if (f.Preparo && !inventario.setCostoUEPS(f.CostoCalculado(), codigo)) {
        return false;
    }
    return true;
}

// The presentations, on the item read again as the writes before left it.
bool escribirPresentaciones(const FichaItem &f, const QString &codigo, DAO_Inventar &inventario)
{
    FichaInsumo item = inventario.cargarInsumo(codigo, false);
    item.Codigo = CodigoInsumoActual();
    // The item is set as its own parent, which is how Cargar recognises a base item.
    item.Padre = item.Codigo;
    item.Presentaciones.clear();
    for (const FichaItem::LineaPresentacion &r : f.Presentaciones) {
        if (r.Nombre.trimmed().isEmpty()) {
            continue;
        }
        FichaPresentacion p;
        p.Nombre = r.Nombre.trimmed().toUpper();
        p.Codigo = r.Codigo.trimmed();
        p.Padre = item.Codigo;
        p.Medida = QStringLiteral("Unidad");
        p.Cantidad = texto(RegistroItem::numero(r.Cantidad)).replace(',', '.');
        FichaInsumo existente;
        if (!p.Codigo.isEmpty()) {
            existente = inventario.cargarInsumo(p.Codigo, false);
        }
        // A presentation that already has a stock row keeps its own category, type and inventory
        // list; a new one inherits those of the item.
        const FichaInsumo &fuente = existente.Nombre.isEmpty() ? item : existente;
        p.Categoria = fuente.Categoria;
        p.Tipo = fuente.Tipo;
        p.Inventario = fuente.Inventario;
        item.Presentaciones << p;
    }
    // One nameless entry stands for no presentations, the form Cargar also recognises.
    if (item.Presentaciones.isEmpty()) {
        item.Presentaciones << FichaPresentacion();
    }
    item.Cantidad = 1;
    if (f.Preparo) {
        // The same figure escribirRecetaFija has just stored, so that this last write carries no
        // other cost.
        item.Costo = f.CostoCalculado();
    }
    return inventario.modificarInsumo(item, true);
}

} // namespace

bool RegistroItem::Guardar(FichaItem &f, const QString &rutaImagen)
{
    // Decided before anything is written, since f.Codigo changes from the class prefix to the full
    // code further down.
    const bool nuevo = esNuevo(f.Codigo);
    if (nuevo && f.Codigo.trimmed().isEmpty()) {
        ModuleMsg::MensajeError(
            QStringLiteral("Debe seleccionar la categoria del insumo antes de guardarlo"),
            kTituloRegistro);
        return false;
    }
    if (const QString motivo = Revisar(f); !motivo.isEmpty()) {
        ModuleMsg::MensajeError(motivo, kTituloRegistro);
        return false;
    }
    bool precioValido = false;
    const double precio = numero(f.Precio, &precioValido);
    // Revisar has already refused a sold item without a readable price, so this concerns items
    // that are not sold; precio is 0 for them.
    if (!precioValido) {
        f.Precio = QStringLiteral("0");
    }

    DAO_Inventar inventario;
    DAO_Productos productos;
    DAO_Rzs rzs;
    Transaccion t(ConexionBD());
    // Rolls back and gives the false to return, so that each failed step leaves in one statement.
    auto fallo = [&t] {
        t.rollback();
        return false;
    };

    QString codigo;
    if (nuevo) {
        if (!escribirItemNuevo(f, precio, rutaImagen, inventario, productos, codigo)) {
            return fallo();
        }
    } else {
        codigo = f.Codigo.trimmed();
        if (!reescribirItem(f, precio, rutaImagen, codigo, inventario, productos)) {
            return fallo();
        }
    }
    // Must come before LineasAdicionales, which takes the product number from f.Codigo; with the
    // bare class prefix the side dishes would hang from the wrong product.
    f.Codigo = codigo;

    // Side dishes, whatever "Combo" says: the grid is what the product offers.
    if (!rzs.registrarRecetaVariable(LineasAdicionales(f))) {
        return fallo();
    }
    if (!escribirRecetaFija(f, codigo, inventario, rzs)) {
        return fallo();
    }
    // An item that is itself a presentation gets none of its own. With the box unticked this step
    // is skipped and does not rewrite the stored presentations.
    if (f.Presentacion && !f.EsPresentacion && !f.Presentaciones.isEmpty() &&
        !escribirPresentaciones(f, codigo, inventario)) {
        return fallo();
    }
    return t.commit();
}

// Runs its checks from use today to recipes to the product read, and opens the transaction only
// when all have passed. usadoEn is filled only for EnRecetas.
RegistroItem::ResultadoEliminacion RegistroItem::Eliminar(const QString &codigo,
                                                          QStringList *usadoEn)
{
    DAO_Inventar inventario;
    if (inventario.getUsoHoy(codigo)) {
        return ResultadoEliminacion::EnUso;
    }
    const FichaInsumo insumo = inventario.cargarInsumo(codigo, true);
    // The item and its presentations go together, so recipes are searched for every code of the
    // family.
    QStringList familia{codigo};
    for (const FichaPresentacion &p : insumo.Presentaciones) {
        if (!p.Codigo.isEmpty()) {
            familia << p.Codigo;
        }
    }
    DAO_Rzs rzs;
    QStringList usos;
    for (const QString &c : familia) {
        for (const QString &u : rzs.getProductosQueUsan(c)) {
            // The text up to the first blank is the code of the product that uses the supply. A
            // use inside the family does not block the deletion, as that product is going too.
            if (!familia.contains(u.section(' ', 0, 0)) && !usos.contains(u)) {
                usos << u;
            }
        }
    }
    if (!usos.isEmpty()) {
        if (usadoEn) {
            *usadoEn = usos;
        }
        return ResultadoEliminacion::EnRecetas;
    }

    DAO_Productos productos;
    // A product whose tax row is gone can still be deleted.
    QString sinImpuesto;
    const FichaProducto producto = productos.getProductoParaEditar(codigo, &sinImpuesto);
    if (producto.CodigoAB.isEmpty()) {
        return ResultadoEliminacion::Fallo;
    }
    Transaccion t(ConexionBD());
    bool ok = existeProducto(producto) ? productos.Eliminar(codigo, true)
                                       : inventario.EliminarInsumo(codigo);
    for (const QString &c : familia) {
        // After a first failure the remaining calls are skipped, since the rollback undoes the
        // rest.
        ok = ok && rzs.EliminarLineasProducto(c);
    }
    if (!ok) {
        t.rollback();
        return ResultadoEliminacion::Fallo;
    }
    return t.commit() ? ResultadoEliminacion::Eliminado : ResultadoEliminacion::Fallo;
}
