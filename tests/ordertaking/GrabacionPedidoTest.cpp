#include "ordertaking/GrabacionPedido.h"

#include "orders/EnlaceImpresionComandas.h"

#include "PruebaPedido.h"

#include "data/DAO_XX0100.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

clsComandas lineaNueva(const QString &nombre, int fila)
{
    clsComandas c;
    c.setCodigoAB(QStringLiteral("1001"));
    c.setNombreProducto(nombre);
    c.setCantidad(-1);
    c.setValor(12000);
    c.setBImp(12000);
    c.setNegocio(QStringLiteral("COCINA"));
    c.setMesero(QStringLiteral("ANA GOMEZ"));
    c.setNick(QStringLiteral("ANA"));
    c.setIdComandServer(fila);
    return c;
}

// The order tickets the save asks for, as "account waiter".
class GrabacionPedidoTest : public PruebaPedido {
protected:
    void SetUp() override
    {
        PruebaPedido::SetUp();
        EnlaceImpresionComandas::setComandaFactura(
            [this](const QString &mesa, const QString &mesero, qint32, bool) {
                tiquetes << mesa + QLatin1Char(' ') + mesero;
            });
    }

    static GrabacionPedido::Pedido domicilio(const QString &medio = {})
    {
        GrabacionPedido::Pedido p;
        p.lineas = {lineaNueva(QStringLiteral("SOPA"), 1), lineaNueva(QStringLiteral("JUGO"), 2)};
        p.mesa = QStringLiteral("DOMICILIO");
        p.idTercero = 37;
        p.medioPago = medio;
        return p;
    }

    static QStringList cuentas()
    {
        Recordset rs = ConexionBD().Query(
            "SELECT idmesa, NombreProducto, Tercero, Detalle1 FROM COMANDAS WHERE Concepto = "
            "'Ventas' AND NombreProducto <> 'Registro de Control' ORDER BY IdComanda");
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1 %2 %3 [%4]")
                     .arg(rs.texto("idmesa"), rs.texto("NombreProducto"), rs.texto("Tercero"),
                          rs.texto("Detalle1"));
        }
        return r;
    }

    QStringList tiquetes;
    QList<clsAcompanamientos> lados;
};

TEST_F(GrabacionPedidoTest, UnDomicilioNuevoTomaElSiguienteDeLosDelDia)
{
    pendiente(QStringLiteral("2001"));
    pendiente(QStringLiteral("2002"));
    pendiente(QStringLiteral("2004"));
    ASSERT_GE(ConexionBD().comando("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = 3 "
                                   "WHERE idmesa = '2004'"),
              0);
    pendiente(QStringLiteral("2003"));

    const QString mesa = GrabacionPedido::Grabar(domicilio(), lados);

    EXPECT_EQ(mesa, QStringLiteral("2005"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '2005' AND Tercero = '37' "
                     "AND Estado = 'Pendiente'"),
              2);
    EXPECT_THAT(tiquetes, ElementsAre("2005 ANA"));
}

TEST_F(GrabacionPedidoTest, ElPrimerDomicilioEs2001YElMedioQuedaEnSuPrimeraLinea)
{
    const QString mesa = GrabacionPedido::Grabar(domicilio(QStringLiteral("Efectivo")), lados);

    EXPECT_EQ(mesa, QStringLiteral("2001"));
    EXPECT_THAT(cuentas(), ElementsAre("2001 SOPA 37 [Pago en Efectivo]", "2001 JUGO 37 [0]"));
}

TEST_F(GrabacionPedidoTest, UnaMesaConservaSuCuentaYNoLlevaNotaDePago)
{
    GrabacionPedido::Pedido p = domicilio();
    p.mesa = QStringLiteral("7");
    p.personas = 4;

    EXPECT_EQ(GrabacionPedido::Grabar(p, lados), QStringLiteral("7"));

    EXPECT_THAT(cuentas(), ElementsAre("7 SOPA 37 [0]", "7 JUGO 37 [0]"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7' AND Detalle2 = '4'"), 1);
}

TEST_F(GrabacionPedidoTest, UnaGrabacionFallidaNoDejaNadaNiGastaElNumero)
{
    pendiente(QStringLiteral("2001"));
    fallaLaTabla(QStringLiteral("COMANDAS"), QStringLiteral("INSERT"),
                 QStringLiteral("NEW.NombreProducto = 'JUGO'"));
    dialogos->expectMessage(MessagePresenter::Kind::Plain);
    lados = {{0, 0, 1001, 20010001, 1, 0, 1, {}, {}, false}};

    EXPECT_TRUE(GrabacionPedido::Grabar(domicilio(QStringLiteral("Efectivo")), lados).isEmpty());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '2002'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_TRUE(tiquetes.isEmpty());
    EXPECT_EQ(lados.first().fila, 1);
    EXPECT_FALSE(ConexionBD().inTransaction());
}

TEST_F(GrabacionPedidoTest, LosAcompanamientosGrabadosQuedanTomados)
{
    lados = {{0, 0, 1001, 20010001, 1, 0, 2, {}, {}, false}};
    ASSERT_GE(ConexionBD().Insert("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad) VALUES "
                                  "('1001', '20010001', 1)"),
              0);

    ASSERT_EQ(GrabacionPedido::Grabar(domicilio(), lados), QStringLiteral("2001"));

    EXPECT_EQ(lados.first().fila, -1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ACOMPANAMIENTOS"), 1);
}

// The working date goes bad while the station runs (the control row now holds a text that is no
// date): the login screen's refresh leaves the station without one, and a table's order is
// refused with the reason and leaves nothing, instead of lines stored without a date. Once the
// row holds a date again, the next order is stored under it.
TEST_F(GrabacionPedidoTest, SinFechaDeTrabajoLaMesaNoSeGrabaYDicePorQue)
{
    for (const char *mala : {"2024-02-30", "2024-13-01", "manana", ""}) {
        SCOPED_TRACE(mala);
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = ? WHERE NombreProducto = "
                                       "'Registro de Control'",
                                       {QString::fromLatin1(mala)}),
                  1);
        (void)DAO_XX0100().RefrescarFechaSistema();
        GrabacionPedido::Pedido p = domicilio();
        p.mesa = QStringLiteral("7");
        dialogos->expectMessage(MessagePresenter::Kind::Error);

        EXPECT_TRUE(GrabacionPedido::Grabar(p, lados).isEmpty());

        const QString visto = *mala ? QStringLiteral("\"%1\"").arg(QString::fromLatin1(mala))
                                    : QStringLiteral("vacía");
        ASSERT_EQ(dialogos->shown().size(), 1);
        EXPECT_EQ(dialogos->shown().first().text,
                  QStringLiteral("La fecha de trabajo del registro de control (%1) no es una "
                                 "fecha: no se registran ventas hasta que se corrija en la base "
                                 "de datos.")
                      .arg(visto));
        EXPECT_TRUE(cuentas().isEmpty());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
        EXPECT_TRUE(tiquetes.isEmpty());
        EXPECT_FALSE(ConexionBD().inTransaction());
        dialogos->clear();
    }

    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-06' WHERE "
                                   "NombreProducto = 'Registro de Control'"),
              1);
    GrabacionPedido::Pedido p = domicilio();
    p.mesa = QStringLiteral("7");
    EXPECT_EQ(GrabacionPedido::Grabar(p, lados), QStringLiteral("7"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7' AND Fecha = '2024-03-06'"),
              2);
}

} // namespace
