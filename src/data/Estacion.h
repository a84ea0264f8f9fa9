#pragma once

#include <QString>

// Where this station's database lives and which role the station plays, set once at start-up from
// the file `acceso` (or by a test) before the shared connection is created.
class Estacion {
public:
    // The database: a SQLite file path or a postgresql:// URI.
    static QString RutaBaseDatos;
    // The folder of a SQLite file (empty for a server).
    static QString CarpetaBaseDatos;
    // The file name alone (or the server database's name).
    static QString ArchivoBaseDatos;
    // "MAESTRO", "TERMINAL", "SOPORTE" or empty.
    static QString RolEstacion;

    static void reset();
};
