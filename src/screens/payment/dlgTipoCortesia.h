#pragma once

#include "dlgCortesiaNombres.h"

// "Cortesias": the courtesy concept picker of an earlier payment screen, a smaller twin of
// "Conceptos de Cortesia" in yellow that answers cortesiaSeleccionada. No road of the program
// opens it.
class dlgTipoCortesia : public dlgCortesiaNombres {
    Q_OBJECT
public:
    explicit dlgTipoCortesia(QWidget *parent = nullptr);

    // The concept pressed; "" until one is.
    QString &cortesiaSeleccionada = Cortesia;
};
