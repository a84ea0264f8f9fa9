#include "recipes/DAO_Rzs.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The recipe and side-dish lines that the item editor reads and replaces.
class RecetasItemTest : public PruebaConBase {
protected:
    static void item(const QString &codigo, const QString &nombre, double costo,
                     const QVariant &estimado = {})
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, "
                                       "Cantidad, Padre, Inventario, Costo, CostoEstimado, "
                                       "Empaque) VALUES (?, ?, 'Materia Prima', 'Unidad', 1, ?, "
                                       "1, ?, ?, 'Caja')",
                                       {codigo, nombre, codigo, costo, estimado}),
                  1);
    }
    static LineaReceta linea(const QString &insumo, const QString &nombre, double cantidad,
                             const QString &tipo, const QString &grupo = {})
    {
        LineaReceta l;
        l.IdProducto = 10010001;
        l.IdInsumo = insumo.toInt();
        l.Producto = QStringLiteral("BANDEJA");
        l.Insumo = nombre;
        l.Cantidad = cantidad;
        l.Medida = QStringLiteral("Unidad");
        l.Tipo = tipo;
        l.NombreGrupo = grupo;
        return l;
    }
    static QStringList filas(const QString &sql)
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(sql);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList c;
            for (int i = 0; i < rs.FieldCount(); ++i)
                c << rs.Fields(i).toString();
            r << c.join('|');
        }
        return r;
    }

    DAO_Rzs dao;
};

TEST_F(RecetasItemTest, LaRecetaFijaSeReemplazaEnteraYSeLeeConSusCostos)
{
    item("10010002", "ARROZ", 1500, 1200);
    item("10010003", "FRIJOL", 300);
    ASSERT_TRUE(dao.registrarRecetaFija({linea("10010002", "ARROZ  ", 3, "FIJO"),
                                         linea("10010009", "", 7, "FIJO"),
                                         linea("10010003", "FRIJOL", 2, "FIJO")}));

    const QList<LineaReceta> receta = dao.getRecetaFija("10010001", false);

    EXPECT_THAT(filas("SELECT IdProducto, IdInsumo, Producto, Insumo, Cantidad, Tipo, Actualiza "
                      "FROM RZS ORDER BY IdInsumo"),
                ElementsAre("10010001|10010002|BANDEJA|ARROZ|3|FIJO|X",
                            "10010001|10010003|BANDEJA|FRIJOL|2|FIJO|X"));
    ASSERT_EQ(receta.size(), 2);
    const LineaReceta &arroz = receta.at(receta.at(0).IdInsumo == 10010002 ? 0 : 1);
    EXPECT_DOUBLE_EQ(arroz.Costo, 4500);
    EXPECT_DOUBLE_EQ(arroz.CostoEstimado, 3600);

    // Erasing: one line with no supply.
    ASSERT_TRUE(dao.registrarRecetaFija({linea("0", "", 0, "FIJO")}));

    EXPECT_TRUE(filas("SELECT * FROM RZS").isEmpty());
    EXPECT_TRUE(dao.getRecetaFija("10010001", false).first().Insumo.isEmpty());
    EXPECT_EQ(filas("SELECT Funcion FROM COMUNICACIONES WHERE Tabla = 3 ORDER BY Id"),
              QStringList({"A", "A", "E"}));
}

TEST_F(RecetasItemTest, LosAcompanamientosSeReemplazanConSuGrupoYSeLeenPorTipo)
{
    item("10010002", "PAPAS", 100);
    item("10010003", "YUCA", 100);
    item("10010004", "ENSALADA", 100);
    ASSERT_TRUE(
        dao.registrarRecetaVariable({linea("10010004", "ENSALADA   ", 1, "VARIABLE 2", "ACOMP"),
                                     linea("10010003", "YUCA   ", 1, "VARIABLE 1"),
                                     linea("10010002", "PAPAS   ", 1, "VARIABLE 1", "FRITO")}));

    const QList<LineaReceta> todas = dao.getFormulacion("10010001", QString());
    const QList<LineaReceta> una = dao.getFormulacion("10010001", "VARIABLE 2");

    EXPECT_THAT(filas("SELECT IdInsumo, Insumo, Tipo, NombreGrupo FROM RZS ORDER BY IdInsumo"),
                ElementsAre("10010002|PAPAS|VARIABLE 1|FRITO",
                            "10010003|YUCA|VARIABLE 1|VARIABLE 1",
                            "10010004|ENSALADA|VARIABLE 2|ACOMP"));
    EXPECT_EQ(filas("SELECT Codigo FROM PREPARACIONES"), QStringList({"10010001"}));
    ASSERT_EQ(todas.size(), 4); // three lines and the closing empty one
    EXPECT_EQ(todas.at(0).Insumo, QStringLiteral("PAPAS"));
    EXPECT_EQ(todas.at(1).Insumo, QStringLiteral("YUCA"));
    EXPECT_EQ(todas.at(2).NombreGrupo, QStringLiteral("ACOMP"));
    EXPECT_TRUE(todas.at(3).Insumo.isEmpty());
    ASSERT_EQ(una.size(), 2);
    EXPECT_EQ(una.at(0).Insumo, QStringLiteral("ENSALADA"));

    ASSERT_TRUE(dao.registrarRecetaVariable({linea("0", "", 0, "")}));

    EXPECT_TRUE(filas("SELECT * FROM RZS").isEmpty());
    EXPECT_EQ(dao.getFormulacion("10010001", QString()).size(), 1);
}

TEST_F(RecetasItemTest, EnModoSalonLaFormulacionEsTodaLaMateriaPrima)
{
    item("10010002", "TINTE", 100, 50);
    cfg().cfgModoFuncionamiento = 3;

    const QList<LineaReceta> f = dao.getFormulacion("10019999", QString());

    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f.first().Tipo, QStringLiteral("FIJO"));
    EXPECT_EQ(f.first().NombreGrupo, QStringLiteral("ok"));
    EXPECT_EQ(f.first().Empaque, QStringLiteral("Caja"));
    EXPECT_DOUBLE_EQ(f.first().CostoEstimado, 50);
}

} // namespace
