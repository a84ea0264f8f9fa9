#pragma once

#include <QWidget>

class BtnGeneral;
class PanelCierreCaja;

// The closing settings ("Configuración cierre de Caja"): the 26 switches of the daily close, one
// check box each, under the key it stores. Checking a discount or tax section of categories or
// preparation areas checks its sales section, and unchecking a sales section unchecks both, also
// when the stored values set the boxes. "Guardar" stores every switch at once (ConfiguracionCierre)
// and closes; "Salir" closes without storing.
class frmConfigCierreCaja : public QWidget {
    Q_OBJECT
public:
    explicit frmConfigCierreCaja(QWidget *parent = nullptr);

    void CargarConfiguracion();
    void Grabar();

protected:
    void showEvent(QShowEvent *event) override;

private:
    PanelCierreCaja *m_panel = nullptr;
    BtnGeneral *ButtonAplicar = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
    bool m_cargado = false;
};
