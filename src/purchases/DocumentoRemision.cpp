/*
 * Loads, creates, prints and confirms the remissions sent to a counterparty and the receipts of
 * goods that came from one. Grabar is the operator's path: it checks the request, then either
 * creates a document through Crear and offers to print it, or confirms announced lines through
 * Confirmar. Crear and Confirmar each do their writing in one transaction and return the number
 * taken, or -1 on failure. Cargar and CargarRecibo gather the party, its branch, the date and the
 * lines for showing a document; Remitentes tells apart the senders that share one number.
 */
#include "DocumentoRemision.h"

#include "ImpresionCompras.h"

#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "stock/DAO_MovInv.h"
#include "stock/RemisionExcel.h"

#include "data/Configuracion.h"
#include "domain/CuentasContables.h"
#include "data/MediosPago.h"
#include "data/ModuleMsg.h"
#include "data/Recordset.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <algorithm>
#include <optional>

namespace {

const QString kRemision = QStringLiteral("Remision");
// The goods of a remission or a receipt leave or enter the stock: the account the party's
// movement stands against.
const double kInventario = CuentasContables::numero(CuentasContables::kInventario);
const QString kRecibo = QStringLiteral("Recibo");

// Control holds the number taken from this business's own counter, while NumeroRR holds the number
// the document is known by. On a new remission both are the same; on a receipt NumeroRR is the
// sender's number. A quantity or cost that does not read as a number counts as 0.
FichaMovimiento movimiento(const DocumentoRemision::Linea &l, const FichaTercero &t,
                           const QString &concepto, qint32 numero, const QString &numeroRR)
{
    FichaMovimiento m;
    m.Codigo = qint32(l.codigo.trimmed().toLongLong());
    m.Nombre = l.nombre;
    m.Concepto = concepto;
    m.Cantidad = TextoNumerico::aNumero(l.cantidad).value_or(0);
    m.Control = QString::number(numero);
    m.Unidad = l.unidad;
    m.IdTercero = t.IdDocumento;
    m.NumeroRR = numeroRR;
    m.SyA = t.CodSucursal;
    m.Detalle = t.Nombre;
    m.Confirmado = true;
    m.Costo = TextoNumerico::aNumero(l.costo).value_or(0);
    return m;
}

bool esNumero(const QString &texto)
{
    return TextoNumerico::esNumerico(texto);
}

} // namespace

// The branch code is the last 10 characters of SyA. A branch of that code in the party's own list
// takes precedence over the one getSucursal returned, which stays when the list has no match.
DocumentoRemision::Vista DocumentoRemision::Cargar(const QString &numero, bool esRemision,
                                                   const QString &documentoTercero,
                                                   const QString &fecha, const QString &SyA)
{
    Vista v;
    DAO_Terceros terceros;
    v.tercero = terceros.getIdTerceroPorDocumento(documentoTercero);
    v.tercero.CodSucursal = SyA.right(10);
    v.sucursal = terceros.getSucursal(v.tercero.CodSucursal, documentoTercero);
    for (const FichaSucursal &s : v.tercero.Sucursales) {
        if (!s.IdSyA.isEmpty() && s.IdSyA == v.tercero.CodSucursal) {
            v.sucursal = s;
            break;
        }
    }
    const auto leida = Utilidades::LeerFechaHora(fecha);
    v.fechaSql = Utilidades::FechaSql(fecha);
    // A date that cannot be read counts as not today, so hoy is true just for the working date of
    // the configuration, not the computer's date.
    v.hoy = leida && leida->date() == cfg().FechaTrabajo;
    v.lineas = DAO_MovInv().getDocumentoRs(numero, !esRemision, v.tercero, v.hoy);
    return v;
}

// The configuration picks between the ImpresionCompras route, whose result is returned as it
// comes, and a workbook that is written and then sent to print. On the workbook route an empty
// path means it was not written, so printing is not tried and motivo still holds the reason of the
// step that failed.
bool DocumentoRemision::Imprimir(const QString &numero, const FichaTercero &tercero, bool esRecibo,
                                 bool hoy)
{
    if (cfg().cfgImprimirRemisionEn == QLatin1String("Facturacion")) {
        return ImpresionCompras::Remision(qint32(numero.toLongLong()), tercero, esRecibo, hoy);
    }
    QString motivo;
    const QString ruta = modExcel::RemisionExcel(numero, tercero, esRecibo, true, hoy, &motivo);
    if (ruta.isEmpty() || !Utilidades::ImprimirArchivo(ruta, &motivo)) {
        ModuleMsg::MensajeError(motivo, cfg().cfgNombreEstablecimiento);
        return false;
    }
    return true;
}

namespace {

// The rows that make lines: code and quantity are numbers. A row of quantity 0 stops the
// document, named to the operator; so does a document without any line.
std::optional<QList<DocumentoRemision::Linea>>
lineasValidas(const QList<DocumentoRemision::Linea> &filas)
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    QList<DocumentoRemision::Linea> lineas;
    for (const DocumentoRemision::Linea &l : filas) {
        // This test comes before the one for zero, so a blank or half-written row is passed over
        // in silence, while a row with a valid code and quantity "0" stops the whole document.
        if (!esNumero(l.codigo) || !esNumero(l.cantidad)) {
            continue;
        }
        if (TextoNumerico::aNumero(l.cantidad).value_or(0) == 0) {
            ModuleMsg::MensajeError(
                QStringLiteral("La cantidad de %1 debe ser distinta de cero").arg(l.nombre),
                titulo);
            return std::nullopt;
        }
        lineas << l;
    }
    if (lineas.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un insumo para la remision"), titulo);
        return std::nullopt;
    }
    return lineas;
}

QString destino(const FichaTercero &tercero)
{
    return cfg().cfgClaveInstalacion + tercero.CodSucursal;
}

} // namespace

// Returns the number taken from the counter, which for a receipt differs from numeroRecibo, the
// number its movements and the account entry carry.
qint32 DocumentoRemision::Crear(bool esRemision, const QString &numeroRecibo,
                                const FichaTercero &tercero, const QList<Linea> &filas)
{
    // Validated before the transaction opens, so that no message waits on the operator while it is
    // held and no number is taken for a refused document.
    const std::optional<QList<Linea>> lineas = lineasValidas(filas);
    if (!lineas) {
        return -1;
    }
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    DAO_MovInv movimientos;
    const qint32 numero =
        esRemision ? movimientos.TomarNumeroRemision() : movimientos.TomarNumeroRecibo();
    if (numero < 0) {
        return -1;
    }
    const QString documento = esRemision ? QString::number(numero) : numeroRecibo;
    double valor = 0;
    for (const Linea &l : *lineas) {
        const FichaMovimiento m =
            movimiento(l, tercero, esRemision ? kRemision : kRecibo, numero, documento);
        if (!movimientos.registrarDocumento(m, destino(tercero), 0)) {
            t.rollback();
            return -1;
        }
        // The costs are added as the rows give them, not multiplied by quantity: rows costing 100
        // and 250 make an entry of 350.
        valor += m.Costo;
    }
    // Goods received are owed to the counterparty; goods sent are owed by the one that received
    // them, never by the business.
    DAO_CxPg cuentas;
    const QString supervisor = UsuarioActual().Nombre();
    // A remission to a party without an id skips the account entry and still counts as done; a
    // receipt has no such exception. When the entry fails, the stock movements written above are
    // rolled back with it.
    const bool cuenta =
        esRemision
            ? tercero.idTercero <= 0 ||
                  cuentas.RegistrarDebito(tercero.idTercero, supervisor, valor, kRemision,
                                          MediosPago::kNotaDebito, documento, kInventario,
                                          QString())
            : cuentas.RegistrarCredito(tercero.idTercero, supervisor, valor, kRemision,
                                       MediosPago::kNotaDebito, documento, kInventario, QString());
    if (!cuenta) {
        t.rollback();
        return -1;
    }
    return t.commit() ? numero : -1;
}

// Returns the receipt number taken, 0 when no line was still pending, and -1 on failure; callers
// must tell 0 from -1.
qint32 DocumentoRemision::Confirmar(const QString &numeroRecibo, const FichaTercero &tercero,
                                    const QList<Linea> &lineas)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    // Read inside the transaction: a line another station confirmed meanwhile is not touched.
    QList<Linea> pendientes;
    for (const Linea &l : lineas) {
        Recordset fila = db.Query(QStringLiteral("SELECT Confirmado FROM movinvhoy WHERE ID = ?"),
                                  {l.idMovimiento});
        if (!fila.ok()) {
            return -1;
        }
        // A line that no longer exists is left out as well as one already confirmed.
        if (!fila.eof() && !fila.Fields(QStringLiteral("Confirmado")).toBool()) {
            pendientes << l;
        }
    }
    // Leaving here, before TomarNumeroRecibo, keeps an empty confirmation from using up a number.
    if (pendientes.isEmpty()) {
        t.rollback();
        return 0;
    }
    DAO_MovInv movimientos;
    const qint32 numero = movimientos.TomarNumeroRecibo();
    if (numero < 0) {
        return -1;
    }
    for (const Linea &l : pendientes) {
        // What was not accepted goes back to the counterparty, at no cost.
        if (l.estado == QLatin1String("No Confirmado")) {
            FichaMovimiento devolucion = movimiento(l, tercero, kRemision, numero, numeroRecibo);
            // The return is the same movement with its sign turned: a refused line of 5 is
            // registered as -5.
            devolucion.Cantidad = -devolucion.Cantidad;
            devolucion.Costo = 0;
            if (!movimientos.registrarDocumento(devolucion, destino(tercero), 0)) {
                t.rollback();
                return -1;
            }
        }
        // Refused lines are marked too. Left pending, they would be picked up by the next
        // confirmation and returned a second time.
        if (!movimientos.ConfirmarRegistro(l.idMovimiento, numero)) {
            t.rollback();
            return -1;
        }
    }
    return t.commit() ? numero : -1;
}

// Keeps the first movement of each pair of party and branch, in the order read: rows from A/1, A/2
// and A/1 again give two senders. Movements without a concept are ignored.
QList<FichaMovimiento> DocumentoRemision::Remitentes(const QString &numero)
{
    QList<FichaMovimiento> remitentes;
    for (const FichaMovimiento &m : DAO_MovInv().getRecibosHoyRs(numero)) {
        if (m.Concepto.isEmpty()) {
            continue;
        }
        const bool visto =
            std::any_of(remitentes.cbegin(), remitentes.cend(), [&m](const FichaMovimiento &r) {
                return r.IdTercero == m.IdTercero && r.SyA == m.SyA;
            });
        if (!visto) {
            remitentes << m;
        }
    }
    return remitentes;
}

// Takes a sender as Remitentes gives it and reads the document as a receipt of the working day.
// When the sender's branch is not in the party's list, sucursal stays as it was initialised.
DocumentoRemision::Vista DocumentoRemision::CargarRecibo(const QString &numero,
                                                         const FichaMovimiento &remitente)
{
    Vista v;
    v.tercero = DAO_Terceros().getIdTerceroPorDocumento(remitente.IdTercero);
    if (!remitente.SyA.isEmpty()) {
        for (const FichaSucursal &s : v.tercero.Sucursales) {
            if (!s.IdSyA.isEmpty() && s.IdSyA == remitente.SyA) {
                v.tercero.CodSucursal = s.IdSyA;
                v.sucursal = s;
                break;
            }
        }
    }
    v.hoy = true;
    v.fechaSql = Utilidades::FechaSql(cfg().FechaTrabajo);
    v.lineas = DAO_MovInv().getDocumentoRs(numero, true, v.tercero, true);
    return v;
}

// The checks run in order and the first that fails sets resultado and ends the call. When Crear or
// Confirmar fails, g goes back with the resultado it was initialised with.
DocumentoRemision::Grabacion DocumentoRemision::Grabar(const Solicitud &s)
{
    const QString titulo = cfg().cfgNombreEstablecimiento;
    Grabacion g;
    g.esRecibo = !s.remision;
    g.tercero = s.tercero;
    if (s.recibo && s.numeroCaja.isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Falta el Numero de la Remision "), titulo);
        g.resultado = Resultado::FaltaNumero;
        return g;
    }
    if (s.tercero.idTercero <= 0) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Debe seleccionar un tercero"), titulo);
        g.resultado = Resultado::FaltaTercero;
        return g;
    }
    if (!s.remision && !s.recibo) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Debe seleccionar un concepto"), titulo);
        g.resultado = Resultado::FaltaConcepto;
        return g;
    }
    // An empty number on a receipt has already been stopped above; this catches one made of blanks
    // alone, such as "  ", which would be empty once trimmed.
    if (!s.remision && s.numeroCaja.trimmed().isEmpty()) {
        ModuleMsg::MensajeInformacion(
            QStringLiteral("El dato en el numero de remision es inconsistente"), titulo);
        g.resultado = Resultado::NumeroInconsistente;
        return g;
    }
    const QString numeroTercero = s.numeroCaja.trimmed();
    if (s.creacion) {
        const qint32 numero = Crear(s.remision, numeroTercero, s.tercero, s.lineas);
        if (numero < 0) {
            return g;
        }
        g.resultado = Resultado::Guardado;
        g.numero = s.remision ? QString::number(numero) : numeroTercero;
        if (ModuleMsg::Pregunta(QStringLiteral("Registro correccto. Desea imprimir la remision"),
                                titulo)) {
            // The document is already committed, so the outcome of printing does not change
            // Guardado.
            Imprimir(g.numero, g.tercero, g.esRecibo, true);
        }
        return g;
    }

    // Confirming works on movements already stored, so rows without a movement id, such as those
    // typed on the screen, are dropped.
    QList<Linea> anunciadas;
    for (const Linea &l : s.lineas) {
        if (l.idMovimiento > 0) {
            anunciadas << l;
        }
    }
    if (anunciadas.isEmpty()) {
        ModuleMsg::MensajeError(QStringLiteral("Debe escribir un insumo para la remision"), titulo);
        return g;
    }
    // This goes by the state the request carries and spares the question below; Confirmar checks
    // the database again, which is why its 0 is handled further down.
    if (std::all_of(anunciadas.cbegin(), anunciadas.cend(),
                    [](const Linea &l) { return l.confirmada; })) {
        ModuleMsg::MensajeInformacion(QStringLiteral("La remision ya esta confirmada"), titulo);
        g.resultado = Resultado::SinPendientes;
        return g;
    }
    if (!ModuleMsg::Pregunta(QStringLiteral("Una ves confirmada la remision no puede ser "
                                            "corregida, Esta seguro q desea confirmarla?"),
                             titulo)) {
        g.resultado = Resultado::Cancelado;
        return g;
    }
    const qint32 numero = Confirmar(numeroTercero, s.tercero, anunciadas);
    if (numero < 0) {
        return g;
    }
    if (numero == 0) {
        ModuleMsg::MensajeInformacion(QStringLiteral("La remision ya esta confirmada"), titulo);
        g.resultado = Resultado::SinPendientes;
        return g;
    }
    g.resultado = Resultado::Confirmado;
    g.esRecibo = true;
    // The caller gets the sender's number, under which the receipt is looked up, not the one
    // Confirmar took.
    g.numero = numeroTercero;
    return g;
}
