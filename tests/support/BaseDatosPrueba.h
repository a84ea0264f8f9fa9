#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class clsConnAdmin;

// A fresh database built by the real migrations, on the engine the test run was told to use
// (ZAFIRO_TEST_ENGINE: "sqlite", or "postgresql" on the server named by ZAFIRO_TEST_PG).
// The migrations run once into a template (a file copied per test on SQLite, a template database
// cloned per test on PostgreSQL), so every test starts from exactly what a new installation has
// without paying for the migrations each time. Each test's database is removed at the end.
class BaseDatosPrueba {
public:
    // Migrada: what a new installation has. Vacia: a database that no program opened yet (an
    // empty file name on SQLite, an empty UTF-8 database on the server), for the first start.
    enum class Inicio { Migrada, Vacia };

    explicit BaseDatosPrueba(Inicio inicio = Inicio::Migrada);
    ~BaseDatosPrueba();

    [[nodiscard]] bool esPostgres() const { return m_postgres; }
    // The database as `acceso` would name it (SQLite file path or server URI).
    [[nodiscard]] QString destino() const { return m_target; }
    // Opens another connection to the same database, as a second station would.
    [[nodiscard]] std::unique_ptr<clsConnAdmin> abrirConexion() const;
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
    QString m_database;
    QString m_error;
    QTemporaryDir m_dir;
};
