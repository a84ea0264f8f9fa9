/*
 * Lists the stock movements between two dates in a filterable grid that can be exported. The first
 * show puts the working date in both pickers and calls CargarLista, which Consultar calls again
 * for another range. The dates go to DAO_MovInv as ISO text and the result comes back as a
 * Recordset, which is checked before it reaches the grid. The pickers also supply the name of the
 * exported file.
 */
#include "DialogDtllMovInsumo.h"

#include "stock/DAO_MovInv.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/modTabla.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DialogDtllMovInsumo::DialogDtllMovInsumo(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("DialogDtllMovInsumo"));
    setWindowTitle(QStringLiteral("Detalle Movimiento Insumo"));

    // Both pickers come from this lambda so that their format and size stay alike; the window is
    // their parent and deletes them.
    const auto fecha = [this](const QString &nombre) {
        auto *d = new QDateEdit(this);
        d->setObjectName(nombre);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumSize(150, 48);
        return d;
    };
    dtpFechaInicial = fecha(QStringLiteral("dtpFechaInicial"));
    dtpFechaFinal = fecha(QStringLiteral("dtpFechaFinal"));
    btnConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    fgrListaMov = new FlexGridReport(this);
    fgrListaMov->setObjectName(QStringLiteral("fgrListaMov"));
    fgrListaMov->Filtro(true);
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    QFont negrita = font();
    negrita.setBold(true);
    // negrita is captured by reference, which holds because the lambda is not used after the
    // constructor ends.
    const auto etiqueta = [this, &negrita](const QString &texto) {
        auto *l = new QLabel(texto, this);
        l->setFont(negrita);
        return l;
    };
    auto *fechas = new QHBoxLayout;
    fechas->addWidget(etiqueta(QStringLiteral("Fecha Inicial")));
    fechas->addWidget(dtpFechaInicial);
    fechas->addSpacing(24);
    fechas->addWidget(etiqueta(QStringLiteral("Fecha Final")));
    fechas->addWidget(dtpFechaFinal);
    fechas->addSpacing(24);
    fechas->addWidget(btnConsultar);
    fechas->addStretch(1);

    // The footer strip along the bottom edge.
    auto *pie = new QFrame(this);
    pie->setObjectName(QStringLiteral("Footer"));
    // The argument is in the unit aPixeles converts from, not in pixels, unlike the sizes given to
    // resize and setMinimumSize here.
    pie->setMinimumHeight(modTabla::aPixeles(1095));
    auto *enPie = new QHBoxLayout(pie);
    enPie->addStretch(1);
    enPie->addWidget(ButtonSalir);

    auto *todo = new QVBoxLayout(this);
    todo->addLayout(fechas);
    todo->addWidget(fgrListaMov, 1);
    todo->addWidget(pie);
    resize(1000, 700);

    connect(btnConsultar, &BtnGeneral::Click, this, &DialogDtllMovInsumo::CargarLista);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    // The name is put together at the moment of export, from the dates then in the pickers; the
    // signal's own QString argument is left untouched.
    connect(fgrListaMov, &FlexGridReport::BeforeExport, this, [this](QString &) {
        fgrListaMov->NombreArchivo = QStringLiteral("Movimiento insumos de ") +
                                     DAO_MovInv::fechaCorta(dtpFechaInicial->date()) +
                                     QStringLiteral(" a ") +
                                     DAO_MovInv::fechaCorta(dtpFechaFinal->date());
    });
}

void DialogDtllMovInsumo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored from minimised gets another show event; without this test it would lose
    // the chosen range.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    dtpFechaInicial->setDate(cfg().FechaTrabajo);
    dtpFechaFinal->setDate(cfg().FechaTrabajo);
    CargarLista();
}

void DialogDtllMovInsumo::CargarLista()
{
    Recordset rs = DAO_MovInv().historialMovimiento(dtpFechaInicial->date().toString(Qt::ISODate),
                                                    dtpFechaFinal->date().toString(Qt::ISODate));
    // A failed query has been told; the list is left empty.
    if (!rs.ok()) {
        // Rows of the previous range must not stay under the new dates.
        fgrListaMov->Limpiar();
        return;
    }
    fgrListaMov->CargarTabla(rs);
    // Fixed widths only for a list of two movements or more; a shorter one keeps the grid's own.
    if (fgrListaMov->rows() > 2) {
        fgrListaMov->ColWidth(QStringLiteral("Concepto"), 2000);
        fgrListaMov->ColWidth(QStringLiteral("Detalle"), 3000);
        fgrListaMov->ColWidth(QStringLiteral("Cantidad"), 1000);
        fgrListaMov->ColWidth(QStringLiteral("Usuario"), 3000);
    }
}
