#pragma once

#include <QList>
#include <QString>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QScrollArea;
class QWidget;

// How the pages of the general configuration are laid out, one recipe each: a page that scrolls
// when the window is shorter than its controls, a label above its box, switches in two columns.
class DisenoConfiguracion {
public:
    static QScrollArea *desplazable(QWidget *contenido);
    // Label above box, in the grid's cell (fila, columna).
    static void campo(QGridLayout *rejilla, int fila, int columna, const QString &etiqueta,
                      QWidget *caja);
    // The switches in two columns, in reading order, framed under the title.
    static QGroupBox *bloque(const QString &titulo, const QList<QCheckBox *> &casillas,
                             QWidget *padre);
};
