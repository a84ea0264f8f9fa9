/*
 * Stores voucher numbers under the working date and reads a range of them back for that same date,
 * so both methods follow the date held in cfg().
 */
#include "DAO_Valera.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QHash>

bool DAO_Valera::registrar(qint32 valor)
{
    return ConexionBD().comando(
               QStringLiteral("INSERT INTO Valeras (valera, Hora, Fecha) VALUES (?, ?, ?)"),
               {valor, platform::Clock::now().toString(QStringLiteral("HH:mm")),
                cfg().FechaTrabajoTexto}) == 1;
}

QList<QStringList> DAO_Valera::ListaValeras(qint32 inicial, qint32 final)
{
    QList<QStringList> lista(3);
    if (final < inicial) {
        return lista;
    }
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT valera, Hora FROM Valeras WHERE valera >= ? AND valera <= ? AND "
                       "Fecha = ? ORDER BY valera"),
        {inicial, final, cfg().FechaTrabajoTexto});
    // Keyed by number: of several rows for one voucher, the last one read gives the time.
    QHash<qint64, QString> registradas;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        registradas.insert(rs.entero(QStringLiteral("valera")), rs.texto(QStringLiteral("Hora")));
    }
    // The 64-bit counter lets the loop end even when final is the largest qint32. With 5 to 7
    // asked and only 6 stored, the flags are 0, 1, 0.
    for (qint64 n = inicial; n <= final; ++n) {
        const bool hay = registradas.contains(n);
        lista[0] << QString::number(n);
        lista[1] << (hay ? QStringLiteral("1") : QStringLiteral("0"));
        lista[2] << registradas.value(n);
    }
    return lista;
}
