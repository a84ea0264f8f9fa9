#pragma once

#include <QDialog>

#include <memory>

class BtnGeneral;
class ImpresionCaja;
class QTableWidget;

// "Estado Ventas": where the open period's money came from, for the cashier before the close.
// The means grid (FlexMediosdePago) shows one "Total" line per means of payment; a touch on a
// total shows or hides the payments behind it. The invoices paid by card (MSFlexGrid1) have a
// place of their own below it, and the products sold (msgProductos) end with "Total Ventas".
// "Imprimir" prints the sales by line. It writes nothing.
class DialogVentas : public QDialog {
    Q_OBJECT
public:
    explicit DialogVentas(QWidget *parent = nullptr);

    // Where the sales by line is printed.
    void setImpresion(std::shared_ptr<ImpresionCaja> impresion);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void CargarMediosPago();
    void cargarTarjetas();
    void cargarProductos();
    void FlexMediosdePago_Click(int fila);

    std::shared_ptr<ImpresionCaja> m_impresion;
    bool m_cargado = false;
    QTableWidget *FlexMediosdePago;
    QTableWidget *MSFlexGrid1;
    QTableWidget *msgProductos;
    BtnGeneral *ButtonImprimir;
    BtnGeneral *ButtonSalir;
};
