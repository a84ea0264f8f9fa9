/*
 * Lists the invoices of a date range and shows one of them in a side panel, from which it can be
 * reprinted or given a customer. m_consulta holds the current invoice: a list row, the search box
 * or a step button moves it, and MostrarDetalleFactura then reads its detail, fills the grids and
 * labels, and refits heights and buttons. CargarFacturasDia fills only the list and its captions,
 * not the panel. Printing the whole list works from the grid's cell texts, so it follows what the
 * operator sees. The construir methods must have run before anything is loaded, because the
 * loading code writes straight to their widgets.
 */
#include "DialogHistoricoFacturas.h"

#include "EstiloFacturas.h"

#include "reports/InformesImpresos.h"

#include "screens/payment/EstiloCaja.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "data/ModuleMsg.h"
#include "data/Utilidades.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using EstiloFacturas::kAltoFila;
using EstiloFacturas::llenar;
using EstiloFacturas::selectorFecha;

QString fechaCorta(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// A row of the list as the operator reads it: amounts as currency with their two decimals, the
// date as a short date.
QStringList celdas(const ConsultaHistoricoFacturas::Fila &f)
{
    // The cells are placed by position, so their order must stay that of
    // ConsultaHistoricoFacturas::kTitulos, which captions the same columns. The captions id, Mesa
    // and Fecha are later used to read an invoice's identity back out of a row.
    return {QString::number(f.numero),
            f.mesa,
            FormatoReporte::moneda(f.base),
            FormatoReporte::moneda(f.impuesto),
            FormatoReporte::moneda(f.total),
            f.hora,
            FormatoReporte::fecha(f.fecha),
            f.nombre,
            f.documento,
            f.direccion,
            f.telefono,
            f.especie};
}

// Turns the date text of a list cell into the ISO form used to identify an invoice, so 5 March
// 2024 becomes 2024-03-05. Text that cannot be read as a date gives an empty string.
QString iso(const QString &fecha)
{
    const auto leida = Utilidades::LeerFechaHora(fecha);
    return leida ? leida->date().toString(Qt::ISODate) : QString();
}

} // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns it. The picker
// starts as the standard dialog and can be replaced through setElegirCliente.
DialogHistoricoFacturas::DialogHistoricoFacturas(QWidget *parent)
    : QWidget(parent, Qt::Window), m_elegirCliente(EstiloFacturas::elegirConDialogo())
{
    EstiloCaja::prepararVentana(this, QStringLiteral("DialogHistoricoFacturas"),
                                QStringLiteral("Historico de Facturacion"), true);
    Label1 = EstiloFacturas::etiqueta(QStringLiteral("Label1"), cfg().cfgNombreEstablecimiento,
                                      this, 14, true);
    // Created ahead of the layouts because it goes into the centre row and the connections and
    // first listing below use it.
    mfgFacturas = new FlexGridReport(this);
    mfgFacturas->setObjectName(QStringLiteral("mfgFacturas"));
    mfgFacturas->RowHeightMin(40 * 15);

    auto *centro = new QHBoxLayout;
    centro->addWidget(mfgFacturas, 1);
    centro->addWidget(construirDetalle());
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 8, 10, 8);
    todo->addWidget(Label1);
    todo->addWidget(construirFiltro());
    todo->addLayout(centro, 1);
    todo->addWidget(construirBotones());
    resize(1010, 720);

    connect(mfgFacturas, &FlexGridReport::SelectRow, this,
            &DialogHistoricoFacturas::mfgFacturas_SelectRow);
    connect(mfgFacturas, &FlexGridReport::BeforeExport, this,
            &DialogHistoricoFacturas::mfgFacturas_BeforeExport);
    connect(mfgFacturas, &FlexGridReport::PrintClick, this,
            &DialogHistoricoFacturas::mfgFacturas_PrintClick);

    // The day before the working date, listed at once; the current invoice is its last.
    const QDate ayer = cfg().FechaTrabajo.addDays(-1);
    dtpFechaInicial->setDate(ayer);
    dtpFechaFinal->setDate(ayer);
    // Needs the labels from construirFiltro as well as the grid, so it cannot move above the
    // layout code. Its messages appear while the window is still being constructed.
    CargarFacturasDia(ayer, ayer);
    // Moves m_consulta only. MostrarDetalleFactura is not called here, so the panel keeps its
    // column captions until the operator picks, searches or steps.
    m_consulta.ultima();
    // Touches buttons made in construirDetalle and construirBotones, so both must have run.
    actualizarBotones();
}

QWidget *DialogHistoricoFacturas::construirFiltro()
{
    auto *panel = new QWidget(this);
    auto *instruccion = EstiloFacturas::etiqueta(
        QStringLiteral("lblGeneral_2"),
        QStringLiteral("Selecciona un rango de fechas y da clic en consultar para obtener la lista "
                       "de facturas de la fecha seleccionada"),
        panel);
    instruccion->setWordWrap(true);
    dtpFechaInicial = selectorFecha(QStringLiteral("dtpFechaInicial"), panel);
    dtpFechaFinal = selectorFecha(QStringLiteral("dtpFechaFinal"), panel);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), panel);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    lblFechaSeleccionada =
        EstiloFacturas::etiqueta(QStringLiteral("lblFechaSeleccionada"),
                                 QStringLiteral("Fecha de Busqueda"), panel, 11, true);
    // Placeholder text that stands until a listing with at least one invoice replaces it with the
    // first and last numbers.
    lblDesdeHasta =
        EstiloFacturas::etiqueta(QStringLiteral("lblDesdeHasta"),
                                 QStringLiteral("Factura XXXX desde XXXX hasta"), panel, 11, true);

    auto *fila = new QGridLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(instruccion, 0, 0, 1, 5);
    fila->addWidget(EstiloFacturas::etiqueta(QStringLiteral("Label_FechaInicial"),
                                             QStringLiteral("Fecha Inicial"), panel, 10, true),
                    1, 0);
    fila->addWidget(dtpFechaInicial, 2, 0);
    fila->addWidget(EstiloFacturas::etiqueta(QStringLiteral("Label_FechaFinal"),
                                             QStringLiteral("Fecha Final"), panel, 10, true),
                    1, 1);
    fila->addWidget(dtpFechaFinal, 2, 1);
    // Spans the caption row and the picker row, so the button stands as tall as both; column 3
    // takes the spare width.
    fila->addWidget(cmdConsultar, 1, 2, 2, 1);
    fila->addWidget(lblFechaSeleccionada, 1, 3);
    fila->addWidget(lblDesdeHasta, 2, 3);
    fila->setColumnStretch(3, 1);

    // The pickers are read at the moment of the press; changing a date does not by itself list
    // anything.
    connect(cmdConsultar, &BtnGeneral::Click, this,
            [this] { CargarFacturasDia(dtpFechaInicial->date(), dtpFechaFinal->date()); });
    return panel;
}

// Builds the right-hand column: a scroll area with the heading and the four grids, and below it
// the customer box. The box is a child of the column and not of the scrolled panel, so it stays in
// view however long the invoice is.
QWidget *DialogHistoricoFacturas::construirDetalle()
{
    auto *columnaDetalle = new QWidget(this);
    columnaDetalle->setFixedWidth(400);
    // The four stacked grids of a long invoice are taller than the screen: they scroll together.
    auto *desplazable = new QScrollArea(columnaDetalle);
    desplazable->setObjectName(QStringLiteral("scrDetalle"));
    desplazable->setFrameShape(QFrame::NoFrame);
    // Lets the panel follow the width of the viewport, which matters because the horizontal bar is
    // switched off; the panel's height still comes from the fixed heights set in acomodarGrillas.
    desplazable->setWidgetResizable(true);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *panel = new QWidget(desplazable);
    auto *factura = EstiloFacturas::etiqueta(QStringLiteral("Label2"), QStringLiteral("Factura"),
                                             panel, 11, true);
    lblNFactura =
        EstiloFacturas::etiqueta(QStringLiteral("lblNFactura"), QString(), panel, 14, true);
    lblNMesa = EstiloFacturas::etiqueta(QStringLiteral("lblNMesa"), QString(), panel, 11, true);
    lblFecha = EstiloFacturas::etiqueta(QStringLiteral("lblFecha"), QString(), panel, 11);
    lblHora = EstiloFacturas::etiqueta(QStringLiteral("lblHora"), QString(), panel, 11);
    auto *cabecera = new QGridLayout;
    cabecera->addWidget(factura, 0, 0);
    cabecera->addWidget(lblNFactura, 0, 1);
    cabecera->addWidget(lblNMesa, 0, 2);
    cabecera->addWidget(lblFecha, 1, 0, 1, 2);
    cabecera->addWidget(lblHora, 1, 2);

    msgListaProductos = EstiloFacturas::grillaDetalle(QStringLiteral("msgListaProductos"),
                                                      {2500, 300, 800, 1000, 1000, 0, 0, 0}, panel);
    // The time and nick columns only ever hold the first row's captions.
    msgListaProductos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Until the first invoice is shown its first row names the columns.
    llenar(msgListaProductos,
           {{QStringLiteral("Cant"), QStringLiteral("Producto"), QStringLiteral("Valor"),
             QStringLiteral("Hora"), QStringLiteral("Nick")}});
    msgMediosPago =
        EstiloFacturas::grillaDetalle(QStringLiteral("msgMediosPago"), {2500, 1500}, panel);
    msgImpuestos =
        EstiloFacturas::grillaDetalle(QStringLiteral("msgImpuestos"), {2500, 1500}, panel);
    // Stays hidden until a detail states through conImpuestos that taxes are to be shown.
    msgImpuestos->hide();
    msgDetalles = EstiloFacturas::grillaDetalle(QStringLiteral("msgDetalles"), {2500, 1500}, panel);
    // Sized to show all their rows, and their two columns fit the panel.
    for (QTableWidget *g : {msgMediosPago, msgImpuestos, msgDetalles}) {
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    frmDatosCliente = new QGroupBox(QStringLiteral("Datos Cliente"), columnaDetalle);
    frmDatosCliente->setObjectName(QStringLiteral("frmDatosCliente"));
    lblNombreCliente =
        EstiloFacturas::etiqueta(QStringLiteral("lblNombreCliente"), QString(), frmDatosCliente);
    lblIdentificacionCliente = EstiloFacturas::etiqueta(QStringLiteral("lblIdentificacionCliente"),
                                                        QString(), frmDatosCliente);
    bntGuardar =
        new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Asignar Cliente"), frmDatosCliente);
    bntGuardar->setObjectName(QStringLiteral("bntGuardar"));
    auto *cliente = new QGridLayout(frmDatosCliente);
    cliente->addWidget(EstiloFacturas::etiqueta(QStringLiteral("lblCaption_0"),
                                                QStringLiteral("Nombre"), frmDatosCliente, 10,
                                                true),
                       0, 0);
    cliente->addWidget(lblNombreCliente, 0, 1);
    cliente->addWidget(EstiloFacturas::etiqueta(QStringLiteral("lblCaption_1"),
                                                QStringLiteral("Identificacion"), frmDatosCliente,
                                                10, true),
                       1, 0);
    cliente->addWidget(lblIdentificacionCliente, 1, 1);
    cliente->addWidget(bntGuardar, 0, 2, 2, 1);
    cliente->setColumnStretch(1, 1);

    auto *columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addLayout(cabecera);
    columna->addWidget(msgListaProductos);
    columna->addWidget(msgMediosPago);
    columna->addWidget(msgImpuestos);
    columna->addWidget(msgDetalles);
    columna->addStretch(1);
    // The scroll area takes ownership of the panel. Qt wants the panel's layout in place before
    // this call, so the column above is filled first.
    desplazable->setWidget(panel);
    auto *todo = new QVBoxLayout(columnaDetalle);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(desplazable, 1);
    todo->addWidget(frmDatosCliente);
    // Needs the four grids to exist. With no invoice shown yet, the single caption row of the
    // products gives a height of two rows.
    acomodarGrillas();

    connect(bntGuardar, &BtnGeneral::Click, this, &DialogHistoricoFacturas::bntGuardar_Click);
    return columnaDetalle;
}

QWidget *DialogHistoricoFacturas::construirBotones()
{
    auto *panel = new QWidget(this);
    // The search box lives inside this frame, so disabling Frame1 during a full print run disables
    // the box with it.
    Frame1 = new QGroupBox(QStringLiteral("Buscar Factura Numero"), panel);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtBuscaFactura = new QLineEdit(Frame1);
    txtBuscaFactura->setObjectName(QStringLiteral("txtBuscaFactura"));
    txtBuscaFactura->setFont(EstiloCaja::arial(16));
    txtBuscaFactura->setMinimumHeight(48);
    auto *busqueda = new QHBoxLayout(Frame1);
    busqueda->addWidget(txtBuscaFactura);
    Command1 = EstiloFacturas::botonPaso(QStringLiteral("Command1"), QStringLiteral("<<"), panel);
    Command2 = EstiloFacturas::botonPaso(QStringLiteral("Command2"), QStringLiteral("<"), panel);
    Command3 = EstiloFacturas::botonPaso(QStringLiteral("Command3"), QStringLiteral(">"), panel);
    Command4 = EstiloFacturas::botonPaso(QStringLiteral("Command4"), QStringLiteral(">>"), panel);
    CommandImprimir = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir"), panel);
    CommandImprimir->setObjectName(QStringLiteral("CommandImprimir"));
    cmdImprimirTodos =
        new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir Todas"), panel);
    cmdImprimirTodos->setObjectName(QStringLiteral("cmdImprimirTodos"));

    auto *fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 4, 0, 0);
    fila->addWidget(Frame1);
    for (QPushButton *b : {Command1, Command2, Command3, Command4}) {
        fila->addWidget(b);
    }
    fila->addStretch(1);
    fila->addWidget(CommandImprimir);
    fila->addWidget(cmdImprimirTodos);
    // A finger closes the window here: the title bar's cross is too small for it.
    fila->addWidget(BtnGeneral::salir(this));

    // Fires on each change of the text, so the search runs while the number is being typed, with
    // no Enter or button.
    connect(txtBuscaFactura, &QLineEdit::textChanged, this,
            &DialogHistoricoFacturas::txtBuscaFactura_Change);
    // The four step buttons differ only in the member function they hand to pasar.
    connect(Command1, &QPushButton::clicked, this,
            [this] { pasar(&ConsultaHistoricoFacturas::primera); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { pasar(&ConsultaHistoricoFacturas::anterior); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { pasar(&ConsultaHistoricoFacturas::siguiente); });
    connect(Command4, &QPushButton::clicked, this,
            [this] { pasar(&ConsultaHistoricoFacturas::ultima); });
    connect(CommandImprimir, &BtnGeneral::Click, this,
            &DialogHistoricoFacturas::CommandImprimir_Click);
    connect(cmdImprimirTodos, &BtnGeneral::Click, this,
            &DialogHistoricoFacturas::cmdImprimirTodos_Click);
    return panel;
}

// ---- The list -----------------------------------------------------------------------------------

void DialogHistoricoFacturas::CargarFacturasDia(const QDate &fechaInicial, const QDate &fechaFinal)
{
    // A single day reads as Fecha 04/03/2024, a range as Fecha 04/03/2024 a 06/03/2024. The
    // parentheses are needed: without them the comparison would take in the whole joined text.
    lblFechaSeleccionada->setText(
        QStringLiteral("Fecha ") + fechaCorta(fechaInicial) +
        (fechaFinal != fechaInicial ? QStringLiteral(" a ") + fechaCorta(fechaFinal) : QString()));
    // Also sets the first and last numbers that m_consulta reports further down, so it has to come
    // before they are read.
    const QList<ConsultaHistoricoFacturas::Fila> filas =
        m_consulta.listar(fechaInicial, fechaFinal);
    FlexGridReport &g = *mfgFacturas;
    // Painting stays off while the grid is emptied, filled and sized. The matching Redraw(true) at
    // the end must be reached on every path, so do not add a return in between.
    g.Redraw(false);
    g.Cols(int(ConsultaHistoricoFacturas::kTitulos.size()));
    g.Limpiar();
    // Leaves row 0 alone for the captions; invoices are added from row 1 on.
    g.rows(1);
    for (int c = 0; c < ConsultaHistoricoFacturas::kTitulos.size(); ++c) {
        g.TextMatrix(0, c, ConsultaHistoricoFacturas::kTitulos.at(c));
    }
    for (const ConsultaHistoricoFacturas::Fila &f : filas) {
        g.AddItem(celdas(f).join(QLatin1Char('\t')));
        // The row just added is the last one, so its index is rows() - 1: after the first invoice
        // there are two rows and row 1 is painted.
        if (f.cortesia()) {
            g.PintarFila(g.rows() - 1, QColor(255, 255, 0));
        }
    }
    g.FormatoTabla();
    if (filas.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("El dia no registra facturas "),
                                QStringLiteral("Error de proceso"));
    } else {
        lblDesdeHasta->setText(QStringLiteral("Desde %1 Hasta %2")
                                   .arg(m_consulta.facturaInicial())
                                   .arg(m_consulta.facturaFinal()));
    }
    // Outside this regime the base and tax columns get width 0 and the total widens from 1500 to
    // 2500. The hidden cells still hold their values.
    const bool comun = cfg().esRegimenComun();
    const QList<std::pair<const char *, int>> anchos{{"id", 750},
                                                     {"Mesa", 1000},
                                                     {"Base", comun ? 1500 : 0},
                                                     {"Impuesto", comun ? 1500 : 0},
                                                     {"Total", comun ? 1500 : 2500},
                                                     {"Hora", 1500},
                                                     // A range lists several days: the date
                                                     // is read whole, not cut to "04...".
                                                     {"Fecha", 1500}};
    // Columns are found by caption, so a title changed in kTitulos must be changed in this table
    // too, and wherever TextMatrix is called with a column name.
    for (const auto &[columna, ancho] : anchos) {
        g.ColWidth(QString::fromLatin1(columna), ancho);
    }
    g.Redraw(true);
    ModuleMsg::MensajeInformacion(QStringLiteral("proceso terminado"));
}

void DialogHistoricoFacturas::mfgFacturas_BeforeExport(QString &nombre)
{
    const QDate desde = dtpFechaInicial->date();
    const QDate hasta = dtpFechaFinal->date();
    // One day gives a name with a single date; two different dates give de ... a .... The result
    // goes back to the grid through the reference parameter.
    nombre = desde == hasta ? QStringLiteral("Relación de facturas ") + fechaCorta(hasta)
                            : QStringLiteral("Relación de facturas de ") + fechaCorta(desde) +
                                  QStringLiteral(" a ") + fechaCorta(hasta);
}

void DialogHistoricoFacturas::mfgFacturas_PrintClick()
{
    // Declared before informes, which is built on it, so it is destroyed after it. The error text
    // is read while both are still alive.
    imprimir impresion;
    InformesImpresos informes(impresion);
    if (informes.RelacionFacturas(
            cfg().cfgAgrupacionReporteFacturasMesa, fechaCorta(dtpFechaInicial->date()),
            fechaCorta(dtpFechaFinal->date())) != imprimir::EstadoDocumento::Impreso) {
        ModuleMsg::MensajeError(QStringLiteral("No se imprimió la relación de facturas: ") +
                                informes.error());
    }
}

// ---- Roads to another invoice -------------------------------------------------------------------

void DialogHistoricoFacturas::mfgFacturas_SelectRow()
{
    // The invoice is identified by what the row says, not by its position in the list that was
    // read, so sorting or filtering the grid cannot pick the wrong one. The number alone is not
    // relied on: table and date go with it.
    const int fila = mfgFacturas->row();
    ConsultaHistoricoFacturas::Fila elegida;
    elegida.numero = mfgFacturas->TextMatrix(fila, QStringLiteral("id")).toInt();
    elegida.mesa = mfgFacturas->TextMatrix(fila, QStringLiteral("Mesa"));
    elegida.fecha = Utilidades::LeerFecha(mfgFacturas->TextMatrix(fila, QStringLiteral("Fecha")));
    m_consulta.elegir(elegida);
    MostrarDetalleFactura();
}

void DialogHistoricoFacturas::txtBuscaFactura_Change(const QString &texto)
{
    // Typing 123 searches for 1, 12 and 123 in turn. A text that finds nothing leaves the panel on
    // the invoice it already shows.
    if (m_consulta.buscar(texto)) {
        MostrarDetalleFactura();
    }
}

// Common path of the four step buttons: paso moves the current invoice inside m_consulta and the
// panel is then read again. If the step lands where there is no detail, the panel does not change.
void DialogHistoricoFacturas::pasar(void (ConsultaHistoricoFacturas::*paso)())
{
    (m_consulta.*paso)();
    MostrarDetalleFactura();
}

// ---- The panel ----------------------------------------------------------------------------------

void DialogHistoricoFacturas::MostrarDetalleFactura()
{
    const std::optional<ConsultaHistoricoFacturas::Detalle> d = m_consulta.detalle();
    if (!d) {
        return; // a number not found leaves the panel as it was
    }
    llenar(msgListaProductos, d->productos);
    // Kept apart from the grid's row count, which can include rows that are not product lines,
    // such as the discount. acomodarGrillas chooses the height by it, so it must be set before
    // that call.
    m_lineasProductos = d->lineas;
    llenar(msgMediosPago, d->medios);
    llenar(msgImpuestos, d->impuestos);
    // An optional flag with three states: true shows the tax grid, false hides it, and no value
    // leaves its visibility as the previous invoice left it.
    if (d->conImpuestos) {
        msgImpuestos->setVisible(*d->conImpuestos);
    }
    llenar(msgDetalles, d->detalles);
    lblFecha->setText(d->fecha);
    lblHora->setText(d->hora);
    lblNMesa->setText(d->etiquetaMesa);
    lblNFactura->setText(d->numero);
    lblNombreCliente->setText(d->nombreCliente);
    lblIdentificacionCliente->setText(d->documentoCliente);
    // Heights are worked out from the row counts, so this comes after the last llenar.
    acomodarGrillas();
    actualizarBotones();
}

// Sets fixed heights so that the stacked grids show their rows and the outer scroll area does the
// scrolling. Only the product grid may get a scroll bar of its own.
void DialogHistoricoFacturas::acomodarGrillas()
{
    // The product lines decide: eleven lines and the discount row still show without a scroll
    // bar.
    const int filas = msgListaProductos->rowCount();
    if (!m_consulta.mostrada()) {
        // No invoice has been shown, so the rows are just the captions: they get their height plus
        // one spare row.
        msgListaProductos->setFixedHeight((filas + 1) * kAltoFila);
    } else if (m_lineasProductos == 0) {
        msgListaProductos->setFixedHeight(modTabla::aPixeles(100));
    } else if (m_lineasProductos < 12) {
        msgListaProductos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Eleven lines and a discount make 12 rows, so the height is 13 rows and one pixel: one
        // spare row, as for the payment grid.
        msgListaProductos->setFixedHeight(filas * kAltoFila + kAltoFila + 1);
    } else {
        // From twelve lines on, the grid stops at 12 rows' height and scrolls by itself, so a very
        // long invoice does not push payments and totals far down.
        msgListaProductos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        msgListaProductos->setFixedHeight(12 * kAltoFila);
    }
    // Three payment rows give four row heights, and the same rule holds for msgDetalles; the tax
    // grid has no spare row, just two extra pixels.
    msgMediosPago->setFixedHeight((msgMediosPago->rowCount() + 1) * kAltoFila);
    msgImpuestos->setFixedHeight(msgImpuestos->rowCount() * kAltoFila + 2);
    msgDetalles->setFixedHeight((msgDetalles->rowCount() + 1) * kAltoFila);
}

void DialogHistoricoFacturas::actualizarBotones()
{
    // The m_imprimiendo part keeps the two buttons off if this is called while the list is being
    // printed. A new action on the shown invoice should be switched here as well.
    const bool hay = m_consulta.mostrada().has_value() && !m_imprimiendo;
    CommandImprimir->setEnabled(hay);
    bntGuardar->setEnabled(hay);
}

// ---- Actions ------------------------------------------------------------------------------------

void DialogHistoricoFacturas::bntGuardar_Click()
{
    // Without a shown invoice the test stops here and the picker is never opened. Otherwise
    // registrarCliente gets the picker and the saving step as callbacks, and a false result ends
    // the handler with the panel untouched.
    if (!m_consulta.mostrada() ||
        !EstiloFacturas::registrarCliente(this, m_elegirCliente, [this](qint32 idTercero) {
            return m_consulta.asignarCliente(idTercero);
        })) {
        return;
    }
    // The panel's invoice, read again with its customer.
    m_consulta.volverAMostrada();
    MostrarDetalleFactura();
}

void DialogHistoricoFacturas::CommandImprimir_Click()
{
    // Also guards the numero read in the error message, which would otherwise dereference an empty
    // optional.
    if (!m_consulta.mostrada()) {
        return;
    }
    // An empty text means it was printed; anything else is the reason shown to the operator.
    const QString error = m_consulta.reimprimir();
    if (!error.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("No se imprimió la factura %1: %2")
                                    .arg(m_consulta.mostrada()->numero)
                                    .arg(error));
    }
}

void DialogHistoricoFacturas::cmdImprimirTodos_Click()
{
    // The rows as the list shows them now: its filter and its order.
    QList<ConsultaHistoricoFacturas::Identidad> facturas;
    // Starts at 1 to pass over the caption row. Number, date and table are copied out before
    // printing begins, so the run does not depend on the grid afterwards.
    for (int f = 1; f < mfgFacturas->rows(); ++f) {
        facturas.append({mfgFacturas->TextMatrix(f, QStringLiteral("id")).toInt(),
                         iso(mfgFacturas->TextMatrix(f, QStringLiteral("Fecha"))),
                         mfgFacturas->TextMatrix(f, QStringLiteral("Mesa"))});
    }
    // Set before the controls are disabled and cleared before actualizarBotones below; left set,
    // it would keep Imprimir and Asignar Cliente off.
    m_imprimiendo = true;
    const QList<QWidget *> controles{
        mfgFacturas, cmdConsultar,    Frame1,           Command1,   Command2,        Command3,
        Command4,    CommandImprimir, cmdImprimirTodos, bntGuardar, dtpFechaInicial, dtpFechaFinal};
    for (QWidget *w : controles) {
        w->setEnabled(false);
    }
    const int total = int(facturas.size());
    const ConsultaHistoricoFacturas::Corrida corrida =
        ConsultaHistoricoFacturas::imprimirTodas(facturas, [this, total](int impresas) {
            // Progress shown on the button itself: after the third of twenty it reads Imprime
            // 3/20.
            cmdImprimirTodos->setCaption(QStringLiteral("Imprime %1/%2").arg(impresas).arg(total));
            // The run holds the event loop, so the new caption would not be painted without this.
            // User input is excluded: it stays queued instead of being handled in the middle of
            // the run.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    m_imprimiendo = false;
    // Enables the whole group without distinction; actualizarBotones then takes back Imprimir and
    // Asignar Cliente if no invoice is shown.
    for (QWidget *w : controles) {
        w->setEnabled(true);
    }
    cmdImprimirTodos->setCaption(QStringLiteral("Imprimir Todas"));
    actualizarBotones();
    // A reason is given only when the run stopped early. An empty list with no reason goes
    // straight to the closing message.
    if (!corrida.motivo.isEmpty()) {
        ModuleMsg::MensajeError(
            QStringLiteral("No se imprimió la factura %1: %2\nSe imprimieron %3 de %4.")
                .arg(facturas.at(corrida.impresas).numero)
                .arg(corrida.motivo)
                .arg(corrida.impresas)
                .arg(total));
        return;
    }
    ModuleMsg::MensajeInformacion(QStringLiteral("Proceso finalizado"));
}
