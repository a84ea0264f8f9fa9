#pragma once

#include <QRectF>
#include <QSizeF>

class QLabel;
class QPixmap;

// Draws a picture scaled to its target and centred on it, its proportions kept and a hundredth
// larger than an exact fit. A landscape picture is scaled by the target's width; a portrait one
// by its height, whether or not it fits.
class ScaleImage {
public:
    // Where the picture goes on a target of that size; an empty rectangle for an empty picture.
    static QRectF rectangulo(const QSizeF &imagen, const QSizeF &destino);

    // Clears the target and draws the picture on it; an empty picture leaves the target as it
    // was.
    void Establecer_Imagen(QLabel *Obj, const QPixmap &imagenx);

    // After drawing: the drawn size and the scale in percent.
    [[nodiscard]] double ancho() const { return m_ancho; }
    [[nodiscard]] double alto() const { return m_alto; }
    [[nodiscard]] double escala() const { return m_escala; }

private:
    static double escalaPara(const QSizeF &imagen, const QSizeF &destino);

    double m_ancho = 0;
    double m_alto = 0;
    double m_escala = 0;
};
