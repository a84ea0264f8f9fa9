#pragma once

#include <QFont>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>

class QAbstractButton;

// A container with rounded corners and a 24-pixel header painted as a vertical gradient, with an
// optional 16 x 16 icon and a caption, an optional picture tiled over the body, and a button at
// the right of the header ("Picture1") that collapses the panel to its header and opens it again.
// Screens put their controls inside (under the header: the contents margins leave it free) and
// show and hide the panel through its visibility.
//
// Heights given in twips (SizeHeight) are drawn at 15 twips a pixel; a closed panel is 390 twips
// high. Colours are colour values: RGB (red in the low byte) or 0x80000000 plus a system colour.
class ControlPanelXP : public QWidget {
    Q_OBJECT

public:
    static constexpr int kAltoCabecera = 24;                  // pixels
    static constexpr int kAltoCerrado = 26;                   // 390 twips
    static constexpr quint32 kBackColorInicial = 0x8000000Fu; // button face
    static constexpr quint32 kHeaderColorInicial = 0x808080u;

    // Red, green and blue of an RGB value.
    static void SepararColor(quint32 rgb, int &rojo, int &verde, int &azul);
    // The colour with `paso` added to each component, kept within 0 .. 255.
    static QColor AjustarColor(const QColor &color, int paso);
    // The colour of header row y (1 .. 24): the header colour lightened by Brightness x (40 - y).
    static QColor ColorFilaCabecera(const QColor &cabecera, int brillo, int y);
    // What the Brightness property keeps of a value: above 10 becomes 10, others their size.
    static int NormalizarBrillo(int valor);

    explicit ControlPanelXP(QWidget *parent = nullptr);

    [[nodiscard]] QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    [[nodiscard]] QPixmap Icon() const { return m_icon; }
    void setIcon(const QPixmap &icon);
    [[nodiscard]] QPixmap PictureBack() const { return m_pictureBack; }
    void setPictureBack(const QPixmap &picture);
    [[nodiscard]] quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    [[nodiscard]] quint32 TextColor() const { return m_textColor; }
    void setTextColor(quint32 color);
    [[nodiscard]] quint32 HeaderColor() const { return m_headerColor; }
    void setHeaderColor(quint32 color);
    [[nodiscard]] int Brightness() const { return m_brightness; }
    void setBrightness(int valor);
    // Open: the expanded height; closed: the header only. Writing it raises no Expand.
    [[nodiscard]] bool PanelOpen() const { return m_panelOpen; }
    void setPanelOpen(bool abierto);
    // The collapse button shows.
    [[nodiscard]] bool CanExpand() const { return m_canExpand; }
    void setCanExpand(bool puede);
    // The height of the open panel, in twips (kept as a whole number, halves to even).
    [[nodiscard]] double SizeHeight() const { return m_sizeHeight; }
    void setSizeHeight(double twips);

    // The properties stored with the screen: "Caption", "Icon", "PictureBack", "BackColor",
    // "TextColor", "HeaderColor", "PanelOpen", "CanExpand", "Height", "Brightness", "Enabled".
    void LeerPropiedades(const QVariantMap &propiedades);
    [[nodiscard]] QVariantMap GuardarPropiedades() const;

signals:
    void MouseMove(int Button, int Shift, float X, float Y);
    // The header button was pressed; carries the new open state.
    void Expand(bool &PanelOpen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    class Boton;

    void redimensionar();
    void pulsarBoton();
    [[nodiscard]] QColor color(quint32 valor) const;

    QFont m_fuenteTitulo; // the caption's bold font; the children keep their own fonts
    QString m_caption;
    QPixmap m_icon;
    QPixmap m_pictureBack;
    quint32 m_backColor = kBackColorInicial;
    quint32 m_textColor = 0;
    quint32 m_headerColor = kHeaderColorInicial;
    bool m_panelOpen = true;
    bool m_canExpand = true;
    double m_sizeHeight = 1000;
    int m_brightness = 4;
    bool m_enabled = false; // stored only
    Boton *Picture1 = nullptr;
};
