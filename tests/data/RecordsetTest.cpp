#include "data/Recordset.h"

#include <gtest/gtest.h>

namespace {

// Fields are found by name without regard to case, and every spelling a caller uses, literal or
// built while the program runs, must keep finding its own column however the lookups interleave
// (the recordset remembers the last spellings it was asked for).
TEST(RecordsetTest, CadaNombreEncuentraSuColumnaEnCualquierOrdenYEscritura)
{
    Recordset rs = Recordset::fromRows(
        {QStringLiteral("Id"), QStringLiteral("Nombre"), QStringLiteral("Valor"),
         QStringLiteral("IdFactura"), QStringLiteral("Fecha")},
        {{1, QStringLiteral("CAFE"), 2500.0, 70, QStringLiteral("2024-03-05")}});

    struct Caso {
        QString nombre;
        int columna;
    };
    const QList<Caso> casos = {
        {QStringLiteral("Id"), 0},          {QStringLiteral("ID"), 0},
        {QStringLiteral("nombre"), 1},      {QStringLiteral("Valor"), 2},
        {QStringLiteral("IdFactura"), 3},   {QStringLiteral("idfacturA"), 3},
        {QStringLiteral("Fecha"), 4},       {QStringLiteral("Fech"), -1},
        {QStringLiteral("IdFacturas"), -1}, {QString(), -1},
        {QStringLiteral(""), -1},           {QStringLiteral("NOMBRE"), 1},
    };
    // Three rounds, the spellings built anew each time, so that names of one length and
    // different letters and more spellings than the recordset remembers meet each other.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        for (const Caso &c : casos) {
            const QString construido =
                c.nombre.isNull() ? QString() : (c.nombre + QLatin1Char('x')).chopped(1);
            EXPECT_EQ(rs.fieldIndex(construido), c.columna)
                << "round " << vuelta << " name '" << c.nombre.toStdString() << "'";
            EXPECT_EQ(rs.fieldIndex(c.nombre), c.columna);
        }
    }
    EXPECT_EQ(rs.texto(QStringLiteral("NOMBRE")), QStringLiteral("CAFE"));
    EXPECT_EQ(rs.entero(QStringLiteral("idfactura")), 70);
    EXPECT_EQ(rs.numero(QStringLiteral("VALOR")), 2500.0);
}

} // namespace
