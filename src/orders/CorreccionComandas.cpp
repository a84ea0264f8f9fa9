/*
 * Cancels lines of open accounts and steps through the pending ones. Both ways of cancelling meet
 * in EliminarMarcados, which saves the print marks, has the cancellation tickets printed when the
 * configuration asks for them, and then deletes; EliminarConClave first checks one line and the
 * waiter's password and passes it on as a list of one. Each deletion is its own transaction in
 * eliminarLinea, so a batch can succeed in part, and the lines that stayed come back in the
 * result. Browsing keeps no position: a step forward or back starts from the IdComanda the caller
 * gives.
 */
#include "CorreccionComandas.h"

#include "CuentasAbiertas.h"
#include "DAO_Comandas.h"

#include "login/Dao_Pw.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QHash>

namespace {

const QString kPendiente = QStringLiteral("Pendiente");
const QString kDespachado = QStringLiteral("S");

} // namespace

// Blanks at either end do not count towards the minimum. EliminarMarcados does not apply this
// check, so a caller that requires a reason must ask here first.
bool CorreccionComandas::JustificacionValida(const QString &justificacion)
{
    return justificacion.trimmed().size() >= kLargoMinimoJustificacion;
}

CorreccionComandas::Resultado
CorreccionComandas::EliminarMarcados(const QList<LineaMarcada> &lineas,
                                     const QString &justificacion,
                                     const ImpresionAnulaciones &imprimir)
{
    Resultado resultado;
    DAO_Comandas comandas;
    // The print mark each line had, to give it back when the line stays: a ticket still due
    // must still print.
    QHash<qint32, QString> marcas;
    for (const LineaMarcada &l : lineas) {
        const Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT ImprM FROM COMANDAS WHERE IdComanda = ?"), {l.idcomanda});
        if (rs.ok() && !rs.eof()) {
            marcas.insert(l.idcomanda, rs.texto(QStringLiteral("ImprM")));
        }
    }
    if (cfg().cfgValeAnulacionComandas) {
        // Every line is marked before the first ticket: an account's tickets carry all of its
        // lines at once.
        QStringList cuentas;
        for (const LineaMarcada &l : lineas) {
            // An account is listed once however many of its lines are marked: two lines of account
            // 5 and one of account 7 give two calls of imprimir. A line whose mark could not be
            // set does not bring its account in.
            if (comandas.setMarcaParaEliminar(l.idcomanda) && !cuentas.contains(l.cuenta)) {
                cuentas << l.cuenta;
            }
        }
        for (const QString &cuenta : cuentas) {
            // A ticket that was not printed is only noted, and the lines are deleted all the same.
            // An empty imprimir counts as not printed.
            if (!imprimir || !imprimir(cuenta, justificacion)) {
                resultado.cuentasSinVale << cuenta;
            }
        }
    }
    for (const LineaMarcada &l : lineas) {
        if (eliminarLinea(l.idcomanda, justificacion)) {
            continue;
        }
        // The line stays in its account as it was, not as one still to cancel.
        if (marcas.contains(l.idcomanda)) {
            (void)comandas.RestituirMarcaComanda(l.idcomanda, marcas.value(l.idcomanda));
        }
        resultado.noEliminadas << l;
    }
    return resultado;
}

// The state is read in the same transaction that deletes. The answer is true only after the
// commit, so a line whose commit failed also gets its print mark back in EliminarMarcados.
bool CorreccionComandas::eliminarLinea(qint32 idcomanda, const QString &justificacion)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // A line settled meanwhile belongs to an invoice: it is not deleted from there.
    const Recordset linea =
        db.Query(QStringLiteral("SELECT Estado FROM COMANDAS WHERE IdComanda = ?"), {idcomanda});
    if (!linea.ok() || linea.eof() ||
        linea.texto(QStringLiteral("Estado")).compare(kPendiente, Qt::CaseInsensitive) != 0) {
        t.rollback();
        return false;
    }
    if (!DAO_Correcciones().EliminacionComanda(idcomanda, justificacion)) {
        t.rollback();
        return false;
    }
    return t.commit();
}

int CorreccionComandas::ContarPendientes()
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT COUNT(*) AS n FROM COMANDAS WHERE Estado = ?"), {kPendiente});
    return rs.ok() && !rs.eof() ? int(rs.entero(QStringLiteral("n"))) : 0;
}

// condicion and orden go into the SQL as text and only parametros are bound, so variable values
// belong in parametros. A failed read and no match both give nullopt.
std::optional<clsComandas> CorreccionComandas::leer(const QString &condicion,
                                                    const QVariantList &parametros,
                                                    const QString &orden)
{
    const Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT * FROM COMANDAS WHERE ") + condicion +
                               QStringLiteral(" ORDER BY ") + orden + QStringLiteral(" LIMIT 1"),
                           parametros);
    if (!rs.ok() || rs.eof()) {
        return std::nullopt;
    }
    return CuentasAbiertas::lineaDe(rs);
}

std::optional<clsComandas> CorreccionComandas::PrimeraPendiente()
{
    return leer(QStringLiteral("Estado = ?"), {kPendiente}, QStringLiteral("IdComanda"));
}

std::optional<clsComandas> CorreccionComandas::SiguientePendiente(qint32 idcomanda)
{
    if (auto linea = leer(QStringLiteral("Estado = ? AND IdComanda > ?"), {kPendiente, idcomanda},
                          QStringLiteral("IdComanda"))) {
        return linea;
    }
    // Past the last pending line the walk starts over: with 4, 7 and 9 pending, 9 leads to 4. A
    // single pending line leads back to itself.
    return PrimeraPendiente();
}

std::optional<clsComandas> CorreccionComandas::AnteriorPendiente(qint32 idcomanda)
{
    // Descending order makes LIMIT 1 pick the nearest lower line: from 9 it gives 7, where
    // ascending order would give 4. From 4 nothing is lower, and the read below wraps round to 9.
    if (auto linea = leer(QStringLiteral("Estado = ? AND IdComanda < ?"), {kPendiente, idcomanda},
                          QStringLiteral("IdComanda DESC"))) {
        return linea;
    }
    return leer(QStringLiteral("Estado = ?"), {kPendiente}, QStringLiteral("IdComanda DESC"));
}

std::optional<clsComandas> CorreccionComandas::UltimaFila()
{
    const auto ultima = leer(QStringLiteral("1 = 1"), {}, QStringLiteral("IdComanda DESC"));
    // The newest row is the answer only when it is pending itself. With 4 and 8 pending and 9
    // settled, the answer is 4 and not 8.
    if (ultima && ultima->estado().compare(kPendiente, Qt::CaseInsensitive) == 0) {
        return ultima;
    }
    return PrimeraPendiente();
}

bool CorreccionComandas::Despachada(const clsComandas &linea)
{
    // Either of the two marks is enough, and the comparison is exact: a lower-case s does not
    // count.
    return linea.despCoc() == kDespachado || linea.desp() == kDespachado;
}

CorreccionComandas::ResultadoLinea
CorreccionComandas::EliminarConClave(qint32 idcomanda, const QString &clave,
                                     const ImpresionAnulaciones &imprimir)
{
    ResultadoLinea r;
    const auto linea = leer(QStringLiteral("IdComanda = ? AND Estado = ?"), {idcomanda, kPendiente},
                            QStringLiteral("IdComanda"));
    if (!linea) {
        return r;
    }
    if (Despachada(*linea)) {
        r.estado = Eliminacion::Despachada;
        return r;
    }
    Dao_Pw usuarios;
    const clsUsuario usuario = usuarios.getUsuarioClave(clave);
    const int mesero = usuarios.getUsuarioNombre(linea->Mesero()).idTercero;
    // The line names its waiter, so that name is turned into an id and compared with the id of the
    // password's owner. A mesero of 0 is refused by itself, so that a 0 on both sides cannot pass
    // as a match.
    if (usuario.Nombre().isEmpty() || mesero == 0 || usuario.id() != mesero) {
        r.estado = Eliminacion::ClaveAjena;
        return r;
    }
    const QList<LineaMarcada> una{{idcomanda, linea->idmesa(), linea->NombreProducto()}};
    // The reason is passed empty. eliminarLinea reads the state again, so a line settled since the
    // read above ends as NoEliminada.
    const Resultado hecho = EliminarMarcados(una, QString(), imprimir);
    // This is independent of the outcome: a line can be Eliminada while its ticket was not
    // printed.
    r.valeSinImpresora = !hecho.cuentasSinVale.isEmpty();
    r.estado = hecho.noEliminadas.isEmpty() ? Eliminacion::Eliminada : Eliminacion::NoEliminada;
    return r;
}

void CorreccionComandas::avisarNoEliminadas(const Resultado &r)
{
    if (r.noEliminadas.isEmpty()) {
        return;
    }
    QStringList nombres;
    for (const LineaMarcada &l : r.noEliminadas) {
        nombres << QStringLiteral("Mesa ") + l.cuenta + QStringLiteral(": ") + l.producto;
    }
    // One box names all the lines that stayed. Accounts in cuentasSinVale are not mentioned here,
    // so telling the operator about them is left to the caller.
    ModuleMsg::MensajeError(QStringLiteral("No se pudieron eliminar estos productos:\n") +
                                nombres.join(QLatin1Char('\n')),
                            cfg().cfgNombreEstablecimiento);
}
