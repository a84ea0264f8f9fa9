/*
 * Checks the screen of accounts payable to suppliers, from the list of balances through a
 * supplier's invoices to the detail, the payment and the printing of one invoice. The order of
 * clicks matters: a supplier fills the invoice list, an invoice becomes the one that pagar() and
 * printing act on, and another supplier drops it. A payment is checked in two places, the ledger
 * through libro() and the till through pagos(). A fake shell records what would be printed.
 */
#include "screens/parties/DialogCxPProveedores.h"

#include "PruebaCuentasTercero.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"

#include "platform/Paths.h"

#include "support/FakeShell.h"
#include "support/ui/CapturaPantalla.h"
#include "support/ui/TocarPantalla.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// Invoice F-100 of the supplier (7) owes 150 000 and has its purchase line; the employee (8)
// sold invoice F-200 on credit for 10 000.
class DialogCxPProveedoresTest : public PruebaCuentasTercero {
protected:
    void SetUp() override
    {
        PruebaCuentasTercero::SetUp();
        // The folder must exist before it is made the program folder, so a failure stops the
        // set-up here.
        ASSERT_TRUE(programa.isValid());
        platform::Paths::setProgramFolder(programa.path());
        shell = std::make_shared<FakeShell>();
        // The fixture keeps its own share of the fake, so a test can read what was printed and set
        // a failure.
        platform::Shell::install(shell);
        // A debt is stored as a negative amount and a payment against it as a positive one. The
        // rows go in before the form is created, so its first list already has them.
        movimiento(7, -150000, "2024-05-02", "Compras y Gastos", "F-100");
        movimiento(8, -10000, "2024-05-03", "Compras y Gastos", "F-200");
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, "
                      "Hora, Mesero, Especie, IdFactura, Concepto, Tercero) VALUES ('0', "
                      "'ARROZ', 10, -150000, '2024-05-02', '09:00:00', 'ANA', 'Crédito', "
                      "'F-100', 'Compras y Gastos', '7')"),
                  1);
        form = std::make_unique<DialogCxPProveedores>();
        form->resize(1024, 740);
        form->show();
    }
    void TearDown() override
    {
        // The form is destroyed while the shell and the database it was built on are still in
        // place.
        form.reset();
        platform::Shell::install(nullptr);
        PruebaCuentasTercero::TearDown();
    }
    FlexGridReport *grilla(const char *nombre)
    {
        return control<FlexGridReport>(form.get(), nombre);
    }
    // Clicks the row of the grid whose column reads the text.
    void tocarFila(const char *nombre, const QString &columna, const QString &texto)
    {
        FlexGridReport *g = grilla(nombre);
        for (int f = 1; f < g->rows(); ++f) {
            if (g->TextMatrix(f, columna) == texto) {
                // TextMatrix counts the header as row 0, while the view starts at the first data
                // row, hence f - 1.
                tocar::celda(vista(g), f - 1, 2);
                return;
            }
        }
        // Without this a misspelt name would click nothing, and the test would go on with the
        // wrong selection.
        ADD_FAILURE() << texto.toStdString() << " not in " << nombre;
    }
    void proveedor(const QString &nombre) { tocarFila("msgCuentasProveedores", "NOMBRE", nombre); }
    void factura(const QString &numero) { tocarFila("TablaFacturas", "NUMERO FACTURA", numero); }
    void pagar(const QString &valor, int medio = 0)
    {
        // The payment in the operator's order: open it, write the amount, choose the means,
        // confirm. Button 0 pays in cash (Efectivo) and button 1 by card (Tarjeta).
        emit control<BtnGeneral>(form.get(), "cmdPagar")->Click();
        control<TextValidador>(form.get(), "txtAbono")->Text(valor);
        control<QRadioButton>(form.get(), QStringLiteral("MatOp1_%1").arg(medio))->click();
        control<QPushButton>(form.get(), "cmdCerrarCuenta")->click();
    }
    // The payments out of the till: "Valor|Especie|IdFactura|Tercero".
    static QStringList pagos()
    {
        QStringList l;
        // Payments out of the till are the rows with table 88. The purchase line seeded in SetUp()
        // has table 0 and so stays out.
        Recordset rs = ConexionBD().Query("SELECT Valor, Especie, IdFactura, Tercero FROM "
                                          "COMANCYG WHERE IdMesa = '88' ORDER BY IdComanda");
        // A failed query yields an empty list, the same as no payments.
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            l << QStringLiteral("%1|%2|%3|%4")
                     .arg(rs.numero("Valor"))
                     .arg(rs.texto("Especie"), rs.texto("IdFactura"), rs.texto("Tercero"));
        }
        return l;
    }

    QTemporaryDir programa;
    std::shared_ptr<FakeShell> shell;
    std::unique_ptr<DialogCxPProveedores> form;
};

TEST_F(DialogCxPProveedoresTest, UnAbonoYLuegoElRestoSaldanLaFactura)
{
    EXPECT_THAT(filas(grilla("msgCuentasProveedores")),
                ElementsAre("IDTERCERO|NOMBRE|CUENTA", "8|EMPLEADO DOS|-$10.000",
                            "7|PROVEEDOR UNO|-$150.000"));
    proveedor("PROVEEDOR UNO");
    EXPECT_EQ(control<QLabel>(form.get(), "LabelNota")->text(), "Proveedor 7");
    factura("F-100");
    EXPECT_EQ(filas(grilla("TablaDetalleFactura")).last(), "||Saldo|150.000|");
    dialogos->expectMessage(Kind::Information);

    pagar("50000");

    EXPECT_EQ(dialogos->shown().last().text, "Proceso completo");
    // The signs are opposite: money leaves the till as -50000, while the ledger gets +50000
    // against the debt. The supplier's balance goes from -150000 to -100000.
    EXPECT_THAT(pagos(), ElementsAre("-50000|Efectivo|F-100|7"));
    EXPECT_EQ(libro().last(), "Cuenta Por Cobrar|50000|Pendiente|F-100|Efectivo|0|||Abono compra ");
    EXPECT_EQ(filas(grilla("msgCuentasProveedores")).last(), "7|PROVEEDOR UNO|-$100.000");
    EXPECT_LE(grilla("TablaFacturas")->rows(), 1) << "the invoices wait for a supplier's click";
    // The invoice list has been emptied, but the form still holds the invoice, so the second
    // payment needs no new click.
    EXPECT_EQ(form->factura(), "F-100");

    // The rest, by card, on the invoice kept.
    dialogos->expectMessage(Kind::Information);
    pagar("100000", 1);

    EXPECT_THAT(pagos(), ElementsAre("-50000|Efectivo|F-100|7", "-100000|Tarjeta|F-100|7"));
    // The original debt and the two payments. Reaching zero must close the three rows together,
    // not just the last one written.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE IdFactura = 'F-100' AND Estado = "
                     "'Cancelado' AND FechaPago = '2024-05-25'"),
              3);
    // A supplier whose balance is zero leaves the list.
    EXPECT_THAT(filas(grilla("msgCuentasProveedores")),
                ElementsAre("IDTERCERO|NOMBRE|CUENTA", "8|EMPLEADO DOS|-$10.000"));
}

struct CasoDetalle {
    const char *nombre;
    bool decimales; // "Facturacion Decimales"
    // The expected grid, header first, with the cells of a row joined by a bar.
    QStringList filas;
    QStringList facturas; // the supplier's invoice list
};

class DetalleFacturaTest : public DialogCxPProveedoresTest,
                           public ::testing::WithParamInterface<CasoDetalle> {};

// The invoice's purchase line, an empty row, its pending payable reversed and the balance, in the
// widths the detail always had, each day as the operator reads it: the line's amount in whole pesos
// after the sign whatever the setting, the payable and the balance as the house writes money.
TEST_P(DetalleFacturaTest, LaFacturaMuestraSusLineasSusDeudasYElSaldoComoDinero)
{
    // The form already exists at this point, so the setting has to be read when the grids are
    // filled by the clicks below.
    cfg().cfgFacturacionDecimales = GetParam().decimales;
    proveedor("PROVEEDOR UNO");

    factura("F-100");

    FlexGridReport *g = grilla("TablaDetalleFactura");
    EXPECT_EQ(filas(g), GetParam().filas);
    QList<int> anchos;
    for (int c = 0; c < 5; ++c) {
        anchos << g->ColWidth(c);
    }
    EXPECT_THAT(anchos, ElementsAre(1200, 1000, 3500, 1200, 2500));
    captura::pantalla(QStringLiteral("cuentas proveedores ") + GetParam().nombre);
}

// The invoice list reads as the operator writes money and days, the supplier's list in whole
// pesos after the sign, whatever the engine hands back for a sum and a first day.
TEST_P(DetalleFacturaTest, LasFacturasDelProveedorMuestranSaldoComoDineroYFechaComoSeLee)
{
    cfg().cfgFacturacionDecimales = GetParam().decimales;
    // F-100 now owes 150000 - 20000.5 = 129999.5, which reads 129.999,50 with decimals and 130.000
    // in whole pesos. The half peso is what makes the two settings differ in more than trailing
    // zeros.
    movimiento(7, 20000.5, "2024-05-06", "Abono compra ", "F-100");
    // Listed among the invoices, but expected to stay out of the supplier's balance, which remains
    // at 130.000 and not 139.000.
    movimiento(7, -9000, "2024-04-30", "Remision", "R-7");
    // The form loaded its list in SetUp(), before these two movements, so it has to be refreshed.
    emit control<BtnGeneral>(form.get(), "cmdRefrescar")->Click();

    proveedor("PROVEEDOR UNO");

    EXPECT_THAT(filas(grilla("msgCuentasProveedores")),
                ElementsAre("IDTERCERO|NOMBRE|CUENTA", "8|EMPLEADO DOS|-$10.000",
                            "7|PROVEEDOR UNO|-$130.000"));
    // R-7 comes first with the earlier day. F-100 shows 02/05, the day of its purchase, and not
    // 06/05, the day of the payment.
    EXPECT_EQ(filas(grilla("TablaFacturas")), GetParam().facturas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DetalleFacturaTest,
    ::testing::Values(
        CasoDetalle{"SinDecimales",
                    false,
                    {"FECHA|CNT|PRODUCTO|CUENTA|RESPONSABLE", "02/05/2024|10|ARROZ|-$150.000|ANA",
                     "||||", "02/05/2024||Compras y Gastos|150.000|", "||Saldo|150.000|"},
                    {"NUMERO FACTURA|CUENTA|FECHA REGISTRO", "R-7|-9.000|30/04/2024",
                     "F-100|-130.000|02/05/2024"}},
        CasoDetalle{"ConDecimales",
                    true,
                    {"FECHA|CNT|PRODUCTO|CUENTA|RESPONSABLE", "02/05/2024|10|ARROZ|-$150.000|ANA",
                     "||||", "02/05/2024||Compras y Gastos|150.000,00|", "||Saldo|150.000,00|"},
                    {"NUMERO FACTURA|CUENTA|FECHA REGISTRO", "R-7|-9.000,00|30/04/2024",
                     "F-100|-129.999,50|02/05/2024"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

struct CasoRechazo {
    const char *nombre;
    bool conFactura;
    bool otroProveedor; // another supplier clicked after the invoice
    // Kept as text so that a case can leave the box empty, which is not the same as writing 0.
    const char *valor;
    // In the order they appear; their number also sets how many error messages are expected.
    QStringList mensajes;
};

class RechazoAbonoTest : public DialogCxPProveedoresTest,
                         public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoAbonoTest, NoSeEscribeNada)
{
    const CasoRechazo &caso = GetParam();
    // The ledger before the attempt, compared whole at the end so that an added, changed or
    // removed row would show.
    const QStringList antes = libro();
    proveedor("PROVEEDOR UNO");
    if (caso.conFactura) {
        factura("F-100");
    }
    if (caso.otroProveedor) {
        // Changing supplier must drop the invoice chosen before, or the payment would go to an
        // invoice no longer on view.
        proveedor("EMPLEADO DOS");
    }
    for (int i = 0; i < caso.mensajes.size(); ++i) {
        dialogos->expectMessage(Kind::Error);
    }

    pagar(caso.valor);

    EXPECT_EQ(dialogos->texts(), caso.mensajes);
    EXPECT_EQ(libro(), antes);
    EXPECT_TRUE(pagos().isEmpty());
}

const QString kSinFactura = "Debe escoger una factura de la lista del proveedor";

// An empty amount stops with one message, while 0 and an excessive amount are also followed by the
// general error. The excess is one peso over the 150000 owed, the closest whole amount that must
// be refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoAbonoTest,
    ::testing::Values(
        CasoRechazo{"SinFactura", false, false, "5000", {kSinFactura}},
        CasoRechazo{"FacturaDeOtroProveedor", true, true, "5000", {kSinFactura}},
        CasoRechazo{"SinValor", true, false, "", {"Debe escribir un valor valido"}},
        CasoRechazo{
            "Cero", true, false, "0", {"Debe escribir un valor valido", "Error en el Proceso"}},
        CasoRechazo{"MasDeLoDebido",
                    true,
                    false,
                    "150001",
                    {"El valor ingresado supera el saldo de la factura", "Error en el Proceso"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DialogCxPProveedoresTest, UnAbonoQueFallaAMitadDejaElLibroYLaCajaComoEstaban)
{
    const QStringList antes = libro();
    proveedor("PROVEEDOR UNO");
    factura("F-100");
    // A payment writes to the ledger and to the till, and here the till's table fails. Whatever
    // was already written must be undone, or the debt would go down with no money paid out.
    fallaLaTabla("COMANCYG");
    dialogos->expectMessage(Kind::Plain);
    dialogos->expectMessage(Kind::Error);

    pagar("50000");

    ASSERT_EQ(dialogos->shown().size(), 2);
    // The text before this ending carries the error itself, so just the place it was raised in is
    // compared.
    EXPECT_TRUE(dialogos->shown().at(0).text.endsWith(
        ") in procedure abonarCuentaProveedor of Módulo de clase DAO_CxPg"));
    EXPECT_EQ(dialogos->shown().at(1).text, "Error en el Proceso");
    // The tables are repaired before reading, since pagos() queries the one that was made to fail.
    reparaLasTablas();
    EXPECT_EQ(libro(), antes);
    EXPECT_TRUE(pagos().isEmpty());
}

TEST_F(DialogCxPProveedoresTest, ImprimirMandaElDocumentoDeLaFacturaYUnFalloSeDice)
{
    dialogos->expectMessage(Kind::Error);
    emit control<BtnGeneral>(form.get(), "cmdImprimir")->Click();
    EXPECT_EQ(dialogos->texts(), QStringList{kSinFactura});
    EXPECT_TRUE(shell->printed.isEmpty());

    proveedor("PROVEEDOR UNO");
    factura("F-100");
    emit control<BtnGeneral>(form.get(), "cmdImprimir")->Click();
    ASSERT_EQ(shell->printed.size(), 1);
    // The folder in front of the name depends on the run, so the end of the path is enough.
    EXPECT_TRUE(shell->printed.first().endsWith("F-100.xlsx"))
        << shell->printed.first().toStdString();

    // From here the fake reports a failure. Its text must reach the operator as it is, and the
    // count stays at the one document printed before.
    shell->printFailure = "La impresora no tiene papel";
    dialogos->expectMessage(Kind::Error);
    emit control<BtnGeneral>(form.get(), "cmdImprimir")->Click();
    EXPECT_EQ(dialogos->texts().last(), "La impresora no tiene papel");
    EXPECT_EQ(shell->printed.size(), 1) << "no other file is printed in its place";
}

} // namespace
