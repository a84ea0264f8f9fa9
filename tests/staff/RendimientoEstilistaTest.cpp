/*
 * Checks the rows built for a stylist's day and for past commissions, and the cost breakdown of
 * one service, against a seeded database. The fixture stores a service, its implements and an
 * advance; a test may add rows of its own, then passes a query's recordset to the row builder, or
 * asks for the breakdown by line number. Rows are compared as flat text, so their kind, order,
 * number format and sign are checked together.
 */
#include "staff/RendimientoEstilista.h"

#include "login/Dao_Pw.h"
#include "staff/DAO_Comisiones.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

namespace {

using RendimientoEstilista::Fila;
using RendimientoEstilista::TipoFila;

// Flattens each row to its kind, a colon and its cells joined by bars. Empty cells keep their
// bars, so a missing or extra column fails the comparison too: a day title of nine cells gives
// eight bars.
QStringList texto(const QList<Fila> &filas)
{
    QStringList r;
    for (const Fila &f : filas) {
        const char *tipo = f.tipo == TipoFila::Titulo      ? "T"
                           : f.tipo == TipoFila::Subtotal  ? "S"
                           : f.tipo == TipoFila::Separador ? "-"
                                                           : "L";
        r << QString::fromLatin1(tipo) + ":" + f.celdas.join('|');
    }
    return r;
}

// The salon's working date 2024-03-15: line 501 of ESTILISTA UNO, a "CORTE" paid 30000 cash with
// two implements, TINTE RUBIO (1, cost 8000) and GUANTES (2, cost 500), and an advance of 10000
// charged to her that day.
class RendimientoEstilistaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The working date is held both as a date and as text; the two must name the same day as
        // the rows seeded below.
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = "2024-03-15";
        cfg().cfgModoFuncionamiento = 3;
        // Four is the length of 1001, the class code that begins the product code 10010001
        // inserted below.
        cfg().cfgDigitosPrefijoInv = 4;
        // A fatal failure in SetUp keeps the test body from running, so a broken seed is reported
        // here and not as a wrong listing.
        ASSERT_EQ(contar("SELECT COUNT(*) FROM PUAB WHERE Codigo = '1001'"), 1)
            << "the seeded class of the product";
        ASSERT_EQ(ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                       "Categoria, PrecioUnidad) VALUES ('10010001', 'CORTE', "
                                       "'SERVICIOS', 30000)"),
                  1);
        // The quantity is stored as -1, while the day's listing is expected to show 1.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO COMANDAS (IdComanda, CodigoAB, NombreProducto, Valor, Cantidad, "
                      "Mesero, Estado, Concepto, Especie, BImp, ImpVr, Fecha) VALUES (501, "
                      "'10010001', 'CORTE', 30000, -1, 'ESTILISTA UNO', 'Cancelado', 'Ventas', "
                      "'Efectivo', 30000, 0, '2024-03-15')"),
                  1);
        for (const auto &[nombre, cantidad, costo] :
             {std::tuple{"TINTE RUBIO", 1, 8000}, std::tuple{"GUANTES", 2, 500}}) {
            ASSERT_EQ(ConexionBD().comando(
                          "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, "
                          "ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) VALUES (501, 'CORTE', "
                          "10010001, ?, 20010001, ?, ?)",
                          {QString::fromLatin1(nombre), cantidad, costo}),
                      1);
        }
        ASSERT_EQ(ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, Nombre, Concepto, Valor, "
                                       "Fecha, Estado) VALUES (5, 'ESTILISTA UNO', 'ANTICIPO', "
                                       "10000, '2024-03-15', 'Pendiente')"),
                  1);
    }
};

// The service's cost is 8000 + 500 = 8500, the implements' costs added as stored, without
// multiplying the gloves by their quantity of 2. The advance is stored as 10000 but shown as
// -$10.000, and since the service brings $0 in the last column, the subtotal is also -$10.000.
TEST_F(RendimientoEstilistaTest, ElDiaDeUnaEstilistaConSuServicioSuAnticipoYSuTotal)
{
    Recordset rs = Dao_Pw().getValorTurnosRs();

    EXPECT_EQ(
        texto(RendimientoEstilista::filasDia(rs)),
        (QStringList{"T:|ESTILISTA UNO|||||||", "L:501|CORTE|1|$30.000|$30.000|$0|$8.500|0%|$0",
                     "L:0|ANTICIPO|0|$0|$0|$0|$0|0%|-$10.000",
                     "S:|Total Empleado||$30.000|$30.000|$0|$8.500||-$10.000"}));
}

TEST_F(RendimientoEstilistaTest, DosEstilistasSeSeparanYLosDecimalesSiguenElAjuste)
{
    // With decimals on, even zero amounts carry two places, as in $0,00.
    cfg().cfgFacturacionDecimales = true;
    ASSERT_EQ(ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, Nombre, Concepto, Valor, Fecha, "
                                   "Estado) VALUES (6, 'ESTILISTA DOS', 'PRESTAMO', -2500.5, "
                                   "'2024-03-15', 'Pendiente')"),
              1);

    Recordset rs = Dao_Pw().getValorTurnosRs();
    const QStringList filas = texto(RendimientoEstilista::filasDia(rs));

    // Three rows for ESTILISTA DOS, a separator and four for ESTILISTA UNO make eight. The
    // assertion stops the test before an index could run past the end.
    ASSERT_EQ(filas.size(), 8);
    EXPECT_EQ(filas.at(0).toStdString(), "T:|ESTILISTA DOS|||||||");
    // The ledger sign is turned here too: a stored -2500.5 counts in the stylist's favour as
    // $2.500,50.
    EXPECT_EQ(filas.at(2).toStdString(), "S:|Total Empleado||$0,00|$0,00|$0,00|$0,00||$2.500,50");
    EXPECT_EQ(filas.at(3).toStdString(), "-:||||||||");
    EXPECT_EQ(filas.at(4).toStdString(), "T:|ESTILISTA UNO|||||||");
}

TEST_F(RendimientoEstilistaTest, ElDetalleDeUnServicioRestaSusImplementos)
{
    // The sale comes first and each implement is taken from it: 30000 - 8000 - 500 = 21500. The
    // quantity is only shown, so the two gloves subtract 500, not 1000.
    EXPECT_EQ(RendimientoEstilista::detalleCostos("501"),
              (QList<QStringList>{{"CORTE", "1", "$30.000"},
                                  {"TINTE RUBIO", "1", "-$8.000"},
                                  {"GUANTES", "2", "-$500"},
                                  {"TOTAL", "", "$21.500"}}));
    EXPECT_TRUE(RendimientoEstilista::detalleCostos("0").isEmpty()) << "a ledger movement";
    EXPECT_TRUE(RendimientoEstilista::detalleCostos("").isEmpty()) << "a title row";
}

TEST_F(RendimientoEstilistaTest, ElHistoricoPorEmpleadoConSusHonorarios)
{
    // Rates are stored as fractions and shown as percentages: 0.4 gives 40% and 0.125 gives 12,5%.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO Comisiones (IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, "
                                   "VENTA, DESCUENTOS, COMISION, TURNO, FECHA) VALUES "
                                   "(5, 'ESTILISTA UNO', 'CORTE', 30000, 8500, 0.4, 12000, "
                                   "'2024-03-14'), (6, 'ESTILISTA DOS', 'TINTE', 50000, 0, "
                                   "0.125, 6250, '2024-03-14')"),
              2);
    QString desde = "2024-03-14";
    QString hasta = "2024-03-15";

    Recordset rs = DAO_Comisiones().getComisionesHistoricasRs(desde, hasta);

    // The history joins stored commissions with the ledger, whose advance of the 15th falls on the
    // last day of the range and shows its date. ESTILISTA UNO ends with 12000 - 10000 = 2000.
    // Service 501, of that same day, adds no row.
    EXPECT_EQ(
        texto(RendimientoEstilista::filasHistorico(rs)),
        (QStringList{"T:ESTILISTA DOS||||", "L:TINTE|$50.000|$0|12,5%|$6.250",
                     "S:Total Empleado||||$6.250", "-:||||", "T:ESTILISTA UNO||||",
                     "L:CORTE|$30.000|$8.500|40%|$12.000",
                     "L:ANTICIPO 15/03/2024|$0|$0|0%|-$10.000", "S:Total Empleado||||$2.000"}));
}

} // namespace
