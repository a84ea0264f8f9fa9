#include "PruebaEstadisticas.h"

#include "statistics/RelacionFacturasMes.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Clase = ListadoReporte::Clase;
using Resalte = ListadoReporte::Resalte;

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
    // The listed rows as "a|b|c" texts: dates as the operator reads them, numbers in their
    // shortest form.
    static QStringList filas(const RelacionFacturasMes::Listado &l)
    {
        EXPECT_TRUE(l.ok) << l.error.toStdString();
        QStringList titulos;
        for (const ListadoReporte::Columna &c : l.lista.columnas) {
            titulos << c.titulo;
        }
        QList<QVariantList> valores;
        for (const ListadoReporte::Fila &f : l.lista.filas) {
            QVariantList v = f.valores;
            if (v.value(0).typeId() == QMetaType::QDate) {
                v[0] = v.at(0).toDate().toString(QStringLiteral("dd/MM/yyyy"));
            }
            valores << v;
        }
        return PruebaEstadisticas::filas(Recordset::fromRows(titulos, valores));
    }
    // The rows (from 0) that stand for that.
    static QList<int> filasDe(const RelacionFacturasMes::Listado &l, Resalte resalte)
    {
        QList<int> r;
        for (int f = 0; f < l.lista.filas.size(); ++f) {
            if (l.lista.filas.at(f).resalte == resalte) {
                r << f;
            }
        }
        return r;
    }
};

TEST_F(RelacionFacturasMesTest, LaBaseYElIvaSalenDelImpuestoRegistradoEnLaFactura)
{
    // One line taxed at 8 %, paid by card.
    linea("100", 21666.67, 1733.33);
    pago("100", "Tarjeta", 23400, "2024-03-11", "Visa");

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l), ElementsAre("11/03/2024|5|21667|1733|23400|Tarjeta|100",
                                      "Selección||||||", "Tarjeta|---->|21667|1733|23400||",
                                      "Efectivo|--->|0|0|0||", "Total|---->|21667|1733|23400||"));
    EXPECT_THAT(filasDe(l, Resalte::Tarjeta), ElementsAre(0));
    EXPECT_THAT(filasDe(l, Resalte::Seleccion), ElementsAre(1));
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

    ASSERT_GE(l.lista.filas.size(), 2);
    EXPECT_THAT(filas(l).mid(0, 2), ElementsAre("11/03/2024|5|10000|1900|11900|Efectivo|200",
                                                "11/03/2024|5|5000|0|5000|Efectivo|300"));
}

// Three invoices of 10,000 at 19 %: 1,596.64 of tax each, so each invoice states 1,597. Rounded
// together the listing gave the third one 1,596, a figure no invoice carries; the totals add up
// the invoices as they were issued.
TEST_F(RelacionFacturasMesTest, CadaFacturaLlevaSuPropioIvaYLosTotalesSumanLasFilas)
{
    for (const char *factura : {"100", "101", "102"}) {
        linea(factura, 8403.36, 1596.64);
        pago(factura, "Efectivo", 10000);
    }

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l),
                ElementsAre("11/03/2024|5|8403|1597|10000|Efectivo|100",
                            "11/03/2024|5|8403|1597|10000|Efectivo|101",
                            "11/03/2024|5|8403|1597|10000|Efectivo|102", "Selección||||||",
                            "Tarjeta|---->|0|0|0||", "Efectivo|--->|25209|4791|30000||",
                            "Total|---->|25209|4791|30000||"));
}

// Invoice 100 sold 55,000 with 8,781.51 of IVA (8,782 as issued), paid 50,000 in cash and 5,000
// by card; invoice 101 sold 10,000 with 1,596.64 (1,597). The shares of one invoice's payments
// are rounded so that they make that invoice's tax: rounding every row of the month together
// gave invoice 101 the unit and left invoice 100 at 7,983 + 798 = 8,781. What is shared is the
// tax the invoice charged, 8,782: 7,983.64 to the cash and 798.36 to the card, 7,984 and 798.
TEST_F(RelacionFacturasMesTest, LosPagosDeUnaFacturaSumanSuIvaSuBaseYSuTotal)
{
    linea("100", 46218.49, 8781.51);
    linea("101", 8403.36, 1596.64);
    pago("100", "Efectivo", 50000);
    pago("100", "Tarjeta", 5000, "2024-03-11", "Visa");
    pago("101", "Efectivo", 10000);

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l),
                ElementsAre("11/03/2024|5|42016|7984|50000|Efectivo|100",
                            "11/03/2024|5|4202|798|5000|Tarjeta|100",
                            "11/03/2024|5|8403|1597|10000|Efectivo|101", "Selección||||||",
                            "Tarjeta|---->|4202|798|5000||", "Efectivo|--->|50419|9581|60000||",
                            "Total|---->|54621|10379|65000||"));
}

// One number on two dates is two invoices: each makes its own tax.
TEST_F(RelacionFacturasMesTest, UnNumeroEnDosFechasSonDosFacturas)
{
    linea("100", 8403.36, 1596.64);
    linea("100", 8403.36, 1596.64, "2024-03-12");
    pago("100", "Efectivo", 10000);
    pago("100", "Efectivo", 10000, "2024-03-12");

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l).mid(0, 2), ElementsAre("11/03/2024|5|8403|1597|10000|Efectivo|100",
                                                "12/03/2024|5|8403|1597|10000|Efectivo|100"));
}

// A reversal leaves the invoice's payment rows settled, with value 0 and their old amount only in
// their name ("Valor recibido ventas..-25000"); the name still begins as a sales payment's, so
// the listing shows each of them as a row of 0 under the invoice's number, beside the payment
// that settled the invoice again, and the invoice's figures are those of that payment.
TEST_F(RelacionFacturasMesTest, UnaFacturaReversadaMuestraSuPagoAnuladoEnCero)
{
    linea("100", 21008.40, 3991.60);
    pago("100", "Efectivo", 0, "2024-03-11", "Efectivo", "Valor recibido ventas..-25000");
    pago("100", "Tarjeta", 25000, "2024-03-11", "Visa");
    // Reversed and never paid again: its lines went back to pending.
    historia(
        {.valor = 11900, .idfactura = "101", .estado = "Pendiente", .bimp = 10000, .impvr = 1900});
    pago("101", "Efectivo", 0, "2024-03-11", "Efectivo", "Valor recibido ventas..-11900");

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l), ElementsAre("11/03/2024|5|0|0|0|Efectivo|100",
                                      "11/03/2024|5|21008|3992|25000|Tarjeta|100",
                                      "11/03/2024|5|0|0|0|Efectivo|101", "Selección||||||",
                                      "Tarjeta|---->|21008|3992|25000||", "Efectivo|--->|0|0|0||",
                                      "Total|---->|21008|3992|25000||"));
    EXPECT_THAT(filasDe(l, Resalte::Tarjeta), ElementsAre(1));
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

    EXPECT_THAT(filas(l),
                ElementsAre("11/03/2024|5|15000|0|15000|Tarjeta|100",
                            "11/03/2024|5|5000|0|5000|Efectivo ojo|100",
                            "12/03/2024|5|1000|0|1000|TARJETA|101",
                            "12/03/2024|5|2000|0|2000|Mixto|102", "Selección||||||",
                            "Tarjeta|---->|15000|0|15000||", "Efectivo|--->|8000|0|8000||",
                            "Total|---->|23000|0|23000||"));
    EXPECT_THAT(filasDe(l, Resalte::Tarjeta), ElementsAre(0));
    EXPECT_THAT(filasDe(l, Resalte::Seleccion), ElementsAre(4));
}

TEST_F(RelacionFacturasMesTest, SoloSeListanLosPagosDeVentasDelMesEscritosExactamente)
{
    pago("100", "Efectivo", 1000, "2024-03-11", "Efectivo", "Valor recibido propinas");
    pago("101", "Efectivo", 1000, "2024-03-11", "Efectivo", "VALOR RECIBIDO VENTAS");
    pago("102", "Efectivo", 1000, "2024-02-29");
    pago("103", "Efectivo", 1000, "2024-04-01");

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l), ElementsAre("Selección||||||", "Tarjeta|---->|0|0|0||",
                                      "Efectivo|--->|0|0|0||", "Total|---->|0|0|0||"));
    EXPECT_THAT(filasDe(l, Resalte::Tarjeta), IsEmpty());
}

// The amounts came as texts, the rows in the money notation and the totals whole: the screen
// could neither add them nor write the totals' cents. They leave as numbers, to the cent; the
// screen writes them.
TEST_F(RelacionFacturasMesTest, ConDecimalesLasFilasYLosTotalesSalenConSusCentavos)
{
    cfg().cfgFacturacionDecimales = true;
    linea("100", 21666.67, 1733.33);
    pago("100", "Efectivo", 23400);

    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(3, 2024);

    EXPECT_THAT(filas(l).mid(0, 1),
                ElementsAre("11/03/2024|5|21666.67|1733.33|23400|Efectivo|100"));
    EXPECT_THAT(filas(l).mid(3, 1), ElementsAre("Efectivo|--->|21666.67|1733.33|23400||"));
    // The rows are written as money; the sums in whole pesos, whatever the setting says.
    for (const int c : {2, 3, 4}) {
        EXPECT_EQ(l.lista.clase(0, c), Clase::Dinero) << c;
        EXPECT_EQ(l.lista.clase(3, c), Clase::Miles) << c;
    }
}

TEST_F(RelacionFacturasMesTest, UnMesImposibleNoSeLee)
{
    const RelacionFacturasMes::Listado l = RelacionFacturasMes::Cargar(13, 2024);

    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.error, "Mes o año no válido");
    EXPECT_THAT(l.lista.filas, IsEmpty());
}

} // namespace
