/*
 * Shows the inventory switches and counters on the left and, on the right, either the names of the
 * inventory lists or the supplies with the list each belongs to. cargar and leer exchange the
 * switches, counters and names with a DatosOpcionesInventario, which the caller stores. The
 * supplies work differently: Command2_Click loads them, and choosing a list for one writes it
 * immediately through OpcionesInventario. m_listas keeps the names as loaded, and both the supply
 * grid and its combo box take their texts from them.
 */
#include "PaginaInventarios.h"

#include "DisenoConfiguracion.h"

#include "screens/printing/ControlesAjustes.h"

#include "controls/FiltroTeclaNumero.h"
#include "controls/modTabla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;
// The choice for a supply in no list; its number is 0, while the named lists count from 1.
const QString kNinguno = QStringLiteral("Ninguno");

// Common settings of both grids: whole rows are selected, and the cells cannot be typed into,
// since editing goes through a separate widget laid over them.
QTableWidget *grilla(const QString &nombre, QWidget *padre)
{
    auto *t = new QTableWidget(padre);
    t->setObjectName(nombre);
    t->setFont(C::fuente(11));
    t->horizontalHeader()->setFont(C::fuente(10, true));
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(44);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

} // namespace

PaginaInventarios::PaginaInventarios(QWidget *parent) : QWidget(parent)
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(12, 8, 12, 8);
    l->setSpacing(16);
    l->addWidget(construirInterruptores(), 1);
    l->addWidget(construirListas(), 1);
}

QWidget *PaginaInventarios::construirInterruptores()
{
    auto *p = new QWidget(this);
    const auto casilla = [p](const char *nombre, const char *texto) {
        QCheckBox *c = C::casilla(QString::fromUtf8(nombre), QString::fromUtf8(texto), p);
        // The spacing is appended to the style the box already has; setting it alone would discard
        // that style.
        c->setStyleSheet(c->styleSheet() + QStringLiteral(" QCheckBox { spacing: 8px; }"));
        return c;
    };
    chkRegistroCompletoInventario =
        casilla("chkRegistroCompletoInventario",
                "Guardar todo el inventario asi no este registrado por el usuario");
    chkManejoInventarioPresentaciones =
        casilla("chkManejoInventarioPresentaciones", "Manejo de Inventario sin presentaciones");
    chkManejoInventarioPresentaciones->setToolTip(
        QStringLiteral("Hace que en el momento de registrar un insumo se pueda hacer sin "
                       "especificar la presentacion"));
    chkNoComandaInventarioNegativo =
        casilla("chkNoComandaInventarioNegativo", "No permitir comandar con inventario negativo");
    chkCierreSaldoNegativo =
        casilla("chkCierreSaldoNegativo", "No permitir cerrar con saldo negativo");

    QGroupBox *Frame9 = C::marco(QString(), p);
    Frame9->setObjectName(QStringLiteral("Frame9"));
    txtNumeroRemision = C::caja(QStringLiteral("txtNumeroRemision"), Frame9);
    txtNumeroRemision->setMaximumWidth(180);
    FiltroTeclaNumero::instalar(txtNumeroRemision);
    txtNumeroRecibo = C::caja(QStringLiteral("txtNumeroRecibo"), Frame9);
    txtNumeroRecibo->setMaximumWidth(180);
    auto *titulo = C::etiqueta(QStringLiteral("Consecutivos de Control Para Movimientos de "
                                              "Remision o Recibo de Insumos o Productos"),
                               Frame9);
    titulo->setWordWrap(true);
    auto *contadores = new QGridLayout(Frame9);
    // The title spans both columns, and the two counters stand side by side in the row below.
    contadores->addWidget(titulo, 0, 0, 1, 2);
    DisenoConfiguracion::campo(contadores, 1, 0, QStringLiteral("Numero de Remision"),
                               txtNumeroRemision);
    DisenoConfiguracion::campo(contadores, 1, 1, QStringLiteral("Numero de Recibo "),
                               txtNumeroRecibo);

    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    for (QCheckBox *c : {chkRegistroCompletoInventario, chkManejoInventarioPresentaciones,
                         chkNoComandaInventarioNegativo, chkCierreSaldoNegativo}) {
        l->addWidget(c);
    }
    l->addWidget(Frame9);
    l->addStretch(1);
    return p;
}

// The names and the supplies share one place in the layout. FlexInsumos starts hidden, and
// Command2_Click hides Frame1 before showing it.
QWidget *PaginaInventarios::construirListas()
{
    auto *p = new QWidget(this);
    Frame1 = C::marco(QStringLiteral("Nombre de cada Inventario"), p);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    msgTipoInv = grilla(QStringLiteral("msgTipoInv"), Frame1);
    msgTipoInv->setColumnCount(2);
    msgTipoInv->setRowCount(OpcionesInventario::kListas);
    msgTipoInv->setHorizontalHeaderLabels(
        {QStringLiteral("#"), QStringLiteral("Nombre lista inventario")});
    msgTipoInv->setColumnWidth(0, 60);
    // Every cell gets its item once, here. cargar, leer and the Enter handler use item(i, 1)
    // without testing for null, so this must run before them and no item may be removed.
    for (int i = 0; i < OpcionesInventario::kListas; ++i) {
        auto *numero = new QTableWidgetItem(QString::number(i + 1));
        numero->setTextAlignment(Qt::AlignCenter);
        msgTipoInv->setItem(i, 0, numero);
        msgTipoInv->setItem(i, 1, new QTableWidgetItem);
    }
    // As a child of the viewport, the box uses the coordinates of the cells and is clipped with
    // them.
    TxtInventario = new QLineEdit(msgTipoInv->viewport());
    TxtInventario->setObjectName(QStringLiteral("TxtInventario"));
    TxtInventario->setFont(C::fuente(11));
    TxtInventario->hide();
    auto *marco = new QVBoxLayout(Frame1);
    marco->addWidget(msgTipoInv);

    FlexInsumos = grilla(QStringLiteral("FlexInsumos"), p);
    FlexInsumos->setColumnCount(3);
    // The third column has no title and carries the supply's code, which CmboInv_Click reads back
    // to know what to store.
    FlexInsumos->setHorizontalHeaderLabels(
        {QStringLiteral("Insumo"), QStringLiteral("Tipo Inventario"), QString()});
    FlexInsumos->setColumnWidth(0, 240);
    FlexInsumos->setColumnWidth(1, 170);
    FlexInsumos->hide();
    CmboInv = C::lista(QStringLiteral("CmboInv"), FlexInsumos->viewport());
    CmboInv->hide();

    Command2 = new QPushButton(QStringLiteral("Edicion Individual"), p);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(C::fuente(11));
    Command2->setMinimumHeight(C::kAlto);

    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Frame1, 1);
    l->addWidget(FlexInsumos, 1);
    l->addWidget(Command2);

    connect(msgTipoInv, &QTableWidget::cellClicked, this,
            [this](int fila) { msgTipoInv_Click(fila); });
    // Only Enter brings the typed name into the grid, into the row of the last click. leer reads
    // the grid, so a name left unconfirmed is not saved.
    connect(TxtInventario, &QLineEdit::returnPressed, this, [this] {
        if (m_filaNombre >= 0) {
            msgTipoInv->item(m_filaNombre, 1)->setText(TxtInventario->text());
        }
        TxtInventario->hide();
    });
    connect(Command2, &QPushButton::clicked, this, &PaginaInventarios::Command2_Click);
    connect(FlexInsumos, &QTableWidget::cellClicked, this,
            [this](int fila) { FlexInsumos_Click(fila); });
    // The combo box would not follow its row when the list scrolls, so it is hidden instead of
    // standing over another supply.
    connect(FlexInsumos->verticalScrollBar(), &QScrollBar::valueChanged, CmboInv, &QWidget::hide);
    // activated is sent only for a choice by the user. The index changes made in cargar and
    // FlexInsumos_Click therefore store nothing, while picking the entry already shown does store
    // it again.
    connect(CmboInv, &QComboBox::activated, this, &PaginaInventarios::CmboInv_Click);
    return p;
}

void PaginaInventarios::cargar(const DatosOpcionesInventario &d)
{
    TxtInventario->hide();
    for (int i = 0; i < OpcionesInventario::kListas; ++i) {
        // Row i shows list i + 1; a number without a stored name gives an empty cell.
        msgTipoInv->item(i, 1)->setText(d.listas.value(i + 1));
    }
    // The names and the combo box are emptied first, so that loading again does not double the
    // entries.
    m_listas.clear();
    CmboInv->clear();
    for (auto it = d.listas.cbegin(); it != d.listas.cend(); ++it) {
        m_listas.append({it.key(), it.value()});
        // The list's number goes along as item data, so the choice does not depend on the entry's
        // position or on its name being unique.
        CmboInv->addItem(it.value(), it.key());
    }
    CmboInv->addItem(kNinguno, 0);
    chkRegistroCompletoInventario->setChecked(d.registroCompleto);
    chkManejoInventarioPresentaciones->setChecked(d.sinPresentaciones);
    chkNoComandaInventarioNegativo->setChecked(d.noComandaNegativo);
    chkCierreSaldoNegativo->setChecked(d.cierreSaldoNegativo);
    txtNumeroRemision->setText(d.numeroRemision);
    txtNumeroRecibo->setText(d.numeroRecibo);
}

void PaginaInventarios::leer(DatosOpcionesInventario &d) const
{
    // Rebuilt from the grid, leaving out empty names without renumbering the rest: "A", "" and "B"
    // in the first three rows give lists 1 and 3. Clearing a name thus removes that list from the
    // data.
    d.listas.clear();
    for (int i = 0; i < OpcionesInventario::kListas; ++i) {
        const QString nombre = msgTipoInv->item(i, 1)->text();
        if (!nombre.isEmpty()) {
            d.listas.insert(i + 1, nombre);
        }
    }
    d.registroCompleto = chkRegistroCompletoInventario->isChecked();
    d.sinPresentaciones = chkManejoInventarioPresentaciones->isChecked();
    d.noComandaNegativo = chkNoComandaInventarioNegativo->isChecked();
    d.cierreSaldoNegativo = chkCierreSaldoNegativo->isChecked();
    d.numeroRemision = txtNumeroRemision->text();
    d.numeroRecibo = txtNumeroRecibo->text();
}

void PaginaInventarios::msgTipoInv_Click(int fila)
{
    if (fila < 0) {
        return;
    }
    // Remembered for the Enter handler, which runs later and has no row of its own.
    m_filaNombre = fila;
    modTabla::EditarCeldaTexto(msgTipoInv, TxtInventario, fila + 1, 1);
}

void PaginaInventarios::Command2_Click()
{
    // The names are only hidden, so leer still finds them in the grid.
    Frame1->hide();
    CargarInsumosTipoInventario();
}

// Gives the text for a supply's list number. A number without a loaded name still shows something:
// 0 gives "Ninguno", and 7 would give "Inventario 7". Names edited since cargar are not used here,
// which keeps these texts equal to those in the combo box.
QString PaginaInventarios::nombreLista(int numero) const
{
    for (const auto &l : m_listas) {
        if (l.first == numero) {
            return l.second;
        }
    }
    return numero == 0 ? kNinguno : QStringLiteral("Inventario %1").arg(numero);
}

void PaginaInventarios::CargarInsumosTipoInventario()
{
    // The combo box may still stand over a row that is about to be replaced.
    CmboInv->hide();
    // Fetched on each call, so pressing the button again rebuilds the grid from the current
    // supplies.
    const QList<InsumoListaInventario> insumos = OpcionesInventario::insumos();
    FlexInsumos->setRowCount(int(insumos.size()));
    for (int i = 0; i < insumos.size(); ++i) {
        const InsumoListaInventario &s = insumos.at(i);
        FlexInsumos->setItem(i, 0, new QTableWidgetItem(s.nombre));
        FlexInsumos->setItem(i, 1, new QTableWidgetItem(nombreLista(s.lista)));
        FlexInsumos->setItem(i, 2, new QTableWidgetItem(s.codigo));
    }
    FlexInsumos->show();
}

void PaginaInventarios::FlexInsumos_Click(int fila)
{
    if (fila < 0) {
        return;
    }
    m_filaInsumo = fila;
    // The row goes one higher than its index and the column unchanged, as for the name editor.
    modTabla::UbicarEditorCelda(FlexInsumos, CmboInv, fila + 1, 1);
    // Only the height is adapted to the row; the width set while placing the combo box stays.
    CmboInv->resize(CmboInv->width(), FlexInsumos->rowHeight(fila));
    // Looks for the shown text among the entries. A list without a name, such as "Inventario 7",
    // is not there, so the index is -1 and the combo box appears with nothing selected, though a
    // list can still be chosen.
    const int actual = CmboInv->findText(FlexInsumos->item(fila, 1)->text());
    CmboInv->setCurrentIndex(actual);
}

void PaginaInventarios::CmboInv_Click()
{
    CmboInv->hide();
    // Without a clicked row or a chosen entry there is nothing to store; the combo box is already
    // hidden by then.
    if (m_filaInsumo < 0 || CmboInv->currentIndex() < 0) {
        return;
    }
    const QString codigo = FlexInsumos->item(m_filaInsumo, 2)->text();
    const QString nombre = FlexInsumos->item(m_filaInsumo, 0)->text();
    // The supply takes the chosen list's own number at once, whatever the grid shows later.
    if (OpcionesInventario::asignarLista(codigo, nombre, CmboInv->currentData().toInt())) {
        // The cell changes only after the assignment succeeds, so on failure the grid goes on
        // showing the former list. Choosing "Ninguno" stores the number 0.
        FlexInsumos->item(m_filaInsumo, 1)->setText(CmboInv->currentText());
    }
}
