#pragma once

#include <QSet>
#include <QString>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

// "Clasificacion Alimentos y Bebidas": the classification chart as a tree with boxes to tick,
// loaded level by level as the operator opens its branches (groups, subgroups, classes, subclasses,
// lines). Ticking a class ticks its ancestors and its loaded descendants; clearing the last ticked
// child clears the parent. The ticks are neither stored nor read.
class frmClasificaAB : public QWidget {
    Q_OBJECT
public:
    explicit frmClasificaAB(QWidget *parent = nullptr);

    // The node's parent takes its tick, and so on up to the root.
    void NodeParentsCheck(QTreeWidgetItem *Node);
    // Every descendant takes the node's tick.
    void NodeChildrenCheck(QTreeWidgetItem *Node);
    // A node none of whose children is ticked is cleared, and so is each ancestor left so.
    void NodeSelectedCheck(QTreeWidgetItem *Node);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void TreeView_Expand(QTreeWidgetItem *Node);
    void TreeView_NodeCheck(QTreeWidgetItem *Node);
    void CargarHijos(QTreeWidgetItem *Node, const QString &nivel);
    static QTreeWidgetItem *agregar(QTreeWidgetItem *padre, const QString &clave,
                                    const QString &marcador);

    QTreeWidget *TreeView = nullptr;
    QSet<QString> m_cargados; // the keys of the nodes whose branch was read
    bool m_cargado = false;
    bool m_propagando = false;
};
