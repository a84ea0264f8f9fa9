/*
 * Joins a line edit and a caption label into one input whose kind, m_tipo, decides which keys pass
 * and how amounts are grouped. Keys and pastes enter through eventFilter, pass the filter of the
 * kind and, in the numeric kinds, are tried against the field's limits as the text they would
 * leave. Accepted text reaches alCambiar through textChanged, which regroups amounts, keeps
 * m_texto in step and emits Change. Text set by the screen does not pass the key filter, so Leer
 * checks the finished text again before it gives out a number.
 */
#include "TextValidador.h"

#include "data/ModuleMsg.h"
#include "data/RevisionMonto.h"
#include "data/TextoNumerico.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace {

// The code of the character a key event types, as the old key-press codes: Enter 13,
// Backspace 8; 0 for keys that type nothing (arrows, function keys).
int codigoTecla(const QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        return 13;
    }
    if (e->key() == Qt::Key_Backspace) {
        return 8;
    }
    // Shortcuts count as typing nothing, so copy, select all and the like go on to the line edit
    // unfiltered. Paste is a shortcut too, which is why eventFilter looks for it before it asks
    // for this code.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return 0;
    }
    const QString t = e->text();
    if (t.isEmpty() || !t.at(0).isPrint()) {
        return 0;
    }
    return t.at(0).unicode();
}

bool esDigito(int tecla)
{
    return tecla >= '0' && tecla <= '9';
}

// A whole amount with cents as it is being typed: the whole part grouped, the decimals kept as
// typed (the comma and what follows it), so a half-typed "12," stays.
QString montoAgrupado(const QString &texto)
{
    const QLocale &loc = TextoNumerico::regional();
    const QChar coma = loc.decimalPoint().at(0);
    const qsizetype posicion = texto.indexOf(coma);
    QString entero;
    // Keeping only the digits drops the group marks of the previous pass, so the grouping starts
    // afresh each time.
    for (const QChar c : posicion < 0 ? texto : texto.left(posicion)) {
        if (c.isDigit()) {
            entero += c;
        }
    }
    // Leading zeros go but one digit stays: "007" becomes "7" and "0" stays "0". A text that
    // starts with the comma has no whole digits and gets a "0" in front, so ",5" becomes "0,5".
    while (entero.size() > 1 && entero.startsWith(u'0')) {
        entero.remove(0, 1);
    }
    QString agrupado = entero.isEmpty() ? QStringLiteral("0") : entero;
    // Marks go in from right to left, so an insertion never shifts a position still to come:
    // "1234567" takes one at 4, then one at 1, and reads "1.234.567".
    for (qsizetype i = agrupado.size() - 3; i > 0; i -= 3) {
        agrupado.insert(i, loc.groupSeparator());
    }
    return posicion < 0 ? agrupado : agrupado + texto.mid(posicion);
}

} // namespace

TextValidador::TextValidador(QWidget *parent)
    : QWidget(parent), m_principal(new QLineEdit(this)), m_etiqueta(new QLabel(this))
{
    m_principal->setObjectName(QStringLiteral("TextPrincipal"));
    m_etiqueta->setObjectName(QStringLiteral("TextCaption"));
    // The caption lies over the box; a touch on it reaches the box.
    m_etiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_etiqueta->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));
    m_principal->installEventFilter(this);
    connect(m_principal, &QLineEdit::textChanged, this, &TextValidador::alCambiar);
    // Focus given to this widget lands on the line edit, so a screen can treat the pair as one
    // control.
    setFocusProxy(m_principal);
    setMinimumHeight(36);
    resize(281, 36);
    AjustarCajas();
}

void TextValidador::Caption(const QString &caption)
{
    m_caption = caption;
    m_etiqueta->setText(caption);
}

// setText emits textChanged only when the text differs, so an equal text is passed to alCambiar by
// hand. Either way the caption, the grouping and the Change signal follow.
void TextValidador::Text(const QString &texto)
{
    m_texto = texto;
    if (m_principal->text() == texto) {
        alCambiar(texto);
    } else {
        m_principal->setText(texto);
    }
}

bool TextValidador::Enabled() const
{
    return m_principal->isEnabled();
}
void TextValidador::Enabled(bool habilitado)
{
    m_principal->setEnabled(habilitado);
}

void TextValidador::ReadProperties(const QVariantMap &propiedades)
{
    // The kind is read before the text, because Text formats what it is given by the kind in force
    // at that moment.
    m_tipo = propiedades.value(QStringLiteral("Tipo"), m_tipo).toInt();
    if (m_tipo == 5) {
        m_principal->setEchoMode(QLineEdit::Password);
        m_principal->setStyleSheet(QStringLiteral("lineedit-password-character: 88;"));
    }
    Caption(propiedades.value(QStringLiteral("Caption"), m_caption).toString());
    Text(propiedades.value(QStringLiteral("Text"), m_texto).toString());
}

QVariantMap TextValidador::WriteProperties() const
{
    return {{QStringLiteral("Text"), m_texto},
            {QStringLiteral("Caption"), m_caption},
            {QStringLiteral("Tipo"), m_tipo}};
}

bool TextValidador::filtraTeclas() const
{
    return m_tipo >= 1 && m_tipo <= 4;
}

// Exactly one dash must split the text into two numbers: "10-20" passes, while "10" gives one
// piece and "10-20-30" three. The text judged is the one now in the box, not one about to be typed
// or pasted.
bool TextValidador::EsParNumerico() const
{
    const QStringList piezas = (m_principal->text() + u' ').split(u'-');
    return piezas.size() == 2 && TextoNumerico::esNumerico(piezas.at(0)) &&
           TextoNumerico::esNumerico(piezas.at(1));
}

// Returns the character to insert, which may differ from the one typed: outside kind 4 a point
// comes back as a comma. Enter and Backspace pass as their codes, and 0 means refused.
int TextValidador::FiltrarNumero(int tecla) const
{
    // In an amount box the point is the thousands' mark, as the house writes money, and the box
    // groups the thousands itself; in a plain number it is the decimal comma.
    if (tecla == '.' && !agrupaMiles()) {
        tecla = ',';
    }
    if (tecla == '.') {
        return tecla;
    }
    if (tecla == 13 || tecla == 8 || tecla == '%' || tecla == ',' || esDigito(tecla)) {
        return tecla;
    }
    // A pair of numbers set by the screen (10-20) may take a dash, never a letter.
    if (tecla == '-' && EsParNumerico()) {
        return tecla;
    }
    return 0;
}

// Judges the text as it would be with the key added at its end. For "10-20" the digits pass as a
// number, the dash passes because "10" is a number without a dash, and the 2 and the 0 pass
// because both sides are then numbers. A second dash makes three pieces and is refused.
int TextValidador::FiltrarDigitosGuion(int tecla) const
{
    if (tecla == 13 || tecla == 8) {
        return tecla;
    }
    if (tecla != '-' && !esDigito(tecla)) {
        return 0;
    }
    const QString actual = m_principal->text();
    const QString con = actual + QChar(tecla);
    if (TextoNumerico::esNumerico(con)) {
        return tecla;
    }
    // A number followed by its one dash (a trailing sign to the old number test) waits for the
    // second number.
    if (tecla == '-' && !actual.contains(u'-') && TextoNumerico::esNumerico(actual)) {
        return tecla;
    }
    const QStringList piezas = con.split(u'-');
    if (piezas.size() == 2 && TextoNumerico::esNumerico(piezas.at(0)) &&
        TextoNumerico::esNumerico(piezas.at(1))) {
        return tecla;
    }
    return 0;
}

int TextValidador::filtrarTecla(int tecla) const
{
    switch (m_tipo) {
    case 1:
    case 3:
    case 4:
        return FiltrarNumero(tecla);
    case 2:
        return FiltrarDigitosGuion(tecla);
    default:
        return tecla;
    }
}

// Once called, the field's own decimals replace those of the kind, and a negative count is stored
// as 0. The value -1, which means the kind's default, therefore cannot be set from here.
void TextValidador::Limites(double maximo, int decimales)
{
    m_maximo = maximo;
    m_decimales = std::max(0, decimales);
}

int TextValidador::Decimales() const
{
    if (m_decimales >= 0) {
        return m_decimales;
    }
    return m_tipo == 1 ? 0 : (m_tipo == 4 ? 2 : 4);
}

QString TextValidador::NombreCampo() const
{
    return m_nombreCampo.isEmpty() ? m_caption : m_nombreCampo;
}

// 32767 is the line edit's own default maximum, so it stands for no limit here, and the getter
// turns it back into 0.
void TextValidador::MaxLength(int largo)
{
    m_principal->setMaxLength(largo > 0 ? largo : 32767);
}

int TextValidador::MaxLength() const
{
    return m_principal->maxLength() == 32767 ? 0 : m_principal->maxLength();
}

// Returns the first reason found, in the order sign, decimals, size. A text that is no number at
// all gives no reason here: the key filter, the paste and Leer each refuse that themselves.
QString TextValidador::motivoRechazo(const QString &texto) const
{
    const QString campo = QStringLiteral("El campo \"%1\" ").arg(NombreCampo());
    QString t = texto.trimmed();
    // A percentage and a pair of numbers (10-20) set by the screen are not amounts.
    if (t.isEmpty() || t.contains(u'%') || EsParNumerico()) {
        return {};
    }
    if (t.contains(u'-')) {
        return campo + QStringLiteral("no admite números negativos");
    }
    const QChar decimal = TextoNumerico::regional().decimalPoint().at(0);
    const qsizetype coma = t.indexOf(decimal);
    if (coma >= 0) {
        if (Decimales() == 0) {
            return campo + QStringLiteral("no admite decimales");
        }
        if (t.indexOf(decimal, coma + 1) >= 0) {
            return campo + QStringLiteral("admite un solo separador decimal");
        }
        // Counts the characters after the comma: "12,345" has length 6 with the comma at 2, so 6 -
        // 2 - 1 = 3, which is too many for a field of two decimals.
        if (t.size() - coma - 1 > Decimales()) {
            return campo + QStringLiteral("admite a lo sumo %1 decimales").arg(Decimales());
        }
        if (coma == t.size() - 1) {
            t.chop(1); // the decimals are still to come
        }
    }
    const auto numero = TextoNumerico::aNumero(t);
    if (numero && *numero > m_maximo) {
        return campo + QStringLiteral("no admite números mayores que %1")
                           .arg(TextoNumerico::regional().toString(m_maximo, 'f', 0));
    }
    return {};
}

QString TextValidador::motivoAgrupacion(const QString &texto) const
{
    if (!agrupaMiles()) {
        return {};
    }
    const QLocale &loc = TextoNumerico::regional();
    QString entero = texto.trimmed();
    entero.remove(loc.currencySymbol()).remove(u' ');
    // Only the whole part is judged, so whatever follows the decimal comma cannot upset the count
    // of groups.
    entero =
        entero.left(entero.indexOf(loc.decimalPoint()) < 0 ? entero.size()
                                                           : entero.indexOf(loc.decimalPoint()));
    const QStringList grupos = entero.split(loc.groupSeparator());
    bool bien = true;
    // Every group after the first must have three digits, and a first group that has others after
    // it one to three. "1.000" gives "1" and "000" and passes; "10.50" fails on "50"; "1000", with
    // no mark at all, is a single group and passes.
    for (qsizetype i = 1; i < grupos.size(); ++i) {
        bien = bien && grupos.at(i).size() == 3;
    }
    bien = bien && (grupos.size() == 1 || (!grupos.at(0).isEmpty() && grupos.at(0).size() <= 3));
    if (bien) {
        return {};
    }
    return QStringLiteral("El campo \"%1\" agrupa los miles de a tres cifras y lleva los centavos "
                          "tras la coma: \"%2\" no es un valor")
        .arg(NombreCampo(), texto.trimmed());
}

QString TextValidador::soloNumeros() const
{
    return QStringLiteral("El campo \"%1\" solo admite números").arg(NombreCampo());
}

// An empty result has two meanings: the box is empty and nothing was said, or the text was refused
// and the operator has been told. A screen that must tell them apart looks at Text().
std::optional<double> TextValidador::Leer()
{
    const QString texto = Text();
    if (texto.isEmpty()) {
        return std::nullopt;
    }
    // Grouped as the box shows it, or typed with its decimals: the regional reading.
    const std::optional<double> numero = TextoNumerico::aNumero(texto);
    QString motivo;
    if (!numero) {
        motivo = soloNumeros() + QStringLiteral(": \"%1\" no es un número").arg(texto);
    } else if (esNumerico()) {
        motivo = motivoAgrupacion(texto);
        if (motivo.isEmpty()) {
            motivo = motivoRechazo(texto);
        }
    }
    // The check of the money type comes last and runs for every kind. It may read *numero because
    // a text that gave no number already has a reason by now.
    if (motivo.isEmpty()) {
        motivo = RevisionMonto::motivo(NombreCampo(), *numero);
    }
    if (!motivo.isEmpty()) {
        rechazar(motivo);
        return std::nullopt;
    }
    return numero;
}

// The result is only a trial text and the box is not touched. The selection is taken out first, as
// the line edit does on typing, so a digit typed over a fully selected amount is judged alone and
// not added to the old digits.
QString TextValidador::conInsercion(const QString &insertado) const
{
    QString t = m_principal->text();
    int cursor = m_principal->cursorPosition();
    if (m_principal->hasSelectedText()) {
        cursor = m_principal->selectionStart();
        t.remove(cursor, m_principal->selectedText().size());
    }
    return t.insert(cursor, insertado);
}

void TextValidador::rechazar(const QString &motivo)
{
    ModuleMsg::MensajeError(motivo);
    m_principal->setFocus();
}

void TextValidador::pegarFiltrado(const QString &texto)
{
    QString filtrado;
    bool rechazado = false;
    const QString limpio = texto.trimmed();
    for (qsizetype i = 0; i < limpio.size(); ++i) {
        const int tecla = filtrarTecla(limpio.at(i).unicode());
        // Codes 13 and 8 pass the key filter as Enter and Backspace, but inside a pasted text they
        // are control characters, so they count as refused.
        if (tecla != 0 && tecla != 13 && tecla != 8) {
            filtrado += QChar(tecla);
        } else if (!(i == 0 && limpio.at(i) == u'-')) {
            // A leading sign is told below, as the field's own refusal.
            rechazado = true;
        }
    }
    // Its digits alone would make another number: "12a3" is not 123.
    if (rechazado && esNumerico()) {
        return rechazar(soloNumeros() + QStringLiteral(": \"%1\" no es un número").arg(texto));
    }
    if (filtrado.isEmpty()) {
        return;
    }
    // A pasted negative number loses nothing silently either.
    const QString conSigno = limpio.startsWith(u'-') ? u'-' + filtrado : filtrado;
    if (esNumerico()) {
        // The grouping is checked on the pasted piece alone, since alCambiar regroups the whole
        // text after the insertion. The limits are checked on the whole text that would result.
        QString motivo = motivoAgrupacion(filtrado);
        if (motivo.isEmpty()) {
            motivo = motivoRechazo(conInsercion(conSigno));
        }
        if (!motivo.isEmpty()) {
            return rechazar(motivo);
        }
    }
    m_principal->insert(filtrado);
}

bool TextValidador::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_principal) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *e = static_cast<QKeyEvent *>(event);
        // This must come before codigoTecla, which gives 0 for a Ctrl shortcut and would let the
        // line edit paste the text unfiltered.
        if (filtraTeclas() && e->matches(QKeySequence::Paste)) {
            pegarFiltrado(QApplication::clipboard()->text());
            return true;
        }
        const int original = codigoTecla(e);
        if (original == 0) {
            return false;
        }
        int tecla = filtrarTecla(original);
        // What the key would leave in the box must fit the field: a refused sign, decimal or
        // digit is told, never dropped silently.
        QString motivo;
        // Enter and Backspace add no character, so there is nothing to try against the limits. A
        // pair such as 10-20 is not an amount and is left out as well.
        if (esNumerico() && original != 13 && original != 8 && !EsParNumerico()) {
            if (tecla == 0 && original == '-') {
                motivo = motivoRechazo(conInsercion(QStringLiteral("-")));
            } else if (tecla == 0) {
                motivo = soloNumeros();
            } else {
                motivo = motivoRechazo(conInsercion(QString(QChar(tecla))));
            }
            if (!motivo.isEmpty()) {
                tecla = 0;
            }
        }
        // Listeners get the filtered key by reference and may change it or set it to 0 to swallow
        // it. They also hear of refused keys, as 0, and a refusal with a reason stands whatever
        // they put there.
        emit KeyPress(tecla);
        if (!motivo.isEmpty()) {
            rechazar(motivo);
            return true;
        }
        if (tecla == 0) {
            return true;
        }
        // An unchanged key goes on to the line edit's own handling, which also covers Enter and
        // Backspace. A changed one, such as a point turned into a comma, is inserted here and the
        // original event is stopped.
        if (tecla == original) {
            return false;
        }
        m_principal->insert(QString(QChar(tecla)));
        return true;
    }
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        // Pasting through the menu or dropping text would pass the key filter by.
        return filtraTeclas();
    case QEvent::FocusIn:
        m_principal->selectAll();
        return false;
    case QEvent::FocusOut:
        // Halves of a pair such as "10-" must be allowed while typing, so kind 2 can be judged as
        // a whole only when the focus leaves.
        if (m_tipo == 2 && !m_principal->text().isEmpty() &&
            !TextoNumerico::esNumerico(m_principal->text()) && !EsParNumerico()) {
            ModuleMsg::MensajeError(QStringLiteral("El número no es un valor valido"));
            m_principal->setFocus();
        }
        return false;
    default:
        return false;
    }
}

void TextValidador::alCambiar(const QString &texto)
{
    if (!texto.isEmpty()) {
        m_etiqueta->hide();
        if (m_tipo == 1 || m_tipo == 4) {
            const auto numero = TextoNumerico::aNumero(texto);
            // A number beyond whole 64-bit amounts is left as it stands, never wrapped around.
            if (numero && std::abs(*numero) < 1e15) {
                const QLocale &loc = TextoNumerico::regional();
                const QString nuevo = Decimales() > 0
                                          ? montoAgrupado(texto)
                                          : loc.toString(TextoNumerico::redondearPar(*numero));
                // Formatting a text already formatted must give the same text, because setText
                // calls this method again. The inner call finds nothing to change, stores m_texto
                // and emits Change; the outer one returns at once, so listeners hear of the edit a
                // single time.
                if (nuevo != texto) {
                    // The new text runs this handling again.
                    m_principal->setText(nuevo);
                    m_principal->setCursorPosition(int(nuevo.size()));
                    return;
                }
                m_principal->setCursorPosition(int(texto.size()));
            }
        }
    } else {
        m_etiqueta->show();
    }
    m_texto = texto;
    emit Change();
}

void TextValidador::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    AjustarCajas();
}

void TextValidador::AjustarCajas()
{
    m_principal->setGeometry(0, 0, width(), height());
    // The caption sits inside the box with a margin of 4 pixels at the sides and 2 above and
    // below; the floor of 0 keeps its size from going negative in a very small widget.
    m_etiqueta->setGeometry(4, 2, std::max(0, width() - 8), std::max(0, height() - 4));
}
