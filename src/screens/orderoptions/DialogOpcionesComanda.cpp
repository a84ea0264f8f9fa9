/*
 * Shows the side-dish options of a product as a grid of touch buttons and keeps the one pressed.
 * exec() runs Cargar, which resets the results, reads the recipe lines, drops buttons left from a
 * larger load and has distribuir place the others; a press ends in elegir, which fills the results
 * and accepts. m_opciones, m_captions and the button array share one index, and the index after
 * the last option belongs to the highlight button. A resize of the frame runs distribuir again, so
 * that method must stay repeatable.
 */
#include "DialogOpcionesComanda.h"

#include "controls/ArregloBotones.h"
#include "controls/BtnGeneral.h"
#include "controls/ModuleComponentes.h"
#include "recipes/DAO_Rzs.h"

#include "catalogue/DAO_Productos.h"

#include "data/Recordset.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kSeparacionTwips = 100;
constexpr int kDesplazamientoResalteTwips = 500;
const QColor kColorResalte(0x80, 0x80, 0xFF); // &HFF8080 in the blue-green-red order

int pixeles(double twips)
{
    return qRound(twips / ModuleComponentes::kTwipsPorPixel);
}

// A caption as a push button shows it: "&" stands for itself, not for a shortcut.
QString textoBoton(const QString &texto)
{
    QString t = texto;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

DialogOpcionesComanda::DialogOpcionesComanda(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogOpcionesComanda"));
    setWindowTitle(QStringLiteral("Opciones de Pedido"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, fondo.color(QPalette::Highlight));
    setPalette(fondo);

    LabelTitulo = new QLabel(this);
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    LabelTitulo->setWordWrap(true);
    QFont titulo(QStringLiteral("Arial"), 18);
    titulo.setBold(true);
    LabelTitulo->setFont(titulo);
    LabelTitulo->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));

    frmOpciones = new QFrame(this);
    frmOpciones->setObjectName(QStringLiteral("frmOpciones"));
    frmOpciones->setFrameShape(QFrame::NoFrame);
    // The frame's resize events reach eventFilter this way, and it lays the buttons out again for
    // the new size.
    frmOpciones->installEventFilter(this);

    // Element 0 exists from the start and stays hidden until distribuir shows it; the array is
    // built around it.
    auto *primero = new QPushButton(frmOpciones);
    primero->setFont(QFont(QStringLiteral("Arial"), 14));
    primero->hide();
    CommandFoto = std::make_unique<ArregloBotones>(primero, QStringLiteral("CommandFoto"), 0);

    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto *abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(cmdSalir);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 16);
    l->addWidget(LabelTitulo);
    l->addWidget(frmOpciones, 1);
    l->addLayout(abajo);

    connect(cmdSalir, &BtnGeneral::Click, this, &QDialog::reject);
}

DialogOpcionesComanda::~DialogOpcionesComanda() = default;

int DialogOpcionesComanda::exec()
{
    if (!Cargar()) {
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool DialogOpcionesComanda::Cargar()
{
    // A showing never hands back the choice of an earlier one.
    CodigoAcompanamiento = 0;
    CantidadAcompanamiento = 0;
    NombreAcompanamiento.clear();

    // Takes 80% of the usable screen, centred: an area of 1920 x 1080 gives a window of 1536 x
    // 864, set 192 in from the left and 108 down.
    if (QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        resize(int(area.width() * 0.8), int(area.height() * 0.8));
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    m_opciones = DAO_Rzs().getFormulacion(producto, Variable);
    const int n = cantidadOpciones();
    m_captions.clear();
    for (int i = 0; i < n; ++i) {
        m_captions << m_opciones.at(i).Insumo;
    }
    for (int i : CommandFoto->indices()) {
        // Index n itself is kept, because the highlight button uses it. Forgetting a removed index
        // in m_conectados lets distribuir connect the button that a later, larger load creates
        // there.
        if (i > n) {
            CommandFoto->quitar(i);
            m_conectados.removeAll(i);
        }
    }
    if (n <= 0) {
        CommandFoto->elemento(0)->hide();
        return false;
    }
    // The highlight's caption: with three options the list holds four entries, and entry 3 repeats
    // entry 0. It needs at least one option, hence the return above.
    m_captions << m_captions.first();

    // Titled with the product's name: the waiter knows the dish, not its catalogue code.
    const Recordset ficha = DAO_Productos().getProductoRs(producto);
    // When the read fails or finds no row the name stays empty, and the title falls back to the
    // product code.
    const QString nombre =
        ficha.ok() && !ficha.eof() ? ficha.texto(QStringLiteral("NombreProducto")) : QString();
    setWindowTitle(QStringLiteral("OPCIONES DE ") + (nombre.isEmpty() ? producto : nombre));
    LabelTitulo->setText(m_opciones.first().NombreGrupo);
    // Gives the frame its final size before the buttons are measured against it. A resize can
    // itself run distribuir through eventFilter, so m_opciones and m_captions must already match
    // here.
    layout()->activate();
    distribuir();
    return true;
}

void DialogOpcionesComanda::distribuir()
{
    const int n = cantidadOpciones();
    if (n <= 0) {
        return;
    }
    int filas = 0;
    ModuleComponentes::DistribuirBotones(*CommandFoto, frmOpciones, n, kSeparacionTwips, filas,
                                         false, 0);
    QPushButton *primero = boton(0);
    primero->show();
    for (int i = 0; i <= n; ++i) {
        QPushButton *b = i == n ? CommandFoto->crear(n) : boton(i);
        b->setText(textoBoton(m_captions.at(i)));
        // The highlight copies the state of the first button, which is already set because the
        // loop reaches index 0 before n.
        b->setEnabled(i == n ? primero->isEnabled()
                             : m_opciones.at(i).Actualiza != QLatin1String("B"));
        // Without tracking, Qt reports moves only while a mouse button is held, and eventFilter
        // could not hide the highlight on a plain move.
        b->setMouseTracking(true);
        // distribuir runs on every load and resize; connecting a button twice would call elegir
        // twice for one press.
        if (!m_conectados.contains(i)) {
            m_conectados << i;
            b->installEventFilter(this);
            connect(b, &QPushButton::clicked, this, [this, i] { elegir(i); });
        }
    }
    // The highlight element: over the first option, a little down and to the right, hidden until
    // a key is pressed on an option.
    QPushButton *resalte = boton(n);
    resalte->setGeometry(primero->geometry().translated(pixeles(kDesplazamientoResalteTwips),
                                                        pixeles(kDesplazamientoResalteTwips)));
    QFont negrita = primero->font();
    negrita.setBold(true);
    negrita.setPointSize(13);
    resalte->setFont(negrita);
    resalte->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; }").arg(kColorResalte.name()));
    // It overlaps the option buttons, so it has to be on top of them when shown.
    resalte->raise();
    resalte->hide();
}

QPushButton *DialogOpcionesComanda::boton(int indice) const
{
    return CommandFoto->elemento(indice);
}

bool DialogOpcionesComanda::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == frmOpciones) {
        if (event->type() == QEvent::Resize) {
            distribuir();
        }
        return QDialog::eventFilter(watched, event);
    }
    const int n = cantidadOpciones();
    // Before the first load the count is -1, and the highlight does not exist until distribuir has
    // created it.
    if (n > 0 && boton(n)) {
        if (event->type() == QEvent::KeyPress) {
            boton(n)->show();
        } else if (event->type() == QEvent::MouseMove) {
            boton(n)->hide();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogOpcionesComanda::elegir(int indice)
{
    if (indice < 0 || indice >= m_opciones.size()) {
        return;
    }
    CodigoAcompanamiento = m_opciones.at(indice).IdInsumo;
    NombreAcompanamiento = m_captions.value(indice);
    CantidadAcompanamiento = m_opciones.at(indice).Cantidad;
    accept();
}
