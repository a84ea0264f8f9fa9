/*
 * Checks stock moved by hand: which rows of movinvhoy an operation writes, which requests are
 * refused, and which rows may be deleted later. The fixture fills INSUMOS and RZS, registrar loads
 * an item and hands it to TrasladoInventario::Registrar, and movimientos reads the rows back in
 * writing order. Registrar and Eliminar answer with an empty text on success and with the
 * operator's message otherwise, so the tests look at that text before the table. Deletion is tried
 * on rows inserted directly.
 */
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
        // Padre and Cantidad make the case a multiple of the bottle: CAJA X24 points at 20010001
        // with 24, so 2 cases opened give 2 x 24 = 48 units.
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Padre) VALUES "
            "('20010001', 'BOTELLA', 1, 'Unidad', 1, '20010001'), "
            "('20010002', 'CAJA X24', 1, 'Caja', 24, '20010001'), "
            "('20010003', 'RON', 1, '', 1, '20010003'), "
            "('20010004', 'LIMON', 1, 'Kilo', 1, '20010004'), "
            "('40010001', 'COCTEL', 0, 'Unidad', 1, '40010001'), "
            "('40010002', 'AGUA', 0, 'Unidad', 1, '40010002')");
        // Recipe amounts are for one unit of the product: 5 of COCTEL take 5 x 0.2 = 1 of RON and
        // 5 x 1 = 5 of LIMON.
        ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                             "('40010001', '20010003', 0.2, 'FIJO'), ('40010001', '20010004', "
                             "1, 'FIJO')");
    }
    // The quantity stays a text, as the operator types it, so that an empty field or a lone comma
    // reaches Registrar's own check.
    static QString registrar(const QString &operacion, const QString &codigo,
                             const QString &cantidad, const QString &detalle = "x")
    {
        const FichaInsumo insumo = DAO_Inventar().cargarInsumo(codigo, true);
        return TrasladoInventario::Registrar(TrasladoInventario::desdeCaption(operacion), insumo,
                                             cantidad, detalle, explosionDeRecetasFijas());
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

    // One operation writes two rows: the bottle gains 48 first, then the case loses 2. The case's
    // row carries the caller's detail; the bottle's says which case it came from.
    EXPECT_THAT(movimientos(), ElementsAre("20010001|Abierto|48|Unidad|Abierto de CAJA X24|BODEGA",
                                           "20010002|Abierto|-2|Caja|Abierto para BOTELLA|BODEGA"));
}

struct CasoContado {
    // Ends the test's name, where GoogleTest allows letters, digits and underscores but no space:
    // hence DeBaja beside the caption De Baja.
    const char *nombre;
    const char *operacion;
    const char *fila;
};

class TrasladoContadoTest : public TrasladoInventarioTest,
                            public ::testing::WithParamInterface<CasoContado> {};

TEST_P(TrasladoContadoTest, UnInsumoContadoEscribeSuUnicaFila)
{
    EXPECT_TRUE(registrar(GetParam().operacion, "20010003", "3").isEmpty());

    // Sent and written-off stock is stored negative, received stock positive. A single matcher
    // also demands that there be no second row.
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

    // A write-off puts the components before the product; a receipt puts the product first and
    // then takes its components out as Produccion, since making the 5 uses them up. AGUA has no
    // rows in RZS.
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

struct CasoRechazoTraslado {
    const char *nombre;
    const char *codigo;
    const char *cantidad;
    const char *mensaje;
};

class TrasladoRechazadoTest : public TrasladoInventarioTest,
                              public ::testing::WithParamInterface<CasoRechazoTraslado> {};

TEST_P(TrasladoRechazadoTest, NoSeEscribeNada)
{
    EXPECT_EQ(registrar("Enviado", GetParam().codigo, GetParam().cantidad), GetParam().mensaje);

    EXPECT_TRUE(movimientos().isEmpty());
}

// Three cases name a valid item so that the quantity alone can be the reason; the first has a good
// quantity and no item. A lone comma is no number and is refused like a zero.
INSTANTIATE_TEST_SUITE_P(
    Casos, TrasladoRechazadoTest,
    ::testing::Values(
        CasoRechazoTraslado{"SinInsumo", "", "3", "Debe seleccionar un insumo"},
        CasoRechazoTraslado{"CantidadVacia", "20010003", "", "Escriba una cantidad mayor que cero"},
        CasoRechazoTraslado{"CantidadCero", "20010003", "0", "Escriba una cantidad mayor que cero"},
        CasoRechazoTraslado{"SoloComa", "20010003", ",", "Escriba una cantidad mayor que cero"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(TrasladoInventarioTest, UnaFilaQueFallaDejaLaOperacionSinEscribir)
{
    // RON's row goes in before LIMON's, so the failure strikes with one row already written: that
    // row must be undone with the rest.
    fallaLaTabla("movinvhoy", "INSERT", "NEW.Codigo = '20010004'");
    dialogos->expectMessage(Kind::Plain);

    const QString falla = registrar("De Baja", "40010001", "5", "vencido");

    EXPECT_EQ(falla, "Error en el registro de LIMON");
    EXPECT_TRUE(movimientos().isEmpty()) << "the first component's row is gone too";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

} // namespace

namespace {

// A movement of the open day and whether the transfers screen may delete it: only what the
// screen itself writes (a case opened, stock sent, received or written off, and the components
// of a product that moved); documents, sales, purchases and returns have their own accounts and
// stay, the operator told why.
struct CasoEliminar {
    const char *concepto;
    bool seElimina;
};

// GoogleTest finds this by the argument's namespace and prints the concept of a failing case
// instead of the bytes of the struct.
void PrintTo(const CasoEliminar &c, std::ostream *os)
{
    *os << c.concepto;
}

class EliminarMovimientoTest : public TrasladoInventarioTest,
                               public ::testing::WithParamInterface<CasoEliminar> {};

TEST_P(EliminarMovimientoTest, SoloSeEliminanLosTraslados)
{
    const int id = ConexionBD().Insert(
        "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad, NumeroRR) VALUES "
        "('20010003', 'RON', ?, '2024-03-15', -2, '7')",
        {QString::fromUtf8(GetParam().concepto)});
    ASSERT_GT(id, 0);

    const QString motivo = TrasladoInventario::Eliminar(id);

    if (GetParam().seElimina) {
        EXPECT_TRUE(motivo.isEmpty()) << motivo.toStdString();
        EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
        // A deleted movement leaves one row in CORRECCIONES as its trace; a refused one, below,
        // must leave none.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Estado = 'Traslado Insumos'"), 1);
    } else {
        EXPECT_EQ(motivo,
                  QStringLiteral("El movimiento \"%1\" de RON no es un traslado: solo se eliminan "
                                 "aquí los traslados, los demás movimientos tienen sus propias "
                                 "cuentas")
                      .arg(GetParam().concepto));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    }
}

// The concept is compared with its case: De Baja may be deleted and de baja may not.
INSTANTIATE_TEST_SUITE_P(
    Conceptos, EliminarMovimientoTest,
    ::testing::Values(CasoEliminar{"Abierto", true}, CasoEliminar{"De Baja", true},
                      CasoEliminar{"Inventario Enviado POS", true},
                      CasoEliminar{"Inventario Recibido POS", true},
                      CasoEliminar{"Produccion", true}, CasoEliminar{"Remision", false},
                      CasoEliminar{"Recibo", false}, CasoEliminar{"Compra", false},
                      CasoEliminar{"Devolucion", false}, CasoEliminar{"Producido", false},
                      CasoEliminar{"de baja", false}),
    [](const auto &info) {
        // Test names take no spaces, so they are removed: de baja becomes debaja, which differs
        // from DeBaja in case alone and gets a name of its own.
        QString n = QString::fromUtf8(info.param.concepto);
        n.remove(QLatin1Char(' '));
        return (n == QStringLiteral("debaja") ? QStringLiteral("debajaMinusculas") : n)
            .toStdString();
    });

TEST_F(TrasladoInventarioTest, UnMovimientoQueYaNoEstaNoSeElimina)
{
    // No movement has been written in this test, so id 77 matches no row.
    EXPECT_EQ(TrasladoInventario::Eliminar(77), QStringLiteral("El movimiento ya no existe"));
}

} // namespace
