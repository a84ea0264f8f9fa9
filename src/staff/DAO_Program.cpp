#include "DAO_Program.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/ModuleMsg.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "platform/Clock.h"

namespace {

void saludar(const QString &nombre)
{
    const QString crlf = QStringLiteral("\r\n");
    ModuleMsg::MensajeSimple(QStringLiteral("    Hoy sera una jornada muy productiva ") + crlf
                                 + QStringLiteral("  Contagiare a todos con mi buena energia ")
                                 + crlf
                                 + QStringLiteral("Mi alegria y entusiasmo solo generaran Calidad ")
                                 + crlf + crlf + QStringLiteral("      ") + nombre,
                             QStringLiteral("Bienvenida!"));
}

void encolarFila(const QString &nombre, const QString &fecha)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT * FROM Program WHERE Nombre = ? AND Fecha = ?"), {nombre, fecha});
    if (rs.ok() && !rs.eof())
        DAO_Comunicaciones().registrarCambio(rs, DAO_Comunicaciones::Program, QStringLiteral("A"),
                                             DAO_Comunicaciones::kServidorCentral);
}

} // namespace

void DAO_Program::setIngreso()
{
    const QString nombre = UsuarioActual().Nombre();
    const QDate trabajo = cfg().FechaTrabajo;
    if (nombre.isEmpty() || !trabajo.isValid())
        return;

    // Once the cashier has confirmed the day's attendance (or before anybody has been recorded on
    // the working date), logins count for the next business day.
    Recordset dia = ConexionBD().Query(
        QStringLiteral("SELECT COUNT(*) AS filas, SUM(CASE WHEN Dia = 'Cerrado' THEN 1 ELSE 0 "
                       "END) AS cerradas FROM Program WHERE Fecha = ?"),
        {trabajo.toString(Qt::ISODate)});
    if (!dia.ok())
        return;
    const bool siguiente =
        dia.entero(QStringLiteral("filas")) == 0 || dia.entero(QStringLiteral("cerradas")) > 0;
    const QString fecha = (siguiente ? trabajo.addDays(1) : trabajo).toString(Qt::ISODate);
    const QString ahora = platform::Clock::now().time().toString(QStringLiteral("HH:mm:ss"));

    bool saludo = false;
    {
        // The row and its outbox row are one write.
        Transaccion t(ConexionBD());
        Recordset fila = ConexionBD().Query(
            QStringLiteral("SELECT Entrada, Accesos FROM Program WHERE Nombre = ? AND Fecha = ?"),
            {nombre, fecha});
        if (!fila.ok())
            return;
        if (fila.eof()) {
            ConexionBD().comando(
                QStringLiteral("INSERT INTO Program (Fecha, Nombre, lugar, Entrada, Dia, Accesos) "
                               "VALUES (?, ?, ?, ?, 'Abierto', 1)"),
                {fecha, nombre, cfg().cfgNombreEstablecimiento, ahora});
            saludo = true;
        } else if (!fila.texto(QStringLiteral("Entrada")).trimmed().isEmpty()) {
            ConexionBD().comando(
                QStringLiteral("UPDATE Program SET Salida = ?, Accesos = ?, Dia = 'Abierto' "
                               "WHERE Nombre = ? AND Fecha = ?"),
                {ahora, fila.entero(QStringLiteral("Accesos")) + 1, nombre, fecha});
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
        if (!t.commit())
            return;
    }
    if (saludo)
        saludar(nombre);
}

Recordset DAO_Program::listaConfirmados()
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT w.IdTercero AS idTercero, w.Nombre AS usuario, w.acceso AS cargo "
                       "FROM Program p INNER JOIN PW w ON w.Nombre = p.Nombre "
                       "WHERE p.Fecha = ? AND p.Confirmacion = 'Si' AND w.IdTercero = "
                       "(SELECT MIN(x.IdTercero) FROM PW x WHERE x.Nombre = p.Nombre) "
                       "ORDER BY w.Nombre"),
        {cfg().FechaTrabajo.toString(Qt::ISODate)});
    if (!rs.ok())
        ModuleMsg::MensajeSimple(rs.errorText(), QStringLiteral("Error Program Lista Confirmados"));
    return rs;
}
