/*
 * Registers product returns and reads back the two tables they write: movinvhoy for the stock
 * movement and CORRECCIONES for the voucher. Each row is flattened into one text joined with '|',
 * so a single assertion compares a whole table, row order included. The first test follows returns
 * that are stored in full, the second one whose voucher cannot be stored.
 */
#include "payment/RegistroDevolucion.h"

#include "data/ContadorDocumento.h"

#include "PruebaPago.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

class RegistroDevolucionTest : public PruebaPago {
protected:
    static QStringList movimientos()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT Codigo, Nombre, Concepto, Item, Cantidad, Costo, Detalle, Control, Fecha "
            "FROM movinvhoy ORDER BY ID");
        for (; !rs.eof(); rs.MoveNext()) {
            // QString::number keeps six significant digits by default, so 5000 reads "5000" but
            // 1000000 would read "1e+06"; keep test amounts small.
            r << QStringList{rs.texto("Codigo"),
                             rs.texto("Nombre"),
                             rs.texto("Concepto"),
                             rs.texto("Item"),
                             QString::number(rs.numero("Cantidad")),
                             QString::number(rs.numero("Costo")),
                             rs.texto("Detalle"),
                             rs.texto("Control"),
                             rs.texto("Fecha")}
                     .join('|');
        }
        return r;
    }

    static QStringList bonos()
    {
        QStringList r;
        Recordset rs = ConexionBD().Query(
            "SELECT idmesa, NombreProducto, Cantidad, Concepto, Estado, IdFactura, responsable "
            "FROM CORRECCIONES ORDER BY IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            r << QStringList{rs.texto("idmesa"),
                             rs.texto("NombreProducto"),
                             QString::number(rs.numero("Cantidad")),
                             rs.texto("Concepto"),
                             rs.texto("Estado"),
                             rs.texto("IdFactura"),
                             rs.texto("responsable")}
                     .join('|');
        }
        return r;
    }
};

TEST_F(RegistroDevolucionTest, DosDevolucionesTomanLosBonosUnoYDos)
{
    RegistroDevolucion r;

    EXPECT_EQ(r.registrar("1001", "TINTO", 2, 5000, "345"), 1);
    // With an empty product code the movement is expected under code "0".
    EXPECT_EQ(r.registrar("", "AGUA CON GAS", 1, 3000, "346"), 2);

    EXPECT_THAT(movimientos(),
                ElementsAre("1001|TINTO|Devolucion|0|2|5000|Devolucion Factura No 345|345|"
                            "2024-03-05",
                            "0|AGUA CON GAS|Devolucion|0|1|3000|Devolucion Factura No 346|346|"
                            "2024-03-05"));
    // The number returned by registrar is stored in idmesa, while IdFactura holds the invoice;
    // responsable is the cashier whom SetUp logged in.
    EXPECT_THAT(bonos(),
                ElementsAre("1|TINTO|2|Bono Devolucion|Devoluciones|345|ANA CAJERA",
                            "2|AGUA CON GAS|1|Bono Devolucion|Devoluciones|346|ANA CAJERA"));
}

TEST_F(RegistroDevolucionTest, SinElBonoNoQuedaElMovimiento)
{
    fallaLaTabla("CORRECCIONES");
    // The expected message must be announced before registrar runs, because the failure is
    // reported during that call.
    dialogos->expectMessage(Kind::Plain);

    // Zero means that no voucher was issued; stored returns number from 1.
    EXPECT_EQ(RegistroDevolucion().registrar("1001", "TINTO", 2, 5000, "345"), 0);

    EXPECT_TRUE(movimientos().isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    // The counter still reads "0", so a failed return uses up no voucher number.
    EXPECT_EQ(ContadorDocumento::leer(ContadorDocumento::kBonoDevolucion).texto, "0")
        << "the number goes back with the return";
}

} // namespace
