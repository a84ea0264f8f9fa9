/*
 * Shows and edits the supply lines of a recipe through a grid, a total and an entry panel that
 * adds one line at a time. The grid is the only store of the lines: lineas() reads them back from
 * the cells, with the unrounded cost kept beside its formatted text. A new line goes from
 * agregarRz, which opens the panel, to elegirInsumoRz, which loads the picked supply, to
 * aceptarRz, which checks and adds it. Filling or emptying the grid from outside leaves the total
 * label alone, so actualizarCosto has to follow.
 */
#include "MarcoReceta.h"

#include "ControlesFicha.h"

#include "catalogue/RegistroItem.h"
#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"
#include "stock/DAO_Inventar.h"

#include "data/ModuleMsg.h"
#include "data/Utilidades.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {
const QString kTituloInsumoRz = QStringLiteral("Datos de Registro");
} // namespace

MarcoReceta::MarcoReceta(QWidget *padre) : QGroupBox(QStringLiteral("Receta"), padre)
{
    setObjectName(QStringLiteral("frmRz"));
    auto *l = new QGridLayout(this);
    msgReceta = ControlesFicha::grilla(QStringLiteral("msgReceta"),
                                       {QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"),
                                        QStringLiteral("CNT"), QStringLiteral("MEDIDA"),
                                        QStringLiteral("COSTO"), QStringLiteral("Editar"),
                                        QStringLiteral("Eliminar")},
                                       this);
    // These widths are not pixels; aPixeles converts them. The 0 for NOMBRE means no fixed width,
    // as that column stretches over the space left. The array must keep one entry for each of the
    // seven headers.
    const int anchosRz[] = {1300, 0, 800, 1100, 1300, 900, 1000};
    for (int c = 0; c < 7; ++c) {
        if (anchosRz[c] > 0) {
            msgReceta->setColumnWidth(c, modTabla::aPixeles(anchosRz[c]));
        }
    }
    msgReceta->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cmdAddRz = ControlesFicha::boton(QStringLiteral("cmdAddRz"), BtnGeneral::Nuevo,
                                     QStringLiteral("Agregar uno"), this);
    lblTotalReceta = new QLabel(Utilidades::FormatoNumero(0, 2), this);
    lblTotalReceta->setObjectName(QStringLiteral("lblTotalReceta"));
    l->addWidget(msgReceta, 0, 0, 1, 3);
    l->addWidget(cmdAddRz, 1, 0, Qt::AlignLeft);
    l->addWidget(ControlesFicha::etiqueta(QStringLiteral("Costo Calculado"), this), 1, 1,
                 Qt::AlignRight);
    l->addWidget(lblTotalReceta, 1, 2);
    cpxRz = ControlesFicha::panel(QStringLiteral("cpxRz"), QStringLiteral("Inusmo"), this);
    // The cast is unchecked, so ControlesFicha::panel has to go on giving the panel a grid layout.
    auto *p = static_cast<QGridLayout *>(cpxRz->layout());
    txtInusmoRz =
        ControlesFicha::buscador(QStringLiteral("txtInusmoRz"), QStringLiteral("Insumo"), cpxRz);
    txtCantidadRz =
        ControlesFicha::caja(QStringLiteral("txtCantidadRz"), 3, QStringLiteral("Cantidad"), cpxRz);
    lblMedidaRz = ControlesFicha::etiqueta(QString(), cpxRz);
    lblMedidaRz->setObjectName(QStringLiteral("lblMedidaRz"));
    cmdAceptarRz = ControlesFicha::boton(QStringLiteral("cmdAceptarRz"), BtnGeneral::Aceptar,
                                         QStringLiteral("Aceptar"), cpxRz);
    cmdCerrarInusmoRz = ControlesFicha::boton(QStringLiteral("cmdCerrarInusmoRz"),
                                              BtnGeneral::Cerrar, QStringLiteral("Cerrar"), cpxRz);
    p->addWidget(txtInusmoRz, 0, 0, 1, 2);
    p->addWidget(txtCantidadRz, 1, 0);
    p->addWidget(lblMedidaRz, 1, 1);
    p->addWidget(cmdAceptarRz, 2, 0);
    p->addWidget(cmdCerrarInusmoRz, 2, 1);
    l->addWidget(cpxRz, 2, 0, 1, 3);
    // An open entry panel is as tall as its header and its fields.
    cpxRz->setSizeHeight(modTabla::aTwips(p->sizeHint().height() + 24));

    connect(cmdAddRz, &BtnGeneral::Click, this, &MarcoReceta::agregarRz);
    connect(txtInusmoRz, &TextSearch::SelectOption, this, &MarcoReceta::elegirInsumoRz);
    connect(cmdAceptarRz, &BtnGeneral::Click, this, &MarcoReceta::aceptarRz);
    connect(cmdCerrarInusmoRz, &BtnGeneral::Click, this, [this] { cpxRz->setVisible(false); });
    connect(msgReceta, &QTableWidget::cellClicked, this, &MarcoReceta::clicReceta);
}

void MarcoReceta::vaciar()
{
    // Dropping the rows also deletes their items, and with them the full costs stored in the COSTO
    // cells.
    msgReceta->setRowCount(0);
}

// Builds the lines from the cell texts in row order; the cost comes from costoLinea and not from
// the rounded text.
QList<FichaItem::LineaReceta> MarcoReceta::lineas() const
{
    QList<FichaItem::LineaReceta> lineas;
    for (int r = 0; r < msgReceta->rowCount(); ++r) {
        lineas << FichaItem::LineaReceta{
            ControlesFicha::celda(msgReceta, r, QStringLiteral("CODIGO")),
            ControlesFicha::celda(msgReceta, r, QStringLiteral("NOMBRE")),
            ControlesFicha::celda(msgReceta, r, QStringLiteral("CNT")),
            ControlesFicha::celda(msgReceta, r, QStringLiteral("MEDIDA")), costoLinea(r)};
    }
    return lineas;
}

void MarcoReceta::agregarRz()
{
    txtInusmoRz->Text(QString());
    txtCantidadRz->Text(QStringLiteral("0"));
    // Forgets the supply of the previous entry, which Aceptar could otherwise add again before a
    // new one is picked.
    InsumoReceta = FichaInsumo();
    cpxRz->setVisible(true);
    // Sent after the panel is made visible, so a listener that measures the frame finds it open.
    emit cambioTamano();
    txtInusmoRz->setFocus();
}

void MarcoReceta::elegirInsumoRz(QStringList &fila)
{
    // The row carries the code at 0 and the name at 1. The text put here must equal the name of
    // the loaded supply, outer spaces aside, for aceptarRz to let it through.
    txtInusmoRz->Text(fila.value(1));
    InsumoReceta = DAO_Inventar().cargarInsumo(fila.value(0), false);
    lblMedidaRz->setText(InsumoReceta.Medida);
    txtCantidadRz->setFocus();
}

// Appends the line as given, without looking for the same supply in earlier rows, and makes it the
// current row.
void MarcoReceta::agregarFilaReceta(const FichaItem::LineaReceta &l)
{
    const int r = msgReceta->rowCount();
    msgReceta->setRowCount(r + 1);
    ControlesFicha::ponerCelda(msgReceta, r, QStringLiteral("CODIGO"), l.Codigo);
    ControlesFicha::ponerCelda(msgReceta, r, QStringLiteral("NOMBRE"), l.Nombre);
    ControlesFicha::ponerCelda(msgReceta, r, QStringLiteral("CNT"), l.Cantidad);
    ControlesFicha::ponerCelda(msgReceta, r, QStringLiteral("MEDIDA"), l.Medida);
    ControlesFicha::ponerCelda(msgReceta, r, QStringLiteral("COSTO"),
                               Utilidades::FormatoNumero(l.Costo, 2));
    // The cell shows the cost to the cent; the sum and the saving take it whole.
    msgReceta->item(r, ControlesFicha::columna(msgReceta, QStringLiteral("COSTO")))
        ->setData(Qt::UserRole, l.Costo);
    ControlesFicha::ponerIconos(msgReceta, r);
    msgReceta->setCurrentCell(r, 0);
}

QString MarcoReceta::lineaPendiente() const
{
    // isHidden() tells whether the panel itself was closed; isVisible() would also be false while
    // the window or tab around it is out of view, and a pending line would be missed.
    return cpxRz->isHidden() ? QString() : txtInusmoRz->Text().trimmed();
}

void MarcoReceta::aceptarRz()
{
    // A name typed and never chosen from the list (several matched, or none) names no supply:
    // the line is refused with its name rather than let go.
    const QString tecleado = txtInusmoRz->Text().trimmed();
    // Changing the name after a choice is caught as well, since the text then differs from the
    // loaded name.
    if (!tecleado.isEmpty() && tecleado != InsumoReceta.Nombre.trimmed()) {
        ModuleMsg::MensajeSimple(
            QStringLiteral("No hay un insumo elegido para \"%1\": escójalo de la lista")
                .arg(tecleado),
            kTituloInsumoRz);
        txtInusmoRz->setFocus();
        return;
    }
    bool ok = false;
    const double cantidad = RegistroItem::numero(txtCantidadRz->Text(), &ok);
    // Without a supply or a numeric quantity nothing is added and the panel stays open.
    if ((InsumoReceta.Codigo.isEmpty() && InsumoReceta.Nombre.isEmpty()) || !ok) {
        return;
    }
    // The line cost is quantity times unit cost: 3 of a supply that costs 250.50 give 751.50. The
    // quantity is kept as typed, and a supply without a measure is listed as Unidad.
    agregarFilaReceta(
        {InsumoReceta.Codigo, InsumoReceta.Nombre, txtCantidadRz->Text(),
         InsumoReceta.Medida.isEmpty() ? QStringLiteral("Unidad") : InsumoReceta.Medida,
         cantidad * InsumoReceta.Costo});
    actualizarCosto();
    cpxRz->setVisible(false);
    // With the supply forgotten, a second Aceptar can't add the same line twice.
    InsumoReceta = FichaInsumo();
    emit cambioTamano();
}

// Sums the full costs, not the shown ones: three lines of 0.333 give 0.999, while their cells
// would add up to 0.99. An empty grid gives 0.
void MarcoReceta::actualizarCosto()
{
    double total = 0;
    for (int r = 0; r < msgReceta->rowCount(); ++r) {
        total += costoLinea(r);
    }
    lblTotalReceta->setText(Utilidades::FormatoNumero(total, 2));
}

double MarcoReceta::costoLinea(int fila) const
{
    const QTableWidgetItem *i =
        msgReceta->item(fila, ControlesFicha::columna(msgReceta, QStringLiteral("COSTO")));
    // A row without a COSTO item counts as 0.
    return i ? i->data(Qt::UserRole).toDouble() : 0.0;
}

void MarcoReceta::clicReceta(int fila, int col)
{
    if (col != ControlesFicha::columna(msgReceta, QStringLiteral("Eliminar"))) {
        return;
    }
    if (!ModuleMsg::Pregunta(QStringLiteral("Esta seguro de Borrar este registro?\n") +
                                 ControlesFicha::celda(msgReceta, fila, QStringLiteral("CODIGO")),
                             QStringLiteral("Eliminar Registro"))) {
        return;
    }
    // The rows below move up by one, and the total has to be summed after that.
    msgReceta->removeRow(fila);
    actualizarCosto();
}
