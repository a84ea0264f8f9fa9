/*
 * Fills one report grid with the outflows of a day or of a month, as read by ConsolidadoEgresos,
 * and lets the operator act on its rows. A day load records its date in m_fechaMostrada, and the
 * month buttons work out their month from that date. m_vista is 1 after a day load and 0 after a
 * month load, and the row click and double click act only when it is 1. m_cargando is true during
 * a load, so that a window activation does not start another one inside it. The panel is built
 * before the signals are connected, since it creates the calendar and the buttons.
 */
#include "FrmCCyGG.h"

#include "FuenteArial.h"

#include "purchases/ConsolidadoEgresos.h"
#include "purchases/ImpresionCompras.h"

#include "orders/DAO_ComanCyG.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Resalte = ListadoReporte::Resalte;

// Start of the Detalle text that marks an invoice header. The row click compares with it and cuts
// the invoice number after it, so it must match the text the listing writes, degree sign included.
const QString kEncabezado = QStringLiteral("Factura N°");

// Day and month take two digits, so 5 March 2024 reads 05/03/2024; an invalid date gives an empty
// text.
QString textoFecha(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

FrmCCyGG::FrmCCyGG(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmCCyGG"));
    setWindowTitle(QStringLiteral("Compras y Gastos"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    Label_1 = new QLabel(QStringLiteral("Consolidado de Compras y Gastos"), this);
    Label_1->setObjectName(QStringLiteral("Label_1"));
    Label_1->setFont(arialNegrita(12));
    fgrComprasGastos = new FlexGridReport(this);
    fgrComprasGastos->setObjectName(QStringLiteral("fgrComprasGastos"));
    fgrComprasGastos->Filtro(false);
    fgrComprasGastos->RowHeightMin(40 * 15);

    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(8, 6, 8, 6);
    todo->addWidget(Label_1);
    todo->addWidget(fgrComprasGastos, 1);
    todo->addWidget(construirPanel());
    resize(1000, 720);

    connect(fgrComprasGastos, &FlexGridReport::SelectRow, this,
            &FrmCCyGG::fgrComprasGastos_SelectRow);
    connect(fgrComprasGastos, &FlexGridReport::DblClk, this, &FrmCCyGG::fgrComprasGastos_DblClk);
    // The file name goes back through the reference, and the working date is read at the moment of
    // the export, not when the window is built.
    connect(fgrComprasGastos, &FlexGridReport::BeforeExport, this, [](QString &nombre) {
        nombre = QStringLiteral("Compras, gastos y egresos ") + cfg().FechaTrabajoTexto;
    });
    // The calendar emits clicked for the operator's mouse and not for a date set from code, so
    // showEvent has to load the first day itself.
    connect(MonthView, &QCalendarWidget::clicked, this,
            [this](const QDate &d) { CargarEgresosDia(d); });
    connect(cmdMesAnterior, &BtnGeneral::Click, this, &FrmCCyGG::cmdMesAnterior_Click);
    connect(cmdMes, &BtnGeneral::Click, this, &FrmCCyGG::cmdMes_Click);
    connect(CommandImprimir, &BtnGeneral::Click, this, &FrmCCyGG::CommandImprimir_Click);
    connect(CommandCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

QWidget *FrmCCyGG::construirPanel()
{
    frmBtn = new QWidget(this);
    frmBtn->setObjectName(QStringLiteral("frmBtn"));

    auto *leyenda = new QFrame(frmBtn);
    leyenda->setObjectName(QStringLiteral("Frame5"));
    auto *filas = new QGridLayout(leyenda);
    // The day's kinds in the colours the grid gives their rows.
    const struct {
        Resalte clase;
        const char *texto;
    } muestras[] = {{Resalte::Compra, "Compras y Gastos"},
                    {Resalte::Descuento, "Descuento en Ventas"},
                    {Resalte::Traslado, "Traslado de Efectivo"},
                    {Resalte::PagoProveedor, "Pago a Proveedores"},
                    {Resalte::PagoTercero, "Pago a Terceros"}};
    // The bound is the number of entries in muestras: a kind added there needs a higher bound to
    // get its row in the legend.
    for (int i = 0; i < 5; ++i) {
        auto *cuadro = new QFrame(leyenda);
        cuadro->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        cuadro->setFixedSize(22, 22);
        cuadro->setFrameShape(QFrame::Box);
        cuadro->setAutoFillBackground(true);
        QPalette p = cuadro->palette();
        p.setColor(QPalette::Window, FlexGridReport::ColorResalte(muestras[i].clase));
        cuadro->setPalette(p);
        auto *texto = new QLabel(QString::fromUtf8(muestras[i].texto), leyenda);
        texto->setObjectName(QStringLiteral("Label9_%1").arg(i));
        filas->addWidget(cuadro, i, 0);
        filas->addWidget(texto, i, 1);
    }

    MonthView = new QCalendarWidget(frmBtn);
    MonthView->setObjectName(QStringLiteral("MonthView"));
    MonthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView->setFixedSize(300, 190);

    auto *etiquetaFecha = new QLabel(QStringLiteral("Fecha:"), frmBtn);
    etiquetaFecha->setObjectName(QStringLiteral("Label_0"));
    etiquetaFecha->setFont(arialNegrita(8.25));
    LabelFecha = new QLabel(frmBtn);
    LabelFecha->setObjectName(QStringLiteral("LabelFecha"));
    LabelFecha->setFont(arialNegrita(10));
    cmdMesAnterior = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Mes Anterior"), frmBtn);
    cmdMesAnterior->setObjectName(QStringLiteral("cmdMesAnterior"));
    cmdMes = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Mes Actual"), frmBtn);
    cmdMes->setObjectName(QStringLiteral("cmdMes"));
    CommandImprimir = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir"), frmBtn);
    CommandImprimir->setObjectName(QStringLiteral("CommandImprimir"));
    CommandCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), frmBtn);
    CommandCerrar->setObjectName(QStringLiteral("CommandCerrar"));

    auto *fecha = new QHBoxLayout;
    fecha->addWidget(etiquetaFecha);
    fecha->addWidget(LabelFecha, 1);
    auto *botones = new QGridLayout;
    botones->addLayout(fecha, 0, 0, 1, 2);
    botones->addWidget(cmdMesAnterior, 1, 0);
    botones->addWidget(cmdMes, 1, 1);
    botones->addWidget(CommandImprimir, 2, 0);
    botones->addWidget(CommandCerrar, 2, 1);

    auto *panel = new QHBoxLayout(frmBtn);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(leyenda);
    panel->addStretch(1);
    panel->addWidget(MonthView);
    panel->addStretch(1);
    panel->addLayout(botones);
    return frmBtn;
}

void FrmCCyGG::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // An invalid m_fechaMostrada means that no day has been loaded yet, so the icon, the calendar
    // date and this load belong to the first showing.
    if (!m_fechaMostrada.isValid()) {
        setWindowIcon(QApplication::windowIcon());
        MonthView->setSelectedDate(cfg().FechaTrabajo);
        CargarEgresosHoy();
    }
}

// ActivationChange arrives when the window gains the front and also when it loses it;
// isActiveWindow lets only the gain through.
void FrmCCyGG::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Every time the screen comes to the front it shows the working day afresh.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_cargando) {
        CargarEgresosHoy();
    }
}

QString FrmCCyGG::fechaCalendario() const
{
    return textoFecha(MonthView->selectedDate());
}

void FrmCCyGG::CargarEgresosHoy()
{
    CargarEgresosDia(cfg().FechaTrabajo);
}

// Row 0 of the grid holds the headings, so the record at index 4 of the listing is row 5. The
// lines get height 0 instead of being left out, which lets a click on their header open them
// without another query.
void FrmCCyGG::ocultarLineas(const ListadoReporte &listado)
{
    for (int i = 0; i < listado.filas.size(); ++i) {
        if (listado.filas.at(i).resalte == Resalte::LineaCompra) {
            fgrComprasGastos->RowHeight(i + 1, 0);
        }
    }
}

// The listing goes into the grid even when carga.ok is false; the error message follows once the
// grid is visible again.
void FrmCCyGG::CargarEgresosDia(QDate fecha)
{
    if (!fecha.isValid()) {
        fecha = cfg().FechaTrabajo;
    }
    m_cargando = true;
    m_fechaMostrada = fecha;
    LabelFecha->setText(textoFecha(fecha));
    fgrComprasGastos->NombreArchivo =
        QStringLiteral("Consolidado Egresos Día ") + fechaCalendario();
    FlexGridReport &g = *fgrComprasGastos;
    g.setVisible(false);
    const ConsolidadoEgresos::Carga carga = ConsolidadoEgresos::Dia(fecha);
    g.CargarListado(carga.listado);
    // From here on the row click and the double click respond to this list; CargarEgresosMes sets
    // 0 and both then return at once.
    m_vista = 1;
    g.setVisible(true);
    g.FormatoTabla();
    // The table format sets the heights anew: the invoice lines go out of sight after it.
    ocultarLineas(carga.listado);
    mostrarDesdeArriba();
    m_cargando = false;
    if (!carga.ok) {
        ModuleMsg::MensajeError(carga.error, QStringLiteral("Compras y Gastos"));
    }
}

// Finds the inner table by its object name; if no child has that name, nothing is cleared or
// scrolled. Both loads call it after the format.
void FrmCCyGG::mostrarDesdeArriba()
{
    // The last row added is not one the operator chose.
    if (auto *vista = fgrComprasGastos->findChild<QTableView *>(QStringLiteral("TablaConsulta"))) {
        vista->clearSelection();
        vista->scrollToTop();
    }
}

// Takes the month of the day last loaded, which need not be the working month: after a click on a
// day in March it lists March.
void FrmCCyGG::cmdMes_Click()
{
    m_mesConsulta = m_fechaMostrada.month();
    m_anoConsulta = m_fechaMostrada.year();
    CargarEgresosMes();
}

// Steps back from the day last loaded and not from the month on screen, because a month load
// leaves m_fechaMostrada alone. Pressing it twice therefore lists the same month.
void FrmCCyGG::cmdMesAnterior_Click()
{
    // The month before January is December of the year before.
    const QDate anterior = QDate(m_fechaMostrada.year(), m_fechaMostrada.month(), 1).addMonths(-1);
    // With a day of January 2024 loaded, anterior is the first of December 2023, so the query gets
    // month 12 and year 2023.
    m_mesConsulta = anterior.month();
    m_anoConsulta = anterior.year();
    CargarEgresosMes();
}

// Needs m_mesConsulta and m_anoConsulta set beforehand, as both buttons do; they start at 0. No
// row is hidden afterwards, unlike in the day view.
void FrmCCyGG::CargarEgresosMes()
{
    m_cargando = true;
    FlexGridReport &g = *fgrComprasGastos;
    g.NombreArchivo =
        QStringLiteral("Consolidado de Egresos mes ") + QString::number(m_mesConsulta);
    g.setVisible(false);
    const ConsolidadoEgresos::Carga carga = ConsolidadoEgresos::Mes(m_mesConsulta, m_anoConsulta);
    g.CargarListado(carga.listado);
    m_vista = 0;
    g.setVisible(true);
    g.FormatoTabla();
    mostrarDesdeArriba();
    m_cargando = false;
    if (!carga.ok) {
        ModuleMsg::MensajeError(carga.error, QStringLiteral("Compras y Gastos"));
    }
}

// One click can do two things in turn: open or fold the invoice of the selected header, and print
// a voucher if the mouse is on an "Imprimir" cell. A row below 1 is the headings or no row.
void FrmCCyGG::fgrComprasGastos_SelectRow()
{
    FlexGridReport &g = *fgrComprasGastos;
    const int fila = g.row();
    if (m_vista != 1 || fila < 1) {
        return;
    }
    const QString detalle = g.TextMatrix(fila, QStringLiteral("Detalle"));
    if (detalle.startsWith(kEncabezado)) {
        // The header's own height serves as the height of its lines when they are open.
        const int alto = g.RowHeight(fila);
        // kEncabezado has 10 characters and one more is skipped as the separator, so "Factura N°
        // 4512" gives "4512".
        const QString numero = detalle.mid(kEncabezado.size() + 1);
        const QString proveedor = g.TextMatrix(fila, QStringLiteral("Producto"));
        for (int i = fila + 1; i < g.rows(); ++i) {
            const QString factura = g.TextMatrix(i, QStringLiteral("IdFactura"));
            if (factura.isEmpty()) {
                // A row without an invoice number ends the search, so the lines of an invoice must
                // come after their header with no such row in between.
                break;
            }
            // Supplier and number must both match, since two suppliers can issue the same invoice
            // number. The header has the supplier in Producto, its lines have it in Detalle.
            if (g.TextMatrix(i, QStringLiteral("Detalle")) == proveedor && factura == numero) {
                // A line as high as the header folds to 0 and any other height opens it. The load
                // leaves the lines at 0, so the first click opens them and the second folds them.
                g.RowHeight(i, g.RowHeight(i) == alto ? 0 : alto);
                g.PintarFila(i, FlexGridReport::ColorResalte(Resalte::Compra));
            }
        }
    }
    // The grid counts its own hidden column among those under the mouse.
    if (g.TextMatrix(fila, g.MouseCol() - 1) == QLatin1String("Imprimir")) {
        // A Control that is not a number gives no id, and then nothing is printed.
        const auto id = TextoNumerico::aNumero(g.TextMatrix(fila, QStringLiteral("Control")));
        if (id) {
            ImpresionCompras::RegistroCompra(qint32(*id), QString());
        }
    }
}

void FrmCCyGG::fgrComprasGastos_DblClk()
{
    FlexGridReport &g = *fgrComprasGastos;
    const int fila = g.row();
    if (m_vista != 1 || fila < 1) {
        return;
    }
    const QString control = g.TextMatrix(fila, QStringLiteral("Control"));
    const clsUsuario &usuario = UsuarioActual();
    // Deleting takes all of this: the loaded day is the working day, Control is numeric, and the
    // user has at least one of the two permissions. Otherwise the double click ends without a
    // message.
    const bool abierta = m_fechaMostrada == cfg().FechaTrabajo &&
                         TextoNumerico::esNumerico(control) &&
                         (usuario.FuncionActiva(QStringLiteral("Eliminar Compras y Gastos")) ||
                          usuario.FuncionActiva(QStringLiteral("Eliminar Egresos")));
    if (!abierta) {
        return;
    }
    // The row's kind, read back from its highlight, and its Superv text decide together. A refusal
    // here is told to the operator, unlike the checks above.
    if (ConsolidadoEgresos::SePuedeEliminar(g.ResalteFila(fila),
                                            g.TextMatrix(fila, QStringLiteral("Superv")))) {
        if (ModuleMsg::Pregunta(QStringLiteral("Esta seguro que desea eliminar este registro"),
                                QStringLiteral("Eliminacion de Registro"))) {
            if (DAO_ComanCyG().EliminarConcepto(qint32(control.toLongLong()))) {
                ModuleMsg::MensajeSimple(QStringLiteral("Borrado Transaccion de Caja"),
                                         QStringLiteral("Registro Eliminado"));
            }
        }
    } else {
        ModuleMsg::MensajeError(QStringLiteral("No es posible eliminar este registro"),
                                cfg().cfgNombreEstablecimiento);
    }
    // Runs after a deletion, a refusal or a "no" alike, so the rows are read again and any opened
    // invoice is folded.
    CargarEgresosDia(m_fechaMostrada);
}

// Sends the first three columns of each row under the headings. Rows are taken by index, whatever
// their height, so folded invoice lines are printed too, and either view can be printed because
// m_vista is not checked.
void FrmCCyGG::CommandImprimir_Click()
{
    const FlexGridReport &g = *fgrComprasGastos;
    QList<QStringList> filas;
    for (int i = 1; i < g.rows(); ++i) {
        filas.append({g.TextMatrix(i, 0), g.TextMatrix(i, 1), g.TextMatrix(i, 2)});
    }
    QString error;
    if (!ConsolidadoEgresos::ImprimirLista(filas, fechaCalendario(), &error)) {
        ModuleMsg::MensajeError(error, QStringLiteral("Relacion de Egresos"));
    }
}
