/*
 * Shows the side dishes in a grid and edits them one at a time through an entry panel. The grid
 * itself holds the lines: they are written into its cells on loading or saving and read back from
 * there, with no separate list to keep in step. Adding appends a blank row and makes it current,
 * editing makes the clicked row current, and saving writes to the current row. InsumoAdicional
 * carries the item being entered between those steps. After a load, a save or a deletion the group
 * choices and the order list are rebuilt from the rows.
 */
#include "MarcoAdicionales.h"

#include "ControlesFicha.h"

#include "catalogue/RegistroItem.h"
#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"
#include "stock/DAO_Inventar.h"

#include "data/ModuleMsg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kTituloDatos = QStringLiteral("Datos de Registro");
// Twips: the narrowest the group columns are, whatever names they hold.
constexpr int kAnchoGrupo = 1500;
constexpr int kAnchoOrden = 1500;
// Position of "Grupo" in the title list of the constructor: Index 0, Nombre Insumo 1, Cnt 2,
// Unidad 3, Grupo 4. It must follow if a column is put before it.
constexpr int kColumnaGrupo = 4;

} // namespace

// Builds the grid, the order list beside it and the hidden entry panel below both, then connects
// the signals. Children are owned through their Qt parents, so there is no destructor work.
MarcoAdicionales::MarcoAdicionales(QWidget *padre) : QGroupBox(QStringLiteral("Adicionales"), padre)
{
    setObjectName(QStringLiteral("frmAdicionales"));
    auto *l = new QGridLayout(this);
    msgAdicionales = ControlesFicha::grilla(
        QStringLiteral("msgAdicionales"),
        {QStringLiteral("Index"), QStringLiteral("Nombre Insumo"), QStringLiteral("Cnt"),
         QStringLiteral("Unidad"), QStringLiteral("Grupo"), QStringLiteral("Editar"),
         QStringLiteral("Eliminar"), QStringLiteral("Orden")},
        this);
    // Somewhat wider than the old twips, so that codes, groups and titles show whole.
    const int anchos[] = {1300, 1800, 550, 1100, kAnchoGrupo, 800, 900, 0};
    // One width for each of the eight titles above; a new column needs a new width and a higher
    // limit here.
    for (int c = 0; c < 8; ++c) {
        msgAdicionales->setColumnWidth(c, modTabla::aPixeles(anchos[c]));
    }
    msgAdicionales->setColumnHidden(7, true);
    msgListaOrden = new QTableWidget(0, 2, this);
    msgListaOrden->setObjectName(QStringLiteral("msgListaOrden"));
    msgListaOrden->horizontalHeader()->setVisible(false);
    msgListaOrden->verticalHeader()->setVisible(false);
    msgListaOrden->setColumnWidth(0, modTabla::aPixeles(kAnchoOrden));
    msgListaOrden->setColumnWidth(1, modTabla::aPixeles(300));
    msgListaOrden->verticalHeader()->setMinimumSectionSize(modTabla::aPixeles(300));
    msgListaOrden->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A starting width only: 1800 is the two columns together, 1500 + 300, plus 8 pixels.
    // LlenarOrdenGrupos replaces it with one measured from the real columns.
    msgListaOrden->setFixedWidth(modTabla::aPixeles(1800) + 8);
    cmdAddAdicional = ControlesFicha::boton(QStringLiteral("cmdAddAdicional"), BtnGeneral::Nuevo,
                                            QStringLiteral("Agregar uno"), this);
    auto *orden = new QVBoxLayout;
    orden->addWidget(ControlesFicha::etiqueta(QStringLiteral("Orden Acompañamientos"), this));
    orden->addWidget(msgListaOrden);
    l->addWidget(msgAdicionales, 0, 0);
    l->addLayout(orden, 0, 1);
    l->addWidget(cmdAddAdicional, 1, 0, Qt::AlignLeft);
    cpxDatoAcompanamiento = ControlesFicha::panel(QStringLiteral("cpxDatoAcompanamiento"),
                                                  QStringLiteral("Dato Acompanamiento"), this);
    // The cast holds because ControlesFicha::panel installs a QGridLayout on the panel.
    auto *p = static_cast<QGridLayout *>(cpxDatoAcompanamiento->layout());
    txtAdicional = ControlesFicha::buscador(QStringLiteral("txtAdicional"),
                                            QStringLiteral("Nombre"), cpxDatoAcompanamiento);
    txtCantidadAdicional = ControlesFicha::caja(QStringLiteral("txtCantidadAdicional"), 3,
                                                QStringLiteral("Cantidad"), cpxDatoAcompanamiento);
    LabelMedida = ControlesFicha::etiqueta(QStringLiteral("Medida"), cpxDatoAcompanamiento);
    LabelMedida->setObjectName(QStringLiteral("LabelMedida_0"));
    // It has to be editable: new group names are typed here, and the next line uses lineEdit(),
    // which is null on a fixed list.
    cmbGrupo = ControlesFicha::combo(QStringLiteral("cmbGrupo"), true, cpxDatoAcompanamiento);
    cmbGrupo->lineEdit()->setPlaceholderText(QStringLiteral("Nombre Grupo"));
    cmdGuardarAdicional =
        ControlesFicha::boton(QStringLiteral("cmdGuardarAdicional"), BtnGeneral::Guardar,
                              QStringLiteral("Guardar"), cpxDatoAcompanamiento);
    cmdCerrarAdicional =
        ControlesFicha::boton(QStringLiteral("cmdCerrarAdicional"), BtnGeneral::Cerrar,
                              QStringLiteral("Salir"), cpxDatoAcompanamiento);
    // All the fields go into the layout before its size hint is read for the panel's height; one
    // added after that would not be counted.
    p->addWidget(txtAdicional, 0, 0, 1, 2);
    p->addWidget(txtCantidadAdicional, 1, 0);
    p->addWidget(LabelMedida, 1, 1);
    p->addWidget(cmbGrupo, 2, 0, 1, 2);
    p->addWidget(cmdGuardarAdicional, 3, 0);
    p->addWidget(cmdCerrarAdicional, 3, 1);
    l->addWidget(cpxDatoAcompanamiento, 2, 0, 1, 2);
    // An open entry panel is as tall as its header and its fields.
    cpxDatoAcompanamiento->setSizeHeight(modTabla::aTwips(p->sizeHint().height() + 24));

    connect(cmdAddAdicional, &BtnGeneral::Click, this, &MarcoAdicionales::agregarAdicional);
    connect(txtAdicional, &TextSearch::SelectOption, this, &MarcoAdicionales::elegirAdicional);
    connect(cmdGuardarAdicional, &BtnGeneral::Click, this, &MarcoAdicionales::guardarAdicional);
    connect(cmdCerrarAdicional, &BtnGeneral::Click, this, &MarcoAdicionales::cerrarAdicional);
    connect(msgAdicionales, &QTableWidget::cellClicked, this, &MarcoAdicionales::clicAdicionales);
}

// The row count comes first because ponerCelda fills cells only in rows that exist. The groups are
// rebuilt last, since both lists are read from the rows just written.
void MarcoAdicionales::cargar(const QList<FichaItem::LineaAdicional> &lineas)
{
    msgAdicionales->setRowCount(int(lineas.size()));
    for (int i = 0; i < lineas.size(); ++i) {
        ponerFilaAdicional(i, lineas.at(i));
    }
    cpxDatoAcompanamiento->setVisible(false);
    LlenarGrupos();
    LlenarOrdenGrupos();
}

// Drops the rows only; the group box and the order list change when their own methods run.
void MarcoAdicionales::vaciar()
{
    msgAdicionales->setRowCount(0);
}

// Reads the names from top to bottom as LlenarOrdenGrupos laid them out, leaving out the "+"
// column. A missing cell gives an empty entry, so entry i still stands for row i.
QStringList MarcoAdicionales::ordenGrupos() const
{
    QStringList orden;
    for (int r = 0; r < msgListaOrden->rowCount(); ++r) {
        orden << (msgListaOrden->item(r, 0) ? msgListaOrden->item(r, 0)->text() : QString());
    }
    return orden;
}

// Overwrites a row that must already exist, for loading and saving alike. The icons are set again
// each time, so a row appended by guardarAdicional gets them too.
void MarcoAdicionales::ponerFilaAdicional(int fila, const FichaItem::LineaAdicional &l)
{
    ControlesFicha::ponerCelda(msgAdicionales, fila, QStringLiteral("Index"), l.Codigo);
    ControlesFicha::ponerCelda(msgAdicionales, fila, QStringLiteral("Nombre Insumo"), l.Nombre);
    ControlesFicha::ponerCelda(msgAdicionales, fila, QStringLiteral("Cnt"), l.Cantidad);
    ControlesFicha::ponerCelda(msgAdicionales, fila, QStringLiteral("Unidad"), l.Unidad);
    ControlesFicha::ponerCelda(msgAdicionales, fila, QStringLiteral("Grupo"), l.Grupo);
    ControlesFicha::ponerIconos(msgAdicionales, fila);
}

// Returns every row, including one just added and not yet saved, whose fields are all empty. The
// values go into the line by position, so their order must match its fields.
QList<FichaItem::LineaAdicional> MarcoAdicionales::filasAdicionales() const
{
    QList<FichaItem::LineaAdicional> filas;
    for (int r = 0; r < msgAdicionales->rowCount(); ++r) {
        filas << FichaItem::LineaAdicional{
            ControlesFicha::celda(msgAdicionales, r, QStringLiteral("Index")),
            ControlesFicha::celda(msgAdicionales, r, QStringLiteral("Nombre Insumo")),
            ControlesFicha::celda(msgAdicionales, r, QStringLiteral("Cnt")),
            ControlesFicha::celda(msgAdicionales, r, QStringLiteral("Unidad")),
            ControlesFicha::celda(msgAdicionales, r, QStringLiteral("Grupo"))};
    }
    return filas;
}

// Appends the blank row before anything is typed and makes it current, which is how
// guardarAdicional knows where to write. With three rows, r is 3, the count becomes 4 and row 3 is
// the target. If the entry is given up, cerrarAdicional takes the row away again.
void MarcoAdicionales::agregarAdicional()
{
    txtAdicional->Text(QString());
    txtCantidadAdicional->Text(QString());
    // Forgets the previous item, so that saving is refused until one is picked.
    InsumoAdicional = FichaInsumo();
    cpxDatoAcompanamiento->setVisible(true);
    const int r = msgAdicionales->rowCount();
    msgAdicionales->setRowCount(r + 1);
    ControlesFicha::ponerIconos(msgAdicionales, r);
    msgAdicionales->setCurrentCell(r, 0);
    emit cambioTamano();
    txtAdicional->setFocus();
}

void MarcoAdicionales::elegirAdicional(QStringList &fila)
{
    // The first column of the picked row is the code the item is loaded by; value() gives an empty
    // string if the row has no columns.
    InsumoAdicional = DAO_Inventar().cargarInsumo(fila.value(0), false);
    txtAdicional->Text(InsumoAdicional.Nombre + QStringLiteral("   "));
    LabelMedida->setText(InsumoAdicional.Medida.isEmpty() ? QStringLiteral("Unidad")
                                                          : InsumoAdicional.Medida);
    txtCantidadAdicional->setFocus();
}

// Checks the item, the quantity and the group in that order. The first one that fails shows its
// message, puts the focus on its box and returns, leaving the panel open and the grid untouched.
void MarcoAdicionales::guardarAdicional()
{
    // Refused only if code and name are both empty. An edited row passes without a new search,
    // because clicAdicionales copies both from the grid.
    if (InsumoAdicional.Codigo.isEmpty() && InsumoAdicional.Nombre.isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar un insumo"), kTituloDatos);
        txtAdicional->setFocus();
        return;
    }
    if (!RegistroItem::esNumero(txtCantidadAdicional->Text())) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar una cantidad valida"),
                                 kTituloDatos);
        txtCantidadAdicional->setFocus();
        return;
    }
    // A blank group would be left out of both group lists. The name is stored trimmed and in
    // capitals, so " salsas " and "Salsas" both become "SALSAS" and fall into one group.
    if (cmbGrupo->currentText().trimmed().isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar un grupo"), kTituloDatos);
        cmbGrupo->setFocus();
        return;
    }
    int fila = msgAdicionales->currentRow();
    // No row is current, so one is appended: with two rows, fila becomes 2 and the count 3.
    if (fila < 0) {
        fila = msgAdicionales->rowCount();
        msgAdicionales->setRowCount(fila + 1);
    }
    // The name is stored without the blanks the search box puts after it.
    ponerFilaAdicional(fila, {InsumoAdicional.Codigo, txtAdicional->Text().trimmed(),
                              txtCantidadAdicional->Text(), LabelMedida->text(),
                              cmbGrupo->currentText().trimmed().toUpper()});
    cpxDatoAcompanamiento->setVisible(false);
    LlenarGrupos();
    LlenarOrdenGrupos();
    emit cambioTamano();
}

// Leaves the panel without saving. A last row with no code is the blank one agregarAdicional
// appended, and it is removed; after an edit the last row has its code and stays. In an empty grid
// ultima is -1 and nothing is read.
void MarcoAdicionales::cerrarAdicional()
{
    cpxDatoAcompanamiento->setVisible(false);
    const int ultima = msgAdicionales->rowCount() - 1;
    if (ultima >= 0 &&
        ControlesFicha::celda(msgAdicionales, ultima, QStringLiteral("Index")).isEmpty()) {
        msgAdicionales->removeRow(ultima);
    }
    emit cambioTamano();
}

// Tells the action from the column's title rather than its number, so the icons keep working if
// columns move. Clicks on other columns do nothing here.
void MarcoAdicionales::clicAdicionales(int fila, int col)
{
    const QString titulo = modTabla::TextoEncabezado(col, msgAdicionales);
    if (titulo == QLatin1String("Editar")) {
        // The item is rebuilt from the cells, not loaded again, so only its code, name and unit
        // are set.
        InsumoAdicional = FichaInsumo();
        InsumoAdicional.Codigo =
            ControlesFicha::celda(msgAdicionales, fila, QStringLiteral("Index"));
        InsumoAdicional.Nombre =
            ControlesFicha::celda(msgAdicionales, fila, QStringLiteral("Nombre Insumo"));
        InsumoAdicional.Medida =
            ControlesFicha::celda(msgAdicionales, fila, QStringLiteral("Unidad"));
        txtAdicional->Text(InsumoAdicional.Nombre);
        txtCantidadAdicional->Text(
            ControlesFicha::celda(msgAdicionales, fila, QStringLiteral("Cnt")));
        LabelMedida->setText(InsumoAdicional.Medida);
        // Makes the clicked row the one guardarAdicional will overwrite.
        msgAdicionales->setCurrentCell(fila, 0);
        cpxDatoAcompanamiento->setVisible(true);
        emit cambioTamano();
        txtAdicional->setFocus();
    } else if (titulo == QLatin1String("Eliminar")) {
        if (ModuleMsg::Pregunta(QStringLiteral("Esta seguro que desea eliminar este elemento"),
                                kTituloDatos)) {
            msgAdicionales->removeRow(fila);
            // The order list follows the rows that are left, so that it never names a group
            // that no longer has a side dish.
            LlenarGrupos();
            LlenarOrdenGrupos();
        }
    }
}

// Offers the groups already in use, leaving out rows without one, such as a row still being
// entered.
void MarcoAdicionales::LlenarGrupos()
{
    const QList<FichaItem::LineaAdicional> filas = filasAdicionales();
    QList<FichaItem::LineaAdicional> guardadas;
    for (const auto &f : filas) {
        if (!f.Grupo.isEmpty()) {
            guardadas << f;
        }
    }
    cmbGrupo->clear();
    cmbGrupo->addItems(RegistroItem::Grupos(guardadas));
    // Filling an empty combo box selects its first entry. With fewer than two rows that text is
    // cleared: a single "SALSAS" row leaves the name in the list but the box blank, so the
    // placeholder shows.
    if (filas.size() < 2) {
        cmbGrupo->setCurrentText(QString());
    }
}

// Rebuilds the order list from the grid's rows; ordenGrupos later reads the result. Rows without a
// group are skipped, so no unnamed entry appears.
void MarcoAdicionales::LlenarOrdenGrupos()
{
    QList<FichaItem::LineaAdicional> guardadas;
    for (const auto &f : filasAdicionales()) {
        if (!f.Grupo.isEmpty()) {
            guardadas << f;
        }
    }
    const QStringList orden = RegistroItem::OrdenGrupos(guardadas);
    msgListaOrden->setRowCount(int(orden.size()));
    for (int i = 0; i < orden.size(); ++i) {
        msgListaOrden->setItem(i, 0, new QTableWidgetItem(orden.at(i)));
        msgListaOrden->setItem(i, 1, new QTableWidgetItem(QStringLiteral("+")));
    }
    // A group's name shows whole in both lists ("ACOMPAÑAMIENTO" is wider than the old twips),
    // and the order list is as wide as its columns.
    modTabla::AnchoSegunTextos(msgAdicionales, kColumnaGrupo, modTabla::aPixeles(kAnchoGrupo));
    modTabla::AnchoSegunTextos(msgListaOrden, 0, modTabla::aPixeles(kAnchoOrden));
    // Must come after the column is fitted, as it reads the new width. With columns of 120 and 20
    // pixels and a frame of 1, the list is 120 + 20 + 2 + 4 = 146 wide.
    msgListaOrden->setFixedWidth(msgListaOrden->columnWidth(0) + msgListaOrden->columnWidth(1) +
                                 2 * msgListaOrden->frameWidth() + 4);
}
