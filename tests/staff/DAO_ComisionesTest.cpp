/*
 * Checks the list of confirmed staff, the daily copy of commissions and the commission history
 * against a real test database. The fixtures build on each other: PersonalTest loads the users,
 * ComisionesTest adds a view with settled sales, and HistoricoComisionesTest fills the copied
 * commissions and the ledger directly. Results are flattened by filas into one text per row, so
 * the expectations fix column order, row order and number format together.
 */
#include "staff/DAO_Comisiones.h"
#include "staff/DAO_Program.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

namespace {

// Joins the cells of a row with "|". A recordset that failed gives an empty list just as one
// without rows does, so a test that must tell them apart has to check ok() itself.
QStringList filas(Recordset rs)
{
    QStringList r;
    for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
        QStringList celdas;
        for (int c = 0; c < rs.FieldCount(); ++c) {
            celdas << rs.Fields(c).toString();
        }
        r << celdas.join('|');
    }
    return r;
}

// Staff of the working date 2024-03-05: ANA (user 10, "MESERO"), two users named PEDRO (30 and
// 20, "CAJERO"), and LUIS (40) who is no user of the commissions' view.
class PersonalTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = "2024-03-05";
        // PEDRO is inserted with 30 before 20, and the expected rows take 20, the smaller id. A
        // join by name without that choice would give his rows twice.
        ConexionBD().comando("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, acceso) VALUES "
                             "(10, 110, 'ANA', 'MESERO'), (30, 130, 'PEDRO', 'CAJERO'), "
                             "(20, 120, 'PEDRO', 'COCINA'), (40, 140, 'LUIS', 'MESERO')");
    }
};

TEST_F(PersonalTest, LosConfirmadosDelDiaUnaVezCadaUno)
{
    ConexionBD().comando(
        "INSERT INTO Program (Fecha, Nombre, Confirmacion) VALUES ('2024-03-05', 'ANA', 'Si'), "
        "('2024-03-05', 'PEDRO', 'Si'), ('2024-03-05', 'LUIS', 'No'), "
        "('2024-03-04', 'LUIS', 'Si'), ('2024-03-05', 'Meta Asignada', 'Si'), "
        "('2024-03-05', 'NADIE', 'Si')");

    // LUIS drops out because his row of the day says No and his Si belongs to the day before.
    // "Meta Asignada" and NADIE are confirmed but have no row in PW. PEDRO has one Program row and
    // two users, yet appears once.
    EXPECT_EQ(filas(DAO_Program().listaConfirmados()),
              (QStringList{"10|ANA|MESERO", "20|PEDRO|COCINA"}));
}

TEST_F(PersonalTest, UnaListaQueNoSePuedeLeerSeDiceYVuelveVacia)
{
    ConexionBD().comando("DROP TABLE Program");
    // The message has to be announced before the call that shows it.
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    Recordset rs = DAO_Program().listaConfirmados();

    EXPECT_TRUE(rs.ok()) << "the close goes on as with nobody confirmed";
    EXPECT_TRUE(rs.eof());
    // The replacement is empty but still has its columns, so callers can ask for fields by name.
    EXPECT_TRUE(rs.hasField("idTercero"));

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).title, "Error Program Lista Confirmados");
}

// The view with a rule of 10 % of each settled line, as the business would set it.
class ComisionesTest : public PersonalTest {
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        // The view of the test database is replaced, so the figures below depend on this rule
        // alone.
        ASSERT_GE(ConexionBD().comando("DROP VIEW RendimientoEmpleado"), 0);
        ASSERT_GE(ConexionBD().comando(
                      "CREATE VIEW RendimientoEmpleado AS SELECT C.IdComanda AS IDCOMANDA, "
                      "C.Mesero AS MESERO, C.NombreProducto AS NOMBREPRODUCTO, C.Cantidad AS CNT, "
                      "CASE WHEN C.Especie = 'Efectivo' THEN C.BImp + C.ImpVr ELSE 0 END AS "
                      "EFECTIVO, CASE WHEN C.Especie <> 'Efectivo' THEN C.BImp + C.ImpVr ELSE 0 "
                      "END AS TARJETA, 0 AS DESCUENTOS, 0.1 AS COMISION, "
                      "(C.BImp + C.ImpVr) * 0.1 AS TURNO FROM COMANDAS C WHERE C.Concepto = "
                      "'Ventas' AND C.Estado = 'Cancelado' AND C.Especie <> 'Cortesia'"),
                  0);
        linea("ANA", "TINTO", 10000, "Efectivo");
        linea("ANA", "CAFE", 5000, "Tarjeta");
        linea("PEDRO", "PAN", 2000, "Efectivo");
        // OTRO passes the view but is no user, so the DAO has to leave this line out. The Cortesia
        // line after it is already filtered by the view.
        linea("OTRO", "PAN", 9000, "Efectivo");
        linea("ANA", "POSTRE", 7000, "Cortesia");
    }
    // The amount is bound twice, as Valor and as BImp, with ImpVr at 0, so the view sees exactly
    // valor as the sale. A failed ASSERT leaves just this helper, not the test that called it.
    static void linea(const char *mesero, const char *producto, double valor, const char *especie)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO COMANDAS (NombreProducto, Valor, Cantidad, Mesero, Estado, "
                      "Concepto, Especie, BImp, ImpVr, Fecha) VALUES (?, ?, -1, ?, 'Cancelado', "
                      "'Ventas', ?, ?, 0, '2024-03-05')",
                      {QString::fromLatin1(producto), valor, QString::fromLatin1(mesero),
                       QString::fromLatin1(especie), valor}),
                  1);
    }
};

TEST_F(ComisionesTest, LaCopiaDelDiaFechadaYUnaFilaPorLinea)
{
    ASSERT_TRUE(DAO_Comisiones().setComisionesDia());

    // VENTA takes in cash and card alike: CAFE was paid by card and TINTO in cash. The view
    // exposes no date, so the copied rows get the working date from the DAO.
    EXPECT_EQ(
        filas(ConexionBD().Query("SELECT IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, "
                                 "COMISION, TURNO, FECHA FROM Comisiones "
                                 "ORDER BY NOMBREPRODUCTO")),
        (QStringList{"10|ANA|CAFE|5000|0.1|500|2024-03-05", "20|PEDRO|PAN|2000|0.1|200|2024-03-05",
                     "10|ANA|TINTO|10000|0.1|1000|2024-03-05"}));
}

// ANA earns 1000 + 500 = 1500. PEDRO gets 200 once although two users bear his name. The figures
// are read without calling setComisionesDia first.
TEST_F(ComisionesTest, ElHonorarioDeCadaPersonaUnaVez)
{
    EXPECT_EQ(filas(DAO_Comisiones().getComisionesDiaRs()),
              (QStringList{"10|1500|ANA", "20|200|PEDRO"}));
}

// The history of a week of ANA (user 10), with ledger movements of her, of PEDRO whose copied
// rows begin after the range, and of LUIS who has none.
class HistoricoComisionesTest : public PersonalTest {
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        // The two lines at 0.1 fall inside the range and must merge; the one at 0.2 must stay
        // apart although product and date match. TINTE lies before the range and PEDRO's copy
        // after it.
        copia(10, "ANA", "CORTE", 30000, 0.1, 3000, "2024-03-01");
        copia(10, "ANA", "CORTE", 20000, 0.1, 2000, "2024-03-04");
        copia(10, "ANA", "CORTE", 10000, 0.2, 2000, "2024-03-04");
        copia(10, "ANA", "TINTE", 90000, 0.1, 9000, "2024-02-28");
        copia(20, "PEDRO", "CORTE", 10000, 0.1, 1000, "2024-03-10");
        movimiento(10, "ANA", "ANTICIPO", 10000, "2024-03-02");
        // Two identical movements on purpose: they must add up, not collapse into one.
        movimiento(10, "ANA", "PRESTAMO", -2000, "2024-03-03");
        movimiento(10, "ANA", "PRESTAMO", -2000, "2024-03-03");
        // Left out by its concept, since commissions already come from the copied rows; the next
        // one falls out by its date.
        movimiento(10, "ANA", "COMISION", -5000, "2024-03-04");
        movimiento(10, "ANA", "ANTICIPO", 7000, "2024-03-06");
        movimiento(20, "PEDRO", "ANTICIPO", 3000, "2024-03-03");
        movimiento(40, "LUIS", "ANTICIPO", 4000, "2024-03-03");
    }
    static void copia(int id, const char *nombre, const char *producto, double venta, double tasa,
                      double turno, const char *fecha)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO Comisiones (IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, "
                      "DESCUENTOS, COMISION, TURNO, FECHA) VALUES (?, ?, ?, ?, 0, ?, ?, ?)",
                      {id, QString::fromLatin1(nombre), QString::fromLatin1(producto), venta, tasa,
                       turno, QString::fromLatin1(fecha)}),
                  1);
    }
    static void movimiento(int id, const char *nombre, const char *concepto, double valor,
                           const char *fecha)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO CXPG (IdEmpleado, Nombre, Concepto, Valor, Fecha, Estado) "
                      "VALUES (?, ?, ?, ?, ?, 'Pendiente')",
                      {id, QString::fromLatin1(nombre), QString::fromLatin1(concepto), valor,
                       QString::fromLatin1(fecha)}),
                  1);
    }
};

TEST_F(HistoricoComisionesTest, LasComisionesPorTasaYLosDemasMovimientosDeQuienTieneComisiones)
{
    QString desde = "2024-03-01";
    QString hasta = "2024-03-05";

    Recordset rs = DAO_Comisiones().getComisionesHistoricasRs(desde, hasta);

    // Both arguments are passed by reference and come back rewritten with slashes, so the caller's
    // strings change.
    EXPECT_EQ(desde, "2024/03/01");
    EXPECT_EQ(hasta, "2024/03/05");
    ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
    EXPECT_EQ(rs.FieldName(1), "CONCEPTO");
    EXPECT_EQ(rs.FieldName(5), "HONORARIOS");
    // Sales at 0.1 sum to 30000 + 20000 = 50000 with a fee of 3000 + 2000 = 5000. Ledger amounts
    // change sign: the advance of 10000 becomes -10000 and the two loans of -2000 become 4000.
    // PEDRO and LUIS have no commissions within the range, so their movements stay out.
    EXPECT_EQ(filas(rs), (QStringList{"ANA|CORTE|50000|0|0.1|5000", "ANA|CORTE|10000|0|0.2|2000",
                                      "ANA|ANTICIPO 02/03/2024|0|0|0|-10000",
                                      "ANA|PRESTAMO 03/03/2024|0|0|0|4000"}));
}

TEST_F(HistoricoComisionesTest, UnRangoSinFilasOSinFechasDaUnHistoricoVacio)
{
    QString desde = "2024-01-01";
    QString hasta = "2024-01-31";
    EXPECT_TRUE(DAO_Comisiones().getComisionesHistoricasRs(desde, hasta).eof());

    // A text that is no date gives an empty history instead of a failure.
    QString nada = "no";
    EXPECT_TRUE(DAO_Comisiones().getComisionesHistoricasRs(nada, hasta).eof());
}

} // namespace
