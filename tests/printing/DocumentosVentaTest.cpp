/*
 * Prints void lists, courtesy vouchers, promotion vouchers and payment receipts on recording
 * printers and checks their text, fonts and result states. A test fills the tables and the
 * switches in cfg(), calls a method of impresion, then reads what reached the printer Caja. Rows
 * and switches must be in place before the call, because the document is built from them during
 * it. The last group sends the same kinds of document to a folder printer and compares the single
 * result with a named pattern. The document object inside impresion keeps its font between
 * documents, so two tests begin with leftovers from another ticket.
 */
#include "Patrones.h"
#include "PruebaDocumentos.h"

#include "printing/DocumentosVenta.h"
#include "printing/EnlacesImpresion.h"

#include "orders/DAO_Comandas.h"

#include "data/DAO_XX0100.h"

#include "platform/LocalPrinters.h"

#include <gmock/gmock.h>

using ::testing::_;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::SizeIs;
using Estado = imprimir::EstadoDocumento;

namespace {

// A label from column 1 and a text ending in column 39.
class DocumentosVentaTest : public PruebaDocumentos {
protected:
    // A line of the account deleted on that working date.
    static void borrada(const QString &producto, double cantidad, double valor,
                        const QString &fecha = QStringLiteral("2024-03-05"))
    {
        // Quantity is negative and Valor is the positive amount of the whole row, not a unit
        // price: -2 with 10000 is two units worth 10.000 together. ASSERT_GT leaves this helper on
        // a failed insert, but the calling test goes on.
        ASSERT_GT(ConexionBD().Insert("INSERT INTO CORRECCIONES (idmesa, NombreProducto, "
                                      "Cantidad, Valor, Fecha, Hora, Estado, Concepto, "
                                      "IdProducto, responsable) VALUES ('5', ?, ?, ?, ?, "
                                      "'12:00:00', 'Comandas', 'Comanda Borrada', 12, 'ANA')",
                                      {producto, cantidad, valor, fecha}),
                  0);
    }
};

// Compares the start of the line alone, so an absence check holds whatever amount or padding
// follows the label.
bool algunaEmpiezaCon(const QStringList &lineas, const QString &inicio)
{
    return std::any_of(lineas.begin(), lineas.end(),
                       [&inicio](const QString &l) { return l.startsWith(inicio); });
}

// The block that ends the void list, appended whole to the expected text so that a line printed
// after the total also fails the comparison.
const QStringList kCierre = {"===================================", "Impreso con Zafiro POS",
                             "Restaurantes, bares y comercios",
                             "==================================="};

// ---- Void list ----------------------------------------------------------------------------------

TEST_F(DocumentosVentaTest, UnDiaSinAnulacionesImprimeSoloElTituloYElTotalEnCero)
{
    // A day with no rows is still printed and answers Impreso, unlike the vouchers and receipts
    // further down, which answer SinContenido when they find nothing.
    EXPECT_EQ(impresion.Anulaciones("2024-03-05"), Estado::Impreso);

    EXPECT_EQ(impresoDesde(" "),
              QStringList({" ", QString(9, ' ') + "LISTA DE ANULACIONES",
                           "===================================", "Fecha Consulta 2024-03-05", " ",
                           " ", derecha("TOTAL", "0")}) +
                  kCierre);
}

// Rows of one product are merged: -1 and -1 give -2, and 38000 + 38000 gives 76.000. With
// Limonada's 10.000 the total is 86.000; the Ajiaco row of the day before would raise it to
// 111.000 if the date were not filtered.
TEST_F(DocumentosVentaTest, LasAnulacionesSeSumanPorProductoYUnNombreLargoSigueDebajo)
{
    borrada("Bandeja paisa con chicharrón", -1, 38000);
    borrada("Bandeja paisa con chicharrón", -1, 38000);
    borrada("Limonada", -2, 10000);
    borrada("Ajiaco", -1, 25000, "2024-03-04"); // another day

    EXPECT_EQ(impresion.Anulaciones("2024-03-05"), Estado::Impreso);

    // Index 0 is the date line and index 1 a blank one, so mid(2, 5) covers the two lines of the
    // long name, Limonada, a blank line and the total. The quantity and the amount stay on the
    // first line of a wrapped name.
    const QStringList texto = impresoDesde("Fecha Consulta 2024-03-05");
    EXPECT_THAT(texto.mid(2, 5),
                ElementsAre(derecha("Bandeja paisa con          -2", "76.000"), "CHICHARRÓN",
                            derecha("Limonada                   -2", "10.000"), " ",
                            derecha("TOTAL", "86.000")));
}

TEST_F(DocumentosVentaTest, LaListaUsaLaImpresoraDeFacturasConSuLetra)
{
    // A ticket printed before it left the bar's printer and a large condensed font.
    impresion.SeleccionarImpresora(2);
    // These setters change the document that Anulaciones then prints with. The test passes only if
    // Anulaciones sets its own font and printer instead of inheriting them.
    impresion.documento().setNombreFuente(imprimir::kFuenteComanda);
    impresion.documento().setTamanoFuente(16);

    EXPECT_EQ(impresion.Anulaciones("2024-03-05"), Estado::Impreso);

    // One document on Caja and none on Bar shows that the selection of printer 2 was replaced, not
    // that the list went to both.
    ASSERT_THAT(impresoras->printed("Caja"), SizeIs(1));
    EXPECT_THAT(impresoras->printed("Bar"), IsEmpty());
    // printed() answers a copy: kept here, or the loop would walk a list already freed.
    const QList<platform::PrintLines> impresos = impresoras->printed("Caja");
    ASSERT_FALSE(impresos.isEmpty());
    for (const platform::PrintLine &l : impresos.first()) {
        EXPECT_EQ(l.font, (platform::PrintFont{"Courier 14 CPI", 10, false, false}))
            << l.text.toStdString();
    }
}

TEST_F(DocumentosVentaTest, ConLaImpresoraApagadaLaListaNoSeImprimeYSeSabePorQue)
{
    // The printer must be offline before the call, since the state is returned by the call itself.
    // The reason is read afterwards from error(), which names the printer.
    impresoras->setOffline("Caja");

    EXPECT_EQ(impresion.Anulaciones("2024-03-05"), Estado::NoImpreso);

    EXPECT_EQ(impresion.error(), QStringLiteral("La impresora Caja no responde"));
}

// ---- Courtesy vouchers --------------------------------------------------------------------------

// A customer record; its idTercero.
int tercero(const QString &nombre, bool marcadoCliente)
{
    // Returns the new record's id, which deTercero takes. Name and address are stored in mixed
    // case, so the expected texts show which blocks print them in capitals.
    return ConexionBD().Insert("INSERT INTO TERCEROS (Nombre, IdDocumento, Direccion, Telefono1, "
                               "regimen, cliente) VALUES (?, 'cc 71234', 'Cra 43 # 10-5', "
                               "'3001234567', 'Simplificado', ?)",
                               {nombre, marcadoCliente});
}

void deTercero(const QString &mesa, int idTercero)
{
    // Updates rows that already exist, so it must run after linea; with no row for the table the
    // ASSERT_GE fails. The id is bound as text.
    ASSERT_GE(ConexionBD().comando("UPDATE COMANDAS SET Tercero = ? WHERE idmesa = ?",
                                   {QString::number(idTercero), mesa}),
              1);
}

// The account has no customer assigned, so the voucher prints ruled blanks for name, document and
// address. The number 17 given as third argument appears in its first checked line.
TEST_F(DocumentosVentaTest, UnaCortesiaSinClienteDejaLosEspaciosParaSusDatosYLlevaSuNumero)
{
    producto("103", "Ajiaco");
    linea("5", "103", "Ajiaco", -2, 50000);

    ASSERT_EQ(impresion.ValeCortesia("5", "Cortesia Gerencia", 17), Estado::Impreso);

    const QStringList texto = impresoDesde("Cortesia Especial No 17");
    // Stops a short document here with its size in the message, before the less direct comparisons
    // below.
    ASSERT_THAT(texto, SizeIs(Gt(12)));
    EXPECT_THAT(texto.mid(1, 2), ElementsAre("Mesa 5", "Fecha 05/03/2024"));
    // IsSupersetOf checks that these lines are present without fixing their order or their
    // neighbours. The total is then checked as absent from this voucher; the customer cases below,
    // with the concept "Cortesia" and number 0, do print one.
    EXPECT_THAT(texto, IsSupersetOf({QString(11, ' ') + "CORTESIA ESPECIAL",
                                     QString("NOMBRE: _____________________________"),
                                     QString("CEDULA: _____________________________"),
                                     QString("DIRECCION: __________________________")}));
    EXPECT_FALSE(algunaEmpiezaCon(texto, "TOTAL CUENTA"));
}

// nombre becomes the suffix of the test name, so it must be unique and made of letters and digits.
// mesa decides the kind of block: table 2005 gives the delivery data, table 5 the customer's.
struct CasoClienteCortesia {
    const char *nombre;
    const char *mesa;
    bool marcadoCliente;
    QStringList esperado; // the lines after the separator that opens the party block
};

class ClienteCortesia : public DocumentosVentaTest,
                        public ::testing::WithParamInterface<CasoClienteCortesia> {};

// The two groups of switches are set differently, so the printed fields reveal which group was
// read. A record not marked cliente gets name and address, while a marked one gets its document
// alone.
TEST_P(ClienteCortesia, ElBloqueDelClienteSegunSusInterruptores)
{
    const CasoClienteCortesia &caso = GetParam();
    Configuracion &c = cfg();
    c.cfgDatoFacturaClienteNombre = true;
    c.cfgDatoFacturaClienteDireccion = true; // customer switches: name and address
    c.cfgDatoFacturaEmpleadoCedula = true;   // employee switches: the document only
    producto("103", "Ajiaco");
    linea(caso.mesa, "103", "Ajiaco", -2, 50000);
    // The record is created first for its id, and the assignment follows linea because it updates
    // the rows already in the table.
    deTercero(caso.mesa, tercero("Luisa Gómez", caso.marcadoCliente));

    ASSERT_EQ(impresion.ValeCortesia(caso.mesa, "Cortesia", 0), Estado::Impreso);

    const QStringList texto = impresoDesde(derecha("TOTAL CUENTA", "50.000"));
    // The text begins with the total, followed by the separator and the expected lines. For the
    // first case that is 1 + 1 + 8 = 10 lines, hence more than 9; mid(1, 9) then skips the total
    // and takes the separator with its 8 lines.
    ASSERT_THAT(texto, SizeIs(Gt(caso.esperado.size() + 1)));
    EXPECT_EQ(texto.mid(1, caso.esperado.size() + 1),
              QStringList{"==================================="} + caso.esperado);
}

// The delivery case prints the phone although the test turns on no switch for it, and keeps the
// name as it was typed, where the customer block of the first case prints LUISA GÓMEZ in capitals.
INSTANTIATE_TEST_SUITE_P(
    DocumentosVenta, ClienteCortesia,
    ::testing::Values(CasoClienteCortesia{"OtroTerceroConInterruptoresDeCliente",
                                          "5",
                                          false,
                                          {"Nombre: LUISA GÓMEZ", "Dirección: CRA 43 # 10-5", " ",
                                           " ", " ", " ", "FIRMA: _____________________________",
                                           "C.C.: ______________________________"}},
                      CasoClienteCortesia{"MarcadoClienteConInterruptoresDeEmpleado",
                                          "5",
                                          true,
                                          {"Documento: CC 71234", " ", " ", " ", " ",
                                           "FIRMA: _____________________________"}},
                      CasoClienteCortesia{"DomicilioConSusDatosYSinFirma",
                                          "2005",
                                          false,
                                          {"DATOS DOMICILIO", "Nombre: Luisa Gómez",
                                           "Direccion: CRA 43 # 10-5", "Telefono: 3001234567",
                                           " "}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DocumentosVentaTest, RegalarUnaCuentaImprimeSuValeConSuNumeroYSusLineasDeAntes)
{
    // The test itself calls no printing method. The voucher comes out of ConvertirCortesia through
    // the links installed here, so they must be in place before that call.
    EnlacesImpresion::instalar();
    producto("103", "Ajiaco");
    linea("5", "103", "Ajiaco", -2, 50000);

    // The 1 returned here is also the number in the voucher's first checked line.
    ASSERT_EQ(DAO_Comandas().ConvertirCortesia("5", "Cortesia Gerencia", 0), 1);

    // The stored quantity -2 is printed as 2, beside the row's whole value of 50.000.
    const QStringList texto = impresoDesde("Cortesia Especial No 1");
    EXPECT_THAT(texto, Contains(derecha(" 2    Ajiaco", "50.000")))
        << "the lines as they were before they became courtesy rows";
}

TEST_F(DocumentosVentaTest, UnaCuentaSinLineasNoDaValeDeCortesia)
{
    // Table 9 has been given no rows. SinContenido tells this apart from NoImpreso, which the
    // offline printer gives, and the empty document list shows that no blank ticket was sent.
    EXPECT_EQ(impresion.ValeCortesia("9", "Cortesia", 3), Estado::SinContenido);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// A courtesy recorded under number 31 of invoice idfactura, two rows, at 13:10:00.
void cortesiaRegistrada(qint32 idfactura)
{
    // The first element names std::pair and so fixes the type, which lets the second be a plain
    // brace list. The courtesy number 31 goes in IdProducto, while IdFactura takes the argument,
    // so the two can be equal or different. Both rows together are worth 25000 + 8000 = 33000.
    for (const auto &[nombre, valor] : {std::pair{"Ajiaco", 25000}, {"Limonada", 8000}}) {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, Valor, Fecha, "
                      "Hora, Estado, Concepto, IdProducto, IdFactura, responsable, horacorrec) "
                      "VALUES ('8', ?, -1, ?, '2024-03-05', '13:00:00', 'Enviado Cortesia', "
                      "'Cortesia Gerencia', 31, ?, 'ANA', '13:10:00')",
                      {QString::fromLatin1(nombre), valor, idfactura}),
                  0);
    }
}

TEST_F(DocumentosVentaTest, LaCopiaDeUnaCortesiaSoloNombraLaFacturaDeSuMismoNumero)
{
    // Both sets share number 31, date and concept. Moving the second to 14:00:00 leaves the time
    // as what separates them; the first copy's total of 33.000, not 66.000, shows that the other
    // set stayed out.
    cortesiaRegistrada(31);
    cortesiaRegistrada(0); // another courtesy row set whose invoice number is not its own
    ASSERT_EQ(ConexionBD().comando("UPDATE CORRECCIONES SET horacorrec = '14:00:00' WHERE "
                                   "IdFactura = 0"),
              2);

    // The first call gives the date as yyyy-MM-dd and the second as dd/MM/yyyy, and both must find
    // their rows.
    ASSERT_EQ(impresion.CuentaCortesia(31, "2024-03-05", "Cortesia Gerencia", "13:10:00"),
              Estado::Impreso);
    ASSERT_EQ(impresion.CuentaCortesia(31, "05/03/2024", "Cortesia Gerencia", "14:00:00"),
              Estado::Impreso);

    // Documents are in printing order: index 0 is the set whose invoice is 31, the courtesy's own
    // number, and index 1 the set with invoice 0, which must not name an invoice.
    const QList<QStringList> documentos = documentosCaja();
    ASSERT_THAT(documentos, SizeIs(2));
    EXPECT_THAT(documentos[0], Contains("Cortesia de Factura No  31 "));
    EXPECT_THAT(documentos[0], Contains(derecha("TOTAL CUENTA", "33.000")));
    EXPECT_FALSE(algunaEmpiezaCon(documentos[1], "Cortesia de Factura"));
    EXPECT_THAT(documentos[1], Contains("Cajero: ANA"));
}

// ---- Promotion voucher --------------------------------------------------------------------------

int promocion(const QString &texto, const QString &condicion)
{
    // Returns the new row's id, the key ValePromocion takes. The hours cover the whole day, so the
    // time of the test cannot put the promotion outside them.
    return ConexionBD().Insert("INSERT INTO promociones (Promocion, Condicion, HoraInicial, "
                               "HoraFinal, Valor) VALUES (?, ?, '00:00:00', '23:59:59', 1)",
                               {texto, condicion});
}

TEST_F(DocumentosVentaTest, ElValeDePromocionLlevaLaFechaDelCalendarioYSuLetraDesdeElEncabezado)
{
    const int id = promocion("Postre gratis", "Valido en su proxima visita");
    // The working date is set to the 4th, yet the voucher must show the 5th: this document takes
    // its date from the clock, not from FechaTrabajo.
    cfg().FechaTrabajo = QDate(2024, 3, 4); // the working day began yesterday
    // A ticket printed before it left its large condensed font.
    impresion.documento().setNombreFuente(imprimir::kFuenteComanda);
    impresion.documento().setTamanoFuente(16);

    ASSERT_EQ(impresion.ValePromocion(id), Estado::Impreso);

    ASSERT_THAT(impresoras->printed("Caja"), SizeIs(1));
    const platform::PrintLines lineas = impresoras->printed("Caja").first();
    // The first line must already have the normal font, which proves that the reset happens before
    // the heading and not just before the promotion text.
    EXPECT_EQ(lineas.first().font, (platform::PrintFont{"Courier 14 CPI", 10, false, false}));
    const QStringList texto = impresoDesde("POSTRE GRATIS");
    // ElementsAre fixes the length too: after the date come four lines of free content and then
    // exactly eight blank ones, with nothing after them. The stored texts are expected in
    // capitals.
    EXPECT_THAT(texto, ElementsAre("POSTRE GRATIS", "===================================",
                                   "VALIDO EN SU PROXIMA VISITA",
                                   "Fecha - Hora: ", "05/03/2024 - 12:30:45", _, _, _, _, " ", " ",
                                   " ", " ", " ", " ", " ", " "));
    // The loop would pass without checking anything if the title were missing, but the comparison
    // above has already required that line.
    for (const platform::PrintLine &l : lineas) {
        if (l.text == QStringLiteral("POSTRE GRATIS")) {
            EXPECT_EQ(l.font, (platform::PrintFont{"Courier 17 CPI", 16, false, false}));
        }
    }
}

TEST_F(DocumentosVentaTest, UnaPromocionBorradaNoDaVale)
{
    // The row is created and then deleted, so the id is one that did exist; the count of 1
    // confirms that the deletion found it.
    const int id = promocion("Postre gratis", "");
    ASSERT_EQ(ConexionBD().comando("DELETE FROM promociones WHERE Id = ?", {id}), 1);

    EXPECT_EQ(impresion.ValePromocion(id), Estado::SinContenido);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// ---- Payment receipt ----------------------------------------------------------------------------

struct CasoRecibo {
    // The suffix of the test name, unique and without spaces. The two QString fields hold the
    // expected invoice line, trailing space included, and the label of the tip line, which begins
    // with a space.
    const char *nombre;
    const char *mesa;
    const char *prefijo;
    QString lineaFactura;
    QString lineaPropina;
};

class ReciboDePago : public DocumentosVentaTest,
                     public ::testing::WithParamInterface<CasoRecibo> {};

TEST_P(ReciboDePago, LaFacturaYLaPropinaComoLaCuentaLasPide)
{
    const CasoRecibo &caso = GetParam();
    // With the prefix FE the line reads NoFE-120, without a space; with an empty prefix it reads
    // No 120 followed by a space. The exact spacing matters because the text is searched by that
    // line.
    cfg().cfgFacturaPrefijo = QString::fromLatin1(caso.prefijo);
    producto("103", "Ajiaco");
    linea(caso.mesa, "103", "Ajiaco", -2, 50000, 120);
    // The sale and the tip are separate payment rows of one invoice, so the receipt must give the
    // tip its own line with 5.000.
    pago(120, caso.mesa, "ventas", "Efectivo", 50000);
    pago(120, caso.mesa, "propinas", "Efectivo", 5000);

    // As the invoice lookup passes it: no account number, the loader finds it.
    ASSERT_EQ(impresion.Recibo(120, "", "", ""), Estado::Impreso)
        << impresion.error().toStdString();

    const QStringList texto = impresoDesde(caso.lineaFactura);
    // Guards the texto[1] below, which would read out of range if the invoice line were the last
    // one or had not been found.
    ASSERT_THAT(texto, SizeIs(Gt(1)));
    EXPECT_EQ(texto[1], "Fecha 05/03/2024");
    EXPECT_THAT(texto, Contains(derecha(caso.lineaPropina, "5.000")));
}

// The same payment row, stored as propinas, is labelled domicilios when the account is table 2005.
INSTANTIATE_TEST_SUITE_P(
    DocumentosVenta, ReciboDePago,
    ::testing::Values(
        CasoRecibo{"ConPrefijo", "15", "FE", "Cancelacion factura NoFE-120", " propinas Efectivo"},
        CasoRecibo{"SinPrefijo", "15", "", "Cancelacion factura No 120 ", " propinas Efectivo"},
        CasoRecibo{"UnDomicilioRecibePorDomicilio", "2005", "", "Cancelacion factura No 120 ",
                   " domicilios Efectivo"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DocumentosVentaTest, ConFacturaCartaOMediaCartaNoHayRecibo)
{
    producto("103", "Ajiaco");
    linea("15", "103", "Ajiaco", -2, 50000, 120);
    pago(120, "15", "ventas", "Tarjeta", 50000);

    // The size is read at each call, so one set of rows serves both. The invoice has lines and a
    // payment, which leaves the paper size as the reason for SinContenido.
    for (const char *tamano : {"carta", "media carta"}) {
        cfg().cfgTamanoDeFactura = QString::fromLatin1(tamano);
        EXPECT_EQ(impresion.Recibo(120, "15", "", ""), Estado::SinContenido) << tamano;
    }

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

TEST_F(DocumentosVentaTest, UnPagoConTarjetaSinClienteNoLlevaEfectivoNiDatos)
{
    producto("103", "Ajiaco");
    linea("15", "103", "Ajiaco", -2, 50000, 120);
    pago(120, "15", "ventas", "Tarjeta", 50000);

    ASSERT_EQ(impresion.Recibo(120, "15", "", ""), Estado::Impreso);

    const QStringList texto = impresoDesde(derecha(" ventas Tarjeta", "50.000"));
    // The line after the payment is an empty string, not the single space used for blank lines
    // elsewhere, and then the separator comes at once. Payment lines begin with a space, so the
    // prefix Efectivo looks for a separate cash line.
    EXPECT_THAT(texto.mid(1, 2), ElementsAre("", "==================================="))
        << "the closing block straight after the payment";
    EXPECT_FALSE(algunaEmpiezaCon(texto, "Efectivo"));
}

TEST_F(DocumentosVentaTest, UnaFacturaSinLineasNoDaRecibo)
{
    // No row carries invoice 404, and with the account number empty there is nothing else to find
    // it by.
    EXPECT_EQ(impresion.Recibo(404, "", "", ""), Estado::SinContenido);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// ---- The documents as printed -------------------------------------------------------------------

class DocumentosVentaImpresos : public DocumentosVentaTest {
protected:
    // The base SetUp must run first, as it prepares the printers and tables these tests share; the
    // folder printer is then set up on top of it.
    void SetUp() override
    {
        DocumentosVentaTest::SetUp();
        carpeta = impresoraDeCarpeta();
    }
    // Call it after printing: it reads back the one document left in the folder.
    QByteArray unico() const { return unicoDeCarpeta(carpeta); }
    QString carpeta;
};

TEST_F(DocumentosVentaImpresos, LaListaDeAnulaciones)
{
    // A name too long for its column and a short one put both line layouts into the pattern.
    borrada("Bandeja paisa con chicharrón", -1, 38000);
    borrada("Limonada", -2, 10000);

    ASSERT_EQ(impresion.Anulaciones("2024-03-05"), Estado::Impreso);

    comoElPatron("anulaciones.txt", unico());
}

TEST_F(DocumentosVentaImpresos, ElValeDeCortesia)
{
    // Switches for the time and the heading text are turned on so that the pattern covers those
    // optional lines. The account has two equal rows and no customer.
    cfg().cfgHoraFactura = true;
    cfg().cfgEncabezadoDeFactura = "Gracias por su visita";
    producto("101", "Bandeja paisa con chicharrón");
    linea("5", "101", "Bandeja paisa con chicharrón", -1, 38000);
    linea("5", "101", "Bandeja paisa con chicharrón", -1, 38000);

    ASSERT_EQ(impresion.ValeCortesia("5", "Cortesia Gerencia", 17), Estado::Impreso);

    comoElPatron("vale-cortesia.txt", unico());
}

TEST_F(DocumentosVentaImpresos, LaCopiaDeUnaCortesia)
{
    // Number, date, concept and time below must match the values this helper writes, or no rows
    // are found.
    cortesiaRegistrada(31);

    ASSERT_EQ(impresion.CuentaCortesia(31, "2024-03-05", "Cortesia Gerencia", "13:10:00"),
              Estado::Impreso);

    comoElPatron("cortesia.txt", unico());
}

TEST_F(DocumentosVentaImpresos, ElValeDePromocion)
{
    const int id = promocion("Postre gratis en su proxima visita", "Consumo minimo 50.000");

    ASSERT_EQ(impresion.ValePromocion(id), Estado::Impreso);

    comoElPatron("promocion.txt", unico());
}

TEST_F(DocumentosVentaImpresos, ElReciboDePago)
{
    cfg().cfgDatoFacturaClienteNombre = true;
    cfg().cfgDatoFacturaClienteCedula = true;
    cfg().cfgPieDeFactura = "Siguenos en redes";
    producto("103", "Ajiaco");
    // The last argument is the tax contained in the value: 50000 / 1.19 is about 42017, which
    // leaves 7983 at 19%.
    linea("15", "103", "Ajiaco", -2, 50000, 120, 7983);
    pago(120, "15", "ventas", "Efectivo", 50000);
    pago(120, "15", "propinas", "Efectivo", 5000);
    // Comes last because it updates the rows that table 15 has at this moment; a line added later
    // would stay without the customer.
    deTercero("15", tercero("Luisa Gómez", false));

    ASSERT_EQ(impresion.Recibo(120, "15", "", ""), Estado::Impreso);

    comoElPatron("recibo.txt", unico());
}

} // namespace
