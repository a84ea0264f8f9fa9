/*
 * Shows product costs for a date range in two grids, one per tab, both read by one press of
 * Consultar. The constructor builds the controls and then sizes the window; after that,
 * btnConsultar_Click turns the pickers into dd/MM/yyyy text, asks m_resumen for two recordsets and
 * hands them to cargar, which checks and lists them. The controls sit under the single widget
 * m_controles, which ConsultaEnCurso holds disabled during a read.
 */
#include "DialogCostosyUtilidades.h"

#include "ConsultaEnCurso.h"
#include "EstiloEstadistica.h"

#include "statistics/ListadoCostos.h"

#include "screens/payment/EstiloCaja.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using EstiloEstadistica::etiqueta;

namespace {

QString corta(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

FlexGridReport *grillaCostos(const QString &nombre, QWidget *padre)
{
    auto *g = new FlexGridReport(padre);
    g->setObjectName(nombre);
    g->Filtro(true);
    return g;
}

} // namespace

DialogCostosyUtilidades::DialogCostosyUtilidades(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("DialogCostosyUtilidades"),
                                QStringLiteral("Costos y Utilidades"), true);
    // Changing a window flag hides a widget that is already visible, so this belongs before the
    // dialog is first shown.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    construir();
    // Nine tenths of the screen, centred.
    const QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (pantalla) {
        const QRect libre = pantalla->availableGeometry();
        // On a 1920x1080 area starting at 0,0 this gives 1728x972, and the move below puts the
        // corner at 95,53 (centre 959,539 less 864,486).
        const QSize tamano(libre.width() * 9 / 10, libre.height() * 9 / 10);
        resize(tamano);
        move(libre.center() - QPoint(tamano.width() / 2, tamano.height() / 2));
    }
}

void DialogCostosyUtilidades::construir()
{
    // Qt disables children along with their parent, so a control added later must be a descendant
    // of m_controles to be held during a read; ButtonSalir is held too.
    m_controles = new QWidget(this);
    auto *marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(m_controles);

    const QDate trabajo = cfg().FechaTrabajo;
    // The range opens as the whole month of the working date: 15/02/2024 gives 01/02/2024 to
    // 29/02/2024, the end being the day before the next month's first, whatever the month's
    // length.
    const QDate primero(trabajo.year(), trabajo.month(), 1);
    lblCaption_0 =
        etiqueta(QStringLiteral("lblCaption_0"), QStringLiteral("Fecha Inicial"), m_controles);
    dtpFechaInicialEstimado =
        EstiloEstadistica::fecha(QStringLiteral("dtpFechaInicialEstimado"), m_controles, primero);
    lblCaption_1 =
        etiqueta(QStringLiteral("lblCaption_1"), QStringLiteral("Fecha Final"), m_controles);
    dtpFechaFinalEstimado = EstiloEstadistica::fecha(QStringLiteral("dtpFechaFinalEstimado"),
                                                     m_controles, primero.addMonths(1).addDays(-1));
    btnConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), m_controles);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    connect(btnConsultar, &BtnGeneral::Click, this, &DialogCostosyUtilidades::btnConsultar_Click);

    sstSeleccion = new QTabWidget(m_controles);
    sstSeleccion->setObjectName(QStringLiteral("sstSeleccion"));
    fgrTablaCostoEstimado = grillaCostos(QStringLiteral("fgrTablaCostoEstimado"), sstSeleccion);
    fgrTablaCostoCalculado = grillaCostos(QStringLiteral("fgrTablaCostoCalculado"), sstSeleccion);
    sstSeleccion->addTab(fgrTablaCostoEstimado, QStringLiteral("Costo Estimado"));
    sstSeleccion->addTab(fgrTablaCostoCalculado, QStringLiteral("Costo Calculado"));
    sstSeleccion->setCurrentIndex(1);
    // The estimated table's workbook is titled by the pickers as they stand when it is written.
    connect(fgrTablaCostoEstimado, &FlexGridReport::BeforeExport, this, [this](QString &nombre) {
        nombre = QStringLiteral("Costo estimado de ") + inicio() + QStringLiteral(" a ") + fin();
    });

    Label2 = etiqueta(
        QStringLiteral("Label2"),
        QStringLiteral(
            "Los datos que se muestran en la trabla son valores brutos de cada cada concepto"),
        m_controles, 9.75, false);
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), m_controles);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::close);

    auto *rango = new QHBoxLayout;
    // The casts give the braced list one element type, since labels and date pickers are different
    // pointer types.
    for (QWidget *w :
         {static_cast<QWidget *>(lblCaption_0), static_cast<QWidget *>(dtpFechaInicialEstimado),
          static_cast<QWidget *>(lblCaption_1), static_cast<QWidget *>(dtpFechaFinalEstimado)}) {
        rango->addWidget(w);
    }
    rango->addSpacing(12);
    rango->addWidget(btnConsultar);
    rango->addStretch(1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(Label2, 1);
    pie->addWidget(ButtonSalir);
    auto *todo = new QVBoxLayout(m_controles);
    todo->setContentsMargins(10, 8, 10, 8);
    todo->addLayout(rango);
    todo->addWidget(sstSeleccion, 1);
    todo->addLayout(pie);
}

QString DialogCostosyUtilidades::inicio() const
{
    return corta(dtpFechaInicialEstimado->date());
}

QString DialogCostosyUtilidades::fin() const
{
    return corta(dtpFechaFinalEstimado->date());
}

bool DialogCostosyUtilidades::cargar(FlexGridReport *grilla, Recordset rs, const QString &nombre,
                                     bool calculado)
{
    if (!rs.ok()) {
        // Emptied before the message, so rows of an earlier range do not stand under the new
        // dates.
        grilla->Limpiar();
        ModuleMsg::MensajeError(QStringLiteral("No se pudo leer la tabla de ") + nombre +
                                QStringLiteral(": ") + rs.errorText());
        return false;
    }
    grilla->CargarListado(calculado ? ListadoCostos::Calculado(rs) : ListadoCostos::Estimado(rs));
    return true;
}

void DialogCostosyUtilidades::btnConsultar_Click()
{
    if (ConsultaEnCurso::enCurso(m_controles)) {
        return;
    }
    // Lives until the handler returns, early return included, so both queries, both loads and any
    // error message fall inside the read.
    ConsultaEnCurso lectura(m_controles);
    const QString desde = inicio();
    const QString hasta = fin();
    // The result is not looked at: a failed estimated table must not stop the calculated one from
    // loading.
    cargar(fgrTablaCostoEstimado, m_resumen.TablaCostoUtilidadEstiado(desde, hasta),
           QStringLiteral("costo estimado"), false);
    if (!cargar(fgrTablaCostoCalculado, m_resumen.TablaCostoUtilidad(desde, hasta, QString()),
                QStringLiteral("costo calculado"), true)) {
        return;
    }
    // Reached only when the calculated table loaded, and fixed to the dates it was read with; the
    // estimated title follows the pickers instead.
    fgrTablaCostoCalculado->NombreArchivo =
        QStringLiteral("Costo de venta del ") + desde + QStringLiteral(" al ") + hasta + u' ';
}
