/*
 * Fills a fixed-size chooser with one button per price list and closes it on the first press.
 * Position ties the steps together: listasOfrecidas() fixes the order in m_listas, button i is
 * captioned from entry i, and elegir() turns the pressed position back into a list index.
 */
#include "dlgListaPrecio.h"

#include "catalogue/ProductosVenta.h"
#include "controls/MatrizBotones.h"

#include "data/Configuracion.h"

#include <QVBoxLayout>

namespace {
// 8340 x 6000 twips at 15 twips a pixel.
constexpr int kAncho = 556;
constexpr int kAlto = 400;
constexpr quint32 kColorBoton = 33023; // orange
} // namespace

dlgListaPrecio::dlgListaPrecio(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgListaPrecio"));
    setWindowTitle(QStringLiteral("Lista de precio"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(kAncho, kAlto);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    m_matriz = new MatrizBotones(this);
    m_matriz->setObjectName(QStringLiteral("mtzListaPrecios"));
    m_matriz->setBgBotonNormal(kColorBoton);
    m_matriz->setFontSize(14);
    // A finger-wide gap between the few large buttons.
    m_matriz->setSeparador(150);
    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(12, 12, 12, 12);
    capa->addWidget(m_matriz);

    m_listas = listasOfrecidas();
    m_matriz->setNumeroElementos(int(m_listas.size()));
    m_matriz->Distribuir();
    for (int i = 0; i < m_listas.size(); ++i) {
        m_matriz->setCaption(i, nombreLista(m_listas.at(i)));
    }
    connect(m_matriz, &MatrizBotones::ClickRight, this, &dlgListaPrecio::elegir);
}

QList<qint16> dlgListaPrecio::listasOfrecidas()
{
    // The 0 comes first, so the base price has a button even when no list is in use; with lists 1
    // and 3 in use, button 2 stands for list 3.
    return QList<qint16>{0} + ListasPrecioUsadas();
}

QString dlgListaPrecio::nombreLista(qint16 indice)
{
    // A name made only of blanks counts as none: list 2 then reads "Precio 2".
    const QString nombre = cfg().cfgListasPrecios.value(indice).trimmed();
    if (!nombre.isEmpty()) {
        return nombre;
    }
    return indice == 0 ? QStringLiteral("Precio Base") : QStringLiteral("Precio %1").arg(indice);
}

void dlgListaPrecio::elegir(int boton)
{
    // A position outside m_listas falls back to 0, the base price.
    m_listaPrecio = m_listas.value(boton, 0);
    accept();
}
