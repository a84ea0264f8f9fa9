/*
 * Decodes the bytes of a binary field into a pixmap and touches the label only once decoding has
 * succeeded.
 */
#include "RstADOPantalla.h"

#include <QLabel>
#include <QPixmap>
#include <QVariant>

namespace RstADO {

bool CargarImagenCampo(const QVariant &campo, QLabel *cuadro)
{
    if (!cuadro || campo.isNull()) {
        return false;
    }
    QPixmap imagen;
    if (!imagen.loadFromData(campo.toByteArray())) {
        return false;
    }
    cuadro->setPixmap(imagen);
    return true;
}

} // namespace RstADO
