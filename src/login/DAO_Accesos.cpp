/*
 * Keeps which functions each access profile may use, all through the shared connection. ACCESOS
 * holds the profile names, FUNCIONES the functions with their entity and their Activa mark, and a
 * row in [Acceso-Funcion] grants one function to one profile. In the reading methods a failed
 * query looks like an empty answer: an empty list or false.
 */
#include "DAO_Accesos.h"

#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QHash>

// The name is stored in capitals ("cajero" becomes "CAJERO"), while the other methods use the name
// just as it is passed to them.
void DAO_Accesos::crearAcceso(const QString &acceso)
{
    ConexionBD().comando(QStringLiteral("INSERT INTO ACCESOS (acceso) VALUES (?)"),
                         {acceso.toUpper()});
}

// Replaces all the grants of a profile. Every element of the list becomes a grant, whatever its
// Habilitado says, so the caller passes only the functions to be granted; an empty list leaves the
// profile with none. The deletion goes by the parameter and the insertion by f.acceso, so both
// must name the same profile.
bool DAO_Accesos::registrar(const QList<clsFuncion> &lista, const QString &acceso)
{
    // Half a profile must never be left behind: the old rows go and the new ones come together.
    Transaccion t(ConexionBD());
    ConexionBD().comando(QStringLiteral("DELETE FROM [Acceso-Funcion] WHERE ACCESO = ?"), {acceso});
    for (const clsFuncion &f : lista) {
        ConexionBD().comando(
            QStringLiteral("INSERT INTO [Acceso-Funcion] (ACCESO, IDFUNCION) VALUES (?, ?)"),
            {f.acceso, f.id});
    }
    return t.commit();
}

// Gives every active function, not only the granted ones, with Habilitado telling them apart. With
// functions 3 and 7 active and a grant for 7 alone, 3 comes with false and 7 with true. An empty
// profile name gives the same list with nothing enabled. EXISTS keeps one row per function even if
// a grant were stored twice, which a join would repeat.
QList<clsFuncion> DAO_Accesos::getListaFunciones(const QString &acceso)
{
    Recordset rs;
    if (acceso.isEmpty()) {
        rs = ConexionBD().Query(QStringLiteral(
            "SELECT ID, FUNCION, ENTIDAD, 0 AS Habilitado FROM FUNCIONES WHERE Activa = TRUE "
            "ORDER BY ENTIDAD, FUNCION"));
    } else {
        rs = ConexionBD().Query(
            QStringLiteral(
                "SELECT F.ID, F.FUNCION, F.ENTIDAD, CASE WHEN EXISTS (SELECT A.IDFUNCION FROM "
                "[Acceso-Funcion] A WHERE A.IDFUNCION = F.ID AND A.ACCESO = ?) THEN 1 ELSE 0 END "
                "AS Habilitado FROM FUNCIONES F WHERE F.Activa = TRUE ORDER BY F.ENTIDAD, "
                "F.FUNCION"),
            {acceso});
    }
    QList<clsFuncion> lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        clsFuncion f;
        f.acceso = acceso;
        f.Funcion = rs.texto(QStringLiteral("Funcion"));
        f.entidad = rs.texto(QStringLiteral("entidad"));
        f.id = int(rs.entero(QStringLiteral("id")));
        f.Habilitado = rs.entero(QStringLiteral("Habilitado")) != 0;
        lista.append(f);
    }
    return lista;
}

// Counts grants of inactive functions too, unlike the lists, which look only at active ones.
bool DAO_Accesos::TieneFunciones(const QString &acceso)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT COUNT(*) AS CNT FROM [Acceso-Funcion] WHERE ACCESO = ?"), {acceso});
    return rs.ok() && rs.entero(QStringLiteral("CNT")) > 0;
}

clsAccesoUsuario::ListaEntidades DAO_Accesos::getListaEntidades(const QString &acceso)
{
    const bool tiene = TieneFunciones(acceso);
    // One row per entity that any profile enables through an active function, with this
    // profile's count of them.
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT F.ENTIDAD, SUM(CASE WHEN AC.ACCESO = ? THEN 1 ELSE 0 END) AS VALOR "
                       "FROM [Acceso-Funcion] AC INNER JOIN FUNCIONES F ON F.ID = AC.IDFUNCION "
                       "WHERE F.Activa = TRUE GROUP BY F.ENTIDAD ORDER BY F.ENTIDAD"),
        {acceso});
    clsAccesoUsuario::ListaEntidades lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        lista.append(
            {rs.texto(QStringLiteral("entidad")), tiene && rs.entero(QStringLiteral("VALOR")) > 0});
    }
    return lista;
}

QStringList DAO_Accesos::getAccesos()
{
    // The query sets no order, so callers cannot count on one.
    Recordset rs = ConexionBD().Query(QStringLiteral("SELECT acceso FROM ACCESOS"));
    QStringList lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        lista.append(rs.texto(QStringLiteral("acceso")));
    }
    return lista;
}

// Tells whether a module is in use at all, independently of any profile. The name must match a key
// exactly, capitals included; an unknown one gives false without a query.
bool DAO_Accesos::getModulo(const QString &modulo)
{
    static const QHash<QString, QStringList> modulos = {
        {QStringLiteral("Inventario"),
         {QStringLiteral("Inventarios"), QStringLiteral("Acompañamientos"),
          QStringLiteral("Recetas"), QStringLiteral("Proveedores"),
          QStringLiteral("Compras y Gastos")}},
        {QStringLiteral("Creditos"),
         {QStringLiteral("Terceros"), QStringLiteral("Asistencia"),
          QStringLiteral("Cuentas por Pagar"), QStringLiteral("Clientes")}},
        {QStringLiteral("Domicilio"), {QStringLiteral("Domicilios")}},
        {QStringLiteral("Contabilidad"), {QStringLiteral("Contabilidad")}},
        {QStringLiteral("Reservas"), {QStringLiteral("Reservas")}},
        {QStringLiteral("Web"), {QStringLiteral("Web")}},
    };
    auto it = modulos.constFind(modulo);
    if (it == modulos.constEnd()) {
        return false;
    }
    // A module is on when any function of its entities is active, whatever order the rows
    // come back in.
    QStringList marcas;
    // One mark per entity, so that the names travel as bound values: "Creditos" has four entities
    // and gives "IN (?, ?, ?, ?)". Each module in the table needs at least one entity, or the list
    // would be empty.
    Parametros parametros;
    for (const QString &entidad : *it) {
        marcas << QStringLiteral("?");
        parametros << entidad;
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT COUNT(*) AS CNT FROM FUNCIONES WHERE Activa = TRUE AND ENTIDAD IN (%1)")
            .arg(marcas.join(QStringLiteral(", "))),
        parametros);
    return rs.ok() && rs.entero(QStringLiteral("CNT")) > 0;
}
