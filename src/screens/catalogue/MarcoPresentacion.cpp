/*
 * Shows the presentations of an item in a grid and adds to them through an entry panel. The grid
 * holds the lines: mostrar writes them, guardarPresentacion adds one and lineas reads them back.
 * Opening the panel resets InsumoPresentacion, picking a search result fills it, and saving takes
 * the code from it. The unit stored with a line comes from a combo box outside this frame, read at
 * the moment of saving.
 */
#include "MarcoPresentacion.h"

#include "ControlesFicha.h"

#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"
#include "stock/DAO_Inventar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

// Keeps the pointer to the unit box without owning it. The box must not be null and must outlive
// this frame, because it is read each time the panel opens or saves.
MarcoPresentacion::MarcoPresentacion(const QComboBox *unidadMedida, QWidget *padre)
    : QGroupBox(QStringLiteral("Presentación"), padre), cboUnidadMedidida(unidadMedida)
{
    setObjectName(QStringLiteral("frmPresentacion"));
    auto *l = new QGridLayout(this);
    msgPresentacion =
        ControlesFicha::grilla(QStringLiteral("msgPresentacion"),
                               {QStringLiteral("Codigo"), QStringLiteral("Presentacion"),
                                QStringLiteral("Cantidad"), QStringLiteral("Medida")},
                               this);
    const int anchos[] = {900, 3500, 1000, 1700};
    // One width for each of the four titles.
    for (int c = 0; c < 4; ++c) {
        msgPresentacion->setColumnWidth(c, modTabla::aPixeles(anchos[c]));
    }
    // The name column takes whatever room the others leave, so its own width above no longer
    // decides its size.
    msgPresentacion->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cmdAddPresentacion =
        ControlesFicha::boton(QStringLiteral("cmdAddPresentacion"), BtnGeneral::Nuevo,
                              QStringLiteral("Agregar uno"), this);
    l->addWidget(msgPresentacion, 0, 0);
    l->addWidget(cmdAddPresentacion, 1, 0, Qt::AlignLeft);
    cpxPresentacion = ControlesFicha::panel(QStringLiteral("cpxPresentacion"),
                                            QStringLiteral("Presentaciones"), this);
    // ControlesFicha::panel installs a QGridLayout, which makes this cast valid.
    auto *p = static_cast<QGridLayout *>(cpxPresentacion->layout());
    txtPresentacion = ControlesFicha::buscador(
        QStringLiteral("txtPresentacion"), QStringLiteral("Nombre presentación"), cpxPresentacion);
    txtCantidadPresentacion = ControlesFicha::caja(QStringLiteral("txtCantidadPresentacion"), 3,
                                                   QStringLiteral("Cantidad"), cpxPresentacion);
    lblMedidaPresentacion = ControlesFicha::etiqueta(QString(), cpxPresentacion);
    lblMedidaPresentacion->setObjectName(QStringLiteral("lblMedidaPresentacion"));
    cmdOkPresentacion =
        ControlesFicha::boton(QStringLiteral("cmdOkPresentacion"), BtnGeneral::Guardar,
                              QStringLiteral("Guardar"), cpxPresentacion);
    cmdCerrar = ControlesFicha::boton(QStringLiteral("cmdCerrar"), BtnGeneral::Cerrar,
                                      QStringLiteral("Salir"), cpxPresentacion);
    // The fields are laid out before the size hint is read for the panel's height, so that it
    // counts them all.
    p->addWidget(txtPresentacion, 0, 0, 1, 2);
    p->addWidget(ControlesFicha::etiqueta(
                     QStringLiteral("Cantidad del insumo en esta presentación"), cpxPresentacion),
                 1, 0, 1, 2);
    p->addWidget(txtCantidadPresentacion, 2, 0);
    p->addWidget(lblMedidaPresentacion, 2, 1);
    p->addWidget(cmdOkPresentacion, 3, 0);
    p->addWidget(cmdCerrar, 3, 1);
    l->addWidget(cpxPresentacion, 2, 0);
    // An open entry panel is as tall as its header and its fields.
    cpxPresentacion->setSizeHeight(modTabla::aTwips(p->sizeHint().height() + 24));

    connect(cmdAddPresentacion, &BtnGeneral::Click, this, &MarcoPresentacion::agregarPresentacion);
    connect(txtPresentacion, &TextSearch::SelectOption, this,
            &MarcoPresentacion::elegirPresentacion);
    connect(cmdOkPresentacion, &BtnGeneral::Click, this, &MarcoPresentacion::guardarPresentacion);
    connect(cmdCerrar, &BtnGeneral::Click, this, [this] { cpxPresentacion->setVisible(false); });
}

// On an empty grid this gives a row without cells, which guardarPresentacion fills instead of
// appending another.
void MarcoPresentacion::nuevo()
{
    msgPresentacion->setRowCount(1);
}

// Sets the row count first, because ponerCelda needs the rows to exist. An empty list leaves the
// grid with no rows.
void MarcoPresentacion::mostrar(const QList<FichaItem::LineaPresentacion> &lineas)
{
    msgPresentacion->setRowCount(int(lineas.size()));
    for (int i = 0; i < lineas.size(); ++i) {
        const auto &p = lineas.at(i);
        ControlesFicha::ponerCelda(msgPresentacion, i, QStringLiteral("Codigo"), p.Codigo);
        ControlesFicha::ponerCelda(msgPresentacion, i, QStringLiteral("Presentacion"), p.Nombre);
        ControlesFicha::ponerCelda(msgPresentacion, i, QStringLiteral("Cantidad"), p.Cantidad);
        ControlesFicha::ponerCelda(msgPresentacion, i, QStringLiteral("Medida"), p.Medida);
    }
}

// A row still blank is returned too, with four empty strings. The values are passed by position,
// so their order must match the fields of the line.
QList<FichaItem::LineaPresentacion> MarcoPresentacion::lineas() const
{
    QList<FichaItem::LineaPresentacion> lineas;
    for (int r = 0; r < msgPresentacion->rowCount(); ++r) {
        lineas << FichaItem::LineaPresentacion{
            ControlesFicha::celda(msgPresentacion, r, QStringLiteral("Codigo")),
            ControlesFicha::celda(msgPresentacion, r, QStringLiteral("Presentacion")),
            ControlesFicha::celda(msgPresentacion, r, QStringLiteral("Cantidad")),
            ControlesFicha::celda(msgPresentacion, r, QStringLiteral("Medida"))};
    }
    return lineas;
}

// Opens the panel without touching the grid; a row is written only on saving, so closing the panel
// leaves nothing to undo.
void MarcoPresentacion::agregarPresentacion()
{
    txtPresentacion->Text(QString());
    txtCantidadPresentacion->Text(QStringLiteral("0"));
    // Without this reset, a name typed without picking a result would be stored with the code of
    // the previous choice.
    InsumoPresentacion = FichaInsumo();
    lblMedidaPresentacion->setText(cboUnidadMedidida->currentText());
    cpxPresentacion->setVisible(true);
    emit cambioTamano();
    txtPresentacion->setFocus();
}

// The search row carries the code in column 0 and the name in column 1; the code loads the full
// item, whose own code is stored on saving.
void MarcoPresentacion::elegirPresentacion(QStringList &fila)
{
    txtPresentacion->Text(fila.value(1));
    InsumoPresentacion = DAO_Inventar().cargarInsumo(fila.value(0), false);
    lblMedidaPresentacion->setText(InsumoPresentacion.Medida);
    txtCantidadPresentacion->setFocus();
}

// Writes into the last row if its name is empty, and otherwise into a new one. For a new item with
// one blank row, ultima is 0 and row 0 is filled. With two filled rows, ultima is 1, the count
// becomes 3 and row 2 is used. In an empty grid ultima is -1, the count becomes 1 and row 0 is
// used.
void MarcoPresentacion::guardarPresentacion()
{
    int ultima = msgPresentacion->rowCount() - 1;
    if (ultima < 0 ||
        !ControlesFicha::celda(msgPresentacion, ultima, QStringLiteral("Presentacion")).isEmpty()) {
        msgPresentacion->setRowCount(ultima + 2);
        ++ultima;
    }
    ControlesFicha::ponerCelda(msgPresentacion, ultima, QStringLiteral("Codigo"),
                               InsumoPresentacion.Codigo);
    ControlesFicha::ponerCelda(msgPresentacion, ultima, QStringLiteral("Presentacion"),
                               txtPresentacion->Text().toUpper());
    ControlesFicha::ponerCelda(msgPresentacion, ultima, QStringLiteral("Cantidad"),
                               txtCantidadPresentacion->Text());
    // The unit is the item's own as selected now, so a change made while the panel was open is the
    // one stored.
    ControlesFicha::ponerCelda(msgPresentacion, ultima, QStringLiteral("Medida"),
                               cboUnidadMedidida->currentText());
    cpxPresentacion->setVisible(false);
    // Sent after the panel is hidden, so that a listener measuring the frame finds it closed.
    emit cambioTamano();
}
