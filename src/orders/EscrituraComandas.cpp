#include "EscrituraComandas.h"

#include "ControlComandas.h"
#include "ReglasCuenta.h"
#include "EnlaceImpresionComandas.h"

#include "catalogue/DAO_Productos.h"
#include "orderoptions/DAO_Acompanamientos.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "domain/DiarioComandas.h"
#include "domain/DAO_Correcciones.h"
#include "data/FechaControl.h"
#include "data/FormatoFijo.h"
#include "data/ModuleMsg.h"
#include "data/PuntosPausa.h"
#include "data/Recordset.h"
#include "data/RevisionMonto.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/Variables.h"
#include "data/clsConnAdmin.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

// Whether the order tickets of a batch just stored print at once, by the kind of account.
bool imprimeAlGuardar(const QString &mesa)
{
    switch (ClaseCuenta::de(mesa)) {
    case ClaseCuenta::Tipo::Mostrador:
        return cfg().cfgImprimirComandaMostrador && !cfg().cfgComandaSoloMostrador;
    case ClaseCuenta::Tipo::Mesa:
        return cfg().cfgImprimirComanda == QStringLiteral("Impresora");
    case ClaseCuenta::Tipo::Domicilio:
        return true;
    case ClaseCuenta::Tipo::Espera:
        return false;
    }
    return false;
}

// A change of day-journal rows that reaches the central server with them: an open account's
// line edited after it was announced would otherwise stay there as it was first written.
int diario(const QString &asignaciones, const QVariantList &valores, const QString &donde,
           const QVariantList &parametros)
{
    return DiarioComandas::actualizar(asignaciones, valores, donde, parametros,
                                      DiarioComandas::Aviso::Anunciada);
}

// A line's own discount as its row keeps it in Detalle1 (0 for none, or for the delivery data
// the first line of a delivery keeps there instead).
double descuentoGuardado(const Recordset &rs)
{
    return FormatoFijo::leerNumero(rs.texto(QStringLiteral("Detalle1"))).value_or(0);
}

// Refuses, with the order screen's message, a discount larger than its line.
bool rechazarDescuentoMayor()
{
    ModuleMsg::MensajeError(ReglasCuenta::kDescuentoMayor);
    return false;
}

// Updates a column of an invoice's rows (of one account when given) or of an account's pending
// rows, each row changed announced as it then stands; the rows changed or -1.
qint32 marcarCuenta(const QString &columna, qint32 idTercero, qint32 idfactura, const QString &Mesa)
{
    const QString asignacion = QStringLiteral("%1 = ?").arg(columna);
    const QVariantList tercero = {QString::number(idTercero)};
    if (idfactura > 0) {
        // The control row keeps the next invoice number: it is no row of that invoice.
        const QString factura =
            QStringLiteral("IdFactura = ? AND NombreProducto <> 'Registro de Control'");
        if (Mesa.isEmpty()) {
            return diario(asignacion, tercero, factura, {idfactura});
        }
        return diario(asignacion, tercero, factura + QStringLiteral(" AND idmesa = ?"),
                      {idfactura, Mesa});
    }
    if (Mesa.isEmpty()) {
        return 0;
    }
    return diario(asignacion, tercero, QStringLiteral("idmesa = ? AND Estado = 'Pendiente'"),
                  {Mesa});
}

// A line as stored: its key and the notice of it for the central server.
struct FilaGuardada {
    qint32 id = 0;
    Parametros aviso;
};

// The order lines on their way: a statement of some 800 values for each part of them, in order.
struct LineasEnviadas {
    QList<EnCola> respuestas;
    QList<qsizetype> filas; // the rows each statement carries
};

// Sends the order lines of the account Mesa (each element the values of one, in the columns
// below) in statements of some 800 values, each to hand back its rows as stored; on a server
// inside a transaction they wait in its queue.
LineasEnviadas enviarLineas(const QString &Mesa, const QList<Parametros> &filas)
{
    static const QString kColumnas = QStringLiteral(
        "CodigoAB, idmesa, NombreProducto, Cantidad, Fecha, Mesero, Nick, Estado, Concepto, ok, "
        "despCoc, desp, tdc, tdm, negocio, tin, IdProducto, Hora, Valor, Detalle, ImprCoc, "
        "ImprM, BImp, Impx, ImpVr, IdFactura, Tercero, Detalle2, Detalle1");
    // The invoice number the account already holds (that of its first pending line, 0 for none),
    // looked up once in the statement that stores the lines, before any of them: every row sees
    // the journal as it was before. Asked by each row, a server planned and ran the look-up once
    // a line.
    static const QString kCuenta = QStringLiteral("cuenta (n) AS (SELECT COALESCE((") +
                                   ControlComandas::sqlNumeroDeCuenta() + QStringLiteral("), 0))");
    static const QString kFila =
        QStringLiteral("(?, ?, ?, ?, ?, ?, ?, 'Pendiente', 'Ventas', '0', 'Y', 'X', 0, 0, ?, 'O', "
                       "?, ?, ?, ?, ' ', 'X', ?, ?, ?, (SELECT n FROM cuenta), ?, ?, ?)");
    constexpr qsizetype kPorSentencia = 40;
    LineasEnviadas enviadas;
    for (qsizetype desde = 0; desde < filas.size(); desde += kPorSentencia) {
        const qsizetype n = std::min(kPorSentencia, filas.size() - desde);
        enviadas.respuestas << DiarioComandas::insertarVarias(kColumnas, kFila, filas.mid(desde, n),
                                                              kCuenta, {Mesa});
        enviadas.filas << n;
    }
    return enviadas;
}

// The lines sent, as stored, in the order given; empty when a statement failed.
std::optional<QList<FilaGuardada>> lineasGuardadas(const LineasEnviadas &enviadas)
{
    QList<FilaGuardada> guardadas;
    for (qsizetype k = 0; k < enviadas.respuestas.size(); ++k) {
        Recordset rs = enviadas.respuestas.at(k)->filas();
        if (!rs.ok() || rs.RecordCount() != enviadas.filas.at(k)) {
            return std::nullopt;
        }
        // The keys are numbered in the order of the rows; the engine may hand them in another.
        std::map<qint64, FilaGuardada> porClave;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            const qint64 id = rs.entero(QStringLiteral("IdComanda"));
            porClave[id] = {qint32(id), DiarioComandas::aviso(rs)};
        }
        for (auto &[id, fila] : porClave) {
            guardadas << std::move(fila);
        }
    }
    return guardadas;
}

// Why a line's figures cannot be stored: one that is no finite number, or more than the money
// type holds (RevisionMonto), the field and the product named. Empty when they can.
QString cifrasDeLinea(const clsComandas &c)
{
    const QString de = QStringLiteral(" de ") + c.NombreProducto();
    const std::pair<QString, double> cifras[] = {{QStringLiteral("Cantidad"), c.cantidad()},
                                                 {QStringLiteral("Valor"), c.valor()},
                                                 {QStringLiteral("Descuento"), c.descuento()},
                                                 {QStringLiteral("Impuesto"), c.ImpVr()},
                                                 {QStringLiteral("Base"), c.BImp()}};
    for (const auto &[campo, valor] : cifras) {
        QString motivo = RevisionMonto::motivo(campo + de, valor, RevisionMonto::Signo::ConSigno);
        if (!motivo.isEmpty()) {
            return motivo;
        }
    }
    return {};
}

} // namespace

QString EscrituraComandas::textoDescuento(double descuento)
{
    return FormatoFijo::numero(descuento);
}

bool EscrituraComandas::setCuentaMesa(const QList<clsComandas> &pedido, const QString &Mesa,
                                      QList<clsAcompanamientos> &Acompanamientos, qint32 idTercero,
                                      qint16 nPersonas, qint32 idRecomendado, bool remoto,
                                      QList<qint32> *idsGuardados,
                                      const std::function<void()> &conLasLineas)
{
    Q_UNUSED(idRecomendado); // the recommender is written by setRecomendadorFactura
    if (pedido.isEmpty()) {
        return true;
    }
    if (Mesa.trimmed().isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("El pedido no tiene cuenta: no se guardó."),
                                QStringLiteral("Pedido"));
        return false;
    }
    for (const clsComandas &c : pedido) {
        if (const QString motivo = cifrasDeLinea(c); !motivo.isEmpty()) {
            if (!remoto) {
                ModuleMsg::MensajeError(motivo + QStringLiteral(": el pedido no se guardó."),
                                        QStringLiteral("Pedido"));
            }
            return false;
        }
    }
    // Each line is stored under the working date: without one, nothing is sold. The tablet
    // intake tells its own way (the row stays in the inbox).
    if (QString motivo; !FechaControl::paraVender(&motivo)) {
        if (!remoto) {
            ModuleMsg::MensajeError(motivo, QStringLiteral("Pedido"));
        }
        return false;
    }

    for (const clsComandas &c : pedido) {
        if (!ReglasCuenta::descuentoCabe(c.valor(), c.descuento())) {
            return rechazarDescuentoMayor();
        }
    }

    clsConnAdmin &db = ConexionBD();
    DAO_Acompanamientos acompanamientos;
    QList<qsizetype> tomados;
    Transaccion t(db);
    const QString hora = Utilidades::Ahora();
    QList<Parametros> filas;
    for (qsizetype i = 0; i < pedido.size(); ++i) {
        const clsComandas &c = pedido.at(i);
        const QString personas = i == 0 && nPersonas > 0 ? QString::number(nPersonas) : QString();
        filas << Parametros{c.CodigoAB(),
                            Mesa,
                            c.NombreProducto(),
                            c.cantidad(),
                            cfg().FechaTrabajoTexto,
                            c.Mesero(),
                            c.nick(),
                            c.Negocio(),
                            c.IdProducto(),
                            hora,
                            c.valor(),
                            c.detalle(),
                            c.BImp(),
                            c.ImpX().isEmpty() ? QStringLiteral(" ") : c.ImpX(),
                            c.ImpVr(),
                            QString::number(idTercero),
                            personas,
                            textoDescuento(c.descuento())};
    }
    // The lines go in as few statements as the values allow, each handing back its rows as
    // stored: they are what the central server is sent, with no read of each line after it.
    const LineasEnviadas enviadas = enviarLineas(Mesa, filas);
    if (conLasLineas) {
        conLasLineas();
    }
    const std::optional<QList<FilaGuardada>> guardadas = lineasGuardadas(enviadas);
    if (!guardadas || guardadas->size() != pedido.size()) {
        t.rollback();
        return false;
    }

    // The notices keep the order they always had: each line's own, then its side dishes' (which
    // queue theirs), so the lines before a line with side dishes are queued together first.
    QList<Parametros> avisos;
    for (qsizetype i = 0; i < pedido.size(); ++i) {
        const clsComandas &c = pedido.at(i);
        const qint32 id = guardadas->at(i).id;
        avisos << guardadas->at(i).aviso;
        for (qsizetype j = 0; j < Acompanamientos.size(); ++j) {
            const clsAcompanamientos &a = Acompanamientos.at(j);
            if (a.fila != c.idComandServer() || tomados.contains(j)) {
                continue;
            }
            tomados << j;
            if (!DiarioComandas::avisar(std::exchange(avisos, {}))) {
                t.rollback();
                return false;
            }
            if (cfg().cfgModoFuncionamiento == 3) {
                // Salon mode: the materials actually used are entered later for the line.
                DiarioComandas::actualizar(QStringLiteral("ESTADOSERVER = 'X'"), {},
                                           QStringLiteral("IdComanda = ?"), {id},
                                           DiarioComandas::Aviso::Local);
                continue;
            }
            double cantidad = std::abs(c.cantidad());
            if (!acompanamientos.registrar(id, a.CodigoProducto, a.CodigoAcompanamiento,
                                           cantidad)) {
                t.rollback();
                return false;
            }
        }
    }
    if (!DiarioComandas::avisar(avisos)) {
        t.rollback();
        return false;
    }

    if (!remoto && imprimeAlGuardar(Mesa)) {
        QString mesero = pedido.last().nick();
        if (mesero.isEmpty()) {
            mesero = DAO_Correcciones::nombreUsuarioActual();
        }
        // Tickets only for lines that are in the journal for good.
        db.afterCommit(
            [Mesa, mesero] { EnlaceImpresionComandas::comandaFactura(Mesa, mesero, 0, false); });
    }
    PuntosPausa::llegar(QStringLiteral("pedido-confirmar"));
    if (!t.commit()) {
        return false;
    }
    for (qsizetype j : tomados) {
        Acompanamientos[j].fila = -1;
    }
    if (idsGuardados) {
        for (const FilaGuardada &g : *guardadas) {
            *idsGuardados << g.id;
        }
    }
    return true;
}

bool EscrituraComandas::setDetalleComanda(qint32 idcomanda, const QString &detalle)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const Recordset linea =
        db.Query(QStringLiteral("SELECT Estado FROM COMANDAS WHERE IdComanda = ?"), {idcomanda});
    if (!linea.ok()) {
        return false;
    }
    if (!lineaAbierta(linea)) {
        t.rollback();
        return false;
    }
    if (diario(QStringLiteral("Detalle = ?"), {detalle.left(100)}, QStringLiteral("IdComanda = ?"),
               {idcomanda}) < 0) {
        return false;
    }
    return t.commit();
}

bool EscrituraComandas::lineaAbierta(const Recordset &linea)
{
    // The screen showed the line before another station paid the account or took the line off
    // it: a settled invoice keeps what it was paid with.
    if (!linea.eof() && linea.texto(QStringLiteral("Estado")) == QLatin1String("Pendiente")) {
        return true;
    }
    ModuleMsg::MensajeError(QStringLiteral("La línea ya no está en una cuenta abierta: otra "
                                           "estación la pagó o la quitó de la cuenta."));
    return false;
}

bool EscrituraComandas::cuentaCargadaAbierta(const QString &mesa, const QList<qint32> &cargadas)
{
    const ClaseCuenta::Tipo tipo = ClaseCuenta::de(mesa);
    if (tipo != ClaseCuenta::Tipo::Mostrador && tipo != ClaseCuenta::Tipo::Domicilio) {
        return true;
    }
    return cuentaCargadaSigue(mesa, cargadas,
                              QStringLiteral("los productos no se guardaron y siguen en pantalla "
                                             "para grabarlos en una cuenta nueva"));
}

bool EscrituraComandas::cuentaCargadaSigue(const QString &mesa, const QList<qint32> &cargadas,
                                           const QString &queNo)
{
    if (ClaseCuenta::esMostradorNuevo(mesa) || ClaseCuenta::esDomicilioNuevo(mesa)) {
        return true;
    }
    // The number alone does not tell the account: a voided delivery frees its number for the
    // next one, and a paid table takes a new account. Any line the screen loaded still pending
    // under the key is the same account.
    Recordset abiertas = ConexionBD().Query(
        QStringLiteral("SELECT IdComanda FROM COMANDAS WHERE idmesa = ? AND Estado = "
                       "'Pendiente' AND Concepto = 'Ventas'"),
        {mesa});
    if (!abiertas.ok()) {
        return false;
    }
    for (abiertas.MoveFirst(); !abiertas.eof(); abiertas.MoveNext()) {
        if (cargadas.contains(qint32(abiertas.entero(QStringLiteral("IdComanda"))))) {
            return true;
        }
    }
    ModuleMsg::MensajeError(
        QStringLiteral("La cuenta de %1 ya fue pagada o anulada en otra estación: %2.")
            .arg(Utilidades::EtiquetaNombreMesa(mesa).trimmed(), queNo),
        QStringLiteral("Pedido"));
    return false;
}

bool EscrituraComandas::setDescuentoComanda(qint32 idcomanda, double descuento)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    const Recordset linea = db.Query(
        QStringLiteral("SELECT Valor, Estado FROM COMANDAS WHERE IdComanda = ?"), {idcomanda});
    if (!linea.ok()) {
        return false;
    }
    if (!lineaAbierta(linea)) {
        t.rollback();
        return false;
    }
    if (!ReglasCuenta::descuentoCabe(linea.numero(QStringLiteral("Valor")), descuento)) {
        t.rollback();
        return rechazarDescuentoMayor();
    }
    if (diario(QStringLiteral("Detalle1 = ?"), {textoDescuento(descuento)},
               QStringLiteral("IdComanda = ?"), {idcomanda}) < 0) {
        return false;
    }
    return t.commit();
}

bool EscrituraComandas::setDetalleDomicilio(const QString &domicilio, const QString &detalle,
                                            const QList<qint32> &cargadas)
{
    Transaccion t(ConexionBD());
    // A paid delivery's first line is a line of its invoice: the data stay as it was paid with.
    if (!cuentaCargadaSigue(domicilio, cargadas,
                            QStringLiteral("el detalle del domicilio no se guardó"))) {
        t.rollback();
        return false;
    }
    if (diario(QStringLiteral("Detalle1 = ?"), {detalle.left(49)},
               QStringLiteral("IdComanda = (SELECT MIN(IdComanda) FROM COMANDAS WHERE "
                              "Concepto = 'Ventas' AND Estado = 'Pendiente' AND idmesa = ?)"),
               {domicilio}) < 0) {
        return false;
    }
    return t.commit();
}

QString EscrituraComandas::getDetalleDomicilio(const QString &domicilio)
{
    Recordset rs =
        ConexionBD().Query(QStringLiteral("SELECT Detalle1 FROM COMANDAS WHERE Detalle1 <> '' AND "
                                          "Concepto = 'Ventas' AND idmesa = ? ORDER BY IdComanda"),
                           {domicilio});
    QString detalle;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString texto = rs.texto(QStringLiteral("Detalle1"));
        if (texto != QStringLiteral("0")) {
            detalle += QLatin1Char(' ') + texto;
        }
    }
    return detalle;
}

qint32 EscrituraComandas::setClienteFactura(qint32 idTercero, qint32 idfactura, const QString &Mesa)
{
    return marcarCuenta(QStringLiteral("Tercero"), idTercero, idfactura, Mesa);
}

qint32 EscrituraComandas::setRecomendadorFactura(qint32 idTercero, qint32 idfactura,
                                                 const QString &Mesa)
{
    return marcarCuenta(QStringLiteral("Usuario"), idTercero, idfactura, Mesa);
}

bool EscrituraComandas::setPrePagoFactura(qint32 idfactura, const QString &idPrePago)
{
    return diario(QStringLiteral("Detalle2 = ?"), {QStringLiteral("P") + idPrePago},
                  QStringLiteral("Concepto = 'Ventas' AND IdFactura = ?"), {idfactura}) >= 0;
}

bool EscrituraComandas::setCambioPreciosComanda(const QString &idmesa,
                                                const QList<clsComandas> &pedido, bool rooback)
{
    Q_UNUSED(idmesa);
    Q_UNUSED(rooback); // the caller that must undo the prices rolls back its own transaction
    for (const clsComandas &c : pedido) {
        if (const QString motivo = cifrasDeLinea(c); !motivo.isEmpty()) {
            ModuleMsg::MensajeError(motivo + QStringLiteral(": los precios no se cambiaron."),
                                    QStringLiteral("Pedido"));
            return false;
        }
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    for (const clsComandas &c : pedido) {
        // New prices never leave a line worth less than the discount it already has.
        const Recordset linea = db.Query(
            QStringLiteral("SELECT Detalle1 FROM COMANDAS WHERE IdComanda = ? AND Concepto = "
                           "'Ventas'"),
            {c.id()});
        if (!linea.ok()) {
            return false;
        }
        if (!linea.eof() && !ReglasCuenta::descuentoCabe(c.valor(), descuentoGuardado(linea))) {
            t.rollback();
            return rechazarDescuentoMayor();
        }
        if (diario(QStringLiteral("Valor = ?, ImpVr = ?, BImp = ?"),
                   {c.valor(), c.ImpVr(), c.BImp()}, QStringLiteral("IdComanda = ?"),
                   {c.id()}) < 0) {
            return false;
        }
    }
    return t.commit();
}

bool EscrituraComandas::RegistrarProducto(const QString &Mesa, const QString &NombreProducto,
                                          const QString &observaciones, qint32 cantidad,
                                          const QString &Personas, const QString &Mesero)
{
    return registrarProducto(Mesa, NombreProducto, observaciones, cantidad, Personas, Mesero,
                             false);
}

bool EscrituraComandas::RegistrarProductoCompuesto(const QString &Mesa,
                                                   const QString &NombreProducto,
                                                   const QString &observaciones, qint32 cantidad,
                                                   const QString &Personas, const QString &Mesero)
{
    return registrarProducto(Mesa, NombreProducto, observaciones, cantidad, Personas, Mesero, true);
}

bool EscrituraComandas::RegistrarComanda(const QString &Mesa, const QString &NombreProducto,
                                         const QString &observaciones, qint32 cantidad,
                                         const QString &Personas, const QString &Mesero)
{
    if (RegistrarProducto(Mesa, NombreProducto, observaciones, cantidad, Personas, Mesero)) {
        return true;
    }
    ModuleMsg::MensajeError(QStringLiteral("Error en el regsitro"), QStringLiteral("Error"));
    return false;
}

bool EscrituraComandas::registrarProducto(const QString &Mesa, const QString &codigo,
                                          const QString &observaciones, qint32 cantidad,
                                          const QString &Personas, const QString &Mesero,
                                          bool compuesto)
{
    const FichaProducto producto = DAO_Productos().getProducto(codigo);
    const QString detalle2 =
        compuesto && observaciones.size() > 70 ? observaciones.mid(70) : Personas;
    const QString servido = compuesto ? QStringLiteral("S") : QString();
    return DiarioComandas::insertar(
               QStringLiteral("Valor, idmesa, NombreProducto, Cantidad, Fecha, Hora, IdProducto, "
                              "Estado, Mesero, Nick, Concepto, ok, desp, despCoc, tdc, tdm, "
                              "Detalle, Detalle1, Detalle2, negocio, tin, ImprCoc, CodigoAB, "
                              "IdFactura"),
               QStringLiteral("?, ?, ?, ?, ?, ?, ?, 'Pendiente', ?, '', 'Ventas', '0', ?, ?, 0, "
                              "0, ?, ?, ?, ?, 'O', ?, ?, COALESCE((") +
                   ControlComandas::sqlNumeroDeCuenta() + QStringLiteral("), 0)"),
               {cantidad * producto.PrecioVenta, Mesa, producto.NombreProducto, -cantidad,
                cfg().FechaTrabajoTexto, Utilidades::Ahora(), Variables::MinutoActualJornada(),
                Mesero.isEmpty() ? DAO_Correcciones::nombreUsuarioActual() : Mesero,
                compuesto ? servido : QStringLiteral("X"),
                compuesto ? servido : QStringLiteral("Y"), observaciones.left(35),
                observaciones.mid(35, 35), detalle2, producto.Negocio,
                compuesto ? QStringLiteral(" ") : QStringLiteral("S"), producto.CodigoAB, Mesa},
               DiarioComandas::Aviso::Local) > 0;
}
