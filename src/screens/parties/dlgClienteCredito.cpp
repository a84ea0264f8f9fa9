/*
 * Asks which counterparty an amount is charged to and hands the answer back through public fields.
 * exec() runs Cargar, which resets the boxes and the choice; a row picked in either search box
 * fills the rest through elegirTercero; "Aceptar" saves the counterparty and only then sets the
 * results. m_tercero and idTercero move together while the operator chooses: 0 means nobody
 * registered has been picked, so the typed data make a new counterparty. The constructor loads no
 * lists, so an opener that does not use exec() has to call Cargar itself.
 */
#include "dlgClienteCredito.h"

#include "parties/DAO_Terceros.h"
#include "parties/RegistroCliente.h"
#include "screens/parties/BusquedaTerceros.h"

#include "controls/Negrita.h"
#include "controls/TextSearch.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kAlto = 48;

// Column 0 is the key and column 3 the text compared with CLIENTE; both get width 0, as they serve
// the code and not the reader. filtro is the column the typed text is matched against: 1 for the
// document box, 2 for the name box.
void prepararBusqueda(TextSearch *caja, Recordset &terceros, int filtro)
{
    caja->CargarRecordSet(terceros);
    caja->ColumnaFiltro(filtro);
    caja->ColWidth(0, 0);
    caja->ColWidth(1, 1200);
    caja->ColWidth(2, 2200);
    caja->ColWidth(3, 0);
    caja->NumeroResultados(4);
    // Customers stand out in red.
    caja->ResaltarIgualQue(3, QStringLiteral("CLIENTE"), QColor(255, 0, 0));
    caja->Text(QString());
}

} // namespace

dlgClienteCredito::dlgClienteCredito(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgClienteCredito"));
    setWindowTitle(QStringLiteral("Credito Clientes"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QApplication::windowIcon());

    auto *marco = new QGroupBox(QStringLiteral("Datos del Cliente"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    TextDocumento = new TextSearch(marco);
    TextDocumento->setObjectName(QStringLiteral("TextDocumento"));
    TextDocumento->Caption(QStringLiteral("Numero Documento"));
    TextNombre = new TextSearch(marco);
    TextNombre->setObjectName(QStringLiteral("TextNombre"));
    TextNombre->Caption(QStringLiteral("Nombre"));
    TextTelefono = new QLineEdit(marco);
    TextTelefono->setObjectName(QStringLiteral("TextTelefono"));
    TextDireccion = new QLineEdit(marco);
    TextDireccion->setObjectName(QStringLiteral("TextDireccion"));
    dtpFechaPago = new QDateEdit(marco);
    dtpFechaPago->setObjectName(QStringLiteral("dtpFechaPago"));
    dtpFechaPago->setCalendarPopup(true);
    dtpFechaPago->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    for (QWidget *w : {static_cast<QWidget *>(TextDocumento), static_cast<QWidget *>(TextNombre),
                       static_cast<QWidget *>(TextTelefono), static_cast<QWidget *>(TextDireccion),
                       static_cast<QWidget *>(dtpFechaPago)}) {
        w->setMinimumHeight(kAlto);
    }
    lblFechaPago = Negrita::etiqueta(QStringLiteral("Fecha de Pago"), marco);

    auto *campos = new QGridLayout(marco);
    campos->addWidget(Negrita::etiqueta(QStringLiteral("* Documento"), marco), 0, 0);
    campos->addWidget(TextDocumento, 1, 0);
    campos->addWidget(Negrita::etiqueta(QStringLiteral("Nombre del cliente"), marco), 0, 1);
    campos->addWidget(TextNombre, 1, 1);
    campos->addWidget(Negrita::etiqueta(QStringLiteral("Telefono"), marco), 2, 0);
    campos->addWidget(TextTelefono, 3, 0);
    campos->addWidget(Negrita::etiqueta(QStringLiteral("Direccion"), marco), 2, 1);
    campos->addWidget(TextDireccion, 3, 1);
    campos->addWidget(lblFechaPago, 4, 0);
    campos->addWidget(dtpFechaPago, 5, 0);
    campos->setColumnStretch(0, 1);
    campos->setColumnStretch(1, 2);

    auto *nota = new QLabel(QStringLiteral("Los campos marcado  con * son obligatorios"), this);
    OKButton = new QPushButton(QStringLiteral("Aceptar"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(QStringLiteral("Cancelar"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton *b : {OKButton, CancelButton}) {
        b->setMinimumSize(120, kAlto);
        // Without this, Enter in one of the boxes could press a button, as QDialog does with
        // auto-default buttons.
        b->setAutoDefault(false);
    }
    auto *pie = new QHBoxLayout;
    pie->addWidget(nota);
    pie->addStretch(1);
    pie->addWidget(OKButton);
    pie->addWidget(CancelButton);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(marco, 1);
    todo->addLayout(pie);
    resize(760, 420);

    connect(TextDocumento, &TextSearch::SelectOption, this,
            [this](QStringList &f) { elegirTercero(f); });
    connect(TextNombre, &TextSearch::SelectOption, this,
            [this](QStringList &f) { elegirTercero(f); });
    connect(OKButton, &QPushButton::clicked, this, &dlgClienteCredito::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &dlgClienteCredito::reject);
}

// Cargar runs before each modal showing, so a dialog object used twice does not start with the
// customer of the first time.
int dlgClienteCredito::exec()
{
    Cargar();
    return QDialog::exec();
}

void dlgClienteCredito::Cargar()
{
    DAO_Terceros terceros;
    Recordset porDocumento = terceros.ListaClienteDocumento();
    prepararBusqueda(TextDocumento, porDocumento, 1);
    Recordset porNombre = terceros.ListaClienteDocumento();
    prepararBusqueda(TextNombre, porNombre, 2);
    TextTelefono->clear();
    TextDireccion->clear();
    dtpFechaPago->setDate(cfg().FechaTrabajo.isValid() ? cfg().FechaTrabajo : QDate::currentDate());
    const bool conFecha = cfg().cfgFechaPagoCreditoVentas;
    dtpFechaPago->setVisible(conFecha);
    lblFechaPago->setVisible(conFecha);
    m_tercero = FichaTercero{};
    NombreCliente.clear();
    idTercero = 0;
    TextDocumento->setFocus();
}

// The row supplies only the key; the data are read again from the register. A row with no cells
// gives key 0, as value(0) is then an empty string.
void dlgClienteCredito::elegirTercero(const QStringList &fila)
{
    const FichaTercero t = DAO_Terceros().getTercero(fila.value(0).toInt());
    // An empty name is taken as a counterparty not found: the boxes and the earlier choice stay as
    // they were.
    if (!t.Nombre.isEmpty()) {
        TextDocumento->Text(t.IdDocumento + QStringLiteral("  "));
        TextNombre->Text(t.Nombre + QStringLiteral("  "));
        TextTelefono->setText(t.Telefono1);
        TextDireccion->setText(t.Direccion);
        m_tercero = t;
        idTercero = t.idTercero;
    }
    TextTelefono->setFocus();
}

void dlgClienteCredito::OKButton_Click()
{
    // A charge needs someone to charge: a counterparty without a document or a name is none.
    if (!BusquedaTerceros::Completos(TextDocumento, TextNombre)) {
        return;
    }
    // A chosen counterparty starts from its full record, so the fields this dialog does not show
    // are passed on as they were read. Its document also stays as registered: the text of the
    // document box is taken only when idTercero is 0.
    FichaTercero t = idTercero != 0 ? m_tercero : FichaTercero{};
    if (idTercero == 0) {
        t.IdDocumento = TextDocumento->Text().trimmed();
    }
    t.Nombre = TextNombre->Text();
    t.Direccion = TextDireccion->text();
    t.Telefono1 = TextTelefono->text();
    // A failed save leaves the dialog open with the results unset, so the operator can correct the
    // data and try again.
    if (!RegistroCliente::Guardar(t)) {
        return;
    }
    m_tercero = t;
    // The key is taken from t after saving, since a new counterparty has none before it.
    idTercero = t.idTercero;
    NombreCliente = TextNombre->Text();
    fechaPago = dtpFechaPago->date().toString(Qt::ISODate);
    accept();
}

// Escape and the close box end up here too, because QDialog routes them through reject().
// fechaPago is not cleared, so the opener has to test idTercero before using the date.
void dlgClienteCredito::reject()
{
    idTercero = 0;
    QDialog::reject();
}
