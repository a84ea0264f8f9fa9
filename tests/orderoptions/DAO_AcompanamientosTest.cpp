/*
 * Follows side dishes from the moment they are attached to an order line to the stock movements
 * they cause. registrar takes the amount from the recipe and stores a row in ACOMPANAMIENTOS; the
 * other methods read those rows for the area tickets, the units sold and the postings to movinvhoy
 * at the close or on a conversion. The last two tests cover blocking, which marks recipe lines.
 * The fixture writes products, stock items and recipes straight into the tables, and its helpers
 * create order lines, whose sold quantities are negative, and register side dishes on them.
 */
#include "orderoptions/DAO_Acompanamientos.h"

#include "data/Configuracion.h"
#include "domain/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

namespace {

// A hamburger (product 1002, area COCINA) whose options are French fries (20010001, 0.5 per
// unit) and a salad (20010002); the salad is also a product of the BAR, prepared from lettuce
// (20020001, 0.2) and tomato (20020002, 0.1) and not counted in stock.
class DAO_AcompanamientosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        // The close writes this text into the Fecha column of its movements, and the name of the
        // user set below into Usuario.
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        setUsuarioActual(cajero);
        producto("1002", "HAMBURGUESA", "COCINA");
        producto("1003", "ENSALADA", "BAR");
        producto("1004", "PAPA FRANCESA", "COCINA");
        insumo("1002", "HAMBURGUESA", 4000, 1);
        insumo("20010001", "PAPA FRANCESA", 800, 1);
        insumo("20010002", "ENSALADA", 600, 0);
        insumo("20020001", "LECHUGA", 100, 1);
        insumo("20020002", "TOMATE", 50, 1);
        // The VARIABLE lines are the choices a customer can make, and registrar and the grouped
        // list work on them. The FIJO lines under 20010002 are the ingredients used when the salad
        // is broken down.
        receta("1002", "20010001", 0.5, "VARIABLE 1");
        receta("1002", "20010002", 1, "VARIABLE 2");
        receta("20010002", "20020001", 0.2, "FIJO");
        receta("20010002", "20020002", 0.1, "FIJO");
    }

    static void producto(const QString &codigo, const QString &nombre, const QString &negocio)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, "
                                       "Categoria, PrecioUnidad) VALUES (?, ?, ?, 'PLATOS', 0)",
                                       {codigo, nombre, negocio}),
                  1);
    }
    static void insumo(const QString &codigo, const QString &nombre, double costo, int inventario)
    {
        // The estimated cost is twice the real one, so a test can tell which of the two was used.
        // Inventario 0 marks an item not counted in stock, as the salad here.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Costo, CostoEstimado, "
                                       "Inventario, Categoria, Cantidad, Padre, Medida) VALUES "
                                       "(?, ?, ?, ?, ?, 'Materia Prima', 1, ?, 'Unidad')",
                                       {codigo, nombre, costo, costo * 2, inventario, codigo}),
                  1);
    }
    static void receta(const QString &producto, const QString &insumo, double cantidad,
                       const QString &tipo)
    {
        // The item name is looked up in INSUMOS, so insumo must run for a code before receta
        // refers to it.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Insumo, Cantidad, "
                                       "Tipo) VALUES (?, ?, (SELECT Nombre FROM INSUMOS WHERE "
                                       "Codigo = ?), ?, ?)",
                                       {producto, insumo, insumo, cantidad, tipo}),
                  1);
    }
    // A hamburger line of the account; its IdComanda.
    static int linea(const QString &mesa, double cantidad, const QString &imprm = "X",
                     const QString &concepto = "Ventas", const QString &especie = "")
    {
        // Every line is written as product 1002 HAMBURGUESA in area COCINA; only quantity, table,
        // concept, kind and print mark vary. Insert returns the new row's id, which the tests use
        // as IdComanda.
        return ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, idmesa, Estado, "
            "Concepto, Especie, negocio, ImprM) VALUES ('1002', 'HAMBURGUESA', ?, 18000, ?, "
            "'Pendiente', ?, ?, 'COCINA', ?)",
            {cantidad, mesa, concepto, especie, imprm});
    }
    static void lado(int idcomanda, qint32 codigo, double cantidadLinea)
    {
        // registrar changes the quantity it is given, so it gets a local variable and the caller's
        // value stays the line quantity.
        double cantidad = cantidadLinea;
        ASSERT_TRUE(DAO_Acompanamientos().registrar(idcomanda, 1002, codigo, cantidad));
    }
};

TEST_F(DAO_AcompanamientosTest, UnAcompanamientoSeRegistraConLaCantidadDeLaRecetaYSuCosto)
{
    const int id = linea("5", -2);
    // Goes in as the line quantity and comes back as the side dish quantity: 2 x 0.5 = 1.
    double cantidad = 2; // the absolute line quantity

    ASSERT_TRUE(DAO_Acompanamientos().registrar(id, 1002, 20010001, cantidad));

    EXPECT_EQ(cantidad, 1) << "-2 x 0.5";
    Recordset rs = ConexionBD().Query("SELECT * FROM ACOMPANAMIENTOS");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.entero("IDCOMANDA"), id);
    EXPECT_EQ(rs.texto("NOMBREPRODUCTO"), QStringLiteral("HAMBURGUESA"));
    EXPECT_EQ(rs.entero("CODPRODUCTO"), 1002);
    EXPECT_EQ(rs.texto("ACOMPANAMIENTO"), QStringLiteral("PAPA FRANCESA"));
    EXPECT_EQ(rs.entero("CODINSUMO"), 20010001);
    EXPECT_EQ(rs.numero("CANTIDAD"), 1);
    EXPECT_EQ(rs.numero("COSTO"), 800);
    // Registering also queues one outgoing row, which carries the id of the new side dish row and
    // that of its order line.
    Recordset salida = ConexionBD().Query("SELECT * FROM COMUNICACIONES");
    ASSERT_EQ(salida.RecordCount(), 1);
    EXPECT_EQ(salida.entero("Tabla"), 10);
    EXPECT_EQ(salida.texto("Funcion"), QStringLiteral("A"));
    EXPECT_EQ(salida.texto("Destino"), QStringLiteral("000000000000000"));
    EXPECT_EQ(salida.texto("Campo1"), rs.texto("ID"));
    EXPECT_EQ(salida.texto("Campo2"), QString::number(id));

    cfg().cfgModoFuncionamiento = 3;
    // Set again because the first call left 1 in it; without this the second row would be
    // registered for half the quantity.
    cantidad = 2;
    ASSERT_TRUE(DAO_Acompanamientos().registrar(id, 1002, 20010001, cantidad));
    // The second row takes CostoEstimado, 800 x 2 = 1600, and the sum adds the 800 of the first.
    EXPECT_EQ(contar("SELECT SUM(COSTO) FROM ACOMPANAMIENTOS"), 800 + 1600)
        << "salon mode: the estimated cost";
}

TEST_F(DAO_AcompanamientosTest, UnAcompanamientoQueLaRecetaNoOfreceNoSeRegistra)
{
    double cantidad = 1;

    // Lettuce belongs to the salad's recipe, not to the hamburger's. The call still returns true,
    // so success alone does not tell that a row was written; the quantity is left as it was.
    EXPECT_TRUE(DAO_Acompanamientos().registrar(linea("5", -1), 1002, 20020001, cantidad));

    EXPECT_EQ(cantidad, 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_AcompanamientosTest, SoloLosAcompanamientosDeEsaLineaConTodasSusColumnas)
{
    const int siete = linea("5", -1);
    const int ocho = linea("5", -1);
    // The side dishes of the two lines are registered in turns, so a query that ignored the line
    // would return three rows.
    lado(siete, 20010001, 1);
    lado(ocho, 20010002, 1);
    lado(siete, 20010002, 1);

    Recordset rs = DAO_Acompanamientos().getAcompanamientosRs(siete);

    ASSERT_EQ(rs.RecordCount(), 2);
    ASSERT_EQ(rs.FieldCount(), 8);
    EXPECT_EQ(rs.FieldName(0).toUpper(), QStringLiteral("ID"));
    EXPECT_EQ(rs.FieldName(7).toUpper(), QStringLiteral("COSTO"));
    EXPECT_EQ(rs.texto("ACOMPANAMIENTO"), QStringLiteral("PAPA FRANCESA"));
    const QList<LineaAcompanamiento> lista =
        DAO_Acompanamientos().getListaAcompanamientosComanda(siete);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[1].Acompanamiento, QStringLiteral("ENSALADA"));
    EXPECT_EQ(lista[1].CodInsumo, 20010002);
    EXPECT_EQ(lista[1].Costo, 600);
    // For a line without side dishes the list holds one blank element instead of being empty, so
    // callers must look at the name, not at the size.
    EXPECT_EQ(DAO_Acompanamientos().getListaAcompanamientosComanda(99).size(), 1);
    EXPECT_TRUE(
        DAO_Acompanamientos().getListaAcompanamientosComanda(99)[0].Acompanamiento.isEmpty());
}

TEST_F(DAO_AcompanamientosTest, LaComandaDeUnAreaLlevaLosAcompanamientosQueElLaPrepara)
{
    const int linea5 = linea("5", -1);
    lado(linea5, 20010001, 1); // fries: a product of the kitchen, as the hamburger
    lado(linea5, 20010002, 1); // salad: a product of the bar
    // Same salad, but on a line whose ImprM is "C"; it is listed only when the last argument is
    // true.
    const int reimpresion = linea("6", -1, "C");
    lado(reimpresion, 20010002, 1);
    DAO_Acompanamientos dao;

    // Only the salad is listed: it belongs to the BAR while its hamburger goes to COCINA, so the
    // bar would otherwise not learn of it. The detail names the dish it goes with.
    const QList<LineaComanda> bar = dao.getAcompanamientosMesa("5", 0, "BAR", false, false);

    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0].id, linea5);
    EXPECT_EQ(bar[0].NombreProducto, QStringLiteral("ENSALADA"));
    EXPECT_EQ(bar[0].cantidad, 1);
    EXPECT_EQ(bar[0].detalle, QStringLiteral("Acompañante de \r\nHAMBURGUESA"));
    const QList<LineaComanda> cocina = dao.getAcompanamientosMesa("5", 0, "COCINA", false, false);
    ASSERT_EQ(cocina.size(), 1) << "the kitchen prepares the fries with the hamburger";
    // That single element is the blank one that stands for no result.
    EXPECT_TRUE(cocina[0].NombreProducto.isEmpty());
    EXPECT_EQ(dao.getAcompanamientosMesa("6", 0, "BAR", false, false)[0].NombreProducto, QString());
    EXPECT_EQ(dao.getAcompanamientosMesa("6", 0, "BAR", false, true)[0].NombreProducto,
              QStringLiteral("ENSALADA"));
    // With an empty area and the fourth argument true, the area no longer filters and both side
    // dishes of the table are returned.
    EXPECT_EQ(dao.getAcompanamientosMesa("5", 0, "", true, false).size(), 2);
}

TEST_F(DAO_AcompanamientosTest, ElCierreDescargaSoloLosAcompanamientosDeLasVentasQueCierra)
{
    lado(linea("5", -2), 20010001, 2);                              // 1 fries
    lado(linea("5", -1), 20010001, 1);                              // 0.5 fries
    lado(linea("6", -3), 20010002, 3);                              // 3 salads, exploded
    lado(linea("7", -1, " ", "Cortesia", "Cortesia"), 20010001, 1); // posted as a courtesy
    lado(987654, 20010001, 4);                                      // a deleted line

    // Fries from two tickets are added into one movement, 2 x 0.5 + 1 x 0.5 = 1.5. The courtesy
    // line and the id with no order line add nothing, or the total would be higher.
    ASSERT_TRUE(DAO_Acompanamientos().ConsolidarCierre());

    Recordset rs = ConexionBD().Query(
        "SELECT Codigo, Nombre, Concepto, Item, Cantidad, Detalle, Usuario, Fecha, Costo "
        "FROM movinvhoy ORDER BY ID");
    ASSERT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.texto("Codigo"), QStringLiteral("20010001"));
    EXPECT_EQ(rs.texto("Concepto"), QStringLiteral("Consumo Acompañamiento"));
    EXPECT_EQ(rs.entero("Item"), 0);
    EXPECT_EQ(rs.numero("Cantidad"), -1.5);
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Acompañamiento de HAMBURGUESA"));
    EXPECT_EQ(rs.texto("Usuario"), QStringLiteral("CAJERO UNO"));
    EXPECT_EQ(rs.texto("Fecha"), QStringLiteral("2024-03-05"));
    rs.MoveNext();
    EXPECT_EQ(rs.texto("Codigo"), QStringLiteral("20010002"));
    EXPECT_EQ(rs.numero("Cantidad"), -3);
    rs.MoveNext();
    // The salad is not counted in stock, so its 3 units are also taken from its ingredients: 3 x
    // 0.2 = 0.6 lettuce and 3 x 0.1 = 0.3 tomato. Item 4 and another concept tell these rows from
    // the direct ones.
    EXPECT_EQ(rs.texto("Codigo"), QStringLiteral("20020001"));
    EXPECT_EQ(rs.texto("Concepto"), QStringLiteral("Producto Preparado para la Venta"));
    EXPECT_EQ(rs.entero("Item"), 4);
    // Compared with a tolerance, since 3 x 0.2 is not exactly 0.6 in binary floating point.
    EXPECT_DOUBLE_EQ(rs.numero("Cantidad"), -0.6);
    EXPECT_TRUE(rs.texto("Detalle").startsWith("Insumo de ENSALADA "))
        << rs.texto("Detalle").toStdString();
    rs.MoveNext();
    EXPECT_EQ(rs.texto("Codigo"), QStringLiteral("20020002"));
    EXPECT_DOUBLE_EQ(rs.numero("Cantidad"), -0.3);
    // Each of the four movements is also queued for sending, under table number 8.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8"), 4);
}

TEST_F(DAO_AcompanamientosTest, UnaLineaConvertidaDescargaSusAcompanamientosConSuConcepto)
{
    const int id = linea("5", -2);
    lado(id, 20010001, 2);
    lado(id, 20010002, 2);

    // Posts the side dishes of this one line, with the given concept added after the usual one.
    ASSERT_TRUE(DAO_Acompanamientos().ConsolidaComanda(id, "Gasto Personal"));

    Recordset rs =
        ConexionBD().Query("SELECT Codigo, Concepto, Cantidad FROM movinvhoy ORDER BY ID");
    // One movement per side dish, fries 2 x 0.5 = 1 and salad 2 x 1 = 2. Unlike at the close, the
    // salad's ingredients get no rows here.
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("Concepto"), QStringLiteral("Consumo Acompañamiento Gasto Personal"));
    EXPECT_EQ(rs.numero("Cantidad"), -1);
    rs.MoveNext();
    EXPECT_EQ(rs.numero("Cantidad"), -2);
}

// A sandwich of the catalogue is no stock item: its side dishes still say whose they are, in the
// stock movements of a conversion and of the close alike.
TEST_F(DAO_AcompanamientosTest, UnProductoQueNoEsInsumoNombraSusAcompanamientos)
{
    // Goes into PRODUCTOS only, with no matching INSUMOS row, so its name cannot come from the
    // stock items.
    producto("1005", "SANDWICH", "COCINA");
    receta("1005", "20010001", 1, "VARIABLE 1");
    const int convertida = linea("5", -1);
    const int vendida = linea("6", -1);
    for (const int id : {convertida, vendida}) {
        double cantidad = 1;
        // The order lines themselves say HAMBURGUESA, because linea writes that for each one. The
        // name SANDWICH in the results therefore follows the product code 1005 passed here.
        ASSERT_TRUE(DAO_Acompanamientos().registrar(id, 1005, 20010001, cantidad));
    }

    ASSERT_TRUE(DAO_Acompanamientos().ConsolidaComanda(convertida, "Gasto Personal"));
    // Clears the converted line's side dish, which leaves only the sold one for the close to post.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM ACOMPANAMIENTOS WHERE IDCOMANDA = ?", {convertida}),
              1);
    ASSERT_TRUE(DAO_Acompanamientos().ConsolidarCierre());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS WHERE NOMBREPRODUCTO = 'SANDWICH'"), 1);
    Recordset rs = ConexionBD().Query("SELECT Concepto, Detalle FROM movinvhoy ORDER BY ID");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("Concepto"), QStringLiteral("Consumo Acompañamiento Gasto Personal"));
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Acompañamiento de SANDWICH"));
    rs.MoveNext();
    EXPECT_EQ(rs.texto("Concepto"), QStringLiteral("Consumo Acompañamiento"));
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Acompañamiento de SANDWICH"));
}

TEST_F(DAO_AcompanamientosTest, LasUnidadesVendidasDelDiaSumanProductosYAcompanamientos)
{
    // Fries sold as a product in their own right, under the same code as the side dish, so the two
    // must be merged into one entry.
    ConexionBD().comando("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Concepto) "
                         "VALUES ('20010001', 'PAPA FRANCESA', -1, 'Ventas')");
    lado(linea("5", -2), 20010001, 2); // a side dish of the same code, name and units
    lado(987654, 20010002, 5);         // a line of another day

    const QList<LineaComanda> unidades = DAO_Acompanamientos().getUnidadesVendidas();

    // Sold quantities come back positive. The fries add 1 from the product line and 2 x 0.5 = 1
    // from the side dish; the salad is absent because its order line does not exist.
    ASSERT_EQ(unidades.size(), 2);
    EXPECT_EQ(unidades[0].NombreProducto, QStringLiteral("HAMBURGUESA"));
    EXPECT_EQ(unidades[0].cantidad, 2);
    EXPECT_EQ(unidades[1].CodigoAB, 20010001);
    EXPECT_EQ(unidades[1].cantidad, 2) << "the product and the side dish, both";
}

TEST_F(DAO_AcompanamientosTest, ElConsumoDeUnPeriodoSumaVentasYAcompanamientosDelHistorial)
{
    // Two rows count, the sale and the side dish, 2 + 1.5 = 3.5. The purchase falls out by its
    // concept and the last row by a date before the period.
    for (const auto &[fecha, concepto, cantidad] :
         {std::tuple{"2024-03-01", "Producto Vendido", -2.0},
          std::tuple{"2024-03-03", "Consumo Acompañamiento", -1.5},
          std::tuple{"2024-03-04", "Compra", 10.0},
          std::tuple{"2024-02-28", "Producto Vendido", -7.0}}) {
        ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad) "
                             "VALUES ('20010001', 'PAPA FRANCESA', ?, ?, ?)",
                             {QString(concepto), QString(fecha), cantidad});
    }

    // The period is given with slashes while the rows hold dashes, so the method has to accept
    // both forms for the limits to work.
    const QList<LineaComanda> consumo =
        DAO_Acompanamientos().getConsumoPeriodo("2024/03/01", "2024/03/05");

    ASSERT_EQ(consumo.size(), 1);
    EXPECT_EQ(consumo[0].cantidad, 3.5);
    // A period without movements also gives one blank element, recognised by its code 0.
    EXPECT_EQ(DAO_Acompanamientos().getConsumoPeriodo("2024/04/01", "2024/04/30")[0].CodigoAB, 0);
}

TEST_F(DAO_AcompanamientosTest, UnAcompanamientoBloqueadoSeListaConSuMarca)
{
    receta("1004", "20010002", 1, "FIJO"); // the salad in another product's recipe
    DAO_Acompanamientos dao;
    ASSERT_TRUE(dao.setBloquearAcompanamiento("20010002"));

    QList<clsAcompanamientos> lista = dao.getListaAgrupada();
    // The salad now stands in two recipes but appears once, since the list is grouped by item. Its
    // ingredients, present only in FIJO lines, are not listed.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].CodigoAcompanamiento, 20010001);
    EXPECT_FALSE(lista[0].bloqueado);
    EXPECT_EQ(lista[1].insumo, QStringLiteral("ENSALADA"));
    EXPECT_TRUE(lista[1].bloqueado);
    // Blocking writes "B" on the item's recipe lines whatever their type, here one VARIABLE and
    // one FIJO.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RZS WHERE Actualiza = 'B'"), 2)
        << "every recipe line of the item";

    ASSERT_TRUE(dao.setHabilitarAcompanamiento("20010002"));
    EXPECT_FALSE(dao.getListaAgrupada()[1].bloqueado);
}

TEST_F(DAO_AcompanamientosTest, LosBloqueosSeGuardanTodosONinguno)
{
    receta("1004", "20010002", 1, "FIJO");
    DAO_Acompanamientos dao;
    // Reads the mark of every recipe line in a fixed order, so both checks compare the whole table
    // and would notice a change to a line that was not addressed.
    auto marcas = [] {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT IdProducto, IdInsumo, Actualiza FROM RZS ORDER BY IdProducto, IdInsumo");
        for (; !rs.eof(); rs.MoveNext()) {
            r << rs.texto("IdProducto") + "/" + rs.texto("IdInsumo") + ":" + rs.texto("Actualiza");
        }
        return r;
    };

    // True becomes "B" and false becomes "X". The ingredient lines, not in the list, keep their
    // empty mark.
    ASSERT_TRUE(dao.GuardarBloqueos({{"20010001", false}, {"20010002", true}}));

    EXPECT_THAT(marcas(),
                ::testing::ElementsAre("1002/20010001:X", "1002/20010002:B", "1004/20010002:B",
                                       "20010002/20020001:", "20010002/20020002:"));

    // Only updates of the salad's rows fail. The fries can be written first, which makes their
    // unchanged "X" proof that the whole save is undone.
    fallaLaTabla("RZS", "UPDATE", "NEW.IdInsumo = '20010002'");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(dao.GuardarBloqueos({{"20010001", true}, {"20010002", false}}));

    EXPECT_THAT(marcas(),
                ::testing::ElementsAre("1002/20010001:X", "1002/20010002:B", "1004/20010002:B",
                                       "20010002/20020001:", "20010002/20020002:"))
        << "the item written first keeps its mark too";
}

} // namespace
