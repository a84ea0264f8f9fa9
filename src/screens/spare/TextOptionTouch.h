#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class xcKeypad;

// A text box with a picture at its right end, and below it two hidden panels, a numeric keypad
// and an empty place for a keyboard, that nothing shows yet. PosicionarComponentes lays it out in
// pixels.
class TextOptionTouch : public QWidget {
    Q_OBJECT
public:
    // The designed sizes: 283 × 30 px; the picture 32 × 29, the box 25 high.
    static constexpr int kAnchoImagen = 32;
    static constexpr int kAltoTexto = 25;

    explicit TextOptionTouch(QWidget *parent = nullptr);

    // The picture at the right end, the box filling the rest; with both panels hidden, the
    // control as high as the box.
    void PosicionarComponentes();

private:
    QLineEdit *Text1;
    QLabel *Image1;
    xcKeypad *m_teclado;
    QWidget *m_panelTeclado;
};
