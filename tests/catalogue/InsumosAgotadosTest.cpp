// The sold-out products of the order screen come from the view INSUMOSAGOTADOS, which puts the
// live stock balance together in SQL; the stock inquiry puts it together in the program
// (SaldoVivo) with the catalogue's recipe explosion. Both must say the same of every counted
// supply.
#include "catalogue/DAO_Productos.h"
#include "recipes/ConsultaSaldos.h"
#include "stock/SaldoVivo.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

#include <random>

using ::testing::ElementsAre;

namespace {

class InsumosAgotadosTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-03-15' WHERE NombreProducto = "
                             "'Registro de Control'");
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
    }
    static void insumo(const QString &codigo, int inventario, double contenido = 1,
                       const QString &padre = {}, const QVariant &uinvf = {}, double uinvc = 0,
                       double cantkal = 0)
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Cantidad, Padre, UInvF, "
                      "UInvC, CantKal, Medida) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'Unidad')",
                      {codigo, "I" + codigo, inventario, contenido,
                       padre.isEmpty() ? codigo : padre, uinvf, uinvc, cantkal}),
                  1);
    }
    static void receta(const QString &producto, const QString &insumo, double cantidad,
                       const QString &tipo = QStringLiteral("FIJO"))
    {
        ASSERT_EQ(ConexionBD().comando("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) "
                                       "VALUES (?, ?, ?, ?)",
                                       {producto, insumo, cantidad, tipo}),
                  1);
    }
    static QString contado(int i) { return QString::number(20010000 + i); }
};

TEST_F(InsumosAgotadosTest, LaVistaYElSaldoVivoCoincidenEnUnDiaGenerado)
{
    std::mt19937 azar(29);
    const auto entre = [&azar](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(azar);
    };
    Transaccion t(ConexionBD());
    // 40 counted supplies in three lists, half counted for the last closed day.
    for (int i = 1; i <= 40; ++i) {
        insumo(contado(i), 1 + i % 3, 1, {},
               i % 2 == 0 ? QVariant("2024-03-14") : QVariant("2024-02-01"), entre(0, 50),
               entre(0, 80));
    }
    // A presentation of supply 1 (a pack of 12), bought and produced.
    insumo("20019001", 0, 12, contado(1));
    // An intermediate in no list prepared from its own recipe through its first presentation
    // (a batch of 4), and one in no list without a recipe.
    insumo("30010001", 0);
    insumo("30010002", 0, 4, "30010001");
    receta("30010002", contado(5), 2);
    receta("30010002", contado(6), 0.5);
    insumo("30010003", 0);
    // Ten products in no list: fixed lines of counted supplies, some through the intermediate.
    for (int p = 1; p <= 10; ++p) {
        const QString producto = QString::number(40010000 + p);
        insumo(producto, 0);
        receta(producto, contado(p), 0.25 * p);
        receta(producto, contado(p + 10), 1);
        receta(producto, contado(p + 20), 3, QStringLiteral("VARIABLE 1"));
        if (p % 3 == 0) {
            receta(producto, "30010001", 1.5);
        }
        if (p % 4 == 0) {
            receta(producto, "30010003", 2);
        }
    }
    // A counted supply produced from a recipe, with a component of no quantity.
    receta(contado(30), contado(31), 2);
    receta(contado(30), contado(32), 0);
    receta("20019001", contado(33), 1);

    // The open day: order lines, side dishes of some of them, a partial close's sales, purchases,
    // movements and production.
    for (int n = 0; n < 120; ++n) {
        const QString codigo =
            n % 3 == 0 ? contado(entre(1, 40)) : QString::number(40010000 + entre(1, 10));
        const int linea = ConexionBD().Insert(
            "INSERT INTO COMANDAS (CodigoAB, NombreProducto, Cantidad, Concepto, Estado) VALUES "
            "(?, 'L', ?, ?, ?)",
            {codigo, -entre(1, 3), n % 17 == 0 ? "Cortesia" : "Ventas",
             n % 2 == 0 ? "Pendiente" : "Cancelado"});
        ASSERT_GT(linea, 0);
        if (n % 5 == 0) {
            ConexionBD().comando(
                "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, CODINSUMO, CANTIDAD) "
                "VALUES (?, ?, ?), (?, ?, ?)",
                {linea, 20010000 + entre(1, 40), 0.5, linea + 5000, 20010000 + entre(1, 40), 7.0});
        }
    }
    for (int n = 0; n < 15; ++n) {
        ConexionBD().comando(
            "INSERT INTO RVENT (Concepto, Codigo, Cantidad, Fecha) VALUES "
            "('Ventas', ?, ?, ?)",
            {n % 2 ? contado(entre(1, 40)) : QString::number(40010000 + n % 10 + 1), entre(1, 4),
             n % 4 == 0 ? "2024-03-14" : "2024-03-15"});
    }
    for (int n = 0; n < 10; ++n) {
        ConexionBD().comando(
            "INSERT INTO COMANCYG (CodigoAB, NombreProducto, Cantidad, "
            "Concepto) VALUES (?, 'C', ?, 'Compras y Gastos')",
            {n == 0 ? QStringLiteral("20019001") : contado(entre(1, 40)), entre(1, 6)});
    }
    for (int n = 0; n < 20; ++n) {
        ConexionBD().comando(
            "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES (?, 'M', "
            "?, ?, ?)",
            {contado(entre(1, 40)),
             n % 7 == 0 ? "Registro Inventario" : (n % 5 == 0 ? "Faltante" : "Devolucion"),
             n % 6 == 0 ? "2024-03-14" : "2024-03-15", entre(-3, 3)});
    }
    const QString produccion = "INSERT INTO Produccion (IdProducto, Nombre, Cantidad, Concepto, "
                               "Estado) VALUES (?, 'P', ?, 'Produccion', ?)";
    ConexionBD().comando(produccion, {contado(30), 5, "Abierto"});
    ConexionBD().comando(produccion, {contado(30), 2, "Abierto"});
    ConexionBD().comando(produccion, {"20019001", 2, "Abierto"});
    ConexionBD().comando(produccion, {contado(30), 40, "Cerrado"});
    ASSERT_TRUE(t.commit());

    const ExplosionReceta explotar = [](const QString &codigo, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
    };
    QHash<QString, double> vivo;
    for (const SaldoVivo::Linea &l : SaldoVivo::Calcular(-1, explotar)) {
        vivo.insert(l.insumo.Codigo, l.saldo);
    }
    QHash<QString, double> vista;
    for (Recordset rs = ConexionBD().Query("SELECT CODIGO, TOTAL FROM INSUMOSAGOTADOS"); !rs.eof();
         rs.MoveNext()) {
        vista.insert(rs.texto("CODIGO"), rs.numero("TOTAL"));
    }

    ASSERT_EQ(vivo.size(), 40);
    ASSERT_EQ(vista.size(), 40);
    for (auto it = vivo.cbegin(); it != vivo.cend(); ++it) {
        EXPECT_NEAR(vista.value(it.key(), 1e9), it.value(), 1e-6) << it.key().toStdString();
    }
    // The day reached into the recipes: the intermediate's supplies were consumed.
    EXPECT_NE(vivo.value(contado(5)), 0);
}

// A generated day of 2,000 supplies in three lists, shaped as the stock inquiry's benchmark day
// but with figures that can be worked out by hand. Supply s (code 20010000 + s, list 1 + s % 3)
// starts from its count of the last closed day s % 7 when s is odd, else from the close's s % 5;
// odd supplies are sold directly (3 lines each up to 999, 2 above); product p (300, in no list)
// holds 0.25, 0.5 and 0.75 of supplies 3p - 2, 3p - 1 and 3p, even products are sold (17 lines up
// to 200, 16 above) and products 1 to 50 have an open batch of 3; supplies 1001 to 2000 go once
// as a side dish of 0.5; s = 1 + 6k up to 1795 is bought 4, s = 1 + 5k receives 2 five times.
class AgotadosDosMilTest : public InsumosAgotadosTest {
protected:
    static QString insumo(int s) { return QString::number(20010000 + s); }
    static QString producto(int p) { return QString::number(40010000 + p); }
    static void generar()
    {
        clsConnAdmin &db = ConexionBD();
        Transaccion t(db);
        QList<Parametros> insumos;
        for (int s = 1; s <= 2000; ++s) {
            insumos << Parametros{insumo(s),
                                  QStringLiteral("INSUMO %1").arg(s, 4, 10, QLatin1Char('0')),
                                  1 + s % 3,
                                  insumo(s),
                                  s % 2 ? QStringLiteral("2024-03-14")
                                        : QStringLiteral("2024-01-31"),
                                  s % 2 ? s % 7 : 99,
                                  s % 2 ? 99 : s % 5};
        }
        for (int p = 1; p <= 300; ++p) {
            insumos << Parametros{producto(p),
                                  QStringLiteral("PLATO %1").arg(p),
                                  0,
                                  producto(p),
                                  QStringLiteral("2001-01-01"),
                                  0,
                                  0};
        }
        ASSERT_TRUE(db.insertarFilas(
            "INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Padre, UInvF, UInvC, CantKal, "
            "Medida, Cantidad, Costo) VALUES ",
            "(?, ?, ?, ?, ?, ?, ?, 'Kilo', 1, 1000)", insumos));
        QList<Parametros> recetas;
        for (int p = 1; p <= 300; ++p) {
            for (int l = 0; l < 3; ++l) {
                recetas << Parametros{producto(p), insumo(3 * p - 2 + l), 0.25 * (l + 1)};
            }
        }
        ASSERT_TRUE(
            db.insertarFilas("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES ",
                             "(?, ?, ?, 'FIJO')", recetas));
        // Line n sells supply 1 + n % 2000 when n is even, product 1 + n % 300 when odd.
        QList<Parametros> lineas;
        for (int n = 0; n < 5000; ++n) {
            lineas << Parametros{n % 2 ? producto(1 + n % 300) : insumo(1 + n % 2000), n};
        }
        ASSERT_TRUE(db.insertarFilas(
            "INSERT INTO COMANDAS (CodigoAB, tdc, NombreProducto, Cantidad, Concepto, Estado, "
            "Fecha) VALUES ",
            "(?, ?, 'L', -1, 'Ventas', 'Pendiente', '2024-03-15')", lineas));
        // Every fifth line carries a side dish: supplies 1001 to 2000 once each.
        ASSERT_EQ(db.comando("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, CODINSUMO, CANTIDAD) "
                             "SELECT IdComanda, 20011001 + (tdc / 5) % 1000, 0.5 FROM COMANDAS "
                             "WHERE NombreProducto = 'L' AND tdc % 5 = 0"),
                  1000);
        QList<Parametros> compras;
        for (int k = 0; k < 300; ++k) {
            compras << Parametros{insumo(1 + 6 * k)};
        }
        ASSERT_TRUE(db.insertarFilas("INSERT INTO COMANCYG (CodigoAB, NombreProducto, Cantidad, "
                                     "Concepto, CodigoC) VALUES ",
                                     "(?, 'C', 4, 'Compras y Gastos', '143010001')", compras));
        QList<Parametros> movimientos;
        for (int k = 0; k < 400; ++k) {
            for (int vez = 0; vez < 5; ++vez) {
                movimientos << Parametros{insumo(1 + 5 * k), "Inventario Recibido POS",
                                          "2024-03-15", 2};
            }
        }
        // Counts, differences and another day's rows never move the live balance.
        for (int s = 2; s <= 11; ++s) {
            movimientos << Parametros{insumo(s), "Faltante", "2024-03-15", 100}
                        << Parametros{insumo(s + 10), "Registro Inventario", "2024-03-15", 50}
                        << Parametros{insumo(s + 20), "Traslado", "2024-03-14", 7};
        }
        ASSERT_TRUE(db.insertarFilas("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, "
                                     "Cantidad) VALUES ",
                                     "(?, 'M', ?, ?, ?)", movimientos));
        QList<Parametros> lotes;
        for (int p = 1; p <= 50; ++p) {
            lotes << Parametros{producto(p)};
        }
        ASSERT_TRUE(db.insertarFilas("INSERT INTO Produccion (IdProducto, Nombre, Cantidad, "
                                     "Concepto, Estado) VALUES ",
                                     "(?, 'P', 3, 'Produccion', 'Abierto')", lotes));
        ASSERT_TRUE(t.commit());
    }
    static ExplosionReceta explotar()
    {
        return [](const QString &codigo, bool sinExistencias) {
            return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
        };
    }
};

TEST_F(AgotadosDosMilTest, LaVistaDaElSaldoDeLaConsultaYSusAgotadosSonLosDeLaLista)
{
    generar();

    QHash<QString, double> vista;
    for (Recordset rs = ConexionBD().Query("SELECT CODIGO, TOTAL FROM INSUMOSAGOTADOS");
         rs.ok() && !rs.eof(); rs.MoveNext()) {
        vista.insert(rs.texto("CODIGO"), rs.numero("TOTAL"));
    }
    ASSERT_EQ(vista.size(), 2000);
    double suma = 0;
    int agotados = 0;
    for (const double total : vista) {
        suma += total;
        agotados += total <= 0 ? 1 : 0;
    }
    EXPECT_NEAR(suma, 3222, 1e-6);
    EXPECT_EQ(agotados, 755);
    // s, its balance: start - direct sales - recipes sold - batches - side dish + bought +
    // received.
    const QList<QPair<int, double>> casos = {
        {1, 1 - 3 - 0.75 + 4 + 10}, // product 1 unsold, its batch takes 3 x 0.25
        {2, 2 - 1.5},               // the batch takes 3 x 0.5
        {4, 4 - 17 * 0.25 - 0.75},  // product 2 sold 17 times
        {5, 5 - 3 - 8.5 - 1.5},     // 2, 0.5 a plate
        {900, -16 * 0.75},          // product 300 sold 16 times, no batch
        {1200, -0.5},               // a side dish only
        {1201, 4 - 2 - 0.5 + 4 + 10},
        {2000, -0.5}};
    for (const auto &[s, saldo] : casos) {
        EXPECT_NEAR(vista.value(insumo(s), 1e9), saldo, 1e-9) << s;
    }

    // The inquiry's balances of every supply agree with the view.
    const QList<SaldoVivo::Linea> vivo = SaldoVivo::Calcular(-1, explotar());
    ASSERT_EQ(vivo.size(), 2000);
    for (const SaldoVivo::Linea &l : vivo) {
        EXPECT_NEAR(vista.value(l.insumo.Codigo, 1e9), l.saldo, 1e-9)
            << l.insumo.Codigo.toStdString();
    }

    // List 1 (s a multiple of 3): its sold-out list is exactly its supplies the view has at 0 or
    // below, in name order, the transfers without the batches.
    const ConsultaSaldos::Tabla t = ConsultaSaldos::Saldos(1, ConsultaSaldos::Lista::Agotados,
                                                           QStringLiteral("COCINA"), explotar());
    QStringList esperados;
    for (int s = 3; s <= 2000; s += 3) {
        if (vista.value(insumo(s)) <= 0) {
            esperados << QStringLiteral("INSUMO %1").arg(s, 4, 10, QLatin1Char('0'));
        }
    }
    const QList<ListadoReporte::Fila> &filas = t.listado.filas;
    QStringList nombres;
    for (const ListadoReporte::Fila &f : filas) {
        nombres << f.valores.value(1).toString();
    }
    EXPECT_EQ(nombres.size(), 326);
    EXPECT_EQ(nombres, esperados);
    ASSERT_GE(filas.size(), 3);
    EXPECT_EQ(filas.at(0).valores.at(0), QVariant(QDate(2024, 3, 14)));
    EXPECT_THAT(filas.at(0).valores.mid(1, 9),
                ElementsAre("INSUMO 0003", "3,00", "0,0000", "0,0000", "-3,00", "-2,25", "Kilo",
                            "Kilo", "1"));
    EXPECT_EQ(filas.at(1).valores.at(0), QVariant(QDate(2024, 1, 31)));
    EXPECT_THAT(filas.at(1).valores.mid(1, 9), ElementsAre("INSUMO 0006", "1,00", "10,00", "0,0000",
                                                           "-12,75", "-4,00", "Kilo", "Kilo", "1"));
    EXPECT_EQ(filas.at(2).valores.at(6), "-3,25");
    const ConsultaSaldos::Tabla saldos = ConsultaSaldos::Saldos(
        1, ConsultaSaldos::Lista::Saldos, QStringLiteral("COCINA"), explotar());
    ASSERT_EQ(saldos.listado.filas.size(), 666);
    EXPECT_THAT(saldos.listado.filas.at(1).valores.mid(1, 6),
                ElementsAre("INSUMO 0006", "1,00", "7,75", "0,0000", "-12,75", "-4,00"))
        << "the balance list adds the batch's -2,25 to the transfers";
}

} // namespace
