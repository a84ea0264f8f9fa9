/*
 * Runs a modal cash count: pick a denomination, enter how many pieces, repeat, then register the
 * lot. Input from keys, pictures, the highlight and the keypad ends in RegistrarCantidad, which
 * puts the line into m_conteo and then refreshes grid, total and selection from it. m_seleccion is
 * the index shared by the pictures and ConteoEfectivo::kDenominaciones, while m_entrada tells
 * choosing from entering and decides where colocarResaltado puts things. The register buttons pass
 * m_conteo to EntregaCaja through RegistrarEntrega, and only after a successful write does the
 * dialog close. A new showing clears the count, so nothing carries over from an earlier one.
 */
#include "FrmEntregaDCaja.h"

#include "EstiloCaja.h"
#include "FrmHistorialEntregas.h"
#include "ImagenesEfectivo.h"

#include "payment/EntregaCaja.h"
#include "payment/ImpresionCaja.h"

#include "reports/ImpresionCajaInformes.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"
#include "controls/ModuleInboxPw.h"
#include "controls/WindowsKeys.h"
#include "controls/xcKeypad.h"
#include "screens/login/FinPrograma.h"
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "data/ModuleMsg.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kTituloPrograma = QStringLiteral("Zafiro POS");
// Every summary of a hand-over covers the whole working day.
const QString kDiaCompleto = QStringLiteral("00:00:00");
// The highlight stands out 200 twips around its picture.
constexpr int kBordeResaltado = 7;
// Rows the grid has room for without scrolling, one for each picture. It only sets the grid's
// height; the real row count comes from the lines of the count.
constexpr int kFilasGrilla = 10;

// The key catcher once sent the pointer to the top left corner at every key, so that a pointer
// resting on a picture would not take the selection back from the arrow keys. Only where the
// platform lets a program move the pointer (X11, Windows); Wayland and the offscreen platform
// of the tests do not.
void apartarPuntero(QWidget *w)
{
    const QString plataforma = QGuiApplication::platformName();
    if (plataforma != QStringLiteral("xcb") && plataforma != QStringLiteral("windows")) {
        return;
    }
    // Uses the screen the dialog is on, so with two monitors the pointer stays on the one the
    // cashier is looking at. A widget may have no screen, and then the pointer is left where it
    // is.
    if (QScreen *pantalla = w->screen()) {
        QCursor::setPos(pantalla, pantalla->geometry().topLeft());
    }
}

} // namespace

// Builds the widgets and wires them, but loads nothing: count, invoice number and button
// visibility are filled in by showEvent. The panels must be built before the tab order is set,
// because Text1, Txt and txtObservaciones are created inside them. Reports go to
// ImpresionCajaInformes unless setImpresion replaces it.
FrmEntregaDCaja::FrmEntregaDCaja(QWidget *parent)
    : QDialog(parent), m_impresion(std::make_shared<ImpresionCajaInformes>())
{
    EstiloCaja::prepararVentana(this, QStringLiteral("FrmEntregaDCaja"),
                                QStringLiteral("Inventario de Valores en Efectivo"));

    auto *arriba = new QHBoxLayout;
    arriba->setSpacing(12);
    arriba->addWidget(construirPanelConteo(), 1);
    MSFlexGrid1 = new QTableWidget(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    arriba->addWidget(MSFlexGrid1);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(12, 12, 12, 10);
    todo->setSpacing(10);
    todo->addLayout(arriba, 1);
    todo->addWidget(construirResumen());
    todo->addLayout(construirBotones());

    // The grid only shows the count: a touch on it selects nothing and takes no focus.
    MSFlexGrid1->setColumnCount(3);
    MSFlexGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Denominacion"), QStringLiteral("Cantidad"), QStringLiteral("    Valor")});
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(28);
    MSFlexGrid1->horizontalHeader()->setFixedHeight(32);
    MSFlexGrid1->horizontalHeader()->setFont(EstiloCaja::arial(11, true));
    MSFlexGrid1->setFont(EstiloCaja::arial(12));
    MSFlexGrid1->setColumnWidth(0, 130);
    MSFlexGrid1->setColumnWidth(1, 80);
    MSFlexGrid1->horizontalHeader()->setStretchLastSection(true);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);
    // Heading of 32, ten rows of 28 and 4 for the frame give a height of 316. The 32 and 28 repeat
    // the heading height and row size set above, so a change to one needs the other.
    MSFlexGrid1->setFixedSize(320, 32 + kFilasGrilla * 28 + 4);

    // Enter in the quantity box passes the focus on to the key catcher.
    setTabOrder(Text1, Txt);
    setTabOrder(Txt, txtObservaciones);
}

FrmEntregaDCaja::~FrmEntregaDCaja() = default;

// Creates the pictures in a layout and, as children of the same frame but outside that layout, the
// highlight and the entry widgets. Those outside it get their position from colocarResaltado, so
// they can lie over the pictures.
QFrame *FrmEntregaDCaja::construirPanelConteo()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    EstiloCaja::fondoBlanco(Frame1);
    Frame1->setFrameShape(QFrame::StyledPanel);
    // Room for the quantity box with its keypad under it.
    Frame1->setMinimumSize(600, 400);

    // Three rows: the large notes, the small notes, the coins.
    auto *filas = new QVBoxLayout(Frame1);
    filas->setContentsMargins(16, 16, 16, 16);
    filas->setSpacing(14);
    // The rows hold indices 0 to 2, 3 to 5 and 6 to 9. Txt_KeyDown has these row lengths built
    // into its up and down steps, so another arrangement must be changed there too. The sum must
    // not exceed the number of denominations, since each index is looked up in kDenominaciones.
    const int porFila[] = {3, 3, 4};
    int indice = 0;
    for (int cantidad : porFila) {
        auto *fila = new QHBoxLayout;
        fila->setSpacing(20);
        for (int i = 0; i < cantidad; ++i, ++indice) {
            auto *imagen = new QLabel(Frame1);
            imagen->setObjectName(QStringLiteral("Image1_%1").arg(indice));
            imagen->setPixmap(ImagenesEfectivo::imagen(ConteoEfectivo::kDenominaciones.at(indice)));
            imagen->setAlignment(Qt::AlignCenter);
            // Without tracking, a label gets move events only while a button is held, and passing
            // the pointer over a picture would not select it.
            imagen->setMouseTracking(true);
            imagen->installEventFilter(this);
            // The position in Image1 equals the denomination's index; eventFilter relies on that
            // to turn a touched label into a selection.
            Image1.append(imagen);
            fila->addWidget(imagen);
        }
        fila->addStretch(1);
        filas->addLayout(fila);
    }
    filas->addStretch(1);

    // Placed by hand over the pictures: the highlight, and the quantity entry that replaces them.
    Command1 = new QPushButton(Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    // A touch on the highlight must not take the focus from the key catcher or from the quantity
    // box.
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(255, 236, 140); border: 3px solid rgb(30, 90, 200);"
        " border-radius: 8px; }"
        "QPushButton:pressed { background: rgb(255, 214, 60); }"));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &FrmEntregaDCaja::Command1_Click);

    Label1 = new QLabel(QStringLiteral("Cantidad"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(EstiloCaja::arial(13.5));
    Label1->adjustSize();
    Label1->hide();
    // The count of pieces: a whole number, refused naming the box when it is not one.
    Text1 = new TextValidador(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->tipo(1);
    Text1->Limites(99999, 0);
    Text1->NombreCampo(QStringLiteral("Cantidad"));
    Text1->setFont(EstiloCaja::arial(13.5));
    Text1->cajaTexto()->setAlignment(Qt::AlignRight);
    Text1->resize(140, 48);
    // The filter goes on the inner line edit, because that is the widget that receives the keys;
    // eventFilter compares against this same object.
    Text1->cajaTexto()->installEventFilter(this);
    Text1->hide();

    // The keypad of the amount boxes types into the quantity box as the keyboard would, so the
    // box's own rules (digits only, Enter registers) hold for both.
    xcKeypadCantidad = new xcKeypad(Frame1);
    xcKeypadCantidad->setObjectName(QStringLiteral("xcKeypadCantidad"));
    xcKeypadCantidad->hide();
    connect(xcKeypadCantidad, &xcKeypad::KeyPress, this,
            &FrmEntregaDCaja::xcKeypadCantidad_KeyPress);

    // Holds the focus while choosing, out of sight in a corner of the frame.
    Txt = new QLineEdit(Frame1);
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setFrame(false);
    Txt->setStyleSheet(QStringLiteral("background: transparent; color: transparent;"));
    // One pixel and transparent rather than hidden, because a hidden widget cannot hold the
    // keyboard focus and the arrow keys would go nowhere.
    Txt->setGeometry(0, 0, 1, 1);
    Txt->installEventFilter(this);

    // Installed at the end, when the widgets that colocarResaltado moves on a resize already
    // exist.
    Frame1->installEventFilter(this);
    return Frame1;
}

// Lays out the comment box on the left and the last invoice with the running total on the right,
// sharing the width 3 to 2. Both labels on the right stay empty until PrepararPantalla fills them.
QWidget *FrmEntregaDCaja::construirResumen()
{
    auto *resumen = new QWidget(this);
    auto *izquierda = new QVBoxLayout;
    izquierda->setSpacing(4);
    Label4 = new QLabel(QStringLiteral("Comentarios"), resumen);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(EstiloCaja::arial(12));
    txtObservaciones = new QPlainTextEdit(resumen);
    txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    txtObservaciones->setFont(EstiloCaja::arial(12));
    txtObservaciones->setFixedHeight(64);
    izquierda->addWidget(Label4);
    izquierda->addWidget(txtObservaciones);

    auto *derecha = new QVBoxLayout;
    derecha->setSpacing(6);
    Label3 = new QLabel(resumen);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(EstiloCaja::arial(12));
    Label3->setAlignment(Qt::AlignCenter);
    lblTotalRegistrado = new QLabel(resumen);
    lblTotalRegistrado->setObjectName(QStringLiteral("lblTotalRegistrado"));
    lblTotalRegistrado->setFont(EstiloCaja::arial(18, true));
    lblTotalRegistrado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    derecha->addWidget(Label3);
    derecha->addWidget(lblTotalRegistrado);
    derecha->addStretch(1);

    auto *filas = new QHBoxLayout(resumen);
    filas->setContentsMargins(0, 0, 0, 0);
    filas->setSpacing(16);
    filas->addLayout(izquierda, 3);
    filas->addLayout(derecha, 2);
    return resumen;
}

// Creates the button row and connects it. The layout is returned without a parent; the
// constructor's addLayout takes ownership of it.
QLayout *FrmEntregaDCaja::construirBotones()
{
    const auto boton = [this](int tipo, const QString &caption, const QString &nombre) {
        auto *b = new BtnGeneral(tipo, caption, this);
        b->setObjectName(nombre);
        return b;
    };
    cmdHistorialEntregas = boton(BtnGeneral::Consulta, QStringLiteral("Historial"),
                                 QStringLiteral("cmdHistorialEntregas"));
    cmdParcial = boton(BtnGeneral::Consulta, QStringLiteral("Lista Parciales"),
                       QStringLiteral("cmdParcial"));
    cmdRegistrar =
        boton(BtnGeneral::Guardar, QStringLiteral("Registrar"), QStringLiteral("cmdRegistrar"));
    cmdRegistroFinal = boton(BtnGeneral::Guardar, QStringLiteral("Registro Final"),
                             QStringLiteral("cmdRegistroFinal"));
    cmdCerrar = boton(BtnGeneral::Cerrar, QString(), QStringLiteral("cmdCerrar"));
    // Hidden until showEvent has checked the user's permission, so they do not appear for a user
    // who lacks it.
    cmdHistorialEntregas->hide();
    cmdParcial->hide();

    connect(cmdHistorialEntregas, &BtnGeneral::Click, this,
            &FrmEntregaDCaja::cmdHistorialEntregas_Click);
    connect(cmdParcial, &BtnGeneral::Click, this, &FrmEntregaDCaja::cmdParcial_Click);
    connect(cmdRegistrar, &BtnGeneral::Click, this, &FrmEntregaDCaja::cmdRegistrar_Click);
    connect(cmdRegistroFinal, &BtnGeneral::Click, this, &FrmEntregaDCaja::cmdRegistroFinal_Click);
    // Closing rejects the dialog without registering; the count is dropped at the next showing.
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);

    auto *botones = new QHBoxLayout;
    botones->setSpacing(12);
    botones->addStretch(1);
    for (BtnGeneral *b :
         {cmdHistorialEntregas, cmdParcial, cmdRegistrar, cmdRegistroFinal, cmdCerrar}) {
        botones->addWidget(b);
    }
    return botones;
}

// Replaces the destination of the slip and the lists. It must not be null: RegistrarEntrega and
// cmdParcial_Click call through the pointer without testing it.
void FrmEntregaDCaja::setImpresion(std::shared_ptr<ImpresionCaja> impresion)
{
    m_impresion = std::move(impresion);
}

void FrmEntregaDCaja::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored. Going on would wipe a count that is half done.
    if (event->spontaneous()) {
        return;
    }
    // Every showing starts a new count.
    PrepararPantalla();
    // Asked at each showing rather than once in the constructor, so the buttons follow the user
    // who is logged in at that moment.
    const bool consulta = UsuarioActual().FuncionActiva(QStringLiteral("Consultar Saldo Caja"));
    cmdHistorialEntregas->setVisible(consulta);
    cmdParcial->setVisible(consulta);
    Txt->setFocus();
}

void FrmEntregaDCaja::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    colocarResaltado();
}

// Routes the raw events of the watched widgets: a resize of the frame moves the highlight, keys in
// the catcher become selection steps, Enter in the quantity box registers, and the pointer over a
// picture selects it. Returning true stops the event there; returning false lets the widget handle
// it as usual.
bool FrmEntregaDCaja::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Frame1 && event->type() == QEvent::Resize) {
        colocarResaltado();
        return false;
    }
    if (watched == Txt && event->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(event);
        // Tab and Shift+Tab must get through, or the keyboard could not leave the catcher for the
        // comments and the buttons.
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) {
            return false;
        }
        Txt_KeyDown(WindowsKeys::keyCode(*tecla));
        // Nothing is ever typed into the catcher.
        return true;
    }
    if (watched == Text1->cajaTexto() && event->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // Moves on to Txt, following the tab order set in the constructor. If the count is
            // then refused, RegistrarCantidad brings the focus back to the box.
            focusNextChild();
            // Enter on an empty box means no pieces of this denomination, so it is registered as 0
            // instead of being refused.
            if (Text1->Text().isEmpty()) {
                Text1->Text(QStringLiteral("0"));
            }
            RegistrarCantidad();
            return true;
        }
        // Every other key is the box's: a refused one is told with its name.
        return false;
    }
    // Any other watched object gives a null cast or a label not in the list, hence -1, and falls
    // through to QDialog.
    const qsizetype indice = Image1.indexOf(qobject_cast<QLabel *>(watched));
    if (indice >= 0) {
        if (event->type() == QEvent::MouseMove) {
            Image1_MouseMove(int(indice));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A touch on a picture is the pointer coming over it and a touch on the highlight.
            Image1_MouseMove(int(indice));
            // While the pictures are visible m_porClic is false, so this call opens the quantity
            // box and does not register anything.
            Command1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Starts an empty count. The count has to be cleared first, because llenarGrilla and the total
// shown by ReiniciarCaptura are both read from it.
void FrmEntregaDCaja::PrepararPantalla()
{
    m_conteo.limpiar();
    lblTotalRegistrado->clear();
    Label3->setText(QStringLiteral("Ultima Factura Emitida Nº ") +
                    QString::number(qint64(DAO_Comandas().getFacturaUltima())));
    llenarGrilla();
    txtObservaciones->clear();
    ReiniciarCaptura();
}

// Returns from entering to choosing: empties and hides the entry widgets, shows the pictures,
// updates the total and selects the first denomination. It leaves the registered lines alone, so
// it serves both a new count and the step after each line.
void FrmEntregaDCaja::ReiniciarCaptura()
{
    Text1->Text(QString());
    for (QLabel *imagen : std::as_const(Image1)) {
        imagen->show();
    }
    Text1->hide();
    Label1->hide();
    xcKeypadCantidad->hide();
    // Must be false before ResaltarSeleccion runs, or the highlight would be placed in the corner,
    // as during entry, and not over its picture.
    m_entrada = false;
    m_porClic = false;
    mostrarTotal();
    Label4->show();
    m_seleccion = 0;
    ResaltarSeleccion();
}

void FrmEntregaDCaja::ResaltarSeleccion()
{
    if (m_seleccion >= int(ConteoEfectivo::kDenominaciones.size())) {
        m_seleccion = 0;
    }
    colocarResaltado();
    Command1->setEnabled(true);
    Command1->show();
    txtObservaciones->show();
}

// Puts the selected picture on the highlight and places it for the current mode. Entering puts it
// at the top left with label, box and keypad beside it; choosing centres it over the picture. It
// is called again after a resize, as the pictures may have moved.
void FrmEntregaDCaja::colocarResaltado()
{
    // Command1 is null until the panel is built, and a resize could come before that. The range
    // test keeps Image1.at from being called with a bad index.
    if (!Command1 || m_seleccion < 0 || m_seleccion >= Image1.size()) {
        return;
    }
    const QPixmap imagen = Image1.at(m_seleccion)->pixmap();
    Command1->setIcon(imagen);
    Command1->setIconSize(imagen.size());
    // The border is added on both sides: a picture of 100 by 86 gives a highlight of 114 by 100.
    const QSize tamano = imagen.size() + QSize(2 * kBordeResaltado, 2 * kBordeResaltado);
    if (m_entrada) {
        Command1->setGeometry(QRect(QPoint(0, 0), tamano));
        // For a highlight of 114 by 100 this gives 40: the label goes to x 127, y 40, and the box
        // starts 10 higher, at y 30, so that the taller box lines up with the text.
        const int arriba = int(tamano.height() / 2.5);
        Label1->move(tamano.width() + 13, arriba);
        Text1->move(Label1->x() + Label1->width() + 10, arriba - 10);
        // Under "Cantidad" and its box.
        xcKeypadCantidad->setGeometry(QRect(QPoint(Label1->x(), Text1->geometry().bottom() + 12),
                                            xcKeypadCantidad->sizeHint()));
        xcKeypadCantidad->raise();
    } else {
        // After the pictures are shown again the layout would only be recalculated later, from the
        // event loop. Forcing it now makes the geometry read below the current one.
        Frame1->layout()->activate();
        const QRect r = Image1.at(m_seleccion)->geometry();
        Command1->setGeometry(QRect(QPoint(0, 0), tamano));
        // Centres are matched, not corners, so it also fits when the layout makes a label larger
        // than its picture. With a label at x 16 and 100 wide, a highlight of 114 lands at x 9, 7
        // out on the left.
        Command1->move(r.center() - Command1->rect().center());
    }
    Command1->raise();
}

// Moves the selection or opens the quantity box. Left and right run through all the denominations
// and wrap at the ends; with ten, left from 0 goes to 9 and right from 9 goes to 0. Other keys
// change nothing.
void FrmEntregaDCaja::Txt_KeyDown(int codigo)
{
    apartarPuntero(this);
    const int n = int(ConteoEfectivo::kDenominaciones.size());
    switch (codigo) {
    case WindowsKeys::kRight:
        m_seleccion = (m_seleccion + 1) % n;
        break;
    case WindowsKeys::kLeft:
        m_seleccion = m_seleccion == 0 ? n - 1 : m_seleccion - 1;
        break;
    case WindowsKeys::kDown:
        // One row down is three indices on: 4 goes to 7. From the last row it returns to the
        // first, 7 to 1.
        m_seleccion = m_seleccion <= 5 ? m_seleccion + 3 : m_seleccion - 6;
        break;
    case WindowsKeys::kUp:
        // The reverse step: 7 goes to 4, and from the first row it jumps to the last, 1 to 7.
        m_seleccion = m_seleccion >= 3 ? m_seleccion - 3 : m_seleccion + 6;
        break;
    case WindowsKeys::kEnter:
        abrirEntrada();
        return;
    default:
        return;
    }
    ResaltarSeleccion();
}

void FrmEntregaDCaja::Image1_MouseMove(int indice)
{
    // During entry m_seleccion says which denomination the typed quantity belongs to, so it must
    // not change until the line is registered.
    if (m_entrada) {
        return;
    }
    m_seleccion = indice;
    colocarResaltado();
    Command1->setEnabled(true);
    Txt->setFocus();
}

// Touching the highlight has two meanings, told apart by m_porClic: the first touch opens the box,
// the next one registers what is in it, with an empty box taken as 0. ReiniciarCaptura clears the
// flag for the next line.
void FrmEntregaDCaja::Command1_Click()
{
    if (m_porClic) {
        if (Text1->Text().isEmpty()) {
            Text1->Text(QStringLiteral("0"));
        }
        RegistrarCantidad();
        return;
    }
    abrirEntrada();
    m_porClic = true;
}

// Switches to entering a quantity for the current selection. m_entrada is set before
// colocarResaltado is called, since that flag chooses the entry layout.
void FrmEntregaDCaja::abrirEntrada()
{
    m_entrada = true;
    for (QLabel *imagen : std::as_const(Image1)) {
        imagen->hide();
    }
    Label1->show();
    Text1->show();
    xcKeypadCantidad->show();
    colocarResaltado();
    Text1->setFocus();
}

// Turns a keypad key into a key press on the quantity box. "Clear" empties the box without
// registering, and "Sign" acts as Enter.
void FrmEntregaDCaja::xcKeypadCantidad_KeyPress(const QVariant &tecla)
{
    const QString texto = tecla.toString();
    if (texto == QStringLiteral("Clear")) {
        Text1->Text(QString());
        Text1->setFocus();
        return;
    }
    const bool enter = texto == QStringLiteral("Sign");
    // For digits the character code equals the Qt key code: "7" gives 55, which is Qt::Key_7. An
    // empty text gives 0, so that at(0) is not called on an empty string.
    const int codigo =
        enter ? int(Qt::Key_Return) : (texto.isEmpty() ? 0 : int(texto.at(0).unicode()));
    QKeyEvent presion(QEvent::KeyPress, codigo, Qt::NoModifier,
                      enter ? QStringLiteral("\r") : texto);
    // Delivered at once and through eventFilter, so the keypad's Enter reaches RegistrarCantidad
    // like the keyboard's. The event lives on the stack, which sendEvent allows and postEvent
    // would not.
    QApplication::sendEvent(Text1->cajaTexto(), &presion);
}

// Common end of all the ways to enter a quantity: checks the text, stores it under the selected
// denomination, refreshes the screen and goes back to choosing. A refused text leaves the entry
// open and the count unchanged.
void FrmEntregaDCaja::RegistrarCantidad()
{
    const qint32 denominacion = ConteoEfectivo::kDenominaciones.at(m_seleccion);
    // A count that is not one is told and stays in its box to be mended: it never counts as 0.
    const QString motivo = ConteoEfectivo::motivoCantidad(Text1->Text());
    if (!motivo.isEmpty()) {
        ModuleMsg::MensajeError(motivo);
        Text1->setFocus();
        return;
    }
    // The call itself stores the line; the notice comes afterwards and offers no way to cancel.
    if (m_conteo.registrar(denominacion, Text1->Text())) {
        ModuleMsg::MensajeSimple(QStringLiteral("Este registro reemplazara el existente!\r\n"
                                                "siempre mantenga ordenado el dinero"),
                                 cfg().cfgNombreEstablecimiento);
    }
    llenarGrilla();
    ReiniciarCaptura();
    // Back to choosing: the arrow keys go to the key catcher again.
    Txt->setFocus();
}

// Rebuilds the rows from the count, so the grid has no data of its own to keep in step. With no
// lines it has no rows.
void FrmEntregaDCaja::llenarGrilla()
{
    const QList<ConteoEfectivo::Linea> &lineas = m_conteo.lineas();
    MSFlexGrid1->setRowCount(int(lineas.size()));
    for (int i = 0; i < lineas.size(); ++i) {
        const ConteoEfectivo::Linea &l = lineas.at(i);
        const QStringList textos{FormatoReporte::miles(l.denominacion), l.cantidad,
                                 FormatoReporte::miles(l.valor)};
        for (int c = 0; c < textos.size(); ++c) {
            auto *celda = new QTableWidgetItem(textos.at(c));
            celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the cell and deletes the one it replaces, so refilling
            // does not pile up items.
            MSFlexGrid1->setItem(i, c, celda);
        }
    }
}

void FrmEntregaDCaja::mostrarTotal()
{
    lblTotalRegistrado->setText(QStringLiteral("$ ") + FormatoReporte::miles(m_conteo.total()));
}

// Stores the count with its comments and then, if the user has the permission, prints the partial
// close. The result speaks only of the storing: a failed print is told but still returns true,
// because false would invite the cashier to register the same cash twice.
bool FrmEntregaDCaja::RegistrarEntrega(const QString &aprueba, bool fijarSaldoInicial)
{
    QString error;
    if (!EntregaCaja().registrar(m_conteo, aprueba, txtObservaciones->toPlainText(),
                                 fijarSaldoInicial, &error)) {
        ModuleMsg::MensajeError(
            QStringLiteral("La entrega de caja no se pudo registrar y no se guardó nada de ella. "
                           "El conteo sigue en pantalla: vuelva a registrarla.\n") +
            error);
        return false;
    }
    // The slip is printed once the hand-over is stored, never for one that was not.
    if (UsuarioActual().FuncionActiva(QStringLiteral("Consultar Entrega Efectivo")) &&
        !m_impresion->CierreParcial(kDiaCompleto, m_conteo.total())) {
        ModuleMsg::MensajeError(QStringLiteral("La entrega quedó registrada, pero no se imprimió "
                                               "el cierre parcial: ") +
                                m_impresion->motivo());
    }
    return true;
}

void FrmEntregaDCaja::cmdRegistrar_Click()
{
    // Looked up at each press, so the path follows what is stored at that moment. Only the first
    // hand-over of the day can pass the setting that fixes the opening cash, and only it leaves
    // the program running.
    if (!EntregaCaja().hayEntregaDelDia()) {
        if (!ModuleMsg::Pregunta(QStringLiteral("Esta Seguro que desea aprobar el valor de $") +
                                     FormatoReporte::miles(m_conteo.total()) +
                                     QStringLiteral(" en caja"),
                                 QStringLiteral("Aprobacion"))) {
            return;
        }
        if (RegistrarEntrega(QString(), cfg().cfgActualizarSaldoEntrega)) {
            accept();
        }
        return;
    }
    const EntregaCaja::Aprobacion aprobacion =
        EntregaCaja::aprobar(ModuleInboxPw::InputBoxClave(QStringLiteral(" Ingrese el Password ")));
    // A filled reason means the approval was refused; nothing has been written yet and the count
    // stays as it was.
    if (!aprobacion.rechazo.isEmpty()) {
        ModuleMsg::MensajeSimple(aprobacion.rechazo, kTituloPrograma);
        return;
    }
    if (RegistrarEntrega(aprobacion.aprobador, false)) {
        terminar(aprobacion.aprobador);
    }
}

void FrmEntregaDCaja::cmdRegistroFinal_Click()
{
    const QString cajero = UsuarioActual().Nombre();
    // Neither the question nor the password is asked here, and the opening cash is left alone.
    if (RegistrarEntrega(cajero, false)) {
        terminar(cajero);
    }
}

void FrmEntregaDCaja::terminar(const QString &aprobador)
{
    ModuleMsg::MensajeSimple(QStringLiteral("Registrados $") +
                                 FormatoReporte::miles(m_conteo.total()) +
                                 QStringLiteral("\n\r Aprobado por ") + aprobador +
                                 QStringLiteral("\n\r El sistema se cerrara para que ") +
                                 aprobador + QStringLiteral("  inicie sesion"),
                             kTituloPrograma);
    // The message comes first because it cannot be shown once the program ends. The dialog then
    // closes, and the second pair of parentheses calls the function that terminar() returns.
    accept();
    FinPrograma::terminar()();
}

// Prints the lists switched on in the configuration, one after another. A failure does not stop
// the rest; all failures are gathered into one message at the end.
void FrmEntregaDCaja::cmdParcial_Click()
{
    const Configuracion &c = cfg();
    QStringList faltan;
    const auto informe = [&](bool imprimir, const QString &nombre, auto &&llamada) {
        if (imprimir && !llamada()) {
            // The reason is read right after the failed call, before the next report can change
            // it. If only the sales by line fail, the message holds one line, "Ventas por línea: "
            // and the reason.
            faltan << nombre + QStringLiteral(": ") + m_impresion->motivo();
        }
    };
    informe(c.cfgImprimirCuadreCaja, QStringLiteral("Cuadre de caja"),
            [&] { return m_impresion->CuadreCaja(); });
    informe(c.cfgImprimirRelacionFacturas, QStringLiteral("Relación de facturas"), [&] {
        return m_impresion->RelacionFacturas(c.cfgAgrupacionReporteFacturasMesa, {}, {});
    });
    informe(c.cfgImprimirVentasLinea, QStringLiteral("Ventas por línea"),
            [&] { return m_impresion->VentaDiaria({}, {}); });
    informe(c.cfgImprimirVentaAcompanamientos, QStringLiteral("Salidas por ventas"),
            [&] { return m_impresion->VentaDiariaConAcompanamientos({}, {}); });
    if (!faltan.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("No se imprimió:\n") +
                                faltan.join(QLatin1Char('\n')));
    }
}

void FrmEntregaDCaja::cmdHistorialEntregas_Click()
{
    // Lives on the stack and is destroyed when closed, so each opening starts with a new window.
    FrmHistorialEntregas historial(this);
    historial.exec();
}
