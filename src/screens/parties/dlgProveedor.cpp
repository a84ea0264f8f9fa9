/*
 * Edits one counterparty as a supplier, with m_tercero as the working copy between the register
 * and the boxes. The first showing loads the record named by idCliente, and picking a name in the
 * search replaces it with another stored one. Accepting copies the boxes back into m_tercero and
 * either updates or registers it, depending on whether its idTercero is set. The layout is built
 * in a fixed order, since the later parts append to the one that construirDatos installs. The
 * dialog closes as accepted only after a successful save or deletion.
 */
#include "dlgProveedor.h"

#include "BusquedaTerceros.h"
#include "FormularioTercero.h"

#include "parties/DAO_Terceros.h"

#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/RegimenTributario.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using FormularioTercero::caja;
using FormularioTercero::etiqueta;
using FormularioTercero::kAltoCaja;
using FormularioTercero::tasa;

// The boxes are editable so that setCurrentText can show a stored value that is not among the
// options; a fixed list would ignore it. Index -1 leaves the box empty instead of preselecting the
// first option.
QComboBox *combo(const QString &nombre, const QStringList &opciones, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->addItems(opciones);
    c->setCurrentIndex(-1);
    c->setMinimumHeight(kAltoCaja);
    return c;
}

} // namespace

dlgProveedor::dlgProveedor(QWidget *parent) : QDialog(parent)
{
    FormularioTercero::prepararDialogo(this, QStringLiteral("dlgProveedor"),
                                       QStringLiteral("Proveedor"));

    // construirDatos must run first: it installs the vertical layout that construirImpuestos and
    // the button row below fetch with layout() and cast. Without it the cast would yield a null
    // pointer.
    construirDatos();
    construirImpuestos();

    cmdEliminar = new BtnGeneral(BtnGeneral::Eliminar, QStringLiteral("Eliminar"), this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    cmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QString(), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    CommandButton = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    CommandButton->setObjectName(QStringLiteral("CommandButton"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdEliminar);
    botones->addWidget(cmdAceptar);
    botones->addWidget(CommandButton);
    static_cast<QVBoxLayout *>(layout())->addLayout(botones);

    connect(txtsNombre, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { txtsNombre_SelectOption(fila); });
    // currentTextChanged covers typing and the changes made by MostrarTercero; activated also
    // fires when the operator picks the option that is already current.
    connect(cboRegimen, &QComboBox::currentTextChanged, this, &dlgProveedor::cboRegimen_Change);
    connect(cboRegimen, &QComboBox::activated, this, &dlgProveedor::cboRegimen_Change);
    connect(cmdAceptar, &BtnGeneral::Click, this, &dlgProveedor::cmdAceptar_Click);
    connect(cmdEliminar, &BtnGeneral::Click, this, &dlgProveedor::cmdEliminar_Click);
    connect(CommandButton, &BtnGeneral::Click, this, &dlgProveedor::CommandButton_Click);
    resize(560, 720);
}

// Creates the boxes and installs the dialog's main layout, which the rest of the construction
// extends.
void dlgProveedor::construirDatos()
{
    txtsNombre = new TextSearch(this);
    txtsNombre->setObjectName(QStringLiteral("txtsNombre"));
    txtsDocumento = new TextSearch(this);
    txtsDocumento->setObjectName(QStringLiteral("txtsDocumento"));
    TextDireccion = caja(QStringLiteral("TextDireccion"), this);
    TextTelefono1 = caja(QStringLiteral("TextTelefono1"), this);
    TextTelefono2 = caja(QStringLiteral("TextTelefono2"), this);
    TextMail = caja(QStringLiteral("TextMail"), this);
    TextCiudad = caja(QStringLiteral("TextCiudad"), this);
    TextNRepresentante = caja(QStringLiteral("TextNRepresentante"), this);
    cboPersona = combo(QStringLiteral("cboPersona"),
                       {QStringLiteral("Natural"), QStringLiteral("Juridica")}, this);
    cboRegimen = combo(QStringLiteral("cboRegimen"),
                       {RegimenTributario::kSimplificado, RegimenTributario::kComun}, this);
    chkGranContribiyente = new QCheckBox(QStringLiteral("Gran Contribuyente"), this);
    chkGranContribiyente->setObjectName(QStringLiteral("chkGranContribiyente"));
    chkAutorretenedor = new QCheckBox(QStringLiteral("Autorretenedor"), this);
    chkAutorretenedor->setObjectName(QStringLiteral("chkAutorretenedor"));

    auto *rejilla = new QGridLayout;
    rejilla->setColumnStretch(1, 1);
    int fila = 0;
    // Adds one labelled row and moves the shared row counter on, so the order of the calls is the
    // order on screen. With an extra control, both share the second column in equal halves.
    const auto agregar = [&](const QString &texto, QWidget *control, QWidget *extra = nullptr) {
        rejilla->addWidget(etiqueta(texto, this), fila, 0);
        if (extra) {
            auto *par = new QHBoxLayout;
            par->addWidget(control, 1);
            par->addWidget(extra, 1);
            rejilla->addLayout(par, fila, 1);
        } else {
            rejilla->addWidget(control, fila, 1);
        }
        ++fila;
    };
    agregar(QStringLiteral("Nombre"), txtsNombre);
    agregar(QStringLiteral("Documento"), txtsDocumento);
    agregar(QStringLiteral("Direccion"), TextDireccion);
    agregar(QStringLiteral("Telefono1"), TextTelefono1);
    agregar(QStringLiteral("Telefono2"), TextTelefono2);
    agregar(QStringLiteral("Mail"), TextMail);
    agregar(QStringLiteral("Ciudad"), TextCiudad);
    agregar(QStringLiteral("Nombre Representante\nLegal"), TextNRepresentante);
    agregar(QStringLiteral("Persona"), cboPersona, chkGranContribiyente);
    agregar(QStringLiteral("Regimen"), cboRegimen, chkAutorretenedor);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(16, 12, 16, 12);
    todo->addLayout(rejilla);
}

void dlgProveedor::construirImpuestos()
{
    // The frame comes back with its two rate boxes, which are handed over through the pointer
    // members passed in; they are unset until this call.
    frmImpuestos = FormularioTercero::marcoImpuestos(this, txtIcaP, txtRteFteP);
    auto *fila = new QHBoxLayout;
    fila->addWidget(frmImpuestos);
    fila->addStretch(1);
    static_cast<QVBoxLayout *>(layout())->addLayout(fila);
    static_cast<QVBoxLayout *>(layout())->addStretch(1);
}

void dlgProveedor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loading happens on the first showing only, so hiding and showing the dialog again keeps what
    // was typed. For the same reason idCliente has to be set before that first showing.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    CargarDatos();
}

// Prepares the searches, empties the contact boxes and reads the record for idCliente. An empty
// name in the answer is the sign that no such counterparty exists.
void dlgProveedor::CargarDatos()
{
    BusquedaTerceros::Preparar(txtsDocumento, txtsNombre);
    TextTelefono1->clear();
    TextTelefono2->clear();
    TextDireccion->clear();
    TextMail->clear();

    m_tercero = DAO_Terceros().getTercero(idCliente);
    const bool encontrado = !m_tercero.Nombre.isEmpty();
    if (!encontrado) {
        // A blank record has idTercero 0, which is what sends cmdAceptar_Click to registration
        // instead of an update.
        m_tercero = FichaTercero{};
    } else {
        MostrarTercero(true);
    }
    // Deleting is offered only when the dialog opened on a stored record.
    cmdEliminar->setVisible(encontrado);
}

// Copies m_tercero into the boxes. With completo false it stops before the city and the two rates;
// CargarDatos asks for the full set, the name search for the short one.
void dlgProveedor::MostrarTercero(bool completo)
{
    const FichaTercero &t = m_tercero;
    txtsNombre->Text(t.Nombre + QStringLiteral("   "));
    txtsDocumento->Text(t.IdDocumento + QStringLiteral("   "));
    TextTelefono1->setText(t.Telefono1);
    TextTelefono2->setText(t.Telefono2);
    TextDireccion->setText(t.Direccion);
    TextMail->setText(t.Mail);
    // When this changes the text, it also runs cboRegimen_Change through the signal, so the tax
    // frame follows the regime of the record shown.
    cboRegimen->setCurrentText(t.regimen);
    cboPersona->setCurrentText(t.Persona);
    chkAutorretenedor->setChecked(t.Autorretenedor);
    chkGranContribiyente->setChecked(t.GranContribuyente);
    TextNRepresentante->setText(t.representante);
    if (!completo) {
        return;
    }
    TextCiudad->setText(t.Ciudad);
    // The factors mirror the divisions in cmdAceptar_Click: a stored withholding fraction of 0.025
    // is shown as 2.5 percent, and a stored ICA fraction of 0.01 as 10 per thousand.
    txtRteFteP->Text(tasa(t.TasaRteFte, 100));
    txtIcaP->Text(tasa(t.TasaIca, 1000));
}

// Takes over the stored counterparty whose key is in column 0 of the chosen row. From here on
// m_tercero carries its idTercero, so accepting updates that record and creates no second one.
void dlgProveedor::txtsNombre_SelectOption(const QStringList &fila)
{
    const qint32 id = qint32(fila.value(0).toLongLong());
    const FichaTercero t = DAO_Terceros().getTercero(id);
    // A key that leads to no record leaves the dialog and its current counterparty untouched.
    if (t.Nombre.isEmpty()) {
        return;
    }
    idCliente = id;
    m_tercero = t;
    MostrarTercero(false);
    cmdAceptar->setFocus();
}

void dlgProveedor::cboRegimen_Change()
{
    frmImpuestos->setVisible(RegimenTributario::esComunTercero(cboRegimen->currentText()));
}

// Checks that name and document are filled in, moves the boxes into the record and saves it. Each
// refused check puts the focus on the box at fault and keeps the dialog open.
void dlgProveedor::cmdAceptar_Click()
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    if (txtsNombre->Text().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe ingresar un nombre de proveedor"), titulo);
        txtsNombre->setFocus();
        return;
    }
    if (txtsDocumento->Text().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("El valor del documento no puede ser nulo"), titulo);
        txtsDocumento->setFocus();
        return;
    }
    // The record is changed in place, not built anew, so fields that have no box here, such as
    // Cupo, go back to the register with the values they were read with.
    FichaTercero &t = m_tercero;
    t.Nombre = txtsNombre->Text();
    t.Direccion = TextDireccion->text();
    t.Telefono1 = TextTelefono1->text();
    t.Telefono2 = TextTelefono2->text();
    t.IdDocumento = txtsDocumento->Text();
    t.Mail = TextMail->text();
    t.regimen = cboRegimen->currentText();
    t.Persona = cboPersona->currentText();
    t.Autorretenedor = chkAutorretenedor->isChecked();
    t.GranContribuyente = chkGranContribiyente->isChecked();
    t.representante = TextNRepresentante->text();
    t.Ciudad = TextCiudad->text();
    // The register keeps rates as fractions: the ICA rate is typed per thousand and the
    // withholding at source in percent.
    if (const auto ica = TextoNumerico::aNumero(txtIcaP->Text())) {
        // A typed 10 is stored as 0.01. Text that is not a number skips the assignment, and the
        // record keeps the rate it had.
        t.TasaIca = *ica / 1000;
    }
    // Same rule with percent: 2.5 is stored as 0.025.
    if (const auto fuente = TextoNumerico::aNumero(txtRteFteP->Text())) {
        t.TasaRteFte = *fuente / 100;
    }
    t.proveedor = true;

    DAO_Terceros terceros;
    if (t.idTercero != 0) {
        // The roles are written only once the data has been updated. If either step fails, control
        // falls through to the error message at the end.
        if (terceros.actualizarTercero(t) && terceros.setRolesTercero(t)) {
            ModuleMsg::MensajeInformacion(QStringLiteral("Modificacion de informacion correcta"),
                                          titulo);
            accept();
            return;
        }
    } else {
        // Only a positive key counts as registered. It is then copied to the record and to
        // idCliente, where the opener can read it.
        const int id = terceros.registrarTercero(t);
        if (id > 0) {
            t.idTercero = id;
            idCliente = id;
            ModuleMsg::MensajeInformacion(QStringLiteral("Registro de informacion correcta"),
                                          titulo);
            accept();
            return;
        }
    }
    // Reached by a failed update and by a failed registration alike; the dialog stays open with
    // the typed data, so the operator can try again.
    ModuleMsg::MensajeError(QStringLiteral("Modificacion de informacion fallida"), titulo);
}

// Deletes the counterparty in idCliente after a confirmation. When the answer is no or the
// register does not delete it, the dialog stays open; otherwise it closes as accepted.
void dlgProveedor::cmdEliminar_Click()
{
    if (!ModuleMsg::Pregunta(QStringLiteral("Esta seguro que desea eliminar a ") +
                             txtsNombre->Text())) {
        return;
    }
    if (!DAO_Terceros().Eliminar(idCliente)) {
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Proveedor Eliminado"));
    accept();
}

void dlgProveedor::CommandButton_Click()
{
    // Closing through this button clears the key, so an opener that reads idCliente finds no
    // supplier.
    idCliente = 0;
    reject();
}
