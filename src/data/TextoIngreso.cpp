#include "TextoIngreso.h"

#include "clsConnAdmin.h"

bool TextoIngreso::seConfunden(const QString &a, const QString &b)
{
    return a.startsWith(b) || b.startsWith(a);
}

QString TextoIngreso::conflicto(int idEmpleado, const QString &pw, int idTercero)
{
    const QString propio = QString::number(idEmpleado) + pw;
    // Every row the login look-up can find: the placeholder is the only one it never finds.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT IdTercero, IdEmpleado, Pw FROM PW WHERE NOT Nombre = '*'"));
    if (!rs.ok())
        return QStringLiteral("No se pudieron leer los usuarios: %1").arg(rs.errorText());
    for (; !rs.eof(); rs.MoveNext()) {
        if (rs.entero(QStringLiteral("IdTercero")) == idTercero)
            continue;
        const QString otro =
            rs.texto(QStringLiteral("IdEmpleado")) + rs.texto(QStringLiteral("Pw"));
        if (seConfunden(propio, otro))
            return QStringLiteral("El código %1 seguido de esa clave coincide con el de otro "
                                  "usuario, o uno de los dos empieza como el otro, y al ingresar "
                                  "se tomaría a un usuario por el otro. Elija otra clave.")
                .arg(idEmpleado);
    }
    return {};
}
