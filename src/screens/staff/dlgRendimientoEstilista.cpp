/*
 * Fills two tabs of grids with stylists' figures. The constructor builds the widgets and then
 * loads the day once, while the history grid waits for its button. Both loads take the same path:
 * a DAO returns a Recordset, RendimientoEstilista turns it into rows, and EstiloRendimiento writes
 * those rows to the grid. Selecting a row of the day grid reads its ID and uses it to fill the
 * cost panel beneath. The widget pointers are set only while construir runs, so code that touches
 * them has to come after it.
 */
#include "dlgRendimientoEstilista.h"

#include "EstiloRendimiento.h"

#include "staff/DAO_Comisiones.h"
#include "staff/RendimientoEstilista.h"

#include "login/Dao_Pw.h"

#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/FlexGridReport.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using EstiloRendimiento::etiqueta;

namespace {

// Both grids take this as their NombreArchivo, and only once there are rows to show.
const QString kExportacion = QStringLiteral("Rendimiento estilista");

} // namespace

dlgRendimientoEstilista::dlgRendimientoEstilista(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("dlgRendimientoEstilista"));
    setWindowTitle(QStringLiteral("Rendimiento Estilista"));
    // Changing a window flag hides a widget already on screen, so this belongs here, before the
    // first show.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowIcon(QApplication::windowIcon());
    // Must precede CargarDia, which writes to the grid and the table created here.
    construir();
    CargarDia();
    resize(1000, 740);
}

void dlgRendimientoEstilista::construir()
{
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // The page comes back without a parent; addTab gives it to SSTab, which then owns it.
    SSTab->addTab(construirHoy(), QStringLiteral("Consulta Hoy"));
    SSTab->addTab(construirHistorico(), QStringLiteral("Consulta historica"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);

    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(cmdCerrar);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(SSTab, 1);
    l->addLayout(pie);
}

QWidget *dlgRendimientoEstilista::construirHoy()
{
    auto *hoy = new QWidget;
    auto *explicacion = new QLabel(QStringLiteral("Muestra la relacion de las ventas por cada "
                                                  "estilista restando los implementos utilizados "
                                                  "para el trabajo"),
                                   hoy);
    explicacion->setWordWrap(true);
    fgrRendimiento = new FlexGridReport(hoy);
    fgrRendimiento->setObjectName(QStringLiteral("fgrRendimiento"));
    fgrRendimiento->Filtro(false);
    // Connected on this grid only: a selection in the history grid opens no breakdown.
    connect(fgrRendimiento, &FlexGridReport::SelectRow, this,
            &dlgRendimientoEstilista::fgrRendimiento_SelectRow);

    pcxDetalleCuenta = new ControlPanelXP(hoy);
    pcxDetalleCuenta->setObjectName(QStringLiteral("pcxDetalleCuenta"));
    pcxDetalleCuenta->setCaption(QStringLiteral("DETALLE CUENTA"));
    pcxDetalleCuenta->setCanExpand(false);
    pcxDetalleCuenta->setFixedWidth(580);
    msgDetalleCostos = new QTableWidget(pcxDetalleCuenta);
    msgDetalleCostos->setObjectName(QStringLiteral("msgDetalleCostos"));
    msgDetalleCostos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgDetalleCostos->verticalHeader()->hide();
    cmdCerrarPanel = new BtnGeneral(BtnGeneral::Cerrar, QString(), pcxDetalleCuenta);
    cmdCerrarPanel->setObjectName(QStringLiteral("cmdCerrarPanel"));
    // Closing only hides the panel; its rows stay until the next selection empties them.
    connect(cmdCerrarPanel, &BtnGeneral::Click, pcxDetalleCuenta, &QWidget::hide);
    auto *panel = new QHBoxLayout(pcxDetalleCuenta);
    // The top margin clears the panel's own header strip, plus 6 pixels, so the table does not
    // cover the caption.
    panel->setContentsMargins(8, ControlPanelXP::kAltoCabecera + 6, 8, 8);
    panel->addWidget(msgDetalleCostos, 1);
    panel->addWidget(cmdCerrarPanel, 0, Qt::AlignBottom);
    // setSizeHeight is given twips, hence 236 pixels multiplied by the twips in a pixel.
    pcxDetalleCuenta->setSizeHeight(236 * modTabla::kTwipsPorPixel);
    pcxDetalleCuenta->setPanelOpen(true);
    // Starts hidden and appears once a selected row has costs to list.
    pcxDetalleCuenta->hide();

    // The breakdown opens under the grid, which keeps its whole width.
    auto *l = new QVBoxLayout(hoy);
    l->addWidget(explicacion);
    l->addWidget(fgrRendimiento, 1);
    l->addWidget(pcxDetalleCuenta, 0, Qt::AlignLeft);
    return hoy;
}

QWidget *dlgRendimientoEstilista::construirHistorico()
{
    auto *historico = new QWidget;
    // Both dates are given the working date from the configuration, not the computer's clock, so
    // an untouched query asks for that single day.
    dtpFechaInicial =
        EstiloRendimiento::fecha(QStringLiteral("dtpFechaInicial"), historico, cfg().FechaTrabajo);
    dtpFechaFinal =
        EstiloRendimiento::fecha(QStringLiteral("dtpFechaFinal"), historico, cfg().FechaTrabajo);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), historico);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    connect(cmdConsultar, &BtnGeneral::Click, this, &dlgRendimientoEstilista::cmdConsultar_Click);
    fgrHistorico = new FlexGridReport(historico);
    fgrHistorico->setObjectName(QStringLiteral("fgrHistorico"));
    fgrHistorico->Filtro(false);

    auto *campos = new QHBoxLayout;
    campos->addWidget(etiqueta(QStringLiteral("Fecha Inicial"), historico));
    campos->addWidget(dtpFechaInicial);
    campos->addWidget(etiqueta(QStringLiteral("Fecha Final"), historico));
    campos->addWidget(dtpFechaFinal);
    campos->addWidget(cmdConsultar);
    campos->addStretch(1);
    auto *l = new QVBoxLayout(historico);
    l->addLayout(campos);
    l->addWidget(fgrHistorico, 1);
    return historico;
}

void dlgRendimientoEstilista::CargarDia()
{
    // clear() also drops the header items, and labels are applied only to columns that exist, so
    // the column count is set before the titles.
    msgDetalleCostos->clear();
    msgDetalleCostos->setColumnCount(3);
    msgDetalleCostos->setRowCount(0);
    msgDetalleCostos->setHorizontalHeaderLabels(
        {QStringLiteral("Nombre"), QStringLiteral("Cantidad"), QStringLiteral("Valor")});

    Recordset rs = Dao_Pw().getValorTurnosRs();
    // Emptied before the check for rows, so a day without movements leaves a blank grid, unlike
    // cmdConsultar_Click, which keeps the earlier result.
    fgrRendimiento->Limpiar();
    const QList<RendimientoEstilista::Fila> filas = RendimientoEstilista::filasDia(rs);
    if (filas.isEmpty()) {
        return;
    }
    fgrRendimiento->NombreArchivo = kExportacion;
    EstiloRendimiento::escribir(*fgrRendimiento, RendimientoEstilista::columnasDia(), filas, 1);
    fgrRendimiento->FormatoTabla();
    fgrRendimiento->ColWidth(QStringLiteral("NOMBRE"), 3800);
    fgrRendimiento->ColWidth(QStringLiteral("Cnt"), 750);
    // Zero width keeps the ID out of the operator's view, yet the column must remain because
    // fgrRendimiento_SelectRow reads it by this title.
    fgrRendimiento->ColWidth(QStringLiteral("ID"), 0);
}

// Rebuilds the breakdown from scratch at each selection: old rows go first, then the panel is
// either hidden for lack of detail or filled and shown.
void dlgRendimientoEstilista::fgrRendimiento_SelectRow()
{
    msgDetalleCostos->setRowCount(0);
    const int fila = fgrRendimiento->row();
    // Data rows start at 1; for the heading or no selection an empty ID is passed instead of
    // reading the grid.
    const QList<QStringList> detalle = RendimientoEstilista::detalleCostos(
        fila >= 1 ? fgrRendimiento->TextMatrix(fila, QStringLiteral("ID")) : QString());
    if (detalle.isEmpty()) {
        pcxDetalleCuenta->hide();
        return;
    }
    // The rows must exist before setItem can place cells in them.
    msgDetalleCostos->setRowCount(int(detalle.size()));
    for (int r = 0; r < detalle.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            // Each detail row must hold at least three texts, in the order Nombre, Cantidad,
            // Valor. The table takes ownership of the cell in setItem.
            auto *celda = new QTableWidgetItem(detalle.at(r).at(c));
            // Column 0 is the name and keeps the default alignment; the quantity and the value
            // line up on the right.
            if (c > 0) {
                celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            msgDetalleCostos->setItem(r, c, celda);
        }
    }
    modTabla::FormatoEncabezadoGrilla(msgDetalleCostos, 8);
    // This width is in twips and is divided down to pixels, while the next one is already in
    // pixels.
    msgDetalleCostos->setColumnWidth(0, 1800 / modTabla::kTwipsPorPixel);
    msgDetalleCostos->setColumnWidth(1, 90);
    // Low rows keep the breakdown of a service with a few implements in view without scrolling.
    msgDetalleCostos->horizontalHeader()->setFixedHeight(32);
    // The minimum has to stay at or below the 30 pixels set in the loop, or the rows could not
    // shrink that far.
    msgDetalleCostos->verticalHeader()->setMinimumSectionSize(28);
    for (int r = 0; r < msgDetalleCostos->rowCount(); ++r) {
        msgDetalleCostos->setRowHeight(r, 30);
    }
    // Valor, the last column, takes whatever width the first two leave.
    msgDetalleCostos->horizontalHeader()->setStretchLastSection(true);
    pcxDetalleCuenta->show();
}

void dlgRendimientoEstilista::cmdConsultar_Click()
{
    // Dates travel as ISO text, so 5 March 2024 is sent as 2024-03-05 whatever the regional
    // settings.
    QString desde = dtpFechaInicial->date().toString(Qt::ISODate);
    QString hasta = dtpFechaFinal->date().toString(Qt::ISODate);
    Recordset rs = DAO_Comisiones().getComisionesHistoricasRs(desde, hasta);
    const QList<RendimientoEstilista::Fila> filas = RendimientoEstilista::filasHistorico(rs);
    if (filas.isEmpty()) {
        return; // the grid keeps what it showed
    }
    // Cleared only now that new rows are certain, so rows from the previous range do not mix with
    // them.
    fgrHistorico->Limpiar();
    fgrHistorico->NombreArchivo = kExportacion;
    EstiloRendimiento::escribir(*fgrHistorico, RendimientoEstilista::columnasHistorico(), filas, 0);
    fgrHistorico->FormatoTabla();
    fgrHistorico->ColWidth(QStringLiteral("NOMBRE"), 3800);
}
