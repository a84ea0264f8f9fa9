/*
 * Exercises DAO_CxPg against a test database, from recording a debt to paying, deleting and
 * listing it. A negative amount in CXPG is what the business owes a party and a positive one what
 * the party owes the business. Most tests seed CXPG directly through movimiento, call one
 * operation, then read back the ledger (CXPG), the till journal (COMANCYG) and the outgoing
 * notices (COMUNICACIONES). Receipts are caught by callbacks that also note whether a transaction
 * was still open, so printing before the commit shows up as a different text. Parameterized suites
 * cover the means of payment, the partial payments and a failing write at each stage of an
 * operation.
 */
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "parties/EnlaceImpresionCxPg.h"

#include "domain/FichaTercero.h"
#include "domain/ListadoReporte.h"

#include "data/Configuracion.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/Utilidades.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

// ---- The ledger of one working day: a supplier and a customer ----

// The receipts the ledger asks for, with whether the payment they show was already committed
// when they were printed.
struct Impresiones {
    // Filled by the setRegistroCompra callback. The last part is "abierta" while a transaction is
    // still open and "confirmada" once none is, so one string comparison checks both the content
    // and the moment of printing.
    QStringList registros; // "key|title|committed"
    QStringList recibos;   // "name|amount|concept|means|title|committed"
};

// Shared fixture. GoogleTest builds a new object for each test, so impresos starts empty, and the
// print callbacks point at that object for the length of the test alone.
class LibroCxPgTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        // The base goes first because the lines below already use the configuration and the
        // connection it prepares.
        PruebaConBase::SetUp();
        // The working day is held both as a date and as text, and the two must name the same day.
        // Rows recorded or settled during a test are expected to carry 2024-05-15.
        cfg().FechaTrabajo = QDate(2024, 5, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-05-15");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        // Settlements take no cashier argument, so the Supervisor they write comes from this
        // session user.
        setUsuarioActual(cajero);
        // One supplier (7) and one customer (15), neither an employee, which is what the party
        // flags of ListaDeudas are tested against. A count other than 2 is a fatal failure, and
        // GoogleTest then skips the test body.
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor, cliente, "
                      "empleado, OTRO) VALUES (7, '900123', 'PROVEEDOR UNO', TRUE, FALSE, FALSE, "
                      "FALSE), (15, '800555', 'CLIENTE UNO', FALSE, TRUE, FALSE, FALSE)"),
                  2);
        // The lambda runs inside the operation under test, so inTransaction() tells the state at
        // the moment the receipt is requested and not at the end of the test.
        EnlaceImpresionCxPg::setRegistroCompra([this](qint32 id, const QString &titulo) {
            impresos.registros << QStringLiteral("%1|%2|%3")
                                      .arg(id)
                                      .arg(titulo)
                                      .arg(ConexionBD().inTransaction() ? "abierta" : "confirmada");
        });
        EnlaceImpresionCxPg::setReciboCxPgDetalles([this](const QString &nombre, double valor,
                                                          const QString &concepto,
                                                          const QString &especie,
                                                          const QString &titulo) {
            // Each arg call fills the lowest markers still free, so the order of the calls is the
            // order of the fields. The amount uses arg's default number format, and expectations
            // that build their text the same way match it for amounts with decimals too.
            impresos.recibos << QStringLiteral("%1|%2|%3|%4|%5|%6")
                                    .arg(nombre)
                                    .arg(valor)
                                    .arg(concepto, especie, titulo)
                                    .arg(ConexionBD().inTransaction() ? "abierta" : "confirmada");
        });
    }
    void TearDown() override
    {
        // Both callbacks captured this fixture's address, so they are emptied before the object is
        // destroyed. Left in place, a later print would write into a dead object.
        EnlaceImpresionCxPg::setRegistroCompra({});
        EnlaceImpresionCxPg::setReciboCxPgDetalles({});
        PruebaConBase::TearDown();
    }

    // A movement as the recording operations leave it, on a day of its own.
    static int movimiento(int parte, double valor, const QString &fecha,
                          const QString &concepto = QStringLiteral("Nota"),
                          const QString &factura = QStringLiteral("0"),
                          const QString &medio = QStringLiteral("ND"),
                          const QVariant &vence = QVariant())
    {
        // Name and document are copied from the party into the movement, since CXPG keeps its own
        // copy of both. The party must therefore exist before a movement is seeded for it.
        const Recordset t = ConexionBD().Query(
            "SELECT Nombre, IdDocumento FROM TERCEROS WHERE idTercero = ?", {parte});
        // Writes straight to the table, so seeding leaves no till row and no notice that would
        // disturb later counts. The sign picks the product name, with 0 falling under "Cuenta Por
        // Cobrar". The means at recording goes to idproducto, while Especie stays empty until a
        // settlement fills it. FechaPago receives the due date, or null when none is given. The
        // returned id is what setCerrarRegistro takes.
        return ConexionBD().Insert(
            "INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, Hora, Nombre, "
            "Estado, IdFactura, Concepto, ok, idproducto, Supervisor, Tercero, FechaPago, "
            "Especie, Codigo) VALUES (?, ?, 1, ?, ?, '08:00:00', ?, 'Pendiente', ?, ?, 0, ?, "
            "'ALGUIEN', ?, ?, '', 0)",
            {parte, valor < 0 ? "Cuenta Por Pagar" : "Cuenta Por Cobrar", valor, fecha,
             t.texto("Nombre"), factura, concepto, medio, t.texto("IdDocumento"), vence});
    }

    // Every row of a table as text, in key order: what a failed write must leave unchanged.
    static QStringList filas(const QString &tabla)
    {
        QStringList todas;
        // A table name cannot be a bound parameter, so it is joined into the text; callers pass
        // fixed names. Ordering by the first column makes two snapshots comparable line by line.
        Recordset rs = ConexionBD().Query("SELECT * FROM " + tabla + " ORDER BY 1");
        // A failed read must count as a failure here: two unreadable tables would otherwise both
        // give an empty list and compare as equal.
        EXPECT_TRUE(rs.ok()) << tabla.toStdString();
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int c = 0; c < rs.FieldCount(); ++c) {
                // Null and empty text both turn into an empty cell, so a change from one to the
                // other does not show in the snapshot.
                celdas << rs.Fields(c).toString();
            }
            todas << celdas.join(QLatin1Char('|'));
        }
        return todas;
    }
    static QStringList avisos()
    {
        QStringList a;
        // Read in Id order because the tests check the sequence too. Tabla 11 accompanies a ledger
        // row and 9 a till row: settling two movements with one payment gives 11, 11, 9.
        Recordset rs =
            ConexionBD().Query("SELECT Tabla, Funcion, Destino FROM COMUNICACIONES ORDER BY Id");
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            a << QStringLiteral("%1 %2 %3")
                     .arg(rs.texto("Tabla"), rs.texto("Funcion"), rs.texto("Destino"));
        }
        return a;
    }

    // The outflows journal's rows in order: value, kind, who and the document.
    static QStringList filasCaja()
    {
        QStringList caja;
        // IdComanda order lets tests that expect several till rows compare them as one list,
        // including which was written first.
        Recordset rs = ConexionBD().Query(
            "SELECT Valor, Especie, Mesero, IdFactura FROM COMANCYG ORDER BY IdComanda");
        for (; !rs.eof(); rs.MoveNext()) {
            caja << QStringLiteral("%1 %2 %3 %4")
                        .arg(rs.numero("Valor"))
                        .arg(rs.texto("Especie"), rs.texto("Mesero"), rs.texto("IdFactura"));
        }
        return caja;
    }

    Impresiones impresos;
};

// With the means "ND" the purchase is a debt and no money moves, so the ledger gets one pending
// row, the till none, and a single notice for table 11 goes out. The amount is passed already
// negative and is stored as it came.
TEST_F(LibroCxPgTest, UnaCompraACreditoQuedaComoDeudaDelNegocioSinPasarPorLaCaja)
{
    ASSERT_TRUE(DAO_CxPg().RegistrarCredito(7, "CAJERO UNO", -250000, "Compras y Gastos", "ND",
                                            "F-100", 0, ""));

    Recordset rs = ConexionBD().Query("SELECT * FROM CXPG");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Valor"), -250000);
    EXPECT_EQ(rs.texto("Estado"), "Pendiente");
    EXPECT_EQ(rs.texto("Tercero"), "900123");
    EXPECT_EQ(rs.texto("Nombre"), "PROVEEDOR UNO");
    EXPECT_EQ(rs.texto("Fecha"), "2024-05-15");
    // SetUp in this class fixes the day but not the time; the 12:30:45 expected here is supplied
    // from outside it.
    EXPECT_EQ(rs.texto("Hora"), "12:30:45");
    EXPECT_EQ(rs.texto("Supervisor"), "CAJERO UNO");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_EQ(avisos(), QStringList{"11 A 000000000000000"});
}

struct CasoNota {
    // Becomes the suffix of the generated test name, so it has to be unique within the suite and
    // hold letters, digits or underscores alone.
    const char *nombre;
    const char *especie;
    // Whether the note must also leave a row in COMANCYG.
    bool caja;
};

class NotaDebitoTest : public LibroCxPgTest, public ::testing::WithParamInterface<CasoNota> {};

// The means is compared letter by letter: "Efectivo" reaches the till, "efectivo" does not and is
// recorded like any other means. The ledger row is written in both cases.
TEST_P(NotaDebitoTest, SoloElEfectivoYLaTarjetaEscritosAsiPasanPorLaCaja)
{
    const CasoNota c = GetParam();

    ASSERT_TRUE(DAO_CxPg().RegistrarDebito(7, "X", -40000, "Nota", c.especie, "", 0, ""));

    Recordset libro = ConexionBD().Query("SELECT * FROM CXPG");
    // Passed as -40000 and stored as 40000, because a debit note is money the party owes. The till
    // row below has the opposite sign, since handing over that money takes 40000 out.
    EXPECT_EQ(libro.numero("Valor"), 40000);
    // An empty invoice number is stored as "0" in the ledger, while the till row keeps it empty.
    EXPECT_EQ(libro.texto("IdFactura"), "0");
    // When recording, the cashier passed as argument wins over the session user, who is CAJERO UNO
    // here.
    EXPECT_EQ(libro.texto("Supervisor"), "X");
    EXPECT_EQ(libro.texto("idproducto"), c.especie);
    Recordset caja = ConexionBD().Query("SELECT * FROM COMANCYG");
    ASSERT_EQ(caja.RecordCount(), c.caja ? 1 : 0);
    if (c.caja) {
        EXPECT_EQ(caja.numero("Valor"), -40000);
        EXPECT_EQ(caja.texto("Mesero"), "PROVEEDOR UNO 7");
        EXPECT_EQ(caja.texto("ok"), "");
        EXPECT_EQ(caja.texto("IdFactura"), "");
        EXPECT_EQ(caja.texto("Hora"), "12:30:45");
        EXPECT_EQ(caja.texto("Especie"), c.especie);
        // The ledger's notice precedes the till's, so this list also fixes the order of the two
        // writes' notices.
        EXPECT_EQ(avisos(), (QStringList{"11 A 000000000000000", "9 A 000000000000000"}));
    } else {
        EXPECT_EQ(avisos(), QStringList{"11 A 000000000000000"});
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, NotaDebitoTest,
                         ::testing::Values(CasoNota{"Efectivo", "Efectivo", true},
                                           CasoNota{"Tarjeta", "Tarjeta", true},
                                           CasoNota{"EfectivoEnMinusculas", "efectivo", false},
                                           CasoNota{"Consignacion", "Consignacion", false}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(LibroCxPgTest, ElVencimientoDeUnaVentaACreditoSeGuardaSoloConLaOpcionYSeLeeDeNuevo)
{
    // The option matters when the sale is recorded. It is already off again when the dates are
    // read back, and invoice 1234 still gives its due date while 1235, recorded with the option
    // off, gives an empty text.
    cfg().cfgFechaPagoCreditoVentas = true;
    ASSERT_TRUE(DAO_CxPg().RegistrarDebito(15, "CAJERO UNO", 80000, "Consumo Factura N° 1234", "ND",
                                           "1234", 0, "2024/06/15"));
    cfg().cfgFechaPagoCreditoVentas = false;
    ASSERT_TRUE(DAO_CxPg().RegistrarDebito(15, "CAJERO UNO", 80000, "Consumo Factura N° 1235", "ND",
                                           "1235", 0, "2024/06/15"));

    // The date goes in with slashes and is stored with dashes, the form the other dates in CXPG
    // have.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE FechaPago = '2024-06-15'"), 1);
    EXPECT_EQ(DAO_CxPg().getFechaLimitePago(1234, "2024-05-15"), "2024-06-15");
    EXPECT_EQ(DAO_CxPg().getFechaLimitePago(1235, "2024-05-15"), "");
}

// ---- Settling a party's account ----

TEST_F(LibroCxPgTest, SaldarLaCuentaDeUnaParteEsUnSoloPagoNetoConSuRecibo)
{
    // Party 7 nets -100000 + 30000 = -70000, which must reach the till as one row. The movement of
    // party 15 is there to show that another account is left alone.
    const int compra = movimiento(7, -100000, "2024-05-02", "Compras y Gastos", "F-1");
    movimiento(7, 30000, "2024-05-03");
    movimiento(15, 5000, "2024-05-03");

    ASSERT_TRUE(DAO_CxPg().cerrarCuenta(7, "Efectivo", ""));

    Recordset libro = ConexionBD().Query("SELECT * FROM CXPG WHERE IdEmpleado = 7 ORDER BY 1");
    ASSERT_EQ(libro.RecordCount(), 2);
    for (; !libro.eof(); libro.MoveNext()) {
        EXPECT_EQ(libro.texto("Estado"), "Cancelado");
        EXPECT_EQ(libro.texto("Especie"), "Efectivo");
        EXPECT_EQ(libro.texto("Supervisor"), "CAJERO UNO");
        // FechaPago changes meaning with the state: on a pending movement it is the due date, and
        // once settled it holds the working day of the payment.
        EXPECT_EQ(libro.texto("FechaPago"), "2024-05-15");
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = 15 AND Estado = 'Pendiente'"),
              1);
    Recordset caja = ConexionBD().Query("SELECT * FROM COMANCYG");
    ASSERT_EQ(caja.RecordCount(), 1);
    // A settlement's till row keeps the sign of the ledger balance: negative when the business
    // pays, positive when it collects. That is the reverse of recording a note, where ledger and
    // till have opposite signs.
    EXPECT_EQ(caja.numero("Valor"), -70000);
    EXPECT_EQ(caja.texto("IdMesa"), "88");
    EXPECT_EQ(caja.texto("NombreProducto"), "Pago Proveedores");
    EXPECT_EQ(caja.texto("Mesero"), "PROVEEDOR UNO 7");
    EXPECT_EQ(caja.texto("Especie"), "Efectivo");
    EXPECT_EQ(caja.texto("Hora"), "12:30:45");
    EXPECT_EQ(caja.texto("Fecha"), "2024-05-15");
    // One notice for each of the two settled movements, then one for the single net payment.
    EXPECT_EQ(avisos(),
              (QStringList{"11 A 000000000000000", "11 A 000000000000000", "9 A 000000000000000"}));
    EXPECT_EQ(impresos.registros,
              QStringList{QStringLiteral("%1||confirmada").arg(caja.entero("IdComanda"))})
        << "the receipt of the till row, printed once the payment is committed";
    Q_UNUSED(compra)

    EXPECT_FALSE(DAO_CxPg().cerrarCuenta(7, "Efectivo", "")) << "nothing left to settle";
    // The refused second call returns false and leaves the till and the receipts as the first call
    // left them.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 1);
    EXPECT_EQ(impresos.registros.size(), 1);
}

TEST_F(LibroCxPgTest, UnaFechaTopeDejaPendientesLosMovimientosPosteriores)
{
    movimiento(7, -40000, "2024-05-01");
    movimiento(7, -60000, "2024-05-20");

    // The limit falls before both movements, so nothing qualifies: the call returns false and no
    // receipt is requested.
    EXPECT_FALSE(DAO_CxPg().cerrarCuenta(7, "Efectivo", "2024/04/30"));
    EXPECT_TRUE(impresos.registros.isEmpty());
    // With the limit at 2024-05-10 the -40000 of May 1 is paid and the -60000 of May 20 stays
    // pending, so the till shows -40000 and not the full -100000.
    ASSERT_TRUE(DAO_CxPg().cerrarCuenta(7, "Tarjeta", "2024/05/10"));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Cancelado' AND "
                     "Fecha = '2024-05-01'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Pendiente' AND "
                     "Fecha = '2024-05-20'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE Valor = -40000 AND Especie = 'Tarjeta'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 1);
}

TEST_F(LibroCxPgTest, UnMovimientoYaSaldadoNoSePagaDosVeces)
{
    const int venta = movimiento(15, 50000, "2024-05-10", "Consumo Factura N° 9", "9");
    ASSERT_TRUE(DAO_CxPg().setCerrarRegistro(venta, "Efectivo"));

    // Changing the means does not make it a new payment. The state of the row decides, and the
    // first settlement's "Efectivo" stays in both tables.
    EXPECT_FALSE(DAO_CxPg().setCerrarRegistro(venta, "Tarjeta"));

    Recordset caja = ConexionBD().Query("SELECT Valor, Especie, Mesero, IdFactura FROM COMANCYG");
    ASSERT_EQ(caja.RecordCount(), 1);
    EXPECT_EQ(caja.numero("Valor"), 50000) << "money into the till";
    EXPECT_EQ(caja.texto("Mesero"), "CLIENTE UNO 15");
    EXPECT_EQ(caja.texto("IdFactura"), "9");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Especie = 'Efectivo'"), 1);
}

TEST_F(LibroCxPgTest, ElAbonoDeUnaReservaSeSaldaEnteroComoPagoQueNoEsEfectivo)
{
    // Party 1 is not inserted by SetUp in this class; its name, CENTRAL RESERVAS, comes from data
    // already in the database. The invoice column carries the reservation number, which is what
    // selects the deposits.
    movimiento(1, -20000, "2024-05-10", "Abono Reserva 2024-05-20", "31", "Efectivo");
    movimiento(1, -30000, "2024-05-10", "Abono Reserva 2024-05-20", "31", "Tarjeta");
    movimiento(1, -9000, "2024-05-10", "Abono Reserva 2024-05-21", "32", "Efectivo");

    ASSERT_TRUE(DAO_CxPg().cerrarAbonoReserva(31));

    const QStringList caja = filasCaja();
    // Unlike cerrarCuenta, the deposits are not netted: -20000 and -30000 give two till rows. Both
    // say Tarjeta although the first was recorded as Efectivo.
    EXPECT_EQ(caja, (QStringList{"-20000 Tarjeta CENTRAL RESERVAS 1 31",
                                 "-30000 Tarjeta CENTRAL RESERVAS 1 31"}))
        << "the bill took the deposit as a card payment: no cash leaves the drawer";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Pendiente'"), 1)
        << "another reservation's deposit";
    // Here an empty selection counts as success, whereas cerrarCuenta returns false for it.
    // Callers cannot read the two results the same way.
    EXPECT_TRUE(DAO_CxPg().cerrarAbonoReserva(77)) << "nothing pending is no failure";
}

// ---- Partial payments of a supplier invoice ----

struct CasoAbono {
    const char *nombre;
    double deuda; // the invoice's payable
    double abono;
    bool aceptado;
    // A non-empty text also means that the call must be refused with an Error dialog.
    const char *mensaje; // "" none
    // Whether the payment brings the invoice to zero, which cancels both the purchase and the
    // payment itself.
    bool saldada;
    // The invoice balance after the call, negative while something is owed. A refused payment
    // leaves the original debt.
    double saldoFinal;
};

class AbonoProveedorTest : public LibroCxPgTest, public ::testing::WithParamInterface<CasoAbono> {};

// The payment is first added as a positive movement on the same invoice, and the balance is then
// checked. 99999 against -100000 leaves -1 and the invoice open; 100000 leaves 0 and both rows
// become Cancelado.
TEST_P(AbonoProveedorTest, ElAbonoSeRegistraYSaldaLaFacturaSoloCuandoNoQuedaNada)
{
    const CasoAbono c = GetParam();
    movimiento(7, c.deuda, "2024-05-02", "Compras y Gastos", "F-100");
    // A second invoice of the same supplier, which must stay pending whatever happens to F-100.
    movimiento(7, -999, "2024-05-02", "Compras y Gastos", "F-200");
    cfg().cfgImprimirNotificacionesCxPg = true;
    if (*c.mensaje) {
        // The expected dialog has to be announced before the call that shows it. Rejected amounts
        // use the Error kind, while failed writes in the tests further down use Plain.
        dialogos->expectMessage(MessagePresenter::Kind::Error);
    }

    const bool hecho = DAO_CxPg().abonarCuentaProveedor("F-100", "Efectivo",
                                                        DAO_Terceros().getTercero(7), c.abono);

    EXPECT_EQ(hecho, c.aceptado);
    if (*c.mensaje) {
        EXPECT_EQ(dialogos->texts(), QStringList{c.mensaje});
    }
    EXPECT_DOUBLE_EQ(DAO_CxPg().getValorFactura("F-100", 7), c.saldoFinal);
    // Two rows when settled, the purchase and the payment, both dated on the working day. With a
    // balance left, neither is cancelled.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE IdFactura = 'F-100' AND "
                     "Estado = 'Cancelado' AND FechaPago = '2024-05-15'"),
              c.saldada ? 2 : 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE IdFactura = 'F-200' AND "
                     "Estado = 'Pendiente'"),
              1);
    if (!c.aceptado) {
        // The two seeded movements and nothing more: a rejected amount stops before any write.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 2);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
        EXPECT_TRUE(impresos.recibos.isEmpty());
        return;
    }
    // The stored concept ends in a space, and the comparison includes it.
    Recordset abono = ConexionBD().Query("SELECT * FROM CXPG WHERE Concepto = 'Abono compra '");
    ASSERT_EQ(abono.RecordCount(), 1);
    EXPECT_EQ(abono.numero("Valor"), c.abono);
    EXPECT_EQ(abono.texto("NombreProducto"), "Cuenta Por Cobrar");
    EXPECT_EQ(abono.texto("idproducto"), "Efectivo");
    EXPECT_EQ(abono.texto("Supervisor"), "CAJERO UNO");
    EXPECT_EQ(abono.texto("Tercero"), "900123");
    EXPECT_EQ(abono.texto("Hora"), "12:30:45");
    Recordset caja = ConexionBD().Query("SELECT * FROM COMANCYG");
    ASSERT_EQ(caja.RecordCount(), 1);
    EXPECT_EQ(caja.numero("Valor"), -c.abono);
    // This till row names the cashier in Mesero and puts the supplier in Detalle and Tercero,
    // while cerrarCuenta writes the party's name and id in Mesero. Anything reading the journal
    // has to allow for both layouts.
    EXPECT_EQ(caja.texto("Mesero"), "CAJERO UNO");
    EXPECT_EQ(caja.texto("Detalle"), "PROVEEDOR UNO");
    EXPECT_EQ(caja.texto("Tercero"), "7");
    EXPECT_EQ(caja.texto("IdFactura"), "F-100");
    // One notice for the new payment row, plus one for each of the two rows cancelled when the
    // balance reaches zero: 1 + 2 = 3.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 11"), c.saldada ? 3 : 1);
    EXPECT_EQ(impresos.recibos,
              QStringList{QStringLiteral("PROVEEDOR UNO|%1|Pago Factura # F-100|Efectivo|"
                                         "Pago Factura # F-100|confirmada")
                              .arg(c.abono)});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AbonoProveedorTest,
    ::testing::Values(CasoAbono{"ElSaldoExacto", -100000, 100000, true, "", true, 0},
                      CasoAbono{"UnPesoMenos", -100000, 99999, true, "", false, -1},
                      CasoAbono{"DecimalesQueSumanCero", -100000.3, 100000.3, true, "", true, 0},
                      CasoAbono{"MedioPesoSinPagar", -100000.5, 100000, true, "", false, -0.5},
                      CasoAbono{"MasDeLoQueSeDebe", -100000, 100001, false,
                                "El valor ingresado supera el saldo de la factura", false, -100000},
                      CasoAbono{"Cero", -100000, 0, false, "Debe escribir un valor valido", false,
                                -100000},
                      CasoAbono{"Negativo", -100000, -5000, false, "Debe escribir un valor valido",
                                false, -100000}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(LibroCxPgTest, SaldarUnaFacturaDeProveedorPagaCadaMovimientoPorLaCaja)
{
    movimiento(7, -100000, "2024-05-02", "Compras y Gastos", "F-100");
    movimiento(7, 30000, "2024-05-03", "Abono compra ", "F-100", "Efectivo");
    movimiento(7, -999, "2024-05-02", "Compras y Gastos", "F-200");
    cfg().cfgImprimirNotificacionesCxPg = true;

    ASSERT_TRUE(DAO_CxPg().cerrarCuentaProveedor("F-100", "Tarjeta", DAO_Terceros().getTercero(7)));
    // F-300 has no movements, yet the call succeeds and asks for a receipt of 0.
    ASSERT_TRUE(DAO_CxPg().cerrarCuentaProveedor("F-300", "Tarjeta", DAO_Terceros().getTercero(7)));

    const QStringList caja = filasCaja();
    // Each movement gets its own till row with its own sign, and Mesero carries the name without
    // the id.
    EXPECT_EQ(caja, (QStringList{"-100000 Tarjeta PROVEEDOR UNO F-100",
                                 "30000 Tarjeta PROVEEDOR UNO F-100"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Pendiente'"), 1);
    // There is one receipt per call, for the net without its sign: |-100000 + 30000| = 70000.
    EXPECT_EQ(impresos.recibos,
              (QStringList{"PROVEEDOR UNO|70000|Pago Factura # F-100|Tarjeta|Pago Factura # "
                           "F-100|confirmada",
                           "PROVEEDOR UNO|0|Pago Factura # F-300|Tarjeta|Pago Factura # "
                           "F-300|confirmada"}));
}

// ---- A failure in any write of a record or a settlement leaves nothing of it ----

struct CasoFalla {
    const char *nombre;
    // Holds a function and not its result, because the parameters are built before any test has
    // set up its database.
    std::function<bool()> operacion;
    const char *tabla;
    // The kind of statement that must fail on the table, so that an operation which inserts and
    // updates the same table can be broken at either step.
    const char *sentencia;
};

class FallaEscrituraCxPgTest : public LibroCxPgTest,
                               public ::testing::WithParamInterface<CasoFalla> {};

// Takes a snapshot of the three tables, breaks one statement, runs the operation and expects
// identical contents afterwards. It holds only if all the writes of an operation share one
// transaction.
TEST_P(FallaEscrituraCxPgTest, NadaDeLaOperacionQuedaEscrito)
{
    const CasoFalla c = GetParam();
    // The seeds give each operation something to work on, and their order matters: cerrarRegistro
    // addresses its movement by the fixed id 3, which is the third row inserted here.
    movimiento(7, -100000, "2024-05-02", "Compras y Gastos", "F-100");
    movimiento(7, 30000, "2024-05-03");
    movimiento(15, 50000, "2024-05-03", "Consumo Factura N° 77", "77");
    movimiento(1, -20000, "2024-05-10", "Abono Reserva 2024-05-20", "31", "Efectivo");
    cfg().cfgImprimirNotificacionesCxPg = true;
    const QStringList libro = filas("CXPG");
    const QStringList caja = filas("COMANCYG");
    const QStringList salida = filas("COMUNICACIONES");
    // Comes after the seeding and the snapshots, because a broken CXPG insert would stop
    // movimiento as well.
    fallaLaTabla(c.tabla, c.sentencia);
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(c.operacion());

    // The tables are restored before the second reading, so the comparison works with normal
    // tables.
    reparaLasTablas();
    EXPECT_EQ(filas("CXPG"), libro);
    EXPECT_EQ(filas("COMANCYG"), caja);
    EXPECT_EQ(filas("COMUNICACIONES"), salida);
    // A receipt requested before the commit would show up here, as paper for a payment that was
    // rolled back.
    EXPECT_TRUE(impresos.registros.isEmpty());
    EXPECT_TRUE(impresos.recibos.isEmpty());
}

bool registrarCredito()
{
    // Uses Efectivo so that the till is written; with a means such as "ND" there would be no
    // COMANCYG insert to break.
    return DAO_CxPg().RegistrarCredito(7, "CAJERO UNO", 5000, "Nota", "Efectivo", "", 0, "");
}
bool registrarDebito()
{
    return DAO_CxPg().RegistrarDebito(15, "CAJERO UNO", 5000, "Nota", "Tarjeta", "", 0, "");
}
bool cerrarCuenta()
{
    return DAO_CxPg().cerrarCuenta(7, "Efectivo", "");
}
bool cerrarRegistro()
{
    // 3 is the customer's 50000 for invoice 77, the same movement eliminarVenta deletes.
    return DAO_CxPg().setCerrarRegistro(3, "Efectivo");
}
bool cerrarReserva()
{
    return DAO_CxPg().cerrarAbonoReserva(31);
}
bool abonar()
{
    // Pays the whole 100000 on purpose. A smaller amount would leave the invoice open, and the
    // UPDATE that the AbonoSaldo case breaks would not be reached.
    return DAO_CxPg().abonarCuentaProveedor("F-100", "Efectivo", DAO_Terceros().getTercero(7),
                                            100000);
}
bool cerrarFactura()
{
    return DAO_CxPg().cerrarCuentaProveedor("F-100", "Efectivo", DAO_Terceros().getTercero(7));
}
bool eliminarVenta()
{
    return DAO_CxPg().EliminarVenta(77, 15);
}
bool eliminarCompra()
{
    return DAO_CxPg().EliminarCompra("F-100", 7);
}

// Each case breaks one write of one operation: the ledger, the till or the notice. The later the
// broken write, the more earlier work there is to undo, so the notice cases are the hardest on the
// rollback.
INSTANTIATE_TEST_SUITE_P(
    Casos, FallaEscrituraCxPgTest,
    ::testing::Values(CasoFalla{"CreditoLibro", registrarCredito, "CXPG", "INSERT"},
                      CasoFalla{"CreditoCaja", registrarCredito, "COMANCYG", "INSERT"},
                      CasoFalla{"CreditoAviso", registrarCredito, "COMUNICACIONES", "INSERT"},
                      CasoFalla{"DebitoLibro", registrarDebito, "CXPG", "INSERT"},
                      CasoFalla{"DebitoCaja", registrarDebito, "COMANCYG", "INSERT"},
                      CasoFalla{"DebitoAviso", registrarDebito, "COMUNICACIONES", "INSERT"},
                      CasoFalla{"CuentaLibro", cerrarCuenta, "CXPG", "UPDATE"},
                      CasoFalla{"CuentaCaja", cerrarCuenta, "COMANCYG", "INSERT"},
                      CasoFalla{"CuentaAviso", cerrarCuenta, "COMUNICACIONES", "INSERT"},
                      CasoFalla{"RegistroLibro", cerrarRegistro, "CXPG", "UPDATE"},
                      CasoFalla{"RegistroCaja", cerrarRegistro, "COMANCYG", "INSERT"},
                      CasoFalla{"RegistroAviso", cerrarRegistro, "COMUNICACIONES", "INSERT"},
                      CasoFalla{"ReservaLibro", cerrarReserva, "CXPG", "UPDATE"},
                      CasoFalla{"ReservaCaja", cerrarReserva, "COMANCYG", "INSERT"},
                      CasoFalla{"AbonoLibro", abonar, "CXPG", "INSERT"},
                      CasoFalla{"AbonoSaldo", abonar, "CXPG", "UPDATE"},
                      CasoFalla{"AbonoCaja", abonar, "COMANCYG", "INSERT"},
                      CasoFalla{"AbonoAviso", abonar, "COMUNICACIONES", "INSERT"},
                      CasoFalla{"FacturaLibro", cerrarFactura, "CXPG", "UPDATE"},
                      CasoFalla{"FacturaCaja", cerrarFactura, "COMANCYG", "INSERT"},
                      CasoFalla{"VentaLibro", eliminarVenta, "CXPG", "DELETE"},
                      CasoFalla{"VentaAviso", eliminarVenta, "COMUNICACIONES", "INSERT"},
                      CasoFalla{"CompraLibro", eliminarCompra, "CXPG", "DELETE"},
                      CasoFalla{"CompraAviso", eliminarCompra, "COMUNICACIONES", "INSERT"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(LibroCxPgTest, LosPagosDeUnaFacturaDeProveedorNombranElErrorQueLosDeshizo)
{
    movimiento(7, -100000, "2024-05-02", "Compras y Gastos", "F-100");
    fallaLaTabla("COMANCYG");
    // One dialog is expected for each of the two calls below, and the texts are then checked in
    // that order.
    dialogos->expectMessage(MessagePresenter::Kind::Plain);
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(
        DAO_CxPg().cerrarCuentaProveedor("F-100", "Efectivo", DAO_Terceros().getTercero(7)));
    EXPECT_FALSE(
        DAO_CxPg().abonarCuentaProveedor("F-100", "Efectivo", DAO_Terceros().getTercero(7), 1000));

    // Fatal on purpose, since the at() calls below need both entries to exist.
    ASSERT_EQ(dialogos->shown().size(), 2);
    EXPECT_TRUE(dialogos->shown().at(0).text.startsWith("Error "));
    EXPECT_TRUE(dialogos->shown().at(0).text.endsWith(
        ") in procedure cerrarCuentaProveedor of Módulo de clase DAO_CxPg"));
    EXPECT_TRUE(dialogos->shown().at(1).text.startsWith("Error "));
    EXPECT_TRUE(dialogos->shown().at(1).text.endsWith(
        ") in procedure abonarCuentaProveedor of Módulo de clase DAO_CxPg"));
    // The fixed text is exactly 70 characters: 6 for "Error " and 64 for the ending. More than 70
    // therefore means that something stands between them.
    EXPECT_GT(dialogos->shown().at(1).text.size(), 70) << "the number and the description";
    // The purchase is still pending, and the payment row of 1000 that abonarCuentaProveedor tried
    // to add is gone.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Pendiente'"), 1);
}

// ---- Lists across parties ----

TEST_F(LibroCxPgTest, LaListaDeDeudasDaElSaldoDeCadaParteYElTotalAlFinal)
{
    movimiento(7, -130000, "2024-05-02", "Compras y Gastos", "F-1");
    movimiento(7, 30000, "2024-05-03");
    movimiento(7, -55555, "2024-05-01");
    // Cancelled after seeding, so that it must drop out of the sums: party 7 stays at -130000 +
    // 30000 = -100000.
    ConexionBD().comando("UPDATE CXPG SET Estado = 'Cancelado' WHERE Valor = -55555");
    movimiento(15, 30000, "2024-05-03", "Consumo Factura N° 5", "5", "ND", "2024-06-01");
    // Worth nothing, but it has the latest due date. The party's row must show 2024-06-20, so the
    // date is the latest of its pending movements, including those with a zero amount.
    movimiento(15, 0, "2024-05-04", "Consumo Factura N° 6", "6", "ND", "2024-06-20");
    movimiento(15, 0.25, "2024-05-03", "Consumo Factura N° 7", "7", "ND", "2024-06-01");

    const auto lista = [](Recordset rs) {
        QStringList l;
        // Starts from the first row whatever position the recordset was handed over in.
        for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
            // A null total becomes an empty text instead of 0.00, which keeps "no debts" distinct
            // from "debts that cancel out".
            l << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(rs.texto("IDEMPLEADO"), rs.texto("NOMBRE"), rs.texto("Documento"),
                          rs.Fields("TOTAL").isNull() ? QString()
                                                      : QString::number(rs.numero("TOTAL"), 'f', 2),
                          rs.texto("Fecha Pago"));
        }
        return l;
    };

    // The balances leave as numbers, each party's sum and their total in the money type.
    EXPECT_EQ(lista(DAO_CxPg().ListaDeudas(false, false, false, false)),
              (QStringList{"15|CLIENTE UNO|800555|30000.25|2024-06-20",
                           "7|PROVEEDOR UNO|900123|-100000.00|", "0|TOTAL|0|-69999.75| "}));
    EXPECT_EQ(lista(DAO_CxPg().ListaDeudas(true, true, false, false)),
              (QStringList{"15|CLIENTE UNO|800555|30000.25|2024-06-20", "0|TOTAL|0|30000.25| "}))
        << "the first flag that is true decides";
    EXPECT_EQ(lista(DAO_CxPg().ListaDeudas(false, true, false, false)),
              (QStringList{"7|PROVEEDOR UNO|900123|-100000.00|", "0|TOTAL|0|-100000.00| "}));
    // The total row is present even with no parties above it, so a caller cannot take a non-empty
    // list as proof of a debt.
    EXPECT_EQ(lista(DAO_CxPg().ListaDeudas(false, false, true, false)), QStringList{"0|TOTAL|0|| "})
        << "nobody owes: the total row alone, with an empty sum";
}

TEST_F(LibroCxPgTest, LosDeudoresConVencimientoSonLosQueDebenAlNegocio)
{
    // Each seed tests one condition: party 15 owes and has due dates, party 7 has a date but is
    // owed money, and party 1 owes without a date. Just the first qualifies.
    movimiento(15, 30000.4, "2024-05-03", "Consumo Factura N° 5", "5", "ND", "2024-05-05");
    movimiento(15, 10000, "2024-05-04", "Consumo Factura N° 6", "6", "ND", "2024-06-01");
    movimiento(7, -100000, "2024-05-02", "Compras y Gastos", "F-1", "ND", "2024-05-30");
    movimiento(1, 5000, "2024-05-02", "Nota");

    const QList<FichaCxPg> deudores = DAO_CxPg().getDeudasConFechaPago();

    ASSERT_EQ(deudores.size(), 1);
    EXPECT_EQ(deudores[0].IdEmpleado, 15);
    EXPECT_EQ(deudores[0].Nombre, "CLIENTE UNO");
    // 30000.4 + 10000 = 40000.4, which is handed over as 40000.
    EXPECT_EQ(deudores[0].Valor, 40000) << "at the invoices' currency unit";
    EXPECT_EQ(deudores[0].Tercero, "800555");
    EXPECT_EQ(deudores[0].FechaPago, "2024-06-01");

    ConexionBD().comando("DELETE FROM CXPG WHERE IdEmpleado = 15");
    const QList<FichaCxPg> nadie = DAO_CxPg().getDeudasConFechaPago();
    // With no debtors the list still holds one blank record, so callers must look at the name and
    // not at the size.
    ASSERT_EQ(nadie.size(), 1);
    EXPECT_TRUE(nadie[0].Nombre.isEmpty());
}

TEST_F(LibroCxPgTest, LasVentasACreditoPendientesEntreDosDiasConSuFactura)
{
    // The rows on May 1 and May 10 sit exactly on the limits and must be included. The others fail
    // one condition each: a day outside the range, a concept that is a payment, or a cancelled
    // state.
    movimiento(15, 250000, "2024-05-01", "Consumo Factura N° 1234", "1234");
    movimiento(15, 1500.25, "2024-05-10", "Cortesia Factura N° 88", "88");
    movimiento(15, 9000, "2024-05-11", "Consumo Factura N° 90", "90");
    movimiento(15, 7000, "2024-04-30", "Consumo Factura N° 80", "80");
    movimiento(15, 4000, "2024-05-05", "Pago por abono Factura 81", "81");
    movimiento(15, 3000, "2024-05-05", "Consumo Factura N° 82", "82");
    ConexionBD().comando("UPDATE CXPG SET Estado = 'Cancelado' WHERE IdFactura = '82'");

    Recordset rs = DAO_CxPg().getCreditos("2024/05/01", "2024/05/10");

    ASSERT_EQ(rs.FieldCount(), 6);
    EXPECT_EQ(rs.FieldName(3), "FACTURA N°");
    QStringList l;
    for (; !rs.eof(); rs.MoveNext()) {
        // The day passes through LeerFecha and FechaIso, so the check does not depend on how the
        // engine delivers dates.
        l << QStringLiteral("%1|%2|%3|%4")
                 .arg(rs.texto("NOMBRE"), QString::number(rs.numero("DEUDA"), 'f', 2),
                      rs.texto("FACTURA N°"),
                      Utilidades::FechaIso(Utilidades::LeerFecha(rs.Fields("FECHA"))));
    }
    // The debt leaves as a number, cents and all: the screen writes it as money.
    EXPECT_EQ(l, (QStringList{"CLIENTE UNO|250000.00|1234|2024-05-01",
                              "CLIENTE UNO|1500.25| 88|2024-05-10"}));
}

TEST_F(LibroCxPgTest, LasFacturasPendientesDeLosProveedores)
{
    movimiento(7, -100000, "2024-05-02", "Compras y Gastos", "F-2");
    movimiento(7, 40000, "2024-05-04", "Abono compra ", "F-2", "Efectivo");
    movimiento(7, -5000, "2024-05-01", "Compras y Gastos", "F-1");
    movimiento(7, -7000, "2024-05-01", "Remision", "R-1");
    movimiento(7, -3000, "2024-05-01", "Compras y Gastos", "");

    const ListadoReporte facturas = DAO_CxPg().FacturasCuentasProveedores(7);
    const ListadoReporte proveedores = DAO_CxPg().CuentasProveedores();

    // Sums and first days leave as a number and a date, whatever the engine hands back: the
    // screen writes them under the list's masks.
    QStringList l;
    for (const ListadoReporte::Fila &f : facturas.filas) {
        // A value that is not a QDate is marked "no date: ", so that a date delivered as text
        // fails the comparison even when it reads the same.
        const QVariant &dia = f.valores.at(2);
        l << QStringLiteral("%1|%2|%3")
                 .arg(f.valores.at(0).toString(), QString::number(f.valores.at(1).toDouble()),
                      dia.metaType() == QMetaType::fromType<QDate>()
                          ? dia.toDate().toString(Qt::ISODate)
                          : QStringLiteral("no date: ") + dia.toString());
    }
    // Movements are grouped by invoice with their sum and first day: F-2 gives -100000 + 40000 =
    // -60000 on May 2. Movements without a number form a group of their own, and earlier days come
    // first.
    EXPECT_EQ(l, (QStringList{"F-1|-5000|2024-05-01", "R-1|-7000|2024-05-01", "|-3000|2024-05-01",
                              "F-2|-60000|2024-05-02"}));
    using Clase = ListadoReporte::Clase;
    ASSERT_EQ(facturas.columnas.size(), 3);
    EXPECT_EQ(facturas.columnas.at(1).clase, Clase::Dinero);
    EXPECT_EQ(facturas.columnas.at(2).clase, Clase::Fecha);
    ASSERT_EQ(proveedores.filas.size(), 1);
    EXPECT_EQ(proveedores.valor(0, "IDTERCERO").toInt(), 7);
    // The id column stays in the data for callers to use but is not displayed.
    EXPECT_TRUE(proveedores.columnas.at(0).oculta);
    EXPECT_EQ(proveedores.columnas.at(2).clase, Clase::Pesos);
    // F-1 and F-2 add up to -5000 - 60000 = -65000. The Remision of -7000 and the purchase without
    // a number are left out, although the supplier's own invoice list shows both.
    EXPECT_DOUBLE_EQ(proveedores.valor(0, "CUENTA").toDouble(), -65000)
        << "purchases and their payments that carry a number";
    EXPECT_DOUBLE_EQ(DAO_CxPg().getValorFactura("F-2", 7), -60000);
    EXPECT_DOUBLE_EQ(DAO_CxPg().getValorFactura("F-2", 8), 0);
}

TEST_F(LibroCxPgTest, LosMovimientosSaldadosDeUnaParteEntreDosFechas)
{
    movimiento(15, 1000, "2024-05-01", "A");
    movimiento(15, 2000, "2024-05-10", "B");
    movimiento(15, 3000, "2024-05-11", "C");
    movimiento(15, 4000, "2024-05-05", "pendiente");
    // The payment day is set outside the range asked for below, which shows that the limits apply
    // to the day of the movement and not to FechaPago.
    ConexionBD().comando("UPDATE CXPG SET Estado = 'Cancelado', FechaPago = '2024-05-12' "
                         "WHERE Concepto <> 'pendiente'");

    const auto conceptos = [](Recordset rs) {
        QStringList l;
        for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
            l << rs.texto("concepto") + "|" + rs.texto("VALORES") + "|" + rs.texto("TIPO");
        }
        return l;
    };

    // Both limits are included: A and B sit on them, C falls one day later, and the pending
    // movement is inside the range but not settled. VALORES comes back as formatted text, not as a
    // number.
    EXPECT_EQ(conceptos(DAO_CxPg().getCuentaCerradaTerceroRs(15, "2024/05/01", "2024/05/10")),
              (QStringList{"A|$1.000,00|ND", "B|$2.000,00|ND"}));
    // Empty dates lift the limits, so the three settled movements come back and the pending one
    // still does not.
    EXPECT_EQ(conceptos(DAO_CxPg().getCuentaCerradaTerceroRs(15, "", "")).size(), 3);
}

TEST_F(LibroCxPgTest, LosTotalesPorConceptoYElFiltroTomanElTextoAlPieDeLaLetra)
{
    movimiento(15, 1000, "2024-05-01", "Consumo 10% mesa");
    // The trap for the filter: if the % worked as a wildcard, "10%" would match this concept too
    // and the count would be 3.
    movimiento(15, 2000, "2024-05-02", "Consumo 100 mesa");
    movimiento(15, 500, "2024-05-03", "Consumo 10% mesa");
    // Later than the May 10 limit, so it must be missing from both the filter and the totals: 1000
    // + 500 = 1500.
    movimiento(15, 9000, "2024-05-20", "Consumo 10% mesa");
    movimiento(15, 1000.1, "2024-05-04", "Consumo con centavos");
    movimiento(15, 0.2, "2024-05-05", "Consumo con centavos");
    movimiento(2, -3000, "2024-05-15", "01 - 77", "0", "Efectivo");
    movimiento(2, -4000, "2024-05-15", "01 - 77", "0", "Tarjeta");
    movimiento(2, 800, "2024-05-15", "01 - 77", "0", "ND");

    Recordset filtro = DAO_CxPg().listaFiltro("CLIENTE UNO", "2024/05/10", "10%");
    Recordset totales = DAO_CxPg().listaTotales("CLIENTE UNO", "2024/05/10");

    EXPECT_EQ(filtro.RecordCount(), 2) << "the % typed is no wildcard";
    ASSERT_EQ(totales.RecordCount(), 3);
    EXPECT_EQ(totales.texto("concepto"), "Consumo 10% mesa");
    EXPECT_EQ(totales.numero("precio"), 1500);
    // Skips the total of "Consumo 100 mesa", the second of the three concepts.
    totales.MoveNext();
    totales.MoveNext();
    EXPECT_EQ(totales.texto("concepto"), "Consumo con centavos");
    EXPECT_EQ(totales.numero("precio"), 1000.3)
        << "a sum of cents is the amount the rows add up to, not the engine's binary sum";
    // Of that day's three movements just the -3000 paid in Efectivo counts; the card payment and
    // the "ND" row are left out. The next day has no movements and gives 0.
    EXPECT_EQ(DAO_CxPg().totalCxPg("2024/05/15").toDouble(), -3000);
    EXPECT_EQ(DAO_CxPg().totalCxPg("2024/05/16").toDouble(), 0);
    // The two arguments correspond to the concept "01 - 77". Here the means makes no difference:
    // -3000 - 4000 + 800 = -6200.
    EXPECT_EQ(DAO_CxPg().getSaldoPrePago("01", "77"), -6200);
}

} // namespace
