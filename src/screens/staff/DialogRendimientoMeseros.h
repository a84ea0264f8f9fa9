#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class TextValidador;

// "Rendimiento Meseros": the performance of the service staff in one report grid: sales per
// waiter and day of a month, quantities per product and waiter, tips per waiter and area, money
// received per cashier and per zone. A consultation of the working date alone reads the open
// day; any other reads the history of closed days. It opens on the working month's sales.
class DialogRendimientoMeseros : public QWidget {
    Q_OBJECT
public:
    explicit DialogRendimientoMeseros(QWidget *parent = nullptr);

private:
    void construir();
    QWidget *tabVentas();
    QWidget *tabProductos();
    QWidget *tabPropinas();
    QWidget *tabCajero();
    QWidget *tabArea();
    void ButtonConsultarVentas_Click();
    void btnConsultaVentaEmpleados_Click();
    void cmdPropinas_Click();
    void cmdPropinaHoy_Click();
    void cmdVentaCajero_Click();
    void cmdVentaArea_Click();
    // The two first columns stay in view when the grid has three or more.
    void fijarColumnas();

    QTabWidget *SSTab;
    QLabel *LabelTitulo;
    FlexGridReport *TablaResultado;
    BtnGeneral *ButtonCerrar;
    QComboBox *ComboMes;
    TextValidador *TextAno;
    BtnGeneral *ButtonConsultarVentas;
    QDateEdit *dtpFechaInicial;
    QDateEdit *dtpFechaFinal;
    QComboBox *ComboNegocios;
    BtnGeneral *btnConsultaVentaEmpleados;
    QDateEdit *dtpFinicialPropina;
    QDateEdit *dtpFFinalPropina;
    BtnGeneral *cmdPropinas;
    BtnGeneral *cmdPropinaHoy;
    QDateEdit *dtpFechaVentaCajero;
    BtnGeneral *cmdVentaCajero;
    QDateEdit *dtpFechaVentaArea;
    BtnGeneral *cmdVentaArea;
};
