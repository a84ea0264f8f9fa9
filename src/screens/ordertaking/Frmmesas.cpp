/*
 * Shows a dialog with the state of the tables as a read-only grid. The constructor builds the
 * grid, the colour legend and the close button, but reads no data. Each time the dialog is shown
 * the grid is emptied and filled from a new read of the table times, which EstadoMesas turns into
 * finished cell texts and an optional row colour. The window only places those texts and paints
 * the rows, so the rules for waits and colours are not found here.
 */
#include "Frmmesas.h"

#include "ordertaking/EstadoMesas.h"

#include "orders/DAO_Comandas.h"

#include "controls/BtnGeneral.h"
#include "controls/OleColor.h"
#include "controls/modTabla.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The header of each column, its lines, and its width in twips.
struct Columna {
    // UTF-8 text, decoded when the header labels are set; its line breaks give the header several
    // lines.
    const char *encabezado;
    int ancho;
};
// The order here must match the order of the cells in EstadoMesas::Fila, since Llenar puts cell c
// in column c. The number of entries also sets the number of columns.
const Columna kColumnas[] = {{"Mesa", 800},
                             {"Valor\nConsumo", 1200},
                             {"Hora\nllegada", 1200},
                             {"Tiempo\n En la \nMesa", 1200},
                             {"Nº Per\nson\n as", 1100},
                             {"Hora\nUltimo\nPedido", 1200},
                             {"Tiempo\nsin hacer\nPedido", 1200}};

// The palette is needed because an OLE colour value can name a system colour instead of giving its
// red, green and blue.
QColor color(quint32 valor)
{
    return OleColor::toColor(valor, QApplication::palette());
}

} // namespace

Frmmesas::Frmmesas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frmmesas"));
    setWindowTitle(QStringLiteral("Estado de las Mesas"));
    setWindowIcon(QApplication::windowIcon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    // The selector names the class, so the white background applies to the dialog and is not
    // imposed on the widgets inside it.
    setStyleSheet(QStringLiteral("Frmmesas { background: white; }"));

    m_grilla = new QTableWidget(0, int(std::size(kColumnas)), this);
    m_grilla->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grilla->verticalHeader()->hide();
    // The hidden vertical header still sets the height of the rows: 32 pixels each.
    m_grilla->verticalHeader()->setDefaultSectionSize(32);
    m_grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grilla->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 28px; }"));
    QStringList encabezados;
    for (const Columna &c : kColumnas) {
        encabezados << QString::fromUtf8(c.encabezado);
    }
    m_grilla->setHorizontalHeaderLabels(encabezados);
    for (int i = 0; i < int(std::size(kColumnas)); ++i) {
        m_grilla->setColumnWidth(i, modTabla::aPixeles(kColumnas[i].ancho));
    }
    // The last column fills the remaining width, so the width set for it above does not hold.
    m_grilla->horizontalHeader()->setStretchLastSection(true);

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto *abajo = new QHBoxLayout;
    abajo->addWidget(construirLeyenda());
    abajo->addStretch(1);
    abajo->addWidget(cmdCerrar);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_grilla, 1);
    l->addLayout(abajo);
    // 7995 x 5760 twips, wide enough for every column and the scroll bar fingers need.
    setFixedSize(modTabla::aPixeles(8900), modTabla::aPixeles(5760));

    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::accept);
}

// Builds one line per colour, a swatch with its text. The swatches go through the same color() as
// the grid rows, so the same value looks the same in both places.
QWidget *Frmmesas::construirLeyenda()
{
    auto *leyenda = new QWidget(this);
    auto *l = new QVBoxLayout(leyenda);
    l->setContentsMargins(0, 0, 0, 0);
    const struct {
        quint32 color;
        const char *texto;
    } entradas[] = {{EstadoMesas::kColorMasDe1Hora, "Más de 1 hora"},
                    {EstadoMesas::kColorMasDe30Min, "Más de 30 min"}};
    int i = 0;
    for (const auto &e : entradas) {
        auto *fila = new QHBoxLayout;
        auto *Shape = new QLabel(leyenda);
        Shape->setObjectName(QStringLiteral("Shape_%1").arg(i));
        Shape->setFixedSize(36, 20);
        Shape->setStyleSheet(
            QStringLiteral("background: %1; border: 1px solid gray;").arg(color(e.color).name()));
        auto *Label = new QLabel(QString::fromUtf8(e.texto), leyenda);
        Label->setObjectName(QStringLiteral("Label_%1").arg(i));
        fila->addWidget(Shape);
        fila->addWidget(Label);
        fila->addStretch(1);
        l->addLayout(fila);
        ++i;
    }
    return leyenda;
}

// The grid is filled before the base class handles the event. The window system also sends this
// event when a minimised window is restored, and that fills the grid again too.
void Frmmesas::showEvent(QShowEvent *evento)
{
    Llenar();
    QDialog::showEvent(evento);
}

void Frmmesas::Llenar()
{
    // Dropping to zero rows deletes the old items, so repeated calls do not pile up rows.
    m_grilla->setRowCount(0);
    Recordset tiempos = DAO_Comandas().getTiemposMesaRs();
    const QList<EstadoMesas::Fila> filas = EstadoMesas::Filas(tiempos);
    for (const EstadoMesas::Fila &f : filas) {
        const int fila = m_grilla->rowCount();
        m_grilla->insertRow(fila);
        for (int c = 0; c < f.celdas.size(); ++c) {
            m_grilla->setItem(fila, c, new QTableWidgetItem(f.celdas.at(c)));
        }
        // A row without a colour keeps the grid's own background. ColorearFila is given the row
        // number plus one: the first row, 0 in the grid, goes in as 1.
        if (f.color) {
            modTabla::ColorearFila(m_grilla, color(*f.color), fila + 1);
        }
    }
    modTabla::FormatoEncabezadoGrilla(m_grilla, 8);
}
