#include "PruebaTiquetes.h"

#include "orders/PapelComandas.h"
#include "orders/RondaComandas.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/ProxyCongelable.h"

#include <QElapsedTimer>
#include <QThread>
#include <QUrl>

#include <gmock/gmock.h>

#include <memory>
#include <thread>

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {

// The kitchen prints a tray of Bandeja paisa on "Cocina"; its fries come from the fryer, which
// prints on "Bar". Table 5, the ticket counter at 41.
class PapelDePrueba;

class RondaComandasTest : public PruebaTiquetes {
    friend class PapelDePrueba; // the fake paper reads the journal as the fixture does

protected:
    void SetUp() override
    {
        PruebaTiquetes::SetUp();
        areas({{"COCINA", "Cocina", "Ninguna"}, {"FRITOS", "Bar", "Ninguna"}});
        productoDe("301", "Papas a la francesa", "FRITOS");
        bandeja = pedido("5", "201", "Bandeja paisa", -2, "Sin cebolla");
        acompanamiento(bandeja, "Bandeja paisa", "Papas a la francesa", 1);
    }

    int bandeja = 0;
};

// The printing engine lays out and sends the tickets it is handed, with the number it is handed,
// and writes nothing: the journal, its counter and the outbox stay as they were, and no
// transaction is left open. The journal's round takes the lines, their marks and the number
// around the same paper.
TEST_F(RondaComandasTest, ElPapelNoEscribeFilasYLaRondaTomaMarcasYNumeroAlrededorDelMismoPapel)
{
    const QString antes = diario();
    LineaComanda linea;
    linea.id = bandeja;
    linea.cantidad = -2;
    linea.NombreProducto = "Bandeja paisa";
    linea.detalle = "Sin cebolla";
    LineaComanda papas;
    papas.id = bandeja;
    papas.cantidad = 1;
    papas.NombreProducto = "Papas a la francesa";
    papas.detalle = "Acompañante de \r\nBandeja paisa";

    const std::unique_ptr<PapelComandas> papel = impresion.papelComandas();
    papel->empezar(cfg().cfgTablaImpresoras);
    ASSERT_TRUE(papel->lista(0)) << papel->motivo(0).toStdString();
    QString motivo;
    EXPECT_TRUE(papel->acompanamiento(1, {papas}, "5", "ANA", {42}, &motivo))
        << motivo.toStdString();
    EXPECT_TRUE(papel->tiquete(PapelComandas::Clase::Comanda, 0, {LineaComanda{}, linea}, "5",
                               "ANA", 42, &motivo))
        << motivo.toStdString();
    papel->mostrar(false);

    EXPECT_EQ(diario(), antes);
    EXPECT_FALSE(ConexionBD().inTransaction());
    EXPECT_THAT(marcasDe("5"), ElementsAre("X"));
    EXPECT_EQ(contadorActual(), 41);

    EXPECT_EQ(comandaFactura("5", "ANA", 0, false), 42);

    for (const char *impresora : {"Cocina", "Bar"}) {
        const QList<platform::PrintLines> impresos = impresoras->printed(impresora);
        ASSERT_THAT(impresos, SizeIs(2)) << impresora;
        EXPECT_EQ(impresos.at(1), impresos.at(0)) << impresora;
    }
    EXPECT_THAT(tiquetes("Cocina").first(), ::testing::Contains("Pedido 42"));
    EXPECT_THAT(tiquetes("Bar").first(), ::testing::Contains("1 PAPAS A LA FRANCESA"));
    EXPECT_THAT(tiquetes("Bar").first(), ::testing::Contains("Pedido 42"));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" "));
    EXPECT_EQ(contadorActual(), 42);
    EXPECT_FALSE(ConexionBD().inTransaction());
}

// On a server the round costs the cashier two waits: what it reads and takes (the areas due,
// each area's side dishes, its number and its lines) travels at once, then the COMMIT once the
// tickets are out. Counted by a relay in front of the server.
TEST_F(RondaComandasTest, LaRondaDeDosAreasLeeYTomaEnUnaIdaYConfirmaEnOtra)
{
    if (!base->esPostgres()) {
        GTEST_SKIP() << "only a server connection has round trips to count";
    }
    QUrl url(base->destino());
    auto relevo = std::make_unique<ProxyCongelable>(url.port(5432));
    ASSERT_NE(relevo->puerto(), 0);
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(relevo->puerto());
    setConexionBD(std::make_unique<clsConnAdmin>(url.toString()));
    ASSERT_TRUE(ConexionBD().isOpen()) << ConexionBD().openError().toStdString();

    const std::uint64_t antes = relevo->idas();
    const std::optional<qint32> numero = comandaFactura("5", "ANA", 0, false);
    const std::uint64_t idas = relevo->idas() - antes;

    EXPECT_EQ(numero, 42);
    EXPECT_EQ(idas, 2u);
    EXPECT_THAT(tiquetes("Cocina"), SizeIs(1));
    EXPECT_THAT(tiquetes("Bar"), SizeIs(1));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" "));
    EXPECT_EQ(contadorActual(), 42);
    // The station's own connection back before the relay goes.
    setConexionBD(base->abrirConexion());
}

// On a server each statement of the round reads the journal as it stands when it runs. Another
// station saves a kitchen line while the round is between the kitchen's number (none: nothing
// was due) and its take: the round prints that line on a ticket of its own number, rather than
// taking it without one and printing nothing. A trigger holds the round right after its first
// write, once.
TEST_F(RondaComandasTest, UnaLineaGuardadaEntreElNumeroYLaTomaSaleConSuNumero)
{
    if (!base->esPostgres()) {
        GTEST_SKIP() << "one station's statements see another's lines only on a server";
    }
    ASSERT_EQ(comandaFactura("5", "ANA", 0, false), 42);
    for (const char *sql :
         {"CREATE SEQUENCE prueba_una_vez",
          "CREATE FUNCTION prueba_pausa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
          "nextval('prueba_una_vez') = 1 THEN PERFORM pg_sleep(3); END IF; RETURN NULL; END $$",
          "CREATE TRIGGER prueba_pausa AFTER UPDATE ON COMANDAS FOR EACH STATEMENT EXECUTE "
          "FUNCTION prueba_pausa()"}) {
        ASSERT_GE(ConexionBD().comando(QString::fromLatin1(sql)), 0) << sql;
    }

    bool guardada = false;
    std::thread otraEstacion([&, destino = base->destino()] {
        clsConnAdmin otra(destino);
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < 30000) {
            Recordset rs = otra.Query("SELECT COUNT(*) FROM pg_stat_activity WHERE "
                                      "wait_event = 'PgSleep'");
            if (rs.ok() && !rs.eof() && rs.Fields(0).toInt() > 0) {
                guardada =
                    otra.Insert("INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Valor, "
                                "idmesa, Fecha, Hora, Mesero, Estado, Concepto, IdFactura, "
                                "IdProducto, Detalle, ImprM, negocio, Tercero) VALUES ('201', "
                                "'Bandeja paisa', -1, 1000, '5', '2024-03-05', '12:31:00', "
                                "'LUIS', 'Pendiente', 'Ventas', 0, 751, 'Sin arroz', 'X', "
                                "'COCINA', '0')") > 0;
                return;
            }
            QThread::msleep(20);
        }
    });
    const std::optional<qint32> numero = comandaFactura("5", "ANA", 0, false);
    otraEstacion.join();

    ASSERT_TRUE(guardada) << "the round never paused";
    EXPECT_EQ(numero, 43);
    ASSERT_THAT(tiquetes("Cocina"), SizeIs(2));
    EXPECT_THAT(tiquetes("Cocina").at(1), ::testing::Contains("Pedido 43"));
    EXPECT_THAT(tiquetes("Cocina").at(1), ::testing::Contains("-> SIN ARROZ"));
    EXPECT_THAT(marcasDe("5"), ElementsAre(" ", " "));
    EXPECT_EQ(contadorActual(), 43);
    EXPECT_FALSE(ConexionBD().inTransaction());
}

// A paper whose printers answer for every area and then take, or refuse, each ticket; it notes
// what the journal showed while it printed.
class PapelDePrueba final : public PapelComandas {
public:
    explicit PapelDePrueba(bool toma) : m_toma(toma) {}

    struct Vista {
        qint32 numero = 0;
        bool enTransaccion = false;
        int contador = 0;
        QStringList marcas;
    };

    [[nodiscard]] std::unique_ptr<PapelComandas> otro() const override
    {
        return std::make_unique<PapelDePrueba>(m_toma);
    }
    void empezar(const QList<ImpresoraCategoria> &) override {}
    bool lista(qsizetype) override { return true; }
    [[nodiscard]] QString motivo(qsizetype) const override { return {}; }
    bool acompanamiento(qsizetype, const QList<LineaComanda> &, const QString &, const QString &,
                        const QList<qint32> &, QString *motivo) override
    {
        *motivo = QStringLiteral("rechazado");
        return m_toma;
    }
    bool tiquete(Clase, qsizetype, const QList<LineaComanda> &, const QString &mesa,
                 const QString &, qint32 numero, QString *motivo) override
    {
        vistas.append({numero, ConexionBD().inTransaction(), RondaComandasTest::contadorActual(),
                       RondaComandasTest::marcasDe(mesa)});
        *motivo = QStringLiteral("rechazado");
        return m_toma;
    }
    void mostrar(bool) const override {}

    QList<Vista> vistas;

private:
    bool m_toma;
};

struct CasoRonda {
    const char *nombre;
    bool toma;                // the printer takes the ticket
    std::optional<qint32> da; // what the round answers
    const char *marca;        // the line's mark after the round
    int contador;             // the ticket counter after the round
};

void PrintTo(const CasoRonda &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class RondaConPapelTest : public RondaComandasTest,
                          public ::testing::WithParamInterface<CasoRonda> {};

// The number is taken and the line unmarked inside the round's transaction, while the paper
// prints; the round commits them once the printer took the ticket, and gives both back when it
// refused it: the number is not spent and the line is still due.
TEST_P(RondaConPapelTest, ElNumeroYLaMarcaQuedanSoloSiLaImpresoraTomaElTiquete)
{
    const CasoRonda &caso = GetParam();
    if (!caso.toma) {
        dialogos->answerQuestion(false); // not tried again
    }
    PapelDePrueba papel(caso.toma);

    EXPECT_EQ(RondaComandas(papel).ComandaFactura("5", "ANA", 0, false), caso.da);

    ASSERT_THAT(papel.vistas, SizeIs(1));
    EXPECT_EQ(papel.vistas.at(0).numero, 42);
    EXPECT_TRUE(papel.vistas.at(0).enTransaccion);
    EXPECT_EQ(papel.vistas.at(0).contador, 42);
    EXPECT_THAT(papel.vistas.at(0).marcas, ElementsAre(" "));
    EXPECT_FALSE(ConexionBD().inTransaction());
    EXPECT_THAT(marcasDe("5"), ElementsAre(caso.marca));
    EXPECT_EQ(contadorActual(), caso.contador);
}

INSTANTIATE_TEST_SUITE_P(Casos, RondaConPapelTest,
                         ::testing::Values(CasoRonda{"toma", true, 42, " ", 42},
                                           CasoRonda{"rechaza", false, std::nullopt, "X", 41}),
                         [](const ::testing::TestParamInfo<CasoRonda> &info) {
                             return std::string(info.param.nombre);
                         });

} // namespace
