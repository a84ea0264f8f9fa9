#pragma once

#include "data/Avance.h"

class QProgressBar;

// The progress of a long operation of the logic shown on a progress bar of a screen. The bar
// holds the figures: what the screen sets on it directly is what the operation reads.
class BarraAvance final : public Avance {
public:
    explicit BarraAvance(QProgressBar *barra) : m_barra(barra) {}

    void setRango(int minimo, int maximo) override;
    void setValor(int valor) override;
    [[nodiscard]] int minimo() const override;
    [[nodiscard]] int maximo() const override;
    [[nodiscard]] int valor() const override;

private:
    QProgressBar *m_barra;
};
