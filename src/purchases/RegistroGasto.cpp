/*
 * Turns one expense typed by the operator into a single call to the outflows journal. The detail
 * and the amount are settled first, so an unusable amount returns before the journal is touched.
 */
#include "RegistroGasto.h"

#include "orders/DAO_ComanCyG.h"
#include "stock/FichaItemInventar.h"

#include "domain/FichaTercero.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"

RegistroGasto::Resultado RegistroGasto::Grabar(const FichaTercero &proveedor,
                                               const FichaItemInventar &concepto, QString &detalle,
                                               const QString &valor, const QString &boton)
{
    // This runs before the amount is checked, so a blank detail reads "Sin Detalle" in the
    // caller's text even when the amount is then refused.
    if (detalle.trimmed().isEmpty()) {
        detalle = QStringLiteral("Sin Detalle");
    }
    const std::optional<double> monto = TextoNumerico::aNumero(valor);
    if (!monto || *monto <= 0) {
        ModuleMsg::MensajeError(QStringLiteral("Debe esribir un valor valido"));
        return Resultado::ValorNoValido;
    }
    QString especie = boton;
    especie.remove(QStringLiteral("Pago en "));
    const qint16 escrito = DAO_ComanCyG().RegistrarCompraGasto(
        proveedor, QStringLiteral("0"), concepto.Nombre, *monto, *monto, 1, especie, detalle,
        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Unidad"),
        QString::number(concepto.Codigo), QStringLiteral("0"));
    // The journal answers 0 for a written line.
    return escrito == 0 ? Resultado::Grabado : Resultado::NoGrabado;
}
