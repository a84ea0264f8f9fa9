/*
 * Runs the outflows journal, the COMANCYG table, through DAO_ComanCyG against a real database
 * connection and checks what is left behind. A write is followed from the call to the stored row
 * and then to the notice queued in COMUNICACIONES; a deletion is followed to its notice and, for a
 * single concept, to the audit copy in CORRECCIONES. Totals and listings instead start from rows
 * inserted by plain SQL, so an expected sum does not depend on the writers being right. The tests
 * share a fixture that fixes the working date and the current user, both of which the class reads
 * from global state rather than from arguments. Parameterised suites hold the rules where one
 * changed input changes the outcome.
 */
#include "orders/DAO_ComanCyG.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Kind = MessagePresenter::Kind;

namespace {

// Base of the other fixtures here. Its helpers either insert rows directly or read tables back, so
// whatever cola() finds in the outbox was put there by the DAO call under test and not by the
// preparation of the case.
class DAO_ComanCyGTest : public PruebaConBase {
protected:
    void SetUp() override
    {
        PruebaConBase::SetUp();
        // The working date is held twice, as a QDate and as text, and both must name the same day.
        // It is also the literal date inside fila(), so changing it here alone would leave the
        // seeded rows on a different day from the one the DAO works on.
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = "2024-03-05";
        // The DAO takes the operator from this global user, not from a parameter: the name comes
        // back as Mesero on rows it writes and as responsable on the audit copy of a deletion.
        clsUsuario u;
        u.setNombre("ANA PÉREZ");
        setUsuarioActual(u);
    }

    // A counterparty as the purchase screens hand it; its key.
    static FichaTercero proveedor(const QString &nombre, double sangre = 0,
                                  const QString &regimen = "Simplificado")
    {
        FichaTercero f;
        f.Nombre = nombre;
        f.Sangre = sangre;
        f.regimen = regimen;
        // The document number is built from the name, so suppliers with different names get
        // different documents. The generated key is kept in idTercero because the DAO stores that
        // key, as text, in the Tercero column of the journal.
        f.idTercero = ConexionBD().Insert(
            "INSERT INTO TERCEROS (IdDocumento, Nombre, regimen, Sangre, proveedor) "
            "VALUES (?, ?, ?, ?, TRUE)",
            {nombre + "-NIT", nombre, regimen, QString::number(sangre)});
        // An EXPECT and not an ASSERT, since googletest's fatal assertions return without a value
        // and cannot be used in a function that returns one. A failed insert is reported, but the
        // caller still carries on with the bad key.
        EXPECT_GT(f.idTercero, 0);
        return f;
    }
    // A journal row written outside the class under test; its key.
    static int fila(const QString &concepto, const QString &nombre, double valor,
                    const QString &especie = "Efectivo", const QString &hora = "10:00:00",
                    const QString &idFactura = "0", const QString &codigoC = "143010001",
                    double cantidad = 1, const QString &tercero = "0")
    {
        // Writes no notice and no CantidadRegistro. The amount is bound twice, to Valor and to
        // Imp, with ImpVr at 0, so a seeded row looks like one with no tax and no supplier
        // reduction; tests that need net and gross to differ must go through RegistrarCompraGasto.
        // The bound values follow the order of the question marks, which is not the order of the
        // parameters.
        const int id = ConexionBD().Insert(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
            "Especie, Estado, IdFactura, Concepto, Detalle, CodigoC, Tercero, Imp, ImpVr) "
            "VALUES ('87', ?, ?, ?, '2024-03-05', ?, 'LUIS', ?, 'Cancelado', ?, ?, 'NOTA', ?, ?, "
            "?, 0)",
            {nombre, cantidad, valor, hora, especie, idFactura, concepto, codigoC, tercero, valor});
        EXPECT_GT(id, 0);
        return id;
    }
    // The outbox as "Servicio/Tabla/Funcion:Campo1", in the order queued; every row goes to the
    // central server.
    static QStringList cola()
    {
        QStringList r;
        // Ordering by Id gives the order of queuing, which lets the callers compare with
        // ElementsAre, a matcher that checks order and length as well as content. An extra notice
        // therefore fails a test just as a missing one does.
        Recordset rs = ConexionBD().Query("SELECT * FROM COMUNICACIONES ORDER BY Id");
        for (; !rs.eof(); rs.MoveNext()) {
            EXPECT_EQ(rs.texto("Destino"), "000000000000000");
            r << QString("%1/%2/%3:%4")
                     .arg(rs.texto("Servicio"), rs.texto("Tabla"), rs.texto("Funcion"),
                          rs.texto("Campo1"));
        }
        return r;
    }
    static Recordset filaDe(int id)
    {
        return ConexionBD().Query("SELECT * FROM COMANCYG WHERE IdComanda = ?", {id});
    }
    // Finds the row just written by RegistrarCompraGasto or RegistrarTraslado, which return a code
    // or a bool and not the key. It relies on keys growing, and is only meaningful after a write
    // that succeeded; otherwise it would point to an older row.
    static int ultimaClave() { return contar("SELECT MAX(IdComanda) FROM COMANCYG"); }
    DAO_ComanCyG dao;
};

// ---- Writers -----------------------------------------------------------------------------------

TEST_F(DAO_ComanCyGTest, UnaCompraSeGuardaNetaDelCreeConSuImpuestoYSeAnuncia)
{
    const FichaTercero p = proveedor("DISTRIBUIDORA SOL", 0.1);

    // The supplier's Sangre of 0.1 is a fraction taken off the total: Valor is 1000 x (1 - 0.1) =
    // 900, while Imp keeps the full 1000. ImpVr is the total less the subtotal, 1000 - 800 = 200.
    // The name is passed in lower case to show that it is stored in capitals.
    const qint16 r = dao.RegistrarCompraGasto(p, "2001", "arroz diana", 800, 1000, 1, "Tarjeta",
                                              "Distribuidora Sol", "F-77", "IVA 19%", "KILO",
                                              "143010001", "200");

    // Fatal on purpose: without a written row, ultimaClave() would have nothing to find and each
    // check below would fail for a misleading reason.
    ASSERT_EQ(r, 0);
    const int id = ultimaClave();
    Recordset rs = filaDe(id);
    EXPECT_EQ(rs.numero("Valor"), 900.0);
    EXPECT_EQ(rs.numero("Imp"), 1000.0);
    EXPECT_EQ(rs.numero("ImpVr"), 200.0);
    EXPECT_EQ(rs.texto("IdMesa"), "87");
    EXPECT_EQ(rs.texto("NombreProducto"), "ARROZ DIANA");
    EXPECT_EQ(rs.numero("Cantidad"), 1.0);
    EXPECT_EQ(rs.numero("CantidadRegistro"), 1.0);
    EXPECT_EQ(rs.texto("Medida"), "KILO");
    EXPECT_EQ(rs.texto("MedidaRegistro"), "KILO");
    EXPECT_EQ(rs.texto("Fecha"), "2024-03-05");
    EXPECT_EQ(rs.texto("Hora"), "12:30:45");
    EXPECT_EQ(rs.texto("Mesero"), "ANA PÉREZ");
    EXPECT_EQ(rs.texto("Especie"), "Tarjeta");
    EXPECT_EQ(rs.texto("Estado"), "Cancelado");
    EXPECT_EQ(rs.texto("IdFactura"), "F-77");
    EXPECT_EQ(rs.texto("Concepto"), "Compras y Gastos");
    EXPECT_EQ(rs.texto("ok"), "200");
    EXPECT_EQ(rs.texto("idproducto"), "0");
    EXPECT_EQ(rs.texto("Detalle"), "Distribuidora Sol");
    EXPECT_EQ(rs.texto("ImpX"), "IVA 19%");
    EXPECT_EQ(rs.texto("CodigoC"), "143010001");
    EXPECT_EQ(rs.texto("CodigoAB"), "2001");
    EXPECT_EQ(rs.texto("Tercero"), QString::number(p.idTercero));
    EXPECT_THAT(cola(), ElementsAre("2/9/A:" + QString::number(id)));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Campo9 = 'ANA PÉREZ' AND "
                     "Campo6 = '900'"),
              1)
        << "the notice carries the row as stored";
}

TEST_F(DAO_ComanCyGTest, UnaCantidadCeroNoEscribeNadaEnNingunaParte)
{
    const FichaTercero p = proveedor("DISTRIBUIDORA SOL", 0.1);

    // A quantity of 0 yields the code 1, distinct from 0 for a stored line and from 2 for a
    // refused credit. Both tables are then checked, because a notice without its row would
    // announce a purchase that does not exist.
    EXPECT_EQ(dao.RegistrarCompraGasto(p, "2001", "ARROZ", 800, 1000, 0, "Efectivo", "", "0", "",
                                       "KILO", "143010001", "0"),
              1);

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_ComanCyGTest, UnGastoSinDetalleNiImpuestoLlevaSusMarcas)
{
    const FichaTercero p = proveedor("PAPELERIA");

    // Empty texts are replaced before storing: the detail becomes a fixed phrase and the tax name
    // a single space, not an empty string. The total belongs to the whole line, so a quantity of 2
    // leaves Valor at 5000 and does not double it.
    ASSERT_EQ(dao.RegistrarCompraGasto(p, "0", "Servilletas", 5000, 5000, 2, "Efectivo", "", "0",
                                       "", "", "519595001", "0"),
              0);

    Recordset rs = filaDe(ultimaClave());
    EXPECT_EQ(rs.texto("Detalle"), "Sin Detalle");
    EXPECT_EQ(rs.texto("ImpX"), " ");
    EXPECT_EQ(rs.numero("ImpVr"), 0.0);
    EXPECT_EQ(rs.numero("Valor"), 5000.0);
    EXPECT_EQ(rs.numero("Cantidad"), 2.0);
}

// A credit line is refused only when that same supplier already settled that invoice number.
struct CasoCredito {
    const char *nombre;
    // Chooses who buys: true uses supplier A, who holds the seeded debt, and false uses supplier
    // B, who has none.
    bool mismoProveedor;
    const char *factura;
    const char *especie;
    const char *estadoDeuda;
    // Return code of RegistrarCompraGasto: 0 when the line was stored, 2 when the credit was
    // refused. The row and notice counts of the test are derived from it.
    qint16 esperado;
};

class RegistrarCreditoTest : public DAO_ComanCyGTest,
                             public ::testing::WithParamInterface<CasoCredito> {};

TEST_P(RegistrarCreditoTest, SoloSeRechazaLaFacturaYaPagadaDelMismoProveedor)
{
    const CasoCredito c = GetParam();
    const FichaTercero a = proveedor("PROVEEDOR A");
    const FichaTercero b = proveedor("PROVEEDOR B");
    // The debt belongs to supplier A through IdEmpleado and carries invoice F-1. Only its Estado
    // varies between cases, since that is what separates a settled invoice from one still owed.
    ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Estado, IdFactura, "
                         "Concepto, idproducto) VALUES (?, 'Cuenta Por Pagar', -5000, ?, 'F-1', "
                         "'Compras y Gastos', 'ND')",
                         {a.idTercero, QString(c.estadoDeuda)});

    const qint16 r =
        dao.RegistrarCompraGasto(c.mismoProveedor ? a : b, "2001", "HARINA", 5000, 5000, 1,
                                 c.especie, "", c.factura, "", "KILO", "143010001", "0");

    EXPECT_EQ(r, c.esperado);
    // A refusal has to leave both tables empty, and an accepted line has to leave exactly one row
    // and one notice. Checking the code alone would miss a row written before the refusal.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), c.esperado == 0 ? 1 : 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), c.esperado == 0 ? 1 : 0);
}

// The first case is the refused one, and each of the others changes a single input from it: the
// supplier, the means of payment, the invoice number or the state of the debt. Each change alone
// is enough to let the line through, so all four conditions have to hold together for the code 2.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegistrarCreditoTest,
    ::testing::Values(
        CasoCredito{"CreditoDeFacturaPagada", true, "F-1", "Crédito", "Cancelado", 2},
        CasoCredito{"OtroProveedorMismoNumero", false, "F-1", "Crédito", "Cancelado", 0},
        CasoCredito{"ContadoDeFacturaPagada", true, "F-1", "Efectivo", "Cancelado", 0},
        CasoCredito{"FacturaCero", true, "0", "Crédito", "Cancelado", 0},
        CasoCredito{"DeudaAunPendiente", true, "F-1", "Crédito", "Pendiente", 0}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The transfer names are matched exactly as passed.
struct CasoTraslado {
    const char *nombre;
    const char *producto;
    double total;
    // Name as stored, in capitals even when the name passed in was not.
    const char *guardado;
    const char *concepto;
    const char *especie;
    double valor;
    double imp;
    double impVr;
};

// Sends transfer names through the purchase writer, which handles them differently from ordinary
// purchases: the concept, the means of payment, the sign and the tax columns can all change with
// the name.
class CompraComoTrasladoTest : public DAO_ComanCyGTest,
                               public ::testing::WithParamInterface<CasoTraslado> {};

TEST_P(CompraComoTrasladoTest, LosNombresDeTrasladoSeReconocenTalComoVienen)
{
    const CasoTraslado c = GetParam();

    // The line is passed as paid by card and with a subtotal of 4000 so the cases can show what a
    // transfer overrides. A recognised transfer is stored as cash whatever was passed, while an
    // ordinary purchase keeps the card.
    ASSERT_EQ(dao.RegistrarCompraGasto(FichaTercero{}, "0", c.producto, 4000, c.total, 1, "Tarjeta",
                                       "caja", "0", "", "", "132505001", "0"),
              0);

    Recordset rs = filaDe(ultimaClave());
    EXPECT_EQ(rs.texto("NombreProducto"), c.guardado);
    EXPECT_EQ(rs.texto("Concepto"), c.concepto);
    EXPECT_EQ(rs.texto("Especie"), c.especie);
    EXPECT_EQ(rs.numero("Valor"), c.valor);
    EXPECT_EQ(rs.numero("Imp"), c.imp);
    EXPECT_EQ(rs.numero("ImpVr"), c.impVr);
}

// With a total of 5000, handing over stores -5000 and clears both tax columns, whereas receiving
// stores 5000 and keeps ImpVr at 5000 - 4000 = 1000. The third case has the same name in mixed
// case: it is compared before being put in capitals, so the row looks like a transfer by name but
// is filed under purchases, by card and with a positive value.
INSTANTIATE_TEST_SUITE_P(
    Casos, CompraComoTrasladoTest,
    ::testing::Values(CasoTraslado{"Entregar", "ENTREGAR EFECTIVO", 5000, "ENTREGAR EFECTIVO",
                                   "Traslado Efectivo", "Efectivo", -5000, 0, 0},
                      CasoTraslado{"Recibir", "RECIBIR EFECTIVO", 5000, "RECIBIR EFECTIVO",
                                   "Traslado Efectivo", "Efectivo", 5000, 5000, 1000},
                      CasoTraslado{"EntregarEnMinusculas", "Entregar Efectivo", 5000,
                                   "ENTREGAR EFECTIVO", "Compras y Gastos", "Tarjeta", 5000, 5000,
                                   1000}),
    [](const auto &info) { return std::string(info.param.nombre); });

// The sign comes from the kind of transfer, and the account from where the cash comes from or
// goes to: the owner's cash brought in is owed back to the owner (235510), taken out is owed by
// the owner (132505); cash from or to the bank moves between the business's own accounts
// (111005).
struct CasoTrasladoCaja {
    const char *nombre;
    const char *producto;
    // Amount as the caller passes it, with either sign; guardado is the signed amount the row must
    // end up with.
    double valor;
    double guardado;
    DAO_ComanCyG::OrigenTraslado origen;
    const char *cuenta;
};

class RegistrarTrasladoTest : public DAO_ComanCyGTest,
                              public ::testing::WithParamInterface<CasoTrasladoCaja> {};

TEST_P(RegistrarTrasladoTest, ElSignoLoDaElNombreNoElValor)
{
    const CasoTrasladoCaja c = GetParam();

    ASSERT_TRUE(dao.RegistrarTraslado(c.producto, c.valor, "turno", c.origen));

    const int id = ultimaClave();
    Recordset rs = filaDe(id);
    EXPECT_EQ(rs.numero("Valor"), c.guardado);
    EXPECT_EQ(rs.texto("Concepto"), "Traslado Efectivo");
    EXPECT_EQ(rs.texto("CodigoC"), c.cuenta);
    EXPECT_THAT(cola(), ElementsAre("2/9/A:" + QString::number(id)));
}

// The magnitude is taken first and the sign is then set by the name: 5000 and -5000 both become
// -5000 when handing over, and -5000 becomes 5000 when receiving. For the owner the account also
// depends on the direction, but for the bank it is the same one both ways.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegistrarTrasladoTest,
    ::testing::Values(CasoTrasladoCaja{"EntregaPositiva", "ENTREGAR EFECTIVO", 5000, -5000,
                                       DAO_ComanCyG::OrigenTraslado::Socio, "132505001"},
                      CasoTrasladoCaja{"EntregaNegativa", "ENTREGAR EFECTIVO", -5000, -5000,
                                       DAO_ComanCyG::OrigenTraslado::Socio, "132505001"},
                      CasoTrasladoCaja{"RecepcionNegativa", "RECIBIR EFECTIVO", -5000, 5000,
                                       DAO_ComanCyG::OrigenTraslado::Socio, "235510001"},
                      CasoTrasladoCaja{"RecepcionDelBanco", "RECIBIR EFECTIVO", 200000, 200000,
                                       DAO_ComanCyG::OrigenTraslado::Banco, "111005001"},
                      CasoTrasladoCaja{"EntregaAlBanco", "ENTREGAR EFECTIVO", 80000, -80000,
                                       DAO_ComanCyG::OrigenTraslado::Banco, "111005001"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DAO_ComanCyGTest, UnTrasladoGuardaLaNotaCortaYSusValoresFijos)
{
    // The note is 19 characters of text followed by 62 of filler, 81 in all, so the cut at 50
    // keeps the whole text and 31 fillers. The apostrophe is there because it would end a quoted
    // SQL string if the note were pasted into the statement instead of being bound.
    const QString nota = "Base de caja d'Ana " + QString(62, QLatin1Char('x'));

    ASSERT_TRUE(dao.RegistrarTraslado("RECIBIR EFECTIVO", 20000, nota));

    Recordset rs = filaDe(ultimaClave());
    EXPECT_EQ(rs.texto("Detalle"), nota.left(50));
    EXPECT_EQ(rs.texto("Detalle").left(19), "Base de caja d'Ana ");
    EXPECT_EQ(rs.texto("IdMesa"), "87");
    EXPECT_EQ(rs.texto("Especie"), "Efectivo");
    EXPECT_EQ(rs.texto("IdFactura"), "0");
    EXPECT_EQ(rs.texto("ImpX"), "0");
    EXPECT_EQ(rs.numero("Imp"), 0.0);
    EXPECT_EQ(rs.texto("CodigoAB"), "0");
    EXPECT_EQ(rs.texto("Tercero"), "0");
    // These two columns stay NULL rather than empty, which texto() would not tell apart clearly;
    // hence the check on the field itself.
    EXPECT_TRUE(rs.Fields("Medida").isNull());
    EXPECT_TRUE(rs.Fields("usuario").isNull());
    EXPECT_EQ(rs.texto("Mesero"), "ANA PÉREZ");
}

TEST_F(DAO_ComanCyGTest, UnTrasladoQueNoSePuedeEscribirNoDejaNadaYLoDice)
{
    fallaLaTabla("COMANCYG");
    // The expected dialog is declared before the call that raises it. The failed write must be
    // told to the operator, return false and queue nothing, so that the central server never hears
    // of a transfer that was not stored.
    dialogos->expectMessage(Kind::Plain);

    EXPECT_FALSE(dao.RegistrarTraslado("ENTREGAR EFECTIVO", 5000, "x"));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_ComanCyGTest, LaDevolucionDeMercanciaEntraComoEfectivoDeCompras)
{
    // The amount arrives negative and is stored positive, as money coming in. The row carries the
    // transfer concept and yet an account used by the stock purchases of the other tests, so code
    // that selects by concept and code that selects by account will see it differently.
    ASSERT_TRUE(dao.RegistrarDevolucionMercancia(-3500, "Leche vencida", "F-9"));

    Recordset rs = filaDe(ultimaClave());
    EXPECT_EQ(rs.texto("NombreProducto"), "Devolucion Mercancia");
    EXPECT_EQ(rs.numero("Valor"), 3500.0);
    EXPECT_EQ(rs.texto("IdFactura"), "F-9");
    EXPECT_EQ(rs.texto("CodigoC"), "143010001");
    EXPECT_EQ(rs.texto("Concepto"), "Traslado Efectivo");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 9"), 1);
}

TEST_F(DAO_ComanCyGTest, OtroSubsistemaEscribeSuFilaConSusPropiosValores)
{
    // Only some fields are filled in: the date and the time are left out and registrar() supplies
    // the working date and the current time. Mesero and usuario are given different values to show
    // that neither is overwritten by the current user. Unlike the other writers, this one returns
    // the new key.
    RegistroComanCyG f;
    f.IdMesa = "88";
    f.NombreProducto = "Pago Proveedores";
    f.Valor = -12000;
    f.Especie = "Tarjeta";
    f.Concepto = "Pago Proveedores";
    f.Mesero = "CENTRAL RESERVAS 1";
    f.usuario = "ANA PÉREZ";

    const qint32 id = dao.registrar(f);

    ASSERT_GT(id, 0);
    Recordset rs = filaDe(id);
    EXPECT_EQ(rs.texto("IdMesa"), "88");
    EXPECT_EQ(rs.texto("Mesero"), "CENTRAL RESERVAS 1");
    EXPECT_EQ(rs.texto("usuario"), "ANA PÉREZ");
    EXPECT_EQ(rs.texto("Fecha"), "2024-03-05");
    EXPECT_EQ(rs.texto("Hora"), "12:30:45");
    EXPECT_THAT(cola(), ElementsAre("2/9/A:" + QString::number(id)));
}

// ---- Deleters ----------------------------------------------------------------------------------

TEST_F(DAO_ComanCyGTest, BorrarUnConceptoLoAnunciaYDejaSuCopiaDeAuditoria)
{
    // A second row that must survive, so that a deletion with too wide a condition would be
    // noticed.
    const int otra = fila("Compras y Gastos", "GAS", 30000);
    const int id = fila("Traslado Efectivo", "ENTREGAR EFECTIVO", -5000, "Efectivo", "09:10:00");

    EXPECT_TRUE(dao.EliminarConcepto(id));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE IdComanda = ?", {id}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE IdComanda = ?", {otra}), 1);
    EXPECT_THAT(cola(), ElementsAre("2/9/E:" + QString::number(id)));
    // The audit row reuses its columns in ways that are easy to misread. IdFactura holds the key
    // of the deleted row and not an invoice, and Estado repeats the concept instead of the row's
    // own state. Mesero is whoever wrote the row and responsable whoever deleted it; Hora is the
    // row's time and horacorrec that of the deletion.
    Recordset a = ConexionBD().Query("SELECT * FROM CORRECCIONES");
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.texto("idmesa"), "87");
    EXPECT_EQ(a.texto("NombreProducto"), "ENTREGAR EFECTIVO");
    EXPECT_EQ(a.numero("Cantidad"), 1.0);
    EXPECT_EQ(a.numero("Valor"), -5000.0);
    EXPECT_EQ(a.texto("Fecha"), "2024-03-05");
    EXPECT_EQ(a.texto("Hora"), "09:10:00");
    EXPECT_EQ(a.texto("Estado"), "Traslado Efectivo");
    EXPECT_EQ(a.texto("Concepto"), "Traslado Efectivo");
    EXPECT_EQ(a.texto("Mesero"), "LUIS");
    EXPECT_EQ(a.texto("responsable"), "ANA PÉREZ");
    EXPECT_EQ(a.entero("IdProducto"), 12);
    EXPECT_EQ(a.entero("IdFactura"), id);
    EXPECT_EQ(a.texto("horacorrec"), "12:30:45");
    EXPECT_EQ(a.texto("Especie"), "Efectivo");
}

TEST_F(DAO_ComanCyGTest, BorrarUnConceptoQueNoExisteNoEscribeNada)
{
    fila("Compras y Gastos", "GAS", 30000);

    // Starts as true so that finding false afterwards proves the method wrote to it. The flag lets
    // a caller tell a row that was already gone from a deletion that failed, since both return
    // false.
    bool existia = true;
    EXPECT_FALSE(dao.EliminarConcepto(999, &existia));

    EXPECT_FALSE(existia);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CORRECCIONES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_ComanCyGTest, SinCopiaDeAuditoriaElConceptoNoSeBorra)
{
    const int id = fila("Compras y Gastos", "GAS", 30000);
    // With the audit table failing, the deletion has to be abandoned as a whole: the row stays and
    // no notice is queued. Removing the row first and ignoring the failed copy would lose the
    // trace of who removed what.
    fallaLaTabla("CORRECCIONES");
    dialogos->expectMessage(Kind::Plain);

    bool existia = false;
    EXPECT_FALSE(dao.EliminarConcepto(id, &existia));

    EXPECT_TRUE(existia); // a failure, not a row already gone
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE IdComanda = ?", {id}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_ComanCyGTest, BorrarLaFacturaDeUnProveedorDejaLaDeOtroConElMismoNumero)
{
    const int a1 = fila("Compras y Gastos", "HARINA", 1000, "Efectivo", "10:00:00", "F-1",
                        "143010001", 1, "7");
    const int b1 = fila("Compras y Gastos", "AZUCAR", 2000, "Efectivo", "10:00:00", "F-1",
                        "143010001", 1, "8");
    // The supplier's withholding shares the invoice number and the Tercero with the item, and has
    // to go with it. Left behind, it would be a negative amount with no purchase to belong to.
    const int a2 = fila("Compras y Gastos", "RETENCION FUENTE", -25, "Efectivo", "10:00:00", "F-1",
                        "236540003", 1, "7");

    EXPECT_TRUE(dao.EliminarFacturaProveedor("F-1", 7));

    // One notice per deleted row, in key order: a1 and then a2, although b1 was inserted between
    // them. Supplier 8 has the same invoice number, so the number alone does not identify an
    // invoice.
    EXPECT_THAT(cola(),
                ElementsAre("2/9/E:" + QString::number(a1), "2/9/E:" + QString::number(a2)));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE IdComanda = ?", {b1}), 1);
}

TEST_F(DAO_ComanCyGTest, BorrarElDescuentoDeUnaFacturaBorraSoloElPrimero)
{
    const int d1 = fila("Descuentos en Ventas", "Descuentos en Ventas", 1500, "Efectivo",
                        "10:00:00", "120", "417501001");
    const int d2 = fila("Descuentos en Ventas", "Descuentos en Ventas", 700, "Efectivo", "10:05:00",
                        "120", "417501001");
    const int otra = fila("Descuentos en Ventas", "Descuentos en Ventas", 900, "Efectivo",
                          "10:00:00", "121", "417501001");

    // Only the oldest matching row is removed per call, so d2, also of invoice 120, remains. The
    // second call finds no discount for its invoice and returns false, and it adds nothing to the
    // outbox.
    EXPECT_TRUE(dao.EliminarDescuentoFactura(120));
    EXPECT_FALSE(dao.EliminarDescuentoFactura(500));

    EXPECT_THAT(cola(), ElementsAre("2/9/E:" + QString::number(d1)));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE IdComanda IN (?, ?)", {d2, otra}), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 2);
}

TEST_F(DAO_ComanCyGTest, InicializarLaTablaDejaSoloLaFilaDeControlYNoAnunciaNada)
{
    // The row with a NULL name matters: in SQL a comparison such as name <> 'x' is unknown for
    // NULL and does not select it, so a condition written only that way would leave this row in
    // the table. The empty name is the ordinary counterpart.
    ConexionBD().comando("INSERT INTO COMANCYG (NombreProducto, Valor) VALUES "
                         "('Registro de Control', 0), (NULL, 10), ('', 20)");
    fila("Compras y Gastos", "GAS", 30000);

    EXPECT_TRUE(dao.InicializarTabla());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG WHERE NombreProducto = 'Registro de Control'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_F(DAO_ComanCyGTest, LimpiarLaTablaDejaLaFilaMasAntigua)
{
    EXPECT_TRUE(dao.limpiarTabla()) << "an empty table deletes nothing";
    const int primera = fila("Compras y Gastos", "GAS", 30000);
    fila("Compras y Gastos", "AGUA", 100);
    fila("Traslado Efectivo", "RECIBIR EFECTIVO", 100);

    // The row kept is chosen by its lowest key and not by its name or concept, unlike
    // InicializarTabla(), which looks for the control row by name. Neither queues notices for what
    // it removes.
    EXPECT_TRUE(dao.limpiarTabla());

    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMANCYG"), 1);
    EXPECT_EQ(contar("SELECT MIN(IdComanda) FROM COMANCYG"), primera);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

// ---- Totals ------------------------------------------------------------------------------------

TEST_F(DAO_ComanCyGTest, UnDiarioVacioDaCeroEnCadaTotal)
{
    EXPECT_EQ(dao.totalCyG(""), 0);
    EXPECT_EQ(dao.totalTraslados(""), 0);
    EXPECT_EQ(dao.totalEfectivo(""), 0);
    EXPECT_EQ(dao.totalTarjeta(""), 0);
    EXPECT_EQ(dao.cantidadCompra("ARROZ"), 0);
    EXPECT_EQ(dao.getTotalComprasEfectivo(), 0);
    EXPECT_EQ(dao.getTotalComprasTarjeta(), 0);
    EXPECT_EQ(dao.getTotalEgresosEfectivo(), 0);
    // The cross-tab totals are read as a whole structure, and an empty journal must give 0 in each
    // of its three fields instead of a NULL or a leftover value.
    for (const TotalesEspecie &t : {dao.DescuentosPorEspecie(), dao.PagosProveedoresPorEspecie(""),
                                    dao.ComprasGastosPorEspecie()}) {
        EXPECT_EQ(t.Efectivo, 0);
        EXPECT_EQ(t.Tarjeta, 0);
        EXPECT_EQ(t.Credito, 0);
    }
}

TEST_F(DAO_ComanCyGTest, LosTotalesTratanLasRetencionesSegunSuFamilia)
{
    // The amounts differ so that each expected total can be traced to its rows. Withholdings are
    // stored negative, and the discount of 500 must not reach any of the totals checked below.
    fila("Compras y Gastos", "HARINA", 1000, "Tarjeta");
    fila("Compras y Gastos", "RETENCION FUENTE", -200, "Tarjeta", "10:00:00", "0", "236540003");
    fila("Compras y Gastos", "GAS", 3000, "Efectivo", "10:00:00", "0", "519595001");
    fila("Compras y Gastos", "QUESO", 4000, "Efectivo");
    fila("Compras y Gastos", "RETENCION FUENTE", -100, "Efectivo", "10:00:00", "0", "236540003");
    fila("Compras y Gastos", "CARNE", 6000, "Crédito");
    fila("Descuentos en Ventas", "Descuentos en Ventas", 500, "Efectivo", "10:00:00", "120",
         "417501001");

    // The totals do not agree on the sign of a withholding. totalTarjeta adds its magnitude, 1000
    // + 200 = 1200, while the cross-tab nets it, 1000 - 200 = 800. Replacing one by the other
    // would change the figure by twice the withholding.
    EXPECT_EQ(dao.totalTarjeta(""), 1200);
    EXPECT_EQ(dao.ComprasGastosPorEspecie().Tarjeta, 800);
    EXPECT_EQ(dao.ComprasGastosPorEspecie().Efectivo, 6900);
    EXPECT_EQ(dao.ComprasGastosPorEspecie().Credito, 6000);
    // Magnitudes again: 1000 + 200 + 3000 + 4000 + 100 + 6000 = 14300. totalEfectivo, in contrast,
    // keeps the sign: 3000 + 4000 - 100 = 6900.
    EXPECT_EQ(dao.totalCyG(""), 14300);
    EXPECT_EQ(dao.totalEfectivo(""), 6900);
    EXPECT_EQ(dao.getTotalComprasEfectivo(), 4000) << "stock purchases in cash";
    // Here card and credit go together, 1000 + 6000 = 7000, and the withholding of 200 is left out
    // because it is not on the stock account. In cash the withholding counts among the expenses
    // instead: 3000 - 100 = 2900.
    EXPECT_EQ(dao.getTotalComprasTarjeta(), 7000) << "card and credit stock purchases";
    EXPECT_EQ(dao.getTotalEgresosEfectivo(), 2900) << "expenses and withholdings in cash";
}

TEST_F(DAO_ComanCyGTest, LosTrasladosSeSumanExactosConSuSigno)
{
    ASSERT_TRUE(dao.RegistrarTraslado("ENTREGAR EFECTIVO", 5000, ""));
    ASSERT_TRUE(dao.RegistrarTraslado("RECIBIR EFECTIVO", 2000, ""));
    EXPECT_EQ(dao.totalTraslados(""), -3000);

    // Empties the table so that the -3000 above does not enter the second sum.
    ConexionBD().comando("DELETE FROM COMANCYG");
    fila("Traslado Efectivo", "RECIBIR EFECTIVO", 0.1);
    fila("Traslado Efectivo", "RECIBIR EFECTIVO", 0.2);
    EXPECT_EQ(dao.totalTraslados(""), 0.3) << "summed to ten-thousandths, not 0.30000000000000004";
}

TEST_F(DAO_ComanCyGTest, LaCantidadCompradaSumaTodasLasFilasDelNombre)
{
    // The sum crosses the means of payment, 2.5 in cash plus 1 by card, and the quantities may be
    // fractions. A name with no rows gives 0.
    fila("Compras y Gastos", "LIMON", 100, "Efectivo", "10:00:00", "0", "143010001", 2.5);
    fila("Compras y Gastos", "LIMON", 100, "Tarjeta", "10:00:00", "0", "143010001", 1);
    fila("Compras y Gastos", "NARANJA", 100, "Tarjeta", "10:00:00", "0", "143010001", 7);

    EXPECT_EQ(dao.cantidadCompra("LIMON"), 3.5);
    EXPECT_EQ(dao.cantidadCompra("MANGO"), 0);
}

TEST_F(DAO_ComanCyGTest, LosDescuentosYLosPagosPorEspecieLeenSoloSusFilas)
{
    fila("Descuentos en Ventas", "Descuentos en Ventas", 500, "Efectivo", "10:00:00", "120",
         "417501001");
    fila("Descuentos en Ventas", "Descuentos en Ventas", 300, "Tarjeta", "10:00:00", "121",
         "417501001");
    // A discount with invoice 0 belongs to no sale and is left out, which is why cash stays at 500
    // and does not become 1400.
    fila("Descuentos en Ventas", "Descuentos en Ventas", 900, "Efectivo", "10:00:00", "0",
         "417501001");
    fila("Pago Proveedores", "Pago Proveedores", -7000, "Efectivo", "08:00:00");
    fila("Pago Proveedores", "Pago Proveedores", -4000, "Tarjeta", "15:00:00");
    // A means of payment that is none of the three fields of TotalesEspecie is dropped, not added
    // to the credit. The payments also keep their stored negative sign.
    fila("Pago Proveedores", "Pago Proveedores", -1000, "Consignacion", "15:00:00");

    const TotalesEspecie d = dao.DescuentosPorEspecie();
    EXPECT_EQ(d.Efectivo, 500);
    EXPECT_EQ(d.Tarjeta, 300);
    const TotalesEspecie p = dao.PagosProveedoresPorEspecie("");
    EXPECT_EQ(p.Efectivo, -7000);
    EXPECT_EQ(p.Tarjeta, -4000);
    EXPECT_EQ(p.Credito, 0);
    const TotalesEspecie tarde = dao.PagosProveedoresPorEspecie("12:00:00");
    EXPECT_EQ(tarde.Efectivo, 0);
    EXPECT_EQ(tarde.Tarjeta, -4000);
}

// The time filters count on the business-day clock, seconds included.
struct CasoHoraCyG {
    const char *nombre;
    const char *hora;
    // Sum of the rows that the filter should let through.
    double total;
};

class FiltroHoraTotalesTest : public DAO_ComanCyGTest,
                              public ::testing::WithParamInterface<CasoHoraCyG> {};

TEST_P(FiltroHoraTotalesTest, CuentaLasFilasEscritasDespuesDeLaHora)
{
    const CasoHoraCyG c = GetParam();
    // Each row is worth a different power of ten, so the digits of a total say which rows were
    // counted: 111000 means D, E and F and no other. Rows E and F were written after midnight but
    // belong to the same business day, later than the row of 23:30.
    fila("Compras y Gastos", "A", 1, "Efectivo", "09:15:00");
    fila("Compras y Gastos", "B", 10, "Efectivo", "09:15:50");
    fila("Compras y Gastos", "C", 100, "Efectivo", "09:16:00");
    fila("Compras y Gastos", "D", 1000, "Efectivo", "23:30:00");
    fila("Compras y Gastos", "E", 10000, "Efectivo", "00:30:00");
    fila("Compras y Gastos", "F", 100000, "Efectivo", "04:59:59");

    EXPECT_EQ(dao.totalCyG(c.hora), c.total);
    EXPECT_EQ(dao.totalEfectivo(c.hora), c.total);
}

// The comparison is strict: 09:15 leaves out the row of 09:15:00, and 04:59:59 leaves out the last
// row. From 23:00:00 the rows after midnight still count, 1000 + 10000 + 100000 = 111000, which a
// plain comparison of clock times would miss. 00:00:00 is not taken as midnight but as no limit at
// all, giving the same total as an empty hour.
INSTANTIATE_TEST_SUITE_P(Casos, FiltroHoraTotalesTest,
                         ::testing::Values(CasoHoraCyG{"SinHora", "", 111111},
                                           CasoHoraCyG{"DesdeElPrincipio", "00:00:00", 111111},
                                           CasoHoraCyG{"ConSegundos", "09:15:40", 111110},
                                           CasoHoraCyG{"MinutoExacto", "09:15", 111110},
                                           CasoHoraCyG{"AntesDeMedianoche", "23:00:00", 111000},
                                           CasoHoraCyG{"DespuesDeMedianoche", "01:00:00", 100000},
                                           CasoHoraCyG{"AlFinalDeLaJornada", "04:59:59", 0}),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(DAO_ComanCyGTest, UnaHoraIlegibleSeAvisaConElTituloDelTotal)
{
    fila("Compras y Gastos", "A", 1, "Efectivo", "09:15:00");
    // One dialog for each of the four calls below; each method reports its own unreadable hour,
    // and the titles are then read back in the order of the calls.
    for (int i = 0; i < 4; ++i) {
        dialogos->expectMessage(Kind::Error);
    }

    EXPECT_EQ(dao.totalCyG("las nueve"), 0);
    EXPECT_EQ(dao.totalTraslados("25:99"), 0);
    EXPECT_EQ(dao.totalEfectivo("x"), 0);
    EXPECT_EQ(dao.totalTarjeta("x"), 0);

    ASSERT_EQ(dialogos->shown().size(), 4);
    // Titles are compared to the letter, including the space that ends the third one.
    EXPECT_EQ(dialogos->shown().at(0).title, "Error Total Compras y Gastos");
    EXPECT_EQ(dialogos->shown().at(1).title, "Error Total Traslados");
    EXPECT_EQ(dialogos->shown().at(2).title, "Error Compras y Gastos Efectivo ");
    EXPECT_EQ(dialogos->shown().at(3).title, "Error Compras y Gastos Tarjeta");
}

TEST_F(DAO_ComanCyGTest, UnaTablaCruzadaQueFallaSeAvisaYDaCeros)
{
    fila("Compras y Gastos", "A", 1, "Efectivo");
    // Renaming the table makes the query itself fail, a different path from the unreadable hour.
    // The result must be zeros with a single message, not a partly filled structure.
    ConexionBD().execRaw("ALTER TABLE COMANCYG RENAME TO COMANCYG_X");
    dialogos->expectMessage(Kind::Error);

    const TotalesEspecie t = dao.ComprasGastosPorEspecie();

    EXPECT_EQ(t.Efectivo, 0);
    ASSERT_EQ(dialogos->shown().size(), 1);
    EXPECT_EQ(dialogos->shown().at(0).title, "Error Compras y Gastos Por Especie");
}

// ---- Queries -----------------------------------------------------------------------------------

TEST_F(DAO_ComanCyGTest, ElDescuentoYLaRetencionDeUnaFacturaSonPositivos)
{
    // The discount is stored negative here and the withholding positive; both readers return a
    // magnitude, so callers need not know which sign the writer used. An invoice without such rows
    // gives 0.
    fila("Descuentos en Ventas", "Descuentos en Ventas", -1500, "Efectivo", "10:00:00", "120",
         "417501001");
    fila("Descuentos en Ventas", "Retencion Fuente", 2800, "Efectivo", "10:00:00", "120",
         "236540002");

    EXPECT_EQ(dao.getDescuentoFactura(120), 1500);
    EXPECT_EQ(dao.getRteFteFactura(120), 2800);
    EXPECT_EQ(dao.getDescuentoFactura(121), 0);
    EXPECT_EQ(dao.getRteFteFactura(121), 0);
}

TEST_F(DAO_ComanCyGTest, LaListaDelCierreParcialEmpiezaEnUnoYOrdenaPorNombreDescendente)
{
    const QList<LineaCompraGasto> vacia = dao.ListaComprasGastosRs("");
    // The list always opens with a blank element, so real lines start at index 1 and an empty
    // result still has size 1. Code that counts lines has to subtract it.
    ASSERT_EQ(vacia.size(), 1);
    EXPECT_EQ(vacia.at(0).Cantidad, 0);
    EXPECT_EQ(vacia.at(0).Valor, 0);
    EXPECT_EQ(vacia.at(0).CodigoAB, "0");

    // The negative quantity shows that the list returns magnitudes: -2 is read as 2. The transfer
    // added below must not appear, and the hour of 10:00:00 leaves the blank element and PAPA, two
    // in all.
    fila("Compras y Gastos", "ARROZ", 2000, "Efectivo", "08:00:00", "0", "143010001", -2);
    fila("Compras y Gastos", "PAPA", 3000, "Efectivo", "11:00:00", "0", "143010001", 3);
    fila("Traslado Efectivo", "RECIBIR EFECTIVO", 500);

    const QList<LineaCompraGasto> l = dao.ListaComprasGastosRs("");
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l.at(0).NombreProducto.isEmpty());
    EXPECT_EQ(l.at(1).NombreProducto, "PAPA");
    EXPECT_EQ(l.at(2).NombreProducto, "ARROZ");
    EXPECT_EQ(l.at(2).Cantidad, 2);
    EXPECT_EQ(l.at(2).Valor, 2000);
    EXPECT_EQ(dao.ListaComprasGastosRs("10:00:00").size(), 2);
}

TEST_F(DAO_ComanCyGTest, LaFechaDeTrabajoComoNumeroLocalLlevaCeros)
{
    EXPECT_EQ(dao.IdfacturaLocal(), "20240305");
}

// Adds two configured taxes and two suppliers of different regimes. The invoice reader compares
// the tax name stored on a line with this configuration, so the descriptions here must match the
// names passed to linea() letter for letter.
class FacturaProveedorTest : public DAO_ComanCyGTest {
protected:
    void SetUp() override
    {
        DAO_ComanCyGTest::SetUp();
        // A VR of 19 makes a percentage tax, shown as 19,00%; the VR of 0 below makes one that is
        // shown as an amount, worked out from the line itself.
        ConexionBD().comando(
            "UPDATE XX0100 SET DESCRIPCION = 'IVA 19%', VR = '19' WHERE NOMBRE = 'Impuesto1'");
        ConexionBD().comando(
            "UPDATE XX0100 SET DESCRIPCION = 'BOLSA', VR = '0' WHERE NOMBRE = 'Impuesto2'");
        sol = proveedor("DISTRIBUIDORA SOL", 0.1, "Comun");
        luna = proveedor("LUNA", 0, "Simplificado");
    }
    // A line as the invoice dialog writes it.
    void linea(const FichaTercero &p, const QString &nombre, double subtotal, double total,
               double cantidad, const QString &impuesto, const QString &medida = "KILO")
    {
        // The assertion is fatal only to this helper: googletest returns from the function where
        // it fails, so the calling test goes on and would then report missing lines as well. Each
        // line is filed under invoice F-1, whichever supplier is passed.
        ASSERT_EQ(dao.RegistrarCompraGasto(p, "2001", nombre, subtotal, total, cantidad, "Efectivo",
                                           p.Nombre, "F-1", impuesto, medida, "143010001", "0"),
                  0);
    }
    FichaTercero sol;
    FichaTercero luna;
};

TEST_F(FacturaProveedorTest, LasLineasConservanCadaImpuestoYLasRetencionesVanBrutas)
{
    // The establishment's own regime, distinct from the supplier's. It decides whether the tax is
    // taken out of the unit cost; with it set, the tax of 1900 is deducted.
    cfg().cfgRegimen = "Comun";
    linea(sol, "QUESO", 10000, 11900, 2, "IVA 19%");
    linea(sol, "BOLSAS", 1000, 1050, 50, "BOLSA", "");
    linea(sol, "CREMA", 2000, 2160, 1, "IVA VIEJO 8%");
    // Same invoice number but another supplier, so it must not appear among the four lines read
    // for the first one.
    linea(luna, "OTRA", 500, 500, 1, "");
    ASSERT_EQ(dao.RegistrarCompraGasto(sol, "0", "RETENCION FUENTE", -250, -250, 1, "Efectivo",
                                       sol.Nombre, "F-1", "", "", "236540003", "0"),
              0);

    const QList<LineaCompraGasto> l = dao.ConsultarFacturaRegistrada("F-1", sol.idTercero);

    // Lines whose tax is configured come first, then those whose tax is not, then the
    // withholdings, so CREMA follows QUESO despite its name. The amounts shown for fixed or
    // unknown taxes are total less subtotal: 1050 - 1000 = 50 and 2160 - 2000 = 160.
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l.at(0).NombreProducto, "BOLSAS");
    EXPECT_EQ(l.at(0).Medida, "Unidad");
    EXPECT_EQ(l.at(0).MarcaImpuesto, 0);
    EXPECT_EQ(l.at(0).NombreImpuesto, "$50,00");
    EXPECT_EQ(l.at(1).NombreProducto, "QUESO");
    EXPECT_EQ(l.at(1).Medida, "KILO");
    EXPECT_EQ(l.at(1).Cantidad, 2);
    EXPECT_EQ(l.at(1).MarcaImpuesto, 19);
    EXPECT_EQ(l.at(1).NombreImpuesto, "19,00%");
    // Valor is read from the gross total and not from the stored net of 11900 x 0.9 = 10710. Base
    // is the same gross less the tax, 11900 - 1900 = 10000.
    EXPECT_EQ(l.at(1).Valor, 11900);
    EXPECT_EQ(l.at(1).Base, 10000);
    EXPECT_EQ(l.at(1).Costo, 4405) << "(11900 x 0.9 - 1900) / 2: the books' unit cost of a "
                                      "line kept net of the supplier's CREE, its tax recovered";
    EXPECT_EQ(l.at(1).ImpVr, 1900);
    EXPECT_EQ(l.at(1).ImpX, "IVA 19%");
    EXPECT_EQ(l.at(1).CodigoAB, "2001");
    EXPECT_EQ(l.at(1).CodigoC, "143010001");
    EXPECT_EQ(l.at(1).Especie, "Efectivo");
    EXPECT_EQ(l.at(1).IdFactura, "F-1");
    EXPECT_EQ(l.at(2).NombreProducto, "CREMA") << "a tax no longer configured keeps its line";
    EXPECT_EQ(l.at(2).NombreImpuesto, "$160,00");
    EXPECT_EQ(l.at(3).NombreProducto, "RETENCION FUENTE");
    EXPECT_EQ(l.at(3).Valor, 250) << "the gross amount, not the CREE-net 225";
}

TEST_F(FacturaProveedorTest, UnaFacturaSoloDeRetencionDaUnElementoVacioYLaRetencion)
{
    ASSERT_EQ(dao.RegistrarCompraGasto(sol, "0", "RETENCION ICA", -80, -80, 1, "Efectivo",
                                       sol.Nombre, "F-1", "", "", "236540003", "0"),
              0);

    const QList<LineaCompraGasto> l = dao.ConsultarFacturaRegistrada("F-1", sol.idTercero);

    // With no item to list, an empty element takes the place of the first one, so the withholding
    // stays at index 1. A reader that treats index 0 as an item has to allow for an empty name.
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l.at(0).NombreProducto.isEmpty());
    EXPECT_TRUE(l.at(0).Medida.isEmpty());
    EXPECT_EQ(l.at(1).NombreProducto, "RETENCION ICA");
    EXPECT_EQ(l.at(1).Valor, 80);
}

TEST_F(FacturaProveedorTest, LaRetencionDeUnaVentaDelMismoNumeroNoEsDelProveedor)
{
    // The supplier is also a customer: a sale of the same number, settled to them, withheld
    // at source and filed by the settlement as its own kind of row.
    ASSERT_EQ(dao.RegistrarCompraGasto(sol, "2001", "QUESO", 10000, 10000, 1, "Efectivo",
                                       sol.Nombre, "120", "", "KILO", "143010001", "0"),
              0);
    // These rows have the same invoice number and the same Tercero as the purchase, so neither can
    // separate them; what differs is the concept they are filed under.
    fila("Descuentos en Ventas", "Retencion Fuente", 350, "Efectivo", "10:00:00", "120",
         "236540001", 1, QString::number(sol.idTercero));
    fila("Descuentos en Ventas", "Retencion ICA", 70, "Efectivo", "10:00:00", "120", "236801001", 1,
         QString::number(sol.idTercero));

    const QList<LineaCompraGasto> l = dao.ConsultarFacturaRegistrada("120", sol.idTercero);

    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.at(0).NombreProducto, "QUESO");
}

TEST_F(FacturaProveedorTest, ElRecibosMuestraElImpuestoSegunElRegimenDelProveedor)
{
    // Here cfgRegimen is not set by the test, in contrast with the case of the four lines, so the
    // same 11900 line gets a different unit cost: 5355 here and 4405 there.
    linea(sol, "QUESO", 10000, 11900, 2, "IVA 19%");
    linea(luna, "PAN", 3000, 3000, 3, "");

    Recordset comun = dao.ConsultarFacturaRegistradaRs("F-1", sol.idTercero);
    Recordset simple = dao.ConsultarFacturaRegistradaRs("F-1", luna.idTercero);

    ASSERT_EQ(comun.RecordCount(), 1);
    ASSERT_EQ(comun.FieldCount(), 13);
    // The column is checked by position as well as by name, since a reader that takes fields by
    // index depends on the order of the thirteen columns.
    EXPECT_EQ(comun.FieldName(6), "Total");
    EXPECT_EQ(comun.texto("NOMBREPRODUCTO"), "QUESO");
    EXPECT_EQ(comun.texto("NombreImpuesto"), "19,00%");
    // Amounts leave as numbers: the receipt writes whole pesos, the day's purchases screen money.
    EXPECT_EQ(comun.Fields("Total").typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(comun.Fields("Base").toDouble(), 10000);
    EXPECT_DOUBLE_EQ(comun.Fields("Total").toDouble(), 11900);
    EXPECT_DOUBLE_EQ(comun.Fields("Costo").toDouble(), 5355)
        << "11900 x 0.9 / 2: an establishment of the other regime pays the tax, whatever the "
           "supplier's";
    EXPECT_TRUE(comun.Fields("x").toBool());
    ASSERT_EQ(simple.RecordCount(), 1);
    // For the supplier of the simplified regime the tax reads 0 and the flag x is false. With no
    // reduction and no tax, the unit cost is simply 3000 / 3 = 1000.
    EXPECT_EQ(simple.texto("NOMBREPRODUCTO"), "PAN");
    EXPECT_EQ(simple.texto("NombreImpuesto"), "0");
    EXPECT_DOUBLE_EQ(simple.Fields("Costo").toDouble(), 1000);
    EXPECT_FALSE(simple.Fields("x").toBool());
}

TEST_F(DAO_ComanCyGTest, LaVistaDelDiaDeTrabajoPoneUnEncabezadoAntesDeCadaFactura)
{
    const int l1 = fila("Compras y Gastos", "HARINA", 1000, "Efectivo", "10:00:00", "F-1");
    const int l2 = fila("Compras y Gastos", "AZUCAR", 500, "Efectivo", "10:01:00", "F-1");
    const int gasto = fila("Compras y Gastos", "GAS", 3000, "Efectivo", "10:02:00", "0");
    const int t = fila("Traslado Efectivo", "RECIBIR EFECTIVO", 800, "Efectivo", "10:03:00");

    // Another text naming the working date reads the journal too.
    Recordset rs = dao.getConsultaCCyGGRs("05/03/2024");

    // Each row is flattened to one text so that the order and the content are compared together.
    // OK tells the two kinds apart: 0 for a heading, which has no key, and 1 for a journal row.
    QStringList vistas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        vistas << QString("%1|%2|%3|%4|%5")
                      .arg(rs.texto("idfactura"), rs.texto("OK"), rs.texto("IDCOMANDA"),
                           rs.texto("DETALLE"), QString::number(rs.numero("VALOR")));
    }
    // A heading carries the sum of its invoice's purchases, 1000 + 500 = 1500 for F-1. For invoice
    // 0 it is 3000 and not 3800, because the transfer is listed below the heading but not added to
    // it. Rows are grouped by invoice, with the heading before its lines.
    EXPECT_THAT(vistas,
                ElementsAre("0|0||Factura N° 0|3000",
                            "0|1|" + QString::number(gasto) + "|NOTA|3000",
                            "0|1|" + QString::number(t) + "|NOTA|800", "F-1|0||Factura N° F-1|1500",
                            "F-1|1|" + QString::number(l1) + "|NOTA|1000",
                            "F-1|1|" + QString::number(l2) + "|NOTA|500"))
        << vistas.join("\n").toStdString();
    EXPECT_EQ(rs.FieldName(0), "CANTIDAD");
    EXPECT_EQ(rs.FieldName(10), "idfactura");
}

TEST_F(DAO_ComanCyGTest, LaVistaDeOtroDiaLeeLaHistoriaYLosPagosDelLibro)
{
    const QString insertar =
        "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, "
        "Especie, estado, idfactura, concepto, Detalle) VALUES ('87', ?, 1, ?, ?, '10:00:00', "
        "'LUIS', 'Efectivo', 'Cancelado', ?, ?, 'PROVEEDOR X')";
    ConexionBD().comando(insertar, {"HARINA", 1000, "2024-03-01", "F-1", "Compras y Gastos"});
    ConexionBD().comando(insertar,
                         {"RECIBIR EFECTIVO", 200, "2024-03-01", "0", "Traslado Efectivo"});
    // A supplier payment in the history table must not be listed, because for past days the
    // payments are read from CXPG; taking both would show payments from two sources.
    ConexionBD().comando(insertar,
                         {"Pago Proveedores", -300, "2024-03-01", "0", "Pago Proveedores"});
    ConexionBD().comando(insertar, {"QUESO", 700, "2024-02-28", "F-2", "Compras y Gastos"});
    // The debt dates from February 1 but was paid on March 1, and it has to appear under the day
    // of its payment. That is FechaPago, not Fecha.
    ConexionBD().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Cantidad, Valor, Fecha, "
                         "Hora, Nombre, Estado, IdFactura, Concepto, Supervisor, FechaPago, "
                         "Especie) VALUES (5, 'Cuenta Por Pagar', 1, -9000, '2024-02-01', "
                         "'09:00:00', 'PROVEEDOR Y', 'Cancelado', 'F-0', 'Compras y Gastos', "
                         "'ANA', '2024-03-01', 'Efectivo')");
    // A row in the current journal, which must not leak into the view of another day.
    fila("Compras y Gastos", "JOURNAL", 1);

    Recordset rs = dao.getConsultaCCyGGRs("2024/03/01");

    QStringList vistas;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        vistas << QString("%1|%2|%3|%4")
                      .arg(rs.texto("idfactura"), rs.texto("OK"), rs.texto("NOMBREPRODUCTO"),
                           rs.texto("DETALLE"));
    }
    // Only F-1 gets a heading here, since the transfer and the payment are not purchases of the
    // day. Its product name column holds the supplier, taken from the Detalle of the lines. The
    // purchase of February 28 is absent because of its date.
    EXPECT_THAT(vistas, ElementsAre("0|1|RECIBIR EFECTIVO|PROVEEDOR X",
                                    "F-0|1|Cuenta Por Pagar|PROVEEDOR Y",
                                    "F-1|0|PROVEEDOR X|Factura N° F-1", "F-1|1|HARINA|PROVEEDOR X"))
        << vistas.join("\n").toStdString();
}

TEST_F(DAO_ComanCyGTest, LosGastosSeListanAunqueSuTerceroNoEsteRegistrado)
{
    const FichaTercero p = proveedor("PAPELERIA");
    const int conTercero = fila("Compras y Gastos", "RESMA", 9000, "Efectivo", "10:00:00", "0",
                                "519595001", 1, QString::number(p.idTercero));
    // Key 9999 matches no row in TERCEROS. The expense must still be listed, with an empty
    // supplier, so the money spent does not vanish from the list.
    const int sinTercero =
        fila("Compras y Gastos", "TAXI", 7000, "Efectivo", "10:00:00", "0", "519595001", 1, "9999");
    fila("Compras y Gastos", "HARINA", 1000, "Efectivo", "10:00:00", "F-1", "143010001", 1,
         QString::number(p.idTercero));
    fila("Pago Proveedores", "Pago Proveedores", -400, "Efectivo", "10:00:00", "0", "", 1,
         QString::number(p.idTercero));
    // The same unknown key on a payment has the opposite effect: the row is left out, so only the
    // payment of 400 is returned, and as a positive amount.
    fila("Pago Proveedores", "Pago Proveedores", -500, "Efectivo", "10:00:00", "0", "", 1, "9999");

    // The three lists divide the same journal: expenses without the stock purchase, supplier
    // payments, and invoices. HARINA, on the stock account with invoice F-1, must be in the last
    // one and not in the first.
    Recordset gastos = dao.getGastosRs();
    Recordset pagos = dao.getPagosRs();
    Recordset facturas = dao.getListaFacturasRs();

    ASSERT_EQ(gastos.RecordCount(), 2);
    EXPECT_EQ(gastos.entero("id"), conTercero);
    EXPECT_EQ(gastos.texto("Proveedor"), "PAPELERIA");
    EXPECT_EQ(gastos.texto("Eliminar"), "(x)");
    gastos.MoveNext();
    EXPECT_EQ(gastos.entero("id"), sinTercero);
    EXPECT_TRUE(gastos.texto("Proveedor").isEmpty());
    EXPECT_EQ(gastos.FieldName(5), "Medio de Pago");
    ASSERT_EQ(pagos.RecordCount(), 1);
    EXPECT_EQ(pagos.numero("Valor"), 400);
    ASSERT_EQ(facturas.RecordCount(), 1);
    EXPECT_EQ(facturas.texto("Numero Factura"), "F-1");
    EXPECT_EQ(facturas.numero("Valor factura"), 1000);
}

} // namespace
