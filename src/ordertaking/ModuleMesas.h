#pragma once

#include "FichaMesa.h"
#include "FichaZona.h"

#include <QList>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>

class clsUsuario;
struct clsMesa;

// The zones and tables of the map, kept for the whole run and replaced whole on every load: the
// start-up fills the zones, the order screen's map builder both. One record with an empty name
// (Nombre of a zone, idmesa of a table) when there is none.
const QList<FichaZona> &ListaZonas();
void setListaZonas(QList<FichaZona> zonas);
const QList<FichaMesa> &ListaMesas();
void setListaMesas(QList<FichaMesa> mesas);

// What the table map computes without its buttons: which tables it holds, where each one stands
// in a map area of any size, the colour of a table's state and who may open it.
namespace ModuleMesas {

// The design area of the map designer, in twips: stored places and sizes are in it.
constexpr double kAnchoDiseno = 9000;
constexpr double kAltoDiseno = 7500;

// Reloads ListaZonas and ListaMesas from the database: every table of MESAS, or with "Comanda
// Mesa Variable" the open accounts that belong on a map.
void CargarListas();

// Where a table stands in a map area of that size (any unit): its top and height scaled by the
// area's height over the design height, its left and width by the width over the design width.
QRectF RectanguloMesa(const FichaMesa &mesa, const QSizeF &area);
// Whether the table belongs to the zone given as the text of a zone button's index.
bool MesaEnZona(const FichaMesa &mesa, const QString &zona);

// The state of a table's account as the map paints it.
enum class EstadoMesa { Libre, Abierta, PreCuentaImpresa };
EstadoMesa Estado(const clsMesa *cuenta);
// Green for a free table, red for an open account, yellow once its pre-bill was printed.
QRgb ColorEstado(EstadoMesa estado);
// A table another waiter serves cannot be opened from the map: when "Registro de comandas
// abierto" is off, the account's waiter is not the user and the user may not close accounts.
bool MesaDeshabilitada(const clsMesa &cuenta, const clsUsuario &usuario, bool registroAbierto);

} // namespace ModuleMesas
