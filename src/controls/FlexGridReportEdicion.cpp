// The grid's filter, sort and in-place editing: the search box, the header clicks, the editors
// laid over a cell (a text box or a list) and the keys and mouse moves they follow. The part of
// FlexGridReport that answers the operator, in a file of its own so the grid's loading stays
// readable.
#include "FlexGridReport.h"

#include "ModeloGrillaReporte.h"
#include "PatronComodines.h"
#include "TextValidador.h"
#include "modTabla.h"

#include "data/TextoNumerico.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include <algorithm>

// ---------------------------------------------------------------- filter, sort, edit

void FlexGridReport::Filtrar(const QString &Clave, const QString &Columna)
{
    int columna = 0;
    if (TextoNumerico::esNumerico(Columna)) {
        columna = int(TextoNumerico::redondearPar(*TextoNumerico::aNumero(Columna)));
    } else {
        columna = columnaPorNombre(Columna);
    }
    // A column past the last one leaves the rows shown as they were, while a negative one goes on
    // and shows every row.
    if (columna >= m_modelo->columnCount()) {
        return;
    }

    // Both sides are upper-cased so that case does not count, and a space lets anything stand
    // between two words: "juan perez" becomes *JUAN*PEREZ*.
    QString patron = Clave.toUpper();
    patron.replace(u' ', u'*');
    const PatronComodines like(u'*' + patron + u'*');
    // Starting from all true over the model's rows makes a new filter replace the last one instead
    // of narrowing it.
    QList<bool> marcas(m_modelo->rowCount(), true);
    // A column that is not there or a malformed pattern keeps every row, as the operator would
    // rather see too much than lose rows.
    if (columna >= 0 && like.valido()) {
        for (int r = 0; r < m_modelo->rowCount(); ++r) {
            marcas[r] = like.coincide(m_modelo->texto(r, columna).toUpper()).value_or(true);
        }
    }
    m_tabla->setUpdatesEnabled(false);
    m_modelo->setMostradas(marcas);
    FormatearGrilla(true);
    m_tabla->setUpdatesEnabled(true);
}

void FlexGridReport::filtrarDesdeCaja()
{
    if (!m_columnaFiltro.isEmpty()) {
        Filtrar(m_textBuscar->text(), m_columnaFiltro);
    }
}

void FlexGridReport::alHacerClicEncabezado(int columna)
{
    m_filaRaton = 0;
    m_columnaRaton = columna;
    if (!m_filtro) {
        return;
    }
    m_columnaFiltro = m_modelo->encabezados().value(columna);
    // Taking the focus brings the FocusIn on which eventFilter empties the box, so a text typed
    // for another column is not carried over.
    m_textBuscar->setFocus();
    m_labelFiltro->setText(QStringLiteral("Filtro ") + m_columnaFiltro);
}

void FlexGridReport::alHacerDobleClicEncabezado(int columna)
{
    m_columnaActual = columna;
    // The order goes 1, 2, 1 and so on, and belongs to the grid, not to the column: after order 1
    // on column 2, a double click on column 3 gives order 2.
    const int orden = m_ordenActual != 1 ? 1 : 2;
    m_modelo->ordenar(columna, orden == 1);
    m_ordenActual = orden;
}

void FlexGridReport::alHacerClic(int filaVisible, int columna)
{
    if (filaVisible == 0) {
        return;
    }
    m_filaRaton = filaVisible;
    m_columnaRaton = columna;
    const int columnas = m_modelo->columnCount();
    // Column 0 is left out, so the texts sit one place to the left: with 4 columns, 1 to 3 go to
    // places 0 to 2 and place 3 stays empty.
    m_textosFila = QStringList(columnas, QString());
    for (int i = 1; i < columnas; ++i) {
        m_textosFila[i - 1] = textoVisible(filaVisible, i);
    }
    // The cell and the row's texts are stored before the signal, so that whoever answers SelectRow
    // can open an editor there. rows() counts the header, so more than 1 means there is a data
    // row.
    m_filaEdicion = filaVisible;
    m_columnaEdicion = columna;
    if (rows() > 1) {
        emit SelectRow();
    }
}

void FlexGridReport::elegirColumnaEdicion(const QString &Columna)
{
    // A number counts from the column after the link column: "0" gives column 1. A name gives its
    // column with nothing added. An empty text, or a number of -1 or less, keeps the column
    // already chosen by a click.
    if (TextoNumerico::esNumerico(Columna)) {
        const double n = *TextoNumerico::aNumero(Columna);
        if (n > -1) {
            m_columnaEdicion = int(TextoNumerico::redondearPar(n)) + 1;
        }
    } else if (!Columna.isEmpty()) {
        m_columnaEdicion = columnaPorNombre(Columna);
    }
}

void FlexGridReport::mostrarEditor(QWidget *editor)
{
    const int f = filaModelo(m_filaEdicion);
    // A row that filaModelo cannot place leaves the index invalid, and escribirEdicion then writes
    // nothing.
    m_celdaEdicion = f >= 0 ? QPersistentModelIndex(m_modelo->index(f, m_columnaEdicion))
                            : QPersistentModelIndex();
    modTabla::UbicarEditorCelda(m_tabla, editor, m_filaEdicion, m_columnaEdicion);
    QFont fuente = editor->font();
    fuente.setPointSizeF(FontSize());
    editor->setFont(fuente);
}

void FlexGridReport::UbicarTextBox(const QString &Columna)
{
    if (m_modelo->columnCount() <= 1) {
        return;
    }
    elegirColumnaEdicion(Columna);
    // The header is row 0, so with 3 data rows rows() is 4 and only 1 to 3 pass.
    if (m_columnaEdicion <= 0 || m_filaEdicion < 1 || m_filaEdicion >= rows()) {
        return;
    }
    m_txtPivote->Text(textoVisible(m_filaEdicion, m_columnaEdicion));
    m_txtPivote->resize(m_txtPivote->width(), m_tabla->rowHeight(m_filaEdicion - 1));
    mostrarEditor(m_txtPivote);
}

void FlexGridReport::UbicarComboboxTabla(const QString &Columna)
{
    if (m_modelo->columnCount() <= 1) {
        return;
    }
    elegirColumnaEdicion(Columna);
    if (m_columnaEdicion <= 0 || m_filaEdicion < 1 || m_filaEdicion >= rows()) {
        return;
    }
    // The combo has to be editable: only then does it have a lineEdit() and take a text that is
    // not in its list.
    m_combo->setCurrentText(textoVisible(m_filaEdicion, m_columnaEdicion));
    m_combo->lineEdit()->selectAll();
    mostrarEditor(m_combo);
}

void FlexGridReport::ComboAddItem(const QString &Item)
{
    m_combo->addItem(Item);
}
void FlexGridReport::ComboClear()
{
    m_combo->clear();
}

void FlexGridReport::escribirEdicion(const QString &texto)
{
    // The cell that was opened, wherever filtering or sorting has moved its row since.
    if (m_celdaEdicion.isValid()) {
        escribirCelda(m_celdaEdicion.row(), m_celdaEdicion.column(), texto);
    }
}

void FlexGridReport::alPulsarTeclaPivote(int &tecla)
{
    // Enter writes the cell and closes the editor before the signal goes out, so its handlers find
    // the new text in the grid.
    if (tecla == 13) {
        escribirEdicion(m_txtPivote->cajaTexto()->text());
        m_txtPivote->Text(QString());
        m_txtPivote->hide();
    }
    emit TextPivoteKeyPress(tecla);
}

void FlexGridReport::alPulsarTeclaCombo(int &tecla)
{
    if (tecla == 13) {
        escribirEdicion(m_combo->currentText());
        m_combo->setCurrentText(QString());
        m_combo->hide();
    }
    emit ComboKeyPress(tecla);
}

void FlexGridReport::alDesplazar()
{
    // The box is laid at a fixed place over the cell and would be left above another one once the
    // rows move.
    m_txtPivote->hide();
    emit Scroll();
}

void FlexGridReport::EliminarFila(int)
{
    const int f = filaModelo(m_filaActual);
    if (f >= 0) {
        m_modelo->eliminarFila(f);
    }
    m_txtPivote->hide();
}

bool FlexGridReport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabla->viewport()) {
        if (event->type() == QEvent::Resize) {
            // A grid that changed its size fits its columns again.
            m_ajusteAnchos->start();
        } else if (event->type() == QEvent::MouseMove ||
                   event->type() == QEvent::MouseButtonPress) {
            const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
            const int r = m_tabla->rowAt(pos.y());
            // rowAt gives -1 below the last row, which becomes 0, the header's number; otherwise
            // view row 0 becomes grid row 1.
            m_filaRaton = r < 0 ? 0 : r + 1;
            m_columnaRaton = std::max(0, m_tabla->columnAt(pos.x()));
        } else if (event->type() == QEvent::MouseButtonRelease && rows() <= 1) {
            // A touch on an empty grid starts a row to fill in.
            AddItem(QString());
            FormatoTabla();
        }
    } else if (watched == m_textBuscar) {
        if (event->type() == QEvent::FocusIn) {
            m_textBuscar->clear();
        } else if (event->type() == QEvent::KeyRelease) {
            const int k = static_cast<QKeyEvent *>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                filtrarDesdeCaja();
            }
        }
    } else if ((watched == m_combo || watched == m_combo->lineEdit()) &&
               event->type() == QEvent::KeyPress) {
        auto *e = static_cast<QKeyEvent *>(event);
        // Enter becomes 13, Backspace 8 and a printable character its own code. Any other key,
        // such as an arrow, stays 0 and goes on to the combo with no signal.
        int tecla = 0;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            tecla = 13;
        } else if (e->key() == Qt::Key_Backspace) {
            tecla = 8;
        } else if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
            tecla = e->text().at(0).unicode();
        }
        if (tecla == 0) {
            return false;
        }
        const int original = tecla;
        alPulsarTeclaCombo(tecla);
        // A handler that sets the key to 0 cancels it. Enter stops here in any case, as its text
        // has already been written and the combo hidden.
        if (tecla == 0 || original == 13) {
            return true;
        }
        // A handler may swap the character: 'a' (97) changed to 65 inserts 'A'. The event is then
        // consumed, or the combo would type the 'a' as well.
        if (tecla != original) {
            m_combo->lineEdit()->insert(QString(QChar(tecla)));
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
