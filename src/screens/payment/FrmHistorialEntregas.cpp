/*
 * Shows the cash hand-overs of one day in a grid, with the rows of differences in colour. The day
 * comes from dtpFecha: showEvent sets it and loads the list, and the query button loads it again
 * for the date then chosen. Both go through CargarHistorial, which empties the grid and fills it
 * from DAO_EntrEfectivo. The constructor only builds and connects, since the column widths need
 * the grid's size on screen.
 */
#include "FrmHistorialEntregas.h"

#include "EstiloCaja.h"

#include "payment/DAO_EntrEfectivo.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/Utilidades.h"
#include "data/Recordset.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Twips the header row and the width reserve take before the rows are formatted.
constexpr int kAltoEncabezado = 500;
constexpr int kReservaAncho = 500;

// Only rows named exactly "Diferencia" get a colour; the others are white whatever their value. A
// difference of -5000 is red, 5000 is green, and exactly 0 is magenta, so a balanced count stands
// out too.
QColor colorDeFila(const QString &concepto, double valor)
{
    if (concepto != QStringLiteral("Diferencia")) {
        return QColor(255, 255, 255);
    }
    if (valor < 0) {
        return QColor(255, 0, 0); // a shortage
    }
    if (valor > 0) {
        return QColor(0, 255, 0); // a surplus
    }
    return QColor(255, 0, 255);
}

} // namespace

FrmHistorialEntregas::FrmHistorialEntregas(QWidget *parent) : QDialog(parent)
{
    EstiloCaja::prepararVentana(this, QStringLiteral("FrmHistorialEntregas"),
                                QStringLiteral("Historial de Entregas"));

    LabelCFecha = new QLabel(QStringLiteral("Fecha del Historial"), this);
    LabelCFecha->setObjectName(QStringLiteral("LabelCFecha"));
    LabelCFecha->setFont(EstiloCaja::arial(12, true));
    LabelCFecha->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dtpFecha = new QDateEdit(this);
    dtpFecha->setObjectName(QStringLiteral("dtpFecha"));
    dtpFecha->setCalendarPopup(true);
    dtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFecha->setFont(EstiloCaja::arial(13));
    dtpFecha->setMinimumSize(170, 48);

    listaEntregas = EstiloCaja::grillaSinFiltro(QStringLiteral("listaEntregas"), this);

    CommandConsulta = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    CommandConsulta->setObjectName(QStringLiteral("CommandConsulta"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto *fecha = new QHBoxLayout;
    fecha->setSpacing(12);
    fecha->addWidget(LabelCFecha);
    fecha->addWidget(dtpFecha);
    fecha->addStretch(1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(CommandConsulta);
    botones->addWidget(ButtonSalir);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 8, 10, 8);
    todo->addLayout(fecha);
    todo->addWidget(listaEntregas, 1);
    todo->addLayout(botones);
    resize(740, 570);

    connect(CommandConsulta, &BtnGeneral::Click, this,
            &FrmHistorialEntregas::CommandConsulta_Click);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::reject);
    connect(listaEntregas, &FlexGridReport::BeforeExport, this,
            &FrmHistorialEntregas::listaEntregas_BeforeExport);
}

void FrmHistorialEntregas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimized window also arrives here. Returning keeps the date the user picked
    // instead of setting it back.
    if (event->spontaneous()) {
        return;
    }
    // Loaded once laid out: the columns share the grid's real width.
    dtpFecha->setDate(cfg().FechaTrabajo.isValid() ? cfg().FechaTrabajo : QDate::currentDate());
    CargarHistorial(dtpFecha->date().toString(Qt::ISODate));
}

void FrmHistorialEntregas::CommandConsulta_Click()
{
    CargarHistorial(dtpFecha->date().toString(Qt::ISODate));
}

// The name goes back to the sender of the signal through the reference, and the grid's own member
// is given the same text.
void FrmHistorialEntregas::listaEntregas_BeforeExport(QString &NombreArchivo)
{
    NombreArchivo = QStringLiteral("Entrega de caja fecha ") +
                    dtpFecha->date().toString(QStringLiteral("dd/MM/yyyy"));
    listaEntregas->NombreArchivo = NombreArchivo;
}

// Replaces the whole content of the grid with the hand-overs of the given day, passed as
// yyyy-MM-dd. The headings are written each time, because the grid is emptied first.
void FrmHistorialEntregas::CargarHistorial(const QString &fecha)
{
    Recordset rs = DAO_EntrEfectivo().historialEntregas(fecha);
    listaEntregas->Limpiar();
    const int w = listaEntregas->Width() - kReservaAncho;
    const QStringList encabezados{QStringLiteral("Concepto"), QStringLiteral("Valor"),
                                  QStringLiteral("Hora"), QStringLiteral("Responsable"),
                                  QStringLiteral("Aprueba")};
    const int sextos[] = {2, 1, 1, 2, 2};
    listaEntregas->Cols(int(encabezados.size()));
    for (int c = 0; c < encabezados.size(); ++c) {
        listaEntregas->TextMatrix(0, c, encabezados.at(c));
        listaEntregas->ColWidth(c, w * sextos[c] / 6);
    }
    listaEntregas->RowHeight(0, kAltoEncabezado);

    bool hayFilas = false;
    // A failed query ends the loop before its first row, just as an empty day does, and the grid
    // is left with its headings only.
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        // The current row count is the index of the row about to be added: with only the heading
        // present, fila is 1 and the grid grows to 2.
        const int fila = listaEntregas->rows();
        listaEntregas->rows(fila + 1);
        const QString concepto = rs.texto(QStringLiteral("Concepto"));
        // Kept as a number because colorDeFila needs its sign, while the cell shows the formatted
        // text.
        const double valor = rs.numero(QStringLiteral("Valor"));
        const QStringList celdas{
            concepto, Utilidades::FormatoMoneda(valor), rs.texto(QStringLiteral("Hora")),
            rs.texto(QStringLiteral("Responsable")), rs.texto(QStringLiteral("Aprueba"))};
        for (int c = 0; c < celdas.size(); ++c) {
            listaEntregas->TextMatrix(fila, c, celdas.at(c));
        }
        listaEntregas->PintarFila(fila, colorDeFila(concepto, valor));
        hayFilas = true;
    }
    // The table formatting runs only when at least one row was added.
    if (hayFilas) {
        listaEntregas->FormatoTabla();
    }
}
