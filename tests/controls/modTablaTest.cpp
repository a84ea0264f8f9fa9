/*
 * Exercises the modTabla helpers on real QTableWidget objects, filling them from in-memory
 * Recordsets and reading the result back through both modTabla and Qt. The two number rows
 * differently: modTabla's row 0 is the horizontal header and Filas counts it, so modTabla row r is
 * Qt item row r - 1. With two records Filas gives 3, and the first record is row 1 for Texto but
 * row 0 for g.item. The tests cover column lookup, filling, number format, colouring, row removal
 * and clearing.
 */
#include "controls/modTabla.h"

#include "controls/TextSearch.h"
#include "controls/clsMW.h"

#include "data/Recordset.h"

#include <QTableWidget>
#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace {

// Reads the captions through modTabla's row 0, so a header written anywhere else would not show up
// here.
QStringList encabezados(const QTableWidget &g)
{
    QStringList t;
    for (int c = 0; c < g.columnCount(); ++c) {
        t << modTabla::Texto(&g, 0, c);
    }
    return t;
}

// Line breaks are dropped without leaving a blank: the header "Valor\r\nTotal" counts as
// "ValorTotal", so "valortotal" finds column 1 while "Valor Total" finds nothing. Case and the
// blanks around a header do not matter.
TEST(modTabla, ColumnaPorNombreQuitaLosSaltosSinPonerBlancos)
{
    const QStringList cabecera = {QStringLiteral("Id"), QStringLiteral("Valor\r\nTotal"),
                                  QStringLiteral(" fecha ")};
    struct Caso {
        QString nombre;
        int columna;
        QString limpio;
    };
    const QList<Caso> casos = {
        {QStringLiteral("valortotal"), 1, QStringLiteral("valortotal")},
        {QStringLiteral("VALOR\nTOTAL"), 1, QStringLiteral("VALORTOTAL")},
        {QStringLiteral("Valor Total"), -1, QStringLiteral("Valor Total")},
        {QStringLiteral("FECHA"), 2, QStringLiteral("FECHA")},
        {QStringLiteral("no\r\nexiste"), -1, QStringLiteral("noexiste")},
    };
    for (const Caso &c : casos) {
        // A copy, because ColumnaPorNombre also strips the line breaks from the name passed to it,
        // whether or not a column is found.
        QString nombre = c.nombre;
        EXPECT_EQ(modTabla::ColumnaPorNombre(nombre, cabecera), c.columna)
            << c.nombre.toStdString();
        EXPECT_EQ(nombre, c.limpio);
    }
}

TEST(modTabla, LlenarGrillaConUnRecordsetVacioDejaSoloLosNombresSinEstilo)
{
    QTableWidget g;
    Recordset rs = Recordset::fromRows({QStringLiteral("Nombre"), QStringLiteral("Valor")}, {});
    // Kept for comparison: filling with records sets Arial, so an unchanged font shows that the
    // styling step was skipped.
    const QFont antes = g.font();

    modTabla::LlenarGrilla(rs, &g);

    EXPECT_EQ(modTabla::Filas(&g), 1);
    EXPECT_EQ(encabezados(g), QStringList({QStringLiteral("Nombre"), QStringLiteral("Valor")}));
    EXPECT_FALSE(rs.isOpen());
    EXPECT_FALSE(clsMW::enganchada(&g));
    EXPECT_EQ(g.font(), antes);
}

TEST(modTabla, LlenarGrillaEscribeLosValoresYEstilaElEncabezado)
{
    QTableWidget g;
    Recordset rs = Recordset::fromRows(
        {QStringLiteral("Nombre"), QStringLiteral("Valor"), QStringLiteral("Nota")},
        {{QStringLiteral("Pan"), 12.5, QVariant()},
         {QStringLiteral("abc"), 1500, QStringLiteral("x")}});

    modTabla::LlenarGrilla(rs, &g);

    ASSERT_EQ(modTabla::Filas(&g), 3);
    EXPECT_EQ(modTabla::Texto(&g, 1, 1), QStringLiteral("12,5"));
    EXPECT_EQ(modTabla::Texto(&g, 1, 2), QString());
    EXPECT_EQ(modTabla::Texto(&g, 2, 1), QStringLiteral("1500"));
    // Qt row 1 is the second record, whose "abc" goes left; the 12.5 of the first record goes
    // right.
    EXPECT_EQ(g.item(1, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(g.item(0, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(clsMW::enganchada(&g));
    EXPECT_EQ(g.font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(g.horizontalHeaderItem(0)->font().bold());
}

TEST(modTabla, FormatoCientificoSoloParaTextosLargos)
{
    QTableWidget g;
    Recordset rs = Recordset::fromRows({QStringLiteral("N")}, {{12.5}, {123.4567}});

    modTabla::LlenarGrilla(rs, &g, false, QStringLiteral("Scientific"));

    EXPECT_EQ(modTabla::Texto(&g, 1, 0), QStringLiteral("12,5"));
    EXPECT_EQ(modTabla::Texto(&g, 2, 0), QStringLiteral("1,23E+02"));
}

TEST(modTabla, ColorearEliminarYLimpiar)
{
    QTableWidget g;
    g.setColumnCount(2);
    modTabla::PonerTexto(&g, 0, 0, QStringLiteral("A"));
    modTabla::ColorearFila(&g, Qt::red, -1); // only the header row: the header is coloured
    // Column 1 never received a caption, so colouring the header has to give it an item of its
    // own.
    EXPECT_EQ(g.horizontalHeaderItem(1)->background().color(), QColor(Qt::red));

    modTabla::PonerFilas(&g, 4);
    for (int r = 1; r <= 3; ++r) {
        modTabla::PonerTexto(&g, r, 0, QStringLiteral("f%1").arg(r));
    }
    modTabla::ColorearFila(&g, Qt::yellow, 2);
    // Removal acts on the current cell. The yellow "f2" goes and "f3" moves up into its place,
    // which the text and colour checks below confirm.
    g.setCurrentCell(1, 0); // grid row 2
    modTabla::EliminarFilaGrilla(&g);

    EXPECT_EQ(modTabla::Filas(&g), 3);
    EXPECT_EQ(modTabla::Texto(&g, 2, 0), QStringLiteral("f3"));
    EXPECT_NE(g.item(1, 0)->background().color(),
              QColor(Qt::yellow)); // the colour left with its row

    modTabla::LimpiarGrilla(&g);
    EXPECT_EQ(modTabla::Filas(&g), 1);
    EXPECT_EQ(g.columnCount(), 2);
    EXPECT_EQ(modTabla::Texto(&g, 0, 0), QString());
}

TEST(modTabla, LimpiarGrillasFormularioRespetaLasListasDeLosControles)
{
    QWidget ventana;
    auto *propia = new QTableWidget(&ventana);
    propia->setColumnCount(1);
    modTabla::PonerFilas(propia, 3);
    auto *busqueda = new TextSearch(&ventana);
    busqueda->CargarArray({QStringLiteral("uno"), QStringLiteral("dos")});
    busqueda->BuscarCoincidencias(QString());

    modTabla::LimpiarGrillasFormulario(&ventana);

    EXPECT_EQ(modTabla::Filas(propia), 1);
    // The search control's results belong to a child of the same window, yet they must outlast the
    // cleaning that empties the window's own grid.
    EXPECT_EQ(busqueda->NumeroResultados(), 2);
}

} // namespace
