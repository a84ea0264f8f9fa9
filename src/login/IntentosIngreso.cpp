#include "IntentosIngreso.h"

#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QDateTime>

namespace {

const QString kFormato = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

int IntentosIngreso::espera(int idEmpleado)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Hasta FROM INGRESOSFALLIDOS WHERE IdEmpleado = ?"), {idEmpleado});
    if (!rs.ok() || rs.eof()) {
        return 0;
    }
    const QDateTime hasta = QDateTime::fromString(rs.texto(QStringLiteral("Hasta")), kFormato);
    if (!hasta.isValid()) {
        return 0;
    }
    const qint64 faltan = platform::Clock::now().secsTo(hasta);
    return faltan > 0 ? int(qMin<qint64>(faltan, kEsperaSegundos)) : 0;
}

int IntentosIngreso::fallo(int idEmpleado)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    if (db.comando(QStringLiteral("UPDATE INGRESOSFALLIDOS SET Fallidos = Fallidos + 1 WHERE "
                                  "IdEmpleado = ?"),
                   {idEmpleado}) == 0) {
        db.comando(QStringLiteral("INSERT INTO INGRESOSFALLIDOS (IdEmpleado, Fallidos) VALUES "
                                  "(?, 1)"),
                   {idEmpleado});
    }
    Recordset rs = db.Query(
        QStringLiteral("SELECT Fallidos FROM INGRESOSFALLIDOS WHERE IdEmpleado = ?"), {idEmpleado});
    int segundos = 0;
    if (rs.ok() && !rs.eof() && rs.entero(QStringLiteral("Fallidos")) >= kMaximo) {
        const QString hasta = platform::Clock::now().addSecs(kEsperaSegundos).toString(kFormato);
        db.comando(QStringLiteral("UPDATE INGRESOSFALLIDOS SET Fallidos = 0, Hasta = ? WHERE "
                                  "IdEmpleado = ?"),
                   {hasta, idEmpleado});
        segundos = kEsperaSegundos;
    }
    return t.commit() ? segundos : 0;
}

void IntentosIngreso::acierto(int idEmpleado)
{
    ConexionBD().comando(QStringLiteral("DELETE FROM INGRESOSFALLIDOS WHERE IdEmpleado = ?"),
                         {idEmpleado});
}

QString IntentosIngreso::mensajeEspera(int idEmpleado, int segundos)
{
    return QStringLiteral("El código %1 tuvo %2 claves equivocadas seguidas: espere %3 %4 para "
                          "intentarlo de nuevo.")
        .arg(idEmpleado)
        .arg(kMaximo)
        .arg(segundos)
        .arg(segundos == 1 ? QStringLiteral("segundo") : QStringLiteral("segundos"));
}
