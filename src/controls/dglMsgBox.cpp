/*
 * Builds a frameless message box once, with its faces, button rows and timer, and then adapts it
 * to each message. The constructor paints the faces, wires the buttons and ends by calling cargar;
 * a caller then calls cargar again with its own message before showing the box. cargar picks face,
 * buttons and font by kind and fixes the size, and showEvent sets the focus and starts the closing
 * timer when the kind needs it. The answer lives in m_seleccion, which cargar resets and only
 * OKButton sets to true.
 */
#include "dglMsgBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kLadoCara = 128;
// The twip figures convert at 15 to the pixel: 1935 / 15 = 129 here, 2175 / 15 = 145 for the
// buttons and 6375 / 15 = 425 for the box.
constexpr int kAltoTexto = 129; // 1935 twips
constexpr int kLargoTextoGrande = 50;

enum class Cara { Pensativa, Molesta, Sonriente };

const QColor kContorno(60, 50, 40);

QPen trazo(qreal ancho, const QColor &color = kContorno)
{
    return QPen(color, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A cartoon face in a speech bubble, 128 × 128, drawn by the program.
QPixmap dibujarCara(Cara cara)
{
    QPixmap pixmap(kLadoCara, kLadoCara);
    // A new QPixmap has undefined contents, so it is cleared before painting; the box's background
    // then shows around the bubble.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath burbuja;
    burbuja.addEllipse(QRectF(3, 3, 122, 100));
    QPainterPath cola;
    cola.moveTo(30, 88);
    cola.lineTo(12, 124);
    cola.lineTo(54, 98);
    cola.closeSubpath();
    p.setPen(trazo(2.5));
    p.setBrush(QColor(250, 250, 245));
    // The tail's two upper corners lie inside the ellipse, so uniting the paths gives a single
    // outline; drawn apart, the contour would cross the bubble where the tail joins it.
    p.drawPath(burbuja.united(cola));

    const QPointF centro(56, 54);
    const qreal radio = 33;
    const QColor piel = cara == Cara::Molesta ? QColor(250, 160, 70) : QColor(255, 212, 60);
    p.setBrush(piel);
    p.setPen(trazo(2));
    p.drawEllipse(centro, radio, radio);

    // The eyes and what surrounds them are placed from these two points, which work out at (44,
    // 48) and (68, 48).
    const QPointF ojoIzq(centro.x() - 12, centro.y() - 6);
    const QPointF ojoDer(centro.x() + 12, centro.y() - 6);
    switch (cara) {
    case Cara::Pensativa: {
        p.setBrush(kContorno);
        p.setPen(Qt::NoPen);
        p.drawEllipse(ojoIzq, 3.5, 4.5);
        p.drawEllipse(ojoDer, 3.5, 4.5);
        p.setPen(trazo(2.5));
        p.setBrush(Qt::NoBrush);
        // One brow raised, the other level: a doubting look.
        p.drawLine(ojoIzq + QPointF(-7, -9), ojoIzq + QPointF(6, -9));
        // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock: this
        // runs from 20 to 160 degrees, over the top of the ellipse, and so arches the brow.
        p.drawArc(QRectF(ojoDer.x() - 8, ojoDer.y() - 17, 16, 12), 20 * 16, 140 * 16);
        // A wavering mouth.
        QPainterPath boca;
        boca.moveTo(centro.x() - 12, centro.y() + 16);
        boca.cubicTo(centro.x() - 6, centro.y() + 11, centro.x(), centro.y() + 21, centro.x() + 6,
                     centro.y() + 15);
        boca.lineTo(centro.x() + 11, centro.y() + 14);
        p.drawPath(boca);
        QFont fuente(QStringLiteral("Arial"));
        fuente.setBold(true);
        fuente.setPixelSize(30);
        p.setFont(fuente);
        p.setPen(QColor(220, 30, 30));
        p.drawText(QRectF(88, 14, 26, 36), Qt::AlignCenter, QStringLiteral("?"));
        fuente.setPixelSize(22);
        p.setFont(fuente);
        p.drawText(QRectF(96, 46, 20, 28), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Cara::Molesta: {
        p.setBrush(kContorno);
        p.setPen(Qt::NoPen);
        p.drawEllipse(ojoIzq + QPointF(0, 2), 3.5, 3.5);
        p.drawEllipse(ojoDer + QPointF(0, 2), 3.5, 3.5);
        // Brows pulled down to the middle, a frown.
        p.setPen(trazo(3.5));
        p.drawLine(ojoIzq + QPointF(-8, -10), ojoIzq + QPointF(6, -4));
        p.drawLine(ojoDer + QPointF(8, -10), ojoDer + QPointF(-6, -4));
        p.setBrush(Qt::NoBrush);
        p.setPen(trazo(3));
        // From 30 to 150 degrees is the upper part of the ellipse, so the ends of the mouth turn
        // down.
        p.drawArc(QRectF(centro.x() - 13, centro.y() + 12, 26, 16), 30 * 16, 120 * 16);
        // An anger mark beside the head.
        p.setPen(trazo(3, QColor(210, 20, 20)));
        const QPointF marca(104, 34);
        // Each pass draws the quarter arc nearest to marca, turned 90 degrees from the one before,
        // so four curves surround the point. save and restore keep the translations and rotations
        // from adding up between passes.
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(marca);
            p.rotate(90 * i);
            p.drawArc(QRectF(2, 2, 10, 10), 90 * 16, 90 * 16);
            p.restore();
        }
        break;
    }
    case Cara::Sonriente: {
        // Sunglasses: two dark lenses on a bar.
        p.setPen(trazo(2, QColor(20, 20, 20)));
        p.setBrush(QColor(25, 25, 30));
        p.drawLine(QPointF(centro.x() - radio + 3, ojoIzq.y() - 4),
                   QPointF(centro.x() + radio - 3, ojoDer.y() - 4));
        p.drawRoundedRect(QRectF(ojoIzq.x() - 10, ojoIzq.y() - 6, 19, 13), 5, 5);
        p.drawRoundedRect(QRectF(ojoDer.x() - 9, ojoDer.y() - 6, 19, 13), 5, 5);
        p.setPen(trazo(1.5, QColor(200, 200, 220)));
        p.drawLine(ojoIzq + QPointF(-6, -3), ojoIzq + QPointF(-2, -3));
        p.drawLine(ojoDer + QPointF(-5, -3), ojoDer + QPointF(-1, -3));
        // A wide grin showing the teeth.
        QPainterPath sonrisa;
        // The curves run from the left corner (38, 63) to the right one (74, 63) and back
        // underneath, so the path ends where it began and the white fill covers the whole mouth.
        sonrisa.moveTo(centro.x() - 18, centro.y() + 9);
        sonrisa.quadTo(centro.x(), centro.y() + 14, centro.x() + 18, centro.y() + 9);
        sonrisa.quadTo(centro.x() + 12, centro.y() + 27, centro.x(), centro.y() + 27);
        sonrisa.quadTo(centro.x() - 12, centro.y() + 27, centro.x() - 18, centro.y() + 9);
        p.setPen(trazo(2));
        p.setBrush(Qt::white);
        p.drawPath(sonrisa);
        p.setPen(trazo(1.2));
        p.drawLine(QPointF(centro.x() - 15, centro.y() + 16),
                   QPointF(centro.x() + 15, centro.y() + 16));
        for (qreal dx : {-8.0, 0.0, 8.0}) {
            p.drawLine(QPointF(centro.x() + dx, centro.y() + 12),
                       QPointF(centro.x() + dx, centro.y() + 25));
        }
        break;
    }
    }
    // Painting has to end before the pixmap is handed on, as one with an active painter must not
    // be copied.
    p.end();
    return pixmap;
}

QPushButton *crearBoton(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(12);
    boton->setFont(fuente);
    boton->setFixedSize(145, 48); // 2175 twips wide; 48 px high for a finger
    // With autoDefault, Enter presses the button that has the focus, which at opening is the one
    // showEvent chose.
    boton->setAutoDefault(true);
    return boton;
}

} // namespace

dglMsgBox::dglMsgBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), lblText(new QLabel(this)),
      trmClose(new QTimer(this))
{
    setObjectName(QStringLiteral("dglMsgBox"));
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);
    setAutoFillBackground(true);
    setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: black; border: 1px solid #8a8a8a;"
                       " border-radius: 6px; }"
                       "QPushButton:focus { border: 2px solid #2f6fc0; }"
                       "QPushButton:pressed { background: #dfe7f3; }"));

    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setMinimumHeight(kAltoTexto);
    // Plain text keeps characters such as < and & in a message from being read as markup.
    lblText->setTextFormat(Qt::PlainText);

    auto *arriba = new QHBoxLayout;
    arriba->setSpacing(8);
    arriba->addWidget(lblText, 1);
    // Indexed by the box kind. The fourth entry only completes the set: cargar leaves every face
    // hidden for kind 3.
    const Cara caras[4] = {Cara::Pensativa, Cara::Molesta, Cara::Sonriente, Cara::Molesta};
    for (int i = 0; i < 4; ++i) {
        imgIcono[i] = new QLabel(this);
        imgIcono[i]->setObjectName(QStringLiteral("imgIcono_%1").arg(i));
        imgIcono[i]->setPixmap(dibujarCara(caras[i]));
        imgIcono[i]->setFixedSize(kLadoCara, kLadoCara);
        imgIcono[i]->hide();
        arriba->addWidget(imgIcono[i], 0, Qt::AlignTop);
    }

    OKButton = crearBoton(QStringLiteral("OKButton"), QStringLiteral("Aceptar"), this);
    CancelButton = crearBoton(QStringLiteral("CancelButton"), QStringLiteral("Cerrar"), this);
    cmdAceptar = crearBoton(QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), this);
    for (int i = 0; i < 2; ++i) {
        frmBtn[i] = new QWidget(this);
        frmBtn[i]->setObjectName(QStringLiteral("frmBtn_%1").arg(i));
    }
    // The stretches at both ends share the spare width, which keeps the buttons centred in the
    // row.
    auto *fila0 = new QHBoxLayout(frmBtn[0]);
    fila0->setContentsMargins(0, 0, 0, 0);
    fila0->addStretch();
    fila0->addWidget(OKButton);
    fila0->addSpacing(40);
    fila0->addWidget(CancelButton);
    fila0->addStretch();
    auto *fila1 = new QHBoxLayout(frmBtn[1]);
    fila1->setContentsMargins(0, 0, 0, 0);
    fila1->addStretch();
    fila1->addWidget(cmdAceptar);
    fila1->addStretch();
    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, cmdAceptar);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 8, 12);
    layout->setSpacing(12);
    layout->addLayout(arriba, 1);
    layout->addWidget(frmBtn[0]);
    layout->addWidget(frmBtn[1]);

    trmClose->setObjectName(QStringLiteral("trmClose"));
    // One tick is enough to close the box; showEvent starts the timer again at each showing of an
    // information box.
    trmClose->setSingleShot(true);
    trmClose->setInterval(800);

    // The answer is stored before accept(), because accept() emits finished and ends the modal
    // loop, after which seleccion() may be read.
    connect(OKButton, &QPushButton::clicked, this, [this] {
        m_seleccion = true;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        m_seleccion = false;
        reject();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
    // A timed close gives the same dialog result as pressing cmdAceptar, and m_seleccion stays
    // false in both cases.
    connect(trmClose, &QTimer::timeout, this, &QDialog::accept);
    // A box closed by hand before its time must not be closed again by a late tick.
    connect(this, &QDialog::finished, trmClose, &QTimer::stop);

    // Gives the box a kind, a visible button row and a size even before a caller fills it. It
    // comes last because it uses the labels, rows and layout made above.
    cargar(Pregunta, {}, {});
}

void dglMsgBox::cargar(int tipo, const QString &texto, const QString &titulo)
{
    m_tipo = tipo;
    m_seleccion = false;
    setWindowTitle(titulo);

    QFont fuente(QStringLiteral("Arial"));
    // A question keeps 15.75 points at any length. For the other kinds 50 characters still get
    // 15.75 and 51 get 12.
    fuente.setPointSizeF(tipo != Pregunta && texto.size() > kLargoTextoGrande ? 12 : 15.75);
    lblText->setFont(fuente);
    lblText->setText(texto);

    for (int i = 0; i < 4; ++i) {
        // A kind outside 0 to 3 matches no face either, and below it gets the single-button row
        // like every kind but Pregunta.
        imgIcono[i]->setVisible(i == tipo && tipo != Simple);
    }
    frmBtn[0]->setVisible(tipo == Pregunta);
    frmBtn[1]->setVisible(tipo != Pregunta);

    // 425 × 216 px; a text that needs more lines makes the box taller rather than being cut.
    layout()->activate();
    // The height is worked out after the new font, text and button row are in place. A layout that
    // needs 300 px gives 425 × 300, and one that needs 180 stays at 216.
    setFixedSize(kAncho, qMax(kAltoMinimo, layout()->totalHeightForWidth(kAncho)));
}

void dglMsgBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    (m_tipo == Pregunta ? OKButton : cmdAceptar)->setFocus(Qt::OtherFocusReason);
    // Started here and not in cargar, so the 800 ms count from the moment the box shows, not from
    // when it was filled.
    if (m_tipo == Informacion) {
        trmClose->start();
    }
}

void dglMsgBox::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    // A 1 px pen draws the right and bottom lines one pixel past the rectangle's size, hence the
    // -1: in a 425 × 216 box they fall on column 424 and row 215, the last ones visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
