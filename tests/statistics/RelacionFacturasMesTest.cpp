#include "PruebaEstadisticas.h"

#include "statistics/RelacionFacturasMes.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class RelacionFacturasMesTest : public PruebaEstadisticas {
protected:
    // A settled sale line of an invoice with its recorded base and tax.
    static void linea(const QString &factura, double bimp, double impvr,
                      const QString &fecha = QStringLiteral("2024-03-11"))
    {
        historia({.valor = bimp + impvr,
                  .fecha = fecha,
                  .idfactura = factura,
                  .bimp = bimp,
                  .impvr = impvr});
    }
};

TEST_F(RelacionFacturasMesTest, LaBaseYElIvaSalenDelImpuestoRegistradoEnLaFactura)
{
    // One line taxed at 8 %, paid by card.
    linea("100", 21666.67, 1733.33);
    pago("100", "Tarjeta", 23400, "2024-03-11", "Visa");

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l.tabla),
                ElementsAre("11/03/2024|5|21.667|1.733|23.400|Tarjeta|100", "Selección||||||",
                            "Tarjeta|---->|21.667|1.733|23.400||", "Efectivo|--->|||||",
                            "Total|---->|21.667|1.733|23.400||"));
    EXPECT_THAT(l.filasTarjeta, ElementsAre(0));
    EXPECT_EQ(l.filaSeleccion, 1);
}

// The old listing divided every amount by 1.08 whatever the invoice's tax was.
TEST_F(RelacionFacturasMesTest, UnaFacturaAlDiecinueveNoSeDivideEntreUnoPuntoCeroOcho)
{
    linea("200", 10000, 1900);
    // A line of another invoice, a pending line and a line of another day do not count.
    linea("201", 5000, 400);
    historia({.valor = 900, .idfactura = "200", .estado = "Pendiente", .bimp = 900});
    linea("200", 1000, 0, "2024-03-12");
    pago("200", "Efectivo", 11900);
    // Paid without any sale line recorded: all of it is base.
    pago("300", "Efectivo", 5000);

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    ASSERT_GE(l.tabla.RecordCount(), 2);
    EXPECT_THAT(filas(l.tabla).mid(0, 2),
                ElementsAre("11/03/2024|5|10.000|1.900|11.900|Efectivo|200",
                            "11/03/2024|5|5.000|0|5.000|Efectivo|300"));
}

// Three invoices of 10,000 at 19 %: 1,596.64 of tax each, 4,789.92 in all. Each shown rounded
// on its own made 1,597 three times against a total of 4,790.
TEST_F(RelacionFacturasMesTest, ElIvaDeLasFilasSumaElTotalDelIva)
{
    for (const char *factura : {"100", "101", "102"}) {
        linea(factura, 8403.36, 1596.64);
        pago(factura, "Efectivo", 10000);
    }

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l.tabla),
                ElementsAre("11/03/2024|5|8.403|1.597|10.000|Efectivo|100",
                            "11/03/2024|5|8.403|1.597|10.000|Efectivo|101",
                            "11/03/2024|5|8.404|1.596|10.000|Efectivo|102", "Selección||||||",
                            "Tarjeta|---->|||||", "Efectivo|--->|25.210|4.790|30.000||",
                            "Total|---->|25.210|4.790|30.000||"));
}

TEST_F(RelacionFacturasMesTest, TarjetaYEfectivoDeUnaFacturaSonDosFilasUnaEnCadaTotal)
{
    linea("100", 20000, 0);
    pago("100", "Tarjeta", 15000, "2024-03-11", "Visa");
    pago("100", "Efectivo", 5000, "2024-03-11", "Impresa copia");
    // Letter case decides: these are cash rows, and not marked.
    pago("101", "TARJETA", 1000, "2024-03-12", "impresa");
    pago("102", "Mixto", 2000, "2024-03-12");

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l.tabla),
                ElementsAre("11/03/2024|5|15.000|0|15.000|Tarjeta|100",
                            "11/03/2024|5|5.000|0|5.000|Efectivo ojo|100",
                            "12/03/2024|5|1.000|0|1.000|TARJETA|101",
                            "12/03/2024|5|2.000|0|2.000|Mixto|102", "Selección||||||",
                            "Tarjeta|---->|15.000||15.000||", "Efectivo|--->|8.000||8.000||",
                            "Total|---->|23.000||23.000||"));
    EXPECT_THAT(l.filasTarjeta, ElementsAre(0));
    EXPECT_EQ(l.filaSeleccion, 4);
}

TEST_F(RelacionFacturasMesTest, SoloSeListanLosPagosDeVentasDelMesEscritosExactamente)
{
    pago("100", "Efectivo", 1000, "2024-03-11", "Efectivo", "Valor recibido propinas");
    pago("101", "Efectivo", 1000, "2024-03-11", "Efectivo", "VALOR RECIBIDO VENTAS");
    pago("102", "Efectivo", 1000, "2024-02-29");
    pago("103", "Efectivo", 1000, "2024-04-01");

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l.tabla), ElementsAre("Selección||||||", "Tarjeta|---->|||||",
                                            "Efectivo|--->|||||", "Total|---->|||||"));
    EXPECT_THAT(l.filasTarjeta, IsEmpty());
}

TEST_F(RelacionFacturasMesTest, ConDecimalesLasFilasLosLlevanYLosTotalesNo)
{
    cfg().cfgFacturacionDecimales = true;
    linea("100", 21666.67, 1733.33);
    pago("100", "Efectivo", 23400);

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l.tabla).mid(0, 1),
                ElementsAre("11/03/2024|5|21.666,67|1.733,33|23.400,00|Efectivo|100"));
    EXPECT_THAT(filas(l.tabla).mid(3, 1), ElementsAre("Efectivo|--->|21.667|1.733|23.400||"));
}

} // namespace
