#include "accounting/EstadosMensuales.h"
#include "closing/CierreContable.h"

#include "PruebaKonta.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using E = EstadosMensuales::Estado;

namespace {

class CierreMensualTest : public PruebaKonta {
protected:
    static double suma(const QString &sql, const Parametros &p = {})
    {
        Recordset rs = ConexionBD().Query(sql, p);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        return rs.eof() ? 0 : rs.Fields(0).toDouble();
    }
    // The total row "9" of a statement, as numbers.
    static QList<double> total(E cual, int mes, int anio)
    {
        Recordset rs = EstadosMensuales().Consultar(cual, mes, anio);
        EXPECT_TRUE(rs.ok()) << rs.errorText().toStdString();
        rs.MoveLast();
        EXPECT_EQ(rs.Fields(0).toString(), QStringLiteral("9"));
        QList<double> r;
        for (int c = 2; c < rs.FieldCount(); ++c) {
            r << rs.Fields(c).toDouble();
        }
        return r;
    }
    static double fila(E cual, int mes, int anio, const QString &codigo, int columna)
    {
        Recordset rs = EstadosMensuales().Consultar(cual, mes, anio);
        for (; !rs.eof(); rs.MoveNext()) {
            if (rs.Fields(0).toString() == codigo) {
                return rs.Fields(columna).toDouble();
            }
        }
        return 0;
    }
    // One day of the final close: a sale with its tax, its cost of sales and the stock it took,
    // an expense paid in cash; then the close's result line and rebuild.
    static void dia(const QDate &d, double venta)
    {
        const QString f = d.toString(Qt::ISODate);
        linea(f, "110505001", venta * 1.08, 0);
        linea(f, "414015001", 0, venta);
        linea(f, "240801001", 0, venta * 0.08);
        linea(f, "613575001", venta * 0.4, 0);
        linea(f, "140505001", 0, venta * 0.4);
        linea(f, "510595001", 1500, 0);
        linea(f, "110505001", 0, 1500);
        ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(d));
    }
};

TEST_F(CierreMensualTest, CadaMesLlevaElSaldoAcumuladoYRepetirDaLoMismo)
{
    linea("2024-01-10", "110505001", 100, 0);
    linea("2024-02-05", "110505001", 0, 30);
    linea("2024-03-14", "414015001", 0, 5);
    saldo("2023-06-01", "110505001", 12345); // another year's rows stay

    CierreContable cierre;
    ASSERT_TRUE(cierre.RegenerarSaldosIniciales(2024, 3)) << cierre.error().toStdString();
    const QStringList una = saldos();
    EXPECT_THAT(una, ElementsAre("2023-06-01 110505001 12345", "2024-02-01 110505001 100",
                                 "2024-03-01 110505001 70", "2024-04-01 110505001 70",
                                 "2024-04-01 414015001 -5"));

    ASSERT_TRUE(cierre.RegenerarSaldosIniciales(2024, 3));
    EXPECT_EQ(saldos(), una);
}

TEST_F(CierreMensualTest, DiciembreLlevaSoloElBalanceAlPrimeroDeEneroYElAnioSiguienteLoArrastra)
{
    linea("2023-11-20", "110505001", 1000, 0);
    linea("2023-11-20", "414015001", 0, 1000);
    linea("2023-12-02", "613575001", 400, 0);
    linea("2023-12-02", "140505001", 0, 400);
    ASSERT_TRUE(CierreContable().RegenerarSaldosIniciales(2023, 12));
    const QStringList diciembre = saldos().filter("2024-01-01");
    EXPECT_THAT(diciembre, ElementsAre("2024-01-01 110505001 1000", "2024-01-01 140505001 -400"));

    linea("2024-01-15", "110505001", 0, 200);
    ASSERT_TRUE(CierreContable().RegenerarSaldosIniciales(2024, 1));
    // The new year writes its own 1 January rows in place of December's (the same figures),
    // and January carries the balance sheet only.
    EXPECT_EQ(saldos().filter("2024-01-01"), diciembre);
    EXPECT_THAT(saldos().filter("2024-02-01"),
                ElementsAre("2024-02-01 110505001 800", "2024-02-01 140505001 -400"));
    EXPECT_THAT(saldos().filter("2023-12-01"),
                ElementsAre("2023-12-01 110505001 1000", "2023-12-01 414015001 -1000"));
    EXPECT_EQ(fila(E::EstadoResultados, 1, 2024, "4", 3), 0);
    EXPECT_EQ(fila(E::BalancePrueba, 1, 2024, "1", 2), 600);
}

// The close posts its working date only, and the working date only moves on: once a month's
// balances are written, no line of an earlier month comes after them. The close rebuilds the
// month it closes from the balances through the month before and the month's lines, and reads
// no earlier month or year again, however many there are; the month closing on demand, which
// repairs, sums every line anew.
TEST_F(CierreMensualTest, ElCierreRehaceSoloElMesQueCierra)
{
    linea("2023-12-20", "110505001", 1000, 0);
    linea("2023-12-20", "414015001", 0, 1000);
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2023, 12, 20)));
    linea("2024-01-10", "110505001", 0, 200);
    linea("2024-01-10", "510595001", 200, 0);
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 1, 10)));
    const QStringList enero = saldos().filter("2024-0");
    ASSERT_THAT(enero, ElementsAre("2024-01-01 110505001 1000", "2024-01-01 360501001 -1000",
                                   "2024-02-01 110505001 800", "2024-02-01 360501001 -800",
                                   "2024-02-01 510595001 200"));
    // Lines no road of the program writes: an earlier year's and an earlier month's, after
    // their balances were carried.
    linea("2022-05-02", "110505001", 70, 0);
    linea("2024-01-11", "110505001", 5, 0);

    linea("2024-02-03", "110505001", 300, 0);
    linea("2024-02-03", "414015001", 0, 300);
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 2, 3)));
    EXPECT_THAT(saldos().filter("2024-0"),
                ElementsAre("2024-01-01 110505001 1000", "2024-01-01 360501001 -1000",
                            "2024-02-01 110505001 800", "2024-02-01 360501001 -800",
                            "2024-02-01 510595001 200", "2024-03-01 110505001 1100",
                            "2024-03-01 360501001 -1100", "2024-03-01 414015001 -300",
                            "2024-03-01 510595001 200"));

    ASSERT_TRUE(CierreContable().RegenerarSaldosIniciales(2024, 2));
    EXPECT_THAT(saldos().filter("2024-0"),
                ElementsAre("2024-01-01 110505001 1070", "2024-01-01 360501001 -1000",
                            "2024-02-01 110505001 875", "2024-02-01 360501001 -800",
                            "2024-02-01 510595001 200", "2024-03-01 110505001 1175",
                            "2024-03-01 360501001 -1100", "2024-03-01 414015001 -300",
                            "2024-03-01 510595001 200"));
}

// A month without a close left no balances to start the next from: its first close rebuilds
// the year from every line, as a year whose last close came before December leaves the next
// one no 1 January balances.
TEST_F(CierreMensualTest, SinLosSaldosDelMesAnteriorElCierreRehaceElAnio)
{
    linea("2023-11-20", "110505001", 1000, 0);
    linea("2023-11-20", "414015001", 0, 1000);
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2023, 11, 20)));
    ASSERT_TRUE(saldos().filter("2024-01-01").isEmpty());

    linea("2024-01-10", "110505001", 0, 200);
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 1, 10)));
    EXPECT_THAT(saldos().filter("2024-0"),
                ElementsAre("2024-01-01 110505001 1000", "2024-01-01 360501001 -1000",
                            "2024-02-01 110505001 800", "2024-02-01 360501001 -1000"));

    linea("2024-03-04", "110505001", 50, 0);
    linea("2024-03-04", "414015001", 0, 50);
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 3, 4)));
    EXPECT_THAT(saldos().filter("2024-0"),
                ElementsAre("2024-01-01 110505001 1000", "2024-01-01 360501001 -1000",
                            "2024-02-01 110505001 800", "2024-02-01 360501001 -1000",
                            "2024-03-01 110505001 800", "2024-03-01 360501001 -1000",
                            "2024-04-01 110505001 850", "2024-04-01 360501001 -1050",
                            "2024-04-01 414015001 -50"));
}

TEST_F(CierreMensualTest, UnaFallaNoCambiaNada)
{
    linea("2024-01-10", "110505001", 100, 0);
    ASSERT_TRUE(CierreContable().RegenerarSaldosIniciales(2024, 1));
    linea("2024-02-10", "110505001", 50, 0);
    fallaLaTabla("Konta", "INSERT");

    CierreContable cierre;
    dialogos->expectMessage(MessagePresenter::Kind::Plain); // the statement's own failure
    EXPECT_FALSE(cierre.RegenerarSaldosIniciales(2024, 2));
    EXPECT_FALSE(cierre.error().isEmpty());
    EXPECT_THAT(saldos(), ElementsAre("2024-02-01 110505001 100"));
}

// The rebuild knows the closing-balance rows by their kind: the stale row stored under another
// concept is replaced, and ordinary lines whose concept reads "Saldo al cierre ***" stay and
// count, this year's and the carried ones.
TEST_F(CierreMensualTest, LaReconstruccionReemplazaLosSaldosPorSuClaseYNoPorSuConcepto)
{
    linea("2023-12-10", "110505001", 40, 0, "Saldo al cierre ***");
    linea("2024-01-10", "110505001", 100, 0, "Saldo al cierre ***");
    saldo("2024-02-01", "110505001", 999, "Saldo trasladado");

    CierreContable cierre;
    ASSERT_TRUE(cierre.RegenerarSaldosIniciales(2024, 2)) << cierre.error().toStdString();

    EXPECT_THAT(saldos(), ElementsAre("2024-01-01 110505001 40", "2024-02-01 110505001 140",
                                      "2024-03-01 110505001 140"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Konta WHERE Clase = 0"), 2);
}

// The daily close takes the balances the month opened with by their kind, whatever their
// concept, and an ordinary line of the month that reads like one is a line.
TEST_F(CierreMensualTest, ElCierreDelDiaTomaLosSaldosDelMesPorSuClase)
{
    saldo("2024-03-01", "110505001", 500000, "Saldo trasladado");
    linea("2024-03-10", "110505001", 100, 0, "Saldo al cierre ***");

    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 3, 10)));

    EXPECT_THAT(saldos(),
                ElementsAre("2024-03-01 110505001 500000", "2024-04-01 110505001 500100"));
}

// The day's result line is known by its kind: a later close replaces the one stored under
// another concept, and an income line whose concept reads "UTILIDAD DEL EJERCICIO" stays and
// counts.
TEST_F(CierreMensualTest, ElResultadoDelDiaSeReemplazaPorSuClaseYNoPorSuConcepto)
{
    ASSERT_EQ(ConexionBD().comando(
                  "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, "
                  "Debito, Credito, Concepto, \"or\", Clase) VALUES ('Aut2024-03-05', 'Diario', "
                  "'2024-03-05', '360501001', 'RESULTADO', '0', 0, 777, 'Resultado anterior', "
                  "'1', ?)",
                  {qint32(LibroKonta::Clase::Resultado)}),
              1);
    linea("2024-03-05", "414015001", 0, 900, "UTILIDAD DEL EJERCICIO");

    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 3, 5)));

    const Parametros resultado{qint32(LibroKonta::Clase::Resultado)};
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM Konta WHERE Fecha = '2024-03-05' AND Clase = ?", resultado),
        1);
    EXPECT_EQ(suma("SELECT SUM(Credito) FROM Konta WHERE Fecha = '2024-03-05' AND Codigo = "
                   "'360501001' AND Concepto = 'UTILIDAD DEL EJERCICIO' AND Clase = ?",
                   resultado),
              900);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Konta WHERE Codigo = '414015001' AND Clase = 0"), 1);
}

TEST_F(CierreMensualTest, ElResultadoDelDiaSumaLasClasesCuatroASeis)
{
    linea("2024-03-05", "414015001", 0, 900);
    linea("2024-03-05", "613575001", 600, 0);
    linea("2024-03-04", "414015001", 0, 77); // another day
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 3, 5)));
    EXPECT_EQ(suma("SELECT SUM(Credito) FROM Konta WHERE Codigo = '360501001' AND "
                   "Concepto = 'UTILIDAD DEL EJERCICIO' AND Fecha = '2024-03-05'"),
              300);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 27 AND Funcion = 'E'"), 1);

    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 3, 6)));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Konta WHERE Codigo = '360501001' AND "
                     "Concepto = 'UTILIDAD DEL EJERCICIO'"),
              1)
        << "a day without income, expenses or costs has no result line";
}

// The first of a month holds the balance rows of the month before under its own date, and a
// date closed more than once runs the step more than once: the day's result is still one line,
// of the day's own lines.
TEST_F(CierreMensualTest, ElResultadoDelDiaEsUnaLineaAunqueElPasoSeRepita)
{
    linea("2024-03-20", "414015001", 0, 50000);
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 3, 20)));
    ASSERT_EQ(suma("SELECT COUNT(*) FROM Konta WHERE Fecha = '2024-04-01' AND Concepto = "
                   "'Saldo al cierre ***' AND Codigo = '414015001'"),
              1);

    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 4, 1)));
    EXPECT_EQ(suma("SELECT COUNT(*) FROM Konta WHERE Fecha = '2024-04-01' AND Concepto = "
                   "'UTILIDAD DEL EJERCICIO'"),
              0)
        << "the balance rows are no lines of the day";

    linea("2024-04-01", "414015001", 0, 7000);
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 4, 1)));
    linea("2024-04-01", "613575001", 2500, 0);
    ASSERT_TRUE(CierreContable().RegistrarUtilidadEjercicio(QDate(2024, 4, 1)));
    EXPECT_EQ(suma("SELECT COUNT(*) FROM Konta WHERE Fecha = '2024-04-01' AND Concepto = "
                   "'UTILIDAD DEL EJERCICIO'"),
              1);
    EXPECT_EQ(suma("SELECT Credito FROM Konta WHERE Fecha = '2024-04-01' AND Concepto = "
                   "'UTILIDAD DEL EJERCICIO'"),
              4500);
    EXPECT_EQ(suma("SELECT Credito FROM Konta WHERE Fecha = '2024-03-20' AND Concepto = "
                   "'UTILIDAD DEL EJERCICIO'"),
              50000);
}

TEST_F(CierreMensualTest, UnMesGeneradoCuadraYEneroEmpiezaResultadosEnCero)
{
    for (QDate d(2023, 12, 1); d <= QDate(2023, 12, 30); d = d.addDays(1)) {
        dia(d, 100000 + d.day() * 1000);
    }
    for (QDate d(2024, 1, 2); d <= QDate(2024, 1, 31); d = d.addDays(1)) {
        dia(d, 90000 + d.day() * 1000);
    }

    for (const auto &[mes, anio] : {std::pair{12, 2023}, std::pair{1, 2024}}) {
        SCOPED_TRACE(anio);
        const QList<double> prueba = total(E::BalancePrueba, mes, anio);
        EXPECT_DOUBLE_EQ(prueba.at(1), prueba.at(2)) << "debits equal credits";
        EXPECT_DOUBLE_EQ(fila(E::BalanceGeneral, mes, anio, "1", 2),
                         -total(E::BalanceGeneral, mes, anio).at(0))
            << "assets = liabilities + equity";
        const QString desde = QDate(anio, mes, 1).toString(Qt::ISODate);
        const QString hasta = QDate(anio, mes, 1).addMonths(1).toString(Qt::ISODate);
        EXPECT_DOUBLE_EQ(total(E::EstadoResultados, mes, anio).at(0),
                         suma("SELECT SUM(Credito) FROM Konta WHERE Concepto = "
                              "'UTILIDAD DEL EJERCICIO' AND Fecha >= ? AND Fecha < ?",
                              {desde, hasta}));
    }
    EXPECT_EQ(suma("SELECT SUM(\"centro de costo\") FROM Konta WHERE Fecha = '2024-01-01' AND "
                   "SUBSTR(Codigo, 1, 1) IN ('4', '5', '6')"),
              0);
    EXPECT_EQ(fila(E::EstadoResultados, 1, 2024, "4", 3),
              fila(E::EstadoResultados, 1, 2024, "4", 2))
        << "January's income accumulates from 0";
}

} // namespace
