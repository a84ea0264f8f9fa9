/*
 * Records what was produced, one supply and quantity per line, and lists the production still
 * open. A click on a line of the entry grid floats a search box over its name; picking a supply
 * fills the line and moves on to a floating quantity box, and Enter there stores the quantity and
 * adds a line. Those three steps share m_fila, the line being edited. Saving hands the lines to
 * RegistroProduccion as text and closes the window if no failure comes back. The lists are loaded
 * once, on the first show.
 */
#include "DialogProduccion.h"

#include "recipes/RegistroProduccion.h"

#include "stock/DAO_Inventar.h"
#include "stock/DAO_Produccion.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextSearch.h"
#include "controls/TextValidador.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used for both the grid lines and the floating editors, so that an editor covers its cell
// exactly; the two must change together.
constexpr int kAltoFila = 48;

// Headers and widths in twips, shared by the entry grid and the list of open production (which
// has no cost column).
struct ColumnaGrilla {
    // Read with fromLatin1, so an accented title would have to be stored in Latin-1 here.
    const char *titulo;
    // A twip is 1/1440 of an inch: 1500 twips are 100 pixels at 96 dpi. The entry grid converts
    // this width with aPixeles, while the open production list receives it unconverted.
    int ancho;
};
// The order must match the column constants Codigo, Nombre, Cantidad, Medida and Costo, since
// titles are set by position and cells are read by constant. The cost stays last because the open
// production list takes just the first four.
constexpr ColumnaGrilla kColumnas[] = {
    {"Codigo", 1500}, {"Nombre", 4500}, {"Cantidad", 1000}, {"Medida", 1500}, {"Costo", 0}};

} // namespace

// The two page builders create the grids and editors, and addTab then takes ownership of each
// page. The data is not loaded until showEvent.
DialogProduccion::DialogProduccion(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("DialogProduccion"));
    setWindowTitle(QStringLiteral("Registro de producción"));

    auto *SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->addTab(construirRegistro(), QStringLiteral("Registro"));
    SSTab->addTab(construirConsulta(), QStringLiteral("Consulta"));

    ButtonGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    ButtonGrabar->setObjectName(QStringLiteral("ButtonGrabar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonGrabar);
    botones->addWidget(ButtonSalir);

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(SSTab, 1);
    todo->addLayout(botones);
    resize(860, 620);

    connect(ButtonGrabar, &BtnGeneral::Click, this, &DialogProduccion::GrabarProduccion);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

QWidget *DialogProduccion::construirRegistro()
{
    m_pagina = new QWidget;
    auto *titulo = new QLabel(QStringLiteral("Registro de producción"), m_pagina);
    titulo->setObjectName(QStringLiteral("lblCaption_0"));
    QFont negrita(QStringLiteral("Arial"));
    negrita.setPointSizeF(11.25);
    negrita.setBold(true);
    titulo->setFont(negrita);
    auto *ayuda = new QLabel(QStringLiteral("En  la lista registre todo lo producido durante el "
                                            "dia dando clic en la celda vacia"),
                             m_pagina);
    ayuda->setObjectName(QStringLiteral("lblCaption_1"));
    ayuda->setWordWrap(true);

    // Starts with a single empty line to click on. The cells refuse direct editing, so the
    // operator's input reaches them through the two floating editors.
    MSFlexGrid = new QTableWidget(1, 5, m_pagina);
    MSFlexGrid->setObjectName(QStringLiteral("MSFlexGrid"));
    MSFlexGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid->verticalHeader()->setVisible(false);
    for (int c = 0; c < 5; ++c) {
        MSFlexGrid->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString::fromLatin1(kColumnas[c].titulo)));
        MSFlexGrid->setColumnWidth(c, modTabla::aPixeles(kColumnas[c].ancho));
    }
    // The cost is hidden from the operator but still kept in the grid, because GrabarProduccion
    // reads it from there.
    MSFlexGrid->setColumnHidden(Costo, true);
    MSFlexGrid->horizontalHeader()->setStretchLastSection(false);

    // The two editors float over the grid's cells; they belong to the page so that the search
    // box's list may reach past the grid.
    TextNombreInsumo = new TextSearch(m_pagina);
    TextNombreInsumo->setObjectName(QStringLiteral("TextNombreInsumo"));
    TextNombreInsumo->setFixedHeight(kAltoFila);
    TextNombreInsumo->hide();
    TextCantidad = new TextValidador(m_pagina);
    TextCantidad->setObjectName(QStringLiteral("TextCantidad"));
    TextCantidad->tipo(3);
    TextCantidad->setFixedHeight(kAltoFila);
    TextCantidad->hide();

    auto *l = new QVBoxLayout(m_pagina);
    l->addWidget(titulo);
    l->addWidget(ayuda);
    l->addWidget(MSFlexGrid, 1);

    // The signal counts rows from 0, while m_fila and the modTabla calls count lines from 1. The
    // column is ignored: a click anywhere on the line starts with the name.
    connect(MSFlexGrid, &QTableWidget::cellClicked, this,
            [this](int fila, int) { MSFlexGrid_Click(fila + 1); });
    connect(TextNombreInsumo, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { TextNombreInsumo_SelectOption(fila); });
    // Enter is what copies the typed quantity into the grid.
    connect(TextCantidad->cajaTexto(), &QLineEdit::returnPressed, this,
            &DialogProduccion::TextCantidad_Enter);
    return m_pagina;
}

QWidget *DialogProduccion::construirConsulta()
{
    auto *pagina = new QWidget;
    fgrConsulta = new FlexGridReport(pagina);
    fgrConsulta->setObjectName(QStringLiteral("fgrConsulta"));
    fgrConsulta->Filtro(false);
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(fgrConsulta);
    return pagina;
}

// Guarded by m_cargado, because a restored window can be shown again and the lists need loading
// once.
void DialogProduccion::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    modTabla::FormatoEncabezadoGrilla(MSFlexGrid, 8);
    // Lines as tall as the editors that lie over them, and tall enough for a finger.
    MSFlexGrid->verticalHeader()->setMinimumSectionSize(kAltoFila);
    // The default height also reaches the lines that TextCantidad_Enter adds later; the loop below
    // sets those already present.
    MSFlexGrid->verticalHeader()->setDefaultSectionSize(kAltoFila);
    for (int r = 0; r < MSFlexGrid->rowCount(); ++r) {
        MSFlexGrid->setRowHeight(r, kAltoFila);
    }
    Recordset produccion = DAO_Inventar().listaInsumosProceso();
    TextNombreInsumo->CargarRecordSet(produccion);
    // Typed text is matched against the name in column 1. Column 3, the cost, gets no width, yet
    // it stays in the row that TextNombreInsumo_SelectOption receives.
    TextNombreInsumo->ColumnaFiltro(1);
    TextNombreInsumo->ColWidth(3, 0);
    CargarProduccionAbierta();
}

// Fills the second tab with the open production. The quantity comes from the production data, and
// the name and unit from the supply record looked up by code.
void DialogProduccion::CargarProduccionAbierta()
{
    QList<QVariantList> filas;
    const QList<DAO_Produccion::CantidadAbierta> abiertas =
        DAO_Produccion().getCantidadProducidaAbierta();
    // No open production is told by a first entry with an empty code, so the list must hold at
    // least one entry. The table is then loaded with its titles and no rows.
    if (!abiertas.first().Codigo.isEmpty()) {
        DAO_Inventar insumos;
        for (const DAO_Produccion::CantidadAbierta &a : abiertas) {
            const FichaInsumo i = insumos.cargarInsumo(a.Codigo, false);
            filas << QVariantList{i.Codigo, i.Nombre, TextoNumerico::textoPorDefecto(a.Cantidad),
                                  i.Medida};
        }
    }
    QStringList titulos;
    for (int c = 0; c < 4; ++c) {
        titulos << QString::fromLatin1(kColumnas[c].titulo);
        // Widths are keyed by column title, so they must use the same text as the recordset's
        // titles. They are set before the table is loaded and formatted.
        fgrConsulta->colsWidth().insert(titulos.last(), kColumnas[c].ancho);
    }
    Recordset rs = Recordset::fromRows(titulos, std::move(filas));
    fgrConsulta->CargarTabla(rs);
    fgrConsulta->FormatoTabla();
}

// Expects a line number counted from 1: a click on the third line arrives as 3, and the current
// cell becomes row 2. The quantity box is hidden first, so that it doesn't stay over the line
// edited before. The search box opens with the name already in the line.
void DialogProduccion::MSFlexGrid_Click(int fila)
{
    m_fila = fila;
    TextCantidad->hide();
    MSFlexGrid->setCurrentCell(fila - 1, Nombre);
    TextNombreInsumo->Text(modTabla::Texto(MSFlexGrid, fila, Nombre));
    modTabla::UbicarEditorCelda(MSFlexGrid, TextNombreInsumo, fila, Nombre);
}

void DialogProduccion::TextNombreInsumo_SelectOption(const QStringList &fila)
{
    // Without a clicked line there is nowhere to write the choice.
    if (m_fila < 1) {
        return;
    }
    // The list's columns are code, name, unit and cost, which is not the grid's order: the
    // quantity stands between name and unit there and is left as it was.
    modTabla::PonerTexto(MSFlexGrid, m_fila, Codigo, fila.value(0));
    modTabla::PonerTexto(MSFlexGrid, m_fila, Nombre, fila.value(1));
    modTabla::PonerTexto(MSFlexGrid, m_fila, Medida, fila.value(2));
    modTabla::PonerTexto(MSFlexGrid, m_fila, Costo, fila.value(3));
    TextNombreInsumo->hide();
    // A quantity already in the line is offered again and selected, so typing replaces it and
    // Enter keeps it.
    TextCantidad->Text(modTabla::Texto(MSFlexGrid, m_fila, Cantidad));
    modTabla::UbicarEditorCelda(MSFlexGrid, TextCantidad, m_fila, Cantidad);
    TextCantidad->cajaTexto()->selectAll();
    TextCantidad->cajaTexto()->setFocus();
}

// Ends the edit of a line. The quantity is stored as typed, with no check here, and an empty line
// is added at the end for the next product.
void DialogProduccion::TextCantidad_Enter()
{
    if (m_fila < 1) {
        return;
    }
    modTabla::PonerTexto(MSFlexGrid, m_fila, Cantidad, TextCantidad->Text());
    TextCantidad->hide();
    MSFlexGrid->setRowCount(MSFlexGrid->rowCount() + 1);
}

// Gathers the grid lines from 1 on and passes them as text, leaving their reading and checking to
// RegistroProduccion::Grabar.
void DialogProduccion::GrabarProduccion()
{
    QList<RegistroProduccion::Linea> lineas;
    for (int f = 1; f < modTabla::Filas(MSFlexGrid); ++f) {
        // The values are given by position, so they must follow the field order of Linea.
        lineas << RegistroProduccion::Linea{
            modTabla::Texto(MSFlexGrid, f, Codigo), modTabla::Texto(MSFlexGrid, f, Nombre),
            modTabla::Texto(MSFlexGrid, f, Cantidad), modTabla::Texto(MSFlexGrid, f, Medida),
            modTabla::Texto(MSFlexGrid, f, Costo)};
    }
    // An empty text means the production was stored; otherwise it is the message to show, and the
    // window stays open.
    const QString falla = RegistroProduccion::Grabar(lineas);
    if (!falla.isEmpty()) {
        // The list stays as typed, to be mended and stored again.
        ModuleMsg::MensajeError(falla, cfg().cfgNombreEstablecimiento);
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Registro completo"),
                                  cfg().cfgNombreEstablecimiento);
    close();
}
