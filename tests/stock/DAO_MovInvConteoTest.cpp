/*
 * Exercises physical stock counts against a real test database: recording a count, replacing it,
 * removing it, recalculating its shortages and surpluses, and closing balances. The shared fixture
 * seeds one supply with an earlier count and two movements, and each test calls the stock classes
 * and then reads movinv, INSUMOS and the COMUNICACIONES queue back to check that the three agree.
 * Failure tests photograph those tables, make one statement or notice fail, and require the same
 * picture afterwards. New counts are dated 2024-03-14, the working day, although the clock text
 * they store says 15/03/2024.
 */
#include "stock/DAO_MovInv.h"

#include "PruebaMovInv.h"

#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "data/DAO_Comunicaciones.h"
#include "domain/FichaTercero.h"
#include "data/Transaccion.h"
#include "domain/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/ColaServidor.h"
#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

// ---- Physical counts
// -----------------------------------------------------------------------------

class ConteoTest : public LecturasTest {
protected:
    void SetUp() override
    {
        LecturasTest::SetUp();
        // Counted 10 on the 10th, then 5 in and 8 out: 7 in the books at the last close.
        insumo("20010001", "HARINA", 2, "2024-03-10", 10);
        // The count needs its own movinv row besides the supply's UInvC and UInvF, because
        // removing or recalculating counts looks for earlier ones in movinv. These three rows take
        // IDs 1 to 3, which later expectations rely on.
        historia("20010001", "HARINA", "Registro Inventario", 10, "2024-03-10");
        historia("20010001", "HARINA", "Compra", 5, "2024-03-11");
        // Outgoing stock is stored as a negative quantity, so the balance is a plain sum: 10 + 5 -
        // 8 = 7.
        historia("20010001", "HARINA", "Producto Preparado para la Venta", -8, "2024-03-13");
    }
    // Renders the working day's movements as "Concepto|Cantidad|Control" in ID order, so a
    // comparison checks the order of insertion as well as the content. Rows seeded by historia
    // show an empty Control, while rows written by a count show 2.
    static QStringList filasDelDia()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query("SELECT Concepto, Cantidad, Control FROM movinv WHERE "
                                          "Fecha = '2024-03-14' ORDER BY ID");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1|%2|%3")
                     .arg(rs.texto("Concepto"))
                     .arg(rs.numero("Cantidad"))
                     .arg(rs.texto("Control"));
        }
        return r;
    }
};

// One count against books that stand at 7, with the movement rows and the stored count it must
// leave behind.
struct CasoConteo {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits or underscores.
    const char *nombre;
    double contado;
    QStringList filas;
    double guardado; // UInvC afterwards
};

// GoogleTest finds this overload by argument type and prints the case name in its messages;
// without it, it would fall back to a raw dump of the struct.
void PrintTo(const CasoConteo &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class ConteoCasosTest : public ConteoTest, public ::testing::WithParamInterface<CasoConteo> {};

// Checks three effects of one count: the day's rows, one queued notice for each of those rows, and
// the supply's own last count and date.
TEST_P(ConteoCasosTest, UnConteoSeComparaConElSaldoEnLibros)
{
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", GetParam().contado));

    EXPECT_EQ(filasDelDia(), GetParam().filas);
    // Each row written for the day owes one 'A' notice, so an exact count expects one and a count
    // with a difference expects two.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8 AND Funcion = 'A' AND "
                     "Destino = '000000000000000'"),
              GetParam().filas.size());
    const FichaInsumo f = DAO_Inventar().cargarInsumo("20010001", false);
    // An exact comparison: for the 7.0000000001 case the stored count must be 7 itself, not merely
    // close to it.
    EXPECT_EQ(f.UInvC, GetParam().guardado);
    EXPECT_EQ(f.UInvF, QDate(2024, 3, 14));
}

// The difference is stored as a positive quantity and the concept carries its direction: counting
// 5 against 7 gives Faltante 2, and 7.25 gives Sobrante 0.25. A count of 0 is a real count, so all
// 7 are reported missing. A deviation as tiny as 0.0000000001 must not create a difference row.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConteoCasosTest,
    ::testing::Values(
        CasoConteo{"Faltante", 5, {"Registro Inventario|5|2", "Faltante|2|2"}, 5},
        CasoConteo{"Exacto", 7, {"Registro Inventario|7|2"}, 7},
        CasoConteo{"Sobrante", 7.25, {"Registro Inventario|7.25|2", "Sobrante|0.25|2"}, 7.25},
        CasoConteo{"CeroSobreSaldoPositivo", 0, {"Registro Inventario|0|2", "Faltante|7|2"}, 0},
        CasoConteo{"DecimalesQueCuadran", 7.0000000001, {"Registro Inventario|7|2"}, 7}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConteoTest, ElConteoGuardaSusTextosYSuUsuario)
{
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 5));

    Recordset rs =
        ConexionBD().Query("SELECT * FROM movinv WHERE Fecha = '2024-03-14' ORDER BY ID");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("Nombre"), QStringLiteral("HARINA"));
    // The text carries the clock's date and time, while the row itself is filed under the working
    // day, 2024-03-14. The double space before the time is part of the expected text.
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Realizado 15/03/2024 a las  12:30:45"));
    // The user name contains quotes, so this also checks that such a value reaches the row
    // unchanged.
    EXPECT_EQ(rs.texto("Usuario"), QStringLiteral("CAJERO 'A'"));
    EXPECT_EQ(rs.texto("Unidad"), QStringLiteral("Kilo"));
    EXPECT_EQ(rs.texto("Hora"), QStringLiteral("12:30:45"));
    EXPECT_TRUE(rs.Fields("Item").isNull());
    rs.MoveNext();
    // The second row is the difference, and its text names the day of the count rather than the
    // clock's date.
    EXPECT_EQ(rs.texto("Detalle"), QStringLiteral("Diferencias Inventario 14/03/2024"));
    // The balance restarts from the new count. The Faltante of 2 only explains the gap and must
    // not be subtracted again, which would give 3.
    EXPECT_DOUBLE_EQ(DAO_MovInv().getSaldoInsumoUltimoCierre("20010001"), 5);
}

// The second count is compared with the books without the first: 9 against 7 gives Sobrante 2, not
// 4 against the replaced count of 5. The first count and its difference both disappear and are
// announced as deleted.
TEST_F(ConteoTest, UnSegundoConteoDelDiaReemplazaAlPrimeroYSuDiferencia)
{
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 5));
    // contar returns the first column of the first row, here an ID rather than a tally. Both IDs
    // must be read now, since the second count deletes their rows.
    const QString conteo =
        QString::number(contar("SELECT ID FROM movinv WHERE Concepto = "
                               "'Registro Inventario' AND Fecha = '2024-03-14'"));
    const QString faltante =
        QString::number(contar("SELECT ID FROM movinv WHERE Concepto = 'Faltante'"));

    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 9));

    EXPECT_THAT(filasDelDia(), ::testing::ElementsAre("Registro Inventario|9|2", "Sobrante|2|2"));
    // The deletion notices carry the removed row's ID in Campo1, the count first and its
    // difference after it.
    EXPECT_THAT(
        [] {
            QStringList r;
            Recordset rs = ConexionBD().Query(
                "SELECT Campo1 FROM COMUNICACIONES WHERE Tabla = 8 AND Funcion = 'E' ORDER BY Id");
            for (; !rs.eof(); rs.MoveNext()) {
                r << rs.texto("Campo1");
            }
            return r;
        }(),
        ::testing::ElementsAre(conteo, faltante));
    EXPECT_EQ(DAO_Inventar().cargarInsumo("20010001", false).UInvC, 9);
}

TEST_F(ConteoTest, QuitarElUnicoConteoDejaCeroAlPrincipioDelAno)
{
    // Drops the seeded history so that the count made next has no earlier one to fall back on.
    ConexionBD().comando("DELETE FROM movinv");
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 3));

    ASSERT_TRUE(DAO_MovInv().eliminarRegistroInventario("20010001"));

    const FichaInsumo f = DAO_Inventar().cargarInsumo("20010001", false);
    EXPECT_EQ(f.UInvC, 0);
    // With no earlier count in movinv, the supply falls back to zero on the first day of the year.
    EXPECT_EQ(f.UInvF, QDate(2024, 1, 1));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv"), 0);
}

// The central server's copy of the supply follows the count's removal: the count and its
// difference go as deleted, then the supply with the count it had before (10 on the 10th).
TEST_F(ConteoTest, QuitarElConteoAnunciaElInsumoComoQueda)
{
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 5));
    // Discards the notices queued by the count itself, leaving only those of its removal to
    // compare.
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);

    ASSERT_TRUE(DAO_MovInv().eliminarRegistroInventario("20010001"));

    // Each expected line reads table, function, destination and then the chosen columns. Rows 4
    // and 5 are the count and its Faltante, following the three seeded ones. For the supply,
    // Campo18 and Campo19 hold the date and amount of its last count, so they must already show
    // the restored values when the notice is queued.
    FormatoCola formato = FormatoCola::sinServicio(0);
    formato.columnas << "Campo1"
                     << "Campo2"
                     << "Campo3"
                     << "Campo18"
                     << "Campo19";
    EXPECT_THAT(colaServidor(formato),
                ::testing::ElementsAre("8/E/000000000000000/4/20010001/HARINA/0/",
                                       "8/E/000000000000000/5/20010001/HARINA/0/",
                                       "1/A/000000000000000/20010001/HARINA//2024-03-10/10"));
    const FichaInsumo f = DAO_Inventar().cargarInsumo("20010001", false);
    EXPECT_EQ(f.UInvC, 10);
    EXPECT_EQ(f.UInvF, QDate(2024, 3, 10));
}

TEST_F(ConteoTest, UnAvisoRechazadoDejaElConteoComoEstaba)
{
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 5));
    // Reads one number per query, so that the state before and after the failed call can be
    // compared as a list.
    const auto foto = [] {
        QStringList r;
        for (const char *sql :
             {"SELECT COUNT(*) FROM movinv", "SELECT COUNT(*) FROM COMUNICACIONES",
              "SELECT SUM(Cantidad) FROM movinv", "SELECT UInvC FROM INSUMOS",
              "SELECT COUNT(*) FROM INSUMOS WHERE UInvF = '2024-03-14'"}) {
            r << QString::number(contar(sql));
        }
        return r;
    };
    const QStringList antes = foto();
    // Pins the starting state so the later comparison means something: three seeded rows plus the
    // count and its difference make 5, and their quantities add up to 10 + 5 - 8 + 5 + 2 = 14.
    ASSERT_EQ(antes, QStringList({"5", "3", "14", "5", "1"}));
    // The supply's notice comes after those of the two deleted rows, so a refusal here strikes
    // when the removal is well under way, and everything done before it has to be undone.
    rechazarAvisos(DAO_Comunicaciones::Insumos);
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_MovInv().eliminarRegistroInventario("20010001"));

    EXPECT_EQ(foto(), antes);
}

// Names the table and the kind of statement that must fail, with an optional condition on the row
// being written; an empty condicion sets none.
struct CasoFallo {
    const char *nombre;
    const char *tabla;
    const char *sentencia;
    const char *condicion;
};

void PrintTo(const CasoFallo &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class ConteoFalloTest : public ConteoTest, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(ConteoFalloTest, UnConteoQueFallaNoCambiaNingunaTabla)
{
    // A first count is needed so that the second has rows to delete; otherwise the DELETE case
    // would have nothing to fail on.
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 5));
    const auto foto = [] {
        QStringList r;
        for (const char *sql :
             {"SELECT COUNT(*) FROM movinv", "SELECT COUNT(*) FROM COMUNICACIONES",
              "SELECT COUNT(*) FROM CORRECCIONES", "SELECT SUM(Cantidad) FROM movinv",
              "SELECT UInvC FROM INSUMOS",
              "SELECT COUNT(*) FROM INSUMOS WHERE UInvF = '2024-03-14'"}) {
            r << QString::number(contar(sql));
        }
        return r;
    };
    const QStringList antes = foto();
    // Armed only after the first count and the snapshot, so that the fault hits the second count
    // alone.
    fallaLaTabla(GetParam().tabla, GetParam().sentencia, GetParam().condicion);
    dialogos->expectMessage(Kind::Plain);

    // The value 9 matters: against books of 7 it produces a Sobrante, the very row that the first
    // case's condition rejects.
    EXPECT_FALSE(DAO_MovInv().registrarInventario("20010001", 9));

    EXPECT_EQ(foto(), antes);
}

// The faults fall on different steps of replacing a count: deleting the old rows, inserting the
// difference, updating the supply and queuing the notice. Whichever fails, the whole operation
// must leave no trace.
INSTANTIATE_TEST_SUITE_P(Casos, ConteoFalloTest,
                         ::testing::Values(CasoFallo{"LaDiferencia", "movinv", "INSERT",
                                                     "NEW.Concepto = 'Sobrante'"},
                                           CasoFallo{"ElInsumo", "INSUMOS", "UPDATE", ""},
                                           CasoFallo{"ElBorradoDelPrimero", "movinv", "DELETE", ""},
                                           CasoFallo{"ElAviso", "COMUNICACIONES", "INSERT", ""}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ConteoTest, UnInsumoQueNoExisteNoSeCuenta)
{
    // An unknown code is reported as an error, unlike the failed writes above, which expect a
    // plain message.
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(DAO_MovInv().registrarInventario("20019999", 5));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinv WHERE Codigo = '20019999'"), 0);
}

TEST_F(ConteoTest, LosConteosAnterioresYSusFechas)
{
    // Leaves three counts in movinv: 10 on the 10th, 6 on the 12th and 4 on the 14th. The supply's
    // own row still says 10 on the 10th, which lets the checks below tell the two sources apart.
    historia("20010001", "HARINA", "Registro Inventario", 6, "2024-03-12");
    historia("20010001", "HARINA", "Registro Inventario", 4, "2024-03-14");
    DAO_MovInv dao;

    // The date is both input and output: it may come as day/month/year and is rewritten in ISO
    // form. Up to the 13th there are two counts, of the 12th and the 10th, and the older one is
    // returned.
    QString referencia = "13/03/2024";
    FichaInsumo ancla = dao.getUltimosRegistros(20010001, referencia);
    EXPECT_EQ(referencia, QStringLiteral("2024-03-13"));
    EXPECT_EQ(ancla.UInvF, QDate(2024, 3, 10)) << "the older of the two latest on or before";
    EXPECT_EQ(ancla.Cantidad, 10);
    EXPECT_EQ(ancla.Nombre, QStringLiteral("HARINA"));
    referencia = "2024-03-11";
    EXPECT_EQ(dao.getUltimosRegistros(20010001, referencia).UInvF, QDate(2024, 3, 10))
        << "a single count";
    // Before any count the result is a placeholder: quantity zero, a date one year before the
    // clock's 15/03/2024, and the requested code still filled in.
    referencia = "2024-03-01";
    ancla = dao.getUltimosRegistros(20010001, referencia);
    EXPECT_EQ(ancla.UInvF, QDate(2023, 3, 15));
    EXPECT_EQ(ancla.Cantidad, 0);
    EXPECT_EQ(ancla.Codigo, QStringLiteral("20010001"));
    // Taken from the newest count in movinv, 4 on the 14th, not from the supply row, which still
    // holds 10.
    EXPECT_EQ(dao.getUltimoRegistro("20010001").UInvC, 4);
    EXPECT_EQ(dao.getFechaUltimoRegistroSaldo(), QStringLiteral("2024-03-10"))
        << "the supplies' own UInvF";
    EXPECT_EQ(DAO_Inventar().getFechaUltimoRegistroSaldo(2), QStringLiteral("2024-03-14"));
    // When no count matches, a fixed early date comes back instead of an empty string.
    EXPECT_EQ(DAO_Inventar().getFechaUltimoRegistroSaldo(5), QStringLiteral("2001-01-01"));
}

TEST_F(ConteoTest, LasDiferenciasDelUltimoConteoYLasDelMes)
{
    ConexionBD().comando("INSERT INTO INVENTAR (Nombre, Filtro, CantidadMedida) VALUES "
                         "('HARINA', 1, 500)");
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20010001", 5));
    // Together with today's Faltante of 2 there are now three differences in March, one of them
    // from 2023, to separate the queries that look at the year from those that do not.
    historia("20010001", "HARINA", "Sobrante", 3, "2024-03-02");
    historia("20010001", "HARINA", "Faltante", 1, "2023-03-02");
    DAO_MovInv dao;

    Recordset hoy = dao.InconsistenciasHoy(2);
    ASSERT_EQ(hoy.RecordCount(), 1);
    EXPECT_EQ(hoy.texto("NOMBRE"), QStringLiteral("HARINA"));
    EXPECT_EQ(hoy.numero("CANTIDAD"), 2);
    EXPECT_EQ(hoy.texto("CONCEPTO"), QStringLiteral("Faltante"));
    EXPECT_EQ(hoy.texto("MEDIDA"), QStringLiteral("Kilo"));
    EXPECT_EQ(dao.InconsistenciasHoy(0).RecordCount(), 1);
    EXPECT_EQ(dao.InconsistenciasMes(1, 3).RecordCount(), 3) << "March of every year";

    // Unlike the recordset above, this list leaves out 2023 and runs from newest to oldest. It
    // ends with a blank element, so callers must not take its size as the number of rows.
    const QList<FichaMovimiento> mes = dao.getFaltantesMes(1, 3);
    ASSERT_EQ(mes.size(), 3) << "two rows and a blank";
    EXPECT_EQ(mes[0].Fecha, QStringLiteral("2024-03-14"));
    EXPECT_EQ(mes[1].Concepto, QStringLiteral("Sobrante"));
    EXPECT_TRUE(mes[2].Nombre.isEmpty());
    // The movement is identified by its ID, and the explanation given here comes back as
    // Antecedente when the list is read again.
    ASSERT_TRUE(dao.LegalizarFaltante("Derrame", mes[0].ID));
    EXPECT_EQ(dao.getFaltantesMes(1, 3)[0].Antecedente, QStringLiteral("Derrame"));
    EXPECT_EQ(dao.ListaInconsistenciasSinLegalizar(1, 3).size(), 2);
    // Passed by reference and rewritten in ISO form, like the reference date of the earlier
    // counts. The one difference of that day plus the blank element make a size of 2.
    QString dia = "02/03/2024";
    EXPECT_EQ(dao.getFaltantesDia(1, dia).size(), 2);
    EXPECT_EQ(dia, QStringLiteral("2024-03-02"));
    EXPECT_EQ(dao.getFaltantesMes(1, 4).size(), 1) << "no rows: one blank element";
}

TEST_F(ConteoTest, RecalcularLasDiferenciasLasRehaceEntreConteosSeguidos)
{
    // Inserted directly, so no difference is worked out yet; the recalculation has to find 10 + 5
    // - 8 = 7 against 6 by itself.
    historia("20010001", "HARINA", "Registro Inventario", 6, "2024-03-14"); // books 7: 1 short
    historia("20010001", "HARINA", "Faltante", 99, "2024-03-14");           // a wrong one
    FichaInsumo f = DAO_Inventar().cargarInsumo("20010001", false);

    ASSERT_TRUE(DAO_MovInv().recalcularDiferencias(f));

    EXPECT_THAT(filasDelDia(), ::testing::ElementsAre("Registro Inventario|6|", "Faltante|1|2"));
    // Recalculating rewrites the differences without queuing notices, whereas recording a count
    // does queue them.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(ConteoTest, RecalcularComparaCadaParDeConteosSeguidosConLoMovidoEntreEllos)
{
    // After the count of the 10th (10, then +5 and -8): 6 on the 14th (1 short); +2 on the
    // 15th and 9 on the 16th (1 over); a second count of the 16th, 9 again (nothing moved
    // between counts of one day: no difference).
    historia("20010001", "HARINA", "Registro Inventario", 6, "2024-03-14");
    historia("20010001", "HARINA", "Compra", 2, "2024-03-15");
    historia("20010001", "HARINA", "Registro Inventario", 9, "2024-03-16");
    historia("20010001", "HARINA", "Registro Inventario", 9, "2024-03-16");
    // Belongs to no real gap. From 6 on the 14th plus 2 bought the books say 8, so the count of 9
    // leaves a surplus of 1, which must take the place of this 7.
    historia("20010001", "HARINA", "Sobrante", 7, "2024-03-16"); // replaced
    FichaInsumo f = DAO_Inventar().cargarInsumo("20010001", false);

    ASSERT_TRUE(DAO_MovInv().recalcularDiferencias(f));

    // Reads differences of every date, so a stale row left behind or an extra one for the repeated
    // count would show up.
    Recordset rs = ConexionBD().Query("SELECT Concepto, Fecha, Cantidad FROM movinv WHERE "
                                      "Concepto IN ('Faltante', 'Sobrante') ORDER BY Fecha");
    QStringList vistas;
    for (; !rs.eof(); rs.MoveNext()) {
        vistas << rs.texto("Concepto") + "|" + rs.texto("Fecha") + "|" +
                      QString::number(rs.numero("Cantidad"));
    }
    EXPECT_THAT(vistas, ::testing::ElementsAre("Faltante|2024-03-14|1", "Sobrante|2024-03-16|1"));
}

// ---- Closing balances
// -------------------------------------------------------------------------------

TEST_F(ConteoTest, ElSaldoDelCierreEsElConteoMasLoMovidoDespues)
{
    // SAL has a count on its supply row but no movements, so its balance is that count alone.
    insumo("20010002", "SAL", 2, "2024-03-01", 4);
    ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, UInvC) VALUES ('2001', 'GRUPO', 3)");
    DAO_MovInv dao;

    EXPECT_DOUBLE_EQ(dao.getSaldoInsumoUltimoCierre("20010001"), 7);
    EXPECT_DOUBLE_EQ(dao.getSaldoInsumoUltimoCierre("20010002"), 4);
    EXPECT_DOUBLE_EQ(dao.getSaldoInsumoUltimoCierre("2001"), 3) << "not in the balances: UInvC";
    // The group '2001' is left out of the full list, although asking for it by code still answers
    // with its UInvC.
    EXPECT_EQ(dao.getAllSaldoInsumoUltimoCierreRs().RecordCount(), 2);

    // Copies the closing balances into CantKal for all three rows, including '2001', which
    // receives its UInvC of 3.
    ASSERT_TRUE(DAO_Inventar().setSaldoCierre());

    EXPECT_EQ(contar("SELECT CantKal FROM INSUMOS WHERE Codigo = '20010001'"), 7);
    EXPECT_EQ(contar("SELECT CantKal FROM INSUMOS WHERE Codigo = '20010002'"), 4);
    EXPECT_EQ(contar("SELECT CantKal FROM INSUMOS WHERE Codigo = '2001'"), 3);
}

} // namespace
