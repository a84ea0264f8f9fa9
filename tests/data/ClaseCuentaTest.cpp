/*
 * Pins down how the text of an account key decides the kind of account, whether it counts as a
 * counter sale or a delivery, and the sale its invoice falls under. A parameterised test runs the
 * four classifiers over one table of keys, chosen around the limits 1000 and 2000 and around words
 * that look like a kind. A separate test checks the functions that build a key from a number and
 * read a waiting number back.
 */
#include "data/ClaseCuenta.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// How one key of the day journal reads: its kind, whether it is a counter sale or a delivery
// (the new ones not numbered yet included), and the kind of sale its invoice counts under.
struct CasoClaseCuenta {
    // Becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits or underscores, with no blanks.
    const char *nombre;
    QString cuenta;
    ClaseCuenta::Tipo tipo;
    bool mostrador;
    bool domicilio;
    QString venta;
};

class ClaseCuentaTest : public ::testing::TestWithParam<CasoClaseCuenta> {};

TEST_P(ClaseCuentaTest, LaClaseSaleDeLaClaveYNoDeSuTexto)
{
    const CasoClaseCuenta &c = GetParam();

    EXPECT_EQ(ClaseCuenta::de(c.cuenta), c.tipo);
    EXPECT_EQ(ClaseCuenta::esMostrador(c.cuenta), c.mostrador);
    EXPECT_EQ(ClaseCuenta::esDomicilio(c.cuenta), c.domicilio);
    EXPECT_EQ(ClaseCuenta::claseVenta(c.cuenta), c.venta);
}

const QString kVentaMesa = QStringLiteral("Ventas A La Mesa");
const QString kVentaMostrador = QStringLiteral("Ventas Mostrador");
const QString kVentaDomicilios = QStringLiteral("Ventas Domicilios");

// The sale changes one number later than the kind: 1000 is already a counter yet sells as Mesa,
// and 2000 is already a delivery yet sells as Mostrador. 1999.5 answers as 2000 does, so the kind
// comes from the rounded number, not from its whole part 1999. 1002,0 answers as 1002 does: the
// comma does not turn it into a table's name.
INSTANTIATE_TEST_SUITE_P(
    Claves, ClaseCuentaTest,
    ::testing::Values(
        CasoClaseCuenta{"Mesa", "5", ClaseCuenta::Tipo::Mesa, false, false, kVentaMesa},
        CasoClaseCuenta{"Mesa999", "999", ClaseCuenta::Tipo::Mesa, false, false, kVentaMesa},
        // 1000 is a counter by its kind but sells as a table's sale.
        CasoClaseCuenta{"Base1000", "1000", ClaseCuenta::Tipo::Mostrador, true, false, kVentaMesa},
        CasoClaseCuenta{"Mostrador", "1002", ClaseCuenta::Tipo::Mostrador, true, false,
                        kVentaMostrador},
        CasoClaseCuenta{"Mostrador1999", "1999", ClaseCuenta::Tipo::Mostrador, true, false,
                        kVentaMostrador},
        CasoClaseCuenta{"Base2000", "2000", ClaseCuenta::Tipo::Domicilio, false, true,
                        kVentaMostrador},
        CasoClaseCuenta{"Domicilio", "2003", ClaseCuenta::Tipo::Domicilio, false, true,
                        kVentaDomicilios},
        CasoClaseCuenta{"MostradorNuevo", "MOSTRADOR", ClaseCuenta::Tipo::Mesa, true, false,
                        kVentaMesa},
        CasoClaseCuenta{"DomicilioNuevo", "DOMICILIO", ClaseCuenta::Tipo::Mesa, false, true,
                        kVentaMesa},
        CasoClaseCuenta{"Espera", "ESPERA 3", ClaseCuenta::Tipo::Espera, false, false, kVentaMesa},
        CasoClaseCuenta{"EsperaEnMinusculas", "Espera 3", ClaseCuenta::Tipo::Mesa, false, false,
                        kVentaMesa},
        // A table the owner named after the counter or the deliveries is a table:
        // the kind is never read from a word of the key.
        CasoClaseCuenta{"MesaLlamadaMostrador", "Mostrador bar", ClaseCuenta::Tipo::Mesa, false,
                        false, kVentaMesa},
        CasoClaseCuenta{"MesaLlamadaDomicilio", "DOMICILIO 2", ClaseCuenta::Tipo::Mesa, false,
                        false, kVentaMesa},
        CasoClaseCuenta{"MitadAlPar", "1999.5", ClaseCuenta::Tipo::Domicilio, false, true,
                        kVentaMostrador},
        CasoClaseCuenta{"ConComa", "1002,0", ClaseCuenta::Tipo::Mostrador, true, false,
                        kVentaMostrador}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(ClaseCuentaClaves, LasClavesNumeradasYDeEsperaIdaYVuelta)
{
    EXPECT_EQ(ClaseCuenta::cuentaMostrador(2), QStringLiteral("1002"));
    EXPECT_EQ(ClaseCuenta::cuentaDomicilio(3), QStringLiteral("2003"));
    EXPECT_EQ(ClaseCuenta::cuentaEspera(7), QStringLiteral("ESPERA 7"));
    // The blank after ESPERA may be left out, but the word must be in capitals and a number must
    // follow; otherwise the answer is nullopt, not zero.
    EXPECT_EQ(ClaseCuenta::numeroEspera(QStringLiteral("ESPERA 7")), std::optional<double>(7));
    EXPECT_EQ(ClaseCuenta::numeroEspera(QStringLiteral("ESPERA7")), std::optional<double>(7));
    EXPECT_EQ(ClaseCuenta::numeroEspera(QStringLiteral("Espera 7")), std::nullopt);
    EXPECT_EQ(ClaseCuenta::numeroEspera(QStringLiteral("ESPERA X")), std::nullopt);
    EXPECT_TRUE(ClaseCuenta::esNumeroMostrador(1001));
    // Both ends of the range are left out here, unlike in de(), which takes 1000 as Mostrador and
    // 2000 as Domicilio.
    EXPECT_FALSE(ClaseCuenta::esNumeroMostrador(1000));
    EXPECT_FALSE(ClaseCuenta::esNumeroMostrador(2000));
    EXPECT_TRUE(ClaseCuenta::esNumeroDomicilio(2999));
    EXPECT_FALSE(ClaseCuenta::esNumeroDomicilio(3000));
}

} // namespace
