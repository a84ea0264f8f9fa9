#pragma once

#include <QWidget>

class BtnGeneral;
class ControlPanelXP;
class FlexGridReport;
class QDateEdit;
class QTabWidget;
class QTableWidget;

// "Rendimiento Estilista": the beauty salon's performance screen. "Consulta Hoy" lists the open
// day's services and ledger movements of every stylist with a grey subtotal each, and a touch on
// a service shows its cost breakdown ("DETALLE CUENTA"); "Consulta historica" lists the
// commission history of a range of dates. It only reads.
class dlgRendimientoEstilista : public QWidget {
    Q_OBJECT
public:
    explicit dlgRendimientoEstilista(QWidget *parent = nullptr);

private:
    void construir();
    QWidget *construirHoy();
    QWidget *construirHistorico();
    void CargarDia();
    void fgrRendimiento_SelectRow();
    void cmdConsultar_Click();

    QTabWidget *SSTab;
    FlexGridReport *fgrRendimiento;
    ControlPanelXP *pcxDetalleCuenta;
    QTableWidget *msgDetalleCostos;
    BtnGeneral *cmdCerrarPanel;
    QDateEdit *dtpFechaInicial;
    QDateEdit *dtpFechaFinal;
    BtnGeneral *cmdConsultar;
    FlexGridReport *fgrHistorico;
    BtnGeneral *cmdCerrar;
};
