/*
 * Shows the classification chart as a tree whose branches are read on first opening. Every node
 * made by agregar starts with a placeholder child whose text names the level below;
 * TreeView_Expand passes that text to CargarHijos, which finds the level in kNiveles and asks
 * DAO_PUCAB for the classes. Ticks travel separately: a change reaches TreeView_NodeCheck, which
 * spreads it down and then up. Changing a tick from code raises the same signal as a click, so
 * loading blocks the tree's signals and spreading sets m_propagando.
 */
#include "frmClasificaAB.h"

#include "stock/DAO_PUCAB.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The item role where agregar stores a node's key. Placeholders are given none, so clave returns
// an empty string for them.
constexpr int kClave = Qt::UserRole;

// Each level and the level of the classes below it (the text of its placeholder), with the
// length of its codes.
struct Nivel {
    const char *nombre;
    int largo;
    const char *siguiente;
};
// The third text of a row is the first of the next, and this chain leads from a placeholder to the
// row that loads its branch. "Sub Linea" has no row, so opening a class of six characters adds
// nothing.
constexpr Nivel kNiveles[] = {{"Grupo", 2, "SubGrupo"},
                              {"SubGrupo", 3, "Clases"},
                              {"Clases", 4, "Sub Clases"},
                              {"Sub Clases", 5, "Linea"},
                              {"Linea", 6, "Sub Linea"}};

QString clave(const QTreeWidgetItem *n)
{
    return n->data(0, kClave).toString();
}

} // namespace

frmClasificaAB::frmClasificaAB(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("frmClasificaAB"));
    setWindowTitle(QStringLiteral("Clasificacion Alimentos y Bebidas"));
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    // Rows tall enough for a finger.
    TreeView->setStyleSheet(QStringLiteral("QTreeView::item { min-height: 40px; }"));
    TreeView->setIndentation(28);
    auto *l = new QVBoxLayout(this);
    l->addWidget(TreeView);
    resize(625, 480);
    connect(TreeView, &QTreeWidget::itemExpanded, this, &frmClasificaAB::TreeView_Expand);
    connect(TreeView, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem *n, int) { TreeView_NodeCheck(n); });
}

void frmClasificaAB::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The tree is built on the first show only, so closing and showing the window again keeps its
    // open branches and ticks.
    if (m_cargado) {
        return;
    }
    m_cargado = true;
    setWindowIcon(QApplication::windowIcon());
    Form_Load();
}

// The child is added at once so that the node can be expanded before its classes are read. With a
// null parent the node belongs to no tree until the caller adds it, as Form_Load does with the
// root.
QTreeWidgetItem *frmClasificaAB::agregar(QTreeWidgetItem *padre, const QString &clave,
                                         const QString &marcador)
{
    auto *nodo = new QTreeWidgetItem(padre, {clave});
    nodo->setData(0, kClave, clave);
    nodo->setFlags(nodo->flags() | Qt::ItemIsUserCheckable);
    nodo->setCheckState(0, Qt::Unchecked);
    // The placeholder names the level below, read when the node is opened.
    auto *hueco = new QTreeWidgetItem(nodo, {marcador});
    hueco->setFlags(hueco->flags() | Qt::ItemIsUserCheckable);
    hueco->setCheckState(0, Qt::Unchecked);
    return nodo;
}

void frmClasificaAB::Form_Load()
{
    const QSignalBlocker quieto(TreeView);
    TreeView->clear();
    // The keys have to go with the nodes: a "raiz" left in the set would stop the new root from
    // loading its groups.
    m_cargados.clear();
    auto *raiz = agregar(nullptr, QStringLiteral("raiz"), QStringLiteral("Grupo"));
    // Only the visible text changes; the key remains "raiz".
    raiz->setText(0, QStringLiteral("Alimentos Y Bebidas"));
    TreeView->addTopLevelItem(raiz);
}

void frmClasificaAB::TreeView_Expand(QTreeWidgetItem *Node)
{
    if (!Node || m_cargados.contains(clave(Node)) || Node->childCount() == 0) {
        return;
    }
    // Marked before reading, so a branch that comes back empty is not asked for again. At this
    // first opening, child 0 is still the placeholder.
    m_cargados.insert(clave(Node));
    CargarHijos(Node, Node->child(0)->text(0));
}

// A node's key is its code, two spaces and its name, so the parent's code can be cut from the
// front: to load codes of length 4 under "012  X", left(3) gives "012". A level with no row in
// kNiveles loads nothing.
void frmClasificaAB::CargarHijos(QTreeWidgetItem *Node, const QString &nivel)
{
    for (const Nivel &n : kNiveles) {
        if (nivel != QLatin1String(n.nombre)) {
            continue;
        }
        // Groups hang from the root; every other level from the class whose code begins its key.
        const QString prefijo = n.largo == 2 ? QString() : clave(Node).left(n.largo - 1);
        // Each new row would otherwise raise itemChanged and run TreeView_NodeCheck while it is
        // still being set up. Only the widget's own signals are blocked; the view still hears from
        // its model.
        const QSignalBlocker quieto(TreeView);
        for (const RegistroClase &c : DAO_PUCAB().ListaHijos(prefijo, qint16(n.largo))) {
            QTreeWidgetItem *hijo = agregar(Node, c.Codigo + QStringLiteral("  ") + c.Nombre,
                                            QString::fromLatin1(n.siguiente));
            // A class under a ticked one is ticked too.
            hijo->setCheckState(0, Node->checkState(0));
            hijo->child(0)->setCheckState(0, Node->checkState(0));
        }
        return;
    }
}

void frmClasificaAB::TreeView_NodeCheck(QTreeWidgetItem *Node)
{
    if (m_propagando || !Node) {
        return;
    }
    // Every setCheckState below raises itemChanged again; the flag makes those nested calls return
    // at once, so one click is spread once.
    m_propagando = true;
    if (Node->childCount() > 0) {
        NodeChildrenCheck(Node);
    }
    if (Node->parent()) {
        // A tick goes up unconditionally, but a cleared box must first look at its siblings, since
        // one that is still ticked keeps the parent ticked.
        if (Node->checkState(0) == Qt::Checked) {
            NodeParentsCheck(Node);
        } else {
            NodeSelectedCheck(Node->parent());
        }
    }
    m_propagando = false;
}

void frmClasificaAB::NodeParentsCheck(QTreeWidgetItem *Node)
{
    for (QTreeWidgetItem *p = Node->parent(); p; p = p->parent()) {
        p->setCheckState(0, Node->checkState(0));
    }
}

void frmClasificaAB::NodeChildrenCheck(QTreeWidgetItem *Node)
{
    // Reaches only the nodes already in the tree; classes read later copy the tick from their
    // parent in CargarHijos.
    for (int i = 0; i < Node->childCount(); ++i) {
        QTreeWidgetItem *hijo = Node->child(i);
        hijo->setCheckState(0, Node->checkState(0));
        NodeChildrenCheck(hijo);
    }
}

// Begins with the given node itself and stops at the first one that has a ticked child, because
// that node and those above it keep their ticks.
void frmClasificaAB::NodeSelectedCheck(QTreeWidgetItem *Node)
{
    for (QTreeWidgetItem *n = Node; n; n = n->parent()) {
        for (int i = 0; i < n->childCount(); ++i) {
            if (n->child(i)->checkState(0) == Qt::Checked) {
                return;
            }
        }
        n->setCheckState(0, Qt::Unchecked);
    }
}
