/*
 * Runs the inventory reports on a test database and the recorded printer "Caja", then checks the
 * printed lines and the returned state. Rows go in through ConexionBD(), a report runs through
 * inventario, and impreso() or tramo() read the document back. Two parameterised suites hold the
 * runs that must leave the printer without a document: no rows gives SinContenido with an empty
 * error(), while a printer that is offline gives NoImpreso with a text in error().
 */
#include "reports/InformesInventario.h"

#include "PruebaInformes.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The prices and the audit list of "La Fonda" on Friday 2024-03-15; the printed calendar date is
// the clock's, 05/03/2024.
class InformesInventarioTest : public PruebaInformes {
protected:
    void SetUp() override
    {
        // The base goes first: it prepares the fixture, and viernesQuince() then replaces the
        // working date and the business name in the shared configuration.
        PruebaInformes::SetUp();
        viernesQuince();
    }

    InformesInventario inventario{impresion};
};

// ---- Prices and corrections ---------------------------------------------------------------------

TEST_F(InformesInventarioTest, LaListaDePreciosTerminaCadaPrecioEnLaColumna39)
{
    productoEn("1", "TINTO", "BEBIDAS");
    productoEn("2", "BANDEJA PAISA", "PLATOS");
    // productoEn() stores a price of 0, so the prices under test are written afterwards; 32900.5
    // shows that the cents are padded to two digits.
    ConexionBD().comando("UPDATE PRODUCTOS SET PrecioUnidad = 2500 WHERE CodigoAB = '1'");
    ConexionBD().comando("UPDATE PRODUCTOS SET PrecioUnidad = 32900.5 WHERE CodigoAB = '2'");

    ASSERT_EQ(inventario.listaPrecios(), Estado::Impreso);

    EXPECT_TRUE(contiene(impreso(), derecha("TINTO", "$2.500,00")));
    EXPECT_TRUE(contiene(impreso(), derecha("BANDEJA PAISA", "$32.900,50")));
    EXPECT_EQ(impreso().value(0), kSep) << "under the business header";
}

TEST_F(InformesInventarioTest, LasCorreccionesUnaEntradaPorFilaYElTrabajoTermina)
{
    // The row that must print: its quantity of -2 comes out as 2, and its name of 26 characters is
    // cut to the first 20.
    ASSERT_GT(ConexionBD().Insert(
                  "INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, Valor, Fecha, "
                  "Hora, HoraCorrec, Estado, responsable, Concepto) VALUES ('5', "
                  "'HAMBURGUESA DOBLE ESPECIAL', -2, 50000, '2024-03-14', '12:00:00', "
                  "'12:05:10', 'Comandas', 'CAJERO UNO', 'Comanda Borrada')"),
              0);
    // Inside the same dates but with a concept that lacks "Comanda", the text the report is asked
    // for; it also has no HoraCorrec.
    ASSERT_GT(ConexionBD().Insert(
                  "INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, Valor, Fecha, "
                  "Hora, Estado, responsable, Concepto) VALUES ('7', 'TINTO', 1, 2500, "
                  "'2024-03-14', '13:00:00', 'Comandas', 'ANA', 'Modificacion Propina')"),
              0);

    ASSERT_EQ(inventario.Correciones("14/03/2024", "15/03/2024", "Comanda"), Estado::Impreso);

    ASSERT_EQ(impresoras->documents("Caja").size(), 1) << "one job, ended";
    // With an empty end, tramo() runs to the end of the document, so the match also proves that
    // nothing follows the entry but its separator.
    EXPECT_THAT(tramo(colocar({{1, "HAMBURGUESA DOBLE ES"}, {29, "2"}, {34, "50.000"}}), ""),
                ElementsAre(colocar({{1, "HAMBURGUESA DOBLE ES"}, {29, "2"}, {34, "50.000"}}),
                            "12:05:10 CAJERO UNO - Comanda Borrada", kSep));
}

struct CasoVacio {
    const char *nombre;
    // Takes the report by reference, so a case runs on the fixture's own object and the test can
    // read error() from it afterwards.
    std::function<imprimir::EstadoDocumento(InformesInventario &)> informe;
};

class SinFilasTest : public InformesInventarioTest,
                     public ::testing::WithParamInterface<CasoVacio> {};

TEST_P(SinFilasTest, NoSeEmpiezaNingunTrabajo)
{
    EXPECT_EQ(GetParam().informe(inventario), Estado::SinContenido);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
    EXPECT_TRUE(inventario.error().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Informes, SinFilasTest,
    ::testing::Values(CasoVacio{"CatalogoVacio", [](auto &i) { return i.listaPrecios(); }},
                      CasoVacio{"SinCorrecciones",
                                [](auto &i) {
                                    return i.Correciones("01/03/2024", "02/03/2024", "Comanda");
                                }}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- A printer that does not answer -------------------------------------------------------------

struct CasoApagadaInventario {
    const char *nombre;
    std::function<imprimir::EstadoDocumento(InformesInventario &)> informe;
};

class InventarioApagadaTest : public InformesInventarioTest,
                              public ::testing::WithParamInterface<CasoApagadaInventario> {};

TEST_P(InventarioApagadaTest, NadaSeImprimeYElInformeDiceQueNo)
{
    // Without a product the list would end as SinContenido and the printer's state would not be
    // what is tested.
    productoEn("1", "TINTO", "BEBIDAS");
    impresoras->setOffline("Caja");

    EXPECT_EQ(GetParam().informe(inventario), Estado::NoImpreso);

    EXPECT_FALSE(inventario.error().isEmpty());
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Informes, InventarioApagadaTest,
                         ::testing::Values(CasoApagadaInventario{
                             "listaPrecios", [](auto &i) { return i.listaPrecios(); }}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
