/*
 * Runs a search line with a drop-down list of results. Keys reach the line through eventFilter,
 * which hands them to TextBuscar_KeyPress; that starts a short wait, and when it ends, or at once
 * on Enter, BuscarCoincidencias gathers the rows and shows them. Rows live twice: m_lista holds
 * the full set with its colours, and the table holds copies whose hidden column 0 carries the
 * index into m_lista. Field k therefore sits in column k + 1 of both. A chosen row leaves through
 * SelectOption without that index.
 */
#include "TextSearch.h"

#include "PatronComodines.h"
#include "modTabla.h"

#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/TextoLike.h"
#include "data/cSqlSentence.h"
#include "data/clsConnAdmin.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

Q_LOGGING_CATEGORY(lcBusqueda, "zafiro.controls.search")

namespace {
constexpr int kAltoLinea = 40;   // px: the search line, sized for a finger
constexpr int kAltoFila = 44;    // px: a row of the result list, for a finger
constexpr int kAnchoImagen = 16; // px: the free end of the line (240 twips)
constexpr int kDemora = 400;     // ms of typing pause before a search
} // namespace

TextSearch::TextSearch(QWidget *parent)
    : QWidget(parent), m_linea(new QLineEdit(this)), m_caption(new QLabel(this)),
      m_imagen(new QLabel(this)), m_tabla1(new QTableWidget(this)),
      m_temporizador(new QTimer(this)), m_sentencia(std::make_shared<cSqlSentence>())
{
    m_linea->setObjectName(QStringLiteral("TextBuscar"));
    m_caption->setObjectName(QStringLiteral("TextCaption"));
    // The caption lies over the line, so clicks on it must fall through for the line to take the
    // focus.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_caption->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));
    m_imagen->setObjectName(QStringLiteral("Imagen"));
    m_temporizador->setObjectName(QStringLiteral("trmFirtro"));
    m_temporizador->setInterval(kDemora);
    connect(m_temporizador, &QTimer::timeout, this, &TextSearch::alVencerTemporizador);
    connect(m_linea, &QLineEdit::textChanged, this, &TextSearch::alCambiarTexto);
    m_linea->installEventFilter(this);
    // Giving this box the focus puts it in the line, where the event filter then selects the text.
    setFocusProxy(m_linea);

    QTableWidget *t = m_tabla1;
    t->setObjectName(QStringLiteral("Tabla1"));
    modTabla::MarcarGrillaInterna(t);
    t->horizontalHeader()->setVisible(false);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(kAltoFila);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setWordWrap(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setStyleSheet(
        QStringLiteral("QTableWidget { border: 1px solid #7a7a7a; background: white; }"));
    t->hide();
    t->installEventFilter(this);
    connect(t, &QTableWidget::cellClicked, this, [this](int fila, int) { elegir(fila); });

    setMinimumHeight(kAltoLinea);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // At 15 twips to the pixel, the ratio noted at kAnchoImagen, 4455 is 297, so the box starts
    // 313 wide with the free end added.
    resize(modTabla::aPixeles(4455) + kAnchoImagen, kAltoLinea);
    AjustarControles();
}

TextSearch::~TextSearch()
{
    // The line and the list are destroyed after this box's own part (by QWidget, or the list by
    // the window it lies over): they must no longer call this box's filter on their way out.
    m_linea->removeEventFilter(this);
    m_temporizador->stop();
    // A list moved onto the window belongs to that window, which may have destroyed it already;
    // then nothing is left to release here.
    if (m_tabla1) {
        m_tabla1->removeEventFilter(this);
        // The list may lie over the window rather than inside this box.
        if (m_tabla1->parentWidget() != this) {
            delete m_tabla1.data();
        }
    }
}

bool TextSearch::Enabled() const
{
    return m_linea->isEnabled();
}
void TextSearch::Enabled(bool habilitado)
{
    m_linea->setEnabled(habilitado);
}

// A last rule with campo -1 is an empty slot that the first real rule replaces; later rules are
// appended. The list must hold at least one element, because last() needs it. Columna counts
// fields from 0 and is stored unshifted, since AplicarResaltados adds 1 for the index column.
void TextSearch::ResaltarIgualQue(int Columna, const QString &patron, const QColor &Color)
{
    const Regla regla{patron, Columna, Color};
    if (m_reglas.last().campo == -1) {
        m_reglas.last() = regla;
    } else {
        m_reglas.append(regla);
    }
}

// Works with the same kind of empty slot as the rules but stores the column already shifted past
// the index column: ColumnaFiltro(0) and then ColumnaFiltro(2) leave 1 and 3. The columns are
// joined in the order given when matching.
void TextSearch::ColumnaFiltro(int Columna)
{
    if (m_columnasFiltro.last() == -1) {
        m_columnasFiltro.last() = Columna + 1;
    } else {
        m_columnasFiltro.append(Columna + 1);
    }
}

// The width is in twips. Entries pile up instead of replacing one another, and anchoColumna reads
// them from the end.
void TextSearch::ColWidth(int Columna, int ancho)
{
    m_anchos.append({Columna + 1, ancho});
}

QString TextSearch::Caption() const
{
    return m_caption->text();
}

void TextSearch::Caption(const QString &caption)
{
    m_captionTexto = caption;
    m_caption->setText(caption);
}

QString TextSearch::Text() const
{
    return m_linea->text();
}

// The line emits textChanged only when its text differs, so an equal text calls the handler
// directly and Change is raised either way. No search follows, because the wait is started by key
// presses alone.
void TextSearch::Text(const QString &texto)
{
    m_texto = texto;
    if (m_linea->text() == texto) {
        alCambiarTexto(texto);
    } else {
        m_linea->setText(texto);
    }
}

int TextSearch::NumeroResultados() const
{
    return m_tabla1 ? m_tabla1->rowCount() : 0;
}

// A fila of -1 means the current row. When there is no such row the result still has one empty
// text for each field column, so callers can index it by field.
QStringList TextSearch::valor(int fila) const
{
    const int r = fila == -1 ? m_tabla1->currentRow() : fila;
    QStringList textos;
    for (int c = 1; c < m_tabla1->columnCount(); ++c) {
        const QTableWidgetItem *item = r >= 0 ? m_tabla1->item(r, c) : nullptr;
        textos << (item ? item->text() : QString());
    }
    return textos;
}

void TextSearch::CargarSqlSentence(std::shared_ptr<cSqlSentence> mSqls)
{
    // A null statement is replaced by an empty one, whose empty mSelect keeps the statement mode
    // of BuscarCoincidencias switched off.
    m_sentencia = mSqls ? std::move(mSqls) : std::make_shared<cSqlSentence>();
}

// A key missing from the map keeps the present value, yet Text is still applied and so raises
// Change.
void TextSearch::ReadProperties(const QVariantMap &propiedades)
{
    Caption(propiedades.value(QStringLiteral("Caption"), m_captionTexto).toString());
    Text(propiedades.value(QStringLiteral("Text"), m_texto).toString());
}

QVariantMap TextSearch::WriteProperties() const
{
    return {{QStringLiteral("Text"), m_texto}, {QStringLiteral("Caption"), m_captionTexto}};
}

// Extends from the start of the present selection, or from the cursor when nothing is selected.
void TextSearch::SelLength(double largo)
{
    const int inicio =
        m_linea->hasSelectedText() ? m_linea->selectionStart() : m_linea->cursorPosition();
    m_linea->setSelection(inicio, int(TextoNumerico::redondearPar(largo)));
}

// Looks through the full set, not just the visible rows, for a cell equal to the line's text, case
// included. The index counts the link cell, so the first field is 1.
bool TextSearch::Pertenece(int indice) const
{
    const QString texto = m_linea->text();
    for (const FilaLista &fila : m_lista) {
        if (indice >= 0 && indice < fila.size() && fila.at(indice).texto == texto) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- loading

void TextSearch::Limpiar()
{
    m_lista.clear();
    modTabla::LimpiarGrilla(m_tabla1);
}

// The result is in twips. A fixed width loses its sign, so -1500 counts as 1500, and a column with
// neither a fixed nor a measured width gives 0.
int TextSearch::anchoColumna(int columna) const
{
    // A width the screen fixed wins over the measured one, the last given first.
    for (auto it = m_anchos.crbegin(); it != m_anchos.crend(); ++it) {
        if (it->first == columna) {
            return std::abs(it->second);
        }
    }
    return columna >= 0 && columna < m_anchosCalculados.size() ? m_anchosCalculados.at(columna) : 0;
}

// Reads the recordset from its present position to the end. Cell 0 of each row stays empty because
// the index is written only into the table copy, and null fields stay as empty texts. With no
// rows, m_columnas and the measured widths keep their earlier values.
void TextSearch::LlenarLista(Recordset &rs, QList<FilaLista> &destino)
{
    destino.clear();
    if (rs.eof()) {
        return;
    }
    const int campos = rs.FieldCount();
    m_columnas = campos + 1;
    const QFontMetrics fm(m_tabla1->font());
    QList<int> anchoTexto(m_columnas, 0);
    for (; !rs.eof(); rs.MoveNext()) {
        FilaLista fila(m_columnas);
        for (int k = 0; k < campos; ++k) {
            const QVariant v = rs.Fields(k);
            if (!v.isValid() || v.isNull()) {
                continue;
            }
            fila[k + 1].texto = TextoNumerico::textoDeValor(v);
            anchoTexto[k + 1] = std::max(anchoTexto[k + 1],
                                         modTabla::aTwips(fm.horizontalAdvance(fila[k + 1].texto)));
        }
        destino.append(std::move(fila));
    }
    m_anchosCalculados = QList<int>(m_columnas, 0);
    for (int c = 1; c < m_columnas; ++c) {
        // Adds 240 twips of room to the widest text: 60 px of text is 900 twips at 15 to the
        // pixel, so the column gets 1140, or 76 px.
        m_anchosCalculados[c] = anchoTexto.at(c) + 240;
    }
}

// Replaces both the full set and the table rows, without showing the list or applying the row
// limit. A recordset that delivered rows is closed afterwards, so the caller cannot go on reading
// it.
void TextSearch::CargarRecordSet(Recordset &rs, const QVariant &)
{
    m_lista.clear();
    m_tabla1->setRowCount(0);
    if (!rs.isOpen() || rs.eof()) {
        return;
    }
    LlenarLista(rs, m_lista);
    m_tabla1->setColumnCount(m_columnas);
    for (int i = 0; i < m_lista.size(); ++i) {
        copiarFila(i);
    }
    rs.Close();
}

// Fills only the full set; the table stays without rows until a search copies the matches into it.
// A list whose first element is empty is taken as no list.
void TextSearch::CargarArray(const QStringList &lista)
{
    Limpiar();
    m_columnas = 2;
    m_tabla1->setColumnCount(2);
    if (lista.isEmpty() || lista.first().isEmpty()) {
        return;
    }
    for (const QString &elemento : lista) {
        m_lista.append(FilaLista{Celda{}, Celda{elemento, {}}});
    }
    m_anchosCalculados = {0, modTabla::aTwips(m_linea->width())};
}

// ---------------------------------------------------------------- searching

void TextSearch::buscarEnBase(const QString &sql, const QVariantList &parametros)
{
    Recordset rs = ConexionBD().Query(sql, parametros);
    if (!rs.ok()) {
        qCWarning(lcBusqueda).noquote() << "search failed:" << rs.errorText();
        m_lista.clear();
        m_tabla1->setRowCount(0);
        ModuleMsg::MensajeError(QStringLiteral("No se pudo realizar la búsqueda: ") +
                                rs.errorText());
        return;
    }
    CargarRecordSet(rs);
}

// Appends one row of the full set to the table. The index written in column 0 is what lets
// PintarFila find its way back, and a colour kept from an earlier search is put on again here.
void TextSearch::copiarFila(int filaLista)
{
    const FilaLista &origen = m_lista.at(filaLista);
    const int r = m_tabla1->rowCount();
    m_tabla1->insertRow(r);
    m_tabla1->setItem(r, 0, new QTableWidgetItem(QString::number(filaLista)));
    for (int c = 1; c < m_columnas && c < origen.size(); ++c) {
        auto *item = new QTableWidgetItem(origen.at(c).texto);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (origen.at(c).fondo.isValid()) {
            item->setBackground(origen.at(c).fondo);
        }
        m_tabla1->setItem(r, c, item);
    }
}

// Rows come from the statement when it has a select part, otherwise from m_consulta when set,
// otherwise from what was loaded before. The first two replace m_lista on each search; the third
// leaves it whole and only picks from it.
void TextSearch::BuscarCoincidencias(const QString &texto)
{
    const bool modoSentencia = m_sentencia && !m_sentencia->mSelect().isEmpty();
    const bool modoConsulta = !modoSentencia && !m_consulta.isEmpty();
    if (modoSentencia) {
        const cSqlSentence::Busqueda b = m_sentencia->SentenciaBusqueda(texto);
        buscarEnBase(b.sql, b.parametros);
    } else if (modoConsulta) {
        // The words in their order with anything between them; a typed "%" or "_" is a letter.
        QStringList palabras = texto.split(u' ', Qt::SkipEmptyParts);
        for (QString &palabra : palabras) {
            palabra = TextoLike::literal(palabra);
        }
        // "juan perez" becomes "%juan%perez%", and a text of blanks alone becomes "%", which
        // matches any text.
        const QString patron =
            palabras.isEmpty() ? QStringLiteral("%") : u'%' + palabras.join(u'%') + u'%';
        buscarEnBase(m_consulta, {Nombrado(QStringLiteral("Item"), patron)});
    }

    ocultarLista();
    // Loading from the database has already put its rows in the table; they are cleared here and
    // copied again so that the limit applies.
    m_tabla1->setRowCount(0);
    m_tabla1->setColumnCount(m_columnas);
    // Exactly as many rows as the limit, in every mode.
    const int limite = std::max(0, m_limite);
    // With no m_consulta the rows are matched here in memory, and that includes rows a statement
    // has just returned. With one, the database has done the matching and the first rows up to the
    // limit are taken.
    if (m_consulta.isEmpty()) {
        const QString buscado = texto.toUpper();
        const PatronComodines like(u'*' + buscado + u'*');
        for (int i = 0; i < m_lista.size() && m_tabla1->rowCount() < limite; ++i) {
            QString unido;
            for (const int columna : std::as_const(m_columnasFiltro)) {
                // An unset filter column, or one beyond the loaded columns, falls back to the
                // first field.
                const int c = (columna == -1 || columna >= m_columnas) ? 1 : columna;
                unido += c < m_lista.at(i).size() ? m_lista.at(i).at(c).texto : QString();
            }
            unido = unido.toUpper();
            // A text that is no valid pattern (an unclosed "[") is looked for as it stands.
            const bool coincide =
                like.valido() ? like.coincide(unido).value_or(false) : unido.contains(buscado);
            if (coincide) {
                copiarFila(i);
            }
        }
    } else {
        for (int i = 0; i < m_lista.size() && i < limite; ++i) {
            copiarFila(i);
        }
    }
    AplicarResaltados();
    if (m_tabla1->rowCount() > 0) {
        mostrarLista();
    }
}

void TextSearch::AplicarResaltados()
{
    // The first rule decides for the whole pass: an empty slot or an invalid colour there skips
    // the later rules too.
    if (m_reglas.first().campo == -1 || !m_reglas.first().color.isValid()) {
        return;
    }
    for (int r = 0; r < m_tabla1->rowCount(); ++r) {
        // Rules are tried in order and each match repaints the row, so the last matching rule
        // gives the final colour.
        for (const Regla &regla : std::as_const(m_reglas)) {
            if (regla.campo < 0 || regla.campo + 1 >= m_tabla1->columnCount()) {
                continue;
            }
            const QTableWidgetItem *item = m_tabla1->item(r, regla.campo + 1);
            const QString celda = item ? item->text() : QString();
            bool coincide = false;
            // A cell that reads as a number is compared by rounded value, and then a pattern that
            // is no number cannot match it. Other cells are compared as whole texts, ignoring
            // case.
            if (const auto numero = TextoNumerico::aNumero(celda)) {
                const auto patron = TextoNumerico::aNumero(regla.patron);
                coincide = patron && TextoNumerico::redondearPar(*numero) ==
                                         TextoNumerico::redondearPar(*patron);
            } else {
                coincide = celda.toUpper() == regla.patron.toUpper();
            }
            if (coincide) {
                PintarFila(r, regla.color);
            }
        }
    }
}

void TextSearch::PintarFila(int fila, const QColor &Color)
{
    if (fila < 0 || fila >= m_tabla1->rowCount()) {
        return;
    }
    for (int c = 0; c < m_tabla1->columnCount(); ++c) {
        if (QTableWidgetItem *item = m_tabla1->item(fila, c)) {
            item->setBackground(Color);
        }
    }
    // The full-list row that this visible row shows keeps the colour for later searches.
    const QTableWidgetItem *enlace = m_tabla1->item(fila, 0);
    const int i = enlace ? enlace->text().toInt() : -1;
    if (i >= 0 && i < m_lista.size()) {
        for (Celda &celda : m_lista[i]) {
            celda.fondo = Color;
        }
    }
}

// ---------------------------------------------------------------- the list on screen

void TextSearch::mostrarLista()
{
    QTableWidget *t = m_tabla1;
    t->setColumnHidden(0, true);
    int ancho = 0;
    // A shown column is never narrower than its texts: a phone cut to "300111..." cannot be
    // told from another.
    const int margen = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) +
                       t->fontMetrics().averageCharWidth();
    for (int c = 1; c < t->columnCount(); ++c) {
        int px = modTabla::aPixeles(anchoColumna(c));
        // A width of 0 is left alone, so a column fixed at 0 stays out of sight whatever its
        // texts.
        if (px > 0) {
            for (int r = 0; r < t->rowCount(); ++r) {
                if (const QTableWidgetItem *item = t->item(r, c)) {
                    px = std::max(px, t->fontMetrics().horizontalAdvance(item->text()) + margen);
                }
            }
        }
        t->setColumnWidth(c, px);
        ancho += px;
    }
    ancho = std::max(ancho + 2, m_linea->width());
    int alto = kAltoFila * t->rowCount() + 2;
    // The list lies over the window below the line, as a drop-down does.
    QWidget *ventana = window();
    // When the box is itself the window there is nothing to lie over, so it grows to hold the
    // list, and ocultarLista shrinks it back to the line's height.
    if (ventana == this) {
        if (t->parentWidget() != this) {
            t->setParent(this);
        }
        resize(std::max(width(), ancho), kAltoLinea + alto);
        t->setGeometry(0, kAltoLinea, ancho, alto);
    } else {
        if (t->parentWidget() != ventana) {
            t->setParent(ventana);
        }
        const QPoint esquina = mapTo(ventana, QPoint(0, m_linea->height()));
        // Ten rows ask for 442 px: with 300 px left below the line the list gets 300 and scrolls,
        // and with only 50 left it still gets 132, the height of three rows.
        alto = std::min(alto, std::max(kAltoFila * 3, ventana->height() - esquina.y()));
        ancho = std::min(ancho, std::max(m_linea->width(), ventana->width() - esquina.x()));
        t->setGeometry(QRect(esquina, QSize(ancho, alto)));
    }
    t->raise();
    // Needed even for a list that was showing, since setParent hides the widget it moves.
    t->show();
}

void TextSearch::ocultarLista()
{
    m_tabla1->hide();
    if (window() == this && height() != kAltoLinea) {
        resize(width(), kAltoLinea);
    }
}

void TextSearch::elegir(int filaVisible)
{
    if (filaVisible < 0 || filaVisible >= m_tabla1->rowCount()) {
        return;
    }
    m_tabla1->setCurrentCell(filaVisible, 1);
    // The texts are read before the signal goes out, because a receiver may load or search again
    // and replace the rows.
    QStringList textos = valor(filaVisible);
    ocultarLista();
    // A wait still running would otherwise search again and reopen the list just after the choice.
    m_temporizador->stop();
    emit SelectOption(textos);
}

// Gives the one visible row that has a filter column equal to the text, ignoring case and outer
// blanks, or -1 when the text is blank or no single row fits.
int TextSearch::filaExacta(const QString &texto) const
{
    // "PAPAS" also lists "PAPAS FRANCESAS": the name typed whole is the one meant. Two rows that
    // both carry it are for the operator to tell apart.
    const QString buscado = texto.trimmed();
    if (buscado.isEmpty()) {
        return -1;
    }
    int hallada = -1;
    for (int r = 0; r < m_tabla1->rowCount(); ++r) {
        bool igual = false;
        for (const int columna : std::as_const(m_columnasFiltro)) {
            const int c = (columna == -1 || columna >= m_columnas) ? 1 : columna;
            const QTableWidgetItem *item = m_tabla1->item(r, c);
            igual = igual ||
                    (item && item->text().trimmed().compare(buscado, Qt::CaseInsensitive) == 0);
        }
        if (igual) {
            if (hallada >= 0) {
                return -1;
            }
            hallada = r;
        }
    }
    return hallada;
}

// ---------------------------------------------------------------- typing

void TextSearch::TextBuscar_KeyPress(int &KeyAscii)
{
    if (KeyAscii != 13) {
        KeyAscii = QChar(KeyAscii).toUpper().unicode();
        m_caption->hide();
        // The filter runs before the line takes the key, so this is the text without it. The first
        // letter typed into an empty line therefore starts no wait.
        if (m_linea->text().isEmpty()) {
            m_caption->show();
            ocultarLista();
        } else if (!m_temporizador->isActive()) {
            m_temporizador->start();
        }
    }
    emit KeyPress(KeyAscii);
}

// Runs for typed, pasted and assigned text alike, and settles the caption from the text as it now
// stands, after TextBuscar_KeyPress judged it by the text before the key.
void TextSearch::alCambiarTexto(const QString &texto)
{
    m_caption->setVisible(texto.isEmpty());
    m_texto = texto;
    QString copia = texto;
    emit Change(copia);
}

void TextSearch::alVencerTemporizador()
{
    // The timer repeats by default; stopping it makes each start good for one search.
    m_temporizador->stop();
    if (!m_linea->text().isEmpty()) {
        BuscarCoincidencias(m_linea->text());
    }
}

bool TextSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_linea) {
        if (event->type() == QEvent::FocusIn) {
            m_linea->selectAll();
            return false;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto *e = static_cast<QKeyEvent *>(event);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // Searches afresh without waiting for the timer, so the choice below is made from rows
            // that fit the text as it stands now.
            BuscarCoincidencias(m_linea->text());
            if (m_tabla1->rowCount() == 1) {
                elegir(0);
            } else if (const int exacta = filaExacta(m_linea->text()); exacta >= 0) {
                elegir(exacta);
            }
            int tecla = 13;
            // Sent after any choice, so receivers get SelectOption first and the Enter key second.
            TextBuscar_KeyPress(tecla);
            return true;
        }
        if (e->key() == Qt::Key_Down) {
            if (m_tabla1->isVisible() && m_tabla1->rowCount() > 0) {
                m_temporizador->stop();
                m_tabla1->setFocus();
                m_tabla1->setCurrentCell(0, 1);
            }
            // The key is consumed even when no list is open.
            return true;
        }
        int tecla = 0;
        if (e->key() == Qt::Key_Backspace) {
            tecla = 8;
        } else if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                   !e->text().isEmpty() && e->text().at(0).isPrint()) {
            tecla = e->text().at(0).unicode();
        }
        if (tecla == 0) {
            return false;
        }
        const int original = tecla;
        TextBuscar_KeyPress(tecla);
        // A code of 0 after the call swallows the key.
        if (tecla == 0) {
            return true;
        }
        if (tecla != original) {
            // A changed code is inserted by hand and the original event dropped, or the line would
            // take the letter as typed as well. An "a" goes in as 97 and comes back as 65, so "A"
            // is inserted. Capitals, digits and Backspace come back unchanged and are left to the
            // line.
            m_linea->insert(QString(QChar(tecla)));
            return true;
        }
        return false;
    }
    if (watched == m_tabla1 && event->type() == QEvent::KeyPress) {
        auto *e = static_cast<QKeyEvent *>(event);
        switch (e->key()) {
        // Left to the table, which moves its current row; Enter then picks that row.
        case Qt::Key_Up:
        case Qt::Key_Down:
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            elegir(m_tabla1->currentRow());
            return true;
        default:
            if (m_linea->isVisible() && !e->text().isEmpty()) {
                // Typing goes on in the line.
                m_linea->setFocus();
                QKeyEvent copia(QEvent::KeyPress, e->key(), e->modifiers(), e->text());
                // The copy passes through this filter again as a key of the line, so it gets the
                // same upper-casing and wait as one typed there.
                QCoreApplication::sendEvent(m_linea, &copia);
                return true;
            }
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TextSearch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    AjustarControles();
}

// Depends on the width alone, so the line keeps its height when mostrarLista makes the box taller.
// A box 313 wide gets a line of 297 with the image starting at 297.
void TextSearch::AjustarControles()
{
    const int anchoLinea = std::max(0, width() - kAnchoImagen);
    m_linea->setGeometry(0, 0, anchoLinea, kAltoLinea);
    m_imagen->setGeometry(width() - kAnchoImagen, 0, kAnchoImagen, kAnchoImagen);
    m_caption->setGeometry(4, 2, std::max(0, anchoLinea - 5), kAltoLinea - 4);
}
