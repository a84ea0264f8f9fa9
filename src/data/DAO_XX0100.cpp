/*
 * Reads and writes the rows of the table XX0100, where a setting is a row found by its NOMBRE and
 * a list is a family of rows whose NOMBRE shares a prefix such as "Inventario" or "IMPRIME". Most
 * reads fetch the rows of one name or one prefix through filasConNombre or filasConPrefijo and
 * leave their interpretation to TablaXX0100, while writes go straight to the connection, inside a
 * Transaccion when several statements belong together. The VariablesEntorno loaders read the whole
 * table once and let CargaConfiguracion fill the shared cfg() values from it. The only state kept
 * here is the installed builder of the area printer table, which has to be set before the second
 * settings group is loaded or impresorasDeAreas is called; until then both work without printer
 * entries.
 */
#include "DAO_XX0100.h"

#include "Configuracion.h"
#include "DAO_Comunicaciones.h"
#include "EscrituraProductos.h"
#include "FechaControl.h"
#include "FormatoFijo.h"
#include "ModuleMsg.h"
#include "Recordset.h"
#include "RegimenTributario.h"
#include "TextoLike.h"
#include "Transaccion.h"
#include "clsConnAdmin.h"

#include "platform/LocalPrinters.h"
#include "platform/Printers.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMap>

#include <algorithm>
#include <limits>

Q_DECLARE_LOGGING_CATEGORY(lcCarga)

namespace {

// The columns read when a caller names none. Usuario, acceso, Clase and Imagen are not among them,
// so a reader that needs one of those has to ask for its own columns, as getMediosPago does with
// "*".
const QString kColumnasValor = QStringLiteral("NOMBRE, DESCRIPCION, VR, Vr2, VISIBLE");

// A LIKE pattern that matches exactly the texts beginning with prefijo.
QString patronPrefijo(const QString &prefijo)
{
    return TextoLike::literal(prefijo) + QLatin1Char('%');
}

// Gives an empty list one empty text. What comes back through here has at least one element, so a
// caller cannot use isEmpty() to learn that nothing was found; it has to look for a single "".
QStringList oVacia(QStringList lista)
{
    if (lista.isEmpty()) {
        lista << QString();
    }
    return lista;
}

// Distinct texts without regard to case, in alphabetical order without regard to case.
QStringList distintosOrdenados(const QStringList &textos)
{
    // The folded text is the key and the first spelling met is the value, so "Cafe", "CAFE", "Bar"
    // gives "Bar", "Cafe": a later spelling is dropped, and values() follows the order of the
    // keys.
    QMap<QString, QString> porClave;
    for (const QString &t : textos) {
        if (!porClave.contains(t.toCaseFolded())) {
            porClave.insert(t.toCaseFolded(), t);
        }
    }
    return porClave.values();
}

CargaConfiguracion::ArmadorTablaImpresoras &armadorInstalado()
{
    // Built on the first call and then shared by the whole process. The reference lets
    // setArmadorTablaImpresoras replace it in place; until that happens it is empty and must be
    // tested before it is called.
    static CargaConfiguracion::ArmadorTablaImpresoras armador;
    return armador;
}

QString horaBloqueo(const QString &parte)
{
    const QString h = parte.trimmed();
    bool ok = false;
    const int n = h.toInt(&ok);
    // The business day runs to 05:00: the hours before it count from 24 on.
    if (ok && n >= 0 && n <= 4) {
        // "2" becomes "26" and "04" becomes "28", so a window from 22 to 2 reads 22 to 26 and its
        // end stays above its start.
        return QString::number(n + 24);
    }
    // Hours from 5 on, an empty text and anything that is not a whole number come back only
    // trimmed: "05" keeps its zero and "22:30" stays as it is.
    return h;
}

} // namespace

// ---- Generic reads and writes ----

TablaXX0100 DAO_XX0100::filasConNombre(const QString &Nombre)
{
    return TablaXX0100(ConexionBD().Query(
        QStringLiteral("SELECT %1 FROM XX0100 WHERE NOMBRE = ?").arg(kColumnasValor), {Nombre}));
}

// The column list is pasted into the statement as text, so it must be a constant of the code and
// never something a user typed; only the prefix is bound. The ESCAPE character declared here has
// to be the one TextoLike::literal puts before "%" and "_".
TablaXX0100 DAO_XX0100::filasConPrefijo(const QString &prefijo, const QString &columnas)
{
    return TablaXX0100(
        ConexionBD().Query(QStringLiteral("SELECT %1 FROM XX0100 WHERE NOMBRE LIKE ? ESCAPE '\\'")
                               .arg(columnas.isEmpty() ? kColumnasValor : columnas),
                           {patronPrefijo(prefijo)}));
}

// Deletes every key that begins with prefijo, whatever follows it, so a new setting must not get a
// name that starts like one of the families cleared this way ("Inventario", "Cortesia", "IMPRIME",
// "Hora Feliz Dia", "HFC", "BLQ"). Finding nothing to delete counts as success; only a failed
// statement gives false.
bool DAO_XX0100::borrarConPrefijo(const QString &prefijo)
{
    return ConexionBD().comando(
               QStringLiteral("DELETE FROM XX0100 WHERE NOMBRE LIKE ? ESCAPE '\\'"),
               {patronPrefijo(prefijo)}) >= 0;
}

// An empty optional means that the query failed, while a table without rows is still a value. The
// loaders rely on the difference: without it a failed read would look like a station with no
// settings and put defaults over the values in use.
std::optional<TablaXX0100> DAO_XX0100::leerTodo()
{
    const Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM XX0100"));
    if (!rs.ok()) {
        return std::nullopt;
    }
    return TablaXX0100(rs);
}

QString DAO_XX0100::getVariable(const QString &Nombre)
{
    return filasConNombre(Nombre).getVariable(Nombre);
}

QString DAO_XX0100::ObtenerVariable(const QString &Nombre)
{
    return getVariable(Nombre);
}

QString DAO_XX0100::getValor(const QString &Nombre, const QString &descripcion)
{
    return filasConNombre(Nombre).getValor(Nombre, descripcion);
}

double DAO_XX0100::getVr2(const QString &Nombre, const QString &descripcion)
{
    return filasConNombre(Nombre).getVr2(Nombre, descripcion);
}

bool DAO_XX0100::EsVisible(const QString &Nombre)
{
    return filasConNombre(Nombre).EsVisible(Nombre);
}

QString DAO_XX0100::getLongVariable(const QString &Nombre)
{
    // The blank after the name keeps out keys such as "PieX 1" when "Pie" is asked for, but "Pie
    // Extra 1" still matches the pattern; telling the numbered pieces from such keys is left to
    // TablaXX0100.
    return filasConPrefijo(Nombre + QLatin1Char(' ')).getLongVariable(Nombre);
}

Recordset DAO_XX0100::getAllRs()
{
    return ConexionBD().Query(QStringLiteral("SELECT * FROM XX0100"));
}

void DAO_XX0100::setVariable(const QString &Nombre, const QString &valor, const QString &Valor2,
                             qint16 Vr2)
{
    clsConnAdmin &db = ConexionBD();
    // Update, then insert when nothing was updated: one transaction, so two stations writing
    // the same new key queue instead of both inserting it.
    Transaccion t(db);
    if (Vr2 != 0) {
        // Name, DESCRIPCION and VR together identify the row here, and only Vr2 really changes.
        // Writing ("X", "A", "B", 5) and then ("X", "A", "C", 5) therefore leaves two rows, since
        // the second finds no row with VR "C".
        const int n =
            db.comando(QStringLiteral("UPDATE XX0100 SET DESCRIPCION = ?, VR = ?, Vr2 = ? "
                                      "WHERE NOMBRE = ? AND DESCRIPCION = ? AND VR = ?"),
                       {valor, Valor2, double(Vr2), Nombre, valor, Valor2});
        // Exactly 0 means that the statement ran and matched no row. A failed one gives a negative
        // number, which must not lead to the insert.
        if (n == 0) {
            db.comando(QStringLiteral(
                           "INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES (?, ?, ?, ?)"),
                       {Nombre, valor, Valor2, double(Vr2)});
        }
    } else if (Valor2.isEmpty()) {
        // The name alone selects the rows, so a name that holds a list, such as "Medida Insumos
        // Recetas", would have all its rows overwritten with this one value. Call it without
        // Valor2 and Vr2 only for names that stand for a single setting.
        const int n = db.comando(
            QStringLiteral("UPDATE XX0100 SET DESCRIPCION = ?, VR = ' ', Vr2 = 0 WHERE NOMBRE = ?"),
            {valor, Nombre});
        // A new row looks as an updated one would: a plain setting's VR is one blank.
        if (n == 0) {
            db.comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) "
                                      "VALUES (?, ?, ' ', 0)"),
                       {Nombre, valor});
        }
    } else {
        // Name and DESCRIPCION identify the row and VR is replaced: ("X", "A", "B") followed by
        // ("X", "A", "C") leaves one row with VR "C", unlike the branch with Vr2, which would keep
        // both.
        const int n =
            db.comando(QStringLiteral("UPDATE XX0100 SET DESCRIPCION = ?, VR = ?, Vr2 = 0 "
                                      "WHERE DESCRIPCION = ? AND NOMBRE = ?"),
                       {valor, Valor2, valor, Nombre});
        if (n == 0) {
            db.comando(QStringLiteral(
                           "INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES (?, ?, ?, 0)"),
                       {Nombre, valor, Valor2});
        }
    }
    (void)t.commit();
}

bool DAO_XX0100::setLongVariable(const QString &Nombre, const QString &valor)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Only the numbered pieces of this very key go; "Pie de Factura Extra 1" is another key.
    const TablaXX0100 viejas = filasConPrefijo(Nombre + QLatin1Char(' '), QStringLiteral("NOMBRE"));
    // Names already deleted. The DELETE below takes all the rows of a name at once, so a name that
    // comes up twice needs no second statement.
    QStringList borradas;
    for (const FilaXX0100 &f : viejas.filas()) {
        if (!TablaXX0100::esPiezaDe(f.NOMBRE, Nombre, nullptr) || borradas.contains(f.NOMBRE)) {
            continue;
        }
        borradas << f.NOMBRE;
        db.comando(QStringLiteral("DELETE FROM XX0100 WHERE NOMBRE = ?"), {f.NOMBRE});
    }
    constexpr qsizetype kLargoPieza = 50;
    // The pieces are numbered from 1: a text of 120 characters gives rows 1, 2 and 3 with 50, 50
    // and 20. An empty text never enters the loop, so the old pieces go and the key is left
    // without rows.
    for (qsizetype i = 0, n = 1; i < valor.size(); ++n) {
        qsizetype largo = qMin(kLargoPieza, valor.size() - i);
        // A character outside the basic plane is two UTF-16 units: a piece never ends between
        // them, since half a character cannot be stored as text (PostgreSQL refuses it).
        if (i + largo < valor.size() && valor.at(i + largo - 1).isHighSurrogate()) {
            // The whole pair moves to the next piece and this one holds 49 units. The test applies
            // only when more text follows, where largo is still 50, so it cannot fall to 0 and
            // stall the loop.
            --largo;
        }
        db.comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)"),
                   {QStringLiteral("%1 %2").arg(Nombre).arg(n), valor.mid(i, largo)});
        i += largo;
    }
    return t.commit();
}

void DAO_XX0100::SetVisible(const QString &Nombre, bool valor)
{
    // Changes every row of that name and creates none: for a name without a row the call has no
    // effect.
    ConexionBD().comando(QStringLiteral("UPDATE XX0100 SET VISIBLE = ? WHERE NOMBRE = ?"),
                         {valor, Nombre});
}

bool DAO_XX0100::GuardarVariableII(const QString &Nombre, const QString &valor)
{
    // The first row of that name, as the table returns it.
    Recordset rs =
        ConexionBD().QueryUpdate(QStringLiteral("SELECT * FROM XX0100 WHERE NOMBRE = ?"), {Nombre});
    // Nothing is added for an unknown name; the caller gets false, just as it does when the query
    // fails.
    if (!rs.ok() || rs.eof()) {
        return false;
    }
    // Only VR changes, and only in this one row. setVariable, in contrast, finds its rows by name
    // and values and can reach several of them.
    rs.setField(QStringLiteral("VR"), valor);
    return rs.Update();
}

// ---- Lists and special rows ----

bool DAO_XX0100::bloquearFila(const QString &Nombre)
{
    // Writing a column onto itself makes the database take the row lock without changing the data.
    // The lock lasts only as long as a transaction the caller has already opened. A name without
    // rows also gives true, and then there is no row to hold the other stations back.
    return ConexionBD().comando(
               QStringLiteral("UPDATE XX0100 SET Descripcion = Descripcion WHERE Nombre = ?"),
               {Nombre}) >= 0;
}

bool DAO_XX0100::anunciarTabla()
{
    // The request to delete is queued before the rows: were it carried out after them, it would
    // remove what they had just stored. When a later step fails the request is already queued, so
    // a caller that gets false has to roll its transaction back.
    DAO_Comunicaciones outbox;
    if (!outbox.setSolicitud(DAO_Comunicaciones::XX0100, QStringLiteral("E"),
                             DAO_Comunicaciones::kServidorCentral, QString())) {
        return false;
    }
    Recordset todas = getAllRs();
    return todas.ok() &&
           outbox.registrarLista(todas, DAO_Comunicaciones::XX0100, QStringLiteral("A"),
                                 DAO_Comunicaciones::kServidorCentral);
}

Recordset DAO_XX0100::getListaCategoriaInventarioRs()
{
    // Unlike getListaCategoriaInventario, this one adds no blank entry: without named lists the
    // recordset has no rows.
    QList<QVariantList> filas;
    for (const auto &l : filasConPrefijo(QStringLiteral("Inventario")).getListasInventario()) {
        filas.append({l.second});
    }
    return Recordset::fromRows({QStringLiteral("Descripcion")}, filas);
}

QStringList DAO_XX0100::getListaCategoriaInventario()
{
    QStringList r;
    for (const auto &l : filasConPrefijo(QStringLiteral("Inventario")).getListasInventario()) {
        r << l.second;
    }
    return oVacia(r);
}

QMap<qint64, QString> DAO_XX0100::getListasInventarioPorNumero()
{
    QMap<qint64, QString> r;
    for (const auto &l : getListasInventario()) {
        // If two lists carry the same number the later one replaces the earlier, so this map can
        // be shorter than getListasInventario.
        r.insert(l.first, l.second);
    }
    return r;
}

QList<QPair<int, QString>> DAO_XX0100::getListasInventario()
{
    return filasConPrefijo(QStringLiteral("Inventario")).getListasInventario();
}

QStringList DAO_XX0100::lista_categoria_inv()
{
    return getListaCategoriaInventario();
}

bool DAO_XX0100::agregarListaInventario(int numero, const QString &nombre)
{
    // Only adds: it does not look whether the number is already taken, so the caller has to pass a
    // free one or clear the lists first with LimpiarTipoInventarios.
    return ConexionBD().comando(
               QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)"),
               {QStringLiteral("Inventario%1").arg(numero), nombre}) >= 0;
}

void DAO_XX0100::LimpiarTipoInventarios()
{
    borrarConPrefijo(QStringLiteral("Inventario"));
}

QStringList DAO_XX0100::lista_unidades()
{
    QStringList r;
    // All units share this one NOMBRE and differ in DESCRIPCION, which is why they are read by
    // exact name and not by prefix.
    for (const FilaXX0100 &f : filasConNombre(QStringLiteral("Medida Insumos Recetas")).filas()) {
        r << f.DESCRIPCION;
    }
    return oVacia(r);
}

bool DAO_XX0100::registrar_unidad(const QString &Nombre, double cantidad, const QString &unidad)
{
    // The unit and its conversion go together: a unit without its conversion row would offer a
    // measure that no recipe can convert.
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // registrar_unidad("taza", 250, "gr") stores the unit as TAZA here and the conversion TAZA,
    // 250, GR below. Both names are put in capitals in both places, so that the unit and its
    // conversion are spelled alike.
    db.comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES (?, ?, 'MiR')"),
               {QStringLiteral("Medida Insumos Recetas"), Nombre.toUpper()});
    registrar_conversion(Nombre.toUpper(), cantidad, unidad.toUpper());
    return t.commit();
}

bool DAO_XX0100::registrar_conversion(const QString &Unidad, double Cantidad, const QString &Medida)
{
    return ConexionBD().comando(QStringLiteral("INSERT INTO conversion (Codigo, Unidad, Cantidad, "
                                               "Medida) VALUES (0, ?, ?, ?)"),
                                {Unidad, Cantidad, Medida}) >= 0;
}

QStringList DAO_XX0100::ListaMedidaInsumosReceta(const QString &filtroMedida)
{
    // The units come from CONVERSION and not from the rows that lista_unidades reads, so a unit
    // without a conversion is missing here. With a filter, only units that convert to that measure
    // are listed.
    Recordset rs = filtroMedida.isEmpty()
                       ? ConexionBD().Query(QStringLiteral(
                             "SELECT UNIDAD FROM CONVERSION GROUP BY UNIDAD ORDER BY UNIDAD"))
                       : ConexionBD().Query(QStringLiteral("SELECT UNIDAD FROM CONVERSION "
                                                           "WHERE MEDIDA = ? GROUP BY UNIDAD "
                                                           "ORDER BY UNIDAD"),
                                            {filtroMedida});
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        r << rs.texto(QStringLiteral("UNIDAD"));
    }
    return oVacia(r);
}

// Returns one of two shapes. With a unit, the rows are its MEDIDA and CANTIDAD and tipo plays no
// part; without one, the result is the crosstab, limited to tipo when that is given.
Recordset DAO_XX0100::TablaMedidas(const QString &tipo, const QString &unidad)
{
    clsConnAdmin &db = ConexionBD();
    if (!unidad.isEmpty()) {
        return db.Query(QStringLiteral("SELECT MEDIDA, CANTIDAD FROM CONVERSION WHERE UNIDAD = ?"),
                        {unidad});
    }
    // A crosstab: one row per unit, one column per measure, each cell the sum of the factors.
    Recordset rs = tipo.isEmpty()
                       ? db.Query(QStringLiteral("SELECT UNIDAD, MEDIDA, SUM(CANTIDAD) AS TOTAL "
                                                 "FROM CONVERSION GROUP BY UNIDAD, MEDIDA"))
                       : db.Query(QStringLiteral("SELECT UNIDAD, MEDIDA, SUM(CANTIDAD) AS TOTAL "
                                                 "FROM CONVERSION WHERE TIPO = ? "
                                                 "GROUP BY UNIDAD, MEDIDA"),
                                  {tipo});
    if (!rs.ok()) {
        // The failed recordset itself goes back, so the caller can still test ok() and read the
        // error, which an empty crosstab would hide.
        return rs;
    }
    QMap<QString, QString> medidas;               // folded -> as written, sorted
    QMap<QString, QString> unidades;              // folded -> as written, sorted
    QHash<QString, QHash<QString, double>> sumas; // folded unit -> folded measure -> sum
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString u = rs.texto(QStringLiteral("UNIDAD"));
        const QString m = rs.texto(QStringLiteral("MEDIDA"));
        // Here the last spelling met is the one shown, since insert replaces the value under the
        // same folded key.
        unidades.insert(u.toCaseFolded(), u);
        medidas.insert(m.toCaseFolded(), m);
        // Added and not assigned: the database may group "gr" and "GR" apart, and both rows then
        // belong in the same cell.
        sumas[u.toCaseFolded()][m.toCaseFolded()] += rs.numero(QStringLiteral("TOTAL"));
    }
    QStringList columnas{QStringLiteral("CONVENRSION")};
    // The heading row and the cells below both walk medidas in key order, which keeps each sum
    // under its own measure. TAZA-GR 250, TAZA-ML 240 and LIBRA-GR 500 give the columns GR and ML,
    // then LIBRA with 500 and a gap, then TAZA with 250 and 240.
    columnas << medidas.values();
    QList<QVariantList> filas;
    for (auto u = unidades.cbegin(); u != unidades.cend(); ++u) {
        QVariantList fila{u.value()};
        for (auto m = medidas.cbegin(); m != medidas.cend(); ++m) {
            const auto &porMedida = sumas.value(u.key());
            if (porMedida.contains(m.key())) {
                fila << FormatoFijo::numero(porMedida.value(m.key()));
            } else {
                // A pair without a conversion is left empty in the full table but reads "0" when a
                // tipo was asked for, so a reader of the filtered table cannot tell a missing
                // factor from a zero.
                fila << (tipo.isEmpty() ? QString() : QStringLiteral("0"));
            }
        }
        filas.append(fila);
    }
    return Recordset::fromRows(columnas, filas);
}

QString DAO_XX0100::obtener_clave()
{
    return getVariable(QStringLiteral("Clave"));
}

QString DAO_XX0100::vistaTasasImpuesto()
{
    // A subquery in parentheses, for the FROM or JOIN of a larger statement, where the caller
    // gives it an alias. Grouping by DESCRIPCION leaves one row per tax name; without it, two
    // slots of the same name would double the lines joined to them.
    return QStringLiteral("(SELECT DESCRIPCION, MIN(VR) AS VR FROM XX0100 WHERE NOMBRE LIKE "
                          "'Impuesto%' GROUP BY DESCRIPCION)");
}

Recordset DAO_XX0100::lista_Tipos_Impuesto()
{
    // Grouping by all three columns merges rows that are equal throughout. The order is that of
    // text, in which "Impuesto10" would come before "Impuesto2".
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Nombre, descripcion, Vr FROM XX0100 WHERE NOMBRE LIKE 'Impuesto%' "
                       "GROUP BY Nombre, descripcion, Vr ORDER BY Nombre"));
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(),
                                QStringLiteral("Error XX0100 lista Tipos Impuesto"));
    }
    return rs;
}

// Rewrites the products, not this table: saving the regime itself as a setting is up to the
// caller. All products get IMPX 1 under the common regime and 0 under any other, and the mark is
// set in both cases.
void DAO_XX0100::CambiarRegimen(const QString &regimen)
{
    // The mark Actualiza, not the outbox, takes every rewritten product to the synchroniser.
    if (RegimenTributario::esComunEstablecimiento(regimen)) {
        EscrituraProductos::actualizarTodos(QStringLiteral("IMPX = 1, ACTUALIZA = 'X'"));
    } else {
        EscrituraProductos::actualizarTodos(QStringLiteral("IMPX = 0, ACTUALIZA = 'X'"));
    }
}

QStringList DAO_XX0100::getListaPrecios()
{
    return filasConPrefijo(QStringLiteral("Precio")).getListaPrecios();
}

QStringList DAO_XX0100::getConceptosCortesias()
{
    return filasConPrefijo(QStringLiteral("Cortesia")).getConceptosCortesias();
}

void DAO_XX0100::LimpiarConceptosCortesias()
{
    borrarConPrefijo(QStringLiteral("Cortesia"));
}

QList<MedioPago> DAO_XX0100::getMediosPago(bool soloVisibles, const QVariant &)
{
    // All columns are asked for because the account holders, the access mark and the picture are
    // outside the default list. The unnamed second parameter has no influence on the result.
    return filasConPrefijo(QStringLiteral("Medios de Pago"), QStringLiteral("*"))
        .getMediosPago(soloVisibles);
}

void DAO_XX0100::setMedioPagoTarjeta(const MedioPago &medio)
{
    // Works on a copy, so the caller's record keeps its own Nombre and Imagen. The row is then
    // found by the fixed name below together with the record's Vr.
    MedioPago tarjeta = medio;
    tarjeta.Nombre = QStringLiteral("Medios de Pago Tarjeta");
    bool conImagen = false;
    if (!medio.urlImg.isEmpty()) {
        QFile archivo(medio.urlImg);
        if (archivo.open(QIODevice::ReadOnly)) {
            tarjeta.Imagen = archivo.readAll();
            conImagen = true;
        } else {
            qCWarning(lcCarga).noquote()
                << "picture of the means of payment not readable:" << medio.urlImg;
        }
    }
    // When the file could not be read conImagen is still false: the other fields are saved and the
    // picture already in the row stays.
    setMedioPago(tarjeta, conImagen);
}

// Vr is half of the key and is not among the columns set, so a code cannot be changed through
// here; a record with a new code matches no row and gives 0.
int DAO_XX0100::setMedioPago(const MedioPago &medio, bool conImagen)
{
    clsConnAdmin &db = ConexionBD();
    // The kind goes with the row as the row now is: a name or holders changed change it too.
    const qint32 clase =
        qint32(MediosPago::claseDe(medio.codigo(), medio.Usuario, medio.descripcion));
    // Two statements, because Imagen must not appear at all when there is no new picture: binding
    // the record's empty bytes would erase the stored one. A column added to one of them belongs
    // in the other as well, with its value at the same place in the list.
    if (conImagen) {
        return db.comando(QStringLiteral("UPDATE XX0100 SET DESCRIPCION = ?, Vr2 = ?, Usuario = ?, "
                                         "VISIBLE = ?, acceso = ?, Clase = ?, Imagen = ? "
                                         "WHERE NOMBRE = ? AND VR = ?"),
                          {medio.descripcion, medio.Vr2, medio.Usuario, medio.visible, medio.acceso,
                           clase, medio.Imagen, medio.Nombre, medio.Vr});
    }
    return db.comando(QStringLiteral("UPDATE XX0100 SET DESCRIPCION = ?, Vr2 = ?, Usuario = ?, "
                                     "VISIBLE = ?, acceso = ?, Clase = ? WHERE NOMBRE = ? AND "
                                     "VR = ?"),
                      {medio.descripcion, medio.Vr2, medio.Usuario, medio.visible, medio.acceso,
                       clase, medio.Nombre, medio.Vr});
}

Recordset DAO_XX0100::RsListaImpresoras()
{
    const TablaXX0100 t = filasConPrefijo(QStringLiteral("IMPRIME"));
    QList<QVariantList> filas;
    for (const FilaXX0100 &f : t.filas()) {
        // "IMPRIME " has 8 characters, so "IMPRIME COCINA" gives the area COCINA.
        filas.append({f.NOMBRE.mid(8), f.DESCRIPCION, f.VR});
    }
    return Recordset::fromRows(
        {QStringLiteral("NOM"), QStringLiteral("DESCRIPCION"), QStringLiteral("VR")}, filas);
}

bool DAO_XX0100::listaImpresorasVacia()
{
    return filasConPrefijo(QStringLiteral("IMPRIME"), QStringLiteral("NOMBRE")).vacia();
}

void DAO_XX0100::reiniciarImpresoras()
{
    const QStringList instaladas = platform::Printers::current().installed();
    // Without a printer to name, the old rows are better than none.
    if (instaladas.isEmpty() || instaladas.first().isEmpty()) {
        return;
    }
    const QString impresora = instaladas.first();
    clsConnAdmin &db = ConexionBD();
    // The areas are read before anything is deleted, so a failed query leaves the present
    // assignment whole. Areas whose name has one or two characters are passed over and get no row.
    Recordset areas = db.Query(QStringLiteral("SELECT NEGOCIO FROM PRODUCTOS WHERE LENGTH(NEGOCIO) "
                                              "> 2 GROUP BY NEGOCIO ORDER BY NEGOCIO"));
    if (!areas.ok()) {
        return;
    }
    Transaccion t(db);
    borrarConPrefijo(QStringLiteral("IMPRIME"));
    for (areas.MoveFirst(); !areas.eof(); areas.MoveNext()) {
        // The same printer goes in as primary and as backup.
        db.comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES (?, ?, ?)"),
                   {QStringLiteral("IMPRIME ") + areas.texto(QStringLiteral("NEGOCIO")), impresora,
                    impresora});
    }
    (void)t.commit();
}

QList<ImpresoraCategoria> DAO_XX0100::impresorasDeAreas(const QStringList &areas)
{
    const CargaConfiguracion::ArmadorTablaImpresoras &armar = armadorInstalado();
    if (areas.isEmpty() || !armar) {
        return {};
    }
    // One query fetches the rows of all areas and the loop looks each one up in memory. The
    // entries are handed to the builder in the order of areas, including those without a row.
    const TablaXX0100 t = filasConPrefijo(QStringLiteral("IMPRIME "));
    QList<FilaImpresoraArea> filas;
    for (const QString &area : areas) {
        const FilaXX0100 *f = t.primera(QStringLiteral("IMPRIME ") + area);
        // An area no one has given a printer yet still gets its tickets, where anyone can find
        // them.
        filas.append(f ? FilaImpresoraArea{area, f->DESCRIPCION, f->VR}
                       : FilaImpresoraArea{area, platform::LocalPrinters::folderPrinterName(),
                                           QStringLiteral("Ninguna")});
    }
    return armar(filas);
}

void DAO_XX0100::setAsignacionImpresora(const QString &area, const QString &principal,
                                        const QString &respaldo)
{
    clsConnAdmin &db = ConexionBD();
    // The name stands last so that one list serves both statements: it meets the WHERE of the
    // UPDATE, and the INSERT names its columns in this same order. Changing the order of one means
    // changing all three.
    const QVariantList valores = {principal, respaldo.isEmpty() ? QStringLiteral(" ") : respaldo,
                                  QStringLiteral("IMPRIME ") + area};
    Transaccion t(db);
    const int n = db.comando(
        QStringLiteral("UPDATE XX0100 SET DESCRIPCION = ?, VR = ?, Vr2 = 0 WHERE NOMBRE = ?"),
        valores);
    if (n == 0) {
        db.comando(
            QStringLiteral("INSERT INTO XX0100 (DESCRIPCION, VR, Vr2, NOMBRE) VALUES (?, ?, 0, ?)"),
            valores);
    }
    (void)t.commit();
}

platform::PrinterProfile DAO_XX0100::getPerfilImpresora(const QString &dispositivo)
{
    const QString clave = clavePerfilImpresora(dispositivo);
    // The table is kept in a local variable because primera returns a pointer to one of its rows,
    // which must still exist when the profile is built from it.
    const TablaXX0100 filas = filasConNombre(clave);
    const FilaXX0100 *fila = filas.primera(clave);
    return fila ? CargaConfiguracion::perfilImpresora(*fila) : platform::PrinterProfile();
}

bool DAO_XX0100::setPerfilImpresora(const QString &dispositivo,
                                    const platform::PrinterProfile &perfil)
{
    clsConnAdmin &db = ConexionBD();
    const QString clave = clavePerfilImpresora(dispositivo);
    // In the order shared by the UPDATE and the INSERT below, with the key last. The number of
    // columns is stored as text, so 40 becomes "40" in DESCRIPCION.
    const QVariantList valores = {QString::number(perfil.columns),
                                  platform::PrinterProfile::codeTableName(perfil.codeTable),
                                  perfil.pdfCopy ? 1.0 : 0.0, clave};
    Transaccion t(db);
    const int n = db.comando(
        QStringLiteral("UPDATE XX0100 SET DESCRIPCION = ?, VR = ?, Vr2 = ? WHERE NOMBRE = ?"),
        valores);
    if (n == 0) {
        db.comando(
            QStringLiteral("INSERT INTO XX0100 (DESCRIPCION, VR, Vr2, NOMBRE) VALUES (?, ?, ?, ?)"),
            valores);
    }
    return t.commit();
}

qint16 DAO_XX0100::getPuertoBascula()
{
    const auto v = CargaConfiguracion::numeroEntero(getVariable(QStringLiteral("Puerto Bascula")));
    // A missing or unreadable number gives port 1, and so does one that does not fit in 16 bits:
    // cut down by the cast, 70000 would turn into 4464 and pass for a real port. Zero and negative
    // numbers within the range are returned as they are.
    if (!v || *v < std::numeric_limits<qint16>::min() || *v > std::numeric_limits<qint16>::max()) {
        return 1;
    }
    return qint16(*v);
}

void DAO_XX0100::setPuertoBascula(const QVariant &puerto)
{
    setVariable(QStringLiteral("Puerto Bascula"), FormatoFijo::texto(puerto));
}

QString DAO_XX0100::getReferenciaBascula()
{
    return getVariable(QStringLiteral("Referencia Bascula"));
}

void DAO_XX0100::setReferenciaBascula(const QString &valor)
{
    setVariable(QStringLiteral("Referencia Bascula"), valor);
}

// ---- Discount and blocking rows ----

void DAO_XX0100::LimpiarHoraFelizDia()
{
    borrarConPrefijo(QStringLiteral("Hora Feliz Dia"));
}

void DAO_XX0100::LimpiarHoraFelizCategoria()
{
    borrarConPrefijo(QStringLiteral("HFC"));
}

QStringList DAO_XX0100::getCategoriasHoraFeliz()
{
    QStringList r;
    for (const FilaXX0100 &f :
         filasConPrefijo(QStringLiteral("HFC"), QStringLiteral("NOMBRE")).filas()) {
        // Drops "HFC" and the character after it: "HFC BEBIDAS" gives BEBIDAS.
        r << f.NOMBRE.mid(4);
    }
    return oVacia(r);
}

QStringList DAO_XX0100::getDtoConvenioNombres(bool SoloHoy)
{
    QStringList nombres;
    if (SoloHoy) {
        // Today is the working date in cfg(), not the computer's clock, so the answer depends on
        // that date having been loaded. The weekday is compared as text with DESCRIPCION: on a
        // Sunday only rows holding exactly "1" match.
        const QString dia = QString::number(CargaConfiguracion::diaSemana(
            CargaConfiguracion::fechaDeTexto(cfg().FechaTrabajoTexto)));
        for (const FilaXX0100 &f : filasConPrefijo(QStringLiteral("DtoCD ")).filas()) {
            if (f.DESCRIPCION == dia) {
                // The prefix has six characters, so mid(5) still begins with its blank, which
                // trimmed() removes: "DtoCD CAFE" gives " CAFE" and then "CAFE".
                nombres << f.NOMBRE.mid(5).trimmed();
            }
        }
    } else {
        // Both families are searched, since an agreement may have rows of weekdays, rows of
        // categories or both. Its name then comes up once for each row, and distintosOrdenados
        // reduces that to one.
        for (const QString &prefijo : {QStringLiteral("DtoCD "), QStringLiteral("DtoCC ")}) {
            for (const FilaXX0100 &f : filasConPrefijo(prefijo, QStringLiteral("NOMBRE")).filas()) {
                nombres << f.NOMBRE.mid(5).trimmed();
            }
        }
    }
    return oVacia(distintosOrdenados(nombres));
}

QStringList DAO_XX0100::getCategoriasDtoConvenio(const QString &DtoConvenio)
{
    QStringList r;
    // An agreement has one "DtoCC " row per category, all with the same NOMBRE, and the category
    // is in DESCRIPCION.
    const QString nombre = QStringLiteral("DtoCC ") + DtoConvenio.trimmed();
    for (const FilaXX0100 &f : filasConNombre(nombre).filas()) {
        r << f.DESCRIPCION.trimmed();
    }
    return oVacia(r);
}

void DAO_XX0100::EliminarDtoConvenio(const QString &DtoConvenio)
{
    const QString nombre = DtoConvenio.toUpper().trimmed();
    clsConnAdmin &db = ConexionBD();
    // Weekdays and categories go in one transaction, so an agreement is not left with half of its
    // rows.
    Transaccion t(db);
    db.comando(QStringLiteral("DELETE FROM XX0100 WHERE NOMBRE = ?"),
               {QStringLiteral("DtoCD ") + nombre});
    db.comando(QStringLiteral("DELETE FROM XX0100 WHERE NOMBRE = ?"),
               {QStringLiteral("DtoCC ") + nombre});
    (void)t.commit();
}

bool DAO_XX0100::agregarDtoConvenioDia(const QString &DtoConvenio, int dia, const QString &horas,
                                       qint64 porcentaje)
{
    // Agreement CAFE on Sundays from 07 to 09 at 10 percent becomes the row "DtoCD CAFE", "1",
    // "07**09", 10. The name is stored as given, without trimming or capitals, and each call adds
    // a row even if that weekday already has one.
    return ConexionBD().comando(
               QStringLiteral(
                   "INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES (?, ?, ?, ?)"),
               {QStringLiteral("DtoCD ") + DtoConvenio, QString::number(dia), horas, porcentaje}) >=
           0;
}

void DAO_XX0100::LimpiarBloqueoCategoria()
{
    borrarConPrefijo(QStringLiteral("BLQ"));
}

QList<BloqueoCategoria> DAO_XX0100::getBloqueoCategorias()
{
    QList<BloqueoCategoria> r;
    for (const FilaXX0100 &f : filasConPrefijo(QStringLiteral("BLQ")).filas()) {
        // A window written without "**" holds its start only.
        const qsizetype sep = f.DESCRIPCION.indexOf(QStringLiteral("**"));
        const QString inicio = sep < 0 ? f.DESCRIPCION : f.DESCRIPCION.left(sep);
        const QString fin = sep < 0 ? QString() : f.DESCRIPCION.mid(sep + 2);
        // The row "BLQ LICORES" with "22**02" gives LICORES, "22" and "26". Without a separator
        // the end is an empty text, which horaBloqueo leaves empty.
        r.append({f.NOMBRE.mid(4), horaBloqueo(inicio), horaBloqueo(fin)});
    }
    if (r.isEmpty()) {
        // With nothing blocked the caller gets one entry with default values, not an empty list,
        // so the size of the list does not tell whether any category is blocked.
        r.append(BloqueoCategoria{});
    }
    return r;
}

// ---- Settings values ----

void DAO_XX0100::setArmadorTablaImpresoras(CargaConfiguracion::ArmadorTablaImpresoras armador)
{
    // Takes effect from the next load or impresorasDeAreas call; a printer table already in cfg()
    // is not built again here.
    armadorInstalado() = std::move(armador);
}

// A load replaces the values of its group only when everything it needs was read: a failed
// read leaves the values as they were (never all defaults) and tells the caller.
bool DAO_XX0100::VariablesEntorno()
{
    const std::optional<TablaXX0100> tabla = leerTodo();
    // The date is read only if the table was. Otherwise a default object takes its place, and the
    // test below stops at the missing table before asking it anything.
    const FechaControl fecha = tabla ? FechaControl::leer() : FechaControl();
    if (!tabla || !fecha.leida()) {
        return false;
    }
    CargaConfiguracion(*tabla, cfg()).primerGrupo(fecha.texto());
    return true;
}

bool DAO_XX0100::VariablesEntorno2()
{
    const std::optional<TablaXX0100> tabla = leerTodo();
    if (!tabla) {
        return false;
    }
    // An empty builder is passed on as it is, so a missing one does not make the load fail.
    CargaConfiguracion(*tabla, cfg()).segundoGrupo(armadorInstalado());
    return true;
}

bool DAO_XX0100::VariablesEntornoCompleto()
{
    // One reading serves both groups. Calling the two separate loaders would query twice, and a
    // write from another station in between could leave the groups reflecting different states of
    // the table.
    const std::optional<TablaXX0100> tabla = leerTodo();
    const FechaControl fecha = tabla ? FechaControl::leer() : FechaControl();
    if (!tabla || !fecha.leida()) {
        return false;
    }
    CargaConfiguracion carga(*tabla, cfg());
    carga.primerGrupo(fecha.texto());
    carga.segundoGrupo(armadorInstalado());
    return true;
}

QString DAO_XX0100::RefrescarFechaSistema(QString *motivo)
{
    // An empty text means that the date was accepted. It is copied to motivo in that case too, so
    // a reason left from an earlier call is cleared; the date returned is then taken from cfg(),
    // where the refresh leaves it.
    const QString por = FechaControl::refrescar(cfg());
    if (motivo) {
        *motivo = por;
    }
    return por.isEmpty() ? cfg().FechaTrabajo.toString(Qt::ISODate) : QString();
}
