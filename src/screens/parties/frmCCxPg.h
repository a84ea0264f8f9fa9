#pragma once

#include <QPointer>
#include <QWidget>

class BtnGeneral;
class FrmCProvee;
class FlexGridReport;
class QCheckBox;
class QGroupBox;
class QRadioButton;

// "Lista Cuentas por Pagar" (menu "Lista de Creditos"): every counterparty with pending rows in
// the ledger and its net balance, red when the business owes it and green when it owes the
// business, with the grand total last; optionally only one kind of counterparty. With "Ver
// Deudores" (offered only when "Fecha Pago Credito Ventas" is on) it lists the debtors with their
// latest due date and the days overdue at the working date. A row opens that counterparty's
// statement (FrmCProvee, without blocking); "Nuevo" records a new debt (FrmRCxP, modally) and
// reloads the list. It writes nothing itself.
class frmCCxPg : public QWidget {
    Q_OBJECT
public:
    explicit frmCCxPg(QWidget *parent = nullptr);

    // Rebuilds the grid: the debtors view, or the balances of the kind of counterparty chosen.
    void CargarLista(bool edades);
    // After a new debt: the statement screen's caption, the list shown again and reloaded.
    void Refrescar();

private:
    void mfgListaTerceros_SelectRow();
    void cmdNuevo_Click();

    QGroupBox *FrameListaClientes = nullptr;
    FlexGridReport *mfgListaTerceros = nullptr;
    QGroupBox *frmOpcionesTerceros = nullptr;
    QRadioButton *Opt3[5] = {};
    QCheckBox *chkEdades = nullptr;
    BtnGeneral *cmdNuevo = nullptr;
    BtnGeneral *cmdSalir = nullptr;
    // The statement opened last, while it is open.
    QPointer<FrmCProvee> m_estado;
};
