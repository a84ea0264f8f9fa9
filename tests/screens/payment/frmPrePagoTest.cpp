/*
 * Checks the dialog that charges a sale to a customer's balance. The sale amount is set first,
 * Cargar prepares the dialog, Enter in the document box looks the customer up and fills three
 * labels, and accepting leaves the answer in idCliente and fechaPago. The balance is what the
 * customer has paid ahead or, with the credit limit setting on, the limit less the debt. The same
 * dialog object can be loaded again, and a new round must not keep the last answer.
 */
#include "screens/payment/frmPrePago.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/ui/CapturaPantalla.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;
using ::testing::ElementsAre;

namespace {

// Customer 71 (document "7001") has a credit limit of 100000 and owes 30000; customer 72
// ("7002") paid 50000 in advance.
class frmPrePagoTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        cfg().cfgNombreEstablecimiento = QStringLiteral("ZAFIRO");
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        // The insert counts are asserted because a customer or debt that is not there would change
        // the balances the cases expect.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, "
                                       "Cupo) VALUES (71, '7001', 'ANA RUIZ', 100000), (72, "
                                       "'7002', 'LUIS MORA', 0)"),
                  2);
        // Negative values are money in the customer's favour. The cancelled 9999 must stay out of
        // the sum: counted, it would lower the balance of customer 71 from 70000 to 60001.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, Valor, Estado, Concepto) "
                                       "VALUES (71, 30000, 'Pendiente', 'Consumo'), (71, 9999, "
                                       "'Cancelado', 'Consumo'), (72, -50000, 'Pendiente', "
                                       "'Abono')"),
                  3);
    }
    void buscar(const QString &documento)
    {
        auto *caja = dialogo.findChild<TextValidador *>("txtIdCliente");
        caja->Text(documento);
        // Setting the text does not look the customer up; the Enter key does. sendEvent delivers
        // it at once, so the labels can be read when buscar returns.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(caja->cajaTexto(), &enter);
    }
    void aceptar()
    {
        // BtnGeneral wraps the real button, and the click has to reach that inner one.
        dialogo.findChild<BtnGeneral *>("cmdAceptar")
            ->findChild<QAbstractButton *>("cmdGeneral")
            ->click();
    }
    QString etiqueta(const QString &nombre) { return dialogo.findChild<QLabel *>(nombre)->text(); }

    // Built with the fixture, before SetUp runs, so the settings and the sale amount are in place
    // by the time Cargar is called.
    frmPrePago dialogo;
};

// Whether the customer's balance pays the amount, by the setting of the credit limit.
struct CasoCupo {
    const char *nombre;
    bool conCupo;
    const char *documento;
    double valor;
    // The customer charged, or -1 when the balance does not cover the sale.
    qint32 idCliente;
    // The balance, the amount and the difference as the three labels show them.
    const char *saldo;
    const char *valorTexto;
    const char *diferencia;
    bool centavos = false;
};

class CupoCreditoTest : public frmPrePagoTest, public ::testing::WithParamInterface<CasoCupo> {};

TEST_P(CupoCreditoTest, ElSaldoDebeSuperarLoQueSePaga)
{
    const CasoCupo c = GetParam();
    // Both settings and the amount come before Cargar.
    cfg().cfgCupoCrediticioClientes = c.conCupo;
    cfg().cfgFacturacionDecimales = c.centavos;
    dialogo.ValorVenta = c.valor;
    dialogo.Cargar();
    dialogo.show();

    buscar(c.documento);
    EXPECT_EQ(etiqueta("lblSaldoValor"), c.saldo);
    EXPECT_EQ(etiqueta("lblValor"), c.valorTexto);
    EXPECT_EQ(etiqueta("lblDiferencia"), c.diferencia);
    captura::pantalla(QStringLiteral("prepago-") + c.nombre);
    aceptar();

    EXPECT_EQ(dialogo.idCliente, c.idCliente);
    // A refusal leaves the date empty as well; an accepted one carries the working date from
    // SetUp.
    EXPECT_EQ(dialogo.fechaPago, c.idCliente > 0 ? "2024-03-05" : "");
}

// The difference must be above zero. With the limit, 100000 - 30000 = 70000 pays 69999 (1 left)
// but not 70000 (0 left). Without it, 50000 paid ahead covers 40000, while a debt of 30000 gives
// -30000 - 1 = -30001 and is refused.
INSTANTIATE_TEST_SUITE_P(Casos, CupoCreditoTest,
                         ::testing::Values(CasoCupo{"CupoMenosDeudaAlcanza", true, "7001", 69999,
                                                    71, "70.000", "69.999", "1"},
                                           CasoCupo{"DiferenciaCeroSeRechaza", true, "7001", 70000,
                                                    -1, "70.000", "70.000", "0"},
                                           CasoCupo{"AbonoPorAdelantadoAlcanza", false, "7002",
                                                    40000, 72, "50.000", "40.000", "10.000"},
                                           CasoCupo{"QuienDebeNuncaAlcanza", false, "7001", 1, -1,
                                                    "-30.000", "1", "-30.001"},
                                           CasoCupo{"ConCentavos", false, "7002", 40000.5, 72,
                                                    "50.000,00", "40.000,50", "9.999,50", true}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(frmPrePagoTest, UnDocumentoDesconocidoNoDejaElClienteAnterior)
{
    dialogo.ValorVenta = 1000;
    dialogo.Cargar();
    dialogo.show();
    // Customer 72 could pay the 1000, so if the failed search kept this customer, accepting would
    // return 72.
    buscar("7002");
    dialogos->expectMessage(Kind::Error);

    buscar("9999");
    aceptar();

    EXPECT_THAT(dialogos->texts(), ElementsAre("Cliente no encontrado"));
    EXPECT_LE(dialogo.idCliente, 0);
}

TEST_F(frmPrePagoTest, CerrarTrasUnaVezAceptadaRespondeMenosUnoYSinFecha)
{
    dialogo.ValorVenta = 1000;
    dialogo.Cargar();
    dialogo.show();
    buscar("7002");
    aceptar();
    // Proves that there was an answer to forget; otherwise the -1 below would show nothing.
    ASSERT_EQ(dialogo.idCliente, 72);

    // Loading again empties the document box and puts the label's initial word back in place of
    // the balance.
    dialogo.Cargar();
    EXPECT_EQ(etiqueta("lblSaldoValor"), "Saldo");
    EXPECT_TRUE(dialogo.findChild<TextValidador *>("txtIdCliente")->Text().isEmpty());
    dialogo.show();
    // Closed without accepting.
    dialogo.close();

    EXPECT_EQ(dialogo.idCliente, -1);
    EXPECT_TRUE(dialogo.fechaPago.isEmpty());
}

} // namespace
