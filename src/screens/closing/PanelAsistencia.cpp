/*
 * Lets the user confirm who came to work, with the grid's own cells as the only store for states
 * and notes. Rows enter through cargar, are changed by touches and keys, and are read back by
 * filas. The grid has no cell editors: an event filter on it turns key presses into changes of the
 * current cell, so a touch has to make a cell current before typing has any effect. The row colour
 * is derived from the state text and must be renewed after it changes.
 */
#include "PanelAsistencia.h"

#include "screens/payment/EstiloCaja.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor kRojo(255, 128, 128);
const QColor kVerde(128, 255, 128);
constexpr int kAltoFila = 48;

} // namespace

const QString PanelAsistencia::kInstrucciones = QStringLiteral(
    "Confirmacion de Asistencia:   Las Personas señaladas en Rojo no se presentaron a trabajar, "
    "las que estan en verde si\r\nes necesario  colocar una justificacion de el hecho a las rojas "
    "o cambiarle a verde si asistieron.    Las filas en verde no tienen inconveniente cualquier "
    "novedad debe ser descrita.   Las personas en verde se entiende que asistieron");

PanelAsistencia::PanelAsistencia(QWidget *parent)
    : QWidget(parent), lblAsistencia(new QLabel(this)), msgAsistencia(new QTableWidget(this)),
      Command2(new QPushButton(QStringLiteral("Asistencia Confirmada"), this))
{
    lblAsistencia->setObjectName(QStringLiteral("lblAsistencia"));
    lblAsistencia->setWordWrap(true);
    lblAsistencia->setFont(EstiloCaja::arial(8));
    msgAsistencia->setObjectName(QStringLiteral("msgAsistencia"));
    msgAsistencia->setColumnCount(3);
    msgAsistencia->setHorizontalHeaderLabels({QStringLiteral("Ok"),
                                              QStringLiteral("         Nombre"),
                                              QStringLiteral("          Notas ")});
    msgAsistencia->verticalHeader()->hide();
    msgAsistencia->verticalHeader()->setDefaultSectionSize(kAltoFila);
    msgAsistencia->horizontalHeader()->setFixedHeight(34);
    msgAsistencia->horizontalHeader()->setStretchLastSection(true);
    msgAsistencia->setColumnWidth(0, 48);
    msgAsistencia->setColumnWidth(1, 150);
    // No editor ever opens, so typed characters reach eventFilter. Turning selection off does not
    // remove the current cell, which is what the filter writes to.
    msgAsistencia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgAsistencia->setSelectionMode(QAbstractItemView::NoSelection);
    msgAsistencia->installEventFilter(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setMinimumHeight(48);

    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(4, 4, 4, 4);
    capa->addWidget(lblAsistencia);
    capa->addWidget(msgAsistencia, 1);
    capa->addWidget(Command2, 0, Qt::AlignHCenter);

    connect(msgAsistencia, &QTableWidget::cellClicked, this, &PanelAsistencia::msgAsistencia_Click);
    connect(Command2, &QPushButton::clicked, this, &PanelAsistencia::confirmada);
}

void PanelAsistencia::cargar(const QList<AsistenciaCierre::Fila> &filas)
{
    // The label is reachable through etiqueta(), so each load restores its text and makes it
    // visible again.
    lblAsistencia->setText(kInstrucciones);
    lblAsistencia->show();
    msgAsistencia->setRowCount(0);
    for (const AsistenciaCierre::Fila &f : filas) {
        const int fila = msgAsistencia->rowCount();
        msgAsistencia->insertRow(fila);
        // All three items are created even for empty texts; filas and colorear dereference them
        // without a test.
        msgAsistencia->setItem(fila, 0, new QTableWidgetItem(f.estado));
        msgAsistencia->setItem(fila, 1, new QTableWidgetItem(f.nombre));
        msgAsistencia->setItem(fila, 2, new QTableWidgetItem(f.notas));
        colorear(fila);
    }
}

QList<AsistenciaCierre::Fila> PanelAsistencia::filas() const
{
    // Builds the rows from what the cells hold now, in the order they were loaded, including
    // switched states and typed notes.
    QList<AsistenciaCierre::Fila> r;
    for (int f = 0; f < msgAsistencia->rowCount(); ++f) {
        r.append({msgAsistencia->item(f, 0)->text(), msgAsistencia->item(f, 1)->text(),
                  msgAsistencia->item(f, 2)->text()});
    }
    return r;
}

void PanelAsistencia::colorear(int fila)
{
    // Only the exact text "No" gives red; "Si", an empty state or any other text gives green.
    const QColor color =
        msgAsistencia->item(fila, 0)->text() == QLatin1String("No") ? kRojo : kVerde;
    for (int c = 0; c < 3; ++c) {
        msgAsistencia->item(fila, c)->setBackground(color);
    }
}

void PanelAsistencia::msgAsistencia_Click(int fila, int columna)
{
    // A touch on the note chooses where typing goes; elsewhere it switches the state.
    if (columna == 2) {
        msgAsistencia->setCurrentCell(fila, 2);
        return;
    }
    QTableWidgetItem *estado = msgAsistencia->item(fila, 0);
    // Anything but "Si" becomes "Si", so an empty state turns to "Si" on the first touch and to
    // "No" on the second.
    estado->setText(estado->text() == QLatin1String("Si") ? QStringLiteral("No")
                                                          : QStringLiteral("Si"));
    // Must follow the change of text, because the colour is worked out from it.
    colorear(fila);
    // The touch itself made the state or name cell current; this moves it to the note of the same
    // row.
    msgAsistencia->setCurrentCell(fila, 2);
}

bool PanelAsistencia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != msgAsistencia) {
        return QWidget::eventFilter(watched, event);
    }
    // Null while no cell is current; the editing keys are then consumed without effect.
    QTableWidgetItem *celda = msgAsistencia->currentItem();
    if (event->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(event);
        // Consumed here so that the table does not handle Enter itself.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        if (tecla->key() == Qt::Key_Backspace) {
            if (celda) {
                // chopped must not be asked for more characters than there are, hence 0 for an
                // empty text; "abc" becomes "ab".
                celda->setText(celda->text().chopped(celda->text().isEmpty() ? 0 : 1));
            }
            return true;
        }
        const QString texto = tecla->text();
        // Accepts a single character from the space (32) upwards; control characters such as
        // Escape (27) go on to the return below.
        if (texto.size() == 1 && texto.at(0).unicode() >= 32 && texto.at(0).unicode() <= 127) {
            if (celda) {
                celda->setText(celda->text() + texto);
            }
            return true;
        }
        // Tab and the four arrows give false and reach the table, which moves the current cell or
        // the focus with them. The remaining keys give true and are swallowed, so none of them
        // starts an action of the table.
        return tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Up &&
               tecla->key() != Qt::Key_Down && tecla->key() != Qt::Key_Left &&
               tecla->key() != Qt::Key_Right;
    }
    // Delete empties the cell when the key is let go; its press has already ended in the branch
    // above.
    if (event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (celda) {
            celda->setText(QString());
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
