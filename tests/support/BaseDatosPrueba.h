#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class clsConnAdmin;

// A fresh database built by the real migrations, on the engine the test run was told to use
// (ZAFIRO_TEST_ENGINE: "sqlite", or "postgresql" on the server named by ZAFIRO_TEST_PG). On
// PostgreSQL each database is a schema of its own in the test server, dropped at the end.
class BaseDatosPrueba {
public:
    BaseDatosPrueba();
    ~BaseDatosPrueba();

    [[nodiscard]] bool esPostgres() const { return m_postgres; }
    // The database as `acceso` would name it (SQLite file path or server URI).
    [[nodiscard]] QString destino() const { return m_target; }
    // Opens another connection to the same database, as a second station would.
    [[nodiscard]] std::unique_ptr<clsConnAdmin> abrirConexion() const;
    // Opens a connection without running the migrations (for tests of the migrations).
    [[nodiscard]] std::unique_ptr<clsConnAdmin> abrirConexionVacia() const;
    // Why the database could not be made; empty when it is ready.
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString carpeta() const { return m_dir.path(); }

    // Checks before any test runs that the chosen engine is reachable: 0 when it is, 77 to skip
    // the PostgreSQL run when no server was named, 1 (a failure) when the named server cannot be
    // reached.
    static int comprobarMotor();
    static bool motorPostgres();

private:
    bool m_postgres = false;
    QString m_target;
    QString m_schema;
    QString m_error;
    QTemporaryDir m_dir;
};
