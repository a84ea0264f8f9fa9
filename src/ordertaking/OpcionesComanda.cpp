/*
 * Moves the order-taking options between the stored settings, which are texts under a key, and a
 * struct of switches and limits. cargar interprets the texts, escribir turns the struct back into
 * texts, and guardar wraps escribir in a transaction and then refreshes the settings values. A
 * screen that already has a transaction open calls escribir and sees to the commit and the reload
 * itself.
 */
#include "OpcionesComanda.h"

#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "data/Utilidades.h"

DatosOpcionesComanda OpcionesComanda::cargar()
{
    DAO_XX0100 ajustes;
    const auto texto = [&](const char *clave) {
        return ajustes.ObtenerVariable(QString::fromUtf8(clave));
    };
    // The comparison is exact: "true" or "1 " with a trailing blank reads as off.
    const auto uno = [&](const char *clave) { return texto(clave) == QStringLiteral("1"); };
    // The default is the opposite of uno: whatever is not exactly "0", an empty text included,
    // reads as on.
    const auto salvoCero = [&](const char *clave) { return texto(clave) != QStringLiteral("0"); };
    const auto limite = [&](const char *clave) {
        const QString t = texto(clave);
        // The number is parsed only as a test; the stored text itself is returned, so its way of
        // writing is kept.
        return FormatoFijo::leerNumero(t).has_value() ? t : QStringLiteral("0");
    };

    DatosOpcionesComanda d;
    d.preferencias = uno("Preferencias automaticas");
    d.agruparProductos = uno("Agrupar productos comanda");
    d.despacharSinValidacion = uno("Despachar Comandas Sin Validacion");
    d.asignaVentaMostrador = uno("Asigna Venta Mostrador");
    d.asignarVentas = uno("Asignar Ventas A Empleado");
    d.asignaRecomendador = uno("Asigna Recomendador");
    d.numeroPersonas = salvoCero("Numero Personas Comanda");
    d.comandaCodigos = uno("Comanda Codigos");
    d.comandaSoloMostrador = uno("Comanda solo mostrador");
    d.facturacionLocalizador = uno("Facturacion Localizador");
    d.imprimirTurno = uno("Imprimir Turno");
    d.comandaMesaVariable = uno("Comanda Mesa Variable");
    d.facturacionDecimales = uno("Facturacion Decimales");
    d.medioPagoPreCuenta = uno("Medio Pago PreCuenta");
    d.redondearValores = salvoCero("Redondear Valores");
    d.limiteColumnasCategoria = limite("Limite Columnas Categoria");
    d.limiteFilasCategoria = limite("Limite Filas Categoria");
    d.limiteColumnasProductos = limite("Limite Columnas Productos");
    d.limiteFilasProductos = limite("Limite Filas Productos");
    return d;
}

void OpcionesComanda::escribir(const DatosOpcionesComanda &d)
{
    // The keys below must match those in cargar letter by letter, and a new option needs a line in
    // both methods. An option missing here would be lost on saving, and one missing there would
    // show its default and then be stored with it.
    DAO_XX0100 ajustes;
    const auto poner = [&](const char *clave, const QString &valor) {
        ajustes.setVariable(QString::fromUtf8(clave), valor);
    };
    poner("Preferencias automaticas", Utilidades::UnoCero(d.preferencias));
    poner("Despachar Comandas Sin Validacion", Utilidades::UnoCero(d.despacharSinValidacion));
    poner("Asignar Ventas A Empleado", Utilidades::UnoCero(d.asignarVentas));
    poner("Asigna Venta Mostrador", Utilidades::UnoCero(d.asignaVentaMostrador));
    poner("Asigna Recomendador", Utilidades::UnoCero(d.asignaRecomendador));
    poner("Numero Personas Comanda", Utilidades::UnoCero(d.numeroPersonas));
    poner("Facturacion Decimales", Utilidades::UnoCero(d.facturacionDecimales));
    poner("Comanda Codigos", Utilidades::UnoCero(d.comandaCodigos));
    poner("Agrupar productos comanda", Utilidades::UnoCero(d.agruparProductos));
    poner("Imprimir Turno", Utilidades::UnoCero(d.imprimirTurno));
    poner("Facturacion Localizador", Utilidades::UnoCero(d.facturacionLocalizador));
    poner("Comanda Mesa Variable", Utilidades::UnoCero(d.comandaMesaVariable));
    poner("Comanda solo mostrador", Utilidades::UnoCero(d.comandaSoloMostrador));
    poner("Medio Pago PreCuenta", Utilidades::UnoCero(d.medioPagoPreCuenta));
    // The limits skip the number test that cargar makes: a typed "abc" is stored as it is and
    // comes back as "0" on the next load.
    poner("Limite Columnas Categoria", d.limiteColumnasCategoria);
    poner("Limite Filas Categoria", d.limiteFilasCategoria);
    poner("Limite Columnas Productos", d.limiteColumnasProductos);
    poner("Limite Filas Productos", d.limiteFilasProductos);
    poner("Redondear Valores", Utilidades::UnoCero(d.redondearValores));
}

bool OpcionesComanda::guardar(const DatosOpcionesComanda &datos, QString *error)
{
    // The transaction has to be open before escribir runs, so that all the options are stored
    // together or not at all.
    Transaccion t(ConexionBD());
    escribir(datos);
    QString numero;
    QString descripcion;
    // On failure the method leaves before the reload, so the settings values in memory stay as
    // they were. Only the description reaches the caller, and error may be null.
    if (!t.commitSinAviso(&numero, &descripcion)) {
        if (error) {
            *error = descripcion;
        }
        return false;
    }
    // The reload comes after the commit so that it picks up values that are really stored.
    DAO_XX0100().VariablesEntorno2();
    return true;
}
