/*
 * Keeps one replaceable callback per receipt kind in a function-local static; setters overwrite
 * it, and the print calls forward their arguments unchanged.
 */
#include "EnlaceImpresionCxPg.h"

namespace {

EnlaceImpresionCxPg::RegistroCompra &impresorRegistro()
{
    // Built empty on the first call, so a setter may run even during another unit's static
    // initialisation.
    static EnlaceImpresionCxPg::RegistroCompra instalado;
    return instalado;
}

EnlaceImpresionCxPg::ReciboCxPgDetalles &impresorRecibo()
{
    static EnlaceImpresionCxPg::ReciboCxPgDetalles instalado;
    return instalado;
}

} // namespace

void EnlaceImpresionCxPg::setRegistroCompra(RegistroCompra impresor)
{
    impresorRegistro() = std::move(impresor);
}

void EnlaceImpresionCxPg::registroCompra(qint32 idRegistro, const QString &titulo)
{
    // Calling an empty std::function throws std::bad_function_call; this test turns that case into
    // a silent return.
    if (impresorRegistro()) {
        impresorRegistro()(idRegistro, titulo);
    }
}

void EnlaceImpresionCxPg::setReciboCxPgDetalles(ReciboCxPgDetalles impresor)
{
    // Replaces any earlier callback; passing an empty one switches this receipt off again.
    impresorRecibo() = std::move(impresor);
}

void EnlaceImpresionCxPg::reciboCxPgDetalles(const QString &nombre, double valor,
                                             const QString &concepto, const QString &especie,
                                             const QString &titulo)
{
    if (impresorRecibo()) {
        impresorRecibo()(nombre, valor, concepto, especie, titulo);
    }
}
