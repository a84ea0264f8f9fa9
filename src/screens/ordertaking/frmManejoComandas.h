#pragma once

#include <QDialog>

class BtnGeneral;
class PanelOpcionesComanda;

// "Opciones de Comanda": the settings of order taking, shown as stored and saved together in
// one transaction; after a save the station works with the new values at once. A failed save
// stores nothing, says why and keeps the window with what was chosen; "Salir" stores nothing.
// Modeless, from the menu.
class frmManejoComandas : public QDialog {
    Q_OBJECT
public:
    explicit frmManejoComandas(QWidget *parent = nullptr);
    ~frmManejoComandas() override;

    // Shows the stored options.
    void CargarOpciones();
    // Saves every option; true when stored (the window then closes).
    bool Grabar();

private:
    PanelOpcionesComanda *m_opciones = nullptr;
    BtnGeneral *ButtonAplicar = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
