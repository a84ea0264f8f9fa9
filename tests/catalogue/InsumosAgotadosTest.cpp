// The sold-out products of the order screen come from the view INSUMOSAGOTADOS, which puts the
// live stock balance together in SQL; the stock inquiry puts it together in the program
// (SaldoVivo) with the catalogue's recipe explosion. Both must say the same of every counted
// supply.
#include "catalogue/DAO_Productos.h"
#include "stock/SaldoVivo.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

#include <random>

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
    for (int i = 1; i <= 40; ++i)
        insumo(contado(i), 1 + i % 3, 1, {},
               i % 2 == 0 ? QVariant("2024-03-14") : QVariant("2024-02-01"), entre(0, 50),
               entre(0, 80));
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
        if (p % 3 == 0)
            receta(producto, "30010001", 1.5);
        if (p % 4 == 0)
            receta(producto, "30010003", 2);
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
        if (n % 5 == 0)
            ConexionBD().comando(
                "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, CODINSUMO, CANTIDAD) "
                "VALUES (?, ?, ?), (?, ?, ?)",
                {linea, 20010000 + entre(1, 40), 0.5, linea + 5000, 20010000 + entre(1, 40), 7.0});
    }
    for (int n = 0; n < 15; ++n)
        ConexionBD().comando(
            "INSERT INTO RVENT (Concepto, Codigo, Cantidad, Fecha) VALUES "
            "('Ventas', ?, ?, ?)",
            {n % 2 ? contado(entre(1, 40)) : QString::number(40010000 + n % 10 + 1), entre(1, 4),
             n % 4 == 0 ? "2024-03-14" : "2024-03-15"});
    for (int n = 0; n < 10; ++n)
        ConexionBD().comando(
            "INSERT INTO COMANCYG (CodigoAB, NombreProducto, Cantidad, "
            "Concepto) VALUES (?, 'C', ?, 'Compras y Gastos')",
            {n == 0 ? QStringLiteral("20019001") : contado(entre(1, 40)), entre(1, 6)});
    for (int n = 0; n < 20; ++n)
        ConexionBD().comando(
            "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES (?, 'M', "
            "?, ?, ?)",
            {contado(entre(1, 40)),
             n % 7 == 0 ? "Registro Inventario" : (n % 5 == 0 ? "Faltante" : "Devolucion"),
             n % 6 == 0 ? "2024-03-14" : "2024-03-15", entre(-3, 3)});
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
    for (const SaldoVivo::Linea &l : SaldoVivo::Calcular(-1, explotar))
        vivo.insert(l.insumo.Codigo, l.saldo);
    QHash<QString, double> vista;
    for (Recordset rs = ConexionBD().Query("SELECT CODIGO, TOTAL FROM INSUMOSAGOTADOS"); !rs.eof();
         rs.MoveNext())
        vista.insert(rs.texto("CODIGO"), rs.numero("TOTAL"));

    ASSERT_EQ(vivo.size(), 40);
    ASSERT_EQ(vista.size(), 40);
    for (auto it = vivo.cbegin(); it != vivo.cend(); ++it)
        EXPECT_NEAR(vista.value(it.key(), 1e9), it.value(), 1e-6) << it.key().toStdString();
    // The day reached into the recipes: the intermediate's supplies were consumed.
    EXPECT_NE(vivo.value(contado(5)), 0);
}

} // namespace
