#pragma once

#include "domain/RegistroResumen.h"

#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// The sales summary of closed periods, tables RVENT (one row per figure of a closed day: sales
// of a product, a means of payment, a discount, a tax, a purchase, a cash movement ...) and RVMES
// (the month summary). The daily close writes it through the writers below, inside its one
// transaction; the closing report, the monthly movement and the cost-of-sales screens read it.
// It keeps no state.
//
// Rows are told apart by Concepto: section numbers (Item) are shared between kinds. Dates given
// as text may be in any form the program holds (ISO, "yyyy/mm/dd", "dd/mm/yyyy"). A date taken by
// reference comes back as the "yyyy/mm/dd" text the query used.
//
// Writers answer false when a statement failed: the operator has been told, and a transaction
// they run in (the close's) is doomed, so nothing of it is kept.
class DAO_Rvent {
public:
    // ---- Reads (summary queries) ----

    // The latest stock count of a product up to the date (any date when empty): its name, the
    // counted quantity and the count's date "dd/mm/yyyy"; without one the name, "0" and the first
    // of January of this year.
    QStringList RegistroInventario(const QString &Nombre, QString &Fecha);
    // Quantities of one product after a date (sold: sales and courtesies given from stock;
    // bought: purchases other than those of quantity 0).
    double cantidad_vendida_desde(const QString &Nombre, const QString &ufecha);
    double cantidad_comprada_desde(const QString &Nombre, const QString &ufecha);
    // The same after ufecha up to and including dfecha; when both are the same day, that day.
    double cantidad_vendida_desde_hasta(const QString &Nombre, const QString &ufecha,
                                        const QString &dfecha);
    double cantidad_comprada_desde_hasta(const QString &Nombre, const QString &ufecha,
                                         const QString &dfecha);
    // Sales per product and day of a month (optionally of the products of one area):
    // NombreProducto, total, then "01" to "31" for the days that have rows; of a whole year
    // (Mes 0) by month, always the twelve columns "Ene" .. "Dic". Units and values as numbers
    // (values to the ten-thousandth), Null where a day has no rows.
    Recordset UnidadesVendidasProductoMes(qint16 Mes, qint16 ano, const QString &Negocio);
    Recordset ValorVendidasProductoMes(qint16 Mes, qint16 ano, const QString &Negocio);
    // Units sold per product and hour on one closed day, from the history, for the products the
    // catalogue still holds under that name (optionally of one area): NombreProducto, total, then
    // "09 Hrs" and the like for the hours that have lines.
    Recordset UnidadesVendidasProductoDia(QString &Fecha, const QString &Negocio);
    // Purchases and expenses per item of a month by day ("01" .. "31"), or of a whole year
    // (Mes 0) by month, always the twelve columns "Ene" .. "Dic". Filtro above 0 keeps the items
    // of that list of the older item table. Purchases are the rows of account "143010001",
    // expenses any other account; the combined forms add Tipo, "Compra" or "Gasto". Units and
    // values as numbers, as the sales above.
    Recordset getUnidadesGastosMes(qint16 ano, qint16 Mes, qint16 Filtro);
    Recordset getValorGastosMes(qint16 ano, qint16 Mes, qint16 Filtro);
    Recordset getUnidadesCompradasMes(qint16 ano, qint16 Mes, qint16 Filtro);
    Recordset getValorComprasMes(qint16 ano, qint16 Mes, qint16 Filtro);
    Recordset getUnidadesComprasGastosMes(qint16 ano, qint16 Mes, qint16 Filtro);
    Recordset getValorCompraGastosMes(qint16 ano, qint16 Mes, qint16 Filtro);
    // Cost and margin per product sold in a range: CODIGO, Producto, "CANTIDAD VENTA",
    // "Costo Unitario" (the highest cost recorded), VALOR, "TOTAL COSTO", "TOTAL VENTA", UTILIDAD,
    // "% UTILIDAD"; money as numbers to the ten-thousandth and the margin as a fraction
    // (0.25), 0 where there is nothing to divide by. The filter is not used.
    Recordset TablaCostoUtilidad(const QString &fechaInicial, const QString &fechaFinal,
                                 const QString &Filtro = {});
    // The same over the estimated unit costs ("Costo Estimado" in place of "Costo Unitario").
    Recordset TablaCostoUtilidadEstiado(const QString &fechaInicial, const QString &fechaFinal);
    // Quantity produced of a product on or after a date.
    double CantidadProducidaDesde(const QString &Nombre, const QString &ufecha);
    // The month's sales per product: NOMBREPRODUCTO, CN, VAL, IMPUESTO (the tax its settled
    // sale lines of the month carried in the history) and TOTAL (the sales with tax, less that
    // tax), money as numbers to the ten-thousandth.
    Recordset ResumenVentas(qint16 Mes, qint16 ano);
    // Quantities given without value per product and kind of the month: nombre, then one column
    // per Concepto. A failed read gives a recordset whose ok() is false, without a message.
    Recordset Cortesias(const QString &Mes, const QString &ano);
    // The supplier payments ("Pago Proveedores") of the closed days of one month, in order of
    // date: CANTIDAD, NOMBREPRODUCTO, VALOR, FECHA. An impossible month gives a recordset whose
    // ok() is false.
    Recordset PagosProveedoresMes(qint16 Mes, qint16 ano);
    // The side dishes sold with a product in a range: NombreProducto, Cantidad,
    // "Costo Promedio", "SUB TOTAL", "VENTA TOTAL", "COSTO TOTAL", UTILIDAD (numbers to the
    // ten-thousandth).
    Recordset TablaCostoUtilidadAcompanamiento(const QString &fechaInicial,
                                               const QString &fechaFinal, const QString &Nombre);

    // ---- The closing report ----

    // Every figure of the closing report of a day or a range (fecha2 empty or equal: that day):
    // NOMBREPRODUCTO, CANT, Concepto, VAL and identificador (the section, -1 to 13), ordered by
    // section and Concepto, identical rows once. The closing-report switches choose the
    // sections 1 to 6, 8 and 9. A date that is no date gives a recordset whose ok() is false.
    Recordset DatosCierre(QString &Fecha, QString &fecha2);

    // ---- Writers of the daily close (from the open day's journals, dated the working date) ----

    // "Ventas Hora" (hour 0 to 23) and "Ventas Mesa" (account) sales of the working date.
    bool setVentasHora();
    // "Egresos Terceros": purchases and expenses per supplier text, means and counterparty.
    bool setComprasProveedor();
    // Sales per preparation area and per category ("NULL" for none).
    bool setVentasAreaCategoria();
    // Discounts per area and per category of the sale lines of discounted invoices.
    bool setDescuentosAreaCategoria();
    // Taxes per area and tax, and per category and tax; bases rounded to whole pesos.
    bool setImpuestosAreaCategoria();
    void setHistoricos() {}
    void setCodContable() {}
    // The month summary of month Mes (1 to 12) of anio, dated its last day; it replaces the
    // month's rows, so a second call leaves one set.
    bool setCierreMes(qint16 Mes, qint16 anio);

    // ---- Records ----

    // Every RVENT row in table order; one empty record when there is none.
    QList<RegistroResumen> ListaResumen();
    RegistroResumen NuevoRegistroResumen() { return {}; }
    // Writes one row dated the working date at the time of writing: an empty name is stored
    // as one blank.
    bool InsertarResumen(const RegistroResumen &registro, double Item);
    // Every "Ventas" row of the working date takes the current unit cost of the stock item of
    // its product code; rows without one keep theirs.
    bool ActualizarCostoVentas();
};
