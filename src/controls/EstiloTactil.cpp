#include "EstiloTactil.h"

#include "VentanasEnPantalla.h"

#include <QApplication>
#include <QStyleOption>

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
    case CT_ComboBox:
        s.setHeight(std::max(s.height(), kMinimo));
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
