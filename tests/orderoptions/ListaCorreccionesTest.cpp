/*
 * Pins down how the audit of corrections is listed and printed. The position of a query in
 * Consultas picks one of two layouts, and that choice decides both the hidden columns of Listado
 * and the text in brackets of LineasImpresion. The tests therefore fix the positions first, then
 * the columns, then the printed lines.
 */
#include "orderoptions/ListaCorrecciones.h"

#include "support/TextoLegible.h"

#include "data/Recordset.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// One audit row as text, in the order of the thirteen columns. The printing test relies on
// position 8 being the concept and position 11 the state.
const QStringList kBorrada{
    "7",          "AJIACO",          "5",        "-1",       "18000",    "0",         "ANA",
    "CAJERO UNO", "Comanda Borrada", "12:00:00", "12:30:45", "Comandas", "2024-03-05"};

TEST(ListaCorreccionesTest, LosSietePrimerosTiposUsanElDisenoAncho)
{
    const QStringList consultas = ListaCorrecciones::Consultas();
    // Stops the test on a wrong size, since at(12) below needs an index inside the list.
    ASSERT_EQ(consultas.size(), 18);
    EXPECT_EQ(consultas.indexOf("Comanda Borrada"), 4);
    EXPECT_EQ(consultas.indexOf("Factura Reversada"), 17);
    // The space at the end belongs to the value, so a trimmed name would not match.
    EXPECT_EQ(consultas.at(12), QStringLiteral("Modificacion Receta "));
}

struct CasoDiseno {
    const char *nombre;
    int indiceConsulta;
    // Titles in column order, because the test gathers the hidden ones while walking the columns
    // from left to right.
    QStringList ocultas;
};

class DisenoCorreccionesTest : public ::testing::TestWithParam<CasoDiseno> {};

// The rows as the audit keeps them, each shown as it comes; the layout decides which columns
// show, and those shown fit the list's width together.
TEST_P(DisenoCorreccionesTest, ElListadoLlevaLasTreceColumnasYOcultaLasDelOtroDiseno)
{
    Recordset rs = Recordset::fromRows(
        {"IdComanda", "NombreProducto", "idmesa", "Cantidad", "Valor", "IdFactura", "Mesero",
         "responsable", "Concepto", "Hora", "horacorrec", "Estado", "Fecha"},
        {{7, "AJIACO", "5", -1, 18000, 0, "ANA", "CAJERO UNO", "Comanda Borrada", "12:00:00",
          "12:30:45", "Comandas", "2024-03-05"}});

    const ListadoReporte listado = ListaCorrecciones::Listado(rs, GetParam().indiceConsulta);

    QStringList titulos;
    QStringList ocultas;
    // Sum of the width shares of the visible columns, as fractions of the list's width; hidden
    // columns add nothing.
    double partes = 0;
    for (const ListadoReporte::Columna &c : listado.columnas) {
        titulos << c.titulo;
        EXPECT_EQ(c.clase, ListadoReporte::Clase::Texto) << c.titulo.toStdString();
        if (c.oculta) {
            ocultas << c.titulo;
        } else {
            EXPECT_GT(c.parte, 0) << c.titulo.toStdString();
            partes += c.parte;
        }
    }
    EXPECT_EQ(titulos, ListaCorrecciones::Encabezados());
    EXPECT_EQ(ocultas, GetParam().ocultas);
    EXPECT_LE(partes, 0.95) << "room left for the scroll bar";
    ASSERT_EQ(listado.filas.size(), 1);
    // The values keep their types and signs: the quantity stays -1 and the invoice stays the
    // number 0, with no formatting on the way.
    EXPECT_EQ(listado.filas.at(0).valores,
              (QVariantList{7, "AJIACO", "5", -1, 18000, 0, "ANA", "CAJERO UNO", "Comanda Borrada",
                            "12:00:00", "12:30:45", "Comandas", "2024-03-05"}));
    EXPECT_EQ(listado.filas.at(0).resalte, ListadoReporte::Resalte::Ninguno);
    EXPECT_EQ(listado.filas.at(0).valores.value(ListaCorrecciones::kColumnaEstado), "Comandas");
}

// Indexes 6 and 7 are the two sides of the boundary between layouts. The wide one hides one of the
// thirteen columns and shows twelve; the narrow one hides six and shows seven.
INSTANTIATE_TEST_SUITE_P(Casos, DisenoCorreccionesTest,
                         ::testing::Values(CasoDiseno{"Ancho", 6, {"Concpeto"}},
                                           CasoDiseno{"Angosto",
                                                      7,
                                                      {"Mesa", "Valor", "IdFactura", "Cajero",
                                                       "Hora RV.", "Concepto"}}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST(ListaCorreccionesTest, LaImpresionNombraCadaFilaEntreReglas)
{
    QStringList reversada = kBorrada;
    reversada[8] = QStringLiteral("Reversion factura 31");
    reversada[11] = QStringLiteral("Factura Reversada");

    // Index 4 uses the wide layout, so the brackets hold the state, "Comandas". The day and month
    // are printed without leading zeros.
    EXPECT_THAT(ListaCorrecciones::LineasImpresion(QDate(2024, 3, 5), {kBorrada}, 4),
                ElementsAre("Fecha: 5/3/2024", QString(34, '_'), "Nombre: AJIACO",
                            "Mesa: 5 / Cant.: -1", "Res.: CAJERO UNO", " Caj.: ANA  [Comandas]",
                            "H.: 12:00:00 / H. RV: 12:30:45", QString(34, '_'), QString(40, '*')));
    EXPECT_EQ(ListaCorrecciones::LineasImpresion(QDate(2024, 3, 5), {reversada}, 17).at(5),
              QStringLiteral(" Caj.: ANA  [Reversion factura 31]"))
        << "the narrow layout shows the concept";
}

} // namespace
