#include "FacturaReversada.h"

#include "domain/DAO_Correcciones.h"

CuentaFactura FacturaReversada::cuenta(qint32 idfactura, const CuentaFactura &delDia)
{
    // Dated by its reversal: the audit rows give the day and the time it was reversed.
    CuentaFactura reversada = DAO_Correcciones().getCorreccionesFactura(idfactura, true);
    // The audit copies do not say who served it: without this the slip's "Mesero" prints empty.
    reversada.mesero = delDia.mesero;
    return reversada;
}
