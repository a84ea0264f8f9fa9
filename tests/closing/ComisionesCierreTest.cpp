/*
 * Checks the staff commissions that the day's close writes to the ledger as negative, pending
 * rows. The first fixture seeds four staff members, a sale and its discounts; each case then
 * confirms some of them with a profile, runs LiquidarComisiones and compares the CXPG rows. A
 * separate test covers the settings under which seLiquidan answers true. The salon fixture swaps
 * the performance view for one with known fees and checks the total per person and the daily copy
 * in Comisiones.
 */
#include "closing/ComisionesCierre.h"

#include "PruebaCierre.h"

namespace {

// One percent of the day's sales and its cash and card discounts, shared by the confirmed staff
// whose profile earns a commission.
struct CasoComision {
    const char *nombre;
    QStringList confirmados; // "name:profile"
    QStringList esperado;    // "party|value"
};

class ComisionesCierreTest : public PruebaCierre,
                             public ::testing::WithParamInterface<CasoComision> {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        cfg().cfgLiquidarComisionCierre = true;
        int id = 40;
        // ANA, LUIS, EVA and JUAN get IdTercero 41 to 44 and IdEmpleado 141 to 144. The two ranges
        // never meet, so an expected "41|..." proves that the ledger's IdEmpleado column holds the
        // party id and not the employee id.
        for (const char *nombre : {"ANA", "LUIS", "EVA", "JUAN"}) {
            fila("PW", {{"IdTercero", ++id}, {"IdEmpleado", id + 100}, {"Nombre", nombre}});
        }
        // Sales 290,000 and discounts 6,000 cash + 4,000 card = 300,000 (1,000 by credit do
        // not count).
        fila("COMANDAS", {{"NombreProducto", "MENU"}, {"Concepto", "Ventas"}, {"Valor", 290000}});
        for (const auto &[especie, valor] :
             {std::pair{"Efectivo", 6000}, {"Tarjeta", 4000}, {"Crédito", 1000}}) {
            fila("COMANCYG", {{"NombreProducto", "Descuentos en Ventas"},
                              {"Concepto", "Descuentos en Ventas"},
                              {"CodigoC", "417501001"},
                              {"Especie", especie},
                              {"Valor", valor},
                              {"IdFactura", "9"}});
        }
    }
};

TEST_P(ComisionesCierreTest, UnPorCientoRepartidoEntreLosConfirmados)
{
    const CasoComision c = GetParam();
    for (const QString &p : c.confirmados) {
        const QStringList partes = p.split(':');
        // The profile has to be in PW before the settlement runs, since being confirmed in Program
        // is not enough to earn a share.
        ConexionBD().comando("UPDATE PW SET acceso = ? WHERE Nombre = ?", {partes[1], partes[0]});
        fila("Program", {{"Fecha", "2024-03-15"}, {"Nombre", partes[0]}, {"Confirmacion", "Si"}});
    }

    // Success is also required when nobody earns: a day without commissions is no failure.
    ASSERT_TRUE(ComisionesCierre().LiquidarComisiones(false));

    EXPECT_EQ(filas("SELECT IdEmpleado, Valor FROM CXPG WHERE Concepto = 'COMISION' AND "
                    "idproducto = 'NC' AND Estado = 'Pendiente' ORDER BY IdEmpleado"),
              c.esperado);
}

// The pool is 1 % of 300,000 = 3,000. With three earners each row is -1,000, and JUAN, confirmed
// as MAESTRO, does not reduce the shares; a single earner takes the whole -3,000.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComisionesCierreTest,
    ::testing::Values(CasoComision{"NadieConfirmado", {}, {}},
                      CasoComision{"OtrosPerfiles", {"ANA:MAESTRO", "LUIS:ADMINISTRADOR"}, {}},
                      CasoComision{"TresQueGanan",
                                   {"ANA:MESERO", "LUIS:CAJERO", "EVA:COCINA", "JUAN:MAESTRO"},
                                   {"41|-1000", "42|-1000", "43|-1000"}},
                      CasoComision{"UnoSolo", {"EVA:MESERO"}, {"43|-3000"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(ComisionesCierreCuandoTest, SeLiquidanConElInterruptorOEnModoSalon)
{
    // Both settings are assigned before the first check so that the result does not depend on
    // values left in cfg().
    cfg().cfgLiquidarComisionCierre = false;
    cfg().cfgModoFuncionamiento = 0;
    EXPECT_FALSE(ComisionesCierre::seLiquidan());
    cfg().cfgModoFuncionamiento = 3;
    EXPECT_TRUE(ComisionesCierre::seLiquidan());
    cfg().cfgModoFuncionamiento = 0;
    cfg().cfgLiquidarComisionCierre = true;
    EXPECT_TRUE(ComisionesCierre::seLiquidan());
}

} // namespace

namespace {

// A beauty salon: the fee of each line comes from the performance view, here 10 % of the line.
class ComisionesSalonTest : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        cfg().cfgModoFuncionamiento = 3;
        ASSERT_GE(ConexionBD().comando("DROP VIEW RendimientoEmpleado"), 0);
        ASSERT_GE(ConexionBD().comando(
                      "CREATE VIEW RendimientoEmpleado AS SELECT C.IdComanda AS IDCOMANDA, "
                      "C.Mesero AS MESERO, C.NombreProducto AS NOMBREPRODUCTO, C.Cantidad AS CNT, "
                      "C.Valor AS EFECTIVO, 0 AS TARJETA, 0 AS DESCUENTOS, 0.1 AS COMISION, "
                      "C.Valor * 0.1 AS TURNO FROM COMANDAS C WHERE C.Concepto = 'Ventas'"),
                  0);
        fila("PW", {{"IdTercero", 51}, {"IdEmpleado", 151}, {"Nombre", "LINA"}});
        // The fees are 1,234.5 and 1,000, which add up to 2,234.5: an exact half, where rounding
        // half up would give 2,235 instead of 2,234.
        for (double valor : {12345.0, 10000.0}) {
            fila("COMANDAS", {{"NombreProducto", "CORTE"},
                              {"Concepto", "Ventas"},
                              {"Valor", valor},
                              {"Mesero", "LINA"}});
        }
    }
};

TEST_F(ComisionesSalonTest, ElHonorarioDeCadaPersonaRedondeadoYSuCopiaDelDia)
{
    ASSERT_TRUE(ComisionesCierre().LiquidarComisiones(false));

    // With no filter in the query, this also proves that the two sales lines end in one ledger row
    // and that nothing else is written there.
    EXPECT_EQ(filas("SELECT IdEmpleado, Valor FROM CXPG"), QStringList{"51|-2234"})
        << "2,234.5 rounded to even pesos";
    // The daily copy keeps one row per sales line, unlike the ledger.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Comisiones WHERE FECHA = '2024-03-15'"), 2);
}

} // namespace
