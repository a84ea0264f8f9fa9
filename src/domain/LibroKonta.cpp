/*
 * Writes lines to Konta, adding the kind to each insert, and sends the journal to the central
 * server. The three insert methods share insercionKonta, which puts Clase last in the column list,
 * so each of them must supply the kind as the last value. They announce nothing; anunciarDesde is
 * called once the lines stand as they are to be sent.
 */
#include "LibroKonta.h"

#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"

namespace {

QString insercionKonta(const QString &columnas)
{
    // Callers must leave Clase out of columnas, or the column would be named twice.
    return QStringLiteral("INSERT INTO Konta (%1, Clase) ").arg(columnas);
}

// What a line's notice carries: the twelve columns agreed with the central server, in their
// order, then the kind, added to the table after them and so sent as the next field.
const char *const kColumnasAviso = "Id, NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, "
                                   "Debito, Credito, Concepto, \"or\", \"centro de costo\", Clase";

} // namespace

int LibroKonta::insertar(Clase clase, const QString &columnas, const QString &valores,
                         const QVariantList &parametros)
{
    // With columnas "Codigo, Debito", valores "?, ?" and Venta, this gives (Codigo, Debito, Clase)
    // VALUES (?, ?, 1). The kind is written as a literal, so parametros holds only the caller's
    // values.
    return ConexionBD().comando(insercionKonta(columnas) +
                                    QStringLiteral("VALUES (%1, %2)").arg(valores, sql(clase)),
                                parametros);
}

int LibroKonta::insertarSeleccion(Clase clase, const QString &columnas, const QString &consulta,
                                  const QVariantList &parametros)
{
    // Wrapping consulta as a subquery adds the kind after its last column without editing its
    // text, even when it is a UNION or is grouped.
    return ConexionBD().comando(
        insercionKonta(columnas) +
            QStringLiteral("SELECT lineas.*, %1 FROM (%2) AS lineas").arg(sql(clase), consulta),
        parametros);
}

bool LibroKonta::insertarVarias(Clase clase, const QString &columnas, const QString &tupla,
                                const QList<Parametros> &filas)
{
    // Trimming makes the closing parenthesis the last character, which is then cut to fit the kind
    // in: "(?, ?)" with Costo becomes "(?, ?, 4)".
    const QString cerrada = tupla.trimmed();
    Q_ASSERT(cerrada.endsWith(QLatin1Char(')')));
    return ConexionBD().insertarFilas(
        insercionKonta(columnas) + QStringLiteral("VALUES "),
        cerrada.chopped(1) + QStringLiteral(", ") + sql(clase) + QLatin1Char(')'), filas);
}

int LibroKonta::borrar(const QString &donde, const QVariantList &parametros)
{
    return ConexionBD().comando(QStringLiteral("DELETE FROM Konta WHERE ") + donde, parametros);
}

bool LibroKonta::anunciarDesde(const QDate &fecha)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    DAO_Comunicaciones com;
    const QString servidor = DAO_Comunicaciones::kServidorCentral;
    // The request is queued ahead of the lines, because it has the server drop what it holds
    // before they arrive. It carries only the year, while the query below starts at the exact day.
    if (!com.setSolicitud(DAO_Comunicaciones::Konta, QStringLiteral("E"), servidor, fecha.year())) {
        t.rollback();
        return false;
    }
    Recordset rs = db.Query(
        QStringLiteral("SELECT %1 FROM Konta WHERE Fecha >= ?").arg(QLatin1String(kColumnasAviso)),
        {Utilidades::FechaIso(fecha)});
    // A failed read also undoes the request already queued, so the server is not told to drop
    // lines without being sent their replacements.
    if (!rs.ok() ||
        !com.registrarLista(rs, DAO_Comunicaciones::Konta, QStringLiteral("A"), servidor)) {
        t.rollback();
        return false;
    }
    return t.commit();
}
