/*
 * Keeps one row per employee code: turno writes it, espera reads its Hasta and acierto deletes it.
 * The caller must take a turn first, check the PIN only when it is granted and call acierto after
 * a right one; without that call the try stays counted as a failure.
 */
#include "IntentosIngreso.h"

#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QDateTime>

namespace {

// Hasta is stored as text in this format; its fixed width with the year first lets the <= in the
// SQL order the texts as moments.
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
    // A Hasta far ahead, as after the clock is set back, still answers at most 30.
    return faltan > 0 ? int(qMin<qint64>(faltan, kEsperaSegundos)) : 0;
}

IntentosIngreso::Turno IntentosIngreso::turno(int idEmpleado)
{
    const QDateTime ahora = platform::Clock::now();
    // One statement counts the try and decides it: under the row's lock on PostgreSQL, in the
    // write lock on SQLite, so two stations never both take the fifth try. A code that waits
    // gets no row back and its count stays as it is.
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // A first try inserts 1 and the next ones give 2, 3 and 4. The fifth finds 4 + 1 >= 5, so it
    // stores 0 and, when taken at 12:00:00, a Hasta of 12:00:30.
    Recordset rs = db.Query(
        QStringLiteral("INSERT INTO INGRESOSFALLIDOS (IdEmpleado, Fallidos) VALUES (?, 1) "
                       "ON CONFLICT (IdEmpleado) DO UPDATE SET "
                       "Fallidos = CASE WHEN INGRESOSFALLIDOS.Fallidos + 1 >= %1 THEN 0 "
                       "ELSE INGRESOSFALLIDOS.Fallidos + 1 END, "
                       "Hasta = CASE WHEN INGRESOSFALLIDOS.Fallidos + 1 >= %1 THEN ? "
                       "ELSE INGRESOSFALLIDOS.Hasta END "
                       "WHERE INGRESOSFALLIDOS.Hasta IS NULL OR INGRESOSFALLIDOS.Hasta <= ? "
                       "RETURNING Fallidos, Hasta")
            .arg(kMaximo),
        {idEmpleado, ahora.addSecs(kEsperaSegundos).toString(kFormato), ahora.toString(kFormato)});
    const bool leido = rs.ok();
    const bool concedido = leido && !rs.eof();
    // Only the try that starts a wait comes back as 0; the others leave at least 1.
    const bool inicia = concedido && rs.entero(QStringLiteral("Fallidos")) == 0;
    // The default Turno is a refusal, so a database failure lets no PIN be checked.
    if (!t.commit() || !leido) {
        return {};
    }
    if (!concedido) {
        return {false, espera(idEmpleado)};
    }
    return {true, inicia ? kEsperaSegundos : 0};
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
