/*
 * Moves the invoice layout between the settings store and one DatosEstructuraFactura. cargar turns
 * stored texts into flags, and escribir turns the flags back into the same texts, so the two must
 * agree on every key and spelling. grabar wraps escribir in a transaction and reloads the settings
 * values after the commit; a caller that uses escribir directly has to do both itself. Most values
 * go through DAO_XX0100, but the two account titles are read from the loaded settings.
 */
#include "EstructuraFactura.h"

#include "data/Configuracion.h"
#include "data/DAO_XX0100.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "data/Utilidades.h"

namespace {

// Shared by loading and saving. The stored text must match letter for letter: with another
// spelling here, switches already stored as "Aplica" would load as off.
const QString kAplica = QStringLiteral("Aplica");
const QString kCarta = QStringLiteral("carta");
const QString kMediaCarta = QStringLiteral("media carta");

QString aplica(bool valor)
{
    return valor ? kAplica : QStringLiteral("No Aplica");
}

} // namespace

DatosEstructuraFactura EstructuraFactura::cargar()
{
    DAO_XX0100 ajustes;
    // Only the exact text "1" is on; "0", an empty value or any other text loads as off.
    const auto uno = [&](const char *clave) {
        return ajustes.ObtenerVariable(QString::fromUtf8(clave)) == QStringLiteral("1");
    };
    const auto siAplica = [&](const char *clave) {
        return ajustes.ObtenerVariable(QString::fromUtf8(clave)) == kAplica;
    };
    // Reads the visibility of a business row and not its value, so a row can hold a text and still
    // load as false.
    const auto visible = [&](const char *clave) {
        return ajustes.EsVisible(QString::fromUtf8(clave));
    };

    DatosEstructuraFactura d;
    d.nombreEstablecimiento = visible("Nombre Establecimiento");
    d.actividadEconomica = visible("Actividad Economica");
    d.codigoActividad = visible("Codigo Actividad Economica");
    d.numeroIdentificacion = visible("Numero Identificacion");
    d.resolucionDian = visible("Resolucion Dian Facturacion");
    d.fechaResolucion = visible("Resolucion Dian Fecha");
    d.nombreRepresentante = visible("Nombre Representante Legal");
    d.regimen = visible("Regimen");
    // One flag stands for two rows, and only "Factura Final" is read. If that row is visible and
    // "Factura Initial" is hidden, the flag loads as true and the next save makes both visible.
    d.facturaInicialFinal = visible("Factura Final");
    d.telefono = visible("Telefono 1");
    d.direccion = visible("Direccion");
    d.numeroMesa = uno("Numero Mesa Factura");
    d.hora = uno("Hora Factura");
    d.nombreMesero = uno("Nombre Mesero Factura");
    d.permanencia = uno("Permanencia Factura");
    d.personas = uno("Personas Factura");
    d.resaltarTotal = uno("ResaltarTotal Cuenta");
    d.agruparProductos = siAplica("Agrupar Productos Cuenta");
    d.clienteNombre = siAplica("Dato Factura Cliente Nombre");
    d.clienteDireccion = siAplica("Dato Factura Cliente Direccion");
    d.clienteTelefono = siAplica("Dato Factura Cliente Telefono");
    d.clienteCedula = siAplica("Dato Factura Cliente Cedula");
    d.empleadoNombre = siAplica("Dato Factura Empleado Nombre");
    d.empleadoDireccion = siAplica("Dato Factura Empleado Direccion");
    d.empleadoTelefono = siAplica("Dato Factura Empleado Telefono");
    d.empleadoCedula = siAplica("Dato Factura Empleado Cedula");
    // Any stored text other than "Compuesto" loads as the simple presentation.
    d.compuesto = ajustes.ObtenerVariable(QStringLiteral("Presentacion Productos Cuenta")) ==
                  QStringLiteral("Compuesto");
    const QString tamano = ajustes.ObtenerVariable(QStringLiteral("Tamaño de Factura"));
    // The match is exact, capitals included: "media carta" stays, while "Carta" becomes "rollo".
    d.tamano = tamano == kCarta || tamano == kMediaCarta ? tamano : QStringLiteral("rollo");
    // The titles come from the loaded settings values and not from the store. After escribir
    // without a reload, they still show the former titles although the other fields already read
    // the new ones.
    d.nombreCuentaNoCerrada = cfg().cfgNombreFacturaNoCerrada;
    d.nombreCuentaCerrada = cfg().cfgNombreFacturaCerrada;
    d.encabezadoFactura = ajustes.getLongVariable(QStringLiteral("Encabezado de Factura"));
    d.pieFactura = ajustes.getLongVariable(QStringLiteral("Pie de Factura"));
    d.encabezadoPreCuenta = ajustes.getLongVariable(QStringLiteral("Encabezado de PreFactura"));
    d.piePreCuenta = ajustes.getLongVariable(QStringLiteral("Pie de PreFactura"));
    d.leyendaPropinaNoCerrada = uno("Imprimie Leyenda Propina Cuenta No Cerrada");
    d.espacioClienteNoCerrada = uno("Imprimie Espacio Cliente Cuenta No Cerrada");
    d.leyendaPropina = uno("Imprimie Leyenda Propina Cuenta");
    d.espacioCliente = uno("Imprimie Espacio Cliente Cuenta");
    d.tituloVendedor = ajustes.ObtenerVariable(QStringLiteral("Titulo del vendedor"));
    if (d.tituloVendedor.isEmpty()) {
        d.tituloVendedor = QStringLiteral("Mesero");
    }
    return d;
}

bool EstructuraFactura::grabar(const DatosEstructuraFactura &d, QString *error)
{
    // Opened before the first write, so that all the settings are stored together or not at all.
    Transaccion t(ConexionBD());
    escribir(d);
    QString numero;
    QString descripcion;
    // escribir returns nothing, so the result of the commit is the only sign of success. The
    // number and description it fills in make up the text for the caller.
    if (!t.commitSinAviso(&numero, &descripcion)) {
        // error may be null; the failure is then told by the return value alone.
        if (error) {
            *error = QStringLiteral("Error %1 (%2) in procedure grabar of Formulario "
                                    "frmEstructuraFactura")
                         .arg(numero, descripcion);
        }
        return false;
    }
    // Runs only after the commit, so the values in memory never show a layout that was not stored.
    DAO_XX0100().VariablesEntorno2();
    return true;
}

// Opens no transaction and reports no failure: the caller's commit has to do that. Every field is
// written, changed or not, so the struct should start from cargar; a default-constructed one would
// switch off the flags and empty the texts.
void EstructuraFactura::escribir(const DatosEstructuraFactura &d)
{
    DAO_XX0100 ajustes;
    const auto poner = [&](const char *clave, const QString &valor) {
        ajustes.setVariable(QString::fromUtf8(clave), valor);
    };
    const auto visible = [&](const char *clave, bool valor) {
        ajustes.SetVisible(QString::fromUtf8(clave), valor);
    };

    visible("Nombre Establecimiento", d.nombreEstablecimiento);
    visible("Actividad Economica", d.actividadEconomica);
    visible("Codigo Actividad Economica", d.codigoActividad);
    visible("Numero Identificacion", d.numeroIdentificacion);
    visible("Resolucion Dian Facturacion", d.resolucionDian);
    visible("Resolucion Dian Fecha", d.fechaResolucion);
    visible("Nombre Representante Legal", d.nombreRepresentante);
    visible("Direccion", d.direccion);
    visible("Telefono 1", d.telefono);
    visible("Regimen", d.regimen);
    // The single flag goes to both rows, which keeps the first and last invoice numbers shown or
    // hidden together.
    visible("Factura Final", d.facturaInicialFinal);
    visible("Factura Inicial", d.facturaInicialFinal);

    // UnoCero has to give "1" for true, the one text that cargar takes as on.
    poner("ResaltarTotal Cuenta", Utilidades::UnoCero(d.resaltarTotal));
    poner("Numero Mesa Factura", Utilidades::UnoCero(d.numeroMesa));
    poner("Hora Factura", Utilidades::UnoCero(d.hora));
    poner("Permanencia Factura", Utilidades::UnoCero(d.permanencia));
    poner("Personas Factura", Utilidades::UnoCero(d.personas));
    poner("Nombre Mesero Factura", Utilidades::UnoCero(d.nombreMesero));
    poner("Presentacion Productos Cuenta",
          d.compuesto ? QStringLiteral("Compuesto") : QStringLiteral("Simple"));

    poner("Agrupar Productos Cuenta", aplica(d.agruparProductos));
    poner("Dato Factura Cliente Nombre", aplica(d.clienteNombre));
    poner("Dato Factura Cliente Direccion", aplica(d.clienteDireccion));
    poner("Dato Factura Cliente Telefono", aplica(d.clienteTelefono));
    poner("Dato Factura Cliente Cedula", aplica(d.clienteCedula));
    poner("Dato Factura Empleado Nombre", aplica(d.empleadoNombre));
    poner("Dato Factura Empleado Direccion", aplica(d.empleadoDireccion));
    poner("Dato Factura Empleado Telefono", aplica(d.empleadoTelefono));
    poner("Dato Factura Empleado Cedula", aplica(d.empleadoCedula));

    // Applies the same rule as loading, so a size outside the two sheet formats is stored as
    // "rollo" and not as it came.
    poner("Tamaño de Factura",
          d.tamano == kCarta || d.tamano == kMediaCarta ? d.tamano : QStringLiteral("rollo"));
    // cargar fills a title never stored with the regime's default, so saving an untouched layout
    // stores that default as the title.
    poner("Nombre factura cerrada", d.nombreCuentaCerrada);
    poner("Nombre factura no cerrada", d.nombreCuentaNoCerrada);

    // Long texts are written with setLongVariable because cargar reads them with getLongVariable;
    // the two calls have to stay a pair.
    ajustes.setLongVariable(QStringLiteral("Pie de PreFactura"), d.piePreCuenta);
    ajustes.setLongVariable(QStringLiteral("Encabezado de PreFactura"), d.encabezadoPreCuenta);
    ajustes.setLongVariable(QStringLiteral("Pie de Factura"), d.pieFactura);
    ajustes.setLongVariable(QStringLiteral("Encabezado de Factura"), d.encabezadoFactura);

    // The legend and customer space switches come in two sets, one for closed accounts and one
    // whose keys end in "No Cerrada"; each is stored by itself, so the pre-bill and the invoice
    // can differ.
    poner("Imprimie Espacio Cliente Cuenta", Utilidades::UnoCero(d.espacioCliente));
    poner("Imprimie Leyenda Propina Cuenta", Utilidades::UnoCero(d.leyendaPropina));
    poner("Imprimie Leyenda Propina Cuenta No Cerrada",
          Utilidades::UnoCero(d.leyendaPropinaNoCerrada));
    poner("Imprimie Espacio Cliente Cuenta No Cerrada",
          Utilidades::UnoCero(d.espacioClienteNoCerrada));
    poner("Titulo del Vendedor",
          d.tituloVendedor.isEmpty() ? QStringLiteral("Mesero") : d.tituloVendedor);
}
