#pragma once

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of a test's own, for the tests that stop it, start it again or put a link
// between it and the station: a cluster made by initdb in a temporary folder, listening on a free
// port of 127.0.0.1 (trust authentication, UTF-8), as scripts/test.sh makes the run's server.
// The run's shared server is never stopped. The cluster goes with the object.
class ServidorPostgres {
public:
    ServidorPostgres();
    ~ServidorPostgres();
    ServidorPostgres(const ServidorPostgres &) = delete;
    ServidorPostgres &operator=(const ServidorPostgres &) = delete;

    // Why the server could not be made or started; empty when it runs.
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] int puerto() const { return m_puerto; }

    // "fast": the server ends every session (each gets its goodbye) and stops; "immediate": it
    // stops at once, as a crash or a power cut would leave it.
    bool detener(const QString &modo = QStringLiteral("fast"));
    // Starts it again (nothing to do when it runs).
    bool arrancar();

    // A new UTF-8 database with citext; its address with the parameters given ("a=b&c=d") on
    // puerto (this server's own port by default, or a proxy's in front of it). Empty with error()
    // when it could not be made.
    QString crearBase(const QString &nombre);
    [[nodiscard]] QString uri(const QString &base, int puerto = 0,
                              const QString &parametros = {}) const;

    // Whether the server binaries are installed.
    static bool disponible();

private:
    bool correr(const QStringList &orden, QString *salida = nullptr);

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_error;
    int m_puerto = 0;
    bool m_comoPostgres = false;
};
