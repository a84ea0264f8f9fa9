/*
 * Exercises the readings of stock movements and the steps that carry the open day into history.
 * Rows are planted in movinvhoy for the open day or in movinv for past days, and each test then
 * compares sums, lists or costs with figures that can be worked out by hand. Inventory counts and
 * differences found while counting are recorded as movements too, but the sums must leave them
 * out. The later tests follow the close: trasladarDiaAlHistorial moves the day, and
 * ActualizaCostos fills missing costs, which has to work both before and after such a move.
 */
#include "stock/DAO_MovInv.h"

#include "PruebaMovInv.h"

#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/Transaccion.h"
#include "domain/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

// For the flour only the purchase and the preparation count: 10 - 2.5 = 7.5. The shortage of 4 and
// the count of 40 are left out, and so is the salt bought on the 14th, which is not the working
// date.
TEST_F(LecturasTest, ElMovimientoDeHoySumaPorInsumoSinConteosNiDiferencias)
{
    EXPECT_THAT(comoTexto(DAO_MovInv().getMovimientoHoyPorInsumo()), ::testing::ElementsAre("||0"))
        << "no movement: one blank entry";
    hoy("20010001", "HARINA", "Compra", 10);
    hoy("20010001", "HARINA", "Producto Preparado para la Venta", -2.5);
    hoy("20010001", "HARINA", "Faltante", 4);
    hoy("20010001", "HARINA", "Registro Inventario", 40);
    hoy("20010002", "SAL", "Compra", 1);
    hoy("20010002", "SAL", "Compra", 1, "2024-03-14");

    EXPECT_THAT(comoTexto(DAO_MovInv().getMovimientoHoyPorInsumo()),
                ::testing::ElementsAre("20010001|HARINA|7.5", "20010002|SAL|1"));
    // The plain list applies the date but not the concept filter: of the six rows planted it drops
    // only the one of the 14th, and so keeps the count and the shortage.
    Recordset rs = DAO_MovInv().getMovimientoHoyRs();
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.texto("Concepto"), QStringLiteral("Compra")) << "newest first";
    EXPECT_EQ(DAO_MovInv().MaxId(), contar("SELECT MAX(ID) FROM movinvhoy"));
}

// With no rows the answer is 4, neither 0 nor an error. Code that compares keys against MaxId
// meets this value before the first movement of a day.
TEST_F(LecturasTest, SinFilasHoyElMayorIdEsCuatro)
{
    EXPECT_EQ(DAO_MovInv().MaxId(), 4);
}

// Each supply is summed from its own last count up to the day before the working date. For the
// flour that is 5 - 1.5 = 3.5: the count itself, the rest of its day, the surplus of 2 and today's
// 7 stay out.
TEST_F(LecturasTest, ElMovimientoDesdeElUltimoConteoEmpiezaDespuesDeSuFecha)
{
    insumo("20010001", "HARINA", 2, "2024-03-10", 10);
    insumo("20010002", "SAL", 3, QVariant(), 0);
    historia("20010001", "HARINA", "Registro Inventario", 10, "2024-03-10");
    historia("20010001", "HARINA", "Compra", 99, "2024-03-10"); // the count's own day: before it
    historia("20010001", "HARINA", "Compra", 5, "2024-03-11");
    historia("20010001", "HARINA", "Producto Vendido", -1.5, "2024-03-14");
    historia("20010001", "HARINA", "Sobrante", 2, "2024-03-12");
    historia("20010001", "HARINA", "Compra", 7, "2024-03-15"); // the working date: not yet
    historia("20010002", "SAL", "Compra", 3, "2001-01-02");    // no count: from 2001-01-01 on

    EXPECT_THAT(comoTexto(DAO_MovInv().getMovimientoDesdeRegistro(0)),
                ::testing::ElementsAre("20010001|HARINA|3.5", "20010002|SAL|3"));
    // The argument matches the third value given to insumo: 3 keeps only the salt, 0 keeps every
    // supply, and 9, which neither supply has, gives the single blank entry.
    EXPECT_THAT(comoTexto(DAO_MovInv().getMovimientoDesdeRegistro(3)),
                ::testing::ElementsAre("20010002|SAL|3"));
    EXPECT_THAT(comoTexto(DAO_MovInv().getMovimientoDesdeRegistro(9)),
                ::testing::ElementsAre("||0"));
}

TEST_F(LecturasTest, LasSumasDeHistoriaDejanFueraLasDiferencias)
{
    historia("20010001", "HARINA", "Compra", 5, "2024-03-10");
    historia("20010001", "HARINA", "Compra", 2, "2024-03-11");
    historia("20010001", "HARINA", "Faltante", 4, "2024-03-11");
    historia("20010001", "HARINA", "Producto Vendido", -1, "2024-03-12");
    historia("20010002", "SAL", "Compra", 50, "2024-03-11");
    DAO_MovInv dao;

    // The start day is left out and the end day is counted: the 5 of the 10th does not enter, and
    // 2 - 1 = 1. The shortage of 4 on the 11th is skipped as well.
    EXPECT_EQ(dao.MovimientoDesdeHasta("HARINA", "2024-03-10", "2024-03-12"), 1);
    // Dates with slashes must work like dates with dashes. Compared as plain text the two forms
    // would not sort together.
    EXPECT_EQ(dao.MovimientoDesdeHasta("HARINA", "2024/03/10", "2024/03/11"), 2);
    // An equal start and end leave no day to sum, because the start is excluded.
    EXPECT_EQ(dao.MovimientoDesdeHasta("HARINA", "2024-03-11", "2024-03-11"), 0);
    // Unlike MovimientoDesdeHasta, this sum includes its start day: 2 on the 11th and -1 on the
    // 12th give 1. Swapping one method for the other shifts the result by a day.
    EXPECT_EQ(dao.movimiento_desde("HARINA", "2024-03-11"), 1);
    EXPECT_EQ(dao.movimiento_desde("NADIE", "2024-03-11"), 0);
    // Here both ends of the period count. The rows come by name before date, so the flour sold on
    // the 12th stands ahead of the salt bought on the 11th.
    Recordset rs = dao.historialMovimiento("2024-03-11", "2024-03-12");
    QStringList filas;
    for (; !rs.eof(); rs.MoveNext()) {
        filas << rs.texto("Nombre") + "|" + rs.texto("Concepto") + "|" + rs.texto("UNIDAD");
    }
    EXPECT_THAT(
        filas, ::testing::ElementsAre("HARINA|Compra|", "HARINA|Producto Vendido|", "SAL|Compra|"));
    // Days come as two-digit text, each once, although the 11th has three movements. A month
    // without movements gives one empty string, not an empty list.
    EXPECT_THAT(dao.FechasMovimiento(3, 2024), ::testing::ElementsAre("10", "11", "12"));
    EXPECT_THAT(dao.FechasMovimiento(4, 2024), ::testing::ElementsAre(""));
}

// Strictly after the 11th the flour has 2 - 0.5 = 1.5, without the count of 40. The salt has only
// a surplus after that day, so it is missing from the hash altogether; a caller should read an
// absent code as 0.
TEST_F(LecturasTest, LoQueElHistorialTieneDespuesDeUnDiaSeLeePorSuFecha)
{
    historia("20010001", "HARINA", "Compra", 5, "2024-03-10");
    historia("20010001", "HARINA", "Compra", 2, "2024-03-12");
    historia("20010001", "HARINA", "Registro Inventario", 40, "2024-03-12");
    historia("20010001", "HARINA", "Producto Vendido", -0.5, "2024-03-13");
    historia("20010002", "SAL", "Sobrante", 3, "2024-03-12");
    historia("20010002", "SAL", "Compra", 1, "2024-03-11");
    QStringList sentencias;
    // The observer writes into a local list by reference, so it must be removed before that list
    // goes away. Removing it right after the call also keeps the test's own queries out of the
    // list.
    ConexionBD().observarSentencias(
        [&](const QString &sql, const Parametros &) { sentencias << sql; });

    const QHash<QString, double> despues =
        DAO_MovInv().getMovimientoHistoricoDespuesDe(QDate(2024, 3, 11));
    ConexionBD().observarSentencias({});

    EXPECT_EQ(despues, (QHash<QString, double>{{"20010001", 1.5}}));
    if (ConexionBD().isPostgres()) {
        return; // the plan read below is SQLite's
    }
    // The rows after the day come through the date's index, never a walk of every movement of
    // the history (a walk through another index, "SCAN movinv USING INDEX", is one too).
    ASSERT_EQ(sentencias.size(), 1);
    // The plan is asked for the very statement the method ran, with the same single date bound to
    // it, so a change in the SQL is checked here without copying its text.
    Recordset plan = ConexionBD().Query(QStringLiteral("EXPLAIN QUERY PLAN ") + sentencias.first(),
                                        {QStringLiteral("2024-03-11")});
    QStringList pasos;
    for (; plan.ok() && !plan.eof(); plan.MoveNext()) {
        pasos << plan.texto("detail");
    }
    const QString todo = pasos.join(QLatin1Char('\n'));
    // The range on Fecha has to appear in the plan: finding the index's name alone would not prove
    // that the date narrows the rows read.
    EXPECT_TRUE(todo.contains(QStringLiteral("ix_movinv_fecha (Fecha>?)"))) << todo.toStdString();
    EXPECT_FALSE(todo.contains(QStringLiteral("SCAN movinv"))) << todo.toStdString();
}

// The reason is written on the movement in history, not in the open day. Its quotes and accents
// must arrive unchanged, and a key that matches no row returns false.
TEST_F(LecturasTest, LegalizarUnaDiferenciaEscribeSuAntecedente)
{
    historia("20010001", "HARINA", "Faltante", 4, "2024-03-11");
    const int id = contar("SELECT MAX(ID) FROM movinv");

    EXPECT_TRUE(DAO_MovInv().LegalizarFaltante("Se cayó el bulto 'grande'", id));
    EXPECT_FALSE(DAO_MovInv().LegalizarFaltante("nada", id + 100));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Antecedente = ?",
                     {QStringLiteral("Se cayó el bulto 'grande'")}),
              1);
}

// ---- Moving the open day into history ----------------------------------------------------------

TEST_F(LecturasTest, ElCierreAgrupaElDiaConElCostoPonderadoPorCantidad)
{
    // Two purchases of the same supply become one history row, so their costs have to be merged by
    // weight. The plain mean of 2500 and 3000 would be 2750, which would misprice the 10 units.
    FichaMovimiento compra = movimiento("Compra");
    compra.Cantidad = 4;
    compra.Costo = 2500;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(compra, 2));
    compra.Cantidad = 6;
    compra.Costo = 3000;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(compra, 2));
    // A group whose quantity is 0 has no weighted cost, as the division would be by zero. It must
    // still reach history, with cost 0 instead of its 10.
    FichaMovimiento cero = movimiento("Abierto");
    cero.Cantidad = 0;
    cero.Costo = 10;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(cero, 0));
    // The first and last keys are noted before the move, because the detailed copy in movinv2 must
    // keep the original keys while movinvhoy is emptied.
    const QStringList ids = {QString::number(contar("SELECT MIN(ID) FROM movinvhoy")),
                             QString::number(contar("SELECT MAX(ID) FROM movinvhoy"))};

    ASSERT_TRUE(DAO_MovInv().trasladarDiaAlHistorial());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    // movinv2 receives all three movements one by one; only movinv gets them grouped, and there
    // the group's Detalle is its concept.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv2"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv2 WHERE ID = ? OR ID = ?", {ids[0], ids[1]}), 2);
    Recordset rs = ConexionBD().Query("SELECT * FROM movinv WHERE Concepto = 'Compra'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Cantidad"), 10);
    EXPECT_EQ(rs.numero("Costo"), 2800) << "(4 x 2500 + 6 x 3000) / 10";
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Compra"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Abierto' AND Costo = 0"), 1);
}

// Four rows test the four outcomes: the first takes the supply's 1800, the one of the 14th is
// outside the working date, 20019999 has no supply to take a cost from, and the last already has
// 900 and keeps it.
TEST_F(LecturasTest, LosCostosDelDiaLlenanLosVaciosConElCostoUnitarioDelInsumo)
{
    insumo("20010001", "HARINA", 2, "2024-03-10", 10, 1800);
    hoy("20010001", "HARINA", "Producto Preparado para la Venta", -2.5);
    hoy("20010001", "HARINA", "Compra", 3, "2024-03-14");
    hoy("20019999", "SIN INSUMO", "Compra", 3);
    ConexionBD().comando("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad, "
                         "Costo) VALUES ('20010001', 'HARINA', 'Compra', '2024-03-15', 1, 900)");

    ASSERT_TRUE(DAO_MovInv().ActualizaCostos());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo = 1800"), 1)
        << "the unit cost, not cost x quantity";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo = 900"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo = 0"), 2)
        << "another date and a code without supply keep none";
}

// A partial close moves the day's movements into history before the final close knows the day's
// costs: the final close gives those of the working date that carry none the supply's cost too,
// in the day's copy and in the grouped history, as it gives the open day's.
TEST_F(LecturasTest, LoQueUnCierreParcialLlevoAlHistorialTomaElCostoDelDia)
{
    insumo("20010001", "HARINA", 2, "2024-03-10", 10, 1800);
    historia("20010001", "HARINA", "Consumo Acompañamiento", -4, "2024-03-14");
    hoy("20010001", "HARINA", "Consumo Acompañamiento", -2.5);
    // After this call the -2.5 exists in movinv2 and movinv but no longer in movinvhoy. The -1
    // added next is the only open row, so each of the three tables has one row of the day to fill.
    ASSERT_TRUE(DAO_MovInv().trasladarDiaAlHistorial());
    hoy("20010001", "HARINA", "Consumo Acompañamiento", -1);

    ASSERT_TRUE(DAO_MovInv().ActualizaCostos());

    // The table name is put into the text because a name cannot be bound as a parameter; it comes
    // only from the literals below.
    const auto filas = [](const char *tabla) {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            QStringLiteral("SELECT Fecha, Cantidad, Costo FROM %1 ORDER BY Fecha, ID").arg(tabla));
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3")
                     .arg(rs.texto("Fecha"))
                     .arg(rs.numero("Cantidad"))
                     .arg(rs.numero("Costo"));
        }
        return r;
    };
    EXPECT_EQ(filas("movinvhoy"), (QStringList{"2024-03-15|-1|1800"}));
    EXPECT_EQ(filas("movinv2"), (QStringList{"2024-03-15|-2.5|1800"}));
    EXPECT_EQ(filas("movinv"), (QStringList{"2024-03-14|-4|0", "2024-03-15|-2.5|1800"}))
        << "another day keeps what it has";
}

// Filling a cost changes a row that was already sent, so it has to be queued again. Only the two
// flour movements without cost qualify: the salt's supply has no cost to give and the purchase has
// its own 900.
TEST_F(LecturasTest, UnMovimientoQueTomaSuCostoViajaDeNuevoConElCosto)
{
    cfg().cfgTerminalCliente = true;
    insumo("20010001", "HARINA", 2, "2024-03-10", 10, 1800);
    insumo("20010002", "SAL", 2, "2024-03-10", 10, 0);
    FichaMovimiento preparado = movimiento("Producto Preparado para la Venta");
    preparado.Nombre = QStringLiteral("HARINA");
    preparado.Cantidad = -2.5;
    preparado.Costo = 0;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(preparado, 4));
    FichaMovimiento baja = preparado;
    baja.Concepto = QStringLiteral("De Baja");
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(baja, 0));
    FichaMovimiento sal = preparado;
    sal.Codigo = 20010002;
    sal.Nombre = QStringLiteral("SAL");
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(sal, 4));
    FichaMovimiento compra = preparado;
    compra.Concepto = QStringLiteral("Compra");
    compra.Costo = 900;
    ASSERT_TRUE(DAO_MovInv().registrarMovimiento(compra, 2));
    // On a client terminal a movement goes to two destinations, but De Baja goes to one: 2 + 1 + 2
    // + 2 = 7. The update then adds 2 + 1 = 3 more, which makes the ten rows expected below.
    ASSERT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 7);

    ASSERT_TRUE(DAO_MovInv().ActualizaCostos());

    // Each outbox row of the movements as ID|Costo|destination, in the order queued.
    Recordset columnas = ConexionBD().Query("SELECT * FROM movinvhoy WHERE ID = 0");
    // The outbox holds a movement's columns by position, starting at Campo1, while fieldIndex
    // counts from 0. The query on ID 0 serves only to learn the columns, so the test follows the
    // table if Costo changes place.
    const QString campoCosto =
        QStringLiteral("Campo%1").arg(columnas.fieldIndex(QStringLiteral("Costo")) + 1);
    // Keys are shown relative to the first movement, so the expected texts do not depend on where
    // the sequence started.
    const qint64 primero = contar("SELECT MIN(ID) FROM movinvhoy");
    QStringList salida;
    Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
    for (; !rs.eof(); rs.MoveNext()) {
        salida << QStringLiteral("%1|%2|%3|%4")
                      .arg(rs.texto("Campo1").toLongLong() - primero)
                      .arg(rs.numero(campoCosto))
                      .arg(rs.texto("Funcion"), rs.texto("Destino"));
    }
    EXPECT_EQ(salida,
              (QStringList{"0|0|A|000000000000000", "0|0|A|ABC007", "1|0|A|000000000000000",
                           "2|0|A|000000000000000", "2|0|A|ABC007", "3|900|A|000000000000000",
                           "3|900|A|ABC007", "0|1800|A|000000000000000", "0|1800|A|ABC007",
                           "1|1800|A|000000000000000"}))
        << "the supply without cost and the purchase with its own are not sent again";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo = 1800"), 2);
}

// A courtesy row without a code takes the one of the supply with the same name. QUESO finds
// 20010001 and is sent again; SIN INSUMO finds none, so it stays as it is and queues nothing.
TEST_F(LecturasTest, LaCorreccionDeCortesiasAvisaCadaFilaDelResumenQueTomaCodigo)
{
    insumo("20010001", "QUESO", 1, "2024-03-01");
    const int cortesia =
        ConexionBD().Insert("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Fecha) VALUES "
                            "('Cortesia', 'QUESO', 2, '2024-03-02')");
    ASSERT_GT(cortesia, 0);
    ASSERT_GT(ConexionBD().Insert("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Fecha) "
                                  "VALUES ('Cortesia', 'SIN INSUMO', 1, '2024-03-02')"),
              0);

    ASSERT_TRUE(DAO_MovInv().correccionCortesias());

    // The closed day's row the central server holds goes to it again with its code.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7 AND Funcion = 'A' "
                     "AND Campo1 = ? AND Campo11 = '20010001'",
                     {QString::number(cortesia)}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7"), 1);

    // Run again, it changes nothing and tells nothing more.
    ASSERT_TRUE(DAO_MovInv().correccionCortesias());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7"), 1);
}

} // namespace
