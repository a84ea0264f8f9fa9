#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;

// "Resumen de Ventas": the closing summary of one closed day or of a range of them, grouped by
// concept with each group's total; it prints the closing slips of the range again and opens the
// daily cash report of the range as a web page. Opened from the menu's "Comprobante de caja",
// beside other windows.
class FrmRVentas : public QWidget {
    Q_OBJECT
public:
    explicit FrmRVentas(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cmdCierre_Click();
    void ButtonImprimir_Click();
    void bntPdf_Click();
    [[nodiscard]] QString primerDia() const;
    [[nodiscard]] QString ultimoDia() const;

    QLabel *Label1_0 = nullptr;
    QDateEdit *DTPickerFecha = nullptr;
    QLabel *Label1_1 = nullptr;
    QDateEdit *DTPicker1 = nullptr;
    BtnGeneral *cmdCierre = nullptr;
    FlexGridReport *fgrResumenCaja = nullptr;
    BtnGeneral *bntPdf = nullptr;
    BtnGeneral *ButtonImprimir = nullptr;
    BtnGeneral *ButtonCerrar = nullptr;
};
