/*
 * Turns a menu caption into the name of an SVG resource and draws it at the requested size, or
 * returns a null pixmap when no such resource exists.
 */
#include "ImagenesMenuPedido.h"

#include "controls/ImagenesPrograma.h"

#include <QFile>

QString ImagenesMenuPedido::clave(const QString &caption)
{
    QString k = caption;
    // Only plain spaces go; capitals and accents stay, so the resource's name must carry them too.
    k.remove(QLatin1Char(' '));
    return k;
}

QPixmap ImagenesMenuPedido::imagen(const QString &caption, int lado)
{
    const QString recurso = QStringLiteral(":/menupedido/%1.svg").arg(clave(caption));
    if (!QFile::exists(recurso)) {
        return {};
    }
    return ImagenesPrograma::dibujar(recurso, lado);
}
