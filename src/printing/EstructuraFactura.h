#pragma once

#include <QString>

// What the invoice layout settings hold: which business lines the header and the resolution
// footer print, the extra lines of the pre-bill and the invoice, the item presentation, the
// paper size, the titles, header and footer texts of open and closed accounts, the tip legend and
// blank customer fields, and the word before the waiter's name.
struct DatosEstructuraFactura {
    // Visibility flags of the business rows.
    bool nombreEstablecimiento = false; // "Nombre Establecimiento"
    bool actividadEconomica = false;    // "Actividad Economica"
    bool codigoActividad = false;       // "Codigo Actividad Economica"
    bool numeroIdentificacion = false;  // "Numero Identificacion": the NIT
    bool resolucionDian = false;        // "Resolucion Dian Facturacion"
    bool fechaResolucion = false;       // "Resolucion Dian Fecha"
    bool nombreRepresentante = false;   // "Nombre Representante Legal"
    bool regimen = false;               // "Regimen"
    bool facturaInicialFinal = false;   // loaded from "Factura Final", saved to both
    bool telefono = false;              // "Telefono 1"
    bool direccion = false;             // "Direccion"
    // "1"/"0" switches.
    bool numeroMesa = false;    // "Numero Mesa Factura"
    bool hora = false;          // "Hora Factura"
    bool nombreMesero = false;  // "Nombre Mesero Factura"
    bool permanencia = false;   // "Permanencia Factura"
    bool personas = false;      // "Personas Factura"
    bool resaltarTotal = false; // "ResaltarTotal Cuenta"
    // "Aplica" switches.
    bool agruparProductos = false; // "Agrupar Productos Cuenta"
    bool clienteNombre = false;
    bool clienteDireccion = false;
    bool clienteTelefono = false;
    bool clienteCedula = false;
    bool empleadoNombre = false;
    bool empleadoDireccion = false;
    bool empleadoTelefono = false;
    bool empleadoCedula = false;
    // "Presentacion Productos Cuenta": the four-column item table.
    bool compuesto = false;
    // "Tamaño de Factura": "rollo", "carta" or "media carta".
    QString tamano = QStringLiteral("rollo");
    QString nombreCuentaNoCerrada; // "Nombre factura no cerrada"
    QString nombreCuentaCerrada;   // "Nombre factura cerrada"
    QString encabezadoFactura;     // long texts
    QString pieFactura;
    QString encabezadoPreCuenta;
    QString piePreCuenta;
    bool leyendaPropinaNoCerrada = false; // "Imprimie Leyenda Propina Cuenta No Cerrada"
    bool espacioClienteNoCerrada = false; // "Imprimie Espacio Cliente Cuenta No Cerrada"
    bool leyendaPropina = false;          // "Imprimie Leyenda Propina Cuenta"
    bool espacioCliente = false;          // "Imprimie Espacio Cliente Cuenta"
    QString tituloVendedor;               // "Titulo del Vendedor"
};

// Reads and stores the invoice layout settings for the window "Estructura de la factura".
class EstructuraFactura {
public:
    // The stored settings; the two titles as the loaded settings values show them (a title never
    // stored shows the regime's default), the seller title "Mesero" when empty, and a paper size
    // other than exactly "carta" or "media carta" as "rollo".
    static DatosEstructuraFactura cargar();
    // Stores every setting in one transaction and then reloads the settings values, so the next
    // document prints by them. A visibility flag changes only a business row that exists. On a
    // failure nothing is stored, nothing is reloaded, and *error holds the text to show.
    static bool grabar(const DatosEstructuraFactura &datos, QString *error);
    // Writes every setting inside the caller's transaction, without reloading the settings
    // values: a screen that stores more than this layout commits and reloads once for all.
    static void escribir(const DatosEstructuraFactura &datos);
};
