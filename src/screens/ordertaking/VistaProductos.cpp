#include "VistaProductos.h"

#include "ControlesPedido.h"

#include "controls/MatrizBotones.h"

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

void VistaProductos::altoCategorias(int twips, int filas)
{
    const int separador = ControlesPedido::px(m_mzCategorias->separador());
    m_mzCategorias->setFixedHeight(
        std::max(ControlesPedido::px(twips), filas * (ControlesPedido::kAltoTactil + separador)));
}
