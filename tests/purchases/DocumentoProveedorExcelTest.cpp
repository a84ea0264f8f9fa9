/*
 * Checks the workbook written for a supplier's invoice by storing rows in COMANCYG, generating the
 * file and reading its cells back. The fixture fixes the establishment, the tax rates, supplier 41
 * and a temporary program folder where the workbook must appear. The helpers insert supply lines
 * and withholdings with the signs of the books, while the tests expect the amounts as printed. A
 * parameterized suite covers how the two regimes change title, columns, summary and closing text.
 * The last test opens the file in LibreOffice, and is skipped where that is not installed.
 */
#include "purchases/DocumentoProveedorExcel.h"

#include "data/Configuracion.h"
#include "data/clsConnAdmin.h"

#include "platform/Paths.h"

#include "support/LectorXlsx.h"
#include "support/LibreOffice.h"
#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

class DocumentoProveedorExcelTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        ASSERT_TRUE(programa.isValid());
        // The workbook is written under the program folder, so this must point at the temporary
        // directory before a document is generated. The path check in libro depends on it.
        platform::Paths::setProgramFolder(programa.path());
        Configuracion &c = cfg();
        c.FechaTrabajo = QDate(2024, 3, 15);
        c.FechaTrabajoTexto = QStringLiteral("2024-03-15");
        // The accented letters are deliberate: the expected cells carry the name in capitals,
        // which fails if the text is damaged or only plain letters are raised.
        c.cfgNombreEstablecimiento = "Café Niño";
        c.cfgNumeroIdentificacion = "900123456-7";
        c.cfgDireccion = "Calle 10 # 5-20";
        c.cfgTelefono1 = "6041234";
        c.cfgTelefono2 = "3001112233";
        c.cfgRegimen = "Comun";
        c.cfgPieDeFactura = "Resolución DIAN 1876";
        // The descriptions must equal the tax names that the invoice lines carry, and the rates
        // are those that appear in each line's tax column.
        ConexionBD().comando("UPDATE XX0100 SET Descripcion = 'IVA 19%', Vr = '19' "
                             "WHERE Nombre = 'Impuesto1'");
        ConexionBD().comando("UPDATE XX0100 SET Descripcion = 'IVA 5%', Vr = '5' "
                             "WHERE Nombre = 'Impuesto2'");
        proveedor(41, "Comun");
    }

    static void proveedor(int id, const QString &regimen)
    {
        // Any row with the same id goes first, so a test can call this again to give supplier 41
        // another regime without creating a duplicate.
        ConexionBD().comando("DELETE FROM TERCEROS WHERE idTercero = ?", {id});
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, Direccion, "
                             "Telefono1, regimen, proveedor) VALUES (?, '800200', 'Distribuidora "
                             "Ñandú', 'Cra 7 # 8-9', '555', ?, TRUE)",
                             {id, regimen});
    }
    // One line of invoice FC-88 of supplier 41: its total and its tax amount.
    static void linea(const QString &codigo, const QString &nombre, double cantidad, double total,
                      const QString &impuesto, double valorImpuesto)
    {
        // A purchase is stored with negative amounts: a line of 23800 with 3800 of tax goes in as
        // Valor -23800 and ImpVr -3800. The workbook has to show both without the sign.
        ASSERT_EQ(
            ConexionBD().comando(
                "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, "
                "Hora, Especie, IdFactura, Concepto, Imp, ImpX, ImpVr, CantidadRegistro, "
                "MedidaRegistro, CodigoAB, Tercero) VALUES ('0', ?, ?, ?, '2024-03-15', "
                "'09:00:00', 'Credito', 'FC-88', 'Compras y Gastos', ?, ?, ?, ?, 'Unidad', "
                "?, '41')",
                {nombre, cantidad, -total, -total, impuesto, -valorImpuesto, cantidad, codigo}),
            1);
    }
    // On the account of its kind, as the invoice stores it.
    static void retencion(const QString &nombre, double valor, const QString &cuenta)
    {
        // Withholdings carry the opposite sign of the supply lines: Valor is positive, because it
        // lowers what is paid. They also go without quantity or tax name, and are told apart by
        // name and account.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO COMANCYG (IdMesa, NombreProducto, Valor, "
                                       "Fecha, Hora, IdFactura, Concepto, Imp, Tercero, CodigoC) "
                                       "VALUES ('0', ?, ?, '2024-03-15', '09:00:00', 'FC-88', "
                                       "'Compras y Gastos', ?, '41', ?)",
                                       {nombre, valor, -valor, cuenta}),
                  1);
    }
    // Two taxes on two lines each, one line without quantity, both withholdings.
    static void facturaCompleta()
    {
        // Each total includes its tax. The bases are therefore 20000 and 10000 at 19%, then 10000
        // and 2000 at 5%, which the summary has to add up by tax.
        linea("101", "ACEITE", 2, 23800, "IVA 19%", 3800);
        linea("102", "ARROZ", 4, 11900, "IVA 19%", 1900);
        linea("103", "HUEVOS", 30, 10500, "IVA 5%", 500);
        linea("104", "LECHE", 0, 2100, "IVA 5%", 100);
        retencion("RETENCION FUENTE", 1100, "236540003");
        retencion("RETENCION ICA", 250, "236801001");
    }

    // The workbook written, read back; its path checked.
    LectorXlsx libro(const QString &archivo, qint32 tercero = 41)
    {
        // The expected path is checked without stopping, so the reader is still returned and the
        // caller's own ASSERT on abierto ends the test if there is no workbook.
        QString error;
        const QString ruta = modExcel::DocumentoProveedorExcel("FC-88", tercero, &error);
        EXPECT_EQ(ruta, programa.path() + "/" + archivo) << error.toStdString();
        return LectorXlsx(ruta);
    }
    // Column E and F of the rows from..to, one "E=F" text per row.
    static QStringList totales(const LectorXlsx &l, int desde, int hasta)
    {
        // An empty row comes out as '=', which lets a test state that a row must be blank in the
        // same list as the filled ones.
        QStringList filas;
        for (int r = desde; r <= hasta; ++r) {
            filas << l.celda(QStringLiteral("E%1").arg(r)) + "=" +
                         l.celda(QStringLiteral("F%1").arg(r));
        }
        return filas;
    }

    // Each test gets its own folder, deleted with the fixture, so a workbook of the same name from
    // another test cannot be read by mistake.
    QTemporaryDir programa;
};

TEST_F(DocumentoProveedorExcelTest, FacturaDeCompraConDosImpuestosYLasDosRetenciones)
{
    facturaCompleta();

    const LectorXlsx l = libro("Factura de compra FC-88.xlsx");

    ASSERT_TRUE(l.abierto());
    // The header and the supplier block are printed in capitals although they are stored in mixed
    // case; the footer in A28 keeps its own spelling.
    EXPECT_EQ(l.celda("B2"), QStringLiteral("CAFÉ NIÑO"));
    EXPECT_EQ(l.celda("B3"), QStringLiteral("NIT: 900123456-7"));
    EXPECT_EQ(l.celda("B5"), QStringLiteral("TELEFONO: 6041234 - 3001112233"));
    EXPECT_EQ(l.celda("F2"), QStringLiteral("FECHA: 15/03/2024"));
    EXPECT_EQ(l.celda("F3"), QStringLiteral("FACTURA DE COMPRA"));
    EXPECT_EQ(l.celda("F4"), QStringLiteral("FC-88"));
    EXPECT_EQ(l.celda("A7"), QStringLiteral("DISTRIBUIDORA ÑANDÚ"));
    EXPECT_EQ(l.celda("E7"), QStringLiteral("NIT/CEDULA: 800200"));
    EXPECT_EQ(l.celda("A8"), QStringLiteral("DIRECCIÓN: CRA 7 # 8-9"));
    EXPECT_EQ(l.celda("C8"), QStringLiteral("CLIENTE: 41"));
    EXPECT_EQ(l.celda("E8"), QStringLiteral("TELEFONO: 555"));
    EXPECT_EQ(totales(l, 10, 10), QStringList{"IMPUESTO=TOTAL"});
    EXPECT_EQ(l.celda("C10"), QStringLiteral("CANTIDAD"));

    // The lines by tax, then name; amounts without sign.
    EXPECT_EQ(l.celda("A11"), QStringLiteral("101"));
    EXPECT_EQ(l.celda("B11"), QStringLiteral("ACEITE"));
    EXPECT_EQ(l.celda("C11"), QStringLiteral("2"));
    // The unit value is the total with tax over the quantity: 23800 / 2 = 11900, not 10000 from
    // the base.
    EXPECT_EQ(l.celda("D11"), QStringLiteral("11900"));
    EXPECT_EQ(l.celda("F11"), QStringLiteral("23800"));
    EXPECT_EQ(l.celda("B12"), QStringLiteral("ARROZ"));
    EXPECT_EQ(l.celda("B13"), QStringLiteral("HUEVOS"));
    // 10500 / 30 = 350, again with the tax inside.
    EXPECT_EQ(l.celda("D13"), QStringLiteral("350"));
    EXPECT_EQ(l.celda("B14"), QStringLiteral("LECHE"));
    EXPECT_EQ(l.celda("D14"), QString()) << "no quantity: no unit value";
    EXPECT_EQ(l.celda("F14"), QStringLiteral("2100"));
    EXPECT_FALSE(l.celda("E11").isEmpty()) << "each line shows its tax";

    // Row 15 empty, the totals from the bordered row 16: each tax's base and tax in the order
    // of the lines, ICA before source, and the total net of both withholdings.
    EXPECT_EQ(totales(l, 15, 23), (QStringList{"=", "Base IVA 19%=30000", "IVA 19%=5700",
                                               "Base IVA 5%=12000", "IVA 5%=600", "Rte. ICA=-250",
                                               "Rte. Fuente=-1100", "TOTAL =46950", "="}));
    // The places below the summary move with it. The total is in row 22 here, so the signatures
    // are three rows down and the closing text six, the same distance that the variants below use.
    EXPECT_EQ(l.celda("A25"), QString(36, '_'));
    EXPECT_EQ(l.celda("D25"), QString(36, '_'));
    EXPECT_EQ(l.celda("A26"), QStringLiteral("FIRMA Y SELLO DEL EMISOR"));
    EXPECT_EQ(l.celda("D26"), QStringLiteral("ACEPTADA POR"));
    EXPECT_EQ(l.celda("A28"), QStringLiteral("Resolución DIAN 1876"));

    const std::string hoja = l.parte("xl/worksheets/sheet1.xml").toStdString();
    EXPECT_THAT(hoja, HasSubstr("<mergeCell ref=\"A28:F32\"/>"));
    // The page codes of the header are &P and &N. In the raw sheet XML the ampersand is escaped,
    // so the text looked for has to be escaped too.
    EXPECT_THAT(hoja, HasSubstr("Pagina &amp;P/&amp;N"));
    EXPECT_THAT(l.parte("xl/workbook.xml").toStdString(), HasSubstr("$1:$10"))
        << "the rows down to the table's titles repeat on every page";
}

// One combination of regimes with the document it must give. The rows of the summary are not
// stored: the test derives them from the titles' row and the number of totals.
struct CasoVariante {
    const char *nombre;
    const char *regimenNegocio;
    const char *regimenProveedor; // "" : no such supplier
    const char *archivo;
    // Row 10 when the supplier block is printed and 7 when there is no supplier, since the table
    // moves up into the place of the block.
    int filaTitulos;
    QStringList titulos; // A to F of the titles' row
    QStringList totales; // E=F from the bordered row
    QString cierre;      // the first cell of the sixth row after the total
};

class Variante : public DocumentoProveedorExcelTest,
                 public ::testing::WithParamInterface<CasoVariante> {};

// Two supply lines and one withholding stay the same in each case, so differences in the workbook
// come from the regimes and the supplier alone.
TEST_P(Variante, LasColumnasElResumenYElCierreSegunLosRegimenes)
{
    const CasoVariante &p = GetParam();
    cfg().cfgRegimen = QString::fromUtf8(p.regimenNegocio);
    // Tests the first character, so an empty string means that the supplier made by the fixture is
    // removed instead of replaced.
    if (*p.regimenProveedor) {
        proveedor(41, QString::fromUtf8(p.regimenProveedor));
    } else {
        ConexionBD().comando("DELETE FROM TERCEROS WHERE idTercero = 41");
    }
    linea("101", "ACEITE", 2, 23800, "IVA 19%", 3800);
    linea("103", "HUEVOS", 0.5, 10500, "IVA 5%", 500);
    retencion("RETENCION FUENTE", 1100, "236540003");

    const LectorXlsx l = libro(QString::fromUtf8(p.archivo));

    ASSERT_TRUE(l.abierto());
    const int t = p.filaTitulos;
    QStringList titulos;
    for (const char *col : {"A", "B", "C", "D", "E", "F"}) {
        titulos << l.celda(QStringLiteral("%1%2").arg(col).arg(t));
    }
    EXPECT_EQ(titulos, p.titulos);
    EXPECT_EQ(l.celda("A8").startsWith(QStringLiteral("DIRECCIÓN")), t == 10)
        << "the supplier block only with a supplier";
    // The two lines take rows t + 1 and t + 2 and a blank one follows, so the summary starts at t
    // + 4. With titles in row 10 and six totals it runs from 14 to 19, and the closing text is in
    // row 25.
    const QStringList filas = totales(l, t + 4, t + 4 + int(p.totales.size()) - 1);
    EXPECT_EQ(filas, p.totales);
    const int total = t + 4 + int(p.totales.size()) - 1;
    EXPECT_EQ(l.celda(QStringLiteral("A%1").arg(total + 6)), p.cierre);
    // The blank third title marks a remission. Its columns shift by one, so the half unit of
    // HUEVOS is in D and its value of 10500 / 0.5 = 21000 in E.
    if (p.titulos.at(2).isEmpty()) {
        // The remission: the quantity in D, the unit value in E.
        EXPECT_EQ(l.celda(QStringLiteral("C%1").arg(t + 1)), QString());
        EXPECT_EQ(l.celda(QStringLiteral("D%1").arg(t + 2)), QStringLiteral("0.5"));
        EXPECT_EQ(l.celda(QStringLiteral("E%1").arg(t + 2)), QStringLiteral("21000"));
    }
}

const QStringList kCompra = {"COD. REF",      "DESCRIPCIÓN", "CANTIDAD",
                             "VLR. UNITARIO", "IMPUESTO",    "TOTAL"};
// The empty third title is not a gap in the data: the test uses it to recognise the remission
// layout.
const QStringList kRemision = {"COD. REF", "DESCRIPCIÓN",   "",
                               "CANTIDAD", "VLR. UNITARIO", "VALOR TOTAL"};

// The total is the same in the five cases, 23800 + 10500 - 1100 = 33200: the regimes change what
// is shown, not what is owed. The first case writes the supplier's regime as 'comun' and still
// expects the tax summary, so letter case does not matter for the supplier, while it does for the
// establishment.
INSTANTIATE_TEST_SUITE_P(
    DocumentoProveedorExcel, Variante,
    ::testing::Values(CasoVariante{"AmbosComunes",
                                   "Comun",
                                   "comun",
                                   "Factura de compra FC-88.xlsx",
                                   10,
                                   kCompra,
                                   {"Base IVA 19%=20000", "IVA 19%=3800", "Base IVA 5%=10000",
                                    "IVA 5%=500", "Rte. Fuente=-1100", "TOTAL =33200"},
                                   "Resolución DIAN 1876"},
                      // The supplier outside the common regime: no tax summary, the withholding
                      // still shown because the total subtracts it.
                      CasoVariante{"ProveedorSimplificado",
                                   "Comun",
                                   "Simplificado",
                                   "Factura de compra FC-88.xlsx",
                                   10,
                                   kCompra,
                                   {"Rte. Fuente=-1100", "TOTAL =33200"},
                                   "Resolución DIAN 1876"},
                      CasoVariante{"NegocioSimplificado",
                                   "Simplificado",
                                   "Comun",
                                   "Remision FC-88.xlsx",
                                   10,
                                   kRemision,
                                   {"Rte. Fuente=-1100", "TOTAL =33200"},
                                   "MERCANCIA EN CONSIGNACIÓN"},
                      // The establishment's regime is the common one only as "Comun" reads,
                      // as the sales and the books read it: "COMUN" sends a remission.
                      CasoVariante{"NegocioEnMayusculas",
                                   "COMUN",
                                   "Comun",
                                   "Remision FC-88.xlsx",
                                   10,
                                   kRemision,
                                   {"Rte. Fuente=-1100", "TOTAL =33200"},
                                   "MERCANCIA EN CONSIGNACIÓN"},
                      CasoVariante{"SinProveedor",
                                   "Comun",
                                   "",
                                   "Factura de compra FC-88.xlsx",
                                   7,
                                   kCompra,
                                   {"Rte. Fuente=-1100", "TOTAL =33200"},
                                   "Resolución DIAN 1876"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// With no stored rows the table still takes one row, 11, with quantity 0 and no name. Row 12 is
// blank, so the total falls in row 13.
TEST_F(DocumentoProveedorExcelTest, UnaFacturaSinLineasEsUnaFilaVaciaYLosNombresNoSeCruzan)
{
    const LectorXlsx l = libro("Factura de compra FC-88.xlsx");

    ASSERT_TRUE(l.abierto());
    EXPECT_EQ(l.celda("F4"), QStringLiteral("FC-88")) << "the number asked for";
    EXPECT_EQ(l.celda("B11"), QString());
    EXPECT_EQ(l.celda("C11"), QStringLiteral("0"));
    EXPECT_EQ(l.celda("D11"), QString()) << "no quantity: no unit value";
    EXPECT_EQ(totales(l, 13, 13), QStringList{"TOTAL =0"});

    // The flag chooses the title, true for the purchase invoice and false for the remission. A
    // slash in the number becomes a hyphen, because it would otherwise be read as a folder in the
    // path.
    EXPECT_EQ(modExcel::nombreDocumentoProveedorExcel("7", false), "Remision 7.xlsx");
    EXPECT_EQ(modExcel::nombreDocumentoProveedorExcel("A/7", true), "Factura de compra A-7.xlsx");
}

TEST_F(DocumentoProveedorExcelTest, UnLibroQueNoSePuedeEscribirLoDiceYNoDaRuta)
{
    facturaCompleta();
    // Creating a folder with the workbook's own name, and another inside it, makes the write fail
    // without depending on file permissions.
    QDir(programa.path()).mkpath("Factura de compra FC-88.xlsx/dentro");
    QString error;

    // Failure is told by an empty path together with an error text that names the file, so a
    // caller can test the path and show the text.
    EXPECT_EQ(modExcel::DocumentoProveedorExcel("FC-88", 41, &error), QString());
    EXPECT_THAT(error.toStdString(), HasSubstr("Factura de compra FC-88.xlsx"));
}

TEST_F(DocumentoProveedorExcelTest, LibreOfficeAbreElLibroConSusValoresYSusPaginas)
{
    facturaCompleta();
    QString error;
    const QString ruta = modExcel::DocumentoProveedorExcel("FC-88", 41, &error);
    ASSERT_FALSE(ruta.isEmpty()) << error.toStdString();

    // No value means that LibreOffice is not available, which is a skip and not a failure. The
    // path is checked before this, so a workbook that was not written still fails.
    const std::optional<QStringList> csv = csvDeLibreOffice(ruta, false);
    if (!csv) {
        GTEST_SKIP() << "libreoffice is not installed (scripts/install-deps.sh installs "
                        "libreoffice-calc-nogui): the workbook was not opened in LibreOffice";
    }
    // The list counts from 0, so index 10 is row 11 of the sheet and index 21 is row 22, the
    // total. At least 22 rows are needed before that last one can be read.
    ASSERT_GE(csv->size(), 22) << csv->join('\n').toStdString();
    EXPECT_EQ(csv->at(1), QStringLiteral(",CAFÉ NIÑO,,,,FECHA: 15/03/2024"));
    // The tax is quoted because its decimal comma would otherwise split the field. It is stored as
    // text, while the amounts come out as plain numbers.
    EXPECT_EQ(csv->at(10), QStringLiteral("101,ACEITE,2,11900,\"19,00%\",23800"))
        << "values, not as shown; the tax as the text it is";
    EXPECT_EQ(csv->at(13), QStringLiteral("104,LECHE,0,,\"5,00%\",2100"));
    EXPECT_EQ(csv->at(21), QStringLiteral(",,,,TOTAL ,46950"));

    // Printed: LibreOffice lays out the pages with their header.
    QTemporaryDir salida;
    QProcess lo;
    // A profile of its own keeps the conversion independent of the user's settings and of an
    // instance that is already running.
    QTemporaryDir perfil;
    lo.start(QStringLiteral("libreoffice"),
             {"-env:UserInstallation=file://" + perfil.path(), "--headless", "--convert-to", "pdf",
              "--outdir", salida.path(), ruta});
    // The limit is in milliseconds, two minutes, because a first start with a new profile can be
    // slow. The wait also returns false if the program could not be started.
    ASSERT_TRUE(lo.waitForFinished(120000));
    QProcess texto;
    // The final hyphen sends the text to standard output, where it is read below, instead of to a
    // file.
    texto.start(QStringLiteral("pdftotext"),
                {"-layout", salida.filePath("Factura de compra FC-88.pdf"), "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const std::string pdf = QString::fromUtf8(texto.readAllStandardOutput()).toStdString();
    // The number of pages depends on the fonts and the layout of the machine, so only the first
    // page number is fixed.
    EXPECT_THAT(pdf, ::testing::ContainsRegex("Pagina 1/[0-9]")) << "the page codes of the header";
    EXPECT_THAT(pdf, HasSubstr("FACTURA DE COMPRA"));
    EXPECT_THAT(pdf, HasSubstr("Rte. ICA"));
}

} // namespace
