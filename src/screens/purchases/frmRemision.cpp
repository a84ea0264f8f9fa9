/*
 * Records goods sent out or received as a numbered document. Choosing a kind, or entering a number
 * for a receipt, puts the grid into one of two modes held in m_modo: lines typed by hand, or lines
 * announced by a sender and confirmed by clicking. Typing runs in a loop of search box, quantity
 * and cost, with two editors laid over the grid's cells and Enter moving on. BtnRegistrar_Click
 * hands everything to GrillaRemision::Grabar and then empties the screen, while m_guardado keeps
 * the last document for printing. Rows are counted with the heading as row 0, except in direct
 * QTableWidget calls, which count from the first line.
 */
#include "frmRemision.h"

#include "FuenteArial.h"
#include "GrillaRemision.h"

#include "parties/DAO_Terceros.h"
#include "screens/parties/DialogClienteFactura.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/ImagenesPrograma.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The two values of m_modo. They decide how a click on the grid is taken and how its rows are read
// when saving.
const QString kCreacion = QStringLiteral("Creacion");
const QString kModificacion = QStringLiteral("Modificacion");

// Must follow the column order laid out by GrillaRemision::Creacion. It holds for typed lines
// only: in the other mode columns 4 and 5 carry the state and the ID, so m_modo has to be checked
// before these names are used.
enum Columna { Codigo = 0, Nombre, Cantidad, Medida, Costo, Eliminar, CostoBase };

// Height in pixels of both cell editors. The grid's rows take their height from TextNombre, so
// changing it here changes the rows as well.
constexpr int kAltoEditor = 40;

QString texto(double valor)
{
    return TextoNumerico::textoPorDefecto(valor);
}

// Text that is not a number counts as 0, so an emptied cell or editor gives a zero amount instead
// of stopping the calculation.
double numero(const QString &texto)
{
    return TextoNumerico::aNumero(texto).value_or(0);
}

// The grid with the cell editors laid over it, outside any layout; they follow the grid's size.
class MarcoGrilla : public QWidget {
public:
    explicit MarcoGrilla(QWidget *parent) : QWidget(parent) {}
    QTableWidget *grilla = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // Resize events may arrive before construirGrilla has set the table.
        if (grilla) {
            grilla->setGeometry(rect());
        }
    }
};

} // namespace

// The order matters: construirCabecera creates the window's vertical layout, to which the other
// two methods append, and LimpiarRemision touches controls from all three, so it comes last.
frmRemision::frmRemision(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRemision"));
    setWindowTitle(QStringLiteral("Remision o Recibo de Insumos y/o Productos"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    construirCabecera();
    construirGrilla();
    construirBotones();
    resize(modTabla::aPixeles(10395), modTabla::aPixeles(9435));
    LimpiarRemision();
}

// Defined where DialogClienteFactura is a complete type, which destroying m_dialogoCliente
// requires. The members go before QWidget deletes its children, so the dialog leaves its parent
// first and is not deleted twice.
frmRemision::~frmRemision() = default;

void frmRemision::construirCabecera()
{
    Label = new QLabel(this);
    Label->setObjectName(QStringLiteral("Label"));
    Label->setFont(arialNegrita(15.75));
    Label->setAlignment(Qt::AlignCenter);
    Label->setMinimumHeight(modTabla::aPixeles(1095));

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    // The group makes the two options exclusive, and the IDs given to its buttons, 0 for Remision
    // and 1 for Recibo, are the index that Option1_Click receives.
    auto *grupo = new QButtonGroup(this);
    auto *opciones = new QVBoxLayout(Frame3);
    const QString captions[] = {QStringLiteral("Remision"), QStringLiteral("Recibo")};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(captions[i], Frame3);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setMinimumHeight(48);
        Option1[i]->setFont(arialNegrita(11));
        grupo->addButton(Option1[i], i);
        opciones->addWidget(Option1[i]);
    }
    TextNRemision = new TextValidador(this);
    TextNRemision->setObjectName(QStringLiteral("TextNRemision"));
    TextNRemision->tipo(0);
    TextNRemision->Caption(QStringLiteral("Numero remision"));
    TextNRemision->setMinimumHeight(kAltoEditor + 8);

    FrameTerceros = new QGroupBox(QStringLiteral("Informacion Destino"), this);
    FrameTerceros->setObjectName(QStringLiteral("FrameTerceros"));
    FrameTerceros->setFont(arialNegrita(9.75));
    BtnCliente = new QPushButton(FrameTerceros);
    BtnCliente->setObjectName(QStringLiteral("BtnCliente"));
    // The goods travel to or from the counterparty: the delivery truck of the program's pictures.
    BtnCliente->setIcon(ImagenesPrograma::imgList(11, 40));
    BtnCliente->setIconSize(QSize(36, 36));
    BtnCliente->setFixedSize(56, 56);
    BtnCliente->setToolTip(QStringLiteral("Seleccionar tercero"));
    LabelCliente = new QLabel(FrameTerceros);
    LabelCliente->setObjectName(QStringLiteral("LabelCliente"));
    LabelCliente->setFont(arialNegrita(12));
    LabelCliente->setWordWrap(true);
    LblAgencia = new QLabel(FrameTerceros);
    LblAgencia->setObjectName(QStringLiteral("LblAgencia"));
    LblAgencia->setFont(arialNegrita(9.75));
    LblAgencia->setAlignment(Qt::AlignCenter);
    LblAgencia->setWordWrap(true);

    // The choice among several senders of one announced number, over the branch label.
    FrameEnviaTerceros = new ControlPanelXP(FrameTerceros);
    FrameEnviaTerceros->setObjectName(QStringLiteral("FrameEnviaTerceros"));
    FrameEnviaTerceros->setCaption(QStringLiteral("Remitentes"));
    FrameEnviaTerceros->setCanExpand(false);
    ComboRecibos = new QComboBox(FrameEnviaTerceros);
    ComboRecibos->setObjectName(QStringLiteral("ComboRecibos"));
    ComboRecibos->setMinimumHeight(kAltoEditor);
    ComboRecibos->setPlaceholderText(
        QStringLiteral("Lista de terceros que me envian materia prima"));
    BtnAceptar = new QPushButton(QStringLiteral("Aceptar"), FrameEnviaTerceros);
    BtnAceptar->setObjectName(QStringLiteral("BtnAceptar"));
    BtnAceptar->setMinimumHeight(48);
    auto *panel = new QVBoxLayout(FrameEnviaTerceros);
    // The top margin leaves room for the panel's own caption strip, which would otherwise lie
    // under the combo box.
    panel->setContentsMargins(6, ControlPanelXP::kAltoCabecera + 4, 6, 6);
    panel->addWidget(ComboRecibos);
    panel->addWidget(BtnAceptar, 0, Qt::AlignRight);

    // The sender panel shares the row with the branch label; while hidden it takes up no room.
    auto *tercero = new QHBoxLayout(FrameTerceros);
    tercero->addWidget(BtnCliente, 0, Qt::AlignTop);
    tercero->addWidget(LabelCliente, 1);
    tercero->addWidget(LblAgencia, 1);
    tercero->addWidget(FrameEnviaTerceros, 1);

    auto *tipo = new QVBoxLayout;
    tipo->addWidget(Frame3);
    tipo->addWidget(TextNRemision);
    tipo->addStretch(1);
    auto *cabecera = new QHBoxLayout;
    cabecera->addLayout(tipo);
    cabecera->addWidget(FrameTerceros, 1);

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(Label);
    todo->addLayout(cabecera);

    // idClicked answers to presses only, not to setChecked, so unchecking the options in
    // LimpiarRemision does not run Option1_Click.
    connect(grupo, &QButtonGroup::idClicked, this, &frmRemision::Option1_Click);
    connect(BtnCliente, &QPushButton::clicked, this, &frmRemision::BtnCliente_Click);
    connect(TextNRemision, &TextValidador::KeyPress, this,
            [this](int &tecla) { TextNRemision_KeyPress(tecla); });
    connect(BtnAceptar, &QPushButton::clicked, this, &frmRemision::BtnAceptar_Click);
}

void frmRemision::construirGrilla()
{
    auto *marco = new MarcoGrilla(this);
    marcoGrilla = marco;
    marcoGrilla->setObjectName(QStringLiteral("marcoGrilla"));
    TablaRemisiones = new QTableWidget(marcoGrilla);
    TablaRemisiones->setObjectName(QStringLiteral("TablaRemisiones"));
    TablaRemisiones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaRemisiones->verticalHeader()->setVisible(false);
    // From here on the frame keeps the table at its own size.
    marco->grilla = TablaRemisiones;

    // The editors are siblings of the table created after it, so they are stacked above it and can
    // cover a cell.
    TextNombre = new TextSearch(marcoGrilla);
    TextNombre->setObjectName(QStringLiteral("TextNombre"));
    TextNombre->setFixedHeight(kAltoEditor);
    TextNombre->ColumnaFiltro(0);
    TextNombre->ColumnaFiltro(1);
    TextCantidad = new TextValidador(marcoGrilla);
    TextCantidad->setObjectName(QStringLiteral("TextCantidad"));
    TextCantidad->tipo(0);
    TextCantidad->Caption(QStringLiteral("Cantidad"));
    TextCantidad->setFixedHeight(kAltoEditor);
    // The cast relies on construirCabecera having installed a QVBoxLayout. The stretch gives the
    // grid all the spare height.
    static_cast<QVBoxLayout *>(layout())->addWidget(marcoGrilla, 1);

    // Qt counts lines from 0 without the heading, so one is added: a click on the first line
    // arrives as row 1.
    connect(TablaRemisiones, &QTableWidget::cellClicked, this,
            [this](int f, int c) { TablaRemisiones_Click(f + 1, c); });
    connect(TextNombre, &TextSearch::SelectOption, this,
            [this](QStringList &f) { TextNombre_SelectOption(f); });
    connect(TextCantidad, &TextValidador::Change, this, &frmRemision::TextCantidad_Change);
    connect(TextCantidad, &TextValidador::KeyPress, this,
            [this](int &tecla) { TextCantidad_KeyPress(tecla); });
}

// Appends the button row below the grid, so it has to run after construirGrilla.
void frmRemision::construirBotones()
{
    BtnImprimir = new BtnGeneral(BtnGeneral::Imprimir, QString(), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnNuevaRemision =
        new BtnGeneral(BtnGeneral::Refrescar, QStringLiteral("Nueva remision"), this);
    BtnNuevaRemision->setObjectName(QStringLiteral("BtnNuevaRemision"));
    BtnRegistrar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    BtnRegistrar->setObjectName(QStringLiteral("BtnRegistrar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    for (BtnGeneral *b : {BtnImprimir, BtnNuevaRemision, BtnRegistrar, ButtonSalir}) {
        botones->addWidget(b);
    }
    static_cast<QVBoxLayout *>(layout())->addLayout(botones);

    connect(BtnImprimir, &BtnGeneral::Click, this, &frmRemision::BtnImprimir_Click);
    connect(BtnNuevaRemision, &BtnGeneral::Click, this, &frmRemision::LimpiarRemision);
    connect(BtnRegistrar, &BtnGeneral::Click, this, &frmRemision::BtnRegistrar_Click);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

QString frmRemision::titulo() const
{
    // Read from the configuration at each call, so a changed name or number appears the next time
    // the title is set.
    return cfg().cfgNombreEstablecimiento + QLatin1Char('\n') + cfg().cfgNumeroIdentificacion;
}

void frmRemision::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setWindowIcon(QApplication::windowIcon());
    Label->setText(titulo());
}

void frmRemision::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain
    // refreshes the title.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Label->setText(titulo());
    }
}

// ---- The grid's two modes -----------------------------------------------------------------------

void frmRemision::CargarTablaModificacion()
{
    // The frame is not shown here: with several senders there are no lines yet, and CargarRecibo
    // shows it once one has been picked.
    m_modo = kModificacion;
    GrillaRemision::Modificacion(TablaRemisiones, TextNombre->height());
    TextNombre->hide();
    TextCantidad->hide();
}

void frmRemision::CargarTablaCreacion()
{
    // The new layout starts with one empty line, so lines typed earlier are gone after this call.
    // A click on that line opens the product search.
    m_modo = kCreacion;
    GrillaRemision::Creacion(TablaRemisiones, TextNombre->height());
    marcoGrilla->show();
    TextNombre->hide();
    TextCantidad->hide();
}

// ---- Reset, kind and counterparty ---------------------------------------------------------------

void frmRemision::LimpiarRemision()
{
    // Empties the screen for the next document and hides the grid until a kind or a number selects
    // a mode. m_guardado is left alone on purpose of printing: the document just saved can still
    // be printed from the emptied screen.
    modTabla::LimpiarGrilla(TablaRemisiones);
    TablaRemisiones->setRowCount(0);
    marcoGrilla->hide();

    TextNombre->hide();
    // The product list is queried again at each reset, so it follows changes made to the products
    // in the meantime.
    TextNombre->CargarConsulta(DAO_Inventar().getNombresInsumosSql(0, false));
    TextNombre->ColWidth(0, 1000);
    TextNombre->ColWidth(1, 4500);
    TextNombre->ColWidth(2, 0);
    // Sales to businesses show the product's category, bar code and rank as well.
    const int extra = cfg().cfgModoFuncionamiento == 4 ? 1000 : 0;
    // Width 0 hides a column: columns 3 to 5 are 1000 wide in operating mode 4 and hidden
    // otherwise, while column 6 stays hidden in every mode.
    for (int c = 3; c <= 6; ++c) {
        TextNombre->ColWidth(c, c <= 5 ? extra : 0);
    }
    TextNombre->NumeroResultados(8);

    TextCantidad->hide();
    BtnRegistrar->setEnabled(true);
    LabelCliente->clear();
    LblAgencia->clear();
    // A new document starts without a counterparty: the next one is chosen again.
    m_tercero = FichaTercero{};
    m_sucursal = FichaSucursal{};
    // Unchecking both options forces a fresh choice, and their captions lose the number, which is
    // asked for again when a kind is pressed.
    GrillaRemision::DesmarcarOpciones(Option1[0], Option1[1]);
    Option1[0]->setText(QStringLiteral("Remision"));
    Option1[1]->setText(QStringLiteral("Recibo"));
    TextNRemision->hide();
    FrameEnviaTerceros->hide();
    // Available once a document has been saved or confirmed since this window was created.
    BtnImprimir->setEnabled(m_guardado.has_value());
}

// Shows the next number on the chosen option and returns the other to its plain caption. The "00"
// is a fixed prefix, not padding: number 5 reads 005 and number 57 reads 0057.
void frmRemision::Option1_Click(int indice)
{
    const QString base = titulo() + QLatin1Char('\n');
    if (indice == 0) {
        Option1[0]->setText(QStringLiteral("Remision Nº 00") +
                            QString::number(DAO_MovInv().NuevoNumeroRemision()));
        Option1[1]->setText(QStringLiteral("Recibo"));
        TextNRemision->hide();
        FrameTerceros->setTitle(QStringLiteral("Informacion Destino"));
        Label->setText(base + QStringLiteral("Remision de Insumos y/o Productos "));
        // A remission is typed by hand, so its grid opens at once. Pressing the option again
        // rebuilds the grid and drops the lines typed so far.
        CargarTablaCreacion();
        return;
    }
    // A receipt first asks for the sender's number; Enter in that box decides which mode the grid
    // takes.
    TextNRemision->Enabled(true);
    Option1[1]->setText(QStringLiteral("Recibo Nº 00") +
                        QString::number(DAO_MovInv().NuevoNumeroRecibo()));
    Option1[0]->setText(QStringLiteral("Remision"));
    FrameTerceros->setTitle(QStringLiteral("Informacion Origen"));
    Label->setText(base + QStringLiteral("Recibo de Insumos y/o Productos "));
    TextNRemision->show();
}

void frmRemision::BtnCliente_Click()
{
    // The chooser is created at first use and then reused, so its fields outlive each showing.
    if (!m_dialogoCliente) {
        m_dialogoCliente = std::make_unique<DialogClienteFactura>(this);
    }
    // Closing the chooser's window is no choice, whatever an earlier showing left in Cerrado.
    if (m_dialogoCliente->exec() != QDialog::Accepted || m_dialogoCliente->Cerrado != 1) {
        return;
    }
    m_tercero = DAO_Terceros().getTercero(m_dialogoCliente->idTercero);
    // Cleared before the search, so that a counterparty without a matching branch does not inherit
    // the branch chosen before.
    m_sucursal = FichaSucursal{};
    for (const FichaSucursal &s : m_tercero.Sucursales) {
        // Branches without a code are passed over; otherwise an empty code from the chooser would
        // match the first of them.
        if (!s.IdSyA.isEmpty() && s.IdSyA == m_dialogoCliente->CodSucursal) {
            m_tercero.CodSucursal = s.IdSyA;
            m_sucursal = s;
            break;
        }
    }
    mostrarTercero();
}

void frmRemision::mostrarTercero()
{
    LabelCliente->setText(GrillaRemision::TextoCliente(m_tercero));
    // The branch text depends on CodSucursal, so m_tercero and m_sucursal have to be set together
    // before this runs.
    LblAgencia->setText(m_tercero.CodSucursal.isEmpty() ? QString()
                                                        : GrillaRemision::TextoAgencia(m_sucursal));
}

// ---- Typed lines --------------------------------------------------------------------------------

int frmRemision::filaActual() const
{
    // Callers take a result below 1 as no line selected.
    return modTabla::FilaActual(TablaRemisiones);
}

// One editor serves both the quantity and the cost. m_columnaEditada records which of them it
// stands on, and the handlers of the editor go by it.
void frmRemision::editarCantidad(int fila, int columna)
{
    TextNombre->hide();
    m_columnaEditada = columna;
    {
        // Loading the cell's text must not count as typing: TextCantidad_Change would write the
        // cell back and, for a quantity, replace a cost typed by hand with base cost times
        // quantity.
        const QSignalBlocker sinCambio(TextCantidad);
        TextCantidad->Text(modTabla::Texto(TablaRemisiones, fila, columna));
    }
    modTabla::UbicarEditorCelda(TablaRemisiones, TextCantidad, fila, columna);
    // With everything selected, the first key typed replaces the old value.
    TextCantidad->cajaTexto()->selectAll();
    TextCantidad->cajaTexto()->setFocus();
}

void frmRemision::buscarInsumo(int fila)
{
    // Only one of the two editors may be over the grid at a time. The search box starts with the
    // name already in the row, so a filled line can have its product replaced.
    TextCantidad->hide();
    TextNombre->Text(modTabla::Texto(TablaRemisiones, fila, Nombre));
    modTabla::UbicarEditorCelda(TablaRemisiones, TextNombre, fila, Nombre);
}

void frmRemision::TablaRemisiones_Click(int fila, int columna)
{
    // Makes the clicked line the current one, which filaActual and the row deletion below depend
    // on; the table counts without the heading, hence the minus one.
    TablaRemisiones->setCurrentCell(fila - 1, columna);
    if (m_modo != kCreacion) {
        // A line confirmed before is shown as it is: it is not returned or confirmed again.
        const qint32 id =
            qint32(modTabla::Texto(TablaRemisiones, fila, GrillaRemision::kId).toLongLong());
        // Lines without an ID do not react either.
        if (id > 0 && !m_confirmadas.contains(id)) {
            GrillaRemision::AlternarEstado(TablaRemisiones, fila);
        }
        return;
    }
    switch (columna) {
    case Cantidad:
        // The quantity can be edited only once it holds something; on an empty cell the click
        // opens the product search instead.
        if (!modTabla::Texto(TablaRemisiones, fila, Cantidad).isEmpty()) {
            editarCantidad(fila, Cantidad);
            return;
        }
        break;
    case Costo:
        editarCantidad(fila, Costo);
        return;
    case Eliminar:
        TextNombre->hide();
        TextCantidad->hide();
        // The grid keeps at least one line, so there is always a place to click for the next
        // product.
        modTabla::EliminarFilaGrilla(TablaRemisiones);
        if (TablaRemisiones->rowCount() == 0) {
            TablaRemisiones->setRowCount(1);
        }
        return;
    default:
        break;
    }
    // The remaining columns, code, name and unit, all lead to the product search for that row.
    buscarInsumo(fila);
}

void frmRemision::TextNombre_SelectOption(const QStringList &fila)
{
    const int f = filaActual();
    if (f < 1) {
        return;
    }
    const FichaInsumo insumo = DAO_Inventar().cargarInsumo(fila.value(0), false);
    // value() gives an empty text when the row is too short, and that also ends up as "Unidad".
    const QString unidad = fila.value(3).isEmpty() ? QStringLiteral("Unidad") : fila.value(3);
    modTabla::PonerTexto(TablaRemisiones, f, Codigo, fila.value(0));
    modTabla::PonerTexto(TablaRemisiones, f, Nombre, fila.value(1));
    modTabla::PonerTexto(TablaRemisiones, f, Medida, unidad);
    // Both cells start with the unit cost. Costo later becomes the line's total, while the hidden
    // CostoBase keeps the unit cost for every recalculation: with a base of 1200, a quantity of 3
    // gives 3600.
    modTabla::PonerTexto(TablaRemisiones, f, Costo, texto(insumo.Costo));
    modTabla::PonerTexto(TablaRemisiones, f, CostoBase, texto(insumo.Costo));
    // Writing an empty text makes sure the cell has an item; item() would otherwise return null
    // and there would be nothing to put the icon on.
    modTabla::PonerTexto(TablaRemisiones, f, Eliminar, QString());
    QTableWidgetItem *eliminar = TablaRemisiones->item(f - 1, Eliminar);
    eliminar->setIcon(ImagenesPrograma::eliminar(24));
    eliminar->setTextAlignment(Qt::AlignCenter);
    TablaRemisiones->item(f - 1, Nombre)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TextNombre->hide();
    // The cursor goes straight to the quantity, the next step of the typing loop.
    editarCantidad(f, Cantidad);
}

void frmRemision::TextCantidad_Change()
{
    const int f = filaActual();
    // A change counts only while the editor is open over a known column of a selected line.
    if (f < 1 || m_columnaEditada < 0 || TextCantidad->isHidden()) {
        return;
    }
    // The cell follows each keystroke, so emptying the editor writes 0 and, for a quantity, makes
    // the cost 0 as well until a new figure is typed.
    const double valor = numero(TextCantidad->cajaTexto()->text());
    modTabla::PonerTexto(TablaRemisiones, f, m_columnaEditada, texto(valor));
    // A cost typed in its own cell is the line's total and stays as typed.
    if (m_columnaEditada == Cantidad) {
        modTabla::PonerTexto(TablaRemisiones, f, Costo,
                             texto(numero(modTabla::Texto(TablaRemisiones, f, CostoBase)) * valor));
    }
}

void frmRemision::TextCantidad_KeyPress(int tecla)
{
    // Key code 13 is Enter; other keys take effect through TextCantidad_Change.
    if (tecla != 13) {
        return;
    }
    const int f = filaActual();
    if (f < 1) {
        return;
    }
    if (m_columnaEditada != Costo) {
        const QString escrito = TextCantidad->cajaTexto()->text();
        // With no valid number Enter does nothing, and the editor stays on the quantity.
        if (!TextoNumerico::esNumerico(escrito)) {
            return;
        }
        TextCantidad->hide();
        TablaRemisiones->setFocus();
        // Calculated here as well because Enter on an unchanged quantity raises no change. After a
        // product is replaced, for example, the cost cell holds the new unit cost while the old
        // quantity still stands.
        modTabla::PonerTexto(
            TablaRemisiones, f, Costo,
            texto(numero(modTabla::Texto(TablaRemisiones, f, CostoBase)) * numero(escrito)));
        // From the quantity Enter leads to the cost, which can be accepted or overwritten with the
        // total actually charged.
        editarCantidad(f, Costo);
        return;
    }
    TextCantidad->hide();
    m_columnaEditada = -1;
    // Enter on the cost of the last line adds an empty one: with three lines Filas gives 4, so row
    // 3 is the last, a fourth is added and the search opens on row 4. From an earlier line the
    // search goes to the last existing line.
    if (f == modTabla::Filas(TablaRemisiones) - 1) {
        TablaRemisiones->setRowCount(TablaRemisiones->rowCount() + 1);
    }
    TablaRemisiones->setFocus();
    buscarInsumo(modTabla::Filas(TablaRemisiones) - 1);
}

// ---- Announced receipts -------------------------------------------------------------------------

void frmRemision::TextNRemision_KeyPress(int tecla)
{
    // Enter looks up who announced a document under this number. With no sender the lines are
    // typed by hand, with one its lines are loaded directly, and with several the operator has to
    // pick one.
    const QString numeroTercero = TextNRemision->Text();
    if (tecla != 13 || numeroTercero.isEmpty()) {
        return;
    }
    // Kept as a member because BtnAceptar_Click finds the chosen sender by its position in the
    // combo box, which is filled in this same order.
    m_remitentes = DocumentoRemision::Remitentes(numeroTercero);
    if (m_remitentes.isEmpty()) {
        CargarTablaCreacion();
        return;
    }
    CargarTablaModificacion();
    if (m_remitentes.size() == 1) {
        CargarRecibo(m_remitentes.first());
        return;
    }
    FrameEnviaTerceros->show();
    ComboRecibos->clear();
    for (const FichaMovimiento &r : m_remitentes) {
        ComboRecibos->addItem(r.Detalle);
    }
    // With no entry preselected the placeholder is visible, and Aceptar does nothing until a
    // sender has been picked.
    ComboRecibos->setCurrentIndex(-1);
    ComboRecibos->setPlaceholderText(QStringLiteral("Seleccione un remitente"));
    ComboRecibos->setFocus();
}

void frmRemision::BtnAceptar_Click()
{
    const int i = ComboRecibos->currentIndex();
    // Index -1 means that no sender is selected; the panel then stays open.
    if (i < 0 || i >= m_remitentes.size()) {
        return;
    }
    CargarRecibo(m_remitentes.at(i));
    FrameEnviaTerceros->hide();
}

void frmRemision::CargarRecibo(const FichaMovimiento &remitente)
{
    const DocumentoRemision::Vista v =
        DocumentoRemision::CargarRecibo(TextNRemision->Text(), remitente);
    // The counterparty comes from the announced document and replaces one chosen by hand.
    m_tercero = v.tercero;
    m_sucursal = v.sucursal;
    mostrarTercero();
    // Records the lines that were confirmed before this visit, not those the operator marks now.
    // It keeps clicks from changing them and lets the save tell old confirmations from new ones,
    // so it has to be rebuilt with each receipt loaded.
    m_confirmadas.clear();
    for (const FichaMovimiento &m : v.lineas) {
        if (m.Confirmado) {
            m_confirmadas.insert(m.ID);
        }
    }
    marcoGrilla->show();
    GrillaRemision::LlenarRecibo(TablaRemisiones, v.lineas);
}

// ---- Saving and printing ------------------------------------------------------------------------

void frmRemision::BtnRegistrar_Click()
{
    // Anything but confirmation mode is saved as typed lines. When the counterparty is missing,
    // the callback opens the same chooser as the button.
    const auto g = GrillaRemision::Grabar({Option1[0], Option1[1], TextNRemision, TablaRemisiones},
                                          m_tercero, m_modo != kModificacion, m_confirmadas,
                                          [this] { BtnCliente_Click(); });
    // Nothing was written: the typed lines stay on screen so the operator can complete them and
    // save again.
    if (!g) {
        return;
    }
    using R = DocumentoRemision::Resultado;
    // A cancelled save, or one with nothing pending, resets the screen but leaves the previously
    // saved document as the one to print.
    if (g->resultado == R::Guardado || g->resultado == R::Confirmado) {
        m_guardado = g;
    }
    // Comes after m_guardado is set, because the reset enables the print button according to it.
    LimpiarRemision();
}

void frmRemision::BtnImprimir_Click()
{
    if (!m_guardado) {
        return;
    }
    // Prints from what was kept at the last save, so the lines now on screen play no part and the
    // same document can be printed again.
    DocumentoRemision::Imprimir(m_guardado->numero, m_guardado->tercero, m_guardado->esRecibo,
                                true);
}
