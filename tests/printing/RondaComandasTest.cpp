#include "PruebaTiquetes.h"

#include "orders/PapelComandas.h"
#include "orders/RondaComandas.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <gmock/gmock.h>

#include <memory>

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
