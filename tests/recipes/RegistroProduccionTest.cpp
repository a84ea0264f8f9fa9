/*
 * Exercises RegistroProduccion::Grabar, which turns the typed lines of a production into open rows
 * of the Produccion table, dated on the working day and signed by the current user. Quantities are
 * checked before anything is written, and the rows are saved all together or not at all. An empty
 * answer means success; otherwise the text names the products at fault.
 */
#include "recipes/RegistroProduccion.h"

#include "PruebaRecetas.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

class RegistroProduccionTest : public PruebaRecetas {
protected:
    // Ordering by quantity after the product keeps the result fixed when a product appears twice.
    static QStringList produccion()
    {
        return filas("SELECT IdProducto, Nombre, Cantidad, Ubase, Costo, Usuario, Fecha, Lote, "
                     "Concepto, Estado FROM Produccion ORDER BY IdProducto, Cantidad");
    }
};

// The stored cost is unit cost by quantity: 3 x 1500 = 4500. A cost that is not a number becomes 0
// without stopping the save, "0,5" is read as 0.5, repeated products keep separate rows, and the
// line without a code is skipped.
TEST_F(RegistroProduccionTest, CadaLineaConCodigoQuedaAbiertaEnElDiaDeTrabajo)
{
    const QString falla =
        RegistroProduccion::Grabar({{"20010003", "BANDEJA", "3", "Unidad", "1500"},
                                    {"20010004", "SALSA", "0,5", "Unidad", "no es numero"},
                                    {"20010003", "BANDEJA", "1", "Unidad", "1500"},
                                    {"", "", "", "", ""}});

    EXPECT_TRUE(falla.isEmpty()) << falla.toStdString();
    EXPECT_THAT(produccion(),
                ElementsAre("20010003|BANDEJA|1|1|1500|BODEGA|2024-03-15|No definido|Produccion|"
                            "Abierto",
                            "20010003|BANDEJA|3|1|4500|BODEGA|2024-03-15|No definido|Produccion|"
                            "Abierto",
                            "20010004|SALSA|0.5|1|0|BODEGA|2024-03-15|No definido|Produccion|"
                            "Abierto"));
}

struct CasoCantidad {
    const char *nombre;
    const char *cantidad;
};

class CantidadRechazadaTest : public RegistroProduccionTest,
                              public ::testing::WithParamInterface<CasoCantidad> {};

// BANDEJA is correct and comes first, yet it is not stored either, and the message names SALSA
// alone.
TEST_P(CantidadRechazadaTest, NombraLaLineaYNoGuardaNinguna)
{
    const QString falla =
        RegistroProduccion::Grabar({{"20010003", "BANDEJA", "3", "Unidad", "1500"},
                                    {"20010004", "SALSA", GetParam().cantidad, "Unidad", "800"}});

    EXPECT_EQ(falla, "Escriba una cantidad mayor que cero para:\nSALSA");
    EXPECT_TRUE(produccion().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, CantidadRechazadaTest,
                         ::testing::Values(CasoCantidad{"Vacia", ""}, CasoCantidad{"Cero", "0"},
                                           CasoCantidad{"Texto", "dos"},
                                           CasoCantidad{"SoloComa", ","}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(RegistroProduccionTest, UnaLineaQueFallaNoDejaGuardadaNinguna)
{
    // Both quantities are valid here, so the failure comes from the database on the second row;
    // the BANDEJA row already inserted has to be undone.
    fallaLaTabla("Produccion", "INSERT", "NEW.IdProducto = '20010004'");
    const QList<RegistroProduccion::Linea> lineas{{"20010003", "BANDEJA", "3", "Unidad", "1500"},
                                                  {"20010004", "SALSA", "2", "Unidad", "800"}};
    dialogos->expectMessage(Kind::Plain);

    const QString falla = RegistroProduccion::Grabar(lineas);

    EXPECT_EQ(falla, "No se guardo la produccion:\nSALSA");
    EXPECT_TRUE(produccion().isEmpty());
}

} // namespace
