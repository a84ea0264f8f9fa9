/*
 * Shows the closing summary between two days, prints its slips again and opens its cash report.
 * The two date pickers are the shared state: each action reads them when it is pressed, as
 * dd/MM/yyyy text through primerDia and ultimoDia, or as plain dates for the report. Printing and
 * the report do not take anything from the grid, so they work without pressing "Consultar" first.
 */
#include "FrmRVentas.h"

#include "EstiloFacturas.h"

#include "statistics/ComprobanteCaja.h"

#include "reports/InformesImpresos.h"
#include "reports/VbReport.h"

#include "screens/payment/EstiloCaja.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FrmRVentas::FrmRVentas(QWidget *parent) : QWidget(parent, Qt::Window)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("FrmRVentas"),
                                QStringLiteral("Resumen de Ventas"), true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Label1_0 = EstiloFacturas::etiqueta(QStringLiteral("Label1_0"),
                                        QStringLiteral("Fecha Busqueda"), this, 11, true);
    Label1_1 = EstiloFacturas::etiqueta(QStringLiteral("Label1_1"), QStringLiteral("Fecha Final"),
                                        this, 11, true);
    DTPickerFecha = EstiloFacturas::selectorFecha(QStringLiteral("DTPickerFecha"), this);
    DTPicker1 = EstiloFacturas::selectorFecha(QStringLiteral("DTPicker1"), this);
    // An explicit hide keeps these two out of sight even when the window is shown; showEvent has
    // to show them by name.
    Label1_1->hide();
    DTPicker1->hide();
    cmdCierre = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    cmdCierre->setObjectName(QStringLiteral("cmdCierre"));
    fgrResumenCaja = new FlexGridReport(this);
    fgrResumenCaja->setObjectName(QStringLiteral("fgrResumenCaja"));
    fgrResumenCaja->Filtro(false);
    bntPdf = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("PDF"), this);
    bntPdf->setObjectName(QStringLiteral("bntPdf"));
    ButtonImprimir = new BtnGeneral(BtnGeneral::Imprimir, QString(), this);
    ButtonImprimir->setObjectName(QStringLiteral("ButtonImprimir"));
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));

    auto *fechas = new QGridLayout;
    fechas->addWidget(Label1_0, 0, 0);
    fechas->addWidget(DTPickerFecha, 1, 0);
    fechas->addWidget(Label1_1, 0, 1);
    fechas->addWidget(DTPicker1, 1, 1);
    // The button spans both rows, beside the captions and the pickers; column 3 takes the spare
    // width and keeps them to the left.
    fechas->addWidget(cmdCierre, 0, 2, 2, 1);
    fechas->setColumnStretch(3, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(bntPdf);
    botones->addWidget(ButtonImprimir);
    botones->addWidget(ButtonCerrar);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 8, 10, 8);
    todo->addLayout(fechas);
    todo->addWidget(fgrResumenCaja, 1);
    todo->addLayout(botones);
    resize(760, 700);

    // The day before the working date in both pickers.
    const QDate ayer = cfg().FechaTrabajo.addDays(-1);
    // Set before the signals are connected, so these first changes do not run the clearing below.
    // A working date of 1 March 2024 puts 29 February 2024 in both.
    DTPickerFecha->setDate(ayer);
    DTPicker1->setDate(ayer);

    // Empties the grid as soon as the first day changes, so the rows of the earlier day do not
    // stay under the new date.
    connect(DTPickerFecha, &QDateEdit::dateChanged, this, [this] { fgrResumenCaja->Limpiar(); });
    connect(cmdCierre, &BtnGeneral::Click, this, &FrmRVentas::cmdCierre_Click);
    connect(ButtonImprimir, &BtnGeneral::Click, this, &FrmRVentas::ButtonImprimir_Click);
    // The grid's own print button shares the slot of the window's button, so both print the
    // closing slips and not the grid's contents.
    connect(fgrResumenCaja, &FlexGridReport::PrintClick, this, &FrmRVentas::ButtonImprimir_Click);
    connect(bntPdf, &BtnGeneral::Click, this, &FrmRVentas::bntPdf_Click);
    connect(fgrResumenCaja, &FlexGridReport::BeforeExport, this, [this](QString &nombre) {
        nombre = QStringLiteral("Resumen de caja de ") + primerDia() + QStringLiteral(" a ") +
                 ultimoDia();
    });
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

void FrmRVentas::showEvent(QShowEvent *event)
{
    // Both days are always offered.
    Label1_1->show();
    DTPicker1->show();
    QWidget::showEvent(event);
}

// 5 March 2024 gives "05/03/2024". The capitals matter: in Qt "MM" is the month and "mm" the
// minutes.
QString FrmRVentas::primerDia() const
{
    return DTPickerFecha->date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString FrmRVentas::ultimoDia() const
{
    return DTPicker1->date().toString(QStringLiteral("dd/MM/yyyy"));
}

// Rebuilds the grid from nothing on each press: empties it, writes the heading row, then adds one
// row for each Fila. The days go as text and are not compared here, so their order is left to the
// reading.
void FrmRVentas::cmdCierre_Click()
{
    FlexGridReport &g = *fgrResumenCaja;
    g.Limpiar();
    QString error;
    const QList<ComprobanteCaja::Fila> filas =
        ComprobanteCaja::filas(primerDia(), ultimoDia(), &error);
    g.Cols(3);
    // Leaves just the heading row; AddItem puts the data below it.
    g.rows(1);
    const QStringList titulos{QStringLiteral("Nombre producto"), QStringLiteral("Cantidad"),
                              QStringLiteral("Valor")};
    for (int c = 0; c < titulos.size(); ++c) {
        g.TextMatrix(0, c, titulos.at(c));
    }
    for (const ComprobanteCaja::Fila &f : filas) {
        // The tab separates the cells of a row: "Arroz", "3" and "15000" travel as one string and
        // land in columns 0, 1 and 2.
        g.AddItem(f.celdas.join(QLatin1Char('\t')));
        if (f.tipo == ComprobanteCaja::Fila::Tipo::Separador) {
            // rows() - 1 is the row just added: after the first one rows() is 2 and its index 1.
            // Separators are merged so that their text can run across the columns.
            g.MergeRow(g.rows() - 1, true);
        }
    }
    g.ColWidth(0, 4500);
    g.ColWidth(1, 1000);
    g.ColWidth(2, 1200);
    g.FormatoTabla();
    // Tested last, so the grid is already set up, with whatever rows were returned, when the
    // message appears.
    if (!error.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("No se pudo leer el resumen: ") + error);
    }
}

// ComprobantesRango returns what could not be printed, and the message lists it one per line; an
// empty list ends without a message. informes works on impresion, so impresion is declared first
// and destroyed last.
void FrmRVentas::ButtonImprimir_Click()
{
    imprimir impresion;
    InformesImpresos informes(impresion);
    const QStringList faltan = informes.ComprobantesRango(primerDia(), ultimoDia());
    if (!faltan.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("No se imprimió:\n") +
                                faltan.join(QLatin1Char('\n')));
    }
}

// Hands over the dates themselves, not the text used by the other actions.
void FrmRVentas::bntPdf_Click()
{
    VbReport().ventas(DTPickerFecha->date(), DTPicker1->date());
}
