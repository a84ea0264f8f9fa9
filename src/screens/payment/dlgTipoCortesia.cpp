/*
 * Hands its window name, title, size and two colours to dlgCortesiaNombres.
 */
#include "dlgTipoCortesia.h"

dlgTipoCortesia::dlgTipoCortesia(QWidget *parent)
    : dlgCortesiaNombres(QStringLiteral("dlgTipoCortesia"), QStringLiteral("Cortesias"),
                         QSize(400, 215), 0xC0FFFFu, 0x00FFFFu, parent)
{
}
