#pragma once

#include "controls/EstiloTactil.h"
#include "controls/VentanasEnPantalla.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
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
// A target inside a scroll area is measured by what scrolling can show of it, not by what the
// area happens to show at the moment.
namespace medida {

inline QString rectangulo(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether v is the viewport of a scroll area that can scroll: an area that never scrolls shows
// what it shows.
inline bool vistaQueDesplaza(const QWidget *v)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(v ? v->parentWidget() : nullptr);
    return area && area->viewport() == v &&
           (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
            area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
}

// Whether w lies in what a scroll area of the window scrolls.
inline bool dentroDeDesplazamiento(const QWidget *w, const QWidget *ventana)
{
    for (const QWidget *a = w; a && a != ventana; a = a->parentWidget()) {
        if (vistaQueDesplaza(a->parentWidget())) {
            return true;
        }
    }
    return false;
}

// What of a target inside a scroll area can be brought into view, in its own coordinates: the
// target cut by its parents up to the scrolled content, which the viewport only shows a part of
// at a time.
inline QRect alAlcanceDelDesplazamiento(const QWidget *w)
{
    QRect r = w->rect();
    for (const QWidget *a = w; a->parentWidget() && !vistaQueDesplaza(a->parentWidget());) {
        a = a->parentWidget();
        r &= QRect(w->mapFrom(a, QPoint(0, 0)), a->size());
    }
    return r;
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
    // A scrolled target's place in the window is wherever the scrolling left it: only its size
    // counts, and the scroll area itself is what must lie inside the window.
    const auto medirDesplazable = [&](QWidget *w, const QString &texto, const QRect &parte) {
        if (parte.width() < minimo || parte.height() < minimo) {
            r << QStringLiteral("%1 \"%2\" mide %3x%4")
                     .arg(w->objectName(), texto)
                     .arg(parte.width())
                     .arg(parte.height());
        }
    };
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        const bool desplazable = dentroDeDesplazamiento(w, ventana);
        if (!w->isVisible() || (!desplazable && w->visibleRegion().isEmpty())) {
            continue;
        }
        // What a finger can touch of a target is the part of it that shows: a target cut by
        // its parent or covered by a sibling is measured by that part.
        const QRect muestra =
            desplazable ? alAlcanceDelDesplazamiento(w) : w->visibleRegion().boundingRect();
        if (desplazable && muestra.isEmpty()) {
            continue;
        }
        if (auto *pestanas = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < pestanas->count(); ++i) {
                const QRect tab = pestanas->tabRect(i).intersected(muestra);
                if (desplazable) {
                    medirDesplazable(w, pestanas->tabText(i), tab);
                } else {
                    revisar(w, pestanas->tabText(i),
                            QRect(w->mapTo(ventana, tab.topLeft()), tab.size()));
                }
            }
            continue;
        }
        const bool objetivo = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                              qobject_cast<QAbstractSpinBox *>(w);
        if (objetivo && !w->objectName().startsWith(QStringLiteral("qt_"))) {
            const auto *b = qobject_cast<QAbstractButton *>(w);
            const QString texto = b ? b->text() : QString();
            if (desplazable) {
                medirDesplazable(w, texto, muestra);
            } else {
                revisar(w, texto, QRect(w->mapTo(ventana, muestra.topLeft()), muestra.size()));
            }
        }
    }
    return r;
}

} // namespace medida
