#include "DAO_MovInv.h"

#include "DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/DAO_Comunicaciones.h"
#include "data/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include <QStringList>

#include <cmath>
#include <limits>

bool DAO_MovInv::esConceptoInterno(const QString &concepto)
{
    static const QStringList internos = {
        QStringLiteral("Consumo Acompañamiento"),
        QStringLiteral("Abierto"),
        QStringLiteral("Consumo Acompañamiento Gasto Personal"),
        QStringLiteral("De Baja"),
        QStringLiteral("Inventario Abierto POS"),
        QStringLiteral("Inventario Enviado POS"),
        QStringLiteral("Inventario De Baja POS"),
        QStringLiteral("Inventario Recibido POS"),
        QStringLiteral("Preparado de produccion"),
        QStringLiteral("Producido"),
        QStringLiteral("Producto Preparado Gasto Personal"),
        QStringLiteral("Producto Vendido Gasto Personal"),
    };
    return internos.contains(concepto, Qt::CaseSensitive);
}

bool DAO_MovInv::registrarMovimiento(const FichaMovimiento &m, double item, const QString &fecha)
{
    const auto oCero = [](const QString &texto, const QString &valor) {
        return texto.isEmpty() ? valor : texto;
    };
    const QString usuario =
        m.Usuario.isEmpty() ? DAO_Correcciones::nombreUsuarioActual() : m.Usuario;
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int id = db.Insert(
        QStringLiteral("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, "
                       "Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, Control, "
                       "Costo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QString::number(m.Codigo), m.Nombre, m.Concepto, qint64(item), Utilidades::Ahora(),
         fecha.isEmpty() ? cfg().FechaTrabajoTexto : fecha, m.Cantidad, m.Detalle, usuario,
         oCero(m.Unidad, QStringLiteral("Unidad")), m.IdTercero, oCero(m.SyA, QStringLiteral("0")),
         oCero(m.NumeroRR, QStringLiteral("0")),
         m.Control.isEmpty() ? QVariant() : QVariant(m.Control), m.Costo});
    if (id <= 0)
        return false;

    Recordset fila = db.Query(QStringLiteral("SELECT * FROM movinvhoy WHERE ID = ?"), {id});
    DAO_Comunicaciones outbox;
    bool ok = fila.ok() && !fila.eof() &&
              outbox.registrarCambio(fila, DAO_Comunicaciones::MovInv, QStringLiteral("A"),
                                     DAO_Comunicaciones::kServidorCentral);
    if (ok && cfg().cfgTerminalCliente && !esConceptoInterno(m.Concepto))
        ok = outbox.registrarCambio(fila, DAO_Comunicaciones::MovInv, QStringLiteral("A"),
                                    cfg().cfgClaveInstalacion + cfg().cfgCodigoServidor);
    if (!ok) {
        t.rollback();
        return false;
    }
    return t.commit();
}

namespace {

std::optional<qint32> entero32(const QString &texto)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (ok && n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max())
        return qint32(n);
    return std::nullopt;
}

} // namespace

std::optional<qint32> DAO_MovInv::codigoMovimiento(const QString &codigo, const QString &nombre)
{
    if (const std::optional<qint32> n = entero32(codigo))
        return n;
    ModuleMsg::MensajeError(
        QStringLiteral("El código \"%1\" de %2 no es un número entero válido: su movimiento de "
                       "inventario no se puede registrar")
            .arg(codigo, nombre),
        QStringLiteral("Error movimiento de inventario"));
    return std::nullopt;
}

QString DAO_MovInv::fechaDetalle()
{
    return cfg().FechaTrabajo.toString(QStringLiteral("dd/MM/yyyy"));
}

bool DAO_MovInv::setCompra(const QString &codigo, double cantidad, double valor)
{
    DAO_Inventar inventario;
    FichaInsumo item = inventario.cargarInsumo(codigo, false);
    // A purchase of nothing moves no stock and has no unit cost to divide.
    if (item.Codigo.isEmpty() || item.Nombre.isEmpty() || cantidad == 0)
        return true;
    const std::optional<qint32> numero = codigoMovimiento(item.Codigo, item.Nombre);
    if (!numero)
        return false;

    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const double unitario = std::abs(valor / cantidad);
    FichaMovimiento compra;
    compra.Codigo = *numero;
    compra.Nombre = item.Nombre;
    compra.Concepto = QStringLiteral("Compra");
    compra.Cantidad = std::abs(cantidad);
    compra.Detalle = QStringLiteral("Compra Insumos ") + fechaDetalle();
    compra.Costo = unitario;
    if (!registrarMovimiento(compra, 2))
        return false;

    const bool presentacion = !item.Padre.trimmed().isEmpty() && entero32(item.Padre) != numero;
    if (presentacion && item.Inventario == 0) {
        const FichaInsumo base = inventario.cargarInsumo(item.Padre, false);
        if (base.Nombre.isEmpty()) {
            // The base item is gone: the presentation stands for itself from now on.
            item.Padre = item.Codigo;
            if (!inventario.modificarInsumo(item, false))
                return false;
            return t.commit();
        }
        const std::optional<qint32> numeroBase = codigoMovimiento(base.Codigo, base.Nombre);
        if (!numeroBase)
            return false;
        FichaMovimiento enBase;
        enBase.Codigo = *numeroBase;
        enBase.Nombre = base.Nombre;
        enBase.Concepto = QStringLiteral("Compra");
        enBase.Cantidad = item.Cantidad * std::abs(cantidad);
        enBase.Detalle =
            QStringLiteral("Compra ") + item.Nombre + QLatin1Char(' ') + fechaDetalle();
        enBase.Costo = item.Cantidad == 0 ? 0.0 : unitario / item.Cantidad;
        if (!registrarMovimiento(enBase, 2))
            return false;
    }
    return t.commit();
}
