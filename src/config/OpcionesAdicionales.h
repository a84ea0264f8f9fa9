#pragma once

#include "ErrorConfiguracion.h"

#include <QString>

#include <array>
#include <optional>

class TablaXX0100;

// What the tabs "Productos", "Domicilios", "Creditos" and "Notificaciones" of the general
// configuration show: one settings key per control.
struct DatosOpcionesAdicionales {
    // "Digitos Grupo Inv", "Digitos SubGrupo Inv", "Digitos Categoria Inv",
    // "Digitos SubCategoria Inv", "Digitos Codigo Inv"
    std::array<QString, 5> digitos;
    // "Precio0" ... "Precio4": the names of the base price and prices 1 to 4.
    std::array<QString, 5> nombresPrecios;
    QString valorDomicilio;                      // "Valor Domicilio"
    QString conceptoDomicilio;                   // "Concepto Domicilio"
    bool cupoCrediticioClientes = false;         // "Cupo Crediticio Clientes"
    bool fechaPagoCreditoVentas = false;         // "Fecha Pago Credito Ventas"
    bool imprimirNotificacionesCxPg = false;     // "Imprimir Notificaciones CxPg"
    bool imprimirNotificacionesCreditos = false; // "Imprimir Notificaciones Creditos"
    bool imprimirNotificacionesEgresos = false;  // "Imprimir Notificaciones Egresos"
    bool imprimirNotificacionesCompras = false;  // "Imprimir Notificaciones Compras"
    bool emailCierre = false;                    // "Email Cierre"
    bool emailEntregaCaja = false;               // "Email Entrega de Caja"
    bool emailCorreccionComandas = false;        // "Email Correccion Comandas"
    bool emailReversionFacturas = false;         // "Email Reversion Facturas"
    bool emailCreditos = false;                  // "Email Creditos"
};

// Loads, checks and writes the supply-code digits, the price-list names, the delivery charge
// and its invoice concept, the credit switches and the notification switches.
class OpcionesAdicionales {
public:
    // The keys of the digit boxes, in the order of DatosOpcionesAdicionales::digitos.
    static const std::array<QString, 5> kClavesDigitos;

    // From the rows of the settings table; the price names as the settings values hold them.
    static DatosOpcionesAdicionales cargar(const TablaXX0100 &tabla);
    // A digit box holds one whole number from 0 to 9 ("Codigo" from 1 to 9).
    static std::optional<ErrorConfiguracion> revisarDigitos(const DatosOpcionesAdicionales &datos);
    // The delivery charge is whole pesos from 0 on.
    static std::optional<ErrorConfiguracion>
    revisarDomicilio(const DatosOpcionesAdicionales &datos);
    // Writes every key inside the caller's transaction.
    static void escribir(const DatosOpcionesAdicionales &datos);

    static constexpr int kPestanaProductos = 4;
    static constexpr int kPestanaDomicilios = 12;
};
