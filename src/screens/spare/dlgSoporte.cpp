/*
 * Collects a support message with an optional name and telephone, and offers a chat button when a
 * chat address is configured. The constructor builds the form and reads that address through
 * DAO_XX0100. cmdEnviar_Click checks the message, hands it to DAO_Comunicaciones and closes the
 * dialog only on success, while abrirChat passes the address to the platform shell.
 */
#include "dlgSoporte.h"

#include "controls/ImagenesPrograma.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_XX0100.h"
#include "data/ModuleMsg.h"
#include "platform/Shell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The constructor looks the chat address up under this exact name.
const QString dlgSoporte::kClaveUrlChat = QStringLiteral("Url Chat Soporte");

namespace {

QLabel *etiqueta(int indice, const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QStringLiteral("lblExplicacion_%1").arg(indice));
    l->setWordWrap(true);
    return l;
}

} // namespace

dlgSoporte::dlgSoporte(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      WebBrowser(new QPushButton(QStringLiteral("Chatear con un técnico"), this)),
      txtNombre(new QLineEdit(this)), txtTelefono(new QLineEdit(this)),
      txtMensajeSoporte(new QPlainTextEdit(this)),
      cmdEnviar(new QPushButton(QStringLiteral("Enviar"), this))
{
    setWindowTitle(QStringLiteral("Mensaje de soporte"));
    setWindowIcon(ImagenesPrograma::icono());
    // accept() and closing both delete the dialog, so it must be created with new and not touched
    // by its caller afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    // The indices are not the order on screen: the layout below puts 3 at the top, then 1 and 2
    // over their boxes, and 0 over the message.
    lblExplicacion[3] =
        etiqueta(3,
                 QStringLiteral("Este mensaje sera enviado por correo electrónico y "
                                "contestado via telefonica por nuestros tecnicos"),
                 this);
    lblExplicacion[1] = etiqueta(1, QStringLiteral("Tu nombre (opcional)"), this);
    lblExplicacion[2] = etiqueta(2, QStringLiteral("Telefono de contacto (opcional)"), this);
    lblExplicacion[0] = etiqueta(0, QStringLiteral("* Duda o comentario (Obligatorio)"), this);

    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtTelefono->setObjectName(QStringLiteral("txtTelefono"));
    txtMensajeSoporte->setObjectName(QStringLiteral("txtMensajeSoporte"));
    for (QWidget *caja : {static_cast<QWidget *>(txtNombre), static_cast<QWidget *>(txtTelefono)}) {
        caja->setMinimumHeight(48);
    }
    txtMensajeSoporte->setMinimumHeight(121);

    cmdEnviar->setObjectName(QStringLiteral("cmdEnviar"));
    cmdEnviar->setMinimumSize(96, 48);
    // Enter in the name or telephone box presses this button; in the message box it starts a new
    // line.
    cmdEnviar->setDefault(true);
    connect(cmdEnviar, &QPushButton::clicked, this, &dlgSoporte::cmdEnviar_Click);

    // Read once, so a change of the address shows only in the next dialog opened. Trimming makes a
    // value of blanks count as no address, which hides the button.
    m_urlChat = DAO_XX0100().ObtenerVariable(kClaveUrlChat).trimmed();
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setMinimumHeight(48);
    WebBrowser->setVisible(!m_urlChat.isEmpty());
    connect(WebBrowser, &QPushButton::clicked, this, &dlgSoporte::abrirChat);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(6);
    layout->addWidget(lblExplicacion[3]);
    layout->addSpacing(8);
    layout->addWidget(lblExplicacion[1]);
    layout->addWidget(txtNombre);
    layout->addWidget(lblExplicacion[2]);
    layout->addWidget(txtTelefono);
    layout->addSpacing(8);
    layout->addWidget(lblExplicacion[0]);
    layout->addWidget(txtMensajeSoporte, 1);
    auto *botones = new QHBoxLayout;
    botones->addWidget(WebBrowser);
    // The stretch keeps the send button at the right edge even when the chat button is hidden.
    botones->addStretch();
    botones->addWidget(cmdEnviar);
    layout->addLayout(botones);
    resize(360, 480);
}

void dlgSoporte::cmdEnviar_Click()
{
    const QString mensaje = txtMensajeSoporte->toPlainText();
    // Only the message is required; the name and telephone are passed on as typed, even when
    // empty.
    if (mensaje.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debes escribir un mensaje"));
        txtMensajeSoporte->setFocus();
        return;
    }
    // Confirmed only once the request is in the outbox; a failed write has told the operator
    // why, and the message stays for another try.
    if (!DAO_Comunicaciones().setEMailSoporte(txtNombre->text(), mensaje, txtTelefono->text())) {
        return;
    }
    txtMensajeSoporte->clear();
    txtNombre->clear();
    txtTelefono->clear();
    ModuleMsg::MensajeInformacion(QStringLiteral("Tu mensaje ha sido enviado"));
    // Comes last because it closes the dialog, which WA_DeleteOnClose then deletes.
    accept();
}

void dlgSoporte::abrirChat()
{
    // Repeats the test that hides the button, so an empty address never reaches the shell whatever
    // calls this.
    if (!m_urlChat.isEmpty()) {
        platform::Shell::current().open(m_urlChat);
    }
}
