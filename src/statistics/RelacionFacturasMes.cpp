#include "RelacionFacturasMes.h"

#include "orders/CifrasFactura.h"

#include "data/Dinero.h"
#include "data/Recordset.h"
#include "data/MediosPago.h"
#include "data/PeriodoFechas.h"
#include "data/Reparto.h"
#include "data/clsConnAdmin.h"

#include <QDate>
#include <QHash>

namespace {

// Base, tax and total of a group of payment rows, as positive amounts added in the money type.
struct Suma {
    Dinero base;
    Dinero iva;
    Dinero total;

    void agregar(Dinero b, Dinero i, Dinero t)
    {
        base += b;
        iva += i;
        total += t;
    }
};

QString clave(const QString &factura, const QString &fecha)
{
    return factura + QLatin1Char('|') + fecha.left(10);
}

using Clase = ListadoReporte::Clase;
using Resalte = ListadoReporte::Resalte;

constexpr int kBase = 2;
constexpr int kIva = 3;
constexpr int kTotal = 4;

ListadoReporte::Fila filaTotales(const QString &nombre, const QString &flecha, const Suma &s)
{
    // The sums in whole pesos, whatever the cents of the rows above them.
    return {{nombre, flecha, s.base.aDouble(), s.iva.aDouble(), s.total.aDouble(), QString(),
             QString()},
            Resalte::Ninguno,
            {{kBase, Clase::Miles}, {kIva, Clase::Miles}, {kTotal, Clase::Miles}}};
}

RelacionFacturasMes::Listado fallido(const QString &error)
{
    RelacionFacturasMes::Listado l;
    l.ok = false;
    l.error = error;
    return l;
}

} // namespace

RelacionFacturasMes::Listado RelacionFacturasMes::Cargar(int mes, int ano)
{
    const PeriodoFechas periodo = PeriodoFechas::mes(ano, mes);
    if (!periodo.valido()) {
        return fallido(QStringLiteral("Mes o año no válido"));
    }
    const Parametros mesConsulta{periodo.desde, periodo.hasta};
    clsConnAdmin &db = ConexionBD();
    // What each invoice's settled sale lines of a date carried, and the tax the invoice charged
    // for them (each of its taxes rounded once, as it printed it).
    Recordset impuestos =
        db.Query(QStringLiteral("SELECT IdFactura, Fecha, Impx, COALESCE(ImpVr, 0) AS I, "
                                "COALESCE(BImp, 0) + COALESCE(ImpVr, 0) AS T FROM CONGEN "
                                "WHERE Concepto = 'Ventas' AND Estado = 'Cancelado' "
                                "AND Fecha >= ? AND Fecha <= ? ORDER BY IdComanda"),
                 mesConsulta);
    if (!impuestos.ok()) {
        return fallido(impuestos.errorText());
    }
    struct Vendido {
        double impuesto = 0;
        double total = 0;
    };
    QList<CifrasFactura::LineaImpuesto> lineas;
    QHash<QString, Dinero> totales;
    for (impuestos.MoveFirst(); !impuestos.eof(); impuestos.MoveNext()) {
        const QString factura = clave(impuestos.texto(QStringLiteral("IdFactura")),
                                      impuestos.texto(QStringLiteral("Fecha")));
        lineas << CifrasFactura::LineaImpuesto{factura, impuestos.texto(QStringLiteral("Impx")),
                                               factura, 0, impuestos.numero(QStringLiteral("I"))};
        totales[factura] += Dinero::desde(impuestos.numero(QStringLiteral("T")));
    }
    const QHash<QString, double> cobrado = CifrasFactura::impuestoPorParte(lineas);
    QHash<QString, Vendido> vendido;
    for (auto t = totales.cbegin(); t != totales.cend(); ++t) {
        if (!t.value().esCero()) {
            vendido.insert(t.key(), {cobrado.value(t.key()), t.value().aDouble()});
        }
    }
    Recordset pagos = db.Query(
        QStringLiteral("SELECT Fecha, IdMesa, Valor, Especie, Detalle, IdFactura, NombreProducto "
                       "FROM CONGEN WHERE Concepto = 'Caja Recibido' AND Fecha >= ? "
                       "AND Fecha <= ? AND NombreProducto LIKE 'Valor recibido ventas%' "
                       "ORDER BY Fecha, IdComanda"),
        mesConsulta);
    if (!pagos.ok()) {
        return fallido(pagos.errorText());
    }

    static const QString kVentas = QStringLiteral("Valor recibido ventas");
    struct Pago {
        QString fecha;
        QString mesa;
        QString factura;
        QString especie;
        bool tarjeta = false;
        double total = 0;
        double iva = 0; // the exact share of tax, before it is shown
    };
    QList<Pago> leidos;
    QHash<QString, QList<qsizetype>> porFactura; // the rows of each invoice (number and date)
    for (pagos.MoveFirst(); !pagos.eof(); pagos.MoveNext()) {
        // The database compares names without regard to case; the listing takes them exactly.
        // A reversed payment keeps the name with its old amount after it, and 0 as its value.
        if (!pagos.texto(QStringLiteral("NombreProducto")).startsWith(kVentas)) {
            continue;
        }
        Pago p;
        p.fecha = pagos.texto(QStringLiteral("Fecha"));
        p.factura = pagos.texto(QStringLiteral("IdFactura"));
        p.mesa = pagos.texto(QStringLiteral("IdMesa"));
        p.total = -pagos.numero(QStringLiteral("Valor"));
        const Vendido v = vendido.value(clave(p.factura, p.fecha));
        p.iva = v.total == 0 ? 0 : p.total * v.impuesto / v.total;
        p.especie = pagos.texto(QStringLiteral("Especie"));
        p.tarjeta = MediosPago::esEspecieTarjeta(p.especie);
        if (!p.tarjeta &&
            pagos.texto(QStringLiteral("Detalle")).startsWith(QLatin1String("Impresa"))) {
            p.especie += QStringLiteral(" ojo");
        }
        porFactura[clave(p.factura, p.fecha)].append(leidos.size());
        leidos << p;
    }
    // Each invoice's rows as shown make that invoice's tax as it was issued (rounded once on the
    // invoice): the shares of its payments are rounded together, each base is what its amount
    // leaves, and the totals add the rows as shown. Rounding the rows of the month together
    // would move a unit from one invoice to another.
    QList<double> ivas(leidos.size());
    for (auto f = porFactura.cbegin(); f != porFactura.cend(); ++f) {
        const QList<qsizetype> &filasFactura = f.value();
        QList<double> partes;
        Dinero pagado;
        for (const qsizetype i : filasFactura) {
            partes << leidos.at(i).iva;
            pagado += Dinero::desde(leidos.at(i).total);
        }
        // Taken from the invoice as a whole, not from the shares added up, so that payments
        // making the invoice's total give exactly its tax, a half unit included.
        const Vendido v = vendido.value(f.key());
        const double impuesto = v.total == 0 ? 0 : pagado.aDouble() * v.impuesto / v.total;
        partes = Reparto::repartir(partes, impuesto, Dinero::decimalesMoneda());
        for (qsizetype k = 0; k < filasFactura.size(); ++k) {
            ivas[filasFactura.at(k)] = partes.at(k);
        }
    }
    Listado listado;
    ListadoReporte &lista = listado.lista;
    // The date and the account as narrow as their texts allow: the figures get the room.
    lista.columnas = {{QStringLiteral("Fecha"), Clase::Fecha, 0.1},
                      {QStringLiteral("Mesa"), Clase::Texto, 0.05},
                      {QStringLiteral("Base"), Clase::Dinero},
                      {QStringLiteral("Iva"), Clase::Dinero},
                      {QStringLiteral("Total"), Clase::Dinero},
                      {QStringLiteral("Especie")},
                      {QStringLiteral("No Factura")}};
    Suma tarjeta;
    Suma efectivo;
    for (qsizetype i = 0; i < leidos.size(); ++i) {
        const Pago &p = leidos.at(i);
        const Dinero iva = Dinero::desde(ivas.at(i));
        const Dinero total = Dinero::desde(p.total);
        const Dinero base = total - iva;
        if (p.tarjeta) {
            tarjeta.agregar(base, iva, total);
        } else {
            efectivo.agregar(base, iva, total);
        }
        lista.filas << ListadoReporte::Fila{{QDate::fromString(p.fecha.left(10), Qt::ISODate),
                                             p.mesa, base.aDouble(), iva.aDouble(), total.aDouble(),
                                             p.especie, p.factura},
                                            p.tarjeta ? Resalte::Tarjeta : Resalte::Ninguno};
    }
    lista.filas << ListadoReporte::Fila{{QStringLiteral("Selección"), QString(), QVariant(),
                                         QVariant(), QVariant(), QString(), QString()},
                                        Resalte::Seleccion};
    Suma todo = tarjeta;
    todo.agregar(efectivo.base, efectivo.iva, efectivo.total);
    lista.filas << filaTotales(MediosPago::kTarjeta, QStringLiteral("---->"), tarjeta);
    lista.filas << filaTotales(MediosPago::kEfectivo, QStringLiteral("--->"), efectivo);
    lista.filas << filaTotales(QStringLiteral("Total"), QStringLiteral("---->"), todo);
    return listado;
}
