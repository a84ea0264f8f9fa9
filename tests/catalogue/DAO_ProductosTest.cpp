/*
 * Runs DAO_Productos against a test database through loading, counting, registering, updating and
 * deleting products. The tests seed rows with the fixture's helpers, set the tax regime or mode in
 * cfg(), call the DAO, and read the tables back by SQL or through DAO_Inventar. A product and the
 * supply with the same code are expected to change together, with rows in the outbox
 * COMUNICACIONES to match, while a refused operation must leave no trace. Where a dialog is due,
 * it is announced before the call that raises it, and its text is checked afterwards.
 */
#include "PruebaCatalogo.h"

#include "catalogue/DAO_Productos.h"

#include "stock/DAO_Inventar.h"

#include <QFile>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class DAO_ProductosTest : public PruebaCatalogo {
protected:
    // Builds a card that registration has to tidy: the category has blanks around it, and the
    // tests pass names that are not in capitals. PreciosBase[i] holds 100 * (i + 1), so Precio4,
    // at index 3, is 400.
    static FichaProducto nueva(const QString &codigo, const QString &nombre)
    {
        FichaProducto f;
        f.CodigoAB = codigo;
        f.NombreProducto = nombre;
        f.Categoria = QStringLiteral(" BEBIDAS > CERVEZAS ");
        f.Negocio = QStringLiteral("BAR");
        f.PrecioUnidad = 6000;
        f.CodigoClase = 1001;
        for (int i = 0; i < 9; ++i) {
            f.PreciosBase[i] = 100 * (i + 1);
        }
        return f;
    }

    struct FilaProducto {
        QString nombre, categoria, negocio, impx, actualiza, barras;
        double precio = 0, precio4 = 0;
    };
    // Reads the stored row by SQL and not through dao, so that what was written is checked apart
    // from how the DAO loads it. The check is an EXPECT because a gtest ASSERT cannot be used in a
    // function that returns a value; a missing product is reported and the reads still run.
    static FilaProducto fila(const QString &codigo)
    {
        Recordset rs = ConexionBD().Query("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?", {codigo});
        EXPECT_FALSE(rs.eof()) << "no product " << codigo.toStdString();
        return {rs.texto("NombreProducto"), rs.texto("Categoria"), rs.texto("Negocio"),
                rs.texto("ImpX"),           rs.texto("Actualiza"), rs.texto("CodigoBarras"),
                rs.numero("PrecioUnidad"),  rs.numero("Precio4")};
    }
    // Gives the Funcion of the outbox rows of one table in the order they were written; the tests
    // expect "A" after an update and "E" after a deletion.
    static QStringList outbox(int tabla)
    {
        return columna("SELECT Funcion, Campo1 FROM COMUNICACIONES WHERE Tabla = ? ORDER BY Id",
                       "Funcion", {tabla});
    }
    // Campo1 carries the code of the changed row. Rows of table 2 stand for products and rows of
    // table 1 for supplies, so registering one product leaves its code in both.
    static QStringList outboxCodigos(int tabla)
    {
        return columna("SELECT Campo1 FROM COMUNICACIONES WHERE Tabla = ? ORDER BY Id", "Campo1",
                       {tabla});
    }

    // gtest builds a new fixture object for each test, so nothing this member holds passes from
    // one test to the next.
    DAO_Productos dao;
};

// ---- Loading one product ----

TEST_F(DAO_ProductosTest, UnCodigoSinProductoDaCodigoCeroYUnBarrasSinProductoUnaFichaVacia)
{
    // The two lookups report a miss differently: by code, CodigoAB and NombreImpuesto come back as
    // "0"; by barcode, both are empty. NombreProducto is empty either way, so it is the field to
    // test for a miss.
    const FichaProducto porCodigo = dao.getProducto("10019999");
    const FichaProducto porBarras = dao.getCodigoPorBarras("7701234");

    EXPECT_EQ(porCodigo.NombreProducto, QString());
    EXPECT_EQ(porCodigo.CodigoAB, QStringLiteral("0"));
    EXPECT_EQ(porCodigo.NombreImpuesto, QStringLiteral("0"));
    EXPECT_EQ(porBarras.NombreProducto, QString());
    EXPECT_EQ(porBarras.CodigoAB, QString());
    EXPECT_EQ(porBarras.NombreImpuesto, QString());
}

TEST_F(DAO_ProductosTest, ElProductoSeCargaConSuClaseSusPreciosYSuBarras)
{
    Producto p{"10010007", "CLUB COLOMBIA"};
    p.precios = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    p.barras = "7702004";
    p.impx = QVariant();
    producto(p);

    const FichaProducto f = dao.getCodigoPorBarras("7702004");

    EXPECT_EQ(f.NombreProducto, QStringLiteral("CLUB COLOMBIA"));
    EXPECT_EQ(f.CodigoAB, QStringLiteral("10010007"));
    EXPECT_EQ(f.ImpX, 1) << "a Null tax index loads as 1";
    EXPECT_EQ(f.CodigoClase, 1001);
    EXPECT_EQ(f.NombreClase, QStringLiteral("GENERAL"));
    EXPECT_EQ(f.CodigoBarras, QStringLiteral("7702004"));
    EXPECT_EQ(f.PreciosBase[0], 1);
    EXPECT_EQ(f.PreciosBase[8], 9);
    EXPECT_EQ(f.PrecioVenta, 10000) << "outside the Comun regime the base price is charged";
    // No side dish groups are set above, yet the list has one empty string and is not empty, so
    // its size does not tell whether there are groups.
    EXPECT_THAT(f.GruposAcompanamiento, ElementsAre(QString()));
}

TEST_F(DAO_ProductosTest, UnCodigoFueraDelPlanDeCodificacionLoAvisaYCargaSinClase)
{
    // The first four digits of a code are its class: 10010007 belongs to 1001, while 9999 is in no
    // class here. That only costs the product its class and raises a message; the rest of the card
    // still loads.
    producto({"99990001", "RARO"});
    dialogos->expectMessage(Kind::Plain);

    const FichaProducto f = dao.getProducto("99990001");

    EXPECT_EQ(dialogos->shown().first().text,
              QStringLiteral("Error en la codificacion del producto"));
    EXPECT_EQ(dialogos->shown().first().title, QStringLiteral("Zafiro POS"));
    EXPECT_EQ(f.NombreProducto, QStringLiteral("RARO"));
    EXPECT_EQ(f.CodigoClase, 0);
    EXPECT_EQ(f.NombreClase, QString());
}

TEST_F(DAO_ProductosTest,
       ElPrecioDelDiaValeElDomingoPrecio1YElSabadoPrecio7ConElImpuestoSobreLaBase)
{
    cfg().cfgRegimen = "Comun";
    impuesto(1, "IVA", "19");
    Producto p{"10010001", "ALMUERZO"};
    p.precio = 4000;
    p.precios = {5000, 0, 0, 0, 0, 0, 4760, 0, 0};
    producto(p);
    struct Caso {
        QDate dia;
        double precioVenta;
    };
    const Caso casos[] = {
        {QDate(2024, 3, 3), 5000}, // Sunday: Precio1
        {QDate(2024, 3, 4), 4000}, // Monday: Precio2 is 0, so the base price
        {QDate(2024, 3, 9), 4760}, // Saturday: Precio7
    };

    for (const Caso &c : casos) {
        // The working date picks the day price while the product loads, so it has to be set before
        // getProducto.
        ponerFechaTrabajo(c.dia);
        const FichaProducto f = dao.getProducto("10010001");

        EXPECT_DOUBLE_EQ(f.PrecioVenta, c.precioVenta) << c.dia.toString().toStdString();
        // Prices include their tax, so the tax is taken out as price * 19 / 119 and not as 19% of
        // the price: 4760 holds 760, and 4000 holds about 638.66.
        EXPECT_NEAR(f.ImpVr, 4000.0 * 19 / 119, 1e-9) << "tax of the base price, whatever the day";
        EXPECT_DOUBLE_EQ(f.ImpuestosBase[0], 5000.0 * 19 / 119);
        EXPECT_DOUBLE_EQ(f.ImpuestosBase[6], 760);
        EXPECT_EQ(f.NombreImpuesto, QStringLiteral("IVA"));
    }
}

TEST_F(DAO_ProductosTest, EnRegimenComunBase11900LlevaImpuesto1900)
{
    cfg().cfgRegimen = "Comun";
    impuesto(2, "IVA 19", "19");
    Producto p{"10010002", "BANDEJA"};
    p.precio = 11900;
    p.precios[1] = 5950;
    p.impx = 2;
    producto(p);

    const FichaProducto f = dao.getProducto("10010002");

    EXPECT_DOUBLE_EQ(f.ImpVr, 1900);
    // ImpuestosBase runs parallel to PreciosBase: index 1 is the tax inside Precio2, 5950 * 19 /
    // 119 = 950.
    EXPECT_DOUBLE_EQ(f.ImpuestosBase[1], 950);
    EXPECT_EQ(f.ImpX, 2);
}

TEST_F(DAO_ProductosTest, EnRegimenComunUnProductoSinFilaDeImpuestoSeRechazaEnVezDeVenderseEnCero)
{
    cfg().cfgRegimen = "Comun";
    Producto p{"10010003", "HUERFANO"};
    // No tax row 9 is seeded, so under the Comun regime there is no rate to work the price out
    // with.
    p.impx = 9;
    producto(p);
    dialogos->expectMessage(Kind::Error);

    const FichaProducto f = dao.getProducto("10010003");

    EXPECT_THAT(dialogos->texts().first().toStdString(), ::testing::HasSubstr("Impuesto9"));
    EXPECT_EQ(f.NombreProducto, QString()) << "callers take an empty name as no product";
    EXPECT_EQ(f.PrecioVenta, 0);
    // The recordset variant refuses the product as well, although its row is in PRODUCTOS.
    EXPECT_EQ(dao.getProductoRs("10010003").RecordCount(), 0);
}

TEST_F(DAO_ProductosTest, EnModoIndustrialElPrecioSeDivideEntreLaPresentacion)
{
    cfg().cfgModoFuncionamiento = 4;
    Producto p{"10010004", "CAJA"};
    p.precio = 1000;
    // In this mode Precio1 is the divisor and not a Sunday price. 1000 / 3 is rounded to four
    // decimals, which is why the exact comparison with 333.3333 holds.
    p.precios[0] = 3;
    producto(p);

    EXPECT_DOUBLE_EQ(dao.getProducto("10010004").PrecioVenta, 333.3333);
}

TEST_F(DAO_ProductosTest, LosTextosDelOperadorLleganComoValoresYNuncaComoSql)
{
    Producto p{"10010005", "D'ONOFRIO"};
    p.barras = "77'01";
    producto(p);
    producto({"10010006", "OTRO"});

    EXPECT_EQ(dao.getCodigoPorBarras("77'01").NombreProducto, QStringLiteral("D'ONOFRIO"));
    // Pasted into the statement, this text would close the literal and make the condition true for
    // every row; bound as a value it is just a barcode that no product has.
    EXPECT_EQ(dao.getCodigoPorBarras("' OR '1'='1").CodigoAB, QString());
    EXPECT_EQ(dao.getProducto("0' OR '1'='1").NombreProducto, QString());
    // The search by name ignores case as well as coping with the quote.
    EXPECT_EQ(dao.getProductoPorNombre("d'onofrio").CodigoAB, QStringLiteral("10010005"));
    EXPECT_EQ(dao.getCodigoPorBarras("").CodigoAB, QString()) << "an empty barcode finds nothing";
}

// ---- Counting ----

TEST_F(DAO_ProductosTest, ElMarcadorYLosProductosSinNombreNoSeCuentan)
{
    EXPECT_EQ(dao.cantidadProductosRegistrados(), 0) << "only the placeholder \"*\"";

    producto({"10010001", "UNO"});
    producto({"10010002", "DOS"});
    // This row has a code but no name, so the count must stay at 2.
    ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB) VALUES ('10010003')");

    EXPECT_EQ(dao.cantidadProductosRegistrados(), 2);
}

// ---- Registering ----

TEST_F(DAO_ProductosTest, RegistrarConElPrefijoDeClaseTomaElSiguienteCodigoYCreaSuInsumo)
{
    // A supply already holds 10010001 though no product does. The next code is therefore 10010002:
    // numbering has to look at the supplies too, or the new product would take over HARINA's code.
    insumo("10010001", "HARINA");
    FichaProducto f = nueva("1001", "Cerveza Aguila");
    // Registration turns a blank Negocio into COCINA, whereas an update stores an empty one as it
    // is.
    f.Negocio = "  ";

    const qint32 codigo = dao.registrarProducto(f);

    EXPECT_EQ(codigo, 10010002);
    // The assigned code is also written back into the card, replacing the "1001" prefix the caller
    // passed.
    EXPECT_EQ(f.CodigoAB, QStringLiteral("10010002"));
    const FilaProducto r = fila("10010002");
    EXPECT_EQ(r.nombre, QStringLiteral("CERVEZA AGUILA"));
    EXPECT_EQ(r.categoria, QStringLiteral("BEBIDAS > CERVEZAS"));
    EXPECT_EQ(r.negocio, QStringLiteral("COCINA"));
    EXPECT_EQ(r.actualiza, QStringLiteral("X"));
    EXPECT_EQ(r.precio4, 400);
    const FichaInsumo i = DAO_Inventar().cargarInsumo("10010002", false);
    EXPECT_EQ(i.Nombre, QStringLiteral("CERVEZA AGUILA"));
    EXPECT_TRUE(i.EsProducto);
    // This category is given to a supply created along with its product; one that already existed
    // keeps its own.
    EXPECT_EQ(i.Categoria, QStringLiteral("Producto Terminado"));
    EXPECT_EQ(i.Medida, QStringLiteral("Unidad"));
    EXPECT_THAT(columna("SELECT NombreProducto FROM CORRECCIONES WHERE Concepto = 'Nuevo Producto'",
                        "NombreProducto"),
                ElementsAre(QStringLiteral("10010002 - CERVEZA AGUILA")));
    EXPECT_THAT(outboxCodigos(2), ElementsAre(QStringLiteral("10010002")));
    EXPECT_THAT(outboxCodigos(1), ElementsAre(QStringLiteral("10010002")));
}

TEST_F(DAO_ProductosTest, RegistrarSinCodigoTomaElCodigoDelInsumoNuevoDeSuClase)
{
    // With no code at all the class comes from CodigoClase, which nueva() sets to 1001; nothing in
    // it is taken, so the number starts at 0001.
    FichaProducto f = nueva("", "Jugo");

    EXPECT_EQ(dao.registrarProducto(f), 10010001);
    EXPECT_EQ(f.CodigoAB, QStringLiteral("10010001"));
    EXPECT_EQ(fila("10010001").nombre, QStringLiteral("JUGO"));
}

TEST_F(DAO_ProductosTest, RegistrarAdoptaElInsumoQueYaTieneElCodigo)
{
    insumo("10010009", "limon");
    // A full eight-digit code is used as given, unlike the four-digit prefix, which asks for the
    // next free number.
    FichaProducto f = nueva("10010009", "Limonada");

    EXPECT_EQ(dao.registrarProducto(f), 10010009);

    const FichaInsumo i = DAO_Inventar().cargarInsumo("10010009", false);
    EXPECT_EQ(i.Nombre, QStringLiteral("LIMONADA"));
    EXPECT_TRUE(i.EsProducto);
    EXPECT_EQ(i.Categoria, QStringLiteral("Materia Prima")) << "an adopted item keeps its category";
    EXPECT_EQ(i.Standar, QStringLiteral("Standar de Calidad"));
    // A count of 1 shows that the existing supply was changed in place and no second one was
    // created beside it.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo LIKE '1001%'"), 1);
}

TEST_F(DAO_ProductosTest, RegistrarCortaElNombreA200YEnRegimenComunLlevaElIndice0AlImpuesto1)
{
    cfg().cfgRegimen = "Comun";
    // Index 0 is stored as 1, so the row of tax 1 has to exist; under this regime a product whose
    // tax has no row is refused.
    impuesto(1, "IVA", "19");
    FichaProducto f = nueva("", QString(250, QLatin1Char('a')));
    f.ImpX = 0;

    // This is an ASSERT because the checks below look the product up by f.CodigoAB, which is
    // filled in only when the registration succeeds.
    ASSERT_GT(dao.registrarProducto(f), 0);

    const FilaProducto r = fila(f.CodigoAB);
    EXPECT_EQ(r.nombre, QString(200, QLatin1Char('A')));
    EXPECT_EQ(r.impx, QStringLiteral("1"));
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 2 AND Campo1 = ?", {f.CodigoAB}),
        1)
        << "the outbox row carries the product even in the Comun regime";
}

TEST_F(DAO_ProductosTest, RegistrarEnRegimenComunSinFilaDeImpuestoSeRechazaSinEscribirNada)
{
    cfg().cfgRegimen = "Comun";
    FichaProducto f = nueva("", "Sin Impuesto");
    f.ImpX = 12;
    dialogos->expectMessage(Kind::Error);

    EXPECT_EQ(dao.registrarProducto(f), -1);

    EXPECT_EQ(f.CodigoAB, QString());
    // The one row left is the placeholder "*" that the database starts with.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRODUCTOS"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_ProductosTest, RegistrarGuardaLosBytesDeLaImagen)
{
    const QString ruta = base->carpeta() + "/foto.png";
    // Unequal sides, 4 by 3, make the size check below tell width from height.
    QImage imagen(4, 3, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(imagen.save(ruta));
    FichaProducto f = nueva("", "Con Foto");

    ASSERT_GT(dao.registrarProducto(f, ruta), 0);

    // Registration takes a file path and loading returns a decoded image, so the right size means
    // the bytes survived the trip through the database.
    const FichaProducto leido = dao.getProducto(f.CodigoAB);
    EXPECT_TRUE(leido.TieneImagen);
    EXPECT_EQ(leido.Imagen.size(), QSize(4, 3));
}

TEST_F(DAO_ProductosTest, UnRegistroQueFallaNoDejaNiInsumoCambiadoNiAuditoriaNiBuzon)
{
    insumo("10010001", "ORIGINAL", {}, true);
    // The product code is already taken, so the registration fails. The supply with the same code
    // is there to show whether its renaming was undone too, as it would otherwise read DUPLICADO.
    producto({"10010001", "ORIGINAL"});
    FichaProducto f = nueva("10010001", "Duplicado");
    dialogos->expectMessage(Kind::Plain);

    EXPECT_EQ(dao.registrarProducto(f), -1);

    EXPECT_EQ(f.CodigoAB, QStringLiteral("10010001"));
    EXPECT_EQ(DAO_Inventar().cargarInsumo("10010001", false).Nombre, QStringLiteral("ORIGINAL"));
    EXPECT_EQ(fila("10010001").nombre, QStringLiteral("ORIGINAL"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// ---- Updating ----

TEST_F(DAO_ProductosTest, ActualizarGuardaVaciosComoVaciosYDejaLosPreciosCuatroANueve)
{
    insumo("10010001", "PAPAS", {}, true);
    Producto p{"10010001", "PAPAS"};
    p.precios = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    producto(p);
    FichaProducto f = nueva("10010001", "Papas Grandes");
    f.Categoria = "";
    f.Negocio = "";
    f.CodigoBarras = "7709";
    // Each price is ten times the stored one, so a Precio4 written by mistake would read 40 and
    // not 4.
    f.PreciosBase = {10, 20, 30, 40, 50, 60, 70, 80, 90};

    ASSERT_TRUE(dao.actualizarProducto(f));

    const FilaProducto r = fila("10010001");
    EXPECT_EQ(r.categoria, QString());
    EXPECT_EQ(r.negocio, QString());
    // Looks for the word 'NULL' stored as text, which SQL treats as an ordinary value and not as a
    // Null.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRODUCTOS WHERE Categoria = 'NULL' OR Negocio = 'NULL'"),
              0);
    EXPECT_EQ(r.nombre, QStringLiteral("PAPAS GRANDES"));
    EXPECT_EQ(r.barras, QStringLiteral("7709"));
    EXPECT_EQ(r.precio4, 4) << "Precio4 to Precio9 are left as they are";
    EXPECT_EQ(r.actualiza, QString()) << "only a registration marks the row";
    const FichaInsumo i = DAO_Inventar().cargarInsumo("10010001", false);
    EXPECT_EQ(i.Nombre, QStringLiteral("PAPAS GRANDES"));
    EXPECT_EQ(i.Standar, QStringLiteral("Standar de Calidad"))
        << "a rename keeps the item's values";
    EXPECT_EQ(i.TipoCosto, QStringLiteral("Promedio"));
    EXPECT_EQ(i.Costo, 250);
    EXPECT_THAT(outbox(2), ElementsAre(QStringLiteral("A")));
}

TEST_F(DAO_ProductosTest, ActualizarUnProductoSinInsumoDevuelveFalsoYNoCambiaNada)
{
    // No supply is seeded for this code. An update has to rename both, so without the supply it is
    // refused as a whole and the product keeps its name.
    producto({"10010001", "SUELTO"});

    EXPECT_FALSE(dao.actualizarProducto(nueva("10010001", "Cambiado")));

    EXPECT_EQ(fila("10010001").nombre, QStringLiteral("SUELTO"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// ---- Deleting ----

TEST_F(DAO_ProductosTest, EliminarTotalBorraElInsumoConSusPresentacionesYSusPreferencias)
{
    insumo("10010001", "GASEOSA", {}, true);
    // The third argument is the parent's code: this supply is a presentation of 10010001 and goes
    // when its parent is deleted, though it has a code of its own.
    insumo("10010002", "GASEOSA X6", "10010001");
    producto({"10010001", "GASEOSA"});
    // Categoria holds the product's name here, so GASEOSA's preference goes with the product and
    // the one under PLATOS stays.
    ConexionBD().comando("INSERT INTO Preferenciasx (Categoria, Preferencia) VALUES "
                         "('GASEOSA', 'FRIA'), ('PLATOS', 'SIN SAL')");

    EXPECT_TRUE(dao.Eliminar("10010001", true));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '10010001'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS"), 0);
    EXPECT_THAT(columna("SELECT Preferencia FROM Preferenciasx", "Preferencia"),
                ElementsAre(QStringLiteral("SIN SAL")));
    EXPECT_THAT(outbox(2), ElementsAre(QStringLiteral("E")));
    // There is one "E" for each supply deleted, the item and its presentation.
    EXPECT_THAT(outbox(1), ElementsAre(QStringLiteral("E"), QStringLiteral("E")));
}

TEST_F(DAO_ProductosTest, EliminarSinTotalDevuelveElInsumoAInsumoComun)
{
    insumo("10010001", "GASEOSA", {}, true);
    producto({"10010001", "GASEOSA"});

    // The second argument decides what happens to the supply: true deletes it, false keeps it and
    // clears EsProducto.
    EXPECT_TRUE(dao.Eliminar("10010001", false));

    const FichaInsumo i = DAO_Inventar().cargarInsumo("10010001", false);
    EXPECT_EQ(i.Nombre, QStringLiteral("GASEOSA"));
    EXPECT_FALSE(i.EsProducto);
}

TEST_F(DAO_ProductosTest, EliminarUnCodigoInexistenteDevuelveFalso)
{
    EXPECT_FALSE(dao.Eliminar("10019999", true));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_ProductosTest, EnRegimenComunUnProductoSinFilaDeImpuestoTambienSeElimina)
{
    cfg().cfgRegimen = "Comun";
    insumo("10010001", "HUERFANO", {}, true);
    Producto p{"10010001", "HUERFANO"};
    // Tax 9 has no row, so getProducto would refuse this product under the Comun regime. Deleting
    // must not depend on that load, or the product could never be removed.
    p.impx = 9;
    producto(p);

    EXPECT_TRUE(dao.Eliminar("10010001", false));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '10010001'"), 0);
    EXPECT_THAT(outboxCodigos(2), ElementsAre(QStringLiteral("10010001")));
}

} // namespace
