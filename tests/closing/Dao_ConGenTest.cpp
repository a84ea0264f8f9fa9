/*
 * Checks the reads over CONGEN, the history of closed days, from the rebuild of a single invoice
 * to listings, statistics, purchases and the cash count of a range. A test inserts rows through
 * Fila and the helpers of the fixture, calls one or more queries of Dao_ConGen and compares the
 * result as text or field by field. Sales, payments, discounts and purchases share that one table
 * and are told apart by concept, account code, table number and sign, so many tests add a near
 * miss that must stay out. Dates given by reference may come back rewritten, and settings in cfg()
 * change how the same rows are read.
 */
#include "closing/Dao_ConGen.h"

#include "orders/ArmadoCuenta.h"
#include "orders/FilasCuenta.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"

#include "support/FilasListado.h"
#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// One row of the history, as the daily close copies it.
struct Fila {
    // The defaults describe one settled unit of CAFE at table 5 on invoice 100, so a test names
    // just the fields that matter to it. Designated initializers must follow the order of
    // declaration, hence moving a field here breaks the tests that name it.
    QString idmesa = "5";
    QString nombre = "CAFE";
    // Sales carry a negative quantity, since they take from stock, with a positive value;
    // purchases carry a positive quantity.
    double cantidad = -1;
    double valor = 0;
    QString fecha = "2024-03-01";
    QString hora = "12:00:00";
    QString mesero = "LUIS";
    QString especie = "Efectivo";
    QString estado = "Cancelado";
    QString idfactura = "100";
    QString concepto = "Ventas";
    QString detalle;
    QString detalle1;
    QString detalle2;
    // A variant and not a double, because a row without a tax base (NULL) and a row with a base of
    // 0 are different cases for the listings.
    QVariant bimp;
    QString impx;
    double impvr = 0;
    QString tercero = "0";
    QString codigoc;
    int tdc = 0;
    QString codigoab;
    QString ok; // a payment's means code
};

class Dao_ConGenTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The working day is the 5th while rows default to the 1st, so the history under test
        // belongs to days already closed. The base class is set up first and these settings follow
        // it; a test that needs another regime changes it in its own body.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = "2024-03-05";
        cfg().cfgRegimen = "Comun";
    }

    static int insertar(const Fila &f)
    {
        // The 22 values are bound by position, so a new column needs its name, its question mark
        // and its value at the same place in the three lists. An unset base is written as NULL and
        // a set one as a number.
        const int id = ConexionBD().Insert(
            "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, "
            "Especie, estado, idfactura, concepto, Detalle, detalle1, detalle2, BImp, Impx, "
            "ImpVr, Tercero, CODIGOC, tdc, CodigoAB, ok) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {f.idmesa,    f.nombre,   f.cantidad,
             f.valor,     f.fecha,    f.hora,
             f.mesero,    f.especie,  f.estado,
             f.idfactura, f.concepto, f.detalle,
             f.detalle1,  f.detalle2, f.bimp.isNull() ? QVariant() : QVariant(f.bimp.toDouble()),
             f.impx,      f.impvr,    f.tercero,
             f.codigoc,   f.tdc,      f.codigoab,
             f.ok});
        EXPECT_GT(id, 0);
        return id;
    }
    // A payment row of an invoice.
    static Fila pago(const QString &kind, const QString &medio, double valor,
                     const QString &hora = "12:40:00", const QString &codigo = QString())
    {
        // The amount is given positive and stored negative, as money received is kept. The means
        // goes into the detail, while the Especie column stays "Efectivo" even for a card unless
        // the caller changes it. Tests that tell card from cash with these rows therefore depend
        // on the detail or on the means code.
        Fila f;
        f.nombre = "Valor recibido " + kind;
        f.concepto = "Caja Recibido";
        f.detalle = medio;
        f.valor = -valor;
        f.hora = hora;
        f.ok = codigo;
        return f;
    }
    static int tercero(const QString &nombre, bool empleado = false)
    {
        // Returns the new id, which rows keep as text in their Tercero column. The phone 555 is
        // the one that the listing of the day's invoices expects to find.
        return ConexionBD().Insert("INSERT INTO TERCEROS (IdDocumento, Nombre, Direccion, "
                                   "Telefono1, empleado) VALUES (?, ?, 'CALLE 1', '555', ?)",
                                   {nombre + "-DOC", nombre, empleado});
    }
    static QStringList filas(Recordset rs, const QStringList &columnas)
    {
        QStringList r;
        // Goes back to the first record before reading, so a recordset that has already been
        // walked gives its rows too. Cells are joined with bars and a null cell leaves nothing
        // between them, as in "C|2000|2000|".
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            QStringList celdas;
            for (const QString &c : columnas) {
                celdas << rs.texto(c);
            }
            r << celdas.join('|');
        }
        return r;
    }

    Dao_ConGen dao;
};

// ---- Closed-invoice rebuild --------------------------------------------------------------------

// Without "Agrupar Productos Cuenta" the day's invoice lists each order line, and so does the
// rebuild, in the order they were taken, each with its own note, time and discount; with it, one
// entry per product.
TEST_F(Dao_ConGenTest, LasLineasSeAgrupanSoloComoLasAgrupaLaFacturaDelDia)
{
    insertar({.nombre = "CAFE",
              .cantidad = -2,
              .valor = 6000,
              .hora = "11:50:00",
              .detalle = "SIN AZUCAR",
              .detalle1 = "500",
              .impx = "IVA 19%",
              .impvr = 958});
    insertar({.nombre = "PAN", .valor = 2000, .hora = "11:55:00"});
    insertar(
        {.nombre = "cafe", .valor = 3000, .hora = "12:10:00", .impx = "IVA 19%", .impvr = 479});
    // Sets the switch first and then rebuilds the invoice, so the same three rows are read both
    // ways. The table is a fresh variable on each call because it is passed by reference.
    const auto resumen = [this](bool agrupar) {
        cfg().cfgAgruparProductosCuenta = agrupar;
        QString mesa = "5";
        const CuentaFactura c = dao.CargarFacturaHistorico(100, mesa, "2024/03/01");
        QStringList r;
        for (const LineaComanda &l : c.lineas) {
            r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(l.NombreProducto)
                     .arg(l.cantidad)
                     .arg(l.valor.aDouble())
                     .arg(l.descuento, l.detalle, LineaComanda::textoDeHora(l.Hora));
        }
        return r;
    };
    EXPECT_EQ(resumen(false), (QStringList{"CAFE|-2|6000|500|SIN AZUCAR|11:50:00",
                                           "PAN|-1|2000|0||11:55:00", "cafe|-1|3000|0||12:10:00"}));
    // "CAFE" and "cafe" join without regard to case under the first spelling: -2 and -1 make -3,
    // and 6000 and 3000 make 9000. The discount of 500 survives, while note and time are dropped,
    // as they belong to a single order line.
    EXPECT_EQ(resumen(true), (QStringList{"CAFE|-3|9000|500||", "PAN|-1|2000|0||"}));
}

// A product's rows grouped on the rebuilt invoice add up as money: 0.10 and 0.20 make the line
// of 0.30 the subtotal holds, where doubles would add up to 0.30000000000000004.
TEST_F(Dao_ConGenTest, LasLineasAgrupadasSumanComoDinero)
{
    cfg().cfgAgruparProductosCuenta = true;
    insertar({.nombre = "MENTA", .valor = 0.1, .impx = "IVA 19%", .impvr = 0.02});
    insertar({.nombre = "MENTA", .valor = 0.2, .impx = "IVA 19%", .impvr = 0.03});
    QString mesa = "5";

    const CuentaFactura c = dao.CargarFacturaHistorico(100, mesa, "2024/03/01");

    ASSERT_EQ(c.lineas.size(), 1);
    // Amounts are compared in ten-thousandths, which are whole numbers: 0.30 is 3000 and the tax
    // of 0.02 + 0.03 is 500. Comparing doubles here could hide or invent a difference in the last
    // digits.
    EXPECT_EQ(c.lineas.at(0).valor.diezmilesimas(), 3000);
    EXPECT_EQ(c.lineas.at(0).ImpVr.diezmilesimas(), 500);
    EXPECT_EQ(c.subtotal.diezmilesimas(), 3000);
}

TEST_F(Dao_ConGenTest, UnaFacturaCerradaSeReconstruyeCampoPorCampo)
{
    const int cliente = tercero("ANA CLIENTE");
    cfg().cfgAgruparProductosCuenta = true;
    cfg().cfgServicio = 10;
    cfg().cfgPropina = true;
    cfg().cfgRedondearValores = true;
    // This first row is the source of several header fields: the customer, the 4 people in
    // detalle2 and the start of the stay at 11:50. Its waiter is blank on purpose, so the name
    // LUIS has to come from another row.
    insertar({.nombre = "CAFE",
              .cantidad = -2,
              .valor = 6000,
              .hora = "11:50:00",
              .mesero = "  ",
              .detalle1 = "500",
              .detalle2 = "4",
              .bimp = 5042.5,
              .impx = "IVA 19%",
              .impvr = 958,
              .tercero = QString::number(cliente)});
    insertar({.nombre = "cafe",
              .cantidad = -1,
              .valor = 3000,
              .hora = "12:10:00",
              .bimp = 2520.5,
              .impx = "IVA 19%",
              .impvr = 479});
    // A discount text that is no number, "x", must read as "0" on the line and add nothing to the
    // line discounts.
    insertar({.nombre = "PAN",
              .cantidad = -1,
              .valor = 1000,
              .hora = "12:20:00",
              .detalle1 = "x",
              .bimp = 925.5,
              .impx = "IMPOCONSUMO 8%",
              .impvr = 74});
    // Same invoice number and date but table 6. The rebuild asks for table 5, so JUGO must not
    // appear among the lines nor add to the subtotal.
    insertar({.idmesa = "6", .nombre = "JUGO", .valor = 500, .hora = "12:21:00"});
    Fila efectivo = pago("ventas", "Efectivo", 5000);
    // On a payment row detalle1 holds the change given and detalle2 the amount to pay at
    // settlement. Both sales payments repeat 9000 there, which must not be added up to 18000.
    efectivo.detalle1 = "1000";
    efectivo.detalle2 = "9000";
    insertar(efectivo);
    Fila tarjeta = pago("ventas", "Tarjeta", 4000, "12:41:00");
    tarjeta.detalle2 = "9000";
    insertar(tarjeta);
    Fila propina = pago("propinas", "Efectivo", 900, "12:42:00");
    propina.detalle2 = "900";
    insertar(propina);
    // The discount is filed under table 87, not under the table of the sale, so it has to be found
    // by invoice, date and account. A filter on the table alone would lose it.
    insertar({.idmesa = "87",
              .nombre = "Descuentos en Ventas",
              .cantidad = 1,
              .valor = 1000,
              .hora = "12:45:00",
              .concepto = "Descuentos en Ventas",
              .codigoc = "417501001"});
    // The same number on another closed day stays out of a rebuild of this date.
    insertar({.nombre = "VINO",
              .valor = 50000,
              .fecha = "2024-02-20",
              .bimp = 42017,
              .impx = "IVA 19%",
              .impvr = 7983});
    Fila otroDia = pago("ventas", "Efectivo", 50000);
    otroDia.fecha = "2024-02-20";
    otroDia.detalle2 = "99999";
    insertar(otroDia);

    QString mesa = "5";
    const CuentaFactura c = dao.CargarFacturaHistorico(100, mesa, "2024/03/01");

    EXPECT_EQ(c.mesa, "5");
    EXPECT_EQ(c.idFactura, 100);
    ASSERT_EQ(c.lineas.size(), 2);
    EXPECT_EQ(c.lineas.at(0).NombreProducto, "CAFE");
    EXPECT_EQ(c.lineas.at(0).cantidad, -3);
    EXPECT_EQ(c.lineas.at(0).valor.aDouble(), 9000);
    EXPECT_EQ(c.lineas.at(0).ImpVr.aDouble(), 1437);
    EXPECT_EQ(c.lineas.at(0).descuento, "500");
    EXPECT_EQ(c.lineas.at(1).NombreProducto, "PAN");
    EXPECT_EQ(c.lineas.at(1).descuento, "0");
    ASSERT_EQ(c.impuestos.size(), 2);
    EXPECT_EQ(c.impuestos.at(0).nombre, "IMPOCONSUMO 8%");
    EXPECT_EQ(c.impuestos.at(0).base, 925.5) << "the bases as stored, as the day's invoice";
    EXPECT_EQ(c.impuestos.at(1).nombre, "IVA 19%");
    EXPECT_EQ(c.impuestos.at(1).base, 7563) << "5042.5 + 2520.5, not each to the unit";
    EXPECT_EQ(c.impuestos.at(1).valor, 1437);
    EXPECT_EQ(c.valorDescuento.aDouble(), 1000);
    // Line discounts are reported on their own and are not taken off again: the total is 6000 +
    // 3000 + 1000 less the 1000 of the invoice discount, that is 9000, with the 500 left out of
    // the sum.
    EXPECT_EQ(c.descuentoLineas.aDouble(), 500);
    EXPECT_EQ(c.datosDomicilio, QString()) << "a line's discount is no delivery data";
    EXPECT_EQ(c.subtotal.aDouble(), 10000);
    EXPECT_EQ(c.totalPagar.aDouble(), 9000);
    EXPECT_TRUE(c.tienePagos);
    ASSERT_EQ(c.pagos.size(), 3);
    EXPECT_EQ(c.pagos.at(0).descripcion, " ventas Efectivo");
    EXPECT_EQ(c.pagos.at(0).valor, Dinero::desde(5000));
    EXPECT_EQ(c.pagos.at(2).descripcion, " propinas Efectivo");
    EXPECT_EQ(c.cambio.aDouble(), 1000);
    // Cash received counts the cash part of the sale, the cash tip and the change given back: 5000
    // + 900 + 1000 = 6900. The card's 4000 is missing here but present in the amount paid, 5000 +
    // 4000 = 9000, which in turn leaves out the tip.
    EXPECT_EQ(c.efectivoRecibido.aDouble(), 6900);
    EXPECT_EQ(c.propina.aDouble(), 900);
    EXPECT_EQ(c.pagado.aDouble(), 9000);
    EXPECT_EQ(c.valorPago.aDouble(), 9000) << "the other day's 99999 is not this invoice's";
    EXPECT_TRUE(c.medioCredito.isEmpty());
    EXPECT_EQ(c.personas, 4);
    EXPECT_EQ(c.mesero, "LUIS");
    // The stay runs from the first line at 11:50 to the last payment at 12:42, 52 minutes. The
    // discount row of 12:45 does not stretch it, although that row does give the invoice its hour
    // below.
    EXPECT_EQ(c.permanencia, 52);
    EXPECT_EQ(c.fecha, QDate(2024, 3, 1));
    EXPECT_EQ(c.hora, QTime(12, 45));
    // Ten percent of 925.5 + 7563 is 848.85, which goes down to 800 and not to the nearer 850.
    EXPECT_EQ(c.propinaSugerida.aDouble(), 800)
        << "10 % of the bases 8488.5, rounded as money (to 50)";
    EXPECT_EQ(c.tercero.idTercero, cliente);
    EXPECT_EQ(c.tercero.Nombre, "ANA CLIENTE");
}

// The discount is the row on the sales discounts' account, whatever the user renamed it to; a
// customer's withholding, filed under the same kind of row, is none.
TEST_F(Dao_ConGenTest, UnDescuentoRenombradoSigueSiendoElDescuentoDeLaFactura)
{
    // The figures fit together: 11900 less the withholding of 300 and the discount of 1500 is the
    // 10100 paid. Reading both rows as discounts would give 1800.
    insertar({.valor = 11900, .impvr = 1900});
    insertar(pago("ventas", "Efectivo", 10100));
    insertar({.idmesa = "87",
              .nombre = "Retencion Fuente",
              .cantidad = 1,
              .valor = 300,
              .concepto = "Descuentos en Ventas",
              .codigoc = "236540001"});
    insertar({.idmesa = "87",
              .nombre = "DESCUENTO CLIENTE FIEL",
              .cantidad = 1,
              .valor = 1500,
              .concepto = "Descuentos en Ventas",
              .codigoc = "417501001"});

    QString mesa = "5";
    const CuentaFactura c = dao.CargarFacturaHistorico(100, mesa, "2024/03/01");

    EXPECT_EQ(c.valorDescuento.aDouble(), 1500);
    // The date narrows the search and an empty one leaves it open. Both forms must agree with the
    // rebuild above, since the invoice exists on a single day here.
    EXPECT_EQ(dao.getDescuentoFactura(100, "5", "2024/03/01"), 1500);
    EXPECT_EQ(dao.getDescuentoFactura(100, "5", QString()), 1500);
    QString desde = "2024-03-01";
    QString hasta = "2024-03-01";
    EXPECT_THAT(filas(dao.RelacionFaturasDescuentos(desde, hasta), {"IDFACTURA", "DESCUENTO"}),
                ElementsAre("100|1500"))
        << "the discounts' listing of the period, without the withholding";
}

TEST_F(Dao_ConGenTest, ElEfectivoRecibidoSumaElCambio)
{
    Fila p = pago("ventas", "Efectivo", 26000);
    // The customer handed over 30000, of which 26000 paid the account and 4000 went back. The
    // payment row stores the net amount, so the change has to be added to learn the cash received
    // and must not be added to the amount paid.
    p.detalle1 = "4000";
    p.detalle2 = "26000";
    insertar(p);

    QString mesa = "5";
    const CuentaFactura c = dao.CargarFacturaHistorico(100, mesa, "");

    EXPECT_EQ(c.efectivoRecibido.aDouble(), 30000);
    EXPECT_EQ(c.cambio.aDouble(), 4000);
    EXPECT_EQ(c.pagado.aDouble(), 26000);
    EXPECT_EQ(c.subtotal.aDouble(), 0) << "no sale rows";
    EXPECT_EQ(c.propinaSugerida.aDouble(), 0);
}

// An invoice reversed, changed and paid again under its number keeps the reversed payment rows,
// zeroed and renamed with their old amount; the amount to pay at settlement is that of the
// settlement that stands, as the day's invoice reads it.
TEST_F(Dao_ConGenTest, UnaFacturaReversadaYPagadaDeNuevoLeeElValorAPagarVigente)
{
    insertar({.idmesa = "1005", .valor = 54000});
    // The voided payment comes first, at 12:40, with a value of 0 and its old 77500 still in
    // detalle2. Taking the first or the largest amount to pay would give 77500; the payment of
    // 12:50 is the one in force. The old amount is also appended to the name, so that name no
    // longer equals that of a standing payment.
    Fila anulada = pago("ventas", "Efectivo", 0);
    anulada.idmesa = "1005";
    anulada.nombre = "Valor recibido ventas..-77500";
    anulada.detalle2 = "77500";
    insertar(anulada);
    Fila vigente = pago("ventas", "Tarjeta", 54000, "12:50:00");
    vigente.idmesa = "1005";
    vigente.detalle2 = "54000";
    insertar(vigente);

    QString mesa = "1005";
    const CuentaFactura c = dao.CargarFacturaHistorico(100, mesa, "2024-03-01");

    EXPECT_EQ(c.valorPago.aDouble(), 54000);
    EXPECT_EQ(c.totalPagar.aDouble(), 54000);
    EXPECT_EQ(c.pagado.aDouble(), 54000);
}

// A closed delivery reads as it read on its day, so its reprint is its invoice: the delivery
// charge received is its charge, and the account is a delivery.
TEST_F(Dao_ConGenTest, UnDomicilioCerradoLlevaSuCargoComoElDelDia)
{
    insertar({.idmesa = "2005", .valor = 25000, .bimp = 21008, .impx = "IVA 19%", .impvr = 3992});
    Fila ventas = pago("ventas", "Efectivo", 25000);
    ventas.idmesa = "2005";
    ventas.detalle2 = "25000";
    insertar(ventas);
    // The charge is a payment row of its own kind, "domicilio". It lands in the same field that
    // holds the tip at a table, adds to the cash received (25000 + 3000 = 28000) and stays out of
    // both the amount paid and the total.
    Fila cargo = pago("domicilio", "Efectivo", 3000);
    cargo.idmesa = "2005";
    insertar(cargo);

    // Left empty, so the table is found from the rows; 2005 then makes the account a delivery.
    QString mesa;
    const CuentaFactura c = dao.CargarFacturaHistorico(100, mesa, "2024-03-01");

    EXPECT_EQ(c.tipoCuenta, ClaseCuenta::Tipo::Domicilio);
    EXPECT_EQ(c.propina.aDouble(), 3000);
    EXPECT_EQ(c.pagado.aDouble(), 25000);
    EXPECT_EQ(c.efectivoRecibido.aDouble(), 28000);
    EXPECT_EQ(c.totalPagar.aDouble(), 25000);
}

TEST_F(Dao_ConGenTest, SinMesaSeDevuelveLaDeLaPrimeraVentaDeEsaFecha)
{
    // The oldest row of the number is on another date, so it must not supply the table. Among the
    // rows of the 1st the sale at 10:00 comes before that of 10:05, which gives 12.
    insertar({.idmesa = "ESPERA 2", .fecha = "2024-02-01", .hora = "09:00:00"});
    insertar({.idmesa = "12", .hora = "10:00:00"});
    insertar({.idmesa = "14", .hora = "10:05:00"});

    QString mesa;
    // The table is both input and output: an empty one is filled in for the caller, and the
    // rebuild then keeps to that account. The date is given with the day first, unlike in most
    // calls, and must find the same rows.
    const CuentaFactura c = dao.CargarFacturaHistorico(100, mesa, "01/03/2024");

    EXPECT_EQ(mesa, "12");
    EXPECT_EQ(c.mesa, "12");
    EXPECT_EQ(c.lineas.size(), 1) << "only the lines of that account";
}

// A closed invoice reprints with the taxes and the money of the invoice it was on its day: the
// same rows read from the day journal and from the history give the same figures. A line sold
// without tax stores " " or "0" as its tax name: neither is a tax of the invoice.
TEST_F(Dao_ConGenTest, LaReimpresionTieneLosImpuestosYLosPagosDeLaFacturaDelDia)
{
    QList<Fila> filas;
    filas << Fila{.nombre = "CAFE", .valor = 6000, .bimp = 5042.5, .impx = "IVA 19%", .impvr = 958};
    filas << Fila{.nombre = "AGUA", .valor = 2000, .bimp = 2000, .impx = "0"};
    filas << Fila{.nombre = "PAN", .valor = 1000, .bimp = 1000, .impx = " "};
    // Written in lower case to show that a tax is matched without regard to case: 5042.5 + 2520.5
    // = 7563 of base and 958 + 479 = 1437 of tax. The bases of AGUA and PAN, 2000 and 1000, enter
    // no tax.
    filas << Fila{.nombre = "TE", .valor = 3000, .bimp = 2520.5, .impx = "iva 19%", .impvr = 479};
    Fila efectivo = pago("ventas", "Efectivo", 8000, "12:40:00", "0");
    efectivo.detalle1 = "2000";
    efectivo.detalle2 = "12000";
    filas << efectivo;
    Fila tarjeta = pago("ventas", "Tarjeta", 4000, "12:41:00", "1");
    tarjeta.detalle2 = "12000";
    filas << tarjeta;
    Fila propina = pago("propinas", "Efectivo", 900, "12:42:00", "0");
    propina.detalle2 = "900";
    filas << propina;
    for (const Fila &f : filas) {
        insertar(f);
        // The journal row takes the same fields as the history row, with two differences in form:
        // the invoice is bound as an integer, and an unset base becomes 0 where the history gets
        // NULL. Payments are such rows, so the two readings have to treat both forms alike.
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO COMANDAS (idmesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
                      "Mesero, Especie, Estado, IdFactura, Concepto, Detalle, Detalle1, Detalle2, "
                      "BImp, Impx, ImpVr, Tercero, ok) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {f.idmesa, f.nombre, f.cantidad, f.valor, f.fecha, f.hora, f.mesero,
                       f.especie, f.estado, f.idfactura.toInt(), f.concepto, f.detalle, f.detalle1,
                       f.detalle2, f.bimp.toDouble(), f.impx, f.impvr, f.tercero, f.ok}),
                  0);
    }

    QString mesa = "5";
    const CuentaFactura historia = dao.CargarFacturaHistorico(100, mesa, "2024-03-01");
    // The day's side is built from the journal's rows by the code that makes the open day's
    // invoice, with the same settings. Comparing the two results keeps the reprint tied to that
    // code, beyond the fixed numbers checked first.
    const CuentaFactura dia =
        ArmadoCuenta::armar(FilasCuenta::leerFactura(100, "5"), {}, cfg(), 0, "12:45:00", false);

    ASSERT_EQ(historia.impuestos.size(), 1) << "no tax named \" \" or \"0\"";
    EXPECT_EQ(historia.impuestos.at(0).nombre, "IVA 19%");
    EXPECT_EQ(historia.impuestos.at(0).base, 7563);
    EXPECT_EQ(historia.impuestos.at(0).valor, 1437);
    EXPECT_EQ(historia.pagado.aDouble(), 12000);
    EXPECT_EQ(historia.propina.aDouble(), 900);
    EXPECT_EQ(historia.cambio.aDouble(), 2000);
    EXPECT_EQ(historia.efectivoRecibido.aDouble(), 10900);
    // The sizes are asserted before the loop because at() requires a valid index; a list that came
    // out shorter would stop the program instead of failing the test.
    ASSERT_EQ(dia.impuestos.size(), historia.impuestos.size());
    for (qsizetype i = 0; i < dia.impuestos.size(); ++i) {
        EXPECT_EQ(dia.impuestos.at(i).nombre, historia.impuestos.at(i).nombre);
        EXPECT_EQ(dia.impuestos.at(i).base, historia.impuestos.at(i).base);
        EXPECT_EQ(dia.impuestos.at(i).valor, historia.impuestos.at(i).valor);
    }
    ASSERT_EQ(dia.pagos.size(), historia.pagos.size());
    for (qsizetype i = 0; i < dia.pagos.size(); ++i) {
        EXPECT_EQ(dia.pagos.at(i).descripcion, historia.pagos.at(i).descripcion);
        EXPECT_EQ(dia.pagos.at(i).codigo, historia.pagos.at(i).codigo);
        EXPECT_EQ(dia.pagos.at(i).valor, historia.pagos.at(i).valor);
    }
    EXPECT_EQ(dia.pagado.aDouble(), historia.pagado.aDouble());
    EXPECT_EQ(dia.propina.aDouble(), historia.propina.aDouble());
    EXPECT_EQ(dia.cambio.aDouble(), historia.cambio.aDouble());
    EXPECT_EQ(dia.efectivoRecibido.aDouble(), historia.efectivoRecibido.aDouble());
    EXPECT_EQ(dia.valorPago.aDouble(), historia.valorPago.aDouble());
}

TEST_F(Dao_ConGenTest, UnaFacturaQueNoExisteDaElRegistroVacio)
{
    QString mesa = "9";
    // Without rows the call still returns a usable record. It keeps the table, number and date
    // that were asked for, "NN" stands for the waiter and the hour is null.
    const CuentaFactura c = dao.CargarFacturaHistorico(4242, mesa, "2024/03/01");

    EXPECT_EQ(c.mesa, "9");
    EXPECT_EQ(c.idFactura, 4242);
    EXPECT_TRUE(c.lineas.isEmpty());
    EXPECT_TRUE(c.impuestos.isEmpty());
    EXPECT_TRUE(c.pagos.isEmpty());
    // True although the list of payments is empty, so the flag cannot be used to conclude that
    // there is a payment to read.
    EXPECT_TRUE(c.tienePagos);
    EXPECT_EQ(c.mesero, "NN");
    EXPECT_EQ(c.personas, 0);
    EXPECT_EQ(c.permanencia, 0);
    EXPECT_TRUE(c.hora.isNull());
    EXPECT_EQ(c.fecha, QDate(2024, 3, 1));
    EXPECT_EQ(c.tercero.idTercero, 0);
    EXPECT_EQ(dao.UltimaHoraFactura(0, ""), "12:30:45") << "invoice 0 is the current time";
}

TEST_F(Dao_ConGenTest, LaEstadiaCruzaLaMedianoche)
{
    insertar({.hora = "23:50:00"});
    // Both rows carry the date of the 1st, the working day, although the payment was made after
    // midnight. A plain difference from 23:50 to 00:20 would be -1410 minutes; a day has to be
    // added to get 30.
    insertar(pago("ventas", "Efectivo", 1000, "00:20:00"));

    EXPECT_EQ(dao.getPermanenciaFactura(100, "5", "2024-03-01"), 30);
}

// The credit label is the name of the means that charged an account (by the kind of its means,
// whose code the payment keeps), whatever payment line carries it first; a word in a means' name
// makes no charge.
struct CasoCredito {
    // The name doubles as the suffix of the test case, so it holds letters alone. The next three
    // fields describe the payment at 12:40, and the last one is the label expected on the invoice.
    const char *nombre;
    const char *primeraLinea;
    const char *primerMedio;
    const char *primerCodigo;
    const char *etiqueta;
};

class EtiquetaCreditoTest : public Dao_ConGenTest,
                            public ::testing::WithParamInterface<CasoCredito> {};

TEST_P(EtiquetaCreditoTest, ElMedioDeCreditoEsElNombreDelMedioQueCarga)
{
    const CasoCredito c = GetParam();
    // Every means gets the same Nombre, so the name of the setting cannot tell them apart; the
    // stored class has to. The code in Vr is the one that payment rows keep in their ok column.
    const auto medio = [](const char *codigo, const char *nombre, MediosPago::Clase clase) {
        MedioPago m;
        m.Nombre = QStringLiteral("Medios de Pago Tarjeta");
        m.Vr = QString::fromLatin1(codigo);
        m.descripcion = QString::fromUtf8(nombre);
        m.claseGuardada = clase;
        cfg().cfgMediosPago << m;
    };
    medio("2", "Fiado Cliente", MediosPago::Clase::CreditoCliente);
    medio("3", "Credito Empleado", MediosPago::Clase::CreditoCliente);
    // A card whose name contains the word for credit. Its class does not charge an account, so it
    // must not become the label.
    medio("5", "CREDITO CASA", MediosPago::Clase::Tarjeta);
    insertar({.valor = 20000});
    insertar(pago(c.primeraLinea, c.primerMedio, 2000, "12:40:00", c.primerCodigo));
    // This second payment does charge an account, so a label is found in each case. When the 12:40
    // payment also charges one, as "Fiado Cliente" does for a tip, the earlier one wins.
    insertar(pago("ventas", "Credito Empleado", 20000, "12:41:00", "3"));

    QString mesa = "5";
    EXPECT_EQ(dao.CargarFacturaHistorico(100, mesa, "").medioCredito, c.etiqueta);
}

INSTANTIATE_TEST_SUITE_P(Casos, EtiquetaCreditoTest,
                         ::testing::Values(CasoCredito{"VentaACredito", "ventas", "Efectivo", "0",
                                                       "Credito Empleado"},
                                           CasoCredito{"PropinaACreditoPrimero", "propinas",
                                                       "Fiado Cliente", "2", "Fiado Cliente"},
                                           CasoCredito{"NombreDeCreditoQueNoCarga", "propinas",
                                                       "CREDITO CASA", "5", "Credito Empleado"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// The suggested tip by kind of account and regime.
struct CasoSugerida {
    // The table number decides the kind of account, and the regime is varied to show that it does
    // not change the tip.
    const char *nombre;
    const char *mesa;
    const char *regimen;
    double esperada;
};

class PropinaSugeridaTest : public Dao_ConGenTest,
                            public ::testing::WithParamInterface<CasoSugerida> {};

// The same rule as the open day's: the tip on the invoice's tax base rounded to the fifty as
// money is kept, none on the counter, the delivery charge on a delivery.
TEST_P(PropinaSugeridaTest, SeCalculaConLaReglaDelDia)
{
    const CasoSugerida c = GetParam();
    cfg().cfgRegimen = c.regimen;
    cfg().cfgServicio = 10;
    cfg().cfgPropina = true;
    cfg().cfgRedondearValores = true;
    cfg().cfgValorDomicilio = 3000;
    // One sale serves each case. Its base of 45678 at 10 percent gives 4567.8, which is rounded
    // down to 4550; starting from the value of 54357 would give 5435.7 instead. The delivery
    // charge of 3000 is the one set above and does not depend on the sale.
    insertar({.idmesa = c.mesa, .valor = 54357, .bimp = 45678, .impx = "IVA 19%", .impvr = 8679});

    QString mesa = c.mesa;
    EXPECT_EQ(dao.CargarFacturaHistorico(100, mesa, "").propinaSugerida.aDouble(), c.esperada);
}

// Table 1000 is on the edge and counts as counter for the tip. The listing of invoices further
// down files the same number under table sales, so the two limits are not interchangeable.
INSTANTIATE_TEST_SUITE_P(Casos, PropinaSugeridaTest,
                         ::testing::Values(CasoSugerida{"MostradorSinPropina", "1500", "Comun", 0},
                                           CasoSugerida{"SobreLaBase", "5", "Comun", 4550},
                                           CasoSugerida{"Domicilio", "2100", "Comun", 3000},
                                           CasoSugerida{"MilEsMostrador", "1000", "Comun", 0},
                                           CasoSugerida{"SimplificadoSobreLaBase", "5",
                                                        "Simplificado", 4550}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(Dao_ConGenTest, SinFechaSeReunenTodosLosDiasDeLaFactura)
{
    // With grouping on, the CAFE lines of both days become one line, which is why reading index 0
    // is enough to see the sum of 3000.
    cfg().cfgAgruparProductosCuenta = true;
    insertar({.valor = 1000, .fecha = "2024-03-01", .bimp = 840, .impx = "IVA 19%", .impvr = 160});
    insertar({.valor = 2000, .fecha = "2024-03-02", .bimp = 1681, .impx = "IVA 19%", .impvr = 319});

    // An empty date adds up both days, 840 + 1681 = 2521, and a given date keeps to its own.
    // Invoice numbers can repeat on other days, so a caller that wants one invoice has to pass its
    // date.
    EXPECT_EQ(dao.ImpuestosFacturaHistorico(100, "5", "").at(0).base, 2521);
    EXPECT_EQ(dao.ImpuestosFacturaHistorico(100, "5", "2024-03-02").at(0).base, 1681);
    EXPECT_EQ(dao.LineasFacturaHistorico(100, "5", "").at(0).valor.aDouble(), 3000);
}

// ---- Invoice queries and lists -----------------------------------------------------------------

struct CasoClase {
    const char *nombre;
    const char *mesa;
    const char *clase;
};

class ClaseVentaTest : public Dao_ConGenTest, public ::testing::WithParamInterface<CasoClase> {};

TEST_P(ClaseVentaTest, LaCuentaDiceLaClaseDeVenta)
{
    const CasoClase c = GetParam();
    // The row needs a positive value, because under the common regime the listing drops invoices
    // of value 0.
    insertar({.idmesa = c.mesa, .valor = 1000, .bimp = 840});

    QString f1 = "01/03/2024";
    QString f2;
    Recordset rs = dao.RelacionFaturas(f1, false, f2);

    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("MESA"), c.clase);
}

// The cases sit on the edges: 1000 is still a table, 1001 and 2000 are counter, and 2001 starts
// the deliveries. "ESPERA 3" is no number and must fall under table sales instead of failing in a
// numeric comparison.
INSTANTIATE_TEST_SUITE_P(Casos, ClaseVentaTest,
                         ::testing::Values(CasoClase{"Mesa1000", "1000", "Ventas a la Mesa"},
                                           CasoClase{"Mostrador1001", "1001", "Ventas Mostrador"},
                                           CasoClase{"Mostrador2000", "2000", "Ventas Mostrador"},
                                           CasoClase{"Domicilio2001", "2001", "Ventas Domicilios"},
                                           CasoClase{"Espera", "ESPERA 3", "Ventas a la Mesa"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(Dao_ConGenTest, LaRelacionDeFacturasOrdenaPorNumeroYDevuelveLasFechas)
{
    insertar({.idmesa = "3", .valor = 12000, .idfactura = "10"});
    insertar({.idmesa = "2001", .valor = 2000, .idfactura = "9"});
    // Three rows must stay out of the first listing: invoice 8 for its value of 0, the sale
    // without an invoice number, and invoice 12 for its date.
    insertar({.idmesa = "3", .valor = 0, .idfactura = "8"});
    insertar({.idmesa = "3", .valor = 500, .idfactura = "0"});
    insertar({.idmesa = "1500", .valor = 1234567, .idfactura = "11", .impvr = 197110});
    insertar({.idmesa = "3", .valor = 700, .fecha = "2024-03-02", .idfactura = "12"});

    QString f1 = "2024-03-01";
    QString f2;
    Recordset rs = dao.RelacionFaturas(f1, false, f2);

    EXPECT_EQ(f1, "2024/03/01");
    EXPECT_EQ(f2, "2024/03/01") << "an empty end is the start";
    // Under the common regime the total comes as text with points for thousands, while the base is
    // a plain number: 1234567 - 197110 = 1037457. The order is numeric, since as text "10" would
    // come before "9".
    EXPECT_THAT(filas(rs, {"IDFACTURA", "TOTAL", "BASE", "MESA"}),
                ElementsAre("9|2.000|2000|Ventas Domicilios", "10|12.000|12000|Ventas a la Mesa",
                            "11|1.234.567|1037457|Ventas Mostrador"));
    Recordset agrupada = dao.RelacionFaturas(f1, true, f2);
    // Grouped, the kind of sale goes before the number: table (10), delivery (9) and counter (11).
    // The end date filled in by the first call is passed on here.
    EXPECT_THAT(filas(agrupada, {"IDFACTURA"}), ElementsAre("10", "9", "11"));
    cfg().cfgRegimen = "Simplificado";
    Recordset simple = dao.RelacionFaturas(f1, true, f2);
    // Four columns are returned outside the common regime, and the total comes without points.
    // Code that reads this listing has to allow for both shapes.
    EXPECT_EQ(simple.FieldCount(), 4);
    EXPECT_THAT(filas(simple, {"IDFACTURA", "TOTAL"}),
                ElementsAre("8|0", "10|12000", "9|2000", "11|1234567"))
        << "other regimes keep the lines of value 0";
}

// The listing of closed days shows what each invoice charged, in both regimes: invoice 10 of
// the 1st sold 11,900 and granted 1,000 of discount; invoice 10 of the 2nd, another invoice of
// the same number, granted none.
TEST_F(Dao_ConGenTest, LaRelacionDeDiasCerradosDaLoQueCobroCadaFactura)
{
    insertar({.valor = 11900, .idfactura = "10", .impvr = 1900});
    insertar({.idmesa = "87",
              .nombre = "Descuentos en Ventas",
              .valor = 1000,
              .idfactura = "10",
              .concepto = "Descuentos en Ventas",
              .codigoc = "417501001"});
    insertar(
        {.idmesa = "6", .valor = 5950, .fecha = "2024-03-02", .idfactura = "10", .impvr = 950});

    QString f1 = "2024-03-01";
    QString f2 = "2024-03-02";
    // The discount lowers the base and not the tax: 11900 - 1000 = 10900, less 1900 of tax leaves
    // 9000. Grouping by number alone would join the two invoices into one and apply the discount
    // to the wrong sum.
    EXPECT_THAT(
        filas(dao.RelacionFaturas(f1, false, f2),
              {"IDFACTURA", "TOTAL", "BASE", "IMPUESTO", "MESA"}),
        ElementsAre("10|10.900|9000|1900|Ventas a la Mesa", "10|5.950|5000|950|Ventas a la Mesa"));
    cfg().cfgRegimen = "Simplificado";
    EXPECT_THAT(filas(dao.RelacionFaturas(f1, false, f2), {"IDFACTURA", "TOTAL"}),
                ElementsAre("10|10900", "10|5950"));
}

// Each invoice as it charged: invoice 10's lines less its discount, which is also a column of
// its own.
TEST_F(Dao_ConGenTest, LaRelacionDelDiaDaLoQueCobroCadaFacturaConSuDescuentoAparte)
{
    insertar({.valor = 11900, .idfactura = "10", .impvr = 1900});
    insertar({.valor = 5950, .idfactura = "9", .impvr = 950});
    insertar({.idmesa = "87",
              .nombre = "Descuentos en Ventas",
              .valor = 1000,
              .idfactura = "10",
              .concepto = "Descuentos en Ventas",
              .codigoc = "417501001"});

    QString fecha = "01/03/2024";
    Recordset rs = dao.RelacionFacturas(fecha);

    EXPECT_EQ(fecha, "2024/03/01");
    // The total of 10900 already has the discount taken off, so the last column is for information
    // and must not be subtracted again.
    EXPECT_THAT(filas(rs, {"IDFACTURA", "BASE", "IMPUESTO", "TOTAL", "DESCUENTO"}),
                ElementsAre("9|5000|950|5950|0", "10|9000|1900|10900|1000"));
}

// Invoice 10 joined table 5 (12,000 in cash, tax 1,600 after the discount) and table 6 (8,000
// by card, tax 1,000) and granted 1,000 of discount once: every listing of closed days gives
// 19,000 for it, its rows sharing the discount as they share the sale (600 and 400).
TEST_F(Dao_ConGenTest, UnaFacturaDeDosCuentasDescuentaUnaVezSuDescuento)
{
    // The discount is shared by value: 12000 of 20000 bears 600 and 8000 bears 400. The rows then
    // read 11400 and 7600, and taking off the taxes of 1600 and 1000 leaves bases of 9800 and
    // 6600. Subtracting the full 1000 from both rows would lose 1000 of the sale.
    insertar({.idmesa = "5", .valor = 12000, .idfactura = "10", .bimp = 9800, .impvr = 1600});
    insertar({.idmesa = "6",
              .valor = 8000,
              .especie = "Tarjeta",
              .idfactura = "10",
              .bimp = 6600,
              .impvr = 1000});
    insertar({.idmesa = "87",
              .nombre = "Descuentos en Ventas",
              .valor = 1000,
              .idfactura = "10",
              .concepto = "Descuentos en Ventas",
              .codigoc = "417501001"});

    QString f1 = "2024-03-01";
    QString f2;
    // Both rows have the same invoice number, so their relative order is left open. The listing by
    // invoice, checked below, joins them into one row of 19000.
    EXPECT_THAT(
        filas(dao.RelacionFaturas(f1, false, f2), {"IDFACTURA", "TOTAL", "BASE", "IMPUESTO"}),
        UnorderedElementsAre("10|11.400|9800|1600", "10|7.600|6600|1000"));
    QString desde = "2024-03-01";
    QString hasta;
    EXPECT_THAT(filas(dao.FacturasDia(desde, hasta), {"Mesa", "Total", "SubTotal", "Impuesto"}),
                UnorderedElementsAre("5|11400|9800|1600", "6|7600|6600|1000"));
    QString fecha = "01/03/2024";
    EXPECT_THAT(filas(dao.RelacionFacturas(fecha), {"IDFACTURA", "TOTAL", "DESCUENTO"}),
                ElementsAre("10|19000|1000"));
    cfg().cfgRegimen = "Simplificado";
    EXPECT_THAT(filas(dao.RelacionFaturas(f1, false, f2), {"IDFACTURA", "TOTAL"}),
                UnorderedElementsAre("10|11400", "10|7600"));
}

// Invoice 10 charged two taxes and printed each rounded once: IVA 1,596.6 as 1,597 and INC
// 740.6 as 741, 2,338 in all. Every listing of closed days gives it that tax, not the 2,337 of
// its lines' taxes added together and rounded once.
TEST_F(Dao_ConGenTest, UnaFacturaDeDosImpuestosDaCadaUnoComoLoImprimio)
{
    // Rounding each tax first gives 1597 + 741 = 2338, while 1596.6 + 740.6 = 2337.2 would round
    // to 2337. The base is what remains of the total, 20000 - 2338 = 17662, so base and tax always
    // add up to the amount charged here.
    insertar(
        {.valor = 10000, .idfactura = "10", .bimp = 8403.4, .impx = "IVA 19%", .impvr = 1596.6});
    insertar({.valor = 10000, .idfactura = "10", .bimp = 9259.4, .impx = "INC 8%", .impvr = 740.6});

    QString f1 = "2024-03-01";
    QString f2;
    EXPECT_THAT(
        filas(dao.RelacionFaturas(f1, false, f2), {"IDFACTURA", "TOTAL", "BASE", "IMPUESTO"}),
        ElementsAre("10|20.000|17662|2338"));
    QString desde = "2024-03-01";
    QString hasta;
    EXPECT_THAT(filas(dao.FacturasDia(desde, hasta), {"id", "Total", "SubTotal", "Impuesto"}),
                ElementsAre("10|20000|17662|2338"));
    QString fecha = "01/03/2024";
    EXPECT_THAT(filas(dao.RelacionFacturas(fecha), {"IDFACTURA", "BASE", "IMPUESTO", "TOTAL"}),
                ElementsAre("10|17662|2338|20000"));
    QStringList impreso;
    // The taxes of the reprint come from another method than the listings. Formatting them as
    // money shows that the printed figures, 741 and 1.597, add up to the 2338 listed above.
    for (const ImpuestoCuenta &i : dao.ImpuestosFacturaHistorico(10, "5", "2024-03-01")) {
        impreso << i.nombre + "|" + Utilidades::FormatoMoneda(i.valor);
    }
    EXPECT_THAT(impreso, ElementsAre("INC 8%|741", "IVA 19%|1.597")) << "what the reprint shows";
}

TEST_F(Dao_ConGenTest, LasFacturasDelDiaFiltranYTraenAlCliente)
{
    const int cliente = tercero("ANA CLIENTE");
    insertar({.valor = 11900,
              .hora = "12:00:00",
              .idfactura = "10",
              .bimp = 10000,
              .impvr = 1900,
              .tercero = QString::number(cliente)});
    insertar({.valor = 5950,
              .hora = "13:15:00",
              .idfactura = "10",
              .bimp = 5000,
              .impvr = 950,
              .tercero = QString::number(cliente)});
    // A courtesy is listed along with the sales. It has no customer, so name and phone come out
    // empty while the row itself must stay.
    insertar({.valor = 3000,
              .especie = "Cortesia",
              .idfactura = "9",
              .concepto = "Cortesia X",
              .bimp = 3000});
    // Its base is NULL, which keeps invoice 11 out although it has a value. Invoice 12 is left out
    // with a value of 0, and the next row for its invoice number 0.
    insertar({.valor = 100, .idfactura = "11"}); // no tax base
    insertar({.valor = 0, .idfactura = "12", .bimp = 0});
    insertar({.valor = 100, .idfactura = "0", .bimp = 100});

    QString desde = "2024-03-01";
    QString hasta;
    Recordset rs = dao.FacturasDia(desde, hasta);

    EXPECT_EQ(hasta, "2024/03/01");
    // The two sales of invoice 10 become one row: 11900 + 5950 = 17850, bases 15000 and taxes
    // 2850, with the later of the two hours. The empty end date comes back as the start.
    EXPECT_THAT(
        filas(rs, {"id", "Total", "SubTotal", "Impuesto", "Hrs", "Nombre", "Telefono"}),
        ElementsAre("9|3000|3000|0|12:00:00||", "10|17850|15000|2850|13:15:00|ANA CLIENTE|555"));
    // The amounts are numbers, for a screen to write as it writes money.
    rs.MoveFirst();
    // Moves on to invoice 10, the second row, whose total is checked after the types.
    rs.MoveNext();
    for (const char *columna : {"Total", "SubTotal", "Impuesto"}) {
        EXPECT_EQ(rs.Fields(QString::fromLatin1(columna)).typeId(), QMetaType::Double) << columna;
    }
    EXPECT_DOUBLE_EQ(rs.numero("Total"), 17850);
}

// A courtesy keeps the tax its lines were priced with, but nobody paid it: the listings of
// invoices show it with no tax, its whole value as the base.
TEST_F(Dao_ConGenTest, UnaCortesiaNoTraeImpuestoRecibidoALosListados)
{
    insertar({.valor = 11900, .idfactura = "10", .bimp = 10000, .impvr = 1900});
    // The stored base of 5000 and tax of 950 are ignored for a courtesy, and the base becomes the
    // whole 5950. The ordinary sale beside it keeps its tax, so the rule hangs on the kind of row
    // and not on the listing.
    insertar({.valor = 5950,
              .especie = "Cortesia",
              .idfactura = "9",
              .concepto = "Cortesia Gerencia",
              .bimp = 5000,
              .impvr = 950});

    QString desde = "2024-03-01";
    QString hasta;
    EXPECT_THAT(filas(dao.FacturasDia(desde, hasta), {"id", "Total", "SubTotal", "Impuesto"}),
                ElementsAre("9|5950|5950|0", "10|11900|10000|1900"));
    QString f1 = "2024-03-01";
    QString f2;
    EXPECT_THAT(filas(dao.RelacionFaturas(f1, false, f2), {"IDFACTURA", "BASE", "IMPUESTO"}),
                ElementsAre("9|5950|0", "10|10000|1900"));
}

TEST_F(Dao_ConGenTest, ExisteFacturaCompraSoloParaElMismoProveedor)
{
    insertar({.idmesa = "87",
              .nombre = "HARINA",
              .valor = 1000,
              .idfactura = "F-1",
              .concepto = "Compras y Gastos",
              .tercero = "7"});

    // Suppliers number their own invoices, so a number alone does not identify a purchase; number
    // and party must both match.
    EXPECT_TRUE(dao.existeFacturaCompra("F-1", 7));
    EXPECT_FALSE(dao.existeFacturaCompra("F-1", 8));
    EXPECT_FALSE(dao.existeFacturaCompra("F-2", 7));
}

TEST_F(Dao_ConGenTest, ReimprimirDejaLasNotasYUnaFilaDeAuditoria)
{
    // Two rows with different notes and dates share the number. Marking must leave both without
    // the word "Imprimir" and write a single audit row for the invoice, not one per line.
    insertar({.fecha = "2024-03-01", .detalle = "sin cebolla"});
    insertar({.fecha = "2024-03-02", .detalle = "bien caliente"});

    EXPECT_TRUE(dao.MarcarFactura("100"));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE Detalle = 'Imprimir'"), 0);
    Recordset a = ConexionBD().Query("SELECT * FROM CORRECCIONES");
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.texto("Concepto"), "Reimpresion Factura");
    EXPECT_EQ(a.entero("IdFactura"), 100);
    // The audit row carries the working date on which the reprint was made, not either date of the
    // invoice.
    EXPECT_EQ(a.texto("Fecha"), "2024-03-05");
}

TEST_F(Dao_ConGenTest, LasFacturasACreditoDicenQuienLasDebe)
{
    const int empleado = tercero("PEDRO MESERO", true);
    const int cliente = tercero("CLIENTE SIN USUARIO");
    // Just the employee gets a user, which is where the access in the listing comes from. The
    // other party has none and must still be listed, with that column empty.
    ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, acceso) "
                         "VALUES (?, 150, 'PEDRO MESERO', 'MESERO')",
                         {empleado});
    const QString sql = "INSERT INTO CXPG (IdEmpleado, Nombre, Valor, Fecha, Estado, IdFactura, "
                        "Concepto) VALUES (?, ?, ?, ?, 'Pendiente', ?, ?)";
    ConexionBD().comando(
        sql, {empleado, "PEDRO MESERO", 8000, "2024-03-01", "120", "Consumo Factura N° 120"});
    ConexionBD().comando(sql, {cliente, "CLIENTE SIN USUARIO", 3000, "2024-03-02", "121",
                               "Cortesia Factura N° 121"});
    // A purchase owed to the party is also pending in CXPG, but it is a debt of the house and not
    // an invoice given on credit, so it stays out. The next row has the right concept and falls
    // after the end date.
    ConexionBD().comando(
        sql, {cliente, "CLIENTE SIN USUARIO", -9000, "2024-03-02", "F-9", "Compras y Gastos"});
    ConexionBD().comando(
        sql, {cliente, "CLIENTE SIN USUARIO", 3000, "2024-04-02", "130", "Consumo Factura N° 130"});

    QString desde = "2024/03/01";
    QString hasta = "2024/03/31";
    Recordset rs = dao.ListaFacturasCredito(desde, hasta);

    EXPECT_THAT(filas(rs, {"IDFACTURA", "NOMBRE", "ACCESO", "idTercero"}),
                ElementsAre("120|PEDRO MESERO|MESERO|" + QString::number(empleado),
                            "121|CLIENTE SIN USUARIO||" + QString::number(cliente)));
    rs.MoveFirst();
    EXPECT_TRUE(rs.Fields("empleado").toBool());
    rs.MoveNext();
    EXPECT_FALSE(rs.Fields("empleado").toBool());
}

TEST_F(Dao_ConGenTest, LaFechaDeUnaCuentaEsLaDeSuUltimaFila)
{
    insertar({.fecha = "2024-02-01"});
    insertar({.fecha = "2024-03-01"});

    // With two dates under one number the later row wins. Number 0 and an unknown number both give
    // 01/01/2000, so that date means that none was found.
    EXPECT_EQ(dao.getFechaCuenta(100), "2024-03-01");
    EXPECT_EQ(dao.getFechaCuenta(0), "01/01/2000");
    EXPECT_EQ(dao.getFechaCuenta(555), "01/01/2000");
    // The result is the number of rows changed: 1 for the row of the 1st and 0 for a date without
    // rows. The February row keeps its customer 0, and that first row is the one read below.
    EXPECT_EQ(dao.setClienteFactura(7, 100, "01/03/2024"), 1);
    EXPECT_EQ(dao.setClienteFactura(7, 100, "2024/03/09"), 0);
    EXPECT_EQ(dao.IdCLienteFactura(100), 0) << "the first sale row keeps no customer";
}

// ---- Statistics --------------------------------------------------------------------------------

TEST_F(Dao_ConGenTest, LaPropinaDeUnRangoSeRepartePorMeseroYArea)
{
    insertar({.valor = 60000, .mesero = "A", .codigoc = "K"});
    insertar({.valor = 20000, .mesero = "A", .codigoc = "B"});
    insertar({.valor = 20000, .mesero = "C", .codigoc = "B"});
    insertar(pago("propinas", "Efectivo", 10000));

    Recordset rs = dao.PropinasPorMesero("2024-03-01", "2024-03-01");

    // The tip of 10000 is shared over sales of 100000 in all. A sold 60000 in K and 20000 in B, so
    // 6000 + 2000 = 8000; C sold 20000 in B and gets 2000. The area comes from the account code
    // here, and an area without sales leaves an empty cell.
    EXPECT_THAT(filas(rs, {"MESERO", "TOTAL PROPINA", "B", "K"}),
                ElementsAre("A|8000|2000|6000", "C|2000|2000|"));
    // No table named AUX may remain after the query.
    EXPECT_FALSE(ConexionBD().TableExists("AUX"));
}

TEST_F(Dao_ConGenTest, LasVentasDelMesPorMeseroTienenUnaColumnaPorDiaConVentas)
{
    insertar({.valor = 1234567, .fecha = "2024-03-01", .mesero = "LUIS"});
    insertar({.valor = 1000, .fecha = "2024-03-15", .mesero = "ANA"});
    insertar({.valor = 500, .fecha = "2024-03-15", .mesero = "ANA"});
    // A sale without a waiter's name makes no row, and the 20th gets no column either, since
    // nobody else sold on that day. The row after it belongs to the next month.
    insertar({.valor = 999, .fecha = "2024-03-20", .mesero = " "});
    insertar({.valor = 999, .fecha = "2024-04-01", .mesero = "ANA"});

    Recordset rs = dao.VentasMeseroMes(3, 2024);

    // Two fixed columns and one for each of the two days with sales, so the number of columns
    // changes from month to month. Readers should go by name: the day is written with two digits.
    ASSERT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(rs.FieldName(2), "01");
    EXPECT_EQ(rs.FieldName(3), "15");
    EXPECT_THAT(filas(rs, {"MESERO", "TOTAL", "01", "15"}),
                ElementsAre("ANA|1500||1500", "LUIS|1234567|1234567|"));
    rs.MoveFirst();
    EXPECT_EQ(rs.Fields("TOTAL").typeId(), QMetaType::Double) << "amounts as numbers";
    EXPECT_TRUE(rs.Fields("01").isNull()) << "a day without the waiter's sales";
}

TEST_F(Dao_ConGenTest, LasCantidadesPorProductoYMeseroSeFiltranPorArea)
{
    ConexionBD().comando(
        "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio) "
        "VALUES ('10', 'CAFE', 'BEBIDAS', 'BAR'), ('11', 'PAN', 'PANES', 'COCINA')");
    insertar({.nombre = "CAFE", .cantidad = -2, .mesero = "ANA"});
    insertar({.nombre = "CAFE", .cantidad = -1.5, .mesero = "LUIS"});
    insertar({.nombre = "PAN", .cantidad = -1, .mesero = "ANA"});

    QString desde = "2024-03-01";
    QString hasta = "2024-03-31";
    // An empty area means no filter. With "BAR" the area is that of the product, looked up in
    // PRODUCTOS, so PAN from the kitchen drops out.
    Recordset todos = dao.ventasProductoMesero(desde, hasta, "");
    Recordset bar = dao.ventasProductoMesero(desde, hasta, "BAR");

    // Quantities keep their negative sign and their fractions: CAFE is -2 and -1.5, in all -3.5.
    // LUIS sold no PAN, hence the empty last cell.
    EXPECT_THAT(filas(todos, {"NOMBREPRODUCTO", "TOTAL", "ANA", "LUIS"}),
                ElementsAre("CAFE|-3.5|-2|-1.5", "PAN|-1|-1|"));
    EXPECT_THAT(filas(bar, {"NOMBREPRODUCTO"}), ElementsAre("CAFE"));
    EXPECT_EQ(desde, "2024/03/01");
}

TEST_F(Dao_ConGenTest, LosTiemposDeServicioIgnoranLosCerosYPromedianExacto)
{
    insertar({.nombre = "CAFE", .tdc = 5});
    insertar({.nombre = "CAFE", .tdc = 8});
    // A time of 0 is taken as no measurement. Counting it would make the minimum 0 and the average
    // 13 / 3 instead of 13 / 2 = 6.5, and the number of data 3 instead of 2.
    insertar({.nombre = "CAFE", .tdc = 0});

    QString desde = "2024-03-01";
    QString hasta;
    Recordset rs = dao.getTiemposServicioRs(desde, hasta);

    ASSERT_EQ(rs.RecordCount(), 1);
    // The single quotes are part of the column name, so a lookup without them does not match.
    EXPECT_EQ(rs.FieldName(1), "'TIEMPO MAXIMO'");
    EXPECT_EQ(rs.FieldName(2), "'TIEMPO MINIMO'");
    EXPECT_EQ(rs.numero("'TIEMPO MAXIMO'"), 8);
    EXPECT_EQ(rs.numero("'TIEMPO MINIMO'"), 5);
    EXPECT_EQ(rs.numero("PROMEDIO"), 6.5);
    EXPECT_EQ(rs.numero("DATOS"), 2);
}

TEST_F(Dao_ConGenTest, ElDineroPorZonaSigueLaPosicionDeLaZonaYDejaFueraElMostrador)
{
    ConexionBD().comando("INSERT INTO ZONAS (id, Nombre) VALUES ('7', 'SALON'), ('3', 'TERRAZA')");
    // Zona holds the place of the zone counted from 0, not its id: 0 is SALON, whose id is 7, and
    // 1 is TERRAZA, whose id is 3. Joining on the id would find no zone for either table.
    ConexionBD().comando("INSERT INTO MESAS (idmesa, Zona) VALUES ('5', 1), ('6', 0)");
    insertar(pago("ventas", "Efectivo", 999.75));
    Fila otra = pago("ventas", "Efectivo", 500);
    otra.idmesa = "6";
    insertar(otra);
    Fila mostrador = pago("ventas", "Efectivo", 700);
    // A counter account belongs to no zone, so its 700 must be missing from the listing.
    mostrador.idmesa = "1001";
    insertar(mostrador);

    Recordset rs = dao.getVentaAreaRs("2024-03-01");

    EXPECT_EQ(rs.FieldName(3), "Valor");
    EXPECT_THAT(filas(rs, {"Nombre", "NombreProducto", "Detalle", "Valor"}),
                ElementsAre("SALON|Valor recibido ventas|Efectivo|500",
                            "TERRAZA|Valor recibido ventas|Efectivo|999.75"))
        << "the sums leave as numbers, cents kept: the screen writes them as money";
}

TEST_F(Dao_ConGenTest, ElDineroPorCajeroTieneUnaColumnaPorMedio)
{
    Fila a = pago("ventas", "Efectivo", 1000);
    a.mesero = "CAJA 1";
    insertar(a);
    Fila b = pago("ventas", "Tarjeta", 2500);
    b.mesero = "CAJA 1";
    insertar(b);
    Fila c = pago("propinas", "Efectivo", 300);
    c.mesero = "CAJA 2";
    insertar(c);

    Recordset rs = dao.getVentaCajeroRs("01/03/2024");

    // The means in the detail become columns, and the waiter column of a payment row holds the
    // cashier. A cashier without receipts by some means gets an empty cell, not a 0.
    EXPECT_THAT(filas(rs, {"nombreProducto", "mesero", "Efectivo", "Tarjeta"}),
                ElementsAre("Valor recibido propinas|CAJA 2|300|",
                            "Valor recibido ventas|CAJA 1|1000|2500"));
}

// ---- Purchases ---------------------------------------------------------------------------------

TEST_F(Dao_ConGenTest, LaCuentaDeUnProveedorMuestraSusLineasSusDeudasYElSaldo)
{
    insertar({.idmesa = "87",
              .nombre = "HARINA",
              .cantidad = 2.5,
              .valor = 15000,
              .fecha = "2024-03-01",
              .mesero = "ANA",
              .especie = "Crédito",
              .idfactura = "F-1",
              .concepto = "Compras y Gastos",
              .tercero = "7"});
    // Another supplier may use the same invoice number, so this line, and the one of supplier 8 in
    // COMANCYG, must be kept out by the party.
    insertar({.idmesa = "87",
              .nombre = "AJENO",
              .cantidad = 1,
              .valor = 999,
              .especie = "Crédito",
              .idfactura = "F-1",
              .concepto = "Compras y Gastos",
              .tercero = "8"});
    ConexionBD().comando(
        "INSERT INTO COMANCYG (NombreProducto, Cantidad, Valor, Fecha, Mesero, Especie, "
        "IdFactura, Concepto, Tercero) VALUES ('AZUCAR', 1, 5000, '2024-03-05', 'ANA', "
        "'Crédito', 'F-1', 'Compras y Gastos', '7'), ('OTRO PROVEEDOR', 1, 1, '2024-03-05', "
        "'ANA', 'Crédito', 'F-1', 'Compras y Gastos', '8')");
    const QString sql = "INSERT INTO CXPG (IdEmpleado, Valor, Fecha, Estado, IdFactura, "
                        "Concepto) VALUES (7, ?, ?, ?, 'F-1', ?)";
    // A debt is stored negative and a part payment positive; the statement shows them with the
    // sign turned, 20000 and -5000, so the balance owed is 15000. The cancelled payable of -1
    // counts neither as a row nor in the balance.
    ConexionBD().comando(sql, {-20000, "2024-03-01", "Pendiente", "Compras y Gastos"});
    ConexionBD().comando(sql, {5000, "2024-03-03", "Pendiente", "Abono compra "});
    ConexionBD().comando(sql, {-1, "2024-03-03", "Cancelado", "Compras y Gastos"});

    const ListadoReporte cuenta = dao.CuentaProveedor("F-1", 7);

    // Lines from the history come before those of the open day, and an empty row divides them from
    // the payables. That row counts as one when rows are addressed by index.
    EXPECT_THAT(filasListado(cuenta),
                ElementsAre("2024-03-01\t2.5\tHARINA\t15000\tANA",
                            "2024-03-05\t1\tAZUCAR\t5000\tANA", "",
                            "2024-03-01\t\tCompras y Gastos\t20000",
                            "2024-03-03\t\tAbono compra \t-5000", "\t\tSaldo\t15000"));
    // The lines' amounts in whole pesos after the sign, the payables and the balance in money,
    // the quantities as they come ("2,5").
    using Clase = ListadoReporte::Clase;
    QList<Clase> cuentas;
    // The class is asked cell by cell, because one column mixes formats: rows 0 to 2, the empty
    // one included, are in pesos, and rows 3 to 5 in money.
    for (int f = 0; f < cuenta.filas.size(); ++f) {
        cuentas << cuenta.clase(f, cuenta.columna("CUENTA"));
    }
    EXPECT_THAT(cuentas, ElementsAre(Clase::Pesos, Clase::Pesos, Clase::Pesos, Clase::Dinero,
                                     Clase::Dinero, Clase::Dinero));
    EXPECT_EQ(cuenta.clase(0, cuenta.columna("CNT")), Clase::Texto);

    // No line, no row; and, like every load of the detail, no part of the width asked: the
    // screen keeps the widths it set.
    const ListadoReporte vacia = dao.CuentaProveedor("F-404", 7);
    EXPECT_TRUE(vacia.filas.isEmpty());
    QList<double> partes;
    for (const ListadoReporte &l : {cuenta, vacia}) {
        for (const ListadoReporte::Columna &c : l.columnas) {
            partes << c.parte;
        }
    }
    // Two listings of five columns each give the ten parts, so the empty statement must still
    // bring its columns.
    EXPECT_EQ(partes, QList<double>(10, 0.0));
}

TEST_F(Dao_ConGenTest, LasComprasDeUnProveedorSonSoloSusComprasYGastos)
{
    insertar({.idmesa = "87",
              .nombre = "HARINA",
              .cantidad = 4,
              .valor = 10000,
              .idfactura = "F-1",
              .concepto = "Compras y Gastos",
              .tercero = "7",
              .codigoab = "2001"});
    // A payment to the same supplier on the same invoice, and below it a sale to the same party.
    // Neither is a purchase, so both have to be missing from the two listings.
    insertar({.idmesa = "88",
              .nombre = "Pago Proveedores",
              .cantidad = 1,
              .valor = -5000,
              .idfactura = "F-1",
              .concepto = "Pago Proveedores",
              .tercero = "7"});
    insertar({.nombre = "CAFE", .valor = 3000, .tercero = "7"});

    QString desde = "2024-03-01";
    QString hasta = "2024-03-31";
    insertar({.idmesa = "87",
              .nombre = "FLETE",
              .cantidad = 0,
              .valor = 1500.5,
              .idfactura = "F-2",
              .concepto = "Compras y Gastos",
              .detalle = "TRANSPORTES",
              .tercero = "7"});

    const ListadoReporte proveedor = dao.getProveedorInsumoRs(7, desde, hasta);
    // Searches by the code 2001, which FLETE does not have, so one row is left. Its first cell is
    // the detail and not the product name, and HARINA has none, hence the leading tab in the
    // expected text.
    const ListadoReporte insumo = dao.getInsumoProveedorRs("2001", desde, hasta);

    // Prices leave as numbers, a quantity of 0 without a unit price; the date as a day on both
    // engines.
    EXPECT_THAT(filasListado(proveedor), ElementsAre("HARINA\t10000\t2500\tF-1\t2024-03-01",
                                                     "FLETE\t1500.5\t\tF-2\t2024-03-01"));
    using Clase = ListadoReporte::Clase;
    QStringList columnas;
    for (const ListadoReporte::Columna &c : insumo.columnas) {
        // A "$" is added to the titles of currency columns, so one comparison covers titles, order
        // and format.
        columnas << c.titulo + (c.clase == Clase::Moneda ? "$" : "");
    }
    EXPECT_THAT(columnas, ElementsAre("DETALLE", "Precio$", "UNITARIO$", "idFactura", "Fecha"));
    EXPECT_THAT(filasListado(insumo), ElementsAre("\t10000\t2500\tF-1\t2024-03-01"))
        << "the supply's rows by its code, named by their detail";
    // The day travels as a day, for the grid to write it as it writes every other day.
    EXPECT_EQ(insumo.columnas.at(4).clase, Clase::Fecha);
    EXPECT_EQ(proveedor.valor(1, "Fecha"), QVariant(QDate(2024, 3, 1)));
}

// What each purchase of an item cost, newest first, net of the tax a common-regime establishment
// recovers, as numbers shown as currency; a purchase of no quantity has no unit cost.
TEST_F(Dao_ConGenTest, ElHistoricoDeComprasDeUnInsumoDaCostosComoNumeros)
{
    insertar({.nombre = "HARINA",
              .cantidad = 2,
              .valor = 11900,
              .fecha = "2024-03-01",
              .concepto = "Compras y Gastos",
              .impvr = 1900});
    insertar({.nombre = "HARINA",
              .cantidad = 0,
              .valor = 500.5,
              .fecha = "2024-03-02",
              .concepto = "Compras y Gastos"});
    insertar({.nombre = "AZUCAR", .cantidad = 1, .valor = 900, .concepto = "Compras y Gastos"});

    const ListadoReporte h = dao.HistoricoCompras("HARINA", {});

    QStringList l;
    for (int f = 0; f < h.filas.size(); ++f) {
        l << QStringLiteral("%1|%2|%3")
                 .arg(h.valor(f, "Fecha").toDate().toString(Qt::ISODate))
                 .arg(h.valor(f, "PRECIO").toDouble())
                 .arg(h.valor(f, "Valor Unitario").isNull()
                          ? QStringLiteral("-")
                          : QString::number(h.valor(f, "Valor Unitario").toDouble()));
    }
    EXPECT_THAT(l, ElementsAre("2024-03-02|500.5|-", "2024-03-01|10000|5000"));
    using Clase = ListadoReporte::Clase;
    ASSERT_EQ(h.columnas.size(), 4);
    EXPECT_EQ(h.columnas.at(2).clase, Clase::Moneda);
    EXPECT_EQ(h.columnas.at(3).clase, Clase::Moneda);
}

TEST_F(Dao_ConGenTest, UnaCompraDeLaHistoriaTraeLineasPagoEImpuestos)
{
    // Names the third tax slot "IVA 19%", the text that the purchase rows carry. The slot number
    // expected at the end, 3, can then be found from the name.
    ConexionBD().comando(
        "UPDATE XX0100 SET DESCRIPCION = 'IVA 19%', VR = '19' WHERE NOMBRE = 'Impuesto3'");
    insertar({.idmesa = "87",
              .nombre = "HARINA",
              .cantidad = 2,
              .valor = 11900,
              .especie = "Crédito",
              .idfactura = "F-1",
              .concepto = "Compras y Gastos",
              .impx = "IVA 19%",
              .impvr = 1900,
              .tercero = "7"});
    insertar({.idmesa = "87",
              .nombre = "AZUCAR",
              .cantidad = 1,
              .valor = 2380,
              .especie = "Crédito",
              .idfactura = "F-1",
              .concepto = "Compras y Gastos",
              .impx = "IVA 19%",
              .impvr = 380,
              .tercero = "7"});

    const DocumentoCompra d = dao.ConsultarCompraHistorico("F-1", 7);

    ASSERT_EQ(d.lineas.size(), 2);
    EXPECT_EQ(d.lineas.at(0).NombreProducto, "HARINA");
    EXPECT_EQ(d.lineas.at(0).Base, 10000);
    // Both lines were bought on credit, so they make one payment entry: 11900 + 2380 = 14280. The
    // taxes add up in the same way, 1900 + 380 = 2280 over bases of 10000 + 2000.
    ASSERT_EQ(d.pagos.size(), 1);
    EXPECT_EQ(d.pagos.at(0).descripcion, "Crédito");
    EXPECT_EQ(d.pagos.at(0).valor, Dinero::desde(14280));
    ASSERT_EQ(d.impuestos.size(), 1);
    EXPECT_EQ(d.impuestos.at(0).valor, 2280);
    EXPECT_EQ(d.impuestos.at(0).base, 12000);
    EXPECT_EQ(d.impuestos.at(0).iva, 3) << "the tax slot";
}

// ---- Cash count of a range ---------------------------------------------------------------------

TEST_F(Dao_ConGenTest, ElCuadreDeUnRangoSumaPorLineaYPorMedio)
{
    insertar(pago("ventas", "Efectivo", 10000));
    insertar(pago("ventas", "Tarjeta", 4000));
    // A received amount without a means in its detail. The count has to fall back on the Especie
    // column, and "Mixto" is what it then shows.
    Fila sinMedio = pago("domicilio", "", 3000);
    sinMedio.especie = "Mixto";
    insertar(sinMedio);
    insertar(pago("propinas", "Efectivo", 900));
    const auto fila = [](const QString &concepto, const QString &nombre, double valor,
                         const QString &especie, const QString &factura, const QString &hora) {
        return Fila{.idmesa = "87",
                    .nombre = nombre,
                    .cantidad = 1,
                    .valor = valor,
                    .hora = hora,
                    .especie = especie,
                    .idfactura = factura,
                    .concepto = concepto,
                    // A sale's discount on the account its settlement stores it on.
                    .codigoc = nombre == "Descuentos en Ventas" ? "417501001" : "519595001"};
    };
    insertar(
        fila("Descuentos en Ventas", "Descuentos en Ventas", 700, "Efectivo", "120", "10:00:00"));
    // With invoice 0 this discount belongs to no sale, so the 300 must not reach the card total.
    insertar(fila("Descuentos en Ventas", "Descuentos en Ventas", 300, "Tarjeta", "0", "10:00:00"));
    insertar(fila("Compras y Gastos", "HARINA", 8000, "Crédito", "F-1", "10:00:00"));
    insertar(fila("Compras y Gastos", "GAS", 5000, "Efectivo", "0", "10:00:00"));
    insertar(fila("Pago Proveedores", "Pago Proveedores", -2000, "Efectivo", "0", "14:30:59"));
    insertar(fila("Pago Proveedores", "Pago Proveedores", -1000, "Tarjeta", "0", "00:10:00"));
    // A deposit made at 15:00 is inside the period asked for below, but it is neither cash, card
    // nor credit, so those three figures must not change because of it.
    insertar(fila("Pago Proveedores", "Pago Proveedores", -600, "Consignacion", "0", "15:00:00"));

    const QList<LineaComanda> egresos = dao.EgresosCajaPorConcepto("2024-03-01", "2024-03-01");
    QStringList vistas;
    for (const LineaComanda &l : egresos) {
        // The prefix "Valor recibido " is gone from the name and the amount is positive again, the
        // reverse of how the payment row is stored.
        vistas << l.NombreProducto + "|" + l.detalle + "|" + QString::number(l.valor.aDouble());
    }
    EXPECT_THAT(vistas, ElementsAre("ventas|Efectivo|10000", "ventas|Tarjeta|4000",
                                    "propinas|Efectivo|900", "domicilio|Mixto|3000"));
    const TotalesEspecie d = dao.DescuentosPorEspecieRango("2024-03-01", "2024-03-01");
    EXPECT_EQ(d.Efectivo, 700);
    EXPECT_EQ(d.Tarjeta, 0) << "the card discount has no invoice";
    const TotalesEspecie c = dao.ComprasGastosPorEspecieRango("2024-03-01", "2024-03-31");
    EXPECT_EQ(c.Credito, 8000);
    EXPECT_EQ(c.Efectivo, 0) << "an expense without invoice is left out";
    // The time is a lower limit, so a payment counts from that moment on. A payment at 00:10 has a
    // smaller clock time and yet counts, as it was made after midnight of the same working day.
    // The amounts keep the negative sign of the rows.
    const TotalesEspecie p = dao.PagosProveedoresPorEspecieRango("2024-03-01", "", "14:30:00");
    EXPECT_EQ(p.Efectivo, -2000) << "14:30:59 is after 14:30:00";
    EXPECT_EQ(p.Tarjeta, -1000) << "00:10 closes the same working day";
    EXPECT_EQ(p.Credito, 0);
}

TEST_F(Dao_ConGenTest, UnaTablaCruzadaQueFallaSeAvisa)
{
    insertar({.valor = 1000});
    // With the table renamed, each later query on CONGEN fails in the database. One dialog is
    // announced for each of the two calls, before they run.
    ConexionBD().execRaw("ALTER TABLE CONGEN RENAME TO CONGEN_X");
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Error);

    // A failed query still returns to its caller: a recordset that answers false to ok() in the
    // first case, totals of 0 in the second. Since 0 is also a valid total, the dialog is what
    // tells the user that the figure is missing.
    EXPECT_FALSE(dao.PropinasPorMesero("2024-03-01", "2024-03-01").ok());
    EXPECT_EQ(dao.DescuentosPorEspecieRango("2024-03-01", "2024-03-01").Efectivo, 0);

    // Asserted before the titles are read, because at(0) and at(1) need both entries. The order
    // follows that of the calls, and each title names the query that failed.
    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_EQ(dialogos->shown().at(0).title, "Error ConGen propinas por mesero");
    EXPECT_EQ(dialogos->shown().at(1).title, "Error ConGen descuentos por especie");
}

} // namespace
