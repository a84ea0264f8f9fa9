#pragma once

#include "login/TercerosUsuario.h"

// The counterparty of each user, kept by this register for the user records of the login
// subsystem. Installed at start-up (TercerosUsuario::instalar).
class EnlaceTercerosUsuario final : public TercerosUsuario {
public:
    QString nombreTercero(int idTercero) override;
    int registrarTercero(const Datos &datos) override;
    // The stored counterparty keeps everything the user record does not carry (its other roles,
    // credit limit, dates, rates): only the user's name, document, address and phone change.
    bool actualizarTercero(const Datos &datos) override;
    int idTerceroPorDocumento(const QString &documento) override;
    Datos tercero(int idTercero) override;
    QString consultaDocumentos(int resultados) override;
    QString consultaNombres(int resultados) override;
};
