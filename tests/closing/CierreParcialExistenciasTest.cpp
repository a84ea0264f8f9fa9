#include "PruebaCierreDiario.h"

#include "catalogue/DAO_Productos.h"
#include "stock/DAO_MovInv.h"
#include "stock/SaldoVivo.h"

#include <gmock/gmock.h>

namespace {

// A count entered in the morning for the day before, then a close of the first part of the day:
// the close writes what that part consumed into the ledger, and no close may change the stock a
// supply shows. PAPA (counted 8) goes out as a side dish of the card sale 102, 0.15 of it; the
// side dish ENSALADA is counted in no list and its recipe takes 0.1 of TOMATE (counted 5.5).
class CierreParcialExistenciasTest : public CierreDiarioTest {
protected:
    void SetUp() override
    {
        CierreDiarioTest::SetUp();
        insumo({.codigo = "20050001", .nombre = "PAPA", .costo = 2000});
        insumo({.codigo = "20050002", .nombre = "TOMATE", .costo = 3000});
        insumo({.codigo = "20050003",
                .nombre = "ENSALADA",
                .categoria = "Producto Terminado",
                .inventario = 0});
        receta("20050003", "20050002", "TOMATE", 0.1);
        DAO_MovInv conteo;
        ASSERT_TRUE(conteo.registrarInventario("20050001", 8));
        ASSERT_TRUE(conteo.registrarInventario("20050002", 5.5));
        Recordset linea = ConexionBD().Query("SELECT IdComanda FROM COMANDAS WHERE IdFactura = "
                                             "102 AND Concepto = 'Ventas'");
        ASSERT_FALSE(linea.eof());
        const qint64 id = linea.entero("IdComanda");
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, "
                      "ACOMPANAMIENTO, CODINSUMO, CANTIDAD) VALUES (?, 'HAMBURGUESA', 2002, "
                      "'PAPA', 20050001, 0.15), (?, 'HAMBURGUESA', 2002, 'ENSALADA', 20050003, 1)",
                      {id, id}),
                  2);
    }

    // "name live|sold-out view" of each counted supply: the stock inquiry's balance and the one
    // the sold-out check reads.
    static QStringList existencias()
    {
        const ExplosionReceta explotar = [](const QString &codigo, bool sinExistencias) {
            return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
        };
        QMap<QString, double> agotados;
        for (Recordset rs = ConexionBD().Query("SELECT CODIGO, TOTAL FROM INSUMOSAGOTADOS");
             rs.ok() && !rs.eof(); rs.MoveNext()) {
            agotados[rs.texto("CODIGO")] = rs.numero("TOTAL");
        }
        QStringList r;
        for (const SaldoVivo::Linea &l : SaldoVivo::Calcular(1, explotar)) {
            r << QStringLiteral("%1 %2|%3")
                     .arg(l.insumo.Nombre)
                     .arg(l.saldo)
                     .arg(agotados.value(l.insumo.Codigo));
        }
        return r;
    }
};

TEST_F(CierreParcialExistenciasTest, LosCierresNoCambianElSaldoDeUnInsumoContadoAyer)
{
    const QStringList esperado{"PAPA 7.85|7.85", "TOMATE 5.4|5.4"};
    ASSERT_EQ(existencias(), esperado) << "the count less the sale's side dishes";

    {
        const auto r = cerrar(true);
        ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    }
    ASSERT_EQ(
        filas("SELECT Nombre, Concepto, Cantidad FROM movinv WHERE Fecha = '2024-03-15' "
              "ORDER BY Nombre"),
        (QStringList{"ENSALADA|Consumo Acompañamiento|-1", "PAPA|Consumo Acompañamiento|-0.15",
                     "TOMATE|Producto Preparado para la Venta|-0.1"}))
        << "the partial close wrote the side dishes into the ledger, after the counts";
    EXPECT_EQ(existencias(), esperado) << "after the partial close";

    {
        const auto r = cerrar(false);
        ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    }
    EXPECT_EQ(filas("SELECT Nombre, CantKal FROM INSUMOS WHERE Codigo IN ('20050001', "
                    "'20050002') ORDER BY Nombre"),
              (QStringList{"PAPA|7.85", "TOMATE|5.4"}))
        << "the book balance of the final close";
}

// The count of the day before entered again after the partial close: it is the stock at the end
// of that day, and what the partial close posted today still comes off it.
TEST_F(CierreParcialExistenciasTest, UnConteoDeAyerTrasElCierreParcialNoDevuelveLoConsumidoHoy)
{
    {
        const auto r = cerrar(true);
        ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    }
    ASSERT_TRUE(DAO_MovInv().registrarInventario("20050001", 9));

    EXPECT_EQ(existencias(), (QStringList{"PAPA 8.85|8.85", "TOMATE 5.4|5.4"}));
}

} // namespace
