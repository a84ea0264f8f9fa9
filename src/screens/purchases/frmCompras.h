#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QLabel;

// "Compras de día": the stock purchases of the open working day as supplier invoices with their
// values and total, and the lines of the invoice chosen in the list. Read once when it opens; the
// cash summary shows it modally.
class frmCompras : public QDialog {
    Q_OBJECT
public:
    explicit frmCompras(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CargarListaFacturas();
    void msgCompras_SelectRow();
    void CargarDetalleFactura(const QString &idfactura, qint32 proveedor);

    bool m_cargado = false;
    FlexGridReport *msgCompras = nullptr;
    QLabel *lblTotalCompras = nullptr;
    FlexGridReport *msgDetalleCompra = nullptr;
    QLabel *lblTotalCompra = nullptr;
    BtnGeneral *CommandCerrar = nullptr;
};
