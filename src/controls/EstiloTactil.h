#pragma once

#include <QProxyStyle>

class QApplication;

// The look of every window for fingers: whatever a finger must hit is at least kMinimo pixels
// high, the least a finger hits reliably. Scroll bars are kMinimo wide, the rows of drop-down
// lists, menus and tabs kMinimo high, check boxes and radio buttons kMinimo high with an indicator
// of kIndicador; spin box arrows, the arrow of a date's calendar, the calendar's days and the file
// chooser's buttons kMinimo square; the rest is the platform's style. Forms keep their own style
// sheets: Qt draws those over this style.
class EstiloTactil : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int kMinimo = 44;
    static constexpr int kIndicador = 28;

    explicit EstiloTactil(QStyle *base = nullptr);

    // Makes it the style of the application, over the platform's own, and keeps every window
    // within its screen (VentanasEnPantalla); every window made after it takes both.
    static void instalar(QApplication &aplicacion);

    int pixelMetric(PixelMetric metrica, const QStyleOption *opcion = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType tipo, const QStyleOption *opcion, const QSize &tamano,
                           const QWidget *widget) const override;
    int styleHint(StyleHint pista, const QStyleOption *opcion = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *retorno = nullptr) const override;
    // The arrows of a spin box (a time, a number) side by side, each a finger square; the arrow
    // that opens a date's calendar a finger wide.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *opcion,
                         SubControl parte, const QWidget *widget = nullptr) const override;
    // Qt's own windows, the calendar of a date box and the file chooser: their buttons and the
    // calendar's days made finger-sized as they are first shown.
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
};
