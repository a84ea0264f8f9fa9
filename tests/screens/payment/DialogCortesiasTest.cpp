/*
 * Runs the courtesies dialog against a test database and checks its two grids, the reprint cell
 * and the export title. The fixture sets the working date, installs a fake printer and inserts the
 * courtesies before it builds the dialog. Each test then queries, through the report button or by
 * a direct call, and reads the grids back by object name. What a reprint sends is read from the
 * fake printer's list of documents.
 */
#include "screens/payment/DialogCortesias.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/FakePrinters.h"
#include "support/PruebaConBase.h"

#include "platform/Printers.h"

#include <QAbstractButton>
#include <QDateEdit>

namespace {

// Courtesies 1 (two lines) and 2 of 2024-03-05 and courtesy 3 of the day before.
class DialogCortesiasTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        cfg().cfgImprimirFacturaEn = QStringLiteral("Caja");
        // The fake printer bears the same name as cfgImprimirFacturaEn, so a reprint can be read
        // back under "Caja".
        impresoras = std::make_shared<FakePrinters>(base->carpeta() + "/impresoras",
                                                    QStringList{"Caja"}, "Caja");
        platform::Printers::install(impresoras);
        cortesia(1, "SOPA", 10000, "Consumo Empleados", "2024-03-05", "12:00:00");
        cortesia(1, "JUGO", 4000, "Consumo Empleados", "2024-03-05", "12:00:00");
        cortesia(2, "SOPA", 10000, "Cortesia", "2024-03-05", "13:00:00");
        cortesia(3, "SOPA", 10000, "Cortesia", "2024-03-04", "20:00:00");
        dialogo = std::make_unique<DialogCortesias>();
        dialogo->show();
    }
    static void cortesia(int numero, const QString &producto, double valor, const QString &concepto,
                         const QString &fecha, const QString &hora)
    {
        // The courtesy's number goes into IdProducto, which ties the lines of one courtesy
        // together; the quantity is stored as -1. A failed ASSERT leaves only this helper, so
        // SetUp would go on to the next line.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO CORRECCIONES (idmesa, NombreProducto, "
                                       "Cantidad, Valor, Fecha, Hora, Estado, responsable, "
                                       "Concepto, IdProducto, IdFactura, horacorrec) VALUES ('7', "
                                       "?, -1, ?, ?, ?, 'Enviado Cortesia', 'ANA', ?, ?, 0, ?)",
                                       {producto, valor, fecha, hora, concepto, numero, hora}),
                  1);
    }
    FlexGridReport *grilla(const QString &nombre)
    {
        return dialogo->findChild<FlexGridReport *>(nombre);
    }

    std::shared_ptr<FakePrinters> impresoras;
    // Built once the working date is set: the pickers open on it.
    std::unique_ptr<DialogCortesias> dialogo;
};

TEST_F(DialogCortesiasTest, ConsolidaPorProductoYConceptoYListaUnaAUna)
{
    dialogo->findChild<BtnGeneral *>("ButtonReporte")
        ->findChild<QAbstractButton *>("cmdGeneral")
        ->click();

    FlexGridReport *consolidado = grilla("TablaVentas");
    // The titles count as a row: three pairs of product and concept plus the titles make 4.
    ASSERT_EQ(consolidado->rows(), 4) << "SOPA twice, under two concepts, and JUGO";
    FlexGridReport *unaUna = grilla("fgrUnaUna");
    // Courtesy 1 has two lines but takes one row here, so titles plus two courtesies make 3.
    ASSERT_EQ(unaUna->rows(), 3) << "courtesies 1 and 2 of the day";
    EXPECT_EQ(unaUna->TextMatrix(1, QStringLiteral("IdCortesia")), "1");
    EXPECT_EQ(unaUna->TextMatrix(1, QStringLiteral("Imprimir")), "Imprimir");
    // The id column has no width: its text can be read by name though the cashier does not see it.
    EXPECT_EQ(unaUna->ColWidth(QStringLiteral("IdCortesia")), 0);
    EXPECT_EQ(dialogo->TituloExportacion(), "Cortesias 05/03/2024");

    dialogo->fgrUnaUna_Click(2, 1);
    EXPECT_TRUE(impresoras->documents("Caja").isEmpty()) << "only the print cell reprints";
    // Row 2 is courtesy 2, since row 0 holds the titles, and column 5 is the print cell.
    dialogo->fgrUnaUna_Click(2, 5);
    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    const QString vale = impresoras->documents("Caja").first();
    EXPECT_TRUE(vale.contains("CORTESIA")) << vale.toStdString();
    // The stored quantity of -1 is printed as 1, and 10000 gets its thousands point.
    EXPECT_TRUE(vale.contains(" 1    SOPA                       10.000")) << vale.toStdString();
    EXPECT_FALSE(vale.contains("JUGO")) << "courtesy 2 alone";
}

TEST_F(DialogCortesiasTest, UnRangoDeDiasSumaTodasYSuTituloLoDice)
{
    // Only the start moves; the end stays on the working date, so courtesy 3 comes in and the list
    // grows to titles plus three.
    dialogo->findChild<QDateEdit *>("dtpFechaInicial")->setDate(QDate(2024, 3, 4));

    dialogo->ConsultarCortesias();

    EXPECT_EQ(grilla("fgrUnaUna")->rows(), 4);
    EXPECT_EQ(dialogo->TituloExportacion(), "Cortesias de 04/03/2024 a 05/03/2024");
}

} // namespace
