/*
 * Shows stock differences in two linked grids. The first show event runs CargarLista, which fills
 * the left grid from the differences query, grouped by DiferenciasAgrupadas, and puts the date of
 * the last recorded count in the title. Selecting a row there runs FlexDifer_SelectRow, which
 * takes the code and the date from that row, loads the supply and fills the labels and the kardex
 * grid on the right. The left grid is thus the state both steps share: its column titles are the
 * keys by which the selection finds the code and the date.
 */
#include "frmFaltantesSobrantes.h"

#include "LeyendaColor.h"

#include "recipes/DiferenciasAgrupadas.h"

#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"
#include "controls/modTabla.h"

#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using LeyendaColor::muestra;

frmFaltantesSobrantes::frmFaltantesSobrantes(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("frmFaltantesSobrantes"));
    setWindowTitle(QStringLiteral("Lista de faltantes y sobrantes"));
    // The selector names the class, so the white background applies to this window and is not
    // passed on to its child widgets. It matches through the class name that Q_OBJECT records.
    setStyleSheet(QStringLiteral("frmFaltantesSobrantes { background-color: white; }"));
    // A plain QWidget subclass does not paint a style sheet background by itself; without this
    // attribute the white set above would not appear.
    setAttribute(Qt::WA_StyledBackground);

    QFont titulo(QStringLiteral("Arial"), 12);
    titulo.setBold(true);
    QFont limites(QStringLiteral("Arial"));
    limites.setPointSizeF(11.25);
    limites.setBold(true);
    // Builds a named label in the given font. The parent is an argument because the three limit
    // labels belong to the frame and the others to the window.
    const auto etiqueta = [this](const QString &nombre, const QString &texto, const QFont &f,
                                 QWidget *padre) {
        auto *l = new QLabel(texto, padre);
        l->setObjectName(nombre);
        l->setFont(f);
        return l;
    };

    lblTitulo = etiqueta(QStringLiteral("lblTitulo"), QString(), titulo, this);
    FlexDifer = new FlexGridReport(this);
    FlexDifer->setObjectName(QStringLiteral("FlexDifer"));
    FlexDifer->Filtro(false);
    lblDetalle = etiqueta(QStringLiteral("lblDetalle"), QStringLiteral("Detalle de movimiento"),
                          titulo, this);
    frm = new QFrame(this);
    frm->setObjectName(QStringLiteral("frm"));
    lblMaximo = etiqueta(QStringLiteral("lblMaximo"), QStringLiteral("Maximo: 0"), limites, frm);
    lblMinimo = etiqueta(QStringLiteral("lblMinimo"), QStringLiteral("Minimo: 0"), limites, frm);
    lblMedida = etiqueta(QStringLiteral("lblMedida"), QStringLiteral("Medida: "), limites, frm);
    auto *enFrm = new QHBoxLayout(frm);
    enFrm->addWidget(lblMaximo);
    enFrm->addWidget(lblMinimo);
    enFrm->addWidget(lblMedida);
    enFrm->addStretch(1);
    fgrKardex = new FlexGridReport(this);
    fgrKardex->setObjectName(QStringLiteral("fgrKardex"));
    fgrKardex->Filtro(false);
    frmIndicadores = new QFrame(this);
    frmIndicadores->setObjectName(QStringLiteral("frmIndicadores"));
    frmIndicadores->setFrameShape(QFrame::NoFrame);
    auto *leyenda = new QVBoxLayout(frmIndicadores);
    leyenda->setContentsMargins(0, 0, 0, 0);
    // Three colour samples explain the row colours: white for manual entries, light green for
    // automatic ones, red for a calculated difference.
    leyenda->addWidget(
        muestra(QColor(255, 255, 255), QStringLiteral("Registro Manual"), frmIndicadores));
    leyenda->addWidget(
        muestra(QColor(192, 255, 192), QStringLiteral("Registro Automatico"), frmIndicadores));
    leyenda->addWidget(
        muestra(QColor(255, 0, 0), QStringLiteral("Diferencia Calculada"), frmIndicadores));
    cmdSalr = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdSalr->setObjectName(QStringLiteral("cmdSalr"));

    // Two halves: the list on the left, the picked supply on the right.
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(lblTitulo);
    izquierda->addWidget(FlexDifer, 1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(frmIndicadores);
    pie->addStretch(1);
    pie->addWidget(cmdSalr);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(lblDetalle);
    derecha->addWidget(frm);
    derecha->addWidget(fgrKardex, 1);
    derecha->addLayout(pie);
    auto *todo = new QHBoxLayout(this);
    todo->addLayout(izquierda, 1);
    todo->addLayout(derecha, 1);
    resize(1000, 700);

    // Connected before any data is loaded, so the handler itself has to cope with an empty grid.
    connect(FlexDifer, &FlexGridReport::SelectRow, this,
            &frmFaltantesSobrantes::FlexDifer_SelectRow);
    connect(cmdSalr, &BtnGeneral::Click, this, &QWidget::close);
}

void frmFaltantesSobrantes::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Coming back from another window keeps the list and the selection.
    if (m_cargado) {
        return;
    }
    // Set before loading, so that another show event arriving meanwhile cannot start a second
    // load.
    m_cargado = true;
    CargarLista();
}

void frmFaltantesSobrantes::CargarLista()
{
    Recordset rs = DAO_Inventar().getFaltantesSobrantesRs();
    // The date arrives as ISO text; text that does not parse gives an invalid QDate, which is
    // handed to fechaCorta as it is.
    const QDate ultimoConteo =
        QDate::fromString(DAO_MovInv().getFechaUltimoRegistroSaldo(), Qt::ISODate);
    lblTitulo->setText(QStringLiteral("Lista de inconsistenacias dia ") +
                       DAO_MovInv::fechaCorta(ultimoConteo));
    FlexDifer->Limpiar();
    // Brought down to no rows at all before the query result is examined, so with no differences
    // the grid stays empty, without even its headings.
    FlexDifer->rows(0);
    const QList<DiferenciasAgrupadas::Fila> filas =
        DiferenciasAgrupadas::filas(rs, DiferenciasAgrupadas::Cantidad::Formateada, true);
    if (filas.isEmpty()) {
        return;
    }
    FlexDifer->Cols(6);
    // The titles must follow the order of the cells in each Fila, because the rows are added by
    // position while FlexDifer_SelectRow reads Codigo and Fecha by title.
    const QStringList titulos{QStringLiteral("Codigo"),   QStringLiteral("Fecha"),
                              QStringLiteral("Nombre"),   QStringLiteral("Concepto"),
                              QStringLiteral("Cantidad"), QStringLiteral("Medida")};
    for (int c = 0; c < titulos.size(); ++c) {
        FlexDifer->TextMatrix(0, c, titulos.at(c));
    }
    // The date of a row is kept for its kardex, not shown.
    FlexDifer->colsWidth(
        {{QStringLiteral("Fecha"), 0}, {QStringLiteral("Nombre"), FlexDifer->Width() / 3 + 1000}});
    for (const DiferenciasAgrupadas::Fila &f : filas) {
        // The cells of a row travel as one tab-separated text, one piece for each column.
        FlexDifer->AddItem(f.celdas.join(QLatin1Char('\t')));
        if (f.grupo) {
            // The font calls act on the current cell, so the row just added is made current first:
            // with 5 rows, heading included, that is row 4. Only the name of a group row is made
            // bold.
            FlexDifer->row(FlexDifer->rows() - 1);
            FlexDifer->Col(QStringLiteral("Nombre"));
            FlexDifer->CellFontBold(true);
            FlexDifer->CellFontSize(10);
        }
    }
    FlexDifer->FormatoTabla();
}

void frmFaltantesSobrantes::FlexDifer_SelectRow()
{
    // With nothing below the heading there is no row to read.
    if (FlexDifer->rows() <= 1) {
        return;
    }
    const int fila = FlexDifer->MouseRow();
    const QString codigo = FlexDifer->TextMatrix(fila, QStringLiteral("Codigo"));
    // Codes of up to four characters load nothing and leave the right side as it was: a code of
    // four characters stops here, one of five goes on.
    if (codigo.size() <= 4) {
        return;
    }
    DAO_Inventar inventario;
    const FichaInsumo insumo = inventario.cargarInsumo(codigo, false);
    lblMaximo->setText(QStringLiteral("Maximo: ") + TextoNumerico::textoPorDefecto(insumo.StockMx));
    lblMinimo->setText(QStringLiteral("Minimo: ") + TextoNumerico::textoPorDefecto(insumo.Stock));
    lblMedida->setText(QStringLiteral("Medida: ") + insumo.Medida);
    lblDetalle->setText(insumo.Nombre);
    // Emptied before the check below, so the kardex of the previously picked supply does not stay
    // under the name of another.
    fgrKardex->Limpiar();
    // A supply that no longer exists has no kardex to show.
    if (insumo.Codigo.isEmpty()) {
        return;
    }
    // The hidden date of the row goes along with the supply, so the kardex belongs to the
    // difference that was picked.
    fgrKardex->CargarListado(inventario.cargarKardex(
        insumo, FlexDifer->TextMatrix(fila, QStringLiteral("Fecha")), true));
}
