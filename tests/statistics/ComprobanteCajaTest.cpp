#include "PruebaHistorico.h"

#include "statistics/ComprobanteCaja.h"

#include "data/Configuracion.h"

#include <gmock/gmock.h>

#include <tuple>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Fila = ComprobanteCaja::Fila;

class ComprobanteCajaTest : public PruebaHistorico {
protected:
    static QList<QStringList> celdas(const QList<Fila> &filas)
    {
        QList<QStringList> r;
        for (const Fila &f : filas) {
            r << f.celdas;
        }
        return r;
    }
};

const QStringList kSep(3, QString(57, QLatin1Char('=')));

TEST_F(ComprobanteCajaTest, CadaGrupoTerminaConSuTotalEntreSeparadoresTambienElUltimo)
{
    resumen("2024-03-04", "Anulacion", "TINTO", -2, 5000);
    resumen("2024-03-04", "Anulacion", "ARROZ", 1, 0.4);
    resumen("2024-03-04", "Impuestos Recibidos", "IVA 19%", 3, 7111.26);

    QString error;
    const QList<Fila> filas = ComprobanteCaja::filas("04/03/2024", "04/03/2024", &error);

    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_THAT(celdas(filas),
                ElementsAre(QStringList{"ARROZ", "1", ""}, QStringList{"TINTO", "2", "5.000"}, kSep,
                            QStringList{"Total Anulacion", "", "5.000"}, kSep,
                            QStringList{"IVA 19%", "3", "7.111"}, kSep,
                            QStringList{"Total Impuestos Recibidos", "", "7.111"}, kSep));
    ASSERT_GE(filas.size(), 4);
    EXPECT_EQ(filas.at(2).tipo, Fila::Tipo::Separador);
    EXPECT_EQ(filas.at(3).tipo, Fila::Tipo::Total);
}

// Two categories by tax, BEBIDAS and COMIDAS, as the close kept their bases and taxes to the
// ten-thousandth; the lines shown, in whole pesos, make what each category sold, and the
// categories what the day sold in all.
struct CasoCategorias {
    const char *nombre;
    double ivaBebidas;
    double baseBebidas;
    double incComidas;
    double baseComidas;
    std::tuple<double, double, double, double> mostradas; // base and tax of each
    double dia;
};

void PrintTo(const CasoCategorias &c, std::ostream *os)
{
    *os << c.nombre;
}

class CategoriasDelComprobante : public ComprobanteCajaTest,
                                 public ::testing::WithParamInterface<CasoCategorias> {};

TEST_P(CategoriasDelComprobante, LaBaseYElImpuestoDeCadaCategoriaSumanLoVendido)
{
    const CasoCategorias &caso = GetParam();
    cfg().cfgImprimirConsolidadoCierreCategorias = true;
    cfg().cfgImprimirConsolidadoCierreCategoriasImpuestos = true;
    for (const auto &[concepto, categoria, impuesto, base] :
         {std::tuple{"Impuesto por Categoria IVA", "BEBIDAS", caso.ivaBebidas, caso.baseBebidas},
          std::tuple{"Impuesto por Categoria INC", "COMIDAS", caso.incComidas, caso.baseComidas}}) {
        ASSERT_GT(ConexionBD().Insert("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, "
                                      "Valor, SubTotal, Fecha, Item) VALUES (?, ?, 3, ?, ?, "
                                      "'2024-03-04', 68)",
                                      {QString::fromLatin1(concepto),
                                       QString::fromLatin1(categoria), impuesto, base}),
                  0);
    }

    const QList<ComprobanteCaja::Grupo> grupos = [] {
        QString desde = QStringLiteral("04/03/2024");
        QString hasta = desde;
        return ComprobanteCaja::grupos(desde, hasta);
    }();

    ASSERT_EQ(grupos.size(), 2);
    double dia = 0;
    for (const ComprobanteCaja::Grupo &g : grupos) {
        ASSERT_EQ(g.lineas.size(), 2) << g.concepto.toStdString();
        dia += g.lineas.at(0).valor + g.lineas.at(1).valor;
    }
    EXPECT_EQ(grupos.at(0).concepto, "BEBIDAS");
    EXPECT_EQ(grupos.at(0).lineas.at(0).nombre, "-BASE IVA");
    EXPECT_EQ(std::tuple(grupos.at(0).lineas.at(0).valor, grupos.at(0).lineas.at(1).valor,
                         grupos.at(1).lineas.at(0).valor, grupos.at(1).lineas.at(1).valor),
              caso.mostradas);
    EXPECT_EQ(dia, caso.dia);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CategoriasDelComprobante,
    ::testing::Values(
        // BEBIDAS sold 49,000 (base 41,175.5 and IVA 7,824.5), COMIDAS 256,100 (base 237,129.5
        // and INC 18,970.5). Each figure rounded on its own made 49,001 and 256,101.
        CasoCategorias{"CadaCategoriaSumaLoQueVendio", 7824.5, 41175.5, 18970.5, 237129.5,
                       std::tuple(41176.0, 7824.0, 237130.0, 18970.0), 305100},
        // What each category sold has a half of its own (48,999.5 and 256,099.5, 305,099 in
        // all): each category rounded on its own made 305,100. The half goes to the first.
        CasoCategorias{"LasCategoriasSumanElDia", 7824.25, 41175.25, 18970.25, 237129.25,
                       std::tuple(41176.0, 7824.0, 237129.0, 18970.0), 305099}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The lines of a total, each kept to the ten-thousandth, shown in whole pesos that make the total
// shown: each rounded on its own they made a peso more than it. A total of each sign shares out
// its own lines.
struct CasoTotalesComprobante {
    const char *nombre;
    const char *concepto;
    QList<std::tuple<const char *, double, double>> lineas; // name, quantity, value
    QList<QStringList> esperadas;
};

void PrintTo(const CasoTotalesComprobante &c, std::ostream *os)
{
    *os << c.nombre;
}

class TotalesDelComprobante : public ComprobanteCajaTest,
                              public ::testing::WithParamInterface<CasoTotalesComprobante> {};

TEST_P(TotalesDelComprobante, LasLineasMostradasSumanElTotalMostrado)
{
    const CasoTotalesComprobante &caso = GetParam();
    cfg().cfgImprimirConsolidadoCierreTerceros = true;
    for (const auto &[nombre, cantidad, valor] : caso.lineas) {
        resumen("2024-03-04", QString::fromLatin1(caso.concepto), QString::fromLatin1(nombre),
                cantidad, valor);
    }

    EXPECT_EQ(celdas(ComprobanteCaja::filas("04/03/2024", "04/03/2024")), caso.esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalesDelComprobante,
    ::testing::Values(
        // 1,234.6 + 7,111.6 = 8,346.2: 8,346, not 1,235 + 7,112.
        CasoTotalesComprobante{"UnTotal",
                               "Impuestos Recibidos",
                               {{"IVA 19%", 3, 7111.6}, {"INC 8%", 2, 1234.6}},
                               {{"INC 8%", "2", "1.235"},
                                {"IVA 19%", "3", "7.111"},
                                kSep,
                                {"Total Impuestos Recibidos", "", "8.346"},
                                kSep}},
        // In 100.6 + 200.6 = 301.2 and out -50.6 - 20.6 = -71.2: 301 and -71, not 302 and -72.
        CasoTotalesComprobante{"UnTotalPorSigno",
                               "Pago Proveedores",
                               {{"CENTRAL", 1, 100.6},
                                {"DEPOSITO", 1, 200.6},
                                {"LACTEOS", 1, -50.6},
                                {"PAN", 1, -20.6}},
                               {{"CENTRAL", "1", "101"},
                                {"DEPOSITO", "1", "200"},
                                {"LACTEOS", "1", "-50"},
                                {"PAN", "1", "-21"},
                                kSep,
                                {"Total Movimiento Terceros (+)", "", "301"},
                                {"Total Movimiento Terceros (-)", "", "-71"},
                                kSep}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The day of the first owner: 96,000 of sales, 54,000 of them by card; a deposit of 20,000
// received and 220,000 paid to suppliers; the cash balance. The sales show by means of payment,
// each total adds one kind of one sign, and the cash balance is no sum.
TEST_F(ComprobanteCajaTest, LasVentasPorMedioYTotalesDeUnaClaseYUnSigno)
{
    cfg().cfgImprimirConsolidadoCierreTerceros = true;
    resumen("2024-03-04", "Valor recibido ventas", "Efectivo", 0, -42000);
    resumen("2024-03-04", "Valor recibido ventas", "Tarjeta", 0, -54000);
    resumen("2024-03-04", "Pago Proveedores", "CENTRAL RESERVAS", 1, 20000);
    resumen("2024-03-04", "Pago Proveedores", "LACTEOS", 1, -220000);
    resumen("2024-03-04", "Efectivo", "Saldo Inicial", 1, 100000);
    resumen("2024-03-04", "Efectivo", "Ingresos Efectivo", 1, 62000);
    resumen("2024-03-04", "Efectivo", "Egresos Efectivo", 1, 220000);
    resumen("2024-03-04", "Efectivo", "Pagos Efectivo", 1, 220000);
    resumen("2024-03-04", "Efectivo", "Nuevo Saldo", 1, -58000);

    EXPECT_THAT(celdas(ComprobanteCaja::filas("04/03/2024", "04/03/2024")),
                ElementsAre(QStringList{"CENTRAL RESERVAS", "1", "20.000"},
                            QStringList{"LACTEOS", "1", "-220.000"}, kSep,
                            QStringList{"Total Movimiento Terceros (+)", "", "20.000"},
                            QStringList{"Total Movimiento Terceros (-)", "", "-220.000"}, kSep,
                            QStringList{"Efectivo", "0", "42.000"},
                            QStringList{"Tarjeta", "0", "54.000"}, kSep,
                            QStringList{"Total Valor recibido ventas", "", "96.000"}, kSep,
                            QStringList{"Egresos Efectivo", "1", "220.000"},
                            QStringList{"Ingresos Efectivo", "1", "62.000"},
                            QStringList{"Pagos Efectivo", "1", "220.000"},
                            QStringList{"Saldo Inicial", "1", "100.000"},
                            QStringList{"Saldo al Cierre", "1", "-58.000"}, kSep));
}

// A partial close at 15:00 and the final close at night, on one date: the voucher of the day
// opens once, with the morning's cash, and closes once, with the night's balance; the
// movements of both closes add up.
TEST_F(ComprobanteCajaTest, UnDiaConCierreParcialTieneUnSaldoInicialYUnSaldoAlCierre)
{
    resumen("2024-03-04", "Efectivo", "Saldo Inicial", 1, 200000);
    resumen("2024-03-04", "Efectivo", "Ingresos Efectivo", 1, 62000);
    resumen("2024-03-04", "Efectivo", "Egresos Efectivo", 1, 12000);
    resumen("2024-03-04", "Efectivo", "Pagos Efectivo", 1, 0);
    resumen("2024-03-04", "Efectivo", "Nuevo Saldo", 1, 250000);
    resumen("2024-03-04", "Efectivo", "Saldo Inicial", 1, 250000);
    resumen("2024-03-04", "Efectivo", "Ingresos Efectivo", 1, 30000);
    resumen("2024-03-04", "Efectivo", "Egresos Efectivo", 1, 5000);
    resumen("2024-03-04", "Efectivo", "Pagos Efectivo", 1, 0);
    resumen("2024-03-04", "Efectivo", "Nuevo Saldo", 1, 275000);

    EXPECT_THAT(celdas(ComprobanteCaja::filas("04/03/2024", "04/03/2024")),
                ElementsAre(QStringList{"Egresos Efectivo", "2", "17.000"},
                            QStringList{"Ingresos Efectivo", "2", "92.000"},
                            QStringList{"Pagos Efectivo", "2", ""},
                            QStringList{"Saldo Inicial", "1", "200.000"},
                            QStringList{"Saldo al Cierre", "1", "275.000"}, kSep));
}

// A category's base, tax and discount lie side by side: adding them would mean nothing.
TEST_F(ComprobanteCajaTest, UnGrupoDeVariasClasesNoSeTotaliza)
{
    cfg().cfgImprimirConsolidadoCierreCategorias = true;
    cfg().cfgImprimirConsolidadoCierreCategoriasImpuestos = true;
    cfg().cfgImprimirConsolidadoCierreCategoriasDescuentos = true;
    resumen("2024-03-04", "Impuesto por Categoria IVA 19%", "BEBIDAS", 2, 958);
    resumen("2024-03-04", "Descuento por Categoria", "BEBIDAS", 1, 1000);

    const QList<Fila> filas = ComprobanteCaja::filas("04/03/2024", "04/03/2024");

    EXPECT_THAT(celdas(filas), ElementsAre(QStringList{"-BASE IVA 19%", "2", "958"},
                                           QStringList{"-VALOR IVA 19%", "2", "958"},
                                           QStringList{"Descuento", "1", "1.000"}, kSep));
}

TEST_F(ComprobanteCajaTest, UnTotalEnCeroMuestraCeroYUnValorEnCeroNada)
{
    resumen("2024-03-04", "Anulacion", "TINTO", 1, 0);

    EXPECT_THAT(celdas(ComprobanteCaja::filas("04/03/2024", "04/03/2024")),
                ElementsAre(QStringList{"TINTO", "1", ""}, kSep,
                            QStringList{"Total Anulacion", "", "0"}, kSep));
}

TEST_F(ComprobanteCajaTest, UnRangoSinCierresNoTieneFilas)
{
    resumen("2024-03-04", "Anulacion", "TINTO", 1, 2500);

    EXPECT_THAT(ComprobanteCaja::filas("01/02/2024", "05/02/2024"), IsEmpty());
}

} // namespace
