#pragma once

#include <QStyledItemDelegate>

// Draws the report grid's marker cells ("(v)", "(x)", "(a)") as their picture, centred, and
// every other cell as usual.
class DelegadoMarcadores : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
