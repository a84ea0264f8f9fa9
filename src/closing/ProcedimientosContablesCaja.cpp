/*
 * Posts to the journal Konta, folds rows of the ledger CXPG and builds a printable list of
 * movements; the methods do not call each other, and the three that write each open their own
 * transaction. The two posting methods share the working date from cfg(), so their order matters.
 * ContabilizarCompras deletes the date's lines of every kind but sales, those of the notes among
 * them, and a posted note has already lost its pending mark. When both are run for one date, the
 * purchases therefore go first.
 */
#include "ProcedimientosContablesCaja.h"

#include "SentenciasCierre.h"

#include "domain/CuentasContables.h"
#include "domain/DAO_Correcciones.h"
#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "domain/LibroCorrecciones.h"
#include "domain/LibroCxPg.h"
#include "domain/LibroKonta.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QHash>

#include <cmath>

bool ProcedimientosContablesCaja::ContabilizarNotasCxPg()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const QString fecha = cfg().FechaTrabajoTexto;
    // The mark is the last two characters once blanks are trimmed: "10:15%%" has 7, and SUBSTR
    // from position 6 gives "%%".
    Recordset notas = db.Query(
        QStringLiteral("SELECT IdComanda, Nombre, Concepto, idproducto, Fecha, Hora, Codigo, "
                       "Valor FROM CXPG WHERE SUBSTR(TRIM(Hora), LENGTH(TRIM(Hora)) - 1) = '%%' "
                       "AND (idproducto = 'NC' OR idproducto = 'ND') "
                       "ORDER BY Concepto, NombreProducto, IdComanda"));
    if (!notas.ok()) {
        t.rollback();
        return false;
    }
    const QString columnas =
        QStringLiteral("NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito, Credito, Concepto");
    const QString valores = QStringLiteral("?, 'Diario', ?, ?, ?, ?, ?, ?");
    for (; !notas.eof(); notas.MoveNext()) {
        // The note's value reversed: a payable (negative) is a debit of the suppliers' account.
        const double valor = -notas.numero(QStringLiteral("Valor"));
        // At most one side is above zero. A note stored as -50000 gives valor 50000: a debit of
        // 50000 on the suppliers' account and, as the second insertion swaps the two amounts, a
        // credit of 50000 on the note's own account.
        const double debito = valor > 0 ? valor : 0;
        const double credito = valor < 0 ? -valor : 0;
        const QString concepto = notas.texto(QStringLiteral("idproducto")) + QLatin1Char(' ') +
                                 notas.texto(QStringLiteral("Concepto")) + QLatin1Char(' ') +
                                 notas.texto(QStringLiteral("Fecha"));
        const QString nombre = notas.texto(QStringLiteral("Nombre"));
        LibroKonta::insertar(LibroKonta::Clase::Cartera, columnas, valores,
                             {QStringLiteral("Aut") + fecha, fecha,
                              QString::fromLatin1(CuentasContables::kProveedores), nombre, debito,
                              credito, concepto});
        LibroKonta::insertar(LibroKonta::Clase::Cartera, columnas, valores,
                             {QStringLiteral("Aut") + fecha, fecha,
                              notas.texto(QStringLiteral("Codigo")), nombre, credito, debito,
                              concepto});
        const QString hora = notas.texto(QStringLiteral("Hora")).trimmed();
        // Cutting "10:15%%" to "10:15" keeps a later run from selecting the note again. The text
        // must be trimmed as in the query, or left() would cut blanks instead of the mark.
        LibroCxPg::actualizar(QStringLiteral("Hora = ?"), {hora.left(hora.size() - 2)},
                              QStringLiteral("IdComanda = ?"),
                              {notas.Fields(QStringLiteral("IdComanda"))}, LibroCxPg::Aviso::Local);
    }
    // Read after the loop so that the lines just posted count; it covers the date's whole journal,
    // not the notes alone.
    Recordset sumas = db.Query(QStringLiteral("SELECT COUNT(*) AS lineas, SUM(Debito) AS debito, "
                                              "SUM(Credito) AS credito FROM Konta WHERE Fecha = ?"),
                               {fecha});
    // A date without lines gets no audit row, while one whose totals agree gets a row with 0.
    if (sumas.ok() && sumas.entero(QStringLiteral("lineas")) > 0) {
        // Each total is rounded before the subtraction: 1000.4 against 999.6 gives 1000 - 1000 =
        // 0. A positive result means more debits than credits.
        const double diferencia = double(std::llround(sumas.numero(QStringLiteral("debito")))) -
                                  double(std::llround(sumas.numero(QStringLiteral("credito"))));
        const QString usuario = DAO_Correcciones::nombreUsuarioActual();
        LibroCorrecciones::insertar(
            QStringLiteral("Fecha, NombreProducto, Cantidad, Valor, Hora, Mesero, responsable, "
                           "Especie, Concepto"),
            QStringLiteral("?, 'Diferencia en Saldos al Cierre', 1, ?, ?, ?, ?, 'Contabilidad', "
                           "'Auditoria'"),
            {fecha, diferencia, Utilidades::Ahora(), usuario, usuario},
            LibroCorrecciones::Aviso::Local);
    }
    return t.commit();
}

// Takes the movements in the order given, so sorting is up to the caller: products A, A, B, A of
// one concept give three lines before the closing one. An empty list gives no lines, not even the
// closing one.
QList<QStringList>
ProcedimientosContablesCaja::CargarMovimientoContable(const QList<Movimiento> &movimientos,
                                                      const QString &titulo)
{
    const auto cuentaDeInsumo = [](const QString &producto) {
        Recordset rs =
            ConexionBD().Query(QStringLiteral("SELECT Codigo FROM INSUMOS WHERE Nombre = ? AND "
                                              "LENGTH(TRIM(Codigo)) = 8 ORDER BY Codigo LIMIT 1"),
                               {producto});
        return rs.ok() && !rs.eof();
    };
    const int decimales = Dinero::decimalesMoneda();
    QList<QStringList> lineas;
    double ultimo = 0;
    for (qsizetype i = 0; i < movimientos.size();) {
        const Movimiento &primero = movimientos.at(i);
        double cantidad = 0;
        double valor = 0;
        qsizetype j = i;
        // Starts on the group's own first movement, so j always advances at least once and the
        // outer loop ends. That movement also supplies the codes for the whole group.
        for (; j < movimientos.size() && movimientos.at(j).Concepto == primero.Concepto &&
               movimientos.at(j).NombreProducto == primero.NombreProducto;
             ++j) {
            cantidad += movimientos.at(j).Cantidad;
            valor += movimientos.at(j).Valor;
        }
        QString cuenta = primero.CodigoC;
        // The order of the tests spares queries: the first line and the sales are settled without
        // reading INSUMOS, which is otherwise read once per group.
        if (!lineas.isEmpty() && (primero.Concepto == QLatin1String("Ventas") ||
                                  cuentaDeInsumo(primero.NombreProducto))) {
            cuenta.clear();
        }
        lineas.append({primero.Concepto, primero.NombreProducto,
                       Utilidades::FormatoNumero(cantidad, 2),
                       Utilidades::FormatoNumero(valor, decimales), primero.CodigoAB, cuenta});
        ultimo = valor;
        i = j;
    }
    if (!lineas.isEmpty()) {
        QString cuenta;
        if (titulo == QLatin1String("Venta Diaria")) {
            cuenta = QString::fromLatin1(CuentasContables::kVentas);
        } else if (titulo == QLatin1String("Compras y Gastos Diario")) {
            cuenta = QString::fromLatin1(CuentasContables::kInventario);
        }
        lineas.append({titulo, QString(), QString(), Utilidades::FormatoNumero(ultimo, decimales),
                       QString(), cuenta});
    }
    return lineas;
}

// Gathers all groups before it writes, so the sums are complete when the first row is changed or
// deleted.
bool ProcedimientosContablesCaja::ConsolidarCxPg()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset rs = db.Query(
        QStringLiteral("SELECT IdComanda, Nombre, idproducto, Fecha, Cantidad, Valor FROM CXPG "
                       "WHERE COALESCE(idproducto, '') <> '' ORDER BY idproducto, IdComanda"));
    if (!rs.ok()) {
        t.rollback();
        return false;
    }
    struct Grupo {
        qint64 primera = 0;
        double cantidad = 0;
        double valor = 0;
        QList<qint64> otras;
    };
    // QHash iterates in no fixed order, so this list keeps the keys as first met and the writes
    // follow the query's order.
    QList<QString> orden;
    QHash<QString, Grupo> grupos;
    for (; !rs.eof(); rs.MoveNext()) {
        // The day and month of the date, whatever its year.
        const QString clave = rs.texto(QStringLiteral("Nombre")) + QChar(0x1F) +
                              rs.texto(QStringLiteral("idproducto")) + QChar(0x1F) +
                              rs.texto(QStringLiteral("Fecha")).mid(5, 5);
        const qint64 id = rs.entero(QStringLiteral("IdComanda"));
        auto it = grupos.find(clave);
        // The query sorts by IdComanda within each kind, so the first row met for a key has the
        // lowest number and is the one kept. In the key, mid(5, 5) takes "03-15" from
        // "2024-03-15", and the 0x1F separators keep "AB" + "C" apart from "A" + "BC".
        if (it == grupos.end()) {
            it = grupos.insert(clave, Grupo{id, 0, 0, {}});
            orden << clave;
        } else {
            it->otras << id;
        }
        it->cantidad += rs.numero(QStringLiteral("Cantidad"));
        it->valor += rs.numero(QStringLiteral("Valor"));
    }
    for (const QString &clave : orden) {
        const Grupo &g = grupos.value(clave);
        if (g.otras.isEmpty()) {
            continue;
        }
        // The sums include the kept row's own amounts: rows of -100 and -50 leave one of -150. A
        // row alone in its group was skipped above and keeps its document number.
        LibroCxPg::actualizar(QStringLiteral("Cantidad = ?, Valor = ?, IdFactura = '0'"),
                              {g.cantidad, g.valor}, QStringLiteral("IdComanda = ?"), {g.primera},
                              LibroCxPg::Aviso::Local);
        LibroCxPg::anunciar({g.primera});
        for (const qint64 id : g.otras) {
            // The full row is read because borrar is given a recordset here, not a key.
            Recordset otra =
                db.Query(QStringLiteral("SELECT * FROM CXPG WHERE IdComanda = ?"), {id});
            LibroCxPg::borrar(otra);
        }
    }
    return t.commit();
}

// Deletes first and posts afterwards, so a second run replaces the lines instead of doubling them.
// A purchase of 119 with 19 of tax gives debits of 19 and 100 and a credit of 119.
bool ProcedimientosContablesCaja::ContabilizarCompras()
{
    const QString fecha = cfg().FechaTrabajoTexto;
    // Common tail of the three selections, with the date as its single placeholder. The LEFT JOIN
    // keeps purchases whose Tercero matches no party; their document is left empty.
    const QString compras = QStringLiteral(
        "FROM CONGEN C LEFT JOIN TERCEROS T ON CAST(T.idTercero AS TEXT) = C.Tercero "
        "WHERE C.concepto = 'Compras y Gastos' AND C.fecha = ?");
    const QString columnas = QStringLiteral(
        "Id, NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto");
    // Taxes go in one line per purchase row, while net amounts and payments are summed. The
    // payments are not grouped by product or account, so products bought from one party with the
    // same detail and means share one credit.
    const QStringList asientos{
        QStringLiteral("SELECT 0, 'Aut' || C.fecha, 'Diario', C.fecha, CASE WHEN C.Impx = "
                       "'Iva 16' THEN %1 WHEN C.Impx = 'Iva 10' THEN %2 ELSE %3 END, C.Impx, "
                       "COALESCE(T.IdDocumento, ''), C.ImpVr, 0, C.Detalle ")
                .arg(CuentasContables::sql(CuentasContables::kIva16),
                     CuentasContables::sql(CuentasContables::kIva10),
                     CuentasContables::sql(CuentasContables::kIvaOtro)) +
            compras + QStringLiteral(" AND C.ImpVr > 0 ORDER BY C.fecha, C.concepto"),
        QStringLiteral("SELECT 0, 'Aut' || C.fecha, 'Diario', C.fecha, C.CODIGOC, "
                       "C.NombreProducto, COALESCE(T.IdDocumento, ''), "
                       "SUM(C.Valor - COALESCE(C.ImpVr, 0)), 0, C.Detalle ") +
            compras +
            QStringLiteral(" GROUP BY T.IdDocumento, C.Detalle, C.NombreProducto, C.Especie, "
                           "C.CODIGOC, C.concepto, C.fecha ORDER BY C.fecha, C.concepto"),
        QStringLiteral("SELECT 0, 'Aut' || C.fecha, 'Diario', C.fecha, %1, "
                       "'Compras y Gastos ' || C.Especie, COALESCE(T.IdDocumento, ''), 0, "
                       "SUM(C.Valor), C.Detalle ")
                .arg(CuentasContables::cajaOBancoSql(QStringLiteral("C.Especie"))) +
            compras +
            QStringLiteral(" GROUP BY T.IdDocumento, C.Detalle, C.Especie, C.concepto, "
                           "C.fecha ORDER BY C.fecha, C.concepto"),
    };
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The sales lines are known by their kind: their names are the products sold, and a line
    // of any other kind may be named anything, "Venta" included.
    if (LibroKonta::borrar(QStringLiteral("NOT %1 AND Fecha = ?")
                               .arg(LibroKonta::esClaseSql(LibroKonta::Clase::Venta)),
                           {fecha}) < 0) {
        // Only a negative count is a failure; zero just means the date had no lines to replace.
        return false;
    }
    for (const QString &asiento : asientos) {
        if (LibroKonta::insertarSeleccion(LibroKonta::Clase::Compra, columnas, asiento, {fecha}) <
            0) {
            return false;
        }
    }
    return t.commit();
}
