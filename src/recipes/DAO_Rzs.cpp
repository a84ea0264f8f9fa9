/*
 * Reads and rewrites the recipe lines of RZS, where the Tipo column tells apart fixed recipes,
 * side-dish groups, supply relations and the products kept by name. The two recipe saves share one
 * path: refuse repeated supplies, open a transaction, queue the deletion while an old row can
 * still be read, delete, then insert, audit and queue each new line. The readers turn result rows
 * into LineaReceta values. Several of them replace or close an empty result with a blank line, so
 * callers must look for an empty Insumo and not for an empty list.
 */
#include "DAO_Rzs.h"

#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "domain/DAO_Correcciones.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QSet>

#include <algorithm>

Recordset DAO_Rzs::getAllRs()
{
    return ConexionBD().Query(QStringLiteral("SELECT * FROM RZS ORDER BY IDPRODUCTO"));
}

// Folds the rows, one per product and type, into one entry per product. Rows (5, VARIABLE 1), (5,
// VARIABLE 2), (8, VARIABLE 1) give two entries, the first with two types. The types come in text
// order, so VARIABLE 10 stands before VARIABLE 2 here, unlike in getFormulacion.
QList<ProductoVariable> DAO_Rzs::getProductosVariables()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdProducto, Tipo FROM RZS WHERE Tipo LIKE 'VARIABLE%' "
                       "GROUP BY IdProducto, Tipo ORDER BY IdProducto, Tipo"));
    QList<ProductoVariable> productos;
    const int cProducto = rs.fieldIndex(QStringLiteral("IdProducto"));
    const int cTipo = rs.fieldIndex(QStringLiteral("Tipo"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString codigo = rs.Fields(cProducto).toString();
        if (codigo.isEmpty()) {
            continue;
        }
        // Only the last entry is compared, which works because the query sorts by IdProducto.
        // Without that order a product could appear more than once.
        if (productos.isEmpty() || productos.last().Codigo != codigo) {
            productos.append({codigo, {}});
        }
        productos.last().Tipos << rs.Fields(cTipo).toString();
    }
    return productos;
}

namespace {

const QString kTipoFijo = QStringLiteral("FIJO");

// The notice is built from a row read back from RZS, so the moment of the call matters: before the
// DELETE for an "E", after the INSERT for an "A". When the query finds nothing, as on a product's
// first recipe, registrarCambio receives an empty recordset.
void encolarLinea(const QString &sql, const Parametros &parametros, const QString &funcion)
{
    Recordset rs = ConexionBD().Query(sql, parametros);
    DAO_Comunicaciones().registrarCambio(rs, DAO_Comunicaciones::Rzs, funcion,
                                         DAO_Comunicaciones::kServidorCentral);
}

// Records the new quantity under the supply's trimmed name. The callers run it right after each
// insert, inside their own transaction, so that the audit row belongs to the same unit of work as
// the line.
void auditarLinea(const LineaReceta &l, const QString &concepto)
{
    DAO_Correcciones().registrar(l.Insumo.trimmed(), concepto, QStringLiteral("Rzs"), l.Cantidad,
                                 QStringLiteral("0"), QStringLiteral("0"));
}

// The number of a side-dish group in its type ("VARIABLE 12" -> 12); 0 when it has none.
int numeroGrupo(const QString &tipo)
{
    // Text after the word that is not a whole number also gives 0, because toInt returns 0 on
    // failure. Such groups therefore sort ahead of the numbered ones.
    return tipo.mid(QStringLiteral("VARIABLE").size()).trimmed().toInt();
}

// The name of a supply that two lines of one recipe (or of one side-dish group, porGrupo) name;
// empty when none does. Lines without a supply are no lines.
QString insumoRepetido(const QList<LineaReceta> &lineas, bool porGrupo)
{
    QSet<QString> vistos;
    for (const LineaReceta &l : lineas) {
        if (l.Insumo.trimmed().isEmpty()) {
            continue;
        }
        // Supplies are compared by code, not by name. The separator keeps type and code apart:
        // without it, group "VARIABLE 1" with supply 23 and group "VARIABLE 12" with supply 3
        // would both give "VARIABLE 123". For a fixed recipe the key is just "|23", whatever the
        // line's type.
        const QString clave = (porGrupo ? l.Tipo.trimmed().toUpper() : QString()) +
                              QLatin1Char('|') + QString::number(l.IdInsumo);
        if (vistos.contains(clave)) {
            return l.Insumo.trimmed();
        }
        vistos.insert(clave);
    }
    return {};
}

// A recipe that names a supply twice would consume it twice and its outbox rows could not tell
// the two lines apart: it is refused before the old lines go.
bool sinRepetidos(const QList<LineaReceta> &lineas, bool porGrupo)
{
    const QString repetido = insumoRepetido(lineas, porGrupo);
    if (repetido.isEmpty()) {
        return true;
    }
    // Taking the first line for the product's name is sound here, since a repeated supply means
    // that the list has at least two lines.
    ModuleMsg::MensajeError(
        QStringLiteral("El insumo %1 aparece dos veces en %2 de %3: quite una de las dos lineas. "
                       "La receta no se guardo.")
            .arg(repetido,
                 porGrupo ? QStringLiteral("un mismo grupo de acompañamientos")
                          : QStringLiteral("la receta"),
                 lineas.first().Producto));
    return false;
}

// Reads a column as text and takes 0 for an empty or unreadable value, so that one bad estimated
// cost does not stop the listing. The conversion expects a decimal point: "2.5" gives 2.5, while
// "2,5" gives 0.
double numeroDe(const Recordset &rs, const QString &campo)
{
    bool ok = false;
    const double d = rs.Fields(campo).toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

} // namespace

// The first line steers the whole save: its IdProducto picks the recipe to replace, and its
// IdInsumo tells whether new lines follow. Saving supplies 7 and 9 for product 120 queues one "E",
// then an "A" for (120, 7) and another for (120, 9).
bool DAO_Rzs::registrarRecetaFija(const QList<LineaReceta> &lineas)
{
    // An empty list names no product, so nothing is touched and the call counts as done. To clear
    // a recipe, pass one line with its IdProducto set and IdInsumo 0.
    if (lineas.isEmpty()) {
        return true;
    }
    // The check runs before the transaction opens, so a refusal leaves the old recipe as it was. A
    // request to clear the recipe has no supplies to compare and skips it.
    if (lineas.first().IdInsumo > 0 && !sinRepetidos(lineas, false)) {
        return false;
    }
    clsConnAdmin &db = ConexionBD();
    const QString producto = QString::number(lineas.first().IdProducto);
    Transaccion t(db);
    // This must come before the DELETE, because the notice takes its data from a row that still
    // exists.
    encolarLinea(QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? AND Tipo = 'FIJO' LIMIT 1"),
                 {producto}, QStringLiteral("E"));
    db.comando(QStringLiteral("DELETE FROM RZS WHERE IdProducto = ? AND Tipo = 'FIJO'"),
               {producto});
    if (lineas.first().IdInsumo > 0) {
        for (const LineaReceta &l : lineas) {
            // Blank lines, such as an unused row of an editing grid, are passed over. The first
            // line is tested by its code and these by their name.
            if (l.Insumo.trimmed().isEmpty()) {
                continue;
            }
            const QString insumo = QString::number(l.IdInsumo);
            // Saved lines start with the mark 'X', the same value that marcarBloqueo writes for a
            // supply that is not blocked.
            db.comando(QStringLiteral("INSERT INTO RZS (IdInsumo, IdProducto, Producto, Insumo, "
                                      "Medida, Cantidad, Tipo, Actualiza) VALUES (?, ?, ?, ?, ?, "
                                      "?, ?, 'X')"),
                       {insumo, producto, l.Producto, l.Insumo.trimmed(), l.Medida, l.Cantidad,
                        l.Tipo.isEmpty() ? kTipoFijo : l.Tipo});
            auditarLinea(l, QStringLiteral("Modificacion Receta ") + l.Producto);
            // Product, type and supply are enough to find the line just inserted, since
            // sinRepetidos has ruled out a second one with the same supply.
            encolarLinea(QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? AND Tipo = 'FIJO' "
                                        "AND IdInsumo = ? LIMIT 1"),
                         {producto, insumo}, QStringLiteral("A"));
        }
    }
    return t.commit();
}

// Follows the path of registrarRecetaFija with three differences: the supply's name on the first
// line, not its code, decides whether lines are appended; repeated supplies are looked for within
// each group; and the product is registered through DAO_Inventar. All groups of the product are
// replaced together, so the list must hold every group that is to remain.
bool DAO_Rzs::registrarRecetaVariable(const QList<LineaReceta> &lineas)
{
    if (lineas.isEmpty()) {
        return true;
    }
    if (!lineas.first().Insumo.trimmed().isEmpty() && !sinRepetidos(lineas, true)) {
        return false;
    }
    clsConnAdmin &db = ConexionBD();
    const QString producto = QString::number(lineas.first().IdProducto);
    Transaccion t(db);
    encolarLinea(QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? AND Tipo LIKE 'VARIABLE%' "
                                "LIMIT 1"),
                 {producto}, QStringLiteral("E"));
    // The pattern covers every numbered group and leaves the product's FIJO, RELACION and PRODUCTO
    // lines alone.
    db.comando(QStringLiteral("DELETE FROM RZS WHERE IdProducto = ? AND Tipo LIKE 'VARIABLE%'"),
               {producto});
    if (!lineas.first().Insumo.trimmed().isEmpty()) {
        DAO_Inventar().RegistrarPreparacion(producto);
        // No line is skipped in this loop, unlike in the fixed recipe. The list must therefore
        // come without the blank closing line that getFormulacion adds.
        for (const LineaReceta &l : lineas) {
            const QString insumo = QString::number(l.IdInsumo);
            db.comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Producto, Insumo, "
                                      "Medida, Cantidad, Tipo, NombreGrupo) VALUES (?, ?, ?, ?, ?, "
                                      "?, ?, ?)"),
                       {producto, insumo, l.Producto, l.Insumo.trimmed(), l.Medida, l.Cantidad,
                        l.Tipo, l.NombreGrupo.isEmpty() ? l.Tipo : l.NombreGrupo});
            auditarLinea(l, QStringLiteral("Modificacion Receta Acompañamientos") + l.Producto);
            // Its own row: the same supply may stand in two groups of the product.
            encolarLinea(QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? AND Tipo = ? AND "
                                        "IdInsumo = ? LIMIT 1"),
                         {producto, l.Tipo, insumo}, QStringLiteral("A"));
        }
    }
    return t.commit();
}

// The two modes read the supply's name from different places: the recipe line itself, or the
// current row of INSUMOS. Neither fills Producto, so a caller that passes these lines on to be
// saved has to set it.
QList<LineaReceta> DAO_Rzs::getRecetaFija(const QString &codigo, bool conSoloLineas)
{
    QList<LineaReceta> lineas;
    if (conSoloLineas) {
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? AND Tipo = 'FIJO'"), {codigo});
        for (; !rs.eof(); rs.MoveNext()) {
            LineaReceta l;
            l.IdProducto = qint32(rs.texto(QStringLiteral("IdProducto")).trimmed().toLongLong());
            l.IdInsumo = qint32(rs.texto(QStringLiteral("IdInsumo")).trimmed().toLongLong());
            l.Insumo = rs.texto(QStringLiteral("Insumo"));
            l.Medida = rs.texto(QStringLiteral("Medida"));
            l.Cantidad = rs.numero(QStringLiteral("Cantidad"));
            l.Tipo = kTipoFijo;
            lineas << l;
        }
    } else {
        // The inner join drops lines whose supply is gone from INSUMOS, so this mode can return
        // fewer lines than the stored one.
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT R.IdProducto, I.Codigo, I.Nombre, R.Medida, R.Cantidad, "
                           "I.Costo, I.CostoEstimado FROM RZS AS R INNER JOIN INSUMOS AS I ON "
                           "I.Codigo = R.IdInsumo WHERE R.IdProducto = ? AND R.Tipo = 'FIJO'"),
            {codigo});
        for (; !rs.eof(); rs.MoveNext()) {
            LineaReceta l;
            l.IdProducto = qint32(rs.texto(QStringLiteral("IdProducto")).trimmed().toLongLong());
            l.IdInsumo = qint32(rs.texto(QStringLiteral("Codigo")).trimmed().toLongLong());
            l.Insumo = rs.texto(QStringLiteral("Nombre"));
            l.Medida = rs.texto(QStringLiteral("Medida"));
            l.Cantidad = rs.numero(QStringLiteral("Cantidad"));
            // These are costs of the whole line, not of one unit: a supply that costs 2.5 with a
            // quantity of 4 gives 10.
            l.Costo = rs.numero(QStringLiteral("Costo")) * l.Cantidad;
            l.CostoEstimado = numeroDe(rs, QStringLiteral("CostoEstimado")) * l.Cantidad;
            l.Tipo = kTipoFijo;
            lineas << l;
        }
    }
    if (lineas.isEmpty()) {
        lineas << LineaReceta();
    }
    return lineas;
}

// CostoEstimado is the supply's unit figure here, not multiplied by the quantity as in
// getRecetaFija. Neither branch sets IdProducto, Costo or Producto.
QList<LineaReceta> DAO_Rzs::getFormulacion(const QString &codigo, const QString &tipo, bool propia)
{
    QList<LineaReceta> lineas;
    // In this mode neither the product nor the type matters: the same list of raw materials comes
    // back for every code unless propia is set.
    if (cfg().cfgModoFuncionamiento == 3 && !propia) {
        Recordset rs = ConexionBD().Query(QStringLiteral(
            "SELECT * FROM INSUMOS WHERE Categoria = 'Materia Prima' ORDER BY Codigo"));
        for (; !rs.eof(); rs.MoveNext()) {
            LineaReceta l;
            l.IdInsumo = qint32(rs.texto(QStringLiteral("Codigo")).trimmed().toLongLong());
            l.Insumo = rs.texto(QStringLiteral("Nombre"));
            l.Tipo = kTipoFijo;
            l.Cantidad = rs.numero(QStringLiteral("Cantidad"));
            l.Medida = rs.texto(QStringLiteral("Medida"));
            l.CostoEstimado = numeroDe(rs, QStringLiteral("CostoEstimado"));
            l.NombreGrupo = QStringLiteral("ok");
            l.Actualiza = QStringLiteral("X");
            l.Empaque = rs.texto(QStringLiteral("Empaque"));
            lineas << l;
        }
    } else {
        // The filter and the parameter list must change together: the second placeholder exists
        // only when a type is given, and its value has to follow the product's code.
        const QString filtroTipo = tipo.isEmpty() ? QStringLiteral("R.Tipo LIKE 'VARIABLE%'")
                                                  : QStringLiteral("R.Tipo = ?");
        Parametros p{codigo};
        if (!tipo.isEmpty()) {
            p << tipo;
        }
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT I.Codigo, I.Nombre, R.Tipo, R.Cantidad, R.Medida, "
                           "I.CostoEstimado, R.NombreGrupo, R.Actualiza, I.Empaque FROM RZS AS R "
                           "INNER JOIN INSUMOS AS I ON I.Codigo = R.IdInsumo WHERE "
                           "R.IdProducto = ? AND ") +
                filtroTipo + QStringLiteral(" ORDER BY R.Tipo, I.Nombre"),
            p);
        for (; !rs.eof(); rs.MoveNext()) {
            LineaReceta l;
            l.IdInsumo = qint32(rs.texto(QStringLiteral("Codigo")).trimmed().toLongLong());
            l.Insumo = rs.texto(QStringLiteral("Nombre"));
            l.Tipo = rs.texto(QStringLiteral("Tipo"));
            l.Cantidad = rs.numero(QStringLiteral("Cantidad"));
            l.Medida = rs.texto(QStringLiteral("Medida"));
            l.CostoEstimado = numeroDe(rs, QStringLiteral("CostoEstimado"));
            l.NombreGrupo = rs.texto(QStringLiteral("NombreGrupo"));
            l.Actualiza = rs.texto(QStringLiteral("Actualiza"));
            l.Empaque = rs.texto(QStringLiteral("Empaque"));
            lineas << l;
        }
        // The type holds the group's number: "VARIABLE 10" comes after "VARIABLE 2".
        std::stable_sort(lineas.begin(), lineas.end(),
                         [](const LineaReceta &a, const LineaReceta &b) {
                             // The query sorts types as text, which puts VARIABLE 10 before
                             // VARIABLE 2. This second sort goes by number only, and being stable
                             // it keeps the query's order by supply name within each group.
                             return numeroGrupo(a.Tipo) < numeroGrupo(b.Tipo);
                         });
    }
    // Added in both branches, so the result is never empty and its last element is not a recipe
    // line.
    lineas << LineaReceta();
    return lineas;
}

// The name comes from the product's current row in INSUMOS and falls back to the one stored in the
// recipe line. The supply itself is left out, so a product whose recipe lists its own code does
// not count as a user of it.
QStringList DAO_Rzs::getProductosQueUsan(const QString &codigoInsumo)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT DISTINCT R.IdProducto, COALESCE(I.Nombre, R.Producto) AS Nombre "
                       "FROM RZS AS R LEFT JOIN INSUMOS AS I ON I.Codigo = R.IdProducto WHERE "
                       "R.IdInsumo = ? AND NOT R.IdProducto = ? ORDER BY R.IdProducto"),
        {codigoInsumo, codigoInsumo});
    QStringList productos;
    for (; !rs.eof(); rs.MoveNext()) {
        productos << (rs.texto(QStringLiteral("IdProducto")) + QLatin1Char(' ') +
                      rs.texto(QStringLiteral("Nombre")))
                         .trimmed();
    }
    // DISTINCT compares the raw columns, so names that differ only in outer spaces can still yield
    // equal texts once trimmed.
    productos.removeDuplicates();
    return productos;
}

bool DAO_Rzs::EliminarLineasProducto(const QString &codigo)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The lines are read before the DELETE because each one becomes its own "E" notice, whereas
    // the recipe saves queue a single one for the whole recipe.
    Recordset lineas = db.Query(QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ?"), {codigo});
    for (; !lineas.eof(); lineas.MoveNext()) {
        DAO_Comunicaciones().registrarCambio(lineas, DAO_Comunicaciones::Rzs, QStringLiteral("E"),
                                             DAO_Comunicaciones::kServidorCentral);
    }
    db.comando(QStringLiteral("DELETE FROM RZS WHERE IdProducto = ?"), {codigo});
    return t.commit();
}

bool DAO_Rzs::existeLinea(const QString &producto, const QString &insumo)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdInsumo FROM RZS WHERE IdProducto = ? AND IdInsumo = ? LIMIT 1"),
        {producto.trimmed(), insumo.trimmed()});
    // A failed query also answers false, so false does not prove that the line is absent.
    return rs.ok() && !rs.eof();
}

QList<LineaReceta> DAO_Rzs::getRecetasConInsumo(const QString &codigoInsumo)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdProducto, IdInsumo, Insumo, Producto, Medida, Cantidad FROM RZS "
                       "WHERE IdInsumo = ? AND Tipo = 'FIJO' ORDER BY IdProducto"),
        {codigoInsumo});
    QList<LineaReceta> lineas;
    // A failed query skips the loop and ends like an empty one, with a single blank line.
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        LineaReceta l;
        l.IdProducto = qint32(rs.texto(QStringLiteral("IdProducto")).trimmed().toLongLong());
        l.IdInsumo = qint32(rs.texto(QStringLiteral("IdInsumo")).trimmed().toLongLong());
        l.Insumo = rs.texto(QStringLiteral("Insumo"));
        l.Producto = rs.texto(QStringLiteral("Producto"));
        l.Medida = rs.texto(QStringLiteral("Medida"));
        l.Cantidad = rs.numero(QStringLiteral("Cantidad"));
        l.Tipo = kTipoFijo;
        lineas << l;
    }
    if (lineas.isEmpty()) {
        lineas << LineaReceta();
    }
    return lineas;
}

double DAO_Rzs::ValorReceta(const QString &codigo, const ExplosionReceta &explotar)
{
    // The supplies' current cost, each line's quantity as it stands: no unit is converted.
    const QList<FichaInsumo> insumos = explotar(codigo, false);
    // An explosion that is empty or starts with a nameless item means that the product has no
    // recipe. Otherwise the costs are added up: items of 3 and 4.5 give 7.5.
    if (!insumos.isEmpty() && !insumos.first().Nombre.isEmpty()) {
        double valor = 0;
        for (const FichaInsumo &i : insumos) {
            valor += i.Costo;
        }
        return valor;
    }
    return DAO_Inventar().cargarInsumo(codigo, false).Costo;
}

// Works from the supply's side: the first line's IdInsumo picks what is deleted, while each insert
// uses its own line's code. All lines must therefore share one supply, or the relations of the
// others would pile up. Lines with a blank Insumo are skipped, so a list of only such lines clears
// the relations.
bool DAO_Rzs::registrarRelacion(const QList<LineaReceta> &lineas)
{
    if (lineas.isEmpty()) {
        return true;
    }
    clsConnAdmin &db = ConexionBD();
    const QString insumo = QString::number(lineas.first().IdInsumo);
    Transaccion t(db);
    db.comando(QStringLiteral("DELETE FROM RZS WHERE IdInsumo = ? AND Tipo = 'RELACION'"),
               {insumo});
    for (const LineaReceta &l : lineas) {
        if (l.Insumo.trimmed().isEmpty()) {
            continue;
        }
        db.comando(
            QStringLiteral("INSERT INTO RZS (IdInsumo, IdProducto, Producto, Insumo, Medida, "
                           "Cantidad, Tipo, Actualiza) VALUES (?, ?, ?, ?, ?, ?, "
                           "'RELACION', 'X')"),
            {QString::number(l.IdInsumo), QString::number(l.IdProducto), l.Producto,
             l.Insumo.trimmed(), l.Medida, l.Cantidad});
        auditarLinea(l, QStringLiteral("Modificacion Receta ") + l.Producto);
    }
    return t.commit();
}

bool DAO_Rzs::marcarBloqueo(const QString &codigoInsumo, bool bloqueado)
{
    // Zero rows changed counts as success, so marking a supply that no recipe uses returns true.
    // getFormulacion hands the mark back in Actualiza.
    return ConexionBD().comando(
               QStringLiteral("UPDATE RZS SET Actualiza = ? WHERE IdInsumo = ?"),
               {bloqueado ? QStringLiteral("B") : QStringLiteral("X"), codigoInsumo}) >= 0;
}

// Only sends the request: the rows of the local RZS stay as they are.
bool DAO_Rzs::pedirBorradoCentral()
{
    return DAO_Comunicaciones().setSolicitud(DAO_Comunicaciones::Rzs, QStringLiteral("E"),
                                             DAO_Comunicaciones::kServidorCentral, QString());
}

bool DAO_Rzs::enviarTodas()
{
    return DAO_Comunicaciones().setListaRzs(getAllRs());
}

// ---- The older composed products, kept by name --------------------------------------------------

QList<QStringList> DAO_Rzs::lista_producto_compuesto(const QString &nombre)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Insumo, Cantidad FROM RZS WHERE Producto = ? AND Tipo = 'PRODUCTO' "
                       "ORDER BY Insumo"),
        {nombre});
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(),
                                QStringLiteral("Error dao_rzs lista_producto_compuesto"));
        return {QStringList{QString(), QString()}};
    }
    // Element 0 is a blank placeholder and the data starts at index 1. A list of size 1 means no
    // lines or, after the error message, a failed query.
    QList<QStringList> tabla{QStringList{QString(), QString()}};
    for (; !rs.eof(); rs.MoveNext()) {
        tabla << QStringList{rs.texto(QStringLiteral("Insumo")),
                             rs.texto(QStringLiteral("Cantidad"))};
    }
    return tabla;
}

bool DAO_Rzs::registrar_proucto_compuesto(const QString &producto, const QString &insumo,
                                          const QString &cantidad)
{
    const int n = ConexionBD().comando(
        QStringLiteral("INSERT INTO RZS (Producto, Insumo, Cantidad, Tipo) VALUES (?, ?, ?, "
                       "'PRODUCTO')"),
        {producto, insumo, TextoNumerico::aNumero(cantidad).value_or(0)});
    // Unlike the delete and update calls, an insert must report at least one row to count as done.
    // A quantity that cannot be read as a number is stored as 0.
    return n > 0;
}

bool DAO_Rzs::EliminarProductoCompuesto(const QString &producto, const QString &insumo)
{
    // Deleting nothing also counts as success: only a negative result is a failure.
    return ConexionBD().comando(QStringLiteral("DELETE FROM RZS WHERE Producto = ? AND Insumo = ?"),
                                {producto, insumo}) >= 0;
}

bool DAO_Rzs::correccionInventario(const QString &insumo)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The products that use the item by name take a copy of the item's own lines.
    Recordset usan = db.Query(
        QStringLiteral("SELECT DISTINCT Producto FROM RZS WHERE Insumo = ? ORDER BY Producto"),
        {insumo});
    Recordset propias = db.Query(
        QStringLiteral("SELECT Insumo, Medida, Cantidad, Tipo FROM RZS WHERE Producto = ?"),
        {insumo});
    for (; usan.ok() && !usan.eof(); usan.MoveNext()) {
        const QString producto = usan.texto(QStringLiteral("Producto"));
        // The item's lines are walked again for each product, hence the return to the first row;
        // without it only the first product would get copies. Three products and four lines make
        // twelve inserts. Running the method again adds the copies once more.
        for (propias.MoveFirst(); propias.ok() && !propias.eof(); propias.MoveNext()) {
            db.comando(QStringLiteral("INSERT INTO RZS (Producto, Insumo, Medida, Cantidad, Tipo) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {producto, propias.texto(QStringLiteral("Insumo")),
                        propias.texto(QStringLiteral("Medida")),
                        propias.numero(QStringLiteral("Cantidad")),
                        propias.texto(QStringLiteral("Tipo"))});
        }
    }
    return t.commit();
}
