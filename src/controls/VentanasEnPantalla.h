#pragma once

#include <QObject>

class QApplication;
class QWidget;

// Every window of the program keeps to the screen it opens on: a window larger than the screen's
// free area is made as large as that area, and one that would stand past an edge is moved in, so
// the buttons at its foot stay in sight on the smallest station screen (1024 x 768). The title
// bar and borders the window manager adds are counted. A window whose layout needs more room than
// the screen has is left as it is: its layout must scroll. A window shown without a size of its
// own takes what its layout asks for, within the screen, rather than Qt's two thirds of it.
class VentanasEnPantalla : public QObject {
    Q_OBJECT
public:
    // A title bar's height, counted before the window manager has decorated a window.
    static constexpr int kBarraTitulo = 32;
    // A border's width at the window's foot and sides, counted likewise.
    static constexpr int kBorde = 8;

    explicit VentanasEnPantalla(QObject *parent = nullptr);

    // Watches every window the application shows from now on.
    static void instalar(QApplication &aplicacion);
    // Fits one window into its screen's free area now.
    static void ajustar(QWidget *ventana);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
