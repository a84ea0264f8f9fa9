#pragma once

#include <QString>

// The configuration's operations for the central server and the establishment's own branches,
// which no control of the dialog offers yet: asking the server for the branches, uploading the
// supplies, products and recipes, and registering a branch. Each write is whole or nothing, and
// the operator hears of the outcome only after it is committed.
class OperacionesServidor {
public:
    // One request to the central server for the branches (table code 13, "A"). False when it
    // could not be queued.
    static bool SolicitarSucursales();
    // Asks the central server to delete its supplies, products and recipe lines (codes 1, 2, 3,
    // "E"), then queues every one of them ("A"), and says "Datos Subidos Correctamente". False,
    // with nothing queued, when a read or a write failed.
    static bool SubirDatos();

    enum class Registro {
        Incompleto,
        NombreRepetido,
        Registrada,
        Sobrescrita,
        Conservada,
        Fallida
    };
    // Registers the branch `codigo` (its first five characters are the municipality's code) named
    // `nombre` of the establishment identified by `documento`, with the establishment's address
    // and telephone. An existing code is overwritten only when the operator agrees.
    static Registro RegistrarSucursal(const QString &documento, const QString &direccion,
                                      const QString &telefono, const QString &codigo,
                                      const QString &nombre);
};
