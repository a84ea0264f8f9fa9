/*
 * Moves the printer settings between the database and a DatosImpresoras: cargar() fills one,
 * grabar() stores one inside a transaction. Settings are kept as text under fixed keys, in several
 * notations ("1", "Aplica", "Impresora"), so a key and its notation must agree in cargar() and
 * escribir(). Loading can also write, since an empty assignment list is rebuilt first.
 */
#include "ConfiguracionImpresoras.h"

#include "data/CargaConfiguracion.h"
#include "data/DAO_XX0100.h"
#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "platform/Printers.h"
#include "data/Utilidades.h"

namespace {

bool esNumero(const QString &texto)
{
    // Tells whether the text reads as a number at all; its range is not looked at, so a zero
    // passes.
    return FormatoFijo::leerNumero(texto).has_value();
}

} // namespace

QList<AsignacionImpresora> ConfiguracionImpresoras::asignaciones()
{
    QList<AsignacionImpresora> filas;
    Recordset rs = DAO_XX0100().RsListaImpresoras();
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        filas.append({rs.texto(QStringLiteral("NOM")), rs.texto(QStringLiteral("DESCRIPCION")),
                      rs.texto(QStringLiteral("VR"))});
    }
    return filas;
}

bool ConfiguracionImpresoras::reiniciarAsignaciones(QString *motivo)
{
    const QStringList instaladas = platform::Printers::current().installed();
    // A list whose first name is empty counts as no printers. The test comes before the reset, so
    // a refusal leaves the assignments as they were.
    if (instaladas.isEmpty() || instaladas.first().isEmpty()) {
        if (motivo) {
            *motivo = QStringLiteral("No hay ninguna impresora instalada: la lista de impresoras "
                                     "de comandas no cambió.");
        }
        return false;
    }
    DAO_XX0100().reiniciarImpresoras();
    return true;
}

DatosImpresoras ConfiguracionImpresoras::cargar()
{
    DAO_XX0100 ajustes;
    const auto texto = [&](const char *clave) {
        return ajustes.ObtenerVariable(QString::fromUtf8(clave));
    };
    // Only the exact text "1" is on; a missing or different value is off.
    const auto uno = [&](const char *clave) { return texto(clave) == QStringLiteral("1"); };

    DatosImpresoras d;
    d.imprimirFacturaEn = texto("Imprimir Factura En");
    d.marcaImpresora = texto("Marca Impresora");
    if (d.marcaImpresora.isEmpty()) {
        d.marcaImpresora = QStringLiteral("Bixolon");
    }
    d.imprimirRemisionEn = texto("Imprimir Remision En");
    d.imprimirReciboPago = uno("Imprimir Recibo de Pago");
    d.imprimirAlGrabar = texto("Imprimir al grabar") == QStringLiteral("Aplica");
    d.preguntarCopiaFactura = uno("Preguntar Copia Factura");
    d.numeroCopiasFacturas = ajustes.getVariable(QStringLiteral("Numero Copias Facturas"));
    // Blank or non-numeric text becomes one copy, the same fallback escribir() applies when
    // saving.
    if (!esNumero(d.numeroCopiasFacturas)) {
        d.numeroCopiasFacturas = QStringLiteral("1");
    }
    // A text that is no number gives an empty optional, which never equals 1.0, so messages stay
    // off.
    d.mensajes = FormatoFijo::leerNumero(texto("Activar envio de mensajes")) == 1.0;
    // One key feeds two flags that differ on unknown text: a blank value turns table orders on
    // here but leaves numeroComandasActivo off, since that one needs exactly "Impresora".
    d.imprimirComandaMesa = texto("Imprimir Comanda") != QStringLiteral("Pantalla");
    d.numeroComandasActivo = texto("Imprimir Comanda") == QStringLiteral("Impresora");
    d.imprimirComandaMostrador = uno("Imprimir Comanda Mostrador");
    d.numeroComandas = texto("Numero De Comandas");
    d.valeAnulacion = uno("Vale Anulacion Comandas");
    d.copiaRespaldo = uno("Imprimir Copia Comanda Respaldo");

    // Must come before asignaciones() below, so that the rows just rebuilt are the ones read.
    if (ajustes.listaImpresorasVacia()) {
        ajustes.reiniciarImpresoras();
    }
    d.asignaciones = asignaciones();
    // Profiles are loaded for the printers installed now. One that is absent gets no entry, so
    // saving this same data leaves its stored profile alone.
    for (const QString &impresora : platform::Printers::current().installed()) {
        d.perfiles.append({impresora, ajustes.getPerfilImpresora(impresora)});
    }
    return d;
}

bool ConfiguracionImpresoras::grabar(const DatosImpresoras &d, QString *error)
{
    // Opened before escribir() so that its many writes are kept or dropped together.
    Transaccion t(ConexionBD());
    escribir(d);
    QString numero;
    QString descripcion;
    // escribir() returns no result, so success is judged by the commit alone; its error number and
    // description go into the message.
    if (!t.commitSinAviso(&numero, &descripcion)) {
        if (error) {
            *error = QStringLiteral("Error %1 (%2) in procedure Grabar of Formulario frmImpresoras")
                         .arg(numero, descripcion);
        }
        return false;
    }
    // Reached only after a successful commit; a failed save returns before it.
    DAO_XX0100().VariablesEntorno2();
    return true;
}

void ConfiguracionImpresoras::escribir(const DatosImpresoras &d)
{
    DAO_XX0100 ajustes;
    const auto poner = [&](const char *clave, const QString &valor) {
        ajustes.setVariable(QString::fromUtf8(clave), valor);
    };

    poner("Imprimir Factura En", d.imprimirFacturaEn);
    poner("Marca Impresora", d.marcaImpresora);
    poner("Imprimir Remision En", d.imprimirRemisionEn);
    poner("Imprimir Copia Comanda Respaldo", Utilidades::UnoCero(d.copiaRespaldo));
    // Each row carries its area with both printers, main and backup, and they are stored in one
    // call.
    for (const AsignacionImpresora &a : d.asignaciones) {
        ajustes.setAsignacionImpresora(a.area, a.principal, a.respaldo);
    }
    poner("Activar envio de mensajes", Utilidades::UnoCero(d.mensajes));
    poner("Vale Anulacion Comandas", Utilidades::UnoCero(d.valeAnulacion));
    poner("Imprimir Recibo de Pago", Utilidades::UnoCero(d.imprimirReciboPago));
    poner("Preguntar Copia Factura", Utilidades::UnoCero(d.preguntarCopiaFactura));
    poner("Numero Copias Facturas",
          esNumero(d.numeroCopiasFacturas) ? d.numeroCopiasFacturas : QStringLiteral("1"));
    // Only the exact text "0" is raised to "1"; other values, a blank included, are stored as they
    // come.
    poner("Numero De Comandas",
          d.numeroComandas == QStringLiteral("0") ? QStringLiteral("1") : d.numeroComandas);
    poner("Imprimir al grabar",
          d.imprimirAlGrabar ? QStringLiteral("Aplica") : QStringLiteral("No Aplica"));
    // Just two values are written, so a blank setting that loaded as true is saved as "Impresora",
    // and the next load sets numeroComandasActivo too. That flag is not written itself: it is
    // derived from this key.
    poner("Imprimir Comanda",
          d.imprimirComandaMesa ? QStringLiteral("Impresora") : QStringLiteral("Pantalla"));
    poner("Imprimir Comanda Mostrador", Utilidades::UnoCero(d.imprimirComandaMostrador));
    for (const PerfilDeImpresora &p : d.perfiles) {
        ajustes.setPerfilImpresora(p.impresora, p.perfil);
    }
}
