/*
 * Finds the work that tablets leave in the database and carries it out in small steps. Sondear
 * asks one statement which kinds of work exist and returns them as flags; iniciar takes those
 * flags, and paso is then called until it returns false. Each call reads one list, handles one
 * entry or moves to the next phase, in the order inbox, tickets, pre-bills, reprints, deletions.
 * The phases share one index, which ir resets, and leave their messages in m_avisos until
 * tomarAvisos takes them.
 */
#include "SondeoTablet.h"

#include "RegistroPreCuenta.h"

#include "printing/imprimir.h"

#include "orders/DAO_Comandas.h"
#include "orders/RondaComandas.h"

#include "data/ClaseCuenta.h"
#include "domain/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

const QString SondeoTablet::kJustificacion = QStringLiteral("Remoto");

namespace {

// Each kind of work as the poll itself reads it: a pre-bill request of a delivery account (the
// delivery numbers, four digits, compared as texts), a reprint request, a deletion mark, a row of
// the inbox to act on.
const QString kSondeo =
    QStringLiteral(
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM tablet WHERE Funcion <> 'X' AND Tabla = ?) "
        "THEN 1 ELSE 0 END AS bandeja, "
        "CASE WHEN EXISTS (SELECT 1 FROM COMANDAS WHERE ImprM = 'X' AND NombreProducto = "
        "'Impresion Cuenta' AND LENGTH(idmesa) = 4 AND idmesa >= '%1' AND idmesa < '%2') "
        "THEN 1 ELSE 0 END AS precuentas, "
        "CASE WHEN EXISTS (SELECT 1 FROM COMANDAS WHERE ImprM = 'C') THEN 1 ELSE 0 END "
        "AS reimpresiones, "
        "CASE WHEN EXISTS (SELECT 1 FROM COMANDAS WHERE ImprM = 'E') THEN 1 ELSE 0 END "
        "AS eliminaciones")
        .arg(ClaseCuenta::kBaseDomicilio)
        .arg(ClaseCuenta::kFinDomicilios);

// A query that fails counts as an existing line, so a deletion that went wrong is still reported
// when the check itself cannot be made.
bool lineaExiste(qint32 idcomanda)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda FROM COMANDAS WHERE IdComanda = ?"), {idcomanda});
    return !rs.ok() || !rs.eof();
}

// The account's tickets due, the journal's round on the printing engine's paper.
void imprimirTiquetes(const QString &cuenta, const QString &mesero, bool remoto)
{
    // The paper comes from impresion, which is declared first and so outlives it.
    imprimir impresion;
    const std::unique_ptr<PapelComandas> papel = impresion.papelComandas();
    RondaComandas(*papel).ComandaFactura(cuenta, mesero, 0, remoto);
}

} // namespace

const QString &SondeoTablet::Sentencia()
{
    return kSondeo;
}

std::optional<int> SondeoTablet::Sondear(clsConnAdmin &db, QString *error)
{
    Recordset rs = db.Query(kSondeo, {ComandasRemotas::kTablaTablet});
    // The statement has no outer FROM, so a good answer has exactly one row, and an empty one is
    // treated as a failure. The caller can tell nullopt, the poll failed, from 0, there is nothing
    // to do.
    if (!rs.ok() || rs.eof()) {
        if (error) {
            *error = rs.errorText();
        }
        return std::nullopt;
    }
    // The flags are combined by bits: inbox rows and reprint requests together give Bandeja |
    // Reimpresiones, which ir later tests one at a time.
    int trabajo = 0;
    if (rs.entero(QStringLiteral("bandeja")) != 0) {
        trabajo |= Bandeja;
    }
    if (rs.entero(QStringLiteral("precuentas")) != 0) {
        trabajo |= PreCuentas;
    }
    if (rs.entero(QStringLiteral("reimpresiones")) != 0) {
        trabajo |= Reimpresiones;
    }
    if (rs.entero(QStringLiteral("eliminaciones")) != 0) {
        trabajo |= Eliminaciones;
    }
    return trabajo;
}

QString SondeoTablet::Aviso(const ComandasRemotas::Manejo &m)
{
    using R = ComandasRemotas::Resultado;
    switch (m.resultado) {
    case R::Aparcada:
        return QStringLiteral("Pedido de tablet apartado (cuenta %1, producto %2): %3")
            .arg(m.cuenta, m.codigo, m.motivo);
    case R::Fallida:
        return QStringLiteral("Pedido de tablet sin guardar (cuenta %1, producto %2): %3. Se "
                              "intentará de nuevo")
            .arg(m.cuenta, m.codigo, m.motivo);
    case R::PreCuenta:
        // A pre-bill is announced only when it carries a reason. The empty text returned otherwise
        // tells pasoFila that there is nothing to say.
        if (!m.motivo.isEmpty()) {
            return QStringLiteral("La cuenta %1 no se imprimió: %2").arg(m.cuenta, m.motivo);
        }
        return {};
    default:
        return {};
    }
}

void SondeoTablet::iniciar(int trabajo)
{
    // The lists of the previous round are dropped, but m_avisos is not: messages nobody has
    // collected yet stay for the next tomarAvisos.
    m_trabajo = trabajo;
    m_filas.clear();
    m_cuentas.clear();
    m_lista.clear();
    m_eliminar.clear();
    // With no flag set, ir runs through to Fin and the first call of paso returns false.
    ir(Fase::LeerBandeja);
}

QStringList SondeoTablet::tomarAvisos()
{
    // Hands over the messages and leaves the list empty in one step, so each is delivered once.
    return std::exchange(m_avisos, {});
}

void SondeoTablet::ir(Fase fase)
{
    // Every change of phase starts its list from the first entry, which is why phases must be
    // changed through ir and not by setting m_fase.
    m_indice = 0;
    m_fase = fase;
    // These tests are separate ifs on purpose, each one looking at the phase the previous one may
    // have set. With only Eliminaciones asked for, LeerBandeja becomes LeerPreCuentas, then
    // LeerReimpresiones, then LeerEliminaciones, and stops there. With else-if the chain would
    // halt after one jump, at a reading nobody asked for.
    if (fase == Fase::LeerBandeja && !(m_trabajo & Bandeja)) {
        m_fase = Fase::LeerPreCuentas;
    }
    if (m_fase == Fase::LeerPreCuentas && !(m_trabajo & PreCuentas)) {
        m_fase = Fase::LeerReimpresiones;
    }
    if (m_fase == Fase::LeerReimpresiones && !(m_trabajo & Reimpresiones)) {
        m_fase = Fase::LeerEliminaciones;
    }
    if (m_fase == Fase::LeerEliminaciones && !(m_trabajo & Eliminaciones)) {
        m_fase = Fase::Fin;
    }
}

bool SondeoTablet::paso()
{
    DAO_Comandas comandas;
    switch (m_fase) {
    case Fase::LeerBandeja: {
        QString error;
        m_filas = ComandasRemotas().leerBandeja(&error);
        // A failed reading is only reported; the round goes on with whatever rows came back and
        // then with the other kinds of work.
        if (!error.isEmpty()) {
            m_avisos << QStringLiteral("No se pudo leer la bandeja de las tablets: ") + error;
        }
        ir(Fase::Filas);
        break;
    }
    case Fase::Filas:
        if (m_indice < m_filas.size()) {
            pasoFila();
        } else {
            // Reaching the end of a list takes a call of its own that does nothing but change
            // phase. The other lists below work the same way.
            ir(Fase::Tiquetes);
        }
        break;
    case Fase::Tiquetes:
        if (m_indice < m_cuentas.size()) {
            // The new lines are due on their tickets: ordered this very minute, marked "X".
            const QString &cuenta = m_cuentas.at(m_indice++);
            imprimirTiquetes(cuenta, comandas.Mesero(cuenta), false);
        } else {
            ir(Fase::LeerPreCuentas);
        }
        break;
    case Fase::LeerPreCuentas:
        m_lista = comandas.getCuentasPorImprimir();
        // Empty account names are removed so that no step is spent on printing for an account
        // without a name.
        m_lista.removeAll(QString());
        ir(Fase::PreCuentas);
        break;
    case Fase::PreCuentas:
        if (m_indice < m_lista.size()) {
            // The index advances before the work is done, so an entry that fails is not tried
            // again within this round.
            pasoPreCuenta(m_lista.at(m_indice++));
        } else {
            ir(Fase::LeerReimpresiones);
        }
        break;
    case Fase::LeerReimpresiones:
        m_lista = comandas.getMesasImpresionC();
        m_lista.removeAll(QString());
        ir(Fase::Reimpresiones);
        break;
    case Fase::Reimpresiones:
        if (m_indice < m_lista.size()) {
            const QString &cuenta = m_lista.at(m_indice++);
            // Differs from the tickets of new lines only in the last argument, which tells the
            // round that this is a remote reprint request.
            imprimirTiquetes(cuenta, comandas.Mesero(cuenta), true);
        } else {
            ir(Fase::LeerEliminaciones);
        }
        break;
    case Fase::LeerEliminaciones:
        m_eliminar = comandas.getPendienteEliminar();
        // An id of 0 names no line to delete, so it is dropped before the deletions start.
        m_eliminar.removeAll(0);
        ir(Fase::Eliminaciones);
        break;
    case Fase::Eliminaciones:
        if (m_indice < m_eliminar.size()) {
            pasoEliminacion(m_eliminar.at(m_indice++));
        } else {
            ir(Fase::Fin);
        }
        break;
    case Fase::Fin:
        return false;
    }
    // False already on the call that reaches Fin, so the caller needs no extra call to learn that
    // the round is over.
    return m_fase != Fase::Fin;
}

void SondeoTablet::pasoFila()
{
    const ComandasRemotas::Manejo m = ComandasRemotas().manejar(m_filas.at(m_indice++));
    // Accounts are gathered once each and their tickets wait until all the rows have been handled:
    // stored rows for accounts 5, 5 and 8 leave 5 and 8, so account 5 gets one ticket round with
    // both products. Rows with any other result add no account.
    if (m.resultado == ComandasRemotas::Resultado::Guardada && !m_cuentas.contains(m.cuenta)) {
        m_cuentas << m.cuenta;
    }
    const QString aviso = Aviso(m);
    if (!aviso.isEmpty()) {
        m_avisos << aviso;
    }
}

void SondeoTablet::pasoPreCuenta(const QString &cuenta)
{
    // This mark is made outside the transaction that Imprimir opens for each copy, so a copy that
    // fails to print does not undo it.
    DAO_Comandas().MarcarImpresion(cuenta);
    // Two copies: one for the kitchen's dispatch, one that goes out with the delivery.
    RegistroPreCuenta::Datos datos;
    datos.mesa = cuenta;
    datos.conPropina = true;
    for (int copia = 0; copia < 2; ++copia) {
        QString motivo;
        // A failure on the first copy ends the step, so the second is not attempted and the
        // operator gets one message instead of two. The other states, such as an account without
        // value, leave no message here.
        if (RegistroPreCuenta::Imprimir(datos, &motivo) == imprimir::EstadoDocumento::NoImpreso) {
            m_avisos << QStringLiteral("La cuenta %1 no se imprimió: %2").arg(cuenta, motivo);
            return;
        }
    }
}

void SondeoTablet::pasoEliminacion(qint32 idcomanda)
{
    // Opened before the deletion so that everything it writes is settled together by terminar,
    // which runs whether or not the deletion succeeded and is what supplies the reason for the
    // message.
    Transaccion t(ConexionBD());
    const bool eliminada = DAO_Correcciones().EliminacionComanda(idcomanda, kJustificacion);
    QString motivo;
    const bool escrita = ComandasRemotas::terminar(t, &motivo);
    // A line that another station deleted meanwhile is no failure.
    if ((!eliminada || !escrita) && lineaExiste(idcomanda)) {
        m_avisos << QStringLiteral("La comanda %1 no se pudo eliminar: %2")
                        .arg(QString::number(idcomanda), motivo);
    }
}
