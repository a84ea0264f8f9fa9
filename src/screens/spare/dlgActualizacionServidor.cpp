#include "dlgActualizacionServidor.h"

#include "spare/IntercambioServidor.h"

#include "controls/ImagenesPrograma.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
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
    // The last lines, and the empty one the next entry begins.
    txtConsole->setMaximumBlockCount(kLineasConsola + 1);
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

    connect(wskConection, &IntercambioServidor::entrada, this,
            &dlgActualizacionServidor::escribirConsola);
    connect(wskConection, &IntercambioServidor::estado, lblEstado, &QLabel::setText);
    // The request goes out as the dialog opens; its answer arrives while it is shown.
    wskConection->enviarPeticion();
}

dlgActualizacionServidor::~dlgActualizacionServidor()
{
    wskConection->abandonar();
}

namespace {

// The end of a console entry as the console keeps it: its last kLineasConsola lines, each cut
// to its first kLargoLinea characters. The work is that of the lines kept, whatever the size of
// the entry.
QStringList finVisible(const QString &entrada)
{
    qsizetype desde = entrada.size();
    for (int n = 0; n < dlgActualizacionServidor::kLineasConsola && desde > 0; ++n) {
        desde = entrada.lastIndexOf(u'\n', desde - 1);
        if (desde < 0) {
            break;
        }
    }
    desde = desde < 0 ? 0 : desde + 1;
    QStringList lineas;
    for (QStringView linea : QStringView(entrada).mid(desde).tokenize(u'\n')) {
        if (linea.endsWith(u'\r')) {
            linea.chop(1);
        }
        if (linea.size() > dlgActualizacionServidor::kLargoLinea) {
            lineas << linea.left(dlgActualizacionServidor::kLargoLinea).toString() + u'…';
        } else {
            lineas << linea.toString();
        }
    }
    return lineas;
}

} // namespace

QString dlgActualizacionServidor::textoConsola() const
{
    return m_lineas.isEmpty() ? QString()
                              : m_lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void dlgActualizacionServidor::escribirConsola(const QString &linea)
{
    // Appended at the end, the console keeping only the last lines: a reply of megabytes in many
    // lines takes no longer to show than its last lines, instead of the whole text again on
    // every entry.
    const QStringList nuevas = finVisible(linea);
    m_lineas << nuevas;
    if (m_lineas.size() > kLineasConsola) {
        m_lineas.remove(0, m_lineas.size() - kLineasConsola);
    }
    QTextCursor fin(txtConsole->document());
    fin.movePosition(QTextCursor::End);
    fin.insertText(nuevas.join(u'\n') + u'\n');
    txtConsole->verticalScrollBar()->setValue(txtConsole->verticalScrollBar()->maximum());
}

void dlgActualizacionServidor::closeEvent(QCloseEvent *evento)
{
    wskConection->abandonar();
    QDialog::closeEvent(evento);
}

void dlgActualizacionServidor::done(int resultado)
{
    wskConection->abandonar();
    QDialog::done(resultado);
}
