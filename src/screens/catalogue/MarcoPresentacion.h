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

// The "Presentación" frame of the item editor: the presentations an item is bought in, each
// holding a quantity of the item in the item's own unit (read from unidadMedida).
class MarcoPresentacion : public QGroupBox {
    Q_OBJECT
public:
    MarcoPresentacion(const QComboBox *unidadMedida, QWidget *padre = nullptr);

    // A new item starts with one blank presentation row.
    void nuevo();
    void mostrar(const QList<FichaItem::LineaPresentacion> &lineas);
    [[nodiscard]] QList<FichaItem::LineaPresentacion> lineas() const;

signals:
    // The frame grew or shrank (its entry panel opened or closed).
    void cambioTamano();

private:
    void agregarPresentacion();
    void elegirPresentacion(QStringList &fila);
    void guardarPresentacion();

    const QComboBox *cboUnidadMedidida;
    FichaInsumo InsumoPresentacion;

    QTableWidget *msgPresentacion = nullptr;
    BtnGeneral *cmdAddPresentacion = nullptr;
    ControlPanelXP *cpxPresentacion = nullptr;
    TextSearch *txtPresentacion = nullptr;
    TextValidador *txtCantidadPresentacion = nullptr;
    QLabel *lblMedidaPresentacion = nullptr;
    BtnGeneral *cmdOkPresentacion = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
