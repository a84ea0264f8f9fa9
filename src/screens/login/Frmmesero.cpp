/*
 * Runs the main window, which alternates between a login view and a menu view. Text from the
 * keyboard or the on-screen keypad reaches Txtpw_Change, which starts ValidarIngreso once it is
 * long enough; a user who passes the checks goes to EntrarSistema, which opens the order screen on
 * a TERMINAL station and the menu elsewhere. Menu clicks go through EntrarOpcion, which opens a
 * deeper column, a screen, or ends the session. CerrarSesion undoes the login and brings the login
 * view back. The current operator and cfg() are shared with the rest of the program, and Load must
 * be called after construction to start the timer and show the window.
 */
#include "Frmmesero.h"

#include "EnlacesInicio.h"
#include "FrmClave.h"

#include "controls/MatrizBotones.h"
#include "controls/xcKeypadMax.h"
#include "login/DAO_Mensaje.h"
#include "login/Dao_Pw.h"
#include "login/IntentosIngreso.h"
#include "login/LogicaIngreso.h"
#include "login/ModuleEjecutables.h"
#include "staff/DAO_Program.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Estacion.h"
#include "data/FormatoReporte.h"
#include "data/ModuleMsg.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
#include "platform/Shell.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTituloPrograma = QStringLiteral("Zafiro POS");
const QString kPaginaChat = QStringLiteral("https://www.zafiropos.com/soporte/chat");
constexpr int kAnchoMenu = 230;
constexpr int kAltoOpcion = 72;
constexpr int kLadoFoto = 96;

// 96 for the photo plus the strip's margins of 8 above and 8 below: 112 pixels.
constexpr int kAltoFranja = kLadoFoto + 16;
const QColor kAzul(0x1f, 0x3b, 0x5a);

// The key drawn left of the login text (no picture file or symbol font is needed).
QPixmap dibujoLlave()
{
    QPixmap p(64, 64);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kAzul, 7));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QRectF(6, 6, 24, 24));
    g.drawLine(QPointF(26, 26), QPointF(56, 56));
    g.drawLine(QPointF(46, 46), QPointF(38, 54));
    g.drawLine(QPointF(53, 53), QPointF(46, 60));
    return p;
}

// The photo of a user who has none: the initial on a circle.
QPixmap fotoSinImagen(const QString &nombre, int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xe8, 0xed, 0xf2));
    g.drawEllipse(QRectF(0, 0, lado, lado));
    QFont f = g.font();
    // Half the side, so the letter scales with the circle: a side of 88 gives a 44-pixel initial.
    // An empty name leaves the circle without a letter.
    f.setPixelSize(lado / 2);
    f.setBold(true);
    g.setFont(f);
    g.setPen(kAzul);
    g.drawText(QRectF(0, 0, lado, lado), Qt::AlignCenter, nombre.left(1));
    return p;
}

QLabel *etiqueta(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

} // namespace

Frmmesero::Frmmesero(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frmmesero"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(kTituloPrograma);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    construir();
}

Frmmesero::~Frmmesero() = default;

// The strip, the centre and the footer are added in the order they appear from top to bottom. All
// three must exist before a menu is shown, because ajustarAlto measures the strip, the footer and
// the message line.
void Frmmesero::construir()
{
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    construirFranja(raiz);

    // Centre: the login text over the keypad, and the menu columns at the right edge.
    auto *centro = new QHBoxLayout;
    centro->setContentsMargins(16, 16, 16, 16);
    centro->addStretch(1);
    centro->addLayout(construirIngreso());
    centro->addStretch(1);
    construirMenus(centro);
    raiz->addLayout(centro, 1);

    construirPie(raiz);

    // The watchdog of the sibling programs, running for as long as the screen is loaded.
    m_trmProcesos = new QTimer(this);
    m_trmProcesos->setObjectName(QStringLiteral("trmProcesos"));
    // The same tick refreshes the clock, so the minute shown can be up to about five seconds late.
    // The timer is only prepared here; Load starts it.
    m_trmProcesos->setInterval(5000);
    connect(m_trmProcesos, &QTimer::timeout, this, [this] {
        m_textHoraSistema->setText(platform::Clock::now().toString(QStringLiteral("HH:mm")));
        ModuleEjecutables::VerificarProgramasHermanos();
    });
}

void Frmmesero::construirFranja(QVBoxLayout *raiz)
{
    // Top strip: picture buttons, the user's name and photo.
    m_ptbMenu = new QWidget(this);
    m_ptbMenu->setObjectName(QStringLiteral("ptbMenu"));
    m_ptbMenu->setStyleSheet(QStringLiteral("QWidget#ptbMenu { background: #1f3b5a; }"
                                            "QLabel { color: white; }"));
    m_ptbMenu->setAttribute(Qt::WA_StyledBackground);
    // One height with or without the photo, so nothing moves at login.
    m_ptbMenu->setFixedHeight(kAltoFranja);
    auto *arriba = new QHBoxLayout(m_ptbMenu);
    arriba->setContentsMargins(12, 8, 12, 8);
    arriba->setSpacing(10);
    const QStringList leyendas{QStringLiteral("Red Tablet"), QStringLiteral("Chat"),
                               QStringLiteral("Soporte"), QStringLiteral("Manual"),
                               QStringLiteral("Zafiro POS")};
    for (int i = 0; i < leyendas.size(); ++i) {
        auto *b = new QPushButton(leyendas.at(i), m_ptbMenu);
        b->setObjectName(QStringLiteral("Img_%1").arg(i));
        b->setMinimumSize(96, 64);
        // Pressing a picture button leaves the keyboard focus where it was, so a login being typed
        // can go on.
        b->setFocusPolicy(Qt::NoFocus);
        // The last button is drawn as a flat title. Its index 4 has no case in Img_Click, so
        // pressing it does nothing.
        b->setFlat(i == 4);
        b->setStyleSheet(i == 4 ? QStringLiteral("color: white; font: bold 16pt;")
                                : QStringLiteral("font: 11pt;"));
        // The position in the list of captions is the index Img_Click switches on, so reordering
        // the captions changes what the buttons do.
        connect(b, &QPushButton::clicked, this, [this, i] { Img_Click(i); });
        arriba->addWidget(b);
        m_img.append(b);
    }
    arriba->addStretch(1);
    m_lblNombreUsuario = etiqueta(QStringLiteral("lblNombreUsuario"), QString(), m_ptbMenu);
    m_lblNombreUsuario->setStyleSheet(QStringLiteral("font: bold 16pt;"));
    arriba->addWidget(m_lblNombreUsuario);
    arriba->addSpacing(16);
    m_pctFotoEmpleado = etiqueta(QStringLiteral("pctFotoEmpleado"), QString(), m_ptbMenu);
    m_pctFotoEmpleado->setFixedSize(kLadoFoto, kLadoFoto);
    m_pctFotoEmpleado->setAlignment(Qt::AlignCenter);
    m_pctFotoEmpleado->hide();
    arriba->addWidget(m_pctFotoEmpleado);
    raiz->addWidget(m_ptbMenu);
}

QVBoxLayout *Frmmesero::construirIngreso()
{
    auto *ingreso = new QGridLayout;
    ingreso->setHorizontalSpacing(12);
    ingreso->setVerticalSpacing(16);
    m_imgClave = etiqueta(QStringLiteral("imgClave"), QString(), this);
    m_imgClave->setPixmap(dibujoLlave());
    m_imgClave->setFixedWidth(72);
    m_imgClave->setAlignment(Qt::AlignCenter);
    m_txtpw = new QLineEdit(this);
    m_txtpw->setObjectName(QStringLiteral("Txtpw"));
    m_txtpw->setEchoMode(QLineEdit::Password);
    // The context menu and dropping are closed here as ways to bring text in; eventFilter deals
    // with the paste keys.
    m_txtpw->setContextMenuPolicy(Qt::NoContextMenu);
    m_txtpw->setDragEnabled(false);
    m_txtpw->setAcceptDrops(false);
    m_txtpw->setAlignment(Qt::AlignCenter);
    m_txtpw->setMinimumHeight(80);
    m_txtpw->setStyleSheet(
        QStringLiteral("QLineEdit { font: 36pt; border: 2px solid #1f3b5a; border-radius: 8px; }"));
    m_txtpw->installEventFilter(this);
    // Validation hangs on the text itself, so keyboard and keypad entries take the same path and
    // no accept key is needed.
    connect(m_txtpw, &QLineEdit::textChanged, this, &Frmmesero::Txtpw_Change);
    m_keypad = new xcKeypadMax(this);
    m_keypad->setObjectName(QStringLiteral("xcKeypad"));
    connect(m_keypad, &xcKeypad::KeyPress, this, &Frmmesero::xcKeypad_KeyPress);
    // The wait of a code after too many wrong PINs.
    m_lblEspera = etiqueta(QStringLiteral("lblEspera"), QString(), this);
    m_lblEspera->setWordWrap(true);
    m_lblEspera->setAlignment(Qt::AlignCenter);
    m_lblEspera->setStyleSheet(QStringLiteral(
        "QLabel { background: #fde8e8; color: #a40000; font: bold 14pt; border: 2px solid "
        "#a40000; border-radius: 8px; padding: 8px; }"));
    m_lblEspera->hide();
    m_trmEspera = new QTimer(this);
    m_trmEspera->setObjectName(QStringLiteral("trmEspera"));
    m_trmEspera->setInterval(1000);
    connect(m_trmEspera, &QTimer::timeout, this, &Frmmesero::RefrescarEspera);
    // Beside the keypad, where the room is while nobody is logged in: under the login text it
    // would push the keypad's last row out of a 768-pixel screen.
    m_lblEspera->setFixedWidth(300);
    QSizePolicy reservado = m_lblEspera->sizePolicy();
    // The hidden notice keeps its place in the layout, so the keypad does not shift under the
    // operator's finger when a wait appears or ends.
    reservado.setRetainSizeWhenHidden(true);
    m_lblEspera->setSizePolicy(reservado);
    auto *teclado = new QHBoxLayout;
    teclado->setSpacing(16);
    teclado->addWidget(m_keypad, 0, Qt::AlignLeft | Qt::AlignTop);
    teclado->addWidget(m_lblEspera, 0, Qt::AlignTop);
    teclado->addStretch(1);
    ingreso->addWidget(m_imgClave, 0, 0);
    ingreso->addWidget(m_txtpw, 0, 1);
    ingreso->addLayout(teclado, 1, 0, 1, 2);
    auto *columnaIngreso = new QVBoxLayout;
    columnaIngreso->addStretch(1);
    columnaIngreso->addLayout(ingreso);
    columnaIngreso->addStretch(1);
    return columnaIngreso;
}

void Frmmesero::construirMenus(QHBoxLayout *centro)
{
    auto crearMatriz = [this](const QString &nombre) {
        auto *m = new MatrizBotones(this);
        m->setObjectName(nombre);
        m->setBgBotonNormal(0x00C0FFFFu);
        m->setSeparador(50);
        m->setFontSize(12);
        m->setLimiteFilas(0);
        m->setLimiteColumnas(0);
        m->setFixedWidth(kAnchoMenu);
        m->hide();
        return m;
    };
    m_frmSubMenu2 = crearMatriz(QStringLiteral("frmSubMenu2"));
    m_frmSubMenu = crearMatriz(QStringLiteral("frmSubMenu"));
    m_frmBotones = crearMatriz(QStringLiteral("frmBotones"));
    // The columns are added from left to right with the main menu last, so it stands at the right
    // edge and deeper levels open towards the left.
    for (MatrizBotones *m : {m_frmSubMenu2, m_frmSubMenu, m_frmBotones}) {
        centro->addWidget(m, 0, Qt::AlignTop);
    }
    // Deeper columns are hidden before the option is entered, because EntrarOpcion may show one of
    // them again with new entries. The second column hides only the third, and the third has
    // nothing deeper to hide.
    connect(m_frmBotones, &MatrizBotones::ClickRight, this, [this](int indice) {
        m_frmSubMenu->hide();
        m_frmSubMenu2->hide();
        EntrarOpcion(m_frmBotones->Caption(indice));
    });
    connect(m_frmSubMenu, &MatrizBotones::ClickRight, this, [this](int indice) {
        m_frmSubMenu2->hide();
        EntrarOpcion(m_frmSubMenu->Caption(indice));
    });
    connect(m_frmSubMenu2, &MatrizBotones::ClickRight, this,
            [this](int indice) { EntrarOpcion(m_frmSubMenu2->Caption(indice)); });
}

void Frmmesero::construirPie(QVBoxLayout *raiz)
{
    // The message line, the calendar and the footer with the working date and the time.
    m_label3 = etiqueta(QStringLiteral("Label3"), QString(), this);
    m_label3->setAlignment(Qt::AlignCenter);
    m_label3->setWordWrap(true);
    m_label3->setStyleSheet(QStringLiteral("background: #1f3b5a; color: white; font: 13pt;"));
    m_label3->hide();
    raiz->addWidget(m_label3);
    m_mvwFechaSistema = new QCalendarWidget(this);
    m_mvwFechaSistema->setObjectName(QStringLiteral("mvwFechaSistema"));
    m_mvwFechaSistema->setMaximumWidth(420);
    m_mvwFechaSistema->hide();
    raiz->addWidget(m_mvwFechaSistema, 0, Qt::AlignLeft);
    m_pctFooter = new QWidget(this);
    m_pctFooter->setObjectName(QStringLiteral("pctFooter"));
    m_pctFooter->setAttribute(Qt::WA_StyledBackground);
    m_pctFooter->setStyleSheet(QStringLiteral("QWidget#pctFooter { background: #e8edf2; }"
                                              "QLabel { font: 14pt; }"));
    auto *abajo = new QHBoxLayout(m_pctFooter);
    abajo->setContentsMargins(16, 6, 16, 6);
    m_lblFechaSistem =
        etiqueta(QStringLiteral("lblFechaSistem"), QStringLiteral("Fecha"), m_pctFooter);
    m_lblFechaSistem->setMinimumHeight(48);
    // The label needs room to wrap because RefrescarMensajes may put the reason for a missing date
    // here in place of the date.
    m_lblFechaSistem->setWordWrap(true);
    m_lblFechaSistem->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; the event filter catches the mouse release that opens the
    // calendar.
    m_lblFechaSistem->installEventFilter(this);
    abajo->addWidget(m_lblFechaSistem, 1);
    m_textHoraSistema = etiqueta(QStringLiteral("TextHoraSistema"), QString(), m_pctFooter);
    abajo->addWidget(m_textHoraSistema);
    raiz->addWidget(m_pctFooter);
}

void Frmmesero::Load()
{
    m_txtpw->clear();
    m_trmProcesos->start();
    // The timer's first tick comes five seconds after its start, so the time is written once here
    // to avoid an empty clock.
    m_textHoraSistema->setText(platform::Clock::now().toString(QStringLiteral("HH:mm")));
    RefrescarMensajes();
    // Without a window manager (a kiosk station) "maximised" alone leaves the window small.
    if (QScreen *pantalla = screen()) {
        setGeometry(pantalla->availableGeometry());
    }
    showMaximized();
    // Runs once the window has been shown, so that the date warning does not come before the
    // screen it belongs to.
    Fechando();
    enfocar();
}

// Serves two watched objects: the login text, where the paste keys are swallowed, and the date
// label, where a mouse release opens the calendar on the working date. Returning true stops the
// event there; everything else goes on to the base class.
bool Frmmesero::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtpw && event->type() == QEvent::KeyPress) {
        // The clipboard cannot be pasted into the login text.
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            return true;
        }
    }
    if (watched == m_lblFechaSistem && event->type() == QEvent::MouseButtonRelease) {
        m_mvwFechaSistema->setSelectedDate(cfg().FechaTrabajo);
        m_mvwFechaSistema->show();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Frmmesero::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    enfocar();
}

void Frmmesero::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        enfocar();
    }
}

// The columns are tried from the deepest level to the main menu, and the first one on view takes
// the focus. With no menu on view the login text gets it, with the cursor at the end and nothing
// selected, so the next key adds to the text instead of replacing it.
void Frmmesero::enfocar()
{
    for (MatrizBotones *m : {m_frmSubMenu2, m_frmSubMenu, m_frmBotones}) {
        if (m->isVisible()) {
            m->setFocus();
            return;
        }
    }
    if (m_txtpw->isVisible()) {
        m_txtpw->setFocus();
        m_txtpw->end(false);
    }
}

void Frmmesero::xcKeypad_KeyPress(const QVariant &tecla)
{
    if (tecla.typeId() == QMetaType::Int) {
        // setText emits textChanged at once, so the last digit can run the whole login before this
        // call returns. The login text may be hidden by then, which is why its visibility is
        // tested below before it takes the focus.
        m_txtpw->setText(m_txtpw->text() + QString::number(tecla.toInt()));
    } else if (tecla.toString() == QStringLiteral("Clear")) {
        m_txtpw->clear();
    }
    if (m_txtpw->isVisible()) {
        m_txtpw->setFocus();
        m_txtpw->end(false);
    }
}

void Frmmesero::Txtpw_Change()
{
    // The sixth character starts the validation. If no user is found the text stays, and a further
    // character tries again with the longer text.
    if (m_txtpw->text().size() > 5) {
        ValidarIngreso();
    }
}

void Frmmesero::ValidarIngreso()
{
    const QString texto = m_txtpw->text();
    // The message and password dialogs opened further down run their own event loops, in which the
    // text can change again; m_validando keeps a second validation from starting inside the first.
    // It has to be reset on the way out, so a new early return after it is set must clear it too.
    if (texto.size() < LogicaIngreso::kLargoMinimo || m_validando) {
        return;
    }
    m_validando = true;
    const Dao_Pw::Ingreso ingreso = Dao_Pw().buscarIngreso(texto);
    // The result becomes the current operator before it is judged; an empty name is what marks a
    // login that did not succeed.
    setUsuarioActual(ingreso.usuario);
    if (ingreso.codigoEnEspera > 0) {
        m_codigoEnEspera = ingreso.codigoEnEspera;
        mostrarEspera(ingreso.segundos);
    }
    if (!UsuarioActual().Nombre().isEmpty()) {
        // A found user ends the wait notice and its timer, even one left by an earlier code.
        mostrarEspera(0);
        // The default password is known to everybody who has read a manual: whoever logs in
        // with it chooses a new one before going on, or does not go on.
        if ((!LogicaIngreso::pideClaveAdicional(UsuarioActual(), cfg().cfgClaveAdicional) ||
             ValidarClaveAdicional()) &&
            (!ingreso.claveInicial || cambioClaveInicial()(this))) {
            // Reached when the additional password, if this user is asked for one, is right and an
            // initial password has been changed. The conditions run in that order, so a refused
            // additional password ends the attempt before the change dialog appears.
            EntrarSistema();
        } else {
            // The user was already set as the current operator above, so a refusal must go through
            // the full logout.
            CerrarSesion();
        }
    }
    m_validando = false;
}

// Holds a replaceable step that returns true when the login may go on. By default it opens
// FrmClave in its initial mode and counts only an accepted dialog, so closing it without a new
// password refuses the login.
Frmmesero::CambioClaveInicial &Frmmesero::cambioClaveInicial()
{
    static CambioClaveInicial cambio = [](QWidget *padre) {
        FrmClave cambio(padre, true);
        return cambio.exec() == QDialog::Accepted;
    };
    return cambio;
}

// Zero or less clears the notice and stops the timer; a positive value shows the message for
// m_codigoEnEspera, which must therefore be set first.
void Frmmesero::mostrarEspera(int segundos)
{
    if (segundos <= 0) {
        m_trmEspera->stop();
        m_lblEspera->clear();
        m_lblEspera->hide();
        return;
    }
    m_lblEspera->setText(IntentosIngreso::mensajeEspera(m_codigoEnEspera, segundos));
    m_lblEspera->show();
    // Calling start() on a running timer would begin its interval anew, so the refreshes made from
    // the timer itself leave it alone.
    if (!m_trmEspera->isActive()) {
        m_trmEspera->start();
    }
}

void Frmmesero::RefrescarEspera()
{
    // The remaining seconds are asked for again at each tick instead of being counted down here,
    // so a late tick does not lengthen the wait.
    mostrarEspera(IntentosIngreso::espera(m_codigoEnEspera));
}

bool Frmmesero::ValidarClaveAdicional()
{
    // A cancelled prompt becomes an empty text and is refused by the length check below, like a
    // short answer.
    const QString respuesta =
        ModuleMsg::PedirTextoOculto(QStringLiteral(" Ingrese el Password "), kTituloPrograma)
            .value_or(QString());
    if (respuesta.size() <= 3) {
        ModuleMsg::MensajeError(QStringLiteral("La clave debe ser un valor mayor a 4 digitos"),
                                QStringLiteral("Error"));
        return false;
    }
    // The expected text is derived from the current time, so it is computed when the answer
    // arrives and not before the prompt.
    if (respuesta == LogicaIngreso::claveAdicional(platform::Clock::now())) {
        return true;
    }
    ModuleMsg::MensajeError(QStringLiteral("La clave Incorrecta"), QStringLiteral("Error"));
    return false;
}

void Frmmesero::EntrarSistema()
{
    // A TERMINAL station has no menu: the order screen takes over and the rest of this method is
    // skipped. The order screen is expected to call CerrarSesion when it closes, which empties the
    // login text.
    if (Estacion::RolEstacion == QStringLiteral("TERMINAL")) {
        // Until this build has the order screen, the operator is told so instead of nothing.
        if (const auto &abrirPedido = EnlacesInicio::actuales().abrirPedido) {
            abrirPedido(*this);
        } else {
            ModuleMsg::NoDisponible(QStringLiteral("Pedidos"));
        }
        emit pedidoAbierto();
        return;
    }
    // The order matters: ConstruirMenu fills m_menuPrincipal for the current operator, and
    // DistribuirMenu draws from it.
    ConstruirMenu();
    MostrarEmpleado();
    DistribuirMenu();
    // The regime is the installation's setting, whoever logs in.
    cfg().cfgRegimen = DAO_XX0100().getVariable(QStringLiteral("Regimen"));
    const QString mensajes = DAO_Mensaje().getMensaje();
    m_label3->setText(mensajes);
    m_label3->setVisible(!mensajes.isEmpty());
    m_txtpw->hide();
    m_imgClave->hide();
    m_keypad->hide();
    Fechando();
    {
        const QSignalBlocker bloqueo(m_txtpw);
        m_txtpw->clear();
    }
    m_frmBotones->setFocus();
}

void Frmmesero::ConstruirMenu()
{
    m_menu.ConstruirMenu(UsuarioActual());
    m_menuPrincipal = m_menu.MenuPrincipal();
}

void Frmmesero::MostrarEmpleado()
{
    const QImage &foto = UsuarioActual().Imagen();
    // The picture gets 88 of the label's 96 pixels. The proportions are kept, so a photo of 400 by
    // 200 becomes 88 by 44 and is centred by the label.
    const int lado = kLadoFoto - 8;
    m_pctFotoEmpleado->setPixmap(
        foto.isNull() ? fotoSinImagen(UsuarioActual().Nombre(), lado)
                      : QPixmap::fromImage(foto.scaled(lado, lado, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation)));
    m_lblNombreUsuario->setText(UsuarioActual().Nombre());
    m_pctFotoEmpleado->show();
    // Called once for each login that reaches the menu; the TERMINAL path returns before it.
    DAO_Program().setIngreso();
}

void Frmmesero::DistribuirMenu()
{
    m_frmSubMenu->hide();
    m_frmSubMenu2->hide();
    m_frmBotones->show();
    ajustarAlto(m_frmBotones, int(m_menuPrincipal.size()));
    MenuOpciones::llenarColumna(*m_frmBotones, m_menuPrincipal);
}

void Frmmesero::MostrarSubMenu(const QString &grupo, int nivel)
{
    // Pending events are handled first, among them the repainting after the click handlers have
    // hidden the deeper columns. Other handlers can run during this call.
    QCoreApplication::processEvents();
    // Level 1 fills the second column; any other level fills the third.
    MatrizBotones *columna = nivel == 1 ? m_frmSubMenu : m_frmSubMenu2;
    const Menu entradas = nivel == 1 ? m_menu.SubMenus(grupo) : m_menu.SubMenus2(grupo);
    columna->show();
    ajustarAlto(columna, int(entradas.size()));
    MenuOpciones::llenarColumna(*columna, entradas);
    columna->setFocus();
}

void Frmmesero::ajustarAlto(MatrizBotones *columna, int entradas)
{
    // One comfortable row per entry, but never taller than the room between the user's band and
    // the footer: a long menu shares that height, as the columns of the old screen did.
    int disponible = height() - m_ptbMenu->height() - m_pctFooter->height() - 32;
    // The message line takes height only while it is shown. On a 768-pixel window with a 60-pixel
    // footer and no message, 768 - 112 - 60 - 32 leaves 564.
    if (m_label3->isVisible()) {
        disponible -= m_label3->height();
    }
    // With 564 available, 5 entries take 5 x 72 = 360, while 10 entries would need 720 and share
    // the 564. An empty list still gets one row, and the result never falls below 72 even when
    // less is available.
    columna->setFixedHeight(
        std::max(kAltoOpcion, std::min(std::max(entradas, 1) * kAltoOpcion, disponible)));
}

// The caption of the pressed button identifies the option, so captions must match the names
// MenuOpciones knows. The footer date is read again first, which keeps it current during a long
// session.
void Frmmesero::EntrarOpcion(const QString &OpcionSeleccion)
{
    RefrescarMensajes();
    const MenuOpciones::Opcion opcion = MenuOpciones::opcion(OpcionSeleccion);
    switch (opcion.tipo) {
    case MenuOpciones::Opcion::Tipo::SubMenu:
        MostrarSubMenu(OpcionSeleccion, opcion.nivel);
        break;
    case MenuOpciones::Opcion::Tipo::Salir:
        CerrarSesion();
        break;
    case MenuOpciones::Opcion::Tipo::Pantalla:
        // The callback receives the screens opened for this option, so that CerrarSesion can close
        // them at logout.
        m_menu.abrirOpcion(OpcionSeleccion, UsuarioActual(),
                           [this](QWidget *pantalla) { vincularPantalla(pantalla); });
        break;
    case MenuOpciones::Opcion::Tipo::Ninguna:
        break;
    }
}

// A null screen is ignored. The list keeps guarded pointers, which turn null by themselves when a
// screen is destroyed before the logout.
void Frmmesero::vincularPantalla(QWidget *pantalla)
{
    if (pantalla) {
        m_pantallasUsuario.append(pantalla);
    }
}

void Frmmesero::CerrarSesion()
{
    // Screens opened for the user who leaves must not stay open for the next one.
    const auto pantallas = std::exchange(m_pantallasUsuario, {});
    // The list was emptied before this loop, so a screen whose closing leads back into this class
    // cannot change the sequence being walked.
    for (const QPointer<QWidget> &p : pantallas) {
        if (p) {
            p->close();
        }
    }
    // The operator is cleared after the screens are closed, so code that runs during their closing
    // still finds the user who opened them.
    setUsuarioActual(clsUsuario());
    m_lblNombreUsuario->clear();
    m_label3->clear();
    m_label3->hide();
    m_pctFotoEmpleado->hide();
    m_frmBotones->hide();
    m_frmSubMenu->hide();
    m_frmSubMenu2->hide();
    m_txtpw->show();
    m_keypad->show();
    m_imgClave->show();
    {
        const QSignalBlocker bloqueo(m_txtpw);
        m_txtpw->clear();
    }
    m_txtpw->setFocus();
}

// Warns only; it does not change the working date or stop the operator from going on.
void Frmmesero::Fechando()
{
    if (LogicaIngreso::avisarFecha(cfg().FechaTrabajo, platform::Clock::now())) {
        ModuleMsg::MensajeSimple(
            QStringLiteral("La fecha de trabajo no coincide con la del PC Ajuste! "),
            cfg().cfgNombreEstablecimiento);
    }
}

void Frmmesero::RefrescarMensajes()
{
    // A control row without a date leaves the station without one: the footer says why, where
    // the date goes (as the operator reads it, "dd/mm/yyyy"), until it is corrected.
    QString motivo;
    const QString fecha = DAO_XX0100().RefrescarFechaSistema(&motivo);
    // An empty motivo means the date was read. Otherwise the reason takes the date's place in red,
    // and the next successful call removes the colour again.
    m_lblFechaSistem->setText(motivo.isEmpty() ? FormatoReporte::fecha(fecha) : motivo);
    m_lblFechaSistem->setStyleSheet(motivo.isEmpty() ? QString()
                                                     : QStringLiteral("color: #b00020;"));
}

void Frmmesero::Img_Click(int index)
{
    switch (index) {
    case 0:
        // The link is looked up at each press, so one installed after this window was built still
        // works.
        if (EnlacesInicio::actuales().mostrarRedTablet) {
            EnlacesInicio::actuales().mostrarRedTablet();
        } else {
            ModuleMsg::NoDisponible(QStringLiteral("Red Tablet"));
        }
        break;
    case 1:
        platform::Shell::current().open(kPaginaChat);
        break;
    case 2: {
        const QString herramienta = ModuleEjecutables::programaConfigurado(
            QStringLiteral("Direccion TeamViewer"), cfg().cfgDireccionTeamViewer);
        if (!herramienta.isEmpty()) {
            platform::Processes::current().startDetached(herramienta);
        } else {
            ModuleMsg::MensajeSimple(
                QStringLiteral("La ubicación del archivo no ha sido configurada"), kTituloPrograma);
        }
        break;
    }
    case 3: {
        const QString manual = platform::Paths::programFolder() + QStringLiteral("/MANUAL.pdf");
        // A station without the manual beside the program gets no message; the button simply does
        // nothing.
        if (QFileInfo::exists(manual)) {
            platform::Shell::current().open(manual);
        }
        break;
    }
    default:
        break;
    }
}
