#pragma once

#include "data/ImpresoraCategoria.h"

#include <QList>
#include <QString>

// The printing engine's choice of printers: the printer of a document kind, a printer by device
// name, the default printer, and the area printer table. Positions count from 0 in the station's
// list of installed printers (platform::Printers); device names compare exactly, case included.
class imprimir {
public:
    // The printer of a document kind: "Comanda" uses "Imprimir Comanda En", every other kind
    // "Imprimir Factura En"; a name that is not installed gives the default printer.
    qint16 BuscarImpresora(const QString &valor);
    // The position of that device, 0 when no installed printer has the name.
    qint16 BuscarImpresoraNombre(const QString &nombre);
    // The position of the default printer, 0 when there is none.
    qint16 ImpresoraPredeterminada();
    // The area printer table from the "IMPRIME" rows of the settings table.
    QList<ImpresoraCategoria> CargarTablaImpresoras();
    // The area printer table from rows already read, in the order of their primary printer.
    QList<ImpresoraCategoria> ArmarTablaImpresoras(const QList<FilaImpresoraArea> &filas);
};
