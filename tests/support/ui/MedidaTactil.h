#pragma once

#include "controls/EstiloTactil.h"
#include "controls/VentanasEnPantalla.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <algorithm>

// What of a window would fail the operator on the smallest station screen, 1024 x 768, one
// text each: a window whose frame (with the title bar the window manager adds, counted where the
// platform draws none, unless the window is maximized) does not fit the screen, and every target on
// view that a finger cannot reach or cannot hit, being past the window's edge or, in the part of it
// that shows, narrower or lower than EstiloTactil's least. Targets are buttons, tabs, drop-down
// lists and spin or date boxes; Qt's own inner buttons ("qt_…") are the style's business.
namespace medida {

inline QString rectangulo(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QStringList faltas(QWidget *ventana)
{
    constexpr int minimo = EstiloTactil::kMinimo;
    QStringList r;
    // Measured on another screen, a window is sized and placed for that screen instead.
    if (const QScreen *pantalla = ventana->screen();
        !pantalla || pantalla->geometry() != QRect(0, 0, 1024, 768)) {
        r << QStringLiteral("la pantalla no es de 1024x768");
    }
    const QRect interior = ventana->geometry();
    const QRect marco = ventana->frameGeometry();
    // The window manager fits a maximized window's frame into the screen itself.
    const bool ajustada = ventana->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const int barra =
        ajustada ? interior.top() - marco.top()
                 : std::max(interior.top() - marco.top(), VentanasEnPantalla::kBarraTitulo);
    const QSize total(marco.width(),
                      interior.height() + barra + marco.bottom() - interior.bottom());
    if (total.width() > 1024 || total.height() > 768) {
        r << QStringLiteral("la ventana %1 mide %2x%3 con su marco")
                 .arg(ventana->objectName())
                 .arg(total.width())
                 .arg(total.height());
    }
    const QRect dentro = ventana->rect();
    const auto revisar = [&](QWidget *w, const QString &texto, const QRect &lugar) {
        if (!dentro.contains(lugar)) {
            r << QStringLiteral("%1 \"%2\" sale de la ventana en %3")
                     .arg(w->objectName(), texto, rectangulo(lugar));
        } else if (lugar.width() < minimo || lugar.height() < minimo) {
            r << QStringLiteral("%1 \"%2\" mide %3x%4")
                     .arg(w->objectName(), texto)
                     .arg(lugar.width())
                     .arg(lugar.height());
        }
    };
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->visibleRegion().isEmpty()) {
            continue;
        }
        // What a finger can touch of a target is the part of it that shows: a target cut by
        // its parent or covered by a sibling is measured by that part.
        const QRect muestra = w->visibleRegion().boundingRect();
        if (auto *pestanas = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < pestanas->count(); ++i) {
                const QRect tab = pestanas->tabRect(i).intersected(muestra);
                revisar(w, pestanas->tabText(i),
                        QRect(w->mapTo(ventana, tab.topLeft()), tab.size()));
            }
            continue;
        }
        const bool objetivo = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                              qobject_cast<QAbstractSpinBox *>(w);
        if (objetivo && !w->objectName().startsWith(QStringLiteral("qt_"))) {
            const auto *b = qobject_cast<QAbstractButton *>(w);
            revisar(w, b ? b->text() : QString(),
                    QRect(w->mapTo(ventana, muestra.topLeft()), muestra.size()));
        }
    }
    return r;
}

} // namespace medida
