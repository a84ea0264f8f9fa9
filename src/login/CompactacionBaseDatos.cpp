/*
 * Swaps a SQLite database file for a compacted copy of itself, with a way back at each step.
 * CompactarBase drives ejecutar, which writes and checks the copy, closes the connections, renames
 * the original to its backup name, renames the copy into place and opens it, stopping at the first
 * failure with the reason in m_error. restaurar then reads m_originalMovido, m_copiaColocada and
 * m_compartidaCerrada to know how much there is to undo, so each flag has to change right after
 * the act it records.
 */
#include "CompactacionBaseDatos.h"

#include "data/DatabaseEngine.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/SqliteEngine.h"
#include "data/clsConnAdmin.h"

#include "platform/Clock.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCompactacion, "zafiro.login.compactacion")

namespace {

const QString kTituloPrograma = QStringLiteral("Zafiro POS");

QString extension(const QString &ruta)
{
    // Only what follows the last dot counts: "datos.v2.db" gives "db", and a name without a dot
    // falls back to "db".
    const QString sufijo = QFileInfo(ruta).suffix();
    return sufijo.isEmpty() ? QStringLiteral("db") : sufijo;
}

QString carpeta(const QString &ruta)
{
    return QFileInfo(ruta).absolutePath();
}

// The canonical path resolves links and "..", so two spellings of one file compare equal. It is
// empty for a file that does not exist, which would make two missing files look the same; hence
// the absolute paths in that case.
bool mismoArchivo(const QString &a, const QString &b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (fa.exists() && fb.exists()) {
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    }
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

const QString CompactacionBaseDatos::kTituloExito =
    QStringLiteral("Compactación de la Base de Datos");
const QString CompactacionBaseDatos::kTextoExito = QStringLiteral(
    "La compactación de la Base de Datos ha finalizado con exito, el sistema se cerrara");

CompactacionBaseDatos::CompactacionBaseDatos(const QString &rutaBaseDatos)
    : m_ruta(rutaBaseDatos.trimmed())
{
}

CompactacionBaseDatos::~CompactacionBaseDatos() = default;

std::function<QString(CompactacionBaseDatos::Paso)> &CompactacionBaseDatos::fallaInyectada()
{
    // One function shared by all instances; it stays set until someone assigns another.
    static std::function<QString(Paso)> falla;
    return falla;
}

bool CompactacionBaseDatos::esServidor() const
{
    return DatabaseEngine::isServerUri(m_ruta);
}

QString CompactacionBaseDatos::rutaCopia() const
{
    return carpeta(m_ruta) + QStringLiteral("/copia.") + extension(m_ruta);
}

// The name changes with the clock: calls at 15:10 and 15:50 give the same name, one at 16:00
// another. A caller that needs the name later has to keep it, as ejecutar does in m_respaldo.
QString CompactacionBaseDatos::rutaRespaldo() const
{
    return carpeta(m_ruta) + QLatin1Char('/') +
           platform::Clock::now().toString(QStringLiteral("yyyyMMddHH")) + QLatin1Char('.') +
           extension(m_ruta);
}

// Always false, so that a step can record its failure and leave ejecutar in one statement.
bool CompactacionBaseDatos::fallar(const QString &numero, const QString &descripcion)
{
    m_error =
        QStringLiteral("Error %1 (%2) in procedure CompactarBase of Módulo de clase DAO_XX0100")
            .arg(numero, descripcion);
    return false;
}

bool CompactacionBaseDatos::inyectada(Paso paso)
{
    const auto &falla = fallaInyectada();
    if (!falla) {
        return false;
    }
    const QString descripcion = falla(paso);
    if (descripcion.isEmpty()) {
        return false;
    }
    // fallar gives false, turned here into "yes, this step fails"; m_error is already filled and
    // the caller only has to return.
    return !fallar(QStringLiteral("-1"), descripcion);
}

// A file that is not there counts as removed, and one that resists does not stop the removal of
// the rest.
bool CompactacionBaseDatos::eliminarConAnexos(const QString &ruta)
{
    bool limpio = true;
    for (const QString &archivo : QStringList{ruta} + SqliteEngine::companionFiles(ruta)) {
        if (QFileInfo::exists(archivo) && !QFile::remove(archivo)) {
            limpio = false;
        }
    }
    return limpio;
}

// The new connection becomes the shared one even when it did not open; m_compartidaCerrada then
// stays true.
bool CompactacionBaseDatos::reabrirCompartida(const QString &ruta)
{
    auto conexion = std::make_unique<clsConnAdmin>(ruta);
    const bool abierta = conexion->isOpen();
    setConexionBD(std::move(conexion));
    m_compartidaCerrada = !abierta;
    return abierta;
}

bool CompactacionBaseDatos::ejecutar()
{
    const QString copia = rutaCopia();
    if (!QFileInfo(m_ruta).isFile()) {
        return fallar(QStringLiteral("53"),
                      QStringLiteral("No se encontró el archivo %1").arg(m_ruta));
    }

    // A backup of this same hour is an older state of a database compacted since: it goes.
    QFile::remove(rutaRespaldo());

    // A copy left by an earlier failure would be taken for this run's copy.
    if (inyectada(Paso::EliminarCopiaAnterior)) {
        return false;
    }
    if (!eliminarConAnexos(copia)) {
        return fallar(QStringLiteral("75"),
                      QStringLiteral("No se pudo eliminar la copia anterior %1").arg(copia));
    }

    // The copy is written through the program's own connection, whose text collation is the one
    // the copy's indexes must be built with.
    if (inyectada(Paso::Compactar)) {
        return false;
    }
    clsConnAdmin *fuente = nullptr;
    // The shared connection serves only when it is open on this very file. Otherwise a private one
    // is opened, held in a member so that restaurar can release it after an early return.
    m_compartida =
        hayConexionBD() && ConexionBD().isOpen() && mismoArchivo(ConexionBD().target(), m_ruta);
    if (m_compartida) {
        fuente = &ConexionBD();
    } else {
        m_propia = std::make_unique<clsConnAdmin>(m_ruta);
        if (!m_propia->isOpen()) {
            return fallar(QStringLiteral("-1"), m_propia->openError());
        }
        fuente = m_propia.get();
    }
    QString error;
    if (!fuente->execRaw(SqliteEngine::compactIntoSql(copia), &error)) {
        return fallar(QStringLiteral("-1"), error);
    }

    if (inyectada(Paso::VerificarCopia)) {
        return false;
    }
    {
        // This connection lives only inside the braces, so that it no longer holds the copy when
        // the file is renamed.
        clsConnAdmin revision(copia);
        if (!revision.isOpen()) {
            return fallar(QStringLiteral("-1"), revision.openError());
        }
        const Recordset rs = revision.Query(SqliteEngine::quickCheckSql());
        if (!rs.ok()) {
            return fallar(rs.errorNumber(), rs.errorText());
        }
        // A sound database answers with the single row "ok"; no row at all is taken as a failure
        // too.
        if (rs.eof() || rs.Fields(0).toString() != QStringLiteral("ok")) {
            return fallar(QStringLiteral("-1"),
                          QStringLiteral("La copia compactada no está íntegra"));
        }
    }

    // Nothing may hold the database while its file changes name: a log of changes left beside
    // it would be applied to the compacted file.
    if (inyectada(Paso::CerrarConexion)) {
        return false;
    }
    m_propia.reset();
    if (m_compartida) {
        ConexionBD().cerrar();
        m_compartidaCerrada = true;
    }
    // SQLite removes this log when the last connection closes cleanly. One still here may be left
    // from a crash, so the database is opened once more to empty it, and that connection ends with
    // the block. If the log survives even this, somebody else holds the database. The second look
    // at the file decides, not the result of the checkpoint.
    const QString registro = m_ruta + QStringLiteral("-wal");
    if (QFileInfo::exists(registro)) {
        clsConnAdmin vaciado(m_ruta);
        vaciado.execRaw(SqliteEngine::checkpointSql());
    }
    if (QFileInfo::exists(registro)) {
        return fallar(QStringLiteral("70"),
                      QStringLiteral("La base de datos está abierta en otro programa o estación"));
    }

    if (inyectada(Paso::GuardarRespaldo)) {
        return false;
    }
    m_respaldo = rutaRespaldo(); // the hour taken again, as the file changes name now
    QFile original(m_ruta);
    // QFile::rename does not overwrite: if the backup name is taken, the step fails with the
    // database still under its own name.
    if (!original.rename(m_respaldo)) {
        return fallar(QString::number(int(original.error())), original.errorString());
    }
    m_originalMovido = true;

    if (inyectada(Paso::ColocarCopia)) {
        return false;
    }
    QFile archivoCopia(copia);
    if (!archivoCopia.rename(m_ruta)) {
        return fallar(QString::number(int(archivoCopia.error())), archivoCopia.errorString());
    }
    // Set before the new file is tried, since from here on undoing means taking the compacted file
    // out of the original's place first.
    m_copiaColocada = true;

    if (inyectada(Paso::AbrirCompactada)) {
        return false;
    }
    // Being local, this connection is gone before restaurar runs after a failure here, and does
    // not hold the file that has to be moved away.
    auto nueva = std::make_unique<clsConnAdmin>(m_ruta);
    if (!nueva->isOpen()) {
        return fallar(QStringLiteral("-1"), nueva->openError());
    }
    const Recordset prueba = nueva->Query(SqliteEngine::schemaProbeSql());
    if (!prueba.ok()) {
        return fallar(prueba.errorNumber(), prueba.errorText());
    }
    if (m_compartida) {
        setConexionBD(std::move(nueva));
        m_compartidaCerrada = false;
    }
    return true;
}

// Undoes the steps in reverse order, and only those the flags say were done. When nothing had been
// renamed, it just clears the copy and reopens the shared connection if it was closed.
void CompactacionBaseDatos::restaurar()
{
    m_propia.reset();
    const QString copia = rutaCopia();
    bool restaurado = true;
    if (m_copiaColocada) {
        // The compacted file leaves the database's name before the original takes it back.
        if (!QFile::rename(m_ruta, copia)) {
            // The compacted file can be given up: the original is whole under m_respaldo.
            QFile::remove(m_ruta);
        }
        // Files left beside the compacted database would otherwise be taken for the original's
        // own.
        for (const QString &a : SqliteEngine::companionFiles(m_ruta)) {
            QFile::remove(a);
        }
    }
    if (m_originalMovido) {
        // The original returns only to a free name. If the name is still occupied it stays under
        // the backup name, which the message then tells the operator.
        restaurado = !QFileInfo::exists(m_ruta) && QFile::rename(m_respaldo, m_ruta);
    }
    eliminarConAnexos(copia);
    if (restaurado) {
        m_error += QStringLiteral("\nLa base de datos no se modificó.");
    } else {
        m_error +=
            QStringLiteral("\nLa base de datos original quedó guardada como %1.").arg(m_respaldo);
    }
    // Comes last, once the files have their final names, so that the connection opens on the
    // restored original.
    if (m_compartidaCerrada && !reabrirCompartida(m_ruta)) {
        qCWarning(lcCompactacion) << "the database could not be opened again:" << m_ruta;
    }
    m_originalMovido = false;
    m_copiaColocada = false;
}

bool CompactacionBaseDatos::CompactarBase()
{
    m_error.clear();
    m_respaldoCreado.clear();
    m_compartida = false;
    m_compartidaCerrada = false;
    m_originalMovido = false;
    m_copiaColocada = false;
    // A server database gives false with no message and an empty error().
    if (esServidor()) {
        return false;
    }

    if (!ejecutar()) {
        // restaurar goes before the log and the message because it adds to m_error what became of
        // the original.
        restaurar();
        qCWarning(lcCompactacion).noquote() << m_error;
        ModuleMsg::MensajeSimple(m_error, kTituloPrograma);
        return false;
    }
    m_respaldoCreado = m_respaldo;
    ModuleMsg::MensajeSimple(kTextoExito, kTituloExito);
    return true;
}
