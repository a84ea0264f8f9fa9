#include "CierreDiario.h"

#include "BufferServidor.h"
#include "CierresPendientes.h"
#include "ComisionesCierre.h"
#include "ContabilidadCierre.h"
#include "DAO_Rvent.h"
#include "Dao_Caja.h"
#include "HistorialCierre.h"
#include "SentenciasCierre.h"

#include "catalogue/DAO_Productos.h"
#include "login/DAO_Accesos.h"
#include "login/DAO_Mensaje.h"
#include "login/ModuleEjecutables.h"
#include "orderoptions/DAO_Acompanamientos.h"
#include "orders/DAO_ComanCyG.h"
#include "orders/DAO_Comandas.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"
#include "stock/ValorExistencias.h"

#include "data/Configuracion.h"
#include "domain/DiarioComandas.h"
#include "data/Estacion.h"
#include "data/FechaControl.h"
#include "domain/FichaInsumo.h"
#include "data/PuntosPausa.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcCierre, "zafiro.closing.cierre")

bool estacionMaestra()
{
    return Estacion::RolEstacion.trimmed() == QLatin1String("MAESTRO");
}

// The unit cost of each product with a fixed recipe, from its supplies' current costs.
QList<DAO_Inventar::CostoReceta> costosReceta()
{
    QList<DAO_Inventar::CostoReceta> costos;
    DAO_Productos productos;
    for (const QString &codigo : DAO_Inventar().getProductosRecetaFija()) {
        const QList<FichaInsumo> insumos = productos.getInsumosProducto(codigo, false, 0, {});
        if (insumos.isEmpty() || insumos.first().Nombre.isEmpty()) {
            continue;
        }
        double valor = 0;
        for (const FichaInsumo &i : insumos) {
            valor += i.Costo;
        }
        costos.append({codigo, valor});
    }
    return costos;
}

// A step of the transaction: its caption (when it has one) and its work.
struct Paso {
    QString caption;
    std::function<bool()> hacer;
};

} // namespace

CierreDiario::Resultado CierreDiario::ejecutar(bool parcial, Entorno &entorno)
{
    Resultado r;
    const QDate dia = SentenciasCierre::diaTrabajo();
    if (!dia.isValid()) {
        r.numeroError = QStringLiteral("0");
        r.textoError = QStringLiteral("La fecha de trabajo \"%1\" no es una fecha")
                           .arg(cfg().FechaTrabajoTexto);
        return r;
    }

    // The synchroniser reads and marks the outbox: it must not run while the close writes it.
    const bool maestra = estacionMaestra();
    if (maestra) {
        ModuleEjecutables::DetenerSincronizador();
    }

    // What an earlier close left to do goes first, so that its rows reach the outbox before
    // this close's, and no step of it is ever skipped.
    r.pasosFallidos << CierresPendientes().completarTodos(
        [&entorno](const QString &paso) { entorno.MostrarProgreso(paso); });

    const Configuracion &c = cfg();
    entorno.MostrarProgreso(QStringLiteral("Imprimiendo informes"));
    QStringList sinImprimir;
    const auto informe = [&sinImprimir](bool activo, const QString &nombre,
                                        const std::function<QString()> &imprimir) {
        if (!activo) {
            return;
        }
        const QString motivo = imprimir();
        if (!motivo.isEmpty()) {
            sinImprimir << nombre + QStringLiteral(": ") + motivo;
        }
    };
    informe(c.cfgImprimirCuadreCaja, QStringLiteral("Cuadre de caja"),
            [&] { return entorno.CuadreCaja(); });
    informe(c.cfgImprimirRelacionFacturas, QStringLiteral("Relación de facturas"),
            [&] { return entorno.RelacionFacturas(c.cfgAgrupacionReporteFacturasMesa); });
    informe(c.cfgImprimirVentasLinea, QStringLiteral("Ventas por línea"),
            [&] { return entorno.VentaDiaria(); });
    informe(c.cfgImprimirVentaAcompanamientos, QStringLiteral("Salidas por ventas"),
            [&] { return entorno.VentaDiariaConAcompanamientos(); });
    r.pasosFallidos << sinImprimir;
    DAO_Mensaje().LimpiarListaServidor();

    clsConnAdmin &db = ConexionBD();
    QString paso;
    qint64 pendiente = -1;
    {
        Transaccion t(db);
        // Read once the transaction holds the write lock: another station's close that committed
        // while this one waited has moved the history, and may have closed this very day.
        const qint64 desde = HistorialCierre::ultimaFilaHistorial();
        const FechaControl control = FechaControl::leer();
        const QDate enLaBase = control.fecha();
        if (desde < 0 || !control.leida()) {
            t.rollback();
            r.numeroError = QStringLiteral("-1");
            r.textoError = db.lastError();
        } else if (!enLaBase.isValid()) {
            t.rollback();
            r.numeroError = QStringLiteral("0");
            r.textoError = control.motivo();
        } else if (enLaBase != dia) {
            t.rollback();
            r.numeroError = QStringLiteral("0");
            r.textoError = QStringLiteral("El día %1 ya fue cerrado desde otra estación (la fecha "
                                          "de trabajo es ahora %2): salga del programa y vuelva "
                                          "a entrar.")
                               .arg(dia.toString(Qt::ISODate), control.texto().trimmed());
        } else if (enTransaccion(parcial, entorno, desde, &paso, &pendiente)) {
            r.cerrado = t.commitSinAviso(&r.numeroError, &r.textoError);
        } else if (db.transactionFailed()) {
            // A statement failed: the commit rolls everything back and gives its reason.
            (void)t.commitSinAviso(&r.numeroError, &r.textoError);
        } else {
            // A step refused its work without a failed statement (a code that is no number, a
            // missing control row): nothing is kept either.
            t.rollback();
            r.numeroError = QStringLiteral("0");
            r.textoError = QStringLiteral("No se pudo completar el paso \"%1\"").arg(paso);
        }
    }
    if (r.cerrado) {
        PuntosPausa::llegar(QStringLiteral("cierre-confirmado"));
        despuesDelCierre(entorno, pendiente, r);
    } else {
        qCWarning(lcCierre) << "close rolled back:" << r.numeroError << r.textoError;
    }

    if (maestra) {
        ModuleEjecutables::IniciarSincronizador();
    }
    return r;
}

bool CierreDiario::enTransaccion(bool parcial, Entorno &entorno, qint64 desde, QString *paso,
                                 qint64 *pendiente)
{
    DAO_Accesos accesos;
    const bool conInventario = accesos.getModulo(QStringLiteral("Inventario"));
    // Every close posts the period it empties; what the journal takes by date goes with the
    // final close.
    const bool contabilidad = accesos.getModulo(QStringLiteral("Contabilidad"));
    const bool contabilidadFinal = contabilidad && !parcial;
    const bool inventario = !parcial && conInventario;
    const auto progreso = [&entorno](const QString &texto) { entorno.MostrarProgreso(texto); };

    // Figures of the period, read inside the transaction so that they match the rows it closes.
    DAO_Comandas comandas;
    HistorialCierre historial;
    HistorialCierre::Efectivo efectivo;
    QList<RegistroResumen> clasificacion;
    ContabilidadCierre contabilidadCierre;
    DAO_Inventar inventar;

    const QList<Paso> pasos = {
        // The commissions go with the close: a close that fails pays nothing, a retry once.
        {{},
         [&] {
             return !ComisionesCierre::seLiquidan() ||
                    ComisionesCierre().LiquidarComisiones(parcial);
         }},
        {{},
         [&] {
             Dao_Caja caja;
             efectivo.nuevoSaldo = comandas.saldoActual();
             efectivo.saldoInicial = comandas.saldoInicial();
             efectivo.ingresos = caja.getIngresosEfectivo();
             efectivo.egresos = caja.getEgresosEfectivo();
             efectivo.pagos = caja.getPagos();
             clasificacion = comandas.getClasificacionVentas();
             return true;
         }},
        {QStringLiteral("Trasladando datos al historial comandas"),
         [&] { return historial.copiarComandas(desde); }},
        {{},
         [] {
             PuntosPausa::llegar(QStringLiteral("cierre-historial"));
             return true;
         }},
        {QStringLiteral("Trasladando datos al historial compras y gastos"),
         [&] { return historial.copiarEgresos(); }},
        {{}, [] { return DAO_Acompanamientos().ConsolidarCierre(); }},
        {{}, [&] { return historial.resumir(efectivo, clasificacion, progreso); }},
        {{},
         [] {
             PuntosPausa::llegar(QStringLiteral("cierre-resumen"));
             return true;
         }},
        {{},
         [&] {
             return !contabilidad ||
                    (contabilidadCierre.registrarPeriodo(progreso) &&
                     (!contabilidadFinal || contabilidadCierre.registrarCartera(progreso)));
         }},
        {inventario ? QStringLiteral("Calculando saldos de producción") : QString(),
         [&] { return !inventario || Dao_Caja().FinProduccion(); }},
        {inventario ? QStringLiteral("Calculando saldos de inventario") : QString(),
         [&] { return !inventario || Dao_Caja().Actuainventarios(); }},
        // The costs are filled before the day's movements go into history, and the cost of
        // sales is posted on them.
        {inventario ? QStringLiteral("Calculando Costos") : QString(),
         [&] {
             return !inventario ||
                    (inventar.ActualizaCostos({}) && inventar.ActualizaCostos(costosReceta()));
         }},
        {inventario ? QStringLiteral("Calculando Costos insumos") : QString(),
         [&] { return !inventario || DAO_MovInv().ActualizaCostos(); }},
        {inventario ? QStringLiteral("Calculando Costos movimientos de inventario") : QString(),
         [&] { return !inventario || DAO_Rvent().ActualizarCostoVentas(); }},
        {QStringLiteral("Calculando Costos ventas"),
         [&] { return !contabilidadFinal || contabilidadCierre.registrarCostoVentas(progreso); }},
        {{}, [&] { return comandas.InicializarTabla() && DAO_ComanCyG().InicializarTabla(); }},
        {{}, [] { return DAO_MovInv().trasladarDiaAlHistorial(); }},
        // With every movement of the date in the ledger and every cost set, the stock's value is
        // stored for the next final close, and the inventory account is brought to its change.
        {inventario ? QStringLiteral("Valorando existencias") : QString(),
         [&] {
             if (!inventario) {
                 return true;
             }
             const auto valor = ValorExistencias::guardarAlCierre(cfg().FechaTrabajoTexto);
             return valor && (!contabilidadFinal || contabilidadCierre.registrarAjusteInventario(
                                                        valor->anterior, valor->actual, progreso));
         }},
        // The next period opens with the closing balance and the next invoice as its first; a
        // final close also opens the next date with the ticket counter at 1.
        {{},
         [&] {
             const QString control = QStringLiteral("NombreProducto = 'Registro de Control'");
             if (DiarioComandas::actualizar(QStringLiteral("Valor = ?, IdProducto = IdFactura"),
                                            {efectivo.nuevoSaldo}, control, {},
                                            DiarioComandas::Aviso::Local) != 1) {
                 return false;
             }
             if (parcial) {
                 return true;
             }
             const QString siguiente =
                 SentenciasCierre::diaTrabajo().addDays(1).toString(Qt::ISODate);
             return DiarioComandas::actualizar(QStringLiteral("Fecha = ?"), {siguiente}, control,
                                               {}, DiarioComandas::Aviso::Local) == 1 &&
                    comandas.ReiniciarConsecutivo();
         }},
        // What must follow the commit is recorded with it: a close that is committed always
        // leaves its steps behind it, to be done once even when the program dies right after.
        {{},
         [&] {
             const qint64 hasta = HistorialCierre::ultimaFilaHistorial();
             if (hasta < 0) {
                 return false;
             }
             CierresPendientes::Cierre cierre;
             cierre.fecha = SentenciasCierre::diaTrabajo();
             cierre.parcial = parcial;
             cierre.desde = desde;
             cierre.hasta = hasta;
             cierre.saldosInsumos = conInventario;
             *pendiente = CierresPendientes::registrar(cierre);
             return *pendiente > 0;
         }},
    };
    for (const Paso &p : pasos) {
        if (!p.caption.isEmpty()) {
            *paso = p.caption;
            entorno.MostrarProgreso(p.caption);
        }
        if (!p.hacer()) {
            return false;
        }
    }
    PuntosPausa::llegar(QStringLiteral("cierre-confirmar"));
    entorno.antesDeConfirmar();
    return true;
}

void CierreDiario::despuesDelCierre(Entorno &entorno, qint64 pendiente, Resultado &r)
{
    const auto falla = [&r](const QString &paso, const QString &motivo) {
        r.pasosFallidos << (motivo.isEmpty() ? paso : paso + QStringLiteral(": ") + motivo);
        qCWarning(lcCierre) << "after the close:" << paso << motivo;
    };
    // Each step is whole or not done; one that fails stays pending for the next start or the
    // next close, and is told once, with the others, at the end.
    CierresPendientes pendientes;
    const auto paso = [&](CierresPendientes::Paso p, bool mostrar = true) {
        const QString caption = CierresPendientes::caption(p);
        if (mostrar) {
            entorno.MostrarProgreso(caption);
        }
        QString motivo;
        if (!pendientes.completar(pendiente, p, &motivo)) {
            falla(caption, motivo);
        }
    };
    const Configuracion &c = cfg();
    const QString fecha = c.FechaTrabajoTexto;

    // Without a caption of its own: the operator sees it as part of the close.
    paso(CierresPendientes::Paso::SaldosInsumos, false);

    entorno.MostrarProgreso(QStringLiteral("Imprimiendo informes"));
    const auto informe = [&falla](bool activo, const QString &nombre, const QString &motivo) {
        if (activo && !motivo.isEmpty()) {
            falla(nombre, motivo);
        }
    };
    if (c.cfgImprimirConsolidadoCierre &&
        UsuarioActual().FuncionActiva(QStringLiteral("Consultar Saldo Caja"))) {
        informe(true, QStringLiteral("Informe diario de caja"), entorno.cierreDiario(fecha));
    }
    if (c.cfgImprimirAnulacionesCierre) {
        informe(true, QStringLiteral("Anulaciones"), entorno.Anulaciones(fecha));
    }
    entorno.MostrarProgreso(QStringLiteral("Limpiando datos de registro"));

    paso(CierresPendientes::Paso::CierreMes);
    paso(CierresPendientes::Paso::Utilidad);
    paso(CierresPendientes::Paso::Servidor);

    const QString finalizando = QStringLiteral("Finalizando cierre");
    entorno.MostrarProgreso(finalizando);
    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    QString numero;
    QString texto;
    if (!BufferServidor().limpiar() || !t.commitSinAviso(&numero, &texto)) {
        falla(finalizando, texto.isEmpty() ? db.lastError() : texto);
    }
}
