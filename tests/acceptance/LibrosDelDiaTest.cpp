// The checks of the day's books find what they are there to find: a row that never reached the
// outbox or reached it twice, the audit row of a deleted line left behind, postings that do not
// balance, and two engines' days that differ; and they leave alone what the program keeps to
// itself (the print queue's mark, the general audit rows).
#include "LibrosDelDia.h"

#include "data/FormatoFijo.h"
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/BaseDatosPrueba.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test starts from its own test database, with the books already told that nothing in it
// belongs to the day, so every row a test then writes counts as the day's. Tests put rows in
// directly, copy some of them to the outbox as the program would, have the books observe the
// tables where the outbox is at stake, and then read the lists of faults. The comparison of dumps
// works on plain maps through a static method, so its test needs none of this setup.
class LibrosDelDiaTest : public ::testing::Test {
protected:
    // inicio() has to come last and before any row is inserted: rows it finds already there are
    // left out of the day and would never be reported.
    void SetUp() override
    {
        base = std::make_unique<BaseDatosPrueba>();
        ASSERT_TRUE(base->error().isEmpty()) << base->error().toStdString();
        conn = base->abrirConexion();
        libros = std::make_unique<LibrosDelDia>(*conn);
        libros->inicio();
    }

    // Lines differ only in name and print mark. The returned id is what encolar() looks up as
    // IdComanda.
    qint64 linea(const QString &nombre, const QString &imprm)
    {
        return conn->Insert(
            QStringLiteral("INSERT INTO COMANDAS (NombreProducto, CodigoAB, Cantidad, "
                           "Valor, idmesa, Fecha, Estado, Concepto, ImprM) VALUES "
                           "(?, '201', -1, 7000, '12', '2024-03-05', 'Pendiente', "
                           "'Ventas', ?)"),
            {nombre, imprm});
    }

    // The outbox data row of a row as it is now, the way the program queues it.
    void encolar(int codigo, const QString &tabla, const QString &clave, qint64 id)
    {
        // The table and key names are pasted into the statement because identifiers cannot be
        // bound. The row is read at the moment of the call, so a later update does not reach the
        // queued copy.
        Recordset rs =
            conn->Query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabla, clave), {id});
        ASSERT_TRUE(rs.ok() && !rs.eof()) << rs.errorText().toStdString();
        QStringList columnas{"Servicio", "Tabla", "Origen", "Destino", "Funcion"};
        // These run parallel to columnas. Only Tabla is a placeholder among the first five, so
        // codigo must be the first bound value and the row's fields follow it.
        QStringList marcas{"2", "?", "''", "'000000000000000'", "'A'"};
        QVariantList valores{codigo};
        // Fields count from 0 and the outbox columns from 1: field 0 goes to Campo1, in the
        // table's own column order.
        for (int c = 0; c < rs.FieldCount(); ++c) {
            columnas << QStringLiteral("Campo%1").arg(c + 1);
            marcas << QStringLiteral("?");
            valores << FormatoFijo::texto(rs.Fields(c));
        }
        ASSERT_GE(conn->comando(QStringLiteral("INSERT INTO COMUNICACIONES (%1) VALUES (%2)")
                                    .arg(columnas.join(", "), marcas.join(", ")),
                                valores),
                  0);
    }

    // Declaration order matters: members are destroyed in reverse, so the books, which hold a
    // reference to the connection, go before it, and the connection before its database.
    std::unique_ptr<BaseDatosPrueba> base;
    std::unique_ptr<clsConnAdmin> conn;
    std::unique_ptr<LibrosDelDia> libros;
};

TEST_F(LibrosDelDiaTest, LaBandejaSenalaLoQueNoViajoYLoQueViajoDosVeces)
{
    // Queued once while its ticket was due, then printed: the print mark stays home.
    const qint64 impresa = linea("CERVEZA", "X");
    encolar(6, "COMANDAS", "IdComanda", impresa);
    // The queued copy still holds 'X' while the row now holds a blank; the two must nevertheless
    // count as the same state.
    ASSERT_GE(conn->comando("UPDATE COMANDAS SET ImprM = ' ' WHERE IdComanda = ?", {impresa}), 0);
    // Never queued.
    linea("LIMONADA", " ");
    // Queued twice.
    const qint64 doble = linea("AGUA", " ");
    encolar(6, "COMANDAS", "IdComanda", doble);
    encolar(6, "COMANDAS", "IdComanda", doble);
    // A number taken for an account stays home; a deleted line's audit row travels.
    conn->comando("INSERT INTO CORRECCIONES (NombreProducto, Concepto, Estado, IdFactura, idmesa) "
                  "VALUES ('Asignacion idFactura a la mesa  12', 'Asignacion idFactura', "
                  "'Comandas', 7, '12')");
    conn->comando("INSERT INTO CORRECCIONES (NombreProducto, Concepto, Estado, Mesero, idmesa) "
                  "VALUES ('AGUA', 'Comanda Borrada', 'Comandas', 'LUIS', '12')");
    // The only observation, made after all the writes, so rows are seen in their final state and
    // "fin" is the moment the messages quote.
    libros->observar("fin");

    const QStringList faltas = libros->faltasBandeja();
    // Five rows were written and three are at fault: LIMONADA, AGUA and the deleted line. The
    // assertion is fatal because the checks below index the list.
    ASSERT_EQ(faltas.size(), 3) << faltas.join('\n').toStdString();
    EXPECT_THAT(faltas.at(0).toStdString(),
                HasSubstr("COMANDAS (seen at fin) not in the outbox: "));
    EXPECT_THAT(faltas.at(0).toStdString(), HasSubstr("|LIMONADA|"));
    EXPECT_THAT(
        faltas.at(1).toStdString(),
        HasSubstr("COMANDAS (seen at fin, 1 rows) in the outbox 2 times for 000000000000000"));
    EXPECT_THAT(faltas.at(1).toStdString(), HasSubstr("|AGUA|"));
    EXPECT_THAT(faltas.at(2).toStdString(),
                HasSubstr("CORRECCIONES (seen at fin) not in the outbox"));
    EXPECT_THAT(faltas.at(2).toStdString(), HasSubstr("Comanda Borrada"));
}

TEST_F(LibrosDelDiaTest, LosAsientosDescuadradosYLosNumerosSinFactura)
{
    // Each text supplies the last four values: code, debit, credit and concept. Debits are 10000
    // and credits 8403 + 1500 = 9903, hence the difference of 97.
    for (const char *asiento :
         {"'110505001', 10000, 0, 'Valor recibido ventas'", "'414015001', 0, 8403, 'Venta Diaria'",
          "'240801001', 0, 1500, 'Impuesto Ventas'"}) {
        conn->comando(
            QStringLiteral("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Debito, "
                           "Credito, Concepto) VALUES ('Aut2024-03-05', 'Diario', "
                           "'2024-03-05', %1)")
                .arg(QLatin1String(asiento)));
    }
    conn->comando("INSERT INTO CORRECCIONES (NombreProducto, Concepto, Estado, IdFactura, idmesa, "
                  "Fecha) VALUES ('Asignacion idFactura a la mesa  14', 'Asignacion idFactura', "
                  "'Comandas', 9, '14', '2024-03-05')");

    const std::string konta =
        libros->faltasKonta(QStringLiteral("2024-03-05")).join('\n').toStdString();
    EXPECT_THAT(konta, HasSubstr("debits 10000 and credits 9903 differ by 97; by concept:"));
    // The expected result is the 8403 of the sale alone; the 1500 of tax is no part of it.
    EXPECT_THAT(konta, HasSubstr("0 result lines for 2024-03-05, booking 0 for a result of 8403"));
    EXPECT_EQ(libros->konta(QStringLiteral("2024-03-05"), QStringLiteral("Venta Diaria"), false),
              8403);
    EXPECT_THAT(libros->asignacionesSinFactura(),
                ElementsAre(QStringLiteral("number 9 of table 14 on 2024-03-05")));
}

// Rows are matched by content, not position: "+ Ventas|9000" is second on one side and first on
// the other, yet cancels out, leaving one row on each. Tables come out in name order, whichever
// side has them.
TEST(LibrosDelDiaComparacion, NombraLasPrimerasFilasQueDifieren)
{
    const QMap<QString, QStringList> uno = {
        {"rvent", {"## rvent: concepto|valor", "+ Ventas|7000", "+ Ventas|9000"}},
        {"konta", {"## konta: codigo|debito", "+ 110505001|7000"}}};
    const QMap<QString, QStringList> otro = {
        {"rvent", {"## rvent: concepto|valor", "+ Ventas|9000", "+ Ventas|7500"}},
        {"cxpg", {"## cxpg: valor", "+ 100"}}};

    EXPECT_THAT(LibrosDelDia::diferencias(uno, "SQLite", otro, "PostgreSQL"),
                ElementsAre(QStringLiteral("cxpg: only on PostgreSQL"),
                            QStringLiteral("konta: only on SQLite"),
                            QStringLiteral("rvent: 1 rows only on SQLite, 1 only on PostgreSQL "
                                           "(rvent: concepto|valor)\n  SQLite: + Ventas|7000\n"
                                           "  PostgreSQL: + Ventas|7500")));
    EXPECT_THAT(LibrosDelDia::diferencias(uno, "SQLite", uno, "PostgreSQL"), IsEmpty());
}

} // namespace
