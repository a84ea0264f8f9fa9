/*
 * Writes an invoice as an xlsx workbook and reads its cells back to check layout, taxes,
 * withholding, reversal and history. The fixture points the program folder at a temporary
 * directory; factura() stores invoice 1532 and libro() exports it and opens the result.
 * Configuration and rows must be set before libro(), which reads them when it is called. Every
 * call of libro() in a test writes the same file name, so later exports replace earlier ones. The
 * last test hands the workbook to LibreOffice to check its values and its printed page.
 */
#include "printing/FacturaExcel.h"

#include "PruebaDocumentos.h"

#include "platform/Paths.h"

#include "support/LectorXlsx.h"
#include "support/LibreOffice.h"
#include "support/TextoLegible.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::HasSubstr;

namespace {

// Holds what the tests share: a business, two products and the folder for the workbooks. Tests add
// the invoice themselves, because its base and customer vary.
class FacturaExcelTest : public PruebaDocumentos {
protected:
    void SetUp() override
    {
        PruebaDocumentos::SetUp();
        ASSERT_TRUE(programa.isValid());
        // The exporter writes into the program folder, so it is redirected before anything is
        // exported; libro() then expects the file directly under this path.
        platform::Paths::setProgramFolder(programa.path());
        Configuracion &c = cfg();
        c.cfgNombreEstablecimiento = "La Fonda Paisa";
        c.cfgNumeroIdentificacion = "900123456-7";
        c.cfgPieDeFactura = "Gracias por su compra";
        producto("101", "Bandeja paisa");
        producto("102", "Jugo de mora");
    }

    // Invoice 1532 of table 7: two lines with tax, paid; customer given by its id.
    void factura(double base = 42017, int cliente = 0)
    {
        // The stored value includes the tax: a base of 42017 gives 42017 * 1.19 = 50000.23, of
        // which 7983.23 is tax. The quantity is stored negative, as for other sales.
        linea("7", "101", "Bandeja paisa", -2, base * 1.19, 1532, base * 0.19);
        linea("7", "102", "Jugo de mora", 0, 0, 1532);
        pago(1532, "7", "ventas", "Efectivo", base * 1.19);
        // Runs after the lines and the payment so that the update reaches them all. With cliente
        // at 0 the rows keep no customer, which gives the shorter layout.
        if (cliente > 0) {
            ConexionBD().comando("UPDATE COMANDAS SET Tercero = ? WHERE IdFactura = 1532",
                                 {QString::number(cliente)});
        }
    }
    static int tercero(const QString &regimen)
    {
        // Returns the new id for factura(). Only the regime varies, since the withholding depends
        // on it.
        return ConexionBD().Insert("INSERT INTO TERCEROS (IdDocumento, Nombre, Direccion, "
                                   "Telefono1, regimen, cliente) VALUES ('43123456', 'Luisa "
                                   "Rojas', 'Cra 45 # 10-20', '3001234567', ?, TRUE)",
                                   {regimen});
    }
    // The workbook written, read back.
    LectorXlsx libro(bool carta = true)
    {
        // A wrong path is reported with the exporter's own error, but EXPECT_EQ does not stop the
        // test: the reader is returned even if the export failed, so callers check abierto() where
        // that matters.
        QString error;
        const QString ruta =
            modExcel::FacturaExcel(1532, false, QStringLiteral("Luisa Rojas"), carta, &error);
        EXPECT_EQ(ruta, programa.path() + "/Factura 1532.xlsx") << error.toStdString();
        return LectorXlsx(ruta);
    }

    // The directory and its workbooks are deleted when the fixture is destroyed, so files must be
    // read before the test ends.
    QTemporaryDir programa;
};

// A customer adds three rows above the table: its heading moves from row 7 to row 10 and the first
// item from row 8 to row 11.
TEST_F(FacturaExcelTest, SinClienteLaTablaEmpiezaEnLaFila7YConClienteEnLa10)
{
    cfg().cfgFacturaPrefijo = "FE";
    factura();

    LectorXlsx sinCliente = libro();
    ASSERT_TRUE(sinCliente.abierto());
    EXPECT_EQ(sinCliente.celda("B2"), QStringLiteral("LA FONDA PAISA"));
    EXPECT_EQ(sinCliente.celda("B3"), QStringLiteral("NIT: 900123456-7"));
    EXPECT_EQ(sinCliente.celda("F4"), QStringLiteral("FE-1532"));
    EXPECT_EQ(sinCliente.celda("A7"), QStringLiteral("COD. REF"));
    EXPECT_EQ(sinCliente.celda("B8"), QStringLiteral("Bandeja paisa"));
    EXPECT_EQ(sinCliente.celda("C8"), QStringLiteral("2")) << "the quantity without its sign";
    EXPECT_EQ(sinCliente.celda("F8"), QStringLiteral("50000.23"));
    // A line without a quantity has no unit value.
    EXPECT_EQ(sinCliente.celda("B9"), QStringLiteral("Jugo de mora"));
    // A cell with no value reads as an empty QString. Here 0 divided by 0 must leave the unit
    // value blank, not write a number or an error.
    EXPECT_EQ(sinCliente.celda("D9"), QString());

    // Removes the lines and the payment of the first invoice. Without this, factura() would add a
    // second set under number 1532 and the invoice would have its items twice.
    ConexionBD().comando("DELETE FROM COMANDAS WHERE IdFactura = 1532");
    factura(42017, tercero("Simplificado"));
    cfg().cfgFacturaPrefijo.clear();
    LectorXlsx conCliente = libro();
    EXPECT_EQ(conCliente.celda("A7"), QStringLiteral("LUISA ROJAS"));
    EXPECT_EQ(conCliente.celda("E7"), QStringLiteral("NIT/CEDULA: 43123456"));
    EXPECT_EQ(conCliente.celda("A8"), QStringLiteral("DIRECCIÓN: CRA 45 # 10-20"));
    EXPECT_EQ(conCliente.celda("A10"), QStringLiteral("COD. REF"));
    EXPECT_EQ(conCliente.celda("B11"), QStringLiteral("Bandeja paisa"));
    EXPECT_EQ(conCliente.celda("F4"), QStringLiteral("1532"));
}

// A table's line with its own discount of 2,000 and a named customer: the customer's block keeps
// its rows and no delivery data reaches the letter invoice.
TEST_F(FacturaExcelTest, ElDescuentoDeUnaLineaDeMesaNoLlegaALaCartaComoDatoDeDomicilio)
{
    factura(42017, tercero("Simplificado"));
    // The count of 1 makes sure that the discount is on the Bandeja paisa line alone and that the
    // update did find it.
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Detalle1 = '2000' WHERE IdFactura = 1532 "
                                   "AND CodigoAB = '101'"),
              1);

    LectorXlsx carta = libro();
    ASSERT_TRUE(carta.abierto());
    EXPECT_EQ(carta.celda("A7"), QStringLiteral("LUISA ROJAS"));
    EXPECT_EQ(carta.celda("A8"), QStringLiteral("DIRECCIÓN: CRA 45 # 10-20"));
    EXPECT_EQ(carta.celda("A10"), QStringLiteral("COD. REF"));
    EXPECT_EQ(carta.celda("B11"), QStringLiteral("Bandeja paisa"));
    // Text in a workbook may be in the shared strings or in the sheet itself, so both parts are
    // searched. The angle brackets match 2000 as a complete content, not as digits inside a longer
    // number.
    const QString texto = QString::fromUtf8(carta.parte("xl/sharedStrings.xml") +
                                            carta.parte("xl/worksheets/sheet1.xml"));
    EXPECT_FALSE(texto.contains("DOMICILIO", Qt::CaseInsensitive));
    EXPECT_FALSE(texto.contains(">2000<")) << "the discount as a text of its own";
}

TEST_F(FacturaExcelTest, CartaYMediaCartaDanElMismoLibroEnPapelA4Pequeno)
{
    factura();

    // Both exports write the same path. The bytes of the first are copied out here before the
    // second call replaces the file.
    const QByteArray carta = libro(true).parte("xl/worksheets/sheet1.xml");
    const QByteArray mediaCarta = libro(false).parte("xl/worksheets/sheet1.xml");

    // Two missing parts would also compare equal, so the content is required first. In the sheet's
    // XML, &amp;P and &amp;N are the escaped codes for the page number and the page count.
    EXPECT_FALSE(carta.isEmpty());
    EXPECT_EQ(carta, mediaCarta);
    EXPECT_THAT(carta.toStdString(), HasSubstr("paperSize=\"10\""));
    EXPECT_THAT(carta.toStdString(), HasSubstr("Pagina &amp;P/&amp;N"));
}

// base is the amount before tax. impuestos and retencion are separate expectations, because an
// invoice can show its taxes without reaching the withholding.
struct CasoRetencion {
    const char *nombre;
    const char *regimen; // of the business
    const char *regimenCliente;
    double base;
    bool impuestos;
    bool retencion;
};

class Retencion : public FacturaExcelTest, public ::testing::WithParamInterface<CasoRetencion> {};

TEST_P(Retencion, LosImpuestosYLaRetencionSegunLosRegimenesYLaBase)
{
    const CasoRetencion &p = GetParam();
    // The regime of the business is configuration and must be set before libro(); the customer's
    // comes from its record.
    cfg().cfgRegimen = QString::fromLatin1(p.regimen);
    factura(p.base, tercero(QString::fromLatin1(p.regimenCliente)));

    LectorXlsx l = libro();

    // Items on rows 11 and 12, the empty row 13, the totals from row 14.
    QStringList etiquetas;
    // Collects the labels of column E from rows 14 to 19. Their positions shift with the tax and
    // withholding rows shown, so they are searched by text and not by cell.
    for (int fila = 14; fila < 20; ++fila) {
        etiquetas << l.celda(QStringLiteral("E%1").arg(fila));
    }
    // Comparing with the expected flag checks absence as well as presence.
    EXPECT_EQ(etiquetas.contains("Base IVA 19%"), p.impuestos);
    EXPECT_EQ(etiquetas.contains("Rte. Fuente"), p.retencion);
    EXPECT_TRUE(etiquetas.contains("TOTAL FACTURA"));
}

// The limit is pinned on both sides: 803331 has withholding and 803330 does not. For the first,
// the rows hold 955963.89 with 152632.89 of tax, whose difference is the base. The lower-case
// "comun" must still count as the common regime, and 900000 is not enough when either side is
// Simplificado.
INSTANTIATE_TEST_SUITE_P(
    FacturaExcel, Retencion,
    ::testing::Values(
        CasoRetencion{"RegimenSimplificado", "Simplificado", "Comun", 900000, false, false},
        CasoRetencion{"ClienteComunEnElUmbral", "Comun", "comun", 803331, true, true},
        CasoRetencion{"ClienteComunBajoElUmbral", "Comun", "COMUN", 803330, true, false},
        CasoRetencion{"ClienteSimplificado", "Comun", "Simplificado", 900000, true, false}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(FacturaExcelTest, UnaFacturaReversadaMuestraSuTituloSusLineasYCeroDeTotal)
{
    factura();
    // The reversed invoice is shown from this row: one item on row 8, row 9 empty and the total on
    // row 10. The two lines still in COMANDAS would push the total further down.
    ASSERT_EQ(ConexionBD().comando("INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, "
                                   "Valor, Fecha, Hora, Estado, Concepto, IdFactura) VALUES "
                                   "('7', 'Bandeja paisa', -2, 50000, '2024-03-05', '13:00:00', "
                                   "'Factura Reversada', 'Factura Anulada', 1532)"),
              1);
    // The reversal leaves the payments without value.
    ASSERT_GT(ConexionBD().comando("UPDATE COMANDAS SET Valor = 0 WHERE IdFactura = 1532 AND "
                                   "Concepto = 'Caja Recibido'"),
              0);

    LectorXlsx l = libro();

    EXPECT_EQ(l.celda("B1"), QStringLiteral("Factura Reversada"));
    EXPECT_EQ(l.celda("B8"), QStringLiteral("Bandeja paisa"));
    // A reversed line shows neither product code nor tax, so both cells must be empty.
    EXPECT_EQ(l.celda("A8"), QString());
    EXPECT_EQ(l.celda("E8"), QString());
    EXPECT_EQ(l.celda("E10"), QStringLiteral("TOTAL FACTURA"));
    // The reversed row still carries 50000; the 0 follows the payments, whose value was cleared
    // above.
    EXPECT_EQ(l.celda("F10"), QStringLiteral("0"));
}

TEST_F(FacturaExcelTest, UnLibroQueNoSePuedeEscribirLoDiceYNoDaRuta)
{
    factura();
    // A folder where the workbook's file name is taken by a folder.
    QDir(programa.path()).mkpath("Factura 1532.xlsx/dentro");
    // A file inside the folder keeps it from being removed as an empty one, so the workbook's name
    // stays taken and the write must fail.
    QFile(programa.path() + "/Factura 1532.xlsx/dentro/x").open(QIODevice::WriteOnly);
    QString error;

    // Failure is told in two ways: an empty path as the result, and a message that names the file.
    EXPECT_EQ(modExcel::FacturaExcel(1532, false, QString(), true, &error), QString());
    EXPECT_THAT(error.toStdString(), HasSubstr("Factura 1532.xlsx"));
}

TEST_F(FacturaExcelTest, UnaFacturaDeLaHistoriaMuestraSuPropioDiaYSusFracciones)
{
    // A sale has a negative quantity and a positive value, its payment the reverse. The fraction
    // of 1.5 units is what the quantity and unit value below depend on.
    for (const auto &[nombre, cantidad, valor, concepto] :
         {std::tuple{"CAFE", -1.5, 6000.0, "Ventas"},
          std::tuple{"Valor recibido ventas", 1.0, -6000.0, "Caja Recibido"}}) {
        ASSERT_GT(
            ConexionBD().Insert(
                "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                "mesero, Especie, estado, idfactura, concepto, Detalle, Tercero) VALUES "
                "('5', ?, ?, ?, '2024-03-01', '12:00:00', 'LUIS', 'Efectivo', "
                "'Cancelado', '100', ?, 'Efectivo', '0')",
                {QString::fromLatin1(nombre), cantidad, valor, QString::fromLatin1(concepto)}),
            0);
    }
    QString error;

    // The second argument selects the history and the last one gives the day of the invoice, in
    // yyyy-MM-dd form.
    const QString ruta = modExcel::FacturaExcel(100, true, QString(), true, &error, "2024-03-01");

    const LectorXlsx l(ruta);
    ASSERT_TRUE(l.abierto()) << error.toStdString();
    EXPECT_EQ(l.celda("F2"), QStringLiteral("FECHA: 01/03/2024")) << "not the working date";
    EXPECT_EQ(l.celda("B8"), QStringLiteral("CAFE"));
    EXPECT_EQ(l.celda("A8"), QString()) << "the history keeps no product code";
    EXPECT_EQ(l.celda("C8"), QStringLiteral("1.5"));
    // 6000 / 1.5 = 4000. A quantity rounded to 2 would give 3000 instead.
    EXPECT_EQ(l.celda("D8"), QStringLiteral("4000"));
    // The quantity keeps its fraction where the accounting mask would round it.
    EXPECT_THAT(l.parte("xl/styles.xml").toStdString(), HasSubstr("#,##0.00_)"));
}

TEST_F(FacturaExcelTest, LibreOfficeAbreLaFacturaConSusValoresYSusPaginas)
{
    cfg().cfgFacturaPrefijo = "FE";
    factura();
    // Exports the file that LibreOffice opens below and confirms first that it can be read, so
    // that a failed export is not taken for a conversion problem.
    LectorXlsx escrito = libro();
    ASSERT_TRUE(escrito.abierto());
    const QString ruta = programa.path() + "/Factura 1532.xlsx";

    const std::optional<QStringList> csv = csvDeLibreOffice(ruta, false);
    // No result means that LibreOffice is not installed; the test is then skipped with its reason
    // instead of failing.
    if (!csv) {
        GTEST_SKIP() << "libreoffice is not installed (scripts/install-deps.sh installs "
                        "libreoffice-calc-nogui): the workbook was not opened in LibreOffice";
    }
    // Protects the at() calls below, which need the row to exist. Their indexes start at 0, so
    // at(6) is row 7 of the sheet, the table's heading.
    ASSERT_GE(csv->size(), 12) << csv->join('\n').toStdString();
    EXPECT_EQ(csv->at(1), QStringLiteral(",LA FONDA PAISA,,,,FECHA: 05/03/2024"));
    EXPECT_EQ(csv->at(3), QStringLiteral(",,,,,FE-1532"));
    EXPECT_EQ(csv->at(6), QStringLiteral("COD. REF,DESCRIPCIÓN,CANTIDAD,VLR. UNITARIO,IMPUESTO,"
                                         "TOTAL"));
    // 50000.23 / 2 = 25000.115. The third decimal shows that the cell holds the unrounded value,
    // whatever its number format displays.
    EXPECT_EQ(csv->at(7), QStringLiteral("101,Bandeja paisa,2,25000.115,IVA 19%,50000.23"))
        << "values, not as shown";
    EXPECT_TRUE(csv->contains(QStringLiteral(",,,,TOTAL FACTURA,50000.23")))
        << csv->join('\n').toStdString();

    QTemporaryDir salida;
    QTemporaryDir perfil;
    QProcess lo;
    // A profile folder of its own keeps the conversion apart from the user's settings and from a
    // LibreOffice already running, which could otherwise take over the request.
    lo.start(QStringLiteral("libreoffice"),
             {"-env:UserInstallation=file://" + perfil.path(), "--headless", "--convert-to", "pdf",
              "--outdir", salida.path(), ruta});
    // Also fails if the program could not be started, so the PDF is not looked for after a
    // conversion that did not run.
    ASSERT_TRUE(lo.waitForFinished(120000));
    QProcess texto;
    // The final "-" sends the text to standard output, and -layout keeps label and amount on one
    // line, as the total's pattern below requires.
    texto.start(QStringLiteral("pdftotext"), {"-layout", salida.filePath("Factura 1532.pdf"), "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const std::string pdf = QString::fromUtf8(texto.readAllStandardOutput()).toStdString();
    // One page with its total: the workbook's "Calibri" is laid out in Carlito, of the same
    // widths (fonts-crosextra-carlito); a wider stand-in pushes the total onto a second page.
    EXPECT_EQ(std::count(pdf.begin(), pdf.end(), '\f'), 1) << pdf;
    EXPECT_THAT(pdf, HasSubstr("Pagina 1/1"));
    // Either a point or a comma is accepted as thousands separator, since it depends on the locale
    // of the conversion.
    EXPECT_THAT(pdf, ::testing::ContainsRegex("TOTAL FACTURA +50[.,]000"));
    EXPECT_THAT(pdf, HasSubstr("FE-1532"));
    EXPECT_THAT(pdf, HasSubstr("Gracias por su compra"));
}

} // namespace
