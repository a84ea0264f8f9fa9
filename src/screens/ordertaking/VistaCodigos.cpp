/*
 * Offers the ways to enter a product by code, by quantity and by a name search, with a pad of
 * counter accounts below. The constructor builds the fixed layout once. preparar then loads the
 * search, sizes and captions the pad and empties the boxes, and can be called again for each new
 * list of accounts.
 */
#include "VistaCodigos.h"

#include "ControlesPedido.h"

#include "domain/LineaComanda.h"

#include "controls/MatrizBotones.h"
#include "controls/TextSearch.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// Makes an entry box with large text and at least the touch height; the caller puts it in the
// layout.
QLineEdit *caja(const QString &nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setMinimumHeight(ControlesPedido::kAltoTactil);
    QFont f = c->font();
    f.setPointSize(14);
    c->setFont(f);
    return c;
}

} // namespace

VistaCodigos::VistaCodigos(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("frmCodigos"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Codigo de Barras"), this), 0, 0);
    m_txtCodigo = caja(QStringLiteral("txtCodigo"), this);
    g->addWidget(m_txtCodigo, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Cantidad"), this), 0, 1);
    m_txtCantidad = caja(QStringLiteral("txtCantidad"), this);
    m_txtCantidad->setMaximumWidth(ControlesPedido::px(2000));
    g->addWidget(m_txtCantidad, 1, 1);
    m_lblCodigoNoAsignado = ControlesPedido::etiqueta(QStringLiteral("lblCodigoNoAsignado"),
                                                      QStringLiteral("Codigo No Asignado"), this);
    m_lblCodigoNoAsignado->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // While hidden, the message takes no room in its row.
    m_lblCodigoNoAsignado->hide();
    g->addWidget(m_lblCodigoNoAsignado, 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nombre producto"), this), 3, 0, 1, 2);
    m_txtNombreProducto = new TextSearch(this);
    m_txtNombreProducto->setObjectName(QStringLiteral("txtNombreProducto"));
    m_txtNombreProducto->setMinimumHeight(ControlesPedido::kAltoTactil);
    g->addWidget(m_txtNombreProducto, 4, 0, 1, 2);
    m_mtzFacturasReversadas = new MatrizBotones(this);
    m_mtzFacturasReversadas->setObjectName(QStringLiteral("mtzFacturasReversadas"));
    m_mtzFacturasReversadas->setSeparador(0);
    m_mtzFacturasReversadas->setFontSize(11);
    m_mtzFacturasReversadas->setMinimumHeight(2 * ControlesPedido::kAltoTactil);
    g->addWidget(m_mtzFacturasReversadas, 5, 0, 1, 2);
    // Only the pad's row stretches, so spare height gathers at the bottom and the boxes stay
    // together at the top.
    g->setRowStretch(5, 1);
}

void VistaCodigos::preparar(const QString &consultaProductos,
                            const QList<LineaComanda> &cuentasMostrador)
{
    TextSearch *busqueda = m_txtNombreProducto;
    busqueda->CargarConsulta(consultaProductos);
    busqueda->NumeroResultados(20);
    busqueda->ColumnaFiltro(1);
    busqueda->ColumnaFiltro(3);
    busqueda->ColWidth(0, 900);
    // The name column takes its width from the search box as it is now: 600 pixels give 9000 -
    // 5000 = 4000, while 300 would give -500 and so get the minimum of 1500. A later resize does
    // not change it.
    busqueda->ColWidth(1, std::max(1500, busqueda->width() * 15 - 5000));
    busqueda->ColWidth(2, 1500);
    busqueda->ColWidth(3, 1000);

    MatrizBotones *pad = m_mtzFacturasReversadas;
    // The first account alone decides whether the pad shows: an empty list, an empty idmesa or "0"
    // hides it.
    const QString primero =
        cuentasMostrador.isEmpty() ? QString() : cuentasMostrador.first().idmesa;
    if (primero != QStringLiteral("0") && !primero.isEmpty()) {
        // Up to four accounts a row, each row a comfortable touch high.
        const int n = int(cuentasMostrador.size());
        const int columnas = std::min(n, 4);
        // The rows are rounded up: 5 accounts in 4 columns give (5 + 3) / 4 = 2 rows. The list has
        // at least one account in this branch, so the divisor is never 0.
        pad->setFixedHeight(((n + columnas - 1) / columnas) * 2 * ControlesPedido::kAltoTactil);
        pad->setNumeroElementos(n);
        pad->setColumnas(columnas);
        pad->setSeparador(0);
        pad->Distribuir();
        for (int i = 0; i < cuentasMostrador.size(); ++i) {
            // Button i stands for account i of the list, so the list's order must be kept to tell
            // which account was pressed.
            pad->setCaption(i, QStringLiteral("Mostrador ") + cuentasMostrador.at(i).idmesa);
        }
        pad->show();
    } else {
        pad->hide();
    }
    m_txtCodigo->clear();
    busqueda->Text(QString());
    m_txtCantidad->clear();
    // The focus is set last, so that typing goes straight into the code box.
    m_txtCodigo->setFocus();
}
