/*
 * Edits the warehouse options as one block of data. The first show event calls Cargar, which reads
 * an OpcionesBodega::Datos, keeps it in m_cargados and spreads it over the grid, the check boxes
 * and the two number boxes. List names are changed through a line edit that floats over the
 * clicked cell and hands its text back to the grid on Enter. ButtonAplicar_Click starts from a
 * copy of m_cargados, overwrites it with what the widgets hold and passes it to
 * OpcionesBodega::guardar, closing the window only if that succeeds.
 */
#include "frmOpcionesBodega.h"

#include "recipes/OpcionesBodega.h"

#include "controls/BtnGeneral.h"
#include "controls/modTabla.h"

#include "data/ModuleMsg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

frmOpcionesBodega::frmOpcionesBodega(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOpcionesBodega"));
    setWindowTitle(QStringLiteral("Opciones de Bodega"));

    ButtonAplicar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Guardar"), this);
    ButtonAplicar->setObjectName(QStringLiteral("ButtonAplicar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonAplicar);
    botones->addWidget(ButtonSalir);

    auto *cuerpo = new QHBoxLayout;
    // The builders create the widgets that Cargar fills and ButtonAplicar_Click reads, so both
    // must run before the window is shown.
    cuerpo->addWidget(construirListas(), 1);
    cuerpo->addWidget(construirOpciones(), 1);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(cuerpo, 1);
    todo->addLayout(botones);
    resize(900, 600);

    connect(ButtonAplicar, &BtnGeneral::Click, this, &frmOpcionesBodega::ButtonAplicar_Click);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

// Builds the grid of list names and its floating editor, and returns the frame that holds them for
// the constructor to place.
QWidget *frmOpcionesBodega::construirListas()
{
    auto *marco = new QGroupBox(QStringLiteral("Nombre de cada Inventario"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    msgTipoInv = new QTableWidget(0, 2, marco);
    msgTipoInv->setObjectName(QStringLiteral("msgTipoInv"));
    msgTipoInv->setHorizontalHeaderLabels(
        {QStringLiteral("#"), QStringLiteral("Nombre lista inventario")});
    msgTipoInv->verticalHeader()->setVisible(false);
    // The table's own editing is off because TxtInventario does the editing.
    msgTipoInv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgTipoInv->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgTipoInv->setSelectionMode(QAbstractItemView::SingleSelection);
    msgTipoInv->setColumnWidth(0, modTabla::aPixeles(500));
    msgTipoInv->horizontalHeader()->setStretchLastSection(true);
    // A child of the viewport rather than of the table, so its position is measured in the same
    // coordinates as the cells it covers. It stays hidden until a row is clicked.
    TxtInventario = new QLineEdit(msgTipoInv->viewport());
    TxtInventario->setObjectName(QStringLiteral("TxtInventario"));
    TxtInventario->hide();
    auto *l = new QVBoxLayout(marco);
    l->addWidget(msgTipoInv);

    // Qt counts data rows from 0, while the modTabla calls here count the heading as row 0, so
    // view row 0 becomes row 1. The clicked column is ignored: a click on the number also edits
    // the name.
    connect(msgTipoInv, &QTableWidget::cellClicked, this,
            [this](int fila, int) { msgTipoInv_Click(fila + 1); });
    connect(TxtInventario, &QLineEdit::returnPressed, this,
            &frmOpcionesBodega::TxtInventario_Enter);
    return marco;
}

QWidget *frmOpcionesBodega::construirOpciones()
{
    auto *panel = new QWidget(this);
    auto *l = new QVBoxLayout(panel);
    // Creates a check box, adds it to the panel at once and returns it, so the order of the calls
    // is the order on screen. The height of 48 pixels gives a finger room.
    const auto casilla = [panel, l](const QString &nombre, const QString &texto) {
        auto *c = new QCheckBox(texto, panel);
        c->setObjectName(nombre);
        c->setMinimumHeight(48);
        l->addWidget(c);
        return c;
    };
    chkRegistroCompletoInventario =
        casilla(QStringLiteral("chkRegistroCompletoInventario"),
                QStringLiteral("Guardar todo el inventario asi no este registrado por el usuario"));
    chkManejoInventarioPresentaciones =
        casilla(QStringLiteral("chkManejoInventarioPresentaciones"),
                QStringLiteral("Manejo de Inventario sin presentaciones"));
    chkManejoInventarioPresentaciones->setToolTip(
        QStringLiteral("Hace que en el momento de registrar un insumo se pueda hacer sin "
                       "especificar la presentacion"));
    chkNoComandaInventarioNegativo =
        casilla(QStringLiteral("chkNoComandaInventarioNegativo"),
                QStringLiteral("No permitir comandar con inventario negativo"));
    chkCierreSaldoNegativo = casilla(QStringLiteral("chkCierreSaldoNegativo"),
                                     QStringLiteral("No permitir cerrar con saldo negativo"));

    auto *consecutivos = new QGroupBox(
        QStringLiteral("Consecutivos de Control Para Movimientos de Remision o Recibo de Insumos o "
                       "Productos"),
        panel);
    consecutivos->setObjectName(QStringLiteral("FrameConsecutivos"));
    auto *rejilla = new QGridLayout(consecutivos);
    // Puts a caption in column 0 and its box in column 1 of the given grid row, and returns the
    // box.
    const auto numero = [consecutivos, rejilla](const QString &nombre, const QString &texto,
                                                int fila) {
        rejilla->addWidget(new QLabel(texto, consecutivos), fila, 0);
        auto *t = new QLineEdit(consecutivos);
        t->setObjectName(nombre);
        t->setMinimumHeight(48);
        rejilla->addWidget(t, fila, 1);
        return t;
    };
    txtNumeroRemision =
        numero(QStringLiteral("txtNumeroRemision"), QStringLiteral("Numero de Remision"), 0);
    txtNumeroRecibo =
        numero(QStringLiteral("txtNumeroRecibo"), QStringLiteral("Numero de Recibo "), 1);
    l->addWidget(consecutivos);
    l->addStretch(1);
    return panel;
}

void frmOpcionesBodega::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_cargado) {
        return;
    }
    // Set before Cargar, so a later show event does not reload the options over edits in progress.
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    Cargar();
}

void frmOpcionesBodega::Cargar()
{
    // Kept whole as the starting point of a save, so values with no widget here survive it and
    // guardar can tell an edited counter from an untouched one.
    m_cargados = OpcionesBodega::cargar();
    const OpcionesBodega::Datos &d = m_cargados;
    msgTipoInv->setRowCount(0);
    // The count includes the heading row, hence the extra one: lists 1 to kListas occupy modTabla
    // rows of the same number.
    modTabla::PonerFilas(msgTipoInv, OpcionesBodega::kListas + 1);
    for (int n = 1; n <= OpcionesBodega::kListas; ++n) {
        modTabla::PonerTexto(msgTipoInv, n, 0, QString::number(n));
        // List n is stored at index n - 1, so list 1 comes from index 0. QList::value gives an
        // empty name when fewer names were loaded than there are rows.
        modTabla::PonerTexto(msgTipoInv, n, 1, d.listas.value(n - 1));
    }
    modTabla::FormatoEncabezadoGrilla(msgTipoInv, 8);
    // Set again after the heading has been formatted, so the number column ends with this width
    // whatever the formatting did.
    msgTipoInv->setColumnWidth(0, modTabla::aPixeles(500));
    // Rows tall enough for a finger to pick one.
    msgTipoInv->verticalHeader()->setMinimumSectionSize(48);
    msgTipoInv->verticalHeader()->setDefaultSectionSize(48);
    // The default size serves rows to come; the ones already present are given the height one by
    // one.
    for (int r = 0; r < msgTipoInv->rowCount(); ++r) {
        msgTipoInv->setRowHeight(r, 48);
    }
    chkRegistroCompletoInventario->setChecked(d.RegistroCompletoInventario);
    chkManejoInventarioPresentaciones->setChecked(d.ManejoInventarioSinPresentaciones);
    chkNoComandaInventarioNegativo->setChecked(d.NoComandaInventarioNegativo);
    chkCierreSaldoNegativo->setChecked(d.CierreSaldoNegativo);
    txtNumeroRemision->setText(d.NumeroRemision);
    txtNumeroRecibo->setText(d.NumeroRecibo);
}

void frmOpcionesBodega::msgTipoInv_Click(int fila)
{
    // Makes the clicked row current, because TxtInventario_Enter finds its target through the
    // current row. The argument counts the heading, so row 3 is view row 2.
    msgTipoInv->setCurrentCell(fila - 1, 1);
    modTabla::EditarCeldaTexto(msgTipoInv, TxtInventario, fila, 1);
}

void frmOpcionesBodega::TxtInventario_Enter()
{
    const int fila = modTabla::FilaActual(msgTipoInv);
    // Zero or less means that no data row is current; the text is then dropped and the editor just
    // closes.
    if (fila > 0) {
        modTabla::PonerTexto(msgTipoInv, fila, 1, TxtInventario->text());
    }
    TxtInventario->hide();
}

void frmOpcionesBodega::ButtonAplicar_Click()
{
    // What was loaded: a counter is written only when its box was edited.
    OpcionesBodega::Datos d = m_cargados;
    // The copy still holds the loaded names; without emptying it the names from the grid would be
    // appended after them and the list would double.
    d.listas.clear();
    for (int n = 1; n <= OpcionesBodega::kListas; ++n) {
        // Read in row order, so the name of row n goes back to index n - 1, where Cargar took it
        // from.
        d.listas << modTabla::Texto(msgTipoInv, n, 1);
    }
    d.RegistroCompletoInventario = chkRegistroCompletoInventario->isChecked();
    // Despite the name of the box, checked means working without presentations; box and field
    // agree in sense, so the value is copied without negating it.
    d.ManejoInventarioSinPresentaciones = chkManejoInventarioPresentaciones->isChecked();
    d.NoComandaInventarioNegativo = chkNoComandaInventarioNegativo->isChecked();
    d.CierreSaldoNegativo = chkCierreSaldoNegativo->isChecked();
    // Taken as text, with no check here; accepting or refusing the numbers is left to guardar.
    d.NumeroRemision = txtNumeroRemision->text();
    d.NumeroRecibo = txtNumeroRecibo->text();
    // A refused or failed save has told the operator why; the window keeps what was typed.
    if (!OpcionesBodega::guardar(d)) {
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Registro correcto"));
    close();
}
