/*
 * Checks the arithmetic of a payment before it is stored. EstadoPago is loaded with the account's
 * value and tip, lines are added per means of payment, and confirmar then decides: store, ask
 * about the change, or SinCambio, which covers both an excess that cash cannot give back and a
 * payment that falls short. pagos() gives the lines as the account takes them, with the change
 * already off the cash. Code 0 marks cash, whatever the means is called.
 */
#include "payment/EstadoPago.h"

#include "data/Configuracion.h"

#include <gtest/gtest.h>

namespace {

using Confirmacion = EstadoPago::Confirmacion;

// Shows the lines as entered, as means/value/code, before any change is taken off.
QString lineas(const EstadoPago &e)
{
    QStringList r;
    for (const EstadoPago::Linea &l : e.lineas()) {
        r << QStringLiteral("%1/%2/%3").arg(l.medio).arg(l.valor.aDouble()).arg(l.codigo);
    }
    return r.join(QStringLiteral(", "));
}

// Same layout as lineas(), but taken from pagos(), so cash appears here without the change.
QString pagos(const EstadoPago &e)
{
    QStringList r;
    for (const PagoCuenta &p : e.pagos()) {
        r << QStringLiteral("%1/%2/%3").arg(p.descripcion).arg(p.valor.aDouble()).arg(p.codigo);
    }
    return r.join(QStringLiteral(", "));
}

TEST(EstadoPagoTest, UnMontoDeUnMedioQueYaTieneLineaSeSumaASuLinea)
{
    EstadoPago e;
    e.cargar(Dinero::desde(80000), Dinero());

    // The two amounts must end in one line of 50,000. That leaves 30,000 of the 80,000, and
    // pagarSaldo puts exactly that on the card.
    e.sumar("Efectivo", 0, Dinero::desde(20000));
    e.sumar("Efectivo", 0, Dinero::desde(30000));

    EXPECT_EQ(lineas(e), "Efectivo/50000/0");
    EXPECT_EQ(e.saldo(), Dinero::desde(30000));
    EXPECT_FALSE(e.completo());
    e.pagarSaldo("Tarjeta", 1);
    EXPECT_EQ(lineas(e), "Efectivo/50000/0, Tarjeta/30000/1");
    EXPECT_EQ(e.confirmar(), Confirmacion::Grabar);
}

TEST(EstadoPagoTest, PagarSinPropinaDejaLaPropinaEnCeroYPagaElValorDeLaCuenta)
{
    EstadoPago e;
    e.cargar(Dinero::desde(40000), Dinero::desde(5000));
    e.sumar("Efectivo", 0, Dinero::desde(10000));

    // The tip is dropped before the rest is worked out: 40,000 − 10,000 = 30,000, not 35,000.
    e.pagarSinPropina("Tarjeta", 1);

    EXPECT_EQ(lineas(e), "Efectivo/10000/0, Tarjeta/30000/1");
    EXPECT_EQ(e.propina(), Dinero());
    EXPECT_EQ(e.debido(), Dinero::desde(40000));
    EXPECT_EQ(e.confirmar(), Confirmacion::Grabar);
}

TEST(EstadoPagoTest, SinNadaQuePagarSinPropinaNoAgregaLinea)
{
    EstadoPago e;
    e.cargar(Dinero::desde(40000), Dinero::desde(5000));
    e.sumar("Efectivo", 0, Dinero::desde(42000));

    // The 42,000 already covers the 40,000 due without the tip, so there is no rest and no card
    // line; the 2,000 over becomes change.
    e.pagarSinPropina("Tarjeta", 1);

    EXPECT_EQ(lineas(e), "Efectivo/42000/0");
    EXPECT_EQ(e.confirmar(), Confirmacion::PreguntarCambio);
    EXPECT_EQ(e.cambio(), Dinero::desde(2000));
}

// What the confirmation does with a payment: lines entered on an account of 25000.
struct CasoConfirmacion {
    const char *nombre;
    QList<EstadoPago::Linea> lineas;
    bool decimales;
    Confirmacion esperada;
    // Paid less due, so it is negative when the payment falls short: 24,000 − 25,000 = −1,000.
    double cambio;
    const char *pagos; // as the account record takes them
};

class ConfirmacionTest : public ::testing::TestWithParam<CasoConfirmacion> {};

TEST_P(ConfirmacionTest, DecideConLaReglaUnicaDelEfectivo)
{
    const CasoConfirmacion c = GetParam();
    // The configuration outlives a single case, so each one sets the switch before it builds its
    // payment.
    cfg().cfgFacturacionDecimales = c.decimales;
    EstadoPago e;
    e.cargar(Dinero::desde(25000), Dinero());
    for (const EstadoPago::Linea &l : c.lineas) {
        // agregarLinea keeps each entry as a line of its own, where sumar would join them; the
        // case with two cash lines needs them apart.
        e.agregarLinea(l.medio, l.codigo, l.valor);
    }

    EXPECT_EQ(e.confirmar(), c.esperada);
    EXPECT_DOUBLE_EQ(e.cambio().aDouble(), c.cambio);
    EXPECT_EQ(pagos(e), c.pagos);
}

Dinero d(double v)
{
    return Dinero::desde(v);
}

// The change has to come out of cash. Card 20,000 and cash 10,000 on 25,000 leave 5,000, which is
// taken off the cash, and the cash is listed first although the card was entered first. A card
// line of 30,000 has no cash beside it, so it stays whole. With cash lines of 20,000 and 10,000
// the 5,000 comes off the last one.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConfirmacionTest,
    ::testing::Values(CasoConfirmacion{"EfectivoConCambio",
                                       {{"Efectivo", d(30000), 0}},
                                       false,
                                       Confirmacion::PreguntarCambio,
                                       5000,
                                       "Efectivo/25000/0"},
                      CasoConfirmacion{"TarjetaNoDaCambio",
                                       {{"Tarjeta", d(30000), 1}},
                                       false,
                                       Confirmacion::SinCambio,
                                       5000,
                                       "Tarjeta/30000/1"},
                      CasoConfirmacion{"MixtoConEfectivoDaCambioDelEfectivo",
                                       {{"Tarjeta", d(20000), 1}, {"Efectivo", d(10000), 0}},
                                       false,
                                       Confirmacion::PreguntarCambio,
                                       5000,
                                       "Efectivo/5000/0, Tarjeta/20000/1"},
                      CasoConfirmacion{"ElEfectivoEsElCodigoCeroSeLlameComoSeLlame",
                                       {{"Contado", d(30000), 0}},
                                       false,
                                       Confirmacion::PreguntarCambio,
                                       5000,
                                       "Contado/25000/0"},
                      CasoConfirmacion{"UnMedioLlamadoEfectivoConOtroCodigoNoEsEfectivo",
                                       {{"Efectivo", d(30000), 4}},
                                       false,
                                       Confirmacion::SinCambio,
                                       5000,
                                       "Efectivo/30000/4"},
                      CasoConfirmacion{"ExactoSinPregunta",
                                       {{"Tarjeta", d(25000), 1}},
                                       false,
                                       Confirmacion::Grabar,
                                       0,
                                       "Tarjeta/25000/1"},
                      CasoConfirmacion{"MenosDeLoDebido",
                                       {{"Efectivo", d(24000), 0}},
                                       false,
                                       Confirmacion::SinCambio,
                                       -1000,
                                       "Efectivo/24000/0"},
                      CasoConfirmacion{"CambioSaleDeVariasLineasDeEfectivoLaUltimaPrimero",
                                       {{"Efectivo", d(20000), 0}, {"Efectivo", d(10000), 0}},
                                       false,
                                       Confirmacion::PreguntarCambio,
                                       5000,
                                       "Efectivo/20000/0, Efectivo/5000/0"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(EstadoPagoTest, DosMontosConDecimalesQueSumanLoDebidoSeGrabanSinPregunta)
{
    cfg().cfgFacturacionDecimales = true;
    EstadoPago e;
    e.cargar(Dinero::desde(10000.10), Dinero());

    // None of these amounts has an exact binary form, yet 3,333.37 + 6,666.73 must equal 10,000.10
    // to the cent; any remainder would leave the payment short or bring up change.
    e.sumar("Efectivo", 0, Dinero::desde(3333.37));
    e.sumar("Tarjeta", 1, Dinero::desde(6666.73));

    EXPECT_TRUE(e.completo());
    EXPECT_EQ(e.confirmar(), Confirmacion::Grabar);
    EXPECT_EQ(pagos(e), "Efectivo/3333.37/0, Tarjeta/6666.73/1");
}

TEST(EstadoPagoTest, LoPagadoConUnMedioSumaSusLineas)
{
    EstadoPago e;
    e.cargar(Dinero::desde(50000), Dinero());
    e.sumar("Efectivo", 0, d(10000));
    e.pagarSaldo("Credito", 3);

    EXPECT_EQ(e.pagadoCon(3), d(40000));
    EXPECT_EQ(e.pagadoCon(0), d(10000));
    // A code without lines gives zero.
    EXPECT_EQ(e.pagadoCon(7), Dinero());
}

} // namespace
