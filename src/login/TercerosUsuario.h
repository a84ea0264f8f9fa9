#pragma once

#include <QString>

// Every user is also a counterparty of the register TERCEROS, flagged employee: what the user
// records and the user editor need of that register (DAO_Terceros). The calls run on the shared
// connection, inside the caller's transaction.
class TercerosUsuario {
public:
    // What a user record tells its counterparty.
    struct Datos {
        int idTercero = 0;
        QString Nombre;
        QString IdDocumento;
        QString Direccion;
        QString Telefono1;
    };

    // The name of the counterparty with that key; empty when there is none.
    QString nombreTercero(int idTercero);
    // Registers a counterparty flagged employee (under datos.idTercero when above 0); its key,
    // or 0 or less when it could not be written.
    int registrarTercero(const Datos &datos);
    // Brings the counterparty datos.idTercero up to date with the user's data and flags it
    // employee; false when it could not be written. The stored counterparty keeps everything the
    // user record does not carry (its other roles, credit limit, dates, rates): only the user's
    // name, document, address and phone change.
    bool actualizarTercero(const Datos &datos);

    // For the user editor's search boxes and its look-up by document.
    // The key of the first counterparty whose document is exactly that text; 0 when none.
    int idTerceroPorDocumento(const QString &documento);
    // The counterparty of that key (idTercero 0 when none).
    Datos tercero(int idTercero);
    // Search statements with one parameter @Item whose rows begin with the counterparty's key:
    // by document (parties with a user matched by name), and by name.
    QString consultaDocumentos(int resultados);
    QString consultaNombres(int resultados);
};
