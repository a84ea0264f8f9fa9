#pragma once

#include "accounting/EstadosMensuales.h"
#include "accounting/ListadosKonta.h"
#include "accounting/OrigenRegistros.h"

#include <QDate>
#include <QWidget>

#include <functional>

class ControlPanelXP;
class PanelComprobanteDocumento;
class PanelPlanCuentas;
class PanelRegistroTercero;
class PanelMovimientoTercero;
class MenuEtiquetas;
class QDateEdit;
class QTableWidget;
class FlexGridReport;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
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

    // ---- Journal listings (no control of the screen offers them) ---------------------------

    // The accounts with lines in the report date's month, titled "Auxiliar Contable".
    void AuxiliarContableMes();
    // The ledger of the account of the statement grid's current row, from today.
    void MayorCuenta();
    // Every row of the record source as last set, with totals.
    void ListarMovimientos();
    // The auxiliary of the account of the statement grid's current row in month OpcionMenu of
    // the report date's year, in the second grid, under the account's title.
    void AuxiliarCuentaMes();
    // The title of the account of the statement grid's current row and of its parents.
    void TituloCuentaPuc();
    // The name of the account found through the code's prefixes (9 down to 5 characters).
    QString NombreCuentaPuc(const QString &codigo);

    // ---- Label menu, daily voucher and account search (no control offers them) -------------

    // The titles of the label menu's entry OpcionMenu, listed under its label; AbrirOpcion opens
    // an entry as a touch on its label does.
    void MostrarOpciones();
    void AbrirOpcion(int entrada);
    // The voucher of the report date in the statement grid.
    void ComprobanteDiario();
    // The day's voucher of the date picker's date, and of the day before the working date.
    void ComprobantesDeFecha();
    void ComprobantesDiaAnterior();
    // The statement grid to a workbook, then printed.
    void ExportarReporteExcel();
    // The chart's accounts by the name or the code typed, and the one chosen.
    void BuscarCuentaNombre();
    void BuscarCuentaCodigo();
    void ElegirCuenta();
    // The month's entries whose name and code hold the text typed.
    void BuscarMovimientoMes();
    // The calendar: names of the day and month, the month before and after, the month list.
    void NombresFecha();
    void MesAnterior();
    void MesSiguiente();
    void CambiarMes();
    // Key filters of the number boxes: Enter moves on, Backspace passes, any other key only when
    // the box still holds a number; one box beeps when it drops a key. And one that drops digits.
    void FiltrarTeclaNumero(int &KeyAscii, QWidget *caja, bool pitar = false);
    static void RechazarDigitos(int &KeyAscii);
    void OcultarComprobantes();
    // Members kept from the old interface that no control reaches.
    void MostrarComprobantesFecha();
    void MostrarRegistroTercero();

    [[nodiscard]] int OpcionMenu() const;
    void OpcionMenu(int opcion);
    [[nodiscard]] int ModoBusqueda() const { return m_modoBusqueda; }
    void ModoBusqueda(int modo) { m_modoBusqueda = modo; }
    [[nodiscard]] QDate FechaCalendario() const { return m_fechaCalendario; }
    void FechaCalendario(const QDate &fecha) { m_fechaCalendario = fecha; }
    [[nodiscard]] QString NombreDia() const { return m_nombreDia; }
    [[nodiscard]] QString NombreMes() const { return m_nombreMes; }
    // The header line the account title leaves for the workbooks.
    [[nodiscard]] QString TextoEncabezadoReporte() const { return m_textoEncabezadoReporte; }
    void fechaFinMesAnterior(const QDate &fecha) { m_fechaFinMesAnterior = fecha; }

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
    void construirConsultas();
    // Loads a journal listing in the grid, in the table format when asked.
    void mostrarListado(FlexGridReport *grilla, const ListadosKonta::Listado &listado,
                        bool formato = false);
    void altoGrilla(int twips);
    void habilitarGrupo(bool habilitado);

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
    PanelComprobanteDocumento *cxpFactura = nullptr;

    PanelPlanCuentas *Frame1B = nullptr;
    PanelRegistroTercero *FrmTercero = nullptr;
    PanelMovimientoTercero *FrameTercero = nullptr;

    // What the listings, the voucher and the searches use besides the statements.
    MenuEtiquetas *m_menuEtiquetas = nullptr;
    QLabel *lblTituloComprobante = nullptr;
    QLabel *lblTituloCuenta = nullptr;
    QLabel *ldlTituloGeneral = nullptr;
    QLabel *Label10 = nullptr;
    FlexGridReport *msgAuxiliar = nullptr;
    QDateEdit *dtpFecha = nullptr;
    QComboBox *lstMes = nullptr;
    QLineEdit *txtAnioCalendario = nullptr;
    QLineEdit *txtBuscarNombre = nullptr;
    QLineEdit *txtBuscarCodigo = nullptr;
    QLineEdit *txtBuscarMovimiento = nullptr;
    QLineEdit *txtNombreCuenta = nullptr;
    QLineEdit *txtCodigoCuenta = nullptr;
    QTableWidget *lstCuentas = nullptr;
    OrigenRegistros m_origen;
    int m_modoBusqueda = 0;
    QDate m_fechaCalendario;
    QString m_nombreDia;
    QString m_nombreMes;
    QDate m_fechaMesSiguiente;
    QString m_textoEncabezadoReporte;

    QDate m_fechaFinMesAnterior;
    int m_modoPanelFactura = 0;
    bool m_cerrando = false;
    AbrirEgresos m_abrirEgresos;
};
