/*
 * Answers two questions about past purchases, each on its own tab: who supplied a given item, and
 * what a given supplier delivered. Choosing an entry in a tab's search box loads the full record
 * into m_insumo or m_proveedor, and the tab's query button combines that record with its two dates
 * and fills the grid below. Nothing is queried until the button is pressed. The search lists and
 * the starting dates are set at the first showing, not in the constructor, which only builds and
 * connects the controls.
 */
#include "frmComprasProveedor.h"

#include "closing/Dao_ConGen.h"
#include "parties/DAO_Terceros.h"
#include "stock/DAO_Inventar.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"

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

// The minimum size keeps the date box as tall as the tabs, large enough to be pressed with a
// finger.
QDateEdit *fecha(const QString &nombre, QWidget *padre)
{
    auto *d = new QDateEdit(padre);
    d->setObjectName(nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumSize(150, 44);
    return d;
}

QLabel *etiqueta(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

FlexGridReport *grilla(const QString &nombre, QWidget *padre)
{
    auto *g = new FlexGridReport(padre);
    g->setObjectName(nombre);
    g->Filtro(false);
    return g;
}

// The queries take dates as yyyy-MM-dd text, whatever display format the box uses.
QString iso(const QDateEdit *d)
{
    return d->date().toString(Qt::ISODate);
}

} // namespace

// Both tabs have to be built before the connections below, because the construir methods create
// the search boxes and buttons that are connected. Qt::Window makes this a window of its own even
// when it has a parent.
frmComprasProveedor::frmComprasProveedor(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmComprasProveedor"));
    setWindowTitle(QStringLiteral("Compras por proveedor"));
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: 44px; min-width: 160px; }"));
    SSTab->addTab(construirInsumo(), QStringLiteral("Por insumo"));
    SSTab->addTab(construirProveedor(), QStringLiteral("Por Proveedor"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(SSTab, 1);
    todo->addWidget(cmdCerrar, 0, Qt::AlignRight);
    resize(900, 640);

    // Column 0 of the chosen row is the code and column 1 the name. The query works with the
    // record loaded here, so text typed afterwards without choosing an entry leaves the last
    // chosen supply in force.
    connect(txtInsumo, &TextSearch::SelectOption, this, [this](QStringList &fila) {
        m_insumo = DAO_Inventar().cargarInsumo(fila.value(0), false);
        txtInsumo->Text(fila.value(1));
    });
    // Column 0 is the supplier's ID; the name shown comes from the loaded record, not from the
    // row. The focus then moves on to the start of the range, the next thing to fill in.
    connect(txtProvedor, &TextSearch::SelectOption, this, [this](QStringList &fila) {
        m_proveedor = DAO_Terceros().getTercero(fila.value(0).toInt());
        txtProvedor->Text(m_proveedor.Nombre);
        dtpFechaInicialProveedor->setFocus();
    });
    connect(cmdConsultarInsumo, &BtnGeneral::Click, this,
            &frmComprasProveedor::cmdConsultarInsumo_Click);
    connect(cmdConsultarProvedor, &BtnGeneral::Click, this,
            &frmComprasProveedor::cmdConsultarProvedor_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

// Builds the tab and leaves its controls in the members, for the constructor to connect and
// showEvent to fill. The page is returned without being added, and the QTabWidget takes it over in
// addTab.
QWidget *frmComprasProveedor::construirInsumo()
{
    auto *tab = new QWidget(this);
    txtInsumo = new TextSearch(tab);
    txtInsumo->setObjectName(QStringLiteral("txtInsumo"));
    txtInsumo->Caption(QStringLiteral("Nombre Insumo"));
    dtpFechaInicial = fecha(QStringLiteral("dtpFechaInicial"), tab);
    dtpFechaFinal = fecha(QStringLiteral("dtpFechaFinal"), tab);
    cmdConsultarInsumo = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), tab);
    cmdConsultarInsumo->setObjectName(QStringLiteral("cmdConsultarInsumo"));
    fgrInsumo = grilla(QStringLiteral("fgrInsumo"), tab);
    auto *filtros = new QGridLayout;
    filtros->addWidget(etiqueta(QStringLiteral("Label1_0"), QStringLiteral("Nombre insumo"), tab),
                       0, 0);
    filtros->addWidget(txtInsumo, 1, 0);
    filtros->addWidget(dtpFechaInicial, 1, 1);
    filtros->addWidget(dtpFechaFinal, 1, 2);
    // The button spans the label row and the field row. The search box takes the spare width and
    // the grid the spare height.
    filtros->addWidget(cmdConsultarInsumo, 0, 3, 2, 1);
    filtros->setColumnStretch(0, 1);
    auto *todo = new QVBoxLayout(tab);
    todo->addLayout(filtros);
    todo->addWidget(fgrInsumo, 1);
    return tab;
}

// Same arrangement as construirInsumo, with its own search box, dates and grid, so a query on one
// tab leaves the other tab's choice and result alone.
QWidget *frmComprasProveedor::construirProveedor()
{
    auto *tab = new QWidget(this);
    txtProvedor = new TextSearch(tab);
    txtProvedor->setObjectName(QStringLiteral("txtProvedor"));
    txtProvedor->Caption(QStringLiteral("Nit o nombre del proveedor"));
    dtpFechaInicialProveedor = fecha(QStringLiteral("dtpFechaInicialProveedor"), tab);
    dtpFechaFinalProveedor = fecha(QStringLiteral("dtpFechaFinalProveedor"), tab);
    cmdConsultarProvedor = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), tab);
    cmdConsultarProvedor->setObjectName(QStringLiteral("cmdConsultarProvedor"));
    fgrProveedor = grilla(QStringLiteral("fgrProveedor"), tab);
    auto *filtros = new QGridLayout;
    filtros->addWidget(
        etiqueta(QStringLiteral("Label1_1"), QStringLiteral("Nombre proveedor"), tab), 0, 0);
    filtros->addWidget(txtProvedor, 1, 0);
    filtros->addWidget(etiqueta(QStringLiteral("Label1_2"), QStringLiteral("Fecha inicial"), tab),
                       0, 1);
    filtros->addWidget(dtpFechaInicialProveedor, 1, 1);
    filtros->addWidget(etiqueta(QStringLiteral("Label1_3"), QStringLiteral("Fecha final"), tab), 0,
                       2);
    filtros->addWidget(dtpFechaFinalProveedor, 1, 2);
    filtros->addWidget(cmdConsultarProvedor, 0, 3, 2, 1);
    filtros->setColumnStretch(0, 1);
    auto *todo = new QVBoxLayout(tab);
    todo->addLayout(filtros);
    todo->addWidget(fgrProveedor, 1);
    return tab;
}

void frmComprasProveedor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Hiding and showing the window again keeps the chosen entries, the dates and the results; the
    // search lists are not read again either.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    Recordset insumos = DAO_Inventar().getNombresCyG();
    txtInsumo->CargarRecordSet(insumos);
    txtInsumo->ColumnaFiltro(1);
    txtInsumo->NumeroResultados(5);
    // Only column 1, the name, stays visible and is searched. Column 4 is hidden but still decides
    // the highlighting below.
    for (int c : {0, 2, 3, 4}) {
        txtInsumo->ColWidth(c, 0);
    }
    // Expense concepts stand out from the supplies.
    txtInsumo->ResaltarIgualQue(4, QStringLiteral("2"), QColor(255, 128, 128));
    Recordset proveedores = DAO_Terceros().ListaProveedores();
    txtProvedor->CargarRecordSet(proveedores);
    // One width per column, 0 hiding it: the first column carries the ID that the selection reads,
    // and the two visible ones are also the two searched.
    const int anchos[] = {0, 1200, 3500, 0};
    for (int c = 0; c < 4; ++c) {
        txtProvedor->ColWidth(c, anchos[c]);
    }
    txtProvedor->ColumnaFiltro(1);
    txtProvedor->ColumnaFiltro(2);
    txtProvedor->NumeroResultados(10);
    // All four boxes start on the working date, so each range covers a single day until the
    // operator widens it.
    for (QDateEdit *d :
         {dtpFechaInicial, dtpFechaFinal, dtpFechaInicialProveedor, dtpFechaFinalProveedor}) {
        d->setDate(cfg().FechaTrabajo);
    }
}

// Filters by the code of the last supply chosen. Before a first choice m_insumo is still a default
// record, and its code goes into the query as it stands.
void frmComprasProveedor::cmdConsultarInsumo_Click()
{
    QString desde = iso(dtpFechaInicial);
    QString hasta = iso(dtpFechaFinal);
    fgrInsumo->CargarListado(Dao_ConGen().getInsumoProveedorRs(m_insumo.Codigo, desde, hasta));
}

// The mirror of the other query: it filters by supplier ID and the dates of this tab, and the
// result goes to this tab's grid.
void frmComprasProveedor::cmdConsultarProvedor_Click()
{
    QString desde = iso(dtpFechaInicialProveedor);
    QString hasta = iso(dtpFechaFinalProveedor);
    fgrProveedor->CargarListado(
        Dao_ConGen().getProveedorInsumoRs(m_proveedor.idTercero, desde, hasta));
}
