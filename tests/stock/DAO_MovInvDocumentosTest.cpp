/*
 * Checks how remission and receipt lines are written, numbered, confirmed and read back. Lines of
 * the open day reach movinvhoy mostly through DAO_MovInv, while lines of closed days are planted
 * straight into movinv; the readers then filter or join the two. The fixtures share one supply,
 * 20010001, and set the working date themselves, since it decides what counts as today. A typed
 * line carries its total cost, the table keeps the unit cost and reading multiplies it back, so
 * the expected cost depends on the side being looked at.
 */
#include "stock/DAO_MovInv.h"

#include "PruebaMovInv.h"

#include "stock/DAO_Inventar.h"

#include "data/Configuracion.h"
#include "domain/FichaTercero.h"
#include "data/Transaccion.h"
#include "domain/DAO_Correcciones.h"
#include "data/Recordset.h"
#include "data/UsuarioActual.h"
#include "data/clsConnAdmin.h"
#include "data/clsUsuario.h"

#include "support/PruebaConBase.h"
#include "support/TextoLegible.h"

#include <gmock/gmock.h>

using Kind = MessagePresenter::Kind;

namespace {

// ---- Remissions and receipts ----

class DocumentosTest : public DAO_MovInvTest {
protected:
    // The supply starts at cost 100, so a test can tell whether a document replaced that cost or
    // left it alone. The working date is held both as a QDate and as text, and the two have to
    // name the same day.
    void SetUp() override
    {
        DAO_MovInvTest::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 5);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-05");
        ConexionBD().comando("INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Medida, Costo) "
                             "VALUES ('20010001', 'TOMATE', 'Materia Prima', 'Kilo', 100)");
    }
    // costo is the total typed for the whole line, not the price of one unit: 12000 with a
    // quantity of 4 ends up stored as 3000. Tests change single fields of the returned copy when
    // they need another branch or an unconfirmed line.
    static FichaMovimiento linea(const QString &concepto, double cantidad, double costo)
    {
        FichaMovimiento m;
        m.Codigo = 20010001;
        m.Nombre = QStringLiteral("TOMATE");
        m.Concepto = concepto;
        m.Cantidad = cantidad;
        m.Costo = costo;
        m.Detalle = QStringLiteral("ACME");
        m.IdTercero = QStringLiteral("900100");
        m.NumeroRR = QStringLiteral("15");
        // Three letters stand before the ten digits of the branch. getDocumentoRs is asked with
        // the digits alone, so it has to match on the end of this text.
        m.SyA = QStringLiteral("XYZ0500100001");
        m.Confirmado = true;
        return m;
    }
    // Plants a line directly in movinv, as a day looks once it has left movinvhoy. The concept is
    // bound twice, as Concepto and as Detalle, and the values must follow the order of the
    // question marks: concept, date, detail, branch, number. Two calls with the same arguments
    // give two lines of one document.
    static void historico(const QString &fecha, const QString &numero, const QString &concepto,
                          const QString &sya = QStringLiteral("0500100001"))
    {
        ConexionBD().comando("INSERT INTO movinv (Codigo, Nombre, Concepto, Hora, Fecha, "
                             "Cantidad, Detalle, Unidad, IdTercero, SyA, NumeroRR, Costo) VALUES "
                             "('20010001', 'TOMATE', ?, '09:00:00', ?, -3, ?, 'Kilo', '900100', "
                             "?, ?, 250)",
                             {concepto, fecha, concepto, sya, numero});
    }
};

// cantidad is what gets typed and cantidadGuardada what movinvhoy must then hold. A Remision of 4
// is kept as -4 and a Recibo typed as -4 is kept as 4, so the typed sign does not survive by
// itself.
struct CasoDocumento {
    const char *nombre;
    const char *concepto;
    double cantidad;
    double cantidadGuardada;
};

class RegistroDocumentoTest : public DocumentosTest,
                              public ::testing::WithParamInterface<CasoDocumento> {};

TEST_P(RegistroDocumentoTest, LaCantidadLlevaElSignoDelDocumentoYElCostoEsElUnitario)
{
    const CasoDocumento c = GetParam();

    // The total is divided by the size of the quantity, without its sign: 12000 / 4 = 3000 for
    // both cases. Dividing by the signed -4 of the second case would give a cost of -3000.
    ASSERT_TRUE(
        DAO_MovInv().registrarDocumento(linea(c.concepto, c.cantidad, 12000), "ABC0500100001", 0));

    Recordset rs = ConexionBD().Query("SELECT * FROM movinvhoy");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Cantidad"), c.cantidadGuardada);
    EXPECT_EQ(rs.numero("Costo"), 3000);
    // A document line leaves Item and Control null, unlike registrarMovimiento, which writes the
    // item it is given. Control stays free for the number that ConfirmarRegistro puts there.
    EXPECT_TRUE(rs.Fields("Item").isNull());
    EXPECT_TRUE(rs.Fields("Control").isNull());
    EXPECT_TRUE(rs.Fields("Confirmado").toBool());
    EXPECT_EQ(rs.texto("NumeroRR"), "15");
    EXPECT_EQ(rs.texto("Usuario"), "CAJERO 'A'");
    // Writing the line also moves the supply's own cost from 100 to the new unit cost.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '20010001' AND Costo = 3000"), 1);
    // One line queues two different notices: a Tabla 16 row addressed to the station passed as
    // second argument, and the Tabla 8 row that other movements queue too.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 16 AND "
                     "Destino = 'ABC0500100001'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8 AND "
                     "Destino = '000000000000000'"),
              1);
}

INSTANTIATE_TEST_SUITE_P(Casos, RegistroDocumentoTest,
                         ::testing::Values(CasoDocumento{"Remision", "Remision", 4, -4},
                                           CasoDocumento{"ReciboNegativo", "Recibo", -4, 4}),
                         [](const auto &info) { return std::string(info.param.nombre); });

// With no quantity there is nothing to divide the total by, so the line is refused before either
// table changes: movinvhoy stays empty and the supply keeps its cost of 100.
TEST_F(DocumentosTest, UnaLineaSinCantidadNoSeEscribe)
{
    dialogos->expectMessage(Kind::Error);

    EXPECT_FALSE(DAO_MovInv().registrarDocumento(linea("Remision", 0, 500), "X", 0));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Costo = 100"), 1);
}

// The Nuevo methods only look at the next number, Secuencia moves the counter on, and the Tomar
// methods do both. Remissions and receipts count apart: after one remission is saved its next
// number is 2 while receipts still stand at 1; taking two receipts gives 1 and 2, and the next
// look shows 3.
TEST_F(DocumentosTest, LosContadoresEmpiezanEnUnoYAvanzanAlGuardar)
{
    // Removing the stored counters first makes the test start from missing rows, which must read
    // as number 1 and be usable by the later advance.
    ConexionBD().comando("DELETE FROM XX0100 WHERE Nombre IN ('Numero de Remision', "
                         "'Numero de Recibo Productos y/o Insumos')");
    DAO_MovInv dao;

    EXPECT_EQ(dao.NuevoNumeroRemision(), 1);
    EXPECT_EQ(dao.NuevoNumeroRecibo(), 1);
    ASSERT_TRUE(dao.SecuenciaNumeroRemision());
    EXPECT_EQ(dao.NuevoNumeroRemision(), 2);
    EXPECT_EQ(dao.NuevoNumeroRecibo(), 1);
    EXPECT_EQ(dao.TomarNumeroRecibo(), 1);
    EXPECT_EQ(dao.TomarNumeroRecibo(), 2);
    EXPECT_EQ(dao.NuevoNumeroRecibo(), 3);
}

TEST_F(DocumentosTest, UnNumeroTomadoEnUnaTransaccionDeshechaSeDevuelve)
{
    DAO_MovInv dao;
    {
        // The number is taken inside the caller's transaction, so undoing the document undoes the
        // counter as well and leaves no gap. The inner braces end the transaction before the
        // number is taken again.
        Transaccion t(ConexionBD());
        EXPECT_EQ(dao.TomarNumeroRemision(), 1);
        t.rollback();
    }

    EXPECT_EQ(dao.TomarNumeroRemision(), 1);
}

// All three lines carry number 15 and the same counterparty, so only the concept and the end of
// the branch code can tell them apart.
TEST_F(DocumentosTest, UnDocumentoSeLeePorNumeroConceptoTerceroYFinDeSucursal)
{
    DAO_MovInv dao;
    ASSERT_TRUE(dao.registrarDocumento(linea("Remision", 4, 12000), "X", 0));
    FichaMovimiento otraSucursal = linea("Remision", 2, 100);
    otraSucursal.SyA = QStringLiteral("XYZ0500100002");
    ASSERT_TRUE(dao.registrarDocumento(otraSucursal, "X", 0));
    ASSERT_TRUE(dao.registrarDocumento(linea("Recibo", 9, 900), "X", 0));
    FichaTercero acme;
    acme.IdDocumento = QStringLiteral("900100");

    EXPECT_EQ(dao.getDocumentoRs("15", false, acme, true).size(), 2) << "every branch";
    acme.CodSucursal = QStringLiteral("0500100001");
    const QList<FichaMovimiento> lineas = dao.getDocumentoRs("15", false, acme, true);
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas.first().Cantidad, 4) << "shown positive";
    EXPECT_EQ(lineas.first().Costo, 12000) << "the line's total, stored as 3000 a unit";
    EXPECT_EQ(lineas.first().Nombre, "TOMATE");
    // The document's number comes back in Control, although registrarDocumento left that column
    // null for this line.
    EXPECT_EQ(lineas.first().Control, "15");
    // The second argument chooses the concept: true reads the Recibo of 9, false the Remision of
    // 4.
    EXPECT_EQ(dao.getDocumentoRs("15", true, acme, true).first().Cantidad, 9);
    // If the percent sign reached a LIKE unescaped it would match both remissions. Taken literally
    // it ends no branch code, so the answer is the blank entry with Codigo 0.
    acme.CodSucursal = QStringLiteral("%");
    EXPECT_EQ(dao.getDocumentoRs("15", false, acme, true).first().Codigo, 0)
        << "a wildcard is a letter, not a pattern";
}

// 1000 / 3 has no exact decimal form, yet multiplying the stored unit cost by 3 has to give back
// the 1000 that was typed.
TEST_F(DocumentosTest, UnaLineaGuardaSuCostoUnitarioYSeLeeConElTotalTecleado)
{
    DAO_MovInv dao;
    ASSERT_TRUE(dao.registrarDocumento(linea("Recibo", 3, 1000), "X", 0));
    FichaTercero acme;
    acme.IdDocumento = QStringLiteral("900100");

    const QList<FichaMovimiento> lineas = dao.getDocumentoRs("15", true, acme, true);

    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas.first().Costo, 1000);
    // Both limits are strict, so a unit cost cut to four decimals, 333.3333, would fail: the table
    // must keep more digits than that for the total to come back whole.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo > 333.3333 AND Costo < 333.3334"),
              1);
}

TEST_F(DocumentosTest, ElTotalDeUnaLineaSeLeeALaDiezmilesimaComoElDinero)
{
    // 1.5 kilos at 558.8235 the kilo: 838.23525, held a hair below the half, reads 838.2353 as
    // every amount is kept, not 838.2352.
    DAO_MovInv dao;
    ASSERT_TRUE(dao.registrarDocumento(linea("Recibo", 1.5, 838.23525), "X", 0));
    FichaTercero acme;
    acme.IdDocumento = QStringLiteral("900100");

    const QList<FichaMovimiento> lineas = dao.getDocumentoRs("15", true, acme, true);

    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas.first().Cantidad, 1.5);
    // Compared with a tolerance of a few last bits, because the rounded total is itself the result
    // of floating point work.
    EXPECT_DOUBLE_EQ(lineas.first().Costo, 838.2353);
}

// A document that is not found comes back as one default entry, not as an empty list, so first()
// may be called on the result. Codigo 0 is what tells a caller that nothing was there.
TEST_F(DocumentosTest, UnDocumentoSinLineasEsUnaLineaVacia)
{
    FichaTercero acme;
    acme.IdDocumento = QStringLiteral("900100");

    const QList<FichaMovimiento> lineas = DAO_MovInv().getDocumentoRs("77", false, acme, false);

    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas.first().Codigo, 0);
    EXPECT_TRUE(lineas.first().Nombre.isEmpty());
    EXPECT_EQ(lineas.first().Cantidad, 0);
}

TEST_F(DocumentosTest, ConfirmarMarcaLaLineaConElNumeroDeReciboYLaEnviaAlCentral)
{
    FichaMovimiento l = linea("Recibo", 2, 100);
    l.Confirmado = false;
    ASSERT_TRUE(DAO_MovInv().registrarDocumento(l, "X", 0));
    const int id = contar("SELECT MAX(ID) FROM movinvhoy");
    // Registering the line has already queued a Tabla 8 row, so the count is taken here and the
    // confirmation is expected to add exactly one to it.
    const int avisos = contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8");

    ASSERT_TRUE(DAO_MovInv().ConfirmarRegistro(id, 44));

    Recordset rs = ConexionBD().Query("SELECT Confirmado, Control FROM movinvhoy");
    EXPECT_TRUE(rs.Fields("Confirmado").toBool());
    EXPECT_EQ(rs.texto("Control"), "44");
    // The newest Tabla 8 row is the confirmation's own. It goes out with function A and the line's
    // key in Campo1, the same form as the notice of a new movement.
    Recordset aviso = ConexionBD().Query("SELECT Funcion, Destino, Campo1 FROM COMUNICACIONES "
                                         "WHERE Tabla = 8 ORDER BY ID DESC LIMIT 1");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8"), avisos + 1);
    EXPECT_EQ(aviso.texto("Funcion"), "A");
    EXPECT_EQ(aviso.texto("Destino"), "000000000000000");
    EXPECT_EQ(aviso.texto("Campo1"), QString::number(id));
    EXPECT_FALSE(DAO_MovInv().ConfirmarRegistro(id + 100, 45)) << "no such line";
}

// A total of 0 means no cost is known. The movement is still written, with cost 0, but the supply
// keeps its 100 instead of being overwritten with nothing.
TEST_F(DocumentosTest, UnaLineaSinCostoDejaElCostoDelInsumo)
{
    ASSERT_TRUE(DAO_MovInv().registrarDocumento(linea("Remision", 5, 0), "X", 0));

    EXPECT_EQ(contar("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '20010001' AND Costo = 100"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM movinvhoy WHERE Costo = 0 AND Cantidad = -5"), 1);
}

// Lines that a counterparty's station announced: they arrive unconfirmed, as "Recibo".
class RecibosAnunciadosTest : public DocumentosTest {
protected:
    // The date moves on from the 5th to the 15th, the day on which anunciada places its lines by
    // default. ACME (900100) has one registered branch and BETA (800200) has none, which is what
    // separates the expected Detalle texts.
    void SetUp() override
    {
        DocumentosTest::SetUp();
        cfg().FechaTrabajo = QDate(2024, 3, 15);
        cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
        ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                             "(41, '900100', 'ACME'), (42, '800200', 'BETA')");
        ConexionBD().comando("INSERT INTO SUCYAGEN (idTercero, Tercero, IdSyA, Nombre) VALUES "
                             "(41, '900100', '0500100001', 'CENTRO')");
    }
    // An empty control is stored as null, not as empty text. The assertion leaves only this helper
    // when it fails; the calling test records the failure and goes on.
    static void anunciada(const QString &tercero, const QString &sya, const QString &numero,
                          bool confirmado = false, const QString &fecha = "2024-03-15",
                          const QString &control = {})
    {
        ASSERT_EQ(ConexionBD().comando(
                      "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Hora, Fecha, Cantidad, "
                      "Unidad, IdTercero, SyA, NumeroRR, Control, Costo, Confirmado) VALUES "
                      "('20010001', 'TOMATE', 'Recibo', '08:00:00', ?, 3, 'Kilo', ?, ?, ?, ?, "
                      "100, ?)",
                      {fecha, tercero, sya, numero, control.isEmpty() ? QVariant() : control,
                       confirmado}),
                  1);
    }
    // Flattens each entry to number|document|branch|detail|confirmed, so one ElementsAre can check
    // content, order and count together.
    static QStringList vistos(const QList<FichaMovimiento> &recibos)
    {
        QStringList r;
        for (const FichaMovimiento &m : recibos) {
            r << m.NumeroRR + "|" + m.IdTercero + "|" + m.SyA + "|" + m.Detalle + "|" +
                     (m.Confirmado ? "si" : "no");
        }
        return r;
    }
};

// Six lines go in and three come out. Asking by number keeps confirmed lines too and does not
// group equal ones, but drops a sender missing from TERCEROS, another day and another number.
// Detalle joins branch and sender, or is the sender's name alone when there is no branch.
TEST_F(RecibosAnunciadosTest, PorNumeroCadaLineaDelDiaConSuRemitenteYSucursal)
{
    anunciada("900100", "0500100001", "7788");
    anunciada("900100", "0500100001", "7788", true);
    anunciada("800200", "", "7788");
    anunciada("555555", "", "7788");                      // nobody has that document
    anunciada("900100", "", "7788", false, "2024-03-14"); // another day
    anunciada("900100", "", "9999");

    const QList<FichaMovimiento> r = DAO_MovInv().getRecibosHoyRs("7788");

    EXPECT_THAT(vistos(r), ::testing::ElementsAre("7788|900100|0500100001|CENTRO - ACME|no",
                                                  "7788|900100|0500100001|CENTRO - ACME|si",
                                                  "7788|800200||BETA|no"));
    EXPECT_EQ(r.first().Concepto, "Recibo");
    EXPECT_EQ(r.first().Fecha, "2024-03-15");
}

// An empty number lists the receipts still to confirm, one entry per document: the two equal lines
// of 900100 collapse into one, 800200 keeps its own entry although it shares number 7788, and the
// confirmed 5501 is left out.
TEST_F(RecibosAnunciadosTest, SinNumeroUnaEntradaPorReciboSinConfirmar)
{
    anunciada("900100", "0500100001", "7788");
    anunciada("900100", "0500100001", "7788");
    anunciada("800200", "0500100009", "7788");
    anunciada("800200", "", "5501", true, "2024-03-15", "3");

    const QList<FichaMovimiento> r = DAO_MovInv().getRecibosHoyRs("");

    EXPECT_THAT(vistos(r), ::testing::ElementsAre("7788|900100|0500100001|CENTRO - ACME|no",
                                                  "7788|800200|0500100009|BETA|no"))
        << "a branch the sender has not registered leaves the name alone";
}

TEST_F(RecibosAnunciadosTest, NadaAnunciadoEsUnaEntradaVacia)
{
    const QList<FichaMovimiento> r = DAO_MovInv().getRecibosHoyRs("123");

    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r.first().Concepto.isEmpty());
}

// Closed days come from movinv and the working date from movinvhoy, the latter only when the
// period covers it. The two lines of Remision 10 count as one document, and the order follows the
// dates, so Recibo 3 of the 14th comes after Remision 10 of the 1st.
TEST_F(DocumentosTest, ElHistoricoSumaElDiaAbiertoCuandoElPeriodoLoContiene)
{
    cfg().FechaTrabajo = QDate(2024, 3, 15);
    cfg().FechaTrabajoTexto = QStringLiteral("2024-03-15");
    historico("2024-03-01", "10", "Remision");
    historico("2024-03-01", "10", "Remision");
    historico("2024-03-14", "3", "Recibo");
    historico("2024-02-01", "9", "Remision");
    ASSERT_TRUE(DAO_MovInv().registrarDocumento(linea("Remision", 4, 12000), "X", 0));
    struct Caso {
        const char *desde;
        const char *hasta;
        QStringList documentos;
    };
    // The fifth period starts on the open day but ends before it. It must give nothing, so looking
    // only at the start date would wrongly bring in Remision 15.
    const Caso casos[] = {
        {"2024-03-01", "2024-03-15", {"Remision 10", "Recibo 3", "Remision 15"}},
        {"2024-03-01", "2024-03-20", {"Remision 10", "Recibo 3", "Remision 15"}},
        {"2024-03-15", "2024-03-15", {"Remision 15"}},
        {"2024-03-01", "2024-03-14", {"Remision 10", "Recibo 3"}},
        {"2024-03-15", "2024-03-01", {}},
        {"2024-03-02", "2024-03-01", {}},
    };
    for (const Caso &c : casos) {
        // Each case needs its own copies, because the call takes these variables by reference and
        // rewrites the start date with slashes.
        QString desde = c.desde;
        QString hasta = c.hasta;

        Recordset rs = DAO_MovInv().getHistoricoRemisionesRs(desde, hasta);

        ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList documentos;
        for (; !rs.eof(); rs.MoveNext()) {
            documentos << rs.texto("CONCEPTO") + " " + rs.texto("Documento");
        }
        EXPECT_EQ(documentos, c.documentos) << c.desde << " " << c.hasta;
        EXPECT_EQ(desde, QString(c.desde).replace('-', '/'));
    }
}

TEST_F(DocumentosTest, LosDocumentosDelHistorialPorConceptoTerceroYSucursal)
{
    ConexionBD().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES "
                         "(41, '900100', 'ACME')");
    historico("2024-03-01", "10", "Remision");
    historico("2024-03-01", "10", "Remision");
    historico("2024-03-02", "11", "Recibo", "0500100002");
    historico("2024-02-01", "9", "Remision");
    struct Caso {
        const char *nombre;
        const char *concepto;
        qint32 tercero;
        const char *sya;
        QStringList documentos;
    };
    const Caso casos[] = {
        {"todos", "Todos", 0, "", {"Remision 10 ACME", "Recibo 11 ACME"}},
        {"remisiones", "Remision", 0, "", {"Remision 10 ACME"}},
        {"del tercero", "Todos", 41, "", {"Remision 10 ACME", "Recibo 11 ACME"}},
        {"de una sucursal", "Todos", 41, "0500100002", {"Recibo 11 ACME"}},
        {"de otro tercero", "Todos", 42, "", {}},
    };
    for (const Caso &c : casos) {
        // A day-first date must be read as the 1st of March. Read month-first it would be the 3rd
        // of January, and Remision 9 of the 1st of February would show up in the list.
        QString desde = "01/03/2024";
        QString hasta = "2024-03-31";

        Recordset rs = DAO_MovInv().ListaDocumentosRs(desde, hasta, c.concepto, c.tercero, c.sya);

        ASSERT_TRUE(rs.ok()) << rs.errorText().toStdString();
        QStringList documentos;
        for (; !rs.eof(); rs.MoveNext()) {
            documentos << rs.texto("CONCEPTO") + " " + rs.texto("nDocumento") + " " +
                              rs.texto("Tercero");
        }
        EXPECT_EQ(documentos, c.documentos) << c.nombre;
        EXPECT_EQ(desde, "2024/03/01");
    }
}

} // namespace
