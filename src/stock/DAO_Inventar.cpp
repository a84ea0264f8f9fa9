/*
 * Reads and writes the supply catalogue (INSUMOS) and what hangs from it: presentations, recipe
 * and relation lines in RZS, PREPARACIONES and the inventory lists in XX0100. Rows become a
 * FichaInsumo through fichaDeFila and go back through registrarInsumo and modificarInsumo, which
 * calls registrarInsumo or itself for each presentation of a base supply. Writes to INSUMOS pass
 * through EscrituraInsumos, and operations of several statements open a Transaccion and report
 * success only when its commit does. Two of the searches return SQL text with an @Item mark for
 * the caller to run. The code last loaded is shared through CodigoInsumoActual.
 */
#include "DAO_Inventar.h"

#include "DAO_PUCAB.h"
#include "EscrituraInsumos.h"
#include "NumeroCampo.h"

#include "data/Configuracion.h"
#include "domain/CuentasContables.h"
#include "domain/DAO_Correcciones.h"
#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QLocale>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Count date given to a new supply, and the answer of getFechaUltimoRegistroSaldo when no count is
// found.
const QString kFechaRegistro = QStringLiteral("2001-01-01");
// The zero date of the old date type: what a record whose count date was never set writes.
const QString kFechaCero = QStringLiteral("1899-12-30");

// A code as a whole number, when it is one (blanks around it do not count).
std::optional<qint64> entero(const QString &texto)
{
    bool ok = false;
    // Empty text fails to convert and gives no value; "0111" gives 111, so the leading zero is
    // lost.
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Turns a column value into a date. Text is tried as ISO, then yyyy/MM/dd, then dd/MM/yyyy, and
// only its first ten characters are read, so a time after the date does no harm. Null or
// unreadable values give an invalid date, which the callers test with isValid().
QDate fechaDe(const QVariant &v)
{
    if (v.isNull()) {
        return {};
    }
    if (v.typeId() == QMetaType::QDate) {
        return v.toDate();
    }
    const QString t = v.toString().trimmed();
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid()) {
        d = QDate::fromString(t.left(10), QStringLiteral("yyyy/MM/dd"));
    }
    if (!d.isValid()) {
        d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    }
    return d;
}

// Keeps the fixed arguments of an audit row in one place. Both catalogue writers call it inside
// their transaction and before their write to INSUMOS.
void auditar(const QString &nombre, const QString &concepto)
{
    DAO_Correcciones().registrar(nombre, concepto, QStringLiteral("Insumos"), 1,
                                 QStringLiteral("0"), QStringLiteral("0"));
}

// The fields a line of the presentation grid carries onto the item it stands for.
void ponerPresentacion(FichaInsumo &f, const FichaPresentacion &p)
{
    // Codigo, Empaque and the stock and cost fields are left alone, so an item loaded from the
    // table keeps its own.
    f.Nombre = p.Nombre;
    f.Inventario = p.Inventario;
    f.Tipo = p.Tipo;
    f.Categoria = p.Categoria;
    f.Padre = p.Padre;
    f.Medida = p.Medida;
    // Text that is no number becomes 0, which registrarInsumo stores as 1 for a new presentation.
    f.Cantidad = p.Cantidad.toDouble();
}

} // namespace

// One string for the whole program, created on the first call and handed out by reference, so a
// caller can replace it as well as read it.
QString &CodigoInsumoActual()
{
    static QString codigo;
    return codigo;
}

// The length test leaves out the short codes, such as the four-character classes.
Recordset DAO_Inventar::getAllRs()
{
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM INSUMOS WHERE LENGTH(Codigo) > 4 ORDER BY Codigo"));
}

// Builds the item from the row the recordset stands on, without moving it or running a query, so
// the caller checks eof() first. The lists and the first component are left for cargarInsumo.
FichaInsumo DAO_Inventar::fichaDeFila(const Recordset &rs)
{
    FichaInsumo f;
    const QString guardado = rs.texto(QStringLiteral("Codigo"));
    const auto n = entero(guardado);
    // A numeric code loses its leading zeros and blanks: "01110005" becomes "1110005". The stored
    // text is still needed below for the parent and the class.
    f.Codigo = n ? QString::number(*n) : guardado.trimmed();
    f.Nombre = rs.texto(QStringLiteral("Nombre"));
    f.Inventario = qint16(rs.entero(QStringLiteral("Inventario")));
    f.Tipo = rs.texto(QStringLiteral("Tipo"));
    f.Categoria = rs.texto(QStringLiteral("Categoria"));
    f.Padre = rs.texto(QStringLiteral("Padre"));
    // A supply without a parent is its own base: modificarInsumo takes Padre equal to Codigo as
    // the mark of one.
    if (f.Padre.isEmpty()) {
        f.Padre = guardado;
    }
    // Only a null unit is replaced; an empty text stays empty.
    f.Medida = rs.Fields(QStringLiteral("Medida")).isNull() ? QStringLiteral("Unidad")
                                                            : rs.texto(QStringLiteral("Medida"));
    // Without a readable number the quantity is one unit, not 0.
    f.Cantidad = numeroCampo(rs.Fields(QStringLiteral("Cantidad"))).value_or(1.0);
    f.Stock = rs.numero(QStringLiteral("Stock"));
    f.StockMx = rs.numero(QStringLiteral("StockMx"));
    // A modification writes these back: loading them keeps them (the old load left them empty,
    // so every rename of a product blanked its item's standard and cost kind).
    f.Standar = rs.texto(QStringLiteral("Standar"));
    f.TipoCosto = rs.texto(QStringLiteral("tipo costo"));
    f.Empaque = rs.texto(QStringLiteral("Empaque"));
    f.UInvF = fechaDe(rs.Fields(QStringLiteral("UInvF")));
    // Without a readable count date the item gets 1 January of the clock's current year, and a
    // later modification of the item writes that date to the table.
    if (!f.UInvF.isValid()) {
        f.UInvF = QDate(platform::Clock::now().date().year(), 1, 1);
    }
    f.UInvC = rs.numero(QStringLiteral("UInvC"));
    f.EsProducto = rs.Fields(QStringLiteral("EsProducto")).toBool();
    f.CostoEstimado = numeroCampo(rs.Fields(QStringLiteral("CostoEstimado"))).value_or(0.0);
    f.Costo = rs.numero(QStringLiteral("Costo"));
    // Provisional class, cut from the stored code so that its leading zeros count. A detailed load
    // replaces it when DAO_PUCAB gives a parent.
    f.CodigoClase = guardado.left(4);
    return f;
}

// Loads one supply by its code as stored. Without detalle only its own row is read and each list
// gets one blank line; with it the class, the presentations, the relations and the first component
// are read too. When no row is found the result is a default FichaInsumo, whose empty Nombre is
// how modificarInsumo recognises it.
FichaInsumo DAO_Inventar::cargarInsumo(const QString &codigo, bool detalle)
{
    clsConnAdmin &db = ConexionBD();
    Recordset rs = db.Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo = ?"), {codigo});
    if (rs.eof()) {
        return FichaInsumo();
    }

    const QString guardado = rs.texto(QStringLiteral("Codigo"));
    FichaInsumo f = fichaDeFila(rs);
    // Set before the detalle test, so a short load moves the shared code too, as modificarInsumo
    // does for each presentation it loads. A code that is not found leaves the former value in
    // place.
    CodigoInsumoActual() = guardado;

    if (!detalle) {
        f.Presentaciones = {FichaPresentacion()};
        f.Relaciones = {LineaReceta()};
        return f;
    }

    // The answer is split as "code | name"; value() gives an empty text for a missing part. An
    // empty answer keeps the class cut from the code.
    const QString clase = DAO_PUCAB().getCodigoPadre(f.Codigo);
    if (!clase.isEmpty()) {
        const QStringList partes = clase.split(QStringLiteral(" | "));
        f.CodigoClase = partes.value(0);
        f.NombreClase = partes.value(1);
    }

    Recordset pres = db.Query(
        QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ? AND Codigo <> ? ORDER BY Codigo"),
        {codigo, codigo});
    for (; !pres.eof(); pres.MoveNext()) {
        FichaPresentacion p;
        p.Codigo = pres.texto(QStringLiteral("Codigo"));
        // The query drops the supply itself by exact text. This drops a row that is the same
        // number written with other zeros, such as 01110005 beside 1110005, which would otherwise
        // be listed as a presentation of itself.
        if (entero(p.Codigo) && f.Codigo == QString::number(*entero(p.Codigo))) {
            continue;
        }
        p.Nombre = pres.texto(QStringLiteral("Nombre"));
        p.Medida = pres.texto(QStringLiteral("Medida"));
        const auto c = numeroCampo(pres.Fields(QStringLiteral("Cantidad")));
        p.Cantidad = c ? QString::number(*c) : QStringLiteral("1");
        p.Categoria = pres.texto(QStringLiteral("Categoria"));
        p.Inventario = qint16(pres.entero(QStringLiteral("Inventario")));
        f.Presentaciones << p;
    }
    // The list is never left empty, so first() is valid on it; modificarInsumo skips a blank line
    // as no presentation.
    if (f.Presentaciones.isEmpty()) {
        f.Presentaciones << FichaPresentacion();
    }

    // Here the supply is searched as the ingredient, to find the products it is related to; the
    // query for the first component searches it as the product.
    Recordset rel = db.Query(QStringLiteral("SELECT * FROM RZS WHERE IdInsumo = ? AND Tipo = "
                                            "'RELACION' ORDER BY IdProducto"),
                             {codigo});
    for (; !rel.eof(); rel.MoveNext()) {
        LineaReceta l;
        // The line holds its codes as 32-bit numbers, and text that is no number becomes 0.
        l.IdProducto = qint32(entero(rel.texto(QStringLiteral("IdProducto"))).value_or(0));
        l.Producto = rel.texto(QStringLiteral("Producto"));
        l.Insumo = f.Nombre;
        l.IdInsumo = qint32(entero(f.Codigo).value_or(0));
        l.Cantidad = numeroCampo(rel.Fields(QStringLiteral("Cantidad"))).value_or(1.0);
        f.Relaciones << l;
    }
    if (f.Relaciones.isEmpty()) {
        f.Relaciones << LineaReceta();
    }

    // One line of the supply's own recipe. The query sets no order, so with several lines the
    // database decides which one comes; with none, PrimerComponente keeps its defaults.
    Recordset comp =
        db.Query(QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? LIMIT 1"), {f.Codigo});
    if (!comp.eof()) {
        f.PrimerComponente.Codigo = comp.texto(QStringLiteral("IdInsumo"));
        f.PrimerComponente.Nombre = comp.texto(QStringLiteral("Insumo"));
        f.PrimerComponente.Medida = comp.texto(QStringLiteral("Medida"));
        const auto c = numeroCampo(comp.Fields(QStringLiteral("Cantidad")));
        // Here a missing quantity stays empty instead of becoming 1 as in the lists above.
        f.PrimerComponente.Cantidad = c ? QString::number(*c) : QString();
    }
    return f;
}

// Draws the next code of a class: the highest number used in its range plus one, or the first of
// the range when none is used. With four digits, class 1110 covers 11100001 to 11109999, and a
// highest use of 11100007 gives 11100008. It gives -1 after a message when the class is no number,
// does not fit or is full, and -1 with no message of its own when the query fails. Nothing is
// reserved: the code is taken only once registrarInsumo inserts it.
qint32 DAO_Inventar::NuevoCodigo(const QString &prefijo)
{
    const int digitos = cfg().cfgDigitosCodigoInv > 0 ? cfg().cfgDigitosCodigoInv : 4;
    const auto clase = entero(prefijo);
    qint64 escala = 1;
    // The loop stops once the scale passes the 32-bit maximum, so a large setting cannot overflow
    // it. From ten digits on, escala ends at 10000000000 and the range check below refuses every
    // class.
    for (int i = 0; i < digitos && escala <= std::numeric_limits<qint32>::max(); ++i) {
        escala *= 10;
    }
    const qint64 primero = clase ? *clase * escala + 1 : 0;
    const qint64 ultimo = clase ? *clase * escala + escala - 1 : 0;
    const auto sinCodigo = [&] {
        ModuleMsg::MensajeError(QStringLiteral("No hay un código libre para la clase ") + prefijo,
                                QStringLiteral("Error codificación de insumos"));
        return -1;
    };
    // The end of the range must fit in qint32, which keeps the casts below exact. With six digits,
    // class 2147 would end at 2147999999, above 2147483647, and is refused.
    if (!clase || *clase < 0 || ultimo > std::numeric_limits<qint32>::max()) {
        return sinCodigo();
    }

    // The class is a range of numbers, searched as text of the same length (digits compare as
    // text like numbers then). A legacy code written with the prefix's leading zeros ("0111"
    // followed by a serial) is the same number and is searched in that form too. The ledger
    // takes part: a deleted supply's code is never drawn again for another one.
    const QString desde = QString::number(primero);
    const QString hasta = QString::number(ultimo);
    // For prefix "0111" and four digits the plain range is 1110001 to 1119999 and this one
    // 01110001 to 01119999. For a prefix such as "1110" both are the same and the second half of
    // the condition repeats the first.
    const QString desdeCeros = prefijo.trimmed() + desde.right(digitos);
    const QString hastaCeros = prefijo.trimmed() + hasta.right(digitos);
    const QString rango = QStringLiteral("((Codigo >= ? AND Codigo <= ? AND LENGTH(Codigo) = ?) OR "
                                         "(Codigo >= ? AND Codigo <= ? AND LENGTH(Codigo) = ?))");
    // Six values for the six marks of rango, in their order. The condition stands twice in the
    // query, once for each table, hence p + p.
    const Parametros p = {desde,      hasta,      int(desde.size()),
                          desdeCeros, hastaCeros, int(desdeCeros.size())};
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT MAX(Codigo) AS COD FROM INSUMOS WHERE ") + rango +
            QStringLiteral(" UNION ALL SELECT MAX(Codigo) FROM movinv WHERE ") + rango,
        p + p);
    // A failed read must not pass for an empty class, which would hand out the first code again.
    if (!rs.ok()) {
        return -1;
    }
    // MAX gives a row for each table even when nothing matches; a value that is no number is
    // skipped, and mayor stays 0 when both are.
    qint64 mayor = 0;
    for (; !rs.eof(); rs.MoveNext()) {
        if (const auto n = entero(rs.texto(QStringLiteral("COD")))) {
            mayor = qMax(mayor, *n);
        }
    }
    if (mayor < primero) {
        return qint32(primero);
    }
    // The last serial is in use, so the class counts as full even when lower numbers are free:
    // gaps are not searched.
    if (mayor >= ultimo) {
        return sinCodigo();
    }
    return qint32(mayor + 1);
}

// Inserts a new supply and returns its code, or -1 when it was not registered. A code in the ficha
// is used as it is; an empty one or "0" has NuevoCodigo draw one from the class. The audit row,
// the supply and its preparation row are written in one transaction, and the code is returned only
// when the commit succeeds.
qint32 DAO_Inventar::registrarInsumo(const FichaInsumo &ficha)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    qint32 codigo = -1;
    if (!ficha.Codigo.isEmpty() && ficha.Codigo != QStringLiteral("0")) {
        const auto n = entero(ficha.Codigo);
        // "00" and "-5" get this far and are refused, as is a number above 2147483647, which the
        // cast would change into another code.
        if (n && *n > 0 && *n <= std::numeric_limits<qint32>::max()) {
            codigo = qint32(*n);
        } else {
            ModuleMsg::MensajeError(
                QStringLiteral("El código \"%1\" no es un número válido").arg(ficha.Codigo),
                QStringLiteral("Error codificación de insumos"));
        }
    } else if (const auto clase = entero(ficha.CodigoClase.left(4))) {
        // Only the first four characters of the class count. Their text is passed, not their
        // value, so that NuevoCodigo can also search the codes written with leading zeros.
        codigo = NuevoCodigo(ficha.CodigoClase.left(4).trimmed());
    } else {
        ModuleMsg::MensajeError(
            QStringLiteral("La clase \"%1\" no es un número válido").arg(ficha.CodigoClase),
            QStringLiteral("Error codificación de insumos"));
    }
    if (codigo < 0) {
        return -1;
    }

    // From here on the code is plain decimal text: leading zeros in the ficha's code are gone.
    const QString cod = QString::number(codigo);
    Recordset existe =
        db.Query(QStringLiteral("SELECT Codigo FROM INSUMOS WHERE Codigo = ?"), {cod});
    // Without an answer the code cannot be taken as free.
    if (!existe.ok()) {
        return -1;
    }
    if (!existe.eof()) {
        // A code in use belongs to its supply and that supply's history: never overwritten.
        ModuleMsg::MensajeError(QStringLiteral("El código %1 ya está registrado").arg(cod),
                                QStringLiteral("Error codificación de insumos"));
        return -1;
    }
    const QString nombre = ficha.Nombre.toUpper();
    // The audit row goes first so that its notice, as before, precedes the supply's.
    auditar(cod + QStringLiteral(" - ") + nombre, QStringLiteral("Nuevo Inusmo"));
    // Tipo, Empaque, Costo, Standar, lProduccion and the last count are fixed for a new supply,
    // whatever the ficha holds. A quantity that is not positive becomes 1, and without a parent
    // the supply becomes its own base. The values fill the question marks in order, so a new
    // column has to be placed alike in the column list, the value list and the parameters.
    if (!EscrituraInsumos::insertar(
            cod,
            QStringLiteral("Codigo, Nombre, Tipo, Categoria, Medida, Cantidad, Padre, Empaque, "
                           "Inventario, Stock, StockMx, EsProducto, Costo, CostoEstimado, "
                           "\"tipo costo\", Standar, lProduccion, UInvF, UInvC"),
            QStringLiteral("?, ?, 'PEPS', ?, ?, ?, ?, 'Ninguno', ?, ?, ?, ?, 0, ?, ?, "
                           "'Standar de Calidad', 'Ninguno', ?, 0"),
            {cod, nombre.left(200), ficha.Categoria, ficha.Medida,
             ficha.Cantidad > 0 ? ficha.Cantidad : 1.0, ficha.Padre.isEmpty() ? cod : ficha.Padre,
             int(ficha.Inventario), ficha.Stock, ficha.StockMx, ficha.EsProducto,
             ficha.CostoEstimado, ficha.TipoCosto, kFechaRegistro})) {
        return -1;
    }
    RegistrarPreparacion(cod);
    return t.commit() ? codigo : -1;
}

// Overwrites the stored row with the ficha's values, so the ficha should come from a load: a field
// left at its default replaces what the column held. Empaque is reset to 'Ninguno', and an invalid
// count date is stored as kFechaCero. Only a negative result is a failure, so a code without a row
// also gives true.
bool DAO_Inventar::actualizarFila(const FichaInsumo &ficha, EscrituraInsumos::Aviso aviso)
{
    return EscrituraInsumos::actualizar(
               ficha.Codigo,
               QStringLiteral("Nombre = ?, Tipo = ?, Inventario = ?, Medida = ?, Cantidad = ?, "
                              "Stock = ?, StockMx = ?, Costo = ?, \"tipo costo\" = ?, "
                              "Empaque = 'Ninguno', Standar = ?, Categoria = ?, EsProducto = ?, "
                              "UInvC = ?, UInvF = ?, CostoEstimado = ?, Padre = ?"),
               {ficha.Nombre.toUpper(), ficha.Tipo, int(ficha.Inventario), ficha.Medida,
                ficha.Cantidad, ficha.Stock, ficha.StockMx, ficha.Costo, ficha.TipoCosto,
                ficha.Standar, ficha.Categoria, ficha.EsProducto, ficha.UInvC,
                ficha.UInvF.isValid() ? ficha.UInvF.toString(Qt::ISODate) : kFechaCero,
                ficha.CostoEstimado, ficha.Padre},
               aviso) >= 0;
}

// Updates a supply that already exists and, with presentaciones, the lines of its presentation
// grid. All of it runs under one transaction: a missing supply, a failed update or a failed
// presentation returns false before the commit is reached.
bool DAO_Inventar::modificarInsumo(const FichaInsumo &ficha, bool presentaciones)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset existe =
        db.Query(QStringLiteral("SELECT Codigo FROM INSUMOS WHERE Codigo = ?"), {ficha.Codigo});
    // actualizarFila would report success for a code without a row, so a missing supply has to be
    // caught here.
    if (!existe.ok() || existe.eof()) {
        return false;
    }

    // The audit row goes first so that its notice, as before, precedes the supply's.
    RegistrarPreparacion(ficha.Codigo);
    auditar(ficha.Codigo + QStringLiteral(" - ") + ficha.Nombre,
            QStringLiteral("Modificacion Inusmo"));
    if (!actualizarFila(ficha, EscrituraInsumos::Aviso::Anunciada)) {
        return false;
    }

    // Only a supply that is its own parent has its grid walked; for a presentation the lines are
    // ignored.
    const bool base = ficha.Padre == ficha.Codigo;
    // A first line without a name skips the whole grid: it is the blank line cargarInsumo puts in
    // an empty list.
    if (presentaciones && base && !ficha.Presentaciones.isEmpty() &&
        !ficha.Presentaciones.first().Nombre.isEmpty()) {
        for (const FichaPresentacion &p : ficha.Presentaciones) {
            // A blank line of the presentation grid is no presentation.
            if (p.Nombre.trimmed().isEmpty()) {
                continue;
            }
            if (p.Codigo.isEmpty()) {
                FichaInsumo nueva;
                ponerPresentacion(nueva, p);
                nueva.Empaque = p.Empaque;
                // The parent's code goes in as the class, of which registrarInsumo uses the first
                // four characters: a line under parent 11100005 draws its code from class 1110.
                nueva.CodigoClase = p.Padre;
                if (registrarInsumo(nueva) < 0) {
                    return false;
                }
            } else {
                // The line carries only some fields; the presentation keeps its other values.
                FichaInsumo guardada = cargarInsumo(p.Codigo, false);
                // When no row has the code, the item comes back blank. With the code put back, the
                // call below finds no supply and returns false, which ends the whole modification.
                if (guardada.Nombre.isEmpty()) {
                    guardada.Codigo = p.Codigo;
                }
                ponerPresentacion(guardada, p);
                // Passing false keeps the recursion to one level: a presentation has no grid of
                // its own to walk.
                if (!modificarInsumo(guardada, false)) {
                    return false;
                }
            }
        }
    }
    return t.commit();
}

// No check of use is made here; getUsoHoy answers that question separately.
bool DAO_Inventar::EliminarInsumo(const QString &codigo)
{
    return EscrituraInsumos::borrar(codigo);
}

// Gives the number of the inventory list with this description, adding the list when there is
// none. A list is a row of XX0100 named "Inventario" plus its number, and descriptions are
// compared in upper case. With lists 1 and 3 stored, a new description gets 4, the highest plus
// one, not the free 2. A failed read or commit gives -1.
qint16 DAO_Inventar::getCodigoInvetario(const QString &nombre)
{
    clsConnAdmin &db = ConexionBD();
    const QString buscado = nombre.toUpper();
    Transaccion t(db);
    Recordset rs =
        db.Query(QStringLiteral("SELECT NOMBRE, DESCRIPCION FROM XX0100 WHERE NOMBRE LIKE "
                                "'Inventario%' ORDER BY NOMBRE"));
    if (!rs.ok()) {
        return -1;
    }
    const int largo = QStringLiteral("Inventario").size();
    int mayor = 0;
    for (; !rs.eof(); rs.MoveNext()) {
        bool ok = false;
        const int numero = rs.texto(QStringLiteral("NOMBRE")).mid(largo).trimmed().toInt(&ok);
        // The LIKE also brings names that merely begin with "Inventario"; without a number after
        // it they are no lists.
        if (!ok) {
            continue;
        }
        if (rs.texto(QStringLiteral("DESCRIPCION")).toUpper() == buscado) {
            // Nothing was written on this path; the commit only closes the transaction.
            return t.commit() ? qint16(numero) : qint16(-1);
        }
        mayor = qMax(mayor, numero);
    }
    const int nuevo = mayor + 1;
    DAO_XX0100().agregarListaInventario(nuevo, buscado);
    return t.commit() ? qint16(nuevo) : qint16(-1);
}

// Makes sure the code has a row in PREPARACIONES. An existing row counts as success, so a repeated
// call, as on each modification of a supply, adds no duplicate.
bool DAO_Inventar::RegistrarPreparacion(const QString &codigo)
{
    clsConnAdmin &db = ConexionBD();
    Recordset rs =
        db.Query(QStringLiteral("SELECT Codigo FROM PREPARACIONES WHERE Codigo = ?"), {codigo});
    if (!rs.ok()) {
        return false;
    }
    if (!rs.eof()) {
        return true;
    }
    return db.comando(QStringLiteral("INSERT INTO PREPARACIONES (Codigo) VALUES (?)"), {codigo}) >=
           0;
}

// ---- What the item editor and the recipe explosion need ------------------------------------

FichaInsumo DAO_Inventar::cargarInsumoPorNombre(QString &nombre, bool detalle)
{
    // nombre is a reference, so the caller's own text turns to upper case, even when no supply is
    // found. When several supplies share the name, the one with the lowest code, compared as text,
    // is loaded.
    nombre = nombre.toUpper();
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT Codigo FROM INSUMOS WHERE UPPER(Nombre) = ? ORDER BY Codigo LIMIT 1"),
        {nombre});
    if (rs.eof()) {
        return {};
    }
    return cargarInsumo(rs.texto(QStringLiteral("Codigo")), detalle);
}

// Gives the first presentation of a supply by code, with only its code, name and quantity filled.
// A supply without presentations stands for itself, with its own code and quantity 1, so a caller
// can use Cantidad as a factor without a special case.
FichaInsumo DAO_Inventar::getPresentacion(const QString &codigo)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Codigo, Nombre, Cantidad FROM INSUMOS WHERE Padre = ? AND "
                       "NOT Codigo = Padre ORDER BY Codigo LIMIT 1"),
        {codigo});
    FichaInsumo f;
    f.Cantidad = 1;
    if (rs.eof()) {
        f.Codigo = codigo;
        return f;
    }
    f.Codigo = rs.texto(QStringLiteral("Codigo"));
    f.Nombre = rs.texto(QStringLiteral("Nombre"));
    f.Cantidad = numeroCampo(rs.Fields(QStringLiteral("Cantidad"))).value_or(1.0);
    return f;
}

// Tells whether the code is in COMANCYG or COMANDAS, has a movement in movinv on the working date,
// or belongs to an open production.
bool DAO_Inventar::getUsoHoy(const QString &CodigoAB)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT CodigoAB FROM COMANCYG WHERE CodigoAB = ? "
                       "UNION SELECT CodigoAB FROM COMANDAS WHERE CodigoAB = ? "
                       "UNION SELECT Codigo FROM movinv WHERE Codigo = ? AND Fecha = ? "
                       "UNION SELECT IdProducto FROM Produccion WHERE IdProducto = ? AND "
                       "Estado = 'Abierto'"),
        {CodigoAB, CodigoAB, CodigoAB, cfg().FechaTrabajoTexto, CodigoAB});
    // A failed query answers true: when use cannot be ruled out, the supply counts as in use.
    return !rs.ok() || !rs.eof();
}

// Builds the text of the supply search and runs nothing. The patterns add no % of their own, so
// the value bound to @Item has to carry the wildcards it needs.
QString DAO_Inventar::getNombresInsumosSql(int resultados, bool Raiz)
{
    // This mode searches products by category and name and adds the barcode column. resultados and
    // Raiz play no part, and the text carries no order or limit.
    if (cfg().cfgModoFuncionamiento == 4) {
        return QStringLiteral(
            "SELECT I.Codigo AS CODIGO, I.Nombre AS NOMBRE, 'False' AS ESPRODUCTO, "
            "I.Medida AS MEDIDA, P.Categoria AS CATEGORIA, P.CodigoBarras AS CODIGOBARRAS, "
            "CASE WHEN UPPER(I.Nombre) LIKE UPPER(@Item) THEN 1 ELSE 2 END AS identificador "
            "FROM INSUMOS AS I INNER JOIN PRODUCTOS AS P ON P.CodigoAB = I.Codigo "
            "WHERE UPPER(COALESCE(P.Categoria, '') || COALESCE(I.Nombre, '')) LIKE UPPER(@Item)");
    }
    // Zero or a negative number means 8. resultados cuts only the products: the supplies and the
    // whole answer may run to filas, which is never below kFilasBusqueda.
    const int limite = resultados > 0 ? resultados : 8;
    const int filas = std::max(limite, kFilasBusqueda);
    // The rows come by rank, name and code (the code only breaks ties, so that a cut is always
    // the same rows); without presentations every row ranks 2, as the old form's fixed pattern
    // ranked them, and with them a row whose name matches ranks 1. Two parts: at most filas
    // supplies that are no products (with Raiz only base supplies) and at most limite products,
    // their union cut to filas.
    //
    // The supplies are read in name order (the index on name and code) and the reading stops
    // early: a letter found in most names reads a few hundred rows instead of sorting
    // thousands, and a word found in few names is matched over the catalogue once. The first
    // `previas` matches in that order (with Raiz those whose name matches: they rank first)
    // decide both parts when they hold filas rows of the first part, or when they are every
    // match (without Raiz): nothing after them can reach the first filas rows. Otherwise
    // (products crowd the first matches, or with Raiz fewer than filas names match) each part
    // walks the catalogue on its own, rank by rank in name order, and stops at its cut.
    //
    // Which of the two answers is read is told by the cut of each reading (0 for the one not
    // read): SQLite then skips that reading at once, where a condition in its WHERE would be
    // tested on every row it walks; PostgreSQL skips it either way.
    const int previas = 10 * filas;
    // Joining a null to text gives null, which matches nothing; COALESCE keeps a supply without a
    // name findable by its code.
    const QString coincide =
        QStringLiteral("UPPER(Codigo || COALESCE(Nombre, '')) LIKE UPPER(@Item) ");
    const QString coincideNombre = QStringLiteral("UPPER(Nombre) LIKE UPPER(@Item)");
    const QString esProducto =
        QStringLiteral("EXISTS (SELECT 'X' FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = "
                       "INSUMOS.Codigo)");
    // Added only where supplies that are no products are chosen or counted; products are listed
    // whether or not they are base supplies.
    const QString base = Raiz ? QStringLiteral("AND Codigo = Padre ") : QString();
    const QString orden = QStringLiteral("ORDER BY identificador, NOMBRE, CODIGO LIMIT %1");
    const auto columnas = [](bool producto, int rangoFila) {
        return QStringLiteral("SELECT Codigo AS CODIGO, Nombre AS NOMBRE, '%1' AS ESPRODUCTO, "
                              "Medida AS MEDIDA, Categoria AS CATEGORIA, %2 AS identificador ")
            .arg(producto ? QStringLiteral("True") : QStringLiteral("False"))
            .arg(rangoFila);
    };
    const auto nombreParte = [](bool producto) {
        return producto ? QStringLiteral("P") : QStringLiteral("I");
    };
    // Writes the limit that switches a reading on or off. With 8 rows, the reading of the first
    // matches gets 8 when si holds and 0 otherwise, and a walk gets 0 when it holds and 8
    // otherwise, so the two never both bring rows.
    const auto corte = [](bool siBastan, int cuantas) {
        return QStringLiteral("ORDER BY Nombre, Codigo LIMIT (SELECT CASE WHEN si THEN %1 ELSE "
                              "%2 END FROM bastan) ")
            .arg(siBastan ? cuantas : 0)
            .arg(siBastan ? 0 : cuantas);
    };

    // The first matches, and whether they decide. Each of them is looked up among the products
    // by a count, which PostgreSQL cannot turn into a hash of every product built at each
    // keystroke as it does an EXISTS there: a few hundred look-ups at most.
    const QString primeras =
        QStringLiteral("WITH primeras AS MATERIALIZED (SELECT Codigo, Nombre, Medida, Categoria, "
                       "Padre, (SELECT COUNT(*) FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = "
                       "INSUMOS.Codigo) > 0 AS producto FROM INSUMOS WHERE ") +
        coincide + (Raiz ? QStringLiteral("AND ") + coincideNombre + QLatin1Char(' ') : QString()) +
        QStringLiteral("ORDER BY Nombre, Codigo LIMIT %1), bastan AS MATERIALIZED (SELECT ")
            .arg(previas) +
        (Raiz ? QString() : QStringLiteral("COUNT(*) < %1 OR ").arg(previas)) +
        QStringLiteral("COUNT(CASE WHEN NOT producto %1THEN 1 END) >= %2 AS si FROM primeras) ")
            .arg(base)
            .arg(filas);
    // Takes one part from the matches already gathered. With Raiz they were picked by name, so
    // they rank 1; without it every row ranks 2.
    const auto dePrimeras = [&](bool producto, int cuantas) {
        return QStringLiteral("SELECT * FROM (") + columnas(producto, Raiz ? 1 : 2) +
               QStringLiteral("FROM primeras WHERE ") +
               (producto ? QStringLiteral("producto ") : QStringLiteral("NOT producto ") + base) +
               corte(true, cuantas) + QStringLiteral(") AS primeras") + nombreParte(producto);
    };

    // Each part on its own: a walk per rank.
    const auto caminando = [&](bool producto, int cuantas) {
        QStringList caminos;
        // With Raiz there are two walks, the names that match and then the rest; without it one
        // walk is enough.
        for (int rangoFila : Raiz ? QList<int>{1, 2} : QList<int>{2}) {
            QString rango;
            if (Raiz) {
                // A null name makes the comparison null. The CASE sends that row to rank 2, where
                // a plain NOT LIKE would lose it from both walks.
                rango = rangoFila == 1 ? QStringLiteral("AND ") + coincideNombre + QLatin1Char(' ')
                                       : QStringLiteral("AND CASE WHEN ") + coincideNombre +
                                             QStringLiteral(" THEN 1 ELSE 2 END = 2 ");
            }
            // Each walk is wrapped in a SELECT of its own because SQLite takes no ORDER BY or
            // LIMIT directly on a member of a UNION ALL.
            caminos
                << QStringLiteral("SELECT * FROM (") + columnas(producto, rangoFila) +
                       QStringLiteral("FROM INSUMOS WHERE ") + coincide + rango +
                       QStringLiteral("AND ") + (producto ? QString() : QStringLiteral("NOT ")) +
                       esProducto + QLatin1Char(' ') + (producto ? QString() : base) +
                       corte(false, cuantas) +
                       QStringLiteral(") AS camino%1%2").arg(nombreParte(producto)).arg(rangoFila);
        }
        // A single walk is already in order and cut.
        if (caminos.size() == 1) {
            return caminos.first();
        }
        // Each walk may bring cuantas rows, so the joined ranks are ordered and cut once more: two
        // walks of 8 can give 16 rows, of which the first 8 stay.
        return QStringLiteral("SELECT * FROM (SELECT * FROM (") +
               caminos.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") AS rangos") +
               nombreParte(producto) + QLatin1Char(' ') + orden.arg(cuantas) +
               QStringLiteral(") AS parte") + nombreParte(producto);
    };

    // A union is sorted as one (SQLite would keep a sorted table for each of its members).
    return primeras + QStringLiteral("SELECT * FROM (") + dePrimeras(false, filas) +
           QStringLiteral(" UNION ALL ") + dePrimeras(true, limite) +
           QStringLiteral(" UNION ALL ") + caminando(false, filas) + QStringLiteral(" UNION ALL ") +
           caminando(true, limite) + QStringLiteral(") AS busqueda ") + orden.arg(filas);
}

// Changes the Costo column alone. Only a negative result is a failure, so a code without a row
// also gives true.
bool DAO_Inventar::setCostoUEPS(double costo, const QString &Codigo)
{
    return EscrituraInsumos::actualizar(Codigo, QStringLiteral("Costo = ?"), {costo},
                                        EscrituraInsumos::Aviso::Local) >= 0;
}

// Lists the products with their prices and then adds the supplies that are no products, with
// prices of 0, all sorted by name and code. The marks tell whether each is sold, bought, counted
// or prepared from a fixed recipe.
Recordset DAO_Inventar::getDetalleProductosRs()
{
    // Both halves of the union call the INSUMOS row I, so the same three marks serve in each.
    const QString marcas = QStringLiteral(
        "CASE WHEN I.Categoria = 'Materia Prima' THEN '(v)' ELSE '' END AS Compro, "
        "CASE WHEN COALESCE(I.Inventario, 0) = 0 THEN '' ELSE '(v)' END AS Cuento, "
        "CASE WHEN EXISTS (SELECT 'X' FROM RZS AS R WHERE R.IdProducto = I.Codigo AND "
        "R.Tipo = 'FIJO') THEN '(v)' ELSE '' END AS Preparo, ");
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT P.CodigoAB AS Codigo, P.NombreProducto AS Nombre, '(v)' AS Vendo, ") +
        marcas +
        QStringLiteral("P.PrecioUnidad AS Precio, P.Categoria AS Categoria, P.Negocio AS Negocio, "
                       "P.Precio1 AS P1, P.Precio2 AS P2, P.Precio3 AS P3 "
                       "FROM PRODUCTOS AS P INNER JOIN INSUMOS AS I ON I.Codigo = P.CodigoAB "
                       "UNION ALL SELECT I.Codigo, I.Nombre, '', ") +
        marcas +
        QStringLiteral("0, '', '', 0, 0, 0 FROM INSUMOS AS I WHERE NOT EXISTS (SELECT 'X' FROM "
                       "PRODUCTOS AS P WHERE P.CodigoAB = I.Codigo) ORDER BY 2, 1"));
    // A failed read is handed back as it is, so the caller can still see that ok() is false.
    if (!rs.ok()) {
        return rs;
    }
    const QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    // Prices leave as text with two decimals: 12500 becomes "12.500,00". The grid's columns
    // therefore hold no numbers to add or sort by.
    auto precio = [&](const char *columna) {
        return colombia.toString(rs.numero(QLatin1String(columna)), 'f', 2);
    };
    QList<QVariantList> filas;
    for (; !rs.eof(); rs.MoveNext()) {
        // The twelve values follow the order of the twelve titles passed to fromRows below; a
        // change in one list needs the same change in the other.
        filas << QVariantList{rs.texto(QStringLiteral("Codigo")),
                              rs.texto(QStringLiteral("Nombre")),
                              rs.texto(QStringLiteral("Vendo")),
                              rs.texto(QStringLiteral("Compro")),
                              rs.texto(QStringLiteral("Cuento")),
                              rs.texto(QStringLiteral("Preparo")),
                              precio("Precio"),
                              rs.texto(QStringLiteral("Categoria")),
                              rs.texto(QStringLiteral("Negocio")),
                              precio("P1"),
                              precio("P2"),
                              precio("P3")};
    }
    return Recordset::fromRows({QStringLiteral("CODIGOAB"), QStringLiteral("Nombre Producto"),
                                QStringLiteral("Lo Vendo"), QStringLiteral("Lo Compro"),
                                QStringLiteral("Lo cuento"), QStringLiteral("Lo preparo"),
                                QStringLiteral("Precio"), QStringLiteral("CATEGORIA"),
                                QStringLiteral("Area de Preparación"), QStringLiteral("Precio 1"),
                                QStringLiteral("Precio 2"), QStringLiteral("Precio 3")},
                               std::move(filas));
}

// Offers the named entries of PUAB whose code has four characters, the length of the class that
// registrarInsumo uses.
Recordset DAO_Inventar::getlistaOpcionesAB()
{
    return ConexionBD().Query(QStringLiteral(
        "SELECT Codigo, Nombre, Img FROM PUAB WHERE LENGTH(COALESCE(Nombre, '')) > 0 "
        "AND LENGTH(Codigo) = 4 ORDER BY Codigo"));
}

// ---- What the purchase and expense screens offer --------------------------------------------

namespace {

// The expense concepts of the older item table as purchasable names; nombre narrows them.
QString conceptosCyG(const QString &nombre, const QString &extra)
{
    // %1 takes the columns the other half of the caller's union has beyond the first four. %2
    // takes a condition that must end in AND, as the fixed ones follow it directly; empty text
    // adds none.
    return QStringLiteral("SELECT '0' AS CODIGOAB, Nombre AS NOMBRE, CAST(Codigo AS TEXT) AS "
                          "CODIGOC, 'Unidad' AS MEDIDA, %1 FROM INVENTAR WHERE %2"
                          "Nombre <> 'RECIBIR EFECTIVO' AND Nombre <> 'ENTREGAR EFECTIVO' "
                          "AND Nombre <> '*'")
        .arg(extra, nombre);
}

} // namespace

// Gives in one list the raw materials and the expense concepts, sorted by name and code. ORDER BY
// uses column positions because the two halves come from different tables.
Recordset DAO_Inventar::getNombresCyG()
{
    // The inner SELECT keeps LIMIT 10 to the products: the expense concepts are added in full, and
    // the union is sorted afterwards.
    if (cfg().cfgModoFuncionamiento == 4) {
        return ConexionBD().Query(
            QStringLiteral("SELECT * FROM (SELECT I.Codigo AS CODIGOAB, I.Nombre AS NOMBRE, "
                           "") +
            CuentasContables::sql(CuentasContables::kInventario) +
            QStringLiteral(" AS CODIGOC, I.Medida AS MEDIDA, P.Categoria AS "
                           "CATEGORIA FROM PRODUCTOS P INNER JOIN INSUMOS I ON I.Codigo = "
                           "P.CodigoAB WHERE LENGTH(I.Codigo) > 4 AND I.Categoria = 'Materia "
                           "Prima' ORDER BY I.Nombre LIMIT 10) AS productos UNION ") +
            conceptosCyG(QString(), QStringLiteral("'' AS CATEGORIA")) +
            QStringLiteral(" ORDER BY 2, 1"));
    }
    // With inventory kept without presentations every unit of measure is offered; otherwise only
    // the supplies measured in 'Unidad'.
    const QString unidad = cfg().cfgManejoInventarioSinPresentaciones
                               ? QString()
                               : QStringLiteral(" AND Medida = 'Unidad'");
    return ConexionBD().Query(
        QStringLiteral("SELECT Codigo AS CODIGOAB, Nombre AS NOMBRE, ") +
        CuentasContables::sql(CuentasContables::kInventario) +
        QStringLiteral(" AS CODIGOC, "
                       "Medida AS MEDIDA, 1 AS MARCA FROM INSUMOS WHERE LENGTH(Codigo) > 4 AND "
                       "Categoria = 'Materia Prima'") +
        unidad + QStringLiteral(" UNION ") + conceptosCyG(QString(), QStringLiteral("2 AS MARCA")) +
        QStringLiteral(" ORDER BY 2, 1"));
}

// Search form of getNombresCyG: it returns the SQL text, filtered by @Item in both halves. Mode 4
// also searches the barcode and returns it as a column, and the other modes do not narrow the
// supplies to 'Unidad'. UNION joins columns by position, so a column added to one half needs its
// match in the other.
QString DAO_Inventar::getNombresCyGSQL()
{
    const QString concepto = QStringLiteral("UPPER(Nombre) LIKE UPPER(@Item) AND ");
    if (cfg().cfgModoFuncionamiento == 4) {
        return QStringLiteral("SELECT * FROM (SELECT I.Codigo AS CODIGOAB, I.Nombre AS NOMBRE, ") +
               CuentasContables::sql(CuentasContables::kInventario) +
               QStringLiteral(
                   " "
                   "AS CODIGOC, I.Medida AS MEDIDA, COALESCE(P.CodigoBarras, '') AS "
                   "CODIGOBARRAS, P.Categoria AS CATEGORIA FROM PRODUCTOS P INNER JOIN INSUMOS "
                   "I ON I.Codigo = P.CodigoAB WHERE UPPER(COALESCE(P.CodigoBarras, '') || "
                   "I.Nombre) LIKE UPPER(@Item) AND LENGTH(I.Codigo) > 4 AND I.Categoria = "
                   "'Materia Prima' ORDER BY I.Nombre LIMIT 10) AS productos UNION ") +
               conceptosCyG(concepto, QStringLiteral("'' AS CODIGOBARRAS, '' AS CATEGORIA")) +
               QStringLiteral(" ORDER BY 2, 1");
    }
    return QStringLiteral("SELECT Codigo AS CODIGOAB, Nombre AS NOMBRE, ") +
           CuentasContables::sql(CuentasContables::kInventario) +
           QStringLiteral(" AS CODIGOC, "
                          "Medida AS MEDIDA, 1 AS MARCA FROM INSUMOS WHERE UPPER(Codigo || "
                          "COALESCE(Nombre, '')) LIKE UPPER(@Item) AND LENGTH(Codigo) > 4 AND "
                          "Categoria = 'Materia Prima' UNION ") +
           conceptosCyG(concepto, QStringLiteral("2 AS MARCA")) + QStringLiteral(" ORDER BY 2, 1");
}

// ---- Reads of whole rows ----------------------------------------------------------------------

Recordset DAO_Inventar::getInsumoRs(const QString &Codigo, bool Padre)
{
    // With Padre the rows are those whose parent is the code, which includes the supply itself
    // when it is stored as its own parent.
    return ConexionBD().Query(Padre ? QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ?")
                                    : QStringLiteral("SELECT * FROM INSUMOS WHERE Codigo = ?"),
                              {Codigo.trimmed()});
}

Recordset DAO_Inventar::getAllInsumosRs()
{
    // Takes only supplies with a null or empty parent. One stored as its own parent, as
    // registrarInsumo does when none is given, is not in this list.
    return ConexionBD().Query(QStringLiteral("SELECT * FROM INSUMOS WHERE COALESCE(Padre, '') = '' "
                                             "AND LENGTH(Codigo) > 4 ORDER BY Codigo"));
}

// ---- Single columns ---------------------------------------------------------------------------

bool DAO_Inventar::setCostoEstimado(double newCostoEstimado, const QString &Codigo)
{
    return EscrituraInsumos::actualizar(Codigo, QStringLiteral("CostoEstimado = ?"),
                                        {newCostoEstimado}, EscrituraInsumos::Aviso::Local) >= 0;
}

// True only when a row was changed, so here a missing supply is a failure, unlike in setCostoUEPS.
bool DAO_Inventar::setUltimoRegistro(const FichaInsumo &ficha, EscrituraInsumos::Aviso aviso)
{
    return guardarUltimoRegistro(ficha, aviso) > 0;
}

// Stores the last count and its date, the count rounded by RedondearCantidad and an invalid date
// written as kFechaCero. A positive result means written, 0 that no supply has the code, and a
// negative one that the write failed.
int DAO_Inventar::guardarUltimoRegistro(const FichaInsumo &ficha, EscrituraInsumos::Aviso aviso)
{
    // The update itself says whether the supply is there: a missing one changes no row.
    return EscrituraInsumos::actualizar(
        ficha.Codigo, QStringLiteral("UInvC = ?, UInvF = ?"),
        {Utilidades::RedondearCantidad(ficha.UInvC),
         ficha.UInvF.isValid() ? ficha.UInvF.toString(Qt::ISODate) : kFechaCero},
        aviso);
}

// Also true when there was no row to delete.
bool DAO_Inventar::EliminarPreparacion(const QString &codigo)
{
    return ConexionBD().comando(QStringLiteral("DELETE FROM PREPARACIONES WHERE Codigo = ?"),
                                {codigo}) >= 0;
}

// Gives as ISO text the date of the latest inventory record, for one list when Filtro is positive
// and for all of them otherwise. The join leaves out movements whose supply is no longer in
// INSUMOS.
QString DAO_Inventar::getFechaUltimoRegistroSaldo(qint16 Filtro)
{
    QString sql = QStringLiteral(
        "SELECT MAX(M.Fecha) AS Fecha FROM movinv AS M INNER JOIN INSUMOS AS I ON I.Codigo = "
        "M.Codigo WHERE M.Concepto = 'Registro Inventario'");
    Parametros p;
    if (Filtro > 0) {
        sql += QStringLiteral(" AND I.Inventario = ?");
        p << int(Filtro);
    }
    Recordset rs = ConexionBD().Query(sql, p);
    // MAX over no movements still gives a row, with a null date; fechaDe makes that invalid, and
    // the default date is returned as it is after a failed read.
    const QDate fecha =
        rs.ok() && !rs.eof() ? fechaDe(rs.Fields(QStringLiteral("Fecha"))) : QDate();
    return fecha.isValid() ? fecha.toString(Qt::ISODate) : kFechaRegistro;
}

// ---- The close ----------------------------------------------------------------------------------

QStringList DAO_Inventar::getProductosRecetaFija()
{
    QStringList codigos;
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT DISTINCT IdProducto FROM RZS WHERE Tipo = 'FIJO' AND IdProducto IS NOT NULL "
        "ORDER BY IdProducto"));
    // A failed read ends the loop at once and gives an empty list.
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        codigos << rs.texto(QStringLiteral("IdProducto"));
    }
    return codigos;
}

// Reprices the catalogue in one transaction: first each supply from COSTOFINALINSUMOS, with 0
// where the view has no cost, then the products with a fixed recipe from costosReceta. The order
// matters, as the first statement would overwrite the recipe costs if it ran last.
bool DAO_Inventar::ActualizaCostos(const QList<CostoReceta> &costosReceta)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The view reads each supply's own row only, so one statement prices every listed supply.
    EscrituraInsumos::actualizarVarias(
        QStringLiteral("Costo = COALESCE((SELECT C.cVAlor FROM COSTOFINALINSUMOS AS C WHERE "
                       "C.Codigo = INSUMOS.Codigo), 0)"),
        QStringLiteral("LENGTH(Codigo) > 4"));
    // A product's recipe cost, built on the costs just written, replaces its own; only products
    // with fixed recipe lines have one (side-dish and relation lines make no recipe cost).
    const QStringList conReceta = getProductosRecetaFija();
    for (const CostoReceta &c : costosReceta) {
        // A cost listed for a product without a fixed recipe is ignored, and the product keeps
        // what the first step wrote.
        if (!conReceta.contains(c.Codigo)) {
            continue;
        }
        EscrituraInsumos::actualizar(c.Codigo, QStringLiteral("Costo = ?"), {c.Valor},
                                     EscrituraInsumos::Aviso::Local);
    }
    return t.commit();
}

// Stores the balance of the last close in CantKal, rounded to six decimals: 2.3456789 is kept as
// 2.345679. Without a balance or a last count the value is 0.
bool DAO_Inventar::setSaldoCierre()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // A supply the balances leave out keeps its last count as its balance.
    EscrituraInsumos::actualizarVarias(
        QStringLiteral("CantKal = COALESCE((SELECT ROUND(CAST(S.Saldo AS NUMERIC), 6) FROM "
                       "SaldoInsumosUltimoCierre AS S WHERE S.Codigo = INSUMOS.Codigo), UInvC, "
                       "0)"));
    return t.commit();
}

// Uses the same eight-character rule as setListaInventario, so each supply offered here can take a
// list. A null list reads as 0.
Recordset DAO_Inventar::getInsumosListaInventarioRs()
{
    return ConexionBD().Query(
        QStringLiteral("SELECT Codigo, Nombre, COALESCE(Inventario, 0) AS Inventario FROM INSUMOS "
                       "WHERE LENGTH(TRIM(Codigo)) = 8 ORDER BY Nombre"));
}

// Gives 1 when the supply got the list, 0 when its code is not eight characters long or has no
// row, and a negative number when the write failed, so a caller can add up the changes once it has
// ruled out failures.
int DAO_Inventar::setListaInventario(const QString &codigo, qint16 lista)
{
    // Only a supply of eight characters takes a list: a class or a legacy code is left out.
    if (codigo.trimmed().size() != 8) {
        return 0;
    }
    const int n = EscrituraInsumos::actualizar(codigo, QStringLiteral("Inventario = ?"),
                                               {int(lista)}, EscrituraInsumos::Aviso::Anunciada);
    return n > 0 ? 1 : n;
}
