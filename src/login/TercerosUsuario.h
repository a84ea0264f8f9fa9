#pragma once

#include <QString>

#include <memory>

// Every user is also a counterparty of the register TERCEROS, flagged employee. The register
// belongs to the counterparties subsystem, which sits above this one; the user records reach it
// through this interface, which that subsystem installs when the program starts (and tests
// install in their fixture). The calls run on the shared connection, inside the caller's
// transaction.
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

    virtual ~TercerosUsuario() = default;

    // The name of the counterparty with that key; empty when there is none.
    virtual QString nombreTercero(int idTercero) = 0;
    // Registers a counterparty flagged employee (under datos.idTercero when above 0); its key,
    // or 0 or less when it could not be written.
    virtual int registrarTercero(const Datos &datos) = 0;
    // Brings the counterparty datos.idTercero up to date with the user's data and flags it
    // employee; false when it could not be written.
    virtual bool actualizarTercero(const Datos &datos) = 0;

    // For the user editor's search boxes and its look-up by document. A register that does not
    // offer them finds nobody and gives no search.
    // The key of the first counterparty whose document is exactly that text; 0 when none.
    virtual int idTerceroPorDocumento(const QString &documento)
    {
        Q_UNUSED(documento);
        return 0;
    }
    // The counterparty of that key (idTercero 0 when none).
    virtual Datos tercero(int idTercero)
    {
        Q_UNUSED(idTercero);
        return {};
    }
    // Search statements with one parameter @Item whose rows begin with the counterparty's key:
    // by document (parties with a user matched by name), and by name.
    virtual QString consultaDocumentos(int resultados)
    {
        Q_UNUSED(resultados);
        return {};
    }
    virtual QString consultaNombres(int resultados)
    {
        Q_UNUSED(resultados);
        return {};
    }

    // The installed register; nullptr when none was installed.
    static TercerosUsuario *instalado();
    static void instalar(std::shared_ptr<TercerosUsuario> registro);
};
