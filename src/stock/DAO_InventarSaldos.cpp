// The pieces of the live stock balance, the production register, the cost list and the
// traceability list: the part of DAO_Inventar that the stock inquiry and its neighbours read
// (its own file, so the catalogue's writers stay readable).
#include "DAO_Inventar.h"

#include "DAO_MovInv.h"
#include "DAO_Produccion.h"
#include "NumeroCampo.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QDate>

#include <optional>

namespace {

// A piece of the balance holds its quantity as the ledger would store it.
FichaInsumo pieza(const QString &codigo, double cantidad)
{
    FichaInsumo f;
    f.Codigo = codigo;
    f.Cantidad = Utilidades::RedondearCantidad(cantidad);
    return f;
}

// Arrays without rows hold one empty element.
QList<FichaInsumo> oVacia(QList<FichaInsumo> lista)
{
    if (lista.isEmpty()) {
        lista << FichaInsumo{};
    }
    return lista;
}

} // namespace

QList<FichaInsumo> DAO_Inventar::getInsumosInventario(qint16 inventario)
{
    Recordset rs = inventario == -1
                       ? ConexionBD().Query(QStringLiteral(
                             "SELECT * FROM INSUMOS WHERE Inventario > 0 ORDER BY Nombre, Codigo"))
                       : ConexionBD().Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Inventario "
                                                           "= ? ORDER BY Nombre, Codigo"),
                                            {int(inventario)});
    QList<FichaInsumo> lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        FichaInsumo f;
        // The whole code: the pieces of the balance are matched to it.
        f.Codigo = rs.texto(QStringLiteral("Codigo"));
        f.Nombre = rs.texto(QStringLiteral("Nombre"));
        f.Inventario = qint16(rs.entero(QStringLiteral("Inventario")));
        f.Categoria = rs.texto(QStringLiteral("Categoria"));
        f.Medida = rs.texto(QStringLiteral("Medida"));
        if (f.Medida.isEmpty()) {
            f.Medida = QStringLiteral("Unidad");
        }
        f.Cantidad = numeroCampo(rs.Fields(QStringLiteral("Cantidad"))).value_or(1.0);
        f.Costo = numeroCampo(rs.Fields(QStringLiteral("Costo"))).value_or(0.0);
        const std::optional<QDateTime> conteo =
            Utilidades::LeerFechaHora(rs.Fields(QStringLiteral("UInvF")));
        f.UInvF = conteo ? conteo->date() : QDate(2001, 1, 1);
        f.UInvC = numeroCampo(rs.Fields(QStringLiteral("UInvC"))).value_or(0.0);
        f.CantKal = numeroCampo(rs.Fields(QStringLiteral("CantKal"))).value_or(0.0);
        f.Stock = numeroCampo(rs.Fields(QStringLiteral("Stock"))).value_or(0.0);
        f.StockMx = numeroCampo(rs.Fields(QStringLiteral("StockMx"))).value_or(0.0);
        lista << f;
    }
    return oVacia(lista);
}

QList<FichaInsumo> DAO_Inventar::getConsumoHoy(const ExplosionReceta &explotar)
{
    // Three sources, every row of each kept: the open day's order lines, the side dishes of
    // those lines that the ledger does not hold yet (the side-dish table keeps the rows of
    // closed days as well, and a courtesy posts its own to the ledger), and the sales and
    // courtesies a partial close already summarised for the working date.
    Recordset rs = ConexionBD().Query(
        QStringLiteral(
            "SELECT C.CodigoAB AS codigo, SUM(ABS(C.Cantidad)) AS NUM, COALESCE(I.Inventario, 0) "
            "AS inventario FROM COMANDAS AS C INNER JOIN INSUMOS AS I ON I.Codigo = C.CodigoAB "
            "WHERE C.CodigoAB <> '' GROUP BY C.CodigoAB, I.Inventario "
            "UNION ALL SELECT CAST(A.CodInsumo AS TEXT), SUM(ABS(A.Cantidad)), "
            "COALESCE(I.Inventario, 0) FROM ACOMPANAMIENTOS AS A INNER JOIN COMANDAS AS L ON "
            "L.IdComanda = A.IdComanda INNER JOIN INSUMOS AS I ON I.Codigo = CAST(A.CodInsumo "
            "AS TEXT) WHERE ") +
            DAO_MovInv::lineaConAcompanamientosPorRegistrar(QStringLiteral("L")) +
            QStringLiteral(
                " GROUP BY A.CodInsumo, I.Inventario "
                "UNION ALL SELECT R.Codigo, SUM(ABS(R.Cantidad)), COALESCE(I.Inventario, 0) FROM "
                "RVENT AS R INNER JOIN INSUMOS AS I ON I.Codigo = R.Codigo WHERE ") +
            DAO_MovInv::resumenQueConsume(QStringLiteral("R")) +
            QStringLiteral(" AND R.Fecha = ? GROUP BY R.Codigo, I.Inventario"),
        {cfg().FechaTrabajo.toString(Qt::ISODate)});
    QList<FichaInsumo> consumo;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        const double num = rs.numero(QStringLiteral("NUM"));
        // An item counted in no list is consumed as the supplies of its recipe. Its own stock
        // row was just read: the explosion need not look at it again.
        if (rs.entero(QStringLiteral("inventario")) == 0) {
            for (const FichaInsumo &e : explotar(codigo, true)) {
                if (!e.Codigo.isEmpty()) {
                    consumo << pieza(e.Codigo, num * e.Cantidad);
                }
            }
        } else {
            consumo << pieza(codigo, num);
        }
    }
    return oVacia(consumo);
}

QList<FichaInsumo> DAO_Inventar::getComprasHoy()
{
    QList<FichaInsumo> compras;
    for (Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM COMPRASHOY"));
         rs.ok() && !rs.eof(); rs.MoveNext()) {
        compras << pieza(rs.texto(QStringLiteral("Codigo")), rs.numero(QStringLiteral("Compra")));
    }
    return oVacia(compras);
}

QList<FichaInsumo> DAO_Inventar::getProduccionAbierta(const ExplosionReceta &explotar)
{
    // What is produced and not yet closed; a produced presentation also counts for its base
    // supply (its content times the quantity), as the close posts it: only what was made
    // consumed its recipe.
    QList<FichaInsumo> produccion;
    for (const DAO_Produccion::CantidadAbierta &a :
         DAO_Produccion().getCantidadProducidaAbierta()) {
        const QString &codigo = a.Codigo;
        if (codigo.trimmed().isEmpty()) {
            continue;
        }
        const double abierta = a.Cantidad;
        produccion << pieza(codigo, abierta);
        if (a.enBase) {
            continue;
        }
        bool ok = false;
        const qint64 numero = codigo.trimmed().toLongLong(&ok);
        for (const FichaInsumo &e : explotar(ok ? QString::number(numero) : codigo, true)) {
            if (e.Codigo.isEmpty() || e.Codigo == codigo) {
                continue;
            }
            // A component of no quantity still takes one per unit produced.
            FichaInsumo componente = e;
            componente.Cantidad =
                Utilidades::RedondearCantidad(-(abierta * (e.Cantidad == 0 ? 1.0 : e.Cantidad)));
            produccion << componente;
        }
    }
    return oVacia(produccion);
}

bool DAO_Inventar::registrarProduccion(const FichaInsumo &item, double cantidad)
{
    return ConexionBD().comando(
               QStringLiteral("INSERT INTO Produccion (IdProducto, Nombre, Cantidad, Ubase, Costo, "
                              "Usuario, Fecha, Hora, Lote, Concepto, Estado) VALUES (?, ?, ?, 1, "
                              "?, ?, ?, ?, 'No definido', 'Produccion', 'Abierto')"),
               {item.Codigo, item.Nombre, cantidad, item.Costo * cantidad,
                DAO_Correcciones::nombreUsuarioActual(), cfg().FechaTrabajo.toString(Qt::ISODate),
                Utilidades::Ahora()}) == 1;
}

QList<clsInsumos> DAO_Inventar::getListaCostos()
{
    QList<clsInsumos> lista;
    for (Recordset rs = ConexionBD().Query(QStringLiteral("SELECT * FROM CONSULTACOSTOS ORDER BY "
                                                          "Codigo"));
         rs.ok() && !rs.eof(); rs.MoveNext()) {
        clsInsumos c;
        c.Nombre(rs.texto(QStringLiteral("Nombre")));
        c.Codigo(rs.texto(QStringLiteral("Codigo")));
        c.CostoEstimado(rs.numero(QStringLiteral("estimado")));
        const double promedio = rs.numero(QStringLiteral("ipromedio"));
        c.CostoP(promedio + rs.numero(QStringLiteral("rpromedio")));
        c.CostoPEPS(0);
        c.CostoUEPS(rs.numero(QStringLiteral("iueps")) + rs.numero(QStringLiteral("rueps")));
        // Only what was bought has a purchase average of its own.
        c.Categoria(promedio > 0 ? QStringLiteral("Materia Prima")
                                 : QStringLiteral("Producto Terminado"));
        lista << c;
    }
    return lista;
}

// ---- Traceability -------------------------------------------------------------------------------

QList<clsInsumos> DAO_Inventar::getTrazabilidadInsumos(const QString &Categoria)
{
    const QString componente =
        QStringLiteral("SELECT I.Codigo AS codigo, I.Nombre AS nombre, 'Receta' AS concepto FROM "
                       "INSUMOS AS I INNER JOIN RZS AS C ON I.Codigo = C.IdInsumo WHERE "
                       "I.Categoria = ?");
    const QString receta =
        QStringLiteral("SELECT I.Codigo AS codigo, I.Nombre AS nombre, 'Tiene Receta' AS concepto "
                       "FROM INSUMOS AS I INNER JOIN RZS AS C ON I.Codigo = C.IdProducto WHERE "
                       "I.Categoria = ?");
    const QString ledger = QStringLiteral(
        "SELECT I.Codigo AS codigo, I.Nombre AS nombre, C.Concepto AS concepto FROM INSUMOS AS I "
        "INNER JOIN movinv AS C ON "
        "I.Codigo = C.Codigo WHERE I.Categoria = ? AND NOT (C.Concepto = 'Faltante' OR "
        "C.Concepto = 'Sobrante')");
    QStringList partes;
    if (Categoria == QLatin1String("Materia Prima")) {
        partes = {componente, ledger};
    } else if (Categoria == QLatin1String("Producto en Proceso")) {
        partes = {componente, receta, ledger};
    } else if (Categoria == QLatin1String("Producto Terminado")) {
        partes = {receta, ledger};
    } else {
        return {};
    }
    Parametros p;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        p << Categoria;
    }
    Recordset rs = ConexionBD().Query(
        partes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1, 3"), p);

    using Marca = void (clsInsumos::*)(bool);
    const QList<std::pair<QString, Marca>> marcas = {
        {QStringLiteral("Compra"), &clsInsumos::trazabilidadCompras},
        {QStringLiteral("Producto Vendido"), &clsInsumos::trazabilidadVenta},
        {QStringLiteral("Receta"), &clsInsumos::trazabilidadReceta},
        {QStringLiteral("Tiene Receta"), &clsInsumos::trazabilidadComponenteDeProducto},
        {QStringLiteral("Registro Inventario"), &clsInsumos::trazabilidadRegistroInventario},
        {QStringLiteral("Producido"), &clsInsumos::trazabilidadProducido},
        // Transfers between inventories, as the transfer screen writes them and as they were
        // written before.
        {QStringLiteral("Inventario Recibido POS"), &clsInsumos::trazabilidadMovimiento},
        {QStringLiteral("Inventario Enviado POS"), &clsInsumos::trazabilidadMovimiento},
        {QStringLiteral("Recibido"), &clsInsumos::trazabilidadMovimiento},
        {QStringLiteral("Enviado"), &clsInsumos::trazabilidadMovimiento},
    };
    QList<clsInsumos> lista;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        if (lista.isEmpty() || lista.last().Codigo() != codigo) {
            clsInsumos nuevo;
            nuevo.Codigo(codigo);
            nuevo.Nombre(rs.texto(QStringLiteral("nombre")));
            lista << nuevo;
        }
        const QString concepto = rs.texto(QStringLiteral("concepto"));
        for (const auto &[texto, marcar] : marcas) {
            if (concepto == texto) {
                (lista.last().*marcar)(true);
                break;
            }
        }
    }
    return lista;
}

std::optional<clsInsumos> DAO_Inventar::getTrazabilidadInsumo() const
{
    return std::nullopt;
}

void DAO_Inventar::getTrazabilidadInsumo(const clsInsumos &) {}
