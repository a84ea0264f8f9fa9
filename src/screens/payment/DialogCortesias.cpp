/*
 * Reports the courtesies between two dates in two tabs, one consolidated and one listing them
 * singly. ConsultarCortesias runs both queries over the same pair of dates and fills both grids. A
 * touch on the second grid is turned into a row and a data column and handed to fgrUnaUna_Click,
 * which reprints the voucher if the cell touched is the print link. The date pickers are shared
 * state: the queries and the export title read them at the moment they run.
 */
#include "DialogCortesias.h"

#include "EstiloCaja.h"

#include "printing/imprimir.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

// The picker opens on the working date and falls back on today's date when the configuration holds
// no valid one.
QDateEdit *fecha(const QString &nombre, QWidget *padre)
{
    auto *d = new QDateEdit(padre);
    d->setObjectName(nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(kFormatoFecha);
    d->setMinimumHeight(48);
    d->setDate(cfg().FechaTrabajo.isValid() ? cfg().FechaTrabajo : QDate::currentDate());
    return d;
}

QLabel *titulo(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setFont(EstiloCaja::arial(9.75, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

DialogCortesias::DialogCortesias(QWidget *parent) : QWidget(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("DialogCortesias"),
                                QStringLiteral("Reporte de Cortesias"), true);
    // This call replaces the whole set of flags, so it has to follow prepararVentana, and it keeps
    // the help button off by not listing it. The maximize button is left out in the same way.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    dtpFechaInicial = fecha(QStringLiteral("dtpFechaInicial"), this);
    dtpFechaFinal = fecha(QStringLiteral("dtpFechaFinal"), this);
    ButtonReporte = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    ButtonReporte->setObjectName(QStringLiteral("ButtonReporte"));
    SSTab = EstiloCaja::pestanas(QStringLiteral("SSTab"), this);
    TablaVentas = EstiloCaja::grillaSinFiltro(QStringLiteral("TablaVentas"), SSTab);
    fgrUnaUna = EstiloCaja::grillaSinFiltro(QStringLiteral("fgrUnaUna"), SSTab);
    SSTab->addTab(TablaVentas, QStringLiteral("Consolidado"));
    SSTab->addTab(fgrUnaUna, QStringLiteral("Una a una"));
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));

    auto *arriba = new QGridLayout;
    arriba->addWidget(titulo(QStringLiteral("Fecha inicial"), this), 0, 0);
    arriba->addWidget(dtpFechaInicial, 0, 1);
    arriba->addWidget(titulo(QStringLiteral("Fecha Final"), this), 1, 0);
    arriba->addWidget(dtpFechaFinal, 1, 1);
    arriba->addWidget(ButtonReporte, 0, 2, 2, 1, Qt::AlignVCenter);
    arriba->setColumnStretch(1, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(SSTab, 1);
    l->addWidget(ButtonCerrar, 0, Qt::AlignRight);
    resize(560, 640);

    connect(ButtonReporte, &BtnGeneral::Click, this, &DialogCortesias::ConsultarCortesias);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(fgrUnaUna, &FlexGridReport::SelectRow, this, [this] {
        // MouseCol counts the hidden link column: data column k reads k + 1.
        fgrUnaUna_Click(fgrUnaUna->MouseRow(), fgrUnaUna->MouseCol() - 1);
    });
    // The title is worked out when the export starts, not when the list is loaded. It goes back
    // through the reference parameter and is also stored in the grid as its file name.
    connect(TablaVentas, &FlexGridReport::BeforeExport, this, [this](QString &nombre) {
        nombre = TituloExportacion();
        TablaVentas->NombreArchivo = nombre;
    });
}

void DialogCortesias::ConsultarCortesias()
{
    DAO_Correcciones correcciones;
    Recordset consolidado =
        correcciones.getCortesias(dtpFechaInicial->date(), dtpFechaFinal->date());
    TablaVentas->CargarTabla(consolidado);
    // Row 0 holds the headings, so more than one row means there is data; the widths are set only
    // then. The four values go to columns 0 to 3 in order.
    if (TablaVentas->rows() > 1) {
        const int anchos[] = {2600, 1200, 1200, 2200};
        for (int c = 0; c < 4; ++c) {
            TablaVentas->ColWidth(c, anchos[c]);
        }
    }
    Recordset unaUna =
        correcciones.getListaCortesias(dtpFechaInicial->date(), dtpFechaFinal->date());
    fgrUnaUna->CargarTabla(unaUna);
    if (fgrUnaUna->rows() > 1) {
        fgrUnaUna->ColWidth(5, 600);
        fgrUnaUna->ColWidth(QStringLiteral("Detalle"), 1700);
        fgrUnaUna->ColWidth(QStringLiteral("Responsable"), 1700);
        // Width 0 hides the identifier from the user but leaves it in the grid, where
        // fgrUnaUna_Click reads it to know which voucher to print. Removing the column would break
        // the reprint.
        fgrUnaUna->ColWidth(QStringLiteral("IdCortesia"), 0);
    }
}

// The text of the cell decides, not a fixed column number, so the link may move to another column
// without a change here. Headings, rows out of range and other cells are ignored.
void DialogCortesias::fgrUnaUna_Click(int fila, int columna)
{
    if (fila < 1 || fila >= fgrUnaUna->rows() ||
        fgrUnaUna->TextMatrix(fila, columna) != QStringLiteral("Imprimir")) {
        return;
    }
    imprimir impresion;
    if (impresion.CuentaCortesia(fgrUnaUna->TextMatrix(fila, QStringLiteral("IdCortesia")).toInt(),
                                 fgrUnaUna->TextMatrix(fila, QStringLiteral("fecha")),
                                 fgrUnaUna->TextMatrix(fila, QStringLiteral("DETALLE")),
                                 fgrUnaUna->TextMatrix(fila, QStringLiteral("HORA"))) ==
        imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(QStringLiteral("La cortesía no se imprimió: ") + impresion.error());
    }
}

// A single day gives a short title, such as "Cortesias 05/03/2024"; two different days give
// "Cortesias de 01/03/2024 a 05/03/2024".
QString DialogCortesias::TituloExportacion() const
{
    const QString desde = dtpFechaInicial->date().toString(kFormatoFecha);
    const QString hasta = dtpFechaFinal->date().toString(kFormatoFecha);
    if (dtpFechaInicial->date() == dtpFechaFinal->date()) {
        return QStringLiteral("Cortesias ") + desde;
    }
    return QStringLiteral("Cortesias de ") + desde + QStringLiteral(" a ") + hasta;
}
