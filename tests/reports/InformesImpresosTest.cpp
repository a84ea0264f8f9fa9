/*
 * Checks the till reports of InformesImpresos by the lines that reach the Caja printer: partial
 * close, cash count, sales by line, invoice listing, daily closing slip and plain lists. Fixtures
 * write sales, payments, expenses or closed days into the database; a test then runs a report,
 * expects Estado::Impreso and reads the printed lines, whole or a stretch cut out by tramo. Tests
 * on the folder printer compare the document with a stored sample. The last suite runs eight
 * reports against a printer that is off or refuses the job, where they must answer NoImpreso with
 * a reason and print nothing.
 */
#include "PruebaInformes.h"

#include "orders/DAO_Comandas.h"

#include "data/DAO_XX0100.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class InformesImpresosTest : public PruebaInformes {};

// ---- Partial close ------------------------------------------------------------------------------

// The till of the open day: 100,000 opening cash, a table paid in cash with a tip, a counter
// sale paid by card with a tip, an open account, purchases in cash and by card, a transfer
// received and a supplier paid in cash.
class CierreParcialTest : public InformesImpresosTest {
protected:
    void SetUp() override
    {
        InformesImpresosTest::SetUp();
        saldoInicial(100000);
        productoEn("1", "TINTO", "BEBIDAS");
        productoEn("2", "HAMBURGUESA DOBLE ESPECIAL", "PLATOS");
        // The amount is that of the whole line, not of one unit: two TINTO make 6,000 here, and
        // one makes 3,000 on invoice 1002.
        venta(1001, "5", "1", "TINTO", -2, 6000);
        venta(1001, "5", "2", "HAMBURGUESA DOBLE ESPECIAL", -1, 25000);
        // What the table paid equals its lines: 6,000 + 25,000 = 31,000; the tip is a payment of
        // its own.
        recibido(1001, "ventas", "Efectivo", "Efectivo", 31000);
        recibido(1001, "propinas", "Efectivo", "Efectivo", 2000);
        venta(1002, "1002", "1", "TINTO", -1, 3000, "Tarjeta");
        recibido(1002, "ventas", "Tarjeta", "Datafono", 3000);
        recibido(1002, "propinas", "Tarjeta", "Datafono", 3000);
        // Invoice 0 and Pendiente mark an account still open: its 25,000 count as sales yet to
        // invoice and do not reach the cash.
        venta(0, "7", "2", "HAMBURGUESA DOBLE ESPECIAL", -1, 25000, {}, 0, "Pendiente");
        egreso("Compras y Gastos", "HIELO", 5000);
        // Paid by card, so the cash balance leaves these 8,000 out.
        egreso("Compras y Gastos", "SERVILLETAS", 8000, "Tarjeta");
        egreso("Traslado Efectivo", "RECIBIR EFECTIVO", 20000);
        // Supplier payments are stored negative, while purchases are stored positive and taken off
        // by the report.
        egreso("Pago Proveedores", "Pago Proveedores", -12000);
    }
};

TEST_F(CierreParcialTest, ElCierreParcialDeLaCarpeta)
{
    // The folder printer has to be chosen before the report runs; the single document found in the
    // folder is then compared with the stored sample.
    const QString carpeta = impresoraDeCarpeta();

    ASSERT_EQ(informes.CierreParcial("00:00:00", 0), Estado::Impreso);

    comoElPatron("cierre-parcial.txt", unicoDeCarpeta(carpeta));
}

TEST_F(CierreParcialTest, ElSaldoActualEsElQueEsperaLaCaja)
{
    // Asked of the orders' own code before printing, so that the slip and the till are shown to
    // agree on one figure.
    const double esperado = DAO_Comandas().saldoActual();

    ASSERT_EQ(informes.CierreParcial("00:00:00", 0), Estado::Impreso);

    // Cash alone: opening, sale, tip and transfer in, purchase and supplier out, which makes
    // 136,000. The card's 3,000 of sale and 3,000 of tip, the 8,000 bought by card and the open
    // account stay out.
    EXPECT_EQ(esperado, 100000 + 31000 + 2000 - 5000 + 20000 - 12000);
    EXPECT_THAT(impreso(), Contains(derecha("Saldo Actual", "$136.000")));
    EXPECT_THAT(impreso(), Contains(derecha("Propina Tarjeta", "$3.000")));
    EXPECT_THAT(impreso(), Contains(derecha("Ventas por Facturar", "$25.000")));
}

// A delivery of 20,000 with its charge of 3,000 paid in cash, and a discount of 900 on table
// 5's invoice (paid 30,100 in cash): the slip lists each, so that its sales add up to what was
// received and its cash lines to its balance.
TEST_F(CierreParcialTest, ElDomicilioYElDescuentoSonLineasDeLaEntrega)
{
    venta(1003, "2001", "2", "HAMBURGUESA DOBLE ESPECIAL", -1, 20000);
    recibido(1003, "ventas", "Efectivo", "Efectivo", 20000);
    recibido(1003, "domicilio", "Efectivo", "Efectivo", 3000);
    // A discount lowers what was paid: 31,000 - 900 = 30,100, kept negative as payments are.
    // Without this the sales would not add up to the money received.
    ConexionBD().comando("UPDATE COMANDAS SET Valor = -30100 WHERE IdFactura = 1001 AND "
                         "NombreProducto = 'Valor recibido ventas'");
    egreso("Descuentos en Ventas", "Descuentos en Ventas", 900, "Efectivo", "1001");

    ASSERT_EQ(informes.CierreParcial("00:00:00", 0), Estado::Impreso);

    const QStringList slip = impreso();
    // 50,000 + 9,000 + 20,000 of products less 900 = 30,100 + 20,000 cash, 3,000 card and
    // 25,000 still to invoice.
    EXPECT_TRUE(std::any_of(slip.cbegin(), slip.cend(), [](const QString &l) {
        // The two ends of the line are compared, since the padding between them does not matter
        // here; the space before the minus makes sure -900 is the whole amount.
        return l.startsWith(QStringLiteral("    DESCUENTOS")) &&
               l.endsWith(QStringLiteral(" -900"));
    })) << slip.join('\n').toStdString();
    EXPECT_THAT(slip, Contains(derecha("TOTAL VENTAS ", "$78.100")));
    EXPECT_THAT(slip, Contains(derecha("Ventas Efectivo", "$50.100")));
    // The delivery charge has its own line and is not in TOTAL VENTAS, though it does enter the
    // balance.
    EXPECT_THAT(slip, Contains(derecha("Domicilio Efectivo", "$3.000")));
    // 100,000 + 50,100 + 2,000 + 3,000 - 5,000 + 20,000 - 12,000.
    EXPECT_THAT(slip, Contains(derecha("Saldo Actual", "$158.100")));
}

// The rows of sales and tips are known by their whole stored names, compared without case as
// the database compares them: cash received as "Valor recibido VENTAS" (4,000) is a sale, in
// "Ventas Efectivo" and in no line of its own, and the slip's lines still make its balance.
TEST_F(CierreParcialTest, LasVentasYPropinasSeConocenPorSuNombreEntero)
{
    // The stored name becomes Valor recibido VENTAS: 31,000 + 4,000 = 35,000 in Ventas Efectivo.
    recibido(1003, "VENTAS", "Efectivo", "Efectivo", 4000);
    // It begins like a sale but is another name, so it must not be added to the sales: it prints
    // its own line of 1,000.
    recibido(1003, "ventas extra", "Efectivo", "Efectivo", 1000);

    ASSERT_EQ(informes.CierreParcial("00:00:00", 0), Estado::Impreso);

    const QStringList slip = impreso();
    EXPECT_THAT(slip, Contains(derecha("Ventas Efectivo", "$35.000")));
    EXPECT_THAT(slip, Contains(derecha("Ventas extra Efectivo", "$1.000")));
    // startsWith minds the case, so the proper line Ventas Efectivo does not match and a separate
    // line for VENTAS would.
    EXPECT_FALSE(std::any_of(slip.cbegin(), slip.cend(), [](const QString &l) {
        return l.startsWith(QStringLiteral("VENTAS"));
    }));
    // 100,000 + 35,000 + 1,000 + 2,000 - 5,000 + 20,000 - 12,000.
    EXPECT_THAT(slip, Contains(derecha("Saldo Actual", "$141.000")));
}

// A discount of an invoice paid by any means but cash (a card, a credit) is stored as the card's
// kind by the settlement: the slip's sales take it off as well as a cash one.
TEST_F(CierreParcialTest, ElDescuentoDeUnaFacturaNoEnEfectivoEsLineaDeLasVentas)
{
    // Detail 1002 ties the discount to the invoice paid by card.
    egreso("Descuentos en Ventas", "Descuentos en Ventas", 1000, "Tarjeta", "1002");

    ASSERT_EQ(informes.CierreParcial("00:00:00", 0), Estado::Impreso);

    const QStringList slip = impreso();
    EXPECT_TRUE(std::any_of(slip.cbegin(), slip.cend(), [](const QString &l) {
        return l.startsWith(QStringLiteral("    DESCUENTOS")) &&
               l.endsWith(QStringLiteral(" -1.000"));
    })) << slip.join('\n').toStdString();
    // 50,000 + 9,000 of products less 1,000.
    EXPECT_THAT(slip, Contains(derecha("TOTAL VENTAS ", "$58.000")));
}

struct CasoConteo {
    const char *nombre;
    // The cash counted by the operator; 0 or less stands for no count, and then neither the count
    // nor the difference is printed.
    double saldo;
    QStringList lineas; // after "Saldo Actual"
};

class ConteoCierreParcialTest : public CierreParcialTest,
                                public ::testing::WithParamInterface<CasoConteo> {};

TEST_P(ConteoCierreParcialTest, ElConteoYLaDiferenciaSoloConDineroContado)
{
    ASSERT_EQ(informes.CierreParcial("00:00:00", GetParam().saldo), Estado::Impreso);

    const QStringList esperadas = QStringList{derecha("Saldo Actual", "$136.000")}
                                  << GetParam().lineas << QString(40, '.');
    // tramo stops before its closing line, so the row of dots is added to both lists; an extra
    // line between the balance and the dots makes the comparison fail.
    EXPECT_EQ(tramo(derecha("Saldo Actual", "$136.000"), QString(40, '.')) << QString(40, '.'),
              esperadas);
}

// The difference is the count less the 136,000 expected: 137,500 leaves 1,500 over and 135,000
// leaves -1,000. An exact count still prints both lines, with a difference of 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConteoCierreParcialTest,
    ::testing::Values(
        CasoConteo{"SinConteo", 0, {}}, CasoConteo{"Negativo", -5, {}},
        CasoConteo{"Cuadrado",
                   136000,
                   {derecha("Saldo Registrado", "$136.000"), derecha("Diferencia", "$0")}},
        CasoConteo{"Sobra",
                   137500,
                   {derecha("Saldo Registrado", "$137.500"), derecha("Diferencia", "$1.500")}},
        CasoConteo{"Falta",
                   135000,
                   {derecha("Saldo Registrado", "$135.000"), derecha("Diferencia", "-$1.000")}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(CierreParcialTest, LaHoraCeroEsTodoElDiaYOtraHoraCuentaEnElRelojDeLaJornada)
{
    // Half a minute after midnight is late in the business day, not early: a slip from noon on
    // must hold this payment and leave out the one of 10:00.
    recibido(1003, "ventas", "Efectivo", "Efectivo", 4000, "00:00:30"); // after midnight
    recibido(1004, "ventas", "Efectivo", "Efectivo", 6000, "10:00:00");

    ASSERT_EQ(informes.CierreParcial("00:00:00", 0), Estado::Impreso);
    ASSERT_EQ(informes.CierreParcial("12:00:00", 0), Estado::Impreso);

    const QList<QStringList> documentos = documentosCaja();
    ASSERT_EQ(documentos.size(), 2);
    // 31,000 + 4,000 + 6,000: hour zero takes in the whole day.
    EXPECT_THAT(documentos.at(0), Contains(derecha("Ventas Efectivo", "$41.000")));
    // 31,000 + 4,000; the 6,000 received at 10:00 fall before noon.
    EXPECT_THAT(documentos.at(1), Contains(derecha("Ventas Efectivo", "$35.000")))
        << "the payments of the business day after noon, the one after midnight among them";
    // The 5,000 of HIELO drop out of the noon slip: purchases follow the hour asked for, unlike
    // the supplier payments below.
    EXPECT_THAT(documentos.at(1), Contains(derecha("Total Compras Efectivo", "$0")));
    EXPECT_THAT(documentos.at(1), Contains(derecha("Pago Proveedores Efectivo", "-$12.000")))
        << "supplier payments count for the whole day";
}

// ---- Cash count ---------------------------------------------------------------------------------

class CuadreCajaTest : public InformesImpresosTest {
protected:
    void SetUp() override
    {
        InformesImpresosTest::SetUp();
        // One invoice paid by two means, 50,000 in cash and 30,000 by card, with 4,000 of tip in
        // cash.
        venta(1001, "5", "1", "TINTO", -1, 84000);
        recibido(1001, "ventas", "Efectivo", "Efectivo", 50000);
        recibido(1001, "ventas", "Tarjeta", "Datafono", 30000);
        recibido(1001, "propinas", "Efectivo", "Efectivo", 4000);
    }
};

TEST_F(CuadreCajaTest, LoRecibidoSeAgrupaPorLineaDePagoConSuTotal)
{
    ASSERT_EQ(informes.CuadreCaja(), Estado::Impreso);

    // Payments are grouped by what they paid, sales before tips, with one line per means of
    // payment: Datafono comes before Efectivo although it was written later.
    EXPECT_THAT(tramo("            CUADRE DE CAJA", derecha("Traslados", "$0")),
                ElementsAre("            CUADRE DE CAJA", "", kSep, "VENTAS", kSep,
                            derecha("ventas Datafono", "$30.000"),
                            derecha("ventas Efectivo", "$50.000"), kSep,
                            derecha("TOTAL VENTAS", "$80.000"), "", kSep, "PROPINAS", kSep,
                            derecha("propinas Efectivo", "$4.000"), kSep,
                            derecha("TOTAL PROPINAS", "$4.000"), ""));
    // Twelve spaces go before the title, so it starts in column 13, counting from 1.
    EXPECT_EQ(columnaDe("CUADRE DE CAJA"), 13);
    EXPECT_THAT(impreso(), Contains(QString(25, ' ') + "=============="));
    // 50,000 + 4,000 in cash; the card's 30,000 are in TOTAL VENTAS but not in the balance.
    EXPECT_THAT(impreso(), Contains(derecha("SALDO ACTUAL", "$54.000")));
}

TEST_F(CuadreCajaTest, LasCifrasDelCuadreDeLaCarpeta)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    const QString carpeta = impresoraDeCarpeta();
    saldoInicial(200000);
    venta(1002, "1002", "1", "TINTO", -1, 11900, "Efectivo", 1900);
    recibido(1002, "ventas", "Efectivo", "Efectivo", 11900);
    egreso("Compras y Gastos", "HIELO", 5000);
    // Beside the cash purchase come one on credit and a supplier paid by card, so the sample
    // covers the three ways an expense is stored here.
    egreso("Compras y Gastos", "MANTELES", 70000, "Crédito");
    egreso("Traslado Efectivo", "ENTREGAR EFECTIVO", -30000);
    egreso("Descuentos en Ventas", "Descuentos en Ventas", 2000, "Efectivo", "1001");
    egreso("Pago Proveedores", "Pago Proveedores", -12000, "Tarjeta");

    ASSERT_EQ(informes.CuadreCaja(), Estado::Impreso);

    comoElPatron("cuadre-caja.txt", unicoDeCarpeta(carpeta));
}

TEST_F(InformesImpresosTest, UnCuadreSinPagosImprimeUnGrupoVacio)
{
    ASSERT_EQ(informes.CuadreCaja(), Estado::Impreso);

    // With no payments the report still prints one group, its name blank and its total 0, rather
    // than skipping to the transfers.
    EXPECT_THAT(tramo("            CUADRE DE CAJA", derecha("Traslados", "$0")),
                ElementsAre("            CUADRE DE CAJA", "", kSep, "", kSep, derecha(" ", "$0"),
                            kSep, derecha("TOTAL ", "$0"), ""));
}

TEST_F(InformesImpresosTest, ElCuadreDeUnRangoLeeTrasladosEImpuestosDelRango)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    // The open day has its own transfer and taxed sale: none of them belongs to the range.
    egreso("Traslado Efectivo", "RECIBIR EFECTIVO", 9999);
    // Its 380 of tax must not show: the range reads its tax from the history, not from the open
    // day.
    venta(1009, "5", "1", "TINTO", -1, 2380, "Efectivo", 380);
    Historia recibidoVentas;
    recibidoVentas.concepto = "Caja Recibido";
    recibidoVentas.nombre = "Valor recibido ventas";
    // Payments are stored negative in the history too and printed positive.
    recibidoVentas.valor = -11900;
    recibidoVentas.detalle = "Efectivo";
    historia(recibidoVentas);
    historia(lineaGravada());
    // One record is changed and written three times: -30,000 on its own date, 50,000 on the 1st
    // and 50,000 on 29 February, the day before the range begins.
    Historia traslado;
    traslado.concepto = "Traslado Efectivo";
    traslado.nombre = "ENTREGAR EFECTIVO";
    traslado.valor = -30000;
    historia(traslado);
    traslado.fecha = "2024-03-01";
    traslado.nombre = "RECIBIR EFECTIVO";
    traslado.valor = 50000;
    historia(traslado);
    traslado.fecha = "2024-02-29";
    historia(traslado);

    ASSERT_EQ(informes.CuadreCajaFecha("01/03/2024", "04/03/2024"), Estado::Impreso);

    const QStringList lineas = impreso();
    EXPECT_THAT(lineas, Contains(derecha("ventas Efectivo", "$11.900")));
    // 50,000 - 30,000; with the transfer of 29 February it would be 70,000, and with the open
    // day's 29,999.
    EXPECT_THAT(lineas, Contains(derecha("Traslados", "$20.000")));
    EXPECT_THAT(lineas, Contains(derecha("Base IVA 19%", "$10.000")));
    EXPECT_THAT(lineas, Contains(derecha("IVA 19%", "$1.900")));
    EXPECT_THAT(lineas, Not(Contains(derecha("IVA 19%", "$380"))));
    // A range of closed days has no present balance, so neither the word nor its double rule is
    // printed.
    EXPECT_FALSE(contiene(lineas, "SALDO"));
    EXPECT_THAT(lineas, Not(Contains(QString(25, ' ') + "==============")));
}

// ---- Sales by line -----------------------------------------------------------------------------

// Products without a category, of drinks and of dishes, one with a name too long for its column.
class VentaDiariaTest : public InformesImpresosTest {
protected:
    void SetUp() override
    {
        InformesImpresosTest::SetUp();
        productoEn("1", "TINTO", "BEBIDAS");
        productoEn("2", "Sancochitos criollos de la casa", "PLATOS");
        productoEn("3", "AGUA", "");
        venta(1001, "5", "1", "TINTO", -2, 6000);
        venta(1001, "5", "2", "Sancochitos criollos de la casa", -1, 18000);
        venta(1002, "6", "3", "AGUA", -1, 2000);
        venta(1002, "6", "1", "TINTO", -1, 3000);
    }
};

TEST_F(VentaDiariaTest, LasVentasPorLineaAgrupadasDeLaCarpeta)
{
    // Grouping by category is a setting; the next test runs without it.
    cfg().cfgAgrupaVentasLinea = true;
    const QString carpeta = impresoraDeCarpeta();

    ASSERT_EQ(informes.VentaDiaria(QString(), QString()), Estado::Impreso);

    comoElPatron("ventas-linea.txt", unicoDeCarpeta(carpeta));
}

TEST_F(VentaDiariaTest, SinAgruparUnaSolaListaBajoLosTitulos)
{
    ASSERT_EQ(informes.VentaDiaria(QString(), QString()), Estado::Impreso);

    const QString titulos =
        QStringLiteral("DESCRIPCION") + QString(14, ' ') + "CANT" + QString(3, ' ') + "TOTAL";
    // A name too long keeps its first word in the column and continues below, in capitals. The two
    // sales of TINTO are one line: 2 + 1 = 3 units and 6,000 + 3,000 = 9,000.
    EXPECT_THAT(faltan(tramo(titulos, ""),
                       {titulos, kSep, colocar({{1, "AGUA"}, {27, " 1 "}, {35, "2.000"}}),
                        colocar({{1, "Sancochitos "}, {27, " 1 "}, {34, "18.000"}}),
                        "CRIOLLOS DE LA CASA", colocar({{1, "TINTO"}, {27, " 3 "}, {35, "9.000"}}),
                        QString(10, ' ') + "TOTAL VENTA BRUTA     29.000"}),
                IsEmpty());
    EXPECT_EQ(tramo(titulos, "").value(1), kSep);
    // Subtotals of groups begin with Total in mixed case, which TOTAL VENTA BRUTA does not match.
    EXPECT_FALSE(contiene(impreso(), "Total "));
}

TEST_F(InformesImpresosTest, UnRangoTomaSusVentasBrutasYCadaDescuentoDiarioUnaVez)
{
    // Each closed day summarises its discount twice under that name (the day's row and its
    // daily total); the invoices' discounts of the history count it once.
    for (const QString fecha : {"2024-03-03", "2024-03-04"}) {
        // Per day 2 units and 6,000, so the range must print 4 and 12,000.
        resumen(fecha, "Ventas", "TINTO", 2, 6000, "BEBIDAS");
        resumen(fecha, "Descuentos en Ventas", "Descuentos en Ventas", 1, 1000);
        resumen(fecha, "Descuentos en Ventas Diario", "Descuentos en Ventas", 1, 1000);
        Historia linea;
        linea.fecha = fecha;
        linea.nombre = "TINTO";
        linea.cantidad = -2;
        linea.valor = 6000;
        // The last digit of the date, 3 or 4, gives each day an invoice of its own, shared by its
        // sale and its discount.
        linea.idfactura = fecha.right(1);
        historia(linea);
        Historia descuento;
        descuento.fecha = fecha;
        descuento.concepto = "Descuentos en Ventas";
        descuento.nombre = "Descuentos en Ventas";
        descuento.codigoc = "417501001";
        descuento.valor = 1000;
        descuento.idfactura = fecha.right(1);
        historia(descuento);
    }
    venta(1001, "5", "1", "TINTO", -1, 50000); // the open day's sales are not the range's

    ASSERT_EQ(informes.VentaDiaria("03/03/2024", "04/03/2024"), Estado::Impreso);

    const QStringList lineas = impreso();
    EXPECT_THAT(lineas, Contains(colocar({{1, "TINTO"}, {27, " 4 "}, {34, "12.000"}})));
    EXPECT_THAT(lineas, Contains(derecha("Descuentos en Ventas", "-2.000")));
    // The gross total is not lowered by the discount: 12,000, with the -2,000 on a separate line.
    EXPECT_THAT(lineas, Contains(QString(10, ' ') + "TOTAL VENTA BRUTA     12.000"));
    EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(),
                            [](const QString &l) { return l.contains("Descuentos"); }),
              1);
}

TEST_F(InformesImpresosTest, LasSalidasPorVentasConSusAcompanamientos)
{
    cfg().cfgNombreEstablecimiento = "La Fonda";
    cfg().cfgNumeroIdentificacion = "900123456";
    venta(1001, "5", "1", "HAMBURGUESA DE LA CASA CON TOCINETA", -2, 30000);
    // The side dish takes its IdComanda from the sale line just written, so the sale must come
    // first; one row inserted proves that a single line matched.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, "
                                   "CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) "
                                   "SELECT IdComanda, 'HAMBURGUESA', 1, 'PAPAS FRANCESAS', 77, "
                                   "2.5, 0 FROM COMANDAS WHERE Concepto = 'Ventas'"),
              1);

    ASSERT_EQ(informes.VentaDiariaConAcompanamientos(QString(), QString()), Estado::Impreso);

    EXPECT_THAT(tramo("               LA FONDA", kSep),
                ElementsAre("               LA FONDA", "               900123456", "",
                            "          SALIDAS POR VENTAS", "", "CAJERO UNO", "", "",
                            "DESCRIPCION" + QString(22, ' ') + "CANT"));
    // The sale's -2 prints as 2, and the side dish prints its stored 2.5 without multiplying it by
    // the 2 sold. The product's name is cut after 20 characters.
    EXPECT_THAT(faltan(impreso(), {colocar({{1, "HAMBURGUESA DE LA CA"}, {39, " 2 "}}),
                                   colocar({{1, "PAPAS FRANCESAS"}, {37, " 2,5 "}})}),
                IsEmpty());
}

// ---- Invoice listing ----------------------------------------------------------------------------

// The open day's invoices 1001 to 1005 of a day whose first invoice is 1001 and next 1006: 1003
// was never settled. 1001 sold 20,000 and granted 2,000 of discount: it charged 18,000, as it
// is listed.
class RelacionFacturasTest : public InformesImpresosTest {
protected:
    void SetUp() override
    {
        InformesImpresosTest::SetUp();
        // The second number is the next invoice to be issued, not the last one used: the listing
        // runs from 1001 to 1005.
        limites(1001, 1006);
        venta(1001, "5", "1", "TINTO", -1, 20000);
        venta(1002, "1002", "1", "TINTO", -1, 15000);
        venta(1004, "2001", "1", "TINTO", -1, 30000);
        venta(1005, "5", "1", "TINTO", -1, 12000);
        egreso("Descuentos en Ventas", "Descuentos en Ventas", 2000, "Efectivo", "1001");
        // A discount of 0 must not put 1004 among the discounts.
        egreso("Descuentos en Ventas", "Descuentos en Ventas", 0, "Efectivo", "1004");
    }
};

TEST_F(RelacionFacturasTest, LaRelacionPorNumeroDeLaCarpeta)
{
    const QString carpeta = impresoraDeCarpeta();

    ASSERT_EQ(informes.RelacionFacturas(false, QString(), QString()), Estado::Impreso);

    comoElPatron("relacion-facturas.txt", unicoDeCarpeta(carpeta));
}

TEST_F(RelacionFacturasTest, UnNumeroSinFacturaVaConCeroYElTotalSumaLasCuatro)
{
    ASSERT_EQ(informes.RelacionFacturas(false, QString(), QString()), Estado::Impreso);

    // 1003 falls within the limits without a sale and is printed with 0, so that the numbering
    // shows no gap. 18,000 + 15,000 + 30,000 + 12,000 = 75,000.
    EXPECT_THAT(
        tramo("FACT. Nro" + QString(23, ' ') + "TOTAL", "DESCUENTOS"),
        ElementsAre("FACT. Nro" + QString(23, ' ') + "TOTAL", kSep, derecha("1001", "18.000"),
                    derecha("1002", "15.000"), derecha("1003", "0"), derecha("1004", "30.000"),
                    derecha("1005", "12.000"), " ", kSep, derecha("TOTAL", "75.000"), kSep, ""));
    EXPECT_THAT(faltan(tramo("DESCUENTOS", ""),
                       {derecha("FACT. Nro", "DESCUENTO"), derecha("1001", "2.000"),
                        derecha("TOTAL DESCUENTOS", "2.000")}),
                IsEmpty());
    // Searched after the DESCUENTOS heading alone, since 1004 does appear in the listing above it.
    EXPECT_FALSE(contiene(tramo("DESCUENTOS", ""), "1004"));
}

struct CasoNumeracion {
    const char *nombre;
    qint32 primera;
    // Not part of the numbering itself: with 1001 and 1004 the numbers run to 1003, and with 1001
    // twice there are none.
    qint32 siguiente;
    QList<qint32> liquidadas;
    QList<qint32> abiertas; // accounts still open that already carry their number
    // The lines expected between the rule under the titles and the blank one before the total.
    QStringList lineas;
    const char *total;
};

class NumeracionRelacionTest : public InformesImpresosTest,
                               public ::testing::WithParamInterface<CasoNumeracion> {};

TEST_P(NumeracionRelacionTest, CadaNumeroUnaVezYTodaFacturaSumada)
{
    const CasoNumeracion &caso = GetParam();
    limites(caso.primera, caso.siguiente);
    for (qint32 n : caso.liquidadas) {
        venta(n, "5", "1", "TINTO", -1, 1000);
    }
    for (qint32 n : caso.abiertas) {
        // An open account sells 4,000 against the 1,000 of a settled one, so a wrong sum would
        // show.
        venta(n, "7", "1", "TINTO", -1, 4000, {}, 0, "Pendiente");
    }

    ASSERT_EQ(informes.RelacionFacturas(false, QString(), QString()), Estado::Impreso);

    // mid(2) drops the titles and the rule under them.
    const QStringList lineas = tramo("FACT. Nro" + QString(23, ' ') + "TOTAL", " ").mid(2);
    EXPECT_EQ(lineas, caso.lineas);
    EXPECT_THAT(impreso(), Contains(derecha("TOTAL", caso.total)));
}

// An open account's number is listed with 0, because it is not settled yet. Settled invoices
// outside the limits, 998 and 1005, are listed in their place and added: three of 1,000 make
// 3,000, while the missing 1002 adds 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeracionRelacionTest,
    ::testing::Values(CasoNumeracion{"LasDosUltimasAunAbiertas",
                                     1001,
                                     1004,
                                     {1001},
                                     {1002, 1003},
                                     {derecha("1001", "1.000"), derecha("1002", "0"),
                                      derecha("1003", "0")},
                                     "1.000"},
                      CasoNumeracion{"FacturasFueraDeLosLimites",
                                     1001,
                                     1003,
                                     {998, 1001, 1005},
                                     {},
                                     {derecha("998", "1.000"), derecha("1001", "1.000"),
                                      derecha("1002", "0"), derecha("1005", "1.000")},
                                     "3.000"},
                      CasoNumeracion{"SinFacturas", 1001, 1001, {}, {}, {}, "0"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(RelacionFacturasTest, UnaFacturaDeDosCuentasEsUnaLineaConSuTotal)
{
    // Table 6 joins the invoice that table 5 already has: 12,000 + 8,000 = 20,000 on one line, and
    // the day's 75,000 become 83,000.
    venta(1005, "6", "1", "TINTO", -1, 8000);

    ASSERT_EQ(informes.RelacionFacturas(false, QString(), QString()), Estado::Impreso);

    EXPECT_THAT(impreso(), Contains(derecha("1005", "20.000")));
    EXPECT_THAT(impreso(), Contains(derecha("TOTAL", "83.000")));
}

// Invoice 1005 of tables 5 and 6 (12,000 and 8,000) granted 1,000 of discount once: it charged
// 19,000, whatever the number of accounts it joined.
TEST_F(RelacionFacturasTest, UnaFacturaDeDosCuentasDescuentaUnaVezSuDescuento)
{
    venta(1005, "6", "1", "TINTO", -1, 8000);
    egreso("Descuentos en Ventas", "Descuentos en Ventas", 1000, "Efectivo", "1005");

    ASSERT_EQ(informes.RelacionFacturas(false, QString(), QString()), Estado::Impreso);

    // 20,000 - 1,000; taken off once for each of the two accounts it would leave 18,000.
    EXPECT_THAT(impreso(), Contains(derecha("1005", "19.000")));
    EXPECT_THAT(impreso(), Contains(derecha("TOTAL", "82.000")));
}

TEST_F(RelacionFacturasTest, ConPrefijoLasFacturasCerosYDescuentosLoLlevan)
{
    // The prefix and a hyphen go before the number in the three places checked: a sale, the unused
    // 1003 and a discount.
    cfg().cfgFacturaPrefijo = "A";

    ASSERT_EQ(informes.RelacionFacturas(false, QString(), QString()), Estado::Impreso);

    const QStringList lineas = impreso();
    EXPECT_THAT(lineas, Contains(derecha("A-1001", "18.000")));
    EXPECT_THAT(lineas, Contains(derecha("A-1003", "0")));
    EXPECT_THAT(lineas, Contains(derecha("A-1001", "2.000")));
}

TEST_F(RelacionFacturasTest, AgrupadaPorClaseDeVentaConSusSubtotales)
{
    ASSERT_EQ(informes.RelacionFacturas(true, QString(), QString()), Estado::Impreso);

    // The class follows the account of each sale: 5 is a table, 2001 a delivery, and 1002, equal
    // to its own invoice number, the counter. 1003 has no sale and so no class: it is missing
    // here, unlike in the numbered listing.
    EXPECT_THAT(
        tramo("Ventas A La Mesa", "DESCUENTOS"),
        ElementsAre("Ventas A La Mesa", kSep, derecha("1001", "18.000"), derecha("1005", "12.000"),
                    "", derecha("Total Ventas A La Mesa", "30.000"), kSep, "Ventas Domicilios",
                    kSep, derecha("1004", "30.000"), "",
                    derecha("Total Ventas Domicilios", "30.000"), kSep, "Ventas Mostrador", kSep,
                    derecha("1002", "15.000"), "", derecha("Total Ventas Mostrador", "15.000"), " ",
                    kSep, derecha("TOTAL", "75.000"), kSep, ""));
}

struct CasoFechas {
    const char *nombre;
    const char *desde;
    const char *hasta;
    const char *linea;
};

class FechasRelacionTest : public InformesImpresosTest,
                           public ::testing::WithParamInterface<CasoFechas> {};

TEST_P(FechasRelacionTest, UnRangoDiceSusFechas)
{
    ASSERT_EQ(informes.RelacionFacturas(false, GetParam().desde, GetParam().hasta),
              Estado::Impreso);

    EXPECT_THAT(tramo("         RELACION DE FACTURAS", kSep),
                ElementsAre("         RELACION DE FACTURAS", GetParam().linea, "", ""));
}

// Dates are taken with the day first or the year first and printed with the day first. An empty
// end, or an end equal to the start, means one day and changes the wording.
INSTANTIATE_TEST_SUITE_P(
    Casos, FechasRelacionTest,
    ::testing::Values(CasoFechas{"UnDia", "05/03/2024", "05/03/2024", "Fecha consulta 05/03/2024"},
                      CasoFechas{"SinFinal", "2024-03-05", "", "Fecha consulta 05/03/2024"},
                      CasoFechas{"Rango", "01/03/2024", "05/03/2024",
                                 "De la Fecha 01/03/2024 a la Fecha 05/03/2024"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Closed invoices of the common regime: 900 taxed, 901 a courtesy.
class RelacionComunTest : public InformesImpresosTest {
protected:
    void SetUp() override
    {
        InformesImpresosTest::SetUp();
        cfg().cfgRegimen = QStringLiteral("Comun");
        historia(lineaGravada());
        // A copy of the taxed line with the fields of a courtesy put in; its 5,950 are 5,000 of
        // base and 950 of tax.
        Historia cortesia = lineaGravada();
        cortesia.idfactura = "901";
        cortesia.mesa = "1002";
        cortesia.concepto = "Cortesia Gerencia";
        cortesia.especie = "Cortesia";
        cortesia.valor = 5950;
        cortesia.bimp = 5000;
        cortesia.impvr = 950;
        historia(cortesia);
    }
};

TEST_F(RelacionComunTest, NumeradaLaCortesiaNoSuma)
{
    ASSERT_EQ(informes.RelacionFacturas(false, "04/03/2024", "04/03/2024"), Estado::Impreso);

    const QString titulos = colocar({{1, "FACT. Nro"}, {14, "BASE"}, {23, "V.IMP"}, {33, "TOTAL"}});
    // The courtesy prints its word in place of figures, so the total below is that of invoice 900
    // alone.
    EXPECT_THAT(tramo(titulos, " "),
                ElementsAre(titulos, kSep,
                            colocar({{1, "900"}, {11, "10.000"}, {23, "1.900"}, {34, "11.900"}}),
                            colocar({{1, "901"}, {15, "CORTESIA"}})));
    EXPECT_THAT(impreso(),
                Contains(colocar({{1, "TOTAL"}, {12, "10.000"}, {22, "1.900"}, {34, "11.900"}})));
}

// Grouped, the courtesy sums as an invoice, but with no tax received: nobody paid it.
TEST_F(RelacionComunTest, AgrupadaLaCortesiaSumaComoFactura)
{
    ASSERT_EQ(informes.RelacionFacturas(true, "04/03/2024", ""), Estado::Impreso);

    // The whole 5,950 is printed as base with a tax of 0, so the totals are 10,000 + 5,950 =
    // 15,950 of base, the 1,900 of invoice 900, and 17,850.
    EXPECT_THAT(impreso(),
                Contains(colocar({{1, "901"}, {12, "5.950"}, {27, "0"}, {35, "5.950"}})));
    EXPECT_THAT(impreso(), Contains(derecha("Total Ventas Mostrador", "5.950")));
    EXPECT_THAT(impreso(),
                Contains(colocar({{1, "TOTAL"}, {12, "15.950"}, {22, "1.900"}, {34, "17.850"}})));
}

// ---- Daily closing slip -------------------------------------------------------------------------

// The summary of the closed day 2024-03-04: a void, a courtesy, a discount, the taxes received
// and the cash rows, every switch off.
class CierreDiarioTest : public InformesImpresosTest {
protected:
    void SetUp() override
    {
        InformesImpresosTest::SetUp();
        // Four digits are stored; the slip's heading prints the last three, 001.
        cfg().cfgCodigoSucursalesYAgencias = QStringLiteral("0001");
        const QString dia = QStringLiteral("2024-03-04");
        resumen(dia, "Anulacion", "TINTO", -2, 5000);
        // The amount of the courtesy is 0; the 15,000 it is worth go in as a separate argument,
        // and that is the figure the slip prints.
        resumen(dia, "Cortesia - GERENCIA", "HAMBURGUESA", 1, 0, {}, 15000,
                ClaseResumen::Clase::Cortesia);
        resumen(dia, "Descuentos en Ventas", "Efectivo", 1, 2000);
        resumen(dia, "Impuestos Recibidos", "IVA 19%", 3, 5700);
        resumen(dia, "Efectivo", "Saldo Inicial", 1, 100000);
        resumen(dia, "Efectivo", "Ingresos Efectivo", 1, 84000);
        resumen(dia, "Efectivo", "Nuevo Saldo", 1, 184000);
    }
};

TEST_F(CierreDiarioTest, ElCierreDiarioDeLaCarpeta)
{
    const QString carpeta = impresoraDeCarpeta();

    ASSERT_EQ(informes.cierreDiario("04/03/2024", ""), Estado::Impreso);

    comoElPatron("cierre-diario.txt", unicoDeCarpeta(carpeta));
}

// Each group closes with its total and a rule, the last one too; the cash balance is no sum: its
// group closes with the rule alone.
TEST_F(CierreDiarioTest, CadaGrupoCierraConSuTotalYLaCajaSinSuma)
{
    ASSERT_EQ(informes.cierreDiario("2024-03-04", "2024-03-04"), Estado::Impreso);

    // The heading and the total take what follows the hyphen of Cortesia - GERENCIA, space
    // included: hence the two spaces after TOTAL.
    EXPECT_THAT(tramo("ANULACION", ""),
                ::testing::IsSupersetOf(
                    QStringList{colocar({{1, "TINTO"}, {27, " 2 "}, {35, "5.000"}}),
                                derecha("TOTAL Anulacion", "5.000"), " GERENCIA",
                                colocar({{1, "HAMBURGUESA"}, {27, " 1 "}, {34, "15.000"}}),
                                derecha("TOTAL  GERENCIA", "15.000")}));
    const QStringList lineas = impreso();
    // The next rule found must be the very next line, which proves that nothing is printed between
    // the total and its rule.
    EXPECT_EQ(lineas.indexOf(derecha("TOTAL Anulacion", "5.000")) + 1,
              lineas.indexOf(kSep, lineas.indexOf(derecha("TOTAL Anulacion", "5.000"))));
    EXPECT_FALSE(contiene(lineas, "TOTAL Efectivo")) << "opening, income and closing add nothing";
    // Stored as Nuevo Saldo and printed as Saldo al Cierre.
    EXPECT_THAT(lineas, Contains(colocar({{1, "Saldo al Cierre"}, {27, " 1 "}, {33, "184.000"}})));
    EXPECT_EQ(
        lineas.at(lineas.indexOf(colocar({{1, "Saldo al Cierre"}, {27, " 1 "}, {33, "184.000"}})) +
                  1),
        kSep);
    EXPECT_THAT(lineas, Contains(colocar({{1, "12:30:45"}, {22, "Fecha 04/03/2024"}})));
    EXPECT_THAT(lineas, Contains("COMPROBANTE DE INFORME DIARIO CAJA 001"));
}

TEST_F(InformesImpresosTest, UnCierreDeUnRangoSinFilasSoloTieneSuCabecera)
{
    ASSERT_EQ(informes.cierreDiario("01/03/2024", "04/03/2024"), Estado::Impreso);

    const QStringList lineas = impreso();
    EXPECT_THAT(tramo("De la fecha 01/03/2024 a la Fecha 04/03/2024", "").mid(0, 5),
                ElementsAre("De la fecha 01/03/2024 a la Fecha 04/03/2024", "",
                            "  COMPROBANTE DE INFORME DIARIO CAJA", kSep, ""));
    EXPECT_EQ(lineas.size() - lineas.indexOf(kSep, 2), 26) << "the rule and 25 empty lines";
}

TEST_F(InformesImpresosTest, SinFechasElCierreDelDiaDeTrabajoConLaSucursal)
{
    // The working date is held as a date and as a text; both are moved to the 15th so that they
    // agree.
    cfg().FechaTrabajo = QDate(2024, 3, 15);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
    cfg().cfgCodigoSucursalesYAgencias = QStringLiteral("0500101");
    resumen("2024-03-15", "Anulacion", "TINTO", -1, 2500);
    resumen("2024-03-14", "Anulacion", "PAN", -1, 900);

    ASSERT_EQ(informes.cierreDiario("", ""), Estado::Impreso);

    const QStringList lineas = impreso();
    EXPECT_THAT(lineas, Contains(colocar({{1, "12:30:45"}, {22, "Fecha 15/03/2024"}})));
    EXPECT_THAT(lineas, Contains("COMPROBANTE DE INFORME DIARIO CAJA 101"));
    EXPECT_TRUE(contiene(lineas, "TINTO"));
    EXPECT_FALSE(contiene(lineas, "PAN")) << "the working date alone";
}

struct CasoEtiqueta {
    const char *nombre;
    const char *etiqueta;
    // The label's lines as printed, with the count and the amount on the first of them.
    QStringList lineas;
};

class EtiquetaCierreTest : public InformesImpresosTest,
                           public ::testing::WithParamInterface<CasoEtiqueta> {};

TEST_P(EtiquetaCierreTest, LaEtiquetaCabeEnSuColumnaOSigueDebajo)
{
    resumen("2024-03-04", "Anulacion", GetParam().etiqueta, 1, 1000);

    ASSERT_EQ(informes.cierreDiario("2024-03-04", ""), Estado::Impreso);

    const QStringList cierre{derecha("TOTAL Anulacion", "1.000"), kSep, ""};
    // mid skips the heading and takes the label's lines plus three: total, rule and empty line.
    // Reading past the total shows that the last group is closed too.
    EXPECT_EQ(tramo("ANULACION", "").mid(1, GetParam().lineas.size() + 3),
              GetParam().lineas + cierre)
        << "the last group ends with its total, as the closings browser shows it";
}

// A label that does not fit keeps its first word and the space after it, and the rest goes below.
// A first word too long for the column, here 21 letters, leaves the column blank beside the count
// and goes below with the others.
INSTANTIATE_TEST_SUITE_P(
    Casos, EtiquetaCierreTest,
    ::testing::Values(
        CasoEtiqueta{"TresPalabrasCortas",
                     "PAPA PAPA PAPA",
                     {colocar({{1, "PAPA PAPA PAPA"}, {27, " 1 "}, {35, "1.000"}})}},
        CasoEtiqueta{
            "LaTerceraPalabraSigueDebajo",
            "CHICHARRONES PAPAS CRIOLLAS",
            {colocar({{1, "CHICHARRONES "}, {27, " 1 "}, {35, "1.000"}}), "PAPAS CRIOLLAS"}},
        CasoEtiqueta{"OnceLetrasYDosPalabrasMas",
                     "ABCDEFGHIJK LMNOP QRS",
                     {colocar({{1, "ABCDEFGHIJK "}, {27, " 1 "}, {35, "1.000"}}), "LMNOP QRS"}},
        CasoEtiqueta{"UnaPrimeraPalabraLarga",
                     "CHICHARRONCITOSFRITOS DE LA CASA",
                     {colocar({{27, " 1 "}, {35, "1.000"}}), "CHICHARRONCITOSFRITOS DE LA CASA"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- Generic lists ------------------------------------------------------------------------------

TEST_F(InformesImpresosTest, LaListaDeValoresPartePorLos40CaracteresDelNombre)
{
    cfg().cfgNombreEstablecimiento = "La Fonda";
    const QString cuarenta(40, 'N');

    // Row zero holds the titles and is skipped.
    ASSERT_EQ(informes.ListaCantidadNombreValor({{"x", "la fila cero no se imprime", "0"},
                                                 {"12", cuarenta, "3.000"},
                                                 {"1", cuarenta + "Z", "10"}},
                                                "Lista de Saldos"),
              Estado::Impreso);

    // The count is right-aligned in three places and the amount in twelve: 7 spaces with 3.000, 10
    // with 10. The name has exactly 40 characters, and the 41st, Z, starts a line of its own.
    EXPECT_THAT(tramo(kSep, "").mid(0, 12),
                ElementsAre(kSep, "           Lista de Saldos", "               La Fonda",
                            "Hora: 12:30:45", "Fecha 05/03/2024", " ", kSep,
                            " 12 " + cuarenta + QString(7, ' ') + "3.000",
                            "  1 " + cuarenta + QString(10, ' ') + "10", "Z", kSep,
                            "Impreso con Zafiro POS"));
}

TEST_F(InformesImpresosTest, LasListasCortasVanALaPrimeraImpresora)
{
    // Invoices are set to another printer here, yet the lists must still come out on Caja.
    cfg().cfgImprimirFacturaEn = "Bar";
    cfg().cfgNombreEstablecimiento = "La Fonda";
    const QList<QStringList> pares{
        {"Nombre", "Concepto"}, {"ESTROPAJOS DE ALAMBRE FINO", "12"}, {"SAL", "1,5 "}};

    ASSERT_EQ(informes.ListaCantidadNombre(pares, "Lista de Saldos"), Estado::Impreso);
    ASSERT_EQ(informes.ListaNombreConcepto(pares, "Lista de Terceros"), Estado::Impreso);
    ASSERT_EQ(informes.ListaNombreConceptoCantidad(
                  {{}, {"JUAN PEREZ GOMEZ DE LAS CASAS VIEJAS", "CLIENTE", "3"}}, "Terceros"),
              Estado::Impreso);

    EXPECT_TRUE(impresoras->documents("Bar").isEmpty());
    const QList<QStringList> documentos = documentosCaja();
    ASSERT_EQ(documentos.size(), 3);
    // The first list cuts the name after 20 characters; the second, below, has room for its 25.
    EXPECT_THAT(documentos.at(0),
                ElementsAre("               La Fonda", "           Lista de Saldos", " ",
                            "12:30:45             Fecha 05/03/2024", " ",
                            "ESTROPAJOS DE ALAMBR" + QString(17, ' ') + "12",
                            colocar({{1, "SAL"}, {36, "1,5 "}}), " ", " ", " ", " ", " "));
    EXPECT_THAT(documentos.at(1), Contains("ESTROPAJOS DE ALAMBRE FINO" + QString(11, ' ') + "12"));
    // Concept and name are joined first and then cut together, after 33 characters.
    EXPECT_THAT(documentos.at(2),
                Contains(colocar({{1, "CLIENTE JUAN PEREZ GOMEZ DE LAS C"}, {39, "3"}})));
}

// ---- A printer that does not answer -------------------------------------------------------------

struct CasoApagada {
    const char *nombre;
    // Takes the report object by reference, because it belongs to the fixture and does not exist
    // yet when the cases are listed.
    std::function<imprimir::EstadoDocumento(InformesImpresos &)> informe;
};

class ImpresoraApagadaTest : public InformesImpresosTest,
                             public ::testing::WithParamInterface<CasoApagada> {};

TEST_P(ImpresoraApagadaTest, NadaSeImprimeYElInformeDiceQueNo)
{
    // A sale, so that the reports on the open day have something to print and an empty day is not
    // the reason for the silence.
    venta(1001, "5", "1", "TINTO", -1, 1000);
    impresoras->setOffline("Caja");

    EXPECT_EQ(GetParam().informe(informes), Estado::NoImpreso);

    EXPECT_FALSE(informes.error().isEmpty());
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
    EXPECT_THAT(dialogos->shown(), IsEmpty()) << "the caller tells the operator, naming the slip";
}

TEST_P(ImpresoraApagadaTest, UnTrabajoRechazadoTampocoSeImprime)
{
    // Unlike a printer that is off, this one turns the job down; the outcome for the caller must
    // be the same.
    impresoras->setRefusing("Caja");

    EXPECT_EQ(GetParam().informe(informes), Estado::NoImpreso);

    EXPECT_FALSE(informes.error().isEmpty());
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// Each entry runs in both tests above, once with the printer off and once with it refusing.
INSTANTIATE_TEST_SUITE_P(
    Informes, ImpresoraApagadaTest,
    ::testing::Values(
        CasoApagada{"CierreParcial", [](auto &i) { return i.CierreParcial("00:00:00", 5); }},
        CasoApagada{"CuadreCaja", [](auto &i) { return i.CuadreCaja(); }},
        CasoApagada{"CuadreCajaFecha",
                    [](auto &i) { return i.CuadreCajaFecha("2024-03-01", "2024-03-04"); }},
        CasoApagada{"VentaDiaria", [](auto &i) { return i.VentaDiaria({}, {}); }},
        CasoApagada{"VentaDiariaConAcompanamientos",
                    [](auto &i) { return i.VentaDiariaConAcompanamientos({}, {}); }},
        CasoApagada{"RelacionFacturas", [](auto &i) { return i.RelacionFacturas(true, {}, {}); }},
        CasoApagada{"ListaCantidadNombreValor",
                    [](auto &i) {
                        // An empty title row, then one row of data.
                        return i.ListaCantidadNombreValor({{}, {"1", "A", "2"}}, "T");
                    }},
        CasoApagada{"ListaNombreConcepto",
                    [](auto &i) {
                        return i.ListaNombreConcepto({{}, {"A", "B"}}, "T");
                    }}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
