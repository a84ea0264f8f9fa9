#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QTabWidget;
class Recordset;

// The outflows of the open period ("Consulta de Egresos"): on the tab "Gastos" the expenses
// (purchase and expense lines that are not stock purchases), those of unregistered parties
// included, and on the tab "Pagos" the payments to suppliers. A user whose profile enables
// "Eliminar Egresos" deletes an expense by touching its "(x)" cell; the deletion leaves its copy
// in the audit log. Opened modally by the cash summary; it stands on its own.
class frmEgresos : public QDialog {
    Q_OBJECT
public:
    explicit frmEgresos(QWidget *parent = nullptr);

    void CargarEgresos();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fgrEgresos_SelectRow();
    static void cargarGrilla(FlexGridReport *grilla, Recordset rs);

    QTabWidget *SSTab;
    FlexGridReport *fgrEgresos;
    FlexGridReport *fgrPagos;
    BtnGeneral *CommandCerrar;
};
