/*
 * Exercises the search, display, customer assignment and printing of invoices from closed days.
 * listar() loads a date range and makes its first invoice current; steps and buscar() change the
 * current one, and detalle() builds its panel and makes it the invoice shown. Current and shown
 * are separate states: after a search for an unknown number they differ, and asignarCliente()
 * needs an invoice shown. imprimirTodas() is static and works from the list it is given. Tests
 * archive their rows first, then check the returned texts and the database or printer.
 */
#include "PruebaHistorico.h"

#include "statistics/ConsultaHistoricoFacturas.h"

#include <gmock/gmock.h>

#include <tuple>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Detalle = ConsultaHistoricoFacturas::Detalle;

class ConsultaHistoricoFacturasTest : public PruebaHistorico {
protected:
    // A new object for each test, with no invoice current or shown until the test calls listar(),
    // buscar() or detalle().
    ConsultaHistoricoFacturas consulta;
};

TEST_F(ConsultaHistoricoFacturasTest, LaListaTieneUnaFilaPorFacturaYSinLasFacturasEnCero)
{
    archivadaSimple(10, "2024-03-04", "5", 2500);
    archivada(11, "2024-03-04", "1003", {{"TINTO", -1, 3000, 0}}, {}, "Cortesia");
    // The one line of invoice 12 is worth 0, so it is left out of the list and the last number is
    // 11. The courtesy invoice 11 has no payment either, but its line is worth 3,000 and it stays.
    archivada(12, "2024-03-04", "6", {{"TINTO", -1, 0, 0}}, {});

    const auto filas = consulta.listar(QDate(2024, 3, 4), QDate(2024, 3, 4));

    ASSERT_EQ(filas.size(), 2);
    const ConsultaHistoricoFacturas::Fila &f = filas.at(0);
    EXPECT_EQ(f.numero, 10);
    EXPECT_EQ(f.mesa, "5");
    EXPECT_DOUBLE_EQ(f.base, 2500);
    EXPECT_DOUBLE_EQ(f.impuesto, 0);
    EXPECT_DOUBLE_EQ(f.total, 2500);
    EXPECT_EQ(f.hora, "12:00:00");
    EXPECT_EQ(f.fecha, QDate(2024, 3, 4));
    EXPECT_EQ(f.nombre, "");
    EXPECT_EQ(f.especie, "Efectivo");
    EXPECT_TRUE(filas.at(1).cortesia());
    EXPECT_EQ(consulta.facturaInicial(), 10);
    EXPECT_EQ(consulta.facturaFinal(), 11);
    // After listing, the first invoice is current, not the last.
    EXPECT_EQ(consulta.numeroFactura(), 10);
}

// Invoice 1 with a line discount of 10 % on its 9,000 line: printed 67,100, of which 3,353 tax.
// The list shows what it charged, not its lines before the discount (68,000 and 64,647.06).
TEST_F(ConsultaHistoricoFacturasTest, LaListaTomaLasCifrasDeLaFacturaTrasElDescuento)
{
    // The stored base and tax are already net of the discount: 7,453 plus 647 is 8,100, which is
    // 9,000 less 900. The bases add up to 63,747 and the taxes to 3,353, together 67,100.
    for (const auto &[nombre, valor, base, iva] : {std::tuple{"AJIACO", 59000.0, 56294.0, 2706.0},
                                                   std::tuple{"CERVEZA", 9000.0, 7453.0, 647.0}}) {
        // Valor keeps the price before the discount while BImp and ImpVr hold the figures after
        // it, so a total taken from Valor alone would give 68,000.
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                      "mesero, Especie, estado, idfactura, concepto, BImp, Impx, ImpVr, Tercero) "
                      "VALUES ('5', ?, -1, ?, '2024-03-04', '12:00:00', 'ANA', 'Efectivo', "
                      "'Cancelado', '1', 'Ventas', ?, 'IVA', ?, '0')",
                      {QString::fromLatin1(nombre), valor, base, iva}),
                  0);
    }
    // The discount is a row of its own under the same invoice number, with quantity 0, a positive
    // value and another table. It must neither open a second list row nor count as a sale, which
    // would raise the total to 68,900.
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, "
                                  "fecha, hora, Especie, estado, idfactura, concepto, Tercero, "
                                  "CODIGOC) VALUES ('87', 'Descuentos en Ventas', 0, 900, "
                                  "'2024-03-04', '12:40:00', 'Efectivo', 'Cancelado', '1', "
                                  "'Descuentos en Ventas', '0', '417501001')"),
              0);

    const auto filas = consulta.listar(QDate(2024, 3, 4), QDate(2024, 3, 4));

    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas.at(0).numero, 1);
    EXPECT_DOUBLE_EQ(filas.at(0).base, 63747);
    EXPECT_DOUBLE_EQ(filas.at(0).impuesto, 3353);
    EXPECT_DOUBLE_EQ(filas.at(0).total, 67100);
}

TEST_F(ConsultaHistoricoFacturasTest, UnRangoVacioDejaLosNumerosComoEstaban)
{
    archivadaSimple(10, "2024-03-04", "5", 2500);
    consulta.listar(QDate(2024, 3, 4), QDate(2024, 3, 4));
    consulta.ultima();

    // A range without invoices returns an empty list, but the numbers from the previous listing
    // stay, so the invoice on screen can still be worked with.
    EXPECT_THAT(consulta.listar(QDate(2024, 2, 1), QDate(2024, 2, 2)), IsEmpty());

    EXPECT_EQ(consulta.numeroFactura(), 10);
    EXPECT_EQ(consulta.facturaFinal(), 10);
}

TEST_F(ConsultaHistoricoFacturasTest, CadaPasoBuscaElNumeroEnSuPropiaFecha)
{
    archivadaSimple(10, "2024-03-03", "5", 2500);
    archivadaSimple(11, "2024-03-04", "6", 3000);
    // The range covers two days with one invoice on each, and 10 is current after listing. Looking
    // up 11 on the date of 10, or on the first day of the range, would find nothing.
    consulta.listar(QDate(2024, 3, 3), QDate(2024, 3, 4));

    consulta.anterior(); // "<" on the first: the last
    const std::optional<Detalle> ultima = consulta.detalle();
    consulta.siguiente(); // ">" on the last: the first
    const std::optional<Detalle> primera = consulta.detalle();

    ASSERT_TRUE(ultima.has_value()) << "invoice 11 is found on its own date";
    EXPECT_EQ(ultima->numero, "11");
    EXPECT_EQ(ultima->fecha, "04/03/2024");
    ASSERT_TRUE(primera.has_value());
    EXPECT_EQ(primera->numero, "10");
    EXPECT_EQ(primera->etiquetaMesa, "Mesa 5");
}

TEST_F(ConsultaHistoricoFacturasTest, LaBusquedaSoloTomaNumerosYUnNumeroDesconocidoNoCambiaNada)
{
    archivadaSimple(10, "2024-03-04", "5", 2500);
    // buscar() needs no earlier listar(); it finds the invoice's date by itself.
    ASSERT_TRUE(consulta.buscar("10"));
    ASSERT_TRUE(consulta.detalle().has_value());

    // Text with a letter in it is refused as a whole, not cut down to 1, and the current number
    // stays at 10.
    EXPECT_FALSE(consulta.buscar("1x"));
    EXPECT_EQ(consulta.numeroFactura(), 10);
    // A well-formed number is accepted even if no invoice has it. It becomes current, detalle()
    // then returns nothing, and mostrada() still gives invoice 10.
    ASSERT_TRUE(consulta.buscar("99"));
    EXPECT_EQ(consulta.actual().fecha, "2000-01-01") << "an unknown number's date";
    EXPECT_FALSE(consulta.detalle().has_value());
    ASSERT_TRUE(consulta.mostrada().has_value());
    EXPECT_EQ(consulta.mostrada()->numero, 10) << "the panel keeps the invoice it shows";
}

// The panel shows what each invoice charged: table 5 was offered 3,000 and paid no tip; table 6
// was offered 10,000 on 100,000 (9,950 on its base) and its tip was typed as 10,000, as the
// reprint prints it; a counter sale carries no tip.
TEST_F(ConsultaHistoricoFacturasTest, ElPanelMuestraLaPropinaCobradaYNoLaSugerida)
{
    // With the tip switched on at 10 %, a suggestion could be worked out for each table, 3,000 on
    // the 30,000 of invoice 10. The panels must ignore it and use the payment rows.
    cfg().cfgPropina = true;
    cfg().cfgServicio = 10;
    // The last two figures of a payment are the amount applied and the change: 30,000 plus 5,000
    // appears as 35,000 received.
    archivada(10, "2024-03-04", "5", {{"BANDEJA", -1, 30000, 0}},
              {{"ventas", "Efectivo", 30000, 5000}});
    archivada(11, "2024-03-04", "1500", {{"TINTO", -1, 2500, 0}}, {{"ventas", "Tarjeta", 2500, 0}});
    // The two sales payments cover the 101,000 of the line. The tip is a separate payment under
    // its own concept, and it brings the total to 111,000.
    archivada(12, "2024-03-04", "6", {{"CORDERO", -1, 101000, 1500}},
              {{"ventas", "Efectivo", 50000, 0},
               {"ventas", "Tarjeta", 51000, 0},
               {"propinas", "Tarjeta", 10000, 0}});
    consulta.listar(QDate(2024, 3, 4), QDate(2024, 3, 4));

    const std::optional<Detalle> mesa = consulta.detalle();
    consulta.siguiente();
    const std::optional<Detalle> mostrador = consulta.detalle();
    consulta.siguiente();
    const std::optional<Detalle> conPropina = consulta.detalle();

    ASSERT_TRUE(mesa && mostrador && conPropina);
    // Without a tip charged, the SubTotal and Propina rows are absent and the list starts at the
    // total.
    EXPECT_THAT(mesa->medios,
                ElementsAre(QStringList{"Total a Pagar", "30.000"}, QStringList{"", ""},
                            QStringList{" ventas Efectivo", "30.000"}));
    EXPECT_THAT(mesa->detalles,
                ElementsAre(QStringList{"Efectivo Recibido", "35.000"},
                            QStringList{"Cambio Efectivo", "5.000"}, QStringList{"", ""},
                            QStringList{"Numero personas", "2"},
                            QStringList{"Permanencia", "40 min"}));
    EXPECT_THAT(mostrador->medios,
                ElementsAre(QStringList{"Total a Pagar", "2.500"}, QStringList{"", ""},
                            QStringList{" ventas Tarjeta", "2.500"}));
    EXPECT_EQ(mostrador->etiquetaMesa, "MOSTRADOR # 500");
    EXPECT_THAT(conPropina->medios,
                ElementsAre(QStringList{"SubTotal", "101.000"}, QStringList{"Propina", "10.000"},
                            QStringList{"Total a Pagar", "111.000"}, QStringList{"", ""},
                            QStringList{" ventas Efectivo", "50.000"},
                            QStringList{" ventas Tarjeta", "51.000"},
                            QStringList{" propinas Tarjeta", "10.000"}));
}

TEST_F(ConsultaHistoricoFacturasTest, DosFacturasConImpuestosMuestranCadaUnaSoloLosSuyos)
{
    archivada(10, "2024-03-04", "5", {{"VINO", -1, 11900, 1900}},
              {{"ventas", "Efectivo", 11900, 0}});
    archivada(11, "2024-03-04", "5", {{"CERVEZA", -1, 5950, 950}},
              {{"ventas", "Efectivo", 5950, 0}});
    consulta.listar(QDate(2024, 3, 4), QDate(2024, 3, 4));
    // This first call matters: it fills the object with the taxes of invoice 10, so that any row
    // carried over would show up in the detail of invoice 11.
    ASSERT_TRUE(consulta.detalle().has_value());
    consulta.siguiente();

    const std::optional<Detalle> d = consulta.detalle();

    ASSERT_TRUE(d.has_value());
    // Compared as an optional because there is a third state: the reversed invoice in the next
    // test has no value here at all.
    EXPECT_EQ(d->conImpuestos, std::optional<bool>(true));
    // The base is the line less its tax: 5,950 less 950 gives 5,000. The 1,900 of the first
    // invoice must not appear.
    EXPECT_THAT(d->impuestos,
                ElementsAre(QStringList{"Base IVA 19%", "5.000"}, QStringList{"IVA 19%", "950"}));
    EXPECT_THAT(d->productos, ElementsAre(QStringList{"CERVEZA", "1", "5.950"}))
        << "one beer sold is one, though the journal keeps the sale as -1";
}

TEST_F(ConsultaHistoricoFacturasTest, UnaFacturaReversadaSeArmaDelRegistroDeCorrecciones)
{
    // The number exists in CORRECCIONES and has no archived sale, yet buscar() and detalle() must
    // find it there by its state.
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, "
                                  "Valor, Fecha, Estado, IdFactura) VALUES ('7', 'HAMBURGUESA', "
                                  "-2, 30000, '2024-03-04', 'Factura Reversada', 15)"),
              0);
    ASSERT_TRUE(consulta.buscar("15"));

    const std::optional<Detalle> d = consulta.detalle();

    ASSERT_TRUE(d.has_value());
    EXPECT_THAT(d->productos, ElementsAre(QStringList{"HAMBURGUESA", "2", "30.000"}));
    // The product keeps its 30,000, but the total is 0 and no payment follows, as this record
    // holds no money received.
    EXPECT_THAT(d->medios, ElementsAre(QStringList{"Total a Pagar", "0"}, QStringList{"", ""}));
    EXPECT_EQ(d->conImpuestos, std::nullopt);
    EXPECT_THAT(d->detalles, ElementsAre(QStringList{"Numero personas", "0"},
                                         QStringList{"Permanencia", "0 min"}));
    EXPECT_EQ(d->fecha, "04/03/2024") << "the day it was reversed";
    EXPECT_EQ(d->hora, "");
    EXPECT_EQ(d->nombreCliente, "");
    EXPECT_EQ(d->etiquetaMesa, "Mesa 7");
}

// One account and the label expected for it; nombre ends up in the test's name, so it must be
// unique.
struct CasoEtiqueta {
    const char *nombre;
    const char *mesa;
    const char *etiqueta;
};

class EtiquetaHistoricoTest : public ConsultaHistoricoFacturasTest,
                              public ::testing::WithParamInterface<CasoEtiqueta> {};

TEST_P(EtiquetaHistoricoTest, LaCuentaSeNombraPorSuRango)
{
    archivadaSimple(10, "2024-03-04", GetParam().mesa, 2500);
    ASSERT_TRUE(consulta.buscar("10"));

    const std::optional<Detalle> d = consulta.detalle();

    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->etiquetaMesa, GetParam().etiqueta);
}

// Accounts between the thousands lose their prefix: 1500 less 1000 and 2500 less 2000 both give
// 500. The limits 1000, 2000 and 3000 are excluded and stay tables, and an account that is not a
// number is labelled with its text.
INSTANTIATE_TEST_SUITE_P(Casos, EtiquetaHistoricoTest,
                         ::testing::Values(CasoEtiqueta{"Mostrador", "1500", "MOSTRADOR # 500"},
                                           CasoEtiqueta{"Domicilio", "2500", "DOMICILIO # 500"},
                                           CasoEtiqueta{"Mil", "1000", "Mesa 1000"},
                                           CasoEtiqueta{"DosMil", "2000", "Mesa 2000"},
                                           CasoEtiqueta{"TresMil", "3000", "Mesa 3000"},
                                           CasoEtiqueta{"Espera", "ESPERA 2", "Mesa ESPERA 2"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConsultaHistoricoFacturasTest, ElClienteQuedaEnLasFilasDeEsaFechaYSeAnuncian)
{
    // Two lines and one payment make three rows, the count that asignarCliente() must return.
    archivada(10, "2024-03-05", "5", {{"TINTO", -1, 2500, 0}, {"PAN", -1, 1000, 0}},
              {{"ventas", "Efectivo", 3500, 0}});
    archivadaSimple(10, "2024-03-01", "5", 2500); // the same number on another day
    consulta.listar(QDate(2024, 3, 5), QDate(2024, 3, 5));
    // listar() makes an invoice current without showing it, so nothing is changed until detalle()
    // has run.
    EXPECT_EQ(consulta.asignarCliente(42), 0) << "no invoice shown yet";
    ASSERT_TRUE(consulta.detalle().has_value());

    EXPECT_EQ(consulta.asignarCliente(42), 3);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE IdFactura = '10' AND Fecha = "
                     "'2024-03-05' AND Tercero = '42'"),
              3);
    // Invoice numbers repeat across dates, so the update has to match the date as well; the
    // invoice of March 1st keeps its customer.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE IdFactura = '10' AND Fecha = "
                     "'2024-03-01' AND Tercero = '42'"),
              0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24 AND Funcion = 'A' AND "
                     "Destino = '000000000000000'"),
              3);
}

TEST_F(ConsultaHistoricoFacturasTest, LaReimpresionSeRegistraSoloSiSeImprimio)
{
    archivadaSimple(10, "2024-03-04", "5", 2500);
    ASSERT_TRUE(consulta.buscar("10"));
    ASSERT_TRUE(consulta.detalle().has_value());
    impresoras->setOffline("Caja");

    // reimprimir() returns the reason for a failure and an empty text on success. With the printer
    // offline no reprint may be recorded.
    EXPECT_FALSE(consulta.reimprimir().isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Reimpresion Factura'"),
              0);

    impresoras->setOffline("Caja", false);
    EXPECT_EQ(consulta.reimprimir(), "");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Reimpresion Factura'"),
              1);
    // One document after two attempts: the failed one left nothing waiting to come out later.
    EXPECT_EQ(impresoras->documents("Caja").size(), 1);
}

TEST_F(ConsultaHistoricoFacturasTest, ImprimirTodasSeDetieneEnLaPrimeraQueNoSeImprime)
{
    for (qint32 n : {10, 11, 12}) {
        // The value is derived from the number, 12 giving "12.000", so the printed amount tells
        // which invoice a document belongs to.
        archivadaSimple(n, "2024-03-04", "5", 1000 * n);
    }
    // The order 12, 10, 11 is deliberately unsorted: documents must come out in the order of the
    // list.
    const QList<ConsultaHistoricoFacturas::Identidad> tres{
        {12, "2024-03-04", "5"}, {10, "2024-03-04", "5"}, {11, "2024-03-04", "5"}};
    QList<int> avance;

    // The callback receives the running count of invoices, 1 to 3, not their numbers.
    const auto todas = ConsultaHistoricoFacturas::imprimirTodas(tres, [&](int n) { avance << n; });
    // Set after the first batch, so that the refusal falls on the second one.
    impresoras->setRefusingFor("Caja", 1);
    // Four invoices, 12, 12, 10 and 11, and an empty callback, which is accepted. The first is
    // refused, so the count is 0 and the printer still holds just the three documents of the first
    // batch.
    const auto cortada = ConsultaHistoricoFacturas::imprimirTodas(tres.mid(0, 1) + tres, {});

    EXPECT_EQ(todas.impresas, 3);
    EXPECT_TRUE(todas.motivo.isEmpty());
    EXPECT_THAT(avance, ElementsAre(1, 2, 3));
    const QStringList documentos = impresoras->documents("Caja");
    ASSERT_EQ(documentos.size(), 3);
    EXPECT_TRUE(documentos.at(0).contains("12.000"));
    EXPECT_TRUE(documentos.at(1).contains("10.000"));
    EXPECT_EQ(cortada.impresas, 0);
    EXPECT_FALSE(cortada.motivo.isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0) << "no reprint is recorded";
}

} // namespace
