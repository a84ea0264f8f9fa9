#pragma once

#include "ErrorConfiguracion.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class TablaXX0100;

// A supply as the list assignment shows it: code, name and the number of its inventory list
// (0 for none).
struct InsumoListaInventario {
    QString codigo;
    QString nombre;
    int lista = 0;
};

// What the tab "Inventarios" of the general configuration shows.
struct DatosOpcionesInventario {
    bool registroCompleto = false;    // "Registro Completo Inventario"
    bool sinPresentaciones = false;   // "Manejo Inventario Sin Presentaciones"
    bool noComandaNegativo = false;   // "No Comanda Inventario Negativo"
    bool cierreSaldoNegativo = false; // "Cierre Saldo Negativo"
    // The last remission and receipt numbers used, as shown and as loaded: a counter is
    // written only when its box was edited.
    QString numeroRemision;
    QString numeroRecibo;
    QString remisionCargada;
    QString reciboCargado;
    // The inventory lists by their numbers (1 to 101): "Inventario" + n holds the name of row n.
    QMap<int, QString> listas;
};

// Loads, checks and writes the stock switches, the document counters and the names of the
// inventory lists, and puts a supply on a list. A list keeps its number: row n of the names is
// "Inventario" + n, the number the supplies refer to.
class OpcionesInventario {
public:
    static constexpr int kPestana = 8;
    static constexpr int kListas = 101;

    static DatosOpcionesInventario cargar(const TablaXX0100 &tabla);
    // A counter is a whole number (0 when none was used yet).
    static std::optional<ErrorConfiguracion> revisar(const DatosOpcionesInventario &datos);
    // Writes the list names (in capitals, each under its own number) and the switches inside the
    // caller's transaction.
    static void escribirListas(const DatosOpcionesInventario &datos);
    // Writes the counters that were edited inside the caller's transaction. Each is re-read
    // there first, locked against the stations that issue documents: one below the number
    // stored now would hand a document number out twice, and is refused.
    static std::optional<ErrorConfiguracion> escribirContadores(const DatosOpcionesInventario &d);

    // The supplies of eight-character codes, by name, with their lists.
    static QList<InsumoListaInventario> insumos();
    // Puts the supply on the list (0: none) at once, queued for the central server. False when
    // the supply is gone or the write failed (the operator has been told why).
    static bool asignarLista(const QString &codigo, const QString &nombre, int lista);
};
