/*
 * Builds the shared layout pieces of the configuration pages; the widgets come from the caller,
 * and these static functions only wrap or place them.
 */
#include "DisenoConfiguracion.h"

#include "screens/printing/ControlesAjustes.h"

#include "controls/AreaDesplazable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QScrollArea *DisenoConfiguracion::desplazable(QWidget *contenido)
{
    return new AreaDesplazable(contenido);
}

void DisenoConfiguracion::campo(QGridLayout *rejilla, int fila, int columna,
                                const QString &etiqueta, QWidget *caja)
{
    auto *celda = new QVBoxLayout;
    celda->setSpacing(2);
    // The label takes the box's own parent, so both belong to the same page.
    celda->addWidget(ControlesAjustes::etiqueta(etiqueta, caja->parentWidget()));
    celda->addWidget(caja);
    rejilla->addLayout(celda, fila, columna);
}

QGroupBox *DisenoConfiguracion::bloque(const QString &titulo, const QList<QCheckBox *> &casillas,
                                       QWidget *padre)
{
    auto *marco = ControlesAjustes::marco(titulo, padre);
    auto *rejilla = new QGridLayout(marco);
    rejilla->setVerticalSpacing(0);
    // Rounding up makes the left column the longer one: 5 switches give 3 rows, and index 3 lands
    // at row 0, column 1. An empty list gives 0 rows, but the loop that divides by it never runs.
    const int filas = int(casillas.size() + 1) / 2;
    for (int i = 0; i < casillas.size(); ++i) {
        rejilla->addWidget(casillas.at(i), i % filas, i / filas);
    }
    return marco;
}
