#include "EntregaCaja.h"

#include "ConteoEfectivo.h"
#include "DAO_EntrEfectivo.h"

#include "login/Dao_Pw.h"
#include "login/FichaUsuario.h"
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <optional>

bool EntregaCaja::hayEntregaDelDia()
{
    Recordset rs = DAO_EntrEfectivo().historialEntregas(cfg().FechaTrabajoTexto);
    return rs.ok() && !rs.eof();
}

EntregaCaja::Aprobacion EntregaCaja::aprobar(const std::optional<QString> &clave)
{
    if (!clave || clave->size() < 4) {
        return {{}, QStringLiteral("La clave debe ser un valor mayor a 4 digitos")};
    }
    const FichaUsuario usuario = Dao_Pw().getUsuarioCodigoClave(*clave);
    if (usuario.Nombre.isEmpty()) {
        return {{}, QStringLiteral("clave de acceso no valida")};
    }
    if (usuario.Nombre.trimmed() == UsuarioActual().Nombre()) {
        return {{},
                QStringLiteral("Usuario no valido para la operacion \n\rDebe aprobar un usuario "
                               "distinto")};
    }
    if (usuario.acceso != QStringLiteral("MAESTRO") && usuario.acceso != QStringLiteral("CAJERO")) {
        return {{}, QStringLiteral("Usuario no Valido para la aprobacion")};
    }
    return {usuario.Nombre, {}};
}

bool EntregaCaja::registrar(const ConteoEfectivo &conteo, const QString &aprueba,
                            const QString &comentario, bool fijarSaldoInicial, QString *error)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    DAO_EntrEfectivo entregas;
    DAO_Comandas comandas;
    // The count becomes the day's opening cash only while the till has moved nothing since the
    // opening: a float counted in. A first hand-over after the day's first sales counts cash the
    // day already holds, so it is an ordinary hand-over with its difference; counted in as the
    // opening, that cash would be counted twice, or a shortage hidden in the opening balance.
    // Read before the hand-over's rows are written.
    std::optional<double> saldoNuevo;
    if (fijarSaldoInicial &&
        Dinero::mismoValorEnMoneda(comandas.saldoActual(), comandas.saldoInicial())) {
        saldoNuevo = conteo.total();
    }
    bool escrito = true;
    for (const ConteoEfectivo::Linea &l : conteo.lineas()) {
        escrito = entregas.registrarEntrega(FormatoReporte::miles(l.denominacion),
                                            TextoNumerico::aNumero(l.cantidad).value_or(0), l.valor,
                                            aprueba);
        if (!escrito) {
            break;
        }
    }
    escrito = escrito && entregas.registrarEntregaTotal(conteo.total(), aprueba, comentario);
    // The summary has read the opening cash it replaces.
    escrito = escrito && (!saldoNuevo || comandas.CambiarSaldoInicial(*saldoNuevo));
    // A failed statement dooms the transaction: the commit then rolls it back and answers why,
    // which the caller tells the cashier in its own words.
    if (!escrito && t.sana()) {
        t.rollback();
        if (error) {
            *error = QStringLiteral("Operación cancelada");
        }
        return false;
    }
    QString numero;
    QString texto;
    if (!t.commitSinAviso(&numero, &texto)) {
        if (error) {
            *error = texto;
        }
        return false;
    }
    return true;
}
