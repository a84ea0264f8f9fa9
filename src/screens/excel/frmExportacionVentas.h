#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;

// "Relacion de ventas": the sales lines of the closed days of a range, one row per product line
// of each invoice with its means of payment, customer and seller, for the report grid's own
// exports, titled by the range. Opened from the menu's "Relacion para exportación", beside other
// windows.
class frmExportacionVentas : public QWidget {
    Q_OBJECT
public:
    explicit frmExportacionVentas(QWidget *parent = nullptr);

private:
    void btnConsultaVentaEmpleados_Click();

    QLabel *lblFechaInicial = nullptr;
    QDateEdit *dtpFechaInicial = nullptr;
    QLabel *lblFechaFinal = nullptr;
    QDateEdit *dtpFechaFinal = nullptr;
    BtnGeneral *btnConsultaVentaEmpleados = nullptr;
    FlexGridReport *fgrVentas = nullptr;
};
