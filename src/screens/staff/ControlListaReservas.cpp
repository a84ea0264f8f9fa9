/*
 * Fills a table with the reservations of a day and, when a row is touched, looks up the deposit of
 * that reservation. CargarTabla queries and fills, then distribuir places the children and sizes
 * the columns; a showing or a resize runs distribuir again. Columns are looked up by title rather
 * than by position. Since distribuir also sets the deposit back to zero, the host has to read
 * valor() when Seleccionar arrives, before the next layout.
 */
#include "ControlListaReservas.h"

#include "staff/DAO_Reservas.h"

#include "controls/ControlPanelXP.h"
#include "controls/ModuleComponentes.h"
#include "controls/modTabla.h"

#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

namespace {

constexpr int kAltoFila = 48;

// A result below zero is taken as a title the grid does not have, and the callers then skip that
// column.
int columna(const QTableWidget *grilla, const QString &titulo)
{
    QString nombre = titulo;
    return modTabla::ColumnaPorNombre(nombre, grilla);
}

} // namespace

ControlListaReservas::ControlListaReservas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ControlListaReservas"));
    // Laid over other controls: nothing of them shows through.
    setAutoFillBackground(true);
    m_panel = new ControlPanelXP(this);
    m_panel->setObjectName(QStringLiteral("ControlPanelXP"));
    m_panel->setCaption(QStringLiteral("Lista reservas pendiente hoy"));
    m_panel->setCanExpand(false);
    m_tabla = new QTableWidget(m_panel);
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->verticalHeader()->setVisible(false);
    m_tabla->verticalHeader()->setDefaultSectionSize(kAltoFila);
    m_cndCerrar = new QPushButton(QStringLiteral("X"), this);
    m_cndCerrar->setObjectName(QStringLiteral("cndCerrar"));
    QFont negra(QStringLiteral("Arial Black"), 16);
    negra.setBold(true);
    m_cndCerrar->setFont(negra);
    m_cndCerrar->setFixedSize(48, 48);
    connect(m_cndCerrar, &QPushButton::clicked, this, &ControlListaReservas::Cerrar);
    // cellClicked counts from 0 and Tabla_Click from 1, so the first data row is passed as 1; 0
    // stands for the header.
    connect(m_tabla, &QTableWidget::cellClicked, this,
            [this](int fila, int) { Tabla_Click(fila + 1); });
    connect(m_tabla->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { Tabla_Click(0); });
    resize(334, 288);
}

void ControlListaReservas::CargarTabla(const QString &Fecha)
{
    Recordset rs = DAO_Reservas().ConsultarDia(Fecha, true);
    // A failed query is shown just like a day without reservations.
    if (!rs.ok() || rs.eof()) {
        modTabla::LimpiarGrilla(m_tabla);
        m_tabla->setRowCount(1);
    } else {
        modTabla::LlenarGrilla(rs, m_tabla);
    }
    m_panel->setCaption(QStringLiteral("Reservas Fecha ") + Fecha);
    // Has to follow the filling, because the columns are sized and hidden by their titles.
    distribuir();
}

// Seleccionar goes out on every touch, even on the header or on a row whose code reads as no
// number. In those cases the earlier number and deposit stay as they were.
void ControlListaReservas::Tabla_Click(int fila)
{
    const int codigo = columna(m_tabla, QStringLiteral("idcodigo"));
    if (codigo >= 0 && fila >= 1 && fila < modTabla::Filas(m_tabla)) {
        const std::optional<double> id =
            TextoNumerico::aNumero(modTabla::Texto(m_tabla, fila, codigo));
        if (id) {
            m_idReserva = qint64(*id);
            m_valor = DAO_Reservas().getReserva(m_idReserva).Abono();
        }
    }
    emit Seleccionar();
}

void ControlListaReservas::distribuir()
{
    // The panel keeps the height it is given in twips: the whole control, not its header alone.
    m_panel->setSizeHeight(height() * ModuleComponentes::kTwipsPorPixel);
    m_panel->setGeometry(0, 0, width(), height());
    m_tabla->setGeometry(12, ControlPanelXP::kAltoCabecera + 12, qMax(0, width() - 24),
                         qMax(0, height() - ControlPanelXP::kAltoCabecera - 24));
    modTabla::FormatoEncabezadoGrilla(m_tabla, 8);
    // Rows a finger can pick, whatever the header's styling made of them.
    for (int f = 0; f < m_tabla->rowCount(); ++f) {
        m_tabla->setRowHeight(f, kAltoFila);
    }
    if (modTabla::Filas(m_tabla) > 1) {
        // Nombre takes what the three columns of 100 leave, but never less than 100. At the
        // starting width of 334 the table is 310 wide, so 10 at most would remain and the minimum
        // applies.
        const int resto = qMax(100, m_tabla->viewport()->width() - 3 * 100);
        for (const auto &[titulo, ancho] :
             {std::pair{QStringLiteral("Nombre"), resto}, std::pair{QStringLiteral("Pago"), 100},
              std::pair{QStringLiteral("Fecha Registro"), 100},
              std::pair{QStringLiteral("Mesa"), 100}}) {
            const int c = columna(m_tabla, titulo);
            if (c >= 0) {
                m_tabla->setColumnWidth(c, ancho);
            }
        }
        // Hidden rather than removed: Tabla_Click still reads idcodigo from its cell.
        for (const QString &oculta : {QStringLiteral("idcodigo"), QStringLiteral("Detalles")}) {
            const int c = columna(m_tabla, oculta);
            if (c >= 0) {
                m_tabla->setColumnHidden(c, true);
            }
        }
    }
    m_cndCerrar->move(qMax(0, width() - m_cndCerrar->width()), 0);
    // The button overlaps the corner of the panel, which fills the whole control, so it must lie
    // on top to be pressed.
    m_cndCerrar->raise();
    // A pick counts only until the list is laid out again.
    m_valor = Dinero();
}

void ControlListaReservas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    distribuir();
}

void ControlListaReservas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    distribuir();
}
