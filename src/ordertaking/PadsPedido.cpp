/*
 * Works out the size of the category pad, the products behind each category and the captions of
 * the product buttons, all from the arguments and without stored state.
 */
#include "PadsPedido.h"

namespace PadsPedido {

PadCategorias TamanoCategorias(int categorias)
{
    // The tests go from the largest number down, so each needs only its lower bound: 31 categories
    // give five rows, 30 fall through to four.
    if (categorias > 30) {
        return {4000, 5};
    }
    if (categorias >= 13) {
        return {3000, 4};
    }
    if (categorias >= 5) {
        return {2000, 3};
    }
    return {1000, 1};
}

QList<FichaProducto> ProductosCategoria(const QString &categoria,
                                        const QList<FichaProducto> &productos)
{
    const QString buscada = categoria.toUpper();
    QList<FichaProducto> lista;
    for (const FichaProducto &p : productos) {
        // Records without a code are left out, since an empty code is what marks the placeholder
        // added below.
        if (!p.CodigoAB.isEmpty() && p.Categoria.toUpper() == buscada) {
            lista.append(p);
        }
    }
    if (lista.isEmpty()) {
        lista.append(FichaProducto());
    }
    return lista;
}

bool ProductoAgotado(const QString &codigo)
{
    Q_UNUSED(codigo);
    return false;
}

QString CaptionProducto(const FichaProducto &producto)
{
    return producto.Bloquear ? producto.NombreProducto + QStringLiteral(" BLOQUEADO")
                             : producto.NombreProducto;
}

} // namespace PadsPedido
