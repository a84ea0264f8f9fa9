#include "ProxyGrillaReporte.h"

#include "ModeloGrillaReporte.h"

ProxyGrillaReporte::ProxyGrillaReporte(ModeloGrillaReporte *modelo, QObject *parent)
    : QSortFilterProxyModel(parent), m_modelo(modelo)
{
    setSourceModel(modelo);
    // The grid sorts its rows itself, once per request; new rows stay where they are appended.
    setDynamicSortFilter(false);
    // A new filter changes the rows at once, as one change of layout: telling the view of each
    // removed run of rows separately costs far more on large lists.
    connect(modelo, &ModeloGrillaReporte::marcasCambiadas, this, [this] { invalidate(); });
}

int ProxyGrillaReporte::filaModelo(int filaVisible) const
{
    if (filaVisible < 0 || filaVisible >= rowCount()) {
        return -1;
    }
    return mapToSource(index(filaVisible, 0)).row();
}

bool ProxyGrillaReporte::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return m_modelo->mostrada(sourceRow);
}
