#include "screens/payment/frmPrePago.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"

#include "data/Configuracion.h"
#include "data/FormatoReporte.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"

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
        ASSERT_EQ(ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, "
                                       "Cupo) VALUES (71, '7001', 'ANA RUIZ', 100000), (72, "
                                       "'7002', 'LUIS MORA', 0)"),
                  2);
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
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(caja->cajaTexto(), &enter);
    }
    void aceptar()
    {
        dialogo.findChild<BtnGeneral *>("cmdAceptar")
            ->findChild<QAbstractButton *>("cmdGeneral")
            ->click();
    }
    QString etiqueta(const QString &nombre) { return dialogo.findChild<QLabel *>(nombre)->text(); }

    frmPrePago dialogo;
};

// Whether the customer's balance pays the amount, by the setting of the credit limit.
struct CasoCupo {
    const char *nombre;
    bool conCupo;
    const char *documento;
    double valor;
    double saldo;
    qint32 idCliente;
};

class CupoCreditoTest : public frmPrePagoTest, public ::testing::WithParamInterface<CasoCupo> {};

TEST_P(CupoCreditoTest, ElSaldoDebeSuperarLoQueSePaga)
{
    const CasoCupo c = GetParam();
    cfg().cfgCupoCrediticioClientes = c.conCupo;
    dialogo.ValorVenta = c.valor;
    dialogo.Cargar();
    dialogo.show();

    buscar(c.documento);
    EXPECT_EQ(etiqueta("lblSaldoValor"), FormatoReporte::moneda(c.saldo));
    aceptar();

    EXPECT_EQ(dialogo.idCliente, c.idCliente);
    EXPECT_EQ(dialogo.fechaPago, c.idCliente > 0 ? "2024-03-05" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CupoCreditoTest,
    ::testing::Values(CasoCupo{"CupoMenosDeudaAlcanza", true, "7001", 69999, 70000, 71},
                      CasoCupo{"DiferenciaCeroSeRechaza", true, "7001", 70000, 70000, -1},
                      CasoCupo{"AbonoPorAdelantadoAlcanza", false, "7002", 40000, 50000, 72},
                      CasoCupo{"QuienDebeNuncaAlcanza", false, "7001", 1, -30000, -1}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(frmPrePagoTest, UnDocumentoDesconocidoNoDejaElClienteAnterior)
{
    dialogo.ValorVenta = 1000;
    dialogo.Cargar();
    dialogo.show();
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
    ASSERT_EQ(dialogo.idCliente, 72);

    dialogo.Cargar();
    EXPECT_EQ(etiqueta("lblSaldoValor"), "Saldo");
    EXPECT_TRUE(dialogo.findChild<TextValidador *>("txtIdCliente")->Text().isEmpty());
    dialogo.show();
    dialogo.close();

    EXPECT_EQ(dialogo.idCliente, -1);
    EXPECT_TRUE(dialogo.fechaPago.isEmpty());
}

} // namespace
