/*
 * Builds a touch keyboard from a table of key indices and turns each press into an edit of its own
 * text box. The alTocar() functions attach it to boxes elsewhere: an event filter runs the dialog
 * modally when the box is touched and, if it was accepted, hands the text to a callback. The
 * callbacks differ only in how they deliver it: as a whole, as keystrokes or as a search. Because
 * showEvent() empties the box, a caller can prepare its echo mode beforehand but not its text.
 */
#include "DialogTeclado.h"

#include "TextSearch.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kEspacio = 26;
constexpr int kEnter = 27;
constexpr int kRetro = 43;
constexpr int kBorrar = 44;
constexpr int kArroba = 45;
constexpr int kGuion = 46;
constexpr int kGuionBajo = 47;
constexpr int kPorciento = 48;
constexpr int kAltoTecla = 56;
constexpr int kAnchoTecla = 60;

// The keys by row as they stand on the panel, each with its columns.
struct Tecla {
    int indice;
    int columnas;
};
// Each row adds up to 13 columns, for example ten letters and a "Borrar" of 3; a key added or
// widened must keep that total or the right edge turns ragged.
const QList<QList<Tecla>> &filas()
{
    // Gives a letter the index that textoTecla() reads back: 'Q' is 16, and 'A' is 42 instead of
    // 0.
    const auto letra = [](char c) { return c == 'A' ? 42 : c - 'A'; };
    static const QList<QList<Tecla>> f{{{31, 1},
                                        {32, 1},
                                        {33, 1},
                                        {34, 1},
                                        {35, 1},
                                        {36, 1},
                                        {37, 1},
                                        {38, 1},
                                        {39, 1},
                                        {40, 1},
                                        {kPorciento, 1},
                                        {kRetro, 2}},
                                       {{letra('Q'), 1},
                                        {letra('W'), 1},
                                        {letra('E'), 1},
                                        {letra('R'), 1},
                                        {letra('T'), 1},
                                        {letra('Y'), 1},
                                        {letra('U'), 1},
                                        {letra('I'), 1},
                                        {letra('O'), 1},
                                        {letra('P'), 1},
                                        {kBorrar, 3}},
                                       {{letra('A'), 1},
                                        {letra('S'), 1},
                                        {letra('D'), 1},
                                        {letra('F'), 1},
                                        {letra('G'), 1},
                                        {letra('H'), 1},
                                        {letra('J'), 1},
                                        {letra('K'), 1},
                                        {letra('L'), 1},
                                        {28, 1},
                                        {kEnter, 3}},
                                       {{letra('Z'), 1},
                                        {letra('X'), 1},
                                        {letra('C'), 1},
                                        {letra('V'), 1},
                                        {letra('B'), 1},
                                        {letra('N'), 1},
                                        {letra('M'), 1},
                                        {30, 1},
                                        {29, 1},
                                        {41, 1},
                                        {kArroba, 1},
                                        {kGuion, 1},
                                        {kGuionBajo, 1}},
                                       {{kEspacio, 13}}};
    return f;
}

// Watches one box for the touch that brings the keyboard; it lives as long as the box.
class TecladoAlTocar : public QObject {
public:
    TecladoAlTocar(QLineEdit *caja, std::function<void(const QString &)> escrito)
        : QObject(caja), m_caja(caja), m_escrito(std::move(escrito))
    {
        caja->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_caja && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_caja->isEnabled() &&
            !m_caja->isReadOnly()) {
            // Lives on the stack until the callback has returned, so the text can still be read
            // after exec() ends.
            DialogTeclado teclado(m_caja->window());
            // What a masked box hides, its keyboard hides too.
            teclado.TxtTeclado()->setEchoMode(m_caja->echoMode());
            if (teclado.exec() == QDialog::Accepted) {
                m_escrito(teclado.TxtTeclado()->text());
            }
        }
        // The release is not swallowed: the box still gets it once the keyboard has closed.
        return false;
    }

private:
    QLineEdit *m_caja;
    std::function<void(const QString &)> m_escrito;
};

} // namespace

void DialogTeclado::alTocar(QLineEdit *caja, std::function<void(const QString &)> escrito)
{
    // The box is the parent and deletes the filter, so no pointer is kept. Attach a box only once:
    // a second filter would open a second keyboard after the first.
    new TecladoAlTocar(caja, std::move(escrito));
}

void DialogTeclado::alTocar(QLineEdit *caja)
{
    // setText() emits textChanged but not textEdited, so code listening for edits by the user
    // hears nothing from this.
    alTocar(caja, [caja](const QString &texto) { caja->setText(texto); });
}

void DialogTeclado::alTocarTecleando(QLineEdit *caja)
{
    alTocar(caja, [caja](const QString &texto) {
        caja->clear();
        for (const QChar c : texto) {
            // The characters travel as the event's text under Key_unknown, so a filter on the box
            // has to judge them by text and not by key code. sendEvent() returns after the box has
            // handled the event, which lets the event live on the stack.
            QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caja, &pulsa);
        }
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(caja, &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(caja, &suelta);
    });
}

void DialogTeclado::alTocar(TextSearch *busqueda)
{
    alTocar(busqueda->cajaTexto(), [busqueda](const QString &texto) {
        busqueda->Text(texto);
        busqueda->BuscarCoincidencias(texto);
    });
}

// For the ordinary keys the caption is also what Label1_Click() types, so changing one changes the
// other. Index 16 gives 'A' + 16 = "Q" and index 35 gives "5".
QString DialogTeclado::textoTecla(int indice)
{
    if (indice == 42) {
        return QStringLiteral("A");
    }
    if (indice >= 1 && indice <= 25) {
        return QString(QChar(u'A' + indice));
    }
    if (indice >= 31 && indice <= 39) {
        return QString::number(indice - 30);
    }
    switch (indice) {
    case kEspacio:
        return QStringLiteral("ESPACIO");
    case kEnter:
        return QStringLiteral("ENTER");
    case 28:
        return QStringLiteral("Ñ");
    case 29:
    case 41:
        return QStringLiteral(".");
    case 30:
        return QStringLiteral(",");
    case 40:
        return QStringLiteral("0");
    case kRetro:
        return QStringLiteral("Retro");
    case kBorrar:
        return QStringLiteral("Borrar");
    case kArroba:
        return QStringLiteral("@");
    case kGuion:
        return QStringLiteral("-");
    case kGuionBajo:
        return QStringLiteral("_");
    case kPorciento:
        return QStringLiteral("%");
    default:
        return {};
    }
}

DialogTeclado::DialogTeclado(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogTeclado"));
    setWindowTitle(QStringLiteral("Teclado"));
    construir();
}

DialogTeclado::~DialogTeclado() = default;

void DialogTeclado::construir()
{
    auto *caja = new QVBoxLayout(this);
    caja->setContentsMargins(8, 8, 8, 8);
    // This first text is not seen in use, since showEvent() clears it.
    m_txtTeclado = new QLineEdit(QStringLiteral("texto de teclado"), this);
    m_txtTeclado->setObjectName(QStringLiteral("TxtTeclado"));
    QFont grande = m_txtTeclado->font();
    grande.setPointSize(16);
    m_txtTeclado->setFont(grande);
    m_txtTeclado->setMinimumHeight(kAltoTecla);
    caja->addWidget(m_txtTeclado);

    m_picture1 = new QFrame(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    auto *rejilla = new QGridLayout(m_picture1);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setSpacing(4);
    QFont f = font();
    f.setPointSize(14);
    f.setBold(true);
    for (int r = 0; r < filas().size(); ++r) {
        int columna = 0;
        for (const Tecla &t : filas().at(r)) {
            auto *b = new QPushButton(textoTecla(t.indice), m_picture1);
            b->setObjectName(QStringLiteral("Label1_%1").arg(t.indice));
            b->setFont(f);
            // The box keeps the focus and Enter never presses a key.
            b->setFocusPolicy(Qt::NoFocus);
            // Push buttons in a dialog are auto-default unless told otherwise, and a dialog clicks
            // its default button on a Return that reaches it; the Return sent by enter() could
            // then press a key.
            b->setAutoDefault(false);
            b->setMinimumSize(kAnchoTecla * t.columnas, kAltoTecla);
            rejilla->addWidget(b, r, columna, 1, t.columnas);
            columna += t.columnas;
            // The map only finds the keys by index; m_picture1 owns them.
            m_teclas.insert(t.indice, b);
            const int indice = t.indice;
            connect(b, &QPushButton::clicked, this, [this, indice] { Label1_Click(indice); });
        }
    }
    caja->addWidget(m_picture1);
}

// Null for an index that has no key, such as 0.
QPushButton *DialogTeclado::Label1(int indice) const
{
    return m_teclas.value(indice);
}

void DialogTeclado::showEvent(QShowEvent *event)
{
    m_txtTeclado->clear();
    // "Borrar" hides the keys, so a dialog shown again has to bring them back.
    m_picture1->show();
    m_txtTeclado->setFocus();
    QDialog::showEvent(event);
}

// Sends the press and the release straight to the box, so whatever listens for its Enter has run
// before this returns.
void DialogTeclado::enter()
{
    QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(m_txtTeclado, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(m_txtTeclado, &suelta);
}

void DialogTeclado::Label1_Click(int indice)
{
    switch (indice) {
    case kEspacio:
        m_txtTeclado->insert(QStringLiteral(" "));
        break;
    case kEnter:
        // The box gets its Enter while the dialog is still open; accept() then ends exec() with
        // the result the filter waits for.
        enter();
        accept();
        break;
    case kRetro: {
        const QString texto = m_txtTeclado->text();
        // Blanks at the end do not count: "ab  " has n = 2 and becomes "a". With only blanks n is
        // 0 and the box stays as it is.
        const qsizetype n = texto.trimmed().size();
        if (n > 0) {
            m_txtTeclado->setText(texto.left(n - 1));
        }
        break;
    }
    case kBorrar:
        m_txtTeclado->clear();
        // The Enter goes out with the box already empty. The dialog is not accepted here: it stays
        // open with its box and without its keys.
        enter();
        m_picture1->hide();
        break;
    default:
        // insert() replaces a selection if there is one, otherwise it types at the caret, and it
        // respects the box's validator and maximum length.
        m_txtTeclado->insert(textoTecla(indice));
        break;
    }
}
