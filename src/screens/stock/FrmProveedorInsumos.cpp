/*
 * Builds a window with two search tabs of the same layout and looks up the supply chosen in the
 * first. construirPestana makes each page and hands its search box back to the constructor, which
 * names it and connects the first one. The list of supplies is loaded on the first showing, and
 * choosing a row loads that supply into m_insumo.
 */
#include "FrmProveedorInsumos.h"

#include "stock/DAO_Inventar.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/OleColor.h"
#include "controls/TextSearch.h"

#include "data/Configuracion.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

// Naming the title bar buttons one by one leaves out the maximise button.
FrmProveedorInsumos::FrmProveedorInsumos(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("FrmProveedorInsumos"));
    setWindowTitle(QStringLiteral("Relación Proveedor Insumos"));
    auto *SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // The call fills txtInsumo through its reference parameter, so both tabs must be built before
    // the boxes are named and connected below.
    SSTab->addTab(construirPestana(0, QStringLiteral("Inusmo"), txtInsumo),
                  QStringLiteral("Busqueda por Inusmo"));
    SSTab->addTab(construirPestana(3, QStringLiteral("Proveedor"), txtProveedor),
                  QStringLiteral("Busqueda por Producto"));
    txtInsumo->setObjectName(QStringLiteral("txtInsumo"));
    txtProveedor->setObjectName(QStringLiteral("txtProveedor"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(SSTab);
    resize(1000, 620);
    // The signal hands the row over as a list that can be changed; the slot takes it as read only.
    connect(txtInsumo, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { txtInsumo_SelectOption(fila); });
}

// Builds one page and returns it; its search box comes back through busqueda. primera numbers the
// captions, so 0 gives lblCaption_0 to lblCaption_2 and 3 gives lblCaption_3 to lblCaption_5.
// sufijo picks the object names and must be exactly "Inusmo" for the supplies page; other text
// gives the supplier names.
QWidget *FrmProveedorInsumos::construirPestana(int primera, const QString &sufijo,
                                               TextSearch *&busqueda)
{
    // Has no parent until addTab takes it. The widgets made below belong to the page and are
    // deleted with it.
    auto *pagina = new QWidget;
    auto *rejilla = new QGridLayout(pagina);
    const QString titulos[] = {QStringLiteral("Nombre Inusmo"), QStringLiteral("Fecha Inicial"),
                               QStringLiteral("Fecha Final")};
    QFont negrita(QStringLiteral("Arial"));
    negrita.setPointSizeF(8.25);
    negrita.setBold(true);
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(titulos[i], pagina);
        l->setObjectName(QStringLiteral("lblCaption_%1").arg(primera + i));
        l->setFont(negrita);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rejilla->addWidget(l, i, 0);
    }
    busqueda = new TextSearch(pagina);
    busqueda->setMinimumWidth(333);
    rejilla->addWidget(busqueda, 0, 1);
    // The two pickers and the button have no work yet: they keep their place.
    const bool insumos = sufijo == QLatin1String("Inusmo");
    const QString nombres[] = {
        insumos ? QStringLiteral("dtpInicialInusmo") : QStringLiteral("dtpInicialProveedor"),
        insumos ? QStringLiteral("dtpFinaiInusmo") : QStringLiteral("dtpFinalProveedor")};
    // Row 0 holds the search box, so the pickers go in rows 1 and 2, level with their captions.
    for (int i = 0; i < 2; ++i) {
        auto *d = new QDateEdit(cfg().FechaTrabajo, pagina);
        d->setObjectName(nombres[i]);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumHeight(48);
        rejilla->addWidget(d, i + 1, 1);
    }
    auto *buscar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), pagina);
    buscar->setObjectName(QStringLiteral("cmdBuscar") + sufijo);
    rejilla->addWidget(buscar, 1, 2, 2, 1, Qt::AlignLeft);
    auto *grilla = new FlexGridReport(pagina);
    grilla->setObjectName(insumos ? QStringLiteral("fgrListaInsumos")
                                  : QStringLiteral("fgrListaProveedor"));
    grilla->Filtro(false);
    // The grid spans all four columns of row 3, and the stretch on that row and on column 3 gives
    // it the space gained when the window grows.
    rejilla->addWidget(grilla, 3, 0, 1, 4);
    rejilla->setColumnStretch(3, 1);
    rejilla->setRowStretch(3, 1);
    return pagina;
}

// Qt also sends this event when a minimised window is restored. m_cargado keeps the query to the
// first showing, so later ones do not load the list again.
void FrmProveedorInsumos::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    txtInsumo->CargarConsulta(DAO_Inventar().getNombresInsumosSql(7, false));
    txtInsumo->ColumnaFiltro(1);
    txtInsumo->NumeroResultados(5);
    txtInsumo->ColWidth(0, 1200);
    txtInsumo->ColWidth(1, 3500);
    // Zero width keeps columns 2 to 5 out of sight but still in the list: the highlight below
    // compares column 2.
    for (int c = 2; c <= 5; ++c) {
        txtInsumo->ColWidth(c, 0);
    }
    // The supplies that are not products stand out (red FF, green 80, blue 80).
    txtInsumo->ResaltarIgualQue(2, QStringLiteral("False"), OleColor::toColor(8421631, palette()));
}

// The code is in the first column of the chosen row. value(0) gives an empty string if the row has
// no cells, where at(0) would be out of range.
void FrmProveedorInsumos::txtInsumo_SelectOption(const QStringList &fila)
{
    m_insumo = DAO_Inventar().cargarInsumo(fila.value(0), false);
}
