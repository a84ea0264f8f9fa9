/*
 * Fills two grids, one of expenses and one of supplier payments, and lets an expense be deleted by
 * touch. Showing the dialog runs CargarEgresos, which queries both lists and passes each through
 * cargarGrilla for column widths and money format. A touch on the expense grid goes to
 * fgrEgresos_SelectRow, which checks the right and the column, asks, deletes and then runs
 * CargarEgresos again, so the grids are refilled rather than edited in place.
 */
#include "frmEgresos.h"

#include "EstiloCaja.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "orders/DAO_ComanCyG.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsUsuario.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

frmEgresos::frmEgresos(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("frmEgresos"),
                                QStringLiteral("Consulta de Egresos"), true);

    SSTab = EstiloCaja::pestanas(QStringLiteral("SSTab"), this);
    fgrEgresos = EstiloCaja::grillaSinFiltro(QStringLiteral("fgrEgresos"), SSTab);
    fgrPagos = EstiloCaja::grillaSinFiltro(QStringLiteral("fgrPagos"), SSTab);
    SSTab->addTab(fgrEgresos, QStringLiteral("Gastos"));
    SSTab->addTab(fgrPagos, QStringLiteral("Pagos"));
    SSTab->setCurrentIndex(0);

    CommandCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    CommandCerrar->setObjectName(QStringLiteral("CommandCerrar"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(CommandCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(8, 8, 8, 8);
    todo->addWidget(SSTab, 1);
    todo->addLayout(botones);
    resize(720, 520);

    // Only the expense grid is connected, so a touch on the payments grid deletes nothing.
    connect(fgrEgresos, &FlexGridReport::SelectRow, this, &frmEgresos::fgrEgresos_SelectRow);
    connect(CommandCerrar, &BtnGeneral::Click, this, &QDialog::reject);
}

void frmEgresos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loaded once laid out: the shared columns take the grids' real width.
    if (!event->spontaneous()) {
        CargarEgresos();
    }
}

void frmEgresos::cargarGrilla(FlexGridReport *grilla, Recordset rs)
{
    grilla->Limpiar();
    grilla->rows(1);
    // The id column takes no width, yet fgrEgresos_SelectRow reads the key of the row from it by
    // name.
    grilla->colsWidth({{QStringLiteral("Valor"), 1200},
                       {QStringLiteral("Eliminar"), 1200},
                       {QStringLiteral("Medio de Pago"), 1500},
                       {QStringLiteral("id"), 0}});
    grilla->CargarTabla(rs);
    if (grilla->rows() <= 1) {
        return;
    }
    grilla->Redraw(false);
    // Row 0 holds the headings, so the amounts start at row 1. Text that does not read as a number
    // is shown as an amount of 0.
    for (int fila = 1; fila < grilla->rows(); ++fila) {
        const QString valor = grilla->TextMatrix(fila, QStringLiteral("Valor"));
        grilla->TextMatrix(fila, QStringLiteral("Valor"),
                           Utilidades::FormatoMoneda(TextoNumerico::aNumero(valor).value_or(0)));
    }
    grilla->Redraw(true);
}

void frmEgresos::CargarEgresos()
{
    DAO_ComanCyG egresos;
    cargarGrilla(fgrEgresos, egresos.getGastosRs());
    cargarGrilla(fgrPagos, egresos.getPagosRs());
}

void frmEgresos::fgrEgresos_SelectRow()
{
    // Only the "(x)" cell, the last column, deletes; and only with the right.
    if (!UsuarioActual().FuncionActiva(QStringLiteral("Eliminar Egresos")) ||
        fgrEgresos->MouseCol() != fgrEgresos->Cols()) {
        return;
    }
    if (!ModuleMsg::Pregunta(QStringLiteral("Esta seguro que quiere eliminar este concepto"))) {
        return;
    }
    const std::optional<double> id = TextoNumerico::aNumero(
        fgrEgresos->TextMatrix(fgrEgresos->MouseRow(), QStringLiteral("id")));
    // Starts true so that a row without a readable id, which skips the delete, is not reported as
    // already deleted.
    bool existia = true;
    if (id && DAO_ComanCyG().EliminarConcepto(qint32(*id), &existia)) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Eliminación Correcta"));
    } else if (!existia) {
        ModuleMsg::MensajeInformacion(QStringLiteral("El concepto ya había sido eliminado"));
    }
    // Runs whether or not the delete succeeded, so a concept that was already gone also leaves the
    // grid.
    CargarEgresos();
}
