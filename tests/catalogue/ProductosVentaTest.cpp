// The list of products on sale and the price lists in use.
#include "PruebaCatalogo.h"

#include "catalogue/DAO_Productos.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Tests fill the tables, call CargarListaProductosVenta and then read the loaded list through free
// functions. A change to the tables or to cfgRegimen has to come before the load that should
// reflect it.
class ProductosVentaTest : public PruebaCatalogo {
protected:
    // Codes keep the order of the list, so a test can check the sorting as well as the contents.
    static QStringList codigos()
    {
        QStringList r;
        for (const FichaProducto &f : ProductosVenta()) {
            r << f.CodigoAB;
        }
        return r;
    }
    static const FichaProducto &enLista(const QString &codigo)
    {
        for (const FichaProducto &f : ProductosVenta()) {
            if (f.CodigoAB == codigo) {
                return f;
            }
        }
        // The function returns a reference, so the fallback is static and outlives the call. The
        // failure is recorded and the test goes on with an empty entry.
        static const FichaProducto ninguna;
        ADD_FAILURE() << "not on sale: " << codigo.toStdString();
        return ninguna;
    }

    DAO_Productos dao;
};

TEST_F(ProductosVentaTest, AntesDeLaPrimeraCargaLaListaEstaVaciaYUnCatalogoVacioDaUnaFichaVacia)
{
    EXPECT_TRUE(ProductosVenta().isEmpty());
    EXPECT_EQ(ListasPrecioEnUso(), 0);

    dao.CargarListaProductosVenta();

    // With nothing to sell, the loaded list holds one blank entry, whereas before the first load
    // it is empty.
    EXPECT_THAT(codigos(), ElementsAre(QString())) << "the placeholder is not on sale";
    EXPECT_EQ(ListasPrecioEnUso(), 0);
}

TEST_F(ProductosVentaTest, EnRegimenComunCadaPrecioLlevaElImpuestoQueContiene)
{
    cfg().cfgRegimen = "Comun";
    impuesto(1, "IVA", "19");
    impuesto(3, "EXENTO", "0");
    Producto gravado{"10010001", "BANDEJA", "PLATOS", 11900};
    // Position 0 holds Precio1 and position 8 the ninth price; the ones between them stay at 0 and
    // must give a tax of 0.
    gravado.precios = {5950, 0, 0, 0, 0, 0, 0, 0, 2380};
    producto(gravado);
    Producto exento{"10010002", "AGUA", "BEBIDAS", 2000};
    exento.precios = {1500};
    exento.impx = 3;
    producto(exento);

    dao.CargarListaProductosVenta();

    const FichaProducto &b = enLista("10010001");
    // The tax is taken out of the price, not added to it: 11900 / 1.19 = 10000, which leaves 1900.
    // In the same way 5950 contains 950 and 2380 contains 380.
    EXPECT_DOUBLE_EQ(b.ImpVr, 1900);
    EXPECT_DOUBLE_EQ(b.ImpVrVenta, 1900);
    EXPECT_DOUBLE_EQ(b.ImpuestosBase[0], 950);
    EXPECT_DOUBLE_EQ(b.ImpuestosBase[8], 380);
    EXPECT_DOUBLE_EQ(b.ImpuestosBase[1], 0);
    EXPECT_DOUBLE_EQ(b.PrecioVenta, 11900);
    EXPECT_EQ(b.NombreImpuesto, QStringLiteral("IVA"));
    EXPECT_EQ(b.ImpXVenta, 1);
    EXPECT_EQ(b.ImpX, 0) << "the sale list leaves ImpX at 0";
    const FichaProducto &a = enLista("10010002");
    EXPECT_EQ(a.ImpVr, 0);
    EXPECT_EQ(a.ImpuestosBase[0], 0);
    EXPECT_EQ(a.NombreImpuesto, QStringLiteral("EXENTO"));
}

TEST_F(ProductosVentaTest, FueraDelRegimenComunNoHayImpuestosNiSeExigeSuFila)
{
    Producto p{"10010001", "BANDEJA", "PLATOS", 11900};
    p.precios[0] = 5950;
    // No tax row 9 is set up. Outside the "Comun" regime the product is still on sale, with tax 0
    // and no tax name, and it keeps the 9 in ImpXVenta.
    p.impx = 9;
    producto(p);

    dao.CargarListaProductosVenta();

    const FichaProducto &b = enLista("10010001");
    EXPECT_EQ(b.ImpVr, 0);
    EXPECT_EQ(b.ImpuestosBase[0], 0);
    EXPECT_EQ(b.NombreImpuesto, QString());
    EXPECT_EQ(b.ImpXVenta, 9);
}

TEST_F(ProductosVentaTest, SoloEstanALaVentaLosProductosConCategoriaDeVentaPrecioYFilaDeImpuesto)
{
    cfg().cfgRegimen = "Comun";
    producto({"10010001", "EMPAQUE", "NN", 500});
    Producto soloLista{"10010002", "SOLO LISTA", "PLATOS", 0};
    // List prices do not make up for a main price of 0, so this product stays off the list.
    soloLista.precios = {5000, 6000};
    producto(soloLista);
    Producto sinImpuesto{"10010003", "SIN IMPUESTO", "PLATOS", 800};
    // Under "Comun" a product whose tax row does not exist is left out.
    sinImpuesto.impx = 9;
    producto(sinImpuesto);
    producto({"10010004", "ZANAHORIA", "PLATOS", 700});
    producto({"10010005", "arroz", "PLATOS", 900});

    dao.CargarListaProductosVenta();

    // A plain character order would put "ZANAHORIA" before "arroz", because capitals come before
    // small letters.
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("10010005"), QStringLiteral("10010004")))
        << "by name, without regard to case";
}

TEST_F(ProductosVentaTest, LosGruposDeAcompanamientoSeUnenPorCodigo)
{
    producto({"10010001", "HAMBURGUESA"});
    producto({"10010002", "SOPA"});
    // The groups go in out of order and "VARIABLE 1" goes in twice; the load must sort them and
    // give each name once. A FIJO line is not a group, so the soup ends up with a single empty
    // name.
    recetaVariable("10010001", "20010001", "VARIABLE 2");
    recetaVariable("10010001", "20010002", "VARIABLE 1");
    recetaVariable("10010001", "20010003", "VARIABLE 1");
    recetaVariable("10010002", "20010004", "FIJO");

    dao.CargarListaProductosVenta();

    EXPECT_THAT(enLista("10010001").GruposAcompanamiento,
                ElementsAre(QStringLiteral("VARIABLE 1"), QStringLiteral("VARIABLE 2")));
    EXPECT_THAT(enLista("10010002").GruposAcompanamiento, ElementsAre(QString()));
}

TEST_F(ProductosVentaTest, LasListasDePrecioEnUsoSonLasDeTotalPositivo)
{
    struct Caso {
        const char *nombre;
        std::array<double, 9> precios;
        QList<qint16> usadas;
    };
    // The numbers in usadas start at 1 while the array starts at 0: {0, 0, 700} uses list 3. Each
    // case has one product, so its own price decides the total, and a total of -10 does not count
    // as use.
    const Caso casos[] = {
        {"only Precio3 used", {0, 0, 700}, {3}},
        {"negative total left out", {-10, 5, 3}, {2, 3}},
        {"Precio4 never counted", {0, 0, 0, 800}, {}},
        {"all three", {1, 1, 1}, {1, 2, 3}},
    };
    for (const Caso &c : casos) {
        // The product of the previous case has to go before the same code is inserted again; the
        // placeholder "0" stays.
        ConexionBD().comando("DELETE FROM PRODUCTOS WHERE CodigoAB <> '0'");
        // Category NN and a price of 0 keep this product off the sale list, yet its list prices
        // still count.
        Producto p{"10010001", "A", "NN", 0};
        p.precios = c.precios;
        producto(p);

        dao.CargarListaProductosVenta();

        EXPECT_EQ(ListasPrecioUsadas(), c.usadas) << c.nombre;
        EXPECT_EQ(ListasPrecioEnUso(), c.usadas.size()) << c.nombre;
        EXPECT_EQ(dao.getCuantasListasPrecio(), c.usadas.size()) << c.nombre;
    }
}

TEST_F(ProductosVentaTest, UnaRecargaReflejaElBloqueo)
{
    producto({"10010001", "PICADA"});
    dao.CargarListaProductosVenta();
    ASSERT_FALSE(enLista("10010001").Bloquear);

    ConexionBD().comando("UPDATE PRODUCTOS SET Bloquear = TRUE WHERE CodigoAB = '10010001'");
    dao.CargarListaProductosVenta();

    // A blocked product stays in the list and carries the mark; it is not removed.
    EXPECT_TRUE(enLista("10010001").Bloquear);
}

TEST_F(ProductosVentaTest, LaCargaNoDependeDelTamanoDelCatalogoEnSentencias)
{
    for (int i = 1; i <= 40; ++i) {
        const QString codigo = QString::number(10010000 + i);
        producto({codigo, "P" + codigo});
        recetaVariable(codigo, "20010001", "VARIABLE 1");
    }
    // Read after the inserts, so the difference covers the load alone. One query per product would
    // add at least 40 statements, against the 3 expected.
    const quint64 antes = ConexionBD().sentenciasEjecutadas();

    dao.CargarListaProductosVenta();

    EXPECT_EQ(ConexionBD().sentenciasEjecutadas() - antes, 3u);
    EXPECT_EQ(ProductosVenta().size(), 40);
    // The last entry also has its group, so the fixed number of statements still brings the groups
    // for the whole catalogue.
    EXPECT_THAT(ProductosVenta().last().GruposAcompanamiento,
                ElementsAre(QStringLiteral("VARIABLE 1")));
}

} // namespace
