/*
 * Lets the operator pick a counterparty or type a new one, add branches to it, and hand the result
 * to the caller through public members. Each showing runs Form_Load, which prepares the searches
 * and empties the form; picking a search result loads the full record into m_tercero, and
 * MostrarTercero copies it to the controls. idTercero tells the two cases apart at the end: 0
 * saves a new record, another value saves over the one picked. OKButton_Click and reject set
 * Cerrado to 1 or 2, so the caller can tell how the dialog ended.
 */
#include "DialogClienteFactura.h"

#include "BusquedaTerceros.h"

#include "parties/DAO_Terceros.h"
#include "parties/RegistroCliente.h"

#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/DialogTeclado.h"
#include "controls/ModuleComponentes.h"
#include "controls/Negrita.h"
#include "controls/TextSearch.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kAlto = 48;

QLineEdit *cajaAlta(const QString &nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setMinimumHeight(kAlto);
    return c;
}

QFrame *muestra(const QColor &color, QWidget *padre)
{
    auto *m = new QFrame(padre);
    m->setFixedSize(18, 18);
    m->setFrameShape(QFrame::Box);
    // Without this the frame would not paint its own background, and the palette colour set below
    // would not show.
    m->setAutoFillBackground(true);
    QPalette p = m->palette();
    p.setColor(QPalette::Window, color);
    m->setPalette(p);
    return m;
}

} // namespace

DialogClienteFactura::DialogClienteFactura(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogClienteFactura"));
    setWindowTitle(QStringLiteral("Seleccion y Registro de Terceros"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);
    construir();
    resize(860, 700); // the branch list keeps two rows above the open branch form
}

// Creates and connects every control once; what is visible and what the boxes hold is settled
// later by Form_Load and MostrarTercero. Signals are connected last, when all the controls they
// use exist.
void DialogClienteFactura::construir()
{
    auto *pestanas = new QTabWidget(this);
    pestanas->setObjectName(QStringLiteral("SSTab1"));
    auto *datos = new QWidget(pestanas);
    pestanas->addTab(datos, QStringLiteral("Datos Basicos"));

    TextDocumento = new TextSearch(datos);
    TextDocumento->setObjectName(QStringLiteral("TextDocumento"));
    TextNombre = new TextSearch(datos);
    TextNombre->setObjectName(QStringLiteral("TextNombre"));
    TextCiudad = cajaAlta(QStringLiteral("TextCiudad"), datos);
    TextTelefono = cajaAlta(QStringLiteral("TextTelefono"), datos);
    TextDireccion = cajaAlta(QStringLiteral("TextDireccion"), datos);

    auto *izquierda = new QGridLayout;
    int fila = 0;
    // Only the first pair names its type, which fixes the type of the list for the rest. Each pair
    // takes two grid rows, the label above its control: five pairs fill rows 0 to 9, and the
    // stretch goes to row 10, keeping them together at the top.
    for (const auto &[texto, control] :
         {std::pair<QString, QWidget *>{QStringLiteral("* Documento"), TextDocumento},
          {QStringLiteral("* Nombre"), TextNombre},
          {QStringLiteral("Ciudad"), TextCiudad},
          {QStringLiteral("Telefono"), TextTelefono},
          {QStringLiteral("Direccion"), TextDireccion}}) {
        izquierda->addWidget(Negrita::etiqueta(texto, datos), fila++, 0);
        izquierda->addWidget(control, fila++, 0);
    }
    izquierda->setRowStretch(fila, 1);

    // The colours of the search results: customers stand out.
    auto *leyenda = new QHBoxLayout;
    leyenda->addStretch(1);
    leyenda->addWidget(muestra(QColor(255, 128, 128), datos));
    leyenda->addWidget(new QLabel(QStringLiteral("Cliente"), datos));
    leyenda->addSpacing(12);
    leyenda->addWidget(muestra(Qt::white, datos));
    leyenda->addWidget(new QLabel(QStringLiteral("Otros"), datos));

    Frame = new QGroupBox(QStringLiteral("Sucursales y Agencias"), datos);
    Frame->setObjectName(QStringLiteral("Frame"));
    ListaSucursales = new QTableWidget(Frame);
    ListaSucursales->setObjectName(QStringLiteral("ListaSucursales"));
    ListaSucursales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListaSucursales->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListaSucursales->verticalHeader()->setVisible(false);
    ListaSucursales->verticalHeader()->setDefaultSectionSize(kAlto);
    auto *marco = new QVBoxLayout(Frame);
    marco->addWidget(ListaSucursales);

    BtnAdSucursal = new QPushButton(QStringLiteral("Agregar Sucursal"), datos);
    BtnAdSucursal->setObjectName(QStringLiteral("BtnAdSucursal"));
    BtnAdSucursal->setMinimumHeight(kAlto);

    ControlPanel = new ControlPanelXP(datos);
    ControlPanel->setObjectName(QStringLiteral("ControlPanelXP"));
    ControlPanel->setCaption(QStringLiteral("Sucursales"));
    ControlPanel->setCanExpand(false);
    TextNombreSucursal = cajaAlta(QStringLiteral("TextNombreSucursal"), ControlPanel);
    TextDirSucursal = cajaAlta(QStringLiteral("TextDirSucursal"), ControlPanel);
    TextTelSucursal = cajaAlta(QStringLiteral("TextTelSucursal"), ControlPanel);
    TextUbicacion = new TextSearch(ControlPanel);
    TextUbicacion->setObjectName(QStringLiteral("TextUbicacion"));
    BtnGrabarSucursal = new QPushButton(QStringLiteral("Grabar"), ControlPanel);
    BtnGrabarSucursal->setObjectName(QStringLiteral("BtnGrabarSucursal"));
    BtnGrabarSucursal->setMinimumHeight(kAlto);
    auto *panel = new QGridLayout(ControlPanel);
    // The top margin leaves room for the caption strip of the panel; with an ordinary margin the
    // first row would lie over it.
    panel->setContentsMargins(8, ControlPanelXP::kAltoCabecera + 6, 8, 8);
    panel->addWidget(Negrita::etiqueta(QStringLiteral("*Nombre"), ControlPanel), 0, 0);
    panel->addWidget(TextNombreSucursal, 0, 1);
    panel->addWidget(Negrita::etiqueta(QStringLiteral("*Direccion"), ControlPanel), 1, 0);
    panel->addWidget(TextDirSucursal, 1, 1);
    panel->addWidget(Negrita::etiqueta(QStringLiteral("Telefono"), ControlPanel), 2, 0);
    panel->addWidget(TextTelSucursal, 2, 1);
    panel->addWidget(Negrita::etiqueta(QStringLiteral("*Ubicacion"), ControlPanel), 3, 0);
    panel->addWidget(TextUbicacion, 3, 1);
    panel->addWidget(BtnGrabarSucursal, 4, 1, Qt::AlignRight);
    // The panel keeps the height it is given in twips: the whole form, not its header alone.
    ControlPanel->setSizeHeight(panel->sizeHint().height() * ModuleComponentes::kTwipsPorPixel);

    auto *derecha = new QVBoxLayout;
    derecha->addLayout(leyenda);
    derecha->addWidget(Frame, 1);
    derecha->addWidget(ControlPanel, 1);
    derecha->addWidget(BtnAdSucursal, 0, Qt::AlignRight);

    auto *pagina = new QHBoxLayout(datos);
    pagina->addLayout(izquierda, 1);
    pagina->addLayout(derecha, 1);

    auto *nota = new QLabel(QStringLiteral("Los campos marcado  con * son obligatorios"), this);
    nota->setObjectName(QStringLiteral("Label6"));
    OKButton = new BtnGeneral(BtnGeneral::Aceptar, QString(), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto *pie = new QHBoxLayout;
    pie->addWidget(nota);
    pie->addStretch(1);
    pie->addWidget(OKButton);
    pie->addWidget(CancelButton);

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(pestanas, 1);
    todo->addLayout(pie);

    // A cashier registers a customer on a screen without keys: a finger on a box brings the
    // touch keyboard.
    for (TextSearch *busqueda : {TextDocumento, TextNombre, TextUbicacion}) {
        DialogTeclado::alTocar(busqueda);
    }
    for (QLineEdit *c : {TextCiudad, TextTelefono, TextDireccion, TextNombreSucursal,
                         TextDirSucursal, TextTelSucursal}) {
        DialogTeclado::alTocar(c);
    }
    // Both searches share one handler because each result row has the party's id in column 0,
    // whichever box it was found by.
    connect(TextDocumento, &TextSearch::SelectOption, this,
            [this](QStringList &f) { elegirTercero(f); });
    connect(TextNombre, &TextSearch::SelectOption, this,
            [this](QStringList &f) { elegirTercero(f); });
    connect(TextUbicacion, &TextSearch::SelectOption, this,
            [this](QStringList &f) { TextUbicacion_SelectOption(f); });
    // The table signals rows from 0, while the modTabla functions used by the handler count them
    // from 1.
    connect(ListaSucursales, &QTableWidget::cellClicked, this,
            [this](int f, int) { ListaSucursales_Click(f + 1); });
    connect(BtnAdSucursal, &QPushButton::clicked, this, &DialogClienteFactura::BtnAdSucursal_Click);
    connect(BtnGrabarSucursal, &QPushButton::clicked, this,
            &DialogClienteFactura::BtnGrabarSucursal_Click);
    connect(OKButton, &BtnGeneral::Click, this, &DialogClienteFactura::OKButton_Click);
    // The cancel button takes the same path as Escape and the close box, so each of them goes
    // through the override that clears the result.
    connect(CancelButton, &BtnGeneral::Click, this, &DialogClienteFactura::reject);
    // A municipality counts only when it is chosen from the list, not typed.
    connect(TextUbicacion, &TextSearch::Change, this,
            [this](QString &) { m_codigoMunicipio.clear(); });
}

// Form_Load runs at each showing rather than in the constructor, so a dialog shown again starts
// with empty boxes and a fresh list of municipalities. By then the layout has also given
// TextUbicacion the width from which its columns are computed.
void DialogClienteFactura::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Load();
}

// Brings the form to its starting state: searches ready, boxes empty, the branch controls hidden
// and no party chosen. The branch frame and its button come back only through MostrarTercero, and
// the panel for a new branch only through BtnAdSucursal_Click.
void DialogClienteFactura::Form_Load()
{
    setWindowIcon(QApplication::windowIcon());
    BusquedaTerceros::Preparar(TextDocumento, TextNombre);
    DAO_Terceros terceros;
    Recordset municipios = terceros.ListaPSyAGRs();
    TextUbicacion->CargarRecordSet(municipios);
    // Names repeat across departments: the department shows beside the name. The name is
    // searched anywhere, since official names are not everyday ones (CALI is SANTIAGO DE CALI).
    TextUbicacion->ColWidth(0, 0);
    // The visible width is split 3 to 2 between name and department: a box 300 pixels wide gives
    // them 180 and 120. Column 0, the municipality's code, stays hidden but is read when a row is
    // chosen.
    TextUbicacion->ColWidth(1, modTabla::aTwips(TextUbicacion->width() * 3 / 5));
    TextUbicacion->ColWidth(2, modTabla::aTwips(TextUbicacion->width() * 2 / 5));
    TextUbicacion->ColumnaFiltro(1);
    TextUbicacion->Text(QString());

    modTabla::LimpiarGrilla(ListaSucursales);
    ListaSucursales->setColumnCount(4);
    ListaSucursales->setRowCount(0);
    ListaSucursales->setColumnHidden(0, true);
    for (QLineEdit *c : {TextCiudad, TextTelefono, TextDireccion, TextNombreSucursal,
                         TextDirSucursal, TextTelSucursal}) {
        c->clear();
    }
    Frame->hide();
    ControlPanel->hide();
    BtnAdSucursal->hide();
    // A blank record together with idTercero 0 means that nobody is chosen: a branch cannot be
    // added yet, and accepting saves a new party.
    m_tercero = FichaTercero{};
    m_codigoMunicipio.clear();
    NombreCliente.clear();
    Telefono.clear();
    idTercero = 0;
}

// The search row gives only the id; the full record is read again from the database. An empty row
// yields id 0, since value() returns an empty string for a missing element. A record without a
// name counts as not found and leaves the current party as it was; the focus moves on to the
// telephone in both cases.
void DialogClienteFactura::elegirTercero(const QStringList &fila)
{
    const FichaTercero t = DAO_Terceros().getTercero(fila.value(0).toInt());
    if (!t.Nombre.isEmpty()) {
        // Branch codes restart with every counterparty: a branch clicked for another one must
        // not pass for one of this one.
        if (t.idTercero != m_tercero.idTercero) {
            CodSucursal.clear();
        }
        m_tercero = t;
        MostrarTercero();
    }
    TextTelefono->setFocus();
}

// Copies m_tercero to the controls and rebuilds the branch list. It runs after a party is picked
// and again after a branch is added, so it must work from m_tercero alone. Setting idTercero here
// is what turns a later accept into a change of this party instead of a new one.
void DialogClienteFactura::MostrarTercero()
{
    // The two spaces added here are trimmed off again before the document and the name are stored.
    TextDocumento->Text(m_tercero.IdDocumento + QStringLiteral("  "));
    TextNombre->Text(m_tercero.Nombre + QStringLiteral("  "));
    TextTelefono->setText(m_tercero.Telefono1);
    TextDireccion->setText(m_tercero.Direccion);
    TextCiudad->setText(m_tercero.Ciudad);
    idTercero = m_tercero.idTercero;

    modTabla::LimpiarGrilla(ListaSucursales);
    ListaSucursales->setColumnCount(4);
    ListaSucursales->setHorizontalHeaderLabels({QString(), QStringLiteral("Agencia"),
                                                QStringLiteral("Ciudad"),
                                                QStringLiteral("Departamento")});
    ListaSucursales->setColumnHidden(0, true);
    ListaSucursales->setRowCount(0);
    if (m_tercero.SyA) {
        Frame->show();
        BtnAdSucursal->show();
    }
    // A first branch without a name counts as having no branches. The list then keeps 0 rows, and
    // OKButton_Click does not ask for a choice that could not be made.
    if (!m_tercero.Sucursales.isEmpty() && !m_tercero.Sucursales.first().Nombre.isEmpty()) {
        Frame->show();
        ListaSucursales->setRowCount(int(m_tercero.Sucursales.size()));
        // PonerTexto counts rows from 1, the header being row 0: two branches go to rows 1 and 2.
        int f = 1;
        for (const FichaSucursal &s : m_tercero.Sucursales) {
            // IdSyA goes to the hidden column 0, from which ListaSucursales_Click takes the code
            // of the branch touched.
            const QStringList celdas{s.IdSyA, s.Nombre, s.NombreMunicipio, s.NombreDpto};
            for (int c = 0; c < celdas.size(); ++c) {
                modTabla::PonerTexto(ListaSucursales, f, c, celdas.at(c));
            }
            ++f;
        }
    }
    modTabla::FormatoEncabezadoGrilla(ListaSucursales, 8);
    ListaSucursales->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

// Only remembers the code of the branch touched; nothing is saved here. OKButton_Click checks it,
// and elegirTercero empties it when another party is picked.
void DialogClienteFactura::ListaSucursales_Click(int fila)
{
    CodSucursal = modTabla::Texto(ListaSucursales, fila, 0);
}

void DialogClienteFactura::TextUbicacion_SelectOption(const QStringList &fila)
{
    // The text is set before the code is stored. Change clears m_codigoMunicipio, so in the
    // opposite order a Change raised by this line would wipe the code just chosen.
    TextUbicacion->Text(fila.value(1));
    m_codigoMunicipio = fila.value(0);
}

// Opens the branch panel blank, dropping what an earlier unfinished entry left in it. The
// municipality's code is emptied along with its text, so it has to be chosen again for each
// branch.
void DialogClienteFactura::BtnAdSucursal_Click()
{
    TextNombreSucursal->clear();
    TextDirSucursal->clear();
    TextTelSucursal->clear();
    TextUbicacion->Text(QString());
    m_codigoMunicipio.clear();
    ControlPanel->show();
}

// Checks the form from top to bottom and stops at the first problem, so the operator sees one
// message at a time. A branch needs an existing party: a counterparty that was only typed must be
// saved and picked before branches can be added to it.
void DialogClienteFactura::BtnGrabarSucursal_Click()
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    if (m_tercero.idTercero <= 0) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Debe seleccionar un tercero"), titulo);
        return;
    }
    // The starred fields are what a branch is found and reached by.
    const auto falta = [&](QLineEdit *c, const QString &texto) {
        if (!c->text().trimmed().isEmpty()) {
            return false;
        }
        ModuleMsg::MensajeError(texto, titulo);
        c->setFocus();
        return true;
    };
    if (falta(TextNombreSucursal, QStringLiteral("Debe escribir el nombre de la sucursal")) ||
        falta(TextDirSucursal, QStringLiteral("Debe escribir la direccion de la sucursal"))) {
        return;
    }
    // Both parts are needed: a municipality typed by hand leaves text in the box but no code,
    // because each Change clears it, and is refused here.
    if (TextUbicacion->Text().trimmed().isEmpty() || m_codigoMunicipio.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe seleccionar la ubicacion de la sucursal"),
                                titulo);
        return;
    }
    FichaSucursal s;
    s.Nombre = TextNombreSucursal->text().trimmed();
    s.Direccion = TextDirSucursal->text().trimmed();
    s.Telefono = TextTelSucursal->text().trimmed();
    s.NombreMunicipio = TextUbicacion->Text().trimmed();
    // Codigo takes the municipality's code, not a code for the branch itself.
    s.Codigo = m_codigoMunicipio;
    // When the branch is not added, the panel stays open with what was typed. Otherwise the list
    // is drawn again from m_tercero and the panel is hidden.
    if (!RegistroCliente::AgregarSucursal(m_tercero, s)) {
        return;
    }
    MostrarTercero();
    ControlPanel->hide();
}

void DialogClienteFactura::OKButton_Click()
{
    if (!BusquedaTerceros::Completos(TextDocumento, TextNombre)) {
        return;
    }
    // A branch is demanded only when the list has rows, none was touched and the party has SyA
    // set. With two branches listed and SyA unset, the dialog accepts without one.
    if (ListaSucursales->rowCount() > 0 && CodSucursal.isEmpty() && m_tercero.SyA) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar un codigo de sucursal o Agencia"),
                                 QApplication::applicationName());
        return;
    }
    // Starting from the picked record keeps the fields this dialog does not edit, such as the
    // branches. Working on a copy leaves m_tercero unchanged if the save fails, and the dialog
    // then stays open for another try.
    FichaTercero t = idTercero != 0 ? m_tercero : FichaTercero{};
    t.Direccion = TextDireccion->text();
    t.IdDocumento = TextDocumento->Text().trimmed();
    t.idTercero = idTercero;
    t.Nombre = TextNombre->Text().trimmed();
    t.Ciudad = TextCiudad->text();
    t.Telefono1 = TextTelefono->text();
    if (!RegistroCliente::Guardar(t)) {
        return;
    }
    m_tercero = t;
    // The id is taken from the record after the save, so the caller reads the one the saved record
    // carries. The public results are filled only from here on, once the save has succeeded.
    idTercero = t.idTercero;
    NombreCliente = TextNombre->Text();
    Telefono = TextTelefono->text();
    Direccion = TextDireccion->text();
    Cerrado = 1;
    accept();
}

void DialogClienteFactura::reject()
{
    // The result is cleared before the base class ends the dialog, so a caller waiting on it
    // already finds idTercero 0 and Cerrado 2 when it gets control back.
    Cerrado = 2;
    NombreCliente.clear();
    idTercero = 0;
    Telefono.clear();
    QDialog::reject();
}
