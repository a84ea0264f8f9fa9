#include "recipes/TrasladoInventario.h"

#include "PruebaRecetas.h"

#include "stock/DAO_Inventar.h"

#include "support/ExplosionDePrueba.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// The bottle (list 1) and its case of 24, a counted supply RON (list 1), and the uncounted
// product COCTEL whose fixed recipe holds 0,2 of RON and 1 of LIMON; working day 2024-03-15.
class TrasladoInventarioTest : public PruebaRecetas {
protected:
    void SetUp() override
    {
        PruebaRecetas::SetUp();
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Padre) VALUES "
            "('20010001', 'BOTELLA', 1, 'Unidad', 1, '20010001'), "
            "('20010002', 'CAJA X24', 1, 'Caja', 24, '20010001'), "
            "('20010003', 'RON', 1, '', 1, '20010003'), "
            "('20010004', 'LIMON', 1, 'Kilo', 1, '20010004'), "
            "('40010001', 'COCTEL', 0, 'Unidad', 1, '40010001'), "
            "('40010002', 'AGUA', 0, 'Unidad', 1, '40010002')");
        ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                             "('40010001', '20010003', 0.2, 'FIJO'), ('40010001', '20010004', "
                             "1, 'FIJO')");
    }
    static QString registrar(const QString &operacion, const QString &codigo,
                             const QString &cantidad, const QString &detalle = "x")
    {
        const FichaInsumo insumo = DAO_Inventar().cargarInsumo(codigo, true);
        return TrasladoInventario::Registrar(TrasladoInventario::desdeCaption(operacion), insumo,
                                             cantidad, detalle,
                                             explosionDeRecetasFijas());
    }
    static QStringList movimientos()
    {
        return filas("SELECT Codigo, Concepto, Cantidad, Unidad, Detalle, Usuario FROM movinvhoy "
                     "ORDER BY id");
    }
};

TEST_F(TrasladoInventarioTest, AbrirDosCajasDaSuContenidoALaBotella)
{
    EXPECT_TRUE(registrar("Abierto", "20010002", "2", "Abierto para BOTELLA").isEmpty());

    EXPECT_THAT(movimientos(), ElementsAre("20010001|Abierto|48|Unidad|Abierto de CAJA X24|BODEGA",
                                     "20010002|Abierto|-2|Caja|Abierto para BOTELLA|BODEGA"));
}

struct CasoContado {
    const char *nombre;
    const char *operacion;
    const char *fila;
};

class TrasladoContadoTest : public TrasladoInventarioTest,
                            public ::testing::WithParamInterface<CasoContado> {};

TEST_P(TrasladoContadoTest, UnInsumoContadoEscribeSuUnicaFila)
{
    EXPECT_TRUE(registrar(GetParam().operacion, "20010003", "3").isEmpty());

    EXPECT_THAT(movimientos(), ElementsAre(GetParam().fila));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Codigo = '20010003' AND Cantidad < 0 "
                     "AND Concepto = 'Inventario Recibido POS'"),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TrasladoContadoTest,
    ::testing::Values(
        CasoContado{"Enviado", "Enviado", "20010003|Inventario Enviado POS|-3|Unidad|x|BODEGA"},
        CasoContado{"Recibido", "Recibido", "20010003|Inventario Recibido POS|3|Unidad|x|BODEGA"},
        CasoContado{"DeBaja", "De Baja", "20010003|Inventario De Baja POS|-3|Unidad|x|BODEGA"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(TrasladoInventarioTest, UnProductoSinListaSeMueveConSuReceta)
{
    ASSERT_TRUE(registrar("De Baja", "40010001", "5", "vencido").isEmpty());
    ASSERT_TRUE(registrar("Recibido", "40010001", "5").isEmpty());
    ASSERT_TRUE(registrar("Recibido", "40010002", "1").isEmpty());

    EXPECT_THAT(movimientos(),
                ElementsAre("20010003|De Baja|-1|Unidad|De Baja COCTEL vencido|BODEGA",
                            "20010004|De Baja|-5|Kilo|De Baja COCTEL vencido|BODEGA",
                            "40010001|De Baja|-5|Unidad|vencido|BODEGA",
                            "40010001|Inventario Recibido POS|5|Unidad|x|BODEGA",
                            "20010003|Produccion|-1|Unidad|Produccion de COCTEL|BODEGA",
                            "20010004|Produccion|-5|Kilo|Produccion de COCTEL|BODEGA",
                            "40010002|Inventario Recibido POS|1|Unidad|x|BODEGA"))
        << "a product without a recipe moves alone";
}

struct CasoRechazo {
    const char *nombre;
    const char *codigo;
    const char *cantidad;
    const char *mensaje;
};

class TrasladoRechazadoTest : public TrasladoInventarioTest,
                              public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(TrasladoRechazadoTest, NoSeEscribeNada)
{
    EXPECT_EQ(registrar("Enviado", GetParam().codigo, GetParam().cantidad), GetParam().mensaje);

    EXPECT_TRUE(movimientos().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TrasladoRechazadoTest,
    ::testing::Values(CasoRechazo{"SinInsumo", "", "3", "Debe seleccionar un insumo"},
                      CasoRechazo{"CantidadVacia", "20010003", "",
                                  "Escriba una cantidad mayor que cero"},
                      CasoRechazo{"CantidadCero", "20010003", "0",
                                  "Escriba una cantidad mayor que cero"},
                      CasoRechazo{"SoloComa", "20010003", ",",
                                  "Escriba una cantidad mayor que cero"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(TrasladoInventarioTest, UnaFilaQueFallaDejaLaOperacionSinEscribir)
{
    fallaLaTabla("movinvhoy", "INSERT", "NEW.Codigo = '20010004'");
    dialogos->expectMessage(Kind::Plain);

    const QString falla = registrar("De Baja", "40010001", "5", "vencido");

    EXPECT_EQ(falla, "Error en el registro de LIMON");
    EXPECT_TRUE(movimientos().isEmpty()) << "the first component's row is gone too";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

} // namespace
