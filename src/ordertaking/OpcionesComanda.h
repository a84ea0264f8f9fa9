#pragma once

#include <QString>

// The order-taking options: how the order screen, the pending-items view, payment and the
// printed documents behave, and the size of the category and product pads.
struct DatosOpcionesComanda {
    bool preferencias = false;           // "Preferencias automaticas"
    bool agruparProductos = false;       // "Agrupar productos comanda"
    bool despacharSinValidacion = false; // "Despachar Comandas Sin Validacion"
    bool asignaVentaMostrador = false;   // "Asigna Venta Mostrador"
    bool asignarVentas = false;          // "Asignar Ventas A Empleado"
    bool asignaRecomendador = false;     // "Asigna Recomendador"
    bool numeroPersonas = true;          // "Numero Personas Comanda" (on unless "0")
    bool comandaCodigos = false;         // "Comanda Codigos"
    bool comandaSoloMostrador = false;   // "Comanda solo mostrador"
    bool facturacionLocalizador = false; // "Facturacion Localizador"
    bool imprimirTurno = false;          // "Imprimir Turno"
    bool comandaMesaVariable = false;    // "Comanda Mesa Variable"
    bool facturacionDecimales = false;   // "Facturacion Decimales"
    bool medioPagoPreCuenta = false;     // "Medio Pago PreCuenta"
    bool redondearValores = true;        // "Redondear Valores" (on unless "0")
    QString limiteColumnasCategoria = QStringLiteral("0"); // "Limite Columnas Categoria"
    QString limiteFilasCategoria = QStringLiteral("0");    // "Limite Filas Categoria"
    QString limiteColumnasProductos = QStringLiteral("0"); // "Limite Columnas Productos"
    QString limiteFilasProductos = QStringLiteral("0");    // "Limite Filas Productos"
};

// Reads and stores the order-taking options for every screen that edits them (the options
// dialog of order taking, the general configuration).
class OpcionesComanda {
public:
    // The stored options: a switch on for exactly "1", the two "on unless 0" switches off for
    // exactly "0", a limit that is not a number as "0".
    static DatosOpcionesComanda cargar();
    // Writes every option inside the caller's transaction, a limit as typed, without reloading
    // the settings values.
    static void escribir(const DatosOpcionesComanda &datos);
    // Stores every option in one transaction of its own and, once committed, reloads the
    // settings values of the second group so that this station works with them at once. False,
    // with the reason in *error, when nothing was stored (and nothing was reloaded).
    static bool guardar(const DatosOpcionesComanda &datos, QString *error);
};
