#include "PruebaCierreDiario.h"

#include "accounting/EstadosMensuales.h"
#include "catalogue/DAO_Productos.h"
#include "orders/DAO_ComanCyG.h"
#include "recipes/ConsultaSaldos.h"
#include "recipes/RegistroConteo.h"
#include "stock/DAO_Inventar.h"
#include "stock/DAO_MovInv.h"
#include "stock/ValorExistencias.h"

#include "domain/FichaTercero.h"

#include <gmock/gmock.h>

#include <tuple>

namespace {

// The stock the last close of 14 March left, counted on the 13th: CARNE 10 at 3,000 (30,000),
// PAPA 8 at 2,000 (16,000) and SAL 50 at 100 (5,000), 51,000 in all. On the 15th the hamburger
// sold on invoice 102 and the one given away take 0.2 of CARNE each, the sale's side dish 0.15
// of PAPA, SAL is counted 47 for the 14th (3 missing), and 5 of CARNE are bought in cash at
// 4,000, which becomes its cost for the 10 already there. The stock ends at CARNE 14.6 x 4,000
// (58,400), PAPA 7.85 x 2,000 (15,700) and SAL 47 x 100 (4,700): 78,800, 27,800 more.
class CuentaInventarioTest : public CierreDiarioTest {
protected:
    void SetUp() override
    {
        CierreDiarioTest::SetUp();
        insumo({.codigo = "20060001", .nombre = "CARNE", .costo = 3000});
        insumo({.codigo = "20060002", .nombre = "PAPA", .costo = 2000});
        insumo({.codigo = "20060003", .nombre = "SAL", .costo = 100});
        insumo({.codigo = "2002",
                .nombre = "HAMBURGUESA",
                .categoria = "Producto Terminado",
                .inventario = 0});
        receta("2002", "20060001", "CARNE", 0.2);

        cfg().FechaTrabajo = QDate(2024, 3, 14);
        DAO_MovInv conteo;
        ASSERT_TRUE(conteo.registrarInventario("20060001", 10));
        ASSERT_TRUE(conteo.registrarInventario("20060002", 8));
        ASSERT_TRUE(conteo.registrarInventario("20060003", 50));
        ASSERT_TRUE(DAO_Inventar().setSaldoCierre());
        const auto cierre = ValorExistencias::guardarAlCierre(QStringLiteral("2024-03-14"));
        ASSERT_TRUE(cierre.has_value());
        ASSERT_DOUBLE_EQ(cierre->actual, 51000);
        cfg().FechaTrabajo = QDate(2024, 3, 15);

        Recordset linea = ConexionBD().Query("SELECT IdComanda FROM COMANDAS WHERE IdFactura = "
                                             "102 AND Concepto = 'Ventas'");
        ASSERT_FALSE(linea.eof());
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, "
                      "ACOMPANAMIENTO, CODINSUMO, CANTIDAD) VALUES (?, 'HAMBURGUESA', 2002, "
                      "'PAPA', 20060002, 0.15)",
                      {linea.entero("IdComanda")}),
                  1);
        ASSERT_TRUE(conteo.registrarInventario("20060003", 47));
        fila("TERCEROS", {{"idTercero", 9}, {"IdDocumento", "71000"}, {"Nombre", "FRUVER"}});
        FichaTercero fruver;
        fruver.idTercero = 9;
        fruver.Nombre = QStringLiteral("FRUVER");
        ASSERT_EQ(DAO_ComanCyG().RegistrarCompraGasto(fruver, "20060001", "CARNE", 20000, 20000, 5,
                                                      "Efectivo", "FRUVER", "R-8", QString(),
                                                      "Unidad", "143010001", "0"),
                  0);
    }

    static double movimiento(const char *cuenta)
    {
        Recordset rs = ConexionBD().Query("SELECT COALESCE(SUM(Debito - Credito), 0) " + kDelDia +
                                              " AND Codigo = ?",
                                          {QString::fromLatin1(cuenta)});
        return rs.ok() && !rs.eof() ? rs.Fields(0).toDouble() : -1;
    }
};

TEST_F(CuentaInventarioTest, LaCuentaDeInventarioSeMueveComoElValorDeLasExistencias)
{
    {
        const auto r = cerrar(false);
        ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    }
    ASSERT_EQ(filas("SELECT Nombre, CantKal, Costo FROM INSUMOS WHERE Codigo LIKE '2006%' ORDER "
                    "BY Nombre"),
              (QStringList{"CARNE|14.6|4000", "PAPA|7.85|2000", "SAL|47|100"}))
        << "the stock the day left";
    EXPECT_NEAR(movimiento("143010001"), 27800, 0.005)
        << filas("SELECT Codigo, Nombre, Debito, Credito, Concepto " + kDelDia +
                 " AND Codigo IN ('143010001', '613575001')")
               .join('\n')
               .toStdString();
    EXPECT_EQ(filas("SELECT Codigo, Nombre, Debito, Credito, Concepto " + kDelDia +
                    " AND Concepto = 'Ajuste Inventario' ORDER BY Codigo"),
              (QStringList{"143010001|Diferencia en inventario|8600|0|Ajuste Inventario",
                           "613575001|Diferencia en inventario|0|8600|Ajuste Inventario"}))
        << "the purchase (20,000) and the sale's cost (800) leave 8,600 to the stock's change";
    Recordset sumas = ConexionBD().Query("SELECT SUM(Debito), SUM(Credito) " + kDelDia);
    ASSERT_TRUE(sumas.ok() && !sumas.eof());
    EXPECT_NEAR(sumas.Fields(0).toDouble(), sumas.Fields(1).toDouble(), 0.005);
    EXPECT_EQ(
        filas("SELECT Codigo, Fecha, Saldo, Costo, Valor FROM EXISTENCIASCIERRE WHERE "
              "Codigo LIKE '2006%' ORDER BY Codigo"),
        (QStringList{"20060001|2024-03-15|14.6|4000|58400", "20060002|2024-03-15|7.85|2000|15700",
                     "20060003|2024-03-15|47|100|4700"}));
}

// The next day sells and counts nothing, but the cost of PAPA, never bought, is changed by hand:
// the 7.85 in stock are worth 7.85 x 500 more, and the account follows, though nothing moved.
TEST_F(CuentaInventarioTest, UnCostoNuevoSobreLasExistenciasMueveLaCuenta)
{
    {
        const auto r = cerrar(false);
        ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    }
    ASSERT_EQ(ConexionBD().comando("UPDATE INSUMOS SET Costo = 2500 WHERE Codigo = '20060002'"), 1);
    cfg().FechaTrabajo = QDate(2024, 3, 16);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-16");
    {
        const auto r = cerrar(false);
        ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    }
    EXPECT_EQ(filas("SELECT Codigo, Debito, Credito FROM Konta WHERE Fecha = '2024-03-16' AND "
                    "Concepto = 'Ajuste Inventario' ORDER BY Codigo"),
              (QStringList{"143010001|3925|0", "613575001|0|3925"}));
}

// ACEITE was never counted: its balance is its whole history, 4 bought in January and 1 used in
// February. Once a final close stored it, its balance starts there: the history before the
// close no longer takes part, and the figure is the same.
TEST_F(CuentaInventarioTest, UnInsumoNuncaContadoParteDelUltimoCierre)
{
    insumo({.codigo = "20060004", .nombre = "ACEITE"});
    for (const auto &[fecha, concepto, cantidad] :
         {std::tuple{"2024-01-10", "Compra", 4.0},
          std::tuple{"2024-02-10", "Producto Preparado para la Venta", -1.0}}) {
        fila("movinv", {{"Codigo", "20060004"},
                        {"Nombre", "ACEITE"},
                        {"Concepto", concepto},
                        {"Fecha", fecha},
                        {"Cantidad", cantidad}});
    }
    const QString saldo = "SELECT Saldo FROM SaldoInsumosUltimoCierre WHERE Codigo = '20060004'";
    ASSERT_EQ(filas(saldo), QStringList{"3"});
    {
        const auto r = cerrar(false);
        ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    }
    EXPECT_EQ(filas(saldo), QStringList{"3"});
    ASSERT_EQ(ConexionBD().comando("DELETE FROM movinv WHERE Codigo = '20060004'"), 2);
    EXPECT_EQ(filas(saldo), QStringList{"3"}) << "read from the close on";
    fila("movinv", {{"Codigo", "20060004"},
                    {"Nombre", "ACEITE"},
                    {"Concepto", "Compra"},
                    {"Fecha", "2024-03-16"},
                    {"Cantidad", 2.5}});
    EXPECT_EQ(filas(saldo), QStringList{"5.5"}) << "and what came after it";
    EXPECT_EQ(filas("SELECT Saldo FROM SaldoInsumosUltimoCierre WHERE Codigo = '20060001'"),
              QStringList{"14.6"})
        << "a counted supply still starts from its count";
}

// CARNE was counted 10 on the 13th and the close of the 15th leaves it at 14.6. From then on its
// balance starts from that close while its count is the one the close started from: the history
// before the close no longer takes part, and the figure is the same. A count changed since (by
// hand here, with the same date) is the start again.
TEST_F(CuentaInventarioTest, UnInsumoContadoParteDelUltimoCierreMientrasSuConteoSeaElMismo)
{
    const QString saldo = "SELECT Saldo FROM SaldoInsumosUltimoCierre WHERE Codigo = '20060001'";
    {
        const auto r = cerrar(false);
        ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    }
    ASSERT_EQ(filas(saldo), QStringList{"14.6"});
    ASSERT_EQ(
        filas("SELECT Fecha, Concepto, Cantidad FROM movinv WHERE Codigo = '20060001' AND "
              "Concepto <> 'Registro Inventario' ORDER BY ID"),
        (QStringList{"2024-03-13|Sobrante|10", "2024-03-15| Cortesia - Cortesia Especial|-0.2",
                     "2024-03-15|Producto Preparado para la Venta|-0.2", "2024-03-15|Compra|5"}));
    ASSERT_EQ(ConexionBD().comando("DELETE FROM movinv WHERE Codigo = '20060001' AND Concepto "
                                   "<> 'Registro Inventario'"),
              4);
    EXPECT_EQ(filas(saldo), QStringList{"14.6"}) << "read from the close on";
    fila("movinv", {{"Codigo", "20060001"},
                    {"Nombre", "CARNE"},
                    {"Concepto", "Compra"},
                    {"Fecha", "2024-03-16"},
                    {"Cantidad", 0.4}});
    EXPECT_EQ(filas(saldo), QStringList{"15"}) << "and what came after it";
    ASSERT_EQ(ConexionBD().comando("UPDATE INSUMOS SET UInvC = 12 WHERE Codigo = '20060001'"), 1);
    EXPECT_EQ(filas(saldo), QStringList{"12.4"}) << "another count starts from itself";
}

// A count alone posts nothing: QUESO, worth 1,000 a unit and never moved, is counted 28 for the
// 14th, and the final close of the 15th, the first to value the stock, brings the inventory
// account to what it is worth. The month's balance sheet then reads on the inventory account
// the figure the stock inquiry shows for the supply.
class ConteoEnElBalanceTest : public CierreDiarioTest {
protected:
    void SetUp() override
    {
        CierreDiarioTest::SetUp();
        insumo({.codigo = "20060001", .nombre = "QUESO", .costo = 1000});
    }
    static QStringList inventarioEnElBalance()
    {
        QStringList r;
        Recordset rs =
            EstadosMensuales().Consultar(EstadosMensuales::Estado::BalanceGeneral, 3, 2024);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            if (rs.Fields(0).toString().startsWith(QLatin1String("1430"))) {
                r << rs.Fields(0).toString() + "|" +
                         EstadosMensuales::Monto(rs.Fields(2).toDouble());
            }
        }
        return r;
    }
    static QStringList valorEnLaConsulta()
    {
        const ExplosionReceta propia = [](const QString &codigo, bool) {
            FichaInsumo f;
            f.Codigo = codigo;
            f.Cantidad = 1;
            return QList<FichaInsumo>{f};
        };
        QStringList r;
        const ConsultaSaldos::Tabla t =
            ConsultaSaldos::Saldos(1, ConsultaSaldos::Lista::Saldos, "BODEGA", propia);
        for (const ListadoReporte::Fila &f : t.listado.filas) {
            const QVariantList &fila = f.valores;
            r << fila.value(1).toString() + "|" + fila.value(6).toString() + "|" +
                     QString::number(fila.value(10).toDouble(), 'g', 15);
        }
        return r;
    }
};

TEST_F(ConteoEnElBalanceTest, TrasElCierreLaCuentaDeInventarioValeLoQueLaConsulta)
{
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20060001", 28));
    EXPECT_THAT(inventarioEnElBalance(), ::testing::IsEmpty()) << "the count posts nothing";

    const auto r = cerrar(false);

    ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    EXPECT_THAT(valorEnLaConsulta(), ::testing::ElementsAre("QUESO|28,00|28000"));
    EXPECT_THAT(inventarioEnElBalance(), ::testing::ElementsAre("1430|28.000", "143010|28.000"));
}

// Counted in the evening, after the day's hamburger sold and the one given away took one QUESO
// each: 20 are on the shelf. The screen files the count under the closed day as what was on hand
// then (22), and once the day is closed the stock inquiry, the kardex and the balance sheet all
// read the 20 counted, the last two at the cost of 1,000.
TEST_F(ConteoEnElBalanceTest, UnConteoDeLaTardeSeLeeIgualEnLaConsultaElKardexYElBalance)
{
    insumo({.codigo = "2002",
            .nombre = "HAMBURGUESA",
            .categoria = "Producto Terminado",
            .inventario = 0});
    receta("2002", "20060001", "QUESO", 1);
    const ExplosionReceta explotar = [](const QString &codigo, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
    };

    const QString falla =
        RegistroConteo::Grabar({{"20060001", "QUESO", "20060001", "20", ""}}, explotar);
    ASSERT_TRUE(falla.isEmpty()) << falla.toStdString();
    EXPECT_THAT(filas("SELECT Fecha, Concepto, Cantidad FROM movinv WHERE Codigo = '20060001' "
                      "AND Concepto = 'Registro Inventario'"),
                ::testing::ElementsAre("2024-03-14|Registro Inventario|22"));

    const auto r = cerrar(false);

    ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    EXPECT_THAT(valorEnLaConsulta(), ::testing::ElementsAre("QUESO|20,00|20000"));
    FichaInsumo queso;
    queso.Codigo = QStringLiteral("20060001");
    queso.Nombre = QStringLiteral("QUESO");
    const ListadoReporte kardex = DAO_Inventar().cargarKardex(queso, "2024-03-01", false);
    ASSERT_FALSE(kardex.filas.isEmpty());
    const int ultima = int(kardex.filas.size()) - 1;
    EXPECT_EQ(kardex.valor(ultima, QStringLiteral("Saldo Cantidad")).toDouble(), 20);
    EXPECT_EQ(kardex.valor(ultima, QStringLiteral("Saldo Valor")).toDouble(), 20000);
    EXPECT_THAT(inventarioEnElBalance(), ::testing::ElementsAre("1430|20.000", "143010|20.000"));
}

} // namespace
