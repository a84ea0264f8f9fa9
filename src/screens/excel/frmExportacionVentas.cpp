/*
 * Builds the sales report window in code and fills its grid on request. The constructor lays out
 * two date pickers, the query button and the report grid, and joins the button's Click to the
 * single handler. That handler reads both dates, asks Dao_ConGen for the sales of the range, hands
 * the recordset to the grid, and then sets the column widths and the export name. Nothing is read
 * from the database until the operator presses the button.
 */
#include "frmExportacionVentas.h"

#include "screens/payment/EstiloCaja.h"

#include "closing/Dao_ConGen.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

frmExportacionVentas::frmExportacionVentas(QWidget *parent) : QWidget(parent, Qt::Window)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("frmExportacionVentas"),
                                QStringLiteral("Relacion de ventas"), true);
    lblFechaInicial = EstiloCaja::etiqueta(QStringLiteral("lblFechaInicial"),
                                           QStringLiteral("Fecha Inicial"), this, 9.75, true);
    lblFechaFinal = EstiloCaja::etiqueta(QStringLiteral("lblFechaFinal"),
                                         QStringLiteral("Fecha Final"), this, 9.75, true);
    for (QLabel *l : {lblFechaInicial, lblFechaFinal}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    dtpFechaInicial = EstiloCaja::selectorFecha(QStringLiteral("dtpFechaInicial"), this);
    dtpFechaFinal = EstiloCaja::selectorFecha(QStringLiteral("dtpFechaFinal"), this);
    btnConsultaVentaEmpleados =
        new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    btnConsultaVentaEmpleados->setObjectName(QStringLiteral("btnConsultaVentaEmpleados"));
    fgrVentas = new FlexGridReport(this);
    fgrVentas->setObjectName(QStringLiteral("fgrVentas"));
    fgrVentas->Filtro(true);

    auto *fechas = new QGridLayout;
    fechas->addWidget(lblFechaInicial, 0, 0);
    fechas->addWidget(dtpFechaInicial, 0, 1);
    fechas->addWidget(lblFechaFinal, 1, 0);
    fechas->addWidget(dtpFechaFinal, 1, 1);
    fechas->addWidget(btnConsultaVentaEmpleados, 0, 2, 2, 1);
    // Column 3 holds no widget; its stretch takes the spare width, so the exit button in column 4
    // stays at the right edge.
    fechas->setColumnStretch(3, 1);
    // A finger closes the window here: the title bar's cross is too small for it.
    fechas->addWidget(BtnGeneral::salir(this), 0, 4, 2, 1);
    // The grid follows the window as it is resized: the layout keeps it filling what is left.
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(8, 8, 8, 8);
    todo->addLayout(fechas);
    todo->addWidget(fgrVentas, 1);
    // The size the window returns to when the operator leaves the maximised state.
    resize(632, 467);
    setWindowState(Qt::WindowMaximized);

    // Both ends start on the working date, so a query with the pickers untouched covers that one
    // day.
    dtpFechaInicial->setDate(cfg().FechaTrabajo);
    dtpFechaFinal->setDate(cfg().FechaTrabajo);

    connect(btnConsultaVentaEmpleados, &BtnGeneral::Click, this,
            &frmExportacionVentas::btnConsultaVentaEmpleados_Click);
}

void frmExportacionVentas::btnConsultaVentaEmpleados_Click()
{
    const QDate desde = dtpFechaInicial->date();
    const QDate hasta = dtpFechaFinal->date();
    // The range travels as ISO text, for example 2024-03-01, whatever format the pickers display.
    Recordset rs = Dao_ConGen().getVentasParaExportacionRs(desde.toString(Qt::ISODate),
                                                           hasta.toString(Qt::ISODate));
    // A failed read has told the operator; the grid is left empty.
    fgrVentas->CargarTabla(rs);
    // The names and the date read whole; the other columns share what is left.
    for (const auto &[columna, twips] : {std::pair{"NombreProducto", 2800},
                                         {"Nombre", 2200},
                                         {"Direccion", 2200},
                                         {"Fecha", 1400}}) {
        fgrVentas->ColWidth(QString::fromLatin1(columna), twips);
    }
    // The name is built from the dates just queried, so it matches the rows in the grid even if
    // the pickers are moved afterwards. Dashes are used because a slash cannot stand in a file
    // name: "Relacion Ventas del 01-03-2024 a 31-03-2024".
    fgrVentas->NombreArchivo = QStringLiteral("Relacion Ventas del ") +
                               desde.toString(QStringLiteral("dd-MM-yyyy")) +
                               QStringLiteral(" a ") + hasta.toString(QStringLiteral("dd-MM-yyyy"));
}
