/*
 * Keeps and reads the day's COMANCYG rows: purchases and expenses, cash transfers, supplier
 * payments, and the discounts and withholdings filed by a sale's settlement. Concepto, CodigoC,
 * Especie and Estado tell these kinds apart, so a row filed under another value moves from one
 * total to another. Inserts are built as a RegistroComanCyG and pass through registrar; deletions
 * go through EscrituraComanCyG, mostly inside a Transaccion that first reads the rows to remove.
 * Totals by hour pass through FiltroHoraJornada and then one of the summing helpers, while the two
 * supplier invoice views share lineasFactura and importesDe. For a past date the day view reads
 * the CONGEN and CXPG tables instead.
 */
#include "DAO_ComanCyG.h"

#include "ReglasCuenta.h"

#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include "data/Configuracion.h"
#include "domain/CostoCompra.h"
#include "domain/CuentasContables.h"
#include "domain/LibroCorrecciones.h"
#include "data/DAO_XX0100.h"
#include "data/Dinero.h"
#include "domain/EscrituraComanCyG.h"
#include "domain/FichaTercero.h"
#include "data/FiltroHoraJornada.h"
#include "data/FormatoFijo.h"
#include "data/FormatoReporte.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

// These names select the cash transfer path and are compared exactly as passed, before any
// upper-casing. In RegistrarCompraGasto a name that differs only in case is stored as an ordinary
// purchase.
const QString kEntregar = QStringLiteral("ENTREGAR EFECTIVO");
const QString kRecibir = QStringLiteral("RECIBIR EFECTIVO");

// Walks the rows from the first, adding Valor either as stored or without its sign. With
// absolutos, rows of 100 and -10 add up to 110 instead of 90. The recordset comes in by value
// because the walk moves its position, which lets callers pass a const one.
double sumaDeValores(Recordset rs, bool absolutos)
{
    double total = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const double v = rs.numero(QStringLiteral("Valor"));
        total += absolutos ? std::abs(v) : v;
    }
    return total;
}

// The purchases and expenses the till paid, as every cash figure of the day counts them (the
// hand-over slip, the partial close, the cash summary and the cash count): settled lines, each
// with its sign so that a withholding lowers what was paid, by the kind of their means. A row in
// another state never left the till; every line the purchase screens write is settled, a credit
// purchase too (its means tells it). A sale's discount is no purchase, whatever it is filed under.
const QString kComprasGastosPagados =
    QStringLiteral("Concepto = 'Compras y Gastos' AND NOT %1 AND Estado = 'Cancelado'")
        .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CodigoC")));

// One crosstab by kind of payment: the sums of Valor per Especie of the rows selected.
TotalesEspecie porEspecie(const QString &donde, const QString &hora, const QString &titulo)
{
    TotalesEspecie t;
    // The GROUP BY is handed over apart from the WHERE text because an hour condition has to stand
    // before it in the statement.
    Recordset rs = FiltroHoraJornada::filas(
        QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM COMANCYG WHERE ") + donde, hora,
        titulo, QStringLiteral(" GROUP BY Especie"));
    // A failed query skips the loop, so the caller gets the totals as constructed and cannot tell
    // a failure from a day without rows.
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        t.sumar(rs.texto(QStringLiteral("Especie")), rs.numero(QStringLiteral("precio")));
    }
    return t;
}

// Adds Valor with its sign over the whole table, with no hour limit. The condition is pasted into
// the statement as it comes, so it must be SQL built from constants, never text typed by a user.
double sumaSimple(const QString &donde)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(Valor) AS total FROM COMANCYG WHERE ") + donde);
    return rs.numero(QStringLiteral("total"));
}

// The rate of a tax row as a fraction ("19" -> 0.19); empty when it has no row.
std::optional<double> tasaDe(const QVariant &vr)
{
    // Null means that the join found no tax row, which is kept apart from a configured rate of
    // zero.
    if (vr.isNull()) {
        return std::nullopt;
    }
    // A rate text that cannot be read as a number counts as 0, not as a missing rate.
    return FormatoFijo::leerNumero(vr.toString()).value_or(0) / 100.0;
}

// The lines of one supplier invoice, with the rate of the tax row of each (VR, Null when its
// tax is not configured any more), by tax name then item. Its withholdings, known by the account
// they were stored on, are no lines.
Recordset lineasFactura(const QString &idfactura, qint32 tercero, bool soloCompras)
{
    // A row with a null CodigoC would make the negated withholding test null and drop out of the
    // result; COALESCE turns it into an empty text so the line stays. Tercero and IdFactura are
    // compared as text, hence the conversion of the number. IdComanda settles ties, so equal names
    // keep the order in which they were written.
    return ConexionBD().Query(
        QStringLiteral(
            "SELECT C.NombreProducto, C.MedidaRegistro, C.CantidadRegistro, C.Cantidad, C.ImpX, "
            "C.Imp, C.ImpVr, C.Valor, C.CodigoAB, C.CodigoC, C.Especie, C.IdFactura, X.VR "
            "FROM COMANCYG C LEFT JOIN %1 X ON X.DESCRIPCION = C.ImpX "
            "WHERE NOT %2 AND C.IdFactura = ? AND C.Tercero = ?")
                .arg(DAO_XX0100::vistaTasasImpuesto(),
                     CuentasContables::esRetencionSql(QStringLiteral("COALESCE(C.CodigoC, '')"))) +
            (soloCompras ? QStringLiteral(" AND C.Concepto = 'Compras y Gastos'") : QString()) +
            QStringLiteral(" ORDER BY C.ImpX, C.NombreProducto, C.IdComanda"),
        {idfactura, QString::number(tercero)});
}

// How a line of a supplier invoice shows its amounts and its tax.
struct Importes {
    // Gross amount of the line, tax included, without its sign.
    double total = 0;
    // Amount before tax, derived from Imp and ImpVr, without its sign.
    double base = 0;
    double costo = 0;
    // Text for the tax column: a percentage when the rate is known and not zero, the tax as money
    // when it is not, or "0" when the regime shows no tax.
    QString nombreImpuesto;
    // Tells which form nombreImpuesto has: true for a percentage, false for an amount or "0".
    bool porcentual = false;
    // The rate in whole percentage points, 19 for 0.19; stays 0 when no percentage is shown.
    qint32 marca = 0;
};

// regimenComun is the form the tax is shown in (the supplier's regime, or the establishment's);
// the unit cost is what the books say the line costs the establishment, whatever the form.
Importes importesDe(const Recordset &rs, bool regimenComun)
{
    Importes i;
    const double imp = rs.numero(QStringLiteral("Imp"));
    const double impVr = rs.numero(QStringLiteral("ImpVr"));
    i.total = std::abs(imp);
    i.base = std::abs(ReglasCuenta::baseImpuestoDeValor(imp, impVr).base);
    // The unit cost starts from Valor and Cantidad, not from the Imp and CantidadRegistro the
    // invoice shows. It asks for the establishment's own regime and ignores the regimenComun
    // parameter. When no unit cost can be given it becomes 0.
    i.costo = std::abs(CostoCompra::unitario(rs.numero(QStringLiteral("Valor")), impVr,
                                             rs.numero(QStringLiteral("Cantidad")),
                                             cfg().esRegimenComun())
                           .value_or(0));
    // The amounts above are needed in both regimes, so they are set before this early return;
    // porcentual and marca keep their defaults.
    if (!regimenComun) {
        i.nombreImpuesto = QStringLiteral("0");
        return i;
    }
    const std::optional<double> tasa = tasaDe(rs.Fields(QStringLiteral("VR")));
    // A missing rate and a rate of zero take the same path: the line shows the tax amount that was
    // stored.
    i.porcentual = tasa && *tasa != 0;
    if (i.porcentual) {
        i.nombreImpuesto = FormatoReporte::porcentaje(*tasa);
        // Rounding matters because the fraction is not exact: 0.29 * 100.0 gives
        // 28.999999999999996, which a plain cast would turn into 28 instead of 29.
        i.marca = qint32(std::lround(*tasa * 100.0));
    } else {
        i.nombreImpuesto = FormatoReporte::moneda(impVr);
    }
    return i;
}

// The first withholding entry of that kind of one supplier invoice, by the account it was
// stored on, with its name, that account and its gross amount. Only the purchases' own rows: a
// sale of the same number settled to the same party files its customer's withholding on the
// same accounts under the settlement's kind of row.
std::optional<LineaCompraGasto> retencion(ReglasCuenta::TipoRetencion tipo,
                                          const QString &idfactura, qint32 tercero)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT NombreProducto, CodigoC, Imp FROM COMANCYG WHERE %1 AND Concepto "
                       "= 'Compras y Gastos' AND IdFactura = ? AND Tercero = ? ORDER BY "
                       "IdComanda LIMIT 1")
            .arg(ReglasCuenta::esRetencionSql(QStringLiteral("CodigoC"), tipo)),
        {idfactura, QString::number(tercero)});
    // A failed read and an invoice without this withholding give the same empty answer, and the
    // caller then adds no line.
    if (!rs.ok() || rs.eof()) {
        return std::nullopt;
    }
    LineaCompraGasto l;
    l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
    l.CodigoC = rs.texto(QStringLiteral("CodigoC"));
    // The gross amount comes from Imp, not from the Valor column, and loses its sign. Fields not
    // set here keep the defaults of LineaCompraGasto.
    l.Valor = std::abs(rs.numero(QStringLiteral("Imp")));
    return l;
}

// What a sale's settlement wrote here: a customer's withholding of that kind, by the account its
// row was stored on and the kind of row the settlement writes (a supplier invoice of the same
// number keeps its own withholdings under its purchases).
QString retencionVentaSql(ReglasCuenta::TipoRetencion tipo)
{
    return QStringLiteral("Concepto = '%1' AND %2")
        .arg(kConceptoVentasComanCyG,
             ReglasCuenta::esRetencionSql(QStringLiteral("CodigoC"), tipo));
}

// The absolute amount of the first row of a sales invoice that meets donde; an error is shown
// through mostrar and answers 0.
double importeFactura(const QString &donde, qint32 idfactura,
                      const std::function<void(const Recordset &)> &mostrar)
{
    // The invoice number is bound as text, as registrar's callers store it. Ordering by IdComanda
    // makes the choice stable when several rows meet the condition: the earliest one counts, and
    // the rows are not added up.
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT ABS(Valor) AS precio FROM COMANCYG WHERE %1 "
                                          "AND IdFactura = ? ORDER BY IdComanda LIMIT 1")
                               .arg(donde),
                           {QString::number(idfactura)});
    // Each caller words its own message, so the failed recordset is handed back to it before
    // answering 0.
    if (!rs.ok()) {
        mostrar(rs);
        return 0;
    }
    // An invoice without such a row is normal and gives 0 without a message.
    return rs.eof() ? 0 : rs.numero(QStringLiteral("precio"));
}

} // namespace

DAO_ComanCyG::DAO_ComanCyG() = default;
// Defined here, where DAO_CxPg is a complete type, because destroying the object that m_cxpg owns
// needs its full definition.
DAO_ComanCyG::~DAO_ComanCyG() = default;

// Creates the payables access on first use and reuses it afterwards. The reference belongs to this
// object and must not outlive it.
DAO_CxPg &DAO_ComanCyG::cxpg()
{
    if (!m_cxpg) {
        m_cxpg = std::make_unique<DAO_CxPg>();
    }
    return *m_cxpg;
}

// ---- Totals ------------------------------------------------------------------------------------

double DAO_ComanCyG::totalCyG(const QString &hora)
{
    // Takes purchases and expenses in whatever state and adds them without sign, so a negative row
    // raises this total. totalEfectivo, by contrast, reads only settled rows and keeps their
    // signs.
    const Recordset rs = FiltroHoraJornada::filas(
        QStringLiteral("SELECT Valor FROM COMANCYG WHERE Concepto = 'Compras y Gastos'"), hora,
        QStringLiteral("Error Total Compras y Gastos"));
    return rs.ok() ? sumaDeValores(rs, true) : 0;
}

double DAO_ComanCyG::totalTraslados(const QString &hora)
{
    // Signs are kept, so the result is the net movement: 500 received and 200 handed over give
    // 300. Goods returns count as well, since RegistrarDevolucionMercancia files them under the
    // same Concepto.
    Recordset rs = FiltroHoraJornada::filas(
        QStringLiteral("SELECT Valor FROM COMANCYG WHERE Concepto = 'Traslado Efectivo'"), hora,
        QStringLiteral("Error Total Traslados"));
    if (!rs.ok()) {
        return 0;
    }
    // Fixed point: a day of transfers adds up to the cent, never to 2999.9999999999995.
    return Dinero::suma(rs, QStringLiteral("Valor")).aDouble();
}

double DAO_ComanCyG::totalEfectivo(const QString &hora)
{
    // Runs the whole crosstab by means of payment and keeps only its cash figure, so it follows
    // the same condition as ComprasGastosPorEspecie.
    return porEspecie(kComprasGastosPagados, hora,
                      QStringLiteral("Error Compras y Gastos Efectivo "))
        .Efectivo;
}

double DAO_ComanCyG::totalTarjeta(const QString &hora)
{
    // Selects the card rows in the statement itself and adds them without sign, instead of going
    // through the crosstab.
    const Recordset rs = FiltroHoraJornada::filas(
        QStringLiteral("SELECT Valor FROM COMANCYG WHERE Concepto = 'Compras y "
                       "Gastos' AND Especie = %1 AND Estado = 'Cancelado'")
            .arg(MediosPago::sqlTarjeta()),
        hora, QStringLiteral("Error Compras y Gastos Tarjeta"));
    return rs.ok() ? sumaDeValores(rs, true) : 0;
}

double DAO_ComanCyG::cantidadCompra(const QString &nombre)
{
    // Adds the quantities of rows of whatever Concepto that carry this name. RegistrarCompraGasto
    // stores names in upper case, so the name should be passed that way for its rows to match.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT SUM(Cantidad) AS numero FROM COMANCYG WHERE NombreProducto = ?"),
        {nombre});
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(),
                                QStringLiteral("Error cantidad compra Compras y Gastos"));
        return 0;
    }
    return rs.numero(QStringLiteral("numero"));
}

// ---- Queries -----------------------------------------------------------------------------------

QList<LineaCompraGasto> DAO_ComanCyG::ListaComprasGastosRs(const QString &hora)
{
    // Index 0 holds a blank element and the real lines start at index 1, so callers must not read
    // the first element as a purchase.
    QList<LineaCompraGasto> lineas{LineaCompraGasto{}};
    Recordset rs = FiltroHoraJornada::filas(
        QStringLiteral("SELECT CodigoAB, NombreProducto, ABS(Cantidad) AS numero, Valor "
                       "FROM COMANCYG WHERE Estado = 'Cancelado' AND Concepto = 'Compras y "
                       "Gastos'"),
        hora, {}, QStringLiteral(" ORDER BY NombreProducto DESC, IdComanda"));
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        LineaCompraGasto l;
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.Cantidad = rs.numero(QStringLiteral("numero"));
        l.Valor = rs.numero(QStringLiteral("Valor"));
        l.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
        lineas.append(l);
    }
    // Only the blank element is left, either because there were no rows or because the read
    // failed; CodigoAB "0" in element 0 marks that case for the caller.
    if (lineas.size() == 1) {
        lineas[0].CodigoAB = QStringLiteral("0");
    }
    return lineas;
}

double DAO_ComanCyG::getDescuentoFactura(qint32 idfactura)
{
    return importeFactura(CuentasContables::esDescuentoVentasSql(QStringLiteral("CodigoC")),
                          idfactura, [](const Recordset &rs) {
                              ModuleMsg::MensajeError(
                                  rs.errorText(),
                                  QStringLiteral("Error DescuentoFactura Compras y Gastos"));
                          });
}

double DAO_ComanCyG::getRteFteFactura(qint32 idfactura)
{
    return importeFactura(retencionVentaSql(ReglasCuenta::TipoRetencion::Fuente), idfactura,
                          [](const Recordset &rs) {
                              ModuleMsg::MensajeSimple(
                                  QStringLiteral("Error %1 (%2) in procedure getRteFteFactura of "
                                                 "Módulo de clase DAO_ComanCyG")
                                      .arg(rs.errorNumber(), rs.errorText()),
                                  QStringLiteral("Zafiro POS"));
                          });
}

double DAO_ComanCyG::getRteIcaFactura(qint32 idfactura)
{
    return importeFactura(
        retencionVentaSql(ReglasCuenta::TipoRetencion::Ica), idfactura, [](const Recordset &rs) {
            ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Error Retencion ICA Factura"));
        });
}

QString DAO_ComanCyG::IdfacturaLocal()
{
    // Built from the working date, not from the clock, so purchases entered after midnight keep
    // the number of the day still open. The number is the same all through that day and does not
    // identify a single purchase.
    return cfg().FechaTrabajo.toString(QStringLiteral("yyyyMMdd"));
}

// ---- Writers and deleters ----------------------------------------------------------------------

qint32 DAO_ComanCyG::registrar(const RegistroComanCyG &fila)
{
    // Callers take a result above 0 as success and treat anything else as a failed write.
    return EscrituraComanCyG::registrar(fila);
}

QString DAO_ComanCyG::cuentaTraslado(bool entrega, OrigenTraslado origen)
{
    // Cash from or to the bank moves between two of the business's own accounts; the owner's
    // cash brought in is owed back to the owner, cash taken out is owed by the owner.
    if (origen == OrigenTraslado::Banco) {
        return QString::fromLatin1(CuentasContables::kBancos);
    }
    // Only the owner's cash depends on the direction; for the bank, entrega makes no difference.
    return QString::fromLatin1(entrega ? CuentasContables::kSocios
                                       : CuentasContables::kDeudasSocios);
}

bool DAO_ComanCyG::RegistrarTraslado(const QString &NombreProducto, double Valor,
                                     const QString &Detalle, OrigenTraslado origen)
{
    // Any name other than the hand-over one counts as cash received.
    const bool entrega = NombreProducto == kEntregar;
    RegistroComanCyG f;
    f.NombreProducto = NombreProducto;
    // The direction sets the sign, not the caller: handing over 200 stores -200 whether 200 or
    // -200 was passed. totalTraslados depends on this to give a net figure.
    f.Valor = entrega ? -std::abs(Valor) : std::abs(Valor);
    f.Especie = MediosPago::kEfectivo;
    f.Concepto = QStringLiteral("Traslado Efectivo");
    // Only the first 50 characters of the detail are kept.
    f.Detalle = Detalle.left(50);
    f.ImpX = QStringLiteral("0");
    f.CodigoC = cuentaTraslado(entrega, origen);
    return registrar(f) > 0;
}

bool DAO_ComanCyG::RegistrarDevolucionMercancia(double Valor, const QString &Detalle,
                                                const QString &IdFactura)
{
    RegistroComanCyG f;
    f.NombreProducto = QStringLiteral("Devolucion Mercancia");
    // Stored as money coming in, whatever sign was passed, and set against the inventory account.
    // Because of its Concepto it raises totalTraslados and does not lower the purchases.
    f.Valor = std::abs(Valor);
    f.Especie = MediosPago::kEfectivo;
    f.IdFactura = IdFactura;
    f.Concepto = QStringLiteral("Traslado Efectivo");
    f.Detalle = Detalle;
    f.ImpX = QStringLiteral("0");
    f.CodigoC = QString::fromLatin1(CuentasContables::kInventario);
    return registrar(f) > 0;
}

bool DAO_ComanCyG::EliminarDescuentoFactura(qint32 idfactura)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Picks the same row as getDescuentoFactura, the earliest discount of the invoice, so the row
    // removed is the one whose amount that method reports. The whole row is read because the
    // deletion works from it.
    const Recordset fila = db.Query(
        QStringLiteral("SELECT * FROM COMANCYG WHERE %1 AND IdFactura = ? ORDER BY IdComanda "
                       "LIMIT 1")
            .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CodigoC"))),
        {QString::number(idfactura)});
    // No discount to remove also answers false, so the caller cannot tell it from a database
    // error.
    if (!fila.ok() || fila.eof()) {
        t.rollback();
        return false;
    }
    if (!EscrituraComanCyG::borrarFila(fila)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

bool DAO_ComanCyG::EliminarAsientosFactura(qint32 idfactura)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // The Concepto limits the deletion to rows written by a sale's settlement. A supplier invoice
    // with the same number is filed under 'Compras y Gastos' and stays.
    Recordset filas =
        db.Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IdFactura = ? AND Concepto = ? AND "
                                "Estado = 'Cancelado' ORDER BY IdComanda"),
                 {QString::number(idfactura), kConceptoVentasComanCyG});
    // One failed deletion undoes the earlier ones, so the invoice keeps either all of these
    // entries or none.
    if (!EscrituraComanCyG::borrarFilas(filas)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

bool DAO_ComanCyG::EliminarFacturaProveedor(const QString &idfactura, qint32 tercero)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Both number and party are needed, since two suppliers may use the same invoice number. There
    // is no limit by Concepto or account, so the withholdings of the invoice go together with its
    // lines.
    Recordset filas = db.Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IdFactura = ? AND "
                                              "Tercero = ? ORDER BY IdComanda"),
                               {idfactura, QString::number(tercero)});
    if (!EscrituraComanCyG::borrarFilas(filas)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

bool DAO_ComanCyG::limpiarTabla()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Finds the row with the lowest IdComanda, the one that is kept: with ids 5, 8 and 9, rows 8
    // and 9 are deleted. An empty table has nothing to delete and goes straight to the commit.
    Recordset rs =
        db.Query(QStringLiteral("SELECT IdComanda FROM COMANCYG ORDER BY IdComanda LIMIT 1"));
    if (rs.ok() && !rs.eof()) {
        EscrituraComanCyG::borrar(QStringLiteral("IdComanda <> ?"),
                                  {rs.Fields(QStringLiteral("IdComanda"))});
    }
    return t.commit();
}

// Empties the table except for its control rows. Deleting no rows still counts as success, because
// only a negative result means failure. The null test is needed because comparing a null name with
// <> gives null and would leave that row in place.
bool DAO_ComanCyG::InicializarTabla()
{
    // A row without a name is no control row: it goes too.
    return EscrituraComanCyG::borrar(QStringLiteral("NombreProducto IS NULL OR NombreProducto <> "
                                                    "'Registro de Control'")) >= 0;
}

// Deletes one row after copying it to the corrections book. In that copy IdFactura holds the
// deleted row's IdComanda, and Concepto is written both to its own column and to Estado.
// responsable is the current user, while Mesero stays the one on the row.
bool DAO_ComanCyG::EliminarConcepto(qint32 idcomanda, bool *existia)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const Recordset fila =
        db.Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IdComanda = ?"), {idcomanda});
    // A failed read reports the row as existing, so false here means that the row is certainly
    // gone and not merely that it could not be read. The pointer may be null when the caller does
    // not need the answer.
    if (existia) {
        *existia = !fila.ok() || !fila.eof();
    }
    if (!fila.ok() || fila.eof()) {
        t.rollback();
        return false;
    }
    // The audit copy and the deletion stand or fall together: no row leaves without its trace.
    LibroCorrecciones::insertar(
        QStringLiteral("idmesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Mesero, "
                       "responsable, Concepto, IdProducto, IdFactura, horacorrec, Especie"),
        QStringLiteral("'87', ?, ?, ?, ?, ?, ?, ?, ?, ?, 12, ?, ?, ?"),
        {fila.texto(QStringLiteral("NombreProducto")), fila.numero(QStringLiteral("Cantidad")),
         fila.numero(QStringLiteral("Valor")), cfg().FechaTrabajoTexto,
         fila.Fields(QStringLiteral("Hora")), fila.Fields(QStringLiteral("Concepto")),
         fila.Fields(QStringLiteral("Mesero")), UsuarioActual().Nombre(),
         fila.Fields(QStringLiteral("Concepto")), idcomanda, Utilidades::Ahora(),
         fila.Fields(QStringLiteral("Especie"))},
        LibroCorrecciones::Aviso::Local);
    if (!EscrituraComanCyG::borrarFila(fila)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

// Stores one purchase, expense or cash transfer. Answers 0 when stored, 1 when the quantity is
// zero, 2 when the credit invoice is already registered for that supplier, and -1 when the write
// fails; 0 is the only success, so the result must not be read as a boolean.
qint16 DAO_ComanCyG::RegistrarCompraGasto(const FichaTercero &proveedor, const QString &CodigoAB,
                                          const QString &NombreProducto, double SubTotal,
                                          double Total, double Cantidad, const QString &Especie,
                                          const QString &Detalle, const QString &IdFactura,
                                          const QString &ImpX, const QString &Medida,
                                          const QString &CodigoC, const QString &ok)
{
    if (Cantidad == 0) {
        return 1;
    }
    // Only credit purchases are checked for a repeated invoice, and the number "0" is exempt so
    // that it can be used many times. The lookup comes last, so the payables are queried only when
    // the two cheaper tests pass.
    if (IdFactura != QStringLiteral("0") &&
        MediosPago::claseDeEspecie(Especie) == MediosPago::Clase::CreditoProveedor &&
        cxpg().ExisteFacturaProveedor(IdFactura, proveedor.idTercero)) {
        return 2;
    }
    // Compared with the name as passed; the upper-case form is made only for storing.
    const bool entrega = NombreProducto == kEntregar;
    const bool traslado = entrega || NombreProducto == kRecibir;
    // Cash handed over is stored negative, as RegistrarTraslado does, so both ways of entering a
    // transfer add up alike in totalTraslados.
    const double total = entrega ? -Total : Total;

    RegistroComanCyG f;
    f.NombreProducto = NombreProducto.toUpper();
    f.Cantidad = Cantidad;
    f.CantidadRegistro = Cantidad;
    f.Medida = Medida;
    f.MedidaRegistro = Medida;
    // Valor is the figure for the books that CostoCompra derives from the total and the supplier,
    // and it may differ from Imp, which keeps the invoice total.
    f.Valor = CostoCompra::valorGuardado(total, proveedor.Sangre);
    // A transfer is recorded as cash even if another means was passed.
    f.Especie = traslado ? MediosPago::kEfectivo : Especie;
    f.IdFactura = IdFactura;
    f.Concepto =
        traslado ? QStringLiteral("Traslado Efectivo") : QStringLiteral("Compras y Gastos");
    f.ok = ok;
    f.Detalle = Detalle.isEmpty() ? QStringLiteral("Sin Detalle") : Detalle;
    f.Imp = entrega ? 0 : total;
    // The tax is the difference between the two totals: 119 with a subtotal of 100 stores 19. A
    // hand-over needs the exception because its total is already negated: with 200 in both
    // arguments the subtraction would give -400.
    f.ImpVr = entrega ? 0 : total - SubTotal;
    f.ImpX = ImpX.isEmpty() ? QStringLiteral(" ") : ImpX;
    f.CodigoC = CodigoC;
    f.CodigoAB = CodigoAB;
    f.Tercero = QString::number(proveedor.idTercero);
    // Turns the writer's positive result into this method's own code 0.
    return registrar(f) > 0 ? 0 : -1;
}

// ---- Totals by kind of payment -----------------------------------------------------------------

TotalesEspecie DAO_ComanCyG::DescuentosPorEspecie()
{
    // Leaves out discounts filed under invoice "0". The empty hour means that the whole day is
    // read.
    TotalesEspecie t =
        porEspecie(QStringLiteral("%1 AND IdFactura <> '0'")
                       .arg(CuentasContables::esDescuentoVentasSql(QStringLiteral("CodigoC"))),
                   {}, QStringLiteral("Error Descuentos Por Especie"));
    // The crosstab also adds up credit; it is cleared so that the result reports only the other
    // means.
    t.Credito = 0;
    return t;
}

TotalesEspecie DAO_ComanCyG::PagosProveedoresPorEspecie(const QString &hora)
{
    TotalesEspecie t = porEspecie(QStringLiteral("Concepto = 'Pago Proveedores'"), hora,
                                  QStringLiteral("Error Pagos Proveedores Por Especie"));
    // Credit is cleared here as well, so adding up the fields gives only what was paid by other
    // means.
    t.Credito = 0;
    return t;
}

TotalesEspecie DAO_ComanCyG::ComprasGastosPorEspecie()
{
    // Uses the same condition as totalEfectivo, so its cash figure matches that method's when no
    // hour is given. Credit is kept here, unlike in the two methods above.
    return porEspecie(kComprasGastosPagados, {},
                      QStringLiteral("Error Compras y Gastos Por Especie"));
}

// ---- One supplier invoice ----------------------------------------------------------------------

Recordset DAO_ComanCyG::ConsultarFacturaRegistradaRs(const QString &idfactura, qint32 proveedor)
{
    // The tax is shown in the form of the supplier's regime, whereas ConsultarFacturaRegistrada
    // uses the establishment's.
    const bool comun = DAO_Terceros().getTercero(proveedor).esRegimenComun();
    Recordset rs = lineasFactura(idfactura, proveedor, true);
    // The failed recordset itself is returned, so the caller can still read its error.
    if (!rs.ok()) {
        return rs;
    }
    QList<QVariantList> filas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const Importes i = importesDe(rs, comun);
        filas.append({rs.Fields(QStringLiteral("NombreProducto")),
                      rs.Fields(QStringLiteral("MedidaRegistro")),
                      rs.Fields(QStringLiteral("CantidadRegistro")),
                      rs.Fields(QStringLiteral("ImpX")), i.nombreImpuesto, i.base, i.total,
                      i.porcentual, i.costo, rs.Fields(QStringLiteral("CodigoAB")),
                      rs.Fields(QStringLiteral("CodigoC")), rs.Fields(QStringLiteral("Especie")),
                      rs.Fields(QStringLiteral("IdFactura"))});
    }
    // Names and values are matched by position: these 13 names must keep the order of the values
    // appended in the loop above.
    return Recordset::fromRows(
        {QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("MEDIDAREGISTRO"),
         QStringLiteral("CANTIDADREGISTRO"), QStringLiteral("IMPX"),
         QStringLiteral("NombreImpuesto"), QStringLiteral("Base"), QStringLiteral("Total"),
         QStringLiteral("x"), QStringLiteral("Costo"), QStringLiteral("CODIGOAB"),
         QStringLiteral("CodigoC"), QStringLiteral("Especie"), QStringLiteral("idfactura")},
        filas);
}

QList<LineaCompraGasto> DAO_ComanCyG::ConsultarFacturaRegistrada(const QString &idfactura,
                                                                 qint32 tercero)
{
    const bool comun = cfg().esRegimenComun();
    QList<LineaCompraGasto> lineas;
    // Not limited to purchases, so other rows of the same number and party are listed too,
    // withholdings excepted.
    Recordset rs = lineasFactura(idfactura, tercero, false);
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const Importes i = importesDe(rs, comun);
        LineaCompraGasto l;
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.Medida = rs.texto(QStringLiteral("MedidaRegistro"));
        if (l.Medida.isEmpty()) {
            l.Medida = QStringLiteral("Unidad");
        }
        l.Cantidad = rs.numero(QStringLiteral("CantidadRegistro"));
        l.ImpX = rs.texto(QStringLiteral("ImpX"));
        l.NombreImpuesto = i.nombreImpuesto;
        l.MarcaImpuesto = i.marca;
        l.Base = i.base;
        l.Valor = i.total;
        l.Costo = i.costo;
        // The tax keeps its stored sign, while Base, Valor and Costo have lost theirs in
        // importesDe.
        l.ImpVr = rs.numero(QStringLiteral("ImpVr"));
        l.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
        l.CodigoC = rs.texto(QStringLiteral("CodigoC"));
        l.Especie = rs.texto(QStringLiteral("Especie"));
        l.IdFactura = rs.texto(QStringLiteral("IdFactura"));
        lineas.append(l);
    }
    // Done before the withholdings are added, so index 0 is never a withholding: an invoice with
    // one withholding and no lines gives a blank element followed by the withholding.
    if (lineas.isEmpty()) {
        lineas.append(LineaCompraGasto{});
    }
    for (const ReglasCuenta::TipoRetencion tipo :
         {ReglasCuenta::TipoRetencion::Fuente, ReglasCuenta::TipoRetencion::Ica}) {
        // Added after the lines, income tax withholding first and then ICA; a kind that is absent
        // leaves no gap.
        if (const auto r = retencion(tipo, idfactura, tercero)) {
            lineas.append(*r);
        }
    }
    return lineas;
}

// ---- Day view and history ----------------------------------------------------------------------

Recordset DAO_ComanCyG::getConsultaCCyGGRs(const QString &fecha)
{
    const std::optional<QDateTime> leida = Utilidades::LeerFechaHora(fecha);
    const QDate dia = leida ? leida->date() : QDate();
    // The rows, then one header per supplier (or expense note), invoice, means and date; ordered
    // by invoice and then OK, each header comes before the lines of its invoice, and these follow
    // in the order written.
    const QString columnas =
        QStringLiteral("SELECT Cantidad AS \"CANTIDAD\", NombreProducto AS \"NOMBREPRODUCTO\", "
                       "Valor AS \"VALOR\", Hora AS \"HORA\", Detalle AS \"DETALLE\", "
                       "Especie AS \"ESPECIE\", IdComanda AS \"IDCOMANDA\", Mesero AS \"MESERO\", "
                       "Fecha AS \"FECHA\", Concepto AS \"CONCEPTO\", IdFactura AS \"idfactura\", "
                       "1 AS \"OK\", CodigoC AS \"CODIGOC\" FROM ");
    const QString encabezados = QStringLiteral(
        " UNION SELECT 1, Detalle, SUM(Valor), '', 'Factura N° ' || IdFactura, Especie, NULL, "
        "'', Fecha, 'Compras y Gastos', IdFactura, 0, '' FROM %1 "
        "WHERE Concepto = 'Compras y Gastos'%2 GROUP BY Detalle, IdFactura, Especie, Fecha "
        "ORDER BY 11, 12, 7");
    // Validity is tested first because two invalid dates compare equal; a text that cannot be read
    // as a date takes the history path.
    if (dia.isValid() && dia == cfg().FechaTrabajo) {
        return ConexionBD().Query(columnas + QStringLiteral("COMANCYG") +
                                  encabezados.arg(QStringLiteral("COMANCYG"), QString()));
    }
    // A past date: its transfers, discounts and purchases from the history, and the payables
    // settled that day from the ledger (the history's own supplier payments are not shown).
    const QString diaIso = dia.toString(Qt::ISODate);
    // The four values follow the question marks in the text: history date, settlement Concepto,
    // payment date, and the date in the headers' condition. The CXPG columns line up by position,
    // so Nombre shows as the detail and Supervisor as the waiter.
    return ConexionBD().Query(
        columnas +
            QStringLiteral("CONGEN WHERE Fecha = ? AND Concepto IN ('Traslado Efectivo', ?, "
                           "'Compras y Gastos') "
                           "UNION SELECT Cantidad, NombreProducto, Valor, Hora, Nombre, Especie, "
                           "IdComanda, Supervisor, FechaPago, Concepto, IdFactura, 1, '' FROM "
                           "CXPG "
                           "WHERE FechaPago = ?") +
            encabezados.arg(QStringLiteral("CONGEN"), QStringLiteral(" AND Fecha = ?")),
        {diaIso, kConceptoVentasComanCyG, diaIso, diaIso});
}

QList<LineaCompraGasto> DAO_ComanCyG::ComprasGastosHistoricoFecha()
{
    QList<LineaCompraGasto> lineas;
    // Reads the purchases of the working date from the history table. Amounts and taxes are not
    // copied, so those fields keep their defaults in the lines returned.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM CONGEN WHERE Fecha = ? AND Concepto = 'Compras y Gastos' "
                       "ORDER BY IdComanda"),
        {cfg().FechaTrabajoTexto});
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        LineaCompraGasto l;
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.Medida = rs.texto(QStringLiteral("MedidaRegistro"));
        l.Cantidad = rs.numero(QStringLiteral("CantidadRegistro"));
        l.ImpX = rs.texto(QStringLiteral("ImpX"));
        l.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
        l.Especie = rs.texto(QStringLiteral("Especie"));
        lineas.append(l);
    }
    // The list holds at least one element; a blank one means that nothing was found.
    if (lineas.isEmpty()) {
        lineas.append(LineaCompraGasto{});
    }
    return lineas;
}

// ---- Lists for screens -------------------------------------------------------------------------

Recordset DAO_ComanCyG::getPagosRs()
{
    // The inner join leaves out payments whose party is not registered, unlike getGastosRs.
    // Tercero is stored as text, so the numeric id is cast for the comparison.
    return ConexionBD().Query(QStringLiteral(
        "SELECT C.Detalle AS \"Tercero\", ABS(C.Valor) AS \"Valor\", "
        "C.Especie AS \"Medio de Pago\" FROM COMANCYG C INNER JOIN TERCEROS T "
        "ON CAST(T.idTercero AS TEXT) = C.Tercero WHERE C.Concepto = 'Pago Proveedores' "
        "ORDER BY C.IdComanda"));
}

Recordset DAO_ComanCyG::getGastosRs()
{
    // An expense of a party that is not registered is listed all the same.
    return ConexionBD().Query(
        QStringLiteral(
            "SELECT C.IdComanda AS \"id\", C.NombreProducto AS \"Concepto\", C.Valor AS \"Valor\", "
            "C.Detalle AS \"Detalle\", T.Nombre AS \"Proveedor\", C.Especie AS \"Medio de Pago\", "
            "'(x)' AS \"Eliminar\" FROM COMANCYG C LEFT JOIN TERCEROS T "
            "ON CAST(T.idTercero AS TEXT) = C.Tercero WHERE C.Concepto = 'Compras y Gastos' "
            "AND C.CodigoC <> '%1' ORDER BY C.IdComanda")
            .arg(QLatin1String(CuentasContables::kInventario)));
}

Recordset DAO_ComanCyG::getListaFacturasRs()
{
    // Adds up only the rows on the inventory account, so other accounts on the same invoice do not
    // enter its value. Grouping by Tercero keeps apart two suppliers that share a name and an
    // invoice number.
    return ConexionBD().Query(
        QStringLiteral("SELECT Detalle AS \"Proveedor\", IdFactura AS \"Numero Factura\", "
                       "SUM(Valor) AS \"Valor factura\", Tercero AS \"Tercero\" FROM COMANCYG "
                       "WHERE Concepto = 'Compras y Gastos' AND CodigoC = '%1' "
                       "GROUP BY Tercero, Detalle, IdFactura ORDER BY Detalle, IdFactura")
            .arg(QLatin1String(CuentasContables::kInventario)));
}

// ---- Stock purchases and expenses by means -----------------------------------------------------

double DAO_ComanCyG::getTotalComprasEfectivo()
{
    // Stock purchases are the rows on the inventory account. Signs are kept, so a negative row
    // lowers the total.
    return sumaSimple(
        QStringLiteral("Concepto = 'Compras y Gastos' AND Especie = %1 "
                       "AND CodigoC = '%2'")
            .arg(MediosPago::sqlEfectivo(), QLatin1String(CuentasContables::kInventario)));
}

double DAO_ComanCyG::getTotalComprasTarjeta()
{
    // Takes every means that is not cash, credit included, not only cards.
    return sumaSimple(
        QStringLiteral("Concepto = 'Compras y Gastos' AND Especie <> %1 "
                       "AND CodigoC = '%2'")
            .arg(MediosPago::sqlEfectivo(), QLatin1String(CuentasContables::kInventario)));
}

double DAO_ComanCyG::getTotalEgresosEfectivo()
{
    // The counterpart of getTotalComprasEfectivo: cash rows on accounts other than inventory, so
    // no row counts in both.
    return sumaSimple(
        QStringLiteral("Concepto = 'Compras y Gastos' AND Especie = %1 "
                       "AND CodigoC <> '%2'")
            .arg(MediosPago::sqlEfectivo(), QLatin1String(CuentasContables::kInventario)));
}
