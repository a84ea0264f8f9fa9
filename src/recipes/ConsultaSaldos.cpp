#include "ConsultaSaldos.h"

#include "stock/DAO_Inventar.h"
#include "stock/SaldoVivo.h"
#include "stock/ValorExistencias.h"

#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Utilidades.h"

#include <cmath>

namespace {

const QString kSalto = QStringLiteral("\r\n");

QString decimales(double valor, int n)
{
    return TextoNumerico::regional().toString(valor, 'f', n);
}

QString fechaCorta(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QString ConsultaSaldos::ReglaA(double valor)
{
    return decimales(valor, valor != 0 && std::abs(valor) < 1 ? 4 : 2);
}

QString ConsultaSaldos::ReglaB(double valor)
{
    return decimales(valor, std::abs(valor) < 1 ? 4 : 2);
}

QString ConsultaSaldos::ReglaC(double valor)
{
    return ReglaB(valor);
}

QString ConsultaSaldos::TituloSaldoFecha(const QDate &fecha)
{
    return QStringLiteral("Saldo al cierre ") + fechaCorta(fecha);
}

ConsultaSaldos::Tabla ConsultaSaldos::Saldos(qint16 inventario, Lista lista,
                                             const QString &nombreLista,
                                             const ExplosionReceta &explotar)
{
    Tabla t;
    const QList<SaldoVivo::Linea> lineas = SaldoVivo::Calcular(inventario, explotar);
    if (lineas.isEmpty()) {
        return t;
    }
    if (lista == Lista::Mercado) {
        t.NombreArchivo = QStringLiteral("Lista de mercado ") + nombreLista;
        t.columnas = {{QStringLiteral("Nombre"), -6500},
                      {QStringLiteral("Saldo Actual"), 1200},
                      {QStringLiteral("Stock Minimo"), 1200},
                      {QStringLiteral("Stock Maximo"), 1200},
                      {QStringLiteral("Compra sugerida"), 1200},
                      {QStringLiteral("Valor Compra"), 1200, true}};
    } else {
        t.NombreArchivo = QStringLiteral("Saldos de ") + nombreLista;
        t.columnas = {
            {QStringLiteral("Fecha Ultimo") + kSalto + QStringLiteral("Registro Saldo"), 1200},
            {QStringLiteral("Nombre"), -10600},
            {QStringLiteral("Saldo") + kSalto + QStringLiteral("Ultimo cierre"), 1200},
            {QStringLiteral("Traslados") + kSalto + QStringLiteral("Hoy"), 1200},
            {QStringLiteral("Compra") + kSalto + QStringLiteral("Hoy"), 1200},
            {QStringLiteral("Venta") + kSalto + QStringLiteral("Hoy"), 1200},
            {QStringLiteral("Saldo"), 1200},
            {QStringLiteral("Unidad"), 1200},
            {QStringLiteral("Medida"), 1},
            {QStringLiteral("CantidadMedida"), 1},
            {QStringLiteral("Costo"), 1700, true}};
    }
    for (const SaldoVivo::Linea &l : lineas) {
        const FichaInsumo &i = l.insumo;
        if (i.Nombre.isEmpty()) {
            continue;
        }
        if (lista == Lista::Mercado) {
            if (l.saldo > i.Stock) {
                continue;
            }
            // Not rounded and without a floor: a maximum below the balance suggests less.
            const double sugerida = Utilidades::RedondearCantidad(i.StockMx - l.saldo);
            t.filas << QVariantList{i.Nombre,         ReglaA(l.saldo),
                                    ReglaB(i.Stock),  ReglaB(i.StockMx),
                                    ReglaC(sugerida), ValorExistencias::valor(sugerida, i.Costo)};
            continue;
        }
        if (lista == Lista::Agotados && l.saldo > 0) {
            continue;
        }
        // The sold-out list shows the ledger's transfers alone; open production still counts
        // in its balance.
        const double traslados =
            lista == Lista::Saldos ? l.movimientos + l.produccion : l.movimientos;
        t.filas << QVariantList{fechaCorta(i.UInvF),
                                i.Nombre,
                                ReglaA(l.inicial),
                                ReglaB(traslados),
                                ReglaB(l.compras),
                                ReglaC(-std::abs(l.consumo)),
                                ReglaB(l.saldo),
                                i.Medida,
                                i.Medida,
                                QStringLiteral("1"),
                                ValorExistencias::valor(l.saldo, i.Costo)};
    }
    return t;
}

ConsultaSaldos::Tabla ConsultaSaldos::SaldosFecha(qint16 inventario, const QDate &fecha,
                                                  const QString &nombreLista)
{
    Tabla t;
    DAO_Inventar inventar;
    const QList<FichaInsumo> insumos = inventar.getInsumosInventario(inventario);
    if (insumos.isEmpty() || insumos.first().Nombre.isEmpty()) {
        return t;
    }
    t.NombreArchivo = QStringLiteral("Saldos de ") + nombreLista + QStringLiteral(" Fecha ") +
                      fecha.toString(QStringLiteral("dd-MM-yyyy"));
    t.columnas = {
        {QStringLiteral("Fecha Ultimo") + kSalto + QStringLiteral("Registro Inventario"), 1200},
        {QStringLiteral("Nombre"), -10000},
        {QStringLiteral("Cantidad") + kSalto + QStringLiteral("Registrada "), 1200},
        {QStringLiteral("Traslados"), 1200},
        {QStringLiteral("Compra"), 1200},
        {QStringLiteral("Venta"), 1200},
        {TituloSaldoFecha(fecha), 1200},
        {QStringLiteral("Costo"), 1200, true},
        {QStringLiteral("Unidad"), 1200},
        {QStringLiteral("CantidadMedida"), 1}};
    const QString dia = fecha.toString(Qt::ISODate);
    for (const FichaInsumo &i : insumos) {
        if (i.Nombre.isEmpty()) {
            continue;
        }
        QDate conteo(2001, 1, 1);
        double contado = 0;
        double ventas = 0;
        double compras = 0;
        double traslados = 0;
        for (Recordset rs = inventar.getSaldoFecha(dia, i.Codigo); rs.ok() && !rs.eof();
             rs.MoveNext()) {
            if (rs.texto(QStringLiteral("Codigo")) != i.Codigo) {
                continue;
            }
            const QString concepto = rs.texto(QStringLiteral("Concepto"));
            const double cantidad = rs.numero(QStringLiteral("Cantidad"));
            if (concepto == QLatin1String("Producto Preparado para la Venta") ||
                concepto == QLatin1String("Producto Vendido")) {
                ventas -= std::abs(cantidad);
            } else if (concepto.toUpper().contains(QLatin1String("COMPRA"))) {
                compras += std::abs(cantidad);
            } else if (concepto == QLatin1String("Registro Inventario")) {
                contado = cantidad;
                if (const auto f = Utilidades::LeerFechaHora(rs.Fields(QStringLiteral("Fecha")))) {
                    conteo = f->date();
                }
            } else {
                traslados += cantidad;
            }
        }
        const double saldo = contado + ventas + compras + traslados;
        t.filas << QVariantList{fechaCorta(conteo), i.Nombre,
                                ReglaA(contado),    ReglaB(traslados),
                                ReglaB(compras),    ReglaC(ventas),
                                ReglaB(saldo),      inventar.getCostoFecha(i.Codigo, dia),
                                i.Medida,           QStringLiteral("1")};
    }
    return t;
}
