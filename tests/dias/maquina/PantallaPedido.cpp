/*
 * Keeps the state of one account being entered or paid, and passes it to the grid and the
 * calculation code. A call to nueva clears it for an account key; then agregar appends new
 * products, or cargar, which calls nueva itself, brings in the stored lines and customer. Both
 * totales and lineas read the grid as it stands, so line discounts and the percentage must be set
 * before asking for them.
 */
#include "PantallaPedido.h"

#include "ordertaking/ConvertirPedido.h"

#include "orders/DAO_Comandas.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/ProductosVenta.h"

#include "data/Utilidades.h"

#include <QHash>

void PantallaPedido::nueva(const QString &mesa)
{
    m_grilla.Limpiar();
    m_mesa = mesa;
    m_tercero = FichaTercero{};
    m_porcentaje = 0;
    m_acompanamientos.clear();
}

int PantallaPedido::agregar(const FichaProducto &producto, double cantidad, const QString &nota,
                            const QList<clsAcompanamientos> &acompanamientos)
{
    const int fila = m_grilla.AgregarProducto(producto);
    // Side dishes are tied to the number in the row's "Fila" cell, not to the grid index, so it is
    // read back once the row exists.
    const qint16 numeroFila = qint16(m_grilla.Texto(fila, QStringLiteral("Fila")).toInt());
    for (clsAcompanamientos a : acompanamientos) {
        a.fila = numeroFila;
        m_acompanamientos.append(a);
        m_grilla.AgregarDetalle(fila, a.insumo);
    }
    if (cantidad != 1) {
        m_grilla.CambiarCantidadProducto(cantidad, fila);
    }
    if (!nota.isEmpty()) {
        m_grilla.AgregarDetalle(fila, nota);
    }
    return fila;
}

CuentaFactura PantallaPedido::cargar(const QString &mesa)
{
    nueva(mesa);
    qint32 factura = 0;
    QString leida = mesa;
    const CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, leida, 0, false);
    m_tercero = cuenta.tercero;
    QHash<QString, const FichaProducto *> enVenta;
    for (const FichaProducto &p : ProductosVenta()) {
        enVenta.insert(p.CodigoAB, &p);
    }
    QHash<QString, FichaProducto> leidos;
    for (const LineaComanda &l : cuenta.lineas) {
        const QString codigo = QString::number(l.CodigoAB);
        const FichaProducto *producto = enVenta.value(codigo);
        if (!producto) {
            // A product not on sale is read from the database once per code, however many lines
            // carry it. The pointer into leidos is used within this same turn, before another
            // insert could move the entry.
            if (!leidos.contains(codigo)) {
                leidos.insert(codigo, DAO_Productos().getProducto(codigo));
            }
            producto = &leidos[codigo];
        }
        m_grilla.AgregarLineaCuenta(l, *producto);
    }
    return cuenta;
}

void PantallaPedido::descuentoLinea(int fila, double descuento)
{
    m_grilla.PonerTexto(fila, QStringLiteral("Descuento"), Utilidades::FormatoMoneda(descuento));
}

TotalesCuenta PantallaPedido::totales(std::optional<Dinero> propinaFijada) const
{
    CuentaEnPantalla cuenta;
    cuenta.mesaActual = m_mesa;
    cuenta.porcentajeDescuento = m_porcentaje;
    cuenta.terceroCuenta = m_tercero;
    cuenta.cuponesGroupon = m_grilla.CuponesGroupon();
    return CalculoTotalesCuenta(m_grilla, cuenta, propinaFijada);
}

QList<clsComandas> PantallaPedido::lineas(qint32 idEmpleado) const
{
    return ConvertirPedido(m_grilla, m_mesa, idEmpleado);
}
