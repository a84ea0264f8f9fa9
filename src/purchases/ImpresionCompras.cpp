/*
 * Builds a fresh printing engine for each slip, has it print, and reduces the state it reports to
 * a bool, with one shared helper handling the message to the operator.
 */
#include "ImpresionCompras.h"

#include "printing/imprimir.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/ModuleMsg.h"

namespace ImpresionCompras {

namespace {

// Printed or not; a printer that did not take the slip is named to the operator.
bool informar(const imprimir &impresion, imprimir::EstadoDocumento estado)
{
    // Only NoImpreso brings up a message; a state that is neither this nor Impreso returns false
    // silently.
    if (estado == imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(impresion.error(), cfg().cfgNombreEstablecimiento);
    }
    return estado == imprimir::EstadoDocumento::Impreso;
}

} // namespace

bool ReciboCompra(const QString &idFactura, qint32 idTercero, bool historico)
{
    imprimir impresion;
    // The same object goes to informar because the error text is read from it after the attempt.
    return informar(impresion, impresion.ReciboCompra(idFactura, idTercero, historico));
}

bool RegistroCompra(qint32 idComanda, const QString &titulo)
{
    imprimir impresion;
    return informar(impresion, impresion.RegistroCompra(idComanda, titulo));
}

bool Remision(qint32 numero, const FichaTercero &tercero, bool esRecibo, bool hoy)
{
    imprimir impresion;
    return informar(impresion, impresion.Remision(numero, tercero, esRecibo, hoy));
}

} // namespace ImpresionCompras
