#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

// The widget recipes the order screen's views share, so that every button is finger-sized and
// every grid reads the same.
class ControlesPedido {
public:
    // The smallest height of anything a finger presses, in pixels.
    static constexpr int kAltoTactil = 48;

    // Pixels of a length in twips (15 to a pixel).
    static int px(double twips);
    static QPushButton *boton(const QString &nombre, const QString &texto, QWidget *padre);
    static QLabel *etiqueta(const QString &nombre, const QString &texto, QWidget *padre);
    // A read-only grid with a header row of those titles, whole rows selected, rows tall enough
    // for a finger.
    static QTableWidget *grilla(const QString &nombre, const QStringList &titulos, QWidget *padre);
};
