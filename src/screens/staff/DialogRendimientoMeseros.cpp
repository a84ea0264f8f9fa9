/*
 * Runs the reports of five tabs and shows them all in one grid. A button calls its handler, which
 * reads the tab's fields, gets a Recordset from ConsultasVentas for the open working day or from
 * Dao_ConGen for history, has RendimientoMeseros turn it into a listing and loads that into
 * TablaResultado. cfg().FechaTrabajo fills the date fields at first and is read again by the
 * handlers that compare dates with it. The monthly sales use Dao_ConGen alone. The widgets must
 * exist before a handler runs, so construir comes first.
 */
#include "DialogRendimientoMeseros.h"

#include "EstiloRendimiento.h"

#include "staff/RendimientoMeseros.h"

#include "closing/Dao_ConGen.h"
#include "orders/ConsultasVentas.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/TextValidador.h"
#include "controls/UtilidadesPantalla.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

using EstiloRendimiento::etiqueta;
using EstiloRendimiento::kToque;

namespace {

// Gives the day as yyyy-MM-dd, the form handed to the Dao_ConGen queries: 5 March 2024 becomes
// 2024-03-05.
QString textoFecha(const QDateEdit *d)
{
    return d->date().toString(Qt::ISODate);
}

BtnGeneral *consulta(const QString &nombre, const QString &caption, QWidget *padre)
{
    auto *b = new BtnGeneral(BtnGeneral::Consulta, caption, padre);
    b->setObjectName(nombre);
    return b;
}

// A tab's fields in one row: caption and control pairs, then the buttons.
QWidget *fila(const QList<QPair<QString, QWidget *>> &campos, const QList<QWidget *> &botones,
              QWidget *tab)
{
    // A widget holds one layout, so this is called once per tab. The stretch at the end keeps the
    // fields packed to the left, and tab is returned so that the tab methods can end with this
    // call.
    auto *l = new QHBoxLayout(tab);
    for (const auto &[texto, control] : campos) {
        l->addWidget(etiqueta(texto, tab));
        l->addWidget(control);
    }
    for (QWidget *b : botones) {
        l->addWidget(b);
    }
    l->addStretch(1);
    return tab;
}

} // namespace

DialogRendimientoMeseros::DialogRendimientoMeseros(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("DialogRendimientoMeseros"));
    setWindowTitle(QStringLiteral("Rendimiento Meseros"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowIcon(QApplication::windowIcon());
    setAutoFillBackground(true);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    construir();
    SSTab->setCurrentIndex(0);
    // Loads the first report at once, as if the button had been touched. It needs the month, year
    // and grid made by construir; a year that isn't accepted would bring up its message from
    // within the constructor.
    ButtonConsultarVentas_Click();
    resize(1000, 700);
}

void DialogRendimientoMeseros::construir()
{
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // Each tab method returns a page without a parent; addTab takes it over, so the tab widget
    // deletes it.
    SSTab->addTab(tabVentas(), QStringLiteral("Ventas de producto por empleado"));
    SSTab->addTab(tabProductos(), QStringLiteral("Venta de producto por mesero"));
    SSTab->addTab(tabPropinas(), QStringLiteral("Propinas por empleado"));
    SSTab->addTab(tabCajero(), QStringLiteral("Venta por Cajero"));
    SSTab->addTab(tabArea(), QStringLiteral("Venta por Sector"));
    // Caps the tabs at 150 pixels so that the grid, the one item with a stretch factor, gets the
    // remaining height.
    SSTab->setMaximumHeight(150);

    LabelTitulo = new QLabel(QStringLiteral("Nombre de la Consulta"), this);
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPointSizeF(9.75);
    titulo.setBold(true);
    LabelTitulo->setFont(titulo);
    TablaResultado = new FlexGridReport(this);
    TablaResultado->setObjectName(QStringLiteral("TablaResultado"));
    TablaResultado->Filtro(false);
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);

    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(ButtonCerrar);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addWidget(SSTab);
    l->addWidget(LabelTitulo);
    l->addWidget(TablaResultado, 1);
    l->addLayout(pie);
}

QWidget *DialogRendimientoMeseros::tabVentas()
{
    auto *tab = new QWidget;
    ComboMes = new QComboBox(tab);
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    ComboMes->setPlaceholderText(QStringLiteral("Meses"));
    ComboMes->setMinimumHeight(kToque);
    ComboMes->setMinimumWidth(160);
    Utilidades::LlenarComboMeses(ComboMes, cfg().FechaTrabajo);
    TextAno = new TextValidador(tab);
    TextAno->setObjectName(QStringLiteral("TextAno"));
    TextAno->tipo(3);
    TextAno->Text(QString::number(cfg().FechaTrabajo.year()));
    TextAno->setMinimumHeight(kToque);
    TextAno->setMinimumWidth(100);
    ButtonConsultarVentas =
        consulta(QStringLiteral("ButtonConsultarVentas"), QStringLiteral("Ventas"), tab);
    connect(ButtonConsultarVentas, &BtnGeneral::Click, this,
            &DialogRendimientoMeseros::ButtonConsultarVentas_Click);
    return fila({{QStringLiteral("Mes"), ComboMes}, {QStringLiteral("Año"), TextAno}},
                {ButtonConsultarVentas}, tab);
}

QWidget *DialogRendimientoMeseros::tabProductos()
{
    auto *tab = new QWidget;
    dtpFechaInicial =
        EstiloRendimiento::fecha(QStringLiteral("dtpFechaInicial"), tab, cfg().FechaTrabajo);
    dtpFechaFinal =
        EstiloRendimiento::fecha(QStringLiteral("dtpFechaFinal"), tab, cfg().FechaTrabajo);
    ComboNegocios = new QComboBox(tab);
    ComboNegocios->setObjectName(QStringLiteral("ComboNegocios"));
    ComboNegocios->setMinimumHeight(kToque);
    ComboNegocios->setMinimumWidth(160);
    Utilidades::LlenarComboNegocios(ComboNegocios);
    // Drops whatever the filling selected, so the tab opens with no business chosen and the
    // handler sends an empty name until one is picked.
    ComboNegocios->setCurrentIndex(-1);
    btnConsultaVentaEmpleados =
        consulta(QStringLiteral("btnConsultaVentaEmpleados"), QStringLiteral("Consultar"), tab);
    connect(btnConsultaVentaEmpleados, &BtnGeneral::Click, this,
            &DialogRendimientoMeseros::btnConsultaVentaEmpleados_Click);
    return fila({{QStringLiteral("Fecha Inicial"), dtpFechaInicial},
                 {QStringLiteral("Fecha Final"), dtpFechaFinal},
                 {QStringLiteral("Negocio"), ComboNegocios}},
                {btnConsultaVentaEmpleados}, tab);
}

QWidget *DialogRendimientoMeseros::tabPropinas()
{
    auto *tab = new QWidget;
    // These two dates serve cmdPropinas alone; cmdPropinaHoy uses no date field.
    dtpFinicialPropina =
        EstiloRendimiento::fecha(QStringLiteral("dtpFinicialPropina"), tab, cfg().FechaTrabajo);
    dtpFFinalPropina =
        EstiloRendimiento::fecha(QStringLiteral("dtpFFinalPropina"), tab, cfg().FechaTrabajo);
    cmdPropinas = consulta(QStringLiteral("cmdPropinas"), QStringLiteral("Propina"), tab);
    cmdPropinaHoy = consulta(QStringLiteral("cmdPropinaHoy"), QStringLiteral("Propina Hoy"), tab);
    connect(cmdPropinas, &BtnGeneral::Click, this, &DialogRendimientoMeseros::cmdPropinas_Click);
    connect(cmdPropinaHoy, &BtnGeneral::Click, this,
            &DialogRendimientoMeseros::cmdPropinaHoy_Click);
    return fila({{QStringLiteral("Fecha Inicial"), dtpFinicialPropina},
                 {QStringLiteral("Fecha Final"), dtpFFinalPropina}},
                {cmdPropinas, cmdPropinaHoy}, tab);
}

QWidget *DialogRendimientoMeseros::tabCajero()
{
    auto *tab = new QWidget;
    dtpFechaVentaCajero =
        EstiloRendimiento::fecha(QStringLiteral("dtpFechaVentaCajero"), tab, cfg().FechaTrabajo);
    cmdVentaCajero =
        consulta(QStringLiteral("cmdVentaCajero"), QStringLiteral("Venta por Cajero"), tab);
    connect(cmdVentaCajero, &BtnGeneral::Click, this,
            &DialogRendimientoMeseros::cmdVentaCajero_Click);
    return fila({{QStringLiteral("Fecha"), dtpFechaVentaCajero}}, {cmdVentaCajero}, tab);
}

QWidget *DialogRendimientoMeseros::tabArea()
{
    auto *tab = new QWidget;
    dtpFechaVentaArea =
        EstiloRendimiento::fecha(QStringLiteral("dtpFechaVentaArea"), tab, cfg().FechaTrabajo);
    cmdVentaArea = consulta(QStringLiteral("cmdVentaArea"), QStringLiteral("Venta por Area"), tab);
    connect(cmdVentaArea, &BtnGeneral::Click, this, &DialogRendimientoMeseros::cmdVentaArea_Click);
    return fila({{QStringLiteral("Fecha"), dtpFechaVentaArea}}, {cmdVentaArea}, tab);
}

void DialogRendimientoMeseros::fijarColumnas()
{
    // Counts the columns of the list just loaded, so it must be called after CargarListado. With
    // two columns, fixing both would leave none to scroll, so the grid is left as it is.
    if (TablaResultado->Cols() >= 3) {
        TablaResultado->FixedCols(2);
    }
}

void DialogRendimientoMeseros::ButtonConsultarVentas_Click()
{
    // ano() may give no value for the text typed. The message is then shown and the method ends
    // before the query, so grid and title keep the previous report.
    const std::optional<int> ano = RendimientoMeseros::ano(TextAno->Text());
    if (!ano) {
        ModuleMsg::MensajeError(RendimientoMeseros::kAnoInvalido);
        return;
    }
    // The combo counts from 0 and the query's month from 1, so index 2 is sent as 3; this holds
    // only while the months stand in calendar order. Both numbers are narrowed to 16 bits, enough
    // for years up to 32767.
    const int mes = ComboMes->currentIndex() + 1;
    Recordset rs = Dao_ConGen().VentasMeseroMes(qint16(mes), qint16(*ano));
    TablaResultado->CargarListado(RendimientoMeseros::ventasMes(rs));
    fijarColumnas();
    LabelTitulo->setText(
        QStringLiteral("Ventas Empleado por dia %1 de %2").arg(mes).arg(TextAno->Text()));
}

void DialogRendimientoMeseros::btnConsultaVentaEmpleados_Click()
{
    const QString negocio =
        ComboNegocios->currentIndex() >= 0 ? ComboNegocios->currentText() : QString();
    const QDate trabajo = cfg().FechaTrabajo;
    // Used twice: it picks the source here and, inverted, tells productosMeseros below that the
    // rows come from history. The two uses have to agree, so keep them on this one value.
    const bool dia =
        RendimientoMeseros::esDiaAbierto(dtpFechaInicial->date(), dtpFechaFinal->date(), trabajo);
    Recordset rs;
    if (dia) {
        rs = ConsultasVentas().ProductosMeseros(negocio);
    } else {
        const QString aviso = RendimientoMeseros::avisoDiaAbierto(dtpFechaInicial->date(),
                                                                  dtpFechaFinal->date(), trabajo);
        // The notice doesn't stop the consultation: after it, history is still read for the same
        // dates.
        if (!aviso.isEmpty()) {
            ModuleMsg::MensajeInformacion(aviso);
        }
        QString desde = textoFecha(dtpFechaInicial);
        QString hasta = textoFecha(dtpFechaFinal);
        rs = Dao_ConGen().ventasProductoMesero(desde, hasta, negocio);
    }
    TablaResultado->CargarListado(RendimientoMeseros::productosMeseros(rs, !dia));
    fijarColumnas();
    LabelTitulo->setText(QStringLiteral("Ventas Producto/Empleado ") +
                         dtpFechaInicial->date().toString(QStringLiteral("dd/MM/yyyy")));
}

void DialogRendimientoMeseros::cmdPropinas_Click()
{
    // This handler reads Dao_ConGen whatever the dates; the open day's tips come from
    // cmdPropinaHoy_Click. The range is judged against the working date, and a notice that isn't
    // empty is shown before the query goes ahead.
    const QString aviso = RendimientoMeseros::avisoDiaAbierto(
        dtpFinicialPropina->date(), dtpFFinalPropina->date(), cfg().FechaTrabajo);
    if (!aviso.isEmpty()) {
        ModuleMsg::MensajeInformacion(aviso);
    }
    Recordset rs = Dao_ConGen().PropinasPorMesero(textoFecha(dtpFinicialPropina),
                                                  textoFecha(dtpFFinalPropina));
    TablaResultado->CargarListado(RendimientoMeseros::propinas(rs));
}

void DialogRendimientoMeseros::cmdPropinaHoy_Click()
{
    // Takes the open day's tips. Its Recordset goes through the same propinas() as the history
    // one, so both queries have to supply what that function reads.
    Recordset rs = ConsultasVentas().getPropinasPorMesero();
    TablaResultado->CargarListado(RendimientoMeseros::propinas(rs));
}

void DialogRendimientoMeseros::cmdVentaCajero_Click()
{
    const QDate fecha = dtpFechaVentaCajero->date();
    // An exact match with the working date reads the open day; any other date, earlier or later,
    // goes to history as ISO text. With a working date of 5 March 2024, 4 March is looked up as
    // 2024-03-04. Both sources feed the same ventaCajero(), so their rows must suit it alike.
    Recordset rs = fecha == cfg().FechaTrabajo
                       ? ConsultasVentas().getVentaCajeroRs()
                       : Dao_ConGen().getVentaCajeroRs(textoFecha(dtpFechaVentaCajero));
    TablaResultado->CargarListado(RendimientoMeseros::ventaCajero(rs));
    TablaResultado->NombreArchivo =
        QStringLiteral("Venta por cajero día ") + fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

void DialogRendimientoMeseros::cmdVentaArea_Click()
{
    const QDate fecha = dtpFechaVentaArea->date();
    // Same choice as in cmdVentaCajero_Click, by this tab's own date; a change to the open-day
    // rule has to be made in both.
    Recordset rs = fecha == cfg().FechaTrabajo
                       ? ConsultasVentas().getVentaAreaRs()
                       : Dao_ConGen().getVentaAreaRs(textoFecha(dtpFechaVentaArea));
    TablaResultado->CargarListado(RendimientoMeseros::ventaArea(rs));
    TablaResultado->NombreArchivo =
        QStringLiteral("Venta por area día ") + fecha.toString(QStringLiteral("dd/MM/yyyy"));
}
