/*
 * Reads the classification chart PUAB, either to find the class an item code belongs to or to list
 * classes by the length of their codes. Each call runs its own query and nothing is kept between
 * calls. The lookup compares codes as numbers, while the two lists compare them as text.
 */
#include "DAO_PUCAB.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/TextoLike.h"
#include "data/clsConnAdmin.h"

#include <QRegularExpression>

QString DAO_PUCAB::getCodigoPadre(const QString &codigo)
{
    const QString prefijo = codigo.trimmed().left(cfg().cfgDigitosPrefijoInv);
    static const QRegularExpression soloDigitos(QStringLiteral("^[0-9]+$"));
    // An empty prefix fails this test as well, so a blank code gets "" without a query.
    if (!soloDigitos.match(prefijo).hasMatch()) {
        return {};
    }
    // Classes are compared as numbers: leading zeros on either side do not count.
    QString numero = prefijo;
    // The last digit is always kept: "0101" becomes "101" and "000" becomes "0", just as the CASE
    // below turns a code of zeros into '0'. Both sides must be reduced in the same way or equal
    // classes would not meet.
    while (numero.size() > 1 && numero.startsWith(QLatin1Char('0'))) {
        numero.remove(0, 1);
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT Codigo, Nombre FROM PUAB "
            "WHERE CASE WHEN LTRIM(Codigo, '0') = '' THEN '0' ELSE LTRIM(Codigo, '0') END"
            " = ? ORDER BY Codigo"),
        {numero});
    if (rs.eof()) {
        return {};
    }
    // When two codes form the same number, such as "01" and "1", the first in code order is given.
    return rs.texto(QStringLiteral("Codigo")) + QStringLiteral(" | ") +
           rs.texto(QStringLiteral("Nombre"));
}

QList<RegistroClase> DAO_PUCAB::ListaCodigosNivel(qint16 nivel)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Codigo, Nombre FROM PUAB WHERE LENGTH(Codigo) = ? ORDER BY Codigo"),
        {int(nivel)});
    QList<RegistroClase> clases;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        clases.append({rs.texto(QStringLiteral("Codigo")), rs.texto(QStringLiteral("Nombre"))});
    }
    if (clases.isEmpty()) {
        clases.append(RegistroClase());
    }
    return clases;
}

// Unlike ListaCodigosNivel, this returns an empty list when nothing matches. The prefix passes
// through TextoLike::literal before the only intended wildcard is added.
QList<RegistroClase> DAO_PUCAB::ListaHijos(const QString &prefijo, qint16 largo)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Codigo, Nombre FROM PUAB WHERE TRIM(Codigo) <> '0' AND "
                       "LENGTH(TRIM(Codigo)) = ? AND TRIM(Codigo) LIKE ? ORDER BY Codigo"),
        {int(largo), TextoLike::literal(prefijo) + QLatin1Char('%')});
    QList<RegistroClase> clases;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        clases.append(
            {rs.texto(QStringLiteral("Codigo")).trimmed(), rs.texto(QStringLiteral("Nombre"))});
    }
    return clases;
}
