#pragma once

#include "closing/DAO_Rvent.h"

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class TextValidador;

// "Unidades Vendidas": the product movement of the back office, as crosstabs of products against
// time: sales by day of a month or by month of a year, in units or values, from the daily
// summary; sales by hour of one closed day, in units, from the history; purchases, expenses or
// both by day of a month or by month of a year, in units or values. Each button reads its boxes
// anew, loads one grid and titles its exports. Opened modeless and maximised from the menu's
// "Movimiento Mensual"; it only reads.
class DialogUnidadesVendidas : public QDialog {
    Q_OBJECT
public:
    explicit DialogUnidadesVendidas(QWidget *parent = nullptr);

    // Writes the grid as it stands to a workbook named by the last view ("unidades Vendidas "
    // and the month, or the day of the hour view) in the folder of the grid's own exports and
    // opens it; false, the operator told why, when it could not be written. No control runs it.
    bool ExportarUnidadesExcel();

private:
    void construir();
    QGroupBox *construirVentas();
    QGroupBox *construirCompras();
    void CargarValoresIniciales();
    void ConsultarMovimiento(const QString &vista, bool valores);
    void consultarVentas(bool valores);
    void ButtonTransparentVentasDia_Click();
    void consultarCompras(bool valores);
    // The area of the sales views: the area picked from the list, or "" (all) for anything typed.
    [[nodiscard]] QString negocio() const;

    DAO_Rvent m_resumen;
    // The month box text of the last month view, or the day of the last hour view.
    QString m_textoExportacion;

    QWidget *m_controles = nullptr;
    QGroupBox *Mes = nullptr;
    QComboBox *cboNegocios = nullptr;
    QComboBox *cboMesVentas = nullptr;
    TextValidador *txtAnoVentas = nullptr;
    QDateEdit *dtprDia = nullptr;
    BtnGeneral *ButtonConsultarVentas = nullptr;
    BtnGeneral *btnVerValores = nullptr;
    BtnGeneral *ButtonTransparentVentasDia = nullptr;
    QGroupBox *FrameCompras = nullptr;
    QComboBox *cboFiltroInsumo = nullptr;
    QComboBox *cmbMesCompras = nullptr;
    TextValidador *txtAnoCompras = nullptr;
    BtnGeneral *cmdCyGCantidades = nullptr;
    BtnGeneral *cmdCyGValores = nullptr;
    FlexGridReport *TablaResultado = nullptr;
    BtnGeneral *ButtonSalir = nullptr;
};
