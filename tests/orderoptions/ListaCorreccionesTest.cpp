#include "orderoptions/ListaCorrecciones.h"

#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

const QStringList kBorrada{
    "7",          "AJIACO",          "5",        "-1",       "18000",    "0",         "ANA",
    "CAJERO UNO", "Comanda Borrada", "12:00:00", "12:30:45", "Comandas", "2024-03-05"};

TEST(ListaCorreccionesTest, LosSietePrimerosTiposUsanElDisenoAncho)
{
    const QStringList consultas = ListaCorrecciones::Consultas();
    ASSERT_EQ(consultas.size(), 18);
    EXPECT_EQ(consultas.indexOf("Comanda Borrada"), 4);
    EXPECT_EQ(consultas.indexOf("Factura Reversada"), 17);
    EXPECT_EQ(consultas.at(12), QStringLiteral("Modificacion Receta "));

    EXPECT_THAT(ListaCorrecciones::Anchos(6),
                ElementsAre(700, 3500, 500, 500, 1000, 1000, 1000, 1700, 0, 700, 700, 2500, 700));
    EXPECT_THAT(ListaCorrecciones::Anchos(7),
                ElementsAre(700, 3500, 0, 500, 0, 0, 0, 3000, 3500, 700, 0, 0, 700));
}

TEST(ListaCorreccionesTest, LaImpresionNombraCadaFilaEntreReglas)
{
    QStringList reversada = kBorrada;
    reversada[8] = QStringLiteral("Reversion factura 31");
    reversada[11] = QStringLiteral("Factura Reversada");

    EXPECT_THAT(ListaCorrecciones::LineasImpresion(QDate(2024, 3, 5), {kBorrada}, 4),
                ElementsAre("Fecha: 5/3/2024", QString(34, '_'), "Nombre: AJIACO",
                            "Mesa: 5 / Cant.: -1", "Res.: CAJERO UNO", " Caj.: ANA  [Comandas]",
                            "H.: 12:00:00 / H. RV: 12:30:45", QString(34, '_'), QString(40, '*')));
    EXPECT_EQ(ListaCorrecciones::LineasImpresion(QDate(2024, 3, 5), {reversada}, 17).at(5),
              QStringLiteral(" Caj.: ANA  [Reversion factura 31]"))
        << "the narrow layout shows the concept";
}

} // namespace
