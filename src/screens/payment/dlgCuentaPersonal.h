#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;

// "Estado de Cuenta - " and the user's name (menu "Consultar Cuenta Personal"): the logged-in
// employee's pending movements in the payables ledger up to the working date, with the balance
// as a last row: green when the employee owes, red when the business owes. It only reads.
class dlgCuentaPersonal : public QWidget {
    Q_OBJECT
public:
    explicit dlgCuentaPersonal(QWidget *parent = nullptr);

    // The statement of that party on the working date.
    void CargarCuentaPersonal(qint32 idTercero);

private:
    FlexGridReport *fgrCuentaPersonal = nullptr;
    BtnGeneral *cmdCerrar = nullptr;
};
