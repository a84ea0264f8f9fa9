/*
 * Composes the pre-invoice and the invoice of an account, block by block, into the roll document
 * it is handed. Both composers run from the business heading through products, totals, payments
 * and customer to the closing texts, and the settings in cfg() decide which blocks appear. They
 * share the product and totals blocks, and take the account by value because its tip fields may
 * change on the way. The totals block can replace the suggested tip, so it has to run before the
 * payment lines that print that tip.
 */
#include "DocumentosCuenta.h"

#include "RolloImpresion.h"

#include "orders/ReglasCuenta.h"

#include "data/ClaseCuenta.h"
#include "data/Configuracion.h"
#include "data/FormatoFijo.h"
#include "data/Utilidades.h"

#include "platform/Clock.h"

#include <QDate>

#include <cmath>

namespace {

// The amount each GROUPON coupon adds as tip. Nothing in the program sets one, so the coupons
// add no tip and an account with coupons totals as one without.
constexpr double kPropinaPorGroupon = 0;

const QString kFirma = QStringLiteral("FIRMA: _____________________________");
const QString kCedulaFirma = QStringLiteral("C.C.: ______________________________");

// The numeric value of an account number; nothing for a named account ("ESPERA1").
std::optional<double> numeroCuenta(const QString &mesa)
{
    return FormatoFijo::leerNumero(mesa);
}

// The amount mask of the older lines: whole, grouped as the region groups; zero as nothing.
QString mascaraMiles(double valor)
{
    // Rounding comes before the zero test, so 0.4 prints as nothing, not as "0", while 1234567.4
    // prints as "1.234.567".
    const double entero = std::nearbyint(valor);
    if (entero == 0) {
        return {};
    }
    static const QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    return colombia.toString(qint64(entero));
}

// A line whose label stands at column 1 and whose amount ends in column 39, in the mask.
void lineaMascara(RolloImpresion &imp, const QString &etiqueta, double valor)
{
    imp.LineaDerecha(etiqueta, mascaraMiles(valor));
}

// "Mesa 5", "Domicilio 3", "Mostrador 5", or the turn of a counter sale ("Turno 4").
void lineaTipo(RolloImpresion &imp, const QString &mesa, bool turno)
{
    DocumentoRollo &doc = imp.documento();
    const auto n = numeroCuenta(mesa);
    // Numbers above the delivery base are deliveries and are tested first; a named account has no
    // number and falls through to "Mesa" with its name.
    if (n && *n > ClaseCuenta::kBaseDomicilio) {
        doc.texto(QStringLiteral("Domicilio "));
        doc.numero(*n - ClaseCuenta::kBaseDomicilio);
    } else if (n && ClaseCuenta::esNumeroMostrador(*n)) {
        doc.texto(turno ? QStringLiteral("Turno ") : QStringLiteral("Mostrador "));
        // A turn is one less than the counter number: the account at base + 5 reads "Mostrador 5",
        // or "Turno 4" when turns are asked for.
        doc.numero(*n - ClaseCuenta::kBaseMostrador - (turno ? 1 : 0));
    } else {
        doc.texto(QStringLiteral("Mesa ") + mesa);
    }
    doc.finLinea();
}

// Prints a delivery's customer without consulting the customer data switches. A null detalle
// leaves out the "Detalle" line, as bloqueTercero does; the pre-invoice passes the account's
// delivery text.
void bloqueDomicilio(RolloImpresion &imp, const FichaTercero &cliente, const QString *detalle)
{
    DocumentoRollo &doc = imp.documento();
    doc.setNegrita(true);
    imp.Linea(QStringLiteral("DATOS DOMICILIO"));
    doc.setNegrita(false);
    imp.Linea(QStringLiteral("Nombre: ") + cliente.Nombre);
    doc.texto(QStringLiteral("Direccion: "));
    imp.imprimeLineas(cliente.Direccion, RolloImpresion::kAncho, 0, 0);
    imp.Linea(QStringLiteral("Telefono: ") + cliente.Telefono1);
    if (detalle) {
        doc.texto(QStringLiteral("Detalle: "));
        imp.imprimeLineas(*detalle, RolloImpresion::kAncho, 0, 0);
    }
}

// The customer's data chosen by four switches, in capitals, name to document.
void datosCliente(RolloImpresion &imp, const FichaTercero &cliente, const bool (&switches)[4],
                  const QString &etiquetaDireccion)
{
    const QString etiquetas[] = {QStringLiteral("Nombre: "), etiquetaDireccion,
                                 QStringLiteral("Telefono: "), QStringLiteral("Documento: ")};
    const QString valores[] = {cliente.Nombre, cliente.Direccion, cliente.Telefono1,
                               cliente.IdDocumento};
    // The labels, the values and the callers' switches run in the same order: name, address,
    // telephone, document. A change of order in one must be made in all of them. A switch that is
    // on prints its label even when the value is empty, and only the value goes to capitals.
    for (int i = 0; i < 4; ++i) {
        if (switches[i]) {
            imp.Linea(etiquetas[i] + valores[i].toUpper());
        }
    }
}

// The four blank lines leave room for the signature above its rule.
void lineasFirma(RolloImpresion &imp)
{
    for (int i = 0; i < 4; ++i) {
        imp.Linea(QStringLiteral(" "));
    }
    imp.Linea(kFirma);
    imp.Linea(kCedulaFirma);
}

void leyenda(RolloImpresion &imp)
{
    for (const QString &l : DocumentosCuenta::leyendaPropina()) {
        imp.Linea(l);
    }
}

// A long text of the settings, after an empty line, centred in 35 columns.
void textoCentrado(RolloImpresion &imp, const QString &texto, bool lineaAntes)
{
    // With nothing pending this leaves a blank line; with text pending it would only end that
    // line.
    if (lineaAntes) {
        imp.documento().finLinea();
    }
    imp.imprimeLineas(texto, 35, 2, 0);
}

void permanenciaYPersonas(RolloImpresion &imp, const CuentaFactura &cuenta)
{
    if (cfg().cfgPermanenciaFactura) {
        imp.Linea(QStringLiteral("Permanencia  %1  Minutos ").arg(cuenta.permanencia));
    }
    if (cfg().cfgPersonasFactura) {
        imp.Linea(QStringLiteral("Personas %1").arg(cuenta.personas));
    }
}

// Both composers finish with this, so some empty paper follows the last printed text.
void lineasEnBlanco(RolloImpresion &imp, int cuantas)
{
    for (int i = 0; i < cuantas; ++i) {
        imp.Linea(QStringLiteral(" "));
    }
}

} // namespace

// Chooses how the customer is shown on an invoice. A delivery returns early with its own block, so
// conFirma has no effect there; for the rest, the record's cliente flag picks which set of four
// switches applies.
void DocumentosCuenta::bloqueTercero(RolloImpresion &imp, const FichaTercero &cliente,
                                     bool domicilio, bool conFirma)
{
    const Configuracion &c = cfg();
    if (domicilio) {
        bloqueDomicilio(imp, cliente, nullptr);
        return;
    }
    if (cliente.cliente) {
        const bool switches[4] = {c.cfgDatoFacturaEmpleadoNombre, c.cfgDatoFacturaEmpleadoDireccion,
                                  c.cfgDatoFacturaEmpleadoTelefono, c.cfgDatoFacturaEmpleadoCedula};
        datosCliente(imp, cliente, switches, QStringLiteral("Direccion: "));
    } else {
        const bool switches[4] = {c.cfgDatoFacturaClienteNombre, c.cfgDatoFacturaClienteDireccion,
                                  c.cfgDatoFacturaClienteTelefono, c.cfgDatoFacturaClienteCedula};
        datosCliente(imp, cliente, switches, QStringLiteral("Dirección: "));
    }
    if (conFirma) {
        lineasFirma(imp);
    }
}

void DocumentosCuenta::lineasPago(RolloImpresion &imp, const QList<PagoCuenta> &pagos,
                                  bool domicilio)
{
    // The wording is changed on a copy of the description, so the payment record keeps its own
    // text.
    for (const PagoCuenta &pago : pagos) {
        QString descripcion = pago.descripcion;
        // A delivery's charge is received as a tip: "propinas Efectivo" reads
        // "domicilios Efectivo".
        if (domicilio && pago.pagaPropina()) {
            // Replacing the singular keeps the plural ending, so "propinas" becomes "domicilios".
            // The match is case-sensitive, and a description written in capitals stays as it is.
            descripcion.replace(QStringLiteral("propina"), QStringLiteral("domicilio"));
        }
        imp.LineaMonto(descripcion, pago.valor.aDouble());
    }
}

// Rules to be filled in by hand, printed by the composers when the account's customer has no name
// and the setting for that document is on.
void DocumentosCuenta::espaciosCliente(RolloImpresion &imp)
{
    imp.Linea(QStringLiteral(" "));
    imp.Linea(QStringLiteral("NOMBRE: _____________________________"));
    imp.Linea(QStringLiteral("CEDULA: _____________________________"));
    imp.Linea(QStringLiteral("DIRECCION: __________________________"));
}

const QStringList &DocumentosCuenta::leyendaPropina()
{
    // The text is already cut into lines that leyenda prints one by one without wrapping, so a new
    // wording must be cut to the roll's width here. The list is built once and handed out by
    // reference.
    static const QStringList lineas = {QStringLiteral("Por disposición de la Superintendencia "),
                                       QStringLiteral("de Industria y Comercio, se informa que"),
                                       QStringLiteral("en este establecimiento la propina es"),
                                       QStringLiteral("sugerida al consumidor y corresponde "),
                                       QStringLiteral("al 10% del total de la factura, el cual"),
                                       QStringLiteral("puede ser aceptado, modificado o "),
                                       QStringLiteral("rechazado por usted de acuerdo con "),
                                       QStringLiteral("valoración del servicio prestado, si no "),
                                       QStringLiteral("desea cancelar este valor, haga caso "),
                                       QStringLiteral("omiso del mismo.")};
    return lineas;
}

QString DocumentosCuenta::textoNumero(double numero)
{
    // With the prefix "AB", 1204 gives "AB-1204", rounded to a whole number. Without a prefix the
    // number item is used, with its blank on either side and any decimals kept: " 1204 ".
    const QString &prefijo = cfg().cfgFacturaPrefijo;
    if (!prefijo.isEmpty()) {
        return prefijo + QLatin1Char('-') + QString::number(qint64(std::nearbyint(numero)));
    }
    return DocumentoRollo::textoNumero(numero);
}

QString DocumentosCuenta::fechaCorta(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString DocumentosCuenta::fechaCorta(const QString &iso)
{
    // Only the first ten characters are parsed, so a time after the date is dropped. Text that
    // does not start with an ISO date comes back unchanged rather than empty.
    const QDate fecha = QDate::fromString(iso.left(10), Qt::ISODate);
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : iso;
}

// The kind of account comes from datos.idmesa, while the line that names it prints cuenta.mesa.
// The account is a private copy: the coupons and the tip choice in datos are written into it
// before the totals read them.
void DocumentosCuenta::componerPreFactura(RolloImpresion &imp, CuentaFactura cuenta,
                                          const PreFactura &datos, double numero)
{
    const Configuracion &c = cfg();
    const auto n = numeroCuenta(cuenta.mesa);
    const auto idmesa = numeroCuenta(datos.idmesa);
    // A delivery needs both numbers to be readable and idmesa above the base. An idmesa equal to
    // the base is neither a delivery nor a table or counter, so it gets no customer block, no tip
    // legend and no stay or guest lines.
    const bool domicilio = n && idmesa && *idmesa > ClaseCuenta::kBaseDomicilio;
    // An idmesa that is not a number belongs to a named account and counts as a table.
    const bool mesaOMostrador = !idmesa || *idmesa < ClaseCuenta::kBaseDomicilio;

    imp.EncabezadoNegocio(false);
    if (!c.cfgEncabezadoDePreFactura.isEmpty()) {
        textoCentrado(imp, c.cfgEncabezadoDePreFactura, false);
    }
    // A delivery already carries the name of the closed invoice at this stage; the other accounts
    // carry the name for accounts not closed.
    imp.Linea((domicilio ? c.cfgNombreFacturaCerrada : c.cfgNombreFacturaNoCerrada) +
              QStringLiteral(" No ") + textoNumero(numero));
    if (c.cfgNumeroMesaFactura) {
        lineaTipo(imp, cuenta.mesa, false);
    }
    // The date is the working date of the settings but the hour comes from the clock, so past
    // midnight the two can belong to different days.
    QString fecha =
        QStringLiteral("Fecha ") + c.FechaTrabajo.toString(QStringLiteral("dd/MM/yyyy"));
    if (c.cfgHoraFactura) {
        fecha +=
            QStringLiteral(" Hora ") + platform::Clock::now().toString(QStringLiteral("HH:mm:ss"));
    }
    imp.Linea(fecha);
    if (c.cfgNombreMeseroFactura) {
        imp.Linea(c.cfgTituloDelVendedor + QStringLiteral("  ") + cuenta.mesero);
    }

    DetalleProductos(imp, cuenta.lineas, false);
    // With a subtotal of 50.000, line discounts of 2.000 and an account discount of 5.000, this
    // prints 48.000 and then -5.000.
    if (datos.descuento != 0) {
        // As the invoice prints it: the account's discount is taken on what the lines' own
        // discounts, printed under each line, leave.
        lineaMascara(imp, QStringLiteral("SUB TOTAL"),
                     (cuenta.subtotal - cuenta.descuentoLineas).aDouble());
        lineaMascara(imp, QStringLiteral("Descuento en Ventas"), -datos.descuento);
    }
    cuenta.cuponesGroupon = datos.cntGroupones;
    // Clearing the suggestion here makes the totals block print a plain total, unless a received
    // tip or coupons keep its tip part on.
    if (!datos.conPropina) {
        cuenta.propinaSugerida = Dinero();
    }
    // For an open delivery this call may replace cuenta.propinaSugerida with the charge by the
    // rules. The payment lines below print that same field, so they must stay after it.
    TotalesCuenta(imp, cuenta);

    if (!datos.medioPago.isEmpty()) {
        if (datos.conPropina) {
            imp.LineaMonto(QStringLiteral("propinas ") + datos.medioPago, cuenta.propinaSugerida);
        }
        imp.LineaMonto(QStringLiteral("ventas ") + datos.medioPago, cuenta.totalPagar);
        imp.documento().finLinea();
        imp.LineaMonto(QStringLiteral("TOTAL PAGADO"),
                       cuenta.totalPagar + (datos.conPropina ? cuenta.propinaSugerida : Dinero()));
    }

    const FichaTercero &cliente = cuenta.tercero;
    // The name, not the customer's id, decides whether there is a customer to print; without one,
    // the blanks to fill in may take its place.
    if (!cliente.Nombre.isEmpty()) {
        if (domicilio) {
            bloqueDomicilio(imp, cliente, &cuenta.datosDomicilio);
        } else if (!(idmesa && *idmesa == ClaseCuenta::kBaseDomicilio)) {
            const bool switches[4] = {
                c.cfgDatoFacturaClienteNombre, c.cfgDatoFacturaClienteDireccion,
                c.cfgDatoFacturaClienteTelefono, c.cfgDatoFacturaClienteCedula};
            datosCliente(imp, cliente, switches, QStringLiteral("Dirección: "));
            imp.Linea(RolloImpresion::kSeparador);
            lineasFirma(imp);
        }
    } else if (c.cfgImprimieEspacioClienteCuentaNoCerrada) {
        DocumentosCuenta::espaciosCliente(imp);
    }

    imp.PieResolucion();
    // The legend needs its own switch, tips turned on, and an account at a table or counter: a
    // delivery's amount is a charge, not a suggested tip.
    if (c.cfgImprimieLeyendaPropinaCuentaNoCerrada && c.cfgPropina && mesaOMostrador) {
        leyenda(imp);
    }
    if (!c.cfgPieDePreFactura.isEmpty()) {
        textoCentrado(imp, c.cfgPieDePreFactura, true);
    }
    imp.Linea(QStringLiteral(" "));
    if (mesaOMostrador) {
        permanenciaYPersonas(imp, cuenta);
    }
    imp.InfoZafiro();
    lineasEnBlanco(imp, 7);
}

// Unlike the pre-invoice, it works from what the account recorded: its date and hour, its payments
// and the tip received.
void DocumentosCuenta::componerFactura(RolloImpresion &imp, CuentaFactura cuenta,
                                       const Factura &datos, double numero)
{
    const Configuracion &c = cfg();
    const auto n = numeroCuenta(cuenta.mesa);
    const bool domicilio = n && *n > ClaseCuenta::kBaseDomicilio;

    imp.EncabezadoNegocio(false);
    if (!datos.titulo.isEmpty()) {
        imp.documento().finLinea();
        imp.imprimeLineas(datos.titulo, RolloImpresion::kAncho, 2, 0);
    }
    if (!c.cfgEncabezadoDeFactura.isEmpty()) {
        textoCentrado(imp, c.cfgEncabezadoDeFactura, false);
    }
    if (!cuenta.medioCredito.isEmpty()) {
        imp.imprimeLineas(cuenta.medioCredito.toUpper(), RolloImpresion::kAncho, 2, 0);
        imp.Linea(QStringLiteral(" "));
    }
    imp.Linea(c.cfgNombreFacturaCerrada + QStringLiteral(" No ") + textoNumero(numero));
    if (c.cfgFacturacionLocalizador) {
        imp.Linea(QStringLiteral("Localizador ") + cuenta.mesa);
    } else {
        // The line is always printed here, even with the table number switched off; that setting
        // only turns a counter number into a turn. Tables and deliveries read the same either way.
        lineaTipo(imp, cuenta.mesa, c.cfgImprimirTurno || !c.cfgNumeroMesaFactura);
    }
    // Date and hour come from the account, so composing the same invoice again later gives the
    // same ones.
    QString fecha = QStringLiteral("Fecha ") + fechaCorta(cuenta.fecha);
    if (c.cfgHoraFactura) {
        fecha += QStringLiteral(" Hora ") + CuentaFactura::textoDeHora(cuenta.hora);
    }
    imp.Linea(fecha);
    if (c.cfgNombreMeseroFactura) {
        imp.Linea(c.cfgImprimirTurno
                      ? cuenta.mesero
                      : c.cfgTituloDelVendedor + QStringLiteral("  ") + cuenta.mesero);
    }

    DetalleProductos(imp, cuenta.lineas, false);
    // valorDescuento includes the discounts already printed under each line, so they are taken out
    // to avoid showing them twice. With 7.000 in all and 2.000 on the lines, 5.000 remains; on a
    // subtotal of 50.000 the lines read 48.000 and -5.000.
    const Dinero descuentoCuenta = cuenta.valorDescuento - cuenta.descuentoLineas;
    if (!descuentoCuenta.esCero()) {
        imp.LineaMonto(QStringLiteral("SUB TOTAL"), cuenta.subtotal - cuenta.descuentoLineas);
        // The discount prints as a negative amount whichever sign the difference has.
        imp.LineaMonto(QStringLiteral("Descuento en Ventas "),
                       descuentoCuenta < Dinero() ? descuentoCuenta : -descuentoCuenta);
    }
    TotalesCuenta(imp, cuenta);

    lineasPago(imp, cuenta.pagos, domicilio);
    // pagado does not include the tip, so it is added: 40.000 paid plus a tip of 4.000 gives
    // 44.000.
    if (!cuenta.pagado.esCero()) {
        imp.documento().finLinea();
        imp.LineaMonto(QStringLiteral("TOTAL PAGADO"), cuenta.propina + cuenta.pagado);
    }
    if (cuenta.efectivoRecibido > Dinero()) {
        imp.Linea(RolloImpresion::kSeparador);
        imp.LineaMonto(QStringLiteral("Efectivo Recibido"), cuenta.efectivoRecibido);
        imp.LineaMonto(QStringLiteral("Cambio Entregado"), cuenta.cambio);
    }

    const FichaTercero &cliente = cuenta.tercero;
    // The customer block depends on the id and the blanks below on the name. These are separate
    // tests, so a customer with an id but no name can get both.
    if (cliente.idTercero > 0) {
        imp.Linea(RolloImpresion::kSeparador);
        bloqueTercero(imp, cliente, domicilio, true);
    }
    if (cliente.Nombre.isEmpty() && c.cfgImprimieEspacioClienteCuenta) {
        DocumentosCuenta::espaciosCliente(imp);
    }

    imp.PieResolucion();
    if (c.cfgImprimieLeyendaPropinaCuenta && c.cfgPropina &&
        cuenta.tipoCuenta != ClaseCuenta::Tipo::Domicilio) {
        leyenda(imp);
    }
    // A footer made only of blanks counts as empty, which also saves the blank line textoCentrado
    // would put before it.
    if (!c.cfgPieDeFactura.trimmed().isEmpty()) {
        textoCentrado(imp, c.cfgPieDeFactura, true);
    }
    if (!datos.observaciones.isEmpty()) {
        textoCentrado(imp, datos.observaciones, true);
    }
    imp.Linea(QStringLiteral(" "));
    permanenciaYPersonas(imp, cuenta);
    // Either date is enough for the line, and the account's own limit wins over the text in datos,
    // which is printed as it was given.
    if (!datos.fechaPago.isEmpty() || cuenta.fechaLimitePago.isValid()) {
        imp.Linea(QStringLiteral("Fecha para pago ") +
                  (cuenta.fechaLimitePago.isValid() ? Utilidades::FechaIso(cuenta.fechaLimitePago)
                                                    : datos.fechaPago));
    }
    imp.Linea(RolloImpresion::kSeparador);
    imp.InfoZafiro();
    lineasEnBlanco(imp, 10);
}

// ---- Account blocks ---------------------------------------------------------------------------

void DocumentosCuenta::DetalleProductos(RolloImpresion &imp, const QList<LineaComanda> &lineas,
                                        bool soloCantidades)
{
    Q_UNUSED(soloCantidades);
    DocumentoRollo &doc = imp.documento();
    // The font name is not put back at the end, so the totals and later blocks carry on in it.
    doc.setNombreFuente(RolloImpresion::kFuenteFactura);
    imp.Linea(RolloImpresion::kSeparador);
    // "Compuesto" puts the name first, then quantity, unit price and total; any other value puts
    // the quantity first and has no unit price column.
    const bool compuesto = cfg().cfgPresentacionProductosCuenta == QStringLiteral("Compuesto");
    if (compuesto) {
        doc.texto(QStringLiteral("PRODUCTO"));
        doc.tab(16);
        doc.texto(QStringLiteral("CANT"));
        doc.tab(25);
        doc.texto(QStringLiteral("V.UNI"));
    } else {
        doc.texto(QStringLiteral("CANT"));
        doc.tab(9);
        doc.texto(QStringLiteral("PRODUCTO"));
    }
    doc.tab(35);
    doc.texto(QStringLiteral("TOTAL"));
    doc.finLinea();
    // The first call ends the headings and this one leaves a blank line under them.
    doc.finLinea();

    for (const LineaComanda &l : lineas) {
        // Lines worth zero or less are left out entirely, together with their discount line.
        if (!(l.valor > Dinero())) {
            continue;
        }
        // Sales carry a negative quantity, so the sign is dropped for printing.
        const double cantidad = std::abs(l.cantidad);
        const QString nombre = l.NombreProducto;
        // The number of characters of the name that go on the first line without cutting a word;
        // whatever is left is printed below, after the amounts.
        const qint16 cabe = RolloImpresion::PalabrasQueCaben(nombre, compuesto ? 13 : 18);
        if (compuesto) {
            doc.texto(nombre.left(cabe));
            const QString digitos = DocumentoRollo::textoNumero(cantidad).trimmed();
            // Aligns the last digit in column 20, allowing for the blank that numero puts first:
            // "2" tabs to 19 and "12" to 18.
            doc.tab(20 - int(digitos.size()));
            doc.numero(cantidad);
            // A line without a quantity has no unit price: its cell stays blank.
            if (l.cantidad != 0) {
                // Negating the quantity gives a positive price: 10.000 for a quantity of -2 is
                // 5.000 each.
                const QString unitario = RolloImpresion::Monto(l.valor.aDouble() / -l.cantidad);
                doc.tab(RolloImpresion::ColumnaDerecha(unitario, 30));
                doc.texto(unitario);
            }
        } else {
            doc.numero(cantidad);
            // Up to four digits leave room for the name on this line. A five-digit quantity with
            // its two blanks runs past column 7, and tab then moves the name to the next line.
            doc.tab(7);
            doc.texto(nombre.left(cabe));
        }
        const QString valor = RolloImpresion::Monto(l.valor);
        doc.tab(RolloImpresion::ColumnaDerecha(valor, RolloImpresion::kAncho));
        doc.texto(valor);
        doc.finLinea();
        if (nombre.size() > cabe) {
            imp.imprimeLineas(nombre.mid(cabe), RolloImpresion::kAncho, 0, compuesto ? 0 : 5);
        }
        // The discount is stored as text; when it is not a number, or not above zero, no line is
        // printed. Eight letters of the name identify it, as in "Descuento Hamburgu...".
        const auto descuento = FormatoFijo::leerNumero(l.descuento);
        if (descuento && *descuento > 0) {
            if (!compuesto) {
                doc.tab(7);
            }
            imp.LineaMonto(QStringLiteral("Descuento ") + nombre.left(8) + QStringLiteral("..."),
                           -*descuento);
        }
    }
    imp.Linea(RolloImpresion::kSeparador);
}

// Prints what is owed, the tip or delivery charge, the total and the taxes. The account is taken
// by reference because an open delivery gets its charge written back for the caller to use.
void DocumentosCuenta::TotalesCuenta(RolloImpresion &imp, CuentaFactura &cuenta)
{
    DocumentoRollo &doc = imp.documento();
    const Configuracion &c = cfg();
    const double propinaGroupon = cuenta.cuponesGroupon * kPropinaPorGroupon;
    // A delivery's charge is asked for as the order screen charges it, tips handled or not.
    const bool domicilioAbierto = !cuenta.tienePagos && ReglasCuenta::esDomicilio(cuenta.mesa);
    // The tip part needs an amount or a coupon, and also either tips turned on with a rate above
    // zero or a delivery. Otherwise only the total to pay is printed.
    const bool conPropina = (cuenta.propinaSugerida > Dinero() || cuenta.propina > Dinero() ||
                             cuenta.cuponesGroupon > 0) &&
                            ((c.cfgPropina && c.cfgServicio > 0) || domicilioAbierto ||
                             cuenta.tipoCuenta == ClaseCuenta::Tipo::Domicilio);

    // The font goes back to fixed values, size 10 and not bold, not to whatever was set before the
    // call.
    const auto resaltado = [&](const QString &texto) {
        doc.setTamanoFuente(15);
        doc.setNegrita(true);
        imp.Linea(texto);
        doc.setTamanoFuente(10);
        doc.setNegrita(false);
    };

    if (conPropina) {
        // A settled account shows the tip that was received, an open one the tip that is
        // suggested. With 40.000 to pay, 40.000 paid and a tip of 4.000, the excess is 4.000 and
        // the breakdown appears; with no excess only the total follows.
        if (cuenta.tienePagos) {
            // The payments exceed what was to pay: a tip or a charge was paid with it. (The lines'
            // values would hide the tip of a discounted invoice.)
            if (cuenta.pagado + cuenta.propina - cuenta.totalPagar > Dinero()) {
                imp.LineaMonto(QStringLiteral("SUB TOTAL"), cuenta.totalPagar);
                if (cuenta.tipoCuenta == ClaseCuenta::Tipo::Domicilio) {
                    imp.LineaMonto(c.cfgConceptoDomicilio.toUpper(), cuenta.propina);
                } else if (cuenta.cuponesGroupon > 0) {
                    imp.LineaMonto(QStringLiteral("PROPINA GROUPON "), propinaGroupon);
                    // The coupons' share is taken off so that the two tip lines add up to the tip
                    // received.
                    imp.LineaMonto(QStringLiteral("PROPINA  "),
                                   cuenta.propina.aDouble() - propinaGroupon);
                } else {
                    imp.LineaMonto(QStringLiteral("PROPINA"), cuenta.propina);
                }
            }
        } else {
            imp.LineaMonto(QStringLiteral("SUB TOTAL"), cuenta.totalPagar);
            if (domicilioAbierto) {
                // The charge by the account rules, whatever the record was handed.
                cuenta.propinaSugerida =
                    ReglasCuenta::propinaSugerida(cuenta.mesa, cuenta.totalPagar);
                imp.LineaMonto(c.cfgConceptoDomicilio.toUpper() + QLatin1Char(' '),
                               cuenta.propinaSugerida);
            } else if (c.cfgOpcionPropina5y10) {
                // The suggested tip is printed as the higher option and the lower one is worked
                // out from it; the third line leaves a space for an amount written by hand.
                imp.LineaMonto(
                    QStringLiteral("__ APRUEBA PROPINA %1% ").arg(ReglasCuenta::kPropinaOpcionAlta),
                    cuenta.propinaSugerida);
                imp.LineaMonto(
                    QStringLiteral("__ APRUEBA PROPINA %1% ").arg(ReglasCuenta::kPropinaOpcionBaja),
                    ReglasCuenta::propinaOpcionBaja(cuenta.propinaSugerida.aDouble()));
                imp.LineaDerecha(QStringLiteral("__ OTRO VALOR "), QStringLiteral("_____________"));
            } else if (cuenta.cuponesGroupon > 0) {
                imp.LineaMonto(QStringLiteral("PROPINA SUGERIDA "), cuenta.propinaSugerida);
                imp.LineaMonto(QStringLiteral("PROPINA GROUPON "), propinaGroupon);
            } else {
                imp.LineaMonto(QStringLiteral("PROPINA SUGERIDA "), cuenta.propinaSugerida);
            }
        }
        // The coupon tip is added only while the account is open, because once it is settled the
        // received tip already contains it.
        const Dinero total = cuenta.totalPagar + ReglasCuenta::propinaCobrada(cuenta) +
                             Dinero::desde(cuenta.tienePagos ? 0 : propinaGroupon);
        if (c.cfgOpcionPropina5y10) {
            // The guest chooses the tip: no total is printed.
        } else if (c.cfgResaltarTotalCuenta) {
            resaltado(QStringLiteral("** TOTAL ") + RolloImpresion::Monto(total) +
                      QStringLiteral(" **"));
        } else {
            imp.LineaMonto(QStringLiteral("TOTAL"), total);
        }
    } else if (c.cfgResaltarTotalCuenta) {
        resaltado(QStringLiteral(" ** TOTAL ") + RolloImpresion::Monto(cuenta.totalPagar) +
                  QStringLiteral(" **"));
    } else {
        imp.LineaMonto(QStringLiteral("TOTAL "), cuenta.totalPagar);
    }

    // The tax table appears only under this regime and when the account has taxes; it breaks them
    // down and adds nothing to the total above.
    if (c.esRegimenComun() && !cuenta.impuestos.isEmpty()) {
        imp.Linea(QStringLiteral(" "));
        imp.Linea(RolloImpresion::kSeparador);
        doc.texto(QStringLiteral("IMPUESTO"));
        doc.tab(21);
        doc.texto(QStringLiteral("BASE"));
        doc.tab(35);
        doc.texto(QStringLiteral("VALOR"));
        doc.finLinea();
        for (const ImpuestoCuenta &impuesto : cuenta.impuestos) {
            doc.texto(impuesto.nombre.toUpper());
            const QString base = RolloImpresion::Monto(impuesto.base);
            // Amounts are aligned by their last character. A tax name that runs past the start of
            // its base makes tab end the line, and the amounts then fall on the next one.
            doc.tab(RolloImpresion::ColumnaDerecha(base, 25));
            doc.texto(base);
            const QString valor = RolloImpresion::Monto(impuesto.valor);
            doc.tab(RolloImpresion::ColumnaDerecha(valor, RolloImpresion::kAncho));
            doc.texto(valor);
            doc.finLinea();
        }
    }
    imp.Linea(RolloImpresion::kSeparador);
}
