/*
 * Builds the daily cash report as an HTML page from the history of closed days and checks its
 * sections. Rows go into CONGEN, RVENT and CORRECCIONES, informe.pagina() returns the page for a
 * day or a range, and tabla() turns the table under one title into rows of cells joined by '|',
 * which the tests compare. ventas() writes the page to a file, and the last test has Chromium load
 * a page, to check the tree the browser builds and take a screenshot. That test is skipped when
 * Chromium is not installed.
 */
#include "PruebaInformes.h"

#include "reports/VbReport.h"

#include "support/FakeShell.h"

#include "platform/Shell.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <optional>

namespace {

// Two closed days, 2024-03-03 and 2024-03-04, of the waiters ANA and LUIS in the kitchen and the
// bar, on table 5 of the zone "Terraza" and on counter account 1002.
class VbReportTest : public PruebaInformes {
protected:
    void SetUp() override
    {
        PruebaInformes::SetUp();
        ASSERT_EQ(ConexionBD().comando("INSERT INTO ZONAS (id, Nombre) VALUES ('0', 'Salon'), "
                                       "('1', 'Terraza')"),
                  2);
        // Zone 1 is "Terraza". Account 1002 gets no row here, which is why its sales stay out of
        // the section by zone.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO MESAS (idmesa, Zona) VALUES ('5', 1)"), 1);
        // This calls the venta() declared below, which hides the one of PruebaInformes: that one
        // writes the open day, this one the history.
        venta("2024-03-03", "TINTO", 2, 6000, "COCINA", "ANA", "5");
        venta("2024-03-04", "TINTO", 1, 3000, "COCINA", "ANA", "5");
        venta("2024-03-04", "CERVEZA", 3, 15000, "BAR", "LUIS", "1002");
    }

    // A sale line of a closed day, its tax base and tax adding up to its value.
    static void venta(const QString &fecha, const QString &nombre, double cantidad, double valor,
                      const QString &area, const QString &mesero, const QString &mesa,
                      double descuento = 0)
    {
        // The tax is always 0 and the base is the value less the discount, so a discount shows as
        // the gap between the value and base plus tax: 5,000 with 1,000 off has a base of 4,000.
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                      "mesero, Especie, estado, idfactura, concepto, BImp, Impx, ImpVr, CODIGOC, "
                      "Tercero) VALUES (?, ?, ?, ?, ?, '12:00:00', ?, 'Efectivo', 'Cancelado', "
                      "'77', 'Ventas', ?, 'IVA', 0, ?, '0')",
                      {mesa, nombre, cantidad, valor, fecha, mesero, valor - descuento, area}),
                  0);
    }

    // The cells of the table that follows a section's title, row by row, without their markup.
    static QStringList tabla(const QString &pagina, const QString &titulo)
    {
        // The closing tag is part of the search, so "Ventas" does not stop at "Ventas por Mesero".
        // The table taken is the first one to close after the title.
        const qsizetype inicio = pagina.indexOf(QStringLiteral("<h2>") + titulo + "</h2>");
        const qsizetype fin = pagina.indexOf(QStringLiteral("</table>"), inicio);
        // A missing section gives a readable row in place of an empty list, so the failure names
        // the title that was looked for.
        if (inicio < 0 || fin < 0) {
            return {QStringLiteral("(sin ") + titulo + ")"};
        }
        QStringList filas;
        const QString cuerpo = pagina.mid(inicio, fin - inicio);
        // The dot does not match a line break, so a row is found only when it is written on one
        // line and its tag has no attributes.
        static const QRegularExpression fila(QStringLiteral("<tr>(.*?)</tr>"));
        // Header and data cells are both taken, which makes the column names the first row. An
        // empty cell is captured as an empty text and keeps its place between the bars.
        static const QRegularExpression celda(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"));
        static const QRegularExpression marcas(QStringLiteral("<[^>]+>"));
        for (auto f = fila.globalMatch(cuerpo); f.hasNext();) {
            QStringList celdas;
            const QString contenido = f.next().captured(1);
            for (auto c = celda.globalMatch(contenido); c.hasNext();) {
                // Only tags are removed; entities such as &amp; stay, so the tests can see whether
                // a name was escaped.
                celdas << c.next().captured(1).remove(marcas);
            }
            filas << celdas.join('|');
        }
        return filas;
    }

    VbReport informe;
};

TEST_F(VbReportTest, ElInformeSumaTodosLosDiasDelRango)
{
    const QString rango = informe.pagina(QDate(2024, 3, 3), QDate(2024, 3, 4));
    // A null end date asks for the first day alone.
    const QString dia = informe.pagina(QDate(2024, 3, 3), QDate());

    EXPECT_THAT(tabla(rango, "Ventas"),
                ::testing::ElementsAre("Nombre|Cantidad|Impuesto|Base Impuesto|Total Pagado|Area",
                                       "CERVEZA|3|0|15.000|15.000|BAR",
                                       "TINTO|3|0|9.000|9.000|COCINA", "Total|6|0|24.000|24.000"));
    // On the 3rd there is just the sale of 2 TINTO for 6,000. Over both days TINTO adds up to 2 +
    // 1 = 3 and 6,000 + 3,000 = 9,000, and with the 15,000 of CERVEZA the total is 24,000.
    EXPECT_THAT(tabla(dia, "Ventas").last(), "Total|2|0|6.000|6.000");
    EXPECT_TRUE(rango.contains("<h1>COMPROBANTE DE INFORME DIARIO CAJA 03/03/2024 a "
                               "04/03/2024</h1>"));
    EXPECT_TRUE(dia.contains("<title>COMPROBANTE DE INFORME DIARIO CAJA 03/03/2024</title>"));
}

// Three invoices of 6,800 at 19 % on one day: each charged 1,085.71 of tax and printed 1,086.
// The sales by product and by area give the 3,258 the invoices charged, not the 3,257 of their
// lines summed, and the base what is left of the 20,400 they charged.
TEST_F(VbReportTest, ElImpuestoDeLasVentasEsElQueCobraronLasFacturas)
{
    // Three different invoice numbers are needed, because the tax is rounded invoice by invoice: 3
    // x 1,086 = 3,258, and the base is 20,400 - 3,258 = 17,142.
    for (const char *factura : {"201", "202", "203"}) {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                      "mesero, Especie, estado, idfactura, concepto, BImp, Impx, ImpVr, CODIGOC, "
                      "Tercero) VALUES ('5', 'ALMUERZO', 1, 6800, '2024-03-05', '12:00:00', "
                      "'ANA', 'Efectivo', 'Cancelado', ?, 'Ventas', 5714.2857, 'IVA 19%', "
                      "1085.7143, 'COCINA', '0')",
                      {QString::fromLatin1(factura)}),
                  0);
    }

    // None of the fixture's sales falls on the 5th, so the totals come from these three lines
    // alone.
    const QString pagina = informe.pagina(QDate(2024, 3, 5), QDate());

    EXPECT_THAT(tabla(pagina, "Ventas"),
                ::testing::ElementsAre("Nombre|Cantidad|Impuesto|Base Impuesto|Total Pagado|Area",
                                       "ALMUERZO|3|3.258|17.142|20.400|COCINA",
                                       "Total|3|3.258|17.142|20.400"));
    EXPECT_THAT(tabla(pagina, "Ventas por Area de Preparacion"),
                ::testing::ElementsAre("Area|Cantidad|Impuesto|Base Impuesto|Total Pagado",
                                       "COCINA|3|3.258|17.142|20.400",
                                       "Total|3|3.258|17.142|20.400"));
}

TEST_F(VbReportTest, UnMeseroSinVentasEnUnAreaCuentaCeroEnSuTotal)
{
    const QString pagina = informe.pagina(QDate(2024, 3, 3), QDate(2024, 3, 4));

    // The areas become the columns. ANA sold nothing in the bar and LUIS nothing in the kitchen:
    // their cells stay empty, yet the totals below still add up.
    EXPECT_THAT(tabla(pagina, "Ventas por Mesero"),
                ::testing::ElementsAre("Mesero|BAR|COCINA", "ANA||9.000", "LUIS|15.000|",
                                       "Total|15.000|9.000"));
    // Both TINTO sales were on table 5, 6,000 + 3,000. The bar has no column at all, since its one
    // sale belongs to account 1002.
    EXPECT_THAT(tabla(pagina, "Venta por Area de Servicio"),
                ::testing::ElementsAre("Zona|COCINA", "Terraza|9.000", "Total|9.000"))
        << "the counter account is no table of the map";
}

TEST_F(VbReportTest, SoloLosProductosConDescuentoVanALosDescuentos)
{
    // Its base is 4,000 for a value of 5,000, which leaves 1,000 of discount; the day's TINTO and
    // CERVEZA have no such gap and must not be listed.
    venta("2024-03-04", "LIMONADA", 1, 5000, "BAR", "LUIS", "1002", 1000);

    const QString pagina = informe.pagina(QDate(2024, 3, 4), QDate());

    EXPECT_THAT(
        tabla(pagina, "Descuentos"),
        ::testing::ElementsAre("Nombre|Cantidad|Descuento", "LIMONADA|1|1.000", "Total|1|1.000"));
}

TEST_F(VbReportTest, UnaAnulacionSinFacturaDejaSuCeldaVaciaYLosNombresSeEscapan)
{
    // The row has no invoice number, hence the two bars together after 2.500. The name holds an
    // ampersand and something that looks like a tag.
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CORRECCIONES (NombreProducto, Cantidad, Valor, "
                                  "Fecha, Hora, Mesero, horacorrec, responsable, Concepto) VALUES "
                                  "('PAN & <QUESO>', -1, 2500, '2024-03-04', '12:00:00', 'ANA', "
                                  "'12:10:00', 'CAJERO UNO', 'Comanda Borrada')"),
              0);

    const QString pagina = informe.pagina(QDate(2024, 3, 4), QDate());

    // tabla() removes tags, so a <QUESO> written without escaping would vanish from the cell and
    // the text would not match.
    EXPECT_THAT(tabla(pagina, "Anulaciones"),
                ::testing::Contains("PAN &amp; &lt;QUESO&gt;|-1|2.500||12:00:00|ANA|12:10:00|"
                                    "CAJERO UNO"));
}

TEST_F(VbReportTest, LaCortesiaMuestraSuValorYElCostoDeVentaSuMargen)
{
    // The courtesy was charged at 0, so the 3.000 the page shows can only come from its SubTotal.
    resumen("2024-03-04", "Cortesia - GERENCIA", "TINTO", 1, 0, {}, 3000,
            ClaseResumen::Clase::Cortesia);
    // IVA of 19 %: taken as 8 %, the sale would read 16.528.
    resumen("2024-03-04", "Ventas", "CERVEZA", 3, 17850, "BAR", 17850);
    // resumen() has no cost argument, so it is set here. It is a cost per unit: 3 x 2,500 = 7,500
    // against a sale of 17,850 / 1.19 = 15,000, a margin of 50 %.
    ConexionBD().comando("UPDATE RVENT SET Costo = 2500 WHERE NombreProducto = 'CERVEZA'");
    // A sale of 0 has no margin to divide by; its cell must stay empty.
    resumen("2024-03-04", "Ventas", "REGALO", 1, 0, "BAR", 0);

    const QString pagina = informe.pagina(QDate(2024, 3, 4), QDate());

    EXPECT_THAT(tabla(pagina, "Cortesias"),
                ::testing::Contains("TINTO|1|3.000|Cortesia - GERENCIA"));
    EXPECT_THAT(tabla(pagina, "Costo de Venta"),
                ::testing::ElementsAre("Nombre|Cantidad|Valor Venta|Costo|Utilidad",
                                       "CERVEZA|3|15.000|7.500|50% ", "REGALO|1|0|0|",
                                       "Total||15.000|7.500|"));
}

// A courtesy is a row of its kind whatever its concept reads: one the owner named "Atencion -
// Casa" is listed, an ordinary row whose concept begins "Cortesia - " is not.
TEST_F(VbReportTest, LasCortesiasSonLasFilasDeSuClaseYNoDeSuConcepto)
{
    resumen("2024-03-04", "Atencion - Casa", "TINTO", 1, 0, {}, 3000,
            ClaseResumen::Clase::Cortesia);
    // No kind is passed, so resumen() stores the row as Ordinaria; only its concept looks like a
    // courtesy.
    resumen("2024-03-04", "Cortesia - Devuelta", "CERVEZA", 2, 0, {}, 10000);

    const QString pagina = informe.pagina(QDate(2024, 3, 4), QDate());

    // The list must match whole, so the 2 CERVEZA would show both as a row of their own and in the
    // total.
    EXPECT_THAT(tabla(pagina, "Cortesias"),
                ::testing::ElementsAre("Nombre|Cantidad|Valor|Concepto",
                                       "TINTO|1|3.000|Atencion - Casa", "Total|1|3.000|"));
}

TEST_F(VbReportTest, ElInformeSeEscribeYSeAbre)
{
    auto shell = std::make_shared<FakeShell>();
    // Installed before ventas() runs, so that what the report asks of the platform's shell goes to
    // the fake.
    platform::Shell::install(shell);

    const QString ruta = informe.ventas(QDate(2024, 3, 4), QDate(2024, 3, 4));

    ASSERT_FALSE(ruta.isEmpty());
    // Named by the clock and the first free counter.
    EXPECT_TRUE(ruta.endsWith("/ReportZafiroPOS 2024-03-05 123045-1.html")) << ruta.toStdString();
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(archivo.readAll());
    EXPECT_TRUE(html.contains("<h2>Costo de Venta</h2>"));
    // The bytes are decoded as UTF-8 above, and the page must declare the same encoding for a
    // browser to read its accents.
    EXPECT_TRUE(html.startsWith("<html><head><meta charset=\"utf-8\">"));
    // The name takes the first free counter, so a file left behind could turn the expected -1 into
    // -2 on another run.
    QFile::remove(ruta);
}

// Debian's Chromium run headless on a page of the folder (a new, empty profile each time): its
// standard output. Nothing when Chromium is not installed; "(error ...)" when it failed.
std::optional<QString> chromium(const QTemporaryDir &carpeta, const QStringList &argumentos)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    // No value means "not installed", which the caller treats as a skip; a run that failed gives a
    // text, which makes the checks fail.
    if (programa.isEmpty()) {
        return std::nullopt;
    }
    // The profile folder is deleted when the function returns, so nothing carries over from the
    // page dump to the screenshot.
    QTemporaryDir perfil;
    QProcess p;
    p.setWorkingDirectory(carpeta.path());
    p.start(programa, QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                                  "--no-first-run", "--disable-background-networking",
                                  "--disable-component-update", "--disable-sync",
                                  "--user-data-dir=" + perfil.path()} +
                          argumentos);
    // Waits up to two minutes. A start that fails also ends the wait with false, and kill()
    // matters only for a process still running.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        p.kill();
        return QStringLiteral("(error ") + QString::fromUtf8(p.readAllStandardError()) + ")";
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(VbReportTest, ChromiumMuestraLasDiezSeccionesYLosNombresComoTexto)
{
    // The name mixes an accent, an ampersand and a tag-like word, to test the encoding and the
    // escaping at once. It also adds 4,000 to the kitchen sales of table 5.
    venta("2024-03-04", QStringLiteral("Té & <Pan>"), 1, 4000, "COCINA", "LUIS", "5");
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath(QStringLiteral("informe.html"));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(informe.pagina(QDate(2024, 3, 3), QDate(2024, 3, 4)).toUtf8());
    // Closing flushes the buffered page to disk; Chromium opens the file by its path and could
    // otherwise read only part of it.
    archivo.close();

    const std::optional<QString> dom =
        chromium(carpeta, {"--dump-dom", QStringLiteral("file://") + ruta});
    // GTEST_SKIP() returns from the test, so dom holds a value in everything that follows.
    if (!dom) {
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it): the "
                        "page was not rendered";
    }
    for (const char *titulo : {"Ventas", "Ventas por Area de Preparacion", "Ventas por Cajero",
                               "Ventas por Mesero", "Venta por Area de Servicio", "Descuentos",
                               "Compras y Gastos", "Cortesias", "Anulaciones", "Costo de Venta"}) {
        // The start of the dump goes into the message, so an "(error ...)" text from chromium()
        // can be read there.
        EXPECT_TRUE(dom->contains(QStringLiteral("<h2>%1</h2>").arg(QLatin1String(titulo))))
            << titulo << "\n"
            << dom->left(400).toStdString();
    }
    // The browser's own tree: the waiters' crosstab has a column per area, the zone of table 5
    // is named, and the product's name is text, not markup.
    EXPECT_THAT(tabla(*dom, "Ventas por Mesero").first(), "Mesero|BAR|COCINA");
    // Table 5 over both days: 6,000 + 3,000 + 4,000 = 13,000.
    EXPECT_THAT(tabla(*dom, "Venta por Area de Servicio"), ::testing::Contains("Terraza|13.000"));
    // The dump is the browser's tree written out again, and a text node gets its &, < and >
    // escaped.
    EXPECT_TRUE(dom->contains(QStringLiteral("Té &amp; &lt;Pan&gt;")));
    // In lower case because the HTML parser lowers tag names: a <Pan> taken as markup would come
    // back as <pan>.
    EXPECT_FALSE(dom->contains(QStringLiteral("<pan>")));

    const QString imagen = carpeta.filePath(QStringLiteral("informe.png"));
    const std::optional<QString> foto =
        chromium(carpeta, {"--screenshot=" + imagen, "--window-size=1024,768", "--hide-scrollbars",
                           QStringLiteral("file://") + ruta});
    // Chromium can give no value or an error text; either one ends the test before the image is
    // loaded.
    ASSERT_TRUE(foto && !foto->startsWith("(error")) << foto.value_or("").toStdString();
    const QImage pantalla(imagen);
    // A picture that was not written loads as a null image of width 0, so this also proves that
    // the file exists.
    EXPECT_EQ(pantalla.width(), 1024);
    // Keeps the picture, since carpeta is deleted at the end of the test. QFile::copy() does not
    // overwrite, so an earlier file at that path stays as it is.
    if (qEnvironmentVariableIsSet("ZAFIRO_GUARDAR_CAPTURA")) {
        QFile::copy(imagen, qEnvironmentVariable("ZAFIRO_GUARDAR_CAPTURA"));
    }
}

} // namespace
