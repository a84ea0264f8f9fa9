#pragma once

#include <QWidget>

class BtnGeneral;
class PanelDescuentos;
class QTabWidget;

// The discount settings ("Configuración Descuentos"): the permanent discount with its cap, the
// happy hour (general window and percentage, weekday overrides, the categories it applies to,
// its on/off switch and description) and the agreement discounts (convenios). "Guardar" stores
// the first two; an agreement is stored by "Agregar Nuevo" or "Modificar". The pages are those
// of the general configuration (PanelDescuentos); storage and its format live in
// ConfiguracionDescuentos.
class frmConfiguracionDescuentos : public QWidget {
    Q_OBJECT
public:
    explicit frmConfiguracionDescuentos(QWidget *parent = nullptr);

    void CargarConfiguracion();
    void Grabar();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *sstabDescuentos;
    PanelDescuentos *m_panel;
    BtnGeneral *ButtonAplicar;
    BtnGeneral *ButtonSalir;
    bool m_cargado = false;
};
