// What the close asks of the ledger besides moving the day: the balances at the last close, the
// purchases posted as movements, the day's costs filled in and the repair of the courtesies. The
// part of DAO_MovInv the close uses, in a file of its own so the ledger's day stays readable.
#include "DAO_MovInv.h"

#include "ConceptoMovimiento.h"
#include "DAO_Inventar.h"
#include "DAO_MovInvComun.h"
#include "LibroMovInv.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "domain/ResumenDiario.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace {

using MovInvComun::destinosMovimiento;
using MovInvComun::entero32;

} // namespace

// ---- Balances, purchases and costs of the close -------------------------------------------------

double DAO_MovInv::getSaldoInsumoUltimoCierre(const QString &codigo, bool)
{
    Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Saldo FROM SaldoInsumosUltimoCierre WHERE Codigo = ?"), {codigo});
    if (rs.ok() && !rs.eof()) {
        return Utilidades::RedondearCantidad(rs.numero(QStringLiteral("Saldo")));
    }
    return DAO_Inventar().cargarInsumo(codigo, false).UInvC;
}

Recordset DAO_MovInv::getAllSaldoInsumoUltimoCierreRs()
{
    return ConexionBD().Query(QStringLiteral("SELECT * FROM SaldoInsumosUltimoCierre"));
}

QHash<QString, double> DAO_MovInv::getSaldosContadosEl(const QDate &conteo)
{
    QHash<QString, double> saldos;
    for (Recordset rs = ConexionBD().Query(QStringLiteral("SELECT Codigo, Saldo FROM "
                                                          "SaldoInsumosUltimoCierre WHERE "
                                                          "SUBSTR(UInvF, 1, 10) = ?"),
                                           {conteo.toString(Qt::ISODate)});
         rs.ok() && !rs.eof(); rs.MoveNext()) {
        saldos.insert(rs.texto(QStringLiteral("Codigo")),
                      Utilidades::RedondearCantidad(rs.numero(QStringLiteral("Saldo"))));
    }
    return saldos;
}

bool DAO_MovInv::setCompra(const QString &codigo, double cantidad, double valor)
{
    DAO_Inventar inventario;
    FichaInsumo item = inventario.cargarInsumo(codigo, false);
    // A purchase of nothing moves no stock and has no unit cost to divide.
    if (item.Codigo.isEmpty() || item.Nombre.isEmpty() ||
        Utilidades::RedondearCantidad(cantidad) == 0) {
        return true;
    }
    const std::optional<qint32> numero = codigoMovimiento(item.Codigo, item.Nombre);
    if (!numero) {
        return false;
    }

    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const double unitario = std::abs(valor / cantidad);
    FichaMovimiento compra;
    compra.Codigo = *numero;
    compra.Nombre = item.Nombre;
    compra.Concepto = ConceptoMovimiento::Compra;
    compra.Cantidad = std::abs(cantidad);
    compra.Detalle = QStringLiteral("Compra Insumos ") + fechaDetalle();
    compra.Costo = unitario;
    if (!registrarMovimiento(compra, 2)) {
        return false;
    }

    const bool presentacion = !item.Padre.trimmed().isEmpty() && entero32(item.Padre) != numero;
    if (presentacion && item.Inventario == 0) {
        const FichaInsumo base = inventario.cargarInsumo(item.Padre, false);
        if (base.Nombre.isEmpty()) {
            // The base item is gone: the presentation stands for itself from now on.
            item.Padre = item.Codigo;
            if (!inventario.modificarInsumo(item, false)) {
                return false;
            }
            return t.commit();
        }
        const std::optional<qint32> numeroBase = codigoMovimiento(base.Codigo, base.Nombre);
        if (!numeroBase) {
            return false;
        }
        FichaMovimiento enBase;
        enBase.Codigo = *numeroBase;
        enBase.Nombre = base.Nombre;
        enBase.Concepto = ConceptoMovimiento::Compra;
        enBase.Cantidad = item.Cantidad * std::abs(cantidad);
        enBase.Detalle =
            QStringLiteral("Compra ") + item.Nombre + QLatin1Char(' ') + fechaDetalle();
        enBase.Costo = item.Cantidad == 0 ? 0.0 : unitario / item.Cantidad;
        if (!registrarMovimiento(enBase, 2)) {
            return false;
        }
    }
    return t.commit();
}

bool DAO_MovInv::ActualizaCostos()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const QString fecha = cfg().FechaTrabajoTexto;
    // The working date's movements that carry no cost take their supply's: those of the open
    // day, and those a partial close of the date already moved into history (its copy of each
    // row and its grouped rows), which were written before the day's costs were known. The rows
    // that take a cost were queued without it when they were written: each goes out again as
    // changed (the history's copy of a row keeps the row's ID), or the central server would keep
    // them at cost 0. A row whose supply has no cost either is left as it was and is not queued
    // again.
    const QString sinCosto = QStringLiteral(
        "Fecha = ? AND COALESCE(Costo, 0) = 0 AND Concepto NOT IN ('Registro Inventario', "
        "'Faltante', 'Sobrante') AND EXISTS (SELECT 'X' FROM INSUMOS AS C WHERE C.Codigo = "
        "%1.Codigo AND COALESCE(C.Costo, 0) <> 0)");
    constexpr qsizetype kPorSentencia = 200;
    for (const LibroMovInv::Tabla libro :
         {LibroMovInv::Tabla::Hoy, LibroMovInv::Tabla::Copia, LibroMovInv::Tabla::Historial}) {
        const QString tabla = LibroMovInv::nombre(libro);
        const bool anunciada = libro != LibroMovInv::Tabla::Historial;
        QVariantList ids;
        if (anunciada) {
            Recordset cambian = db.Query(QStringLiteral("SELECT ID FROM %1 WHERE ").arg(tabla) +
                                             sinCosto.arg(tabla) + QStringLiteral(" ORDER BY ID"),
                                         {fecha});
            if (!cambian.ok()) {
                t.rollback();
                return false;
            }
            for (; !cambian.eof(); cambian.MoveNext()) {
                ids << cambian.Fields(QStringLiteral("ID"));
            }
        }
        // A row's cost is a unit cost: a row that carries none takes its supply's.
        if (LibroMovInv::actualizar(libro,
                                    QStringLiteral("Costo = (SELECT COALESCE(C.Costo, 0) FROM "
                                                   "INSUMOS AS C WHERE C.Codigo = %1.Codigo)")
                                        .arg(tabla),
                                    sinCosto.arg(tabla), {fecha}) < 0) {
            t.rollback();
            return false;
        }
        for (qsizetype desde = 0; desde < ids.size(); desde += kPorSentencia) {
            const QVariantList lote = ids.mid(desde, kPorSentencia);
            QStringList marcas(lote.size(), QStringLiteral("?"));
            Recordset filas = db.Query(QStringLiteral("SELECT * FROM %1 WHERE ID IN (").arg(tabla) +
                                           marcas.join(u',') + QStringLiteral(") ORDER BY ID"),
                                       lote);
            if (!filas.ok() || filas.RecordCount() != lote.size()) {
                t.rollback();
                return false;
            }
            QList<QStringList> destinos;
            for (; !filas.eof(); filas.MoveNext()) {
                FichaMovimiento m;
                m.Concepto = filas.texto(QStringLiteral("Concepto"));
                destinos << destinosMovimiento(m);
            }
            filas.MoveFirst();
            if (!LibroMovInv::anunciarFilas(filas, destinos)) {
                t.rollback();
                return false;
            }
        }
    }
    return t.commit();
}

bool DAO_MovInv::correccionCortesias()
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const QString conceptos =
        QStringLiteral("Concepto IN ('Inventario Cortesia', 'Cortesia', 'Consumo Empleados', "
                       "'Consumo Adiministrativo')");
    // Rows of closed days the central server already holds: each one that takes a code goes
    // to it again.
    if (ResumenDiario::actualizar(
            QStringLiteral("Codigo = (SELECT MIN(I.Codigo) FROM INSUMOS AS I WHERE I.Nombre = "
                           "RVENT.NombreProducto)"),
            {},
            conceptos + QStringLiteral(" AND EXISTS (SELECT 'X' FROM INSUMOS AS I WHERE "
                                       "I.Nombre = RVENT.NombreProducto)"),
            {}, ResumenDiario::Aviso::Anunciada) < 0) {
        return false;
    }
    Recordset filas =
        db.Query(QStringLiteral("SELECT Codigo, NombreProducto, Concepto, Cantidad, "
                                "Fecha FROM RVENT WHERE ") +
                 conceptos + QStringLiteral(" AND COALESCE(Codigo, '') <> '' ORDER BY id"));
    if (!filas.ok()) {
        return false;
    }
    for (; !filas.eof(); filas.MoveNext()) {
        const QString codigo = filas.texto(QStringLiteral("Codigo"));
        const QString producto = filas.texto(QStringLiteral("NombreProducto"));
        const QString concepto = filas.texto(QStringLiteral("Concepto"));
        const double cantidad = filas.numero(QStringLiteral("Cantidad"));
        const QDate fecha = Utilidades::LeerFecha(filas.Fields(QStringLiteral("Fecha")));
        const std::optional<qint32> numero = codigoMovimiento(codigo, producto);
        if (!numero) {
            return false;
        }
        FichaMovimiento vendido;
        vendido.Codigo = *numero;
        vendido.Nombre = producto;
        vendido.Concepto = ConceptoMovimiento::ProductoVendido + QLatin1Char(' ') + concepto;
        vendido.Cantidad = cantidad;
        vendido.Detalle =
            ConceptoMovimiento::ProductoVendido + QLatin1Char(' ') + fechaCorta(fecha);
        if (!registrarMovimiento(vendido, 5, fecha.toString(Qt::ISODate))) {
            return false;
        }
        Recordset receta = db.Query(QStringLiteral("SELECT IdInsumo, Insumo, Cantidad FROM RZS "
                                                   "WHERE IdProducto = ? AND Tipo = 'FIJO'"),
                                    {codigo});
        for (; receta.ok() && !receta.eof(); receta.MoveNext()) {
            const QString insumo = receta.texto(QStringLiteral("Insumo"));
            const std::optional<qint32> componente =
                codigoMovimiento(receta.texto(QStringLiteral("IdInsumo")), insumo);
            if (!componente) {
                return false;
            }
            FichaMovimiento preparado;
            preparado.Codigo = *componente;
            preparado.Nombre = insumo;
            preparado.Concepto =
                ConceptoMovimiento::ProductoPreparado + QLatin1Char(' ') + concepto;
            preparado.Cantidad = receta.numero(QStringLiteral("Cantidad")) * cantidad;
            preparado.Detalle =
                QStringLiteral("Insumo de ") + producto + QLatin1Char(' ') + fechaDetalle();
            if (!registrarMovimiento(preparado, 5, fecha.toString(Qt::ISODate))) {
                return false;
            }
        }
    }
    return t.commit();
}
