/*
 * Checks how open production is totalled per supply code, both in the units produced and in those
 * of the base supply. The tests write supplies and batches straight into the tables, then read the
 * totals back through the DAO as short texts. Those texts keep the order of the DAO's list, so the
 * comparisons cover the order of the rows too.
 */
#include "stock/DAO_Produccion.h"

#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class DAO_ProduccionTest : public PruebaConBase {
protected:
    static void produccion(const QString &codigo, double cantidad, const QString &estado,
                           const QString &fecha = QStringLiteral("2024-03-15"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO Produccion (IdProducto, Nombre, Cantidad, "
                                       "Fecha, Concepto, Estado) VALUES (?, 'X', ?, ?, "
                                       "'Produccion', ?)",
                                       {codigo, cantidad, fecha, estado}),
                  1);
    }
    // Renders each total as "code=quantity", with " base" added when the quantity was converted to
    // base units.
    static QStringList abiertas()
    {
        QStringList r;
        for (const DAO_Produccion::CantidadAbierta &a :
             DAO_Produccion().getCantidadProducidaAbierta()) {
            r << QStringLiteral("%1=%2%3")
                     .arg(a.Codigo)
                     .arg(a.Cantidad)
                     .arg(a.enBase ? QStringLiteral(" base") : QString());
        }
        return r;
    }
};

TEST_F(DAO_ProduccionTest, UnaPresentacionAbiertaCuentaTambienEnLasUnidadesDeSuBase)
{
    // A case of 24 (presentation of the bottle) and a tray that is its own base.
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Padre, Cantidad) VALUES "
                         "('20010002', 'CAJA X24', '20010001', 24), ('20010003', 'BANDEJA', "
                         "'20010003', 1)");
    // Two cases give 2 under their own code and 2 x 24 = 48 under the bottle. The tray is its own
    // parent, so its 3 + 1 = 4 appears once, with no base row.
    produccion("20010002", 2, "Abierto");
    produccion("20010003", 3, "Abierto", "2024-03-10");
    produccion("20010003", 1, "Abierto");
    produccion("20010003", 50, "Cerrado");

    EXPECT_THAT(abiertas(), ElementsAre("20010001=48 base", "20010002=2", "20010003=4"))
        << "an earlier day's open batch counts; a closed one does not; identical rows merge";
}

TEST_F(DAO_ProduccionTest, UnaBaseProducidaConSuPresentacionCuentaCadaLoteUnaVez)
{
    // The base (its own parent) made 24 times and one pack of 24: two rows of 24, neither the
    // base's batch counted again as a pack's nor the two merged.
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Padre, Cantidad) VALUES "
                         "('20010001', 'BOTELLA', '20010001', 1), ('20010002', 'CAJA X24', "
                         "'20010001', 24)");
    // The two batches add up to 20 + 4 = 24, and the pack converts to 1 x 24 = 24 base units.
    // Equal quantities under one code stay apart because the base mark differs.
    produccion("20010001", 20, "Abierto");
    produccion("20010001", 4, "Abierto");
    produccion("20010002", 1, "Abierto");

    EXPECT_THAT(abiertas(), ElementsAre("20010001=24", "20010001=24 base", "20010002=1"));
}

TEST_F(DAO_ProduccionTest, SinProduccionAbiertaUnElementoVacio)
{
    produccion("20010003", 5, "Cerrado");

    // With nothing open the list still holds one element, with an empty code and quantity 0.
    EXPECT_THAT(abiertas(), ElementsAre("=0"));
}

} // namespace
