/*
 * Fills the supply tables with small sets of rows, calls the list queries of DAO_Inventar and
 * compares what comes back. The helpers insumos and producto write the rows, and filas turns a
 * Recordset into one "|" joined string per row. ElementsAre compares position by position, so the
 * expected lists fix the order of the rows as well as their content. Each test starts from the
 * fixture's database and adds only the rows it needs.
 */
#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The lists of the supply catalogue that screens show, pick from or search.
class ListasInsumosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The working date is kept as a date and as text; both must name the same day.
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
    }
    // Filled by position from brace lists, so the order of the fields is part of every table of
    // rows below.
    struct Insumo {
        const char *codigo;
        const char *nombre;
        const char *categoria;
        const char *padre;
        int filtro;
        int inventario;
        const char *medida;
    };
    // Values that the struct lacks are the same for every row: cost 100, estimated cost 90,
    // StockMx 9, last count 4 on 2024-03-01 and CantKal 7. Those numbers come back in the expected
    // lists. A failed ASSERT_EQ leaves only this helper, and the test itself goes on.
    static void insumos(std::initializer_list<Insumo> filas)
    {
        for (const Insumo &f : filas) {
            ASSERT_EQ(
                ConexionBD().comando(
                    "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Padre, Filtro, "
                    "Inventario, Medida, Costo, CostoEstimado, Stock, StockMx, UInvF, UInvC, "
                    "CantKal) VALUES (?, ?, ?, ?, ?, ?, ?, 100, 90, 1, 9, '2024-03-01', 4, 7)",
                    {f.codigo, f.nombre, f.categoria, f.padre, f.filtro, f.inventario, f.medida}),
                1);
        }
    }
    // A product that shares its code with a supply is what turns ESPRODUCTO to True in the lists
    // below.
    static void producto(const QString &codigo, const QString &categoria = "PLATOS",
                         const QString &barras = {})
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                       "Categoria, CodigoBarras) VALUES (?, ?, ?, ?)",
                                       {codigo, "P" + codigo, categoria, barras}),
                  1);
    }
    // Each row's cells joined by "|", the columns named.
    static QStringList filas(Recordset rs, const QStringList &columnas)
    {
        QStringList r;
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        // Testing ok() again keeps a failed query from being walked: EXPECT_TRUE reports the error
        // but does not stop the function.
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList celdas;
            for (const QString &c : columnas) {
                celdas << rs.texto(c);
            }
            r << celdas.join('|');
        }
        return r;
    }

    DAO_Inventar dao;
};

// ---- The list with its eight conditions --------------------------------------------------------

struct CasoLista {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits or underscores.
    const char *nombre;
    bool materia;
    bool proceso;
    bool venta;
    // The expected codes in the order of the rows, compared as a whole list.
    QStringList codigos;
};

// Joins the database fixture with the parameter, so GetParam and the insert helpers are available
// in the same test.
class ListaInsumosTest : public ListasInsumosTest,
                         public ::testing::WithParamInterface<CasoLista> {};

TEST_P(ListaInsumosTest, CadaCombinacionDejaSusInsumosMasLosGrupos)
{
    // The rows differ in what the conditions can look at: category, Filtro (-1, 0 or 1), and
    // whether Padre is the row's own code or "1". GRUPO has a four-digit code and no category, and
    // is expected in all eight cases although its name lacks the search text. PAPA lacks it too,
    // but is expected only when the three flags are off.
    insumos({{"2001", "GRUPO", "", "2001", 0, 0, "Unidad"},
             {"20010001", "TOMATE", "Materia Prima", "20010001", 1, 0, "Kilo"},
             {"20010002", "TOMATE SECO", "Materia Prima", "1", 0, 0, "Kilo"},
             {"20010003", "SALSA TOMATE", "Producto en Proceso", "1", 0, 0, "Unidad"},
             {"20010004", "TOMATE VENTA", "Producto de Venta", "20010004", 0, 0, "Unidad"},
             {"20010005", "PAPA", "Materia Prima", "1", -1, 0, "Kilo"},
             {"20010006", "PASTA TOMATE", "Producto Terminado", "1", -1, 0, "Unidad"}});
    const CasoLista c = GetParam();

    // The search text is in lower case while the stored names are in capitals, so the match must
    // ignore case.
    Recordset rs = dao.listaInsumos(99, "tomate", c.materia, c.proceso, c.venta);

    QStringList codigos;
    for (const QString &f : filas(rs, {"CODIGO"})) {
        codigos << f;
    }
    EXPECT_EQ(codigos, c.codigos);
}

// All eight settings of the three flags. A combination is not the sum of its single flags: materia
// alone gives 20010001 and venta alone gives 20010002, 20010003 and 20010006, but both together
// add 20010004 and drop 20010003. A change to one condition therefore has to be checked against
// every case.
INSTANTIATE_TEST_SUITE_P(
    Combinaciones, ListaInsumosTest,
    ::testing::Values(
        CasoLista{"Todo",
                  true,
                  true,
                  true,
                  {"2001", "20010001", "20010002", "20010003", "20010004", "20010006"}},
        CasoLista{"Nada", false, false, false, {"2001", "20010005", "20010006"}},
        CasoLista{"ProcesoYVenta", false, true, true, {"2001", "20010003", "20010006"}},
        CasoLista{"MateriaYVenta",
                  true,
                  false,
                  true,
                  {"2001", "20010001", "20010002", "20010004", "20010006"}},
        CasoLista{"MateriaYProceso",
                  true,
                  true,
                  false,
                  {"2001", "20010001", "20010002", "20010003", "20010006"}},
        CasoLista{"SoloMateria", true, false, false, {"2001", "20010001"}},
        CasoLista{"SoloProceso", false, true, false, {"2001", "20010003", "20010006"}},
        CasoLista{"SoloVenta", false, false, true, {"2001", "20010002", "20010003", "20010006"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ListasInsumosTest, LaListaMarcaMateriaPrimaOtrosYVentaYUnNombreNoEsUnPatron)
{
    insumos({{"20010001", "TOMATE", "Materia Prima", "20010001", 0, 0, "Kilo"},
             {"20010002", "SALSA 50%", "Producto en Proceso", "1", 0, 0, "Unidad"},
             {"20010003", "SALSA 500", "Producto en Proceso", "1", 0, 0, "Unidad"}});

    // A raw material is marked only under M; a product in process is marked under both P and V.
    // The unmarked cells read as empty text.
    EXPECT_THAT(
        filas(dao.listaInsumos(0, "", true, true, true), {"CODIGO", "MEDIDA", "M", "P", "V"}),
        ElementsAre("20010001|Kilo|1||", "20010002|Unidad||1|1", "20010003|Unidad||1|1"));
    // The percent sign must be matched as a character. Taken as a wildcard, "50%" would find SALSA
    // 500 as well.
    EXPECT_THAT(filas(dao.listaInsumos(0, "50%", true, true, true), {"CODIGO"}),
                ElementsAre("20010002"));
}

// ---- Lists by inventory list, kind and name
// ------------------------------------------------------

TEST_F(ListasInsumosTest, LosInsumosConCostosPorListaOPorRaiz)
{
    // BOLSA TOMATE has TOMATE as its Padre, while the other two are their own Padre; that is what
    // separates base supplies from the rest. ARROZ is the only one on list 3.
    insumos({{"20010001", "TOMATE", "Materia Prima", "20010001", 0, 2, "Kilo"},
             {"20010002", "BOLSA TOMATE", "Materia Prima", "20010001", 0, 2, "Unidad"},
             {"20010003", "ARROZ", "Materia Prima", "20010003", 0, 3, "Kilo"}});
    producto("20010003");
    const QStringList columnas{"CODIGO", "ESPRODUCTO", "costo", "costoestimado", "stockMx"};

    // List 0 means no restriction by list. The rows come by name: ARROZ, BOLSA TOMATE, TOMATE.
    EXPECT_THAT(filas(dao.getNombresInsumosRs(false, 0), columnas),
                ElementsAre("20010003|True|100|90|9", "20010002|False|100|90|9",
                            "20010001|False|100|90|9"));
    // With the flag on, BOLSA TOMATE drops out because its Padre is another code.
    EXPECT_THAT(filas(dao.getNombresInsumosRs(true, 0), {"CODIGO"}),
                ElementsAre("20010003", "20010001"));
    EXPECT_THAT(filas(dao.getNombresInsumosRs(true, 2), {"CODIGO"}),
                ElementsAre("20010002", "20010001"))
        << "a list replaces the base-supply condition";
    // CANTIDAD is the quantity of the last count, UInvC = 4, not the stock. TOMATE comes before
    // BOLSA TOMATE, so the order here is not by name.
    EXPECT_THAT(filas(dao.getListaUltimoRegistroRs(2), {"CODIGO", "UINVF", "CANTIDAD", "PADRE"}),
                ElementsAre("20010001|2024-03-01|4|20010001", "20010002|2024-03-01|4|20010001"));
}

TEST_F(ListasInsumosTest, LosSaldosDejanFueraElProductoTerminado)
{
    insumos({{"20010001", "TOMATE", "Materia Prima", "20010001", 0, 2, "Kilo"},
             {"20010002", "PAN", "Producto Terminado", "20010002", 0, 2, "Unidad"},
             {"20010003", "ARROZ", "Materia Prima", "20010003", 0, 3, "Kilo"}});
    producto("20010003");

    // Saldo is taken from CantKal (7) and not from Stock (1). PAN is missing although list 0 lets
    // the other lists through.
    EXPECT_THAT(filas(dao.getSaldosInsumosRs(0), {"CODIGO", "ESPRODUCTO", "Saldo", "StockMx"}),
                ElementsAre("20010001|False|7|9", "20010003|True|7|9"));
    EXPECT_THAT(filas(dao.getSaldosInsumosRs(3), {"CODIGO"}), ElementsAre("20010003"));
}

TEST_F(ListasInsumosTest, LosNombresDelKardexYDeLasListasCortas)
{
    // The codes have four, eight and nine digits on purpose for the checks: GRUPO and LARGO stay
    // out of listaNombres, yet LARGO does appear among the raw materials.
    insumos({{"2001", "GRUPO", "", "2001", 0, 0, "Unidad"},
             {"20010001", "TOMATE", "Materia Prima", "20010001", 0, 0, "Kilo"},
             {"20010002", "PAN", "Producto Terminado", "20010002", 0, 0, "UNIDAD"},
             {"20010003", "MASA", "Producto en Proceso", "20010003", 0, 0, "Unidad"},
             {"200100041", "LARGO", "Materia Prima", "200100041", 0, 0, "Kilo"}});
    // Older items live in INVENTAR. Of these three only ARRIENDO is expected in the list; the two
    // cash entries with code 0 are left out.
    ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Codigo) VALUES ('ARRIENDO', 512010001), "
                         "('RECIBIR EFECTIVO', 0), ('ENTREGAR EFECTIVO', 0)");
    // PAN has two RELACION rows and MASA a single FIJO row, which lets the last check show both
    // the grouping and the filter by Tipo.
    ConexionBD().comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, "
                         "Tipo) VALUES ('20010002', 'PAN', '20010001', 'TOMATE', 1, 'RELACION'), "
                         "('20010002', 'PAN', '20010003', 'MASA', 1, 'RELACION'), "
                         "('20010003', 'MASA', '20010001', 'TOMATE', 1, 'FIJO')");

    EXPECT_THAT(filas(dao.listaNombres(true, false), {"CODIGO"}), ElementsAre("20010001"));
    // Older items come with an empty CODIGO, even ARRIENDO, which has a code in its own table.
    // Both sources are merged into one order by name.
    EXPECT_THAT(filas(dao.listaNombres(false, false), {"CODIGO", "Nombre"}),
                ElementsAre("|*", "|ARRIENDO", "20010003|MASA", "20010002|PAN", "20010001|TOMATE"))
        << "the placeholder row stays: only the search lists leave it out";
    EXPECT_THAT(filas(dao.listaNombres(false, true), {"CODIGO"}),
                ElementsAre("20010003", "20010002", "20010001"));
    // A null QVariant is a third state beside true and false, and must behave like true here.
    EXPECT_THAT(filas(dao.listaNombres(false, QVariant()), {"CODIGO"}),
                ElementsAre("20010003", "20010002", "20010001"))
        << "only a false flag adds the older items";
    EXPECT_THAT(filas(dao.getNombresMateriaPrima(), {"CODIGO"}),
                ElementsAre("200100041", "20010001"));
    // The finished product PAN is listed next to the product in process MASA.
    EXPECT_THAT(filas(dao.getNombresProductoProceso(), {"CODIGO"}),
                ElementsAre("20010003", "20010002"));
    EXPECT_THAT(filas(dao.listaInsumosProceso(), {"CODIGO", "costo"}),
                ElementsAre("20010002|100", "20010003|100"));
    // The two RELACION rows of PAN give one line, and MASA is left out because its row is FIJO.
    EXPECT_THAT(filas(dao.getNombresInsumosRelacionados(), {"IDPRODUCTO", "PRODUCTO"}),
                ElementsAre("20010002|PAN"));
}

// ---- Inventory lists ---------------------------------------------------------------------------

TEST_F(ListasInsumosTest, UnaListaNuevaTomaElNumeroSiguienteYUnaConocidaNoEscribe)
{
    EXPECT_EQ(dao.getCodigoInvetario("bebidas"), 1) << "no list at all";
    // The call above has already registered "bebidas" as list 1. Without this delete the name
    // would be found again and the next number could not be tested.
    ConexionBD().comando("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'");
    ConexionBD().comando("INSERT INTO XX0100 (Nombre, Descripcion) VALUES ('Inventario1', "
                         "'COCINA'), ('Inventario2', 'BAR'), ('Inventario5', 'BODEGA')");

    // The next number is the highest plus one: with 1, 2 and 5 present it is 6, and the gap at 3
    // and 4 is not filled.
    EXPECT_EQ(dao.getCodigoInvetario("bebidas"), 6);
    const int filasAntes = contar("SELECT COUNT(*) FROM XX0100");
    // The same name in another case must find list 6 without adding a row; the name is stored in
    // capitals.
    EXPECT_EQ(dao.getCodigoInvetario("Bebidas"), 6);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100"), filasAntes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM XX0100 WHERE Nombre = 'Inventario6' AND "
                     "Descripcion = 'BEBIDAS'"),
              1);
}

TEST_F(ListasInsumosTest, LosNombresDeLasListasVanPorNumeroDesdeElSegundoElemento)
{
    // With no lists there is still one empty element, so the names start at index 1.
    EXPECT_THAT(dao.ListaTipos(), ElementsAre(QString()));
    // Inserted out of order, with a 10 that would sort before 2 as text. List 3 has no name and is
    // skipped, so an index is not a list number: LICORES is list 10 at index 3.
    ConexionBD().comando("INSERT INTO XX0100 (Nombre, Descripcion) VALUES ('Inventario10', "
                         "'LICORES'), ('Inventario2', 'BAR'), ('Inventario3', ''), "
                         "('Inventario1', 'COCINA')");

    EXPECT_THAT(dao.ListaTipos(), ElementsAre(QString(), "COCINA", "BAR", "LICORES"));
}

TEST_F(ListasInsumosTest, ElCruceDeInsumosPorListaTieneUnaColumnaPorListaPresente)
{
    insumos({{"2001", "GRUPO", "", "2001", 0, 0, "Unidad"},
             {"20010001", "TOMATE", "Materia Prima", "20010001", 0, 2, "Kilo"},
             {"20010002", "LICOR", "Materia Prima", "20010002", 0, 10, "Unidad"}});

    // The result's columns depend on the data: one for each list number found among the supplies,
    // here 0, 2 and 10, in numeric order.
    Recordset rs = dao.getTablaCategorias();

    ASSERT_TRUE(rs.ok());
    QStringList columnas;
    for (int c = 0; c < rs.FieldCount(); ++c) {
        columnas << rs.FieldName(c);
    }
    EXPECT_THAT(columnas, ElementsAre("CODIGO", "NOMBRE", "0", "2", "10"));
    // Each supply has its XXX under its own list and empty cells under the others.
    EXPECT_THAT(filas(rs, {"CODIGO", "0", "2", "10"}),
                ElementsAre("2001|XXX||", "20010001||XXX|", "20010002|||XXX"));
}

TEST_F(ListasInsumosTest, LosInsumosContadosOLaListaEntera)
{
    // With no supplies the list still holds one blank record, which is why first() can be called
    // on it.
    EXPECT_TRUE(dao.getInsumosConRegistro(false, 0, "").first().Nombre.isEmpty());
    insumos({{"20010001", "TOMATE", "Materia Prima", "20010001", 0, 2, "Kilo"},
             {"20010002", "ARROZ", "Materia Prima", "20010002", 0, 2, "Kilo"}});
    // Two counts of the same supply on different days; it must appear once in the result.
    ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES "
                         "('20010002', 'ARROZ', 'Registro Inventario', '2024-03-01', 5), "
                         "('20010002', 'ARROZ', 'Registro Inventario', '2024-03-08', 6)");

    // A readable date, written day/month/year, asks for the supplies that have counts; text that
    // is no date gives the whole list instead.
    const QList<FichaInsumo> contados = dao.getInsumosConRegistro(false, 0, "15/03/2024");
    const QList<FichaInsumo> todos = dao.getInsumosConRegistro(false, 0, "no es fecha");

    ASSERT_EQ(contados.size(), 1);
    EXPECT_EQ(contados.first().Codigo, "20010002");
    // Counted supplies come without their cost: the stored 100 is not filled in on this path,
    // unlike in the whole list below.
    EXPECT_EQ(contados.first().Costo, 0);
    ASSERT_EQ(todos.size(), 2);
    // ARROZ has the higher code, so the whole list is ordered by name.
    EXPECT_EQ(todos.first().Nombre, "ARROZ");
    EXPECT_EQ(todos.first().Costo, 100);
    EXPECT_EQ(todos.first().CostoEstimado, 90);
}

// ---- The search statement in the mode of sales to businesses
// --------------------------------------

TEST_F(ListasInsumosTest, EnModoCuatroSeBuscanLosProductosPorCategoriaYNombreSinLimite)
{
    cfg().cfgModoFuncionamiento = 4;
    for (int i = 1; i <= 10; ++i) {
        // Pads the number to two digits: 1 gives 20010001 and 10 gives 20010010.
        const QString codigo = QStringLiteral("200100%1").arg(i, 2, 10, QLatin1Char('0'));
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Padre, Medida) VALUES (?, ?, "
                             "?, 'Kilo')",
                             {codigo, QStringLiteral("QUESO %1").arg(i), codigo});
        producto(codigo, "LACTEOS", "77" + codigo);
    }
    // Matches the name but has no product, so it must not be among the ten rows.
    insumos({{"20020001", "QUESO SUELTO", "Materia Prima", "20020001", 0, 0, "Kilo"}});

    // The pattern runs over category and name together, in that order, and is bound by name to the
    // statement. The supplies above were written without a category, so LACTEOS can only come from
    // the product.
    Recordset rs = ConexionBD().Query(dao.getNombresInsumosSql(5, true),
                                      {Nombrado("Item", "%lacteos%queso%")});

    const QStringList vistos = filas(rs, {"CODIGO", "CATEGORIA", "CODIGOBARRAS"});
    EXPECT_EQ(vistos.size(), 10) << "products only, and no limit";
    EXPECT_THAT(vistos, ::testing::Contains("20010001|LACTEOS|7720010001"));
}

} // namespace
