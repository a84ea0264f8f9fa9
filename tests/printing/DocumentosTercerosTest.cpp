/*
 * Checks the slips printed for supplier purchases, payables, supplier payments and settled
 * credits. A test inserts the rows a slip is built from, calls a method of impresion, and compares
 * its Estado and the text that reached the "Caja" printer with fixed values. The rows must exist
 * before the print call, because the slip methods get just an id, an invoice number or a date;
 * ReciboCxPgDetalles is the exception and takes its values as arguments. The suite at the end
 * prints to a folder instead and compares the whole output with stored pattern files.
 */
#include "Patrones.h"
#include "PruebaDocumentos.h"

#include "printing/DocumentosTerceros.h"

#include "data/DAO_XX0100.h"

#include "platform/LocalPrinters.h"

#include <gmock/gmock.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using Estado = imprimir::EstadoDocumento;

namespace {

// Adds the supplier and purchase rows to the shared fixture. Both helpers use the same supplier
// name, so the text in a purchase row's Detalle agrees with the TERCEROS record that its Tercero
// points to.
class DocumentosTercerosTest : public PruebaDocumentos {
protected:
    // The supplier "Lácteos del Valle"; its idTercero.
    static int proveedor()
    {
        return ConexionBD().Insert("INSERT INTO TERCEROS (IdDocumento, Nombre, regimen, "
                                   "proveedor) VALUES ('900555-1', 'Lácteos del Valle', "
                                   "'Simplificado', TRUE)");
    }
    // A line of supplier invoice F-77 with its total, quantity as bought and item code.
    static void lineaCompra(int idTercero, const QString &nombre, double total, double cantidad,
                            const QString &codigo)
    {
        // The bound values follow the column order, not the parameter order: cantidad goes before
        // total, and both are bound twice, total for Valor and Imp, cantidad for Cantidad and
        // CantidadRegistro. The id is stored as text. ASSERT_GT requires a void function and
        // leaves just this helper when it fails, so the calling test still runs on.
        ASSERT_GT(
            ConexionBD().Insert(
                "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, "
                "Hora, Mesero, Especie, Estado, IdFactura, Concepto, Detalle, CodigoC, "
                "Tercero, Imp, ImpVr, ImpX, CantidadRegistro, MedidaRegistro, CodigoAB) "
                "VALUES ('87', ?, ?, ?, '2024-03-05', '10:00:00', 'LUIS', 'Crédito', "
                "'Cancelado', 'F-77', 'Compras y Gastos', 'Lácteos del Valle', "
                "'143010001', ?, ?, 0, ' ', ?, 'Unidad', ?)",
                {nombre, cantidad, total, QString::number(idTercero), total, cantidad, codigo}),
            0);
    }
};

// ---- Purchase receipt ---------------------------------------------------------------------------

TEST_F(DocumentosTercerosTest, UnNombreLargoDeCompraPartePor18YLaCuentaSumaEnteros)
{
    const int id = proveedor();
    // The rows go in as Queso, Leche, Yogur but are expected as Leche, Queso, Yogur, so the
    // receipt cannot rely on insertion order. The three codes cover a real one, "0" and an empty
    // one; the first alone gets a line of its own, above its product.
    lineaCompra(id, "Queso costeño doble crema x500", 1000, 2, "7701234");
    lineaCompra(id, "Leche", 2500, 12, "0");
    lineaCompra(id, "Yogur", 380, 1, "");

    ASSERT_EQ(impresion.ReciboCompra("F-77", id, false), Estado::Impreso);

    const QStringList texto = impresoDesde("Fecha 05/03/2024");
    // Skips the date line and checks the next 13. The 30-character name is cut after 18, "Queso
    // costeño dobl", and its quantity and value go beside the remaining "e crema x500". The total
    // is 2500 + 1000 + 380 = 3880.
    EXPECT_THAT(
        texto.mid(1, 13),
        ElementsAre(
            "===================================", derecha("PRODUCTO                CANT", "VALOR"),
            derecha("Leche                 12", "2.500"), "7701234", "Queso costeño dobl",
            derecha("e crema x500          2", "1.000"), derecha("Yogur                 1", "380"),
            "===================================", derecha("Total Compra ", "3.880"),
            "===================================", "Fact No F-77", "Cliente: Lácteos del Valle",
            "CC/NIT:900555-1"));
}

// Amounts with cents print whole, each line and the sum rounded apart, halves away from zero.
TEST_F(DocumentosTercerosTest, LosCentavosDeUnaCompraSeImprimenEnPesosEnteros)
{
    const int id = proveedor();
    // 1234.5 must print as 1.235, where rounding halves to even would give 1.234, and 99.25 drops
    // to 99. The exact sum, 1333.75, rounds to 1.334.
    lineaCompra(id, "Leche", 1234.5, 3, "");
    lineaCompra(id, "Yogur", 99.25, 1, "");

    ASSERT_EQ(impresion.ReciboCompra("F-77", id, false), Estado::Impreso);

    const QStringList texto = impresoDesde("Fecha 05/03/2024");
    EXPECT_THAT(
        texto.mid(1, 6),
        ElementsAre(
            "===================================", derecha("PRODUCTO                CANT", "VALOR"),
            derecha("Leche                 3", "1.235"), derecha("Yogur                 1", "99"),
            "===================================", derecha("Total Compra ", "1.334")));
}

// A supplier that exists but has no lines on the invoice gives SinContenido, and no empty receipt
// may reach the printer.
TEST_F(DocumentosTercerosTest, UnaFacturaSinLineasNoDaRecibo)
{
    EXPECT_EQ(impresion.ReciboCompra("F-77", proveedor(), false), Estado::SinContenido);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// ---- Registration, row and payment slips --------------------------------------------------------

// A purchases-and-expenses row of -150000 paid to "Gas Natural"; usuario as given (Null: none).
int filaComanCyG(const QVariant &usuario)
{
    // The amount is stored negative, and usuario is bound as a QVariant so that a test can store a
    // real NULL, which is not the same as an empty string.
    return ConexionBD().Insert(
        "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
        "Especie, Estado, IdFactura, Concepto, Detalle, usuario) VALUES ('88', 'Pago "
        "Proveedores', 1, -150000, '2024-03-05', '11:00:00', 'Gas Natural', 'Efectivo', "
        "'Cancelado', '0', 'Pago Proveedores', 'Factura 88', ?)",
        {usuario});
}

// A payables row of -150000 of "Gas Natural" with that means code.
int filaCxPg(const QString &medio)
{
    // The means code is stored in idproducto, not in a column named after it. The concept is long
    // on purpose, so that slips and statements have to wrap it.
    return ConexionBD().Insert(
        "INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, Hora, Nombre, "
        "Estado, IdFactura, Concepto, ok, idproducto, Supervisor, Tercero) VALUES (7, 'Cuenta Por "
        "Pagar', 1, -150000, '2024-03-04', '09:00:00', 'Gas Natural', 'Pendiente', 'G-1', "
        "'Compras y Gastos factura de gas del mes de febrero', 0, ?, 'LUIS', '0')",
        {medio});
}

// The slip from its separator line to "RESPONSABLE:" and the name.
const QStringList kFirma = {"===================================",
                            "",
                            "",
                            "",
                            "___________________________________",
                            "CC:",
                            "===================================",
                            "RESPONSABLE:"};

// The stored -150000 prints as 150.000, without its sign. The title gets 11 spaces before its 16
// characters, which puts its middle at column 19. The 17 lines checked first end with
// "RESPONSABLE:", so index 17 is the signer, here the fixture's cashier because the row has no
// usuario.
TEST_F(DocumentosTercerosTest, ElRegistroDeUnaCompraVaSinSignoYSinUsuarioLoFirmaQuienImprime)
{
    const int id = filaComanCyG(QVariant());

    ASSERT_EQ(impresion.RegistroCompra(id, ""), Estado::Impreso);

    const QStringList texto = impresoDesde("");
    EXPECT_THAT(
        texto.mid(0, 17),
        ElementsAre("", QString(11, ' ') + "PAGO PROVEEDORES", "", "Fecha Registro: 05/03/2024",
                    "===================================", "TECERO: GAS NATURAL", "VALOR: 150.000",
                    "CONCEPTO: PAGO PROVEEDORES", "ESPECIE: Efectivo", kFirma[0], kFirma[1],
                    kFirma[2], kFirma[3], kFirma[4], kFirma[5], kFirma[6], kFirma[7]));
    EXPECT_EQ(texto.value(17), "CAJERO UNO");
}

// One case: nombre becomes the end of the test's name, so it must be unique and hold just ASCII
// letters, digits or underscores; medio is the code stored in the row, and especie the text
// expected on the slip.
struct CasoFilaCxPg {
    const char *nombre;
    const char *medio;
    const char *especie;
};

// Joins the fixture's helpers with GetParam(), which TEST_P needs.
class FilaCxPg : public DocumentosTercerosTest,
                 public ::testing::WithParamInterface<CasoFilaCxPg> {};

// Unlike the purchase slip, this one keeps the minus sign: -150000 prints as -150.000. The concept
// breaks after "FACTURA DE", where the line has 37 characters; adding " GAS" would make 41. The
// supervisor is looked for anywhere on the slip, so its position is not fixed by this test.
TEST_P(FilaCxPg, LaFilaVaConSuSignoSuMedioYSuSupervisor)
{
    const int id = filaCxPg(QString::fromUtf8(GetParam().medio));

    ASSERT_EQ(impresion.ReciboCxPg(id, ""), Estado::Impreso);

    const QStringList texto = impresoDesde("Fecha Registro: 04/03/2024");
    EXPECT_THAT(texto.mid(1, 6),
                ElementsAre("===================================", "TECERO: GAS NATURAL",
                            "VALOR: -150.000", "CONCEPTO: COMPRAS Y GASTOS FACTURA DE",
                            "GAS DEL MES DE FEBRERO",
                            QString("ESPECIE: ") + QString::fromUtf8(GetParam().especie)));
    EXPECT_THAT(texto, Contains("LUIS"));
}

// NC and ND are spelled out, while a means that is neither must print exactly as stored.
INSTANTIATE_TEST_SUITE_P(DocumentosTerceros, FilaCxPg,
                         ::testing::Values(CasoFilaCxPg{"NotaCredito", "NC", "Nota Credito"},
                                           CasoFilaCxPg{"NotaDebito", "ND", "Nota Debito"},
                                           CasoFilaCxPg{"OtroMedioComoEsta", "Consignacion",
                                                        "Consignacion"}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// An id without a row is reported as SinContenido, distinct from the NoImpreso of a printer that
// does not answer, and leaves no document behind.
TEST_F(DocumentosTercerosTest, UnaFilaQueNoExisteNoImprimeNada)
{
    EXPECT_EQ(impresion.RegistroCompra(999, ""), Estado::SinContenido);
    EXPECT_EQ(impresion.ReciboCxPg(999, ""), Estado::SinContenido);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// No row is inserted, since everything on the slip comes from the arguments. The concept text is
// passed twice and shows up in capitals both as the title and after "CONCEPTO:", while the means
// keeps its case.
TEST_F(DocumentosTercerosTest, ElAbonoAUnaFacturaDeProveedorLlevaSusValores)
{
    ASSERT_EQ(impresion.ReciboCxPgDetalles("Gas Natural", 50000, "Pago Factura # G-1", "Efectivo",
                                           "Pago Factura # G-1"),
              Estado::Impreso);

    const QStringList texto = impresoDesde("");
    EXPECT_THAT(texto.mid(0, 8),
                ElementsAre("", QString(10, ' ') + "PAGO FACTURA # G-1", "",
                            "===================================", "TECERO: GAS NATURAL",
                            "VALOR: 50.000", "CONCEPTO: PAGO FACTURA # G-1", "ESPECIE: Efectivo"));
}

TEST_F(DocumentosTercerosTest, ConLaImpresoraApagadaNingunComprobanteSeImprime)
{
    // The printer goes offline before the calls, but the payables row is still needed: without it
    // ReciboCxPg would answer SinContenido and the printer failure would go untested.
    impresoras->setOffline("Caja");
    const int id = filaCxPg("NC");

    EXPECT_EQ(impresion.ReciboCxPg(id, ""), Estado::NoImpreso);
    EXPECT_EQ(impresion.ReciboCxPgDetalles("Gas", 1, "", "", "Pago"), Estado::NoImpreso);

    EXPECT_EQ(impresion.error(), QStringLiteral("La impresora Caja no responde"));
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// ---- Statement of pending rows ------------------------------------------------------------------

TEST_F(DocumentosTercerosTest, ElEstadoDeCuentaSumaLosPendientesHastaLaFechaConSignoInvertido)
{
    // The first row is dated 4 March and the second 6 March, either side of the 5 March limit.
    // Only the first may count: the total is 150.000,00, and would be 151.000,00 with the later
    // row. The row's own line keeps its minus sign, while the total is shown inverted.
    filaCxPg("ND");
    ASSERT_GT(ConexionBD().Insert("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, "
                                  "Fecha, Nombre, Estado, Concepto, idproducto) VALUES (7, "
                                  "'Cuenta Por Pagar', 1, -1000, '2024-03-06', 'Gas Natural', "
                                  "'Pendiente', 'Posterior', 'ND')"),
              0);

    ASSERT_EQ(impresion.CuentaTercero(7, "Gas Natural", "05/03/2024"), Estado::Impreso);

    const QStringList texto = impresoDesde("Proveedor---> Gas Natural");
    // The concept is split into pieces of 25 characters, and the second is indented by six spaces,
    // the width of "04/03 ", to line up under the first.
    EXPECT_THAT(texto.mid(0, 9),
                ElementsAre("Proveedor---> Gas Natural", "", " Recibo Cancelacion de Servicios",
                            QString(39, '.'),
                            // The amount does not fit beside 25 characters of concept.
                            "04/03 Compras y Gastos factura ", derecha("", "-$150.000,00"),
                            "      de gas del mes de febrero", "",
                            " Total Cuenta" + QString(16, ' ') + "$150.000,00"));
    // The text helper returns plain strings, so the font has to be read from the printed lines
    // themselves.
    const platform::PrintLines lineas = impresoras->printed("Caja").first();
    EXPECT_EQ(lineas.last().font, (platform::PrintFont{"Courier 17 CPI", 10, false, false}));
}

// With nothing pending the statement still prints and returns Impreso, unlike a purchase receipt
// without lines. The whole remaining text is matched, so an added total line would fail the test.
// The limit date is given here in ISO form, and as day/month/year in the test above.
TEST_F(DocumentosTercerosTest, SinPendientesElEstadoDeCuentaSoloLlevaElEncabezado)
{
    ASSERT_EQ(impresion.CuentaTercero(7, "Gas Natural", "2024-03-05"), Estado::Impreso);

    const QStringList texto = impresoDesde("Proveedor---> Gas Natural");
    EXPECT_THAT(texto, ElementsAre("Proveedor---> Gas Natural", "",
                                   " Recibo Cancelacion de Servicios", QString(39, '.')));
}

// ---- Credit settlement --------------------------------------------------------------------------

TEST_F(DocumentosTercerosTest, LaCancelacionDeUnCreditoDelDiaVaEnPesosEnterosConSuCliente)
{
    // Decimals are switched on to show that this slip ignores the setting: 25500.5 still prints as
    // 25.501.
    cfg().cfgFacturacionDecimales = true;
    producto("103", "Ajiaco");
    linea("15", "103", "Ajiaco", -1, 25500.5, 130);
    const int cliente =
        ConexionBD().Insert("INSERT INTO TERCEROS (Nombre, IdDocumento) VALUES ('Luisa Gómez', "
                            "'71234')");
    // Links the sale to the client after it is created. The test stops here if the update does not
    // report at least 1, since the name check below would then mean nothing.
    ASSERT_GE(ConexionBD().comando("UPDATE COMANDAS SET Tercero = ? WHERE IdFactura = 130",
                                   {QString::number(cliente)}),
              1);

    // The name passed in differs from the linked client's on purpose: the stored client must win,
    // printed in capitals with its accent kept.
    ASSERT_EQ(impresion.ReciboVentaCredito("130", "2024-03-05", "otro nombre"), Estado::Impreso);

    const QStringList cuerpo = impresoDesde("FACTURA No. 130");
    EXPECT_THAT(cuerpo.mid(0, 6),
                ElementsAre("FACTURA No. 130", "FECHA FACTURA 2024-03-05", "Valor: 25.501",
                            "A NOMBRE DE:", "LUISA GÓMEZ", "==================================="));
}

TEST_F(DocumentosTercerosTest, UnCreditoDeOtroDiaSeLeeDelArchivo)
{
    // The sale exists only in CONGEN and is dated 1 March, so the slip has to find it there. Its
    // quantity is -2 and its Valor 6000, yet 6.000 is expected: the value is already the line's
    // total and is not multiplied.
    ASSERT_GT(ConexionBD().Insert(
                  "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                  "mesero, Especie, estado, idfactura, concepto, Detalle, Tercero) VALUES ('5', "
                  "'CAFE', -2, 6000, '2024-03-01', '12:00:00', 'LUIS', 'Credito', 'Cancelado', "
                  "'100', 'Ventas', '', '0')"),
              0);

    ASSERT_EQ(impresion.ReciboVentaCredito("100", "01/03/2024", ""), Estado::Impreso);

    EXPECT_THAT(impresoDesde("FACTURA No. 100"), Contains("Valor: 6.000"));
}

// ---- The documents as printed -------------------------------------------------------------------

class DocumentosTercerosImpresos : public DocumentosTercerosTest {
protected:
    // The base SetUp has to be called explicitly, because this override replaces it, and it runs
    // first so that the folder printer is set up on a ready fixture.
    void SetUp() override
    {
        DocumentosTercerosTest::SetUp();
        carpeta = impresoraDeCarpeta();
    }
    // Meant for tests that print one document, which it returns as raw bytes rather than as split
    // lines.
    QByteArray unico() const { return unicoDeCarpeta(carpeta); }
    QString carpeta;
};

// Covers both layouts in one receipt: a wrapped name with its code line, and a short name whose
// "0" code prints none.
TEST_F(DocumentosTercerosImpresos, ElReciboDeCompra)
{
    const int id = proveedor();
    lineaCompra(id, "Queso costeño doble crema x500", 1000, 2, "7701234");
    lineaCompra(id, "Leche", 2500, 12, "0");

    ASSERT_EQ(impresion.ReciboCompra("F-77", id, false), Estado::Impreso);

    comoElPatron("recibo-compra.txt", unico());
}

// Here the row carries its own usuario, "ANA", the case that the line-by-line test above leaves
// out by storing NULL.
TEST_F(DocumentosTercerosImpresos, ElRegistroDeUnaCompra)
{
    ASSERT_EQ(impresion.RegistroCompra(filaComanCyG("ANA"), ""), Estado::Impreso);

    comoElPatron("registro-compra.txt", unico());
}

TEST_F(DocumentosTercerosImpresos, ElComprobanteDeUnaCuentaPorPagar)
{
    ASSERT_EQ(impresion.ReciboCxPg(filaCxPg("NC"), ""), Estado::Impreso);

    comoElPatron("recibo-cxpg.txt", unico());
}

TEST_F(DocumentosTercerosImpresos, ElAbonoAUnProveedor)
{
    ASSERT_EQ(impresion.ReciboCxPgDetalles("Gas Natural", 50000, "Pago Factura # G-1", "Efectivo",
                                           "Pago Factura # G-1"),
              Estado::Impreso);

    comoElPatron("abono-proveedor.txt", unico());
}

// The single row is dated 4 March, inside the limit, so the pattern includes a detail line and the
// total.
TEST_F(DocumentosTercerosImpresos, ElEstadoDeCuentaDeUnTercero)
{
    filaCxPg("ND");

    ASSERT_EQ(impresion.CuentaTercero(7, "Gas Natural", "2024-03-05"), Estado::Impreso);

    comoElPatron("cuenta-tercero.txt", unico());
}

// This test links no client and passes an empty name, so the pattern covers the slip without the
// client data used in the earlier credit test.
TEST_F(DocumentosTercerosImpresos, LaCancelacionDeUnCredito)
{
    producto("103", "Ajiaco");
    linea("15", "103", "Ajiaco", -2, 50000, 130);

    ASSERT_EQ(impresion.ReciboVentaCredito("130", "2024-03-05", ""), Estado::Impreso);

    comoElPatron("credito.txt", unico());
}

} // namespace
