/*
 * Wraps the platform's style and enlarges the parts a finger has to hit, leaving the rest to it.
 * sizeFromContents() and subControlRect() work as a pair: the first widens spin and date boxes by
 * the room their larger arrows need, the second places those arrows, so a change to one usually
 * needs the other. polish() covers widgets through minimum sizes instead. instalar() puts the
 * style on the whole application and installs VentanasEnPantalla with it.
 */
#include "EstiloTactil.h"

#include "VentanasEnPantalla.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>

EstiloTactil::EstiloTactil(QStyle *base) : QProxyStyle(base) {}

void EstiloTactil::instalar(QApplication &aplicacion)
{
    // The application takes the style over; the platform's style stays under it.
    QApplication::setStyle(new EstiloTactil);
    VentanasEnPantalla::instalar(aplicacion);
}

int EstiloTactil::pixelMetric(PixelMetric metrica, const QStyleOption *opcion,
                              const QWidget *widget) const
{
    switch (metrica) {
    case PM_ScrollBarExtent:
    // The slider's shortest length equals the bar's thickness, so even in a very long list the
    // handle stays a finger square.
    case PM_ScrollBarSliderMin:
        return kMinimo;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return kIndicador;
    default:
        return QProxyStyle::pixelMetric(metrica, opcion, widget);
    }
}

// Starts from the platform's size and only ever grows it, so content that already needs more room
// keeps it.
QSize EstiloTactil::sizeFromContents(ContentsType tipo, const QStyleOption *opcion,
                                     const QSize &tamano, const QWidget *widget) const
{
    QSize s = QProxyStyle::sizeFromContents(tipo, opcion, tamano, widget);
    switch (tipo) {
    case CT_MenuItem:
        // A separator between menu entries is no target.
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(opcion);
            item && item->menuItemType == QStyleOptionMenuItem::Separator) {
            break;
        }
        s.setHeight(std::max(s.height(), kMinimo));
        break;
    case CT_CheckBox:
    case CT_RadioButton:
        s.setHeight(std::max(s.height(), kMinimo));
        break;
    case CT_TabBarTab:
        // A tab is pressed across its bar: a bar on a side of its pages grows in width.
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(opcion);
            tab &&
            (tab->shape == QTabBar::RoundedWest || tab->shape == QTabBar::RoundedEast ||
             tab->shape == QTabBar::TriangularWest || tab->shape == QTabBar::TriangularEast)) {
            s.setWidth(std::max(s.width(), kMinimo));
        } else {
            s.setHeight(std::max(s.height(), kMinimo));
        }
        break;
    case CT_ComboBox:
        s.setHeight(std::max(s.height(), kMinimo));
        // A date's calendar opens from its arrow alone, which takes a finger's width: the box
        // grows by what the platform's arrow lacks of it.
        if (const auto *combo = qobject_cast<const QDateTimeEdit *>(widget) != nullptr
                                    ? qstyleoption_cast<const QStyleOptionComboBox *>(opcion)
                                    : nullptr) {
            // The arrow is measured on a copy of the option that has the new size, because the
            // caller's option may hold another rectangle. The call names QProxyStyle to get the
            // platform's arrow: this class's own override would return the enlarged one and spoil
            // the difference. A platform arrow of 20 pixels makes the box grow by kMinimo - 20.
            QStyleOptionComboBox medida = *combo;
            medida.rect = QRect(QPoint(), s);
            const int flecha =
                QProxyStyle::subControlRect(CC_ComboBox, &medida, SC_ComboBoxArrow, widget).width();
            s.setWidth(s.width() + std::max(0, kMinimo - flecha));
        }
        break;
    case CT_SpinBox:
        // Two arrows side by side, a finger square each, where the platform stacks two narrow
        // ones: the box grows by the difference.
        s.setHeight(std::max(s.height(), kMinimo));
        if (const auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(opcion)) {
            QStyleOptionSpinBox medida = *spin;
            medida.rect = QRect(QPoint(), s);
            // The platform's stacked arrows share one width, so measuring the upper one is enough;
            // the box must make room for two of kMinimo side by side.
            const int flechas =
                QProxyStyle::subControlRect(CC_SpinBox, &medida, SC_SpinBoxUp, widget).width();
            s.setWidth(s.width() + std::max(0, 2 * kMinimo - flechas));
        }
        break;
    default:
        break;
    }
    return s;
}

int EstiloTactil::styleHint(StyleHint pista, const QStyleOption *opcion, const QWidget *widget,
                            QStyleHintReturn *retorno) const
{
    // A drop-down list opens as a menu, whose rows take the menu's height above.
    if (pista == SH_ComboBox_Popup) {
        return 1;
    }
    return QProxyStyle::styleHint(pista, opcion, widget, retorno);
}

// Rectangles are worked out for left-to-right and mirrored by visualRect() for the other
// direction. Parts not placed here, and calls without an option, go to the platform's style.
QRect EstiloTactil::subControlRect(ComplexControl control, const QStyleOptionComplex *opcion,
                                   SubControl parte, const QWidget *widget) const
{
    const QRect r = opcion ? opcion->rect : QRect();
    if (control == CC_SpinBox && opcion) {
        // In a narrow box the arrows shrink to a third of the width each, so the text keeps the
        // last third: a box 90 wide gives them at most 30 apiece.
        const int lado = std::min(kMinimo, r.width() / 3);
        switch (parte) {
        case SC_SpinBoxDown:
            // right() is the last pixel inside the rectangle, hence the + 1. In a box from 0 to
            // 299 with lado 40, "down" starts at 220 and "up" at 260, and the text field ends at
            // 217.
            return visualRect(opcion->direction, r,
                              QRect(r.right() - 2 * lado + 1, r.top(), lado, r.height()));
        case SC_SpinBoxUp:
            return visualRect(opcion->direction, r,
                              QRect(r.right() - lado + 1, r.top(), lado, r.height()));
        case SC_SpinBoxEditField: {
            const int margen = 2;
            return visualRect(opcion->direction, r,
                              QRect(r.left() + margen, r.top() + margen,
                                    r.width() - 2 * lado - 2 * margen, r.height() - 2 * margen));
        }
        default:
            break;
        }
    }
    // Only date boxes get the wide arrow, matching the width added in sizeFromContents(); other
    // combo boxes keep the platform's layout.
    if (control == CC_ComboBox && opcion && qobject_cast<const QDateTimeEdit *>(widget)) {
        const int lado = std::min(kMinimo, r.width() / 3);
        switch (parte) {
        case SC_ComboBoxArrow:
            return visualRect(opcion->direction, r,
                              QRect(r.right() - lado + 1, r.top(), lado, r.height()));
        case SC_ComboBoxEditField: {
            const int margen = 3;
            return visualRect(opcion->direction, r,
                              QRect(r.left() + margen, r.top() + margen,
                                    r.width() - lado - 2 * margen, r.height() - 2 * margen));
        }
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, opcion, parte, widget);
}

void EstiloTactil::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (auto *calendario = qobject_cast<QCalendarWidget *>(widget)) {
        // Seven days and the week's number across, the day names and six weeks down, under the
        // month's bar: every day a finger square.
        calendario->setMinimumSize(8 * kMinimo, 8 * kMinimo);
        return;
    }
    if (qobject_cast<QAbstractSpinBox *>(widget)) {
        // Raises the minimum without lowering one that is already larger.
        widget->setMinimumHeight(std::max(widget->minimumHeight(), kMinimo));
        return;
    }
    if (!qobject_cast<QAbstractButton *>(widget)) {
        return;
    }
    // Buttons are enlarged only inside a calendar or a file dialog, at any depth, so the search
    // climbs through the parents. A button with neither above it keeps its own minimum size.
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<QCalendarWidget *>(w) || qobject_cast<QFileDialog *>(w)) {
            widget->setMinimumSize(std::max(widget->minimumWidth(), kMinimo),
                                   std::max(widget->minimumHeight(), kMinimo));
            return;
        }
    }
}
