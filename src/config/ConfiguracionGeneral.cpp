/*
 * Carries the general configuration between the settings table and one DatosConfiguracionGeneral.
 * cargar fills it, validar checks it without writing, and aplicar stores it in a single
 * transaction and then refreshes what the station holds in memory. aplicar does not call validar,
 * so the caller has to do that first. Some fields exist only to compare the state at load with the
 * state at save: the regime, the text of the resolution date and the account names as shown. They
 * must travel unchanged from cargar to aplicar, or the save takes untouched values for edited
 * ones.
 */
#include "ConfiguracionGeneral.h"

#include "closing/ConfiguracionCierre.h"

#include "catalogue/DAO_Productos.h"
#include "parties/DAO_Terceros.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "domain/FichaTercero.h"
#include "data/RegimenTributario.h"
#include "data/TablaXX0100.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "data/Utilidades.h"

#include <QRegularExpression>

namespace {

const QString kAplica = QStringLiteral("Aplica");

// An empty text does not match, so the callers that accept one test for it first.
bool soloDigitos(const QString &texto)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(texto).hasMatch();
}

// A whole number written with digits alone, compared by its value however long it is.
int compararEnteros(QString a, QString b)
{
    // Leading zeros go but one digit always stays: "007" becomes "7" and "000" becomes "0".
    while (a.size() > 1 && a.startsWith(QLatin1Char('0'))) {
        a.remove(0, 1);
    }
    while (b.size() > 1 && b.startsWith(QLatin1Char('0'))) {
        b.remove(0, 1);
    }
    // Without leading zeros the longer number is the greater, as 100 against 99; at equal length
    // the text order of the digits is their numeric order. Nothing is converted, so no length can
    // overflow.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

// Where the establishment is registered as a counterparty: by its identification, updating the
// one it finds (other roles kept) or adding it. Without an identification no counterparty can be
// told as the establishment's own, so none is touched.
void registrarEstablecimiento(const DatosConfiguracionGeneral &d)
{
    // Both the search and the stored document use the trimmed number, so stray spaces around it do
    // not lead to a second counterparty.
    const QString documento = d.numeroIdentificacion.trimmed();
    if (documento.isEmpty()) {
        return;
    }
    DAO_Terceros terceros;
    // The record found is the starting point and only the fields below are replaced, so whatever
    // else it holds goes back as it was read. An id of 0 means that none was found.
    FichaTercero f = terceros.getIdTerceroPorDocumento(documento);
    const bool existe = f.idTercero != 0;
    f.Nombre = d.nombreEstablecimiento;
    f.IdDocumento = documento;
    f.Direccion = d.direccion;
    f.Telefono1 = d.telefono1;
    f.Telefono2 = d.telefono2;
    f.representante = d.nombreRepresentante + QLatin1Char(' ') + d.apellido1Representante +
                      QLatin1Char(' ') + d.apellido2Representante;
    f.TipoDocumento = d.tipoIdentificacion;
    f.regimen = d.regimen;
    f.SyA = true;
    f.OTRO = true;
    f.idCliente = cfg().cfgClaveInstalacion;
    if (existe) {
        terceros.actualizarTercero(f);
        terceros.setRolesTercero(f);
    } else {
        terceros.registrarTercero(f);
    }
}

// One whole-number field for the loop in validar: its tab, the control to name in the error, the
// label for the message and the text entered.
struct Regla {
    int pestana;
    const char *control;
    const char *etiqueta;
    QString valor;
};

} // namespace

std::optional<QDate> ConfiguracionGeneral::leerFecha(const QString &texto)
{
    // The day comes before the month, so 5/3/24 is 5 March 2024. The patterns check only the
    // shape: 31/02/2024 matches, but gives an invalid date and ends as no value below.
    static const QRegularExpression dma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QString t = texto.trimmed();
    QDate fecha;
    if (const auto m = dma.match(t); m.hasMatch()) {
        int anio = m.captured(3).toInt();
        // Two digits always fall in this century: 24 is 2024 and 99 is 2099.
        if (m.captured(3).size() == 2) {
            anio += 2000;
        }
        fecha = QDate(anio, m.captured(2).toInt(), m.captured(1).toInt());
    } else if (const auto m = iso.match(t); m.hasMatch()) {
        fecha = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    if (!fecha.isValid()) {
        return std::nullopt;
    }
    return fecha;
}

// Reads the plain settings key by key and leaves the shared groups to their own classes. Texts are
// kept as stored, without trimming; validar and aplicar trim the numeric ones.
DatosConfiguracionGeneral ConfiguracionGeneral::cargar()
{
    DAO_XX0100 ajustes;
    const auto texto = [&](const char *clave) {
        return ajustes.ObtenerVariable(QString::fromUtf8(clave));
    };
    // Any text other than "1" reads as off.
    const auto uno = [&](const char *clave) { return texto(clave) == QStringLiteral("1"); };

    DatosConfiguracionGeneral d;
    d.nombreEstablecimiento = texto("Nombre Establecimiento");
    d.actividadEconomica = texto("Actividad Economica");
    d.tipoIdentificacion = texto("Tipo Identificacion");
    d.numeroIdentificacion = texto("Numero Identificacion");
    d.direccion = texto("Direccion");
    d.telefono1 = texto("Telefono 1");
    d.telefono2 = texto("Telefono 2");
    d.nombreRepresentante = texto("Nombre Representante Legal");
    d.apellido1Representante = texto("Apellido 1 Representante Legal");
    d.apellido2Representante = texto("Apellido 2 Representante Legal");
    d.cedulaRepresentante = texto("Cedula Representante Legal");
    d.ciudadCedula = texto("Cedula Exp Representante Legal");

    d.resolucionDian = texto("Resolucion Dian Facturacion");
    d.fechaResolucionGuardada = texto("Resolucion Dian Fecha");
    d.fechaResolucion = leerFecha(d.fechaResolucionGuardada).value_or(fechaPorDefecto());
    d.facturaInicial = texto("Factura Inicial");
    d.facturaFinal = texto("Factura Final");
    d.facturaPrefijo = texto("Factura Prefijo");
    d.regimen = RegimenTributario::comoEnLista(texto("Regimen"));
    // A second copy that the screen must not edit: aplicar compares it with regimen to decide
    // whether the products have to change.
    d.regimenCargado = d.regimen;
    d.codigoActividad = texto("Codigo Actividad Economica");
    d.servicio = texto("Servicio");
    d.propinaTotal = uno("Cobro Propina Total");
    d.opcionPropina5y10 = uno("Opcion Propina 5% y 10%");
    d.propinaMostrador = uno("Propina Mostrador");
    d.propinaAntesImprimir = uno("Propina Antes Imprimir");
    d.propina = texto("Propina") == kAplica;
    d.abrirCajon = uno("Abrir Cajon Por Pago Efectivo");
    d.claveAdicional = uno("Clave Adicional");
    d.asignarClienteTodas = uno("Asignar Cliente Todas Cuentas");
    // Tested against "0", unlike the other switches, so an empty text reads as on.
    d.registroComandasAbierto = texto("Registro de comandas abierto") != QStringLiteral("0");

    d.comandas = OpcionesComanda::cargar();
    d.estructura = EstructuraFactura::cargar();
    d.nombreCerradaMostrado = d.estructura.nombreCuentaCerrada;
    d.nombreNoCerradaMostrado = d.estructura.nombreCuentaNoCerrada;
    // The names in estructura may already be defaults, so the stored texts are read again to learn
    // whether they were really empty.
    d.nombreCerradaVacio = texto("Nombre factura cerrada").isEmpty();
    d.nombreNoCerradaVacio = texto("Nombre factura no cerrada").isEmpty();
    d.cierre = ConfiguracionCierre().cargar();
    d.impresoras = ConfiguracionImpresoras::cargar();
    // The profiles of the printers belong to the printer screen alone.
    d.impresoras.perfiles.clear();
    d.valePromocion = uno("Vale Promocion");

    // The tabs below read the table once.
    const TablaXX0100 tabla(ajustes.getAllRs());
    d.adicionales = OpcionesAdicionales::cargar(tabla);
    d.descuentos = ConfiguracionDescuentos().cargar();
    for (const QString &c : DAO_Productos().getCategorias(QString())) {
        if (!c.isEmpty()) {
            d.categorias << c;
        }
    }
    d.inventario = OpcionesInventario::cargar(tabla);
    d.impuestos = RegistroImpuestos::cargar(tabla);
    d.cortesias = ConceptosCortesias::cargar(tabla);
    d.mediosPago = MediosPagoConfiguracion::cargar(tabla);
    d.titulares = MediosPagoConfiguracion::titulares();
    return d;
}

// Stops at the first failure and returns its tab, control and message, so the order of the checks
// decides which error the operator sees. It changes nothing.
std::optional<ErrorConfiguracion> ConfiguracionGeneral::validar(const DatosConfiguracionGeneral &d)
{
    const auto error = [](int pestana, const char *control, const QString &mensaje) {
        return ErrorConfiguracion{pestana, QString::fromUtf8(control), mensaje};
    };
    const auto digitosOVacio = [](const QString &t) { return t.isEmpty() || soloDigitos(t); };

    // Checked trimmed because aplicar stores it trimmed; a text of spaces alone counts as empty.
    if (!digitosOVacio(d.cedulaRepresentante.trimmed())) {
        return error(0, "TextCedula",
                     QStringLiteral("La \"Cedula Representante Legal\" solo puede tener dígitos, "
                                    "o quedar vacía."));
    }

    const QString inicial = d.facturaInicial.trimmed();
    const QString final_ = d.facturaFinal.trimmed();
    if (!digitosOVacio(inicial)) {
        return error(1, "TextFacturaInicial",
                     QStringLiteral("La \"Factura Inicial\" debe ser un número entero, o quedar "
                                    "vacía."));
    }
    if (!digitosOVacio(final_)) {
        return error(1, "TextFacturaFinal",
                     QStringLiteral("La \"Factura Final\" debe ser un número entero, o quedar "
                                    "vacía."));
    }
    // The range is compared only when both ends are given, and equal ends pass, which allows a
    // range of one invoice. The digits are compared as text, so very long numbers are ordered
    // correctly too.
    if (!inicial.isEmpty() && !final_.isEmpty() && compararEnteros(final_, inicial) < 0) {
        return error(1, "TextFacturaFinal",
                     QStringLiteral("La \"Factura Final\" no puede ser menor que la \"Factura "
                                    "Inicial\"."));
    }
    if (!digitosOVacio(d.codigoActividad.trimmed())) {
        return error(1, "TextCodigoActividad",
                     QStringLiteral("El \"Codigo de Actividad Economica\" solo puede tener "
                                    "dígitos, o quedar vacío."));
    }

    const QList<Regla> enteros = {
        {1, "TxtServicio", "Porcentaje Servicio", d.servicio},
        {2, "txtLimiteColumnasCategoria", "Limite columnas categoria",
         d.comandas.limiteColumnasCategoria},
        {2, "txtLimiteFilasCategoria", "Limite filas categoria", d.comandas.limiteFilasCategoria},
        {2, "txtLimiteColumnasProductos", "Limite columnas productos",
         d.comandas.limiteColumnasProductos},
        {2, "txtLimiteFilasProductos", "Limite filas productos", d.comandas.limiteFilasProductos},
    };
    for (const Regla &r : enteros) {
        // The service on tab 1 is a percentage and may reach 100; the rows and columns of tab 2
        // stop at 99.
        const int maximo = r.pestana == 1 ? 100 : 99;
        const QString t = r.valor.trimmed();
        // The length is tested before toInt, so the conversion cannot overflow. It also counts
        // leading zeros: "099" passes as 99, but "0099" is refused. A text of "100" passes for the
        // service and fails for a column limit.
        if (t.isEmpty() || (soloDigitos(t) && t.size() <= 3 && t.toInt() <= maximo)) {
            continue;
        }
        return error(r.pestana, r.control,
                     QStringLiteral("El \"%1\" debe ser un número entero entre 0 y %2 (vacío "
                                    "es 0).")
                         .arg(QString::fromUtf8(r.etiqueta))
                         .arg(maximo));
    }

    if (auto e = OpcionesAdicionales::revisarDigitos(d.adicionales)) {
        return e;
    }
    // The discount check reports through a reason and a control name instead of an
    // ErrorConfiguracion, so its result is wrapped here; an empty reason means accepted.
    QString control;
    if (const QString motivo = ConfiguracionDescuentos::revisar(d.descuentos, &control);
        !motivo.isEmpty()) {
        return ErrorConfiguracion{kPestanaDescuentos, control, motivo};
    }
    if (auto e = OpcionesInventario::revisar(d.inventario)) {
        return e;
    }
    if (auto e = RegistroImpuestos::revisar(d.impuestos)) {
        return e;
    }
    if (auto e = MediosPagoConfiguracion::revisar(d.mediosPago)) {
        return e;
    }
    // The additional options span several tabs, so their delivery part is checked here, after the
    // means of payment, and their digits before the discounts.
    if (auto e = OpcionesAdicionales::revisarDomicilio(d.adicionales)) {
        return e;
    }
    return std::nullopt;
}

// Writes everything between the opening of the transaction and its commit, and touches the values
// in memory only after that commit. Each output pointer may be null. *avisos is filled only on
// success; a false result with *campo left untouched means that the commit failed, not that a
// value was refused.
bool ConfiguracionGeneral::aplicar(const DatosConfiguracionGeneral &d, QString *error,
                                   std::optional<ErrorConfiguracion> *campo, QStringList *avisos)
{
    DAO_XX0100 ajustes;
    const auto poner = [&](const char *clave, const QString &valor) {
        ajustes.setVariable(QString::fromUtf8(clave), valor);
    };
    // Turns an empty or blank field into "0", the value validar promises for it.
    const auto entero = [](const QString &t) {
        const QString limpio = t.trimmed();
        return limpio.isEmpty() ? QStringLiteral("0") : limpio;
    };

    clsConnAdmin &db = ConexionBD();
    Transaccion t(db);
    poner("Nombre Establecimiento", d.nombreEstablecimiento);
    poner("Actividad Economica", d.actividadEconomica);
    poner("Tipo Identificacion", d.tipoIdentificacion);
    poner("Numero Identificacion", d.numeroIdentificacion);
    poner("Direccion", d.direccion);
    poner("Telefono 1", d.telefono1);
    poner("Telefono 2", d.telefono2);
    poner("Nombre Representante Legal", d.nombreRepresentante);
    poner("Apellido 1 Representante Legal", d.apellido1Representante);
    poner("Apellido 2 Representante Legal", d.apellido2Representante);
    poner("Cedula Representante Legal", d.cedulaRepresentante.trimmed());
    poner("Cedula Exp Representante Legal", d.ciudadCedula);

    poner("Resolucion Dian Facturacion", d.resolucionDian);
    // A stored text that is no date stays as it was unless the operator chose a date.
    const bool guardadaEsFecha = d.fechaResolucionGuardada.trimmed().isEmpty() ||
                                 leerFecha(d.fechaResolucionGuardada).has_value();
    // A stored 2024-03-05 is rewritten as 05/03/2024, and an empty text takes the date shown. A
    // text such as "marzo" goes back untouched unless the operator changed the date, because the
    // date shown for it is only the default.
    poner("Resolucion Dian Fecha", guardadaEsFecha || d.fechaResolucionCambiada
                                       ? d.fechaResolucion.toString(QStringLiteral("dd/MM/yyyy"))
                                       : d.fechaResolucionGuardada);
    poner("Factura Inicial", d.facturaInicial.trimmed());
    poner("Factura Final", d.facturaFinal.trimmed());
    poner("Factura Prefijo", d.facturaPrefijo);
    poner("Regimen", d.regimen);
    // Only a real change gets here, so saving with the same regime leaves the products' tax flags
    // alone.
    if (d.regimen != d.regimenCargado) {
        ajustes.CambiarRegimen(d.regimen);
    }
    poner("Codigo Actividad Economica", d.codigoActividad.trimmed());
    poner("Servicio", entero(d.servicio));

    OpcionesComanda::escribir(d.comandas);
    ConfiguracionImpresoras::escribir(d.impresoras);
    poner("Vale Promocion", Utilidades::UnoCero(d.valePromocion));

    poner("Propina", d.propina ? kAplica : QStringLiteral("No Aplica"));
    poner("Opcion Propina 5% y 10%", Utilidades::UnoCero(d.opcionPropina5y10));
    poner("Cobro Propina Total", Utilidades::UnoCero(d.propinaTotal));
    poner("Propina Antes Imprimir", Utilidades::UnoCero(d.propinaAntesImprimir));
    poner("Propina Mostrador", Utilidades::UnoCero(d.propinaMostrador));
    poner("Abrir Cajon Por Pago Efectivo", Utilidades::UnoCero(d.abrirCajon));
    poner("Clave Adicional", Utilidades::UnoCero(d.claveAdicional));
    poner("Asignar Cliente Todas Cuentas", Utilidades::UnoCero(d.asignarClienteTodas));
    poner("Registro de comandas abierto", Utilidades::UnoCero(d.registroComandasAbierto));

    OpcionesInventario::escribirListas(d.inventario);
    RegistroImpuestos::escribirSlots(d.impuestos);

    // After the establishment's rows, so that the rows this pass created get their flags too.
    DatosEstructuraFactura estructura = d.estructura;
    // The stored name was empty and the operator left the default as shown, so it is emptied
    // again; otherwise this save would fix that default as a chosen name. A different text fails
    // the comparison and is stored as typed.
    if (d.nombreCerradaVacio && estructura.nombreCuentaCerrada == d.nombreCerradaMostrado) {
        estructura.nombreCuentaCerrada.clear();
    }
    if (d.nombreNoCerradaVacio && estructura.nombreCuentaNoCerrada == d.nombreNoCerradaMostrado) {
        estructura.nombreCuentaNoCerrada.clear();
    }
    EstructuraFactura::escribir(estructura);
    ConfiguracionCierre().escribir(d.cierre);
    ConfiguracionDescuentos().escribir(d.descuentos);
    // The counters can still be refused at this point, after many keys have been written. The
    // rollback takes all of those back, and the refusal gives the caller both the message and the
    // control.
    if (auto rechazo = OpcionesInventario::escribirContadores(d.inventario)) {
        t.rollback();
        if (error) {
            *error = rechazo->mensaje;
        }
        if (campo) {
            *campo = rechazo;
        }
        return false;
    }
    // The products that could not be written do not stop the save; their names wait here and reach
    // the caller only once the commit has succeeded.
    const QStringList perdidos = RegistroImpuestos::escribirProductos(d.productosImpuesto);
    MediosPagoConfiguracion::escribir(d.mediosPago);
    ConceptosCortesias::escribir(d.cortesias);
    OpcionesAdicionales::escribir(d.adicionales);

    // Runs before the commit, so the counterparty and the settings it copies are stored together
    // or not at all.
    registrarEstablecimiento(d);

    // A notice that could not be queued is a failed statement of this transaction: the commit
    // below refuses the whole save and says why.
    ajustes.anunciarTabla();

    QString numero;
    QString descripcion;
    if (!t.commitSinAviso(&numero, &descripcion)) {
        if (error) {
            *error = QStringLiteral("La configuración no se guardó: %1\nNo se cambió nada; sus "
                                    "cambios siguen en la ventana.")
                         .arg(descripcion);
        }
        return false;
    }
    // Reloaded only now that the commit has succeeded: done earlier, the station could go on
    // working with values that a failed commit had taken back.
    ajustes.VariablesEntornoCompleto();
    // The station sells from the products it keeps in memory, each with the tax of its regime
    // and rate: a regime or a rate just stored applies to the next sale, not after a restart.
    DAO_Productos().CargarListaProductosVenta();
    if (avisos) {
        *avisos = perdidos;
    }
    return true;
}
