#pragma once

#include "clsComandas.h"
#include "clsMesa.h"

#include "domain/LineaComanda.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QList>
#include <QString>
#include <QStringList>

// The open accounts of the working day (accounts with "Pendiente" rows) seen as a whole: their
// states for the table map, the counter list and the delivery board, their pending lines and time
// figures, and the two transfers that move consumption from one account to another. It holds no
// state.
class CuentasAbiertas {
public:
    // Every pending row, by account and area (only that waiter's with a nick).
    QList<clsComandas> getPendientes(const QString &nick);
    // The journal row at the recordset's current position (every column read) as a line.
    static clsComandas lineaDe(const Recordset &rs);
    // Every pending row with what the table map, the counter list and the delivery board read
    // of it, by account and order: one statement serves the three, drawn by the three functions
    // below that take it.
    Recordset leerPendientes();
    // The same read sent as clsConnAdmin::enCola sends it: inside a writer's transaction on a
    // server it goes with that transaction's COMMIT, and under its write lock it sees the journal
    // exactly as the COMMIT leaves it.
    static EnCola leerPendientesEnCola();
    // One state per open account with sale lines (only waiting accounts with Espera), by
    // account number.
    QList<clsMesa> getMesasPendientes(bool Espera);
    static QList<clsMesa> mesasPendientesDe(Recordset pendientes, bool Espera);
    // Per open account: IdMesa, CONSUMO, ULTIMO (latest order), LLEGADA (first order), personas,
    // MOMENTO, MOMENTO2, PERMANENCIA (minutes at the table, plus 1) and PEDIDO (minutes since the
    // latest order, plus 1), across midnight.
    Recordset getTiemposMesaRs();
    // Moves units of one order line to another account, in one transaction: the line keeps the
    // rest (or moves whole when cantidad is all of it, or not above 0), the moved units become a
    // new line of the destination (value, base and tax to whole units), both are queued, one
    // audit row; the two parts add up exactly to the line's value, base and tax. Refused (false,
    // the operator told why) for more units than the line holds, and for a line no longer on an
    // open account (EscrituraComandas::lineaAbierta: another station paid it or took it off).
    bool TrasladarProducto(qint32 idcomanda, const QString &Mesa, double cantidad);
    // Moves every pending row of an account to another, in one transaction with its two audit
    // rows and the outbox rows of the rows it changed (the source's, and the destination's that
    // take its number). Refused (false, the operator told why, nothing written) when the source
    // is no longer the account the screen loaded (cargadas: the ids of its stored lines as
    // loaded; EscrituraComandas::cuentaCargadaSigue): another station paid or voided it.
    bool TransladarMesa(const QString &mesaOrigen, const QString &mesaDestino,
                        const QList<qint32> &cargadas);
    // The delivery board from index 0: per open delivery its number (account minus 2000), the
    // minutes it has been on its way (0 before it left) and the minutes it waited; one element
    // with idmesa "0" when there is none.
    QList<LineaComanda> getMesasDomicilioPendientes();
    static QList<LineaComanda> domiciliosPendientesDe(Recordset pendientes);
    // The open counter accounts from index 0: number (account minus 1000) and the time of the
    // first row; one element with idmesa "0" when there is none.
    QList<LineaComanda> getCuentasMostradorPendientes();
    static QList<LineaComanda> mostradorPendienteDe(Recordset pendientes);
    // The persons at open accounts.
    qint32 getOcupacionClientes();
    // The number of open accounts with sale lines.
    qint32 getOcupacionMesa();
    // A free table number (1 with no open account).
    qint32 BuscarMesaDomicilio();
    // Has no effect.
    void EliminarMesa(const QString &mesa);
    // The open accounts that have lines whose ticket is still to print (one "" when none); then
    // every line still to print, open or not, counts as printed.
    QStringList getMesasImpresionPendiente();
    // The account and time of the invoice's last row of that account; empty when none.
    LineaComanda getUltimaLineaFactura(qint32 idfactura, const QString &idmesa);
};
