#include "ReversionFactura.h"

#include "printing/imprimir.h"

#include "orders/DAO_ComanCyG.h"
#include "orders/LectorCuenta.h"
#include "orders/ReglasCuenta.h"
#include "parties/DAO_CxPg.h"
#include "staff/DAO_Reservas.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "domain/DiarioComandas.h"
#include "domain/DAO_Correcciones.h"
#include "data/FormatoFijo.h"
#include "domain/LibroCorrecciones.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QHash>

#include <cmath>
#include <optional>

namespace {

const QString kFacturaReversada = QStringLiteral("Factura Reversada");
const QString kJustificacion = QStringLiteral("Justificacion - Factura Reversada");

// Every row of the invoice in the order written, the control row never among them.
Recordset filasFactura(qint32 idfactura)
{
    return ConexionBD().Query(
        QStringLiteral("SELECT * FROM COMANDAS WHERE IdFactura = ? AND NombreProducto <> "
                       "'Registro de Control' ORDER BY IdComanda"),
        {idfactura});
}

// A row of money received that still holds its amount.
bool esPago(const Recordset &fila)
{
    return fila.texto(QStringLiteral("NombreProducto"))
               .startsWith(QStringLiteral("Valor recibido")) &&
           fila.numero(QStringLiteral("Valor")) != 0;
}

bool esVenta(const Recordset &fila)
{
    return fila.texto(QStringLiteral("Concepto")) == QStringLiteral("Ventas");
}

// The tax of the common regime a sale line takes again: its name and rate, from the tax slot
// of the product of the line's name.
struct Impuesto {
    bool producto = false; // the line's product is in the catalogue
    bool tasa = false;     // and its tax slot is configured
    QString nombre;
    double porcentaje = 0;
};

class ImpuestosDeLineas {
public:
    explicit ImpuestosDeLineas(qint32 idfactura)
    {
        // The first product of each name (by code), as the catalogue lists it.
        Recordset productos = ConexionBD().Query(
            QStringLiteral("SELECT NombreProducto, ImpX FROM PRODUCTOS WHERE NombreProducto IN "
                           "(SELECT NombreProducto FROM COMANDAS WHERE IdFactura = ? AND "
                           "Concepto = 'Ventas') ORDER BY CodigoAB"),
            {idfactura});
        for (productos.MoveFirst(); productos.ok() && !productos.eof(); productos.MoveNext()) {
            const QString clave = productos.texto(QStringLiteral("NombreProducto")).toCaseFolded();
            if (!m_ranura.contains(clave)) {
                m_ranura.insert(clave, productos.texto(QStringLiteral("ImpX")).trimmed());
            }
        }
        Recordset tasas = ConexionBD().Query(
            QStringLiteral("SELECT NOMBRE, DESCRIPCION, VR FROM XX0100 WHERE NOMBRE LIKE "
                           "'Impuesto%' ORDER BY NOMBRE"));
        for (tasas.MoveFirst(); tasas.ok() && !tasas.eof(); tasas.MoveNext()) {
            const QString nombre = tasas.texto(QStringLiteral("NOMBRE"));
            if (nombre.left(8).compare(QStringLiteral("Impuesto"), Qt::CaseInsensitive) != 0) {
                continue;
            }
            const QString ranura = nombre.right(1);
            if (!m_tasas.contains(ranura)) {
                m_tasas.insert(
                    ranura,
                    {tasas.texto(QStringLiteral("DESCRIPCION")),
                     FormatoFijo::leerNumero(tasas.texto(QStringLiteral("VR"))).value_or(0)});
            }
        }
    }

    [[nodiscard]] Impuesto de(const QString &producto) const
    {
        Impuesto i;
        const auto ranura = m_ranura.constFind(producto.toCaseFolded());
        if (ranura == m_ranura.constEnd()) {
            return i;
        }
        i.producto = true;
        const auto tasa = m_tasas.constFind(*ranura);
        if (ranura->isEmpty() || tasa == m_tasas.constEnd()) {
            return i;
        }
        if (tasa->first.trimmed().compare(QStringLiteral("Ninguno"), Qt::CaseInsensitive) == 0) {
            return i; // a slot not in use names no tax
        }
        i.tasa = true;
        i.nombre = tasa->first;
        i.porcentaje = tasa->second;
        return i;
    }

private:
    QHash<QString, QString> m_ranura;                   // product name -> tax slot
    QHash<QString, std::pair<QString, double>> m_tasas; // slot -> tax name, rate
};

// "?, ?, ..." for n values.
QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i) {
        m << QStringLiteral("?");
    }
    return m.join(QStringLiteral(", "));
}

// The copies kept in the audit log of the rows about to change, in their order: one statement.
bool copiasAuditoria(const QVariantList &ids, const QString &hora, const QString &responsable)
{
    return LibroCorrecciones::insertarSeleccion(
               QStringLiteral("idmesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
                              "Concepto, IdFactura, Estado, horacorrec, responsable, IdProducto"),
               QStringLiteral("SELECT idmesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
                              "Mesero, Concepto, IdFactura, ?, ?, ?, IdProducto FROM COMANDAS "
                              "WHERE IdComanda IN (%1) ORDER BY IdComanda")
                   .arg(marcas(ids.size())),
               QVariantList{kFacturaReversada, hora, responsable} + ids) >= 0;
}

// A paid row keeps its amount only in its name ("Valor recibido ventas..-25000").
bool anularPago(const Recordset &fila)
{
    const QString nombre = fila.texto(QStringLiteral("NombreProducto")) + QStringLiteral("..") +
                           FormatoFijo::numero(fila.numero(QStringLiteral("Valor")));
    return DiarioComandas::actualizar(QStringLiteral("NombreProducto = ?, Valor = 0"), {nombre},
                                      QStringLiteral("IdComanda = ?"),
                                      {fila.entero(QStringLiteral("IdComanda"))},
                                      DiarioComandas::Aviso::Local) >= 0;
}

// The tax columns a sale line takes again.
struct ImpuestoLinea {
    QString nombre = QStringLiteral("0");
    double base = 0;
    double impuesto = 0;

    [[nodiscard]] QString clave() const
    {
        return nombre + QLatin1Char('|') + FormatoFijo::numero(base) + QLatin1Char('|') +
               FormatoFijo::numero(impuesto);
    }
};

ImpuestoLinea impuestoDe(const Recordset &fila, const ImpuestosDeLineas *impuestos)
{
    const double valor = fila.numero(QStringLiteral("Valor"));
    ImpuestoLinea t;
    t.base = valor;
    if (impuestos) {
        const Impuesto i = impuestos->de(fila.texto(QStringLiteral("NombreProducto")));
        if (!i.producto) {
            t.base = 0;
        } else if (i.tasa) {
            // The line goes back to its whole value: its base and tax as any line's of that
            // value and rate, which its settlement then takes down by its discounts.
            t.nombre = i.nombre;
            const ReglasCuenta::BaseImpuesto b =
                ReglasCuenta::baseImpuestoDeNeto(valor, i.porcentaje);
            t.base = b.base;
            t.impuesto = b.iva;
        }
    }
    return t;
}

// Sale lines pending again, not pre-billed, with no kind of payment and the same taxes taken
// anew: one statement for all of them.
bool reabrirLineas(const ImpuestoLinea &t, const QVariantList &ids)
{
    return DiarioComandas::actualizar(QStringLiteral("Estado = 'Pendiente', Especie = '', "
                                                     "ok = '0', Impx = ?, BImp = ?, ImpVr = ?"),
                                      {t.nombre, t.base, t.impuesto},
                                      QStringLiteral("IdComanda IN (%1)").arg(marcas(ids.size())),
                                      ids, DiarioComandas::Aviso::Local) >= 0;
}

} // namespace

QString ReversionFactura::cuentaActiva(qint32 idfactura)
{
    // The invoice's accounts first, then their pending lines through the account's own index:
    // as one statement the server may walk every pending line of the day against the invoice's
    // rows, which a day of reopened accounts makes slow.
    clsConnAdmin &db = ConexionBD();
    Recordset cuentas =
        db.Query(QStringLiteral("SELECT DISTINCT idmesa FROM COMANDAS WHERE IdFactura = ? AND "
                                "NombreProducto <> 'Registro de Control' AND idmesa IS NOT NULL"),
                 {idfactura});
    QVariantList mesas;
    for (cuentas.MoveFirst(); cuentas.ok() && !cuentas.eof(); cuentas.MoveNext()) {
        mesas << cuentas.texto(QStringLiteral("idmesa"));
    }
    if (mesas.isEmpty()) {
        return QString();
    }
    const Recordset rs = db.Query(
        QStringLiteral("SELECT idmesa FROM COMANDAS WHERE Estado = 'Pendiente' AND idmesa IN "
                       "(%1) ORDER BY IdComanda LIMIT 1")
            .arg(marcas(mesas.size())),
        mesas);
    return rs.ok() && !rs.eof() ? rs.texto(QStringLiteral("idmesa")) : QString();
}

bool ReversionFactura::estaPagada(qint32 idfactura)
{
    const Recordset rs = ConexionBD().Query(
        QStringLiteral("SELECT COUNT(*) AS N FROM COMANDAS WHERE IdFactura = ? AND Concepto = "
                       "'Caja Recibido' AND Valor <> 0"),
        {idfactura});
    return idfactura > 0 && rs.ok() && rs.entero(QStringLiteral("N")) > 0;
}

bool ReversionFactura::pideJustificacion()
{
    return cfg().cfgJustificacionReversiones || cfg().cfgEmailReversionFacturas;
}

QString ReversionFactura::observaciones(const QString &justificacion, const QString &hora)
{
    return justificacion + QStringLiteral("\r\nhora anulación ") + hora;
}

ReversionFactura::Resultado ReversionFactura::Reversar(qint32 idfactura)
{
    const QString negocio = cfg().cfgNombreEstablecimiento;
    const QString activa = cuentaActiva(idfactura);
    if (!activa.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Existe una mesa activa ") + activa +
                                    QStringLiteral("  Tenga Cuidado !"),
                                negocio);
        return Resultado::Detenida;
    }
    if (!estaPagada(idfactura)) {
        ModuleMsg::MensajeError(
            QStringLiteral("La factura %1 no tiene un pago que reversar").arg(idfactura), negocio);
        return Resultado::Detenida;
    }
    if (!ModuleMsg::Pregunta(QStringLiteral("Seguro de Reversar este Pago? "),
                             QStringLiteral("    Reversar una Factura Cancelada   "))) {
        return Resultado::NoConfirmada;
    }
    QString justificacion;
    if (pideJustificacion()) {
        const std::optional<QString> texto =
            ModuleMsg::PedirTexto(QStringLiteral("Razon para reversar la cuenta"), negocio);
        if (!texto || texto->trimmed().isEmpty()) {
            ModuleMsg::MensajeSimple(
                QStringLiteral("Debe escribir una justificacion para reversar la factura"),
                QString());
            return Resultado::Detenida;
        }
        justificacion = *texto;
    }
    QString error;
    if (!ReversarFactura(idfactura, justificacion, &error)) {
        ModuleMsg::MensajeError(
            QStringLiteral("La factura %1 no se pudo reversar y quedó como estaba: %2")
                .arg(idfactura)
                .arg(error),
            negocio);
        return Resultado::Fallida;
    }
    imprimir impresion;
    if (impresion.Factura(idfactura, QString(), QString(), QStringLiteral("Factura Reversada "),
                          observaciones(justificacion, Utilidades::Ahora()),
                          QString()) == imprimir::EstadoDocumento::NoImpreso) {
        ModuleMsg::MensajeError(
            QStringLiteral("La factura %1 quedó reversada, pero no se imprimió: %2")
                .arg(idfactura)
                .arg(impresion.error()),
            negocio);
    }
    return Resultado::Reversada;
}

bool ReversionFactura::ReversarFactura(qint32 idfactura, const QString &justificacion,
                                       QString *error)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const auto falla = [&](const QString &motivo) {
        QString numero;
        QString texto;
        if (db.transactionFailed()) {
            // Rolled back without a second message: the caller tells the operator.
            (void)t.commitSinAviso(&numero, &texto);
        } else {
            t.rollback();
        }
        if (error) {
            *error = texto.isEmpty() ? motivo : texto;
        }
        return false;
    };
    // Checked again inside the transaction: another station may have opened the account or
    // reversed the invoice since the operator was asked.
    const QString activa = cuentaActiva(idfactura);
    if (!activa.isEmpty()) {
        return falla(QStringLiteral("Existe una mesa activa ") + activa);
    }
    if (!estaPagada(idfactura)) {
        return falla(QStringLiteral("la factura no tiene un pago que reversar"));
    }
    Recordset filas = filasFactura(idfactura);
    if (!filas.ok()) {
        return falla(filas.errorText());
    }
    // The customer charged with the invoice, read before its rows change.
    const qint32 cliente = LectorCuenta().getTerceroFactura(idfactura, QString());
    const bool comun = cfg().esRegimenComun();
    std::optional<ImpuestosDeLineas> impuestos;
    if (comun) {
        impuestos.emplace(idfactura);
    }
    const QString hora = Utilidades::Ahora();
    const QString responsable = DAO_Correcciones::nombreUsuarioActual();
    double totalVentas = 0;
    QVariantList copias;                                           // rows to copy, in their order
    QList<qint64> pagos;                                           // rows of money received
    QHash<QString, std::pair<ImpuestoLinea, QVariantList>> lineas; // sale lines by their new taxes
    QStringList ordenLineas;
    for (filas.MoveFirst(); !filas.eof(); filas.MoveNext()) {
        const qint64 id = filas.entero(QStringLiteral("IdComanda"));
        if (esPago(filas)) {
            copias << id;
            pagos << id;
        } else if (esVenta(filas)) {
            copias << id;
            totalVentas += filas.numero(QStringLiteral("Valor"));
            const ImpuestoLinea t = impuestoDe(filas, impuestos ? &*impuestos : nullptr);
            auto &grupo = lineas[t.clave()];
            if (grupo.second.isEmpty()) {
                grupo.first = t;
                ordenLineas << t.clave();
            }
            grupo.second << id;
        }
    }
    // The copies are taken before any row changes.
    if (!copias.isEmpty() && !copiasAuditoria(copias, hora, responsable)) {
        return falla(db.lastError());
    }
    for (filas.MoveFirst(); !filas.eof(); filas.MoveNext()) {
        if (pagos.contains(filas.entero(QStringLiteral("IdComanda"))) && !anularPago(filas)) {
            return falla(db.lastError());
        }
    }
    for (const QString &clave : ordenLineas) {
        const auto &grupo = lineas.value(clave);
        if (!reabrirLineas(grupo.first, grupo.second)) {
            return falla(db.lastError());
        }
    }
    // Every row of the invoice goes to the central server as it now stands.
    Recordset escritas = filasFactura(idfactura);
    if (!DiarioComandas::anunciarFilas(escritas)) {
        return falla(db.lastError());
    }
    if (pideJustificacion() && filas.RecordCount() > 0) {
        filas.MoveLast();
        const QString mesa = filas.texto(QStringLiteral("idmesa"));
        const QString mesero = filas.texto(QStringLiteral("Mesero"));
        const QVariant factura = filas.Fields(QStringLiteral("IdFactura"));
        if (!DAO_Comunicaciones().setEmail(6, {kFacturaReversada, mesa, justificacion, 0,
                                               totalVentas, hora, mesero, factura,
                                               UsuarioActual().Nombre(), kJustificacion}) ||
            LibroCorrecciones::insertar(
                QStringLiteral("idmesa, Fecha, Mesero, IdFactura, NombreProducto, Cantidad, Valor, "
                               "Hora, horacorrec, Estado, Concepto, responsable, IdProducto"),
                QStringLiteral("?, ?, ?, ?, ?, 0, ?, ?, ?, ?, 'Justificacion', ?, 0"),
                {mesa, filas.texto(QStringLiteral("Fecha")), mesero, factura, justificacion,
                 totalVentas, hora, hora, kJustificacion, responsable},
                LibroCorrecciones::Aviso::Local) == 0) {
            return falla(db.lastError());
        }
    }
    // The discount and withholding postings go too: settling the invoice again writes them anew.
    if (!DAO_ComanCyG().EliminarAsientosFactura(idfactura) ||
        !DAO_Reservas().ReversarReserva(idfactura) ||
        !DAO_CxPg().EliminarVenta(idfactura, DAO_CxPg().getTitularVenta(idfactura, cliente))) {
        return falla(db.lastError());
    }
    QString numero;
    QString texto;
    if (!t.commitSinAviso(&numero, &texto)) {
        if (error) {
            *error = texto;
        }
        return false;
    }
    return true;
}
