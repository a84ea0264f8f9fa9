/*
 * Forwards each call to the progress bar without testing the pointer, so the bar has to exist for
 * as long as this object is used.
 */
#include "BarraAvance.h"

#include <QProgressBar>

void BarraAvance::setRango(int minimo, int maximo)
{
    m_barra->setRange(minimo, maximo);
}

void BarraAvance::setValor(int valor)
{
    m_barra->setValue(valor);
}

int BarraAvance::minimo() const
{
    return m_barra->minimum();
}

int BarraAvance::maximo() const
{
    return m_barra->maximum();
}

int BarraAvance::valor() const
{
    return m_barra->value();
}
