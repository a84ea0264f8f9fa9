/*
 * Helpers for closing recordsets and for storing and reading binary fields. Storing an image only
 * sets the field, leaving Update() to the caller, whereas storing a file runs the whole cycle from
 * query to close.
 */
#include "RstADO.h"

#include "Recordset.h"
#include "clsConnAdmin.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace RstADO {

bool RecordsetVacio(const Recordset &rs)
{
    return rs.eof() || rs.bof();
}

void CerrarRecordset(Recordset &rs)
{
    rs.Close();
    // Copies share one result, so Close() reaches them too; this assignment detaches only the
    // caller's variable.
    rs = Recordset();
}

bool GuardarImagenCampo(Recordset &rs, const QString &campo, const QImage &imagen)
{
    if (imagen.isNull()) {
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!imagen.save(&buffer, "PNG") || bytes.isEmpty()) {
        return false;
    }
    return rs.setField(campo, bytes);
}

bool GuardarArchivoCampo(const QString &sql, const QString &campo, const QString &ruta,
                         const QVariantList &parametros)
{
    Recordset rs = ConexionBD().QueryUpdate(sql, parametros);
    if (!rs.ok()) {
        return false;
    }
    // No path means nothing to store: the row is left as it is and the call succeeds.
    if (ruta.isEmpty()) {
        CerrarRecordset(rs);
        return true;
    }
    bool hecho = false;
    QFile archivo(ruta);
    if (!RecordsetVacio(rs) && archivo.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = archivo.readAll();
        // readAll() returns whatever it got before a read error, so the error is tested before a
        // partial file can be stored.
        hecho = archivo.error() == QFileDevice::NoError && rs.setField(campo, bytes) && rs.Update();
    }
    CerrarRecordset(rs);
    return hecho;
}

bool LeerImagenCampo(const QVariant &campo, QImage &imagen)
{
    if (campo.isNull()) {
        return false;
    }
    // Decoded into a local image so that the caller's keeps its content when the bytes are no
    // image.
    QImage leida;
    if (!leida.loadFromData(campo.toByteArray())) {
        return false;
    }
    imagen = leida;
    return true;
}

} // namespace RstADO
