#pragma once

#include "InformeRollo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Recordset;
struct LineaComanda;

// The cash and sales slips of the roll printer: the partial close of a cash hand-over, the cash
// count, the sales by line, the outputs with side dishes, the invoice listing, the daily closing
// slip and the generic list printouts. Each of the open day (empty dates) or of a range of closed
// days reads its own figures, lays the whole slip out and sends it as one job. A printer that
// does not answer, or refuses the job, gets nothing: the slip answers NoImpreso and the engine's
// error() says why, so the caller can name the slip that is missing. Dates are date texts in any
// form the program holds ("dd/MM/yyyy", "yyyy/mm/dd", ISO).
class InformesImpresos : public InformeRollo {
public:
    explicit InformesImpresos(imprimir &imp);

    // "Cierre Parcial": the products sold, the purchases and expenses paid after the time, and
    // the till figures down to the cash the drawer should hold; with a counted amount above 0,
    // that amount and the difference. "00:00:00" or "" is the whole day.
    Estado CierreParcial(const QString &Hora, double saldo);
    // "CUADRE DE CAJA" of the open day, down to the opening and the current cash.
    Estado CuadreCaja();
    // "CUADRE DE CAJA" of the closed days from fechaInicial to fechaFinal.
    Estado CuadreCajaFecha(const QString &fechaInicial, const QString &fechaFinal);
    // "VENTAS POR LINEA": of the open day when fechaFinal is empty, else of the range; grouped by
    // category with "Agrupa Ventas Linea".
    Estado VentaDiaria(const QString &fechaInicial, const QString &fechaFinal);
    // "SALIDAS POR VENTAS": products and side dishes that left, of the open day when Fecha is
    // empty, else of the range from Fecha to fechaF.
    Estado VentaDiariaConAcompanamientos(const QString &Fecha, const QString &fechaF);
    // "RELACION DE FACTURAS": of the open day when fecha1 is empty, else of the range (an empty
    // fecha2 is the day fecha1); grouped by kind of sale with agrupa, else by number.
    Estado RelacionFacturas(bool agrupa, const QString &fecha1, const QString &fecha2);
    // "COMPROBANTE DE INFORME DIARIO CAJA": the closing summary of the days from fecha (empty: the
    // working date) to fecha1 (empty: the same day), one group per concept with its total.
    Estado cierreDiario(const QString &fecha, const QString &fecha1);

    // The slips of a range of closed days as the closings browser prints them, in this order,
    // each behind its switch: the cash count, the invoice listing (grouped with "Agrupacion
    // Reporte Facturas Mesa"), the sales by line, the outputs with side dishes, and always the
    // daily closing slip. Each slip that did not print is named with its reason ("Cuadre de
    // caja: ..."); the next ones print all the same.
    QStringList ComprobantesRango(const QString &desde, const QString &hasta);

    // ---- Generic lists: rows from 1 (row 0 is never printed), their elements from 0 ----
    // Quantity, name and value on the invoice printer.
    Estado ListaCantidadNombreValor(const QList<QStringList> &lista, const QString &titulo);
    // Name (its first 20 characters) and quantity on the station's first printer.
    Estado ListaCantidadNombre(const QList<QStringList> &lista, const QString &titulo);
    // Name and concept on the station's first printer.
    Estado ListaNombreConcepto(const QList<QStringList> &lista, const QString &titulo);
    // Concept, name (its first 25 characters) and quantity on the station's first printer.
    Estado ListaNombreConceptoCantidad(const QList<QStringList> &lista, const QString &titulo);

    // The amount of a cash slip: the peso sign and grouped thousands, with the decimals given.
    static QString MontoCaja(double valor, int decimales);

private:
    // The cash count's body, shared by the open day and the range.
    struct FigurasCuadre;
    Estado cuadre(const FigurasCuadre &f, bool diaAbierto);
    void seccionRecibido(const QList<LineaComanda> &recibido, int decimales);
    void encabezadoGrupo(const QString &grupo);

    // Sales by line.
    void lineaProducto(const LineaComanda &item, const QString &nombre);
    void cuerpoAgrupado(const QList<LineaComanda> &items, bool porNegocio);

    // Invoice listing.
    struct FilaRelacion;
    void lineaFactura(const FilaRelacion &fila, bool agrupa, bool comun);
    void lineaCero(qint64 numero, bool comun);
    // The steps of RelacionFacturas once the rows are read: the head, the invoices one by one
    // (grouped by account kind, or every number of the day in order) giving their sums as one
    // row, then the totals and the discounts.
    void encabezadoRelacion(bool rango, const QString &desde, const QString &hasta, bool comun);
    FilaRelacion cuerpoRelacion(const QList<FilaRelacion> &filas, bool agrupa, bool comun,
                                qint64 primero, qint64 siguiente);
    void pieRelacion(const FilaRelacion &totales, Recordset &descuentos, bool comun);
    static QString etiquetaFactura(qint64 numero);

    // A list on the station's first printer: the short head, then per row the left-hand text
    // and the element derecha ending in column 39, then the foot.
    Estado listaCorta(const QList<QStringList> &lista, const QString &titulo,
                      const std::function<QString(const QStringList &)> &izquierda, int derecha);
};
