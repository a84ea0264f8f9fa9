// Remissions and receipts: the document lines the ledger writes for goods sent to or received from
// a counterparty, their numbers, their confirmation and the lists of documents. The part of
// DAO_MovInv that keeps documents, in a file of its own so the ledger's day stays readable.
#include "DAO_MovInv.h"

#include "data/ContadorDocumento.h"
#include "DAO_Inventar.h"
#include "DAO_MovInvComun.h"
#include "LibroMovInv.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "domain/DAO_Correcciones.h"
#include "data/Dinero.h"
#include "domain/FichaTercero.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QDate>

#include <cmath>

namespace {

using MovInvComun::fechaIso;

} // namespace

// ---- Remissions and receipts ---------------------------------------------------------------

bool DAO_MovInv::registrarDocumento(const FichaMovimiento &L, const QString &destino, double item,
                                    const QString &fecha)
{
    // Cantidad divides the cost further down, so a zero has to be turned away here, before the
    // division and before any transaction is opened.
    if (L.Cantidad == 0) {
        ModuleMsg::MensajeError(
            QStringLiteral("La cantidad de %1 debe ser distinta de cero").arg(L.Nombre),
            QStringLiteral("Error dao_productos Registrar Producto"));
        return false;
    }
    // The fallback replaces only an empty text: a Unidad or SyA that arrives filled is stored as
    // it came.
    const auto oTexto = [](const QString &texto, const QString &valor) {
        return texto.isEmpty() ? valor : texto;
    };
    // The sign comes from the concept and not from the caller: a "Remision" of 5 or of -5 is
    // stored as -5, and any other concept as 5. This keeps the ledger's rule that what leaves
    // stock is negative.
    const double cantidad = Utilidades::RedondearCantidad(
        L.Concepto == QLatin1String("Remision") ? -std::abs(L.Cantidad) : std::abs(L.Cantidad));
    // L.Costo is the total of the line, while the row keeps the cost of one unit: a total of 1000
    // for 3 units is stored as 333.33... The absolute value makes the signs of both irrelevant,
    // and the divisor is the quantity before rounding. getDocumentoRs multiplies it back.
    const double unitario = std::abs(L.Costo / L.Cantidad);
    clsConnAdmin &db = ConexionBD();
    // One transaction holds the ledger line, the supply's new cost and both outbox notices, so a
    // line never stays without the notices that announce it.
    Transaccion t(db);
    // The insert hands back the stored row, ID included, and the notices below are built from that
    // row and not from L. The values follow the order of the column list, so a new column needs
    // its name, its placeholder and its value in the same position. An item of zero or less and an
    // empty Control are stored as Null.
    const Recordset fila = LibroMovInv::insertar(
        LibroMovInv::Tabla::Hoy,
        QStringLiteral("Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, "
                       "Unidad, IdTercero, SyA, NumeroRR, Control, Costo, Confirmado"),
        QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QString::number(L.Codigo), L.Nombre, L.Concepto,
         item > 0 ? QVariant(qint64(item)) : QVariant(), Utilidades::Ahora(),
         fecha.isEmpty() ? cfg().FechaTrabajoTexto : fecha, cantidad, L.Detalle,
         L.Usuario.isEmpty() ? DAO_Correcciones::nombreUsuarioActual() : L.Usuario,
         oTexto(L.Unidad, QStringLiteral("Unidad")), L.IdTercero,
         oTexto(L.SyA, QStringLiteral("0")), L.NumeroRR,
         L.Control.isEmpty() ? QVariant() : QVariant(L.Control), unitario, L.Confirmado});
    if (!fila.ok() || fila.eof()) {
        return false;
    }
    // A line that carries no cost (a return of an announced receipt) says nothing of what the
    // supply costs: its current cost stays.
    if (unitario != 0 && !DAO_Inventar().setCostoUEPS(unitario, QString::number(L.Codigo))) {
        // The line is already inserted at this point, so it is undone along with the cost that
        // could not be set.
        t.rollback();
        return false;
    }
    // The same row is queued twice: as MovInvSucursal for destino, and as an ordinary MovInv
    // change for the central server. The second is not tried when the first fails, and either
    // failure undoes the whole line.
    const bool ok = DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::MovInvSucursal,
                                                         QStringLiteral("A"), destino) &&
                    LibroMovInv::anunciarFila(fila);
    if (!ok) {
        t.rollback();
        return false;
    }
    return t.commit();
}

qint32 DAO_MovInv::NuevoNumeroRemision()
{
    return ContadorDocumento::siguiente(ContadorDocumento::kRemision);
}

qint32 DAO_MovInv::NuevoNumeroRecibo()
{
    return ContadorDocumento::siguiente(ContadorDocumento::kRecibo);
}

// Takes a number from the same counter as TomarNumeroRemision but tells only whether it was
// positive; the number itself is lost. A caller that needs it should call TomarNumeroRemision
// instead of this one, since calling both runs tomar twice.
bool DAO_MovInv::SecuenciaNumeroRemision()
{
    return ContadorDocumento::tomar(ContadorDocumento::kRemision) > 0;
}

// The same relation holds with TomarNumeroRecibo. Receipts use their own counter key, so their
// numbers and those of remissions are asked for separately.
bool DAO_MovInv::SecuenciaNumeroRecibo()
{
    return ContadorDocumento::tomar(ContadorDocumento::kRecibo) > 0;
}

qint32 DAO_MovInv::TomarNumeroRemision()
{
    return ContadorDocumento::tomar(ContadorDocumento::kRemision);
}

qint32 DAO_MovInv::TomarNumeroRecibo()
{
    return ContadorDocumento::tomar(ContadorDocumento::kRecibo);
}

// Reads one document from a single table: today's ledger when hoy is true, the history otherwise,
// never both. The number alone does not identify a document, since remissions and receipts are
// numbered apart, so the concept and the counterparty are matched too.
QList<FichaMovimiento> DAO_MovInv::getDocumentoRs(const QString &numeroRR, bool esRecibo,
                                                  const FichaTercero &tercero, bool hoy)
{
    // Remission lines are stored negative; ABS lets both kinds of document show positive
    // quantities. The table name is put into the text because a placeholder can stand only for a
    // value.
    QString sql = QStringLiteral("SELECT ID, Codigo, Nombre, Concepto, Fecha, ABS(Cantidad) AS "
                                 "cnt, Unidad, IdTercero, NumeroRR, Confirmado, Costo FROM %1 "
                                 "WHERE NumeroRR = ? AND Concepto = ? AND IdTercero = ?")
                      .arg(hoy ? QStringLiteral("movinvhoy") : QStringLiteral("movinv"));
    // These three values follow the order of the placeholders above; those of the branch condition
    // are appended after them.
    Parametros p{numeroRR, esRecibo ? QStringLiteral("Recibo") : QStringLiteral("Remision"),
                 tercero.IdDocumento};
    const QString sucursal = tercero.CodSucursal;
    // With branch code "03" and a SyA of "1203", the length is 4, SUBSTR starts at 4 - 2 + 1 = 3
    // and yields "03", which matches. The length test rejects fields shorter than the code, whose
    // start would fall below 1. Without a branch code, the lines of every branch of the
    // counterparty are returned.
    if (!sucursal.isEmpty()) {
        // The branch field ends with the branch code, compared as the text it is.
        sql += QStringLiteral(" AND LENGTH(SyA) >= ? AND SUBSTR(SyA, LENGTH(SyA) - ? + 1) = ?");
        // The size is bound twice, once for the length test and once for the start of SUBSTR, and
        // then the code itself.
        p << qint64(sucursal.size()) << qint64(sucursal.size()) << sucursal;
    }
    sql += QStringLiteral(" ORDER BY ID");
    QList<FichaMovimiento> lineas;
    Recordset rs = ConexionBD().Query(sql, p);
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        FichaMovimiento m;
        m.ID = qint32(rs.entero(QStringLiteral("ID")));
        m.Codigo = qint32(rs.entero(QStringLiteral("Codigo")));
        m.Nombre = rs.texto(QStringLiteral("Nombre"));
        m.Concepto = rs.texto(QStringLiteral("Concepto"));
        m.Fecha = rs.texto(QStringLiteral("Fecha"));
        m.Cantidad = rs.numero(QStringLiteral("cnt"));
        m.Unidad = rs.texto(QStringLiteral("Unidad"));
        m.IdTercero = rs.texto(QStringLiteral("IdTercero"));
        // An empty counterparty, like an empty number below, is handed back as "0", so callers
        // never get an empty text in these two fields.
        if (m.IdTercero.isEmpty()) {
            m.IdTercero = QStringLiteral("0");
        }
        m.NumeroRR = rs.texto(QStringLiteral("NumeroRR"));
        if (m.NumeroRR.isEmpty()) {
            m.NumeroRR = QStringLiteral("0");
        }
        m.Confirmado = rs.Fields(QStringLiteral("Confirmado")).toBool();
        // The row keeps the unit cost; the document shows the line's total, as it was typed (to
        // the currency's ten-thousandths: 3 x 333.3333333 reads back as 1000).
        m.Costo = Dinero::redondear(m.Cantidad * rs.numero(QStringLiteral("Costo")));
        // Control is filled with the number that was asked for; the row's own Control is not
        // selected.
        m.Control = numeroRR;
        lineas.append(m);
    }
    // The list is never empty: a document without lines gives one blank entry. Callers must look
    // at its ID, which is 0, and not at the size of the list.
    if (lineas.isEmpty()) {
        lineas.append(FichaMovimiento{});
    }
    return lineas;
}

// Works in two ways on today's receipts of the working date. Without a number it lists the
// documents that still have unconfirmed lines; with one it lists every line of that number,
// confirmed or not. The inner join drops receipts whose counterparty is not in TERCEROS, while a
// missing branch only leaves its name empty, because MIN always gives one value or Null.
QList<FichaMovimiento> DAO_MovInv::getRecibosHoyRs(const QString &numeroRR)
{
    // The branch name comes with the line when the sender has registered that branch.
    const QString columnas = QStringLiteral(
        "SELECT M.Concepto AS CONCEPTO, M.Control AS CONTROL, M.NumeroRR AS NUMERORR, "
        "M.Fecha AS FECHA, M.IdTercero AS Documento, M.SyA AS SyA, T.Nombre AS nombre, %1 AS "
        "confirmado, (SELECT MIN(S.Nombre) FROM SUCYAGEN AS S WHERE S.Tercero = M.IdTercero AND "
        "S.IdSyA = M.SyA) AS sucursal FROM movinvhoy AS M INNER JOIN TERCEROS AS T ON "
        "T.IdDocumento = M.IdTercero WHERE M.Concepto = 'Recibo' AND M.Fecha = ? ");
    QString sql;
    Parametros p{cfg().FechaTrabajoTexto};
    if (numeroRR.isEmpty()) {
        // Grouping turns a receipt of three pending lines into one entry, placed by its lowest ID.
        // The state is written as a literal FALSE because the filter leaves no other value and
        // M.Confirmado is not among the grouped columns.
        sql = columnas.arg(QStringLiteral("FALSE")) +
              QStringLiteral("AND M.Confirmado = FALSE GROUP BY M.Control, M.Concepto, "
                             "M.NumeroRR, M.Fecha, M.IdTercero, M.SyA, T.Nombre "
                             "ORDER BY MIN(M.ID)");
    } else {
        // Nothing is grouped here, so each line brings its own state.
        sql = columnas.arg(QStringLiteral("M.Confirmado")) +
              QStringLiteral("AND M.NumeroRR = ? ORDER BY M.ID");
        p << numeroRR;
    }
    QList<FichaMovimiento> recibos;
    for (Recordset rs = ConexionBD().Query(sql, p); rs.ok() && !rs.eof(); rs.MoveNext()) {
        FichaMovimiento m;
        m.Concepto = rs.texto(QStringLiteral("CONCEPTO"));
        m.Control = rs.texto(QStringLiteral("CONTROL"));
        m.NumeroRR = rs.texto(QStringLiteral("NUMERORR"));
        m.Fecha = rs.texto(QStringLiteral("FECHA"));
        m.IdTercero = rs.texto(QStringLiteral("Documento"));
        m.SyA = rs.texto(QStringLiteral("SyA"));
        m.Confirmado = rs.Fields(QStringLiteral("confirmado")).toBool();
        const QString sucursal = rs.texto(QStringLiteral("sucursal"));
        m.Detalle = rs.texto(QStringLiteral("nombre"));
        // Detalle carries the name to show and not the line's own detail: branch "Norte" of
        // "Comercial" becomes "Norte - Comercial". Without a branch code or a registered branch,
        // the counterparty's name stands alone.
        if (!m.SyA.isEmpty() && !sucursal.isEmpty()) {
            m.Detalle = sucursal + QStringLiteral(" - ") + m.Detalle;
        }
        recibos.append(m);
    }
    if (recibos.isEmpty()) {
        recibos.append(FichaMovimiento{});
    }
    return recibos;
}

// Confirms a single line by its ID and keeps the remission's number in its Control. A document of
// several lines needs one call for each, and only lines still in today's table can be confirmed.
bool DAO_MovInv::ConfirmarRegistro(qint32 idMov, qint32 nRemision)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Zero rows counts as a failure just like an error: an ID that is not in the table must not be
    // reported as confirmed.
    if (LibroMovInv::actualizar(
            LibroMovInv::Tabla::Hoy, QStringLiteral("Confirmado = TRUE, Control = ?"),
            QStringLiteral("ID = ?"), {QString::number(nRemision), idMov}) <= 0) {
        return false;
    }
    // The central server learns of the confirmation as of any other change of the line.
    if (!LibroMovInv::anunciar(LibroMovInv::Tabla::Hoy, idMov)) {
        return false;
    }
    return t.commit();
}

// Both dates are also outputs: they return to the caller rewritten by FechaSql.
Recordset DAO_MovInv::getHistoricoRemisionesRs(QString &fechaInicial, QString &fechaFinal)
{
    // The dates are read before the arguments are overwritten below. A text that cannot be read
    // gives an invalid date, which later keeps the open day out of the result.
    const QDate inicio = Utilidades::LeerFechaHora(fechaInicial).value_or(QDateTime()).date();
    const QDate fin = Utilidades::LeerFechaHora(fechaFinal).value_or(QDateTime()).date();
    fechaInicial = Utilidades::FechaSql(fechaInicial);
    fechaFinal = Utilidades::FechaSql(fechaFinal);
    // Gives one row for each document and not for each line; MAX(Hora) stands for the latest time
    // among the lines grouped. Both halves of the union share this text, so their columns always
    // agree.
    const QString seleccion = QStringLiteral(
        "SELECT Concepto AS \"CONCEPTO\", MAX(Hora) AS \"HORA\", Fecha AS \"FECHA\", "
        "NumeroRR AS \"Documento\", Detalle AS \"DETALLE\", IdTercero AS \"idTercero\", "
        "SyA AS \"SyA\" FROM %1 WHERE %2 AND (Concepto = 'Recibo' OR Concepto = 'Remision') "
        "GROUP BY NumeroRR, Concepto, Detalle, IdTercero, SyA, Fecha");
    QString sql =
        seleccion.arg(QStringLiteral("movinv"), QStringLiteral("Fecha >= ? AND Fecha <= ?"));
    Parametros p{inicio.toString(Qt::ISODate), fin.toString(Qt::ISODate)};
    // The open day is part of any period that holds the working date, whichever day it starts.
    const QDate hoy = cfg().FechaTrabajo;
    // For a period from the 1st to the 15th and a working date of the 10th, the rows of movinvhoy
    // dated the 10th are added. UNION also removes a row that comes out identical from both
    // tables.
    if (inicio.isValid() && fin.isValid() && inicio <= hoy && hoy <= fin) {
        sql += QStringLiteral(" UNION ") +
               seleccion.arg(QStringLiteral("movinvhoy"), QStringLiteral("Fecha = ?"));
        p << hoy.toString(Qt::ISODate);
    }
    // The positions stand for date, document number and concept, and they order the joined result
    // as a whole.
    return ConexionBD().Query(sql + QStringLiteral(" ORDER BY 3, 4, 1"), p);
}

// Lists documents from the history alone; lines still in movinvhoy do not appear, unlike in
// getHistoricoRemisionesRs. Here too the two dates are rewritten for the caller, after their ISO
// form has been taken for the query.
Recordset DAO_MovInv::ListaDocumentosRs(QString &fechaInicial, QString &fechaFinal,
                                        const QString &concepto, qint32 idTercero,
                                        const QString &idSyA)
{
    const QString inicio = fechaIso(fechaInicial);
    const QString fin = fechaIso(fechaFinal);
    fechaInicial = Utilidades::FechaSql(fechaInicial);
    fechaFinal = Utilidades::FechaSql(fechaFinal);
    QString sql = QStringLiteral(
        "SELECT M.Concepto AS \"CONCEPTO\", M.Control AS \"nRemision\", M.NumeroRR AS "
        "\"nDocumento\", M.Fecha AS \"fecha\", T.Nombre AS \"Tercero\", M.IdTercero AS "
        "\"Documento\", M.SyA AS \"SyA\" FROM movinv AS M INNER JOIN TERCEROS AS T ON "
        "T.IdDocumento = M.IdTercero WHERE M.Fecha >= ? AND M.Fecha <= ? AND ");
    Parametros p{inicio, fin};
    if (concepto == QLatin1String("Todos")) {
        sql += QStringLiteral("(M.Concepto = 'Remision' OR M.Concepto = 'Recibo')");
    } else {
        sql += QStringLiteral("M.Concepto = ?");
        p << concepto;
    }
    // The lines carry the counterparty's document; the key names it through the register.
    if (idTercero > 0) {
        sql += QStringLiteral(" AND T.idTercero = ?");
        p << idTercero;
        // The branch narrows the list only within a chosen counterparty; without idTercero it is
        // ignored.
        if (!idSyA.isEmpty()) {
            sql += QStringLiteral(" AND M.SyA = ?");
            p << idSyA;
        }
    }
    // Control is among the grouped columns, so a document whose lines carry two different values
    // there appears as two rows.
    sql += QStringLiteral(" GROUP BY M.Concepto, M.Control, M.NumeroRR, M.Fecha, T.Nombre, "
                          "M.IdTercero, M.SyA ORDER BY M.Fecha, M.NumeroRR, M.Concepto");
    return ConexionBD().Query(sql, p);
}
