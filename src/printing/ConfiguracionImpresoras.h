#pragma once

#include "platform/PrinterProfile.h"

#include <QList>
#include <QString>

// One preparation area of the printer settings: its primary and backup printer ("Ninguna" for
// none).
struct AsignacionImpresora {
    QString area;
    QString principal;
    QString respaldo;

    bool operator==(const AsignacionImpresora &) const = default;
};

// The profile of one printer, by its device name.
struct PerfilDeImpresora {
    QString impresora;
    platform::PrinterProfile perfil;
};

// What the printer settings hold: the invoice printer and its brand, the remission output, the
// switches of what prints after a settlement and of the order tickets, the copies, the area
// printers and the profile of each printer.
struct DatosImpresoras {
    QString imprimirFacturaEn;          // "Imprimir Factura En"
    QString marcaImpresora;             // "Marca Impresora"
    QString imprimirRemisionEn;         // "Imprimir Remision En"
    bool imprimirReciboPago = false;    // "Imprimir Recibo de Pago"
    bool imprimirAlGrabar = false;      // "Imprimir al grabar" ("Aplica")
    bool preguntarCopiaFactura = false; // "Preguntar Copia Factura"
    QString numeroCopiasFacturas;       // "Numero Copias Facturas"
    bool mensajes = false;              // "Activar envio de mensajes"
    bool imprimirComandaMesa = false;   // "Imprimir Comanda": "Impresora" / "Pantalla"
    // The ticket count can be edited: "Imprimir Comanda" holds exactly "Impresora".
    bool numeroComandasActivo = false;
    bool imprimirComandaMostrador = false;   // "Imprimir Comanda Mostrador"
    QString numeroComandas;                  // "Numero De Comandas"
    bool valeAnulacion = false;              // "Vale Anulacion Comandas"
    bool copiaRespaldo = false;              // "Imprimir Copia Comanda Respaldo"
    QList<AsignacionImpresora> asignaciones; // the "IMPRIME " rows
    // The profile of each installed printer, in the platform's order.
    QList<PerfilDeImpresora> perfiles;
};

// Reads and stores the printer settings for the dialog "Configuración de impresoras".
class ConfiguracionImpresoras {
public:
    // The stored settings, shown as the dialog shows them: a copy count that is not a number as
    // "1", the brand "Bixolon" when empty, the table tickets on unless "Pantalla", the messages
    // on when the stored text is the number 1. With no area rows, one row per preparation area of
    // the products is first written, each on the first installed printer. The profiles are those
    // of the installed printers.
    static DatosImpresoras cargar();
    // The area rows as stored.
    static QList<AsignacionImpresora> asignaciones();
    // Replaces the area rows with one per preparation area, all on the first installed printer.
    // With no printer installed nothing changes: false, and *motivo says why.
    static bool reiniciarAsignaciones(QString *motivo = nullptr);
    // Stores every setting in one transaction and then reloads the settings values (which
    // rebuilds the area printer table). A copy count that is not a number is stored as "1"; a
    // ticket count of "0" as "1". On a failure nothing is stored, nothing is reloaded, and
    // *error holds the text to show.
    static bool grabar(const DatosImpresoras &datos, QString *error);
    // Writes every setting inside the caller's transaction, without reloading the settings
    // values: a screen that stores more than the printers commits and reloads once for all.
    // Each area row is one write by its key, so a new primary printer never adds a second row.
    static void escribir(const DatosImpresoras &datos);
};
