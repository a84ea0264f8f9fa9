#pragma once

#include "EstiloFacturas.h"

#include "statistics/ConsultaFacturasDia.h"

#include <QDialog>

#include <functional>

class BtnGeneral;
class FlexGridReport;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Consulta Facturas": the invoices of the open day. The list of the day's settled invoices (red
// where sales, money received and discount do not balance), one invoice in detail with its
// lines, totals and payments, the roads to another number (list, stepping, search), the reprint
// of the invoice and of its receipt, the day's invoice listing, and, on a settled invoice, the
// customer, the staff expense and the reversal that the user's rights allow. Opened modally by
// the cash screen and the order screen.
class FrmCFacturas : public QDialog {
    Q_OBJECT
public:
    // The customer picker: the key of the counterparty chosen or registered, 0 when cancelled.
    using ElegirCliente = EstiloFacturas::ElegirCliente;

    explicit FrmCFacturas(QWidget *parent = nullptr);

    // Replaces the customer picker ("Seleccion y Registro de Terceros") for a caller that brings
    // its own.
    void setElegirCliente(ElegirCliente elegir) { m_elegirCliente = std::move(elegir); }

    [[nodiscard]] qint32 numeroFactura() const { return m_consulta.numeroFactura(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void construir();
    QWidget *construirLista();
    QWidget *construirDetalle();
    QWidget *construirBotones();

    void MostrarDetalleFactura();
    void CargarListaFacturas();
    void msgListaFacturas_SelectRow();
    void Text3_Change(const QString &texto);
    void pasar(void (ConsultaFacturasDia::*paso)());
    void cmdImprimir_Click();
    void cmdImprimirRecibo_Click();
    void msgListaFacturas_PrintClick();
    void bntGuardar_Click();
    void cmdGastoPersonal_Click();
    void cmdReversarPago_Click();
    // The lines and totals grids sized to their rows.
    void acomodarGrillas();

    ConsultaFacturasDia m_consulta;
    ElegirCliente m_elegirCliente;

    QLabel *Label = nullptr;
    FlexGridReport *msgListaFacturas = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label10 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLabel *lblFecha = nullptr;
    QLabel *lblNMesa = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblFactura = nullptr;
    QLabel *LbLTipoMesa = nullptr;
    QLabel *lblNoHayRegistro = nullptr;
    QLabel *Lbl6 = nullptr;
    QLabel *LblCambio = nullptr;
    QTableWidget *msgProductosCuenta = nullptr;
    QTableWidget *msgImpuestos = nullptr;
    QTableWidget *msgDatosAdicionales = nullptr;
    QLabel *lblBalanceInconsistente = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    BtnGeneral *cmdImprimir = nullptr;
    BtnGeneral *cmdImprimirRecibo = nullptr;
    QPushButton *cmdReversarPago = nullptr;
    QPushButton *cmdGastoPersonal = nullptr;
    QGroupBox *frmDatosCliente = nullptr;
    QLabel *lblNombreCliente = nullptr;
    QLabel *lblIdentificacionCliente = nullptr;
    BtnGeneral *bntGuardar = nullptr;
    BtnGeneral *btnCerrar = nullptr;
};
