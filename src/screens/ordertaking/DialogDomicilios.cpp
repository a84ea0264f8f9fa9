/*
 * Runs the delivery-customer dialog: two search boxes and an address box are filled by picking a
 * row, by the "+" dialog or by typing, and Grabar stores the result. The state they share is
 * idCliente with fichaCliente, the record last read for the choice. Code that fills the boxes sets
 * that pair first, because writing the name box can run txtNombre_Change, which drops a choice
 * whose name no longer matches. Showing the dialog resets everything. Saving closes it with
 * idCliente set, while rejecting it returns idCliente to 0.
 */
#include "DialogDomicilios.h"

#include "controls/DialogTeclado.h"

#include "screens/parties/DialogClienteFactura.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kErrorDatos = QStringLiteral("Error en los datos");

QLabel *titulo(const QString &texto, QWidget *padre, bool negrita = false)
{
    auto *l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setPointSize(11);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

// Both searches share this layout and differ in the query and in the column matched against the
// typed text: 2 for the phone box, 1 for the name box.
void configurarBusqueda(TextSearch *caja, const QString &consulta, int columnaFiltro)
{
    caja->CargarConsulta(consulta);
    caja->NumeroResultados(5);
    caja->ColumnaFiltro(columnaFiltro);
    // Columns 0, 3 and 4 get width 0, leaving 1 and 2 to be seen. Column 0 must stay in the query
    // all the same, since ElegirResultado takes the key from it.
    caja->ColWidth(0, 0);
    caja->ColWidth(1, 3000);
    caja->ColWidth(2, 1000);
    caja->ColWidth(3, 0);
    caja->ColWidth(4, 0);
    caja->Text(QString());
    caja->Enabled(true);
}

} // namespace

DialogDomicilios::DialogoClienteFactura &DialogDomicilios::dialogoClienteFactura()
{
    // Built once, on the first call, and handed out by reference, so assigning to the result
    // replaces the dialog for later calls in the whole program.
    static DialogoClienteFactura instalado = [](QWidget *padre) {
        DialogClienteFactura dialogo(padre);
        dialogo.exec();
        // Both conditions must hold for a choice: closed with 1 and a positive key. Otherwise the
        // blank answer goes back, and its empty name is what ImageSelectCliente_Click tests.
        if (dialogo.Cerrado != 1 || dialogo.idTercero <= 0) {
            return ClienteFactura{};
        }
        return ClienteFactura{dialogo.idTercero, dialogo.NombreCliente, dialogo.Telefono,
                              dialogo.Direccion};
    };
    return instalado;
}

DialogDomicilios::DialogDomicilios(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogDomicilios"));
    setWindowTitle(QStringLiteral("Registro de Clientes con Domicilios"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    construir();
}

DialogDomicilios::~DialogDomicilios() = default;

// Builds the widgets once, with this dialog as their parent, which also deletes them. Queries and
// contents are left to showEvent.
void DialogDomicilios::construir()
{
    setAutoFillBackground(true);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    setMinimumSize(560, 520);

    auto *caja = new QVBoxLayout(this);
    caja->setContentsMargins(12, 10, 12, 12);
    caja->setSpacing(8);
    caja->addWidget(titulo(QStringLiteral("Datos del Cliente"), this, true));

    auto *datos = new QGridLayout;
    datos->setHorizontalSpacing(8);
    datos->setVerticalSpacing(6);
    m_txtTelefono = new TextSearch(this);
    m_txtTelefono->setObjectName(QStringLiteral("txtTelefono"));
    m_txtTelefono->Caption(QStringLiteral("Telefono cliente"));
    m_txtNombre = new TextSearch(this);
    m_txtNombre->setObjectName(QStringLiteral("txtNombre"));
    m_txtNombre->Caption(QStringLiteral("Nombre cliente"));
    m_txtDireccion = new TextValidador(this);
    m_txtDireccion->setObjectName(QStringLiteral("txtDireccion"));
    m_txtDireccion->tipo(0);
    m_txtDireccion->Caption(QStringLiteral("Direccion del cliente"));
    m_txtDireccion->setMinimumHeight(48);
    const QList<QPair<QString, QWidget *>> filas{{QStringLiteral("Telefono"), m_txtTelefono},
                                                 {QStringLiteral("Nombre"), m_txtNombre},
                                                 {QStringLiteral("Direccion"), m_txtDireccion}};
    for (int i = 0; i < filas.size(); ++i) {
        datos->addWidget(titulo(filas.at(i).first, this), i, 0);
        datos->addWidget(filas.at(i).second, i, 1);
    }
    ImageSelectCliente = new QPushButton(QStringLiteral("+"), this);
    ImageSelectCliente->setObjectName(QStringLiteral("ImageSelectCliente"));
    ImageSelectCliente->setToolTip(QStringLiteral("Agregar Cliente"));
    QFont signo = ImageSelectCliente->font();
    signo.setPointSize(20);
    signo.setBold(true);
    ImageSelectCliente->setFont(signo);
    ImageSelectCliente->setFixedSize(56, 56);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a box could
    // press "+" and open the other dialog.
    ImageSelectCliente->setAutoDefault(false);
    datos->addWidget(ImageSelectCliente, 0, 2, 2, 1, Qt::AlignTop);
    CommandCargarRegistro = new BtnGeneral(BtnGeneral::Aceptar, QString(), this);
    CommandCargarRegistro->setObjectName(QStringLiteral("CommandCargarRegistro"));
    // Hidden until there is something to save: a name of two words typed, or a customer chosen.
    CommandCargarRegistro->hide();
    datos->addWidget(CommandCargarRegistro, 2, 2);
    datos->setColumnStretch(1, 1);
    caja->addLayout(datos);

    caja->addWidget(titulo(QStringLiteral("Preferencias"), this, true));
    fgrPreferencias = new FlexGridReport(this);
    fgrPreferencias->setObjectName(QStringLiteral("fgrPreferencias"));
    fgrPreferencias->Filtro(false);
    caja->addWidget(fgrPreferencias, 1);

    connect(m_txtTelefono, &TextSearch::SelectOption, this,
            [this](QStringList &valores) { ElegirResultado(valores, true); });
    connect(m_txtNombre, &TextSearch::SelectOption, this,
            [this](QStringList &valores) { ElegirResultado(valores, false); });
    // Only the name box is watched for edits. A changed phone or address keeps idCliente, so
    // saving then updates the chosen customer with the new values.
    connect(m_txtNombre, &TextSearch::Change, this,
            [this](QString &texto) { txtNombre_Change(texto); });
    // A touch screen has no keys: a finger on a box brings the touch keyboard.
    DialogTeclado::alTocar(m_txtTelefono);
    DialogTeclado::alTocar(m_txtNombre);
    DialogTeclado::alTocar(m_txtDireccion->cajaTexto(),
                           [this](const QString &texto) { m_txtDireccion->Text(texto); });
    // The result can be ignored here: Grabar closes the dialog itself on success, and on failure
    // the dialog simply stays open.
    connect(CommandCargarRegistro, &BtnGeneral::Click, this, [this] { Grabar(); });
    connect(ImageSelectCliente, &QPushButton::clicked, this,
            &DialogDomicilios::ImageSelectCliente_Click);
}

void DialogDomicilios::showEvent(QShowEvent *event)
{
    configurarBusqueda(m_txtTelefono, m_terceros.ListaClienteTelefono(false), 2);
    configurarBusqueda(m_txtNombre, m_terceros.ListaClienteTelefono(true), 1);
    m_txtDireccion->Text(QString());
    m_txtDireccion->Enabled(true);
    // Cleared after the boxes are emptied, so nothing of an earlier use survives when the same
    // dialog object is shown again.
    idCliente = 0;
    fichaCliente = FichaTercero{};
    CommandCargarRegistro->hide();
    fgrPreferencias->Limpiar();
    QDialog::showEvent(event);
    m_txtTelefono->setFocus();
}

void DialogDomicilios::ElegirResultado(const QStringList &valores, bool porTelefono)
{
    // An empty row or a key that is not a number gives 0 instead of failing.
    const qint32 id = valores.value(0).toInt();
    fichaCliente = m_terceros.getTercero(id);
    // The other box is filled without opening its result list.
    TextSearch *otra = porTelefono ? m_txtNombre : m_txtTelefono;
    otra->NumeroResultados(0);
    // Known before the name box changes, so that its change keeps the choice.
    idCliente = fichaCliente.idTercero;
    m_txtNombre->Text(fichaCliente.Nombre);
    m_txtDireccion->Text(fichaCliente.Direccion);
    m_txtTelefono->Text(fichaCliente.Telefono1);
    // Has to follow the name box: its change handler hides this button for a one-word name, yet a
    // customer already stored may have one.
    CommandCargarRegistro->show();
    otra->NumeroResultados(5);
    // Comes last because the lookup uses the texts of the boxes, not idCliente.
    CargarPreferencias();
}

void DialogDomicilios::CargarPreferencias()
{
    Recordset rs = m_clientes.getPreferenciasClienteRs(m_txtTelefono->Text(), m_txtNombre->Text());
    if (rs.ok()) {
        fgrPreferencias->CargarTabla(rs);
    } else {
        fgrPreferencias->Limpiar();
    }
}

void DialogDomicilios::txtNombre_Change(const QString &texto)
{
    const QString nombre = texto.trimmed();
    // The name is trimmed first, so "Ana " still hides the button and "Ana R" shows it.
    CommandCargarRegistro->setVisible(nombre.contains(QLatin1Char(' ')));
    // Another name is another customer: the one chosen is no longer the one being saved.
    if (idCliente != 0 && nombre.toUpper() != fichaCliente.Nombre.trimmed().toUpper()) {
        // Case and outer spaces do not count: with "Ana Ruiz" chosen, "ana ruiz " keeps the key,
        // while "Ana Ruiz G" sets it to 0 and Grabar will register a new customer.
        idCliente = 0;
    }
}

void DialogDomicilios::ImageSelectCliente_Click()
{
    const ClienteFactura c = dialogoClienteFactura()(this);
    if (c.NombreCliente.isEmpty()) {
        return;
    }
    // The customer saved there is the one chosen here: its key is known before the name box
    // changes, and filling the boxes opens no result list.
    fichaCliente = m_terceros.getTercero(c.idTercero);
    idCliente = fichaCliente.idTercero;
    m_txtNombre->NumeroResultados(0);
    m_txtTelefono->NumeroResultados(0);
    m_txtNombre->Text(c.NombreCliente);
    m_txtTelefono->Text(c.Telefono);
    m_txtDireccion->Text(c.Direccion);
    m_txtNombre->NumeroResultados(5);
    m_txtTelefono->NumeroResultados(5);
    CommandCargarRegistro->show();
    CommandCargarRegistro->setFocus();
}

// Checks the boxes, builds the full record, then writes it and its roles in one transaction. The
// dialog closes only after the commit.
bool DialogDomicilios::Grabar()
{
    const QString telefono = m_txtTelefono->Text().trimmed();
    const QString nombre = m_txtNombre->Text().trimmed();
    const QString direccion = m_txtDireccion->Text().trimmed();
    const QList<std::tuple<bool, QString, QWidget *>> revisiones{
        {telefono.isEmpty(), QStringLiteral("Debe escribir un numero de telefono"), m_txtTelefono},
        {nombre.isEmpty(), QStringLiteral("Debe escribir un valor de nombre"), m_txtNombre},
        {direccion.isEmpty(), QStringLiteral("Debe escribir un valor de dirección"),
         m_txtDireccion}};
    // Stops at the first empty box in screen order: with phone and address both missing, only the
    // phone is reported and focused.
    for (const auto &[falta, mensaje, caja] : revisiones) {
        if (falta) {
            ModuleMsg::MensajeError(mensaje, kErrorDatos);
            caja->setFocus();
            return false;
        }
    }

    // An existing customer is read again so that the fields this dialog does not show go back as
    // stored. Starting from a blank record would overwrite them.
    FichaTercero ficha = idCliente != 0 ? m_terceros.getTercero(idCliente) : FichaTercero{};
    ficha.Nombre = nombre;
    ficha.Telefono1 = telefono;
    ficha.Direccion = direccion;
    // The phone stands as the document of a customer who has none; a document stored (typed
    // in the customer record, or registered with "+") is never overwritten.
    if (ficha.IdDocumento.trimmed().isEmpty()) {
        // For example, phone 5551234 with a blank document stores 5551234 in both fields, while a
        // document 900 stays 900 whatever the phone.
        ficha.IdDocumento = telefono;
    }
    // Set for new and existing records alike, so a counterparty stored until now in another role
    // becomes a customer too.
    ficha.cliente = true;

    // Opened only after the checks have passed. Each return before the commit leaves without
    // confirming what was written.
    Transaccion t(ConexionBD());
    if (ficha.idTercero != 0) {
        if (!m_terceros.actualizarTercero(ficha)) {
            return false;
        }
    } else {
        const int id = m_terceros.registrarTercero(ficha);
        if (id <= 0) {
            return false;
        }
        // The new key must be in the record before setRolesTercero, which receives only this
        // record and needs to know whose roles to write.
        ficha.idTercero = id;
    }
    // The order matters: commit is not attempted when the roles could not be written.
    if (!m_terceros.setRolesTercero(ficha) || !t.commit()) {
        return false;
    }
    // The members change only once the data is committed, so a failed save leaves the earlier
    // choice in place for another try.
    fichaCliente = ficha;
    idCliente = ficha.idTercero;
    accept();
    return true;
}

// Escape and the title bar's close button end up here too. The boxes keep their text, so idCliente
// alone tells the caller that nothing was chosen.
void DialogDomicilios::reject()
{
    idCliente = 0;
    QDialog::reject();
}
