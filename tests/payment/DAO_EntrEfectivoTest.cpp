/*
 * Checks the cash hand-over records: a day of mixed money is stored, DAO_EntrEfectivo writes its
 * rows, and the tests read back the EntrEfectivo table, the copies queued in COMUNICACIONES for
 * the central server (Servicio 2) and the e-mails in that same queue (Servicio 4). The cash
 * expected in the till is 100,000 + 57,000 sales + 5,000 tips − 10,000 expenses − 12,000 transfers
 * − 8,000 suppliers = 132,000, and later figures build on it. Card money shows in the summary but
 * stays out of that sum. SetUp stores the day before each test, so a test that adds a payment
 * shifts these totals.
 */
#include "payment/DAO_EntrEfectivo.h"

#include "orders/DAO_Comandas.h"

#include "PruebaPago.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// A working day with money of every kind: opening cash 100.000; cash sales 50.000 and, after
// midnight, 7.000; card 20.000; tips 5.000 in cash and 2.000 by card; 42.000 sold on open
// accounts; expenses 10.000 in cash and 4.000 by card; transfers −15.000 and +3.000; supplier
// payments 8.000 in cash and 1.000 by card (stored negative).
class DAO_EntrEfectivoTest : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        saldoInicial(100000);
        pago("Valor recibido ventas", "Efectivo", 50000);
        // Past midnight by the clock, yet part of the same working day: 50,000 + 7,000 = 57,000 in
        // the cash sales row.
        pago("Valor recibido ventas", "Efectivo", 7000, "00:00:30");
        pago("Valor recibido ventas", "Tarjeta", 20000);
        pago("Valor recibido propinas", "Efectivo", 5000);
        pago("Valor recibido propinas", "Tarjeta", 2000);
        venta(30000, "Pendiente");
        venta(12000, "Pendiente");
        venta(44000, "Cancelado", "Efectivo"); // its payment rows are what the till counts
        egreso("Compras y Gastos", "HIELO", 10000);
        egreso("Compras y Gastos", "GAS", 4000, "Tarjeta");
        // Transfers and supplier payments are stored with their sign, money out being negative,
        // while the expenses above are stored positive and subtracted. The transfers row is
        // therefore −15,000 + 3,000 = −12,000.
        egreso("Traslado Efectivo", "ENTREGAR EFECTIVO", -15000);
        egreso("Traslado Efectivo", "RECIBIR EFECTIVO", 3000);
        egreso("Pago Proveedores", "Pago Proveedores", -8000);
        egreso("Pago Proveedores", "Pago Proveedores", -1000, "Tarjeta");
    }

    // Returns the queued e-mails in writing order, one string each: table code, expected balance,
    // counted cash, difference, comment and cashier. An empty queue gives an empty list.
    static QStringList correos()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT Tabla, Campo1, Campo2, Campo3, Campo4, Campo5 FROM COMUNICACIONES "
            "WHERE Servicio = 4 ORDER BY Id");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringList{rs.texto("Tabla"),  rs.texto("Campo1"), rs.texto("Campo2"),
                             rs.texto("Campo3"), rs.texto("Campo4"), rs.texto("Campo5")}
                     .join('|');
        }
        return r;
    }
};

TEST_F(DAO_EntrEfectivoTest, ElResumenPoneElConteoJuntoALasCifrasDeTodoElDia)
{
    DAO_EntrEfectivo dao;

    // The count is 12,000 below the 132,000 expected, so the difference row must be negative. The
    // blanks around the comment must not reach its row.
    ASSERT_TRUE(dao.registrarEntregaTotal(120000, "LUIS CAJERO", "  sin novedad  "));

    // The order matters, since other tests pick these rows by index. The third field is the
    // approver, except in the last row, where the comment takes its place. The open accounts are
    // 30,000 + 12,000; the settled sale of 44,000 is not among them.
    EXPECT_THAT(
        entregas(),
        ElementsAre(
            "Saldo Inicial|100000.00|LUIS CAJERO", "Total Ventas Efectivo|57000.00|LUIS CAJERO",
            "Total Ventas Tarjeta|20000.00|LUIS CAJERO", "Ventas por Facturar|42000.00|LUIS CAJERO",
            "Propinas Efectivo|5000.00|LUIS CAJERO", "Propinas Tarjeta|2000.00|LUIS CAJERO",
            "Compras y Gastos Efectivo|10000.00|LUIS CAJERO",
            "Compras y Gastos Tarjeta|4000.00|LUIS CAJERO",
            "Total Compras y Gastos|14000.00|LUIS CAJERO", "Total Traslados|-12000.00|LUIS CAJERO",
            "Pago Proveedores Efectivo|-8000.00|LUIS CAJERO",
            "Pago Proveedores Tarjeta|-1000.00|LUIS CAJERO",
            "Saldo Registrado|120000.00|LUIS CAJERO", "Saldo actual|132000.00|LUIS CAJERO",
            "Diferencia|-12000.00|LUIS CAJERO", "Observaciones|0.00|sin novedad"));
    Recordset rs =
        ConexionBD().Query("SELECT DISTINCT Fecha, Hora, Responsable, Cantidad FROM EntrEfectivo");
    // DISTINCT folds the sixteen rows into one only if date, time, cashier and quantity agree in
    // all of them, so the whole summary must carry a single time stamp.
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("Fecha"), "2024-03-05");
    EXPECT_EQ(rs.texto("Hora"), "12:30:45");
    EXPECT_EQ(rs.texto("Responsable"), "ANA CAJERA");
    EXPECT_EQ(rs.numero("Cantidad"), 0);
    // Every row goes to the central server as it is stored, key first; no e-mail while the
    // setting is off.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Servicio = 2 AND Tabla = 18 AND "
                     "Funcion = 'A' AND Destino = '000000000000000' AND Campo1 = "
                     "CAST((SELECT MIN(Id) FROM EntrEfectivo) AS TEXT) AND Campo2 = "
                     "'Saldo Inicial'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 18"), 16);
    EXPECT_TRUE(correos().isEmpty());
}

// A delivery of 10.000 with its charge of 3.000, both paid in cash, adds 13.000 to the till: the
// hand-over expects the same cash as the cash screen, the slips and the close.
TEST_F(DAO_EntrEfectivoTest, ElCargoDeUnDomicilioEnEfectivoEstaEnElSaldoActual)
{
    cfg().cfgEmailEntregaDeCaja = true;
    pago("Valor recibido ventas", "Efectivo", 10000);
    pago("Valor recibido domicilio", "Efectivo", 3000);
    ASSERT_EQ(DAO_Comandas().saldoActual(), 145000);

    ASSERT_TRUE(DAO_EntrEfectivo().registrarEntregaTotal(145000, "LUIS CAJERO", ""));

    const QStringList filas = entregas();
    // The sales row grows by the 10,000 alone, from 57,000 to 67,000; the 3,000 charge is in the
    // balance but not in this row.
    EXPECT_EQ(filas.at(1), "Total Ventas Efectivo|67000.00|LUIS CAJERO");
    EXPECT_EQ(filas.at(13), "Saldo actual|145000.00|LUIS CAJERO");
    EXPECT_EQ(filas.at(14), "Diferencia|0.00|LUIS CAJERO");
    // The mail's balance leaves the 5.000 of cash tips out, and only them.
    EXPECT_THAT(correos(), ElementsAre("18|140000|145000|5000||ANA CAJERA"));
}

TEST_F(DAO_EntrEfectivoTest, ElCorreoLlevaElSaldoSinPropinasYElComentarioEntero)
{
    cfg().cfgEmailEntregaDeCaja = true;
    // Two hundred characters with a blank at each end. The stored row keeps 149 letters because
    // the text is cut to 150 first, leaving the leading blank and 149 letters, and trimmed
    // afterwards. Trimming before the cut would leave 150 letters.
    const QString comentario = QString(" ") + QString(198, QChar('x')) + " ";

    ASSERT_TRUE(DAO_EntrEfectivo().registrarEntregaTotal(120000, "LUIS CAJERO", comentario));

    // The balance of the mail leaves the 5.000 of cash tips out; the summary counts them.
    EXPECT_THAT(correos(), ElementsAre("18|127000|120000|-7000|" + comentario + "|ANA CAJERA"));
    EXPECT_EQ(entregas().last(), "Observaciones|0.00|" + QString(149, QChar('x')));
}

TEST_F(DAO_EntrEfectivoTest, UnaFilaDeDenominacionGuardaElValorComoNumero)
{
    DAO_EntrEfectivo dao;

    ASSERT_TRUE(dao.registrarEntrega("50.000", 3, 150000, ""));
    // A denomination with no pieces still gets its row.
    ASSERT_TRUE(dao.registrarEntrega("1.000", 0, 0, ""));

    EXPECT_THAT(entregas(), ElementsAre("50.000|150000.00|", "1.000|0.00|"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM EntrEfectivo WHERE Cantidad = 3"), 1);
    // The label keeps its dot as text, while the queued value is the plain number 150000.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 18 AND Campo2 = '50.000' "
                     "AND Campo3 = '3' AND Campo4 = '150000'"),
              1);
}

TEST_F(DAO_EntrEfectivoTest, ElHistorialDeUnDiaVaEnOrdenDeEscrituraYLasConsultasDeHora)
{
    DAO_EntrEfectivo dao;
    EXPECT_EQ(dao.UltimaHora(), "00:00:00");
    EXPECT_EQ(dao.saldoHora("12:30:45"), 100000); // no hand-over: the opening cash
    EXPECT_EQ(dao.saldoEntrega(), 0);
    ASSERT_TRUE(dao.registrarEntrega("20.000", 2, 40000, "LUIS CAJERO"));
    ASSERT_TRUE(dao.registrarEntregaTotal(40000, "LUIS CAJERO", ""));
    // This row belongs to the previous day, so it must stay out of the 17 counted below (one
    // denomination and sixteen of the summary) although it was inserted last.
    ConexionBD().comando("INSERT INTO EntrEfectivo (Concepto, Valor, Fecha, Hora) "
                         "VALUES ('Saldo Inicial', 1, '2024-03-04', '23:00:00')");

    Recordset rs = dao.historialEntregas("05/03/2024");

    ASSERT_EQ(rs.RecordCount(), 17);
    EXPECT_EQ(rs.FieldCount(), 5);
    EXPECT_EQ(rs.texto("Concepto"), "20.000");
    EXPECT_EQ(rs.texto("Responsable"), "ANA CAJERA");
    EXPECT_EQ(rs.texto("Aprueba"), "LUIS CAJERO");
    rs.MoveLast();
    EXPECT_EQ(rs.texto("Concepto"), "Observaciones");
    // Both day formats are taken, 05/03/2024 above and 2024-03-04 here; text that is no date gives
    // no rows.
    EXPECT_EQ(dao.historialEntregas("2024-03-04").RecordCount(), 1);
    EXPECT_EQ(dao.historialEntregas("no es fecha").RecordCount(), 0);
    EXPECT_EQ(dao.UltimaHora(), "12:30:45");
    // Once a summary exists at that time, its counted cash of 40,000 takes the place of the
    // opening 100,000.
    EXPECT_EQ(dao.saldoHora("12:30:45"), 40000);
    EXPECT_EQ(dao.saldoEntrega(), 0);
}

TEST_F(DAO_EntrEfectivoTest, UnResumenQueNoSePuedeEscribirNoDejaNadaNiEnLaCola)
{
    // The failure comes when part of the sixteen rows has been written, so an empty table means
    // they were rolled back. With the e-mail setting on, the empty queue covers the mail as well
    // as the copies for the server.
    fallaLaFilaDiez("EntrEfectivo");
    cfg().cfgEmailEntregaDeCaja = true;
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(DAO_EntrEfectivo().registrarEntregaTotal(120000, "LUIS CAJERO", ""));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM EntrEfectivo"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

} // namespace
