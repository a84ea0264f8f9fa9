#pragma once

#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QVariantMap>
#include <QWidget>

class QShortcut;
class QSoundEffect;

// A push button that draws its own face: a caption and an optional picture in one of four
// arrangements, in a flat style whose colours change under the pointer and when pressed, an
// etched style or a plain three-dimensional style. It plays "over.wav" when the pointer enters
// and "click.wav" when it is clicked (silently nothing when a file or the audio device is
// missing), reacts to Enter and Space, and can open a link or a mail address when clicked. The
// reservations calendar uses 42 of them as its day cells.
//
// Colours are colour values: RGB (red in the low byte) or 0x80000000 plus a system colour index.
// Everything is drawn in pixels of the button.
class QuendaButton : public QWidget {
    Q_OBJECT

public:
    // Where the caption and the picture lie: rectangles as left, top, width, height.
    struct Disposicion {
        QRect imagen;
        QRect texto;
    };
    // The layout of the face for a client area of `cliente`: a picture box of `imagen` (none when
    // `hayImagen` is false) and a caption measured `texto` (none when empty), placed by
    // `posicion` (0 above, 1 left, 2 right, 3 below). Any other position leaves the caption as
    // measured and the picture box at `imagenAnterior`.
    static Disposicion CalculateLayout(QSize cliente, bool hayImagen, QSize imagen, QSize texto,
                                       int posicion, const QRect &imagenAnterior = {});
    // Each component raised by `paso` and capped at 255.
    static QColor Aclarar(const QColor &color, int paso);

    explicit QuendaButton(QWidget *parent = nullptr);
    ~QuendaButton() override;

    // Reads the colour of the face's top-left pixel into the red, green and blue components that
    // the pressed shade of the default colours starts from.
    void ConvertRGB();
    // Redraws the whole face.
    void Refresh();
    // Opens URL: a "mailto:" address or any other link through the desktop.
    void GoToURL();
    // Plays a wave file named absolutely or relative to the program folder; false (and silence)
    // when the file or the audio output is missing.
    bool PlayWave(const QString &archivo);

    [[nodiscard]] QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // Sets both the picture shown and the normal picture restored when the pointer leaves.
    [[nodiscard]] QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    [[nodiscard]] QPixmap PictureHover() const { return m_pictureHover; }
    void setPictureHover(const QPixmap &picture) { m_pictureHover = picture; }
    // 0 above the caption, 1 left of it, 2 right of it, 3 below it.
    [[nodiscard]] int PicturePosition() const { return m_picturePosition; }
    void setPicturePosition(int posicion);
    [[nodiscard]] int PictureWidth() const { return m_pictureWidth; }
    void setPictureWidth(int pixeles);
    [[nodiscard]] int PictureHeight() const { return m_pictureHeight; }
    void setPictureHeight(int pixeles);
    // 0 = 16 x 16, 1 = 32 x 32, 2 = the picture's own size.
    [[nodiscard]] int PictureSize() const { return m_pictureSize; }
    void setPictureSize(int tamano);

    [[nodiscard]] quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    [[nodiscard]] quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 color);
    [[nodiscard]] bool XPStyle() const { return m_xpStyle; }
    void setXPStyle(bool on);
    [[nodiscard]] bool XPDefaultColors() const { return m_xpDefaultColors; }
    void setXPDefaultColors(bool on) { m_xpDefaultColors = on; }
    [[nodiscard]] quint32 XPColor_Hover() const { return m_xpColorHover; }
    void setXPColor_Hover(quint32 color) { m_xpColorHover = color; }
    [[nodiscard]] quint32 XPColor_Pressed() const { return m_xpColorPressed; }
    void setXPColor_Pressed(quint32 color) { m_xpColorPressed = color; }
    [[nodiscard]] bool BorderEdged() const { return m_borderEdged; }
    void setBorderEdged(bool on);
    [[nodiscard]] bool RAISED() const { return m_raised; }
    void setRAISED(bool on);
    [[nodiscard]] bool ShowFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool on);
    [[nodiscard]] bool ShowBorderOnFocus() const { return m_showBorderOnFocus; }
    void setShowBorderOnFocus(bool on);
    [[nodiscard]] QString URL() const { return m_url; }
    void setURL(const QString &url) { m_url = url; }
    [[nodiscard]] QString SoundOver() const { return m_soundOver; }
    void setSoundOver(const QString &archivo) { m_soundOver = archivo; }
    [[nodiscard]] QString SoundClick() const { return m_soundClick; }
    void setSoundClick(const QString &archivo) { m_soundClick = archivo; }
    // The cursor over the button: the Windows pointer numbers (0 default, 1 arrow, 2 cross,
    // 3 I-beam, 11 hourglass, 99 MouseIcon, ...).
    [[nodiscard]] int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int puntero);
    [[nodiscard]] QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap &icono);
    // The form's default button answers Enter, its cancel button Esc, wherever the focus is.
    [[nodiscard]] bool Default() const { return m_default; }
    void setDefault(bool on);
    [[nodiscard]] bool Cancel() const { return m_cancel; }
    void setCancel(bool on);
    [[nodiscard]] QString version() const;

    // The properties stored with the screen, by their keys ("Caption", "PicturePosition", ...,
    // "Enabled", "XPStyle", "SoundOver", "SoundClick"); a key is written only when its value
    // differs from the default, and a missing key reads as its default.
    void LeerPropiedades(const QVariantMap &propiedades);
    [[nodiscard]] QVariantMap GuardarPropiedades() const;

    // The drawn face (what the screen shows).
    [[nodiscard]] const QImage &cara() const { return m_cara; }
    [[nodiscard]] bool hovered() const { return m_hover; }
    [[nodiscard]] bool pressed() const { return m_pressed; }

    QSize sizeHint() const override { return {120, 48}; }

signals:
    void Click();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float x, float y);
    void MouseMove(int Button, int Shift, float x, float y);
    void MouseUp(int Button, int Shift, float x, float y);
    void MouseIn(int Shift);
    void MouseOut(int Shift);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void pulsar(int boton, int shift, float x, float y);
    void entrar(int shift);
    void salir();
    void teclaDeFormulario();
    void aplicarCursor();
    [[nodiscard]] QColor color(quint32 valor) const;
    void dibujarBordes(QPainter &p, const QColor &tinta) const;

    QString m_caption;
    QPixmap m_picture;       // shown now
    QPixmap m_pictureNormal; // restored when the pointer leaves
    QPixmap m_pictureHover;
    int m_picturePosition = 1;
    int m_pictureWidth = 32;
    int m_pictureHeight = 32;
    int m_pictureSize = 1;
    quint32 m_backColor;
    quint32 m_foreColor;
    bool m_xpStyle = true;
    bool m_xpDefaultColors = false;
    quint32 m_xpColorHover;
    quint32 m_xpColorPressed;
    bool m_borderEdged = false;
    bool m_raised = false;
    bool m_showFocusRect = false;
    bool m_showBorderOnFocus = false;
    QString m_url;
    QString m_soundOver = QStringLiteral("over.wav");
    QString m_soundClick = QStringLiteral("click.wav");
    int m_mousePointer = 0;
    QPixmap m_mouseIcon;
    bool m_default = false;
    bool m_cancel = false;

    bool m_focus = false;
    bool m_pressed = false;
    bool m_hover = false;
    bool m_latch = false;  // Enter or Space is down: its repeats do not click again
    int m_ultimoBoton = 0; // of the last mouse press
    int m_ultimoShift = 0;
    float m_ultimoX = 0;
    float m_ultimoY = 0;
    double m_rojo = 0; // components of the last colour read by ConvertRGB
    double m_verde = 0;
    double m_azul = 0;
    QColor m_fondoCara; // the face's background as last drawn
    QRect m_rectImagen; // picture box of the last layout
    QImage m_cara;      // the retained face
    QShortcut *m_atajoDefault = nullptr;
    QShortcut *m_atajoCancel = nullptr;
    QHash<QString, QSoundEffect *> m_sonidos;
};
