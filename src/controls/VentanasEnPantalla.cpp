#include "VentanasEnPantalla.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

VentanasEnPantalla::VentanasEnPantalla(QObject *parent) : QObject(parent) {}

void VentanasEnPantalla::instalar(QApplication &aplicacion)
{
    aplicacion.installEventFilter(new VentanasEnPantalla(&aplicacion));
}

void VentanasEnPantalla::ajustar(QWidget *ventana)
{
    if (ventana->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return;
    }
    const QScreen *pantalla =
        ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla) {
        return;
    }
    const QRect libre = pantalla->availableGeometry();
    const QRect interior = ventana->geometry();
    const QRect marco = ventana->frameGeometry();
    QMargins bordes(interior.left() - marco.left(), interior.top() - marco.top(),
                    marco.right() - interior.right(), marco.bottom() - interior.bottom());
    // Before the window manager has decorated the window its title bar and borders are not
    // known yet: a frame's foot and sides are counted too, or the window's lower edge ends past
    // the screen by the width of the window manager's border.
    bordes.setTop(std::max(bordes.top(), kBarraTitulo));
    bordes.setLeft(std::max(bordes.left(), kBorde));
    bordes.setRight(std::max(bordes.right(), kBorde));
    bordes.setBottom(std::max(bordes.bottom(), kBorde));
    const QSize cabe(libre.width() - bordes.left() - bordes.right(),
                     libre.height() - bordes.top() - bordes.bottom());
    QSize deseado = interior.size();
    // A window nobody gave a size was sized by Qt to at most two thirds of the screen, which
    // cuts a form the screen could show whole: it takes the size its layout asks for.
    if (!ventana->testAttribute(Qt::WA_Resized)) {
        deseado = deseado.expandedTo(ventana->sizeHint());
    }
    const QSize tamano = deseado.boundedTo(cabe).expandedTo(ventana->minimumSize());
    if (tamano != interior.size()) {
        ventana->resize(tamano);
    }
    // A window the window manager will place is left to it; one placed by the program is moved
    // in from any edge it passes.
    if (!ventana->testAttribute(Qt::WA_Moved)) {
        return;
    }
    const QSize total = tamano.grownBy(bordes);
    const int x = std::clamp(marco.left(), libre.left(),
                             std::max(libre.left(), libre.right() + 1 - total.width()));
    const int y = std::clamp(marco.top(), libre.top(),
                             std::max(libre.top(), libre.bottom() + 1 - total.height()));
    if (QPoint(x, y) != marco.topLeft()) {
        ventana->move(x, y);
    }
}

bool VentanasEnPantalla::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *ventana = static_cast<QWidget *>(watched);
        const Qt::WindowType tipo = ventana->windowType();
        if (ventana->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog)) {
            ajustar(ventana);
        }
    }
    return QObject::eventFilter(watched, event);
}
