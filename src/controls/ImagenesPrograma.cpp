/*
 * Turns the program's SVG resources into square pixmaps of the side asked for. Every picture goes
 * through dibujar, which draws it once and then answers from a cache shared by all callers. The
 * icon gathers several sizes, so that Qt can choose the nearest.
 */
#include "ImagenesPrograma.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

QPixmap ImagenesPrograma::dibujar(const QString &recurso, int lado)
{
    static QHash<QString, QPixmap> hechas;
    const QString clave = recurso + QLatin1Char('@') + QString::number(lado);
    if (const auto it = hechas.constFind(clave); it != hechas.constEnd()) {
        return *it;
    }
    QSvgRenderer svg(recurso);
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    // A resource that cannot be read leaves the pixmap transparent, and that blank is cached too.
    if (svg.isValid()) {
        QPainter pintor(&p);
        pintor.setRenderHint(QPainter::Antialiasing);
        svg.render(&pintor);
    }
    hechas.insert(clave, p);
    return p;
}

QIcon ImagenesPrograma::icono()
{
    QIcon i;
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256}) {
        i.addPixmap(dibujar(QStringLiteral(":/imagenes/icono.svg"), lado));
    }
    return i;
}

QPixmap ImagenesPrograma::editar(int lado)
{
    return dibujar(QStringLiteral(":/imagenes/editar.svg"), lado);
}

QPixmap ImagenesPrograma::eliminar(int lado)
{
    return dibujar(QStringLiteral(":/imagenes/eliminar.svg"), lado);
}

QPixmap ImagenesPrograma::imgList(int indice, int lado)
{
    // Pictures count from 1; an index out of range gives a null pixmap.
    if (indice < 1 || indice > kCantidadLista) {
        return {};
    }
    // The number takes two digits: 3 gives lista_03.svg.
    return dibujar(QStringLiteral(":/imagenes/lista_%1.svg").arg(indice, 2, 10, QLatin1Char('0')),
                   lado);
}

QList<QPixmap> ImagenesPrograma::lista(int lado)
{
    QList<QPixmap> l;
    for (int i = 1; i <= kCantidadLista; ++i) {
        l << imgList(i, lado);
    }
    return l;
}
