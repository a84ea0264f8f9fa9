/*
 * Puts up each box on the stack over the active window, runs it and reads its answer once it has
 * closed, so the caller waits for the operator. Masked and plain text share one entry routine that
 * differs only in echo mode, object names and starting text. The notice takes another path: it is
 * created on the heap, returns at once and deletes itself when its time is out. The one thing kept
 * between calls is the installed quantity form.
 */
#include "WidgetMessagePresenter.h"

#include "CltAviso.h"
#include "DialogTeclado.h"
#include "dglMsgBox.h"
#include "dglNumberBox.h"
#include "dlgMostrarLista.h"

#include "data/Configuracion.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Null when no window of the application is active; the boxes then open without a parent.
QWidget *ventanaActiva()
{
    return QApplication::activeWindow();
}

// The parent owns the button, so nobody deletes it by hand. The minimum of 130 x 48 keeps it large
// enough for a finger even with a short text.
QPushButton *botonTactil(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    QFont fuente = boton->font();
    fuente.setPointSizeF(12);
    boton->setFont(fuente);
    boton->setMinimumSize(130, 48);
    return boton;
}

// The input box of a text: masked (supervisor codes) or plain (a new name).
std::optional<QString> pedirTexto(const QString &prompt, const QString &title, bool oculto,
                                  const QString &inicial = {})
{
    // CustomizeWindowHint drops the default window decorations, so just the title and the close
    // button named here are asked for.
    QDialog box(ventanaActiva(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint);
    box.setObjectName(oculto ? QStringLiteral("dlgTextoOculto") : QStringLiteral("dlgTexto"));
    box.setWindowTitle(title);
    box.setWindowIcon(QApplication::windowIcon());

    auto *lblPrompt = new QLabel(prompt, &box);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    // A prompt holding "<" or "&" is shown as written instead of being read as rich text.
    lblPrompt->setTextFormat(Qt::PlainText);
    QFont fuente = lblPrompt->font();
    fuente.setPointSizeF(12);
    lblPrompt->setFont(fuente);

    auto *txtClave = new QLineEdit(&box);
    txtClave->setObjectName(oculto ? QStringLiteral("txtClave") : QStringLiteral("txtTexto"));
    txtClave->setEchoMode(oculto ? QLineEdit::Password : QLineEdit::Normal);
    // The label keeps its own copy of the font, so enlarging this one changes the entry field
    // alone.
    fuente.setPointSizeF(16);
    txtClave->setFont(fuente);
    txtClave->setMinimumHeight(48);
    txtClave->setText(inicial);
    // With the starting text selected, the first key typed replaces it.
    txtClave->selectAll();
    // A supervisor's code or a justification is asked of a cashier at a station without keys.
    DialogTeclado::alTocar(txtClave);

    auto *OKButton = botonTactil(QStringLiteral("OKButton"), QStringLiteral("Aceptar"), &box);
    auto *CancelButton =
        botonTactil(QStringLiteral("CancelButton"), QStringLiteral("Cancelar"), &box);
    // Enter in the text field accepts the box.
    OKButton->setDefault(true);
    QObject::connect(OKButton, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(CancelButton, &QPushButton::clicked, &box, &QDialog::reject);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(OKButton);
    botones->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(&box);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(lblPrompt);
    layout->addWidget(txtClave);
    layout->addLayout(botones);
    // The height comes from the layout, so this has to follow the adding of the widgets.
    box.resize(420, box.sizeHint().height());
    txtClave->setFocus();

    // Cancelar, Escape and the close button all end here with no value. An accepted empty field
    // returns an empty text instead, so the two cases stay distinct for the caller.
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return txtClave->text();
}

} // namespace

bool WidgetMessagePresenter::show(Kind kind, const QString &text, const QString &title)
{
    dglMsgBox box(ventanaActiva());
    box.cargar(int(kind), text, title);
    box.exec();
    // Other kinds return false whatever was pressed; true needs a question and a positive
    // selection.
    return kind == Kind::Question && box.seleccion();
}

std::optional<double> WidgetMessagePresenter::askNumber(const QString &prompt, const QString &title,
                                                        double initial, int kind, double limit)
{
    dglNumberBox box(ventanaActiva());
    box.cargar(prompt, title, initial, kind, limit);
    box.exec();
    return box.resultado();
}

WidgetMessagePresenter::FormularioCantidad &WidgetMessagePresenter::formularioCantidad()
{
    // Created empty on the first call and kept until the program ends. Callers get a reference, so
    // assigning to the result is what installs the form.
    static FormularioCantidad instalado;
    return instalado;
}

std::optional<double> WidgetMessagePresenter::askQuantity()
{
    if (formularioCantidad()) {
        // The first pair of parentheses fetches the function and the second runs it. Its 0 comes
        // back as an optional holding 0, not as an empty one.
        return formularioCantidad()();
    }
    return askNumber(QStringLiteral("Cantidad"), cfg().cfgNombreEstablecimiento, 1, 0, 0);
}

std::optional<QString> WidgetMessagePresenter::askMasked(const QString &prompt,
                                                         const QString &title)
{
    // The typed characters show as "*"; the text comes back as typed.
    return pedirTexto(prompt, title, true);
}

std::optional<QString> WidgetMessagePresenter::askText(const QString &prompt, const QString &title,
                                                       const QString &initial)
{
    return pedirTexto(prompt, title, false, initial);
}

void WidgetMessagePresenter::notify(const QString &text)
{
    QWidget *ventana = ventanaActiva();
    auto *aviso = new CltAviso(ventana);
    aviso->setObjectName(QStringLiteral("avisoOperador"));
    aviso->setCaption(text);
    if (ventana) {
        aviso->setGeometry(0, 0, ventana->width(), CltAviso::kAlto);
    } else {
        aviso->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
        aviso->resize(aviso->sizeHint());
    }
    // The banner is still emitting its signal here, so deletion is put off to the event loop.
    QObject::connect(aviso, &CltAviso::TimeOut, aviso, &QObject::deleteLater);
    aviso->show();
    aviso->raise();
}

void WidgetMessagePresenter::showList(const QString &text, const Recordset &rows,
                                      const QString &title)
{
    dlgMostrarLista box(ventanaActiva());
    box.cargar(text, rows, title);
    box.exec();
}
