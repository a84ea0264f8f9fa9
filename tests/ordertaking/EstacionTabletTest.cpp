/*
 * Checks how the station attends to what the tablets leave in the database: new orders, pre-bills,
 * reprints and deletions. SondeoTablet::Sondear() asks what work waits and answers with a set of
 * bits, and a SondeoTablet object then does that work step by step and collects notices.
 * EstacionTablet drives both from its timer, either asking directly or through VigiaTablet, which
 * uses its own connection. The first tests run the poll by hand; the later ones call the tick and
 * wait for it to finish.
 */
#include "ordertaking/EstacionTablet.h"
#include "ordertaking/SondeoTablet.h"
#include "ordertaking/VigiaTablet.h"

#include "data/clsConnAdmin.h"

#include "PruebaTablet.h"

#include <QTimer>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

class EstacionTabletTest : public PruebaTablet {
protected:
    // A pre-bill request on a delivery account, as the web application writes it.
    static void peticionPreCuenta(const QString &cuenta)
    {
        // The mark 'X' in ImprM together with this product name is what makes the row a request.
        // The function returns void because ASSERT_GT needs that.
        ASSERT_GT(ConexionBD().Insert("INSERT INTO COMANDAS (idmesa, NombreProducto, Concepto, "
                                      "Fecha, Hora, ImprM) VALUES (?, 'Impresion Cuenta', "
                                      "'Impresion', '2024-03-05', '12:25:00', 'X')",
                                      {cuenta}),
                  0);
    }

    // Runs a whole poll on the shared connection; the notices it left.
    static QStringList sondear(int trabajo = SondeoTablet::kTodo)
    {
        SondeoTablet sondeo;
        sondeo.iniciar(trabajo);
        // paso() returns true while there is more to do, so the loop ends with the poll complete.
        while (sondeo.paso()) {
        }
        return sondeo.tomarAvisos();
    }
};

// ---- The question whether work waits ----

// What waits in the inbox and the journal before the question.
enum Preparacion : int {
    // Each value is a separate bit, so a case can combine several preparations with | and the test
    // applies them one by one.
    LineaSinMarca = 1,
    Pedido = 2,
    Apartada = 4,
    PreCuentaDomicilio = 8,
    PreCuentaMesa = 16,
    Reimpresion = 32,
    Eliminacion = 64,
};

struct CasoSondeo {
    const char *nombre;
    int preparacion;
    int trabajo;
};

class SondeoDeTrabajo : public EstacionTabletTest,
                        public ::testing::WithParamInterface<CasoSondeo> {};

TEST_P(SondeoDeTrabajo, UnaSolaSentenciaDiceQueEspera)
{
    const int p = GetParam().preparacion;
    if (p & LineaSinMarca) {
        lineaMarcada("5", " ");
    }
    if (p & Pedido) {
        pedido("5", kSopa);
    }
    if (p & Apartada) {
        fila("X", {"5", kSopa, "1"});
    }
    if (p & PreCuentaDomicilio) {
        peticionPreCuenta("2005");
    }
    if (p & PreCuentaMesa) {
        peticionPreCuenta("12");
    }
    if (p & Reimpresion) {
        lineaMarcada("6", "C");
    }
    if (p & Eliminacion) {
        lineaMarcada("7", "E");
    }

    QString error;
    const std::optional<int> trabajo = SondeoTablet::Sondear(ConexionBD(), &error);

    // An empty optional means the question itself failed, which is not the same as 0, the answer
    // when no work waits.
    ASSERT_TRUE(trabajo.has_value()) << error.toStdString();
    EXPECT_EQ(*trabajo, GetParam().trabajo);
}

// An order row already set aside with 'X' is not pending work, or it would be asked about again on
// each tick. A pre-bill request counts for account 2005 but not for table 12.
INSTANTIATE_TEST_SUITE_P(
    Tablet, SondeoDeTrabajo,
    ::testing::Values(CasoSondeo{"Nada", LineaSinMarca, 0},
                      CasoSondeo{"UnPedido", Pedido, SondeoTablet::Bandeja},
                      CasoSondeo{"SoloApartadas", Apartada, 0},
                      CasoSondeo{"PreCuentaDomicilio", PreCuentaDomicilio,
                                 SondeoTablet::PreCuentas},
                      CasoSondeo{"PreCuentaDeMesaNoEsDeLaEstacion", PreCuentaMesa, 0},
                      CasoSondeo{"Reimpresion", Reimpresion, SondeoTablet::Reimpresiones},
                      CasoSondeo{"Eliminacion", Eliminacion, SondeoTablet::Eliminaciones},
                      CasoSondeo{"Todo", Pedido | PreCuentaDomicilio | Reimpresion | Eliminacion,
                                 SondeoTablet::kTodo}),
    [](const auto &info) { return std::string(info.param.nombre); });

// ---- One poll ----

TEST_F(EstacionTabletTest, UnPedidoDeTabletSaleEnLaComandaDeSuAreaEnElMismoSondeo)
{
    pedido("12", kSopa, "2", "sin%20sal");

    EXPECT_THAT(sondear(), IsEmpty());

    // The quantity is stored negative: 2 soups at 12000 give -2 and 24000.
    EXPECT_THAT(lineas(), ElementsAre("12|10010001|-2|24000"));
    const QStringList cocina = impresoras->documents("Cocina");
    ASSERT_THAT(cocina, SizeIs(1));
    EXPECT_THAT(cocina.first().toStdString(), HasSubstr("SOPA"));
    // The note arrives encoded as "sin%20sal" and is printed decoded and in capitals.
    EXPECT_THAT(cocina.first().toStdString(), HasSubstr("SIN SAL"));
    EXPECT_THAT(impresoras->documents("Bar"), IsEmpty());
    // No sale line keeps the pending mark, so the next poll will not print it again.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X' AND Concepto = 'Ventas'"), 0);
}

TEST_F(EstacionTabletTest, UnaPreCuentaDeDomicilioPedidaEnElDiarioSaleEnDosCopias)
{
    lineaMarcada("2005", " ");
    peticionPreCuenta("2005");

    EXPECT_THAT(sondear(), IsEmpty());

    EXPECT_THAT(impresoras->documents("Caja"), SizeIs(2));
    // The request has to lose its mark once attended, otherwise the pre-bill would come out on
    // each poll.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'X' AND NombreProducto = "
                     "'Impresion Cuenta'"),
              0);
}

TEST_F(EstacionTabletTest, UnaReimpresionPedidaSaleOtraVezYQuedaAtendida)
{
    lineaMarcada("5", "C");

    sondear();

    EXPECT_THAT(impresoras->documents("Cocina"), SizeIs(1));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE ImprM = 'C'"), 0);
}

TEST_F(EstacionTabletTest, UnaLineaMarcadaParaBorrarSeBorraConJustificacionRemoto)
{
    const int id = lineaMarcada("5", "E");
    lineaMarcada("5", " ", "LIMONADA");

    EXPECT_THAT(sondear(), IsEmpty());

    // Only the marked line goes; the lemonade on the same account stays, and the deletion leaves a
    // record in CORRECCIONES.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE IdComanda = ?", {id}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Comanda Borrada' AND "
                     "Detalle = 'Remoto' AND NombreProducto = 'SOPA'"),
              1);
}

TEST_F(EstacionTabletTest, UnProductoQueNoExisteQuedaApartadoConAvisoDeCodigoYCuenta)
{
    pedido("5", "99990001");

    EXPECT_THAT(sondear(), ElementsAre("Pedido de tablet apartado (cuenta 5, producto 99990001): "
                                       "el producto 99990001 no está en el catálogo"));
    EXPECT_THAT(impresoras->documents("Cocina"), IsEmpty());
}

// ---- The station's beat ----

TEST_F(EstacionTabletTest, UnPasoQueFallaSeAvisaYElSiguienteTicCorre)
{
    EstacionTablet estacion(EstacionTablet::Vigilancia::Directa);
    QStringList avisos;
    QObject::connect(&estacion, &EstacionTablet::aviso,
                     [&](const QString &texto) { avisos << texto; });
    // With COMANDAS failing, the order can be read from the inbox but not saved as a line.
    fallaLaTabla("COMANDAS");
    pedido("5", kSopa);

    estacion.Timer2_Timer();
    ASSERT_TRUE(esperarFin(estacion));

    ASSERT_THAT(avisos, SizeIs(1));
    EXPECT_THAT(avisos.first().toStdString(),
                HasSubstr("Pedido de tablet sin guardar (cuenta 5, producto 10010001)"));
    EXPECT_FALSE(estacion.ocupado());
    // The row stays in the inbox because its line was not saved; removing it first would lose the
    // order.
    EXPECT_EQ(enBandeja(), 1);

    // The store works again: the next tick takes the row, and the same notice is not repeated.
    quitarFallas();
    estacion.Timer2_Timer();
    ASSERT_TRUE(esperarFin(estacion));

    EXPECT_THAT(lineas(), ElementsAre("5|10010001|-1|12000"));
    EXPECT_EQ(enBandeja(), 0);
    EXPECT_THAT(avisos, SizeIs(1));
}

TEST_F(EstacionTabletTest, ElVigiaPreguntaEnSuPropiaConexionYUnTicOcupadoNoHaceNada)
{
    EstacionTablet estacion(EstacionTablet::Vigilancia::Hilo);
    QList<int> terminados;
    QObject::connect(&estacion, &EstacionTablet::sondeoTerminado,
                     [&](int trabajo) { terminados << trabajo; });
    pedido("5", kSopa);
    // Counted after the order is stored, so that a difference can only come from the tick.
    const quint64 antes = ConexionBD().sentenciasEjecutadas();

    estacion.Timer2_Timer();
    EXPECT_TRUE(estacion.ocupado());
    // The question is on its way: the shared connection has not been used for it.
    EXPECT_EQ(ConexionBD().sentenciasEjecutadas(), antes);
    estacion.Timer2_Timer();
    ASSERT_TRUE(esperarFin(estacion));

    // One entry for two ticks: the second arrived while the station was busy and started no poll
    // of its own.
    EXPECT_THAT(terminados, ElementsAre(SondeoTablet::Bandeja));
    EXPECT_THAT(lineas(), ElementsAre("5|10010001|-1|12000"));
    EXPECT_FALSE(estacion.ocupado());
}

TEST_F(EstacionTabletTest, SinTrabajoElTicNoUsaLaConexionCompartida)
{
    EstacionTablet estacion(EstacionTablet::Vigilancia::Hilo);
    const quint64 antes = ConexionBD().sentenciasEjecutadas();

    estacion.Timer2_Timer();
    ASSERT_TRUE(esperarFin(estacion));

    EXPECT_EQ(ConexionBD().sentenciasEjecutadas(), antes);
    // The timer goes on with an interval of 25 ms after a tick that found nothing.
    EXPECT_EQ(estacion.Timer2()->interval(), 25);
}

TEST_F(EstacionTabletTest, UnaPreguntaQueFallaSeAvisaUnaVezYLaEstacionSigue)
{
    // Without this table the question fails, before any work is known.
    ASSERT_TRUE(ConexionBD().execRaw("DROP TABLE tablet"));
    EstacionTablet estacion(EstacionTablet::Vigilancia::Directa);
    QStringList avisos;
    QObject::connect(&estacion, &EstacionTablet::aviso,
                     [&](const QString &texto) { avisos << texto; });

    estacion.Timer2_Timer();
    // There is no wait between the ticks: in direct mode a failed question ends within the call
    // and leaves the station free. The second failure has the same text, so it is not announced
    // again.
    estacion.Timer2_Timer();

    ASSERT_THAT(avisos, SizeIs(1));
    EXPECT_THAT(avisos.first().toStdString(),
                HasSubstr("No se pudo consultar la bandeja de las tablets"));
    EXPECT_FALSE(estacion.ocupado());
}

TEST_F(EstacionTabletTest, UnVigiaSinBaseRespondeConElMotivo)
{
    // The folder does not exist, so the connection cannot be opened.
    VigiaTablet vigia(base->carpeta() + "/no/existe/Zafiro.db");
    int trabajo = 0;
    QString error;
    QObject::connect(&vigia, &VigiaTablet::respuesta, [&](int t, const QString &e) {
        trabajo = t;
        error = e;
    });

    vigia.solicitar();
    ASSERT_TRUE(esperar(&vigia, &VigiaTablet::respuesta));

    // A failure answers -1, since 0 would mean that nothing waits; the variable starts at 0, so
    // the value must come from the answer.
    EXPECT_EQ(trabajo, -1);
    EXPECT_THAT(error.toStdString(), HasSubstr("No se pudo abrir la base de datos"));
}

} // namespace
