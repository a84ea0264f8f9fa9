/*
 * Records corrections in CORRECCIONES and rebuilds accounts, totals and numbers from those rows.
 * Writes go through LibroCorrecciones, while reads run their own queries on ConexionBD(). Writers
 * and readers are tied only by fixed texts in Estado and Concepto: EliminacionComanda stores the
 * concept "Comanda Borrada", which getCorreccionesFactura and getComandasBorradasDia then select,
 * so a text changed on one side must be changed on the other. The courtesy screens work in two
 * steps: getListaCortesias gives the number, date, concept and time by which getCortesia finds one
 * courtesy again. Both account readers build their lines through agregarLineas.
 */
#include "DAO_Correcciones.h"

#include "data/Configuracion.h"
#include "data/ContadorDocumento.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_XX0100.h"
#include "DiarioAcompanamientos.h"
#include "DiarioComandas.h"
#include "data/FormatoFijo.h"
#include "LibroCorrecciones.h"
#include "data/Recordset.h"
#include "data/TextoLike.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <cmath>

namespace {

// The columns of a correction recorded by name: its time, date, value (0), what and how many,
// its concept, who, its kind (Estado), the invoice and the account.
const QString kColumnasRegistro =
    QStringLiteral("Hora, Fecha, Valor, NombreProducto, Cantidad, Concepto, responsable, Estado, "
                   "IdFactura, idmesa");

// An invoice number given as text: its number, or Null when the text holds none.
QVariant numeroONulo(const QString &texto)
{
    // The number is read as floating point, so it is rounded to the nearest whole before it is
    // stored as a 64-bit key. The empty QVariant stands for Null, which keeps a row without an
    // invoice from matching a search by IdFactura.
    const auto v = FormatoFijo::leerNumero(texto);
    return v ? QVariant(qint64(std::llround(*v))) : QVariant();
}

// Appends the audit rows from the current one on as lines of the account (the quantity without
// its sign), adding their values to its subtotal; the account's table is the last row's.
void agregarLineas(Recordset &rs, CuentaFactura &cuenta)
{
    // The loop starts wherever the recordset stands and leaves it at the end, so callers do
    // MoveFirst before the call. Only the quantity loses its sign: a row with Cantidad -2 and
    // Valor -500 becomes a line of 2 that takes 500 off the subtotal.
    for (; !rs.eof(); rs.MoveNext()) {
        LineaComanda l;
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.cantidad = std::abs(rs.numero(QStringLiteral("Cantidad")));
        l.valor = Dinero::desde(rs.numero(QStringLiteral("Valor")));
        cuenta.lineas.append(l);
        cuenta.subtotal += l.valor;
        cuenta.mesa = rs.texto(QStringLiteral("idmesa"));
    }
}

} // namespace

QString DAO_Correcciones::nombreUsuarioActual()
{
    // Never Null: the audit rows hold the empty text when nobody has logged in.
    const QString nombre = UsuarioActual().Nombre();
    // Qt tells a null QString from an empty one; QLatin1String("") gives the empty one that is not
    // null.
    return nombre.isNull() ? QString(QLatin1String("")) : nombre;
}

QString DAO_Correcciones::formatoMiles(double valor)
{
    // Rounding comes before the test for zero, so 0.4 and -0.4 also give the empty text and "-0"
    // cannot appear.
    const qint64 entero = std::llround(valor);
    if (entero == 0) {
        return {};
    }
    // The sign is set aside while grouping. Left in, -100000 would have seven characters and get a
    // second comma right after the minus.
    QString digitos = QString::number(entero < 0 ? -entero : entero);
    // Commas go in from the right, so the positions still to be visited do not shift. For 1234567
    // the first goes in at 4 ("1234,567") and the next at 1 ("1,234,567"). With 100000 the index
    // goes from 3 to 0 and the loop stops, which avoids a leading comma.
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3) {
        digitos.insert(i, QLatin1Char(','));
    }
    return entero < 0 ? QLatin1Char('-') + digitos : digitos;
}

bool DAO_Correcciones::FacturaAnulada(double IdFactura)
{
    // No Estado or Concepto is asked for, so a deleted line or a courtesy of the invoice is enough
    // for true, not just a void. The number arrives as a double and is rounded to compare as a
    // whole key.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda FROM CORRECCIONES WHERE IdFactura = ? LIMIT 1"),
        {qint64(std::llround(IdFactura))});
    return rs.ok() && !rs.eof();
}

bool DAO_Correcciones::FacturaReversada(qint32 IdFactura)
{
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT IdComanda FROM CORRECCIONES WHERE "
                                                     "IdFactura = ? AND Estado = 'Factura "
                                                     "Reversada' LIMIT 1"),
                                      {IdFactura});
    // False covers two cases, no such row and a query that failed; the caller cannot tell them
    // apart.
    return rs.ok() && !rs.eof();
}

bool DAO_Correcciones::registrar_conversion(const QString &Unidad, double Cantidad,
                                            const QString &Medida)
{
    // Forwards to the DAO that writes the conversion; no audit row is written here.
    return DAO_XX0100().registrar_conversion(Unidad, Cantidad, Medida);
}

Recordset DAO_Correcciones::ListaCorrecionesDia(const QDate &fechaInicial, const QDate &fechaFinal,
                                                const QString &consulta)
{
    // Reversals are found by their state because their rows keep other concepts; "Caja Recibido",
    // for example, marks the copied payments. The text must match exactly, otherwise the search
    // falls through to the one by concept.
    if (consulta == QStringLiteral("Factura Reversada")) {
        return ConexionBD().Query(
            QStringLiteral("SELECT * FROM CORRECCIONES WHERE (FECHA >= ? AND FECHA <= ?) "
                           "AND Estado = ? ORDER BY IdComanda"),
            {Utilidades::FechaIso(fechaInicial), Utilidades::FechaIso(fechaFinal), consulta});
    }
    // The % is added after TextoLike::literal, so it works as the wildcard that makes this a
    // search by prefix. The C++ literal '\\' reaches the SQL as a single backslash. Rows whose
    // Concepto is Null do not match a LIKE.
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM CORRECCIONES WHERE (FECHA >= ? AND FECHA <= ?) "
                       "AND Concepto LIKE ? ESCAPE '\\' ORDER BY IdComanda"),
        {Utilidades::FechaIso(fechaInicial), Utilidades::FechaIso(fechaFinal),
         TextoLike::literal(consulta) + QLatin1Char('%')});
}

// Tabla is stored in the column Estado. The ten columns take nine parameters because Valor is the
// literal 0, so the parameter list must keep the order of kColumnasRegistro with that column
// skipped.
bool DAO_Correcciones::registrar(const QString &NombreProducto, const QString &Concepto,
                                 const QString &Tabla, double cantidad, const QString &IdFactura,
                                 const QString &idmesa)
{
    // Inside a transaction it goes with the transaction's next statement.
    return !LibroCorrecciones::insertarEnCola(
                kColumnasRegistro, QStringLiteral("?, ?, 0, ?, ?, ?, ?, ?, ?, ?"),
                {Utilidades::Ahora(), cfg().FechaTrabajoTexto, NombreProducto, cantidad, Concepto,
                 nombreUsuarioActual(), Tabla, numeroONulo(IdFactura), idmesa})
                ->fallida();
}

bool DAO_Correcciones::registrarVarios(const QList<Registro> &registros)
{
    // Nothing to write counts as success, and no INSERT without tuples is built.
    if (registros.isEmpty()) {
        return true;
    }
    // The user is read once for the whole batch, while the time is taken again for each row.
    const QString usuario = nombreUsuarioActual();
    QList<Parametros> filas;
    filas.reserve(registros.size());
    for (const Registro &r : registros) {
        filas << Parametros{Utilidades::Ahora(),
                            cfg().FechaTrabajoTexto,
                            r.NombreProducto,
                            r.cantidad,
                            r.Concepto,
                            usuario,
                            r.Tabla,
                            numeroONulo(r.IdFactura),
                            r.idmesa};
    }
    // The tuple carries its own parentheses here, unlike the value list in registrar, because it
    // is the pattern for every row of one INSERT.
    return LibroCorrecciones::insertarVarias(
        kColumnasRegistro, QStringLiteral("(?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"), filas);
}

bool DAO_Correcciones::EliminacionComanda(qint32 idcomanda, const QString &detalle)
{
    clsConnAdmin &db = ConexionBD();
    // Opened before the line is read, so the reading, the notices, the deletion and the audit row
    // belong to one unit.
    Transaccion t(db);
    // The whole row is read up front, since the deletion, the e-mail and the audit row all take
    // their values from it once it has left COMANDAS.
    Recordset linea =
        db.Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdComanda = ?"), {idcomanda});
    if (!linea.ok() || linea.eof()) {
        t.rollback();
        return false;
    }
    DAO_Comunicaciones outbox;
    // The side dishes are announced before their line is deleted. This call opens a Transaccion of
    // its own inside the one above, and its failure must undo the outer one too.
    if (!DiarioAcompanamientos::anunciarRetiro(idcomanda)) {
        t.rollback();
        return false;
    }
    // The line leaves with its notice; the audit row below keeps what it was.
    DiarioComandas::borrarFila(linea);

    const QString usuario = nombreUsuarioActual();
    if (cfg().cfgEmailCorreccionComandas) {
        outbox.setEmail(
            6, {QStringLiteral("Correccion Comanda"), linea.Fields(QStringLiteral("idmesa")),
                linea.Fields(QStringLiteral("NombreProducto")),
                linea.Fields(QStringLiteral("Cantidad")), linea.Fields(QStringLiteral("Valor")),
                linea.Fields(QStringLiteral("Hora")), linea.Fields(QStringLiteral("Mesero")),
                linea.Fields(QStringLiteral("IdFactura")), usuario});
    }

    // A ticket printed at least once ("ok" counts the prints) marks the row "Impreso".
    const QString ok = linea.texto(QStringLiteral("ok")).trimmed();
    // An empty mark or a zero means not printed; any other number, or a text that is no number,
    // counts as printed. So "" and "0" leave Especie empty, while "2" and "X" both give "Impreso".
    const auto impresiones = FormatoFijo::leerNumero(ok);
    const bool impreso = !ok.isEmpty() && (!impresiones || *impresiones != 0);
    // Hora keeps the time of the order line and horacorrec takes the time of the deletion, while
    // Fecha is the working date, by which getComandasBorradasDia later finds the row. Three values
    // are literals in the SQL (Estado, Concepto and IdProducto), so sixteen columns take thirteen
    // parameters.
    const int idAuditoria = LibroCorrecciones::insertar(
        QStringLiteral("idmesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Mesero, "
                       "responsable, Concepto, IdProducto, IdFactura, horacorrec, Especie, "
                       "Detalle, CodigoAB"),
        QStringLiteral("?, ?, ?, ?, ?, ?, 'Comandas', ?, ?, 'Comanda Borrada', 12, ?, ?, ?, ?, ?"),
        {linea.texto(QStringLiteral("idmesa")), linea.texto(QStringLiteral("NombreProducto")),
         linea.numero(QStringLiteral("Cantidad")), linea.numero(QStringLiteral("Valor")),
         cfg().FechaTrabajoTexto, linea.texto(QStringLiteral("Hora")),
         linea.texto(QStringLiteral("Mesero")), usuario, linea.entero(QStringLiteral("IdFactura")),
         Utilidades::Ahora(), impreso ? QStringLiteral("Impreso") : QString(QLatin1String("")),
         detalle, linea.Fields(QStringLiteral("CodigoAB"))},
        LibroCorrecciones::Aviso::Anunciada);
    if (idAuditoria <= 0) {
        // The audit row was not written: nothing of the deletion may stay.
        t.rollback();
        return false;
    }
    // The result is that of the commit: the deletion counts only once the commit has succeeded.
    return t.commit();
}

Recordset DAO_Correcciones::getCortesias(const QDate &fechaInicial, const QDate &fechaFinal)
{
    // Quantities are summed without their sign, so rows of -2 and 3 of one product and concept
    // give 5, not 1. Values are summed as stored.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, Concepto, SUM(ABS(Cantidad)) AS CANTIDAD, "
                       "SUM(Valor) AS VALOR FROM CORRECCIONES "
                       "WHERE Estado = 'Enviado Cortesia' AND Fecha >= ? AND Fecha <= ? "
                       "GROUP BY NombreProducto, Concepto ORDER BY NombreProducto, Concepto"),
        {Utilidades::FechaIso(fechaInicial), Utilidades::FechaIso(fechaFinal)});
    if (!rs.ok()) {
        // The failed recordset itself is returned, so the caller can still see ok() as false
        // instead of an empty report.
        return rs;
    }
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // The cells follow the order of the headings given to fromRows below; the two lists must
        // change together.
        filas.append({rs.texto(QStringLiteral("NombreProducto")),
                      rs.numero(QStringLiteral("CANTIDAD")),
                      formatoMiles(rs.numero(QStringLiteral("VALOR"))),
                      rs.texto(QStringLiteral("Concepto"))});
    }
    return Recordset::fromRows({QStringLiteral("PRODUCTO"), QStringLiteral("CANTIDAD TOTAL"),
                                QStringLiteral("VALOR TOTAL"), QStringLiteral("DETALLE")},
                               filas);
}

Recordset DAO_Correcciones::getListaCortesias(const QDate &fechaInicial, const QDate &fechaFinal)
{
    // IdProducto holds the courtesy number, which starts again each day, so the date is part of
    // the grouping: number 1 of two days stays two rows. SUM(Valor) joins the product lines of one
    // courtesy into its total.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha, Concepto, SUM(Valor) AS VALOR, IdProducto, horacorrec, "
                       "responsable FROM CORRECCIONES "
                       "WHERE Estado = 'Enviado Cortesia' AND Fecha >= ? AND Fecha <= ? "
                       "GROUP BY Concepto, IdProducto, IdFactura, responsable, horacorrec, Fecha "
                       "ORDER BY Fecha, horacorrec, IdProducto"),
        {Utilidades::FechaIso(fechaInicial), Utilidades::FechaIso(fechaFinal)});
    if (!rs.ok()) {
        return rs;
    }
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        // "Imprimir" is a fixed text in each row, not a value from the table. HORA is passed on as
        // stored because getCortesia compares horacorrec with it exactly.
        filas.append({rs.texto(QStringLiteral("Fecha")), rs.texto(QStringLiteral("Concepto")),
                      formatoMiles(rs.numero(QStringLiteral("VALOR"))),
                      rs.entero(QStringLiteral("IdProducto")),
                      rs.texto(QStringLiteral("horacorrec")), QStringLiteral("Imprimir"),
                      rs.texto(QStringLiteral("responsable"))});
    }
    return Recordset::fromRows({QStringLiteral("fecha"), QStringLiteral("DETALLE"),
                                QStringLiteral("VALOR TOTAL"), QStringLiteral("IdCortesia"),
                                QStringLiteral("HORA"), QStringLiteral("Imprimir"),
                                QStringLiteral("Responsable")},
                               filas);
}

CuentaFactura DAO_Correcciones::getCorreccionesFactura(qint32 IdFactura, bool borradas)
{
    // A reversal copies the invoice's payments into the log with its lines. They are no line of
    // the invoice: read as lines, they took the total under the lines reversed down to 0, or to
    // minus the tip.
    Recordset rs = ConexionBD().Query(
        borradas ? QStringLiteral("SELECT * FROM CORRECCIONES WHERE IdFactura = ? AND "
                                  "(Concepto = 'Comanda Borrada' OR (Estado = 'Factura "
                                  "Reversada' AND COALESCE(Concepto, '') <> 'Caja Recibido')) "
                                  "ORDER BY IdComanda")
                 : QStringLiteral("SELECT * FROM CORRECCIONES WHERE IdFactura = ? AND "
                                  "Estado = 'Enviado Cortesia' ORDER BY IdComanda"),
        {IdFactura});
    CuentaFactura cuenta;
    if (!rs.ok() || rs.RecordCount() == 0) {
        return cuenta;
    }
    // Rows come in the order of IdComanda and each reversed row overwrites the date and time, so
    // the last one decides. With deleted lines alone both keep their initial values.
    if (borradas) {
        // A reversed invoice is dated by its reversal: the day and time it was reversed.
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            if (rs.texto(QStringLiteral("Estado")) == QStringLiteral("Factura Reversada")) {
                cuenta.fecha = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
                cuenta.hora = CuentaFactura::horaDeTexto(rs.texto(QStringLiteral("horacorrec")));
            }
        }
    }
    // The pass above may have left the recordset at its end, where agregarLineas would find no
    // rows.
    rs.MoveFirst();
    agregarLineas(rs, cuenta);
    return cuenta;
}

CuentaFactura DAO_Correcciones::getCortesia(qint32 IdCortesia, const QDate &fecha,
                                            const QString &concepto, const QString &horaRegistro)
{
    // The number alone is not enough, since it repeats from day to day; date, concept and time
    // must match as well.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM CORRECCIONES WHERE IdProducto = ? AND Estado = 'Enviado "
                       "Cortesia' AND Fecha = ? AND Concepto = ? AND horacorrec = ? "
                       "ORDER BY IdComanda"),
        {IdCortesia, Utilidades::FechaIso(fecha), concepto, horaRegistro});
    CuentaFactura cuenta;
    if (!rs.ok() || rs.RecordCount() == 0) {
        return cuenta;
    }
    rs.MoveFirst();
    // The heading of the account comes from the first row, before agregarLineas moves on. The
    // concept travels in medioCredito and the responsible user in mesero.
    cuenta.idFactura = qint32(rs.entero(QStringLiteral("IdFactura")));
    cuenta.medioCredito = rs.texto(QStringLiteral("Concepto"));
    cuenta.mesero = rs.texto(QStringLiteral("responsable"));
    cuenta.hora = CuentaFactura::horaDeTexto(rs.texto(QStringLiteral("horacorrec")));
    cuenta.fecha = fecha;
    agregarLineas(rs, cuenta);
    return cuenta;
}

qint32 DAO_Correcciones::getSiguienteIdCortesia()
{
    // The courtesy number is kept in IdProducto of the courtesy's rows. A staff expense and a
    // void leave rows of the same state with IdProducto 12; they carry the kind of payment of
    // their settled invoice (and a void its own concept), while a courtesy's lines come from an
    // open account, which has none.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT MAX(IdProducto) AS ID FROM CORRECCIONES WHERE Estado = 'Enviado "
                       "Cortesia' AND Fecha = ? AND Concepto <> 'Factura Anulada' AND "
                       "COALESCE(Especie, '') = ''"),
        {cfg().FechaTrabajoTexto});
    // MAX over no rows still returns one row, holding Null, so the first courtesy of a day gets 1.
    // If the largest number is 3, the next is 4.
    const QVariant v = rs.eof() ? QVariant() : rs.Fields(QStringLiteral("ID"));
    return v.isNull() ? 1 : qint32(v.toLongLong() + 1);
}

qint32 DAO_Correcciones::getSiguenteBonoDevolucion()
{
    return ContadorDocumento::tomar(ContadorDocumento::kBonoDevolucion);
}

QList<LineaComanda> DAO_Correcciones::getComandasBorradasDia(const QDate &fecha)
{
    // Grouping is by name alone, so lines of one product sold at different prices are merged. The
    // summed quantity keeps its sign, unlike the lines made by agregarLineas.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, SUM(Cantidad) AS CNT, SUM(Valor) AS TOTAL "
                       "FROM CORRECCIONES WHERE Concepto = 'Comanda Borrada' AND Fecha = ? "
                       "GROUP BY NombreProducto ORDER BY NombreProducto"),
        {Utilidades::FechaIso(fecha)});
    QList<LineaComanda> lineas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        LineaComanda l;
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.cantidad = rs.numero(QStringLiteral("CNT"));
        l.valor = Dinero::desde(rs.numero(QStringLiteral("TOTAL")));
        lineas.append(l);
    }
    // The list always has at least one element, so a size of 1 does not prove that something was
    // deleted.
    if (lineas.isEmpty()) {
        lineas.append(LineaComanda{});
    }
    return lineas;
}
