#include "screens/ordertaking/VistaMapaMesas.h"

#include "domain/LineaComanda.h"

#include <QTableWidget>

#include <gmock/gmock.h>

namespace {

LineaComanda cuenta(const QString &numero, qint16 espera = 0, qint16 enCamino = 0,
                    const QTime &hora = QTime())
{
    LineaComanda l;
    l.idmesa = numero;
    l.minutosEspera = espera;
    l.minutosEnCamino = enCamino;
    l.Hora = hora;
    return l;
}

QStringList textosFila(const QTableWidget *g, int fila)
{
    QStringList textos;
    for (int c = 0; c < g->columnCount(); ++c) {
        textos << (g->item(fila, c) ? g->item(fila, c)->text() : QStringLiteral("<nada>"));
    }
    return textos;
}

class VistaMapaMesasTest : public ::testing::Test {
protected:
    VistaMapaMesas mapa;
    QTableWidget *domicilios = mapa.findChild<QTableWidget *>(QStringLiteral("msgListaDomicilios"));
    QTableWidget *mostrador = mapa.findChild<QTableWidget *>(QStringLiteral("msgMostrador"));
};

// The journal keeps the minutes as the difference it took, of either sign: the list shows how many
// minutes, and a delivery that has gone out stands in red.
TEST_F(VistaMapaMesasTest, UnDomicilioMuestraSusMinutosYElQueYaSalioVaEnRojo)
{
    mapa.mostrarDomicilios(
        {cuenta(QStringLiteral("7"), -25, 0), cuenta(QStringLiteral("12"), 40, -9)});

    ASSERT_EQ(domicilios->rowCount(), 2);
    EXPECT_THAT(textosFila(domicilios, 0), ::testing::ElementsAre("7", "Domicilio 7", "25", "0"));
    EXPECT_THAT(textosFila(domicilios, 1), ::testing::ElementsAre("12", "Domicilio 12", "40", "9"));
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(domicilios->item(0, c)->background().color(), QColor(Qt::white)) << c;
        EXPECT_EQ(domicilios->item(1, c)->background().color(), QColor(255, 128, 128)) << c;
    }
}

// The read of the pending deliveries answers one row of number 0 when there is none: the list of
// the last read goes, and no row "Domicilio 0" takes its place.
TEST_F(VistaMapaMesasTest, SinDomiciliosPendientesLaListaQuedaVacia)
{
    struct Caso {
        const char *nombre;
        QList<LineaComanda> leidos;
    };
    const Caso casos[] = {{"ninguno", {}}, {"numero 0", {cuenta(QStringLiteral("0"))}}};
    for (const Caso &c : casos) {
        mapa.mostrarDomicilios({cuenta(QStringLiteral("7"), 5, 0)});

        mapa.mostrarDomicilios(c.leidos);

        EXPECT_EQ(domicilios->rowCount(), 0) << c.nombre;
    }
}

TEST_F(VistaMapaMesasTest, LasCuentasDeMostradorSeListanPorHoraYNumero)
{
    mapa.show();

    mapa.mostrarMostrador({cuenta(QStringLiteral("2"), 0, 0, QTime(12, 5)),
                           cuenta(QStringLiteral("3"), 0, 0, QTime(12, 40))});

    ASSERT_EQ(mostrador->rowCount(), 2);
    EXPECT_THAT(textosFila(mostrador, 0), ::testing::ElementsAre("12:05:00", "2"));
    EXPECT_THAT(textosFila(mostrador, 1), ::testing::ElementsAre("12:40:00", "3"));
    EXPECT_TRUE(mostrador->isVisible());

    mapa.mostrarMostrador({cuenta(QStringLiteral("0"))});

    EXPECT_FALSE(mostrador->isVisible());
}

} // namespace
