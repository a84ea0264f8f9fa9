/*
 * Shows stock balances in a grid and prints them. ButtonFiltro picks between two loaders, one for
 * the working date and one for another date; the other two buttons use the first. Both loaders
 * clear the grid, run a ConsultaSaldos query, pass the result to mostrar and record in m_cargada
 * what was loaded. Printing reads the cells back from the grid and takes the column, list name and
 * date from m_cargada, not from the combo and date box, which may have changed since. So m_cargada
 * must be reset whenever the grid is cleared.
 */
#include "FrmVerInvt.h"

#include "ListasInventarioCombo.h"

#include "catalogue/DAO_Productos.h"
#include "printing/imprimir.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/Negrita.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// Both the prompt shown in the combo and the text hayListaElegida compares with, so the two uses
// must keep sharing this constant.
const QString kSeleccione = QStringLiteral("Seleccione Uno");

QLabel *titulo(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = Negrita::arial(texto, padre, 12, Qt::AlignRight | Qt::AlignVCenter);
    l->setObjectName(nombre);
    return l;
}

} // namespace

FrmVerInvt::FrmVerInvt(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("FrmVerInvt"));
    setWindowTitle(QStringLiteral("Consulta de Inventario"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    ComboTipo = new QComboBox(this);
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    ComboTipo->setEditable(true);
    ComboTipo->setMinimumSize(260, 48);
    dtpFecha = new QDateEdit(this);
    dtpFecha->setObjectName(QStringLiteral("dtpFecha"));
    dtpFecha->setCalendarPopup(true);
    dtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFecha->setMinimumSize(160, 48);
    FlexGridReport_ = new FlexGridReport(this);
    FlexGridReport_->setObjectName(QStringLiteral("FlexGridReport"));
    FlexGridReport_->Filtro(true);
    pgrCarga = new QProgressBar(this);
    pgrCarga->setObjectName(QStringLiteral("pgrCarga"));
    pgrCarga->hide();
    ButtonFiltro = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Ver saldos"), this);
    ButtonFiltro->setObjectName(QStringLiteral("ButtonFiltro"));
    ButtonAgotados = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Agotados"), this);
    ButtonAgotados->setObjectName(QStringLiteral("ButtonAgotados"));
    ButtonMercado = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Lista mercado"), this);
    ButtonMercado->setObjectName(QStringLiteral("ButtonMercado"));
    btnCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));

    auto *filtro = new QGridLayout;
    filtro->addWidget(titulo(QStringLiteral("LabelCTipo"), QStringLiteral("Tipo Inventario"), this),
                      0, 0);
    filtro->addWidget(ComboTipo, 0, 1);
    filtro->addWidget(titulo(QStringLiteral("Label1"), QStringLiteral("Fecha"), this), 1, 0);
    filtro->addWidget(dtpFecha, 1, 1, Qt::AlignLeft);
    filtro->setColumnStretch(2, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonFiltro);
    botones->addWidget(ButtonAgotados);
    botones->addWidget(ButtonMercado);
    botones->addSpacing(24);
    botones->addWidget(btnCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(filtro);
    todo->addWidget(FlexGridReport_, 1);
    todo->addWidget(pgrCarga);
    todo->addLayout(botones);
    resize(980, 640);

    connect(ButtonFiltro, &BtnGeneral::Click, this, &FrmVerInvt::ButtonFiltro_Click);
    connect(ButtonAgotados, &BtnGeneral::Click, this, &FrmVerInvt::ButtonAgotados_Click);
    connect(ButtonMercado, &BtnGeneral::Click, this, &FrmVerInvt::ButtonMercado_Click);
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // The grid raises this signal itself, so it can arrive before any load; ImprimirSaldos checks
    // m_cargada for that case.
    connect(FlexGridReport_, &FlexGridReport::PrintClick, this, &FrmVerInvt::ImprimirSaldos);
}

void FrmVerInvt::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event again when a minimised window is restored. Without this guard the
    // combo would be refilled, the loaded grid emptied and the chosen date put back.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    CargarTiposInventario();
    FlexGridReport_->Limpiar();
    FlexGridReport_->RowHeightMin(600);
    pgrCarga->hide();
    // Starting on the working date makes ButtonFiltro take the live query until the operator picks
    // another day.
    dtpFecha->setDate(cfg().FechaTrabajo);
}

void FrmVerInvt::CargarTiposInventario()
{
    ListasInventarioCombo::Llenar(ComboTipo, kSeleccione, QStringLiteral("no hay tipo"));
}

qint16 FrmVerInvt::listaElegida() const
{
    return ListasInventarioCombo::Elegida(ComboTipo);
}

bool FrmVerInvt::hayListaElegida() const
{
    return ComboTipo->currentText() != kSeleccione;
}

void FrmVerInvt::ButtonFiltro_Click()
{
    if (!hayListaElegida()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Seleccione un Tipo de Inventario"),
                                 QStringLiteral("Error en los datos"));
        return;
    }
    // The date chooses the query: the working date reads the live balances, any other date goes
    // through SaldosFecha.
    if (dtpFecha->date() == cfg().FechaTrabajo) {
        CargarSaldos(ConsultaSaldos::Lista::Saldos);
    } else {
        CargarSaldosFecha(dtpFecha->date());
    }
}

void FrmVerInvt::ButtonAgotados_Click()
{
    if (!hayListaElegida()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Seleccione un Tipo de Inventario"),
                                 QStringLiteral("Error en Datos"));
        ComboTipo->setFocus();
        return;
    }
    CargarSaldos(ConsultaSaldos::Lista::Agotados);
}

void FrmVerInvt::ButtonMercado_Click()
{
    // Unlike the other two queries this one does not insist on a list: with the prompt still in
    // the combo, the query receives 0 as the list number.
    CargarSaldos(ConsultaSaldos::Lista::Mercado);
}

void FrmVerInvt::CargarSaldos(ConsultaSaldos::Lista lista)
{
    FlexGridReport_->Limpiar();
    // Forgotten before the query runs, so a load that brings no rows leaves nothing to print
    // rather than the previous list's name and date over an empty grid.
    m_cargada.reset();
    // A range of 0 to 0 turns the bar into a busy indicator, as the query reports no progress.
    pgrCarga->setRange(0, 0);
    pgrCarga->show();
    // The query below blocks the event loop, so pending events are handled once here to let the
    // bar appear. User input stays excluded, otherwise a second click could start another load
    // inside this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // ConsultaSaldos receives the recipe lookup as a callback, and each call creates its own
    // DAO_Productos.
    const ExplosionReceta explotar = [](const QString &codigo, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
    };
    const ConsultaSaldos::Tabla tabla =
        ConsultaSaldos::Saldos(listaElegida(), lista, ComboTipo->currentText(), explotar);
    pgrCarga->hide();
    mostrar(tabla);
    // Recorded only when there are rows. The market list is recorded too, and its kind is what
    // makes ImprimirSaldos turn it down.
    if (!tabla.listado.filas.isEmpty()) {
        m_cargada = Cargada{lista, cfg().FechaTrabajo, ComboTipo->currentText()};
    }
}

void FrmVerInvt::CargarSaldosFecha(const QDate &fecha)
{
    FlexGridReport_->Limpiar();
    m_cargada.reset();
    pgrCarga->setRange(0, 0);
    pgrCarga->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const ConsultaSaldos::Tabla tabla =
        ConsultaSaldos::SaldosFecha(listaElegida(), fecha, ComboTipo->currentText());
    pgrCarga->hide();
    mostrar(tabla);
    if (!tabla.listado.filas.isEmpty()) {
        // The date asked for is kept, since ImprimirSaldos needs it to find the balance column,
        // whose title depends on the date.
        m_cargada = Cargada{ConsultaSaldos::Lista::Saldos, fecha, ComboTipo->currentText()};
    }
}

void FrmVerInvt::mostrar(const ConsultaSaldos::Tabla &tabla)
{
    // Without columns there is nothing to format, and the grid stays as the loader cleared it.
    if (tabla.listado.columnas.isEmpty()) {
        return;
    }
    FlexGridReport_->NombreArchivo = tabla.NombreArchivo;
    FlexGridReport_->RowHeightMin(400);
    FlexGridReport_->CargarListado(tabla.listado);
    FlexGridReport_->FormatoTabla();
}

void FrmVerInvt::ImprimirSaldos()
{
    // Only balances print, and only the ones the grid shows from its last load.
    if (!m_cargada || m_cargada->lista == ConsultaSaldos::Lista::Mercado) {
        return;
    }
    // Balances of the working date stand under "Saldo"; those of another date stand under a title
    // built from that date, so the column has to be looked up by the date of the load.
    const bool hoy = m_cargada->fecha == cfg().FechaTrabajo;
    const QString columna =
        hoy ? QStringLiteral("Saldo") : ConsultaSaldos::TituloSaldoFecha(m_cargada->fecha);
    QList<imprimir::SaldoInsumo> saldos;
    // Row 0 holds the titles, so with rows() at 4 the loop prints rows 1 to 3.
    for (int f = 1; f < FlexGridReport_->rows(); ++f) {
        // The balance is parsed back from the cell's text; a text that is no number prints as 0.
        saldos << imprimir::SaldoInsumo{
            FlexGridReport_->TextMatrix(f, QStringLiteral("Nombre")),
            TextoNumerico::aNumero(FlexGridReport_->TextMatrix(f, columna)).value_or(0)};
    }
    imprimir impresion;
    const QString titulo = QStringLiteral("Saldo de ") + m_cargada->nombreLista +
                           QStringLiteral(" dia ") +
                           m_cargada->fecha.toString(QStringLiteral("dd/MM/yyyy"));
    if (impresion.SaldoInventario(saldos, titulo) == imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(QStringLiteral("No se imprimieron los saldos: ") +
                                impresion.error());
    }
}
