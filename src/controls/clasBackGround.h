#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

// Draws a picture into a widget, scaled so that the whole picture fits with its proportions kept
// and centred (Refresh), or at its own size centred (Refresh2). The drawing is kept as the
// target's picture so that it survives repaints: a QLabel gets it as its pixmap, any other widget
// as its background. The same drawing is available without a target (Dibujar) for the button
// matrix, which turns it into a button's picture.
class clasBackGround {
public:
    // Fits the picture into the target and draws it there.
    void Refresh();
    // Draws the picture at its own size, centred in the target.
    void Refresh2();

    [[nodiscard]] const QPixmap &Imagen() const { return m_imagen; }
    void setImagen(const QPixmap &imagen) { m_imagen = imagen; }
    [[nodiscard]] QWidget *Form() const { return m_form; }
    void setForm(QWidget *form);
    // Kept for the screens that set it; no drawing uses it.
    [[nodiscard]] qint16 ScaleMargin() const { return m_scaleMargin; }
    void setScaleMargin(qint16 margen) { m_scaleMargin = margen; }

    // Where a picture of size `imagen` lies in a target of size `destino` (pixels): scaled by the
    // smaller of the two ratios, sizes and centring offsets rounded with halves to even.
    static QRect AreaAjustada(QSize imagen, QSize destino);
    // Where it lies at its own size, centred (offsets rounded with halves to even).
    static QRect AreaCentrada(QSize imagen, QSize destino);
    // The picture drawn on a surface of `destino` filled with `fondo` (transparent when invalid),
    // scaled to fit or at its own size.
    static QPixmap Dibujar(const QPixmap &imagen, QSize destino, const QColor &fondo, bool ajustar);

private:
    void dibujarEnForm(bool ajustar);

    QPixmap m_imagen;
    QPointer<QWidget> m_form;
    QColor m_fondo; // the target's own background, taken when it is set
    qint16 m_scaleMargin = 0;
};
