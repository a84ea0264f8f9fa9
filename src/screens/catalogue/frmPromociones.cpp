/*
 * Lists the promotions in a grid and starts their creation, editing and deletion from it. The
 * first show fills the grid, and after an editor closes or a deletion is tried it is filled again
 * from DAO_Comandas, so the rows follow the database. A touch on a row is told apart by the ending
 * of the touched cell's text. The promotion to edit reaches the editor through the static
 * dlgPromocion::idPromocion, which must therefore be set before the editor opens.
 */
#include "frmPromociones.h"

#include "dlgPromocion.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "orders/DAO_Comandas.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace {
// A width in pixels as the grid's twips (15 to the pixel).
int twips(int pixeles)
{
    return pixeles * 15;
}
} // namespace

std::function<void()> &frmPromociones::abrirEditor()
{
    // One function shared by all windows of this class and returned by reference, so that
    // assigning to the result replaces it. It starts empty, which tests as false and makes the
    // callers open dlgPromocion themselves.
    static std::function<void()> abrir;
    return abrir;
}

frmPromociones::frmPromociones(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPromociones"));
    setWindowTitle(QStringLiteral("Lista de promociones"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    lblCaption = new QLabel(QStringLiteral("Lsita de promociones registradas"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPointSizeF(12);
    titulo.setBold(true);
    lblCaption->setFont(titulo);

    fgrPromociones = new FlexGridReport(this);
    fgrPromociones->setObjectName(QStringLiteral("fgrPromociones"));
    fgrPromociones->Filtro(false);
    fgrPromociones->FontSize(10);
    fgrPromociones->RowHeightMin(48 * 15); // the edit and delete icons are touched

    cmdNuevo = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo"), this);
    cmdNuevo->setObjectName(QStringLiteral("cmdNuevo"));
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("cerrar"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdNuevo);
    botones->addWidget(cmdSalir);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(12, 10, 12, 10);
    todo->addWidget(lblCaption);
    todo->addWidget(fgrPromociones, 1);
    todo->addLayout(botones);
    resize(900, 560);

    connect(fgrPromociones, &FlexGridReport::SelectRow, this,
            &frmPromociones::fgrPromociones_SelectRow);
    connect(cmdNuevo, &BtnGeneral::Click, this, &frmPromociones::cmdNuevo_Click);
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
}

void frmPromociones::showEvent(QShowEvent *event)
{
    // Only the first show loads the list; later reloads come from the actions on it.
    if (!m_cargado) {
        m_cargado = true;
        setWindowIcon(QApplication::windowIcon());
        CargarPromociones();
    }
    QWidget::showEvent(event);
}

void frmPromociones::CargarPromociones()
{
    // A quarter of the grid's width for each visible text column, counting at least 800 pixels: at
    // 900 pixels it is 13500 twips / 4 = 3375, at 500 pixels 12000 / 4 = 3000.
    const int cuarto = twips(std::max(fgrPromociones->width(), 800)) / 4;
    // Id gets no width but stays in the grid, since a touch reads the promotion's id from that
    // column by name.
    fgrPromociones->colsWidth({{QStringLiteral("Id"), 0},
                               {QStringLiteral("Promocion"), cuarto},
                               {QStringLiteral("Condicion"), cuarto}});
    Recordset rs = DAO_Comandas().getListaPromocionesRs();
    fgrPromociones->CargarTabla(rs);
}

void frmPromociones::fgrPromociones_SelectRow()
{
    const int fila = fgrPromociones->row();
    // A row whose Id is not a number, such as an empty one, names no promotion and the touch ends
    // here.
    const auto id = TextoNumerico::aNumero(fgrPromociones->TextMatrix(fila, QStringLiteral("Id")));
    if (!id) {
        return;
    }
    // The grid counts its hidden leading column among the columns under the mouse.
    const QString celda = fgrPromociones->TextMatrix(fila, fgrPromociones->MouseCol() - 1);
    if (celda.endsWith(QStringLiteral("(a)"))) {
        // Has to precede the editor, which is given no id in any other way. It goes back to 0 once
        // the editor closes, so this promotion does not stay selected.
        dlgPromocion::idPromocion = qint32(*id);
        if (abrirEditor()) {
            abrirEditor()();
        } else {
            dlgPromocion editor(this);
            editor.exec();
        }
        dlgPromocion::idPromocion = 0;
        // Runs whether the editor was accepted or cancelled, as its result is not looked at.
        CargarPromociones();
    } else if (celda.endsWith(QStringLiteral("(x)"))) {
        if (!ModuleMsg::Pregunta(
                QStringLiteral("¿Esta seguro que desea eliminar esta promoción?"))) {
            return;
        }
        // The result is held until the grid has been reloaded, so the success message appears over
        // a list that no longer shows the promotion.
        const bool eliminada = DAO_Comandas().deletePromocion(qint32(*id));
        CargarPromociones();
        // A failed deletion has already been reported; it must not be announced as done.
        if (eliminada) {
            ModuleMsg::MensajeInformacion(QStringLiteral("Registro eliminado con exito"));
        }
    }
}

void frmPromociones::cmdNuevo_Click()
{
    // With 0 no existing promotion is selected, which is how the editor is opened for a new one.
    dlgPromocion::idPromocion = 0;
    if (abrirEditor()) {
        abrirEditor()();
    } else {
        dlgPromocion editor(this);
        editor.exec();
    }
    CargarPromociones();
}
