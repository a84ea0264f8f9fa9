#pragma once

#include <QDialog>

class BtnGeneral;
class QTableWidget;

// "Bloquear Adicionales": the side-dish items of every recipe with their blocking state. A
// touch on a row switches it between "Si" (blocked, red) and "No"; "Grabar" writes every row in
// one transaction and closes, "Cerrar" closes without writing. A blocked item stays in every
// side-dish group but the chooser does not let it be pressed, on every station.
class frmBloquearAdicionales : public QDialog {
    Q_OBJECT
public:
    explicit frmBloquearAdicionales(QWidget *parent = nullptr);

    // Fills the grid from the recipes: one row per item and blocking state.
    void CargarAdicionales();

private:
    void alternar(int fila);
    void grabar();

    QTableWidget *msgAdicionales = nullptr;
    BtnGeneral *cmdGrabar = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
