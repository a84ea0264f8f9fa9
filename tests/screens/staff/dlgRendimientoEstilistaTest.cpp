/*
 * Seeds one working day of a stylist in the database and reads the performance dialog's grids as
 * text. The fixture writes the sale, its implements and the advance before it builds the dialog,
 * which then shows the day without being asked. One test follows a touch on a row into the cost
 * detail panel; the other queries a range of dates and then an empty one. Grids are turned into
 * lines of text, so a whole grid is compared at once.
 */
#include "screens/staff/dlgRendimientoEstilista.h"

#include "controls/BtnGeneral.h"
#include "controls/ControlPanelXP.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"
#include "support/ui/TocarPantalla.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <memory>

namespace {

// Row 0, the headings, is included; cells are joined with a bar, so an empty cell shows as two
// bars together.
QStringList filas(const FlexGridReport *g, int columnas)
{
    QStringList r;
    for (int f = 0; f < g->rows(); ++f) {
        QStringList celdas;
        for (int c = 0; c < columnas; ++c) {
            celdas << g->TextMatrix(f, c);
        }
        r << celdas.join('|');
    }
    return r;
}

// The salon's day of 2024-03-15: ESTILISTA UNO's "CORTE" (line 501) paid 30000 cash with its two
// implements, and an advance of 10000 charged to her.
class dlgRendimientoEstilistaTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = "2024-03-15";
        cfg().cfgModoFuncionamiento = 3;
        cfg().cfgDigitosPrefijoInv = 4;
        ConexionBD().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, "
                             "PrecioUnidad) VALUES ('10010001', 'CORTE', 'SERVICIOS', 30000)");
        // The sale is stored with quantity -1, which the grid shows as 1.
        ConexionBD().comando(
            "INSERT INTO COMANDAS (IdComanda, CodigoAB, NombreProducto, Valor, Cantidad, Mesero, "
            "Estado, Concepto, Especie, BImp, ImpVr, Fecha) VALUES (501, '10010001', 'CORTE', "
            "30000, -1, 'ESTILISTA UNO', 'Cancelado', 'Ventas', 'Efectivo', 30000, 0, "
            "'2024-03-15')");
        // COSTO is the cost of the whole line: GUANTES counts 500, not 2 x 500, so the implements
        // add up to 8500.
        ConexionBD().comando(
            "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, "
            "CODINSUMO, CANTIDAD, COSTO) VALUES (501, 'CORTE', 10010001, 'TINTE RUBIO', 1, 1, "
            "8000), (501, 'CORTE', 10010001, 'GUANTES', 2, 2, 500)");
        ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, Nombre, Concepto, Valor, Fecha, "
                             "Estado) VALUES (5, 'ESTILISTA UNO', 'ANTICIPO', 10000, "
                             "'2024-03-15', 'Pendiente')");
        dialogo = std::make_unique<dlgRendimientoEstilista>();
        dialogo->show();
    }
    FlexGridReport *grilla(const char *nombre) const
    {
        return dialogo->findChild<FlexGridReport *>(QString::fromLatin1(nombre));
    }

    std::unique_ptr<dlgRendimientoEstilista> dialogo;
};

TEST_F(dlgRendimientoEstilistaTest, ElDiaPorEstilistaYElDetalleDeUnServicio)
{
    FlexGridReport *dia = grilla("fgrRendimiento");

    EXPECT_EQ(dialogo->windowTitle(), "Rendimiento Estilista");
    EXPECT_EQ(dia->NombreArchivo, "Rendimiento estilista");
    // The service has a commission of 0%, so its Total is $0 and the day ends at 0 - 10000 =
    // -$10.000. The $8.500 under Descuento is the two implements, 8000 + 500.
    EXPECT_EQ(filas(dia, 9),
              (QStringList{"ID|Nombre|Cnt|Valor|Efectivo|Tarjeta|Descuento|Comision|Total",
                           "|ESTILISTA UNO|||||||", "501|CORTE|1|$30.000|$30.000|$0|$8.500|0%|$0",
                           "0|ANTICIPO|0|$0|$0|$0|$0|0%|-$10.000",
                           "|Total Empleado||$30.000|$30.000|$0|$8.500||-$10.000"}));
    EXPECT_EQ(dia->ColWidth(QStringLiteral("ID")), 0);
    auto *panel = dialogo->findChild<ControlPanelXP *>("pcxDetalleCuenta");
    EXPECT_FALSE(panel->isVisible());

    auto *vista = dia->findChild<QTableView *>("TablaConsulta");
    // The view does not count the heading row, so its row 1 is row 2 of filas, the one after the
    // stylist's name.
    tocar::celda(vista, 1, 2); // the service
    ASSERT_TRUE(panel->isVisible());
    auto *detalle = dialogo->findChild<QTableWidget *>("msgDetalleCostos");
    QStringList leidas;
    for (int f = 0; f < detalle->rowCount(); ++f) {
        leidas << detalle->item(f, 0)->text() + "|" + detalle->item(f, 1)->text() + "|" +
                      detalle->item(f, 2)->text();
    }
    // The total is what remains of the sale after its implements: 30000 - 8000 - 500 = 21500.
    EXPECT_EQ(leidas, (QStringList{"CORTE|1|$30.000", "TINTE RUBIO|1|-$8.000", "GUANTES|2|-$500",
                                   "TOTAL||$21.500"}));

    tocar::celda(vista, 2, 2); // the advance: no implements
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(dlgRendimientoEstilistaTest, ElHistoricoSeConsultaYUnRangoVacioLoDejaComoEstaba)
{
    // The commission is 40% of the full sale, 30000 x 0.4 = 12000, with the 8500 not taken off
    // first; less the advance of 10000, that leaves the $2.000 expected below.
    ConexionBD().comando("INSERT INTO Comisiones (IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, "
                         "DESCUENTOS, COMISION, TURNO, FECHA) VALUES (5, 'ESTILISTA UNO', "
                         "'CORTE', 30000, 8500, 0.4, 12000, '2024-03-14')");
    // The start is moved to the 14th to take in the commission; the end stays as the dialog opened
    // it, and the advance of the 15th still falls within the range.
    dialogo->findChild<QDateEdit *>("dtpFechaInicial")->setDate(QDate(2024, 3, 14));
    auto consultar = [&] {
        dialogo->findChild<BtnGeneral *>("cmdConsultar")->findChild<QPushButton *>()->click();
    };

    consultar();

    const QStringList esperadas{"Nombre|Valor|Descuento|Comision|Total", "ESTILISTA UNO||||",
                                "CORTE|$30.000|$8.500|40%|$12.000",
                                "ANTICIPO 15/03/2024|$0|$0|0%|-$10.000",
                                "Total Empleado||||$2.000"};
    EXPECT_EQ(filas(grilla("fgrHistorico"), 5), esperadas);
    // January 2024 has neither commissions nor advances; the query must leave the earlier rows in
    // the grid instead of clearing it.
    dialogo->findChild<QDateEdit *>("dtpFechaInicial")->setDate(QDate(2024, 1, 1));
    dialogo->findChild<QDateEdit *>("dtpFechaFinal")->setDate(QDate(2024, 1, 31));
    consultar();
    EXPECT_EQ(filas(grilla("fgrHistorico"), 5), esperadas);
}

} // namespace
