/*
 * Shows a month's figures in a grid closed by total and average rows, with a bar chart of one of
 * its columns. There are two views: sales by means of payment, and a cross of products for the
 * account groups ticked in a floating panel. m_tipoConsulta tells which one a click on a month
 * reloads, and m_mesSeleccionado keeps that month. Both loads go the same way: hide the results,
 * read, fill the grid in cargarConTotales, draw a column, show the results again. The handlers
 * that start a query or change the view first ask ConsultaEnCurso and do nothing while a reading
 * is under way.
 */
#include "FrmEVentas.h"

#include "ConsultaEnCurso.h"
#include "EstiloEstadistica.h"

#include "statistics/AnoConsulta.h"
#include "statistics/GraficaEstadistica.h"
#include "statistics/TotalesEstadistica.h"

#include "screens/payment/EstiloCaja.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/MatrizBotones.h"
#include "controls/TextValidador.h"
#include "controls/UtilidadesPantalla.h"

#include "stock/DAO_PUCAB.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

using EstiloEstadistica::kToque;

// Used when the title is built and again by UbicarControles when the window returns to the payment
// view.
const QString kTituloMedios = QStringLiteral("Comportamiento Ventas Por Medio de Pago");

// Shared by the view buttons and the group panel's button, so that they keep one font and a height
// fit for a finger.
QPushButton *botonVista(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setMinimumHeight(kToque);
    b->setFont(EstiloCaja::arial(10, true));
    return b;
}

} // namespace

FrmEVentas::FrmEVentas(QWidget *parent) : QWidget(parent, Qt::Window)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("FrmEVentas"),
                                QStringLiteral(" ...Espere un Momento"), true);
    // Nothing is read yet: the first query waits for showEvent, and until it ends the window's
    // title asks the user to wait.
    construir();
    setWindowState(Qt::WindowMaximized);
    // The size the window takes if the user leaves the maximized state.
    resize(1024, 768);
}

void FrmEVentas::construir()
{
    // The whole screen hangs from this one widget, which is also the one handed to ConsultaEnCurso
    // to mark and test a reading in progress.
    m_controles = new QWidget(this);
    auto *marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(m_controles);

    lblTituloPrincipal = EstiloEstadistica::etiqueta(QStringLiteral("lblTituloPrincipal"),
                                                     kTituloMedios, m_controles, 24);
    lblTituloPrincipal->setAlignment(Qt::AlignCenter);

    FlexDatos = new FlexGridReport(m_controles);
    FlexDatos->setObjectName(QStringLiteral("FlexDatos"));
    FlexDatos->Filtro(false);
    FlexDatos->FontSize(8.25);
    // The export takes the title on screen at that moment as its name, so it follows the view.
    connect(FlexDatos, &FlexGridReport::BeforeExport, this,
            [this](QString &nombre) { nombre = lblTituloPrincipal->text(); });
    Label1 = EstiloEstadistica::etiqueta(QStringLiteral("Label1"),
                                         QStringLiteral("                    ...Espere"),
                                         m_controles, 13.5);
    Label1->setAlignment(Qt::AlignCenter);
    // The wait caption lies behind the grid and shows whenever the grid is hidden.
    auto *zonaGrilla = new QStackedLayout;
    zonaGrilla->setStackingMode(QStackedLayout::StackAll);
    zonaGrilla->addWidget(Label1);
    zonaGrilla->addWidget(FlexDatos);
    // With StackAll both widgets stay visible and the current one lies on top; without this line
    // the caption, added first, would cover the grid.
    zonaGrilla->setCurrentWidget(FlexDatos);

    auto *todo = new QVBoxLayout(m_controles);
    todo->setContentsMargins(6, 4, 6, 6);
    todo->addWidget(lblTituloPrincipal);
    todo->addWidget(construirMeses());
    todo->addLayout(zonaGrilla, 1);
    todo->addWidget(construirPie(), 1);
    // The group panel is left out of the layout: it floats over the rest, and centrarGrupos gives
    // it its place.
    construirGrupos();
}

QWidget *FrmEVentas::construirMeses()
{
    frmSeleccionMes = new QFrame(m_controles);
    frmSeleccionMes->setObjectName(QStringLiteral("frmSeleccionMes"));
    // Two rows of six: twelve months with finger-sized marks do not fit one row of a 1024-pixel
    // screen.
    constexpr int kPorFila = 6;
    auto *fila = new QGridLayout(frmSeleccionMes);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setHorizontalSpacing(4);
    fila->setVerticalSpacing(0);
    m_meses = new QButtonGroup(this);
    const QStringList nombres = Utilidades::ListaMeses();
    for (int i = 0; i < 12; ++i) {
        auto *opcion = new QRadioButton(nombres.at(i), frmSeleccionMes);
        opcion->setObjectName(QStringLiteral("OptMes_%1").arg(i));
        opcion->setMinimumHeight(kToque);
        opcion->setFont(EstiloCaja::arial(9));
        // The button's id is the month counted from 0; OptMes_Click adds 1 to it. Index 7, the
        // eighth month, falls in row 7 / 6 = 1, column 7 % 6 = 1.
        m_meses->addButton(opcion, i);
        OptMes << opcion;
        fila->addWidget(opcion, i / kPorFila, i % kPorFila);
    }
    // idClicked answers to clicks and not to setChecked, which is why showEvent calls OptMes_Click
    // itself after ticking the first month.
    connect(m_meses, &QButtonGroup::idClicked, this, &FrmEVentas::OptMes_Click);
    Label5 = EstiloEstadistica::etiqueta(QStringLiteral("Label5"), QStringLiteral("Año"),
                                         frmSeleccionMes, 9);
    txtYear = EstiloEstadistica::ano(QStringLiteral("txtYear"), frmSeleccionMes,
                                     cfg().FechaTrabajo.year());
    txtYear->setFixedWidth(80);
    // The empty column after the months takes the spare width and pushes the year to the right
    // edge, where its caption and box span both rows.
    fila->setColumnStretch(kPorFila, 1);
    fila->addWidget(Label5, 0, kPorFila + 1, 2, 1, Qt::AlignVCenter);
    fila->addWidget(txtYear, 0, kPorFila + 2, 2, 1, Qt::AlignVCenter);
    return frmSeleccionMes;
}

QWidget *FrmEVentas::construirPie()
{
    auto *pie = new QWidget(m_controles);
    Chart = new QChart;
    Chart->setObjectName(QStringLiteral("Chart"));
    // The view takes ownership of the chart. GraficarColumna replaces the chart for each drawing,
    // so no other code should keep a pointer to it.
    m_vista = new QChartView(Chart, pie);
    m_vista->setObjectName(QStringLiteral("Chart"));
    m_vista->setRenderHint(QPainter::Antialiasing);
    // Hidden until there is something drawn: an empty chart would show as a blank area.
    m_vista->hide();

    MBtnOpcionesGrafica = new MatrizBotones(pie);
    MBtnOpcionesGrafica->setObjectName(QStringLiteral("MBtnOpcionesGrafica"));
    MBtnOpcionesGrafica->setFixedWidth(300);
    MBtnOpcionesGrafica->hide();
    connect(MBtnOpcionesGrafica, &MatrizBotones::ClickRight, this,
            &FrmEVentas::MBtnOpcionesGrafica_ClickRight);

    FrameNu = new QGroupBox(QStringLiteral("Comportamiento"), pie);
    FrameNu->setObjectName(QStringLiteral("FrameNu"));
    FrameNu->setFixedWidth(210);
    cmdCompras = botonVista(QStringLiteral("cmdCompras"), QStringLiteral("Compras"), FrameNu);
    cmdGastos = botonVista(QStringLiteral("cmdGastos"), QStringLiteral("Gastos"), FrameNu);
    cmdMediosPago = botonVista(QStringLiteral("cmdMediosPago"),
                               QStringLiteral("Ventas Medio de Pago"), FrameNu);
    cmdVentasProducto = botonVista(QStringLiteral("cmdVentasProducto"),
                                   QStringLiteral("Ventas Por Producto"), FrameNu);
    auto *botones = new QVBoxLayout(FrameNu);
    for (QPushButton *b : {cmdCompras, cmdGastos, cmdMediosPago, cmdVentasProducto}) {
        botones->addWidget(b);
    }
    botones->addStretch(1);
    // The title bar's close box is too small for a finger.
    botones->addWidget(BtnGeneral::salir(this), 0, Qt::AlignRight);
    connect(cmdMediosPago, &QPushButton::clicked, this, &FrmEVentas::cmdMediosPago_Click);
    // Sales and purchases open the same group panel and differ in three texts: the type that
    // OptMes_Click tests, the concept passed to the query, and the title.
    connect(cmdVentasProducto, &QPushButton::clicked, this, [this] {
        seleccionarGrupos(QStringLiteral("Ventas"), QStringLiteral("Ventas"),
                          QStringLiteral("Ventas de Productos Mes a Mes"));
    });
    connect(cmdCompras, &QPushButton::clicked, this, [this] {
        seleccionarGrupos(QStringLiteral("Compras"), QStringLiteral("Compras y Gastos"),
                          QStringLiteral("Comportamiento Compras Mes a Mes"));
    });
    // "Gastos" has no action.

    auto *fila = new QHBoxLayout(pie);
    fila->setContentsMargins(0, 4, 0, 0);
    fila->addWidget(m_vista, 1);
    fila->addWidget(MBtnOpcionesGrafica);
    fila->addWidget(FrameNu);
    return pie;
}

void FrmEVentas::construirGrupos()
{
    FrameFiltro = new QFrame(m_controles);
    FrameFiltro->setObjectName(QStringLiteral("FrameFiltro"));
    FrameFiltro->setFrameShape(QFrame::Box);
    EstiloCaja::fondoBlanco(FrameFiltro);
    Label3 = EstiloEstadistica::etiqueta(QStringLiteral("Label3"),
                                         QStringLiteral("Seleccion de Grupos"), FrameFiltro, 12);
    m_cajasGrupos = new QVBoxLayout;
    m_cajasGrupos->setSpacing(0);
    // The first box is made once and lives as long as the panel. The others are created by
    // CargarGrupos and deleted each time the panel is opened again.
    auto *primera = new QCheckBox(FrameFiltro);
    primera->setObjectName(QStringLiteral("Filtro_0"));
    primera->setMinimumHeight(kToque);
    Filtro << primera;
    m_cajasGrupos->addWidget(primera);
    connect(primera, &QCheckBox::clicked, this, &FrmEVentas::ActualizarBotonGenerar);
    CmdTodos =
        botonVista(QStringLiteral("CmdTodos"), QStringLiteral("Lista Completa"), FrameFiltro);
    connect(CmdTodos, &QPushButton::clicked, this, &FrmEVentas::CmdTodos_Click);
    auto *panel = new QVBoxLayout(FrameFiltro);
    panel->setContentsMargins(16, 12, 16, 12);
    panel->setSpacing(0);
    panel->addWidget(Label3);
    panel->addLayout(m_cajasGrupos);
    panel->addWidget(CmdTodos);
    FrameFiltro->hide();
}

// ---- Events ------------------------------------------------------------------------------------

void FrmEVentas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event also comes when the window is shown again, so the first load is guarded by a
    // flag. It is set before loading, so that a further show event meanwhile returns at once.
    if (m_activada) {
        // Coming back to the window keeps the view, the month and the title the user left.
        return;
    }
    m_activada = true;
    UbicarControles();
    // An invalid working date falls back to January. The options count from 0 and the months from
    // 1: March is month 3 and option 2.
    const int mes = cfg().FechaTrabajo.isValid() ? cfg().FechaTrabajo.month() : 1;
    OptMes.at(mes - 1)->setChecked(true);
    OptMes_Click(mes - 1);
    // Repeated here because OptMes_Click may return without loading, for example when the year
    // cannot be read; the grid and the buttons must be on screen either way.
    MostrarResultados();
    setWindowTitle(QStringLiteral("Estadisticas Ventas"));
}

void FrmEVentas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    centrarGrupos();
}

void FrmEVentas::OptMes_Click(int indice)
{
    if (ConsultaEnCurso::enCurso(m_controles)) {
        return;
    }
    // The year is checked before anything is hidden or stored, so an unreadable one leaves the
    // grid and m_mesSeleccionado as they were.
    const std::optional<int> ano = AnoConsulta::leer(txtYear->Text());
    if (!ano) {
        return;
    }
    FlexDatos->hide();
    FlexDatos->Limpiar();
    m_mesSeleccionado = indice + 1;
    // Any type other than "Medios" goes to the product cross, which tells sales from purchases by
    // m_conceptoConsulta.
    if (m_tipoConsulta == QLatin1String("Medios")) {
        CargarVentasMedioPago(m_mesSeleccionado, *ano);
    } else {
        CargarCruceProductos(m_mesSeleccionado, *ano);
    }
}

void FrmEVentas::cmdMediosPago_Click()
{
    if (ConsultaEnCurso::enCurso(m_controles)) {
        return;
    }
    m_tipoConsulta = QStringLiteral("Medios");
    FrameFiltro->hide();
    // Puts back the payment title, which seleccionarGrupos may have replaced.
    UbicarControles();
    // The working date's month, whatever option the strip shows; the option stays as it is.
    const QDate trabajo = cfg().FechaTrabajo;
    // m_mesSeleccionado is not changed either, so a later product cross starts from the month last
    // clicked.
    CargarVentasMedioPago(trabajo.month(), trabajo.year());
    MostrarResultados();
}

void FrmEVentas::seleccionarGrupos(const QString &tipo, const QString &concepto,
                                   const QString &titulo)
{
    if (ConsultaEnCurso::enCurso(m_controles)) {
        return;
    }
    m_tipoConsulta = tipo;
    m_conceptoConsulta = concepto;
    lblTituloPrincipal->setText(titulo);
    OcultarResultados();
    // Drops the boxes of the previous opening except the first. Deleting a widget also takes it
    // out of its layout, so m_cajasGrupos needs no cleaning.
    while (Filtro.size() > 1) {
        delete Filtro.takeLast();
    }
    CargarGrupos();
    FrameFiltro->show();
    // Centred after the boxes are made, because their number decides the panel's size, and then
    // raised above the widgets it overlaps.
    centrarGrupos();
    FrameFiltro->raise();
}

void FrmEVentas::CargarGrupos()
{
    const QList<RegistroClase> grupos = DAO_PUCAB().ListaCodigosNivel(3);
    // A first group without a name counts as no groups at all: the boxes and the button's caption
    // are then left as they were.
    if (grupos.isEmpty() || grupos.first().Nombre.isEmpty()) {
        return;
    }
    for (int i = 0; i < grupos.size(); ++i) {
        // Boxes that exist are reused and the missing ones created: with four groups and just the
        // first box left, Filtro_1 to Filtro_3 are added.
        if (i >= Filtro.size()) {
            auto *caja = new QCheckBox(FrameFiltro);
            caja->setObjectName(QStringLiteral("Filtro_%1").arg(i));
            caja->setMinimumHeight(kToque);
            connect(caja, &QCheckBox::clicked, this, &FrmEVentas::ActualizarBotonGenerar);
            m_cajasGrupos->addWidget(caja);
            Filtro << caja;
        }
        // The code must come first: CargarCruceProductos takes the group back from the first three
        // characters of this text.
        Filtro.at(i)->setText(grupos.at(i).Codigo + QStringLiteral(" - ") + grupos.at(i).Nombre);
    }
    ActualizarBotonGenerar();
}

void FrmEVentas::ActualizarBotonGenerar()
{
    bool alguna = false;
    for (const QCheckBox *caja : std::as_const(Filtro)) {
        // One ticked box is enough for "Generar"; with none the button reads "Lista Completa".
        alguna = alguna || caja->isChecked();
    }
    CmdTodos->setText(alguna ? QStringLiteral("Generar") : QStringLiteral("Lista Completa"));
}

void FrmEVentas::CmdTodos_Click()
{
    if (ConsultaEnCurso::enCurso(m_controles)) {
        return;
    }
    FrameFiltro->hide();
    // Whatever the caption, the list covers every group: the boxes only change the caption.
    for (QCheckBox *caja : std::as_const(Filtro)) {
        // setChecked does not emit clicked, so ActualizarBotonGenerar does not run for these
        // ticks. They are needed all the same: CargarCruceProductos reads the groups from the
        // ticked boxes.
        caja->setChecked(true);
    }
    // The month strip comes back before the year is tested, so an unreadable year still leaves its
    // box at hand to be corrected.
    frmSeleccionMes->show();
    FrameNu->show();
    const std::optional<int> ano = AnoConsulta::leer(txtYear->Text());
    if (!ano) {
        return;
    }
    // Below 1 no month has been chosen yet, and the working date supplies it.
    if (m_mesSeleccionado < 1) {
        m_mesSeleccionado = cfg().FechaTrabajo.month();
    }
    CargarCruceProductos(m_mesSeleccionado, *ano);
}

void FrmEVentas::MBtnOpcionesGrafica_ClickRight(int indice)
{
    // The caption is the column's heading, and GraficarColumna finds the column by it.
    GraficarColumna(MBtnOpcionesGrafica->Caption(indice));
}

// ---- Views -------------------------------------------------------------------------------------

bool FrmEVentas::cargarConTotales(Recordset rs)
{
    // A failed reading is reported here and answered with false; the caller then has only to bring
    // the results back. The grid is not touched in that case.
    if (!rs.ok()) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo leer la estadística: ") +
                                rs.errorText());
        return false;
    }
    FlexDatos->CargarTabla(rs);
    FlexDatos->AddItem(QStringLiteral("Total"));
    FlexDatos->AddItem(QStringLiteral("Promedio"));
    // The count takes in the heading, the data and the two rows just added. With 30 rows of data
    // it is 33: the data are rows 1 to 30 (33 - 3), the total is row 31 and the average row 32.
    // GraficarColumna relies on the same layout.
    const int filas = FlexDatos->rows();
    // Column 0 holds the row names, so the sums start at column 1.
    for (int c = 1; c < FlexDatos->Cols(); ++c) {
        QStringList celdas;
        for (int f = 1; f <= filas - 3; ++f) {
            celdas << FlexDatos->TextMatrix(f, c);
        }
        const TotalesEstadistica::Columna t = TotalesEstadistica::calcular(celdas);
        FlexDatos->TextMatrix(filas - 2, c, t.total);
        FlexDatos->TextMatrix(filas - 1, c, t.promedio);
        FlexDatos->ColWidth(c, 1500);
    }
    return true;
}

void FrmEVentas::CargarVentasMedioPago(int mes, int ano)
{
    // A named object, so that the mark lasts to the end of the method, early return included; a
    // temporary would be gone at the semicolon.
    ConsultaEnCurso lectura(m_controles);
    // Must come before the query, which holds the window until it ends.
    MostrarEspera();
    if (!cargarConTotales(m_estadistica.VentasMedioPago(mes, ano))) {
        MostrarResultados();
        return;
    }
    FlexDatos->ColWidth(0, 1000);
    FlexDatos->FixedCols(1);
    FlexDatos->EliminaColumna(QStringLiteral("XX"));

    // One button per column from "Total Venta Bruta" to the last means.
    const int columnas = FlexDatos->Cols();
    MBtnOpcionesGrafica->setSeparador(0);
    // The first column and the last get no button: 8 columns give 6 buttons, and columns 1 to 6
    // caption buttons 0 to 5. The floor of 0 covers a grid with fewer than two columns.
    MBtnOpcionesGrafica->setNumeroElementos(std::max(0, columnas - 2));
    MBtnOpcionesGrafica->setColumnas(2);
    MBtnOpcionesGrafica->Distribuir();
    for (int c = 1; c <= columnas - 2; ++c) {
        const QString encabezado = FlexDatos->TextMatrix(0, c);
        if (encabezado != QLatin1String("XX")) {
            MBtnOpcionesGrafica->setCaption(c - 1, encabezado);
        }
    }
    MBtnOpcionesGrafica->show();
    FlexDatos->show();
    // The first button's column is drawn without waiting for a touch.
    GraficarColumna(MBtnOpcionesGrafica->Caption(0));
    MostrarResultados();
}

void FrmEVentas::CargarCruceProductos(int mes, int ano)
{
    QStringList grupos;
    for (const QCheckBox *caja : std::as_const(Filtro)) {
        if (caja->isChecked()) {
            // "413 - Nombre" gives "413", the code CargarGrupos put in front.
            grupos << caja->text().left(3);
        }
    }
    // With no group ticked it leaves before marking a reading or hiding anything.
    if (grupos.isEmpty()) {
        return;
    }
    ConsultaEnCurso lectura(m_controles);
    MostrarEspera();
    MBtnOpcionesGrafica->hide();
    if (!cargarConTotales(m_estadistica.CruceProductos(mes, ano, m_conceptoConsulta, grupos))) {
        MostrarResultados();
        return;
    }
    // The names need room to be read; the day columns have theirs.
    FlexDatos->ColWidth(0, 2500);
    FlexDatos->show();
    // This view has no column buttons, so the first column after the names is the one drawn.
    GraficarColumna(FlexDatos->TextMatrix(0, 1));
    MostrarResultados();
}

void FrmEVentas::GraficarColumna(const QString &encabezado)
{
    const int filas = FlexDatos->rows();
    // Three rows are the heading, the total and the average, with no data between them.
    if (filas <= 3) {
        // Without data rows the chart keeps what it showed.
        return;
    }
    QStringList etiquetas;
    QStringList celdas;
    // The total and the average are left out; their bars would dwarf or distort those of the data.
    for (int f = 1; f <= filas - 3; ++f) {
        etiquetas << FlexDatos->TextMatrix(f, 0);
        celdas << FlexDatos->TextMatrix(f, encabezado);
    }
    const GraficaEstadistica g = GraficaEstadistica::deColumna(encabezado, etiquetas, celdas);

    // A new chart for every drawing: axes taken off a chart that stays on its view leave their
    // old labels and grid lines painted behind the new ones.
    QChart *anterior = Chart;
    Chart = new QChart;
    Chart->setObjectName(QStringLiteral("Chart"));
    // setChart hands the previous chart back to the caller, so it must be deleted here, and after
    // the exchange, when the view no longer uses it.
    m_vista->setChart(Chart);
    delete anterior;
    auto *conjunto = new QBarSet(g.serie);
    for (double v : g.valores) {
        conjunto->append(v);
    }
    auto *serie = new QBarSeries;
    serie->append(conjunto);
    // The series and each axis must belong to the chart before attachAxis can join them. The chart
    // owns them from then on, and they go with it at the next drawing.
    Chart->addSeries(serie);
    auto *categorias = new QBarCategoryAxis;
    categorias->append(g.etiquetas);
    // A month of days or a list of products does not fit across: the names stand upright.
    if (g.etiquetas.size() > 12) {
        categorias->setLabelsAngle(-90);
    }
    Chart->addAxis(categorias, Qt::AlignBottom);
    serie->attachAxis(categorias);
    auto *valores = new QValueAxis;
    Chart->addAxis(valores, Qt::AlignLeft);
    serie->attachAxis(valores);
    // Comes after the axis is attached, because it rounds the range that the axis takes from the
    // series.
    valores->applyNiceNumbers();
    Chart->setTitle(g.titulo);
    Utilidades::FormatoGrafica(Chart);
    // Set after the general format, so that this font is the one that stays.
    Chart->setTitleFont(EstiloCaja::arial(11, true));
    m_vista->show();
}

// ---- Layout ------------------------------------------------------------------------------------

void FrmEVentas::UbicarControles()
{
    // Despite its name it moves nothing: the layouts place the controls, and this restores the
    // title.
    lblTituloPrincipal->setText(kTituloMedios);
}

void FrmEVentas::OcultarResultados()
{
    // Hiding the grid uncovers the wait caption behind it. The title stays in sight.
    m_vista->hide();
    frmSeleccionMes->hide();
    FlexDatos->hide();
    FrameNu->hide();
    MBtnOpcionesGrafica->hide();
}

void FrmEVentas::MostrarResultados()
{
    // A chart without series stays hidden. The column buttons are not brought back here, because
    // they belong to the payment view alone and CargarVentasMedioPago shows them.
    m_vista->setVisible(!Chart->series().isEmpty());
    frmSeleccionMes->show();
    FlexDatos->show();
    FrameNu->show();
}

void FrmEVentas::MostrarEspera()
{
    OcultarResultados();
    // Painted at once: nothing lets the window's events run while the statement reads.
    if (isVisible()) {
        repaint();
    }
}

void FrmEVentas::centrarGrupos()
{
    // A resize may arrive before the panel has been built.
    if (!FrameFiltro) {
        return;
    }
    // The panel has no layout above it to size it, so it is fitted to its boxes first. On a width
    // of 1024 a panel of 400 goes to (1024 - 400) / 2 = 312; one larger than the window goes to 0,
    // which keeps its top left corner in sight.
    FrameFiltro->adjustSize();
    FrameFiltro->move(std::max(0, (m_controles->width() - FrameFiltro->width()) / 2),
                      std::max(0, (m_controles->height() - FrameFiltro->height()) / 2));
}
