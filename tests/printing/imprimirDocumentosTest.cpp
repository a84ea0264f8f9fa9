/*
 * Checks the printed pre-bills and invoices of a restaurant till, and what printing them does to
 * the database. A test stores account lines and payments, prints either through RegistroPreCuenta,
 * which also records the print, or straight through the printing engine, and then reads the paper
 * back from a fake printer, a folder, a captured byte stream or a PDF. The tests share the
 * configuration, the control row with the next invoice number and the installed printers and
 * shell, so each sets what it depends on before it prints. Failures are checked from both sides:
 * the reason given, and the rows that must stay untouched.
 */
#include "Patrones.h"
#include "PruebaDocumentos.h"

#include "ordertaking/RegistroPreCuenta.h"

#include "orders/DAO_Comandas.h"

#include "domain/DAO_Correcciones.h"

#include "data/DAO_XX0100.h"

#include "platform/EscPosPrinter.h"
#include "platform/FolderPrinter.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/LocalPrinters.h"
#include "platform/SystemShell.h"

#include "support/FakeShell.h"
#include "support/TextoLegible.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

#include <gmock/gmock.h>

using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using Estado = imprimir::EstadoDocumento;

namespace {

// Fixture for the whole suite: the data helpers build small accounts whose totals the tests quote
// as literals, so changing an amount here means changing the expected lines and the pattern files
// too.
class imprimirDocumentosTest : public PruebaDocumentos {
protected:
    QString motivo; // why the last pre-bill was not printed

    void SetUp() override
    {
        // The base fixture is set up before the products are added and, in TearDown, taken down
        // after this class has undone its own changes.
        PruebaDocumentos::SetUp();
        producto("101", "Bandeja paisa con chicharrón");
        producto("102", "Limonada de coco");
        producto("103", "Ajiaco");
    }
    void TearDown() override
    {
        // Some tests install their own shell and point the program folder at a QTemporaryDir local
        // to the test. That directory is already deleted when TearDown runs, so neither setting
        // may reach the next test.
        platform::Shell::install(nullptr);
        platform::Paths::setProgramFolder({});
        PruebaDocumentos::TearDown();
    }

    // The business as its settings rows and values say, every header and footer line shown.
    void negocio()
    {
        DAO_XX0100 ajustes;
        // The same business data is written twice, as settings rows here and as Configuracion
        // fields below. Keep both in step: a value changed in one place only would leave the two
        // sources disagreeing about the header.
        const std::pair<const char *, const char *> filas[] = {
            {"Nombre Establecimiento", "La Fonda Paisa"},
            {"Numero Identificacion", "900123456-7"},
            {"Direccion", "Calle 10 # 43-20 Medellín"},
            {"Telefono 1", "6044441234"},
            {"Regimen", "Comun"},
            {"Resolucion Dian Facturacion", "18764000012345"},
            {"Resolucion Dian Fecha", "2024/01/15"},
            {"Factura Inicial", "1"}};
        for (const auto &[clave, valor] : filas) {
            ajustes.setVariable(clave, valor);
            // Storing a value does not show it: visibility is a separate setting per row, mirrored
            // by the cfgVisible fields below.
            ajustes.SetVisible(clave, true);
        }
        Configuracion &c = cfg();
        c.cfgNombreEstablecimiento = "La Fonda Paisa";
        c.cfgNit = "NIT";
        c.cfgNumeroIdentificacion = "900123456-7";
        c.cfgDireccion = "Calle 10 # 43-20 Medellín";
        c.cfgTelefono1 = "6044441234";
        c.cfgResolucionDianFacturacion = "18764000012345";
        c.cfgResolucionDianFecha = "2024/01/15";
        c.cfgFacturaInicial = "1";
        c.cfgFacturaFinal = "5000";
        c.cfgVisibleNombreEstablecimiento = true;
        c.cfgVisibleNumeroIdentificacion = true;
        c.cfgVisibleDireccion = true;
        c.cfgVisibleTelefono1 = true;
        c.cfgVisibleRegimen = true;
        c.cfgVisibleResolucionDianFacturacion = true;
        c.cfgVisibleResolucionDianFecha = true;
        c.cfgVisibleFacturaInicial = true;
        c.cfgFacturaPrefijo = "FE";
        c.cfgNumeroMesaFactura = true;
        c.cfgHoraFactura = true;
        c.cfgNombreMeseroFactura = true;
        // Tips are on at 10 percent, so a table's pre-bill printed after negocio() asks for more
        // than its lines: 71,000 becomes 78,100 in the ESC/POS test.
        c.cfgPropina = true;
        c.cfgServicio = 10;
        c.cfgImprimieLeyendaPropinaCuentaNoCerrada = true;
        c.cfgEncabezadoDePreFactura = "Gracias por preferirnos";
        c.cfgPieDeFactura = "Siguenos en redes";
    }
    // The next invoice number the control row hands out.
    static void siguienteFactura(int numero)
    {
        // The control row lives among the account lines in COMANDAS and is found by its
        // NombreProducto. Exactly one row must change; a failed ASSERT leaves only this helper,
        // and the test carries on marked as failed.
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET IdFactura = ? "
                                       "WHERE NombreProducto = 'Registro de Control'",
                                       {numero}),
                  1);
    }
    // The pre-bill as the order screen and the tablets print it: recorded on the account and
    // printed, the reason of a failure in motivo.
    Estado preFactura(const QString &mesa, double descuento = 0, bool esCortesia = false)
    {
        // The fields go by position: table, account discount, then the courtesy flag as the fifth.
        // A reason reaches motivo only when the print fails during this call; a deferred print
        // that fails later reports through a dialog instead.
        return RegistroPreCuenta::Imprimir({mesa, descuento, true, QString(), esCortesia, 0},
                                           &motivo);
    }
    static int marcas(const QString &mesa)
    {
        // A recorded pre-bill leaves a row named 'Impresion Cuenta' on the table itself. Tests
        // expect 1 after a recorded print and 0 after a failed, empty or courtesy one.
        return contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = ? AND "
                      "NombreProducto = 'Impresion Cuenta'",
                      {mesa});
    }
    // Table 5: 48,000 in two lines, one with tax.
    static void mesa5()
    {
        // Quantities are stored negative and the value is that of the whole line, not of one unit:
        // -2 and 10000 print as 2 for 10.000. The zero is the invoice number, so the account is
        // still open, and 6067 is the tax.
        linea("5", "101", "Bandeja paisa con chicharrón", -1, 38000, 0, 6067);
        linea("5", "102", "Limonada de coco", -2, 10000);
    }
    // Invoice 1532 of table 7: 50,000 paid in cash with a 5,000 tip, 60,000 tendered.
    static void factura1532()
    {
        // Two units at 25,000 each. The sale and the tip are separate payment rows, which is why
        // the reversal below expects to clear two of them.
        linea("7", "103", "Ajiaco", -2, 50000, 1532, 7983);
        pago(1532, "7", "ventas", "Efectivo", 50000);
        pago(1532, "7", "propinas", "Efectivo", 5000);
    }
    // Invoice 1532 reversed: its lines in the audit log, its payments without value.
    static void reversada1532()
    {
        // One audit row per unit, 25,000 each, so the reversed lines still add up to the invoice's
        // 50,000. Hora and horacorrec differ on purpose: a test tells the sale's time from the
        // reversal's by them.
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(ConexionBD().comando(
                          "INSERT INTO CORRECCIONES (idmesa, NombreProducto, Cantidad, Valor, "
                          "Fecha, Hora, Estado, Concepto, IdFactura, horacorrec) VALUES ('7', "
                          "'Ajiaco', -1, 25000, '2024-03-05', '13:00:00', 'Factura Reversada', "
                          "'Factura Anulada', 1532, '15:20:05')"),
                      1);
        }
        // The payment rows stay, with value 0. Together with the audit rows this is what makes the
        // invoice read as reversed; a later payment with a value turns it back into a normal one.
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Valor = 0 WHERE IdFactura = 1532 "
                                       "AND Concepto = 'Caja Recibido'"),
                  2);
    }
};

// ---- Pre-bill
// ------------------------------------------------------------------------------------

TEST_F(imprimirDocumentosTest, LaPreFacturaReservaSuNumeroYMarcaLaCuentaAlImprimirse)
{
    // With this on, printing takes the number: 57 comes from the control row and is written on
    // both lines of the account, as checked below.
    cfg().cfgNumeracionCuentasAbiertas = true;
    cfg().cfgFacturaPrefijo = "FE";
    siguienteFactura(57);
    mesa5();

    EXPECT_EQ(preFactura("5", 5000), Estado::Impreso) << motivo.toStdString();

    ASSERT_EQ(impresoras->printed("Caja").size(), 1);
    const QStringList texto = impresoras->documents("Caja").first().split('\n');
    EXPECT_THAT(texto, Contains("Pre Factura No FE-57"));
    // The account discount is shown between subtotal and total: 48,000 less 5,000 leaves 43,000.
    EXPECT_THAT(texto, IsSupersetOf({derecha("SUB TOTAL", "48.000"),
                                     derecha("Descuento en Ventas", "-5.000"),
                                     derecha("TOTAL ", "43.000")}));
    // ok = '1' is the printed state of a line; lines whose print failed stay at '0'. Both lines
    // must change together and carry the same number.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5' AND Concepto = 'Ventas' "
                     "AND ok = '1' AND IdFactura = 57"),
              2);
    EXPECT_EQ(marcas("5"), 1);
    EXPECT_EQ(columna("SELECT Concepto FROM CORRECCIONES WHERE NombreProducto = "
                      "'Impresion Cuenta Mesa 5'"),
              QStringLiteral("Impresion Cuenta"));
}

// The printing engine lays out and sends, and writes nothing: the pre-bill printed through it
// leaves the day journal, the audit log and the outbox as they were. Recording the print is the
// caller's, and the caller still records it, around the same paper.
TEST_F(imprimirDocumentosTest, ElMotorNoEscribeFilasYElQueImprimeLaPreFacturaLaRegistra)
{
    cfg().cfgHoraFactura = false; // the two papers are compared whole
    cfg().cfgFacturaPrefijo = "FE";
    siguienteFactura(57);
    mesa5();
    const QString antes = diario();
    // getCuenta takes the number and the table by reference. With 0 and a table it reads that
    // table's open account.
    qint32 factura = 0;
    QString mesa = "5";
    const CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, mesa, 5000);

    // PreFactura is called on the engine directly here, so the invoice printer is prepared first;
    // the Factura calls further down do without this step.
    ASSERT_TRUE(impresion.PrepararImpresoraFactura()) << impresion.error().toStdString();
    ASSERT_EQ(impresion.PreFactura(cuenta, {"5", 5000, true, "", 0}, 0), Estado::Impreso)
        << impresion.error().toStdString();

    // This comparison has to come before the recorded print below, which does write rows.
    EXPECT_EQ(diario(), antes);
    EXPECT_FALSE(ConexionBD().inTransaction());

    ASSERT_EQ(preFactura("5", 5000), Estado::Impreso) << motivo.toStdString();

    const QStringList documentos = impresoras->documents("Caja");
    ASSERT_EQ(documentos.size(), 2);
    // Both papers announce 57: the engine's print left the control row as it was, so the second
    // print finds the same number and the same lines.
    EXPECT_EQ(documentos.at(1), documentos.at(0));
    EXPECT_THAT(documentos.at(0).split('\n'), Contains("Pre Factura No FE-57"));
    EXPECT_EQ(marcas("5"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5' AND Concepto = 'Ventas' "
                     "AND ok = '1'"),
              2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES WHERE NombreProducto = "
                     "'Impresion Cuenta Mesa 5'"),
              1);
    EXPECT_GT(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0) << "the record is announced";
}

// With "Numeracion Cuentas Abiertas" off the pre-bill announces the number the account's
// settlement will take: the next of the numbering, or the one its lines already carry.
struct CasoAnunciado {
    const char *nombre;
    int siguiente;       // the control row's next invoice number
    QList<int> facturas; // invoices settled today
    int reservada;       // the number table 5's lines carry; 0 for none
    const char *titulo;
};

// GoogleTest finds PrintTo through the namespace of the parameter's type, so it has to stay beside
// the struct. With it a failure names the case instead of dumping the struct's bytes.
void PrintTo(const CasoAnunciado &caso, std::ostream *os)
{
    *os << caso.nombre;
}

// WithParamInterface adds the case to the ordinary fixture, so the parameterised test keeps the
// helpers and set-up of the others.
class NumeroAnunciadoTest : public imprimirDocumentosTest,
                            public ::testing::WithParamInterface<CasoAnunciado> {};

TEST_P(NumeroAnunciadoTest, LaPreFacturaAnunciaElNumeroQueTomaraSuFactura)
{
    const CasoAnunciado &caso = GetParam();
    cfg().cfgFacturaPrefijo = "FE";
    siguienteFactura(caso.siguiente);
    ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET IdProducto = 1 "
                                   "WHERE NombreProducto = 'Registro de Control'"),
              1);
    // The day's earlier invoices go on table 3, away from table 5, so they can influence the
    // numbering but not the account being printed.
    for (int factura : caso.facturas) {
        linea("3", "103", "Ajiaco", -1, 25000, factura);
    }
    mesa5();
    // Runs for every case: 0 leaves the lines without a number, while 60 stands for an account
    // that already holds one. It must follow mesa5(), which creates the lines it updates.
    ConexionBD().comando("UPDATE COMANDAS SET IdFactura = ? WHERE idmesa = '5'", {caso.reservada});

    ASSERT_EQ(preFactura("5"), Estado::Impreso);

    const QStringList texto = impresoras->documents("Caja").first().split('\n');
    EXPECT_THAT(texto, Contains(QString::fromLatin1(caso.titulo)));
    // Whichever number is printed, the control row must not move. In the last case the paper says
    // 60 and the row still says 61, so neither number is used up by printing.
    EXPECT_EQ(contar("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = "
                     "'Registro de Control'"),
              caso.siguiente)
        << "announced, not taken";
}

// The last argument turns nombre into part of the test's name, so each one must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroAnunciadoTest,
    ::testing::Values(CasoAnunciado{"PrimeraDelDia", 1, {}, 0, "Pre Factura No FE-1"},
                      CasoAnunciado{"TrasLasDelDia", 58, {56, 57}, 0, "Pre Factura No FE-58"},
                      CasoAnunciado{"CuentaConNumero", 61, {}, 60, "Pre Factura No FE-60"}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The lines' own discounts come off what the pre-bill asks for, as on the order screen and the
// payment panel; the account's discount is printed on what they leave.
TEST_F(imprimirDocumentosTest, LaPreFacturaRestaLosDescuentosDeLasLineas)
{
    linea("5", "103", "Ajiaco", -1, 10000);
    // A line keeps its own discount in Detalle1 as text; Valor stays at the full 10,000, and the
    // subtraction happens when the account is read.
    ConexionBD().comando("UPDATE COMANDAS SET Detalle1 = '1000' WHERE idmesa = '5'");

    ASSERT_EQ(preFactura("5"), Estado::Impreso);
    ASSERT_EQ(preFactura("5", 2000), Estado::Impreso);

    const QList<QStringList> documentos = documentosCaja();
    ASSERT_EQ(documentos.size(), 2);
    // First paper: 10,000 less the line's 1,000 gives 9,000. Second paper: the account's 2,000
    // comes off that 9,000, not off 10,000, and leaves 7,000.
    EXPECT_THAT(documentos[0], IsSupersetOf({derecha("      Descuento Ajiaco...", "-1.000"),
                                             derecha("TOTAL ", "9.000")}));
    // Finding 9.000 is not enough: a total that ignored the line's discount must not be on the
    // paper as well.
    EXPECT_THAT(documentos[0], Not(Contains(derecha("TOTAL ", "10.000"))));
    EXPECT_THAT(documentos[1], IsSupersetOf({derecha("SUB TOTAL", "9.000"),
                                             derecha("Descuento en Ventas", "-2.000"),
                                             derecha("TOTAL ", "7.000")}));
}

// A delivery carries its charge on the order screen and the payment panel whether or not tips
// are handled: its pre-bill asks for the same.
TEST_F(imprimirDocumentosTest, LaPreFacturaDeUnDomicilioLlevaSuCargoSinPropinas)
{
    cfg().cfgPropina = false;
    // Nothing but the table number 2003 marks this account as a delivery. The tests use numbers
    // such as 1003 for the counter and small ones for tables.
    linea("2003", "103", "Ajiaco", -1, 25000);

    ASSERT_EQ(preFactura("2003"), Estado::Impreso);

    // 25,000 for the line plus the 3,000 delivery charge gives 28,000, with tips switched off
    // above.
    EXPECT_THAT(impresoras->documents("Caja").first().split('\n'),
                IsSupersetOf({derecha("SUB TOTAL", "25.000"), derecha("DOMICILIO ", "3.000"),
                              derecha("TOTAL", "28.000")}));
}

// What the customer reads of an account whose second line carries its own discount of 2,000,
// with a named customer. A table's pre-bill has no delivery block whatever its lines' Detalle1
// hold. A delivery's note lives in its first line's Detalle1, the column every line keeps its
// discount in, and its detail reads every non-zero Detalle1 of its lines in order: the
// discount follows the note, as the stations print it.
struct CasoNotaDomicilio {
    const char *nombre;
    const char *mesa;
    const char *nota;     // what the order screen stored as the delivery's note, if anything
    QStringList esperado; // the pre-bill's lines from the customer's name on
};

void PrintTo(const CasoNotaDomicilio &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class NotaDomicilioTest : public imprimirDocumentosTest,
                          public ::testing::WithParamInterface<CasoNotaDomicilio> {
protected:
    static int cliente()
    {
        // Insert returns the new row's id, which lineas() then writes on the account as its
        // Tercero.
        return ConexionBD().Insert("INSERT INTO TERCEROS (Nombre, IdDocumento, Direccion, "
                                   "Telefono1, regimen, cliente) VALUES ('Luisa Gómez', "
                                   "'cc 71234', 'Cra 43 # 10-5', '3001234567', 'Simplificado', "
                                   "FALSE)");
    }
    // The account's two lines, the second 2,000 off; invoice idfactura when given.
    static void lineas(const QString &mesa, int idTercero, qint32 idfactura = 0)
    {
        // 25,000 and 10,000 less the 2,000 discount: the account is worth 33,000, the amount the
        // invoice test below pays.
        linea(mesa, "103", "Ajiaco", -1, 25000, idfactura);
        linea(mesa, "102", "Limonada de coco", -2, 10000, idfactura);
        // Only the second line gets a discount. The first line's Detalle1 is left for the
        // delivery's note, so the two uses of the column meet in one account.
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Detalle1 = '2000' WHERE idmesa = ? "
                                       "AND CodigoAB = '102'",
                                       {mesa}),
                  1);
        ASSERT_EQ(ConexionBD().comando("UPDATE COMANDAS SET Tercero = ? WHERE idmesa = ?",
                                       {QString::number(idTercero), mesa}),
                  2);
    }
};

TEST_P(NotaDomicilioTest, ElDescuentoDeUnaLineaNoSeImprimeComoNotaDelDomicilio)
{
    const CasoNotaDomicilio &caso = GetParam();
    cfg().cfgDatoFacturaClienteNombre = true;
    lineas(caso.mesa, cliente());
    // An empty note means the case stores none, so the table's account keeps the discount as its
    // only Detalle1.
    if (*caso.nota) {
        // As the order screen stores it, with the account's lines it has loaded.
        QList<qint32> cargadas;
        // The note is saved against the ids of the lines loaded beforehand, so they are collected
        // from the stored account first. A failed query ends the loop at once and leaves the list
        // empty.
        Recordset rs = ConexionBD().Query("SELECT IdComanda FROM COMANDAS WHERE idmesa = ?",
                                          {QString::fromLatin1(caso.mesa)});
        for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
            cargadas << qint32(rs.entero("IdComanda"));
        }
        ASSERT_TRUE(DAO_Comandas().setDetalleDomicilio(caso.mesa, caso.nota, cargadas));
    }

    ASSERT_EQ(preFactura(caso.mesa), Estado::Impreso) << motivo.toStdString();

    const QList<QStringList> documentos = documentosCaja();
    ASSERT_EQ(documentos.size(), 1);
    const QStringList &texto = documentos.first();
    EXPECT_THAT(texto, Contains(derecha("      Descuento Limonada...", "-2.000")));
    // A table's paper has the name in capitals and a delivery's has it as stored. indexOf gives -1
    // for the spelling that is absent, so the larger of the two is the position found, and -1
    // means neither is there.
    const qsizetype nombre =
        std::max(texto.indexOf("Nombre: LUISA GÓMEZ"), texto.indexOf("Nombre: Luisa Gómez"));
    ASSERT_GE(nombre, 0) << texto.join('\n').toStdString();
    // Compares a run of consecutive lines, so something slipped in after the name fails the test.
    // mid() stops at the end of the list, and a paper that ends too soon fails as well.
    EXPECT_EQ(texto.mid(nombre, caso.esperado.size()), caso.esperado);
}

// For the table the closing rule follows the name directly: no address, telephone or detail. For
// the delivery the detail joins the first line's note and the second line's 2000, in that order.
INSTANTIATE_TEST_SUITE_P(
    Casos, NotaDomicilioTest,
    ::testing::Values(
        CasoNotaDomicilio{"MesaConDescuentoDeLinea",
                          "7",
                          "",
                          {"Nombre: LUISA GÓMEZ", "===================================", " ", " "}},
        CasoNotaDomicilio{"DomicilioConSuNota",
                          "2003",
                          "Porteria torre 2",
                          {"Nombre: Luisa Gómez", "Direccion: CRA 43 # 10-5",
                           "Telefono: 3001234567", "Detalle: PORTERIA TORRE 2 2000"}}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The rolled invoice of such a table: the customer's block holds no delivery data.
TEST_F(NotaDomicilioTest, LaFacturaDeUnaMesaConDescuentoDeLineaNoLlevaDatosDeDomicilio)
{
    cfg().cfgDatoFacturaClienteNombre = true;
    lineas("7", cliente(), 1533);
    // Paid in full after the line's discount: 25,000 + 10,000 - 2,000 = 33,000.
    pago(1533, "7", "ventas", "Efectivo", 33000);

    ASSERT_EQ(impresion.Factura(1533, "", "", "", "", ""), Estado::Impreso)
        << impresion.error().toStdString();

    const QList<QStringList> documentos = documentosCaja();
    ASSERT_EQ(documentos.size(), 1);
    const QStringList &texto = documentos.first();
    EXPECT_THAT(texto, IsSupersetOf({derecha("      Descuento Limonada...", "-2.000"),
                                     QString("Nombre: LUISA GÓMEZ")}));
    EXPECT_THAT(texto, Not(Contains(QString("DATOS DOMICILIO"))));
    // Looks for the discount leaking into the customer's block in either form: behind a "Detalle"
    // label or as a bare 2000 on its own line. The proper discount line passes, since it holds
    // more than the amount.
    for (const QString &l : texto) {
        EXPECT_FALSE(l.startsWith("Detalle") || l.trimmed() == "2000") << l.toStdString();
    }
}

// An account with a line but a total of 0 counts as having no content, which is a different
// outcome from a failed print: no paper, no mark and no printer involved in the answer.
TEST_F(imprimirDocumentosTest, UnaCuentaSinValorNoImprimeNiMarcaNada)
{
    linea("9", "103", "Ajiaco", -1, 0);

    EXPECT_EQ(preFactura("9"), Estado::SinContenido);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
    EXPECT_EQ(marcas("9"), 0);
}

// A counter sale of a single line, open and then settled with a single payment: that line and
// that payment are the whole account, read, printed and added up once each.
TEST_F(imprimirDocumentosTest, UnaCuentaDeMostradorDeUnaSolaLineaSeLeeSeImprimeYSeSuma)
{
    linea("1003", "102", "Limonada de coco", -2, 10000);
    qint32 factura = 0;
    QString mesa = "1003";

    const CuentaFactura abierta = DAO_Comandas().getCuenta(factura, mesa, 0);

    ASSERT_EQ(abierta.lineas.size(), 1);
    EXPECT_EQ(abierta.lineas.at(0).NombreProducto, QStringLiteral("Limonada de coco"));
    EXPECT_EQ(abierta.lineas.at(0).cantidad, -2);
    EXPECT_EQ(abierta.lineas.at(0).valor.aDouble(), 10000);
    // The line was stored without tax, so the list of taxes is empty rather than holding a zero
    // entry.
    EXPECT_THAT(abierta.impuestos, IsEmpty());
    EXPECT_THAT(abierta.pagos, IsEmpty());
    EXPECT_EQ(abierta.tipoCuenta, ClaseCuenta::Tipo::Mostrador);
    EXPECT_EQ(abierta.subtotal.aDouble(), 10000);
    EXPECT_EQ(abierta.totalPagar.aDouble(), 10000);
    EXPECT_EQ(abierta.propinaSugerida.aDouble(), 0) << "no tip on the counter";
    ASSERT_EQ(preFactura("1003"), Estado::Impreso) << motivo.toStdString();

    linea("1004", "103", "Ajiaco", -1, 25000, 1534);
    pago(1534, "1004", "ventas", "Efectivo", 25000);
    // The lookup now goes the other way: with the invoice number given and the table cleared,
    // getCuenta finds the account by number and fills in the table, which is checked as 1004
    // below.
    factura = 1534;
    mesa.clear();
    const CuentaFactura pagada = DAO_Comandas().getCuenta(factura, mesa, 0);

    EXPECT_EQ(mesa, QStringLiteral("1004"));
    ASSERT_EQ(pagada.lineas.size(), 1);
    EXPECT_EQ(pagada.lineas.at(0).NombreProducto, QStringLiteral("Ajiaco"));
    ASSERT_EQ(pagada.pagos.size(), 1);
    // The leading space belongs to the description and is printed with it, as the expected roll
    // line at the end of the test shows.
    EXPECT_EQ(pagada.pagos.at(0).descripcion, QStringLiteral(" ventas Efectivo"));
    EXPECT_EQ(pagada.pagos.at(0).valor, Dinero::desde(25000));
    EXPECT_TRUE(pagada.tienePagos);
    EXPECT_EQ(pagada.subtotal.aDouble(), 25000);
    EXPECT_EQ(pagada.totalPagar.aDouble(), 25000);
    EXPECT_EQ(pagada.pagado.aDouble(), 25000);
    EXPECT_EQ(pagada.efectivoRecibido.aDouble(), 25000);
    ASSERT_EQ(impresion.Factura(1534, "", "", "", "", ""), Estado::Impreso)
        << impresion.error().toStdString();

    const QList<QStringList> documentos = documentosCaja();
    ASSERT_EQ(documentos.size(), 2);
    // count() rather than Contains, because a line read twice would still be contained. One
    // document is the open account's pre-bill and the next is the settled invoice, in printing
    // order.
    EXPECT_EQ(documentos[0].count(derecha(" 2    Limonada de coco", "10.000")), 1);
    EXPECT_THAT(documentos[0], Contains(derecha("TOTAL ", "10.000")));
    EXPECT_EQ(documentos[1].count(derecha(" 1    Ajiaco", "25.000")), 1);
    EXPECT_THAT(documentos[1],
                IsSupersetOf({derecha("TOTAL", "25.000"), derecha(" ventas Efectivo", "25.000")}));
}

// A counter sale whose only line was taken off: nothing is left to read, add up or print.
TEST_F(imprimirDocumentosTest, UnaCuentaDeMostradorSinLineasNoSumaNiImprimeNada)
{
    linea("1005", "103", "Ajiaco", -1, 25000);
    // The line is removed through the correction DAO, as a recorded elimination, rather than by
    // deleting the row, so the test covers the account as that operation leaves it.
    const QString id = columna("SELECT IdComanda FROM COMANDAS WHERE idmesa = '1005'");
    ASSERT_TRUE(DAO_Correcciones().EliminacionComanda(id.toInt(), "Cliente no quiso"));
    qint32 factura = 0;
    QString mesa = "1005";

    const CuentaFactura cuenta = DAO_Comandas().getCuenta(factura, mesa, 0);

    EXPECT_THAT(cuenta.lineas, IsEmpty());
    EXPECT_THAT(cuenta.impuestos, IsEmpty());
    EXPECT_THAT(cuenta.pagos, IsEmpty());
    EXPECT_FALSE(cuenta.tienePagos);
    EXPECT_EQ(cuenta.subtotal.aDouble(), 0);
    EXPECT_EQ(cuenta.totalPagar.aDouble(), 0);
    EXPECT_EQ(cuenta.descuentoLineas.aDouble(), 0);
    // No lines at all ends in the same state as lines worth nothing.
    EXPECT_EQ(preFactura("1005"), Estado::SinContenido);
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
    EXPECT_EQ(marcas("1005"), 0);
}

// The printer does not answer, so the attempt must leave everything as it was: no mark, and the
// control row still at 57 although this numbering takes a number on printing. The reason names the
// printer for the user.
TEST_F(imprimirDocumentosTest, ConLaImpresoraApagadaNadaSeImprimeNiSeMarcaYSeDiceElMotivo)
{
    cfg().cfgNumeracionCuentasAbiertas = true;
    siguienteFactura(57);
    mesa5();
    impresoras->setOffline("Caja");

    EXPECT_EQ(preFactura("5"), Estado::NoImpreso);

    EXPECT_EQ(motivo, QStringLiteral("La impresora Caja no responde"));
    EXPECT_EQ(marcas("5"), 0);
    EXPECT_EQ(columna("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = "
                      "'Registro de Control'")
                  .toInt(),
              57);
}

// Here the printer answers but turns the job down, a later failure than being offline. Both lines
// must remain at ok = '0' and the number 57 must still be free, so that a retry prints under the
// same number.
TEST_F(imprimirDocumentosTest, UnaPreFacturaQueLaImpresoraRechazaNoQuedaMarcadaNiGastaNumero)
{
    cfg().cfgNumeracionCuentasAbiertas = true;
    siguienteFactura(57);
    mesa5();
    impresoras->setRefusing("Caja");

    EXPECT_EQ(preFactura("5"), Estado::NoImpreso);

    EXPECT_EQ(motivo, QStringLiteral("La impresora Caja rechazó el trabajo"));
    EXPECT_EQ(marcas("5"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5' AND ok = '0'"), 2);
    EXPECT_EQ(columna("SELECT IdFactura FROM COMANDAS WHERE NombreProducto = "
                      "'Registro de Control'")
                  .toInt(),
              57);
}

// A courtesy still gets its paper, but the account receives no print mark.
TEST_F(imprimirDocumentosTest, LaPreFacturaDeUnaCortesiaNoSeMarca)
{
    mesa5();

    EXPECT_EQ(preFactura("5", 0, true), Estado::Impreso);

    EXPECT_EQ(impresoras->printed("Caja").size(), 1);
    EXPECT_EQ(marcas("5"), 0);
}

// Printing inside a caller's open transaction is put off until that transaction ends, so that a
// rollback cannot undo the record of a paper already handed over.
TEST_F(imprimirDocumentosTest, LaMarcaNoSeDeshaceConLaTransaccionDelQueLlama)
{
    mesa5();
    // The order screen tries a price list on the stored lines, prints, and rolls back.
    ConexionBD().BeginTrans();
    // Doubles both lines, 48,000 to 96,000, only within the transaction.
    ConexionBD().comando("UPDATE COMANDAS SET Valor = Valor * 2 WHERE idmesa = '5'");

    // Pendiente tells the caller that the outcome is not known yet: nothing has reached the
    // printer at this point.
    EXPECT_EQ(preFactura("5"), Estado::Pendiente);
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
    ConexionBD().RollbackTrans();

    // The rollback set the print going. Its text was fixed when the print was asked for, so it
    // shows 96,000 although the rows are back at 48,000, and the mark and ok = '1' are written
    // outside the undone transaction.
    ASSERT_EQ(impresoras->documents("Caja").size(), 1);
    EXPECT_THAT(impresoras->documents("Caja").first().split('\n'),
                Contains(derecha("TOTAL ", "96.000"))); // the list's prices
    EXPECT_EQ(marcas("5"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANDAS WHERE idmesa = '5' AND ok = '1'"), 2);
    EXPECT_EQ(contar("SELECT SUM(Valor) FROM COMANDAS WHERE idmesa = '5' AND "
                     "Concepto = 'Ventas'"),
              48000); // the stored prices
}

// When a deferred print fails, its caller has already been told Pendiente and can no longer be
// given a reason, so the user gets it in an error dialog that names the account.
TEST_F(imprimirDocumentosTest, UnaPreFacturaDiferidaQueNoSeImprimeLoDiceYNoSeMarca)
{
    mesa5();
    ConexionBD().BeginTrans();
    ASSERT_EQ(preFactura("5"), Estado::Pendiente);
    impresoras->setOffline("Caja"); // before the caller's transaction ends
    // The dialog appears while the rollback runs, so it has to be expected before that call.
    dialogos->expectMessage(MessagePresenter::Kind::Error);

    ConexionBD().RollbackTrans();

    EXPECT_EQ(dialogos->texts().value(0),
              QStringLiteral("La cuenta 5 no se imprimió: La impresora Caja no responde"));
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
    EXPECT_EQ(marcas("5"), 0);
}

// Compares the whole pre-bill with a stored pattern, so any change in layout, wording or the data
// of negocio() shows up here. The discount and the reserved number 57 are part of that paper.
TEST_F(imprimirDocumentosTest, LaPreFacturaEnLaImpresoraDeCarpetaEsComoElPatron)
{
    negocio();
    cfg().cfgNumeracionCuentasAbiertas = true;
    siguienteFactura(57);
    mesa5();
    const QString carpeta = base->carpeta() + "/rollos";
    // The folder printer writes each document as a text file. Both steps are needed: installing
    // the printers makes it available, and the setting below sends the invoices to it.
    platform::Printers::install(std::make_shared<platform::LocalPrinters>(carpeta));
    cfg().cfgImprimirFacturaEn = platform::LocalPrinters::folderPrinterName();

    ASSERT_EQ(preFactura("5", 5000), Estado::Impreso) << motivo.toStdString();

    const QStringList archivos = QDir(carpeta).entryList({"*.txt"});
    ASSERT_EQ(archivos.size(), 1);
    comoElPatron("prefactura.txt", leerArchivo(carpeta + "/" + archivos.first()));
}

// Works on the raw bytes sent to the printer rather than on readable text, since accents and
// emphasis depend on the exact encoding and control codes.
TEST_F(imprimirDocumentosTest, LosBytesEscPosDeUnaPreFacturaConTildesYTotalResaltado)
{
    negocio();
    cfg().cfgResaltarTotalCuenta = true;
    producto("104", "Piña colada");
    producto("105", "ÑOQUIS con salmón");
    producto("106", "Ron añejo 40° nº 3");
    linea("8", "104", "Piña colada", -1, 15000);
    linea("8", "105", "ÑOQUIS con salmón", -1, 32000);
    linea("8", "106", "Ron añejo 40° nº 3", -2, 24000);
    const QString captura = base->carpeta() + "/lp0";
    // This printer writes what it receives to the captura file, while the account is still sent to
    // the name "Caja".
    platform::Printers::install(std::make_shared<ImpresoraCapturada>(captura));
    cfg().cfgImprimirFacturaEn = "Caja";

    ASSERT_EQ(preFactura("8"), Estado::Impreso) << motivo.toStdString();

    const QByteArray bytes = leerArchivo(captura);
    // The literal is split after \xF1 because the next letter, a, is also a hexadecimal digit and
    // would be read as part of the escape. The E after \x1B below is split off for the same
    // reason.
    EXPECT_TRUE(bytes.contains(QByteArray("Pi\xF1"
                                          "a colada")))
        << "ñ in Windows-1252";
    EXPECT_TRUE(bytes.contains(QByteArray("\xD1"
                                          "OQUIS con salm\xF3"
                                          "n")));
    // Two signs that look alike: the degree sign is B0 and the ordinal indicator is BA in
    // Windows-1252.
    EXPECT_TRUE(bytes.contains(QByteArray("40\xB0 n\xBA")));
    // The ESC/POS codes for double height and bold stand directly before the text they affect. The
    // amount is 15,000 + 32,000 + 24,000 = 71,000 plus the 10 percent tip of 7,100.
    EXPECT_TRUE(bytes.contains(QByteArray("\x1D!\x01\x1B"
                                          "E\x01** TOTAL 78.100 **\n")));
    // The checks above say which detail is wrong; this one covers the whole stream, including the
    // codes they do not look at.
    comoElPatron("prefactura-escpos.bin", bytes);
}

// ---- Invoice
// -------------------------------------------------------------------------------------

TEST_F(imprimirDocumentosTest, LaFacturaEnLaImpresoraDeCarpetaEsComoElPatron)
{
    negocio();
    factura1532();
    const QString carpeta = base->carpeta() + "/rollos";
    platform::Printers::install(std::make_shared<platform::LocalPrinters>(carpeta));
    cfg().cfgImprimirFacturaEn = platform::LocalPrinters::folderPrinterName();

    ASSERT_EQ(impresion.Factura(1532, "", "", "", "Cliente frecuente", ""), Estado::Impreso)
        << impresion.error().toStdString();

    // One file means the invoice was printed once; a second document would make the choice of
    // first() ambiguous.
    const QStringList archivos = QDir(carpeta).entryList({"*.txt"});
    ASSERT_EQ(archivos.size(), 1);
    comoElPatron("factura.txt", leerArchivo(carpeta + "/" + archivos.first()));
}

// The invoice's lines are still in COMANDAS, so what marks it as reversed is its audit rows
// together with payments that have no value.
TEST_F(imprimirDocumentosTest, UnaFacturaReversadaSeReconocePorSusFilasDeAuditoria)
{
    factura1532();
    reversada1532();

    ASSERT_EQ(impresion.Factura(1532, "", "", "", "", ""), Estado::Impreso);

    const QStringList texto = impresoras->documents("Caja").first().split('\n');
    // Eleven spaces centre the 17-character title on a 39-column roll: (39 - 17) / 2 = 11. The
    // total lines below fill the same 39 columns, as in 5 + 28 + 6.
    EXPECT_THAT(texto, Contains(QString(11, ' ') + "FACTURA REVERSADA"));
    EXPECT_EQ(texto.count(" 1    Ajiaco                     25.000"), 2) << "both reversed lines";
    // What was reversed adds up below its lines; no payment is left to print, not even an
    // empty one.
    EXPECT_THAT(texto, Contains(QStringLiteral("TOTAL") + QString(28, ' ') + "50.000"));
    EXPECT_THAT(texto, Not(Contains(QStringLiteral("TOTAL") + QString(33, ' ') + "0")));
    for (const QString &linea : texto) {
        EXPECT_NE(linea.trimmed(), QStringLiteral("0")) << "a payment without means or amount";
    }
}

// The audit rows hold two times, 13:00:00 and 15:20:05. The paper must show the second, taken from
// horacorrec, and the audit row's date turned round to day, month, year.
TEST_F(imprimirDocumentosTest, UnaFacturaReversadaLlevaLaFechaYLaHoraDeLaReversion)
{
    cfg().cfgHoraFactura = true;
    factura1532();
    reversada1532();

    ASSERT_EQ(impresion.Factura(1532, "", "", "", "", ""), Estado::Impreso);

    EXPECT_THAT(impresoras->documents("Caja").first().split('\n'),
                Contains("Fecha 05/03/2024 Hora 15:20:05"));
}

// The audit rows of the reversal are still there after the new payment. A payment with value
// outweighs them, so the heading is the normal one with the number.
TEST_F(imprimirDocumentosTest, UnaFacturaReversadaYPagadaOtraVezSeImprimeComoFactura)
{
    factura1532();
    reversada1532();
    pago(1532, "7", "ventas", "Efectivo", 50000);

    ASSERT_EQ(impresion.Factura(1532, "", "", "", "", ""), Estado::Impreso);

    const QStringList texto = impresoras->documents("Caja").first().split('\n');
    EXPECT_THAT(texto, Not(Contains(QString(11, ' ') + "FACTURA REVERSADA")));
    EXPECT_THAT(texto, Contains("Factura No  1532 "));
}

// The reverse case: a line worth nothing and a payment of next to nothing, but no audit rows. A
// small or zero amount alone must not bring up the reversed heading.
TEST_F(imprimirDocumentosTest, UnaFacturaEnCeroSinReversionNoSeTomaPorReversada)
{
    producto("107", "Cortesia de la casa");
    linea("3", "107", "Cortesia de la casa", -1, 0, 77);
    pago(77, "3", "ventas", "Efectivo", 0.0001);

    ASSERT_EQ(impresion.Factura(77, "", "", "", "", ""), Estado::Impreso);

    const QStringList texto = impresoras->documents("Caja").first().split('\n');
    EXPECT_THAT(texto, Not(Contains(QString(11, ' ') + "FACTURA REVERSADA")));
    EXPECT_THAT(texto, Contains("Factura No  77 "));
}

TEST_F(imprimirDocumentosTest, UnaFacturaArchivadaSeLeeDeLaHistoriaConSuPropioNumero)
{
    cfg().cfgNumeracionServer = true; // the second numbering is the open day's only
    // Both tuples must deduce to the same type for the braced list to compile, hence 6000.0 rather
    // than 6000. The sale and its payment are stored with opposite signs.
    for (const auto &[nombre, valor, concepto, detalle] :
         {std::tuple{"CAFE", 6000.0, "Ventas", ""},
          std::tuple{"Valor recibido ventas", -6000.0, "Caja Recibido", "Efectivo"}}) {
        ASSERT_GT(ConexionBD().Insert(
                      "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, "
                      "mesero, Especie, estado, idfactura, concepto, Detalle, Tercero) VALUES "
                      "('5', ?, -2, ?, '2024-03-01', '12:00:00', 'LUIS', 'Efectivo', "
                      "'Cancelado', '100', ?, ?, '0')",
                      {QString::fromLatin1(nombre), valor, QString::fromLatin1(concepto),
                       QString::fromLatin1(detalle)}),
                  0);
    }

    // The date passed as third argument goes with the archived day of the rows in CONGEN; the
    // open-day invoices are printed with it empty. The paper must show the invoice's own number,
    // 100.
    ASSERT_EQ(impresion.Factura(100, "", "2024-03-01", "", "", ""), Estado::Impreso)
        << impresion.error().toStdString();

    const QStringList texto = impresoras->documents("Caja").first().split('\n');
    EXPECT_THAT(texto, IsSupersetOf({QString("Factura No  100 "), QString("Mesa 5"),
                                     derecha(" 2    CAFE", "6.000")}));
}

// An unknown number is reported as having no content, not as a printer failure, and no blank paper
// comes out.
TEST_F(imprimirDocumentosTest, UnaFacturaQueNoExisteNoImprimeNada)
{
    EXPECT_EQ(impresion.Factura(4040, "", "", "", "", ""), Estado::SinContenido);

    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
}

// The page size setting is compared with its case: "carta" builds a workbook and hands it to the
// shell, while "Carta" falls through to the roll printer.
TEST_F(imprimirDocumentosTest, CartaEnMinusculaEsUnLibroYConMayusculaEsElRollo)
{
    factura1532();
    const QTemporaryDir programa;
    platform::Paths::setProgramFolder(programa.path());
    auto shell = std::make_shared<FakeShell>();
    platform::Shell::install(shell);

    cfg().cfgTamanoDeFactura = "carta";
    ASSERT_EQ(impresion.Factura(1532, "", "", "", "", ""), Estado::Impreso)
        << impresion.error().toStdString();
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());
    // The workbook is named after the invoice and written in the program folder, which is why the
    // test points that folder at a temporary directory.
    EXPECT_THAT(shell->printed, ElementsAre(programa.path() + "/Factura 1532.xlsx"));

    cfg().cfgTamanoDeFactura = "Carta";
    ASSERT_EQ(impresion.Factura(1532, "", "", "", "", ""), Estado::Impreso);
    EXPECT_EQ(impresoras->documents("Caja").size(), 1);
    // Still the one file from the first print: the roll did not go through the shell as well.
    EXPECT_EQ(shell->printed.size(), 1);
}

// A workbook the shell cannot print gives the shell's own reason as the error, and the invoice
// does not fall back to the roll printer.
TEST_F(imprimirDocumentosTest, UnLibroQueNoSeImprimeLoDiceYNoImprimeOtroArchivo)
{
    factura1532();
    const QTemporaryDir programa;
    platform::Paths::setProgramFolder(programa.path());
    auto shell = std::make_shared<FakeShell>();
    shell->printFailure = "No se pudo convertir Factura 1532.xlsx a PDF";
    platform::Shell::install(shell);
    cfg().cfgTamanoDeFactura = "media carta";

    EXPECT_EQ(impresion.Factura(1532, "", "", "", "", ""), Estado::NoImpreso);

    EXPECT_EQ(impresion.error(), QStringLiteral("No se pudo convertir Factura 1532.xlsx a PDF"));
    EXPECT_THAT(shell->printed, IsEmpty());
    EXPECT_THAT(impresoras->documents("Caja"), IsEmpty());

    impresoras->setOffline("Caja");
    // Clears away the first attempt's workbook. The shell is still set to fail, so the state
    // returned would be the same either way; the missing file is what shows that the printer is
    // checked before the workbook is built.
    QFile::remove(programa.path() + "/Factura 1532.xlsx");
    EXPECT_EQ(impresion.Factura(1532, "", "", "", "", ""), Estado::NoImpreso);
    EXPECT_FALSE(QFile::exists(programa.path() + "/Factura 1532.xlsx"))
        << "a printer that does not answer builds no workbook";
}

// Runs the real conversion instead of the fake shell, so it needs the system's own tools,
// pdftotext among them, and takes longer than the other tests.
TEST_F(imprimirDocumentosTest, LaFacturaCartaLlegaAlPdfConSuNumeroYSuTotal)
{
    negocio();
    factura1532();
    const QTemporaryDir programa;
    platform::Paths::setProgramFolder(programa.path());
    platform::Shell::install(std::make_shared<platform::SystemShell>());
    cfg().cfgTamanoDeFactura = "carta";

    ASSERT_EQ(impresion.Factura(1532, "", "", "", "", ""), Estado::Impreso)
        << impresion.error().toStdString();

    // No page printer on this station: the PDF is left in the folder printer's folder.
    const QString pdf = impresoras->folderPrinterFolder() + "/Factura 1532.pdf";
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess texto;
    texto.start("pdftotext", {"-layout", pdf, "-"});
    // Waits up to 30 seconds; it also returns false when the program could not be started, so a
    // missing pdftotext fails here and not in the text checks below.
    ASSERT_TRUE(texto.waitForFinished(30000));
    const std::string contenido = QString::fromUtf8(texto.readAllStandardOutput()).toStdString();
    EXPECT_THAT(contenido, ContainsRegex("FE-1532"));
    // The total is the 50,000 sale without the 5,000 tip. The pattern allows any number of spaces
    // before the amount and either thousands separator, since both depend on how the page is
    // converted.
    EXPECT_THAT(contenido, ContainsRegex("TOTAL FACTURA +50[.,]000"));
    EXPECT_THAT(contenido, ContainsRegex("LA FONDA PAISA"));
}

} // namespace
