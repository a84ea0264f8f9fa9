#include "Dao_Caja.h"

#include "catalogue/DAO_Productos.h"
#include "orders/DAO_ComanCyG.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"
#include "stock/LibroMovInv.h"

#include "domain/ClaseResumen.h"
#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "domain/FichaInsumo.h"
#include "data/MediosPago.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <cmath>
#include <optional>

namespace {

double total(const QString &sql)
{
    Recordset rs = ConexionBD().Query(sql);
    return rs.ok() && !rs.eof() ? rs.numero(QStringLiteral("total")) : 0.0;
}

// Two codes name the same item when they are the same whole number ("0100123" is 100123).
bool mismoCodigo(const QString &a, const QString &b)
{
    bool okA = false;
    bool okB = false;
    const qlonglong na = a.trimmed().toLongLong(&okA);
    const qlonglong nb = b.trimmed().toLongLong(&okB);
    return okA && okB ? na == nb : a.trimmed() == b.trimmed();
}

// The cost of a purchase summary row: its value when no purchase line of the day stands behind
// it, all its lines' cost when it summarises them all, else its share of that cost by value.
double costoDeCompra(const Recordset &compra)
{
    const double valor = compra.numero(QStringLiteral("Valor"));
    const double valorLineas = compra.numero(QStringLiteral("ValorLineas"));
    if (compra.Fields(QStringLiteral("CostoLineas")).isNull() || valorLineas == 0) {
        return valor;
    }
    const double costoLineas = compra.numero(QStringLiteral("CostoLineas"));
    return valor == valorLineas ? costoLineas : valor * costoLineas / valorLineas;
}

} // namespace

// ---- Cash totals -------------------------------------------------------------------------------

double Dao_Caja::getIngresosEfectivo()
{
    return total(
        QStringLiteral(
            "SELECT (SELECT COALESCE(SUM(ABS(Valor)), 0) FROM COMANDAS WHERE Especie = %1 "
            "AND Concepto = 'Caja Recibido') + (SELECT COALESCE(SUM(ABS(Valor)), 0) FROM COMANCYG "
            "WHERE Especie = %1 AND Valor > 0 AND (Concepto = 'Pago Proveedores' OR "
            "Concepto = 'Traslado Efectivo')) AS total")
            .arg(MediosPago::sqlEfectivo()));
}

double Dao_Caja::getEgresosEfectivo()
{
    // The purchases and expenses are what the till paid for them, a withholding lowering it, as
    // every cash figure of the day counts them; the payments and the cash handed over are the
    // negative rows.
    return DAO_ComanCyG().totalEfectivo({}) +
           total(QStringLiteral(
                     "SELECT COALESCE(SUM(ABS(Valor)), 0) AS total FROM COMANCYG WHERE Especie = "
                     "%1 AND Valor < 0 AND (Concepto = 'Pago Proveedores' OR Concepto = "
                     "'Traslado Efectivo')")
                     .arg(MediosPago::sqlEfectivo()));
}

double Dao_Caja::getPagos()
{
    // What the till paid out to pay: purchases and expenses, and what a party was paid through
    // the ledger (stored negative). Money that came in, cash handed over and the discounts are
    // no payment.
    return DAO_ComanCyG().totalEfectivo({}) +
           total(QStringLiteral("SELECT COALESCE(SUM(ABS(Valor)), 0) AS total FROM COMANCYG "
                                "WHERE Especie = %1 AND Valor < 0 AND Concepto = 'Pago "
                                "Proveedores'")
                     .arg(MediosPago::sqlEfectivo()));
}

// ---- Production batches ------------------------------------------------------------------------

bool Dao_Caja::FinProduccion()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    Recordset lotes = db.Query(
        QStringLiteral("SELECT IdProducto, Nombre, Cantidad, Costo, Usuario FROM Produccion "
                       "WHERE Estado = 'Abierto' ORDER BY Nombre"));
    if (!lotes.ok()) {
        return false;
    }

    DAO_MovInv movimientos;
    DAO_Inventar inventario;
    const QString detalle = QStringLiteral("Producto Vendido ") + DAO_MovInv::fechaDetalle();
    const QString usuarioActual = DAO_Correcciones::nombreUsuarioActual();
    for (; !lotes.eof(); lotes.MoveNext()) {
        const QString codigo = lotes.texto(QStringLiteral("IdProducto"));
        const QString nombre = lotes.texto(QStringLiteral("Nombre"));
        const QString usuarioLote = lotes.texto(QStringLiteral("Usuario"));
        const double cantidad = lotes.numero(QStringLiteral("Cantidad"));
        const double costoLote = lotes.numero(QStringLiteral("Costo"));
        const std::optional<qint32> numero = DAO_MovInv::codigoMovimiento(codigo, nombre);
        if (!numero) {
            return false;
        }

        // Each movement carries the cost of one unit of its own item, as every movement does.
        FichaMovimiento producido;
        producido.Codigo = *numero;
        producido.Nombre = nombre;
        producido.Concepto = QStringLiteral("Producido");
        producido.Cantidad = std::abs(cantidad);
        producido.Costo = cantidad == 0 ? 0.0 : costoLote / std::abs(cantidad);
        producido.Detalle = detalle;
        producido.Usuario = usuarioActual;
        producido.Control = QStringLiteral("General");
        if (!movimientos.registrarMovimiento(producido, 0)) {
            return false;
        }
        FichaMovimiento anterior = producido;

        // A presentation's batch also enters its base item, in the base item's units.
        const FichaInsumo item = inventario.cargarInsumo(codigo, false);
        if (!item.Codigo.isEmpty() && !mismoCodigo(item.Padre, item.Codigo)) {
            const double enBase = std::abs(item.Cantidad * std::abs(cantidad));
            const FichaInsumo base = inventario.cargarInsumo(item.Padre, false);
            bool numerico = false;
            base.Codigo.toLongLong(&numerico);
            if (numerico) {
                const std::optional<qint32> numeroBase =
                    DAO_MovInv::codigoMovimiento(base.Codigo, base.Nombre);
                if (!numeroBase) {
                    return false;
                }
                FichaMovimiento m = producido;
                m.Codigo = *numeroBase;
                m.Nombre = base.Nombre;
                m.Concepto = QStringLiteral("Producido ");
                m.Cantidad = enBase;
                m.Costo = enBase == 0 ? 0.0 : costoLote / enBase;
                m.Usuario = usuarioLote;
                if (!movimientos.registrarMovimiento(m, 0)) {
                    return false;
                }
                anterior = m;
            }
        }

        Recordset receta = db.Query(
            QStringLiteral("SELECT R.IdInsumo, R.Insumo, R.Producto, R.Cantidad, COALESCE(I.Costo, "
                           "0) AS CostoInsumo FROM RZS R LEFT JOIN INSUMOS I ON I.Codigo = "
                           "R.IdInsumo WHERE R.IdProducto = ? AND R.Tipo = 'FIJO' ORDER BY "
                           "R.Insumo"),
            {codigo});
        if (!receta.ok()) {
            return false;
        }
        if (receta.eof()) {
            // Nothing says what the batch consumed: a marker for whoever checks the stock.
            FichaMovimiento marca = anterior;
            marca.Codigo = 99999999;
            marca.Nombre = nombre;
            marca.Concepto = QStringLiteral("=ojo=Producto sin Receta=ojo=");
            marca.Control = QStringLiteral("General");
            if (!movimientos.registrarMovimiento(marca, 0)) {
                return false;
            }
        }
        for (; !receta.eof(); receta.MoveNext()) {
            const QString insumo = receta.texto(QStringLiteral("Insumo"));
            const std::optional<qint32> componente =
                DAO_MovInv::codigoMovimiento(receta.texto(QStringLiteral("IdInsumo")), insumo);
            if (!componente) {
                return false;
            }
            // What the batch took leaves at each supply's own unit cost, as the batch enters
            // at its own.
            FichaMovimiento m;
            m.Codigo = *componente;
            m.Nombre = insumo;
            m.Concepto = QStringLiteral("Preparado de produccion");
            m.Cantidad = -(receta.numero(QStringLiteral("Cantidad")) * cantidad);
            m.Costo = receta.numero(QStringLiteral("CostoInsumo"));
            m.Detalle = QStringLiteral("Produccion de ") + receta.texto(QStringLiteral("Producto"));
            m.Usuario = usuarioLote;
            m.Control = QStringLiteral("General");
            if (!movimientos.registrarMovimiento(m, 0)) {
                return false;
            }
        }
    }

    if (LibroMovInv::actualizar(LibroMovInv::Tabla::Historial, QStringLiteral("Control = 'Cierre'"),
                                QStringLiteral("Control = 'General'")) < 0 ||
        db.comando(QStringLiteral("UPDATE Produccion SET Estado = 'Cerrado' WHERE Estado = "
                                  "'Abierto'")) < 0) {
        return false;
    }
    return t.commit();
}

// ---- Sales, consumption and purchases ----------------------------------------------------------

bool Dao_Caja::Actuainventarios()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const QString fecha = cfg().FechaTrabajoTexto;
    DAO_MovInv movimientos;

    Recordset ventas = db.Query(
        QStringLiteral(
            "SELECT R.Codigo, R.NombreProducto, R.Cantidad, R.Concepto, R.Clase, "
            "I.Categoria, I.Inventario FROM RVENT R INNER JOIN INSUMOS I ON I.Codigo = R.Codigo "
            "WHERE R.Fecha = ? AND ") +
            DAO_MovInv::resumenQueConsume(QStringLiteral("R")) +
            QStringLiteral(" AND R.Codigo <> '' ORDER BY R.Codigo, R.id"),
        {fecha});
    if (!ventas.ok()) {
        return false;
    }
    DAO_Productos productos;
    // The sales' movements are written together once every sale is read.
    QList<DAO_MovInv::MovimientoPorRegistrar> porRegistrar;
    for (; !ventas.eof(); ventas.MoveNext()) {
        const QString codigo = ventas.texto(QStringLiteral("Codigo"));
        const QString nombre = ventas.texto(QStringLiteral("NombreProducto"));
        const QString concepto = ventas.texto(QStringLiteral("Concepto"));
        const double cantidad = ventas.numero(QStringLiteral("Cantidad"));
        const bool cortesia = ClaseResumen::esCortesia(ventas.entero(QStringLiteral("Clase")));
        const std::optional<qint32> numero = DAO_MovInv::codigoMovimiento(codigo, nombre);
        if (!numero) {
            return false;
        }

        FichaMovimiento vendido;
        vendido.Codigo = *numero;
        vendido.Nombre = nombre;
        vendido.Concepto =
            cortesia ? QStringLiteral("Producto ") + concepto : QStringLiteral("Producto Vendido");
        vendido.Cantidad = cantidad;
        vendido.Detalle = QStringLiteral("Producto Vendido ") + DAO_MovInv::fechaDetalle();
        porRegistrar.append({vendido, 3, {}});

        // A counted product that is no finished product is taken from stock as it is.
        const bool explotar =
            ventas.texto(QStringLiteral("Categoria"))
                    .compare(QStringLiteral("Producto Terminado"), Qt::CaseInsensitive) == 0 ||
            ventas.entero(QStringLiteral("Inventario")) == 0;
        if (!explotar) {
            continue;
        }
        const QList<FichaInsumo> insumos = productos.getInsumosProducto(codigo, false, 0, {});
        for (const FichaInsumo &e : insumos) {
            // The product itself (no recipe), or nothing at all (a recipe refused as circular,
            // which the operator has been told of), consumes no supply.
            if (e.Codigo.trimmed().isEmpty() || mismoCodigo(e.Codigo, codigo)) {
                continue;
            }
            const std::optional<qint32> componente =
                DAO_MovInv::codigoMovimiento(e.Codigo, e.Nombre);
            if (!componente) {
                return false;
            }
            FichaMovimiento m;
            m.Codigo = *componente;
            m.Nombre = e.Nombre;
            m.Concepto = cortesia ? QStringLiteral(" ") + concepto
                                  : QStringLiteral("Producto Preparado para la Venta");
            m.Cantidad = e.Cantidad * cantidad;
            m.Detalle = QStringLiteral("Insumo de ") + nombre + QLatin1Char(' ') +
                        DAO_MovInv::fechaDetalle();
            porRegistrar.append({m, 4, {}});
        }
    }
    if (!movimientos.registrarMovimientos(porRegistrar)) {
        return false;
    }

    // What each summary row cost is the part of its value that its purchase lines of the day
    // (the same product, code and account) say is cost: the purchases' one rule, COSTOCOMPRAS.
    // A row summarised in two closes of the day takes its share of the lines by its value.
    // The lines are read for the date alone and grouped once: matched row by row, the view's
    // lines of every day ever closed were gathered again at each close.
    Recordset compras = db.Query(
        QStringLiteral(
            "WITH K AS (SELECT Codigo, Nombre, COALESCE(CodigoC, '') AS CodigoC, SUM(Costo) AS "
            "Costo, SUM(Valor) AS Valor FROM COSTOCOMPRAS WHERE Abierta = 0 AND Fecha = ? GROUP "
            "BY Codigo, Nombre, COALESCE(CodigoC, '')) "
            "SELECT I.Codigo, I.Padre, I.Cantidad AS Contenido, I.Inventario, R.Cantidad, "
            "R.Valor, K.Costo AS CostoLineas, K.Valor AS ValorLineas FROM RVENT R INNER JOIN "
            "INSUMOS I ON I.Codigo = R.Codigo LEFT JOIN K ON K.Codigo = R.Codigo AND K.Nombre = "
            "R.NombreProducto AND K.CodigoC = COALESCE(R.CodigoC, '') WHERE R.Fecha = ? AND "
            "R.Concepto = 'Compras y Gastos' AND LENGTH(TRIM(I.Codigo)) = 8 ORDER BY I.Codigo, "
            "R.id"),
        {fecha, fecha});
    if (!compras.ok()) {
        return false;
    }
    for (; !compras.eof(); compras.MoveNext()) {
        const QString codigo = compras.texto(QStringLiteral("Codigo"));
        const QString padre = compras.texto(QStringLiteral("Padre"));
        const double cantidad = compras.numero(QStringLiteral("Cantidad"));
        const double valor = costoDeCompra(compras);
        if (!movimientos.setCompra(codigo, cantidad, valor)) {
            return false;
        }
        // setCompra itself posts a presentation on no count list to its base item; the others
        // reach their base item here, so each purchase enters the base item once.
        const bool presentacion = !padre.trimmed().isEmpty() && !mismoCodigo(padre, codigo);
        if (presentacion && compras.entero(QStringLiteral("Inventario")) != 0 &&
            !movimientos.setCompra(padre, compras.numero(QStringLiteral("Contenido")) * cantidad,
                                   valor)) {
            return false;
        }
    }
    return t.commit();
}
