/*
 * Changes the current operator's password in two steps that share one accept action. Typing in
 * either box records its text and sets m_paso, and Cmdcl_Click uses m_paso to choose between
 * checking the first entry and comparing the repetition. A matching pair is stored through
 * clsUsuario::Modificar; a failure at either step shows a message and goes back to the first box.
 * A stored change accepts the dialog when m_inicial is set, and otherwise runs the program's end.
 */
#include "FrmClave.h"

#include "controls/Negrita.h"
#include "controls/xcKeypad.h"

#include "FinPrograma.h"

#include "login/Dao_Pw.h"

#include "data/ModuleMsg.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The reference is to the function shared through FinPrograma, so replacing it here replaces it
// for the other users of FinPrograma::terminar too.
std::function<void()> &FrmClave::terminarPrograma()
{
    return FinPrograma::terminar();
}

namespace {

QLineEdit *cajaClave(const QString &nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setEchoMode(QLineEdit::Password);
    // Together with the length check in Cmdcl_Click this leaves 3 or 4 characters as the accepted
    // lengths.
    c->setMaxLength(4);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(16);
    f.setBold(true);
    c->setFont(f);
    c->setMinimumHeight(52);
    c->setAlignment(Qt::AlignCenter);
    return c;
}

QLabel *titulo(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = Negrita::arial(texto, padre, 12, Qt::AlignCenter);
    l->setObjectName(nombre);
    return l;
}

} // namespace

FrmClave::FrmClave(QWidget *parent, bool inicial)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_inicial(inicial)
{
    setObjectName(QStringLiteral("FrmClave"));
    setWindowTitle(QStringLiteral("Nueva Contraseña"));
    setWindowIcon(QApplication::windowIcon());
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    Lbl1 = titulo(QStringLiteral("Lbl1"), QStringLiteral("Nueva Contraseña"), this);
    Txt1 = cajaClave(QStringLiteral("Txt1"), this);
    Lbl2 = titulo(QStringLiteral("Lbl2"), QStringLiteral("Repita  La Nueva Contraseña"), this);
    Txt2 = cajaClave(QStringLiteral("Txt2"), this);
    // The second pair stays hidden until the first entry passes its check. Its visibility also
    // tells the keypad which box to write in.
    Lbl2->hide();
    Txt2->hide();

    Cmdcl = new QPushButton(QStringLiteral("Aceptar"), this);
    Cmdcl->setObjectName(QStringLiteral("Cmdcl"));
    QFont boton(QStringLiteral("Arial"));
    boton.setPointSizeF(12);
    Cmdcl->setFont(boton);
    Cmdcl->setMinimumHeight(56);
    Cmdcl->setDefault(true);

    Label1 = new QLabel(
        QStringLiteral(
            "La Contraseña corresponde a cuatro caracteres alfa numericos y ellos son su acceso a "
            "el sistema. Esta contraseña es personal e intrasferible, esta bajo su "
            "responsabilidad. La utilizacion indebida de esta contraseña es su responsabilidad. "
            "Para el ingreso al sistema necesitara de su codigo personal y su contraseña. Vigile "
            "su contraseña y no permita que otras personas la conzcan por que puede tener "
            "problemas. Cambie su contraseña regularmente."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont consejo(QStringLiteral("Arial"));
    consejo.setPointSizeF(11.25);
    Label1->setFont(consejo);
    Label1->setWordWrap(true);

    // The boxes and the advice at the left, the keypad at their right.
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(24, 20, 24, 20);
    fila->setSpacing(16);
    auto *todo = new QVBoxLayout;
    todo->setSpacing(10);
    fila->addLayout(todo);
    if (m_inicial) {
        // Why the screen stands between the login and the menu.
        auto *aviso = new QLabel(QStringLiteral("Su clave es la clave inicial del sistema, que "
                                                "todos conocen: cámbiela para continuar."),
                                 this);
        aviso->setObjectName(QStringLiteral("lblClaveInicial"));
        aviso->setWordWrap(true);
        aviso->setStyleSheet(QStringLiteral("color: #a00000;"));
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(12);
        f.setBold(true);
        aviso->setFont(f);
        todo->addWidget(aviso);
    }
    todo->addWidget(Lbl1);
    todo->addWidget(Txt1);
    todo->addWidget(Lbl2);
    todo->addWidget(Txt2);
    // A touch screen has no keys: the password is typed on the program's keypad, into the box
    // on view, and its Enter accepts as the button does.
    auto *teclado = new xcKeypad(this);
    teclado->setObjectName(QStringLiteral("xcKeypadClave"));
    teclado->setFixedSize(teclado->sizeHint());
    fila->addWidget(teclado, 0, Qt::AlignTop);
    // Digits arrive as Int and go in at the cursor, within the box's limit of 4 characters. Other
    // keys arrive as text: "Clear" empties the box, the comma is ignored, and whatever remains
    // counts as accept. A new text key on the keypad would therefore accept too, unless it is
    // excluded here.
    connect(teclado, &xcKeypad::KeyPress, this, [this](const QVariant &tecla) {
        QLineEdit *caja = Txt2->isVisible() ? Txt2 : Txt1;
        const QString t = tecla.toString();
        if (tecla.typeId() == QMetaType::Int) {
            caja->insert(t);
        } else if (t == QStringLiteral("Clear")) {
            caja->clear();
        } else if (t != QStringLiteral(",")) {
            Cmdcl_Click();
        }
    });
    todo->addWidget(Cmdcl);
    todo->addSpacing(8);
    todo->addWidget(Label1);
    // The left part is 440 wide with the two side margins of 24 in it, which leaves 392 for the
    // text; 16 is the gap before the keypad. The advice's height below is worked out for that same
    // 392, so the figures must change together.
    setFixedWidth(440 + 16 + teclado->width());
    // The advice wraps over several lines: the window is as tall as the wrapped text needs.
    Label1->setMinimumHeight(Label1->heightForWidth(440 - 48));

    connect(Txt1, &QLineEdit::textChanged, this, &FrmClave::Txt1_Change);
    connect(Txt2, &QLineEdit::textChanged, this, &FrmClave::Txt2_Change);
    connect(Txt1, &QLineEdit::returnPressed, this, &FrmClave::Cmdcl_Click);
    connect(Txt2, &QLineEdit::returnPressed, this, &FrmClave::Cmdcl_Click);
    connect(Cmdcl, &QPushButton::clicked, this, &FrmClave::Cmdcl_Click);
}

void FrmClave::Txt1_Change(const QString &texto)
{
    m_nueva = texto;
    m_paso = 1;
}

void FrmClave::Txt2_Change(const QString &texto)
{
    m_repeticion = texto;
    m_paso = 2;
}

// Clearing a box that held text runs its change handler, so m_nueva and m_repeticion become empty
// as well and m_paso is altered on the way.
void FrmClave::ReiniciarEntrada()
{
    Txt1->setVisible(true);
    Txt1->clear();
    Txt2->clear();
    Txt2->setVisible(false);
    Lbl1->setVisible(true);
    Lbl2->setVisible(false);
    Txt1->setFocus();
}

void FrmClave::Cmdcl_Click()
{
    // m_paso becomes 2 only when the text of Txt2 changes. Accepting while the second box is still
    // untouched comes through here again, passes the same check and leaves the screen waiting for
    // the repetition.
    if (m_paso == 1) {
        const QString nueva = Txt1->text();
        if (nueva == Dao_Pw::clavePorDefecto() || nueva.size() <= 2) {
            ModuleMsg::MensajeError(QStringLiteral("No es una Clave segura cambiela! "));
            ReiniciarEntrada();
            return;
        }
        Txt2->setVisible(true);
        Lbl2->setVisible(true);
        Txt1->setVisible(false);
        Lbl1->setVisible(false);
        Txt2->setFocus();
        return;
    }

    // The operator is read now: the screen may have stayed open across a change of operator.
    clsUsuario usuario = UsuarioActual();
    QString motivo;
    if (!m_nueva.isEmpty() && m_repeticion == m_nueva) {
        // The new password goes into a local copy of the operator. The current operator is
        // replaced after Modificar succeeds, so a failed write leaves the session with the old
        // one.
        usuario.setPw(m_nueva);
        // Only a password really stored ends the program; otherwise the operator may try again.
        if (usuario.Modificar(&motivo)) {
            setUsuarioActual(usuario);
            ModuleMsg::MensajeInformacion(usuario.nick() +
                                          QStringLiteral("  su Clave se ha cambiado con exito!  "));
            // Accepting lets the login that opened this dialog go on; closing it without a change
            // gives a rejected result instead.
            if (m_inicial) {
                accept();
            } else {
                terminarPrograma()();
            }
            return;
        }
    }
    QString texto = usuario.nick() + QStringLiteral("  su Clave No se ha Cambiado reintente!  ");
    // Stays empty when the two entries differ, since Modificar was not called; the message then
    // has one line.
    if (!motivo.isEmpty()) {
        texto += QLatin1Char('\n') + motivo;
    }
    ModuleMsg::MensajeError(texto);
    ReiniciarEntrada();
    // Clearing Txt2 may have just set m_paso to 2. With 0 the screen is as when it was opened:
    // accepting now fails on the empty m_nueva, and the first character in Txt1 makes it 1.
    m_paso = 0;
}
