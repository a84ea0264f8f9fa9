#pragma once

#include "accounting/EstadosMensuales.h"

#include "data/FichaTercero.h"

#include <QDate>
#include <QWidget>

#include <functional>

class ControlPanelXP;
class PanelPlanCuentas;
class PanelRegistroTercero;
class PanelMovimientoTercero;
class FlexGridReport;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
class TextSearch;
class TextValidador;
class BtnGeneral;

// "Movimiento Contable", the accounting screen: the trial balance, the balance sheet and the
// income statement of a chosen month, the month closing that rebuilds the year's opening
// balances, and the expense concepts dialog. Opened modeless and maximized from the menu's
// "Contabilidad"; the menu brings it forward while it is open.
class FrmRMes : public QWidget {
    Q_OBJECT
public:
    explicit FrmRMes(QWidget *parent = nullptr);
    ~FrmRMes() override;

    // The statements of the month and year chosen on the statements frame.
    void BalanceComprobacion();
    void BalanceGeneral();
    void EstadoResultados();
    // Rebuilds the year's closing-balance rows through the working month, in one transaction,
    // with the closing panel shown and the menus off while it runs.
    void RegenerarSaldosIniciales();

    // The voucher preview's "Buscar": the voucher of the kind chosen in "&Informes", of the
    // number typed and, for the supplier kinds, of the supplier picked.
    void cmdBuscarFactura_Click();
    // Members kept from the old interface that no control reaches: each notes a kind in a value
    // nothing reads and closes the voucher preview.
    void ModoFacturaVenta();
    void ModoComprobanteEgreso();
    void ModoFacturaCompra();

    // The counterparty register panel, brought into view over the statements with the screen's
    // own controls off. No control of the screen offers it.
    void AbrirRegistroTercero();
    // The chart of accounts browser, opened at the nine classes. No control of the screen
    // offers it.
    void AbrirPlanCuentas();
    // Switch off and on again the month and year, the statement buttons and grid and the
    // "Informes" and "Cierre Mensual" entries, while a panel of the screen is open over them.
    void DeshabilitarGrupo();
    void HabilitarGrupo();

    // The last day of the month before the working date, set at every activation.
    [[nodiscard]] QDate fechaFinMesAnterior() const { return m_fechaFinMesAnterior; }

    // The expense concepts dialog, modal; tests replace it.
    using AbrirEgresos = std::function<void(QWidget *padre)>;
    void setAbrirEgresos(AbrirEgresos abrir) { m_abrirEgresos = std::move(abrir); }

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void construirMenus();
    QWidget *construirEstados();
    void construirPaneles();
    void Load();
    void Activar();
    void mostrarEstado(EstadosMensuales::Estado estado);
    void FormatearReporte();
    void centrarCierre();
    void MostrarPanelFactura(int tipo);
    void OcultarPanelFactura();
    void cargarProveedores();
    void habilitarGrupo(bool habilitado);
    void elegirProveedor(const QStringList &fila);

    QMenuBar *m_menu = nullptr;
    QAction *mnuInformes = nullptr;
    QAction *mnuGenerarTabla = nullptr;
    QAction *mnuCierreMensual = nullptr;
    QAction *mnuEgreso = nullptr;

    QFrame *frmComprobantes = nullptr;
    QComboBox *cboMes = nullptr;
    TextValidador *txtAnio = nullptr;
    BtnGeneral *cmdPyG = nullptr;
    BtnGeneral *cmdBalanceGeneral = nullptr;
    BtnGeneral *cmdBalancePrueba = nullptr;
    QLabel *lblTituloConsulta = nullptr;
    QLabel *Label2 = nullptr;
    FlexGridReport *msgPrincipal = nullptr;

    ControlPanelXP *cpxCierre = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    ControlPanelXP *cpxExportar = nullptr;
    ControlPanelXP *cxpFactura = nullptr;
    QLineEdit *txtNumeroFactura = nullptr;
    TextSearch *txtProveedorCompra = nullptr;
    FlexGridReport *fgrConsultaFactura = nullptr;

    PanelPlanCuentas *Frame1B = nullptr;
    PanelRegistroTercero *FrmTercero = nullptr;
    PanelMovimientoTercero *FrameTercero = nullptr;

    QDate m_fechaFinMesAnterior;
    int m_tipoDocumentoConsulta = 0;
    // The supplier picked for the voucher preview; idTercero 0 while none is.
    FichaTercero m_proveedorConsulta;
    int m_modoPanelFactura = 0;
    bool m_cerrando = false;
    AbrirEgresos m_abrirEgresos;
};
