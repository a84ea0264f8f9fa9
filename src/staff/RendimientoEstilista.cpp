/*
 * Builds the text rows of the stylist grids from recordsets the caller has already opened, and the
 * cost breakdown of one order line through the DAOs. filasDia and filasHistorico walk their
 * recordset once, open a group when the person's name changes and close it with running sums kept
 * in local variables. Both need the rows ordered by person, since nothing is sorted here. The ID
 * cell written by filasDia is the text that detalleCostos reads back.
 */
#include "RendimientoEstilista.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/FichaProducto.h"
#include "orderoptions/DAO_Acompanamientos.h"
#include "orderoptions/LineaAcompanamiento.h"

#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"

#include <cmath>

namespace RendimientoEstilista {

namespace {

// The rate arrives as a fraction: 0.15 is multiplied to 15 and shown as "15%".
QString tasa(double fraccion)
{
    return TextoNumerico::textoPorDefecto(fraccion * 100) + QLatin1Char('%');
}

QString plano(double valor)
{
    return TextoNumerico::textoPorDefecto(valor);
}

// Creates each cell as an empty text up front, so that a title row can assign a cell by index
// without running past the list.
Fila vacia(TipoFila tipo, int columnas)
{
    Fila f;
    f.tipo = tipo;
    for (int i = 0; i < columnas; ++i) {
        f.celdas << QString();
    }
    return f;
}

} // namespace

QString dinero(double valor)
{
    return FormatoReporte::monedaFacturas(valor);
}

QStringList columnasDia()
{
    return {QStringLiteral("ID"),        QStringLiteral("Nombre"),   QStringLiteral("Cnt"),
            QStringLiteral("Valor"),     QStringLiteral("Efectivo"), QStringLiteral("Tarjeta"),
            QStringLiteral("Descuento"), QStringLiteral("Comision"), QStringLiteral("Total")};
}

QStringList columnasHistorico()
{
    return {QStringLiteral("Nombre"), QStringLiteral("Valor"), QStringLiteral("Descuento"),
            QStringLiteral("Comision"), QStringLiteral("Total")};
}

QList<Fila> filasDia(Recordset &rs)
{
    QList<Fila> filas;
    if (!rs.ok()) {
        return filas;
    }
    QString grupo;
    // Tells that no group is open yet; comparing with grupo alone would miss a first stylist whose
    // MESERO is empty.
    bool primero = true;
    double efectivo = 0;
    double tarjeta = 0;
    double descuento = 0;
    double turno = 0;
    // Reads the sums by reference at the moment of the call, so it has to run before they are
    // reset for the next stylist.
    const auto subtotal = [&] {
        Fila s;
        s.tipo = TipoFila::Subtotal;
        s.celdas = {QString(),         QStringLiteral("Total Empleado"),
                    QString(),         dinero(efectivo + tarjeta),
                    dinero(efectivo),  dinero(tarjeta),
                    dinero(descuento), QString(),
                    dinero(turno)};
        filas << s;
    };
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString mesero = rs.texto(QStringLiteral("MESERO"));
        // Only neighbouring rows are compared: the names A, B, A would give A two titles and two
        // subtotals.
        if (primero || mesero != grupo) {
            if (!primero) {
                subtotal();
                filas << vacia(TipoFila::Separador, 9);
            }
            primero = false;
            grupo = mesero;
            efectivo = tarjeta = descuento = turno = 0;
            Fila t = vacia(TipoFila::Titulo, 9);
            t.celdas[1] = mesero;
            filas << t;
        }
        const double e = rs.numero(QStringLiteral("EFECTIVO"));
        const double c = rs.numero(QStringLiteral("TARJETA"));
        const double d = rs.numero(QStringLiteral("DESCUENTOS"));
        const double h = rs.numero(QStringLiteral("TURNO"));
        Fila l;
        // The count loses its sign, so -2 shows as 2, while the amounts keep theirs. Valor is cash
        // plus card: 30000 and 20000 give 50000.
        l.celdas = {QString::number(rs.entero(QStringLiteral("IDCOMANDA"))),
                    rs.texto(QStringLiteral("NOMBREPRODUCTO")),
                    plano(std::abs(rs.numero(QStringLiteral("CNT")))),
                    dinero(e + c),
                    dinero(e),
                    dinero(c),
                    dinero(d),
                    tasa(rs.numero(QStringLiteral("COMISION"))),
                    dinero(h)};
        filas << l;
        efectivo += e;
        tarjeta += c;
        descuento += d;
        turno += h;
    }
    // No name change follows the last stylist, so its subtotal is added here; without rows primero
    // is still true and nothing is added.
    if (!primero) {
        subtotal();
    }
    return filas;
}

QList<Fila> filasHistorico(Recordset &rs)
{
    QList<Fila> filas;
    if (!rs.ok()) {
        return filas;
    }
    QString grupo;
    bool primero = true;
    double honorarios = 0;
    // Only HONORARIOS is summed; the cells between the label and that sum stay blank.
    const auto subtotal = [&] {
        Fila s;
        s.tipo = TipoFila::Subtotal;
        s.celdas = {QStringLiteral("Total Empleado"), QString(), QString(), QString(),
                    dinero(honorarios)};
        filas << s;
    };
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString empleado = rs.texto(QStringLiteral("EMPLEADO"));
        if (primero || empleado != grupo) {
            if (!primero) {
                subtotal();
                filas << vacia(TipoFila::Separador, 5);
            }
            primero = false;
            grupo = empleado;
            honorarios = 0;
            Fila t = vacia(TipoFila::Titulo, 5);
            t.celdas[0] = empleado;
            filas << t;
        }
        const double h = rs.numero(QStringLiteral("HONORARIOS"));
        Fila l;
        l.celdas = {rs.texto(QStringLiteral("CONCEPTO")),
                    dinero(rs.numero(QStringLiteral("VENDIDO"))),
                    dinero(rs.numero(QStringLiteral("DESCUENTO"))),
                    tasa(rs.numero(QStringLiteral("COMISION"))), dinero(h)};
        filas << l;
        honorarios += h;
    }
    if (!primero) {
        subtotal();
    }
    return filas;
}

QList<QStringList> detalleCostos(const QString &id)
{
    bool numero = false;
    const qint32 idcomanda = id.trimmed().toInt(&numero);
    // Title, subtotal and separator rows have an empty ID cell, which fails to parse and so gives
    // no breakdown.
    if (!numero) {
        return {};
    }
    const QList<LineaAcompanamiento> acompanamientos =
        DAO_Acompanamientos().getListaAcompanamientosComanda(idcomanda);
    if (acompanamientos.isEmpty() || acompanamientos.first().Acompanamiento.isEmpty()) {
        return {};
    }
    const FichaProducto producto =
        DAO_Productos().getProducto(QString::number(acompanamientos.first().CodProducto));
    QList<QStringList> filas;
    double valor = producto.PrecioUnidad;
    filas << QStringList{producto.NombreProducto, QStringLiteral("1"), dinero(valor)};
    // Costo is subtracted once per row, whatever cantidad says: a price of 50000 with costs of
    // 8000 and 2000 lists -8000 and -2000 and totals 40000.
    for (const LineaAcompanamiento &a : acompanamientos) {
        filas << QStringList{a.Acompanamiento, plano(a.cantidad), dinero(-a.Costo)};
        valor -= a.Costo;
    }
    filas << QStringList{QStringLiteral("TOTAL"), QString(), dinero(valor)};
    return filas;
}

} // namespace RendimientoEstilista
