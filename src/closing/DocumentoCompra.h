#pragma once

#include "domain/FichaTercero.h"
#include "domain/ImpuestoCuenta.h"
#include "data/PagoCuenta.h"
#include "orders/LineaCompraGasto.h"

#include <QList>
#include <QString>

// One supplier document from the history as the accounting voucher preview reads it: its lines,
// its taxes and its payment. The header fields belong to the preview, which fills them itself.
struct DocumentoCompra {
    QString encabezado1;
    QString encabezado2;
    QList<LineaCompraGasto> lineas{LineaCompraGasto{}};
    QList<ImpuestoCuenta> impuestos{ImpuestoCuenta{}};
    QList<PagoCuenta> pagos{PagoCuenta{}};
    double numero1 = 0;
    QString encabezado3;
    double numero2 = 0;
    QString encabezado4;
    QString encabezado5;
    FichaTercero proveedor;
    QString encabezado6;
};
