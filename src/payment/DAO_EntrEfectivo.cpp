/*
 * Writes and reads the rows of EntrEfectivo, which record the cash hand-overs. Both public writers
 * go through agregarFila, which stores a row together with its outbox entry. registrarEntregaTotal
 * gathers the day's figures from the sales and expense DAOs, writes them as one row per concept
 * and, if the setting asks for it, passes a summary to the mail, all under one outer transaction.
 * saldoEntrega, UltimaHora and saldoHora find their rows by concept text, so the texts written and
 * queried must stay the same.
 */
#include "DAO_EntrEfectivo.h"

#include "orders/DAO_ComanCyG.h"
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Dinero.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QStringList>

#include <cmath>

namespace {

// "00:00:00" asks the totals for the whole working day.
const QString kDiaCompleto = QStringLiteral("00:00:00");
const qsizetype kLargoObservaciones = 149;

} // namespace

// The order matters twice: registrarEntregaTotal pairs each concept with the value at the same
// position, and treats the last one as the remarks. A concept added here needs its value at the
// same place there.
const QStringList &DAO_EntrEfectivo::conceptosResumen()
{
    static const QStringList conceptos{
        QStringLiteral("Saldo Inicial"),
        QStringLiteral("Total Ventas Efectivo"),
        QStringLiteral("Total Ventas Tarjeta"),
        QStringLiteral("Ventas por Facturar"),
        QStringLiteral("Propinas Efectivo"),
        QStringLiteral("Propinas Tarjeta"),
        QStringLiteral("Compras y Gastos Efectivo"),
        QStringLiteral("Compras y Gastos Tarjeta"),
        QStringLiteral("Total Compras y Gastos"),
        QStringLiteral("Total Traslados"),
        QStringLiteral("Pago Proveedores Efectivo"),
        QStringLiteral("Pago Proveedores Tarjeta"),
        QStringLiteral("Saldo Registrado"),
        QStringLiteral("Saldo actual"),
        QStringLiteral("Diferencia"),
        QStringLiteral("Observaciones"),
    };
    return conceptos;
}

// Inserts one row stamped with the working date, the current time and the current user, then reads
// it back by its key and queues it for the central server. If the row cannot be read back or
// queued, the insert is undone, so no hand-over is stored without its outbox entry.
bool DAO_EntrEfectivo::agregarFila(const QString &Concepto, double Cantidad, double Valor,
                                   const QString &Aprueba)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int id = db.Insert(
        QStringLiteral("INSERT INTO EntrEfectivo (Concepto, Cantidad, Valor, Fecha, Hora, "
                       "Responsable, Aprueba) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {Concepto, Cantidad, Valor, cfg().FechaTrabajoTexto, Utilidades::Ahora(),
         UsuarioActual().Nombre(), Aprueba});
    if (id <= 0) {
        return false;
    }
    // The outbox carries the row as stored, key included.
    const Recordset fila =
        db.Query(QStringLiteral("SELECT * FROM EntrEfectivo WHERE Id = ?"), {id});
    if (!fila.ok() || fila.eof() ||
        !DAO_Comunicaciones().registrarCambio(fila, DAO_Comunicaciones::EntrEfectivo,
                                              QStringLiteral("A"),
                                              DAO_Comunicaciones::kServidorCentral)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

bool DAO_EntrEfectivo::registrarEntrega(const QString &Concepto, double Cantidad, double Valor,
                                        const QString &Aprueba)
{
    return agregarFila(Concepto, Cantidad, Valor, Aprueba);
}

// Takes the newest row of this concept whatever its date, so a balance left on an earlier day
// still counts. Both a failed query and an empty table give 0, but only the failure shows a
// message.
double DAO_EntrEfectivo::saldoEntrega()
{
    const Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT Valor FROM EntrEfectivo WHERE Concepto = 'Saldo "
                                          "En Caja' ORDER BY Id DESC LIMIT 1"));
    if (!rs.ok()) {
        ModuleMsg::MensajeError(rs.errorText(), QStringLiteral("Saldo Entrega"));
        return 0;
    }
    return rs.eof() ? 0 : rs.numero(QStringLiteral("Valor"));
}

// Writes the whole summary or nothing: a row or a mail that fails rolls back the rows already
// inserted.
bool DAO_EntrEfectivo::registrarEntregaTotal(double SaldoRegistrado, const QString &Aprueba,
                                             const QString &Observaciones)
{
    DAO_Comandas comandas;
    DAO_ComanCyG egresos;
    // Every figure is read before the first row is written.
    const double inicial = comandas.saldoInicial();
    const double ventasEfectivo = comandas.totalEfectivo(kDiaCompleto);
    const double ventasTarjeta = comandas.totalTarjeta(kDiaCompleto);
    const TotalesEspecie propinas = comandas.totalPropinas(kDiaCompleto);
    const double gastosEfectivo = egresos.totalEfectivo(kDiaCompleto);
    const double traslados = egresos.totalTraslados(kDiaCompleto);
    const TotalesEspecie pagos = egresos.PagosProveedoresPorEspecie({});
    const double porFacturar = comandas.VentasPorFacturar();
    const double gastos = egresos.totalCyG(kDiaCompleto);

    // The cash the till should hold is the one balance the cash screen, the slips and the close
    // use: every cash receipt of the day (sales, tips, delivery charges) counts in it. The mail
    // gives it without the cash tips.
    const double saldoActual = Dinero::redondear(comandas.saldoActual());
    // With 500000 in the till, of which 20000 are cash tips, and 490000 registered, the stored
    // difference is 490000 - 500000 = -10000, while the mail reports 480000 and a difference of
    // 10000.
    const double saldoCaja = Dinero::redondear(saldoActual - propinas.Efectivo);
    // Same order and length as conceptosResumen. Card expenses are derived by subtraction: 80000
    // in all with 50000 in cash leaves 30000. The closing 0 belongs to the remarks, which have no
    // amount.
    const double valores[] = {
        inicial,
        ventasEfectivo,
        ventasTarjeta,
        porFacturar,
        propinas.Efectivo,
        propinas.Tarjeta,
        gastosEfectivo,
        Dinero::redondear(gastos - gastosEfectivo),
        gastos,
        traslados,
        pagos.Efectivo,
        pagos.Tarjeta,
        SaldoRegistrado,
        saldoActual,
        Dinero::redondear(SaldoRegistrado - saldoActual),
        0,
    };

    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const QStringList &conceptos = conceptosResumen();
    for (qsizetype i = 0; i < conceptos.size(); ++i) {
        const bool observaciones = i == conceptos.size() - 1;
        // The remarks row carries its text in the Aprueba column, trimmed and cut to 149
        // characters; the other rows hold the approver there. The mail below gets the remarks
        // uncut.
        const QString aprueba =
            observaciones ? Observaciones.trimmed().left(kLargoObservaciones) : Aprueba;
        if (!agregarFila(conceptos.at(i), 0, valores[i], aprueba)) {
            t.rollback();
            return false;
        }
    }
    if (cfg().cfgEmailEntregaDeCaja &&
        !DAO_Comunicaciones().setEmail(DAO_Comunicaciones::EntrEfectivo,
                                       {saldoCaja, SaldoRegistrado,
                                        Dinero::redondear(SaldoRegistrado - saldoCaja),
                                        Observaciones, UsuarioActual().Nombre()})) {
        t.rollback();
        return false;
    }
    return t.commit();
}

Recordset DAO_EntrEfectivo::historialEntregas(const QString &fecha)
{
    // The date is reduced to its ISO form to compare with the stored Fecha, so a time typed along
    // with it plays no part.
    const std::optional<QDateTime> dia = Utilidades::LeerFechaHora(fecha);
    const QString iso =
        dia && dia->date().isValid() ? dia->date().toString(Qt::ISODate) : QString();
    return ConexionBD().Query(
        QStringLiteral("SELECT Concepto, Valor, Hora, Responsable, Aprueba FROM EntrEfectivo "
                       "WHERE Fecha = ? ORDER BY Id"),
        {iso});
}

// Finds the time of the last summary of the working day through its "Saldo Inicial" row, the first
// one a summary writes. With no summary yet, or a failed query, it gives "00:00:00", the value
// that makes the totals cover the whole day.
QString DAO_EntrEfectivo::UltimaHora()
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Hora FROM EntrEfectivo WHERE Fecha = ? AND Concepto = 'Saldo "
                       "Inicial' ORDER BY Id DESC LIMIT 1"),
        {cfg().FechaTrabajoTexto});
    return rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("Hora")) : kDiaCompleto;
}

// Gives the balance registered at exactly that time of the working day; without such a row, or
// when the query fails, the day's opening balance takes its place.
double DAO_EntrEfectivo::saldoHora(const QString &hora)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Valor FROM EntrEfectivo WHERE Concepto = 'Saldo Registrado' AND "
                       "Fecha = ? AND Hora = ? ORDER BY Id LIMIT 1"),
        {cfg().FechaTrabajoTexto, hora.trimmed()});
    if (rs.ok() && !rs.eof()) {
        return rs.numero(QStringLiteral("Valor"));
    }
    return DAO_Comandas().saldoInicial();
}
