#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;

// "Cartera Por Edades": the debtors (parties that owe the business and have a due date) with
// their balance, latest due date and days overdue, read anew each time the window is activated.
// No menu or button opens it.
class frmCarteraPorEdades : public QWidget {
    Q_OBJECT
public:
    explicit frmCarteraPorEdades(QWidget *parent = nullptr);

    void CargarDeudores();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *e) override;

private:
    FlexGridReport *fgrCarteraEdades = nullptr;
    BtnGeneral *cmdSalir = nullptr;
};
