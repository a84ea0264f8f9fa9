#pragma once

#include "catalogue/FichaItem.h"

#include "domain/FichaInsumo.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class BtnGeneral;
class ControlPanelXP;
class QComboBox;
class QLabel;
class QTableWidget;
class TextSearch;
class TextValidador;

// The "Adicionales" frame of the item editor: the side dishes of a combo, each in its group,
// the order the groups are offered in, and the entry panel of one side dish.
class MarcoAdicionales : public QGroupBox {
    Q_OBJECT
public:
    explicit MarcoAdicionales(QWidget *padre = nullptr);

    // Shows the side dishes of a stored combo, with their groups and the groups' order.
    void cargar(const QList<FichaItem::LineaAdicional> &lineas);
    void vaciar();
    void LlenarGrupos();
    void LlenarOrdenGrupos();
    [[nodiscard]] QList<FichaItem::LineaAdicional> filasAdicionales() const;
    [[nodiscard]] QStringList ordenGrupos() const;

signals:
    // The frame grew or shrank (its entry panel opened or closed).
    void cambioTamano();

private:
    void agregarAdicional();
    void elegirAdicional(QStringList &fila);
    void guardarAdicional();
    void cerrarAdicional();
    void clicAdicionales(int fila, int columna);
    void ponerFilaAdicional(int fila, const FichaItem::LineaAdicional &linea);

    FichaInsumo InsumoAdicional;

    QTableWidget *msgAdicionales = nullptr;
    QTableWidget *msgListaOrden = nullptr;
    BtnGeneral *cmdAddAdicional = nullptr;
    ControlPanelXP *cpxDatoAcompanamiento = nullptr;
    TextSearch *txtAdicional = nullptr;
    TextValidador *txtCantidadAdicional = nullptr;
    QLabel *LabelMedida = nullptr;
    QComboBox *cmbGrupo = nullptr;
    BtnGeneral *cmdGuardarAdicional = nullptr;
    BtnGeneral *cmdCerrarAdicional = nullptr;
};
