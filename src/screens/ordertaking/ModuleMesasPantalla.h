#pragma once

#include <QString>

class ArregloBotones;
class QLabel;
class QWidget;

// The table map on the order screen's buttons: the zone row over the map area and a button per
// table where the design area puts it, scaled to the map area. Buttons are made once and reused,
// so the map can be laid out again on every load and resize.
namespace ModuleMesasPantalla {

// Reloads ListaZonas and ListaMesas and lays the map out (DistribuirMapa with rebuilding).
void CargarMapaMesas(QLabel *pctZona, ArregloBotones &cmdMesa, QWidget *frmZonas,
                     ArregloBotones &cmdZona);
// Lays out the zone row and the table buttons from the lists as they are. Fixed map: one zone
// button per zone side by side, and every table shown where it stands (nothing at all without a
// zone); buttons beyond the list are hidden. Variable map ("Comanda Mesa Variable"): one zone
// button "Agregar Mesa" and the tables as an even grid; with reconstruir the table buttons other
// than the first are removed first, so that the grid holds only the accounts of the list.
void DistribuirMapa(QLabel *pctZona, ArregloBotones &cmdMesa, QWidget *frmZonas,
                    ArregloBotones &cmdZona, bool reconstruir);
// Shows the tables of one zone (the zone button's index as text) and the zone's picture,
// stretched over the map area; every other table button is hidden.
void MostrarMesasZona(const QString &zona, ArregloBotones &cmdMesa, QLabel *pctZona);

} // namespace ModuleMesasPantalla
