/*
 * Registers a supplier's purchase invoice in steps that open one another: choosing the supplier
 * shows the invoice number, Enter on an accepted number shows the line grid, and a payment button
 * saves and resets the form. The grid holds the lines as text, and m_fila and m_columna say which
 * cell the floating editors serve. confirmarCelda turns typed text into a recalculated line,
 * writes it back, opens the next editor and refreshes the totals. The grid's columns and part of
 * m_reglas depend on m_proveedor, so ConfigurarTablaFactura has to follow a change of supplier.
 */
#include "DialogCyG.h"

#include "FuenteArial.h"

#include "FrmCyG.h"

#include "purchases/ImpresionCompras.h"
#include "purchases/RegistroFacturaCompra.h"

#include "screens/catalogue/dlgProducto.h"
#include "closing/Dao_ConGen.h"
#include "parties/DAO_Terceros.h"
#include "screens/parties/dlgProveedor.h"
#include "stock/DAO_Inventar.h"

#include "controls/BtnGeneral.h"
#include "controls/DialogTeclado.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/UtilidadesPantalla.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/Dinero.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Shared by the marked lines and the colour sample under the grid, so the legend cannot drift away
// from what it explains.
const QColor kMasCostoso(255, 200, 120);
constexpr int kAltoFila = 44; // a finger touches a line
constexpr int kAltoBoton = 57;

// An action button wide enough for a caption of two words beside its icon.
void ensanchar(BtnGeneral *boton)
{
    // The width goes to the inner QPushButton as well as to the control around it; widening the
    // outer one alone would not widen the button. BtnGeneral has to contain such a child, because
    // the result of the search is used directly.
    constexpr int kAncho = 150;
    boton->setFixedWidth(kAncho);
    boton->findChild<QPushButton *>()->setFixedWidth(kAncho);
}

// Widths in this form are written in twips, 1/1440 of an inch. 1200 twips are 0.83 inch, which is
// 80 pixels at 96 pixels per inch.
int px(int twips)
{
    return modTabla::aPixeles(twips);
}

// A title as the header shows it: on two lines when it has two words or more, so that a narrow
// column shows it whole. Columns are found by their title without its line breaks.
QString encabezado(const QString &titulo)
{
    // The break goes after the last blank and the blank itself is kept: "Base Impuesto" becomes
    // "Base ", a line break and "Impuesto". tituloDe() removes just the break and so gets the
    // exact title back; dropping the blank here would yield "BaseImpuesto", and comparisons with
    // the LineaCompra titles would fail. A single word is returned unchanged.
    const int blanco = int(titulo.lastIndexOf(QLatin1Char(' ')));
    return blanco < 0 ? titulo
                      : titulo.left(blanco + 1) + QLatin1Char('\n') + titulo.mid(blanco + 1);
}

QString tituloDe(const QTableWidget *grilla, int columna)
{
    return modTabla::TextoEncabezado(columna, grilla).remove(QLatin1Char('\n'));
}

} // namespace

// Builds the window from three blocks: supplier, invoice lines and buttons. No data is loaded
// here; the first show does that through LimpiarFormulario. Qt::Window makes this a window of its
// own even when it has a parent, and the parent still owns it.
DialogCyG::DialogCyG(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("DialogCyG"));
    setWindowTitle(QStringLiteral("Registro de Compras y Gastos"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(8, 8, 8, 8);
    todo->addWidget(construirProveedor());
    todo->addWidget(construirRegistro(), 1);
    // While the lines frame is hidden, this spacer takes the free height and keeps the buttons at
    // the bottom. Once the frame is visible, its stretch of 1 wins over the spacer's 0 and the
    // grid gets the room.
    todo->addStretch(0);
    todo->addWidget(construirBotones(), 0, Qt::AlignRight);
    resize(1000, 720);
}

// Builds the supplier search and, beside it, the invoice number box. LimpiarFormulario hides the
// number frame and mostrarProveedor shows it again, so a number cannot be entered before a
// supplier has been shown.
QWidget *DialogCyG::construirProveedor()
{
    auto *panel = new QWidget(this);
    Label_2 = new QLabel(QStringLiteral("Nombre ó Nit del proveedor"), panel);
    Label_2->setObjectName(QStringLiteral("Label_2"));
    Label_2->setFont(arialNegrita(10));
    txtProveedor = new TextSearch(panel);
    txtProveedor->setObjectName(QStringLiteral("txtProveedor"));
    txtProveedor->Caption(QStringLiteral("Nit o Nombredel proveedor"));
    txtProveedor->setMinimumWidth(420);
    cmdNuevoProveedor = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo Proveedor"), panel);
    cmdNuevoProveedor->setObjectName(QStringLiteral("cmdNuevoProveedor"));
    ensanchar(cmdNuevoProveedor);
    LblTercero = new QLabel(panel);
    LblTercero->setObjectName(QStringLiteral("LblTercero"));
    LblTercero->setFont(arialNegrita(11));

    FrameNumeroFactura = new QGroupBox(panel);
    FrameNumeroFactura->setObjectName(QStringLiteral("FrameNumeroFactura"));
    auto *lblFactura = new QLabel(QStringLiteral("Factura Numero"), FrameNumeroFactura);
    lblFactura->setObjectName(QStringLiteral("Label_0"));
    lblFactura->setFont(arialNegrita(10));
    TextIdFactura = new TextValidador(FrameNumeroFactura);
    TextIdFactura->setObjectName(QStringLiteral("TextIdFactura"));
    TextIdFactura->tipo(0);
    TextIdFactura->Caption(QStringLiteral("<Numero de Factura>"));
    TextIdFactura->setMinimumSize(220, 40);
    auto *factura = new QVBoxLayout(FrameNumeroFactura);
    factura->addWidget(lblFactura);
    factura->addWidget(TextIdFactura);

    auto *busqueda = new QVBoxLayout;
    busqueda->addWidget(Label_2);
    busqueda->addWidget(txtProveedor);
    busqueda->addWidget(LblTercero);
    auto *fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addLayout(busqueda, 1);
    fila->addWidget(cmdNuevoProveedor, 0, Qt::AlignBottom);
    fila->addWidget(FrameNumeroFactura);

    connect(txtProveedor, &TextSearch::SelectOption, this,
            [this](QStringList &f) { txtProveedor_SelectOption(f); });
    connect(txtProveedor, &TextSearch::KeyPress, this,
            [this](int &tecla) { txtProveedor_KeyPress(tecla); });
    connect(TextIdFactura, &TextValidador::KeyPress, this,
            [this](int &tecla) { TextIdFactura_KeyPress(tecla); });
    // The focus goes to the inner text box and not to the control around it, so the filter is
    // installed there. eventFilter compares with the same inner box to lock the supplier search.
    TextIdFactura->cajaTexto()->installEventFilter(this);
    // Bought on a screen without keys: a finger on a box brings the touch keyboard.
    DialogTeclado::alTocar(txtProveedor);
    DialogTeclado::alTocarTecleando(TextIdFactura->cajaTexto());
    connect(cmdNuevoProveedor, &BtnGeneral::Click, this, &DialogCyG::cmdNuevoProveedor_Click);
    return panel;
}

// Builds the line grid, its floating editors, the legend and the totals, all inside FrameRegistro,
// so that hiding this one frame hides the whole line entry. ConfigurarTablaFactura later decides
// which of the tax controls are shown.
QFrame *DialogCyG::construirRegistro()
{
    FrameRegistro = new QFrame(this);
    FrameRegistro->setObjectName(QStringLiteral("FrameRegistro"));
    // The grid is created before the cell editors because Qt stacks later siblings above earlier
    // ones; the editors have to appear on top of the cells they cover.
    TablaFactura = new QTableWidget(FrameRegistro);
    TablaFactura->setObjectName(QStringLiteral("TablaFactura"));
    TablaFactura->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaFactura->verticalHeader()->setVisible(false);

    // The cell editors lie over the grid, outside any layout.
    txtInsumo = new TextSearch(FrameRegistro);
    txtInsumo->setObjectName(QStringLiteral("txtInsumo"));
    txtInsumo->Caption(QStringLiteral("Nombre del Insumo"));
    TextPivote = new TextValidador(FrameRegistro);
    TextPivote->setObjectName(QStringLiteral("TextPivote"));
    ComboImpuesto = new QComboBox(FrameRegistro);
    ComboImpuesto->setObjectName(QStringLiteral("ComboImpuesto"));
    ComboImpuesto->installEventFilter(this);
    for (QWidget *editor : {static_cast<QWidget *>(txtInsumo), static_cast<QWidget *>(TextPivote),
                            static_cast<QWidget *>(ComboImpuesto)}) {
        editor->setFixedHeight(kAltoFila);
        editor->hide();
    }
    DialogTeclado::alTocar(txtInsumo);
    DialogTeclado::alTocarTecleando(TextPivote->cajaTexto());

    frmPieTabla = new QFrame(FrameRegistro);
    frmPieTabla->setObjectName(QStringLiteral("frmPieTabla"));
    cmdCopy = new QPushButton(QStringLiteral("Copiar"), frmPieTabla);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy->setMinimumSize(110, 48);
    Shape = new QFrame(frmPieTabla);
    Shape->setObjectName(QStringLiteral("Shape"));
    Shape->setFixedSize(28, 28);
    Shape->setAutoFillBackground(true);
    QPalette muestra = Shape->palette();
    muestra.setColor(QPalette::Window, kMasCostoso);
    Shape->setPalette(muestra);
    Shape->setFrameShape(QFrame::Box);
    auto *leyenda = new QLabel(QStringLiteral("Producto más costoso"), frmPieTabla);
    leyenda->setObjectName(QStringLiteral("Label_7"));
    auto *pie = new QHBoxLayout(frmPieTabla);
    pie->setContentsMargins(0, 0, 0, 0);
    pie->addWidget(cmdCopy);
    pie->addSpacing(16);
    pie->addWidget(Shape);
    pie->addWidget(leyenda);
    pie->addStretch(1);

    TablaImpuestos = new QTableWidget(FrameRegistro);
    TablaImpuestos->setObjectName(QStringLiteral("TablaImpuestos"));
    TablaImpuestos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaImpuestos->verticalHeader()->setVisible(false);
    TablaImpuestos->setFixedSize(420, 110);
    // Makes a retention box together with its label. The names given to them are more than a
    // convenience: ConfigurarTablaFactura finds these four widgets by object name when it shows or
    // hides them, so a renamed one would no longer follow the supplier's regime.
    const auto retencion = [this](const QString &nombre, const QString &caption,
                                  const QString &etiqueta, const QString &nombreEtiqueta) {
        auto *caja = new TextValidador(FrameRegistro);
        caja->setObjectName(nombre);
        caja->tipo(1);
        caja->Caption(caption);
        caja->setMinimumSize(150, 40);
        auto *l = new QLabel(etiqueta, FrameRegistro);
        l->setObjectName(nombreEtiqueta);
        return std::pair{caja, l};
    };
    auto [fuente, lblFuente] =
        retencion(QStringLiteral("txtReteFuente"), QStringLiteral("Ret. Fuente"),
                  QStringLiteral("Ret. Fuente"), QStringLiteral("Label_9"));
    auto [ica, lblIca] = retencion(QStringLiteral("txtReteICA"), QStringLiteral("Ret.ICA"),
                                   QStringLiteral("Ret. ICA"), QStringLiteral("Label_10"));
    txtReteFuente = fuente;
    txtReteICA = ica;
    LabelTotal = new QLabel(QStringLiteral("Total cuenta"), FrameRegistro);
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    LabelTotal->setFont(arialNegrita(14));
    LabelTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelTotal->setMinimumWidth(220);

    auto *retenciones = new QGridLayout;
    retenciones->addWidget(lblFuente, 0, 0);
    retenciones->addWidget(txtReteFuente, 0, 1);
    retenciones->addWidget(lblIca, 1, 0);
    retenciones->addWidget(txtReteICA, 1, 1);
    auto *totales = new QHBoxLayout;
    totales->addLayout(retenciones);
    totales->addStretch(1);
    totales->addWidget(TablaImpuestos);
    totales->addWidget(LabelTotal);
    auto *marco = new QVBoxLayout(FrameRegistro);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(TablaFactura, 1);
    marco->addWidget(frmPieTabla);
    marco->addLayout(totales);

    connect(TablaFactura, &QTableWidget::cellClicked, this, &DialogCyG::TablaFactura_Click);
    connect(TablaFactura, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { TablaFactura_DblClick(); });
    connect(TablaFactura->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // The editors belong to the frame and not to the grid's scrolling area. Left open, they
        // would stay in place while the lines moved beneath them, and would seem to edit another
        // line.
        TextPivote->hide();
        ComboImpuesto->hide();
    });
    connect(txtInsumo, &TextSearch::SelectOption, this,
            [this](QStringList &f) { txtInsumo_SelectOption(f); });
    // A tax picked in the list, by a finger as by the keyboard, is the line's tax at once.
    connect(ComboImpuesto, &QComboBox::activated, this, [this](int indice) {
        // activated comes from the user's choice and not from setCurrentIndex(), so preselecting
        // the current tax in EditarImpuesto confirms nothing. The column is checked because
        // confirmarCelda writes the text to whatever m_columna names.
        if (ComboImpuesto->isVisible() && m_columna == LineaCompra::kImpuesto) {
            confirmarCelda(ComboImpuesto->itemText(indice));
        }
    });
    connect(TextPivote, &TextValidador::KeyPress, this, [this](int &tecla) {
        // 13 is the code of the Enter key. Text in the floating box reaches the grid through this
        // confirmation; other keys leave the line as it is.
        if (tecla == 13) {
            confirmarCelda(TextPivote->Text());
        }
    });
    connect(cmdCopy, &QPushButton::clicked, this,
            [this] { Utilidades::CopiarGrillaPortapapeles(TablaFactura->model()); });
    return FrameRegistro;
}

QWidget *DialogCyG::construirBotones()
{
    frmBtn = new QWidget(this);
    frmBtn->setObjectName(QStringLiteral("frmBtn"));
    auto *fila = new QHBoxLayout(frmBtn);
    fila->setContentsMargins(0, 0, 0, 0);
    CommandRegistrarInsumo =
        new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo Producto"), frmBtn);
    CommandRegistrarInsumo->setObjectName(QStringLiteral("CommandRegistrarInsumo"));
    ensanchar(CommandRegistrarInsumo);
    fila->addWidget(CommandRegistrarInsumo);
    // These captions are also data: cmdEspecie_Click derives the stored payment kind from the
    // button's text. Rewording one changes what is saved with the invoice.
    const QString captions[] = {QStringLiteral("Pago en Efectivo"),
                                QStringLiteral("Pago en Tarjeta"),
                                QStringLiteral("Pago en Crédito")};
    for (int i = 0; i < 3; ++i) {
        cmdEspecie[i] = new QPushButton(captions[i], frmBtn);
        cmdEspecie[i]->setObjectName(QStringLiteral("cmdEspecie_%1").arg(i));
        cmdEspecie[i]->setMinimumSize(150, kAltoBoton);
        cmdEspecie[i]->setFont(arialNegrita(10));
        fila->addWidget(cmdEspecie[i]);
        // The index is captured by value because i changes with each turn of the loop and is gone
        // by the time a button is clicked.
        connect(cmdEspecie[i], &QPushButton::clicked, this, [this, i] { cmdEspecie_Click(i); });
    }
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), frmBtn);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    fila->addWidget(cmdSalir);
    connect(CommandRegistrarInsumo, &BtnGeneral::Click, this,
            &DialogCyG::CommandRegistrarInsumo_Click);
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
    return frmBtn;
}

void DialogCyG::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The form is reset at the first show alone, so a purchase half entered survives hiding and
    // showing the window.
    if (!m_cargado) {
        m_cargado = true;
        setWindowIcon(QApplication::windowIcon());
        LimpiarFormulario();
    }
    if (txtProveedor->isVisible()) {
        txtProveedor->setFocus();
    }
}

bool DialogCyG::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TextIdFactura->cajaTexto() && event->type() == QEvent::FocusIn) {
        // Once the number is being typed, the supplier of this invoice is settled.
        txtProveedor->Enabled(false);
    } else if (watched == ComboImpuesto && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        // Enter confirms the tax already selected, which picking from the list would not do for an
        // unchanged choice made by keyboard. Returning true stops the key here, so the list does
        // not handle it a second time.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            confirmarCelda(ComboImpuesto->currentText());
            return true;
        }
        // A choice is taken as soon as it is made: the arrows open the list to choose in,
        // rather than take each tax they pass.
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp ||
            tecla == Qt::Key_PageDown || tecla == Qt::Key_Home || tecla == Qt::Key_End) {
            ComboImpuesto->showPopup();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString DialogCyG::titulo() const
{
    return cfg().cfgNombreEstablecimiento;
}

// ---- Reset and layout --------------------------------------------------------------------------

void DialogCyG::LimpiarFormulario()
{
    // Brings the form back to its first step, both at the first show and after an invoice is
    // saved. Taxes, the establishment's regime and the currency decimals are read again each time,
    // so a change in the configuration takes effect with the next invoice.
    const Configuracion &c = cfg();
    m_especie.clear();
    m_reglas.impuestos = RegistroFacturaCompra::TiposImpuesto();
    m_reglas.establecimientoComun = c.esRegimenComun();
    m_reglas.decimales = Dinero::decimalesMoneda();
    // The previous supplier is replaced before ConfigurarTablaFactura runs at the end of this
    // method, because the columns and part of the rules are derived from m_proveedor.
    m_proveedor = DAO_Terceros().getTercero(0);

    CargarProveedores();
    txtProveedor->Enabled(true);
    txtProveedor->Text(QString());
    txtProveedor->setVisible(true);
    Label_2->setVisible(true);

    LblTercero->clear();
    LblTercero->setVisible(false);
    cmdNuevoProveedor->setVisible(true);
    modTabla::LimpiarGrilla(TablaImpuestos);
    TablaImpuestos->setColumnCount(0);
    modTabla::LimpiarGrilla(TablaFactura);
    TextIdFactura->Enabled(true);
    TextIdFactura->Text(QString());
    // Both later steps are hidden again. mostrarProveedor reveals the number frame, and
    // TextIdFactura_KeyPress reveals the lines after accepting the number.
    FrameRegistro->setVisible(false);
    FrameNumeroFactura->setVisible(false);
    LabelTotal->setText(MontoCompra(0, m_reglas.decimales));
    txtReteFuente->Text(QString());
    txtReteICA->Text(QString());

    ocultarEditores();
    // The product search is loaded again at each reset, so products registered since the last one
    // are offered. The value at position 0 of a picked row is the product code that
    // txtInsumo_SelectOption reads, which ties that method to the column order of this query.
    txtInsumo->CargarConsulta(DAO_Inventar().getNombresCyGSQL());
    txtInsumo->ColumnaFiltro(0);
    txtInsumo->ColumnaFiltro(1);
    const int anchosInsumo[] = {1000, 4500, 0, 1200};
    for (int i = 0; i < 4; ++i) {
        txtInsumo->ColWidth(i, anchosInsumo[i]);
    }
    txtInsumo->NumeroResultados(8);

    Utilidades::LlenarComboImpuestos(ComboImpuesto);
    ConfigurarTablaFactura();
}

// Fills the supplier search; called at a reset and after a supplier is registered. Typed text is
// matched against columns 1 and 2, while column 0 is the id that txtProveedor_SelectOption reads
// from the picked row, which is why its place matters although its width is 0.
void DialogCyG::CargarProveedores()
{
    Recordset proveedores = DAO_Terceros().ListaProveedores();
    txtProveedor->CargarRecordSet(proveedores);
    txtProveedor->ColumnaFiltro(1);
    txtProveedor->ColumnaFiltro(2);
    const int anchos[] = {0, 1200, 3500, 0};
    for (int i = 0; i < 4; ++i) {
        txtProveedor->ColWidth(i, anchos[i]);
    }
    txtProveedor->NumeroResultados(10);
}

// Rebuilds the line grid for the current supplier. Lines already entered are lost, so it has to
// run before lines are typed or loaded, and again whenever m_proveedor changes, since a supplier
// of the common regime gets more columns than another.
void DialogCyG::ConfigurarTablaFactura()
{
    m_reglas.proveedorComun = m_proveedor.esRegimenComun();
    m_reglas.cree = m_proveedor.Sangre;
    const QStringList titulos = LineaCompra::columnas(m_reglas.proveedorComun);
    TablaFactura->clear();
    TablaFactura->setColumnCount(int(titulos.size()));
    QStringList encabezados;
    for (const QString &t : titulos) {
        encabezados << encabezado(t);
    }
    TablaFactura->setHorizontalHeaderLabels(encabezados);
    // clear() has removed the items, so the one remaining row is the blank line in which entry
    // begins.
    TablaFactura->setRowCount(1);
    modTabla::FormatoEncabezadoGrilla(TablaFactura, 10);
    TablaFactura->setSelectionBehavior(QAbstractItemView::SelectItems);
    TablaFactura->setSelectionMode(QAbstractItemView::SingleSelection);
    TablaFactura->verticalHeader()->setMinimumSectionSize(kAltoFila);
    TablaFactura->verticalHeader()->setDefaultSectionSize(kAltoFila);
    const int ancho = std::max(TablaFactura->viewport()->width(), 600);
    // The value columns after the product name get equal widths, and the name takes what is left.
    // With 80 pixels per column and a grid 980 wide, nine columns leave 980 - 720 = 260 for the
    // name and seven leave 420. It does not go below 160, in which case the grid scrolls sideways.
    const int ultimaVisible = m_reglas.proveedorComun ? 9 : 7;
    for (int c = 1; c <= ultimaVisible; ++c) {
        TablaFactura->setColumnWidth(c, px(1200));
    }
    TablaFactura->setColumnWidth(0, std::max(160, ancho - ultimaVisible * px(1200)));
    for (int c = 0; c < TablaFactura->columnCount(); ++c) {
        // The hidden columns still carry data: leerLinea and escribirLinea go through the whole
        // set, so the product code stays with its line. Removing a column instead of hiding it
        // would lose its value between two edits.
        TablaFactura->setColumnHidden(c, titulos.at(c) == LineaCompra::kImpX ||
                                             titulos.at(c) == LineaCompra::kCodigo);
    }
    TablaImpuestos->setVisible(m_reglas.proveedorComun);
    // The two labels are not kept as members, so the retention controls are looked up by name
    // among the frame's children. They are shown for suppliers of the common regime and hidden for
    // the others.
    for (QWidget *w : FrameRegistro->findChildren<QWidget *>()) {
        const QString n = w->objectName();
        if (n == QLatin1String("txtReteFuente") || n == QLatin1String("txtReteICA") ||
            n == QLatin1String("Label_9") || n == QLatin1String("Label_10")) {
            w->setVisible(m_reglas.proveedorComun);
        }
    }
}

// ---- Supplier and invoice number ---------------------------------------------------------------

void DialogCyG::mostrarProveedor()
{
    // The label replaces the search as the sign of who the supplier is: name, document and regime,
    // a line for each. Showing the number frame afterwards opens the next step of the entry.
    LblTercero->setText(m_proveedor.Nombre + QLatin1Char('\n') + m_proveedor.IdDocumento +
                        QStringLiteral("\nRegimen ") + m_proveedor.regimen);
    LblTercero->setVisible(true);
    FrameNumeroFactura->setVisible(true);
}

// Takes the supplier picked in the search, or the one handed over by BuscarProveedorPorDocumento,
// as a row whose first value is the id. A supplier without a name counts as not found, and the
// search then stays open.
void DialogCyG::txtProveedor_SelectOption(const QStringList &fila)
{
    m_proveedor = DAO_Terceros().getTercero(fila.value(0).toInt());
    if (m_proveedor.Nombre.isEmpty()) {
        return;
    }
    mostrarProveedor();
    txtProveedor->setVisible(false);
    Label_2->setVisible(false);
    cmdNuevoProveedor->setVisible(false);
    // The grid is rebuilt once the supplier is known, as the columns depend on the regime. The
    // focus then moves to the number box, where eventFilter locks the supplier search.
    ConfigurarTablaFactura();
    TextIdFactura->setFocus();
}

void DialogCyG::txtProveedor_KeyPress(int tecla)
{
    const QString texto = txtProveedor->Text();
    // Enter on a typed name looks for a third party who is not a supplier yet. This requires some
    // text and the permission to register suppliers; otherwise the key has no effect here.
    if (tecla != 13 || texto.isEmpty() ||
        !UsuarioActual().FuncionActiva(QStringLiteral("Registrar Proveedores"))) {
        return;
    }
    DAO_Terceros terceros;
    const FichaTercero encontrado = terceros.getIdTerceroPorNombre(texto);
    if (encontrado.idTercero == 0) {
        return;
    }
    m_proveedor = encontrado;
    if (ModuleMsg::Pregunta(QStringLiteral("El proveedor existe como un tercero, ¿Desea "
                                           "convertirlo en proveedor?"),
                            titulo())) {
        // The role is set on the record and stored before the supplier is shown, so the conversion
        // is already in the database when the invoice number is entered.
        m_proveedor.proveedor = true;
        terceros.setRolesTercero(m_proveedor);
        mostrarProveedor();
        TextIdFactura->setFocus();
    }
    ConfigurarTablaFactura();
}

// Enter checks the number and opens the line grid. Any other key matters just when it leaves the
// box empty, in which case the lines are hidden again because they would belong to no invoice.
void DialogCyG::TextIdFactura_KeyPress(int tecla)
{
    const QString numero = TextIdFactura->Text();
    if (tecla != 13) {
        if (numero.isEmpty()) {
            FrameRegistro->setVisible(false);
        }
        return;
    }
    ConfigurarTablaFactura();
    if (numero.isEmpty()) {
        FrameRegistro->setVisible(false);
        return;
    }
    // The number is checked together with the supplier, since two suppliers may well use the same
    // invoice number. A repeated one is refused and the box stays enabled for a correction.
    if (Dao_ConGen().existeFacturaCompra(numero, m_proveedor.idTercero)) {
        ModuleMsg::MensajeError(QStringLiteral("La factura ya fue registrada"), titulo());
        return;
    }
    // The number is locked from here on. GrabarFactura and ImprimirRecibo read it from the box
    // again, so editing it while lines are entered would bypass the check above.
    TextIdFactura->Enabled(false);
    FrameRegistro->setVisible(true);
    if (UsuarioActual().FuncionActiva(QStringLiteral("Modificar Compras y Gastos"))) {
        CargarFacturaRegistrada(numero);
    }
    // The last row is the blank one in either case: the single row of a new grid, or the row that
    // CargarFacturaRegistrada adds after the lines it loads.
    ubicarBuscador(ultimaFila(), QString());
}

// ---- Grid access -------------------------------------------------------------------------------

int DialogCyG::columna(const QString &titulo) const
{
    QString nombre = titulo;
    return modTabla::ColumnaPorNombre(nombre, TablaFactura);
}

// Rows are counted from 1 in this class and in the modTabla calls, so the number of the last row
// equals the row count. QTableWidget itself counts from 0, which is why its own calls and signals
// need a shift of one.
int DialogCyG::ultimaFila() const
{
    return TablaFactura->rowCount();
}

// Reads a grid row by column titles and not by positions, so the same code serves both column
// sets. A field whose column the current set lacks keeps the value of a new LineaCompra.
// escribirLinea is the exact reverse.
LineaCompra DialogCyG::leerLinea(int fila) const
{
    LineaCompra l;
    for (int c = 0; c < TablaFactura->columnCount(); ++c) {
        l.setCelda(tituloDe(TablaFactura, c), modTabla::Texto(TablaFactura, fila, c));
    }
    return l;
}

void DialogCyG::escribirLinea(int fila, const LineaCompra &linea)
{
    for (int c = 0; c < TablaFactura->columnCount(); ++c) {
        modTabla::PonerTexto(TablaFactura, fila, c, linea.celda(tituloDe(TablaFactura, c)));
    }
}

void DialogCyG::pintarLinea(int fila, bool marcada)
{
    modTabla::ColorearFila(TablaFactura, marcada ? kMasCostoso : QColor(Qt::white), fila);
}

// Includes the blank last line waiting for a product, so the totals and the saving routine receive
// it too and have to cope with a line without a code.
QList<LineaCompra> DialogCyG::lineas() const
{
    QList<LineaCompra> r;
    for (int f = 1; f <= ultimaFila(); ++f) {
        r << leerLinea(f);
    }
    return r;
}

// ---- Editing the lines -------------------------------------------------------------------------

void DialogCyG::ocultarEditores()
{
    txtInsumo->hide();
    TextPivote->hide();
    ComboImpuesto->hide();
}

// Places the product search over the name cell of a line. Setting m_fila first is essential,
// because txtInsumo_SelectOption writes the picked product to that row.
void DialogCyG::ubicarBuscador(int fila, const QString &texto)
{
    m_fila = fila;
    m_columna = LineaCompra::kNombreProducto;
    txtInsumo->Text(texto);
    modTabla::UbicarEditorCelda(TablaFactura, txtInsumo, fila, 0);
}

void DialogCyG::TablaFactura_Click(int fila, int col)
{
    // Hiding an editor drops its unconfirmed text; the line keeps the value it had. This also
    // applies when the clicked column opens no editor, as with the last cost, the unit cost and
    // the unit of measure.
    ocultarEditores();
    const QString titulo = tituloDe(TablaFactura, col);
    if (titulo == LineaCompra::kUltimoCosto || titulo == LineaCompra::kCostoUnidad ||
        titulo == LineaCompra::kUnidadMedida) {
        return;
    }
    // The signal counts rows from 0 and the rest of the class from 1: a click on the top line
    // arrives as 0 and is kept as 1.
    m_fila = fila + 1;
    // A line without a product code has nothing to calculate with, so a click in any of its
    // editable columns opens the product search first.
    if (leerLinea(m_fila).Codigo.isEmpty()) {
        ubicarBuscador(m_fila, QString());
        return;
    }
    if (titulo == LineaCompra::kImpuesto) {
        EditarImpuesto(titulo);
    } else if (titulo == LineaCompra::kNombreProducto) {
        ubicarBuscador(m_fila, modTabla::Texto(TablaFactura, m_fila, col));
    } else {
        EditarCelda(titulo);
    }
}

// Opens the text box over a cell of the current line. m_columna must name the cell's title by the
// time Enter is pressed, because confirmarCelda hands it to the calculation. A title absent from
// the current column set opens nothing.
void DialogCyG::EditarCelda(const QString &titulo)
{
    const int c = columna(titulo);
    if (c < 0) {
        return;
    }
    m_columna = titulo;
    // The entry mode is set before the text: quantities use mode 3, and the other cells use mode
    // 1, as the retention boxes do.
    TextPivote->tipo(titulo == LineaCompra::kCantidad ? 3 : 1);
    TextPivote->Text(modTabla::Texto(TablaFactura, m_fila, c));
    modTabla::UbicarEditorCelda(TablaFactura, TextPivote, m_fila, c);
}

// Opens the tax list over the current line with the line's tax preselected. If the line has no
// tax, or one the list lacks, the list keeps the entry it showed last.
void DialogCyG::EditarImpuesto(const QString &titulo)
{
    const int c = columna(titulo);
    if (c < 0) {
        return;
    }
    m_columna = titulo;
    const QString actual = modTabla::Texto(TablaFactura, m_fila, c);
    if (!actual.isEmpty()) {
        const int i = ComboImpuesto->findText(actual);
        if (i >= 0) {
            ComboImpuesto->setCurrentIndex(i);
        }
    }
    modTabla::UbicarEditorCelda(TablaFactura, ComboImpuesto, m_fila, c);
}

void DialogCyG::txtInsumo_SelectOption(const QStringList &fila)
{
    const FichaInsumo insumo = DAO_Inventar().cargarInsumo(fila.value(0), false);
    // The line is read before it is changed so that the columns not set here keep their values:
    // choosing another product on an existing line leaves its quantity in place.
    LineaCompra l = leerLinea(m_fila);
    l.UnidadMedida = insumo.Medida;
    l.NombreProducto = insumo.Nombre;
    l.Codigo = insumo.Codigo;
    l.UltimoCosto = MontoCompra(insumo.Costo, m_reglas.decimales);
    escribirLinea(m_fila, l);
    txtInsumo->hide();
    txtInsumo->Text(QString());
    // Entry goes straight on to the quantity. The amounts are not recalculated here; that happens
    // when confirmarCelda receives the quantity.
    EditarCelda(LineaCompra::kCantidad);
}

// Applies a confirmed text to the current cell. The line is read from the grid, recalculated under
// the rules of the supplier's regime and written back; the result also says whether to mark the
// line and which cell comes next.
void DialogCyG::confirmarCelda(const QString &texto)
{
    // m_fila can outlast its line. With three lines and m_fila at 3, deleting one leaves two, and
    // a late confirmation is ignored instead of being written past the end.
    if (m_fila < 1 || m_fila > ultimaFila()) {
        return;
    }
    // A reloaded tax list knows a tax added meanwhile.
    if (m_columna == LineaCompra::kImpuesto) {
        m_reglas.impuestos = RegistroFacturaCompra::TiposImpuesto();
    }
    LineaCompra l = leerLinea(m_fila);
    const CalculoLinea r = m_reglas.proveedorComun
                               ? CalcularLineaComun(l, m_columna, texto, m_reglas)
                               : CalcularLineaSimplificado(l, m_columna, texto, m_reglas);
    // An invalid value is reported, yet the steps below still run: the line is written as the
    // calculation left it, and the result decides which cell to open.
    if (r.valorNoValido) {
        ModuleMsg::MensajeError(QStringLiteral("Valor no valido"), titulo());
    }
    escribirLinea(m_fila, l);
    pintarLinea(m_fila, r.marcada);
    switch (r.siguiente) {
    case CalculoLinea::Siguiente::LineaNueva:
        if (m_fila == ultimaFila()) {
            TablaFactura->setRowCount(TablaFactura->rowCount() + 1);
        }
        TextPivote->hide();
        ComboImpuesto->hide();
        ubicarBuscador(ultimaFila(), QString());
        break;
    case CalculoLinea::Siguiente::Impuesto:
        TextPivote->hide();
        EditarImpuesto(r.siguienteColumna);
        break;
    case CalculoLinea::Siguiente::Celda:
        // The text box is not hidden here because EditarCelda moves it to the next cell. In the
        // tax case above it is the other way round: the text box goes and the list is placed.
        ComboImpuesto->hide();
        EditarCelda(r.siguienteColumna);
        break;
    }
    // The totals are computed from the grid's text, so they have to come after the line has been
    // written back.
    CalcularTotales();
}

void DialogCyG::TablaFactura_DblClick()
{
    modTabla::EliminarFilaGrilla(TablaFactura);
    // The grid keeps at least one row, otherwise there would be no line to click and no place for
    // the product search.
    if (TablaFactura->rowCount() == 0) {
        TablaFactura->setRowCount(1);
    }
    // An open editor would be left lying over a line that has been deleted or has moved up.
    ocultarEditores();
}

// ---- Totals, saving and reopening --------------------------------------------------------------

void DialogCyG::CalcularTotales()
{
    const TotalesCompra t =
        ::CalcularTotales(lineas(), m_reglas, m_proveedor.TasaRteFte, m_proveedor.Sangre,
                          txtReteFuente->Text(), txtReteICA->Text());
    // The tax table is rebuilt just when the calculation supplies a summary. The retention boxes
    // are both input and output: their text enters the calculation above and is replaced by its
    // result here.
    if (t.conResumen) {
        modTabla::LimpiarGrilla(TablaImpuestos);
        TablaImpuestos->setColumnCount(3);
        TablaImpuestos->setHorizontalHeaderLabels({QStringLiteral("Impuesto"),
                                                   QStringLiteral("Base Impuesto"),
                                                   QStringLiteral("Valor Impuesto")});
        TablaImpuestos->setRowCount(int(t.resumen.size()));
        for (int i = 0; i < t.resumen.size(); ++i) {
            const FilaImpuestoCompra &f = t.resumen.at(i);
            // The summary is indexed from 0 and modTabla's rows from 1, so entry 0 goes to row 1.
            modTabla::PonerTexto(TablaImpuestos, i + 1, 0, f.impuesto);
            modTabla::PonerTexto(TablaImpuestos, i + 1, 1, f.base);
            modTabla::PonerTexto(TablaImpuestos, i + 1, 2, f.valor);
        }
        TablaImpuestos->setColumnWidth(0, px(1500));
        TablaImpuestos->setColumnWidth(1, px(1500));
        TablaImpuestos->horizontalHeader()->setStretchLastSection(true);
        modTabla::FormatoEncabezadoGrilla(TablaImpuestos, 8);
        TablaImpuestos->horizontalHeader()->setFixedHeight(px(250) + 8);
        TablaImpuestos->setVisible(true);
        txtReteFuente->Text(t.reteFuente);
        txtReteICA->Text(t.reteICA);
    }
    // The total is updated with or without a tax summary, using the label text already prepared by
    // the calculation.
    LabelTotal->setText(t.etiqueta);
}

void DialogCyG::cmdEspecie_Click(int indice)
{
    // What follows "Pago en " in the caption becomes the payment kind: "Pago en Tarjeta" gives
    // "Tarjeta". It is set before GrabarFactura, which copies it into the invoice.
    m_especie = cmdEspecie[indice]->text();
    m_especie.remove(QStringLiteral("Pago en "));
    GrabarFactura();
}

// Gathers the invoice from the form and saves it. Without a number nothing happens, so a payment
// button pressed during the first steps has no effect. The lines come from the grid, hence from
// confirmed cells, and not from an open editor.
void DialogCyG::GrabarFactura()
{
    const QString numero = TextIdFactura->Text();
    if (numero.isEmpty()) {
        return;
    }
    RegistroFacturaCompra::Factura f;
    f.proveedor = m_proveedor;
    f.idFactura = numero;
    f.especie = m_especie;
    f.lineas = lineas();
    f.reteFuente = txtReteFuente->Text();
    f.reteICA = txtReteICA->Text();
    const auto r = RegistroFacturaCompra().GrabarFactura(f);
    // When the invoice was not stored, the form is left as it is, so the entered lines are still
    // there for another attempt.
    if (!r.grabada) {
        return;
    }
    // A receipt is offered when the saved value is not zero and purchase notices are switched on
    // in the configuration; otherwise a plain confirmation appears.
    if (r.valor != 0 && cfg().cfgImprimirNotificacionesCompras) {
        if (ModuleMsg::Pregunta(QStringLiteral("Registro de compra correcto\n¿Desea imprimir un "
                                               "recibo de compra"),
                                titulo())) {
            ImprimirRecibo();
        }
    } else {
        ModuleMsg::MensajeInformacion(QStringLiteral("Factura registrada con exito"));
    }
    // The reset has to come after the receipt, because ImprimirRecibo takes the number from the
    // box and the supplier from m_proveedor, and both are replaced here.
    LimpiarFormulario();
    txtProveedor->setFocus();
}

// Puts the stored lines of an invoice into the grid. With none found it returns at once and leaves
// the blank first line for a new entry.
void DialogCyG::CargarFacturaRegistrada(const QString &idFactura)
{
    const auto r =
        RegistroFacturaCompra().CargarFacturaRegistrada(idFactura, m_proveedor, m_reglas);
    if (r.lineas.isEmpty()) {
        return;
    }
    TablaFactura->setRowCount(int(r.lineas.size()));
    for (int i = 0; i < r.lineas.size(); ++i) {
        escribirLinea(i + 1, r.lineas.at(i));
        pintarLinea(i + 1, r.lineas.at(i).masCostosa());
    }
    // The retentions are filled in before CalcularTotales, which reads them from the boxes. A zero
    // is skipped, so the box keeps its present text instead of showing a zero amount.
    if (r.reteFuente != 0) {
        txtReteFuente->Text(MontoCompra(r.reteFuente, m_reglas.decimales));
    }
    if (r.reteICA != 0) {
        txtReteICA->Text(MontoCompra(r.reteICA, m_reglas.decimales));
    }
    CalcularTotales();
    // The blank line is added after the totals. For three loaded lines the grid grows to four
    // rows, and the current cell is set to row 3, which is the fourth because QTableWidget counts
    // from 0.
    TablaFactura->setRowCount(TablaFactura->rowCount() + 1);
    TablaFactura->setCurrentCell(TablaFactura->rowCount() - 1, 0);
    TablaFactura->setFocus();
    TextPivote->hide();
}

void DialogCyG::ImprimirRecibo()
{
    ImpresionCompras::ReciboCompra(TextIdFactura->Text(), m_proveedor.idTercero, false);
}

// ---- The other buttons -------------------------------------------------------------------------

void DialogCyG::cmdNuevoProveedor_Click()
{
    dlgProveedor dialogo(this);
    // Id 0 opens the dialog for a new supplier; BuscarProveedorPorDocumento passes an existing id
    // to edit that record instead.
    dialogo.idCliente = 0;
    dialogo.exec();
    // The supplier just registered is searched for next, in this same purchase.
    CargarProveedores();
}

void DialogCyG::CommandRegistrarInsumo_Click()
{
    dlgProducto dialogo(this);
    dialogo.exec();
}

// ---- Routines no control reaches ---------------------------------------------------------------

void DialogCyG::MostrarGastos()
{
    auto *gastos = new FrmCyG;
    // The window has no parent and its pointer is not kept, so it has to delete itself on closing
    // or it would stay in memory.
    gastos->setAttribute(Qt::WA_DeleteOnClose);
    gastos->show();
}

void DialogCyG::EvaluarExpresionCantidad()
{
    const int c = columna(LineaCompra::kCantidad);
    // The quantity cell of the current line is replaced by the result of the expression written in
    // it. If it cannot be evaluated, the cell keeps its text.
    if (const auto valor = EvaluarExpresion(modTabla::Texto(TablaFactura, m_fila, c))) {
        modTabla::PonerTexto(TablaFactura, m_fila, c, TextoNumerico::textoPorDefecto(*valor));
    }
}

// Finds a supplier by document number and leaves it chosen in the form. A known supplier can be
// edited first, a third party without the role can be given it, and an unknown document can be
// registered. Declining either of the last two ends the search, while declining to edit a known
// supplier still selects it.
void DialogCyG::BuscarProveedorPorDocumento(const QString &documento)
{
    if (!Utilidades::EsNumeroORango(documento)) {
        ModuleMsg::MensajeError(QStringLiteral("El numero de documento no es valido"), titulo());
        return;
    }
    DAO_Terceros terceros;
    FichaTercero t = terceros.getIdTerceroPorDocumento(documento);
    if (t.idTercero != 0 && t.proveedor) {
        if (ModuleMsg::Pregunta(QStringLiteral("El documento esta registrado otro proveedor ¿Desa "
                                               "modificar la información?"),
                                titulo())) {
            dlgProveedor dialogo(this);
            dialogo.idCliente = t.idTercero;
            dialogo.exec();
            // The record is read again because the dialog may have changed it while it was open.
            t = terceros.getTercero(t.idTercero);
        }
    } else if (t.idTercero != 0) {
        if (!ModuleMsg::Pregunta(QStringLiteral("El documento esta registrado como un tercero que "
                                                "no es proveedor ¿Desa marcarlo como proveedor?"),
                                 titulo())) {
            return;
        }
        t.proveedor = true;
        terceros.setRolesTercero(t);
    } else {
        if (!ModuleMsg::Pregunta(
                QStringLiteral("El proveedor no esta registrado, ¿Desea Registrarlo?"), titulo())) {
            return;
        }
        FichaTercero nuevo;
        nuevo.IdDocumento = documento;
        nuevo.Nombre = QStringLiteral("No Definido");
        nuevo.proveedor = true;
        // The new record starts with the document, a placeholder name and the supplier role. The
        // name must not be empty, since txtProveedor_SelectOption treats a nameless record as not
        // found. An id of 0 or less means that nothing was registered.
        const int id = terceros.registrarTercero(nuevo);
        if (id <= 0) {
            return;
        }
        t = terceros.getTercero(id);
    }
    // The result goes through the same path as a pick from the search. That method needs just the
    // id in first place and loads the record again, so it sees the role stored above.
    QStringList fila{QString::number(t.idTercero)};
    txtProveedor_SelectOption(fila);
}
