#include "EstiloCaja.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace EstiloCaja {

void prepararVentana(QWidget *ventana, const QString &nombre, const QString &titulo, bool blanco)
{
    ventana->setObjectName(nombre);
    ventana->setWindowTitle(titulo);
    ventana->setWindowFlags(ventana->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ventana->setWindowIcon(QApplication::windowIcon());
    if (blanco) {
        fondoBlanco(ventana);
    }
}

void fondoBlanco(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette blanco = w->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    w->setPalette(blanco);
}

QFont arial(double puntos, bool negrita)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

} // namespace EstiloCaja
