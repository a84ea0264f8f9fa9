/*
 * Lays out a text box with an image at its right and two pads, hidden at the start, below them;
 * PosicionarComponentes fits text box and image to the control's current width.
 */
#include "TextOptionTouch.h"

#include "controls/xcKeypad.h"

#include <QLabel>
#include <QLineEdit>

TextOptionTouch::TextOptionTouch(QWidget *parent)
    : QWidget(parent), Text1(new QLineEdit(this)), Image1(new QLabel(this)),
      m_teclado(new xcKeypad(this)), m_panelTeclado(new QWidget(this))
{
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(0, 2, 249, kAltoTexto);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setGeometry(248, 0, kAnchoImagen, 29);
    m_teclado->setObjectName(QStringLiteral("xcKeypad"));
    m_teclado->setGeometry(104, 40, 185, 233);
    m_teclado->hide();
    m_panelTeclado->setObjectName(QStringLiteral("xcKeyboard"));
    m_panelTeclado->setGeometry(-8, 40, 729, 233);
    m_panelTeclado->hide();
    resize(283, 30);
}

void TextOptionTouch::PosicionarComponentes()
{
    Image1->move(width() - Image1->width(), 0);
    Text1->setGeometry(0, 0, width() - Image1->width(), Text1->height());
    // isHidden tells of an explicit hide, so the test also holds before the control itself is on
    // screen. With either pad open the height is left alone.
    if (m_teclado->isHidden() && m_panelTeclado->isHidden()) {
        resize(width(), Text1->height());
    }
}
