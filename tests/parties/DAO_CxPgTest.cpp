/*
 * Exercises the payables and receivables ledger: tests seed CXPG with plain SQL or through
 * DAO_CxPg, call the method under test and read back what it wrote. Three tables are watched
 * together: CXPG holds the movement, COMANCYG the till row written when cash or card is involved,
 * and COMUNICACIONES the notices, with Tabla 11 for ledger rows and 9 for till rows. In the ledger
 * a payable is negative and a receivable positive. Derived fixtures run their parent's SetUp
 * first, because the working date and current user set there end up in the rows. The failure tests
 * make one table refuse a write and expect nothing of the whole operation to remain.
 */
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "parties/EnlaceImpresionCxPg.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/FormatoReporte.h"
#include "data/Recordset.h"
#include "data/Transaccion.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

// Whether a supplier invoice was already settled in the ledger, by the number and the supplier.
struct CasoFactura {
    // Becomes the suffix of the generated test's name, so GoogleTest needs it unique within the
    // suite and made of letters, digits or underscores.
    const char *nombre;
    const char *factura;
    int proveedor;
    bool esperado;
};

// All three seeded rows belong to supplier 7, and just one of them, F-100, is both settled and a
// purchase. The other two each miss a single condition, so a wrong true points at the condition
// that was dropped.
class ExisteFacturaProveedorTest : public PruebaConBase,
                                   public ::testing::WithParamInterface<CasoFactura> {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        const QString sql = "INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Estado, "
                            "IdFactura, Concepto, idproducto) VALUES (?, 'Cuenta Por Pagar', "
                            "-5000, ?, ?, ?, 'ND')";
        // The bound values fill IdEmpleado, Estado, IdFactura and Concepto in that order; the
        // amount is the same in every row because the lookup must not depend on it.
        ConexionBD().comando(sql, {7, "Cancelado", "F-100", "Compras y Gastos"});
        ConexionBD().comando(sql, {7, "Pendiente", "F-200", "Compras y Gastos"});
        ConexionBD().comando(sql, {7, "Cancelado", "F-300", "Remision"});
    }
};

TEST_P(ExisteFacturaProveedorTest, SoloCuentaElPagoDeUnaCompraDelMismoProveedor)
{
    const CasoFactura c = GetParam();

    EXPECT_EQ(DAO_CxPg().ExisteFacturaProveedor(c.factura, c.proveedor), c.esperado);
}

// Each false case departs from the true one in one respect: supplier 8 instead of 7, state
// Pendiente, concept Remision, or a number that no row carries.
INSTANTIATE_TEST_SUITE_P(Casos, ExisteFacturaProveedorTest,
                         ::testing::Values(CasoFactura{"PagadaDelMismoProveedor", "F-100", 7, true},
                                           CasoFactura{"MismoNumeroDeOtroProveedor", "F-100", 8,
                                                       false},
                                           CasoFactura{"AunPendiente", "F-200", 7, false},
                                           CasoFactura{"OtroConcepto", "F-300", 7, false},
                                           CasoFactura{"NumeroDesconocido", "F-999", 7, false}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// ---- Settling a movement and removing a credit sale ----

class LiquidacionCxPgTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // A fixed working date lets the tests compare FechaPago and Fecha with a literal instead
        // of today's date.
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        clsUsuario cajero;
        cajero.setNombre(QStringLiteral("CAJERO UNO"));
        // This name is what the tests later look for in the ledger's Supervisor and the till's
        // usuario, so it has to be set before any DAO call.
        setUsuarioActual(cajero);
    }

    // Inserts a pending movement with plain SQL, so that no notice or till row comes from the DAO,
    // and returns its IdComanda for the call under test. The sign of valor picks the label: -30000
    // becomes "Cuenta Por Pagar", while 50000, and also zero, becomes "Cuenta Por Cobrar".
    static int movimiento(int parte, const QString &nombre, double valor, const QString &factura,
                          const QString &concepto)
    {
        return ConexionBD().Insert("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, "
                                   "Valor, Fecha, Nombre, Estado, IdFactura, Concepto, ok, "
                                   "idproducto) VALUES (?, ?, 1, ?, '2024-03-05', ?, 'Pendiente', "
                                   "?, ?, 0, 'ND')",
                                   {parte, valor < 0 ? "Cuenta Por Pagar" : "Cuenta Por Cobrar",
                                    valor, nombre, factura, concepto});
    }
};

TEST_F(LiquidacionCxPgTest, SaldarUnMovimientoPasaSuValorPorLaCajaConSuSigno)
{
    // One movement of each sign is settled, since the till has to take the ledger value unchanged:
    // 50000 comes in and -30000 goes out.
    const int cobro = movimiento(40, "LUIS PEREZ", 50000, "77", "Consumo Factura N° 77");
    const int pago = movimiento(41, "ACME", -30000, "F-9", "Compras y Gastos");

    ASSERT_TRUE(DAO_CxPg().setCerrarRegistro(cobro, "Efectivo"));
    ASSERT_TRUE(DAO_CxPg().setCerrarRegistro(pago, "Tarjeta"));

    Recordset fila = ConexionBD().Query("SELECT * FROM CXPG WHERE IdComanda = ?", {cobro});
    EXPECT_EQ(fila.texto("Estado"), "Cancelado");
    EXPECT_EQ(fila.texto("Especie"), "Efectivo");
    EXPECT_EQ(fila.texto("Supervisor"), "CAJERO UNO");
    EXPECT_EQ(fila.texto("FechaPago"), "2024-03-05");
    // Ordering by IdComanda puts the till rows in the order they were written, so the first
    // belongs to the receipt and the second to the payment.
    Recordset caja = ConexionBD().Query(
        "SELECT IdMesa, NombreProducto, Valor, Mesero, Especie, IdFactura, Concepto, Estado "
        "FROM COMANCYG ORDER BY IdComanda");
    ASSERT_EQ(caja.RecordCount(), 2);
    EXPECT_EQ(caja.texto("IdMesa"), "88");
    // Label and concept are the same fixed text even though this row is a receipt from a customer;
    // only the sign of Valor tells the two directions apart.
    EXPECT_EQ(caja.texto("NombreProducto"), "Pago Proveedores");
    EXPECT_EQ(caja.numero("Valor"), 50000) << "money into the till";
    // The till has no party key among the columns read here, so the name and the number are joined
    // in Mesero: "LUIS PEREZ" and 40 give "LUIS PEREZ 40".
    EXPECT_EQ(caja.texto("Mesero"), "LUIS PEREZ 40");
    EXPECT_EQ(caja.texto("IdFactura"), "77");
    EXPECT_EQ(caja.texto("Concepto"), "Pago Proveedores");
    caja.MoveNext();
    EXPECT_EQ(caja.numero("Valor"), -30000) << "money out of the till";
    EXPECT_EQ(caja.texto("Especie"), "Tarjeta");
    // Two settlements with two ledger notices each make 4, and one till notice each makes the 2
    // checked next.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 11"), 4)
        << "each ledger row's notice before and after its till row";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 9"), 2);
}

TEST_F(LiquidacionCxPgTest, SaldarUnMovimientoAvisaLaFilaLaCajaYLaFilaOtraVez)
{
    const int cobro = movimiento(40, "LUIS PEREZ", 50000, "77", "Consumo Factura N° 77");
    // Leaves only the notices of the settlement to be read. Zero deleted rows is acceptable here,
    // so the check rules out just a negative result, which stands for a failed command.
    ASSERT_GE(ConexionBD().comando("DELETE FROM COMUNICACIONES"), 0);

    ASSERT_TRUE(DAO_CxPg().setCerrarRegistro(cobro, "Efectivo"));

    const Recordset caja = ConexionBD().Query("SELECT IdComanda FROM COMANCYG");
    ASSERT_EQ(caja.RecordCount(), 1);
    QStringList avisos;
    // Id order is the order of writing, which is the very thing this test checks.
    for (Recordset rs = ConexionBD().Query(
             "SELECT Tabla, Funcion, Destino, Campo1 FROM COMUNICACIONES ORDER BY Id");
         !rs.eof(); rs.MoveNext()) {
        // The three texts go into a single arg call because Qt then replaces them in one pass;
        // chained calls would treat a percent sign followed by a digit inside a value as another
        // marker.
        avisos << QStringLiteral("%1|%2|%3|%4")
                      .arg(rs.entero("Tabla"))
                      .arg(rs.texto("Funcion"), rs.texto("Destino"), rs.texto("Campo1"));
    }
    // The expected notice is table, function, destination and first field, and the first field
    // carries the key of the row announced.
    const QString fila = QStringLiteral("11|A|000000000000000|%1").arg(cobro);
    EXPECT_THAT(
        avisos,
        ::testing::ElementsAre(
            fila, QStringLiteral("9|A|000000000000000|%1").arg(caja.entero("IdComanda")), fila));
    // Joining all ten fields compares the two notices completely: a first notice built from the
    // still pending row would give 2 distinct texts. A NULL field would turn the joined text into
    // NULL, which COUNT skips, so the result 1 also shows that every field is filled.
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT Campo1 || Campo2 || Campo3 || Campo4 || Campo5 || "
                     "Campo6 || Campo7 || Campo8 || Campo9 || Campo10) FROM COMUNICACIONES "
                     "WHERE Tabla = 11"),
              1)
        << "both ledger notices carry the settled row";
}

TEST_F(LiquidacionCxPgTest, UnMovimientoQueNoExisteNoEscribeNada)
{
    // Settling an unknown key reports false and stops before the till, so no money is booked
    // against a movement that isn't there.
    EXPECT_FALSE(DAO_CxPg().setCerrarRegistro(999, "Efectivo"));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(LiquidacionCxPgTest, UnaVentaACreditoSeQuitaSoloDeEsaParteYDeEsaFactura)
{
    // Only the first row may go. The other three each differ from it in one thing: the party, the
    // concept (a courtesy instead of a consumption) or the invoice number, which is also part of
    // the concept text.
    movimiento(40, "LUIS", 50000, "77", "Consumo Factura N° 77");
    movimiento(41, "ANA", 50000, "77", "Consumo Factura N° 77");
    movimiento(40, "LUIS", 20000, "77", "Cortesia Factura N° 77");
    movimiento(40, "LUIS", 10000, "78", "Consumo Factura N° 78");

    // The invoice comes first and the party second; both are plain integers, so swapped arguments
    // would still compile and simply match nothing here.
    ASSERT_TRUE(DAO_CxPg().EliminarVenta(77, 40));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = 40 AND "
                     "Concepto = 'Consumo Factura N° 77'"),
              0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 11 AND Funcion = 'E'"), 1)
        << "the notice of the row deleted, and only of it";
}

// ---- Recording a payable and removing a purchase's payables ----

class RegistroCreditoTest : public LiquidacionCxPgTest {
protected:
    void SetUp() override
    {
        LiquidacionCxPgTest::SetUp();
        // Party 41 has a document and party 42 an empty one, which lets the tests see both the
        // copied document and the "0" stored in its place.
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                             "(41, '900123', 'ACME'), (42, '', 'SIN DOCUMENTO')");
    }
};

TEST_F(RegistroCreditoTest, UnaCompraACreditoQuedaPendienteNegativaSinPasarPorLaCaja)
{
    // The amount is given as positive 1531 and must be stored as -1531. The name "OTRO" must not
    // appear in the row: Nombre comes from the register of parties and Supervisor from the current
    // user.
    ASSERT_TRUE(
        DAO_CxPg().RegistrarCredito(41, "OTRO", 1531, "Compras y Gastos", "ND", "F-77", 0, ""));

    Recordset rs = ConexionBD().Query("SELECT * FROM CXPG");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("NombreProducto"), "Cuenta Por Pagar");
    EXPECT_EQ(rs.numero("Valor"), -1531);
    EXPECT_EQ(rs.texto("Estado"), "Pendiente");
    EXPECT_EQ(rs.texto("idproducto"), "ND");
    EXPECT_EQ(rs.texto("IdFactura"), "F-77");
    EXPECT_EQ(rs.texto("Nombre"), "ACME");
    EXPECT_EQ(rs.texto("Tercero"), "900123");
    EXPECT_EQ(rs.texto("Supervisor"), "CAJERO UNO") << "the user who writes the row";
    EXPECT_EQ(rs.texto("Fecha"), "2024-03-05");
    // An exact time can be compared only because the clock the DAO reads stands still during the
    // tests.
    EXPECT_EQ(rs.texto("Hora"), "12:30:45");
    // A pending movement keeps a NULL payment date, not an empty text or the working date.
    EXPECT_TRUE(rs.Fields("FechaPago").isNull());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 11 AND Funcion = 'A'"), 1);
}

struct CasoCredito {
    const char *nombre;
    // Means of payment, compared exactly: "Efectivo" and "Tarjeta" reach the till, while
    // "efectivo" in lower case does not.
    const char *especie;
    const char *factura;
    bool vencimiento; // "Fecha Pago Credito Ventas"
    const char *fechaPago;
    bool pasaPorCaja;
    // Differs from the number given only when that is empty, in which case the ledger stores "0".
    const char *facturaGuardada;
    const char *fechaPagoGuardada; // "" none
};

class RegistroCreditoCasosTest : public RegistroCreditoTest,
                                 public ::testing::WithParamInterface<CasoCredito> {};

TEST_P(RegistroCreditoCasosTest, ElMedioElDocumentoYElVencimientoDecidenLoQueSeEscribe)
{
    const CasoCredito c = GetParam();
    cfg().cfgFechaPagoCreditoVentas = c.vencimiento;

    // Party 42 is used for its empty document, and -2500 shows that the sign is forced rather than
    // flipped: 1531 was stored as -1531, yet -2500 stays -2500.
    ASSERT_TRUE(
        DAO_CxPg().RegistrarCredito(42, "X", -2500, "Abono", c.especie, c.factura, 0, c.fechaPago));

    Recordset rs = ConexionBD().Query("SELECT * FROM CXPG");
    EXPECT_EQ(rs.numero("Valor"), -2500) << "a payable is negative whatever sign is given";
    EXPECT_EQ(rs.texto("Tercero"), "0");
    EXPECT_EQ(rs.texto("IdFactura"), c.facturaGuardada);
    // Cutting to ten characters keeps the date and drops any time of day; a NULL date reads as
    // empty text and so matches the cases with "".
    EXPECT_EQ(rs.texto("FechaPago").left(10), c.fechaPagoGuardada);
    Recordset caja = ConexionBD().Query("SELECT * FROM COMANCYG");
    ASSERT_EQ(caja.RecordCount(), c.pasaPorCaja ? 1 : 0);
    if (c.pasaPorCaja) {
        // Recording a payable in cash brings money in, so the till sign is the opposite of the
        // ledger's. Settling the same row later passes -2500 through the till, and the two till
        // rows cancel out.
        EXPECT_EQ(caja.numero("Valor"), 2500);
        EXPECT_EQ(caja.texto("Concepto"), "Pago Proveedores");
        EXPECT_EQ(caja.texto("Mesero"), "SIN DOCUMENTO 42");
        // The caller's concept survives only in Detalle, since Concepto holds the fixed text "Pago
        // Proveedores".
        EXPECT_EQ(caja.texto("Detalle"), "Abono");
        EXPECT_EQ(caja.texto("IdFactura"), c.factura);
        EXPECT_EQ(caja.texto("usuario"), "CAJERO UNO");
    }
}

// The due date is stored only when the option is on and the text is a date. Without the option it
// is ignored, and with it "pronto" still records the payable, just without a date; neither case
// makes the call fail.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegistroCreditoCasosTest,
    ::testing::Values(
        CasoCredito{"EfectivoPasaPorCaja", "Efectivo", "5", false, "", true, "5", ""},
        CasoCredito{"TarjetaPasaPorCaja", "Tarjeta", "5", false, "", true, "5", ""},
        CasoCredito{"EfectivoEnMinusculasNo", "efectivo", "5", false, "", false, "5", ""},
        CasoCredito{"ConsignacionNo", "Consignacion", "5", false, "", false, "5", ""},
        CasoCredito{"SinDocumentoGuardaCero", "ND", "", false, "", false, "0", ""},
        CasoCredito{"VencimientoSinLaOpcionSeIgnora", "ND", "5", false, "2024-04-01", false, "5",
                    ""},
        CasoCredito{"VencimientoConLaOpcion", "ND", "5", true, "2024-04-01", false, "5",
                    "2024-04-01"},
        CasoCredito{"VencimientoQueNoEsFecha", "ND", "5", true, "pronto", false, "5", ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(RegistroCreditoTest, SinSuAnuncioLaCuentaPorPagarNoSeGuarda)
{
    // The ledger row is written in the same unit as its notice, so when the notice can't be stored
    // the row has to disappear too and the call returns false.
    fallaLaTabla("COMUNICACIONES");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(DAO_CxPg().RegistrarCredito(41, "X", 100, "Compras y Gastos", "ND", "F", 0, ""));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 0);
}

TEST_F(RegistroCreditoTest, QuitarUnaCompraDejaSusAbonosYLasDeOtros)
{
    movimiento(41, "ACME", -1000, "F-1", "Compras y Gastos");
    // There is no WHERE, so this settles every row present. It must stay between the first and
    // second insert, where only the -1000 row exists; further down it would settle the others as
    // well.
    ConexionBD().comando("UPDATE CXPG SET Estado = 'Cancelado'");
    movimiento(41, "ACME", -500, "F-1", "Compras y Gastos");
    movimiento(41, "ACME", 200, "F-1", "Abono compra ");
    movimiento(42, "OTRO", -700, "F-1", "Compras y Gastos");
    movimiento(41, "ACME", -300, "F-2", "Compras y Gastos");

    // Of the five rows, the settled -1000 and the pending -500 go, so the state plays no part in
    // the choice. The partial payment, the row of party 42 and invoice F-2 stay, which leaves 3.
    ASSERT_TRUE(DAO_CxPg().EliminarCompra("F-1", 41));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = 41 AND IdFactura = 'F-1'"), 1)
        << "only the partial payment stays";
    // One deletion notice for each row removed, not one for the whole purchase.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 11 AND Funcion = 'E'"), 2);
}

// ---- Recording a receivable ----

TEST_F(RegistroCreditoTest, UnaNotaDebitoEnEfectivoCobraALaParteYSacaElDineroDeLaCaja)
{
    // The mirror image of a payable: -40000 is stored as 40000 in the ledger, and the cash handed
    // over leaves the till as -40000.
    ASSERT_TRUE(DAO_CxPg().RegistrarDebito(41, "X", -40000, "Nota", "Efectivo", "", 0, ""));

    Recordset rs = ConexionBD().Query("SELECT * FROM CXPG");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("NombreProducto"), "Cuenta Por Cobrar");
    EXPECT_EQ(rs.numero("Valor"), 40000) << "a receivable is positive whatever sign is given";
    EXPECT_EQ(rs.texto("IdFactura"), "0");
    EXPECT_EQ(rs.texto("Supervisor"), "X") << "the supervisor the caller names";
    EXPECT_EQ(rs.texto("Tercero"), "900123");
    EXPECT_EQ(rs.texto("Estado"), "Pendiente");
    Recordset caja = ConexionBD().Query("SELECT * FROM COMANCYG");
    ASSERT_EQ(caja.RecordCount(), 1);
    EXPECT_EQ(caja.numero("Valor"), -40000) << "the money leaves the till";
    // Unlike the payable, whose till row carries the concept "Pago Proveedores", the receivable
    // keeps its own ledger label in the till.
    EXPECT_EQ(caja.texto("NombreProducto"), "Cuenta Por Cobrar");
    EXPECT_EQ(caja.texto("Mesero"), "ACME 41");
    EXPECT_EQ(caja.texto("ok"), "");
    // The till keeps the empty invoice as it was given, while the ledger row checked above turned
    // it into "0".
    EXPECT_EQ(caja.texto("IdFactura"), "");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 11 AND Funcion = 'A'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 9 AND Funcion = 'A'"), 1);
}

TEST_F(RegistroCreditoTest, UnaVentaACreditoGuardaSuVencimientoSoloConLaOpcion)
{
    // The option is read at the moment of recording, so the two sales differ only in this switch
    // and in their invoice number.
    cfg().cfgFechaPagoCreditoVentas = true;
    ASSERT_TRUE(DAO_CxPg().RegistrarDebito(41, "CAJERO UNO", 80000, "Consumo Factura N° 1234", "ND",
                                           "1234", 0, "2024/06/15"));
    cfg().cfgFechaPagoCreditoVentas = false;
    ASSERT_TRUE(DAO_CxPg().RegistrarDebito(41, "CAJERO UNO", 80000, "Consumo Factura N° 1235", "ND",
                                           "1235", 0, "2024/06/15"));

    // The date passed is the working date on which both rows were written. The due date went in
    // with slashes and comes back with hyphens; the sale recorded without the option returns an
    // empty text.
    EXPECT_EQ(DAO_CxPg().getFechaLimitePago(1234, "2024-03-05"), "2024-06-15");
    EXPECT_EQ(DAO_CxPg().getFechaLimitePago(1235, "2024-03-05"), "");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0) << "a credit sale moves no cash";
}

TEST_F(RegistroCreditoTest, UnCobroQueNoPuedeAnunciarseNoDejaNada)
{
    // The table that fails here is the till's. The ledger row and its notice belong to the same
    // operation, so both must be undone with it.
    fallaLaTabla("COMANCYG");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(DAO_CxPg().RegistrarDebito(41, "X", 100, "Nota", "Tarjeta", "", 0, ""));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(RegistroCreditoTest, DentroDeLaTransaccionDeQuienLlamaSeVaConElla)
{
    {
        // The DAO methods have to join the transaction already open. If either one committed on
        // its own, its rows would outlive the rollback and the counts after the block would not be
        // zero.
        Transaccion t(ConexionBD());
        ASSERT_TRUE(DAO_CxPg().RegistrarCredito(41, "X", 1000, "COMISION", "NC", "", 0, ""));
        // The cash receivable puts a row in the till as well, so the rollback is checked on all
        // three tables and not just on the ledger.
        ASSERT_TRUE(DAO_CxPg().RegistrarDebito(41, "X", 500, "Nota", "Efectivo", "", 0, ""));
        t.rollback();
    }

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(LiquidacionCxPgTest, UnaVentaACreditoQueNoPuedeBorrarseQuedaEntera)
{
    movimiento(40, "LUIS", 50000, "77", "Consumo Factura N° 77");
    // Only deletes are made to fail. The sale must stay, and so must silence: a deletion notice
    // left behind would announce the loss of a row that still exists.
    fallaLaTabla("CXPG", "DELETE");
    dialogos->expectMessage(MessagePresenter::Kind::Plain);

    EXPECT_FALSE(DAO_CxPg().EliminarVenta(77, 40));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM CXPG"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// ---- The first reference still unmarked ----

struct CasoConsecutivo {
    const char *nombre;
    QStringList documentos; // IdFactura of rows with ok 0, in order
    // The result is a 16-bit integer, so 32767 is the largest reference it can hold.
    qint16 esperado;
    // Whether an error message is expected. It is the only way to tell a failure from a reference
    // that really is 0, as both return 0.
    bool aviso;
};

class ConsecutivoTest : public PruebaConBase,
                        public ::testing::WithParamInterface<CasoConsecutivo> {};

TEST_P(ConsecutivoTest, ElDocumentoDeLaPrimeraFilaComoNumero)
{
    const CasoConsecutivo c = GetParam();
    // Already marked with ok 1 and inserted before the rest, so a search that forgot the mark
    // would return 9.
    ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, IdFactura, ok) VALUES (7, '9', 1)");
    for (const QString &d : c.documentos) {
        ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, IdFactura, ok) VALUES (7, ?, 0)", {d});
    }
    if (c.aviso) {
        dialogos->expectMessage(MessagePresenter::Kind::Plain);
    }

    EXPECT_EQ(DAO_CxPg().consecutivo(), c.esperado);
    if (c.aviso) {
        // An ASSERT, because the next line reads the first message and there must be one.
        ASSERT_EQ(dialogos->shown().size(), 1);
        EXPECT_EQ(dialogos->shown().at(0).title, "Error consecutivo");
    }
}

// "15" before "3" shows that the first row wins, not the smallest number. An empty document counts
// as 0 without complaint, whereas no rows, "F-1" and 40000 all give 0 together with a message.
INSTANTIATE_TEST_SUITE_P(Casos, ConsecutivoTest,
                         ::testing::Values(CasoConsecutivo{"ElPrimero", {"15", "3"}, 15, false},
                                           CasoConsecutivo{"VacioEsCero", {""}, 0, false},
                                           CasoConsecutivo{"SinFilas", {}, 0, true},
                                           CasoConsecutivo{"NoEsNumero", {"F-1"}, 0, true},
                                           CasoConsecutivo{"FueraDeRango", {"40000"}, 0, true}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// ---- A party's pending rows ----

class CuentaTerceroTest : public PruebaConBase {
protected:
    static void fila(int parte, double valor, const QString &fecha, const QString &estado,
                     const QString &concepto)
    {
        // ASSERT macros work only in functions returning void. A failure here leaves this helper,
        // not the calling test, which goes on and fails at its own checks.
        ASSERT_EQ(ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, "
                                       "Fecha, Estado, Concepto, idproducto) VALUES (?, 'Cuenta "
                                       "Por Pagar', ?, ?, ?, ?, 'ND')",
                                       {parte, valor, fecha, estado, concepto}),
                  1);
    }
    // Reads the concepts in the order the query returned them, so one list comparison checks
    // selection and sorting together. A failed query gives an empty list.
    static QStringList conceptos(Recordset rs)
    {
        QStringList c;
        for (rs.MoveFirst(); rs.ok() && !rs.eof(); rs.MoveNext()) {
            c << rs.texto("concepto");
        }
        return c;
    }
};

TEST_F(CuentaTerceroTest, LosPendientesDeLaParteHastaLaFechaPorFechaYFila)
{
    // C goes in before A and B to separate the two sort keys: A comes first by its date, while C
    // precedes B on the same day because its row is older.
    fila(7, -300, "2024-03-05", "Pendiente", "C");
    fila(7, -100, "2024-03-01", "Pendiente", "A");
    fila(7, -200, "2024-03-05", "Pendiente", "B");
    fila(7, -400, "2024-03-06", "Pendiente", "posterior");
    fila(7, -500, "2024-03-02", "Cancelado", "saldada");
    fila(8, -600, "2024-03-02", "Pendiente", "de otra parte");

    // Day-first and year-first dates must mean the same day. Read as 3 May, "05/03/2024" would let
    // the row of 6 March in.
    EXPECT_EQ(conceptos(DAO_CxPg().CuentaTercero(7, "05/03/2024")), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(conceptos(DAO_CxPg().CuentaTercero(7, "2024-03-05")), (QStringList{"A", "C", "B"}));
    // An empty date sets no upper limit, so the later row joins the list; the settled row and the
    // other party's still stay out.
    EXPECT_EQ(conceptos(DAO_CxPg().CuentaTercero(7, "")),
              (QStringList{"A", "C", "B", "posterior"}));
}

// ---- Settled documents of the voucher preview ----

class PagoLiquidadoTest : public PruebaConBase {
protected:
    // Name and document are derived from the party number, "PARTE 7" and "DOC-7", so a result
    // shows whose row was read. An empty QVariant as fechaPago stores NULL.
    static void fila(int parte, double valor, const QString &estado, const QString &factura,
                     const QString &concepto, const QString &especie,
                     const QVariant &fechaPago = QStringLiteral("2024-03-05"))
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                      "Nombre, Estado, IdFactura, Concepto, idproducto, Tercero, FechaPago, "
                      "Especie) VALUES (?, 'Cuenta Por Pagar', 1, ?, '2024-03-01', ?, ?, ?, ?, "
                      "'ND', ?, ?, ?)",
                      {parte, valor, QStringLiteral("PARTE %1").arg(parte), estado, factura,
                       concepto, QStringLiteral("DOC-%1").arg(parte), fechaPago, especie}),
                  1);
    }
};

TEST_F(PagoLiquidadoTest, ElPagoDeUnaCompraEsSuPrimeraFilaSaldadaDeEseProveedor)
{
    // The first three rows each miss one condition: state, supplier or concept. The last two both
    // qualify, and the earlier one, -14280, has to win.
    fila(7, -900, "Pendiente", "F-1", "Compras y Gastos", "");
    fila(8, -800, "Cancelado", "F-1", "Compras y Gastos", "Efectivo");
    fila(7, -700, "Cancelado", "F-1", "Remision", "Efectivo");
    fila(7, -14280, "Cancelado", "F-1", "Compras y Gastos", "Tarjeta");
    fila(7, -100, "Cancelado", "F-1", "Compras y Gastos", "Efectivo");

    const FichaCxPg f = DAO_CxPg().getPagoFacturaProveedor(7, "F-1");
    const FichaCxPg ninguna = DAO_CxPg().getPagoFacturaProveedor(7, "F-2");

    EXPECT_EQ(f.IdEmpleado, 7);
    EXPECT_EQ(f.Nombre, QStringLiteral("PARTE 7"));
    EXPECT_EQ(f.Valor, -14280);
    EXPECT_EQ(f.Fecha, QStringLiteral("2024-03-01"));
    EXPECT_EQ(f.FechaPago, QStringLiteral("2024-03-05"));
    EXPECT_EQ(f.Especie, QStringLiteral("Tarjeta"));
    EXPECT_EQ(f.Tercero, QStringLiteral("DOC-7"));
    // Nothing found is no error: the record comes back blank with a value of 0, and callers must
    // test for that.
    EXPECT_EQ(ninguna.Valor, 0);
    EXPECT_TRUE(ninguna.Nombre.isEmpty() && ninguna.Fecha.isEmpty() && ninguna.Especie.isEmpty());
}

TEST_F(PagoLiquidadoTest, ElCobroDeUnaVentaACreditoOCortesiaSaldada)
{
    fila(40, 9000, "Pendiente", "131", "Consumo Factura N° 131", "");
    fila(40, 5000, "Cancelado", "132", "Abono Reserva 2024-03-01", "Efectivo");
    // Settled but without a payment date, to check that a NULL date reaches the record as an empty
    // text.
    fila(41, 7000, "Cancelado", "133", "Cortesia Factura N° 133", "Efectivo", QVariant());

    EXPECT_EQ(DAO_CxPg().getPagoFacturaCredito(131).Valor, 0) << "still owed";
    EXPECT_EQ(DAO_CxPg().getPagoFacturaCredito(132).Valor, 0) << "not a sale on credit";
    const FichaCxPg cortesia = DAO_CxPg().getPagoFacturaCredito(133);
    EXPECT_EQ(cortesia.Valor, 7000);
    EXPECT_EQ(cortesia.Nombre, QStringLiteral("PARTE 41"));
    EXPECT_TRUE(cortesia.FechaPago.isEmpty()) << "no settlement date stored";
}

// ---- Balances and prepaid statements ----

class SaldosCxPgTest : public PruebaConBase {
protected:
    // Here medio goes into idproducto, the column from which the prepaid statement takes the means
    // of payment it prints.
    static void movimiento(int parte, double valor, const QString &estado, const QString &concepto,
                           const QString &medio, const QString &factura = QStringLiteral("0"))
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                      "Estado, IdFactura, Concepto, idproducto) VALUES (?, 'Cuenta Por Pagar', 1, "
                      "?, '2024-03-05', ?, ?, ?, ?)",
                      {parte, valor, estado, factura, concepto, medio}),
                  1);
    }
};

TEST_F(SaldosCxPgTest, ElSaldoDeUnTerceroSumaSoloSusFilasPendientes)
{
    movimiento(9, 30000, "Pendiente", "Consumo Factura N° 5", "ND", "5");
    movimiento(9, -12500.5, "Pendiente", "Abono", "Efectivo");
    movimiento(9, 99999, "Cancelado", "Consumo Factura N° 4", "ND", "4");
    movimiento(10, 700, "Pendiente", "Consumo Factura N° 6", "ND", "6");

    // 30000 - 12500.5 = 17499.5; the settled 99999 and the 700 of party 10 stay out.
    EXPECT_DOUBLE_EQ(DAO_CxPg().getSaldoTercero(9), 17499.5);
    // In SQL the sum of no rows is NULL, so the balance has to be turned into 0.
    EXPECT_DOUBLE_EQ(DAO_CxPg().getSaldoTercero(11), 0) << "no movement at all";
}

TEST_F(SaldosCxPgTest, ElExtractoDeUnaManillaMuestraAbonosPositivosYConsumosPorFactura)
{
    // The concept is what links a row to its card: the two arguments joined by " - ". State does
    // not matter, as the cancelled consumption belongs to the statement too.
    movimiento(2, -20000, "Pendiente", "01 - 77", "Efectivo");
    movimiento(2, -30000, "Pendiente", "01 - 77", "Tarjeta");
    movimiento(2, 8000, "Cancelado", "01 - 77", "ND", "1204");
    movimiento(2, -5000, "Pendiente", "02 - 77", "Efectivo");

    Recordset rs = DAO_CxPg().getCuentaPrePago("01", "77");

    QStringList filas;
    for (; rs.ok() && !rs.eof(); rs.MoveNext()) {
        // A double passed to arg is printed with six significant digits, which suits these
        // amounts; 1000000 would appear as 1e+06.
        filas << QStringLiteral("%1|%2|%3")
                     .arg(rs.numero("VAL"))
                     .arg(rs.texto("DETALLE"), rs.texto("FECHA"));
    }
    // The statement turns the ledger sign round: the deposit stored as -20000 shows as 20000, and
    // the consumption stored as 8000 shows as -8000, named by its invoice instead of its means of
    // payment.
    EXPECT_EQ(filas,
              QStringList({"20000|ABONO Efectivo|2024-03-05", "30000|ABONO Tarjeta|2024-03-05",
                           "-8000|CONSUMO FACTURA N° 1204|2024-03-05"}));
    EXPECT_EQ(DAO_CxPg().getCuentaPrePago("02", "77").RecordCount(), 1) << "the card is apart";
    EXPECT_EQ(DAO_CxPg().getCuentaPrePago("01", "78").RecordCount(), 0);
}
} // namespace
