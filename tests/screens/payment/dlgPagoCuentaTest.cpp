#include "screens/payment/dlgPagoCuenta.h"

#include "payment/PruebaCobro.h"

#include "controls/MatrizBotones.h"

#include "support/ui/TecladoTactil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Table 7 with a hamburger of 25000; the card gives 10 % off.
class dlgPagoCuentaTest : public PruebaCobro {
protected:
    void SetUp() override
    {
        PruebaCobro::SetUp();
        cfg().cfgMediosPago[1].Vr2 = 10;
        venta("7", "1002", -1, 25000, 0);
        dialogo.MesaEs = "7";
    }

    dlgPagoCuenta dialogo;
};

TEST_F(dlgPagoCuentaTest, LaTarjetaDaSuDescuentoYLaCuentaQuedaFacturada)
{
    dialogo.indexSeleccionado = 1;
    dialogo.Cargar();
    dialogo.show();

    EXPECT_EQ(dialogo.findChild<QLabel *>("LblXPagar")->text(), "Por pagar 22.500");
    EXPECT_FALSE(dialogo.findChild<MatrizBotones *>("mzMediosPago")->Enabled(2))
        << "courtesies belong to the payment panel";
    dialogo.findChild<QPushButton *>("cmdPagoTotal")->click();

    EXPECT_EQ(dialogo.factura(), 1200);
    EXPECT_THAT(filasDeCaja(),
                ElementsAre("Valor recibido ventas|-22500|Tarjeta|Tarjeta|0|22500|1|1200|7"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE NombreProducto = 'Descuentos en "
                     "Ventas' AND Valor = 2500 AND Detalle = 'Fact N° 1200 Descuento Tarjeta'"),
              1);
}

// A finger on the amount box brings the touch keyboard; its "ENTER" adds the amount typed.
TEST_F(dlgPagoCuentaTest, ElPagoSeEscribeConElTecladoTactil)
{
    dialogo.indexSeleccionado = 1;
    dialogo.Cargar();
    dialogo.show();
    auto *pago = dialogo.findChild<QLineEdit *>("TxtPago");

    EXPECT_EQ(tocar::teclado(pago, "10000"), "Teclado");

    auto *grilla = dialogo.findChild<QTableWidget *>("FlexMultipago");
    ASSERT_EQ(grilla->rowCount(), 1);
    EXPECT_EQ(grilla->item(0, 0)->text(), "Tarjeta");
    EXPECT_EQ(grilla->item(0, 1)->text(), "10.000");
    EXPECT_EQ(dialogo.findChild<QLabel *>("LblXPagar")->text(), "Por pagar 12.500");
    EXPECT_TRUE(pago->text().isEmpty());
}

// The box takes what the payment panel takes: an amount below 0 or beyond what money holds is
// refused with the panel's words and pays nothing (read as money the second would be a line of 0).
TEST_F(dlgPagoCuentaTest, UnMontoNegativoOMasAllaDelMayorSeRechazaSinPagarNada)
{
    dialogo.indexSeleccionado = 1;
    dialogo.Cargar();
    dialogo.show();
    dialogos->expectMessage(Kind::Error);
    dialogos->expectMessage(Kind::Error);

    dialogo.ValidarMedioPago("-5000");
    dialogo.ValidarMedioPago("1000000000000000");

    EXPECT_THAT(dialogos->texts(),
                ElementsAre("El campo \"Valor Recibido\" no admite números negativos",
                            "El campo \"Valor Recibido\" no admite números mayores que "
                            "900.000.000.000.000"));
    EXPECT_EQ(dialogo.findChild<QTableWidget *>("FlexMultipago")->rowCount(), 0);
    EXPECT_EQ(dialogo.findChild<QLabel *>("LblXPagar")->text(), "Por pagar 22.500");
    EXPECT_EQ(dialogo.factura(), 0);
}

TEST_F(dlgPagoCuentaTest, ElDescuentoDeUnMedioVaALaCentenaMasCercana)
{
    EXPECT_EQ(EstadoPago::descuentoMedio(Dinero::desde(25450), 10), Dinero::desde(2500));
    EXPECT_EQ(EstadoPago::descuentoMedio(Dinero::desde(25500), 10), Dinero::desde(2600));
    EXPECT_EQ(EstadoPago::descuentoMedio(Dinero::desde(25000), 0), Dinero());
}

// What the payment prints follows the kind of the means, whatever its caption: a card the owner
// captioned "Cortesia" prints what a card's payment prints (here nothing: the settings print on
// saving only when they say so), a courtesy captioned otherwise prints its invoice.
struct CasoMedioNombrado {
    const char *nombre;
    const char *descripcion;
    MediosPago::Clase clase;
    int facturas;
};

class dlgPagoCuentaMedioTest : public dlgPagoCuentaTest,
                               public ::testing::WithParamInterface<CasoMedioNombrado> {};

TEST_P(dlgPagoCuentaMedioTest, LoQueSeImprimeSigueLaClaseDelMedioNoSuNombre)
{
    const CasoMedioNombrado c = GetParam();
    cfg().cfgMediosPago[1].descripcion = QString::fromUtf8(c.descripcion);
    cfg().cfgMediosPago[1].claseGuardada = c.clase;
    cfg().cfgImprimirAlGrabar = QStringLiteral("No Aplica");
    cfg().cfgNumeroCopiasFacturas = 1;
    cfg().cfgPreguntarCopiaFactura = false;
    dialogo.indexSeleccionado = 1;
    dialogo.Cargar();
    dialogo.show();

    dialogo.findChild<QPushButton *>("cmdPagoTotal")->click();

    EXPECT_EQ(dialogo.factura(), 1200);
    EXPECT_EQ(documentos(), c.facturas);
}

INSTANTIATE_TEST_SUITE_P(Medios, dlgPagoCuentaMedioTest,
                         ::testing::Values(CasoMedioNombrado{"TarjetaLlamadaCortesia", "Cortesia",
                                                             MediosPago::Clase::Tarjeta, 0},
                                           CasoMedioNombrado{"CortesiaLlamadaObsequio", "Obsequio",
                                                             MediosPago::Clase::Cortesia, 1}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
