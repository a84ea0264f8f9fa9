#pragma once

#include "catalogue/FichaItem.h"

#include "domain/FichaInsumo.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class BtnGeneral;
class ControlPanelXP;
class QLabel;
class QTableWidget;
class TextSearch;
class TextValidador;

// The "Receta" frame of the item editor: the fixed recipe of an item it prepares, with its
// entry panel and the cost the lines add up to.
class MarcoReceta : public QGroupBox {
    Q_OBJECT
public:
    explicit MarcoReceta(QWidget *padre = nullptr);

    void vaciar();
    void agregarFilaReceta(const FichaItem::LineaReceta &linea);
    void actualizarCosto();
    [[nodiscard]] QList<FichaItem::LineaReceta> lineas() const;
    // The supply typed in the open entry panel and not yet added as a line; empty when none.
    [[nodiscard]] QString lineaPendiente() const;

signals:
    // The frame grew or shrank (its entry panel opened or closed).
    void cambioTamano();

private:
    void agregarRz();
    void elegirInsumoRz(QStringList &fila);
    void aceptarRz();
    void clicReceta(int fila, int columna);
    [[nodiscard]] double costoLinea(int fila) const;

    FichaInsumo InsumoReceta;

    QTableWidget *msgReceta = nullptr;
    BtnGeneral *cmdAddRz = nullptr;
    ControlPanelXP *cpxRz = nullptr;
    TextSearch *txtInusmoRz = nullptr;
    TextValidador *txtCantidadRz = nullptr;
    QLabel *lblMedidaRz = nullptr;
    BtnGeneral *cmdAceptarRz = nullptr;
    BtnGeneral *cmdCerrarInusmoRz = nullptr;
    QLabel *lblTotalReceta = nullptr;
};
