/*
 * Checks the grid that Frmmesas fills from the pending sales lines in COMANDAS. Each test inserts
 * lines first and shows the screen afterwards, then reads the cells back as text and background
 * colour. One test covers the colour limits of the waiting time, the other what a second show
 * leaves in the grid.
 */
#include "screens/ordertaking/Frmmesas.h"

#include "controls/OleColor.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "ordertaking/PruebaPedido.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The clock stands at 12:30:45; the wait since the last order counts one minute more.
class FrmmesasTest : public PruebaPedido {
protected:
    static void linea(const QString &mesa, const QString &hora, double valor)
    {
        // The values are bound in the order of the question marks: amount, account, hour. A failed
        // insert ends only this helper, not the calling test.
        ASSERT_GT(ConexionBD().Insert("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, "
                                      "Valor, idmesa, Fecha, Hora, Estado, Concepto) VALUES "
                                      "('1001', 'SOPA', -1, ?, ?, '2024-03-05', ?, 'Pendiente', "
                                      "'Ventas')",
                                      {valor, mesa, hora}),
                  0);
    }
    static QColor fondo(const QTableWidget *g, int fila)
    {
        // The cell must exist. A cell without a brush would still report black, so unpainted rows
        // are checked by brush style.
        return g->item(fila, 0)->background().color();
    }
    static QColor ole(quint32 valor) { return OleColor::toColor(valor, QApplication::palette()); }
};

TEST_F(FrmmesasTest, CadaCuentaEnUnaFilaColoreadaPorLosMinutosSinPedido)
{
    // From 12:02 to 12:30 is 28 minutes, plus one gives 29, just under the first colour limit.
    linea("3", "12:02:00", 12500); // 29 minutes
    linea("5", "12:01:00", 8000);  // 30
    linea("8", "11:31:00", 4000);  // 60
    Frmmesas pantalla;

    pantalla.show();

    const QTableWidget *g = pantalla.MSFlexGrid1();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->item(0, 6)->text(), "29");
    EXPECT_EQ(g->item(0, 1)->text(), "12.500");
    EXPECT_EQ(g->item(0, 0)->background().style(), Qt::NoBrush);
    EXPECT_EQ(g->item(1, 6)->text(), "30");
    // OLE colours hold blue, green, red from the high byte down, so this is a light yellow and
    // 0x008080FF a light red.
    EXPECT_EQ(fondo(g, 1), ole(0x0080FFFF));
    EXPECT_EQ(g->item(2, 6)->text(), "60");
    EXPECT_EQ(fondo(g, 2), ole(0x008080FF));
    EXPECT_EQ(g->horizontalHeaderItem(4)->text(), QString::fromUtf8("Nº Per\nson\n as"));
    EXPECT_EQ(g->horizontalHeaderItem(6)->text(), "Tiempo\nsin hacer\nPedido");
    EXPECT_EQ(pantalla.findChild<QLabel *>("Label_0")->text(), QString::fromUtf8("Más de 1 hora"));
}

TEST_F(FrmmesasTest, CadaVezQueSeMuestraEmpiezaDeNuevoYSinMesasSoloLlevaEncabezados)
{
    linea("3", "12:02:00", 12500);
    Frmmesas pantalla;
    pantalla.show();
    pantalla.hide();
    // Exactly one row must go, the one inserted above, so that the second show finds no sales.
    ASSERT_EQ(ConexionBD().comando("DELETE FROM COMANDAS WHERE Concepto = 'Ventas'"), 1);

    pantalla.show();

    EXPECT_EQ(pantalla.MSFlexGrid1()->rowCount(), 0);
    EXPECT_EQ(pantalla.MSFlexGrid1()->columnCount(), 7);
}

} // namespace
