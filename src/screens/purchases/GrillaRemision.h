#pragma once

#include "purchases/DocumentoRemision.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QRadioButton;
class QTableWidget;
class TextValidador;
struct FichaMovimiento;
struct FichaSucursal;
struct FichaTercero;

// The grid of the remission screens (the remission screen and the document viewer) in its two
// modes, and the texts that show a document's counterparty: typed lines ("Creacion": Codigo,
// Nombre, Cantidad, Medida, Costo, Eliminar and the hidden CostoBase) or announced lines being
// confirmed ("Modificacion": the state text under "Costo", the line's ID under "Confirmado").
class GrillaRemision {
public:
    static constexpr int kEstado = 4; // the state text of an announced line
    static constexpr int kId = 5;     // the ID of an announced line

    // Seven columns and one empty line; rows at least altoFila pixels high.
    static void Creacion(QTableWidget *grilla, int altoFila);
    // Six columns and one empty line, rows at least 550 twips high.
    static void Modificacion(QTableWidget *grilla, int altoFila);
    // The announced lines, one row each: code, name, quantity, unit, "Confirmado" or "No
    // Confirmado", ID; a confirmed line on the button-face colour.
    static void LlenarRecibo(QTableWidget *grilla, const QList<FichaMovimiento> &lineas);
    // Switches the state of an announced line: "No Confirmado" becomes "Confirmado" on the
    // button-face colour, anything else "No Confirmado" on white.
    static void AlternarEstado(QTableWidget *grilla, int fila);
    // The grid's rows as document lines; in confirmation mode the lines whose ID is among
    // confirmadas carry that mark.
    static QList<DocumentoRemision::Linea> Lineas(const QTableWidget *grilla, bool creacion,
                                                  const QSet<qint32> &confirmadas = {});

    // The controls of a remission screen that a save reads.
    struct Pantalla {
        QRadioButton *remision = nullptr;
        QRadioButton *recibo = nullptr;
        TextValidador *numero = nullptr;
        QTableWidget *grilla = nullptr;
    };
    // The save of a remission screen: the document of the screen's state saved or confirmed
    // (DocumentoRemision::Grabar). A missing number puts the focus on its box and a missing
    // counterparty opens the chooser (elegirTercero); then, and when nothing was written, the
    // screen stays as it is (nothing comes back). Otherwise the screen is reset by its caller,
    // who keeps a saved or confirmed document for "Imprimir".
    static std::optional<DocumentoRemision::Grabacion>
    Grabar(const Pantalla &pantalla, const FichaTercero &tercero, bool creacion,
           const QSet<qint32> &confirmadas, const std::function<void()> &elegirTercero);

    // Neither kind chosen (the two options share an exclusive group).
    static void DesmarcarOpciones(QRadioButton *remision, QRadioButton *recibo);

    // "Nombre", a line break and the document number.
    static QString TextoCliente(const FichaTercero &tercero);
    // "Agencia", then on the following lines the branch's name, its municipality and department
    // two blanks apart, and its code.
    static QString TextoAgencia(const FichaSucursal &sucursal);
};
