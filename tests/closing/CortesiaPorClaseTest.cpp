#include "PruebaCierre.h"

#include "closing/DAO_Rvent.h"
#include "closing/Dao_Caja.h"
#include "stock/DAO_Inventar.h"

#include "domain/ClaseResumen.h"
#include "data/SchemaMigrator.h"

#include "support/ExplosionDePrueba.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;

namespace {

// A partial close of the working day summarised two rows of the counted item K: a courtesy whose
// concept the owner named "Atencion - Gerencia" (3 given away, 3,000 at list price) and an
// ordinary row whose concept happens to begin "Cortesia - " (9 units). Every reader of the
// summary takes the courtesy by its kind and leaves the other row as what it is.
class CortesiaPorClaseTest : public PruebaCierre {
public:
    using PruebaCierre::filas;

protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        insumo({.codigo = "20010004", .nombre = "K", .inventario = 2});
        ASSERT_EQ(ConexionBD().comando("UPDATE INSUMOS SET CantKal = 10 WHERE Codigo = '20010004'"),
                  1);
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-15' WHERE "
                                       "NombreProducto = 'Registro de Control'"),
                  1);
        resumen({.concepto = "Atencion - Gerencia",
                 .nombre = "K",
                 .cantidad = -3,
                 .subtotal = 3000,
                 .codigo = "20010004",
                 .clase = ClaseResumen::Clase::Cortesia});
        resumen({.concepto = "Cortesia - Devuelta",
                 .nombre = "K",
                 .cantidad = -9,
                 .subtotal = 9000,
                 .codigo = "20010004"});
    }
};

struct Lector {
    const char *nombre;
    std::function<QStringList()> leer;
    QStringList esperado;
};

void PrintTo(const Lector &l, std::ostream *os)
{
    *os << l.nombre;
}

class LectoresDeCortesias : public CortesiaPorClaseTest,
                            public ::testing::WithParamInterface<Lector> {};

TEST_P(LectoresDeCortesias, TomanLaCortesiaPorSuClaseYNoPorSuConcepto)
{
    EXPECT_EQ(GetParam().leer(), GetParam().esperado);
}

QStringList piezas(const QList<FichaInsumo> &lista)
{
    QStringList r;
    for (const FichaInsumo &f : lista) {
        r << f.Codigo + "=" + QString::number(f.Cantidad);
    }
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Lectores, LectoresDeCortesias,
    ::testing::Values(
        // The final close takes the courtesy from stock under its own concept.
        Lector{"MovimientosDelCierre",
               [] {
                   if (!Dao_Caja().Actuainventarios()) {
                       return QStringList{"(fallo)"};
                   }
                   return CortesiaPorClaseTest::filas(
                       "SELECT Concepto, Item, Cantidad FROM movinvhoy ORDER BY ID");
               },
               {"Producto Atencion - Gerencia|3|-3"}},
        // The closing report's courtesy section: the concept from its 11th character on.
        Lector{"InformeDeCierre",
               [] {
                   QString desde = QStringLiteral("2024-03-15");
                   QString hasta;
                   QStringList seccion;
                   for (const QString &f :
                        CortesiaPorClaseTest::filas(DAO_Rvent().DatosCierre(desde, hasta))) {
                       if (f.section('|', -1) == QLatin1String("0")) {
                           seccion << f;
                       }
                   }
                   return seccion;
               },
               {"K|-3| Gerencia|3000|0"}},
        // What the day consumed so far, the partial close's summary with it.
        Lector{"ConsumoDeHoy",
               [] { return piezas(DAO_Inventar().getConsumoHoy(explosionDeRecetasFijas())); },
               {"20010004=3"}},
        // The sold-out view: 10 at the close less the 3 given away.
        Lector{
            "InsumosAgotados",
            [] { return CortesiaPorClaseTest::filas("SELECT CODIGO, TOTAL FROM INSUMOSAGOTADOS"); },
            {"20010004|7"}}),
    [](const ::testing::TestParamInfo<Lector> &i) { return std::string(i.param.nombre); });

// A database of the version before the kind: its courtesy rows are known by their concept once,
// when it is brought up to date, and from then on by their kind.
TEST_F(CortesiaPorClaseTest, LaMigracionDaSuClaseALasFilasYaGuardadas)
{
    clsConnAdmin &db = ConexionBD();
    ASSERT_EQ(db.comando("DELETE FROM RVENT"), 2);
    ASSERT_GE(db.comando("DROP VIEW INSUMOSAGOTADOS"), 0);
    ASSERT_GE(db.comando("ALTER TABLE RVENT DROP COLUMN Clase"), 0);
    // The view as the older version left it stands in its place (it read the concept).
    ASSERT_GE(db.comando("CREATE VIEW INSUMOSAGOTADOS AS SELECT Codigo AS CODIGO, 0 AS TOTAL FROM "
                         "RVENT WHERE Concepto LIKE 'Cortesia%'"),
              0);
    ASSERT_EQ(db.comando("DELETE FROM zafiro_schema WHERE version IN (118, 123)"), 2);
    ASSERT_EQ(db.comando("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Fecha, Codigo) "
                         "VALUES ('Cortesia - Gerencia', 'K', -3, '2024-03-15', '20010004'), "
                         "('Cortesia', 'K', -1, '2024-03-15', '20010004'), "
                         "('Ventas', 'K', -2, '2024-03-15', '20010004'), "
                         "('Inventario Cortesia', 'K', -4, '2024-03-15', '20010004'), "
                         "('Consumo Empleados', 'K', -5, '2024-03-15', '20010004')"),
              5);

    SchemaMigrator migraciones(db);
    ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();

    EXPECT_EQ(filas("SELECT Concepto, Clase FROM RVENT ORDER BY id"),
              (QStringList{"Cortesia - Gerencia|1", "Cortesia|1", "Ventas|0",
                           "Inventario Cortesia|0", "Consumo Empleados|0"}));
    // The view made again reads the kind: 10 less 3 + 1 given away and 2 sold.
    EXPECT_EQ(filas("SELECT CODIGO, TOTAL FROM INSUMOSAGOTADOS"), QStringList{"20010004|4"});
    // A row written after, without a kind, is ordinary.
    ASSERT_GT(db.Insert("INSERT INTO RVENT (Concepto, Fecha) VALUES ('Ventas', '2024-03-15')"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RVENT WHERE Clase = 0"), QStringList{"4"});
}

} // namespace
