#pragma once

#include "statistics/EstadisticaVentas.h"

#include <QList>
#include <QString>
#include <QWidget>

class FlexGridReport;
class MatrizBotones;
class QButtonGroup;
class QChart;
class QChartView;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TextValidador;

// "Estadisticas Ventas": the closed days of one month as statistics of the daily summary, each
// a grid with its "Total" and "Promedio" rows and a bar chart of one of its columns. Three views:
// sales by means of payment (one row per day; buttons beside the chart choose the column drawn),
// and sales by product or purchases by item of the classification groups (one row per product,
// one column per day). A strip of month options and a year box choose the month. Opened
// modeless and maximised from the menu's "Ventas"; it only reads.
class FrmEVentas : public QWidget {
    Q_OBJECT
public:
    explicit FrmEVentas(QWidget *parent = nullptr);

    // The view shown: "Medios", "Ventas" or "Compras".
    [[nodiscard]] QString TipoConsulta() const { return m_tipoConsulta; }
    [[nodiscard]] int MesSeleccionado() const { return m_mesSeleccionado; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void construir();
    QWidget *construirMeses();
    QWidget *construirPie();
    void construirGrupos();

    void OptMes_Click(int indice);
    void cmdMediosPago_Click();
    void seleccionarGrupos(const QString &tipo, const QString &concepto, const QString &titulo);
    void CargarGrupos();
    void ActualizarBotonGenerar();
    void CmdTodos_Click();
    void MBtnOpcionesGrafica_ClickRight(int indice);

    void CargarVentasMedioPago(int mes, int ano);
    void CargarCruceProductos(int mes, int ano);
    // Loads the grid and appends "Total" and "Promedio" with the totals of every column from 1;
    // false (the operator told) when the read failed.
    bool cargarConTotales(Recordset rs);
    void GraficarColumna(const QString &encabezado);
    void UbicarControles();
    void OcultarResultados();
    void MostrarResultados();
    void MostrarEspera();
    void centrarGrupos();

    EstadisticaVentas m_estadistica;
    QString m_tipoConsulta = QStringLiteral("Medios");
    QString m_conceptoConsulta;
    int m_mesSeleccionado = 0;
    bool m_activada = false;

    QWidget *m_controles = nullptr;
    QLabel *lblTituloPrincipal = nullptr;
    QFrame *frmSeleccionMes = nullptr;
    QList<QRadioButton *> OptMes;
    QButtonGroup *m_meses = nullptr;
    QLabel *Label5 = nullptr;
    TextValidador *txtYear = nullptr;
    FlexGridReport *FlexDatos = nullptr;
    QLabel *Label1 = nullptr;
    QChartView *m_vista = nullptr;
    QChart *Chart = nullptr;
    MatrizBotones *MBtnOpcionesGrafica = nullptr;
    QGroupBox *FrameNu = nullptr;
    QPushButton *cmdCompras = nullptr;
    QPushButton *cmdGastos = nullptr;
    QPushButton *cmdMediosPago = nullptr;
    QPushButton *cmdVentasProducto = nullptr;
    QFrame *FrameFiltro = nullptr;
    QVBoxLayout *m_cajasGrupos = nullptr;
    QLabel *Label3 = nullptr;
    QList<QCheckBox *> Filtro;
    QPushButton *CmdTodos = nullptr;
};
