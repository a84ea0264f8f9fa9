#pragma once

#include <QWidget>

class BtnGeneral;
class PanelEstructuraFactura;

// The invoice layout settings ("Estructura de la factura"): which business lines the header and
// the resolution footer of the account documents print, their extra lines, the item
// presentation (chosen on two sample tables), the paper size, the titles, header and footer
// texts of open and closed accounts, the tip legend, the blank customer fields and the word
// before the waiter's name. "Aplicar" stores them all at once (EstructuraFactura) and closes;
// "Salir" closes without storing.
class frmEstructuraFactura : public QWidget {
    Q_OBJECT
public:
    explicit frmEstructuraFactura(QWidget *parent = nullptr);

    void CargarEstructura();
    // False (the window stays open, the operator was told why) when nothing could be stored.
    bool grabar();

protected:
    void showEvent(QShowEvent *event) override;

private:
    PanelEstructuraFactura *m_panel;
    BtnGeneral *ButtonAplicar;
    BtnGeneral *ButtonSalir;
    bool m_cargado = false;
};
