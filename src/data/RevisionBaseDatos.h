#pragma once

#include <QString>

// What a station checks of its database before it uses it, so that a file that is not what it
// seems is refused with the file and the fault named instead of being built into a new
// installation, run on, or written to until it fails: an empty file, a file that is no SQLite
// database, a database of another program, a damaged one (SQLite's quick check), a read-only one,
// and one whose schema is newer than the program. The SQLite checks read the file through a
// read-only connection of their own and write nothing to it. It holds no state.
class RevisionBaseDatos {
public:
    // The fault of the SQLite file at ruta, naming it; empty when there is no file there (a new
    // database is made where none exists) or when it is a database of this program that the
    // station may open and write.
    [[nodiscard]] static QString revisarArchivo(const QString &ruta);
};
