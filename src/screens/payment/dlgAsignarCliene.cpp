/*
 * Finds, corrects or registers one customer and leaves the result in public fields that the opener
 * reads once the dialog has closed. exec() empties everything through Cargar, a row picked in
 * either search box goes through elegirCliente to MostrarCliente, and OKButton_Click gathers the
 * boxes into a FichaTercero and saves it. idTercero ties these steps together: 0 means a new
 * customer, a nonzero key the one held in m_cliente. The boxes are filled from m_cliente, which
 * takes their content back only after a successful save.
 */
#include "dlgAsignarCliene.h"

#include "EstiloCaja.h"

#include "parties/DAO_Terceros.h"
#include "parties/RegistroCliente.h"
#include "screens/parties/BusquedaTerceros.h"

#include "controls/BtnGeneral.h"
#include "controls/DialogTeclado.h"
#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *etiqueta(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setFont(EstiloCaja::arial(9.75, true));
    return l;
}

QLineEdit *caja(const QString &nombre, QWidget *padre)
{
    // The parent owns the box, so nothing here deletes it; the 48 pixel height matches the search
    // boxes and leaves room for a finger.
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setMinimumHeight(48);
    return c;
}

} // namespace

dlgAsignarCliene::dlgAsignarCliene(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("dlgAsignarCliene"),
                                QStringLiteral("Asignacion de Cliente"), true);
    // setWindowFlags replaces the whole set of flags, so coming after prepararVentana this list is
    // the one that counts.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("frmClientePersonal"));
    txtDocumento = new TextSearch(marco);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    txtNombre = new TextSearch(marco);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    for (TextSearch *t : {txtDocumento, txtNombre}) {
        t->setMinimumHeight(48);
    }
    txtEmail = caja(QStringLiteral("txtEmail"), marco);
    txtTelefono = caja(QStringLiteral("txtTelefono"), marco);
    txtMovil = caja(QStringLiteral("txtMovil"), marco);
    txtProfesion = caja(QStringLiteral("txtProfesion"), marco);
    dtpFechaNacimiento = new QDateEdit(marco);
    dtpFechaNacimiento->setObjectName(QStringLiteral("dtpFechaNacimiento"));
    dtpFechaNacimiento->setCalendarPopup(true);
    dtpFechaNacimiento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFechaNacimiento->setMinimumHeight(48);
    auto *g = new QGridLayout(marco);
    g->addWidget(etiqueta(QStringLiteral("* Documento"), marco), 0, 0);
    g->addWidget(txtDocumento, 1, 0);
    g->addWidget(etiqueta(QStringLiteral("* Nombre"), marco), 0, 1);
    g->addWidget(txtNombre, 1, 1);
    g->addWidget(etiqueta(QStringLiteral("Email"), marco), 2, 0);
    g->addWidget(txtEmail, 3, 0);
    g->addWidget(etiqueta(QStringLiteral("Teléfono"), marco), 2, 1);
    g->addWidget(txtTelefono, 3, 1);
    g->addWidget(etiqueta(QStringLiteral("Movil"), marco), 4, 0);
    g->addWidget(txtMovil, 5, 0);
    g->addWidget(etiqueta(QStringLiteral("Profesion"), marco), 4, 1);
    g->addWidget(txtProfesion, 5, 1);
    g->addWidget(etiqueta(QStringLiteral("Fecha de Naciemitno"), marco), 6, 0);
    g->addWidget(dtpFechaNacimiento, 7, 0);
    g->setColumnStretch(1, 1);

    auto *nota = new QLabel(QStringLiteral("Los campos marcado  con * son obligatorios"), this);
    fgrPreferencias = EstiloCaja::grillaSinFiltro(QStringLiteral("fgrPreferencias"), this);
    txtVisitas = caja(QStringLiteral("txtVisitas"), this);
    txtTotalFacturado = caja(QStringLiteral("txtTotalFacturado"), this);
    // These two show figures worked out from the customer's sales, so they can't be typed in and
    // are left out of the save.
    for (QLineEdit *c : {txtVisitas, txtTotalFacturado}) {
        c->setReadOnly(true);
        c->setAlignment(Qt::AlignRight);
    }
    cmdLimpiarLista = new QPushButton(QStringLiteral("Limpiar Ventas"), this);
    cmdLimpiarLista->setObjectName(QStringLiteral("cmdLimpiarLista"));
    cmdLimpiarLista->setToolTip(
        QStringLiteral("Elimina el historico de ventas para que reinicie la consulta"));
    cmdLimpiarLista->setMinimumHeight(48);
    OKButton = new BtnGeneral(BtnGeneral::Aceptar, QString(), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto *cifras = new QHBoxLayout;
    cifras->addWidget(etiqueta(QStringLiteral("Visitas"), this));
    cifras->addWidget(txtVisitas);
    cifras->addWidget(etiqueta(QStringLiteral("Facturado"), this));
    cifras->addWidget(txtTotalFacturado);
    cifras->addWidget(cmdLimpiarLista);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(OKButton);
    pie->addWidget(CancelButton);
    auto *l = new QVBoxLayout(this);
    l->addWidget(marco);
    l->addWidget(nota);
    // The grid has the only stretch factor in the column, so a taller window gives its extra
    // height to the consumption rows.
    l->addWidget(fgrPreferencias, 1);
    l->addLayout(cifras);
    l->addLayout(pie);
    resize(640, 740);

    // On a screen without keys a finger on a box brings the touch keyboard.
    for (TextSearch *busqueda : {txtDocumento, txtNombre}) {
        DialogTeclado::alTocar(busqueda);
    }
    for (QLineEdit *c : {txtTelefono, txtMovil, txtProfesion}) {
        DialogTeclado::alTocar(c);
    }
    // The keyboard writes capitals; an address is kept as people write it, in small letters.
    DialogTeclado::alTocar(txtEmail,
                           [this](const QString &texto) { txtEmail->setText(texto.toLower()); });
    // Both search boxes lead to the same handler, so a match by document or by name loads the
    // whole customer. The lambdas adapt the signal's modifiable list to the const one
    // elegirCliente takes.
    connect(txtDocumento, &TextSearch::SelectOption, this,
            [this](QStringList &f) { elegirCliente(f); });
    connect(txtNombre, &TextSearch::SelectOption, this,
            [this](QStringList &f) { elegirCliente(f); });
    connect(cmdLimpiarLista, &QPushButton::clicked, this, &dlgAsignarCliene::cmdLimpiarLista_Click);
    connect(OKButton, &BtnGeneral::Click, this, &dlgAsignarCliene::OKButton_Click);
    connect(CancelButton, &BtnGeneral::Click, this, &dlgAsignarCliene::reject);
}

// Cargar runs on each exec(), so a dialog object used twice doesn't show the former customer.
// Opening it with show() or open() would skip that step.
int dlgAsignarCliene::exec()
{
    Cargar();
    return QDialog::exec();
}

void dlgAsignarCliene::Cargar()
{
    BusquedaTerceros::Preparar(txtDocumento, txtNombre);
    for (QLineEdit *c :
         {txtEmail, txtTelefono, txtMovil, txtProfesion, txtVisitas, txtTotalFacturado}) {
        c->clear();
    }
    fgrPreferencias->Limpiar();
    // With idTercero at 0 there is no customer whose sales could be restarted; elegirCliente shows
    // the button again once one is loaded.
    cmdLimpiarLista->hide();
    // Emptied along with idTercero, so that a new customer typed next starts from a blank record.
    m_cliente = FichaTercero{};
    NombreCliente.clear();
    Telefono.clear();
    Email.clear();
    idTercero = 0;
    // The editor needs a valid date: the working date when the settings hold one, otherwise
    // today's.
    dtpFechaNacimiento->setDate(cfg().FechaTrabajo.isValid() ? cfg().FechaTrabajo
                                                             : QDate::currentDate());
}

void dlgAsignarCliene::elegirCliente(const QStringList &fila)
{
    // The key is the first cell. An empty row or a cell that isn't a number gives key 0, and a
    // record that comes back without a name counts as not found.
    const FichaTercero t = DAO_Terceros().getTercero(fila.value(0).toInt());
    if (!t.Nombre.isEmpty()) {
        m_cliente = t;
        MostrarCliente();
        cmdLimpiarLista->show();
    } else {
        cmdLimpiarLista->hide();
    }
    // The focus moves on to the phone box whether or not the customer was found.
    txtTelefono->setFocus();
}

void dlgAsignarCliene::MostrarCliente()
{
    // The two spaces added here are for display; OKButton_Click trims the document before saving
    // it.
    txtDocumento->Text(m_cliente.IdDocumento + QStringLiteral("  "));
    txtNombre->Text(m_cliente.Nombre + QStringLiteral("  "));
    txtTelefono->setText(m_cliente.Telefono1);
    txtEmail->setText(m_cliente.Mail);
    txtProfesion->setText(m_cliente.Comentarios);
    txtMovil->setText(m_cliente.Telefono2);
    if (m_cliente.FNacimiento.isValid()) {
        dtpFechaNacimiento->setDate(m_cliente.FNacimiento);
    }
    // Set before the queries below, which all ask by this key.
    idTercero = m_cliente.idTercero;

    DAO_Terceros terceros;
    Recordset consumo = terceros.getConsumoClienteRs(idTercero);
    fgrPreferencias->CargarTabla(consumo);
    // Data rows start at 1, below the headings. Each FACTURADO cell is read back as a number and
    // written again with thousands grouping; text that can't be read as a number becomes 0.
    for (int f = 1; f < fgrPreferencias->rows(); ++f) {
        const double facturado =
            TextoNumerico::aNumero(fgrPreferencias->TextMatrix(f, QStringLiteral("FACTURADO")))
                .value_or(0);
        fgrPreferencias->TextMatrix(f, QStringLiteral("FACTURADO"),
                                    FormatoReporte::miles(facturado));
    }
    fgrPreferencias->NombreArchivo = txtNombre->Text();
    const QLocale &regional = TextoNumerico::regional();
    txtVisitas->setText(regional.toString(terceros.getTotalVisitasCliente(idTercero)));
    // Rounded to a whole amount before the regional format is applied, halves away from zero:
    // 1234.5 is shown as 1235.
    txtTotalFacturado->setText(
        regional.toString(qint64(std::llround(terceros.getTotalFacturadoCliente(idTercero)))));
}

void dlgAsignarCliene::cmdLimpiarLista_Click()
{
    // When the restart fails, the figures on screen stay as they are and no message of completion
    // appears.
    if (!DAO_Terceros().setReiniciarConsumoCliente(idTercero)) {
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Proceso de reinicio terminado"),
                                  cfg().cfgNombreEstablecimiento);
    // Queries the grid, the visits and the total again, so they reflect the restart.
    MostrarCliente();
}

void dlgAsignarCliene::OKButton_Click()
{
    if (!BusquedaTerceros::Completos(txtDocumento, txtNombre)) {
        return;
    }
    // A known customer starts from the record held, so fields that have no box here keep their
    // values through the save; a new one starts blank.
    FichaTercero t = idTercero != 0 ? m_cliente : FichaTercero{};
    t.Mail = txtEmail->text();
    t.IdDocumento = txtDocumento->Text().trimmed();
    t.idTercero = idTercero;
    t.Nombre = txtNombre->Text();
    t.Telefono1 = txtTelefono->text();
    t.Comentarios = txtProfesion->text();
    t.Telefono2 = txtMovil->text();
    t.FNacimiento = dtpFechaNacimiento->date();
    // On failure the dialog stays open with what was typed, and the public fields aren't touched.
    if (!RegistroCliente::Guardar(t)) {
        return;
    }
    m_cliente = t;
    // Read from t after Guardar, not before, so that the key the opener gets is the one in the
    // saved record.
    idTercero = t.idTercero;
    NombreCliente = txtNombre->Text();
    Telefono = txtTelefono->text();
    Email = txtEmail->text();
    // accept() doesn't pass through reject(), so the answer 1 and the fields just filled survive
    // the closing.
    Cerrado = 1;
    accept();
}

// Escape and the close box arrive here as well as the button, since QDialog routes them through
// this virtual method. Clearing idTercero keeps a customer that was loaded but not accepted from
// reaching the opener.
void dlgAsignarCliene::reject()
{
    Cerrado = 2;
    NombreCliente.clear();
    idTercero = 0;
    Telefono.clear();
    QDialog::reject();
}
