/*
 * Lets the operator pick sales, purchases or expenses for a period and shows the product crosstab
 * in a single grid shared by the views. The month buttons go through consultarVentas or
 * consultarCompras, which drop clicks during a running query and title the grid's export, and then
 * ConsultarMovimiento, which turns the boxes into a month and year, picks the DAO_Rvent query and
 * loads the result. The hour view has its own handler with similar steps. ListadoCruce::Movimiento
 * makes the listing from the Recordset, and m_textoExportacion keeps the text
 * ExportarUnidadesExcel puts in its file name and title.
 */
#include "DialogUnidadesVendidas.h"

#include "ConsultaEnCurso.h"
#include "EstiloEstadistica.h"

#include "statistics/AnoConsulta.h"
#include "statistics/ListadoCruce.h"

#include "screens/payment/EstiloCaja.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextValidador.h"
#include "controls/UtilidadesPantalla.h"

#include "excel/modExcel.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using EstiloEstadistica::etiqueta;
using EstiloEstadistica::kToque;

namespace {

const QString kTodos = QStringLiteral("Todos");

} // namespace

DialogUnidadesVendidas::DialogUnidadesVendidas(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("DialogUnidadesVendidas"),
                                QStringLiteral("Unidades Vendidas"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    construir();
    setWindowState(Qt::WindowMaximized);
    resize(1024, 768);
    // The first list takes its widths as parts of the grid: the grid has its width only once
    // the layouts have placed it.
    layout()->activate();
    // The outer layout goes first: it sizes m_controles, and the inner one then shares that size
    // out among the grid and the bands.
    m_controles->layout()->activate();
    CargarValoresIniciales();
}

void DialogUnidadesVendidas::construir()
{
    m_controles = new QWidget(this);
    auto *marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(m_controles);

    TablaResultado = new FlexGridReport(m_controles);
    TablaResultado->setObjectName(QStringLiteral("TablaResultado"));
    TablaResultado->Filtro(false);
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), m_controles);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::close);

    auto *banda = new QHBoxLayout;
    // Both builders parent their group to m_controles, so it has to exist before they run. The
    // sales group takes the spare width of the band.
    banda->addWidget(construirCompras());
    banda->addWidget(construirVentas(), 1);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(ButtonSalir);
    auto *todo = new QVBoxLayout(m_controles);
    todo->setContentsMargins(8, 6, 8, 8);
    todo->addLayout(banda);
    todo->addWidget(TablaResultado, 1);
    todo->addLayout(pie);
}

QGroupBox *DialogUnidadesVendidas::construirVentas()
{
    Mes = new QGroupBox(QStringLiteral("VENTAS"), m_controles);
    Mes->setObjectName(QStringLiteral("Mes"));
    cboNegocios = new QComboBox(Mes);
    cboNegocios->setObjectName(QStringLiteral("cboNegocios"));
    cboNegocios->setEditable(true);
    // Text typed and confirmed with Enter must not become an entry, or negocio() would find it in
    // the list and pass it on as an area.
    cboNegocios->setInsertPolicy(QComboBox::NoInsert);
    cboNegocios->setMinimumHeight(kToque);
    cboNegocios->setMinimumWidth(140);
    cboMesVentas = EstiloEstadistica::meses(QStringLiteral("cboMesVentas"), Mes, true, true);
    txtAnoVentas =
        EstiloEstadistica::ano(QStringLiteral("txtAnoVentas"), Mes, cfg().FechaTrabajo.year());
    dtprDia = EstiloEstadistica::fecha(QStringLiteral("dtprDia"), Mes, cfg().FechaTrabajo);
    ButtonConsultarVentas =
        new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Ver Cantidades"), Mes);
    ButtonConsultarVentas->setObjectName(QStringLiteral("ButtonConsultarVentas"));
    btnVerValores = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Ver Valores"), Mes);
    btnVerValores->setObjectName(QStringLiteral("btnVerValores"));
    ButtonTransparentVentasDia =
        new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Ventas Dia"), Mes);
    ButtonTransparentVentasDia->setObjectName(QStringLiteral("ButtonTransparentVentasDia"));
    connect(ButtonConsultarVentas, &BtnGeneral::Click, this, [this] { consultarVentas(false); });
    connect(btnVerValores, &BtnGeneral::Click, this, [this] { consultarVentas(true); });
    connect(ButtonTransparentVentasDia, &BtnGeneral::Click, this,
            &DialogUnidadesVendidas::ButtonTransparentVentasDia_Click);

    auto *g = new QGridLayout(Mes);
    g->addWidget(
        etiqueta(QStringLiteral("lblNegocio"), QStringLiteral("Seleccione el Negocio "), Mes), 0,
        0);
    g->addWidget(cboNegocios, 1, 0);
    g->addWidget(etiqueta(QStringLiteral("lblMesVentas"), QStringLiteral("Mes"), Mes), 0, 1);
    g->addWidget(cboMesVentas, 1, 1);
    g->addWidget(etiqueta(QStringLiteral("lblAnoVentas"), QStringLiteral("Ano"), Mes), 0, 2);
    g->addWidget(txtAnoVentas, 1, 2);
    g->addWidget(etiqueta(QStringLiteral("lblDia"), QStringLiteral("Dia"), Mes), 0, 3);
    g->addWidget(dtprDia, 1, 3);
    auto *botones = new QHBoxLayout;
    botones->addWidget(ButtonConsultarVentas);
    botones->addWidget(btnVerValores);
    botones->addStretch(1);
    botones->addWidget(ButtonTransparentVentasDia);
    g->addLayout(botones, 2, 0, 1, 4);
    return Mes;
}

QGroupBox *DialogUnidadesVendidas::construirCompras()
{
    FrameCompras = new QGroupBox(QStringLiteral("COMPRAS Y GASTOS"), m_controles);
    FrameCompras->setObjectName(QStringLiteral("FrameCompras"));
    cboFiltroInsumo = new QComboBox(FrameCompras);
    cboFiltroInsumo->setObjectName(QStringLiteral("cboFiltroInsumo"));
    // These texts are also the view names ConsultarMovimiento compares against, since
    // consultarCompras passes the current text on. A caption changed here but not there would make
    // that query return without loading anything.
    cboFiltroInsumo->addItems(
        {QStringLiteral("Compras"), QStringLiteral("Gastos"), QStringLiteral("Compras y Gastos")});
    cboFiltroInsumo->setPlaceholderText(QStringLiteral("Seleccione Uno"));
    // Nothing is chosen at the start, so the placeholder shows and consultarCompras does nothing
    // until a filter is picked.
    cboFiltroInsumo->setCurrentIndex(-1);
    cboFiltroInsumo->setMinimumHeight(kToque);
    cboFiltroInsumo->setMinimumWidth(140);
    cmbMesCompras =
        EstiloEstadistica::meses(QStringLiteral("cmbMesCompras"), FrameCompras, true, true);
    txtAnoCompras = EstiloEstadistica::ano(QStringLiteral("txtAnoCompras"), FrameCompras,
                                           cfg().FechaTrabajo.year());
    cmdCyGCantidades =
        new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Ver Cantidades"), FrameCompras);
    cmdCyGCantidades->setObjectName(QStringLiteral("cmdCyGCantidades"));
    cmdCyGValores =
        new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Ver Valores"), FrameCompras);
    cmdCyGValores->setObjectName(QStringLiteral("cmdCyGValores"));
    connect(cmdCyGCantidades, &BtnGeneral::Click, this, [this] { consultarCompras(false); });
    connect(cmdCyGValores, &BtnGeneral::Click, this, [this] { consultarCompras(true); });

    auto *g = new QGridLayout(FrameCompras);
    g->addWidget(
        etiqueta(QStringLiteral("lblFiltro"), QStringLiteral("Seleccione el Filtro"), FrameCompras),
        0, 0);
    g->addWidget(cboFiltroInsumo, 1, 0);
    g->addWidget(etiqueta(QStringLiteral("lblMesCompras"), QStringLiteral("Mes"), FrameCompras), 0,
                 1);
    g->addWidget(cmbMesCompras, 1, 1);
    g->addWidget(etiqueta(QStringLiteral("lblAnoCompras"), QStringLiteral("Ano"), FrameCompras), 0,
                 2);
    g->addWidget(txtAnoCompras, 1, 2);
    auto *botones = new QHBoxLayout;
    botones->addWidget(cmdCyGCantidades);
    botones->addWidget(cmdCyGValores);
    botones->addStretch(1);
    g->addLayout(botones, 2, 0, 1, 3);
    return FrameCompras;
}

void DialogUnidadesVendidas::CargarValoresIniciales()
{
    const QDate trabajo = cfg().FechaTrabajo;
    // The first list is the working month for all areas, which the empty text stands for. It is
    // read here directly and not through ConsultarMovimiento, so a failed or empty read brings no
    // message and leaves the grid without a listing.
    Recordset rs = m_resumen.UnidadesVendidasProductoMes(qint16(trabajo.month()),
                                                         qint16(trabajo.year()), QString());
    if (rs.ok() && !rs.eof()) {
        TablaResultado->CargarListado(ListadoCruce::Movimiento(rs, false));
        TablaResultado->FixedCols(2);
        TablaResultado->Col(0);
    }
    m_textoExportacion = cboMesVentas->currentText();
    Utilidades::LlenarComboNegocios(cboNegocios);
    // The choice is cleared before the text is written, because setting the index also rewrites
    // the text of an editable box.
    cboNegocios->setCurrentIndex(-1);
    cboNegocios->setEditText(kTodos);
}

QString DialogUnidadesVendidas::negocio() const
{
    // Goes by the text, not by the current index: an area picked and then typed over with
    // something unlisted counts as no area, and the query gets an empty string.
    return EstiloEstadistica::indiceElegido(cboNegocios) >= 0 ? cboNegocios->currentText()
                                                              : QString();
}

void DialogUnidadesVendidas::consultarVentas(bool valores)
{
    if (ConsultaEnCurso::enCurso(m_controles)) {
        return;
    }
    TablaResultado->NombreArchivo = QStringLiteral("Ventas registradas mes ") +
                                    cboMesVentas->currentText() + QStringLiteral(" de ") +
                                    txtAnoVentas->Text() + u' ' + cboNegocios->currentText();
    // For sales the choice of values travels in the view name and the flag stays false;
    // ConsultarMovimiento joins the two again when it sets montos.
    ConsultarMovimiento(valores ? QStringLiteral("VentasValor") : QStringLiteral("Ventas"), false);
}

void DialogUnidadesVendidas::consultarCompras(bool valores)
{
    if (ConsultaEnCurso::enCurso(m_controles) || cboFiltroInsumo->currentIndex() < 0) {
        return;
    }
    TablaResultado->NombreArchivo = QStringLiteral("Compras registradas ") +
                                    cboFiltroInsumo->currentText() + QStringLiteral(" mes ") +
                                    cmbMesCompras->currentText() + QStringLiteral(" de ") +
                                    txtAnoCompras->Text();
    ConsultarMovimiento(cboFiltroInsumo->currentText(), valores);
}

// Takes five view names: Ventas, VentasValor, Compras, Gastos and Compras y Gastos. The callers
// have to check enCurso beforehand, as no check is made here. Each early return leaves the listing
// in the grid as it was.
void DialogUnidadesVendidas::ConsultarMovimiento(const QString &vista, bool valores)
{
    const bool ventas = vista == QLatin1String("Ventas") || vista == QLatin1String("VentasValor");
    Recordset rs;
    if (ventas) {
        // Sales need an entry of the month list; unlisted text gives -1 and sends the operator
        // back to the box. Entry 2 asks for month 3, entry 12 for month 0.
        const int indice = EstiloEstadistica::indiceElegido(cboMesVentas);
        if (indice < 0) {
            ModuleMsg::MensajeError(QStringLiteral("Debe seleccionar un mes para la consulta"),
                                    QStringLiteral("Error en los datos"));
            cboMesVentas->setFocus();
            return;
        }
        const std::optional<int> ano = AnoConsulta::leer(txtAnoVentas->Text());
        if (!ano) {
            return;
        }
        // "Todos", after the twelve months, is the whole year, month by month.
        const qint16 mes = indice == 12 ? 0 : qint16(indice + 1);
        // The object ends with this branch, so it covers the queries and not the messages or the
        // loading of the grid further down.
        ConsultaEnCurso lectura(m_controles);
        rs = vista == QLatin1String("Ventas")
                 ? m_resumen.UnidadesVendidasProductoMes(mes, qint16(*ano), negocio())
                 : m_resumen.ValorVendidasProductoMes(mes, qint16(*ano), negocio());
        m_textoExportacion = cboMesVentas->currentText();
    } else {
        const std::optional<int> ano = AnoConsulta::leer(txtAnoCompras->Text());
        if (!ano) {
            return;
        }
        // "Todos", a typed month and no month at all are the whole year.
        const int indice = EstiloEstadistica::indiceElegido(cmbMesCompras);
        // Index 0 gives month 1 and index 11 month 12, while -1 and 12 both give 0.
        const qint16 mes = indice < 0 || indice == 12 ? 0 : qint16(indice + 1);
        // The purchase and expense queries take the year before the month, the sales queries the
        // month before the year. Both are qint16, so the compiler would accept them swapped.
        const qint16 a = qint16(*ano);
        ConsultaEnCurso lectura(m_controles);
        if (vista == QLatin1String("Compras")) {
            rs = valores ? m_resumen.getValorComprasMes(a, mes, 0)
                         : m_resumen.getUnidadesCompradasMes(a, mes, 0);
        } else if (vista == QLatin1String("Gastos")) {
            rs = valores ? m_resumen.getValorGastosMes(a, mes, 0)
                         : m_resumen.getUnidadesGastosMes(a, mes, 0);
        } else if (vista == QLatin1String("Compras y Gastos")) {
            rs = valores ? m_resumen.getValorCompraGastosMes(a, mes, 0)
                         : m_resumen.getUnidadesComprasGastosMes(a, mes, 0);
        } else {
            return;
        }
        m_textoExportacion = cmbMesCompras->currentText();
    }
    if (!rs.ok()) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo leer el movimiento: ") + rs.errorText(),
                                QStringLiteral("Error en los datos"));
        return;
    }
    // True when amounts are listed, whichever way the caller asked: by the flag for purchases and
    // expenses, by the view name for sales.
    const bool montos = valores || vista == QLatin1String("VentasValor");
    TablaResultado->CargarListado(ListadoCruce::Movimiento(rs, montos));
    // One grid serves both kinds of list, so the number of fixed columns is set with each load: 2
    // for sales, 0 for purchases and expenses.
    TablaResultado->FixedCols(ventas ? 2 : 0);
}

void DialogUnidadesVendidas::ButtonTransparentVentasDia_Click()
{
    if (ConsultaEnCurso::enCurso(m_controles)) {
        return;
    }
    QString dia = dtprDia->date().toString(QStringLiteral("dd/MM/yyyy"));
    // The title takes this copy, made before the query receives dia, so it shows the picked day
    // whatever the query does with its argument.
    const QString mostrado = dia;
    ConsultaEnCurso lectura(m_controles);
    Recordset rs = m_resumen.UnidadesVendidasProductoDia(dia, negocio());
    TablaResultado->NombreArchivo = QStringLiteral("Ventas registradas día ") + mostrado;
    if (!rs.ok()) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo leer el movimiento: ") + rs.errorText(),
                                QStringLiteral("Error en los datos"));
        return;
    }
    TablaResultado->CargarListado(ListadoCruce::Movimiento(rs, false));
    TablaResultado->FixedCols(0);
    // Dashes, because this goes into a file name, where a slash would separate folders: 5 March
    // 2024 gives 5-3-2024. It is set after the load, so a failed read keeps the text of the
    // earlier view.
    m_textoExportacion = dtprDia->date().toString(QStringLiteral("d-M-yyyy"));
}

bool DialogUnidadesVendidas::ExportarUnidadesExcel()
{
    QString error;
    QString ruta = Utilidades::ArchivoInforme(
        QStringLiteral("unidades Vendidas ") + m_textoExportacion, QStringLiteral("xlsx"), &error);
    if (ruta.isEmpty()) {
        ModuleMsg::MensajeError(error);
        return false;
    }
    QString titulo = QStringLiteral("Unidades Vendidas ") + m_textoExportacion;
    // A workbook that could not be written has been explained to the operator already.
    if (!modExcel::ExportarTablaExcel(ruta, TablaResultado->grillaVisible(), titulo, nullptr)) {
        QFile::remove(ruta); // the empty file that held the name
        return false;
    }
    Utilidades::AbrirArchivo(ruta);
    return true;
}
