/*
 * Checks the money figures of a working day against one small set of sales and payments. The
 * fixture writes the rows into COMANDAS, and the tests read totals, tips, open accounts and the
 * cash balance through DAO_Comandas. Purchases and transfers are added to COMANCYG by the tests
 * that need them, and DAO_ComanCyG must agree with DAO_Comandas on the cash they took. Amounts are
 * chosen so that a row counted by mistake changes the expected sum.
 */
#include "orders/DAO_ComanCyG.h"
#include "orders/DAO_Comandas.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "PruebaComandas.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

// A day with a cash invoice (10000 at 12:00), a mixed one (20000 at 18:00:00, paid 8000 cash and
// 12000 by card at 18:10), an open table 7 (30000 at 18:00:01) and an open table 8 ordered after
// midnight (40000 at 00:30, its pre-bill printed); tips of 2500.5 in cash and 3000 by card.
class CifrasCajaTest : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        // Writes a sale line of one TINTO. The quantity is negative and the value positive, while
        // the payments below carry a negative value. The note holds the table number, so a test
        // can tell whose note came back.
        const auto linea = [](const QString &mesa, double valor, const QString &hora,
                              const QString &estado, const QString &especie, int factura,
                              const QString &ok = QStringLiteral("0")) {
            fila({{"CodigoAB", "1001"},
                  {"NombreProducto", "TINTO"},
                  {"Cantidad", -1},
                  {"Valor", valor},
                  {"idmesa", mesa},
                  {"Hora", hora},
                  {"Estado", estado},
                  {"Concepto", "Ventas"},
                  {"Especie", especie},
                  {"IdFactura", factura},
                  {"ok", ok},
                  {"Detalle1", "NOTA " + mesa}});
        };
        // Takes a positive amount and stores it negated. A tip differs from a sale payment only in
        // its NombreProducto, as both have the concept Caja Recibido.
        const auto pago = [](const QString &nombre, double valor, const QString &medio,
                             const QString &hora, int factura) {
            fila({{"NombreProducto", nombre},
                  {"Valor", -valor},
                  {"idmesa", "1"},
                  {"Hora", hora},
                  {"Estado", "Cancelado"},
                  {"Concepto", "Caja Recibido"},
                  {"Especie", medio},
                  {"Detalle", medio},
                  {"IdFactura", factura}});
        };
        linea("1", 10000, "12:00:00", "Cancelado", "Efectivo", 1);
        linea("2", 20000, "18:00:00", "Cancelado", "Mixto", 2);
        linea("7", 30000, "18:00:01", "Pendiente", "", 0);
        // The last argument sets ok to 1, the one mark besides table, value and hour that
        // separates this account from table 7. It makes the account's state read "cuenta".
        linea("8", 40000, "00:30:00", "Pendiente", "", 0, "1");
        pago("Valor recibido ventas", 10000, "Efectivo", "12:05:00", 1);
        pago("Valor recibido ventas", 8000, "Efectivo", "18:10:00", 2);
        pago("Valor recibido ventas", 12000, "Tarjeta", "18:10:00", 2);
        pago("Valor recibido propinas", 2500.5, "Efectivo", "12:05:00", 1);
        pago("Valor recibido propinas", 3000, "Tarjeta", "18:10:00", 2);
    }
};

// The hour is a lower limit that is itself left out; the other fields are the figures expected for
// rows written after it.
struct CasoHora {
    const char *nombre;
    const char *hora;
    double ventas;
    double efectivo;
    double tarjeta;
    double propinasEfectivo;
    double propinasTarjeta;
};

class HoraCifrasCajaTest : public CifrasCajaTest, public ::testing::WithParamInterface<CasoHora> {};

// Sales are counted by the hour of the sale line and money by the hour of the payment. An invoice
// sold before the limit can thus still add its payment, as the 18:00:00 case shows.
TEST_P(HoraCifrasCajaTest, LasCifrasCuentanLoEscritoDespuesDeLaHoraDeLaJornada)
{
    const CasoHora &caso = GetParam();
    DAO_Comandas dao;

    EXPECT_EQ(dao.totalVentas(caso.hora), caso.ventas);
    EXPECT_EQ(dao.totalEfectivo(caso.hora), caso.efectivo);
    EXPECT_EQ(dao.totalTarjeta(caso.hora), caso.tarjeta);
    const TotalesEspecie propinas = dao.totalPropinas(caso.hora);
    EXPECT_EQ(propinas.Efectivo, caso.propinasEfectivo);
    EXPECT_EQ(propinas.Tarjeta, caso.propinasTarjeta);
    EXPECT_EQ(propinas.Credito, 0);
}

// Hours run in the order of the working day, so 00:30 comes after 18:10. From 18:00:00 the sale of
// that very second is left out: 30000 + 40000 = 70000. From 12:00 the first sale is out but its
// 12:05 payment is in, giving 90000 in sales and 10000 + 8000 = 18000 in cash. From 00:29:59 only
// table 8 remains, and from 02:00:00 nothing does. 00:00:00 stands for the start of the day, not
// for midnight, so it takes in every sale.
INSTANTIATE_TEST_SUITE_P(
    Casos, HoraCifrasCajaTest,
    ::testing::Values(
        // The whole day: the cash total is then the lines of invoices paid wholly in cash.
        CasoHora{"TodoElDia", "", 100000, 10000, 12000, 2500.5, 3000},
        CasoHora{"DesdeElInicio", "00:00:00", 100000, 18000, 12000, 2500.5, 3000},
        CasoHora{"ConSegundos", "18:00:00", 70000, 8000, 12000, 0, 3000},
        CasoHora{"SinSegundos", "12:00", 90000, 18000, 12000, 2500.5, 3000},
        CasoHora{"DespuesDelUltimoPago", "18:10:00", 40000, 0, 0, 0, 0},
        CasoHora{"PasadaLaMedianoche", "00:29:59", 40000, 0, 0, 0, 0},
        CasoHora{"AntesDeAbrir", "02:00:00", 0, 0, 0, 0, 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(CifrasCajaTest, UnaHoraIlegibleSeAvisaYNoCuenta)
{
    dialogos->expectMessage(Kind::Error);

    // Text that is not an hour must not be taken as an empty one, which would return the whole
    // day's 100000.
    EXPECT_EQ(DAO_Comandas().totalVentas("las seis"), 0);

    EXPECT_EQ(dialogos->shown().last().title, "Error Total Ventas");
}

TEST_F(CifrasCajaTest, LasVentasPorFacturarSonLasDeLasCuentasAbiertas)
{
    // Table 7 with 30000 and table 8 with 40000; the two cancelled invoices are left out.
    EXPECT_EQ(DAO_Comandas().VentasPorFacturar(), 70000);
}

// The sums came with two decimals whatever the setting of cents: 2500.5 read "$-2.500,50" on a
// till that writes money without cents. They are written as the house writes money, as every
// other figure of the cash screen.
TEST_F(CifrasCajaTest, ElMensajeDePropinasDaCadaMedioEnMoneda)
{
    struct Caso {
        bool centavos;
        const char *mensaje;
    };
    // The amounts keep the negative sign they are stored with. Without cents 2500.5 becomes 2.501,
    // the half rounded away from zero.
    const Caso casos[] = {{false, "Efectivo  -2.501\r\nTarjeta  -3.000\r\n"},
                          {true, "Efectivo  -2.500,50\r\nTarjeta  -3.000,00\r\n"}};
    for (const Caso &c : casos) {
        cfg().cfgFacturacionDecimales = c.centavos;

        EXPECT_EQ(DAO_Comandas().MensajePropinas(), c.mensaje) << "centavos " << c.centavos;
    }

    // Removes the tips along with the sale payments, leaving the message with nothing to add up.
    ConexionBD().comando("DELETE FROM COMANDAS WHERE Concepto = 'Caja Recibido'");
    EXPECT_EQ(DAO_Comandas().MensajePropinas(), "No hay propinas registradas");
}

TEST_F(CifrasCajaTest, CantidadVendidaYEstadoDeLasFilasPendientes)
{
    // The quantities are summed with their sign, four lines of -1, and the name matches in any
    // letter case. A product without lines gives 0.
    EXPECT_EQ(DAO_Comandas().cantidadVendida("tinto"), -4);
    EXPECT_EQ(DAO_Comandas().cantidadVendida("CAFE"), 0);

    const QList<EstadoCuentaPendiente> estados = DAO_Comandas().getEstadoCuentasPendientes();

    ASSERT_EQ(estados.size(), 3);
    // The list opens with an entry that has no table, so the accounts start at index 1 and two
    // open tables give a size of three.
    EXPECT_TRUE(estados.at(0).mesa.isEmpty());
    EXPECT_EQ(estados.at(1).mesa, "7");
    EXPECT_EQ(estados.at(1).estado, "ocumpada");
    // Table 7 has a note in its line too, but the detail is filled only for the account whose
    // pre-bill was printed.
    EXPECT_EQ(estados.at(1).detalle, "");
    EXPECT_EQ(estados.at(2).mesa, "8");
    EXPECT_EQ(estados.at(2).estado, "cuenta");
    EXPECT_EQ(estados.at(2).detalle, "NOTA 8");
}

TEST_F(CifrasCajaTest, ElSaldoActualSumaLaCajaDelDiaConLosEgresosYTraslados)
{
    // The day's opening cash is the value of this control row, which must already exist for the
    // update to have an effect.
    ConexionBD().comando(
        "UPDATE COMANDAS SET Valor = 50000 WHERE NombreProducto = 'Registro de Control'");
    const QString sql = "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, "
                        "Hora, Especie, Estado, IdFactura, Concepto, CodigoC) VALUES ('87', ?, 1, "
                        "?, '2024-03-05', '10:00:00', ?, 'Cancelado', ?, ?, ?)";
    // Purchases are stored positive and lower the balance; transfers and supplier payments carry
    // their own sign and are added, so -3000 and 1000 make -2000. The meat paid by card and the
    // sales discount leave the cash alone.
    for (const QVariantList &v :
         {QVariantList{"ARROZ", 7000, "Efectivo", "0", "Compras y Gastos", "143010001"},
          QVariantList{"CARNE", 9000, "Tarjeta", "0", "Compras y Gastos", "143010001"},
          QVariantList{"Descuentos en Ventas", 1500, "Efectivo", "1", "Compras y Gastos",
                       "417501001"},
          QVariantList{"ENTREGAR EFECTIVO", -3000, "Efectivo", "0", "Traslado Efectivo",
                       "132505001"},
          QVariantList{"RECIBIR EFECTIVO", 1000, "Efectivo", "0", "Traslado Efectivo", "235510001"},
          QVariantList{"Pago Proveedores", -4000, "Efectivo", "0", "Pago Proveedores", ""}}) {
        ASSERT_EQ(ConexionBD().comando(sql, v), 1);
    }

    // 50000 - 7000 - 2000 + (10000 + 8000 + 2500.5) - 4000
    EXPECT_EQ(DAO_Comandas().saldoActual(), 57500.5);
}

// The cash the till paid for purchases and expenses is one figure on the hand-over slip, the
// partial close, the cash summary and the cash count: settled lines paid in cash, a withholding
// lowering them; a sales discount kept among the purchases, a line in another state, and card
// and credit purchases are no cash paid.
TEST_F(CifrasCajaTest, LasComprasEnEfectivoSonUnaCifraEnCadaHojaDeCaja)
{
    ConexionBD().comando(
        "UPDATE COMANDAS SET Valor = 50000 WHERE NombreProducto = 'Registro de Control'");
    const QString sql = "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, "
                        "Hora, Especie, Estado, IdFactura, Concepto, CodigoC) VALUES ('87', ?, 1, "
                        "?, '2024-03-05', '10:00:00', ?, ?, '7', 'Compras y Gastos', ?)";
    // 4000 - 100 + 500 = 4400. EFECTIVO in capitals still counts as cash; the discount, the
    // pending bread, the flour by card and the meat on credit do not.
    for (const QVariantList &v : {
             QVariantList{"QUESO", 4000, "Efectivo", "Cancelado", "143010001"},
             QVariantList{"RETENCION FUENTE", -100, "Efectivo", "Cancelado", "236540003"},
             QVariantList{"ACEITE", 500, "EFECTIVO", "Cancelado", "143010001"},
             QVariantList{"Descuentos en Ventas", 1500, "Efectivo", "Cancelado", "417501001"},
             QVariantList{"PAN", 2000, "Efectivo", "Pendiente", "143010001"},
             QVariantList{"HARINA", 1000, "Tarjeta", "Cancelado", "143010001"},
             QVariantList{"CARNE", 6000, "Crédito", "Cancelado", "143010001"},
         }) {
        ASSERT_EQ(ConexionBD().comando(sql, v), 1);
    }

    DAO_ComanCyG cyg;
    // Every purchase is written at 10:00, so a start at 00:00 and one at 09:00 must give the same
    // figure.
    EXPECT_EQ(cyg.totalEfectivo("00:00:00"), 4400) << "hand-over slip";
    EXPECT_EQ(cyg.totalEfectivo("09:00:00"), 4400) << "partial close from 09:00";
    EXPECT_EQ(cyg.ComprasGastosPorEspecie().Efectivo, 4400) << "cash count";
    // 50000 - 4400 + (10000 + 8000 + 2500.5)
    EXPECT_EQ(DAO_Comandas().saldoActual(), 66100.5) << "cash summary";
}

} // namespace
