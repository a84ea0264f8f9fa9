#include "DocumentoRemision.h"

#include "ImpresionCompras.h"

#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "stock/DAO_MovInv.h"
#include "stock/RemisionExcel.h"

#include "data/Configuracion.h"
#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

namespace {

const QString kRemision = QStringLiteral("Remision");
const QString kRecibo = QStringLiteral("Recibo");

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
    v.hoy = leida && leida->date() == cfg().FechaTrabajo;
    v.lineas = DAO_MovInv().getDocumentoRs(numero, !esRemision, v.tercero, v.hoy);
    return v;
}

bool DocumentoRemision::Imprimir(const QString &numero, const FichaTercero &tercero, bool esRecibo,
                                 bool hoy)
{
    if (cfg().cfgImprimirRemisionEn == QLatin1String("Facturacion"))
        return ImpresionCompras::Remision(qint32(numero.toLongLong()), tercero, esRecibo, hoy);
    QString motivo;
    const QString ruta = modExcel::RemisionExcel(numero, tercero, esRecibo, true, hoy, &motivo);
    if (ruta.isEmpty() || !Utilidades::ImprimirArchivo(ruta, &motivo)) {
        ModuleMsg::MensajeError(motivo, cfg().cfgNombreEstablecimiento);
        return false;
    }
    return true;
}

qint32 DocumentoRemision::Crear(bool esRemision, const QString &numeroRecibo,
                                const FichaTercero &tercero, const QList<Linea> &lineas)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    DAO_MovInv movimientos;
    const qint32 numero =
        esRemision ? movimientos.TomarNumeroRemision() : movimientos.TomarNumeroRecibo();
    if (numero < 0)
        return -1;
    const QString documento = esRemision ? QString::number(numero) : numeroRecibo;
    const QString destino = tercero.idCliente + tercero.CodSucursal;
    double valor = 0;
    for (const Linea &l : lineas) {
        if (!esNumero(l.codigo) || !esNumero(l.cantidad))
            continue;
        const FichaMovimiento m =
            movimiento(l, tercero, esRemision ? kRemision : kRecibo, numero, documento);
        if (!movimientos.registrarDocumento(m, destino, 0)) {
            t.rollback();
            return -1;
        }
        valor += m.Costo;
    }
    if (!DAO_CxPg().RegistrarCredito(tercero.idTercero, UsuarioActual().Nombre(), valor, kRemision,
                                     QStringLiteral("ND"), documento, 0, QString())) {
        t.rollback();
        return -1;
    }
    return t.commit() ? numero : -1;
}

qint32 DocumentoRemision::Confirmar(const QString &numeroRecibo, const FichaTercero &tercero,
                                    const QList<Linea> &lineas)
{
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    DAO_MovInv movimientos;
    const qint32 numero = movimientos.TomarNumeroRecibo();
    if (numero < 0)
        return -1;
    const QString destino = tercero.idCliente + tercero.CodSucursal;
    for (const Linea &l : lineas) {
        if (l.estado != QLatin1String("No Confirmado"))
            continue;
        // What was not accepted goes back to the counterparty.
        if (!movimientos.registrarDocumento(movimiento(l, tercero, kRemision, numero, numeroRecibo),
                                            destino, 0)) {
            t.rollback();
            return -1;
        }
    }
    for (const Linea &l : lineas) {
        if (!movimientos.ConfirmarRegistro(l.idMovimiento, numero)) {
            t.rollback();
            return -1;
        }
    }
    return t.commit() ? numero : -1;
}
