#include "ordertaking/GrabacionPedido.h"

#include "orders/CuentasAbiertas.h"
#include "orders/DAO_Comandas.h"
#include "orders/EnlaceImpresionComandas.h"

#include "PruebaPedido.h"

#include "data/CambioConexion.h"
#include "data/ClaseCuenta.h"
#include "data/DAO_XX0100.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

#include <functional>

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

// The order screen goes back to the map with the pending rows the save hands back: those of
// the journal as the save left it, the new lines with them, as the map's own read gives them.
TEST_F(GrabacionPedidoTest, LasFilasPendientesVuelvenComoLasDejaLaGrabacion)
{
    pendiente(QStringLiteral("9"), QStringLiteral("LUIS"));
    GrabacionPedido::Pedido p = domicilio();
    p.mesa = QStringLiteral("7");
    const auto filas = [](Recordset rs) {
        QStringList r;
        for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(rs.texto("idmesa"), rs.texto("Mesero"), rs.texto("Valor"),
                          rs.texto("venta"));
        }
        return r;
    };
    Recordset pendientes;

    ASSERT_EQ(GrabacionPedido::Grabar(p, lados, &pendientes), QStringLiteral("7"));

    EXPECT_THAT(filas(pendientes),
                ElementsAre("7 ANA GOMEZ 12000 1", "7 ANA GOMEZ 12000 1", "9 LUIS 10000 1"));
    EXPECT_EQ(filas(pendientes), filas(CuentasAbiertas().leerPendientes()));
    EXPECT_FALSE(ConexionBD().inTransaction());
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

// Two stations on one database: this one (the shared connection) has an account on its order
// screen, loaded before the other station, on a connection of its own, acts on it.
class OtraEstacionTest : public GrabacionPedidoTest {
protected:
    void SetUp() override
    {
        GrabacionPedidoTest::SetUp();
        // The account reader leaves out the lines of a product not in the catalogue.
        ASSERT_GE(ConexionBD().Insert("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, "
                                      "Categoria, Negocio, PrecioUnidad) VALUES ('1001', 'SOPA', "
                                      "'PLATOS', 'COCINA', 12000)"),
                  0);
    }

    // What the other station does, on its own connection; this one's is given back after.
    void enLaOtraEstacion(const std::function<void()> &accion)
    {
        std::unique_ptr<clsConnAdmin> esta = cambiarConexionBD(base->abrirConexion());
        accion();
        cambiarConexionBD(std::move(esta));
    }

    // The other station pays the account in cash, as the payment panel settles it; its invoice.
    void pagarEnLaOtraEstacion(const QString &mesa)
    {
        enLaOtraEstacion([&] {
            qint32 ninguna = 0;
            QString leida = mesa;
            CuentaFactura c = DAO_Comandas().getCuenta(ninguna, leida, 0);
            c.pagos = {{0, QStringLiteral("Efectivo"), c.totalPagar, {}, {}}};
            factura = DAO_Comandas().CancelarCuenta(c, QString());
        });
        ASSERT_GT(factura, 0);
    }

    // The other station voids the paid delivery 2001 (its two lines and the cash that paid them
    // leave the journal) and its number goes to another customer's new delivery.
    void anularYRenumerarEnLaOtraEstacion()
    {
        enLaOtraEstacion([&] {
            ASSERT_EQ(ConexionBD().comando("DELETE FROM COMANDAS WHERE IdFactura = ? AND "
                                           "NombreProducto <> 'Registro de Control'",
                                           {factura}),
                      3);
            GrabacionPedido::Pedido otro = domicilio();
            otro.idTercero = 52;
            ASSERT_EQ(GrabacionPedido::Grabar(otro, lados), QStringLiteral("2001"));
        });
    }

    // The account as this station's order screen loads it: the ids its new lines go onto.
    static QList<qint32> cargar(const QString &mesa)
    {
        qint32 ninguna = 0;
        QString leida = mesa;
        return GrabacionPedido::lineasCargadas(DAO_Comandas().getCuenta(ninguna, leida, 0, false));
    }

    // Every row of the journal but the control row, and the outbox, as they stand.
    static QStringList diario()
    {
        Recordset rs = ConexionBD().Query(
            "SELECT IdComanda, idmesa, NombreProducto, Estado, IdFactura, Valor, Tercero FROM "
            "COMANDAS WHERE NombreProducto <> 'Registro de Control' ORDER BY IdComanda");
        QStringList r;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(rs.texto("IdComanda"), rs.texto("idmesa"), rs.texto("NombreProducto"),
                          rs.texto("Estado"), rs.texto("IdFactura"), rs.texto("Valor"),
                          rs.texto("Tercero"));
        }
        r << QStringLiteral("outbox %1").arg(contar("SELECT COUNT(*) FROM COMUNICACIONES"));
        return r;
    }

    // This station saves two more lines onto the account it loaded.
    QString agregar(const QString &mesa, const QList<qint32> &cargadas)
    {
        GrabacionPedido::Pedido p;
        p.lineas = {lineaNueva(QStringLiteral("POSTRE"), 1), lineaNueva(QStringLiteral("CAFE"), 2)};
        p.mesa = mesa;
        p.cargadas = cargadas;
        return GrabacionPedido::Grabar(p, lados);
    }

    void esperarRechazo(const QString &etiqueta)
    {
        ASSERT_EQ(dialogos->shown().size(), 1);
        EXPECT_EQ(dialogos->shown().first().text,
                  QStringLiteral("La cuenta de %1 ya fue pagada o anulada en otra estación: los "
                                 "productos no se guardaron y siguen en pantalla para grabarlos "
                                 "en una cuenta nueva.")
                      .arg(etiqueta));
        EXPECT_FALSE(ConexionBD().inTransaction());
    }

    qint32 factura = 0;
};

struct CasoPagada {
    const char *nombre;
    const char *mesa; // "DOMICILIO": a delivery this station saves first
    const char *etiqueta;
};

class CuentaPagadaEnOtraEstacionTest : public OtraEstacionTest,
                                       public ::testing::WithParamInterface<CasoPagada> {};

// A delivery's or a counter sale's number names one sale: lines added on a screen that loaded it
// before another station paid it would open a second account under the same number, and a
// second invoice for it. The save is refused, nothing is written, the invoice stays as paid.
TEST_P(CuentaPagadaEnOtraEstacionTest, LasLineasNuevasNoAbrenOtraCuentaConSuNumero)
{
    QString mesa = QString::fromLatin1(GetParam().mesa);
    if (ClaseCuenta::esDomicilioNuevo(mesa)) {
        mesa = GrabacionPedido::Grabar(domicilio(), lados);
        ASSERT_EQ(mesa, QStringLiteral("2001"));
    } else {
        pendiente(mesa);
        pendiente(mesa);
    }
    const QList<qint32> cargadas = cargar(mesa);
    ASSERT_EQ(cargadas.size(), 2);
    pagarEnLaOtraEstacion(mesa);
    const QStringList pagado = diario();
    tiquetes.clear();
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_TRUE(agregar(mesa, cargadas).isEmpty());

    esperarRechazo(QString::fromLatin1(GetParam().etiqueta));
    EXPECT_EQ(diario(), pagado);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = ? AND Concepto = 'Ventas' "
                     "AND (Estado <> 'Cancelado' OR IdFactura <> ?)",
                     {mesa, factura}),
              0);
    EXPECT_TRUE(tiquetes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, CuentaPagadaEnOtraEstacionTest,
                         ::testing::Values(CasoPagada{"Domicilio", "DOMICILIO", "Domicilio 1"},
                                           CasoPagada{"Mostrador", "1002", "Mostrador 2"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// A voided delivery's invoice leaves the journal and frees its number, which the next new delivery
// takes: the number alone would send this screen's lines to another customer's delivery.
TEST_F(OtraEstacionTest, UnDomicilioAnuladoCuyoNumeroTomoOtroNoRecibeLasLineas)
{
    ASSERT_EQ(GrabacionPedido::Grabar(domicilio(), lados), QStringLiteral("2001"));
    const QList<qint32> cargadas = cargar(QStringLiteral("2001"));
    pagarEnLaOtraEstacion(QStringLiteral("2001"));
    anularYRenumerarEnLaOtraEstacion();
    const QStringList antes = diario();
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_TRUE(agregar(QStringLiteral("2001"), cargadas).isEmpty());

    esperarRechazo(QStringLiteral("Domicilio 1"));
    EXPECT_EQ(diario(), antes);
    EXPECT_THAT(cuentas(), ElementsAre("2001 SOPA 52 [0]", "2001 JUGO 52 [0]"));
}

// A table's new lines after its account was paid open a new account on the table; an account
// still open takes them, also when the other station added lines meanwhile; the counter
// sale or delivery the screen opens takes its own number.
TEST_F(OtraEstacionTest, UnaMesaPagadaAbreCuentaNuevaYUnDomicilioAbiertoRecibeLasLineas)
{
    pendiente(QStringLiteral("7"));
    const QList<qint32> mesa = cargar(QStringLiteral("7"));
    pagarEnLaOtraEstacion(QStringLiteral("7"));
    ASSERT_EQ(GrabacionPedido::Grabar(domicilio(), lados), QStringLiteral("2001"));
    const QList<qint32> delivery = cargar(QStringLiteral("2001"));
    enLaOtraEstacion([&] {
        GrabacionPedido::Pedido mas = domicilio();
        mas.mesa = QStringLiteral("2001");
        mas.lineas = {lineaNueva(QStringLiteral("ARROZ"), 1)};
        mas.cargadas = delivery;
        ASSERT_EQ(GrabacionPedido::Grabar(mas, lados), QStringLiteral("2001"));
    });

    EXPECT_EQ(agregar(QStringLiteral("7"), mesa), QStringLiteral("7"));
    EXPECT_EQ(agregar(QStringLiteral("2001"), delivery), QStringLiteral("2001"));

    EXPECT_TRUE(dialogos->shown().isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7' AND Estado = 'Pendiente' "
                     "AND IdFactura = 0"),
              2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7' AND Estado = 'Cancelado' "
                     "AND Concepto = 'Ventas' AND IdFactura = ?",
                     {factura}),
              1);
    EXPECT_THAT(cuentas(), ::testing::IsSupersetOf(
                               {"2001 ARROZ 37 [0]", "2001 POSTRE 0 [0]", "2001 CAFE 0 [0]"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '2001' AND Estado = "
                     "'Pendiente'"),
              5);
}

struct CasoDetalle {
    const char *nombre;
    bool anulado; // voided after it was paid, its number taken by another customer's delivery
};

class DetalleDeDomicilioCerradoTest : public OtraEstacionTest,
                                      public ::testing::WithParamInterface<CasoDetalle> {};

// The delivery data typed on a screen that loaded a delivery another station then paid (or
// voided, its number then given to another customer's) would land on the first line of a paid
// invoice, or of another customer's delivery: refused, nothing written.
TEST_P(DetalleDeDomicilioCerradoTest, ElDetalleNoSeEscribeEnUnDomicilioPagadoOAnulado)
{
    ASSERT_EQ(GrabacionPedido::Grabar(domicilio(), lados), QStringLiteral("2001"));
    const QList<qint32> cargadas = cargar(QStringLiteral("2001"));
    ASSERT_EQ(cargadas.size(), 2);
    pagarEnLaOtraEstacion(QStringLiteral("2001"));
    if (GetParam().anulado) {
        anularYRenumerarEnLaOtraEstacion();
    }
    const QStringList antes = diario();
    const QStringList lineas = cuentas();
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_FALSE(DAO_Comandas().setDetalleDomicilio(QStringLiteral("2001"),
                                                    QStringLiteral("Cra 5 # 10-20"), cargadas));

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().first().text,
              QStringLiteral("La cuenta de Domicilio 1 ya fue pagada o anulada en otra estación: "
                             "el detalle del domicilio no se guardó."));
    EXPECT_FALSE(ConexionBD().inTransaction());
    EXPECT_EQ(diario(), antes);
    EXPECT_EQ(cuentas(), lineas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Detalle1 = 'Cra 5 # 10-20'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, DetalleDeDomicilioCerradoTest,
                         ::testing::Values(CasoDetalle{"Pagado", false},
                                           CasoDetalle{"AnuladoYRenumerado", true}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// A delivery still open takes the data on its first line, also after the other station added
// lines; the payment note a new delivery's save leaves still lands on its first line.
TEST_F(OtraEstacionTest, UnDomicilioAbiertoRecibeSuDetalle)
{
    ASSERT_EQ(GrabacionPedido::Grabar(domicilio(QStringLiteral("Tarjeta")), lados),
              QStringLiteral("2001"));
    const QList<qint32> cargadas = cargar(QStringLiteral("2001"));
    ASSERT_THAT(cuentas(), ElementsAre("2001 SOPA 37 [Pago en Tarjeta]", "2001 JUGO 37 [0]"));
    enLaOtraEstacion([&] {
        GrabacionPedido::Pedido mas = domicilio();
        mas.mesa = QStringLiteral("2001");
        mas.lineas = {lineaNueva(QStringLiteral("ARROZ"), 1)};
        mas.cargadas = cargadas;
        ASSERT_EQ(GrabacionPedido::Grabar(mas, lados), QStringLiteral("2001"));
    });

    EXPECT_TRUE(DAO_Comandas().setDetalleDomicilio(QStringLiteral("2001"),
                                                   QStringLiteral("Cra 5 # 10-20"), cargadas));

    EXPECT_TRUE(dialogos->shown().isEmpty());
    EXPECT_THAT(cuentas(), ElementsAre("2001 SOPA 37 [Cra 5 # 10-20]", "2001 JUGO 37 [0]",
                                       "2001 ARROZ 37 [0]"));
}

// A table another station paid while this screen showed it, and on which a waiter then opened a
// new account: "Trasladar mesa" would carry the new account, which this screen never showed, and
// write the move's audit rows. Refused, nothing written; the paid invoice stays as it was.
TEST_F(OtraEstacionTest, UnaMesaPagadaEnOtraEstacionNoSeTraslada)
{
    pendiente(QStringLiteral("7"));
    pendiente(QStringLiteral("7"));
    const QList<qint32> cargadas = cargar(QStringLiteral("7"));
    ASSERT_EQ(cargadas.size(), 2);
    pagarEnLaOtraEstacion(QStringLiteral("7"));
    enLaOtraEstacion([&] { pendiente(QStringLiteral("7"), QStringLiteral("LUIS")); });
    const QStringList antes = diario();
    const int auditadas = contar("SELECT COUNT(*) FROM CORRECCIONES");
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    EXPECT_FALSE(DAO_Comandas().TransladarMesa(QStringLiteral("7"), QStringLiteral("9"), cargadas));

    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().first().text,
              QStringLiteral("La cuenta de Mesa 7 ya fue pagada o anulada en otra estación: no "
                             "se trasladó a Mesa 9."));
    EXPECT_FALSE(ConexionBD().inTransaction());
    EXPECT_EQ(diario(), antes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), auditadas) << "no audit row";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7' AND Estado = 'Cancelado' "
                     "AND Concepto = 'Ventas' AND IdFactura = ?",
                     {factura}),
              2);
}

// The table still open moves whole, the line the other station added meanwhile too.
TEST_F(OtraEstacionTest, UnaMesaAbiertaSeTrasladaConLoQueOtraEstacionAgrego)
{
    pendiente(QStringLiteral("7"));
    const QList<qint32> cargadas = cargar(QStringLiteral("7"));
    enLaOtraEstacion([&] { pendiente(QStringLiteral("7"), QStringLiteral("LUIS")); });

    EXPECT_TRUE(DAO_Comandas().TransladarMesa(QStringLiteral("7"), QStringLiteral("9"), cargadas));

    EXPECT_TRUE(dialogos->shown().isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '9' AND Estado = 'Pendiente'"),
              2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '7'"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 2);
}

} // namespace
