/*
 * Exercises DAO_Inventar against the database of the base fixture: rows go in by SQL or through
 * the DAO, an operation runs, and the tables are read back to see what it wrote and what it left
 * alone. The fixtures build on one another, from common settings to code cases and purchase rows.
 * Tests and DAO share state through ConexionBD(), cfg() and CodigoInsumoActual(), so settings must
 * be in place before the call. A test that provokes a message box scripts it on dialogos first.
 */
#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class DAO_InventarTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // A code is a four-digit class followed by a four-digit serial, so 12010001 is serial 1 of
        // class 1201. The expected codes in these tests depend on both widths.
        cfg().cfgDigitosPrefijoInv = 4;
        cfg().cfgDigitosCodigoInv = 4;
        // The working date is held twice, as a date and as text, so a test that changes one must
        // change the other.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    }

    // Inserts one item with fixed values that tests use as markers: a later cost of 1500 or
    // standard of ISO 22000 shows that the DAO left that column alone. padre and cantidad are
    // bound as given, so a test can choose between no value and an empty text.
    static void fila(const QString &codigo, const QString &nombre, const QVariant &padre = {},
                     const QVariant &cantidad = 1)
    {
        // A fatal assertion leaves only this helper: after a failed insert the test is marked as
        // failed, but its body still runs on.
        ASSERT_EQ(
            ConexionBD().comando(
                "INSERT INTO INSUMOS (Codigo, Nombre, Tipo, Categoria, Medida, Cantidad, Padre, "
                "Inventario, Costo, \"tipo costo\", Standar, UInvF, UInvC) VALUES (?, ?, "
                "'PEPS', 'Materia Prima', 'Kilo', ?, ?, 2, 1500, 'Promedio', 'ISO 22000', "
                "'2023-11-30', 12)",
                {codigo, nombre, cantidad, padre}),
            1);
    }
    // Returns the first field of each row as text, in the order the query gives. A query that can
    // return several rows needs its own ORDER BY to be compared with ElementsAre.
    static QStringList columna(const QString &sql, const Parametros &p = {})
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(sql, p);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.Fields(0).toString();
        }
        return r;
    }

    DAO_Inventar dao;
};

// ---- Loading ----

TEST_F(DAO_InventarTest, UnCodigoInexistenteDaUnaFichaVaciaSinTocarElCodigoActual)
{
    // A marker value. Loading an item that exists replaces this shared code, as the next test
    // shows; a failed load must leave it alone.
    CodigoInsumoActual() = "previo";

    const FichaInsumo f = dao.cargarInsumo("10019999", true);

    EXPECT_EQ(f.Codigo, QString());
    EXPECT_EQ(f.Nombre, QString());
    EXPECT_TRUE(f.Presentaciones.isEmpty());
    EXPECT_TRUE(f.Relaciones.isEmpty());
    EXPECT_EQ(CodigoInsumoActual(), QStringLiteral("previo"));
}

TEST_F(DAO_InventarTest, ElCodigoSeLeeComoNumeroYElPadreVacioEsElCodigoGuardado)
{
    // An empty parent and no quantity at all, to reach the defaults that loading fills in.
    fila("0101001", "AZUCAR", QString(""), QVariant());

    const FichaInsumo f = dao.cargarInsumo("0101001", false);

    // Reading the code as a number drops its leading zero, while the parent and the current code
    // keep the stored text. The class also comes from the stored text: the first four digits of
    // 0101001 are 0101, where 101001 would give 1010.
    EXPECT_EQ(f.Codigo, QStringLiteral("101001"));
    EXPECT_EQ(f.Padre, QStringLiteral("0101001"));
    EXPECT_EQ(CodigoInsumoActual(), QStringLiteral("0101001"));
    EXPECT_EQ(f.Cantidad, 1) << "an empty content loads as 1";
    EXPECT_EQ(f.CodigoClase, QStringLiteral("0101"));
    EXPECT_EQ(f.NombreClase, QString());
    // Both lists hold one entry here, whereas a code that is not found gives empty lists. Their
    // size alone does not tell how many packs or relations are stored.
    EXPECT_EQ(f.Presentaciones.size(), 1);
    EXPECT_EQ(f.Relaciones.size(), 1);
    EXPECT_EQ(f.UInvF, QDate(2023, 11, 30));
    EXPECT_EQ(f.Inventario, 2);
}

TEST_F(DAO_InventarTest, LaCargaCompletaTraeClasePresentacionesRelacionesYPrimerComponente)
{
    // An item that is its own parent is the base of a family. The next two rows name it as parent,
    // which makes them its packs of 6 and 24.
    fila("10010001", "CERVEZA", "10010001");
    fila("10010002", "CERVEZA SIX PACK", "10010001", 6);
    fila("10010003", "CERVEZA CAJA", "10010001", 24);
    // The item appears on both sides of RZS. As IdInsumo of a RELACION row it yields the related
    // product 10010050; as IdProducto it yields its first component, 0.25 of 10010009.
    ConexionBD().comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, Tipo) "
                         "VALUES ('10010050', 'MICHELADA', '10010001', 'CERVEZA', 1, 'RELACION'), "
                         "('10010001', 'CERVEZA', '10010009', 'MALTA', 0.25, 'FIJO')");

    const FichaInsumo f = dao.cargarInsumo("10010001", true);

    EXPECT_EQ(f.CodigoClase, QStringLiteral("1001"));
    EXPECT_EQ(f.NombreClase, QStringLiteral("GENERAL"));
    // The base row also has 10010001 as parent, yet it is not listed among its own packs.
    ASSERT_EQ(f.Presentaciones.size(), 2);
    EXPECT_EQ(f.Presentaciones.at(0).Nombre, QStringLiteral("CERVEZA SIX PACK"));
    EXPECT_EQ(f.Presentaciones.at(0).Cantidad, QStringLiteral("6"));
    EXPECT_EQ(f.Presentaciones.at(1).Cantidad, QStringLiteral("24"));
    ASSERT_EQ(f.Relaciones.size(), 1);
    EXPECT_EQ(f.Relaciones.first().IdProducto, 10010050);
    EXPECT_EQ(f.Relaciones.first().Producto, QStringLiteral("MICHELADA"));
    EXPECT_EQ(f.PrimerComponente.Codigo, QStringLiteral("10010009"));
    EXPECT_EQ(f.PrimerComponente.Cantidad, QStringLiteral("0.25"));
}

// ---- Codes ----

struct CasoCodigo {
    const char *nombre;
    const char *prefijo;
    // Codes that get a row in INSUMOS, stored exactly as written, leading zeros included.
    QStringList insumos;
    QStringList historia; // codes of movinv only
    qint32 esperado;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CasoCodigo &caso, std::ostream *os)
{
    *os << caso.nombre;
}

// DAO_InventarTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class NuevoCodigoTest : public DAO_InventarTest,
                        public ::testing::WithParamInterface<CasoCodigo> {};

TEST_P(NuevoCodigoTest, ElSiguienteCodigoEsElMayorNumeroDeLaClaseMasUno)
{
    for (const QString &codigo : GetParam().insumos) {
        fila(codigo, "X" + codigo);
    }
    // A code with movements and no item row is what a deleted item leaves behind. It still counts,
    // because a new item that took the code would share those old movements: 12010001 in INSUMOS
    // and 12010007 here give 12010008.
    for (const QString &codigo : GetParam().historia) {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO movinv (Codigo, Concepto, Fecha, Cantidad) "
                                       "VALUES (?, 'Compra', '2020-01-01', 1)",
                                       {codigo}),
                  1);
    }

    EXPECT_EQ(dao.NuevoCodigo(GetParam().prefijo), GetParam().esperado);
}

// Codes compare as numbers inside the range of their class. For 1201, 120199 falls below 12010000
// and is ignored, though as text it would sort after 12010002. 12020001 lies above the range, and
// the class row 1201 is no serial. Prefix 0111 is the number 111, so 1110004 and 01110006 both
// belong to it and lead to 1110005 and 1110007.
INSTANTIATE_TEST_SUITE_P(
    Casos, NuevoCodigoTest,
    ::testing::Values(
        CasoCodigo{"ClaseVacia", "1201", {}, {}, 12010001},
        CasoCodigo{"SiguienteSerial", "1201", {"12010001", "12010002"}, {}, 12010003},
        CasoCodigo{"LaFilaDeLaClaseNoCuenta", "1201", {"1201"}, {}, 12010001},
        CasoCodigo{"UnCodigoViejoMasCortoNuncaGana", "1201", {"12010002", "120199"}, {}, 12010003},
        CasoCodigo{"NumericoNoTexto", "1201", {"12010009", "12010010"}, {}, 12010011},
        CasoCodigo{"OtraClaseNoCuenta", "1201", {"12020001", "12000009"}, {}, 12010001},
        CasoCodigo{
            "ElCodigoDeUnInsumoBorradoNoVuelve", "1201", {"12010001"}, {"12010007"}, 12010008},
        CasoCodigo{"PrefijoConCeroInicial", "0111", {"1110004"}, {}, 1110005},
        CasoCodigo{"PrefijoConCeroGuardadoConCeros", "0111", {"01110006"}, {}, 1110007}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DAO_InventarTest, UnaClaseLlenaSeRechazaSinPasarALaSiguiente)
{
    // The last serial of the class. Adding one would give 12020000, a number of class 1202, so
    // NuevoCodigo shows an error and returns -1 instead.
    fila("12019999", "ULTIMO");
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_EQ(dao.NuevoCodigo("1201"), -1);

    EXPECT_EQ(dialogos->texts().value(0),
              QStringLiteral("No hay un código libre para la clase 1201"));
}

TEST_F(DAO_InventarTest, DosRegistrosSeguidosTomanCodigosConsecutivos)
{
    FichaInsumo f;
    f.CodigoClase = "1201";
    f.Nombre = "UNO";

    // The record carries no code, so each call asks for the next free one. The second call sees
    // the row saved by the first and moves on to 12010002.
    EXPECT_EQ(dao.registrarInsumo(f), 12010001);
    f.Nombre = "DOS";
    EXPECT_EQ(dao.registrarInsumo(f), 12010002);
}

// ---- Registering ----

TEST_F(DAO_InventarTest, RegistrarSinCodigoTomaElDeSuClaseConLosValoresFijosDeUnInsumoNuevo)
{
    // A working date different from the fixture's. A new item must still get 2001-01-01 as its
    // last count date, not the working date.
    cfg().FechaTrabajo = QDate(2024, 3, 15);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
    // A movement of another class: it must not affect the serial given in 1201, and it must still
    // be there at the end.
    ConexionBD().comando("INSERT INTO movinv (Codigo, Concepto, Fecha, Cantidad) VALUES "
                         "('12020001', 'Compra', '2020-01-01', 5)");
    FichaInsumo f;
    f.Codigo = "";
    // The name is stored in capitals and cut to 200 characters in INSUMOS, while the audit row
    // keeps all 250.
    f.Nombre = QString(250, QLatin1Char('k'));
    // The first four digits decide the class: 120177 is taken as 1201, and the item gets 12010001.
    f.CodigoClase = "120177";
    // A quantity below zero is replaced by 1 when the item is saved.
    f.Cantidad = -2;
    // With no parent given, the new item becomes its own parent, which makes it the base of a
    // family.
    f.Padre = "";
    f.Categoria = "Materia Prima";
    f.Medida = "Kilo";

    const qint32 codigo = dao.registrarInsumo(f);

    ASSERT_EQ(codigo, 12010001);
    Recordset rs = ConexionBD().Query("SELECT * FROM INSUMOS WHERE Codigo = '12010001'");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.texto("Nombre"), QString(200, QLatin1Char('K')));
    EXPECT_EQ(rs.numero("Cantidad"), 1);
    EXPECT_EQ(rs.texto("Padre"), QStringLiteral("12010001"));
    EXPECT_EQ(rs.texto("Tipo"), QStringLiteral("PEPS"));
    EXPECT_EQ(rs.texto("Standar"), QStringLiteral("Standar de Calidad"));
    EXPECT_EQ(rs.texto("UInvF"), QStringLiteral("2001-01-01"));
    EXPECT_EQ(rs.numero("UInvC"), 0);
    EXPECT_EQ(rs.numero("Costo"), 0);
    EXPECT_THAT(columna("SELECT NombreProducto || '|' || Estado FROM CORRECCIONES WHERE "
                        "Concepto = 'Nuevo Inusmo' AND Cantidad = 1"),
                ElementsAre("12010001 - " + QString(250, QLatin1Char('K')) + "|Insumos"));
    // Registering queues a notice with function A for the item; deleting, further down, queues E.
    // It also adds the code to PREPARACIONES.
    EXPECT_THAT(
        columna("SELECT Funcion FROM COMUNICACIONES WHERE Tabla = 1 AND Campo1 = '12010001'"),
        ElementsAre(QStringLiteral("A")));
    EXPECT_THAT(columna("SELECT Codigo FROM PREPARACIONES"),
                ElementsAre(QStringLiteral("12010001")));
    EXPECT_THAT(columna("SELECT Codigo FROM movinv"), ElementsAre(QStringLiteral("12020001")))
        << "registering never deletes history";
}

TEST_F(DAO_InventarTest, RegistrarUnCodigoExistenteSeRechazaSinTocarNada)
{
    fila("12010001", "AZUCAR");
    ConexionBD().comando("INSERT INTO movinv (Codigo, Concepto, Fecha, Cantidad) VALUES "
                         "('12010001', 'Compra', '2020-01-01', 5)");
    // The record asks for a code that is taken. The refusal must come before any write: the old
    // name and the movement stay, and neither an audit row nor a notice appears.
    FichaInsumo f;
    f.Codigo = "12010001";
    f.Nombre = "SAL";
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_EQ(dao.registrarInsumo(f), -1);

    EXPECT_THAT(columna("SELECT Nombre FROM INSUMOS"), ElementsAre(QStringLiteral("AZUCAR")));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_InventarTest, RegistrarConUnaClaseQueNoEsNumeroNoGuardaNada)
{
    // CodigoClase is left unset, so there is no number to build a code from, and registering
    // returns -1 without inserting a row.
    FichaInsumo f;
    f.Nombre = "SIN CLASE";
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_EQ(dao.registrarInsumo(f), -1);

    EXPECT_THAT(columna("SELECT Codigo FROM INSUMOS"), ElementsAre());
}

// ---- Modifying ----

TEST_F(DAO_InventarTest, ModificarUnCodigoInexistenteNoEscribeNadaYDevuelveFalso)
{
    FichaInsumo f;
    f.Codigo = "10019999";
    f.Nombre = "NADIE";

    // An unknown code is not inserted as a new item. The call returns false, and no audit row
    // records a change that did not happen.
    EXPECT_FALSE(dao.modificarInsumo(f, true));

    EXPECT_THAT(columna("SELECT Codigo FROM INSUMOS"), ElementsAre());
    EXPECT_THAT(columna("SELECT Concepto FROM CORRECCIONES"), ElementsAre());
}

TEST_F(DAO_InventarTest, ModificarConPresentacionesCambiaLaExistenteYRegistraLaNueva)
{
    fila("10010001", "GASEOSA", "10010001");
    fila("10010002", "GASEOSA X6", "10010001", 6);
    FichaInsumo f = dao.cargarInsumo("10010001", true);
    f.Nombre = "Gaseosa Cola";
    // This entry was loaded from row 10010002, so saving it updates that row.
    f.Presentaciones[0].Nombre = "GASEOSA COLA X6";
    f.Presentaciones[0].Cantidad = "6";
    f.Presentaciones[0].Padre = "10010001";
    // This pack has no code, so it is registered as a new item and takes the next serial of the
    // class, 10010003.
    FichaPresentacion caja;
    caja.Nombre = "GASEOSA COLA X24";
    caja.Padre = "10010001";
    caja.Medida = "Unidad";
    caja.Cantidad = "24";
    // The last entry is blank, like the empty row at the end of a grid, and must be skipped.
    f.Presentaciones << caja << FichaPresentacion();

    ASSERT_TRUE(dao.modificarInsumo(f, true));

    EXPECT_THAT(
        columna("SELECT Codigo || ' ' || Nombre || ' ' || Padre FROM INSUMOS ORDER BY Codigo"),
        ElementsAre(QStringLiteral("10010001 GASEOSA COLA 10010001"),
                    QStringLiteral("10010002 GASEOSA COLA X6 10010001"),
                    QStringLiteral("10010003 GASEOSA COLA X24 10010001")))
        << "a blank grid line is no presentation";
    const FichaInsumo existente = dao.cargarInsumo("10010002", false);
    EXPECT_EQ(existente.Standar, QStringLiteral("ISO 22000"))
        << "an existing pack keeps its values";
    EXPECT_EQ(existente.Costo, 1500);
    // One audit row for each item written: the base and the existing pack as modifications, the
    // new pack as a registration.
    EXPECT_THAT(columna("SELECT Concepto FROM CORRECCIONES ORDER BY IdComanda"),
                ElementsAre(QStringLiteral("Modificacion Inusmo"),
                            QStringLiteral("Modificacion Inusmo"), QStringLiteral("Nuevo Inusmo")));
}

TEST_F(DAO_InventarTest, UnaPresentacionNoGuardaPresentacionesAunqueSeLoPidan)
{
    fila("10010001", "GASEOSA", "10010001");
    fila("10010002", "GASEOSA X6", "10010001", 6);
    // This item names 10010001 as its parent, so it is a pack itself. Packs do not nest: the entry
    // below is ignored even though the call asks to save packs, and the call still succeeds.
    FichaInsumo f = dao.cargarInsumo("10010002", false);
    FichaPresentacion otra;
    otra.Nombre = "NO";
    otra.Padre = "10010002";
    f.Presentaciones = {otra};

    ASSERT_TRUE(dao.modificarInsumo(f, true));

    EXPECT_EQ(columna("SELECT Codigo FROM INSUMOS").size(), 2);
}

// ---- Deleting ----

TEST_F(DAO_InventarTest, EliminarBorraElInsumoYSusPresentacionesConUnAvisoPorFilaYSinAuditoria)
{
    fila("10010001", "GASEOSA", "10010001");
    fila("10010002", "GASEOSA X6", "10010001", 6);
    // Same class but its own parent, so it is outside the family and must survive the deletion.
    fila("10010003", "OTRA", "10010003");
    // A recipe line that uses the item. Deleting the item leaves it in place, so RZS can hold
    // codes that INSUMOS no longer has.
    ConexionBD().comando(
        "INSERT INTO RZS (IdProducto, IdInsumo, Tipo) VALUES ('1', '10010001', 'FIJO')");

    ASSERT_TRUE(dao.EliminarInsumo("10010001"));

    EXPECT_THAT(columna("SELECT Codigo FROM INSUMOS"), ElementsAre(QStringLiteral("10010003")));
    EXPECT_THAT(
        columna("SELECT Campo1 FROM COMUNICACIONES WHERE Tabla = 1 AND Funcion = 'E' ORDER BY "
                "Campo1"),
        ElementsAre(QStringLiteral("10010001"), QStringLiteral("10010002")));
    EXPECT_THAT(columna("SELECT Concepto FROM CORRECCIONES"), ElementsAre());
    EXPECT_THAT(columna("SELECT IdInsumo FROM RZS"), ElementsAre(QStringLiteral("10010001")));
}

// ---- Inventory lists ----

TEST_F(DAO_InventarTest, LasListasDeInventarioSeEncuentranPorNombreOSeCreanConElSiguienteNumero)
{
    // Looking up a name that has no list creates one, so this call already writes Inventario1 with
    // the name in capitals.
    EXPECT_EQ(dao.getCodigoInvetario("Bar"), 1) << "no list at all";
    ConexionBD().comando(
        "INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario2', 'COCINA'), "
        "('Inventario5', 'BODEGA')");

    // The search ignores case, and the result is the number at the end of NOMBRE.
    EXPECT_EQ(dao.getCodigoInvetario("cocina"), 2);
    // A new list takes the highest number plus one: after 1, 2 and 5 comes 6. The gap at 3 and 4
    // is not filled, and counting the lists would give 4.
    EXPECT_EQ(dao.getCodigoInvetario("Licores"), 6);

    EXPECT_THAT(columna("SELECT NOMBRE || '=' || DESCRIPCION FROM XX0100 WHERE NOMBRE LIKE "
                        "'Inventario%' ORDER BY NOMBRE"),
                ElementsAre(QStringLiteral("Inventario1=BAR"), QStringLiteral("Inventario2=COCINA"),
                            QStringLiteral("Inventario5=BODEGA"),
                            QStringLiteral("Inventario6=LICORES")));
}

// ---- The whole catalogue for the central server ----

TEST_F(DAO_InventarTest, LaListaDeInsumosDejaFueraLosGruposYVaAlCentralPorCodigo)
{
    // Inserted out of order to show that the queue follows the code. The short codes 1001 and 1
    // are groups and must not be queued.
    for (const char *codigo : {"10010002", "1001", "10010001", "1"}) {
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Medida) VALUES (?, ?, 'UNIDAD')",
                             {QString(codigo), QString("INSUMO ") + codigo});
    }

    const bool encolados = DAO_Comunicaciones().setListaInusmos(DAO_Inventar().getAllRs());

    ASSERT_TRUE(encolados);
    Recordset rs =
        ConexionBD().Query("SELECT Tabla, Destino, Campo1, Campo2 FROM COMUNICACIONES ORDER BY Id");
    QStringList vistos;
    for (; !rs.eof(); rs.MoveNext()) {
        vistos << rs.texto("Tabla") + ":" + rs.texto("Destino") + ":" + rs.texto("Campo1") + ":" +
                      rs.texto("Campo2");
    }
    EXPECT_THAT(vistos, ElementsAre("1:000000000000000:10010001:INSUMO 10010001",
                                    "1:000000000000000:10010002:INSUMO 10010002"));
}

// ---- What the purchase and expense screens offer ----

class ListasComprasTest : public DAO_InventarTest {
protected:
    void SetUp() override
    {
        DAO_InventarTest::SetUp();
        // Each row tests one filter: 2001 is a group, TOMATE is not measured in units, HUEVO meets
        // every condition, and SALSA is not raw material.
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida) VALUES "
                             "('2001', 'GRUPO', 'Materia Prima', 'Unidad'), "
                             "('20010001', 'TOMATE', 'Materia Prima', 'Kilo'), "
                             "('20010002', 'HUEVO', 'Materia Prima', 'Unidad'), "
                             "('20010003', 'SALSA', 'Producto Terminado', 'Unidad')");
        ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Codigo, Control) VALUES "
                             "('SERVICIOS', 519530001, 3), ('ARRIENDO', 512010001, 7)");
    }
    // The record set is taken by value because callers pass temporaries and the loop moves its
    // cursor. The last field is read by position, so the fifth column of the query must stay where
    // it is.
    static QStringList filas(Recordset rs)
    {
        QStringList r;
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << QStringList{rs.texto("CODIGOAB"), rs.texto("NOMBRE"), rs.texto("CODIGOC"),
                             rs.texto("MEDIDA"), rs.Fields(4).toString()}
                     .join('|');
        }
        return r;
    }
};

TEST_F(ListasComprasTest, LosConceptosDeGastoVanPorNombreConSuCuentaYSuDibujo)
{
    const QList<FichaItemInventar> lista = dao.getListaGastos();

    ASSERT_EQ(lista.size(), 2);
    // ARRIENDO was inserted second, so its first place comes from the order by name.
    EXPECT_EQ(lista.at(0).Nombre, "ARRIENDO");
    EXPECT_EQ(lista.at(0).Codigo, 512010001);
    EXPECT_EQ(lista.at(0).Control, 7);
    EXPECT_EQ(lista.at(1).Nombre, "SERVICIOS");
}

TEST_F(ListasComprasTest, SinConceptosDeGastoLaListaTieneUnElementoVacio)
{
    ConexionBD().comando("DELETE FROM INVENTAR WHERE Nombre IN ('SERVICIOS', 'ARRIENDO')");

    const QList<FichaItemInventar> lista = dao.getListaGastos();

    // With no expense concepts left the list still has one blank entry, so a caller has to look at
    // the name or code to know that it is empty.
    ASSERT_EQ(lista.size(), 1);
    EXPECT_TRUE(lista.first().Nombre.isEmpty());
    EXPECT_EQ(lista.first().Codigo, 0);
}

TEST_F(ListasComprasTest, LoComprableSonMateriasPrimasEnUnidadesYConceptosDeGasto)
{
    // Raw materials and expense concepts are merged and sorted together by name. A concept has 0
    // as item code, its own account and a final 2; a material has its item code, account 143010001
    // and a final 1.
    EXPECT_EQ(filas(dao.getNombresCyG()),
              (QStringList{"0|ARRIENDO|512010001|Unidad|2", "20010002|HUEVO|143010001|Unidad|1",
                           "0|SERVICIOS|519530001|Unidad|2"}));

    // With this setting the measure no longer matters, so TOMATE, sold by the kilo, joins the
    // list.
    cfg().cfgManejoInventarioSinPresentaciones = true;

    EXPECT_EQ(filas(dao.getNombresCyG()),
              (QStringList{"0|ARRIENDO|512010001|Unidad|2", "20010002|HUEVO|143010001|Unidad|1",
                           "0|SERVICIOS|519530001|Unidad|2", "20010001|TOMATE|143010001|Kilo|1"}));
}

TEST_F(ListasComprasTest, LaBusquedaDeLoComprableUneCodigoYNombreDeCualquierMedida)
{
    struct Caso {
        const char *patron;
        QStringList esperado;
    };
    // The pattern is matched against both code and name, ignoring case. TOMATE is found with the
    // setting above still off, so the search does not filter by measure, but it does leave out
    // SALSA for its category.
    const Caso casos[] = {
        {"%tomate%", {"20010001|TOMATE|143010001|Kilo|1"}},
        {"%20010002%", {"20010002|HUEVO|143010001|Unidad|1"}},
        {"%ARR%", {"0|ARRIENDO|512010001|Unidad|2"}},
        {"%EFECTIVO%", {}},
        {"%SALSA%", {}},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(filas(ConexionBD().Query(dao.getNombresCyGSQL(), {Nombrado("Item", c.patron)})),
                  c.esperado)
            << c.patron;
    }
}

TEST_F(ListasComprasTest, EnModoCuatroLaMateriaPrimaSeBuscaPorElCodigoDeBarrasDelProducto)
{
    cfg().cfgModoFuncionamiento = 4;
    // The product shares its code with the HUEVO item, whose own category is Materia Prima.
    // Reading BASICOS back shows that in this mode the category comes from PRODUCTOS, and 7701
    // matches nothing but the bar code.
    ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                         "CodigoBarras) VALUES ('20010002', 'HUEVO', 'BASICOS', '7701234')");

    Recordset rs =
        ConexionBD().Query(dao.getNombresCyGSQL(), {Nombrado("Item", QStringLiteral("%7701%"))});

    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("NOMBRE"), "HUEVO");
    EXPECT_EQ(rs.texto("CATEGORIA"), "BASICOS");
    EXPECT_EQ(filas(dao.getNombresCyG()).size(), 3) << "the product and the two concepts";
}

// ---- Single columns and whole rows -------------------------------------------------------------

TEST_F(DAO_InventarTest, LasFilasDeUnCodigoODeSuFamilia)
{
    fila("10010001", "GASEOSA", "10010001");
    fila("10010002", "GASEOSA X6", "10010001", 6);
    fila("10010003", "SUELTA", QString(""));

    EXPECT_EQ(dao.getInsumoRs("10010001", false).RecordCount(), 1);
    // With true the rows that have this code as parent are included: the base, which is its own
    // parent, and its pack.
    EXPECT_EQ(dao.getInsumoRs("10010001", true).RecordCount(), 2);
    // This query returns the items whose parent is empty, one of the three here, and not the whole
    // table.
    Recordset sinPadre = dao.getAllInsumosRs();
    ASSERT_EQ(sinPadre.RecordCount(), 1);
    EXPECT_EQ(sinPadre.texto("Codigo"), QStringLiteral("10010003"));
}

TEST_F(DAO_InventarTest, ElUltimoConteoSeGuardaSoloEnUnInsumoQueExiste)
{
    fila("10010001", "GASEOSA", "10010001");
    FichaInsumo f;
    f.Codigo = "10010001";
    f.UInvC = 8.5;
    f.UInvF = QDate(2024, 3, 14);

    EXPECT_TRUE(dao.setUltimoRegistro(f));
    // The same record with an unknown code: the update finds no row and returns false, and no row
    // is added, as the single date read below shows.
    f.Codigo = "10019999";
    EXPECT_FALSE(dao.setUltimoRegistro(f)) << "silently: no box was scripted";

    EXPECT_THAT(columna("SELECT UInvF FROM INSUMOS"), ElementsAre("2024-03-14"));
    EXPECT_EQ(dao.cargarInsumo("10010001", false).UInvC, 8.5);
    ASSERT_TRUE(dao.setCostoEstimado(1234.5, "10010001"));
    EXPECT_EQ(dao.cargarInsumo("10010001", false).CostoEstimado, 1234.5);
    ASSERT_TRUE(dao.RegistrarPreparacion("10010001"));
    ASSERT_TRUE(dao.EliminarPreparacion("10010001"));
    EXPECT_THAT(columna("SELECT Codigo FROM PREPARACIONES"), ElementsAre());
}

// ---- Closing unit costs -------------------------------------------------------------------------

TEST_F(DAO_InventarTest, LosCostosDelCierreTomanLaUltimaCompraYLaRecetaFija)
{
    fila("10010001", "HARINA", "10010001");      // bought: its purchase gives its cost
    fila("10010002", "SAL", "10010002");         // never bought: keeps 1500
    fila("10010050", "PAN", "10010050");         // fixed recipe: its recipe cost
    fila("10010060", "HAMBURGUESA", "10010060"); // side dishes only: keeps its cost
    // The close's purchase row in the stock ledger: 4 at a unit cost of 2300.
    ConexionBD().comando("INSERT INTO movinv (Codigo, Concepto, Fecha, Cantidad, Costo) VALUES "
                         "('10010001', 'Compra', '2024-03-04', 4, 2300)");
    // Only lines of type FIJO make a fixed recipe. 10010060 has a VARIABLE 1 and a RELACION line,
    // so it is missing from getProductosRecetaFija.
    ConexionBD().comando(
        "INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
        "('10010050', '10010001', 0.5, 'FIJO'), ('10010060', '10010002', 1, 'VARIABLE 1'), "
        "('10010060', '10010001', 1, 'RELACION')");

    // The caller works out the recipe costs beforehand: PAN takes 0.5 of HARINA at 2300, which is
    // 1150. The hamburger comes with 0 and keeps its 1500 instead of dropping to zero.
    ASSERT_TRUE(dao.ActualizaCostos({{"10010050", 1150}, {"10010060", 0}}));

    // The cast to integer keeps the text the same whether the cost is stored as 2300 or 2300.0.
    EXPECT_THAT(columna("SELECT Codigo || '=' || CAST(Costo AS INTEGER) FROM INSUMOS ORDER BY "
                        "Codigo"),
                ElementsAre("10010001=2300", "10010002=1500", "10010050=1150", "10010060=1500"));
    EXPECT_THAT(dao.getProductosRecetaFija(), ElementsAre("10010050"));
}

TEST_F(DAO_InventarTest, UnCostoDelCierreQueFallaNoDejaNada)
{
    fila("10010001", "HARINA", "10010001");
    fila("10010050", "PAN", "10010050");
    ConexionBD().comando("INSERT INTO CONGEN (concepto, CodigoAB, cantidad, Valor, ImpVr, fecha) "
                         "VALUES ('Compras y Gastos', '10010001', 4, 10000, 0, '2024-03-04')");
    ConexionBD().comando(
        "INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES ('10010050', '10010001', "
        "1, 'FIJO')");
    // Makes a single write fail, PAN's change to 2500. ActualizaCostos must then show a message
    // and return false.
    fallaLaTabla("INSUMOS", "UPDATE", "OLD.Codigo = '10010050' AND NEW.Costo = 2500");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(dao.ActualizaCostos({{"10010050", 2500}}));

    // Both rows still hold the cost they were inserted with, so a failed close leaves no partial
    // update.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Costo = 1500"), 2);
}

} // namespace
