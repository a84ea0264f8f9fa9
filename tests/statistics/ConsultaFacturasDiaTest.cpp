/*
 * Exercises the query over the open day's invoices, from its navigation to the actions that change
 * rows. A test first writes sale and payment rows to the database, then usually calls abrir(),
 * which sets the first, last and current invoice numbers from them. Steps, elegir() and buscar()
 * move the current number, and detalle() and the actions work on the number they leave behind. The
 * database and the consulta member are the shared state, so results are read back both from the
 * object and by counting table rows.
 */
#include "PruebaFacturasDia.h"

#include "statistics/ConsultaFacturasDia.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ConsultaFacturasDiaTest : public PruebaFacturasDia {
protected:
    // An invoice of the open day on that account: one settled line and its cash payment.
    static void factura(qint32 numero, const QString &mesa, double valor, double pagado)
    {
        // valor and pagado are separate so that a test can build an invoice whose payment differs
        // from its line, such as 10,000 sold and 8,000 paid. The sale is stored with quantity -1,
        // and the shared IdFactura ties it to its payment.
        venta(mesa, "1001", -1, valor, 0,
              {{"Estado", "Cancelado"}, {"IdFactura", numero}, {"Especie", "Efectivo"}});
        pago(mesa, numero, "Valor recibido ventas", "Efectivo", pagado,
             {{"Fecha", "2024-03-05"}, {"Especie", "Efectivo"}});
    }

    // GoogleTest builds a new fixture for each test, so no number chosen in one test reaches the
    // next. The object exists before the test writes its rows, which is why abrir() comes after
    // them.
    ConsultaFacturasDia consulta;
};

TEST_F(ConsultaFacturasDiaTest, AbreEnLaUltimaFacturaDelDia)
{
    factura(1198, "5", 2500, 2500);
    factura(1199, "1005", 2500, 2500);

    consulta.abrir();

    EXPECT_EQ(consulta.facturaInicial(), 1198);
    EXPECT_EQ(consulta.facturaFinal(), 1199);
    EXPECT_EQ(consulta.numeroFactura(), 1199);
    EXPECT_EQ(consulta.rango(), "Desde 1198 Hasta 1199");
}

// One step: the number to start from, the method to call and the number expected afterwards.
// nombre becomes part of the test's name, so it must be unique and hold nothing but letters,
// digits or underscores.
struct CasoPaso {
    const char *nombre;
    qint32 desde;
    void (ConsultaFacturasDia::*paso)();
    qint32 hasta;
};

class PasoFacturasTest : public ConsultaFacturasDiaTest,
                         public ::testing::WithParamInterface<CasoPaso> {};

TEST_P(PasoFacturasTest, LosPasosDanLaVueltaEntreLaPrimeraYLaUltima)
{
    // Invoices 1196 to 1200 carry rows; the day began at 1198.
    for (qint32 n = 1196; n <= 1200; ++n) {
        factura(n, "5", 1000, 1000);
    }
    // abrir() leaves 1200 as the current number, so elegir() must follow it; otherwise the cases
    // that start at 1198 would step from 1200.
    consulta.abrir();
    consulta.elegir(GetParam().desde);

    (consulta.*GetParam().paso)();

    EXPECT_EQ(consulta.numeroFactura(), GetParam().hasta);
}

// anterior and siguiente wrap inside the day, 1198 to 1200 and back. primera is not held by that
// lower limit: 1197 and 1196 also carry rows, so it goes down to 1196.
INSTANTIATE_TEST_SUITE_P(
    Casos, PasoFacturasTest,
    ::testing::Values(CasoPaso{"AnteriorDeLaPrimera", 1198, &ConsultaFacturasDia::anterior, 1200},
                      CasoPaso{"Anterior", 1200, &ConsultaFacturasDia::anterior, 1199},
                      CasoPaso{"SiguienteDeLaUltima", 1200, &ConsultaFacturasDia::siguiente, 1198},
                      CasoPaso{"Siguiente", 1198, &ConsultaFacturasDia::siguiente, 1199},
                      CasoPaso{"Ultima", 1198, &ConsultaFacturasDia::ultima, 1200},
                      CasoPaso{"PrimeraBajaPorLaCorridaDeNumeros", 1200,
                               &ConsultaFacturasDia::primera, 1196}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConsultaFacturasDiaTest, ElPrimeroSinFilasLlevaAlSiguiente)
{
    // The day's first number, 1198, gets no rows here, so primera() has to move up to 1199.
    factura(1199, "5", 1000, 1000);
    consulta.abrir();

    consulta.primera();

    EXPECT_EQ(consulta.numeroFactura(), 1199);
}

TEST_F(ConsultaFacturasDiaTest, LaBusquedaQuitaCerosAIzquierdaYNoTieneTope)
{
    factura(1199, "5", 1000, 1000);
    consulta.abrir();

    QString reemplazo;
    EXPECT_FALSE(consulta.buscar("abc", &reemplazo));
    EXPECT_EQ(consulta.numeroFactura(), 1199) << "letters change nothing";
    // Leading zeros give false plus the stripped text in the second argument. The move itself
    // takes a second call with "1200", where that argument can be left out.
    EXPECT_FALSE(consulta.buscar("01200", &reemplazo));
    EXPECT_EQ(reemplazo, "1200");
    EXPECT_TRUE(consulta.buscar("1200"));
    EXPECT_EQ(consulta.numeroFactura(), 1200);
    EXPECT_TRUE(consulta.buscar("5000"));
    EXPECT_EQ(consulta.numeroFactura(), 5000) << "above the last: shown as typed";
    EXPECT_TRUE(consulta.buscar("7"));
    EXPECT_EQ(consulta.numeroFactura(), 1199) << "below the first: the last";
}

TEST_F(ConsultaFacturasDiaTest, UnaFacturaPagadaSeMuestraConSusTresGrillas)
{
    cfg().cfgRegimen = QStringLiteral("Comun");
    // The value is the whole line with its tax inside: 23,800 less 3,800 leaves the base of
    // 20,000, and 19 % of that is 3,800. The quantity -2 is shown as 2.
    venta("7", "1002", -2, 23800, 3800, {{"Impx", "IVA 19%"}});
    // The last argument is the change: 23,800 plus 6,200 gives the 30,000 shown as received in
    // cash. The assertion stops the test if the invoice does not get number 1200, on which the
    // checks below depend.
    ASSERT_EQ(liquidar("7", {{0, "Efectivo", Dinero::desde(23800), {}, {}}}, 0, 0, 6200), 1200);
    consulta.abrir();

    const ConsultaFacturasDia::Detalle d = consulta.detalle();

    EXPECT_TRUE(d.conLineas);
    EXPECT_TRUE(d.pagada);
    EXPECT_EQ(d.fecha, "05/03/2024");
    EXPECT_EQ(d.factura, "1200");
    EXPECT_EQ(d.etiquetaMesa, " Mesa 7");
    // The line's value is formatted with a thousands point, but the tax amount in the last cell is
    // plain: "23.800" beside "3800".
    EXPECT_THAT(d.productos, ElementsAre(QStringList{"HAMBURGUESA", "2", "23.800", "12:00:00",
                                                     "ANA", "IVA 19%", "3800"}));
    EXPECT_THAT(d.totales, ElementsAre(QStringList{"Base Impuesto IVA 19%", "20.000"},
                                       QStringList{"Impuesto IVA 19%", "3.800"},
                                       QStringList{"Valor a Pagar", "23.800"}));
    EXPECT_THAT(d.adicionales,
                ElementsAre(QStringList{"Valor recibido ventas", "23.800", " ventas Efectivo"},
                            QStringList{"", "", ""},
                            QStringList{"Recibido en Efectivo ", "30.000", ""},
                            QStringList{"Cambio en Efectivo ", "6.200", ""},
                            QStringList{"Permanencia ", "30", ""},
                            QStringList{"Numero de Personas  ", "0", ""}));
    EXPECT_FALSE(d.balanceInconsistente);
    EXPECT_EQ(d.nombreCliente, "Nombre del cliente");
}

TEST_F(ConsultaFacturasDiaTest, UnaCuentaAbiertaConNumeroYUnNumeroSinFilas)
{
    // An invoice number alone does not make an account paid: this row has lines to show but no
    // payment.
    venta("9", "1001", -1, 2500, 0, {{"IdFactura", 1200}});
    consulta.abrir();

    const ConsultaFacturasDia::Detalle abierta = consulta.detalle();
    // elegir() accepts a number that no row carries. The detail then keeps that number and a table
    // label without a table.
    consulta.elegir(1300);
    const ConsultaFacturasDia::Detalle ninguna = consulta.detalle();

    EXPECT_TRUE(abierta.conLineas);
    EXPECT_FALSE(abierta.pagada);
    EXPECT_FALSE(ninguna.conLineas);
    EXPECT_EQ(ninguna.factura, "1300");
    EXPECT_EQ(ninguna.etiquetaMesa, " Mesa ");
    EXPECT_THAT(ninguna.productos, IsEmpty());
}

TEST_F(ConsultaFacturasDiaTest, UnBalanceInconsistenteSeAuditaUnaVezPorFacturaYDia)
{
    factura(1200, "7", 10000, 9000);
    consulta.abrir();

    // Reading the detail has a side effect: 10,000 sold against 9,000 paid writes an audit row.
    // The second call must still report the mismatch without adding another row.
    EXPECT_TRUE(consulta.detalle().balanceInconsistente);
    EXPECT_TRUE(consulta.detalle().balanceInconsistente);

    EXPECT_THAT(filasDe(ConexionBD().Query(
                    "SELECT NombreProducto, Concepto, Estado, Cantidad, IdFactura, idmesa, "
                    "responsable FROM CORRECCIONES")),
                ElementsAre("Balance Inconsistente Factura No 1200|Balance Inconsistente Factura "
                            "|Comandas|1|1200|7|CAJERO UNO"));
}

TEST_F(ConsultaFacturasDiaTest, LaListaPintaLoQueNoCuadraYUnDiaVacioTieneUnaFilaEnCero)
{
    // lista() works without abrir() and reads the rows anew at each call, so the two invoices
    // added below appear in the next list.
    EXPECT_EQ(consulta.lista().size(), 1);
    EXPECT_EQ(consulta.lista().first().numero, "0");
    EXPECT_EQ(consulta.lista().first().valor, "0");
    factura(1198, "5", 10000, 10000);
    factura(1199, "1003", 10000, 8000);

    const QList<ConsultaFacturasDia::Factura> filas = consulta.lista();

    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas.at(0).numero, "1198");
    EXPECT_FALSE(filas.at(0).descuadrada);
    EXPECT_EQ(filas.at(1).mesa, "1003");
    // The listed value is the 8,000 paid, not the 10,000 of the line; that difference also marks
    // the row.
    EXPECT_EQ(filas.at(1).valor, "8.000");
    EXPECT_TRUE(filas.at(1).descuadrada);
}

TEST_F(ConsultaFacturasDiaTest, ElClienteQuedaEnCadaFilaDeLaFacturaYSeAnuncia)
{
    facturaPagada();
    consulta.abrir();

    // The return value counts the rows changed. Each of the three also leaves its own announcement
    // in COMUNICACIONES, hence the same figure below.
    EXPECT_EQ(consulta.asignarCliente(42), 3);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1200 AND Tercero = '42'"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6 AND Funcion = 'A' AND "
                     "Destino = '000000000000000'"),
              3);
}

TEST_F(ConsultaFacturasDiaTest, ElGastoPersonalSacaLaFacturaYSoloConElDerecho)
{
    facturaPagada();
    consulta.abrir();
    // The user changes after abrir(), so the right has to be checked when the action runs. With
    // another right the call returns false and the three rows stay.
    entrarCon({QStringLiteral("Reversar Facturas")});

    EXPECT_FALSE(consulta.convertirGastoPersonal());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1200"), 3);

    entrarCon({QStringLiteral("Registrar Cortesias")});
    ASSERT_TRUE(consulta.convertirGastoPersonal());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1200"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Gasto Personal' AND Valor = 0"),
              2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Estado = 'Enviado Cortesia'"), 2);
    EXPECT_FALSE(consulta.detalle().conLineas);
}

TEST_F(ConsultaFacturasDiaTest, UnaReversionBajaUnNumeroYSinElDerechoNoOcurre)
{
    facturaPagada();
    consulta.abrir();
    entrarCon({QStringLiteral("Registrar Cortesias")});

    EXPECT_EQ(consulta.reversar(), ReversionFactura::Resultado::Detenida);
    // No dialog has appeared, so the right is checked before the user is asked to confirm.
    EXPECT_TRUE(dialogos->shown().isEmpty());

    entrarCon({QStringLiteral("Reversar Facturas")});
    // The answer must be set beforehand because reversar() asks its question during the call.
    // Afterwards the current number drops from 1200 to 1199.
    dialogos->answerQuestion(true);
    EXPECT_EQ(consulta.reversar(), ReversionFactura::Resultado::Reversada);
    EXPECT_EQ(consulta.numeroFactura(), 1199);
}

} // namespace
