/*
 * Examines a SQLite file in steps and returns the first fault as a sentence for the operator, or
 * an empty text. The tests on the file itself (kind, size, header, write permission) come first;
 * only then is it opened read-only for the quick check, the search for the program's table and the
 * reading of its version. The helpers hand back SQLite's reason through their error argument, and
 * the connection closes itself on whichever return is taken.
 */
#include "RevisionBaseDatos.h"

#include "SchemaMigrator.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The first 16 bytes of every SQLite database.
const QByteArray kCabeceraSqlite("SQLite format 3\0", 16);

// A file of mode 0444 owned by root is refused when root runs the program; on Unix too, a file
// owned by another user is judged by isWritable() alone.
bool escribible(const QFileInfo &info)
{
    if (!info.isWritable()) {
        return false;
    }
#ifdef Q_OS_UNIX
    // The administrator passes every access test: the owner's write permission still says
    // whether the file was meant to be written.
    if (info.ownerId() == ::geteuid() && !(info.permissions() & QFileDevice::WriteOwner)) {
        return false;
    }
#endif
    return true;
}

// Lets unique_ptr close the connection; it is not called for a null handle.
struct CierreSqlite {
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
using Sqlite = std::unique_ptr<sqlite3, CierreSqlite>;

// The file opened for reading only. Without a write-ahead log beside it no other connection has
// it open, and it is read as unchanging: then SQLite creates no file of its own beside it either.
Sqlite abrirParaLeer(const QString &ruta, QString *error)
{
    // The immutable flag turns off SQLite's locking and change detection, so it is added only when
    // no log lies beside the file.
    const bool enUso = QFile::exists(ruta + QStringLiteral("-wal"));
    // Going through QUrl percent-encodes characters such as "?" and "#" in the path, which SQLite
    // would otherwise take for the start of the URI's parameters.
    QString uri = QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded);
    if (!enUso) {
        uri += QStringLiteral("?immutable=1");
    }
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(uri.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Owned before the result code is looked at: SQLite usually hands back a handle even when
    // opening fails, and that handle carries the message and still has to be closed.
    Sqlite abierta(db);
    if (rc != SQLITE_OK) {
        *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        return {};
    }
    return abierta;
}

// The first value of each row of a statement; false with SQLite's reason when it failed.
bool leer(sqlite3 *db, const char *sql, QStringList *valores, QString *error)
{
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            *valores << QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        }
    }
    // Accepts the null statement left by a failed prepare.
    sqlite3_finalize(st);
    // SQLITE_DONE is reached only by stepping past the last row, so this one test covers a failed
    // prepare and a failed step alike. Rows read before a failure stay in valores.
    if (rc != SQLITE_DONE) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    return true;
}

QString danada(const QString &ruta, const QString &porque)
{
    return QStringLiteral("La base de datos %1 está dañada (la revisión de SQLite dice: \"%2\"): "
                          "el programa no la usa, para no empeorar el daño. Recupérela de su "
                          "copia de respaldo.")
        .arg(ruta, porque);
}

} // namespace

QString RevisionBaseDatos::revisarArchivo(const QString &ruta)
{
    const QFileInfo info(ruta);
    const QString archivo = info.absoluteFilePath();
    if (!info.exists()) {
        return {};
    }
    if (!info.isFile()) {
        return QStringLiteral("La base de datos %1 no es un archivo: el programa no la usa. Revise "
                              "la línea 1 del archivo acceso.")
            .arg(archivo);
    }
    // SQLite itself accepts a file of 0 bytes as a new, empty database. Testing it ahead of the
    // header gives it a message of its own, which also covers a new installation.
    if (info.size() == 0) {
        return QStringLiteral("La base de datos %1 está vacía (0 bytes): no es una base de datos "
                              "de Zafiro POS y el programa no la usa. Si es una instalación "
                              "nueva, borre el archivo y el programa creará la base de datos; si "
                              "no, recupere la base de datos de su copia de respaldo.")
            .arg(archivo);
    }
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        return QStringLiteral("No se pudo leer la base de datos %1: %2")
            .arg(archivo, f.errorString());
    }
    const QByteArray cabecera = f.read(kCabeceraSqlite.size());
    f.close();
    // The constant's 16 bytes include the closing zero byte; a file shorter than that reads fewer
    // bytes and fails the comparison too.
    if (cabecera != kCabeceraSqlite) {
        return QStringLiteral("El archivo %1 no es una base de datos (no comienza como una base de "
                              "datos SQLite): el programa no lo usa. Revise la línea 1 del archivo "
                              "acceso o recupere la base de datos de su copia de respaldo.")
            .arg(archivo);
    }
    // Has to be asked here, because the connection below only reads and would open a read-only
    // file without complaint.
    if (!escribible(info)) {
        return QStringLiteral("La base de datos %1 es de solo lectura: el programa no podría "
                              "guardar en ella. Dé permiso de escritura sobre el archivo al "
                              "usuario del programa.")
            .arg(archivo);
    }

    QString error;
    const Sqlite db = abrirParaLeer(archivo, &error);
    if (!db) {
        return danada(archivo, error);
    }
    QStringList revision;
    if (!leer(db.get(), "PRAGMA quick_check", &revision, &error)) {
        return danada(archivo, error);
    }
    // quick_check gives the single row "ok" when it finds nothing, otherwise a row for each
    // problem; the message quotes the first.
    if (revision != QStringList{QStringLiteral("ok")}) {
        return danada(archivo, revision.value(0));
    }
    // Looked up in the catalogue because selecting from a missing table is an SQL error, which
    // would be reported as damage instead of as another program's database.
    QStringList tablas;
    if (!leer(db.get(),
              "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'zafiro_schema'",
              &tablas, &error)) {
        return danada(archivo, error);
    }
    if (tablas.isEmpty()) {
        return QStringLiteral("El archivo %1 es una base de datos, pero no de Zafiro POS (no tiene "
                              "la tabla de versiones del programa): el programa no la usa. Revise "
                              "la línea 1 del archivo acceso.")
            .arg(archivo);
    }
    // COALESCE turns the NULL that MAX gives on an empty table into version 0.
    QStringList version;
    if (!leer(db.get(), "SELECT COALESCE(MAX(version), 0) FROM zafiro_schema", &version, &error)) {
        return danada(archivo, error);
    }
    // The verdict on the version is SchemaMigrator's and is returned as it comes.
    return SchemaMigrator::versionMasNueva(archivo, version.value(0).toInt());
}
