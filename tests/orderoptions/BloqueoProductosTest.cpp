/*
 * Checks how product blocks and the hourly block windows of categories are saved together by one
 * Guardar call. Marks are addressed by product name and end in the Bloquear flag of PRODUCTOS,
 * while windows become "BLQ " rows of XX0100 that replace the earlier ones. The tests read both
 * tables directly after each call, and one makes an insert fail to show that neither part is kept
 * alone.
 */
#include "orderoptions/BloqueoProductos.h"

#include "data/DAO_XX0100.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// Products of two categories, two of them with the same name, and the category windows kept in
// the settings store.
class BloqueoProductosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        producto("1001", "CAFE", "BEBIDAS", true);
        producto("1002", "AROMATICA", "BEBIDAS", false);
        producto("1003", "AJIACO", "PLATOS", false);
        producto("1004", "AJIACO", "SOPAS", true);
        producto("1005", "Cafe", "BEBIDAS", false);
    }

    // Returns void because ASSERT_EQ needs it; the expected 1 is the number of rows inserted.
    static void producto(const QString &codigo, const QString &nombre, const QString &categoria,
                         bool bloqueado)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                       "Categoria, PrecioUnidad, Bloquear) VALUES (?, ?, ?, 0, ?)",
                                       {codigo, nombre, categoria, bloqueado}),
                  1);
    }
    static QStringList bloqueados()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT CodigoAB FROM PRODUCTOS WHERE Bloquear = TRUE ORDER BY CodigoAB");
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("CodigoAB");
        }
        return r;
    }
    // Gives each window as it is stored, name and value joined by "=", with the two hours
    // separated by "**".
    static QStringList filasBloqueo()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT NOMBRE, DESCRIPCION FROM XX0100 WHERE NOMBRE LIKE 'BLQ %' ORDER BY NOMBRE");
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NOMBRE") + "=" + rs.texto("DESCRIPCION");
        }
        return r;
    }

    BloqueoProductos bloqueo;
};

TEST_F(BloqueoProductosTest, LasMarcasVanALosProductosDeEseNombreExactoYLaUltimaDecide)
{
    // Marks are applied in list order. AJIACO is set and then cleared, so 1003 and 1004 both end
    // free; CAFE frees 1001 and AROMATICA blocks 1002, the only one left.
    ASSERT_TRUE(bloqueo.Guardar(
        {{"CAFE", false}, {"AJIACO", true}, {"AJIACO", false}, {"AROMATICA", true}}));

    EXPECT_THAT(bloqueados(), ElementsAre("1002"))
        << "both AJIACO take the last mark; \"Cafe\" is not \"CAFE\" and keeps its flag";

    ASSERT_TRUE(bloqueo.Guardar({{"Cafe", true}}));

    EXPECT_THAT(bloqueados(), ElementsAre("1002", "1005"));
}

TEST_F(BloqueoProductosTest, UnaVentanaSeGuardaConSusHorasYSeLeeComoSeGuardo)
{
    // SOPAS, with 00 as both start and end, is not stored: three windows go in and two rows come
    // out.
    ASSERT_TRUE(bloqueo.Guardar(
        {}, {{"PLATOS", "22", "06"}, {"BEBIDAS", "03", "05"}, {"SOPAS", "00", "00"}}));

    EXPECT_THAT(filasBloqueo(), ElementsAre("BLQ BEBIDAS=03**05", "BLQ PLATOS=22**06"));
    const QList<BloqueoCategoria> ventanas = bloqueo.getVentanas({"BEBIDAS", "PLATOS", "SOPAS"});
    ASSERT_EQ(ventanas.size(), 2);
    EXPECT_EQ(ventanas[0].categoria, QStringLiteral("BEBIDAS"));
    EXPECT_EQ(ventanas[0].horaInicio, QStringLiteral("03"));
    EXPECT_EQ(ventanas[0].horaFin, QStringLiteral("05"));
    QStringList leidas;
    for (const BloqueoCategoria &b : DAO_XX0100().getBloqueoCategorias()) {
        leidas << b.categoria + " " + b.horaInicio + "-" + b.horaFin;
    }
    // This reader returns the 03 start as 27, that is 3 + 24, while getVentanas above gives back
    // the 03 that was saved. A start of 22 stays as it is.
    EXPECT_THAT(leidas, ::testing::UnorderedElementsAre("BEBIDAS 27-05", "PLATOS 22-06"));

    // The list given is the whole new set, so leaving BEBIDAS out removes its row.
    ASSERT_TRUE(bloqueo.Guardar({}, {{"PLATOS", "22", "06"}}));

    EXPECT_THAT(filasBloqueo(), ElementsAre("BLQ PLATOS=22**06"));
}

TEST_F(BloqueoProductosTest, UnaFallaNoCambiaNiMarcasNiVentanas)
{
    ASSERT_TRUE(bloqueo.Guardar({}, {{"PLATOS", "22", "06"}}));
    // Set after the first save, which needs to insert into the same table.
    fallaLaTabla("XX0100", "INSERT");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(bloqueo.Guardar({{"CAFE", false}}, {{"BEBIDAS", "10", "12"}}));

    // CAFE was to be freed in the failed call, yet 1001 is still blocked, so the marks are undone
    // along with the windows.
    EXPECT_THAT(bloqueados(), ElementsAre("1001", "1004"));
    EXPECT_THAT(filasBloqueo(), ElementsAre("BLQ PLATOS=22**06"))
        << "the windows are not lost between their deletion and the new ones";
}

} // namespace
