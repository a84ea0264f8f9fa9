/*
 * Exercises the list of balances per counterparty and the list of aged debts against a test
 * database, comparing the grids' text with exact strings. Every test starts from the same rows in
 * TERCEROS and CXPG, and some add charges or change a setting first. The screens read the tables
 * when they open, so data and settings have to be in place before a screen is built; later changes
 * show up after a reload. Small helpers turn a grid into text lines, read a row's colour and
 * collect the statement windows opened from the list.
 */
#include "screens/parties/FrmCProvee.h"
#include "screens/parties/FrmRCxP.h"
#include "screens/parties/frmCCxPg.h"
#include "screens/parties/frmCarteraPorEdades.h"

#include "controls/BtnGeneral.h"
#include "controls/FlexGridReport.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/ui/CapturaPantalla.h"
#include "support/PruebaConBase.h"
#include "support/ui/TocarPantalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QRadioButton>
#include <QTableView>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// A supplier the business owes (7), a customer who owes it (15) with a due date ten days behind
// the working date 2024-05-15, and a customer (16) whose due date is still to come.
class frmCCxPgTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The date is kept both as a QDate and as text, and the two have to agree. Days overdue
        // are counted from it: 2024-05-05 to 2024-05-15 gives the 10 expected below.
        cfg().FechaTrabajo = QDate(2024, 5, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-05-15");
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor, cliente) "
                      "VALUES (7, '900123', 'PROVEEDOR UNO', TRUE, FALSE), (15, '800555', "
                      "'CLIENTE UNO', FALSE, TRUE), (16, '800666', 'CLIENTE DOS', FALSE, TRUE)"),
                  3);
        // The sign tells who owes: negative means the business does. The supplier nets -130000 +
        // 30000 = -100000, which shows that a balance adds up several charges. An empty QVariant
        // leaves the charge without a due date.
        movimiento(7, -130000, QVariant());
        movimiento(7, 30000, QVariant());
        movimiento(15, 30000, "2024-05-05");
    }
    // Static, so that the timer's lambda further down can call it without capturing the fixture. A
    // failed ASSERT leaves this helper alone, not the test that called it.
    static void movimiento(int parte, double valor, const QVariant &vence)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                      "Estado, IdFactura, Concepto, idproducto, FechaPago) VALUES (?, 'Cuenta "
                      "Por Cobrar', 1, ?, '2024-05-01', 'Pendiente', '0', 'Nota', 'ND', ?)",
                      {parte, valor, vence}),
                  1);
    }
    // EXPECT is used because ASSERT needs a function returning void. A wrong name is therefore
    // reported and null is still returned to the caller.
    template <typename T> static T *control(QWidget &w, const QString &nombre)
    {
        T *c = w.findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    // The grid's rows as "cell|cell|...", the header first.
    static QStringList filas(FlexGridReport *g)
    {
        QStringList l;
        // Row 0 holds the captions and rows() counts it, so two balances and their total make four
        // rows.
        for (int f = 0; f < g->rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c <= g->Cols() - 1; ++c) {
                celdas << g->TextMatrix(f, c);
            }
            l << celdas.join(QLatin1Char('|'));
        }
        return l;
    }
    static QTableView *tabla(FlexGridReport *g)
    {
        return g->findChild<QTableView *>(QStringLiteral("TablaConsulta"));
    }
    // The colour of a data row (1 the first) as the grid paints it.
    static QColor color(FlexGridReport *g, int fila)
    {
        // The table's model has no caption row, hence the minus one: grid row 1 is model row 0.
        // Column 1, the name, stands for the whole row.
        return tabla(g)->model()->index(fila - 1, 1).data(Qt::BackgroundRole).value<QColor>();
    }

    // The statements of counterparties the list opened, by key.
    static QList<qint32> estados(QWidget &pantalla)
    {
        QList<qint32> l;
        // Statements are found as children of the list window, so one opened with another parent
        // would not be counted.
        for (FrmCProvee *e : pantalla.findChildren<FrmCProvee *>()) {
            l << e->idTercero;
        }
        return l;
    }
};

const QColor kRojoPuro(255, 0, 0);
const QColor kVerdePuro(0, 255, 0);

TEST_F(frmCCxPgTest, AlAbrirListaCadaSaldoConSuColorYElTotalAlFinal)
{
    frmCCxPg pantalla;
    pantalla.show();

    FlexGridReport *g = control<FlexGridReport>(pantalla, "mfgListaTerceros");
    // The total is 30.000 - 100.000 = -70.000, and its row carries 0 as both key and document.
    EXPECT_THAT(filas(g),
                ElementsAre("IDEMPLEADO|NOMBRE|Documento|TOTAL", "15|CLIENTE UNO|800555|30.000",
                            "7|PROVEEDOR UNO|900123|-100.000", "0|TOTAL|0|-70.000"));
    EXPECT_EQ(color(g, 1), kVerdePuro) << "the customer owes the business";
    EXPECT_EQ(color(g, 2), kRojoPuro) << "the business owes the supplier";
    EXPECT_EQ(color(g, 3), kRojoPuro);
    EXPECT_TRUE(control<QRadioButton>(pantalla, "Opt3_4")->isChecked()) << "Todos";
    EXPECT_FALSE(control<QCheckBox>(pantalla, "chkEdades")->isVisible())
        << "no due dates without \"Fecha Pago Credito Ventas\"";
}

// The balances came as currency text, "$30.000,00", whatever the setting of cents.
TEST_F(frmCCxPgTest, ConCentavosLosSaldosLlevanDosDecimales)
{
    cfg().cfgFacturacionDecimales = true;
    // Half a peso makes cents visible: 30000 + 0.5 shows as 30.000,50, and the total becomes
    // -69.999,50.
    movimiento(15, 0.5, "2024-05-05");

    frmCCxPg pantalla;
    pantalla.show();

    EXPECT_THAT(filas(control<FlexGridReport>(pantalla, "mfgListaTerceros")),
                ElementsAre("IDEMPLEADO|NOMBRE|Documento|TOTAL", "15|CLIENTE UNO|800555|30.000,50",
                            "7|PROVEEDOR UNO|900123|-100.000,00", "0|TOTAL|0|-69.999,50"));
    captura::pantalla(QStringLiteral("lista-cuentas-centavos"));
}

TEST_F(frmCCxPgTest, UnaClaseElegidaSeLeeSoloAlRecargarLaLista)
{
    frmCCxPg pantalla;
    pantalla.show();
    FlexGridReport *g = control<FlexGridReport>(pantalla, "mfgListaTerceros");

    control<QRadioButton>(pantalla, "Opt3_1")->click(); // "Clientes"
    // Four rows are captions, customer, supplier and total, so the supplier is still listed
    // although "Clientes" is chosen.
    ASSERT_EQ(g->rows(), 4) << "choosing changes nothing yet";
    tocar::celda(tabla(g), 0, 2);
    ASSERT_EQ(estados(pantalla).size(), 1);
    // "Nuevo" blocks the list until the debt screen closes; meanwhile a debt is recorded.
    int registros = 0;
    // Queued before the click because the click does not return until the debt screen closes. The
    // timer fires inside that screen's own event loop, records the charge and closes it; queued
    // afterwards, it would come too late.
    QTimer::singleShot(0, [&registros] {
        auto *registro = qobject_cast<FrmRCxP *>(QApplication::activeModalWidget());
        if (registro) {
            ++registros;
            movimiento(16, 12500, "2024-06-01");
            registro->close();
        }
    });
    emit control<BtnGeneral>(pantalla, "cmdNuevo")->Click();

    // Proves that the debt screen really opened, since the lambda does nothing when the active
    // modal window is of another type.
    EXPECT_EQ(registros, 1);
    EXPECT_EQ(pantalla.findChild<FrmCProvee *>()->windowTitle(), "Poveedores");
    // The reload applies the class chosen earlier, so the supplier goes, and it picks up the new
    // charge: 12.500 + 30.000 = 42.500.
    EXPECT_THAT(filas(g),
                ElementsAre("IDEMPLEADO|NOMBRE|Documento|TOTAL", "16|CLIENTE DOS|800666|12.500",
                            "15|CLIENTE UNO|800555|30.000", "0|TOTAL|0|42.500"));
    EXPECT_EQ(color(g, 3), kVerdePuro);
}

TEST_F(frmCCxPgTest, UnaFilaAbreElEstadoDeEseTercero)
{
    frmCCxPg pantalla;
    pantalla.resize(1024, 768);
    pantalla.show();
    FlexGridReport *g = control<FlexGridReport>(pantalla, "mfgListaTerceros");

    // These are table rows, counted without the captions: 1 is PROVEEDOR UNO and 2 the total.
    tocar::celda(tabla(g), 1, 2);
    tocar::celda(tabla(g), 2, 2);

    EXPECT_EQ(estados(pantalla), (QList<qint32>{7, 0})) << "the total row carries id 0";
    EXPECT_EQ(pantalla.findChildren<FrmCProvee *>().first()->windowTitle(),
              "Poveedor --> PROVEEDOR UNO");
}

TEST_F(frmCCxPgTest, LosDeudoresConSusDiasDeMora)
{
    cfg().cfgFechaPagoCreditoVentas = true;
    // Due 17 days after the working date. The expected value is 0 days overdue, not -17.
    movimiento(16, 12500, "2024-06-01");
    frmCCxPg pantalla;
    pantalla.show();
    QCheckBox *deudores = control<QCheckBox>(pantalla, "chkEdades");
    ASSERT_TRUE(deudores->isVisible());

    deudores->click();

    FlexGridReport *g = control<FlexGridReport>(pantalla, "mfgListaTerceros");
    EXPECT_THAT(filas(g), ElementsAre("id|Nombre|Documento|Valor|Fecha Pago|Días de Mora",
                                      "16|CLIENTE DOS|800666|12.500|2024-06-01|0",
                                      "15|CLIENTE UNO|800555|30.000|2024-05-05|10"));
    deudores->click();
    // Captions, three counterparties and the total: customer 16 now has a balance too.
    EXPECT_EQ(g->rows(), 5) << "back to the balances";
}

TEST_F(frmCCxPgTest, LaCarteraPorEdadesMuestraLosDeudores)
{
    frmCarteraPorEdades cartera;
    cartera.show();

    // The supplier's charges do not appear and, unlike the list of balances, there is no total
    // row.
    EXPECT_THAT(filas(control<FlexGridReport>(cartera, "fgrCarteraEdades")),
                ElementsAre("id|Nombre|Documento|Valor|Fecha Pago|Días de Mora",
                            "15|CLIENTE UNO|800555|30.000|2024-05-05|10"));

    ConexionBD().comando("DELETE FROM CXPG WHERE IdEmpleado = 15");
    // The open window does not follow the table by itself; this call reads the debtors again after
    // the delete.
    cartera.CargarDeudores();
    EXPECT_THAT(filas(control<FlexGridReport>(cartera, "fgrCarteraEdades")),
                ElementsAre("id|Nombre|Documento|Valor|Fecha Pago|Días de Mora"))
        << "nobody owes: the captions alone";
}

} // namespace
