#include "DAO_MovInv.h"

#include "DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/FichaTercero.h"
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

// ---- Remissions and receipts ---------------------------------------------------------------

namespace {

const QString kContadorRemision = QStringLiteral("Numero de Remision");
const QString kContadorRecibo = QStringLiteral("Numero de Recibo Productos y/o Insumos");

// The last number a counter issued: empty when the counter is missing, 0 when it holds no text.
std::optional<qint64> ultimoNumero(const QString &contador, bool *leido = nullptr)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ? ORDER BY Nombre LIMIT 1"),
        {contador});
    if (leido)
        *leido = rs.ok();
    if (!rs.ok() || rs.eof())
        return std::nullopt;
    bool ok = false;
    const qint64 n = rs.texto(QStringLiteral("Descripcion")).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

bool avanzar(const QString &contador)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    bool leido = false;
    const std::optional<qint64> ultimo = ultimoNumero(contador, &leido);
    if (!leido) {
        t.rollback();
        return false;
    }
    DAO_XX0100().setVariable(contador, QString::number(ultimo.value_or(0) + 1));
    return t.commit();
}

qint32 tomar(const QString &contador)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Writing the row first locks it: a second station waits here until this transaction ends
    // and then reads the number this one stored.
    db.comando(QStringLiteral("UPDATE XX0100 SET Descripcion = Descripcion WHERE Nombre = ?"),
               {contador});
    bool leido = false;
    const std::optional<qint64> ultimo = ultimoNumero(contador, &leido);
    const qint64 numero = ultimo.value_or(0) + 1;
    if (!leido || numero > std::numeric_limits<qint32>::max()) {
        t.rollback();
        ModuleMsg::MensajeError(
            QStringLiteral("No fue posible tomar el siguiente numero de \"%1\"").arg(contador));
        return -1;
    }
    DAO_XX0100().setVariable(contador, QString::number(numero));
    return t.commit() ? qint32(numero) : -1;
}

} // namespace

bool DAO_MovInv::registrarDocumento(const FichaMovimiento &L, const QString &destino, double item,
                                    const QString &fecha)
{
    if (L.Cantidad == 0) {
        ModuleMsg::MensajeError(
            QStringLiteral("La cantidad de %1 debe ser distinta de cero").arg(L.Nombre),
            QStringLiteral("Error dao_productos Registrar Producto"));
        return false;
    }
    const auto oTexto = [](const QString &texto, const QString &valor) {
        return texto.isEmpty() ? valor : texto;
    };
    const double cantidad = L.Concepto == QLatin1String("Remision") ? -std::abs(L.Cantidad)
                                                                     : std::abs(L.Cantidad);
    const double unitario = std::abs(L.Costo / L.Cantidad);
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const int id = db.Insert(
        QStringLiteral("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, "
                       "Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, Control, "
                       "Costo, Confirmado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QString::number(L.Codigo), L.Nombre, L.Concepto,
         item > 0 ? QVariant(qint64(item)) : QVariant(), Utilidades::Ahora(),
         fecha.isEmpty() ? cfg().FechaTrabajoTexto : fecha, cantidad, L.Detalle,
         L.Usuario.isEmpty() ? DAO_Correcciones::nombreUsuarioActual() : L.Usuario,
         oTexto(L.Unidad, QStringLiteral("Unidad")), L.IdTercero, oTexto(L.SyA, QStringLiteral("0")),
         L.NumeroRR, L.Control.isEmpty() ? QVariant() : QVariant(L.Control), unitario,
         L.Confirmado});
    if (id <= 0)
        return false;
    if (!DAO_Inventar().setCostoUEPS(unitario, QString::number(L.Codigo))) {
        t.rollback();
        return false;
    }
    const Recordset fila = db.Query(QStringLiteral("SELECT * FROM movinvhoy WHERE ID = ?"), {id});
    DAO_Comunicaciones outbox;
    const bool ok = fila.ok() && !fila.eof() &&
                    outbox.registrarCambio(fila, DAO_Comunicaciones::MovInvSucursal,
                                           QStringLiteral("A"), destino) &&
                    outbox.registrarCambio(fila, DAO_Comunicaciones::MovInv, QStringLiteral("A"),
                                           DAO_Comunicaciones::kServidorCentral);
    if (!ok) {
        t.rollback();
        return false;
    }
    return t.commit();
}

qint32 DAO_MovInv::NuevoNumeroRemision()
{
    return qint32(ultimoNumero(kContadorRemision).value_or(0) + 1);
}

qint32 DAO_MovInv::NuevoNumeroRecibo()
{
    return qint32(ultimoNumero(kContadorRecibo).value_or(0) + 1);
}

bool DAO_MovInv::SecuenciaNumeroRemision()
{
    return avanzar(kContadorRemision);
}

bool DAO_MovInv::SecuenciaNumeroRecibo()
{
    return avanzar(kContadorRecibo);
}

qint32 DAO_MovInv::TomarNumeroRemision()
{
    return tomar(kContadorRemision);
}

qint32 DAO_MovInv::TomarNumeroRecibo()
{
    return tomar(kContadorRecibo);
}

QList<FichaMovimiento> DAO_MovInv::getDocumentoRs(const QString &numeroRR, bool esRecibo,
                                                  const FichaTercero &tercero, bool hoy)
{
    QString sql = QStringLiteral("SELECT ID, Codigo, Nombre, Concepto, Fecha, ABS(Cantidad) AS "
                                 "cnt, Unidad, IdTercero, NumeroRR, Confirmado, Costo FROM %1 "
                                 "WHERE NumeroRR = ? AND Concepto = ? AND IdTercero = ?")
                      .arg(hoy ? QStringLiteral("movinvhoy") : QStringLiteral("movinv"));
    Parametros p{numeroRR, esRecibo ? QStringLiteral("Recibo") : QStringLiteral("Remision"),
                 tercero.IdDocumento};
    const QString sucursal = tercero.CodSucursal;
    if (!sucursal.isEmpty()) {
        // The branch field ends with the branch code, compared as the text it is.
        sql += QStringLiteral(" AND LENGTH(SyA) >= ? AND SUBSTR(SyA, LENGTH(SyA) - ? + 1) = ?");
        p << qint64(sucursal.size()) << qint64(sucursal.size()) << sucursal;
    }
    sql += QStringLiteral(" ORDER BY ID");
    QList<FichaMovimiento> lineas;
    Recordset rs = ConexionBD().Query(sql, p);
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        FichaMovimiento m;
        m.ID = qint32(rs.entero(QStringLiteral("ID")));
        m.Codigo = qint32(rs.entero(QStringLiteral("Codigo")));
        m.Nombre = rs.texto(QStringLiteral("Nombre"));
        m.Concepto = rs.texto(QStringLiteral("Concepto"));
        m.Fecha = rs.texto(QStringLiteral("Fecha"));
        m.Cantidad = rs.numero(QStringLiteral("cnt"));
        m.Unidad = rs.texto(QStringLiteral("Unidad"));
        m.IdTercero = rs.texto(QStringLiteral("IdTercero"));
        if (m.IdTercero.isEmpty())
            m.IdTercero = QStringLiteral("0");
        m.NumeroRR = rs.texto(QStringLiteral("NumeroRR"));
        if (m.NumeroRR.isEmpty())
            m.NumeroRR = QStringLiteral("0");
        m.Confirmado = rs.Fields(QStringLiteral("Confirmado")).toBool();
        m.Costo = rs.numero(QStringLiteral("Costo"));
        m.Control = numeroRR;
        lineas.append(m);
    }
    if (lineas.isEmpty())
        lineas.append(FichaMovimiento{});
    return lineas;
}

bool DAO_MovInv::ConfirmarRegistro(qint32 idMov, qint32 nRemision)
{
    return ConexionBD().comando(QStringLiteral("UPDATE movinvhoy SET Confirmado = TRUE, "
                                               "Control = ? WHERE ID = ?"),
                                {QString::number(nRemision), idMov}) >= 0;
}

Recordset DAO_MovInv::getHistoricoRemisionesRs(QString &fechaInicial, QString &fechaFinal)
{
    const QDate inicio = Utilidades::LeerFechaHora(fechaInicial).value_or(QDateTime()).date();
    const QDate fin = Utilidades::LeerFechaHora(fechaFinal).value_or(QDateTime()).date();
    fechaInicial = Utilidades::FechaSql(fechaInicial);
    fechaFinal = Utilidades::FechaSql(fechaFinal);
    const QString seleccion = QStringLiteral(
        "SELECT Concepto AS \"CONCEPTO\", MAX(Hora) AS \"HORA\", Fecha AS \"FECHA\", "
        "NumeroRR AS \"Documento\", Detalle AS \"DETALLE\", IdTercero AS \"idTercero\", "
        "SyA AS \"SyA\" FROM %1 WHERE %2 AND (Concepto = 'Recibo' OR Concepto = 'Remision') "
        "GROUP BY NumeroRR, Concepto, Detalle, IdTercero, SyA, Fecha");
    QString sql = seleccion.arg(QStringLiteral("movinv"), QStringLiteral("Fecha >= ? AND Fecha <= ?"));
    Parametros p{inicio.toString(Qt::ISODate), fin.toString(Qt::ISODate)};
    if (inicio.isValid() && inicio == cfg().FechaTrabajo) {
        sql += QStringLiteral(" UNION ") +
               seleccion.arg(QStringLiteral("movinvhoy"), QStringLiteral("Fecha = ?"));
        p << inicio.toString(Qt::ISODate);
    }
    return ConexionBD().Query(sql + QStringLiteral(" ORDER BY 3, 4, 1"), p);
}
