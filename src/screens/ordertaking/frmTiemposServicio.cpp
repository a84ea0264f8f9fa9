/*
 * Shows service times in two grids, one for today and one for a chosen range of dates. The
 * constructor builds both tabs, connects the buttons and fills today's grid; the historic grid
 * stays unfilled until the query button is pressed. The two loads differ only in their source,
 * DAO_Comandas for today and Dao_ConGen for the range, and both end in the same cargar function,
 * so the two results need the same column order.
 */
#include "frmTiemposServicio.h"

#include "orders/DAO_Comandas.h"

#include "closing/Dao_ConGen.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kExplicacion = QStringLiteral(
    "Muestra el tiempo en minutos maximo, minimo y promedio desde que se registro el pedido "
    "hasta que fue despachado de cocina");

QDateEdit *selectorFecha(const QString &nombre, QWidget *padre)
{
    auto *fecha = new QDateEdit(padre);
    fecha->setObjectName(nombre);
    fecha->setCalendarPopup(true);
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha->setMinimumHeight(48);
    fecha->setMinimumWidth(170);
    fecha->setDate(cfg().FechaTrabajo);
    return fecha;
}

FlexGridReport *grillaTiempos(const QString &nombre, QWidget *padre)
{
    auto *grilla = new FlexGridReport(padre);
    grilla->setObjectName(nombre);
    grilla->Filtro(false);
    return grilla;
}

// The grid loaded, its columns wide enough for their headers.
void cargar(FlexGridReport *grilla, Recordset &rs)
{
    // The widths follow each load, so they are applied to the columns of the table just loaded.
    // Column 0 is the wide one for the name and columns 1 to 4 hold the figures: 3200 + 4 x 1700 =
    // 10000 in all.
    grilla->CargarTabla(rs);
    grilla->ColWidth(0, 3200);
    for (int c = 1; c < 5; ++c) {
        grilla->ColWidth(c, 1700);
    }
}

} // namespace

frmTiemposServicio::frmTiemposServicio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTiemposServicio"));
    setWindowTitle(QStringLiteral("Tiempos de Servicio"));
    // These flags replace the default set. Qt::Window keeps this a window of its own even when it
    // has a parent, and no maximize button is asked for.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowIcon(QApplication::windowIcon());

    auto *explicacion = new QLabel(kExplicacion, this);
    explicacion->setObjectName(QStringLiteral("lblExplicacion"));
    explicacion->setWordWrap(true);

    m_pestanas = new QTabWidget(this);
    m_pestanas->setObjectName(QStringLiteral("SSTab"));
    m_pestanas->setStyleSheet(
        QStringLiteral("QTabBar::tab { min-height: 44px; min-width: 140px; }"));
    m_hoy = grillaTiempos(QStringLiteral("fgrServicioHoy"), m_pestanas);
    m_pestanas->addTab(m_hoy, QStringLiteral("Hoy"));
    // construirHistorico creates cmdConsultar and the date pickers, so it has to run before the
    // connect calls below; until then those pointers are null.
    m_pestanas->addTab(construirHistorico(), QStringLiteral("Historico"));

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *l = new QVBoxLayout(this);
    l->addWidget(explicacion);
    l->addWidget(m_pestanas, 1);
    l->addWidget(cmdCerrar, 0, Qt::AlignRight);
    // 12810 x 9240 twips.
    resize(modTabla::aPixeles(12810), modTabla::aPixeles(9240));

    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(cmdConsultar, &BtnGeneral::Click, this, &frmTiemposServicio::cmdConsultar_Click);
    CargarTiemposHoy();
}

// Builds the page of the second tab and returns it for addTab. Everything on it is a child of the
// page and is destroyed with it; the members only point to the parts that the query reads or
// fills.
QWidget *frmTiemposServicio::construirHistorico()
{
    auto *pagina = new QWidget(m_pestanas);
    m_inicial = selectorFecha(QStringLiteral("dtpFechaInicial"), pagina);
    m_final = selectorFecha(QStringLiteral("dtpFechaFinal"), pagina);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), pagina);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    m_historico = grillaTiempos(QStringLiteral("frgServicioHistorico"), pagina);

    auto *fechas = new QGridLayout;
    auto *lblInicial = new QLabel(QStringLiteral("Fecha Inicial"), pagina);
    lblInicial->setObjectName(QStringLiteral("lblGeneral_0"));
    auto *lblFinal = new QLabel(QStringLiteral("Fecha Final"), pagina);
    lblFinal->setObjectName(QStringLiteral("lblGeneral_1"));
    fechas->addWidget(lblInicial, 0, 0);
    fechas->addWidget(lblFinal, 0, 1);
    fechas->addWidget(m_inicial, 1, 0);
    fechas->addWidget(m_final, 1, 1);
    auto *arriba = new QHBoxLayout;
    arriba->addLayout(fechas);
    arriba->addStretch(1);
    arriba->addWidget(cmdConsultar, 0, Qt::AlignBottom);

    auto *l = new QVBoxLayout(pagina);
    l->addLayout(arriba);
    l->addWidget(m_historico, 1);
    return pagina;
}

// Runs once from the constructor; later dispatches appear in today's grid only when this is called
// again.
void frmTiemposServicio::CargarTiemposHoy()
{
    Recordset rs = DAO_Comandas().getTiemposServicioRs();
    cargar(m_hoy, rs);
}

void frmTiemposServicio::cmdConsultar_Click()
{
    // The query gets ISO text whatever the pickers display: a date shown as 05/03/2024 is passed
    // as 2024-03-05.
    QString inicial = m_inicial->date().toString(Qt::ISODate);
    QString final = m_final->date().toString(Qt::ISODate);
    Recordset rs = Dao_ConGen().getTiemposServicioRs(inicial, final);
    cargar(m_historico, rs);
}
