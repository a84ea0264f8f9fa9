/*
 * Builds and runs a private PostgreSQL cluster by calling its command-line tools. The constructor
 * clears away abandoned clusters, marks its folder with the process id, runs initdb and tries
 * ports until arrancar succeeds; a port other than 0 then means that the server was started. The
 * server commands of the object go through correr, which changes to the user postgres when the
 * test runs as root. The destructor stops the server before the QTemporaryDir member removes the
 * folder.
 */
#include "support/ServidorPostgres.h"

#include "data/clsConnAdmin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

QString carpetaBinarios()
{
    QDir raiz(QStringLiteral("/usr/lib/postgresql"));
    QStringList versiones = raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorted as numbers, because as text "9" would come after "16". The walk from the end takes
    // the highest version that has pg_ctl; a folder whose name is not a number counts as 0 and is
    // tried last.
    std::sort(versiones.begin(), versiones.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    for (auto it = versiones.crbegin(); it != versiones.crend(); ++it) {
        const QString bin = raiz.filePath(*it + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/pg_ctl"))) {
            return bin;
        }
    }
    return {};
}

// A port of 127.0.0.1 that nothing listens on now (the server may still lose it to another
// program before it binds: arrancar tries another one then).
int puertoLibre()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) {
        return 0;
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof a;
    int puerto = 0;
    // The port in the address is 0, so the system picks a free one and getsockname tells which.
    // The result is 0 if any step fails.
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &largo) == 0) {
        puerto = ntohs(a.sin_port);
    }
    ::close(s);
    return puerto;
}

// Shared by the constructor, which creates the folder and its mark, and recogerHuerfanos, which
// searches for them.
const QString kPrefijoCarpeta = QStringLiteral("zafiro-pg-prueba-");
const QString kDueno = QStringLiteral("dueno.pid");

// The clusters of test processes that ended without stopping theirs (killed by a timeout, or
// by hand) are stopped and removed, so they never pile up on the machine.
void recogerHuerfanos(const QString &pgCtl, bool comoPostgres)
{
    const QDir tmp(QDir::tempPath());
    for (const QString &nombre :
         tmp.entryList({kPrefijoCarpeta + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir carpeta(tmp.filePath(nombre));
        QFile dueno(carpeta.filePath(kDueno));
        // A folder without a readable mark is left alone, as another process may be creating it at
        // this moment. The object's own folder is in that state when the constructor calls this.
        if (!dueno.open(QIODevice::ReadOnly)) {
            continue;
        }
        const qint64 pid = dueno.readAll().trimmed().toLongLong();
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH proves it
        // gone: EPERM, for instance, means it is alive under another user, so its cluster must
        // stay.
        if (pid <= 0 || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH) {
            continue;
        }
        QStringList orden{pgCtl,
                          QStringLiteral("-D"),
                          carpeta.filePath(QStringLiteral("data")),
                          QStringLiteral("-m"),
                          QStringLiteral("immediate"),
                          QStringLiteral("stop")};
        if (comoPostgres) {
            orden = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                QStringLiteral("--")} +
                    orden;
        }
        // orden is passed by reference, so takeFirst both yields the program and leaves just the
        // arguments in the list. With runuser, pg_ctl stays among the arguments.
        QProcess::execute(comoPostgres ? QStringLiteral("runuser") : orden.takeFirst(), orden);
        carpeta.removeRecursively();
    }
}

} // namespace

bool ServidorPostgres::disponible()
{
    return !carpetaBinarios().isEmpty();
}

ServidorPostgres::ServidorPostgres()
    : m_dir(QDir::tempPath() + QLatin1Char('/') + kPrefijoCarpeta + QStringLiteral("XXXXXX")),
      m_bin(carpetaBinarios())
{
    if (m_bin.isEmpty()) {
        m_error = QStringLiteral("no PostgreSQL server binaries under /usr/lib/postgresql");
        return;
    }
    recogerHuerfanos(m_bin + QStringLiteral("/pg_ctl"), ::geteuid() == 0);
    QFile dueno(m_dir.filePath(kDueno));
    if (!m_dir.isValid() || !dueno.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // Written before the server exists, so that a process killed from here on leaves a folder the
    // next run can recognise.
    dueno.write(QByteArray::number(QCoreApplication::applicationPid()));
    dueno.close();
    // The server refuses to run as root: it runs as postgres, which must own its folder.
    if (::geteuid() == 0) {
        const passwd *pg = ::getpwnam("postgres");
        // Must come before initdb, which runs as postgres and creates data inside this folder.
        if (!pg || ::chown(m_dir.path().toLocal8Bit().constData(), pg->pw_uid, pg->pw_gid) != 0) {
            m_error = QStringLiteral("cannot hand the folder to the user postgres");
            return;
        }
        m_comoPostgres = true;
    }
    QString salida;
    if (!correr({m_bin + QStringLiteral("/initdb"), QStringLiteral("-D"),
                 m_dir.filePath(QStringLiteral("data")), QStringLiteral("-U"),
                 QStringLiteral("postgres"), QStringLiteral("--auth=trust"),
                 QStringLiteral("--encoding=UTF8"), QStringLiteral("--locale=C.UTF-8")},
                &salida)) {
        m_error = QStringLiteral("initdb failed: ") + salida;
        return;
    }
    // Up to five ports are tried. A failed start puts the port back to 0, which keeps the loop
    // going, and leaves its reason in m_error; a successful one clears it.
    for (int intento = 0; intento < 5 && m_puerto == 0; ++intento) {
        m_puerto = puertoLibre();
        if (!arrancar()) {
            m_puerto = 0;
        }
    }
    if (m_puerto == 0 && m_error.isEmpty()) {
        m_error = QStringLiteral("the server did not start on a free port");
    }
}

ServidorPostgres::~ServidorPostgres()
{
    // A server already stopped with detener makes this second stop fail, which does no harm as the
    // result is ignored.
    if (m_puerto != 0) {
        detener(QStringLiteral("immediate"));
    }
}

bool ServidorPostgres::correr(const QStringList &orden, QString *salida)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The child starts in the cluster's folder because the user postgres may have no access to the
    // directory the tests were launched from.
    p.setWorkingDirectory(m_dir.path());
    if (m_comoPostgres) {
        p.start(
            QStringLiteral("runuser"),
            QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")} +
                orden);
    } else {
        p.start(orden.first(), orden.mid(1));
    }
    // False also when the program could not be started or took more than 120 seconds. Both output
    // channels are merged, so salida carries the error messages too.
    const bool bien =
        p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (salida) {
        *salida = QString::fromLocal8Bit(p.readAll());
    }
    return bien;
}

bool ServidorPostgres::arrancar()
{
    // pg_ctl status ends with 0 only when a server runs on this data folder, so a second call
    // starts nothing.
    if (m_puerto != 0 &&
        correr({m_bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"),
                m_dir.filePath(QStringLiteral("data")), QStringLiteral("status")})) {
        return true;
    }
    // m_puerto is kept across a stop, so a restarted server answers at the addresses given out
    // before. fsync=off gives up durability for speed, which suits a cluster that is thrown away.
    const QString opciones =
        QStringLiteral("-p %1 -c listen_addresses=127.0.0.1 -c unix_socket_directories=%2 "
                       "-c fsync=off -c max_connections=40")
            .arg(m_puerto)
            .arg(m_dir.path());
    QString salida;
    // pg_ctl waits up to 60 seconds for the server to accept connections, well within the 120 that
    // correr allows. opciones travels as a single argument after -o.
    const bool bien = correr({m_bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"),
                              m_dir.filePath(QStringLiteral("data")), QStringLiteral("-l"),
                              m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                              QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"),
                              opciones, QStringLiteral("start")},
                             &salida);
    m_error = bien ? QString() : QStringLiteral("pg_ctl start failed: ") + salida;
    return bien;
}

bool ServidorPostgres::detener(const QString &modo)
{
    return correr({m_bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"),
                   m_dir.filePath(QStringLiteral("data")), QStringLiteral("-m"), modo,
                   QStringLiteral("-w"), QStringLiteral("stop")});
}

QString ServidorPostgres::uri(const QString &base, int puerto, const QString &parametros) const
{
    QString u = QStringLiteral("postgresql://postgres@127.0.0.1:%1/%2")
                    .arg(puerto != 0 ? puerto : m_puerto)
                    .arg(base);
    if (!parametros.isEmpty()) {
        u += QLatin1Char('?') + parametros;
    }
    return u;
}

QString ServidorPostgres::crearBase(const QString &nombre)
{
    {
        // CREATE DATABASE has to be sent from another database, here postgres. The name goes
        // unquoted and PostgreSQL folds it to lower case, while uri keeps it as written, so it
        // must be a plain lower-case name.
        clsConnAdmin admin(uri(QStringLiteral("postgres")));
        if (!admin.execRaw(
                QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(nombre),
                &m_error)) {
            return {};
        }
    }
    clsConnAdmin conn(uri(nombre));
    // Extensions belong to one database, hence the second connection. If this fails, the new
    // database remains on the server.
    if (!conn.execRaw(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"), &m_error)) {
        return {};
    }
    return uri(nombre);
}
