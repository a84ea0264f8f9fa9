#pragma once

#include <QSortFilterProxyModel>

class ModeloGrillaReporte;

// The visible grid of a report grid: exactly the rows of its model that are marked as shown, in
// the model's order. It maps every visible row to the row behind it.
class ProxyGrillaReporte : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ProxyGrillaReporte(ModeloGrillaReporte *modelo, QObject *parent = nullptr);

    // The model row shown at a visible row (0-based), −1 when there is none.
    [[nodiscard]] int filaModelo(int filaVisible) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    ModeloGrillaReporte *m_modelo;
};
