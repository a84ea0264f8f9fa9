#pragma once

#include "screens/payment/EstiloCaja.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

// The pieces the invoice screens share: their labels, date pickers, the plain grids of an
// invoice's detail, the finger-sized stepping buttons and the customer of an invoice.
namespace EstiloFacturas {

// The height of one row of the detail grids: 400 twips.
constexpr int kAltoFila = 27;

using EstiloCaja::etiqueta;
// A plain grid of the detail: no header, no selection, rows of text; widths in twips (0 hides a
// column), grown with the grid's font so that its texts are read whole.
QTableWidget *grillaDetalle(const QString &nombre, const QList<int> &anchos, QWidget *padre);
// Replaces the grid's rows by these.
void llenar(QTableWidget *grilla, const QList<QStringList> &filas);
// A detail grid as tall as `alto` pixels while its window has the room, and never under
// `filasMinimas` rows: on a short screen it gives up height and scrolls, rather than push the
// window past the screen's edge.
void altoFlexible(QTableWidget *grilla, int alto, int filasMinimas);
// One of the "<<", "<", ">", ">>" buttons.
QPushButton *botonPaso(const QString &nombre, const QString &texto, QWidget *padre);
using EstiloCaja::selectorFecha;

// The customer picker: the key of the counterparty chosen or registered, 0 when cancelled.
using ElegirCliente = std::function<qint32(QWidget *padre)>;
// The counterparty dialog.
ElegirCliente elegirConDialogo();
// The customer chosen handed to asignar (the rows it changed, 0 or less on failure), the
// operator told how it went: whether a customer was registered.
bool registrarCliente(QWidget *padre, const ElegirCliente &elegir,
                      const std::function<qint32(qint32 idTercero)> &asignar);

} // namespace EstiloFacturas
