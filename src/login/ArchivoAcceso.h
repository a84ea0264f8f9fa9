#pragma once

#include <QString>

// The file `acceso` in the program folder: line 1 the database (a SQLite file path or a
// postgresql:// URI), line 2 a label of 13 characters followed by the station's role. Read once
// at start-up into the station values (Estacion); nothing in the program writes it.
class ArchivoAcceso {
public:
    // Sets Estacion::RutaBaseDatos, CarpetaBaseDatos, ArchivoBaseDatos and RolEstacion from the
    // file in carpetaPrograma. Unless lines 1 and 2 are both there and not empty, the database is
    // "Zafiro.db" in carpetaDatos and the role is empty. A line 1 or 2 that holds a control
    // character or bytes that are not UTF-8 text is refused: false, with the file, the line and
    // the character named in *error, and the station values left at the defaults (a path read
    // from such a line could name a database nobody meant, or none at all).
    static bool leer(const QString &carpetaPrograma, const QString &carpetaDatos,
                     QString *error = nullptr);
    // The role written after the 13-character label of line 2: trimmed, in capitals; empty when
    // the line is not longer than the label.
    static QString rolDeLinea(const QString &linea2);
};
