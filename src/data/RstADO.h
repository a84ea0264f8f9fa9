#pragma once

#include <QString>
#include <QVariant>

class QImage;
class Recordset;

// Helpers over recordsets: the empty-result test, the safe close, and the moving of pictures and
// files between binary columns (the "Imagen" columns) and the program (the picture box that shows
// a field is the screens' own: controls/RstADOPantalla.h). Recordsets are read whole
// into memory, so a binary value moves in one piece, with no temporary file on disk.
namespace RstADO {

// True when the recordset has no current row: an empty or failed result, a closed one, or a
// cursor moved past either end.
bool RecordsetVacio(const Recordset &rs);
// Closes the recordset and leaves the variable an empty, closed recordset. Never fails.
void CerrarRecordset(Recordset &rs);
// Puts a picture, saved as PNG, into a binary field of the current row of a writable recordset;
// the caller then calls Update. False, and the field unchanged, for a null picture.
bool GuardarImagenCampo(Recordset &rs, const QString &campo, const QImage &imagen);
// Writes the bytes of a file into the field of the first row that a SELECT statement returns
// (the statement is the program's own; the values it looks for are bound from parametros). An
// empty path writes nothing and is true. False when the statement fails or returns no row, the
// file cannot be read, or the update fails.
bool GuardarArchivoCampo(const QString &sql, const QString &campo, const QString &ruta,
                         const QVariantList &parametros = {});
// Reads the picture held in a binary field into imagen. False, with imagen unchanged, when the
// field is Null or holds no picture.
bool LeerImagenCampo(const QVariant &campo, QImage &imagen);

} // namespace RstADO
