/*
 * Checks the screen that lists the day's outflows and deletes expenses from it. SetUp writes four
 * rows before the form exists, so each test decides when abrir builds the form and what it reads.
 * The tests then compare whole grid rows as joined text, or touch a cell of the expenses grid and
 * look at the dialogs and the tables. Dialog answers are queued before the touch, because the
 * deletion runs inside it.
 */
#include "screens/payment/frmEgresos.h"

#include "controls/FlexGridReport.h"

#include "payment/PruebaPago.h"
#include "support/ui/TocarPantalla.h"

#include <QTabWidget>
#include <QTableView>

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = MessagePresenter::Kind;

namespace {

// The day's outflows: an expense of a registered supplier, one of a party that is not registered
// (it is paid from the till all the same), a stock purchase and a supplier payment.
class frmEgresosTest : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        const QString proveedor = QString::number(ConexionBD().Insert(
            "INSERT INTO TERCEROS (IdDocumento, Nombre) VALUES ('900', 'HIELOS SA')"));
        // The ids of the two expenses are kept because the tests look for them in the grid, in the
        // deletion copy and in the announcement.
        registrado = egreso("Compras y Gastos", "HIELO", 10000, "Efectivo", "09:00:00", "519595001",
                            proveedor);
        sinRegistro =
            egreso("Compras y Gastos", "GAS", 1500.5, "Tarjeta", "10:00:00", "519595001", "999");
        egreso("Compras y Gastos", "HARINA", 30000, "Efectivo", "10:30:00", "143010001", proveedor);
        egreso("Pago Proveedores", "Pago Proveedores", -8000, "Efectivo", "11:00:00", "",
               proveedor);
    }

    void TearDown() override
    {
        // The form goes first, while what the base fixture set up is still there.
        form.reset();
        PruebaPago::TearDown();
    }

    void abrir()
    {
        form = std::make_unique<frmEgresos>();
        form->show();
        gastos = form->findChild<FlexGridReport *>(QStringLiteral("fgrEgresos"));
        pagos = form->findChild<FlexGridReport *>(QStringLiteral("fgrPagos"));
    }

    static QStringList filas(FlexGridReport *g)
    {
        QStringList r;
        // Row 0 holds the headings, so data starts at 1 and a grid with no data gives an empty
        // list. Columns of width 0 are read too, which is why the id appears in the expected rows.
        for (int f = 1; f < g->rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < g->Cols(); ++c) {
                celdas << g->TextMatrix(f, c).trimmed(); // "(x)" is drawn below its icon
            }
            r << celdas.join('|');
        }
        return r;
    }

    // A touch on a cell of the expenses grid: its data row (from 1) and data column (from 0).
    void tocarGasto(int fila, int columna)
    {
        auto *vista = gastos->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
        // The view counts rows without the heading and has one column before the data, so
        // tocarGasto(2, 6) touches view cell (1, 7).
        tocar::celda(vista, fila - 1, columna + 1);
    }

    std::unique_ptr<frmEgresos> form;
    FlexGridReport *gastos = nullptr;
    FlexGridReport *pagos = nullptr;
    int registrado = 0;
    int sinRegistro = 0;
};

TEST_F(frmEgresosTest, GastosConYSinTerceroRegistradoYPagosEnPositivo)
{
    cfg().cfgFacturacionDecimales = true;

    abrir();

    const QString id1 = QString::number(registrado);
    const QString id2 = QString::number(sinRegistro);
    // The stock purchase is in neither grid. The unregistered party leaves its name blank but
    // keeps its row.
    EXPECT_THAT(filas(gastos), ElementsAre(id1 + "|HIELO|10.000,00|NOTA|HIELOS SA|Efectivo|(x)",
                                           id2 + "|GAS|1.500,50|NOTA||Tarjeta|(x)"));
    // The payment is stored as -8000 and shown without its sign.
    EXPECT_THAT(filas(pagos), ElementsAre("NOTA|8.000,00|Efectivo"));
    EXPECT_EQ(gastos->ColWidth("id"), 0);
    EXPECT_EQ(form->findChild<QTabWidget *>(QStringLiteral("SSTab"))->currentIndex(), 0);
}

TEST_F(frmEgresosTest, EliminarUnGastoDejaSuCopiaLoAnunciaYRecargaLasGrillas)
{
    abrir();
    // Without decimals 1500.5 is rounded up for display; the stored value is untouched.
    EXPECT_EQ(gastos->TextMatrix(2, "Valor"), "1.501");
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);

    // Column 6 is the "(x)" cell: id is 0, then concept, value, note, supplier and kind of
    // payment.
    tocarGasto(2, 6);

    EXPECT_EQ(dialogos->texts(), (QStringList{"Esta seguro que quiere eliminar este concepto",
                                              "Eliminación Correcta"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE IdComanda = ?", {sinRegistro}), 0);
    Recordset copia = ConexionBD().Query("SELECT * FROM CORRECCIONES");
    // The fields below are read from this row, so the test stops here if there is no copy.
    ASSERT_EQ(copia.RecordCount(), 1);
    EXPECT_EQ(copia.texto("idmesa"), "87");
    EXPECT_EQ(copia.entero("IdProducto"), 12);
    EXPECT_EQ(copia.entero("IdFactura"), sinRegistro);
    EXPECT_EQ(copia.texto("NombreProducto"), "GAS");
    EXPECT_EQ(copia.texto("responsable"), "ANA CAJERA");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Servicio = 2 AND Tabla = 9 AND "
                     "Funcion = 'E' AND Campo1 = ?",
                     {QString::number(sinRegistro)}),
              1);
    EXPECT_THAT(filas(gastos), ElementsAre(QString::number(registrado) +
                                           "|HIELO|10.000|NOTA|HIELOS SA|Efectivo|(x)"));
}

TEST_F(frmEgresosTest, SinElDerechoOFueraDeLaCeldaDeBorrarNoPasaNada)
{
    abrir();
    // Columns 1 and 5 are touched before the session changes and column 6 after it, so the cell
    // and the right are checked apart. No answer is queued, and none of the three touches may open
    // a dialog.
    tocarGasto(1, 1);
    tocarGasto(1, 5);
    entrar(QStringLiteral("2039999"));

    tocarGasto(1, 6);

    EXPECT_THAT(dialogos->shown(), IsEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 4);
}

TEST_F(frmEgresosTest, UnGastoQueOtraEstacionYaBorroSeAvisaYLaListaSeRehace)
{
    abrir();
    // The row goes after the grid was filled, so the form still lists it and finds out when it
    // tries to delete.
    ConexionBD().comando("DELETE FROM COMANCYG WHERE IdComanda = ?", {registrado});
    dialogos->answerQuestion(true);
    dialogos->expectMessage(Kind::Information);

    tocarGasto(1, 6);

    EXPECT_EQ(dialogos->texts().last(), "El concepto ya había sido eliminado");
    // Nothing was deleted by this form, so no copy is kept.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    // The heading and the one expense left, which shows that the grid was read again.
    EXPECT_EQ(gastos->rows(), 2);
}

} // namespace
