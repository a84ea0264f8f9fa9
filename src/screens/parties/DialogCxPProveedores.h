#pragma once

#include "domain/FichaTercero.h"

#include <QDialog>
#include <QString>

class BtnGeneral;
class FlexGridReport;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TextValidador;

// "CUENTAS PENDIENTES A PROVEEDORES": the suppliers with purchases on credit still pending, the
// pending invoices of the one clicked and the detail of the invoice chosen; a payment on that
// invoice (part or all of it) in cash or by card, and its supplier document printed. The
// supplier and the invoice stay the target until others are clicked; a payment goes only to an
// invoice chosen in the list of the supplier kept.
class DialogCxPProveedores : public QDialog {
    Q_OBJECT
public:
    explicit DialogCxPProveedores(QWidget *parent = nullptr);

    // Empties the three lists, reloads the suppliers, hides the payment.
    void Recargar();
    // Reloads the suppliers and empties the detail.
    void CargarProveedores();
    // Records the payment typed, on the invoice kept.
    void RegistrarAbono();

    [[nodiscard]] const FichaTercero &proveedor() const { return m_proveedor; }
    [[nodiscard]] const QString &factura() const { return m_factura; }

private:
    void msgCuentasProveedores_SelectRow();
    void TablaFacturas_SelectRow();
    void cmdPagar_Click();
    void cmdImprimir_Click();
    void elegirMedio();
    void cmdCerrarCuenta_Click();
    // True when an invoice of the supplier kept is chosen; else the operator is told.
    bool facturaElegida();

    QLabel *LabelNota = nullptr;
    QGroupBox *FrameProveedores = nullptr;
    FlexGridReport *msgCuentasProveedores = nullptr;
    QGroupBox *FrameFacturas = nullptr;
    FlexGridReport *TablaFacturas = nullptr;
    QGroupBox *FrameCuenta = nullptr;
    FlexGridReport *TablaDetalleFactura = nullptr;
    QGroupBox *frmPago = nullptr;
    TextValidador *txtAbono = nullptr;
    QGroupBox *frmMedioPago = nullptr;
    QRadioButton *MatOp1[2] = {};
    QPushButton *cmdCerrarCuenta = nullptr;
    BtnGeneral *cmdRefrescar = nullptr;
    BtnGeneral *cmdImprimir = nullptr;
    BtnGeneral *cmdPagar = nullptr;
    BtnGeneral *cmdCerrar = nullptr;

    FichaTercero m_proveedor;
    QString m_factura;
    QString m_especie = QStringLiteral("Efectivo");
};
