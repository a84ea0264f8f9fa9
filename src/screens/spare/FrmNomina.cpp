/*
 * Lists the staff's names in a grid and takes numbers typed straight into its cells, without a
 * cell editor. showEvent runs cargarNomina while m_cargada is false, which fills in the names and
 * creates the cells. The filter on the grid sends key presses to teclaPulsada, which adds
 * characters at the end of the cell and moves on at Enter, and key releases to teclaSoltada, which
 * erases. A true from either stops the event there; a false lets the grid handle it as usual.
 */
#include "FrmNomina.h"

#include "controls/ImagenesPrograma.h"
#include "data/Recordset.h"
#include "login/Dao_Pw.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

const QStringList FrmNomina::kEncabezados = {
    QStringLiteral(" Nombre"),   QStringLiteral(" Dias"),       QStringLiteral(" Honorarios"),
    QStringLiteral(" Propinas"), QStringLiteral(" Comisiones"), QStringLiteral(" Extras"),
    QStringLiteral(" Multas"),   QStringLiteral(" Seguro")};

namespace {

// A number under the regional settings, a decimal separator still to be followed by digits
// included.
bool esNumero(const QString &texto)
{
    const QLocale local;
    bool ok = false;
    local.toDouble(texto, &ok);
    // A number that ends in its separator may be refused as it stands, so it is tried again
    // without it: with a point as separator, "012." is tested as "012".
    if (!ok && texto.endsWith(local.decimalPoint())) {
        local.toDouble(texto.chopped(local.decimalPoint().size()), &ok);
    }
    return ok;
}

} // namespace

FrmNomina::FrmNomina(QWidget *parent) : QWidget(parent), MSFlexGrid1(new QTableWidget(this))
{
    setWindowTitle(QStringLiteral("Liquidacion de Nomina"));
    setWindowIcon(ImagenesPrograma::icono());

    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setColumnCount(int(kEncabezados.size()));
    MSFlexGrid1->setHorizontalHeaderLabels(kEncabezados);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(48);
    MSFlexGrid1->horizontalHeader()->setMinimumHeight(40);
    MSFlexGrid1->setColumnWidth(0, 167);
    MSFlexGrid1->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(MSFlexGrid1);
    resize(900, 600);
}

void FrmNomina::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // Loaded once: the figures typed stay when the operator comes back to the form.
    if (!m_cargada) {
        cargarNomina();
    }
}

void FrmNomina::cargarNomina()
{
    // Set before the query, so a register that gives no names is not asked again at the next show.
    m_cargada = true;
    QStringList nombres;
    Recordset rs = Dao_Pw().Usuarios();
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        nombres << rs.texto(QStringLiteral("Nombre"));
    }
    // Ignoring case puts "ana" before "Beto"; a plain comparison would put the capital first.
    std::sort(nombres.begin(), nombres.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setRowCount(int(nombres.size()));
    for (int fila = 0; fila < nombres.size(); ++fila) {
        for (int columna = 0; columna < MSFlexGrid1->columnCount(); ++columna) {
            // Empty cells get an item too, because the key handlers work on currentItem and do
            // nothing where it is null. The table owns the items.
            MSFlexGrid1->setItem(fila, columna,
                                 new QTableWidgetItem(columna == 0 ? nombres[fila] : QString()));
        }
    }
    MSFlexGrid1->setColumnWidth(0, 167);
}

bool FrmNomina::eventFilter(QObject *observado, QEvent *evento)
{
    if (observado == MSFlexGrid1) {
        if (evento->type() == QEvent::KeyPress) {
            return teclaPulsada(static_cast<QKeyEvent *>(evento));
        }
        if (evento->type() == QEvent::KeyRelease) {
            return teclaSoltada(static_cast<QKeyEvent *>(evento));
        }
    }
    return QWidget::eventFilter(observado, evento);
}

bool FrmNomina::teclaPulsada(QKeyEvent *tecla)
{
    QTableWidgetItem *celda = MSFlexGrid1->currentItem();
    if (!celda) {
        return false;
    }
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        // Enter moves on as Tab does.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The sent Tab passes through this same filter; it carries no text, so it reaches the
        // return false below and the grid moves the current cell.
        QApplication::sendEvent(MSFlexGrid1, &tab);
        return true;
    }
    if (tecla->key() == Qt::Key_Backspace) {
        // Swallowed here; the key's release erases the character.
        return true;
    }
    const QString texto = tecla->text();
    if (texto.size() != 1 || texto[0].unicode() < 32 || texto[0].unicode() == 127) {
        return false; // not a character: arrows and the like move as usual
    }
    // The zero in front makes a partial entry a number: in an empty cell a point as separator is
    // tested as "0." and passes, while a minus sign gives "0-" and is refused.
    if (!esNumero(QLatin1Char('0') + celda->text() + texto)) {
        QApplication::beep();
        return true;
    }
    if (texto[0].unicode() <= 127) {
        celda->setText(celda->text() + texto);
    }
    return true;
}

bool FrmNomina::teclaSoltada(QKeyEvent *tecla)
{
    QTableWidgetItem *celda = MSFlexGrid1->currentItem();
    if (!celda) {
        return false;
    }
    if (tecla->key() == Qt::Key_Delete) {
        celda->setText(QString());
        return true;
    }
    if (tecla->key() == Qt::Key_Backspace) {
        if (!celda->text().isEmpty()) {
            celda->setText(celda->text().chopped(1));
        }
        return true;
    }
    return false;
}
