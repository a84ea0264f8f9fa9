/*
 * Builds the three-page printer settings window and carries one DatosImpresoras between storage
 * and the controls. CargarImpresoras, run at the first show, spreads the loaded data over the
 * controls, and Grabar collects it from them into a new object, so a setting has to appear in both
 * methods to survive Aplicar. The controls are the working copy until then, except for the reset
 * of the area assignments, which goes to storage at once. The profile table holds a row of cell
 * widgets per printer, which Grabar finds again by row and column.
 */
#include "frmImpresoras.h"

#include "GrillaImpresorasArea.h"

#include "ControlesAjustes.h"
#include "PestanasEnFilas.h"

#include "printing/ConfiguracionImpresoras.h"

#include "controls/BtnGeneral.h"
#include "controls/UtilidadesPantalla.h"
#include "controls/modTabla.h"

#include "data/ModuleMsg.h"

#include "platform/Printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using C = ControlesAjustes;

// Column numbers of the profile table. Their order has to match the header labels set in
// cargarPerfiles, and Grabar uses the same numbers to fetch the cell widgets, so a new column
// needs a change in all three places.
enum ColumnaPerfil { kImpresora = 0, kColumnas, kTabla, kPdf };

// Shows a stored text in a list: a text the list lacks (a printer no longer installed) is added,
// so that it shows as stored and is stored again unchanged.
void mostrar(QComboBox *lista, const QString &texto)
{
    // An empty stored text selects nothing. currentText() is then empty as well, so Grabar stores
    // the empty text again instead of the first printer in the list.
    if (texto.isEmpty()) {
        lista->setCurrentIndex(-1);
        return;
    }
    if (lista->findText(texto) < 0) {
        lista->addItem(texto);
    }
    lista->setCurrentIndex(lista->findText(texto));
}

// Gives a table the look shared by this window's settings grids: rows high enough for the
// controls, no row numbers and no typing straight into the cells, because values are edited
// through widgets placed in them.
QTableWidget *tabla(const QString &nombre, QWidget *padre)
{
    auto *t = new QTableWidget(padre);
    t->setObjectName(nombre);
    t->setFont(C::fuente(11));
    t->horizontalHeader()->setFont(C::fuente(10, true));
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(C::kAlto);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

} // namespace

frmImpresoras::frmImpresoras(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmImpresoras"));
    setWindowTitle(QStringLiteral("Configuración de impresoras"));

    SSTabImpresoras = new PestanasEnFilas(QStringLiteral("SSTabImpresoras"), 3, this);
    SSTabImpresoras->agregarPestana(crearFacturacion(), QStringLiteral("Impresora de Facturación"));
    SSTabImpresoras->agregarPestana(crearComandas(), QStringLiteral("Impresoras de Comandas"));
    SSTabImpresoras->agregarPestana(crearPerfiles(), QStringLiteral("Perfiles de impresora"));

    ButtonAplicar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Aplicar"), this);
    ButtonAplicar->setObjectName(QStringLiteral("ButtonAplicar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonAplicar);
    botones->addWidget(ButtonSalir);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 10, 10, 8);
    todo->addWidget(SSTabImpresoras, 1);
    todo->addLayout(botones);
    resize(1000, 720);

    // The window closes on a successful save alone; after a failure the controls keep what was
    // entered, so the operator can correct it and try again.
    connect(ButtonAplicar, &BtnGeneral::Click, this, [this] {
        if (Grabar()) {
            close();
        }
    });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

// Builds the invoice and order-ticket page. The page is created without a parent and handed back,
// and agregarPestana then places it in the tab strip. The printer list stays empty here because
// CargarImpresoras fills it, whereas the brand and remission lists have fixed entries.
QWidget *frmImpresoras::crearFacturacion()
{
    auto *p = new QWidget;
    ComboImprFact = C::lista(QStringLiteral("ComboImprFact"), p);
    cboMarcaImpresora = C::lista(QStringLiteral("cboMarcaImpresora"), p);
    cboMarcaImpresora->addItems({QStringLiteral("Bixolon"), QStringLiteral("Epson")});
    CmbImprRemision = C::lista(QStringLiteral("CmbImprRemision"), p);
    CmbImprRemision->addItems(
        {QStringLiteral("Facturacion"), QStringLiteral("Predeterminada Carta")});
    chkImprimirReciboPago =
        C::casilla(QStringLiteral("chkImprimirReciboPago"),
                   QStringLiteral("Imprimir Recibo de pago al cerrar la cuenta"), p);
    CheckImprimirGe = C::casilla(QStringLiteral("CheckImprimirGe"),
                                 QStringLiteral("Imprimir factura al cerrarla cuenta"), p);
    chkPreguntarCopiaFactura =
        C::casilla(QStringLiteral("chkPreguntarCopiaFactura"),
                   QStringLiteral("Preguntar copia de factura al cerrar la cuenta"), p);
    chkPreguntarCopiaFactura->setToolTip(
        QStringLiteral("Pregunta si se dedea o no imprimir una copia de la factura al momento de "
                       "cerrarla cuenta"));
    txrNumeroCopiasFacturas = C::caja(QStringLiteral("txrNumeroCopiasFacturas"), p);
    txrNumeroCopiasFacturas->setMaximumWidth(120);
    txrNumeroCopiasFacturas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chkMensajes = C::casilla(QStringLiteral("chkMensajes"),
                             QStringLiteral("Activar el Envio de Mensajes a Impresoras."), p);
    chkImprimecomandaMesa = C::casilla(QStringLiteral("chkImprimecomandaMesa"),
                                       QStringLiteral("Imprimir Comanda Mesa"), p);
    chKImprimecomandaMostrador = C::casilla(QStringLiteral("chKImprimecomandaMostrador"),
                                            QStringLiteral("Imprimir Comanda Mostrador"), p);
    txtNumcomandas = C::caja(QStringLiteral("txtNumcomandas"), p);
    txtNumcomandas->setMaximumWidth(120);
    txtNumcomandas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The number of order tickets starts disabled; CargarImpresoras sets its state from the stored
    // data, and after that a click on either order-ticket box does.
    txtNumcomandas->setEnabled(false);
    chkValeAnulacionComandas = C::casilla(QStringLiteral("chkValeAnulacionComandas"),
                                          QStringLiteral("Imprimir vale de anulación "), p);

    auto *factura = new QGridLayout;
    factura->setVerticalSpacing(6);
    // A label takes the current row and the field beside it advances the counter, so both share a
    // row: the first label and list use row 0, the brand pair row 1. A label that advanced the
    // counter itself would push its field one row down.
    int fila = 0;
    factura->addWidget(C::etiqueta(QStringLiteral("Enviar Impresion de Facturas a"), p), fila, 0);
    factura->addWidget(ComboImprFact, fila++, 1);
    factura->addWidget(C::etiqueta(QStringLiteral("Marca"), p), fila, 0);
    factura->addWidget(cboMarcaImpresora, fila++, 1);
    factura->addWidget(chkImprimirReciboPago, fila++, 0, 1, 2);
    factura->addWidget(CheckImprimirGe, fila++, 0, 1, 2);
    factura->addWidget(chkPreguntarCopiaFactura, fila++, 0, 1, 2);
    factura->addWidget(C::etiqueta(QStringLiteral("N° Copias Factura"), p), fila, 0);
    factura->addWidget(txrNumeroCopiasFacturas, fila++, 1);
    factura->addWidget(C::etiqueta(QStringLiteral("Enviar Impresion de Remision a"), p), fila, 0);
    factura->addWidget(CmbImprRemision, fila++, 1);
    factura->addWidget(chkMensajes, fila++, 0, 1, 2);
    factura->setColumnMinimumWidth(1, 360);
    // The empty third column takes the spare width, which keeps the fields next to their labels
    // when the window grows.
    factura->setColumnStretch(2, 1);

    auto *regla = new QFrame(p);
    regla->setFrameShape(QFrame::HLine);
    regla->setFrameShadow(QFrame::Sunken);
    auto *comandas = new QGridLayout;
    comandas->addWidget(chkImprimecomandaMesa, 0, 0, 1, 2);
    comandas->addWidget(chKImprimecomandaMostrador, 1, 0, 1, 2);
    comandas->addWidget(C::etiqueta(QStringLiteral("Cuantas comandas desea imprimir?"), p), 2, 0);
    comandas->addWidget(txtNumcomandas, 2, 1);
    comandas->addWidget(chkValeAnulacionComandas, 3, 0, 1, 2);
    comandas->setColumnStretch(2, 1);

    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(16, 12, 16, 12);
    l->addLayout(factura);
    l->addWidget(regla);
    l->addLayout(comandas);
    l->addStretch(1);

    // Both boxes share one handler because the count depends on the two together. clicked is
    // emitted for the operator's clicks and not for setChecked(), so loading the settings does not
    // run the handler and the stored enabled state is kept.
    connect(chkImprimecomandaMesa, &QCheckBox::clicked, this,
            &frmImpresoras::chkImprimecomandaMesa_Click);
    connect(chKImprimecomandaMostrador, &QCheckBox::clicked, this,
            &frmImpresoras::chkImprimecomandaMesa_Click);
    return p;
}

// Builds the page of printers per preparation area. The grid is created empty and gets its rows
// from CargarTablaAsignacion, both at loading and after a reset of the list.
QWidget *frmImpresoras::crearComandas()
{
    auto *p = new QWidget;
    m_grilla = new GrillaImpresorasArea(p);
    btnReiniciarImpresoras = new QPushButton(QStringLiteral("Reiniciar Lista Impresoras"), p);
    btnReiniciarImpresoras->setObjectName(QStringLiteral("btnReiniciarImpresoras"));
    btnReiniciarImpresoras->setFont(C::fuente(11));
    btnReiniciarImpresoras->setMinimumHeight(C::kAlto + 4);
    chkImprimirCopiaRespaldo =
        C::casilla(QStringLiteral("chkImprimirCopiaRespaldo"),
                   QStringLiteral("Imprimir copia en impresora de respaldo"), p);

    auto *abajo = new QHBoxLayout;
    abajo->addWidget(btnReiniciarImpresoras);
    abajo->addWidget(chkImprimirCopiaRespaldo, 1);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(12, 12, 12, 12);
    l->addWidget(m_grilla, 1);
    l->addLayout(abajo);

    connect(btnReiniciarImpresoras, &QPushButton::clicked, this,
            &frmImpresoras::btnReiniciarImpresoras_Click);
    return p;
}

QWidget *frmImpresoras::crearPerfiles()
{
    auto *p = new QWidget;
    TablaPerfilesImpresoras = tabla(QStringLiteral("TablaPerfilesImpresoras"), p);
    // Overrides the single selection set by tabla(): the work is done in the widgets inside the
    // cells, so a highlighted cell would mean nothing here.
    TablaPerfilesImpresoras->setSelectionMode(QAbstractItemView::NoSelection);
    auto *ayuda = C::etiqueta(
        QStringLiteral("Columnas: caracteres de una línea del rollo (40 en rollos de 80 mm, 32 "
                       "en rollos de 58 mm)."),
        p);
    ayuda->setWordWrap(true);
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(12, 12, 12, 12);
    l->addWidget(TablaPerfilesImpresoras, 1);
    l->addWidget(ayuda);
    return p;
}

void frmImpresoras::showEvent(QShowEvent *event)
{
    // The flag makes loading happen at the first show alone. Without it, showing the window again
    // would overwrite edits that have not been applied.
    if (!m_cargado) {
        m_cargado = true;
        setWindowIcon(QApplication::windowIcon());
        CargarImpresoras();
    }
    QWidget::showEvent(event);
}

void frmImpresoras::CargarImpresoras()
{
    // The list is emptied and refilled before mostrar() selects in it. The order matters: filling
    // later could duplicate a stored printer that mostrar() had to add, and without the clear a
    // second load would repeat the entries.
    ComboImprFact->clear();
    Utilidades::LlenarComboImpresoras(ComboImprFact);

    const DatosImpresoras d = ConfiguracionImpresoras::cargar();
    mostrar(ComboImprFact, d.imprimirFacturaEn);
    mostrar(cboMarcaImpresora, d.marcaImpresora);
    mostrar(CmbImprRemision, d.imprimirRemisionEn);
    chkImprimirReciboPago->setChecked(d.imprimirReciboPago);
    CheckImprimirGe->setChecked(d.imprimirAlGrabar);
    chkPreguntarCopiaFactura->setChecked(d.preguntarCopiaFactura);
    txrNumeroCopiasFacturas->setText(d.numeroCopiasFacturas);
    chkMensajes->setChecked(d.mensajes);
    chkImprimecomandaMesa->setChecked(d.imprimirComandaMesa);
    chKImprimecomandaMostrador->setChecked(d.imprimirComandaMostrador);
    txtNumcomandas->setText(d.numeroComandas);
    // The enabled state comes from its own stored field and not from the two boxes set above,
    // since setChecked() does not run their click handler.
    txtNumcomandas->setEnabled(d.numeroComandasActivo);
    chkValeAnulacionComandas->setChecked(d.valeAnulacion);
    chkImprimirCopiaRespaldo->setChecked(d.copiaRespaldo);
    CargarTablaAsignacion();
    cargarPerfiles(d.perfiles);
}

void frmImpresoras::CargarTablaAsignacion()
{
    m_grilla->cargar(ConfiguracionImpresoras::asignaciones());
}

// Rebuilds the profile table with one row per printer. Existing headers and items are cleared
// first, and the column count is set before the labels so that there are four columns to receive
// them. The row number is part of the widget names: the first printer gets cboColumnas_0,
// cboTablaCaracteres_0 and chkCopiaPdf_0.
void frmImpresoras::cargarPerfiles(const QList<PerfilDeImpresora> &perfiles)
{
    TablaPerfilesImpresoras->clear();
    TablaPerfilesImpresoras->setColumnCount(4);
    TablaPerfilesImpresoras->setHorizontalHeaderLabels(
        {QStringLiteral("Impresora"), QStringLiteral("Columnas"),
         QStringLiteral("Tabla de caracteres"), QStringLiteral("Copia PDF")});
    TablaPerfilesImpresoras->setRowCount(int(perfiles.size()));
    for (int f = 0; f < perfiles.size(); ++f) {
        const platform::PrinterProfile &perfil = perfiles.at(f).perfil;
        TablaPerfilesImpresoras->setItem(f, kImpresora,
                                         new QTableWidgetItem(perfiles.at(f).impresora));
        auto *columnas = C::lista(QStringLiteral("cboColumnas_%1").arg(f), TablaPerfilesImpresoras);
        // The list must be editable before the next lines: a combo box that is not editable has no
        // line edit to give a font to and takes no validator. The four widths are shortcuts, and
        // another whole number within the profile's limits can be typed.
        columnas->setEditable(true);
        columnas->lineEdit()->setFont(C::fuente(12));
        columnas->addItems({QStringLiteral("32"), QStringLiteral("40"), QStringLiteral("42"),
                            QStringLiteral("48")});
        columnas->setValidator(new QIntValidator(platform::PrinterProfile::kMinColumns,
                                                 platform::PrinterProfile::kMaxColumns, columnas));
        columnas->setCurrentText(QString::number(perfil.columns));
        auto *tablaCaracteres =
            C::lista(QStringLiteral("cboTablaCaracteres_%1").arg(f), TablaPerfilesImpresoras);
        tablaCaracteres->addItems({QStringLiteral("WPC1252"), QStringLiteral("PC850")});
        // This list is not made editable here, so setCurrentText() selects an entry with exactly
        // this text. The names added above therefore have to agree with those that codeTableName()
        // gives and codeTableFromName() reads back in Grabar.
        tablaCaracteres->setCurrentText(platform::PrinterProfile::codeTableName(perfil.codeTable));
        auto *pdf =
            C::casilla(QStringLiteral("chkCopiaPdf_%1").arg(f), QString(), TablaPerfilesImpresoras);
        pdf->setChecked(perfil.pdfCopy);
        TablaPerfilesImpresoras->setCellWidget(f, kColumnas, columnas);
        TablaPerfilesImpresoras->setCellWidget(f, kTabla, tablaCaracteres);
        TablaPerfilesImpresoras->setCellWidget(f, kPdf, pdf);
    }
    TablaPerfilesImpresoras->verticalHeader()->setDefaultSectionSize(C::kAlto + 6);
    TablaPerfilesImpresoras->horizontalHeader()->setSectionResizeMode(kImpresora,
                                                                      QHeaderView::Stretch);
    for (int c : {kColumnas, kTabla, kPdf}) {
        TablaPerfilesImpresoras->setColumnWidth(c, 170);
    }
}

// Resets the area assignments in storage at once, without waiting for Aplicar, and so Salir does
// not undo it. On success the assignment grid alone is reloaded, which leaves unsaved edits on the
// other pages untouched; on failure the reason is shown and the grid stays as it was.
void frmImpresoras::btnReiniciarImpresoras_Click()
{
    QString motivo;
    if (!ConfiguracionImpresoras::reiniciarAsignaciones(&motivo)) {
        ModuleMsg::MensajeError(motivo);
        return;
    }
    CargarTablaAsignacion();
}

void frmImpresoras::chkImprimecomandaMesa_Click()
{
    // The count can be typed while at least one kind of order ticket is switched on. Disabling the
    // box keeps its text, and Grabar stores that text in either state.
    txtNumcomandas->setEnabled(chkImprimecomandaMesa->isChecked() ||
                               chKImprimecomandaMostrador->isChecked());
}

bool frmImpresoras::Grabar()
{
    // The grid's cell editor is put away before asignaciones() is read further down, so that the
    // grid is read with no edit in progress.
    m_grilla->ocultarEditor();
    DatosImpresoras d;
    d.imprimirFacturaEn = ComboImprFact->currentText();
    d.marcaImpresora = cboMarcaImpresora->currentText();
    d.imprimirRemisionEn = CmbImprRemision->currentText();
    d.imprimirReciboPago = chkImprimirReciboPago->isChecked();
    d.imprimirAlGrabar = CheckImprimirGe->isChecked();
    d.preguntarCopiaFactura = chkPreguntarCopiaFactura->isChecked();
    d.numeroCopiasFacturas = txrNumeroCopiasFacturas->text();
    d.mensajes = chkMensajes->isChecked();
    d.imprimirComandaMesa = chkImprimecomandaMesa->isChecked();
    d.imprimirComandaMostrador = chKImprimecomandaMostrador->isChecked();
    d.numeroComandas = txtNumcomandas->text();
    d.valeAnulacion = chkValeAnulacionComandas->isChecked();
    d.copiaRespaldo = chkImprimirCopiaRespaldo->isChecked();
    d.asignaciones = m_grilla->asignaciones();
    // Rows are read in table order from the widgets that cargarPerfiles placed in them. The casts
    // rely on the widget kinds chosen there: two lists and a check box. Changing a kind or a
    // column in one method requires the same change in the other.
    for (int f = 0; f < TablaPerfilesImpresoras->rowCount(); ++f) {
        platform::PrinterProfile perfil;
        const auto *columnas =
            qobject_cast<QComboBox *>(TablaPerfilesImpresoras->cellWidget(f, kColumnas));
        const auto *tablaCaracteres =
            qobject_cast<QComboBox *>(TablaPerfilesImpresoras->cellWidget(f, kTabla));
        const auto *pdf = qobject_cast<QCheckBox *>(TablaPerfilesImpresoras->cellWidget(f, kPdf));
        bool ok = false;
        const int n = columnas->currentText().toInt(&ok);
        // The validator still lets unfinished text stand, so the number is checked again. An empty
        // box makes toInt() report failure, and a number outside the valid range is refused by
        // validColumns(); in both cases the default width of a new PrinterProfile is stored, not
        // the width loaded earlier.
        perfil.columns = ok && platform::PrinterProfile::validColumns(n) ? n : perfil.columns;
        perfil.codeTable =
            platform::PrinterProfile::codeTableFromName(tablaCaracteres->currentText());
        perfil.pdfCopy = pdf->isChecked();
        // The printer's name in the first column ties the profile to its printer, so it has to
        // stay the plain name without any decoration.
        d.perfiles.append({TablaPerfilesImpresoras->item(f, kImpresora)->text(), perfil});
    }

    QString error;
    // Everything gathered above goes to storage in one call. A failure returns false, which keeps
    // the window open with its contents.
    if (!ConfiguracionImpresoras::grabar(d, &error)) {
        ModuleMsg::MensajeError(error);
        return false;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Datos registrados correctamente"));
    return true;
}
