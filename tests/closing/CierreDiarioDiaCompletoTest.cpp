#include "closing/CierreDiario.h"
#include "closing/CierreContable.h"

#include "PruebaCierreDiario.h"

#include "data/Estacion.h"
#include "domain/FichaTercero.h"
#include "data/clsAccesoUsuario.h"

#include "orders/DAO_ComanCyG.h"
#include "parties/DAO_CxPg.h"

#include "catalogue/DAO_Productos.h"
#include "recipes/ConsultaSaldos.h"
#include "stock/DAO_Inventar.h"

#include "platform/Paths.h"

#include "support/FakeProcesses.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <memory>
#include <tuple>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace {

// A day with everything the books meet in their first month, closed in each regime: a sale on
// credit, a sale of 1,000,000 with 35,000 withheld, a credit sale of another day paid today, a
// party's 40,000 brought into the till (a negative supplier payment), a purchase with IVA on
// credit with its withholding and one without IVA in cash, and the production of a base supply
// and of its pack. The journal of the day balances to the peso, and each thing lands on its
// account.
class DiaCompletoTest : public CierreDiarioTest,
                        public ::testing::WithParamInterface<const char *> {
protected:
    // Everything of the day before its close, in the regime of the parameter (the setting the
    // database holds and the one the station loaded). The supplies bought and produced are on
    // the count list 1: LECHE (10 units for 100,000 + 19,000 IVA), TOMATE (2 kilos for 5,000
    // without tax), SALSA BASE (a batch of 5 that cost 500, its cost 100) and its pack SALSA X 24
    // (a batch of 1 that cost 2,400, its cost 2,400).
    void registrarDia()
    {
        cfg().cfgRegimen = QString::fromLatin1(GetParam());
        fila("XX0100", {{"NOMBRE", "Regimen"}, {"DESCRIPCION", GetParam()}});
        insumo({.codigo = "20020001", .nombre = "LECHE", .costo = 9000});
        insumo({.codigo = "20030001", .nombre = "TOMATE", .costo = 2000});
        FichaTercero lacteos;
        lacteos.idTercero = 8;
        lacteos.Nombre = QStringLiteral("LACTEOS");
        lacteos.regimen = QStringLiteral("COMUN");
        FichaTercero fruver;
        fruver.idTercero = 9;
        fruver.Nombre = QStringLiteral("FRUVER");
        fila("TERCEROS", {{"idTercero", 8}, {"IdDocumento", "800200"}, {"Nombre", "LACTEOS"}});
        fila("TERCEROS", {{"idTercero", 9}, {"IdDocumento", "71000"}, {"Nombre", "FRUVER"}});

        venta({{"IdFactura", 105},
               {"idmesa", "1003"},
               {"CodigoAB", "1001"},
               {"NombreProducto", "TINTO"},
               {"Cantidad", -1},
               {"Valor", 4000},
               {"BImp", 3703.7037},
               {"ImpVr", 296.2963},
               {"Impx", "INC 8%"},
               {"Tercero", "7"}});
        medioPago("2", "CREDITO CLIENTES", "CLIENTE, ");
        pago(105, "1003", "Valor recibido ventas", "Tarjeta", "CREDITO CLIENTES", 4000, "2");
        ASSERT_TRUE(DAO_CxPg().RegistrarDebito(7, "CAJERO UNO", 4000, "Consumo Factura N° 105",
                                               "ND", "105", 0, QString()));
        venta({{"IdFactura", 106},
               {"idmesa", "1004"},
               {"CodigoAB", "2002"},
               {"NombreProducto", "EVENTO"},
               {"Cantidad", -1},
               {"Valor", 1000000},
               {"BImp", 840336.1345},
               {"ImpVr", 159663.8655},
               {"Impx", "IVA 19%"},
               {"Tercero", "7"}});
        pago(106, "1004", "Valor recibido ventas", "Efectivo", "Efectivo", 965000, "0");
        fila("COMANCYG", {{"IdMesa", "87"},
                          {"NombreProducto", "Retencion Fuente"},
                          {"Concepto", "Descuentos en Ventas"},
                          {"Cantidad", 1},
                          {"Valor", 35000},
                          {"Fecha", "2024-03-15"},
                          {"Especie", "Efectivo"},
                          {"Estado", "Cancelado"},
                          {"IdFactura", "106"},
                          {"idproducto", "12"},
                          {"CodigoC", "236540001"}});
        const qint64 fiado = ConexionBD().Insert(
            "INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, Nombre, Estado, "
            "IdFactura, Concepto, ok, idproducto, Tercero) VALUES (7, 'Cuenta Por Cobrar', 1, "
            "25000, '2024-03-10', 'ACME', 'Pendiente', '90', 'Consumo Factura N° 90', 0, 'ND', "
            "'900123')");
        ASSERT_GT(fiado, 0);
        ASSERT_TRUE(DAO_CxPg().setCerrarRegistro(qint32(fiado), "Efectivo"));
        ASSERT_TRUE(DAO_CxPg().RegistrarCredito(8, "CAJERO UNO", 40000, "Pago Proveedores",
                                                "Efectivo", QString(), 0, QString()));
        DAO_ComanCyG compras;
        ASSERT_EQ(compras.RegistrarCompraGasto(lacteos, "20020001", "LECHE", 100000, 119000, 10,
                                               "Crédito", "LACTEOS", "F-1", "IVA 19%", "Unidad",
                                               "143010001", "19%"),
                  0);
        ASSERT_EQ(compras.RegistrarCompraGasto(lacteos, "0", "Retencion Fuente", 2500, -2500, 1,
                                               "Crédito", "LACTEOS", "F-1", "0", QString(),
                                               "236540003", "0"),
                  0);
        ASSERT_EQ(compras.RegistrarCompraGasto(fruver, "20030001", "TOMATE", 5000, 5000, 2,
                                               "Efectivo", "FRUVER", "R-7", QString(), "Kilo",
                                               "143010001", "0"),
                  0);
        insumo({.codigo = "20040001", .nombre = "SALSA BASE", .costo = 100});
        insumo({.codigo = "20040002",
                .nombre = "SALSA X 24",
                .padre = "20040001",
                .cantidad = 24,
                .costo = 2400});
        for (const auto &[codigo, nombre, cantidad, costo] :
             {std::tuple{"20040001", "SALSA BASE", 5.0, 500.0},
              std::tuple{"20040002", "SALSA X 24", 1.0, 2400.0}}) {
            fila("Produccion", {{"IdProducto", codigo},
                                {"Nombre", nombre},
                                {"Cantidad", cantidad},
                                {"Costo", costo},
                                {"Usuario", "COCINERO"},
                                {"Fecha", "2024-03-15"},
                                {"Estado", "Abierto"},
                                {"Concepto", "Produccion"}});
        }
    }
};

TEST_P(DiaCompletoTest, ElDiarioDelCierreCuadraAlPeso)
{
    ASSERT_NO_FATAL_FAILURE(registrarDia());
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    Recordset sumas = ConexionBD().Query("SELECT COUNT(*), SUM(Debito), SUM(Credito) " + kDelDia);
    ASSERT_TRUE(sumas.ok() && !sumas.eof()) << sumas.errorText().toStdString();
    EXPECT_GT(sumas.Fields(0).toInt(), 20);
    EXPECT_LT(std::abs(sumas.Fields(1).toDouble() - sumas.Fields(2).toDouble()), 0.005)
        << filas("SELECT Codigo, Nombre, Debito, Credito, Concepto " + kDelDia)
               .join('\n')
               .toStdString();
    EXPECT_EQ(filas("SELECT Codigo, SUM(Debito), SUM(Credito) " + kDelDia +
                    " AND Codigo IN ('130505001', '135515001', '236540003') GROUP BY Codigo "
                    "ORDER BY Codigo"),
              (QStringList{"130505001|4000|25000", "135515001|35000|0", "236540003|0|2500"}))
        << "the credit sale and the one paid, the withholding suffered, the one made";
    EXPECT_THAT(filas("SELECT Codigo, Nombre, Debito, Credito " + kDelDia +
                      " AND Concepto = 'Pago Proveedores'"),
                IsSupersetOf({"220101001|LACTEOS|0|40000", "110505001|LACTEOS|40000|0"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'"), 1);
}

// The last row of the kardex that the kardex screen shows for a supply up to that day, as
// "balance|balance value".
QString saldoKardex(const QString &codigo, const QString &nombre, const QString &fecha)
{
    FichaInsumo insumo;
    insumo.Codigo = codigo;
    insumo.Nombre = nombre;
    const ListadoReporte kardex = DAO_Inventar().cargarKardex(insumo, fecha, false);
    const int ultima = int(kardex.filas.size()) - 1;
    const auto numero = [&](const QString &columna) {
        return QString::number(kardex.valor(ultima, columna).toDouble(), 'g', 15);
    };
    return numero(QStringLiteral("Saldo Cantidad")) + QLatin1Char('|') +
           numero(QStringLiteral("Saldo Valor"));
}

// A cell of the stock inquiry as text: an amount (a number) in full digits.
QString celdaConsulta(const QVariant &v)
{
    return v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15) : v.toString();
}

// The rows of a stock inquiry's table for the supplies named, as "name|" and the columns asked.
QStringList filasConsulta(const ConsultaSaldos::Tabla &t, const QStringList &nombres,
                          const QList<int> &columnas)
{
    QStringList r;
    for (const ListadoReporte::Fila &fila : t.listado.filas) {
        const QVariantList &f = fila.valores;
        if (!nombres.contains(f.value(1).toString())) {
            continue;
        }
        QStringList celdas{f.value(1).toString()};
        for (int c : columnas) {
            celdas << celdaConsulta(f.value(c));
        }
        r << celdas.join(QLatin1Char('|'));
    }
    return r;
}

// The same day, through the close, for the stock: the supply bought with IVA, the one bought
// without it, the base produced and its pack. The live stock inquiry before the close, the
// kardex, the inquiry at the day's date and the live one after the close give the same
// quantities; the purchase line's cost, the ledger's purchase row, the supply's cost, the kardex,
// the purchase cost at the date and the live value after the close give the same unit cost: net
// of the recoverable IVA in the common regime, the whole value otherwise. Before the close the
// live inquiry values the day's stock at the cost the supply had: the close sets the new one.
TEST_P(DiaCompletoTest, ElKardexLaConsultaYElCostoDelInsumoCoinciden)
{
    const bool comun = QString::fromLatin1(GetParam()) == QLatin1String("Comun");
    ASSERT_NO_FATAL_FAILURE(registrarDia());
    const QStringList insumos{"LECHE", "TOMATE", "SALSA BASE", "SALSA X 24"};
    const ExplosionReceta explotar = [](const QString &codigo, bool sinExistencias) {
        return DAO_Productos().getInsumosProducto(codigo, sinExistencias, 0, {});
    };
    // Name, balance, value of the balance at the supply's cost (a number: the screen writes it).
    const QStringList vivoAntes =
        filasConsulta(ConsultaSaldos::Saldos(1, ConsultaSaldos::Lista::Saldos, "COCINA", explotar),
                      insumos, {6, 10});
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(vivoAntes, (QStringList{"LECHE|10,00|90000", "SALSA BASE|29,00|2900",
                                      "SALSA X 24|1,00|2400", "TOMATE|2,00|4000"}))
        << "the day's quantities; until the close values them, a supply keeps the cost it had";
    EXPECT_EQ(filas("SELECT Nombre, Costo FROM INSUMOS WHERE Codigo IN ('20020001', '20030001', "
                    "'20040001', '20040002') ORDER BY Nombre"),
              (QStringList{comun ? "LECHE|10000" : "LECHE|11900", "SALSA BASE|100",
                           "SALSA X 24|2400", "TOMATE|2500"}));
    EXPECT_EQ(filas("SELECT Nombre, Unitario FROM COSTOCOMPRAS WHERE Codigo IN ('20020001', "
                    "'20030001') ORDER BY Nombre"),
              (QStringList{comun ? "LECHE|10000" : "LECHE|11900", "TOMATE|2500"}));
    EXPECT_EQ(filas("SELECT Nombre, Cantidad, Costo FROM movinv WHERE Fecha = '2024-03-15' AND "
                    "Concepto = 'Compra' ORDER BY Nombre"),
              (QStringList{comun ? "LECHE|10|10000" : "LECHE|10|11900", "TOMATE|2|2500"}));
    // Balance and its value at the unit cost of the last movement.
    EXPECT_EQ(saldoKardex("20020001", "LECHE", "2024-03-15"),
              QString(comun ? "10|100000" : "10|119000"));
    EXPECT_EQ(saldoKardex("20030001", "TOMATE", "2024-03-15"), QString("2|5000"));
    EXPECT_EQ(saldoKardex("20040001", "SALSA BASE", "2024-03-15"), QString("29|2900"));
    EXPECT_EQ(saldoKardex("20040002", "SALSA X 24", "2024-03-15"), QString("1|2400"));
    // Name, balance at the close of the day, unit cost of the latest purchase up to it.
    EXPECT_EQ(filasConsulta(ConsultaSaldos::SaldosFecha(1, QDate(2024, 3, 15), "COCINA"), insumos,
                            {6, 7}),
              (QStringList{comun ? "LECHE|10,00|10000" : "LECHE|10,00|11900", "SALSA BASE|29,00|0",
                           "SALSA X 24|1,00|0", "TOMATE|2,00|2500"}))
        << "a supply never bought has no purchase cost at a date";
    EXPECT_EQ(
        filasConsulta(ConsultaSaldos::Saldos(1, ConsultaSaldos::Lista::Saldos, "COCINA", explotar),
                      insumos, {2, 6, 10}),
        (QStringList{comun ? "LECHE|10,00|10,00|100000" : "LECHE|10,00|10,00|119000",
                     "SALSA BASE|29,00|29,00|2900", "SALSA X 24|1,00|1,00|2400",
                     "TOMATE|2,00|2,00|5000"}))
        << "the next day starts from the close, valued at the supply's new cost";
}

// "COMUN" is not the common regime, letter for letter as every rule reads the setting: its
// purchases cost their whole value in the journal, the stock and the purchases' cost alike.
INSTANTIATE_TEST_SUITE_P(Regimenes, DiaCompletoTest,
                         ::testing::Values("Comun", "Simplificado", "COMUN"),
                         [](const auto &info) { return std::string(info.param); });

// Another station runs the close on this database and loses its power inside the transaction:
} // namespace
