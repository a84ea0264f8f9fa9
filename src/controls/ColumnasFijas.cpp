/*
 * Lays a second table view over the left side of a grid, so that the grid's first columns stay in
 * place while the others scroll sideways. Both views share the model, the selection and the
 * delegate, and pass scrolling and size changes on through signals. fijar sets how many columns
 * are frozen; sincronizar copies the look, widths and heights, then has ubicar set the geometry.
 * Changes in the model and events of the grid seen by eventFilter run sincronizar again.
 */
#include "ColumnasFijas.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

ColumnasFijas::ColumnasFijas(QTableView *principal) : QTableView(principal), m_principal(principal)
{
    setObjectName(QStringLiteral("TablaColumnasFijas"));
    // Model and selection model are taken once, here, so the grid needs its model before this view
    // is built. setModel comes first because it gives the view a selection model of its own, which
    // the next line replaces.
    setModel(principal->model());
    setSelectionModel(principal->selectionModel());
    setItemDelegate(principal->itemDelegate());
    setFocusPolicy(Qt::NoFocus);
    setSelectionBehavior(principal->selectionBehavior());
    setSelectionMode(principal->selectionMode());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bars exchange raw values, so both views have to count in the same unit, rows or
    // pixels.
    setVerticalScrollMode(principal->verticalScrollMode());
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    principal->viewport()->stackUnder(this);
    hide();

    // Up and down together, whichever of the two moves.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, principal->verticalScrollBar(),
            &QScrollBar::setValue);
    // The two connections do not run in a circle, since setValue signals only when the value
    // changes.
    connect(principal->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(principal->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int columna, int, int ancho) {
                // With two frozen columns, a new width for column 1 also widens this view, while
                // one for column 2 does not concern it.
                if (columna < m_columnas) {
                    setColumnWidth(columna, ancho);
                    ubicar();
                }
            });
    connect(principal->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int fila, int, int alto) { setRowHeight(fila, alto); });
    connect(principal->model(), &QAbstractItemModel::modelReset, this, &ColumnasFijas::sincronizar);
    connect(principal->model(), &QAbstractItemModel::layoutChanged, this,
            &ColumnasFijas::sincronizar);
    connect(principal->model(), &QAbstractItemModel::columnsInserted, this,
            &ColumnasFijas::sincronizar);
    // A click on a frozen cell is a click on the grid.
    connect(this, &QTableView::clicked, principal, &QTableView::clicked);
    connect(this, &QTableView::doubleClicked, principal, &QTableView::doubleClicked);
    principal->installEventFilter(this);
}

void ColumnasFijas::fijar(int columnas)
{
    // A negative count becomes 0, which makes sincronizar hide the view.
    m_columnas = std::max(0, columnas);
    sincronizar();
}

void ColumnasFijas::sincronizar()
{
    if (m_columnas <= 0) {
        hide();
        return;
    }
    // The grid's look, with a line where the frozen columns end. A style sheet decides the
    // header's font once polished, so its weight is said there too.
    const QFont encabezado = m_principal->horizontalHeader()->font();
    const QString estilo =
        m_principal->styleSheet() +
        QStringLiteral(" QTableView#TablaColumnasFijas { border: none; border-right: 2px solid "
                       "rgb(150, 150, 150); } QTableView#TablaColumnasFijas QHeaderView "
                       "{ font-weight: %1; font-size: %2pt; }")
            .arg(encabezado.bold() ? QStringLiteral("bold") : QStringLiteral("normal"))
            .arg(encabezado.pointSizeF());
    // A new style sheet makes Qt style the view again, so it is set only when the text differs;
    // this method runs on every resize of the grid.
    if (styleSheet() != estilo) {
        setStyleSheet(estilo);
    }
    setFont(m_principal->font());
    setPalette(m_principal->palette());
    setWordWrap(m_principal->wordWrap());
    horizontalHeader()->setFont(m_principal->horizontalHeader()->font());
    horizontalHeader()->setDefaultAlignment(m_principal->horizontalHeader()->defaultAlignment());
    horizontalHeader()->setFixedHeight(m_principal->horizontalHeader()->height());
    const int columnasModelo = model() ? model()->columnCount() : 0;
    for (int c = 0; c < columnasModelo; ++c) {
        const bool fija = c < m_columnas;
        // A column hidden in the grid stays hidden here: with two frozen columns and column 1
        // hidden, only column 0 shows.
        setColumnHidden(c, !fija || m_principal->isColumnHidden(c));
        if (fija) {
            setColumnWidth(c, m_principal->columnWidth(c));
        }
    }
    verticalHeader()->setDefaultSectionSize(m_principal->verticalHeader()->defaultSectionSize());
    const int filas = model() ? model()->rowCount() : 0;
    for (int r = 0; r < filas; ++r) {
        // Heights are copied row by row because a row may differ from the default, and one wrong
        // height would put all the rows below it out of line.
        setRowHeight(r, m_principal->rowHeight(r));
    }
    // ubicar adds up the visible widths, so it has to come after the columns are set.
    ubicar();
    show();
    raise();
}

void ColumnasFijas::ubicar()
{
    int ancho = 0;
    for (int c = 0; c < m_columnas && model() && c < model()->columnCount(); ++c) {
        if (!isColumnHidden(c)) {
            ancho += columnWidth(c);
        }
    }
    const int marco = m_principal->frameWidth();
    // Starts to the right of the grid's row header, inside its frame. The 2 px are the border line
    // of the style sheet: columns of 80 and 120 px give a width of 202.
    setGeometry(m_principal->verticalHeader()->width() + marco, marco, ancho + 2,
                m_principal->viewport()->height() + m_principal->horizontalHeader()->height());
    // A new height can change the range of the scroll bar and with it the value, so the grid's
    // position is taken again.
    verticalScrollBar()->setValue(m_principal->verticalScrollBar()->value());
}

bool ColumnasFijas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_principal && m_columnas > 0 &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
         event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        sincronizar();
    }
    // The event goes on to the base class and is not consumed here, so the grid still handles its
    // own resize or show.
    return QTableView::eventFilter(watched, event);
}
