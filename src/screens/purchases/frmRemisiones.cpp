/*
 * Shows the remissions and receipts between two picked dates and opens a chosen one in a modal
 * viewer. The first show sets both pickers to the working date and runs the query; after that the
 * list changes when Consultar is pressed. The two dates travel as ISO text to DAO_MovInv, whose
 * Recordset fills the grid. A double click reads the document's identity back from the grid's
 * cells by column title, so the titles the query gives and those used here must agree.
 */
#include "frmRemisiones.h"

#include "DialogRemision.h"
#include "FuenteArial.h"

#include "stock/DAO_MovInv.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmRemisiones::frmRemisiones(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("frmRemisiones"));
    setWindowTitle(QStringLiteral("Remisiones y Recibidos"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    auto *fechas = new QGridLayout;
    const QString titulos[] = {QStringLiteral("Fecha Inicial"), QStringLiteral("Fecha Final")};
    // Filled by the loop in the order of titulos: index 0 becomes the initial date and index 1 the
    // final one, so the two arrays must keep the same order.
    QDateEdit *selectores[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto *etiqueta = new QLabel(titulos[i], this);
        etiqueta->setObjectName(QStringLiteral("lblGeneral_%1").arg(i));
        etiqueta->setFont(arialNegrita(9.75));
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *d = new QDateEdit(this);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumSize(150, 48);
        selectores[i] = d;
        fechas->addWidget(etiqueta, i, 0);
        fechas->addWidget(d, i, 1);
    }
    dtpFechaInicial = selectores[0];
    dtpFechaInicial->setObjectName(QStringLiteral("dtpFechaInicial"));
    dtpFechaFinal = selectores[1];
    dtpFechaFinal->setObjectName(QStringLiteral("dtpFechaFinal"));
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    fgrRemisiones = new FlexGridReport(this);
    fgrRemisiones->setObjectName(QStringLiteral("fgrRemisiones"));
    fgrRemisiones->Filtro(false);
    cmdNuevo = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Nuevo"), this);
    cmdNuevo->setObjectName(QStringLiteral("cmdNuevo"));
    cmSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmSalir->setObjectName(QStringLiteral("cmSalir"));

    auto *cabecera = new QHBoxLayout;
    cabecera->addLayout(fechas);
    cabecera->addWidget(cmdConsultar, 0, Qt::AlignVCenter);
    cabecera->addStretch(1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdNuevo);
    botones->addWidget(cmSalir);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(cabecera);
    todo->addWidget(fgrRemisiones, 1);
    todo->addLayout(botones);
    resize(760, 577);

    connect(cmdConsultar, &BtnGeneral::Click, this, &frmRemisiones::CargarListaRemisiones);
    connect(fgrRemisiones, &FlexGridReport::DblClk, this, &frmRemisiones::fgrRemisiones_DblClk);
    connect(cmdNuevo, &BtnGeneral::Click, this, &frmRemisiones::cmdNuevo_Click);
    connect(cmSalir, &BtnGeneral::Click, this, &QWidget::close);
}

void frmRemisiones::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends another show event when a minimised window is restored; without this test the
    // operator's dates and list would go back to the working date. The flag is set before the
    // load, so a show event during the query cannot start a second one.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    dtpFechaInicial->setDate(cfg().FechaTrabajo);
    dtpFechaFinal->setDate(cfg().FechaTrabajo);
    CargarListaRemisiones();
}

void frmRemisiones::CargarListaRemisiones()
{
    // The query gets the year first, whatever the pickers display: 5 March 2024 goes as
    // 2024-03-05.
    QString desde = dtpFechaInicial->date().toString(Qt::ISODate);
    QString hasta = dtpFechaFinal->date().toString(Qt::ISODate);
    Recordset rs = DAO_MovInv().getHistoricoRemisionesRs(desde, hasta);
    // The branch code stays out of sight; the other columns share the width.
    fgrRemisiones->colsWidth({{QStringLiteral("SyA"), 0}, {QStringLiteral("DETALLE"), 3000}});
    fgrRemisiones->CargarTabla(rs);
}

void frmRemisiones::fgrRemisiones_DblClk()
{
    const int fila = fgrRemisiones->row();
    // Row 0 holds the titles, so a double click there, or with no row current, opens nothing.
    if (fila < 1) {
        return;
    }
    DialogRemision visor(this);
    // Anything but the exact text Recibo counts as a remission, an empty cell included.
    visor.esRemision =
        fgrRemisiones->TextMatrix(fila, QStringLiteral("Concepto")) != QLatin1String("Recibo");
    visor.numeroRemision = fgrRemisiones->TextMatrix(fila, QStringLiteral("Documento"));
    visor.DocumentoTercero = fgrRemisiones->TextMatrix(fila, QStringLiteral("idTercero"));
    visor.SyA = fgrRemisiones->TextMatrix(fila, QStringLiteral("SyA"));
    visor.fechaRemision = fgrRemisiones->TextMatrix(fila, QStringLiteral("FECHA"));
    // The fields are filled before exec because it blocks until the viewer closes; the list is not
    // queried again afterwards.
    visor.exec();
}

void frmRemisiones::cmdNuevo_Click()
{
    // A new viewer each time: it shows no document unless one is given.
    DialogRemision visor(this);
    visor.exec();
}
