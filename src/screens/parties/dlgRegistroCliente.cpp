/*
 * Edits one customer of the register, with m_tercero as the working copy. Each showing reloads
 * everything from idCliente, so one dialog object can serve several customers in turn. Saving
 * validates the boxes, looks for an existing counterparty with the same document when none was
 * loaded, updates or registers the record, and then writes the customer role. Saving and deleting
 * both act on m_tercero, and idCliente takes the resulting key after a successful save.
 */
#include "dlgRegistroCliente.h"

#include "FormularioTercero.h"

#include "parties/DAO_Terceros.h"

#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using FormularioTercero::caja;
using FormularioTercero::etiqueta;

dlgRegistroCliente::dlgRegistroCliente(QWidget *parent) : QDialog(parent)
{
    FormularioTercero::prepararDialogo(this, QStringLiteral("dlgRegistroCliente"),
                                       QStringLiteral("Registro Cliente"));
    TextNombre = new TextSearch(this);
    TextNombre->setObjectName(QStringLiteral("TextNombre"));
    TextDocumento = new TextSearch(this);
    TextDocumento->setObjectName(QStringLiteral("TextDocumento"));
    TextDireccion = caja(QStringLiteral("TextDireccion"), this);
    TextTelefono1 = caja(QStringLiteral("TextTelefono1"), this);
    TextTelefono2 = caja(QStringLiteral("TextTelefono2"), this);
    TextMail = caja(QStringLiteral("TextMail"), this);
    txtCupo = new TextValidador(this);
    txtCupo->setObjectName(QStringLiteral("txtCupo"));
    txtCupo->tipo(0);
    txtCupo->Caption(QStringLiteral("Valor del cupo"));
    txtCupo->setMinimumHeight(FormularioTercero::kAltoCaja);

    auto *rejilla = new QGridLayout;
    rejilla->setColumnStretch(1, 1);
    int fila = 0;
    // Places a label and its control on the next grid row; the counter is captured by reference,
    // so the calls below set the order on screen.
    const auto agregar = [&](const QString &texto, QWidget *control) {
        rejilla->addWidget(etiqueta(texto, this), fila, 0);
        rejilla->addWidget(control, fila, 1);
        ++fila;
    };
    agregar(QStringLiteral("Nombre"), TextNombre);
    agregar(QStringLiteral("Documento"), TextDocumento);
    agregar(QStringLiteral("Direccion"), TextDireccion);
    agregar(QStringLiteral("Telefono1"), TextTelefono1);
    agregar(QStringLiteral("Telefono2"), TextTelefono2);
    agregar(QStringLiteral("Mail"), TextMail);
    agregar(QStringLiteral("Cupo creditos"), txtCupo);

    cmdEliminar = new BtnGeneral(BtnGeneral::Eliminar, QString(), this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdEliminar);
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdSalir);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(16, 12, 16, 12);
    todo->addLayout(rejilla);
    todo->addStretch(1);
    todo->addLayout(botones);

    connect(cmdGrabar, &BtnGeneral::Click, this, &dlgRegistroCliente::cmdGrabar_Click);
    connect(cmdEliminar, &BtnGeneral::Click, this, &dlgRegistroCliente::cmdEliminar_Click);
    // Leaving goes straight to reject, so idCliente stays as it was.
    connect(cmdSalir, &BtnGeneral::Click, this, &dlgRegistroCliente::reject);
    resize(480, 520);
}

void dlgRegistroCliente::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every showing, not just the first: text left over from an earlier use is replaced by
    // the record that idCliente names now.
    Form_Load();
}

// Empties the boxes first and fills them afterwards only if the record exists, so that a new
// customer never starts with the data of the one before.
void dlgRegistroCliente::Form_Load()
{
    setWindowIcon(QApplication::windowIcon());
    for (QLineEdit *c : {TextDireccion, TextTelefono1, TextTelefono2, TextMail}) {
        c->clear();
    }
    TextDocumento->Text(QString());
    txtCupo->Text(QString());

    DAO_Terceros terceros;
    // The list only shows whether a counterparty is already registered: choosing a row changes
    // nothing here. It is searched by name, which is what the operator types in the box.
    Recordset nombres = terceros.listaNombres();
    TextNombre->CargarRecordSet(nombres);
    // Column 1 is hidden with width 0, and typing filters on column 2.
    TextNombre->ColWidth(1, 0);
    TextNombre->ColumnaFiltro(2);
    TextNombre->NumeroResultados(5);
    TextNombre->Text(QString());

    m_tercero = terceros.getTercero(idCliente);
    // An empty name is the sign that the key has no stored record.
    const bool encontrado = !m_tercero.Nombre.isEmpty();
    if (!encontrado) {
        // With idTercero 0, cmdGrabar_Click knows that it has to look the document up and perhaps
        // register a new counterparty.
        m_tercero = FichaTercero{};
    } else {
        TextNombre->Text(m_tercero.Nombre + QStringLiteral("   "));
        TextDocumento->Text(m_tercero.IdDocumento + QStringLiteral("   "));
        TextTelefono1->setText(m_tercero.Telefono1);
        TextTelefono2->setText(m_tercero.Telefono2);
        TextDireccion->setText(m_tercero.Direccion);
        TextMail->setText(m_tercero.Mail);
        txtCupo->Text(TextoNumerico::textoPorDefecto(m_tercero.Cupo));
    }
    // The limit can be typed only when the configuration turns customer credit limits on. A
    // disabled box still holds the loaded value, and cmdGrabar_Click reads it from there and
    // writes it back.
    txtCupo->Enabled(cfg().cfgCupoCrediticioClientes);
    // A customer that is not stored yet has nothing to delete.
    cmdEliminar->setEnabled(encontrado);
}

// Checks name, document and limit in that order and stops at the first that fails, with the focus
// on its box. For the name, "Uno Dos Tres" splits into three pieces and passes, while "Uno Dos"
// gives two and is refused; an empty name gives one piece, so it needs no check of its own.
void dlgRegistroCliente::cmdGrabar_Click()
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    // Words are counted between single blanks: two blanks in a row count as a word.
    if (TextNombre->Text().trimmed().split(QLatin1Char(' ')).size() < 3) {
        ModuleMsg::MensajeError(QStringLiteral("El nombre debe tener minimo 3 palabras"), titulo);
        TextNombre->setFocus();
        return;
    }
    if (TextDocumento->Text().trimmed().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("El valor del documento no puede ser nulo"), titulo);
        TextDocumento->setFocus();
        return;
    }
    // An empty limit box means a limit of 0 and is not an error.
    float cupo = 0;
    if (!txtCupo->Text().isEmpty()) {
        const auto numero = TextoNumerico::aNumero(txtCupo->Text());
        // The test for a missing number comes first, because the value may be read only when the
        // conversion succeeded. Negative limits are refused with the same message; 0 is accepted.
        if (!numero || *numero < 0) {
            ModuleMsg::MensajeError(QStringLiteral("El cupo de creditos debe ser un numero"),
                                    titulo);
            txtCupo->setFocus();
            return;
        }
        cupo = float(*numero);
    }

    DAO_Terceros terceros;
    // A document already registered is that counterparty, never a second one.
    if (m_tercero.idTercero == 0) {
        // The lookup runs only when no stored record was loaded. If the document is found, its
        // whole record becomes the working copy, so the fields without a box here keep their
        // stored values and the save below turns into an update.
        const FichaTercero existente =
            terceros.getIdTerceroPorDocumento(TextDocumento->Text().trimmed());
        if (existente.idTercero != 0) {
            m_tercero = existente;
        }
    }
    // A reference to the member, so a key obtained by registering stays in m_tercero after this
    // method ends.
    FichaTercero &t = m_tercero;
    t.Nombre = TextNombre->Text();
    t.Direccion = TextDireccion->text();
    t.Telefono1 = TextTelefono1->text();
    t.Telefono2 = TextTelefono2->text();
    t.IdDocumento = TextDocumento->Text().trimmed();
    t.Mail = TextMail->text();
    t.Cupo = cupo;

    QString mensaje;
    if (t.idTercero != 0) {
        if (!terceros.actualizarTercero(t)) {
            ModuleMsg::MensajeError(QStringLiteral("Modificacion de informacion fallida"), titulo);
            return;
        }
        mensaje = QStringLiteral("Modificacion de informacion correcta");
    } else {
        t.idTercero = terceros.registrarTercero(t);
        if (t.idTercero <= 0) {
            // A failed registration puts the key back to 0. Any other value would make the next
            // attempt take the update branch for a record that does not exist.
            t.idTercero = 0;
            ModuleMsg::MensajeError(QStringLiteral("Modificacion de informacion fallida"), titulo);
            return;
        }
        mensaje = QStringLiteral("Registro de informacion correcta");
    }
    // Handed to the opener only after the save succeeded; the failed branches return before this
    // point.
    idCliente = t.idTercero;
    ModuleMsg::MensajeInformacion(mensaje, titulo);
    // The role is written in a separate call, once the record has a key in either branch.
    t.cliente = true;
    terceros.setRolesTercero(t);
    accept();
}

// Works on the key of the loaded record. The test for key 0 comes before the question, so the
// operator is not asked to confirm when there is nothing to delete.
void dlgRegistroCliente::cmdEliminar_Click()
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    if (m_tercero.idTercero == 0 ||
        !ModuleMsg::Pregunta(QStringLiteral("Desea Eliminar el tercero"), titulo)) {
        return;
    }
    // A counterparty that something still refers to is kept; the register has said why.
    if (!DAO_Terceros().Eliminar(m_tercero.idTercero)) {
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Registro Eliminado"), titulo);
    accept();
}
