/*
 * Runs one exchange with the server through an IntercambioServidor child and shows it live. The
 * child's entrada signal feeds escribirConsola, which keeps the log and redraws the console, while
 * its estado signal writes straight to the label. Every way out of the dialog, whether closeEvent,
 * done or the destructor, first tells the child to abandon the exchange.
 */
#include "dlgActualizacionServidor.h"

#include "spare/IntercambioServidor.h"

#include "controls/ImagenesPrograma.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

dlgActualizacionServidor::dlgActualizacionServidor(QWidget *parent, const QString &direccion,
                                                   quint16 puerto)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      lblEstado(new QLabel(this)), txtConsole(new QPlainTextEdit(this)),
      wskConection(new IntercambioServidor(direccion, puerto, this))
{
    setWindowTitle(QStringLiteral("Actualizacion servidor"));
    setWindowIcon(ImagenesPrograma::icono());
    setModal(true);

    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    QFont fuente = lblEstado->font();
    fuente.setPointSizeF(12);
    lblEstado->setFont(fuente);
    lblEstado->setMinimumHeight(32);

    txtConsole->setObjectName(QStringLiteral("txtConsole"));
    txtConsole->setReadOnly(true);
    txtConsole->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont monoespaciada(QStringLiteral("Monospace"));
    monoespaciada.setStyleHint(QFont::TypeWriter);
    monoespaciada.setPointSizeF(10);
    txtConsole->setFont(monoespaciada);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(lblEstado);
    layout->addWidget(txtConsole, 1);
    resize(518, 638);

    // Both signals are connected before the request is sent, so that nothing emitted during the
    // sending is missed.
    connect(wskConection, &IntercambioServidor::entrada, this,
            &dlgActualizacionServidor::escribirConsola);
    connect(wskConection, &IntercambioServidor::estado, lblEstado, &QLabel::setText);
    // The request goes out as the dialog opens; its answer arrives while it is shown.
    wskConection->enviarPeticion();
}

// Abandons while m_consola still exists; the child object itself is deleted later, by the base
// class destructors.
dlgActualizacionServidor::~dlgActualizacionServidor()
{
    wskConection->abandonar();
}

void dlgActualizacionServidor::escribirConsola(const QString &linea)
{
    m_consola += linea + QStringLiteral("\r\n");
    // The line ends are changed in a copy, so m_consola keeps its CR LF for textoConsola. Setting
    // the whole text again resets the scroll position, hence the move to the bottom.
    QString pantalla = m_consola;
    pantalla.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtConsole->setPlainText(pantalla);
    txtConsole->verticalScrollBar()->setValue(txtConsole->verticalScrollBar()->maximum());
}

void dlgActualizacionServidor::closeEvent(QCloseEvent *evento)
{
    // Closing a visible QDialog goes on through reject to done, so abandonar can run several times
    // for one dialog and must accept repeated calls.
    wskConection->abandonar();
    QDialog::closeEvent(evento);
}

void dlgActualizacionServidor::done(int resultado)
{
    wskConection->abandonar();
    QDialog::done(resultado);
}
