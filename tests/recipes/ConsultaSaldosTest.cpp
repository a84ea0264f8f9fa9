/*
 * Checks the stock balance lists of a warehouse: how quantities are written, the three lists of
 * the working day (balances, sold out, shopping) and the balances at the close of a past date. The
 * day's lists start from figures kept on each supply and add today's movements and open
 * production, while the past date is worked out from the history in movinv. The tests share the
 * supplies that SetUp inserts, change one where a case needs it, and read the resulting table
 * through columna, fila and ocultas.
 */
#include "recipes/ConsultaSaldos.h"

#include "PruebaRecetas.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// ---- The number rules -------------------------------------------------------------------------

struct CasoRegla {
    // It becomes part of the test's name, so it must be unique and made of letters and digits.
    const char *nombre;
    double valor;
    // Expected from ReglaA; b is expected from both ReglaB and ReglaC. The two texts differ at
    // zero.
    const char *a;
    const char *b;
};

class ReglaTest : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(ReglaTest, CuatroDecimalesBajoLaUnidad)
{
    const CasoRegla c = GetParam();

    EXPECT_EQ(ConsultaSaldos::ReglaA(c.valor), c.a);
    EXPECT_EQ(ConsultaSaldos::ReglaB(c.valor), c.b);
    EXPECT_EQ(ConsultaSaldos::ReglaC(c.valor), c.b);
}

// Below one in size, whatever the sign, a number takes four decimals, and from 1 on it takes two:
// -0.25 gives "-0,2500" and 1 gives "1,00". Zero is the exception in ReglaA, which writes "0,00".
INSTANTIATE_TEST_SUITE_P(Casos, ReglaTest,
                         ::testing::Values(CasoRegla{"Cero", 0, "0,00", "0,0000"},
                                           CasoRegla{"Medio", 0.5, "0,5000", "0,5000"},
                                           CasoRegla{"MenosUnCuarto", -0.25, "-0,2500", "-0,2500"},
                                           CasoRegla{"Uno", 1, "1,00", "1,00"},
                                           CasoRegla{"Miles", 1234.5, "1.234,50", "1.234,50"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// ---- The lists of the working day -------------------------------------------------------------

// List 1 on the working day 2024-03-15: ARROZ (closed at 10, a transfer of +2 today, 3 produced
// and open, minimum 5 maximum 20, 1000 a kilo), FRIJOL (counted 0,5 for yesterday, closed at 3),
// SAL (closed at 0, minimum 0, maximum 4) and CAL (closed at -2, maximum 1). AZUCAR is of list 2.
class ConsultaSaldosTest : public PruebaRecetas {
protected:
    void SetUp() override
    {
        PruebaRecetas::SetUp();
        cfg().cfgFacturacionDecimales = false;
        // UInvC and CantKal differ for ARROZ (9 and 10) and FRIJOL (0.5 and 3) so that a test can
        // see which one a balance starts from. It is CantKal, except when the count date UInvF is
        // the day before the working day, as for FRIJOL, where it is UInvC.
        ConexionBD().comando(
            "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Medida, Cantidad, Padre, Costo, "
            "UInvF, UInvC, CantKal, Stock, StockMx) VALUES "
            "('20010001', 'ARROZ', 1, 'Kilo', 1, '20010001', 1000, '2024-03-01', 9, 10, 5, 20), "
            "('20010002', 'FRIJOL', 1, 'Kilo', 1, '20010002', 800, '2024-03-14', 0.5, 3, 1, 2), "
            "('20010003', 'SAL', 1, 'Kilo', 1, '20010003', 100, '2001-01-01', 0, 0, 0, 4), "
            "('20010004', 'CAL', 1, 'Kilo', 1, '20010004', 10, '2001-01-01', 0, -2, 0, 1), "
            "('20010005', 'AZUCAR', 2, 'Kilo', 1, '20010005', 10, '2001-01-01', 0, 0, 0, 1)");
        ConexionBD().comando("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad) "
                             "VALUES ('20010001', 'ARROZ', 'Traslado', '2024-03-15', 2)");
        ConexionBD().comando("INSERT INTO Produccion (IdProducto, Nombre, Cantidad, Concepto, "
                             "Estado) VALUES ('20010001', 'ARROZ', 3, 'Produccion', 'Abierto')");
    }
    static ConsultaSaldos::Tabla lista(ConsultaSaldos::Lista l)
    {
        // Stands in for the recipe breakdown: each code comes back as itself with quantity 1, so
        // no recipe alters the quantities.
        const ExplosionReceta propia = [](const QString &codigo, bool) {
            FichaInsumo f;
            f.Codigo = codigo;
            f.Cantidad = 1;
            return QList<FichaInsumo>{f};
        };
        return ConsultaSaldos::Saldos(1, l, QStringLiteral("COCINA"), propia);
    }
    static QStringList columna(const ConsultaSaldos::Tabla &t, int c)
    {
        QStringList r;
        for (const ListadoReporte::Fila &f : t.listado.filas) {
            // value() gives an empty text when a row has no such column, where at() would need it
            // to exist.
            r << f.valores.value(c).toString();
        }
        return r;
    }
    // A row's cells as texts, an amount as the number it is, a day as dd/MM/yyyy; the amounts
    // are the cells of the columns of money and the days those of the columns of days, and only
    // they.
    static QStringList fila(const ConsultaSaldos::Tabla &t, int f)
    {
        using Clase = ListadoReporte::Clase;
        QStringList r;
        const QVariantList &celdas = t.listado.filas.at(f).valores;
        for (int c = 0; c < celdas.size(); ++c) {
            const QVariant &v = celdas.at(c);
            const bool numero = v.typeId() == QMetaType::Double;
            const bool dia = v.typeId() == QMetaType::QDate;
            EXPECT_EQ(numero, t.listado.clase(f, c) == Clase::Dinero) << c;
            EXPECT_EQ(dia, t.listado.clase(f, c) == Clase::Fecha) << c;
            // Fifteen significant digits keep large amounts out of exponent form, which the
            // default of six would use from a million on.
            r << (numero ? QString::number(v.toDouble(), 'g', 15)
                  : dia  ? v.toDate().toString("dd/MM/yyyy")
                         : v.toString());
        }
        return r;
    }
    // The titles of the columns the list asks to keep out of sight.
    static QStringList ocultas(const ConsultaSaldos::Tabla &t)
    {
        QStringList r;
        for (const ListadoReporte::Columna &c : t.listado.columnas) {
            if (c.oculta) {
                r << c.titulo;
            }
        }
        return r;
    }
};

TEST_F(ConsultaSaldosTest, LosSaldosDelDiaConSusPartesPorSeparado)
{
    const ConsultaSaldos::Tabla t = lista(ConsultaSaldos::Lista::Saldos);

    EXPECT_EQ(t.NombreArchivo, "Saldos de COCINA");
    ASSERT_EQ(t.listado.columnas.size(), 11);
    EXPECT_EQ(t.listado.columnas.at(0).titulo, "Fecha Ultimo\r\nRegistro Saldo");
    EXPECT_THAT(ocultas(t), ElementsAre("Medida", "CantidadMedida"));
    EXPECT_THAT(columna(t, 1), ElementsAre("ARROZ", "CAL", "FRIJOL", "SAL"));
    // The start of 10 plus 5 (a transfer of 2 and 3 produced) gives 15, worth 15 x 1000 = 15000.
    // The starting column writes zero as "0,00" and the balance column as "0,0000", as the SAL row
    // shows below.
    EXPECT_THAT(fila(t, 0), ElementsAre("01/03/2024", "ARROZ", "10,00", "5,00", "0,0000", "0,0000",
                                        "15,00", "Kilo", "Kilo", "1", "15000"))
        << "transfers and open production together";
    EXPECT_EQ(fila(t, 2).at(2), "0,5000") << "counted for the last closed day";
    EXPECT_EQ(fila(t, 2).at(10), "400") << "0,5 at 800";
    EXPECT_EQ(fila(t, 3).at(2), "0,00");
    EXPECT_EQ(fila(t, 3).at(6), "0,0000");
}

TEST_F(ConsultaSaldosTest, AgotadosSonLosDeSaldoCeroOMenosSinLaProduccionEnTraslados)
{
    // Brings ARROZ to exactly zero, the edge of the list: -5 + 2 + 3 = 0. The production still
    // counts in the balance although the transfers column leaves it out.
    ConexionBD().comando("UPDATE INSUMOS SET CantKal = -5 WHERE Codigo = '20010001'");

    const ConsultaSaldos::Tabla t = lista(ConsultaSaldos::Lista::Agotados);

    EXPECT_THAT(columna(t, 1), ElementsAre("ARROZ", "CAL", "SAL"))
        << "FRIJOL at 0,5 is not sold out";
    EXPECT_EQ(fila(t, 0).at(3), "2,00") << "the transfer alone";
    EXPECT_EQ(fila(t, 0).at(6), "0,0000") << "-5 + 2 + 3 produced";
}

TEST_F(ConsultaSaldosTest, LaListaDeMercadoSugiereLlegarAlMaximo)
{
    // With a start of 0, ARROZ stands at 0 + 2 + 3 = 5, equal to its minimum, which is enough to
    // be listed. Left at 10 its balance would be 15 and it would not appear.
    ConexionBD().comando("UPDATE INSUMOS SET CantKal = 0 WHERE Codigo = '20010001'");

    const ConsultaSaldos::Tabla t = lista(ConsultaSaldos::Lista::Mercado);

    EXPECT_EQ(t.NombreArchivo, "Lista de mercado COCINA");
    ASSERT_EQ(t.listado.columnas.size(), 6);
    EXPECT_THAT(ocultas(t), ::testing::IsEmpty());
    EXPECT_THAT(columna(t, 0), ElementsAre("ARROZ", "CAL", "FRIJOL", "SAL"))
        << "ARROZ at its minimum 5, FRIJOL below 1, SAL at 0 with minimum 0, CAL below";
    // The suggestion is maximum less balance, 20 - 5 = 15, and the amount is 15 x 1000. A negative
    // balance raises it, as for CAL: 1 - (-2) = 3.
    EXPECT_THAT(fila(t, 0), ElementsAre("ARROZ", "5,00", "5,00", "20,00", "15,00", "15000"));
    EXPECT_EQ(fila(t, 1).at(4), "3,00") << "maximum 1, balance -2";
    EXPECT_EQ(fila(t, 2).at(4), "1,50");
}

TEST_F(ConsultaSaldosTest, UnaListaSinInsumosNoTieneColumnas)
{
    const ExplosionReceta nada = [](const QString &, bool) { return QList<FichaInsumo>{}; };

    // No supply belongs to list 7. The table then comes back without even its headings, so a
    // caller cannot count on the columns being there.
    const ConsultaSaldos::Tabla t =
        ConsultaSaldos::Saldos(7, ConsultaSaldos::Lista::Saldos, QStringLiteral("X"), nada);

    EXPECT_TRUE(t.listado.columnas.isEmpty());
    EXPECT_TRUE(t.listado.filas.isEmpty());
}

// ---- Balances at the close of a past date -----------------------------------------------------

TEST_F(ConsultaSaldosTest, ElSaldoAlCierreDeUnaFechaSaleDelHistorial)
{
    // Each row tests one rule for the close of 5 March: movements between the count and that day,
    // a sale stored as a positive number, a shortage that must not enter, a second count on the
    // closing day, and a purchase one day too late.
    ConexionBD().comando(
        "INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, Costo) VALUES "
        "('20010001', 'ARROZ', 'Registro Inventario', '2024-03-01', 10, 0), "
        "('20010001', 'ARROZ', 'Compra', '2024-03-02', 5, 900), "
        "('20010001', 'ARROZ', 'Devolucion Compra', '2024-03-03', -2, 950), "
        "('20010001', 'ARROZ', 'Producto Vendido', '2024-03-04', 3, 0), "
        "('20010001', 'ARROZ', 'producto vendido', '2024-03-04', -1, 0), "
        "('20010001', 'ARROZ', 'Faltante', '2024-03-05', 4, 0), "
        "('20010001', 'ARROZ', 'Registro Inventario', '2024-03-05', 99, 0), "
        "('20010001', 'ARROZ', 'Traslado', '2024-03-05', -1, 0), "
        "('20010001', 'ARROZ', 'Compra', '2024-03-06', 50, 1200)");

    const ConsultaSaldos::Tabla t =
        ConsultaSaldos::SaldosFecha(1, QDate(2024, 3, 5), QStringLiteral("COCINA"));

    EXPECT_EQ(t.NombreArchivo, "Saldos de COCINA Fecha 05-03-2024");
    ASSERT_EQ(t.listado.columnas.size(), 10);
    EXPECT_EQ(t.listado.columnas.at(6).titulo, "Saldo al cierre 05/03/2024");
    EXPECT_THAT(ocultas(t), ElementsAre("CantidadMedida"));
    // The count of 10, transfers of -1 - 1 = -2, purchases of 5 + 2 = 7 and sales of -3 make 12.
    // The cost 900 is neither the 950 of the return nor the 1200 bought after the date.
    EXPECT_THAT(fila(t, 0), ElementsAre("01/03/2024", "ARROZ", "10,00", "-2,00", "7,00", "-3,00",
                                        "12,00", "900", "Kilo", "1"))
        << "the count of the day itself is no start; \"producto vendido\" in small letters is a "
           "transfer; a returned purchase still adds; the cost is the latest \"Compra\"";
    // CAL has no history, so its balance is zero: the -2 kept on the supply for today's lists
    // plays no part here.
    EXPECT_THAT(fila(t, 1), ElementsAre("01/01/2001", "CAL", "0,00", "0,0000", "0,0000", "0,0000",
                                        "0,0000", "0", "Kilo", "1"));
}

} // namespace
