/*
 * Lists past remissions and receipts between two dates chosen by the operator. Both dates start on
 * the working date at the first showing, and the table is filled only when the search button is
 * pressed. Each search sends the dates as text to DAO_MovInv and loads what comes back into the
 * grid; no result is kept elsewhere.
 */
#include "frmHistoricoRemisiones.h"

#include "stock/DAO_MovInv.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Qt::Window gives a window of its own even with a parent. Because the hints are listed one by
// one, the title bar has close and minimize buttons but none to maximize.
frmHistoricoRemisiones::frmHistoricoRemisiones(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("frmHistoricoRemisiones"));
    setWindowTitle(QStringLiteral("Historico de Remisiones"));
    // Both date boxes come from here, so they share the same format and size.
    const auto fecha = [this](const QString &nombre) {
        auto *d = new QDateEdit(this);
        d->setObjectName(nombre);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumSize(150, 44);
        return d;
    };
    auto *inicial = new QLabel(QStringLiteral("Fecha Inicial"), this);
    inicial->setObjectName(QStringLiteral("lblGeneral_1"));
    dtpFechaInicial = fecha(QStringLiteral("dtpFechaInicial"));
    auto *final_ = new QLabel(QStringLiteral("Fecha Final"), this);
    final_->setObjectName(QStringLiteral("lblGeneral_2"));
    dtpFechaFinal = fecha(QStringLiteral("dtpFechaFinal"));
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Buscar"), this);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    fgrConsulta = new FlexGridReport(this);
    fgrConsulta->setObjectName(QStringLiteral("fgrConsulta"));
    fgrConsulta->Filtro(false);
    // Closing is what every window of the program offers.
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto *filtros = new QHBoxLayout;
    filtros->addWidget(inicial);
    filtros->addWidget(dtpFechaInicial);
    filtros->addSpacing(16);
    filtros->addWidget(final_);
    filtros->addWidget(dtpFechaFinal);
    filtros->addStretch(1);
    filtros->addWidget(cmdConsultar);
    filtros->addWidget(cmdSalir);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(fgrConsulta, 1);
    resize(960, 600);

    connect(cmdConsultar, &BtnGeneral::Click, this, &frmHistoricoRemisiones::cmdConsultar_Click);
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
}

void frmHistoricoRemisiones::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing sets the dates; after that the operator's range survives hiding and
    // showing the window.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    // With the range starting on the working date, a search made without touching the dates also
    // takes in the documents of the open day.
    dtpFechaInicial->setDate(cfg().FechaTrabajo);
    dtpFechaFinal->setDate(cfg().FechaTrabajo);
}

void frmHistoricoRemisiones::cmdConsultar_Click()
{
    // The query takes yyyy-MM-dd text, not the dd/MM/yyyy shown on screen. The order of the two
    // dates is not checked here.
    QString desde = dtpFechaInicial->date().toString(Qt::ISODate);
    QString hasta = dtpFechaFinal->date().toString(Qt::ISODate);
    Recordset rs = DAO_MovInv().getHistoricoRemisionesRs(desde, hasta);
    fgrConsulta->CargarTabla(rs);
}
