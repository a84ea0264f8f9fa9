/*
 * Checks the prepaid deposit typed by the cashier and writes it to the ledger as a credit of the
 * fixed party. Verificar has to pass before Registrar is called, because Registrar checks nothing
 * again. SaldoCliente stands apart and only does arithmetic on figures the caller supplies.
 */
#include "AbonosPrePago.h"

#include "parties/DAO_CxPg.h"

#include "data/Dinero.h"
#include "data/MediosPago.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

QString AbonosPrePago::CodigoTipo(int posicion)
{
    return posicion == 0 ? QStringLiteral("01") : QStringLiteral("02");
}

QString AbonosPrePago::Clave(const QString &codigoTipo, const QString &numero)
{
    return codigoTipo + QStringLiteral(" - ") + numero;
}

AbonosPrePago::Verificacion AbonosPrePago::Verificar(const Abono &abono)
{
    if (abono.numero.trimmed().isEmpty()) {
        return {Campo::Numero, QStringLiteral("Debe escribir un numero de tarjeta o servicio")};
    }
    if (abono.especie < 0) {
        return {Campo::Especie, QStringLiteral("Debe seleccionar la especie del medio de pago")};
    }
    if (abono.tipo < 0) {
        return {Campo::Tipo, QStringLiteral("Debe seleccionar un tipo prepago")};
    }
    const std::optional<double> valor = TextoNumerico::aNumero(abono.valor);
    // A deposit of nothing is no deposit: it would only leave an empty row in the ledger.
    if (!valor || Dinero::desde(*valor) <= Dinero()) {
        return {Campo::Valor, QStringLiteral("Error en el valor del abono")};
    }
    // The default result, Campo::Ninguno with no message, means the deposit passed.
    return {};
}

bool AbonosPrePago::Registrar(const Abono &abono)
{
    const double valor = TextoNumerico::aNumero(abono.valor).value_or(0);
    return DAO_CxPg().RegistrarCredito(kTerceroPrePago, UsuarioActual().Nombre(), valor,
                                       Clave(CodigoTipo(abono.tipo), abono.numero),
                                       MediosPago::especieDe(abono.especie), QString(), 0,
                                       QString());
}

double AbonosPrePago::SaldoCliente(const FichaTercero &cliente, double pendiente, bool conCupo)
{
    // With a limit of 500000 and 120000 owed, 380000 is left. Without limits, pending rows adding
    // up to -50000 are money in the customer's favour, so the balance is 50000.
    return conCupo ? double(cliente.Cupo) - pendiente : -pendiente;
}
