// The catalogue queries of DAO_Productos: names, search statement, areas, groups and categories.
#include "PruebaCatalogo.h"

#include "catalogue/DAO_Productos.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Runs the queries over products that each test adds, beside the placeholder product that the
// queries leave out. Row-returning queries are reduced to lists of names, so that content and
// order are checked together.
class ConsultasCatalogoTest : public PruebaCatalogo {
protected:
    static QStringList nombres(Recordset rs)
    {
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("NombreProducto");
        }
        return r;
    }
    // The search box's run of the statement: the typed words with "%" around and between them.
    QStringList buscar(const QString &tecleado, QStringList *precios = nullptr)
    {
        // Blanks also become wildcards: "caja 7701" turns into "%caja%7701%", so the words must
        // appear in that order but may have anything between them.
        QString patron = "%" + tecleado + "%";
        patron.replace(' ', '%');
        Recordset rs = ConexionBD().Query(dao.getProductosFiltroRs(), {Nombrado("Item", patron)});
        // The helper returns a value, so it cannot use ASSERT_TRUE; a failed statement is reported
        // here and the loop then works on whatever the recordset holds.
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList r;
        for (; !rs.eof(); rs.MoveNext()) {
            // Columns are read by position, 1 for the name and 3 for the price, so a change in the
            // order of the statement's columns breaks this helper.
            r << rs.Fields(1).toString();
            if (precios) {
                *precios << QString::number(rs.Fields(3).toDouble());
            }
        }
        return r;
    }

    DAO_Productos dao;
};

// With nothing to list, the methods that return lists give one empty element, while the recordsets
// have no rows. Callers can therefore take first() of a list, but cannot use its size to tell
// whether there is data.
TEST_F(ConsultasCatalogoTest, UnCatalogoConSoloElMarcadorDaListasDeUnElementoVacio)
{
    EXPECT_THAT(dao.lista_negocio(), ElementsAre(QString()));
    EXPECT_THAT(dao.getGrupos(), ElementsAre(QString()));
    EXPECT_THAT(dao.getCategorias(""), ElementsAre(QString()));
    EXPECT_EQ(dao.getAllNombresRs().RecordCount(), 0);
    EXPECT_EQ(dao.getAllRs().RecordCount(), 0);
    EXPECT_EQ(dao.getListaProductosTop("", 0).size(), 1);
    EXPECT_EQ(dao.getListaProductosTop("", 0).first().CodigoAB, QString());
}

// The group is the text before " > ". Two products share CERVEZAS and it is listed once; FLAN has
// no group and is reached through OTROS, a name that no product stores.
TEST_F(ConsultasCatalogoTest, LasCategoriasConMayorQueFormanGruposYLasDemasElGrupoOtros)
{
    producto({"10010001", "AGUILA", "BEBIDAS > CERVEZAS"});
    producto({"10010002", "CLUB", "BEBIDAS > CERVEZAS"});
    producto({"10010003", "GATO NEGRO", "BEBIDAS > VINOS"});
    producto({"10010004", "FLAN", "POSTRES"});

    EXPECT_THAT(dao.getGrupos(), ElementsAre(QStringLiteral("OTROS"), QStringLiteral("BEBIDAS")));
    EXPECT_THAT(dao.getCategorias("BEBIDAS"), ElementsAre(QStringLiteral("BEBIDAS > CERVEZAS"),
                                                          QStringLiteral("BEBIDAS > VINOS")));
    EXPECT_THAT(dao.getCategorias("OTROS"), ElementsAre(QStringLiteral("POSTRES")));
    EXPECT_THAT(dao.getCategorias(""),
                ElementsAre(QStringLiteral("BEBIDAS > CERVEZAS"), QStringLiteral("BEBIDAS > VINOS"),
                            QStringLiteral("POSTRES")));
}

// The group ends two characters before the ">", to drop the blank expected there. In "BEBIDAS >
// CERVEZAS" the sign is the 9th character and 7 are kept; here it is the 8th and 6 are kept,
// "BEBIDA". Asking for "BEBIDAS" then finds no category, which gives the single empty element.
TEST_F(ConsultasCatalogoTest, SinBlancoAntesDelMayorQueElGrupoPierdeSuUltimaLetra)
{
    producto({"10010001", "AGUILA", "BEBIDAS>CERVEZAS"});

    EXPECT_THAT(dao.getGrupos(), ElementsAre(QStringLiteral("OTROS"), QStringLiteral("BEBIDA")));
    EXPECT_THAT(dao.getCategorias("BEBIDAS"), ElementsAre(QString()));
}

// If "%" acted as a wildcard, the group "50%" would also match "500 > OTRA". The text with quotes
// is compared as a name too, and matches no group.
TEST_F(ConsultasCatalogoTest, ElNombreDelGrupoEsUnValorLiteral)
{
    producto({"10010001", "A", "50% > DESCUENTO"});
    producto({"10010002", "B", "500 > OTRA"});

    EXPECT_THAT(dao.getCategorias("50%"), ElementsAre(QStringLiteral("50% > DESCUENTO")));
    EXPECT_THAT(dao.getCategorias("' OR '1'='1"), ElementsAre(QString()));
}

TEST_F(ConsultasCatalogoTest, LosProductosNNOSinCategoriaSoloFaltanEnLasListasDeCategorias)
{
    Producto bolsa{"10010001", "BOLSA", "NN", 0};
    bolsa.negocio = "CAJA";
    producto(bolsa);
    Producto suelto{"10010002", "SUELTO", "", 100};
    suelto.negocio = "BAR";
    producto(suelto);
    producto({"10010003", "SOPA", "ENTRADAS"});

    EXPECT_THAT(dao.getCategorias(""), ElementsAre(QStringLiteral("ENTRADAS")));
    // ENTRADAS has no ">", and without at least one real group OTROS is not offered either.
    EXPECT_THAT(dao.getGrupos(), ElementsAre(QString()));
    EXPECT_THAT(
        nombres(dao.getAllNombresRs()),
        ElementsAre(QStringLiteral("BOLSA"), QStringLiteral("SOPA"), QStringLiteral("SUELTO")));
    EXPECT_EQ(dao.getAllRs().RecordCount(), 3);
    // SOPA sets no area of its own, so COCINA comes from the default of the product helper.
    EXPECT_THAT(dao.lista_negocio(), ElementsAre(QString(), QStringLiteral("BAR"),
                                                 QStringLiteral("CAJA"), QStringLiteral("COCINA")));
}

// Only products that also have an insumo are found, so the third one is missing although its name
// matches. The price is divided by the first of the extra prices: 12000 / 12 gives 1000, while the
// 1500 of the product that sets none stays as it is.
TEST_F(ConsultasCatalogoTest, LaBusquedaSoloVeProductosConInsumoYDivideElPrecioEntrePrecio1)
{
    Producto caja{"10010001", "CAJA GALLETAS", "", 12000};
    caja.precios[0] = 12;
    caja.barras = "7701";
    producto(caja);
    producto({"10010002", "GALLETA SUELTA", "", 1500});
    producto({"10010003", "SIN INSUMO GALLETA", "", 900});
    insumo("10010001", "CAJA GALLETAS");
    insumo("10010002", "GALLETA SUELTA");
    QStringList precios;

    EXPECT_THAT(buscar("galleta", &precios),
                ElementsAre(QStringLiteral("CAJA GALLETAS"), QStringLiteral("GALLETA SUELTA")));
    EXPECT_THAT(precios, ElementsAre(QStringLiteral("1000"), QStringLiteral("1500")));
    EXPECT_THAT(buscar("caja 7701"), ElementsAre(QStringLiteral("CAJA GALLETAS")))
        << "the name followed by the barcode is searched";
    // The product left out of the search does exist: the plain list of names shows it.
    EXPECT_THAT(nombres(dao.getAllNombresRs()),
                ::testing::Contains(QStringLiteral("SIN INSUMO GALLETA")));
}

// The products are added out of order, so the result proves the sorting by name: PAN A, then PAN
// C, with PAN_B cut off by the maximum of 2.
TEST_F(ConsultasCatalogoTest, LosPrimerosProductosPorNombreRespetanElMaximo)
{
    producto({"10010001", "PAN C", "", 300});
    producto({"10010002", "PAN A", "", 100});
    producto({"10010003", "PAN_B", "", 200});

    const QList<FichaProducto> dos = dao.getListaProductosTop("PAN", 2);
    // A maximum of 0 still returns the match, so it does not mean an empty list. As a wildcard,
    // "_" would have brought all three products.
    const QList<FichaProducto> guion = dao.getListaProductosTop("_", 0);

    ASSERT_EQ(dos.size(), 2);
    EXPECT_EQ(dos.at(0).NombreProducto, QStringLiteral("PAN A"));
    EXPECT_EQ(dos.at(0).PrecioUnidad, 100);
    EXPECT_EQ(dos.at(1).CodigoAB, QStringLiteral("10010001"));
    ASSERT_EQ(guion.size(), 1) << "\"_\" is a character, not a wildcard";
    EXPECT_EQ(guion.first().NombreProducto, QStringLiteral("PAN_B"));
}

// Prices leave the query already written with a point for thousands and a comma before two
// decimals: 1234.5 becomes "1.234,50" and 0 becomes "0,00". The element at index 0 of precios is
// the column "Precio 1".
TEST_F(ConsultasCatalogoTest, LaListaDePreciosParaExportarLlevaLosPreciosComoTexto)
{
    Producto p{"10010001", "BANDEJA", "PLATOS", 11900};
    p.precios = {5950, 1234.5, 0};
    producto(p);

    Recordset rs = dao.getDetalleProductosRs();

    ASSERT_EQ(rs.RecordCount(), 1) << "every product, the placeholder left out";
    EXPECT_EQ(rs.FieldName(1), QStringLiteral("Nombre Producto"));
    // Advances to the product by its code, so the checks below do not depend on its position.
    for (; !rs.eof() && rs.texto("CODIGOAB") != "10010001"; rs.MoveNext()) {
    }
    EXPECT_EQ(rs.texto("Precio"), QStringLiteral("11.900,00"));
    EXPECT_EQ(rs.texto("Precio 1"), QStringLiteral("5.950,00"));
    EXPECT_EQ(rs.texto("Precio 2"), QStringLiteral("1.234,50"));
    EXPECT_EQ(rs.texto("Precio 3"), QStringLiteral("0,00"));
}

TEST_F(ConsultasCatalogoTest, LaClasificacionVieneEnOrdenDeCodigo)
{
    const auto clases = dao.ListaClasificacionAB();

    // The size is asserted first because first() and last() need a list that is not empty.
    ASSERT_EQ(clases.size(), 4) << "the seeded chart";
    EXPECT_EQ(clases.first(),
              qMakePair(QStringLiteral("1"), QStringLiteral("ALIMENTOS Y BEBIDAS")));
    EXPECT_EQ(clases.last(), qMakePair(QStringLiteral("1001"), QStringLiteral("GENERAL")));
}

// A fixed catalogue: areas with and without a name, categories of groups whose names look alike.
class ConsultasCatalogoFijoTest : public PruebaConBase {
protected:
    // Takes the category as a QVariant and requires exactly one inserted row. A failed assertion
    // leaves only this helper, not the set-up that called it.
    static void producto(const QString &codigo, const QString &nombre, const QVariant &categoria,
                         const QString &negocio)
    {
        ASSERT_EQ(
            ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                                 "Negocio) VALUES (?, ?, ?, ?)",
                                 {codigo, nombre, categoria, negocio}),
            1);
    }
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // Empties the table so that the counts depend only on the rows below; the placeholder,
        // code 0 and name "*", is therefore put back by hand.
        ConexionBD().comando("DELETE FROM PRODUCTOS");
        producto("0", "*", "NN", "");
        producto("1001", "TINTO", "BEBIDAS > CALIENTES", "BAR");
        producto("1002", "JUGO", "BEBIDAS > FRIAS", "BAR");
        producto("1003", "ARROZ", "PLATOS", "COCINA");
        producto("1004", "PAN", "NN", "");
        producto("1005", "AGUA", "", "BAR");
        // Begins with the letters of BEBIDAS but is another group, so a search by prefix alone
        // would wrongly include it.
        producto("1006", "TORTA", "BEBIDAS_X > DULCES", "COCINA");
    }

    DAO_Productos dao;
};

TEST_F(ConsultasCatalogoFijoTest, TodosLosProductosMenosElDeRelleno)
{
    Recordset rs = dao.getAllRs();

    ASSERT_TRUE(rs.ok());
    EXPECT_EQ(rs.RecordCount(), 6);
    EXPECT_EQ(rs.FieldName(0).toUpper(), QStringLiteral("CODIGOAB"));
    // TINTO has the lowest code, while AGUA would come first by name, so the rows are not in name
    // order.
    EXPECT_EQ(rs.texto("NombreProducto"), QStringLiteral("TINTO"));
}

TEST_F(ConsultasCatalogoFijoTest, AreasConElPrimerElementoVacio)
{
    // The first empty element belongs to the list itself and the second is the empty area stored
    // in the rows. BAR, used by three products, appears once.
    EXPECT_THAT(dao.lista_negocio(), ElementsAre("", "", "BAR", "COCINA"));
}

// PAN, with "NN", and AGUA, with an empty category, appear in none of the lists, not even under
// OTROS.
TEST_F(ConsultasCatalogoFijoTest, CategoriasTodasSinGrupoOPorGrupo)
{
    EXPECT_THAT(dao.getCategorias(""), ElementsAre("BEBIDAS > CALIENTES", "BEBIDAS > FRIAS",
                                                   "BEBIDAS_X > DULCES", "PLATOS"));
    EXPECT_THAT(dao.getCategorias("OTROS"), ElementsAre("PLATOS"));
    EXPECT_THAT(dao.getCategorias("BEBIDAS"),
                ElementsAre("BEBIDAS > CALIENTES", "BEBIDAS > FRIAS"));
    // A group that no product uses gives the single empty element, not an empty list.
    EXPECT_THAT(dao.getCategorias("POSTRES"), ElementsAre(""));
}

} // namespace
