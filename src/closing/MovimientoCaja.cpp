/*
 * Builds the till figures from two journals: COMANCYG gives the sales discounts and the outflows,
 * COMANDAS the sales, the money received and the control row. SQL groups the rows, and each group
 * is then added to a figure chosen by its concept, product name and means of payment. Everything
 * gathers in one Cifras, whose check is worked out last because it needs the other totals. Writing
 * the audit row is a separate call that the loading never makes itself.
 */
#include "MovimientoCaja.h"

#include "orders/DAO_ComanCyG.h"
#include "orders/ControlComandas.h"
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "domain/CuentasContables.h"
#include "domain/RegistroComanCyG.h"
#include "domain/DAO_Correcciones.h"
#include "data/Dinero.h"
#include "data/MediosPago.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include <QLocale>

#include <cmath>

namespace {

// Serves both as the login name that turns the restriction on and as the Mesero value bound in the
// queries, so both uses need the same text.
const QString kCajeroAux = QStringLiteral("CAJERO AUX");

// A number written as text (a line discount, the persons of an account); 0 when it is none.
double numero(const QString &texto)
{
    // The C locale reads the point as decimal mark whatever the machine's regional settings:
    // "1500.5" gives 1500.5.
    bool ok = false;
    const double n = QLocale::c().toDouble(texto.trimmed(), &ok);
    return ok ? n : 0.0;
}

} // namespace

MovimientoCaja::Cifras MovimientoCaja::CargarMovimientoCaja()
{
    Cifras c;
    c.restringido = UsuarioActual().Nombre() == kCajeroAux;
    clsConnAdmin &db = ConexionBD();
    // The restricted user's own rows, and the control rows.
    const QString propias =
        c.restringido ? QStringLiteral(" WHERE (Mesero = ? OR NombreProducto = 'Registro de "
                                       "Control')")
                      : QString();
    // Holds the one value for the one placeholder in propias; condition and parameters are filled
    // or empty together and must change together.
    const Parametros quien = c.restringido ? Parametros{kCajeroAux} : Parametros{};

    // Discounts: every row a sale's settlement wrote, its discount and what the customer withheld
    // alike, neither of which reached the till.
    {
        Recordset rs =
            db.Query(QStringLiteral("SELECT Especie, SUM(Valor) AS valor FROM COMANCYG "
                                    "WHERE Concepto = ?%1 GROUP BY Especie")
                         .arg(c.restringido ? QStringLiteral(" AND Mesero = ?") : QString()),
                     Parametros{kConceptoVentasComanCyG} + quien);
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            const double v = rs.numero(QStringLiteral("valor"));
            if (MediosPago::esEspecieEfectivo(rs.texto(QStringLiteral("Especie")))) {
                c.descuentosEfectivo += v;
            } else {
                c.descuentosOtros += v;
            }
        }
        c.hayDescuentos =
            c.restringido
                ? !Dinero::mismoValorEnMoneda(c.descuentosEfectivo, 0)
                : !Dinero::mismoValorEnMoneda(c.descuentosEfectivo + c.descuentosOtros, 0);
    }

    // The day's lines, grouped by what decides how they count: the same discount and persons
    // text give the same amounts per line.
    {
        Recordset rs = db.Query(
            QStringLiteral("SELECT Concepto, Estado, NombreProducto, Especie, Detalle1, Detalle2, "
                           "COUNT(*) AS filas, SUM(Valor) AS valor, MIN(Valor) AS menor, "
                           "MAX(Valor) AS mayor FROM COMANDAS%1 GROUP BY Concepto, Estado, "
                           "NombreProducto, Especie, Detalle1, Detalle2")
                .arg(propias),
            quien);
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            const QString concepto = rs.texto(QStringLiteral("Concepto"));
            const QString nombre = rs.texto(QStringLiteral("NombreProducto"));
            const QString especie = rs.texto(QStringLiteral("Especie"));
            const double filas = rs.numero(QStringLiteral("filas"));
            const double valor = rs.numero(QStringLiteral("valor"));
            if (concepto == QLatin1String("Ventas")) {
                const bool abierta =
                    rs.texto(QStringLiteral("Estado")) == QLatin1String("Pendiente");
                const double descuento = numero(rs.texto(QStringLiteral("Detalle1")));
                // The discount is per line while valor is the group's sum, hence the row count: 3
                // lines of 10000 with "1000" give 30000 - 1000 * 3 = 27000.
                const double neto = valor - descuento * filas;
                // Lines in any state but "Pendiente" go in at full value, because the discounts of
                // the outflows journal are subtracted from this total later, in b.
                c.ventasTotal += abierta ? neto : valor;
                if (abierta) {
                    c.porFacturar += neto;
                    // The smallest and largest values are tested instead of the sum, since lines
                    // can cancel out: 5000 and -5000 without discount add up to 0 yet both are
                    // open. When both ends equal the discount, so does every line between them.
                    c.hayPorFacturar = c.hayPorFacturar ||
                                       !Dinero::mismoValorEnMoneda(
                                           rs.numero(QStringLiteral("menor")) - descuento, 0) ||
                                       !Dinero::mismoValorEnMoneda(
                                           rs.numero(QStringLiteral("mayor")) - descuento, 0);
                }
                const double personas = numero(rs.texto(QStringLiteral("Detalle2")));
                // Text that is no number reads as 0 and is skipped. The persons count once per
                // line, so "2" on 3 lines adds 6.
                if (personas >= 1) {
                    c.personas += int(personas * filas);
                }
                // Sales end here, so a product named like one of the receipts below is not taken
                // for money received.
                continue;
            }
            const bool efectivo = MediosPago::esEspecieEfectivo(especie);
            const bool tarjeta = MediosPago::esEspecieTarjeta(especie);
            // Subtracting turns a stored -50000 into +50000. Reservation receipts enter the cash
            // and card figures but not recibidoVentas, while sales receipts by a third means do
            // the reverse, so cash plus card need not equal recibidoVentas.
            if (nombre == QLatin1String("Valor recibido ventas") ||
                nombre == QLatin1String("Valor recibido Reservas")) {
                if (efectivo) {
                    c.recibidoEfectivo -= valor;
                } else if (tarjeta) {
                    c.recibidoTarjeta -= valor;
                }
                if (nombre == QLatin1String("Valor recibido ventas")) {
                    c.recibidoVentas -= valor;
                }
            } else if (nombre == QLatin1String("Valor recibido propinas")) {
                if (efectivo) {
                    c.propinasEfectivo -= valor;
                } else if (tarjeta) {
                    c.propinasTarjeta -= valor;
                }
            } else if (nombre == QLatin1String("Valor recibido domicilio")) {
                if (efectivo) {
                    c.domiciliosEfectivo -= valor;
                } else if (tarjeta) {
                    c.domiciliosTarjeta -= valor;
                }
            }
        }
    }

    // The control row.
    ControlComandas control;
    Recordset rs = db.Query(QStringLiteral(
        "SELECT Valor, IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control'"));
    if (rs.ok() && !rs.eof()) {
        // The restricted user's opening cash comes from ControlComandas, not from this row's
        // Valor. Without a control row both figures stay 0.
        c.saldoInicial =
            c.restringido ? control.saldoInicial() : rs.numero(QStringLiteral("Valor"));
        c.ultimaFactura = rs.numero(QStringLiteral("IdFactura")) - 1;
    }

    // Outflows.
    rs = db.Query(QStringLiteral("SELECT Concepto, NombreProducto, Especie, CodigoC, SUM(Valor) "
                                 "AS valor FROM COMANCYG%1 GROUP BY Concepto, NombreProducto, "
                                 "Especie, CodigoC")
                      .arg(propias),
                  quien);
    double comprasEfectivo = 0;
    double comprasOtros = 0;
    double pagosProveedores = 0;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        const QString concepto = rs.texto(QStringLiteral("Concepto"));
        const QString especie = rs.texto(QStringLiteral("Especie"));
        const double valor = rs.numero(QStringLiteral("valor"));
        const bool efectivo = MediosPago::esEspecieEfectivo(especie);
        const QString cuenta = rs.texto(QStringLiteral("CodigoC"));
        if (concepto == QLatin1String("Compras y Gastos") &&
            !CuentasContables::esDescuentoVentas(cuenta)) {
            // The nested conditional yields the variable itself, not a copy, so += adds to the
            // chosen total. The stock account marks a purchase; any other account that gets here
            // is an expense.
            const bool compra = cuenta == QLatin1String(CuentasContables::kInventario);
            (compra ? (efectivo ? comprasEfectivo : comprasOtros)
                    : (efectivo ? c.gastosEfectivo : c.gastosOtros)) += valor;
        } else if (concepto == QLatin1String("Traslado Efectivo")) {
            c.traslados += valor;
        } else if (concepto == QLatin1String("Pago Proveedores") &&
                   !MediosPago::esEspecieTarjeta(especie)) {
            pagosProveedores += valor;
        }
    }
    c.traslados += pagosProveedores;
    // The loop's purchase totals serve the restricted user only, since they come from his own
    // rows; for the others DAO_ComanCyG supplies them.
    if (c.restringido) {
        c.comprasEfectivo = comprasEfectivo;
        c.comprasOtros = comprasOtros;
    } else {
        DAO_ComanCyG egresos;
        c.comprasEfectivo = egresos.getTotalComprasEfectivo();
        c.comprasOtros = egresos.getTotalComprasTarjeta();
    }
    c.saldoActual = DAO_Comandas().saldoActual();

    // The check, at the currency unit.
    c.a = c.porFacturar + c.recibidoVentas;
    // With 20000 open, 80000 invoiced, 5000 of discounts and 75000 received, a is 20000 + 75000
    // and b is 100000 - 5000, both 95000, so the till squares.
    c.b = c.ventasTotal -
          (c.restringido ? c.descuentosEfectivo : c.descuentosEfectivo + c.descuentosOtros);
    c.cuadra = Dinero::mismoValorEnMoneda(c.a, c.b);
    return c;
}

// Checks nothing itself: the caller decides from cuadra whether the row is due.
bool MovimientoCaja::registrarDescuadre()
{
    return DAO_Correcciones().registrar(
        QStringLiteral("Balance Inconsistente"),
        QStringLiteral("Balance Inconsistente Hora ") + Utilidades::Ahora(),
        QStringLiteral("Comandas"), 0, QStringLiteral("0"), QStringLiteral("0"));
}
