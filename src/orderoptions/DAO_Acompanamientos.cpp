/*
 * Follows the side-dish rows of ACOMPANAMIENTOS from the storing of an order line until their
 * consumption reaches the stock movements. registrar works out the quantity and cost once, and the
 * ticket, correction and close reads take those figures as stored. The two consolidations turn the
 * rows into negative movements, one for the lines of a close, the other for a single line. The
 * unit reports add up the journal or the movements through one shared helper, which depends on the
 * order of their rows. Blocking leaves these rows alone: it reads and marks the recipe lines in
 * RZS.
 */
#include "DAO_Acompanamientos.h"

#include "catalogue/DAO_Productos.h"
#include "recipes/DAO_Rzs.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "domain/DiarioAcompanamientos.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QLocale>

#include <cmath>

namespace {

// Adds up the rows of a units list: walking them in order, a row of the same code as the last
// element adds to it, any other starts a new element. One blank element when there is none.
QList<LineaComanda> unidadesPorCodigo(Recordset &rs)
{
    // Only neighbouring rows merge, so the result rests on the ORDER BY of the query. Codes 12,
    // 12, 15, 12 with quantities 2, 3, 1, 4 give three elements holding 5, 1 and 4. A merged
    // element keeps the name of its first row.
    QList<LineaComanda> lista;
    QString ultimo;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString codigo = rs.texto(QStringLiteral("CODIGO")).trimmed();
        const double cantidad = std::abs(rs.numero(QStringLiteral("CANT")));
        // The emptiness test covers a first row with a blank code: ultimo is still null then, a
        // null QString equals an empty one, and last() needs an element to return.
        if (!lista.isEmpty() && codigo == ultimo) {
            lista.last().cantidad += cantidad;
            continue;
        }
        LineaComanda l;
        // A code that is not a number becomes 0 here, but the merging compares the texts, so two
        // different ones stay two elements.
        l.CodigoAB = codigo.toInt();
        l.NombreProducto = rs.texto(QStringLiteral("NOMBRE"));
        l.cantidad = cantidad;
        lista.append(l);
        ultimo = codigo;
    }
    if (lista.isEmpty()) {
        lista.append(LineaComanda{});
    }
    return lista;
}

// Drops the time of day and gives yyyy-MM-dd, whose text order is also its date order, so a period
// can be compared with >= and <=. A text that LeerFechaHora cannot read gives a null string.
QString fechaIso(const QString &texto)
{
    const auto fecha = Utilidades::LeerFechaHora(texto);
    return fecha ? fecha->date().toString(Qt::ISODate) : QString();
}

} // namespace

// Does its reads first, then works out quantity and cost, and writes last. Without a recipe line
// cantidad goes back as it came in; once the insert is tried it has already been overwritten, so a
// caller must check the result before using it.
bool DAO_Acompanamientos::registrar(qint32 idcomanda, qint32 CodProducto, qint32 CodInsumo,
                                    double &cantidad)
{
    clsConnAdmin &db = ConexionBD();
    DAO_Inventar inventario;
    const FichaInsumo acompanamiento = inventario.cargarInsumo(QString::number(CodInsumo), false);
    const FichaInsumo producto = inventario.cargarInsumo(QString::number(CodProducto), false);
    const Recordset receta = db.Query(
        QStringLiteral("SELECT Cantidad FROM RZS WHERE IdProducto = ? AND IdInsumo = ? LIMIT 1"),
        {QString::number(CodProducto), QString::number(CodInsumo)});
    if (!receta.ok()) {
        return false;
    }
    if (receta.eof()) {
        return true; // the product does not offer that side dish: nothing to record
    }

    // The product as a stock item names whose side dish it is; a product that is no stock item
    // is named as the catalogue sells it, so its stock movements still say it.
    QString nombreProducto = producto.Nombre;
    if (nombreProducto.isEmpty()) {
        const Recordset vendido =
            db.Query(QStringLiteral("SELECT NombreProducto FROM PRODUCTOS WHERE CodigoAB = ?"),
                     {QString::number(CodProducto)});
        if (!vendido.ok()) {
            return false;
        }
        // When the catalogue has no such product either, the side dish is still recorded, with an
        // empty product name.
        if (!vendido.eof()) {
            nombreProducto = vendido.texto(QStringLiteral("NombreProducto"));
        }
    }

    // The recipe quantity counts per unit of the line: 0.5 in the recipe and a line of 3 record
    // 1.5. The absolute value keeps the stored quantity free of a sign, which the consolidations
    // add when they post it.
    cantidad = std::abs(receta.numero(QStringLiteral("Cantidad")) * cantidad);
    // cantidad is already recipe times line here, so 1.5 at a unit cost of 200 stores 300. The
    // stored cost is for the whole row, not per unit.
    const double costo = cfg().cfgModoFuncionamiento == 3 ? cantidad * acompanamiento.CostoEstimado
                                                          : acompanamiento.Costo * cantidad;
    // The values match the column list by position, so a new column needs its name, its
    // placeholder and its value at the same place in all three arguments.
    return DiarioAcompanamientos::insertar(
               QStringLiteral("IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, "
                              "CANTIDAD, COSTO"),
               QStringLiteral("?, ?, ?, ?, ?, ?, ?"),
               {idcomanda, nombreProducto, CodProducto, acompanamiento.Nombre, CodInsumo, cantidad,
                costo}) > 0;
}

QList<LineaComanda> DAO_Acompanamientos::getAcompanamientosMesa(const QString &cuenta,
                                                                qint32 idfactura,
                                                                const QString &area,
                                                                bool todasLasAreas, bool remoto)
{
    Q_UNUSED(idfactura);
    return acompanamientosDe(
        acompanamientosMesaEnCola(cuenta, area, todasLasAreas, remoto)->filas());
}

EnCola DAO_Acompanamientos::acompanamientosMesaEnCola(const QString &cuenta, const QString &area,
                                                      bool todasLasAreas, bool remoto)
{
    // PRODUCTOS is joined by the side dish's name, not by its code: a side dish whose name no
    // product carries drops out of the tickets, even with todasLasAreas.
    QString sql =
        QStringLiteral("SELECT A.NOMBREPRODUCTO, A.ACOMPANAMIENTO, A.CANTIDAD, A.IDCOMANDA "
                       "FROM COMANDAS C INNER JOIN ACOMPANAMIENTOS A ON A.IDCOMANDA = C.IdComanda "
                       "INNER JOIN PRODUCTOS P ON P.NombreProducto = A.ACOMPANAMIENTO "
                       "WHERE C.idmesa = ? AND C.ImprM = ?");
    Parametros p{cuenta, remoto ? QStringLiteral("C") : QStringLiteral("X")};
    if (!todasLasAreas) {
        // The second condition leaves out side dishes made in the same area as the line's own
        // product; only those that a different area has to prepare remain. The area is appended to
        // the parameters together with this text, because placeholders are filled by position.
        sql += QStringLiteral(" AND P.Negocio = ? AND P.Negocio <> C.negocio");
        p << area;
    }
    sql += QStringLiteral(" ORDER BY A.ID");
    return ConexionBD().enCola(sql, p, true);
}

QList<LineaComanda> DAO_Acompanamientos::acompanamientosDe(const Recordset &rs)
{
    // Walking the rows moves the cursor, which the const parameter does not allow, so the walk
    // uses a copy.
    Recordset filas = rs;
    QList<LineaComanda> lista;
    for (filas.MoveFirst(); filas.ok() && !filas.eof(); filas.MoveNext()) {
        LineaComanda l;
        // This is the id of the order line, not of the side-dish row: two side dishes of one line
        // give two elements with the same id.
        l.id = qint32(filas.entero(QStringLiteral("IDCOMANDA")));
        l.NombreProducto = filas.texto(QStringLiteral("ACOMPANAMIENTO"));
        l.cantidad = filas.numero(QStringLiteral("CANTIDAD"));
        l.detalle =
            QStringLiteral("Acompañante de \r\n") + filas.texto(QStringLiteral("NOMBREPRODUCTO"));
        lista.append(l);
    }
    if (lista.isEmpty()) {
        lista.append(LineaComanda{});
    }
    return lista;
}

Recordset DAO_Acompanamientos::getAcompanamientosRs(qint32 idcomanda)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM ACOMPANAMIENTOS WHERE IDCOMANDA = ? ORDER BY ID"),
        {idcomanda});
}

QList<LineaAcompanamiento> DAO_Acompanamientos::getListaAcompanamientosComanda(qint32 idcomanda)
{
    Recordset rs = getAcompanamientosRs(idcomanda);
    QList<LineaAcompanamiento> lista;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        LineaAcompanamiento l;
        l.CodProducto = qint32(rs.entero(QStringLiteral("CODPRODUCTO")));
        l.CodInsumo = qint32(rs.entero(QStringLiteral("CODINSUMO")));
        l.cantidad = rs.numero(QStringLiteral("CANTIDAD"));
        l.Costo = rs.numero(QStringLiteral("COSTO"));
        l.Acompanamiento = rs.texto(QStringLiteral("ACOMPANAMIENTO"));
        l.NombreProducto = rs.texto(QStringLiteral("NOMBREPRODUCTO"));
        lista.append(l);
    }
    // A failed query and a line without side dishes look alike to the caller: one blank element,
    // with CodInsumo 0.
    if (lista.isEmpty()) {
        lista.append(LineaAcompanamiento{});
    }
    return lista;
}

// Reads the summed side dishes first and then posts, for each group, the item's own movement and,
// where it applies, those of its components. The first movement that fails ends the method before
// commit is reached. With no side dishes to post it commits with nothing written and succeeds.
bool DAO_Acompanamientos::ConsolidarCierre()
{
    clsConnAdmin &db = ConexionBD();
    // Only the side dishes of the sale lines the close is closing: the table keeps those of
    // earlier days, deleted lines are gone from the journal, and a courtesy posted its own.
    Recordset rs = db.Query(
        QStringLiteral("SELECT A.CODPRODUCTO, A.NOMBREPRODUCTO, A.CODINSUMO, A.ACOMPANAMIENTO, "
                       "SUM(A.CANTIDAD) AS NUM, I.Inventario, I.Categoria "
                       "FROM ACOMPANAMIENTOS A INNER JOIN COMANDAS C ON C.IdComanda = A.IDCOMANDA "
                       "INNER JOIN INSUMOS I ON I.Codigo = CAST(A.CODINSUMO AS TEXT) WHERE ") +
        DAO_MovInv::lineaConAcompanamientosPorRegistrar(QStringLiteral("C")) +
        QStringLiteral(" GROUP BY A.CODPRODUCTO, A.NOMBREPRODUCTO, A.CODINSUMO, A.ACOMPANAMIENTO, "
                       "I.Inventario, I.Categoria "
                       "ORDER BY A.CODPRODUCTO, A.CODINSUMO"));
    if (!rs.ok()) {
        return false;
    }
    Transaccion t(db);
    DAO_MovInv movimientos;
    const QString usuario = DAO_Correcciones::nombreUsuarioActual();
    // The locale is fixed, so the date in the movement details reads the same whatever the
    // regional settings of the machine.
    const QString fecha = QLocale(QLocale::Spanish, QLocale::Colombia)
                              .toString(cfg().FechaTrabajo, QLocale::ShortFormat);
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const qint32 codigo = qint32(rs.entero(QStringLiteral("CODINSUMO")));
        const QString nombre = rs.texto(QStringLiteral("ACOMPANAMIENTO"));
        const double num = rs.numero(QStringLiteral("NUM"));
        FichaMovimiento m;
        m.Codigo = codigo;
        m.Nombre = nombre;
        // getConsumoPeriodo selects on exactly this text; changing it here alone would drop the
        // side dishes from that report.
        m.Concepto = QStringLiteral("Consumo Acompañamiento");
        m.Cantidad = -std::abs(num);
        m.Detalle =
            QStringLiteral("Acompañamiento de ") + rs.texto(QStringLiteral("NOMBREPRODUCTO"));
        m.Usuario = usuario;
        if (!movimientos.registrarMovimiento(m, 0)) {
            return false;
        }

        // A counted item outside "Producto Terminado" is done with its own movement. The others go
        // on to their components: an item with Inventario 0 in any category, and a finished
        // product even when it is counted.
        if (rs.entero(QStringLiteral("Inventario")) != 0 &&
            rs.texto(QStringLiteral("Categoria")) != QStringLiteral("Producto Terminado")) {
            continue;
        }
        const QList<FichaInsumo> componentes =
            DAO_Productos().getInsumosProducto(QString::number(codigo), false, 0, QString());
        for (const FichaInsumo &componente : componentes) {
            // A blank code names no item to post. A component with the side dish's own code is
            // skipped because its movement has just been posted and would be taken from stock
            // twice.
            if (componente.Codigo.isEmpty() || componente.Codigo.toInt() == codigo) {
                continue;
            }
            FichaMovimiento c;
            c.Codigo = componente.Codigo.toInt();
            c.Nombre = componente.Nombre;
            c.Concepto = QStringLiteral("Producto Preparado para la Venta");
            // The component quantity is per unit of side dish: 0.2 for 3 units posts -0.6.
            c.Cantidad = componente.Cantidad * num * -1;
            c.Detalle = QStringLiteral("Insumo de ") + nombre + QLatin1Char(' ') + fecha;
            c.Usuario = usuario;
            if (!movimientos.registrarMovimiento(c, 4)) {
                return false;
            }
        }
    }
    return t.commit();
}

// Works from the stored rows alone: it does not look the items up in INSUMOS and posts no
// components. A line without side dishes commits with nothing written and succeeds.
bool DAO_Acompanamientos::ConsolidaComanda(qint32 idcomanda, const QString &Concepto)
{
    clsConnAdmin &db = ConexionBD();
    Recordset rs =
        db.Query(QStringLiteral("SELECT CODPRODUCTO, NOMBREPRODUCTO, CODINSUMO, ACOMPANAMIENTO, "
                                "SUM(CANTIDAD) AS NUM FROM ACOMPANAMIENTOS WHERE IDCOMANDA = ? "
                                "GROUP BY CODPRODUCTO, NOMBREPRODUCTO, CODINSUMO, ACOMPANAMIENTO "
                                "ORDER BY CODPRODUCTO, CODINSUMO"),
                 {idcomanda});
    if (!rs.ok()) {
        return false;
    }
    Transaccion t(db);
    DAO_MovInv movimientos;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        FichaMovimiento m;
        m.Codigo = qint32(rs.entero(QStringLiteral("CODINSUMO")));
        m.Nombre = rs.texto(QStringLiteral("ACOMPANAMIENTO"));
        // The added text sets these movements apart from those of the close, and
        // getConsumoPeriodo, which compares the whole concept, does not count them.
        m.Concepto = QStringLiteral("Consumo Acompañamiento ") + Concepto;
        m.Cantidad = rs.numero(QStringLiteral("NUM")) * -1;
        m.Detalle =
            QStringLiteral("Acompañamiento de ") + rs.texto(QStringLiteral("NOMBREPRODUCTO"));
        if (!movimientos.registrarMovimiento(m, 0)) {
            return false;
        }
    }
    return t.commit();
}

QList<LineaComanda> DAO_Acompanamientos::getUnidadesVendidas()
{
    // Both halves are kept whole: a product and a side dish of the same code, name and
    // quantity are two sales, not one.
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT CodigoAB AS CODIGO, NombreProducto AS NOMBRE, SUM(ABS(Cantidad)) AS CANT "
        "FROM COMANDAS WHERE Concepto = 'Ventas' GROUP BY CodigoAB, NombreProducto "
        "UNION ALL "
        "SELECT CAST(A.CODINSUMO AS TEXT) AS CODIGO, A.ACOMPANAMIENTO AS NOMBRE, "
        "SUM(A.CANTIDAD) AS CANT FROM ACOMPANAMIENTOS A "
        "INNER JOIN COMANDAS C ON C.IdComanda = A.IDCOMANDA WHERE C.Concepto = 'Ventas' "
        "GROUP BY A.CODINSUMO, A.ACOMPANAMIENTO "
        "ORDER BY NOMBRE, CODIGO"));
    return unidadesPorCodigo(rs);
}

// Reads the stock movements, not the journal, so consumption appears here once it has been posted.
// Quantities leave stock as negatives, hence the absolute value before adding up.
QList<LineaComanda> DAO_Acompanamientos::getConsumoPeriodo(const QString &fechaInicial,
                                                           const QString &fechaFinal)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Codigo AS CODIGO, Nombre AS NOMBRE, SUM(ABS(Cantidad)) AS CANT "
                       "FROM movinv WHERE (Concepto = 'Producto Vendido' OR "
                       "Concepto = 'Consumo Acompañamiento') AND Fecha >= ? AND Fecha <= ? "
                       "GROUP BY Codigo, Nombre ORDER BY NOMBRE, CODIGO"),
        {fechaIso(fechaInicial), fechaIso(fechaFinal)});
    return unidadesPorCodigo(rs);
}

// The blocking mark is part of the grouping: an item marked in some recipes and not in others
// comes back twice, once with bloqueado true and once false. With no side dishes the list is
// really empty, without a blank element.
QList<clsAcompanamientos> DAO_Acompanamientos::getListaAgrupada()
{
    Recordset rs = ConexionBD().Query(QStringLiteral(
        "SELECT IdInsumo, Insumo, Actualiza FROM RZS WHERE Tipo LIKE 'VARIABLE%' "
        "GROUP BY IdInsumo, Insumo, Actualiza ORDER BY IdInsumo, Insumo, Actualiza"));
    QList<clsAcompanamientos> lista;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        clsAcompanamientos a;
        a.CodigoAcompanamiento = rs.texto(QStringLiteral("IdInsumo")).trimmed().toInt();
        a.insumo = rs.texto(QStringLiteral("Insumo"));
        a.bloqueado = rs.texto(QStringLiteral("Actualiza")) == QStringLiteral("B");
        lista.append(a);
    }
    return lista;
}

bool DAO_Acompanamientos::setBloquearAcompanamiento(const QString &codigo)
{
    return DAO_Rzs().marcarBloqueo(codigo, true);
}

bool DAO_Acompanamientos::setHabilitarAcompanamiento(const QString &codigo)
{
    return DAO_Rzs().marcarBloqueo(codigo, false);
}

bool DAO_Acompanamientos::GuardarBloqueos(const QList<QPair<QString, bool>> &codigosBloqueados)
{
    // The transaction opens before the first mark, so the marks written by the loop share one
    // commit. An empty list commits with nothing written.
    Transaccion t(ConexionBD());
    for (const auto &[codigo, bloqueado] : codigosBloqueados) {
        if (!(bloqueado ? setBloquearAcompanamiento(codigo) : setHabilitarAcompanamiento(codigo))) {
            break;
        }
    }
    return t.commit();
}
