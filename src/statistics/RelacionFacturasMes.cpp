#include "RelacionFacturasMes.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "data/MediosPago.h"
#include "data/PeriodoFechas.h"
#include "data/Reparto.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QDate>
#include <QHash>

namespace {

// Base, tax and total of a group of payment rows, as positive amounts.
struct Suma {
    double base = 0;
    double iva = 0;
    double total = 0;

    void agregar(double b, double i, double t)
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

QVariantList filaTotales(const QString &nombre, const QString &flecha, const Suma &s)
{
    return {nombre,
            flecha,
            FormatoReporte::miles(s.base),
            FormatoReporte::miles(s.iva),
            FormatoReporte::miles(s.total),
            QString(),
            QString()};
}

} // namespace

RelacionFacturasMes::Listado RelacionFacturasMes::Cargar(int mes, int ano)
{
    Listado listado;
    const PeriodoFechas periodo = PeriodoFechas::mes(ano, mes);
    if (!periodo.valido()) {
        listado.tabla =
            Recordset::failed(QStringLiteral("-1"), QStringLiteral("Mes o año no válido"));
        return listado;
    }
    const Parametros mesConsulta{periodo.desde, periodo.hasta};
    clsConnAdmin &db = ConexionBD();
    // The share of the tax base in what each invoice's settled sale lines of a date carried.
    Recordset impuestos =
        db.Query(QStringLiteral("SELECT IdFactura, Fecha, SUM(COALESCE(BImp, 0)) AS B, "
                                "SUM(COALESCE(BImp, 0) + COALESCE(ImpVr, 0)) AS T FROM CONGEN "
                                "WHERE Concepto = 'Ventas' AND Estado = 'Cancelado' "
                                "AND Fecha >= ? AND Fecha <= ? GROUP BY IdFactura, Fecha"),
                 mesConsulta);
    if (!impuestos.ok()) {
        listado.tabla = impuestos;
        return listado;
    }
    QHash<QString, double> proporcion;
    for (impuestos.MoveFirst(); !impuestos.eof(); impuestos.MoveNext()) {
        const double t = impuestos.numero(QStringLiteral("T"));
        if (t != 0) {
            proporcion.insert(clave(impuestos.texto(QStringLiteral("IdFactura")),
                                    impuestos.texto(QStringLiteral("Fecha"))),
                              impuestos.numero(QStringLiteral("B")) / t);
        }
    }
    Recordset pagos = db.Query(
        QStringLiteral("SELECT Fecha, IdMesa, Valor, Especie, Detalle, IdFactura, NombreProducto "
                       "FROM CONGEN WHERE Concepto = 'Caja Recibido' AND Fecha >= ? "
                       "AND Fecha <= ? AND NombreProducto LIKE 'Valor recibido ventas%' "
                       "ORDER BY Fecha, IdComanda"),
        mesConsulta);
    if (!pagos.ok()) {
        listado.tabla = pagos;
        return listado;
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
    for (pagos.MoveFirst(); !pagos.eof(); pagos.MoveNext()) {
        // The database compares names without regard to case; the listing takes them exactly.
        if (!pagos.texto(QStringLiteral("NombreProducto")).startsWith(kVentas)) {
            continue;
        }
        Pago p;
        p.fecha = pagos.texto(QStringLiteral("Fecha"));
        p.factura = pagos.texto(QStringLiteral("IdFactura"));
        p.mesa = pagos.texto(QStringLiteral("IdMesa"));
        p.total = -pagos.numero(QStringLiteral("Valor"));
        p.iva = p.total - p.total * proporcion.value(clave(p.factura, p.fecha), 1.0);
        p.especie = pagos.texto(QStringLiteral("Especie"));
        p.tarjeta = MediosPago::esEspecieTarjeta(p.especie);
        if (!p.tarjeta &&
            pagos.texto(QStringLiteral("Detalle")).startsWith(QLatin1String("Impresa"))) {
            p.especie += QStringLiteral(" ojo");
        }
        leidos << p;
    }
    // The tax of the rows as shown adds up to the tax of the listing: the shares are rounded
    // together, each base is what its amount leaves, and the totals add the rows as shown.
    QList<double> ivas;
    for (const Pago &p : std::as_const(leidos)) {
        ivas << p.iva;
    }
    ivas = Reparto::repartir(ivas, cfg().cfgFacturacionDecimales ? 2 : 0);
    QList<QVariantList> filas;
    Suma tarjeta;
    Suma efectivo;
    for (qsizetype i = 0; i < leidos.size(); ++i) {
        const Pago &p = leidos.at(i);
        const double iva = ivas.at(i);
        const double base = p.total - iva;
        if (p.tarjeta) {
            listado.filasTarjeta << int(filas.size());
            tarjeta.agregar(base, iva, p.total);
        } else {
            efectivo.agregar(base, iva, p.total);
        }
        filas.append({QDate::fromString(p.fecha.left(10), Qt::ISODate)
                          .toString(QStringLiteral("dd/MM/yyyy")),
                      p.mesa, Utilidades::FormatoMoneda(base), Utilidades::FormatoMoneda(iva),
                      Utilidades::FormatoMoneda(p.total), p.especie, p.factura});
    }
    listado.filaSeleccion = int(filas.size());
    filas.append({QStringLiteral("Selección"), QString(), QString(), QString(), QString(),
                  QString(), QString()});
    Suma todo = tarjeta;
    todo.agregar(efectivo.base, efectivo.iva, efectivo.total);
    filas.append(filaTotales(MediosPago::kTarjeta, QStringLiteral("---->"), tarjeta));
    filas.append(filaTotales(MediosPago::kEfectivo, QStringLiteral("--->"), efectivo));
    filas.append(filaTotales(QStringLiteral("Total"), QStringLiteral("---->"), todo));
    listado.tabla =
        Recordset::fromRows({QStringLiteral("Fecha"), QStringLiteral("Mesa"),
                             QStringLiteral("Base"), QStringLiteral("Iva"), QStringLiteral("Total"),
                             QStringLiteral("Especie"), QStringLiteral("No Factura")},
                            filas);
    return listado;
}
