#pragma once

#include <QDate>
#include <QWidget>

struct ListadoReporte;
class BtnGeneral;
class FlexGridReport;
class QCalendarWidget;
class QLabel;
class QWidget;

// "Compras y Gastos": the consolidated outflows of one day, or of the closed days of one month,
// on one report grid: purchases grouped by supplier invoice (a header expands into its lines),
// sales discounts, cash transfers, supplier payments and counterparty payments, each kind in its
// colour with its total. The voucher of a payment prints from its "Imprimir" cell, a line of the
// working day is deleted by a double click when the profile allows it, and the whole list prints
// on the invoice printer.
class FrmCCyGG : public QWidget {
    Q_OBJECT
public:
    explicit FrmCCyGG(QWidget *parent = nullptr);

    // The day view of a date (an invalid date is the working date).
    void CargarEgresosDia(QDate fecha);
    // The month view of MesConsulta of its year.
    void CargarEgresosMes();

    [[nodiscard]] int VistaActual() const { return m_vista; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *construirPanel();
    void fgrComprasGastos_SelectRow();
    void fgrComprasGastos_DblClk();
    void cmdMes_Click();
    void cmdMesAnterior_Click();
    void CommandImprimir_Click();
    // The day view of the working date, which no control asks for.
    void CargarEgresosHoy();
    // Puts a supplier invoice's lines out of sight, until their header opens them.
    void ocultarLineas(const ListadoReporte &listado);
    void mostrarDesdeArriba();
    [[nodiscard]] QString fechaCalendario() const;

    int m_mesConsulta = 0;
    int m_anoConsulta = 0;
    int m_vista = 0;
    QDate m_fechaMostrada;
    bool m_cargando = false;

    QLabel *Label_1 = nullptr;
    FlexGridReport *fgrComprasGastos = nullptr;
    QWidget *frmBtn = nullptr;
    QCalendarWidget *MonthView = nullptr;
    QLabel *LabelFecha = nullptr;
    BtnGeneral *cmdMesAnterior = nullptr;
    BtnGeneral *cmdMes = nullptr;
    BtnGeneral *CommandImprimir = nullptr;
    BtnGeneral *CommandCerrar = nullptr;
};
