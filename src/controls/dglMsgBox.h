#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The program's own touch message box: a white borderless box with a cartoon face, the text, and
// either "Aceptar"/"Cerrar" (a question) or a single "Aceptar". Filled by the dialog module
// (cargar), then shown modally; an information box closes itself 800 ms after it appears.
//
// Child names: "lblText", the faces "imgIcono_0" ... "imgIcono_3" (a set told apart by the
// index after the underscore), the button rows "frmBtn_0" (OKButton, CancelButton) and
// "frmBtn_1" (cmdAceptar), the timer "trmClose".
class dglMsgBox : public QDialog {
    Q_OBJECT
public:
    // Kinds of box, as the dialog module's kinds: 0 question, 1 error, 2 information, and 3 a
    // plain box (single "Aceptar", no face, no timer).
    enum Tipo { Pregunta = 0, Error = 1, Informacion = 2, Simple = 3 };

    explicit dglMsgBox(QWidget *parent = nullptr);

    // Sets the kind, the text and the window caption and prepares the box for showing: the
    // kind's face and buttons, the answer reset to false. An information, error or plain text
    // longer than 50 characters is shown at 12 points instead of 15.75.
    void cargar(int tipo, const QString &texto, const QString &titulo);

    [[nodiscard]] int TipoMsgbox() const { return m_tipo; }
    // The answer to a question: true when "Aceptar" was pressed.
    [[nodiscard]] bool seleccion() const { return m_seleccion; }

    static constexpr int kAncho = 425;      // 6375 twips
    static constexpr int kAltoMinimo = 216; // 3240 twips

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *lblText;
    QLabel *imgIcono[4];
    QWidget *frmBtn[2];
    QPushButton *OKButton;
    QPushButton *CancelButton;
    QPushButton *cmdAceptar;
    QTimer *trmClose;
    int m_tipo = Pregunta;
    bool m_seleccion = false;
};
