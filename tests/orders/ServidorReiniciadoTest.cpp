#include "orders/DAO_Comandas.h"

#include "orderoptions/clsAcompanamientos.h"

#include "data/ModuleMsg.h"
#include "data/PuntosPausa.h"
#include "data/Recordset.h"
#include "data/SchemaMigrator.h"
#include "data/clsConnAdmin.h"

#include "PruebaComandas.h"

#include "support/ProxyCongelable.h"
#include "support/ServidorPostgres.h"
#include "support/TextoLegible.h"

#include <QThread>

#include <gmock/gmock.h>

#include <memory>

namespace {

// Every box the station shows, none refused: how many a settlement showed is what the test
// reads.
class Registro final : public MessagePresenter {
public:
    bool show(Kind, const QString &text, const QString &) override
    {
        textos << text;
        return true;
    }
    std::optional<double> askNumber(const QString &, const QString &, double, int, double) override
    {
        return std::nullopt;
    }
    std::optional<double> askQuantity() override { return std::nullopt; }
    std::optional<QString> askMasked(const QString &, const QString &) override
    {
        return std::nullopt;
    }
    void showList(const QString &, const Recordset &, const QString &) override {}

    QStringList textos;
};

// A cashier's station on a PostgreSQL server of the test's own, settling one table after
// another while the server is stopped and started again three times: once cleanly between two
// settlements, once in the middle of one (at the point where its lines are being closed), and
// once as a crash. The station is never started again.
class ServidorReiniciadoTest : public PruebaComandas {
protected:
    static void SetUpTestSuite()
    {
        if (BaseDatosPrueba::motorPostgres()) {
            servidor = new ServidorPostgres;
        }
    }
    static void TearDownTestSuite()
    {
        delete servidor;
        servidor = nullptr;
    }

    void SetUp() override
    {
        if (!BaseDatosPrueba::motorPostgres()) {
            GTEST_SKIP() << "only a server can stop and start again under a running station";
        }
        PruebaComandas::SetUp();
        ASSERT_TRUE(servidor->error().isEmpty()) << servidor->error().toStdString();
        const QString destino = servidor->crearBase(QStringLiteral("caja_%1").arg(++bases));
        ASSERT_FALSE(destino.isEmpty()) << servidor->error().toStdString();
        auto conn = std::make_unique<clsConnAdmin>(destino);
        ASSERT_TRUE(conn->isOpen()) << conn->openError().toStdString();
        SchemaMigrator migraciones(*conn);
        ASSERT_TRUE(migraciones.actualizar()) << migraciones.error().toStdString();
        setConexionBD(std::move(conn));
        ModuleMsg::setPresenter(registro);

        producto("1002", "HAMBURGUESA", "COCINA", "PLATOS");
        cfg().cfgServicio = 10;
        cfg().cfgRedondearValores = true;
        cfg().cfgRegimen = QStringLiteral("Comun");
        cfg().cfgNombreEstablecimiento = QStringLiteral("LA FONDA");
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET IdFactura = 1200 "
                                       "WHERE NombreProducto = 'Registro de Control'"),
                  1);
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        cajero.setNick(QStringLiteral("CAJ"));
        setUsuarioActual(cajero);
    }

    void TearDown() override
    {
        if (!BaseDatosPrueba::motorPostgres()) {
            return;
        }
        PuntosPausa::instalar({});
        if (servidor) {
            servidor->arrancar();
        }
        PruebaComandas::TearDown();
    }

    static QString mesa(int i) { return QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')); }

    // The open account of the table as the payment panel reads it, paid in cash.
    static CuentaFactura pagada(const QString &m)
    {
        qint32 factura = 0;
        QString cuenta = m;
        CuentaFactura c = DAO_Comandas().getCuenta(factura, cuenta, 0);
        c.pagos = {{0, "Efectivo", c.totalPagar, {}, {}}};
        return c;
    }

    static inline ServidorPostgres *servidor = nullptr;
    static inline int bases = 0;
    std::shared_ptr<Registro> registro = std::make_shared<Registro>();
};

TEST_F(ServidorReiniciadoTest, CadaLiquidacionSeGuardaUnaVezOSeRechazaConMensajeSinReiniciar)
{
    constexpr int kMesas = 18;
    QList<CuentaFactura> cuentas;
    for (int i = 0; i < kMesas; ++i) {
        venta(mesa(i), "1002", -1, 50000, 3704, {{"Impx", "INC"}});
        cuentas << pagada(mesa(i));
    }
    // What happens to the server before settlement i: stopped cleanly before the fourth, in the
    // middle of the eighth (while its lines are being closed), and as a crash before the
    // fourteenth; started again before the sixth, the ninth and the sixteenth.
    const auto antes = [](int i) {
        switch (i) {
        case 3:
            return servidor->detener(QStringLiteral("fast"));
        case 13:
            return servidor->detener(QStringLiteral("immediate"));
        case 5:
        case 8:
        case 15:
            return servidor->arrancar();
        default:
            return true;
        }
    };
    int actual = -1;
    PuntosPausa::instalar([&actual](const QString &punto) {
        if (punto == u"liquidacion-comandas" && actual == 7) {
            servidor->detener(QStringLiteral("fast"));
        }
    });

    // What one settlement queues for the central server and writes to the audit list.
    const auto escritas = [] {
        return QStringLiteral("%1|%2")
            .arg(contar("SELECT COUNT(*) FROM COMUNICACIONES"))
            .arg(contar("SELECT COUNT(*) FROM CORRECCIONES"));
    };
    const QString alEmpezar = escritas();
    QString trasLaPrimera;

    QList<qint32> facturas;
    QList<QStringList> avisos;
    for (actual = 0; actual < kMesas; ++actual) {
        ASSERT_TRUE(antes(actual)) << servidor->error().toStdString();
        const qsizetype mostrados = registro->textos.size();
        facturas << DAO_Comandas().CancelarCuenta(cuentas[actual], QString());
        avisos << registro->textos.mid(mostrados);
        if (actual == 0) {
            trasLaPrimera = escritas();
        }
        // A refused table is taken up again by the cashier a moment later.
        if (facturas.last() == 0) {
            QThread::msleep(clsConnAdmin::kPausaReconexion + 100);
        }
    }
    PuntosPausa::instalar({});

    // Every settlement took the next number, or was refused with a message and kept nothing.
    EXPECT_EQ(facturas, QList<qint32>({1200, 1201, 1202, 0, 0, 1203, 1204, 0, 1205, 1206, 1207,
                                       1208, 1209, 0, 0, 1210, 1211, 1212}));
    for (int i = 0; i < kMesas; ++i) {
        if (facturas[i] > 0) {
            EXPECT_TRUE(avisos[i].isEmpty()) << i << ": " << avisos[i].join('|').toStdString();
        } else {
            EXPECT_FALSE(avisos[i].filter(QStringLiteral("Error 08006 ")).isEmpty())
                << i << ": " << avisos[i].join('|').toStdString();
        }
    }
    EXPECT_FALSE(avisos[3].filter(QStringLiteral("No hay conexión con el servidor")).isEmpty());
    EXPECT_FALSE(avisos[7].filter(QStringLiteral("La operación en curso se deshizo")).isEmpty());
    EXPECT_FALSE(avisos[13].filter(QStringLiteral("No hay conexión con el servidor")).isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Estado = 'Pendiente'"), 5);

    // The refused ones, settled again now, take the numbers that follow: nothing of them was
    // kept, and nothing was sent twice.
    ASSERT_TRUE(servidor->arrancar());
    qint32 siguiente = 1213;
    for (const int i : {3, 4, 7, 13, 14}) {
        CuentaFactura otra = pagada(mesa(i));
        EXPECT_EQ(DAO_Comandas().CancelarCuenta(otra, QString()), siguiente++) << "table " << i;
    }
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT IdFactura) FROM COMANDAS WHERE Concepto = 'Ventas' "
                     "AND Estado = 'Cancelado'"),
              kMesas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Caja Recibido'"), kMesas);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE Estado = 'Pendiente'"), 0);
    const auto veces = [](const QString &a, const QString &b, int n) {
        return QStringLiteral("%1|%2")
            .arg(a.section(u'|', 0, 0).toInt() +
                 n * (b.section(u'|', 0, 0).toInt() - a.section(u'|', 0, 0).toInt()))
            .arg(a.section(u'|', 1, 1).toInt() +
                 n * (b.section(u'|', 1, 1).toInt() - a.section(u'|', 1, 1).toInt()));
    };
    EXPECT_EQ(escritas(), veces(alEmpezar, trasLaPrimera, kMesas))
        << "every settlement queued and audited once, the refused ones not at all";
    EXPECT_EQ(control("IdFactura").toInt(), 1200 + kMesas);
}

// What a settlement leaves on the server, read on a connection of its own: its lines, its money
// rows, what it queued, what it audited and the next number.
QString huella(const QString &destino)
{
    clsConnAdmin otra(destino);
    const Recordset rs = otra.Query(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM COMANDAS WHERE Estado = 'Pendiente') AS pendientes, "
        "(SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Caja Recibido') AS caja, "
        "(SELECT COUNT(*) FROM COMUNICACIONES) AS buzon, "
        "(SELECT COUNT(*) FROM CORRECCIONES) AS auditoria, "
        "(SELECT IdFactura FROM COMANDAS WHERE NombreProducto = 'Registro de Control') AS "
        "control"));
    QStringList partes;
    for (const char *c : {"pendientes", "caja", "buzon", "auditoria", "control"}) {
        partes << rs.texto(QString::fromLatin1(c));
    }
    return partes.join(u'|');
}

// Three tables with a sale each, the first two settled (1200, 1201): what the server held before
// the second and after it, so that what one more settlement writes is known.
class TuberiaTest : public ServidorReiniciadoTest {
protected:
    void dosDeTres(const QString &directo)
    {
        for (int i = 0; i < 3; ++i) {
            venta(mesa(i), "1002", -1, 50000, 3704, {{"Impx", "INC"}});
        }
        CuentaFactura primera = pagada(mesa(0));
        ASSERT_EQ(DAO_Comandas().CancelarCuenta(primera, QString()), 1200);
        antes = huella(directo);
        CuentaFactura segunda = pagada(mesa(1));
        ASSERT_EQ(DAO_Comandas().CancelarCuenta(segunda, QString()), 1201);
        entera = huella(directo);
        ASSERT_NE(entera, antes);
    }

    // What the server holds once the third table is settled too.
    [[nodiscard]] QString unaMas() const
    {
        QStringList r;
        for (int k = 0; k < 5; ++k) {
            r << QString::number(2 * entera.section(u'|', k, k).toInt() -
                                 antes.section(u'|', k, k).toInt());
        }
        return r.join(u'|');
    }

    QString antes;
    QString entera;
};

// The link fails while the settlement's statements are on their way in one pipeline: the server
// stopped once everything waits to go (the pipeline meets no server), or the link frozen with
// the last pipeline and its COMMIT on their way (no answer ever comes). Either way the sale is
// kept whole or not at all, never in part, the operator reads why in Spanish, and once the link
// is back the table is settled under the next number.
struct CasoEnlace {
    const char *nombre;
    const char *punto;   // where the settlement is when the link fails
    bool congelar;       // frozen link (else: the server stops)
    const char *mensaje; // what the operator reads
};

class EnlaceEnLaTuberiaTest : public TuberiaTest,
                              public ::testing::WithParamInterface<CasoEnlace> {};

TEST_P(EnlaceEnLaTuberiaTest, LaVentaQuedaEnteraONadaYSeDice)
{
    const CasoEnlace &caso = GetParam();
    ProxyCongelable enlace(servidor->puerto());
    ASSERT_NE(enlace.puerto(), 0);
    const QString base = QStringLiteral("caja_%1").arg(bases);
    const QString directo = servidor->uri(base);
    auto conn = std::make_unique<clsConnAdmin>(servidor->uri(base, enlace.puerto()));
    ASSERT_TRUE(conn->isOpen()) << conn->openError().toStdString();
    setConexionBD(std::move(conn));
    ASSERT_NO_FATAL_FAILURE(dosDeTres(directo));
    CuentaFactura tercera = pagada(mesa(2));

    bool fallo = false;
    PuntosPausa::instalar([&](const QString &punto) {
        if (punto == QLatin1String(caso.punto) && !fallo) {
            fallo = true;
            if (caso.congelar) {
                enlace.congelar();
            } else {
                servidor->detener(QStringLiteral("fast"));
            }
        }
    });
    const qsizetype mostrados = registro->textos.size();
    const CuentaFactura enPantalla = tercera;
    const qint32 factura = DAO_Comandas().CancelarCuenta(tercera, QString());
    PuntosPausa::instalar({});
    ASSERT_TRUE(fallo);
    enlace.descongelar();
    ASSERT_TRUE(servidor->arrancar());
    // Whatever the frozen link still held has reached the server or never will.
    QThread::msleep(clsConnAdmin::kPausaReconexion + 100);

    EXPECT_EQ(factura, 0);
    const QStringList avisos = registro->textos.mid(mostrados);
    EXPECT_FALSE(avisos
                     .filter(QStringLiteral("Error 08006 Se perdió la conexión con el servidor "
                                            "de la base de datos"))
                     .isEmpty())
        << avisos.join('|').toStdString();
    EXPECT_FALSE(avisos.filter(QString::fromUtf8(caso.mensaje)).isEmpty())
        << avisos.join('|').toStdString();
    const QString queda = huella(directo);
    // Whole, as the one before left it, or not at all.
    if (caso.congelar) {
        EXPECT_TRUE(queda == entera || queda == unaMas()) << queda.toStdString();
    } else {
        EXPECT_EQ(queda, entera) << "the server took nothing of it";
    }
    if (queda == entera) {
        CuentaFactura otra = pagada(mesa(2));
        EXPECT_EQ(DAO_Comandas().CancelarCuenta(otra, QString()), 1202);
        EXPECT_EQ(huella(directo), unaMas());
    } else {
        // Kept whole: the cashier who settles the same screen again is told it is paid, and
        // nothing is written twice.
        CuentaFactura otra = enPantalla;
        const qsizetype vistos = registro->textos.size();
        EXPECT_EQ(DAO_Comandas().CancelarCuenta(otra, QString()), 0);
        EXPECT_EQ(registro->textos.mid(vistos),
                  QStringList(QStringLiteral("La cuenta de Mesa M02 ya fue pagada en otra "
                                             "estación: no queda nada por cobrar en ella.")));
        EXPECT_EQ(huella(directo), queda);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EnlaceEnLaTuberiaTest,
    ::testing::Values(
        CasoEnlace{"ServidorDetenidoAntesDeLaTuberia", "liquidacion-numero", false,
                   "La operación en curso se deshizo y no se guardó nada de ella"},
        CasoEnlace{"ConfirmacionSinRespuesta", "liquidacion-confirmar", true,
                   "La operación se estaba confirmando: puede que haya quedado guardada o no"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The server refuses a statement in the middle of the settlement's pipeline, or its session ends
// there (terminated as an administrator would terminate it): the server stops at that statement,
// so nothing of the settlement is kept and the number is not spent, whichever of its two
// pipelines met it (the writes with the invoice read back, or the notices with the COMMIT); the
// operator reads exactly why, and once the cause is gone the table is settled under that number.
struct CasoTuberia {
    const char *nombre;
    const char *tabla;  // the table whose insert meets the fault
    const char *cuando; // which of its rows
    bool cortar;        // the session ends there (else: the row is refused)
};

class FalloEnLaTuberiaTest : public TuberiaTest,
                             public ::testing::WithParamInterface<CasoTuberia> {};

TEST_P(FalloEnLaTuberiaTest, NadaDeLaVentaQuedaYSeDiceExactamente)
{
    const CasoTuberia &caso = GetParam();
    const QString directo = servidor->uri(QStringLiteral("caja_%1").arg(bases));
    ASSERT_NO_FATAL_FAILURE(dosDeTres(directo));

    clsConnAdmin admin(directo);
    ASSERT_TRUE(admin.execRaw(
        QStringLiteral(
            "CREATE FUNCTION falla_aqui() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN %1; "
            "RETURN NEW; END $$; "
            "CREATE TRIGGER falla_aqui BEFORE INSERT ON %2 FOR EACH ROW WHEN (%3) "
            "EXECUTE FUNCTION falla_aqui()")
            .arg(caso.cortar ? QStringLiteral("PERFORM pg_terminate_backend(pg_backend_pid()); "
                                              "PERFORM pg_sleep(5)")
                             : QStringLiteral("RAISE EXCEPTION 'fila rechazada en %'"
                                              ", TG_TABLE_NAME"),
                 QString::fromLatin1(caso.tabla), QString::fromLatin1(caso.cuando))));
    CuentaFactura tercera = pagada(mesa(2));
    tercera.pagado = tercera.totalPagar;
    const qsizetype mostrados = registro->textos.size();

    const qint32 factura = DAO_Comandas().CancelarCuenta(tercera, QString());

    const QStringList avisos = registro->textos.mid(mostrados);
    EXPECT_EQ(factura, 0);
    EXPECT_EQ(huella(directo), entera) << "nothing of the settlement is kept";
    ASSERT_FALSE(avisos.isEmpty());
    ASSERT_EQ(avisos.size(), 2) << avisos.join('|').toStdString();
    if (caso.cortar) {
        // The server's own words on the lost session come from libpq, after the Spanish.
        EXPECT_THAT(avisos.first().toStdString(),
                    ::testing::StartsWith(
                        QStringLiteral("Error 08006 Se perdió la conexión con el servidor de la "
                                       "base de datos (PostgreSQL, servidor 127.0.0.1:%1, base de "
                                       "datos caja_%2, usuario postgres): el servidor no "
                                       "responde. La operación en curso se deshizo y no se "
                                       "guardó nada de ella; hágala de nuevo cuando el servidor "
                                       "responda. Motivo técnico: ")
                            .arg(servidor->puerto())
                            .arg(bases)
                            .toStdString()));
        EXPECT_THAT(avisos.first().toStdString(),
                    ::testing::EndsWith(" Error en el comando ejecutado"));
    } else {
        EXPECT_EQ(avisos.first(),
                  QStringLiteral("Error P0001 ERROR:  fila rechazada en %1\nCONTEXT:  PL/pgSQL "
                                 "function falla_aqui() line 1 at RAISE\n(P0001) Error en el "
                                 "comando ejecutado")
                      .arg(QString::fromLatin1(caso.tabla)));
    }
    EXPECT_EQ(avisos.last(), QStringLiteral("Hubo un error en el procedimiento de cancelación de "
                                            "la cuenta... Es necesario volver a cancelarla\n"
                                            "Por pagar = 50000 - Pagado 50000"));

    ASSERT_TRUE(admin.execRaw(QStringLiteral("DROP TRIGGER falla_aqui ON %1; "
                                             "DROP FUNCTION falla_aqui()")
                                  .arg(QString::fromLatin1(caso.tabla))));
    if (caso.cortar) {
        QThread::msleep(clsConnAdmin::kPausaReconexion + 100);
    }
    CuentaFactura otra = pagada(mesa(2));
    EXPECT_EQ(DAO_Comandas().CancelarCuenta(otra, QString()), 1202);
    EXPECT_EQ(huella(directo), unaMas()) << "settled once, under the number given back";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalloEnLaTuberiaTest,
    ::testing::Values(
        CasoTuberia{"CajaRechazada", "comandas", "NEW.concepto = 'Caja Recibido'", false},
        CasoTuberia{"AvisoRechazado", "comunicaciones", "true", false},
        CasoTuberia{"CajaCortada", "comandas", "NEW.concepto = 'Caja Recibido'", true},
        CasoTuberia{"AvisoCortado", "comunicaciones", "true", true}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The order save on the same footing: ten lines of table M01 go in with their outbox rows and
// ask for their ticket (captured), after a first ten were saved whole. The server refuses an
// outbox row in the middle of the pipeline that carries the COMMIT, or the session ends there
// (terminated as an administrator would), or the link freezes with that pipeline on its way. The
// journal keeps the second ten whole or not at all, their ticket is due once and asked only for
// lines known kept, the waiter reads why in Spanish, and once the cause is gone the lines saved
// again are stored once.
enum class Falla { Rechazo, Corte, Congelado };

struct CasoGrabacion {
    const char *nombre;
    Falla falla;
};

// The table's lines, those still due for their ticket, and the outbox rows, read on a
// connection of its own.
QString huellaPedido(const QString &destino)
{
    clsConnAdmin otra(destino);
    const Recordset rs = otra.Query(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM COMANDAS WHERE idmesa = 'M01') AS lineas, "
        "(SELECT COUNT(*) FROM COMANDAS WHERE idmesa = 'M01' AND ImprM = 'X') AS debidas, "
        "(SELECT COUNT(*) FROM COMUNICACIONES) AS buzon"));
    return QStringLiteral("%1|%2|%3")
        .arg(rs.texto(QStringLiteral("lineas")), rs.texto(QStringLiteral("debidas")),
             rs.texto(QStringLiteral("buzon")));
}

class GrabacionEnLaTuberiaTest : public ServidorReiniciadoTest,
                                 public ::testing::WithParamInterface<CasoGrabacion> {
protected:
    static bool grabar()
    {
        QList<clsComandas> lineas;
        for (int i = 0; i < 10; ++i) {
            lineas << pedido("1002", "HAMBURGUESA", -1, 50000, 3704, i + 1);
        }
        QList<clsAcompanamientos> lados;
        return DAO_Comandas().setCuentaMesa(lineas, QStringLiteral("M01"), lados, 0, 0, 0, false);
    }
};

TEST_P(GrabacionEnLaTuberiaTest, ElPedidoQuedaEnteroONadaYSuTiqueteDebidoUnaVez)
{
    const Falla falla = GetParam().falla;
    ProxyCongelable enlace(servidor->puerto());
    ASSERT_NE(enlace.puerto(), 0);
    const QString base = QStringLiteral("caja_%1").arg(bases);
    const QString directo = servidor->uri(base);
    auto conn = std::make_unique<clsConnAdmin>(servidor->uri(base, enlace.puerto()));
    ASSERT_TRUE(conn->isOpen()) << conn->openError().toStdString();
    setConexionBD(std::move(conn));
    cfg().cfgImprimirComanda = QStringLiteral("Impresora");
    ASSERT_TRUE(grabar());
    const QString antes = huellaPedido(directo);
    ASSERT_EQ(antes, QStringLiteral("10|10|10"));
    ASSERT_EQ(impresiones.size(), 1);

    clsConnAdmin admin(directo);
    if (falla != Falla::Congelado) {
        ASSERT_TRUE(admin.execRaw(
            QStringLiteral("CREATE FUNCTION falla_aqui() RETURNS trigger LANGUAGE plpgsql AS $$ "
                           "BEGIN %1; RETURN NEW; END $$; CREATE TRIGGER falla_aqui BEFORE "
                           "INSERT ON comunicaciones FOR EACH ROW EXECUTE FUNCTION falla_aqui()")
                .arg(
                    falla == Falla::Corte
                        ? QStringLiteral("PERFORM pg_terminate_backend(pg_backend_pid()); "
                                         "PERFORM pg_sleep(5)")
                        : QStringLiteral("RAISE EXCEPTION 'fila rechazada en %', TG_TABLE_NAME"))));
    }
    bool congelado = false;
    PuntosPausa::instalar([&](const QString &punto) {
        if (falla == Falla::Congelado && punto == u"pedido-confirmar" && !congelado) {
            congelado = true;
            enlace.congelar();
        }
    });
    const qsizetype mostrados = registro->textos.size();

    const bool grabado = grabar();

    PuntosPausa::instalar({});
    enlace.descongelar();
    const QStringList avisos = registro->textos.mid(mostrados);
    EXPECT_FALSE(grabado);
    EXPECT_EQ(impresiones.size(), 1) << "no ticket asked for lines not known kept";
    ASSERT_FALSE(avisos.isEmpty());
    // The server's own words on the lost session come from libpq, after the Spanish.
    const QString perdida =
        QStringLiteral(
            "Error 08006 Se perdió la conexión con el servidor de la base de datos (PostgreSQL, "
            "servidor 127.0.0.1:%1, base de datos %2, usuario postgres): el servidor no respond")
            .arg(enlace.puerto())
            .arg(base);
    switch (falla) {
    case Falla::Rechazo:
        EXPECT_EQ(avisos, QStringList(QStringLiteral(
                              "Error P0001 ERROR:  fila rechazada en comunicaciones\nCONTEXT:  "
                              "PL/pgSQL function falla_aqui() line 1 at RAISE\n(P0001) Error en "
                              "el comando ejecutado")));
        break;
    case Falla::Corte:
        ASSERT_EQ(avisos.size(), 1) << avisos.join('|').toStdString();
        EXPECT_THAT(avisos.first().toStdString(),
                    ::testing::StartsWith(
                        (perdida + QStringLiteral("e. La operación en curso se deshizo y no se "
                                                  "guardó nada de ella; hágala de nuevo cuando "
                                                  "el servidor responda. Motivo técnico: "))
                            .toStdString()));
        break;
    case Falla::Congelado:
        ASSERT_EQ(avisos.size(), 1) << avisos.join('|').toStdString();
        EXPECT_THAT(avisos.first().toStdString(), ::testing::StartsWith(perdida.toStdString()));
        EXPECT_THAT(avisos.first().toStdString(),
                    ::testing::HasSubstr("La operación se estaba confirmando: puede que haya "
                                         "quedado guardada o no; revísela antes de hacerla de "
                                         "nuevo. Motivo técnico: "));
        break;
    }
    if (falla != Falla::Congelado) {
        ASSERT_TRUE(admin.execRaw(QStringLiteral(
            "DROP TRIGGER falla_aqui ON comunicaciones; DROP FUNCTION falla_aqui()")));
    }
    if (falla != Falla::Rechazo) {
        // Whatever the frozen link still held has reached the server or never will.
        QThread::msleep(clsConnAdmin::kPausaReconexion + 100);
    }
    const QString queda = huellaPedido(directo);
    const QString entero = QStringLiteral("20|20|20");
    if (falla == Falla::Congelado) {
        EXPECT_TRUE(queda == antes || queda == entero) << queda.toStdString();
    } else {
        EXPECT_EQ(queda, antes) << "nothing of the save is kept";
    }
    if (queda == antes) {
        EXPECT_TRUE(grabar());
        EXPECT_EQ(huellaPedido(directo), entero) << "stored once, due for its ticket once";
        EXPECT_EQ(impresiones.size(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, GrabacionEnLaTuberiaTest,
                         ::testing::Values(CasoGrabacion{"AvisoRechazado", Falla::Rechazo},
                                           CasoGrabacion{"AvisoCortado", Falla::Corte},
                                           CasoGrabacion{"ConfirmacionSinRespuesta",
                                                         Falla::Congelado}),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
