/*
 * Paints a label as a push button and swaps its look from an event filter. Init stores the caption
 * and colours, installs the filter and has Dibujar capture the parent's background into m_imagen.
 * dibujarEncima then paints outline and caption on that same pixmap, at first and again at each
 * press and release, so the background is captured only once. m_posicion carries the box's place
 * from press to release.
 */
#include "ClassBotones.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

ClassBotones::ClassBotones(QObject *parent) : QObject(parent) {}

void ClassBotones::Init(QLabel *El_Picturebox, const QString &Caption, const QColor &FontColor,
                        int FontSize, const QColor &FontColorDown, const QColor &BorderColorUp,
                        const QColor &BorderColorDown)
{
    if (m_PictureBox || !El_Picturebox) {
        return;
    }
    m_PictureBox = El_Picturebox;
    m_PictureBox->setFrameShape(QFrame::NoFrame);
    // The font goes on the label before Dibujar runs, since dibujarEncima reads it from there.
    QFont fuente = m_PictureBox->font();
    fuente.setPointSize(FontSize);
    m_PictureBox->setFont(fuente);
    m_caption = Caption;
    m_fontColor = FontColor;
    m_fontColorDown = FontColorDown;
    m_borderColorUp = BorderColorUp;
    m_borderColorDown = BorderColorDown;
    m_PictureBox->installEventFilter(this);
    Dibujar();
}

void ClassBotones::Dibujar()
{
    // What the form draws under the box: its own background, without its children.
    m_imagen = QPixmap(m_PictureBox->size());
    m_imagen.fill(Qt::transparent);
    if (QWidget *forma = m_PictureBox->parentWidget()) {
        forma->render(&m_imagen, QPoint(), QRegion(m_PictureBox->geometry()),
                      QWidget::DrawWindowBackground);
    }
    dibujarEncima(m_borderColorUp, m_fontColor);
}

void ClassBotones::dibujarEncima(const QColor &borde, const QColor &texto)
{
    QPainter p(&m_imagen);
    p.setPen(borde);
    p.setBrush(Qt::NoBrush);
    // drawRect with a one pixel pen covers one pixel more than the rectangle's size, so an 80 by
    // 24 box needs 79 by 23 to show its right and bottom edges.
    p.drawRect(QRect(QPoint(0, 0), m_imagen.size() - QSize(1, 1)));
    p.setPen(texto);
    p.setFont(m_PictureBox->font());
    p.drawText(m_imagen.rect(), Qt::AlignCenter, m_caption);
    p.end();
    m_PictureBox->setPixmap(m_imagen);
}

void ClassBotones::m_PictureBox_MouseDown()
{
    dibujarEncima(m_borderColorDown, m_fontColorDown);
    // Saved before the move: a box at 100, 50 goes to 102, 51 and the release returns it to 100,
    // 50.
    m_posicion = m_PictureBox->pos();
    m_PictureBox->move(m_posicion + kEmpuje);
}

void ClassBotones::m_PictureBox_MouseUp()
{
    dibujarEncima(m_borderColorUp, m_fontColor);
    m_PictureBox->move(m_posicion);
}

bool ClassBotones::eventFilter(QObject *observado, QEvent *evento)
{
    if (observado == m_PictureBox) {
        if (evento->type() == QEvent::MouseButtonPress) {
            m_PictureBox_MouseDown();
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            m_PictureBox_MouseUp();
        }
    }
    return QObject::eventFilter(observado, evento);
}
