#pragma once

#include <QString>

// The printers of one preparation area: the entry of the area printer table kept in
// cfg().cfgTablaImpresoras. Positions count from 0 in the list of installed printers at load time.
struct ImpresoraCategoria {
    // Device name of the primary printer.
    QString Impresora;
    // Device name of the backup printer, or "Ninguna".
    QString ImpresoraRespaldo;
    // The preparation area, as in the products' Negocio.
    QString Negocio;
    qint16 IndiceImpresora = 0;
    qint16 IndiceRespaldo = 0;
};

// One "IMPRIME " row of the settings table, as the printer table is built from it.
struct FilaImpresoraArea {
    // NOMBRE from its ninth character: the area.
    QString NOM;
    QString DESCRIPCION;
    QString VR;
};
