#include "reports/InformesInventario.h"

#include "PruebaInformes.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kSep = QStringLiteral("===================================");

// The stock of "La Fonda" on Friday 2024-03-15: the kitchen list (2) counted on Sunday the 10th,
// the bar list (3) on the 12th; the printed calendar date is the clock's, 05/03/2024.
class InformesInventarioTest : public PruebaInformes {
protected:
    void SetUp() override
    {
        PruebaInformes::SetUp();
        viernesQuince();
    }

    static void insumo(const QString &codigo, const QString &nombre, const QVariant &medida,
                       int lista)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida, Inventario, "
                                       "Cantidad, Padre) VALUES (?, ?, ?, ?, 1, ?)",
                                       {codigo, nombre, medida, lista, codigo}),
                  1);
    }
    // A movement of the stock ledger's history.
    static void movimiento(const QString &codigo, const QString &nombre, const QString &concepto,
                           double cantidad, const QString &fecha,
                           const QVariant &unidad = QVariant())
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, "
                                      "Cantidad, Unidad) VALUES (?, ?, ?, ?, ?, ?)",
                                      {codigo, nombre, concepto, fecha, cantidad, unidad}),
                  0);
    }

    InformesInventario inventario{impresion};
};

// ---- Quantities ---------------------------------------------------------------------------------

struct CasoCantidad {
    const char *nombre;
    double cantidad;
    const char *diferencia;
    const char *conteo;
};

class CantidadesTest : public ::testing::TestWithParam<CasoCantidad> {};

TEST_P(CantidadesTest, LaCantidadSeEscribeComoLaLeeLaHoja)
{
    EXPECT_EQ(InformesInventario::cantidadDiferencia(GetParam().cantidad), GetParam().diferencia);
    EXPECT_EQ(InformesInventario::cantidadConteo(GetParam().cantidad), GetParam().conteo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CantidadesTest,
    ::testing::Values(CasoCantidad{"UnCuarto", 0.25, "0,25", "0,2500"},
                      CasoCantidad{"Medio", 0.5, "0,5", "0,5000"},
                      CasoCantidad{"CincoDecimales", 0.123456, "0,12346", "0,1235"},
                      CasoCantidad{"Cero", 0, "0", "0"},
                      CasoCantidad{"NegativoEntero", -3, "-3", "-3"},
                      CasoCantidad{"NegativoFraccion", -0.25, "-0,25", "-0,2500"},
                      CasoCantidad{"Uno", 1, "1", "1"}, CasoCantidad{"Doce", 12, "12", "12"},
                      CasoCantidad{"Redondeo", 987.6, "988", "988"},
                      CasoCantidad{"Miles", 1500, "1.500", "1.500"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- Count sheet and the differences of a count ------------------------------------------------

// The kitchen list (2) counted on Sunday the 10th with its differences (and an older count), the
// bar list (3) on the 12th with one shortage, the cellar (4) on the 11th without differences.
class InventarioContadoTest : public InformesInventarioTest {
protected:
    void SetUp() override
    {
        InformesInventarioTest::SetUp();
        const QString dia = QStringLiteral("2024-03-10");
        const auto contado = [&](const QString &codigo, const QString &nombre,
                                 const QVariant &medida, double cantidad) {
            insumo(codigo, nombre, medida, 2);
            movimiento(codigo, nombre, "Registro Inventario", cantidad, dia, medida);
        };
        contado("20010001", "CARNE DE RES MOLIDA EXTRA", "Kilo", 0.5);
        contado("20010002", "LECHE ENTERA", "Centimetos Cubicos", 12);
        contado("20010003", "SAL", QVariant(), 0);
        contado("20010004", "PANCETAAHUMADAPREMIUMX", "Gramos", 1234.4);
        contado("20010005", "HARINA DE TRIGO INTEGRAL FINA", "Kilo", 3);
        contado("20010006", "AZUCAR", "", 1);
        contado("20010007", "ACEITE", "Litro", 2);
        insumo("20010008", "CEBOLLA", "Kilo", 2);
        movimiento("20010001", "CARNE DE RES MOLIDA EXTRA", "Registro Inventario", 9, "2024-03-01",
                   "Kilo");
        movimiento("20010008", "CEBOLLA", "Faltante", 2, "2024-03-01");
        movimiento("20010002", "LECHE ENTERA", "Sobrante", 1500, dia);
        movimiento("20010005", "HARINA DE TRIGO INTEGRAL FINA", "Faltante", 987.6, dia);
        movimiento("20010006", "AZUCAR", "Faltante", 0.25, dia);
        movimiento("20010007", "ACEITE", "Sobrante", -3, dia);
        insumo("30010001", "CERVEZA", "Unidad", 3);
        movimiento("30010001", "CERVEZA", "Registro Inventario", 48, "2024-03-12", "Unidad");
        movimiento("30010001", "CERVEZA", "Faltante", 2, "2024-03-12");
        insumo("40010001", "VINO", "Botella", 4);
        movimiento("40010001", "VINO", "Registro Inventario", 6, "2024-03-11", "Botella");
    }
};

struct CasoPatron {
    const char *nombre;
    const char *patron;
    std::function<imprimir::EstadoDocumento(InformesInventario &)> informe;
};

class PatronInventarioTest : public InventarioContadoTest,
                             public ::testing::WithParamInterface<CasoPatron> {};

TEST_P(PatronInventarioTest, ElDocumentoDeLaCarpeta)
{
    const QString carpeta = impresoraDeCarpeta();

    ASSERT_EQ(GetParam().informe(inventario), Estado::Impreso);

    comoElPatron(GetParam().patron, unicoDeCarpeta(carpeta));
}

INSTANTIATE_TEST_SUITE_P(
    Informes, PatronInventarioTest,
    ::testing::Values(CasoPatron{"HojaDeConteo", "registro-inventario.txt",
                                 [](auto &i) { return i.RegistroInventario(2, "COCINA"); }},
                      CasoPatron{"Inconsistencias", "inconsistencias-inventario.txt",
                                 [](auto &i) { return i.InconsistenciasInventario(2, "COCINA"); }}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(InventarioContadoTest, LaHojaDeConteoConCadaCantidadYSuUnidad)
{
    ASSERT_EQ(inventario.RegistroInventario(2, "COCINA"), Estado::Impreso);

    EXPECT_EQ(impreso().value(2), "Registro de Inventario de ");
    EXPECT_EQ(impreso().value(3), "COCINA");
    EXPECT_EQ(impreso().value(4), colocar({{1, "12:30:45"}, {22, "Fecha 05/03/2024"}}));
    EXPECT_THAT(impreso().mid(6),
                ElementsAre(colocar({{1, "ACEITE "}, {29, "2"}, {35, "Litro"}}),
                            colocar({{1, "AZUCAR "}, {29, "1"}, {34, "Unidad"}}),
                            colocar({{1, "CARNE DE RES MOLIDA "}, {24, "0,5000"}, {36, "Kilo"}}),
                            "EXTRA", colocar({{1, "HARINA DE TRIGO "}, {29, "3"}, {36, "Kilo"}}),
                            "INTEGRAL FINA",
                            colocar({{1, "LECHE ENTERA "}, {28, "12"}, {38, "cc"}}),
                            colocar({{25, "1.234"}, {34, "Gramos"}}), "PANCETAAHUMADAPREMIUMX",
                            colocar({{1, "SAL "}, {29, "0"}, {34, "Unidad"}})));
}

TEST_F(InventarioContadoTest, SinListaLaUltimaFechaDeTodasConLaUnidadDelMovimiento)
{
    ASSERT_EQ(inventario.RegistroInventario(0, "Seleccione uno"), Estado::Impreso);

    EXPECT_THAT(impreso().mid(6),
                ElementsAre(colocar({{1, "CERVEZA "}, {28, "48"}, {34, "Unidad"}})));
}

TEST_F(InventarioContadoTest, FaltantesAntesQueSobrantesBajoElDiaDelConteo)
{
    ASSERT_EQ(inventario.InconsistenciasInventario(2, "COCINA"), Estado::Impreso);

    EXPECT_EQ(impreso().value(4), "Dia 10/03/2024")
        << "the count's day, not the working date's eve";
    EXPECT_THAT(tramo("FALTANTE", "SOBRANTE"),
                ElementsAre("FALTANTE", kSep, colocar({{1, "AZUCAR "}, {26, "0,25"}}),
                            colocar({{1, "HARINA DE TRIGO "}, {27, "988"}, {36, "Kilo"}}),
                            "INTEGRAL FINA", kSep));
    EXPECT_THAT(tramo("SOBRANTE", "Impreso con Zafiro POS"),
                ElementsAre("SOBRANTE", kSep, colocar({{1, "ACEITE "}, {28, "-3"}, {35, "Litro"}}),
                            colocar({{1, "LECHE ENTERA "}, {25, "1.500"}, {38, "CC"}}), kSep))
        << "an empty unit prints nothing after the quantity";
}

TEST_F(InventarioContadoTest, SinListaLasDelUltimoConteoDeTodas)
{
    ASSERT_EQ(inventario.InconsistenciasInventario(0, "Seleccione uno"), Estado::Impreso);

    EXPECT_EQ(impreso().value(4), "Dia 12/03/2024");
    EXPECT_TRUE(contiene(impreso(), colocar({{1, "CERVEZA "}, {29, "2"}, {34, "Unidad"}})));
}

struct CasoVacio {
    const char *nombre;
    std::function<imprimir::EstadoDocumento(InformesInventario &)> informe;
};

class SinFilasTest : public InventarioContadoTest,
                     public ::testing::WithParamInterface<CasoVacio> {};

TEST_P(SinFilasTest, NoSeEmpiezaNingunTrabajo)
{
    EXPECT_EQ(GetParam().informe(inventario), Estado::SinContenido);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
    EXPECT_TRUE(inventario.error().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Informes, SinFilasTest,
    ::testing::Values(
        CasoVacio{"ListaSinConteo", [](auto &i) { return i.RegistroInventario(7, "PANADERIA"); }},
        CasoVacio{"ConteoSinDiferencias",
                  [](auto &i) { return i.InconsistenciasInventario(4, "BODEGA"); }},
        CasoVacio{"MesSinDiferencias",
                  [](auto &i) { return i.InconsistenciasInventarioMes(1, "COCINA", 4); }},
        CasoVacio{"CatalogoVacio", [](auto &i) { return i.listaPrecios(); }},
        CasoVacio{"SinCorrecciones",
                  [](auto &i) { return i.Correciones("01/03/2024", "02/03/2024", "Comanda"); }}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The older item list 1 with its measures: kilos of 1000 grams, a bottle without measure.
class InconsistenciasMesTest : public InformesInventarioTest {
protected:
    void SetUp() override
    {
        InformesInventarioTest::SetUp();
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Filtro, CantidadMedida) "
                                       "VALUES ('QUESO CAMPESINO DE HOJA GRANDE', 1, 1000), "
                                       "('VINO', 1, 0), ('PAN', 1, 10)"),
                  3);
        movimiento("1", "QUESO CAMPESINO DE HOJA GRANDE", "Faltante", 2500, "2024-03-02");
        movimiento("2", "VINO", "Sobrante", 3, "2024-03-02");
        movimiento("3", "PAN", "Sobrante", 5, "2024-03-09");
        movimiento("3", "PAN", "Faltante", 40, "2023-03-09"); // March of another year
    }
};

TEST_F(InconsistenciasMesTest, ElMesDelAnoDeTrabajoDiaPorDia)
{
    ASSERT_EQ(inventario.InconsistenciasInventarioMes(1, "COCINA", 3), Estado::Impreso);

    EXPECT_EQ(impreso().value(2), "Inconsistencias de Inventario COCINA");
    EXPECT_THAT(tramo("Dia 02/03/2024", "Impreso con Zafiro POS"),
                ElementsAre("Dia 02/03/2024", kSep, "FALTANTE", kSep,
                            derecha("QUESO CAMPESINO DE H", "2,50"), "OJA GRANDE", kSep, "SOBRANTE",
                            kSep, derecha("VINO", "3,00"), kSep, "Dia 09/03/2024",
                            derecha("PAN", "0,5"), kSep))
        << "the same concept on a new day gets no heading; a bottle without measure as counted";
}

// ---- Prices and corrections ---------------------------------------------------------------------

TEST_F(InformesInventarioTest, LaListaDePreciosTerminaCadaPrecioEnLaColumna39)
{
    productoEn("1", "TINTO", "BEBIDAS");
    productoEn("2", "BANDEJA PAISA", "PLATOS");
    ConexionBD().comando("UPDATE PRODUCTOS SET PrecioUnidad = 2500 WHERE CodigoAB = '1'");
    ConexionBD().comando("UPDATE PRODUCTOS SET PrecioUnidad = 32900.5 WHERE CodigoAB = '2'");

    ASSERT_EQ(inventario.listaPrecios(), Estado::Impreso);

    EXPECT_TRUE(contiene(impreso(), derecha("TINTO", "$2.500,00")));
    EXPECT_TRUE(contiene(impreso(), derecha("BANDEJA PAISA", "$32.900,50")));
    EXPECT_EQ(impreso().value(0), kSep) << "under the business header";
}

TEST_F(InformesInventarioTest, LasCorreccionesUnaEntradaPorFilaYElTrabajoTermina)
{
    ASSERT_GT(ConexionBD().Insert(
                  "INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, Valor, Fecha, "
                  "Hora, HoraCorrec, Estado, responsable, Concepto) VALUES ('5', "
                  "'HAMBURGUESA DOBLE ESPECIAL', -2, 50000, '2024-03-14', '12:00:00', "
                  "'12:05:10', 'Comandas', 'CAJERO UNO', 'Comanda Borrada')"),
              0);
    ASSERT_GT(ConexionBD().Insert(
                  "INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, Valor, Fecha, "
                  "Hora, Estado, responsable, Concepto) VALUES ('7', 'TINTO', 1, 2500, "
                  "'2024-03-14', '13:00:00', 'Comandas', 'ANA', 'Modificacion Propina')"),
              0);

    ASSERT_EQ(inventario.Correciones("14/03/2024", "15/03/2024", "Comanda"), Estado::Impreso);

    ASSERT_EQ(impresoras->documents("Caja").size(), 1) << "one job, ended";
    EXPECT_THAT(tramo(colocar({{1, "HAMBURGUESA DOBLE ES"}, {29, "2"}, {34, "50.000"}}), ""),
                ElementsAre(colocar({{1, "HAMBURGUESA DOBLE ES"}, {29, "2"}, {34, "50.000"}}),
                            "12:05:10 CAJERO UNO - Comanda Borrada", kSep));
}

// ---- A printer that does not answer -------------------------------------------------------------

struct CasoApagada {
    const char *nombre;
    std::function<imprimir::EstadoDocumento(InformesInventario &)> informe;
};

class InventarioApagadaTest : public InventarioContadoTest,
                              public ::testing::WithParamInterface<CasoApagada> {};

TEST_P(InventarioApagadaTest, NadaSeImprimeYElInformeDiceQueNo)
{
    productoEn("1", "TINTO", "BEBIDAS");
    impresoras->setOffline("Caja");

    EXPECT_EQ(GetParam().informe(inventario), Estado::NoImpreso);

    EXPECT_FALSE(inventario.error().isEmpty());
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Informes, InventarioApagadaTest,
    ::testing::Values(CasoApagada{"RegistroInventario",
                                  [](auto &i) { return i.RegistroInventario(2, "COCINA"); }},
                      CasoApagada{"InconsistenciasInventario",
                                  [](auto &i) { return i.InconsistenciasInventario(2, "COCINA"); }},
                      CasoApagada{"listaPrecios", [](auto &i) { return i.listaPrecios(); }}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
