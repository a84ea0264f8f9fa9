/*
 * Looks up a column by header text, cleaning the name and each header alike before comparing; of
 * several equal headers the first wins.
 */
#include "EncabezadoGrilla.h"

namespace EncabezadoGrilla {

int ColumnaPorNombre(QString &nombre, const QStringList &encabezados)
{
    nombre.remove(u'\r');
    nombre.remove(u'\n');
    const QString buscado = nombre.trimmed().toUpper();
    for (int i = 0; i < encabezados.size(); ++i) {
        QString h = encabezados.at(i);
        h.remove(u'\r');
        h.remove(u'\n');
        if (h.trimmed().toUpper() == buscado) {
            return i;
        }
    }
    return -1;
}

} // namespace EncabezadoGrilla
