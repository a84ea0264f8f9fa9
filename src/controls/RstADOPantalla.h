#pragma once

class QLabel;
class QVariant;

// The part of the recordset helpers (data/RstADO.h) that needs a screen.
namespace RstADO {

// Shows the picture held in a binary field (rs.Fields("Imagen")) in a picture box. False, with
// the box unchanged, when the field holds no picture.
bool CargarImagenCampo(const QVariant &campo, QLabel *cuadro);

} // namespace RstADO
