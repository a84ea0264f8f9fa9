/*
 * Plays a list of text steps against the program's live widgets and reports each step as it goes.
 * Each timer tick has intentar try the current step, which either asks to wait and is tried again
 * on a later tick, or goes through hecho, which counts it and posts its action as a separate
 * event. Steps that name a widget resolve it with buscar and pass through three handlers until one
 * knows the order. The index m_actual and the flags m_enPaso and m_accionPendiente keep steps in
 * sequence even when an action sits inside a dialog's own event loop. A step that waits too long
 * or is unknown ends the process with code 3.
 */
#include "GuionEstacion.h"

#include "DialogosGuion.h"

#include "data/PuntosPausa.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QSocketNotifier>
#include <QTabBar>
#include <QPersistentModelIndex>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <unistd.h>

namespace {

// How long a step may wait for its widget (or the driver's word): a settlement or a close on a
// loaded server takes seconds, not tens of them.
constexpr int kEsperaMaxima = 20000;

// Takes null as not visible, so the result of a lookup or a cast can be passed straight in. A
// disabled widget fails too, which makes its step wait until the program enables it.
bool visible(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

// The widget at the path: the first segment names a visible window (the top of the modal stack
// first), each later one a visible descendant.
QWidget *buscar(const QString &ruta)
{
    const QStringList partes = ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (partes.isEmpty()) {
        return nullptr;
    }
    QList<QWidget *> raices;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // The modal window comes up again among the top-level widgets; it is put first so that a
        // name present in several windows resolves to the one the operator can reach.
        raices << modal;
    }
    raices << QApplication::topLevelWidgets();
    for (QWidget *raiz : raices) {
        if (!raiz->isVisible()) {
            continue;
        }
        QList<QWidget *> candidatos;
        if (raiz->objectName() == partes.first()) {
            candidatos << raiz;
        }
        // The first segment may also name a visible widget inside the window, so a path can start
        // at a control without naming its window. The search goes through all depths, so levels in
        // between can be left out.
        for (QWidget *w : raiz->findChildren<QWidget *>(partes.first())) {
            if (w->isVisible()) {
                candidatos << w;
            }
        }
        for (QWidget *w : candidatos) {
            QWidget *actual = w;
            // Each segment takes the first visible match and does not go back: for a/b/c, if the
            // first visible b under a holds no visible c, another b under the same a is not tried.
            // The next candidate for a is.
            for (int i = 1; actual && i < partes.size(); ++i) {
                QWidget *siguiente = nullptr;
                for (QWidget *h : actual->findChildren<QWidget *>(partes.at(i))) {
                    if (h->isVisible()) {
                        siguiente = h;
                        break;
                    }
                }
                actual = siguiente;
            }
            if (actual) {
                return actual;
            }
        }
    }
    return nullptr;
}

// Makes a caption comparable with a step's text: line breaks become spaces, runs of spaces shrink
// to one and the ends are trimmed. A caption broken over two lines as Cobrar and mesa matches the
// argument "Cobrar mesa", so steps are written with single spaces.
QString sinSaltos(QString texto)
{
    return texto.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// A finger on the widget at the point: pressed and lifted.
void tocar(QWidget *w, const QPoint &punto)
{
    // The program may delete the widget while it handles the press; the guarded pointer turns null
    // then and the release is not sent.
    QPointer<QWidget> destino(w);
    QMouseEvent presion(QEvent::MouseButtonPress, punto, w->mapToGlobal(punto), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &presion);
    if (!destino) {
        return;
    }
    QMouseEvent suelta(QEvent::MouseButtonRelease, punto, w->mapToGlobal(punto), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &suelta);
}

// A finger held on the widget's middle for a second before it is lifted; the events carry
// their times, as a touch screen's do, and a hold is measured by them.
void sostener(QWidget *w)
{
    QPointer<QWidget> destino(w);
    const QPointF punto(w->rect().center());
    const quint64 ahora = quint64(QDateTime::currentMSecsSinceEpoch());
    QMouseEvent presion(QEvent::MouseButtonPress, punto, w->mapToGlobal(punto), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    presion.setTimestamp(ahora);
    QApplication::sendEvent(w, &presion);
    if (!destino) {
        return;
    }
    QMouseEvent suelta(QEvent::MouseButtonRelease, punto, w->mapToGlobal(punto), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    // The release is stamped 1000 ms after the press but sent at once, so the hold costs the run
    // no real time. Code that measured the hold with a timer instead of the event times would see
    // a short press.
    suelta.setTimestamp(ahora + 1000);
    QApplication::sendEvent(w, &suelta);
}

void teclear(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        // Qt's key codes for letters are those of the capitals, so 'a' (97) is sent as key 65,
        // while '5' goes as its own code, 53. The event's text keeps the character as written, so
        // a small letter is still typed small.
        const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        QKeyEvent presion(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &presion);
        QKeyEvent suelta(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &suelta);
    }
}

} // namespace

GuionEstacion::GuionEstacion(QStringList pasos, DialogosGuion &dialogos,
                             std::function<void(const QString &)> informar)
    : m_pasos(std::move(pasos)), m_dialogos(dialogos), m_informar(std::move(informar))
{
}

void GuionEstacion::iniciar()
{
    // The station stops for good inside the write, its transaction open, until it is killed.
    PuntosPausa::instalar([this](const QString &punto) {
        // Only the point that the latest "pausar" step named stops the station; at other points
        // the write goes on.
        if (punto != m_pausa) {
            return;
        }
        m_informar(QStringLiteral("PAUSA %1").arg(punto));
        // The pause call returns after a signal has been handled, so the loop puts the process
        // back to sleep.
        for (;;) {
            ::pause();
        }
    });
    // Reading from the event loop lets signals come in while a dialog's loop is running too,
    // without blocking the screens.
    m_entrada = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_entrada, &QSocketNotifier::activated, this, &GuionEstacion::leerEntrada);
    m_reloj = new QTimer(this);
    m_reloj->setInterval(20);
    connect(m_reloj, &QTimer::timeout, this, &GuionEstacion::tic);
    // The wait of the first step is measured from here; afterwards hecho restarts the measure for
    // each step.
    m_espera.start();
    m_reloj->start();
}

void GuionEstacion::leerEntrada()
{
    char buffer[256];
    // Takes at most 256 bytes at a time; if more is waiting, the descriptor stays readable and the
    // notifier calls again.
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        // A closed input remains readable for ever, so the notifier would fire without end if it
        // were left on.
        m_entrada->setEnabled(false);
        return;
    }
    m_bufferEntrada.append(buffer, int(n));
    int fin;
    // Only whole lines become signals: after "abc" and a line feed followed by "de", abc is stored
    // and "de" waits for its own line feed. Decoding whole lines also keeps a character that was
    // split between two reads intact.
    while ((fin = m_bufferEntrada.indexOf('\n')) >= 0) {
        m_senales << QString::fromUtf8(m_bufferEntrada.left(fin)).trimmed();
        m_bufferEntrada.remove(0, fin + 1);
    }
}

void GuionEstacion::fallar(const QString &motivo)
{
    // What the screens showed, for the one who reads the failure.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) {
            continue;
        }
        QStringList nombres;
        for (QWidget *h : w->findChildren<QWidget *>()) {
            // Only visible widgets with a name are listed, as those are the names a step's path
            // could have used.
            if (h->isVisible() && !h->objectName().isEmpty()) {
                nombres << h->objectName();
            }
        }
        std::fprintf(stderr, "window %s: %s\n", qPrintable(w->objectName()),
                     qPrintable(nombres.join(QLatin1Char(' '))));
    }
    // The number is the step's position counted from one, the same count that the PASO lines use.
    m_informar(
        QStringLiteral("FALLA %1 %2: %3").arg(m_actual + 1).arg(m_pasos.value(m_actual), motivo));
    // The immediate exit that follows means this method does not return, and tic relies on that
    // after calling it. It runs no destructors and flushes no stdio buffers, so the report
    // callback must have flushed its line already, as the one passed in main does.
    QCoreApplication::exit(3);
    ::_exit(3);
}

// The stations' screens are 1024 x 768: a window reaching past them hides its buttons from the
// operator, whatever state it grew in.
void GuionEstacion::vigilarVentanas()
{
    const QRect pantalla(0, 0, 1024, 768);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Tool tips and popups are left out; the check is for windows proper, dialogs included.
        if (!w->isVisible() || !w->isWindow() || w->windowType() == Qt::ToolTip ||
            w->windowType() == Qt::Popup) {
            continue;
        }
        // The frame counts as part of the window. One of exactly 1024 x 768 at the origin passes,
        // while one starting at x = -1 or measuring 800 in height is reported.
        const QRect marco = w->frameGeometry();
        if (pantalla.contains(marco)) {
            continue;
        }
        const QString nombre = w->objectName().isEmpty()
                                   ? QString::fromLatin1(w->metaObject()->className())
                                   : w->objectName();
        const QString linea = QStringLiteral("FUERA %1 %2 %3 %4 %5")
                                  .arg(nombre)
                                  .arg(marco.x())
                                  .arg(marco.y())
                                  .arg(marco.width())
                                  .arg(marco.height());
        // The line holds name, position and size, so a window that stays put is reported once
        // rather than on each tick, and again if it moves or grows to a new place outside.
        if (m_fuera.contains(linea)) {
            continue;
        }
        m_fuera << linea;
        // The last counted step, the likely cause, is at m_actual - 1. The index is at least 1
        // here, because watching is switched on by the action of a step that was already counted.
        m_informar(linea + QLatin1Char(' ') + m_pasos.value(m_actual - 1).trimmed());
    }
}

void GuionEstacion::tic()
{
    // Comes before the guards below, so windows are watched on ticks that run no step as well.
    if (m_vigilar) {
        vigilarVentanas();
    }
    // A step that opened a dialog runs the rest of the steps from inside the dialog's loop; a
    // tick that arrives while a step is being looked at waits for the next one.
    if (m_enPaso || m_accionPendiente) {
        return;
    }
    // The loop only passes over blank lines and comments; any other step returns from the tick
    // whatever its result, so a tick handles one step at most. Past the end of the list ticks do
    // nothing more, and it is the "fin" step that ends the application.
    while (m_actual < m_pasos.size()) {
        const QString paso = m_pasos.at(m_actual).trimmed();
        // Skipped lines are counted too, so the reported step numbers match the line numbers of
        // the steps file.
        if (paso.isEmpty() || paso.startsWith(QLatin1Char('#'))) {
            ++m_actual;
            continue;
        }
        m_enPaso = true;
        QString motivo;
        const Resultado r = intentar(paso, &motivo);
        m_enPaso = false;
        if (r == Resultado::Esperar) {
            // Measured from the moment the previous step was counted, not from the first try of
            // this one. The reason reported is that of the latest try.
            if (m_espera.elapsed() > kEsperaMaxima) {
                fallar(motivo);
            }
            return;
        }
        // A step that can never succeed fails at once, without using up the waiting time.
        if (r == Resultado::Falla) {
            fallar(motivo);
        }
        return;
    }
}

// The step is reported and counted before its action, and the action runs from an event of its
// own once this tick has returned: an action that opens a dialog returns only when the dialog
// closes, the next steps run inside the dialog's loop, and a timer whose tick has not returned
// does not tick again.
GuionEstacion::Resultado GuionEstacion::hecho(const QString &paso, std::function<void()> accion)
{
    // Moves the index on and gives the number to report: the step at index 4 is reported as 5.
    const int numero = ++m_actual;
    m_espera.restart();
    m_informar(QStringLiteral("PASO %1 %2").arg(numero).arg(paso));
    // Holds back the ticks that might come before the posted action runs, so the next step is not
    // tried against a screen this one has yet to change.
    m_accionPendiente = true;
    QTimer::singleShot(0, this, [this, accion = std::move(accion)] {
        // Cleared before the action, not after it: an action that opens a dialog does not return
        // until the dialog closes, and the steps that must work in that dialog would otherwise be
        // held back for good.
        m_accionPendiente = false;
        accion();
    });
    return Resultado::Hecho;
}

// The steps on buttons: a click, a caption, the keypad, a tab, a check box.
std::optional<GuionEstacion::Resultado>
GuionEstacion::intentarBoton(const QString &paso, const QString &orden, QWidget *w,
                             const QString &ruta, const QString &argumento, QString *motivo)
{
    if (orden == QStringLiteral("clic")) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        if (!b) {
            // The path may name a compound control; its inner button of this name is clicked then.
            b = w->findChild<QAbstractButton *>(QStringLiteral("cmdGeneral"));
        }
        // Also covers the case where neither the widget nor its inside gave a button.
        if (!visible(b)) {
            *motivo = QStringLiteral("%1 is not a button").arg(ruta);
            return Resultado::Esperar;
        }
        // The action runs from a later event, when the button may be gone, so it keeps a guarded
        // pointer and does nothing if the button was deleted.
        return hecho(paso, [b = QPointer<QAbstractButton>(b)] {
            if (b) {
                b->click();
            }
        });
    }
    if (orden == QStringLiteral("boton")) {
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            // The caption must match whole, and the first match wins. An ampersand that marks a
            // shortcut is part of the button's text, so the step has to write it.
            if (visible(b) && sinSaltos(b->text()) == argumento) {
                return hecho(paso, [b = QPointer<QAbstractButton>(b)] {
                    if (b) {
                        b->click();
                    }
                });
            }
        }
        *motivo = QStringLiteral("no button \"%1\" in %2").arg(argumento, ruta);
        return Resultado::Esperar;
    }
    // Finds its button as "boton" does, but presses it long enough to count as a hold.
    if (orden == QStringLiteral("sostener")) {
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (visible(b) && sinSaltos(b->text()) == argumento) {
                return hecho(paso, [b = QPointer<QAbstractButton>(b)] {
                    if (b) {
                        sostener(b);
                    }
                });
            }
        }
        *motivo = QStringLiteral("no button \"%1\" in %2").arg(argumento, ruta);
        return Resultado::Esperar;
    }
    if (orden == QStringLiteral("teclas")) {
        // All the keys are found before one is clicked, so a missing key leaves no half-typed
        // number behind when the step is tried again. For "122" the list holds cmdNum_1 once and
        // cmdNum_2 twice.
        QList<QAbstractButton *> teclas;
        for (const QChar c : argumento) {
            auto *t = w->findChild<QAbstractButton *>(QStringLiteral("cmdNum_%1").arg(c));
            if (!visible(t)) {
                *motivo = QStringLiteral("no key %1 in %2").arg(c).arg(ruta);
                return Resultado::Esperar;
            }
            teclas << t;
        }
        return hecho(paso, [teclas] {
            for (QAbstractButton *t : teclas) {
                t->click();
            }
        });
    }
    if (orden == QStringLiteral("pestana")) {
        auto *barra = qobject_cast<QTabBar *>(w);
        if (!barra) {
            // The path may name the tab bar itself or a widget that contains one, such as a tab
            // widget.
            barra = w->findChild<QTabBar *>();
        }
        for (int i = 0; barra && i < barra->count(); ++i) {
            if (barra->isTabVisible(i) && barra->isTabEnabled(i) &&
                sinSaltos(barra->tabText(i)) == argumento) {
                return hecho(paso, [barra = QPointer<QTabBar>(barra), i] {
                    if (barra) {
                        // Touches the middle of the tab instead of setting the index, so the bar
                        // goes through its own mouse handling as with an operator.
                        tocar(barra, barra->tabRect(i).center());
                    }
                });
            }
        }
        *motivo = QStringLiteral("no tab \"%1\" in %2").arg(argumento, ruta);
        return Resultado::Esperar;
    }
    if (orden == QStringLiteral("marcar")) {
        auto *casilla = qobject_cast<QAbstractButton *>(w);
        if (!casilla || !casilla->isCheckable()) {
            *motivo = QStringLiteral("%1 is not a check box").arg(ruta);
            return Resultado::Esperar;
        }
        return hecho(paso, [casilla = QPointer<QAbstractButton>(casilla)] {
            // The step means "leave it checked": a box already checked is not clicked, since a
            // click would clear it.
            if (casilla && !casilla->isChecked()) {
                casilla->click();
            }
        });
    }
    // No value means the order belongs to another handler. It differs from Esperar, which claims
    // the order and asks for another try.
    return std::nullopt;
}

// The steps on a table: a row by its text, a cell of that row.
std::optional<GuionEstacion::Resultado>
GuionEstacion::intentarTabla(const QString &paso, const QString &orden, QWidget *w,
                             const QString &ruta, const QString &argumento, QString *motivo)
{
    if (orden == QStringLiteral("fila")) {
        auto *vista = qobject_cast<QAbstractItemView *>(w);
        // Needed only to ask about hidden columns; other item views are accepted and have all
        // their columns searched.
        auto *tabla = qobject_cast<QTableView *>(w);
        if (!vista || !vista->model()) {
            *motivo = QStringLiteral("%1 is not a table").arg(ruta);
            return Resultado::Esperar;
        }
        const QAbstractItemModel *modelo = vista->model();
        for (int f = 0; f < modelo->rowCount(vista->rootIndex()); ++f) {
            for (int c = 0; c < modelo->columnCount(vista->rootIndex()); ++c) {
                const QModelIndex celda = modelo->index(f, c, vista->rootIndex());
                // The whole text of the cell must match, and a hidden column does not count, so a
                // row is found by what the operator can see. Rows are searched from the top and
                // the first match is taken.
                if (modelo->data(celda).toString() != argumento ||
                    (tabla && tabla->isColumnHidden(c))) {
                    continue;
                }
                // A persistent index follows its row if the model inserts or moves rows before the
                // action runs, and turns invalid if the row is removed.
                return hecho(paso, [vista = QPointer<QAbstractItemView>(vista),
                                    celda = QPersistentModelIndex(celda)] {
                    if (!vista || !celda.isValid()) {
                        return;
                    }
                    // Scrolling comes first because the rectangle is relative to the viewport; for
                    // a row out of view the touch would land outside it.
                    vista->scrollTo(celda);
                    tocar(vista->viewport(), vista->visualRect(celda).center());
                });
            }
        }
        *motivo = QStringLiteral("no row with \"%1\" in %2").arg(argumento, ruta);
        return Resultado::Esperar;
    }
    if (orden == QStringLiteral("celda")) {
        auto *vista = qobject_cast<QAbstractItemView *>(w);
        // The argument is a column number, a space and the row's text: "3 Pan dulce" means column
        // 3 of the row that shows Pan dulce. Columns count from zero and include the hidden ones.
        const int columna = argumento.section(QLatin1Char(' '), 0, 0).toInt();
        const QString texto = argumento.section(QLatin1Char(' '), 1);
        if (!vista || !vista->model()) {
            *motivo = QStringLiteral("%1 is not a table").arg(ruta);
            return Resultado::Esperar;
        }
        const QAbstractItemModel *modelo = vista->model();
        for (int f = 0; f < modelo->rowCount(vista->rootIndex()); ++f) {
            for (int c = 0; c < modelo->columnCount(vista->rootIndex()); ++c) {
                // Unlike "fila", this search also looks in hidden columns, so a row can be picked
                // by a text that is not on screen.
                if (modelo->data(modelo->index(f, c, vista->rootIndex())).toString() != texto) {
                    continue;
                }
                // The row comes from the match and the column from the step, so the cell touched
                // need not be the one that holds the text.
                const QPersistentModelIndex celda = modelo->index(f, columna, vista->rootIndex());
                return hecho(paso, [vista = QPointer<QAbstractItemView>(vista), celda] {
                    if (!vista || !celda.isValid()) {
                        return;
                    }
                    vista->scrollTo(celda);
                    tocar(vista->viewport(), vista->visualRect(celda).center());
                });
            }
        }
        *motivo = QStringLiteral("no row with \"%1\" in %2").arg(texto, ruta);
        return Resultado::Esperar;
    }
    return std::nullopt;
}

// The steps on boxes, lists and the rest: a picture, a box filled, an item chosen, a touch,
// keys typed, Enter.
std::optional<GuionEstacion::Resultado>
GuionEstacion::intentarEntrada(const QString &paso, const QString &orden, QWidget *w,
                               const QString &ruta, const QString &argumento, QString *motivo)
{
    if (orden == QStringLiteral("captura")) {
        // The window of the widget at the size of the stations' screens, 1024 x 768.
        return hecho(paso, [this, w = QPointer<QWidget>(w), argumento] {
            if (!w) {
                return;
            }
            // The path may name any widget in the window; the picture is always of the whole
            // window.
            QWidget *ventana = w->window();
            // On a screen of that size already the window is taken as the screen shows it.
            if (!m_vigilar && ventana->size() != QSize(1024, 768)) {
                // A maximized or full-screen state would govern the size, so it is removed before
                // the resize.
                ventana->setWindowState(Qt::WindowNoState);
                ventana->resize(1024, 768);
                // Layout requests wait in the event queue; delivering them now places the children
                // for the new size before the picture is taken.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
            // The argument is the file to write, and its extension chooses the image format.
            ventana->grab().save(argumento);
        });
    }
    if (orden == QStringLiteral("volcar")) {
        return hecho(paso, [w = QPointer<QWidget>(w), argumento] {
            if (!w) {
                return;
            }
            QStringList lineas;
            // A grid control holds its table inside.
            auto *vista = qobject_cast<QAbstractItemView *>(w.data());
            if (!vista) {
                vista = w->findChild<QAbstractItemView *>();
            }
            if (vista && vista->model()) {
                const QAbstractItemModel *m = vista->model();
                auto *tabla = qobject_cast<QTableView *>(vista);
                // A view that is not a table has no hidden columns to ask about, so all of its
                // columns are written.
                const auto oculta = [tabla](int c) { return tabla && tabla->isColumnHidden(c); };
                QStringList encabezado;
                for (int c = 0; c < m->columnCount(); ++c) {
                    if (!oculta(c)) {
                        encabezado << m->headerData(c, Qt::Horizontal).toString();
                    }
                }
                // The first line holds the headers and each later one a visible row, with cells
                // parted by tabs. Columns hidden on screen are missing from both, so headers and
                // cells stay aligned.
                lineas << encabezado.join(QLatin1Char('\t'));
                for (int f = 0; f < m->rowCount(); ++f) {
                    if (tabla && tabla->isRowHidden(f)) {
                        continue;
                    }
                    QStringList celdas;
                    for (int c = 0; c < m->columnCount(); ++c) {
                        if (!oculta(c)) {
                            celdas << m->data(m->index(f, c)).toString();
                        }
                    }
                    lineas << celdas.join(QLatin1Char('\t'));
                }
            } else if (auto *etiqueta = qobject_cast<QLabel *>(w.data())) {
                lineas << etiqueta->text();
            } else if (auto *caja = qobject_cast<QLineEdit *>(w.data())) {
                lineas << caja->text();
            }
            // An existing file is overwritten. A widget that is neither a view, a label nor a line
            // edit, and holds no view, gives a file with just a line feed.
            QFile archivo(argumento);
            if (archivo.open(QIODevice::WriteOnly)) {
                archivo.write((lineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            }
        });
    }
    if (orden == QStringLiteral("llenar")) {
        QWidget *caja = w;
        // In an editable combo box the text lives in its inner line edit, so the keys must go
        // there; a combo box without one receives them itself.
        if (auto *lista = qobject_cast<QComboBox *>(w); lista && lista->lineEdit()) {
            caja = lista->lineEdit();
        }
        return hecho(paso, [caja = QPointer<QWidget>(caja), argumento] {
            if (!caja) {
                return;
            }
            caja->setFocus();
            // Selecting everything first makes the typed text replace the old one. Going through
            // key events also lets the box's validators and edit signals act as they do for an
            // operator.
            QKeyEvent todo(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            QApplication::sendEvent(caja, &todo);
            QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
            QApplication::sendEvent(caja, &suelta);
            // With no text to type nothing would replace the selection, so Delete clears the box.
            if (argumento.isEmpty()) {
                QKeyEvent borra(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                QApplication::sendEvent(caja, &borra);
            } else {
                teclear(caja, argumento);
            }
        });
    }
    if (orden == QStringLiteral("elegir")) {
        auto *lista = qobject_cast<QComboBox *>(w);
        // The item's text must match exactly. A list not yet loaded gives -1, so the step waits
        // for the item to appear.
        const int indice = lista ? lista->findText(argumento) : -1;
        if (indice < 0) {
            *motivo = QStringLiteral("no item \"%1\" in %2").arg(argumento, ruta);
            return Resultado::Esperar;
        }
        return hecho(paso, [lista = QPointer<QComboBox>(lista), indice] {
            // An item already shown is chosen again as a finger does: away and back.
            if (lista->currentIndex() == indice && lista->count() > 1) {
                // The first item has none above it, so the step away from it goes down; from any
                // other item it goes up.
                QKeyEvent aparte(QEvent::KeyPress, indice > 0 ? Qt::Key_Up : Qt::Key_Down,
                                 Qt::NoModifier);
                QApplication::sendEvent(lista, &aparte);
            }
            // Moves by arrow keys, so the list passes through the items between: from 1 to 4 takes
            // three Down keys if all can be selected. The list is tested on each round because a
            // handler of the change may delete it.
            while (lista && lista->currentIndex() != indice) {
                const int antes = lista->currentIndex();
                const auto tecla = antes < indice ? Qt::Key_Down : Qt::Key_Up;
                QKeyEvent presion(QEvent::KeyPress, tecla, Qt::NoModifier);
                QApplication::sendEvent(lista, &presion);
                if (lista->currentIndex() == antes) {
                    return; // the list does not move: the step after it tells
                }
            }
        });
    }
    if (orden == QStringLiteral("escoger")) {
        auto *lista = qobject_cast<QComboBox *>(w);
        const int indice = lista ? lista->findText(argumento) : -1;
        if (indice < 0) {
            *motivo = QStringLiteral("no item \"%1\" in %2").arg(argumento, ruta);
            return Resultado::Esperar;
        }
        // Chooses through the open popup, where "elegir" uses the arrow keys on the closed list.
        return hecho(paso, [this, lista = QPointer<QComboBox>(lista), indice] {
            if (!lista) {
                return;
            }
            lista->showPopup();
            // The open list takes no touch before a double click's time has passed, as a
            // finger that opened it does not choose in the same touch; the steps wait meanwhile.
            m_accionPendiente = true;
            // A loop of its own keeps the screens alive during the wait, which lasts 100 ms more
            // than the double-click time: 500 ms if that time is 400. Ticks arrive inside this
            // loop as well, hence the flag raised around it.
            QEventLoop espera;
            QTimer::singleShot(QApplication::doubleClickInterval() + 100, &espera,
                               &QEventLoop::quit);
            espera.exec();
            m_accionPendiente = false;
            // Events ran during the wait, so the list may have been deleted since the check above.
            if (!lista) {
                return;
            }
            QAbstractItemView *vista = lista->view();
            const QModelIndex opcion =
                vista->model()->index(indice, lista->modelColumn(), vista->rootIndex());
            // Brings the item into the viewport before its rectangle is used as the place to
            // touch.
            vista->scrollTo(opcion);
            vista->setCurrentIndex(opcion);
            tocar(vista->viewport(), vista->visualRect(opcion).center());
        });
    }
    if (orden == QStringLiteral("tocar")) {
        return hecho(paso, [w = QPointer<QWidget>(w)] {
            if (w) {
                tocar(w, w->rect().center());
            }
        });
    }
    if (orden == QStringLiteral("escribir")) {
        // Types into the widget as it stands: unlike "llenar" it neither sets the focus nor
        // selects the old text, so what was there is not replaced first.
        return hecho(paso, [w = QPointer<QWidget>(w), argumento] {
            if (w) {
                teclear(w, argumento);
            }
        });
    }
    if (orden == QStringLiteral("enter")) {
        return hecho(paso, [w = QPointer<QWidget>(w)] {
            if (!w) {
                return;
            }
            // Sends the main keyboard's Return, which Qt tells apart from the keypad's Key_Enter.
            QKeyEvent presion(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(w, &presion);
            QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(w, &suelta);
        });
    }
    return std::nullopt;
}

GuionEstacion::Resultado GuionEstacion::intentar(const QString &paso, QString *motivo)
{
    // The first word is the order, the second the path and the rest the argument: "llenar
    // frmAlta/txtNombre Ana Maria" gives the argument "Ana Maria". A path therefore cannot hold
    // spaces, and words are parted by one space, since a second one would leave the path empty.
    const QString orden = paso.section(QLatin1Char(' '), 0, 0);
    const QString resto = paso.section(QLatin1Char(' '), 1);
    const QString ruta = resto.section(QLatin1Char(' '), 0, 0);
    const QString argumento = resto.section(QLatin1Char(' '), 1);

    // The orders from here to "fin" need no widget, so they take everything after the first word
    // as their argument. An answer must be queued before the step that raises its box, as that
    // step may not return until the box is answered.
    if (orden == QStringLiteral("responder")) {
        return hecho(paso, [this, resto] { m_dialogos.responder(resto == QStringLiteral("si")); });
    }
    if (orden == QStringLiteral("numero")) {
        // The number is read with a decimal point, and text that is not a number queues 0.
        return hecho(paso, [this, resto] { m_dialogos.numero(resto.toDouble()); });
    }
    // Both orders fill the same queue; which kind of box takes the text depends only on the order
    // in which boxes appear.
    if (orden == QStringLiteral("texto") || orden == QStringLiteral("clave")) {
        return hecho(paso, [this, resto] { m_dialogos.texto(resto); });
    }
    if (orden == QStringLiteral("pausar")) {
        // Takes effect from the next time the program reaches that point; a later "pausar"
        // replaces the name.
        return hecho(paso, [this, resto] { m_pausa = resto; });
    }
    if (orden == QStringLiteral("vigilar")) {
        // No step turns the watch off again, and it also stops "captura" from resizing windows.
        return hecho(paso, [this] { m_vigilar = true; });
    }
    if (orden == QStringLiteral("marca")) {
        return hecho(paso, [this, resto] { m_informar(QStringLiteral("MARCA %1").arg(resto)); });
    }
    if (orden == QStringLiteral("esperar")) {
        // A signal that came before its step is still in the list, so the driver need not wait for
        // the station to reach this point.
        if (!m_senales.contains(resto)) {
            *motivo = QStringLiteral("the driver never said %1").arg(resto);
            return Resultado::Esperar;
        }
        // Each step uses up one signal: two steps waiting for the same word need it sent twice.
        m_senales.removeOne(resto);
        return hecho(paso, [] {});
    }
    if (orden == QStringLiteral("fin")) {
        return hecho(paso, [this] {
            // The clock stops first so that no tick starts another step while the application is
            // closing.
            m_reloj->stop();
            m_informar(QStringLiteral("FIN"));
            QCoreApplication::exit(0);
        });
    }
    // The widget is looked up before the order is known to exist, so a misspelt order fails at
    // once if its path resolves and only after the full wait if it does not.
    QWidget *w = buscar(ruta);
    if (!visible(w)) {
        *motivo = QStringLiteral("no visible, enabled widget %1").arg(ruta);
        return Resultado::Esperar;
    }
    // The handlers know different orders, so at most one of them claims the step; the first to
    // give a result ends the search.
    for (const auto &intento : {&GuionEstacion::intentarBoton, &GuionEstacion::intentarTabla,
                                &GuionEstacion::intentarEntrada}) {
        if (const std::optional<Resultado> r =
                (this->*intento)(paso, orden, w, ruta, argumento, motivo)) {
            return *r;
        }
    }
    *motivo = QStringLiteral("unknown step");
    return Resultado::Falla;
}
