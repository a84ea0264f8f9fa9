/*
 * Exercises DAO_Inventar against a test database: a test seeds tables through ConexionBD(), calls
 * the DAO, then checks the returned record or reads the stored row back with a query. The base
 * fixture fixes the working date, and its helpers insert items and flatten recordsets into lists.
 * The consumption tests add a recipe and its sales on top of that, and pass the item record read
 * at the end of their set-up to the DAO. Expected dialogs are announced before the call that
 * raises them.
 */
#include "stock/DAO_Inventar.h"
#include "stock/inventar.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// The older item table INVENTAR: the expense concepts with their accounts, and the items kept by
// name with their counts and consumption.
class ItemsInventarTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The working date is held both as a date and as text, and the two must name the same day.
        // It differs from the clock's day, 2024-03-05, so a test can tell which of them a method
        // used: a new concept takes the clock's, a count goes to the day before this one.
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
    }
    // The fixed count of 3 and the date 2024-01-10 are relied on by the modification test, which
    // checks that both survive. A failed ASSERT here leaves only this helper; the calling test
    // goes on.
    static void item(const QString &nombre, qint64 codigo, int control = 0)
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Codigo, Control, Fecha, "
                                       "Cantidad, Porcion, Medida, CantidadMedida, Filtro) VALUES "
                                       "(?, ?, ?, '2024-01-10', 3, 'UNIDAD', 'UNIDAD', 1, 0)",
                                       {nombre, codigo, control}),
                  1);
    }
    // Reads the first column only, so the query must select the name first. A failed recordset is
    // reported and gives an empty list; EXPECT is used because ASSERT cannot return from a
    // function that yields a value.
    static QStringList filas(Recordset rs)
    {
        QStringList r;
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << rs.Fields(0).toString();
        }
        return r;
    }

    DAO_Inventar dao;
};

// ---- The expense concepts ----------------------------------------------------------------------

TEST_F(ItemsInventarTest, LaDescripcionDeLaCuentaVaDeLoGeneralALaPropiaConSusSaltos)
{
    // Clears the accounts starting with 9 so that the five levels inserted next are the only ones
    // the description can pick up.
    ConexionBD().comando("DELETE FROM PUC WHERE Codigo LIKE '9%'");
    ConexionBD().comando("INSERT INTO PUC (Codigo, Nombre) VALUES ('9', 'CLASE'), ('91', "
                         "'GRUPO'), ('9105', 'CUENTA'), ('910505', 'SUBCUENTA'), ('910505001', "
                         "'AUXILIAR')");
    item("VIGILANCIA", 910505001);
    item("ASEO", 910505002); // not an account itself: its ancestors only
    item("SIN CUENTA", 0);

    // Asked in lower case while the row is stored in capitals: the lookup ignores case.
    const FichaItemInventar propia = dao.getItemInventar("vigilancia");
    const FichaItemInventar prefijos = dao.getItemInventar("ASEO");
    const FichaItemInventar cero = dao.getItemInventar("SIN CUENTA");
    const FichaItemInventar ninguno = dao.getItemInventar("NO EXISTE");

    EXPECT_GT(propia.idrg, 0);
    EXPECT_EQ(propia.Nombre, "VIGILANCIA");
    // Each ancestor found by a prefix of the code (9, 91, 9105, 910505) gives a line ending in a
    // break. The account's own name carries three spaces before its break, and four more breaks
    // close the text. Without an own account, as for ASEO, the same four follow SUBCUENTA
    // directly.
    EXPECT_EQ(propia.DescripcionCuenta,
              "CLASE\r\nGRUPO\r\nCUENTA\r\nSUBCUENTA\r\nAUXILIAR   \r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(prefijos.DescripcionCuenta,
              "CLASE\r\nGRUPO\r\nCUENTA\r\nSUBCUENTA\r\n\r\n\r\n\r\n\r\n");
    // Code 0 gives no text at all, not even the closing breaks.
    EXPECT_EQ(cero.DescripcionCuenta, "");
    // A name that is not found comes back as an empty record, so idrg 0 is how a caller tells it
    // from a stored item.
    EXPECT_EQ(ninguno.idrg, 0);
    EXPECT_EQ(ninguno.Codigo, 0);
    EXPECT_TRUE(ninguno.Nombre.isEmpty());
}

TEST_F(ItemsInventarTest, UnCampoVacioONoNumericoSeLeeCero)
{
    ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Codigo) VALUES ('VACIO', 5)");
    // The insert leaves the other columns at their table defaults; this one is set to NULL
    // outright, so a null is read whatever the default is.
    ConexionBD().comando("UPDATE INVENTAR SET StockMin = NULL WHERE Nombre = 'VACIO'");

    const FichaItemInventar f = dao.getItemInventar("VACIO");

    EXPECT_EQ(f.Costo, 0);
    EXPECT_EQ(f.Saldo, 0);
    EXPECT_EQ(f.Control, 0);
    EXPECT_EQ(f.Filtro, 0);
    EXPECT_EQ(f.StockMin, 0);
}

TEST_F(ItemsInventarTest, UnConceptoNuevoSeRegistraUnaVezConSusValoresFijos)
{
    FichaItemInventar nuevo;
    nuevo.Nombre = "PAPELERIA";
    nuevo.Codigo = 519530001;
    nuevo.Tipo = "GASTOS";
    // Porcion, Cantidad and Control get values that registration must ignore: the stored row below
    // has UNIDAD, 0 and 1 instead of CAJA, 9 and 7.
    nuevo.Porcion = "CAJA";
    nuevo.Cantidad = 9;
    nuevo.Control = 7;

    ASSERT_TRUE(dao.RegistrarEgreso(nuevo));
    // Announced before the second call, since that is the one that raises the error dialog.
    dialogos->expectMessage(Kind::Error);
    nuevo.Nombre = "Papeleria";
    EXPECT_FALSE(dao.RegistrarEgreso(nuevo)) << "a name already stored, in any case";

    EXPECT_THAT(dialogos->texts(), ElementsAre("El concepto Papeleria ya esta registrado"));
    Recordset rs = ConexionBD().Query("SELECT * FROM INVENTAR WHERE Nombre = 'PAPELERIA'");
    // One row only: the refused call must not have inserted a second one.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("Porcion"), "UNIDAD");
    EXPECT_EQ(rs.texto("Medida"), "UNIDAD");
    EXPECT_EQ(rs.texto("Fecha"), "2024-03-05") << "the clock's day, not the working date";
    EXPECT_EQ(rs.numero("Cantidad"), 0);
    EXPECT_EQ(rs.numero("CantidadMedida"), 1);
    EXPECT_EQ(rs.entero("Filtro"), 0);
    EXPECT_EQ(rs.entero("Control"), 1);
    EXPECT_EQ(rs.entero("Codigo"), 519530001);
    EXPECT_EQ(rs.texto("Tipo"), "GASTOS");
}

TEST_F(ItemsInventarTest, ModificarReescribeLaCuentaYMarcaSinTocarNombreNiConteo)
{
    item("ARRIENDO", 512010001, 4);
    // The change starts from the stored record, so the fields not set below keep the values that
    // were read.
    FichaItemInventar cambio = dao.getItemInventar("ARRIENDO");
    cambio.Codigo = 512010002;
    cambio.Tipo = "ACTIVOS";
    // The count and the date are altered only to show that they are not written: the row keeps 3
    // and 2024-01-10, while StockMax does change to 5.
    cambio.Cantidad = 99;
    cambio.Fecha = "2030-01-01";
    cambio.StockMax = 5;

    ASSERT_TRUE(dao.modificarItemInventar(cambio));
    // A name without a row makes the update return false, so a caller can tell that nothing was
    // modified.
    FichaItemInventar ausente;
    ausente.Nombre = "NO EXISTE";
    EXPECT_FALSE(dao.modificarItemInventar(ausente));

    Recordset rs = ConexionBD().Query("SELECT * FROM INVENTAR WHERE Nombre = 'ARRIENDO'");
    EXPECT_EQ(rs.entero("Codigo"), 512010002);
    EXPECT_EQ(rs.texto("Tipo"), "ACTIVOS");
    EXPECT_EQ(rs.texto("Actualiza"), "X");
    EXPECT_EQ(rs.numero("StockMax"), 5);
    EXPECT_EQ(rs.numero("Cantidad"), 3);
    EXPECT_EQ(rs.texto("Fecha"), "2024-01-10");
    EXPECT_EQ(rs.entero("Control"), 4);
}

TEST_F(ItemsInventarTest, LasListasDeNombresDejanFueraLoQueCadaUnaNoMuestra)
{
    item("ARRIENDO", 512010001, 2);
    // Its code starts with 62, which keeps it out of listaEgresos but not out of the other lists.
    item("COMPRA CARNE", 620501001);
    // A new database holds the two cash-transfer concepts and the placeholder "*".
    item("100% ALGODON", 519530001);

    // Here both the placeholder and the cash transfers are left out; the next list keeps the
    // transfers and drops only the placeholder.
    EXPECT_THAT(filas(dao.getNombresGastosRs()),
                ElementsAre("100% ALGODON", "ARRIENDO", "COMPRA CARNE"));
    EXPECT_THAT(dao.ListaNombresGastos(""), ElementsAre("100% ALGODON", "ARRIENDO", "COMPRA CARNE",
                                                        "ENTREGAR EFECTIVO", "RECIBIR EFECTIVO"));
    EXPECT_THAT(dao.ListaNombresGastos("0%"), ElementsAre("100% ALGODON"))
        << "a typed % is a letter";
    // No match gives a list with one empty entry, not an empty list, so a caller must not take its
    // size as the number of matches.
    EXPECT_THAT(dao.ListaNombresGastos("ZZZ"), ElementsAre(QString()));
    EXPECT_THAT(dao.listaEgresos(), ElementsAre("*", "100% ALGODON", "ARRIENDO"))
        << "the purchases group (62) and the cash transfers left out";
}

// ---- Items kept by name
// --------------------------------------------------------------------------

TEST_F(ItemsInventarTest, LosDatosDeUnItemPorNombreYSusListas)
{
    // Two items share filter 2 and the prefix QUES, and LECHE has filter 1, so the lists below can
    // be narrowed by either condition.
    ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Porcion, Medida, CantidadMedida, Filtro) "
                         "VALUES ('QUESO', 'TAJADA', 'GRAMOS', 25, 2), ('QUESILLO', 'BLOQUE', "
                         "'GRAMOS', 500, 2), ('LECHE', 'VASO', 'CC', 200, 1)");
    ConexionBD().comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, "
                         "Tipo) VALUES ('1', 'QUESO', '2', 'X', 1, 'FIJO'), ('3', 'LECHE', '2', "
                         "'X', 1, 'FIJO')");

    EXPECT_EQ(dao.porcion_insumo("queso"), "TAJADA");
    EXPECT_EQ(dao.MedidaInsumo("QUESO"), "GRAMOS");
    EXPECT_EQ(dao.CantidadMedidaInsumo("QUESO"), 25);
    EXPECT_EQ(dao.NumeroFiltro("QUESO"), 2);
    // An unknown name gives an empty text or 0, the same as a blank field would, and raises no
    // error.
    EXPECT_EQ(dao.porcion_insumo("NADA"), "");
    EXPECT_EQ(dao.CantidadMedidaInsumo("NADA"), 0);
    // The list opens with a blank entry, which stays even when the filter matches nothing, as the
    // next check shows.
    EXPECT_THAT(dao.ListaNombresInsumosFiltro(2, "QUES"), ElementsAre("", "QUESILLO", "QUESO"));
    EXPECT_THAT(dao.ListaNombresInsumosFiltro(3, "QUES"), ElementsAre(""));
    EXPECT_THAT(dao.ListaPorciones(), ElementsAre("", "BLOQUE", "TAJADA", "UNIDAD", "VASO"));
    // The text is matched anywhere in the name, as LECHE shows. QUESILLO also contains an E but is
    // absent: no RZS row has it as its product.
    EXPECT_THAT(filas(dao.SubProductosProduccion("E")), ElementsAre("LECHE", "QUESO"));
    ASSERT_TRUE(dao.ActualizarSaldos("QUESO", 12.5));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INVENTAR WHERE Nombre = 'QUESO' AND Saldo = 12.5"), 1);
    inventar sinEstado;
    // Setting the value keeps nothing: reading it back still gives an invalid variant.
    sinEstado.Idg(5);
    EXPECT_FALSE(sinEstado.Idg().isValid());
}

TEST_F(ItemsInventarTest, LaUnidadFundamentalSeRecuerdaHastaQueSePideOtra)
{
    // LIBRA has two conversions with different amounts; the one expected is 500, the first
    // inserted.
    ConexionBD().comando("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES "
                         "(0, 'LIBRA', 500, 'GRAMOS'), (0, 'LIBRA', 453.6, 'GRAMOS')");
    // Variables and not literals, because the method writes the unit back in capitals: "libra"
    // reads "LIBRA" at the end.
    QString unidad = "libra";
    QString otra = "ONZA";

    EXPECT_EQ(dao.unidad_fundamental(unidad), 500);
    // The counter of executed statements is taken after the first answer. If it has not moved
    // after the second, that answer came from memory and not from the database.
    const quint64 antes = ConexionBD().sentenciasEjecutadas();
    EXPECT_EQ(dao.unidad_fundamental(unidad), 500);
    EXPECT_EQ(ConexionBD().sentenciasEjecutadas(), antes) << "the unit asked last";
    // A unit without a conversion gives 1, which leaves a multiplied quantity unchanged.
    EXPECT_EQ(dao.unidad_fundamental(otra), 1) << "no conversion";

    EXPECT_EQ(unidad, "LIBRA");
}

TEST_F(ItemsInventarTest, LosCostosDeUnInsumoSalenDeLaConsultaDeCostos)
{
    // An establishment of the common regime: a purchase costs its value less its tax.
    ConexionBD().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Regimen', 'Comun')");
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, CostoEstimado) VALUES "
                         "('20010001', 'TOMATE', 500)");
    // The first purchase costs 2380 - 380 = 2000 for 2 units, 1000 each; the second costs 2000 for
    // its single unit.
    ConexionBD().comando("INSERT INTO CONGEN (NombreProducto, concepto, cantidad, Valor, ImpVr, "
                         "fecha, CodigoAB) VALUES ('TOMATE', 'Compras y Gastos', 2, 2380, 380, "
                         "'2024-03-01', '20010001'), ('TOMATE', 'Compras y Gastos', 1, 2000, 0, "
                         "'2024-03-02', '20010001')");

    const FichaInsumo f = dao.getCostosInsumo(20010001);
    const FichaInsumo ninguno = dao.getCostosInsumo(20019999);

    EXPECT_EQ(f.Codigo, "20010001");
    EXPECT_EQ(f.CostoEstimado, 500);
    // Weighted by quantity: (2000 + 2000) / 3 units = 1333.33. Costo is instead the unit cost of
    // the latest purchase, 2000.
    EXPECT_NEAR(f.CostoP, 4000.0 / 3, 1e-9);
    EXPECT_EQ(f.Costo, 2000);
    EXPECT_EQ(f.CostoPEPS, 0);
    EXPECT_TRUE(ninguno.Codigo.isEmpty());
    // This average does not weigh quantities: (1000 + 2000) / 2 = 1500, against the 1333.33 above.
    // Empty dates set no limit.
    EXPECT_EQ(dao.getCostoPromedioCompras("TOMATE", "", ""), 1500);
    // The purchase of the 1st falls on the lower limit and is left out, so only the 2000 of the
    // 2nd remains.
    EXPECT_EQ(dao.getCostoPromedioCompras("TOMATE", "2024-03-01", "2024-03-31"), 2000)
        << "strictly between the dates";
    EXPECT_EQ(dao.getCostoPromedioCompras("", "", ""), 0);
}

// A recipe of PIZZA takes 100 grams of QUESO; the summary holds 3 sold on the 2nd and 2 on the
// 4th.
class ConsumoItemTest : public ItemsInventarTest {
protected:
    void SetUp() override
    {
        // The parent set-up goes first; the rows below are added to the database it leaves ready.
        ItemsInventarTest::SetUp();
        // One portion is 25 grams and costs 10. The count test uses both figures: 6 portions are
        // stored as 150 grams and cost 60.
        ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Porcion, Medida, CantidadMedida, "
                             "Costo, Filtro) VALUES ('QUESO', 'TAJADA', 'GRAMOS', 25, 10, 2)");
        ConexionBD().comando("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES "
                             "(0, 'GRAMOS', 1, 'GRAMOS')");
        ConexionBD().comando("INSERT INTO RZS (IdProducto, Producto, IdInsumo, Insumo, Cantidad, "
                             "Medida, Tipo) VALUES ('1', 'PIZZA', '2', 'QUESO', 100, 'GRAMOS', "
                             "'FIJO')");
        // The Anulacion row must not count as a sale: its 9 pizzas would add 36 portions to the 8
        // of the 4th.
        ConexionBD().comando("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Fecha) VALUES "
                             "('Ventas', 'PIZZA', 3, '2024-03-02'), ('Ventas', 'PIZZA', 2, "
                             "'2024-03-04'), ('Anulacion', 'PIZZA', 9, '2024-03-04')");
        // Read last, once its row exists, because the consumption methods take the whole item
        // record and not its name.
        queso = dao.getItemInventar("QUESO");
    }
    // Turns each line into "name=quantity", so a test can compare order, names and signs at once.
    static QStringList lineas(const QList<LineaConsumoItem> &consumo)
    {
        QStringList r;
        for (const LineaConsumoItem &l : consumo) {
            r << l.Nombre + "=" + QString::number(l.Cantidad);
        }
        return r;
    }

    FichaItemInventar queso;
};

TEST_F(ConsumoItemTest, ElConsumoPorRecetasSigueLasFechasPedidas)
{
    // -(100 x 3 x 1) x 25 units a portion, then x factor 1 / 25 / (1 x 25).
    EXPECT_THAT(lineas(dao.getConsumoRecetasItem(queso, "2024-03-02", "")),
                ElementsAre("=0", "PIZZA=-20"));
    // Equal dates ask for that single day: 3 pizzas x 4 portions = 12.
    EXPECT_THAT(lineas(dao.getConsumoRecetasItem(queso, "2024-03-02", "2024-03-02")),
                ElementsAre("=0", "PIZZA=-12"));
    // With two different dates the first is excluded and the last included, so only the 2 pizzas
    // of the 4th count: 8. This suits a span that starts at a count already taken.
    EXPECT_THAT(lineas(dao.getConsumoRecetasItem(queso, "2024-03-02", "2024-03-04")),
                ElementsAre("=0", "PIZZA=-8"));
    EXPECT_THAT(lineas(dao.getConsumoRecetasItem(queso, "2024-03-05", "")), ElementsAre("=0"));
}

TEST_F(ConsumoItemTest, UnConteoSeGuardaEnElItemYEnElResumenUnaVezPorDia)
{
    // Counted twice for the same day, first 4 portions (100 grams) and then 6 (150), to show that
    // the second replaces the first.
    ASSERT_TRUE(dao.registrarConteoItem(queso, 4));
    ASSERT_TRUE(dao.registrarConteoItem(queso, 6));

    Recordset item = ConexionBD().Query("SELECT * FROM INVENTAR WHERE Nombre = 'QUESO'");
    // The count is dated the day before the working date, the 15th.
    EXPECT_EQ(item.texto("Fecha"), "2024-03-14");
    EXPECT_EQ(item.numero("Cantidad"), 150);
    EXPECT_EQ(item.texto("Actualiza"), "X");
    Recordset resumen = ConexionBD().Query(
        "SELECT * FROM RVENT WHERE Concepto = 'Registro Inventario' AND NombreProducto = 'QUESO'");
    ASSERT_EQ(resumen.RecordCount(), 1) << "the day's count is replaced";
    EXPECT_EQ(resumen.numero("Cantidad"), 150);
    EXPECT_EQ(resumen.numero("Costo"), 60);
    EXPECT_EQ(resumen.numero("SubTotal"), 60);
    EXPECT_EQ(resumen.texto("Fecha"), "2024-03-14");
    // A closed day's row: the central server is told of it at each count, as it then stands.
    Recordset avisos = ConexionBD().Query(
        "SELECT Funcion, Campo1, Campo2, Campo4, Campo7 FROM COMUNICACIONES WHERE Tabla = 7 "
        "ORDER BY Id");
    QStringList cola;
    for (; avisos.ok() && !avisos.eof(); avisos.MoveNext()) {
        cola << QStringList{avisos.texto("Funcion"), avisos.texto("Campo1"), avisos.texto("Campo2"),
                            avisos.texto("Campo4"), avisos.texto("Campo7")}
                    .join(u'|');
    }
    // The id is read from the stored row because the database assigns it. Both notices carry the
    // same one, so the row was updated in place and not deleted and inserted again.
    const QString id = resumen.texto("id");
    EXPECT_THAT(cola, ElementsAre("A|" + id + "|Registro Inventario|100|2024-03-14",
                                  "A|" + id + "|Registro Inventario|150|2024-03-14"));

    const SaldoItemInventar ultimo = dao.getUltimoConteoItem(queso, "");
    EXPECT_EQ(ultimo.CantidadConteo, 150);
    EXPECT_EQ(ultimo.FechaConteo, "14/03/2024");
    // No count exists up to the 13th, so the date falls back to 01/01/2024 instead of coming back
    // empty.
    EXPECT_EQ(dao.getUltimoConteoItem(queso, "2024-03-13").FechaConteo, "01/01/2024");
}

TEST_F(ConsumoItemTest, LaDiferenciaDeUnConteoConLoQueDebioQuedar)
{
    // Two counts with sales and a purchase around them: the later one is judged against what the
    // earlier one should have become.
    ConexionBD().comando("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Fecha) VALUES "
                         "('Registro Inventario', 'QUESO', 100, '2024-03-01'), "
                         "('Registro Inventario', 'QUESO', 70, '2024-03-04'), "
                         "('Compras y Gastos', 'QUESO', 5, '2024-03-03')");

    const SaldoItemInventar s = dao.getDiferenciaConteoItem(queso, "2024-03-10");

    // From the count of the 1st (100), the days after it up to the 4th: recipes -20 (both
    // sales), purchases +5.
    EXPECT_EQ(s.FechaConteo, "04/03/2024");
    EXPECT_EQ(s.CantidadConteo, 70);
    EXPECT_EQ(s.ConsumoRecetas, -20);
    EXPECT_EQ(s.Compras, 5);
    // Consumption is already negative, so everything is added: 100 - 20 + 5 = 85. The difference
    // is the count less that balance, 70 - 85 = -15; a negative one means stock is missing.
    EXPECT_EQ(s.SaldoTeorico, 85);
    EXPECT_EQ(s.Diferencia, -15);
}

TEST_F(ConsumoItemTest, ElConsumoDiarioCierraCadaDiaConSuTotal)
{
    // Both dates are included here, and quantities come out positive, unlike in the recipe
    // consumption. The 3rd had no sales but still gets its total row, with 0.
    const ListadoReporte consumo = dao.cargarConsumoDiarioItem(queso, "2024-03-02", "2024-03-03");

    // This local name hides the fixture's filas() helper within the test.
    QStringList filas;
    for (const ListadoReporte::Fila &f : consumo.filas) {
        filas << f.valores.value(0).toDate().toString("dd/MM/yyyy") + "|" +
                     f.valores.value(1).toString() + "|" + f.valores.value(2).toString() +
                     (f.resalte == ListadoReporte::Resalte::Total ? "|total" : "");
    }
    EXPECT_THAT(filas, ElementsAre("02/03/2024|PIZZA|12", "02/03/2024|Total Venta|12|total",
                                   "03/03/2024|Total Venta|0|total"));
    // Stops the test here if the columns are not three, since at() below must not go past the end.
    ASSERT_EQ(consumo.columnas.size(), 3);
    EXPECT_EQ(consumo.columnas.at(0).clase, ListadoReporte::Clase::Fecha);
    EXPECT_EQ(consumo.columnas.at(2).clase, ListadoReporte::Clase::Cantidad);
    // The name takes the most room and the quantity the least (1000, 2000 and 700 twips of 3700).
    EXPECT_THAT((QList<double>{consumo.columnas.at(0).parte, consumo.columnas.at(1).parte,
                               consumo.columnas.at(2).parte}),
                ElementsAre(0.27, 0.54, 0.19));
}

} // namespace
