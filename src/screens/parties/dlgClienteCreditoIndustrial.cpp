/*
 * Takes the customer of a credit together with its tax regime and two tax rates, and saves it in
 * the register. Each showing runs Form_Load, which empties the form; MostrarCliente fills it from
 * a chosen row, and cmdAceptar_Click stores what the boxes hold. idCliente carries the state
 * between them: 0 means a new record, another value the one to update. Nombre, valorRteFteP and
 * valorICAP are set only once the register has taken the data, so they describe this customer only
 * after the dialog was accepted.
 */
#include "dlgClienteCreditoIndustrial.h"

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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using FormularioTercero::caja;
using FormularioTercero::etiqueta;
using FormularioTercero::kAltoCaja;

namespace {

// Text that aNumero cannot turn into a number counts as 0, so such a rate is stored as 0 and
// raises no error.
double numeroOCero(const TextValidador *caja)
{
    return TextoNumerico::aNumero(caja->Text()).value_or(0);
}

} // namespace

dlgClienteCreditoIndustrial::dlgClienteCreditoIndustrial(QWidget *parent) : QDialog(parent)
{
    FormularioTercero::prepararDialogo(this, QStringLiteral("dlgClienteCreditoIndustrial"),
                                       QStringLiteral("Credito Cliente"));
    txtDocumento = new TextSearch(this);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    txtDocumento->Caption(QStringLiteral("Numero Documento"));
    txtNombre = new TextSearch(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->Caption(QStringLiteral("Nombre"));
    Text1 = caja(QStringLiteral("Text1"), this);
    TextTelefono = caja(QStringLiteral("TextTelefono"), this);
    TextDireccion = caja(QStringLiteral("TextDireccion"), this);
    chkComun = new QCheckBox(QStringLiteral("Regimen Comun"), this);
    chkComun->setObjectName(QStringLiteral("chkComun"));
    chkComun->setMinimumHeight(kAltoCaja);

    auto *rejilla = new QGridLayout;
    rejilla->setColumnStretch(1, 1);
    int fila = 0;
    const auto agregar = [&](const QString &texto, QWidget *control) {
        rejilla->addWidget(etiqueta(texto, this, 8.25), fila, 0);
        rejilla->addWidget(control, fila, 1);
        ++fila;
    };
    agregar(QStringLiteral("* Documento"), txtDocumento);
    agregar(QStringLiteral("*Nombre del cliente"), txtNombre);
    agregar(QStringLiteral("Ciudad"), Text1);
    agregar(QStringLiteral("Telefono"), TextTelefono);
    agregar(QStringLiteral("Direccion"), TextDireccion);
    rejilla->addWidget(chkComun, fila, 1);

    // marcoImpuestos also hands back the two rate boxes through txtIcaP and txtRteFteP, so nothing
    // may use them before this line.
    frmImpuestos = FormularioTercero::marcoImpuestos(this, txtIcaP, txtRteFteP);
    QFont negrita(QStringLiteral("Arial"));
    negrita.setPointSizeF(9.75);
    negrita.setBold(true);
    frmImpuestos->setFont(negrita);
    // The cast relies on marcoImpuestos laying the frame out in a QGridLayout.
    static_cast<QGridLayout *>(frmImpuestos->layout())->setColumnStretch(3, 1);
    auto *nota =
        new QLabel(QStringLiteral("Los campos marcados con asterisco (*)\nson obligatorios"), this);
    nota->setObjectName(QStringLiteral("lblObligatorios"));

    cmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCerrar);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(16, 12, 16, 12);
    todo->addLayout(rejilla);
    todo->addWidget(frmImpuestos);
    todo->addWidget(nota);
    todo->addStretch(1);
    todo->addLayout(botones);

    // The frame covers the note while it shows.
    connect(chkComun, &QCheckBox::toggled, this, [this, nota](bool comun) {
        // toggled is also emitted when code changes the box, so MostrarCliente and Form_Load
        // switch the frame and the note through here without touching them.
        frmImpuestos->setVisible(comun);
        nota->setVisible(!comun);
    });
    const auto elegir = [this](QStringList &celdas) {
        MostrarCliente(qint32(celdas.value(0).toLongLong()));
    };
    connect(txtDocumento, &TextSearch::SelectOption, this, elegir);
    connect(txtNombre, &TextSearch::SelectOption, this, elegir);
    connect(cmdAceptar, &BtnGeneral::Click, this, &dlgClienteCreditoIndustrial::cmdAceptar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &dlgClienteCreditoIndustrial::cmdCerrar_Click);
    resize(480, 560);
}

// The form is emptied when it is shown, so a customer passed to MostrarCliente before that is
// lost.
void dlgClienteCreditoIndustrial::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Load();
}

void dlgClienteCreditoIndustrial::Form_Load()
{
    setWindowIcon(QApplication::windowIcon());
    // Every opening starts with no customer chosen.
    BusquedaTerceros::Preparar(txtDocumento, txtNombre);
    for (QLineEdit *c : {Text1, TextTelefono, TextDireccion}) {
        c->clear();
    }
    chkComun->setChecked(false);
    txtIcaP->Text(QString());
    txtRteFteP->Text(QString());
    valorICA = 0;
    valorRteFte = 0;
    idCliente = 0;
}

// Shows a registered counterparty and makes it the one to update. If no name comes back, the form
// and idCliente stay as they were and only the focus moves.
void dlgClienteCreditoIndustrial::MostrarCliente(qint32 id)
{
    const FichaTercero t = DAO_Terceros().getTercero(id);
    if (!t.Nombre.isEmpty()) {
        txtDocumento->Text(t.IdDocumento + QStringLiteral("  "));
        txtNombre->Text(t.Nombre + QStringLiteral("  "));
        TextTelefono->setText(t.Telefono1);
        TextDireccion->setText(t.Direccion);
        Text1->setText(t.Ciudad);
        chkComun->setChecked(t.esRegimenComun());
        // Stored fractions go back to the units of the boxes: the scales 100 and 1000 mirror the
        // divisions in cmdAceptar_Click, so a stored 0.025 stands for 2.5 percent.
        txtRteFteP->Text(FormularioTercero::tasa(t.TasaRteFte, 100));
        txtIcaP->Text(FormularioTercero::tasa(t.TasaIca, 1000));
        idCliente = t.idTercero;
    }
    TextTelefono->setFocus();
}

void dlgClienteCreditoIndustrial::cmdAceptar_Click()
{
    if (txtNombre->Text().trimmed().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un nombre para el cliente"));
        txtNombre->setFocus();
        return;
    }
    const QString documento = txtDocumento->Text().trimmed();
    if (documento.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un documento para el cliente"));
        txtDocumento->setFocus();
        return;
    }

    DAO_Terceros terceros;
    // A document already registered is that counterparty, never a second one.
    const FichaTercero existente = terceros.getIdTerceroPorDocumento(documento);
    // The typed document outweighs the row chosen: with customer 7 on screen and the document of
    // customer 12 typed, 12 becomes the record updated. A document nobody has leaves idCliente
    // alone, so 7 would get the new document.
    if (existente.idTercero != 0) {
        idCliente = existente.idTercero;
    }
    // Starting from the stored record lets the fields that are not on this form keep their values
    // in an update.
    FichaTercero t = terceros.getTercero(idCliente);
    t.IdDocumento = documento;
    t.Direccion = TextDireccion->text();
    t.idTercero = idCliente;
    t.Nombre = txtNombre->Text();
    t.Telefono1 = TextTelefono->text();
    t.Ciudad = Text1->text();
    t.cliente = true;
    t.regimen =
        chkComun->isChecked() ? RegimenTributario::kComun : RegimenTributario::kSimplificado;
    // The register keeps rates as fractions: typed in percent and per thousand.
    t.TasaRteFte = numeroOCero(txtRteFteP) / 100;
    // 9 typed per thousand is stored as 0.009, just as 2.5 percent above becomes 0.025.
    t.TasaIca = numeroOCero(txtIcaP) / 1000;

    if (idCliente != 0) {
        if (!terceros.actualizarTercero(t)) {
            ModuleMsg::MensajeError(QStringLiteral("Modificacion de informacion fallida"));
            return;
        }
    } else {
        // The result is the key of the new record; 0 or less counts as a failure and the dialog
        // stays open.
        const int nuevo = terceros.registrarTercero(t);
        // Nothing stored is nothing to hand back: the order keeps its customer.
        if (nuevo <= 0) {
            return;
        }
        idCliente = nuevo;
    }
    // The opener gets the rates as typed, in percent and per thousand, not as the stored
    // fractions.
    valorRteFteP = numeroOCero(txtRteFteP);
    valorICAP = numeroOCero(txtIcaP);
    Nombre = t.Nombre;
    accept();
}

// idCliente goes back to 0 before rejecting, since a row may already have been chosen and the
// opener must not take it as the customer.
void dlgClienteCreditoIndustrial::cmdCerrar_Click()
{
    valorICA = 0;
    valorRteFte = 0;
    idCliente = 0;
    reject();
}
