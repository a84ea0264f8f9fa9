#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QFrame;
class QLabel;

// "Lista de faltantes y sobrantes": the shortages and surpluses of the latest day that has any,
// by supply group; a supply picked in the list shows its stock limits, its unit and its kardex
// from the count before the difference. It only reads, and fills its list once per opening.
class frmFaltantesSobrantes : public QWidget {
    Q_OBJECT
public:
    explicit frmFaltantesSobrantes(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CargarLista();
    void FlexDifer_SelectRow();

    bool m_cargado = false;
    QLabel *lblTitulo = nullptr;
    FlexGridReport *FlexDifer = nullptr;
    QLabel *lblDetalle = nullptr;
    QFrame *frm = nullptr;
    QLabel *lblMaximo = nullptr;
    QLabel *lblMinimo = nullptr;
    QLabel *lblMedida = nullptr;
    FlexGridReport *fgrKardex = nullptr;
    QFrame *frmIndicadores = nullptr;
    BtnGeneral *cmdSalr = nullptr;
};
