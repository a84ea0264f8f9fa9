#pragma once

#include <QWidget>

#include <functional>

class BtnGeneral;
class FlexGridReport;
class QLabel;

// The list of users ("Administrador de Terceros"): every person of the user register in a report
// grid, rebuilt each time the window becomes active. A double click opens that user in the
// editor (dlgAcceso); "Agregar nuevo", offered to profiles with "Registrar Accesos", opens an
// empty one.
class FrmAcceso : public QWidget {
    Q_OBJECT
public:
    explicit FrmAcceso(QWidget *parent = nullptr);

    void CargarUsuarios();
    void btnAdicionar_Click();
    void TablaUsuarios_DblClk();

    // Shows the editor modally for dlgAcceso::idTercero; a test replaces it.
    static std::function<void()> &abrirEditor();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void editar(int idTercero);

    QLabel *lblCaption_0;
    QLabel *lblCaption_1;
    FlexGridReport *TablaUsuarios;
    BtnGeneral *btnAdicionar;
    BtnGeneral *ButtonCerrar;
    bool m_cargado = false;
};
