#include "closing/CierreDiario.h"
#include "closing/CierreContable.h"

#include "PruebaCierre.h"

#include "data/Estacion.h"
#include "data/FichaTercero.h"
#include "data/clsAccesoUsuario.h"

#include "orders/DAO_ComanCyG.h"
#include "parties/DAO_CxPg.h"

#include "catalogue/DAO_Productos.h"
#include "data/GrillaReporte.h"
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

// The day's own postings: the journal of the test's working date without its result line and
// the balances carried in.
const QString kDelDia = QStringLiteral("FROM Konta WHERE Fecha = '2024-03-15' AND Concepto <> "
                                       "'UTILIDAD DEL EJERCICIO' AND Concepto <> 'Saldo al cierre "
                                       "***'");

// What the close told and printed.
class EntornoGrabado : public CierreDiario::Entorno {
public:
    void MostrarProgreso(const QString &paso) override { pasos << paso; }
    QString CuadreCaja() override
    {
        impresos << "CuadreCaja";
        return motivoCuadre;
    }
    QString RelacionFacturas(bool agrupar) override
    {
        impresos << QStringLiteral("RelacionFacturas %1").arg(agrupar);
        return {};
    }
    QString VentaDiaria() override
    {
        impresos << "VentaDiaria";
        return {};
    }
    QString VentaDiariaConAcompanamientos() override
    {
        impresos << "VentaDiariaConAcompanamientos";
        return {};
    }
    QString cierreDiario(const QString &fecha) override
    {
        impresos << "cierreDiario " + fecha;
        return {};
    }
    QString Anulaciones(const QString &fecha) override
    {
        impresos << "Anulaciones " + fecha;
        return motivoAnulaciones;
    }

    QStringList pasos;
    QStringList impresos;
    QString motivoAnulaciones;
    QString motivoCuadre;
};

// A working day of 15 March 2024: an opening cash of 100,000, invoice 101 of table 5 (two
// coffees, 6,000 cash), invoice 102 of counter account 1002 (a hamburger, 12,000 by card with a
// 1,000 card tip, customer 7), a hamburger given away as "Cortesia Especial", an expense of 2,000
// in cash and 10,000 taken out of the till to the bank. The next invoice is 103, the first of the
// day was 100 and the ticket counter stands at 25.
class CierreDiarioTest : public PruebaCierre {
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        ASSERT_EQ(ConexionBD().comando(
                      "UPDATE COMANDAS SET Fecha = '2024-03-15', Valor = 100000, IdFactura = 103, "
                      "IdProducto = 100, Cantidad = 25 WHERE NombreProducto = 'Registro de "
                      "Control'"),
                  1);
        producto("1001", "TINTO", "BEBIDAS", "BAR");
        producto("2002", "HAMBURGUESA", "COMIDAS", "COCINA");
        fila("TERCEROS", {{"idTercero", 7}, {"IdDocumento", "900123"}, {"Nombre", "ACME"}});

        venta({{"IdFactura", 101},
               {"idmesa", "5"},
               {"CodigoAB", "1001"},
               {"NombreProducto", "TINTO"},
               {"Cantidad", -2},
               {"Valor", 6000},
               {"BImp", 5042},
               {"ImpVr", 958},
               {"Impx", "IVA 19%"},
               {"negocio", "BAR"},
               {"Especie", "Efectivo"},
               {"Detalle2", "3"}});
        venta({{"IdFactura", 102},
               {"idmesa", "1002"},
               {"CodigoAB", "2002"},
               {"NombreProducto", "HAMBURGUESA"},
               {"Cantidad", -1},
               {"Valor", 12000},
               {"BImp", 12000},
               {"Especie", "Tarjeta"},
               {"Detalle2", "2"},
               {"Tercero", "7"}});
        venta({{"IdFactura", 0},
               {"idmesa", "9"},
               {"CodigoAB", "2002"},
               {"NombreProducto", "HAMBURGUESA"},
               {"Cantidad", -1},
               {"Valor", 12000},
               {"BImp", 12000},
               {"Especie", "Cortesia"},
               {"Concepto", "Cortesia Especial"},
               {"negocio", "COCINA"}});
        pago(101, "5", "Valor recibido ventas", "Efectivo", "Efectivo", 6000, "0");
        pago(102, "1002", "Valor recibido ventas", "Tarjeta", "Tarjeta", 12000, "1");
        pago(102, "1002", "Valor recibido propinas", "Tarjeta", "Tarjeta", 1000, "1");
        egreso({.nombre = "PAPELERIA", .valor = 2000, .codigoc = "519505001"});
        egreso({.nombre = "ENTREGAR EFECTIVO",
                .concepto = "Traslado Efectivo",
                .valor = -10000,
                .detalle = "BANCO",
                .codigoc = "132505001"});

        procesos = std::make_shared<FakeProcesses>();
        platform::Processes::install(procesos);
    }
    void TearDown() override
    {
        platform::Processes::install(nullptr);
        PruebaCierre::TearDown();
    }

    static void venta(QVariantMap c)
    {
        const QVariantMap base{{"Concepto", "Ventas"},  {"Estado", "Cancelado"},
                               {"Fecha", "2024-03-15"}, {"Hora", "12:00:00"},
                               {"Mesero", "ANA"},       {"ok", "0"},
                               {"Impx", " "},           {"ImpVr", 0},
                               {"Tercero", "0"},        {"Detalle1", "0"}};
        for (auto it = base.cbegin(); it != base.cend(); ++it) {
            if (!c.contains(it.key())) {
                c.insert(it.key(), it.value());
            }
        }
        fila("COMANDAS", c);
    }
    static void pago(int factura, const char *mesa, const char *nombre, const char *especie,
                     const char *medio, double valor, const char *ok)
    {
        fila("COMANDAS", {{"IdFactura", factura},
                          {"idmesa", mesa},
                          {"NombreProducto", nombre},
                          {"Concepto", "Caja Recibido"},
                          {"Estado", "Cancelado"},
                          {"Especie", especie},
                          {"Detalle", medio},
                          {"Valor", -valor},
                          {"ok", ok},
                          {"Fecha", "2024-03-15"},
                          {"Hora", "13:10:00"},
                          {"Mesero", "CAJERO UNO"}});
    }

    CierreDiario::Resultado cerrar(bool parcial)
    {
        return CierreDiario().ejecutar(parcial, entorno);
    }

    static QVariant control(const char *columna)
    {
        Recordset rs = ConexionBD().Query(
            "SELECT * FROM COMANDAS WHERE NombreProducto = 'Registro de Control'");
        return rs.Fields(QString::fromLatin1(columna));
    }

    EntornoGrabado entorno;
    std::shared_ptr<FakeProcesses> procesos;
};

TEST_F(CierreDiarioTest, ElCierreFinalPasaElDiaAlHistorialYAbreElSiguiente)
{
    const CierreDiario::Resultado r = cerrar(false);

    ASSERT_TRUE(r.cerrado) << r.textoError.toStdString();
    EXPECT_TRUE(r.pasosFallidos.isEmpty()) << r.pasosFallidos.join("; ").toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS"), 1) << "only the control row stays";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_EQ(control("Fecha").toString(), "2024-03-16");
    EXPECT_EQ(control("Valor").toDouble(), 94000) << "100,000 - 2,000 - 10,000 + 6,000 in cash";
    EXPECT_EQ(control("IdProducto").toInt(), 103) << "the first invoice of the next day";
    EXPECT_EQ(control("IdFactura").toInt(), 103);
    EXPECT_EQ(control("Cantidad").toInt(), 1) << "the ticket counter starts again";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE fecha = '2024-03-15'"), 8);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN"), 8);
    EXPECT_EQ(filas("SELECT usuario FROM CONGEN WHERE Tercero = '7'"), QStringList{"900123"});
    EXPECT_EQ(filas("SELECT concepto, CODIGOC FROM CONGEN WHERE NombreProducto = 'PAPELERIA'"),
              QStringList{"Compras y Gastos|519505001"});
}

TEST_F(CierreDiarioTest, ElResumenDelDiaConSusFilasDeEfectivoYLaCortesia)
{
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_THAT(
        filas("SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal, Item FROM RVENT "
              "WHERE Fecha = '2024-03-15'"),
        IsSupersetOf(
            {"Cortesia - Cortesia Especial|HAMBURGUESA|-1|0|12000|1", "Ventas|TINTO|-2|6000|6000|1",
             "Ventas|HAMBURGUESA|-1|12000|12000|1", "Venta Diaria|Total Ventas|-3|18000|18000|1",
             "Efectivo|Saldo Inicial|1|100000|0|49", "Efectivo|Ingresos Efectivo|1|6000|0|50",
             "Efectivo|Egresos Efectivo|1|12000|0|51", "Efectivo|Pagos Efectivo|1|2000|0|52",
             "Efectivo|Nuevo Saldo|1|94000|0|51", "Ocupacion|Comensales Hoy|5|0|0|50",
             "Valor recibido ventas|Efectivo|0|-6000|0|2",
             "Valor recibido propinas|Tarjeta|0|-1000|0|2",
             "ENTREGAR EFECTIVO|BANCO|1|-10000|0|49"}));
    EXPECT_EQ(filas("SELECT NombreProducto, Codigo, Area, Categoria FROM RVENT WHERE Concepto = "
                    "'Cortesia - Cortesia Especial'"),
              QStringList{"HAMBURGUESA|2002|COCINA|COMIDAS"});
    EXPECT_EQ(filas("SELECT Concepto, CodigoC FROM RVENT WHERE Concepto LIKE 'Compras y Gastos%' "
                    "ORDER BY Concepto"),
              (QStringList{"Compras y Gastos|519505001", "Compras y Gastos Diaria|519505001"}));
}

TEST_F(CierreDiarioTest, LosPasosSeMuestranEnSuOrden)
{
    cfg().cfgRegimen = "Simplificado";

    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_THAT(
        entorno.pasos,
        IsSupersetOf({"Imprimiendo informes", "Trasladando datos al historial comandas",
                      "Trasladando datos al historial compras y gastos",
                      "Consolidando informacion de ventas", "Registrando Contabilidad ventas",
                      "Calculando Costos", "Cierre contable del mes",
                      "Poniendo la información en el buffer del servidor", "Finalizando cierre"}));
    EXPECT_THAT(entorno.pasos, ::testing::Not(Contains("Consolidando informacion de impuestos")))
        << "the tax summary is for the regime \"Comun\"";
    EXPECT_LT(entorno.pasos.indexOf("Trasladando datos al historial comandas"),
              entorno.pasos.indexOf("Consolidando informacion de ventas"));
    EXPECT_LT(entorno.pasos.indexOf("Calculando Costos"),
              entorno.pasos.indexOf("Calculando Costos ventas"));
}

TEST_F(CierreDiarioTest, ElCierreParcialConservaLaFechaYContabilizaSuPeriodo)
{
    const CierreDiario::Resultado r = cerrar(true);

    ASSERT_TRUE(r.cerrado);
    EXPECT_EQ(control("Fecha").toString(), "2024-03-15");
    EXPECT_EQ(control("Valor").toDouble(), 94000);
    EXPECT_EQ(control("IdProducto").toInt(), 103);
    EXPECT_EQ(control("Cantidad").toInt(), 25) << "only the final close resets the counter";
    EXPECT_EQ(filas("SELECT SUM(Debito), SUM(Credito) FROM Konta WHERE Concepto <> 'Saldo al "
                    "cierre ***' AND Concepto <> 'UTILIDAD DEL EJERCICIO'"),
              QStringList{"31000|31000"})
        << "the period it empties reaches the journal now, or never";
    EXPECT_EQ(filas("SELECT Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'"),
              QStringList{"16000"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7"), 0)
        << "the summary rows go out with the final close";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24"), 8);
}

TEST_F(CierreDiarioTest, DosParcialesYUnFinalDejanTresGruposYMuevenLaFechaUnaVez)
{
    ASSERT_TRUE(cerrar(true).cerrado);
    venta({{"IdFactura", 103},
           {"idmesa", "5"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000}});
    pago(103, "5", "Valor recibido ventas", "Efectivo", "Efectivo", 3000, "0");
    ASSERT_TRUE(cerrar(true).cerrado);
    venta({{"IdFactura", 104},
           {"idmesa", "5"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000}});
    pago(104, "5", "Valor recibido ventas", "Efectivo", "Efectivo", 3000, "0");
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(control("Fecha").toString(), "2024-03-16");
    EXPECT_EQ(control("Valor").toDouble(), 100000);
    EXPECT_EQ(filas("SELECT Valor FROM RVENT WHERE Concepto = 'Venta Diaria' ORDER BY id"),
              (QStringList{"18000", "3000", "3000"}));
    EXPECT_EQ(filas("SELECT Valor FROM RVENT WHERE NombreProducto = 'Nuevo Saldo' ORDER BY id"),
              (QStringList{"94000", "97000", "100000"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN WHERE fecha = '2024-03-15'"), 12);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24"), 12)
        << "each close queues the history rows it copied";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7"),
              contar("SELECT COUNT(*) FROM RVENT WHERE Fecha = '2024-03-15'"))
        << "the final close sends every summary row of the date";
}

// The journal of a date closed in two periods: the partial close posts what its period sold and
// spent, the final close its own period, and the date's result is one line over both.
TEST_F(CierreDiarioTest, ElDiarioDeUnDiaConCierreParcialLlevaLasVentasDeAmbosPeriodos)
{
    ASSERT_TRUE(cerrar(true).cerrado);
    venta({{"IdFactura", 103},
           {"idmesa", "5"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000}});
    pago(103, "5", "Valor recibido ventas", "Efectivo", "Efectivo", 3000, "0");
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(filas("SELECT Nombre, Credito, \"or\" " + kDelDia +
                    " AND Concepto = 'Venta Diaria' ORDER BY \"or\""),
              (QStringList{"TINTO|6000|101", "HAMBURGUESA|12000|102", "TINTO|3000|103"}));
    EXPECT_EQ(filas("SELECT SUM(Debito), SUM(Credito) " + kDelDia), QStringList{"34000|34000"});
    EXPECT_EQ(filas("SELECT Codigo, Debito, Credito FROM Konta WHERE Concepto = "
                    "'UTILIDAD DEL EJERCICIO'"),
              QStringList{"360501001|0|19000"})
        << "sales 6,000 + 12,000 + 3,000 less the 2,000 expense, on one line";
}

// An account whose only line was discounted to nothing was never paid: it holds no invoice, and
// what it served is no sale of the day.
TEST_F(CierreDiarioTest, UnaCuentaSinPagarNoEsUnaVentaDelDiario)
{
    venta({{"IdFactura", 0},
           {"idmesa", "7"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000},
           {"Estado", "Pendiente"},
           {"Detalle1", "3000"}});
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(filas("SELECT Nombre, Credito, \"or\" " + kDelDia +
                    " AND Concepto = 'Venta Diaria' ORDER BY \"or\""),
              (QStringList{"TINTO|6000|101", "HAMBURGUESA|12000|102"}));
    EXPECT_EQ(filas("SELECT SUM(Debito), SUM(Credito) " + kDelDia), QStringList{"31000|31000"});
    EXPECT_EQ(filas("SELECT Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'"),
              QStringList{"16000"});
    EXPECT_EQ(filas("SELECT Estado, Valor FROM CONGEN WHERE idmesa = '7'"),
              QStringList{"Pendiente|3000"})
        << "the history keeps the open account as it was";
}

// The day's summary tells what was sold as the journal does: the lines of an account still open
// at the close (discounted to nothing, so the close let it through) were never paid, and no
// summary row counts them as sold.
TEST_F(CierreDiarioTest, UnaCuentaSinPagarNoEsUnaVentaDelResumen)
{
    venta({{"IdFactura", 0},
           {"idmesa", "7"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 2521},
           {"ImpVr", 479},
           {"Impx", "IVA 19%"},
           {"negocio", "BAR"},
           {"Estado", "Pendiente"},
           {"Detalle1", "3000"}});
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(
        filas("SELECT Concepto, NombreProducto, Cantidad, Valor FROM RVENT WHERE Concepto "
              "IN ('Ventas', 'Venta Diaria', 'Ventas Hora', 'Ventas Mesa', 'Ventas por "
              "Area de Preparacion', 'Ventas por Categoria') ORDER BY Concepto, "
              "NombreProducto"),
        (QStringList{"Venta Diaria|Total Ventas|-3|18000", "Ventas|HAMBURGUESA|-1|12000",
                     "Ventas|TINTO|-2|6000", "Ventas Hora|12||18000", "Ventas Mesa|1002||12000",
                     "Ventas Mesa|5||6000", "Ventas por Area de Preparacion|BAR|-2|6000",
                     "Ventas por Area de Preparacion|NULL|-1|12000",
                     "Ventas por Categoria|BEBIDAS|-2|6000",
                     "Ventas por Categoria|COMIDAS|-1|12000"}));
    EXPECT_EQ(
        filas("SELECT Concepto, NombreProducto, Cantidad, Valor FROM RVENT WHERE Concepto "
              "LIKE 'Impuest%' ORDER BY Concepto, NombreProducto"),
        (QStringList{"Impuesto por Categoria  |COMIDAS|1|0",
                     "Impuesto por Categoria IVA 19%|BEBIDAS|1|958",
                     "Impuestos por Area  |NULL|1|0", "Impuestos por Area IVA 19%|BAR|1|958"}));
    EXPECT_EQ(filas("SELECT Estado, Valor FROM CONGEN WHERE idmesa = '7'"),
              QStringList{"Pendiente|3000"})
        << "the history keeps the open account as it was";
}

// The first day of a month carries the balance rows of the month before, dated that day: the
// result of the day is its own lines, one line, however many closes the day has.
TEST_F(CierreDiarioTest, ElPrimerDiaDelMesConCierreParcialTieneUnaLineaDeUtilidad)
{
    ASSERT_GE(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-04-01'"), 1);
    ASSERT_GE(ConexionBD().comando("UPDATE COMANCYG SET Fecha = '2024-04-01'"), 1);
    cfg().FechaTrabajo = QDate(2024, 4, 1);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-04-01");
    fila("Konta", {{"Fecha", "2024-03-20"},
                   {"Codigo", "414015001"},
                   {"Nombre", "VENTA"},
                   {"Debito", 0},
                   {"Credito", 50000},
                   {"Concepto", "Venta Diaria"}});
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 3, 20)));
    ASSERT_EQ(contar("SELECT COUNT(*) FROM Konta WHERE Fecha = '2024-04-01' AND Codigo = "
                     "'414015001' AND Concepto = 'Saldo al cierre ***'"),
              1);

    ASSERT_TRUE(cerrar(true).cerrado);
    venta({{"IdFactura", 103},
           {"idmesa", "5"},
           {"CodigoAB", "1001"},
           {"Fecha", "2024-04-01"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000}});
    pago(103, "5", "Valor recibido ventas", "Efectivo", "Efectivo", 3000, "0");
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Fecha = '2024-04-01' WHERE IdFactura = "
                                   "103 AND Concepto = 'Caja Recibido'"),
              1);
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(filas("SELECT Debito, Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO' "
                    "AND Fecha = '2024-04-01'"),
              QStringList{"0|19000"});
    EXPECT_EQ(filas("SELECT Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO' AND "
                    "Fecha = '2024-03-20'"),
              QStringList{"50000"});
}

TEST_F(CierreDiarioTest, UnDiaSinVentasTambienSeCierra)
{
    ConexionBD().comando("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'");
    ConexionBD().comando("DELETE FROM COMANCYG");

    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(filas("SELECT Concepto, NombreProducto, Valor FROM RVENT ORDER BY id"),
              (QStringList{"Efectivo|Saldo Inicial|100000", "Efectivo|Ingresos Efectivo|0",
                           "Efectivo|Egresos Efectivo|0", "Efectivo|Pagos Efectivo|0",
                           "Efectivo|Nuevo Saldo|100000"}));
    EXPECT_EQ(control("Fecha").toString(), "2024-03-16");
}

TEST_F(CierreDiarioTest, LaContabilidadDelDiaCuadraYDaLaUtilidad)
{
    cfg().cfgRegimen = "Comun";
    egreso({.nombre = "QUESO",
            .valor = 3000,
            .especie = "Crédito",
            .tercero = "7",
            .codigoc = "143010001"});
    egreso({.nombre = "RECIBIR EFECTIVO",
            .concepto = "Traslado Efectivo",
            .valor = 5000,
            .detalle = "CAJA MENOR",
            .codigoc = "132505001"});
    pago(105, "1003", "Valor recibido ventas", "Tarjeta", "CREDITO CLIENTES", 4000, "2");
    venta({{"IdFactura", 105},
           {"idmesa", "1003"},
           {"CodigoAB", "1001"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 4000},
           {"BImp", 4000}});
    fila("CXPG", {{"IdEmpleado", 7},
                  {"NombreProducto", "Cuenta Por Cobrar"},
                  {"Valor", 700},
                  {"Fecha", "2024-03-15"},
                  {"Estado", "Cancelado"},
                  {"Concepto", "Pago Proveedores"},
                  {"idproducto", "Efectivo"},
                  {"Tercero", "900123"}});

    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(filas("SELECT SUM(Debito), SUM(Credito) " + kDelDia), QStringList{"43700|43700"});
    EXPECT_THAT(
        filas("SELECT Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"or\" " + kDelDia),
        IsSupersetOf({"414015001|TINTO||0|5042|Venta Diaria|101",
                      "240801001|IVA 19%||0|958|Impuesto Ventas|101",
                      "414015001|HAMBURGUESA|900123|0|12000|Venta Diaria|102",
                      "237095001|Valor recibido propinas||0|1000|Propinas|102",
                      "130505001|Valor recibido ventas||4000|0|Clientes Nacionales|105",
                      "110505001|Valor recibido ventas||6000|0|Valor recibido ventas|101",
                      "143010001|QUESO|900123|3000|0|Compras y Gastos|0",
                      "220101001|Compras y Gastos|900123|0|3000|Proveedores Nacionales|0",
                      "132505001|ENTREGAR EFECTIVO||10000|0|Traslado Efectivo|1",
                      "110505001|Traslado Efectivo||0|10000|Traslado Efectivo|1",
                      "132505001|RECIBIR EFECTIVO||0|5000|Traslado Efectivo|1",
                      "110505001|Traslado Efectivo||5000|0|Traslado Efectivo|1",
                      "220101001|Cuenta Por Cobrar|900123|700|0|Pago Proveedores|1",
                      "110505001|Cuenta Por Cobrar|900123|0|700|Pago Proveedores|1"}));
    EXPECT_EQ(filas("SELECT Codigo, Debito, Credito FROM Konta WHERE Concepto = "
                    "'UTILIDAD DEL EJERCICIO'"),
              QStringList{"360501001|0|19042"})
        << "sales 5,042 + 12,000 + 4,000 less the 2,000 expense";
}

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
    EXPECT_THAT(
        filas("SELECT Codigo, Nombre, Debito, Credito " + kDelDia +
              " AND Concepto = 'Pago Proveedores'"),
        IsSupersetOf({"220101001|Cuenta Por Pagar|0|40000", "110505001|Cuenta Por Pagar|40000|0"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'"), 1);
}

// The last row of the kardex that the kardex screen shows for a supply up to that day, as
// "balance|balance value".
QString saldoKardex(const QString &codigo, const QString &nombre, const QString &fecha)
{
    class Grilla : public GrillaReporte {
    public:
        void Limpiar() override {}
        bool CargarTabla(Recordset &rs) override
        {
            for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
                ultima = rs.texto(QStringLiteral("Saldo Cantidad")) + QLatin1Char('|') +
                         rs.texto(QStringLiteral("Saldo Valor"));
            }
            return true;
        }
        void AddItem(const QString &) override {}
        void ColWidth(const QVariant &, int) override {}
        QString ultima;
    };
    FichaInsumo insumo;
    insumo.Codigo = codigo;
    insumo.Nombre = nombre;
    Grilla grilla;
    DAO_Inventar().cargarKardex(insumo, grilla, fecha, false);
    return grilla.ultima;
}

// The rows of a stock inquiry's table for the supplies named, as "name|" and the columns asked.
QStringList filasConsulta(const ConsultaSaldos::Tabla &t, const QStringList &nombres,
                          const QList<int> &columnas)
{
    QStringList r;
    for (const QStringList &f : t.filas) {
        if (!nombres.contains(f.value(1))) {
            continue;
        }
        QStringList celdas{f.value(1)};
        for (int c : columnas) {
            celdas << f.value(c);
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
    // Name, balance, value of the balance at the supply's cost.
    const QStringList vivoAntes =
        filasConsulta(ConsultaSaldos::Saldos(1, ConsultaSaldos::Lista::Saldos, "COCINA", explotar),
                      insumos, {6, 10});
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_EQ(vivoAntes, (QStringList{"LECHE|10,00|$90.000,00", "SALSA BASE|29,00|$2.900,00",
                                      "SALSA X 24|1,00|$2.400,00", "TOMATE|2,00|$4.000,00"}))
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
              QString(comun ? "10|100.000" : "10|119.000"));
    EXPECT_EQ(saldoKardex("20030001", "TOMATE", "2024-03-15"), QString("2|5.000"));
    EXPECT_EQ(saldoKardex("20040001", "SALSA BASE", "2024-03-15"), QString("29|2.900"));
    EXPECT_EQ(saldoKardex("20040002", "SALSA X 24", "2024-03-15"), QString("1|2.400"));
    // Name, balance at the close of the day, unit cost of the latest purchase up to it.
    EXPECT_EQ(filasConsulta(ConsultaSaldos::SaldosFecha(1, QDate(2024, 3, 15), "COCINA"), insumos,
                            {6, 7}),
              (QStringList{comun ? "LECHE|10,00|$10.000" : "LECHE|10,00|$11.900",
                           "SALSA BASE|29,00|$0", "SALSA X 24|1,00|$0", "TOMATE|2,00|$2.500"}))
        << "a supply never bought has no purchase cost at a date";
    EXPECT_EQ(
        filasConsulta(ConsultaSaldos::Saldos(1, ConsultaSaldos::Lista::Saldos, "COCINA", explotar),
                      insumos, {2, 6, 10}),
        (QStringList{comun ? "LECHE|10,00|10,00|$100.000,00" : "LECHE|10,00|10,00|$119.000,00",
                     "SALSA BASE|29,00|29,00|$2.900,00", "SALSA X 24|1,00|1,00|$2.400,00",
                     "TOMATE|2,00|2,00|$5.000,00"}))
        << "the next day starts from the close, valued at the supply's new cost";
}

INSTANTIATE_TEST_SUITE_P(Regimenes, DiaCompletoTest, ::testing::Values("Comun", "Simplificado"),
                         [](const auto &info) { return std::string(info.param); });

// Another station runs the close on this database and loses its power inside the transaction:
// the day is exactly as before, and the next close of the day goes through.
class CierreInterrumpidoTest : public CierreDiarioTest,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(CierreInterrumpidoTest, LaEstacionMuertaNoDejaNadaDelCierre)
{
    const QStringList antes = estado();
    QProcess estacion;
    estacion.start(QStringLiteral(ZAFIRO_CIERRE_PAUSADO),
                   {base->destino(), "2024-03-15", GetParam() ? "parcial" : "final"});
    while (!estacion.canReadLine()) {
        ASSERT_TRUE(estacion.waitForReadyRead(60000))
            << estacion.readAllStandardError().toStdString();
    }
    ASSERT_EQ(QString::fromUtf8(estacion.readLine()).trimmed(), "PAUSA");

    estacion.kill(); // SIGKILL: nothing of the program runs any more
    ASSERT_TRUE(estacion.waitForFinished(30000));
    EXPECT_EQ(estacion.exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(estado(), antes);
    {
        const auto rr = cerrar(GetParam());
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONGEN"), 8);
}

INSTANTIATE_TEST_SUITE_P(Cierre, CierreInterrumpidoTest, ::testing::Values(false, true),
                         [](const auto &info) {
                             return std::string(info.param ? "Parcial" : "Final");
                         });

// Two stations press "Cierre Final" on the same day: the second waits for the first's
// transaction and, once the first has committed, finds the day already closed. It refuses,
// saying so, and writes nothing: no second set of summary rows, no second copy of the day's
// history in the outbox, no second day added to the working date.
TEST_F(CierreDiarioTest, DosEstacionesCierranElMismoDiaYSoloUnaLoHace)
{
    const auto arrancar = [this](const char *punto) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(ZAFIRO_CIERRE_PAUSADO),
                 {base->destino(), "2024-03-15", "final", QString::fromLatin1(punto)});
        return p;
    };
    const auto esperarLinea = [](QProcess &p, const QString &buscada) {
        for (;;) {
            while (!p.canReadLine()) {
                if (!p.waitForReadyRead(60000)) {
                    return QString::fromUtf8(p.readAllStandardError());
                }
            }
            const QString l = QString::fromUtf8(p.readLine()).trimmed();
            if (l.startsWith(buscada)) {
                return l;
            }
        }
    };
    auto primera = arrancar("cierre-confirmar");
    ASSERT_EQ(esperarLinea(*primera, "PAUSA"), "PAUSA cierre-confirmar");
    // The second one reads what it reads before its transaction, then waits for the first's.
    auto segunda = arrancar("-");
    ASSERT_EQ(esperarLinea(*segunda, "LISTO"), "LISTO");
    QElapsedTimer espera;
    espera.start();
    while (espera.elapsed() < 1500) {
        segunda->waitForReadyRead(100);
    }
    ASSERT_FALSE(segunda->canReadLine() && segunda->peek(6) == "HECHO ")
        << "the second close did not wait for the first";

    primera->write("\n");
    ASSERT_TRUE(primera->waitForFinished(60000));
    EXPECT_EQ(primera->exitCode(), 0) << primera->readAllStandardOutput().toStdString();
    ASSERT_TRUE(segunda->waitForFinished(60000));
    const QString hecho = esperarLinea(*segunda, "HECHO");

    EXPECT_EQ(hecho.toStdString(),
              "HECHO El día 2024-03-15 ya fue cerrado desde otra estación (la fecha de trabajo es "
              "ahora 2024-03-16): salga del programa y vuelva a entrar.");
    EXPECT_EQ(control("Fecha").toString(), "2024-03-16") << "one day further, not two";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RVENT WHERE NombreProducto = 'Nuevo Saldo'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24"), 8);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT Campo1) FROM COMUNICACIONES WHERE Tabla = 24"), 8);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CIERRESPENDIENTES"), 0);
}

// The synchroniser of a "MAESTRO" station is stopped for the close and started again from the
// program's folder, also when the close failed.
class SincronizadorTest : public CierreDiarioTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SincronizadorTest, LaEstacionMaestraLoDetieneYLoArrancaDeNuevo)
{
    QTemporaryDir programa;
    platform::Paths::setProgramFolder(programa.path());
    QFile archivo(programa.path() + "/SincronizadorZafiro");
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.setPermissions(archivo.permissions() | QFileDevice::ExeOwner);
    archivo.close();
    Estacion::RolEstacion = "MAESTRO";
    procesos->running << "SincronizadorZafiro";
    if (!GetParam()) {
        fallaLaTabla("RVENT");
    }

    EXPECT_EQ(cerrar(false).cerrado, GetParam());

    EXPECT_EQ(procesos->terminated, QStringList{"SincronizadorZafiro"});
    EXPECT_EQ(procesos->running, QStringList{"SincronizadorZafiro"});
}

INSTANTIATE_TEST_SUITE_P(Cierre, SincronizadorTest, ::testing::Values(true, false),
                         [](const auto &info) {
                             return std::string(info.param ? "Cerrado" : "Fallido");
                         });

TEST_F(CierreDiarioTest, OtraEstacionNoTocaElSincronizador)
{
    Estacion::RolEstacion = "TERMINAL";
    procesos->running << "SincronizadorZafiro";

    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_TRUE(procesos->terminated.isEmpty());
    EXPECT_EQ(procesos->running, QStringList{"SincronizadorZafiro"});
}

TEST_F(CierreDiarioTest, LosInformesSeImprimenSegunSusInterruptores)
{
    Configuracion &c = cfg();
    c.cfgImprimirCuadreCaja = true;
    c.cfgImprimirRelacionFacturas = true;
    c.cfgAgrupacionReporteFacturasMesa = true;
    c.cfgImprimirVentasLinea = false;
    c.cfgImprimirVentaAcompanamientos = true;
    c.cfgImprimirConsolidadoCierre = true;
    c.cfgImprimirAnulacionesCierre = true;
    clsUsuario cajero;
    cajero.setNombre("CAJERO UNO");
    setUsuarioActual(cajero); // without "Consultar Saldo Caja": no closing report

    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }

    EXPECT_THAT(entorno.impresos,
                ElementsAre("CuadreCaja", "RelacionFacturas 1", "VentaDiariaConAcompanamientos",
                            "Anulaciones 2024-03-15"));
}

TEST_F(CierreDiarioTest, UnPasoDespuesDelCierreQueFallaSeNombraYElCierreQueda)
{
    cfg().cfgImprimirAnulacionesCierre = true;
    cfg().cfgImprimirCuadreCaja = true;
    entorno.motivoAnulaciones = "La impresora no esta disponible";
    entorno.motivoCuadre = "Sin papel";
    fallaLaTabla("COMUNICACIONES");

    const CierreDiario::Resultado r = cerrar(false);

    ASSERT_TRUE(r.cerrado);
    EXPECT_TRUE(r.pasosFallidos.contains("Cuadre de caja: Sin papel"))
        << r.pasosFallidos.join("; ").toStdString();
    EXPECT_TRUE(r.pasosFallidos.contains("Anulaciones: La impresora no esta disponible"));
    EXPECT_FALSE(r.pasosFallidos
                     .filter(QRegularExpression("^Poniendo la información en el buffer del "
                                                "servidor: .+"))
                     .isEmpty());
    EXPECT_EQ(control("Fecha").toString(), "2024-03-16") << "the close stands";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS"), 1);
}

// What failed after the commit is not lost: it stays pending, and the next close does it first,
// once, for the day it belongs to.
TEST_F(CierreDiarioTest, LoQueFallaDespuesDelCierreLoHaceElSiguienteCierreUnaVez)
{
    fallaLaTabla("COMUNICACIONES");
    const CierreDiario::Resultado r = cerrar(false);
    ASSERT_TRUE(r.cerrado);
    ASSERT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(filas("SELECT Fecha, Parcial, SaldosInsumos, CierreMes, Utilidad, Servidor FROM "
                    "CIERRESPENDIENTES"),
              QStringList{"2024-03-15|0|0|0|1|1"})
        << "the supplies' balances and the month went through; the steps that queue did not";

    reparaLasTablas();
    cfg().FechaTrabajoTexto = "2024-03-16";
    cfg().FechaTrabajo = QDate(2024, 3, 16);
    venta({{"IdFactura", 103},
           {"idmesa", "5"},
           {"CodigoAB", "1001"},
           {"Fecha", "2024-03-16"},
           {"NombreProducto", "TINTO"},
           {"Cantidad", -1},
           {"Valor", 3000},
           {"BImp", 3000}});
    const CierreDiario::Resultado siguiente = cerrar(false);
    ASSERT_TRUE(siguiente.cerrado) << siguiente.textoError.toStdString();
    EXPECT_TRUE(siguiente.pasosFallidos.isEmpty())
        << siguiente.pasosFallidos.join("; ").toStdString();

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CIERRESPENDIENTES"), 0);
    // The history of each day once, the summary rows of each day once with their own date, the
    // control row once per final close, and the journal request of each close.
    EXPECT_EQ(
        filas("SELECT Campo7, COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7 GROUP BY Campo7 "
              "ORDER BY Campo7"),
        (QStringList{QStringLiteral("2024-03-15|%1")
                         .arg(contar("SELECT COUNT(*) FROM RVENT WHERE Fecha = '2024-03-15'")),
                     QStringLiteral("2024-03-16|%1")
                         .arg(contar("SELECT COUNT(*) FROM RVENT WHERE Fecha = '2024-03-16'"))}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24"),
              contar("SELECT COUNT(*) FROM CONGEN"));
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT Campo1) FROM COMUNICACIONES WHERE Tabla = 24"),
              contar("SELECT COUNT(*) FROM CONGEN"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"), 2);
    EXPECT_EQ(filas("SELECT Campo2 FROM COMUNICACIONES WHERE Servicio = 1 AND Tabla = 27"),
              (QStringList{"2024", "2024"}));
    EXPECT_EQ(filas("SELECT Fecha, Credito FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO' "
                    "ORDER BY Fecha"),
              (QStringList{"2024-03-15|16000", "2024-03-16|3000"}))
        << "each day's profit once, the day that failed on its own date (outside the common "
           "regime a sale is income whole: 6,000 + 12,000 - 2,000)";
}

// A statement refused at one place of the transaction: nothing of the close is kept, the day
// stays open, and closing again once the table works pays the commissions once.
struct CasoFalla {
    const char *nombre;
    const char *tabla;
    const char *sentencia;
    const char *condicion;
};

class CierreQueFallaTest : public CierreDiarioTest,
                           public ::testing::WithParamInterface<CasoFalla> {};

TEST_P(CierreQueFallaTest, NadaQuedaYElReintentoPagaUnaVez)
{
    const CasoFalla c = GetParam();
    cfg().cfgLiquidarComisionCierre = true;
    fila("PW", {{"IdTercero", 30}, {"IdEmpleado", 130}, {"Nombre", "ANA"}, {"acceso", "MESERO"}});
    fila("Program", {{"Fecha", "2024-03-15"}, {"Nombre", "ANA"}, {"Confirmacion", "Si"}});
    fila("INSUMOS", {{"Codigo", "10010001"},
                     {"Nombre", "CAFE"},
                     {"Costo", 50},
                     {"Padre", "10010001"},
                     {"Cantidad", 1},
                     {"Inventario", 1}});
    fila("movinvhoy", {{"Codigo", "10010001"},
                       {"Nombre", "CAFE"},
                       {"Concepto", "Compra"},
                       {"Fecha", "2024-03-15"},
                       {"Cantidad", 10},
                       {"Costo", 0}});
    const QStringList antes = estado();
    fallaLaTabla(c.tabla, c.sentencia, c.condicion);

    const CierreDiario::Resultado r = cerrar(false);

    EXPECT_FALSE(r.cerrado);
    EXPECT_FALSE(r.textoError.isEmpty());
    EXPECT_EQ(estado(), antes);

    reparaLasTablas();
    {
        const auto rr = cerrar(false);
        ASSERT_TRUE(rr.cerrado) << rr.textoError.toStdString();
    }
    EXPECT_EQ(filas("SELECT IdEmpleado, Valor, Concepto, idproducto FROM CXPG"),
              QStringList{"30|-180|COMISION|NC"})
        << "1 % of sales 18,000 to the one confirmed waiter, once";
    EXPECT_EQ(control("Fecha").toString(), "2024-03-16");
}

INSTANTIATE_TEST_SUITE_P(
    Pasos, CierreQueFallaTest,
    ::testing::Values(CasoFalla{"Comision", "CXPG", "INSERT", ""},
                      CasoFalla{"CopiaDeComandas", "CONGEN", "INSERT", ""},
                      CasoFalla{"CopiaDeEgresos", "CONGEN", "INSERT", "NEW.idmesa = '87'"},
                      CasoFalla{"Resumen", "RVENT", "INSERT", ""},
                      CasoFalla{"FilasDeEfectivo", "RVENT", "INSERT", "NEW.Concepto = 'Efectivo'"},
                      CasoFalla{"Contabilidad", "Konta", "INSERT", ""},
                      CasoFalla{"Costos", "INSUMOS", "UPDATE", ""},
                      CasoFalla{"VaciarComandas", "COMANDAS", "DELETE", ""},
                      CasoFalla{"VaciarEgresos", "COMANCYG", "DELETE", ""},
                      CasoFalla{"HistorialInventario", "movinv2", "INSERT", ""},
                      CasoFalla{"RegistroDeControl", "COMANDAS", "UPDATE",
                                "OLD.NombreProducto = 'Registro de Control'"}),
    [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
