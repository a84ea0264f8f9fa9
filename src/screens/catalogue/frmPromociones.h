#pragma once

#include <QWidget>

#include <functional>

class BtnGeneral;
class FlexGridReport;
class QLabel;

// The list of loyalty promotions ("Lista de promociones"): every promotion with an edit "(a)"
// and a delete "(x)" icon in its row, and "Nuevo" for a new one. The editor is dlgPromocion.
class frmPromociones : public QWidget {
    Q_OBJECT
public:
    explicit frmPromociones(QWidget *parent = nullptr);

    void CargarPromociones();
    void fgrPromociones_SelectRow();
    void cmdNuevo_Click();

    // Shows the editor modally; a test replaces it to answer without a window.
    static std::function<void()> &abrirEditor();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *lblCaption;
    FlexGridReport *fgrPromociones;
    BtnGeneral *cmdNuevo;
    BtnGeneral *cmdSalir;
    bool m_cargado = false;
};
