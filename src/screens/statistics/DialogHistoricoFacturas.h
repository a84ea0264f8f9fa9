#pragma once

#include "EstiloFacturas.h"

#include "statistics/ConsultaHistoricoFacturas.h"

#include <QWidget>

#include <functional>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Historico de Facturacion": the invoices of a range of closed days (courtesies in yellow), one
// archived invoice in the detail panel beside them, the roads to another number (list, search,
// stepping), the reprint of the shown invoice or of every listed one, the listing slip of the
// range, the list's exports, and the customer of the shown invoice. Opened from the menu's
// "Historico de Facturas", beside other windows.
class DialogHistoricoFacturas : public QWidget {
    Q_OBJECT
public:
    // The customer picker: the key of the counterparty chosen or registered, 0 when cancelled.
    using ElegirCliente = EstiloFacturas::ElegirCliente;

    explicit DialogHistoricoFacturas(QWidget *parent = nullptr);

    // Lists the invoices of the days from fechaInicial to fechaFinal.
    void CargarFacturasDia(const QDate &fechaInicial, const QDate &fechaFinal);

    void setElegirCliente(ElegirCliente elegir) { m_elegirCliente = std::move(elegir); }
    [[nodiscard]] qint32 numeroFactura() const { return m_consulta.numeroFactura(); }

private:
    QWidget *construirFiltro();
    QWidget *construirDetalle();
    QWidget *construirBotones();

    void MostrarDetalleFactura();
    void acomodarGrillas();
    void mfgFacturas_SelectRow();
    void txtBuscaFactura_Change(const QString &texto);
    void pasar(void (ConsultaHistoricoFacturas::*paso)());
    void mfgFacturas_BeforeExport(QString &nombre);
    void mfgFacturas_PrintClick();
    void bntGuardar_Click();
    void CommandImprimir_Click();
    void cmdImprimirTodos_Click();
    // "Imprimir" and "Asignar Cliente" act only on an invoice shown.
    void actualizarBotones();

    ConsultaHistoricoFacturas m_consulta;
    ElegirCliente m_elegirCliente;
    bool m_imprimiendo = false;
    int m_lineasProductos = 0;

    QLabel *Label1 = nullptr;
    QDateEdit *dtpFechaInicial = nullptr;
    QDateEdit *dtpFechaFinal = nullptr;
    BtnGeneral *cmdConsultar = nullptr;
    QLabel *lblFechaSeleccionada = nullptr;
    QLabel *lblDesdeHasta = nullptr;
    FlexGridReport *mfgFacturas = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtBuscaFactura = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QLabel *lblNFactura = nullptr;
    QLabel *lblNMesa = nullptr;
    QLabel *lblFecha = nullptr;
    QLabel *lblHora = nullptr;
    QTableWidget *msgListaProductos = nullptr;
    QTableWidget *msgMediosPago = nullptr;
    QTableWidget *msgImpuestos = nullptr;
    QTableWidget *msgDetalles = nullptr;
    QGroupBox *frmDatosCliente = nullptr;
    QLabel *lblNombreCliente = nullptr;
    QLabel *lblIdentificacionCliente = nullptr;
    BtnGeneral *bntGuardar = nullptr;
    BtnGeneral *CommandImprimir = nullptr;
    BtnGeneral *cmdImprimirTodos = nullptr;
};
