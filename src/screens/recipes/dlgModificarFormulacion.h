#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGridReport;

// "Formulacion": the raw materials a salon order line used, typed after the sale. The opener
// sets the line's product and id, then shows it modally; it closes at once, with a warning, when
// there is no raw material to list.
class dlgModificarFormulacion : public QDialog {
    Q_OBJECT
public:
    explicit dlgModificarFormulacion(QWidget *parent = nullptr);

    QString CodigoProducto;
    QString idcomanda;

    // Loads the formulation and shows the dialog modally; the dialog's result.
    int exec() override;

private:
    bool Cargar();
    void cmdGrabar_Click();

    FlexGridReport *msgFormulacion = nullptr;
    BtnGeneral *cmdGrabar = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
