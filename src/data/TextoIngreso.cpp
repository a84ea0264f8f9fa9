#include "TextoIngreso.h"

#include "ClaveCifrada.h"
#include "clsConnAdmin.h"

bool TextoIngreso::seConfunden(const QString &a, const QString &b)
{
    return a.startsWith(b) || b.startsWith(a);
}

namespace {

// Whether the text "codigo + pin" and another user's text ("otroCodigo" followed by a PIN known
// only by its hash and length) are equal or one begins with the other. A PIN part that only one
// text covers in part cannot be compared with a hash: such a pair is taken as confusable.
bool confundible(const QString &propio, const QString &otroCodigo, const QString &guardada)
{
    // A user without a hashed password never logs in: it has no text to be taken for.
    const int largo = ClaveCifrada::largo(guardada);
    if (largo < 0) {
        return false;
    }
    const qsizetype total = otroCodigo.size() + largo;
    if (propio.size() <= otroCodigo.size()) {
        return otroCodigo.startsWith(propio);
    }
    if (!propio.startsWith(otroCodigo)) {
        return false;
    }
    if (propio.size() < total) {
        return true;
    }
    return ClaveCifrada::verificar(propio.mid(otroCodigo.size(), largo), guardada);
}

} // namespace

QString TextoIngreso::conflicto(int idEmpleado, const QString &pw, int idTercero)
{
    const QString propio = QString::number(idEmpleado) + pw;
    // Every row the login look-up can find: the placeholder is the only one it never finds.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdTercero, IdEmpleado, Pw FROM PW WHERE NOT Nombre = '*'"));
    if (!rs.ok()) {
        return QStringLiteral("No se pudieron leer los usuarios: %1").arg(rs.errorText());
    }
    for (; !rs.eof(); rs.MoveNext()) {
        if (rs.entero(QStringLiteral("IdTercero")) == idTercero) {
            continue;
        }
        if (confundible(propio, rs.texto(QStringLiteral("IdEmpleado")),
                        rs.texto(QStringLiteral("Pw")))) {
            return QStringLiteral("El código %1 seguido de esa clave coincide con el de otro "
                                  "usuario, o uno de los dos empieza como el otro, y al ingresar "
                                  "se tomaría a un usuario por el otro. Elija otra clave.")
                .arg(idEmpleado);
        }
    }
    return {};
}
