#include "DAO_Totales.h"

#include "data/FormatoFijo.h"
#include "data/FormatoReporte.h"
#include "data/GrillaReporte.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

namespace {

QString linea(const QString &nombre, double cantidad, double valor, const QString &concepto)
{
    return nombre + QLatin1Char('\t') + FormatoFijo::numero(cantidad) + QLatin1Char('\t') +
           FormatoReporte::miles(valor) + QLatin1Char('\t') + concepto;
}

} // namespace

void DAO_Totales::Totales(QString &fecha, GrillaReporte &tabla)
{
    fecha = Utilidades::FechaSql(fecha);
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Fecha, Cantidad, NombreProducto, Valor, IdFactura, Especie, "
                       "Detalle, Concepto, ok, ImprM FROM COMANDAS WHERE Concepto <> '*' "
                       "ORDER BY Concepto DESC, NombreProducto DESC"));
    tabla.ColWidth(0, 2500);
    tabla.ColWidth(1, 600);
    tabla.ColWidth(2, 1500);
    tabla.ColWidth(3, 1500);
    if (!rs.ok() || rs.eof()) {
        return;
    }

    QString concepto = rs.texto(QStringLiteral("Concepto"));
    QString producto = rs.texto(QStringLiteral("NombreProducto"));
    double cantidadProducto = 0;
    double valorProducto = 0;
    double cantidadConcepto = 0;
    double valorConcepto = 0;
    const auto cerrarProducto = [&] {
        tabla.AddItem(linea(producto, cantidadProducto, valorProducto, concepto));
        cantidadProducto = 0;
        valorProducto = 0;
    };
    const auto cerrarConcepto = [&] {
        tabla.AddItem(linea(QStringLiteral("Totales ") + concepto, cantidadConcepto, valorConcepto,
                            concepto));
        cantidadConcepto = 0;
        valorConcepto = 0;
    };
    for (; !rs.eof(); rs.MoveNext()) {
        const QString c = rs.texto(QStringLiteral("Concepto"));
        const QString p = rs.texto(QStringLiteral("NombreProducto"));
        if (c.compare(concepto, Qt::CaseInsensitive) != 0) {
            cerrarProducto();
            cerrarConcepto();
            concepto = c;
            producto = p;
        } else if (p.compare(producto, Qt::CaseInsensitive) != 0) {
            cerrarProducto();
            producto = p;
        }
        const double cantidad = rs.numero(QStringLiteral("Cantidad"));
        const double valor = rs.numero(QStringLiteral("Valor"));
        cantidadProducto += cantidad;
        valorProducto += valor;
        cantidadConcepto += cantidad;
        valorConcepto += valor;
    }
    // The last product and kind are listed too.
    cerrarProducto();
    cerrarConcepto();
}
