/*
 * Checks the catalogue reads of DAO_Inventar against small sets of supplies and products written
 * straight into the tables. The largest group covers the search statement: the DAO supplies just
 * the SQL, and each test binds the typed text to the named parameter Item and compares the rows in
 * order. A supply counts as a product when PRODUCTOS has a row with its code, so the helpers write
 * the two tables separately. The work date is fixed at 5 March 2024, which decides what counts as
 * used today.
 */
#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/TextoLike.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

#include <tuple>

using ::testing::ElementsAre;

namespace {

// What the item editor and the price-list screen read of the supply catalogue: the search
// statement of the supply boxes, the in-use test, names, presentations and the catalogue grid.
class InsumosEditorTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The work date is held both as a date and as text; the two must name the same day.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
    }

    // An empty parent makes the supply its own base, as the catalogue marks a supply that is no
    // presentation. Passing another code as parent makes it a presentation of that one, with the
    // quantity it holds.
    static void item(const QString &codigo, const QString &nombre, const QString &padre = {},
                     double cantidad = 1,
                     const QString &categoria = QStringLiteral("Materia Prima"), int inventario = 0)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Cantidad, Padre, "
                      "Inventario, Costo) VALUES (?, ?, ?, 'Unidad', ?, ?, ?, 100)",
                      {codigo, nombre, categoria, cantidad, padre.isEmpty() ? codigo : padre,
                       inventario}),
                  1);
    }
    // Use the code of an existing supply to make it a product. Precio1 is fixed at 1200.5, which
    // the price-list test expects to see formatted.
    static void producto(const QString &codigo, const QString &nombre, double precio)
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                 "Categoria, Negocio, PrecioUnidad, Precio1, Precio2, "
                                 "Precio3) VALUES (?, ?, 'PLATOS', 'COCINA', ?, 1200.5, 0, 0)",
                                 {codigo, nombre, precio}),
            1);
    }
    // The text goes between wildcards without escaping, so "%" or "_" in it would act as wildcards
    // too. Rows come back as "code:True" or "code:False", the flag telling whether the supply is a
    // product.
    static QStringList busqueda(const QString &sql, const QString &texto)
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(sql, {Nombrado("Item", "%" + texto + "%")});
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("CODIGO") + ":" + rs.texto("ESPRODUCTO");
        }
        return r;
    }

    DAO_Inventar dao;
};

TEST_F(InsumosEditorTest, LaBusquedaDeInsumosLimitaSoloLosQueSonProductosYOmitePresentaciones)
{
    for (int i = 1; i <= 9; ++i) {
        const QString codigo = QStringLiteral("1001010%1").arg(i);
        item(codigo, QStringLiteral("CAFE PRODUCTO %1").arg(i));
        producto(codigo, QStringLiteral("CAFE PRODUCTO %1").arg(i), 1000);
    }
    item("10010201", "CAFE EN GRANO");
    item("10010202", "BOLSA CAFE 500", "10010201", 500);
    item("10010203", "AZUCAR"); // found by its code only: ranked after the names

    // The first argument limits the products, with 0 giving a default of eight; the second, when
    // true, leaves presentations out.
    const QString raiz = dao.getNombresInsumosSql(0, true);
    const QString todos = dao.getNombresInsumosSql(5, false);

    // Nine products match but the ninth, 10010109, is cut by the default limit of eight. The bag
    // 10010202 also matches by name and is missing because its parent is another supply.
    EXPECT_THAT(busqueda(raiz, "cafe"),
                ElementsAre("10010201:False", "10010101:True", "10010102:True", "10010103:True",
                            "10010104:True", "10010105:True", "10010106:True", "10010107:True",
                            "10010108:True"));
    // Here each match is by code, so no row ranks ahead of another and the name decides: AZUCAR
    // comes before CAFE EN GRANO.
    EXPECT_THAT(busqueda(raiz, "1001020"), ElementsAre("10010203:False", "10010201:False"));
    // With presentations allowed the bag comes first by name, and the limit of 5 stops the
    // products at 10010105.
    EXPECT_THAT(busqueda(todos, "cafe"),
                ElementsAre("10010202:False", "10010201:False", "10010101:True", "10010102:True",
                            "10010103:True", "10010104:True", "10010105:True"));
}

TEST_F(InsumosEditorTest, LaBusquedaDeInsumosDaSoloLasPrimerasFilasQueUnaCajaMuestra)
{
    // Eleven supplies that are no products (even numbers) and three products (odd numbers),
    // all found by "sal": by name, the products fall between the supplies.
    for (int n = 2; n <= 22; n += 2) {
        // The number is padded to two digits, so 2 gives code 30010002 and name "SAL 02". Without
        // the zero, "SAL 10" would sort before "SAL 2".
        item(QStringLiteral("300100%1").arg(n, 2, 10, QLatin1Char('0')),
             QStringLiteral("SAL %1").arg(n, 2, 10, QLatin1Char('0')));
    }
    for (int n = 1; n <= 5; n += 2) {
        const QString codigo = QStringLiteral("300100%1").arg(n, 2, 10, QLatin1Char('0'));
        item(codigo, QStringLiteral("SAL %1").arg(n, 2, 10, QLatin1Char('0')));
        producto(codigo, QStringLiteral("SAL %1").arg(n, 2, 10, QLatin1Char('0')), 1000);
    }
    const auto nombres = [this](int resultados) {
        QStringList r;
        Recordset rs = ConexionBD().Query(dao.getNombresInsumosSql(resultados, false),
                                          {Nombrado("Item", "%sal%")});
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            // Drops the four characters of "SAL " and marks products, so product 1 reads "01P" and
            // supply 2 reads "02".
            r << rs.texto("NOMBRE").mid(4) + (rs.texto("ESPRODUCTO") == "True" ? "P" : "");
        }
        return r;
    };

    struct Caso {
        // One number does two jobs: it caps the products and, when above ten, also sets how many
        // rows are listed. With 12, the three products fit and twelve of the fourteen matches
        // appear.
        int resultados;
        QStringList filas;
    };
    const Caso casos[] = {
        // The ten rows a box lists, in name order, out of fourteen matches.
        {0, {"01P", "02", "03P", "04", "05P", "06", "08", "10", "12", "14"}},
        // Two products at most: the third gives its place to the next supply.
        {2, {"01P", "02", "03P", "04", "06", "08", "10", "12", "14", "16"}},
        // A limit above ten lists that many rows.
        {12, {"01P", "02", "03P", "04", "05P", "06", "08", "10", "12", "14", "16", "18"}},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(nombres(c.resultados), c.filas) << "resultados " << c.resultados;
    }
}

// Whether the first matches of the catalogue in name order decide a search or each part reads
// on its own, the rows are the same: a catalogue where most matches are products, as a bar's.
TEST_F(InsumosEditorTest, LaBusquedaDeInsumosDaLasMismasFilasConPocasOMuchasCoincidencias)
{
    // "VINO 001" … "VINO 120" (codes 40010001 …) and "RON 001" … "RON 120" (40020001 …), all
    // products but every tenth wine and every twentieth rum; "VINO 030" is a presentation of
    // "VINO 010".
    QStringList insumos;
    QStringList productos;
    QVariantList valoresInsumos;
    QVariantList valoresProductos;
    // Each tuple holds the word, the number its codes start from, and the step at which a supply
    // is left without a product row.
    for (const auto &[palabra, serie, cada] : {std::tuple{QStringLiteral("VINO"), 40010000, 10},
                                               std::tuple{QStringLiteral("RON"), 40020000, 20}}) {
        for (int n = 1; n <= 120; ++n) {
            const QString codigo = QString::number(serie + n);
            const QString nombre =
                QStringLiteral("%1 %2").arg(palabra).arg(n, 3, 10, QLatin1Char('0'));
            // VINO 030 takes 40010010 as its parent, the code of VINO 010; every other supply is
            // its own parent.
            const bool presentacion = palabra == QLatin1String("VINO") && n == 30;
            insumos << QStringLiteral("(?, ?, 'Materia Prima', 'Unidad', 1, ?)");
            // The values must be appended in the order of the placeholders: code, name, parent.
            // All rows then go in with a single statement.
            valoresInsumos << codigo << nombre
                           << (presentacion ? QString::number(serie + 10) : codigo);
            // Leaves 12 wines (120 / 10) and 6 rums (120 / 20) out of PRODUCTOS, hence the 240 -
            // 18 = 222 products expected below.
            if (n % cada != 0) {
                productos << QStringLiteral("(?, ?, 'BAR')");
                valoresProductos << codigo << nombre;
            }
        }
    }
    ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, "
                                   "Cantidad, Padre) VALUES " +
                                       insumos.join(','),
                                   valoresInsumos),
              240);
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria) "
                                   "VALUES " +
                                       productos.join(','),
                                   valoresProductos),
              222);

    struct Caso {
        const char *tecleado;
        int resultados;
        bool raiz;
        QString palabra;
        QString filas; // name endings, "P" for a product
    };
    // In the first case products 001 to 008 use up the default limit, so 009 and 011 to 019 are
    // skipped and 010 and 020 complete the ten rows. With limit 2 the rums give eight rows, not
    // ten: two products plus the six that are no products are all there is to show.
    const Caso casos[] = {
        // Ten wines that are no products among the first hundred matches: they decide.
        {"vino", 0, false, "VINO", "001P 002P 003P 004P 005P 006P 007P 008P 010 020"},
        {"vino", 2, false, "VINO", "001P 002P 010 020 030 040 050 060 070 080"},
        // Twelve rows: the first 120 matches are every wine.
        {"vino", 12, false, "VINO", "001P 002P 003P 004P 005P 006P 007P 008P 009P 010 011P 012P"},
        // Base supplies only: the presentation leaves nine among the first hundred.
        {"vino", 2, true, "VINO", "001P 002P 010 020 040 050 060 070 080 090"},
        // Products crowd the first hundred rums: each part reads on its own.
        {"ron", 0, false, "RON", "001P 002P 003P 004P 005P 006P 007P 008P 020 040"},
        {"ron", 2, false, "RON", "001P 002P 020 040 060 080 100 120"},
        // Found by code only: every row ranks 2, in name order.
        {"4002", 0, true, "RON", "001P 002P 003P 004P 005P 006P 007P 008P 020 040"},
        {"zzz", 0, false, "", ""},
    };
    for (const Caso &c : casos) {
        QStringList vistas;
        // Only %1 is replaced in the pattern and the outer signs stay, so "vino" is bound as
        // "%vino%".
        Recordset rs =
            ConexionBD().Query(dao.getNombresInsumosSql(c.resultados, c.raiz),
                               {Nombrado("Item", QStringLiteral("%%1%").arg(c.tecleado))});
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            vistas << rs.texto("NOMBRE") + (rs.texto("ESPRODUCTO") == "True" ? "P" : "");
        }
        QStringList esperadas;
        // Skipping empty parts makes the blank text of the "zzz" case an empty list, which stands
        // for a search without rows.
        for (const QString &fila : c.filas.split(' ', Qt::SkipEmptyParts)) {
            esperadas << c.palabra + ' ' + fila;
        }
        EXPECT_EQ(vistas.join(", ").toStdString(), esperadas.join(", ").toStdString())
            << c.tecleado << " resultados " << c.resultados << (c.raiz ? " raiz" : "");
    }
}

// The typed text as the search box binds it: every letter as itself ("%" and "_" too), in any
// case, accents and "ñ" included; a letter without its accent is another letter.
TEST_F(InsumosEditorTest, LaBusquedaDeInsumosDistingueAcentosYTomaComodinesComoLetras)
{
    item("50010001", "PIÑA");
    item("50010002", "piña colada");
    item("50010003", "ÑAME");
    item("50010004", "CAFÉ");
    item("50010005", "café de olla");
    item("50010006", "CAFE MOLIDO");
    item("50010007", "JALAPEÑO");
    // Makes one of the accented names a product, so the search for "ñ" has to find it among the
    // products as well as the plain supplies.
    producto("50010007", "JALAPEÑO", 1000);
    item("50010008", "DESCUENTO 50%");
    item("50010009", "TACO_01");
    item("50010010", "TACO 01");

    const QString sql = dao.getNombresInsumosSql(0, false);
    // Only the typed text goes through TextoLike::literal; the signs around it must stay outside,
    // as they are the wildcards that allow a match anywhere in the name or code.
    const auto nombres = [&](const QString &tecleado) {
        QStringList r;
        Recordset rs =
            ConexionBD().Query(sql, {Nombrado("Item", '%' + TextoLike::literal(tecleado) + '%')});
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NOMBRE") + (rs.texto("ESPRODUCTO") == "True" ? " P" : "");
        }
        return r;
    };
    // Each code here starts with 50, so "50%" taken as a pattern would match every row instead of
    // one. Likewise "o_0" with a live wildcard would also find "TACO 01". The order shows "Ñ"
    // sorting after the plain letters, with ÑAME behind the PIÑA rows.
    const std::pair<QString, QStringList> casos[] = {
        {"ñ", {"JALAPEÑO P", "PIÑA", "piña colada", "ÑAME"}},
        {"Ñ", {"JALAPEÑO P", "PIÑA", "piña colada", "ÑAME"}},
        {"PIña", {"PIÑA", "piña colada"}},
        {"é", {"CAFÉ", "café de olla"}},
        {"cafe", {"CAFE MOLIDO"}},
        {"50%", {"DESCUENTO 50%"}},
        {"o_0", {"TACO_01"}},
    };
    for (const auto &[tecleado, esperadas] : casos) {
        EXPECT_EQ(nombres(tecleado).join(", ").toStdString(), esperadas.join(", ").toStdString())
            << tecleado.toStdString();
    }
}

TEST_F(InsumosEditorTest, EnUsoHoySoloPorLineasDelDiaMovimientosDeLaFechaOProduccionAbierta)
{
    auto movimiento = [](const QString &codigo, const QString &fecha) {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Fecha, Cantidad) "
                                       "VALUES (?, 'X', ?, 1)",
                                       {codigo, fecha}),
                  1);
    };
    // One day before the work date, so this movement must not count; the next one, on the date
    // itself, must.
    movimiento("10010001", "2024-03-04");
    movimiento("10010002", "2024-03-05");
    ASSERT_EQ(ConexionBD().comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Fecha) VALUES "
                                   "('10010003', 'PAN', '2024-03-05')"),
              1);
    // Neither batch has a date: the state alone separates the open one, which counts as use, from
    // the closed one.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO Produccion (IdProducto, Estado) VALUES "
                                   "('10010004', 'Abierto'), ('10010005', 'Cerrado')"),
              2);
    // This row is written without a date and still counts as use today.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO COMANCYG (CodigoAB, NombreProducto) VALUES "
                                   "('10010006', 'HARINA')"),
              1);

    EXPECT_FALSE(dao.getUsoHoy("10010001"));
    EXPECT_TRUE(dao.getUsoHoy("10010002"));
    EXPECT_TRUE(dao.getUsoHoy("10010003"));
    EXPECT_TRUE(dao.getUsoHoy("10010004"));
    EXPECT_FALSE(dao.getUsoHoy("10010005"));
    EXPECT_TRUE(dao.getUsoHoy("10010006"));
}

TEST_F(InsumosEditorTest, NombreEnMinusculasYPrimeraPresentacion)
{
    item("10010201", "CAFE EN GRANO");
    // The presentations go in with the higher code first, and "BOLSA 250" also sorts first by
    // name. Getting 10010202 back therefore shows that the lowest code decides, not the order of
    // insertion or the name.
    item("10010203", "BOLSA 250", "10010201", 250);
    item("10010202", "BOLSA 500", "10010201", 500);
    // Has to be a variable, because the call replaces its content with the name as stored: it goes
    // in as lowercase and comes out as "CAFE EN GRANO".
    QString nombre = QStringLiteral("cafe en grano");

    const FichaInsumo porNombre = dao.cargarInsumoPorNombre(nombre, false);
    const FichaInsumo primera = dao.getPresentacion("10010201");
    // A supply without presentations gives back a record with the code asked for, an empty name
    // and quantity 1. A caller must look at the name to tell this from a real presentation.
    const FichaInsumo ninguna = dao.getPresentacion("10010202");

    EXPECT_EQ(nombre, QStringLiteral("CAFE EN GRANO"));
    EXPECT_EQ(porNombre.Codigo, QStringLiteral("10010201"));
    EXPECT_EQ(primera.Codigo, QStringLiteral("10010202"));
    EXPECT_EQ(primera.Nombre, QStringLiteral("BOLSA 500"));
    EXPECT_DOUBLE_EQ(primera.Cantidad, 500);
    EXPECT_EQ(ninguna.Codigo, QStringLiteral("10010202"));
    EXPECT_TRUE(ninguna.Nombre.isEmpty());
    EXPECT_DOUBLE_EQ(ninguna.Cantidad, 1);
}

TEST_F(InsumosEditorTest, ElCatalogoDeLaListaDePreciosMarcaCadaCaracteristica)
{
    item("10010001", "BANDEJA", {}, 1, "Producto Terminado", 2);
    producto("10010001", "BANDEJA", 25000);
    item("10010002", "ARROZ");
    item("10010003", "SALSA", {}, 1, "Producto Terminado");
    // BANDEJA and SALSA each use ARROZ, so the grid has both supplies that are made from another
    // and one that is used in them.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                                   "('10010001', '10010002', 1, 'FIJO'), "
                                   "('10010003', '10010002', 1, 'FIJO')"),
              2);
    producto("10019999", "SIN INSUMO", 100); // a product without a stock item is not listed

    Recordset rs = dao.getDetalleProductosRs();

    ASSERT_TRUE(rs.ok());
    ASSERT_EQ(rs.FieldCount(), 12);
    // The heading is fixed text, accent included; in the rows below this position holds the
    // "COCINA" of the product.
    EXPECT_EQ(rs.FieldName(8), QStringLiteral("Area de Preparación"));
    QStringList filas;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList celdas;
        // Cells are read by position, so a column added, removed or moved changes the joined text
        // and fails the comparison.
        for (int c = 0; c < rs.FieldCount(); ++c) {
            celdas << rs.Fields(c).toString();
        }
        filas << celdas.join('|');
    }
    // Rows come by name, which puts ARROZ ahead of BANDEJA despite its higher code. Amounts arrive
    // already as text with a decimal comma: 25000 reads "25.000,00" and 1200.5 reads "1.200,50".
    // Supplies without a product row are still listed, with blank category and business and prices
    // of "0,00".
    EXPECT_THAT(
        filas,
        ElementsAre("10010002|ARROZ||(v)|||0,00|||0,00|0,00|0,00",
                    "10010001|BANDEJA|(v)||(v)|(v)|25.000,00|PLATOS|COCINA|1.200,50|0,00|0,00",
                    "10010003|SALSA||||(v)|0,00|||0,00|0,00|0,00"));
}

} // namespace
