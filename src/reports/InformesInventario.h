#pragma once

#include "InformeRollo.h"

#include <QString>
#include <QVariant>

// The stock slips of the invoice printer: the count sheet of an inventory list, the shortages
// and surpluses its latest count found (or those of a month, day by day), and the two lists of
// the same printer over the catalogue's prices and the audit log. A slip without rows starts no
// job and answers SinContenido; a failing read or a printer that does not answer prints nothing
// and error() says why.
class InformesInventario : public InformeRollo {
public:
    explicit InformesInventario(imprimir &imp) : InformeRollo(imp) {}

    // "Registro de Inventario de " the list: every supply of the list's latest count (Filtro 0
    // or less: of every list) with its counted quantity and unit.
    Estado RegistroInventario(qint16 Filtro, const QString &tipoInventario);
    // "Inconsistencias de Inventario ": the shortages, then the surpluses, of the list's latest
    // count (filtro 0: of every list), headed by the day of that count. fecha is not read.
    Estado InconsistenciasInventario(qint16 filtro, const QString &tipoInventario,
                                     const QString &fecha = QString());
    // The same for a month of the working date's year, day by day, the quantities in the item's
    // own measure.
    Estado InconsistenciasInventarioMes(qint16 filtro, const QString &tipoInventario, qint16 Mes);
    // Kept for its callers: prints nothing.
    static void InconsistenciasInventarioArray(const QVariant &Datos) { Q_UNUSED(Datos); }

    // Every product with its unit price, under the business header.
    Estado listaPrecios();
    // The audit rows from fechaI to fechaF whose concept begins with Consulta ("Factura
    // Reversada": of that state), one entry each: the time of the correction, the product, the
    // quantity and the value, then who made it and why.
    Estado Correciones(const QString &fechaI, const QString &fechaF, const QString &Consulta);

    // A quantity below 1 as the pattern "0.#####" (at least one whole digit, up to five decimals,
    // no grouping: "0,25", "-3"); otherwise whole, rounded and grouped ("988", "1.235").
    static QString cantidadDiferencia(double cantidad);
    // A counted quantity: four decimals strictly between 0 and 1 in size ("0,5000"), otherwise
    // whole and grouped ("12", "0").
    static QString cantidadConteo(double cantidad);

private:
    // The heading of the two inconsistency slips: the business name centred, the titles given,
    // the time and the calendar date, between separators.
    void encabezado(const QStringList &titulos);
    // A supply's line: the first whole words of its name that fit in 20 columns, the quantity
    // ending in column 29, the unit (when it has one) in column 39; the rest of the name below.
    void lineaInsumo(const QString &nombre, const QString &cantidad, const QString &medida);
    // A separator, the heading in capitals at that size in bold, and for a concept another
    // separator.
    void titulo(const QString &texto, double puntos, bool cierraConSeparador);
};
