/*
 * Shows a horizontal bar of seven labels and, under the chosen one, a list of that entry's titles.
 * Moving the mouse over a label highlights it, while releasing a button on it records the entry,
 * announces it by signal and fills the list. Callers can reach the same path without the mouse,
 * through the methods that open or alternate an entry. The entry last opened is kept in a member,
 * and the list is rebuilt from it each time, so it has to be set before the titles are shown.
 */
#include "MenuEtiquetas.h"
#include "controls/modTabla.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {

// Entry numbers in label order: position i here, in the titles and in m_etiquetas means the same
// label. There is no entry 7, so the seventh label, at index 6, is entry 8. Code that holds an
// entry number must convert it and not use it as an index.
constexpr int kEntradas[] = {1, 2, 3, 4, 5, 6, 8};

} // namespace

MenuEtiquetas::MenuEtiquetas(QWidget *ventana) : QWidget(ventana)
{
    setObjectName(QStringLiteral("MenuEtiquetas"));
    const char *const titulos[] = {"Informes", "Comprobantes", "Terceros", "Presupuesto",
                                   "Finanzas", "Cierres",      "Cuentas"};
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        auto *l = new QLabel(QString::fromLatin1(titulos[i]), this);
        l->setObjectName(QStringLiteral("lblMenu_%1").arg(kEntradas[i]));
        // Without this the label would not paint the palette's Window colour, and that colour is
        // what marks the highlighted entry.
        l->setAutoFillBackground(true);
        l->setMinimumSize(110, 48);
        l->setAlignment(Qt::AlignCenter);
        l->setFocusPolicy(Qt::StrongFocus);
        // With tracking on, moves arrive with no button pressed, so passing over a label is enough
        // to highlight it.
        l->setMouseTracking(true);
        l->installEventFilter(this);
        fila->addWidget(l);
        m_etiquetas << l;
    }
    fila->addStretch(1);
    adjustSize();

    // The list is a child of the window, not of the bar, so the bar's small area does not clip it.
    // It also means that hiding the bar leaves the list as it was.
    m_lista = new QTableWidget(0, 1, ventana);
    m_lista->setObjectName(QStringLiteral("lstOpciones"));
    m_lista->horizontalHeader()->hide();
    m_lista->verticalHeader()->hide();
    m_lista->horizontalHeader()->setStretchLastSection(true);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setFixedWidth(300);
    m_lista->verticalHeader()->setDefaultSectionSize(40);
    m_lista->hide();
    hide();
}

QStringList MenuEtiquetas::Opciones(int entrada)
{
    switch (entrada) {
    case 1:
        return {QStringLiteral("Comprobantes"),
                QStringLiteral("Balance de Comprobación"),
                QStringLiteral("Balance General"),
                QStringLiteral("Estado de Resultados"),
                QStringLiteral("Estado de Movimientos del Patrimonio"),
                QStringLiteral("Relacion de Bancos"),
                QStringLiteral("Relacion de Activo Exigible"),
                QStringLiteral("Relacion de Otros Activos"),
                QStringLiteral("Relacion de Cuentas por Pagar"),
                QStringLiteral("Relacion de Ingresos"),
                QStringLiteral("Relacion de Gastos Generales"),
                QStringLiteral("Relacion de Aportes Recibidos"),
                QStringLiteral("Relacion de Impuestos Recibidos")};
    case 2:
        return {QStringLiteral("Comprobante Diario"), QStringLiteral("Giro de Cheques")};
    case 3:
        return {QStringLiteral("Registrar un Tercero"),
                QStringLiteral("Movimiento por Terceros"),
                QStringLiteral("Certificados"),
                QStringLiteral("Impuesto a las Ventas"),
                QStringLiteral("Impuesto Industria y Comercio"),
                QStringLiteral("Impuesto Retencion en la Fuente"),
                QStringLiteral("Cartera")};
    case 4:
        return {QStringLiteral("Presupuesto Anual"), QStringLiteral("Presupuesto Mensual"),
                QStringLiteral("Ejecucion"), QStringLiteral("Diseño Presupuesto")};
    case 5:
        return {QStringLiteral("Gestion Financiera"), QStringLiteral("Conciliación")};
    case 6:
        return {QStringLiteral("Cierre Mensual"), QStringLiteral("Cierre Anual")};
    case 8:
        return {QStringLiteral("Crear Una Cuenta"), QStringLiteral("Comprobante Diario")};
    default:
        return {};
    }
}

// Indexed by entry number, with slot 0 as filler: entry 3 gives 350. Zero means "do not move the
// pointer", which is the result for entry 8 and anything else outside 1 to 6.
int MenuEtiquetas::PunteroX(int entrada)
{
    static const int x[] = {0, 75, 250, 350, 500, 650, 800};
    return entrada >= 1 && entrada <= 6 ? x[entrada] : 0;
}

QLabel *MenuEtiquetas::etiqueta(int entrada) const
{
    for (int i = 0; i < 7; ++i) {
        if (kEntradas[i] == entrada) {
            return m_etiquetas.at(i);
        }
    }
    return nullptr;
}

// The event is only observed: it goes on to the base class, so the label still handles it.
bool MenuEtiquetas::eventFilter(QObject *objeto, QEvent *evento)
{
    // Compared as objects: a label being destroyed is no longer a QLabel when its last events
    // arrive here.
    const auto it = std::find(m_etiquetas.cbegin(), m_etiquetas.cend(), objeto);
    const int i = it == m_etiquetas.cend() ? -1 : int(it - m_etiquetas.cbegin());
    if (i >= 0) {
        if (evento->type() == QEvent::MouseButtonRelease) {
            Abrir(kEntradas[i]);
        } else if (evento->type() == QEvent::MouseMove) {
            Resaltar(kEntradas[i]);
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// The member is set before the signal goes out, so directly connected receivers already see the
// new entry.
void MenuEtiquetas::Abrir(int entrada)
{
    m_opcion = entrada;
    emit Abierta(entrada);
    MostrarOpciones();
}

// With the list hidden this only highlights the label; with it visible it opens the entry, and it
// never closes the list. Visibility is read first, before a pointer move or a signal can change
// it. Entry 2 moves the pointer to (250, 58) on the screen before acting, the others after.
void MenuEtiquetas::Alternar(int entrada, bool moverPuntero)
{
    const bool mostrada = m_lista->isVisible();
    if (moverPuntero && entrada == 2 && PunteroX(entrada) > 0) {
        QCursor::setPos(PunteroX(entrada), 58);
    }
    if (!mostrada) {
        Resaltar(entrada);
    } else {
        Abrir(entrada);
    }
    if (moverPuntero && entrada != 2 && PunteroX(entrada) > 0) {
        QCursor::setPos(PunteroX(entrada), 58);
    }
}

// An entry without a label matches none, so every label returns to the button colour and the focus
// stays where it was.
void MenuEtiquetas::Resaltar(int entrada)
{
    for (QLabel *l : m_etiquetas) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, l == etiqueta(entrada) ? palette().color(QPalette::Highlight)
                                                            : palette().color(QPalette::Button));
        l->setPalette(p);
    }
    if (QLabel *l = etiqueta(entrada)) {
        l->setFocus();
    }
}

void MenuEtiquetas::Restaurar(int entrada)
{
    if (QLabel *l = etiqueta(entrada)) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Button));
        l->setPalette(p);
    }
}

void MenuEtiquetas::MostrarOpciones()
{
    emit LimpiarPantalla(m_opcion);
    // Dropping the rows also deletes their items, which the table owns, so titles of the previous
    // entry cannot remain.
    m_lista->setRowCount(0);
    m_lista->show();
    m_lista->raise();
    const QStringList titulos = Opciones(m_opcion);
    if (QLabel *l = etiqueta(m_opcion)) {
        // Under the entry's label: entries 6 and 8 measure their own label, the others the first.
        const QLabel *medida = (m_opcion == 6 || m_opcion == 8) ? l : etiqueta(1);
        const QPoint origen = l->mapTo(parentWidget(), QPoint(0, 0));
        m_lista->move(origen.x(), origen.y() + medida->height() + 50 / modTabla::kTwipsPorPixel);
        // The height set afterwards counts one row more than the titles: entry 6 has two, so 3 x
        // 40 = 120 pixels.
        for (const QString &t : titulos) {
            const int fila = m_lista->rowCount();
            m_lista->insertRow(fila);
            m_lista->setItem(fila, 0, new QTableWidgetItem(t));
        }
        // A row for a finger, where the old list gave each 220 twips.
        m_lista->setFixedHeight(m_lista->verticalHeader()->defaultSectionSize() *
                                (m_lista->rowCount() + 1));
        Resaltar(m_opcion);
    }
    // An entry with no titles leaves the table empty, and item(0, 0) would then be null.
    if (m_lista->rowCount() > 0) {
        m_lista->setCurrentCell(0, 0);
        m_lista->item(0, 0)->setBackground(QColor(0, 255, 255));
    }
    // This has to come last, because highlighting the label has just given it the focus.
    m_lista->setFocus();
}
