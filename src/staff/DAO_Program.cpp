/*
 * Keeps the Program table: logins, goals, attendance confirmation and the reports read from it.
 * The rows are tied together by the Dia column: confirmarAsistencia sets it to 'Cerrado', and
 * setIngreso counts those rows to decide whether a login belongs to the working date or to the day
 * after. prepararDia adds a row without an entry time, which the person's first login then
 * completes. Logins are also queued for the central server, in the same transaction as the row
 * itself.
 */
#include "DAO_Program.h"

#include "DiasSemana.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

#include <QTime>

#include <optional>

namespace {

void saludar(const QString &nombre)
{
    const QString crlf = QStringLiteral("\r\n");
    ModuleMsg::MensajeSimple(QStringLiteral("    Hoy sera una jornada muy productiva ") + crlf +
                                 QStringLiteral("  Contagiare a todos con mi buena energia ") +
                                 crlf +
                                 QStringLiteral("Mi alegria y entusiasmo solo generaran Calidad ") +
                                 crlf + crlf + QStringLiteral("      ") + nombre,
                             QStringLiteral("Bienvenida!"));
}

// Reads the row back after the write, so that what is queued is the row as stored, with the count
// the database worked out. It has to run inside the caller's transaction, after the write. If the
// read fails or finds no row, nothing is queued and the caller is not told.
void encolarFila(const QString &nombre, const QString &fecha)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM Program WHERE Nombre = ? AND Fecha = ?"), {nombre, fecha});
    if (rs.ok() && !rs.eof()) {
        DAO_Comunicaciones().registrarCambio(rs, DAO_Comunicaciones::Program, QStringLiteral("A"),
                                             DAO_Comunicaciones::kServidorCentral);
    }
}

// A later login: the exit moves to now and the count goes up by one, counted by the database so
// that two stations logging the same person in at once both count.
void registrarSalida(const QString &nombre, const QString &fecha, const QString &ahora)
{
    // COALESCE makes a missing count start at 0, since NULL + 1 would stay NULL: NULL becomes 1
    // and 3 becomes 4. Salida is overwritten each time, so it holds the time of the latest
    // repeated login.
    ConexionBD().comando(
        QStringLiteral("UPDATE Program SET Salida = ?, Accesos = COALESCE(Accesos, 0) + 1, "
                       "Dia = 'Abierto' WHERE Nombre = ? AND Fecha = ?"),
        {ahora, nombre, fecha});
}

// A time of day read from a stored value or a text: "7:05:00", "07:05:00", "07:05", or a
// date-time whose time part counts.
std::optional<QTime> leerHora(const QString &valor)
{
    QString texto = valor.trimmed();
    // Cuts at the last blank and then at a "T", so both ways of writing a date-time leave just the
    // time part. The formats are tried in turn, and a text that fits none gives no value rather
    // than midnight.
    const qsizetype espacio = texto.lastIndexOf(QLatin1Char(' '));
    if (espacio >= 0) {
        texto = texto.mid(espacio + 1);
    }
    const qsizetype t = texto.indexOf(QLatin1Char('T'));
    if (t >= 0) {
        texto = texto.mid(t + 1);
    }
    for (const char *formato : {"H:mm:ss", "H:mm:ss.zzz", "H:mm"}) {
        const QTime h = QTime::fromString(texto, QLatin1String(formato));
        if (h.isValid()) {
            return h;
        }
    }
    return std::nullopt;
}

// ISO text puts the year first, so comparing these texts in a range gives the same order as
// comparing the dates. An invalid date becomes an empty text.
QString textoFecha(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

} // namespace

// Picks the attendance day, then writes one of three things: a new row, a later login, or the
// completion of a prepared row. Without a user name or a valid working date it records nothing.
void DAO_Program::setIngreso()
{
    const QString nombre = UsuarioActual().Nombre();
    const QDate trabajo = cfg().FechaTrabajo;
    if (nombre.isEmpty() || !trabajo.isValid()) {
        return;
    }

    // Once the cashier has confirmed the day's attendance, logins count for the next business
    // day. A working date nobody has logged in on yet is still that day: the first login of a
    // new database goes on it, so that the close's confirmation lists it.
    Recordset dia = ConexionBD().Query(
        QStringLiteral("SELECT COUNT(*) AS cerradas FROM Program WHERE Fecha = ? AND "
                       "Dia = 'Cerrado'"),
        {textoFecha(trabajo)});
    if (!dia.ok()) {
        return;
    }
    // One closed row is enough to move everybody on. With a working date on the 30th and one
    // person confirmed, the next login goes to the following day, so the updates below, which set
    // Dia to 'Abierto', do not reopen the confirmed row.
    const bool siguiente = dia.entero(QStringLiteral("cerradas")) > 0;
    const QString fecha = textoFecha(siguiente ? trabajo.addDays(1) : trabajo);
    const QString ahora = platform::Clock::now().time().toString(QStringLiteral("HH:mm:ss"));

    bool saludo = false;
    {
        // The row and its outbox row are one write.
        Transaccion t(ConexionBD());
        Recordset fila = ConexionBD().Query(
            QStringLiteral("SELECT Entrada FROM Program WHERE Nombre = ? AND Fecha = ?"),
            {nombre, fecha});
        if (!fila.ok()) {
            // Leaves without a commit, so this login is neither recorded nor greeted.
            return;
        }
        if (fila.eof()) {
            // Another station may add the same person's row between the read and this insert;
            // then the row is there and this login is a later one.
            const int nuevas = ConexionBD().comando(
                QStringLiteral("INSERT INTO Program (Fecha, Nombre, lugar, Entrada, Dia, Accesos) "
                               "VALUES (?, ?, ?, ?, 'Abierto', 1) "
                               "ON CONFLICT (Nombre, Fecha) DO NOTHING"),
                {fecha, nombre, cfg().cfgNombreEstablecimiento, ahora});
            // Zero means the conflict clause skipped the insert because the row was already there.
            // A negative result is a failure and takes neither path: no later login and no
            // greeting.
            if (nuevas == 0) {
                registrarSalida(nombre, fecha, ahora);
            }
            saludo = nuevas > 0;
        } else if (!fila.texto(QStringLiteral("Entrada")).trimmed().isEmpty()) {
            registrarSalida(nombre, fecha, ahora);
        } else {
            // A row prepared in advance (the close's row for the next day): the first login
            // completes it.
            ConexionBD().comando(
                QStringLiteral("UPDATE Program SET Entrada = ?, Accesos = 1, Dia = 'Abierto' "
                               "WHERE Nombre = ? AND Fecha = ?"),
                {ahora, nombre, fecha});
            saludo = true;
        }
        encolarFila(nombre, fecha);
        if (!t.commit()) {
            return;
        }
    }
    // Greets after the transaction's block has ended, so that it is not held open while the
    // message is on screen. A failed commit has already returned, so nobody is welcomed for a
    // login that was not stored.
    if (saludo) {
        saludar(nombre);
    }
}

// Tries the update first and inserts only when it changed exactly 0 rows. A negative count is a
// failed update: it skips the insert and returns false without a commit.
bool DAO_Program::grabarMeta(const QString &nombre, const QString &fecha, double valor)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int cambiadas =
        db.comando(QStringLiteral("UPDATE Program SET Comision = ? WHERE Nombre = ? AND Fecha = ?"),
                   {valor, nombre, fecha});
    if (cambiadas == 0 &&
        db.comando(QStringLiteral("INSERT INTO Program (Fecha, Nombre, Comision) VALUES (?, ?, ?)"),
                   {fecha, nombre, valor}) < 0) {
        return false;
    }
    return cambiadas >= 0 && t.commit();
}

bool DAO_Program::confirmarAsistencia(const QString &nombre, const QString &fecha,
                                      const QString &detalle, const QString &estado)
{
    // Setting 'Cerrado' on the first person confirmed is already enough for setIngreso to send
    // later logins to the next day. True means the statement ran, even if no row had that name and
    // date.
    return ConexionBD().comando(QStringLiteral("UPDATE Program SET detalle = ?, Confirmacion = ?, "
                                               "Dia = 'Cerrado' WHERE Nombre = ? AND Fecha = ?"),
                                {detalle, estado, nombre, fecha}) >= 0;
}

bool DAO_Program::prepararDia(const QString &fecha, const QString &usuario)
{
    // Entrada is left unset, which is how setIngreso recognises the row as prepared. There is no
    // conflict clause here: since name and date are unique in the table, a row already there makes
    // the insert fail and gives false.
    return ConexionBD().comando(QStringLiteral("INSERT INTO Program (Fecha, Nombre, Dia, lugar) "
                                               "VALUES (?, ?, 'Abierto', 'XX')"),
                                {fecha, usuario}) >= 0;
}

Recordset DAO_Program::listaConfirmados()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT w.IdTercero AS idTercero, w.Nombre AS usuario, w.acceso AS cargo "
                       "FROM Program p INNER JOIN PW w ON w.Nombre = p.Nombre "
                       "WHERE p.Fecha = ? AND p.Confirmacion = 'Si' AND w.IdTercero = "
                       "(SELECT MIN(x.IdTercero) FROM PW x WHERE x.Nombre = p.Nombre) "
                       "ORDER BY w.Nombre"),
        {textoFecha(cfg().FechaTrabajo)});
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(rs.errorText(), QStringLiteral("Error Program Lista Confirmados"));
        // The empty list carries the same column names as the query, so a caller can treat it like
        // a day with nobody confirmed.
        return Recordset::fromRows(
            {QStringLiteral("idTercero"), QStringLiteral("usuario"), QStringLiteral("cargo")}, {});
    }
    return rs;
}

Recordset DAO_Program::ListaProgramados(const QDate &fecha)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Nombre, Funcion FROM Program WHERE Fecha = ?"), {textoFecha(fecha)});
    if (!rs.ok()) {
        ModuleMsg::MensajeSimple(rs.errorText(), QStringLiteral("Error Program Lista "));
        return Recordset::fromRows({QStringLiteral("Nombre"), QStringLiteral("Funcion")}, {});
    }
    return rs;
}

QList<clsAsistencia> DAO_Program::getAsistenciaIndividual(const QString &nombre, const QDate &mes)
{
    QList<clsAsistencia> lista;
    const QDate trabajo = mes.isValid() ? mes : cfg().FechaTrabajo;
    if (!trabajo.isValid()) {
        return lista;
    }
    // The last day is found by going one month on from the 1st and one day back, which copes with
    // months of any length and with December: 1 December leads to 1 January and back to 31
    // December.
    const QDate primero(trabajo.year(), trabajo.month(), 1);
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha, Nombre, Entrada, Salida, Accesos FROM Program "
                       "WHERE Nombre = ? AND Fecha >= ? AND Fecha <= ? ORDER BY Fecha"),
        {nombre.trimmed(), textoFecha(primero), textoFecha(primero.addMonths(1).addDays(-1))});
    // A failed read ends the loop at once, so it gives an empty list without a message, just like
    // a month without rows.
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        clsAsistencia a;
        // A row prepared before the person's first login has no count yet: 0.
        a.setAccesos(qint32(rs.entero(QStringLiteral("Accesos"))));
        a.setNombre(rs.texto(QStringLiteral("Nombre")));
        const auto fecha = Utilidades::LeerFechaHora(rs.Fields(QStringLiteral("Fecha")));
        a.setFecha(fecha ? fecha->date() : QDate());
        a.setEntrada(rs.texto(QStringLiteral("Entrada")));
        a.setSalida(rs.texto(QStringLiteral("Salida")));
        // Needs setFecha first, because the day name is worked out from the date already stored in
        // the object.
        a.setDia(getNombreDia(a.Fecha()));
        lista << a;
    }
    return lista;
}

Recordset DAO_Program::getAllRs(const QDate &fInicial, const QDate &fFinal)
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT Fecha, Nombre, Entrada, Salida FROM Program "
                                          "WHERE Fecha >= ? AND Fecha <= ? ORDER BY Fecha, Nombre"),
                           {textoFecha(fInicial), textoFecha(fFinal)});
    const QStringList columnas{QStringLiteral("FECHA"), QStringLiteral("NOMBRE"),
                               QStringLiteral("HORA ENTRADA (HH:mm:ss)"),
                               QStringLiteral("HORA SALIDA (HH:mm:ss)"),
                               QStringLiteral("HORAS TRABAJADAS (HH:mm)")};
    if (!rs.ok()) {
        // A failed read goes back with its error and the query's own columns; the headings above
        // are used only for a successful one.
        return rs;
    }
    QList<QVariantList> filas;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString entrada = rs.texto(QStringLiteral("Entrada"));
        const QString salida = rs.texto(QStringLiteral("Salida"));
        filas << QVariantList{rs.Fields(QStringLiteral("Fecha")),
                              rs.texto(QStringLiteral("Nombre")), entrada, salida,
                              TiempoTrabajado(entrada, salida)};
    }
    return Recordset::fromRows(columnas, filas);
}

// Works in whole minutes of the day. From 22:15 to 06:05 is 365 - 1335 = -970; adding 1440 gives
// 470, shown as "7:50". Equal times give "0:00", so a full 24 hours cannot be told from none.
// Seconds are dropped before subtracting, so 08:00:59 to 08:01:00 counts as one minute.
QString DAO_Program::TiempoTrabajado(const QString &entrada, const QString &salida)
{
    const std::optional<QTime> desde = leerHora(entrada);
    const std::optional<QTime> hasta = leerHora(salida);
    if (!desde || !hasta) {
        return QStringLiteral("---");
    }
    int minutos = (hasta->hour() * 60 + hasta->minute()) - (desde->hour() * 60 + desde->minute());
    if (minutos < 0) {
        minutos += 24 * 60;
    }
    // Only the minutes are padded: 65 gives "1:05".
    return QStringLiteral("%1:%2").arg(minutos / 60).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

QString DAO_Program::getNombreDia(const QDate &fecha)
{
    return DiasSemana::nombre(fecha);
}
