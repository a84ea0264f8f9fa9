/*
 * Checks which code is proposed for a new account of the chart and when a new account is refused.
 * The first group works on plain lists of child codes, without a database; the others read and
 * write the PUC table of the test base through PlanCuentas::Proponer() and DAO_Konta. A proposal
 * is the parent's code followed by the lowest free number, and an account hidden from the lists
 * still occupies its number.
 */
#include "accounting/DAO_Konta.h"
#include "accounting/PlanCuentas.h"

#include "PruebaKonta.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The first free number of a range, from the children in code order.
struct CasoSiguiente {
    const char *nombre;
    const char *base;
    int digitos;
    // Full codes, with the base included, not just their last digits.
    QStringList hijos;
    // Empty when the range has no free number left.
    const char *esperado;
};

class SiguienteCodigoTest : public ::testing::TestWithParam<CasoSiguiente> {};

TEST_P(SiguienteCodigoTest, ProponeElPrimerHuecoODespuesDelUltimo)
{
    const CasoSiguiente &c = GetParam();

    EXPECT_EQ(PlanCuentas::SiguienteCodigo(c.base, c.digitos, c.hijos),
              QString::fromLatin1(c.esperado));
}

// Builds the children of a full or nearly full range: completos("11", 99, 2) gives 1101 to 1199.
// Numbering starts at 1, as the proposals do.
QStringList completos(const QString &base, int hasta, int digitos)
{
    QStringList r;
    for (int k = 1; k <= hasta; ++k) {
        r << base + QStringLiteral("%1").arg(k, digitos, 10, QLatin1Char('0'));
    }
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SiguienteCodigoTest,
    ::testing::Values(
        CasoSiguiente{"SinHijos", "11", 2, {}, "1101"},
        CasoSiguiente{"SinElPrimero", "11", 2, {"1105", "1110", "1115"}, "1101"},
        CasoSiguiente{"HuecoEnMedio", "110505", 3, {"110505001", "110505003"}, "110505002"},
        CasoSiguiente{"SinHueco", "110505", 3, {"110505001", "110505002"}, "110505003"},
        CasoSiguiente{"RangoLleno", "11", 2, completos("11", 99, 2), ""},
        CasoSiguiente{"UltimoLibre", "110505", 3, completos("110505", 998, 3), "110505999"},
        CasoSiguiente{"AuxiliarLleno", "110505", 3, completos("110505", 999, 3), ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

class PlanCuentasTest : public PruebaKonta {};

TEST_F(PlanCuentasTest, LaPropuestaLeeElPlanYUnAuxiliarProponeSuHermano)
{
    QString error;
    // The plan already has 110505001, so adding 110505003 leaves 110505002 as the gap that both
    // the subcuenta and its auxiliary must propose.
    ASSERT_TRUE(DAO_Konta().RegistrarCuentaPuc("110505003", "CAJA DOS", &error))
        << error.toStdString();

    const auto grupo = PlanCuentas::Proponer("11");
    const auto subcuenta = PlanCuentas::Proponer(" 110505 ");
    const auto auxiliar = PlanCuentas::Proponer("110505003");

    ASSERT_TRUE(grupo && subcuenta && auxiliar);
    EXPECT_EQ(grupo->tipo, QStringLiteral("Nueva Cuenta"));
    EXPECT_EQ(grupo->codigo, QStringLiteral("1101"));
    EXPECT_EQ(PlanCuentas::Proponer("1105")->tipo, QStringLiteral("Nueva Sub Cuenta"));
    EXPECT_EQ(subcuenta->tipo, QStringLiteral("Nuevo Auxiliar"));
    EXPECT_EQ(subcuenta->codigo, QStringLiteral("110505002"));
    EXPECT_EQ(auxiliar->codigo, QStringLiteral("110505002"));
    // Codes of one and of five digits get no proposal, while those of two, four, six and nine
    // digits above do.
    EXPECT_FALSE(PlanCuentas::Proponer("1").has_value());
    EXPECT_FALSE(PlanCuentas::Proponer("11050").has_value());
}

TEST_F(PlanCuentasTest, UnaCuentaEscondidaCuentaComoTomadaAunqueNoSeOfrezca)
{
    // 120599 is an inflation adjustment: offered by no level, yet its number is taken.
    QStringList ofrecidas;
    for (Recordset rs = DAO_Konta().CuentasNivelPuc(6, "1205"); !rs.eof(); rs.MoveNext()) {
        ofrecidas << rs.texto("Codigo");
    }

    // Without this check, a query that returned no rows would pass the next one.
    EXPECT_FALSE(ofrecidas.isEmpty());
    EXPECT_FALSE(ofrecidas.contains("120599"));
    // Takes the parent first and the number of digits second, the reverse of CuentasNivelPuc()
    // above.
    EXPECT_TRUE(DAO_Konta().CodigosPuc("1205", 6).contains("120599"));
}

struct CasoRegistro {
    const char *nombre;
    const char *codigo;
    const char *cuenta;
    const char *error;
};

class RegistroCuentaTest : public PruebaKonta,
                           public ::testing::WithParamInterface<CasoRegistro> {};

TEST_P(RegistroCuentaTest, UnaCuentaSinNombreOYaExistenteNoSeGuarda)
{
    const CasoRegistro &c = GetParam();
    // Counted before and after the call, so a refusal that still wrote a row would be noticed.
    const int antes = contar("SELECT COUNT(*) FROM PUC");
    QString error;

    EXPECT_FALSE(DAO_Konta().RegistrarCuentaPuc(c.codigo, QString::fromUtf8(c.cuenta), &error));

    EXPECT_EQ(error, QString::fromUtf8(c.error));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PUC"), antes);
}

// A name made of blanks counts as missing, and a code with characters other than digits gets the
// same message as an empty one.
INSTANTIATE_TEST_SUITE_P(Casos, RegistroCuentaTest,
                         ::testing::Values(CasoRegistro{"SinNombre", "1101", "   ",
                                                        "Escriba el nombre de la nueva cuenta"},
                                           CasoRegistro{
                                               "Existente", "1105", "OTRA CAJA",
                                               "La cuenta 1105 ya existe en el plan de cuentas"},
                                           CasoRegistro{"SinCodigo", "", "OTRA CAJA",
                                                        "No hay un codigo para la nueva cuenta"},
                                           CasoRegistro{"CodigoConLetras", "11' OR '1", "OTRA CAJA",
                                                        "No hay un codigo para la nueva cuenta"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
