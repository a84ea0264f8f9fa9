/*
 * Stacks the three pads of order entry and fills two of them from lists. A button's index equals
 * its entry's position in the list last shown, so whoever handles a press needs that same list.
 * The category pad has a height set from its row count, and the product pad takes the space that
 * is left.
 */
#include "VistaProductos.h"

#include "ControlesPedido.h"

#include "ordertaking/PadsPedido.h"

#include "catalogue/FichaProducto.h"

#include "controls/MatrizBotones.h"

#include <QPixmap>

#include <QVBoxLayout>

#include <algorithm>

namespace {

MatrizBotones *pad(const QString &nombre, QWidget *padre)
{
    auto *m = new MatrizBotones(padre);
    m->setObjectName(nombre);
    m->setFontSize(11);
    return m;
}

} // namespace

VistaProductos::VistaProductos(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pctProductos"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    m_mzCategorias = pad(QStringLiteral("mzCategorias"), this);
    m_mzProductos = pad(QStringLiteral("mzProductos"), this);
    m_mtzEspera = pad(QStringLiteral("mtzEspera"), this);
    m_mtzEspera->setFixedHeight(ControlesPedido::px(1000));
    m_mtzEspera->hide();
    v->addWidget(m_mzCategorias);
    v->addWidget(m_mzProductos, 1);
    v->addWidget(m_mtzEspera);
}

// One separator is counted per row. Were a finger's height 48 px and the separator 2 px, two rows
// would need 100 px, so a twips height worth 90 px gives way to 100.
void VistaProductos::altoCategorias(int twips, int filas)
{
    const int separador = ControlesPedido::px(m_mzCategorias->separador());
    m_mzCategorias->setFixedHeight(
        std::max(ControlesPedido::px(twips), filas * (ControlesPedido::kAltoTactil + separador)));
}

// Height, rows and number of elements are all set before Distribuir; the captions follow, one per
// category.
void VistaProductos::mostrarCategorias(const QStringList &categorias)
{
    const int n = int(categorias.size());
    const PadsPedido::PadCategorias tamano = PadsPedido::TamanoCategorias(n);
    altoCategorias(tamano.alto, tamano.filas);
    m_mzCategorias->setFilas(tamano.filas);
    m_mzCategorias->setNumeroElementos(n);
    m_mzCategorias->Distribuir();
    for (int i = 0; i < n; ++i) {
        m_mzCategorias->setCaption(i, categorias.at(i));
    }
}

void VistaProductos::mostrarProductos(const QList<FichaProducto> &productos)
{
    MatrizBotones *mz = m_mzProductos;
    // A first product without a code also counts as an empty category. The hidden pad gives up its
    // space in the layout and keeps its former buttons until the next filled category.
    if (productos.isEmpty() || productos.first().CodigoAB.isEmpty()) {
        mz->hide();
        return;
    }
    const int n = int(productos.size());
    mz->setNumeroElementos(n);
    mz->Distribuir();
    mz->setEscalaImagen(0.9);
    for (int i = 0; i < n; ++i) {
        const FichaProducto &p = productos.at(i);
        // Either reason is enough to turn the button off; it still shows its caption.
        const bool disponible = !p.Bloquear && !PadsPedido::ProductoAgotado(p.CodigoAB);
        mz->setCaption(i, PadsPedido::CaptionProducto(p));
        mz->setEnabled(i, disponible);
        if (p.TieneImagen) {
            mz->setPicture(i, QPixmap::fromImage(p.Imagen));
        }
    }
    // Undoes the hide of an earlier empty category, once every button is filled.
    mz->show();
}
