/*
 * Checks the figures that make up the stock balance of a working day against a real database. Most
 * tests add rows for sales, purchases, movements or production to the four supplies of SetUp, call
 * one DAO_Inventar getter and compare its pieces, while others run SaldoVivo::Calcular, which
 * joins such pieces into one line per supply. The recipe explosion is passed in as an argument, so
 * recipe lines become quantities in the same plain way throughout. Two tests also read the
 * INSUMOSAGOTADOS view, which has to reach the same totals in SQL.
 */
#include "stock/SaldoVivo.h"

#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/ExplosionDePrueba.h"
#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// The pieces of the live balance on the working date 2024-03-15: M (raw material in list 1), P
// (a product in no list whose fixed recipe takes 0.2 of M), C (a component in list 1) and the
// counted product K (list 2). The recipe explosion is the catalogue's; here a plain one reads
// the fixed lines.
class SaldoVivoTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        // The base fixture goes first, and the working date and user are set on top of it. The
        // tests depend on that date: rows dated 2024-03-15 belong to the day and rows of
        // 2024-03-14 do not.
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        clsUsuario u;
        u.setNombre(QStringLiteral("COCINERO"));
        setUsuarioActual(u);
        // The count dates decide the opening balance. M was counted on the day before the working
        // date and opens at its UInvC, 10; C was counted on 2024-03-01 and opens at its CantKal,
        // 20. The empty Medida and the NULLs of C and K are there for the test of default values.
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Costo, UInvF, "
            "UInvC, CantKal) VALUES "
            "('20010001', 'M', 1, 'Kilo', 1, 100, '2024-03-14', 10, 50), "
            "('20010002', 'P', 0, 'Unidad', 1, 0, NULL, NULL, NULL), "
            "('20010003', 'C', 1, '', NULL, NULL, '2024-03-01', 7, 20), "
            "('20010004', 'K', 2, 'Unidad', 1, 5, NULL, NULL, NULL)");
        // The VARIABLE line is a decoy: only the FIJO line may count. If it were taken too, three
        // units of P would also consume 3 x 5 = 15 of C, and the exact lists expected below would
        // fail.
        ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                             "('20010002', '20010001', 0.2, 'FIJO'), "
                             "('20010002', '20010003', 5, 'VARIABLE 1')");
    }
    static ExplosionReceta receta() { return explosionDeRecetasFijas(); }
    // Adds an open sale line; sales carry a negative quantity, so -3 means three sold. A failed
    // ASSERT leaves only this helper: the calling test goes on, already marked as failed.
    static void venta(const QString &codigo, double cantidad)
    {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, "
                                      "Concepto, Estado) VALUES (?, 'X', ?, 'Ventas', 'Pendiente')",
                                      {codigo, cantidad}),
                  0);
    }
    // Flattens each piece to "code=quantity" and keeps the order of the list. QString::number
    // writes six significant digits by default, so 0.6000000000000001 reads as 0.6 here; exact
    // decimals are checked by SaldoVivoDecimasTest instead.
    static QStringList piezas(const QList<FichaInsumo> &lista)
    {
        QStringList r;
        for (const FichaInsumo &f : lista) {
            r << f.Codigo + "=" + QString::number(f.Cantidad);
        }
        return r;
    }

    DAO_Inventar dao;
};

TEST_F(SaldoVivoTest, UnProductoSinListaSeConsumeComoLosInsumosDeSuRecetaFija)
{
    venta("20010002", -3);

    // ElementsAre also demands that nothing else is in the list, so an extra entry for P itself
    // would fail: 3 x 0.2 = 0.6 of M is the whole consumption.
    EXPECT_THAT(piezas(dao.getConsumoHoy(receta())), ElementsAre("20010001=0.6"))
        << "0.2 of M for each of the 3 sold, none for the product";
}

TEST_F(SaldoVivoTest, LoVendidoAntesYDespuesDeUnCierreParcialCuentaEnAmbasPartes)
{
    // The day's sales of K are split in two: the open lines give 2 + 1 = 3, and the summary row in
    // RVENT gives 2. The RVENT row of 9 is from the day before and must not appear.
    venta("20010004", -2);
    ConexionBD().comando("INSERT INTO RVENT (Concepto, Codigo, Cantidad, Fecha) VALUES "
                         "('Ventas', '20010004', 2, '2024-03-15'), ('Ventas', '20010004', 9, "
                         "'2024-03-14')");
    const int linea = ConexionBD().Insert("INSERT INTO COMANDAS (CodigoAB, NombreProducto, "
                                          "Cantidad, Concepto) VALUES ('20010004', 'K', -1, "
                                          "'Ventas')");
    // The second side dish hangs from linea + 1000, an id that no line in COMANDAS has, so its 4
    // of C stay out and only the 0.5 of the open line counts.
    ConexionBD().comando("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, CODINSUMO, CANTIDAD) VALUES "
                         "(?, 20010003, 0.5), (?, 20010003, 4)",
                         {linea, linea + 1000});

    // The two sources come back as separate entries for the same code, so a caller has to add them
    // up. Merging them by distinct rows would lose one whenever both quantities were equal. The
    // order is left open.
    EXPECT_THAT(piezas(dao.getConsumoHoy(receta())),
                UnorderedElementsAre("20010004=3", "20010004=2", "20010003=0.5"))
        << "equal rows of two sources both stay; a side dish of a closed line does not count";
}

// A line given away as a courtesy posts its side dishes to the ledger as it is given away (the
// close leaves them out): the live balance counts them there, once, and a sale line's side dish
// still as consumption.
TEST_F(SaldoVivoTest, ElAcompanamientoDeUnaCortesiaCuentaUnaVez)
{
    const int cortesia = ConexionBD().Insert(
        "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Concepto, Especie, Estado) "
        "VALUES ('20010004', 'K', -1, 'CORTESIA', 'Cortesia', 'Cancelado')");
    // This local variable hides the fixture's venta() helper for the rest of the test.
    const int venta = ConexionBD().Insert("INSERT INTO COMANDAS (CodigoAB, NombreProducto, "
                                          "Cantidad, Concepto) VALUES ('20010004', 'K', -1, "
                                          "'Ventas')");
    ASSERT_GT(cortesia, 0);
    ASSERT_GT(venta, 0);
    ASSERT_EQ(ConexionBD().comando("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, CODINSUMO, CANTIDAD) "
                                   "VALUES (?, 20010003, 0.5), (?, 20010003, 0.25)",
                                   {cortesia, venta}),
              2);
    // The ledger entry for the courtesy's side dish, written here by hand. It is negative because
    // the 0.5 leaves the stock, and it must show up under movements, not under consumption.
    FichaMovimiento m;
    m.Codigo = 20010003;
    m.Nombre = QStringLiteral("C");
    m.Concepto = QStringLiteral("Consumo Acompañamiento CORTESIA");
    m.Cantidad = -0.5;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(m, 0));

    QStringList c;
    // One string per line found for C, so the comparison checks the four figures together and also
    // that C appears only once.
    for (const SaldoVivo::Linea &l : SaldoVivo::Calcular(1, receta())) {
        if (l.insumo.Codigo == "20010003") {
            c << QStringLiteral("inicial %1 consumo %2 movimientos %3 saldo %4")
                     .arg(l.inicial)
                     .arg(l.consumo)
                     .arg(l.movimientos)
                     .arg(l.saldo);
        }
    }
    // 20 - 0.25 - 0.5 = 19.25. If the courtesy's side dish were also taken as consumption, consumo
    // would be 0.75 and the balance 18.75.
    EXPECT_THAT(c, ElementsAre("inicial 20 consumo 0.25 movimientos -0.5 saldo 19.25"));
}

// A partial close summarises a courtesy as a row of its kind: what it gave away still leaves the
// stock at the final close, so the live balance keeps counting it.
TEST_F(SaldoVivoTest, UnaCortesiaResumidaPorUnCierreParcialSigueConsumiendo)
{
    // These quantities are negative, whereas the partial close test above stores its RVENT sale as
    // a positive 2. Both are expected to come out as positive consumption.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO RVENT (Concepto, Codigo, Cantidad, Fecha, Clase) "
                                   "VALUES ('Ventas', '20010004', -2, '2024-03-15', 0), "
                                   "('Cortesia - CORTESIA', '20010004', -3, '2024-03-15', 1), "
                                   "('Cortesia - CORTESIA', '20010004', -9, '2024-03-14', 1)"),
              3);

    // Unlike open lines against summary rows, the sale and the courtesy are both in RVENT and come
    // back as a single entry for the code.
    EXPECT_THAT(piezas(dao.getConsumoHoy(receta())), ElementsAre("20010004=5"))
        << "the day's sale and courtesy, 2 + 3; not the courtesy of the day before";
}

TEST_F(SaldoVivoTest, LaProduccionAbiertaSumaLoProducidoYRestaSusComponentes)
{
    // K gets a recipe of its own for this test: 2 of C and a line of 0 for M, which exercises the
    // rule that a zero quantity is read as one.
    ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                         "('20010004', '20010003', 2, 'FIJO'), ('20010004', '20010001', 0, "
                         "'FIJO')");
    FichaInsumo k;
    k.Codigo = "20010004";
    k.Nombre = "K";
    k.Costo = 2500;
    ASSERT_TRUE(dao.registrarProduccion(k, 5));
    // A closed production of 50 must not count. If it did, K would show 55 and C -110.
    ConexionBD().comando("INSERT INTO Produccion (IdProducto, Nombre, Cantidad, Concepto, "
                         "Estado) VALUES ('20010004', 'K', 50, 'Produccion', 'Cerrado')");

    // The product comes first with a positive sign, then its components with a negative one: 5 x 2
    // = 10 of C, and 5 x 1 = 5 of M because its recipe quantity is 0.
    EXPECT_THAT(piezas(dao.getProduccionAbierta(receta())),
                ElementsAre("20010004=5", "20010003=-10", "20010001=-5"))
        << "a component of quantity 0 takes one per unit";
}

TEST_F(SaldoVivoTest, UnaProduccionRegistradaQuedaAbiertaEnLaFechaDeTrabajo)
{
    FichaInsumo k;
    k.Codigo = "20010004";
    k.Nombre = "K";
    k.Costo = 2500;

    ASSERT_TRUE(dao.registrarProduccion(k, 4));

    Recordset rs = ConexionBD().Query("SELECT * FROM Produccion");
    ASSERT_EQ(rs.RecordCount(), 1);
    // The cost stored is that of the whole batch: 2500 a unit x 4 units.
    EXPECT_EQ(rs.numero("Costo"), 10000);
    EXPECT_EQ(rs.entero("Ubase"), 1);
    EXPECT_EQ(rs.texto("Lote"), "No definido");
    EXPECT_EQ(rs.texto("Concepto"), "Produccion");
    EXPECT_EQ(rs.texto("Estado"), "Abierto");
    EXPECT_EQ(rs.texto("Fecha"), "2024-03-15") << "the working date, not the clock's";
    EXPECT_EQ(rs.texto("Usuario"), "COCINERO");
    // The hour does come from the clock, so this exact value holds only while the clock is fixed.
    EXPECT_EQ(rs.texto("Hora"), "12:30:45");
}

TEST_F(SaldoVivoTest, LosInsumosDeUnaListaConSusValoresPorDefecto)
{
    const QList<FichaInsumo> lista1 = dao.getInsumosInventario(1);
    // -1 asks for every counting list at once. P stays out because its Inventario is 0.
    const QList<FichaInsumo> todas = dao.getInsumosInventario(-1);

    ASSERT_EQ(lista1.size(), 2);
    // C comes before M although its code is higher, so the order is not that of the codes.
    const FichaInsumo &c = lista1.at(0);
    EXPECT_EQ(c.Codigo, "20010003") << "the whole code";
    // The stored Medida is empty and the stored Cantidad and Costo are NULL: they read as
    // "Unidad", 1 and 0. A quantity of 1 rather than 0 keeps the supply usable as a factor.
    EXPECT_EQ(c.Medida, "Unidad");
    EXPECT_EQ(c.Cantidad, 1);
    EXPECT_EQ(c.Costo, 0);
    EXPECT_EQ(todas.size(), 3) << "every list, none of the supplies in no list";
    const QList<FichaInsumo> k = dao.getInsumosInventario(2);
    ASSERT_EQ(k.size(), 1);
    // A supply that was never counted gets a fixed old date instead of an invalid one, and zero
    // for both balances.
    EXPECT_EQ(k.first().UInvF, QDate(2001, 1, 1));
    EXPECT_EQ(k.first().UInvC, 0);
    EXPECT_EQ(k.first().CantKal, 0);
    // A list number without supplies does not give an empty QList: it holds an entry with an empty
    // code. Callers have to test the code, not the size.
    EXPECT_TRUE(dao.getInsumosInventario(9).first().Codigo.isEmpty());
}

TEST_F(SaldoVivoTest, ElSaldoVivoJuntaLasPiezasPorCodigo)
{
    // Together the two sales take 3 x 0.2 + 1.5 = 2.1 of M, one part through the recipe of P and
    // the other directly.
    venta("20010002", -3);   // M -0.6
    venta("20010001", -1.5); // M -1.5
    ConexionBD().comando("INSERT INTO COMANCYG (CodigoAB, NombreProducto, Cantidad, Concepto) "
                         "VALUES ('20010001', 'M', 4, 'Compras y Gastos')");
    // The 'Registro Inventario' row is a count, not a movement, and has to be left out: with it,
    // movimientos would be 100 instead of 1.
    ConexionBD().comando("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad) "
                         "VALUES ('20010003', 'C', 'Devolucion', '2024-03-15', 1), ('20010003', "
                         "'C', 'Registro Inventario', '2024-03-15', 99)");
    ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                         "('20010004', '20010003', 2, 'FIJO')");
    // K belongs to list 2, so it gets no line in list 1, but producing 3 of it still takes 3 x 2 =
    // 6 of C, which is in list 1.
    ConexionBD().comando("INSERT INTO Produccion (IdProducto, Nombre, Cantidad, Concepto, "
                         "Estado) VALUES ('20010004', 'K', 3, 'Produccion', 'Abierto')");

    const QList<SaldoVivo::Linea> lineas = SaldoVivo::Calcular(1, receta());

    ASSERT_EQ(lineas.size(), 2);
    const SaldoVivo::Linea &c = lineas.at(0);
    EXPECT_EQ(c.insumo.Nombre, "C");
    EXPECT_EQ(c.inicial, 20) << "counted earlier: the balance at the close";
    EXPECT_EQ(c.movimientos, 1);
    EXPECT_EQ(c.produccion, -6);
    // 20 at the close + 1 returned - 6 used in production = 15.
    EXPECT_EQ(c.saldo, 15);
    const SaldoVivo::Linea &m = lineas.at(1);
    EXPECT_EQ(m.inicial, 10) << "counted for the last closed day";
    // Compared with a small tolerance, because 2.1 and 11.9 have no exact binary form. The balance
    // is 10 - 2.1 + 4 = 11.9.
    EXPECT_DOUBLE_EQ(m.consumo, 2.1);
    EXPECT_EQ(m.compras, 4);
    EXPECT_DOUBLE_EQ(m.saldo, 11.9);
}

// A base B (list 1, its own parent, 0.5 of C per unit) and its pack X of 24 (list 1, one M per
// pack) both produced on one day: 5 of B and 1 of X. The day's close posts B +5 and +24 (the
// pack's content), X +1, C -2.5 and M -1; the live balance and the sold-out view must show the
// same. Starting stock: B 0, X 0, C 20 (its close), M 10 (counted yesterday).
TEST_F(SaldoVivoTest, UnaBaseYSuPresentacionProducidasElMismoDiaCuentanCadaLoteUnaVez)
{
    // The query on INSUMOSAGOTADOS passes no date, so the control row already in COMANDAS is moved
    // to the working date first. The assertion makes sure that exactly one such row exists;
    // without it a missing row would surface only as odd totals.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-15' WHERE "
                                   "NombreProducto = 'Registro de Control'"),
              1);
    ConexionBD().comando(
        "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Padre, CantKal) "
        "VALUES ('20010005', 'B', 1, 'Unidad', 1, '20010005', 0), "
        "('20010006', 'X', 1, 'Unidad', 24, '20010005', 0)");
    ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                         "('20010005', '20010003', 0.5, 'FIJO'), "
                         "('20010006', '20010001', 1, 'FIJO')");
    ConexionBD().comando("INSERT INTO Produccion (IdProducto, Nombre, Cantidad, Concepto, "
                         "Estado) VALUES ('20010005', 'B', 5, 'Produccion', 'Abierto'), "
                         "('20010006', 'X', 1, 'Produccion', 'Abierto')");

    // Maps keyed by code make the comparison independent of order, and a code too many or too few
    // also fails it.
    QMap<QString, double> vivo;
    QMap<QString, double> produccion;
    for (const SaldoVivo::Linea &l : SaldoVivo::Calcular(1, receta())) {
        vivo[l.insumo.Codigo] = l.saldo;
        produccion[l.insumo.Codigo] = l.produccion;
    }
    QMap<QString, double> agotados;
    for (Recordset rs = ConexionBD().Query("SELECT CODIGO, TOTAL FROM INSUMOSAGOTADOS"); !rs.eof();
         rs.MoveNext()) {
        agotados[rs.texto("CODIGO")] = rs.numero("TOTAL");
    }

    // B ends at 5 + 1 x 24 = 29, X at 1, C at 20 - 5 x 0.5 = 17.5 and M at 10 - 1 x 1 = 9. B and X
    // start from 0, so their balance equals their production.
    const QMap<QString, double> esperado = {
        {"20010001", 9}, {"20010003", 17.5}, {"20010005", 29}, {"20010006", 1}};
    const QMap<QString, double> producido = {
        {"20010001", -1}, {"20010003", -2.5}, {"20010005", 29}, {"20010006", 1}};
    EXPECT_EQ(produccion, producido) << "the live balance's production";
    EXPECT_EQ(vivo, esperado) << "the live balance";
    // K is in list 2, which Calcular(1) leaves out, while the view is read without a list filter.
    // It is removed so that both sides cover the same supplies.
    agotados.remove("20010004");
    EXPECT_EQ(agotados, esperado) << "the sold-out view";
}

// Quantities computed from tenths, each taken three times: the live balance's pieces hold the
// quantity the ledger would store (rounded to its decimals), 0.3 and not 0.30000000000000004.
// Q (in no list) takes 0.1 of C per unit sold; K takes 0.1 of C per unit produced; the box of
// C (in no list) holds 0.1 of C.
struct CasoDecimas {
    const char *nombre;
    const char *sql;
    // Gives the three getters one signature so that a single test body can call them; the
    // purchases case simply ignores the explosion. Lambdas without captures convert to this
    // pointer type.
    QList<FichaInsumo> (*piezas)(DAO_Inventar &, const ExplosionReceta &);
    double esperado;
    double SaldoVivo::Linea::*campo; // the live balance's column of that piece
};

// GoogleTest finds this overload through the namespace of the argument and prints the case by
// name; otherwise it would dump the bytes of the struct.
void PrintTo(const CasoDecimas &c, std::ostream *os)
{
    *os << c.nombre;
}

class SaldoVivoDecimasTest : public SaldoVivoTest,
                             public ::testing::WithParamInterface<CasoDecimas> {};

TEST_P(SaldoVivoDecimasTest, TresVecesUnaDecimaSonTresDecimas)
{
    // The setup for all three cases is inserted each time; only the case's own SQL decides which
    // one produces a piece. Three boxes of 0.1, whose Padre is C, make 0.3 of C.
    ConexionBD().comando(
        "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Cantidad, Padre) VALUES "
        "('20010007', 'Q', 0, 1, '20010007'), ('20010008', 'CAJA C', 0, 0.1, '20010003')");
    ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                         "('20010007', '20010003', 0.1, 'FIJO'), "
                         "('20010004', '20010003', 0.1, 'FIJO')");
    // At least one row, not exactly one: the sales case inserts three lines and the other two
    // insert one.
    ASSERT_GE(ConexionBD().comando(QString::fromLatin1(GetParam().sql)), 1);

    // Adds up the pieces of C as a caller would. Three loose pieces of 0.1 would sum to
    // 0.30000000000000004 and fail, so the getter has to join and round them itself.
    double c = 0;
    for (const FichaInsumo &f : GetParam().piezas(dao, receta())) {
        if (f.Codigo == "20010003") {
            c += f.Cantidad;
        }
    }
    // Exact equality is intended here. The message prints 17 digits because the default six would
    // show 0.3 for both values.
    EXPECT_EQ(c, GetParam().esperado) << QString::number(c, 'g', 17).toStdString();
    for (const SaldoVivo::Linea &l : SaldoVivo::Calcular(1, receta())) {
        if (l.insumo.Codigo != "20010003") {
            continue;
        }
        // Member access and the call bind tighter than .*, so this reads the column of l that the
        // case's campo points to.
        const double columna = l.*GetParam().campo;
        EXPECT_EQ(columna, GetParam().esperado) << QString::number(columna, 'g', 17).toStdString();
    }
}

// Production is the negative case, since components leave the stock. The last argument builds the
// test names from nombre, which therefore has to be unique and limited to characters valid in a
// GoogleTest name.
INSTANTIATE_TEST_SUITE_P(
    Piezas, SaldoVivoDecimasTest,
    ::testing::Values(
        CasoDecimas{"Vendido",
                    "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Concepto) VALUES "
                    "('20010007', 'Q', -1, 'Ventas'), ('20010007', 'Q', -1, 'Ventas'), "
                    "('20010007', 'Q', -1, 'Ventas')",
                    [](DAO_Inventar &d, const ExplosionReceta &e) { return d.getConsumoHoy(e); },
                    0.3, &SaldoVivo::Linea::consumo},
        CasoDecimas{
            "Producido",
            "INSERT INTO Produccion (IdProducto, Nombre, Cantidad, Concepto, Estado) "
            "VALUES ('20010004', 'K', 3, 'Produccion', 'Abierto')",
            [](DAO_Inventar &d, const ExplosionReceta &e) { return d.getProduccionAbierta(e); },
            -0.3, &SaldoVivo::Linea::produccion},
        CasoDecimas{"Comprado",
                    "INSERT INTO COMANCYG (CodigoAB, NombreProducto, Cantidad, Concepto) VALUES "
                    "('20010008', 'CAJA C', 3, 'Compras y Gastos')",
                    [](DAO_Inventar &d, const ExplosionReceta &) { return d.getComprasHoy(); }, 0.3,
                    &SaldoVivo::Linea::compras}),
    [](const ::testing::TestParamInfo<CasoDecimas> &i) { return std::string(i.param.nombre); });

TEST_F(SaldoVivoTest, UnInsumoQueSeAcabaConDecimasQuedaEnCeroEnLaVistaDeAgotados)
{
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-15' WHERE "
                                   "NombreProducto = 'Registro de Control'"),
              1);
    // C was counted on an earlier day, so CantKal is its opening balance: 0.3, exactly what the
    // three sales below use up at 0.1 each.
    ConexionBD().comando("UPDATE INSUMOS SET CantKal = 0.3 WHERE Codigo = '20010003'");
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Cantidad, Padre) VALUES "
                         "('20010007', 'Q', 0, 1, '20010007')");
    ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES "
                         "('20010007', '20010003', 0.1, 'FIJO')");
    for (int i = 0; i < 3; ++i) {
        venta("20010007", -1);
    }

    Recordset rs =
        ConexionBD().Query("SELECT TOTAL FROM INSUMOSAGOTADOS WHERE CODIGO = '20010003'");

    ASSERT_FALSE(rs.eof());
    // Compared exactly with zero: subtracting an unrounded 0.30000000000000004 would leave a tiny
    // negative total, and a supply that has just run out would not read as 0.
    EXPECT_EQ(rs.numero("TOTAL"), 0.0)
        << QString::number(rs.numero("TOTAL"), 'g', 17).toStdString();
}

TEST_F(SaldoVivoTest, LaListaDeCostosMarcaLoCompradoComoMateriaPrima)
{
    ConexionBD().comando("UPDATE INSUMOS SET CostoEstimado = 80 WHERE Codigo = '20010001'");
    // The only purchase on record: 2 units for 300, so 150 each. M and P are both inserted without
    // a category, so the label checked below has to come from whether a purchase exists.
    ConexionBD().comando("INSERT INTO CONGEN (NombreProducto, concepto, cantidad, Valor, ImpVr, "
                         "fecha, CodigoAB) VALUES ('M', 'Compras y Gastos', 2, 300, 0, "
                         "'2024-03-01', '20010001')");

    const QList<clsInsumos> costos = dao.getListaCostos();

    // All four supplies are listed, including P, which belongs to no counting list.
    ASSERT_EQ(costos.size(), 4);
    EXPECT_EQ(costos.at(0).Codigo(), "20010001");
    EXPECT_EQ(costos.at(0).Categoria(), "Materia Prima");
    EXPECT_EQ(costos.at(0).CostoEstimado(), 80);
    EXPECT_EQ(costos.at(0).CostoP(), 150);
    EXPECT_EQ(costos.at(0).CostoUEPS(), 150);
    EXPECT_EQ(costos.at(0).CostoPEPS(), 0);
    EXPECT_EQ(costos.at(1).Categoria(), "Producto Terminado") << "never bought";
}

} // namespace
