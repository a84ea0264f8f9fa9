#pragma once

#include "FichaSucursal.h"
#include "data/RegimenTributario.h"

#include <QDate>
#include <QList>
#include <QString>

// One counterparty of the register TERCEROS, copied whole between the register and the screens.
// idTercero 0 means that the record holds no counterparty.
struct FichaTercero {
    int idTercero = 0;
    QString IdDocumento;
    QString Nombre;
    QString representante;
    QString TipoDocumento;
    QString Persona;
    bool GranContribuyente = false;
    bool Autorretenedor = false;
    QString regimen;
    QString Direccion;
    QString Ciudad;
    QString Telefono1;
    QString Telefono2;
    QString Mail;
    double Sangre = 0;
    QString Comentarios;
    QDate FNacimiento;
    QDate FIngreso;
    QDate FRetiro;
    bool SyA = false;
    QString idCliente;
    float Cupo = 0;
    bool proveedor = false;
    bool cliente = false;
    bool empleado = false;
    bool SOCIO = false;
    bool OTRO = false;
    // The branch chosen for the document at hand; never stored.
    QString CodSucursal;
    // Withholding rates as fractions (0.035 is 3.5 %).
    double TasaRteFte = 0;
    double TasaIca = 0;
    // Filled by getTercero: one empty element when the counterparty has no branches.
    QList<FichaSucursal> Sucursales;

    // Whether the counterparty is of the common regime (its regime "Comun" in any letter case):
    // its withholdings, and a supplier's tax columns.
    [[nodiscard]] bool esRegimenComun() const { return RegimenTributario::esComunTercero(regimen); }
};
