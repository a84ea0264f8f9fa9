/*
 * Builds the rows of the table status grid from a recordset, pairing each record's seven texts
 * with a colour chosen from its PEDIDO minutes.
 */
#include "EstadoMesas.h"

#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

namespace EstadoMesas {

std::optional<quint32> ColorFila(double minutosSinPedido)
{
    // The hour is tested first because 60 also passes the 30-minute test: 75 gives light red,
    // exactly 30 light yellow, 29.9 no colour.
    if (minutosSinPedido >= kMinutosRojo) {
        return kColorMasDe1Hora;
    }
    if (minutosSinPedido >= kMinutosAmarillo) {
        return kColorMasDe30Min;
    }
    return std::nullopt;
}

QList<Fila> Filas(Recordset &tiempos)
{
    QList<Fila> filas;
    // A recordset that is not ok gives the same empty list as one without records.
    if (!tiempos.ok()) {
        return filas;
    }
    const auto texto = [&](const char *campo) {
        return TextoNumerico::textoDeValor(tiempos.Fields(QString::fromLatin1(campo)));
    };
    for (tiempos.MoveFirst(); !tiempos.eof(); tiempos.MoveNext()) {
        Fila f;
        f.celdas << texto("IdMesa")
                 << Utilidades::FormatoMoneda(tiempos.Fields(QStringLiteral("CONSUMO")))
                 << texto("LLEGADA") << texto("PERMANENCIA") << texto("personas") << texto("ULTIMO")
                 << texto("PEDIDO");
        f.color = ColorFila(tiempos.numero(QStringLiteral("PEDIDO")));
        filas << f;
    }
    return filas;
}

} // namespace EstadoMesas
