#pragma once

#include "ConceptosCortesias.h"
#include "ErrorConfiguracion.h"
#include "MediosPagoConfiguracion.h"
#include "OpcionesAdicionales.h"
#include "OpcionesInventario.h"
#include "RegistroImpuestos.h"

#include "catalogue/ConfiguracionDescuentos.h"
#include "ordertaking/OpcionesComanda.h"
#include "printing/ConfiguracionImpresoras.h"
#include "printing/EstructuraFactura.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Everything the general configuration shows on its fifteen tabs: the establishment and its
// invoicing, the settings it shares with the order-taking, invoice layout, closing, printer and
// discount screens, and the supply digits, price names, inventory, taxes, courtesies, means of
// payment, deliveries, credit and notifications.
struct DatosConfiguracionGeneral {
    // Informacion General
    QString nombreEstablecimiento;  // "Nombre Establecimiento"
    QString actividadEconomica;     // "Actividad Economica"
    QString tipoIdentificacion;     // "Tipo Identificacion"
    QString numeroIdentificacion;   // "Numero Identificacion"
    QString direccion;              // "Direccion"
    QString telefono1;              // "Telefono 1"
    QString telefono2;              // "Telefono 2"
    QString nombreRepresentante;    // "Nombre Representante Legal"
    QString apellido1Representante; // "Apellido 1 Representante Legal"
    QString apellido2Representante; // "Apellido 2 Representante Legal"
    QString cedulaRepresentante;    // "Cedula Representante Legal"
    QString ciudadCedula;           // "Cedula Exp Representante Legal"
    // Facturacion
    QString resolucionDian; // "Resolucion Dian Facturacion"
    // "Resolucion Dian Fecha": the text as stored, the date shown (01/01/1976 when the text is
    // no date) and whether the operator changed it.
    QString fechaResolucionGuardada;
    QDate fechaResolucion;
    bool fechaResolucionCambiada = false;
    QString facturaInicial;              // "Factura Inicial"
    QString facturaFinal;                // "Factura Final"
    QString facturaPrefijo;              // "Factura Prefijo"
    QString regimen;                     // "Regimen"
    QString regimenCargado;              // the regime as loaded: the products change only after a
                                         // change of regime
    QString codigoActividad;             // "Codigo Actividad Economica"
    QString servicio;                    // "Servicio"
    bool propinaTotal = false;           // "Cobro Propina Total"
    bool opcionPropina5y10 = false;      // "Opcion Propina 5% y 10%"
    bool propinaMostrador = false;       // "Propina Mostrador"
    bool propinaAntesImprimir = false;   // "Propina Antes Imprimir"
    bool propina = false;                // "Propina" ("Aplica")
    bool abrirCajon = false;             // "Abrir Cajon Por Pago Efectivo"
    bool claveAdicional = false;         // "Clave Adicional"
    bool asignarClienteTodas = false;    // "Asignar Cliente Todas Cuentas"
    bool registroComandasAbierto = true; // "Registro de comandas abierto" (on unless "0")

    DatosOpcionesComanda comandas;
    DatosEstructuraFactura estructura;
    // The account names as shown at load, and whether the stored name was empty: an empty name
    // left as shown stays empty, so the shown default keeps following the regime.
    QString nombreCerradaMostrado;
    QString nombreNoCerradaMostrado;
    bool nombreCerradaVacio = false;
    bool nombreNoCerradaVacio = false;
    QHash<QString, bool> cierre;
    DatosImpresoras impresoras;
    bool valePromocion = false; // "Vale Promocion"

    // Productos, Domicilios, Creditos, Notificaciones
    DatosOpcionesAdicionales adicionales;
    // Descuentos: the permanent discount and the happy hour (the agreements are stored by their
    // own buttons), over the categories of the catalogue.
    DatosDescuentos descuentos;
    QStringList categorias;
    // Inventarios
    DatosOpcionesInventario inventario;
    // Impuestos: the slots, and the products of the list (those marked nuevo are written).
    std::array<SlotImpuesto, RegistroImpuestos::kSlots> impuestos;
    QList<ProductoImpuesto> productosImpuesto;
    // Cortesias
    ConceptosCortesias::Conceptos cortesias;
    // Medios de Pago Facturacion, and who a payment can be charged to.
    QList<MedioPagoEditado> mediosPago;
    QStringList titulares;
};

// Loads, checks and applies the general configuration: every key of its tabs, the
// establishment's counterparty and the outbox for the central server, all or nothing.
class ConfiguracionGeneral {
public:
    // The date shown for a stored text: d/M/yyyy, dd/MM/yyyy, d/MM/yy (20yy) or yyyy-MM-dd;
    // no value for any other text.
    static std::optional<QDate> leerFecha(const QString &texto);
    static QDate fechaPorDefecto() { return QDate(1976, 1, 1); }

    static DatosConfiguracionGeneral cargar();
    // The first value that cannot be stored, in the order of the tabs; none when all can.
    static std::optional<ErrorConfiguracion> validar(const DatosConfiguracionGeneral &datos);
    // Writes every key, rewrites the products' tax flag when the regime changed, moves the
    // products whose tax slot changed, registers or updates the establishment as a counterparty
    // and queues the whole settings table for the central server, in one transaction; after the
    // commit the settings values are reloaded. False when nothing was stored: *error then says
    // why, and *campo names the control when a value was refused inside the transaction (a
    // counter below the number already used). *avisos names what could not be written because
    // it is gone (a product deleted meanwhile).
    static bool aplicar(const DatosConfiguracionGeneral &datos, QString *error,
                        std::optional<ErrorConfiguracion> *campo = nullptr,
                        QStringList *avisos = nullptr);

    static constexpr int kPestanaDescuentos = 7;
};
