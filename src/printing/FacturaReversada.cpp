#include "FacturaReversada.h"

#include "data/DAO_Correcciones.h"

CuentaFactura FacturaReversada::cuenta(qint32 idfactura, const CuentaFactura &delDia)
{
    CuentaFactura reversada = DAO_Correcciones().getCorreccionesFactura(idfactura, true);
    // Its reversed lines count from the first, as every account's lines do.
    reversada.lineas.prepend(LineaComanda{});
    // The audit copies carry the lines only: without these the slip's "Fecha", "Hora" and
    // "Mesero" print empty.
    reversada.fecha = delDia.fecha;
    reversada.hora = delDia.hora;
    reversada.mesero = delDia.mesero;
    return reversada;
}
