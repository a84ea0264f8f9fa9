/*
 * Checks the accounting listings row by row against a small journal written to the test database.
 * A fixture stores journal lines and closing-balance rows, DAO_Konta queries or an OrigenRegistros
 * hand them to a ListadosKonta function, and mostradas() flattens the listing that comes back into
 * one text per row. Hidden sort keys are part of those texts, so a wrong key fails a test just as
 * a wrong amount does. Account names and codes are searched in the chart of accounts of the base,
 * and the calendar's date moves need no base at all.
 */
#include "accounting/CalendarioKonta.h"
#include "accounting/DAO_Konta.h"
#include "accounting/ListadosKonta.h"
#include "accounting/OrigenRegistros.h"

#include "data/FormatoReporte.h"

#include "PruebaKonta.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using L = ListadosKonta;

// A value as the grid writes it under its column's mask: amounts in whole pesos (a zero an
// empty cell), days dd/mm/yyyy; a value of another kind than its column's says so.
QString celda(ListadoReporte::Clase clase, const QVariant &v)
{
    // A cell without a value is blank whatever its column's kind, so this goes first; the type
    // checks below would otherwise report an empty amount as "no amount: ".
    if (!v.isValid() || v.isNull()) {
        return {};
    }
    switch (clase) {
    case ListadoReporte::Clase::Miles:
        return v.metaType() == QMetaType::fromType<double>() ? FormatoReporte::miles(v.toDouble())
                                                             : "no amount: " + v.toString();
    case ListadoReporte::Clase::Fecha:
        return v.metaType() == QMetaType::fromType<QDate>() ? v.toDate().toString("dd/MM/yyyy")
                                                            : "no date: " + v.toString();
    case ListadoReporte::Clase::Texto:
        return v.toString();
    default:
        return "unexpected column kind";
    }
}

// Each row as its cells, hidden keys too, joined by '|'.
QStringList mostradas(const L::Listado &l)
{
    QStringList r;
    for (const ListadoReporte::Fila &f : l.lista.filas) {
        QStringList celdas;
        for (int c = 0; c < l.lista.columnas.size(); ++c) {
            // Past the end of a short row value(c) gives an invalid QVariant, which celda() writes
            // as an empty cell, so a row with fewer values than columns still gets all its
            // separators.
            celdas << celda(l.lista.columnas.at(c).clase, f.valores.value(c));
        }
        r << celdas.join('|');
    }
    return r;
}

// March 2024 of the cash account: it opens the month with 500,000 carried, takes 250,000 and
// pays 50,000, and closes it with 700,000; a line of March 2023 belongs to another year.
class ListadosKontaTest : public PruebaKonta {
protected:
    void SetUp() override
    {
        PruebaKonta::SetUp();
        // A month's closing balance is stored on the first day of the next month, so the row of
        // 2024-04-01 is what March closes with. It agrees with the lines: 500,000 + 250,000 -
        // 50,000 = 700,000.
        saldo("2024-03-01", "110505001", 500000);
        linea("2024-03-10", "110505001", 250000, 0, "Ventas");
        linea("2024-03-10", "414015001", 0, 250000, "Ventas");
        linea("2024-03-20", "110505001", 0, 50000, "Pago");
        linea("2024-03-20", "510595001", 50000, 0, "Pago");
        saldo("2024-04-01", "110505001", 700000);
        // Same account and same month number as the lines above, one year earlier: a query that
        // filtered by month alone would bring its 999 into the March 2024 listings.
        linea("2023-03-15", "110505001", 999, 0, "Ventas");
    }
};

// The last cell is the sort key: 0 for the opening, the day of the month for a line (10 and 20
// here) and 50 for the closing. No day passes 31, so 50 keeps the closing row at the end.
TEST_F(ListadosKontaTest, ElAuxiliarDeUnaCuentaAbreMueveYCierraElMesDeSuAnio)
{
    const L::Listado marzo = L::AuxiliarCuentaMes("110505001", 3, 2024);

    QStringList titulos;
    for (const ListadoReporte::Columna &c : marzo.lista.columnas) {
        titulos << c.titulo;
    }
    EXPECT_THAT(titulos, ElementsAre("Fecha", "Nombre", "Debito", "Credito", "Saldo", ""));
    EXPECT_THAT(mostradas(marzo),
                ElementsAre("01/03/2024|Saldo Inicial... |||500.000|0",
                            "10/03/2024|Ventas|250.000|||10", "20/03/2024|Pago||50.000||20",
                            "31/03/2024|Saldo al Cierrre... |||700.000|50"));
    EXPECT_TRUE(marzo.lista.columnas.last().oculta) << "the sort key stays hidden";
}

// There is no balance row on 1 January or on 1 February, so both amounts are empty, yet the
// opening and closing rows are still listed with their keys 0 and 50.
TEST_F(ListadosKontaTest, EneroSinSaldoArrastradoAbreVacioYSinCierreLoDice)
{
    EXPECT_THAT(
        mostradas(L::AuxiliarCuentaMes("110505001", 1, 2024)),
        ElementsAre("01/01/2024|Saldo Inicial... ||||0", "31/01/2024|Saldo al Cierre... ||||50"));
}

// March has four lines on three accounts, two of them on 110505001, and they come out as three
// account rows. The balance row of that account adds none, and a "General" row follows the
// accounts.
TEST_F(ListadosKontaTest, ElAuxiliarDelMesListaCadaCuentaUnaVez)
{
    Recordset mes = DAO_Konta().DiarioMes(3, 2024);

    EXPECT_THAT(mostradas(L::AuxiliarContableMes(mes)),
                ElementsAre("detalle|110505001|", "detalle|414015001|", "detalle|510595001|",
                            "General|999999|900000"));
}

// The first date gives the opening balance and, through its month, the month to list: from 1 March
// the ledger opens with that day's 500,000 and lists April. The second date appears on the totals
// row, which is why 15/03 stands below 10/04. The final balance is 500,000 + 100 - 30 = 500,070.
TEST_F(ListadosKontaTest, ElMayorDeUnaCuentaTomaElMesSiguienteYElSaldoDelDia)
{
    // The later day is stored first, so a listing in insertion order would fail.
    linea("2024-04-10", "110505001", 100, 0, "Abono");
    linea("2024-04-02", "110505001", 0, 30, "Retiro");
    Recordset cuenta = DAO_Konta().DiarioCuenta("110505001");

    const L::Listado mayor = L::MayorCuenta(cuenta, QDate(2024, 3, 1), QDate(2024, 3, 15));

    EXPECT_THAT(mostradas(mayor),
                ElementsAre("01/03/2024|Saldo Inicial|||500.000", "02/04/2024|Retiro||30|",
                            "10/04/2024|Abono|100||", "15/03/2024| Totales |100|30|500.070"));
}

// Unlike the month's list of accounts, this one keeps the balance row, but with both amounts
// empty, so it adds nothing to the totals: 250,000 + 50,000 = 300,000 on either side. The totals
// row carries the date passed in, not that of the last line.
TEST_F(ListadosKontaTest, ElListadoDeLaFuenteVaPorFechaConSusTotales)
{
    Recordset mes = DAO_Konta().DiarioMes(3, 2024);

    const L::Listado l = L::ListarMovimientos(mes, QDate(2024, 3, 15));

    EXPECT_THAT(mostradas(l), ElementsAre("01/03/2024|Saldo al cierre ***|||110505001",
                                          "10/03/2024|Ventas|250.000||110505001",
                                          "10/03/2024|Ventas||250.000|414015001",
                                          "20/03/2024|Pago||50.000|110505001",
                                          "20/03/2024|Pago|50.000||510595001",
                                          "15/03/2024| Totales |300.000|300.000|"));
}

// Cents that a sum of doubles would leave a hair off: 0.1 + 0.2 of a peso on one day.
TEST_F(ListadosKontaTest, LosTotalesSumanExactoYSonFilasDeTotal)
{
    // As doubles, 0.1 + 0.2 gives 0.30000000000000004, which is not equal to 0.3, so a listing
    // that simply added doubles would fail the exact comparison below.
    linea("2024-04-25", "110505001", 0.1, 0, "Propina");
    linea("2024-04-25", "110505001", 0.2, 0, "Propina");
    linea("2024-04-25", "414015001", 0, 0.3, "Propina");
    Recordset dia = DAO_Konta().DiarioFecha(QDate(2024, 4, 25));
    Recordset cuenta = DAO_Konta().DiarioCuenta("110505001");

    const L::Listado listado = L::ListarMovimientos(dia, QDate(2024, 4, 25));
    const L::Listado voucher = L::ComprobanteDiario(dia, QDate(2024, 4, 25));
    // The ledger from the last day of March: April's lines, the closing row of its first day
    // not among them.
    const L::Listado mayor = L::MayorCuenta(cuenta, QDate(2024, 3, 31), QDate(2024, 4, 25));

    for (const L::Listado *l : {&listado, &voucher, &mayor}) {
        QList<int> totales;
        for (int f = 0; f < l->lista.filas.size(); ++f) {
            if (l->lista.filas.at(f).resalte == ListadoReporte::Resalte::Total) {
                totales << f;
            }
        }
        // The totals row is found by its highlight, not by its text, and there must be exactly
        // one. The ASSERT also keeps first() from running on an empty list.
        ASSERT_EQ(totales.size(), 1);
        const int t = totales.first();
        EXPECT_TRUE(l->lista.valor(t, "Detalle").toString().contains("Totales") ||
                    l->lista.valor(t, "Nombre").toString().contains("Totales"));
        // The debit column is titled with or without two leading spaces, depending on the listing.
        // Both titles are looked up and added, so the one a listing lacks has to read as zero; the
        // sum is compared with 0.3 without any tolerance.
        EXPECT_EQ(l->lista.filas.at(t).valores.value(l->lista.columna("Debito")).toDouble() +
                      l->lista.filas.at(t).valores.value(l->lista.columna("  Debito")).toDouble(),
                  0.3);
    }
    EXPECT_TRUE(voucher.mensajes.isEmpty()) << "0.1 + 0.2 against 0.3 balances";
}

// Each listing asks for a part of the grid's width for every column it shows, and together no
// more than the whole; its sort key asks for none.
TEST_F(ListadosKontaTest, CadaColumnaMostradaPideSuParteDelAncho)
{
    Recordset mes = DAO_Konta().DiarioMes(3, 2024);
    Recordset cuenta = DAO_Konta().DiarioCuenta("110505001");
    Recordset dia = DAO_Konta().DiarioFecha(QDate(2024, 3, 10));
    OrigenRegistros origen;
    origen.setRegistros(DAO_Konta().DiarioMes(3, 2024));
    const QList<std::pair<const char *, L::Listado>> listados = {
        {"AuxiliarContableMes", L::AuxiliarContableMes(mes)},
        {"MayorCuenta", L::MayorCuenta(cuenta, QDate(2024, 3, 1), QDate(2024, 3, 15))},
        {"ListarMovimientos", L::ListarMovimientos(mes, QDate(2024, 3, 15))},
        {"AuxiliarCuentaMes", L::AuxiliarCuentaMes("110505001", 3, 2024)},
        {"ComprobanteDiario", L::ComprobanteDiario(dia, QDate(2024, 3, 10))},
        {"BuscarMovimientoMes", L::BuscarMovimientoMes(origen, "detalle")}};
    for (const auto &[nombre, l] : listados) {
        double suma = 0;
        for (const ListadoReporte::Columna &c : l.lista.columnas) {
            if (c.oculta) {
                EXPECT_EQ(c.parte, 0) << nombre;
                continue;
            }
            EXPECT_GT(c.parte, 0) << nombre << " " << c.titulo.toStdString();
            suma += c.parte;
        }
        EXPECT_GT(suma, 0.9) << nombre;
        // The shares are fractions added as doubles, so the upper bound leaves 1e-9 for rounding,
        // while the lower bound of 0.9 catches a listing that would leave a good part of the grid
        // unused.
        EXPECT_LE(suma, 1.0 + 1e-9) << nombre;
    }
}

// The voucher of one day.
// The voucher of a day hands its sums as numbers, to the ten-thousandth the books hold, under
// "Currency": the grid writes them, and a workbook or a sum reads them unchanged.
TEST_F(ListadosKontaTest, LasSumasDelComprobanteDeUnaFechaSonNumerosEnMoneda)
{
    // This amount needs all four decimals: rounded to cents it would read 0.25. It has no opposite
    // entry, so the day does not balance, and its lines are listed all the same.
    linea("2024-03-10", "530505001", 0.2525, 0, "Intereses");

    const ListadoReporte l = L::ComprobanteDeFecha(QDate(2024, 3, 10));

    QStringList titulos;
    QList<ListadoReporte::Clase> clases;
    for (const ListadoReporte::Columna &c : l.columnas) {
        titulos << c.titulo;
        clases << c.clase;
    }
    using C = ListadoReporte::Clase;
    EXPECT_THAT(titulos, ElementsAre("FECHA", "CODIGO", "CONCEPTO", "Débito", "Crédito"));
    EXPECT_THAT(clases, ElementsAre(C::Texto, C::Texto, C::Texto, C::Moneda, C::Moneda));
    QStringList filas;
    for (int f = 0; f < l.filas.size(); ++f) {
        const QVariant d = l.valor(f, "Débito");
        const QVariant h = l.valor(f, "Crédito");
        // Both amounts must be doubles even on the side a line does not use, which therefore reads
        // 0.0000 and not an empty value. A wrong type stops the test before the texts are
        // compared.
        ASSERT_EQ(d.metaType(), QMetaType::fromType<double>());
        ASSERT_EQ(h.metaType(), QMetaType::fromType<double>());
        filas << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(l.valor(f, "FECHA").toString(), l.valor(f, "CODIGO").toString(),
                          l.valor(f, "CONCEPTO").toString(), QString::number(d.toDouble(), 'f', 4),
                          QString::number(h.toDouble(), 'f', 4));
    }
    EXPECT_THAT(filas, ElementsAre("10/03/2024|110505001|Ventas|250000.0000|0.0000",
                                   "10/03/2024|414015001|Ventas|0.0000|250000.0000",
                                   "10/03/2024|530505001|Intereses|0.2525|0.0000"));

    const ListadoReporte vacio = L::ComprobanteDeFecha(QDate(2024, 3, 11));
    EXPECT_EQ(vacio.columnas.size(), 5) << "a day without lines keeps its columns";
    EXPECT_THAT(vacio.filas, IsEmpty());
}

struct CasoComprobante {
    const char *nombre;
    double debito;
    double credito;
    // Cells in the order code, name, debit, credit, concept and sort key; the heading and the
    // totals put their text in the name cell.
    std::vector<const char *> filas;
    // Empty for a day that balances. The test reads its first character to decide which current
    // row to expect.
    const char *mensaje;
};

class ComprobanteDiarioTest : public PruebaKonta,
                              public ::testing::WithParamInterface<CasoComprobante> {};

TEST_P(ComprobanteDiarioTest, EncabezaSumaYDiceSiNoCuadra)
{
    const CasoComprobante &c = GetParam();
    saldo("2024-03-31", "110505001", 123); // a closing-balance row is no line of the day
    linea("2024-03-31", "110505001", c.debito, 0, "Ventas");
    linea("2024-03-31", "414015001", 0, c.credito, "Ventas");
    Recordset dia = DAO_Konta().DiarioFecha(QDate(2024, 3, 31));

    const L::Listado l = L::ComprobanteDiario(dia, QDate(2024, 3, 31));

    EXPECT_THAT(mostradas(l), ::testing::ElementsAreArray(c.filas));
    EXPECT_EQ(l.mensajes.join(' '), QString::fromLatin1(c.mensaje));
    EXPECT_EQ(l.filaActual, *c.mensaje ? 5 : 0) << "an unbalanced day shows its totals row";
}

// A difference of one peso is enough for the message in "Descuadrado", while in
// "RuidoBajoElCentavo" both sides are 2000.3 reached by different sums and must count as equal.
// With both sums at zero, "SoloCeros" expects the two lines alone, without heading, blank rows or
// totals.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComprobanteDiarioTest,
    ::testing::Values(
        CasoComprobante{"Cuadrado",
                        200000,
                        200000,
                        {"|Comprobante dia 31/03/2024||||310",
                         "110505001|detalle|200.000||Ventas|311",
                         "414015001|detalle||200.000|Ventas|311", "|||||312",
                         "|Totales   31/03/2024|200.000|200.000||313", "|||||314", "|||||"},
                        ""},
        CasoComprobante{"Descuadrado",
                        200000,
                        199999,
                        {"|Comprobante dia 31/03/2024||||310",
                         "110505001|detalle|200.000||Ventas|311",
                         "414015001|detalle||199.999|Ventas|311", "|||||312",
                         "|Totales   31/03/2024|200.000|199.999||313", "|||||314", "|||||"},
                        " Este comprobante no esta Balanceado  31/03/2024"},
        CasoComprobante{"RuidoBajoElCentavo",
                        1000.1 + 1000.2,
                        2000.3,
                        {"|Comprobante dia 31/03/2024||||310",
                         "110505001|detalle|2.000||Ventas|311",
                         "414015001|detalle||2.000|Ventas|311", "|||||312",
                         "|Totales   31/03/2024|2.000|2.000||313", "|||||314", "|||||"},
                        ""},
        CasoComprobante{"SoloCeros",
                        0,
                        0,
                        {"110505001|detalle|||Ventas|311", "414015001|detalle|||Ventas|311"},
                        ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(ListadosKontaTest, LaBusquedaDelMesListaCadaAsientoUnaVezYHasta50)
{
    // Writes 60 different codes, 510500000 to 510500059. With 510595001 from the fixture, "5105"
    // has 61 distinct accounts to find, so a result of 50 shows that the list was cut.
    for (int i = 0; i < 60; ++i) {
        linea("2024-03-25", QStringLiteral("5105%1").arg(i, 5, 10, QLatin1Char('0')), 1, 0,
              "Nomina");
    }
    OrigenRegistros mes;
    mes.setRegistros(DAO_Konta().DiarioMes(3, 2024));

    // Three rows of March hold 110505001: the balance row and two lines. The lines share name and
    // code and collapse into one entry; the balance row has another name and stays apart.
    EXPECT_THAT(mostradas(L::BuscarMovimientoMes(mes, "110505")),
                ElementsAre("Saldo Inicial|110505001", "detalle|110505001"))
        << "the lines found twice, listed once";
    EXPECT_EQ(L::BuscarMovimientoMes(mes, "5105").lista.filas.size(), 50);
    // A text of 101 characters draws two messages at once, one because nothing matches and one
    // because it is too long, and their order is checked too.
    const L::Listado nada = L::BuscarMovimientoMes(mes, QString(101, 'z'));
    EXPECT_THAT(nada.lista.filas, IsEmpty());
    EXPECT_THAT(nada.mensajes, ElementsAre("No encuentro ese nombre", "No puede escribri mas .."));
}

// The flag tells whether something matched, which is not the same as whether something is listed,
// so a caller can't work it out from an empty list.
TEST_F(ListadosKontaTest, LasCuentasSeBuscanPorNombreYCodigoEnElPlan)
{
    OrigenRegistros plan;
    plan.setRegistros(DAO_Konta().CuentasArbolPuc(QString()));
    // Starts false, and is true again before the search for "zzzz", so the test sees the search
    // both set the flag and clear it.
    bool hallado = false;

    EXPECT_THAT(L::CuentasPorNombre(plan, "cajas menores", &hallado),
                ElementsAre(QStringList{"CAJAS MENORES", "110510"}));
    EXPECT_TRUE(hallado);
    EXPECT_EQ(L::CuentasPorNombre(plan, "de", &hallado).size(), 50);
    EXPECT_THAT(L::CuentasPorNombre(plan, "x", &hallado), IsEmpty());
    EXPECT_TRUE(hallado) << "\"x\" finds, and lists nothing";
    EXPECT_THAT(L::CuentasPorNombre(plan, "zzzz", &hallado), IsEmpty());
    EXPECT_FALSE(hallado);
    // 110505 and its auxiliary 110505001 have the same name and both are listed: entries are not
    // merged by name. 1105 is shorter than the text sought and stays out.
    EXPECT_THAT(L::CuentasPorCodigo(plan, "11050"),
                ElementsAre(QStringList{"CAJA GENERAL", "110505"},
                            QStringList{"CAJA GENERAL", "110505001"}));
}

// The code is trimmed and read through its prefixes 1, 11, 1105 and 110505, whose names are joined
// from the class down. One text gives each name its own line, the other separates them with two
// spaces; the trailing spaces and line breaks are part of the compared value.
TEST_F(ListadosKontaTest, ElTituloVaDeLaClaseALaCuenta)
{
    const L::Titulo t = L::TituloCuentaPuc(" 110505 ");

    EXPECT_EQ(t.caption, QStringLiteral("ACTIVO\nDISPONIBLE\nCAJA\nCAJA GENERAL   \n\n\n\n"));
    EXPECT_EQ(t.encabezado, QStringLiteral("ACTIVO  DISPONIBLE  CAJA  CAJA GENERAL  "));
}

// The name of an account through its code's prefixes: the shortest named one, 9 to 5.
struct CasoNombre {
    const char *nombre;
    const char *codigo;
    const char *esperado;
};

class NombreCuentaPucTest : public PruebaKonta, public ::testing::WithParamInterface<CasoNombre> {};

TEST_P(NombreCuentaPucTest, ElPrefijoMasCortoConNombreGana)
{
    // Adds a named and an unnamed auxiliary under 110510. The named one shows that the shorter
    // prefix wins even over the name stored for the full code.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO PUC (Codigo, Nombre) VALUES ('110510001', "
                                   "'CAJA MENOR UNO'), ('110510002', '')"),
              2);

    EXPECT_EQ(L::NombreCuentaPuc(GetParam().codigo), QString::fromUtf8(GetParam().esperado));
}

// 110515999 is not added by the test and takes its name from 110515. 1105 gives nothing, although
// it is an account of the plan, because prefixes shorter than five digits are not tried.
INSTANTIATE_TEST_SUITE_P(
    Casos, NombreCuentaPucTest,
    ::testing::Values(CasoNombre{"SeisCifrasSobreNueve", "110510001", "CAJAS MENORES"},
                      CasoNombre{"AuxiliarSinNombre", "110510002", "CAJAS MENORES"},
                      CasoNombre{"SoloLaSubcuenta", "110515999", "MONEDA EXTRANJERA"},
                      CasoNombre{"CuatroCifras", "1105", ""},
                      CasoNombre{"NadaConNombre", "99999", ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The calendar's moves.
TEST(CalendarioKontaTest, MesesDiasYLaListaQueDaLaVuelta)
{
    // The two moves are not inverses: forward lands on the first day of the next month, backward
    // on the last day of the previous one, which is 29 February in 2024 and 28 February in 2023.
    EXPECT_EQ(CalendarioKonta::MesSiguiente(QDate(2024, 12, 17)), QDate(2025, 1, 1));
    EXPECT_EQ(CalendarioKonta::MesSiguiente(QDate(2024, 1, 31)), QDate(2024, 2, 1));
    EXPECT_EQ(CalendarioKonta::MesAnterior(QDate(2024, 3, 1)), QDate(2024, 2, 29));
    EXPECT_EQ(CalendarioKonta::MesAnterior(QDate(2023, 3, 1)), QDate(2023, 2, 28));
    // Day names end in a space and month names don't, and the comparison includes it.
    EXPECT_EQ(CalendarioKonta::NombreDia(QDate(2024, 3, 3)), QStringLiteral("Domingo "));
    EXPECT_EQ(CalendarioKonta::NombreDia(QDate(2024, 3, 5)), QStringLiteral("Martes "));
    EXPECT_EQ(CalendarioKonta::NombreMes(9), QStringLiteral("Septiembre"));

    // Index 0 means December of the previous year and 13 January of the next. The index is passed
    // by reference and comes back as 12 or 1, a real month again.
    int indice = 0;
    int anio = 2024;
    EXPECT_EQ(CalendarioKonta::CambiarMes(indice, anio), QDate(2023, 12, 1));
    EXPECT_EQ(indice, 12);
    indice = 13;
    anio = 2024;
    EXPECT_EQ(CalendarioKonta::CambiarMes(indice, anio), QDate(2025, 1, 1));
    EXPECT_EQ(indice, 1);
    // The year is not reset here: the call above, given 13, has moved it from 2024 to 2025, so
    // getting July 2025 proves that the year is written back as well.
    indice = 7;
    EXPECT_EQ(CalendarioKonta::CambiarMes(indice, anio), QDate(2025, 7, 1));
}

// A closing-balance row is known by its kind, not by its concept: one stored under another
// concept is still the balance the month opens and closes with, and an ordinary line whose
// concept reads "Saldo al cierre ***" is still a line of its day.
class CierrePorClaseTest : public ListadosKontaTest {
protected:
    void SetUp() override
    {
        // Calls the base fixture directly and skips ListadosKontaTest::SetUp(), whose lines and
        // balances would mix with these and change the tables expected below.
        PruebaKonta::SetUp();
        saldo("2024-03-01", "110505001", 500000, "Saldo trasladado");
        // The lines carry the concept that saldo() writes by default and the balance rows carry
        // another, so a filter by concept would take each kind for the other.
        linea("2024-03-05", "110505001", 70000, 0, "Saldo al cierre ***");
        linea("2024-03-05", "414015001", 0, 70000, "Saldo al cierre ***");
        saldo("2024-04-01", "110505001", 570000, "Saldo trasladado");
        linea("2024-04-03", "110505001", 0, 20000, "Saldo al cierre ***");
    }
};

TEST_F(CierrePorClaseTest, ElAuxiliarAbreYCierraConLosSaldosYListaLasLineas)
{
    EXPECT_THAT(mostradas(L::AuxiliarCuentaMes("110505001", 3, 2024)),
                ElementsAre("01/03/2024|Saldo Inicial... |||500.000|0",
                            "05/03/2024|Saldo al cierre ***|70.000|||5",
                            "31/03/2024|Saldo al Cierrre... |||570.000|50"));
}

// The cash account must be listed through its line, under the name "detalle", and not a second
// time under the "Saldo Inicial" of its balance row.
TEST_F(CierrePorClaseTest, ElAuxiliarDelMesDejaFueraLosSaldos)
{
    Recordset mes = DAO_Konta().DiarioMes(3, 2024);

    EXPECT_THAT(mostradas(L::AuxiliarContableMes(mes)),
                ElementsAre("detalle|110505001|", "detalle|414015001|", "General|999999|900000"));
}

// The balance is 500,000 - 20,000 = 480,000. The March line is absent because a ledger from 1
// March lists April, and April's own balance of 570,000 is neither a row nor part of the sum.
TEST_F(CierrePorClaseTest, ElMayorAbreConElSaldoDelDiaYListaLasLineas)
{
    Recordset cuenta = DAO_Konta().DiarioCuenta("110505001");

    EXPECT_THAT(mostradas(L::MayorCuenta(cuenta, QDate(2024, 3, 1), QDate(2024, 3, 15))),
                ElementsAre("01/03/2024|Saldo Inicial|||500.000",
                            "03/04/2024|Saldo al cierre ***||20.000|",
                            "15/03/2024| Totales ||20.000|480.000"));
}

// For day 5 the sort keys run from 50 to 54, by the same rule that gives 310 to 314 for day 31. 1
// April holds nothing but a balance row, so its voucher is empty, without even a heading.
TEST_F(CierrePorClaseTest, ElComprobanteDelDiaListaLasLineasYNoLosSaldos)
{
    Recordset conLineas = DAO_Konta().DiarioFecha(QDate(2024, 3, 5));
    Recordset soloSaldo = DAO_Konta().DiarioFecha(QDate(2024, 4, 1));

    EXPECT_THAT(mostradas(L::ComprobanteDiario(conLineas, QDate(2024, 3, 5))),
                ElementsAre("|Comprobante dia 05/03/2024||||50",
                            "110505001|detalle|70.000||Saldo al cierre ***|51",
                            "414015001|detalle||70.000|Saldo al cierre ***|51", "|||||52",
                            "|Totales   05/03/2024|70.000|70.000||53", "|||||54", "|||||"));
    EXPECT_THAT(mostradas(L::ComprobanteDiario(soloSaldo, QDate(2024, 4, 1))), IsEmpty());
}

} // namespace
