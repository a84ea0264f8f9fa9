/*
 * Turns the working date's Program rows into attendance lines with a proposed state, and writes
 * them back once the cashier has gone through them. cargar passes each row through propuesta;
 * confirmar rebuilds the notes and counts the unjustified lines with sinJustificar. Nothing is
 * kept between the two calls, so confirmar finds a person's row again by name and working date and
 * reads its earlier confirmation afresh.
 */
#include "AsistenciaCierre.h"

#include "SentenciasCierre.h"

#include "staff/DAO_Program.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QRegularExpression>

#include <optional>

namespace {

const QString kMeta = QStringLiteral("Meta Asignada");

// The hour of a login time: its first two characters ("08:59:00") or its first one ("8:59:00").
std::optional<int> hora(const QString &texto)
{
    // The trimmed length alone tells the two forms apart, so a text such as "08:59" (5 characters)
    // gives no hour and propuesta answers "No".
    const QString t = texto.trimmed();
    bool ok = false;
    int h = 0;
    if (t.size() == 8) {
        h = t.left(2).toInt(&ok);
    } else if (t.size() == 7) {
        h = t.left(1).toInt(&ok);
    }
    return ok ? std::optional<int>(h) : std::nullopt;
}

// The note of a line as stored: "x" and the note, where a row confirmed before shows its stored
// note back ("x" included, so it is not added twice) and loses the stamp of that confirmation.
QString notaGuardada(QString nota, bool confirmadaAntes)
{
    // Anchored at the end, so only a closing stamp goes: "xmedico  Confirmo a las 18:05:10"
    // becomes "xmedico", which a row confirmed before keeps as it is.
    static const QRegularExpression sello(
        QStringLiteral("\\s*Confirmo a las \\d{1,2}:\\d{2}:\\d{2}$"));
    nota.remove(sello);
    if (confirmadaAntes && nota.startsWith(QLatin1Char('x'))) {
        return nota;
    }
    return QStringLiteral("x") + nota;
}

} // namespace

QString AsistenciaCierre::propuesta(const QString &entrada, const QString &salida,
                                    const QVariant &lugar, const QVariant &accesos,
                                    const QString &confirmacion)
{
    if (confirmacion.size() == 2) {
        return confirmacion;
    }
    const std::optional<int> e = hora(entrada);
    std::optional<int> x = hora(salida);
    if (!e || !x || lugar.isNull() || accesos.isNull()) {
        return QStringLiteral("No");
    }
    // A last login after midnight belongs to the working day.
    if (*x < 5) {
        *x += 24;
    }
    // Minutes do not count: 08:59:00 to 16:01:00 is 16 - 8 = 8 and passes, while 22:00:00 to
    // 02:10:00 is 26 - 22 = 4 and gives "No".
    const bool trabajo =
        *x - *e >= 8 && lugar.toString() != QLatin1String("XX") && accesos.toInt() >= 2;
    return trabajo ? QStringLiteral("Si") : QStringLiteral("No");
}

bool AsistenciaCierre::sinJustificar(const Fila &fila)
{
    return fila.estado == QLatin1String("No") && fila.notas.size() < 5;
}

QList<AsistenciaCierre::Fila> AsistenciaCierre::cargar()
{
    QList<Fila> filas;
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Nombre, lugar, Entrada, Salida, Accesos, Confirmacion, detalle "
                       "FROM Program WHERE Fecha = ? ORDER BY Nombre"),
        {cfg().FechaTrabajoTexto});
    // A failed query gives an empty list, the same as a date without rows.
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        Fila f;
        f.nombre = rs.texto(QStringLiteral("Nombre"));
        f.notas = rs.texto(QStringLiteral("detalle"));
        f.estado =
            propuesta(rs.texto(QStringLiteral("Entrada")), rs.texto(QStringLiteral("Salida")),
                      rs.Fields(QStringLiteral("lugar")), rs.Fields(QStringLiteral("Accesos")),
                      rs.texto(QStringLiteral("Confirmacion")));
        filas << f;
    }
    return filas;
}

int AsistenciaCierre::confirmar(const QList<Fila> &filas)
{
    const QString usuario = UsuarioActual().Nombre();
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    DAO_Program program;
    int sinConfirmar = 0;
    for (const Fila &f : filas) {
        if (sinJustificar(f)) {
            ++sinConfirmar;
        }
        if (f.nombre == kMeta) {
            continue;
        }
        // Read before the update below overwrites it. A failed read or a missing row counts as not
        // confirmed, so the note gets its "x".
        Recordset antes = db.Query(
            QStringLiteral("SELECT Confirmacion FROM Program WHERE Nombre = ? AND Fecha = ?"),
            {f.nombre, cfg().FechaTrabajoTexto});
        const bool confirmadaAntes =
            antes.ok() && !antes.eof() &&
            !antes.texto(QStringLiteral("Confirmacion")).trimmed().isEmpty();
        // The "x" goes once, and the confirming user's stamp stays whole.
        QString detalle = notaGuardada(f.notas, confirmadaAntes);
        // Must follow notaGuardada, which would strip the new stamp as if it were an old one.
        if (f.nombre == usuario) {
            detalle += QStringLiteral("  Confirmo a las ") + Utilidades::Ahora();
        }
        program.confirmarAsistencia(f.nombre, cfg().FechaTrabajoTexto, detalle, f.estado);
    }
    const QString siguiente = SentenciasCierre::diaTrabajo().addDays(1).toString(Qt::ISODate);
    Recordset hay = db.Query(
        QStringLiteral("SELECT COUNT(*) AS filas FROM Program WHERE Fecha = ?"), {siguiente});
    // The next date is prepared only when the count was read and is 0, so confirming again adds no
    // second row.
    if (hay.ok() && hay.entero(QStringLiteral("filas")) == 0) {
        program.prepararDia(siguiente, usuario);
    }
    return t.commit() ? sinConfirmar : -1;
}
